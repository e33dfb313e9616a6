// Renders the HDR merge panel of a full main window offscreen to PNG files
// at three screen widths. The pictures go to the folder named by
// LMV_RENDER_DIR, or to a temporary folder that is removed afterwards:
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='OperatorDockRender*'

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include "gui/panels/_qlabel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

namespace {

class OperatorDockRender : public MainWindowTest::MainWindowFixture,
                           public ::testing::WithParamInterface<int> {
 protected:
  OperatorDockRender() : MainWindowFixture(GetParam()) {}
};

TEST_P(OperatorDockRender, WholePanelToPng) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  Build();
  window->setDefaultTonemappingStyleMode();
  window->resize(1360, 750);
  window->show();
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  dock->show();
  QTest::qWait(50);

  const QImage image = dock->contentWidget()->grab().toImage();
  const QString path = folder + QStringLiteral("/hdr_operator_dock_%1.png").arg(GetParam());
  ASSERT_TRUE(image.save(path)) << path.toStdString();
  // The whole content: every section down to the dynamic-range curve.
  EXPECT_LE(image.width(), dock->width());
  EXPECT_GT(image.height(), dock->m_pSigmoidGraphLabel->height() * 3);
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, OperatorDockRender, ::testing::Values(1920, 2560, 3840));

}  // namespace
