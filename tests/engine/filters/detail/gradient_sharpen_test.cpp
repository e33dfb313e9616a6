// Adaptive gradient sharpening: the working values of the rows, flat areas
// and "Stärke" 0, black pixels, the colour correction, an edge made sharper,
// in place equal to separate buffers, the blend and the failure path.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/gradient_sharpen.h"
#include "tests/engine/filters/detail/deblur_test_support.h"
#include "tests/engine/filters/filter_test_support.h"

namespace {

using DeblurTest::Samples;

constexpr const char* kName = "MP_calcPixelGradientSharpen";

class AdaptiveGradientSharpenTest : public DenoiseTest::Fixture {
 protected:
  // The operator's defaults, layer method 0 at 100 %, no geometry.
  MP_Params rec(float strength = 0.5f, float colour = 0.5f) const {
    // Row 6 is the layer row, with the method in p[6][0] and the opacity in p[6][1]. The -1 stands
    // for no mask curve row.
    MP_Params r = record(0.5f, -1, 6);
    r.p[1][0] = strength;
    r.p[2][0] = 0.5f;
    r.p[3][0] = 0.75f;
    r.p[4][0] = 0.75f;
    r.p[5][0] = colour;
    return r;
  }
};

// A soft vertical edge between two colours, with a little texture.
Samples SoftEdge(int w, int h) {
  // Green and blue are fixed fractions of red, 0.8 and 0.5, apart from truncation, so the edge
  // changes brightness but not colour direction. The brightest value, 12000 + 30000 + 800 = 42800,
  // leaves headroom for sharpening before a channel clips.
  return DenoiseTest::Picture(w, h, [&](int x, int y) {
    const float t = 1.0f / (1.0f + std::exp(-(x - w / 2) / 3.0f));
    const float v = 12000.0f + 30000.0f * t + static_cast<float>((x * 7 + y * 13) % 5) * 200.0f;
    return std::array<uint16_t, 3>{static_cast<uint16_t>(v), static_cast<uint16_t>(v * 0.8f),
                                   static_cast<uint16_t>(v * 0.5f)};
  });
}

TEST_F(AdaptiveGradientSharpenTest, RowsGiveTheWorkingValues) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity(kName));
  const MP_Params defaults = rec();
  const MP_GradientSharpenSettings s = MP_readGradientSharpenSettings(&defaults, 4000);
  EXPECT_EQ(s.window, 13);
  EXPECT_EQ(s.half, 6);
  EXPECT_NEAR(s.strength, 2.8284f, 1e-4f);
  EXPECT_EQ(s.smoothing, 1500) << "0.375 of the width";
  EXPECT_FLOAT_EQ(s.artefacts, 0.75f);
  EXPECT_FLOAT_EQ(s.noise, 0.75f);
  EXPECT_FLOAT_EQ(s.colour, 0.5f);
  MP_Params small = rec();
  small.p[0][0] = 0.0f;
  small.p[2][0] = 0.0f;
  // The low ends must still give usable sizes. Half of 13 is 6 in integers, but half of 1 would be
  // 0, so the half width is held at 1. A smoothing of 0 likewise yields 3 instead of an empty
  // window.
  const MP_GradientSharpenSettings t = MP_readGradientSharpenSettings(&small, 4000);
  EXPECT_EQ(t.window, 1);
  EXPECT_EQ(t.half, 1);
  EXPECT_EQ(t.smoothing, 3);
}

TEST_F(AdaptiveGradientSharpenTest, FlatAreasAndStrengthZeroKeepTheSource) {
  const Samples flat = TestPictures::Uniform(40, 30, 20000, 30000, 5000);
  // One unit of rounding is allowed on the flat picture, whereas strength 0 must return the source
  // bit for bit.
  EXPECT_LE(DeblurTest::MaxDifference(run(kName, 40, 30, flat, rec()), flat), 1) << "C1 = S on a flat area";
  const Samples edge = SoftEdge(60, 40);
  EXPECT_EQ(run(kName, 60, 40, edge, rec(0.0f)), edge) << "Stärke 0";
}

TEST_F(AdaptiveGradientSharpenTest, SharpensAnEdgeAndColourCorrectionKeepsTheColourDirection) {
  const int w = 80, h = 40;
  const Samples edge = SoftEdge(w, h);
  const Samples out = run(kName, w, h, edge, rec(0.5f, 1.0f));
  // The step across the edge grows.
  const auto at = [&](const Samples& p, int x) { return int(DenoiseTest::At(p, w, x, h / 2)[1]); };
  // Green is compared at columns 43 and 36 of the middle row, on either side of the centre at
  // column 40. In the source this step is about 12380, and the result has to exceed it.
  EXPECT_GT(at(out, w / 2 + 3) - at(out, w / 2 - 4), at(edge, w / 2 + 3) - at(edge, w / 2 - 4));
  // With full colour correction every pixel keeps its colour ratios.
  for (size_t i = 0; i < out.size(); i += 3) {
    // Ratios are lost when red clips; red is the largest channel, so testing it covers the other
    // two. Dark pixels are skipped because one unit of rounding weighs too much: at red 2000 it
    // shifts a ratio by 0.0005, but at red 400 by 0.0025, beyond the tolerance.
    if (out[i] >= 65535 || out[i + 2] < 1000) continue;
    ASSERT_NEAR(double(out[i + 1]) / out[i], double(edge[i + 1]) / edge[i], 0.002) << i / 3;
    ASSERT_NEAR(double(out[i + 2]) / out[i], double(edge[i + 2]) / edge[i], 0.002) << i / 3;
  }
}

TEST_F(AdaptiveGradientSharpenTest, BlackPixelsStayBlackAndGrey) {
  Samples pic = SoftEdge(40, 30);
  // Four black pixels sit in row 15 among coloured neighbours. They have no colour ratio to
  // preserve, so the correction must not tint them at either end or the middle of its setting.
  for (int x = 10; x < 14; ++x) {
    uint16_t* p = &pic[(static_cast<size_t>(15) * 40 + x) * 3];
    p[0] = p[1] = p[2] = 0;
  }
  for (const float colour : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(colour);
    const Samples out = run(kName, 40, 30, pic, rec(0.5f, colour));
    for (int x = 10; x < 14; ++x) {
      const uint16_t* p = DenoiseTest::At(out, 40, x, 15);
      // The assertions compare the channels with each other, not with 0.
      EXPECT_EQ(p[0], p[1]);
      EXPECT_EQ(p[1], p[2]);
    }
  }
}

TEST_F(AdaptiveGradientSharpenTest, InPlaceEqualsSeparateBuffersAndBlendsWork) {
  const int w = 64, h = 48;
  const Samples noise = TestPictures::Noise(w, h, 17, 1000, 64000);
  MP_Params blended = rec();
  // Layer method 3 at 60 % opacity, so the result depends on the source pixel being read before it
  // is overwritten in place.
  blended.p[6][0] = 3.0f;
  blended.p[6][1] = 60.0f;
  MP_Params shaped = rec();
  // The geometry takes row 7, directly after the layer row, and covers only the left part of the
  // picture.
  FilterTest::SetGeometry(shaped, 7, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const std::pair<const char*, MP_Params> cases[] = {{"defaults", rec()}, {"blend", blended}, {"geometry", shaped}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const Samples separate = run(kName, w, h, noise, c.second, false);
    EXPECT_EQ(separate, run(kName, w, h, noise, c.second, true));
    // Without this check, a kernel that merely copied its input would pass the in-place
    // comparison.
    EXPECT_NE(separate, noise);
  }
  const Samples out = run(kName, w, h, noise, shaped);
  // From column 32 on the geometry has no effect, yet the pixels still pass through the
  // conversion, so they are compared with the converted source and not the raw one.
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(DenoiseTest::At(out, w, x, y)[c], FilterTest::Converted(DenoiseTest::At(noise, w, x, y)[c]));
  MP_Params none = rec();
  none.p[6][1] = 0.0f;
  EXPECT_LE(DeblurTest::MaxDifference(run(kName, w, h, noise, none), noise), 1);
}

TEST_F(AdaptiveGradientSharpenTest, MissingScratchLeavesTheDestinationUntouched) {
  const Samples pic = TestPictures::Noise(20, 10, 3);
  // The argument is the number of scratch requests that succeed before one fails, so 0 makes the
  // first fail. The setting outlives the call, hence the reset to -1 before the checks.
  MP_ArmScratchBufferFailure(0);
  int result = 0;
  const Samples out = run(kName, 20, 10, pic, rec(), false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  // Separate buffers are needed here: the destination starts filled with 7, and any early write
  // would show.
  EXPECT_EQ(out, Samples(pic.size(), 7));
}

}  // namespace
