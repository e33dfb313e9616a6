/*
 * Compares the two edge-preserving smoothing kernels with a slow double-precision Reference that
 * serves both, and with properties that need no formula. A test builds a parameter record with
 * Record or ChannelRecord, usually draws its picture with Scene, and passes both to RunKernel.
 * Comparisons with Reference allow one 16-bit unit, because float and double sums may truncate
 * differently. The kernels keep their opacity in different rows of the record, so shared tests
 * choose the row by kernel. Panorama mode lives in the engine and not in the record, so a test
 * that sets it must also reset it.
 */
#include "engine/filters/smoothcontrast/channel_smooth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/types.h"
#include "engine/engine.h"
#include "tests/engine/filters/previous_output.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// ChannelSmooth: radius row 0, strengths 1..3, combo 4, geometry 5.
std::unique_ptr<MP_Params> ChannelRecord(float radius, float r, float g, float b, int loopstep = 1) {
  auto p = Record(radius, r, loopstep);
  // Record lays its rows out for ImageSmooth, with the curve in row 2 and the opacity in row 3.
  // Both are cleared here because ChannelSmooth reads them as the green and blue strengths.
  std::fill_n(p->p[2], 256, 0.0f);
  std::fill_n(p->p[3], 256, 0.0f);
  p->p[2][0] = g;
  p->p[3][0] = b;
  p->p[4][1] = 100.0f;
  return p;
}

// Edges and noise: a bright disc on a darker, noisy ground.
Picture Scene(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 5000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      // With a height below 3, h / 3 is 0, no pixel counts as inside and the scene is ground only.
      // The brightest red is 52000 + 5000 = 57000, so the casts below do not wrap.
      const bool inside = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < (h / 3) * (h / 3);
      px[0] = static_cast<uint16_t>(px[0] + (inside ? 52000 : 12000));
      px[1] = static_cast<uint16_t>(px[1] + (inside ? 48000 : 16000));
      px[2] = static_cast<uint16_t>(px[2] + (inside ? 30000 : 20000));
    }
  return pic;
}

// Both kernels written from their formulas in double precision: range weight
// 1 / (|dL| / 65535 + 0.05), edge term (|dL| / 65535)^q; `image` selects
// ImageSmooth with mask value M, else ChannelSmooth with strengths s.
Picture Reference(int w, int h, const Picture& src, const MP_Params& p, bool image, double M, const double s[3],
                  double opacity) {
  const Window win = WindowOf(p);
  const double c = 1.0 / 65535.0;
  // q runs from 0.002 to 2. It stays above 0, so the centre sample with d = 0 adds pow(0, q) = 0
  // to the edge sum and not pow(0, 0) = 1.
  const double q = (std::clamp(static_cast<double>(p.p[1][0]), 0.0, 1.0) * 0.999 + 0.001) * 2.0;
  const bool masked = opacity < 1.0;
  Picture out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const int l0 = PlaneValue(p, &src[at]);
      double W = 0, E = 0, S[3] = {0, 0, 0};
      ForEachSample(p, win, w, h, false, x, y, [&](int sx, int sy, int kx, int ky) {
        const uint16_t* n = &src[(static_cast<size_t>(sy) * w + sx) * 3];
        const double d = std::abs(PlaneValue(p, n) - l0) * c;
        // Before the spatial weight, an equal sample gets 1 / 0.05 = 20 and one a full range away
        // 1 / 1.05, about 0.95.
        const double wt = SpatialWeight(kx, ky, win.radius) / (d + 0.05);
        W += wt;
        E += wt * std::pow(d, q);
        for (int ch = 0; ch < 3; ++ch) S[ch] += wt * n[ch];
      });
      // The window must hold at least one sample, otherwise this is 0 / 0; the test with empty
      // windows compares with the source instead.
      const double a = E / W;
      for (int ch = 0; ch < 3; ++ch) {
        const double u = src[at + ch], mean = S[ch] / W;
        // In both forms the factors of u and mean add up to 1, so a flat area keeps its value. For
        // ImageSmooth, a is the share of the source: with M = 1, a = 0 gives the plain mean and a
        // = 1 gives u.
        double v = image ? u * (1 - M + M * a) + M * (1 - a) * mean : u * (1 - s[ch]) + mean * s[ch];
        if (masked) v = v * opacity + u * (1 - opacity);
        out[at + ch] = static_cast<uint16_t>(std::clamp(v, 0.0, 65535.0));
      }
    }
  return out;
}

class ChannelSmoothTest : public EngineFixture {};

const double kNoStrength[3] = {0, 0, 0};

}  // namespace

TEST_F(ChannelSmoothTest, ChannelSmoothFollowsItsFormula) {
  const int w = 21, h = 15;
  const Picture src = Scene(w, h, 1);
  const struct {
    float radius;
    double s[3];
    int loopstep;
  } cases[] = {{0.0061f, {0.5, 0.5, 0.5}, 1},
               {0.0061f, {1.0, 0.2, 0.0}, 2},
               {0.0f, {0.8, 0.8, 0.8}, 1},
               {0.0101f, {0.3, 1.0, 0.6}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("radius " + std::to_string(c.radius) + " step " + std::to_string(c.loopstep) + " strengths " +
                 std::to_string(c.s[0]) + "," + std::to_string(c.s[1]) + "," + std::to_string(c.s[2]));
    auto p = ChannelRecord(c.radius, static_cast<float>(c.s[0]), static_cast<float>(c.s[1]),
                           static_cast<float>(c.s[2]), c.loopstep);
    const Picture got = RunKernel(MP_calcPixelChannelSmooth, w, h, src, *p);
    ExpectClose(got, Reference(w, h, src, *p, false, 0, c.s, 1.0), 1, "plain");
    p->p[4][1] = 60.0f;
    ExpectClose(RunKernel(MP_calcPixelChannelSmooth, w, h, src, *p), Reference(w, h, src, *p, false, 0, c.s, 0.6),
                1, "opacity 60 %");
  }
}

TEST_F(ChannelSmoothTest, ImageSmoothFollowsItsFormulaAndSharpnessSetsTheEdgeShare) {
  const int w = 19, h = 13;
  const Picture src = Scene(w, h, 2);
  for (float sharpness : {0.0f, 0.25f, 1.0f}) {
    SCOPED_TRACE(sharpness);
    auto p = Record(0.0061f, sharpness);
    ExpectClose(RunKernel(MP_calcPixelImageSmooth, w, h, src, *p), Reference(w, h, src, *p, true, 1.0, kNoStrength, 1),
                1, "plain");
    // Mask and opacity multiply: the mean enters with 0.6 * 0.8 = 0.48 of the share it has in the
    // plain run.
    ConstantCurve(*p, 0.6f);
    p->p[3][1] = 80.0f;
    ExpectClose(RunKernel(MP_calcPixelImageSmooth, w, h, src, *p),
                Reference(w, h, src, *p, true, 0.6, kNoStrength, 0.8), 1, "mask 0.6, opacity 80 %");
  }
  // "Schärfe" at 0 (q = 0.002) keeps the source far more than at 1 (q = 2).
  auto distance = [&](float sharpness) {
    auto p = Record(0.0061f, sharpness);
    const Picture got = RunKernel(MP_calcPixelImageSmooth, w, h, src, *p);
    double d = 0;
    for (size_t i = 0; i < src.size(); ++i) d += std::abs(static_cast<double>(got[i]) - src[i]);
    return d;
  };
  // A neighbour 1000 units away adds (1000 / 65535)^0.002, about 0.99, to the edge term at
  // sharpness 0, but only about 0.0002 at 1.
  EXPECT_LT(distance(0.0f) * 5, distance(1.0f));
}

TEST_F(ChannelSmoothTest, NeutralSettingsReturnTheSourceExactly) {
  const int w = 17, h = 11;
  const Picture src = Scene(w, h, 3);
  auto p = ChannelRecord(0.01f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelChannelSmooth, w, h, src, *p), src);
  auto q = Record(0.01f, 0.7f);
  ConstantCurve(*q, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelImageSmooth, w, h, src, *q), src);
}

TEST_F(ChannelSmoothTest, RangeWeightsAreEqualForDarkerAndBrighterNeighbours) {
  // A grey row L - d, L, L + d at radius 1: with equal weights for d and -d
  // the centre's full-strength mean is L itself.
  const int w = 3, h = 1;
  for (int d : {100, 5000, 20000}) {
    SCOPED_TRACE(d);
    Picture src = {static_cast<uint16_t>(30000 - d), static_cast<uint16_t>(30000 - d),
                   static_cast<uint16_t>(30000 - d), 30000, 30000, 30000, static_cast<uint16_t>(30000 + d),
                   static_cast<uint16_t>(30000 + d), static_cast<uint16_t>(30000 + d)};
    auto p = ChannelRecord(0.0f, 1.0f, 1.0f, 1.0f);
    const Picture got = RunKernel(MP_calcPixelChannelSmooth, w, h, src, *p);
    // Index 3 is the centre pixel's first channel. The neighbours' range weight falls from about
    // 19.4 at d = 100 to 2.8 at d = 20000, against 20 for the centre.
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(got[3 + ch], 30000, 1);
  }
}

TEST_F(ChannelSmoothTest, InPlaceEqualsSeparateBuffersAndEmptyWindowsKeepTheSource) {
  const int w = 18, h = 12;
  const Picture src = Scene(w, h, 4);
  const Kernel kernels[] = {MP_calcPixelChannelSmooth, MP_calcPixelImageSmooth};
  for (Kernel k : kernels) {
    for (float opacity : {100.0f, 70.0f}) {
      auto p = k == MP_calcPixelChannelSmooth ? ChannelRecord(0.008f, 0.7f, 0.5f, 0.9f) : Record(0.008f, 0.6f);
      p->p[k == MP_calcPixelChannelSmooth ? 4 : 3][1] = opacity;
      // Copied before the first run, so both runs start from the same record whatever a kernel may
      // leave in it.
      auto q = std::make_unique<MP_Params>(*p);
      const Picture separate = RunKernel(k, w, h, src, *p);
      EXPECT_NE(separate, src);
      Picture inPlace = src;
      // Source and destination are one buffer here. If finished pixels were written back while
      // later windows still read them, those windows would average smoothed values and the
      // pictures would differ.
      ASSERT_EQ(k(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
      EXPECT_EQ(inPlace, separate) << "opacity " << opacity;
    }
    // Radius 1 at quality step 4: the first row's windows hold no sample and
    // its pixels keep their colour.
    auto p = k == MP_calcPixelChannelSmooth ? ChannelRecord(0.0f, 1.0f, 1.0f, 1.0f, 4) : Record(0.0f, 1.0f, 4);
    const Picture got = RunKernel(k, w, h, src, *p);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + w * 3, src.begin()));
  }
}

TEST_F(ChannelSmoothTest, DispatcherTinyPicturesAndMissingBuffers) {
  const Kernel kernels[] = {MP_calcPixelChannelSmooth, MP_calcPixelImageSmooth};
  const char* names[] = {"MP_calcPixelChannelSmooth", "MP_calcPixelImageSmooth"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(names[i]));
    EXPECT_EQ(MP_FindKernelCPU(names[i]), kernels[i]);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
      const Picture src = Scene(w, h, 5);
      // The NaN sharpness has no expected picture; the kernel only has to get through with windows
      // wider than the image.
      auto p = Record(0.02f, NAN);
      RunKernel(kernels[i], w, h, src, *p);
    }
    uint16_t src[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
    auto p = Record(0.01f, 0.5f);
    // 2^40 pixels do not fit a 32-bit count. The kernel must refuse before it touches the buffers,
    // which hold two pixels each, so dst must still be all 7.
    EXPECT_EQ(kernels[i](1 << 20, 1 << 20, src, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
    for (uint16_t v : dst) EXPECT_EQ(v, 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(names[i], 1, 1, nullptr, dst, 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
  }
}

// The pictures the edge-preserving smoothing gave before its window sums
// were taken for several pixels at once (hashes recorded from the earlier
// code), on a picture with structure and noise wide enough for windows wholly
// inside: radii, loop steps, sharpness, a mid-tone curve, the masked worker
// (opacity) and panorama mode.
TEST_F(ChannelSmoothTest, ImageSmoothKeepsTheRecordedPictures) {
  struct Case {
    float radius, sharpness, multiplier, opacity;
    bool midTones, panorama;
    uint64_t hash;
  };
  const Case cases[] = {
      {0.2f, 0.5f, 17.5f, 50.0f, true, false, 0x90e27d4bce8a7f8eull},
      {0.1f, 0.5f, 17.5f, 100.0f, false, false, 0x1b07e7b491d78649ull},
      {0.03f, 0.9f, 1000.0f, 100.0f, true, false, 0x0b13815225de7dcaull},
      {0.1f, 0.1f, 17.5f, 70.0f, false, true, 0x051950b969c87ca9ull},
  };
  constexpr int w = 217, h = 83;
  const Picture source = PreviousOutput::StructuredNoise(w, h, 2024u);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radius << " " << c.sharpness << " " << c.multiplier << " " << c.opacity
                                    << " " << c.panorama);
    auto p = Record(c.radius, c.sharpness);
    p->cpu_loopstep_mulitplier = c.multiplier;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(c.radius * 500.0f), p.get());
    if (c.midTones) {
      const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
      // Only the odd slots 1 to 11, the curve heights, are replaced; the even slots stay as Record
      // set them.
      for (int i = 0; i < 6; ++i) p->p[2][2 * i + 1] = y[i];
    }
    p->p[3][1] = c.opacity;
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    const Picture out = RunKernel(MP_calcPixelImageSmooth, w, h, source, *p);
    // Reset before the checks, so neither the next case nor a later test runs in panorama mode.
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(out, source);
    EXPECT_EQ(PreviousOutput::Hash(out), c.hash) << std::hex << PreviousOutput::Hash(out);
  }
}
