// Deblur of the merged HDR picture: the merge's settings, black channels,
// flat areas kept by the detail mask in each of its three blends, in place
// equal to separate buffers, tiny pictures and the failure paths.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/deblur_hdr.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/detail/deblur_test_support.h"
#include "tests/engine/filters/filter_test_support.h"

namespace {

using DeblurTest::Samples;

// Runs the HDR deblur entry on synthetic pictures and compares whole output buffers or regions.
// The tests take their records from the shared merge rows, vary single rows, and pass them through
// one helper that runs the kernel in place or into a separate destination. Half-flat scenes tie
// the two sides of the mask together: the flat part must come back unchanged while the textured
// part must differ. The last test arms global allocation failures, which have to be disarmed
// before another run.
class DeblurHdrTest : public DenoiseTest::Fixture {
 protected:
  static Samples deblur(int w, int h, const Samples& pic, MP_Params rec, bool inPlace, int* result = nullptr) {
    return FilterTest::RunKernel(MP_calcDeblurForHDR, w, h, pic, rec, inPlace, result);
  }
};

// Left third flat, the rest smeared blocks.
Samples HalfFlat(int w, int h) {
  // The smear comes before the flat area is laid in, so the border at w / 3 stays a hard edge and
  // no block level bleeds into the flat columns.
  const Samples blocks = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 3, 17), w, h, 5);
  return DenoiseTest::Picture(w, h, [&](int x, int y) {
    const uint16_t* b = DenoiseTest::At(blocks, w, x, y);
    return x < w / 3 ? std::array<uint16_t, 3>{24000, 20000, 16000} : std::array<uint16_t, 3>{b[0], b[1], b[2]};
  });
}

TEST_F(DeblurHdrTest, MergeSettingsSharpenDetailAndKeepFlatAreas) {
  const int w = 120, h = 90;
  // With w = 120 the flat third is columns 0 to 39. The loop below ends at column 36, leaving out
  // the three columns beside the texture, where the mask may already pick up detail.
  const Samples pic = HalfFlat(w, h);
  const Samples out = deblur(w, h, pic, DeblurTest::MergeRecord(false, 1.0f), true);
  // Flat pixels away from the texture have the least detail: mask 0, input kept.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 3 - 3; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(DenoiseTest::At(out, w, x, y)[c], DenoiseTest::At(pic, w, x, y)[c]);
  // The mean covers the flat third too, but neighbouring samples there differ by 0 before and
  // after, so a rise has to come from the textured side.
  EXPECT_GT(DeblurTest::EdgeContrast(out, w, h, 4), DeblurTest::EdgeContrast(pic, w, h, 4));
}

TEST_F(DeblurHdrTest, BlackChannelStaysBlackAndInPlaceEqualsSeparate) {
  const int w = 64, h = 48;
  Samples pic = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 2, 23), w, h, 5);
  // Samples are interleaved, so a stride of 3 from index 0 clears red only; green and blue still
  // carry the pattern.
  for (size_t i = 0; i < pic.size(); i += 3) pic[i] = 0;
  const MP_Params records[] = {DeblurTest::MergeRecord(false, 1.0f), DeblurTest::MergeRecord(true, 0.25f),
                               DeblurTest::Defaults()};
  for (const MP_Params& rec : records) {
    SCOPED_TRACE(rec.p[0][0]);
    const Samples inPlace = deblur(w, h, pic, rec, true);
    const Samples separate = deblur(w, h, pic, rec, false);
    EXPECT_EQ(inPlace, separate);
    // Without this check a kernel that merely copied its input would pass the other two.
    EXPECT_NE(inPlace, pic);
    for (size_t i = 0; i < inPlace.size(); i += 3) ASSERT_EQ(inPlace[i], 0) << i / 3;
  }
}

TEST_F(DeblurHdrTest, EveryMaskBlendKeepsTheFlatArea) {
  const int w = 120, h = 90;
  const Samples pic = HalfFlat(w, h);
  // Reference for the layer rows: method 0 at 100 %, the same record as the first case.
  const Samples plain = deblur(w, h, pic, DeblurTest::MergeRecord(false, 1.0f), true);
  struct Case {
    const char* name;
    float method, opacity;
    int tolerance;  // the float blend and the 15-bit integer blend may drop a sample by one
  };
  const Case cases[] = {{"mask blend", 0, 100, 0}, {"method 33 folded into the mask", 33, 100, 1},
                        {"method and opacity, then the mask", 3, 70, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP_Params rec = DeblurTest::MergeRecord(false, 1.0f);
    rec.p[kDeblurLayerRow][0] = c.method;
    rec.p[kDeblurLayerRow][1] = c.opacity;
    const Samples out = deblur(w, h, pic, rec, false);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w / 3 - 3; ++x)
        for (int k = 0; k < 3; ++k)
          ASSERT_NEAR(DenoiseTest::At(out, w, x, y)[k], DenoiseTest::At(pic, w, x, y)[k], c.tolerance);
    EXPECT_NE(out, pic);
    // The method 0 case repeats the reference run, so only the other methods must differ from it.
    if (c.method != 0) {
      EXPECT_NE(out, plain);
    }
  }
  // Opacity 0: the layer blend gives the copy, and so does the mask.
  MP_Params none = DeblurTest::MergeRecord(false, 1.0f);
  none.p[kDeblurLayerRow][1] = 0.0f;
  EXPECT_LE(DeblurTest::MaxDifference(deblur(w, h, pic, none, false), pic), 1);
}

TEST_F(DeblurHdrTest, FlatTinyAndFailingRunsLeaveThePicture) {
  const Samples flat = TestPictures::Uniform(50, 40, 1000, 2000, 3000);
  EXPECT_EQ(deblur(50, 40, flat, DeblurTest::MergeRecord(false, 1.0f), true), flat);
  // A width of 3 gives a kernel radius of 3 / 4 = 0, so there is nothing to sharpen with, yet the
  // separate destination must still receive the picture.
  const Samples tiny = TestPictures::Noise(3, 9, 4);
  EXPECT_EQ(deblur(3, 9, tiny, DeblurTest::MergeRecord(false, 1.0f), false), tiny);
  const Samples pic = TestPictures::Noise(40, 30, 6);
  for (const int failure : {0, 1}) {
    SCOPED_TRACE(failure);
    if (failure == 0) MP_ArmScratchBufferFailure(0);
    else MP_ArmFrameworkAllocFailure(3);
    int result = 0;
    const Samples out = deblur(40, 30, pic, DeblurTest::MergeRecord(false, 1.0f), false, &result);
    // Both hooks are disarmed before the checks, so neither failure carries over into the next
    // pass or test.
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    // The destination still holds its fill value 7 in every sample: a failed run writes nothing,
    // not even a partial copy.
    EXPECT_EQ(out, Samples(pic.size(), 7));
  }
}

}  // namespace
