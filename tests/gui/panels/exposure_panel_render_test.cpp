// Renders the exposure panel with the small scene series offscreen to PNG.
// The pictures go to the folder named by LMV_RENDER_DIR, or to a temporary
// folder that is removed afterwards:
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='ExposurePanelRender.*'

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>

#include "gui/panels/exposure_group_box.h"
#include "gui/panels/exposure_labels.h"
#include "model/exposure_series.h"
#include "tests/gui/panels/exposure_panel_fixture.h"

namespace ExposurePanelTest {
namespace {
class ExposurePanelRender : public PanelFixture {};
}  // namespace

TEST_F(ExposurePanelRender, FixtureSeriesInTheMainWindowAndThePanelAlone) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  SceneSeries(5, 96, 64, 1, 3);
  window->resize(1360, 900);
  window->show();
  QTest::qWait(100);
  const QImage whole = window->grab().toImage();
  EXPECT_TRUE(whole.save(folder + QStringLiteral("/exposure_panel_main_window.png")));
  // The whole content of the panel, as far as it scrolls.
  const QImage content = panel()->contentWidget()->grab().toImage();
  EXPECT_TRUE(content.save(folder + QStringLiteral("/exposure_panel_content.png")));
  ASSERT_FALSE(content.isNull());
  EXPECT_TRUE(panel()->isVisible());
  EXPECT_TRUE(panel()->groupBox(0)->isVisible());
  EXPECT_FALSE(panel()->groupBox(0)->m_pImageLabel->pixmap().isNull());
}

}  // namespace ExposurePanelTest
