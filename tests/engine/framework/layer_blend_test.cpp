#include "engine/framework/layer_blend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

void expectColor(const MP_Color3& got, const MP_Color3& want, float tol, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, tol) << what;
  EXPECT_NEAR(got.g, want.g, tol) << what;
  EXPECT_NEAR(got.b, want.b, tol) << what;
}

MP_Color3 blend(MP_Color3 a, MP_Color3 b, int method, float opacity) {
  return MP_calcLayerMethodOpacity(a, b, method, opacity);
}

}  // namespace

TEST(LayerBlend, HandComputedMethods) {
  const MP_Color3 a{0.2f, 0.4f, 0.6f}, b{0.9f, 0.3f, 0.5f};
  struct Case {
    int method;
    MP_Color3 want;
  };
  // Computed independently from the catalogue's formulas (hue 210 deg for a).
  const Case cases[] = {
      {3, {0.18f, 0.12f, 0.30f}},
      {5, {0.314643f, 0.204939f, 0.406202f}},
      {11, {0.044395f, 0.224439f, 0.415973f}},
      {12, {0.846000f, 0.258000f, 0.541421f}},
      {19, {0.750623f, 0.126092f, 0.624220f}},
      {20, {0.4f, 0.3f, 0.5f}},
      {28, {0.716950f, 0.216950f, 0.516950f}},
      {30, {0.84f, 0.16f, 0.6f}},  // filtered mean 0.5667: screen branch
      {35, {0.594918f, 0.343583f, 0.543583f}},
      {36, {0.622992f, 0.339573f, 0.539573f}},
      {46, {0.740360f, 0.580120f, 0.900200f}},
      {54, {0.244949f, 0.489898f, 0.734847f}},
      {69, {0.761229f, 0.253743f, 0.422905f}},
      {71, {0.711208f, 0.326970f, 0.526970f}},
      {72, {0.667731f, 0.347502f, 0.547502f}},
      {82, {0.742398f, 0.322515f, 0.522515f}},
      {89, {0.1f, 0.3f, 1.0f}},
      {37, {0.9f, 0.4f, 0.6f}},
      {42, {0.9f, 0.3f, 0.6f}},
  };
  for (const Case& c : cases) expectColor(blend(a, b, c.method, 1.0f), c.want, 2e-4f, "method " + std::to_string(c.method));

  // Half opacity fades the combination against the input.
  expectColor(blend(a, b, 3, 0.5f), {0.19f, 0.26f, 0.45f}, 1e-5f, "multiply at 50%");
  // The host form leaves the final colour in the filtered argument too.
  MP_Color3 e = b;
  const MP_Color3 r = MP_calcLayerMethodOpacity(a, e, 3, 1.0f);
  EXPECT_EQ(std::memcmp(&r, &e, sizeof r), 0);
}

TEST(LayerBlend, FixturesFromTheCatalogue) {
  // Method 37 takes red from the filtered colour.
  expectColor(blend({0.2f, 0.4f, 0.6f}, {0.9f, 0.9f, 0.9f}, 37, 1.0f), {0.9f, 0.4f, 0.6f}, 0.0f, "37");
  // Colour dodge: 0.5 / 0.001 = 500, clamped.
  EXPECT_EQ(blend({1, 1, 1}, {0.5f, 0.5f, 0.5f}, 14, 1.0f).r, 1.0f);
  // Warm tones protected: pure red keeps the input, pure blue takes the filtered colour.
  expectColor(blend({1, 0, 0}, {0.3f, 0.6f, 0.9f}, 76, 1.0f), {1, 0, 0}, 1e-6f, "76 on red");
  expectColor(blend({0, 0, 1}, {0.3f, 0.6f, 0.9f}, 76, 1.0f), {0.3f, 0.6f, 0.9f}, 1e-6f, "76 on blue");
  // Cool weight of 240 deg is 1 - 10/30, green weight of 120 deg 1 - 30/60.
  const float tCool = std::sqrt(2.0f / 3.0f), tGreen = std::sqrt(0.5f);
  expectColor(blend({0, 0, 1}, {1, 1, 1}, 78, 1.0f), {1 - tCool, 1 - tCool, 1}, 1e-5f, "78 on blue");
  expectColor(blend({0, 1, 0}, {1, 1, 1}, 81, 1.0f), {tGreen, 1, tGreen}, 1e-5f, "81 on green");
  // Soft light raises a negative filtered value to 0 first.
  EXPECT_EQ(blend({0.3f, 0.3f, 0.3f}, {-0.4f, -0.4f, -0.4f}, 12, 1.0f).r, 0.0f);
  // Hard mix: every channel exactly 0 or 1 before the fade.
  for (float av : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f})
    for (float bv : {-0.5f, 0.1f, 0.5f, 0.9f, 1.5f}) {
      const float v = MP_calcLayerMethodColor({av, av, av}, {bv, bv, bv}, 21).r;
      EXPECT_TRUE(v == 0.0f || v == 1.0f) << av << " " << bv;
    }
  // Two pairs of labels give identical results.
  const MP_Color3 a{0.1f, 0.5f, 0.8f}, b{0.7f, 0.2f, 0.4f};
  for (int m : {32, 34}) {
    const MP_Color3 x = blend(a, b, m, 0.8f), y = blend(a, b, m == 32 ? 87 : 85, 0.8f);
    EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << m;
  }
}

TEST(LayerBlend, OpacityZeroAndUnassignedNumbers) {
  const MP_Color3 a{0.25f, 0.5f, 0.75f};
  const MP_Color3 b{1.4f, -0.2f, 0.6f};
  for (int m = -2; m <= 93; ++m)
    expectColor(blend(a, b, m, 0.0f), a, 1e-6f, "opacity 0, method " + std::to_string(m));
  // Out-of-range input colours come back clamped even at opacity 0.
  expectColor(blend({-0.5f, 0.5f, 2.0f}, b, 7, 0.0f), {0.0f, 0.5f, 1.0f}, 0.0f, "clamped input");
  // Unassigned and out-of-range numbers behave like the plain method.
  for (int m : {0, 48, 49, 59, -1, 92, 1000})
    expectColor(blend(a, b, m, 1.0f), {1.0f, 0.0f, 0.6f}, 0.0f, "method " + std::to_string(m));
}

TEST(LayerBlend, OutOfRangeFilteredColoursNeverGiveNonNumbers) {
  // Filters may overshoot 0..1; the roots of methods 5, 26, 54 and 64 (and
  // the others) must not produce non-numbers, and the final clamp maps a
  // non-number to 0 so that the 16-bit conversion is defined.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const MP_Color3 inputs[] = {{0.2f, 0.4f, 0.6f}, {0, 0, 0}, {1, 1, 1}, {0.9f, 0.1f, 0.5f}};
  const MP_Color3 filtered[] = {{-0.3f, -0.7f, -0.1f}, {-2.0f, 0.5f, 3.0f}, {-0.001f, -0.001f, -0.001f},
                                {5.0f, -5.0f, 0.2f},   {-1e6f, 1e6f, -1e-9f}};
  for (int m = -1; m <= 92; ++m)
    for (const MP_Color3& a : inputs)
      for (const MP_Color3& b : filtered)
        for (float opacity : {1.0f, 0.5f}) {
          const MP_Color3 r = blend(a, b, m, opacity);
          for (float v : {r.r, r.g, r.b}) {
            ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << "method " << m << " gives " << v;
          }
        }
  // The root methods with a negative filtered colour stay finite before the clamp.
  for (int m : {5, 26, 54, 64, 71, 82, 83}) {
    const MP_Color3 r = MP_calcLayerMethodColor({0.2f, 0.4f, 0.6f}, {-0.5f, -0.3f, -0.9f}, m);
    EXPECT_TRUE(std::isfinite(r.r) && std::isfinite(r.g) && std::isfinite(r.b)) << m;
  }
  // A non-number or infinity in the filtered colour ends as a defined value.
  const MP_Color3 r = blend({0.5f, 0.5f, 0.5f}, {nan, inf, -inf}, 0, 1.0f);
  EXPECT_EQ(r.r, 0.0f);
  EXPECT_EQ(r.g, 1.0f);
  EXPECT_EQ(r.b, 0.0f);
}
