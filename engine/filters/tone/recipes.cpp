/*
 * Builds three looks by chaining other kernels on a private intermediate image of three 16-bit
 * channels. The step builders start from the caller's record, and a pushed step carries a full
 * snapshot of it, so rows rewritten for a later step do not reach an earlier one. The entry points
 * run the steps, prepare the caller's geometry and only then write the destination, by a blend, a
 * copy or, for the polariser, the closing kernel itself. Progress goes through a global key, base
 * and span, read once up front because runSteps overwrites them with shares.
 */
#include "engine/filters/tone/recipes.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/filters/smoothcontrast/soft_contrast.h"
#include "engine/filters/tone/bwpoint.h"
#include "engine/filters/tone/colour_light_shadow.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/light_shadow.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/measure/luminance_stats.h"

namespace {

// A non-number fails the first comparison and so falls to 0, which std::clamp would not do.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void clearRow(MP_Params& p, int row) { std::memset(p.p[row], 0, sizeof p.p[row]); }

// Combo row at method 0 and 100 %.
void plainCombo(MP_Params& p, int row) {
  clearRow(p, row);
  p.p[row][1] = 100.0f;
}

// Writes six x, y pairs into columns 0 to 11, with x at 0, 0.2 up to 1; for example y[3] lands in
// column 7 beside x = 0.6 in column 6. Later columns keep what the record held.
void curve(MP_Params& p, int row, const float (&y)[6]) {
  for (int i = 0; i < 6; ++i) {
    p.p[row][2 * i] = 0.2f * static_cast<float>(i);
    p.p[row][2 * i + 1] = y[i];
  }
}

// The intermediate image and the closing copy or blend of a recipe.
struct Intermediate {
  uint16_t* image = nullptr;
  // Releases the image on the early returns too; freeing null does nothing.
  ~Intermediate() { std::free(image); }
};

// Blends the intermediate into the destination over the source with the
// caller's layer and geometry rows (geometry prepared), or copies it.
void finish(int width, int height, const uint16_t* source, uint16_t* destination, uint16_t* filtered,
            MP_Params* params, int layerRow, int geometryRow, bool blend) {
  if (blend) {
    // The job block is global, so it is filled here, after the steps have run, and buffer[0] is
    // set before the workers start.
    MP_setKernelJob(width, height, source, destination, MP_readBlendRow(params, layerRow), geometryRow);
    MP_KernelJob.buffer[0] = filtered;
    MP_runMainPasses(MP_MT_BlendAuxiliaryImage, MP_kernelTask(params), height, 0);
  } else {
    // Six bytes are three 16-bit channels; widening before the multiplication keeps a large
    // picture from overflowing int.
    std::memcpy(destination, filtered, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
  }
}

// Geometry of the caller's record prepared, and whether the result blends.
bool prepareBlend(int width, int height, MP_Params* params, int layerRow, int geometryRow, bool* ok) {
  *ok = MP_prepareGeometryTables(width, height, geometryRow, params) == MP_SUCCESS;
  return MP_needsFullWorker(MP_readBlendRow(params, layerRow), params);
}

// Runs the steps: the first from the source into the intermediate image,
// the others in place, each within its share of the progress span.
void runSteps(std::vector<MP_RecipeStep>& steps, int width, int height, unsigned short* source, uint16_t* image,
              int key, float base, float share) {
  for (size_t i = 0; i < steps.size(); ++i) {
    MP_SetProgressTriple(key, base + share * static_cast<float>(i), share);
    // Only the first step sees the source, so the source stays unchanged until the final write,
    // even when it is also the destination.
    steps[i].run(width, height, i == 0 ? source : image, image, 6, 6, &steps[i].params);
  }
}

}  // namespace

std::vector<MP_RecipeStep> MP_reduceFogSteps(const MP_Params& caller) {
  const float s = held(caller.p[0][0]);
  std::vector<MP_RecipeStep> steps;
  MP_Params p = caller;
  // With s = 0.64 the spread becomes 0.16 and the blend 80 %; the root lets weak settings take
  // effect sooner.
  p.p[0][0] = 0.25f * s;
  p.p[1][0] = 0.0f;
  p.p[1][1] = 100.0f * std::sqrt(s);
  clearRow(p, 2);
  steps.push_back({"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, p});

  p.p[0][0] = 1.0f;
  p.p[1][0] = 0.0f;
  p.p[2][0] = 0.5f - 0.5f * s;
  p.p[3][0] = 0.5f;
  plainCombo(p, 4);
  clearRow(p, 5);
  steps.push_back({"MP_calcPixelLightShadow", MP_calcPixelLightShadow, p});

  if (s >= 0.001f) {
    const float r = p.previewscalingfactor * 250.0f * p.unit_kernel_multiplier;
    // New half widths go into this local copy only. The radius is 250 when both factors are 1 and
    // is capped at 500; a negative or non-number product gives 0 before the cast to int.
    MP_calcKernelWidths(r >= 500.0f ? 500 : (r > 0.0f ? static_cast<int>(r) : 0), &p);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f * s + 0.25f;
    curve(p, 2, {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f});
    plainCombo(p, 3);
    clearRow(p, 4);
    steps.push_back({"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, p});
  }
  return steps;
}

std::vector<MP_RecipeStep> MP_polfilterSteps(const MP_Params& caller) {
  const float d = held(caller.p[0][0]), h = held(caller.p[1][0]), f = held(caller.p[2][0]);
  const float midTones[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
  std::vector<MP_RecipeStep> steps;
  MP_Params p = caller;
  p.p[0][0] = 1.0f;  // the largest radius; the half widths stay as the caller made them
  p.p[1][0] = 0.75f * d + 0.25f;
  curve(p, 2, midTones);
  plainCombo(p, 3);
  clearRow(p, 4);
  steps.push_back({"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, p});

  p.p[0][0] = 1.0f;
  p.p[1][0] = 0.5f - 0.15f * d;
  curve(p, 2, midTones);
  plainCombo(p, 3);
  clearRow(p, 4);
  steps.push_back({"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast, p});

  p.p[0][0] = 1.0f;
  p.p[1][0] = 0.0f;
  p.p[2][0] = h;
  p.p[3][0] = 0.5f;
  plainCombo(p, 4);
  clearRow(p, 5);
  steps.push_back({"MP_calcPixelLightShadow", MP_calcPixelLightShadow, p});

  p.p[0][0] = f;
  p.p[1][0] = 0.5f;
  plainCombo(p, 2);
  clearRow(p, 3);
  steps.push_back({"MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow, p});

  const float g = 1.0f - 0.4f * h;
  // Only the inner points drop while both ends stay: h = 1 gives g = 0.6, so 0.2 maps to 0.12 and
  // 0.8 to 0.48, but 1 still maps to 1.
  curve(p, 0, {0.0f, 0.2f * g, 0.4f * g, 0.6f * g, 0.8f * g, 1.0f});
  plainCombo(p, 1);
  clearRow(p, 2);
  // This last record is also the base for the closing black and white point, which takes
  // steps.back().params.
  steps.push_back({"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, p});
  return steps;
}

std::vector<MP_RecipeStep> MP_pastellSteps(const MP_Params& caller) {
  const float a = held(caller.p[0][0]), t = held(caller.p[1][0]), z = held(caller.p[2][0]);
  MP_Params p = caller;
  p.p[0][0] = 0.95f * z * z + 0.05f;
  // At a = 1 the value falls from 0.475 for t = 0 to 0.125 for t = 1; at a = 0 it is 0.5 whatever
  // t is.
  p.p[1][0] = 0.5f - (1.4f * t + 0.1f) * 0.25f * a;
  curve(p, 2, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  plainCombo(p, 3);
  clearRow(p, 4);
  return {{"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast, p}};
}

int MP_calcPixelReduceFog(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  Intermediate work;
  work.image = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
  if (work.image == nullptr) return MP_OUTOFMEMORY;
  int key = -1;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&key, &base, &span);
  std::vector<MP_RecipeStep> steps = MP_reduceFogSteps(*params);
  // The span is cut into thirds even when the local contrast step is left out; the update at the
  // end then closes the gap.
  runSteps(steps, width, height, source, work.image, key, base, span / 3.0f);
  bool ready = false;
  // Prepared after the steps, since a chained kernel may set up the tables for its own geometry
  // row. A failure here still leaves the destination unwritten.
  const bool blend = prepareBlend(width, height, params, 1, 2, &ready);
  if (!ready) return MP_OUTOFMEMORY;
  finish(width, height, source, destination, work.image, params, 1, 2, blend);
  ProgressUpdate(key, base + span);
  return MP_SUCCESS;
}

int MP_calcPixelPolfilter(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  Intermediate work;
  work.image = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
  if (work.image == nullptr) return MP_OUTOFMEMORY;
  int key = -1;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&key, &base, &span);
  std::vector<MP_RecipeStep> steps = MP_polfilterSteps(*params);
  // Five steps and the closing black and white point share the span, so each gets a sixth.
  const float share = span / static_cast<float>(steps.size() + 1);
  runSteps(steps, width, height, source, work.image, key, base, share);

  bool ready = false;
  const bool blend = prepareBlend(width, height, params, 3, 4, &ready);
  if (!ready) return MP_OUTOFMEMORY;
  // The closing black and white point stretches the intermediate's measured
  // luminance range; without its table the run has not finished the look.
  MP_Params points = steps.back().params;
  plainCombo(points, 0);
  clearRow(points, 1);
  // Measured on the finished intermediate image, so it must follow the steps and precede the
  // closing kernel, which is handed the range in points.
  MP_MT_CalcMinMaxLuminance(static_cast<float>(width), static_cast<float>(height), work.image, &points.lummin,
                            &points.lummax);
  MP_SetProgressTriple(key, base + share * static_cast<float>(steps.size()), share);
  // Without a blend the kernel writes straight to the destination and saves a copy; with one it
  // works in place, and finish blends the result over the source.
  const int result =
      MP_calcPixelautomaticbwpoint(width, height, work.image, blend ? work.image : destination, 6, 6, &points);
  if (result == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
  if (blend) finish(width, height, source, destination, work.image, params, 3, 4, true);
  ProgressUpdate(key, base + span);
  return MP_SUCCESS;
}

int MP_calcPixelPastell(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  int key = -1;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&key, &base, &span);
  Intermediate work;
  work.image = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
  if (work.image == nullptr) {
    ProgressUpdate(key, base + span);
    return MP_OUTOFMEMORY;
  }
  MP_setKernelJob(width, height, source, work.image, MP_BlendRow{}, -1);
  MP_KernelJob.scalar[0] = held(params->p[0][0]);
  MP_runMainPasses(MP_MT_PastelHSV, MP_kernelTask(params), height, 0);
  ProgressUpdate(key, base + 0.4f * span);

  std::vector<MP_RecipeStep> steps = MP_pastellSteps(*params);
  MP_SetProgressTriple(key, base + 0.4f * span, 0.5f * span);
  steps[0].run(width, height, work.image, work.image, 6, 6, &steps[0].params);
  ProgressUpdate(key, base + 0.9f * span);

  bool ready = false;
  const bool blend = prepareBlend(width, height, params, 3, 4, &ready);
  if (ready) finish(width, height, source, destination, work.image, params, 3, 4, blend);
  ProgressUpdate(key, base + span);
  return ready ? MP_SUCCESS : MP_OUTOFMEMORY;
}
