// Renders the main window offscreen to PNG files: the start state in the
// default style and in "StyleSheet 4". The pictures go to the folder named by
// LMV_RENDER_DIR, or to a temporary folder that is removed afterwards:
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='MainWindowRender.*'

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include "tests/gui/mainwindow/main_window_fixture.h"

namespace {
class MainWindowRender : public MainWindowTest::MainWindowFixture {};

QImage Render(HDRMainWindow &window, const QString &path) {
  window.resize(1360, 750);
  window.show();
  QTest::qWait(50);
  const QImage image = window.grab().toImage();
  EXPECT_TRUE(image.save(path)) << path.toStdString();
  return image;
}
}  // namespace

TEST_F(MainWindowRender, StartStateInDefaultStyleAndStyleSheet4) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  Build();
  // No style question while the pictures are taken.
  window->setDefaultTonemappingStyleMode();

  const QImage standard = Render(*window, folder + QStringLiteral("/main_window_start_default.png"));
  window->styleSheetActs[3]->trigger();
  const QImage light = Render(*window, folder + QStringLiteral("/main_window_start_stylesheet4.png"));

  ASSERT_FALSE(standard.isNull());
  EXPECT_GE(standard.width(), 1360);
  EXPECT_GE(standard.height(), 750);
  // The light style brightens the frame around the start page.
  const QPoint probe(4, standard.height() / 2);
  EXPECT_GT(qGray(light.pixel(probe)), qGray(standard.pixel(probe)));
}
