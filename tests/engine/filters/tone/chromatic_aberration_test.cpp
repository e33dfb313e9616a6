// Chromatic aberration suppression on the CPU: hand-computed pulls towards
// grey on a three-pixel row, grey pictures and strength 0 unchanged, the
// radius rule, panorama wrap, geometry, in-place runs, thread counts and
// absurd records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Radius fraction for r pixels at full preview scale (r / 30, nudged up so
// that the product does not fall just below r).
float RadiusFor(int r) { return (static_cast<float>(r) + 0.01f) / 30.0f; }

MP_Params Record(int r, float strength) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = RadiusFor(r);
  p.p[1][0] = strength;
  MP_calcKernelWidths(r, &p);
  return p;
}

class ChromaticAberration : public ToneKernelTest {};

TEST_F(ChromaticAberration, RadiusRule) {
  MP_Params p = tonetest::record(2);
  struct Case {
    float slider, scale, unit;
    int want;
  } cases[] = {{0.4f, 1.0f, 1.0f, 12}, {0.4f, 0.5f, 1.0f, 6}, {0.4f, 1.0f, 0.25f, 3},
               {0.4f, 0.01f, 1.0f, 1}, {0.0f, 1.0f, 1.0f, 1},  {1.0f, 1.0f, 1.0f, 30},
               // a hostile record: the window stays inside the 500-row tables
               {100.0f, 1.0f, 1.0f, 500}, {1.0f, 1.0f, 40.0f, 500}};
  for (const Case& c : cases) {
    p.p[0][0] = c.slider;
    p.previewscalingfactor = c.scale;
    p.unit_kernel_multiplier = c.unit;
    EXPECT_EQ(MP_chromaticAberrationRadius(&p), c.want) << c.slider << " " << c.scale << " " << c.unit;
  }
}

TEST_F(ChromaticAberration, FringePixelIsPulledTowardsGreyByHandComputedAmount) {
  // Luminance weights 0.5 / 0.5 / 0: A = (40000, 20000, 30000) and
  // B = (20000, 40000, 30000) both have the plane luminance 30000.
  // Row A B A, radius 1: the centre weighs 1 x 20, each side exp(-1) x 20,
  // the mean channel difference is 2 e^-1 / (1 + 2 e^-1) x 40000 / 3 / 65535.
  struct Case {
    uint16_t side[3];
    int luminanceSide;
  } cases[] = {
      {{40000, 20000, 30000}, 30000},  // similar luminance: strong pull
      {{10000, 0, 10000}, 5000},       // very different luminance: counts less
  };
  for (const Case& c : cases) {
    MP_Params p = Record(1, 0.5f);
    p.lumr = 0.5f;
    p.lumg = 0.5f;
    p.lumb = 0.0f;
    const Picture src = {c.side[0], c.side[1], c.side[2], 20000, 40000, 30000, c.side[0], c.side[1], c.side[2]};
    const Picture out = tonetest::runBoth(MP_calcPixelChromaticAberration, 3, 1, src, p);
    const double e = std::exp(-1.0);
    const double similarity = 1.0 / (std::abs(c.luminanceSide - 30000) / 65535.0 + 0.05);
    const double d = std::abs(c.side[0] - 20000) + std::abs(c.side[1] - 40000) + std::abs(c.side[2] - 30000);
    const double mean = 2 * e * similarity * d / (20.0 + 2 * e * similarity) * 0.3333 / 65535.0;
    const double s = std::clamp((mean - 0.02) * 10.0, 0.0, 1.0);
    EXPECT_NEAR(out[3], 20000 * (1 - s) + 30000 * s, 1.0) << c.luminanceSide;
    EXPECT_NEAR(out[4], 40000 * (1 - s) + 30000 * s, 1.0) << c.luminanceSide;
    EXPECT_EQ(out[5], 30000);
    if (c.luminanceSide == 30000)
      EXPECT_GT(s, 0.6);
    else
      EXPECT_LT(s, 0.1);
  }
}

TEST_F(ChromaticAberration, GreyPicturesAndStrengthZeroStayUnchanged) {
  const int w = 41, h = 29;
  // A flat colour has no difference to pull by.
  const Picture flat = TestPictures::Uniform(w, h, 50000, 10000, 30000);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, flat, Record(5, 1.0f)), flat);
  // Grey pixels are pulled towards their own luminance: with 14-bit weights
  // summing to exactly 1 (0.25, 0.5, 0.25) that is their value.
  Picture grey = TestPictures::Noise(w, h, 8);
  for (size_t i = 0; i < grey.size(); i += 3) grey[i + 1] = grey[i + 2] = grey[i];
  MP_Params quarter = Record(5, 1.0f);
  quarter.lumr = 0.25f;
  quarter.lumg = 0.5f;
  quarter.lumb = 0.25f;
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, grey, quarter), grey);
  const Picture colour = TestPictures::Noise(w, h, 9);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, colour, Record(5, 0.0f)), colour);
  // The same with the full worker: through float and back, at most one level lower.
  MP_Params full = Record(5, 0.0f);
  full.p[2][1] = 99.99f;
  const Picture out = tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, colour, full);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(colour[i] - out[i], 1u) << i;
  EXPECT_NE(tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, colour, Record(5, 1.0f)), colour);
}

TEST_F(ChromaticAberration, PanoramaWrapsColumnsAroundTheBorder) {
  // Row of colour B with one A of the same luminance at the far right:
  // column 0 sees it only in panorama mode.
  const int w = 8;
  Picture src;
  for (int x = 0; x < w; ++x) {
    if (x == w - 1)
      src.insert(src.end(), {40000, 20000, 30000});
    else
      src.insert(src.end(), {20000, 40000, 30000});
  }
  MP_Params p = Record(2, 1.0f);
  p.lumr = 0.5f;
  p.lumg = 0.5f;
  p.lumb = 0.0f;
  MP_UI_SetPanoramaMode(0);
  Picture plain = tonetest::runBoth(MP_calcPixelChromaticAberration, w, 1, src, p);
  EXPECT_EQ(plain[0], 20000);
  EXPECT_NE(plain[3 * (w - 2)], 20000) << "the neighbour of A is pulled";
  MP_UI_SetPanoramaMode(1);
  Picture wrapped = tonetest::runBoth(MP_calcPixelChromaticAberration, w, 1, src, p);
  MP_UI_SetPanoramaMode(0);
  EXPECT_GT(wrapped[0], 20000);
  EXPECT_EQ(wrapped[3 * 3], 20000) << "columns far from A stay";
}

TEST_F(ChromaticAberration, GeometryBlendRowAndThreadCounts) {
  const int w = 64, h = 48;
  const Picture src = TestPictures::Noise(w, h, 21);
  MP_Params p = Record(4, 0.8f);
  tonetest::additiveSet(p, 3, 0.0f, 0.5f, 0.3f, 1.0f);
  restartEngine(1);
  const Picture one = tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, src, p);
  restartEngine(6);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, src, p), one);
  // Outside the set (right half): the source through float and back.
  for (int x = 40; x < w; ++x)
    for (int c = 0; c < 3; ++c) {
      const size_t i = 3 * (static_cast<size_t>(10) * w + x) + c;
      ASSERT_EQ(one[i], static_cast<uint16_t>(src[i] * (1.0f / 65535.0f) * 65535.0f)) << x;
    }
  // Inside the core of the set the full worker agrees with the fast one within a level.
  const Picture fast = tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, src, Record(4, 0.8f));
  for (int x = 0; x < 5; ++x) EXPECT_NEAR(one[3 * (10 * w + x)], fast[3 * (10 * w + x)], 1) << x;
  // Opacity 50 %: halfway between source and the full effect.
  MP_Params half = Record(4, 0.8f);
  half.p[2][1] = 50.0f;
  const Picture mixed = tonetest::runBoth(MP_calcPixelChromaticAberration, w, h, src, half);
  for (size_t i = 0; i < mixed.size(); i += 7) ASSERT_NEAR(mixed[i], 0.5 * (src[i] + fast[i]), 1.0) << i;
}

TEST_F(ChromaticAberration, AbsurdRecordsAndSizesFailCleanly) {
  Picture pixel = {1, 2, 3};
  MP_Params p = Record(3, 0.5f);
  // A picture whose working buffer cannot exist: refused before any write.
  EXPECT_EQ(MP_calcPixelChromaticAberration(1 << 30, 1 << 30, pixel.data(), pixel.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(pixel, (Picture{1, 2, 3}));
  EXPECT_EQ(MP_calcPixelChromaticAberration(3, 1, nullptr, pixel.data(), 6, 6, &p), MP_ZEROPOINTER);
  // Half widths and sliders far outside their ranges stay inside the tables.
  const Picture src = TestPictures::Noise(9, 7, 2);
  MP_Params wild = Record(3, 0.5f);
  wild.p[0][0] = std::numeric_limits<float>::quiet_NaN();
  wild.p[1][0] = std::numeric_limits<float>::infinity();
  for (short& lx : wild.lx) lx = 30000;
  wild.lx_max = -5;
  Picture out = tonetest::runBoth(MP_calcPixelChromaticAberration, 9, 7, src, wild);
  EXPECT_EQ(out.size(), src.size());
  wild.p[0][0] = 1e9f;
  for (short& lx : wild.lx) lx = -7;
  out = tonetest::runBoth(MP_calcPixelChromaticAberration, 9, 7, src, wild);
  EXPECT_EQ(out.size(), src.size());
}

}  // namespace
