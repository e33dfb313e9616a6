// Seam: stand-ins for the operator-mask plane functions (see the header).
#include "engine/framework/seams/operator_mask_seam.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/primitives/blur.h"

#include <cmath>
#include <cstring>

namespace {

struct LumContext {
  const uint16_t* source;
  const uint16_t* weights;
  uint16_t* destination;
  int width;
  float lr, lg, lb;
  bool perPixel;
};
LumContext g_lum;

void luminanceRows(TaskFuncParams tp) {
  const LumContext& c = *static_cast<const LumContext*>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(c.width);
    for (int x = 0; x < c.width; ++x) {
      const size_t i = row + static_cast<size_t>(x);
      const uint16_t* s = c.source + i * 3;
      if (c.perPixel) {
        const uint16_t* w = c.weights + i * 3;
        const uint64_t v = (uint64_t(s[0]) * w[0] + uint64_t(s[1]) * w[1] + uint64_t(s[2]) * w[2]) >> 15;
        c.destination[i] = static_cast<uint16_t>(v > 65535 ? 65535 : v);
      } else {
        const float v = s[0] * c.lr + s[1] * c.lg + s[2] * c.lb;
        c.destination[i] = static_cast<uint16_t>(v > 65535.0f ? 65535.0f : (v > 0.0f ? v : 0.0f));
      }
    }
  }
}

}  // namespace

void MP_calcLuminancePlane(const uint16_t* source, const uint16_t* weights, uint16_t* destination, int width,
                           int height, const MP_Params* params) {
  if (!source || !destination || !params || width <= 0 || height <= 0) return;
  g_lum = {source, weights, destination, width, params->lumr, params->lumg, params->lumb,
           weights != nullptr && MP_UI_GetLuminanceAutoPerPixel() > 0};
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_lum;
  MP_RunThreadRule(luminanceRows, base, height);
}

void MP_calcDetailMap(float sensitivity, int sign, float factor, int, int, int width, int height,
                      const uint16_t* source, uint16_t* destination, const MP_Params* params) {
  if (!source || !destination || width <= 0 || height <= 0) return;
  const bool panorama = params && params->panoramamode != 0;
  const float exponent = 1.0f / (1.0f + (sensitivity > 0.0f ? sensitivity : 0.0f));
  static const int w3[3] = {1, 2, 1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0.0f, sum2 = 0.0f;
      for (int dy = -1; dy <= 1; ++dy) {
        int yy = y + dy;
        yy = yy < 0 ? 0 : (yy >= height ? height - 1 : yy);
        for (int dx = -1; dx <= 1; ++dx) {
          int xx = x + dx;
          if (panorama) xx = (xx + width) % width;
          else xx = xx < 0 ? 0 : (xx >= width ? width - 1 : xx);
          const float v = source[static_cast<size_t>(yy) * width + xx] * (1.0f / 65535.0f);
          const float wgt = static_cast<float>(w3[dy + 1] * w3[dx + 1]) / 16.0f;
          sum += wgt * v;
          sum2 += wgt * v * v;
        }
      }
      const float centre = source[static_cast<size_t>(y) * width + x] * (1.0f / 65535.0f);
      const float variance = sum2 - sum * sum;
      float d = std::sqrt(variance > 0.0f ? variance : 0.0f) * 2.0f + std::fabs(centre - sum);
      d = std::pow(d < 1.0f ? d : 1.0f, exponent) * factor;
      if (sign < 0) d = 1.0f - d;
      d = d > 0.0f ? (d < 1.0f ? d : 1.0f) : 0.0f;
      destination[static_cast<size_t>(y) * width + x] = static_cast<uint16_t>(d * 65535.0f);
    }
  }
}

void MP_normalizeMaskPlane(uint16_t* plane, int width, int height, const MP_Params*) {
  if (!plane || width <= 0 || height <= 0) return;
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  uint16_t lo = 65535, hi = 0;
  for (size_t i = 0; i < n; ++i) {
    lo = plane[i] < lo ? plane[i] : lo;
    hi = plane[i] > hi ? plane[i] : hi;
  }
  if (hi <= lo) return;
  const uint32_t range = hi - lo;
  for (size_t i = 0; i < n; ++i) plane[i] = static_cast<uint16_t>((uint32_t(plane[i] - lo) * 65535u) / range);
}

void MP_blurMaskPlaneWithBuffer(uint16_t* plane, int width, int height, float radius, void* scratch) {
  if (!plane || !scratch || width <= 0 || height <= 0 || !(radius >= 1.0f)) return;
  const int total = radius > 1.0e6f ? 1000000 : static_cast<int>(radius);
  const int passes = total > 1 ? 2 : 1;
  if (MP_UI_GetPanoramaMode() != 0) {
    // Single-threaded, wrapping around the picture's edges.
    MP_Params rec;
    std::memset(&rec, 0, sizeof rec);
    rec.p[0][0] = static_cast<float>(total);
    rec.p[1][0] = static_cast<float>(passes);
    MP_BlurGrey16WrapSteps(width, height, plane, plane, 2, 2, &rec);
    return;
  }
  MP_MT_BlurUnsignedShortBufferKernelSizeTemp(total, passes, width, height, plane, plane, 2, 2, scratch);
}
