/*
 * Chains five kernels over a private image and lays the result over the source. The caller's
 * record is left as it is: FillStep rewrites rows of a copy just before the step that reads them.
 * The first step reads the source and the later ones work in place on the private image; the
 * destination is written after all five have succeeded, which is what lets it share a buffer with
 * the source. The process-wide progress triple is narrowed for the steps and put back before the
 * run goes on or returns a step's error.
 */
#include "engine/filters/artistic/aging.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/tone/basic_tools.h"
#include "engine/filters/tone/channel_maps.h"
#include "engine/filters/tone/colour_intensity.h"
#include "engine/filters/tone/fractal_grain.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

// These rows belong to the caller's record. In the copy the same row numbers mean whatever the
// current step's kernel reads there.
constexpr int kAgeRow = 0;
constexpr int kVariationRow = 1;
constexpr int kToneRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Stores six control points as x, y pairs in elements 0..11, with x at 0, 0.2, 0.4, 0.6, 0.8 and
// 1.
void SetSpline(MP_Params& p, int row, const float (&y)[6]) {
  for (int i = 0; i < 6; ++i) {
    p.p[row][2 * i] = 0.2f * static_cast<float>(i);
    p.p[row][2 * i + 1] = y[i];
  }
}

// Layer method 0 and opacity 100 % in `layerRow`, the geometry row after it
// cleared.
void FullStrength(MP_Params& p, int layerRow) {
  p.p[layerRow][0] = 0.0f;
  p.p[layerRow][1] = 100.0f;
  // The copy still holds rows of earlier steps: step 1 has its geometry in row 3, where step 0 put
  // its grain spline, so the row must be cleared.
  std::memset(p.p[layerRow + 1], 0, sizeof p.p[layerRow + 1]);
}

// The rows of step `step` (0..4) written into the copy.
void FillStep(MP_Params& c, int step, float age, float variation, const float* tone) {
  static constexpr float kGrainMask[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
  switch (step) {
    case 0:
    case 4:
      c.p[0][0] = age * (step == 0 ? 0.13f : 0.11f);
      // The variation must already lie in 0..1, as a negative base with these exponents gives a
      // non-number. The two grain steps run in opposite directions: a variation of 1 gives 1 in
      // step 0 and 0 in step 4.
      c.p[1][0] = step == 0 ? std::pow(variation, 0.81f) : std::pow(1.0f - variation, 0.75f);
      c.p[2][0] = age * 0.5f + 0.5f;
      SetSpline(c, 3, kGrainMask);
      FullStrength(c, 4);
      break;
    case 1: {
      c.p[0][0] = 0.5f - age * 0.25f;
      static constexpr float kFlat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
      SetSpline(c, 1, kFlat);
      FullStrength(c, 2);
      break;
    }
    case 2: {
      // The toning mask falls from the dark end to 0 at the bright end: age 0.5 gives 0.5, 0.45,
      // 0.3, 0.2, 0.05 and 0.
      const float mask[6] = {age, 0.9f * age, 0.6f * age, 0.4f * age, 0.1f * age, 0.0f};
      SetSpline(c, 0, mask);
      c.p[1][2] = tone[0];
      c.p[1][3] = tone[1];
      c.p[1][4] = tone[2];
      FullStrength(c, 2);
      break;
    }
    default: {
      c.p[0][0] = 0.5f;
      c.p[1][0] = 0.5f - age * 0.2f;
      c.p[2][0] = 0.5f;
      static constexpr float kFlat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
      SetSpline(c, 3, kFlat);
      FullStrength(c, 4);
      break;
    }
  }
}

}  // namespace

// The order must match the cases of FillStep, which lays out the rows for the kernel at that
// position.
MP_AgingSteps MP_agingStepKernels() {
  return {{MP_calcPixelFractalGrain, MP_calcPixelColorIntensity, MP_calcPixelSepia, MP_calcPixelBasicTools,
           MP_calcPixelFractalGrain}};
}

int MP_runAging(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                const MP_AgingSteps& steps) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  std::unique_ptr<uint16_t, FreeDeleter> image(static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)));
  std::unique_ptr<MP_Params, FreeDeleter> copy(static_cast<MP_Params*>(MP_FrameworkAlloc(sizeof(MP_Params))));
  if (!image || !copy) return MP_OUTOFMEMORY;
  // Copying the whole record leaves the caller's values in fields that FillStep does not set.
  std::memcpy(copy.get(), params, sizeof(MP_Params));

  const float age = MP_artFraction(params->p[kAgeRow][0]);
  const float variation = MP_artFraction(params->p[kVariationRow][0]);
  const float tone[3] = {params->p[kToneRow][2], params->p[kToneRow][3], params->p[kToneRow][4]};

  int stepKey = 0;
  float offset = 0.0f, scale = 1.0f;
  MP_GetProgressTriple(&stepKey, &offset, &scale);
  // With offset 0.2 and scale 0.5 the share is 0.1, so step 3 reports between 0.5 and 0.6.
  const float share = scale / 5.0f;
  int result = MP_SUCCESS;
  for (int s = 0; s < 5 && result == MP_SUCCESS; ++s) {
    FillStep(*copy, s, age, variation, tone);
    MP_SetProgressTriple(stepKey, offset + share * static_cast<float>(s), share);
    result = steps.step[s](width, height, s == 0 ? source : image.get(), image.get(), 6, 6, copy.get());
  }
  // Restored before the result is checked, so a failed step does not leave the caller with a
  // narrowed range.
  MP_SetProgressTriple(stepKey, offset, scale);
  if (result != MP_SUCCESS) return result;

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  ArtJobBlock block;
  block.width = width;
  block.height = height;
  block.sourceImage = source;
  block.effect = image.get();
  block.destination = destination;
  block.geometryRow = kGeometryRow;
  MP_artReadLayerRow(block, params, kLayerRow);
  // At full opacity, with no layer method and no geometry set, the effect replaces the picture, so
  // a copy is enough. The blend gets -1 for no progress reports, as the five steps have already
  // covered the caller's range.
  if (MP_artNeedsBlend(block, params))
    MP_artRunPasses(MP_artBlendRows, &block, params, 1.0f, -1);
  else
    MP_MT_CopyRGB48(image.get(), destination, width, height);
  return MP_SUCCESS;
}

int MP_calcPixelAging(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  return MP_runAging(width, height, source, destination, params, MP_agingStepKernels());
}
