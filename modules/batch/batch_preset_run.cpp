/*
 * Lends the stack to one series for a single run: the checks return before anything is attached,
 * and once attached the stack goes back to g_pExposureSeries on success and failure alike.
 */
#include "modules/batch/batch_preset_run.h"

#include "engine/core/run_lock.h"
#include "engine/pipeline/post_processing.h"
#include "model/exposure_series.h"

bool BatchRunPreset(CPostProcessing *stack, CExposureSeries *series, bool preview) {
  if (stack == nullptr || series == nullptr) return false;
  const unsigned short *source = preview ? series->ImagePrev : series->Image;
  const int width = preview ? series->WidthPrev : series->Width;
  const int height = preview ? series->HeightPrev : series->Height;
  if (source == nullptr || width <= 0 || height <= 0) return false;
  // A caller may already hold this lock, as the batch thread does.
  MP_EngineRunLock lock;
  stack->setExposureSeries(series);
  bool done = CPostProcessing::SetSourceImage(source, width, height, width, height, preview);
  if (done) done = stack->Process(series->Width, series->Height, preview);
  stack->setExposureSeries(g_pExposureSeries);
  return done;
}
