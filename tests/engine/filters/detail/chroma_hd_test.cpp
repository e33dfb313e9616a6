// Chroma non-local-means denoise and sharpen: a brute-force per-channel
// reference of the filter, small synthetic scenes with known answers and the
// invariants (curve 0, uniform pictures, geometry, workers, in place,
// threads, tiles and progress, slider values from files).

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
#include "engine/filters/detail/chroma_hd.h"
#include "engine/framework/kernel_traits.h"
#include "engine/opencl/opencl_manager.h"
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

// The filter written out directly: taps of the diamond |dx| + |dy| <= K
// inside the picture, candidates of the diamond |u| + |v| <= L whose taps
// all lie inside, one distance and one weight per channel, double precision,
// weights taken at the truncated distance index. Mask curve 1, no layer or
// geometry. Sharpen: 2c - e, clamped.
Samples Reference(int width, int height, const Samples& src, float strength, int K, int L, bool sharpen) {
  const double h = 0.27 * double(strength) * strength + 0.000001;
  auto inside = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; };
  auto value = [&](int x, int y, int c) { return src[(size_t(y) * width + x) * 3 + c] * double(kInv); };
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
      for (int c = 0; c < 3; ++c) {
        double sw = 0.0, sv = 0.0;
        for (int v = -L; v <= L; ++v)
          for (int u = -L; u <= L; ++u) {
            if (std::abs(u) + std::abs(v) > L) continue;
            bool ok = true;
            for (const Tap& t : taps) ok = ok && inside(x + u + t.dx, y + v + t.dy);
            if (!ok) continue;
            double D = 0.0;
            for (const Tap& t : taps) {
              const double d = value(x + u + t.dx, y + v + t.dy, c) - value(x + t.dx, y + t.dy, c);
              D += t.g * d * d;
            }
            const int index = std::min(65535, static_cast<int>(D / sumG * 65535.0));
            const double Di = index / 65535.0;
            const double w = std::exp(-(Di * Di) / (h * h));
            sw += w;
            sv += w * value(x + u, y + v, c);
          }
        const double pixel = value(x, y, c);
        const double e = sv / sw;
        const double r = sharpen ? 2.0 * pixel - e : e;
        out[(size_t(y) * width + x) * 3 + c] = static_cast<uint16_t>(std::clamp(r, 0.0, 1.0) * 65535.0);
      }
    }
  return out;
}

class ChromaHD : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    MP_SetProgressSink(nullptr);
    EngineFixture::TearDown();
  }
};

TEST_F(ChromaHD, DenoiseAndSharpenFollowTheFilterOnEveryPixel) {
  // 23 x 17 holds interior pixels and every kind of border cut for both
  // patch sizes; the channels are independent noise spanning a third of the
  // range, so the three weights of a candidate differ. A distance at the
  // edge of a table index may truncate to the neighbouring index in single
  // precision: two steps of tolerance (three after sharpening doubles it).
  const int W = 23, H = 17;
  const Samples src = TestPictures::Noise(W, H, 11, 20000, 42000);
  struct Case {
    Kernel kernel;
    const char* name;
    float quality;
    int K, L;
    bool sharpen;
  } cases[] = {
      {MP_calcPixelDeNoiseHD, "HD", 0.0f, 1, 1, false},    {MP_calcPixelDeNoiseHD, "HD", 0.1f, 1, 2, false},
      {MP_calcPixelDeNoiseHD, "HD", 0.223f, 2, 3, false},  {MP_calcPixelDeNoiseHD, "HD", 0.445f, 2, 5, false},
      {MP_calcPixelDeNoiseUHD, "UHD", 0.0f, 2, 11, false}, {MP_calcPixelDeNoiseU2HD, "U2HD", 0.0f, 2, 1, false},
      {MP_calcPixelDeNoiseU2HD, "U2HD", 0.195f, 2, 10, false}, {MP_calcPixelHDSharpen, "sharpen", 0.0f, 1, 1, true},
      {MP_calcPixelHDSharpen, "sharpen", 0.223f, 2, 3, true},
  };
  for (const Case& c : cases)
    for (float strength : {0.2f, 0.5f, 1.0f}) {
      const std::string what = std::string(c.name) + " quality " + std::to_string(c.quality) + ", strength " +
                               std::to_string(strength);
      SCOPED_TRACE(what);
      ExpectNear(Filter(c.kernel, W, H, src, Record(strength, c.quality)),
                 Reference(W, H, src, strength, c.K, c.L, c.sharpen), c.sharpen ? 3 : 2, what);
    }
}

TEST_F(ChromaHD, NarrowAndTinyPicturesFollowTheFilter) {
  // One pixel wide or high: patches and windows run along the one line; a
  // single pixel is its only candidate. The top-left pixel of the 2 x 2
  // picture (K = 1, L = 1) has three candidates over three taps.
  struct Case {
    int W, H;
  } cases[] = {{1, 1}, {1, 13}, {13, 1}, {2, 2}, {3, 2}};
  for (const Case& c : cases)
    for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelHDSharpen}) {
      SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
      const Samples src = TestPictures::Noise(c.W, c.H, 3, 25000, 40000);
      const bool sharpen = k == MP_calcPixelHDSharpen;
      ExpectNear(Filter(k, c.W, c.H, src, Record(0.8f, 0.0f)), Reference(c.W, c.H, src, 0.8f, 1, 1, sharpen),
                 sharpen ? 2 : 1, "quality 0");
      ExpectNear(Filter(k, c.W, c.H, src, Record(0.8f, 0.223f)), Reference(c.W, c.H, src, 0.8f, 2, 3, sharpen),
                 sharpen ? 2 : 1, "quality 0.223");
    }
}

TEST_F(ChromaHD, EachChannelIsWeightedOnItsOwn) {
  // 7 x 7 grey 0.5; the centre has a faint red speck (+0.01) and a strong
  // blue one (-0.4). Red patches still match (weight about 1): the centre's
  // red becomes the mean of its five cross candidates (K = 1, L = 1). Its
  // blue patch matches no candidate's: blue keeps its own value. Green is
  // flat and stays.
  const int W = 7, H = 7;
  Samples src = TestPictures::Uniform(W, H, 32768, 32768, 32768);
  const size_t centre = (3 * W + 3) * 3;
  src[centre] = 32768 + 655;
  src[centre + 2] = 32768 - 26214;
  const Samples out = Filter(MP_calcPixelDeNoiseHD, W, H, src, Record(0.3f, 0.0f));
  EXPECT_NEAR(out[centre], (32768 * 4 + 32768 + 655) / 5.0, 2.0);
  EXPECT_NEAR(out[centre + 1], RoundTrip(32768), 0.0);
  EXPECT_NEAR(out[centre + 2], RoundTrip(32768 - 26214), 1.0);
  // The right neighbour takes a share of the faint red but none of the blue.
  EXPECT_GT(out[centre + 3], RoundTrip(32768) + 50);
  EXPECT_NEAR(out[centre + 5], RoundTrip(32768), 1.0);
}

TEST_F(ChromaHD, ColourSpeckIsRemovedWhileALuminanceEdgeStays) {
  // Left half dark grey, right half light grey; one pixel in the dark half
  // carries a colour speck of 2 %. At the default settings the speck
  // averages away; the edge columns keep their values.
  const int W = 24, H = 16;
  Samples src(size_t(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = x < W / 2 ? 16000 : 45000;
  const size_t speck = (size_t(8) * W + 5) * 3;
  src[speck] += 1311;
  src[speck + 2] -= 1311;
  const Samples out = Filter(MP_calcPixelDeNoiseHD, W, H, src, Record(0.3f, 0.223f));
  EXPECT_LT(std::abs(int(out[speck]) - 16000), 1311 / 5);
  EXPECT_LT(std::abs(int(out[speck + 2]) - 16000), 1311 / 5);
  for (int y = 0; y < H; ++y)
    for (int x : {W / 2 - 1, W / 2}) {
      const size_t i = (size_t(y) * W + x) * 3;
      for (int c = 0; c < 3; ++c) ASSERT_NEAR(out[i + c], RoundTrip(src[i + c]), 1) << x << "," << y;
    }
}

TEST_F(ChromaHD, UniformPicturesComeBackUpToTheConversion) {
  const Samples pixel = {257, 30000, 65535};
  for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelDeNoiseUHD, MP_calcPixelDeNoiseU2HD, MP_calcPixelHDSharpen}) {
    // 1 x 1: the pixel is its only candidate; 257 comes back as 256.
    const Samples one = Filter(k, 1, 1, pixel, Record(0.7f, 0.223f));
    EXPECT_EQ(one[0], 256);
    EXPECT_EQ(one[1], RoundTrip(30000));
    EXPECT_EQ(one[2], RoundTrip(65535));
    const Samples flat = TestPictures::Uniform(19, 13, 257, 30000, 65535);
    ExpectNear(Filter(k, 19, 13, flat, Record(0.7f, 0.445f)), flat, 1, "uniform");
  }
}

TEST_F(ChromaHD, StrengthZeroKeepsOnlyIdenticalPatches) {
  // Strength 0 (or preview scale 0) leaves weight only at distance index 0:
  // on noise no two patches match and the output is the input.
  const int W = 20, H = 14;
  const Samples src = TestPictures::Noise(W, H, 8);
  Samples expected(src.size());
  for (size_t i = 0; i < src.size(); ++i) expected[i] = RoundTrip(src[i]);
  for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelHDSharpen}) {
    EXPECT_EQ(Filter(k, W, H, src, Record(0.0f, 0.223f)), expected);
    MP_Params preview = Record(0.9f, 0.223f);
    preview.previewscalingfactor = 0.0f;
    EXPECT_EQ(Filter(k, W, H, src, preview), expected);
  }
}

TEST_F(ChromaHD, SharpenedDotsClampInsteadOfWrapping) {
  // A bright dot on a dark field rises above 1 and is written as 65535; a
  // dark dot on a bright field falls below 0 and is written as 0. The full
  // worker (an unassigned layer method, blending like 0) clamps the same.
  const int W = 9, H = 9;
  const size_t centre = (4 * W + 4) * 3;
  for (float method : {0.0f, 48.0f}) {
    MP_Params rec = Record(1.0f, 0.223f);
    rec.p[3][0] = method;
    Samples bright = TestPictures::Uniform(W, H, 6554, 6554, 6554);
    for (int c = 0; c < 3; ++c) bright[centre + c] = 58982;
    const Samples up = Filter(MP_calcPixelHDSharpen, W, H, bright, rec);
    Samples dark = TestPictures::Uniform(W, H, 58982, 58982, 58982);
    for (int c = 0; c < 3; ++c) dark[centre + c] = 6554;
    const Samples down = Filter(MP_calcPixelHDSharpen, W, H, dark, rec);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(up[centre + c], 65535) << method;
      EXPECT_EQ(down[centre + c], 0) << method;
    }
    // The neighbours are pushed the other way, still inside the range.
    EXPECT_LT(up[centre + 3], RoundTrip(6554));
    EXPECT_GT(down[centre + 3], RoundTrip(58982));
  }
}

TEST_F(ChromaHD, MaskCurveDecidesHowMuchOfTheResultAPixelReceives) {
  const int W = 16, H = 12;
  const Samples src = TestPictures::Noise(W, H, 6, 25000, 40000);  // sharpened values stay inside 0..1
  Samples unchanged(src.size());
  for (size_t i = 0; i < src.size(); ++i) unchanged[i] = RoundTrip(src[i]);
  for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelDeNoiseUHD, MP_calcPixelHDSharpen}) {
    EXPECT_EQ(Filter(k, W, H, src, Record(0.7f, 0.223f, 0.0f)), unchanged);
    const Samples full = Filter(k, W, H, src, Record(0.7f, 0.223f, 1.0f));
    const Samples half = Filter(k, W, H, src, Record(0.7f, 0.223f, 0.5f));
    EXPECT_NE(full, unchanged);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (full[i] + src[i]) / 2.0, 1.5) << i;
  }
}

TEST_F(ChromaHD, LayerOpacityAndGeometry) {
  const int W = 20, H = 10;
  const Samples src = TestPictures::Noise(W, H, 9, 25000, 40000);  // sharpened values stay inside 0..1
  for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelHDSharpen}) {
    SCOPED_TRACE(k == MP_calcPixelHDSharpen ? "sharpen" : "denoise");
    const Samples fast = Filter(k, W, H, src, Record(0.6f, 0.223f));
    // An unassigned layer method takes the full worker and blends like 0.
    MP_Params full = Record(0.6f, 0.223f);
    full.p[3][0] = 48.0f;
    EXPECT_EQ(Filter(k, W, H, src, full), fast);
    // Opacity 50 %: half the filtered value into the source.
    MP_Params half = Record(0.6f, 0.223f);
    half.p[3][1] = 50.0f;
    const Samples mixed = Filter(k, W, H, src, half);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (src[i] + fast[i]) / 2.0, 1.5) << i;
    // One additive set over the left half: right of the middle column the
    // geometry opacity is 0 and the source comes back.
    MP_Params geo = Record(0.8f, 0.223f);
    const float set[8] = {1.0f, 0.25f, 1.0f, 0.5f, 0.5f, 1.0f, 0.25f, 0.5f};
    std::copy(set, set + 8, geo.p[4]);
    const Samples out = Filter(k, W, H, src, geo);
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

TEST_F(ChromaHD, InPlaceEqualsSeparateBuffers) {
  const int W = 64, H = 48;
  const Samples src = TestPictures::Noise(W, H, 14);
  for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelDeNoiseUHD, MP_calcPixelDeNoiseU2HD, MP_calcPixelHDSharpen}) {
    MP_Params rec = Record(0.5f, 0.3f);
    const Samples separate = Filter(k, W, H, src, rec);
    Samples inPlace = src;
    ASSERT_EQ(k(W, H, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate);
  }
}

TEST_F(ChromaHD, ThreadsAndTilesDoNotChangeThePicture) {
  // 97 rows: with one thread HD cuts six tiles of 16 rows and the last
  // tile takes the last row too; with more threads other bands. The result
  // is the same, and the last row is filtered like every other.
  const int W = 18, H = 97;
  const Samples src = TestPictures::Noise(W, H, 31, 20000, 42000);
  restartEngine(1);
  ASSERT_EQ(MP_calcHDChromaTileCount(MP_HD_VARIANT_HD, H, 1), 6);
  std::vector<Samples> single;
  for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelDeNoiseUHD, MP_calcPixelDeNoiseU2HD, MP_calcPixelHDSharpen})
    single.push_back(Filter(k, W, H, src, Record(0.6f, 0.223f)));
  const Samples reference = Reference(W, H, src, 0.6f, 2, 3, false);
  ExpectNear(single[0], reference, 1, "one thread");
  for (int threads : {3, 8}) {
    restartEngine(threads);
    int i = 0;
    for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelDeNoiseUHD, MP_calcPixelDeNoiseU2HD, MP_calcPixelHDSharpen})
      EXPECT_EQ(Filter(k, W, H, src, Record(0.6f, 0.223f)), single[i++]) << threads << " threads, kernel " << i;
  }
}

TEST_F(ChromaHD, TileHeightsAndBandsCoverEveryRowOnce) {
  EXPECT_EQ(MP_calcHDChromaTileHeight(MP_HD_VARIANT_HD, 4), 64);
  EXPECT_EQ(MP_calcHDChromaTileHeight(MP_HD_VARIANT_UHD, 4), 42);
  EXPECT_EQ(MP_calcHDChromaTileHeight(MP_HD_VARIANT_U2HD, 4), 32);
  EXPECT_EQ(MP_calcHDChromaTileCount(MP_HD_VARIANT_HD, 10, 1), 1);  // lower than a tile: one
  for (int height : {1, 7, 97, 1000, 4000})
    for (int jobs : {1, 3, 8}) {
      const int tiles = MP_calcHDChromaTileCount(MP_HD_VARIANT_UHD, height, jobs);
      int begin = 0, covered = 0;
      for (int t = 0; t < tiles; ++t)
        for (int j = 1; j <= jobs; ++j) {
          const int end = MP_HDChromaBandEnd(t, j, tiles, jobs, height);
          if (end <= begin) continue;
          covered += end - begin;
          begin = end;
        }
      EXPECT_EQ(begin, height) << height << " rows, " << jobs << " jobs";
      EXPECT_EQ(covered, height);
    }
}

std::vector<float> g_reported;
void Capture(int stepKey, float value) {
  if (stepKey == 6) g_reported.push_back(value);
}

TEST_F(ChromaHD, ProgressAfterEveryTileOrEveryFourth) {
  // One thread: UHD tiles of 10 rows, U2HD of 8, HD of 16. UHD at its
  // default (q 4) reports after tiles 0 and 4 of five; U2HD at its default
  // (L 10) and HD from q 5 after every tile; HD at q 2 after tiles 0 and 4.
  restartEngine(1);
  struct Case {
    const char* kernel;
    float quality;
    int height;
    std::vector<float> reported;
  } cases[] = {
      {"MP_calcPixelDeNoiseUHD", 0.5f, 50, {0.2f + 0.5f * 10 / 50, 0.7f}},
      {"MP_calcPixelDeNoiseU2HD", 0.195f, 40, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
      {"MP_calcPixelDeNoiseHD", 5.0f / 9.0f, 32, {0.45f, 0.7f}},
      {"MP_calcPixelHDSharpen", 0.223f, 80, {0.3f, 0.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kernel);
    const Samples src = TestPictures::Noise(6, c.height, 4);
    Samples dst(src.size());
    MP_Params rec = Record(0.5f, c.quality);
    g_reported.clear();
    MP_SetProgressSink(Capture);
    ASSERT_EQ(MP_ExecuteKernelCPU(c.kernel, 6, c.height, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &rec,
                                  6, 0.2f, 0.5f),
              MP_SUCCESS);
    MP_SetProgressSink(nullptr);
    ASSERT_EQ(g_reported.size(), c.reported.size());
    for (size_t i = 0; i < c.reported.size(); ++i) EXPECT_FLOAT_EQ(g_reported[i], c.reported[i]) << i;
  }
}

TEST_F(ChromaHD, SliderValuesFromFilesAreHeldToTheirRange) {
  // "Qualität" below 0, above 1, huge or not a number counts as the nearest
  // end of the slider (U2HD then searches L = 50 at most); a strength above
  // 1 counts as 1.
  const int W = 12, H = 9;
  const Samples src = TestPictures::Noise(W, H, 19, 20000, 42000);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Kernel k : {MP_calcPixelDeNoiseHD, MP_calcPixelDeNoiseUHD, MP_calcPixelDeNoiseU2HD, MP_calcPixelHDSharpen}) {
    const Samples low = Filter(k, W, H, src, Record(0.5f, 0.0f));
    const Samples high = Filter(k, W, H, src, Record(0.5f, 1.0f));
    EXPECT_EQ(Filter(k, W, H, src, Record(0.5f, -0.5f)), low);
    EXPECT_EQ(Filter(k, W, H, src, Record(0.5f, nan)), low);
    EXPECT_EQ(Filter(k, W, H, src, Record(0.5f, 1.5f)), high);
    EXPECT_EQ(Filter(k, W, H, src, Record(0.5f, 3.0e38f)), high);
    EXPECT_EQ(Filter(k, W, H, src, Record(7.0f, 0.223f)), Filter(k, W, H, src, Record(1.0f, 0.223f)));
  }
  EXPECT_EQ(MP_calcHDRadii(MP_HD_VARIANT_U2HD, 3.0e38f).L, 50);
}

TEST_F(ChromaHD, FeaturePlaneSettingsRunInPlace) {
  // The per-pixel network's feature planes: sharpen at strength 1, quality
  // 0.223; denoise at 0.5, quality 0.001; flat curve, layer 0 at 100, no
  // geometry; both in place on a copy of the source.
  const int W = 21, H = 15;
  const Samples src = TestPictures::Noise(W, H, 27, 20000, 42000);
  Samples sharpen = src, denoise = src;
  MP_Params s = Record(1.0f, 0.223f), d = Record(0.5f, 0.001f);
  ASSERT_EQ(MP_calcPixelHDSharpen(W, H, sharpen.data(), sharpen.data(), 6, 6, &s), MP_SUCCESS);
  ASSERT_EQ(MP_calcPixelDeNoiseHD(W, H, denoise.data(), denoise.data(), 6, 6, &d), MP_SUCCESS);
  ExpectNear(sharpen, Reference(W, H, src, 1.0f, 2, 3, true), 2, "sharpen plane");
  ExpectNear(denoise, Reference(W, H, src, 0.5f, 1, 1, false), 1, "denoise plane");
}

TEST_F(ChromaHD, DispatcherRunsThemOnTheCPUOnly) {
  const char* names[] = {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseU2HD",
                         "MP_calcPixelHDSharpen"};
  const Kernel kernels[] = {MP_calcPixelDeNoiseHD, MP_calcPixelDeNoiseUHD, MP_calcPixelDeNoiseU2HD,
                            MP_calcPixelHDSharpen};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(MP_FindKernelCPU(names[i]), kernels[i]) << names[i];
    EXPECT_FALSE(MP_KernelCPUIsIdentity(names[i])) << names[i];
    EXPECT_NE(MP_kernelIsCPUOnly(names[i]), 0) << names[i];
  }
  // Their device twins stay out of the device program.
  const auto& defines = OpenCLManager::programDefines();
  for (const char* name : {"CL_DISABLE_PixelDeNoiseHD", "CL_DISABLE_PixelDeNoiseUHD", "CL_DISABLE_PixelDeNoiseU2HD",
                           "CL_DISABLE_PixelHDSharpen"})
    EXPECT_NE(std::find_if(defines.begin(), defines.end(), [&](const char* d) { return std::string(d) == name; }),
              defines.end())
        << name;
}

TEST_F(ChromaHD, EmptyPictureAndNoWorkingMemory) {
  // No pixels: a scratch request of 0 bytes on an empty buffer yields none,
  // which the kernel reports; on a buffer left by an earlier run it
  // succeeds. Nothing is written either way.
  MP_ClearBuffer();
  Samples dst = {1, 2, 3};
  MP_Params rec = Record(0.5f, 0.223f);
  EXPECT_EQ(MP_calcPixelDeNoiseHD(0, 5, dst.data(), dst.data(), 6, 6, &rec), MP_OUTOFMEMORY);
  const Samples src = TestPictures::Noise(4, 4, 1);
  Filter(MP_calcPixelHDSharpen, 4, 4, src, rec);
  EXPECT_EQ(MP_calcPixelDeNoiseU2HD(7, 0, dst.data(), dst.data(), 6, 6, &rec), MP_SUCCESS);
  EXPECT_EQ(dst, (Samples{1, 2, 3}));
  // The scratch buffer refuses: MP_OUTOFMEMORY, the destination untouched.
  Samples in = TestPictures::Noise(8, 8, 2), out(in.size(), 7);
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(MP_calcPixelDeNoiseUHD(8, 8, in.data(), out.data(), 6, 6, &rec), MP_OUTOFMEMORY);
  EXPECT_EQ(out, Samples(in.size(), 7));
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(MP_calcPixelDeNoiseHD(1, 1, nullptr, dst.data(), 6, 6, &rec), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelHDSharpen(1, 1, dst.data(), dst.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

}  // namespace
