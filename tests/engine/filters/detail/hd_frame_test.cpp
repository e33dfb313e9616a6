// The non-local-means frame: slider-to-radius mapping, strength, the two
// process-wide tables and the patch and window extents at the border.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/filters/detail/hd_frame.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

TEST(HDFrame, QualitySliderGivesPatchAndSearchRadius) {
  struct Case {
    MP_HDVariant variant;
    float quality;
    int K, L;
  } cases[] = {
      {MP_HD_VARIANT_HD, 0.0f, 1, 1},     // q 0: the cross, one step
      {MP_HD_VARIANT_HD, 0.1f, 1, 2},     // q 1
      {MP_HD_VARIANT_HD, 0.112f, 1, 2},   // exposure import, low quality
      {MP_HD_VARIANT_HD, 0.223f, 2, 3},   // default: 13-tap diamond
      {MP_HD_VARIANT_HD, 0.445f, 2, 5},   // exposure import, high quality
      {MP_HD_VARIANT_HD, 1.0f, 2, 10},
      {MP_HD_VARIANT_UHD, 0.0f, 2, 11},
      {MP_HD_VARIANT_UHD, 0.5f, 2, 15},   // default
      {MP_HD_VARIANT_UHD, 1.0f, 2, 20},
      {MP_HD_VARIANT_U2HD, 0.0f, 2, 1},
      {MP_HD_VARIANT_U2HD, 0.195f, 2, 10},  // default
      {MP_HD_VARIANT_U2HD, 1.0f, 2, 50},
      // Outside the slider: the nearest end, never outside the tables.
      {MP_HD_VARIANT_HD, 1.7f, 2, 10},
      {MP_HD_VARIANT_HD, -0.4f, 1, 1},
      {MP_HD_VARIANT_U2HD, NAN, 2, 1},
  };
  for (const Case& c : cases) {
    const MP_HDRadii r = MP_calcHDRadii(c.variant, c.quality);
    EXPECT_EQ(r.K, c.K) << "variant " << c.variant << " quality " << c.quality;
    EXPECT_EQ(r.L, c.L) << "variant " << c.variant << " quality " << c.quality;
  }
}

TEST(HDFrame, StrengthWeakensForPreviewsAndNeverReachesZero) {
  EXPECT_FLOAT_EQ(MP_calcHDStrength(0.5f, 1.0f, 0.09f), 0.09f * 0.25f + 0.000001f);
  EXPECT_FLOAT_EQ(MP_calcHDStrength(1.0f, 1.0f, 0.27f), 0.27f + 0.000001f);
  // Half size: (1 - sqrt(0.5)) * 0.5 = 0.146 of the full strength.
  EXPECT_NEAR(MP_calcHDStrength(1.0f, 0.5f, 0.09f), 0.09 * 0.1464466 + 0.000001, 1e-7);
  EXPECT_NEAR(MP_calcHDStrength(1.0f, 0.25f, 0.09f), 0.09 * 0.0334936 + 0.000001, 1e-7);
  EXPECT_EQ(MP_calcHDStrength(0.0f, 1.0f, 0.09f), 0.000001f);
  EXPECT_EQ(MP_calcHDStrength(0.8f, 0.0f, 0.09f), 0.000001f);
}

TEST(HDFrame, WorkerChoiceFollowsGeometryLayerMethodAndOpacity) {
  MP_Params rec{};
  rec.p[3][0] = 0.0f;
  rec.p[3][1] = 100.0f;
  EXPECT_FALSE(MP_HDNeedsFullWorker(&rec, 3));
  rec.p[3][0] = 0.9f;  // truncates to method 0
  EXPECT_FALSE(MP_HDNeedsFullWorker(&rec, 3));
  rec.p[3][0] = 1.0f;
  EXPECT_TRUE(MP_HDNeedsFullWorker(&rec, 3));
  rec.p[3][0] = 0.0f;
  rec.p[3][1] = 99.0f;
  EXPECT_TRUE(MP_HDNeedsFullWorker(&rec, 3));
  rec.p[3][1] = 100.0f;
  rec.geometry_needed = 1;
  EXPECT_TRUE(MP_HDNeedsFullWorker(&rec, 3));
}

class HDTables : public EngineFixture {};

TEST_F(HDTables, RangeWeightsAndMaskCurveOfTheTablePass) {
  MP_Params rec{};
  // Row 2 flat at 0.25, row 7 a rising curve: the pass reads the row it is given.
  MP_SetFlatCurveRow(rec, 2, 0.25f);
  const float rising[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  MP_SetCurveRow(rec, 7, rising);

  const float h = 0.0225f;
  MP_HDRunTablePass(&rec, h, 2);
  EXPECT_EQ(MP_HDJob.strength, h);
  EXPECT_EQ(MP_HDJob.splineRow, 2);
  EXPECT_EQ(MP_HDRangeWeight[0], 1.0f);
  for (int i : {1, 100, 1474, 5000, 40000, 65535}) {
    const double D = i / 65535.0;
    EXPECT_NEAR(MP_HDRangeWeight[i], std::exp(-(D * D) / (double(h) * h)), 2e-6) << i;
  }
  // D = h gives exp(-1).
  EXPECT_NEAR(MP_HDRangeWeight[static_cast<int>(h * 65535)], std::exp(-1.0), 1e-3);
  for (int i : {0, 1, 32768, 65535}) EXPECT_FLOAT_EQ(MP_HDMaskLUT[i], 0.25f) << i;

  MP_HDRunTablePass(&rec, h, 7);
  EXPECT_NEAR(MP_HDMaskLUT[0], 0.0f, 0.02f);
  EXPECT_NEAR(MP_HDMaskLUT[32768], 0.5f, 0.02f);
  EXPECT_NEAR(MP_HDMaskLUT[65535], 1.0f, 0.02f);
  for (int i = 1; i < 65536; ++i) ASSERT_GE(MP_HDMaskLUT[i], MP_HDMaskLUT[i - 1]) << i;

  // The floor strength: only distance index 0 keeps a weight.
  MP_HDRunTablePass(&rec, 0.000001f, 2);
  EXPECT_EQ(MP_HDRangeWeight[0], 1.0f);
  EXPECT_EQ(MP_HDRangeWeight[1], 0.0f);
  EXPECT_EQ(MP_HDRangeWeight[65535], 0.0f);
}

TEST(HDFrame, PatchWeightsAreGaussianInsideTheRadius) {
  MP_HDPatchWeights g;
  g.build(2, MP_HD_PATCH_SIGMA);
  EXPECT_EQ(g.at(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(g.at(1, 0), std::exp(-1.0f));
  EXPECT_FLOAT_EQ(g.at(-1, 1), std::exp(-2.0f));
  EXPECT_FLOAT_EQ(g.at(0, -2), std::exp(-4.0f));
  EXPECT_EQ(g.at(3, 0), 0.0f);
  g.build(9, MP_HD_PATCH_SIGMA);  // held to 5
  EXPECT_GT(g.at(5, 5), 0.0f);
}

// Lists the taps and candidates of pixel (x, y) as the frame defines them.
struct Neighbourhood {
  std::set<std::pair<int, int>> taps, candidates;
};
Neighbourhood Enumerate(int x, int y, int width, int height, int K, int L) {
  Neighbourhood n;
  const MP_HDPatchExtent e = MP_calcHDPatchExtent(x, y, width, height, K);
  for (int dy = e.dy0; dy <= e.dy1; ++dy)
    for (int dx = std::max(e.dx0, -(K - std::abs(dy))); dx <= std::min(e.dx1, K - std::abs(dy)); ++dx)
      n.taps.insert({dx, dy});
  const MP_HDWindow w = MP_calcHDWindow(x, y, width, height, L, e);
  for (int v = w.vFirst; v <= w.vLast; ++v)
    for (int u = w.uFirst(v); u <= w.uLast(v); ++u) n.candidates.insert({u, v});
  return n;
}

TEST(HDFrame, PatchesAndWindowsAreCutByTheBorder) {
  // Top-left pixel, K = 1, L = 1: itself, its right and its lower neighbour,
  // each compared over the taps (0, 0), (1, 0), (0, 1).
  Neighbourhood n = Enumerate(0, 0, 20, 20, 1, 1);
  EXPECT_EQ(n.taps, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_EQ(n.candidates, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}));

  // Unclipped: 5 and 13 taps, 2 L^2 + 2 L + 1 candidates.
  struct Full {
    int K, L, taps, candidates;
  } full[] = {{1, 1, 5, 5}, {1, 2, 5, 13}, {2, 3, 13, 25}, {2, 10, 13, 221}, {2, 20, 13, 841}};
  for (const Full& f : full) {
    const int size = 2 * (f.K + f.L) + 1;
    EXPECT_TRUE(MP_HDIsInterior(f.K + f.L, f.K + f.L, size, size, f.K, f.L));
    EXPECT_FALSE(MP_HDIsInterior(f.K + f.L - 1, f.K + f.L, size, size, f.K, f.L));
    n = Enumerate(f.K + f.L, f.K + f.L, size, size, f.K, f.L);
    EXPECT_EQ(static_cast<int>(n.taps.size()), f.taps) << "K " << f.K;
    EXPECT_EQ(static_cast<int>(n.candidates.size()), f.candidates) << "L " << f.L;
  }

  // Every tap of every candidate lies inside the picture, at every pixel of a
  // small picture; the pixel itself is always a candidate.
  for (int K : {1, 2})
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 9; ++x) {
        n = Enumerate(x, y, 9, 7, K, 3);
        ASSERT_TRUE(n.candidates.count({0, 0})) << x << "," << y;
        for (const auto& c : n.candidates)
          for (const auto& t : n.taps) {
            const int px = x + c.first + t.first, py = y + c.second + t.second;
            ASSERT_TRUE(px >= 0 && px < 9 && py >= 0 && py < 7) << x << "," << y;
          }
      }

  // One pixel wide: vertical patches and windows only; 1 x 1: only itself.
  n = Enumerate(0, 5, 1, 11, 2, 3);
  for (const auto& c : n.candidates) EXPECT_EQ(c.first, 0);
  EXPECT_EQ(n.candidates.size(), 7u);  // v = -3 .. 3
  n = Enumerate(0, 0, 1, 1, 2, 10);
  EXPECT_EQ(n.candidates, (std::set<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(n.taps, (std::set<std::pair<int, int>>{{0, 0}}));
}

TEST(HDFrame, TableIndicesStayInsideTheTables) {
  EXPECT_EQ(MP_HDRangeIndex(0.0f), 0);
  EXPECT_EQ(MP_HDRangeIndex(1.99f), 1);
  EXPECT_EQ(MP_HDRangeIndex(70000.0f), 65535);
  EXPECT_EQ(MP_HDRangeIndex(NAN), 0);
  EXPECT_EQ(MP_HDMaskIndex(0.5f), 32767);
  EXPECT_EQ(MP_HDMaskIndex(1.0f), 65535);
  EXPECT_EQ(MP_HDMaskIndex(-0.2f), 0);
}

}  // namespace
