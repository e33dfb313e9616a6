// Camera-shake reduction on the luminance: a known smear made sharper, flat
// and tiny pictures left alone, in place equal to separate buffers, the
// geometry gate, the final blend, strength 0, and the failure paths.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/kernel_sharpen.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/detail/deblur_test_support.h"
#include "tests/engine/filters/filter_test_support.h"

namespace {

using DeblurTest::Samples;

// Checks the luminance deblur kernel by running it over synthetic pictures and comparing whole
// buffers. Each test starts from the default record and changes only the rows it is about, so a
// difference can be traced to that control. Where a result must equal the source or a second run,
// a companion check often demands that some samples changed, since a kernel that did nothing would
// otherwise pass. The last test also calls the kernel function directly to reach its own pointer
// checks.
constexpr const char* kName = "MP_calcPixelKernelSharpen";

class KernelSharpenTest : public DenoiseTest::Fixture {};

TEST_F(KernelSharpenTest, IsTheDispatchedKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity(kName)); }

TEST_F(KernelSharpenTest, SharpensAHorizontalSmear) {
  const int w = 160, h = 120;
  const Samples sharp = DeblurTest::Blocks(w, h, 6, 5);
  const Samples smeared = DeblurTest::SmearHorizontal(sharp, w, h, 9);
  const Samples out = run(kName, w, h, smeared, DeblurTest::Defaults());
  const double before = DeblurTest::EdgeContrast(smeared, w, h, 4);
  const double after = DeblurTest::EdgeContrast(out, w, h, 4);
  EXPECT_GT(after, before * 1.1) << before << " -> " << after;
  // One factor per pixel for all three channels: the colour ratios stay.
  for (size_t i = 0; i < out.size(); i += 3) {
    // Dark pixels are skipped because whole-number rounding distorts their ratio: one step is 1 %
    // of 100, the entire tolerance, but only 0.05 % of 2000. A first channel at 65535 may have
    // been clipped, which breaks the ratio too.
    if (out[i] < 2000 || out[i] >= 65535) continue;
    EXPECT_NEAR(double(out[i + 2]) / out[i], double(smeared[i + 2]) / smeared[i], 0.01);
  }
}

TEST_F(KernelSharpenTest, FlatAndTinyPicturesStayAsTheyAre) {
  const Samples flat = TestPictures::Uniform(64, 48, 20000, 30000, 40000);
  EXPECT_EQ(run(kName, 64, 48, flat, DeblurTest::Defaults(), true), flat) << "in place";
  EXPECT_EQ(run(kName, 64, 48, flat, DeblurTest::Defaults(), false), flat) << "separate";
  // A side under 4 pixels has no kernel window.
  for (const auto& size : {std::pair{3, 40}, std::pair{40, 2}, std::pair{1, 1}}) {
    // Packs both sides into one number for the failure message: 3 x 40 shows as 340 and 40 x 2 as
    // 4002.
    SCOPED_TRACE(size.first * 100 + size.second);
    const Samples noise = TestPictures::Noise(size.first, size.second, 8);
    EXPECT_EQ(run(kName, size.first, size.second, noise, DeblurTest::Defaults(), false), noise);
    EXPECT_EQ(run(kName, size.first, size.second, noise, DeblurTest::Defaults(), true), noise);
  }
}

// Neighbouring pixels feed into each result, so writing into the source too early would change
// what later pixels read. Each record sends the data through another route, such as the layer
// blend, the gradient mix or the geometry, and every route has to give the same picture both ways.
TEST_F(KernelSharpenTest, InPlaceEqualsSeparateBuffers) {
  const int w = 64, h = 48;
  const Samples noise = TestPictures::Noise(w, h, 77, 1000, 64000);
  const Samples blocks = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 3, 9), w, h, 5);
  MP_Params blended = DeblurTest::Defaults();
  blended.p[kDeblurLayerRow][0] = 3.0f;
  blended.p[kDeblurLayerRow][1] = 60.0f;
  MP_Params gradient = DeblurTest::Defaults();
  gradient.p[kDeblurTypeRow][0] = 0.6f;
  gradient.p[kDeblurRadiusRow][0] = 0.2f;
  MP_Params shaped = DeblurTest::Defaults();
  FilterTest::SetGeometry(shaped, kDeblurGeometryRow, 0, {1, 0.3f, 0.4f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
  struct Case {
    const char* name;
    const Samples* pic;
    MP_Params rec;
  };
  const Case cases[] = {{"defaults on noise", &noise, DeblurTest::Defaults()},
                        {"defaults on smeared blocks", &blocks, DeblurTest::Defaults()},
                        {"layer method and opacity", &blocks, blended},
                        {"gradient mix", &blocks, gradient},
                        {"geometry", &blocks, shaped}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Samples separate = run(kName, w, h, *c.pic, c.rec, false);
    const Samples inPlace = run(kName, w, h, *c.pic, c.rec, true);
    EXPECT_EQ(separate, inPlace);
    // Rules out the case where both runs agree only because neither changed the picture.
    EXPECT_NE(separate, *c.pic);
  }
}

TEST_F(KernelSharpenTest, StrengthZeroAndGeometryOutsideKeepTheSource) {
  const int w = 96, h = 64;
  const Samples pic = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 4, 3), w, h, 7);
  MP_Params weak = DeblurTest::Defaults();
  // Compared exactly, unlike opacity 0 in the blend test, where one step of difference is allowed.
  weak.p[kDeblurStrengthRow][0] = 0.0f;
  EXPECT_EQ(run(kName, w, h, pic, weak), pic) << "Stärke 0: every factor is 1";
  // An additive set over the left half only: the right half (opacity 0) keeps the source.
  MP_Params left = DeblurTest::Defaults();
  FilterTest::SetGeometry(left, kDeblurGeometryRow, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const Samples out = run(kName, w, h, pic, left);
  int changedLeft = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
        // The right half starts at column 48 and must match the source to the bit. On the left
        // only columns 5 to 31 and rows 17 to 47 are counted, well inside the shape and away from
        // the picture's border.
        if (x >= w / 2) {
          ASSERT_EQ(out[i], pic[i]) << x << "," << y;
        } else if (x > 4 && x < w / 3 && y > h / 4 && y < 3 * h / 4) {
          // Adds 1 for each changed sample. The counted area has 27 * 31 pixels with 3 channels,
          // 2511 samples, of which more than 100 must differ.
          changedLeft += out[i] != pic[i];
        }
      }
  EXPECT_GT(changedLeft, 100);
}

TEST_F(KernelSharpenTest, OpacityMixesTheResultIntoTheSource) {
  const int w = 80, h = 60;
  const Samples pic = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 4, 13), w, h, 7);
  const Samples full = run(kName, w, h, pic, DeblurTest::Defaults());
  MP_Params none = DeblurTest::Defaults();
  none.p[kDeblurLayerRow][1] = 0.0f;
  EXPECT_LE(DeblurTest::MaxDifference(run(kName, w, h, pic, none), pic), 1);
  MP_Params half = DeblurTest::Defaults();
  half.p[kDeblurLayerRow][1] = 50.0f;
  const Samples mixed = run(kName, w, h, pic, half);
  // Half opacity has to land on the mean of source and full result. Dividing by 2.0 keeps the
  // fraction: 101 and 104 give 102.5, so both 102 and 103 pass whichever way the kernel rounds.
  for (size_t i = 0; i < pic.size(); ++i) ASSERT_NEAR(mixed[i], (int(pic[i]) + int(full[i])) / 2.0, 1.0) << i;
}

TEST_F(KernelSharpenTest, MissingMemoryLeavesTheDestinationUntouched) {
  const Samples pic = TestPictures::Noise(40, 30, 2);
  struct Case {
    const char* name;
    void (*arm)();
  };
  // The argument is the number of allocations granted before one fails: the first scratch buffer
  // is refused at once, whereas two framework allocations succeed and the third fails.
  const Case cases[] = {{"scratch buffer", [] { MP_ArmScratchBufferFailure(0); }},
                        {"kernel workspace", [] { MP_ArmFrameworkAllocFailure(2); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arm();
    int result = 0;
    const Samples out = run(kName, 40, 30, pic, DeblurTest::Defaults(), false, &result);
    // Both counters are reset whichever was armed, so that neither the checks below nor the next
    // case run into a leftover failure.
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(pic.size(), 7));
  }
  MP_Params rec = DeblurTest::Defaults();
  Samples src = pic;
  // Each call has a single null argument, first a picture and then the record, so the error code
  // can only stem from that one.
  EXPECT_EQ(MP_calcPixelKernelSharpen(40, 30, nullptr, src.data(), 6, 6, &rec), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelKernelSharpen(40, 30, src.data(), src.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

}  // namespace
