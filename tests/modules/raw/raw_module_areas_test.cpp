// The side areas of the RAW module window: the display brightness of the
// options area, the recording data of the information area (one table),
// the histogram and the colour under the mouse, and the window's project
// file "RawModule/RawModule.ini" with its area states and protect settings.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>

#include <cmath>
#include <memory>

#include "kit/spin_boxes.h"
#include "model/raw_content_lists.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_areas.h"
#include "modules/raw/raw_module_histogram.h"
#include "modules/raw/raw_module_label.h"
#include "modules/raw/raw_module_protect.h"
#include "tests/kit/screen_width_fixture.h"

// Checks values and texts through static functions that need no window, then one histogram area
// built alone, then whole windows that write and read a project folder. The first tests are tables
// of inputs with their expected results, run in a loop whose trace names the failing row. The
// project tests share a fixture that gives each test its own window and temporary folder. They
// bring the window into a known state, save or write the INI file, load it, and compare the areas
// with what the file holds.
TEST(RawModuleOptionsArea, DisplayBrightnessAndItsInverse) {
  struct Case {
    float slider, factor;
  };
  // The factors fit a base of 0.6 + 0.8 * slider, squared up to the middle and raised to the
  // fourth power above it: 0.25 gives 0.8^2 = 0.64, and 0.75 gives 1.2^4 = 2.0736. The last two
  // rows lie outside 0..1 and get the factors of the nearest end.
  for (const Case &c : {Case{0.0f, 0.36f}, Case{0.25f, 0.64f}, Case{0.5f, 1.0f}, Case{0.75f, 2.0736f},
                        Case{1.0f, 3.8416f}, Case{-1.0f, 0.36f}, Case{2.0f, 3.8416f}}) {
    SCOPED_TRACE(c.slider);
    EXPECT_NEAR(CRawModuleOptionsAera::BrightnessFromSlider(c.slider), c.factor, 1e-5f);
  }
  EXPECT_NEAR(CRawModuleOptionsAera::SliderFromBrightness(1.0f), 0.5f, 1e-6f);
  // Factors beyond the slider's reach of 0.36 to 3.8416 land on its ends instead of giving a
  // position outside 0..1.
  EXPECT_FLOAT_EQ(CRawModuleOptionsAera::SliderFromBrightness(0.1f), 0.0f);
  EXPECT_FLOAT_EQ(CRawModuleOptionsAera::SliderFromBrightness(10.0f), 1.0f);
  // Two positions on each side of the middle, so that both halves of the curve are inverted.
  for (float x : {0.1f, 0.3f, 0.6f, 0.9f})
    EXPECT_NEAR(CRawModuleOptionsAera::SliderFromBrightness(CRawModuleOptionsAera::BrightnessFromSlider(x)), x,
                1e-5f);
}

TEST(RawModuleInformationArea, RecordingDataTexts) {
  struct Case {
    QString shown, expected;
  };
  // The texts are made while this table is built; the loop below only compares them. Megapixels
  // are rounded but small ones keep their digits: 4240 x 2832 is 12.00768 MP and shows 12.01,
  // while 10 x 10 still shows 0.0001. Times below a second show a reciprocal of two significant
  // digits, so 1/12345 becomes 1/12000 and 1/123 becomes 1/120. Values that are zero, negative or
  // empty show dashes.
  const Case cases[] = {
      {CRawModuleInformationAera::ResolutionText(6000, 4000), QStringLiteral("Resolution: 6000x4000 Pixel (24 MP)")},
      {CRawModuleInformationAera::ResolutionText(100, 100), QStringLiteral("Resolution: 100x100 Pixel (0.01 MP)")},
      {CRawModuleInformationAera::ResolutionText(10, 10), QStringLiteral("Resolution: 10x10 Pixel (0.0001 MP)")},
      {CRawModuleInformationAera::ResolutionText(4240, 2832), QStringLiteral("Resolution: 4240x2832 Pixel (12.01 MP)")},
      {CRawModuleInformationAera::ExposureTimeText(2.5f), QStringLiteral("2.5 sec")},
      {CRawModuleInformationAera::ExposureTimeText(1.0f), QStringLiteral("1 sec")},
      {CRawModuleInformationAera::ExposureTimeText(1.0f / 8000.0f), QStringLiteral("1/8000 sec")},
      {CRawModuleInformationAera::ExposureTimeText(1.0f / 12345.0f), QStringLiteral("1/12000 sec")},
      {CRawModuleInformationAera::ExposureTimeText(1.0f / 250.0f), QStringLiteral("1/250 sec")},
      {CRawModuleInformationAera::ExposureTimeText(1.0f / 60.0f), QStringLiteral("1/60 sec")},
      {CRawModuleInformationAera::ExposureTimeText(1.0f / 123456.0f), QStringLiteral("1/120000 sec")},
      {CRawModuleInformationAera::ExposureTimeText(1.0f / 123.0f), QStringLiteral("1/120 sec")},
      {CRawModuleInformationAera::ExposureTimeText(0.0f), QStringLiteral("---")},
      {CRawModuleInformationAera::ExposureTimeText(-1.0f), QStringLiteral("---")},
      {CRawModuleInformationAera::FocalLengthText(QStringLiteral("50.0 mm")), QStringLiteral("50 mm")},
      {CRawModuleInformationAera::FocalLengthText(QStringLiteral("17.5 mm")), QStringLiteral("17.5 mm")},
      {CRawModuleInformationAera::FocalLengthText(QString()), QStringLiteral("---")},
      {CRawModuleInformationAera::IsoText(0), QStringLiteral("---")},
      {CRawModuleInformationAera::IsoText(-1), QStringLiteral("---")},
      {CRawModuleInformationAera::IsoText(100), QStringLiteral("ISO 100")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    EXPECT_EQ(c.shown, c.expected);
  }
}

TEST(RawModuleHistogramArea, SizeMouseColourAndDrawing) {
  // The screen size must be set before the area is built. As the earlier local it also outlives
  // the area.
  ScreenWidthScope screen(1920, 1080);
  CRawModuleHistogrammAera area(nullptr);
  EXPECT_EQ(area.Histogram()->DrawingWidth(), 426);
  EXPECT_EQ(area.Histogram()->DrawingHeight(), 170);

  area.OnSetMouseColor(true, QColor(200, 100, 50));
  EXPECT_EQ(area.CurrentColor(), QColor(200, 100, 50));
  EXPECT_TRUE(area.Swatch()->isEnabled());
  EXPECT_EQ(area.RgbField()->Color(), QColor(200, 100, 50));
  // Only the difference counts here, so the test does not depend on how many fills came before.
  const int fills = area.SwatchFills();
  area.OnSetMouseColor(true, QColor(200, 100, 50));
  EXPECT_EQ(area.SwatchFills(), fills);  // the same colour twice fills once
  // With false the colour passed along is ignored: the area falls back to black and its fields are
  // disabled.
  area.OnSetMouseColor(false, QColor(10, 20, 30));
  EXPECT_EQ(area.CurrentColor(), QColor(0, 0, 0));
  EXPECT_FALSE(area.Swatch()->isEnabled());
  EXPECT_FALSE(area.RgbField()->isEnabled());
  EXPECT_FALSE(area.HslField()->isEnabled());
  EXPECT_EQ(area.HslField()->Color(), QColor(0, 0, 0));

  // Empty: background only; an image draws curves; nothing keeps the picture.
  area.Histogram()->DrawEmpty();
  const QImage empty = area.Histogram()->pixmap().toImage();
  // An image without a size would also differ from the drawn one, and the comparison below would
  // then pass without any curve.
  ASSERT_EQ(empty.size(), QSize(426, 170));
  // Three 16-bit values per pixel, all the same. DrawImage gets a bare pointer, so the vector has
  // to live through the call.
  std::vector<unsigned short> pixels(64 * 64 * 3, 30000);
  area.Histogram()->DrawImage({pixels.data(), 64, 64});
  const QImage drawn = area.Histogram()->pixmap().toImage();
  EXPECT_NE(drawn, empty);
  // A null pointer counts as no image even though the size is given, and the last drawing stays.
  area.Histogram()->DrawImage({nullptr, 64, 64});
  EXPECT_EQ(area.Histogram()->pixmap().toImage(), drawn);
}

namespace {

class RawModuleProject : public ::testing::Test {
 protected:
  void SetUp() override { window = std::make_unique<CRawModule>(nullptr); }
  void TearDown() override {
    // The window goes before the active content is cleared, so no window is left when that
    // happens.
    window.reset();
    RawContent::ClearActive();
  }
  QString iniPath() const { return dir.filePath(QStringLiteral("RawModule/RawModule.ini")); }
  void load() {
    // The load and save calls want a settings object, but the values tested here are in
    // RawModule.ini, found through the folder path.
    QSettings unused(dir.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
    window->LoadProject(unused, dir.path());
  }
  void save() {
    QSettings unused(dir.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
    window->SaveProject(unused, dir.path());
  }
  QTemporaryDir dir;
  std::unique_ptr<CRawModule> window;
};

}  // namespace

TEST_F(RawModuleProject, RoundTripWithTheExactKeys) {
  window->OptionsArea()->SetOpened(false);
  window->HistogramArea()->SetOpened(true);
  window->InformationArea()->SetOpened(true);
  // The order is iType, bShow, fSoften. Settings() gives access to the area's own values, so
  // assigning here changes the area.
  window->ProtectArea()->Settings() = {5, true, 0.4f};
  // A stray file in the folder goes at the next save.
  QDir().mkpath(dir.filePath(QStringLiteral("RawModule")));
  QFile stray(dir.filePath(QStringLiteral("RawModule/stray.txt")));
  // If the file could not be created, the check after saving that it is gone would prove nothing.
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.close();
  save();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("RawModule/stray.txt"))));
  {
    // Read back with literal keys, because a renamed key would still survive a save and load by
    // the same code but lose the values of existing projects.
    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(ini.value("VersionMinor").toInt(), 0);
    EXPECT_EQ(ini.value("OptionesAera/HDRCollapsible::IsOpened()").toBool(), false);
    EXPECT_EQ(ini.value("HistogrammAera/HDRCollapsible::IsOpened()").toBool(), true);
    EXPECT_EQ(ini.value("InformationAera/HDRCollapsible::IsOpened()").toBool(), true);
    EXPECT_EQ(ini.value("ProtectAera/SData/iType").toInt(), 5);
    EXPECT_EQ(ini.value("ProtectAera/SData/bShow").toBool(), true);
    EXPECT_FLOAT_EQ(ini.value("ProtectAera/SData/fSoften").toFloat(), 0.4f);
  }
  // Back to the reset state first; otherwise the values set above would still be there and the
  // checks after loading would pass without it.
  window->Clear();
  EXPECT_TRUE(window->OptionsArea()->IsOpened());
  load();
  EXPECT_FALSE(window->OptionsArea()->IsOpened());
  EXPECT_TRUE(window->HistogramArea()->IsOpened());
  EXPECT_TRUE(window->InformationArea()->IsOpened());
  EXPECT_EQ(window->ProtectArea()->Settings().iType, 5);
  EXPECT_TRUE(window->ProtectArea()->Settings().bShow);
  EXPECT_FLOAT_EQ(window->ProtectArea()->Settings().fSoften, 0.4f);
}

// What a "RawModule.ini" holds, lacks or holds wrongly: a value missing from
// the file takes the file's default (a softening of 1.0), which is not the
// reset state's 0.05; a file of another version or no INI file at all
// leaves the reset state.
TEST_F(RawModuleProject, ProtectValuesComeAsStoredWithTheFilesDefaultsAndLimits) {
  struct Case {
    const char *what;
    const char *text;
    int type;
    float soften;
    bool optionsOpen;
  };
  // Type 112 falls back to 0 although the larger 117 is kept, so an upper limit alone does not
  // decide which types are valid. Softening is held to 0..1: 7 becomes 1 and -0.5 becomes 0.
  // Unreadable text counts as a missing value, so "xyz" gives 1.0 and not 0. No row has a
  // VersionMinor; a major version of 1 is enough.
  const Case cases[] = {
      {"another major version", "VersionMajor=2\n[OptionesAera]\nHDRCollapsible%3A%3AIsOpened()=false\n", 0, 0.05f,
       true},
      {"a type beyond the catalogue", "VersionMajor=1\n[ProtectAera]\nSData\\iType=112\nSData\\fSoften=0.5\n", 0,
       0.5f, true},
      {"a negative type and a soften above 1", "VersionMajor=1\n[ProtectAera]\nSData\\iType=-4\nSData\\fSoften=7\n",
       0, 1.0f, true},
      {"a stored soften", "VersionMajor=1\n[ProtectAera]\nSData\\iType=117\nSData\\fSoften=0.25\n", 117, 0.25f,
       true},
      {"no soften: softens fully, not the reset's 0.05", "VersionMajor=1\n[ProtectAera]\nSData\\iType=117\n", 117,
       1.0f, true},
      {"no protect settings at all", "VersionMajor=1\n", 0, 1.0f, true},
      {"a soften below 0", "VersionMajor=1\n[ProtectAera]\nSData\\fSoften=-0.5\n", 0, 0.0f, true},
      {"text where numbers belong", "VersionMajor=1\n[ProtectAera]\nSData\\iType=abc\nSData\\fSoften=xyz\n", 0, 1.0f,
       true},
      {"not an INI file at all", "\x01\x02\xff[[[\n=\n", 0, 0.05f, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Type 9 and softening 0.9 are expected in no row, and the options area starts closed while
    // every row expects it open. A load that changes nothing therefore fails in each row.
    window->ProtectArea()->Settings() = {9, true, 0.9f};
    window->OptionsArea()->SetOpened(false);
    QDir().mkpath(dir.filePath(QStringLiteral("RawModule")));
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.text);
    // Closing writes out the buffered text, which load() needs to find on disk.
    file.close();
    load();
    EXPECT_EQ(window->ProtectArea()->Settings().iType, c.type);
    EXPECT_FLOAT_EQ(window->ProtectArea()->Settings().fSoften, c.soften);
    EXPECT_EQ(window->OptionsArea()->IsOpened(), c.optionsOpen);
  }
  // Without the file: the reset state, nothing written.
  QFile::remove(iniPath());
  // Set again so that the 0 below must come from the load, not from the last row.
  window->ProtectArea()->Settings() = {9, true, 0.9f};
  load();
  EXPECT_EQ(window->ProtectArea()->Settings().iType, 0);
  EXPECT_FALSE(QFile::exists(iniPath()));
}
