// Photo mosaics: a theme sheet of uniform cells makes the choice and the
// tint computable by hand (best tile, tint towards the block mean, clipped
// last blocks, black blocks); photo mosaic round trip, failure paths and the
// empty theme slot.

#include "engine/filters/artistic/mosaic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// Cell k (row-major) of the sheet is uniform grey at kLevels[k]: spaced so
// that no power variant of another cell lands on 20000 or 50000.
uint16_t CellLevel(int k) { return static_cast<uint16_t>(k == 7 ? 20000 : (k == 20 ? 50000 : 1500 + 1717 * k)); }

class Mosaic : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 0.0f;  // theme 540
    params.p[1][0] = 1.0f;  // finest: 5 x 5 tiles on small pictures
    params.p[2][0] = 0.0f;  // plain tiles
    FilterTest::SetLayer(params, 3, 0, 100.0f);
    TextureTest::Put16(540, 384, 384, [](int x, int y, int) { return CellLevel((y / 64) * 6 + x / 64); });
  }
  void TearDown() override {
    MP_UI_ReleaseTexture(540);
    EngineFixture::TearDown();
  }
  MP_Params params;
};

Picture Fill(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < pic.size(); i += 3) {
    pic[i] = r;
    pic[i + 1] = g;
    pic[i + 2] = b;
  }
  return pic;
}

TEST_F(Mosaic, AreDispatchedAndRefuseNullPictures) {
  for (const char* name : {"MP_calcPixelFotoMosaik", "MP_calcPixelThemeMosaik"}) EXPECT_FALSE(MP_KernelCPUIsIdentity(name));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelFotoMosaik(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelThemeMosaik(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(Mosaic, BlocksTakeTheClosestTileAndItsTint) {
  // A block of (40000, 20000, 10000) differs least from the grey 20000 cell
  // (the median); its mean brightness is L = 23333 / 65535.
  struct Case {
    float tint;
    int w, h;  // 23 x 11: the last column and row of blocks are clipped
  };
  for (const Case& c : {Case{0.0f, 20, 10}, Case{0.5f, 20, 10}, Case{1.0f, 23, 11}}) {
    SCOPED_TRACE(testing::Message() << "tint " << c.tint << " " << c.w << "x" << c.h);
    params.p[2][0] = c.tint;
    const Picture out = RunKernel(MP_calcPixelThemeMosaik, c.w, c.h, Fill(c.w, c.h, 40000, 20000, 10000), params);
    const float cBright = 20000.0f / 65535.0f;
    const float l = (40000.0f + 20000.0f + 10000.0f) / 3.0f / 65535.0f;
    const float mean[3] = {40000.0f, 20000.0f, 10000.0f};
    for (size_t i = 0; i < out.size(); i += 3)
      for (int ch = 0; ch < 3; ++ch) {
        const float u = std::fmin(65535.0f, mean[ch] * cBright / l);
        ASSERT_NEAR(out[i + ch], 20000.0f * (1.0f - c.tint) + u * c.tint, 1.0f) << i << " channel " << ch;
      }
  }
}

TEST_F(Mosaic, BlocksChooseByTheirOwnPixelsAndBlackTintsTowardsBlack) {
  // Left blocks grey 50000, right blocks grey 20000 (tiles 5 wide): each
  // takes its own cell. A black picture with tint 1 comes out black.
  Picture source = Fill(10, 5, 50000, 50000, 50000);
  for (int y = 0; y < 5; ++y)
    for (int x = 5; x < 10; ++x)
      for (int c = 0; c < 3; ++c) source[(y * 10 + x) * 3 + c] = 20000;
  EXPECT_EQ(RunKernel(MP_calcPixelThemeMosaik, 10, 5, source, params), source);

  params.p[2][0] = 1.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelThemeMosaik, 10, 5, Fill(10, 5, 0, 0, 0), params), Fill(10, 5, 0, 0, 0));
}

TEST_F(Mosaic, UniformPictureComesBackFromItsOwnTiles) {
  // Photo mosaic with defaults: every library tile of a uniform picture is a
  // power of its grey; the plain power 1 matches exactly.
  MP_Params p = params;
  p.p[0][0] = 0.75f;
  p.p[1][0] = 0.56f;
  p.p[2][0] = 0.5f;
  const Picture source = Fill(40, 30, 30000, 30000, 30000);
  EXPECT_EQ(RunKernel(MP_calcPixelFotoMosaik, 40, 30, source, p), source);
  EXPECT_EQ(RunKernel(MP_calcPixelFotoMosaik, 40, 30, source, p, true), source);
}

TEST_F(Mosaic, InPlaceEqualsSeparateAndFailureLeavesTheDestination) {
  Picture source(32 * 24 * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>((i * 2654435761u) >> 16);
  for (FilterTest::Kernel k : {MP_calcPixelFotoMosaik, MP_calcPixelThemeMosaik}) {
    EXPECT_EQ(RunKernel(k, 32, 24, source, params), RunKernel(k, 32, 24, source, params, true));
    for (int successes : {0, 1, 2}) {
      SCOPED_TRACE(successes);
      MP_ArmFrameworkAllocFailure(successes);
      int result = 0;
      const Picture out = RunKernel(k, 32, 24, source, params, false, &result);
      MP_ArmFrameworkAllocFailure(-1);
      EXPECT_EQ(result, MP_OUTOFMEMORY);
      EXPECT_EQ(out, Picture(source.size(), 7));
    }
    for (int w : {1, 3}) {  // smaller than one tile
      int result = -99;
      RunKernel(k, w, 2, Picture(static_cast<size_t>(w) * 6, 9000), params, false, &result);
      EXPECT_EQ(result, MP_SUCCESS);
    }
  }
}

TEST_F(Mosaic, EmptyThemeSlotCopiesTheSourceAndNamesSlotAndFile) {
  const Picture source = Fill(12, 8, 1, 2, 3);
  for (float type : {0.5f, 1.0f}) {
    const int slot = type < 1.0f ? 541 : 542;
    SCOPED_TRACE(slot);
    params.p[0][0] = type;
    MP_UI_ReleaseTexture(slot);
    testing::internal::CaptureStderr();
    int result = -99;
    EXPECT_EQ(RunKernel(MP_calcPixelThemeMosaik, 12, 8, source, params, false, &result), source);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("MP_calcPixelThemeMosaik: the texture of slot ") + std::to_string(slot) + " (2d_theme0" +
                  std::to_string(slot - 539) + ".dat) is not available\n");
    EXPECT_EQ(result, MP_NOTEXTURE);
  }
}

}  // namespace
