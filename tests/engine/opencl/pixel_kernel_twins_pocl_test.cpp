// Device kernels of the embedded program against their CPU kernels on PoCL's
// CPU device: the averaging and single-pixel HDR weight operators (Grey16
// weight maps from RGB48) and the re-exposure (RGB48 to RGB48). The program
// is built once for the suite with the manager's define lines in front.
//
// Tolerance: the CPU tabulates each weight function over the 16-bit range and
// the device evaluates it per pixel at the same 16-bit index, both in single
// precision; the program is built with "-cl-mad-enable", so a product may be
// fused and a truncated result may land one step away. One step is allowed,
// none where the value is fixed (the averaging weight, the identity
// re-exposure, black and white).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/merge/hdr_weights.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/prepare/exposure_curves.h"
#include "tests/engine/merge/merge_test_support.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"

using OpenCLTest::CoutCapture;

namespace {

using Picture = std::vector<uint16_t>;
using CpuKernel = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

struct Size {
  int width, height;
};
// A 1 x 1 picture, an odd size, and a width that is not a multiple of 256.
const Size kSizes[] = {{1, 1}, {37, 23}, {300, 2}};

// The textured picture with black, white, grey, the primaries and a few
// nearly saturated colours written over its first pixels.
Picture TestPicture(int width, int height, uint32_t seed) {
  Picture rgb = MergeTest::TexturedPicture(width, height, seed);
  const uint16_t special[][3] = {{65535, 65535, 65535}, {0, 0, 0},         {32768, 32768, 32768},
                                 {65535, 0, 0},         {0, 65535, 0},     {0, 0, 65535},
                                 {65534, 65535, 200},   {1, 2, 3},         {40000, 20000, 60000}};
  const size_t pixels = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < std::min<size_t>(pixels, 9); ++i) std::copy(special[i], special[i] + 3, &rgb[i * 3]);
  return rgb;
}

class PixelKernelTwins : public PoclFixture<EngineFixture> {
 protected:
  // Runs `kernel` on the device; the destination starts filled with 7.
  Picture device(const char *kernel, const Size &size, const Picture &source, size_t destinationWords,
                 const MP_Params &params) {
    Picture destination(destinationWords, 7);
    CoutCapture errors;
    const int result = OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, manager->cpu_program, kernel,
                                                 size.width, size.height, source.data(), source.size() * 2,
                                                 destination.data(), destination.size() * 2, &params);
    EXPECT_EQ(result, 0) << kernel << errors.text();
    EXPECT_EQ(errors.text(), "") << kernel;
    return destination;
  }
  static Picture cpu(CpuKernel kernel, const Size &size, const Picture &source, size_t destinationWords,
                     int destinationBytes, MP_Params &params) {
    Picture input = source, destination(destinationWords, 7);
    EXPECT_EQ(kernel(size.width, size.height, input.data(), destination.data(), 6, destinationBytes, &params),
              MP_SUCCESS);
    return destination;
  }
};

TEST_F(PixelKernelTwins, HdrWeightOperatorsEqualTheirCpuKernels) {
  struct Kernel {
    const char *name;
    CpuKernel cpu;
    int tolerance;
  } kernels[] = {
      {"MP_calcPixelHDRaverage", MP_calcPixelHDRaverage, 0},
      {"MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy, 1},
      {"MP_calcPixelFastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy, 1},
      {"MP_calcPixelFastHDRabsdist", MP_calcPixelFastHDRabsdist, 1},
      {"MP_calcPixelFastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist, 1},
      {"MP_calcPixelFastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb, 1},
      {"MP_calcPixelFastHDRdistance", MP_calcPixelFastHDRdistance, 1},
  };
  // (halo, row weight, day/night, exponent): the middle, a strong halo with
  // a bright exposure, a weak one with a dark exposure, and a weight that
  // clamps at 1.
  const float settings[][4] = {{0.5f, 0.5f, 0.5f, 1.0f},
                               {0.9f, 0.3f, 0.2f, 2.5f},
                               {0.1f, 0.7f, 0.8f, 0.4f},
                               {0.3f, 1.0f, 0.0f, 1.2f}};
  for (const Kernel &k : kernels) {
    for (const float *s : settings) {
      for (const Size &size : kSizes) {
        SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                     ", halo " + std::to_string(s[0]) + ", exponent " + std::to_string(s[3]));
        auto params = MergeTest::OperatorRecord(s[0], s[1], s[2], s[3]);
        const Picture source = TestPicture(size.width, size.height, 5);
        const size_t pixels = static_cast<size_t>(size.width) * size.height;
        const Picture want = cpu(k.cpu, size, source, pixels, 2, *params);
        const Picture got = device(k.name, size, source, pixels, *params);
        for (size_t i = 0; i < pixels; ++i) ASSERT_NEAR(got[i], want[i], k.tolerance) << "pixel " << i;
        if (size.width == 37 && k.tolerance > 0) {
          int distinct = 0;
          for (size_t i = 1; i < pixels; ++i) distinct += want[i] != want[i - 1];
          EXPECT_GT(distinct, 100) << "the picture should spread the weights";
        }
      }
    }
  }
}

TEST_F(PixelKernelTwins, HdrWeightOperatorsKnownValuesOnTheDevice) {
  const Size size{9, 1};
  const Picture source = TestPicture(size.width, size.height, 1);  // the nine special pixels
  // A row weight of 0.25 (a global weight of 0) is stored as 16384.
  auto average = MergeTest::OperatorRecord(0.5f, 0.25f, 0.5f, 1.0f);
  for (uint16_t v : device("MP_calcPixelHDRaverage", size, source, 9, *average)) EXPECT_EQ(v, 16384);
  auto params = MergeTest::OperatorRecord(0.5f, 0.5f, 0.5f, 1.0f);
  // Indexed by the largest channel, pure red weighs as much as white.
  for (const char *kernel : {"MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRrgbabsdist"}) {
    const Picture w = device(kernel, size, source, 9, *params);
    EXPECT_EQ(w[3], w[0]) << kernel;
    EXPECT_EQ(w[4], w[0]) << kernel;
  }
  // Grey has no colour spread: the colour-mix weight is stored as 1.
  const Picture mix = device("MP_calcPixelFastHDRrgrbgb", size, source, 9, *params);
  EXPECT_EQ(mix[0], 1);
  EXPECT_EQ(mix[1], 1);
  EXPECT_EQ(mix[2], 1);
  EXPECT_GT(mix[8], 1);
  // Entropy: a black pixel stores trunc((1 - DN) E W * 65534 + 1) with W = 1.
  const Picture entropy = device("MP_calcPixelFastHDRentropy", size, source, 9, *params);
  EXPECT_EQ(entropy[1], static_cast<int>(0.5f * 65534.0f + 1.0f));
}

TEST_F(PixelKernelTwins, ReExposureEqualsItsCpuKernel) {
  // (old, new): unchanged, brighter, darker, the extremes both ways.
  const float values[][2] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.1f}, {0.3f, 0.9f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
  for (const float *v : values) {
    for (const Size &size : kSizes) {
      SCOPED_TRACE("old " + std::to_string(v[0]) + ", new " + std::to_string(v[1]) + " at " +
                   std::to_string(size.width) + "x" + std::to_string(size.height));
      MP_Params params{};
      params.p[0][0] = v[0];
      params.p[1][0] = v[1];
      const Picture source = TestPicture(size.width, size.height, 9);
      const Picture want = cpu(MP_calcPixelReExposePicture, size, source, source.size(), 6, params);
      const Picture got = device("MP_calcPixelReExposePicture", size, source, source.size(), params);
      const bool identity = v[0] == v[1];
      for (size_t i = 0; i < source.size(); ++i) {
        if (identity || source[i] == 0 || source[i] == 65535) {
          ASSERT_EQ(got[i], identity ? source[i] : want[i]) << "value " << i;
          ASSERT_EQ(want[i], identity ? source[i] : want[i]) << "value " << i;
        } else {
          ASSERT_NEAR(got[i], want[i], 1) << "value " << i;
        }
      }
      if (!identity && size.width == 37) {
        // Black stays black and white stays white for every exponent.
        EXPECT_EQ(got[0], 65535);
        EXPECT_EQ(got[3], 0);
        EXPECT_NE(got[6], source[6]) << "mid grey moves";
      }
    }
  }
}

}  // namespace
