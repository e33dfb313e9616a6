/*
 * Checks a six-knot natural cubic spline through its three routes: direct evaluation, a table
 * filled band by band, and coefficients stored in a parameter record. Curve bundles the knots and
 * wraps each route, so the tests can feed one curve to all of them and compare the results. The
 * last tests cover the parallel fill, which reads its knots from the record, and knots that
 * coincide or run backwards.
 */
#include "engine/framework/spline.h"

#include "tests/support/fixtures/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

struct Curve {
  // Every curve here has x[0] = 0 and x[5] = 1, yet the spline meets y[0] at -0.01 and y[5] at
  // 1.01, slightly outside the unit range.
  float x[6], y[6];
  float at(float v, int clampResult) const {
    return MP_cubicSpline(v, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5], clampResult);
  }
  // The end is exclusive, so adjoining bands share their boundary number.
  void fill(int start, int end, float* table) const {
    MP_fillSplineLUT(start, end, table, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]);
  }
  MP_Params coefficients() const {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_calcSplineCoefficients(x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5], &p);
    return p;
  }
};

// The outer values are -0.01 and 1.01 because the outer knots sit at those positions; with 0 and 1
// the knots would not lie on y = x.
const Curve kIdentity{{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}};
const Curve kFlat{{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}};
const Curve kS{{0.0f, 0.15f, 0.35f, 0.7f, 0.9f, 1.0f}, {0.05f, 0.1f, 0.3f, 0.85f, 0.95f, 0.9f}};

}  // namespace

TEST(Spline, FlatAndIdentityCurves) {
  std::vector<float> lut(MP_SPLINE_LUT_ENTRIES, -1.0f);
  kFlat.fill(0, MP_SPLINE_LUT_ENTRIES, lut.data());
  const MP_Params flat = kFlat.coefficients();
  for (float v : {-0.5f, 0.0f, 0.33f, 0.99f, 1.5f}) {
    EXPECT_EQ(kFlat.at(v, 0), 0.5f) << v;
    EXPECT_NEAR(MP_cubicSplineFromCoefficients(v, &flat), 0.5f, 1e-6f) << v;
  }
  for (int i = 0; i < MP_SPLINE_LUT_ENTRIES; i += 97) ASSERT_NEAR(lut[i], 0.5f, 1e-6f) << i;

  // Knots on y = x: the natural spline is the line itself.
  kIdentity.fill(0, MP_SPLINE_LUT_ENTRIES, lut.data());
  // Entry i stands for x = i / 65535, so entry 32768 is just above one half.
  EXPECT_NEAR(lut[32768], 32768.0f / 65535.0f, 1e-6f);
  for (int i = 0; i < MP_SPLINE_LUT_ENTRIES; i += 251) ASSERT_NEAR(lut[i], i / 65535.0f, 2e-6f) << i;
  EXPECT_NEAR(kIdentity.at(1.5f, 0), 1.01f, 1e-6f);   // beyond the last knot: y6
  EXPECT_NEAR(kIdentity.at(-0.5f, 0), -0.5f, 1e-5f);  // first segment extrapolated
  EXPECT_EQ(kIdentity.at(-0.5f, 1), 0.0f);            // ... and clamped where asked
  EXPECT_EQ(kIdentity.at(1.5f, 1), 1.0f);
}

TEST(Spline, CurvePassesThroughItsKnotsAndCoefficientsAgree) {
  const float knotsX[] = {-0.01f, kS.x[1], kS.x[2], kS.x[3], kS.x[4]};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(kS.at(knotsX[i], 0), kS.y[i], 1e-5f) << "knot " << i;
  EXPECT_NEAR(kS.at(1.01f, 0), kS.y[5], 1e-6f);

  const MP_Params p = kS.coefficients();
  // The record keeps the knots in slots 1 to 6, with an extra position of -0.02 in slot 0. The
  // values shift likewise: a[1] is y[0] and a[6] is y[5].
  const float xp[7] = {-0.02f, -0.01f, kS.x[1], kS.x[2], kS.x[3], kS.x[4], 1.01f};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(p.xp[i], xp[i]) << i;
  EXPECT_EQ(p.a[0], 0.0f);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.a[i], kS.y[i - 1]) << i;
  // With b, c and d zero in slot 6, the curve stays at a[6] beyond the last knot, which is 0.9 for
  // kS.
  for (const float* f : {p.b, p.c, p.d}) {
    EXPECT_EQ(f[0], 0.0f);
    EXPECT_EQ(f[6], 0.0f);
  }
  EXPECT_EQ(p.c[1], 0.0f);  // natural spline: no curvature at the outer knots
  for (float v = -0.2f; v <= 1.2f; v += 0.01f)
    ASSERT_NEAR(MP_cubicSplineFromCoefficients(v, &p), kS.at(v, 1), 1e-6f) << v;
}

TEST(Spline, TableFillsOnlyItsBand) {
  // The marker -7 lies outside the table's 0..1 range, so an untouched entry can't pass for a
  // written one.
  std::vector<float> whole(MP_SPLINE_LUT_ENTRIES), bands(MP_SPLINE_LUT_ENTRIES, -7.0f);
  kS.fill(0, MP_SPLINE_LUT_ENTRIES, whole.data());
  kS.fill(1000, 1000, bands.data());  // start = end writes nothing
  for (float v : bands) ASSERT_EQ(v, -7.0f);
  kS.fill(0, 20000, bands.data());
  kS.fill(20000, 65536, bands.data());
  // Byte equality means an entry depends on its index alone, not on where its band begins.
  EXPECT_EQ(std::memcmp(whole.data(), bands.data(), whole.size() * sizeof(float)), 0);
  for (int i = 0; i < MP_SPLINE_LUT_ENTRIES; ++i) ASSERT_TRUE(whole[i] >= 0.0f && whole[i] <= 1.0f);
  EXPECT_NEAR(whole[65535], kS.at(1.0f, 1), 1e-6f);
}

class SplinePool : public EngineFixture {};

TEST_F(SplinePool, ParallelFillFromTheRecordMatchesOneFill) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  for (int i = 0; i < 6; ++i) {
    // The record interleaves the knots as x, y pairs: for kS, row 4 starts 0, 0.05, 0.15, 0.1. The
    // final argument of the parallel fill selects that row.
    p.p[4][2 * i] = kS.x[i];
    p.p[4][2 * i + 1] = kS.y[i];
  }
  std::vector<float> whole(MP_SPLINE_LUT_ENTRIES), parallel(MP_SPLINE_LUT_ENTRIES, -1.0f);
  kS.fill(0, MP_SPLINE_LUT_ENTRIES, whole.data());
  MP_MT_fillSplineLUT(parallel.data(), &p, 4);
  EXPECT_EQ(std::memcmp(whole.data(), parallel.data(), whole.size() * sizeof(float)), 0);
}

TEST(Spline, CoincidentOrDisorderedKnotsGiveFiniteCurves) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Knots at the same x leave a segment of zero width, where a plain slope would divide by zero:
  // in the first case (0.7 - 0.2) / (0.3 - 0.3). The curve need not pass through such knots, only
  // stay finite.
  const Curve cases[] = {
      {{0, 0.3f, 0.3f, 0.6f, 0.8f, 1}, {0.0f, 0.2f, 0.7f, 0.5f, 0.8f, 1.0f}},  // x2 = x3
      {{0, 0.5f, 0.5f, 0.5f, 0.5f, 1}, {0.1f, 0.9f, 0.2f, 0.8f, 0.3f, 1.0f}},  // all inner knots together
      {{0, -0.01f, 0.4f, 0.6f, 1.01f, 1}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},  // on the outer knots
      {{0, 0.8f, 0.6f, 0.4f, 0.2f, 1}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},  // decreasing
      {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.0f, nan, 0.4f, 0.6f, 0.8f, 1.0f}},   // hostile value
  };
  std::vector<float> lut(MP_SPLINE_LUT_ENTRIES);
  for (const Curve& c : cases) {
    c.fill(0, MP_SPLINE_LUT_ENTRIES, lut.data());
    // A NaN fails both comparisons, so this range check also proves the entries are numbers.
    for (int i = 0; i < MP_SPLINE_LUT_ENTRIES; ++i) ASSERT_TRUE(lut[i] >= 0.0f && lut[i] <= 1.0f) << i;
    const MP_Params p = c.coefficients();
    for (int i = 0; i < 7; ++i)
      ASSERT_TRUE(std::isfinite(p.b[i]) && std::isfinite(p.c[i]) && std::isfinite(p.d[i])) << i;
    for (float v = -0.1f; v <= 1.1f; v += 0.05f) {
      // Without the clamp the value may leave 0..1, so only finiteness is required here.
      ASSERT_TRUE(std::isfinite(c.at(v, 0))) << v;
      const float y = MP_cubicSplineFromCoefficients(v, &p);
      ASSERT_TRUE(y >= 0.0f && y <= 1.0f) << v;
    }
  }
}
