// The kernel executor on PoCL's OpenCL CPU device. The manager is brought up
// the way start-up does it (library, allocation limit, init); the device
// kernels of these tests are small test kernels, built by the manager's own
// program builder and put in place of the mode's program:
// - "MP_calcPixelHDLumSharpen" here is the mean of the superquadric window
//   that the executor describes in lx (rows -r..r, columns -lx..lx, clamped
//   to the picture), so stripes must see the right neighbour rows and
//   y_offset; its traits give radius 80, scaled by 0.125 to r = 10.
// - "MP_calcPixelColorSpaceConversion" here is the point kernel
//   v / 2 + 1000 per sample.
// - "MP_calcPixelHDRlinear" here writes the Grey16 mean of the three samples.
// Their results are compared with host references of the same formulas; a
// kernel that is not in the test program ("MP_calcPixelDeNoiseLumHD") fails
// at creation and runs its CPU kernel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
#include "engine/opencl/kernel_executor.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using OpenCLTest::CoutCapture;

namespace {

// These names do double duty: the executor looks them up in the test program and takes their
// kernel traits from the engine. A test kernel therefore has to carry the engine's name exactly,
// even though its formula is a different one.
const char *const kWindowKernel = "MP_calcPixelHDLumSharpen";
const char *const kPointKernel = "MP_calcPixelColorSpaceConversion";
// Deliberately absent from the program text below, so that creating it on the device fails.
const char *const kMissingKernel = "MP_calcPixelDeNoiseLumHD";

// The struct mirrors the host record by padding alone: 336 + 3 ints ends at 348, the middle block
// fills up to 11752, and 1001 shorts of lx end at 13754, where lx_max sits. If a field of
// MP_Params moves, these offsets must move with it, or the kernels read other data without any
// error. The window kernel clamps in picture rows and then subtracts y_offset: for picture row 500
// in a buffer starting at row 490, dy = -10 reads buffer row 0. The uploaded buffer must therefore
// include the margin rows.
const char *const kTestProgram = R"CL(
// Only the fields the test kernels read, at the record's byte offsets.
typedef struct {
  char head[336];
  int width;                 // 336
  int height;                // 340
  int y_offset;              // 344
  char middle[11752 - 348];
  short lx[1001];            // 11752
  short lx_max;              // 13754
} TestParams;

__kernel void MP_calcPixelHDLumSharpen(const unsigned int sizex, const unsigned int sizey,
                                       __global const ushort *source, __global ushort *dest,
                                       __global const TestParams *params)
{
  const int x = get_global_id(0);
  const int y = get_global_id(1);  // row of the uploaded buffer
  if (x >= (int)sizex || y >= (int)sizey) return;
  const int row = y + params->y_offset;  // row of the picture
  uint sum0 = 0, sum1 = 0, sum2 = 0, count = 0;
  for (int dy = -500; dy <= 500; ++dy) {
    const int reach = params->lx[500 + dy];
    if (reach == 0) continue;
    const int yy = clamp(row + dy, 0, params->height - 1) - params->y_offset;
    for (int dx = -reach; dx <= reach; ++dx) {
      const int xx = clamp(x + dx, 0, (int)sizex - 1);
      __global const ushort *px = source + 3 * (yy * (int)sizex + xx);
      sum0 += px[0];
      sum1 += px[1];
      sum2 += px[2];
      ++count;
    }
  }
  __global ushort *out = dest + 3 * (y * (int)sizex + x);
  out[0] = (ushort)((sum0 + count / 2) / count);
  out[1] = (ushort)((sum1 + count / 2) / count);
  out[2] = (ushort)((sum2 + count / 2) / count);
}

__kernel void MP_calcPixelColorSpaceConversion(const unsigned int sizex, const unsigned int sizey,
                                               __global const ushort *source, __global ushort *dest,
                                               __global const TestParams *params)
{
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  for (int c = 0; c < 3; ++c) {
    const int i = 3 * (y * (int)sizex + x) + c;
    dest[i] = (ushort)(source[i] / 2 + 1000);
  }
}

__kernel void MP_calcPixelHDRlinear(const unsigned int sizex, const unsigned int sizey,
                                    __global const ushort *source, __global ushort *dest,
                                    __global const TestParams *params)
{
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  const int i = y * (int)sizex + x;
  dest[i] = (ushort)(((uint)source[3 * i] + source[3 * i + 1] + source[3 * i + 2]) / 3);
}
)CL";

using Samples = std::vector<unsigned short>;

Samples testPicture(unsigned width, unsigned height) { return TestPictures::Noise(width, height, 12345); }

// Halving keeps the result in range: 65535 becomes 33767. Applying it twice differs from applying
// it once (40000 -> 21000 -> 11500), which lets the chain tests tell whether a step was lost or
// repeated. Only 2000, and 2001 after truncation, end at 2000, so noise input shows the
// difference.
Samples pointReference(const Samples &in) {
  Samples out(in.size());
  for (size_t i = 0; i < in.size(); ++i) out[i] = static_cast<unsigned short>(in[i] / 2 + 1000);
  return out;
}

// Host twin of the window kernel, computed over the whole picture with no stripes. A device run
// that clamps at a stripe's edge instead of the picture's edge therefore gives different samples
// near the seams. The lx table must have at least one non-zero row, since count is the divisor.
Samples windowReference(const Samples &in, int width, int height, const MP_Params &widths) {
  Samples out(in.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // 32 bits are enough for r = 10: even a full 21 x 21 window sums to at most 441 x 65535,
      // about 28.9 million.
      unsigned sum[3] = {0, 0, 0}, count = 0;
      for (int dy = -500; dy <= 500; ++dy) {
        // The table is centred on index 500, so dy = -10 reads entry 490. A zero entry means the
        // row is outside the window, not a row one pixel wide.
        const int half = widths.lx[500 + dy];
        if (half == 0) continue;
        const int yy = std::clamp(y + dy, 0, height - 1);
        for (int dx = -half; dx <= half; ++dx) {
          const int xx = std::clamp(x + dx, 0, width - 1);
          for (int c = 0; c < 3; ++c) sum[c] += in[3 * (static_cast<size_t>(yy) * width + xx) + c];
          ++count;
        }
      }
      // Adding count / 2 rounds to nearest in integers, exactly as the kernel does; the tests
      // compare for equality, so both sides must round alike.
      for (int c = 0; c < 3; ++c)
        out[3 * (static_cast<size_t>(y) * width + x) + c] =
            static_cast<unsigned short>((sum[c] + count / 2) / count);
    }
  return out;
}

// Keeps the order in which the events were recorded, which the tests rely on when they index the
// result. The events are copies and stay valid after the trace is cleared.
std::vector<ExecutorEvent> ofKind(const std::vector<ExecutorEvent> &events, ExecutorEvent::Kind kind) {
  std::vector<ExecutorEvent> out;
  for (const ExecutorEvent &e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

// The device and manager are shared by the suite, while events and params belong to the fixture
// object that gtest creates anew for each test. Settings and manager state that a test can change
// are therefore put back in SetUp and TearDown, so that the tests don't depend on their order.
class ExecutorPocl : public PoclFixture<EngineFixture> {
 protected:
  // Runs once before the first test of the suite, so the device program is not rebuilt for each
  // test.
  static void SetUpTestSuite() { StartDevice(PoclTest::Program::kTestsOnly, kTestProgram, true); }

  void SetUp() override {
    // A fatal failure in the base SetUp returns from that function only. The wrapper makes this
    // one return too, before it uses the manager and the device limit.
    ASSERT_NO_FATAL_FAILURE(PoclFixture::SetUp());
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, pocl.deviceLimit);
    // With the force mode at NONE and this limit at 0, the tests expect the timing line to name
    // OCL_CPU as the mode.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetUnitKernelMultiplier(0.125f);  // radius 80 -> r = 10
    MP_ClearForceCPUFlags();
    // A test may end with its result still on the device. Left valid, that copy could serve as the
    // source of a later call with upload false.
    manager->resident.valid = false;
    // The manager outlives the fixture object, so TearDown has to take this pointer back before
    // the vector is destroyed.
    manager->trace = &events;
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 1.0f;
    // windowWidths() repeats this exponent, and the radius 10 that follows from the multiplier
    // above; change them together, or the reference uses another window shape than the device.
    params.kernel_exponent = 4.0f;
  }
  void TearDown() override {
    manager->trace = nullptr;
    // The cancel test leaves the abort flag set and a sink that sets it again; both must go, or
    // later runs would be cancelled as well.
    MP_UI_SetAbort(0);
    MP_SetProgressSink(nullptr);
    EngineFixture::TearDown();
  }

  // Runs the executor and returns its timing line.
  std::string run(const char *name, unsigned width, unsigned height, unsigned short *source,
                  unsigned short *destination, bool upload, bool download, int *result,
                  int progressStep = -1, float offset = 0.0f, float scale = 1.0f) {
    ::testing::internal::CaptureStdout();
    *result = manager->executeKernel(name, width, height, source, destination, 6, 6, &params,
                                     progressStep, offset, scale, upload, download);
    // The timing line goes to standard output, so it is captured around this one call. Source and
    // destination are fixed at 6 bytes per pixel here; a test with another format calls
    // executeKernel itself.
    return ::testing::internal::GetCapturedStdout();
  }

  // The lx table of the window kernel (r = 10, exponent 4).
  static MP_Params windowWidths() {
    MP_Params widths;
    std::memset(&widths, 0, sizeof widths);
    widths.kernel_exponent = 4.0f;
    MP_calcKernelWidths(10, &widths);
    return widths;
  }

  // Limits for a 48-pixel-wide RGB48 picture of 1234 rows: the device fits
  // a stripe pair, but not the whole picture.
  static constexpr double kStripeLimit = 600000.0;

  std::vector<ExecutorEvent> events;
  MP_Params params;
};

}  // namespace

// Runs the same picture through both paths, each with a separate destination and in place, and
// expects identical samples from all four combinations.
TEST_F(ExecutorPocl, WholeAndStripePathsGiveTheReferenceAlsoInPlace) {
  const unsigned W = 48, H = 1234;
  const Samples source = testPicture(W, H);
  const Samples expected = windowReference(source, W, H, windowWidths());
  struct Case {
    double limit;
    const char *path;
  };
  // A limit of 0 stands for the device's own limit. One picture takes 48 x 1234 x 6 = 355392
  // bytes, so source and destination need 710784, more than the stripe limit of 600000. The
  // largest stripe has 520 rows, and its pair needs 299520 bytes, which fits.
  for (const Case c : {Case{0.0, "komplett"}, Case{kStripeLimit, "zerlegt"}}) {
    // In place is the hard case for stripes: the second one needs source rows 490..499, which
    // belong to the first one's output. Writing that output back before the second upload would
    // feed processed rows into the window.
    for (const bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.path) + (inPlace ? " in place" : ""));
      MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.limit > 0 ? c.limit : pocl.deviceLimit);
      // The fill value makes samples that the run leaves unwritten show up in the comparison.
      Samples src = source, dst(source.size(), 0xBEEF);
      int result = -99;
      const std::string log = run(kWindowKernel, W, H, src.data(), inPlace ? src.data() : dst.data(),
                                  true, true, &result);
      EXPECT_EQ(result, MP_SUCCESS);
      // The pair in brackets is the scaled radius, 80 x 0.125 = 10, and the 500 output rows by
      // which stripes advance. It reads the same on the whole-picture path.
      EXPECT_NE(log.find(std::string(" ms MP_calcPixelHDLumSharpen/OCL_CPU/") + c.path +
                         "(10,500),Err:0\n"),
                std::string::npos)
          << log;
      EXPECT_EQ(inPlace ? src : dst, expected);
      // The executor fills the window table in the caller's own record, not just in a private
      // copy.
      EXPECT_EQ(params.lx_max, windowWidths().lx_max);
    }
  }
}

TEST_F(ExecutorPocl, StripeGeometryAndProgress) {
  const unsigned W = 48, H = 1234;
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, kStripeLimit);
  // Static because the sink is a lambda without captures and can reach only static storage. It
  // keeps its contents between repeated runs of the test, hence the clear.
  static std::vector<std::pair<int, float>> posted;
  posted.clear();
  MP_SetProgressSink([](int step, float value) { posted.emplace_back(step, value); });
  MP_UI_ResetProgress();
  Samples src = testPicture(W, H), dst(src.size());
  int result = -99;
  // Download is false on purpose: the checks further down expect the destination to be filled all
  // the same.
  run(kWindowKernel, W, H, src.data(), dst.data(), true, false, &result, 3, 0.2f, 0.5f);
  ASSERT_EQ(result, MP_SUCCESS);

  // Three stripes: buffer rows 0..509, 490..1009 and 990..1233.
  const auto uploads = ofKind(events, ExecutorEvent::kUpload);
  ASSERT_EQ(uploads.size(), 3u);
  // Each stripe adds 10 margin rows where the picture has them. The first has none above: 500 + 10
  // = 510. The middle one starts at 500 - 10 and holds 10 + 500 + 10 = 520. The last starts at
  // 1000 - 10 and stops at the picture's end: 10 + 234 = 244.
  const int upload[3][3] = {{0, 510, 0}, {490, 520, 490}, {990, 244, 990}};  // first row, rows, y_offset
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(uploads[i].firstRow, upload[i][0]);
    EXPECT_EQ(uploads[i].rows, upload[i][1]);
    EXPECT_EQ(uploads[i].yOffset, upload[i][2]);
    // sizey is the height of the buffer, not of the picture; the kernel takes the picture's height
    // from the record to clamp its rows.
    EXPECT_EQ(uploads[i].sizey, upload[i][1]);
  }
  // Output rows: 500 from buffer row 0, 500 from row 10, 234 from row 10.
  const auto reads = ofKind(events, ExecutorEvent::kReadBack);
  ASSERT_EQ(reads.size(), 3u);
  // The margin above is skipped on reading back, so the first stripe starts at buffer row 0 and
  // the others at row 10. The output rows join without gap or overlap: 500 + 500 + 234 = 1234.
  const int read[3][3] = {{0, 0, 500}, {500, 10, 500}, {1000, 10, 234}};  // image row, buffer row, rows
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(reads[i].firstRow, read[i][0]);
    EXPECT_EQ(reads[i].bufferRow, read[i][1]);
    EXPECT_EQ(reads[i].rows, read[i][2]);
  }
  // Launches start at the stripe's output row.
  const auto launches = ofKind(events, ExecutorEvent::kLaunch);
  ASSERT_FALSE(launches.empty());
  EXPECT_EQ(launches.front().offset[1], 0u);
  // Whatever the pack size splits a stripe into, its last launch must end at buffer row 244, the
  // end of the last upload.
  EXPECT_EQ(launches.back().offset[1] + launches.back().global[1], 10u + 234u);
  // Stripes ignore the flags: no slot is used and the destination is written.
  EXPECT_TRUE(ofKind(events, ExecutorEvent::kSlotCreated).empty());
  EXPECT_EQ(dst, windowReference(src, W, H, windowWidths()));
  EXPECT_FALSE(manager->resident.valid);

  // Progress after each stripe: (s + 500) x scale / height + offset; the
  // last one passes offset + scale.
  ASSERT_EQ(posted.size(), 3u);
  // The formula counts a full 500 rows for the short last stripe too, so the values are about
  // 0.403, 0.605 and 0.808, the last one past 0.2 + 0.5 = 0.7.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(posted[i].first, 3);
    EXPECT_FLOAT_EQ(posted[i].second, (500.0f * (i + 1)) * 0.5f / 1234.0f + 0.2f);
  }
  EXPECT_GT(posted.back().second, 0.7f);
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), posted.back().second);
}

// Rebuilds the expected list of launches from the pack size and compares it with the trace entry
// by entry, so the order of the launches is checked along with their sizes.
TEST_F(ExecutorPocl, LaunchesCoverTheRangeInPacksAndLeftoverColumns) {
  cl_uint dims = 0;
  size_t groupSize = 0, itemSizes[3] = {};
  manager->clGetDeviceInfo(manager->cpu_device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof groupSize,
                           &groupSize, nullptr);
  manager->clGetDeviceInfo(manager->cpu_device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dims,
                           &dims, nullptr);
  manager->clGetDeviceInfo(manager->cpu_device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof itemSizes,
                           itemSizes, nullptr);
  // The expected list assumes work groups 256 wide; on a device with smaller groups the columns
  // would be divided differently.
  if (groupSize < 256 || itemSizes[0] < 256) GTEST_SKIP() << "device groups below 256";

  // 1000 columns are 3 x 256 = 768 plus 232 left over. A launch's global width must be a multiple
  // of its group width here, so the leftover columns get launches of their own with groups of 232.
  const unsigned W = 1000, H = 10;
  MP_UI_SetMaxPixelPerKernelPack(48);
  Samples src = testPicture(W, H), dst(src.size());
  int result = -99;
  run(kPointKernel, W, H, src.data(), dst.data(), true, true, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  EXPECT_EQ(dst, pointReference(src));

  // Asked with the same setting and record as the run, so the test doesn't repeat the pack
  // formula. To split the 10 rows, the pack must lie between 768 and 7679 pixels.
  const size_t pack = static_cast<size_t>(MP_GetPixelPerKernelPack(kPointKernel, &params));
  const size_t mainRows = std::min<size_t>(pack / 768, H), sideRows = std::min<size_t>(pack / 232, H);
  // Also protects the loop below, which would not end with 0 rows per launch. sideRows needs no
  // check of its own, being at least as large as mainRows.
  ASSERT_GT(mainRows, 0u);
  ASSERT_LT(mainRows, H) << "the pack must split the rows for this test";
  std::vector<ExecutorEvent> expected;
  // Lists full packs first and then the rest. With 4 rows per launch, the 10 rows give launches at
  // rows 0 and 4 with 4 rows, and one at row 8 with 2.
  auto add = [&](size_t x, size_t width, size_t local, size_t packRows) {
    size_t done = 0;
    while (done + packRows <= H) {
      ExecutorEvent e{ExecutorEvent::kLaunch};
      e.offset[0] = x, e.offset[1] = done, e.global[0] = width, e.global[1] = packRows;
      e.local[0] = local, e.local[1] = 1;
      expected.push_back(e);
      done += packRows;
    }
    if (done < H) {
      ExecutorEvent e{ExecutorEvent::kLaunch};
      e.offset[0] = x, e.offset[1] = done, e.global[0] = width, e.global[1] = H - done;
      e.local[0] = local, e.local[1] = 1;
      expected.push_back(e);
    }
  };
  // The main columns are launched over all rows before the leftover columns begin.
  add(0, 768, 256, mainRows);
  add(768, 232, 232, sideRows);
  const auto launches = ofKind(events, ExecutorEvent::kLaunch);
  ASSERT_EQ(launches.size(), expected.size());
  for (size_t i = 0; i < launches.size(); ++i) {
    SCOPED_TRACE(i);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(launches[i].offset[k], expected[i].offset[k]);
      EXPECT_EQ(launches[i].global[k], expected[i].global[k]);
      EXPECT_EQ(launches[i].local[k], expected[i].local[k]);
    }
  }
}

// A failed device run must leave the same result and return code as running the CPU kernel
// directly, and the timing line must name the CPU.
TEST_F(ExecutorPocl, FailedOpenClRunsFallBackToTheCpuKernel) {
  const unsigned W = 300, H = 6;  // wider than one pack of the point kernel at unit 1
  struct Case {
    const char *what;
    int pixelUnit;       // MaxPixelPerKernelPack
    const char *kernel;  // device run that fails
  };
  // The first case fails because a pack can't hold one row of 300 pixels. The second has a pack
  // size that is large enough, so that the missing kernel is what fails.
  for (const Case c : {Case{"pack below one row", 1, kPointKernel},
                       Case{"kernel missing from the program", 8192, "MP_calcPixelHDRsatlig"}}) {
    SCOPED_TRACE(c.what);
    MP_UI_SetMaxPixelPerKernelPack(c.pixelUnit);
    Samples src = testPicture(W, H), dst(src.size(), 0xBEEF);
    CoutCapture errors;
    int result = -99;
    const std::string log = run(c.kernel, W, H, src.data(), dst.data(), true, true, &result);
    // Copied after the run, so the reference sees the fields the executor has filled in, and its
    // own run leaves the fixture's record alone.
    MP_Params completed = params;
    Samples expected(src.size(), 0xBEEF);
    Samples srcCopy = src;
    // Compares with the CPU kernel's own return value rather than with MP_SUCCESS, so the test
    // makes no assumption about what that kernel returns for this record.
    EXPECT_EQ(result, MP_ExecuteKernelCPU(c.kernel, W, H, srcCopy.data(), expected.data(), 6, 6,
                                          &completed, -1, 0.0f, 1.0f));
    EXPECT_EQ(dst, expected);
    EXPECT_NE(log.find(std::string(c.kernel) + "/CPU/komplett"), std::string::npos) << log;
  }
  // A kernel the program turned out not to hold goes to the CPU at once.
  events.clear();
  Samples src = testPicture(W, H), dst(src.size());
  CoutCapture errors;
  int result = -99;
  const std::string log =
      run("MP_calcPixelHDRsatlig", W, H, src.data(), dst.data(), true, true, &result);
  // Depends on the loop's last case having already met the missing kernel: from then on the
  // executor makes no traced device call and prints no error.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(errors.text(), "");
  EXPECT_NE(log.find("MP_calcPixelHDRsatlig/CPU/komplett"), std::string::npos) << log;
}

TEST_F(ExecutorPocl, CpuOnlyKernelsAndTheCpuForceModeStayOffTheDevice) {
  const unsigned W = 16, H = 8;
  struct Case {
    const char *what;
    int force;
    unsigned flag;
    const char *mode;
  };
  // The first case is the control: it shows that this kernel does go to the device when neither
  // the force mode nor the flag keeps it off.
  for (const Case c : {Case{"free", MP_CALCMODE_NONE, 0, "OCL_CPU"},
                       Case{"forced", MP_CALCMODE_CPU, 0, "CPU"},
                       Case{"flag", MP_CALCMODE_NONE, 1, "CPU"}}) {
    SCOPED_TRACE(c.what);
    MP_UI_SetCalcForceMode(c.force);
    // Set in every pass, to 0 as well, so a case doesn't inherit the flag of the one before.
    MP_SetForceCPUFlag(kPointKernel, c.flag);
    Samples src = testPicture(W, H), dst(src.size());
    int result = -99;
    const std::string log = run(kPointKernel, W, H, src.data(), dst.data(), true, true, &result);
    EXPECT_NE(log.find(std::string(kPointKernel) + "/" + c.mode + "/komplett"), std::string::npos)
        << log;
  }
}

// Two calls joined by download false and upload false must behave like one pipeline: one upload,
// one read-back, and the intermediate picture kept on the device.
TEST_F(ExecutorPocl, ChainedCallsStayOnTheDevice) {
  const unsigned W = 32, H = 20;
  Samples src = testPicture(W, H), mid(src.size(), 0xBEEF), dst(src.size(), 0xBEEF);
  int result = -99;
  run(kPointKernel, W, H, src.data(), mid.data(), true, false, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  EXPECT_EQ(mid, Samples(src.size(), 0xBEEF)) << "download false leaves the host destination";
  EXPECT_TRUE(manager->resident.valid);
  // The result was written to the destination slot; after the swap that slot is the source, so the
  // next kernel can read it without a copy.
  EXPECT_EQ(manager->resident.slot, manager->src_slot) << "the slots swapped";
  // The host picture passed here still holds the fill value. Had it been uploaded, the output
  // would be 48879 / 2 + 1000 = 25439 everywhere.
  run(kPointKernel, W, H, mid.data(), dst.data(), false, true, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  EXPECT_EQ(dst, pointReference(pointReference(src)));
  EXPECT_EQ(ofKind(events, ExecutorEvent::kUpload).size(), 1u) << "the second call reads the device";
  EXPECT_EQ(ofKind(events, ExecutorEvent::kReadBack).size(), 1u);
  EXPECT_EQ(manager->buffer_slots[0], nullptr) << "a downloading call releases both slots";
  EXPECT_EQ(manager->buffer_slots[1], nullptr);
  EXPECT_FALSE(manager->resident.valid);
}

// The first result exists only on the device when the second call can't continue there as a
// whole-picture run. It has to reach host memory before the second kernel reads it, or the first
// kernel's effect is lost.
TEST_F(ExecutorPocl, ChainKeepsItsEffectWhenTheNextKernelRunsElsewhere) {
  const unsigned W = 48, H = 1234;
  struct Case {
    const char *what;
    const char *second;
    double secondLimit;
    bool cpuForce;
  };
  // A second limit of 0 leaves the device's own limit in force.
  for (const Case c : {Case{"kernel fails at creation", kMissingKernel, 0.0, false},
                       Case{"whole then stripes", kWindowKernel, kStripeLimit, false},
                       Case{"whole then CPU", kWindowKernel, 0.0, true}}) {
    SCOPED_TRACE(c.what);
    events.clear();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, pocl.deviceLimit);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    Samples src = testPicture(W, H), image = src;
    int result = -99;
    // In place, as the pipeline runs its stack.
    std::string log = run(kPointKernel, W, H, image.data(), image.data(), true, false, &result);
    ASSERT_EQ(result, MP_SUCCESS);
    ASSERT_NE(log.find("/OCL_CPU/komplett"), std::string::npos) << log;
    // Proves the precondition of the test: the host picture is out of date at this point, so a
    // second kernel reading it directly would give a wrong result.
    ASSERT_EQ(image, src) << "the first result is on the device only";

    if (c.secondLimit > 0) MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.secondLimit);
    if (c.cpuForce) MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    CoutCapture errors;
    log = run(c.second, W, H, image.data(), image.data(), false, true, &result);
    const Samples first = pointReference(src);
    Samples expected = first;
    // This compares pointers, not text. It works because the cases store kWindowKernel itself; a
    // literal with the same characters would not be sure to match.
    if (c.second == kWindowKernel && !c.cpuForce) {
      expected = windowReference(first, W, H, windowWidths());
    } else {
      // expected starts as a copy of the first result, so samples that the CPU kernel might leave
      // alone keep the value they have in the in-place run.
      MP_Params completed = params;
      Samples in = first;
      MP_ExecuteKernelCPU(c.second, W, H, in.data(), expected.data(), 6, 6, &completed, -1, 0, 1);
    }
    EXPECT_EQ(image, expected) << log;
    // One copy down to the host is enough; the fallback then works from host memory.
    EXPECT_EQ(ofKind(events, ExecutorEvent::kHostSync).size(), 1u);
    EXPECT_FALSE(manager->resident.valid);

    // The next call of the chain uploads the host picture again.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, pocl.deviceLimit);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    Samples out(src.size());
    // Upload is false, yet no valid device copy is left. The executor has to notice this and send
    // the host picture, or the second kernel's effect would be missing.
    run(kPointKernel, W, H, image.data(), out.data(), false, true, &result);
    EXPECT_EQ(out, pointReference(expected));
  }
}

// Slots kept from an earlier call must fit the next picture exactly; the test goes from 1500000
// bytes to 3060 and then to a 1020-byte grey destination.
TEST_F(ExecutorPocl, SlotOfAnotherSizeIsReplaced) {
  // The speed check leaves 500 x 500 slots behind.
  Samples big = testPicture(500, 500), bigOut(big.size());
  int result = -99;
  run(kPointKernel, 500, 500, big.data(), bigOut.data(), true, false, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  ASSERT_EQ(manager->slot_bytes[manager->src_slot], 500u * 500u * 6u);

  // A smaller picture with upload false: the device copy is not this
  // picture, so the host source goes up into a new slot of its size.
  const unsigned W = 30, H = 17;
  Samples src = testPicture(W, H), dst(src.size(), 0xBEEF);
  events.clear();
  run(kPointKernel, W, H, src.data(), dst.data(), false, false, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  const auto created = ofKind(events, ExecutorEvent::kSlotCreated);
  // Both slots are replaced, since source and destination have the same format here.
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(ofKind(events, ExecutorEvent::kSlotReleased).size(), 2u);
  for (const ExecutorEvent &e : created) EXPECT_EQ(e.bytes, static_cast<size_t>(W) * H * 6);
  EXPECT_EQ(manager->slot_bytes[0], static_cast<size_t>(W) * H * 6);
  EXPECT_EQ(manager->slot_bytes[1], static_cast<size_t>(W) * H * 6);
  EXPECT_EQ(ofKind(events, ExecutorEvent::kUpload).size(), 1u);
  // The host picture still holds the fill value, because the call before did not download. A
  // correct result shows that the source came from the device.
  run(kPointKernel, W, H, dst.data(), dst.data(), false, true, &result);
  EXPECT_EQ(dst, pointReference(pointReference(src)));

  // A grey destination gets a slot of its own size.
  events.clear();
  Samples grey(static_cast<size_t>(W) * H, 0);
  // Called directly because run() fixes both formats at 6 bytes per pixel, while this destination
  // has 2.
  ASSERT_EQ(manager->executeKernel("MP_calcPixelHDRlinear", W, H, src.data(), grey.data(), 6, 2,
                                   &params, -1, 0, 1, true, false),
            MP_SUCCESS);
  const auto greySlots = ofKind(events, ExecutorEvent::kSlotCreated);
  // The downloading call above released both slots, so both are created anew, the source first and
  // the destination second.
  ASSERT_EQ(greySlots.size(), 2u);
  EXPECT_EQ(greySlots[1].bytes, static_cast<size_t>(W) * H * 2);
  // The resident copy describes the result, so it takes the destination's 2 bytes per pixel and
  // not the source's 6.
  EXPECT_EQ(manager->resident.bytesPerPixel, 2u);
}

TEST_F(ExecutorPocl, CancelDuringStripesStopsWithTheCancelCode) {
  const unsigned W = 48, H = 1234;
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, kStripeLimit);
  // Progress is reported after a stripe is done, so the abort arrives between the first and the
  // second stripe. TearDown clears it again.
  MP_SetProgressSink([](int, float) { MP_UI_SetAbort(1); });
  Samples src = testPicture(W, H), dst(src.size(), 0xBEEF);
  int result = -99;
  const std::string log = run(kWindowKernel, W, H, src.data(), dst.data(), true, true, &result, 1);
  EXPECT_EQ(result, MP_CANCELLED);
  EXPECT_EQ(ofKind(events, ExecutorEvent::kUpload).size(), 1u) << "no stripe after the cancel";
  // The first stripe was finished, yet the destination is untouched: the output is handed over
  // only when the whole picture is ready.
  EXPECT_EQ(dst, Samples(src.size(), 0xBEEF)) << "an incomplete result is not copied out";
  EXPECT_NE(log.find("Err:-9"), std::string::npos) << log;
}

// Both pointers are checked before any device work. The null source is refused even with upload
// false, where its samples might not be needed.
TEST_F(ExecutorPocl, NullPicturesMakeNoOpenClCall) {
  Samples src = testPicture(8, 8);
  EXPECT_EQ(manager->executeKernel(kPointKernel, 8, 8, src.data(), nullptr, 6, 6, &params, -1, 0, 1,
                                   true, true),
            MP_ZEROPOINTER);
  EXPECT_EQ(manager->executeKernel(kPointKernel, 8, 8, nullptr, src.data(), 6, 6, &params, -1, 0, 1,
                                   false, true),
            MP_ZEROPOINTER);
  EXPECT_TRUE(events.empty());
}
