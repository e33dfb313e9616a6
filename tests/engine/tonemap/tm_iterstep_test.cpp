// The tone-mapping step of the iterative pipeline, called directly with
// caller-owned luminance plane and colour map.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/tonemap/tm_test_support.h"

using namespace tmtest;

namespace {

struct Planes {
  std::vector<uint16_t> plane;
  Picture map;
  Planes(int w, int h) : plane(size_t(w) * h, 0), map(size_t(w) * h * 3, 0) {}
};

int step(int w, int h, Picture& src, Picture& dst, MP_Params p, Planes* planes = nullptr) {
  Planes own(w, h);
  if (!planes) planes = &own;
  return MP_calcTMIterStep(w, h, src.data(), dst.data(), 6, 6, &p, planes->plane.data(), planes->map.data());
}

Picture stepped(int w, int h, const Picture& src, const MP_Params& p) {
  Picture in = src;
  Picture out(src.size(), 0);
  EXPECT_EQ(step(w, h, in, out, p), MP_SUCCESS);
  return out;
}

std::atomic<int> g_progressCalls{0};
void countProgress(int, float) { ++g_progressCalls; }

}  // namespace

TEST_F(TonemapTest, IterStepIndependentOfThreadsAndBuffersWithoutProgressOrAllocation) {
  const auto& cases = kWorkerCases;
  std::vector<Picture> single;
  restart(1);
  for (const WorkerCase& c : cases) {
    const MP_Params p = workerParams(c);
    single.push_back(stepped(c.w, c.h, gradient(c.w, c.h), p));
  }
  restart(8);
  MP_SetProgressSink(countProgress);
  g_progressCalls = 0;
  for (size_t n = 0; n < std::size(cases); ++n) {
    const WorkerCase& c = cases[n];
    SCOPED_TRACE(c.what);
    MP_Params p = workerParams(c);
    const Picture src = gradient(c.w, c.h);
    // Every frame allocation would fail: the step allocates nothing.
    MP_ArmTMAllocFailure(0);
    Planes planes(c.w, c.h);
    Picture in = src;
    Picture eight(src.size(), 0);
    ASSERT_EQ(step(c.w, c.h, in, eight, p, &planes), MP_SUCCESS);
    Picture inPlace = src;
    ASSERT_EQ(step(c.w, c.h, inPlace, inPlace, p), MP_SUCCESS);
    MP_ArmTMAllocFailure(-1);
    EXPECT_EQ(single[n], eight);
    EXPECT_EQ(single[n], inPlace);
    EXPECT_EQ(in, src);
    EXPECT_GT(maxDiff(src, eight), 1000);
    std::vector<uint16_t> expectPlane(size_t(c.w) * c.h);
    MP_calcTMLuminancePlane(c.w, c.h, src.data(), expectPlane.data(), nullptr, &p);
    EXPECT_EQ(planes.plane, expectPlane);
  }
  MP_SetProgressSink(nullptr);
  EXPECT_EQ(g_progressCalls.load(), 0);
}

TEST_F(TonemapTest, IterStepMissingPlanesWriteNothing) {
  const int w = 16, h = 12;
  const Picture src = gradient(w, h);
  Picture in = src;
  Picture dst(src.size(), 4242);
  std::vector<uint16_t> plane(size_t(w) * h, 321);
  Picture map(size_t(w) * h * 3, 654);
  MP_Params p = makeParams(0.0f);
  std::fill(std::begin(MP_TMIterGainLUT), std::end(MP_TMIterGainLUT), -7.0f);
  EXPECT_EQ(MP_calcTMIterStep(w, h, in.data(), dst.data(), 6, 6, &p, nullptr, map.data()), -1);
  EXPECT_EQ(MP_calcTMIterStep(w, h, in.data(), dst.data(), 6, 6, &p, plane.data(), nullptr), -1);
  EXPECT_EQ(MP_calcTMIterStep(w, 0, in.data(), dst.data(), 6, 6, &p, plane.data(), map.data()), -1);
  EXPECT_EQ(dst, Picture(src.size(), 4242));
  EXPECT_EQ(in, src);
  EXPECT_EQ(plane, std::vector<uint16_t>(size_t(w) * h, 321));
  EXPECT_EQ(map, Picture(size_t(w) * h * 3, 654));
  EXPECT_EQ(MP_TMIterGainLUT[100], -7.0f);
}

TEST_F(TonemapTest, IterStepGainTable) {
  // Strength slider 0.5: S = 0.5005.
  const float S = 0.5f * 0.999f + 0.001f;
  EXPECT_NEAR(MP_TMIterGain(S, 0.25f), 1.458960f, 2e-6f);
  EXPECT_NEAR(MP_TMIterGain(S, S), 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(MP_TMIterGain(S, 0.0f), 1.0f - S);

  const int w = 16, h = 12;
  (void)stepped(w, h, gradient(w, h), makeParams(0.0f, 0.5f));
  EXPECT_FLOAT_EQ(MP_TMIterGainLUT[0], 1.0f - S);
  const int atS = static_cast<int>(S * 65535.0f);
  EXPECT_NEAR(MP_TMIterGainLUT[atS], 1.0f, 1e-4f);
  EXPECT_NEAR(MP_TMIterGainLUT[16384], MP_TMIterGain(S, 16384 / 65535.0f), 1e-6f);
  for (int i = 1; i < atS; i += 97) ASSERT_GT(MP_TMIterGainLUT[i], 1.0f) << i;
  for (int i = atS + 2; i < 65536; i += 97) {
    ASSERT_LT(MP_TMIterGainLUT[i], 1.0f) << i;
    ASSERT_GT(MP_TMIterGainLUT[i], 1.0f - S) << i;
  }
  // The signed inverse-difference table mirrors the inverse-difference table.
  for (int d : {0, 1, 77, 30000, 65535}) {
    EXPECT_EQ(MP_TMSignedInvDiffLUT[65536 + d], MP_TMInvDiffLUT[d]) << d;
    EXPECT_EQ(MP_TMSignedInvDiffLUT[65536 - d], MP_TMInvDiffLUT[d]) << d;
  }
}

TEST_F(TonemapTest, IterStepOnFlatGreysFollowsTheGain) {
  // A flat neighbourhood has m = l0 and dist = 0: the output is the grey
  // times the gain of its own luminance, damped; a grey at S is unchanged.
  const int w = 24, h = 20;
  const float S = 0.5f * 0.999f + 0.001f;
  for (float radius : {0.0f, 0.03f}) {
    for (uint16_t grey : {uint16_t(5000), uint16_t(16384), uint16_t(32800), uint16_t(50000)}) {
      SCOPED_TRACE(testing::Message() << "radius " << radius << " grey " << grey);
      MP_Params p = makeParams(radius, 0.5f);
      p.lumr = 0.25f;
      p.lumg = 0.5f;
      p.lumb = 0.25f;
      const Picture out = stepped(w, h, uniform(w, h, grey, grey, grey), p);
      const double c0 = grey / 65535.0;
      const double gain = MP_TMIterGain(S, static_cast<float>(c0));
      const double ce = c0 * gain;
      const double K = (1 - std::pow((0.5 - c0) * 2, 6)) * (1 - 0.7 * std::clamp(ce, 0.0, 1.0));
      const double want = std::clamp(K * ce + (1 - K) * c0, 0.0, 1.0) * 65535.0;
      for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], want, 2.0) << i;
      if (grey == 32800) {
        EXPECT_NEAR(out[0], grey, 2);
      }
    }
  }
}

TEST_F(TonemapTest, IterStepEdgeProtectionThreshold) {
  // Below 0.001 the edge table is neither rebuilt nor read; at 0.001 it is
  // rebuilt and applied.
  const int w = 48, h = 36;
  Picture src = gradient(w, h);
  for (int y = 10; y < 26; ++y)
    for (int x = 12; x < 30; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = 62000;
  MP_calcTMDampTable(0.5f, 0.8f);
  std::vector<float> before(MP_GetTMDampTable(), MP_GetTMDampTable() + 65536);

  MP_Params off = makeParams(0.02f, 0.9f);
  off.tmedgeprotectexp = 0.3f;
  off.tmedgeprotectmul = 0.0f;
  MP_Params below = off;
  below.tmedgeprotectmul = 0.00099f;
  MP_Params at = off;
  at.tmedgeprotectmul = 0.001f;

  const Picture none = stepped(w, h, src, off);
  const Picture weak = stepped(w, h, src, below);
  EXPECT_EQ(std::vector<float>(MP_GetTMDampTable(), MP_GetTMDampTable() + 65536), before);
  EXPECT_EQ(none, weak);

  const Picture protectedPic = stepped(w, h, src, at);
  const float* edge = MP_GetTMDampTable();
  EXPECT_FLOAT_EQ(edge[0], 1.0f);
  EXPECT_NEAR(edge[65535], 1.0f - 0.001f, 1e-7f);
  EXPECT_NEAR(edge[20000], 1.0f - std::pow(20000.0f / 65535.0f, 0.3f) * 0.001f, 1e-7f);
  EXPECT_GT(maxDiff(none, protectedPic), 0);
  EXPECT_LT(maxDiff(none, protectedPic), 70);  // E >= 0.999
}

TEST_F(TonemapTest, IterStepFlatMaskMixesEveryPixelAlike) {
  // The pipeline passes a flat mask curve: every pixel is mixed between
  // source and tone-mapped colour with the curve's height.
  const int w = 64, h = 48;
  const Picture src = gradient(w, h);
  for (float radius : {0.0f, 0.02f}) {
    MP_Params full = makeParams(radius, 0.8f, 0.3f);
    MP_Params part = full;
    setMaskFlat(part, 0.4f);
    const Picture a = stepped(w, h, src, full);
    const Picture b = stepped(w, h, src, part);
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] == 0 || a[i] >= 65534) continue;  // the mix acts on the unclamped colour
      ASSERT_NEAR(b[i], 0.6 * src[i] + 0.4 * a[i], 2.0) << "radius " << radius << " sample " << i;
    }
  }
}

TEST_F(TonemapTest, IterStepCentreBeyondFullScaleIsHeldAtTheTableEnd) {
  // Weights summing to 2.7: the recomputed centre of a bright pixel is held
  // at 65535, so the mask entry read is that of full scale (the only point
  // where this curve rises) and the pixel is tone-mapped, here to black by
  // the dark compression of l0 > 1; the plane's wrapped value would have
  // read a mask near 0 and kept the source.
  const int w = 20, h = 16;
  const Picture bright = uniform(w, h, 60000, 60000, 60000);
  MP_Params p = makeParams(0.03f, 0.5f);
  p.lumr = p.lumg = p.lumb = 0.9f;
  for (int i = 0; i < 5; ++i) p.p[5][2 * i + 1] = 0.0f;
  p.p[5][11] = 1.0f;
  const Picture out = stepped(w, h, bright, p);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(out[i], 1) << i;
  // The per-pixel option on without a proportion exponent: the pre-pass
  // writes the neutral map over the caller's stale weights of 3 x 65535
  // rather than reading them.
  const int gw = 64, gh = 48;
  const Picture src = gradient(gw, gh);
  MP_UI_SetLuminanceAutoPerPixel(1);
  Planes planes(gw, gh);
  std::fill(planes.map.begin(), planes.map.end(), 65535);
  Picture in = src, dst(src.size(), 0);
  EXPECT_EQ(step(gw, gh, in, dst, makeParams(0.02f, 0.7f), &planes), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(0);
  for (size_t i = 0; i < planes.map.size(); i += 3)
    ASSERT_LE(planes.map[i] + planes.map[i + 1] + planes.map[i + 2], 32767) << i / 3;
}
