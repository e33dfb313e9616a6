// The preset browser's checks before it computes: nothing shown gives
// "Leere Auswahl"; more than 100 shown presets ask first, and only while the
// security questions are on.

#include <QtWidgets/QCheckBox>

#include "gui/panels/options_window.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/panels/presets/preset_usage_fixture.h"

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

using PresetBrowserQuestion = PresetUsageTest;

TEST_F(PresetBrowserQuestion, NothingShownSaysSoAndAboveAHundredItAsksWhenQuestionsAreOn) {
  // The names are zero-padded, pp_v2_000.ini to pp_v2_100.ini. Only the first preset is "grunge",
  // so "natural" holds exactly 100: the two filters used below sit on either side of the limit.
  for (int i = 0; i < 101; ++i)
    WritePreset(system(QStringLiteral("pp_v2_%1.ini").arg(i, 3, 10, QLatin1Char('0'))), QStringLiteral("P%1").arg(i),
                i == 0 ? QStringLiteral("grunge") : QStringLiteral("natural"));
  build();
  // The dock is hidden: no box is shown.
  const auto empty = RunRecordingModals([&] { dock->presetBrowserButtonClicked(); });
  // An assertion, because the next lines index element 0.
  ASSERT_EQ(empty.size(), 1);
  EXPECT_EQ(empty[0].title, QStringLiteral("Leere Auswahl"));
  EXPECT_EQ(empty[0].text, QStringLiteral("Aktuell sind keine Voreinstellungen ausgewählt"));
  EXPECT_EQ(codes, QStringList{"0609_PresetBrowser"});

  // Both have to be visible before any preset counts as shown.
  host.show();
  dock->show();
  HDROptionsWindow options;
  const struct {
    const char *name;
    const char *category;
    bool questions;
    bool asked;
  } cases[] = {
      {"101 shown, questions on", "", true, true},
      {"100 shown, questions on", "natural", true, false},
      {"101 shown, questions off", "", false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    options.m_pAutoSafeBoxCheckBox->setChecked(c.questions);
    // The empty category leaves all 101 presets shown, "natural" leaves 100. The click must come
    // before the browser button, which judges by what is shown at that moment.
    dock->m_CategoryButtons.at(button(QString::fromLatin1(c.category)))->click();
    QCoreApplication::processEvents();
    // "Nein" answers the question if it comes up; in the other two cases no modal may appear at
    // all.
    const auto shown = RunRecordingModals([&] { dock->presetBrowserButtonClicked(); }, ClickButton("Nein"));
    ASSERT_EQ(shown.size(), c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_EQ(shown[0].title, QStringLiteral("Viele Bilder zur Berechnung"));
      EXPECT_EQ(shown[0].buttons, (QStringList{"Ja", "Nein"}));
    }
  }
}

}  // namespace
