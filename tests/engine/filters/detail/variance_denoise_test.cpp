// Variance denoise: the radius rule, a hand-computed 3 x 3 window, a slow
// reference over whole pictures (also narrower than the window, and in
// panorama mode), the uniform picture, a long edge, the cut-off and wrapped
// borders, the mask, the blend and the failures.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/variance_denoise.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

// Looked up by name on each run, so the tests go through the same entry as a caller that only
// knows the kernel's name.
constexpr const char* kName = "MP_calcPixelDeNoiseVariance";

class VarianceDenoiseTest : public DenoiseTest::Fixture {
 protected:
  // "Radius" p, "Schärfe" sharpness; the half widths filled as the executor
  // fills them for this kernel (kernel_exponent pinned to the circle).
  MP_Params rec(float radius, float sharpness, float mask = 1.0f, float method = 0.0f,
                float opacity = 100.0f) const {
    // The mask goes into row 2 and the method and opacity into row 3; row 1 is left for the
    // sharpness set next.
    MP_Params r = record(radius, 2, 3, mask, method, opacity);
    r.p[1][0] = sharpness;
    r.kernel_exponent = 1.0f;
    // The width table has to be filled for the radius the kernel works out itself, or the rows of
    // its window would have the wrong lengths. Slider 0.06 at preview scale 1 gives 3, and slider
    // 0 gives 0, which is raised to 1.
    const int R = static_cast<int>(radius * 50.0f * r.previewscalingfactor);
    MP_calcKernelWidths(R < 1 ? 1 : R, &r);
    return r;
  }
};

// Independent reference: the formula of the filter in double precision,
// with the spatial weight read as the table holds it.
Samples Reference(const Samples& src, int w, int h, const MP_Params& r, bool panorama) {
  const int o = MP_calcVarianceRadius(&r);
  // Scales a squared distance so that 2 x o x o lands on 65535, the last table index. With o = 1 a
  // direct neighbour gives 32767.5, cut to 32767, and a diagonal one gives 65535.
  const float q = 65535.0f / (static_cast<float>(o) * 2.0f * static_cast<float>(o));
  // Maps sharpness 0..1 to an exponent of 0.001..1. It must stay above zero: pow(0, 0) is 1, which
  // would make equal samples count as fully different.
  const double e = r.p[1][0] * 0.999 + 0.001;
  auto lum = [&](int x, int y) {
    const uint16_t* p = At(src, w, x, y);
    // Luminance in 14-bit fixed point, with the weights and the result truncated. Done in floating
    // point it would differ by a step here and there, and every range weight depends on it.
    return (int(r.lumr * 16384.0f) * p[0] + int(r.lumg * 16384.0f) * p[1] + int(r.lumb * 16384.0f) * p[2]) >> 14;
  };
  Samples out(src.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int Lc = lum(x, y);
      double S = 0, SK = 0, Sc[3] = {0, 0, 0};
      for (int dy = -o; dy <= o; ++dy) {
        // Rows outside the picture are dropped in panorama mode too; only columns wrap.
        if (y + dy < 0 || y + dy >= h) continue;
        const int hw = r.lx[MP_MAX_KERNEL_HEIGHT + dy];
        for (int dx = -hw; dx <= hw; ++dx) {
          int sx = x + dx;
          if (panorama) {
            // The second modulo brings negative columns back into range: at w = 7, column -10
            // gives -3, then 4. When the window is wider than the picture, one column is counted
            // several times at different distances, which is intended here.
            sx = ((sx % w) + w) % w;
          } else if (sx < 0 || sx >= w) {
            continue;
          }
          const float t = static_cast<float>(dx * dx + dy * dy) * q;
          // Truncated like a table index and capped at 65535, so the spatial weight never falls
          // below exp(-1).
          const int n = t >= 65535.0f ? 65535 : static_cast<int>(t);
          const double W = std::exp(-n / 65535.0);
          const double dL = std::abs(lum(sx, y + dy) - Lc) / 65535.0;
          // The 0.05 avoids a division by zero and limits the range weight to 20 for equal
          // luminance; at the largest difference it is about 0.95.
          const double O = W / (dL + 0.05);
          S += O;
          SK += O * std::pow(dL, e);
          for (int k = 0; k < 3; ++k) Sc[k] += O * At(src, w, sx, y + dy)[k];
        }
      }
      // S cannot be zero, because the centre pixel alone adds 1 / 0.05 = 20. The share k is the
      // weighted mean of dL^e: near 0 the window mean is taken, near 1 the source pixel is kept.
      const double k = SK / S;
      for (int c = 0; c < 3; ++c) {
        const double v = (1 - k) * Sc[c] / S + k * At(src, w, x, y)[c];
        out[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(std::clamp(v, 0.0, 65535.0));
      }
    }
  }
  return out;
}

// Compares over the length of a, so b must hold at least as many samples.
int MaxDifference(const Samples& a, const Samples& b) {
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
  return worst;
}

TEST_F(VarianceDenoiseTest, RadiusFollowsTheSliderPreviewScaleAndMultiplier) {
  struct Case {
    float p, psf, multiplier;
    int radius;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The product slider x 50 x scale x multiplier is truncated and held within 1..50: 0.2 x 50 x
  // 0.5003 = 5.003 gives 5, and 0.01 x 50 = 0.5 gives 0, raised to 1. A NaN slider also has to end
  // at 1.
  const Case cases[] = {{0.0f, 1.0f, 1.0f, 1}, {0.2f, 1.0f, 1.0f, 10}, {1.0f, 1.0f, 1.0f, 50},
                        {1.0f, 0.5f, 1.0f, 25}, {0.2f, 1.0f, 0.5003f, 5}, {0.01f, 1.0f, 1.0f, 1},
                        {nan, 1.0f, 1.0f, 1},   {7.0f, 1.0f, 1.0f, 50},   {-3.0f, 1.0f, 1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.p << " psf " << c.psf << " mult " << c.multiplier);
    MP_Params r{};
    r.p[0][0] = c.p;
    r.previewscalingfactor = c.psf;
    r.unit_kernel_multiplier = c.multiplier;
    EXPECT_EQ(MP_calcVarianceRadius(&r), c.radius);
  }
}

// Minimum radius: a 3 x 3 window. Plane = R. Pixel (4, 5) sees the bright
// pixel (4, 4) straight above: q = 65535 / 2, so the spatial weights are
// 1, E[32767] = exp(-0.49999) at distance 1 and E[65535] = exp(-1) on the
// diagonals; range weight 20 at dL 0 and 1 / (10000 / 65535 + 0.05) for the
// bright one; keep share (10000 / 65535)^1 with "Schärfe" 1.
TEST_F(VarianceDenoiseTest, MinimumRadiusIsAThreeByThreeWindowWithHandComputedWeights) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(9, 9, [](int x, int y) {
    return x == 4 && y == 4 ? RGB{20000, 20000, 20000} : RGB{10000, 10000, 10000};
  });
  const Samples out = run(kName, 9, 9, src, rec(0.0f, 1.0f));
  const double side = std::exp(-32767.0 / 65535.0), corner = std::exp(-1.0);
  const double u = 10000.0 / 65535.0;
  const double bright = side / (u + 0.05);
  // Around (4, 5) three direct neighbours, four diagonal ones and the centre are all 10000 and get
  // range weight 20.
  const double S = 20.0 * (1.0 + 3.0 * side + 4.0 * corner) + bright;
  const double k = bright * u / S;
  // The window mean lies bright x 10000 / S above 10000, about 337, and the keep share of about
  // 0.005 pulls it back to about 10335.
  const double expected = 10000.0 + (1.0 - k) * bright * 10000.0 / S;
  EXPECT_NEAR(At(out, 9, 4, 5)[0], expected, 1.0);
  EXPECT_EQ(At(out, 9, 4, 5)[0], At(out, 9, 5, 4)[0]) << "the window is symmetric";
  // Two rows or columns away the bright pixel is outside the window.
  for (const auto& p : {std::array<int, 2>{4, 6}, {6, 4}, {2, 2}, {6, 6}}) {
    EXPECT_EQ(At(out, 9, p[0], p[1])[0], 10000) << p[0] << "," << p[1];
  }
}

TEST_F(VarianceDenoiseTest, MatchesTheSlowReferenceAlsoForNarrowPicturesAndInPanoramaMode) {
  struct Case {
    int w, h;
    float radius;
    bool panorama;
  };
  // 0.06 -> radius 3; 0.2 -> radius 10, wider than the 7-pixel picture.
  const Case cases[] = {{23, 17, 0.06f, false}, {23, 17, 0.06f, true}, {7, 9, 0.2f, false}, {7, 9, 0.2f, true},
                        {1, 1, 0.06f, false},   {1, 5, 0.06f, true},   {12, 1, 0.06f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius << " panorama " << c.panorama);
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    const Samples src = TestPictures::Noise(c.w, c.h, 11, 1000, 60000);
    const MP_Params r = rec(c.radius, 0.6f);
    const Samples out = run(kName, c.w, c.h, src, r);
    // One step of slack, since a tiny rounding difference near a whole number changes the
    // truncated sample.
    EXPECT_LE(MaxDifference(out, Reference(src, c.w, c.h, r, c.panorama)), 1);
  }
}

TEST_F(VarianceDenoiseTest, UniformPictureIsExactAndLongEdgeKeepsItsPlace) {
  const Samples flat = TestPictures::Uniform(30, 20, 257, 40000, 65535);
  // With every dL at 0 the keep share is 0 and the mean equals the pixel, so no tolerance is
  // given, not even at 65535.
  EXPECT_EQ(run(kName, 30, 20, flat, rec(0.2f, 1.0f)), flat);
  EXPECT_EQ(run(kName, 30, 20, flat, rec(0.2f, 1.0f, 0.4f)), flat) << "with the mask at 0.4";

  // A vertical edge 2000 | 40000 at column 16 with noise of +-300 on both sides.
  useWeights(DenoiseTest::kRedOnly);
  const Samples noisy = Picture(32, 24, [](int x, int y) {
    // 91 is 7 x 13, so y drops out of the remainder and each row carries the same noise pattern.
    const int n = ((x * 37 + y * 91) % 13 - 6) * 50;
    const uint16_t v = static_cast<uint16_t>((x < 16 ? 2000 : 40000) + n);
    return RGB{v, v, v};
  });
  const Samples out = run(kName, 32, 24, noisy, rec(0.1f, 1.0f));
  auto spread = [&](const Samples& pic) {
    int lo = 65535, hi = 0;
    // Slider 0.1 means radius 5, and rows 5 to 18 are those whose window fits into the 24 rows.
    for (int y = 5; y < 19; ++y)
      for (int x = 3; x < 12; ++x) lo = std::min<int>(lo, At(pic, 32, x, y)[0]), hi = std::max<int>(hi, At(pic, 32, x, y)[0]);
    return hi - lo;
  };
  // The input spread here is 550 (1750 to 2300), so the output may spread by 183 at most.
  EXPECT_LT(spread(out) * 3, spread(noisy)) << "flat noise is averaged away";
  for (int y = 0; y < 24; ++y) {
    // 21000 is midway between the two levels. Samples across the edge have dL near 0.58 and so a
    // range weight of about 1.6 against 20.
    EXPECT_LT(At(out, 32, 15, y)[0], 21000) << "row " << y;
    EXPECT_GT(At(out, 32, 16, y)[0], 21000) << "row " << y;
    EXPECT_GT(At(out, 32, 16, y)[0] - At(out, 32, 15, y)[0], 30000) << "the step stays steep";
  }
}

TEST_F(VarianceDenoiseTest, WindowIsCutAtTheBordersAndOnlyColumnsWrapInPanoramaMode) {
  useWeights(DenoiseTest::kRedOnly);
  // Last column and last row bright.
  const Samples src = Picture(12, 6, [](int x, int y) {
    return x == 11 || y == 5 ? RGB{30000, 30000, 30000} : RGB{10000, 10000, 10000};
  });
  const MP_Params r = rec(0.0f, 1.0f);
  const Samples cut = run(kName, 12, 6, src, r);
  EXPECT_EQ(At(cut, 12, 0, 2)[0], 10000) << "column 0 does not see the last column";
  EXPECT_GT(At(cut, 12, 10, 2)[0], 10000);
  // The mode is an engine setting and not part of the record, so the same r serves both runs.
  MP_UI_SetPanoramaMode(1);
  const Samples wrapped = run(kName, 12, 6, src, r);
  EXPECT_GT(At(wrapped, 12, 0, 2)[0], 10000) << "column 0 reads the last column";
  // Columns 0 and 10 each have the bright column 11 on one side, so their windows mirror each
  // other.
  EXPECT_EQ(At(wrapped, 12, 0, 2)[0], At(wrapped, 12, 10, 2)[0]) << "both sides of the seam alike";
  EXPECT_EQ(At(wrapped, 12, 3, 0)[0], 10000) << "row 0 does not read the last row";
}

TEST_F(VarianceDenoiseTest, MaskZeroKeepsThePixelAndOpacityHalvesTheChange) {
  const Samples noise = TestPictures::Noise(17, 13, 4);
  EXPECT_EQ(run(kName, 17, 13, noise, rec(0.1f, 0.7f, 0.0f)), noise);
  const Samples full = run(kName, 17, 13, noise, rec(0.1f, 0.7f));
  const Samples half = run(kName, 17, 13, noise, rec(0.1f, 0.7f, 1.0f, 0.0f, 50.0f));
  for (size_t i = 0; i < noise.size(); ++i) {
    // Both results are already whole numbers, hence 1.5: for 1000 and 1201 the midpoint is 1100.5,
    // and 1099 to 1102 pass.
    ASSERT_NEAR(half[i], (double(noise[i]) + full[i]) / 2.0, 1.5) << i;
  }
}

TEST_F(VarianceDenoiseTest, MissingPlaneScratchOrColumnTableLeavesTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(9, 7, 2);
  struct Case {
    const char* what;
    int frameworkSuccesses, scratchSuccesses;
    bool panorama;
  };
  // The numbers say how many allocations succeed before one fails, and -1 means no failure. The
  // column table comes after the luminance plane, so one success has to be let through.
  const Case cases[] = {{"luminance plane", 0, -1, false},
                        {"scratch image", -1, 0, false},
                        {"panorama column table", 1, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    MP_ArmFrameworkAllocFailure(c.frameworkSuccesses);
    MP_ArmScratchBufferFailure(c.scratchSuccesses);
    int result = 0;
    const Samples out = run(kName, 9, 7, src, rec(0.1f, 0.5f), false, &result);
    // Disarmed before the checks, so that later allocations do not fail as well.
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    // The destination starts filled with 7, so a single written sample would normally show.
    EXPECT_EQ(out, Samples(src.size(), 7));
  }
}

}  // namespace
