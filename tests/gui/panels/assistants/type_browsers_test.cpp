// The variants browsers of the film types and of the optimisation types
// with a scripted browser: one variant per named film type or per type,
// computed at preview size while user input is held off, the pick taken
// over without the combo's own slot, and the view, preview mode and the
// photographer's film settings as they were.

#include <gtest/gtest.h>

#include <QtWidgets/QMessageBox>

#include <vector>

#include "engine/core/state.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "services/helper_services.h"
#include "tests/gui/panels/assistants/film_fixture.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"
#include "tests/support/modal_recorder.h"

using FilmFixture::Document;
using FilmFixture::Element;
using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

class BrowsingDock : public RecordingDock {
 public:
  using RecordingDock::RecordingDock;
  int answer = -1;
  SVariantBrowserRun shown;
  std::vector<unsigned char> firstBytes;  // the first red byte of each variant
  int browserRuns = 0;

 protected:
  int runVariantBrowser(const SVariantBrowserRun &run) override {
    ++browserRuns;
    calls << QStringLiteral("browser");
    shown = run;
    firstBytes.clear();
    for (const unsigned char *image : run.images) firstBytes.push_back(image != nullptr ? image[0] : 0);
    return answer;
  }
};

class TypeBrowsers : public RecordingDockTest {
 protected:
  TypeBrowsers() {
    ::testing::internal::CaptureStdout();
    browsing = std::make_unique<BrowsingDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    // No film, a separator, Look 1, an unnamed film type, Look 2.
    browsing->setFilmTypes(FilmTypes::Parse(
        Document({Element(QStringLiteral("kein Film")), Element(QStringLiteral("Separator 1")),
                  Element(QStringLiteral("Look 1"), QStringLiteral("grainstrength=\"0.5\"")), Element(QString()),
                  Element(QStringLiteral("Look 2"), QStringLiteral("grainstrength=\"0.7\""))})));
    browsing->setPostProcessing(&stack);
    browsing->current.assign(4 * 2 * 3, 0);
    browsing->currentW = 4;
    browsing->currentH = 2;
    // Each run shows a picture of the film type and optimisation type it ran with.
    QObject::connect(browsing.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [this] {
      const int film = browsing->filmSettings().filmIndex;
      const int type = browsing->optimizerSettings().typeIndex;
      browsing->current[0] = static_cast<unsigned short>((film * 16 + type) << 8);
      runs << QStringLiteral("%1/%2 thumbnail %3 busy %4 %5")
                  .arg(film)
                  .arg(type)
                  .arg(MP_UI_GetThumbnailRun())
                  .arg(Helper::EngineBusy())
                  .arg(browsing->preview ? QStringLiteral("preview") : QStringLiteral("full"));
      browsing->calls << QStringLiteral("rerun");
    });
  }
  ~TypeBrowsers() override { browsing.reset(); }
  std::unique_ptr<BrowsingDock> browsing;
  QStringList runs;
};

TEST_F(TypeBrowsers, TheFilmBrowserShowsEachNamedFilmAndTakesThePick) {
  GUI::CComboBox *combo = browsing->m_pFilmTypComboBox;
  combo->setCurrentIndex(2);  // Look 1
  browsing->calls.clear();
  codes.clear();
  runs.clear();
  browsing->answer = 2;  // Look 2, combo row 4
  const auto asked = RunRecordingModals([&] { browsing->filmTypeTypBrowserButtonClicked(); });
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(browsing->shown.captions, (QStringList{"kein Film", "Look 1", "Look 2"}));
  EXPECT_EQ(browsing->shown.reference, 1);
  EXPECT_EQ(browsing->firstBytes, (std::vector<unsigned char>{0, 16, 48}));
  for (const QSize &size : browsing->shown.sizes) EXPECT_EQ(size, QSize(4, 2));
  // Every variant at preview size with user input held off; preview mode
  // goes off again afterwards.
  EXPECT_EQ(runs, (QStringList{"0/0 thumbnail 1 busy 1 preview", "1/0 thumbnail 1 busy 1 preview",
                               "3/0 thumbnail 1 busy 1 preview"}));
  EXPECT_EQ(MP_UI_GetThumbnailRun(), 0);
  EXPECT_EQ(browsing->calls, (QStringList{"save view", "stop previews", "toggle preview", "rerun", "rerun", "rerun",
                                          "stop previews", "browser", "toggle preview", "restore view",
                                          "restart previews"}));
  EXPECT_FALSE(browsing->preview);
  EXPECT_EQ(codes, QStringList{"0410_FotofilmBrowser"});
  EXPECT_EQ(combo->currentIndex(), 4);
  EXPECT_EQ(stack.m_iFilmType, 3);
  EXPECT_TRUE(browsing->m_pFilmTypResetButton->isEnabled());
  EXPECT_EQ(browsing->m_pFilmTypGrainingSlider->value(), 70);

  // Closed without a choice: the film type and the photographer's intensity
  // and grain stay; in preview mode the result is computed again.
  browsing->preview = true;
  browsing->m_pFilmTypIntensitySlider->setValueRel(0.35f);
  browsing->m_pFilmTypGrainingSlider->setValueRel(0.15f);
  browsing->answer = -1;
  browsing->calls.clear();
  browsing->filmTypeTypBrowserButtonClicked();
  EXPECT_EQ(combo->currentIndex(), 4);
  EXPECT_EQ(browsing->m_pFilmTypIntensitySlider->value(), 35);
  EXPECT_EQ(browsing->m_pFilmTypGrainingSlider->value(), 15);
  EXPECT_EQ(browsing->calls.filter(QStringLiteral("toggle")).size(), 0);
  EXPECT_EQ(browsing->calls.mid(browsing->calls.indexOf(QStringLiteral("browser"))),
            (QStringList{"browser", "rerun", "restore view", "restart previews"}));
  EXPECT_EQ(browsing->filmSettings().filmIndex, 3);

  // Closed by a project reset: nothing is restored, the last variant's film stays.
  combo->setCurrentIndex(2);
  browsing->answer = -2;
  browsing->calls.clear();
  browsing->filmTypeTypBrowserButtonClicked();
  EXPECT_EQ(combo->currentIndex(), 4);
  EXPECT_EQ(browsing->calls.last(), QStringLiteral("browser"));
}

TEST_F(TypeBrowsers, TheOptimizerBrowserAsksForToneAndClarityAndTakesTheType) {
  GUI::CComboBox *combo = browsing->m_pOptimizeTypComboBox;
  browsing->preview = true;
  combo->setCurrentIndex(5);
  browsing->m_OptimizerSteps[eOPT_GAMMA].button->click();
  browsing->calls.clear();
  codes.clear();
  runs.clear();

  // "Nein" changes nothing.
  auto asked = RunRecordingModals([&] { browsing->optimizeTypBrowserButtonClicked(); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, QStringLiteral("Optimierungen einschalten?"));
  EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("Für einen guten Vergleich der Voreinstellungen")));
  EXPECT_EQ(asked[0].buttons, (QStringList{"Ja", "Nein"}));
  EXPECT_EQ(asked[0].styleSheet, QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
  EXPECT_EQ(browsing->browserRuns, 0);
  EXPECT_TRUE(browsing->calls.isEmpty());
  EXPECT_TRUE(codes.isEmpty());
  EXPECT_FALSE(browsing->m_OptimizerSteps[eOPT_CONTRAST].button->isChecked());

  // "Ja" switches the clarity step on first, then makes the twelve variants.
  browsing->m_OptimizerSteps[eOPT_CONTRAST].trend = 0.2f;
  browsing->answer = 9;
  asked = RunRecordingModals([&] { browsing->optimizeTypBrowserButtonClicked(); }, ClickButton(QStringLiteral("Ja")));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(browsing->m_OptimizerSteps[eOPT_GAMMA].button->isChecked());
  EXPECT_TRUE(browsing->m_OptimizerSteps[eOPT_CONTRAST].button->isChecked());
  EXPECT_FLOAT_EQ(browsing->m_OptimizerSteps[eOPT_CONTRAST].offset, 0.2f);
  ASSERT_EQ(browsing->shown.captions.size(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(browsing->shown.captions[i], QString::fromUtf8(PP_OptimizerTypeText(i))) << i;
  EXPECT_EQ(browsing->shown.reference, 5);
  ASSERT_EQ(browsing->firstBytes.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(browsing->firstBytes[i], i) << i;
  // The clarity step's own rerun, twelve variants, the chosen type's rerun.
  ASSERT_EQ(runs.size(), 14);
  EXPECT_EQ(runs.first(), QStringLiteral("0/5 thumbnail 0 busy 0 preview"));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(runs[i + 1], QStringLiteral("0/%1 thumbnail 1 busy 1 preview").arg(i));
  EXPECT_EQ(runs.last(), QStringLiteral("0/9 thumbnail 0 busy 0 preview"));
  // The type is taken without the type slot's event code.
  EXPECT_EQ(combo->currentIndex(), 9);
  EXPECT_EQ(codes, QStringList{"0450_OptimizerBrowser"});
  EXPECT_EQ(MP_UI_GetThumbnailRun(), 0);
  EXPECT_TRUE(browsing->preview);
  EXPECT_EQ(browsing->calls.filter(QStringLiteral("toggle")).size(), 0);
  EXPECT_EQ(browsing->calls.last(), QStringLiteral("restart previews"));

  // With both steps on there is no question; closed without a choice the type stays.
  browsing->answer = -1;
  runs.clear();
  asked = RunRecordingModals([&] { browsing->optimizeTypBrowserButtonClicked(); });
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(browsing->shown.reference, 9);
  EXPECT_EQ(combo->currentIndex(), 9);
  EXPECT_EQ(runs.size(), 13);
}

TEST_F(TypeBrowsers, WithoutAResultOrFilmTypesTheBrowsersSayWhyAndDoNothing) {
  const struct {
    const char *label;
    std::function<void()> prepare;
    bool film;
    const char *title;
  } cases[] = {
      {"no stack", [this] { browsing->setPostProcessing(nullptr); }, true, "Kein Ergebnisbild"},
      {"no stack, optimizer", [this] { browsing->setPostProcessing(nullptr); }, false, "Kein Ergebnisbild"},
      {"no image", [this] { browsing->current.clear(); }, false, "Kein Ergebnisbild"},
      {"no film types", [this] { browsing->setFilmTypes(FilmTypes::SList()); }, true, "Keine Filmtypen vorhanden"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    c.prepare();
    browsing->calls.clear();
    codes.clear();
    // Through the browser buttons, which are connected and enabled.
    const auto asked = RunRecordingModals([&] {
      if (c.film)
        browsing->m_pFilmTypBrowserButton->click();
      else
        browsing->m_pOptimizeTypBrowserButton->click();
    });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(asked[0].buttons, QStringList{"Ok"});
    EXPECT_TRUE(browsing->calls.isEmpty());
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_EQ(browsing->browserRuns, 0);
    browsing->setPostProcessing(&stack);
    browsing->current.assign(4 * 2 * 3, 0);
  }
}

}  // namespace
