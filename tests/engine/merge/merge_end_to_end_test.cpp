// A whole merge on a synthetic series rendered from a known radiance map:
// weights by an operator, normalisation, smoothing, discrete fusion.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/fusion.h"
#include "engine/merge/hdr_weights.h"
#include "engine/primitives/blur.h"
#include "tests/engine/merge/fusion_test_support.h"
#include "tests/engine/merge/merge_test_support.h"
#include "tests/support/synthetic_series.h"

namespace {

// Runs a small three-exposure series through the merge and judges the result by brightness order,
// not by absolute values. Each stage works on the shared series object: the operator fills the
// weights from the images, later steps rewrite those weights, and fusion reads them to produce the
// result. The stages must therefore run in the order written. The checks then compare the fused
// pixels with radiance computed from the scene itself, over the whole picture and where the
// brightest exposure clips.
class MergeEndToEnd : public EngineFixture {};

// Spearman's formula on ranks from 0: {1,2,3} against {1,3,2} gives squared differences summing to
// 2, so 1 - 12/24 = 0.5. Both vectors need equal length and at least two entries, since the
// divisor is zero for one or none.
double RankCorrelation(const std::vector<double> &a, const std::vector<double> &b) {
  auto ranks = [](const std::vector<double> &v) {
    std::vector<size_t> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t i, size_t j) { return v[i] < v[j]; });
    std::vector<double> r(v.size());
    // Inverts the sort order: {30,10,20} sorts as indices {1,2,0}, which yields ranks {2,0,1}.
    // Equal values still get distinct ranks.
    for (size_t k = 0; k < order.size(); ++k) r[order[k]] = static_cast<double>(k);
    return r;
  };
  const std::vector<double> ra = ranks(a), rb = ranks(b);
  const double n = static_cast<double>(a.size());
  double d2 = 0;
  for (size_t i = 0; i < a.size(); ++i) d2 += (ra[i] - rb[i]) * (ra[i] - rb[i]);
  return 1.0 - 6.0 * d2 / (n * (n * n - 1.0));
}

TEST_F(MergeEndToEnd, MergedResultFollowsSceneRadianceAndTakesHighlightsFromDarkExposures) {
  TestSupport::SeriesRequest request;
  request.width = 96;
  request.height = 64;
  request.count = 3;
  request.evStep = 2.0;
  request.seed = 5;
  TestSupport::SyntheticSeries series = TestSupport::RenderSeries(request);
  const int width = request.width, height = request.height, n = request.count;
  MergeTest::Series s(width, height, n);
  MP_calcSignedCurveTable(0.5f);
  MP_UI_SetHDRCurveSmoothing(0.0f);
  MP_UI_SetFocusStackMode(0);

  // Weights: one operator call per exposure, with the per-exposure rows the
  // series model writes (master = the middle exposure).
  std::vector<double> avg(n, 0.0);
  // A separate pass, because the parameters of every exposure, the first included, need the middle
  // exposure's average.
  for (int k = 0; k < n; ++k) {
    s.images[k] = series.exposures[k].rgb48;
    for (size_t i = 0; i < s.images[k].size(); ++i) avg[k] += s.images[k][i] / 65535.0;
    avg[k] /= static_cast<double>(s.images[k].size());
  }
  s.bind();
  for (int k = 0; k < n; ++k) {
    auto params = MergeTest::OperatorRecord(0.5f, 1.0f * 0.75f + 0.25f, 0.5f, 1.0f);
    // Replaces the exponent passed above. With averages 0.4 for the middle and 0.6 for this
    // exposure it is 0.4 / 0.8 = 0.5; a darker exposure gets a larger value, and 0.1 is the floor.
    params->p[5][0] = std::max(static_cast<float>(avg[1] / ((avg[k] + 1.0) * 0.5)), 0.1f);
    ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelHDRlumrgb", width, height, s.images[k].data(), s.weights[k].data(),
                                  6, 2, params.get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
  }
  // Each band starts where the previous one ends.
  for (int band = 1; band <= 64; ++band)
    MP_FusionWeightsBand(&s.context, MP_BandEnd(band - 1, 64, height), MP_BandEnd(band, 64, height), 0);
  // Source and destination are the same buffer, so fusion sees the smoothed weights.
  for (int k = 0; k < n; ++k)
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferPingPong(4, 2, width, height, s.weights[k].data(), s.weights[k].data(), 2, 2),
              MP_SUCCESS);
  // Reset once ahead of all fusion bands, not between them; the dynamic range is read after the
  // last.
  MP_FusionResetLuminanceBounds();
  for (int band = 1; band <= 64; ++band)
    MP_FuseExposuresBand(&s.context, MP_BandEnd(band - 1, 64, height), MP_BandEnd(band, 64, height));
  EXPECT_GT(MP_FusionDynamicRange(&s.context, nullptr, nullptr), 1.0);

  // Scene radiance of every pixel from an exposure far below clipping, the
  // result's luminance, and where the brightest exposure clips.
  TestSupport::ExposureSetup dark;
  dark.ev = -8.0;
  std::vector<double> radiance, fused, clippedRadiance, clippedFused;
  double brightWeight = 0, darkWeight = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const TestSupport::Rgb e = TestSupport::ExpectedPixel(series.scene, dark, x, y);
      // The power 2.2 makes the values linear and 256 undoes the -8 EV, as 2^8 = 256.
      const double lum = (std::pow(e.r, 2.2) + 2.0 * std::pow(e.g, 2.2) + std::pow(e.b, 2.2)) * 256.0 / 4.0;
      const size_t p = static_cast<size_t>(y) * width + x;
      const double out = s.result[3 * p] + 2.0 * s.result[3 * p + 1] + s.result[3 * p + 2];
      radiance.push_back(lum);
      fused.push_back(out);
      const uint16_t *bright = &s.images[n - 1][3 * p];
      const uint16_t *darkest = &s.images[0][3 * p];
      // All three channels must clip in the brightest exposure while none reaches 50000 in the
      // darkest.
      if (std::min({bright[0], bright[1], bright[2]}) == 65535 && std::max({darkest[0], darkest[1], darkest[2]}) < 50000) {
        clippedRadiance.push_back(lum);
        clippedFused.push_back(out);
        brightWeight += s.weights[n - 1][p];
        darkWeight += s.weights[0][p];
      }
    }
  EXPECT_GT(RankCorrelation(radiance, fused), 0.98);
  ASSERT_GT(clippedRadiance.size(), 100u) << "the fixture must clip the brightest exposure somewhere";
  EXPECT_GT(RankCorrelation(clippedRadiance, clippedFused), 0.8);
  // The darkest exposure carries where the brightest one clips.
  EXPECT_GT(darkWeight, 2.0 * brightWeight);
  // Pairs of pixels a stop or more apart keep their order.
  size_t pairs = 0, kept = 0;
  // The strides 7 and 13 sample roughly 200,000 of the nearly 19 million pairs.
  for (size_t i = 0; i < radiance.size(); i += 7)
    for (size_t j = i + 1; j < radiance.size(); j += 13) {
      // Pairs within a factor of two count in neither total; equal fused values count as not kept.
      if (radiance[j] > 2.0 * radiance[i]) {
        ++pairs;
        kept += fused[j] > fused[i];
      } else if (radiance[i] > 2.0 * radiance[j]) {
        ++pairs;
        kept += fused[i] > fused[j];
      }
    }
  ASSERT_GT(pairs, 1000u);
  EXPECT_GT(static_cast<double>(kept) / pairs, 0.99);
}

}  // namespace
