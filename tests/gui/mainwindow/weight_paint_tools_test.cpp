// The weight painter's tools: one colour and at most one tool checked, the
// stamp following the tools, the brush mode and cursor handed to the view,
// the size steps and the slider values, the paint tool bar's contents and
// icon sizes, and the panorama switch with and without a series.

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolBar>

#include <algorithm>

#include "engine/core/settings.h"
#include "gui/mainwindow/weight_paint_tools.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "kit/cursors.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

// Drives the real main window's paint actions and checks what arrives in the preview label, the
// scroll area, the paint tool bar, the operator panel and the engine's panorama mode. The tests
// mostly trigger an action, then read the checked actions back and look at the view, so one click
// is followed from the menu action to the brush. Tool, stamp and slider states carry over between
// the steps of a test, so the order of the clicks matters. The panorama mode and the real-time
// option are global to the process, and the fixture puts them back after each test.
class WeightPaintToolsTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    savedRealtime = CGlobalOptions::instance()->realtimeMode.load();
    // Qt ignores trigger() on an explicitly disabled action, so colours and tools are enabled up
    // front. The stamp is left out on purpose: whether it is enabled is itself under test.
    for (QAction *a : colours()) a->setEnabled(true);
    for (QAction *a : tools()) a->setEnabled(true);
  }
  void TearDown() override {
    // Runs before the base class tears down, and on failed tests too, so a panorama mode left at 1
    // cannot leak into the next test.
    MP_UI_SetPaintPanoramaMode(0);
    CGlobalOptions::instance()->realtimeMode = savedRealtime;
    ProjectFixture::TearDown();
  }
  bool savedRealtime = false;
  QList<QAction *> colours() const {
    return {window->paintColorRedAct, window->paintColorGreenAct, window->paintColorBlueAct};
  }
  QList<QAction *> tools() const {
    return {window->paintBrushAct, window->paintSoftenAct, window->paintFlatAct, window->paintEraseAct};
  }
  // Returns the checked actions in the order of the given list. Comparing the result with a
  // one-element list proves both that this action is on and that the others are off.
  QList<QAction *> checked(const QList<QAction *> &actions) const {
    QList<QAction *> on;
    for (QAction *a : actions)
      if (a->isChecked()) on << a;
    return on;
  }
  _QPreviewLabel *label() const { return window->m_pImagePreview->m_pPreviewLabel; }
  _QScrollArea *area() const { return window->m_pImagePreview->m_pScrollArea; }
  // Compares hot spot and pixels, not the identity of the cursor objects. Standard shape cursors
  // carry no pixmap, so the comparison is only telling when at least one side is a pixmap cursor.
  static bool sameCursor(const QCursor &a, const QCursor &b) {
    return a.hotSpot() == b.hotSpot() && a.pixmap().toImage() == b.pixmap().toImage();
  }
};

TEST_F(WeightPaintToolsTest, OneColourStaysCheckedAndColoursTheBrush) {
  EXPECT_TRUE(checked(colours()).isEmpty());
  window->paintBrushAct->trigger();
  window->paintColorRedAct->trigger();
  EXPECT_EQ(checked(colours()), QList<QAction *>{window->paintColorRedAct});
  // Clicking the checked colour keeps it.
  window->paintColorRedAct->trigger();
  EXPECT_EQ(checked(colours()), QList<QAction *>{window->paintColorRedAct});
  window->paintColorBlueAct->trigger();
  window->paintColorGreenAct->trigger();
  // Two colour changes in a row: blue has to release red, and green has to release blue.
  EXPECT_EQ(checked(colours()), QList<QAction *>{window->paintColorGreenAct});
  ASSERT_TRUE(label()->painting());
}

TEST_F(WeightPaintToolsTest, ToolsStampAndCursorsFollowTheTable) {
  struct Case {
    QAction *HDRMainWindow::*tool;
    bool stamp;
    const QCursor *cursor;
  };
  const Case cases[] = {
      {&HDRMainWindow::paintBrushAct, false, &g_CursorPaint},
      {&HDRMainWindow::paintBrushAct, true, &g_CursorPaintStamp},
      {&HDRMainWindow::paintSoftenAct, false, &g_CursorSmooth},
      {&HDRMainWindow::paintSoftenAct, true, &g_CursorSmoothStamp},
      {&HDRMainWindow::paintFlatAct, false, &g_CursorClear},
      {&HDRMainWindow::paintFlatAct, true, &g_CursorClearStamp},
      {&HDRMainWindow::paintEraseAct, false, &g_CursorDeGhost},
  };
  window->paintColorBlueAct->trigger();
  for (const Case &c : cases) {
    QAction *tool = window.get()->*c.tool;
    SCOPED_TRACE(tool->objectName().toStdString() + (c.stamp ? " with stamp" : ""));
    // A click on a checked tool would switch it off, so the second row of a tool's pair keeps the
    // tool from the row before and only changes the stamp.
    if (!tool->isChecked()) tool->trigger();
    EXPECT_EQ(checked(tools()), QList<QAction *>{tool});
    // The stamp goes with brush, soften and flat, but not with erase.
    EXPECT_EQ(window->paintStampAct->isEnabled(), tool != window->paintEraseAct);
    // The stamp action toggles, so it is clicked only when its state differs from the row's.
    if (c.stamp != window->paintStampAct->isChecked()) window->paintStampAct->trigger();
    EXPECT_TRUE(label()->painting());
    EXPECT_TRUE(area()->isPainting());
    EXPECT_TRUE(sameCursor(area()->cursor(), *c.cursor));
  }
  // The sixth row left the stamp checked. The erase row cannot click it off, because the stamp is
  // disabled by then, so an unchecked stamp here shows that choosing erase cleared it.
  EXPECT_FALSE(window->paintStampAct->isChecked());

  // Erase while the brush and the stamp are checked unchecks both.
  window->paintBrushAct->trigger();
  window->paintStampAct->trigger();
  // Without a checked stamp the erase checks below would pass without showing anything.
  ASSERT_TRUE(window->paintStampAct->isChecked());
  window->paintEraseAct->trigger();
  EXPECT_EQ(checked(tools()), QList<QAction *>{window->paintEraseAct});
  EXPECT_FALSE(window->paintStampAct->isChecked());
  EXPECT_FALSE(window->paintStampAct->isEnabled());

  // Clicking the checked brush: no tool, no stamp, painting off, the open hand.
  window->paintBrushAct->trigger();
  // Picking the brush made the stamp available again after erase; the next brush click is the one
  // that ends painting.
  window->paintStampAct->trigger();
  window->paintBrushAct->trigger();
  EXPECT_TRUE(checked(tools()).isEmpty());
  EXPECT_FALSE(window->paintStampAct->isChecked());
  EXPECT_FALSE(window->paintStampAct->isEnabled());
  EXPECT_FALSE(label()->painting());
  EXPECT_FALSE(area()->isPainting());
  EXPECT_FALSE(sameCursor(area()->cursor(), g_CursorPaint));
  // With painting off the factor is back at 1, a neutral size.
  EXPECT_FLOAT_EQ(label()->brushSizeFactor(), 1.0f);

  // The view's quit ends painting the same way.
  window->paintSoftenAct->trigger();
  window->paintStampAct->trigger();
  window->weightDrawQuit();
  EXPECT_TRUE(checked(tools()).isEmpty());
  EXPECT_FALSE(window->paintStampAct->isChecked());
  EXPECT_FALSE(label()->painting());
}

TEST_F(WeightPaintToolsTest, SizeStepsAndSliderValues) {
  const struct {
    float fraction;
    float factor;
    float opacity;
  } values[] = {{0.0f, 0.04f, 0.1f}, {0.5f, 2.02f, 1.05f}, {1.0f, 4.0f, 2.0f}};
  // Both mappings are linear, which the middle value shows: 0.04 + 0.5 * 3.96 = 2.02 for the size
  // and 0.1 + 0.5 * 1.9 = 1.05 for the opacity.
  for (const auto &v : values) {
    SCOPED_TRACE(v.fraction);
    EXPECT_NEAR(PaintBrushSizeFactor(v.fraction), v.factor, 1e-6);
    EXPECT_NEAR(PaintBrushOpacity(v.fraction), v.opacity, 1e-6);
  }

  HDRSlider *size = window->m_pImagePreview->m_pBrushSlider;
  HDRSlider *opacity = window->m_pImagePreview->m_pBrushOpacitySlider;
  window->paintColorRedAct->trigger();
  window->paintBrushAct->trigger();
  // The sliders' ends reach the view as the extreme brushes.
  size->setValueRel(0.0f);
  opacity->setValueRel(1.0f);
  // Either slider handler hands over both values: this one must also deliver the opacity, and the
  // opacity handler further down must also deliver the size.
  window->brushSliderUpdated();
  EXPECT_NEAR(label()->brushSizeFactor(), 0.04f, 1e-6);
  EXPECT_NEAR(label()->brushOpacity(), 2.0f, 1e-6);
  size->setValueRel(1.0f);
  opacity->setValueRel(0.0f);
  window->brushOpacitySliderUpdated();
  EXPECT_NEAR(label()->brushSizeFactor(), 4.0f, 1e-6);
  EXPECT_NEAR(label()->brushOpacity(), 0.1f, 1e-6);

  // Plus and minus step by 25 of 1000 and stop at the ends.
  size->setValueRel(0.99f);
  // One step is 0.025 of the range, so 0.99 would become 1.015 and is cut to 1; likewise 0.01
  // minus a step is cut to 0.
  window->paintSizePlusAct->trigger();
  EXPECT_FLOAT_EQ(size->valueRel(), 1.0f);
  window->paintSizePlusAct->trigger();
  EXPECT_FLOAT_EQ(size->valueRel(), 1.0f);
  size->setValueRel(0.01f);
  window->paintSizeMinusAct->trigger();
  EXPECT_FLOAT_EQ(size->valueRel(), 0.0f);
  size->setValueRel(0.5f);
  window->paintSizePlusAct->trigger();
  // The slider's whole-number value for 0.5 is 501, so one step gives 526. Only this case pins the
  // step width, since the ones at the ends are cut off.
  EXPECT_EQ(size->value(), 501 + 25);
  // No handler is called here: the plus action itself has to pass the new size on to the view.
  EXPECT_NEAR(label()->brushSizeFactor(), PaintBrushSizeFactor(size->valueRel()), 1e-6);

  // One size choice stays checked; medium at the start.
  const QList<QAction *> sizes = {window->paintSizeSmallAct, window->paintSizeSmallMediumAct,
                                  window->paintSizeMediumAct, window->paintSizeMediumLargeAct,
                                  window->paintSizeLargeAct};
  EXPECT_EQ(checked(sizes), QList<QAction *>{window->paintSizeMediumAct});
  window->paintSizeSmallAct->trigger();
  EXPECT_EQ(checked(sizes), QList<QAction *>{window->paintSizeSmallAct});
  window->paintSizeSmallAct->trigger();
  EXPECT_EQ(checked(sizes), QList<QAction *>{window->paintSizeSmallAct});
}

TEST_F(WeightPaintToolsTest, ToolBarHoldsTheToolsInOrderAndBrushControls) {
  QToolBar *bar = window->toolBarPaint;
  EXPECT_EQ(bar->windowTitle(), HDRMainWindow::tr("Zeichenutensilien"));
  EXPECT_EQ(bar->iconSize(), QSize(38, 38));
  EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
  QList<QAction *> order;
  const QList<QAction *> tools = {window->paintColorRedAct, window->paintColorGreenAct, window->paintColorBlueAct,
                                  window->paintBrushAct,    window->paintSoftenAct,     window->paintFlatAct,
                                  window->paintStampAct,    window->paintEraseAct,      window->paintSizeMinusAct,
                                  window->paintSizePlusAct, window->paintPanoramaAct,   window->paintFullDeGhostAct,
                                  window->paintFullEraseAct};
  // Keeps only the listed actions in bar order, so the spacer and the embedded widgets do not
  // disturb the comparison.
  for (QAction *a : bar->actions())
    if (tools.contains(a)) order << a;
  // Minus and plus sit at the view's size slider, after the tools.
  const QList<QAction *> expected = {window->paintColorRedAct, window->paintColorGreenAct, window->paintColorBlueAct,
                                     window->paintBrushAct,    window->paintSoftenAct,     window->paintFlatAct,
                                     window->paintStampAct,    window->paintEraseAct,      window->paintPanoramaAct,
                                     window->paintFullDeGhostAct, window->paintFullEraseAct, window->paintSizeMinusAct,
                                     window->paintSizePlusAct};
  EXPECT_EQ(order, expected);
  const QList<QAction *> all = bar->actions();
  EXPECT_NE(bar->widgetForAction(all.first()), nullptr);  // the spacer leads
  // Stays -1 if the slider is not in the bar; the minus check below then fails, as no index is
  // less than -1.
  int slider = -1;
  for (int i = 0; i < all.size(); ++i)
    if (bar->widgetForAction(all[i]) == window->m_pImagePreview->m_pBrushSlider) slider = i;
  EXPECT_LT(all.indexOf(window->paintSizeMinusAct), slider);
  EXPECT_GT(all.indexOf(window->paintSizePlusAct), slider);
  // The size choices are in no bar.
  EXPECT_FALSE(all.contains(window->paintSizeMediumAct));

  // Very large screens get larger icons.
  for (int width : {3839, 3840}) {
    SCOPED_TRACE(width);
    window.reset();
    // The old scope is destroyed before the new one is made. A plain assignment would construct
    // the new one first, and the two would overlap.
    screen.reset();
    screen = std::make_unique<ScreenWidthScope>(width);
    Build();
    // 3839 and 3840 lie on either side of the limit, so the larger icons must start at exactly
    // 3840. The size is read from a newly built window.
    EXPECT_EQ(window->toolBarPaint->iconSize(), width >= 3840 ? QSize(46, 46) : QSize(38, 38));
  }
}

TEST_F(WeightPaintToolsTest, PanoramaSwitchSetsEngineAndPanelAndRecomputesOnlyWithASeries) {
  QCheckBox *box = window->m_pHDROperatorDock->m_pDeGhostPanoramaCheckBox;
  ASSERT_NE(box, nullptr);
  int boxSignals = 0;
  QObject::connect(box, &QCheckBox::toggled, box, [&boxSignals] { ++boxSignals; });
  window->paintPanoramaAct->trigger();
  EXPECT_EQ(MP_UI_GetPaintPanoramaMode(), 1);
  EXPECT_TRUE(box->isChecked());
  // The panel's box follows the switch without emitting toggled, so slots connected to that signal
  // do not run.
  EXPECT_EQ(boxSignals, 0);

  // With a series a switch recomputes the merge (the marker goes).
  CExposureSeries *series = AddSeries(3, 40, 30);
  window->realTimeModeToggled(true);
  // A marker in the first preview pixel: a merge overwrites it, so a surviving marker means that
  // nothing was recomputed.
  series->ImagePrev[0] = 0x1234;
  window->paintPanoramaAct->trigger();
  EXPECT_EQ(MP_UI_GetPaintPanoramaMode(), 0);
  EXPECT_FALSE(box->isChecked());
  EXPECT_NE(series->ImagePrev[0], 0x1234);

  // From the engine's mode: only a change recomputes.
  series->ImagePrev[0] = 0x1234;
  // Action and engine both stand at off here, so there is nothing to adopt.
  window->SetPaintPanoramaActionByMode();
  EXPECT_EQ(series->ImagePrev[0], 0x1234);
  // Changes the engine behind the action's back; the next call has to bring the action in line and
  // recompute.
  MP_UI_SetPaintPanoramaMode(1);
  window->SetPaintPanoramaActionByMode();
  EXPECT_TRUE(window->paintPanoramaAct->isChecked());
  EXPECT_NE(series->ImagePrev[0], 0x1234);

  // The RAW development dialog sets the switch and the mode, no recompute.
  series->ImagePrev[0] = 0x1234;
  ASSERT_TRUE(static_cast<bool>(rawDevelopmentLinks().setPaintPanoramaAction));
  // This is a real change from on to off with real-time mode still on, so the surviving marker
  // shows that this path itself leaves the merge alone.
  rawDevelopmentLinks().setPaintPanoramaAction(false);
  EXPECT_FALSE(window->paintPanoramaAct->isChecked());
  EXPECT_EQ(MP_UI_GetPaintPanoramaMode(), 0);
  EXPECT_EQ(series->ImagePrev[0], 0x1234);
}

}  // namespace
