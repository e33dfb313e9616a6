// Fire on the CPU: without wind and without a horizontal gradient the
// flames rise straight up; wind drives them sideways.

#include "engine/filters/artistic/fire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/engine/filters/artistic/glow_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Fire : public EngineFixture {};

bool Lit(const Picture& out, int w, int x0, int x1, int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 3; ++c)
        if (out[(static_cast<size_t>(y) * w + x) * 3 + c] != 0) return true;
  return false;
}

TEST_F(Fire, WindlessFlamesRiseStraightUp) {
  // A grey bar in rows 26..29, columns 40..79, on black. In the bar's middle
  // the horizontal gradient is 0 (code 32767, whose step 32767 / 65535 - 0.5
  // truncates to 0 in 1/32768 pixel): at "Wind" 0.5 those flames climb
  // their own columns, and nothing reaches the rows 5..14 right of the bar.
  // At "Wind" 1 every flame drifts 1.5 pixels right per 0.8 up and those
  // rows are lit. "Aura" 0: no blurred glow spreads the picture.
  const int w = 140, h = 40;
  Picture pic(static_cast<size_t>(w) * h * 3, 0);
  for (int y = 26; y < 30; ++y)
    for (int x = 40; x < 80; ++x) std::fill_n(&pic[(static_cast<size_t>(y) * w + x) * 3], 3, 40000);
  struct Case {
    float wind;
    bool rightLit;
  } cases[] = {{0.5f, false}, {1.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wind);
    MP_Params p = GlowTest::Defaults(GlowTest::Kind::kFire, 0.15f);
    p.p[3][0] = 0.0f;
    p.p[4][0] = c.wind;
    const Picture out = RunKernel(MP_calcPixelFire, w, h, pic, p);
    EXPECT_EQ(Lit(out, w, 100, 115, 5, 15), c.rightLit);
    if (!c.rightLit) {
      EXPECT_TRUE(Lit(out, w, 55, 65, 5, 15)) << "the flames above the bar";
    }
    EXPECT_FALSE(Lit(out, w, 0, 20, 0, h)) << "nothing drifts left";
  }
}

}  // namespace
