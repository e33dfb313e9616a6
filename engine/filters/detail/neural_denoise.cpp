/*
 * Denoises by running up to two networks over the source and mixing their results per pixel. The
 * four entry functions differ only in the quality they pass to Run, which turns the strength into
 * two slots and a mix factor, evaluates the networks one after the other into its own images, and
 * then starts MixRows over the shared job block. A network that fails is replaced by a copy of the
 * source, so the mix always has two complete images to read. The destination is first written in
 * the mixing pass, after both networks are done with the source.
 */
#include "engine/filters/detail/neural_denoise.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/neural/slot_network.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kStrengthRow = 0;
constexpr int kCurveRow = 1;
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;

// Six entries per level, indexed 6 * level + (quality - 1), so slot 14 is level 050 at quality 3.
// The last two of each group stay empty because quality ends at 4. The order has to agree with the
// slots computed in MP_calcNeuralDenoiseBand.
const char* const kFiles[MP_NN_DENOISE_LEVELS * 6] = {
    "Denoise/Denoise_012_q1.ai", "Denoise/Denoise_012_q2.ai", "Denoise/Denoise_012_q3.ai",
    "Denoise/Denoise_012_q4.ai", "",                          "",
    "Denoise/Denoise_025_q1.ai", "Denoise/Denoise_025_q2.ai", "Denoise/Denoise_025_q3.ai",
    "Denoise/Denoise_025_q4.ai", "",                          "",
    "Denoise/Denoise_050_q1.ai", "Denoise/Denoise_050_q2.ai", "Denoise/Denoise_050_q3.ai",
    "Denoise/Denoise_050_q4.ai", "",                          "",
    "Denoise/Denoise_100_q1.ai", "Denoise/Denoise_100_q2.ai", "Denoise/Denoise_100_q3.ai",
    "Denoise/Denoise_100_q4.ai", "",                          ""};

// The frame's block (size, layer method and opacity, source, output =
// destination) and the two result images with their mix factor.
struct MixJob {
  // Must stay the first member, since MixRows casts the address of this block back to MixJob.
  KernelJobBlock frame;
  const uint16_t* lower = nullptr;
  const uint16_t* upper = nullptr;
  // Share of the upper image, 0..1; the lower one gets 1 - g.
  float g = 0.0f;
};
MixJob g_job;

void MixRows(TaskFuncParams tp) {
  const MixJob& job = *static_cast<const MixJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) {
    const uint16_t* in = b.source + i * 3;
    uint16_t* out = b.output + i * 3;
    const uint16_t* lo = job.lower + i * 3;
    const uint16_t* up = job.upper + i * 3;
    // Where neither network changed the pixel the mix is the source itself:
    // without a layer method it is kept exactly.
    if (b.blendMode <= 0 && lo[0] == in[0] && lo[1] == in[1] && lo[2] == in[2] && up[0] == in[0] &&
        up[1] == in[1] && up[2] == in[2]) {
      out[0] = in[0], out[1] = in[1], out[2] = in[2];
      // Leaves the lambda for this pixel only; the row goes on with the next one.
      return;
    }
    MP_finishKernelPixel(in, out, x, y, b, kGeometryRow, tp.params, [&](const MP_Color3&) {
      const MP_Color3 l = MP_readPixel16(lo), u = MP_readPixel16(up);
      const float g = job.g;
      // With g = 0.4 the result is 0.6 of the lower plus 0.4 of the upper image. At g = 0 or 1 one
      // image has no weight, which is why Run can tolerate its network failing.
      return MP_Color3{(1.0f - g) * l.r + g * u.r, (1.0f - g) * l.g + g * u.g, (1.0f - g) * l.b + g * u.b};
    });
  });
}

// Runs the network of `slot` from the source into `result` (a copy of the
// source already). False when the slot holds no network or the network
// cannot be evaluated.
bool RunNetwork(int slot, const uint16_t* source, uint16_t* result, int width, int height, const MP_Params* params,
                int stepKey, float start, float span) {
  return MP_NN_CalcSlotNetworkRGB(slot, source, result, width, height, MP_NNCurveOfRow(params->p[kCurveRow]),
                                  stepKey, start, span) == MP_SUCCESS;
}

// Only prints; the caller decides whether the failure also changes the return status.
void ReportMissing(int quality, int slot) {
  std::fprintf(stderr, "MP_calcPixelDeNoiseAIQ%d: the network of slot %d (%s) is not available\n", quality, slot,
               MP_neuralDenoiseFile(slot));
}

int Run(int quality, int width, int height, unsigned short* source, unsigned short* destination,
        MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  // Two result images of the kernel's own: the network's feature planes run
  // kernels that take the engine scratch buffer.
  auto* lower = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
  // The second image is tried only once the first exists, so a null upper covers both failures,
  // and freeing a null lower is harmless.
  auto* upper = lower ? static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)) : nullptr;
  if (!upper) {
    std::free(lower);
    return MP_OUTOFMEMORY;
  }
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(lower);
    std::free(upper);
    return MP_OUTOFMEMORY;
  }
  const MP_NeuralDenoiseBand band = MP_calcNeuralDenoiseBand(quality, params->p[kStrengthRow][0]);
  int stepKey = -1;
  float base = 0.0f, span = 1.0f;
  // The progress range is split in halves: base 0.2 and span 0.6 give the lower network 0.2 to 0.5
  // and the upper one 0.5 to 0.8. Without a lower network the upper one still starts at the
  // midpoint.
  MP_GetProgressTriple(&stepKey, &base, &span);

  bool missing = false;
  // RunNetwork expects its result image to hold the source already. Below strength 0.25 this copy
  // is itself the lower image, so the mix fades from the source to the first network.
  MP_MT_CopyRGB48(source, lower, width, height);
  if (band.lowerSlot >= 0 && !RunNetwork(band.lowerSlot, source, lower, width, height, params, stepKey, base,
                                         span * 0.5f)) {
    // g reaches 1 only at full strength, where the lower image has no share and its failure does
    // not count.
    if (band.g < 1.0f) {
      missing = true;
      ReportMissing(quality, band.lowerSlot);
    }
    // Restores the source over whatever the failed evaluation left in the image.
    MP_MT_CopyRGB48(source, lower, width, height);
  }
  MP_MT_CopyRGB48(source, upper, width, height);
  if (!RunNetwork(band.upperSlot, source, upper, width, height, params, stepKey, base + span * 0.5f,
                  span * 0.5f)) {
    // Needed when it has a share of the mix, and below 0.25, where it is
    // the band's only network.
    if (band.g > 0.0f || band.lowerSlot < 0) {
      // At strength 0.25, 0.5 or 0.75 g is 0 and a lower network exists, so a failing upper one
      // goes unreported.
      missing = true;
      ReportMissing(quality, band.upperSlot);
    }
    MP_MT_CopyRGB48(source, upper, width, height);
  }

  // A cancelled run may have left incomplete results, so it ends before the mix with the
  // destination untouched.
  if (MP_KernelRunWasCancelled()) {
    std::free(lower);
    std::free(upper);
    return MP_SUCCESS;
  }
  g_job = MixJob{};
  g_job.frame = MP_MakeKernelBlock(width, height, source, destination, params, kLayerRow);
  g_job.lower = lower;
  g_job.upper = upper;
  g_job.g = band.g;
  MP_RunKernelPasses(MixRows, &g_job.frame, params, MP_UI_GetThreadCount(), 0);
  std::free(lower);
  std::free(upper);
  return missing ? MP_NONETWORK : MP_SUCCESS;
}

}  // namespace

// Quality 2 at strength 0.6 gives column 1 and level 2, hence lower slot 7, upper slot 13 and g =
// 4 * (0.6 - 0.5) = 0.4.
MP_NeuralDenoiseBand MP_calcNeuralDenoiseBand(int quality, float strength) {
  // Holding quality to 1..4 keeps the slots out of the empty columns of kFiles.
  const int column = (quality < 1 ? 1 : (quality > 4 ? 4 : quality)) - 1;
  const float s = strength > 0.0f ? (strength < 1.0f ? strength : 1.0f) : 0.0f;
  // The result does not jump at a band edge: just below 0.5 the level 025 network is the upper one
  // with g near 1, and at 0.5 it becomes the lower one with g = 0.
  const int level = s < 0.25f ? 0 : (s < 0.5f ? 1 : (s < 0.75f ? 2 : 3));
  MP_NeuralDenoiseBand band;
  // Below 0.25 the upper network is level 012 and there is no lower one.
  band.lowerSlot = level == 0 ? -1 : 6 * (level - 1) + column;
  band.upperSlot = 6 * (level == 0 ? 0 : level) + column;
  band.g = 4.0f * (s - 0.25f * static_cast<float>(level));
  return band;
}

const char* MP_neuralDenoiseFile(int slot) {
  // An out-of-range slot, including the -1 for no lower network, gives an empty string, never
  // null, so the result can be printed directly.
  return slot >= 0 && slot < MP_NN_DENOISE_LEVELS * 6 ? kFiles[slot] : "";
}

int MP_calcPixelDeNoiseAIQ1(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return Run(1, width, height, source, destination, params);
}
int MP_calcPixelDeNoiseAIQ2(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return Run(2, width, height, source, destination, params);
}
int MP_calcPixelDeNoiseAIQ3(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return Run(3, width, height, source, destination, params);
}
int MP_calcPixelDeNoiseAIQ4(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return Run(4, width, height, source, destination, params);
}
