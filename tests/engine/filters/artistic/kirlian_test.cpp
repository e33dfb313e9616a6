// Kirlian glow on the CPU: the streak direction follows "Basis" (reversed at
// 0, piled onto the start pixel at 0.5) and a pixel of geometry weight 0
// keeps its source samples.

#include "engine/filters/artistic/kirlian.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/filters/artistic/glow_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Kirlian : public EngineFixture {};

// Black left of column 32, grey 50000 from there on.
Picture Edge(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3, 0);
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x) std::fill_n(&pic[(static_cast<size_t>(y) * w + x) * 3], 3, 50000);
  return pic;
}

// Whether any pixel of columns [x0, x1) is lit.
bool Lit(const Picture& out, int w, int h, int x0, int x1) {
  for (int y = 0; y < h; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 3; ++c)
        if (out[(static_cast<size_t>(y) * w + x) * 3 + c] != 0) return true;
  return false;
}

TEST_F(Kirlian, BaseTurnsTheStreaksAroundOrPilesThemUp) {
  // Only the glow ("Original" 0). Streaks start within a few pixels of the
  // edge, where the relative contrast is; the picture brightens toward the
  // right, so gx < 0 there and the step (gx code / 65535 - 0.5) * ab runs
  // right for ab = -5 ("Basis" 1), left for ab = 5 ("Basis" 0), and nowhere
  // for "Basis" 0.5, which piles each streak onto its start pixel.
  const int w = 64, h = 16;
  const Picture pic = Edge(w, h);
  struct Case {
    float base;
    bool darkFarLit, brightFarLit;
  } cases[] = {{1.0f, false, true}, {0.0f, true, false}, {0.5f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    MP_Params p = GlowTest::Defaults(GlowTest::Kind::kKirlian, 0.08f);
    p.p[3][0] = 0.0f;
    p.p[4][0] = c.base;
    const Picture out = RunKernel(MP_calcPixelKirlian, w, h, pic, p);
    EXPECT_EQ(Lit(out, w, h, 0, 20), c.darkFarLit);
    EXPECT_EQ(Lit(out, w, h, 44, w), c.brightFarLit);
    EXPECT_TRUE(Lit(out, w, h, 28, 36)) << "the start pixels themselves glow";
  }
}

TEST_F(Kirlian, GeometryWeightZeroKeepsTheSourceSamples) {
  // An additive set over the left part: the right columns have weight 0 and
  // keep their samples exactly (257 would come back as 256 through the
  // float conversion).
  const int w = 40, h = 12;
  Picture pic = Edge(w, h);
  for (int y = 0; y < h; ++y) std::fill_n(&pic[(static_cast<size_t>(y) * w + w - 1) * 3], 3, 257);
  MP_Params p = GlowTest::Defaults(GlowTest::Kind::kKirlian, 0.08f);
  FilterTest::SetGeometry(p, 9, 0, {1, 0.25f, 1.0f, 0.0f, 1.0f, 1.0f, 0.125f, 0.5f});
  const Picture out = RunKernel(MP_calcPixelKirlian, w, h, pic, p);
  for (int y = 0; y < h; ++y)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(out[(static_cast<size_t>(y) * w + w - 1) * 3 + c], 257) << y;
  EXPECT_NE(out, pic);
}

}  // namespace
