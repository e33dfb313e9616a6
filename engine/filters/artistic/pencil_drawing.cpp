/*
 * Turns a picture into a pencil or coloured-pencil drawing by measuring how far each pixel's
 * luminance differs from its surroundings. RunPencil serves both entry points: it obtains memory,
 * builds the luminance plane and three lookup tables, then starts the row workers. For each pixel
 * StrokeAt reads plane and tables and yields a line strength and a mask, which EffectColour or
 * StorePlain turn into colour. Plane and tables must be complete before the first row worker runs.
 * Neighbours are read from the plane, not from the source, so writing over the source does not
 * disturb later pixels.
 */
#include "engine/filters/artistic/pencil_drawing.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/enhance_luminance_plane.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr int kWidthRow = 0;
constexpr int kHardnessRow = 1;
constexpr int kMaskRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

struct PencilJob {
  // Must stay the first member: the runners are handed &job.frame, and the workers cast that
  // context pointer back to PencilJob.
  EffectJobRecord frame;
  const uint16_t* plane = nullptr;  // Grey16 luminance of the source
  float differenceExponent = 0.0f;  // e1 + 0.001
  float hardnessExponent = 0.0f;    // e2
  int halfHeight = 2;               // o
  bool colour = false;              // coloured pencil
  bool panorama = false;            // columns wrap around the width
};

// D[65536 +- i] = (i / 65535)^(e1 + 0.001), M[i] = the mask curve,
// H[i] = (i / 65535)^e2, for the entries of the job.
void FillPencilTables(TaskFuncParams tp) {
  const PencilJob& job = *static_cast<const PencilJob*>(tp.context);
  const int start = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  if (start >= end) return;
  for (int i = start; i < end; ++i) {
    const float v = static_cast<float>(i) / 65535.0f;
    const float d = std::pow(v, job.differenceExponent);
    // Both signs of a difference share one value, so StrokeAt can index by neighbour minus centre
    // without taking an absolute value. Entry 65536 stands for difference zero and holds 0,
    // because the exponent is positive for sliders in 0..1.
    MP_DiffLUT[65536 + i] = d;
    MP_DiffLUT[65536 - i] = d;
    MP_PowerLUT[i] = std::pow(v, job.hardnessExponent);
  }
  // The record interleaves two sets of six values; the call takes the even entries first, then the
  // odd ones.
  const float* r = tp.params->p[kMaskRow];
  MP_fillSplineLUT(start, end, MP_SplineLUT, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                   r[11]);
}

// Line strength f and mask g of pixel (x, y).
struct Stroke {
  float f;
  float g;
};

Stroke StrokeAt(const PencilJob& job, int x, int y, const int* wrap, const MP_Params* params) {
  const int w = job.frame.width;
  const int h = job.frame.height;
  const uint16_t* plane = job.plane;
  const int l0 = plane[static_cast<size_t>(y) * w + x];
  // Moves the table's zero point to the centre luminance, so diff[l] is the entry for l - l0. With
  // l0 = 40000 and l = 40100 it reads entry 65636, a difference of 100.
  const float* diff = MP_DiffLUT + 65536 - l0;
  const int o = job.halfHeight;
  const int ky0 = y - o < 0 ? -y : -o;
  const int ky1 = y + o < h - 1 ? o : h - 1 - y;
  float total = 0.0f;
  int n = 0;
  for (int ky = ky0; ky <= ky1; ++ky) {
    int hw = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
    if (hw < 0) hw = 0;
    const uint16_t* row = plane + static_cast<size_t>(y + ky) * w;
    if (wrap) {
      // The index x + kx + w runs from x to x + 2w at most, so the cap at w keeps it within
      // 0..3w-1. A window wider than the picture counts some columns more than once.
      if (hw > w) hw = w;
      for (int kx = -hw; kx <= hw; ++kx) total += diff[row[wrap[x + kx + w]]];
      n += 2 * hw + 1;
    } else {
      const int kx0 = -hw < -x ? -x : -hw;
      const int kx1 = x + hw < w - 1 ? hw : w - 1 - x;
      for (int kx = kx0; kx <= kx1; ++kx) total += diff[row[x + kx]];
      n += kx1 - kx0 + 1;
    }
  }
  const float m = total / static_cast<float>(n);
  // Means below 0.4 give no line, and 0.4..1 is stretched to about 0..1. A mean of 0.7 gives F of
  // about 0.5, and with hardness exponent 0.4 f is about 0.76.
  const float F = (m - 0.4f) * 1.66666f;
  float f = 0.0f;
  if (F >= 0.0f) {
    const int i = static_cast<int>(F * 65535.0f);
    f = MP_PowerLUT[i > 65535 ? 65535 : i];
  }
  return {f, MP_SplineLUT[l0]};
}

// f = 0 gives white and f = 1 the full stroke: black for the pencil, the pixel's own colour for
// the coloured pencil. g = 0 leaves the photograph as it is.
MP_Color3 EffectColour(const PencilJob& job, const Stroke& s, const MP_Color3& c) {
  if (job.colour) {
    auto ch = [&](float v) { return s.g * (v * s.f + (1.0f - s.f)) + (1.0f - s.g) * v; };
    return {ch(c.r), ch(c.g), ch(c.b)};
  }
  const float line = s.g * (1.0f - s.f);
  return {line + (1.0f - s.g) * c.r, line + (1.0f - s.g) * c.g, line + (1.0f - s.g) * c.b};
}

// The plain store: the pencil mixes the 16-bit source sample directly,
// the coloured pencil stores its float colour held to 0..1.
void StorePlain(const PencilJob& job, const Stroke& s, const uint16_t* in, uint16_t* out) {
  if (job.colour) {
    MP_writePixel16(out, EffectColour(job, s, MP_readPixel16(in)));
    return;
  }
  const float line = (1.0f - s.f) * 65535.0f * s.g;
  for (int c = 0; c < 3; ++c) {
    const float v = static_cast<float>(in[c]) * (1.0f - s.g) + line;
    out[c] = v >= 65535.0f ? uint16_t(65535) : (v > 0.0f ? static_cast<uint16_t>(v) : uint16_t(0));
  }
}

template <bool Masked>
void PencilRows(TaskFuncParams tp) {
  const PencilJob& job = *static_cast<const PencilJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  const std::vector<int> table = job.panorama ? MP_effectWrapTable(r.width) : std::vector<int>();
  const int* wrap = table.empty() ? nullptr : table.data();
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * r.width * 3;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params, [&] {
          return EffectColour(job, StrokeAt(job, x, y, wrap, tp.params), MP_readPixel16(r.source + i));
        });
      } else {
        StorePlain(job, StrokeAt(job, x, y, wrap, tp.params), r.source + i, r.output + i);
      }
    }
  }
}

int RunPencil(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
              bool colour) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // 64-bit arithmetic, because the product can pass the int range: 40000 x 30000 x 2 is 2.4
  // billion.
  const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 2u;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!plane) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  PencilJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  job.plane = plane;
  job.colour = colour;
  job.panorama = MP_UI_GetPanoramaMode() != 0;
  // Slider 0 gives a total exponent of 0.261, slider 1 gives 0.101. A luminance difference of 1
  // percent then counts as about 0.30 or 0.63, so a higher slider lifts faint texture over the 0.4
  // cutoff in StrokeAt.
  const float e1 = 1.0f - (params->p[kWidthRow][0] * 0.16f + 0.74f);
  job.differenceExponent = e1 + 0.001f;
  job.hardnessExponent = (1.0f - params->p[kHardnessRow][0]) * 0.5f + 0.4f;
  // The window reaches at most the 500 rows the record's half widths cover.
  const int o = MP_effectKernelSize(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier);
  job.halfHeight = o < 2 ? 2 : o;

  MP_EnhanceLuminanceJob planeJob;
  planeJob.width = width;
  planeJob.source = source;
  planeJob.plane = plane;
  MP_RunEnhanceLuminancePlanePass(&planeJob, height, params);
  MP_effectRunTablePrePass(FillPencilTables, &job.frame, params);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? PencilRows<true> : PencilRows<false>, &job.frame, params, 1);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                            int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  return RunPencil(width, height, source, destination, params, false);
}

int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  return RunPencil(width, height, source, destination, params, true);
}
