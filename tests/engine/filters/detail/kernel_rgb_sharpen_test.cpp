// Colour shake reduction: its job count, a known smear made sharper per
// channel, flat pictures and black channels left alone, in place equal to
// separate buffers, the geometry gate, the final blend and the failure paths.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/kernel_rgb_sharpen.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_traits.h"
#include "tests/engine/filters/detail/deblur_test_support.h"
#include "tests/engine/filters/filter_test_support.h"

namespace {

using DeblurTest::Samples;

// Passes the kernel's name and a record of adjusted defaults to the inherited run helper, then
// compares the output with the source, with a second run or with a contrast measure. Synthetic
// smeared blocks supply a blur the kernel can undo, while noise and flat pictures cover the cases
// without such a blur. Exact equality is demanded wherever the kernel has to leave samples alone,
// except at opacity 0, where one step is tolerated. The allocation failure counters stay armed
// until they are reset, so the last test disarms them after each run.
constexpr const char* kName = "MP_calcPixelKernelRGBSharpen";

class KernelRGBSharpenTest : public DenoiseTest::Fixture {};

TEST_F(KernelRGBSharpenTest, IsADispatchedWholeImageKernelWithMoreJobsOnLargePictures) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity(kName));
  EXPECT_EQ(MP_kernelNeedsWholeImage(kName), 1);
  struct Case {
    int w, h, jobs;
  };
  // The sizes sit on both sides of two pixel counts: 2000 x 999 is 1,998,000 and keeps the 4 jobs
  // passed in, 2000 x 1000 doubles them, and 2500 x 2000, at 5,000,000, makes them four times as
  // many.
  const Case cases[] = {{1000, 1000, 4}, {2000, 999, 4}, {2000, 1000, 8}, {2500, 1999, 8}, {2500, 2000, 16},
                        {6000, 4000, 16}};
  for (const Case& c : cases) EXPECT_EQ(MP_kernelRGBSharpenJobs(4, c.w, c.h), c.jobs) << c.w << " x " << c.h;
}

TEST_F(KernelRGBSharpenTest, SharpensEachChannelOfAHorizontalSmear) {
  const int w = 160, h = 120;
  const Samples smeared = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 6, 5), w, h, 9);
  const Samples out = run(kName, w, h, smeared, DeblurTest::Defaults());
  EXPECT_GT(DeblurTest::EdgeContrast(out, w, h, 4), DeblurTest::EdgeContrast(smeared, w, h, 4) * 1.1);
}

TEST_F(KernelRGBSharpenTest, FlatPicturesBlackChannelsAndTinyPicturesStay) {
  const Samples flat = TestPictures::Uniform(64, 48, 20000, 30000, 40000);
  EXPECT_EQ(run(kName, 64, 48, flat, DeblurTest::Defaults(), true), flat);
  EXPECT_EQ(run(kName, 64, 48, flat, DeblurTest::Defaults(), false), flat);
  Samples pic = DeblurTest::SmearHorizontal(DeblurTest::Blocks(64, 48, 3, 2), 64, 48, 5);
  // Clears the third channel of every pixel. It must come out as exactly 0, so nothing may leak in
  // from the two channels that still hold a picture.
  for (size_t i = 2; i < pic.size(); i += 3) pic[i] = 0;
  const Samples out = run(kName, 64, 48, pic, DeblurTest::Defaults());
  for (size_t i = 2; i < out.size(); i += 3) ASSERT_EQ(out[i], 0);
  // Shows that the other channels were really processed; an untouched copy would pass the check on
  // black as well.
  EXPECT_NE(out, pic);
  // Two pixels of width are too few for the kernel, which then has to hand back the source,
  // however noisy it is.
  const Samples tiny = TestPictures::Noise(2, 30, 1);
  EXPECT_EQ(run(kName, 2, 30, tiny, DeblurTest::Defaults()), tiny);
}

TEST_F(KernelRGBSharpenTest, InPlaceEqualsSeparateBuffers) {
  const int w = 64, h = 48;
  const Samples noise = TestPictures::Noise(w, h, 99, 1000, 64000);
  const Samples blocks = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 3, 31), w, h, 5);
  MP_Params blended = DeblurTest::Defaults();
  blended.p[kDeblurLayerRow][0] = 5.0f;
  blended.p[kDeblurLayerRow][1] = 40.0f;
  MP_Params shaped = DeblurTest::Defaults();
  FilterTest::SetGeometry(shaped, kDeblurGeometryRow, 0, {1, 0.3f, 0.4f, 0.5f, 0.5f, 1.0f, 0.4f, 0.5f});
  MP_Params mixed = DeblurTest::Defaults();
  mixed.p[kDeblurTypeRow][0] = 0.5f;
  // The pictures are held by pointer and outlive the loop; the records are copies, so a case
  // cannot alter another one's settings.
  const std::pair<const char*, std::pair<const Samples*, MP_Params>> cases[] = {
      {"defaults on noise", {&noise, DeblurTest::Defaults()}},
      {"defaults on blocks", {&blocks, DeblurTest::Defaults()}},
      {"layer method and opacity", {&blocks, blended}},
      {"geometry", {&blocks, shaped}},
      {"mixed estimate", {&blocks, mixed}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const Samples separate = run(kName, w, h, *c.second.first, c.second.second, false);
    // A kernel that overwrote samples which later pixels still read would give a different picture
    // here than with separate buffers.
    EXPECT_EQ(separate, run(kName, w, h, *c.second.first, c.second.second, true));
    EXPECT_NE(separate, *c.second.first);
  }
}

TEST_F(KernelRGBSharpenTest, GeometryOutsideAndOpacityZeroKeepTheSource) {
  const int w = 96, h = 64;
  const Samples pic = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 4, 8), w, h, 7);
  MP_Params left = DeblurTest::Defaults();
  FilterTest::SetGeometry(left, kDeblurGeometryRow, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const Samples out = run(kName, w, h, pic, left);
  // From column 48 on, the pixels lie outside the shape and must match to the bit; the check after
  // the loop makes sure the left half did change.
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(DenoiseTest::At(out, w, x, y)[c], DenoiseTest::At(pic, w, x, y)[c]);
  EXPECT_NE(out, pic);
  MP_Params none = DeblurTest::Defaults();
  none.p[kDeblurLayerRow][1] = 0.0f;
  EXPECT_LE(DeblurTest::MaxDifference(run(kName, w, h, pic, none), pic), 1);
}

TEST_F(KernelRGBSharpenTest, MissingMemoryLeavesTheDestinationUntouched) {
  const Samples pic = TestPictures::Noise(40, 30, 2);
  for (const int failure : {0, 1}) {
    SCOPED_TRACE(failure);
    // The number picks the allocator: case 0 refuses the first scratch buffer, case 1 grants one
    // framework allocation and refuses the second.
    if (failure == 0) MP_ArmScratchBufferFailure(0);
    else MP_ArmFrameworkAllocFailure(1);
    int result = 0;
    const Samples out = run(kName, 40, 30, pic, DeblurTest::Defaults(), false, &result);
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    // The destination must still hold its fill value 7, so a failed run may not even copy the
    // source into it.
    EXPECT_EQ(out, Samples(pic.size(), 7));
  }
}

}  // namespace
