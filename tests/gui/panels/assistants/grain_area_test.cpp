// The grain engine of the post-processing dock: its start state, the
// enabling and reset rules, the exclusive choices, the seeds, what the run
// reads, a real grain run and the project keys.

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGroupBox>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"
#include "tests/engine/filters/tone/grain_test_support.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Builds a dock without a parent window and watches it in two ways: the event codes it records and
// the number of reruns it asks for.
class GrainArea : public ::testing::Test {
 protected:
  GrainArea() : m_screen(1920) {
    GUI::InitKitResources();
    // The program's default for analog grain is global state that a reset returns to. It is set
    // before the dock is built and put back in the destructor, since one test changes it.
    MP_UI_SetGrainAnalog(0);
    // The recorder is global too and keeps a pointer to this fixture, so it must be cleared before
    // the fixture goes away.
    SetEventCodeRecorder([this](const QString &code) { codes << code; });
    ::testing::internal::CaptureStdout();
    dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing, [this] { ++recomputes; });
    dock->setPostProcessing(&stack);
  }
  ~GrainArea() override {
    // Cleared first, so that nothing the dock does while being destroyed can write into codes.
    SetEventCodeRecorder(nullptr);
    // The stack is declared after the dock and would be destroyed before it. The explicit reset
    // ends the dock while the stack it was given still exists.
    dock.reset();
    MP_UI_SetGrainAnalog(0);
  }
  // Counts from 1 like the button names; only 1 to 6 are valid, as other numbers would index
  // outside the array.
  GUI::CPushButton *form(int n) const {
    GUI::CPushButton *forms[6] = {dock->m_pGrainAnalogFormButton1, dock->m_pGrainAnalogFormButton2,
                                  dock->m_pGrainAnalogFormButton3, dock->m_pGrainAnalogFormButton4,
                                  dock->m_pGrainAnalogFormButton5, dock->m_pGrainAnalogFormButton6};
    return forms[n - 1];
  }
  // The tonal range buttons, also counted from 1, here up to 4.
  GUI::CPushButton *mask(int n) const {
    GUI::CPushButton *masks[4] = {dock->m_pGrainAnalogMaskButton1, dock->m_pGrainAnalogMaskButton2,
                                  dock->m_pGrainAnalogMaskButton3, dock->m_pGrainAnalogMaskButton4};
    return masks[n - 1];
  }
  QString save() {
    const QString path = m_dir.filePath(QStringLiteral("grain.ini"));
    // QSettings merges into an existing file, so without the removal keys of an earlier save could
    // survive and hide a key that is no longer written.
    QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    dock->SaveProject(file, m_dir.path());
    // Writes the keys to disk now, because the callers open the path with a QSettings object of
    // their own.
    file.sync();
    return path;
  }

  ScreenWidthScope m_screen;
  QTemporaryDir m_dir;
  std::unique_ptr<Dock> dock;
  CPostProcessing stack;
  QStringList codes;
  int recomputes = 0;
};

TEST_F(GrainArea, BothKindsOffShowOnlyTheSwitchesQualityAndSpaces) {
  // Defaults: ISO 100 / 200, size 10, quality 50, seeds 0.5.
  EXPECT_EQ(dock->m_pGrainAnalogISOSlider->value(), 100);
  // Value and default are separate: the default is what a reset returns to, and a project can
  // carry its own, as the round trip below shows.
  EXPECT_EQ(dock->m_pGrainAnalogISOSlider->defaultValue(), 100);
  EXPECT_EQ(dock->m_pGrainAnalogSizeSlider->value(), 10);
  EXPECT_EQ(dock->m_pGrainFraktalISOSlider->value(), 200);
  EXPECT_EQ(dock->m_pGrainFraktalIterationSlider->value(), 50);
  EXPECT_EQ(dock->m_pGrainAnalogRandomValue, 0.5f);
  EXPECT_EQ(dock->m_pGrainFraktalRandomValue, 0.5f);
  EXPECT_EQ(dock->m_pGrainQualityComboBox->currentText(), QStringLiteral("GrainQuality 2 - ausgewogen"));
  EXPECT_EQ(dock->m_pGrainAnalogButton->text().trimmed(), QStringLiteral("Natürliches Filmkorn"));
  EXPECT_EQ(dock->m_pGrainFraktalButton->text().trimmed(), QStringLiteral("Fraktales Filmkorn"));
  // The shared controls stay in view but cannot be used until one of the two kinds is on.
  for (QWidget *w : std::initializer_list<QWidget *>{dock->m_pGrainQualityComboBox, dock->m_pGrainSpaceButton1,
                                                     dock->m_pGrainSpaceButton2, dock->m_pGrainSpaceButton3}) {
    EXPECT_FALSE(w->isHidden());
    EXPECT_FALSE(w->isEnabled());
  }
  for (QWidget *w : std::initializer_list<QWidget *>{dock->m_pGrainAnalogButton, dock->m_pGrainFraktalButton,
                                                     dock->m_pGrainAnalogResetButton, dock->m_pGrainFraktalResetButton,
                                                     dock->m_pGrainAnalogRandomButton,
                                                     dock->m_pGrainFraktalRandomButton})
    EXPECT_FALSE(w->isHidden());
  EXPECT_FALSE(dock->m_pGrainAnalogResetButton->isEnabled());
  EXPECT_FALSE(dock->m_pGrainFraktalResetButton->isEnabled());
  EXPECT_FALSE(dock->m_pGrainAnalogRandomButton->isEnabled());
  EXPECT_FALSE(dock->m_pGrainFraktalRandomButton->isEnabled());
  // Collects 16 widgets, 13 of the analog kind and 3 of the fractal one. The list is checked again
  // after each switch.
  std::vector<QWidget *> hidden = {dock->m_pGrainAnalogProtectComboBox, dock->m_pGrainAnalogISOSlider,
                                   dock->m_pGrainAnalogSizeSlider,      dock->m_pGrainFraktalProtectComboBox,
                                   dock->m_pGrainFraktalISOSlider,      dock->m_pGrainFraktalIterationSlider};
  for (int n = 1; n <= 6; ++n) hidden.push_back(form(n));
  for (int n = 1; n <= 4; ++n) hidden.push_back(mask(n));
  for (QWidget *w : hidden) EXPECT_TRUE(w->isHidden());

  // Switched on, each kind shows its own controls and enables the shared ones.
  dock->m_pGrainAnalogButton->click();
  // Only the three fractal controls may still be hidden; the comparison checks both directions in
  // one expression.
  for (QWidget *w : hidden) EXPECT_EQ(w->isHidden(), w == dock->m_pGrainFraktalProtectComboBox ||
                                                         w == dock->m_pGrainFraktalISOSlider ||
                                                         w == dock->m_pGrainFraktalIterationSlider);
  EXPECT_TRUE(dock->m_pGrainQualityComboBox->isEnabled());
  EXPECT_TRUE(dock->m_pGrainSpaceButton3->isEnabled());
  EXPECT_TRUE(dock->m_pGrainAnalogRandomButton->isEnabled());
  dock->m_pGrainFraktalButton->click();
  for (QWidget *w : hidden) EXPECT_FALSE(w->isHidden());
  // One code and one rerun for each switch: showing and enabling the other controls must not set
  // off further ones.
  EXPECT_EQ(codes, (QStringList{"0421_AnalogGrainButton", "0428_FractalGrainButton"}));
  EXPECT_EQ(recomputes, 2);
}

TEST_F(GrainArea, TheAnalogResetIsOfferedAwayFromTheStartButNotForTheTonalRange) {
  // Each row gives the widget values and whether the reset must be offered. The ISO limit is a
  // difference of 0.001 in 6400ths: 6 / 6400 = 0.00094 still counts as the start, 7 / 6400 =
  // 0.00109 does not. One step of size is 0.01 and is always enough.
  const struct {
    const char *what;
    int iso, size, shape, range;
    bool analog;
    bool offered;
  } cases[] = {
      {"start", 100, 10, 1, 1, false, false},
      {"ISO 106 is within 0.001 of 100", 106, 10, 1, 1, false, false},
      {"ISO 107", 107, 10, 1, 1, false, true},
      {"ISO 94", 94, 10, 1, 1, false, false},
      {"ISO 93", 93, 10, 1, 1, false, true},
      {"size 11 (hidden)", 100, 11, 1, 1, false, true},
      {"shape 2 (hidden)", 100, 10, 2, 1, false, true},
      {"tonal range alone", 100, 10, 1, 4, false, false},
      {"analog on", 100, 10, 1, 1, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the dock back to its start, so a row does not depend on the one before it.
    dock->resetAnalogGrain();
    dock->m_pGrainAnalogButton->setChecked(c.analog);
    dock->m_pGrainAnalogISOSlider->setValueSilently(c.iso);
    dock->m_pGrainAnalogSizeSlider->setValueSilently(c.size);
    // click() also works on a hidden button as long as it is enabled, so the shape can be changed
    // while the analog kind is off.
    form(c.shape)->click();
    mask(c.range)->click();
    // Works out the enabled state from the values just set, after the silent changes to the
    // sliders.
    dock->updateGrainControls();
    EXPECT_EQ(dock->m_pGrainAnalogResetButton->isEnabled(), c.offered);
  }
  // The protect mask alone never offers it either.
  dock->resetAnalogGrain();
  dock->m_pGrainAnalogProtectComboBox->setCurrentIndex(6);
  EXPECT_FALSE(dock->m_pGrainAnalogResetButton->isEnabled());

  // With analog grain as the program's default, off is the change.
  MP_UI_SetGrainAnalog(1);
  // The reset now leads to analog grain being on, so the checked button is the start state and
  // offers no reset. Clicking it off is what differs.
  dock->resetAnalogGrain();
  dock->updateGrainControls();
  EXPECT_TRUE(dock->m_pGrainAnalogButton->isChecked());
  EXPECT_FALSE(dock->m_pGrainAnalogResetButton->isEnabled());
  dock->m_pGrainAnalogButton->click();
  EXPECT_TRUE(dock->m_pGrainAnalogResetButton->isEnabled());
}

TEST_F(GrainArea, TheFractalResetIsOfferedWhileOnOrAwayFromItsDefaults) {
  // Being switched on already differs from the defaults, so no slider has to move for the reset to
  // be offered.
  dock->m_pGrainFraktalButton->click();
  EXPECT_TRUE(dock->m_pGrainFraktalResetButton->isEnabled());
  dock->m_pGrainFraktalButton->click();
  EXPECT_FALSE(dock->m_pGrainFraktalResetButton->isEnabled());
  // Here the kind stays off and only the hidden quality differs, 60 instead of 50.
  dock->m_pGrainFraktalIterationSlider->setValueSilently(60);
  dock->updateGrainControls();
  EXPECT_TRUE(dock->m_pGrainFraktalResetButton->isEnabled());

  // A reset of a kind that is off refreshes the controls without a rerun;
  // of a kind that is on, with one.
  recomputes = 0;
  // The grain is off, so the picture would not change: the values go back and the button is
  // disabled again, but no rerun is asked for.
  dock->m_pGrainFraktalResetButton->click();
  EXPECT_EQ(recomputes, 0);
  EXPECT_EQ(dock->m_pGrainFraktalIterationSlider->value(), 50);
  EXPECT_FALSE(dock->m_pGrainFraktalResetButton->isEnabled());
  dock->m_pGrainAnalogButton->click();
  dock->m_pGrainAnalogISOSlider->setValueSilently(800);
  dock->m_pGrainAnalogProtectComboBox->setCurrentIndex(3);
  dock->m_pGrainAnalogRandomButton->click();
  // The switch and the choices above have caused reruns and codes of their own. Clearing both
  // leaves just those of the reset.
  recomputes = 0;
  codes.clear();
  dock->m_pGrainAnalogResetButton->click();
  // The reset changes the switch, the ISO, the protect mask and the seed, yet asks for a single
  // rerun.
  EXPECT_EQ(recomputes, 1);
  EXPECT_EQ(codes, QStringList{"0422_AnalogGrainReset"});
  EXPECT_FALSE(dock->m_pGrainAnalogButton->isChecked());
  EXPECT_EQ(dock->m_pGrainAnalogISOSlider->value(), 100);
  EXPECT_EQ(dock->m_pGrainAnalogProtectComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->m_pGrainAnalogRandomValue, 0.5f);
  // Quality and space are not the resets' business.
  dock->m_pGrainFraktalButton->click();
  dock->m_pGrainQualityComboBox->setCurrentIndex(0);
  dock->m_pGrainSpaceButton2->click();
  dock->m_pGrainFraktalResetButton->click();
  EXPECT_EQ(dock->m_pGrainQualityComboBox->currentIndex(), 0);
  // GrainSpace counts from 0, so the second button reads as 1.
  EXPECT_EQ(dock->GrainSpace(), 1);
}

TEST_F(GrainArea, ExclusiveChoicesRecomputeOnlyWhenTheChoiceChanges) {
  dock->m_pGrainAnalogButton->click();
  // Shape codes of buttons 1..6, and what the run reads of them.
  const int codesOf[6] = {0, 3, 6, 9, 12, 15};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    form(n)->click();
    EXPECT_EQ(dock->grainShapeCode(), codesOf[n - 1]);
    // The same code must come out of the settings object the run works with, not only out of the
    // dock.
    EXPECT_EQ(PP_AnalogGrainForm(dock->grainSettings()), codesOf[n - 1]);
    // Exactly one shape may be checked after each click.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(form(k)->isChecked(), k == n);
  }
  // A click on the checked shape: recorded, still checked, no rerun.
  recomputes = 0;
  codes.clear();
  // The loop ended on shape 6, so this click hits the checked button. It must not uncheck it,
  // since that would leave no shape chosen.
  form(6)->click();
  EXPECT_TRUE(form(6)->isChecked());
  EXPECT_EQ(recomputes, 0);
  EXPECT_EQ(codes, QStringList{"0424_AnalogGrainShape"});
  // Range 1 was the choice until now, so the first click is a change with a rerun. The second one
  // is recorded but leaves the picture as it is.
  mask(3)->click();
  EXPECT_EQ(recomputes, 1);
  mask(3)->click();
  EXPECT_EQ(recomputes, 1);
  EXPECT_TRUE(mask(3)->isChecked());
  EXPECT_EQ(codes, (QStringList{"0424_AnalogGrainShape", "0425_AnalogGrainMask", "0425_AnalogGrainMask"}));
  // Tonal ranges 1..4 as the run reads them (0 whole, 1 highlights, 2 shadows, 3 both).
  for (int n = 1; n <= 4; ++n) {
    mask(n)->click();
    EXPECT_EQ(dock->grainTonalRange(), n);
    // The buttons count from 1 and the run from 0, hence n - 1.
    EXPECT_EQ(PP_AnalogGrainRangeMode(dock->grainSettings()), n - 1);
  }
  // Spaces record nothing.
  codes.clear();
  recomputes = 0;
  dock->m_pGrainSpaceButton3->click();
  // The second click repeats the choice, so the two clicks make one rerun.
  dock->m_pGrainSpaceButton3->click();
  EXPECT_EQ(recomputes, 1);
  EXPECT_EQ(dock->GrainSpace(), 2);
  EXPECT_FALSE(dock->m_pGrainSpaceButton1->isChecked());
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(GrainArea, TheSeedFollowsFromTheOldOneInSinglePrecision) {
  // 0.5 -> x = 19303; x * 65536 + x = 1,265,060,736 in single precision ->
  // MP_Random 28798 -> 28798 / 32767.
  EXPECT_FLOAT_EQ(Dock::nextGrainRandomValue(0.5f), 28798.0f / 32767.0f);
  // The exact sum would be 1,265,060,711. Floats of this size lie 128 apart, so it is rounded to
  // 1,265,060,736. Computing in double precision would pass on a different number.
  EXPECT_NEAR(Dock::nextGrainRandomValue(0.5f), 0.878872f, 1e-6f);
  dock->m_pGrainAnalogButton->click();
  dock->m_pGrainFraktalButton->click();
  float first[2], second[2];
  // Two rounds from the same start: the reset puts the seed back to 0.5, so both must give the
  // same pair.
  for (float *pair : {first, second}) {
    dock->resetAnalogGrain();
    // The reset has switched the kind off, and a click on a disabled button does nothing. The kind
    // is set on and the controls refreshed before the seed button is used.
    dock->m_pGrainAnalogButton->setChecked(true);
    dock->updateGrainControls();
    dock->m_pGrainAnalogRandomButton->click();
    pair[0] = dock->m_pGrainAnalogRandomValue;
    dock->m_pGrainAnalogRandomButton->click();
    pair[1] = dock->m_pGrainAnalogRandomValue;
  }
  // Compared exactly: the same steps from the same start must give the same float, or a stored
  // seed would not bring back its grain.
  EXPECT_EQ(first[0], second[0]);
  EXPECT_EQ(first[1], second[1]);
  // The second click goes on from the last seed. Starting from 0.5 each time would give the same
  // value again.
  EXPECT_NE(first[0], first[1]);
  for (float v : first) EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
  // The fractal seed takes the same path.
  dock->m_pGrainFraktalRandomButton->click();
  // The fractal seed has not moved from 0.5 yet, so its first step equals the first analog one.
  EXPECT_EQ(dock->m_pGrainFraktalRandomValue, first[0]);
  EXPECT_TRUE(codes.contains(QStringLiteral("0423_AnalogGrainRandom")));
  EXPECT_TRUE(codes.contains(QStringLiteral("0430_FractalGrainRandom")));
}

TEST_F(GrainArea, TheRunReadsTheWidgetsAndProtectMasksOnlyForActiveKinds) {
  dock->m_pGrainAnalogProtectComboBox->setCurrentIndex(3);
  dock->m_pGrainFraktalProtectComboBox->setCurrentIndex(4);
  // A protect change reruns even for a kind that is off ...
  EXPECT_EQ(recomputes, 2);
  // ... but the run takes no mask for it.
  SGrainSettings off = dock->grainSettings();
  // The settings report no mask for a kind that is off, although both boxes still show their
  // choice.
  EXPECT_FALSE(off.analogOn);
  EXPECT_EQ(off.analogProtectType, 0);
  EXPECT_EQ(off.fractalProtectType, 0);
  dock->m_pGrainAnalogButton->click();
  dock->m_pGrainFraktalButton->click();
  dock->m_pGrainAnalogISOSlider->setValueSilently(3200);
  dock->m_pGrainFraktalIterationSlider->setValueSilently(80);
  dock->m_pGrainQualityComboBox->setCurrentIndex(2);
  const SGrainSettings on = dock->grainSettings();
  // The run gets the number that protectMaskNumber finds for the chosen entry; the list also has
  // separator rows, so the row is not used directly.
  EXPECT_EQ(on.analogProtectType, Dock::protectMaskNumber(dock->m_pGrainAnalogProtectComboBox));
  EXPECT_GT(on.analogProtectType, 0);
  EXPECT_GT(on.fractalProtectType, 0);
  // ISO 3200 / 6400 = 0.5, while the size still at its start of 10 gives 0.1.
  EXPECT_FLOAT_EQ(on.analogStrength, 0.5f);
  EXPECT_FLOAT_EQ(on.analogSize, 0.1f);
  EXPECT_FLOAT_EQ(on.fractalQuality, 0.8f);
  // The fractal ISO was not touched and is still 200, which makes 0.03125.
  EXPECT_FLOAT_EQ(on.fractalStrength, 200.0f / 6400.0f);
  EXPECT_EQ(on.qualityIndex, 2);
  EXPECT_FLOAT_EQ(on.analogSeed, 0.5f);
}

// A flat grey picture through the real grain stage: grain on changes it
// (and only it), two runs with the same seed agree, another seed differs.
TEST_F(GrainArea, ARunAddsGrainFromTheArea) {
  // The grain shapes the program loads from its texture folder.
  graintest::FillGrainShapes();
  const int w = 64, h = 48;
  // Each call uses a new picture and a new CPostProcessing, so differences between runs can come
  // only from what the dock is set to.
  const auto run = [&] {
    std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3, 30000);
    CPostProcessing finishing;
    finishing.ProcessGrain(w, h, image.data(), w, h);
    return image;
  };
  const std::vector<unsigned short> flat(static_cast<size_t>(w) * h * 3, 30000);
  // ProcessGrain gets no settings as arguments. If another panel were registered, the comparisons
  // below would say nothing about this dock, so the test stops here.
  ASSERT_EQ(PP_FinishingPanel(), static_cast<IFinishingPanel *>(dock.get()));
  // With both kinds off the stage must leave the picture exactly as it was.
  EXPECT_EQ(run(), flat);
  dock->m_pGrainAnalogButton->click();
  dock->m_pGrainAnalogISOSlider->setValueSilently(3200);
  const std::vector<unsigned short> grain = run();
  EXPECT_NE(grain, flat);
  // The run must not advance the seed by itself; only the seed button does.
  EXPECT_EQ(run(), grain);
  dock->m_pGrainAnalogRandomButton->click();
  EXPECT_NE(run(), grain);
  // Analog grain goes off before the fractal kind comes on, so the last comparison sees fractal
  // grain alone.
  dock->m_pGrainAnalogButton->click();
  dock->m_pGrainFraktalButton->click();
  EXPECT_NE(run(), flat);
  for (int k = 0; k < 18; ++k) MP_UI_ReleaseTexture(900 + k);
}

TEST_F(GrainArea, EveryKeyRoundTripsAndDamagedValuesAreHeld) {
  // From here on the controls are moved away from their start state, so a key that is not saved or
  // not loaded shows up as a start value.
  dock->m_pGrainAnalogButton->click();
  dock->m_pGrainFraktalButton->click();
  dock->m_pGrainQualityComboBox->setCurrentIndex(0);
  dock->m_pGrainSpaceButton2->click();
  form(4)->click();
  mask(2)->click();
  dock->m_pGrainAnalogProtectComboBox->setCurrentIndex(6);
  dock->m_pGrainFraktalProtectComboBox->setCurrentIndex(8);
  dock->m_pGrainAnalogRandomButton->click();
  // Default and value get different numbers, 400 and 1600, so a mix-up of their two keys is
  // noticed.
  dock->m_pGrainAnalogISOSlider->setDefaultValue(400);
  dock->m_pGrainFraktalISOSlider->setDefaultValue(800);
  dock->m_pGrainAnalogISOSlider->setValueSilently(1600);
  dock->m_pGrainAnalogSizeSlider->setValueSilently(35);
  dock->m_pGrainFraktalISOSlider->setValueSilently(2400);
  dock->m_pGrainFraktalIterationSlider->setValueSilently(70);
  const QString path = save();
  {
    QSettings file(path, QSettings::IniFormat);
    // The default is stored as a fraction of 6400 under a key of its own: 400 / 6400 = 0.0625.
    EXPECT_FLOAT_EQ(file.value(QStringLiteral("PostProcessingDock/m_pGrainAnalogCenterISOSlider")).toFloat(),
                    400.0f / 6400.0f);
    // The file holds the row of the list, not the mask number the run uses.
    EXPECT_EQ(file.value(QStringLiteral("PostProcessingDock/m_pGrainAnalogProtectComboBox")).toInt(), 6);
  }

  ::testing::internal::CaptureStdout();
  auto fresh = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
  ::testing::internal::GetCapturedStdout();
  {
    QSettings file(path, QSettings::IniFormat);
    fresh->LoadProject(file, m_dir.path());
  }
  EXPECT_TRUE(fresh->m_pGrainAnalogButton->isChecked());
  EXPECT_TRUE(fresh->m_pGrainFraktalButton->isChecked());
  EXPECT_EQ(fresh->m_pGrainQualityComboBox->currentIndex(), 0);
  EXPECT_EQ(fresh->GrainSpace(), 1);
  // Shape button 4 was clicked, and its code is 9.
  EXPECT_EQ(fresh->grainShapeCode(), 9);
  EXPECT_EQ(fresh->grainTonalRange(), 2);
  EXPECT_EQ(fresh->m_pGrainAnalogProtectComboBox->currentIndex(), 6);
  EXPECT_EQ(fresh->m_pGrainFraktalProtectComboBox->currentIndex(), 8);
  // Compared exactly, because a seed that lost digits in the text file would produce other grain
  // after loading.
  EXPECT_EQ(fresh->m_pGrainAnalogRandomValue, dock->m_pGrainAnalogRandomValue);
  EXPECT_EQ(fresh->m_pGrainAnalogISOSlider->value(), 1600);
  EXPECT_EQ(fresh->m_pGrainAnalogSizeSlider->value(), 35);
  EXPECT_EQ(fresh->m_pGrainFraktalISOSlider->value(), 2400);
  EXPECT_EQ(fresh->m_pGrainFraktalIterationSlider->value(), 70);
  // The stored ISO defaults are what a reset returns to.
  EXPECT_EQ(fresh->m_pGrainAnalogISOSlider->defaultValue(), 400);
  // The resets must lead to the loaded 400 and 800; the built-in 100 and 200 would mean that the
  // stored defaults were ignored.
  fresh->resetAnalogGrain();
  fresh->resetFractalGrain();
  EXPECT_EQ(fresh->m_pGrainAnalogISOSlider->value(), 400);
  EXPECT_EQ(fresh->m_pGrainFraktalISOSlider->value(), 800);
  EXPECT_FALSE(fresh->m_pGrainAnalogRandomButton->isHidden());
  {
    // Saved again, every key holds what the first file held.
    const QString again = m_dir.filePath(QStringLiteral("again.ini"));
    // Loads the first file and saves straight away, with no input in between, so a difference
    // comes from loading or saving itself.
    auto reloaded = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
    QSettings first(path, QSettings::IniFormat);
    reloaded->LoadProject(first, m_dir.path());
    QSettings second(again, QSettings::IniFormat);
    reloaded->SaveProject(second, m_dir.path());
    second.sync();
    for (const QString &key : first.allKeys()) {
      // The file holds keys of the whole dock, but only the grain ones are compared here.
      if (!key.contains(QStringLiteral("Grain"))) continue;
      SCOPED_TRACE(key.toStdString());
      EXPECT_EQ(first.value(key).toString(), second.value(key).toString());
    }
  }

  // Damaged values: NaN and out-of-range fractions, seeds and rows, two
  // shapes at once, a separator row as protect choice.
  const QString damaged = m_dir.filePath(QStringLiteral("damaged.ini"));
  {
    QSettings file(damaged, QSettings::IniFormat);
    // Not a number, so it cannot be limited to the range; the slider ends at its default of 100.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainAnalogISOSlider"), QStringLiteral("nan"));
    // A finite fraction above 1 is held at 1, which puts the size slider at 100.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainAnalogSizeSlider"), 7.5);
    // A negative fraction is held at 0 in the same way.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainFraktalISOSlider"), -3.0);
    // A seed that is too large but finite becomes 1.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainAnalogRandomValue"), 42.0);
    // An infinite seed is not held at 1 like the 42 above; the start value 0.5 stays.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainFraktalRandomValue"), QStringLiteral("inf"));
    // Text that is no number must leave the ISO default at 100 and not turn it into 0.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainAnalogCenterISOSlider"), QStringLiteral("x"));
    // A row beyond the end of the list falls back to the first entry; the separator row below is
    // treated the same way.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainAnalogProtectComboBox"), 9999);
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainFraktalProtectComboBox"), 1);  // a separator
    // Here the fallback is row 1, the start choice for quality, not the first row.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainQualityComboBox"), 7);
    // Two shapes contradict each other. Neither is taken, and the first shape is checked with code
    // 0.
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainAnalogFormButton2"), true);
    file.setValue(QStringLiteral("PostProcessingDock/m_pGrainAnalogFormButton5"), true);
  }
  ::testing::internal::CaptureStdout();
  // A new dock is in its start state, so each value below is either that start or the limit its
  // damaged key was held at.
  auto hurt = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
  ::testing::internal::GetCapturedStdout();
  {
    QSettings file(damaged, QSettings::IniFormat);
    hurt->LoadProject(file, m_dir.path());
  }
  EXPECT_EQ(hurt->m_pGrainAnalogISOSlider->value(), 100);
  EXPECT_EQ(hurt->m_pGrainAnalogISOSlider->defaultValue(), 100);
  EXPECT_EQ(hurt->m_pGrainAnalogSizeSlider->value(), 100);
  EXPECT_EQ(hurt->m_pGrainFraktalISOSlider->value(), 0);
  EXPECT_EQ(hurt->m_pGrainAnalogRandomValue, 1.0f);
  EXPECT_EQ(hurt->m_pGrainFraktalRandomValue, 0.5f);
  EXPECT_EQ(hurt->m_pGrainAnalogProtectComboBox->currentIndex(), 0);
  EXPECT_EQ(hurt->m_pGrainFraktalProtectComboBox->currentIndex(), 0);
  EXPECT_EQ(hurt->m_pGrainQualityComboBox->currentIndex(), 1);
  EXPECT_EQ(hurt->grainShapeCode(), 0);
  // Some shape has to be checked even after contradictory keys, or the exclusive group would show
  // no choice.
  EXPECT_TRUE(hurt->m_pGrainAnalogFormButton1->isChecked());
}

}  // namespace
