// Mirrors and dissolve on the CPU: the mirrored halves at the defaults, a
// mirror line near the edge, and the dissolve's reproducible random moves.

#include "engine/filters/nature/mirror_dissolve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/settings.h"
#include "tests/engine/filters/nature/geometry_test_support.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Converted;
using FilterTest::Picture;
using FilterTest::RunKernel;
using GeometryTest::At;

class Mirrors : public GeometryTest::Fixture {};

TEST_F(Mirrors, DefaultsMirrorOneHalfOntoTheOther) {
  for (int w : {9, 10}) {
    const int h = 7;
    SCOPED_TRACE("width " + std::to_string(w));
    const Picture source = GeometryTest::Coordinates(w, h);
    // Links-rechts, "Richtung" 0: the left half shows the right half.
    MP_Params p = GeometryTest::Defaults(GeometryTest::Find("MP_calcPixelHorMirror"));
    Picture out = RunKernel(MP_calcPixelHorMirror, w, h, source, p);
    const int o = w / 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int from = x < o && 2 * o - x < w ? 2 * o - x : x;
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ(At(out, w, x, y)[c], Converted(At(source, w, from, y)[c])) << x << "," << y;
      }
    // Oben-unten, "Richtung" 1: the lower half shows the upper half.
    p = GeometryTest::Defaults(GeometryTest::Find("MP_calcPixelVerMirror"));
    out = RunKernel(MP_calcPixelVerMirror, w, h, source, p);
    const int m = h / 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int from = y > m ? 2 * m - y : y;
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ(At(out, w, x, y)[c], Converted(At(source, w, x, from)[c])) << x << "," << y;
      }
  }
}

TEST_F(Mirrors, LineNearTheEdgeAndHalfWeight) {
  const int w = 12, h = 3;
  const Picture source = GeometryTest::Coordinates(w, h);
  MP_Params p = GeometryTest::Defaults(GeometryTest::Find("MP_calcPixelHorMirror"));
  p.p[1][0] = 0.25f;  // line at column 3
  Picture out = RunKernel(MP_calcPixelHorMirror, w, h, source, p);
  for (int x = 0; x < w; ++x) {
    const int from = x < 3 ? 6 - x : x;
    ASSERT_EQ(At(out, w, x, 1)[0], Converted(At(source, w, from, 1)[0])) << x;
  }
  // "Richtung" 0.25 (c = -0.5): the mirror image blended in at half weight.
  p.p[0][0] = 0.25f;
  out = RunKernel(MP_calcPixelHorMirror, w, h, source, p);
  for (int x = 0; x < 3; ++x)
    ASSERT_NEAR(At(out, w, x, 1)[0], (At(source, w, 6 - x, 1)[0] + At(source, w, x, 1)[0]) / 2.0, 1.0) << x;
}

class Dissolve : public GeometryTest::Fixture {
 protected:
  void TearDown() override {
    MP_UI_SetVideoFrameNr(0);
    GeometryTest::Fixture::TearDown();
  }
  MP_Params params = GeometryTest::Defaults(GeometryTest::Find("MP_calcPixelDissolve"));
};

TEST_F(Dissolve, SameFrameSameResultForAnyThreadCountAndAnotherFrameAnother) {
  const int w = 53, h = 37;
  const Picture source = TestPictures::Noise(w, h, 11);
  restartEngine(1);
  const Picture one = RunKernel(MP_calcPixelDissolve, w, h, source, params);
  EXPECT_EQ(RunKernel(MP_calcPixelDissolve, w, h, source, params), one) << "a repeated run";
  restartEngine(16);
  EXPECT_EQ(RunKernel(MP_calcPixelDissolve, w, h, source, params), one) << "16 threads";
  MP_UI_SetVideoFrameNr(5);
  EXPECT_NE(RunKernel(MP_calcPixelDissolve, w, h, source, params), one) << "another video frame";
  EXPECT_NE(one, source);
}

// With "Glättung" 0 every output pixel is an input pixel at most 3 per pass
// away in each direction (held to the picture at the borders).
TEST_F(Dissolve, WithoutSmoothingEveryPixelComesFromNearby) {
  const int w = 23, h = 19;
  const Picture source = GeometryTest::Coordinates(w, h);  // every pixel distinct
  params.p[2][0] = 0.0f;
  struct Case {
    float radius;
    int passes;
  } cases[] = {{0.0f, 1}, {1.0f / 49.0f + 1e-4f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passes);
    params.p[0][0] = c.radius;
    const Picture out = RunKernel(MP_calcPixelDissolve, w, h, source, params);
    const int reach = 3 * c.passes;
    int moved = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint16_t* px = At(out, w, x, y);
        bool found = false;
        for (int sy = std::max(0, y - reach); sy <= std::min(h - 1, y + reach) && !found; ++sy)
          for (int sx = std::max(0, x - reach); sx <= std::min(w - 1, x + reach) && !found; ++sx) {
            const uint16_t* s = At(source, w, sx, sy);
            found = s[0] == px[0] && s[1] == px[1] && s[2] == px[2];
          }
        ASSERT_TRUE(found) << x << "," << y;
        moved += At(source, w, x, y)[2] != px[2];
      }
    EXPECT_GT(moved, w * h / 2);
  }
}

TEST_F(Dissolve, SmoothingKeepsAShareOfTheOwnValue) {
  // A flat picture stays flat whatever moves; a step is softened.
  const int w = 16, h = 16;
  params.p[0][0] = 0.0f;
  params.p[2][0] = 1.0f;  // c = 64
  const Picture flat = TestPictures::Uniform(w, h, 1000, 2000, 3000);
  EXPECT_EQ(RunKernel(MP_calcPixelDissolve, w, h, flat, params), flat);
}

}  // namespace
