/*
 * Exercises the engine's process-wide state through its public calls: start-up and shutdown, the
 * main, scratch and bitmap buffers, the choice of calculation mode, timers and system queries. The
 * EngineState tests run on an engine the fixture has started, while the EngineLifecycle tests pair
 * MP_UI_Init with MP_UI_Exit themselves, to vary the arguments or watch the release. As the state
 * is global, whatever a test changes can reach the next one, so the calculation mode test restores
 * its limits. The exit test samples the globals between release steps and then compares the
 * samples.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/filters/neural/feature_layers.h"
#include "engine/display/preview_stamps.h"
#include "engine/selectivepainter/work_buffers.h"
#include "engine/core/seams/stencil_seam.h"
#include "engine/core/state_internal.h"
#include "engine/engine.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {
class EngineState : public EngineFixture {};
}  // namespace

// Requests outside 1 to 64 move to the nearer end, so -4 is stored as 1 and 100 as 64. Each case
// has its own start and exit, which keeps one thread count from carrying over.
TEST(EngineLifecycle, ThreadCountIsClampedAndScreenSizeStored) {
  struct Case {
    int requested, stored;
  };
  for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{8, 8}, Case{64, 64},
                       Case{100, 64}}) {
    EXPECT_EQ(MP_UI_Init("/tmp/textures/", c.requested, 3840, 2160), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetThreadCount(), c.stored) << c.requested;
    EXPECT_EQ(MP_UI_GetScreenWidth(), 3840);
    EXPECT_EQ(MP_UI_GetScreenHeight(), 2160);
    EXPECT_EQ(MP_UI_GetKeepBuffers(), 0);
    MP_UI_Exit();
  }
}

TEST_F(EngineState, FixtureStartsInCpuModeWithTheStartUpValues) {
  EXPECT_EQ(initResult, MP_SUCCESS);
  EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), 1073741824.0);
  EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
  EXPECT_GE(MP_UI_GetThreadCount(), 1);
  EXPECT_EQ(MP_MAX_DEBLUR_KERNELSIZE, 50);
  EXPECT_EQ(MP_DEBLUR_SAMPLE_DIVISOR, 93);
  EXPECT_EQ(g_StencilRingSamples, 5);
  EXPECT_EQ(g_StencilInnerRing, 0.75f);
  EXPECT_EQ(g_StencilOuterRing, 1.0f);
  EXPECT_EQ(g_StencilSpokeDensity, 0.25f);
  // Nothing is allocated by start-up itself.
  EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), 0u);
  EXPECT_EQ(MP_BitmapBuffer.buffer, nullptr);
}

TEST_F(EngineState, MainBuffersAreKeptWhenLargeEnoughAndMaskStartsFull) {
  MP_UI_AllocBuffers(100, 200, 0);
  unsigned short *rgb = MP_UI_GetBufferRGB48();
  unsigned short *mask = MP_UI_GetGrey16Buffer1();
  ASSERT_NE(rgb, nullptr);
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(MP_UI_GetGrey16Buffer2(), nullptr);
  // ASSERT rather than EXPECT ends the test at the first wrong pixel instead of printing up to
  // 20,000 failures.
  for (int i = 0; i < 100 * 200; ++i) ASSERT_EQ(mask[i], 0xFFFF) << i;  // even with clear 0
  rgb[100 * 200 * 3 - 1] = 7;  // the whole RGB48 buffer is usable
  MP_UI_GetGrey16Buffer2()[100 * 200 - 1] = 7;

  // Same pixel count, other shape: kept, and the stored shape is reported.
  mask[10] = 3;
  // Reuse depends on the pixel count: 200 x 100 needs the same 20,000 pixels as 100 x 200. The
  // getters then still answer 100 x 200, so they describe the allocation and not the latest
  // request.
  MP_UI_AllocBuffers(200, 100, 0);
  EXPECT_EQ(MP_UI_GetBufferRGB48(), rgb);
  EXPECT_EQ(MP_UI_GetBufferWidth(), 100);
  EXPECT_EQ(MP_UI_GetBufferHeight(), 200);
  EXPECT_EQ(mask[10], 3);  // a reused mask keeps its contents without clear
  // 2,500 pixels fit into the stored 20,000, so the pointer stays, but the non-zero last argument
  // sets mask[10] back from 3 to 0xFFFF.
  MP_UI_AllocBuffers(50, 50, 1);
  EXPECT_EQ(MP_UI_GetGrey16Buffer1(), mask);
  EXPECT_EQ(mask[10], 0xFFFF);  // clear refills the whole stored size
  EXPECT_EQ(mask[100 * 200 - 1], 0xFFFF);

  // More pixels: new buffers of the requested size, mask full again.
  MP_UI_AllocBuffers(300, 200, 0);
  // 60,000 pixels exceed the stored 20,000. The pointers in rgb and mask are stale from here on,
  // which is why the mask is fetched again.
  EXPECT_EQ(MP_UI_GetBufferWidth(), 300);
  EXPECT_EQ(MP_UI_GetBufferHeight(), 200);
  EXPECT_EQ(MP_UI_GetGrey16Buffer1()[300 * 200 - 1], 0xFFFF);

  MP_ReleaseBuffers(0);
  EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);
  EXPECT_EQ(MP_UI_GetGrey16Buffer1(), nullptr);
  EXPECT_EQ(MP_UI_GetGrey16Buffer2(), nullptr);
  EXPECT_EQ(MP_UI_GetBufferWidth(), 0);
  EXPECT_EQ(MP_UI_GetBufferHeight(), 0);
}

// -10 x -10 is in the list because its product is a positive 100, so testing the product alone
// would let it pass. INT_MAX squared is close to 2^62, and six bytes per RGB48 pixel take it past
// 2^64.
TEST_F(EngineState, UnusableBufferSizesLeaveEmptyRecords) {
  struct Case {
    int w, h;
  };
  // Non-positive sides, and sizes whose byte count does not fit in 64 bits.
  for (const Case c : {Case{0, 10}, Case{10, -1}, Case{-10, -10}, Case{INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    // A valid allocation comes first, so the null pointers below show that a bad request drops the
    // existing buffers too.
    MP_UI_AllocBuffers(64, 48, 0);
    MP_UI_AllocBuffers(c.w, c.h, 1);
    EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);
    EXPECT_EQ(MP_UI_GetGrey16Buffer1(), nullptr);
    EXPECT_EQ(MP_UI_GetGrey16Buffer2(), nullptr);
    EXPECT_EQ(MP_UI_GetBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetBufferHeight(), 0);

    MP_UI_AllocBitmapBuffer(c.w, c.h, 48);
    EXPECT_EQ(MP_BitmapBuffer.buffer, nullptr);
    EXPECT_EQ(MP_BitmapBuffer.width, 0);
    EXPECT_EQ(MP_BitmapBuffer.height, 0);
    EXPECT_EQ(MP_BitmapBuffer.bitsPerPixel, 0);
  }
}

TEST_F(EngineState, ScratchBufferGrowsOnlyAndFailureRecordsNothing) {
  EXPECT_EQ(MP_UI_GetScratchBuffer(0), nullptr);
  auto *first = static_cast<unsigned char *>(MP_UI_GetScratchBuffer(1000));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), 1000u);
  first[999] = 42;
  // The recorded size stays at 1000 after this call, so it is the capacity held and not the size
  // last asked for.
  EXPECT_EQ(MP_UI_GetScratchBuffer(500), first);  // smaller request: same buffer, same contents
  EXPECT_EQ(first[999], 42);
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), 1000u);

  // The hand-over bitmap does not touch the scratch buffer.
  MP_UI_AllocBitmapBuffer(10, 7, 12);  // 12 bits -> 1 byte per pixel
  ASSERT_NE(MP_BitmapBuffer.buffer, nullptr);
  EXPECT_EQ(MP_BitmapBuffer.width, 10);
  EXPECT_EQ(MP_BitmapBuffer.height, 7);
  EXPECT_EQ(MP_BitmapBuffer.bitsPerPixel, 12);
  MP_BitmapBuffer.buffer[10 * 7 - 1] = 1;
  EXPECT_EQ(MP_UI_GetScratchBuffer(1000), first);
  // 48 bits make 6 bytes per pixel, so 4 x 3 pixels take 72 bytes and index 71 is the last one.
  MP_UI_AllocBitmapBuffer(4, 3, 48);
  MP_BitmapBuffer.buffer[4 * 6 * 3 - 1] = 1;

  // A request that cannot be satisfied leaves null and size 0 behind, and
  // the next request allocates again.
  EXPECT_EQ(MP_UI_GetScratchBuffer(uint64_t(1) << 50), nullptr);
  // The earlier 1000-byte buffer is given up as well when the 2^50-byte request fails, so first
  // must not be used after this point.
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), 0u);
  EXPECT_NE(MP_UI_GetScratchBuffer(64), nullptr);
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), 64u);

  MP_ClearBuffer();
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), 0u);
  EXPECT_EQ(MP_UI_GetScratchBuffer(0), nullptr);
  EXPECT_NE(MP_UI_GetScratchBuffer(16), nullptr);
}

// The sums are divided by three as integers: 1+2+4 gives 7/3 = 2, 0+0+2 gives 0 and 10+20+31 gives
// 61/3 = 20. Three times 65535 does not fit in 16 bits, so the white pixel also checks that the
// sum is held in a wider type.
TEST_F(EngineState, Grey16FromRGB48AveragesWithTruncation) {
  const unsigned short rgb[] = {1, 2, 4, 65535, 65535, 65535, 0, 0, 2, 10, 20, 31};
  unsigned short grey[4] = {9, 9, 9, 9};
  MP_CalcGrey16FromRGB48(rgb, grey, 2, 2);
  EXPECT_EQ(grey[0], 2);
  EXPECT_EQ(grey[1], 65535);
  EXPECT_EQ(grey[2], 0);
  EXPECT_EQ(grey[3], 20);
  unsigned short untouched[1] = {9};
  // A null source, a zero width and a null target are each accepted as a call that writes nothing.
  MP_CalcGrey16FromRGB48(nullptr, untouched, 1, 1);
  MP_CalcGrey16FromRGB48(rgb, untouched, 0, 1);
  MP_CalcGrey16FromRGB48(rgb, nullptr, 1, 1);
  EXPECT_EQ(untouched[0], 9);
}

// A limit of 0 makes mode 2 or 3 unavailable, and the search only goes downwards. Request 3 with
// only limit 2 set selects 2, while request 2 with only limit 3 set selects 1 and not 3.
TEST_F(EngineState, CalcModeFallsBackToModesWithALimit) {
  struct Case {
    double limit2, limit3;
    int requested, selected;
  };
  // The limits and the forced mode are process-wide: put back afterwards.
  const double deviceLimits[2] = {MP_UI_GetMaxMemAllocSize(2), MP_UI_GetMaxMemAllocSize(3)};
  const Case cases[] = {
      {0, 0, 3, 1}, {0, 0, 2, 1}, {1e9, 0, 3, 2}, {1e9, 0, 2, 2},
      {0, 1e9, 3, 3}, {1e9, 1e9, 3, 3}, {0, 1e9, 2, 1}, {1e9, 1e9, 1, 1},
  };
  for (const Case &c : cases) {
    // Going back to CPU mode first keeps the mode selected by the previous case from passing as
    // the result of this one.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(2, c.limit2);
    MP_UI_SetMaxMemAllocSize(3, c.limit3);
    MP_UI_SetCalcMode(c.requested);
    EXPECT_EQ(MP_UI_GetCalcMode(), c.selected) << c.limit2 << " " << c.limit3 << " " << c.requested;
  }
  // Unknown modes change nothing.
  MP_UI_SetCalcMode(3);
  // Mode 3 could be selected just before because the last case left both limits at 1e9. Starting
  // from 3 shows that an unknown mode is ignored and does not trigger the fallback to 1.
  for (int mode : {0, 4, 5, -1}) {
    MP_UI_SetCalcMode(mode);
    EXPECT_EQ(MP_UI_GetCalcMode(), 3);
  }

  MP_UI_SetCalcForceMode(1);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
  // The result is in millions of pixels at 12 bytes each: 1073741824 / 12 / 1e6 is about 89.48.
  EXPECT_NEAR(MP_UI_GetMaxPictureSize(1), 1073741824.0 / 12 / 1e6, 1e-9);
  // Limits exist for modes 0..3 only.
  MP_UI_SetMaxMemAllocSize(4, 5e9);
  MP_UI_SetMaxMemAllocSize(-1, 5e9);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(4), 0.0);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(-1), 0.0);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(1), 1073741824.0);
  // The checks above are all EXPECT, which carries on after a failure. An ASSERT there could leave
  // the test early and skip this restoring.
  MP_UI_SetMaxMemAllocSize(2, deviceLimits[0]);
  MP_UI_SetMaxMemAllocSize(3, deviceLimits[1]);
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
}

TEST_F(EngineState, TimersCountMillisecondsOnTheSteadyClock) {
  MP_StartTimer();
  const double stamp = MP_GetTimeStamp();
  const double a = MP_GetElapsedMs(stamp);
  const double b = MP_GetElapsedMs(stamp);
  EXPECT_GE(a, 0.0);
  EXPECT_GE(b, a);
  // The timer was started before the stamp was taken and is stopped after a was read, so its span
  // encloses a.
  EXPECT_GE(MP_StopTimer(), a);
}

TEST_F(EngineState, MemoryAndDiskQueries) {
  float total = 0, available = 0;
  MP_UI_GetMemoryStatus(&total, &available);
  EXPECT_GT(total, 0.0f);
  EXPECT_GE(available, 1024.0f);
  MP_UI_GetMemoryStatus(nullptr, nullptr);

  QTemporaryDir dir;
  double diskTotal = 0, diskFree = 0;
  // The temporary byte array from toUtf8 lives until the end of this statement, so the pointer is
  // valid for the whole call but must not be stored.
  MP_UI_GetDiskFreeSpace(dir.path().toUtf8().constData(), &diskTotal, &diskFree);
  EXPECT_GT(diskTotal, 0.0);
  EXPECT_GE(diskFree, 0.0);
  EXPECT_LE(diskFree, diskTotal);

  // Unqueryable paths, the over-long ones included, answer -1 for both.
  const std::string longPath = "/" + std::string(5000, 'a');
  const std::string veryLong(200000, 'b');
  // The cast gives the list a single element type; a bare nullptr beside the strings would stop
  // its type from being deduced.
  for (const char *path : {static_cast<const char *>(nullptr), "", longPath.c_str(),
                           veryLong.c_str()}) {
    // Resetting both values makes sure that each -1 was written by this call and is not left over
    // from the previous path.
    diskTotal = diskFree = 0;
    MP_UI_GetDiskFreeSpace(path, &diskTotal, &diskFree);
    EXPECT_EQ(diskTotal, -1.0);
    EXPECT_EQ(diskFree, -1.0);
  }
  MP_UI_GetDiskFreeSpace(dir.path().toUtf8().constData(), nullptr, nullptr);
}

namespace {
// What each release step of MP_UI_Exit has undone when the next one starts.
struct Snapshot {
  bool scratch, maskWork, texture, brushStamp, createMask, mainBuffers, bitmap, network,
      networkScratch;
};
// Lives at namespace scope because the exit observer is a lambda without captures and could not
// reach a local vector.
std::vector<Snapshot> g_snapshots;

// Only looks and does not allocate: the scratch flag reads the size, since asking for the buffer
// itself could create one. The values are matched to the Snapshot fields by position, so both
// orders must change together. Texture 7 and network 255 are the slots the exit test fills.
Snapshot Take() {
  return {MP_UI_GetScratchBufferSize() > 0,
          MP_MaskWorkBuffers[0] != nullptr,
          MP_UI_GetTextureData(7) != nullptr,
          MP_UI_GetBrushStamp(nullptr, nullptr) != nullptr,
          MP_CreateMaskBuffer != nullptr,
          MP_UI_GetBufferRGB48() != nullptr,
          MP_BitmapBuffer.buffer != nullptr,
          MP_UI_IsAIBufferLoaded(255) != 0,
          MP_NN_FeaturePlane(0) != nullptr};
}
}  // namespace

TEST(EngineLifecycle, ExitReleasesInItsSixStepsAndLeavesNothingAllocated) {
  ASSERT_EQ(MP_UI_Init("", 2, 1920, 1080), MP_SUCCESS);
  ASSERT_NE(MP_UI_GetScratchBuffer(256), nullptr);
  // This block and the one for MP_CreateMaskBuffer are handed over to the engine. MP_UI_Exit
  // clears both pointers, and the test does not free them itself.
  MP_MaskWorkBuffers[0] = std::malloc(16);
  MP_MaskWorkBufferCount = 1;
  MP_UI_AllocTexture(7, 4, 4, 3, 1);
  MP_UI_DrawBrushStamp(8, 8, 255, 0, 0, 1.0f);
  MP_CreateMaskBuffer = std::malloc(16);
  // Values other than 0 and -1 are planted here, so the checks after the exit pass only if the
  // release resets them.
  MP_CreateMaskBufferCount = 2;
  MP_CreateMaskBufferSource = 5;
  MP_UI_AllocBuffers(8, 8, 0);
  MP_UI_AllocBitmapBuffer(8, 8, 16);
  MP_UI_SetAIBuffer(255, 3, 3, 0, 1, 1, 0, 27, 8, 8, 8, 3, 0, 0, 0, 0, 0, 0);
  // Feature planes left by an evaluation that did not finish.
  const std::vector<uint16_t> picture(8 * 8 * 3, 1000);
  ASSERT_EQ(MP_NN_CalcFeatureLayers(picture.data(), 8, 8, 1u), 1);

  g_snapshots.clear();
  // The observer runs before each release step and ignores the step number, because the order of
  // the entries already gives it.
  EngineInternal::SetExitStepObserver([](int) { g_snapshots.push_back(Take()); });
  MP_UI_Exit();
  EngineInternal::SetExitStepObserver(nullptr);
  // The observer sees nothing after the last step, so this seventh sample is taken by hand to show
  // what step 6 released.
  g_snapshots.push_back(Take());

  ASSERT_EQ(g_snapshots.size(), 7u);
  // Before step k, exactly the releases of steps 1..k-1 are done.
  const auto &s = g_snapshots;
  // Everything has to be present at first; otherwise a false flag later could mean that the item
  // was never allocated.
  EXPECT_TRUE(s[0].scratch && s[0].maskWork && s[0].texture && s[0].brushStamp &&
              s[0].createMask && s[0].mainBuffers && s[0].bitmap && s[0].network &&
              s[0].networkScratch);
  EXPECT_TRUE(!s[1].scratch && !s[1].maskWork && s[1].texture);             // step 1 done
  EXPECT_TRUE(!s[2].texture && s[2].brushStamp && s[2].createMask);       // step 2 done
  // No flag covers what step 3 releases, so this only checks that it leaves the items of the later
  // steps alone.
  EXPECT_TRUE(s[3].brushStamp && s[3].createMask && s[3].mainBuffers);    // step 3: geometry
  EXPECT_TRUE(!s[4].brushStamp && !s[4].createMask && s[4].mainBuffers);  // step 4 done
  EXPECT_TRUE(!s[5].mainBuffers && !s[5].bitmap && s[5].network && s[5].networkScratch);
  EXPECT_TRUE(!s[6].network && !s[6].networkScratch);

  EXPECT_EQ(MP_MaskWorkBufferCount, 0);
  EXPECT_EQ(MP_CreateMaskBufferCount, 0);
  EXPECT_EQ(MP_CreateMaskBufferSource, -1);
  EXPECT_EQ(MP_NN_FeaturePlane(0), nullptr);
  EXPECT_EQ(MP_UI_GetBufferWidth(), 0);
  EXPECT_EQ(MP_UI_GetTextureWidth(7), -1);
  EXPECT_EQ(MP_UI_GetAIBuffer_s1(255), 0);
}

TEST(EngineLifecycle, ExitTracesTheMaskBufferReleaseOnlyWhileLogging) {
  MP_UI_Init("", 1, 640, 480);
  // Capturing begins after start-up, so the text holds only what the exit prints.
  testing::internal::CaptureStdout();
  MP_UI_Exit();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n"),
            std::string::npos);

  MP_UI_Init("", 1, 640, 480);
  // Logging is on after MP_UI_Init, as the first half shows, so it is switched off after that call
  // and not before.
  MP_UI_SetLogOutput(0);
  testing::internal::CaptureStdout();
  MP_UI_Exit();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(EngineLifecycle, StartUpTracesItsSettings) {
  testing::internal::CaptureStdout();
  MP_UI_Init("", 1, 640, 480);
  // The text is collected before MP_UI_Exit, which keeps the exit traces out of the search.
  const std::string out = testing::internal::GetCapturedStdout();
  MP_UI_Exit();
  for (const char *line : {"MP_UI_SetAlignMTBSize: 4\r\n", "MP_UI_SetVideoResolutionModulo(2) \r\n",
                           "MP_UI_SetProgressBarUpdateDelayTime(250) \r\n",
                           "MP_UI_CalcZoomTable: 1\r\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line;
}
