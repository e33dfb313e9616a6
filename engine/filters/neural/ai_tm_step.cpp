/*
 * Applies a compression curve to a private copy of the picture, evaluates a network on that copy
 * and mixes the two into the destination in parallel bands. MP_calcTMiterAIStep does the whole
 * sequence, and the macro-made kernels only add their slot number. The curve has to come first,
 * because its result is both the network's input and the unfiltered side of the mix. The bands
 * read one module-wide job record, so two steps must not overlap.
 */
#include "engine/filters/neural/ai_tm_step.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/curve_rows.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_filters.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kCurveRow = 5;
constexpr int kComboRow = 6;
constexpr int kGeometryRow = 7;
constexpr float kDamping[4] = {0.7f, 0.93f, 0.93f, 0.7f};

SAIFilterJob g_job;

void BlendRows(TaskFuncParams tp) { MP_AIBlendBand(tp, kGeometryRow); }

// A non-number fails the first comparison and becomes 0.
float Held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

}  // namespace

int MP_AIStepBandCount(int64_t pixels, int threads) {
  int b = threads < 1 ? 1 : threads;
  // The smallest limit is tested first: 64 threads and 100,000 pixels must stop at 4, not match
  // the limit of 32. At exactly 125,000 pixels the same threads get 8 bands.
  if (b > 4 && pixels < 125000) {
    b = 4;
  } else if (b > 8 && pixels < 250000) {
    b = 8;
  } else if (b > 12 && pixels < 500000) {
    b = 12;
  } else if (b > 16 && pixels < 1000000) {
    b = 16;
  } else if (b > 32 && pixels < 1500000) {
    b = 32;
  }
  return b;
}

void MP_AIMixBand(TaskFuncParams tp) {
  const SAIFilterJob& job = *static_cast<const SAIFilterJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  const float k = job.intensity;
  // Offsets count channels, not pixels, so one flat loop covers the band.
  const size_t first = static_cast<size_t>(tp.firstRow) * b.width * 3;
  const size_t end = static_cast<size_t>(tp.endRow) * b.width * 3;
  for (size_t i = first; i < end; ++i) {
    // With k = 0.5, a network value of 40000 and a source value of 20000 meet at about 30000. The
    // conversion below relies on k lying within 0 to 1, which the caller ensures.
    const float v = (k * job.network[i] * MP_INV65535F + (1.0f - k) * b.source[i] * MP_INV65535F) * 65535.0f;
    b.output[i] = static_cast<uint16_t>(v);
  }
}

int MP_TMiterAISlot(int mainStageType) {
  if (mainStageType >= 3 && mainStageType <= 6) return 60 + mainStageType - 3;
  if (mainStageType >= 23 && mainStageType <= 26) return 70 + mainStageType - 23;
  return -1;
}

int MP_calcTMiterAIStep(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                        int dbpp, MP_Params* params, int slot) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float k = Held(params->p[1][0]);
  // Runs from -1/3 at setting 0 to 1 at setting 1.
  const float c = (Held(params->p[2][0]) - 0.25f) / 0.75f;
  const MP_BlendRow blend = MP_readBlendRow(params, kComboRow);

  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* curved = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
  // Tried only after the first buffer was had, so a null `network` covers both failures.
  auto* network = curved ? static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)) : nullptr;
  if (!network) {
    std::free(curved);
    return MP_OUTOFMEMORY;
  }

  // The light compression curve, into the step's own picture.
  MP_Params l = *params;
  // At c = 1 the inner points are 0.17, 0.34, 0.51 and 0.68; at c = -1/3 they are 0.21, 0.42, 0.63
  // and 0.84.
  const float ys[6] = {0.0f, 0.2f - 0.03f * c, 0.4f - 0.06f * c, 0.6f - 0.09f * c, 0.8f - 0.12f * c, 1.0f};
  MP_SetCurveRow(l, 0, ys);
  l.p[1][0] = 0.0f;
  l.p[1][1] = 100.0f;
  std::memset(l.p[2], 0, sizeof l.p[2]);
  int stepKey = -1;
  float start = 0.0f, span = 1.0f;
  MP_GetProgressTriple(&stepKey, &start, &span);
  MP_calcPixelGradationLagrange(width, height, source, curved, sbpp, dbpp, &l);

  MP_MT_CopyRGB48(curved, network, width, height);
  const int result = slot < 0 ? MP_SUCCESS
                              : MP_NN_CalcSlotNetworkRGB(slot, curved, network, width, height,
                                                         MP_AIDampedCurve(params->p[kCurveRow], kDamping), stepKey,
                                                         start, span * 0.5f);
  // Only a memory failure stops the step. MP_NONETWORK is carried on to the final return while the
  // blend still runs.
  if (result == MP_OUTOFMEMORY) {
    std::free(curved);
    std::free(network);
    return MP_OUTOFMEMORY;
  }
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(curved);
    std::free(network);
    return MP_OUTOFMEMORY;
  }
  if (!MP_KernelRunWasCancelled()) {
    g_job = SAIFilterJob{};
    g_job.frame = MP_MakeKernelBlock(width, height, curved, destination, params);
    g_job.frame.blendMode = blend.method;
    g_job.frame.opacity = blend.opacity;
    g_job.frame.geometryRow = kGeometryRow;
    g_job.intensity = k;
    g_job.network = network;
    const TaskFunc worker = MP_needsFullWorker(blend, params) ? BlendRows : MP_AIMixBand;
    const int bands = MP_AIStepBandCount(static_cast<int64_t>(width) * height, MP_UI_GetThreadCount());
    TaskFuncParams tp{};
    tp.params = params;
    tp.context = &g_job;
    tp.jobCount = bands;
    int previous = 0;
    for (int i = 1; i <= bands; ++i) {
      // Height 10 in 4 bands ends at rows 2, 5, 7 and 10. The last band is set to the full height,
      // so float rounding cannot drop rows.
      int end = static_cast<int>(static_cast<float>(i) * static_cast<float>(height) / static_cast<float>(bands));
      if (end > height || i == bands) end = height;
      // With more bands than rows some are empty and skipped: height 2 in 4 bands starts only two
      // tasks.
      if (end <= previous) continue;
      tp.firstRow = previous;
      tp.endRow = end;
      tp.jobIndex = i - 1;
      RunTask(worker, tp);
      previous = end;
    }
    // The tasks read both buffers and the job record, so they must finish before the buffers are
    // freed.
    WaitForTasks();
  }
  std::free(curved);
  std::free(network);
  return result;
}

#define MP_AI_TM_STEP_ENTRY(name, slot)                                                                     \
  int name(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp, \
           MP_Params* params) {                                                                             \
    return MP_calcTMiterAIStep(width, height, source, destination, sbpp, dbpp, params, slot);               \
  }
// These are the same eight slots that MP_TMiterAISlot returns, so the two have to change together.
MP_AI_TM_STEP_ENTRY(MP_calcTMiterAI01Step, 60)
MP_AI_TM_STEP_ENTRY(MP_calcTMiterAI02Step, 61)
MP_AI_TM_STEP_ENTRY(MP_calcTMiterAI03Step, 62)
MP_AI_TM_STEP_ENTRY(MP_calcTMiterAI04Step, 63)
MP_AI_TM_STEP_ENTRY(MP_calcTMiterAIU01Step, 70)
MP_AI_TM_STEP_ENTRY(MP_calcTMiterAIU02Step, 71)
MP_AI_TM_STEP_ENTRY(MP_calcTMiterAIU03Step, 72)
MP_AI_TM_STEP_ENTRY(MP_calcTMiterAIU04Step, 73)
#undef MP_AI_TM_STEP_ENTRY
