#include <cmath>
#include <cstdint>

#include "engine/core/alloc.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/merge/merge_internal.h"
#include "engine/prepare/exposure_curves.h"

namespace {

// 1/65535 as the engine's single-precision constant.
const float kInv65535 = 1.0f / 65535.0f;

struct SyntheticContext {
  int width = 0;
  double exponent = 1.0;  // x - 1 of the table
  bool brighten = false;
  float offset = 0.0f;
  float lum[3] = {};
  const unsigned short *source = nullptr;
  unsigned short *destination = nullptr;
};

SyntheticContext g_context;

void powRange(TaskFuncParams task) {
  const SyntheticContext &c = *static_cast<const SyntheticContext *>(task.context);
  for (int i = task.firstRow; i < task.endRow; ++i)
    lmv::merge::g_Pow[i] = static_cast<float>(std::pow(static_cast<double>(i) / 65535.0, c.exponent));
}

void pixelRows(TaskFuncParams task) {
  const SyntheticContext &c = *static_cast<const SyntheticContext *>(task.context);
  const float *pow = lmv::merge::g_Pow;
  const size_t first = static_cast<size_t>(task.firstRow) * c.width;
  const size_t end = static_cast<size_t>(task.endRow) * c.width;
  for (size_t i = first; i < end; ++i) {
    const unsigned short *s = c.source + i * 3;
    float ch[3] = {s[0] * kInv65535, s[1] * kInv65535, s[2] * kInv65535};
    const float l = ch[0] * c.lum[0] + ch[1] * c.lum[1] + ch[2] * c.lum[2];
    const float at = (l + 0.001f) * 65535.0f;
    // The upper limit is the table's end; the lower one and a value that is
    // not a number only arise from odd luminance weights.
    const int index = at >= 65535.0f ? 65535 : (at > 0.0f ? static_cast<int>(at) : 0);
    const float F = pow[index];
    unsigned short *d = c.destination + i * 3;
    for (int k = 0; k < 3; ++k) {
      float v = F * ch[k] + c.offset;
      if (c.brighten) {
        if (v > 1.0f) v = 1.0f;
      } else if (v < 0.0f) {
        v = 0.0f;
      }
      v *= 65535.0f;
      d[k] = static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f);
    }
  }
}

}  // namespace

int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short *source,
                                       unsigned short *destination, int sourceBytesPerPixel,
                                       int destinationBytesPerPixel, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_SUCCESS;
  if (sourceBytesPerPixel != 6 || destinationBytesPerPixel != 6) {
    MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
    return MP_SUCCESS;
  }
  SyntheticContext &c = g_context;
  c = SyntheticContext{};
  const float v = params->p[0][0];
  float x;
  if (v > 0.5f) {
    const float s = (v - 0.5f) * 2.0f;
    x = 1.0f / (1.0f + 2.0f * s);
    c.offset = s * 0.5f;
    c.brighten = true;
  } else {
    const float s = (0.5f - v) * 2.0f;
    x = 1.0f + 2.0f * s;
    c.offset = -s * 0.125f;
  }
  c.exponent = static_cast<double>(x) - 1.0;
  c.width = width;
  c.lum[0] = params->lumr;
  c.lum[1] = params->lumg;
  c.lum[2] = params->lumb;
  c.source = source;
  c.destination = destination;

  TaskFuncParams base{};
  base.params = params;
  base.context = &c;
  MP_RunThreadRule(powRange, base, 65536);
  MP_RunThreadRule(pixelRows, base, height);
  return MP_SUCCESS;
}
