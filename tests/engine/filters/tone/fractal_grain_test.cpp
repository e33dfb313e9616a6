// Fractal grain: run values and level grids, the single full-grid level
// against a grain plane built here from the generator's recurrence, no grain
// on small pictures, random variants, video frames, the HSV and HSL
// variants keeping hue and saturation, and the failure path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/tone/fractal_grain.h"
#include "engine/filters/tone/grain_common.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Checks the fractal grain kernels through exact arithmetic where one level can be predicted, and
// through statistics or colour properties where several levels mix. Records come from one builder,
// go through a kernel and are compared with the source, with a second run or with values from the
// local generator. The video frame number and the armed allocation failure are global engine
// state, so the fixture resets both after each of its tests.
constexpr int kBlendRow = 4;

// Rows 0 to 2 hold the sliders. The curve in row 3 is flat at 1.0, which lets the exact test below
// predict the grain without any curve factor.
MP_Params Grain(float iso, float random, float iterations) {
  MP_Params p = tonetest::record(kBlendRow);
  p.p[0][0] = iso;
  p.p[1][0] = random;
  p.p[2][0] = iterations;
  FilterTest::SetFlatCurve(p, 3, 1.0f);
  return p;
}

// The run pointer also serves as the variant's identity: tests compare it with a kernel's address
// to choose the tolerance or skip a check.
struct Variant {
  const char* name;
  tonetest::Kernel run;
};
const Variant kVariants[] = {{"rgb", MP_calcPixelFractalGrain},
                             {"hsv", MP_calcPixelFractalHSVGrain},
                             {"hsl", MP_calcPixelFractalHSLGrain}};

class FractalGrain : public ToneKernelTest {
 protected:
  // Both settings would leak into the next test if an assertion ended this one early; 0 is the
  // still picture state and -1 disarms the failure.
  void TearDown() override {
    MP_UI_SetVideoFrameNr(0);
    MP_ArmFrameworkAllocFailure(-1);
    ToneKernelTest::TearDown();
  }
};

// The engine recurrence written out for the test.
int Draw(uint32_t& s) {
  // The state has to be unsigned, because the product is meant to wrap modulo 2^32. The result is
  // bits 16 to 30, so 0 to 32767: state 1 becomes 2745024 and yields 41.
  s = s * 214013u + 2531011u;
  return int((s >> 16) & 0x7FFF);
}

// The stream states after the seeding of a still picture with Z reseeds.
std::vector<uint32_t> SeededStreams(int reseeds) {
  // All eight streams are seeded from one main generator, so the number of discarded draws and the
  // order of the streams both affect every later value.
  uint32_t main = MP_GRAIN_SEED;
  for (int k = 0; k < 17351; ++k) Draw(main);
  std::vector<uint32_t> streams(8);
  for (auto& s : streams) {
    // The high half is drawn in its own statement because two draws within one expression would
    // have no fixed order.
    const uint32_t a = uint32_t(Draw(main));
    s = a * 65536u + uint32_t(Draw(main));
    for (int k = 0; k < reseeds; ++k) {
      // A reseed takes both halves from the stream itself, not from the main generator, so the
      // streams stay independent of each other here.
      const uint32_t c = uint32_t(Draw(s));
      s = c * 65536u + uint32_t(Draw(s));
    }
  }
  return streams;
}

TEST(FractalGrainRun, ValuesAndLevelGrids) {
  // The expected numbers follow reseeds = 1000 x random and levels = 50 x iterations, with
  // fractions cut. The amplitude is base / (sqrt(levels) + 1), also cut: in the third case 1 / (5
  // + 1) gives 0.
  struct Case {
    float iso, random, iterations;
    int base, reseeds, levels, amplitude;
  } cases[] = {
      {1.0f, 0.5f, 0.0f, 32767, 500, 0, 32767},        // one level at A0
      {1.0f, 0.501f, 1.0f, 32767, 501, 50, 4059},      // 32767 / (sqrt(50) + 1)
      {0.0f, 0.0f, 0.5125f, 1, 0, 25, 0},              // 25.625 levels cut to 25
      {0.0625f, 1.0f, 0.1f, 4096, 1000, 5, 1265},      // 0.0625^0.75 = 1/8; 4096 / (sqrt(5) + 1)
      {7.0f, -1.0f, NAN, 32767, 0, 0, 32767},          // damaged sliders held to 0..1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.iso << " " << c.random << " " << c.iterations);
    MP_Params p = Grain(c.iso, c.random, c.iterations);
    const MP_FractalGrainRun run = MP_fractalGrainRun(&p);
    EXPECT_EQ(run.baseAmplitude, c.base);
    EXPECT_EQ(run.reseeds, c.reseeds);
    EXPECT_EQ(run.levels, c.levels);
    EXPECT_EQ(run.amplitude, c.amplitude);
  }
  // 1000 x 800 with B = 50: the levels d >= 50 have grids of 15 rows or
  // fewer; d = 49 (20 x 16) is the first laid out.
  EXPECT_FALSE(MP_fractalGrainLevelUsed(1000, 800, 50));
  // Level d divides both sides by d + 1, so 800 / 50 gives exactly 16 rows: a side of 16 is still
  // accepted.
  EXPECT_TRUE(MP_fractalGrainLevelUsed(1000, 800, 49));
  EXPECT_TRUE(MP_fractalGrainLevelUsed(1000, 800, 0));
  // One side below 16 is enough to drop a level, whether it is the width or the height, and even
  // at d = 0, the full grid.
  for (int d : {0, 1, 5}) {
    EXPECT_FALSE(MP_fractalGrainLevelUsed(15, 400, d));
    EXPECT_FALSE(MP_fractalGrainLevelUsed(400, 8, d));
  }
  EXPECT_FALSE(MP_fractalGrainLevelUsed(40, 40, 2));  // 13 x 13
  EXPECT_TRUE(MP_fractalGrainLevelUsed(40, 40, 1));   // 20 x 20, then 40 x 40
}

TEST_F(FractalGrain, OneLevelIsTheStreamsNoiseOnTheFullGrid) {
  const int w = 37, h = 21;
  const uint16_t grey = 30000;
  const Picture src = TestPictures::Uniform(w, h, grey, grey, grey);
  const MP_Params p = Grain(0.3f, 0.004f, 0.0f);  // Z = 4, B = 0
  const Picture out = tonetest::runBoth(MP_calcPixelFractalGrain, w, h, src, p);
  MP_Params copy = p;
  const int a = MP_fractalGrainRun(&copy).amplitude;
  // With an amplitude near 0 the expected picture would equal the source and the comparison below
  // would prove little.
  ASSERT_GT(a, 1000);
  const std::vector<uint32_t> streams = SeededStreams(4);
  // The kernel must leave the stored states as seeded, which means it draws from copies.
  for (int l = 0; l < 8; ++l) EXPECT_EQ(MP_GetRandomSeedN(l), streams[l]) << "stream " << l << " keeps its seeded state";
  for (int l = 0; l < 8; ++l) {
    uint32_t s = streams[l];
    // Each stream covers one eighth of the rows, with limits cut to whole rows. For h = 21 the
    // bands start at 0, 2, 5, 7, 10, 13, 15 and 18; a band ends where the next begins, so no row
    // is missed or drawn twice.
    const int first = int(float(l) * 0.125f * h), end = std::min(h, int(float(l + 1) * 0.125f * h));
    for (int y = first; y < end; ++y)
      for (int x = 0; x < w; ++x) {
        // Maps a draw to the range from -a to just under a: draw 0 gives -a and draw 16384 gives
        // exactly 0.
        const int noise = ((a * Draw(s)) >> 14) - a;
        // The noise is clipped as a 16-bit value centred on 32639, which limits the offset to
        // -32639..32896 before it is added to the pixel.
        const int o = std::clamp(32639 + noise, 0, 65535) - 32639;
        const int expected = std::clamp(int(grey) + o, 0, 65535);
        const size_t i = 3 * (size_t(y) * w + x);
        ASSERT_EQ(out[i], expected) << x << ", " << y;
        ASSERT_EQ(out[i + 1], expected);
        ASSERT_EQ(out[i + 2], expected);
      }
  }
}

TEST_F(FractalGrain, PicturesUnderSixteenPixelsGetNoGrain) {
  // Full ISO would give strong grain, so a level laid out by mistake could not hide within the
  // tolerance.
  for (const Variant& v : kVariants) {
    for (auto [w, h] : {std::pair{8, 8}, std::pair{15, 200}, std::pair{300, 12}}) {
      SCOPED_TRACE(testing::Message() << v.name << " " << w << " x " << h);
      const Picture src = TestPictures::Noise(w, h, 9, 1000, 64000);
      // The value and lightness variants go through HSV or HSL and back,
      // which may cost a truncated level even without grain.
      const Picture out = tonetest::runBoth(v.run, w, h, src, Grain(1.0f, 0.5f, 0.5f));
      EXPECT_LE(tonetest::maxDiff(out, src), v.run == MP_calcPixelFractalGrain ? 0 : 1);
    }
  }
}

// Root mean square difference. Both pictures must have the same size and must not be empty; the
// conversion to double keeps the squares from overflowing int.
double Deviation(const Picture& a, const Picture& b) {
  double sq = 0.0;
  for (size_t i = 0; i < a.size(); ++i) sq += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
  return std::sqrt(sq / double(a.size()));
}

TEST_F(FractalGrain, RandomVariantsDifferInPatternNotInStatistics) {
  const int w = 160, h = 120;
  const Picture src = TestPictures::Uniform(w, h, 32000, 32000, 32000);
  // 0.5 and 0.501 stand for 500 and 501 reseeds, so a single extra reseed has to change the whole
  // pattern.
  const Picture z500 = FilterTest::RunKernel(MP_calcPixelFractalGrain, w, h, src, Grain(0.2f, 0.5f, 0.1f));
  const Picture z501 = FilterTest::RunKernel(MP_calcPixelFractalGrain, w, h, src, Grain(0.2f, 0.501f, 0.1f));
  // Repeating the first setting after another one shows that no generator state carries over
  // between calls.
  EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelFractalGrain, w, h, src, Grain(0.2f, 0.5f, 0.1f)), z500);
  EXPECT_GT(tonetest::meanDiff(z500, z501), 100.0);
  const double d500 = Deviation(z500, src), d501 = Deviation(z501, src);
  EXPECT_GT(d500, 200.0);
  EXPECT_NEAR(d501 / d500, 1.0, 0.15);
}

TEST_F(FractalGrain, EachVideoFrameHasItsOwnReproducibleGrain) {
  const int w = 64, h = 48;
  const Picture src = TestPictures::Uniform(w, h, 32000, 32000, 32000);
  const MP_Params p = Grain(0.2f, 0.3f, 0.1f);
  // Has to run before the frame number is set, since that setting applies to every later call.
  const Picture still = FilterTest::RunKernel(MP_calcPixelFractalGrain, w, h, src, p);
  MP_UI_SetVideoFrameNr(2);
  const Picture frame2 = FilterTest::RunKernel(MP_calcPixelFractalGrain, w, h, src, p);
  EXPECT_NE(frame2, still);
  EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelFractalGrain, w, h, src, p), frame2);
}

// A hue wheel at several values with grey pixels in the first row.
Picture Wheel(int w, int h) {
  Picture pic(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float r, g, b;
      // Saturation cycles through 0.3, 0.45, 0.6, 0.75 and 0.9, while the value stays within
      // 0.25..0.75, leaving room for grain in both directions.
      const float s = y == 0 ? 0.0f : 0.3f + 0.6f * float(y % 5) / 4.0f;
      MP_HSVtoRGB(float(x) / float(w), s, 0.25f + 0.5f * float(y) / float(h), r, g, b);
      const size_t i = 3 * (size_t(y) * w + x);
      pic[i] = uint16_t(r * 65535.0f);
      pic[i + 1] = uint16_t(g * 65535.0f);
      pic[i + 2] = uint16_t(b * 65535.0f);
    }
  return pic;
}

TEST_F(FractalGrain, ValueAndLightnessVariantsKeepHueAndGreyStaysGrey) {
  const int w = 90, h = 40;
  const Picture src = Wheel(w, h);
  for (const Variant& v : kVariants) {
    if (v.run == MP_calcPixelFractalGrain) continue;
    SCOPED_TRACE(v.name);
    const Picture out = tonetest::runBoth(v.run, w, h, src, Grain(0.15f, 0.2f, 0.1f));
    EXPECT_GT(tonetest::meanDiff(out, src), 50.0);
    for (size_t i = 0; i < src.size(); i += 3) {
      if (i < size_t(3 * w)) {
        ASSERT_EQ(out[i], out[i + 1]) << "grey pixel " << i / 3;
        ASSERT_EQ(out[i], out[i + 2]) << "grey pixel " << i / 3;
        continue;
      }
      float h0, s0, v0, h1, s1, v1;
      MP_RGBtoHSV(src[i] / 65535.0f, src[i + 1] / 65535.0f, src[i + 2] / 65535.0f, h0, s0, v0);
      MP_RGBtoHSV(out[i] / 65535.0f, out[i + 1] / 65535.0f, out[i + 2] / 65535.0f, h1, s1, v1);
      // Near black the 16-bit steps weigh more in the recovered hue, and near white channels may
      // have been cut, so such pixels are left out.
      if (v1 < 0.05f || v1 > 0.95f) continue;
      const float dh = std::fabs(h1 - h0);
      // Hue is cyclic: 0.999 and 0.001 differ by 0.002, not by 0.998.
      ASSERT_LT(std::min(dh, 1.0f - dh), 0.004f) << "pixel " << i / 3;
      // Only the HSV variant can be held to this, since a change of HSL lightness alters HSV
      // saturation: pure red lifted to lightness 0.75 drops from saturation 1 to 0.5.
      if (v.run == MP_calcPixelFractalHSVGrain) {
        ASSERT_NEAR(s1, s0, 0.004f) << "pixel " << i / 3;
      }
    }
  }
}

TEST_F(FractalGrain, FailedPlaneWritesNothing) {
  const int w = 40, h = 30;
  const Picture src = TestPictures::Noise(w, h, 4);
  // The count is the number of allocations that still succeed, so the first, second and third
  // allocation fail in turn.
  for (int successes : {0, 1, 2}) {
    SCOPED_TRACE(successes);
    Picture in = src, dst(src.size(), 7);
    MP_Params p = Grain(0.5f, 0.5f, 0.2f);
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_calcPixelFractalGrain(w, h, in.data(), dst.data(), 6, 6, &p), MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
    // The fill value 7 reveals any partial write to the destination.
    EXPECT_EQ(dst, Picture(src.size(), 7));
    EXPECT_EQ(in, src);
  }
}

}  // namespace
