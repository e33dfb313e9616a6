// The rotation operators on the CPU: source points against a closed-form
// turn on a picture whose channels are linear in x and y, the half turn,
// the horizon's ten degrees, the twirl's radius, and the masked path inside
// and outside a geometry set.

#include "engine/filters/nature/rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/filters/nature/geometry_test_support.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;
using GeometryTest::At;

constexpr int W = 64, H = 48;
constexpr double kPi = 3.14159265358979;

Picture Ramp() {
  Picture pic(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * W + x) * 3];
      px[0] = static_cast<uint16_t>(100 + 500 * x);
      px[1] = static_cast<uint16_t>(100 + 700 * y);
      px[2] = 7;
    }
  return pic;
}

// The pixel's source point turned by `turn` radians (the picture turns the
// other way) and scaled by s about the centre; checked where it lies at
// least a pixel inside the picture. The table turns the angle by up to two
// steps of 2pi / 65536 (the truncation, and its 65,535 entries a turn read
// as 65,536), 2e-4 radians: 0.008 pixels at radius 40, 6 units of the
// steeper ramp.
void ExpectTurn(const Picture& out, double turn, double s, double cx, double cy, double tolerance = 8.0,
                double minRadius = 0.0) {
  int checked = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double dx = x - cx, dy = y - cy;
      if (std::sqrt(dx * dx + dy * dy) < minRadius) continue;
      const double sx = cx + s * (dx * std::cos(turn) - dy * std::sin(turn));
      const double sy = cy + s * (dx * std::sin(turn) + dy * std::cos(turn));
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

class Rotation : public GeometryTest::Fixture {
 protected:
  MP_Params defaults(const char* name) { return GeometryTest::Defaults(GeometryTest::Find(name)); }
  const Picture source = Ramp();
};

TEST_F(Rotation, RotateDefaultsEnlargeBy005PercentAboutTheCentre) {
  const Picture out = RunKernel(MP_calcPixelRotate, W, H, source, defaults("MP_calcPixelRotate"));
  ExpectTurn(out, 0.0, 0.9995, W / 2.0, H / 2.0);
}

TEST_F(Rotation, RotateAtItsEndsTurnsHalfWayRound) {
  for (float angle : {0.0f, 1.0f}) {
    SCOPED_TRACE(angle);
    MP_Params p = defaults("MP_calcPixelRotate");
    p.p[0][0] = angle;
    p.p[3][0] = 0.4f;  // off-centre, so that some source points leave the picture
    ExpectTurn(RunKernel(MP_calcPixelRotate, W, H, source, p), kPi, 0.9995, W * 0.4, H / 2.0);
  }
}

TEST_F(Rotation, HorizonTurnsByTenDegreesAtItsEnd) {
  MP_Params p = defaults("MP_calcPixelHorizon");
  p.p[0][0] = 1.0f;
  ExpectTurn(RunKernel(MP_calcPixelHorizon, W, H, source, p), -10.0 * kPi / 180.0, 0.9995, W / 2.0, H / 2.0);
  p.p[0][0] = 0.0f;
  p.p[1][0] = 0.5f;  // zoom 1.5
  ExpectTurn(RunKernel(MP_calcPixelHorizon, W, H, source, p), 10.0 * kPi / 180.0, 0.9995 / 1.5, W / 2.0, H / 2.0);
}

TEST_F(Rotation, TwirlOnlyZoomsOutsideItsRadius) {
  MP_Params p = defaults("MP_calcPixelTwirl");
  p.p[0][0] = 0.2f;  // R = 48 * 0.201 * 0.5 = 4.8
  p.p[1][0] = 0.0f;  // the strongest twist: 0.005 / 0.01 = 0.5 radians a pixel
  p.p[2][0] = 0.25f;
  p.previewscalingfactor = 0.01f;
  const Picture out = RunKernel(MP_calcPixelTwirl, W, H, source, p);
  ExpectTurn(out, 0.0, 0.9995 / 1.25, W / 2.0, H / 2.0, 8.0, 4.9);
  // Inside the radius the picture is twisted.
  const uint16_t* near = At(out, W, W / 2 + 2, H / 2);
  EXPECT_GT(std::fabs(near[1] - (100 + 700 * (H / 2.0))), 50.0);
}

TEST_F(Rotation, MaskedPathInsideAGeometrySetEqualsThePlainPath) {
  MP_Params p = defaults("MP_calcPixelRotate");
  p.p[0][0] = 0.3f;
  const Picture plain = RunKernel(MP_calcPixelRotate, W, H, source, p);
  // An additive set over the left half.
  FilterTest::SetGeometry(p, 5, 0, {1, 0.25f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.5f});
  const Picture masked = RunKernel(MP_calcPixelRotate, W, H, source, p);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < 8; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_NEAR(At(masked, W, x, y)[c], At(plain, W, x, y)[c], 1) << x << "," << y;
    for (int x = W - 8; x < W; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(At(masked, W, x, y)[c], FilterTest::Converted(At(source, W, x, y)[c])) << x << "," << y;
  }
}

}  // namespace
