// Every entry of the selective painting engine waits for the engine run
// lock: the painter and colour-module windows call them while a
// post-processing run or the batch thread may hold it.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "engine/core/run_lock.h"
#include "engine/selectivepainter/brush_footprint.h"
#include "engine/selectivepainter/mask_fill.h"
#include "engine/selectivepainter/mask_operations.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class PainterRunLock : public EngineFixture {};

// Runs each entry on its own thread while another thread holds the lock, and expects it to finish
// only after the lock is released.
TEST_F(PainterRunLock, EntriesWaitWhileAnotherThreadRuns) {
  const int w = 32, h = 24;
  std::vector<unsigned short> mask(static_cast<size_t>(w) * h, 100), other(mask.size(), 200);
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3, 30000);
  std::vector<unsigned int> argb(static_cast<size_t>(w) * h, 0);
  // The lambdas share the buffers by reference and drop the result codes, since only the moment of
  // return matters here.
  const std::vector<std::pair<const char *, std::function<void()>>> entries = {
      {"render", [&] { MP_UI_RenderMaskImage(w, h, 0, 0, w, h, w, h, mask.data(), argb.data(), 1, 1.0f, 255, 0, 0); }},
      {"soften", [&] { MP_UI_SoftenMask(0, w, h, mask.data()); }},
      {"erode", [&] { MP_MT_CalcSPGrey16Erode(1, w, h, mask.data()); }},
      {"dilate", [&] { MP_MT_CalcSPGrey16Dilate(1, w, h, mask.data()); }},
      {"gamma", [&] { MP_MT_CalcSPGrey16Gamma(1.5f, w, h, mask.data()); }},
      {"median", [&] { MP_MT_CalcGrey16Median(1, w, h, mask.data()); }},
      {"paste", [&] { MP_MT_CalcSPGrey16PasteBoolean(1, w, h, other.data(), mask.data()); }},
      {"fill", [&] { MP_UI_FillMaskAtPos(1, 1, w, h, mask.data(), 65535); }},
      {"pick", [&] { MP_UI_CreateMaskAtPos(2, 0, 1, 1, w, h, mask.data(), image.data(), 0.5f); }},
      {"footprint", [&] { MP_UI_CalcBrushFootprint(2, 5, 5, w, h, image.data(), 0.01f, 1.0f, 0.0f, 0.0f); }},
      {"dab", [&] { MP_UI_PaintMaskAdd(5, 5, w, h, mask.data()); }},
      {"smooth", [&] { MP_UI_PaintMaskSmooth(5, 5, w, h, mask.data()); }},
  };
  for (const auto &[name, entry] : entries) {
    SCOPED_TRACE(name);
    // One promise reports that the lock is held, the other tells the holder to let go. Both are
    // new for each entry because a promise can be set only once.
    std::promise<void> locked, release;
    std::thread holder([&] {
      MP_EngineRunLock lock;
      locked.set_value();
      release.get_future().wait();
    });
    // Without this wait the caller could take the lock before the holder does and finish early.
    locked.get_future().wait();
    // Atomic because the caller thread writes it while this thread reads it.
    std::atomic<bool> done{false};
    std::thread caller([&] {
      entry();
      done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // An EXPECT lets the code go on to the release and the joins; leaving early would destroy
    // running threads and end the program.
    EXPECT_FALSE(done.load());  // still waiting for the run to end
    release.set_value();
    holder.join();
    caller.join();
    EXPECT_TRUE(done.load());
  }
}

}  // namespace
