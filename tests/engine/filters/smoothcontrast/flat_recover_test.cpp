// Flat-area denoise and detail recovery.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/types.h"
#include "engine/engine.h"
#include "engine/filters/smoothcontrast/detail_recovery.h"
#include "engine/filters/smoothcontrast/flat_denoise.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// Hidden radius row 0 (fraction of 50), strength row 1, half widths for r.
std::unique_ptr<MP_Params> HiddenRecord(float radius, float strength, int r, int loopstep = 1) {
  auto p = Record(0.0f, strength, loopstep);
  p->p[0][0] = radius;
  MP_calcKernelWidths(r, p.get());
  return p;
}

// Fine luminance noise on a flat grey area beside a hard edge.
Picture NoisyEdge(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 800);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const int base = x < w / 2 ? 15000 : 45000;
      const int n = px[0];
      px[0] = static_cast<uint16_t>(base + n);
      px[1] = static_cast<uint16_t>(base + n + 1000);
      px[2] = static_cast<uint16_t>(base + n - 2000);
    }
  return pic;
}

// Flat-area denoise from its formula (with the black-pixel guard) in double
// precision on the sampling rule.
Picture FlattenReference(int w, int h, const Picture& src, const MP_Params& p, double v) {
  const double k = 1.0 / 65535.0, S = p.p[1][0];
  MP_Params scaled = p;
  scaled.p[0][0] = p.p[0][0] / 10.0f;
  const Window win = WindowOf(scaled);
  Picture out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const int I = PlaneValue(p, &src[at]);
      double n = 0, D = 0, sum = 0;
      ForEachSample(p, win, w, h, false, x, y, [&](int sx, int sy, int, int) {
        const int L = PlaneValue(p, &src[(static_cast<size_t>(sy) * w + sx) * 3]);
        ++n;
        D += std::abs(I - L);
        sum += L;
      });
      const double j = std::min(65535.0, std::floor(D / n * 16));
      const double det = std::pow(j * k, 1.49 * S + 0.01);
      const double ratio = I > 0 ? (sum / n) / I : 1.0;
      const double f = 1 - v + (ratio * (1 - det) + det) * v;
      for (int ch = 0; ch < 3; ++ch) out[at + ch] = static_cast<uint16_t>(std::min(65535.0, src[at + ch] * f));
    }
  return out;
}

class FlatRecoverTest : public EngineFixture {};

}  // namespace

TEST_F(FlatRecoverTest, FlattenFollowsItsFormulaAndCalmsFlatAreasOnly) {
  const int w = 24, h = 12;
  const Picture src = NoisyEdge(w, h, 1);
  for (float strength : {0.0f, 0.75f, 1.0f})
    for (int loopstep : {1, 2}) {
      SCOPED_TRACE("strength " + std::to_string(strength) + " step " + std::to_string(loopstep));
      auto p = HiddenRecord(0.06f, strength, 3, loopstep);  // r0 = 3
      ExpectClose(RunKernel(MP_calcPixelDeNoiseFlatten, w, h, src, *p), FlattenReference(w, h, src, *p, 1.0), 2,
                  "plain");
    }
  // Strength 1 lowers the noise of the flat halves.
  auto p = HiddenRecord(0.06f, 1.0f, 3);
  const Picture got = RunKernel(MP_calcPixelDeNoiseFlatten, w, h, src, *p);
  auto spread = [&](const Picture& pic) {
    double lo = 65535, hi = 0;
    for (int y = 2; y < h - 2; ++y)
      for (int x = 2; x < w / 2 - 3; ++x) {
        lo = std::min<double>(lo, pic[(y * w + x) * 3]);
        hi = std::max<double>(hi, pic[(y * w + x) * 3]);
      }
    return hi - lo;
  };
  EXPECT_LT(spread(got), spread(src) * 0.8);
}

TEST_F(FlatRecoverTest, FlattenNeutralCasesAreExact) {
  const int w = 16, h = 10;
  auto p = HiddenRecord(0.06f, 1.0f, 3);
  // Flat areas (also dark ones, which the 0.001 guard would darken by a
  // tenth at 1 %) and black keep their values exactly.
  for (uint16_t v : {0, 655, 20000, 65535}) {
    const Picture flat = TestPictures::Uniform(w, h, v, v, static_cast<uint16_t>(v / 2));
    EXPECT_EQ(RunKernel(MP_calcPixelDeNoiseFlatten, w, h, flat, *p), flat) << v;
    auto q = HiddenRecord(0.06f, 1.0f, 3);
    // The masked worker takes the centre luminance from the colour and the
    // neighbours' from the 14-bit plane, a few units apart: nearly unchanged.
    q->p[3][1] = 50.0f;
    ExpectClose(RunKernel(MP_calcPixelDeNoiseFlatten, w, h, flat, *q), flat, 4, "masked");
  }
  // A curve of 0, an empty window (radius 1 at step 4: the first row), in place.
  const Picture src = NoisyEdge(w, h, 2);
  ConstantCurve(*p, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelDeNoiseFlatten, w, h, src, *p), src);
  auto q = HiddenRecord(0.0f, 1.0f, 1, 4);
  const Picture first = RunKernel(MP_calcPixelDeNoiseFlatten, w, h, src, *q);
  EXPECT_TRUE(std::equal(first.begin(), first.begin() + w * 3, src.begin()));
  auto r = HiddenRecord(0.06f, 0.8f, 3);
  auto r2 = std::make_unique<MP_Params>(*r);
  const Picture separate = RunKernel(MP_calcPixelDeNoiseFlatten, w, h, src, *r);
  Picture inPlace = src;
  ASSERT_EQ(MP_calcPixelDeNoiseFlatten(w, h, inPlace.data(), inPlace.data(), 6, 6, r2.get()), MP_SUCCESS);
  EXPECT_EQ(inPlace, separate);
}

TEST_F(FlatRecoverTest, RecoverRadiusRule) {
  const struct {
    float f, preview;
    int radius;
  } cases[] = {{1.0f, 1.0f, 48}, {1.0f, 0.05f, 1}, {0.5f, 1.0f, 24}, {0.0f, 1.0f, 1}, {NAN, 1.0f, 1}};
  for (const auto& c : cases) {
    auto p = HiddenRecord(c.f, 0.5f, 1);
    p->previewscalingfactor = c.preview;
    int r = 0, s = 0;
    MP_deNoiseRecoverRadius(p.get(), &r, &s);
    EXPECT_EQ(r, c.radius) << c.f << " at " << c.preview;
    EXPECT_EQ(s, 4);
  }
}

TEST_F(FlatRecoverTest, RecoverMovesTheWorkingPictureTowardsTheEnteringOne) {
  const int w = 24, h = 16;
  const Picture entering = NoisyEdge(w, h, 3);
  // The working picture: the entering one with its fine detail flattened.
  Picture working = entering;
  for (size_t i = 0; i < working.size(); i += 3) {
    const bool left = (i / 3) % w < static_cast<size_t>(w / 2);
    const uint16_t base = left ? 15400 : 45400;
    working[i] = base;
    working[i + 1] = static_cast<uint16_t>(base + 1000);
    working[i + 2] = static_cast<uint16_t>(base - 2000);
  }
  auto distance = [&](const Picture& pic) {
    double d = 0;
    for (size_t i = 0; i < pic.size(); ++i) d += std::abs(static_cast<double>(pic[i]) - entering[i]);
    return d;
  };
  auto run = [&](Picture work, MP_Params& p) {
    Picture in = entering;
    EXPECT_EQ(MP_calcPixelDeNoiseRecover(w, h, in.data(), work.data(), 6, 6, &p), MP_SUCCESS);
    return work;
  };
  auto p = HiddenRecord(0.1f, 1.0f, 4);  // r = 4 at step 4
  const Picture repaired = run(working, *p);
  EXPECT_LT(distance(repaired), distance(working));
  // Strength 0, equal pictures and a black working picture change nothing.
  auto zero = HiddenRecord(0.1f, 0.0f, 4);
  EXPECT_EQ(run(working, *zero), working);
  auto equal = HiddenRecord(0.1f, 1.0f, 4);
  Picture same = entering;
  ASSERT_EQ(MP_calcPixelDeNoiseRecover(w, h, same.data(), same.data(), 6, 6, equal.get()), MP_SUCCESS);
  EXPECT_EQ(same, entering);
  const Picture black = TestPictures::Uniform(w, h, 0, 0, 0);
  auto q = HiddenRecord(0.1f, 1.0f, 4);
  EXPECT_EQ(run(black, *q), black);
  // Radius 1 at step 4: the first row has no sample and keeps its value.
  auto one = HiddenRecord(0.0f, 1.0f, 1);
  const Picture firstRow = run(working, *one);
  EXPECT_TRUE(std::equal(firstRow.begin(), firstRow.begin() + w * 3, working.begin()));
  // The masked path mixes the same repair by the opacity.
  auto half = HiddenRecord(0.1f, 1.0f, 4);
  half->p[3][1] = 50.0f;
  const Picture mixed = run(working, *half);
  for (size_t i = 0; i < mixed.size(); ++i)
    ASSERT_NEAR(mixed[i], (working[i] + repaired[i]) / 2.0, 2.0) << i;
}

TEST_F(FlatRecoverTest, MissingBuffersAndTheDispatcher) {
  for (const char* name : {"MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseRecover"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name));
    Kernel k = MP_FindKernelCPU(name);
    uint16_t src[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
    auto p = HiddenRecord(0.1f, 0.5f, 4);
    EXPECT_EQ(k(1 << 20, 1 << 20, src, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
    for (uint16_t v : dst) EXPECT_EQ(v, 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(name, 1, 1, nullptr, dst, 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 5}, std::pair{5, 1}}) {
      auto q = HiddenRecord(NAN, NAN, 4);
      Picture in = NoisyEdge(w, h, 9), out = in;
      EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, q.get()), MP_SUCCESS);
    }
  }
}
