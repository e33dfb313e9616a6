/*
 * Prepares a paler, softer copy of the picture, mixes it into the source where flatness and mean
 * level allow, then applies the caller's layer settings. The data runs from the source into one
 * prepared image, which the two chained kernels, the combine pass and the final blend or copy use
 * in turn. MP_KernelJob is shared by the passes started here and is set again before each of them,
 * so the steps cannot be reordered freely. The destination is not handed to a pass before the last
 * step, so the source stays intact while the planes are built.
 */
#include "engine/filters/tone/flatten_luminance.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/soft_contrast.h"
#include "engine/filters/tone/colour_intensity.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kColourRow = 3;
constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;

float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Gives the row six points at x = 0, 0.2 .. 1, all with y = 1, so the chained kernel's curve is
// the same over its whole range; i = 3 writes (0.6, 1).
void flatCurve(MP_Params& p, int row) {
  for (int i = 0; i < 6; ++i) {
    p.p[row][2 * i] = 0.2f * static_cast<float>(i);
    p.p[row][2 * i + 1] = 1.0f;
  }
}

void plainBlend(MP_Params& p, int row) {
  std::memset(p.p[row], 0, sizeof p.p[row]);
  p.p[row][1] = 100.0f;
}

}  // namespace

int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  auto* prepared = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
  auto* flat = static_cast<uint16_t*>(MP_AllocPixels(width, height, 2));
  auto* mean = static_cast<uint16_t*>(MP_AllocPixels(width, height, 2));
  // One branch serves any mix of failed allocations, since free accepts null.
  if (prepared == nullptr || flat == nullptr || mean == nullptr) {
    std::free(prepared);
    std::free(flat);
    std::free(mean);
    return MP_OUTOFMEMORY;
  }
  const MP_Params entry = *params;
  const float s = held(entry.p[0][0]), g = held(entry.p[1][0]), b = held(entry.p[2][0]);
  int key = -1;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&key, &base, &span);
  span *= 0.5f;

  // Lower the colour intensity (0 % at s = 0, -100 % at s = 1).
  MP_SetProgressTriple(key, base, span);
  // Rows 1 to 3 of the caller's record hold this filter's own sliders and colour. The chained
  // kernel gives those rows other meanings, so the copy replaces them and the caller's record
  // stays as it was.
  MP_Params intensity = entry;
  intensity.p[0][0] = 0.25f - 0.25f * s;
  flatCurve(intensity, 1);
  plainBlend(intensity, 2);
  std::memset(intensity.p[3], 0, sizeof intensity.p[3]);
  MP_calcPixelColorIntensity(width, height, source, prepared, 6, 6, &intensity);

  // Soften the detail in place (details at -100 %).
  MP_SetProgressTriple(key, base + span, span);
  MP_Params soft = entry;
  soft.p[0][0] = g;
  soft.p[1][0] = 0.0f;
  flatCurve(soft, 2);
  plainBlend(soft, 3);
  std::memset(soft.p[4], 0, sizeof soft.p[4]);
  MP_calcPixelSoftDetail(width, height, prepared, prepared, 6, 6, &soft);

  // Flatness and mean level of the source; the flatness blurred a little.
  MP_setKernelJob(width, height, source, flat, MP_BlendRow{}, -1);
  MP_KernelJob.buffer[1] = mean;
  MP_runSinglePass(MP_MT_FlatnessAndMeanPlanes, MP_kernelTask(params), height);
  MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, flat, flat, 2, 2);

  // Mix the prepared picture, raised to the power, back where the source is
  // flat and near the base level.
  const float* colour = entry.p[kColourRow];
  const float level = entry.lumr * held(colour[2]) + entry.lumg * held(colour[3]) + entry.lumb * held(colour[4]);
  MP_fillLuminanceBandLUT(level, s, g);
  // The prepared image takes the destination slot here: the pass turns it into the finished mix.
  // The empty blend row leaves the layer settings to the last step, so they act once.
  MP_setKernelJob(width, height, source, prepared, MP_BlendRow{}, -1);
  MP_KernelJob.buffer[0] = flat;
  MP_KernelJob.buffer[1] = mean;
  // The power falls from 1.95 at b = 0 to 0.05 at b = 1 and so stays above zero.
  MP_KernelJob.scalar[1] = (1.0f - b) * 1.9f + 0.05f;
  MP_runMainPasses(MP_MT_FlattenLuminanceCombine, MP_kernelTask(params), height, 0);

  const bool geometryReady = MP_prepareGeometryTables(width, height, kGeometryRow, params) == MP_SUCCESS;
  if (!geometryReady) {
    // Without its geometry tables the blend cannot run: nothing written.
  } else if (MP_needsFullWorker(MP_readBlendRow(params, kLayerRow), params)) {
    MP_setKernelJob(width, height, source, destination, MP_readBlendRow(params, kLayerRow), kGeometryRow);
    MP_KernelJob.buffer[0] = prepared;
    MP_runMainPasses(MP_MT_BlendAuxiliaryImage, MP_kernelTask(params), height, 0);
  } else {
    // No blending is needed, so the mix is already the result; the size is formed in size_t to
    // keep large pictures from overflowing int.
    std::memcpy(destination, prepared, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
  }
  std::free(prepared);
  std::free(flat);
  std::free(mean);
  return geometryReady ? MP_SUCCESS : MP_OUTOFMEMORY;
}
