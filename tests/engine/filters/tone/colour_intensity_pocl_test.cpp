// The device form of the colour intensity on PoCL's CPU device, against the
// CPU kernel. The embedded program does not carry it (the kernel is switched
// off there, so the executor always runs the CPU kernel); this test builds
// it from its own source after the embedded program, whose helpers it uses.
//
// The device evaluates the logarithm, the power and the mask spline per
// pixel; the CPU looks them up in 65,536-entry tables at the truncated
// channel and luminance. One table step of a channel moves its curve value
// by at most e log2(2)^(e-1) / (2 ln 2) of a step, about 4.5 steps at the
// steepest exponent used here (6.25 near white), and the brightness keeper
// spreads that over the three channels; with the rounding of the two
// exponentials up to 6 levels are allowed, 1.5 on average. Exponents below
// 1 are steep at the dark end instead: the lifted black 0.001 lies at table
// step 65.535, read at 65, which lowers a dark channel's curve value by up
// to e x 0.8 % and, through the brightness keeper, moves a saturated
// pixel's bright channel by up to 20 levels. The device
// stores through the clamp of MP_storePixel16, so its result is clamped
// like the CPU's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/device_twin_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

namespace {

const char* const kDeviceSource = R"CL(
__kernel void MP_calcPixelColorIntensity(const unsigned int sizex, const unsigned int sizey,
                                         __global const ushort *source, __global ushort *dest,
                                         STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source) * 0.999f + 0.001f;
  float q = params->p[0][0];
  float e = q < 0.5f ? 10.0f * q / 4.0f : 10.0f * (q - 0.375f);
  float a = 1.0f / pow(M_LN2_F, e);
  float l = c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
  float k = MP_cubicSpline(l, params->p[1][0], params->p[1][2], params->p[1][4], params->p[1][6],
                           params->p[1][8], params->p[1][10], params->p[1][1], params->p[1][3],
                           params->p[1][5], params->p[1][7], params->p[1][9], params->p[1][11]);
  float4 t = pow(log(c + 1.0f), (float4)(e)) * a;
  float sum = t.x + t.y + t.z;
  float keep = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
  float4 f = (1.0f - k) * c + k * fmin(t * keep, 1.0f);
  float4 r = MP_calcLayerMethodOpacity(c, f, (int)params->p[2][0], params->p[2][1] * 0.01f);
  if (params->geometry_needed != 0) r = MP_calcGeometryMethod(c, r, x, y, sizex, sizey, 3, params);
  MP_storePixel16(r, x, y, sizex, dest);
}
)CL";

class ColourIntensityTwin : public PoclFixture<ToneKernelTest> {
 protected:
  static void SetUpTestSuite() { StartDevice(PoclTest::Program::kEmbeddedAndTests, kDeviceSource, true); }
};

// Noise over the whole range with the six-hue strip, greys and black in the
// first row.
tonetest::Picture Scene(int w, int h) {
  tonetest::Picture pic = TestPictures::Noise(w, h, 13);
  const tonetest::Picture strip = colourtest::Strip();
  std::copy(strip.begin(), strip.begin() + std::min(strip.size(), pic.size()), pic.begin());
  return pic;
}

}  // namespace

TEST_F(ColourIntensityTwin, DeviceFollowsTheCpuKernel) {
  struct Setting {
    float q;
    float mask[6];
    int method;
    float opacity;
    int tolerance;
  };
  const Setting settings[] = {
      {0.5625f, {1, 1, 1, 1, 1, 1}, 0, 100.0f, 6},
      {0.9f, {0.0f, 0.3f, 0.8f, 1.0f, 0.6f, 0.2f}, 0, 100.0f, 6},
      {0.2f, {1, 1, 1, 1, 1, 1}, 0, 100.0f, 20},  // e = 0.5
      {1.0f, {1, 1, 1, 1, 1, 1}, 0, 70.0f, 6},
      {0.8f, {0.2f, 0.5f, 0.7f, 0.9f, 1.0f, 1.0f}, 3, 100.0f, 6},
  };
  for (const Setting& s : settings) {
    for (const DeviceTwin::Size& size : DeviceTwin::kSizes) {
      SCOPED_TRACE("q " + std::to_string(s.q) + " method " + std::to_string(s.method) + " at " +
                   std::to_string(size.width) + "x" + std::to_string(size.height));
      MP_Params p = tonetest::record(2);
      p.p[0][0] = s.q;
      FilterTest::SetCurve(p, 1, s.mask);
      FilterTest::SetLayer(p, 2, s.method, s.opacity);
      const tonetest::Picture source = Scene(size.width, size.height);
      const tonetest::Picture want = FilterTest::RunKernel(MP_calcPixelColorIntensity, size.width, size.height, source, p);
      const tonetest::Picture got = DeviceTwin::Run(manager, "MP_calcPixelColorIntensity", size, source, p);
      EXPECT_LE(tonetest::maxDiff(got, want), s.tolerance);
      if (size.width * size.height > 1) {
        EXPECT_LE(tonetest::meanDiff(got, want), 1.5);
      }
      EXPECT_NE(want, source);
    }
  }
}
