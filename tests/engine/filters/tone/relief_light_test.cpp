// Light tuner, soft relief and photo reflector: known answers on flat
// pictures (where the relief gradient is 0 and only the light's angle to the
// flat normal counts), the tint steps of the soft relief, the cyclic wrap of
// panorama mode, and records far outside their ranges.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/settings.h"
#include "engine/framework/kernel_extent.h"
#include "engine/filters/tone/relief_light.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params LightTunerRecord(float radius, float sharpness, float x, float y) {
  MP_Params p = tonetest::record(3);
  p.p[0][0] = radius;
  p.p[1][0] = sharpness;
  p.p[2][0] = x;
  p.p[2][1] = y;
  MP_calcKernelWidths(MP_lightTunerKernelSize(&p), &p);
  return p;
}

MP_Params ReflectorRecord(float x, float y, float r, float g, float b) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = x;
  p.p[0][1] = y;
  p.p[1][2] = r;
  p.p[1][3] = g;
  p.p[1][4] = b;
  MP_calcKernelWidths(MP_reflectorKernelSize(&p), &p);
  return p;
}

MP_Params SoftReliefRecord(float tint, float smoothing, float r, float g, float b) {
  MP_Params p = tonetest::record(6);
  p.p[0][0] = 0.1f;  // k = 5
  p.p[1][0] = 0.75f;
  p.p[2][0] = smoothing;
  p.p[3][0] = tint;
  p.p[4][0] = 0.4f;
  p.p[4][1] = 0.4f;
  p.p[5][2] = r;
  p.p[5][3] = g;
  p.p[5][4] = b;
  MP_calcKernelWidths(MP_lightTunerKernelSize(&p), &p);
  return p;
}

// (Lz / |L|)^e x (1 + e / 2) for the light vector of a position.
double FlatFactor(double x, double y, double scale, double z, double e) {
  const double lx = (x - 0.5) * scale, ly = (y - 0.5) * scale;
  return std::pow(z / std::sqrt(lx * lx + ly * ly + z * z), e) * (1.0 + e / 2.0);
}

// Picture rolled to the right by `shift` columns.
Picture Rolled(const Picture& pic, int w, int h, int shift) {
  Picture out(pic.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) out[3 * (y * w + (x + shift) % w) + c] = pic[3 * (y * w + x) + c];
  return out;
}

class ReliefLight : public ToneKernelTest {};

TEST_F(ReliefLight, LightTunerMultipliesAFlatPictureByTheLightFactor) {
  const int w = 23, h = 17;
  const Picture flat = TestPictures::Uniform(w, h, 20000, 30000, 10000);
  struct Case {
    const char* name;
    float x, y, sharpness, opacity;
  } cases[] = {
      {"defaults", 0.4f, 0.4f, 0.5f, 100.0f},  // 1.2249
      {"light at the centre", 0.5f, 0.5f, 0.5f, 100.0f},  // 1 + e / 2
      {"low corner light", 0.0f, 1.0f, 0.2f, 100.0f},
      {"full worker", 0.4f, 0.4f, 0.5f, 99.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP_Params p = LightTunerRecord(0.1f, c.sharpness, c.x, c.y);
    p.p[3][1] = c.opacity;
    const double e = c.sharpness * 2.0 + 0.001;
    const double factor = FlatFactor(c.x, c.y, 0.5, 0.1, e);
    if (std::string(c.name) == "defaults") {
      EXPECT_NEAR(factor, 1.2249, 1e-4);
    }
    if (std::string(c.name) == "light at the centre") {
      EXPECT_NEAR(factor, 1.5005, 1e-6);
    }
    const double mix = c.opacity / 100.0;
    const Picture got = tonetest::runBoth(MP_calcPixelLightTuner, w, h, flat, p);
    const double base[3] = {20000, 30000, 10000};
    for (size_t i = 0; i < got.size(); ++i) {
      const double want = std::min(65535.0, base[i % 3] * (mix * factor + 1.0 - mix));
      // The cosine is read from the power table at steps of 1/65535.
      ASSERT_NEAR(got[i], want, 4.0) << i;
    }
  }
}

TEST_F(ReliefLight, LightTunerRadiusAndKernelSizeLimits) {
  MP_Params p = LightTunerRecord(0.0f, 0.5f, 0.4f, 0.4f);
  EXPECT_EQ(MP_lightTunerKernelSize(&p), 1);
  p.p[0][0] = 1.0f;
  EXPECT_EQ(MP_lightTunerKernelSize(&p), 50);
  p.previewscalingfactor = 0.25f;
  EXPECT_EQ(MP_lightTunerKernelSize(&p), 12);
  p.p[0][0] = 400.0f;
  p.previewscalingfactor = 1.0f;
  EXPECT_EQ(MP_lightTunerKernelSize(&p), 500);
  p.p[0][0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(MP_lightTunerKernelSize(&p), 1);
  p.unit_kernel_multiplier = 1000.0f;
  EXPECT_EQ(MP_reflectorKernelSize(&p), 500);

  // Hostile sizes and half widths stay inside the tables for all three kernels.
  const int w = 9, h = 7;
  const Picture src = TestPictures::Noise(w, h, 4);
  for (auto kernel : {MP_calcPixelLightTuner, MP_calcPixelSoftRelief, MP_calcPixelAddReflector}) {
    MP_Params wild = SoftReliefRecord(0.5f, 50.0f, 0.5f, 0.2f, 0.1f);
    wild.p[0][0] = 1.0e9f;
    wild.unit_kernel_multiplier = 1.0e6f;
    for (short& lx : wild.lx) lx = 30000;
    int result = -9;
    FilterTest::RunKernel(kernel, w, h, src, wild, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
  Picture pixel = {1, 2, 3};
  EXPECT_EQ(MP_calcPixelLightTuner(1 << 30, 1 << 30, pixel.data(), pixel.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcPixelSoftRelief(1 << 30, 1 << 30, pixel.data(), pixel.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcPixelAddReflector(1 << 30, 1 << 30, pixel.data(), pixel.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(pixel, (Picture{1, 2, 3}));
}

TEST_F(ReliefLight, ReflectorAddsLightOfItsColourInProportionToLuminance) {
  const int w = 21, h = 15;
  const Picture grey = TestPictures::Uniform(w, h, 32768, 32768, 32768);
  // The plane luminance of 32768 with the 14-bit weights 4898 + 9617 + 1867.
  const double y0 = static_cast<double>((16382 * 32768) >> 14) / 65535.0;
  const double c = 32768.0 / 65535.0;
  struct Case {
    const char* name;
    float x, y, colour[3];
    double added[3];
  } cases[] = {
      {"defaults", 0.25f, 0.25f, {0.9f, 0.9f, 0.6f}, {0.0578, 0.0578, 0.0385}},
      {"half as bright a colour", 0.25f, 0.25f, {0.45f, 0.45f, 0.3f}, {0.0578, 0.0578, 0.0385}},
      {"light at the centre", 0.5f, 0.5f, {0.9f, 0.9f, 0.6f},
       {0.9 / 0.901 * y0 * 0.4276, 0.9 / 0.901 * y0 * 0.4276, 0.6 / 0.901 * y0 * 0.4276}},
      {"black reflector", 0.25f, 0.25f, {0.0f, 0.0f, 0.0f}, {0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const MP_Params p = ReflectorRecord(k.x, k.y, k.colour[0], k.colour[1], k.colour[2]);
    const Picture got = tonetest::runBoth(MP_calcPixelAddReflector, w, h, grey, p);
    for (size_t i = 0; i < got.size(); ++i)
      ASSERT_NEAR(got[i] / 65535.0, c + k.added[i % 3], 0.0004) << i;
  }
  // Black pixels gain nothing, whatever the light.
  Picture dark = TestPictures::Noise(w, h, 3, 20000, 60000);
  for (int x = 0; x < w; ++x) std::fill_n(&dark[3 * (7 * w + x)], 3, uint16_t(0));
  const Picture got = tonetest::runBoth(MP_calcPixelAddReflector, w, h, dark, ReflectorRecord(0.1f, 0.9f, 1, 0.5f, 0.2f));
  for (int x = 0; x < w; ++x)
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(got[3 * (7 * w + x) + ch], 0) << x;
}

TEST_F(ReliefLight, SoftReliefShadesAFlatPictureAndTintsAtTheShadedLuminance) {
  const int w = 40, h = 30;
  const Picture flat = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  const double factor = FlatFactor(0.4, 0.4, 0.95, 0.1, 0.75 * 1.5 + 0.001);
  // Away from the border, where the window is whole and the small offset
  // between the pixel's own luminance and the 15-bit plane cancels out.
  auto interior = [&](const Picture& pic, auto&& check) {
    for (int y = 6; y < h - 6; ++y)
      for (int x = 6; x < w - 6; ++x) check(&pic[3 * (y * w + x)]);
  };
  const double shaded = 30000.0 * factor;
  const Picture untinted = tonetest::runBoth(MP_calcPixelSoftRelief, w, h, flat, SoftReliefRecord(0.0f, 0.0f, 0.47f, 0.33f, 0.16f));
  interior(untinted, [&](const uint16_t* px) {
    for (int c = 0; c < 3; ++c) ASSERT_NEAR(px[c], shaded, 4.0);
  });
  // A black tint: the direction comes from the shaded colour itself; only the
  // 0.001 beside its luminance scales it, by 0.577 / 0.578 per step.
  const Picture black = tonetest::runBoth(MP_calcPixelSoftRelief, w, h, flat, SoftReliefRecord(1.0f, 0.0f, 0, 0, 0));
  interior(black, [&](const uint16_t* px) {
    for (int c = 0; c < 3; ++c) ASSERT_NEAR(px[c], shaded * 0.99654, 6.0);
  });
  // Full tint towards brown: the colour turns brown (red > green > blue) at
  // nearly the shaded luminance.
  const Picture brown = tonetest::runBoth(MP_calcPixelSoftRelief, w, h, flat, SoftReliefRecord(1.0f, 0.0f, 0.47f, 0.33f, 0.16f));
  interior(brown, [&](const uint16_t* px) {
    ASSERT_GT(px[0], px[1]);
    ASSERT_GT(px[1], px[2]);
    const double y = 0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2];
    ASSERT_NEAR(y, shaded, shaded * 0.004);
  });
}

TEST_F(ReliefLight, PanoramaModeWrapsTheColumnsSoAShiftOnlyShiftsTheResult) {
  const int w = 80, h = 12, shift = 5;  // wide enough for a blur of half width 2
  Picture src = TestPictures::Noise(w, h, 12, 5000, 50000);
  // A bright column at the right border that the left border sees only in
  // panorama mode.
  for (int y = 0; y < h; ++y) std::fill_n(&src[3 * (y * w + w - 1)], 3, uint16_t(65000));
  struct Case {
    const char* name;
    tonetest::Kernel kernel;
    MP_Params record;
  } cases[] = {
      {"light tuner", MP_calcPixelLightTuner, LightTunerRecord(0.06f, 0.6f, 0.2f, 0.7f)},
      {"soft relief", MP_calcPixelSoftRelief, SoftReliefRecord(0.5f, 1.0f, 0.47f, 0.33f, 0.16f)},
      {"reflector", MP_calcPixelAddReflector, ReflectorRecord(0.1f, 0.3f, 0.9f, 0.6f, 0.3f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP_UI_SetPanoramaMode(1);
    const Picture wrapped = FilterTest::RunKernel(c.kernel, w, h, src, c.record);
    const Picture wrappedShifted = FilterTest::RunKernel(c.kernel, w, h, Rolled(src, w, h, shift), c.record);
    MP_UI_SetPanoramaMode(0);
    const Picture plain = FilterTest::RunKernel(c.kernel, w, h, src, c.record);
    EXPECT_EQ(wrappedShifted, Rolled(wrapped, w, h, shift));
    EXPECT_NE(wrapped, plain) << "the left border should see the bright right column";
    EXPECT_NE(wrapped, src);
  }
}

}  // namespace
