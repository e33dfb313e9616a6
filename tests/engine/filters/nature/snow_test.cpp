// Snow with a test-made sprite sheet of the "nat_snow.dat" layout: flakes
// of the smallest class are 10 x 10 squares of white light, "Intensität" 0
// leaves the picture, the same snow for every thread count and both buffer
// uses, wrapping on pictures smaller than a sprite, the flake count capped
// for a preview factor above 1, and the failure paths.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/nature/weather.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int kSheetW = 576, kSheetH = 640;

class Snow : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    PutSheet(65535, 65535);
  }
  void TearDown() override {
    MP_UI_ReleaseTexture(MP_SNOW_SLOT);
    EngineFixture::TearDown();
  }
  // Shapes (columns 0..511) of green `shape`, masks (512..575) of green
  // `mask`; red and blue hold noise the kernel must not read.
  static void PutSheet(uint16_t shape, uint16_t mask, int w = kSheetW, int h = kSheetH) {
    TextureTest::Put16(MP_SNOW_SLOT, w, h, [=](int x, int y, int c) {
      if (c != 1) return static_cast<uint16_t>((x * 31 + y * 17) & 0xFFFF);
      return x < 512 ? shape : mask;
    });
  }
  // The definition's defaults: "Dichte" 0.495, "Größe" 0.495, "Intensität"
  // 0.75, normal layer at 100 %, no geometry.
  static MP_Params Record(float preview = 1.0f) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    FilterTest::SetLuminance(p);
    p.previewscalingfactor = preview;
    p.p[0][0] = 0.495f;
    p.p[1][0] = 0.495f;
    p.p[2][0] = 0.75f;
    FilterTest::SetLayer(p, 3, 0, 100.0f);
    return p;
  }
};

TEST_F(Snow, IsAStandingKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelSnow")); }

// "Dichte" 0 with preview factor 0.003 gives one flake a layer, all of the
// smallest class (the size reach l x 0.003 stays below 1): ten squares of
// 10 x 10 pixels, each lit alike in all three channels and only lightened.
TEST_F(Snow, SmallestFlakesAreTenPixelSquaresOfWhiteLight) {
  const int w = 300, h = 200;
  const Picture source = TestPictures::Uniform(w, h, 1000, 1000, 1000);
  MP_Params p = Record(0.003f);
  p.p[0][0] = 0.0f;
  p.p[2][0] = 1.0f;
  int result = -99;
  const Picture out = RunKernel(MP_calcPixelSnow, w, h, source, p, true, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  int changed = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      ASSERT_EQ(out[i], out[i + 1]);
      ASSERT_EQ(out[i], out[i + 2]);
      ASSERT_GE(out[i], 1000);
      if (out[i] == 1000) continue;
      ++changed;
      // Each lit pixel belongs to a 10 x 10 square (wrapping at the edges):
      // its run along the row spans at least 10 pixels (squares may overlap).
      auto lit = [&](int k) { return out[(static_cast<size_t>(y) * w + (k + w) % w) * 3] != 1000; };
      int run = 1;
      for (int k = 1; k < w && lit(x + k); ++k) ++run;
      for (int k = 1; k < w && lit(x - k); ++k) ++run;
      ASSERT_GE(run, 10) << x << "," << y;
    }
  EXPECT_GT(changed, 0);
  EXPECT_LE(changed, 10 * 100);
}

// "Intensität" 0 makes every weight 0.
TEST_F(Snow, NoIntensityLeavesThePicture) {
  const int w = 96, h = 80;
  const Picture source = TestPictures::Noise(w, h, 6);
  MP_Params p = Record();
  p.p[2][0] = 0.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelSnow, w, h, source, p, true), source);
  EXPECT_EQ(RunKernel(MP_calcPixelSnow, w, h, source, p, false), source);
}

// Every row band draws the rows of every flake that fall in it: any thread
// count gives the same snow. With separate buffers the source keeps the
// picture and the destination gets the in-place result.
TEST_F(Snow, SameSnowForEveryThreadCountAndBothBufferUses) {
  const int w = 160, h = 130;
  const Picture source = TestPictures::Noise(w, h, 7, 0, 30000);
  const MP_Params p = Record(0.25f);
  const Picture reference = RunKernel(MP_calcPixelSnow, w, h, source, p, true);
  EXPECT_NE(reference, source);
  for (int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    restartEngine(threads);
    PutSheet(65535, 65535);
    EXPECT_EQ(RunKernel(MP_calcPixelSnow, w, h, source, p, true), reference);
  }
  Picture src = source, dst(source.size(), 7);
  MP_Params q = p;
  ASSERT_EQ(MP_calcPixelSnow(w, h, src.data(), dst.data(), 6, 6, &q), MP_SUCCESS);
  EXPECT_EQ(src, source);
  EXPECT_EQ(dst, reference);
}

// A flake reaches 64 pixels right of and below its corner: on pictures
// smaller than that it wraps around fully. On a 10 x 10 picture a flake of
// the smallest class covers every pixel once.
TEST_F(Snow, FlakesWrapOnPicturesSmallerThanASprite) {
  struct Case {
    int w, h;
  } cases[] = {{1, 1}, {10, 10}, {5, 70}, {70, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    const Picture black = TestPictures::Uniform(c.w, c.h, 0, 0, 0);
    MP_Params p = Record(0.003f);
    p.p[0][0] = 0.0f;
    int result = -99;
    const Picture out = RunKernel(MP_calcPixelSnow, c.w, c.h, black, p, false, &result);
    ASSERT_EQ(result, MP_SUCCESS);
    if (c.w == 10) {
      // Ten flakes of equal-sized squares over the whole picture: every
      // pixel is lit.
      for (uint16_t v : out) ASSERT_GT(v, 0);
    }
    EXPECT_NE(out, black);
  }
}

// A preview factor of 2 would ask for 80000 flakes a layer: capped at the
// table's 40000 (checked for overruns in the sanitizer build).
TEST_F(Snow, PreviewFactorAboveOneIsCapped) {
  const int w = 200, h = 150;
  const Picture source = TestPictures::Uniform(w, h, 0, 0, 0);
  MP_Params p = Record(2.0f);
  p.p[0][0] = 1.0f;
  p.p[1][0] = 0.0f;  // small flakes keep the run short
  int result = -99;
  const Picture out = RunKernel(MP_calcPixelSnow, w, h, source, p, true, &result);
  EXPECT_EQ(result, MP_SUCCESS);
  EXPECT_NE(out, source);
  MP_Params q = p;
  q.previewscalingfactor = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(RunKernel(MP_calcPixelSnow, w, h, source, q, true, &result), source);
  EXPECT_EQ(result, MP_SUCCESS);
}

// Half opacity blends the snowed picture with the unchanged one.
TEST_F(Snow, HalfOpacityIsHalfTheSnow) {
  const int w = 90, h = 70;
  const Picture source = TestPictures::Uniform(w, h, 0, 0, 0);
  const Picture full = RunKernel(MP_calcPixelSnow, w, h, source, Record(0.25f), true);
  MP_Params p = Record(0.25f);
  FilterTest::SetLayer(p, 3, 0, 50.0f);
  const Picture half = RunKernel(MP_calcPixelSnow, w, h, source, p, false);
  for (size_t i = 0; i < half.size(); ++i) ASSERT_NEAR(half[i], full[i] / 2, 2) << i;
}

// An empty slot or a sheet of another layout: the source is written, the
// "texture not available" code returned and the slot and file logged.
TEST_F(Snow, EmptyOrWrongSheetIsNotAvailable) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 8);
  struct Case {
    const char* name;
    int w, h, bytes;  // bytes 0: empty slot
  } cases[] = {{"empty", 0, 0, 0}, {"narrow", 512, 640, 6}, {"low", 576, 600, 6}, {"8-bit", 576, 640, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP_UI_ReleaseTexture(MP_SNOW_SLOT);
    if (c.bytes == 6) PutSheet(65535, 65535, c.w, c.h);
    if (c.bytes == 3) TextureTest::Put(MP_SNOW_SLOT, c.w, c.h, [](int, int, int) { return uint8_t(255); });
    for (bool inPlace : {false, true}) {
      int result = 0;
      testing::internal::CaptureStderr();
      const Picture out = RunKernel(MP_calcPixelSnow, w, h, source, Record(), inPlace, &result);
      const std::string log = testing::internal::GetCapturedStderr();
      EXPECT_EQ(result, MP_NOTEXTURE);
      EXPECT_EQ(out, source);
      EXPECT_NE(log.find("slot 32 (nat_snow.dat)"), std::string::npos) << log;
    }
  }
}

// The flake table or, when blending, the scratch buffer cannot be had: the
// call fails with the destination untouched; null buffers are refused.
TEST_F(Snow, FailedAllocationsAndNullBuffers) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 9);
  const Picture untouched(source.size(), 7);
  int result = 0;
  MP_ArmFrameworkAllocFailure(0);
  Picture out = RunKernel(MP_calcPixelSnow, w, h, source, Record(), false, &result);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, untouched);

  MP_Params p = Record();
  FilterTest::SetLayer(p, 3, 0, 50.0f);
  MP_ArmScratchBufferFailure(0);
  out = RunKernel(MP_calcPixelSnow, w, h, source, p, false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, untouched);

  Picture buffer = source;
  EXPECT_EQ(MP_calcPixelSnow(w, h, nullptr, buffer.data(), 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelSnow(w, h, buffer.data(), nullptr, 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelSnow(w, h, buffer.data(), buffer.data(), 6, 6, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(buffer, source);
}

}  // namespace
