// What the radius-window kernels (edge enhancers, gap-fill, variance and
// iterative denoise) share: they run by name, refuse null buffers, take 1 x 1
// and one-row or one-column pictures, always run on the CPU, and give the same result in place as
// with separate buffers, also through the full worker and in panorama mode.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::Samples;

struct Kernel {
  const char* name;
  int layerRow;       // the geometry row is the next one
  int maskRow;        // -1: none
  int radiusPixels;   // lx filled for this radius, as the executor does
  float rows[3];      // p[0][0], p[1][0], p[2][0] where they are sliders
};

// The enhancers' radius 0.006 x 500 = 3 pixels.
const Kernel kKernels[] = {
    {"MP_calcPixelEnhance", 4, 3, 3, {0.006f, 0.6f, 0.3f}},
    {"MP_calcPixelColorEnhance", 4, -1, 3, {0.006f, 0.5f, 0.2f}},
    {"MP_calcPixelArtworkEnhance", 2, -1, 3, {0.006f, 0.5f, -1.0f}},
    {"MP_calcPixelDeNoiseGapfill", 4, 3, 1, {0.5f, 0.3f, 0.3f}},
    {"MP_calcPixelDeNoiseVariance", 3, 2, 3, {0.06f, 0.6f, -1.0f}},
    {"MP_calcPixelDeNoiseIterative", 4, 3, 3, {0.06f, 0.334f, 0.5f}},
};

class WindowKernelsTest : public DenoiseTest::Fixture {
 protected:
  MP_Params rec(const Kernel& k, float opacity = 100.0f) const {
    MP_Params r = record(k.rows[0], k.maskRow, k.layerRow, 1.0f, 0.0f, opacity);
    for (int row = 1; row < 3; ++row) {
      if (k.rows[row] >= 0.0f) r.p[row][0] = k.rows[row];
    }
    r.kernel_exponent = 1.0f;
    MP_calcKernelWidths(k.radiusPixels, &r);
    return r;
  }
};

TEST_F(WindowKernelsTest, EveryKernelRunsByNameAndRefusesNullBuffers) {
  for (const Kernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    EXPECT_NE(MP_kernelIsCPUOnly(k.name), 0) << "no device twin is compiled for these kernels";
    Samples pic = TestPictures::Noise(4, 4, 1);
    MP_Params r = rec(k);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 4, 4, nullptr, pic.data(), 6, 6, &r, -1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 4, 4, pic.data(), nullptr, 6, 6, &r, -1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 0, 4, pic.data(), pic.data(), 6, 6, &r, -1, 0, 1), MP_SUCCESS);
  }
}

TEST_F(WindowKernelsTest, InPlaceEqualsSeparateBuffersOnARandomPicture) {
  const Samples noise = TestPictures::Noise(64, 48, 77);
  for (const Kernel& k : kKernels) {
    for (int panorama = 0; panorama < 2; ++panorama) {
      for (const float opacity : {100.0f, 60.0f}) {
        SCOPED_TRACE(testing::Message() << k.name << " panorama " << panorama << " opacity " << opacity);
        MP_UI_SetPanoramaMode(panorama);
        const Samples separate = run(k.name, 64, 48, noise, rec(k, opacity));
        EXPECT_NE(separate, noise);
        EXPECT_EQ(run(k.name, 64, 48, noise, rec(k, opacity), true), separate);
      }
    }
  }
}

TEST_F(WindowKernelsTest, TinyAndThinPicturesAreProcessed) {
  const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}};
  for (const Kernel& k : kKernels) {
    for (int panorama = 0; panorama < 2; ++panorama) {
      for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << k.name << " " << s[0] << "x" << s[1] << " panorama " << panorama);
        MP_UI_SetPanoramaMode(panorama);
        const Samples src = TestPictures::Noise(s[0], s[1], 5);
        const Samples out = run(k.name, s[0], s[1], src, rec(k));
        for (const uint16_t v : out) ASSERT_NE(v, 7) << "every pixel written";
        EXPECT_EQ(run(k.name, s[0], s[1], src, rec(k), true), out);
      }
    }
  }
}

}  // namespace
