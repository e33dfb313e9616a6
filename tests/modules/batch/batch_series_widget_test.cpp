// The batch window's series row: its thumbnails and their redraw steps, the
// title, the context menu's choices and the hover preview.

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <memory>

#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"
#include "services/global_options.h"
#include "tests/modules/batch/batch_series_fixture.h"

namespace {

using BatchTest::FakeBatchHost;
using BatchTest::MakeExposure;

// Builds single series rows outside a batch window and checks their thumbnails, title, context
// menu and hover popup. A row reaches its surroundings through a host pointer and the static
// members of HDRBatchWindow: match mode, pending cut, hovered label, popup and menu flag. SetUp
// gives these statics a known start and TearDown drops the pointers, since they outlive a test and
// would otherwise carry its widgets into the next. Most tests fill a row through row(), set
// `wired` by hand where the row needs it, then emit a label's signal or fill a menu and read the
// result.
class BatchSeriesWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGlobalOptions::instance()->previewMode = true;
    HDRBatchWindow::matchMode = 0;
    // The fixture owns the popup and hoverPopup is a plain pointer to it, so the rows of a test
    // can use it until TearDown.
    popup = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    popup->setFixedSize(300, 300);
    HDRBatchWindow::hoverPopup = popup.get();
    HDRBatchWindow::hoverLabel = nullptr;
    HDRBatchWindow::contextMenuOpen = false;
    HDRBatchWindow::cutSource = nullptr;
    HDRBatchWindow::cutLabel = nullptr;
  }
  void TearDown() override {
    // Cleared before the fixture's members go: `popup` is destroyed after TearDown, and the static
    // would then point to a deleted label.
    HDRBatchWindow::hoverPopup = nullptr;
    HDRBatchWindow::hoverLabel = nullptr;
    HDRBatchWindow::cutSource = nullptr;
    HDRBatchWindow::cutLabel = nullptr;
    HDRBatchWindow::matchMode = 0;
  }

  // A row of `count` images named IMG_<n>.jpg, brightest last.
  std::unique_ptr<HDRBatchExposureWidget> row(int count, int browserMode = 0, int size = 500) {
    // The host is set before the first image because adding one can already redraw the row and
    // merge the series with the host's settings.
    auto widget = std::make_unique<HDRBatchExposureWidget>(browserMode);
    widget->host = &host;
    // Brightness starts at 40 and climbs in equal steps below 240; three images get 40, 106 and
    // 173 through integer division.
    for (int i = 0; i < count; ++i)
      EXPECT_TRUE(widget->addExposure(
          MakeExposure(QStringLiteral("/photos/IMG_%1.jpg").arg(100 + i), 40 + 200 * i / std::max(1, count), size, size)));
    return widget;
  }

  // The enabled state of the seven actions after the menu was filled at a
  // point (row coordinates); -1 for an action the menu does not hold.
  static std::vector<int> menuStates(HDRBatchExposureWidget &widget, const QPoint &at) {
    // A fresh menu per call, so that an action counts as present only if this filling put it
    // there.
    QMenu menu;
    widget.fillContextMenu(menu, at);
    std::vector<int> states;
    // The loop follows the enum, so a result can be indexed with an EAction value, as the paste
    // checks do with ePASTE_IMAGE.
    for (int i = 0; i < HDRBatchExposureWidget::eACTION_COUNT; ++i) {
      QAction *action = widget.action(static_cast<HDRBatchExposureWidget::EAction>(i));
      states.push_back(menu.actions().contains(action) ? (action->isEnabled() ? 1 : 0) : -1);
    }
    return states;
  }
  // mapTo() needs `row` to be an ancestor of `label`. The result is meaningful only after the row
  // has been shown and its layout has placed the label.
  static QPoint centreOf(const QWidget *label, const QWidget *row) {
    return label->mapTo(row, label->rect().center());
  }

  BatchTest::StyleScope style;
  // Rows hold a plain pointer to this host. They are locals of the test bodies and so are gone
  // before it.
  FakeBatchHost host;
  std::unique_ptr<QLabel> popup;
};

TEST(BatchSeriesWidgetSteps, RedrawStepGrowsWithTheSeries) {
  // The counts sit on both sides of each change of step, such as 15 and 16 or 99 and 100, so a
  // boundary shifted by one fails.
  const struct {
    int count, step;
  } cases[] = {{0, 1},   {1, 1},   {9, 1},    {10, 3},   {15, 3},   {16, 4},   {24, 4},   {25, 5},  {35, 5},
               {36, 6},  {49, 6},  {50, 10},  {74, 10},  {75, 15},  {99, 15},  {100, 25}, {149, 25}, {150, 50},
               {400, 50}};
  for (const auto &c : cases) EXPECT_EQ(HDRBatchExposureWidget::refreshStep(c.count), c.step) << c.count;
}

TEST_F(BatchSeriesWidgetTest, ThumbnailsSitInRowsOf15And15And3WithThePreviewBeside) {
  HDRBatchExposureWidget widget(0);
  std::vector<int> rowTops;
  for (int i = 0; i < HDRBatchExposureWidget::kThumbnails; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(widget.labels[i]->size(), QSize(44, 34));
    // isHidden() reports the label's own state even though the row has not been shown yet;
    // isVisible() would be false for every slot here.
    EXPECT_EQ(widget.labels[i]->isHidden(), i >= 15);
    EXPECT_FALSE(widget.labels[i]->m_bHighlightEnabled);
  }
  widget.show();
  // These are the first and last slots of the three rows: 0 to 14, 15 to 29, 30 to 32. Hidden
  // slots take no place in the layout, so they are shown before positions are compared.
  for (int i : {0, 14, 15, 29, 30, 32}) widget.labels[i]->show();
  QApplication::processEvents();
  // Same row: same top; next row: lower.
  EXPECT_EQ(widget.labels[0]->y(), widget.labels[14]->y());
  EXPECT_LT(widget.labels[14]->y(), widget.labels[15]->y());
  EXPECT_EQ(widget.labels[15]->y(), widget.labels[29]->y());
  EXPECT_LT(widget.labels[29]->y(), widget.labels[30]->y());
  EXPECT_EQ(widget.labels[30]->x(), widget.labels[0]->x());
  EXPECT_EQ(widget.previewLabel->size(), QSize(84, 68));
  // QRect::right() is the last pixel inside the rectangle, so this demands at least 14 free pixels
  // between slot 14 and the preview.
  EXPECT_GE(widget.previewLabel->x(), widget.labels[14]->geometry().right() + 15);
  EXPECT_TRUE(widget.isCheckable());
  EXPECT_TRUE(widget.isChecked());
  EXPECT_EQ(widget.toolTip(), QStringLiteral("<H4><p>gefundene Belichtungsreihe</p></H4><p></p>"));

  // Mode 1 makes a browser row, which has no check box and its own tool tip.
  HDRBatchExposureWidget browser(1);
  EXPECT_FALSE(browser.isCheckable());
  EXPECT_EQ(browser.toolTip(), QStringLiteral("<H4><p>gefundene Belichtungsreihe Browser</p></H4><p></p>"));
}

TEST_F(BatchSeriesWidgetTest, TwelveImagesRedrawAtOneToNineThenAtTwelve) {
  HDRBatchExposureWidget widget(0);
  widget.host = &host;
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(widget.addExposure(MakeExposure(QStringLiteral("/p/IMG_%1.jpg").arg(n), 20 * n)));
    // Only a redraw gives the newest thumbnail its picture.
    const bool redrawn = !widget.labels[n - 1]->pixmap().isNull();
    // Up to nine images the step is 1, so every addition redraws. From ten on it is 3: 10 and 11
    // are not multiples of it, 12 is.
    EXPECT_EQ(redrawn, n <= 9 || n == 12);
  }
  // A forced refresh draws whatever count there is.
  widget.takeExposure(widget.labels[0], true);  // 11: no redraw (step 3)
  EXPECT_FALSE(widget.labels[11]->pixmap().isNull());  // the stale picture of before
  // Eleven images fill slots 0 to 10, so the forced redraw must also clear slot 11, not just draw
  // the slots in use.
  widget.refreshThumbnails(true);
  EXPECT_TRUE(widget.labels[11]->pixmap().isNull());
  EXPECT_FALSE(widget.labels[10]->pixmap().isNull());
}

TEST_F(BatchSeriesWidgetTest, AfterTheFirstRedrawThirtySlotsShow) {
  auto widget = row(3);
  for (int i = 0; i < HDRBatchExposureWidget::kThumbnails; ++i) {
    SCOPED_TRACE(i);
    // A new row shows 15 slots; the first redraw opens the second line of 15 even for three
    // images, while the last three slots stay hidden.
    EXPECT_EQ(widget->labels[i]->isHidden(), i >= 30);
    EXPECT_EQ(widget->labels[i]->pixmap().isNull(), i >= 3);
    EXPECT_EQ(widget->labels[i]->lineWidth(), i < 3 ? 2 : 0);
  }
  // The merged picture stands in the preview until the preset has run.
  EXPECT_FALSE(widget->previewLabel->pixmap().isNull());
  ASSERT_NE(widget->series, nullptr);
  // The series must carry the host's merge kernel, otherwise the preview would be merged with a
  // setting other than the chosen one.
  EXPECT_EQ(widget->series->MergeKernel, host.kernel);
}

TEST_F(BatchSeriesWidgetTest, TitleCarriesTheExtensionOnlyInAutomaticAssignment) {
  const struct {
    int matchMode;
    const char *title;
  } cases[] = {{0, "IMG_100_HDR_jpg"}, {1, "IMG_100_HDR"}, {3, "IMG_100_HDR"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.matchMode);
    // Set before the row is built, so that the title is formed under this mode.
    HDRBatchWindow::matchMode = c.matchMode;
    auto widget = row(1);
    EXPECT_EQ(widget->title(), QString::fromLatin1(c.title));
  }
  // The loop leaves mode 3 behind; the two-image title is expected with its extension, which needs
  // mode 0 again.
  HDRBatchWindow::matchMode = 0;
  auto two = row(2);
  EXPECT_EQ(two->title(), QStringLiteral("IMG_100_1_jpg"));
}

TEST_F(BatchSeriesWidgetTest, TakingAndAddingLeaveTheSeriesConsistent) {
  auto widget = row(2);
  // A label without an image changes nothing.
  EXPECT_EQ(widget->takeExposure(widget->labels[5], false), nullptr);
  EXPECT_EQ(widget->takeExposure(nullptr, false), nullptr);
  EXPECT_EQ(widget->imageCount(), 2);
  // Taking keeps the exposure for the caller, the master too.
  CExposure *taken = widget->takeExposure(widget->labels[1], false);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(widget->imageCount(), 1);
  EXPECT_TRUE(widget->labels[1]->pixmap().isNull());
  delete taken;

  // A full row refuses, and the exposure stays with the caller.
  HDRBatchExposureWidget full(0);
  // Filling the series directly bypasses the row's addExposure() and its redraws. It brings the
  // row to its 33 images, one per slot.
  for (int i = 0; i < HDRBatchExposureWidget::kThumbnails; ++i)
    full.series->AddExposureUnchecked(MakeExposure(QStringLiteral("/p/F_%1.jpg").arg(i), 100));
  CExposure *extra = MakeExposure(QStringLiteral("/p/extra.jpg"), 100);
  // A refusal leaves ownership where it was; the caller deletes the exposure, or it would leak.
  EXPECT_FALSE(full.addExposure(extra));
  EXPECT_EQ(full.imageCount(), HDRBatchExposureWidget::kThumbnails);
  delete extra;

  // The file list follows the series; a released row keeps it.
  auto three = row(3);
  three->rebuildFileList();
  ASSERT_EQ(three->fileList.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(three->fileList[i].FilePath, three->series->Exposures[i]->GetFilePath());
    // The list entries carry the path without a bitmap.
    EXPECT_EQ(three->fileList[i].Bitmap, nullptr);
  }
  // From here on `series` is null, and the calls below must cope with that: no count, nothing to
  // take, a score of 0.
  three->releaseSeries();
  EXPECT_EQ(three->series, nullptr);
  EXPECT_EQ(three->fileList.size(), 3);
  EXPECT_EQ(three->imageCount(), 0);
  EXPECT_EQ(three->takeExposure(three->labels[0], true), nullptr);
  EXPECT_FALSE(three->addExposure(nullptr));
  three->updatePreview(true);  // nothing to do without a series
  EXPECT_FLOAT_EQ(three->matchScore(nullptr), 0.0f);
}

TEST_F(BatchSeriesWidgetTest, ContextMenuOffersWhatTheRowAllows) {
  auto one = row(1);
  auto two = row(2);
  auto other = row(2);
  auto larger = row(1, 0, 600);
  for (auto *w : {one.get(), two.get(), other.get(), larger.get()}) {
    // `wired` unlocks the full menu, and showing the rows lets the layout place the labels whose
    // centres are used as menu points.
    w->wired = true;
    w->show();
  }
  // Two pixels in from the bottom right corner, a point that lies on no thumbnail.
  const QPoint empty(one->width() - 2, one->height() - 2);
  using A = HDRBatchExposureWidget;
  // open, deactivate, remove series, new series, cut, paste, remove image
  EXPECT_EQ(menuStates(*one, centreOf(one->labels[0], one.get())), (std::vector<int>{1, 1, 1, 0, 1, 0, 1}));
  EXPECT_EQ(one->menuLabel, one->labels[0]);
  EXPECT_EQ(menuStates(*two, centreOf(two->labels[1], two.get())), (std::vector<int>{1, 1, 1, 1, 1, 0, 1}));
  EXPECT_EQ(two->menuLabel, two->labels[1]);
  EXPECT_EQ(menuStates(*two, empty), (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(two->menuLabel, nullptr);
  // A thumbnail slot without an image is no image.
  EXPECT_EQ(menuStates(*two, centreOf(two->labels[5], two.get())), (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));

  // Paste: a pending cut of another row of the same size, into fewer than 19.
  HDRBatchWindow::cutSource = two.get();
  HDRBatchWindow::cutLabel = two->labels[0];
  EXPECT_EQ(menuStates(*other, empty)[A::ePASTE_IMAGE], 1);
  EXPECT_EQ(menuStates(*two, empty)[A::ePASTE_IMAGE], 0);     // its own cut
  EXPECT_EQ(menuStates(*larger, empty)[A::ePASTE_IMAGE], 0);  // another size
  // `other` starts with 2 images, so the loop adds 17 to reach the limit of 19, where pasting
  // ends.
  for (int i = 2; i < A::kPasteLimit; ++i)
    other->series->AddExposureUnchecked(MakeExposure(QStringLiteral("/p/X_%1.jpg").arg(i), 100));
  ASSERT_EQ(other->imageCount(), A::kPasteLimit);
  EXPECT_EQ(menuStates(*other, empty)[A::ePASTE_IMAGE], 0);  // 19 already
  HDRBatchWindow::cutSource = nullptr;
  HDRBatchWindow::cutLabel = nullptr;

  // The browser offers no deactivation and no removal of the series.
  auto browser = row(2, 1);
  browser->wired = true;
  browser->show();
  EXPECT_EQ(menuStates(*browser, centreOf(browser->labels[0], browser.get())),
            (std::vector<int>{1, -1, -1, 1, 1, 0, 1}));
  // Not wired yet: only the deactivation, and only in the batch.
  auto unwired = row(2);
  unwired->show();
  EXPECT_EQ(menuStates(*unwired, centreOf(unwired->labels[0], unwired.get())),
            (std::vector<int>{-1, 1, -1, -1, -1, -1, -1}));
  auto unwiredBrowser = row(1, 1);
  // Both restrictions together leave no action at all, not even a disabled one.
  EXPECT_EQ(menuStates(*unwiredBrowser, empty), (std::vector<int>(7, -1)));
}

TEST_F(BatchSeriesWidgetTest, ActionsSendTheirRequestWithTheThumbnail) {
  auto widget = row(2);
  widget->wired = true;
  widget->show();
  QMenu menu;
  // Filling the menu fixes the target thumbnail and the enabled states, which the triggers below
  // rely on. Qt ignores trigger() on a disabled action.
  widget->fillContextMenu(menu, centreOf(widget->labels[1], widget.get()));
  HDRExposureLabel *moved = nullptr, *cut = nullptr, *removed = nullptr;
  int opened = 0, removedSeries = 0, pasted = 0;
  QObject::connect(widget.get(), &HDRBatchExposureWidget::createNewSeries, [&](HDRExposureLabel *l) { moved = l; });
  QObject::connect(widget.get(), &HDRBatchExposureWidget::cutExposure, [&](HDRExposureLabel *l) { cut = l; });
  QObject::connect(widget.get(), &HDRBatchExposureWidget::removeExposure, [&](HDRExposureLabel *l) { removed = l; });
  QObject::connect(widget.get(), &HDRBatchExposureWidget::openSeriesAsProject, [&] { ++opened; });
  QObject::connect(widget.get(), &HDRBatchExposureWidget::removeSeries, [&] { ++removedSeries; });
  QObject::connect(widget.get(), &HDRBatchExposureWidget::pasteExposure, [&] { ++pasted; });
  for (int i = 0; i < HDRBatchExposureWidget::eACTION_COUNT; ++i)
    widget->action(static_cast<HDRBatchExposureWidget::EAction>(i))->trigger();
  EXPECT_EQ(moved, widget->labels[1]);
  EXPECT_EQ(cut, widget->labels[1]);
  EXPECT_EQ(removed, widget->labels[1]);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(removedSeries, 1);
  EXPECT_EQ(pasted, 0);  // no cut pending: the paste is disabled
  EXPECT_FALSE(widget->isChecked());  // "deactivate"
  auto other = row(2);
  HDRBatchWindow::cutSource = other.get();
  HDRBatchWindow::cutLabel = other->labels[0];
  // The second filling re-evaluates the states: another row's cut is now pending, so paste becomes
  // enabled.
  widget->fillContextMenu(menu, QPoint(1, 1));
  widget->action(HDRBatchExposureWidget::ePASTE_IMAGE)->trigger();
  EXPECT_EQ(pasted, 1);
  // A double click on the preview opens the series, once wired.
  widget->previewLabel->SigDoubleClicked();
  // The count goes from 1 to 2 here and stays at 2 once the row is no longer wired.
  EXPECT_EQ(opened, 2);
  widget->wired = false;
  widget->previewLabel->SigDoubleClicked();
  EXPECT_EQ(opened, 2);
}

TEST_F(BatchSeriesWidgetTest, OpeningTheMenuActivatesTheSeries) {
  auto widget = row(1);
  widget->wired = true;
  widget->setChecked(false);
  widget->show();
  bool openWhileShown = false;
  // Sending the event blocks while the menu is open, so the timer has to read the flag from inside
  // the menu's event loop and then close it. Without the close the test would hang.
  QTimer::singleShot(50, [&] {
    openWhileShown = HDRBatchWindow::contextMenuOpen;
    if (QWidget *menu = QApplication::activePopupWidget()) menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, centreOf(widget->labels[0], widget.get()),
                          widget->mapToGlobal(centreOf(widget->labels[0], widget.get())));
  QApplication::sendEvent(widget.get(), &event);
  EXPECT_TRUE(widget->isChecked());
  EXPECT_TRUE(openWhileShown);
  EXPECT_FALSE(HDRBatchWindow::contextMenuOpen);
}

TEST_F(BatchSeriesWidgetTest, HoverPreviewShowsOnlyPicturesOfTheSeries) {
  auto widget = row(2);
  widget->show();
  QLabel *hover = HDRBatchWindow::hoverPopup;
  // Not wired: no popup.
  widget->labels[0]->entered();
  EXPECT_FALSE(hover->isVisible());
  widget->wired = true;
  // A slot beyond the images: none.
  widget->labels[4]->entered();
  EXPECT_FALSE(hover->isVisible());
  // While a context menu is open: none.
  HDRBatchWindow::contextMenuOpen = true;
  widget->labels[0]->entered();
  EXPECT_FALSE(hover->isVisible());
  HDRBatchWindow::contextMenuOpen = false;

  widget->labels[0]->entered();
  ASSERT_TRUE(hover->isVisible());
  EXPECT_EQ(HDRBatchWindow::hoverLabel, widget->labels[0]);
  // The popup takes the size of the thumbnail's picture, replacing the 300 by 300 set in SetUp.
  EXPECT_EQ(hover->size(), widget->labels[0]->pixmap().size());
  const QPoint top = widget->labels[0]->mapToGlobal(QPoint(0, 0));
  // Centred above the label with a gap of 10 pixels: for a label 44 wide at (500, 400), a popup of
  // 100 by 80 stands at (472, 310).
  EXPECT_EQ(hover->x(), top.x() + widget->labels[0]->width() / 2 - hover->width() / 2);
  EXPECT_EQ(hover->y(), top.y() - hover->height() - 10);
  // Leaving another label leaves it; leaving this one hides it.
  widget->labels[1]->left();
  EXPECT_TRUE(hover->isVisible());
  widget->labels[0]->left();
  EXPECT_FALSE(hover->isVisible());
  EXPECT_EQ(HDRBatchWindow::hoverLabel, nullptr);
  // The preview label shows too.
  widget->previewLabel->entered();
  EXPECT_TRUE(hover->isVisible());
  EXPECT_EQ(HDRBatchWindow::hoverLabel, widget->previewLabel);
  // A row that goes takes its hovered label with it.
  widget.reset();
  EXPECT_EQ(HDRBatchWindow::hoverLabel, nullptr);
  EXPECT_FALSE(hover->isVisible());
}

TEST_F(BatchSeriesWidgetTest, BrowserThumbnailsAreSelectedByClicks) {
  auto widget = row(3, 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(widget->labels[i]->m_bHighlightEnabled);
  EXPECT_FALSE(widget->labels[3]->m_bHighlightEnabled);
  // A press alone is enough, no release follows. The point (5, 5) lies inside the 44 by 34 label.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget->labels[1], &press);
  EXPECT_FALSE(widget->isLabelSelected(0));
  EXPECT_TRUE(widget->isLabelSelected(1));
  EXPECT_FALSE(widget->isLabelSelected(-1));
  // 33 is one past the last slot, 32; indices outside the range count as not selected.
  EXPECT_FALSE(widget->isLabelSelected(33));
  // A second press on the same thumbnail takes the selection back.
  QApplication::sendEvent(widget->labels[1], &press);
  EXPECT_FALSE(widget->isLabelSelected(1));
  // Batch rows select nothing.
  auto batch = row(1);
  QApplication::sendEvent(batch->labels[0], &press);
  EXPECT_FALSE(batch->isLabelSelected(0));
}

}  // namespace
