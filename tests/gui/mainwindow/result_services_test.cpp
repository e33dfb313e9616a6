// What the main window hands panels and workers: the images of the current
// project by preview mode and stage, and pixmaps built on the GUI thread for
// any thread.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QSettings>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <atomic>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "kit/combo_box.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

using ProjectTest::ProjectFixture;

class ResultServicesTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreviewMode = CGlobalOptions::instance()->previewMode.load();
  }
  void TearDown() override {
    CGlobalOptions::instance()->previewMode = keptPreviewMode;
    ProjectFixture::TearDown();
  }
  void previewMode(bool on) { CGlobalOptions::instance()->previewMode = on; }
  bool keptPreviewMode = true;
};

TEST_F(ResultServicesTest, AccessorsFollowThePreviewModeAtTheCall) {
  int w = -1, h = -1;
  // Without a series every accessor gives nothing.
  for (auto get : {&HDRMainWindow::getSeriesImage, &HDRMainWindow::getCurrentImage, &HDRMainWindow::getMasterImage,
                   &HDRMainWindow::getPostProcessingResult}) {
    w = h = -1;
    EXPECT_EQ((window.get()->*get)(w, h), nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
  }
  CExposureSeries *series = AddSeries(3, 200, 120);
  window->show();
  ASSERT_TRUE(window->m_pExposureSeriesDock->isVisible());
  previewMode(true);
  EXPECT_EQ(window->getSeriesImage(w, h), series->ImagePrev);
  EXPECT_EQ(w, 50);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(window->getCurrentImage(w, h), series->ImagePrev);
  EXPECT_EQ(window->getMasterImage(w, h), series->MasterExposure->ImagePrev);
  previewMode(false);
  EXPECT_EQ(window->getSeriesImage(w, h), series->Image);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 120);
  EXPECT_EQ(window->getCurrentImage(w, h), series->Image);
  EXPECT_EQ(window->getMasterImage(w, h), series->MasterExposure->Image);
  EXPECT_EQ(w, 200);
  // In the merge stage there is no post-processing result.
  EXPECT_EQ(window->getPostProcessingResult(w, h), nullptr);
  EXPECT_EQ(w, 0);
}

TEST_F(ResultServicesTest, PostProcessingStageBeforeAndAfterTheFirstRun) {
  CExposureSeries *series = AddSeries(3, 200, 120);
  window->show();
  previewMode(true);
  window->updateDockWidgets(3);
  ASSERT_FALSE(window->m_pExposureSeriesDock->isVisible());
  int w = -1, h = -1;
  // Before the first run: null with the series size; no stack: null, 0 x 0.
  EXPECT_EQ(window->getCurrentImage(w, h), nullptr);
  EXPECT_EQ(w, 50);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(window->getPostProcessingResult(w, h), nullptr);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  ASSERT_TRUE(CPostProcessing::SetSourceImage(series->ImagePrev, 50, 30, 50, 30, false));
  CPostProcessing stack;
  window->m_pCurrentPostProcessing = &stack;
  EXPECT_EQ(window->getCurrentImage(w, h), CPostProcessing::GetResultBuffer());
  EXPECT_EQ(window->getPostProcessingResult(w, h), CPostProcessing::GetResultBuffer());
  EXPECT_EQ(w, 50);
  EXPECT_EQ(h, 30);
  // A result of the other size is not handed out as one of the series size.
  previewMode(false);
  EXPECT_EQ(window->getCurrentImage(w, h), nullptr);
  EXPECT_EQ(w, 200);
  // The result itself keeps its own size.
  EXPECT_NE(window->getPostProcessingResult(w, h), nullptr);
  EXPECT_EQ(w, 50);
  window->m_pCurrentPostProcessing = nullptr;
}

// A worker thread that asks for a pixmap of its own image.
class PixmapWorker : public QThread {
 public:
  explicit PixmapWorker(int size) : image(size, size / 2, QImage::Format_RGB32) { image.fill(Qt::red); }
  void run() override {
    CThreadSafePixmap record(&image);
    width = record.pixmap.width();
    height = record.pixmap.height();
  }
  QImage image;
  std::atomic<int> width{-1}, height{-1};
};

TEST_F(ResultServicesTest, PixmapsForTheGuiThreadAtOnceAndForWorkersThroughTheEventLoop) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  CThreadSafePixmap here(&image);
  EXPECT_EQ(here.pixmap.size(), QSize(40, 20));
  here.create(nullptr);
  EXPECT_TRUE(here.pixmap.isNull());
  const CThreadSafePixmap empty;
  EXPECT_EQ(empty.source, nullptr);
  EXPECT_TRUE(empty.pixmap.isNull());

  // Two workers at once: each returns only after the GUI thread served it,
  // each with its own pixmap.
  PixmapWorker small(64), large(200);
  small.start();
  large.start();
  // Without the event loop nothing is served.
  QThread::msleep(100);
  EXPECT_EQ(small.width.load(), -1);
  EXPECT_EQ(large.width.load(), -1);
  QElapsedTimer timer;
  timer.start();
  while ((!small.isFinished() || !large.isFinished()) && timer.elapsed() < 10000) QApplication::processEvents();
  ASSERT_TRUE(small.wait(1000));
  ASSERT_TRUE(large.wait(1000));
  EXPECT_EQ(small.width.load(), 64);
  EXPECT_EQ(small.height.load(), 32);
  EXPECT_EQ(large.width.load(), 200);
  EXPECT_EQ(large.height.load(), 100);
}

TEST_F(ResultServicesTest, StoredTargetProgramIsMadeCurrent) {
  GUI::CComboBox *combo = window->orvaloProgramComboBox;
  ASSERT_NE(combo, nullptr);
  combo->clear();
  combo->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei"), QStringLiteral("Zwei")});
  combo->setCurrentIndex(0);
  const QString path = Helper::UserDataFolder() + QStringLiteral("selectedexternal.ini");
  QFile::remove(path);
  window->restoreSelectedExternalProgram();
  EXPECT_EQ(combo->currentIndex(), 0);
  {
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Selected"), QStringLiteral("Niemand"));
  }
  window->restoreSelectedExternalProgram();
  EXPECT_EQ(combo->currentIndex(), 0);
  {
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Selected"), QStringLiteral("Zwei"));
  }
  window->restoreSelectedExternalProgram();
  EXPECT_EQ(combo->currentIndex(), 3);  // the last of equal names
  QFile::remove(path);
}

}  // namespace
