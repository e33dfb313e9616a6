// The glow family paints the pictures it painted before its paths were made
// faster: each kernel on a picture with structure and noise, on one thread
// (so that the deposits of crossing paths come in one order), hashed to the
// bit and compared with the hash the earlier code gave.

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/engine/filters/artistic/glow_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using GlowTest::Kind;

class GlowReference : public EngineFixture {};

// Edges, a ring pattern and gradients under noise of about 3 %.
Picture StructuredNoise(int w, int h) {
  const Picture noise = TestPictures::Noise(w, h, 20261216u, 0, 2000);
  Picture pic(noise.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool square = x > w / 5 && x < w / 2 && y > h / 4 && y < (3 * h) / 4;
      const int dx = x - (3 * w) / 4, dy = y - h / 2;
      const bool ring = (dx * dx + dy * dy) / 40 % 2 == 0;
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      pic[i] = static_cast<uint16_t>((square ? 56000 : ring ? 30000 : 6000) + noise[i]);
      pic[i + 1] = static_cast<uint16_t>((square ? 47000 : 3000 + x * 600) + noise[i + 1]);
      pic[i + 2] = static_cast<uint16_t>((square ? 18000 : 2000 + y * 900) + noise[i + 2]);
    }
  return pic;
}

uint64_t Hash(const Picture& pic) {
  uint64_t h = 1469598103934665603ull;
  for (uint16_t v : pic) {
    h = (h ^ (v & 0xFFu)) * 1099511628211ull;
    h = (h ^ (v >> 8)) * 1099511628211ull;
  }
  return h;
}

struct ReferenceCase {
  const char* name;
  Kind kind;
  FilterTest::Kernel kernel;
  float scale;
  bool wandering;  // the glow with "Unruhe" and "Kohäsion" away from their defaults
  uint64_t hash;
};

TEST_F(GlowReference, PicturesOfTheEarlierCodeStay) {
  restartEngine(1);
  const ReferenceCase cases[] = {
      {"Kirlian", Kind::kKirlian, MP_calcPixelKirlian, 0.15f, false, 0xb8a0ceac91aa1d56ull},
      {"Kirlian wandering", Kind::kKirlian, MP_calcPixelKirlian, 0.15f, true, 0xa210aa5a2810a7f1ull},
      {"Fire", Kind::kFire, MP_calcPixelFire, 0.15f, false, 0xf538000d971ffe05ull},
      {"Fire larger scale", Kind::kFire, MP_calcPixelFire, 0.4f, false, 0xe94428b7dbb5e29aull},
      {"Smoke", Kind::kSmoke, MP_calcPixelSmoke, 0.15f, false, 0x295b94de0b42c30eull},
      {"Smoke larger scale", Kind::kSmoke, MP_calcPixelSmoke, 0.4f, false, 0xd06983d6f717eb4eull},
      {"Smear", Kind::kSmear, MP_calcPixelSoftKirlian, 0.15f, false, 0x9472edc0c404f262ull},
      {"Liquify", Kind::kLiquify, MP_calcPixelFluidKirlian, 0.15f, false, 0xc545b27d8aceb055ull},
  };
  const int w = 72, h = 54;
  const Picture pic = StructuredNoise(w, h);
  for (const ReferenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    MP_Params p = GlowTest::Defaults(c.kind, c.scale);
    if (c.wandering) {
      p.p[5][0] = 0.8f;  // "Kohäsion"
      p.p[6][0] = 0.5f;  // "Unruhe"
    }
    int result = -100;
    const Picture out = FilterTest::RunKernel(c.kernel, w, h, pic, p, false, &result);
    ASSERT_EQ(result, MP_SUCCESS);
    EXPECT_NE(out, pic);
    EXPECT_EQ(Hash(out), c.hash);
  }
}

}  // namespace
