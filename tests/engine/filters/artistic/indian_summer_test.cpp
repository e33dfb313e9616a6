// Indian summer: hand-computed pixels of the recolouring (the hue window and
// its edges, pixels copied bit for bit), the finishing steps against the
// real glow and grain kernels run by hand, progress in three shares, no
// allocation without a blend, and the final blend.

#include "engine/filters/artistic/indian_summer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/bloom_neon.h"
#include "engine/filters/tone/film_grain.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;

struct Hsv {
  double h, s, v;
};

Hsv ToHsv(const uint16_t* px) {
  const double r = px[0] / 65535.0, g = px[1] / 65535.0, b = px[2] / 65535.0;
  const double v = std::max({r, g, b}), d = v - std::min({r, g, b});
  double h = 0.0;
  if (d > 0) {
    if (v == r)
      h = (g - b) / d;
    else if (v == g)
      h = (b - r) / d + 2.0;
    else
      h = (r - g) / d + 4.0;
  }
  h *= 60.0;
  if (h < 0) h += 360.0;
  return {h, v > 0 ? d / v : 0.0, v};
}

class IndianSummer : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 2.0f;
    params.loopstep = 1;
    params.cpu_loopstep_mulitplier = 11.375f;
    MP_calcKernelWidths(40, &params);
    // The defaults.
    params.p[0][0] = 0.6f;
    params.p[1][0] = 0.55f;
    params.p[2][0] = 0.65f;
    params.p[3][0] = 0.0f;
    params.p[4][0] = 0.0f;
    FilterTest::SetLayer(params, 5, 0, 100.0f);
  }
  // A picture of `w` x `h` from repeated pixels.
  static Picture Tiled(const std::vector<std::array<uint16_t, 3>>& pixels, int w, int h) {
    Picture p(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < p.size() / 3; ++i)
      for (int c = 0; c < 3; ++c) p[i * 3 + c] = pixels[i % pixels.size()][static_cast<size_t>(c)];
    return p;
  }
  MP_Params params;
};

TEST_F(IndianSummer, RecoloursTheHueWindowAndCopiesTheRestBitForBit) {
  // Hue 90, value 0.5, saturation 0.8: (0.3, 0.5, 0.1).
  const std::vector<std::array<uint16_t, 3>> pixels = {
      {19661, 32768, 6554},   // hue 90
      {100, 200, 300},        // blue largest
      {30000, 30000, 30000},  // grey
      {30000, 32000, 31000},  // nearly grey
      {60, 20, 10},           // near black
      {40000, 40000, 1000},   // blue equal smallest: yellow, hue 60
      {60000, 52000, 12000},  // hue 50 (red largest)
      {13107, 39321, 17476},  // hue 130: (0.2, 0.6, 0.2667)
      {50000, 10000, 9000},   // red, outside the window
  };
  const Picture src = Tiled(pixels, 9, 4);
  const Picture out = FilterTest::RunKernel(MP_calcPixelStyleIndianSummer, 9, 4, src, params);
  for (int y = 0; y < 4; ++y) {
    const uint16_t* o = &out[static_cast<size_t>(y) * 27];
    const uint16_t* s = &src[static_cast<size_t>(y) * 27];
    // hue 90 -> 90 - sqrt(0.5) x 90 x 0.6 = 51.82, value + 0.02, saturation + 0.06
    const Hsv a = ToHsv(o);
    EXPECT_NEAR(a.h, 51.82, 0.05);
    EXPECT_NEAR(a.v, 0.52, 0.0005);
    EXPECT_NEAR(a.s, 0.86, 0.0005);
    for (int p : {1, 2, 3, 4})
      for (int c = 0; c < 3; ++c) EXPECT_EQ(o[p * 3 + c], s[p * 3 + c]) << "pixel " << p;
    // Hue 60: ramp 0.4, hue 60 - sqrt(1 - V) x 0.4 x 60 x 0.6.
    const Hsv in5 = ToHsv(s + 15), y5 = ToHsv(o + 15);
    EXPECT_NEAR(y5.h, 60.0 - std::sqrt(1.0 - in5.v) * 0.4 * 60.0 * 0.6, 0.05);
    // Hue 50: no hue change, value and saturation shifted.
    const Hsv in6 = ToHsv(s + 18), y6 = ToHsv(o + 18);
    EXPECT_NEAR(in6.h, 50.0, 1e-4);
    EXPECT_NEAR(y6.h, 50.0, 0.02);
    EXPECT_NEAR(y6.v, in6.v + 0.02, 0.0005);
    EXPECT_NEAR(y6.s, in6.s + 0.06, 0.0005);
    // Hue 130 and a red pixel: nothing shifted, up to the truncation.
    EXPECT_NEAR(ToHsv(s + 21).h, 130.0, 0.01);
    for (int p : {7, 8})
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(o[p * 3 + c], s[p * 3 + c], 1) << "pixel " << p;
  }
  // In place: the same picture.
  EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelStyleIndianSummer, 9, 4, src, params, true), out);
}

// At the defaults ("Leuchten" and "Körnung" 0) only the recolouring runs,
// with no allocation, and the progress ends at the full span; exactly 0.001
// still leaves a step out.
TEST_F(IndianSummer, DefaultsRunOnlyTheRecolouringAndAllocateNothing) {
  static std::vector<float> progress;
  progress.clear();
  const MP_ProgressSink old = MP_SetProgressSink([](int, float v) { progress.push_back(v); });
  const Picture src = Tiled({{19661, 32768, 6554}, {100, 200, 300}, {40000, 30000, 9000}}, 16, 8);
  for (float threshold : {0.0f, 0.001f}) {
    SCOPED_TRACE(threshold);
    params.p[3][0] = params.p[4][0] = threshold;
    int calls = 0;
    MP_Params rec = params;
    Picture s = src, d(src.size(), 7);
    progress.clear();
    MP_SetProgressTriple(1, 0.25f, 0.5f);
    MP_ArmFrameworkAllocFailure(0);
    const int result = MP_runStyleIndianSummer(16, 8, s.data(), d.data(), 6, 6, &rec, [&](const MP_StyleStepCall& c) {
      ++calls;
      return MP_styleCallKernel(c);
    });
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(d, src);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 0.75f);
  }
  MP_SetProgressSink(old);
}

// Glow and grain on: the two steps with their values, each in its third of
// the progress span, equal to the real kernels run by hand on the
// recoloured picture.
TEST_F(IndianSummer, FinishingStepsEqualTheGlowAndGrainRunByHand) {
  const int w = 24, h = 16;
  Picture src(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(3000 + (i * 7919) % 60000);
  const Picture recoloured = FilterTest::RunKernel(MP_calcPixelStyleIndianSummer, w, h, src, params);

  params.p[3][0] = 0.3f;  // K
  params.p[4][0] = 0.5f;  // L
  std::vector<std::string> names;
  std::vector<float> offsets, scales;
  MP_Params rec = params;
  Picture s = src, d(src.size(), 7);
  MP_SetProgressTriple(1, 0.0f, 0.9f);
  ASSERT_EQ(MP_runStyleIndianSummer(w, h, s.data(), d.data(), 6, 6, &rec,
                                    [&](const MP_StyleStepCall& c) {
                                      names.push_back(c.step->name);
                                      int key;
                                      float o, sc;
                                      MP_GetProgressTriple(&key, &o, &sc);
                                      offsets.push_back(o);
                                      scales.push_back(sc);
                                      return MP_styleCallKernel(c);
                                    }),
            MP_SUCCESS);
  ASSERT_EQ(names, (std::vector<std::string>{"MP_calcPixelImageBloom", "MP_calcPixelAddGrain"}));
  EXPECT_NEAR(offsets[0], 0.3f, 1e-6);
  EXPECT_NEAR(offsets[1], 0.6f, 1e-6);
  EXPECT_NEAR(scales[0], 0.3f, 1e-6);

  MP_Params hand = params;
  Picture image = recoloured;
  hand.p[0][0] = 0.05f;
  MP_calcKernelWidths(25, &hand);
  hand.p[1][0] = 0.75f * 0.5f;
  hand.p[2][0] = 0.348148f;
  const float glowMask[6] = {0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f};
  FilterTest::SetCurve(hand, 3, glowMask);
  FilterTest::SetLayer(hand, 4, 0, 100.0f);
  std::memset(hand.p[5], 0, sizeof hand.p[5]);
  ASSERT_EQ(MP_calcPixelImageBloom(w, h, image.data(), image.data(), 6, 6, &hand), MP_SUCCESS);
  hand.p[0][0] = 0.3f;
  hand.p[1][0] = 0.1f;
  const float grainMask[6] = {0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f};
  FilterTest::SetCurve(hand, 2, grainMask);
  FilterTest::SetLayer(hand, 3, 0, 100.0f);
  std::memset(hand.p[4], 0, sizeof hand.p[4]);
  ASSERT_EQ(MP_calcPixelAddGrain(w, h, image.data(), image.data(), 6, 6, &hand), MP_SUCCESS);
  EXPECT_EQ(d, image);
  EXPECT_NE(image, recoloured);
}

// Opacity 0 gives the source back through the blend; a geometry set limits
// the look to its area; sliders that are not numbers count as 0.
TEST_F(IndianSummer, BlendGeometryAndDamagedSliders) {
  const int w = 40, h = 16;
  const Picture src = Tiled({{19661, 32768, 6554}, {30000, 40000, 5000}}, w, h);
  FilterTest::SetLayer(params, 5, 0, 0.0f);
  const Picture none = FilterTest::RunKernel(MP_calcPixelStyleIndianSummer, w, h, src, params);
  for (size_t i = 0; i < none.size(); ++i) ASSERT_EQ(none[i], FilterTest::Converted(src[i])) << i;

  FilterTest::SetLayer(params, 5, 0, 100.0f);
  const Picture whole = FilterTest::RunKernel(MP_calcPixelStyleIndianSummer, w, h, src, params);
  FilterTest::SetGeometry(params, 6, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const Picture shaped = FilterTest::RunKernel(MP_calcPixelStyleIndianSummer, w, h, src, params);
  for (int y = 0; y < h; ++y)
    for (int x = 24; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t at = (static_cast<size_t>(y) * w + x) * 3 + c;
        ASSERT_EQ(shaped[at], FilterTest::Converted(src[at])) << x << "," << y;
      }
  const size_t centre = (8 * w + 8) * 3;
  EXPECT_NEAR(shaped[centre], whole[centre], 1);
  EXPECT_NE(whole[centre], src[centre]);

  std::memset(params.p[6], 0, sizeof params.p[6]);
  MP_Params zero = params, damaged = params;
  for (int r = 0; r < 5; ++r) {
    zero.p[r][0] = 0.0f;
    damaged.p[r][0] = std::nanf("");
  }
  EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelStyleIndianSummer, w, h, src, damaged),
            FilterTest::RunKernel(MP_calcPixelStyleIndianSummer, w, h, src, zero));
}

}  // namespace
