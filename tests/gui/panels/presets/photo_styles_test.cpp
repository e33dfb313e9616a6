// Photo styles: the values each style mode hands to the engine, the user's
// style files and the import check of a style file.

#include <QtCore/QSettings>

#include "engine/core/settings.h"
#include "gui/panels/presets/photo_styles.h"
#include "tests/gui/panels/presets/presets_fixture.h"

namespace {

using PhotoStyles::EngineValues;
using PhotoStyles::Fractions;

EngineValues EngineNow() {
  int iterations = 0;
  EngineValues v{};
  MP_UI_GetTMStyleParams(&iterations, &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                         &v[12]);
  v[0] = static_cast<float>(iterations);
  return v;
}

class PhotoStylesTest : public PresetsDockTest {
 protected:
  void SetUp() override {
    keptMode = MP_UI_GetTMStyleMode();
    keptValues = EngineNow();
    removeStyleFiles();
    WritePreset(system("pp_v2_1.ini"), "A", "natural");
    build();
  }
  void TearDown() override {
    removeStyleFiles();
    MP_UI_SetTMStyleMode(keptMode);
    const EngineValues &e = keptValues;
    MP_UI_SetTMStyleParams(static_cast<int>(e[0]), e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11],
                           e[12]);
  }
  static void removeStyleFiles() {
    for (int mode = 0; mode < PhotoStyles::kModes; ++mode) QFile::remove(PhotoStyles::userStylePath(mode));
  }
  static void expectEngine(const EngineValues &expected) {
    const EngineValues now = EngineNow();
    for (int i = 0; i < PhotoStyles::kValues; ++i) EXPECT_NEAR(now[i], expected[i], 1e-6f) << "value " << i;
  }
  int keptMode = 0;
  EngineValues keptValues{};
};

TEST_F(PhotoStylesTest, EachModesFactoryRowReachesTheEngineInSliderOrder) {
  const EngineValues user{2, 1.0f, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const struct {
    int mode;
    EngineValues engine;
  } cases[] = {
      {0, {2, 3.0f, 1.0f, 0.7f, 0, 0.25f, 0, 0, -0.12f, 0.15f, 0.2f, 0, 0}},
      {1, {2, 2.0f, 1.2f, 0.5f, 0, 0.45f, 0.75f, -0.45f, -0.55f, 0.14f, 0.14f, 0.1f, -0.1f}},
      {2, {2, 1.35f, 2.3f, 1.0f, 0, 0.3f, 0.35f, 0.1f, -0.2f, 0.15f, 0.15f, 0, -0.14f}},
      {3, {2, 2.05f, 4.0f, 1.0f, 0, 0.6f, -0.1f, -0.12f, -0.12f, 0.2f, 0.2f, 0, -0.15f}},
      {4, {2, 1.45f, 1.5f, 1.0f, 0, 0.1f, 0.05f, -0.1f, -0.12f, 0.12f, 0.12f, 0.7f, 0}},
      {5, user}, {6, user}, {7, user}, {8, user}, {9, user},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mode);
    MP_UI_SetTMStyleMode(c.mode);
    dock->applyStyleModeValues();
    EXPECT_FALSE(dock->m_bUserStyleApplied);
    expectEngine(c.engine);
  }
  // Another mode number keeps the values.
  MP_UI_SetTMStyleMode(12);
  dock->applyStyleModeValues();
  expectEngine(cases[9].engine);
}

TEST_F(PhotoStylesTest, ACompleteUserFileWinsAndItsValuesStayInRange) {
  Fractions clean{};
  ASSERT_TRUE(PhotoStyles::factoryRow(0, &clean));
  Fractions mine = clean;
  mine[0] = 1.0f;   // ten iterations
  mine[5] = 0.75f;  // brightness 0.5
  ASSERT_TRUE(PhotoStyles::writeStyleFile(PhotoStyles::userStylePath(0), mine));
  {
    const QSettings written(PhotoStyles::userStylePath(0), QSettings::IniFormat);
    EXPECT_EQ(written.value("VersionMajor").toInt(), 10);
    EXPECT_EQ(written.value("VersionMinor").toInt(), 31);
    EXPECT_EQ(written.value("VersionBuild").toInt(), 3926);
    EXPECT_EQ(written.value("VersionFamily").toInt(), 0);
    EXPECT_EQ(written.allKeys().size(), 17);
  }
  MP_UI_SetTMStyleMode(0);
  dock->applyStyleModeValues();
  EXPECT_TRUE(dock->m_bUserStyleApplied);
  EXPECT_EQ(EngineNow()[0], 10.0f);
  EXPECT_NEAR(EngineNow()[5], 0.5f, 1e-6f);

  // Values from outside are held to what a slider shows; an incomplete file
  // counts as absent and the factory row applies.
  {
    QSettings hostile(PhotoStyles::userStylePath(0), QSettings::IniFormat);
    hostile.setValue("m_pStyleMode_Brightness", 1e6);
    hostile.setValue("m_pStyleMode_Color", -3);
    hostile.setValue("m_pStyleMode_Aura", "nan");
  }
  dock->applyStyleModeValues();
  EXPECT_TRUE(dock->m_bUserStyleApplied);
  EXPECT_NEAR(EngineNow()[5], 1.0f, 1e-6f);
  EXPECT_NEAR(EngineNow()[12], -1.0f, 1e-6f);
  EXPECT_NEAR(EngineNow()[11], 0.0f, 1e-6f);
  {
    QSettings partial(PhotoStyles::userStylePath(0), QSettings::IniFormat);
    partial.remove("m_pStyleMode_Lights");
  }
  dock->applyStyleModeValues();
  EXPECT_FALSE(dock->m_bUserStyleApplied);
  EXPECT_TRUE(PhotoStyles::userStyleExists(0));
  expectEngine(PhotoStyles::engineValues(clean));
}

TEST_F(PhotoStylesTest, TheImportCheckPutsMissingValuesBeforeVersionBeforeFamily) {
  QTemporaryDir folder;
  const QString path = folder.filePath("style.ini");
  const auto write = [&](const char *major, const char *minor, const char *build, const char *family, bool allValues) {
    QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    if (major) file.setValue("VersionMajor", major);
    if (minor) file.setValue("VersionMinor", minor);
    if (build) file.setValue("VersionBuild", build);
    if (family) file.setValue("VersionFamily", family);
    for (int i = 0; i < PhotoStyles::kValues - (allValues ? 0 : 1); ++i)
      file.setValue(PhotoStyles::valueKeys().at(i), 0.5);
  };
  const struct {
    const char *name;
    const char *major, *minor, *build, *family;
    bool allValues;
    int result;
  } cases[] = {
      {"this version", "10", "31", "3926", "0", true, 0},
      {"older", "9", "99", "99999", "0", true, 0},
      {"one build newer", "10", "31", "3927", "0", true, -2},
      {"other family", "10", "31", "3926", "1", true, -1},
      {"newer and other family", "10", "32", "0", "1", true, -2},
      {"value missing and newer", "11", "0", "0", "1", false, -3},
      {"no version keys", nullptr, nullptr, nullptr, nullptr, true, 0},
      {"no version keys, value missing", nullptr, nullptr, nullptr, nullptr, false, 0},
      {"three version keys, other family", "10", "31", nullptr, "1", true, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    write(c.major, c.minor, c.build, c.family, c.allValues);
    EXPECT_EQ(PhotoStyles::checkStyleFile(path), c.result);
  }
  EXPECT_EQ(PhotoStyles::checkStyleFile(folder.filePath("missing.ini")), -3);
  EXPECT_EQ(PhotoStyles::checkStyleFile(folder.path()), -3);
}

}  // namespace
