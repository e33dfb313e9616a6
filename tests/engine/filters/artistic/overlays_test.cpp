// Flag and motif overlays on synthetic 8-bit textures: the slot the "Typ"
// slider picks, intensity 0, the cover fit of a square motif on a 3:2
// picture and the multiply of the motifs.

#include "engine/filters/artistic/overlays.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/slots.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Converted;
using FilterTest::Picture;
using FilterTest::RunKernel;

class Overlays : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    FilterTest::SetLayer(params, 2, 0, 100.0f);
  }
  void TearDown() override {
    TextureTest::ReleaseOverlaySlots();
    EngineFixture::TearDown();
  }
  MP_Params params;
};

TEST_F(Overlays, TypeSliderPicksTheFirstAndLastSlotOfEachRange) {
  struct Case {
    FilterTest::Kernel kernel;
    float type;
    int slot;
  };
  const Case cases[] = {{MP_calcPixelFlags, 0.0f, 360},   {MP_calcPixelFlags, 1.0f, 391},
                        {MP_calcPixelMotiv, 0.0f, 420},   {MP_calcPixelMotiv, 1.0f, 429},
                        {MP_calcPixelHWMotiv, 0.0f, 480}, {MP_calcPixelHWMotiv, 1.0f, 497}};
  // Only the wanted slot of each case holds a texture: a uniform colour.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    TextureTest::ReleaseOverlaySlots();
    TextureTest::PutUniform(c.slot, 8, 6, 200, 100, 50);
    params.p[0][0] = c.type;
    params.p[1][0] = 1.0f;  // the texture alone (flags) or times the picture (motifs)
    int result = -99;
    const Picture out = RunKernel(c.kernel, 6, 4, TestPictures::Uniform(6, 4, 65535, 65535, 65535), params, false,
                                  &result);
    ASSERT_EQ(result, MP_SUCCESS);
    // byte x 256 / 65535 as the colour, back to 16 bits.
    EXPECT_NEAR(out[0], 200 * 256, 1);
    EXPECT_NEAR(out[1], 100 * 256, 1);
    EXPECT_NEAR(out[2], 50 * 256, 1);
  }
}

TEST_F(Overlays, IntensityZeroLeavesThePicture) {
  TextureTest::FillOverlaySlots();
  params.p[0][0] = 0.3f;
  params.p[1][0] = 0.0f;
  const Picture source = TestPictures::Noise(9, 7, 4);
  Picture want(source.size());
  for (size_t i = 0; i < source.size(); ++i) want[i] = Converted(source[i]);
  for (auto kernel : {MP_calcPixelFlags, MP_calcPixelMotiv, MP_calcPixelHWMotiv})
    EXPECT_EQ(RunKernel(kernel, 9, 7, source, params), want);
}

TEST_F(Overlays, SquareMotifOnALandscapePictureLosesTheTopAndBottomSixths) {
  // A 60 x 60 motif: black in its top and bottom sixths (rows 0..9 and
  // 50..59), in between grey rising with the column. On a 48 x 32 picture
  // (3:2) the motif covers the full width and only rows 10..50.
  TextureTest::Put(480, 60, 60, [](int x, int y, int) {
    return static_cast<uint8_t>(y < 10 || y >= 50 ? 0 : 4 * x + 10);
  });
  params.p[0][0] = 0.0f;
  params.p[1][0] = 1.0f;
  constexpr int W = 48, H = 32;
  const Picture out = RunKernel(MP_calcPixelHWMotiv, W, H, TestPictures::Uniform(W, H, 65535, 65535, 65535), params);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const uint16_t v = out[(static_cast<size_t>(y) * W + x) * 3];
      // Column x samples texture column x * 60 / 48 (no horizontal crop).
      const double tx = x * 60.0 / 48.0;
      const int t0 = static_cast<int>(tx);
      const double grey = (4 * t0 + 10) + 4 * (tx - t0) * (t0 < 59 ? 1 : -59);
      ASSERT_NEAR(v, grey * 256, 2 * 256) << "no black row, the full width";
    }
}

TEST_F(Overlays, MotifMultiplyKeepsWhiteAndDarkensByOneMinusIntensityUnderBlack) {
  // Left half white, right half black.
  TextureTest::Put(420, 40, 30, [](int x, int, int) { return static_cast<uint8_t>(x < 20 ? 255 : 0); });
  params.p[0][0] = 0.0f;
  params.p[1][0] = 0.4f;
  constexpr int W = 40, H = 30;  // the texture's own aspect: no crop
  const Picture source = TestPictures::Uniform(W, H, 50000, 30000, 10000);
  const Picture out = RunKernel(MP_calcPixelMotiv, W, H, source, params);
  const size_t white = (static_cast<size_t>(15) * W + 5) * 3;
  const size_t black = (static_cast<size_t>(15) * W + 30) * 3;
  const double w255 = 255.0 * 256.0 / 65535.0;
  EXPECT_NEAR(out[white], 50000 * (0.6 + 0.4 * w255), 1.0);
  EXPECT_NEAR(out[white + 2], 10000 * (0.6 + 0.4 * w255), 1.0);
  EXPECT_NEAR(out[black], 50000 * 0.6, 1.0);
  EXPECT_NEAR(out[black + 1], 30000 * 0.6, 1.0);
}

}  // namespace
