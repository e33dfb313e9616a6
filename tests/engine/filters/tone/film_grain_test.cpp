// Film grain: amplitude and blur by picture size, the position hash before
// the blur against hand-computed values, reproducible grain for a still
// picture and per video frame, the mask workers, panorama wrapping and the
// failure path.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/film_grain.h"
#include "engine/filters/tone/grain_common.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Rows 0 to 2 hold the kernel's own settings (strength, smoothing, mask curve), so the blend row
// follows at index 3.
constexpr int kBlendRow = 3;

// The mask curve in row 2 is flat at 1, so the grain acts at full strength on every tone unless a
// test replaces that curve.
MP_Params Grain(float strength, float smoothing) {
  MP_Params p = tonetest::record(kBlendRow);
  p.p[0][0] = strength;
  p.p[1][0] = smoothing;
  FilterTest::SetFlatCurve(p, 2, 1.0f);
  return p;
}

class FilmGrain : public ToneKernelTest {
 protected:
  // Frame number, panorama mode and the armed allocation failure outlive a single test. Resetting
  // them here rather than in the test bodies also covers a test that a failed ASSERT leaves early.
  void TearDown() override {
    MP_UI_SetVideoFrameNr(0);
    MP_UI_SetPanoramaMode(0);
    MP_ArmScratchBufferFailure(-1);
    ToneKernelTest::TearDown();
  }
};

// The size functions depend on their arguments alone, so these cases run without the engine
// fixture. The amplitude grows with the longer side and never drops below 1, which is why strength
// 0 still gives 1.
TEST(FilmGrainSizes, AmplitudeAndBlurFollowTheLongSide) {
  struct Case {
    int w, h;
    float strength;
    int amplitude;
  } amplitudes[] = {
      {1000, 800, 0.5f, 4096},  // trunc(1000 x 16383 / 4000 + 1)
      {800, 1000, 0.5f, 4096},
      {1000, 800, 0.0f, 1},
      {4000, 3000, 1.0f, 32767},
      {8000, 10, 1.0f, 32767},  // held to the 16-bit range
      {1000, 800, -3.0f, 1},    // a damaged fraction counts as 0
      {1000, 800, NAN, 1},
  };
  for (const Case& c : amplitudes) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.strength);
    EXPECT_EQ(MP_filmGrainAmplitude(c.w, c.h, c.strength), c.amplitude);
  }
  // The radius is side x 0.024 x smoothing - 1, held to at least 1: 1000 at 0.2 gives 4.8 - 1 =
  // 3.8. In these cases the pass count is the truncated radius held to 3, so 1.4 gives one pass
  // and 95 gives three.
  struct Blur {
    int side;
    float smoothing, radius;
    int passes;
  } blurs[] = {
      {1000, 0.0f, 1.0f, 1},    // held to radius 1
      {4000, 1.0f, 95.0f, 3},   // 4000 x 0.05 x 0.48 - 1
      {125, 1.0f, 2.0f, 2},     // 125 x 0.024 - 1
      {1000, 0.1f, 1.4f, 1},
      {1000, 0.2f, 3.8f, 3},
  };
  for (const Blur& b : blurs) {
    SCOPED_TRACE(testing::Message() << b.side << " at " << b.smoothing);
    const MP_FilmGrainBlur blur = MP_filmGrainBlur(b.side, b.side / 2, b.smoothing);
    EXPECT_NEAR(blur.radius, b.radius, 1e-4f);
    EXPECT_EQ(blur.passes, b.passes);
  }
}

TEST(FilmGrainSizes, NoiseBeforeTheBlurIsThePositionHash) {
  // Pixel (0, 0): u = 236, v = 246; (1, 0): u = 253, v = 257; with S =
  // 305419896 the 15-bit parts are 1504 and 6965.
  EXPECT_EQ(MP_filmGrainNoise(0, 0, 4096, MP_GRAIN_SEED), -3720);
  // The 15-bit part r becomes (r x 2A >> 15) - A. With A = 4096 that is r / 4 rounded down, minus
  // 4096: 1504 gives 376 - 4096 = -3720, and 6965 gives 1741 - 4096 = -2355.
  EXPECT_EQ(MP_filmGrainNoise(1, 0, 4096, MP_GRAIN_SEED), -2355);
  // The same hash written out in 64-bit arithmetic taken modulo 2^32.
  for (int y : {0, 3, 799}) {
    for (int x : {0, 1, 17, 999}) {
      const uint64_t u = 7ull * y + 236 + uint64_t(x) * (y + 17);
      const uint64_t v = 13ull * y + 246 + uint64_t(x) * (y + 11);
      // The subtraction may wrap below zero in 64 bits. The low 32 bits stay right all the same,
      // because 2^32 divides 2^64.
      const uint32_t h = uint32_t(u * v * 51379ull - uint64_t(MP_GRAIN_SEED) * 12727479ull);
      // Bits 16 to 30 give r in 0..32767, so the noise runs from -A to A - 1 and never reaches +A.
      const int r = int((h >> 16) & 0x7FFF);
      EXPECT_EQ(MP_filmGrainNoise(x, y, 4096, MP_GRAIN_SEED), (r * 8192 >> 15) - 4096) << x << ", " << y;
      // At amplitude 1 the scaled part r x 2 >> 15 is 0 or 1, which leaves only -1 and 0.
      const int n = MP_filmGrainNoise(x, y, 1, MP_GRAIN_SEED);
      EXPECT_TRUE(n == -1 || n == 0);
    }
  }
}

// Strength 0 does not switch the grain off: the amplitude is still 1, so a sample may drop by a
// level.
TEST_F(FilmGrain, StrengthZeroMovesEveryChannelByAtMostOneLevel) {
  const int w = 160, h = 120;
  const Picture src = TestPictures::Noise(w, h, 5, 0, 65535);
  const Picture out = tonetest::runBoth(MP_calcPixelAddGrain, w, h, src, Grain(0.0f, 0.0f));
  EXPECT_LE(tonetest::maxDiff(out, src), 1);
}

TEST_F(FilmGrain, StillPictureGrainIsTheSameOnEveryCallAndEachVideoFrameHasItsOwn) {
  const int w = 120, h = 90;
  const Picture src = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  const MP_Params p = Grain(0.8f, 0.1f);
  const Picture still = FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, src, p);
  EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, src, p), still);
  EXPECT_EQ(MP_GetRandomSeed(), MP_GRAIN_SEED) << "the generator stays in its seeded state";
  MP_UI_SetVideoFrameNr(3);
  const Picture frame3 = FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, src, p);
  EXPECT_NE(frame3, still);
  EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, src, p), frame3);
  // Three reseeds from the grain seed.
  MP_SetRandomSeed(MP_GRAIN_SEED);
  for (int k = 0; k < 3; ++k) {
    // The first draw gets its own statement because C++ does not fix the order of two calls within
    // one expression, and swapped draws would give another seed.
    const uint32_t a = uint32_t(MP_Random());
    MP_SetRandomSeed(a * 65536u + uint32_t(MP_Random()));
  }
  const uint32_t expected = MP_GetRandomSeed();
  // The generator already stands at the expected state here, so the kernel has to restart from the
  // grain seed itself to end there again.
  FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, src, p);
  EXPECT_EQ(MP_GetRandomSeed(), expected);
  // A different size changes the grain.
  const Picture other = FilterTest::RunKernel(MP_calcPixelAddGrain, w + 1, h, TestPictures::Uniform(w + 1, h, 30000, 30000, 30000), p);
  // Row 40 is compared over the first 120 pixels, each picture with its own row length. The
  // position hash takes no picture size; the amplitude does, through the long side (120 against
  // 121).
  EXPECT_FALSE(std::equal(frame3.begin() + 3 * w * 40, frame3.begin() + 3 * w * 41, other.begin() + 3 * (w + 1) * 40));
}

TEST_F(FilmGrain, GrainOfAFlatFieldAveragesNearZero) {
  const int w = 400, h = 300;
  // A mid-range level keeps grain of up to 1639 levels clear of 0 and 65535, where clipping would
  // distort the mean.
  const Picture src = TestPictures::Uniform(w, h, 32768, 32768, 32768);
  const Picture out = FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, src, Grain(0.5f, 0.05f));
  const int a = MP_filmGrainAmplitude(w, h, 0.5f);  // 1639
  double sum = 0.0, squares = 0.0;
  for (size_t i = 0; i < out.size(); i += 3) {
    const double d = double(out[i]) - 32768.0;
    EXPECT_EQ(out[i], out[i + 1]);
    EXPECT_EQ(out[i], out[i + 2]);
    sum += d;
    squares += d * d;
  }
  const double n = double(out.size() / 3);
  EXPECT_LT(std::fabs(sum / n), 0.02 * a);
  // Uniform noise in -A..A has deviation A / sqrt(3); the blur lowers it.
  const double deviation = std::sqrt(squares / n);
  // The lower bound (about 82 levels) catches grain that has vanished, which would pass the mean
  // check. The upper one lies just above 1 / sqrt(3) = 0.577.
  EXPECT_GT(deviation, 0.05 * a);
  EXPECT_LT(deviation, 0.58 * a);
}

TEST_F(FilmGrain, MaskCurveFadesTheGrainTowardsTheBrightestTones) {
  const int w = 96, h = 64;
  const float fading[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f};
  MP_Params masked = Grain(0.9f, 0.0f);
  FilterTest::SetCurve(masked, 2, fading);
  const MP_Params open = Grain(0.9f, 0.0f);
  // Mid grey lies where the curve is 1 (within the spline's ripple): the
  // masked worker gives the open worker's result within one level.
  const Picture mid = TestPictures::Uniform(w, h, 13000, 13000, 13000);
  const Picture midOpen = FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, mid, open);
  EXPECT_LE(tonetest::maxDiff(FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, mid, masked), midOpen), 1);
  // Without visible grain in the open result, the comparison above would hold trivially.
  EXPECT_GT(tonetest::meanDiff(midOpen, mid), 50.0);
  // Near white the curve falls towards 0.5: the grain shrinks.
  const Picture bright = TestPictures::Uniform(w, h, 61000, 61000, 61000);
  const double full = tonetest::meanDiff(FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, bright, open), bright);
  const double faded = tonetest::meanDiff(FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, bright, masked), bright);
  // The amplitude is about 708 for a long side of 96 at strength 0.9, so 61000 stays below white
  // and clipping cannot pass for fading.
  EXPECT_GT(full, 50.0);
  EXPECT_LT(faded, 0.9 * full);
  EXPECT_GT(faded, 0.3 * full);
}

TEST_F(FilmGrain, PanoramaModeWrapsTheBlurOnlyAtTheEdges) {
  const int w = 200, h = 120;
  const Picture src = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  const MP_Params p = Grain(0.7f, 0.5f);  // radius 1.4: one pass of radius 1
  const Picture plain = FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, src, p);
  MP_UI_SetPanoramaMode(1);
  const Picture wrapped = FilterTest::RunKernel(MP_calcPixelAddGrain, w, h, src, p);
  int edgeDifferences = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = 3 * (size_t(y) * w + x);
      // With radius 1 and a single pass, only the outermost rows and columns read across a border.
      const bool edge = x < 1 || y < 1 || x >= w - 1 || y >= h - 1;
      if (!edge) ASSERT_EQ(wrapped[i], plain[i]) << x << ", " << y;
      else edgeDifferences += wrapped[i] != plain[i];
    }
  // The border has 636 pixels and more than 160 must differ. Not all of them can be required to,
  // since wrapped and plain neighbours may blur to the same value.
  EXPECT_GT(edgeDifferences, (w + h) / 2);
}

TEST_F(FilmGrain, MissingScratchBufferWritesNothing) {
  const int w = 20, h = 10;
  const Picture src = TestPictures::Noise(w, h, 3);
  // The fill value 7 makes any write to the destination visible.
  Picture dst(src.size(), 7);
  Picture in = src;
  MP_Params p = Grain(0.5f, 0.1f);
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(MP_calcPixelAddGrain(w, h, in.data(), dst.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Picture(src.size(), 7));
  EXPECT_EQ(in, src);
}

}  // namespace
