/*
 * Sharpens an RGB48 picture one colour channel at a time, then mixes it with an untouched copy of
 * the input, weighted per pixel by a detail mask. Each level rebuilds the work planes from the
 * destination, derives a blur kernel from them and multiplies the channel in place, so it builds
 * on what the level before it left. The passes share the process-wide job record and the final
 * blend shares g_mask, so runs must not overlap. The settings pick one of three row workers for
 * that blend.
 */
#include "engine/filters/detail/deblur_hdr.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/deblur_core.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/mask_planes.h"

namespace {

// Input of the three row workers. On entry destination holds the sharpened pixels and the blend
// overwrites them, so each row may be processed only once.
struct MaskBlend {
  const uint16_t* copy;
  uint16_t* destination;
  const uint16_t* mask;
  const int32_t* stretch;
  int width, height, method;
  float opacity;
  const MP_Params* params;
};
MaskBlend g_mask;

TaskFuncParams Base(void* context) {
  TaskFuncParams tp;
  std::memset(&tp, 0, sizeof tp);
  tp.context = context;
  return tp;
}

// The plain mask blend: each channel (1 - w) copy + w sharpened.
void MaskRows(TaskFuncParams tp) {
  const MaskBlend& m = *static_cast<const MaskBlend*>(tp.context);
  const size_t w = static_cast<size_t>(m.width);
  for (size_t i = static_cast<size_t>(tp.firstRow) * w; i < static_cast<size_t>(tp.endRow) * w; ++i) {
    const float k = static_cast<float>(m.mask[i]) * MP_INV65535F;
    for (int c = 0; c < 3; ++c) {
      const float v = (1.0f - k) * static_cast<float>(m.copy[i * 3 + c]) + k * static_cast<float>(m.destination[i * 3 + c]);
      // No input is negative, so only the upper end is held before truncation. Copy 10000,
      // sharpened 20000 and mask 16384 give k of about 0.25 and a result of 12500.
      m.destination[i * 3 + c] = static_cast<uint16_t>(v >= 65535.0f ? 65535.0f : v);
    }
  }
}

// Layer method 33 at full opacity folded into the mask blend, in integers.
void Method33Rows(TaskFuncParams tp) {
  const MaskBlend& m = *static_cast<const MaskBlend*>(tp.context);
  const size_t w = static_cast<size_t>(m.width);
  for (size_t i = static_cast<size_t>(tp.firstRow) * w; i < static_cast<size_t>(tp.endRow) * w; ++i) {
    const uint16_t* c = m.copy + i * 3;
    uint16_t* d = m.destination + i * 3;
    const int avg = (c[0] + c[1] + c[2]) / 3;
    // Distance of the pixel's mean from mid-grey. It is held to 32767 because a mean of 65535
    // gives 32768, which would make the weight negative.
    int dist = 32767 - avg;
    dist = dist < 0 ? -dist : dist;
    dist = dist < 32767 ? dist : 32767;
    // 15-bit weight, strongest at mid-grey: a mean of 32767 with a stretch value of 65535 gives
    // 32767 * 32767 >> 15 = 32766, while a mean of 0 gives 0 and only the copy contributes.
    const int64_t h = (static_cast<int64_t>(32767 - dist) * (m.stretch[m.mask[i]] >> 1)) >> 15;
    for (int k = 0; k < 3; ++k) d[k] = static_cast<uint16_t>((h * d[k] + (32767 - h) * c[k]) >> 15);
  }
}

// Layer method, opacity and geometry, then the mask.
void LayeredRows(TaskFuncParams tp) {
  const MaskBlend& m = *static_cast<const MaskBlend*>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const size_t i = static_cast<size_t>(y) * m.width + x;
      const uint16_t* c = m.copy + i * 3;
      uint16_t* d = m.destination + i * 3;
      float gamma = 1.0f;
      if (m.params->geometry_needed != 0)
        gamma = MP_calcGeometryMethodOpacity(x, y, m.width, m.height, kDeblurGeometryRow, m.params);
      // The destination already holds the sharpened pixel, so at zero opacity the copy's three
      // channels are put back.
      if (gamma <= 0.0f) {
        std::memcpy(d, c, 6);
        continue;
      }
      const MP_Color3 base = MP_readPixel16(c);
      MP_Color3 layer = MP_readPixel16(d);
      MP_calcLayerMethodOpacity(base, layer, m.method, m.opacity);
      if (gamma < 1.0f) MP_calcGeometryMethod(base, layer, gamma);
      const float k = static_cast<float>(m.mask[i]) * MP_INV65535F;
      MP_writePixel16(d, MP_Color3{(1.0f - k) * base.r + k * layer.r, (1.0f - k) * base.g + k * layer.g,
                                   (1.0f - k) * base.b + k * layer.b});
    }
  }
}

}  // namespace

int MP_calcPixelKernelRGBSharpen_SR_maskblend(int width, int height, unsigned short* source,
                                              unsigned short* destination, int, int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  // Six bytes for the RGB48 copy and two for each plane: at 100 x 100 pixels plane A starts at
  // element 30000 and plane B at 40000.
  if (!MP_PixelBytes(width, height, 10, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  MP_DeblurWorkspace ws;
  if (!scratch || MP_allocDeblurWorkspace(&ws) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // Written back before each later geometry preparation, so that every one starts from the
  // caller's values.
  const MP_Params entry = *params;
  if (MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params) != MP_SUCCESS) {
    MP_freeDeblurWorkspace(&ws);
    return MP_OUTOFMEMORY;
  }
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  uint16_t* copy = scratch;
  uint16_t* planeA = scratch + pixels * 3;
  uint16_t* planeB = planeA + pixels;

  const MP_DeblurSettings set = MP_readDeblurSettings(params);
  const MP_DeblurPlan plan = MP_planDeblurLevels(set);
  const int threads = MP_UI_GetThreadCount();
  if (!MP_noiseWeightTableIsFor(set.noise)) MP_calcNoiseWeightTable(set.noise, threads < 16 ? threads : 16);
  // Must precede any write to the destination, which may be the source itself.
  MP_MT_CopyRGB48(source, copy, width, height);
  if (destination != source) MP_MT_CopyRGB48(source, destination, width, height);
  int key = -1;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  ProgressUpdate(key, offset);
  // A picture with a side under 4 pixels has no kernel window: it stays as it is.
  if (MP_deblurKernelRadius(1, width, height) < 1) {
    MP_freeDeblurWorkspace(&ws);
    return MP_SUCCESS;
  }

  MP_DeblurJob& job = MP_startDeblurJob(width, height, set, plan, destination, planeA, planeB, &ws, params);
  // Has to follow the start call, which resets this field.
  job.difference = planeB;

  const int channelBands = MP_deblurPlaneBands(threads, width, height, false);
  const int differenceBands = MP_deblurPlaneBands(threads, width, height, true);
  const float L = static_cast<float>(plan.levels);
  int radii[MP_DeblurPlan::kMaxLevels];
  const int levels = MP_deblurLevelRadii(plan, width, height, true, radii);
  for (int c = 0; c < 3 && !MP_KernelRunWasCancelled(); ++c) {
    for (int count = 1; count <= levels && !MP_KernelRunWasCancelled(); ++count) {
      job.channel = c;
      job.radius = radii[count - 1];
      // Rebuilt for every level, because the previous factor pass changed the destination this
      // plane is read from.
      MP_calcDeblurChannelPlane(channelBands);
      MP_calcDeblurDifferencePlane(differenceBands);
      MP_estimateBlurKernel(threads);
      const int kept = MP_prepareBlurKernel(&ws, job.radius, set.exponent, set.keep);
      *params = entry;
      MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params);
      if (kept <= 1) continue;
      // The column layout is the one that tests each pixel's geometry opacity, so active geometry
      // requires it.
      MP_runDeblurFactorPass(params->geometry_needed != 0 ? MP_DeblurLayout::Columns : MP_DeblurLayout::Block16, c,
                             0, height, threads);
      // L also counts radius 1, which is skipped here: truncated radii 25, 12, 6, 3, 1 give L = 5
      // but four levels, so the first channel ends at 0.8 / 3 of the scale.
      ProgressUpdate(key, offset + scale * (static_cast<float>(c) + static_cast<float>(count) / L) / 3.0f);
    }
  }

  *params = entry;
  MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params);
  // After a cancel the blend is skipped and MP_SUCCESS is still returned, with the destination as
  // the last pass left it.
  if (!MP_KernelRunWasCancelled()) {
    // The mask is derived from the input copy, not the sharpened picture. Both planes are reused:
    // A for luminance, B for the mask.
    MP_calcLuminancePlane(copy, nullptr, planeA, width, height, params);
    g_mask = {copy, destination, planeB, MP_maskStretchTable(), width, height, set.method, set.opacity, params};
    const bool plain = set.method <= 0 && set.opacity >= 1.0f && params->geometry_needed == 0;
    const bool method33 = set.method == 33 && set.opacity == 1.0f;
    if (method33 && !plain) {
      MP_calcDetailMapNormalized(0.99f, 0.0f, 1.0f, threads, width, height, planeA, planeB, params);
      MP_RunBands(Method33Rows, Base(&g_mask), height, threads);
    } else {
      MP_calcDetailMap(0.99f, 0.0f, 1.0f, threads, width, height, planeA, planeB, params);
      MP_normalizeMaskPlane(planeB, width, height, params);
      MP_RunBands(plain ? MaskRows : LayeredRows, Base(&g_mask), height, threads);
    }
  }
  MP_freeDeblurWorkspace(&ws);
  return MP_SUCCESS;
}
