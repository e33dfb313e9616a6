// A merge through the main window when no worker thread can be started (no
// address space left for a thread's stack): the band work, the pool's
// kernels and the progress window's delay run on the threads there are,
// the calling thread at least, and the result is the one of a merge with
// every thread, bit for bit. A merge whose step could not run (no memory
// for a kernel's buffers) is never shown: the previous result stays and
// the log names the cause.

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <atomic>
#include <vector>

#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/core/thread_start.h"
#include "model/alignment_thread.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/recording_executor.h"

namespace {

using ProjectTest::ProjectFixture;

std::atomic<int> s_TasksOnTheGuiThread{0};

void countGuiThreadTasks(CAlignmentThread *, bool started) {
  if (started && QThread::currentThread() == QApplication::instance()->thread()) ++s_TasksOnTheGuiThread;
}

class MergeThreadStartTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreview = CGlobalOptions::instance()->previewMode.load();
    keptRealtime = CGlobalOptions::instance()->realtimeMode.load();
    CGlobalOptions::instance()->previewMode = false;  // the preview and the full-size pass
    CGlobalOptions::instance()->realtimeMode = true;
    window->show();
  }
  void TearDown() override {
    MP_ArmThreadStartFailure(-1);
    MP_SetTaskPoolThreads(0);
    SetAlignmentRunObserver(nullptr);
    CGlobalOptions::instance()->previewMode = keptPreview;
    CGlobalOptions::instance()->realtimeMode = keptRealtime;
    ProjectFixture::TearDown();
  }
  // Merges through the window as a forced refresh does; returns the full
  // and the preview result.
  std::vector<unsigned short> merge(CExposureSeries *series) {
    window->operatorUpdatedForced();
    std::vector<unsigned short> result(series->Image, series->Image + size_t(series->Width) * series->Height * 3);
    result.insert(result.end(), series->ImagePrev,
                  series->ImagePrev + size_t(series->WidthPrev) * series->HeightPrev * 3);
    return result;
  }
  bool keptPreview = true, keptRealtime = true;
};

}  // namespace

TEST_F(MergeThreadStartTest, WithoutAnyNewThreadTheMergeGivesTheSameResultBitForBit) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  const std::vector<unsigned short> withThreads = merge(series);
  ASSERT_NE(withThreads.front(), 0x8000);  // merged over AddSeries' marker
  for (size_t k = 0; k < size_t(series->Width) * series->Height * 3; ++k) series->Image[k] = 0x8000;

  // More pool workers wanted than exist, and no thread to be had at all.
  MP_SetTaskPoolThreads(MP_TaskPoolStartedThreads() + 4);
  SetAlignmentRunObserver(countGuiThreadTasks);
  s_TasksOnTheGuiThread = 0;
  MP_ArmThreadStartFailure(0);
  const std::vector<unsigned short> withoutThreads = merge(series);
  MP_ArmThreadStartFailure(-1);
  SetAlignmentRunObserver(nullptr);

  EXPECT_GT(s_TasksOnTheGuiThread.load(), 0);  // the band tasks ran here
  EXPECT_TRUE(withoutThreads == withThreads);
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MergeThreadStartTest, AMergeWhoseStepCouldNotRunIsNeverShown) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  const std::vector<unsigned short> before = merge(series);
  // The second weight map finds no memory for its kernel: the first one
  // and the weight maps are written already.
  int calls = 0;
  std::vector<unsigned short> after;
  {
    LmvTest::RecordingExecutor failing([&calls](const ExecuteKernelCall &call) {
      if (++calls == 2) return MP_OUTOFMEMORY;
      return OpenCLManager::instance()->executeKernel(call.name, call.width, call.height, call.source,
                                                      call.destination, call.sourceBytesPerPixel,
                                                      call.destinationBytesPerPixel, call.params, call.progressStep,
                                                      call.progressOffset, call.progressScale, call.upload,
                                                      call.download);
    });
    series->MergeParameters[0][0] += 0.25f;  // a different merge than the one shown
    after = merge(series);
  }
  EXPECT_GE(calls, 2);
  EXPECT_TRUE(after == before);
  EXPECT_TRUE(errors().contains(
      QStringLiteral("Nicht genug Arbeitsspeicher für die HDR-Berechnung: das HDR-Bild bleibt unverändert.")))
      << errors().join(QLatin1Char('\n')).toStdString();
}
