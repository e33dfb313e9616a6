// Detail weight maps: the contrast curve, the selection rules on hand-made
// keys, box keys, majority passes, a moving object excluded by consensus,
// progress and failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/merge/detail_maps.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/merge/fusion_test_support.h"
#include "tests/engine/merge/merge_test_support.h"

using MergeTest::Series;

namespace {

using ClassKernel = int (*)(SFusionContext *, int, int, int, float, int, float, float);
using StrengthKernel = int (*)(SFusionContext *, float, int, int, float, int, float, float);

class DetailMaps : public EngineFixture {
 protected:
  void TearDown() override {
    MP_MergeSimulateOutOfMemory(0);
    MP_SetProgressSink(nullptr);
    EngineFixture::TearDown();
  }
  // A series of small uniform grey pictures, one grey level per exposure.
  static Series Greys(const std::vector<int> &levels, int w = 5, int h = 4) {
    Series s(w, h, static_cast<int>(levels.size()));
    for (size_t k = 0; k < levels.size(); ++k)
      for (size_t p = 0; p < static_cast<size_t>(w) * h; ++p)
        s.fillPixel(static_cast<int>(k), p, static_cast<uint16_t>(levels[k]), static_cast<uint16_t>(levels[k]),
                    static_cast<uint16_t>(levels[k]));
    return s;
  }
  static std::set<int> Selected(const Series &s, size_t pixel = 0) {
    std::set<int> out;
    for (size_t k = 0; k < s.weights.size(); ++k)
      if (s.weights[k][pixel] == 65535) out.insert(static_cast<int>(k));
    return out;
  }
};

TEST_F(DetailMaps, ContrastCurveRisesFromZeroToFullAndIsNearIdentityAtZero) {
  MP_calcDetailContrastCurve(0.0f);
  const int *K = MP_GetDetailContrastCurve();
  for (int i = 0; i < 65536; i += 97) EXPECT_NEAR(K[i], i, 1) << i;
  for (float a : {0.3f, 1.0f}) {
    MP_calcDetailContrastCurve(a);
    EXPECT_EQ(K[0], 0);
    EXPECT_GE(K[65535], 65534);
    for (int i = 1; i < 65536; ++i) ASSERT_GE(K[i], K[i - 1]) << "a " << a << " at " << i;
    // Hand value: d = -1.7, i = 16384.
    if (a == 1.0f) {
      const double t = 16384.0 / 65535.0, d = -1.7;
      const double v = d * (0.5 * std::sin((t * 2.0 - 1.0) * 3.14159265 * 0.5) + 0.5) + (1.0 - d) * t;
      EXPECT_NEAR(K[16384], 65535.0 * v, 2.0);
      EXPECT_GT(K[16384], 16384);            // steeper than the identity near the ends
      EXPECT_NEAR(K[300], 2.7 * 300, 10.0);  // slope 1 - d at both ends
      EXPECT_NEAR(K[65535] - K[65235], 2.7 * 300, 10.0);
      EXPECT_NEAR(K[32768] - K[32767], 0, 1);  // almost flat in the middle
    }
  }
}

TEST_F(DetailMaps, ConsensusRunsPickTheAgreeingGroup) {
  struct Case {
    std::vector<int> levels;
    int O;
    std::set<int> expected;
  };
  const Case cases[] = {
      {{1000, 1300, 9000}, 2, {0, 1}},          // first tolerance 416 joins 1000 and 1300
      {{2000, 1000, 3000}, 2, {1}},             // no run of two: the smallest key alone
      {{5000, 1000, 5100, 1400}, 4, {0, 2}},    // equal lengths: the smaller spread wins
      {{3000}, 2, {0}},                         // one exposure
      {{3000, 3000, 3000, 3000, 3000}, 1, {0, 1, 2, 3, 4}},
      {{9000, 1000, 1300}, 2, {1, 2}},
  };
  const ClassKernel kernels[] = {MP_calcPixelDetailMedian, MP_calcPixelDetailRGBMedian, MP_calcPixelDetailMultiMedian};
  for (const Case &c : cases)
    for (ClassKernel kernel : kernels) {
      Series s = Greys(c.levels);
      ASSERT_EQ(kernel(&s.context, c.O, 0, static_cast<int>(c.levels.size()), 0.0f, -1, 0.0f, 0.0f), MP_SUCCESS);
      EXPECT_EQ(Selected(s), c.expected) << "first key " << c.levels[0] << " O " << c.O;
      for (size_t k = 0; k < c.levels.size(); ++k)
        EXPECT_TRUE(s.weights[k][0] == 0 || s.weights[k][0] == 65535);
    }
}

TEST_F(DetailMaps, RgbRulesNeedAgreementInEveryChannel) {
  // Same brightness, different colour: the RGB median and the multi-median
  // refuse to join exposure 2, the brightness median joins all three.
  Series s(3, 3, 3);
  for (size_t p = 0; p < 9; ++p) {
    s.fillPixel(0, p, 20000, 20000, 20000);
    s.fillPixel(1, p, 20100, 20000, 19900);
    s.fillPixel(2, p, 30000, 20000, 10000);
  }
  ASSERT_EQ(MP_calcPixelDetailMedian(&s.context, 2, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(s), (std::set<int>{0, 1, 2}));
  ASSERT_EQ(MP_calcPixelDetailRGBMedian(&s.context, 2, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(s), (std::set<int>{0, 1}));
  ASSERT_EQ(MP_calcPixelDetailMultiMedian(&s.context, 2, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(s), (std::set<int>{0, 1}));
}

TEST_F(DetailMaps, LumBubbleSigmaAndSingleExposure) {
  // Bubble: tolerance 104 * O; 1000 and 1150 are neighbours at O = 2 (208),
  // 5000 has none.
  Series b = Greys({5000, 1000, 1150});
  ASSERT_EQ(MP_calcPixelDetailLumBubble(&b.context, 2, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(b), (std::set<int>{1, 2}));
  Series ties = Greys({4000, 4000, 4000});
  ASSERT_EQ(MP_calcPixelDetailLumBubble(&ties.context, 2, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(ties), (std::set<int>{0, 1, 2}));

  // Sigma: all equal -> sigma 0 -> none; one outlier is dropped, the others
  // get (1 - deviation) * 65535.
  Series eq = Greys({4000, 4000, 4000});
  ASSERT_EQ(MP_calcPixelDetailSigma(&eq.context, 0.5f, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(eq.weights[k][0], 0);
  Series sig = Greys({10000, 11000, 12000, 30000});
  ASSERT_EQ(MP_calcPixelDetailSigma(&sig.context, 0.5f, 0, 4, 0.0f, -1, 0, 0), MP_SUCCESS);  // t = sigma
  EXPECT_EQ(sig.weights[3][0], 0);
  EXPECT_GT(sig.weights[0][0], 60000);
  EXPECT_LT(sig.weights[0][0], 65535);

  // One exposure: the median-type rules select it; CreateLUM and Sigma give 0.
  for (ClassKernel kernel : {MP_calcPixelDetailMedian, MP_calcPixelDetailRGBMedian, MP_calcPixelDetailMultiMedian,
                             MP_calcPixelDetailLumBubble}) {
    Series one = Greys({7000});
    ASSERT_EQ(kernel(&one.context, 3, 1, 1, 0.5f, -1, 0, 0), MP_SUCCESS);
    EXPECT_EQ(one.weights[0][0], 65535);
  }
  Series lum = Greys({7000});
  std::fill(lum.weights[0].begin(), lum.weights[0].end(), 99);
  ASSERT_EQ(MP_calcPixelDetailCreateLUM(&lum.context, 3, 1, 1, 0.5f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(lum.weights[0][0], 0);
  Series sg = Greys({7000});
  ASSERT_EQ(MP_calcPixelDetailSigma(&sg.context, 1.0f, 1, 1, 0.5f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(sg.weights[0][0], 0);
}

TEST_F(DetailMaps, CreateLumGrowsWithTheSquaredDistanceFromTheGroup) {
  MP_calcDetailContrastCurve(0.0f);
  const int *K = MP_GetDetailContrastCurve();
  auto expect = [](int d) { return std::min(((d >> 4) * (d >> 4)) >> 8, 65535); };
  Series s = Greys({1000, 1300, 9000});
  ASSERT_EQ(MP_calcPixelDetailCreateLUM(&s.context, 2, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(s.weights[0][0], 0);
  EXPECT_EQ(s.weights[1][0], 0);
  EXPECT_EQ(s.weights[2][0], expect(K[9000] - K[1300]));
  EXPECT_NEAR(s.weights[2][0], 903, 2);  // ((7700 >> 4)^2) >> 8

  // Below the group: the shift is arithmetic on the negative difference.
  Series below = Greys({100, 9000, 9100});
  ASSERT_EQ(MP_calcPixelDetailCreateLUM(&below.context, 2, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(below.weights[0][0], expect(K[100] - K[9000]));

  // The farthest distance below the group stays at the top instead of
  // wrapping to 0.
  Series far = Greys({0, 65535, 65535});
  ASSERT_EQ(MP_calcPixelDetailCreateLUM(&far.context, 2, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_GE(far.weights[0][0], 65000);
  EXPECT_EQ(far.weights[1][0], 0);
}

TEST_F(DetailMaps, MedianDarkBrightAndSaturationPickOneExposure) {
  Series m = Greys({4000, 1000, 3000, 2000});
  std::fill(m.weights[0].begin(), m.weights[0].end(), 500);
  ASSERT_EQ(MP_calcPixelDetailSimpleMedian(&m.context, 0.0f, 0, 4, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(m), (std::set<int>{2}));  // sorted position 2
  EXPECT_EQ(m.weights[0][0], 0);                // cleared first

  Series d = Greys({3000, 1000, 1000, 5000});
  ASSERT_EQ(MP_calcPixelDetailCreateDark(&d.context, 0.0f, 0, 4, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(d), (std::set<int>{1}));  // the lower number among equal keys
  Series b = Greys({5000, 1000, 5000, 2000});
  ASSERT_EQ(MP_calcPixelDetailCreateBright(&b.context, 0.0f, 0, 4, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(b), (std::set<int>{0}));

  Series sat(2, 2, 3);
  for (size_t p = 0; p < 4; ++p) {
    sat.fillPixel(0, p, 30000, 30000, 30000);  // grey
    sat.fillPixel(1, p, 40000, 20000, 20000);  // saturated
    sat.fillPixel(2, p, 50000, 45000, 45000);
  }
  ASSERT_EQ(MP_calcPixelDetailCreateSaturationMaximum(&sat.context, 0.0f, 0, 3, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(sat), (std::set<int>{1}));
}

TEST_F(DetailMaps, MajorityPassKeepsFiveOfNine) {
  const int w = 5, h = 5;
  std::vector<uint16_t> in(w * h, 0), out(w * h, 7);
  // Centre selected with three selected neighbours (four of nine): dropped.
  for (int i : {12, 6, 7, 8}) in[i] = 65535;
  MP_calcDetailMajority(in.data(), out.data(), w, h, 0, h);
  EXPECT_EQ(out[12], 0);
  // An unselected centre with five selected neighbours: added.
  std::fill(in.begin(), in.end(), 0);
  for (int i : {6, 7, 8, 11, 13}) in[i] = 65535;
  MP_calcDetailMajority(in.data(), out.data(), w, h, 0, h);
  EXPECT_EQ(out[12], 65535);
  // Edges repeat: a corner pixel counts four times in its own neighbourhood.
  std::fill(in.begin(), in.end(), 0);
  in[0] = 65535;
  in[1] = 65535;
  MP_calcDetailMajority(in.data(), out.data(), w, h, 0, h);
  EXPECT_EQ(out[0], 65535);  // 4 (corner) + 2 (its right neighbour, repeated)
  EXPECT_EQ(out[2], 0);
  // Only rows of the band are written.
  std::fill(out.begin(), out.end(), 7);
  MP_calcDetailMajority(in.data(), out.data(), w, h, 1, 3);
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[3 * w], 7);
}

TEST_F(DetailMaps, ConsensusDropsAMovingObjectOverBandsAndBoxes) {
  // Four exposures of one textured picture (brightness already matched);
  // exposure 3 holds a bright square. With box keys and majority passes the
  // square's exposure is excluded there and everyone is used elsewhere.
  const int w = 64, h = 48;
  const std::vector<uint16_t> base = MergeTest::TexturedPicture(w, h, 3);
  Series s(w, h, 4);
  for (int k = 0; k < 4; ++k) s.images[k] = base;
  for (int y = 10; y < 30; ++y)
    for (int x = 30; x < 50; ++x) s.fillPixel(3, static_cast<size_t>(y) * w + x, 65000, 65000, 65000);
  s.bind();
  for (ClassKernel kernel : {MP_calcPixelDetailMedian, MP_calcPixelDetailRGBMedian, MP_calcPixelDetailMultiMedian,
                             MP_calcPixelDetailLumBubble}) {
    ASSERT_EQ(kernel(&s.context, 3, 2, 4, 0.4f, -1, 0, 0), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t p = static_cast<size_t>(y) * w + x;
        const bool inside = x >= 33 && x < 47 && y >= 13 && y < 27;
        const bool outside = x < 26 || x >= 54 || y < 6 || y >= 34;
        if (inside) {
          ASSERT_EQ(s.weights[3][p], 0) << x << "," << y;
          ASSERT_EQ(s.weights[0][p], 65535) << x << "," << y;
        }
        if (outside) {
          for (int k = 0; k < 4; ++k) ASSERT_EQ(s.weights[k][p], 65535) << k << " at " << x << "," << y;
        }
      }
  }
}

TEST_F(DetailMaps, BoxKeysAverageTheNeighbourhood) {
  // Exposure 0 is darker everywhere but for one brighter pixel; per pixel the
  // darkest there is exposure 1, the radius-1 box means keep exposure 0.
  Series s = Greys({2000, 3000}, 7, 7);
  s.fillPixel(0, 24, 5000, 5000, 5000);
  ASSERT_EQ(MP_calcPixelDetailCreateDark(&s.context, 0.0f, 0, 2, 0.0f, -1, 0, 0), MP_SUCCESS);
  EXPECT_EQ(Selected(s, 24), (std::set<int>{1}));
  ASSERT_EQ(MP_calcPixelDetailCreateDark(&s.context, 0.0f, 1, 2, 0.0f, -1, 0, 0), MP_SUCCESS);
  for (size_t p = 0; p < 49; ++p) ASSERT_EQ(Selected(s, p), (std::set<int>{0})) << p;
}

float g_lastProgress = -1.0f;
int g_progressCalls = 0;
void RecordProgress(int stepKey, float value) {
  if (stepKey == 3) {
    EXPECT_GE(value, g_lastProgress);
    g_lastProgress = value;
    ++g_progressCalls;
  }
}

TEST_F(DetailMaps, ReportsProgressWithinItsSpan) {
  MP_SetProgressSink(RecordProgress);
  g_lastProgress = -1.0f;
  g_progressCalls = 0;
  Series s = Greys({1000, 2000, 3000}, 16, 12);
  ASSERT_EQ(MP_calcPixelDetailMedian(&s.context, 2, 1, 3, 0.0f, 3, 0.2f, 0.5f), MP_SUCCESS);
  EXPECT_GE(g_progressCalls, 3);
  EXPECT_NEAR(g_lastProgress, 0.7f, 1e-5);
}

TEST_F(DetailMaps, MissingMemoryAndBadInputWriteNothing) {
  Series s = Greys({1000, 1300, 9000});
  for (auto &w : s.weights) std::fill(w.begin(), w.end(), 1234);
  MP_MergeSimulateOutOfMemory(1);
  EXPECT_EQ(MP_calcPixelDetailMedian(&s.context, 2, 1, 3, 0.0f, -1, 0, 0), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcPixelDetailSimpleMedian(&s.context, 0.0f, 1, 3, 0.0f, -1, 0, 0), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcPixelDetailCreateSaturationMaximum(&s.context, 0.0f, 1, 3, 0.0f, -1, 0, 0), MP_OUTOFMEMORY);
  MP_MergeSimulateOutOfMemory(0);
  for (const auto &w : s.weights) EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](uint16_t v) { return v == 1234; }));

  EXPECT_EQ(MP_calcPixelDetailMedian(nullptr, 2, 1, 3, 0.0f, -1, 0, 0), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelDetailMedian(&s.context, 2, 1, 0, 0.0f, -1, 0, 0), MP_NORESOLUTION);
  EXPECT_EQ(MP_calcPixelDetailMedian(&s.context, 2, 1, 20, 0.0f, -1, 0, 0), MP_NORESOLUTION);
  EXPECT_EQ(MP_calcPixelDetailMedian(&s.context, 2, 1, 4, 0.0f, -1, 0, 0), MP_ZEROPOINTER);  // slot 3 empty
  for (const auto &w : s.weights) EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](uint16_t v) { return v == 1234; }));
}

}  // namespace
