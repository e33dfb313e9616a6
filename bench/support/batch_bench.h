#pragma once
// Runs a batch job on its own thread, as the batch window does, and reports
// after each finished series: the seconds since the previous one (or since
// the start) and whatever the caller samples then. Header only: only the
// programs that link the batch module include it.

#include <chrono>
#include <functional>
#include <vector>

#include "modules/batch/batch_process_thread.h"

namespace BenchSupport {

inline void RunBatchJob(const SBatchJob &job, std::vector<double> *secondsPerSeries,
                        const std::function<void()> &afterSeries = {}) {
  HDRBatchProcessThread thread(job);
  if (secondsPerSeries) secondsPerSeries->clear();
  auto last = std::chrono::steady_clock::now();
  QObject::connect(
      &thread, &HDRBatchProcessThread::removeBatchExposure, &thread,
      [&](quint32) {
        const auto now = std::chrono::steady_clock::now();
        if (secondsPerSeries) secondsPerSeries->push_back(std::chrono::duration<double>(now - last).count());
        last = now;
        if (afterSeries) afterSeries();
      },
      Qt::DirectConnection);
  thread.start();
  thread.wait();
}

}  // namespace BenchSupport
