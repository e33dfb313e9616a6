#pragma once
// What the tests of the kernel frames share: a job that records the ranges
// it is given, a progress sink that records the values, and an engine
// fixture whose thread count a test can choose.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace FrameTest {

using Ranges = std::vector<std::pair<int, int>>;

inline std::mutex g_mutex;
inline Ranges g_ranges;
inline std::vector<float> g_progress;

// A job that only records its range.
inline void RecordRange(TaskFuncParams tp) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_ranges.emplace_back(tp.firstRow, tp.endRow);
}

inline void RecordProgress(int, float value) { g_progress.push_back(value); }

class Fixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_ranges.clear();
    g_progress.clear();
    std::memset(&params, 0, sizeof params);
    MP_SetProgressSink(RecordProgress);
  }
  void TearDown() override {
    MP_SetProgressSink(nullptr);
    EngineFixture::TearDown();
  }
  // Restarts the engine with `threads` worker threads.
  void useThreads(int threads) {
    restartEngine(threads);
    ASSERT_EQ(MP_UI_GetThreadCount(), threads);
  }
  static Ranges sortedRanges() {
    Ranges r = g_ranges;
    std::sort(r.begin(), r.end());
    return r;
  }
  MP_Params params;
};

}  // namespace FrameTest
