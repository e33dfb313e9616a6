// Luminance non-local-means denoise and sharpening on the CPU: a brute-force
// reference of the filter, hand-computed tiny pictures, and the invariants
// (curve 0, uniform pictures, geometry, fast and full workers, in place).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/luminance_hd.h"
#include "engine/filters/detail/luminance_hd_kernels.h"
#include "tests/engine/filters/detail/hd_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using TestPictures::Samples;
using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

constexpr float kInv = 1.0f / 65535.0f;

MP_Params Record(float strength, float quality, float mask = 1.0f) {
  return HDTest::Record(strength, quality, mask);
}

// A separate destination starts as 7s, so a pixel never written shows.
Samples Filter(Kernel kernel, int width, int height, const Samples& source, MP_Params rec) {
  Samples in = source, out(source.size(), 7);
  EXPECT_EQ(kernel(width, height, in.data(), out.data(), 6, 6, &rec), MP_SUCCESS);
  EXPECT_EQ(in, source) << "the source is only read";
  return out;
}

// The conversion of an unchanged sample: v / 65535 * 65535 truncated.
int RoundTrip(int v) { return static_cast<int>(static_cast<float>(v) * kInv * 65535.0f); }

void ExpectNear(const Samples& got, const Samples& want, int tolerance, const std::string& what) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i)
    ASSERT_LE(std::abs(int(got[i]) - int(want[i])), tolerance) << what << ", sample " << i;
}

// The filter written out directly: every neighbourhood enumerated by brute
// force (taps of the diamond |dx| + |dy| <= K inside the picture, candidates
// of the diamond |u| + |v| <= L whose taps all lie inside), distances and
// estimates in double precision, weights from the truncated distance index.
// Mask curve 1, no layer or geometry.
Samples Reference(int width, int height, const Samples& src, const MP_Params& rec, int K, int L, bool sharpen) {
  const double s = rec.p[0][0];
  const double h = 0.09 * s * s + 0.000001;
  const size_t n = static_cast<size_t>(width) * height;
  std::vector<double> lum(n);
  for (size_t i = 0; i < n; ++i) {
    const float R = src[3 * i] * kInv, G = src[3 * i + 1] * kInv, B = src[3 * i + 2] * kInv;
    lum[i] = rec.lumg * G + rec.lumr * R + rec.lumb * B;
  }
  auto inside = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; };
  Samples out(src.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      struct Tap {
        int dx, dy;
        double g;
      };
      std::vector<Tap> taps;
      double sumG = 0.0;
      for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
          if (std::abs(dx) + std::abs(dy) <= K && inside(x + dx, y + dy)) {
            taps.push_back({dx, dy, std::exp(-double(dx * dx + dy * dy))});
            sumG += taps.back().g;
          }
      double sw = 0.0, sc[3] = {0.0, 0.0, 0.0};
      for (int v = -L; v <= L; ++v)
        for (int u = -L; u <= L; ++u) {
          if (std::abs(u) + std::abs(v) > L) continue;
          bool ok = true;
          for (const Tap& t : taps) ok = ok && inside(x + u + t.dx, y + v + t.dy);
          if (!ok) continue;
          double D = 0.0;
          for (const Tap& t : taps) {
            const double d = lum[size_t(y + v + t.dy) * width + (x + u + t.dx)] - lum[size_t(y + t.dy) * width + (x + t.dx)];
            D += t.g * d * d;
          }
          const int index = std::min(65535, static_cast<int>(D / sumG * 65535.0));
          const double Di = index / 65535.0;
          const double w = std::exp(-(Di * Di) / (h * h));
          sw += w;
          for (int c = 0; c < 3; ++c) sc[c] += w * (src[(size_t(y + v) * width + (x + u)) * 3 + c] * double(kInv));
        }
      for (int c = 0; c < 3; ++c) {
        const double pixel = src[(size_t(y) * width + x) * 3 + c] * double(kInv);
        const double e = sc[c] / sw;
        const double r = sharpen ? pixel + 1.2 * (pixel - e) : e;
        out[(size_t(y) * width + x) * 3 + c] = static_cast<uint16_t>(std::clamp(r, 0.0, 1.0) * 65535.0);
      }
    }
  return out;
}

class LuminanceHD : public EngineFixture {};

TEST_F(LuminanceHD, DenoiseAndSharpenFollowTheFilterOnEveryPixel) {
  // 23 x 17 holds interior pixels and every kind of border cut for both
  // patch sizes; the noise spans a third of the range so that the weights
  // spread between 0 and 1.
  const int W = 23, H = 17;
  const Samples src = TestPictures::Noise(W, H, 11, 20000, 42000);
  struct Case {
    float quality;
    int K, L;
  } cases[] = {{0.0f, 1, 1}, {0.1f, 1, 2}, {0.223f, 2, 3}, {0.445f, 2, 5}};
  for (const Case& c : cases)
    for (float strength : {0.2f, 0.5f, 1.0f}) {
      const std::string what = "quality " + std::to_string(c.quality) + ", strength " + std::to_string(strength);
      const MP_Params rec = Record(strength, c.quality);
      ExpectNear(Filter(MP_calcPixelDeNoiseLumHD, W, H, src, rec), Reference(W, H, src, rec, c.K, c.L, false), 1,
                 "denoise " + what);
      ExpectNear(Filter(MP_calcPixelHDLumSharpen, W, H, src, rec), Reference(W, H, src, rec, c.K, c.L, true), 2,
                 "sharpen " + what);
    }
}

TEST_F(LuminanceHD, ThreePixelRowWorkedByHand) {
  // One row of grey 0.5, 0.52, 0.5 with K = 1, L = 1. The middle pixel has no
  // candidate but itself. Pixel 0 compares itself with pixel 1 over the taps
  // (0, 0) and (1, 0): both differences are 0.02, so D = 0.0004; with
  // h = D the weight is exp(-1) (taken at the truncated index).
  const int v0 = 32768, v1 = 34078;  // 0.50000763, 0.52001221
  Samples src = {v0, v0, v0, v1, v1, v1, v0, v0, v0};
  MP_Params rec = Record(0.0f, 0.0f);
  rec.lumr = rec.lumg = rec.lumb = 1.0f / 3.0f;
  const double a = v0 / 65535.0, b = v1 / 65535.0, D = (b - a) * (b - a);
  const double h = D;
  rec.p[0][0] = static_cast<float>(std::sqrt((h - 0.000001) / 0.09));
  const double index = std::floor(D * 65535.0);
  const double w = std::exp(-(index / 65535.0) * (index / 65535.0) / (h * h));
  ASSERT_NEAR(w, std::exp(-1.0), 0.01);
  const double e = (a + w * b) / (1.0 + w);

  const Samples denoised = Filter(MP_calcPixelDeNoiseLumHD, 3, 1, src, rec);
  const Samples sharpened = Filter(MP_calcPixelHDLumSharpen, 3, 1, src, rec);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(denoised[c], e * 65535.0, 1.0);
    EXPECT_NEAR(denoised[6 + c], e * 65535.0, 1.0);  // the mirror image of pixel 0
    EXPECT_EQ(denoised[3 + c], RoundTrip(v1));
    EXPECT_NEAR(sharpened[c], (a + 1.2 * (a - e)) * 65535.0, 1.0);
    EXPECT_EQ(sharpened[3 + c], RoundTrip(v1));
  }
}

TEST_F(LuminanceHD, OnlyLuminanceDecidesTheWeights) {
  // Every pixel of a 7 x 7 picture has luminance 0.5 exactly (weights 1/4,
  // 1/2, 1/4); the centre is coloured. Each candidate has distance 0 and
  // weight 1, so the centre becomes the plain mean of its five cross
  // candidates (K = 1, L = 1), in full colour.
  const int W = 7, H = 7;
  Samples src = TestPictures::Uniform(W, H, 32768, 32768, 32768);
  const size_t centre = (3 * W + 3) * 3;
  src[centre] = 49152;
  src[centre + 2] = 16384;
  MP_Params rec = Record(0.3f, 0.0f);
  rec.lumr = 0.25f;
  rec.lumg = 0.5f;
  rec.lumb = 0.25f;
  const Samples out = Filter(MP_calcPixelDeNoiseLumHD, W, H, src, rec);
  EXPECT_NEAR(out[centre], (49152 + 4 * 32768) / 5.0, 1.0);
  EXPECT_NEAR(out[centre + 1], 32768, 1.0);
  EXPECT_NEAR(out[centre + 2], (16384 + 4 * 32768) / 5.0, 1.0);
  // Its right neighbour takes a share of the colour too.
  EXPECT_GT(out[centre + 3], 32768 + 1000);
}

TEST_F(LuminanceHD, UniformPicturesComeBackUpToTheConversion) {
  const Samples pixel = {257, 30000, 65535};
  for (Kernel k : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen}) {
    // 1 x 1: the pixel is its only candidate; 257 comes back as 256.
    const Samples one = Filter(k, 1, 1, pixel, Record(0.7f, 0.223f));
    EXPECT_EQ(one[0], 256);
    EXPECT_EQ(one[1], RoundTrip(30000));
    EXPECT_EQ(one[2], RoundTrip(65535));
    // Larger: a mean of equal values, at most one step away.
    const Samples flat = TestPictures::Uniform(19, 13, 257, 30000, 65535);
    ExpectNear(Filter(k, 19, 13, flat, Record(0.7f, 0.445f)), flat, 1, "uniform");
  }
}

TEST_F(LuminanceHD, MaskCurveDecidesHowMuchOfTheResultAPixelReceives) {
  const int W = 16, H = 12;
  // Narrow enough that the sharpened values stay inside 0..1 (no clamp).
  const Samples src = TestPictures::Noise(W, H, 3, 25000, 40000);
  for (Kernel k : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen}) {
    Samples unchanged(src.size());
    for (size_t i = 0; i < src.size(); ++i) unchanged[i] = static_cast<uint16_t>(RoundTrip(src[i]));
    EXPECT_EQ(Filter(k, W, H, src, Record(0.8f, 0.223f, 0.0f)), unchanged);
    // A curve at 0.5 lands halfway between the source and the full result.
    const Samples full = Filter(k, W, H, src, Record(0.8f, 0.223f, 1.0f));
    const Samples half = Filter(k, W, H, src, Record(0.8f, 0.223f, 0.5f));
    EXPECT_NE(full, unchanged);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (src[i] + full[i]) / 2.0, 1.5) << i;
  }
}

TEST_F(LuminanceHD, DenoiseLowersNoiseAndSharpenRaisesIt) {
  const int W = 48, H = 32;
  const Samples src = TestPictures::Noise(W, H, 8, 28000, 36000);
  auto spread = [](const Samples& s) {
    double sum = 0.0, sq = 0.0;
    for (uint16_t v : s) {
      sum += v;
      sq += double(v) * v;
    }
    const double m = sum / s.size();
    return std::sqrt(sq / s.size() - m * m);
  };
  const MP_Params rec = Record(0.5f, 0.223f);
  EXPECT_LT(spread(Filter(MP_calcPixelDeNoiseLumHD, W, H, src, rec)), 0.7 * spread(src));
  EXPECT_GT(spread(Filter(MP_calcPixelHDLumSharpen, W, H, src, rec)), 1.1 * spread(src));
}

TEST_F(LuminanceHD, SharpeningClampsAndStrengthZeroStillSharpens) {
  // Three pixels of equal luminance (red and blue swapped): at strength 0
  // every candidate has distance 0 and weight 1. Pixel 0 averages itself
  // with pixel 1: red 0.8 against an estimate of 0.5 sharpens to 1.16 and is
  // written as 65535, blue 0.2 to -0.16 and is written as 0. The full worker
  // (an unassigned layer method, which blends like 0) clamps the same way.
  const Samples src = {52428, 30000, 13107, 13107, 30000, 52428, 52428, 30000, 13107};
  for (float method : {0.0f, 48.0f}) {
    MP_Params rec = Record(0.0f, 0.0f);
    rec.lumr = rec.lumb = 0.25f;
    rec.lumg = 0.5f;
    rec.p[3][0] = method;
    const Samples out = Filter(MP_calcPixelHDLumSharpen, 3, 1, src, rec);
    EXPECT_EQ(out[0], 65535) << method;
    EXPECT_NEAR(out[1], 30000, 1) << method;
    EXPECT_EQ(out[2], 0) << method;
  }
}

TEST_F(LuminanceHD, FullWorkerWithoutEffectEqualsFastWorker) {
  const int W = 21, H = 14;
  const Samples src = TestPictures::Noise(W, H, 21);
  for (Kernel k : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen})
    for (float quality : {0.0f, 0.223f}) {
      MP_Params fast = Record(0.6f, quality), full = fast;
      full.p[3][0] = 48.0f;  // unassigned: takes the full worker, blends like 0
      EXPECT_EQ(Filter(k, W, H, src, full), Filter(k, W, H, src, fast));
    }
}

TEST_F(LuminanceHD, OpacityMixesWithTheSource) {
  const int W = 17, H = 11;
  const Samples src = TestPictures::Noise(W, H, 5, 25000, 40000);  // no clamp
  for (Kernel k : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen}) {
    MP_Params half = Record(0.6f, 0.223f);
    half.p[3][1] = 50.0f;
    const Samples full = Filter(k, W, H, src, Record(0.6f, 0.223f));
    const Samples mixed = Filter(k, W, H, src, half);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (src[i] + full[i]) / 2.0, 1.5) << i;
  }
}

TEST_F(LuminanceHD, GeometryOpacityZeroKeepsTheSource) {
  // One additive set over the left half: right of the middle column the
  // opacity is 0 and the source comes back up to the conversion.
  const int W = 20, H = 10;
  const Samples src = TestPictures::Noise(W, H, 9);
  for (Kernel k : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen}) {
    MP_Params rec = Record(0.8f, 0.223f);
    const float set[8] = {1.0f, 0.25f, 1.0f, 0.5f, 0.5f, 1.0f, 0.25f, 0.5f};
    std::copy(set, set + 8, rec.p[4]);
    const Samples out = Filter(k, W, H, src, rec);
    int changed = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = (size_t(y) * W + x) * 3 + c;
          if (x > W / 2) ASSERT_EQ(out[i], RoundTrip(src[i])) << x << "," << y;
          else if (x < W / 2 - 2) changed += out[i] != RoundTrip(src[i]);
        }
    EXPECT_GT(changed, W * H / 2);
  }
}

TEST_F(LuminanceHD, InPlaceEqualsSeparateBuffers) {
  const int W = 31, H = 9;
  const Samples src = TestPictures::Noise(W, H, 14);
  for (Kernel k : {MP_calcPixelDeNoiseLumHD, MP_calcPixelHDLumSharpen, MP_calcPixelDeNoiseLumU2HD}) {
    MP_Params rec = Record(0.5f, 0.3f);
    const Samples separate = Filter(k, W, H, src, rec);
    Samples inPlace = src;
    ASSERT_EQ(k(W, H, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate);
  }
}

TEST_F(LuminanceHD, SiblingKernelsShareTheFilter) {
  const int W = 40, H = 30;
  const Samples src = TestPictures::Noise(W, H, 2, 15000, 45000);
  // The iterated denoise always takes the cross patch and its curve, layer
  // and geometry rows one further down: at quality 0.1 (K = 1, L = 2) it
  // equals the HD denoise; at the default 0.223 (HD: K = 2) it does not.
  auto iterRecord = [](const MP_Params& hd) {
    MP_Params it = hd;
    for (int row = 4; row >= 2; --row) std::copy(hd.p[row], hd.p[row] + 12, it.p[row + 1]);
    it.p[2][0] = 0.3f;  // "Iterationen": read by the post-processing run only
    return it;
  };
  MP_Params hd = Record(0.6f, 0.1f);
  EXPECT_EQ(Filter(MP_calcPixelDeNoiseLumIterHD, W, H, src, iterRecord(hd)), Filter(MP_calcPixelDeNoiseLumHD, W, H, src, hd));
  hd = Record(0.6f, 0.223f);
  EXPECT_NE(Filter(MP_calcPixelDeNoiseLumIterHD, W, H, src, iterRecord(hd)), Filter(MP_calcPixelDeNoiseLumHD, W, H, src, hd));
  // UHD at quality 0 and U2HD at 10/49 both search L = 11 with K = 2.
  const MP_Params uhd = Record(0.6f, 0.0f), u2hd = Record(0.6f, 10.0f / 49.0f);
  const Samples d = Filter(MP_calcPixelDeNoiseLumUHD, W, H, src, uhd);
  EXPECT_EQ(d, Filter(MP_calcPixelDeNoiseLumU2HD, W, H, src, u2hd));
  EXPECT_NE(d, Filter(MP_calcPixelDeNoiseLumHD, W, H, src, Record(0.6f, 1.0f)));
  EXPECT_EQ(Filter(MP_calcPixelUHDLumSharpen, W, H, src, uhd), Filter(MP_calcPixelU2HDLumSharpen, W, H, src, u2hd));
}

TEST_F(LuminanceHD, SliderValuesFromFilesAreHeldToTheirRange) {
  // "Qualität" below 0, above 1, huge or not a number counts as the nearest
  // end of the slider (U2HD then searches L = 50 at most); a strength above
  // 1 counts as 1, below 0 as 0.
  const int W = 12, H = 9;
  const Samples src = TestPictures::Noise(W, H, 19, 20000, 42000);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Kernel k : {MP_calcPixelDeNoiseLumHD, MP_calcPixelDeNoiseLumUHD, MP_calcPixelDeNoiseLumU2HD,
                   MP_calcPixelHDLumSharpen, MP_calcPixelU2HDLumSharpen}) {
    const Samples low = Filter(k, W, H, src, Record(0.5f, 0.0f));
    const Samples high = Filter(k, W, H, src, Record(0.5f, 1.0f));
    EXPECT_EQ(Filter(k, W, H, src, Record(0.5f, -0.5f)), low);
    EXPECT_EQ(Filter(k, W, H, src, Record(0.5f, nan)), low);
    EXPECT_EQ(Filter(k, W, H, src, Record(0.5f, 1.5f)), high);
    EXPECT_EQ(Filter(k, W, H, src, Record(0.5f, 3.0e38f)), high);
    EXPECT_EQ(Filter(k, W, H, src, Record(7.0f, 0.223f)), Filter(k, W, H, src, Record(1.0f, 0.223f)));
    EXPECT_EQ(Filter(k, W, H, src, Record(-3.0f, 0.223f)), Filter(k, W, H, src, Record(0.0f, 0.223f)));
  }
}

TEST_F(LuminanceHD, TileCountGrowsWithTheSearchRadius) {
  const MP_HDLumMember hd{MP_HD_VARIANT_HD, MP_HD_LUM_DENOISE, 2, 3, 4, false};
  const MP_HDLumMember uhd{MP_HD_VARIANT_UHD, MP_HD_LUM_SHARPEN, 2, 3, 4, false};
  const MP_HDLumMember u2hd{MP_HD_VARIANT_U2HD, MP_HD_LUM_DENOISE, 2, 3, 4, false};
  EXPECT_EQ(MP_calcHDLumTileCount(hd, 100, 100, 3, 8), 1);
  EXPECT_EQ(MP_calcHDLumTileCount(hd, 6000, 4000, 10, 8), 9);  // sqrt(24e6) = 4899 / 512
  EXPECT_EQ(MP_calcHDLumTileCount(uhd, 6000, 4000, 16, 8), 18);
  EXPECT_EQ(MP_calcHDLumTileCount(uhd, 6000, 4000, 15, 8), 9);
  EXPECT_EQ(MP_calcHDLumTileCount(u2hd, 6000, 4000, 48, 8), 54);
  EXPECT_EQ(MP_calcHDLumTileCount(u2hd, 100, 100, 50, 8), 6);
  EXPECT_EQ(MP_calcHDLumTileCount(hd, 6000, 4000, 10, 0), 76);  // a thread count below 1 counts as 1
}

std::vector<float> g_reported;
void Capture(int stepKey, float value) {
  if (stepKey == 6) g_reported.push_back(value);
}

TEST_F(LuminanceHD, ProgressAfterEachTileThroughTheDispatcher) {
  const int W = 24, H = 18;
  const Samples src = TestPictures::Noise(W, H, 4);
  Samples dst(src.size());
  MP_Params rec = Record(0.5f, 5.0f / 9.0f);  // UHD q 5: L = 16, two tiles
  g_reported.clear();
  MP_SetProgressSink(Capture);
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelDeNoiseLumUHD", W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6,
                                6, &rec, 6, 0.2f, 0.5f),
            MP_SUCCESS);
  MP_SetProgressSink(nullptr);
  ASSERT_EQ(g_reported.size(), 2u);
  EXPECT_FLOAT_EQ(g_reported[0], 0.45f);
  EXPECT_FLOAT_EQ(g_reported[1], 0.7f);
}

TEST_F(LuminanceHD, DispatcherRunsTheKernelsByName) {
  const char* names[] = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseLumUHD",
                         "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelHDLumSharpen", "MP_calcPixelUHDLumSharpen",
                         "MP_calcPixelU2HDLumSharpen"};
  const Kernel kernels[] = {MP_calcPixelDeNoiseLumHD, MP_calcPixelDeNoiseLumIterHD, MP_calcPixelDeNoiseLumUHD,
                            MP_calcPixelDeNoiseLumU2HD, MP_calcPixelHDLumSharpen, MP_calcPixelUHDLumSharpen,
                            MP_calcPixelU2HDLumSharpen};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(MP_FindKernelCPU(names[i]), kernels[i]) << names[i];
    EXPECT_FALSE(MP_KernelCPUIsIdentity(names[i])) << names[i];
  }
}

TEST_F(LuminanceHD, EmptyPictureAndMissingBuffers) {
  // No pixels: a scratch request of 0 bytes on an empty buffer yields none,
  // which the kernel reports; on a buffer left by an earlier run it succeeds.
  // Nothing is written either way.
  MP_ClearBuffer();
  Samples dst = {1, 2, 3};
  MP_Params rec = Record(0.5f, 0.223f);
  EXPECT_EQ(MP_calcPixelDeNoiseLumHD(0, 5, dst.data(), dst.data(), 6, 6, &rec), MP_OUTOFMEMORY);
  const Samples src = TestPictures::Noise(4, 4, 1);
  Filter(MP_calcPixelHDLumSharpen, 4, 4, src, rec);
  EXPECT_EQ(MP_calcPixelHDLumSharpen(7, 0, dst.data(), dst.data(), 6, 6, &rec), MP_SUCCESS);
  EXPECT_EQ(dst, (Samples{1, 2, 3}));
  EXPECT_EQ(MP_calcPixelDeNoiseLumHD(1, 1, nullptr, dst.data(), 6, 6, &rec), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelDeNoiseLumHD(1, 1, dst.data(), dst.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

}  // namespace
