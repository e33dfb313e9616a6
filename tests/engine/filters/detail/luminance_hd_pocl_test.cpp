// Device twins of the HD luminance denoise and sharpen against their CPU
// kernels on PoCL's CPU device, program built with the manager's define lines.
//
// Tolerance: the device evaluates each candidate's weight exp(-(D / h)^2)
// exactly with the fast exponential, the CPU reads it from its table at the
// truncated distance index (up to 1/65535 lower in D, so up to about
// 2 D / h^2 / 65535 heavier), and the device forms luminance differences as
// dot products of channel differences where the CPU subtracts luminances;
// the program is built with "-cl-mad-enable". The estimate is a weighted
// mean, so these shifts move a result by a few 16-bit steps (up to 4 seen on
// PoCL); 6 are allowed. The strengths tested keep h at 0.0225 or above.
//
// The sharpen twin takes the CPU kernel's strength factor 0.09 and adds the
// difference between pixel and estimate 1.2 times, so it is held to the CPU
// kernel at the same settings: a preset looks the same on either path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/luminance_hd_kernels.h"
#include "engine/framework/force_cpu_flags.h"
#include "engine/framework/kernel_traits.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/detail/hd_test_support.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using OpenCLTest::CoutCapture;
using TestPictures::Samples;

namespace {

struct Size {
  int width, height;
};
// A 1 x 1 picture, an odd size, and a width that is not a multiple of 256.
const Size kSizes[] = {{1, 1}, {37, 23}, {300, 2}};

// The record as the executor completes it, with the curve's coefficients.
MP_Params Record(float strength, float quality, float mask, float method = 0.0f, float opacity = 100.0f) {
  return HDTest::Record(strength, quality, mask, method, opacity, true);
}

int MaxDifference(const Samples& a, const Samples& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

class LuminanceHDDevice : public PoclFixture<EngineFixture> {
 protected:
  Samples device(const char* kernel, const Size& size, const Samples& source, const MP_Params& rec) {
    Samples destination(source.size(), 7);
    CoutCapture errors;
    EXPECT_EQ(OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, manager->cpu_program, kernel, size.width,
                                        size.height, source.data(), source.size() * 2, destination.data(),
                                        destination.size() * 2, &rec),
              0)
        << kernel << errors.text();
    EXPECT_EQ(errors.text(), "") << kernel;
    return destination;
  }
  static Samples cpu(int (*kernel)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*),
                     const Size& size, const Samples& source, MP_Params rec) {
    Samples in = source, out(source.size(), 7);
    EXPECT_EQ(kernel(size.width, size.height, in.data(), out.data(), 6, 6, &rec), MP_SUCCESS);
    return out;
  }
};

TEST_F(LuminanceHDDevice, DenoiseTwinEqualsTheCpuKernel) {
  // (strength, quality, layer method, opacity): the default quality, the
  // cross patch, the widest HD window, and a layer method at 70 %.
  const float settings[][4] = {
      {0.5f, 0.223f, 0.0f, 100.0f}, {1.0f, 0.0f, 0.0f, 100.0f}, {0.7f, 1.0f, 0.0f, 100.0f}, {0.6f, 0.3f, 3.0f, 70.0f}};
  for (const float* s : settings)
    for (const Size& size : kSizes) {
      SCOPED_TRACE("strength " + std::to_string(s[0]) + ", quality " + std::to_string(s[1]) + ", method " +
                   std::to_string(s[2]) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      const Samples source = TestPictures::Noise(size.width, size.height, 17, 18000, 46000);
      const MP_Params rec = Record(s[0], s[1], 1.0f, s[2], s[3]);
      const Samples want = cpu(MP_calcPixelDeNoiseLumHD, size, source, rec);
      const Samples got = device("MP_calcPixelDeNoiseLumHD", size, source, rec);
      EXPECT_LE(MaxDifference(got, want), 6);
      if (size.width == 37) {
        EXPECT_GT(MaxDifference(want, source), 1000) << "the filter should act";
      }
    }
}

TEST_F(LuminanceHDDevice, SharpenTwinEqualsTheCpuKernelAtItsOwnStrength) {
  // (strength, quality, mask, layer method, opacity); a strength above 1
  // from a damaged preset counts as 1 on both paths.
  const float settings[][5] = {{0.5f, 0.223f, 1.0f, 0.0f, 100.0f},
                               {0.6f, 0.0f, 0.6f, 0.0f, 100.0f},
                               {0.7f, 0.8f, 1.0f, 3.0f, 70.0f},
                               {4.0f, 0.223f, 1.0f, 0.0f, 100.0f}};
  for (const float* s : settings)
    for (const Size& size : kSizes) {
      SCOPED_TRACE("strength " + std::to_string(s[0]) + ", quality " + std::to_string(s[1]) + ", mask " +
                   std::to_string(s[2]) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      // Narrow enough that c + 1.2 (c - e) mostly stays inside 0..1.
      const Samples source = TestPictures::Noise(size.width, size.height, 23, 22000, 42000);
      const MP_Params rec = Record(s[0], s[1], s[2], s[3], s[4]);
      const Samples want = cpu(MP_calcPixelHDLumSharpen, size, source, rec);
      const Samples got = device("MP_calcPixelHDLumSharpen", size, source, rec);
      EXPECT_LE(MaxDifference(got, want), 6);
      if (size.width == 37) {
        EXPECT_GT(MaxDifference(want, source), 1000) << "the sharpening should act";
      }
    }
}

TEST_F(LuminanceHDDevice, ForceCpuFlagRoutesTheSharpeningToTheHost) {
  // The kernel.ini flag sends the executor's run to the CPU kernel (bit for
  // bit); without it the device twin runs.
  const Size size{37, 23};
  const Samples source = TestPictures::Noise(size.width, size.height, 41, 22000, 42000);
  const MP_Params rec = Record(0.6f, 0.223f, 1.0f);
  auto run = [&] {
    MP_Params r = rec;
    Samples out(source.size(), 7);
    CoutCapture log;
    EXPECT_EQ(manager->executeKernel("MP_calcPixelHDLumSharpen", size.width, size.height,
                                     const_cast<uint16_t*>(source.data()), out.data(), 6, 6, &r, -1, 0.0f, 1.0f, true,
                                     true),
              MP_SUCCESS)
        << log.text();
    return out;
  };
  ASSERT_TRUE(MP_SetForceCPUFlag("MP_calcPixelHDLumSharpen", 1));
  EXPECT_NE(MP_kernelIsCPUOnly("MP_calcPixelHDLumSharpen"), 0);
  const Samples host = run();
  ASSERT_TRUE(MP_SetForceCPUFlag("MP_calcPixelHDLumSharpen", 0));
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelHDLumSharpen"), 0);
  const Samples routed = run();
  EXPECT_EQ(host, cpu(MP_calcPixelHDLumSharpen, size, source, rec));
  EXPECT_EQ(routed, device("MP_calcPixelHDLumSharpen", size, source, rec));
  EXPECT_LE(MaxDifference(routed, host), 6);
}

TEST_F(LuminanceHDDevice, TwinsKeepUniformPicturesAndPixelsOutsideTheGeometry) {
  const Size size{24, 10};
  const Samples flat = TestPictures::Uniform(size.width, size.height, 257, 30000, 65535);
  const Samples noise = TestPictures::Noise(size.width, size.height, 4);
  for (const char* kernel : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen"}) {
    SCOPED_TRACE(kernel);
    MP_Params rec = Record(0.8f, 0.445f, 1.0f);
    EXPECT_LE(MaxDifference(device(kernel, size, flat, rec), flat), 1);
    // One additive set over the left half of the picture.
    const float set[8] = {1.0f, 0.25f, 1.0f, 0.5f, 0.5f, 1.0f, 0.25f, 0.5f};
    std::copy(set, set + 8, rec.p[4]);
    rec.geometry_needed = 1;
    rec.width = size.width;
    rec.height = size.height;
    const Samples out = device(kernel, size, noise, rec);
    int changed = 0;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = (size_t(y) * size.width + x) * 3 + c;
          if (x > size.width / 2) ASSERT_NEAR(out[i], noise[i], 1) << x << "," << y;
          else if (x < size.width / 2 - 2) changed += out[i] != noise[i];
        }
    EXPECT_GT(changed, size.width * size.height / 2);
  }
}

TEST_F(LuminanceHDDevice, StripesOfTheExecutorGiveTheWholePictureResult) {
  // 48 x 1234 with an allocation limit that holds a stripe pair but not the
  // whole picture: the executor cuts the run into stripes of 500 rows with
  // their neighbour rows. Every pixel sees the window it sees in one whole
  // run, and the geometry set over the lower half is placed by the stripe's
  // first row.
  const Size size{48, 1234};
  const Samples source = TestPictures::Noise(size.width, size.height, 31, 18000, 46000);
  for (const char* kernel : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen"}) {
    SCOPED_TRACE(kernel);
    MP_Params rec = Record(0.6f, 0.445f, 1.0f);
    const float set[8] = {1.0f, 1.0f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.75f};
    std::copy(set, set + 8, rec.p[4]);
    MP_Params whole = rec;
    whole.geometry_needed = 1;
    whole.width = size.width;
    whole.height = size.height;
    const Samples want = device(kernel, size, source, whole);

    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 600000.0);
    Samples got = source;
    CoutCapture log;
    EXPECT_EQ(manager->executeKernel(kernel, size.width, size.height, got.data(), got.data(), 6, 6, &rec, -1, 0.0f,
                                     1.0f, true, true),
              MP_SUCCESS);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, pocl.deviceLimit);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU) << log.text();
    EXPECT_EQ(got, want);
    // Rows above the set keep the source, rows inside it are filtered.
    const size_t top = 48 * 3 * 600, bottom = 48 * 3 * 100;
    EXPECT_LE(MaxDifference(Samples(got.begin(), got.begin() + top), Samples(source.begin(), source.begin() + top)), 1);
    EXPECT_GT(MaxDifference(Samples(got.end() - bottom, got.end()), Samples(source.end() - bottom, source.end())),
              1000);
  }
}

}  // namespace
