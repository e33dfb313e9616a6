// Deghosting: class bitmaps, gradient masks, the block search on a
// synthetic series with a moving object, and concurrent calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/deghost.h"
#include "engine/merge/fusion.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/merge/fusion_test_support.h"
#include "tests/engine/merge/deghost_fixture.h"
#include "tests/engine/merge/merge_test_support.h"
#include "tests/support/synthetic_series.h"

namespace {

class DeGhost : public DeGhostFixture {};

// A grainy scene in three exposures one stop apart (-4, -3, -2 EV, well
// below clipping); exposure 1 is the master. In the ghost series an object
// that is not in the scene sits in exposure 2 only.
struct GhostScene {
  static constexpr int W = 128, H = 96, N = 3;
  static constexpr int ObjLeft = 72, ObjTop = 24, ObjSize = 32;
  TestSupport::SyntheticScene scene{W, H, 11};
  std::vector<TestSupport::SyntheticExposure> clean, ghost;
  GhostScene() {
    scene.setGrain(0.6);
    for (int k = 0; k < N; ++k) {
      TestSupport::ExposureSetup setup;
      setup.ev = -4.0 + k;
      clean.push_back(TestSupport::RenderExposure(scene, setup, 16));
    }
    ghost = clean;
    TestSupport::PaintMovingObject(ghost[2], ObjLeft, ObjTop, ObjSize, 3.0, 5);
  }
  static bool InObject(int x, int y) {
    return x >= ObjLeft && x < ObjLeft + ObjSize && y >= ObjTop && y < ObjTop + ObjSize;
  }
};

std::vector<unsigned char> Reference(const std::vector<uint16_t> &master, int w, int h) {
  std::vector<unsigned char> ref(static_cast<size_t>(w) * h, 9);
  if (MP_UI_GetDeGhostLocal())
    MP_CreateGhostMaskB(master.data(), ref.data(), w, h, nullptr, nullptr);
  else
    MP_CreateGhostMaskA(master.data(), ref.data(), w, h, nullptr, nullptr);
  return ref;
}

TEST_F(DeGhost, GradientExponentMinimumAndBaseRadius) {
  EXPECT_NEAR(MP_CalcDeGhostGradientExponent(0.0f), 4.0513, 1e-3);
  EXPECT_NEAR(MP_CalcDeGhostGradientExponent(0.5f), 1.537, 1e-3);
  EXPECT_NEAR(MP_CalcDeGhostGradientExponent(1.0f), 0.3088, 1e-3);
  EXPECT_FLOAT_EQ(MP_CalcDeGhostGradientMinimum(0.0f), 0.0f);
  EXPECT_NEAR(MP_CalcDeGhostGradientMinimum(0.5f), std::pow(0.5, 1.9), 1e-6);
  EXPECT_FLOAT_EQ(MP_CalcDeGhostGradientMinimum(1.0f), 1.0f);
  const int sizes[] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
  const double radii[] = {66, 59.31, 52.43, 45.32, 37.91, 30.11, 21.77, 12.51, 7.18};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(MP_CalcDeGhostBaseRadius(sizes[i]), radii[i], 0.006) << sizes[i];
}

TEST_F(DeGhost, GradientWeightsFollowTheirFlags) {
  const float W = 200, H = 100;
  for (float x : {0.0f, 50.0f, 199.0f})
    for (float y : {0.0f, 37.0f, 100.0f}) EXPECT_EQ(MP_CalcDeGhostGradientWeight(0, 2.0f, 0.3f, x, y, W, H), 1.0f);
  // Bit 0, exponent 1, minimum 0: 1 at the top falling linearly to 0 at the bottom.
  for (float y = 0; y <= H; y += 10) EXPECT_NEAR(MP_CalcDeGhostGradientWeight(1, 1.0f, 0.0f, 50, y, W, H), 1 - y / H, 1e-6);
  struct Case {
    int flags;
    float x, y, expected;
  };
  const Case cases[] = {
      {2, 10, 25, 0.25f},  {4, 50, 0, 0.75f},   {8, 50, 0, 0.25f},    {16, 100, 50, 1.0f},
      {16, 0, 0, 0.0f},    {32, 0, 0, 1.0f},    {64, 100, 3, 1.0f},   {64, 0, 3, 0.0f},
      {128, 7, 50, 1.0f},  {128, 7, 0, 0.0f},   {1 | 8, 150, 80, 0.75f}, {1, 50, -40, 1.0f},  // clamped into the picture
      {1, 50, 500, 0.0f},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(MP_CalcDeGhostGradientWeight(c.flags, 1.0f, 0.0f, c.x, c.y, W, H), c.expected, 1e-5)
        << "flags " << c.flags << " at " << c.x << "," << c.y;
  // Exponent and minimum: g^e * (1 - m) + m.
  EXPECT_NEAR(MP_CalcDeGhostGradientWeight(1, 2.0f, 0.2f, 50, 50, W, H), 0.25f * 0.8f + 0.2f, 1e-6);
}

TEST_F(DeGhost, GlobalMaskSplitsAtTheQuantiles) {
  // A ramp of 100 luminance steps: 45 % of the pixels are darker, 45 % brighter.
  const int w = 100, h = 1;
  std::vector<uint16_t> img(w * 3);
  for (int x = 0; x < w; ++x) img[3 * x] = img[3 * x + 1] = img[3 * x + 2] = static_cast<uint16_t>(x * 600 + 300);
  std::vector<unsigned char> bm(w);
  float lo = -1, hi = -1;
  MP_CreateGhostMaskA(img.data(), bm.data(), w, h, &lo, &hi);
  EXPECT_GT(lo, 0.2f);
  EXPECT_LT(hi, 0.6f);
  EXPECT_LT(lo, hi);
  int dark = 0, bright = 0, mid = 0;
  for (int x = 0; x < w; ++x) {
    dark += bm[x] == 0, bright += bm[x] == 1, mid += bm[x] == 2;
    if (x > 0) {
      EXPECT_TRUE(bm[x] == bm[x - 1] || (bm[x - 1] == 0 && bm[x] == 2) || (bm[x - 1] == 2 && bm[x] == 1));
    }
  }
  EXPECT_NEAR(dark, 45, 2);
  EXPECT_NEAR(bright, 45, 2);
  EXPECT_EQ(dark + bright + mid, w);
  // The local builder always reports the fixed quantiles.
  MP_CreateGhostMaskB(img.data(), bm.data(), w, h, &lo, &hi);
  EXPECT_FLOAT_EQ(lo, 0.45f);
  EXPECT_FLOAT_EQ(hi, 0.55f);
}

TEST_F(DeGhost, LocalMasksClassByTheirNeighbourhood) {
  // A flat picture with one bright and one dark dot: every local method marks
  // the bright dot 1 and the dark dot 0 (they lie outside their window's
  // quantiles); flat pixels equal both quantiles and are excluded.
  const int w = 32, h = 9;
  std::vector<uint16_t> img(w * h * 3);
  auto set = [&](int x, int y, uint16_t r, uint16_t g, uint16_t b) {
    uint16_t *p = &img[3 * (y * w + x)];
    p[0] = r, p[1] = g, p[2] = b;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) set(x, y, 20000, 20000, 10000);
  set(8, 4, 40000, 40000, 5000);
  set(24, 4, 10000, 10000, 8000);
  std::vector<unsigned char> bm(w * h);
  for (int method = 0; method <= 3; ++method) {
    MP_UI_SetDeGhostLocalMethod(method);
    MP_CreateGhostMaskB(img.data(), bm.data(), w, h, nullptr, nullptr);
    EXPECT_EQ(bm[4 * w + 8], 1) << method;
    EXPECT_EQ(bm[4 * w + 24], 0) << method;
    EXPECT_EQ(bm[4 * w + 9], 2) << method;
    EXPECT_EQ(bm[0], 2) << method;
    EXPECT_EQ(std::count(bm.begin(), bm.end(), 2), w * h - 2) << method;
  }
  // Method 0 does not judge pixels too dark to tell (measure 8 or below).
  MP_UI_SetDeGhostLocalMethod(0);
  set(24, 4, 1000, 1000, 1000);
  MP_CreateGhostMaskB(img.data(), bm.data(), w, h, nullptr, nullptr);
  EXPECT_EQ(bm[4 * w + 24], 2);
}

// The local measure of a pixel under each method, as the class bitmap reads it.
int LocalMeasureOf(const uint16_t *px, int method) {
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  const auto lr = static_cast<long long>(r * 16384.0f), lg = static_cast<long long>(g * 16384.0f),
             lb = static_cast<long long>(b * 16384.0f);
  switch (method) {
    case 1: return (px[0] + 2 * px[1] + px[2]) >> 10;
    case 2: return std::max({px[0], px[1], px[2]}) >> 8;
    case 3: return (std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]})) >> 8;
    default: return static_cast<int>(std::clamp<long long>((px[0] * lr + px[1] * lg + px[2] * lb) >> 22, 0, 255));
  }
}

TEST_F(DeGhost, LocalMasksSplitAtTheQuantilesOfTheirDiamond) {
  // Random colours beside two flat tiles of 32 x 32 and the column after
  // them, which their last second differences read (the noise is read in
  // the second calmest of the six tiles, which has none, so there is no
  // noise margin; the small pictures have too few samples to tell a noise):
  // every pixel's class follows the 45 % and 55 %
  // quantiles of the measures in the diamond |dx| + |dy| <= radius round it,
  // counted here by sorting that diamond. Pictures narrower and lower than
  // the diamond cut it at every side.
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{96, 64}, {3, 2}, {1, 40}, {40, 1}, {7, 5}};
  const int radii[] = {4, 6, 5, 4};
  unsigned seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<uint16_t>(seed >> 16);
  };
  for (const Size &size : sizes)
    for (int method = 0; method <= 3; ++method) {
      SCOPED_TRACE(testing::Message() << size.w << " x " << size.h << ", method " << method);
      const int w = size.w, h = size.h;
      std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint16_t *p = &img[3 * (static_cast<size_t>(y) * w + x)];
          const bool flat = w >= 64 && h >= 32 && x <= 64 && y < 32;
          // Runs of one colour now and then, so that a window's quantiles
          // also stay where they were.
          const bool repeat = !flat && x > 0 && next() % 4 == 0;
          for (int c = 0; c < 3; ++c)
            p[c] = flat ? static_cast<uint16_t>(40000 - 15000 * c) : repeat ? p[c - 3] : next();
        }
      std::vector<unsigned char> bm(static_cast<size_t>(w) * h, 9);
      MP_UI_SetDeGhostLocalMethod(method);
      MP_CreateGhostMaskB(img.data(), bm.data(), w, h, nullptr, nullptr);
      const int rho = radii[method];
      const auto measure = [&](int x, int y) {
        return LocalMeasureOf(&img[3 * (static_cast<size_t>(y) * w + x)], method);
      };
      long classed = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          std::vector<int> window;
          for (int yy = y - rho; yy <= y + rho; ++yy)
            for (int xx = x - rho; xx <= x + rho; ++xx)
              if (yy >= 0 && yy < h && xx >= 0 && xx < w && std::abs(xx - x) + std::abs(yy - y) <= rho)
                window.push_back(measure(xx, yy));
          std::sort(window.begin(), window.end());
          const int e = static_cast<int>(window.size());
          // The lowest value with more than e * 45 / 100 values at or below it.
          const int d = window[static_cast<size_t>(e * 45 / 100)], hq = window[static_cast<size_t>(e * 55 / 100)];
          const int v = measure(x, y);
          const int expected = method != 0 ? (v > hq ? 1 : (v < d ? 0 : 2))
                                           : ((hq < v && v < 248) ? 1 : ((8 < v && v < d) ? 0 : 2));
          ASSERT_EQ(bm[static_cast<size_t>(y) * w + x], expected) << x << "," << y;
          classed += expected != 2;
        }
      // The random colours class most of their pixels either way.
      if (w * h >= 40) {
        EXPECT_GT(classed, w * h / 4);
      }
    }
  MP_UI_SetDeGhostLocalMethod(0);
}

TEST_F(DeGhost, IdenticalImagesDarkImagesAndBadMethodsPaintNothing) {
  GhostScene scene;
  const int W = GhostScene::W, H = GhostScene::H;
  const auto &master = scene.clean[1].rgb48;
  for (int local : {1, 0}) {
    MP_UI_SetDeGhostLocal(local);
    const auto ref = Reference(master, W, H);
    std::vector<short> pm(W * H, 0), fm(W * H, 0);
    EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, master.data(), ref.data(), pm.data(), fm.data(), 1.0f, 0.5f, 0.0f, 0), 0);
    EXPECT_TRUE(std::all_of(pm.begin(), pm.end(), [](short v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(fm.begin(), fm.end(), [](short v) { return v == 0; }));
  }
  // Global detection does not judge a nearly black exposure.
  MP_UI_SetDeGhostLocal(0);
  const auto ref = Reference(master, W, H);
  std::vector<uint16_t> black(W * H * 3, 200);
  std::vector<short> pm(W * H, 0), fm(W * H, 0);
  EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, black.data(), ref.data(), pm.data(), fm.data(), 1.0f, 0.5f, 0.0f, 0), 0);
  EXPECT_TRUE(std::all_of(pm.begin(), pm.end(), [](short v) { return v == 0; }));
  // A local method outside 0..3 leaves no window sizes.
  MP_UI_SetDeGhostLocal(1);
  const auto &moved = scene.ghost[2].rgb48;
  const auto refLocal = Reference(master, W, H);
  for (int method : {4, -1}) {
    MP_UI_SetDeGhostLocalMethod(method);
    EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, moved.data(), refLocal.data(), pm.data(), fm.data(), 1.0f, 0.5f, 0.0f, 0), 0);
  }
  EXPECT_TRUE(std::all_of(fm.begin(), fm.end(), [](short v) { return v == 0; }));
  // Without memory for its own bitmap: -1, nothing painted.
  MP_UI_SetDeGhostLocalMethod(0);
  MP_MergeSimulateOutOfMemory(1);
  EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, moved.data(), refLocal.data(), pm.data(), fm.data(), 1.0f, 0.5f, 0.0f, 0), -1);
  MP_MergeSimulateOutOfMemory(0);
  EXPECT_TRUE(std::all_of(fm.begin(), fm.end(), [](short v) { return v == 0; }));
}

TEST_F(DeGhost, StrengthZeroFindsTheObjectButPaintsNothing) {
  GhostScene scene;
  const int W = GhostScene::W, H = GhostScene::H;
  const auto ref = Reference(scene.ghost[1].rgb48, W, H);
  std::vector<short> pm(W * H, 0), fm(W * H, 0);
  EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, scene.ghost[2].rgb48.data(), ref.data(), pm.data(), fm.data(), 0.0f,
                           0.5f, 0.0f, 0),
            1);
  EXPECT_TRUE(std::all_of(pm.begin(), pm.end(), [](short v) { return v == 0; }));
  EXPECT_TRUE(std::all_of(fm.begin(), fm.end(), [](short v) { return v == 0; }));
}

// Fuses the series with average weights and the given manual maps.
std::vector<uint16_t> Fuse(const std::vector<TestSupport::SyntheticExposure> &series, const std::vector<std::vector<short>> &manual) {
  const int W = GhostScene::W, H = GhostScene::H, N = GhostScene::N;
  MergeTest::Series s(W, H, N);
  for (int k = 0; k < N; ++k) {
    s.images[k] = series[k].rgb48;
    s.manual[k] = manual[k];
  }
  s.bind();
  for (int k = 0; k < N; ++k) std::fill(s.weights[k].begin(), s.weights[k].end(), 20000);
  MP_FusionWeightsBand(&s.context, 0, H, 0);
  MP_FusionResetLuminanceBounds();
  MP_FuseExposuresBand(&s.context, 0, H);
  return s.result;
}

TEST_F(DeGhost, AMovingObjectIsPushedOutOfTheFusion) {
  MP_calcSignedCurveTable(0.5f);
  MP_UI_SetHDRCurveSmoothing(0.0f);
  MP_UI_SetFocusStackMode(0);
  GhostScene scene;
  const int W = GhostScene::W, H = GhostScene::H, N = GhostScene::N;
  for (int local : {1, 0}) {
    MP_UI_SetDeGhostLocal(local);
    const auto ref = Reference(scene.ghost[1].rgb48, W, H);
    std::vector<std::vector<short>> preview(N, std::vector<short>(W * H, 0)), full = preview;
    for (int k : {0, 2})
      MP_CalcDeGhost(W, H, W, H, scene.ghost[k].rgb48.data(), ref.data(), preview[k].data(),
                     full[k].data(), 1.0f, 0.5f, 0.0f, 0);
    EXPECT_EQ(preview[2], full[2]) << "same size: both maps get the same strokes";
    // The moving exposure gets strongly negative weights over the object.
    double inside = 0, count = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (GhostScene::InObject(x, y)) inside += full[2][y * W + x], ++count;
    EXPECT_LT(inside / count, -10000.0) << "local " << local;
    const double centre = full[2][(GhostScene::ObjTop + 16) * W + GhostScene::ObjLeft + 16];
    EXPECT_LT(centre, -20000.0) << "local " << local;
    EXPECT_EQ(full[2][(H - 1) * W + 0], 0) << "far from the object nothing is painted";
    // The static exposure is touched far less.
    double staticSum = 0, ghostSum = 0;
    for (int i = 0; i < W * H; ++i) staticSum += full[0][i], ghostSum += full[2][i];
    EXPECT_GT(staticSum, 0.25 * ghostSum) << "local " << local;

    // Fused: the object is gone. With the same maps, the series with the
    // object and the series without it fuse to nearly the same picture over
    // the object; without the maps the object shows.
    const std::vector<std::vector<short>> none(N, std::vector<short>(W * H, 0));
    const auto ghosted = Fuse(scene.ghost, none), cleanPlain = Fuse(scene.clean, none);
    const auto deghosted = Fuse(scene.ghost, full), cleanMapped = Fuse(scene.clean, full);
    double errBefore = 0, errAfter = 0;
    for (int y = GhostScene::ObjTop + 4; y < GhostScene::ObjTop + GhostScene::ObjSize - 4; ++y)
      for (int x = GhostScene::ObjLeft + 4; x < GhostScene::ObjLeft + GhostScene::ObjSize - 4; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = 3 * (static_cast<size_t>(y) * W + x) + c;
          errBefore += std::abs(ghosted[i] - cleanPlain[i]);
          errAfter += std::abs(deghosted[i] - cleanMapped[i]);
        }
    EXPECT_GT(errBefore, 0.0);
    EXPECT_LT(errAfter, 0.1 * errBefore) << "local " << local;
  }
}

// A block is judged on the pixels both bitmaps can class: where most of the
// exposure's own pixels are excluded (a flat area lies between its
// neighbourhood's quantiles), the block is no ghost however much the rest
// disagrees. A flat picture with dots on the diagonals of its left half:
// every dot of the exposure disagrees with the reference, and the flat
// pixels between them are excluded. Dots on every second diagonal leave half
// of every block excluded, dots on every fourth three quarters. The flat
// right half is the picture's calm part: it has no noise, so the dots are
// classed by the quantiles alone.
TEST_F(DeGhost, ABlockMostlyExcludedIsNoGhostHoweverMuchTheRestDisagrees) {
  constexpr int W = 96, H = 48, Dotted = 48;
  MP_UI_SetDeGhostLocalMethod(2);  // max(R, G, B) >> 8, blocks of 16 down to 4
  struct Case {
    int spacing;          // a dot on every spacing-th diagonal
    double excluded;      // share of the exposure's excluded pixels in the dotted half
    int result;
  };
  for (const Case c : {Case{2, 0.5, 1}, Case{4, 0.75, 0}}) {
    SCOPED_TRACE(testing::Message() << "a dot on every " << c.spacing << "th diagonal");
    std::vector<uint16_t> image(static_cast<size_t>(W) * H * 3, 30000);
    std::vector<unsigned char> reference(static_cast<size_t>(W) * H);
    const auto dotAt = [&c](int x, int y) { return x < Dotted && (x + y) % c.spacing == 0; };
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const size_t i = static_cast<size_t>(y) * W + x;
        const bool dot = dotAt(x, y);
        // Bright or dark at random: no dot pattern that a shift by a pixel
        // would turn into the reference's.
        const bool bright = ((static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u)) >> 7 & 1u;
        if (dot) std::fill_n(image.begin() + 3 * i, 3, static_cast<uint16_t>(bright ? 50000 : 10000));
        // The reference classes every pixel, each dot the other way round.
        reference[i] = dot ? (bright ? 0 : 1) : static_cast<unsigned char>(x % 2);
      }
    std::vector<unsigned char> own(static_cast<size_t>(W) * H);
    MP_CreateGhostMaskB(image.data(), own.data(), W, H, nullptr, nullptr);
    long excluded = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const size_t i = static_cast<size_t>(y) * W + x;
        ASSERT_EQ(own[i], !dotAt(x, y) ? 2 : 1 - reference[i]) << x << "," << y;
        excluded += x < Dotted && own[i] == 2;
      }
    EXPECT_NEAR(excluded / static_cast<double>(Dotted * H), c.excluded, 0.01);

    std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(preview.size(), 0);
    EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, image.data(), reference.data(), preview.data(), full.data(), 1.0f, 0.5f,
                             0.0f, 0),
              c.result);
    const short deepest = *std::min_element(full.begin(), full.end());
    if (c.result == 1)
      EXPECT_LT(deepest, -20000);
    else
      EXPECT_EQ(deepest, 0);
  }
}

TEST_F(DeGhost, PreviewAndFullSizeMapsGetScaledStrokes) {
  // Preview at half size: the full-size map is painted at doubled positions
  // with doubled radii.
  GhostScene scene;
  const int W = GhostScene::W, H = GhostScene::H;
  MP_UI_SetPreviewScalingFactor(0.5f);
  const auto ref = Reference(scene.ghost[1].rgb48, W, H);
  std::vector<short> pm(W * H, 0), fm(4 * W * H, 0);
  ASSERT_EQ(MP_CalcDeGhost(W, H, 2 * W, 2 * H, scene.ghost[2].rgb48.data(), ref.data(), pm.data(),
                           fm.data(), 1.0f, 0.5f, 0.0f, 0),
            1);
  const int px = GhostScene::ObjLeft + 16, py = GhostScene::ObjTop + 16;
  EXPECT_LT(pm[py * W + px], -20000);
  EXPECT_NEAR(fm[(2 * py) * (2 * W) + 2 * px], pm[py * W + px], 1500);
}

TEST_F(DeGhost, ConcurrentCallsPaintWithTheCircleAndKeepTheBrushSetting) {
  GhostScene scene;
  const int W = GhostScene::W, H = GhostScene::H;
  const auto ref = Reference(scene.ghost[1].rgb48, W, H);
  // Expected strokes from one call on this thread.
  std::vector<short> pe(W * H, 0), fe(W * H, 0);
  ASSERT_EQ(MP_CalcDeGhost(W, H, W, H, scene.ghost[2].rgb48.data(), ref.data(), pe.data(), fe.data(), 1.0f,
                           0.5f, 0.0f, 0),
            1);
  MP_UI_SetBrushType(5);
  const int threads = 6;
  std::vector<std::vector<short>> pm(threads, std::vector<short>(W * H, 0)), fm = pm;
  std::vector<int> results(threads, -5);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      results[t] = MP_CalcDeGhost(W, H, W, H, scene.ghost[2].rgb48.data(), ref.data(), pm[t].data(),
                                  fm[t].data(), 1.0f, 0.5f, 0.0f, 0);
    });
  for (auto &th : pool) th.join();
  for (int t = 0; t < threads; ++t) {
    EXPECT_EQ(results[t], 1);
    EXPECT_EQ(pm[t], pe) << "thread " << t;
    EXPECT_EQ(fm[t], fe) << "thread " << t;
  }
  EXPECT_EQ(MP_brush_type, 5);
}

}  // namespace
