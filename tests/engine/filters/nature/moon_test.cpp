// The moon on the CPU with a test-made texture in slot 1: the phase (full in
// the middle, nothing at both ends), the disc's size and shading, the halo,
// the cut at a side and the wrap in panorama mode, and the failure paths.

#include "engine/filters/nature/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

MP_Params Record(float size, float phase, float glow, float x = 0.5f, float y = 0.5f) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.previewscalingfactor = 1.0f;
  p.p[0][0] = size;
  p.p[1][0] = phase;
  p.p[2][0] = 1.0f;  // "Intensitaet": the layer added in full
  p.p[3][0] = 0.0f;  // white
  p.p[4][0] = glow;
  p.p[5][0] = x;
  p.p[5][1] = y;
  FilterTest::SetLayer(p, 6, 0, 100.0f);
  return p;
}

class Moon : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A uniformly white face, 16 x 16 texels.
    MP_UI_AllocTexture(MP_MOON_TEXTURE_SLOT, 16, 16, 3, 1);
    auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(MP_MOON_TEXTURE_SLOT));
    ASSERT_NE(t, nullptr);
    std::memset(t, 255, 16 * 16 * 3);
  }
  void TearDown() override {
    MP_UI_ReleaseTexture(MP_MOON_TEXTURE_SLOT);
    MP_UI_SetPanoramaMode(0);
    EngineFixture::TearDown();
  }
};

TEST_F(Moon, DispatchReachesTheKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelMoon")); }

// Both ends of the phase slider: nothing lit, the plain path returns the
// source exactly. "Intensitaet" 0 likewise.
TEST_F(Moon, NewMoonAndZeroIntensityLeaveThePicture) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 5, 0, 40000);
  for (float phase : {0.0f, 1.0f}) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(RunKernel(MP_calcPixelMoon, w, h, source, Record(0.5f, phase, 0.5f)), source);
    EXPECT_EQ(RunKernel(MP_calcPixelMoon, w, h, source, Record(0.5f, phase, 0.5f), true), source);
  }
  MP_Params p = Record(0.5f, 0.5f, 0.5f);
  p.p[2][0] = 0.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelMoon, w, h, source, p), source);
}

// The middle of the slider is a full moon: on a black 60 x 60 picture with
// "Groesse" 0.5 (R = 16) every pixel within the radius is lit, the centre
// brightest (beta = 1 there: the white texel), none beyond R without halo; with
// "Leuchten" the halo lights pixels beyond it.
TEST_F(Moon, FullMoonInTheMiddleOfThePhase) {
  const int w = 60, h = 60;
  const Picture black(w * h * 3, 0);
  const Picture out = RunKernel(MP_calcPixelMoon, w, h, black, Record(0.5f, 0.5f, 0.0f));
  auto at = [&](const Picture& p, int x, int y) { return p[(y * w + x) * 3]; };
  EXPECT_NEAR(at(out, 30, 30), 255.0 / 256.0 * 65535.0, 2.0);  // a texel reads v / 256
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int d2 = (x - 30) * (x - 30) + (y - 30) * (y - 30);
      if (d2 < 16 * 16)
        ASSERT_GT(at(out, x, y), 0) << x << "," << y;
      else
        ASSERT_EQ(at(out, x, y), 0) << x << "," << y;
      ASSERT_LE(at(out, x, y), at(out, 30, 30));
    }
  EXPECT_GT(at(out, 35, 30), at(out, 42, 30));
  const Picture halo = RunKernel(MP_calcPixelMoon, w, h, black, Record(0.5f, 0.5f, 0.3f));
  EXPECT_GT(at(halo, 48, 30), 0);
  EXPECT_GE(at(halo, 40, 30), at(out, 40, 30));
}

// "Groesse" 0: R = 1, a one-pixel moon.
TEST_F(Moon, SizeZeroIsOnePixel) {
  const int w = 20, h = 20;
  const Picture out = RunKernel(MP_calcPixelMoon, w, h, Picture(w * h * 3, 0), Record(0.0f, 0.5f, 0.0f));
  for (int i = 0; i < w * h; ++i) ASSERT_EQ(out[i * 3] > 0, i == 10 * w + 10) << i;
}

// A moon centred on the right edge is cut off there; in panorama mode it
// continues at the left edge.
TEST_F(Moon, SideEdgeCutsAndPanoramaWraps) {
  const int w = 50, h = 30;
  const Picture black(w * h * 3, 0);
  const MP_Params p = Record(0.4f, 0.5f, 0.0f, 0.99f);  // R = 7, centre column 49
  Picture out = RunKernel(MP_calcPixelMoon, w, h, black, p);
  EXPECT_GT(out[(15 * w + 45) * 3], 0);
  for (int x = 0; x < 10; ++x) ASSERT_EQ(out[(15 * w + x) * 3], 0) << x;
  MP_UI_SetPanoramaMode(1);
  out = RunKernel(MP_calcPixelMoon, w, h, black, p);
  EXPECT_GT(out[(15 * w + 2) * 3], 0);
  EXPECT_EQ(out[(15 * w + 2) * 3], out[(15 * w + 46) * 3]);  // 3 columns either side of column 49
}

TEST_F(Moon, MissingTextureAndScratch) {
  const int w = 20, h = 16;
  const Picture source = TestPictures::Noise(w, h, 3);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  Picture out = RunKernel(MP_calcPixelMoon, w, h, source, Record(0.5f, 0.5f, 0.2f), false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(source.size(), 7));

  MP_UI_ReleaseTexture(MP_MOON_TEXTURE_SLOT);
  testing::internal::CaptureStderr();
  out = RunKernel(MP_calcPixelMoon, w, h, source, Record(0.5f, 0.5f, 0.2f), false, &result);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NOTEXTURE);
  EXPECT_EQ(out, source);
  EXPECT_NE(log.find("slot 1 (nat_moon.dat)"), std::string::npos) << log;
}

}  // namespace
