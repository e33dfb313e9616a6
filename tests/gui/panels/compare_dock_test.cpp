// The compare dock: its update lock, refresh, sizes by screen class, title,
// buttons and reset.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <memory>

#include "gui/panels/compare_dock.h"
#include "gui/panels/compare_view.h"
#include "gui/panels/luminance_label.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/viewer_dock_fake_host.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

class CompareDock : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = std::make_unique<ScreenWidthScope>(1920);
    host.master = FakeViewerDockHost::Halves(64, 48, 1000, 2000);
    host.series = FakeViewerDockHost::Halves(64, 48, 30000, 40000);
    dock = std::make_unique<CCompareDockWidget>(nullptr, Qt::WindowFlags());
  }
  void TearDown() override {
    dock.reset();
    screen.reset();
  }

  std::unique_ptr<ScreenWidthScope> screen;
  FakeViewerDockHost host;
  std::unique_ptr<CCompareDockWidget> dock;
};

TEST_F(CompareDock, ALockedDockIgnoresEveryUpdateUntilUnlocked) {
  testing::internal::CaptureStdout();
  dock->SetUpdateLocked(true, false);
  dock->SetUpdateLocked(true, true);  // no change: nothing logged
  dock->show();
  dock->resize(500, 500);
  EXPECT_TRUE(dock->Refresh());  // visible, but locked
  dock->OnLuminanceEnable(true);
  QCoreApplication::processEvents();
  EXPECT_FALSE(dock->View()->HasPicture());
  dock->SetUpdateLocked(false, false);  // without refresh: still nothing drawn
  EXPECT_FALSE(dock->View()->HasPicture());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CCompareDockWidget::SetUpdateLocked(): 1\nCCompareDockWidget::SetUpdateLocked(): 0\n");
  testing::internal::CaptureStdout();
  dock->SetUpdateLocked(true, false);
  dock->SetUpdateLocked(false, true);  // with refresh while visible
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(dock->View()->HasPicture());
}

TEST_F(CompareDock, RefreshOfAHiddenDockDrawsNothing) {
  EXPECT_FALSE(dock->Refresh());
  EXPECT_FALSE(dock->View()->HasPicture());
  dock->show();
  EXPECT_TRUE(dock->View()->HasPicture());  // showing draws
  EXPECT_TRUE(dock->Refresh());
}

TEST_F(CompareDock, ButtonsFollowTheFrameAndTheLuminanceSwitch) {
  const FakeViewerDockHost::Picture master = host.master;
  host.master = FakeViewerDockHost::Picture();
  dock->Redraw();  // nothing to compare yet: no frame
  for (int id = 0; id < 4; ++id) EXPECT_FALSE(dock->OrientationButton(id)->isEnabled()) << id;
  EXPECT_FALSE(dock->FlipButton()->isEnabled());
  host.master = master;
  dock->show();
  for (int id = 0; id < 4; ++id) EXPECT_TRUE(dock->OrientationButton(id)->isEnabled()) << id;
  EXPECT_TRUE(dock->FlipButton()->isEnabled());
  EXPECT_FALSE(dock->LuminanceModeButton()->isEnabled());
  EXPECT_FALSE(dock->Thresholds()->isEnabled());
  // The selection cycles 1, 2, 3, 1 while luminance display is on.
  dock->LuminanceButton()->click();
  EXPECT_TRUE(dock->LuminanceModeButton()->isEnabled());
  EXPECT_TRUE(dock->Thresholds()->isEnabled());
  EXPECT_EQ(dock->LuminanceMode(), 1);
  int modes[4];
  for (int &mode : modes) {
    dock->LuminanceModeButton()->click();
    mode = dock->LuminanceMode();
  }
  EXPECT_EQ(modes[0], 2);
  EXPECT_EQ(modes[1], 3);
  EXPECT_EQ(modes[2], 1);
  EXPECT_EQ(modes[3], 2);
  dock->LuminanceButton()->click();
  EXPECT_EQ(dock->LuminanceMode(), 0);
  EXPECT_FALSE(dock->LuminanceModeButton()->isEnabled());
}

TEST_F(CompareDock, OrientationButtonsSetTheSplitAtTheMiddle) {
  dock->show();
  struct Row {
    int id, orientation;
  } rows[] = {{1, SCompareSplit::eHorizontal}, {2, SCompareSplit::eDiagonal1}, {3, SCompareSplit::eDiagonal2},
              {0, SCompareSplit::eVertical}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.id);
    dock->View()->Split().position.Set(0.2f);
    dock->OnOrientationChanged(row.id);
    EXPECT_EQ(dock->View()->Split().orientation, row.orientation);
    EXPECT_FLOAT_EQ(dock->View()->Split().position.value, 0.5f);
  }
  dock->View()->Split().position.Set(0.2f);
  dock->OnOrientationChanged(4);  // no such button
  EXPECT_EQ(dock->View()->Split().orientation, SCompareSplit::eVertical);
  EXPECT_FLOAT_EQ(dock->View()->Split().position.value, 0.2f);
}

TEST_F(CompareDock, ResetReturnsToTheNewDockButLeavesTheLockAlone) {
  dock->show();
  dock->OrientationButton(2)->click();
  dock->FlipButton()->click();
  dock->LuminanceButton()->click();
  dock->LuminanceModeButton()->click();
  dock->OnGreyEnable(true);
  dock->Thresholds()->SetLow(0.6f);
  dock->SetUpdateLocked(true, false);
  dock->reset();
  const SCompareSplit &split = dock->View()->Split();
  EXPECT_EQ(split.orientation, SCompareSplit::eVertical);
  EXPECT_FLOAT_EQ(split.position.value, 0.5f);
  EXPECT_FALSE(split.HasFrame());
  EXPECT_EQ(dock->Thresholds()->Low(), CLuminanceLabel::kDefaultLow);
  EXPECT_EQ(dock->Thresholds()->High(), CLuminanceLabel::kDefaultHigh);
  EXPECT_TRUE(dock->OrientationButton(0)->isChecked());
  EXPECT_FALSE(dock->FlipButton()->isChecked());
  EXPECT_FALSE(dock->LuminanceButton()->isChecked());
  EXPECT_FALSE(dock->Flipped());
  EXPECT_FALSE(dock->LuminanceOn());
  EXPECT_FALSE(dock->Grey());
  EXPECT_EQ(dock->LuminanceSelection(), 0);
  EXPECT_TRUE(dock->UpdateLocked());  // the caller releases it
  testing::internal::CaptureStdout();
  dock->SetUpdateLocked(false, false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "CCompareDockWidget::SetUpdateLocked(): 0\n");
}

TEST_F(CompareDock, TitleShortensWithTheWidth) {
  dock->setFloating(true);
  dock->show();
  dock->setMinimumSize(0, 0);  // narrower than the dock's own minimum
  struct Row {
    int width;
    bool postProcessing;
    const char *title;
  } rows[] = {{2000, false, "Compare Window (HDR Compare Window Exposure Series)"},
              {2000, true, "Compare Window (HDR Compare Window Post Processing)"},
              {120, false, "Compare Window"}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.title);
    host.postProcessingDock = row.postProcessing;
    dock->resize(row.width, 600);
    dock->UpdateTitle();
    EXPECT_EQ(dock->windowTitle().toStdString(), row.title);
  }
}

TEST(CompareDockSize, DockedSquareFollowsTheScreenClass) {
  struct Row {
    int screenWidth, side;
  } rows[] = {{1920, 362}, {2559, 362}, {2560, 432}, {3839, 432}, {3840, 532}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.screenWidth);
    ScreenWidthScope screen(row.screenWidth);
    QMainWindow window;
    auto *dock = new CCompareDockWidget(&window, Qt::WindowFlags());
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    ASSERT_FALSE(dock->isFloating());
    dock->applyDockSize(false);
    EXPECT_EQ(dock->minimumSize(), QSize(row.side, row.side));
    EXPECT_EQ(dock->maximumSize(), QSize(row.side, row.side));
    dock->setFloating(true);
    dock->applyDockSize(true);
    EXPECT_EQ(dock->minimumSize(), QSize(row.side, row.side));
    // No maximum of its own (the dock's layout caps it at Qt's layout limit).
    EXPECT_GE(dock->maximumWidth(), 500000);
    EXPECT_GE(dock->maximumHeight(), 500000);
  }
}

TEST_F(CompareDock, ClosingTellsTheWindow) {
  int closed = 0;
  QObject::connect(dock.get(), &CCompareDockWidget::SigClosed, [&closed] { ++closed; });
  dock->show();
  dock->close();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(dock->isHidden());
}

}  // namespace
