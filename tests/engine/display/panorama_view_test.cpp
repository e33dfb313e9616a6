// Panorama view: every view pixel against an independent double-precision
// projection on a source whose pixels name their own column and row, the
// view centre and direction at yaw 0, the seam and the poles drawn pixel by
// pixel, views of any size (last band and last tile column), the band ends,
// and refused input.

#include "engine/display/panorama_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/settings.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr uint32_t kUnwritten = 7;
constexpr int kSrcW = 256, kSrcH = 128;

// Red high byte = column, green high byte = 2 x row, blue high byte 0xC8 (so
// no drawn word can equal kUnwritten).
std::vector<unsigned short> namedSource() {
  std::vector<unsigned short> s(static_cast<size_t>(kSrcW) * kSrcH * 3);
  for (int y = 0; y < kSrcH; ++y)
    for (int x = 0; x < kSrcW; ++x) {
      unsigned short *p = &s[(static_cast<size_t>(y) * kSrcW + x) * 3];
      p[0] = static_cast<unsigned short>(x << 8 | 0x55);
      p[1] = static_cast<unsigned short>((2 * y) << 8 | 0xAA);
      p[2] = 0xC8FF;
    }
  return s;
}

int columnOf(uint32_t word) { return static_cast<int>(word >> 16 & 0xFF); }
int rowOf(uint32_t word) { return static_cast<int>(word >> 8 & 0xFF) / 2; }
bool drawnExactly(uint32_t word) { return (word >> 24) == 0xFF; }

struct Exact {
  double x, y;
};

// The camera of the viewer, in double precision.
Exact exactPosition(double yaw, double pitch, double zoom, int w, int h, int r, int k) {
  const double a = -1.0 / zoom + (2.0 / zoom) * k / w, b = -0.5 / zoom + (1.0 / zoom) * r / h;
  const double sY = std::sin(yaw), cY = std::cos(yaw), sP = std::sin(pitch), cP = std::cos(pitch);
  const double X = sY * sP * b + cY * a - 0.7 * sY * cP;
  const double Y = sY * a - cY * sP * b + 0.7 * cY * cP;
  const double Z = -cP * b - 0.7 * sP;
  const double lon = std::atan2(Y, X), lat = std::asin(Z / std::sqrt(X * X + Y * Y + Z * Z));
  return {(0.5 - lon / (2 * std::numbers::pi)) * kSrcW, (0.5 - lat / std::numbers::pi) * kSrcH};
}

// Distance in columns around the panorama (the seam joins the edges).
double columnDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, kSrcW - d);
}

class PanoramaView : public EngineFixture {
 protected:
  void TearDown() override {
    MP_UI_SetAbort(0);
    EngineFixture::TearDown();
  }

  std::vector<uint32_t> draw(float yaw, float pitch, float zoom, int w, int h, int stride) {
    std::vector<uint32_t> view(static_cast<size_t>(stride) * h, kUnwritten);
    MP_UI_DrawPanoramaView(yaw, pitch, zoom, w, h, stride, kSrcW, kSrcH, source.data(), view.data());
    return view;
  }

  // Every view pixel shows the source pixel the exact camera sees: within
  // one source pixel (float rounding) where a tile was projected pixel by
  // pixel, within `interpolated` source pixels inside an interpolated tile.
  void expectMatchesCamera(const std::vector<uint32_t> &view, float yaw, float pitch, float zoom, int w, int h,
                           int stride, double interpolated) {
    int bad = 0;
    for (int r = 0; r < h; ++r)
      for (int k = 0; k < w; ++k) {
        const uint32_t word = view[static_cast<size_t>(r) * stride + k];
        const Exact e = exactPosition(yaw, pitch, zoom, w, h, r, k);
        const double ex = std::floor(e.x) + 0.5, ey = std::min(std::floor(e.y), kSrcH - 1.0) + 0.5;
        const double columns = columnDistance(columnOf(word) + 0.5, ex), rows = std::fabs(rowOf(word) + 0.5 - ey);
        // Inside a tile, columns count as far as they are apart on the sphere.
        const double latitude = (0.5 - e.y / kSrcH) * std::numbers::pi;
        const double off = drawnExactly(word) ? std::max(columns, rows)
                                              : std::max(columns * std::cos(latitude), rows);
        if (word == kUnwritten || off > (drawnExactly(word) ? 1.0 : interpolated)) {
          if (++bad <= 3)
            ADD_FAILURE() << "view (" << r << ", " << k << ") shows (" << columnOf(word) << ", " << rowOf(word)
                          << "), camera sees (" << e.x << ", " << e.y << ")";
        }
      }
    EXPECT_EQ(bad, 0);
  }

  std::vector<unsigned short> source = namedSource();
};

TEST_F(PanoramaView, CentreLooksAtAQuarterOfTheWidthAndRightMovesRight) {
  constexpr int w = 256, h = 128;
  const auto view = draw(0.0f, 0.0f, 1.0f, w, h, w);
  const uint32_t centre = view[static_cast<size_t>(h / 2) * w + w / 2];
  EXPECT_NEAR(columnOf(centre), kSrcW / 4, 1);
  EXPECT_NEAR(rowOf(centre), kSrcH / 2, 1);
  // Along the middle row the source column grows from left to right.
  const uint32_t *middle = &view[static_cast<size_t>(h / 2) * w];
  for (int k = 1; k < w; ++k) EXPECT_GE(columnOf(middle[k]), columnOf(middle[k - 1])) << "column " << k;
  EXPECT_LT(columnOf(middle[0]), kSrcW / 4 - 10);
  EXPECT_GT(columnOf(middle[w - 1]), kSrcW / 4 + 10);
  // Away from seam and poles, every tile is interpolated and still on target.
  for (uint32_t word : view) EXPECT_FALSE(drawnExactly(word));
  expectMatchesCamera(view, 0.0f, 0.0f, 1.0f, w, h, w, 1.5);
}

TEST_F(PanoramaView, TileAcrossTheSeamIsProjectedPixelByPixelWithoutATear) {
  // At yaw pi/2 the view centre looks at the seam (longitude pi).
  constexpr int w = 256, h = 128;
  const float yaw = static_cast<float>(std::numbers::pi / 2);
  const auto view = draw(yaw, 0.0f, 1.0f, w, h, w);
  const uint32_t centre = view[static_cast<size_t>(h / 2) * w + w / 2];
  EXPECT_TRUE(drawnExactly(centre));
  EXPECT_TRUE(columnOf(centre) <= 1 || columnOf(centre) >= kSrcW - 2) << columnOf(centre);
  // Both edges of the panorama meet in the view; nothing from its middle.
  bool left = false, right = false;
  for (int k = 0; k < w; ++k) {
    const int c = columnOf(view[static_cast<size_t>(h / 2) * w + k]);
    left |= c < 8;
    right |= c > kSrcW - 8;
    EXPECT_TRUE(c < kSrcW / 4 || c > 3 * kSrcW / 4) << "column " << k << " shows " << c;
  }
  EXPECT_TRUE(left && right);
  expectMatchesCamera(view, yaw, 0.0f, 1.0f, w, h, w, 1.5);
}

TEST_F(PanoramaView, SeamTilesAreSixteenPixelsBelowAViewWidthOf1600ElseThirtyTwo) {
  for (int w : {1598, 1600}) {
    SCOPED_TRACE(w);
    const int h = w / 2, tile = w < 1600 ? 16 : 32;
    bool sixteenOnly = false;  // a run starting at an odd multiple of 16
    // Moving the seam across the view in steps of a few columns.
    for (int step = 0; step < 12; ++step) {
      const float yaw = static_cast<float>(std::numbers::pi / 2) + 0.004f * static_cast<float>(step);
      const auto view = draw(yaw, 0.0f, 1.0f, w, h, w);
      // Along the middle row, the columns drawn pixel by pixel form whole tiles.
      const uint32_t *middle = &view[static_cast<size_t>(h / 2) * w];
      int first = -1, last = -1;
      for (int k = 0; k < w; ++k)
        if (drawnExactly(middle[k])) {
          if (first < 0) first = k;
          last = k;
        }
      ASSERT_GE(first, 0);
      EXPECT_EQ(first % tile, 0) << first;
      EXPECT_EQ((last + 1) % tile, 0) << last;
      sixteenOnly |= first % 32 == 16;
    }
    EXPECT_EQ(sixteenOnly, tile == 16);
  }
}

TEST_F(PanoramaView, PolesAreProjectedPixelByPixel) {
  constexpr int w = 256, h = 128;
  const float up = static_cast<float>(-std::numbers::pi / 2), down = static_cast<float>(std::numbers::pi / 2);
  for (float pitch : {up, down}) {
    SCOPED_TRACE(pitch);
    const auto view = draw(0.3f, pitch, 1.0f, w, h, w);
    const uint32_t centre = view[static_cast<size_t>(h / 2) * w + w / 2];
    EXPECT_TRUE(drawnExactly(centre));
    if (pitch < 0)
      EXPECT_LT(rowOf(centre), kSrcH / 20);
    else  // straight down: the last row, never wrapped round to the north pole
      EXPECT_EQ(rowOf(centre), kSrcH - 1);
    // Tiles just clear of the pole bend most within their span.
    expectMatchesCamera(view, 0.3f, pitch, 1.0f, w, h, w, 5.0);
  }
}

TEST_F(PanoramaView, WholeViewIsWrittenWhateverItsSize) {
  struct Case {
    int w, h, stride, threads;
    bool cancelled;
  };
  const Case cases[] = {
      {64, 32, 64, 4, false},   {70, 45, 80, 4, false}, {70, 45, 80, 1, false}, {33, 100, 40, 8, false},
      {1, 1, 1, 4, false},      {17, 31, 17, 3, false}, {1601, 33, 1610, 4, false},
      {70, 45, 80, 4, true},  // cancel flag set: the bands run on the calling thread
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " stride " << c.stride << ", " << c.threads
                                    << " threads" << (c.cancelled ? ", cancelled" : ""));
    restartEngine(c.threads);
    MP_UI_SetAbort(c.cancelled ? 1 : 0);
    const auto view = draw(0.4f, 0.2f, 1.3f, c.w, c.h, c.stride);
    MP_UI_SetAbort(0);
    // A tile as wide as these small views spans many source pixels: only a
    // pixel far from where the camera looks (a shifted band, a stale row) fails.
    expectMatchesCamera(view, 0.4f, 0.2f, 1.3f, c.w, c.h, c.stride, 10.0);
    for (int r = 0; r < c.h; ++r)
      for (int k = c.w; k < c.stride; ++k) ASSERT_EQ(view[static_cast<size_t>(r) * c.stride + k], kUnwritten);
  }
}

TEST_F(PanoramaView, BandsEndOnWholeTileRowsAndTheLastAtTheViewHeight) {
  EXPECT_EQ(MP_PanoramaTileSize(1599), 16);
  EXPECT_EQ(MP_PanoramaTileSize(1600), 32);
  for (int n = 1; n <= 9; ++n)
    for (int h = 1; h <= 2000; ++h) {
      int begin = 0;
      for (int k = 1; k <= n; ++k) {
        const int end = MP_PanoramaBandEnd(k, n, h);
        ASSERT_GE(end, begin) << n << " bands, height " << h;
        if (k < n) {
          ASSERT_EQ(end % 32, 0) << n << " bands, height " << h;
        }
        begin = std::max(begin, end);
      }
      ASSERT_EQ(begin, h) << n << " bands";
    }
}

TEST_F(PanoramaView, RefusedInputDrawsNothing) {
  struct Case {
    const char *what;
    int w, h, stride, srcW, srcH;
    float zoom;
    bool nullSource, nullView;
  };
  const Case cases[] = {
      {"null source", 8, 8, 8, kSrcW, kSrcH, 1.0f, true, false},
      {"null view", 8, 8, 8, kSrcW, kSrcH, 1.0f, false, true},
      {"width 0", 0, 8, 8, kSrcW, kSrcH, 1.0f, false, false},
      {"height -1", 8, -1, 8, kSrcW, kSrcH, 1.0f, false, false},
      {"stride below width", 8, 8, 7, kSrcW, kSrcH, 1.0f, false, false},
      {"empty source", 8, 8, 8, 0, kSrcH, 1.0f, false, false},
      {"zoom 0", 8, 8, 8, kSrcW, kSrcH, 0.0f, false, false},
      {"zoom not a number", 8, 8, 8, kSrcW, kSrcH, std::nanf(""), false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint32_t> view(64, kUnwritten);
    MP_UI_DrawPanoramaView(0.0f, 0.0f, c.zoom, c.w, c.h, c.stride, c.srcW, c.srcH,
                           c.nullSource ? nullptr : source.data(), c.nullView ? nullptr : view.data());
    for (uint32_t word : view) ASSERT_EQ(word, kUnwritten);
  }
}

}  // namespace
