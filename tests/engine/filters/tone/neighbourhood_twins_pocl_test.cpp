// Device forms of the local white balance, the light tuner, the photo
// reflector, the directional blur, the motion-blur reduction and the radial
// blur on PoCL's CPU device, against their CPU kernels. The embedded program
// leaves these kernels out (the executor always runs the CPU kernels); the
// test builds them from its own source after the embedded program, whose
// helpers it uses. They compute the CPU kernels' formulas, evaluated
// directly instead of through tables:
// - luminances are float dot products of the colour (the CPU's 14-bit plane
//   lies up to 2 / 16384 lower with these Rec. 601 weights); exponentials,
//   powers, square roots, sines and cosines are the device's own;
// - the local white balance aligns its first row to the step also in
//   panorama mode (compared here in panorama mode with step 1 only);
// - the radial blur tests the bounds on the position before truncating it.
// Each comparison states what the evaluation differences can amount to.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/settings.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/tone/directional_blur.h"
#include "engine/filters/tone/local_white_balance.h"
#include "engine/filters/tone/radial_blur.h"
#include "engine/filters/tone/relief_light.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/device_twin_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

namespace {

using tonetest::Picture;

const char* const kDeviceSource = R"CL(
float twinLum(float4 c, STRUCTTYPE Params *params)
{
  return c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
}

// Odd profile of the relief gradient: the light tuner's Gaussian
// (harmonic 0) or the soft relief's k / (|t| + 1).
float twinProfile(int t, int k)
{
  float kk = (float)k * (float)k;
  return MYEXP(-(float)(t * t) / kk) / (3.1415927f * kk);
}

float2 twinReliefGradient(int x, int y, int sizex, int sizey, int k, float y0, __global const ushort *source,
                          STRUCTTYPE Params *params)
{
  float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
  int t0 = max(-k, -y);
  int t1 = min(k, sizey - 1 - y);
  for (int ty = t0; ty <= t1; ++ty) {
    int w = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ty], 0, MP_MAX_KERNEL_HEIGHT);
    int tx0 = params->panoramamode ? -w : max(-w, -x);
    int tx1 = params->panoramamode ? w : min(w, sizex - 1 - x);
    float rowSum = 0.0f;
    for (int tx = tx0; tx <= tx1; ++tx) {
      int col = params->panoramamode ? MP_wrapColumn(x + tx, sizex) : x + tx;
      float d = y0 - twinLum(MP_tex2D16intNoClip(col, y + ty, sizex, source), params);
      float kt = tx == 0 ? 0.0f : twinProfile(tx, k);
      sx += d * (tx > 0 ? kt : -kt);
      ax += kt;
      rowSum += d;
    }
    float kr = ty == 0 ? 0.0f : twinProfile(ty, k);
    sy += rowSum * (ty > 0 ? kr : -kr);
    ay += (float)(tx1 - tx0 + 1) * kr;
  }
  return (float2)(ax > 0.0f ? sx / ax : sx, ay > 0.0f ? sy / ay : sy);
}

int twinSize(float f)
{
  return f >= 500.0f ? 500 : (f >= 1.0f ? (int)f : 1);
}

__kernel void MP_calcPixelLightTuner(const unsigned int sizex, const unsigned int sizey,
                                     __global const ushort *source, __global ushort *dest,
                                     STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params) : 1.0f;
  if (g > 0.0f) {
    int k = twinSize(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    float e = params->p[1][0] * 2.0f + 0.001f;
    float3 L = (float3)((params->p[2][0] - 0.5f) * 0.5f, (params->p[2][1] - 0.5f) * 0.5f, 0.1f);
    float2 gr = twinReliefGradient(x, y, sizex, sizey, k, twinLum(c, params), source, params);
    float a = (gr.x * L.x + gr.y * L.y + L.z) / (MYSQRT(gr.x * gr.x + gr.y * gr.y + 1.0f) * length(L));
    float f = MYPOW(fabs(a), e) * (1.0f + e / 2.0f);
    r = MP_calcLayerMethodOpacity(c, c * f, (int)params->p[3][0], params->p[3][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}

__kernel void MP_calcPixelAddReflector(const unsigned int sizex, const unsigned int sizey,
                                       __global const ushort *source, __global ushort *dest,
                                       STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params) : 1.0f;
  if (g > 0.0f) {
    int k = twinSize(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier);
    float3 L = (float3)((params->p[0][0] - 0.5f) * 0.5f, (params->p[0][1] - 0.5f) * 0.5f, 0.15f);
    float y0 = twinLum(c, params);
    float2 gr = twinReliefGradient(x, y, sizex, sizey, k, y0, source, params);
    float a = (gr.x * L.x + gr.y * L.y + 0.125f * L.z) / (MYSQRT(gr.x * gr.x + gr.y * gr.y + 0.015625f) * length(L));
    float s = y0 * 0.95f * MYPOW(fabs(a), 4.001f) * (1.0f + 4.001f / 2.0f) * length(L);
    float4 rf = (float4)(params->p[1][2], params->p[1][3], params->p[1][4], 0.0f);
    float top = fmax(rf.x, fmax(rf.y, rf.z)) + 0.001f;
    r = MP_calcLayerMethodOpacity(c, c + rf / top * s, (int)params->p[2][0], params->p[2][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}

__kernel void MP_calcPixelLocalWhitebalance(const unsigned int sizex, const unsigned int sizey,
                                            __global const ushort *source, __global ushort *dest,
                                            STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params) : 1.0f;
  if (g > 0.0f) {
    float f0 = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    int r0 = f0 >= 500.0f ? 500 : (f0 > 0.0f ? (int)f0 : 0);
    int s = max(MP_calcLoopstep(params->loopstep, r0, params->gpu_loopstep_mulitplier), 1);
    int R = r0 - r0 % s;
    if (R < 1) R = 1;
    float b = params->p[1][0] * 0.45f;
    float l0 = twinLum(c0, params);
    float twoR2 = 2.0f * (float)R * (float)R;
    float4 S = (float4)(0.0f);
    float SW = 0.0f;
    int ky0 = -R;
    while (y + ky0 < 0) ky0 += s;
    int ky1 = y + R < (int)sizey - 1 ? R : (int)sizey - 1 - y;
    for (int ky = ky0; ky <= ky1; ky += s) {
      int w = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
      int kx0 = -w;
      int kx1 = w;
      if (!params->panoramamode) {
        while (x + kx0 < 0) kx0 += s;
        kx1 = x + w < (int)sizex - 1 ? w : (int)sizex - 1 - x;
      }
      for (int kx = kx0; kx <= kx1; kx += s) {
        int col = params->panoramamode ? MP_wrapColumn(x + kx, sizex) : x + kx;
        float4 cn = MP_tex2D16intNoClip(col, y + ky, sizex, source);
        float w2 = fmax(MYEXP(-(float)(kx * kx + ky * ky) / twoR2), 0.36787944f) / (fabs(l0 - twinLum(cn, params)) + 0.001f);
        S += cn * w2;
        SW += w2;
      }
    }
    float4 f = c0;
    if (SW > 0.0f) {
      float4 a = pow(S / SW, (float4)(2.0f));
      float v = fmax(a.x, fmax(a.y, a.z));
      float4 n = v > 0.0f ? a / v : a;
      float K = 1.0f + 0.33333f * (n.x + n.y + n.z);
      f = c0 * ((K - n) * (K - n) * b + (1.0f - b));
    }
    r = MP_calcLayerMethodOpacity(c0, f, (int)params->p[2][0], params->p[2][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}

// The directional mean along the line of rows 1 (x1, y1, x2, y2), as the CPU
// samples it: N samples from (x, y) - line / 8 in steps of step / len of a
// quarter of the line, truncated toward zero, clamped (columns wrapped once
// in panorama mode).
float4 twinLineMean(int x, int y, int sizex, int sizey, __global const ushort *source, STRUCTTYPE Params *params)
{
  float dx = (float)sizex * params->p[1][2] - (float)sizex * params->p[1][0];
  float dy = (float)sizey * params->p[1][3] - (float)sizey * params->p[1][1];
  float segx = dx / 4.0f, segy = dy / 4.0f;
  int len = (int)MYSQRT(segx * segx + segy * segy);
  int step = max(1, (int)pow((float)max(len - 1000, 0), 0.125f));
  int maxlen = (int)(500.0f * fmin(params->previewscalingfactor, 1.0f));
  len = max(1, min(len, maxlen));
  int n = (len + step - 1) / step;
  float share = (float)step / (float)len;
  // The advance is rounded once, as on the host, so that the repeated
  // additions meet the same positions.
  float incx = share * segx;
  float incy = share * segy;
  float px = (float)x - dx / 8.0f;
  float py = (float)y - dy / 8.0f;
  float4 sum = (float4)(0.0f);
  for (int k = 0; k < n; ++k) {
    int sx = (int)px;
    int sy = clamp((int)py, 0, (int)sizey - 1);
    if (params->panoramamode) {
      if (sx < 0) sx += sizex;
      if (sx >= (int)sizex) sx -= sizex;
    }
    sx = clamp(sx, 0, (int)sizex - 1);
    sum += MP_tex2D16intNoClip(sx, sy, sizex, source);
    px += incx;
    py += incy;
  }
  return sum * share;
}

float twinMask(float4 c, STRUCTTYPE Params *params)
{
  return MP_cubicSpline(twinLum(c, params), params->p[2][0], params->p[2][2], params->p[2][4], params->p[2][6],
                        params->p[2][8], params->p[2][10], params->p[2][1], params->p[2][3], params->p[2][5],
                        params->p[2][7], params->p[2][9], params->p[2][11]);
}

__kernel void MP_calcPixelDirBlur(const unsigned int sizex, const unsigned int sizey,
                                  __global const ushort *source, __global ushort *dest, STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params) : 1.0f;
  if (g > 0.0f) {
    float4 b = twinLineMean(x, y, sizex, sizey, source, params);
    float v = twinMask(c, params);
    float w = params->p[0][0];
    float4 q = fmin((float4)(1.0f), 0.707f * (b * b + c * c));
    float4 f = (1.0f - v) * c + v * ((1.0f - w) * b + w * q);
    r = MP_calcLayerMethodOpacity(c, f, (int)params->p[3][0], params->p[3][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}

__kernel void MP_calcPixelDirSharpen(const unsigned int sizex, const unsigned int sizey,
                                     __global const ushort *source, __global ushort *dest,
                                     STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params) : 1.0f;
  if (g > 0.0f) {
    float4 d = twinLineMean(x, y, sizex, sizey, source, params);
    float4 p = pow(fabs(d - c), (float4)(0.65f));
    float4 sharpened = select(c + p, c - p, isgreaterequal(d, c));
    float k = params->p[0][0];
    float v = twinMask(c, params);
    float4 f = v * ((1.0f - k) * c + k * sharpened) + (1.0f - v) * c;
    r = MP_calcLayerMethodOpacity(c, f, (int)params->p[3][0], params->p[3][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}

__kernel void MP_calcPixelRadialBlur(const unsigned int sizex, const unsigned int sizey,
                                     __global const ushort *source, __global ushort *dest,
                                     STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params) : 1.0f;
  if (g > 0.0f) {
    int n = clamp((int)(params->p[0][0] * 200.0f * params->previewscalingfactor), 0, 200);
    float A = (1.0f - params->p[1][0] - 0.5f) * 2.0f * 3.1415927f;
    float hw = (float)sizex / 2.0f, hh = (float)sizey / 2.0f;
    float dx = (float)x - hw, dy = (float)y - hh;
    float rad = MYSQRT(dx * dx + dy * dy);
    float a0 = atan2(dy, dx);
    float4 sum = (float4)(0.0f);
    int j = 0;
    for (int i = 0; i < n; ++i) {
      float ang = a0 + ((float)i / params->previewscalingfactor) * 0.002f * A - 1.5707964f;
      float px = -native_sin(ang) * rad + hw;
      float py = native_cos(ang) * rad + hh;
      if (px >= 0.0f && px < (float)sizex && py >= 0.0f && py < (float)sizey) {
        sum += MP_tex2D16intNoClip((int)px, (int)py, sizex, source);
        ++j;
      }
    }
    float4 f = j > 0 ? sum / (float)j : c;
    r = MP_calcLayerMethodOpacity(c, f, (int)params->p[2][0], params->p[2][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
)CL";

class NeighbourhoodTwins : public PoclFixture<ToneKernelTest> {
 protected:
  static void SetUpTestSuite() { StartDevice(PoclTest::Program::kEmbeddedAndTests, kDeviceSource, true); }

  // Runs the CPU kernel and its device form with the same record (the
  // panorama switch of the record also set for the CPU); returns the
  // largest and the mean difference and checks the record changes the picture.
  void compare(tonetest::Kernel cpu, const char* name, const DeviceTwin::Size& size, const Picture& source,
               const MP_Params& p, int maxTolerance, double meanTolerance) {
    MP_UI_SetPanoramaMode(p.panoramamode);
    const Picture want = FilterTest::RunKernel(cpu, size.width, size.height, source, p);
    MP_UI_SetPanoramaMode(0);
    const Picture got = DeviceTwin::Run(manager, name, size, source, p);
    EXPECT_LE(tonetest::maxDiff(got, want), maxTolerance);
    if (size.width * size.height > 1) {
      EXPECT_LE(tonetest::meanDiff(got, want), meanTolerance);
      EXPECT_NE(want, source) << "the record should change the picture";
    }
  }
};

// Soft colour blocks with noise and a few special pixels: slopes for the
// relief, edges for the blurs, casts for the white balance.
Picture Scene(int w, int h) {
  Picture pic = TestPictures::Noise(w, h, 31, 0, 3000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = 3 * (static_cast<size_t>(y) * w + x);
      const int block = (x / 6 + y / 5) % 3;
      pic[i] += static_cast<uint16_t>(block == 0 ? 45000 : 15000 + 300 * x % 9000);
      pic[i + 1] += static_cast<uint16_t>(block == 1 ? 40000 : 20000);
      pic[i + 2] += static_cast<uint16_t>(block == 2 ? 35000 : 12000 + 200 * y);
    }
  const uint16_t special[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {30000, 30000, 30000}};
  for (size_t i = 0; i < std::min<size_t>(pic.size() / 3, 3); ++i) std::copy(special[i], special[i] + 3, &pic[3 * i]);
  return pic;
}

// A smooth picture: a neighbour differs by at most 330 levels, so a sample
// position truncated to the neighbouring pixel costs little.
Picture Smooth(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        pic[3 * (static_cast<size_t>(y) * w + x) + c] = static_cast<uint16_t>(8000 + 150 * x + 180 * y + 5000 * c);
  return pic;
}

std::string Trace(const char* what, const DeviceTwin::Size& size) {
  return std::string(what) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
}

TEST_F(NeighbourhoodTwins, LightTunerAndReflectorFollowTheCpuKernels) {
  // The gradient sums differences of luminances that the CPU reads from its
  // plane 2 / 16384 low; the factor is a power of the cosine that the CPU
  // reads from a table at steps of 1/65535. Over the slopes of this scene
  // that is a few levels; the relief gradient is normalised, so the
  // luminance scale cancels in it.
  struct Setting {
    const char* name;
    bool reflector;
    float a, b, c;  // radius, sharpness, light x (light tuner) or light x, y, (reflector)
    int panorama;
  } settings[] = {
      {"light tuner defaults", false, 0.1f, 0.5f, 0.4f, 0},
      {"light tuner sharp, panorama", false, 0.06f, 1.0f, 0.9f, 1},
      {"reflector defaults", true, 0.25f, 0.25f, 0.0f, 0},
      {"reflector from the right, panorama", true, 0.9f, 0.6f, 0.0f, 1},
  };
  for (const Setting& s : settings) {
    for (const DeviceTwin::Size& size : DeviceTwin::kSizes) {
      SCOPED_TRACE(Trace(s.name, size));
      MP_Params p = tonetest::record(s.reflector ? 2 : 3);
      if (s.reflector) {
        p.previewscalingfactor = 0.2f;  // k = 5
        p.p[0][0] = s.a;
        p.p[0][1] = s.b;
        p.p[1][2] = 0.9f;
        p.p[1][3] = 0.7f;
        p.p[1][4] = 0.4f;
        MP_calcKernelWidths(MP_reflectorKernelSize(&p), &p);
      } else {
        p.p[0][0] = s.a;
        p.p[1][0] = s.b;
        p.p[2][0] = s.c;
        p.p[2][1] = 0.3f;
        MP_calcKernelWidths(MP_lightTunerKernelSize(&p), &p);
      }
      p.panoramamode = s.panorama;
      compare(s.reflector ? MP_calcPixelAddReflector : MP_calcPixelLightTuner,
              s.reflector ? "MP_calcPixelAddReflector" : "MP_calcPixelLightTuner", size, Scene(size.width, size.height),
              p, 6, 1.0);
    }
  }
}

TEST_F(NeighbourhoodTwins, LocalWhiteBalanceFollowsTheCpuKernel) {
  // The CPU truncates the mean level before squaring it and weighs the
  // luminance differences of its 14-bit plane. The similarity weight
  // 1 / (|dL| + 0.001) is steep near 0 (a luminance 1e-4 apart moves it by a
  // tenth), so neighbours of nearly the same luminance weigh a little
  // differently: up to 10 levels, 1.5 on average.
  struct Setting {
    const char* name;
    float radius, strength;
    int loopstep, panorama;
    float opacity;
  } settings[] = {
      {"radius 3", 0.0061f, 1.0f, 1, 0, 100.0f},
      {"radius 6, step 2", 0.0121f, 0.7f, 2, 0, 100.0f},
      {"radius 4, panorama", 0.0081f, 1.0f, 1, 1, 60.0f},
  };
  for (const Setting& s : settings) {
    for (const DeviceTwin::Size& size : DeviceTwin::kSizes) {
      SCOPED_TRACE(Trace(s.name, size));
      MP_Params p = tonetest::record(2);
      p.p[0][0] = s.radius;
      p.p[1][0] = s.strength;
      p.p[2][1] = s.opacity;
      p.loopstep = s.loopstep;
      p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 17.5f;
      int r = 0, step = 0;
      MP_calcKernelRadiusAndStep(&p, 0, &r, &step);
      MP_calcKernelWidths(r, &p);
      p.panoramamode = s.panorama;
      compare(MP_calcPixelLocalWhitebalance, "MP_calcPixelLocalWhitebalance", size, Scene(size.width, size.height), p,
              10, 1.5);
    }
  }
}

TEST_F(NeighbourhoodTwins, DirectionalBlurAndMotionBlurReductionFollowTheCpuKernels) {
  // Same samples on both: the end points are binary fractions, so that the
  // line vector is exact whatever the device contracts into multiply-adds,
  // and the advance per sample is rounded once on both sides. What differs
  // is the mask, the spline evaluated at the luminance instead of its table
  // at the truncated luminance, and for the motion-blur reduction the power
  // |d - c|^0.65, steepest at 0: the CPU's table entry at the truncated
  // difference lies up to (1/65535)^0.65 = 49 levels below the power itself,
  // times the strength.
  struct Setting {
    const char* name;
    bool sharpen;
    float glowOrStrength, x1, y1, x2, y2;
    int panorama;
    int maxTolerance;
    double meanTolerance;
  } settings[] = {
      {"blur along a diagonal", false, 0.8f, 0.125f, 0.875f, 0.875f, 0.125f, 0, 2, 0.5},
      {"blur, panorama, horizontal", false, 0.3f, 0.0625f, 0.5f, 0.9375f, 0.5f, 1, 2, 0.5},
      {"sharpen along a diagonal", true, 0.5f, 0.125f, 0.875f, 0.875f, 0.125f, 0, 26, 2.0},
      {"sharpen, panorama", true, 1.0f, 0.0625f, 0.375f, 0.9375f, 0.625f, 1, 50, 2.0},
  };
  const float mask[6] = {0.2f, 0.6f, 1.0f, 1.0f, 0.8f, 0.5f};
  for (const Setting& s : settings) {
    for (const DeviceTwin::Size& size : DeviceTwin::kSizes) {
      SCOPED_TRACE(Trace(s.name, size));
      MP_Params p = tonetest::record(3);
      p.p[0][0] = s.glowOrStrength;
      p.p[1][0] = s.x1;
      p.p[1][1] = s.y1;
      p.p[1][2] = s.x2;
      p.p[1][3] = s.y2;
      FilterTest::SetCurve(p, 2, mask);
      p.panoramamode = s.panorama;
      compare(s.sharpen ? MP_calcPixelDirSharpen : MP_calcPixelDirBlur,
              s.sharpen ? "MP_calcPixelDirSharpen" : "MP_calcPixelDirBlur", size, Scene(size.width, size.height), p,
              s.maxTolerance, s.meanTolerance);
    }
  }
}

TEST_F(NeighbourhoodTwins, RadialBlurFollowsTheCpuKernel) {
  // The CPU turns by a sine table at fixed-point angles, the device by its
  // own sine: a position just below a whole pixel on one side may be just
  // above it on the other, so a sample may read the neighbouring pixel (at
  // most 330 levels apart in this smooth picture). Beyond the inner circle
  // the sample sets themselves differ: the device rejects positions between
  // -1 and 0 where the CPU, truncating first, reads row or column 0; there
  // only the mean over the picture is bounded.
  struct Setting {
    const char* name;
    float length, angle, scale;
  } settings[] = {
      {"defaults", 0.3f, 0.55f, 1.0f},
      {"long turn the other way", 1.0f, 0.2f, 1.0f},
      {"preview half size", 0.6f, 0.8f, 0.5f},
  };
  for (const Setting& s : settings) {
    for (const DeviceTwin::Size& size : DeviceTwin::kSizes) {
      SCOPED_TRACE(Trace(s.name, size));
      MP_Params p = tonetest::record(2);
      p.p[0][0] = s.length;
      p.p[1][0] = s.angle;
      p.previewscalingfactor = s.scale;
      const Picture source = Smooth(size.width, size.height);
      const Picture want = FilterTest::RunKernel(MP_calcPixelRadialBlur, size.width, size.height, source, p);
      const Picture got = DeviceTwin::Run(manager, "MP_calcPixelRadialBlur", size, source, p);
      const float inner = static_cast<float>(std::min(size.width - 10, size.height - 10)) / 2.0f;
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
          const float dx = x - size.width / 2.0f, dy = y - size.height / 2.0f;
          if (std::sqrt(dx * dx + dy * dy) >= inner) continue;
          for (int c = 0; c < 3; ++c) {
            const size_t i = 3 * (static_cast<size_t>(y) * size.width + x) + c;
            ASSERT_LE(std::abs(got[i] - want[i]), 331) << x << "," << y;
          }
        }
      EXPECT_LE(tonetest::meanDiff(got, want), 60.0);
      if (size.width > 1) {
        EXPECT_NE(want, source);
      }
    }
  }
}

}  // namespace
