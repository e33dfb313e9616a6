// The measured operator masks: luminance, colour, detail and JPEG-block
// masks built from a luminance plane of the picture (see mask_kernels.h).
#include "engine/framework/mask_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/mask_kernel_frame.h"
#include "engine/framework/mask_planes.h"
#include "engine/framework/spline.h"
#include "engine/selectivepainter/mask_operations.h"

// Areas are compared, not sides, since the planes are addressed with the picture's own width as
// row length: planes made for 4000 x 3000 also hold 3000 x 4000. The 64-bit product keeps large
// pictures from overflowing the comparison.
MP_MaskPlanes MP_startMaskKernel(int width, int height, const unsigned short *source, unsigned short *destination,
                                 const MP_Params *params) {
  MP_MaskPlanes planes{MP_UI_GetGrey16Buffer1(), MP_UI_GetGrey16Buffer2()};
  if (!source || !destination || !params || !planes.operatorMask || !planes.work || width <= 0 || height <= 0)
    return MP_MaskPlanes{nullptr, nullptr};
  // Planes made for a smaller picture would be written past their end.
  if (static_cast<int64_t>(MP_UI_GetBufferWidth()) * MP_UI_GetBufferHeight() < static_cast<int64_t>(width) * height)
    return MP_MaskPlanes{nullptr, nullptr};
  // 6 bytes are three 16-bit samples. In-place calls skip the copy, as the picture is already
  // there.
  if (destination != source) MP_CopyKernelIdentity(width, height, source, destination, 6, 6);
  return planes;
}

namespace {

// MinMax and Gradation are worked out directly in MeasureRows; the others go through Measured and
// Response.
enum class Measure { Luminance, Saturation, Color, Highlights, Midtones, Shadows, ChannelR, ChannelG, ChannelB,
                     MinMax, Gradation };

// Rows of a measured mask and what it measures.
struct Layout {
  enum Kind { Detail, NonDetail, Artifacts, Pixel } kind;
  // Read for the Pixel kind only; the other kinds build their map from the luminance plane and
  // carry Luminance as a filler.
  Measure measure;
  // Indices into params->p, so one routine can serve kernels whose settings sit at different
  // places.
  int radiusRow, amountRow, invertRow, showRow;
};

// The job of the per-pixel measure pass.
struct MeasureJob {
  Measure measure;
  const unsigned short *image;
  const unsigned short *luminance;
  unsigned short *work;
  int width;
  float u, exponent, amount;
  float colour[3];
  float lo, hi;
};
// One shared job: the bands read it while they run, so a measure pass must have ended before the
// next one fills it.
MeasureJob g_measure;

// One curve value per 16-bit luminance, refilled from the record at each Gradation pass.
float (&g_gradation)[65536] = MP_Table<float[65536]>();

// trunc(((1 - u) v + u)^exponent x 65535).
int Response(const MeasureJob &j, float v) {
  // u is a tiny floor that keeps the base above 0 while v = 1 still maps to 1. With exponent 2, v
  // = 0.25 gives about 0.0625, stored as roughly 4100.
  const float r = std::pow((1.0f - j.u) * v + j.u, j.exponent);
  return static_cast<int>(std::min(1.0f, r) * 65535.0f);
}

float Measured(const MeasureJob &j, const unsigned short *px, int L) {
  const float R = px[0], G = px[1], B = px[2];
  const float l = static_cast<float>(L) / 65535.0f;
  switch (j.measure) {
    case Measure::Luminance: return l;
    case Measure::Saturation: {
      const float mx = std::max(R, std::max(G, B)) / 65535.0f, mn = std::min(R, std::min(G, B)) / 65535.0f;
      // Black has no saturation, and leaving here avoids dividing by zero.
      if (mx <= 0.0f) return 0.0f;
      float chroma = mx - mn;
      // A pure grey gets a trace of chroma instead of 0: at a maximum of 0.5 it measures 0.002.
      // For very dark greys the quotient passes 1, hence the cap.
      if (chroma <= 0.0f) chroma = 0.001f;
      return std::min(1.0f, chroma / mx);
    }
    case Measure::Color: {
      const float d[3] = {1.0f - std::fabs(j.colour[0] - R / 65535.0f), 1.0f - std::fabs(j.colour[1] - G / 65535.0f),
                          1.0f - std::fabs(j.colour[2] - B / 65535.0f)};
      // The fourth power narrows the selection: an exact match gives 1, all channels off by 0.1
      // give 0.43, and off by 0.5 only 0.004.
      const float q = (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) / 3.0f;
      return q * q * q * q;
    }
    // Darker than half gives 0; l = 0.75 gives 0.5. Shadows mirrors this, and Midtones peaks at l
    // = 0.5.
    case Measure::Highlights: return std::max(0.0f, 2.0f * l - 1.0f);
    case Measure::Midtones: return 1.0f - 2.0f * std::fabs(0.5f - l);
    case Measure::Shadows: return std::max(0.0f, 2.0f * (1.0f - l) - 1.0f);
    // The share of the channel in the sum, squared: a neutral grey gives about 0.11, a saturated
    // primary nearly 1. The added 1 is one 16-bit step and avoids 0 / 0 on black.
    case Measure::ChannelR: return (R / (R + G + B + 1.0f)) * (R / (R + G + B + 1.0f));
    case Measure::ChannelG: return (G / (R + G + B + 1.0f)) * (G / (R + G + B + 1.0f));
    case Measure::ChannelB: return (B / (R + G + B + 1.0f)) * (B / (R + G + B + 1.0f));
    default: return 0.0f;
  }
}

void MeasureRows(TaskFuncParams tp) {
  const MeasureJob &j = *static_cast<const MeasureJob *>(tp.context);
  // The band covers firstRow up to but not including endRow; size_t is used before multiplying so
  // that pixel indices do not overflow an int.
  const size_t first = static_cast<size_t>(tp.firstRow) * j.width, end = static_cast<size_t>(tp.endRow) * j.width;
  for (size_t i = first; i < end; ++i) {
    const int L = j.luminance[i];
    int value;
    if (j.measure == Measure::MinMax) {
      const float l = static_cast<float>(L) / 65535.0f;
      // A hard selection with both bounds included; any softness comes from the later blur.
      value = l >= j.lo && l <= j.hi ? 65535 : 0;
    } else if (j.measure == Measure::Gradation) {
      const float t = g_gradation[L];  // a damaged curve may give a non-number: 0
      value = static_cast<int>((t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f) * 65535.0f);
    } else {
      value = Response(j, Measured(j, j.image + i * 3, L));
    }
    // The luminance addition comes after the measure for every kind, so it can lift pixels the
    // measure rejected.
    j.work[i] = static_cast<unsigned short>(MP_maskLuminanceAdd(value, j.amount, L));
  }
}

void MeasurePass(const Layout &layout, int width, int height, const unsigned short *image,
                 const unsigned short *luminance, unsigned short *work, const MP_Params *params) {
  const float s = MP_maskRowUnit(params, 0);
  g_measure = MeasureJob{};
  g_measure.measure = layout.measure;
  g_measure.image = image;
  g_measure.luminance = luminance;
  g_measure.work = work;
  g_measure.width = width;
  g_measure.u = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
  // Strength 0.5 gives exponent 1, a linear response. Above it the exponent falls, to 0.75 at 0.75
  // and 0.001 at 1, so weak measures are selected as well; below it the exponent rises, to 2 at
  // 0.25 and about 5 at 0, so strong ones alone remain.
  g_measure.exponent = s >= 0.5f ? 1.0f - ((s - 0.5f) * 1.999f) * ((s - 0.5f) * 1.999f)
                                 : 4.0f * ((0.5f - s) * 1.999f) * ((0.5f - s) * 1.999f) + 1.0f;
  g_measure.amount = layout.amountRow >= 0 ? MP_maskAmount(params, layout.amountRow) : 0.0f;
  for (int c = 0; c < 3; ++c) {
    const float v = params->p[5][2 + c];
    g_measure.colour[c] = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
  }
  g_measure.lo = MP_maskRowUnit(params, 0) * 0.999f;
  g_measure.hi = MP_maskRowUnit(params, 1) * 0.999f + 0.001f;
  // Equal or crossed points still leave a narrow window above the black point: black 0.8 and white
  // 0.2 select 0.799 to 0.800.
  if (!(g_measure.hi > g_measure.lo)) g_measure.hi = g_measure.lo + 0.001f;
  // Must be complete before the bands start, since they read the table.
  if (layout.measure == Measure::Gradation) MP_MT_fillSplineLUT(g_gradation, params, 4);
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_measure;
  MP_RunBands(MeasureRows, base, height, std::clamp(MP_UI_GetThreadCount(), 1, 64));
}

// The common frame of the measured masks; `coverageRow` >= 0 for the preset
// variant, which lifts the new mask.
int RunMeasuredMask(const Layout &layout, int width, int height, unsigned short *source,
                    unsigned short *destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                    MP_Params *params, int coverageRow = -1) {
  const MP_MaskPlanes planes = MP_startMaskKernel(width, height, source, destination, params);
  if (!planes.work) return MP_ZEROPOINTER;

  // Serves twice: as the measured luminance first, and as scratch memory for the blur once the
  // measure is done.
  auto *luminance = static_cast<unsigned short *>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) * height, 2));
  if (!luminance) return MP_OUTOFMEMORY;
  unsigned short *weights = nullptr;
  if (MP_UI_GetLuminanceAutoPerPixel() > 0) {
    // Three 16-bit weights per pixel. A failed allocation is not an error; the null pointer
    // selects the fixed weights.
    weights = static_cast<unsigned short *>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) * height, 6));
    if (weights && MP_TMcalcColmap(0.25f, source, weights, width, height, sourceBytesPerPixel,
                                   destinationBytesPerPixel) != MP_SUCCESS) {
      std::free(weights);  // the fixed weights instead
      weights = nullptr;
    }
  }
  MP_calcLuminancePlane(source, weights, luminance, width, height, params);
  std::free(weights);

  unsigned short *work = planes.work;
  const int threads = std::clamp(MP_UI_GetThreadCount(), 1, 64);
  const float amount = MP_maskAmount(params, layout.amountRow);
  const float s = MP_maskRowUnit(params, 0);
  switch (layout.kind) {
    case Layout::Detail: MP_calcDetailMap(s, amount, 1.0f, threads, width, height, luminance, work, params); break;
    case Layout::NonDetail:
      // Non-detail is a detail map at the reversed strength, inverted further down. Strength 0.8
      // therefore builds the map with sensitivity 0.2.
      MP_calcDetailMap(1.0f - s, amount, 1.0f, threads, width, height, luminance, work, params);
      break;
    case Layout::Artifacts:
      MP_calcJpgBlockMask(params->p[0][0], amount, 1.0f, threads, width, height, luminance, work, params);
      break;
    case Layout::Pixel: MeasurePass(layout, width, height, source, luminance, work, params); break;
  }

  const float radius = MP_maskBlurRadius(params, layout.radiusRow, 50.0f);
  // The block grid is left sharp, and a radius under one pixel means no smoothing.
  if (layout.kind != Layout::Artifacts && radius >= 1.0f) {
    // Stretching first lets the blur work on the full range; the blur then flattens the extremes,
    // so the plane is stretched again afterwards.
    MP_normalizeMaskPlane(work, width, height, params);
    MP_blurMaskPlaneWithBuffer(work, width, height, radius, luminance);
  }
  MP_normalizeMaskPlane(work, width, height, params);
  const int invert = MP_maskInvertFlag(params, layout.invertRow);
  // For NonDetail the flag is reversed: with the setting off the plane is inverted, with it on the
  // detail map stays as it is.
  MP_invertMaskPlane(work, width, height, layout.kind == Layout::NonDetail ? !invert : invert, params);
  float coverage = 1.0f;
  if (coverageRow >= 0) {
    coverage = params->p[coverageRow][0];
    // Comes after the inversion, so that coverage raises the low end of the final mask: 0.6 lifts
    // 0 to about 26214.
    MP_liftMaskPlane(work, width, height, coverage, params);
  }
  MP_combineMaskPlaneMin(planes.operatorMask, work, width, height, params);
  // With coverage below 1 the stretch is left out, because it would pull the lifted minimum down
  // to 0 again.
  if (!(coverage < 1.0f)) MP_normalizeMaskPlane(planes.operatorMask, width, height, params);
  if (layout.kind == Layout::NonDetail) MP_MT_CalcSPGrey16Erode(1, width, height, planes.operatorMask);
  // Runs last, so the display shows the operator mask as the following operators will find it.
  MP_showMaskPlane(destination, planes.operatorMask, width, height, MP_maskShowStrength(params, layout.showRow),
                   params);
  std::free(luminance);
  return MP_SUCCESS;
}

constexpr Layout kDetailRows{Layout::Detail, Measure::Luminance, 1, 2, 3, 4};

Layout PixelRows(Measure m) { return Layout{Layout::Pixel, m, 1, 2, 3, 4}; }

}  // namespace

// Defines one public kernel per layout. A braced layout needs parentheses around it in the calls
// below, since the preprocessor would otherwise split it at its commas.
#define MP_MEASURED_MASK(name, layout)                                                                        \
  int name(int width, int height, unsigned short *source, unsigned short *destination, int sourceBytesPerPixel, \
           int destinationBytesPerPixel, MP_Params *params) {                                                 \
    return RunMeasuredMask(layout, width, height, source, destination, sourceBytesPerPixel,                   \
                           destinationBytesPerPixel, params);                                                 \
  }

MP_MEASURED_MASK(MP_calcPixelMaskDetail, kDetailRows)
MP_MEASURED_MASK(MP_calcPixelMaskNonDetail, (Layout{Layout::NonDetail, Measure::Luminance, 1, 2, 3, 4}))
MP_MEASURED_MASK(MP_calcPixelMaskArtifacts, (Layout{Layout::Artifacts, Measure::Luminance, 1, 2, 3, 4}))
MP_MEASURED_MASK(MP_calcPixelMaskLuminance, PixelRows(Measure::Luminance))
MP_MEASURED_MASK(MP_calcPixelMaskSaturation, PixelRows(Measure::Saturation))
MP_MEASURED_MASK(MP_calcPixelMaskColor, PixelRows(Measure::Color))
MP_MEASURED_MASK(MP_calcPixelMaskHighlights, PixelRows(Measure::Highlights))
MP_MEASURED_MASK(MP_calcPixelMaskMidtones, PixelRows(Measure::Midtones))
MP_MEASURED_MASK(MP_calcPixelMaskShadows, PixelRows(Measure::Shadows))
MP_MEASURED_MASK(MP_calcPixelMaskChannelR, PixelRows(Measure::ChannelR))
MP_MEASURED_MASK(MP_calcPixelMaskChannelG, PixelRows(Measure::ChannelG))
MP_MEASURED_MASK(MP_calcPixelMaskChannelB, PixelRows(Measure::ChannelB))
MP_MEASURED_MASK(MP_calcPixelMaskMinMax, (Layout{Layout::Pixel, Measure::MinMax, 2, 3, 4, 5}))
MP_MEASURED_MASK(MP_calcPixelMaskGradation, (Layout{Layout::Pixel, Measure::Gradation, 0, 1, 2, 3}))

#undef MP_MEASURED_MASK

int MP_calcPresetMaskDetail(int width, int height, unsigned short *source, unsigned short *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params) {
  // Row 5 holds the coverage; passing it is the one difference from MP_calcPixelMaskDetail.
  return RunMeasuredMask(kDetailRows, width, height, source, destination, sourceBytesPerPixel,
                         destinationBytesPerPixel, params, 5);
}
