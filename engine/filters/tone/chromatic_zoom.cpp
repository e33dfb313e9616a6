/*
 * Resamples each colour channel at its own radial scale about a chosen centre and enlarges the
 * whole picture slightly to cover the shift. The entry point turns the sliders into coefficients,
 * stores them in the global gJob and runs zoomRows, which calls zoomed for the pixels. Output goes
 * to the scratch buffer first, because a pixel reads source positions away from its own, and is
 * copied to the destination unless the run was cancelled.
 */
#include "engine/filters/tone/chromatic_zoom.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"

namespace {

constexpr int kBlendRow = 5;
constexpr int kGeometryRow = 6;

struct ZoomJob {
  MP_KernelJobBlock base;
  float k[3] = {};  // red, green, blue
  float zoom = 1.0f;
  float cx = 0.0f, cy = 0.0f;
  float diagonal = 1.0f;
};
// The workers read this one instance through the task context, so two runs must not overlap.
ZoomJob gJob;

// The resampled colour of pixel (x, y), 0..1 per channel.
MP_Color3 zoomed(const ZoomJob& job, int x, int y) {
  const int w = job.base.width, h = job.base.height;
  const float dx = static_cast<float>(x) - job.cx;
  const float dy = static_cast<float>(y) - job.cy;
  const float r = std::sqrt(dx * dx + dy * dy) / job.diagonal;
  float out[3];
  for (int c = 0; c < 3; ++c) {
    const float f = 1.0f + r * job.k[c];
    // Dividing by the zoom moves the sampling point towards the centre. With dx = 1000, r = 0.5, k
    // = 0.025 and zoom 1.015, f is 1.0125 and the sample lies about 997.5 from the centre, still
    // inside the pixel's own distance.
    const float px = f * dx / job.zoom + job.cx;
    const float py = f * dy / job.zoom + job.cy;
    // Tested per channel, so one channel can be 0 while the others keep their colour. In this
    // negated form a non-number also counts as outside.
    if (!(px >= 0.0f && px < static_cast<float>(w) && py >= 0.0f && py < static_cast<float>(h))) {
      out[c] = 0.0f;
      continue;
    }
    const uint16_t* s = job.base.source;
    out[c] = c == 0 ? MP_getBilinearPixel16R(px, py, w, h, s)
                    : (c == 1 ? MP_getBilinearPixel16G(px, py, w, h, s) : MP_getBilinearPixel16B(px, py, w, h, s));
  }
  return {out[0], out[1], out[2]};
}

template <bool kFull>
void zoomRows(TaskFuncParams task) {
  const auto& job = *static_cast<const ZoomJob*>(task.context);
  const MP_KernelJobBlock& b = job.base;
  for (int y = task.firstRow; y < task.endRow; ++y)
    for (int x = 0; x < b.width; ++x) {
      const size_t at = 3 * (static_cast<size_t>(y) * b.width + x);
      if constexpr (kFull) {
        MP_finishPixel(b.source + at, b.destination + at, x, y, b.width, b.height, b.geometryRow, task.params,
                       b.layerMethod, b.opacity, [&](const MP_Color3&) { return zoomed(job, x, y); });
      } else {
        MP_writePixel16(b.destination + at, zoomed(job, x, y));
      }
    }
}

// Only sliders above 0.5 need zoom, since only they push samples outwards. Slider 0.75 gives 0.25.
float amount(float slider) {
  const float d = (slider - 0.5f) * 2.0f;
  return slider > 0.5f ? d * d : 0.0f;
}

}  // namespace

// Squaring makes the slider gentle around its middle but loses the sign, which the last line
// restores: 0.75 gives 0.00625 and 0.25 gives -0.00625.
float MP_chromaticZoomCoefficient(float slider) {
  const float d = slider - 0.5f;
  const float k = d * d * 2.0f * 0.05f;
  return d > 0.0f ? k : (d < 0.0f ? -k : 0.0f);
}

float MP_chromaticZoomFactor(const MP_Params* params) {
  float m = 0.0f;
  for (int row = 0; row < 3; ++row) {
    const float a = amount(params->p[row][0]);
    if (a > m) m = a;
  }
  return 1.0f + 0.015f * m;
}

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* work = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!work) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  MP_setKernelJob(width, height, source, work, blend, kGeometryRow);
  gJob = ZoomJob{};
  // Copied after MP_setKernelJob, so that base holds this run's buffers and blend settings.
  gJob.base = MP_KernelJob;
  // The sliders are not in channel order: red comes from row 2, green from row 0 and blue from row
  // 1.
  gJob.k[0] = MP_chromaticZoomCoefficient(params->p[2][0]);
  gJob.k[1] = MP_chromaticZoomCoefficient(params->p[0][0]);
  gJob.k[2] = MP_chromaticZoomCoefficient(params->p[1][0]);
  gJob.zoom = MP_chromaticZoomFactor(params);
  gJob.cx = static_cast<float>(width) * params->p[4][0];
  gJob.cy = static_cast<float>(height) * params->p[4][1];
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  gJob.diagonal = std::sqrt(w * w + h * h);

  TaskFuncParams task = MP_kernelTask(params);
  // zoomRows casts the context to ZoomJob, so it has to point to gJob before the pass starts.
  task.context = &gJob;
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? zoomRows<true> : zoomRows<false>, task, height, 8);
  if (!MP_KernelRunWasCancelled()) std::memcpy(destination, work, bytes);
  return MP_SUCCESS;
}
