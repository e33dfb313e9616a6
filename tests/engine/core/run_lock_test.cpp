// The engine run lock: runs of two threads never interleave, and each gives
// the result it gives alone.

#include "engine/core/run_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"

#include <chrono>
#include <cstring>
#include "engine/opencl/opencl_manager.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/recording_executor.h"

namespace {

using Samples = std::vector<unsigned short>;

// The overrides come after the base SetUp because engine start-up puts settings back to their
// defaults, log output to 1 among them.
class RunLock : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetLogOutput(0);
  }
};

// A run: three kernels in place over one picture, under the lock.
void chain(const char *tag, Samples &image, int width, int height, bool lock) {
  const char *kernels[3] = {"MP_calcPixelMandelbrot", "MP_calcPixelGreyscale", "MP_calcPixelMandelbrot"};
  auto body = [&] {
    MP_Params params;
    for (const char *kernel : kernels) {
      // Cleared for each kernel, so nothing an earlier call left in the block reaches the next
      // one.
      std::memset(&params, 0, sizeof params);
      params.p[0][0] = tag[0] == 'A' ? 0.3f : 0.7f;
      params.previewscalingfactor = 1.0f;
      params.kernel_exponent = 4.0f;
      // Source and destination are the same buffer, so each kernel works on the result of the one
      // before; 6 bytes per pixel are three 16-bit samples.
      OpenCLManager::instance()->executeKernel(kernel, width, height, image.data(), image.data(), 6,
                                               6, &params, -1, 0.0f, 1.0f, true, true);
    }
  };
  if (lock) {
    // The guard lives to the end of this block, so one hold covers all three kernels. A hold per
    // kernel would allow orders such as ABABAB.
    MP_EngineRunLock guard;
    EXPECT_TRUE(MP_EngineRunLockHeld());
    body();
  } else {
    body();
  }
}

}  // namespace

TEST_F(RunLock, TwoThreadsRunTheirChainsOneAfterTheOther) {
  const int W = 64, H = 48;
  Samples startA(W * H * 3), startB(W * H * 3);
  for (size_t i = 0; i < startA.size(); ++i) {
    // The cast wraps at 16 bits: index 2115 gives 65565, stored as 29.
    startA[i] = static_cast<unsigned short>(i * 31);
    startB[i] = static_cast<unsigned short>(65535 - i * 17);
  }
  // The sequential results.
  Samples aloneA = startA, aloneB = startB;
  // The reference runs finish before the recorder and the threads exist, so they need no lock and
  // add nothing to owners.
  chain("A", aloneA, W, H, false);
  chain("B", aloneB, W, H, false);

  // Record which thread made each executor call.
  std::mutex namesLock;
  std::vector<char> owners;
  // Each thread sees its own copy, so the handler reads the letter of the thread it runs on; a
  // call from a thread that set no letter would show up as '?'.
  thread_local char t_owner = '?';
  LmvTest::RecordingExecutor recorder([&](const ExecuteKernelCall &call) {
    {
      // Held only for the push_back. Keeping it through the sleep and the kernel would serialise
      // the calls here and hide a run lock that does not work.
      std::lock_guard<std::mutex> g(namesLock);
      owners.push_back(t_owner);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // invite interleaving
    return OpenCLManager::instance()->executeKernel(
        call.name, call.width, call.height, call.source, call.destination,
        call.sourceBytesPerPixel, call.destinationBytesPerPixel, call.params, call.progressStep,
        call.progressOffset, call.progressScale, call.upload, call.download);
  });
  for (int round = 0; round < 3; ++round) {
    Samples a = startA, b = startB;
    owners.clear();
    std::atomic<bool> go{false};
    std::thread ta([&] {
      t_owner = 'A';
      while (!go) std::this_thread::yield();
      chain("A", a, W, H, true);
    });
    std::thread tb([&] {
      t_owner = 'B';
      while (!go) std::this_thread::yield();
      chain("B", b, W, H, true);
    });
    // Both threads spin until this store, so they compete for the lock from the start. After the
    // two joins, owners and the pictures can be read without a mutex.
    go = true;
    ta.join();
    tb.join();
    ASSERT_EQ(owners.size(), 6u);
    const std::string order(owners.begin(), owners.end());
    EXPECT_TRUE(order == "AAABBB" || order == "BBBAAA") << order;
    EXPECT_EQ(a, aloneA);
    EXPECT_EQ(b, aloneB);
  }
  EXPECT_FALSE(MP_EngineRunLockHeld());
}

// The lock counts its holder's acquisitions: two takes need two releases before another thread can
// get it.
TEST(RunLockApi, RecursiveAndTryFromAnotherThread) {
  EXPECT_FALSE(MP_EngineRunLockHeld());
  MP_LockEngineRun();
  EXPECT_TRUE(MP_TryLockEngineRun()) << "the holder may take it again";
  bool otherGot = true;
  std::thread([&] { otherGot = MP_TryLockEngineRun(); }).join();
  EXPECT_FALSE(otherGot);
  MP_UnlockEngineRun();
  EXPECT_TRUE(MP_EngineRunLockHeld());
  MP_UnlockEngineRun();
  EXPECT_FALSE(MP_EngineRunLockHeld());
  MP_UnlockEngineRun();  // an unbalanced release is ignored
  // The extra release must not upset the count: a new thread can still take the lock, and gives it
  // back itself because ownership belongs to the thread.
  std::thread([&] {
    otherGot = MP_TryLockEngineRun();
    if (otherGot) MP_UnlockEngineRun();
  }).join();
  EXPECT_TRUE(otherGot);
}
