// Rain: streaks blended towards the grey 52428, their slant from
// "Richtung", no rain at "Transparenz" 1, the same rain for every thread
// count and for separate buffers, tiny and narrow pictures that wrap, the
// layer opacity and the failure paths.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/nature/weather.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Rain : public EngineFixture {
 protected:
  // The definition's defaults: "Dichte" 0.495, "Länge" 0.40, "Richtung"
  // 0.39, "Transparenz" 0.50, normal layer at 100 %, no geometry.
  static MP_Params Record() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    FilterTest::SetLuminance(p);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 0.495f;
    p.p[1][0] = 0.40f;
    p.p[2][0] = 0.39f;
    p.p[3][0] = 0.50f;
    FilterTest::SetLayer(p, 4, 0, 100.0f);
    return p;
  }
};

bool Lit(const Picture& out, int w, int x, int y) { return out[(static_cast<size_t>(y) * w + x) * 3] != 0; }

TEST_F(Rain, IsAStandingKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelRain")); }

// On black every changed sample rises at most to the grey, on white it
// falls at least to it; all three channels change alike.
TEST_F(Rain, StreaksBlendTowardsTheGrey) {
  const int w = 120, h = 90;
  struct Case {
    uint16_t level;
  } cases[] = {{0}, {65535}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const Picture source = TestPictures::Uniform(w, h, c.level, c.level, c.level);
    int result = -99;
    const Picture out = RunKernel(MP_calcPixelRain, w, h, source, Record(), true, &result);
    ASSERT_EQ(result, MP_SUCCESS);
    int changed = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
      ASSERT_EQ(out[i], out[i + 1]);
      ASSERT_EQ(out[i], out[i + 2]);
      if (out[i] == c.level) continue;
      ++changed;
      if (c.level == 0)
        ASSERT_LE(out[i], 52428);
      else
        ASSERT_GE(out[i], 52428);
    }
    EXPECT_GT(changed, w * h / 20);
  }
}

// "Richtung" 0 slants every streak one column left a row, 1 one column
// right, 0.5 keeps it vertical: lit pixels pair up along that direction.
TEST_F(Rain, DirectionSetsTheSlant) {
  const int w = 200, h = 200;
  const Picture black = TestPictures::Uniform(w, h, 0, 0, 0);
  struct Case {
    float direction;
    int expected;  // the column step of the strongest pairing
  } cases[] = {{0.0f, -1}, {0.5f, 0}, {1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    MP_Params p = Record();
    p.p[0][0] = 0.0f;  // few drops
    p.p[1][0] = 1.0f;  // long streaks
    p.p[2][0] = c.direction;
    p.p[3][0] = 0.0f;
    const Picture out = RunKernel(MP_calcPixelRain, w, h, black, p, true);
    int pairs[3] = {0, 0, 0};
    for (int y = 0; y + 1 < h; ++y)
      for (int x = 1; x + 1 < w; ++x) {
        if (!Lit(out, w, x, y)) continue;
        for (int d = -1; d <= 1; ++d) pairs[d + 1] += Lit(out, w, x + d, y + 1) ? 1 : 0;
      }
    const int best = pairs[0] > pairs[1] && pairs[0] > pairs[2] ? -1 : pairs[2] > pairs[1] ? 1 : 0;
    EXPECT_EQ(best, c.expected) << pairs[0] << " " << pairs[1] << " " << pairs[2];
  }
}

// "Transparenz" 1 gives every drop strength 0.
TEST_F(Rain, FullTransparencyLeavesThePicture) {
  const int w = 64, h = 48;
  const Picture source = TestPictures::Noise(w, h, 3);
  MP_Params p = Record();
  p.p[3][0] = 1.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelRain, w, h, source, p, true), source);
  EXPECT_EQ(RunKernel(MP_calcPixelRain, w, h, source, p, false), source);
}

// The drops are made on the calling thread and each strip is drawn in drop
// order: any thread count gives the same rain. With separate buffers the
// rain lands in the destination, the source keeps the picture, and the
// result is the in-place one.
TEST_F(Rain, SameRainForEveryThreadCountAndBothBufferUses) {
  const int w = 150, h = 100;
  const Picture source = TestPictures::Noise(w, h, 4);
  const Picture reference = RunKernel(MP_calcPixelRain, w, h, source, Record(), true);
  EXPECT_NE(reference, source);
  for (int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    restartEngine(threads);
    EXPECT_EQ(RunKernel(MP_calcPixelRain, w, h, source, Record(), true), reference);
  }
  Picture src = source, dst(source.size(), 7);
  MP_Params p = Record();
  ASSERT_EQ(MP_calcPixelRain(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(src, source);
  EXPECT_EQ(dst, reference);
}

// Streaks wrap at every edge; pictures narrower than four columns have no
// quarter strips. Strong slants make most drops wrap.
TEST_F(Rain, TinyAndNarrowPicturesWrap) {
  struct Case {
    int w, h;
    float direction;
  } cases[] = {{1, 1, 0.5f}, {2, 2, 1.0f}, {3, 60, 0.0f}, {3, 60, 1.0f}, {60, 2, 1.0f}, {9, 9, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.direction);
    const Picture black = TestPictures::Uniform(c.w, c.h, 0, 0, 0);
    MP_Params p = Record();
    p.p[1][0] = 1.0f;
    p.p[2][0] = c.direction;
    int result = -99;
    const Picture out = RunKernel(MP_calcPixelRain, c.w, c.h, black, p, false, &result);
    ASSERT_EQ(result, MP_SUCCESS);
    for (uint16_t v : out) ASSERT_LE(v, 52428);
    // Taller pictures have streaks longer than one row, which light pixels.
    if (c.h >= 9) {
      EXPECT_NE(out, black);
    }
    EXPECT_EQ(RunKernel(MP_calcPixelRain, c.w, c.h, black, p, true), out);
  }
}

// The layer opacity blends the rained picture with the unchanged one.
TEST_F(Rain, HalfOpacityIsHalfTheRain) {
  const int w = 80, h = 60;
  const Picture source = TestPictures::Uniform(w, h, 0, 0, 0);
  const Picture full = RunKernel(MP_calcPixelRain, w, h, source, Record(), true);
  MP_Params p = Record();
  FilterTest::SetLayer(p, 4, 0, 50.0f);
  const Picture half = RunKernel(MP_calcPixelRain, w, h, source, p, false);
  for (size_t i = 0; i < half.size(); ++i) ASSERT_NEAR(half[i], full[i] / 2, 2) << i;
}

// A missing drop array or scratch buffer fails the call with the
// destination untouched; null buffers are refused.
TEST_F(Rain, FailedAllocationsAndNullBuffers) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 5);
  const Picture untouched(source.size(), 7);
  int result = 0;
  for (int successes = 0; successes < 4; ++successes) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    const Picture out = RunKernel(MP_calcPixelRain, w, h, source, Record(), false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, untouched);
  }
  MP_Params p = Record();
  FilterTest::SetLayer(p, 4, 0, 50.0f);
  MP_ArmScratchBufferFailure(0);
  const Picture out = RunKernel(MP_calcPixelRain, w, h, source, p, false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, untouched);

  Picture buffer = source;
  EXPECT_EQ(MP_calcPixelRain(w, h, nullptr, buffer.data(), 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelRain(w, h, buffer.data(), nullptr, 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelRain(w, h, buffer.data(), buffer.data(), 6, 6, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(buffer, source);
}

}  // namespace
