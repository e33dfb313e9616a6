// Halftone: a dot on grey by hand (staggered grid, factor from 1 - h at the
// centre to 1 at the rim), intensity 0 keeps the picture, white cells get no
// dot, in place equals separate buffers (dots read the unchanged source),
// missing scratch buffer.

#include "engine/filters/artistic/halftone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Halftone : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 1.0f / 6.0f;  // s = 10, l = 10
    params.p[1][0] = 0.5f;
    params.p[2][0] = 0.0f;  // gamma 1
    FilterTest::SetLayer(params, 3, 0, 100.0f);
  }
  MP_Params params;
};

Picture Grey(int w, int h, uint16_t v) { return Picture(static_cast<size_t>(w) * h * 3, v); }

TEST_F(Halftone, IsDispatchedAndRefusesNullPictures) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelHalftone"));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelHalftone(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelHalftone(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(Halftone, DotOnGreyByHand) {
  // Grey 32768: radius K = (32767 / 65535) * 10 * 1.414 = 7.07, Q = 49.
  // Cell rows at cy = -20, 0, 20, 40; the row at cy = 20 (third) starts at
  // cx = -10, so one dot is centred on (10, 20); rows 20 apart, dots 20
  // apart: the dots do not overlap.
  const uint16_t v = 32768;
  const Picture out = RunKernel(MP_calcPixelHalftone, 40, 40, Grey(40, 40, v), params);
  const double k = (65535.0 - v) * 1.5259022e-5 * 10.0 * 1.414;
  const double slope = 0.5 / (k * k) * 16384.0;
  auto at = [&](int x, int y) { return static_cast<int>(out[(y * 40 + x) * 3]); };
  struct Case {
    int x, y;
    int d2;  // from (10, 20)
  };
  for (const Case& c : {Case{10, 20, 0}, Case{13, 20, 9}, Case{14, 24, 32}, Case{10, 26, 36}, Case{17, 20, 49}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const int q = static_cast<int>(k * k);
    const int expected = c.d2 < q ? static_cast<int>((v * static_cast<int>(c.d2 * slope + 8192.0)) >> 14) : v;
    EXPECT_NEAR(at(c.x, c.y), expected, 1);
  }
  EXPECT_EQ(at(10, 20), v / 2);  // centre: factor 1 - h
  EXPECT_EQ(at(10, 10), v);      // between the dots
  EXPECT_EQ(at(0, 0), v / 2);    // second row starts at cx = -20: a dot centred on (0, 0)
}

TEST_F(Halftone, IntensityAndBrightnessExtremes) {
  Picture source(30 * 20 * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>((i * 7919) % 65536);
  params.p[1][0] = 0.0f;  // every factor 16384
  EXPECT_EQ(RunKernel(MP_calcPixelHalftone, 30, 20, source, params), source);
  EXPECT_EQ(RunKernel(MP_calcPixelHalftone, 30, 20, source, params, true), source);

  params.p[1][0] = 0.5f;  // white cells: radius 0, no dot
  EXPECT_EQ(RunKernel(MP_calcPixelHalftone, 30, 20, Grey(30, 20, 65535), params), Grey(30, 20, 65535));

  params.p[1][0] = 1.0f;  // a black cell's dot centre is black (a grey picture shows it)
  const Picture out = RunKernel(MP_calcPixelHalftone, 40, 40, Grey(40, 40, 20), params);
  EXPECT_EQ(out[(20 * 40 + 10) * 3], 0);
}

TEST_F(Halftone, InPlaceEqualsSeparateWithOverlappingDots) {
  // Dark picture, large dots: they overlap their neighbours. Measured from
  // the unchanged source, in place gives the same picture.
  Picture source(48 * 36 * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(3000 + (i * 131) % 9000);
  params.p[1][0] = 0.8f;
  for (float opacity : {100.0f, 70.0f}) {
    SCOPED_TRACE(opacity);
    FilterTest::SetLayer(params, 3, 0, opacity);
    EXPECT_EQ(RunKernel(MP_calcPixelHalftone, 48, 36, source, params),
              RunKernel(MP_calcPixelHalftone, 48, 36, source, params, true));
  }
}

TEST_F(Halftone, MissingScratchBufferIsAnErrorAndTinyPicturesRun) {
  const Picture source = Grey(16, 8, 30000);
  MP_ArmScratchBufferFailure(0);
  int result = 0;
  const Picture out = RunKernel(MP_calcPixelHalftone, 16, 8, source, params, false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(source.size(), 7));
  for (int w : {1, 2}) {
    RunKernel(MP_calcPixelHalftone, w, 1, Grey(w, 1, 100), params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

}  // namespace
