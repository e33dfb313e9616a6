// The light overlays on the CPU: test-made textures in their slots, an empty
// slot, where the light lands, the two recolourings on a grey texel, the
// window light's double darkening, the failure paths and a cancel at any
// progress report.

#include "engine/filters/nature/light_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/cancel_at_report.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

struct Member {
  const char* name;
  FilterTest::Kernel kernel;
  int slot;
  const char* file;  // the first file of the family
  int comboRow, geometryRow, curveRow;
};

const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow, 600, "li_glow01.dat", 8, 9, 7},
      {"MP_calcPixelLightBorder", MP_calcPixelLightBorder, 630, "li_border01.dat", 8, 9, 7},
      {"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure, 680, "li_lierr01.dat", 8, 9, 7},
      {"MP_calcPixelStructureLaser", MP_calcPixelStructureLaser, 930, "li_laser01.dat", 8, 9, 7},
      {"MP_calcPixelLightWindow", MP_calcPixelLightWindow, 790, "li_window01.dat", 6, 7, 5},
  };
  return members;
}

// Slot `slot` filled with an 8-bit RGB texture of one colour.
void LoadTexture(int slot, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  MP_UI_AllocTexture(slot, w, h, 3, 1);
  auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
  ASSERT_NE(t, nullptr);
  for (int i = 0; i < w * h; ++i) {
    t[i * 3] = r;
    t[i * 3 + 1] = g;
    t[i * 3 + 2] = b;
  }
}

// A record with the curve flat at 1, method 0 at 100 %, no geometry.
MP_Params Record(const Member& m) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.previewscalingfactor = 1.0f;
  FilterTest::SetFlatCurve(p, m.curveRow, 1.0f);
  FilterTest::SetLayer(p, m.comboRow, 0, 100.0f);
  return p;
}

class LightOverlay : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    for (const Member& m : Members()) LoadTexture(m.slot, 8, 8, 128, 128, 128);
  }
  void TearDown() override {
    for (const Member& m : Members()) MP_UI_ReleaseTexture(m.slot);
    EngineFixture::TearDown();
  }
};

TEST_F(LightOverlay, DispatchReachesTheKernels) {
  for (const Member& m : Members()) EXPECT_FALSE(MP_KernelCPUIsIdentity(m.name)) << m.name;
}

TEST_F(LightOverlay, EmptySlotWritesTheSourceAndNamesTheSlotAndItsFile) {
  const int w = 9, h = 5;
  const Picture source = TestPictures::Noise(w, h, 4);
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    MP_UI_ReleaseTexture(m.slot);
    for (bool inPlace : {false, true}) {
      int result = 0;
      testing::internal::CaptureStderr();
      const Picture out = RunKernel(m.kernel, w, h, source, Record(m), inPlace, &result);
      const std::string log = testing::internal::GetCapturedStderr();
      EXPECT_EQ(result, MP_NOTEXTURE);
      EXPECT_EQ(out, source);
      EXPECT_NE(log.find("slot " + std::to_string(m.slot) + " (" + m.file + ")"), std::string::npos) << log;
      EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one line";
    }
    // A 16-bit texture in the slot is not a light texture.
    MP_UI_AllocTexture(m.slot, 4, 4, 6, 1);
    int result = 0;
    testing::internal::CaptureStderr();
    RunKernel(m.kernel, w, h, source, Record(m), false, &result);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, MP_NOTEXTURE);
  }
}

TEST_F(LightOverlay, NullBuffersAndEmptyPictures) {
  for (const Member& m : Members()) {
    MP_Params p = Record(m);
    uint16_t px[3] = {1, 2, 3};
    EXPECT_EQ(m.kernel(1, 1, nullptr, px, 6, 6, &p), MP_ZEROPOINTER) << m.name;
    EXPECT_EQ(m.kernel(1, 1, px, nullptr, 6, 6, &p), MP_ZEROPOINTER) << m.name;
    EXPECT_EQ(m.kernel(1, 1, px, px, 6, 6, nullptr), MP_ZEROPOINTER) << m.name;
    EXPECT_EQ(m.kernel(0, 5, px, px, 6, 6, &p), MP_SUCCESS) << m.name;
  }
}

// A picture larger than the 4 x 4 texture it is stretched over (k = 1):
// tx = x / 16 * 4 and ty = y / 12 * 4, so rows 9..11 (ty >= 3) stay unlit,
// and with the column test column 0 (tx = 0) and columns 12..15 (tx >= 3)
// too; the light leak lights every column of a lit row.
TEST_F(LightOverlay, StretchedTextureLightsWhereItsSamplerMayRead) {
  const int w = 16, h = 12;
  const Picture black(static_cast<size_t>(w) * h * 3, 0);
  for (const Member& m : Members()) {
    if (m.kernel == MP_calcPixelStructureGlow) continue;
    SCOPED_TRACE(m.name);
    LoadTexture(m.slot, 4, 4, 200, 200, 200);
    MP_Params p = Record(m);
    p.p[3][0] = 1.0f;  // intensity
    p.p[4][0] = 0.0f;  // no aura: pass 1 adds nothing
    const bool allColumns = m.kernel == MP_calcPixelFaultExposure;
    const Picture out = RunKernel(m.kernel, w, h, black, p);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool lit = y < 9 && (allColumns || (x >= 1 && x < 12));
        const uint16_t g = out[(static_cast<size_t>(y) * w + x) * 3 + 1];
        if (lit)
          ASSERT_GT(g, 20000) << x << "," << y;
        else
          ASSERT_EQ(g, 0) << x << "," << y;
      }
  }
}

// A rectangle wholly outside the picture (centre at -1, -1, 1 % wide):
// the light layer stays black and the plain path gives back the picture.
TEST_F(LightOverlay, GlowPlacedOutsideThePictureLeavesItUnchanged) {
  const Member& m = Members()[0];
  const int w = 24, h = 16;
  const Picture source = TestPictures::Noise(w, h, 9);
  MP_Params p = Record(m);
  p.p[1][0] = 0.0f;
  p.p[3][0] = 1.0f;
  p.p[4][0] = p.p[5][0] = 0.5f;
  p.p[6][0] = p.p[6][1] = -1.0f;
  const Picture out = RunKernel(m.kernel, w, h, source, p);
  for (size_t i = 0; i < out.size(); ++i)
    ASSERT_NEAR(out[i], FilterTest::Converted(FilterTest::Converted(source[i])), 1) << i;
  // Positions that are not numbers are held to the centre, not read as
  // an address far off the picture.
  p.p[6][0] = p.p[6][1] = NAN;
  p.p[1][0] = NAN;
  int result = -100;
  RunKernel(m.kernel, w, h, source, p, false, &result);
  EXPECT_EQ(result, MP_SUCCESS);
}

// A grey texel (0.5) on a black picture at intensity 1 with no hue shift or
// saturation offset. The sector conversion floors the chroma at 0.001, so
// saturation 0.002 gives (g, g - 0.001, g - 0.001); the fast conversion
// finds saturation 0, raised to 0.001, giving (g, 0.999 g, 0.999 g). Pass 0
// on black gives the light itself, pass 1 adds the same (uniform) light
// again: E = L s^2.2 + (1 - L) s + L.
TEST_F(LightOverlay, GlowRecoloursAGreyTexelBySectorOrFastConversion) {
  const Member& m = Members()[0];
  const int w = 12, h = 12;
  const Picture black(static_cast<size_t>(w) * h * 3, 0);
  const double g = 32768.0 / 65535.0;
  auto twoPasses = [](double L) { return L * std::pow(L, 2.2) + (1.0 - L) * L + L; };
  struct Case {
    const char* path;
    float opacity;
    double green;
  } cases[] = {{"plain, fast", 100.0f, g * 0.999}, {"masked, sector", 99.999f, g - 0.001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    MP_Params p = Record(m);
    p.p[1][0] = 1.0f;  // 2.5 times the picture: uniform light everywhere
    p.p[2][0] = 0.5f;
    p.p[3][0] = 1.0f;
    p.p[4][0] = p.p[5][0] = 0.5f;
    p.p[6][0] = p.p[6][1] = 0.5f;
    p.p[8][1] = c.opacity;
    const Picture out = RunKernel(m.kernel, w, h, black, p);
    const uint16_t* px = &out[(6 * w + 6) * 3];
    // Truncations to 16 bits and table indices between the passes: a few
    // units; the two conversions lie about 60 units apart in green and blue.
    EXPECT_NEAR(px[0], twoPasses(g) * 65535.0, 6.0);
    EXPECT_NEAR(px[1], twoPasses(c.green) * 65535.0, 6.0);
    EXPECT_NEAR(px[2], twoPasses(c.green) * 65535.0, 6.0);
  }
}

// No light on a grey picture: each pass darkens to s^(1 + 0.8 I), so the
// picture ends at s^((1 + 0.8 I)^2).
TEST_F(LightOverlay, WindowLightDarkensUnlitAreasTwice) {
  const Member& m = Members()[4];
  LoadTexture(m.slot, 8, 8, 0, 0, 0);
  const int w = 10, h = 6;
  const Picture grey = TestPictures::Uniform(w, h, 40000, 20000, 60000);
  for (float intensity : {0.0f, 0.25f, 1.0f}) {
    SCOPED_TRACE(intensity);
    MP_Params p = Record(m);
    p.p[3][0] = intensity;
    const Picture out = RunKernel(m.kernel, w, h, grey, p);
    const double e = 1.0 + 0.8 * intensity;
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(out[c], std::pow(grey[c] / 65535.0, e * e) * 65535.0, 3.0) << c;
    // A later kernel's tables are its own: the window light leaves
    // 1 + 1.2 I in the power table.
    EXPECT_NEAR(MP_PowerLUT[30000], std::pow(30000.0 / 65535.0, 1.0 + 1.2 * intensity), 1e-5);
  }
}

// One buffer as source and destination, as the processing run passes it,
// gives the picture of separate buffers, on the plain and the masked path.
TEST_F(LightOverlay, InPlaceRunMatchesSeparateBuffers) {
  const int w = 30, h = 20;
  const Picture source = TestPictures::Noise(w, h, 6);
  for (const Member& m : Members()) {
    LoadTexture(m.slot, 8, 8, 180, 90, 30);
    for (float opacity : {100.0f, 60.0f}) {
      SCOPED_TRACE(std::string(m.name) + " opacity " + std::to_string(opacity));
      MP_Params p = Record(m);
      p.p[3][0] = 0.8f;
      p.p[4][0] = 0.4f;
      FilterTest::SetLayer(p, m.comboRow, 0, opacity);
      const Picture separate = RunKernel(m.kernel, w, h, source, p);
      EXPECT_EQ(RunKernel(m.kernel, w, h, source, p, true), separate);
      EXPECT_NE(separate, source);
    }
  }
}

TEST_F(LightOverlay, PowerTableIsFilledAfterTheTurn) {
  const int w = 8, h = 8;
  const Picture source = TestPictures::Noise(w, h, 2);
  float expected = 0.0f;
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    MP_Params p = Record(m);
    p.p[2][0] = 0.3f;  // a turn
    p.p[3][0] = 0.6f;
    RunKernel(m.kernel, w, h, source, p);
    expected = std::pow(12345.0f / 65535.0f, 1.0f + 1.2f * 0.6f);
    EXPECT_FLOAT_EQ(MP_PowerLUT[12345], expected);
    EXPECT_EQ(MP_PowerLUT[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_PowerLUT[65535], 1.0f);
  }
}

TEST_F(LightOverlay, FailedAllocationsLeaveTheDestinationUntouched) {
  const int w = 16, h = 10;
  const Picture source = TestPictures::Noise(w, h, 5);
  const Picture untouched(source.size(), 7);
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    int result = 0;
    MP_ArmScratchBufferFailure(0);
    Picture out = RunKernel(m.kernel, w, h, source, Record(m), false, &result);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, untouched);
    // The texture copy, the window's light layer, the geometry tables.
    for (int successes = 0; successes < 4; ++successes) {
      MP_ArmFrameworkAllocFailure(successes);
      out = RunKernel(m.kernel, w, h, source, Record(m), false, &result);
      MP_ArmFrameworkAllocFailure(-1);
      if (result != MP_SUCCESS) {
        EXPECT_EQ(result, MP_OUTOFMEMORY) << successes;
        EXPECT_EQ(out, untouched) << successes;
      }
      if (successes == 0) { EXPECT_EQ(result, MP_OUTOFMEMORY); }
    }
  }
}

TEST_F(LightOverlay, CancelAtAnyReportLeavesThePictureAsItWas) {
  // The flag is set at each progress report in turn (after the drawing,
  // after pass 0, before pass 1, at the end): the destination, or in place
  // the source, is as it was. Pass 1 used to write straight into the
  // destination, which a cancel then left as a half-made light.
  const int w = 30, h = 20;
  const Picture source = TestPictures::Noise(w, h, 9);
  for (const Member& m : Members()) {
    LoadTexture(m.slot, 8, 8, 180, 90, 30);
    MP_Params record = Record(m);
    record.p[3][0] = 0.8f;
    record.p[4][0] = 0.4f;
    const int reports = CancelTest::RunCancelledAt(0, [&] { RunKernel(m.kernel, w, h, source, record); });
    ASSERT_GE(reports, 2) << m.name;
    for (int at = 1; at <= reports; ++at)
      for (bool inPlace : {false, true}) {
        SCOPED_TRACE(std::string(m.name) + " cancelled at report " + std::to_string(at) + (inPlace ? " in place" : ""));
        MP_Params p = record;
        Picture src = source;
        Picture dst(source.size(), 7);
        int result = -100;
        bool cancelled = false;
        CancelTest::RunCancelledAt(at, [&] {
          result = m.kernel(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &p);
          cancelled = MP_KernelRunWasCancelled();
        });
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(src, source);
        if (!inPlace) {
          EXPECT_EQ(dst, Picture(source.size(), 7));
        }
      }
  }
}

}  // namespace
