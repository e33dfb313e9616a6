// Kirlian smear and liquify on the CPU: without steering the smear keeps
// every pixel and the liquify path only rises (hand-computed means), and a
// pixel of geometry weight 0 keeps its source samples in the liquify.

#include "engine/filters/artistic/kirlian_smear.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/framework/pixel_finish.h"
#include "tests/engine/filters/artistic/glow_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class KirlianSmear : public EngineFixture {};

TEST_F(KirlianSmear, WithoutSteeringTheSmearKeepsEveryPixel) {
  const int w = 23, h = 17;
  const Picture pic = TestPictures::Noise(w, h, 11);
  MP_Params p = GlowTest::Defaults(GlowTest::Kind::kSmear, 1.0f);
  p.p[2][0] = 0.5f;  // "Kohäsion" 0: s = 0
  const Picture out = RunKernel(MP_calcPixelSoftKirlian, w, h, pic, p);
  for (size_t i = 0; i < pic.size(); ++i) ASSERT_EQ(out[i], FilterTest::Converted(pic[i])) << i;
}

TEST_F(KirlianSmear, WithoutSteeringTheLiquifyRises) {
  // Four points (sqrt(1) * 0.04 * 100) from (x + 0.5, y + 0.5), rising by
  // 0.15, 0.30 and 0.45: y + 0.35, y + 0.05, y - 0.40. So three points on
  // the pixel and one on the pixel above; the top row stops after three.
  const int w = 9, h = 13;
  const Picture pic = TestPictures::Noise(w, h, 5);
  MP_Params p = GlowTest::Defaults(GlowTest::Kind::kLiquify, 1.0f);
  p.p[1][0] = 0.04f;
  p.p[2][0] = 0.5f;
  const Picture out = RunKernel(MP_calcPixelFluidKirlian, w, h, pic, p);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
        const float here = pic[i];
        const float mean = y == 0 ? here : (3.0f * here + pic[i - static_cast<size_t>(w) * 3]) / 4.0f;
        ASSERT_NEAR(out[i], MP_floatToSample16(mean * MP_INV65535F), 1) << x << "," << y;
      }
}

TEST_F(KirlianSmear, LiquifyKeepsTheSamplesWhereTheGeometryWeightIsZero) {
  const int w = 40, h = 12;
  Picture pic = TestPictures::Noise(w, h, 9);
  for (int y = 0; y < h; ++y) std::fill_n(&pic[(static_cast<size_t>(y) * w + w - 1) * 3], 3, 257);
  MP_Params p = GlowTest::Defaults(GlowTest::Kind::kLiquify, 0.5f);
  FilterTest::SetGeometry(p, 4, 0, {1, 0.25f, 1.0f, 0.0f, 1.0f, 1.0f, 0.125f, 0.5f});
  const Picture out = RunKernel(MP_calcPixelFluidKirlian, w, h, pic, p);
  for (int y = 0; y < h; ++y)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(out[(static_cast<size_t>(y) * w + w - 1) * 3 + c], 257) << y;
  EXPECT_NE(out, pic);
}

}  // namespace
