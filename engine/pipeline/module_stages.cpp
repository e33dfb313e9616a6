// Module stages of the processing run: the selective painter's effect stack
// and the colour module's layers, in place on the run's image.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/colormodule/color_module.h"
#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/pipeline/post_processing.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/effect_stack.h"
#include "engine/pipeline/stage_hooks.h"
#include "engine/pipeline/module_engine_calls.h"
#include "engine/primitives/resample.h"

void SelectivePainter(CPostProcessing *stack, unsigned short *image, int width, int height) {
  if (!image || width <= 0 || height <= 0) return;
  const double start = MP_GetTimeStamp();
  SSePa_EffectParams params;
  std::shared_ptr<const void> planes;  // keeps the planes of params until the stage ends
  PP_SelectivePainterParams(&params, &planes);
  const bool painted = MP_SPAnyPainted(&params);

  // The unedited image is the series' unprocessed result. When the slot was
  // resampled to preview bounds it has another size: the engine then gets a
  // copy resampled to the run's size, never a buffer smaller than it reads.
  int seriesWidth = 0, seriesHeight = 0;
  unsigned short *series = PP_SeriesImage(&seriesWidth, &seriesHeight);
  const bool seriesFound = series != nullptr;
  unsigned short *resampled = nullptr;
  if (series && (seriesWidth != width || seriesHeight != height)) {
    resampled = static_cast<unsigned short *>(MP_AllocPixels(width, height, 6));
    if (resampled)
      MP_MT_ResampleRGB48(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width),
                          static_cast<float>(seriesWidth), static_cast<float>(seriesHeight), 0.0f, 0.0f,
                          static_cast<float>(seriesWidth), static_cast<float>(seriesHeight), series, resampled);
    series = resampled;
  }

  params.BrushX = -1;
  params.BrushY = -1;
  params.Width = static_cast<uint32_t>(width);
  params.Height = static_cast<uint32_t>(height);
  params.Reference = series;
  params.Source = image;
  params.Destination = image;
  int rc = PP_CalcSPEffects(&params, 15);
  std::free(resampled);
  if (rc == MP_ZEROPOINTER && seriesFound && !series) rc = MP_OUTOFMEMORY;
  // Without the unedited image or memory the painted effects are not made:
  // the picture stays as the stages before left it, and the run's owner
  // says so.
  if (stack && painted && (rc == MP_ZEROPOINTER || rc == MP_OUTOFMEMORY)) stack->m_iSelectivePainterResult = rc;
  // A painted step the stack had to skip is missing from the result: say so
  // whether or not the timing lines are on.
  if (rc == MP_SP_STEPSKIPPED) std::printf("SelectivePainter() -> Skipped:\n%s\n", MP_SPSkippedSteps());
  else if (rc != MP_SUCCESS) std::printf("SelectivePainter() -> Result: %d\n", rc);

  if (MP_UI_GetLogOutput()) std::printf("%11.4f ms SelectivePainter()\n", MP_GetElapsedMs(start));
}

void ColorModuleStage(CPostProcessing *stack, unsigned short *image, int width, int height) {
  (void)stack;
  if (!image || width <= 0 || height <= 0) return;
  const double start = MP_GetTimeStamp();
  SColorModuleData params;
  PP_ColorModuleParams(&params);
  params.width = width;
  params.height = height;
  params.source = image;
  params.destination = image;
  PP_CalcCMEffects(&params);
  if (MP_UI_GetLogOutput()) std::printf("%11.4f ms ColorModule()\n", MP_GetElapsedMs(start));
}
