// The film-type area of the post-processing dock: the list read at
// construction (a missing or broken file leaves only the no-film row), the
// controls a choice sets, the position buttons, which changes recompute,
// what the run reads of the area, and the film look of a chosen film type
// blended by the intensity through the real film step.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGroupBox>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/assistants/film_types.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/assistants/film_fixture.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"
#include "tests/support/recording_executor.h"

using FilmFixture::Document;
using FilmFixture::Element;

namespace {

// Drives the film-type controls and checks what reaches the dock's calls, the attached stack, the
// engine setting and finally the kernel arguments. The fixture swaps the dock's list for a made
// one, so its tests do not depend on a file, while the file test builds docks of its own in a
// temporary folder. Tests choose by film index, and the calls recorded by the dock show whether a
// change recomputed. The position setting belongs to the engine and outlives a dock, so the
// fixture sets it to 1 before and after each test.
class FilmTypeArea : public RecordingDockTest {
 protected:
  FilmTypeArea() {
    MP_UI_SetFilmTypPrePost(1);
    // No film, a separator, three looks: rows 2, 3, 4 hold film types 1, 2, 3.
    dock->setFilmTypes(FilmFixture::Looks(3));
  }
  ~FilmTypeArea() override { MP_UI_SetFilmTypPrePost(1); }
  // The filter matches part of an entry, so "updateCurrentPostProcessing MF" counts as one rerun.
  int reruns() const { return static_cast<int>(dock->calls.filter(QStringLiteral("updateCurrentPostProcessing")).size()); }
  // Takes a film index, not a row. The dock does the mapping, so the tests hold wherever the
  // separators lie.
  void choose(int film) { dock->m_pFilmTypComboBox->setCurrentIndex(dock->filmTypeRow(film)); }
};

// A dock built in a folder whose "settings/filmtypes.xml" holds the given
// bytes (no file for a null array); the standard output of the build.
struct SBuilt {
  // Built without a parent widget, so this pointer is the only owner.
  std::unique_ptr<HDRPostProcessingDockWidget> dock;
  std::string output;
};
// The dock finds its list relative to the current directory, so that directory is the temporary
// folder just while the constructor runs. The folder is deleted on return, which works because the
// list is read during construction.
SBuilt buildIn(const QByteArray &file) {
  QTemporaryDir folder;
  const QString before = QDir::currentPath();
  QDir(folder.path()).mkpath(QStringLiteral("settings"));
  // Null and empty differ here: QByteArray() writes no file, while QByteArray("") is not null and
  // writes a file of zero bytes.
  if (!file.isNull()) {
    // The stream closes at the end of this block, so the bytes are in the file before the dock
    // reads it.
    QFile out(folder.filePath(QStringLiteral("settings/filmtypes.xml")));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
  }
  QDir::setCurrent(folder.path());
  SBuilt built;
  ::testing::internal::CaptureStdout();
  built.dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
  built.output = ::testing::internal::GetCapturedStdout();
  // The old directory comes back before the temporary folder is removed, so the process is not
  // left in a folder that is gone.
  QDir::setCurrent(before);
  return built;
}

// Gives each row as "text=film index", with "-" where the row carries no data. A separator row has
// neither text nor data and so reads "=-".
QStringList comboRows(const GUI::CComboBox *combo) {
  QStringList rows;
  for (int row = 0; row < combo->count(); ++row)
    rows << combo->itemText(row) + QLatin1Char('=') +
                (combo->itemData(row, Qt::UserRole).isValid() ? combo->itemData(row, Qt::UserRole).toString()
                                                               : QStringLiteral("-"));
  return rows;
}

}  // namespace

TEST(FilmTypeAreaFile, TheListIsReadAtConstructionAndABadFileLeavesOnlyNoFilm) {
  // This is a plain TEST because the fixture would replace the very list that is being checked.
  // The resources, the screen width and the position setting are therefore prepared here.
  GUI::InitKitResources();
  ScreenWidthScope screen(1920);
  MP_UI_SetFilmTypPrePost(1);
  {
    SCOPED_TRACE("a list with a separator");
    const SBuilt built = buildIn(Document({Element(QStringLiteral("kein Film")), Element(QStringLiteral("Separator 1")),
                                           Element(QStringLiteral("Sepia"), QStringLiteral("grainstrength=\"0.4\""))}));
    EXPECT_NE(built.output.find("filmtypes: kein Film, Separator 1, Sepia, \n"), std::string::npos) << built.output;
    HDRPostProcessingDockWidget &dock = *built.dock;
    // The separator takes a row but no film index, so Sepia sits on row 2 with index 1.
    EXPECT_EQ(comboRows(dock.m_pFilmTypComboBox), (QStringList{"kein Film=0", "=-", "Sepia=1"}));
    EXPECT_EQ(dock.m_pFilmTypComboBox->currentIndex(), 0);
    // The start state: no handler ran.
    EXPECT_FALSE(dock.m_pFilmTypResetButton->isEnabled());
    EXPECT_FLOAT_EQ(dock.m_pFilmTypIntensitySlider->valueRel(), 1.0f);
    EXPECT_EQ(dock.m_pFilmTypIntensitySlider->value(), 100);
    // 20 is the slider's start value. The 0.4 of Sepia would arrive only with a choice.
    EXPECT_EQ(dock.m_pFilmTypGrainingSlider->value(), 20);
    EXPECT_TRUE(dock.m_pFilmTypGroupBox->isHidden());
    EXPECT_TRUE(dock.m_pFilmTypIntensitySlider->isHidden());
    EXPECT_TRUE(dock.m_pFilmTypGrainingSlider->isHidden());
    EXPECT_TRUE(dock.m_pFilmTypPostButton->isHidden());
    // Pre off and post on agree with the engine setting of 1 made at the top of the test.
    EXPECT_FALSE(dock.m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(dock.m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(dock.m_pFilmTypGroupBox->minimumWidth(), 334);
    EXPECT_EQ(dock.m_pFilmTypGroupBox->maximumWidth(), 334);
    EXPECT_EQ(dock.m_pFilmTypIntensitySlider->name(), QStringLiteral("Intensität"));
    EXPECT_EQ(dock.m_pFilmTypGrainingSlider->name(), QStringLiteral("Körnung"));
    EXPECT_EQ(dock.filmSettings().filmIndex, 0);
  }
  // A missing file is no error and logs an empty list of names, while an empty or broken file logs
  // a parse error. In the last case the parse succeeds but yields a separator and no film type.
  // All four must leave the dock in the same state.
  const struct {
    const char *label;
    QByteArray file;
    const char *output;
  } bad[] = {
      {"no file", QByteArray(), "filmtypes: \n"},
      {"an empty file", QByteArray(""), "ERROR in filmtypes.xml: "},
      {"a broken file", QByteArray("<filmtypes>\n<operator visible=\"1\" name=\"a\"/>\n<oper <\n"),
       "ERROR in filmtypes.xml: "},
      {"only separators and hidden looks",
       Document({Element(QStringLiteral("Separator")), Element(QStringLiteral("Hidden"), QStringLiteral("visible=\"0\""))}),
       "filmtypes: Separator, \n"},
  };
  for (const auto &c : bad) {
    SCOPED_TRACE(c.label);
    const SBuilt built = buildIn(c.file);
    EXPECT_NE(built.output.find(c.output), std::string::npos) << built.output;
    // "kein Fotofilm" is the dock's own row, unlike the "kein Film" of the test lists, so this
    // also shows that the separator of the last case was dropped.
    EXPECT_EQ(comboRows(built.dock->m_pFilmTypComboBox), QStringList{"kein Fotofilm=0"});
    EXPECT_EQ(built.dock->filmSettings().filmIndex, 0);
    SFilmTypeValues film;
    // Set away from neutral first, so that the 0.5 below proves the call wrote to the record.
    film.brightness = 0.9f;
    ASSERT_TRUE(built.dock->filmTypeValues(0, &film));
    EXPECT_FLOAT_EQ(film.brightness, 0.5f);
    EXPECT_FALSE(built.dock->filmTypeValues(1, &film));
  }
}

TEST_F(FilmTypeArea, AChoiceSetsTheControlsThePresetsAndTheStackAndRecomputes) {
  attach();
  choose(2);
  EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 3);
  EXPECT_EQ(codes, QStringList{"0411_FotofilmChanged"});
  EXPECT_TRUE(dock->m_pFilmTypResetButton->isEnabled());
  EXPECT_EQ(dock->m_pFilmTypIntensitySlider->value(), 100);
  // Look 2 has the grain strength 0.2, look 3 0.3.
  EXPECT_EQ(dock->m_pFilmTypGrainingSlider->value(), 20);
  // The stack gets the film index 2, not the combo row 3.
  EXPECT_EQ(stack.m_iFilmType, 2);
  EXPECT_EQ(dock->calls, (QStringList{"stop previews", "updateCurrentPostProcessing MF", "restart previews"}));

  // The photographer's intensity and grain go with the next film type.
  dock->m_pFilmTypIntensitySlider->setValueRel(0.4f);
  dock->m_pFilmTypGrainingSlider->setValueRel(0.9f);
  choose(3);
  EXPECT_EQ(dock->m_pFilmTypIntensitySlider->value(), 100);
  // Comes from the grain strength 0.3 of look 3, in place of the 0.9 set by hand. Since 30 differs
  // from the slider's start value of 20, it must come from the film.
  EXPECT_EQ(dock->m_pFilmTypGrainingSlider->value(), 30);
  EXPECT_EQ(dock->m_pFilmTypGrainingSlider->defaultValue(), 30);
  // The settings carry the sliders as fractions: 100 becomes 1.0 and 30 becomes 0.3.
  const SFilmSettings film = dock->filmSettings();
  EXPECT_EQ(film.filmIndex, 3);
  EXPECT_FLOAT_EQ(film.intensity, 1.0f);
  EXPECT_FLOAT_EQ(film.grain, 0.3f);
  SFilmTypeValues values;
  ASSERT_TRUE(dock->filmTypeValues(3, &values));
  EXPECT_FLOAT_EQ(values.brightness, 0.8f);
  EXPECT_FLOAT_EQ(values.grainstrength, 0.3f);
  // Valid indices run from 0 to 3, no film and three looks. The separator has none, so 4 is
  // already out of range, and a negative index is refused as well.
  EXPECT_FALSE(dock->filmTypeValues(4, &values));
  EXPECT_FALSE(dock->filmTypeValues(-1, &values));

  // A slider change recomputes.
  dock->calls.clear();
  // The values do not change here. The recompute hangs on the signal, so two signals give two
  // reruns.
  emit dock->m_pFilmTypIntensitySlider->valueUpdated();
  emit dock->m_pFilmTypGrainingSlider->valueUpdated();
  EXPECT_EQ(reruns(), 2);

  // The reset goes back to no film; at no film it does nothing.
  dock->calls.clear();
  dock->m_pFilmTypResetButton->click();
  EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 0);
  EXPECT_FALSE(dock->m_pFilmTypResetButton->isEnabled());
  EXPECT_EQ(stack.m_iFilmType, 0);
  // Exactly one: the reset moves the combo box back to row 0, and that must not add a second
  // recompute.
  EXPECT_EQ(reruns(), 1);
  dock->calls.clear();
  // Called directly, because the button is disabled at no film and click() does nothing on a
  // disabled button.
  dock->filmTypResetButtonClicked();
  EXPECT_TRUE(dock->calls.isEmpty());
}

TEST_F(FilmTypeArea, WithoutAStackAChoiceUpdatesTheControlsAndRunsNothing) {
  choose(1);
  EXPECT_TRUE(dock->m_pFilmTypResetButton->isEnabled());
  EXPECT_EQ(dock->m_pFilmTypGrainingSlider->value(), 10);
  EXPECT_EQ(reruns(), 0);
  // The previews are stopped and restarted even without a stack; only the recompute between them
  // is left out.
  EXPECT_EQ(dock->calls, (QStringList{"stop previews", "restart previews"}));
}

TEST_F(FilmTypeArea, ThePositionButtonsStayOppositeAndRecomputeOnlyWithAFilm) {
  attach();
  // No film: only the engine setting changes.
  dock->m_pFilmTypPreButton->click();
  EXPECT_TRUE(dock->m_pFilmTypPreButton->isChecked());
  EXPECT_FALSE(dock->m_pFilmTypPostButton->isChecked());
  // The setting is 0 for the pre position and 1 for the post position.
  EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
  EXPECT_TRUE(dock->calls.isEmpty());
  // The pre button works as a toggle: a second click switches it off and brings the post position
  // back.
  dock->m_pFilmTypPreButton->click();
  EXPECT_FALSE(dock->m_pFilmTypPreButton->isChecked());
  EXPECT_TRUE(dock->m_pFilmTypPostButton->isChecked());
  EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
  EXPECT_TRUE(dock->calls.isEmpty());

  choose(1);
  // Drops the calls made by the choice, so the comparison below sees only those of the button.
  dock->calls.clear();
  dock->m_pFilmTypPreButton->click();
  EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
  EXPECT_EQ(dock->calls, (QStringList{"stop previews", "updateCurrentPostProcessing MF", "restart previews"}));
  // The hidden post button, clicked by code, sets the pre button opposite.
  dock->calls.clear();
  dock->m_pFilmTypPostButton->click();
  EXPECT_TRUE(dock->m_pFilmTypPostButton->isChecked());
  EXPECT_FALSE(dock->m_pFilmTypPreButton->isChecked());
  EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
  // Switching the other button over must not trigger a recompute of its own.
  EXPECT_EQ(reruns(), 1);
}

// A film of brightness 0.8, contrast 0.5, saturation 0.3, temperature
// 0.56, red 0.9 and blue 0.5 of the palette, colourising 0.6 and vignette
// -0.4, run at the intensity d by the film step: every blended value is
// d * v + (1 - d) * neutral, the palette 0.5 + sign(x) * |x|^0.75 of the
// blended offset x. The neutral contrast and blue stay neutral.
TEST_F(FilmTypeArea, TheRunBlendsTheChosenFilmByTheIntensity) {
  dock->setFilmTypes(FilmTypes::Parse(Document(
      {Element(QStringLiteral("kein Film")),
       Element(QStringLiteral("Look"),
               QStringLiteral("brightness=\"0.8\" contrast=\"0.5\" saturation=\"0.3\" temperature=\"0.56\" "
                              "pal_red=\"0.9\" pal_ora=\"0.5\" pal_yel=\"0.5\" pal_grn=\"0.5\" pal_cya=\"0.5\" "
                              "pal_blu=\"0.5\" pal_pur=\"0.5\" pal_mag=\"0.5\" colorize_i=\"0.6\" vignette=\"-0.4\" "
                              "whitepoint=\"1\""))})));
  choose(1);
  struct Case {
    float d;
    float brightness, saturation, temperature, palette, colorize, vignette;
  };
  // Expected kernel values, traced for d = 0.25: brightness 0.25 * 0.8 + 0.75 * 0.5 = 0.575, and
  // temperature 0.25 * 0.56 + 0.75 * 0.36 = 0.41, its neutral value being 0.36. Colourising has
  // the neutral value 0, so 0.6 becomes 0.15. The vignette is signed in the file and reaches the
  // kernel as 0.5 + d * v / 2, so -0.4 gives 0.45.
  const Case cases[] = {
      {0.5f, 0.65f, 0.4f, 0.46f, 0.5f + std::pow(0.2f, 0.75f), 0.3f, 0.4f},
      {1.0f, 0.8f, 0.3f, 0.56f, 0.5f + std::pow(0.4f, 0.75f), 0.6f, 0.3f},
      {0.25f, 0.575f, 0.45f, 0.41f, 0.5f + std::pow(0.1f, 0.75f), 0.15f, 0.45f},
  };
  // Ties the formula in the table to a worked number: 0.5 + 0.2^0.75 is about 0.7991.
  EXPECT_NEAR(cases[0].palette, 0.7991f, 5e-5);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.d);
    dock->m_pFilmTypIntensitySlider->setValueRel(c.d);
    // Has to exist before the film step runs, so that it records the kernel calls. It answers each
    // one with 0.
    LmvTest::RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
    // A flat image of 16 by 8 pixels with three channels. Its content does not matter, since the
    // checks read kernel arguments and not pixels.
    std::vector<unsigned short> image(16 * 8 * 3, 30000);
    CPostProcessing run;
    // Picks up the film and the intensity from the area. This run was never attached to the dock,
    // and no slider signal is needed.
    run.readFilmSettings();
    run.ProcessFilmtype(16, 8, false, image.data(), 16, 8);
    // Returns the first call of the named kernel. A missing one is reported without ending the
    // test, so each use below guards against null.
    const auto find = [&](const char *kernel) -> const LmvTest::RecordedCall * {
      for (const LmvTest::RecordedCall &call : recorder.calls())
        if (call.name == kernel) return &call;
      ADD_FAILURE() << kernel << " did not run";
      return nullptr;
    };
    if (const auto *basic = find("MP_calcPixelBasicTools")) {
      EXPECT_NEAR(basic->rows[0][0], c.brightness, 1e-5);
      // Contrast is 0.5 in the film and in the neutral values, so no intensity may move it.
      EXPECT_NEAR(basic->rows[1][0], 0.5f, 1e-6);
    }
    if (const auto *palette = find("MP_calcPixelColorPalette")) {
      EXPECT_NEAR(palette->rows[0][0], c.palette, 1e-5);
      // Row 5 is blue, the sixth colour in the order red, orange, yellow, green, cyan, blue.
      EXPECT_NEAR(palette->rows[5][0], 0.5f, 1e-6);
    }
    if (const auto *saturation = find("MP_calcPixelColorIntensity")) {
      EXPECT_NEAR(saturation->rows[0][0], c.saturation, 1e-5);
    }
    if (const auto *temperature = find("MP_calcPixelColorTemperature")) {
      EXPECT_NEAR(temperature->rows[0][0], c.temperature, 1e-5);
    }
    if (const auto *colorize = find("MP_calcPixelColorMix")) {
      EXPECT_NEAR(colorize->rows[0][0], c.colorize, 1e-5);
    }
    if (const auto *vignette = find("MP_calcPixelVignette")) {
      EXPECT_NEAR(vignette->rows[0][0], c.vignette, 1e-5);
    }
  }
  // At no film nothing runs, whatever the intensity.
  choose(0);
  // A fresh recorder, so that the empty list speaks for this run alone.
  LmvTest::RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
  std::vector<unsigned short> image(16 * 8 * 3, 30000);
  CPostProcessing run;
  run.readFilmSettings();
  run.ProcessFilmtype(16, 8, false, image.data(), 16, 8);
  EXPECT_TRUE(recorder.calls().empty());
}
