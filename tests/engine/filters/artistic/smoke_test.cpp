// Smoke on the CPU: the density mixes the smoke colour into the picture
// (black smoke only darkens, white smoke only brightens), and "Variation"
// chooses another swirl field while equal controls repeat the picture.

#include "engine/filters/artistic/smoke.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/filters/artistic/glow_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Smoke : public EngineFixture {};

// A bright disc on a mid-grey ground.
Picture Disc(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3, 20000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x - w / 2) * (x - w / 2) + (y - 2 * h / 3) * (y - 2 * h / 3) < 64)
        std::fill_n(&pic[(static_cast<size_t>(y) * w + x) * 3], 3, 60000);
  return pic;
}

TEST_F(Smoke, DensityMixesTheSmokeColourIn) {
  // effect = (1 - o) colour + o source with o = max(0, 1 - sqrt(3 d)) in
  // 0..1: black smoke never brightens a pixel, white smoke never darkens it.
  const int w = 48, h = 40;
  const Picture pic = Disc(w, h);
  struct Case {
    float colour;
    bool darkens;
  } cases[] = {{0.0f, true}, {1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    MP_Params p = GlowTest::Defaults(GlowTest::Kind::kSmoke, 0.2f);
    GlowTest::SetColour(p, 7, c.colour, c.colour, c.colour);
    const Picture out = RunKernel(MP_calcPixelSmoke, w, h, pic, p);
    int changed = 0;
    for (size_t i = 0; i < pic.size(); ++i) {
      const uint16_t converted = FilterTest::Converted(pic[i]);
      if (c.darkens) {
        ASSERT_LE(out[i], converted) << i;
      } else {
        ASSERT_GE(out[i] + 1, converted) << i;
      }
      changed += out[i] != converted;
    }
    EXPECT_GT(changed, 20) << "the disc smokes";
  }
}

TEST_F(Smoke, VariationChoosesAnotherSwirl) {
  restartEngine(1);  // one order of the deposits: equal controls, equal pictures
  const int w = 48, h = 40;
  const Picture pic = Disc(w, h);
  MP_Params p = GlowTest::Defaults(GlowTest::Kind::kSmoke, 0.2f);
  const Picture first = RunKernel(MP_calcPixelSmoke, w, h, pic, p);
  EXPECT_EQ(RunKernel(MP_calcPixelSmoke, w, h, pic, p), first);
  p.p[6][0] = 0.5f;
  EXPECT_NE(RunKernel(MP_calcPixelSmoke, w, h, pic, p), first);
}

}  // namespace
