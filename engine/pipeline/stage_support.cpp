/*
 * Fills a stage's kernel record from the engine settings, sends the stage's image through the
 * OpenCL manager in place, and tells whether to log. A stage prepares the record first, adds its
 * own parameter rows, then calls runKernel.
 */
#include "engine/pipeline/stage_support.h"

#include "engine/core/settings.h"
#include "engine/opencl/opencl_manager.h"

namespace PPStage {

void prepareRecord(MP_Params &record, int fullWidth, int fullHeight, int width, int height) {
  // Only a few fields are set below, so a row the stage leaves alone reaches the kernel as 0.
  std::memset(&record, 0, sizeof record);
  record.loopstep = MP_UI_GetLoopstep();
  MP_UI_GetLuminanceWeights(&record.lumr, &record.lumg, &record.lumb);
  record.previewscalingfactor = MP_CalcScaleFactor(fullWidth, fullHeight, width, height);
  record.kernel_exponent = MP_UI_GetKernelExponent();
}

int runKernel(const char *name, unsigned short *image, int width, int height, MP_Params &record, int progressStep,
              float progressOffset, float progressScale) {
  // The executor's result is passed back unchanged, so the caller has to check it.
  return OpenCLManager::instance()->executeKernel(name, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                                  image, image, 6, 6, &record, progressStep, progressOffset,
                                                  progressScale, true, true);
}

bool logging() { return MP_UI_GetLogOutput() && MP_UI_GetRealtimePreviewRun() != 1; }

}  // namespace PPStage
