// Deconvolution core: the rows turned into working values and level plans,
// the noise-weight table, the kernel shaping (window, threshold, flat and
// zero estimates), the estimate of a known horizontal smear, the factor
// against hand-computed values and the factor pass layouts against the
// per-pixel rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/filters/detail/deblur_core.h"
#include "engine/framework/geometry.h"
#include "engine/framework/mask_planes.h"
#include "tests/engine/filters/detail/deblur_test_support.h"

namespace {

using DeblurTest::Samples;

int K(int dy, int dx) { return (dy + kDeblurMaxRadius) * kDeblurSide + dx + kDeblurMaxRadius; }

class DeblurCoreTest : public DenoiseTest::Fixture {
 protected:
  void SetUp() override {
    DenoiseTest::Fixture::SetUp();
    ASSERT_EQ(MP_allocDeblurWorkspace(&ws), MP_SUCCESS);
  }
  void TearDown() override {
    MP_freeDeblurWorkspace(&ws);
    DenoiseTest::Fixture::TearDown();
  }
  // Points the job at planes of a w x h picture (A and B owned here).
  MP_DeblurJob& jobOn(int w, int h, uint16_t* picture, MP_Params* rec) {
    planeA.assign(static_cast<size_t>(w) * h, 0);
    planeB.assign(static_cast<size_t>(w) * h, 0);
    MP_DeblurJob& job = MP_deblurJob();
    job = MP_DeblurJob{};
    job.width = w;
    job.height = h;
    job.source = picture;
    job.destination = picture;
    job.planeA = planeA.data();
    job.planeB = planeB.data();
    job.ws = &ws;
    job.params = rec;
    job.step = MP_deblurSampleStep(w, h);
    return job;
  }
  MP_DeblurWorkspace ws;
  std::vector<uint16_t> planeA, planeB;
};

TEST_F(DeblurCoreTest, RowsGiveTheWorkingValuesAndLevelPlans) {
  struct Case {
    const char* name;
    MP_Params rec;
    bool hdr;
    std::vector<int> radii;  // on a picture large enough not to cut them
    int levels;              // L
    float strength;          // s
  };
  MP_Params zero = DeblurTest::Defaults();
  zero.p[kDeblurRadiusRow][0] = 0.0f;
  const Case cases[] = {
      {"operator defaults", DeblurTest::Defaults(), false, {25, 12, 6, 3, 1}, 5, 1.5f},
      {"Verwacklung 0", zero, false, {1}, 1, 7.5f},
      {"merge, full size", DeblurTest::MergeRecord(false, 1.0f), true, {10, 5, 2}, 3, 2.5f},
      {"merge, preview at 0.25", DeblurTest::MergeRecord(true, 0.25f), true, {8, 4, 2}, 3, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MP_DeblurSettings set = MP_readDeblurSettings(&c.rec);
    const MP_DeblurPlan plan = MP_planDeblurLevels(set);
    int radii[MP_DeblurPlan::kMaxLevels];
    const int n = MP_deblurLevelRadii(plan, 1000, 1000, c.hdr, radii);
    EXPECT_EQ(std::vector<int>(radii, radii + n), c.radii);
    EXPECT_EQ(plan.levels, c.levels);
    EXPECT_NEAR(plan.strength, c.strength, 1e-5f);
  }
  const MP_DeblurSettings d = MP_readDeblurSettings(&cases[0].rec);
  EXPECT_FLOAT_EQ(d.startRadius, 25.5f);
  EXPECT_NEAR(d.ratio, 0.4994f, 1e-6f);
  EXPECT_NEAR(d.keep, 0.0995f, 1e-4f);
  EXPECT_FLOAT_EQ(d.exponent, 3.0f);
  EXPECT_FLOAT_EQ(d.damping, 0.75f);
  EXPECT_FLOAT_EQ(d.noise, 0.5f);
  const MP_DeblurPlan p = MP_planDeblurLevels(d);
  ASSERT_EQ(p.count, 5);
  EXPECT_NEAR(p.radius[4], 1.59f, 0.01f) << "the next radius, 0.79, is below 1.4";
  EXPECT_FLOAT_EQ(MP_readDeblurSettings(&cases[2].rec).startRadius, 10.8f);
  EXPECT_FLOAT_EQ(MP_readDeblurSettings(&cases[3].rec).startRadius, 8.35f);
  // "Typ" 1 gives the flattest shaping exponent.
  MP_Params gradient = DeblurTest::Defaults();
  gradient.p[kDeblurTypeRow][0] = 1.0f;
  EXPECT_FLOAT_EQ(MP_readDeblurSettings(&gradient).exponent, 1.5f);
}

TEST_F(DeblurCoreTest, KernelRadiusIsCutByThePictureAndTheArraysAndStepFollowsTheShorterSide) {
  EXPECT_EQ(MP_deblurKernelRadius(25, 60, 200), 15) << "width / 4";
  EXPECT_EQ(MP_deblurKernelRadius(25, 200, 40), 10) << "height / 4";
  EXPECT_EQ(MP_deblurKernelRadius(0, 200, 200), 1) << "at least 1";
  EXPECT_EQ(MP_deblurKernelRadius(3, 3, 200), 0) << "a side under 4 pixels has no window";
  EXPECT_EQ(MP_deblurKernelRadius(120, 4000, 4000), kDeblurMaxRadius) << "never beyond the kernel arrays";
  // A preview scale above 1 must not reach past the arrays either.
  MP_Params big = DeblurTest::Defaults();
  big.previewscalingfactor = 4.0f;
  big.p[kDeblurRadiusRow][0] = 1.0f;
  const MP_DeblurPlan plan = MP_planDeblurLevels(MP_readDeblurSettings(&big));
  int radii[MP_DeblurPlan::kMaxLevels];
  const int n = MP_deblurLevelRadii(plan, 6000, 4000, false, radii);
  for (int i = 0; i < n; ++i) EXPECT_LE(radii[i], kDeblurMaxRadius);
  EXPECT_EQ(MP_deblurSampleStep(6000, 4000), 43);
  EXPECT_EQ(MP_deblurSampleStep(100, 92), 1);
}

TEST_F(DeblurCoreTest, NoiseWeightTableRunsFromOneMinusNToOne) {
  MP_calcNoiseWeightTable(0.0f, 3);
  const float* t = MP_noiseWeightTable();
  EXPECT_EQ(t[0], 1.0f);
  EXPECT_EQ(t[65535], 1.0f);
  EXPECT_TRUE(MP_noiseWeightTableIsFor(0.0f));
  MP_calcNoiseWeightTable(0.5f, 7);
  EXPECT_FLOAT_EQ(t[0], 0.5f);
  EXPECT_NEAR(t[16384], 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(t[65535], 1.0f);
  EXPECT_FALSE(MP_noiseWeightTableIsFor(0.0f));
  EXPECT_TRUE(MP_noiseWeightTableIsFor(0.5f));
}

TEST_F(DeblurCoreTest, ShapingWindowsTheKernelAndKeepsTheCentre) {
  // Every estimate 1 but one corner at 0.5: the normalised entries are 1
  // (the corner 0), so the integer kernel shows the radial window itself.
  const int M = 3;
  for (int dy = -M; dy <= M; ++dy)
    for (int dx = -M; dx <= M; ++dx) ws.kernel[K(dy, dx)] = 1.0f;
  ws.kernel[K(-M, -M)] = 0.5f;
  const int kept = MP_prepareBlurKernel(&ws, M, 2.25f, 1.0f);
  EXPECT_EQ(ws.weights[K(0, 0)], 255);
  EXPECT_EQ(ws.weights[K(0, M)], 191) << "0.75 at the middle of an edge";
  EXPECT_EQ(ws.weights[K(-M, 0)], 191);
  for (const auto& corner : {std::pair{M, M}, std::pair{-M, M}, std::pair{M, -M}, std::pair{-M, -M}})
    EXPECT_EQ(ws.weights[K(corner.first, corner.second)], 0) << "0 at the corners";
  EXPECT_EQ(kept, 7 * 7 - 4);
  EXPECT_EQ(ws.first[-M + kDeblurMaxRadius], -M + 1);
  EXPECT_EQ(ws.last[-M + kDeblurMaxRadius], M - 1);
  uint32_t total = 0;
  for (int dy = -M; dy <= M; ++dy)
    for (int dx = -M; dx <= M; ++dx) total += static_cast<uint32_t>(ws.weights[K(dy, dx)]);
  EXPECT_EQ(ws.total, total);
}

TEST_F(DeblurCoreTest, ThresholdKeepsTheAskedShareAndFlatOrZeroEstimatesAreSafe) {
  const int M = 6, window = 13 * 13;
  // Falling with the distance: a quarter is kept with f = 0.25, a twentieth with 0.05.
  for (const float f : {0.25f, 0.05f}) {
    SCOPED_TRACE(f);
    for (int dy = -M; dy <= M; ++dy)
      for (int dx = -M; dx <= M; ++dx) ws.kernel[K(dy, dx)] = 1.0f / (1.0f + 0.1f * float(dx * dx + 2 * dy * dy));
    const int kept = MP_prepareBlurKernel(&ws, M, 3.0f, f);
    EXPECT_GE(kept, static_cast<int>(std::ceil(f * window)));
    EXPECT_LT(kept, window);
    EXPECT_GT(ws.weights[K(0, 0)], 0);
  }
  // A flat picture estimates 1 everywhere: nothing survives and no row has a span.
  for (int dy = -M; dy <= M; ++dy)
    for (int dx = -M; dx <= M; ++dx) ws.kernel[K(dy, dx)] = 1.0f;
  EXPECT_EQ(MP_prepareBlurKernel(&ws, M, 3.0f, 0.1f), 0);
  EXPECT_EQ(ws.total, 0u);
  for (int dy = -M; dy <= M; ++dy) EXPECT_GT(ws.first[dy + kDeblurMaxRadius], ws.last[dy + kDeblurMaxRadius]);
  // An estimate of exactly 0 with a non-integer exponent: treated as 0, no NaN.
  for (int dy = -M; dy <= M; ++dy)
    for (int dx = -M; dx <= M; ++dx) ws.kernel[K(dy, dx)] = (dx + dy) % 3 == 0 ? 0.0f : 0.6f + 0.02f * float(dx);
  ws.kernel[K(0, 0)] = 1.0f;
  MP_prepareBlurKernel(&ws, M, 2.25f, 0.1f);
  for (int dy = -M; dy <= M; ++dy)
    for (int dx = -M; dx <= M; ++dx) {
      EXPECT_FALSE(std::isnan(ws.kernel[K(dy, dx)]));
      EXPECT_GE(ws.weights[K(dy, dx)], 0);
      EXPECT_LE(ws.weights[K(dy, dx)], 255);
    }
  // Radius 0 (a side under 4 pixels) keeps nothing.
  EXPECT_EQ(MP_prepareBlurKernel(&ws, 0, 3.0f, 0.1f), 0);
  EXPECT_EQ(ws.total, 0u);
}

TEST_F(DeblurCoreTest, EstimateOfAHorizontalSmearLiesOnTheHorizontalAxis) {
  const int w = 192, h = 160, M = 8;
  const Samples sharp = DeblurTest::Blocks(w, h, 1, 11);
  Samples smeared = DeblurTest::SmearHorizontal(sharp, w, h, 9);
  MP_Params rec = DeblurTest::Defaults();
  for (const float tau : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(tau);
    MP_DeblurJob& job = jobOn(w, h, smeared.data(), &rec);
    job.radius = M;
    job.mix = tau;
    MP_calcDeblurLuminancePlane(3);
    MP_calcDeblurDifferencePlane(3);
    MP_estimateBlurKernel(3);
    EXPECT_FLOAT_EQ(ws.kernel[K(0, 0)], 1.0f) << "the centre compares each sample with itself";
    // The four strongest entries off the centre are the nearest horizontal offsets.
    std::vector<std::pair<float, std::pair<int, int>>> entries;
    for (int dy = -M; dy <= M; ++dy)
      for (int dx = -M; dx <= M; ++dx)
        if (dx != 0 || dy != 0) entries.push_back({ws.kernel[K(dy, dx)], {dy, dx}});
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < 4; ++i) EXPECT_EQ(entries[i].second.first, 0) << "dx " << entries[i].second.second;
    // Symmetric: the offset and its opposite compare the same pairs.
    EXPECT_NEAR(ws.kernel[K(0, 3)], ws.kernel[K(0, -3)], 0.05f);
    // On the luminance half the box still overlaps at 4 pixels across, nothing at 4 pixels down.
    if (tau < 1.0f) {
      EXPECT_LT(1.0f - ws.kernel[K(0, 4)], 0.8f * (1.0f - ws.kernel[K(4, 0)]));
    }
    // The shaped kernel keeps its weight along the smear.
    MP_prepareBlurKernel(&ws, M, MP_readDeblurSettings(&rec).exponent, 0.0995f);
    EXPECT_GT(ws.weights[K(0, 3)], 0);
    EXPECT_EQ(ws.weights[K(3, 0)], 0);
  }
}

TEST_F(DeblurCoreTest, FactorMatchesHandComputedValues) {
  // A 4 x 1 plane and a kernel of the centre and its right neighbour (255 each).
  std::vector<uint16_t> pic(4 * 4 * 3, 0);
  MP_Params rec = DeblurTest::Defaults();
  MP_DeblurJob& job = jobOn(4, 4, pic.data(), &rec);
  job.radius = 1;
  for (int i = 0; i < kDeblurSide; ++i) ws.first[i] = 1, ws.last[i] = -1;
  std::memset(ws.weights, 0, sizeof(int32_t) * kDeblurSide * kDeblurSide);
  ws.weights[K(0, 0)] = ws.weights[K(0, 1)] = 255;
  ws.first[kDeblurMaxRadius] = 0;
  ws.last[kDeblurMaxRadius] = 1;
  ws.total = 510;
  planeA[0] = 1000;
  planeA[1] = 2000;
  planeA[3] = 1000;
  planeB[0] = planeB[3] = 16384;
  job.strength = 1.5f;
  struct Case {
    const char* name;
    float noise, damping;
    int x;
    float factor;
  };
  // rho = (255 1000 + 255 2000) / (1001 510) = 1.4985; with t = 1:
  // v = 1 - 0.4985 x 1.5 = 0.25225, g = (1 - 1000 / 65535 x 0.74775)^16 =
  // 0.83226, factor = v g + 1 - g = 0.37767. With n = 0.5 and B = 16384,
  // t = 0.75002: v = 0.43918, and a = 0.5 gives g = 0.93576, factor 0.47521.
  // At the right edge only the centre is left: rho = 1000 / 1001, v =
  // 1.0014985, factor 1.0014980 (dark flat pixels are lifted a little).
  const Case cases[] = {
      {"no noise weight, no damping", 0.0f, 1.0f, 0, 0.3776748f},
      {"noise weight and half damping", 0.5f, 0.5f, 0, 0.4752094f},
      {"right edge", 0.0f, 1.0f, 3, 1.0014980f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP_calcNoiseWeightTable(c.noise, 2);
    job.damping = c.damping;
    EXPECT_NEAR(MP_calcDeblurFactor(job, c.x, 0), c.factor, 2e-6f);
  }
  // With no kernel entry at all the factor is 1.
  ws.weights[K(0, 0)] = ws.weights[K(0, 1)] = 0;
  ws.first[kDeblurMaxRadius] = 1;
  ws.last[kDeblurMaxRadius] = -1;
  ws.total = 0;
  EXPECT_EQ(MP_calcDeblurFactor(job, 1, 0), 1.0f);
}

TEST_F(DeblurCoreTest, FactorPassLayoutsGiveThePerPixelRule) {
  const int w = 133, h = 121;
  const Samples source = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 3, 21), w, h, 7);
  MP_Params rec = DeblurTest::Defaults();
  struct Case {
    const char* name;
    int radius;
    float keep;
    int channel;
  };
  // The small kernel sums its rows in integers, the large one (total above
  // 65535) in single precision.
  const Case cases[] = {{"radius 4, all channels", 4, 0.1f, -1},
                        {"radius 4, green", 4, 0.1f, 1},
                        {"radius 25, many entries", 25, 0.25f, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Samples ref = source;
    MP_DeblurJob& job = jobOn(w, h, ref.data(), &rec);
    job.radius = c.radius;
    job.strength = 1.5f;
    job.damping = 0.75f;
    MP_calcNoiseWeightTable(0.5f, 3);
    MP_calcDeblurLuminancePlane(3);
    MP_calcDetailMap(0.5f, 0.0f, 1.0f, 3, w, h, planeA.data(), planeB.data(), &rec);
    MP_estimateBlurKernel(3);
    if (c.radius == 25) {
      // A broad kernel by hand: 0.7 at the window's corners up to 1 at the centre.
      const float r2 = 2.0f * 25 * 25;
      for (int dy = -25; dy <= 25; ++dy)
        for (int dx = -25; dx <= 25; ++dx) ws.kernel[K(dy, dx)] = 1.0f - 0.3f * float(dx * dx + dy * dy) / r2;
    }
    ASSERT_GT(MP_prepareBlurKernel(&ws, c.radius, c.radius == 25 ? 1.0f : 3.0f, c.keep), 1);
    if (c.radius == 25) {
      EXPECT_GT(ws.total, 65535u);
    }
    // Reference: every pixel by the per-pixel rule.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float f = MP_calcDeblurFactor(job, x, y);
        for (int k = 0; k < 3; ++k) {
          if (c.channel >= 0 && k != c.channel) continue;
          uint16_t& v = ref[(static_cast<size_t>(y) * w + x) * 3 + k];
          const float s = float(source[(static_cast<size_t>(y) * w + x) * 3 + k]) * f;
          v = s >= 65535.0f ? 65535 : static_cast<uint16_t>(s);
        }
      }
    EXPECT_NE(ref, source);
    for (const MP_DeblurLayout layout : {MP_DeblurLayout::Block8, MP_DeblurLayout::Block16, MP_DeblurLayout::Columns}) {
      SCOPED_TRACE(static_cast<int>(layout));
      Samples out = source;
      job.source = job.destination = out.data();
      MP_runDeblurFactorPass(layout, c.channel, 0, h / 3, 3);
      MP_runDeblurFactorPass(layout, c.channel, h / 3, h, 5);
      EXPECT_EQ(out, ref);
    }
  }
}

TEST_F(DeblurCoreTest, DifferencePlaneSumsTheEightNeighbours) {
  // 3 x 3 plane (the red channel): centre 1000, neighbours 0..7000.
  std::vector<uint16_t> pic(9 * 3, 0);
  const uint16_t values[9] = {0, 1000, 2000, 3000, 1000, 5000, 6000, 7000, 1000};
  for (int i = 0; i < 9; ++i) pic[i * 3] = values[i];
  MP_Params rec = DeblurTest::Defaults();
  MP_DeblurJob& job = jobOn(3, 3, pic.data(), &rec);
  job.channel = 0;
  MP_calcDeblurChannelPlane(2);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(planeA[i], values[i]);
  MP_calcDeblurDifferencePlane(2);
  // Centre: 1000 + 0 + 1000 + 2000 + 4000 + 5000 + 6000 + 0 = 19000, >> 3 = 2375.
  EXPECT_EQ(planeB[4], static_cast<uint16_t>(65535.0f * std::sqrt(2375.0f / 65535.0f)));
  // Corner (0, 0) counts itself for the three missing neighbours above and
  // to the left, and its right and lower neighbours twice: 1000 + 1000 +
  // 3000 + 3000 + 1000 = 9000, >> 3 = 1125.
  EXPECT_EQ(planeB[0], static_cast<uint16_t>(65535.0f * std::sqrt(1125.0f / 65535.0f)));
}

TEST_F(DeblurCoreTest, FinalBlendRunsOnlyForAMethodAnOpacityOrGeometry) {
  const int w = 20, h = 10;
  const Samples base = TestPictures::Noise(w, h, 3);
  const Samples layer = TestPictures::Noise(w, h, 4);
  MP_Params rec = DeblurTest::Defaults();
  ASSERT_EQ(MP_prepareGeometryTables(w, h, kDeblurGeometryRow, &rec), MP_SUCCESS);
  Samples out = layer;
  MP_DeblurJob& job = jobOn(w, h, out.data(), &rec);
  job.method = 0;
  job.opacity = 1.0f;
  MP_blendDeblurResult(base.data(), 3);
  EXPECT_EQ(out, layer) << "method 0 at full opacity without geometry: no pass";
  job.opacity = 0.0f;
  MP_blendDeblurResult(base.data(), 3);
  EXPECT_LE(DeblurTest::MaxDifference(out, base), 1) << "opacity 0 gives the base";
  out = layer;
  job.opacity = 0.5f;
  MP_blendDeblurResult(base.data(), 3);
  for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], (int(base[i]) + int(layer[i])) / 2.0, 1.0);
}

}  // namespace
