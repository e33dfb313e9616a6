/*
 * Runs one of five networks over an RGB48 picture, tones the result and blends it back, all
 * through one routine, Run, which the public kernels call with a look number. That number picks
 * the network slot, the name used in reports and, for one look, a grey version of the input. Run
 * works in buffers it owns and writes the destination only in the pass-through and the final
 * blend. The blend job is one record for the whole module, so two runs must not overlap.
 */
#include "engine/filters/neural/ai_landscape.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_filters.h"
#include "engine/filters/tone/basic_tools.h"
#include "engine/filters/tone/colour_intensity.h"
#include "engine/filters/tone/dynamic_luminance.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kBrightnessRow = 1;
constexpr int kColourRow = 2;
constexpr int kContrastRow = 3;
constexpr int kCurveRow = 4;
constexpr int kComboRow = 5;
constexpr int kGeometryRow = 6;

constexpr float kContrastMask[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};

SAIFilterJob g_job;

void SetFull(MP_Params& p, int row) {
  p.p[row][0] = 0.0f;
  p.p[row][1] = 100.0f;
}
void Clear(MP_Params& p, int row) { std::memset(p.p[row], 0, sizeof p.p[row]); }

// The three colour steps on the network image, in place, with the private
// record `l` (a copy of the operator's record).
void ColourSteps(int width, int height, uint16_t* image, int sbpp, int dbpp, MP_Params& l, float brightness,
                 float colour, float contrast) {
  // The three filters read the same record with different row layouts, so the rows are rewritten
  // before each call. Here row 1 is the compression, row 2 the layer method and opacity, row 3 the
  // geometry.
  l.p[0][0] = brightness;
  l.p[1][0] = 0.0f;
  SetFull(l, 2);
  Clear(l, 3);
  MP_calcPixelDynamicLuminance(width, height, image, image, sbpp, dbpp, &l);

  l.p[0][0] = 0.5f;
  l.p[1][0] = contrast;
  l.p[2][0] = 0.5f;
  MP_SetCurveRow(l, 3, kContrastMask);
  SetFull(l, 4);
  Clear(l, 5);
  MP_calcPixelBasicTools(width, height, image, image, sbpp, dbpp, &l);

  l.p[0][0] = colour;
  MP_SetFlatCurveRow(l, 1, 1.0f);
  SetFull(l, 2);
  // Row 3 still holds the contrast mask; without the clearing, its 0.8 and 1.0 would be read as
  // geometry settings.
  Clear(l, 3);
  MP_calcPixelColorVibrance(width, height, image, image, sbpp, dbpp, &l);
}

void GreyRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t i) {
    const uint16_t* s = b.source + i * 3;
    uint16_t* d = b.output + i * 3;
    // The sum of three 16-bit channels is at most 196605, so the quotient fits 16 bits again: 100,
    // 200 and 301 give 601 / 3 = 200.
    const uint16_t g = static_cast<uint16_t>((static_cast<unsigned>(s[0]) + s[1] + s[2]) / 3u);
    d[0] = d[1] = d[2] = g;
  });
}

// Indexed by look, in the order of the slots from 90 up, so the order must match the numbers the
// entry points pass.
const char* const kKernels[5] = {"MP_calcPixelAILandscapeAutumn", "MP_calcPixelAILandscapeBW2Col",
                                 "MP_calcPixelAILandscapeIRPurple", "MP_calcPixelAILandscapeSunset",
                                 "MP_calcPixelAILandscapeWinter"};

int Run(int look, int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,
        MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const int slot = 90 + look;
  const char* kernel = kKernels[look];
  // Checked before any allocation, so the pass-through needs neither of the two buffers.
  if (!MP_NN_SlotIsUsable(slot)) {
    MP_AIReportMissingNetwork(kernel, slot);
    MP_AIPassThrough(source, destination, width, height);
    return MP_NONETWORK;
  }
  const bool grey = look == 1;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* network = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
  // Tried only when the first buffer exists, so on failure `network` is the only one that can need
  // freeing. Looks other than 1 keep a null here, which std::free accepts.
  auto* unfiltered = grey && network ? static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)) : nullptr;
  if (!network || (grey && !unfiltered)) {
    std::free(network);
    return MP_OUTOFMEMORY;
  }
  const float k = MP_AIIntensity(params->p[0][0], 1.0f);
  const float brightness = params->p[kBrightnessRow][0];
  const float colour = params->p[kColourRow][0];
  const float contrast = params->p[kContrastRow][0];
  // ColourSteps overwrites rows 0 to 5 of the record it gets, among them the layer row that the
  // final blend still reads from `params`.
  MP_Params l = *params;

  const uint16_t* input = source;
  if (grey) {
    KernelJobBlock block = MP_MakeKernelBlock(width, height, source, unfiltered, params);
    MP_RunKernelPasses(GreyRows, &block, params, MP_UI_GetThreadCount(), 0);
    input = unfiltered;
  }
  int stepKey = -1;
  float start = 0.0f, span = 1.0f;
  MP_GetProgressTriple(&stepKey, &start, &span);
  MP_MT_CopyRGB48(input, network, width, height);
  // The network reports over the first half of the progress range: start 0.2 and span 0.6 give it
  // 0.2 to 0.5.
  if (MP_NN_CalcSlotNetworkRGB(slot, input, network, width, height, MP_NNCurveOfRow(params->p[kCurveRow]), stepKey,
                               start, span * 0.5f) != MP_SUCCESS) {
    // A usable network that could not be evaluated: its memory failed.
    std::free(network);
    std::free(unfiltered);
    return MP_OUTOFMEMORY;
  }
  ColourSteps(width, height, network, sbpp, dbpp, l, brightness, colour, contrast);

  // The operator's geometry limits only the final blend; its tables are made
  // after the network and the colour steps, which prepare tables of their own.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(network);
    std::free(unfiltered);
    return MP_OUTOFMEMORY;
  }
  // A cancelled run skips the blend, leaves the destination as it was and still returns
  // MP_SUCCESS.
  if (!MP_KernelRunWasCancelled()) {
    g_job = SAIFilterJob{};
    g_job.frame = MP_MakeKernelBlock(width, height, input, destination, params);
    const MP_BlendRow blend = MP_readBlendRow(params, kComboRow);
    g_job.frame.blendMode = blend.method;
    g_job.frame.opacity = blend.opacity;
    g_job.frame.geometryRow = kGeometryRow;
    g_job.intensity = k;
    g_job.network = network;
    // The buffers are freed right after this call, so every band of the blend has to be finished
    // when it returns.
    MP_AIRunBlend(&g_job, params);
  }
  std::free(network);
  std::free(unfiltered);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelAILandscapeAutumn(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sbpp, int dbpp, MP_Params* params) {
  return Run(0, width, height, source, destination, sbpp, dbpp, params);
}
// Look 1 is the number Run tests for the grey input, so it cannot be swapped with another look's.
int MP_calcPixelAILandscapeBW2Col(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sbpp, int dbpp, MP_Params* params) {
  return Run(1, width, height, source, destination, sbpp, dbpp, params);
}
int MP_calcPixelAILandscapeIRPurple(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sbpp, int dbpp, MP_Params* params) {
  return Run(2, width, height, source, destination, sbpp, dbpp, params);
}
int MP_calcPixelAILandscapeSunset(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sbpp, int dbpp, MP_Params* params) {
  return Run(3, width, height, source, destination, sbpp, dbpp, params);
}
int MP_calcPixelAILandscapeWinter(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sbpp, int dbpp, MP_Params* params) {
  return Run(4, width, height, source, destination, sbpp, dbpp, params);
}
