// The kernel program on PoCL: the device record has the host record's layout
// (a kernel echoes sizes, offsets and values), and the subfunctions of the
// source give the engine's results. The test kernels are appended to the
// embedded source and built by the manager's own program builder, so they see
// exactly what the real kernels see.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/kernel_extent.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

using OpenCLTest::CoutCapture;

namespace {

// Checks device code against host code by running small kernels and comparing what they return.
// Each test packs its input into a vector and calls run(), which passes it with the fixture's
// params record to RunKernelOnce; the results come back in a second vector and are compared with
// pinned numbers, with the engine's own functions, or with both. The kernels must keep the
// five-argument signature that RunKernelOnce sets, and they cast the ushort pointers to the
// element type they need. Slot numbers in the kernels and index sums in the tests belong together,
// so a change to one needs the other.
const char *const kTestKernels = R"CL(
#define LMV_OFFSET(field) ((int)((__global const char *)&params->field - (__global const char *)params))
__kernel void LMV_testEchoParams(const unsigned int sizex, const unsigned int sizey,
                                 __global const ushort *source, __global ushort *dest,
                                 STRUCTTYPE Params *params)
{
  if (get_global_id(0) != 0 || get_global_id(1) != 0) return;
  __global int *out = (__global int *)dest;
  out[0] = (int)sizeof(Params);
  out[1] = LMV_OFFSET(lx);
  out[2] = LMV_OFFSET(lx_max);
  out[3] = LMV_OFFSET(p);
  out[4] = LMV_OFFSET(width);
  out[5] = LMV_OFFSET(y_offset);
  out[6] = LMV_OFFSET(depthmapwidth);
  out[7] = LMV_OFFSET(depthmapheight);
  out[8] = LMV_OFFSET(depthmap);
  out[9] = LMV_OFFSET(p[10][255]);
  out[10] = LMV_OFFSET(geometry_addidx);
  out[11] = LMV_OFFSET(geometry_addam);
  out[12] = LMV_OFFSET(a);
  out[13] = LMV_OFFSET(xp);
  out[14] = LMV_OFFSET(gpu_loopstep_mulitplier);
  out[15] = as_int(params->p[10][255]);
  out[16] = params->lx_max;
  out[17] = params->lx[0];
  out[18] = params->lx[1000];
  out[19] = params->width;
  out[20] = params->y_offset;
  out[21] = params->loopstep;
  out[22] = as_int(params->gpu_loopstep_mulitplier);
  out[23] = params->depthmapwidth;
  out[24] = params->depthmapheight;
  out[25] = params->geometry_addam;
  out[26] = as_int(params->xp[6]);
  out[27] = as_int(params->p[0][0]);
  out[28] = (int)sizex;
  out[29] = (int)sizey;
}

// Work item i: the four colour transforms of the float4 input i.
__kernel void LMV_testColourSpaces(const unsigned int sizex, const unsigned int sizey,
                                   __global const ushort *source, __global ushort *dest,
                                   STRUCTTYPE Params *params)
{
  size_t i = get_global_id(0);
  float4 c = ((__global const float4 *)source)[i];
  __global float4 *out = (__global float4 *)dest + 4 * i;
  out[0] = MP_RGBtoHSV(c);
  out[1] = MP_HSVtoRGB(c);
  out[2] = MP_RGBtoHSL(c);
  out[3] = MP_HSLtoRGB(c);
}

// Work item i: MP_calcLoopstep of the triple (loopstep, kernelsize, divisor) i.
__kernel void LMV_testLoopstep(const unsigned int sizex, const unsigned int sizey,
                               __global const ushort *source, __global ushort *dest,
                               STRUCTTYPE Params *params)
{
  size_t i = get_global_id(0);
  __global const float *in = (__global const float *)source + 3 * i;
  ((__global int *)dest)[i] = MP_calcLoopstep((int)in[0], (int)in[1], in[2]);
}

// The pixel readers on a 4 x 2 RGB48 picture.
__kernel void LMV_testReaders(const unsigned int sizex, const unsigned int sizey,
                              __global const ushort *source, __global ushort *dest,
                              STRUCTTYPE Params *params)
{
  if (get_global_id(0) != 0 || get_global_id(1) != 0) return;
  __global float4 *out = (__global float4 *)dest;
  out[0] = MP_tex2D16intNoClip(2, 0, 4, source);
  out[1] = MP_tex2D16intClip(-3, 5, 4, 2, source);
  out[2] = MP_tex2D16intdiffNoClip(3, 1, 0, 0, 4, source);
  out[3] = MP_tex2D16intSeemless(-1, 0, 4, 2, source);
  out[4] = MP_tex2D16intSeemless(4, 1, 4, 2, source);
  out[5] = MP_tex2D16intBilinear(2.5f, 0.0f, 4, 2, source);
  out[6] = MP_tex2D16intBilinear(3.7f, 0.0f, 4, 2, source);
  out[7] = MP_tex2D16intBilinear(1.25f, 0.5f, 4, 2, source);
}
)CL";

// One manager initialised for the OpenCL CPU device and one program of the
// embedded source plus the test kernels, per test process.
class PoclProgram : public PoclFixture<> {
 protected:
  static void SetUpTestSuite() { StartDevice(PoclTest::Program::kEmbeddedAndTests, kTestKernels); }
  void SetUp() override {
    PoclFixture::SetUp();
    // GoogleTest makes a new fixture object for each test and params has no initialiser, so
    // without this a test that sets no fields would upload indeterminate bytes.
    std::memset(&params, 0, sizeof(params));
  }

  // Runs a test kernel over width x 1 work items; false when it failed.
  template <typename In, typename Out>
  bool run(const char *kernel, unsigned width, const std::vector<In> &in, std::vector<Out> &out) {
    // Must exist before the launch, since it gathers only what is printed while it lives; its
    // destructor gives std::cout its old buffer back.
    CoutCapture errors;
    // The sizes are in bytes, and out must already have its final length because the whole
    // destination is read back. An empty vector makes RunKernelOnce return -6 before it touches
    // the device. The destination buffer starts without defined content, so a successful read
    // replaces the caller's fill values, also in slots the kernel did not write.
    const int result = OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, program, kernel, width, 1, in.data(),
                                                 in.size() * sizeof(In), out.data(), out.size() * sizeof(Out), &params);
    // Also catches a failing release of the kernel or a buffer, which RunKernelOnce passes to
    // checkErr without changing its result.
    EXPECT_EQ(errors.text(), "");
    return result == 0;
  }

  MP_Params params;
};

// Gives the bit pattern of a float, the host's counterpart of as_int in the kernel, so floats can
// travel in the int array and be compared exactly: 1.5f becomes 0x3FC00000. The copy avoids
// reading a float through an int pointer, which C++ does not allow.
int floatBits(float f) {
  int i;
  std::memcpy(&i, &f, sizeof i);
  return i;
}

TEST_F(PoclProgram, DeviceRecordHasTheHostLayout) {
  params.p[10][255] = 0.123456f;  // the last slot of the table
  params.p[0][0] = -7.5f;
  // The values set here all differ, so a field read at a neighbour's offset shows up as a wrong
  // number.
  params.lx_max = 501;
  params.lx[0] = -3;
  params.lx[1000] = 1234;
  params.width = 640;
  params.y_offset = 490;
  params.loopstep = 4;
  params.gpu_loopstep_mulitplier = 11.375f;
  params.depthmapwidth = 77;
  params.depthmapheight = 99;
  params.geometry_addam = 31;
  params.xp[6] = 1.5f;
  // Only the offset of this field is echoed and the pointer is not followed on the device, so any
  // address will do.
  params.depthmap = reinterpret_cast<unsigned short *>(&params);

  // The kernel ignores its source, but RunKernelOnce refuses a size of zero bytes.
  std::vector<unsigned short> source(3, 0);
  // The kernel fills 30 of the 32 entries. The last two have no defined value after the run and
  // must not be compared.
  std::vector<int> out(32, -1);
  ASSERT_TRUE(run("LMV_testEchoParams", 1, source, out));

  // Entry i here belongs to out[i] in LMV_testEchoParams: 0 to 14 are the size and the offsets, 15
  // onwards the values. The closing 1, 1 are sizex and sizey of the 1 x 1 launch.
  const int expected[] = {
      static_cast<int>(sizeof(MP_Params)),
      static_cast<int>(offsetof(MP_Params, lx)),
      static_cast<int>(offsetof(MP_Params, lx_max)),
      static_cast<int>(offsetof(MP_Params, p)),
      static_cast<int>(offsetof(MP_Params, width)),
      static_cast<int>(offsetof(MP_Params, y_offset)),
      static_cast<int>(offsetof(MP_Params, depthmapwidth)),
      static_cast<int>(offsetof(MP_Params, depthmapheight)),
      static_cast<int>(offsetof(MP_Params, depthmap)),
      static_cast<int>(offsetof(MP_Params, p[10][255])),
      static_cast<int>(offsetof(MP_Params, geometry_addidx)),
      static_cast<int>(offsetof(MP_Params, geometry_addam)),
      static_cast<int>(offsetof(MP_Params, a)),
      static_cast<int>(offsetof(MP_Params, xp)),
      static_cast<int>(offsetof(MP_Params, gpu_loopstep_mulitplier)),
      floatBits(0.123456f), 501, -3, 1234, 640, 490, 4, floatBits(11.375f), 77, 99, 31,
      floatBits(1.5f), floatBits(-7.5f), 1, 1};
  // The pinned numbers themselves, so that both sides cannot drift together.
  EXPECT_EQ(expected[0], 13776);
  // lx begins right behind the last float of p: 11748 + 4 = 11752.
  EXPECT_EQ(expected[1], 11752);
  // 1001 entries of two bytes lie between: 11752 + 2002 = 13754, which makes lx[1000] the last
  // entry.
  EXPECT_EQ(expected[2], 13754);
  // An eight-byte pointer here ends the record exactly at its size, 13768 + 8 = 13776.
  EXPECT_EQ(expected[8], 13768);
  EXPECT_EQ(expected[9], 11748);
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(out[i], expected[i]) << "entry " << i;
}

TEST_F(PoclProgram, ColourSpaceTransformsGiveTheKnownValues) {
  // The same input goes to all four functions, so the inverse ones read it as hue, saturation and
  // value or lightness. For example (1/3, 1, 0.5) is a half-bright green in HSV but full green in
  // HSL.
  struct Case {
    std::array<float, 4> in;
    // Expected RGBtoHSV, HSVtoRGB, RGBtoHSL, HSLtoRGB of the input, where
    // known (NaN: not checked here).
    std::array<std::array<float, 3>, 4> out;
  };
  const float n = NAN;
  const float third = 1.0f / 3.0f;
  const Case cases[] = {
      {{1, 0, 0, 0}, {{{0, 1, 1}, {n, n, n}, {0, 1, 0.5f}, {n, n, n}}}},
      {{0, 0, 1, 0}, {{{2.0f / 3.0f, 1, 1}, {n, n, n}, {2.0f / 3.0f, 1, 0.5f}, {n, n, n}}}},
      {{0.5f, 0.5f, 0.5f, 0}, {{{0, 0, 0.5f}, {n, n, n}, {0, 0, 0.5f}, {n, n, n}}}},
      // Hue 1 is red again; (1/3, 1, 0.5) in HSL is pure green.
      {{1, 1, 1, 0}, {{{0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 1, 1}}}},
      {{0, 1, 1, 0}, {{{0.5f, 1, 1}, {1, 0, 0}, {0.5f, 1, 0.5f}, {n, n, n}}}},
      {{third, 1, 0.5f, 0}, {{{n, n, n}, {0, 0.5f, 0}, {n, n, n}, {0, 1, 0}}}},
      {{0, 1, 0, 0}, {{{third, 1, 1}, {0, 0, 0}, {third, 1, 0.5f}, {0, 0, 0}}}},
  };
  const unsigned count = std::size(cases);
  std::vector<float> in;
  for (const Case &c : cases) in.insert(in.end(), c.in.begin(), c.in.end());
  // Each work item writes four float4 results, 16 floats. Component k of function f for case i is
  // at i * 16 + f * 4 + k, so the HSL hue of case 4, cyan, is entry 4 * 16 + 2 * 4 + 0 = 72.
  std::vector<float> out(count * 16, -1.0f);
  ASSERT_TRUE(run("LMV_testColourSpaces", count, in, out));
  const char *names[4] = {"MP_RGBtoHSV", "MP_HSVtoRGB", "MP_RGBtoHSL", "MP_HSLtoRGB"};
  for (unsigned i = 0; i < count; ++i) {
    for (int f = 0; f < 4; ++f) {
      for (int k = 0; k < 3; ++k) {
        const float want = cases[i].out[f][k];
        // NaN marks an open value and has to be skipped, because a comparison with NaN would fail
        // whatever the device returned.
        if (std::isnan(want)) continue;
        EXPECT_NEAR(out[i * 16 + f * 4 + k], want, 2e-6f)
            << names[f] << " case " << i << " component " << k;
      }
      EXPECT_EQ(out[i * 16 + f * 4 + 3], cases[i].in[3]) << names[f] << " keeps w";
    }
  }
}

TEST_F(PoclProgram, ColourSpaceRoundTripsKeepTheColour) {
  // HSV and HSL of a colour lead back to the colour: 256 random colours plus
  // the corners of the cube.
  std::mt19937 random(20);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<float> colours;
  // The bits of i are red, green and blue, so i = 5 gives (1, 0, 1). Corners 0 and 7 are black and
  // white, where hue says nothing and the way back rests on the other two components.
  for (int i = 0; i < 8; ++i)
    colours.insert(colours.end(), {float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1), 0.0f});
  // Braced lists are evaluated left to right, which fixes the channel each random number goes to.
  for (int i = 0; i < 256; ++i) colours.insert(colours.end(), {unit(random), unit(random), unit(random), 0.0f});
  const unsigned count = colours.size() / 4;

  std::vector<float> forward(count * 16);
  ASSERT_TRUE(run("LMV_testColourSpaces", count, colours, forward));
  std::vector<float> hsv(count * 4), hsl(count * 4);
  for (unsigned i = 0; i < count; ++i) {
    // Offset 0 is the result of MP_RGBtoHSV and offset 8 that of MP_RGBtoHSL. Whole float4 values
    // are copied, since the next run reads its input in that form.
    std::copy_n(&forward[i * 16 + 0], 4, &hsv[i * 4]);
    std::copy_n(&forward[i * 16 + 8], 4, &hsl[i * 4]);
  }
  // The second pass again computes all four transforms, but only the matching inverse counts:
  // offset 4 for the HSV input and offset 12 for the HSL input.
  std::vector<float> fromHsv(count * 16), fromHsl(count * 16);
  ASSERT_TRUE(run("LMV_testColourSpaces", count, hsv, fromHsv));
  ASSERT_TRUE(run("LMV_testColourSpaces", count, hsl, fromHsl));
  for (unsigned i = 0; i < count; ++i) {
    for (int k = 0; k < 3; ++k) {
      // The tolerance is wider than for a single transform because the rounding of two in a row
      // adds up.
      EXPECT_NEAR(fromHsv[i * 16 + 4 + k], colours[i * 4 + k], 1e-5f) << "HSV colour " << i;
      EXPECT_NEAR(fromHsl[i * 16 + 12 + k], colours[i * 4 + k], 1e-5f) << "HSL colour " << i;
    }
  }
}

TEST_F(PoclProgram, LoopstepCoarsensLargeKernelsLikeTheEngine) {
  // All three inputs are floats because the kernel reads float triples and casts the first two to
  // int. Whole numbers of this size pass through a float exactly.
  struct Case {
    float loopstep, kernelsize, divisor;
    int step;  // -1: only compared with the engine
  };
  // The expected steps follow loopstep + kernelsize / divisor, with the divisor cut to a whole
  // number of at least 1. At the default rate 0.65 * 17.5 = 11.375 counts as 11, and 1 + 500 / 11
  // = 46. Zero, 0.5, negative and NaN divisors count as 1, and one far beyond the int range adds
  // nothing.
  const Case cases[] = {
      {1, 40, 17.5f, 3},                   // 1 + 40 / 17
      {1, 500, 1.0f * 0.65f * 17.5f, 46},  // default sample rate: every 46th pixel
      {1, 500, 0.9f * 0.65f * 17.5f, 51},  // tone-mapping kernels, factor 0.9
      {4, 0, 17.5f, 4},
      {1, 40, 0.0f, 41},  // a record the executor did not complete: divisor 1
      {1, 40, 0.5f, 41},
      {1, 40, -3.0f, 41},
      {2, 40, NAN, 42},
      {1, 500, 1e12f, 1},
      {3, 499, 1.0f, 502},
      {1, 1000000, 999.99f, -1},
  };
  std::vector<float> in;
  for (const Case &c : cases) in.insert(in.end(), {c.loopstep, c.kernelsize, c.divisor});
  std::vector<int> out(std::size(cases), -1);
  ASSERT_TRUE(run("LMV_testLoopstep", std::size(cases), in, out));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case &c = cases[i];
    if (c.step >= 0) {
      EXPECT_EQ(out[i], c.step) << "case " << i;
    }
    // Runs for the pinned cases too, so a change made only on the device or only in the engine
    // fails here.
    EXPECT_EQ(out[i], MP_calcLoopstepWithDivisor(int(c.loopstep), int(c.kernelsize), c.divisor))
        << "case " << i;
  }
}

TEST_F(PoclProgram, ColourSpaceTransformsEqualTheEngines) {
  // Random colours, the cube's corners and greys, and hues on and just
  // outside the wheel (the inverse transforms read the input as H, S, V/L).
  std::mt19937 random(117);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<float> in;
  for (int i = 0; i < 8; ++i) in.insert(in.end(), {float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1), 0.0f});
  for (float grey : {0.0f, 0.25f, 0.5f, 1.0f}) in.insert(in.end(), {grey, grey, grey, 0.0f});
  // With 8 corners and 4 greys in front, these hues are inputs 12 to 17 in a failure message, and
  // random colours start at 18.
  for (float hue : {-0.25f, 1.0f, 1.0f / 6.0f, 0.5f, 2.0f / 3.0f, 1.25f}) in.insert(in.end(), {hue, 0.8f, 0.6f, 0.0f});
  for (int i = 0; i < 1000; ++i) in.insert(in.end(), {unit(random), unit(random), unit(random), 0.0f});
  const unsigned count = in.size() / 4;
  std::vector<float> out(count * 16);
  ASSERT_TRUE(run("LMV_testColourSpaces", count, in, out));

  // The device may fuse multiply-adds (-cl-mad-enable): a few float ulps.
  const float tolerance = 2e-6f;
  for (unsigned i = 0; i < count; ++i) {
    const float *c = &in[i * 4];
    // The rows must stay in the order of out[0] to out[3] in LMV_testColourSpaces, because the
    // loop below pairs them by f.
    float cpu[4][3];
    MP_RGBtoHSV(c[0], c[1], c[2], cpu[0][0], cpu[0][1], cpu[0][2]);
    MP_HSVtoRGB(c[0], c[1], c[2], cpu[1][0], cpu[1][1], cpu[1][2]);
    MP_RGBtoHSL(c[0], c[1], c[2], cpu[2][0], cpu[2][1], cpu[2][2]);
    MP_HSLtoRGB(c[0], c[1], c[2], cpu[3][0], cpu[3][1], cpu[3][2]);
    // ASSERT ends the test at the first difference, so a broken transform does not print thousands
    // of lines for the 1018 inputs.
    for (int f = 0; f < 4; ++f)
      for (int k = 0; k < 3; ++k)
        ASSERT_NEAR(out[i * 16 + f * 4 + k], cpu[f][k], tolerance)
            << "function " << f << " input " << i << " (" << c[0] << ", " << c[1] << ", " << c[2] << ")";
  }
}

TEST_F(PoclProgram, PixelReadersAddressRgb48Pictures) {
  // 4 x 2 picture; pixel (x, y) holds (1000 (x + 1) + 100 y, 2 * that, 30000 + x).
  std::vector<unsigned short> picture;
  // Rows are the outer loop, so pixel (x, y) starts at element 3 * (4 * y + x), the packed order
  // the readers are given.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      // The largest value is 4100 at (3, 1) and its double 8200, so the casts to unsigned short
      // lose nothing.
      const int v = 1000 * (x + 1) + 100 * y;
      picture.insert(picture.end(), {static_cast<unsigned short>(v),
                                     static_cast<unsigned short>(2 * v),
                                     static_cast<unsigned short>(30000 + x)});
    }
  // Takes fractional coordinates because the picture is linear in x and y, which makes this
  // formula equal to bilinear interpolation between pixels: pixel(2.5, 0) has red 3500 / 65535,
  // the mean of 3000 and 4000. Dividing by 65535 matches the 0 to 1 range expected of the readers.
  auto pixel = [](float x, float y) {
    const float v = 1000.0f * (x + 1) + 100.0f * y;
    return std::array<float, 3>{v / 65535.0f, 2 * v / 65535.0f, (30000.0f + x) / 65535.0f};
  };
  // The order is that of the calls in LMV_testReaders. Clip moves (-3, 5) to the nearest edge
  // pixel (0, 1), while Seemless wraps around, so column -1 is column 3 and column 4 is column 0.
  // The third entry is pixel (3, 1) minus pixel (0, 0).
  const std::array<float, 3> expected[] = {
      pixel(2, 0),  // NoClip
      pixel(0, 1),  // Clip of (-3, 5)
      {(4100.0f - 1000.0f) / 65535.0f, (8200.0f - 2000.0f) / 65535.0f, 3.0f / 65535.0f},
      pixel(3, 0),   // Seemless (-1, 0)
      pixel(0, 1),   // Seemless (4, 1)
      pixel(2.5f, 0),  // Bilinear halfway between columns 2 and 3
      pixel(3, 0),     // Bilinear past the last column: both neighbours are column 3
      pixel(1.25f, 0.5f),
  };
  std::vector<float> out(4 * std::size(expected), -1.0f);
  // One work item makes all eight reads, so sizex is 1 here; the kernel has the 4 x 2 picture size
  // written into its calls, and a different picture needs both changed.
  ASSERT_TRUE(run("LMV_testReaders", 1, picture, out));
  for (size_t i = 0; i < std::size(expected); ++i) {
    // The tolerance is less than a tenth of one 16-bit step, 1 / 65535 or about 1.5e-5, so being
    // off by a single level fails.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[i * 4 + k], expected[i][k], 1e-6f) << i << "/" << k;
    EXPECT_EQ(out[i * 4 + 3], 0.0f);
  }
}

}  // namespace
