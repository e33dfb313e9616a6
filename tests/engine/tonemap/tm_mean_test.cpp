// The mean-difference, mean-logarithmic, mean-linear and mean-exponential
// operators, run by name through the CPU dispatcher.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/tonemap/tm_test_support.h"

using namespace tmtest;

namespace {

const char* const kMeanKernels[] = {"MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanlin",
                                    "MP_calcPixelTMmeanexp"};

double log2Table(int i) { return i == 0 ? 0.001 : std::log2(1.0 + i / 65535.0); }

// The operator's strength value.
double strengthOf(const std::string& k, float slider) {
  return k == "MP_calcPixelTMmeandiff" ? slider * 0.99 + 0.01 : slider + 0.001;
}

// One output channel of a grey pixel of value c0 (plane value t, l0 = t /
// 65535) in a flat neighbourhood, from each rule reduced by hand (Δ = 0, m =
// l0, mean colour = c0), without light compression, then damping with
// luminance weights summing to 1, mask 1.
double expectedFlat(const std::string& k, double c0, int t, double S) {
  const double l0 = t / 65535.0;
  double ce = 0;
  if (k == "MP_calcPixelTMmeandiff") {
    const double g = 1.0 / std::sqrt(std::sqrt(c0 * c0 * c0 + 0.001));
    ce = (1 - S) * c0 + S * g * c0;  // f = S
  } else if (k == "MP_calcPixelTMmeanlog") {
    const double q = static_cast<float>(S) * 0.999f;
    const double lambda = std::pow(log2Table(static_cast<int>(q * 65535)) / log2Table(t), q);
    ce = c0 * lambda;
  } else if (k == "MP_calcPixelTMmeanlin") {
    const double N = std::sqrt(3 * c0 * c0 + 0.001);
    ce = c0 * (S / N + 1 - S);  // (l0 + 1) S / (N (m + 1)) with m = l0
  } else {
    const double q = S * 0.999;
    ce = c0 * (l0 > 0 ? std::pow((q + l0) * 0.75 / l0, 1.5 * q) : 1.0);
  }
  const double Q = std::clamp(ce, 0.0, 1.0);
  const double K = (1 - std::pow((0.5 - l0) * 2, 6)) * (1 - 0.7 * Q);
  return std::clamp(K * ce + (1 - K) * c0, 0.0, 1.0) * 65535.0;
}

Picture* g_watched = nullptr;
uint16_t g_sentinel = 0;
std::atomic<int> g_reports{0};
std::atomic<int> g_touchedAtReport{0};
void watchDestination(int, float) {
  ++g_reports;
  for (uint16_t v : *g_watched)
    if (v != g_sentinel) {
      ++g_touchedAtReport;
      return;
    }
}

}  // namespace

TEST_F(TonemapTest, MeanKernelsIndependentOfThreadCountAndBufferArrangement) {
  for (const char* k : kMeanKernels) EXPECT_FALSE(MP_KernelCPUIsIdentity(k)) << k;
  expectSameAtEveryThreadCountAndBufferArrangement(kMeanKernels);
}

TEST_F(TonemapTest, MeanKernelsOnFlatGreysFollowTheReducedRules) {
  const int w = 24, h = 20;
  struct Case {
    const char* what;
    float radius, opacity, strength, edge;
  };
  const Case cases[] = {
      {"3x3", 0.0f, 100.0f, 0.6f, 0.0f},           {"wide", 0.03f, 100.0f, 0.6f, 0.0f},
      {"geometry", 0.03f, 99.999f, 0.6f, 0.0f},    {"3x3 intensity 0", 0.0f, 100.0f, 0.0f, 0.0f},
      {"wide intensity 0", 0.03f, 100.0f, 0.0f, 0.0f}, {"3x3 edge protection", 0.0f, 100.0f, 0.9f, 0.8f},
      {"wide edge protection", 0.03f, 100.0f, 0.3f, 0.5f},
  };
  for (uint16_t grey : {uint16_t(9000), uint16_t(21000), uint16_t(40000)}) {
    const Picture src = uniform(w, h, grey, grey, grey);
    for (const Case& c : cases) {
      MP_UI_SetTMEdgeProtect(c.edge);
      for (const char* k : kMeanKernels) {
        SCOPED_TRACE(testing::Message() << k << " " << c.what << " grey " << grey);
        MP_Params p = makeParams(c.radius, c.strength);
        p.lumr = 0.25f;
        p.lumg = 0.5f;
        p.lumb = 0.25f;  // the plane holds the grey itself
        p.p[6][1] = c.opacity;
        Picture dst;
        ASSERT_EQ(run(k, w, h, src, dst, p), MP_SUCCESS);
        const double want = expectedFlat(k, grey / 65535.0, grey, strengthOf(k, c.strength));
        for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], want, 2.0) << "sample " << i;
      }
    }
  }
  MP_UI_SetTMEdgeProtect(0.0f);
  // At intensity 0 the mean-difference operator still mixes 1 % of its local
  // term (S = 0.01), which visibly brightens a flat grey.
  const Picture src = uniform(w, h, 20000, 20000, 20000);
  Picture dst;
  ASSERT_EQ(run("MP_calcPixelTMmeandiff", w, h, src, dst, makeParams(0.0f, 0.0f)), MP_SUCCESS);
  EXPECT_GT(dst[0], 20000 + 150);
}

TEST_F(TonemapTest, LogPowerTableAndTheBlackNeighbourhood) {
  // Red-only luminance over a green-blue picture: every plane value is 0.
  const int w = 12, h = 10;
  const Picture src = uniform(w, h, 0, 30000, 50000);
  for (float radius : {0.0f, 0.03f}) {
    MP_Params p = makeParams(radius, 0.5f);
    p.lumr = 1.0f;
    p.lumg = p.lumb = 0.0f;
    Picture dst;
    ASSERT_EQ(run("MP_calcPixelTMmeanlog", w, h, src, dst, p), MP_SUCCESS);
    // The gain of a black mean, (Lg[trunc(q 65535)] / 0.001)^q, is large
    // but finite; the dark compression (H = 1 at l0 = 0) returns c0b.
    const float q = 0.501f * 0.999f;
    const double top = log2Table(static_cast<int>(q * 65535.0f));
    EXPECT_TRUE(std::isfinite(MP_TMMeanLogPowLUT[0]));
    EXPECT_NEAR(MP_TMMeanLogPowLUT[0], std::pow(top / 0.001, q), 1e-3 * std::pow(top / 0.001, q));
    EXPECT_GT(MP_TMMeanLogPowLUT[0], 10.0f);
    EXPECT_LE(maxDiff(src, dst), 1) << radius;
  }
  // The table's entries: the ratio of the logarithms raised to q, 1 where the
  // mean equals the strength.
  const float q = 0.501f * 0.999f;
  const int atStrength = static_cast<int>(q * 65535.0f);
  EXPECT_NEAR(MP_TMMeanLogPowLUT[atStrength], 1.0f, 1e-6f);
  for (int i : {1, 1000, 20000, 65535})
    EXPECT_NEAR(MP_TMMeanLogPowLUT[i], std::pow(log2Table(atStrength) / log2Table(i), q), 2e-5 * MP_TMMeanLogPowLUT[i])
        << i;
}

TEST_F(TonemapTest, NeighbourhoodWithoutLightAroundALitPixel) {
  // Wide worker with a loop step of 2 and a row half width of 11 at R = 10:
  // the samples of the centre row fall on odd columns, so a lit pixel amid
  // black sees only black samples and the mean is 0. The mean-exponential
  // gain is then 1 (the pixel keeps its colour); the gradient-domain gain is
  // 1 - S, about half the colour at the default intensity.
  const int w = 41, h = 41;
  Picture src(size_t(w) * h * 3, 0);
  const size_t centre = (size_t(20) * w + 20) * 3;
  for (int c = 0; c < 3; ++c) src[centre + c] = 30000;
  MP_Params p = makeParams(0.022f, 0.5f);
  p.lumr = 0.25f;
  p.lumg = 0.5f;
  p.lumb = 0.25f;
  const MP_TMFrameSetup setup = MP_TMcalcRadius(MP_TMKernelSize(&p), &p);
  ASSERT_EQ(setup.loopstep, 2);
  ASSERT_EQ(setup.radius, 10);
  ASSERT_EQ(setup.worker, MP_TMWorkerKind::Wide);
  ASSERT_EQ(p.lx[MP_MAX_KERNEL_HEIGHT] % 2, 1);

  Picture dst;
  ASSERT_EQ(run("MP_calcPixelTMmeanexp", w, h, src, dst, p), MP_SUCCESS);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(dst[centre + c], 30000, 1);

  ASSERT_EQ(run("MP_calcPixelTMfattal", w, h, src, dst, p), MP_SUCCESS);
  const double c0 = 30000 / 65535.0, l0 = c0, S = 0.501;
  const double ce = (1 - S) * c0;
  const double K = (1 - std::pow((0.5 - l0) * 2, 6)) * (1 - 0.7 * ce);
  const double want = (K * ce + (1 - K) * c0) * 65535.0;
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(dst[centre + c], want, 2.0);
  EXPECT_LT(dst[centre], 30000 * 0.75);
}

TEST_F(TonemapTest, MeanDifferenceWritesTheDestinationOnlyByItsFinalCopy) {
  // Two threads, 384 rows: three band passes, each reported. At every report
  // the destination still holds what the caller put there.
  restart(2);
  const int w = 8, h = 384;
  const Picture src = gradient(w, h);
  Picture dst(src.size(), 4242);
  Picture in = src;
  g_watched = &dst;
  g_sentinel = 4242;
  g_reports = 0;
  g_touchedAtReport = 0;
  MP_SetProgressSink(watchDestination);
  MP_Params p = makeParams(0.0f, 0.8f);
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelTMmeandiff", w, h, in.data(), dst.data(), 6, 6, &p, 7, 0.0f, 1.0f),
            MP_SUCCESS);
  MP_SetProgressSink(nullptr);
  EXPECT_EQ(g_reports.load(), 3);
  EXPECT_EQ(g_touchedAtReport.load(), 0);
  Picture ref;
  ASSERT_EQ(run("MP_calcPixelTMmeandiff", w, h, src, ref, p), MP_SUCCESS);
  EXPECT_EQ(dst, ref);
}

TEST_F(TonemapTest, MeanKernelsMissingBuffersWriteNothing) {
  const int w = 32, h = 24;
  const Picture src = gradient(w, h);
  struct Case {
    const char* kernel;
    int arms;  // heap allocations of the call: each one failing in turn
  };
  // Mean difference: plane, colour map, column table; the others: colour
  // map, column table (their plane is the scratch buffer).
  const Case cases[] = {{"MP_calcPixelTMmeandiff", 3},
                        {"MP_calcPixelTMmeanlog", 2},
                        {"MP_calcPixelTMmeanlin", 2},
                        {"MP_calcPixelTMmeanexp", 2}};
  for (const Case& c : cases) {
    for (int arm = 0; arm < c.arms; ++arm) {
      SCOPED_TRACE(testing::Message() << c.kernel << " allocation " << arm);
      std::fill(std::begin(MP_TMMaskLUT), std::end(MP_TMMaskLUT), -7.0f);
      std::fill(std::begin(MP_TMInvDiffLUT), std::end(MP_TMInvDiffLUT), -7.0f);
      MP_ArmTMAllocFailure(arm);
      Picture in = src;
      Picture dst(src.size(), 4242);
      MP_Params p = makeParams(0.02f);
      EXPECT_EQ(MP_ExecuteKernelCPU(c.kernel, w, h, in.data(), dst.data(), 6, 6, &p, -1, 0, 1), MP_OUTOFMEMORY);
      MP_ArmTMAllocFailure(-1);
      EXPECT_EQ(dst, Picture(src.size(), 4242));
      EXPECT_EQ(in, src);
      EXPECT_EQ(MP_TMMaskLUT[1234], -7.0f);
      EXPECT_EQ(MP_TMInvDiffLUT[1234], -7.0f);
    }
    // Zero area.
    Picture tiny(6, 77);
    MP_Params p = makeParams(0.0f);
    for (auto [w2, h2] : {std::pair{0, 10}, std::pair{10, 0}})
      EXPECT_EQ(MP_ExecuteKernelCPU(c.kernel, w2, h2, tiny.data(), tiny.data(), 6, 6, &p, -1, 0, 1), MP_OUTOFMEMORY);
    EXPECT_EQ(tiny, Picture(6, 77));
  }
}

namespace {

// The mean-difference operator from its definition in double precision: the
// 3 x 3 neighbourhood (rows and columns held inside the picture, colour sums
// from 0) or the loop-step grid (rows from -R, columns from -L, within R and
// the picture, colour sums from 0.01), weights exp(-trunc(d² / R²) / 65535) /
// (|t - n| / 65535 + 0.001); then tone compression, the rule, damping, mask 1
// and the 16-bit store. Without panorama mode and edge protection.
Picture referenceMeanDiff(const Picture& src, int w, int h, const MP_Params& p, bool small, int R, int s) {
  const double S = p.p[1][0] * 0.99 + 0.01;
  const std::vector<int> plane = luminancePlane(src, p);
  Picture out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int t = plane[size_t(y) * w + x];
      const double start = small ? 0.0 : 0.01;
      double sw = 0, sn = 0, sa = 0, sc[3] = {start, start, start};
      auto add = [&](int yy, int xx, double spatial) {
        const size_t j = size_t(yy) * w + xx;
        const int n = plane[j];
        const double om = spatial / (std::abs(t - n) / 65535.0 + 0.001);
        sw += om;
        sn += n * om;
        sa += std::abs(t - n) * om;
        for (int c = 0; c < 3; ++c) sc[c] += src[3 * j + c] * om;
      };
      forEachNeighbour(w, h, x, y, p, small, R, s, add);
      const double l0 = t / 65535.0, m = sn / sw / 65535.0;
      double a[3];
      for (int c = 0; c < 3; ++c) a[c] = sc[c] / sw / 65535.0;
      const double g = 1.0 / std::sqrt(std::sqrt(a[0] * a[1] * a[2] + 0.001));
      const double f = (l0 + 0.001) / (m + 0.001) * S;
      const double v = p.p[2][0] * 0.99 + 0.01, ta = (l0 - (1.0 - v)) / v;
      double c0[3], c0b[3], ce[3];
      for (int c = 0; c < 3; ++c) {
        c0[c] = src[(size_t(y) * w + x) * 3 + c] / 65535.0;
        c0b[c] = ta > 0 ? ta * std::pow(c0[c], p.p[2][0] * 0.999 + 1.001) + (1 - ta) * c0[c] : c0[c];
        ce[c] = (1 - S) * c0b[c] + f * g * a[c];
      }
      const double q = std::clamp(p.lumr * ce[0] + p.lumg * ce[1] + p.lumb * ce[2], 0.0, 1.0);
      const double K = (1 - std::pow((0.5 - l0) * 2, 6)) * (1 - 0.7 * q);
      for (int c = 0; c < 3; ++c)
        out[(size_t(y) * w + x) * 3 + c] =
            static_cast<uint16_t>(std::clamp(K * ce[c] + (1 - K) * c0b[c], 0.0, 1.0) * 65535.0);
    }
  return out;
}

}  // namespace

TEST_F(TonemapTest, MeanDifferenceMatchesItsDefinition) {
  // Coloured patches on the gradient, so that mean colours and luminances
  // differ from the centre's.
  const int w = 30, h = 22;
  Picture src = gradient(w, h);
  for (int y = 5; y < 12; ++y)
    for (int x = 4; x < 13; ++x) {
      uint16_t* px = &src[(size_t(y) * w + x) * 3];
      px[0] = 60000;
      px[1] = 21000;
      px[2] = 9000;
    }
  for (int y = 14; y < 20; ++y)
    for (int x = 18; x < 27; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = 3000;
  for (float radius : {0.0f, 0.03f}) {
    MP_Params p = makeParams(radius, 0.65f, 0.5f);
    p.tmedgeprotectmul = 0.0f;
    const MP_TMFrameSetup setup = MP_TMcalcRadius(MP_TMKernelSize(&p), &p);
    Picture got;
    ASSERT_EQ(run("MP_calcPixelTMmeandiff", w, h, src, got, p), MP_SUCCESS);
    const Picture want = referenceMeanDiff(src, w, h, p, radius == 0.0f, setup.radius, setup.loopstep);
    double total = 0;
    int worst = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      const int d = std::abs(int(got[i]) - int(want[i]));
      worst = std::max(worst, d);
      total += d;
    }
    EXPECT_LE(worst, 8) << "radius " << radius;
    EXPECT_LT(total / got.size(), 1.0) << "radius " << radius;
    EXPECT_GT(maxDiff(src, got), 1000);
  }
}
