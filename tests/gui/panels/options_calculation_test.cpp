// The calculation page of the options dialog: the engine values its sliders
// give, the kernel, curve and wheel previews, the sample-rate and
// single-image rules, and the luminance weights.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <array>
#include <memory>

#include "engine/core/settings.h"
#include "gui/mainwindow/open_rules.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "model/hosts/panel_hosts.h"
#include "services/helper_services.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

// Drives the calculation page of the options dialog through its own widgets and reads the outcome
// back from three places: the engine getters, the pixmaps on the preview labels and the options
// file. Each test starts with a dialog built while no options file exists. A slider move updates
// the page and its previews, and applyClicked carries the slider values on to the engine. Tests of
// loading go the other way: they destroy the dialog, edit the file and build a new dialog from it.
// Engine and file outlive a single dialog, so the order of destroying, editing and reopening
// matters.
constexpr uint32_t kBackground = 0xFF2E2E2Eu;

// Owns the one dialog under test. A reference taken from window is dead as soon as open() or
// window.reset() runs, so tests that reopen must go on with the reference open() returns.
class CalculationPageTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The file goes before the dialog is built, because values left by an earlier run would
    // otherwise be loaded as the starting state.
    QFile::remove(HDROptionsWindow::optionsFilePath());
    open();
  }
  void TearDown() override {
    // The dialog is destroyed first, while the engine is still up and before the file is removed,
    // so nothing it does on the way out can leave a file for the next test.
    window.reset();
    QFile::remove(HDROptionsWindow::optionsFilePath());
    EngineFixture::TearDown();
  }
  HDROptionsWindow &open() {
    // Without this reset the assignment below would construct the new dialog while the old one
    // still exists.
    window.reset();
    MainWindowTest::RunRecordingModals([&] { window = std::make_unique<HDROptionsWindow>(); });
    return *window;
  }
  // Writes keys of the form "group/name" straight into the ini file, as a hand edit would. The
  // local QSettings flushes when it is destroyed at the end of the function, so a dialog opened
  // afterwards sees the values.
  static void edit(std::initializer_list<std::pair<const char *, QVariant>> keys) {
    QSettings s(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat);
    for (const auto &[key, value] : keys) s.setValue(QLatin1String(key), value);
  }
  // The fixed ARGB32 format lets pixels be compared with 0xAARRGGBB constants whatever format the
  // pixmap has on the platform.
  static QImage shown(const QLabel *label) { return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
  // The user moves a slider: its value, then the signal the slider sends.
  static void move(HDRSlider *slider, int value) {
    slider->setValueSilently(value);
    emit slider->valueUpdated();
  }
  // Slider positions in the order red, green, blue. They are whole percents, so their sum can be
  // 99, as with 33/33/33.
  static std::array<int, 3> percents(const HDROptionsWindow &w) {
    return {w.m_pLuminanceRSlider->value(), w.m_pLuminanceGSlider->value(), w.m_pLuminanceBSlider->value()};
  }
  // The first flag is the automatic mode, the second the per-pixel choice. With the first one
  // false the preset box and the weight sliders are enabled.
  void manualLuminance() { window->setLuminanceAutoMode(false, false); }

  std::unique_ptr<HDROptionsWindow> window;
};

}  // namespace

// Takes both ends and an inner point of each slider. The optimise exponent falls linearly from 4
// to 0.25, so position 0 gives (4 + 0.25) / 2 = 2.125. The superquadric exponent falls from 7 at 1
// to 0 at 100, so position 50 gives 7 * 50 / 99 = 3.535.
TEST_F(CalculationPageTest, SlidersGiveTheEngineItsKernelAndCurveValuesAtApply) {
  HDROptionsWindow &w = *window;
  struct Case {
    HDRSlider *slider;
    int position;
    float (*engine)();
    float expected;
  } cases[] = {{w.m_pQualitySlider, 1, MP_UI_GetUnitKernelMultiplier, 0.1314f},
               {w.m_pQualitySlider, 100, MP_UI_GetUnitKernelMultiplier, 0.5003f},
               {w.m_pQualitySlider, 200, MP_UI_GetUnitKernelMultiplier, 1.0f},
               {w.m_pSuperquadricSlider, 1, MP_UI_GetKernelExponent, 7.0f},
               {w.m_pSuperquadricSlider, 50, MP_UI_GetKernelExponent, 3.535f},
               {w.m_pSuperquadricSlider, 100, MP_UI_GetKernelExponent, 0.0f},
               {w.m_pOptimizeSlider, -100, MP_UI_GetHDROptimizeExponent, 4.0f},
               {w.m_pOptimizeSlider, 0, MP_UI_GetHDROptimizeExponent, 2.125f},
               {w.m_pOptimizeSlider, 100, MP_UI_GetHDROptimizeExponent, 0.25f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.slider->objectName().toStdString() << " at " << c.position);
    move(c.slider, c.position);
    // Read before the apply only to appear in the failure message, where it tells a value that
    // never changed from one that changed wrongly.
    const float before = c.engine();
    w.applyClicked();
    EXPECT_NEAR(c.engine(), c.expected, 1e-3f);
    // Moving alone does not reach the engine.
    move(c.slider, c.position == 1 || c.position == -100 ? c.position + 10 : c.position - 10);
    EXPECT_NEAR(c.engine(), c.expected, 1e-3f) << "before: " << before;
  }
}

TEST_F(CalculationPageTest, KernelPreviewGrowsWithTheQualityAndShowsTheShape) {
  HDROptionsWindow &w = *window;
  move(w.m_pQualitySlider, 1);
  EXPECT_EQ(shown(w.m_pQualityLabel).size(), QSize(40, 40));  // 0.4 of 101
  move(w.m_pQualitySlider, 200);
  EXPECT_EQ(shown(w.m_pQualityLabel).size(), QSize(95, 95));  // 0.95 of 101

  // The quality stays at 200 from the step above, so the image is 95 pixels wide: the centre is at
  // 47 and the last index is 94. The pixel coordinates below depend on that size.
  move(w.m_pSuperquadricSlider, 100);  // exponent 0: a full white square
  QImage image = shown(w.m_pQualityLabel);
  EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(image.pixel(93, 93), 0xFFFFFFFFu);
  EXPECT_EQ(image.pixel(20, 70), 0xFFFFFFFFu);
  move(w.m_pSuperquadricSlider, 1);  // exponent 7: a thin four-pointed star
  image = shown(w.m_pQualityLabel);
  EXPECT_EQ(image.pixel(20, 20), kBackground);
  EXPECT_EQ(image.pixel(47, 47), 0xFFFFFFFFu);
  EXPECT_EQ(image.pixel(47, 2), 0xFFFFFFFFu);  // the centre lines

  // Power curve 101 x 51; column 50 (x = 0.495) filled from row
  // trunc((1 - x^p) * 51): 8 for p = 0.25, 48 for p = 4.
  move(w.m_pOptimizeSlider, 100);
  image = shown(w.m_pOptimizeLabel);
  // An assertion rather than an expectation, since the pixel reads below need an image of this
  // size. Position 100 stands for the exponent 0.25 and -100 for 4, as in the engine test.
  ASSERT_EQ(image.size(), QSize(101, 51));
  EXPECT_EQ(image.pixel(50, 7), kBackground);
  EXPECT_NE(image.pixel(50, 9), kBackground);
  move(w.m_pOptimizeSlider, -100);
  image = shown(w.m_pOptimizeLabel);
  EXPECT_EQ(image.pixel(50, 40), kBackground);
  EXPECT_NE(image.pixel(50, 50), kBackground);
}

TEST_F(CalculationPageTest, SampleRateButtonsAndStoredRates) {
  HDROptionsWindow &w = *window;
  QPushButton *normal = w.m_pSampleRateButtons[1], *high = w.m_pSampleRateButtons[2];
  normal->click();
  EXPECT_TRUE(normal->isChecked());  // the checked button stays checked
  high->click();
  EXPECT_FALSE(normal->isChecked());
  w.applyClicked();
  EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 1.0f);
  EXPECT_FLOAT_EQ(QSettings(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat)
                      .value("quality/samplerate")
                      .toFloat(),
                  1.0f);
  int visible = 0;
  // isHidden tells whether a button was hidden explicitly. isVisible would be false for all of
  // them as long as the dialog itself is not on screen.
  for (QPushButton *b : w.m_pSampleRateButtons) visible += b->isHidden() ? 0 : 1;
  EXPECT_EQ(visible, 4);

  const struct {
    float stored;
    int level;
  } rates[] = {{0.655f, 1}, {1.2f, 1}, {2.5f, 4}, {3.9f, 5}, {0.45f, 0}};
  for (const auto &c : rates) {
    SCOPED_TRACE(c.stored);
    // The old dialog is gone before the file is edited, so it cannot write over the edit. From
    // here on w must not be used.
    window.reset();
    edit({{"quality/samplerate", c.stored}});
    HDROptionsWindow &loaded = open();
    // Comparing every button with the expected level also proves that no second button is checked.
    for (int i = 0; i < HDROptionsWindow::kSampleRates; ++i)
      EXPECT_EQ(loaded.m_pSampleRateButtons[i]->isChecked(), i == c.level) << i;
    EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), HDROptionsWindow::sampleRateOfLevel(c.level));
  }
}

// A click on either box flips the other, so clicks leave exactly one checked, and the combo box is
// enabled only while the series box is. Loading a file does not enforce this pairing, which the
// last part checks.
TEST_F(CalculationPageTest, SingleImageChoicesStayComplementaryAndNameTheSeriesTheyBuild) {
  HDROptionsWindow &w = *window;
  w.m_phdrsingleSyntheticCheckBox->click();
  EXPECT_FALSE(w.m_phdrsingleCreateSeriesCheckBox->isChecked());
  EXPECT_FALSE(w.m_phdrsingleCreateSeriesComboBox->isEnabled());
  w.m_phdrsingleSyntheticCheckBox->click();
  EXPECT_TRUE(w.m_phdrsingleCreateSeriesCheckBox->isChecked());
  EXPECT_TRUE(w.m_phdrsingleCreateSeriesComboBox->isEnabled());
  w.m_phdrsingleCreateSeriesCheckBox->click();
  EXPECT_TRUE(w.m_phdrsingleSyntheticCheckBox->isChecked());
  EXPECT_FALSE(w.m_phdrsingleCreateSeriesComboBox->isEnabled());

  // Each item names the series the opening rule builds for its index.
  ASSERT_EQ(w.m_phdrsingleCreateSeriesComboBox->count(), 6);
  for (int i = 0; i < 6; ++i) {
    int count = 0, range = 0;
    OpenRules::AutomaticSeriesSize(i, &count, &range);
    // One image per EV step from -range to +range, thus 2 * range + 1: index 0 gives 3 images over
    // 1 EV, index 5 gives 13 over 6 EV. In the text below, arg(range) fills both places marked %1.
    EXPECT_EQ(count, 2 * i + 3);
    EXPECT_EQ(range, i + 1);
    EXPECT_EQ(w.m_phdrsingleCreateSeriesComboBox->itemText(i),
              QStringLiteral("AutoSeries: -%1 EV .. %1 EV, %2 Bilder").arg(range).arg(count));
  }

  // A hand-edited file with both checked loads both, the combo box disabled.
  window.reset();
  edit({{"hdrsingle/m_phdrsingleSyntheticCheckBox", true}, {"hdrsingle/m_phdrsingleCreateSeriesCheckBox", true}});
  HDROptionsWindow &loaded = open();
  EXPECT_TRUE(loaded.m_phdrsingleSyntheticCheckBox->isChecked());
  EXPECT_TRUE(loaded.m_phdrsingleCreateSeriesCheckBox->isChecked());
  EXPECT_FALSE(loaded.m_phdrsingleCreateSeriesComboBox->isEnabled());
}

TEST_F(CalculationPageTest, LuminancePresetsReachTheSlidersAndTheEngine) {
  HDROptionsWindow &w = *window;
  manualLuminance();
  const struct {
    const char *name;
    std::array<int, 3> percents;
    float r, g, b;
  } presets[] = {{"HDTV", {21, 72, 7}, 0.21f, 0.72f, 0.07f},
                 {"SDTV", {30, 59, 11}, 0.30f, 0.59f, 0.11f},
                 {"Linear", {33, 33, 33}, 1.0f / 3, 1.0f / 3, 1.0f / 3}};
  for (const auto &p : presets) {
    SCOPED_TRACE(p.name);
    const int index = w.m_pLuminancePresetsComboBox->findText(QLatin1String(p.name));
    // Index 0 is the user preset and -1 means not found; both would leave the sliders unchanged.
    ASSERT_GT(index, 0);
    w.m_pLuminancePresetsComboBox->setCurrentIndex(index);
    EXPECT_EQ(percents(w), p.percents);
    w.applyClicked();
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // The tolerance is tight enough to tell 1/3 from 0.33. For "Linear" the engine must therefore
    // get an exact third although the sliders show 33 each.
    EXPECT_NEAR(r, p.r, 1e-4f);
    EXPECT_NEAR(g, p.g, 1e-4f);
    EXPECT_NEAR(b, p.b, 1e-4f);
    EXPECT_EQ(percents(w), p.percents);  // the sliders stay where they were
  }
  move(w.m_pLuminanceRSlider, 50);
  w.m_pLuminancePresetsComboBox->setCurrentIndex(0);  // "Benutzer" changes nothing
  EXPECT_EQ(percents(w)[0], 50);
}

// The rest up to 100 is split by the old ratio of the other two: from 20/20/60 with red at 60, the
// remaining 40 is shared 20:60 as 10 and 30. If both others are zero it is halved, so 100/0/0 with
// red at 40 gives 30 and 30. With red at 33, green and blue get 33 each of the remaining 67, and
// the point left over goes back to red, which ends at 34.
TEST_F(CalculationPageTest, MovingOneWeightSharesTheRestAndSelectsTheUserPreset) {
  HDROptionsWindow &w = *window;
  manualLuminance();
  const struct {
    std::array<int, 3> from;
    int red;
    std::array<int, 3> expected;
  } cases[] = {{{100, 0, 0}, 40, {40, 30, 30}}, {{20, 20, 60}, 60, {60, 10, 30}}, {{34, 33, 33}, 33, {34, 33, 33}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.from[0] << "/" << c.from[1] << "/" << c.from[2] << " red to " << c.red);
    // Selected before the sliders are set, since a preset moves them itself. Leaving index 0 also
    // makes the return to the user preset observable after the move.
    w.m_pLuminancePresetsComboBox->setCurrentIndex(3);
    w.m_pLuminanceRSlider->setValueSilently(c.from[0]);
    w.m_pLuminanceGSlider->setValueSilently(c.from[1]);
    w.m_pLuminanceBSlider->setValueSilently(c.from[2]);
    move(w.m_pLuminanceRSlider, c.red);
    EXPECT_EQ(percents(w), c.expected);
    EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentIndex(), 0);
  }
  // Blue moved: red and green take the rest by their shares.
  w.m_pLuminanceRSlider->setValueSilently(10);
  w.m_pLuminanceGSlider->setValueSilently(30);
  move(w.m_pLuminanceBSlider, 60);
  EXPECT_EQ(percents(w), (std::array<int, 3>{10, 30, 60}));
}

TEST_F(CalculationPageTest, AutomaticLuminanceLocksTheManualControlsAtOneThirdEach) {
  HDROptionsWindow &w = *window;
  w.setLuminanceAutoMode(false, false);
  w.m_pLuminancePresetsComboBox->setCurrentIndex(3);
  w.setLuminanceAutoMode(true, false);
  EXPECT_EQ(percents(w), (std::array<int, 3>{33, 33, 33}));
  for (QWidget *control : {static_cast<QWidget *>(w.m_pLuminancePresetsComboBox),
                           static_cast<QWidget *>(w.m_pLuminanceRSlider), static_cast<QWidget *>(w.m_pLuminanceGSlider),
                           static_cast<QWidget *>(w.m_pLuminanceBSlider), static_cast<QWidget *>(w.m_pLuminanceColorLabel),
                           static_cast<QWidget *>(w.m_pLuminanceGrayLabel)})
    EXPECT_FALSE(control->isEnabled());
  EXPECT_TRUE(w.m_pLuminanceAutoPerPixelCheckBox->isEnabled());
  w.setLuminanceAutoMode(false, false);
  EXPECT_TRUE(w.m_pLuminanceRSlider->isEnabled());
  EXPECT_TRUE(w.m_pLuminanceGrayLabel->isEnabled());
  EXPECT_FALSE(w.m_pLuminanceAutoPerPixelCheckBox->isEnabled());

  // A stored per-pixel choice sets the engine's flags when the file is read,
  // whatever the post-processing panel had set.
  w.setLuminanceAutoMode(true, true);
  w.applyClicked();
  // Puts a differing value into the engine, so that the value read after loadOptions must come
  // from the load.
  MP_UI_SetLuminanceAutoPerPixel(0x22221);
  w.loadOptions();
  EXPECT_EQ(MP_UI_GetLuminanceAutoPerPixel(), 0x2221);
  w.setLuminanceAutoMode(true, false);
  w.applyClicked();
  w.loadOptions();
  EXPECT_EQ(MP_UI_GetLuminanceAutoPerPixel(), 0);
}

TEST_F(CalculationPageTest, TheColourWheelIsDrawnOnceAndTheGreyWheelFollowsTheWeights) {
  HDROptionsWindow &w = *window;
  manualLuminance();
  const QImage colour = shown(w.m_pLuminanceColorLabel);
  ASSERT_EQ(colour.size(), QSize(101, 101));
  // The cache key identifies a pixmap's content; a redrawn wheel would carry a new key even if its
  // pixels were equal.
  const qint64 colourKey = w.m_pLuminanceColorLabel->pixmap().cacheKey();
  EXPECT_GE(qGray(colour.pixel(50, 50)), 245);  // white at the centre
  EXPECT_EQ(colour.pixel(0, 0), 0xFF000000u);    // black outside the circle

  // Under a weight on one channel alone the grey wheel is that channel of
  // the colour wheel.
  w.setLuminanceWeights(1.0f, 0.0f, 0.0f);
  w.luminanceUpdated();
  const QImage redOnly = shown(w.m_pLuminanceGrayLabel);
  w.setLuminanceWeights(0.0f, 0.0f, 1.0f);
  w.luminanceUpdated();
  const QImage blueOnly = shown(w.m_pLuminanceGrayLabel);
  int differing = 0;
  for (int y = 0; y < 101; y += 5)
    for (int x = 0; x < 101; x += 5) {
      const QRgb c = colour.pixel(x, y), a = redOnly.pixel(x, y), b = blueOnly.pixel(x, y);
      EXPECT_EQ(qRed(a), qRed(c)) << x << "," << y;  // grey of the red channel alone
      EXPECT_EQ(qGreen(a), qRed(a));
      EXPECT_EQ(qBlue(b), qBlue(c)) << x << "," << y;
      // The wheels agree at the white centre and the black corners, so only part of the 441
      // samples can differ. The count guards against a colour wheel that is itself grey, which
      // would pass the channel checks above.
      differing += a != b ? 1 : 0;
    }
  EXPECT_GT(differing, 100);
  EXPECT_EQ(w.m_pLuminanceColorLabel->pixmap().cacheKey(), colourKey);  // not redrawn
}

TEST_F(CalculationPageTest, WeightsThatSumToNothingNeverReachTheEngine) {
  HDROptionsWindow &w = *window;
  manualLuminance();
  // Dividing by this zero sum would give NaN, which fails every EXPECT_NEAR below. Equal thirds
  // are expected instead, in the engine before any apply, and the snapshot must sum to 1 as well.
  w.setLuminanceWeights(0.0f, 0.0f, 0.0f);
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_NEAR(r, 1.0f / 3, 1e-5f);
  EXPECT_NEAR(g, 1.0f / 3, 1e-5f);
  EXPECT_NEAR(b, 1.0f / 3, 1e-5f);
  const SLuminanceOptions copy = OptionsLuminanceSnapshot();
  EXPECT_TRUE(copy.hasWeights);
  EXPECT_NEAR(copy.r + copy.g + copy.b, 1.0f, 1e-5f);
  w.applyClicked();
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_NEAR(r + g + b, 1.0f, 1e-5f);
  EXPECT_GT(r, 0.3f);
}
