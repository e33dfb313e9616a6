// The batch window's series list: moving, cutting, pasting and removing
// images between rows, removing rows (which stay in the list, hidden and
// without their series), the list buttons, and the result previews asked
// for by the previews thread and computed on the GUI thread.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <memory>

#include "engine/core/thread_start.h"
#include "kit/combo_box.h"
#include "modules/batch/batch_previews_thread.h"
#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"
#include "services/global_options.h"
#include "tests/modules/batch/batch_series_fixture.h"

namespace {

using BatchTest::FakeBatchHost;
using BatchTest::MakeExposure;

class BatchSeriesListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGlobalOptions::instance()->previewMode = true;
    HDRBatchWindow::matchMode = 0;
    window = std::make_unique<HDRBatchWindow>(nullptr, &host);
  }
  void TearDown() override { window.reset(); }

  // Adds a wired row of `count` images (different brightness each).
  HDRBatchExposureWidget *addRow(int count, int size = 500) {
    const int n = static_cast<int>(window->m_SeriesWidgets.size());
    HDRBatchExposureWidget *widget =
        window->addSeriesWidget(MakeExposure(QStringLiteral("/f/S%1_0.jpg").arg(n), 30, size, size));
    for (int i = 1; i < count; ++i)
      EXPECT_TRUE(widget->addExposure(MakeExposure(QStringLiteral("/f/S%1_%2.jpg").arg(n).arg(i), 30 + 60 * i, size, size)));
    widget->refreshThumbnails(true);
    window->connectSeriesWidget(widget);
    return widget;
  }
  // Sends a row's request as its context menu does.
  template <typename Signal, typename... Args>
  static void request(HDRBatchExposureWidget *widget, Signal signal, Args... args) {
    (widget->*signal)(args...);
  }
  QString listTitle() const { return window->m_pSeriesGroupBox->title(); }
  // Runs the event loop until the previews pass has ended.
  bool waitForPreviews() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      if (window->m_pPreviewsThread != nullptr && window->m_pPreviewsThread->isFinished() &&
          window->m_pProgressBar->value() == window->m_pProgressBar->maximum())
        return true;
    }
    return false;
  }
  static bool isRemoved(const HDRBatchExposureWidget *widget) {
    return widget != nullptr && widget->isHidden() && !widget->isChecked() && widget->series == nullptr;
  }

  BatchTest::StyleScope style;
  FakeBatchHost host;
  std::unique_ptr<HDRBatchWindow> window;
};

TEST_F(BatchSeriesListTest, NewRowsAreCountedInTheTitleAndDescribeTheirSize) {
  EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen"));
  HDRBatchExposureWidget *first = addRow(1, 520);
  addRow(2);
  EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 2"));
  EXPECT_EQ(first->toolTip(), QStringLiteral("<H4><p>Auflösung: 520 x 520 Pixel<br/><H4><p>gefundene Belichtungsreihe"
                                             "</p></H4><p></p></p></H4><p></p>"));
  EXPECT_TRUE(first->wired);
  EXPECT_EQ(window->seriesIndexOf(first), 0);
  EXPECT_EQ(window->seriesIndexOf(nullptr), -1);
  // The list runs bottom to top: the newest row shows on top.
  window->show();
  QApplication::processEvents();
  EXPECT_LT(window->m_SeriesWidgets[1]->y(), first->y());
  window->hide();

  window->clearSeriesList();
  EXPECT_TRUE(window->m_SeriesWidgets.isEmpty());
  EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen"));
  for (QPushButton *b : {window->m_pAllActiveButton, window->m_pAllInactiveButton, window->m_pOnePicSeriesButton,
                         window->m_pLoadSelectedButton})
    EXPECT_FALSE(b->isEnabled());
}

TEST_F(BatchSeriesListTest, CutAndPasteMoveAnImageBetweenRows) {
  HDRBatchExposureWidget *a = addRow(2);
  HDRBatchExposureWidget *b = addRow(2);
  const QString moved = a->series->Exposures[0]->GetFilePath();
  request(a, &HDRBatchExposureWidget::cutExposure, static_cast<HDRExposureLabel *>(a->labels[0]));
  EXPECT_EQ(HDRBatchWindow::cutSource, a);
  EXPECT_FALSE(a->labels[0]->isEnabled());
  // A second cut gives the first label back.
  request(a, &HDRBatchExposureWidget::cutExposure, static_cast<HDRExposureLabel *>(a->labels[1]));
  EXPECT_TRUE(a->labels[0]->isEnabled());
  request(a, &HDRBatchExposureWidget::cutExposure, static_cast<HDRExposureLabel *>(a->labels[0]));

  request(b, &HDRBatchExposureWidget::pasteExposure);
  EXPECT_EQ(a->imageCount(), 1);
  ASSERT_EQ(b->imageCount(), 3);
  QStringList paths;
  for (const CExposure *e : b->series->Exposures) paths << e->GetFilePath();
  EXPECT_TRUE(paths.contains(moved));
  EXPECT_TRUE(a->labels[0]->isEnabled());
  EXPECT_EQ(HDRBatchWindow::cutSource, nullptr);
  EXPECT_EQ(HDRBatchWindow::cutLabel, nullptr);
  // Only the two rows get new previews.
  EXPECT_EQ(window->m_iPreviewSeriesA, 0);
  EXPECT_EQ(window->m_iPreviewSeriesB, 1);
  window->stopPreviews();

  // Pasting the last image of a row removes the row; its place stays.
  request(a, &HDRBatchExposureWidget::cutExposure, static_cast<HDRExposureLabel *>(a->labels[0]));
  request(b, &HDRBatchExposureWidget::pasteExposure);
  EXPECT_EQ(b->imageCount(), 4);
  EXPECT_TRUE(isRemoved(a));
  EXPECT_EQ(window->m_SeriesWidgets[0], a);
  EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 2"));
  // Without a pending cut a paste changes nothing.
  request(b, &HDRBatchExposureWidget::pasteExposure);
  EXPECT_EQ(b->imageCount(), 4);
}

TEST_F(BatchSeriesListTest, AnImageMovesIntoANewRowOnTop) {
  HDRBatchExposureWidget *a = addRow(3);
  request(a, &HDRBatchExposureWidget::createNewSeries, static_cast<HDRExposureLabel *>(a->labels[2]));
  ASSERT_EQ(window->m_SeriesWidgets.size(), 2);
  HDRBatchExposureWidget *created = window->m_SeriesWidgets[1];
  EXPECT_EQ(a->imageCount(), 2);
  EXPECT_EQ(created->imageCount(), 1);
  EXPECT_TRUE(created->wired);
  EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 2"));
  EXPECT_EQ(window->m_iPreviewSeriesA, 1);
  window->stopPreviews();
  // A slot without an image moves nothing.
  request(a, &HDRBatchExposureWidget::createNewSeries, static_cast<HDRExposureLabel *>(a->labels[7]));
  EXPECT_EQ(window->m_SeriesWidgets.size(), 2);
  // Moving the cut image forgets the cut.
  request(a, &HDRBatchExposureWidget::cutExposure, static_cast<HDRExposureLabel *>(a->labels[0]));
  request(a, &HDRBatchExposureWidget::createNewSeries, static_cast<HDRExposureLabel *>(a->labels[0]));
  EXPECT_EQ(HDRBatchWindow::cutSource, nullptr);
  EXPECT_TRUE(a->labels[0]->isEnabled());
  EXPECT_EQ(window->m_SeriesWidgets.size(), 3);
  window->stopPreviews();
}

TEST_F(BatchSeriesListTest, RemovingImagesAndRowsKeepsEveryEntry) {
  HDRBatchExposureWidget *a = addRow(2);
  HDRBatchExposureWidget *b = addRow(1);
  HDRBatchExposureWidget *c = addRow(2);
  request(a, &HDRBatchExposureWidget::removeExposure, static_cast<HDRExposureLabel *>(a->labels[1]));
  EXPECT_EQ(a->imageCount(), 1);
  EXPECT_FALSE(isRemoved(a));
  EXPECT_EQ(window->m_iPreviewSeriesA, 0);
  EXPECT_EQ(window->m_iPreviewSeriesB, -1);
  window->stopPreviews();
  // The last image takes the row with it.
  request(b, &HDRBatchExposureWidget::removeExposure, static_cast<HDRExposureLabel *>(b->labels[0]));
  EXPECT_TRUE(isRemoved(b));
  request(c, &HDRBatchExposureWidget::removeSeries);
  EXPECT_TRUE(isRemoved(c));
  ASSERT_EQ(window->m_SeriesWidgets.size(), 3);
  for (const HDRBatchExposureWidget *w : window->m_SeriesWidgets) EXPECT_NE(w, nullptr);
  EXPECT_EQ(listTitle(), QStringLiteral("Belichtungsreihen: 3"));
  // Requests of removed rows and indices off the list do no harm.
  request(c, &HDRBatchExposureWidget::removeExposure, static_cast<HDRExposureLabel *>(c->labels[0]));
  request(c, &HDRBatchExposureWidget::createNewSeries, static_cast<HDRExposureLabel *>(c->labels[0]));
  request(c, &HDRBatchExposureWidget::openSeriesAsProject);
  window->disableBatchExposure(3);
  window->disableBatchExposure(0xFFFFFFFFu);
  window->calculatePreview(7);
  EXPECT_EQ(window->m_SeriesWidgets.size(), 3);
  // A removed row's cut is forgotten.
  request(a, &HDRBatchExposureWidget::cutExposure, static_cast<HDRExposureLabel *>(a->labels[0]));
  window->disableBatchExposure(0);
  EXPECT_EQ(HDRBatchWindow::cutSource, nullptr);
}

TEST_F(BatchSeriesListTest, ListButtonsLeaveRemovedRowsAlone) {
  HDRBatchExposureWidget *one = addRow(1);
  HDRBatchExposureWidget *three = addRow(3);
  HDRBatchExposureWidget *single = addRow(1);
  HDRBatchExposureWidget *removed = addRow(2);
  request(removed, &HDRBatchExposureWidget::removeSeries);
  window->allInactiveClicked();
  for (auto *w : {one, three, single}) EXPECT_FALSE(w->isChecked());
  window->allActiveClicked();
  for (auto *w : {one, three, single}) EXPECT_TRUE(w->isChecked());
  EXPECT_TRUE(isRemoved(removed));
  // One-image rows go, checked or not.
  single->setChecked(false);
  window->onepicSeriesClicked();
  EXPECT_TRUE(isRemoved(one));
  EXPECT_TRUE(isRemoved(single));
  EXPECT_FALSE(isRemoved(three));
  EXPECT_TRUE(three->isChecked());
  EXPECT_EQ(window->m_SeriesWidgets.size(), 4);
}

TEST_F(BatchSeriesListTest, PreviewsAreComputedOnTheGuiThreadForTheAskedRows) {
  host.withStack = true;  // an empty stack: the preset run hands the merged result on
  HDRBatchExposureWidget *rows[] = {addRow(2), addRow(3), addRow(1)};
  window->show();  // rows out of sight are not computed
  for (auto *w : rows) w->previewLabel->clear();
  window->m_pProgressBar->setValue(0);
  window->startPreviews(-1, -1, true);
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
  for (QPushButton *b : {window->m_pAllActiveButton, window->m_pAllInactiveButton, window->m_pOnePicSeriesButton,
                         window->m_pLoadSelectedButton})
    EXPECT_TRUE(b->isEnabled());
  ASSERT_TRUE(waitForPreviews());
  for (auto *w : rows) EXPECT_FALSE(w->previewLabel->pixmap().isNull());
  EXPECT_EQ(window->m_pProgressBar->value(), 100);

  // One row asked for: only that one is computed; the bar fills the last
  // fifth request by request.
  for (auto *w : rows) w->previewLabel->clear();
  window->stopPreviews();
  window->m_iPreviewSeriesA = 1;
  window->calculatePreview(0);
  EXPECT_EQ(window->m_pProgressBar->value(), 86);  // 80 + 20 * 1 / 3
  EXPECT_TRUE(rows[0]->previewLabel->pixmap().isNull());
  window->calculatePreview(1);
  EXPECT_EQ(window->m_pProgressBar->value(), 93);
  EXPECT_FALSE(rows[1]->previewLabel->pixmap().isNull());
  // A hidden row is not computed.
  rows[2]->hide();
  window->m_iPreviewSeriesA = -1;
  window->calculatePreview(2);
  EXPECT_TRUE(rows[2]->previewLabel->pixmap().isNull());
}

TEST_F(BatchSeriesListTest, RequestsOfAStoppedPassAreDropped) {
  HDRBatchExposureWidget *rows[] = {addRow(2), addRow(2)};
  window->show();
  for (auto *w : rows) w->previewLabel->clear();
  window->m_pProgressBar->setValue(5);
  window->startPreviews(-1, -1, true);
  // Let the thread emit every request before it is stopped.
  ASSERT_TRUE(window->m_pPreviewsThread->wait(10000));
  window->stopPreviews();
  EXPECT_EQ(window->m_pPreviewsThread, nullptr);
  QApplication::processEvents();
  QTest::qWait(50);
  for (auto *w : rows) EXPECT_TRUE(w->previewLabel->pixmap().isNull());
  EXPECT_EQ(window->m_pProgressBar->value(), 5);
  EXPECT_FALSE(window->m_bPreviewsFinished);

  // Nor do they reach a list cleared and filled again.
  window->startPreviews(-1, -1, true);
  ASSERT_TRUE(window->m_pPreviewsThread->wait(10000));
  window->clearSeriesList();
  HDRBatchExposureWidget *fresh = addRow(1);
  fresh->previewLabel->clear();
  QApplication::processEvents();
  QTest::qWait(50);
  EXPECT_TRUE(fresh->previewLabel->pixmap().isNull());
}

TEST_F(BatchSeriesListTest, NoPreviewsWhileLoadingAndAnEmptyListReenablesStart) {
  addRow(1);
  window->m_bLoading = true;
  window->startPreviews(-1, -1, true);
  EXPECT_EQ(window->m_pPreviewsThread, nullptr);
  window->m_bLoading = false;

  window->clearSeriesList();
  window->m_pStartButton->setEnabled(false);
  window->m_pProgressBar->setValue(40);
  window->startPreviews(-1, -1, true);
  EXPECT_EQ(window->m_pPreviewsThread, nullptr);
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));
  EXPECT_EQ(window->m_pProgressBar->value(), 0);
  EXPECT_TRUE(window->m_bPreviewsFinished);
  EXPECT_TRUE(window->m_pStartButton->isEnabled());
  EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("Starten"));
}

TEST_F(BatchSeriesListTest, SkippedFileNamesWithLineBreaksStayOnTheirLine) {
  // Two files the scan could not read, with a line feed and a carriage
  // return in their names: the status line names the first on one line,
  // the tool tip has one line per file, the breaks shown as the other
  // boxes show them; with series found and without.
  window->placeLoadedImage(QStringLiteral("/f/Strand\n01.jpg"), nullptr, -1.0f, QString());
  window->placeLoadedImage(QStringLiteral("/f/Strand\r02.jpg"), nullptr, -1.0f, QString());
  const auto checkToolTip = [this] {
    const QString tip = window->m_pStatusLabel->toolTip();
    EXPECT_EQ(tip.split(QLatin1Char('\n')).size(), 2) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Strand\u23CE01.jpg"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Strand\u23CE02.jpg"))) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QLatin1Char('\r')));
  };
  window->startPreviews(-1, -1, true);
  const QString allSkipped = window->m_pStatusLabel->text();
  EXPECT_TRUE(allSkipped.startsWith(QStringLiteral("Alle 2 Bilddateien wurden übersprungen."))) << allSkipped.toStdString();
  EXPECT_TRUE(allSkipped.contains(QStringLiteral("Strand\u23CE01.jpg"))) << allSkipped.toStdString();
  EXPECT_FALSE(allSkipped.contains(QLatin1Char('\n')) || allSkipped.contains(QLatin1Char('\r')));
  checkToolTip();

  addRow(1);
  window->previewsThreadFinished();
  const QString someSkipped = window->m_pStatusLabel->text();
  EXPECT_TRUE(someSkipped.endsWith(QStringLiteral("Übersprungene Dateien: 2"))) << someSkipped.toStdString();
  checkToolTip();
}

TEST_F(BatchSeriesListTest, WithoutAThreadForThePreviewsTheStatusLineSaysWhyAndARunCanStart) {
  addRow(2);
  MP_ArmThreadStartFailure(0);
  window->startPreviews(-1, -1, true);
  MP_ArmThreadStartFailure(-1);
  EXPECT_EQ(window->m_pPreviewsThread, nullptr);
  EXPECT_TRUE(window->m_bPreviewsFinished);
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Nicht genug Arbeitsspeicher, um die Arbeit zu starten"));
}

TEST_F(BatchSeriesListTest, PresetChoicesRestartThePreviews) {
  addRow(1);
  window->m_pPPPresetComboBox->clear();
  window->m_pPPPresetComboBox->addItem(QStringLiteral("A"), 0);
  window->m_pPPPresetComboBox->addItem(QStringLiteral("B"), 4);
  window->m_pPPPresetComboBox->setCurrentIndex(1);
  EXPECT_EQ(HDRBatchWindow::chosenPresetIndex, 4);
  EXPECT_FALSE(window->m_bPreviewRecalcHDR);  // only the preset runs again
  window->stopPreviews();

  const int index = window->m_pHDRPresetComboBox->findText(QStringLiteral("Vivid"));
  if (index >= 0) {
    window->m_pHDRPresetComboBox->setCurrentIndex(index);
    EXPECT_EQ(host.currentHdr, QStringLiteral("Vivid"));
    EXPECT_TRUE(window->m_bPreviewRecalcHDR);
    window->stopPreviews();
  }
  window->m_pPPPresetComboBox->setCurrentIndex(0);
  window->stopPreviews();
  HDRBatchWindow::chosenPresetIndex = 0;
}

}  // namespace
