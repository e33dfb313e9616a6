// The batch window's lifetime: a window destroyed while its folder scan, its
// previews pass or a run is under way stops and deletes those threads before
// its members go, and nothing they queued reaches it afterwards.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>

#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "model/loading_options.h"
#include "modules/batch/batch_load_thread.h"
#include "modules/batch/batch_previews_thread.h"
#include "modules/batch/batch_process_thread.h"
#include "modules/batch/batch_window.h"
#include "services/progress.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

class BatchWindowLifetimeTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadingOptions o;
    o.AlignmentGroupBox = false;
    o.DeGhostGroupBox = false;
    loading = std::make_unique<LoadingOptionsScope>(o);
    // Two brackets of three, an hour apart.
    const char *dates[] = {"2026:05:17 10:00:00", "2026:05:17 11:00:00"};
    for (int i = 0; i < 2; ++i) {
      TestSupport::SeriesRequest request;
      request.width = 520;
      request.height = 500;
      request.count = 3;
      request.seed = static_cast<uint32_t>(60 + i);
      TestSupport::CameraExif camera;
      camera.dateTaken = dates[i];
      ASSERT_EQ(TestSupport::WriteCameraBracket(request, source.path(), camera, QStringLiteral("s%1_").arg(i)).size(), 3);
    }
  }
  void TearDown() override {
    loading.reset();
    EngineFixture::TearDown();
  }

  static bool WaitFor(const std::function<bool()> &done, int ms = 120000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      if (done()) return true;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
  }

  std::unique_ptr<LoadingOptionsScope> loading;
  QTemporaryDir source{QDir::home().filePath(QStringLiteral("batch-life-XXXXXX"))};
  QTemporaryDir target{QDir::home().filePath(QStringLiteral("batch-life-out-XXXXXX"))};
};

TEST_F(BatchWindowLifetimeTest, DestroyingTheWindowStopsAndDeletesTheThreadsItHolds) {
  enum EStage { eSCAN, ePREVIEWS, eRUN };
  for (EStage stage : {eSCAN, ePREVIEWS, eRUN}) {
    SCOPED_TRACE(stage);
    auto *window = new HDRBatchWindow(nullptr, nullptr);
    // Groups of three: a wave of three loads at a time.
    window->m_pMatchModeComboBox->setCurrentIndex(window->m_pMatchModeComboBox->findData(3));
    if (stage == eRUN) window->m_pTargetPathLineEdit->setText(target.path());
    window->m_pSourcePathLineEdit->setText(source.path());

    QList<QThread *> threads;
    if (stage == eSCAN) {
      ASSERT_TRUE(window->m_bLoading);
      for (HDRBatchLoadThread *thread : window->m_LoadThreads) threads << static_cast<QThread *>(thread);
    } else if (stage == ePREVIEWS) {
      ASSERT_TRUE(WaitFor([&] { return window->m_pPreviewsThread != nullptr; }));
      threads << static_cast<QThread *>(window->m_pPreviewsThread);
    } else {
      window->startClicked();
      ASSERT_TRUE(WaitFor([&] { return window->m_pProcessThread != nullptr; }));
      threads << static_cast<QThread *>(window->m_pProcessThread)
              << static_cast<QThread *>(window->m_pProgressThread);
    }
    ASSERT_FALSE(threads.isEmpty());
    int destroyed = 0;
    for (QThread *thread : threads) {
      if (thread == nullptr) continue;
      QObject::connect(thread, &QObject::destroyed, [&destroyed] { ++destroyed; });
    }
    const int held = static_cast<int>(threads.size() - threads.count(nullptr));

    // A running QThread that is destroyed ends the program: getting here
    // means every thread was stopped first.
    delete window;
    EXPECT_EQ(destroyed, held);
    EXPECT_EQ(HDRBatchWindow::hoverPopup, nullptr);
    EXPECT_EQ(HDRBatchWindow::cutSource, nullptr);
    // What the threads queued before they stopped finds no window.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // A stopped run wrote at most the series it had in hand.
    if (stage == eRUN) { EXPECT_LE(QDir(target.path()).entryList(QDir::Files).size(), 1); }
  }
}

}  // namespace
