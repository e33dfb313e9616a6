#include "engine/filters/detail/minmax_denoise.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/shared_tables.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/denoise_window.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr int kStrengthRow = 0;
constexpr int kMaskRow = 1;
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;

// What the workers read besides the frame's block: the strength terms.
struct MinMaxJob {
  KernelJobBlock frame;
  float s0 = 0.0f;    // 0.99 * p^0.25
  float gain = 1.0f;  // (1 - s0^4) * 10 + 1
  float s = 0.0f;     // s0^0.25
  bool panorama = false;
};
MinMaxJob g_job;

// Mask table (MP_SplineLUT) from the curve of row 1 and ratio table
// (MP_PowerLUT): entry v = 0.111111 / (v + 0.001), the neighbourhood sum
// times it being the neighbourhood mean over the centre.
void FillTables(TaskFuncParams tp) {
  const float* c = tp.params->p[kMaskRow];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, MP_SplineLUT, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                   c[7], c[9], c[11]);
  for (int v = tp.firstRow; v < tp.endRow; ++v) MP_PowerLUT[v] = 0.111111f / (static_cast<float>(v) + 0.001f);
}

// The factor F of pixel (x, y) and the plane value L at the pixel; the
// ratio table gives the neighbourhood mean over the centre.
float Factor(const MinMaxJob& job, int x, int y, int* centre) {
  const MP_MinMaxStrength strength{job.gain, job.s};
  return MP_minMaxFactor(job.frame.luminance, job.frame.width, job.frame.height, x, y, job.panorama, strength,
                         [](int sum, int L) { return static_cast<float>(sum) * MP_PowerLUT[L]; }, centre);
}

uint16_t Scaled(uint16_t c, float g) {
  const float v = static_cast<float>(c) * g;
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(v);
}

template <bool Full>
void Rows(TaskFuncParams tp) {
  const MinMaxJob& job = *static_cast<const MinMaxJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) {
    const uint16_t* in = b.source + i * 3;
    uint16_t* out = b.output + i * 3;
    if constexpr (Full) {
      MP_finishPixel(in, out, x, y, b.width, b.height, kGeometryRow, tp.params, b.blendMode, b.opacity,
                     [&](const MP_Color3& o) {
                       int L = 0;
                       const float F = Factor(job, x, y, &L);
                       const float m = MP_SplineLUT[L];
                       const float k = (1.0f - m) + m * F;
                       return MP_Color3{o.r * k, o.g * k, o.b * k};
                     });
    } else {
      int L = 0;
      const float F = Factor(job, x, y, &L);
      const float m = MP_SplineLUT[L];
      const float g = m * F + (1.0f - m);
      const uint16_t r = Scaled(in[0], g), gg = Scaled(in[1], g), bb = Scaled(in[2], g);
      out[0] = r;
      out[1] = gg;
      out[2] = bb;
    }
  });
}

}  // namespace

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination, int,
                              int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
  if (!plane) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(plane);
    return MP_OUTOFMEMORY;
  }

  g_job = MinMaxJob{};
  KernelJobBlock& b = g_job.frame;
  b.width = width;
  b.height = height;
  b.source = source;
  b.output = destination;
  b.luminance = plane;
  b.params = params;
  b.blendMode = MP_KernelBlendMode(params, kLayerRow);
  b.opacity = MP_KernelOpacity(params, kLayerRow);
  float p = params->p[kStrengthRow][0];
  p = p > 0.0f ? (p < 1.0f ? p : 1.0f) : 0.0f;  // a damaged preset stays on the slider
  g_job.s0 = 0.99f * std::pow(p, 0.25f);
  const float s02 = g_job.s0 * g_job.s0;
  g_job.gain = (1.0f - s02 * s02) * 10.0f + 1.0f;
  g_job.s = std::pow(g_job.s0, 0.25f);
  g_job.panorama = MP_UI_GetPanoramaMode() != 0;
  const bool full = MP_KernelNeedsMaskedWorker(params, kLayerRow);

  const int threads = MP_UI_GetThreadCount();
  MP_RunLuminancePlanePass(&b, params, threads);
  MP_RunKernelTablePass(FillTables, &b, params, threads < 16 ? threads : 16);
  // The frame's passes hand the block's address to the jobs; MinMaxJob starts with it.
  MP_RunKernelPasses(full ? Rows<true> : Rows<false>, &b, params, threads, 8);
  std::free(plane);
  return MP_SUCCESS;
}
