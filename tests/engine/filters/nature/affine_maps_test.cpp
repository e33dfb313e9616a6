// The affine and projective maps on the CPU: hand-computed source points on
// a picture whose channels are linear in x and y (so that a bilinear sample
// at a point is known), black outside the picture, and the logarithm of the
// perspective at absurd control values.

#include "engine/filters/nature/affine_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/engine/filters/nature/geometry_test_support.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;
using GeometryTest::At;

// Red 100 + 500 x, green 100 + 700 y, blue 7.
Picture Ramp(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint16_t>(100 + 500 * x);
      px[1] = static_cast<uint16_t>(100 + 700 * y);
      px[2] = 7;
    }
  return pic;
}

constexpr int W = 40, H = 30;

// Every pixel against the expected source point (sx, sy): black outside
// 0 <= sx < W, 0 <= sy < H, else the ramp there (edge neighbours clamped).
void ExpectSourcePoints(const Picture& out, const std::function<void(int, int, double*, double*)>& point,
                        double tolerance = 2.0) {
  int inside = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double sx, sy;
      point(x, y, &sx, &sy);
      const uint16_t* px = At(out, W, x, y);
      // Points within a rounding of the border may fall either way.
      if (std::fabs(sx) < 1e-3 || std::fabs(sx - W) < 1e-3 || std::fabs(sy) < 1e-3 || std::fabs(sy - H) < 1e-3)
        continue;
      if (sx < 0 || sx >= W || sy < 0 || sy >= H) {
        ASSERT_EQ(px[0] + px[1] + px[2], 0) << "black at " << x << "," << y;
        continue;
      }
      ++inside;
      const double cx = std::min(sx, W - 1.0), cy = std::min(sy, H - 1.0);
      ASSERT_NEAR(px[0], 100 + 500 * cx, tolerance) << x << "," << y;
      ASSERT_NEAR(px[1], 100 + 700 * cy, tolerance) << x << "," << y;
      ASSERT_EQ(px[2], 7);
    }
  EXPECT_GT(inside, 0);
}

class AffineMaps : public GeometryTest::Fixture {
 protected:
  MP_Params defaults(const char* name) { return GeometryTest::Defaults(GeometryTest::Find(name)); }
  const Picture source = Ramp(W, H);
};

TEST_F(AffineMaps, TrapezKeystoneAndStretch) {
  struct Case {
    int row;
    float value;
    std::function<void(int, int, double*, double*)> point;
  } cases[] = {
      // k0 = -1: the top row samples the middle half (f = W / 4 at sy = 0).
      {0, 0.0f,
       [](int x, int y, double* sx, double* sy) {
         const double u = (2.0 / (2.0 - double(y) / H) - 1.0) * H;
         const double f = (1.0 - u / H) * (W * 0.25);
         *sy = u;
         *sx = f + (W - 2 * f) * (double(x) / W);
       }},
      // "Strecken" oben/unten at 1: sy = y / 2; at 0: sy = H - (H - y) / 2.
      {2, 1.0f, [](int x, int y, double* sx, double* sy) { *sx = x, *sy = 0.5 * y; }},
      {2, 0.0f, [](int x, int y, double* sx, double* sy) { *sx = x, *sy = H - 0.5 * (H - y); }},
      {3, 1.0f, [](int x, int y, double* sx, double* sy) { *sx = 0.5 * x, *sy = y; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " at " + std::to_string(c.value));
    MP_Params p = defaults("MP_calcPixelTrapez");
    p.p[c.row][0] = c.value;
    ExpectSourcePoints(RunKernel(MP_calcPixelTrapez, W, H, source, p), c.point);
  }
  // The top row of the k0 = -1 case: the middle half of the source's top row.
  MP_Params p = defaults("MP_calcPixelTrapez");
  p.p[0][0] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelTrapez, W, H, source, p);
  EXPECT_EQ(At(out, W, 0, 0)[0], 100 + 500 * 10);
  EXPECT_EQ(At(out, W, 38, 0)[0], 100 + 500 * 29);
}

TEST_F(AffineMaps, AddFrameShowsThePictureSmallerAboutTheCentre) {
  for (float zoom : {0.0f, 1.0f, 0.4f}) {
    SCOPED_TRACE(zoom);
    MP_Params p = defaults("MP_calcPixelAddFrame");
    p.p[0][0] = zoom;
    p.p[1][0] = 0.5f;
    p.p[1][1] = 0.5f;
    const double s = (1.0 / (zoom * 0.5 + 0.5)) * 0.9995;  // 1.999 at 0, 0.9995 at 1
    const Picture out = RunKernel(MP_calcPixelAddFrame, W, H, source, p);
    ExpectSourcePoints(out, [&](int x, int y, double* sx, double* sy) {
      *sx = (x - W / 2.0) * s + W / 2.0;
      *sy = (y - H / 2.0) * s + H / 2.0;
    });
    if (zoom == 0.0f) { EXPECT_EQ(At(out, W, 0, 0)[1], 0) << "a black frame"; }
  }
}

TEST_F(AffineMaps, StretchScissorAndPerspectiveMoveTheirSourcePoints) {
  {
    SCOPED_TRACE("Streckung schmal: the source span 1.5 times wider");
    MP_Params p = defaults("MP_calcPixelStretch");
    p.p[0][0] = 0.0f;
    ExpectSourcePoints(RunKernel(MP_calcPixelStretch, W, H, source, p), [](int x, int y, double* sx, double* sy) {
      *sx = 1.5 * (x - W / 2.0) + W / 2.0;
      *sy = y;
    });
  }
  {
    SCOPED_TRACE("Scheren horizontal at 1: rows shift by W / 2 * (y - cy) / H");
    MP_Params p = defaults("MP_calcPixelScissor");
    p.p[0][0] = 1.0f;
    ExpectSourcePoints(RunKernel(MP_calcPixelScissor, W, H, source, p), [](int x, int y, double* sx, double* sy) {
      *sx = x + W * 0.5 * (y - H / 2.0) / H;
      *sy = y;
    });
  }
  {
    SCOPED_TRACE("Perspektive vertikal at 0");
    MP_Params p = defaults("MP_calcPixelPerspective");
    p.p[0][0] = 0.0f;
    ExpectSourcePoints(RunKernel(MP_calcPixelPerspective, W, H, source, p), [](int x, int y, double* sx, double* sy) {
      const double cx = W / 2.0, cy = H / 2.0;
      const double oy = std::log(0.5 / H * (y - cy) + 1.0);
      *sy = y - (y - cy) * oy;
      *sx = x - (x - cx) * oy;
    });
  }
}

TEST_F(AffineMaps, PerspectiveLogarithmOfANonPositiveValueGivesBlack) {
  // pv = -99.5: below the centre row the logarithm's argument falls below 0.
  MP_Params p = defaults("MP_calcPixelPerspective");
  p.p[0][0] = 100.0f;
  const Picture out = RunKernel(MP_calcPixelPerspective, W, H, source, p);
  for (int y = H / 2 + 1; y < H; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(At(out, W, x, y)[1], 0) << x << "," << y;
  // The centre row itself is left in place.
  for (int x = 0; x < W; ++x) ASSERT_EQ(At(out, W, x, H / 2)[0], 100 + 500 * x);
}

}  // namespace
