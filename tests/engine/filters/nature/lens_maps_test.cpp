// The lens and radial maps on the CPU: the lens correction's barrel and
// pincushion against the closed form, the achromatic chromatic shift, the
// airbag left nearly in place, and the magnet's empty circle and zoom.

#include "engine/filters/nature/lens_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/engine/filters/nature/geometry_test_support.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;
using GeometryTest::At;

constexpr int W = 48, H = 32;

Picture Ramp() {
  Picture pic(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * W + x) * 3];
      px[0] = static_cast<uint16_t>(100 + 500 * x);
      px[1] = static_cast<uint16_t>(100 + 700 * y);
      px[2] = static_cast<uint16_t>(100 + 300 * x + 400 * y);
    }
  return pic;
}

// Every pixel against its expected source point, where that lies inside.
void ExpectSourcePoints(const Picture& out, const std::function<void(int, int, double*, double*)>& point,
                        double tolerance) {
  int checked = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double sx, sy;
      point(x, y, &sx, &sy);
      const uint16_t* px = At(out, W, x, y);
      if (sx < -0.01 || sx > W + 0.01 || sy < -0.01 || sy > H + 0.01) {
        ASSERT_EQ(px[0] + px[1] + px[2], 0) << "black at " << x << "," << y;
      } else if (sx > 0.01 && sx < W - 1.01 && sy > 0.01 && sy < H - 1.01) {
        ASSERT_NEAR(px[0], 100 + 500 * sx, tolerance) << x << "," << y;
        ASSERT_NEAR(px[1], 100 + 700 * sy, tolerance) << x << "," << y;
        ++checked;
      }
    }
  EXPECT_GT(checked, 0);
}

class LensMaps : public GeometryTest::Fixture {
 protected:
  MP_Params defaults(const char* name) { return GeometryTest::Defaults(GeometryTest::Find(name)); }
  const Picture source = Ramp();
};

TEST_F(LensMaps, LensCorrectionPincushionAndBarrel) {
  // At 1: k = 9.5, d = 0.5, f = 1.4, F = 0.5 / sqrt(r^2 + 0.25); at 0:
  // f = 1 / 1.4, F = sqrt(r^2 + 0.25) / 0.5; r measured in short sides
  // from the position point.
  struct Case {
    float strength, px, py;
  } cases[] = {{1.0f, 0.5f, 0.5f}, {0.0f, 0.5f, 0.5f}, {1.0f, 0.2f, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.strength) + " at " + std::to_string(c.px));
    MP_Params p = defaults("MP_calcPixelLensCorrection");
    p.p[0][0] = c.strength;
    p.p[1][0] = c.px;
    p.p[1][1] = c.py;
    const double M = std::min(W, H);
    ExpectSourcePoints(RunKernel(MP_calcPixelLensCorrection, W, H, source, p),
                       [&](int x, int y, double* sx, double* sy) {
                         const double lx = (double(x) / W - c.px) * (W / M), gy = (double(y) / H - c.py) * (H / M);
                         const double rho = std::sqrt(lx * lx + gy * gy + 0.25);
                         const double scale = c.strength > 0.5 ? 0.5 / rho * 1.4 : rho / 0.5 / 1.4;
                         *sx = (x - W * 0.5) * scale + W * 0.5;
                         *sy = (y - H * 0.5) * scale + H * 0.5;
                       },
                       3.0);
  }
}

TEST_F(LensMaps, ChromaticShiftWithEqualChannelsIsAnAchromaticZoom) {
  // A grey ramp: every channel the same, so equal channel shifts keep it grey.
  Picture grey(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) grey[(static_cast<size_t>(y) * W + x) * 3 + c] = static_cast<uint16_t>(300 * x + 500 * y);
  MP_Params p = defaults("MP_calcPixelChromaticMove");
  p.p[0][0] = 0.8f;
  for (float k : {0.0f, 0.6f}) {
    p.p[1][0] = p.p[2][0] = p.p[3][0] = k;
    const Picture out = RunKernel(MP_calcPixelChromaticMove, W, H, grey, p);
    for (size_t i = 0; i < out.size(); i += 3) {
      ASSERT_EQ(out[i], out[i + 1]) << i;
      ASSERT_EQ(out[i], out[i + 2]) << i;
    }
    EXPECT_NE(out, grey) << "pulled towards the centre";
  }
  // Unequal channels part the colours.
  p.p[1][0] = 1.0f;
  p.p[2][0] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelChromaticMove, W, H, grey, p);
  EXPECT_NE(At(out, W, 1, 1)[0], At(out, W, 1, 1)[1]);
}

TEST_F(LensMaps, AirbagWithoutDistortionStaysNearlyInPlace) {
  MP_Params p = defaults("MP_calcPixelAirbag");
  p.p[0][0] = 0.0f;
  // The table's radius step (1/32767 of the picture) and the 0.0001 of the
  // division move a point by less than 0.01 pixels here: 5 ramp units.
  ExpectSourcePoints(RunKernel(MP_calcPixelAirbag, W, H, source, p),
                     [](int x, int y, double* sx, double* sy) { *sx = x, *sy = y; }, 6.0);
  // A strong bulge magnifies the centre: a pixel near it samples closer to it.
  p.p[0][0] = 1.0f;
  const Picture bulge = RunKernel(MP_calcPixelAirbag, W, H, source, p);
  EXPECT_GT(At(bulge, W, W / 2 + 8, H / 2)[0], 100 + 500 * (W / 2));
  EXPECT_LT(At(bulge, W, W / 2 + 8, H / 2)[0], 100 + 500 * (W / 2 + 8) - 500);
}

TEST_F(LensMaps, MagnetWithoutRadiusDisplacesNothingAndZoomsOutsideItsCircle) {
  MP_Params p = defaults("MP_calcPixelMagnet");
  p.p[0][0] = 1.0f;  // push
  p.p[1][0] = 0.0f;  // radius 0: the centre pixel must not become a non-number
  EXPECT_EQ(RunKernel(MP_calcPixelMagnet, W, H, source, p), source);
  // Radius 8 (a quarter of the short side), zoom 1.5: pixels beyond the
  // circle are only zoomed.
  p.p[1][0] = 0.25f;
  p.p[2][0] = 0.5f;
  const Picture out = RunKernel(MP_calcPixelMagnet, W, H, source, p);
  int checked = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double dx = x - W / 2.0, dy = y - H / 2.0;
      if (dx * dx + dy * dy <= 8.0 * 8.0) continue;
      ASSERT_NEAR(At(out, W, x, y)[0], 100 + 500 * (dx / 1.5 + W / 2.0), 2.0) << x << "," << y;
      ++checked;
    }
  EXPECT_GT(checked, 0);
  // Half the radius away from the centre the push is largest: the source
  // point lies nearer to the centre than the zoom alone would put it.
  const double zoomOnly = 100 + 500 * (4.0 / 1.5 + W / 2.0);
  EXPECT_LT(At(out, W, W / 2 + 4, H / 2)[0], zoomOnly - 100);
}

}  // namespace
