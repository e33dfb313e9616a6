// The progress windows of the texture database's save and load and of an
// image loaded with its window (the measure module's reference image), as
// the photographer sees them in each language: the window is up while the
// work runs, titled for it. Renders each to PNG (LMV_RENDER_DIR, else a
// temporary folder).

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <functional>
#include <vector>

#include "gui/mainwindow/main_window.h"
#include "gui/windows/progress_window.h"
#include "model/user_textures.h"
#include "services/progress.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

class TextureProgressLook : public ProjectTest::ProjectFixture, public ::testing::WithParamInterface<const char *> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(GetParam()))));
    QCoreApplication::installTranslator(&translator);
    ProjectFixture::SetUp();
    HDRProgressWindow::resetPlacementMemory();
    HDRProgressWindow::installAsProgressWindow();
    folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) folder = temporary.path();
    QDir().mkpath(folder);
  }
  void TearDown() override {
    ProjectFixture::TearDown();
    QCoreApplication::removeTranslator(&translator);
  }
  // Runs the work; whenever the window is up during it, its title is taken
  // and it is rendered to name_<language>.png (the last rendering stays).
  QString Shoot(const QString &name, const std::function<void()> &work) {
    QString title;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *progress = qobject_cast<HDRProgressWindow *>(widget);
        if (progress == nullptr || !progress->isVisible()) continue;
        title = progress->windowTitle();
        const QString path = folder + QStringLiteral("/%1_%2.png").arg(name, QLatin1String(GetParam()));
        EXPECT_TRUE(progress->grab().toImage().save(path)) << path.toStdString();
      }
    });
    timer.start();
    work();
    timer.stop();
    return title;
  }
  QTranslator translator;
  QTemporaryDir temporary;
  QString folder;
};

TEST_P(TextureProgressLook, DatabaseSaveAndLoadAndAnImageLoadShowTheirWindow) {
  const bool german = QLatin1String(GetParam()) == QLatin1String("de_DE");
  const std::vector<std::uint16_t> texture(1024 * 1024 * 3, 0x6060);
  for (int slot : {800, 810, 820, 830})
    ASSERT_EQ(WriteUserTextureFile(window->dataFolderPath(), slot, texture.data()), eUTX_OK);
  const QString path = scratch(QStringLiteral("look.tdb"));
  const QString saving = Shoot(QStringLiteral("texture_database_save"), [&] { window->saveTextureDatabase(path); });
  EXPECT_TRUE(saving.contains(german ? QStringLiteral("Texturdatenbank speichern") : QStringLiteral("Saving texture database")))
      << saving.toStdString();
  const QString loading =
      Shoot(QStringLiteral("texture_database_load"), [&] { window->loadTextureDatabaseFile(path); });
  EXPECT_TRUE(loading.contains(german ? QStringLiteral("Texturdatenbank einladen") : QStringLiteral("Loading texture database")))
      << loading.toStdString();

  QImage picture(300, 200, QImage::Format_RGB32);
  picture.fill(qRgb(120, 150, 200));
  const QString file = scratch(QStringLiteral("reference.png"));
  ASSERT_TRUE(picture.save(file));
  std::vector<unsigned short> target(300 * 200 * 3);
  const QString reading = Shoot(QStringLiteral("reference_image_load"), [&] {
    EXPECT_EQ(window->loadImageToRGB48(file, 300, 200, target.data(), nullptr, nullptr, true), 0);
  });
  EXPECT_FALSE(reading.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, TextureProgressLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
