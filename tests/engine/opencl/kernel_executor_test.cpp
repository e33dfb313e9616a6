// The kernel executor without an OpenCL device: every call runs the CPU
// kernel, the record is completed, and the plain rules of device choice,
// path choice, picker sets and kernel widths.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/force_cpu_flags.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"
#include "engine/framework/spline.h"
#include "engine/opencl/kernel_executor.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

// Source and destination of one call, with three 16-bit channels per pixel, which makes the 6
// bytes per pixel that the tests pass for both sides. dst takes its length from src, so src must
// stay declared before it. The fill 0xBEEF marks a destination that was not written.
struct Picture {
  unsigned width, height;
  std::vector<unsigned short> src, dst;
  Picture(unsigned w, unsigned h, unsigned short fill = 0xBEEF)
      : width(w), height(h), src(static_cast<size_t>(w) * h * 3), dst(src.size(), fill) {
    // 7919 is odd, so i * 7919 modulo 65536 does not repeat within 65536 elements, and a shifted
    // copy would show. Element 9, for example, is 71271 - 65536 = 5735. Two pictures of one size
    // hold the same source.
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<unsigned short>((i * 7919) % 65536);
  }
};

// The memset gives the arrays of the record a known content, so tests can compare them with memcmp
// and see which fields a call has written.
MP_Params zeroRecord() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.previewscalingfactor = 1.0f;
  p.kernel_exponent = 4.0f;
  return p;
}

// Leaves nothing but the CPU to choose: both memory limits are 0, and a device needs a limit above
// the bytes of the call. The forced mode and the per-kernel flags are reset too, so that an
// earlier test cannot decide the choice.
class ExecutorCpu : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_ClearForceCPUFlags();
    manager = OpenCLManager::instance();
  }
  // The abort flag and the progress sink outlive a test. Left as the cancel test may leave them,
  // they would cancel the calls of later tests.
  void TearDown() override {
    MP_UI_SetAbort(0);
    MP_SetProgressSink(nullptr);
    EngineFixture::TearDown();
  }
  // params is input and output: the executor writes the completed fields into the caller's record,
  // and the tests read them after the call.
  int run(const char *name, Picture &pic, MP_Params &params, bool upload = true,
          bool download = true) {
    return manager->executeKernel(name, pic.width, pic.height, pic.src.data(), pic.dst.data(), 6,
                                  6, &params, -1, 0.0f, 1.0f, upload, download);
  }
  // Points to the shared instance; the fixture does not delete it.
  OpenCLManager *manager = nullptr;
};

}  // namespace

TEST_F(ExecutorCpu, EveryCallEqualsTheCpuKernelAndLogsOneTimingLine) {
  // Kernels of several families, a radius kernel, a CPU-only one and a
  // name without a CPU kernel; both pictures separate and the same buffer.
  const char *const names[] = {"MP_calcPixelMandelbrot", "MP_calcPixelHDLumSharpen",
                               "MP_calcPixelTMmeanlog", "MP_calcPixelGreyscale",
                               "MP_calcPixelHDRlinear", "MP_calcPixelNoSuchKernel"};
  for (const char *name : names) {
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(name) + (inPlace ? " in place" : ""));
      // Both pictures start with the same content, so a difference at the end comes from the route
      // taken and not from the input.
      Picture viaExecutor(37, 23), direct(37, 23);
      MP_Params params = zeroRecord();
      params.p[0][0] = 0.3f;
      params.p[1][0] = 0.6f;
      // In place, source and destination are one buffer, so a kernel may read pixels it has
      // already written. The direct call below uses its buffers the same way, which keeps the two
      // results comparable.
      unsigned short *dst = inPlace ? viaExecutor.src.data() : viaExecutor.dst.data();
      ::testing::internal::CaptureStdout();
      const int result = manager->executeKernel(name, 37, 23, viaExecutor.src.data(), dst, 6, 6,
                                                &params, -1, 0.0f, 1.0f, true, true);
      const std::string log = ::testing::internal::GetCapturedStdout();
      // The executor completed the record; the CPU kernel sees the same one.
      MP_Params completed = params;
      unsigned short *directDst = inPlace ? direct.src.data() : direct.dst.data();
      // The expected code is taken from the CPU kernel and not assumed to be success, so the name
      // without a kernel needs no special case.
      const int expected = MP_ExecuteKernelCPU(name, 37, 23, direct.src.data(), directDst, 6, 6,
                                               &completed, -1, 0.0f, 1.0f);
      EXPECT_EQ(result, expected);
      // In place, src holds the result and dst must keep its fill. With separate pictures, src
      // shows that both routes leave the same source behind.
      EXPECT_EQ(viaExecutor.src, direct.src);
      EXPECT_EQ(viaExecutor.dst, direct.dst);
      EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);

      // The logged radius is raised to 1 twice. A kernel radius of 0 counts as 1 before the
      // multiplier; the product is then cut to a whole number and raised again if that gives 0, as
      // 1 x 0.25 would.
      const int r = std::max(1, static_cast<int>(std::max(1, MP_kernelRadius(name, &params)) *
                                                 params.unit_kernel_multiplier));
      char line[512];
      std::snprintf(line, sizeof line, " ms %s/CPU/komplett(%d,500),Err:%d\n", name, r, result);
      // The line begins with the time in 11 characters, which differs from run to run, so the
      // comparison starts at index 11. The size is checked first because substr throws when the
      // start lies past the end.
      ASSERT_GE(log.size(), 11u);
      EXPECT_EQ(log.substr(11), line) << log;
      // The start value -1 fails the last check if no number can be read.
      double ms = -1.0;
      EXPECT_EQ(std::sscanf(log.c_str(), "%lf", &ms), 1);
      EXPECT_GE(ms, 0.0);
    }
  }
}

// One run must carry the settings made here into the record. Values that the engine derives
// itself, the edge-protect pair and the video position, are compared with the getters' answers,
// the others with the numbers set.
TEST_F(ExecutorCpu, CompletesTheRecordFromTheEngineSettings) {
  MP_UI_SetPanoramaMode(1);
  MP_UI_SetTMEdgeProtect(0.5f);
  MP_UI_SetAnimCount(3.0f);
  MP_UI_SetVideoFrameNr(60);
  MP_UI_SetVideoDuration(12.5f);
  MP_UI_SetUnitKernelMultiplier(0.25f);
  MP_UI_SetSampleRate(0.8f);
  Picture pic(20, 10);
  MP_Params params = zeroRecord();
  // A stale offset, which the run must reset to 0.
  params.y_offset = 77;
  params.p[0][0] = 0.5f;
  ASSERT_EQ(run("MP_calcPixelTMmeanlog", pic, params), MP_SUCCESS);
  EXPECT_EQ(params.width, 20);
  EXPECT_EQ(params.height, 10);
  EXPECT_EQ(params.y_offset, 0);
  EXPECT_EQ(params.panoramamode, 1);
  EXPECT_EQ(params.tmedgeprotectexp, MP_UI_GetTMEdgeProtectExp());
  EXPECT_EQ(params.tmedgeprotectmul, MP_UI_GetTMEdgeProtectMul());
  EXPECT_EQ(params.anim_count, 3.0f);
  EXPECT_EQ(params.videoposinseconds, MP_UI_GetVideoPosInSeconds());
  EXPECT_EQ(params.videodurationinseconds, 12.5f);
  EXPECT_EQ(params.unit_kernel_multiplier, 0.25f);
  // TMmeanlog samples with the coarser step: 0.9 x sample rate x 17.5.
  EXPECT_EQ(params.gpu_loopstep_mulitplier, 0.9f * 0.8f * 17.5f);
  // The product is 12.6 for both steps. The floats are compared exactly, and another order of the
  // factors could differ in the last bit.
  EXPECT_EQ(params.cpu_loopstep_mulitplier, 0.9f * 0.8f * 17.5f);
  // Radius 0.5 x 500 = 250, scaled by 0.25 to 62: lx for radius 62.
  MP_Params widths = zeroRecord();
  // 250 x 0.25 is 62.5 and the fraction is dropped. Both records have the exponent 4 from
  // zeroRecord, so the radius is what the comparison tests.
  MP_calcKernelWidths(62, &widths);
  EXPECT_EQ(std::memcmp(params.lx, widths.lx, sizeof widths.lx), 0);
  EXPECT_EQ(params.lx_max, widths.lx_max);
}

TEST_F(ExecutorCpu, SplineCoefficientsOnlyForKernelsWithASplineRow) {
  const float curve[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.45f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.9f};
  for (const char *name : {"MP_calcPixelGradationLagrange", "MP_calcPixelGreyscale"}) {
    SCOPED_TRACE(name);
    // A negative row means that the kernel has no spline row.
    const int row = MP_kernelSplineRow(name);
    Picture pic(8, 4);
    MP_Params params = zeroRecord();
    // Each row gets the curve, so the test does not depend on which row the executor reads.
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) std::memcpy(params.p[r], curve, sizeof curve);
    // A value that no step of this test writes again; if it is still there after the run, no
    // coefficients were stored.
    std::fill(std::begin(params.a), std::end(params.a), -7.0f);
    ASSERT_EQ(run(name, pic, params), MP_SUCCESS);
    if (row < 0) {
      EXPECT_EQ(params.a[3], -7.0f) << "untouched without a spline row";
      continue;
    }
    MP_Params expected = zeroRecord();
    const float *c = curve;
    // The curve goes in as two groups: the even entries c[2] to c[10], then the odd ones c[1] to
    // c[11]. c[0] is not passed on.
    MP_calcSplineCoefficients(c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11],
                              &expected);
    EXPECT_EQ(std::memcmp(params.a, expected.a, sizeof expected.a), 0);
    EXPECT_EQ(std::memcmp(params.b, expected.b, sizeof expected.b), 0);
    EXPECT_EQ(std::memcmp(params.c, expected.c, sizeof expected.c), 0);
    EXPECT_EQ(std::memcmp(params.d, expected.d, sizeof expected.d), 0);
    EXPECT_EQ(std::memcmp(params.xp, expected.xp, sizeof expected.xp), 0);
  }
}

TEST_F(ExecutorCpu, GeometryNeededAndPickerSetsOnlyInAnInteractiveRunWithThePickerOn) {
  // A kernel with a geometry row and no CPU entry: nothing after the executor
  // prepares the row again, so the record shows what the executor left.
  const char *name = "MP_calcPixel3dstereo";
  const int g = MP_kernelGeometryRow(name);
  // g is used as an index below, so a negative row must end the test here.
  ASSERT_GE(g, 0);
  Picture pic(8, 4);
  MP_Params params = zeroRecord();
  // A set takes 8 floats, so set 5 starts at 40 and set 2 at 16. The number needed is the highest
  // used set plus one, here 5 + 1 = 6; the lower set 2 does not change it.
  params.p[g][5 * 8] = 1.0f;  // set 5 has a direction
  params.p[g][2 * 8] = 3.0f;
  ASSERT_EQ(run(name, pic, params), MP_SUCCESS);
  EXPECT_EQ(params.geometry_needed, 6);
  EXPECT_EQ(params.p[g][28 * 8], 0.0f) << "no picker sets outside an interactive run";

  // The same record goes through the next two runs, so a changed count comes from the picker state
  // alone.
  MP_UI_SetPositionPicker(1, 0.5f, 0.5f, 0.0f);
  ASSERT_EQ(run(name, pic, params), MP_SUCCESS);
  EXPECT_EQ(params.geometry_needed, 6) << "picker off in a run that is not interactive";

  // Now both conditions hold. The picker's sets take the places 28 to 31, so 31 + 1 = 32 sets are
  // needed.
  MP_UI_SetInteractiveRun(1);
  ASSERT_EQ(run(name, pic, params), MP_SUCCESS);
  EXPECT_EQ(params.geometry_needed, 32);
  EXPECT_EQ(params.p[g][28 * 8], 2.0f);

  // A kernel without a geometry row keeps its rows and needs none.
  MP_Params plain = zeroRecord();
  plain.p[0][0] = 5.0f;
  // A stale count, which the run must replace with 0.
  plain.geometry_needed = 9;
  ASSERT_EQ(MP_kernelGeometryRow("MP_calcPixelNoSuchKernel"), -1);
  ASSERT_EQ(run("MP_calcPixelNoSuchKernel", pic, plain), MP_SUCCESS);
  EXPECT_EQ(plain.p[0][0], 5.0f);
  EXPECT_EQ(plain.geometry_needed, 0);
}

TEST(ExecutorRules, PickerSetsWithAndWithoutPanorama) {
  MP_Params params;
  std::memset(&params, 0, sizeof params);
  MP_WritePickerGeometrySets(&params, 3, 0.5f, 0.5f, 0.0f, 0);
  // The centres lie (size x 1.3 + 0.2) x 0.1 + 1 away from the picked point, which is 1.02 for
  // size 0. Sets 28 and 29 are moved in y, 30 and 31 in x.
  const float m = 1.02f;
  const float expectedCentres[4][2] = {{0.5f, 0.5f + m}, {0.5f, 0.5f - m}, {0.5f + m, 0.5f}, {0.5f - m, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    // In a set, value 0 is 2, values 1 to 5 are 1 here, and values 6 and 7 are the centre.
    const float *set = &params.p[3][(28 + i) * 8];
    SCOPED_TRACE(28 + i);
    EXPECT_EQ(set[0], 2.0f);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(set[k], 1.0f);
    EXPECT_NEAR(set[6], expectedCentres[i][0], 1e-6);
    EXPECT_NEAR(set[7], expectedCentres[i][1], 1e-6);
  }
  EXPECT_NEAR(params.p[3][28 * 8 + 7], 1.52f, 1e-6);
  EXPECT_NEAR(params.p[3][29 * 8 + 7], -0.52f, 1e-6);
  EXPECT_EQ(MP_GeometrySetsNeeded(&params, 3), 32);
  EXPECT_EQ(params.p[2][28 * 8], 0.0f) << "other rows untouched";

  // Panorama: the side sets cover only what wraps around.
  struct Case {
    // Position and size of the picker, then whether the side sets 30 and 31 must be written.
    float x, size;
    bool set30, set31;
  };
  // Size 0 and x 0.5 give e = 0.52 and w = 0.48, so both sets are written. x 0.01 gives w = -0.01
  // and drops set 31; x 0.99 gives e = 1.01 and drops set 30. Size 1 raises the distance to 1.15,
  // so x 0.2 gives e = 0.35 and w = 0.05.
  for (const Case c : {Case{0.5f, 0.0f, true, true}, Case{0.01f, 0.0f, true, false},
                       Case{0.99f, 0.0f, false, true}, Case{0.2f, 1.0f, true, true}}) {
    SCOPED_TRACE(c.x);
    MP_Params pano;
    std::memset(&pano, 0, sizeof pano);
    for (int k = 0; k < 8; ++k) pano.p[0][31 * 8 + k] = pano.p[0][30 * 8 + k] = -3.0f;
    MP_WritePickerGeometrySets(&pano, 0, c.x, 0.4f, c.size, 1);
    const float mm = (c.size * 1.3f + 0.2f) * 0.1f + 1.0f;
    EXPECT_NEAR(pano.p[0][28 * 8 + 6], c.x, 1e-6);
    EXPECT_NEAR(pano.p[0][28 * 8 + 7], 0.4f + mm, 1e-6);
    // With a half width of 1, e is the left edge of the set to the right of the point, and w the
    // right edge of the set to its left.
    const float e = c.x + mm - 1.0f, w = c.x - mm + 1.0f;
    // These two checks hold the table against the formula, so a wrong row cannot pass by taking
    // the wrong branch below.
    ASSERT_EQ(e < 1.0f, c.set30);
    ASSERT_EQ(w > 0.0f, c.set31);
    if (c.set30) {
      // Set 30 covers e to 1. For e = 0.52 the width d is 0.48, the centre 0.76 and the half width
      // 0.24 x 1.001 = 0.24024, slightly more than the gap.
      const float d = 1.0f - e;
      EXPECT_NEAR(pano.p[0][30 * 8 + 1], d * 1.001f * 0.5f, 1e-6);
      EXPECT_NEAR(pano.p[0][30 * 8 + 6], 1.0f - d * 0.5f, 1e-6);
    } else {
      EXPECT_EQ(pano.p[0][30 * 8 + 6], -3.0f) << "a set not written keeps its values";
    }
    if (c.set31) {
      // The mirror case covers 0 to w: for w = 0.48 the centre is 0.24.
      EXPECT_NEAR(pano.p[0][31 * 8 + 1], w * 1.001f * 0.5f, 1e-6);
      EXPECT_NEAR(pano.p[0][31 * 8 + 6], w * 0.5f, 1e-6);
      EXPECT_EQ(pano.p[0][31 * 8 + 2], 1.0f);
    } else {
      EXPECT_EQ(pano.p[0][31 * 8 + 6], -3.0f);
    }
  }
  // A null record and row 11 both give 0 instead of being read.
  EXPECT_EQ(MP_GeometrySetsNeeded(nullptr, 0), 0);
  EXPECT_EQ(MP_GeometrySetsNeeded(&params, 11), 0);
}

TEST(ExecutorRules, DeviceChoice) {
  // The calls in the table need 100 bytes, so a limit of 1e9 admits a device, while 10 or 0 shuts
  // it out.
  const double fits = 1e9, tooSmall = 10.0;
  struct Case {
    double pixels;
    bool cpuOnly;
    double cpuLimit, gpuLimit;
    int force, expected;
  } cases[] = {
      {1000, false, 0, 0, 0, MP_CALCMODE_CPU},
      {1000, false, fits, 0, 0, MP_CALCMODE_OPENCL_CPU},
      {1000, false, 0, fits, 0, MP_CALCMODE_OPENCL_GPU},
      {1000, false, fits, fits, 0, MP_CALCMODE_OPENCL_GPU},  // the GPU wins
      {1000, false, fits, tooSmall, 0, MP_CALCMODE_OPENCL_CPU},
      {1000, true, fits, fits, 0, MP_CALCMODE_CPU},
      {1000, false, fits, fits, MP_CALCMODE_CPU, MP_CALCMODE_CPU},
      {1000, true, fits, fits, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_CPU},
      {715827881.0, false, fits, fits, 0, MP_CALCMODE_OPENCL_GPU},
      {715827882.0, false, fits, fits, 0, MP_CALCMODE_CPU},
      {0, false, fits, fits, 0, MP_CALCMODE_CPU},
      {1000, false, fits, fits, 7, MP_CALCMODE_OPENCL_GPU},  // unknown force modes are ignored
  };
  // A CPU-only kernel stays on the CPU even when the GPU is forced. A GPU with too little memory
  // gives way to the OpenCL CPU device. 715827881 is the largest pixel count that reaches a
  // device, and an empty picture stays on the CPU.
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pixels << " cpuOnly " << c.cpuOnly << " force " << c.force);
    EXPECT_EQ(MP_ChooseCalcMode(c.pixels, c.cpuOnly, 100.0, c.cpuLimit, c.gpuLimit, c.force), c.expected);
  }
  // The limit must be above the bytes needed.
  EXPECT_EQ(MP_ChooseCalcMode(10, false, 100.0, 100.0, 0.0, 0), MP_CALCMODE_CPU);
  // A limit equal to the need is not enough: 100 against 100 stays on the CPU, 100.5 goes to the
  // device.
  EXPECT_EQ(MP_ChooseCalcMode(10, false, 100.0, 100.5, 0.0, 0), MP_CALCMODE_OPENCL_CPU);
}

TEST(ExecutorRules, PathChoice) {
  const int r = 10;
  const double limit = 1000.0;  // far below any whole picture here
  // Pictures of fewer than r + 500 rows go whole whatever the limit: with r = 10, 509 rows do and
  // 510 do not.
  EXPECT_TRUE(MP_UseWholeImagePath(100, r + 499, r, false, 6, 6, limit));
  EXPECT_FALSE(MP_UseWholeImagePath(100, r + 500, r, false, 6, 6, limit));
  EXPECT_TRUE(MP_UseWholeImagePath(100, 5000, r, true, 6, 6, limit)) << "whole-picture kernel";
  // Whole when source + destination stay below 0.9 of the limit.
  const double bytes = 12.0 * 100 * 600;
  // 600 rows are past the row rule, so memory decides. 12 bytes x 60000 pixels are 720000; a limit
  // of 800001 gives 0.9 x 800001 = 720000.9, just enough, and 799999 gives 719999.1, too little.
  EXPECT_TRUE(MP_UseWholeImagePath(100, 600, r, false, 6, 6, bytes / 0.9 + 1.0));
  EXPECT_FALSE(MP_UseWholeImagePath(100, 600, r, false, 6, 6, bytes / 0.9 - 1.0));
  // With 2 destination bytes the need is 8 x 60000 = 480000, and the limit is 1 below the 533333.3
  // at which it would be met.
  EXPECT_FALSE(MP_UseWholeImagePath(100, 600, r, false, 6, 2, bytes / 0.9 * 8.0 / 12.0 - 1.0));
}

TEST(ExecutorRules, KernelWidths) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  // Index 500 is the centre of the table. Radius 1 reaches one entry to each side, with the value
  // 1 for all three exponents.
  for (const float exponent : {0.5f, 2.0f, 4.0f}) {
    p.kernel_exponent = exponent;
    OpenCLManager::calcKernelWidths(1, &p);
    EXPECT_EQ(p.lx[499], 1);
    EXPECT_EQ(p.lx[500], 1);
    EXPECT_EQ(p.lx[501], 1);
    EXPECT_EQ(p.lx[498], 0);
    EXPECT_EQ(p.lx_max, 1);
  }
  p.kernel_exponent = 2.0f;
  OpenCLManager::calcKernelWidths(4, &p);
  EXPECT_EQ(p.lx[500], 5);
  EXPECT_EQ(p.lx_max, 5);
  // Radius 501 gives no widths: the entries go to 0, including the 5 that the call before left at
  // the centre, while lx_max still takes the radius.
  OpenCLManager::calcKernelWidths(501, &p);
  for (short w : p.lx) ASSERT_EQ(w, 0);
  EXPECT_EQ(p.lx_max, 501);
}

TEST(ExecutorRules, CalcModeNames) {
  // The modes are passed as plain numbers, so the test ties each name to its value from 0 to 3.
  EXPECT_STREQ(MP_CalcModeName(0), "none");
  EXPECT_STREQ(MP_CalcModeName(1), "CPU");
  EXPECT_STREQ(MP_CalcModeName(2), "OCL_CPU");
  EXPECT_STREQ(MP_CalcModeName(3), "OCL_GPU");
}

TEST_F(ExecutorCpu, KernelWithoutEffectPassesThePictureAndLogsNothing) {
  const char *name = "MP_calcPixelSharpen";
  Picture pic(9, 5);
  MP_Params params = zeroRecord();  // strength 0: no effect
  // The rest of the test relies on this answer, so it is checked before the run.
  ASSERT_EQ(MP_kernelHasEffect(name, &params), 0);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(run(name, pic, params), MP_SUCCESS);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(pic.dst, pic.src) << "a separate destination receives the picture unchanged";
  EXPECT_EQ(params.width, 0) << "the record is not completed";

  std::vector<unsigned short> before = pic.src;
  // With one buffer for both sides there is nothing to copy, and the picture must stay as it was.
  EXPECT_EQ(manager->executeKernel(name, 9, 5, pic.src.data(), pic.src.data(), 6, 6, &params, -1,
                                   0.0f, 1.0f, true, true),
            MP_SUCCESS);
  EXPECT_EQ(pic.src, before);
}

TEST_F(ExecutorCpu, BadInput) {
  Picture pic(6, 4);
  MP_Params params = zeroRecord();
  const std::vector<unsigned short> dstBefore = pic.dst;
  // Null pictures or record: -2 at once, nothing touched, nothing logged.
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(manager->executeKernel("MP_calcPixelMandelbrot", 6, 4, nullptr, pic.dst.data(), 6, 6,
                                   &params, -1, 0, 1, true, true),
            MP_ZEROPOINTER);
  EXPECT_EQ(manager->executeKernel("MP_calcPixelMandelbrot", 6, 4, pic.src.data(), nullptr, 6, 6,
                                   &params, -1, 0, 1, true, true),
            MP_ZEROPOINTER);
  EXPECT_EQ(manager->executeKernel("MP_calcPixelMandelbrot", 6, 4, pic.src.data(), pic.dst.data(),
                                   6, 6, nullptr, -1, 0, 1, true, true),
            MP_ZEROPOINTER);
  EXPECT_EQ(manager->executeKernel(nullptr, 6, 4, pic.src.data(), pic.dst.data(), 6, 6, &params,
                                   -1, 0, 1, true, true),
            MP_ZEROPOINTER);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(pic.dst, dstBefore);
  // The width is still 0, so the null checks come before the record is completed.
  EXPECT_EQ(params.width, 0);

  // Empty pictures do not crash and reach the CPU kernel.
  for (const auto &[w, h] : {std::pair<unsigned, unsigned>{0, 4}, {6, 0}, {0, 0}}) {
    // Each size gets a fresh record. The direct call gives the expected code first, then the
    // executor gets the same record and buffers.
    MP_Params rec = zeroRecord();
    const int expected = MP_ExecuteKernelCPU("MP_calcPixelMandelbrot", static_cast<int>(w),
                                             static_cast<int>(h), pic.src.data(), pic.dst.data(),
                                             6, 6, &rec, -1, 0, 1);
    EXPECT_EQ(manager->executeKernel("MP_calcPixelMandelbrot", w, h, pic.src.data(),
                                     pic.dst.data(), 6, 6, &rec, -1, 0, 1, true, true),
              expected);
  }

  // Sizes beyond the kernels' int range are refused.
  EXPECT_EQ(manager->executeKernel("MP_calcPixelMandelbrot", 0x80000000u, 1, pic.src.data(),
                                   pic.dst.data(), 6, 6, &params, -1, 0, 1, true, true),
            MP_NORESOLUTION);

  // A name of 300 characters is cut to 255 for traits, kernel and log.
  const std::string longName = "MP_calcPixelMandelbrot" + std::string(278, 'x');
  ::testing::internal::CaptureStdout();
  // The name has 22 + 278 = 300 characters. The test looks at the log and not at the returned
  // code.
  manager->executeKernel(longName.c_str(), 6, 4, pic.src.data(), pic.dst.data(), 6, 6, &params,
                         -1, 0, 1, true, true);
  const std::string log = ::testing::internal::GetCapturedStdout();
  // "/CPU/" right after 255 characters shows where the name was cut.
  EXPECT_NE(log.find(" ms " + longName.substr(0, 255) + "/CPU/"), std::string::npos) << log;
  EXPECT_EQ(log.find(longName.substr(0, 256)), std::string::npos);
}

TEST_F(ExecutorCpu, CancelGivesTheCancelCode) {
  Picture pic(12, 6);
  MP_Params params = zeroRecord();
  const std::vector<unsigned short> dstBefore = pic.dst;
  // Set before the call, the abort must be seen before a kernel starts or a timing line is
  // written.
  MP_UI_SetAbort(1);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(run("MP_calcPixelMandelbrot", pic, params), MP_CANCELLED);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(pic.dst, dstBefore) << "cancelled before it started: untouched";
  // Without this the second part would be cancelled at its start as well.
  MP_UI_SetAbort(0);

  // Cancelled while the CPU kernel runs: its partial result is reported as
  // cancelled, not as success.
  static bool s_cancelFromSink;
  // Being static, the flag can be used in the lambda without a capture. It keeps its value if the
  // test is repeated in one process, so it is reset here.
  s_cancelFromSink = false;
  // The first progress report sets the abort, so the cancel arrives while the kernel is at work.
  MP_SetProgressSink([](int, float) {
    s_cancelFromSink = true;
    MP_UI_SetAbort(1);
  });
  Picture big(64, 48);
  const int result = manager->executeKernel("MP_calcPixelMandelbrot", 64, 48, big.src.data(),
                                            big.dst.data(), 6, 6, &params, 5, 0.0f, 1.0f, true,
                                            true);
  if (s_cancelFromSink)
    EXPECT_EQ(result, MP_CANCELLED);
  else
    EXPECT_EQ(result, MP_SUCCESS) << "a kernel that reports no progress cannot be cancelled here";
}

TEST(ExecutorRules, KernelsSwitchedOffInTheProgramNeverGoToADevice) {
  // Their force-CPU flags come from a check of two CPU runs; whatever the
  // flag says, they must stay on the CPU.
  MP_ClearForceCPUFlags();
  // The flags were just cleared, so an answer of 1 does not come from one of them.
  for (const char *name : {"MP_calcPixelColorIntensity", "MP_calcPixelDeNoiseMedian",
                           "MP_calcPixelSharpen", "MP_calcPixelDeNoiseLumIterHD"})
    EXPECT_EQ(MP_kernelIsCPUOnly(name), 1) << name;
}
