/*
 * Turns network results into Grey16 planes by way of the shared lookup table MP_IntLUT. The depth
 * and sky maps meet in Map, which evaluates the network into an RGB buffer of its own and then
 * sends the channel mean through a power curve. The two HDR kernels meet in HDRWeights, which
 * fills its weight curve first and lets the evaluator write the destination directly. Both paths
 * refill the same table, so they must not run at the same time, and nothing else may refill it
 * between the fill and the reading.
 */
#include "engine/filters/neural/ai_maps.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/curve_rows.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/filters/neural/feature_layers.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/neural/network_eval.h"
#include "engine/filters/smoothcontrast/channel_smooth.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"
#include "engine/merge/hdr_weights.h"

namespace {

// 0..1; a non-number counts as 0.
inline float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Serves both curve workers: PowerCurveEntries reads `power`, HDRCurveEntries reads `shape` and
// `gain`. It lives on the stack of the function that starts the fill, so every band must be
// finished before that function returns.
struct CurveJob {
  float power = 1.0f;
  float shape = 0.0f, gain = 0.0f;
};

void PowerCurveEntries(TaskFuncParams tp) {
  const CurveJob& job = *static_cast<const CurveJob*>(tp.context);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    // Each band writes only its own entries, so no lock is needed. Power 2 maps entry 32768 to
    // 16384.
    MP_IntLUT[i] = static_cast<int>(std::pow(static_cast<float>(i) * (1.0f / 65535.0f), job.power) * 65535.0f);
  }
}

void HDRCurveEntries(TaskFuncParams tp) {
  const CurveJob& job = *static_cast<const CurveJob*>(tp.context);
  // Shape 0.25 gives exponent 1; with gain 0.5 the factor is 1 too, and the curve is a straight
  // line from 1 to 65535.
  const float exponent = 2.0f * job.shape + 0.5f;
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float v = 2.0f * job.gain * std::pow(static_cast<float>(i) / 65535.0f, exponent);
    // Clamping before the conversion keeps large gains and non-numbers within 1 to 65535.
    MP_IntLUT[i] = static_cast<int>(Unit(v) * 65534.0f + 1.0f);
  }
}

void FillCurve(TaskFunc entries, CurveJob& job) {
  TaskFuncParams base{};
  base.context = &job;
  // The table is treated as a picture with one row per entry, so the row range a band receives is
  // its range of table indices.
  MP_RunBands(entries, base, MP_SHARED_TABLE_ENTRIES, MP_UI_GetThreadCount());
}

struct GreyMapJob {
  const uint16_t* network = nullptr;
  uint16_t* destination = nullptr;
  int width = 0;
};

void GreyMapRows(TaskFuncParams tp) {
  const GreyMapJob& job = *static_cast<const GreyMapJob*>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // Widened before the multiplication, so that the pixel offset of a large picture does not
    // overflow int.
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const uint16_t* n = job.network + (row + x) * 3;
      // The index is at most 196605 / 3 = 65535. Channels 300, 600 and 901 sum to 1801 and read
      // entry 600.
      job.destination[row + x] = static_cast<uint16_t>(MP_IntLUT[(n[0] + n[1] + n[2]) / 3] & 0xFFFF);
    }
  }
}

void ReportMissing(const char* kernel, int slot, const char* why) {
  std::fprintf(stderr, "%s: the network of slot %d (%s) %s\n", kernel, slot, MP_AIMapFile(slot), why);
}

// Runs the network of `slot` over `source` into `network` with a flat
// strength curve at 1.
bool Evaluate(int slot, const uint16_t* source, uint16_t* network, int width, int height, int step, float start,
              float span) {
  // One slot value serves both neighbouring block arguments. The evaluator's arguments are matched
  // by position alone, so the long list has to keep its order.
  const int block = MP_UI_GetAIBuffer_dy(slot);
  return MP_NN_CalcNetworkRGB(
      source, network, width, height, 1.0f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
      MP_UI_GetAIBufferWeights1(slot), MP_UI_GetAIBufferWeights2(slot), MP_UI_GetAIBufferWeights3(slot),
      MP_UI_GetAIBufferWeights4(slot), MP_UI_GetAIBuffer_sx(slot), MP_UI_GetAIBuffer_sy(slot),
      MP_UI_GetAIBuffer_sourcechannel(slot), block, block, MP_UI_GetAIBuffer_destchannel(slot),
      MP_UI_GetAIBuffer_s1(slot), MP_UI_GetAIBuffer_s2(slot), MP_UI_GetAIBuffer_s3(slot), MP_UI_GetAIBuffer_s4(slot),
      MP_UI_GetAIBuffer_se(slot), MP_UI_GetAIBuffer_position(slot), MP_UI_GetAIBuffer_gridsize(slot),
      MP_UI_GetAIBuffer_averages(slot), MP_UI_GetAIBuffer_extended(slot), MP_UI_GetAIBuffer_convolutionblur(slot),
      MP_UI_GetAIBuffer_convolutionblurchannel(slot), step, start, span);
}

// The edge-preserving smoothing in front of the depth network.
int Smooth(float smoothing, int width, int height, const uint16_t* source, uint16_t* smoothed) {
  MP_Params rec{};
  // No operator record reaches this function, so one is built from zero. This call comes first
  // because the width calculation below reads previewscalingfactor, which no other line here sets.
  MP_NN_StartKernelRecord(&rec);
  rec.cpu_loopstep_mulitplier =
      MP_UI_GetSampleRate() * MP_kernelRadiusFactor("MP_calcPixelImageSmooth") * 500.0f * 0.035f;
  rec.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  rec.p[0][0] = 0.1f;
  MP_calcKernelWidths(static_cast<int>(rec.previewscalingfactor * 50.0f), &rec);
  rec.p[1][0] = smoothing;
  MP_SetFlatCurveRow(rec, 2, 1.0f);
  rec.p[3][0] = 0.0f;
  rec.p[3][1] = 100.0f;
  // The cast is there because the kernel takes a non-const source; its result goes to the separate
  // `smoothed` buffer.
  return MP_calcPixelImageSmooth(width, height, const_cast<uint16_t*>(source), smoothed, 6, 6, &rec);
}

int Map(const char* kernel, int slot, float power, float smoothing, int width, int height, const uint16_t* source,
        uint16_t* destination, int step, float start, float span) {
  if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
  // An empty size is an error here, while HDRWeights answers it with MP_SUCCESS.
  if (width <= 0 || height <= 0) return MP_NORESOLUTION;
  if (MP_UI_IsAIBufferLoaded(slot) == 0) {
    ReportMissing(kernel, slot, "is not available");
    return MP_NONETWORK;
  }
  const bool depth = slot == MP_AI_DEPTH_SLOT;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  // The network's result, and for the depth map the smoothed picture: the
  // map's own memory, apart from the scratch buffer the smoothing and the
  // network's planes use.
  auto* network = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
  // Stays null for the sky map, so the std::free at the end has no effect on it. For the depth map
  // it is tried only after the first buffer was had.
  auto* smoothed = depth && network ? static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)) : nullptr;
  if (network == nullptr || (depth && smoothed == nullptr)) {
    std::free(network);
    return MP_OUTOFMEMORY;
  }
  int result = MP_SUCCESS;
  const uint16_t* input = source;
  if (depth) {
    // A failure here is returned unchanged: both conditions below test `result` first, so neither
    // the network nor the curve runs.
    result = Smooth(smoothing, width, height, source, smoothed);
    input = smoothed;
  }
  if (result == MP_SUCCESS && !Evaluate(slot, input, network, width, height, step, start, span)) {
    ReportMissing(kernel, slot, "cannot be evaluated");
    result = MP_NONETWORK;
  }
  // After a cancelled run the destination is unwritten although `result` stays MP_SUCCESS.
  if (result == MP_SUCCESS && !MP_KernelRunWasCancelled()) {
    // The curve last, right before it is read.
    MP_AIFillPowerCurve(power);
    GreyMapJob job;
    job.network = network;
    job.destination = destination;
    job.width = width;
    TaskFuncParams base{};
    base.context = &job;
    MP_RunThreadRule(GreyMapRows, base, height);
  }
  std::free(network);
  std::free(smoothed);
  return result;
}

int HDRWeights(const char* kernel, int slot, int width, int height, unsigned short* source,
               unsigned short* destination, MP_Params* params) {
  if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // Filled before the evaluation, the reverse of the order in Map, because the evaluator itself
  // reads its output through this table.
  MP_AIFillHDRCurve(params->p[3][0], params->p[2][0]);
  if (MP_UI_IsAIBufferLoaded(slot) != 0) {
    int step = -1;
    float start = 0.0f, span = 1.0f;
    MP_GetProgressTriple(&step, &start, &span);
    const int block = MP_UI_GetAIBuffer_dy(slot);
    if (MP_NN_CalcNetworkGrey(
            source, destination, width, height, 1.0f, MP_UI_GetAIBufferWeights1(slot),
            MP_UI_GetAIBufferWeights2(slot), MP_UI_GetAIBufferWeights3(slot), MP_UI_GetAIBufferWeights4(slot),
            MP_UI_GetAIBuffer_sx(slot), MP_UI_GetAIBuffer_sy(slot), MP_UI_GetAIBuffer_sourcechannel(slot), block,
            block, MP_UI_GetAIBuffer_destchannel(slot), MP_UI_GetAIBuffer_s1(slot), MP_UI_GetAIBuffer_s2(slot),
            MP_UI_GetAIBuffer_s3(slot), MP_UI_GetAIBuffer_s4(slot), MP_UI_GetAIBuffer_se(slot),
            MP_UI_GetAIBuffer_position(slot), MP_UI_GetAIBuffer_gridsize(slot), MP_UI_GetAIBuffer_averages(slot),
            MP_UI_GetAIBuffer_extended(slot), MP_UI_GetAIBuffer_convolutionblur(slot),
            MP_UI_GetAIBuffer_convolutionblurchannel(slot), step, start, span * 0.5f,
            2 * MP_UI_GetThreadCount(), 1)) {
      return MP_SUCCESS;
    }
    ReportMissing(kernel, slot, "cannot be evaluated; the exposure is weighted evenly");
  } else {
    ReportMissing(kernel, slot, "is not available; the exposure is weighted evenly");
  }
  // Both failures end here. 6 and 2 are the bytes per pixel of the RGB48 source and the Grey16
  // plane. MP_NONETWORK is returned even when the fallback succeeds, so the caller can tell its
  // weights from the network's.
  MP_calcPixelHDRaverage(width, height, source, destination, 6, 2, params);
  return MP_NONETWORK;
}

}  // namespace

// Returns string literals and never null, so ReportMissing can print the result for any slot and
// no caller has to free it.
const char* MP_AIMapFile(int slot) {
  switch (slot) {
    case MP_AI_HDR_BALANCED_SLOT: return "HDR/FusionBalanced.ai";
    case MP_AI_HDR_SOFT_SLOT: return "HDR/FusionSoft.ai";
    case MP_AI_DEPTH_SLOT: return "Mask/Depthmap.ai";
    case MP_AI_SKY_SLOT: return "Mask/Sky.ai";
    default: return "";
  }
}

int MP_AIKernelSlot(const char* kernelName) {
  // std::strcmp must not be given a null pointer.
  if (kernelName == nullptr) return -1;
  if (std::strcmp(kernelName, "MP_calcPixelAIHDR01") == 0) return MP_AI_HDR_BALANCED_SLOT;
  if (std::strcmp(kernelName, "MP_calcPixelAIHDR02") == 0) return MP_AI_HDR_SOFT_SLOT;
  return -1;
}

// Softness 0 gives 1.95 and softness 1 gives 0.05. The added 0.05 keeps the power above zero: at
// power 0 std::pow returns 1 even for entry 0, and the whole table would turn white.
float MP_AIDepthPower(float softness) { return (1.0f - softness) * 1.9f + 0.05f; }

// Falls from 1.98 at contour 0 to 0.02 at contour 1, and stays above zero for the same reason as
// the depth power.
float MP_AISkyPower(float contour) { return (1.0f - contour) * 1.96f + 0.02f; }

void MP_AIFillPowerCurve(float power) {
  CurveJob job;
  job.power = power;
  FillCurve(PowerCurveEntries, job);
}

void MP_AIFillHDRCurve(float shape, float gain) {
  CurveJob job;
  job.shape = shape;
  job.gain = gain;
  FillCurve(HDRCurveEntries, job);
}

int MP_calcAIDepthmap(float softness, float smoothing, int width, int height, const uint16_t* source,
                      uint16_t* destination, const MP_Params*, int progressStep, float progressStart,
                      float progressSpan) {
  // Both settings are clamped before use; a softness that is not a number counts as 0 and gives
  // power 1.95.
  return Map("MP_calcAIDepthmap", MP_AI_DEPTH_SLOT, MP_AIDepthPower(Unit(softness)), Unit(smoothing), width, height, source,
             destination, progressStep, progressStart, progressSpan);
}

int MP_calcAISkyMap(float contour, int width, int height, const uint16_t* source, uint16_t* destination,
                    const MP_Params*, int progressStep, float progressStart, float progressSpan) {
  // The smoothing of 0 only fills the argument, since Map uses it for the depth slot alone.
  return Map("MP_calcAISkyMap", MP_AI_SKY_SLOT, MP_AISkyPower(Unit(contour)), 0.0f, width, height, source,
             destination, progressStep, progressStart, progressSpan);
}

int MP_calcPixelAIHDR01(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  return HDRWeights("MP_calcPixelAIHDR01", MP_AI_HDR_BALANCED_SLOT, width, height, source, destination, params);
}

int MP_calcPixelAIHDR02(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  return HDRWeights("MP_calcPixelAIHDR02", MP_AI_HDR_SOFT_SLOT, width, height, source, destination, params);
}
