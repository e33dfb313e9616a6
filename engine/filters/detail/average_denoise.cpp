/*
 * Smooths a picture of three 16-bit channels by mixing pixels with the mean of their 3 x 3
 * neighbourhood, in two variants. Both entry points put the controls into the shared g_job, run
 * row workers that read the source and write the scratch image, and copy that image to the
 * destination at the end. The first variant weighs the mean by an edge measure and a luminance
 * mask, both looked up in tables that have to be filled before its rows run. The second needs no
 * tables and works from a strength and a mix value.
 */
#include "engine/filters/detail/average_denoise.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/shared_tables.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/denoise_window.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

// MP_calcPixelDeNoiseAverage
constexpr int kSharpnessRow = 0;
constexpr int kMaskRow = 1;
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;
// MP_calcPixelSubDeNoiseAverage
constexpr int kSubStrengthRow = 0;
constexpr int kSubMixRow = 1;
constexpr int kSubGeometryRow = 2;

// frame has to stay the first member: the passes are started with the address of frame, and the
// workers cast the context pointer back to AverageJob.
struct AverageJob {
  KernelJobBlock frame;
  float exponent = 0.005f;  // s + 0.005
  float strength = 0.0f;    // w
  float mix = 0.0f;         // v
  int mixFixed = 0;         // (int)(v x 16384)
  int lr = 0, lg = 0, lb = 0;  // 14-bit luminance weights (x 16383)
  bool panorama = false;
};
// Holds the state of one run at a time; the workers only read it, so everything has to be set
// before the passes start.
AverageJob g_job;

// With weights that add up to 16383, the sum for white is 65535 x 16383 = 1073659905, which still
// fits an int; the shift then gives 65531.
inline int Luminance(const AverageJob& job, const uint16_t* px) {
  return (px[0] * job.lr + px[1] * job.lg + px[2] * job.lb) >> 14;
}

// Holds a value to 0..65535 so that it can index the 65536-entry tables.
inline int Level(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// Edge table (MP_PowerLUT): entry i = (i / 65535)^(s + 0.005); mask table
// (MP_SplineLUT) from the curve of row 1.
void FillTables(TaskFuncParams tp) {
  const AverageJob& job = *static_cast<const AverageJob*>(tp.context);
  const float* c = tp.params->p[kMaskRow];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, MP_SplineLUT, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                   c[7], c[9], c[11]);
  // The added 0.005 keeps the exponent above zero at s = 0, so equal luminances give 0 and not
  // pow(0, 0) = 1. At s = 0 a difference of one level already gives about 0.95; at s = 1 the curve
  // is nearly linear.
  for (int i = tp.firstRow; i < tp.endRow; ++i)
    MP_PowerLUT[i] = std::pow(static_cast<float>(i) * MP_INV65535F, job.exponent);
}

// The block result of pixel (x, y) with the centre colour c (0..1).
MP_Color3 AverageOf(const AverageJob& job, const MP_Params* params, int x, int y, const MP_Color3& c) {
  const KernelJobBlock& b = job.frame;
  const int w = b.width;
  const MP_DenoiseColumns cols = MP_denoiseColumns(x, w, job.panorama);
  // Offsets of the three rows in pixels; panorama mode affects only the columns here.
  const size_t rows[3] = {static_cast<size_t>(MP_denoiseRow(y - 1, b.height)) * w, static_cast<size_t>(y) * w,
                          static_cast<size_t>(MP_denoiseRow(y + 1, b.height)) * w};
  const int L = Level(static_cast<int>((c.r * params->lumr + c.g * params->lumg + c.b * params->lumb) * 65535.0f));
  // All nine positions enter the mean; the eight around the centre (by
  // position, also where a clamped one repeats the centre) the edge measure.
  const int cs[3] = {cols.left, cols.centre, cols.right};
  float edges = 0.0f;
  int sum[3] = {0, 0, 0};
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      const uint16_t* px = b.source + (rows[r] + cs[k]) * 3;
      sum[0] += px[0];
      sum[1] += px[1];
      sum[2] += px[2];
      if (r == 1 && k == 1) continue;
      const int d = L - Luminance(job, px);
      edges += MP_PowerLUT[Level(d < 0 ? -d : d)];
    }
  }
  // Eight terms of at most 1 are divided by nine, so a stays at or below 8/9 and the mean keeps at
  // least a ninth of the weight even at the strongest edge.
  const float a = edges * (1.0f / 9.0f);
  const float mean = 1.0f / (9.0f * 65535.0f);
  const float V = MP_SplineLUT[L];
  // V fades from the untouched centre (0) to the full result (1). With V = 1, a = 0.25, a centre
  // of 0.8 and a mean of 0.4 the result is 0.75 x 0.4 + 0.25 x 0.8 = 0.5.
  auto channel = [&](float cv, int s) {
    const float m = static_cast<float>(s) * mean;
    return (1.0f - V) * cv + V * ((1.0f - a) * m + a * cv);
  };
  return {channel(c.r, sum[0]), channel(c.g, sum[1]), channel(c.b, sum[2])};
}

template <bool Full>
void AverageRows(TaskFuncParams tp) {
  const AverageJob& job = *static_cast<const AverageJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) {
    const uint16_t* in = b.source + i * 3;
    uint16_t* out = b.output + i * 3;
    if constexpr (Full) {
      MP_finishPixel(in, out, x, y, b.width, b.height, kGeometryRow, tp.params, b.blendMode, b.opacity,
                     [&](const MP_Color3& c) { return AverageOf(job, tp.params, x, y, c); });
    } else {
      const MP_Color3 r = AverageOf(job, tp.params, x, y, MP_readPixel16(in));
      MP_writePixel16(out, r);
    }
  });
}

template <bool Geometry>
void SubRows(TaskFuncParams tp) {
  const AverageJob& job = *static_cast<const AverageJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  const int w = b.width, h = b.height;
  MP_ForEachRowPixel(tp, w, [&](int x, int y, size_t i) {
    const uint16_t* c = b.source + i * 3;
    uint16_t* out = b.output + i * 3;
    float g = 1.0f;
    if constexpr (Geometry) {
      g = MP_calcGeometryMethodOpacity(x, y, w, h, kSubGeometryRow, tp.params);
      if (g <= 0.0f) {
        // The whole scratch image is copied to the destination later, so a pixel outside the
        // geometry sets still has to be written.
        out[0] = c[0], out[1] = c[1], out[2] = c[2];
        return;
      }
    }
    // Without panorama mode the rows are clamped (an edge row counts twice)
    // and columns outside are left out; in panorama mode the columns wrap
    // and rows outside are left out.
    int64_t S[3] = {0, 0, 0};
    // Ends at 9 inside the picture and at 6 in a corner in either mode; the centre itself is
    // counted, so the divisions by n are defined.
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      int yy = y + dy;
      if (job.panorama) {
        if (yy < 0 || yy >= h) continue;
      } else {
        yy = MP_denoiseRow(yy, h);
      }
      for (int dx = -1; dx <= 1; ++dx) {
        int xx = x + dx;
        if (job.panorama) {
          xx = MP_denoiseColumn(xx, w, true);
        } else if (xx < 0 || xx >= w) {
          continue;
        }
        const uint16_t* px = b.source + (static_cast<size_t>(yy) * w + xx) * 3;
        S[0] += px[0];
        S[1] += px[1];
        S[2] += px[2];
        ++n;
      }
    }
    const int64_t L0 = Luminance(job, c);
    // Nine white samples times the weights come to about 9.7 billion, more than 32 bits hold,
    // hence the 64-bit sums.
    const int64_t Lm = ((S[0] * job.lr + S[1] * job.lg + S[2] * job.lb) / n) >> 14;
    const int64_t u = job.mixFixed;
    const int64_t Mx = (((16384 - u) * L0 + u * Lm) >> 14) / n;
    const float inv = 1.0f / static_cast<float>(n);
    const int64_t diff = L0 - Mx;
    const float D = static_cast<float>(diff < 0 ? -diff : diff) * inv * MP_INV65535F;
    const float v = job.mix, wgt = job.strength;
    // The weights satisfy n x Wn + Wc = 1, so a flat area keeps its brightness whatever v, D and
    // wgt are. With wgt = 1, v = 0.5, D = 0 and n = 9, each sample gets 1/18 and the centre an
    // extra 0.5.
    const float Wn = inv * v * (1.0f - D) * wgt;
    const float Wc = 1.0f - wgt + ((1.0f - v) * (1.0f - D) + D) * wgt;
    for (int k = 0; k < 3; ++k) {
      float r = static_cast<float>(S[k]) * Wn + static_cast<float>(c[k]) * Wc;
      if (Geometry && g < 1.0f) r = (1.0f - g) * static_cast<float>(c[k]) + g * r;
      // A mix above 1 reaches beyond the mean and can leave the 16-bit range.
      out[k] = r > 0.0f ? (r < 65535.0f ? static_cast<uint16_t>(r) : uint16_t(65535)) : uint16_t(0);
    }
  });
}

void SetUp(int width, int height, const uint16_t* source, uint16_t* scratch, MP_Params* params) {
  // Clears what the previous run left behind, so the entry points may set their own fields only
  // after this call.
  g_job = AverageJob{};
  KernelJobBlock& b = g_job.frame;
  b.width = width;
  b.height = height;
  b.source = source;
  b.output = scratch;
  b.params = params;
  g_job.lr = static_cast<int>(params->lumr * 16383.0f);
  g_job.lg = static_cast<int>(params->lumg * 16383.0f);
  g_job.lb = static_cast<int>(params->lumb * 16383.0f);
  g_job.panorama = MP_UI_GetPanoramaMode() != 0;
}

// Six bytes per pixel; a null result, also when the size cannot be computed, becomes
// MP_OUTOFMEMORY in the callers.
uint16_t* Scratch(int width, int height) {
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return nullptr;
  return static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
}

// A cancelled run is not reported: the entry points return MP_SUCCESS with the destination
// unchanged.
void Finish(uint16_t* scratch, uint16_t* destination, int width, int height) {
  // A cancelled run leaves rows of the temporary image unwritten: they never reach the destination.
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(scratch, destination, width, height);
}

}  // namespace

int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = Scratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  SetUp(width, height, source, scratch, params);
  KernelJobBlock& b = g_job.frame;
  b.blendMode = MP_KernelBlendMode(params, kLayerRow);
  b.opacity = MP_KernelOpacity(params, kLayerRow);
  g_job.exponent = params->p[kSharpnessRow][0] + 0.005f;

  const int threads = MP_UI_GetThreadCount();
  // The row workers look up both tables for each pixel, so this pass comes first; it also needs
  // the exponent set above.
  MP_RunKernelTablePass(FillTables, &b, params, threads);
  const bool full = MP_KernelNeedsMaskedWorker(params, kLayerRow);
  MP_RunKernelPasses(full ? AverageRows<true> : AverageRows<false>, &b, params, threads, 4);
  Finish(scratch, destination, width, height);
  return MP_SUCCESS;
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                                  int, int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  if (MP_prepareGeometryTables(width, height, kSubGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  uint16_t* scratch = Scratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  SetUp(width, height, source, scratch, params);
  g_job.strength = params->p[kSubStrengthRow][0];
  // A damaged preset's non-number or absurd value counts as no smoothing.
  const float v = params->p[kSubMixRow][0];
  g_job.mix = v > -64.0f && v < 64.0f ? v : 0.0f;
  // The limit of 64 keeps this product within about a million, so the conversion to int is
  // defined; a mix of 0.5 becomes 8192.
  g_job.mixFixed = static_cast<int>(g_job.mix * 16384.0f);

  KernelJobBlock& b = g_job.frame;
  const int threads = MP_UI_GetThreadCount();
  // The choice depends on the geometry sets alone, as this variant has no layer method or opacity
  // row.
  MP_RunKernelPasses(params->geometry_needed != 0 ? SubRows<true> : SubRows<false>, &b, params, threads, 8);
  Finish(scratch, destination, width, height);
  return MP_SUCCESS;
}
