// Best-match search of clone stencils: scenes with a known best source.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/stencil/stencil_match.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Samples = TestPictures::Samples;

class StencilMatch : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_StencilSetQuality(1);
    EngineFixture::TearDown();
  }
};

struct Settings {
  int samples;
  float inner, outer, density;
};

Settings Current() { return {g_StencilRingSamples, g_StencilInnerRing, g_StencilOuterRing, g_StencilSpokeDensity}; }

void ExpectSettings(const Settings &s, const Settings &want) {
  EXPECT_EQ(s.samples, want.samples);
  EXPECT_EQ(s.inner, want.inner);
  EXPECT_EQ(s.outer, want.outer);
  EXPECT_EQ(s.density, want.density);
}

// Copies the square of half width `reach` around (fx, fy) to (tx, ty).
void CopyBlock(Samples &pic, int w, int fx, int fy, int tx, int ty, int reach) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      for (int c = 0; c < 3; ++c)
        pic[((ty + dy) * w + tx + dx) * 3 + c] = pic[((fy + dy) * w + fx + dx) * 3 + c];
}

// Fills a disk of one grey value.
void FillDisk(Samples &pic, int w, int h, int cx, int cy, float radius, uint16_t v) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
        for (int c = 0; c < 3; ++c) pic[(y * w + x) * 3 + c] = v;
}

// The fraction whose trunc(size * f) is `pixel`.
float At(int pixel, int size) { return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(size); }

struct Found {
  int result;
  float x, y;
  bool operator==(const Found &) const = default;
};

Found Search(const Samples &pic, int w, int h, std::vector<float> dx, std::vector<float> dy,
             std::vector<float> r, int index = 0) {
  Found f{0, -7.0f, -7.0f};
  f.result = MP_StencilFindBestMatch(1.0f, static_cast<int>(dx.size()), index, dx.data(), dy.data(), r.data(), w,
                                     h, pic.data(), &f.x, &f.y);
  return f;
}

}  // namespace

TEST_F(StencilMatch, QualityLevelsSetTheFourSettings) {
  const Settings fast{3, 0.75f, 1.0f, 0.2f};
  const struct {
    int level;
    Settings want;
  } cases[] = {
      {-5, fast}, {0, fast}, {100, fast}, {1, {5, 0.75f, 1.0f, 0.25f}}, {2, {7, 0.75f, 1.0f, 0.3f}},
      {3, {9, 0.75f, 1.1f, 0.35f}}, {4, {11, 0.75f, 1.2f, 0.4f}}, {99, {2, 0.75f, 1.0f, 0.1f}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.level);
    MP_StencilSetQuality(c.level);
    ExpectSettings(Current(), c.want);
    // A level outside the table changes nothing.
    MP_StencilSetQuality(7);
    ExpectSettings(Current(), c.want);
  }
}

TEST_F(StencilMatch, FindsTheCopyOfTheDestinationsSurroundingsAtEveryLevel) {
  constexpr int W = 96, H = 64;
  Samples pic = TestPictures::Noise(W, H, 11);
  // r = 0.1: R = 6.4; the copy covers the widest ring (1.2 R).
  CopyBlock(pic, W, 24, 30, 70, 36, 9);
  for (int level : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(level);
    MP_StencilSetQuality(level);
    const Found f = Search(pic, W, H, {At(24, W)}, {At(30, H)}, {0.1f});
    EXPECT_EQ(f, (Found{MP_SUCCESS, 70.0f / W, 36.0f / H}));
  }
}

TEST_F(StencilMatch, TheResultDoesNotDependOnTheThreadCount) {
  constexpr int W = 90, H = 60;
  const Samples noise = TestPictures::Noise(W, H, 5);
  // Every candidate of a one-colour picture costs the same: the first one in
  // row order wins, the upper left corner where the disk fits.
  const Samples flat = TestPictures::Uniform(W, H, 20000, 30000, 10000);
  std::vector<Found> results[2];
  for (int t = 0; t < 2; ++t) {
    restartEngine(t == 0 ? 1 : 8);
    ASSERT_EQ(MP_UI_GetThreadCount(), t == 0 ? 1 : 8);
    for (const Samples *pic : {&noise, &flat})
      for (int level : {0, 2, 4}) {
        MP_StencilSetQuality(level);
        results[t].push_back(Search(*pic, W, H, {0.5f, 0.2f}, {0.5f, 0.7f}, {0.08f, 0.05f}));
      }
  }
  EXPECT_EQ(results[0], results[1]);
  // 0.08 * 60 = 4.8: row and column 4.
  EXPECT_EQ(results[0][3], (Found{MP_SUCCESS, 4.0f / W, 4.0f / H}));
}

TEST_F(StencilMatch, SourcesKeepClearOfEveryDestination) {
  constexpr int W = 120, H = 80;
  Samples pic = TestPictures::Noise(W, H, 3);
  // The perfect copy of stencil 0's surroundings lies 10 px from stencil 1's
  // destination, inside the zone r0 + r1 + 1 px = 0.08 * 80 + 0.06 * 80 + 1
  // = 12.2 px: it must not be proposed.
  const int ox = 30, oy = 40, bx = 90, by = 40;
  CopyBlock(pic, W, ox, oy, bx - 10, by, 8);
  const std::vector<float> dx = {At(ox, W), At(bx, W)}, dy = {At(oy, H), At(by, H)}, r = {0.08f, 0.06f};
  const Found f = Search(pic, W, H, dx, dy, r, 0);
  ASSERT_EQ(f.result, MP_SUCCESS);
  const float zone = (0.08f + 0.06f) * H + 1.0f;
  const float own = 2 * 0.08f * H + 1.0f;
  const float fx = f.x * W, fy = f.y * H;
  EXPECT_GE((fx - bx) * (fx - bx) + (fy - by) * (fy - by), zone * zone);
  EXPECT_GE((fx - ox) * (fx - ox) + (fy - oy) * (fy - oy), own * own);
  // Without the second stencil the copy is found.
  EXPECT_EQ(Search(pic, W, H, {dx[0]}, {dy[0]}, {r[0]}), (Found{MP_SUCCESS, (bx - 10.0f) / W, 40.0f / H}));
}

TEST_F(StencilMatch, CandidatesAreComparedByTheirMeanNotBySum) {
  // A grey picture; the destination's ring lies on a plateau 300 above the
  // grey, a spot elsewhere 60 above it (mean cost 3 * 240 per sample against
  // 3 * 300 for plain grey). At level 4 the ring (1.2 R) of a candidate near
  // the border has only part of its spokes inside the image: by the sum it
  // would beat the spot, by the mean it does not.
  constexpr int W = 160, H = 80;
  Samples pic = TestPictures::Uniform(W, H, 20000, 20000, 20000);
  const float R = 0.1f * H;  // 8 px
  FillDisk(pic, W, H, 40, 40, 1.2f * R + 1.5f, 20300);
  const int sx = 120, sy = 40;
  const float spot = 1.2f * R + 4.0f;
  FillDisk(pic, W, H, sx, sy, spot, 20060);
  MP_StencilSetQuality(4);
  const Found f = Search(pic, W, H, {At(40, W)}, {At(40, H)}, {0.1f});
  ASSERT_EQ(f.result, MP_SUCCESS);
  const float fx = f.x * W - sx, fy = f.y * H - sy;
  EXPECT_LE(std::hypot(fx, fy), spot - 1.2f * R + 1.0f) << f.x * W << ", " << f.y * H;
}

TEST_F(StencilMatch, ACornerDestinationStillFindsItsCopy) {
  // Around the destination in the lower right corner only the spokes
  // towards the image take part; its copy is still found.
  constexpr int W = 80, H = 60;
  Samples pic = TestPictures::Noise(W, H, 21);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      for (int c = 0; c < 3; ++c) pic[((30 + y) * W + 20 + x) * 3 + c] = pic[((50 + y) * W + 70 + x) * 3 + c];
  MP_StencilSetQuality(1);
  EXPECT_EQ(Search(pic, W, H, {1.0f}, {1.0f}, {0.1f}), (Found{MP_SUCCESS, 29.0f / W, 39.0f / H}));
}

TEST_F(StencilMatch, BadInputGetsAClearResult) {
  constexpr int W = 40, H = 30;
  const Samples pic = TestPictures::Noise(W, H, 9);
  float dx[] = {0.5f}, dy[] = {0.5f}, r[] = {0.05f};
  float x = -7.0f, y = -7.0f;
  // Null arrays: -2, outputs untouched.
  EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, nullptr, dy, r, W, H, pic.data(), &x, &y), MP_ZEROPOINTER);
  EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, dx, dy, nullptr, W, H, pic.data(), &x, &y), MP_ZEROPOINTER);
  EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, dx, dy, r, W, H, nullptr, &x, &y), MP_ZEROPOINTER);
  EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, dx, dy, r, W, H, pic.data(), nullptr, &y), MP_ZEROPOINTER);
  EXPECT_EQ(x, -7.0f);
  EXPECT_EQ(y, -7.0f);

  const struct {
    const char *what;
    float dx, dy, r;
    int count, index, w, h;
  } cases[] = {
      {"destination x 1.5", 1.5f, 0.5f, 0.05f, 1, 0, W, H},
      {"destination y -0.1", 0.5f, -0.1f, 0.05f, 1, 0, W, H},
      {"destination no number", NAN, 0.5f, 0.05f, 1, 0, W, H},
      {"disk wider than the picture", 0.5f, 0.5f, 0.6f, 1, 0, W, H},
      {"index past the list", 0.5f, 0.5f, 0.05f, 1, 1, W, H},
      {"negative index", 0.5f, 0.5f, 0.05f, 1, -1, W, H},
      {"empty size", 0.5f, 0.5f, 0.05f, 1, 0, 0, H},
      {"every candidate excluded", 0.5f, 0.5f, 0.3f, 1, 0, W, H},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    float cx[] = {c.dx}, cy[] = {c.dy}, cr[] = {c.r};
    x = y = -7.0f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, c.count, c.index, cx, cy, cr, c.w, c.h, pic.data(), &x, &y),
              MP_STENCIL_NOMATCH);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, -1.0f);
  }

  // A radius that is no number or huge does not run away.
  for (float bad : {NAN, -1.0f, 1e30f, INFINITY}) {
    SCOPED_TRACE(bad);
    float br[] = {bad};
    const int result = MP_StencilFindBestMatch(1.0f, 1, 0, dx, dy, br, W, H, pic.data(), &x, &y);
    EXPECT_TRUE(result == MP_SUCCESS || result == MP_STENCIL_NOMATCH) << result;
  }

  // No memory: -1 and (-1, -1).
  for (int successes : {0, 1, 2}) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    x = y = -7.0f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, dx, dy, r, W, H, pic.data(), &x, &y), MP_OUTOFMEMORY);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, -1.0f);
    MP_ArmFrameworkAllocFailure(-1);
  }
}

TEST_F(StencilMatch, AReducedSearchStillFindsTheCopyNearby) {
  constexpr int W = 200, H = 120;
  // Smoothed noise (two 5 x 5 box passes), so that the reduced picture keeps
  // the surroundings of the destination.
  Samples pic = TestPictures::Noise(W, H, 13, 10000, 50000);
  for (int pass = 0; pass < 2; ++pass) {
    const Samples in = pic;
    for (int y = 2; y < H - 2; ++y)
      for (int x = 2; x < W - 2; ++x)
        for (int c = 0; c < 3; ++c) {
          int sum = 0;
          for (int j = -2; j <= 2; ++j)
            for (int i = -2; i <= 2; ++i) sum += in[((y + j) * W + x + i) * 3 + c];
          pic[(y * W + x) * 3 + c] = static_cast<uint16_t>(sum / 25);
        }
  }
  CopyBlock(pic, W, 40, 45, 150, 70, 15);
  MP_StencilSetQuality(1);
  float dx[] = {At(40, W)}, dy[] = {At(45, H)}, r[] = {0.08f};
  float x = -7.0f, y = -7.0f;
  ASSERT_EQ(MP_StencilFindBestMatch(0.5f, 1, 0, dx, dy, r, W, H, pic.data(), &x, &y), MP_SUCCESS);
  EXPECT_NEAR(x, 150.0f / W, 3.0f / W);
  EXPECT_NEAR(y, 70.0f / H, 3.0f / H);
}

TEST_F(StencilMatch, MarkDiskExcludesTheCentresStrictlyInside) {
  constexpr int W = 9, H = 9;
  std::vector<uint8_t> mask(W * H, 0);
  // R = 9 * (2.4 / 9) = 2.4 around (4, 4): d^2 < 5.76 marks 21 centres.
  ASSERT_EQ(MP_StencilMarkDisk(At(4, W), At(4, H), 2.4f / 9.0f, W, H, mask.data()), MP_SUCCESS);
  int marked = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inside = (x - 4) * (x - 4) + (y - 4) * (y - 4) < 5.76f;
      EXPECT_EQ(mask[y * W + x], inside ? 1 : 0) << x << "," << y;
      marked += mask[y * W + x];
    }
  EXPECT_EQ(marked, 21);
  // A disk past the corner marks only what lies inside; nothing else runs
  // off the mask.
  std::fill(mask.begin(), mask.end(), 0);
  EXPECT_EQ(MP_StencilMarkDisk(1.0f, 1.0f, 0.3f, W, H, mask.data()), MP_SUCCESS);
  EXPECT_EQ(mask[0], 0);
  EXPECT_EQ(mask[W * H - 1], 1);
  EXPECT_EQ(MP_StencilMarkDisk(0.5f, 0.5f, 0.1f, W, H, nullptr), MP_ZEROPOINTER);
}
