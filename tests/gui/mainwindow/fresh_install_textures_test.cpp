// A first start of the program as installed: the main window built in the
// program's folder (the build folder, with the textures the build generates
// and the program's own add-on descriptor) on an empty home, a series
// loaded, and the system texture library it loads with it.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "model/texture_library.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

// Files below a folder, relative to it.
QStringList Files(const QString &folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

class FreshInstall : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    previous = QDir::currentPath();
    // Nothing of the user's yet: no data folder with textures or add-ons.
    const QString data = QDir::homePath() + QStringLiteral("/Lumivane 10/");
    ASSERT_FALSE(QFileInfo::exists(data + QStringLiteral("Addons")));
    ASSERT_FALSE(QFileInfo::exists(data + QStringLiteral("textures")));
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(LMV_PROGRAM_DIR)));
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
    ProjectFixture::SetUp();
  }
  void TearDown() override {
    ProjectFixture::TearDown();
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
    QDir::setCurrent(previous);
  }
  QString previous;
};

TEST_F(FreshInstall, LoadingASeriesFillsEverySlotOfTheTableFromTheProgramsTextures) {
  const QString data = window->dataFolderPath();
  EXPECT_TRUE(window->m_BaseContent.loaded) << startupLog;
  EXPECT_FALSE(window->m_bSystemTexturesLoaded);
  // Every row's slot wanted, as when every operator reading one is shown
  // (the catalogue has marked those of the shown operators already).
  std::vector<int> wantedByCatalogue;
  for (const STextureRow &row : SystemTextureTable()) {
    if (MP_UI_GetTextureNeeded(row.slot) != 0) wantedByCatalogue.push_back(row.slot);
    MP_UI_SetTextureNeeded(row.slot, 1);
  }
  EXPECT_FALSE(wantedByCatalogue.empty());
  RecordProperty("rows_wanted_by_the_catalogue", static_cast<int>(wantedByCatalogue.size()));
  const QStringList before = Files(data + QStringLiteral("textures")) + Files(data + QStringLiteral("Addons"));

  const QString picture = scratch(QStringLiteral("street.png"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(picture, 300, 200, 90));
  MP_UI_SetLogOutput(1);
  ::testing::internal::CaptureStdout();
  window->loadExposureLatitude({picture});
  const std::string log = ::testing::internal::GetCapturedStdout();
  MP_UI_SetLogOutput(0);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_TRUE(window->m_bSystemTexturesLoaded);
  EXPECT_EQ(log.find("HDRMainWindow::loadSystemTextures -> texture not found - slot"), std::string::npos) << log;
  EXPECT_EQ(log.find("HDRMainWindow::loadSystemTextures -> texture not readable"), std::string::npos) << log;

  int rows = 0;
  for (const STextureRow &row : SystemTextureTable()) {
    SCOPED_TRACE(row.fileName.toStdString() + " in slot " + std::to_string(row.slot));
    ASSERT_NE(MP_UI_GetTextureData(row.slot), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(row.slot), row.width);
    EXPECT_EQ(MP_UI_GetTextureHeight(row.slot), row.height);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(row.slot), row.convertTo24Bit ? 3 : 6);
    const auto *bytes = static_cast<const unsigned char *>(MP_UI_GetTextureData(row.slot));
    const size_t size = static_cast<size_t>(row.width) * row.height * MP_UI_GetTextureBytesPerPixel(row.slot);
    EXPECT_TRUE(std::any_of(bytes, bytes + size, [](unsigned char b) { return b != 0; })) << "a black texture";
    ++rows;
  }
  EXPECT_EQ(rows, 639);
  // Nothing was written into the user's folders.
  EXPECT_EQ(Files(data + QStringLiteral("textures")) + Files(data + QStringLiteral("Addons")), before);
}

}  // namespace
