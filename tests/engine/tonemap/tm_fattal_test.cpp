// The gradient-domain compression operator: by name through the CPU
// dispatcher and with caller-owned planes.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/tonemap/tm_test_support.h"

using namespace tmtest;

namespace {

const char* const kFattal = "MP_calcPixelTMfattal";

int runBuffered(int w, int h, Picture& src, Picture& dst, MP_Params p, std::vector<uint16_t>* plane = nullptr,
                Picture* map = nullptr) {
  std::vector<uint16_t> ownPlane(size_t(w) * h, 0);
  Picture ownMap(size_t(w) * h * 3, 0);
  if (!plane) plane = &ownPlane;
  if (!map) map = &ownMap;
  return MP_calcTMfattalBuffered(w, h, src.data(), dst.data(), 6, 6, &p, plane->data(), map->data());
}

// One output channel of a grey pixel in a flat neighbourhood (dist = 0) of
// mean m, from the rule reduced by hand: no light compression (c0b = c0),
// gain K = 1 - S + S (S / m)^0.95, damping with Q = lumSum * ce, mask 1.
double expectedFlat(double c0, double l0, double m, double S, double lumSum) {
  const double K = m > 0 ? 1 - S + S * std::pow(S / m, 0.95) : 1 - S;
  const double ce = c0 * K;
  const double q = std::clamp(lumSum * ce, 0.0, 1.0);
  const double k = (1 - std::pow((0.5 - l0) * 2, 6)) * (1 - 0.7 * q);
  return std::clamp(k * ce + (1 - k) * c0, 0.0, 1.0) * 65535.0;
}

std::atomic<int> g_progressCalls{0};
void countProgress(int, float) { ++g_progressCalls; }

}  // namespace

TEST_F(TonemapTest, FattalAttenuationAndGain) {
  struct Case {
    float S, m, dist, A, K;
  };
  const Case cases[] = {
      {0.501f, 0.25f, 0.0f, 1.935543f, 1.468707f},  // default intensity, flat quarter-grey
      {0.501f, 0.501f, 0.0f, 1.0f, 1.0f},           // mean at the strength: unchanged
      {0.501f, 0.0f, 0.0f, 0.0f, 0.499f},           // black neighbourhood: 1 - S
      {0.301f, 0.0f, 0.4f, 0.0f, 0.699f},
      {0.8f, 0.8f, 0.7f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "S " << c.S << " m " << c.m << " dist " << c.dist);
    const float A = MP_TMFattalAttenuation(c.S, c.m, c.dist);
    EXPECT_NEAR(A, c.A, 2e-6f);
    EXPECT_NEAR((1.0f - c.S) + c.S * A, c.K, 2e-6f);
  }
  // A = (m / S)^(dist - 0.95): at dist 0.95 every mean is left alone, and
  // below it a mean under S brightens and one above darkens.
  for (float m : {0.01f, 0.2f, 0.7f, 1.0f}) {
    EXPECT_NEAR(MP_TMFattalAttenuation(0.4f, m, 0.95f), 1.0f, 1e-5f) << m;
    const float flat = MP_TMFattalAttenuation(0.4f, m, 0.0f);
    const float busy = MP_TMFattalAttenuation(0.4f, m, 0.5f);
    if (m < 0.4f) {
      EXPECT_GT(flat, busy);
    } else {
      EXPECT_LT(flat, busy);
    }
    EXPECT_EQ(busy > 1.0f, m < 0.4f) << m;
  }
  // Strength 0: S = 0.001, the gain stays within 0.999 .. 1 where m >= S.
  for (float m : {0.001f, 0.05f, 0.5f, 1.0f}) {
    const float K = 0.999f + 0.001f * MP_TMFattalAttenuation(0.001f, m, 0.0f);
    EXPECT_GE(K, 0.999f);
    EXPECT_LE(K, 1.0f + 1e-6f);
  }
}

TEST_F(TonemapTest, FattalOnFlatGreysFollowsTheReducedRule) {
  // Every worker on a uniform grey: the neighbourhood is flat, so the output
  // is the hand-reduced gain applied to the grey and then damped.
  const int w = 24, h = 20;
  struct Worker {
    const char* what;
    float radius, opacity;
  };
  const Worker workers[] = {{"3x3", 0.0f, 100.0f}, {"wide", 0.03f, 100.0f}, {"geometry", 0.03f, 99.999f}};
  struct Grey {
    uint16_t value;
    float strength;
  };
  // 16384: m = 0.25 at S = 0.501, K = 1.4687; 32833: m = S, K = 1; 52000:
  // darkened; intensity 0: K within 0.999 .. 1.
  const Grey greys[] = {{16384, 0.5f}, {32833, 0.5f}, {52000, 0.5f}, {9000, 0.0f}, {20000, 0.9f}};
  for (const Worker& wk : workers) {
    for (const Grey& g : greys) {
      SCOPED_TRACE(testing::Message() << wk.what << " grey " << g.value << " strength " << g.strength);
      MP_Params p = makeParams(wk.radius, g.strength);
      p.lumr = 0.25f;
      p.lumg = 0.5f;
      p.lumb = 0.25f;
      p.p[6][1] = wk.opacity;
      const Picture src = uniform(w, h, g.value, g.value, g.value);
      Picture dst;
      ASSERT_EQ(run(kFattal, w, h, src, dst, p), MP_SUCCESS);
      const int plane = static_cast<int>((16384LL * g.value) >> 14);  // 4096 + 8192 + 4096
      const double c0 = g.value / 65535.0;
      const double m = plane / 65535.0;
      const double want = expectedFlat(c0, c0, m, g.strength + 0.001, 1.0);
      for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], want, 2.0) << "sample " << i;
      if (g.value == 32833) {
        EXPECT_LE(maxDiff(src, dst), 1);
      }
    }
  }
}

TEST_F(TonemapTest, FattalBufferedMatchesTheKernelWithoutProgressOrAllocation) {
  const int w = 96, h = 72;
  const Picture src = gradient(w, h);
  struct Case {
    const char* what;
    float radius, opacity;
    int pano;
  };
  const Case cases[] = {{"3x3", 0.0f, 100.0f, 0},
                        {"3x3 panorama", 0.0f, 100.0f, 1},
                        {"wide", 0.03f, 100.0f, 0},
                        {"wide panorama", 0.03f, 100.0f, 1},
                        {"geometry", 0.02f, 80.0f, 0}};
  MP_SetProgressSink(countProgress);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MP_UI_SetPanoramaMode(c.pano);
    MP_Params p = makeParams(c.radius, 0.6f, 0.3f);
    p.p[6][1] = c.opacity;
    Picture byName;
    ASSERT_EQ(run(kFattal, w, h, src, byName, p), MP_SUCCESS);
    // Caller-owned planes: no allocation at all (every frame allocation would
    // fail) and no progress report; in place equals the kernel.
    MP_ArmTMAllocFailure(0);
    g_progressCalls = 0;
    Picture in = src;
    Picture buffered(src.size(), 0);
    std::vector<uint16_t> plane(size_t(w) * h);
    ASSERT_EQ(runBuffered(w, h, in, buffered, p, &plane), MP_SUCCESS);
    Picture inPlace = src;
    ASSERT_EQ(runBuffered(w, h, inPlace, inPlace, p), MP_SUCCESS);
    MP_ArmTMAllocFailure(-1);
    EXPECT_EQ(g_progressCalls.load(), 0);
    EXPECT_EQ(buffered, byName);
    EXPECT_EQ(inPlace, byName);
    EXPECT_GT(maxDiff(src, byName), 1000);
    // The caller's plane holds the luminance plane of the source.
    std::vector<uint16_t> expectPlane(size_t(w) * h);
    MP_calcTMLuminancePlane(w, h, src.data(), expectPlane.data(), nullptr, &p);
    EXPECT_EQ(plane, expectPlane);
  }
  MP_UI_SetPanoramaMode(0);
  MP_SetProgressSink(nullptr);
}

TEST_F(TonemapTest, FattalMissingBuffersAndPlanes) {
  const int w = 32, h = 24;
  const Picture src = gradient(w, h);
  // Heap plane (first allocation), then the column table (second).
  for (int arm : {0, 1}) {
    MP_ArmTMAllocFailure(arm);
    Picture in = src;
    Picture dst(src.size(), 4242);
    MP_Params p = makeParams(0.0f);
    EXPECT_EQ(MP_ExecuteKernelCPU(kFattal, w, h, in.data(), dst.data(), 6, 6, &p, -1, 0, 1), MP_OUTOFMEMORY)
        << arm;
    MP_ArmTMAllocFailure(-1);
    EXPECT_EQ(dst, Picture(src.size(), 4242));
    EXPECT_EQ(in, src);
  }
  // Zero area.
  Picture tiny(6, 77);
  MP_Params p = makeParams(0.0f);
  for (auto [w2, h2] : {std::pair{0, 10}, std::pair{10, 0}})
    EXPECT_EQ(MP_ExecuteKernelCPU(kFattal, w2, h2, tiny.data(), tiny.data(), 6, 6, &p, -1, 0, 1), MP_OUTOFMEMORY);
  // Buffered: a missing plane is -1 with nothing written, planes included.
  std::vector<uint16_t> plane(size_t(w) * h, 321);
  Picture map(size_t(w) * h * 3, 654);
  Picture in = src;
  Picture dst(src.size(), 4242);
  EXPECT_EQ(MP_calcTMfattalBuffered(w, h, in.data(), dst.data(), 6, 6, &p, nullptr, map.data()), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcTMfattalBuffered(w, h, in.data(), dst.data(), 6, 6, &p, plane.data(), nullptr), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcTMfattalBuffered(0, h, in.data(), dst.data(), 6, 6, &p, plane.data(), map.data()),
            MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Picture(src.size(), 4242));
  EXPECT_EQ(plane, std::vector<uint16_t>(size_t(w) * h, 321));
  EXPECT_EQ(map, Picture(size_t(w) * h * 3, 654));
  EXPECT_EQ(tiny, Picture(6, 77));
}

TEST_F(TonemapTest, FattalCentreBeyondFullScaleIsHeldAtTheTableEnd) {
  // Luminance weights summing to 2.7 put the recomputed centre of bright
  // pixels far beyond 65535; it is held at 65535. A mask curve that is 0
  // everywhere but rises to 1 at full scale shows which mask entry was read:
  // the held centre reads entry 65535 and the pixel is tone-mapped (here the
  // dark compression of l0 > 1 drives it to black), whereas the plane's
  // wrapped value near 0.47 would leave the source (mask about 0).
  const int w = 20, h = 16;
  const Picture bright = uniform(w, h, 60000, 60000, 60000);
  for (float opacity : {100.0f, 99.999f}) {  // wide worker, geometry worker
    MP_Params p = makeParams(0.03f, 0.5f);
    p.lumr = p.lumg = p.lumb = 0.9f;
    p.p[6][1] = opacity;
    for (int i = 0; i < 5; ++i) p.p[5][2 * i + 1] = 0.0f;
    p.p[5][11] = 1.0f;
    Picture dst;
    ASSERT_EQ(run(kFattal, w, h, bright, dst, p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_LE(dst[i], 1) << "opacity " << opacity << " sample " << i;
  }
  // A gradient with the same weights, and the per-pixel option: results,
  // alike for every thread count. The option is on without a proportion
  // exponent, so the pre-pass writes the neutral map over the caller's stale
  // buffer (weights summing to 3 x 65535 here) instead of reading it.
  const int gw = 64, gh = 48;
  const Picture src = gradient(gw, gh);
  MP_Params p = makeParams(0.02f, 0.7f);
  p.lumr = p.lumg = p.lumb = 0.9f;
  Picture one, eight, mapped1, mapped8;
  Picture mapOne(size_t(gw) * gh * 3, 65535), mapEight = mapOne;
  restart(1);
  ASSERT_EQ(run(kFattal, gw, gh, src, one, p), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(1);
  Picture in = src;
  mapped1.assign(src.size(), 0);
  ASSERT_EQ(runBuffered(gw, gh, in, mapped1, p, nullptr, &mapOne), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(0);
  restart(8);
  ASSERT_EQ(run(kFattal, gw, gh, src, eight, p), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(1);
  mapped8.assign(src.size(), 0);
  ASSERT_EQ(runBuffered(gw, gh, in, mapped8, p, nullptr, &mapEight), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(0);
  EXPECT_EQ(one, eight);
  EXPECT_EQ(mapped1, mapped8);
  for (size_t i = 0; i < mapOne.size(); i += 3)
    ASSERT_LE(mapOne[i] + mapOne[i + 1] + mapOne[i + 2], 32767) << i / 3;
  EXPECT_EQ(mapOne, mapEight);
}

TEST_F(TonemapTest, FattalCentreFromTheColourMapWithThePerPixelOption) {
  // A colour map of weights (32767, 0, 0) with the per-pixel option weighs
  // the red channel alone, like luminance weights (1, 0, 0) without it; the
  // two planes differ by one or two levels, which moves the range weights
  // and the result by well under a tenth of a percent. (The
  // brightness damping keeps the luminance weights of the record.) With the
  // option on but no proportion exponent, the pre-pass fills the map with the
  // engine's luminance weights: (1, 0, 0) gives the red map, (0, 1, 0) the
  // green one.
  const int w = 64, h = 48;
  const Picture src = gradient(w, h);
  float lr = 0, lg = 0, lb = 0;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  for (float radius : {0.0f, 0.03f}) {
    MP_Params red = makeParams(radius, 0.7f);
    red.lumr = 1.0f;
    red.lumg = red.lumb = 0.0f;
    Picture in = src;
    Picture plain(src.size()), mapped(src.size()), other(src.size());
    ASSERT_EQ(runBuffered(w, h, in, plain, red), MP_SUCCESS);
    MP_UI_SetLuminanceAutoPerPixel(1);
    MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    Picture map(src.size(), 0);
    ASSERT_EQ(runBuffered(w, h, in, mapped, red, nullptr, &map), MP_SUCCESS);
    EXPECT_EQ(map, uniform(w, h, 32767, 0, 0));
    MP_UI_SetLuminanceWeights(0.0f, 1.0f, 0.0f);
    Picture greenMap(src.size(), 0);
    ASSERT_EQ(runBuffered(w, h, in, other, red, nullptr, &greenMap), MP_SUCCESS);
    EXPECT_EQ(greenMap, uniform(w, h, 0, 32767, 0));
    MP_UI_SetLuminanceAutoPerPixel(0);
    MP_UI_SetLuminanceWeights(lr, lg, lb);
    EXPECT_LE(maxDiff(plain, mapped), 64) << radius;
    EXPECT_GT(maxDiff(plain, other), 500) << radius;
  }
}

TEST_F(TonemapTest, FattalIndependentOfThreadCountAndBufferArrangement) {
  const auto& cases = kWorkerCases;
  std::vector<Picture> single;
  restart(1);
  for (const WorkerCase& c : cases) {
    const MP_Params p = workerParams(c);
    single.emplace_back();
    ASSERT_EQ(run(kFattal, c.w, c.h, gradient(c.w, c.h), single.back(), p), MP_SUCCESS);
  }
  restart(8);
  for (size_t n = 0; n < std::size(cases); ++n) {
    const WorkerCase& c = cases[n];
    SCOPED_TRACE(c.what);
    MP_Params p = workerParams(c);
    const Picture src = gradient(c.w, c.h);
    Picture eight;
    ASSERT_EQ(run(kFattal, c.w, c.h, src, eight, p), MP_SUCCESS);
    Picture inPlace = src;
    ASSERT_EQ(runInPlace(kFattal, c.w, c.h, inPlace, p), MP_SUCCESS);
    EXPECT_EQ(single[n], eight);
    EXPECT_EQ(single[n], inPlace);
    EXPECT_GT(maxDiff(src, eight), 1000);
  }
}

TEST_F(TonemapTest, AHolderOfTheFrameLockCanRunTheBufferedOperator) {
  // The iterative pipeline may hold the lock across its steps.
  const int w = 16, h = 12;
  Picture src = gradient(w, h);
  Picture dst(src.size(), 0);
  {
    MP_TMFrameLock outer;
    ASSERT_EQ(runBuffered(w, h, src, dst, makeParams(0.0f)), MP_SUCCESS);
    EXPECT_TRUE(MP_TMFrameBusy());
  }
  EXPECT_FALSE(MP_TMFrameBusy());
  EXPECT_GT(maxDiff(src, dst), 100);
}
