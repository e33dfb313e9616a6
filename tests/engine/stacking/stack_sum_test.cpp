// The mean of a stacking run and the batch plan: hand-computed sums, the
// truncation of the integer mean, a run without frames, and the plan's
// figures for the sizes a photographer meets.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/types.h"
#include "engine/measure/estimators.h"
#include "engine/stacking/stack_sum.h"

namespace {

constexpr int kWidth = 5;
constexpr int kHeight = 3;
// Three channel values per pixel, 45 in all; the sums, frames and means in these tests all have
// this length.
constexpr size_t kValues = kWidth * kHeight * 3;

std::vector<unsigned short> Frame(unsigned short base) {
  std::vector<unsigned short> frame(kValues);
  // The pattern adds 0 to 3999 to the base, so the base must be at most 61536 for the cast not to
  // wrap.
  for (size_t i = 0; i < kValues; ++i) frame[i] = static_cast<unsigned short>(base + i * 997 % 4000);
  return frame;
}

TEST(StackMean, TenEqualFramesGiveTheFrameItself) {
  // The base of 56000 keeps values below 60000, yet ten of them can add up to almost 600000, far
  // more than 16 bits hold, so the sums need their 32 bits.
  const std::vector<unsigned short> frame = Frame(60000 - 4000);
  std::vector<uint32_t> sums(kValues, 0);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(MP_AddToStack(kWidth, kHeight, sums.data(), frame.data()), MP_SUCCESS);
  // Both targets start at 7, so a value the call left unwritten would show up in the comparison.
  std::vector<unsigned short> mean(kValues, 7);
  std::vector<float> meanFloat(kValues, 7.0f);
  ASSERT_EQ(MP_StackMean(kWidth, kHeight, sums.data(), 10, mean.data(), meanFloat.data()), MP_SUCCESS);
  EXPECT_EQ(mean, frame);
  for (size_t i = 0; i < kValues; ++i) EXPECT_FLOAT_EQ(meanFloat[i], frame[i] / 65535.0f) << i;
}

TEST(StackMean, TheIntegerMeanDropsTheRemainderTheFloatKeepsIt) {
  const std::vector<unsigned short> ones(kValues, 1), twos(kValues, 2);
  std::vector<uint32_t> sums(kValues, 0);
  MP_AddToStack(kWidth, kHeight, sums.data(), ones.data());
  MP_AddToStack(kWidth, kHeight, sums.data(), twos.data());
  std::vector<unsigned short> mean(kValues, 7);
  std::vector<float> meanFloat(kValues, 7.0f);
  // Each sum is 1 + 2 = 3 over two frames: the integer mean 1.5 is cut to 1, while the float mean
  // keeps 1.5 and is scaled to 0..1 by 65535.
  ASSERT_EQ(MP_StackMean(kWidth, kHeight, sums.data(), 2, mean.data(), meanFloat.data()), MP_SUCCESS);
  for (size_t i = 0; i < kValues; ++i) {
    EXPECT_EQ(mean[i], 1);
    EXPECT_FLOAT_EQ(meanFloat[i], 1.5f / 65535.0f);
  }
}

TEST(StackMean, WithoutFramesOrBuffersThereIsNoMeanAndNothingIsWritten) {
  const std::vector<uint32_t> sums(kValues, 12345);
  std::vector<unsigned short> mean(kValues, 7);
  std::vector<float> meanFloat(kValues, 7.0f);
  // A frame count of zero or less and an empty size give the same code; a missing sum buffer has
  // its own. The real sums of 12345 would leave visible traces if a mean were written before these
  // checks.
  EXPECT_EQ(MP_StackMean(kWidth, kHeight, sums.data(), 0, mean.data(), meanFloat.data()), MP_NORESOLUTION);
  EXPECT_EQ(MP_StackMean(kWidth, kHeight, sums.data(), -3, mean.data(), meanFloat.data()), MP_NORESOLUTION);
  EXPECT_EQ(MP_StackMean(0, kHeight, sums.data(), 2, mean.data(), meanFloat.data()), MP_NORESOLUTION);
  EXPECT_EQ(MP_StackMean(kWidth, kHeight, nullptr, 2, mean.data(), meanFloat.data()), MP_ZEROPOINTER);
  EXPECT_EQ(mean, std::vector<unsigned short>(kValues, 7));
  EXPECT_EQ(meanFloat, std::vector<float>(kValues, 7.0f));
}

TEST(StackMean, TheLargestSumsStayExact) {
  // 30,000 frames of 65,535 stay below 2^32.
  const std::vector<uint32_t> sums(kValues, 30000u * 65535u);
  std::vector<unsigned short> mean(kValues, 7);
  // The float target may be null when only the integer mean is wanted.
  ASSERT_EQ(MP_StackMean(kWidth, kHeight, sums.data(), 30000, mean.data(), nullptr), MP_SUCCESS);
  EXPECT_EQ(mean, std::vector<unsigned short>(kValues, 65535));
}

TEST(StackMemoryPlan, FiguresOfThePlan) {
  struct Case {
    int width, height, threads, frames;
    double available;
    double imageMB, ramMB, diskMB;
    int enough, planned;
    bool reduced;
  };
  // An image takes width x height x 6 bytes, 72 MB here, and each frame in work needs twice that.
  // With 16 threads and 40 frames the need is 16 x 144 = 2304 MB; 1500 MB is enough for 10, so the
  // plan drops to 10 threads. The disk holds one image per frame.
  const Case cases[] = {
      {4000, 3000, 8, 2, 4096.0, 72.0, 288.0, 144.0, 28, 8, false},
      {4000, 3000, 16, 40, 1500.0, 72.0, 2304.0, 2880.0, 10, 10, true},
      {4000, 3000, 8, 40, 2000.0, 72.0, 1152.0, 2880.0, 13, 8, false},
      {4000, 3000, 0, 1, 1024.0, 72.0, 144.0, 72.0, 7, 1, false},
      {4000, 3000, 100, 100, 100000.0, 72.0, 9216.0, 7200.0, 694, 64, false},
      // A header of 65535 x 65535 plans one frame at a time.
      {65535, 65535, 8, 3, 1024.0, 25769.017350, 154614.104100, 77307.052050, 0, 1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " threads " << c.threads);
    // The thread count is first brought into 1..64, so 0 plans one thread and 100 plans 64.
    // Neither counts as reduced; only a lack of memory does. The needed memory counts no more
    // threads than frames, yet the planned threads are not cut to the frame count, as the first
    // case shows.
    const SStackMemoryPlan plan = MP_PlanStackMemory(c.width, c.height, c.threads, c.frames, c.available);
    EXPECT_NEAR(plan.imageMB, c.imageMB, 1e-6);
    EXPECT_NEAR(plan.neededRamMB, c.ramMB, 1e-6);
    EXPECT_NEAR(plan.neededDiskMB, c.diskMB, 1e-6);
    EXPECT_EQ(plan.enoughFor, c.enough);
    EXPECT_EQ(plan.threads, c.planned);
    EXPECT_EQ(plan.reduced, c.reduced);
  }
}

TEST(StackMemoryPlan, NoSizeOnlyClampsTheThreads) {
  // A width of 0 leaves no image to plan for, so the memory figures stay out of the decision and
  // 99 threads are only cut to the upper bound of 64.
  const SStackMemoryPlan plan = MP_PlanStackMemory(0, 3000, 99, 5, 1024.0);
  EXPECT_EQ(plan.threads, 64);
  EXPECT_EQ(plan.imageMB, 0.0);
  EXPECT_FALSE(plan.reduced);
}

}  // namespace
