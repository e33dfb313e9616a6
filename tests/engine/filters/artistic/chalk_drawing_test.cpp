// Chalk drawing with a test-made 512 x 512 8-bit chalk grain: a flat picture
// gives the board background, chalk caps reach across band borders the same
// for one thread and for eight, the empty slot, missing memory and a failing
// denoise step.

#include "engine/filters/artistic/chalk_drawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// A grain of noise (slot 510) and a uniform full grain (slot 513).
void PutGrains() {
  TextureTest::Put(510, 512, 512, [](int x, int y, int) {
    return static_cast<uint8_t>(128 + ((x * 7919 + y * 104729) % 128));
  });
  TextureTest::PutUniform(513, 512, 512, 255, 255, 255);
}

class ChalkDrawing : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    PutGrains();
    Defaults();
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_UI_ReleaseTexture(510);
    MP_UI_ReleaseTexture(513);
    EngineFixture::TearDown();
  }
  void useThreads(int threads) {
    restartEngine(threads);
    ASSERT_EQ(MP_UI_GetThreadCount(), threads);
    PutGrains();
  }
  // The operator's defaults: grain 1, details 0.75, fineness 0.5, bleach 1,
  // no blending of the source, the dark-green board.
  void Defaults() {
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 1.0f;
    FilterTest::SetLuminance(params);
    params.p[1][0] = 0.75f;
    params.p[2][0] = 0.5f;
    params.p[3][0] = 1.0f;
    params.p[4][0] = 0.0f;
    params.p[5][2] = 0.05f;
    params.p[5][3] = 0.25f;
    params.p[5][4] = 0.2f;
    FilterTest::SetLayer(params, 6, 0, 100.0f);
  }
  MP_Params params;
};

// A white horizontal line `thick` rows high starting at row `row` on grey.
Picture Line(int w, int h, int row, int thick) {
  Picture p;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = (y >= row && y < row + thick) ? 60000 : 12000;
      p.insert(p.end(), {v, v, v});
    }
  return p;
}

TEST_F(ChalkDrawing, TheKernelIsDispatched) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelChalkPaint")); }

TEST_F(ChalkDrawing, AFlatPictureGivesTheBoardMixedWithTheSource) {
  const Picture flat = TestPictures::Uniform(24, 18, 30000, 20000, 10000);
  struct Case {
    float blend;
    uint16_t r, g, b;
  } cases[] = {
      // board x 65535 truncated: 0.05 -> 3276, 0.25 -> 16383, 0.2 -> 13107
      {0.0f, 3276, 16383, 13107},
      {1.0f, 30000, 20000, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blend);
    params.p[4][0] = c.blend;
    EXPECT_EQ(RunKernel(MP_calcPixelChalkPaint, 24, 18, flat, params), TestPictures::Uniform(24, 18, c.r, c.g, c.b));
    EXPECT_EQ(RunKernel(MP_calcPixelChalkPaint, 24, 18, flat, params, true),
              TestPictures::Uniform(24, 18, c.r, c.g, c.b));
  }
}

TEST_F(ChalkDrawing, CapsReachAcrossBandBordersForAnyThreadCount) {
  // 64 rows: eight bands of eight rows; the line at rows 31..32 straddles the
  // border between bands 3 and 4, so the caps of its edge rows reach into
  // the neighbouring band. With the uniform grain the chalk is symmetric
  // about the line.
  const int w = 40, h = 64;
  const Picture line = Line(w, h, 31, 2);
  params.p[0][0] = 1.0f;  // slot 513
  Picture out[2];
  int k = 0;
  for (int threads : {1, 8}) {
    SCOPED_TRACE(threads);
    useThreads(threads);
    out[k++] = RunKernel(MP_calcPixelChalkPaint, w, h, line, params);
  }
  EXPECT_EQ(out[0], out[1]);
  const Picture& chalk = out[1];
  auto at = [&](int x, int y) { return chalk[(static_cast<size_t>(y) * w + x) * 3 + 1]; };
  for (int d = 0; d < 12; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(at(20, 31 - d), at(20, 32 + d));
  }
  EXPECT_GT(at(20, 30), at(20, 20));  // chalk beside the line, board far from it
  EXPECT_EQ(at(20, 10), 16383);

  // The noisy grain: the same for one thread and for eight.
  params.p[0][0] = 0.0f;
  const Picture noise = TestPictures::Noise(w, h, 6);
  Picture grained[2];
  k = 0;
  for (int threads : {1, 8}) {
    useThreads(threads);
    grained[k++] = RunKernel(MP_calcPixelChalkPaint, w, h, noise, params);
  }
  EXPECT_EQ(grained[0], grained[1]);
}

TEST_F(ChalkDrawing, NarrowPicturesAreDrawn) {
  for (int w : {1, 2, 3}) {
    SCOPED_TRACE(w);
    int result = -99;
    const Picture out = RunKernel(MP_calcPixelChalkPaint, w, 9, Line(w, 9, 4, 1), params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_NE(out, Picture(out.size(), 7));
  }
}

TEST_F(ChalkDrawing, MaskedPathBlendsTheChalkOverTheSource) {
  const Picture picture = Line(20, 16, 7, 2);
  FilterTest::SetLayer(params, 6, 0, 0.0f);
  Picture converted = picture;
  for (uint16_t& v : converted) v = FilterTest::Converted(v);
  EXPECT_EQ(RunKernel(MP_calcPixelChalkPaint, 20, 16, picture, params), converted);
}

TEST_F(ChalkDrawing, EmptySlotMissingMemoryAndAFailingDenoiseLeaveNoGarbage) {
  const Picture picture = Line(12, 8, 3, 2);
  const Picture untouched(picture.size(), 7);
  int result = -99;
  MP_UI_ReleaseTexture(510);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunKernel(MP_calcPixelChalkPaint, 12, 8, picture, params, false, &result), picture);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "MP_calcPixelChalkPaint: the texture of slot 510 (2d_chalk01.dat) is not available\n");
  EXPECT_EQ(result, MP_NOTEXTURE);
  PutGrains();

  // The four working pictures and the denoise record (0..4), then the
  // denoise step's own plane (5): each failure is reported and nothing of
  // the unfinished work reaches the destination.
  for (int successes = 0; successes <= 5; ++successes) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(RunKernel(MP_calcPixelChalkPaint, 12, 8, picture, params, false, &result), untouched);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
  }
  EXPECT_EQ(MP_calcPixelChalkPaint(4, 4, nullptr, nullptr, 6, 6, &params), MP_ZEROPOINTER);
}

}  // namespace
