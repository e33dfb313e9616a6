#pragma once
// What the tests of the smoothing kernels share: a kernel record as the
// executor fills it, a reference form of the neighbourhood (written from the
// sampling rules, not from the engine's scan), the 14-bit luminance plane and
// the spatial weight, and pixel comparisons.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/params.h"
#include "engine/framework/kernel_extent.h"

namespace SmoothTest {

using Picture = std::vector<uint16_t>;
using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A record for a kernel with a radius slider in row 0, a second slider in row
// 1, a curve row 2 at 1 everywhere, the combo row 3 at blend mode 0 and 100 %,
// no geometry. Half widths for the slider's radius, quality step `loopstep`.
inline std::unique_ptr<MP_Params> Record(float radiusFraction, float slider, int loopstep = 1) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->loopstep = loopstep;
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 4.0f;
  p->cpu_loopstep_mulitplier = 11.375f;
  p->gpu_loopstep_mulitplier = 11.375f;
  p->p[0][0] = radiusFraction;
  p->p[1][0] = slider;
  for (int i = 0; i < 6; ++i) {
    p->p[2][2 * i] = 0.2f * i;
    p->p[2][2 * i + 1] = 1.0f;
  }
  p->p[3][0] = 0.0f;
  p->p[3][1] = 100.0f;
  const int r0 = static_cast<int>(radiusFraction * 500.0f);
  MP_calcKernelWidths(r0 > 1 ? r0 : 1, p.get());
  return p;
}

// Sets the curve of row 2 to the constant y.
inline void ConstantCurve(MP_Params& p, float y) {
  for (int i = 0; i < 6; ++i) p.p[2][2 * i + 1] = y;
}

// One additive geometry set in row 4 (centre and half sizes as fractions,
// sharp edge, strength 1).
inline void AddGeometrySet(MP_Params& p, float cx, float cy, float halfWidth, float halfHeight) {
  float* s = p.p[4];
  s[0] = 1.0f;
  s[1] = halfWidth;
  s[2] = halfHeight;
  s[3] = 1.0f;
  s[4] = 0.5f;
  s[5] = 1.0f;
  s[6] = cx;
  s[7] = cy;
}

// Radius and step of the sampling rule: r0 = trunc(fraction * 500),
// step = loopstep + r0 / 11, r0 lowered to a multiple of the step, at least 1.
struct Window {
  int radius, step;
};
inline Window WindowOf(const MP_Params& p) {
  int r0 = static_cast<int>(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
  const int d = static_cast<int>(p.cpu_loopstep_mulitplier) < 1 ? 1 : static_cast<int>(p.cpu_loopstep_mulitplier);
  const int step = p.loopstep + r0 / d;
  r0 -= r0 % step;
  return {r0 < 1 ? 1 : r0, step};
}

// The 14-bit luminance of a pixel.
inline int PlaneValue(const MP_Params& p, const uint16_t* px) {
  const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
            wb = static_cast<int>(p.lumb * 16384.0f);
  return (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
}

// exp(-n / 65535) with n = min(65535, trunc((dx^2 + dy^2) * 65535 / (2 r^2))).
inline double SpatialWeight(int dx, int dy, int r) {
  const float scale = 65535.0f / (static_cast<float>(r) * 2.0f * static_cast<float>(r));
  const float d = static_cast<float>(dx * dx + dy * dy) * scale;
  const int n = d >= 65535.0f ? 65535 : static_cast<int>(d);
  return std::exp(-n / 65535.0);
}

// Calls visit(sx, sy, kx, ky) for the samples of (x, y): rows and columns are
// the offsets -reach + i * step that lie inside the picture (rows: reach r;
// columns: reach lx[500 + ky]); in panorama mode rows near the top start at
// row 0 itself and columns wrap around the width.
template <typename Visit>
void ForEachSample(const MP_Params& p, const Window& w, int width, int height, bool panorama, int x, int y,
                   Visit visit) {
  const int rowStart = (panorama && y - w.radius < 0) ? -y : -w.radius;
  for (int ky = rowStart; ky <= w.radius; ky += w.step) {
    if (y + ky < 0 || y + ky >= height) continue;
    const int half = p.lx[500 + ky];
    for (int kx = -half; kx <= half; kx += w.step) {
      int sx = x + kx;
      if (panorama) {
        sx = ((sx % width) + width) % width;
      } else if (sx < 0 || sx >= width) {
        continue;
      }
      visit(sx, y + ky, kx, ky);
    }
  }
}

// Every sample of `got` within `tolerance` of `want`; reports the first miss.
inline void ExpectClose(const Picture& got, const Picture& want, int tolerance, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i)
    ASSERT_NEAR(got[i], want[i], tolerance) << what << ": sample " << i << " (pixel " << i / 3 << ")";
}

// Runs a CPU kernel into a destination pre-filled with 7.
inline Picture RunKernel(Kernel kernel, int width, int height, const Picture& source, MP_Params& params,
                   int expected = 0) {
  Picture in = source, out(source.size(), 7);
  EXPECT_EQ(kernel(width, height, in.data(), out.data(), 6, 6, &params), expected);
  EXPECT_EQ(in, source) << "the source is only read";
  return out;
}

}  // namespace SmoothTest
