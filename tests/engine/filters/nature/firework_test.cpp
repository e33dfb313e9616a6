// The firework on the CPU: a test-made burst in slot 720, the seeded
// displacement field ("Zufall"), the three passes with the growing band of
// the aura, and the failure paths.

#include "engine/filters/nature/firework.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int kSlot = 720;
constexpr int TW = 32;

// A burst: bright texels on a grid of spokes, black between them.
void LoadBurst(bool uniform = false) {
  MP_UI_AllocTexture(kSlot, TW, TW, 3, 1);
  auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(kSlot));
  ASSERT_NE(t, nullptr);
  for (int y = 0; y < TW; ++y)
    for (int x = 0; x < TW; ++x) {
      const uint8_t v = uniform || (x % 4 == 0) || (y % 4 == 0) ? 220 : 0;
      std::memset(t + (y * TW + x) * 3, v, 3);
    }
}

MP_Params Record() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.5f;
  p.p[3][0] = 0.5f;
  p.p[4][0] = p.p[5][0] = 0.5f;
  p.p[6][0] = 0.5f;
  p.p[7][0] = 0.5f;
  p.p[7][1] = 0.5f;
  FilterTest::SetLayer(p, 8, 0, 100.0f);
  return p;
}

class Firework : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadBurst();
  }
  void TearDown() override {
    MP_UI_ReleaseTexture(kSlot);
    EngineFixture::TearDown();
  }
};

TEST_F(Firework, DispatchReachesTheKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelStructureFirework")); }

// The same controls give the same picture; another "Zufall" another one;
// every "Zufall" below 0.001 is pattern 0 (no displacement).
TEST_F(Firework, DisplacementIsSeededAndZufallZeroLeavesTheBurstUndisturbed) {
  const int w = 120, h = 90;
  const Picture source = TestPictures::Noise(w, h, 1, 0, 20000);
  MP_Params p = Record();
  const Picture a = RunKernel(MP_calcPixelStructureFirework, w, h, source, p);
  const Picture b = RunKernel(MP_calcPixelStructureFirework, w, h, source, p);
  EXPECT_EQ(a, b);
  p.p[6][0] = 1.0f;
  EXPECT_NE(RunKernel(MP_calcPixelStructureFirework, w, h, source, p), a);
  p.p[6][0] = 0.0f;
  const Picture zero = RunKernel(MP_calcPixelStructureFirework, w, h, source, p);
  p.p[6][0] = 0.0009f;
  EXPECT_EQ(RunKernel(MP_calcPixelStructureFirework, w, h, source, p), zero);

  // Undisturbed: with a uniform burst every pixel of the rectangle's inside
  // is lit alike in pass 0, so the centre row is symmetric about the centre
  // column apart from the shift of 0.00015 texels; with Zufall 1 the spokes
  // of a burst are torn apart.
  LoadBurst(true);
  const Picture black(static_cast<size_t>(w) * h * 3, 0);
  p.p[6][0] = 0.0f;
  const Picture calm = RunKernel(MP_calcPixelStructureFirework, w, h, black, p);
  const uint16_t* centre = &calm[(45 * w + 60) * 3];
  for (int dx = 1; dx < 9; ++dx)
    ASSERT_NEAR(calm[(45 * w + 60 - dx) * 3], calm[(45 * w + 60 + dx) * 3], 2) << dx;
  EXPECT_GT(centre[0], 30000);
}

// The aura band: light reaches rows below the burst that only the second
// growth (6 % of the shorter side) covers, and none beyond the grown band.
// On a 200 x 160 picture "Groesse" 0.1 makes the burst 9.8 pixels wide
// (S = 200 x 0.049 / 32), centred on row 40: rows 35..44.
TEST_F(Firework, AuraBandGrowsOverThreePasses) {
  LoadBurst(true);
  const int w = 200, h = 160;
  const Picture source = TestPictures::Uniform(w, h, 1000, 1000, 1000);
  MP_Params p = Record();
  p.p[1][0] = 0.1f;
  p.p[6][0] = 0.0f;
  p.p[7][0] = 0.5f;
  p.p[7][1] = 0.25f;  // rows 35..44
  const Picture out = RunKernel(MP_calcPixelStructureFirework, w, h, source, p);
  // V1 = 3, V2 = 9: the band ends at row 44 + 12 = 56.
  const uint16_t unchanged = FilterTest::Converted(FilterTest::Converted(FilterTest::Converted(1000)));
  for (int y = 60; y < h; ++y) ASSERT_EQ(out[(y * w + 100) * 3], unchanged) << y;
  EXPECT_GT(out[(50 * w + 100) * 3], unchanged);
  EXPECT_GT(out[(40 * w + 100) * 3], out[(50 * w + 100) * 3]);
  // Far to the side of the burst, in the band rows, no light arrives.
  EXPECT_EQ(out[(40 * w + 5) * 3], unchanged);
}

// The burst at the top edge: the band is cut at row 0 and nothing wraps
// around to the bottom rows.
TEST_F(Firework, BurstAtTheTopEdgeDoesNotWrap) {
  LoadBurst(true);
  const int w = 100, h = 80;
  const Picture source = TestPictures::Uniform(w, h, 1000, 1000, 1000);
  MP_Params p = Record();
  p.p[1][0] = 0.3f;
  p.p[7][1] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelStructureFirework, w, h, source, p);
  const uint16_t unchanged = FilterTest::Converted(FilterTest::Converted(FilterTest::Converted(1000)));
  for (int x = 0; x < w; ++x) ASSERT_EQ(out[((h - 1) * w + x) * 3], unchanged) << x;
  EXPECT_GT(out[(2 * w + 50) * 3], unchanged);
}

TEST_F(Firework, PowerTableHoldsItsOwnExponent) {
  const int w = 40, h = 30;
  MP_Params p = Record();
  p.p[3][0] = 1.0f;
  RunKernel(MP_calcPixelStructureFirework, w, h, TestPictures::Noise(w, h, 2), p);
  EXPECT_FLOAT_EQ(MP_PowerLUT[20000], std::pow(20000.0f / 65535.0f, 1.9f * 1.2f + 1.0f));
}

TEST_F(Firework, EmptySlotAndFailedAllocations) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 5);
  const Picture untouched(source.size(), 7);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  Picture out = RunKernel(MP_calcPixelStructureFirework, w, h, source, Record(), false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, untouched);
  for (int successes = 0; successes < 4; ++successes) {
    MP_ArmFrameworkAllocFailure(successes);
    out = RunKernel(MP_calcPixelStructureFirework, w, h, source, Record(), false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    if (successes < 3) { EXPECT_EQ(result, MP_OUTOFMEMORY) << successes; }
    if (result != MP_SUCCESS) { EXPECT_EQ(out, untouched) << successes; }
  }
  MP_UI_ReleaseTexture(kSlot);
  testing::internal::CaptureStderr();
  out = RunKernel(MP_calcPixelStructureFirework, w, h, source, Record(), true, &result);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NOTEXTURE);
  EXPECT_EQ(out, source);
  EXPECT_NE(log.find("slot 720 (li_firework01.dat)"), std::string::npos) << log;
}

}  // namespace
