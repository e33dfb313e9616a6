// Luminance flattening: strength 0 returns the source, a flat area at the
// base level takes the prepared picture raised to the brightness power, a
// flat area far from it and textured areas keep the source, the blend with
// the source, in-place runs and the failure of the working memory.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/filters/tone/flatten_luminance.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params Flatten(float strength, float smoothing, float brightness, float base = 0.15f, float opacity = 100.0f) {
  MP_Params p = tonetest::record(4);
  p.p[0][0] = strength;
  p.p[1][0] = smoothing;
  p.p[2][0] = brightness;
  p.p[3][2] = p.p[3][3] = p.p[3][4] = base;
  p.p[4][1] = opacity;
  return p;
}

// Left half a flat grey at 0.15, right half a flat grey at 0.8, a noisy
// strip along the bottom.
Picture Halves(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  const Picture noise = TestPictures::Noise(w, h, 31);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      for (int c = 0; c < 3; ++c) pic[i + c] = y >= h - 8 ? noise[i + c] : (x < w / 2 ? 9830 : 52428);
    }
  return pic;
}

class FlattenLuminanceTest : public ToneKernelTest {};

}  // namespace

TEST_F(FlattenLuminanceTest, StrengthZeroReturnsTheSource) {
  const int w = 40, h = 30;
  const Picture src = Halves(w, h);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelFlattenLuminance, w, h, src, Flatten(0.0f, 0.2f, 0.1f)), src);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelFlattenLuminance, w, h, TestPictures::Noise(w, h, 2),
                              Flatten(0.0f, 0.9f, 0.9f)),
            TestPictures::Noise(w, h, 2));
}

TEST_F(FlattenLuminanceTest, FlatAreasNearTheBaseLevelTakeThePreparedPictureRaisedToThePower) {
  const int w = 60, h = 40;
  const Picture src = Halves(w, h);
  // Full strength, brightness 0: power 1.95. Inside the flat grey at the
  // base level (well away from the other half, the noise and the picture's
  // edge) the prepared grey (within 4 % of 0.15: the soft-detail step pulls
  // a flat dark grey down a little, since its box blur truncates the mean)
  // is darkened to about 0.15^1.95;
  // the flat grey at 0.8 lies outside the band and keeps its value exactly.
  const Picture out = tonetest::runBoth(MP_calcPixelFlattenLuminance, w, h, src, Flatten(1.0f, 0.2f, 0.0f));
  const double darkened = std::pow(9830 / 65535.0, 1.95) * 65535.0;
  for (int y = 8; y < h - 16; ++y) {
    for (int x = 8; x < w / 2 - 8; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_NEAR(out[(static_cast<size_t>(y) * w + x) * 3 + c], darkened, 0.08 * darkened) << x << "," << y;
    for (int x = w / 2 + 8; x < w - 8; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(out[(static_cast<size_t>(y) * w + x) * 3 + c], 52428) << x << "," << y;
  }
  // Brightness in the middle (power 1): the flat base area keeps about its
  // level (grey stays grey through the lowered colour intensity).
  const Picture kept = tonetest::runBoth(MP_calcPixelFlattenLuminance, w, h, src, Flatten(1.0f, 0.2f, 0.5f));
  const size_t inside = (static_cast<size_t>(15) * w + 12) * 3;
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(kept[inside + c], 9830, 0.04 * 9830);
  EXPECT_EQ(kept[inside], kept[inside + 1]);
  EXPECT_EQ(kept[inside], kept[inside + 2]);
}

TEST_F(FlattenLuminanceTest, BlendDispatcherAndMissingMemory) {
  const int w = 30, h = 20;
  const Picture src = TestPictures::Noise(w, h, 4, 5000, 15000);
  const Picture full = tonetest::runBoth(MP_calcPixelFlattenLuminance, w, h, src, Flatten(1.0f, 0.5f, 0.2f));
  const Picture half =
      tonetest::runBoth(MP_calcPixelFlattenLuminance, w, h, src, Flatten(1.0f, 0.5f, 0.2f, 0.15f, 50.0f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (src[i] + full[i]) / 2.0, 2.0) << i;

  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelFlattenLuminance"));
  MP_Params p = Flatten(0.75f, 0.2f, 0.5f);
  Picture in = src, out(src.size(), 7);
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelFlattenLuminance", w, h, in.data(), out.data(), 6, 6, &p, -1, 0, 1),
            MP_SUCCESS);
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelFlattenLuminance", w, h, nullptr, out.data(), 6, 6, &p, -1, 0, 1),
            MP_ZEROPOINTER);
  uint16_t one[3] = {1, 2, 3}, dst[3] = {7, 7, 7};
  EXPECT_EQ(MP_calcPixelFlattenLuminance(1 << 20, 1 << 20, one, dst, 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(dst[0], 7);
  // Out-of-range and non-number sliders; 1 x 1 and one-row pictures.
  MP_Params odd = Flatten(NAN, 4.0f, -1.0f, NAN);
  tonetest::runBoth(MP_calcPixelFlattenLuminance, 1, 1, {30000, 20000, 10000}, odd);
  tonetest::runBoth(MP_calcPixelFlattenLuminance, 9, 1, TestPictures::Noise(9, 1, 3), odd);
}
