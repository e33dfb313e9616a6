/*
 * Runs a list of filter steps on a private working image and then puts the result over the source.
 * The chain function allocates that image, copies the parameter record and passes both to the step
 * runner, which fills the copy anew before each kernel call. Only after the steps have succeeded
 * without a cancel is the received record's geometry prepared and the destination written.
 * Progress settings are changed for each step and restored before the final blend.
 */
#include "engine/filters/artistic/style_chain.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"

namespace {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Puts the caller's progress triple back however the run ends.
struct ProgressTriple {
  int key = -1;
  float base = 0.0f;
  float span = 1.0f;
  ProgressTriple() { MP_GetProgressTriple(&key, &base, &span); }
  ~ProgressTriple() { MP_SetProgressTriple(key, base, span); }
};

}  // namespace

int MP_styleCallKernel(const MP_StyleStepCall& call) {
  return call.step->kernel(call.width, call.height, call.input, call.output, call.sourceBytesPerPixel,
                           call.destinationBytesPerPixel, call.params);
}

// Negative infinity also becomes 0. Finite values are not clamped, so 1.3 stays 1.3.
float MP_styleFraction(float value) {
  if (std::isnan(value)) return 0.0f;
  if (std::isinf(value)) return value > 0.0f ? 1.0f : 0.0f;
  return value;
}

void MP_styleSetCurve(MP_Params& params, int row, float y0, float y1, float y2, float y3, float y4, float y5) {
  const float y[6] = {y0, y1, y2, y3, y4, y5};
  for (int i = 0; i < 6; ++i) {
    // Points are stored as x, y pairs: i = 3 puts x = 0.6 into entry 6 and its y into entry 7.
    params.p[row][2 * i] = 0.2f * static_cast<float>(i);
    params.p[row][2 * i + 1] = y[i];
  }
}

void MP_styleSetCombo(MP_Params& params, int row, float method, float opacityPercent) {
  params.p[row][0] = method;
  params.p[row][1] = opacityPercent;
}

int MP_styleKernelWidth(const MP_Params& params, int pixels) {
  const float v = params.previewscalingfactor * static_cast<float>(pixels) * params.unit_kernel_multiplier;
  // Written negated so that NaN gives 0 too. The cap comes before the cast because converting a
  // float beyond the int range is undefined. Scale 0.5, 50 pixels and multiplier 1 give 25.
  if (!(v > 0.0f)) return 0;
  if (v >= 1000.0f) return 1000;
  return static_cast<int>(v);
}

int MP_styleRunSteps(const std::vector<MP_StyleStep>& steps, int width, int height, unsigned short* input,
                     unsigned short* work, int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params& copy,
                     int key, float base, float share, float advance, const float* geometry,
                     const MP_StyleStepHook& hook) {
  // Tracks the first step that really ran, not index 0: if step 0 is left out, step 1 must still
  // read the input, since the working image holds nothing yet.
  bool first = true;
  for (size_t i = 0; i < steps.size(); ++i) {
    const MP_StyleStep& step = steps[i];
    if (!step.runs) continue;
    // The order matters: the step's own values come first, then the radius overwrites p[0][0]
    // before the widths are computed, and the geometry row is set last so that nothing written
    // earlier survives in it.
    if (step.write) step.write(copy);
    // With widths at -1 the kernel sees the widths left by the last step that computed some, or
    // the received ones.
    if (step.widths >= 0) {
      copy.p[0][0] = step.radius;
      MP_calcKernelWidths(MP_styleKernelWidth(copy, step.widths), &copy);
    }
    if (geometry)
      std::memcpy(copy.p[step.geometryRow], geometry, sizeof copy.p[step.geometryRow]);
    else
      std::memset(copy.p[step.geometryRow], 0, sizeof copy.p[step.geometryRow]);
    // Uses the table index, so a skipped step leaves a gap: with four steps and a span of 1, step
    // 2 starts at 0.5 whether or not step 1 ran.
    MP_SetProgressTriple(key, base + advance * static_cast<float>(i), share);

    MP_StyleStepCall call;
    call.index = static_cast<int>(i);
    call.step = &step;
    call.width = width;
    call.height = height;
    call.input = first ? input : work;
    call.output = work;
    call.sourceBytesPerPixel = sourceBytesPerPixel;
    call.destinationBytesPerPixel = destinationBytesPerPixel;
    call.params = &copy;
    const int result = hook ? hook(call) : MP_styleCallKernel(call);
    if (result != MP_SUCCESS) return result;
    first = false;
    // Success here does not mean the chain is complete; the caller has to ask for the cancel state
    // again.
    if (MP_KernelRunWasCancelled()) return MP_SUCCESS;
  }
  return MP_SUCCESS;
}

int MP_runStyleChain(const MP_StyleChain& chain, int width, int height, unsigned short* source,
                     unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                     MP_Params* params, const MP_StyleStepHook& hook) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  std::unique_ptr<uint16_t, FreeDeleter> work(static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)));
  if (!work) return MP_OUTOFMEMORY;

  MP_Params copy;
  std::memcpy(&copy, params, sizeof copy);
  // The look's geometry sets before any preparation converts them.
  float geometry[MP_MAX_PARAMETERSETS];
  std::memcpy(geometry, params->p[chain.geometryRow], sizeof geometry);

  int result = MP_SUCCESS;
  {
    // The inner scope ends the triple's life before the blend, so the final passes run under the
    // caller's progress settings on success, failure and cancel alike.
    const ProgressTriple triple;
    const size_t n = chain.steps.empty() ? 1 : chain.steps.size();
    // Five steps over a span of 1 get 0.2 each. With handed-on geometry each step gets the full
    // span and the advance is 0.
    const float share = chain.handGeometry ? triple.span : triple.span / static_cast<float>(n);
    result = MP_styleRunSteps(chain.steps, width, height, source, work.get(), sourceBytesPerPixel,
                              destinationBytesPerPixel, copy, triple.key, triple.base, share,
                              chain.handGeometry ? 0.0f : share, chain.handGeometry ? geometry : nullptr, hook);
    if (result == MP_SUCCESS && !MP_KernelRunWasCancelled()) ProgressUpdate(triple.key, triple.base + triple.span);
  }
  if (result != MP_SUCCESS) return result;
  if (MP_KernelRunWasCancelled()) return MP_SUCCESS;

  // Works on the received record, which the steps never saw directly; a failure still leaves the
  // destination untouched.
  if (MP_prepareGeometryTables(width, height, chain.geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  ArtJobBlock block;
  block.width = width;
  block.height = height;
  block.sourceImage = source;
  block.effect = work.get();
  block.destination = destination;
  block.geometryRow = chain.geometryRow;
  MP_artReadLayerRow(block, params, chain.comboRow);
  // The steps wrote only to the working image, so the source is still intact for blending even
  // when it is the same buffer as the destination.
  if (MP_artNeedsBlend(block, params))
    MP_artRunPasses(MP_artBlendRows, &block, params, 1.0f, -1);
  else
    MP_MT_CopyRGB48(work.get(), destination, width, height);
  return MP_SUCCESS;
}
