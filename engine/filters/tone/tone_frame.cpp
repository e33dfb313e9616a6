/*
 * Holds the job block and look-up tables the tone kernels share, and the steps their entries go
 * through: check the arguments, read the blend row, fill the block, wrap it in a task and start
 * the passes. MP_kernelTask hands out the address of the global block, not a copy, so the block
 * must stay unchanged until a pass has finished.
 */
#include "engine/filters/tone/tone_frame.h"

#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"

MP_KernelJobBlock MP_KernelJob;

float (&MP_LUTFloat1)[65536] = MP_Table<float[65536]>();
float (&MP_LUTFloat2)[65536] = MP_Table<float[65536]>();
float (&MP_LUTFloat3)[65536] = MP_Table<float[65536]>();
float (&MP_LUTFloatWide)[MP_LUT_WIDE_SIZE] = MP_Table<float[MP_LUT_WIDE_SIZE]>();
int (&MP_LUTInt)[3 * 65536] = MP_Table<int[3 * 65536]>();

int MP_toneRefusal(int width, int height, const unsigned short* source, const unsigned short* destination,
                   const MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  return width > 0 && height > 0 ? MP_TONE_GO_ON : MP_SUCCESS;
}

int MP_cutToInt(float value) {
  if (!(value == value)) return 0;
  // Converting a float beyond the int range is undefined in C++, so such values are caught first;
  // 2147483520 is the largest float below 2^31.
  if (value >= 2147483520.0f) return 2147483647;
  if (value <= -2147483520.0f) return -2147483647;
  return static_cast<int>(value);
}

MP_BlendRow MP_readBlendRow(const MP_Params* params, int row) {
  MP_BlendRow blend;
  // A row outside the record leaves the defaults, method 0 and opacity 1, which ask for no
  // blending.
  if (!params || row < 0 || row >= MP_MAX_PARAMETER) return blend;
  blend.method = MP_cutToInt(params->p[row][0]);
  blend.opacity = params->p[row][1] * 0.01f;
  return blend;
}

bool MP_needsFullWorker(const MP_BlendRow& blend, const MP_Params* params) {
  // The negated test also holds for a NaN opacity, which a plain "below 1" would miss.
  return blend.method > 0 || !(blend.opacity >= 1.0f) || (params && params->geometry_needed != 0);
}

void MP_setKernelJob(int width, int height, const uint16_t* source, uint16_t* destination,
                     const MP_BlendRow& blend, int geometryRow) {
  // The reset drops what the previous run or pass left, so a kernel must set its own buffer,
  // scalar and integer entries after this call.
  MP_KernelJob = MP_KernelJobBlock{};
  MP_KernelJob.width = width;
  MP_KernelJob.height = height;
  MP_KernelJob.source = source;
  MP_KernelJob.destination = destination;
  MP_KernelJob.layerMethod = blend.method;
  MP_KernelJob.opacity = blend.opacity;
  MP_KernelJob.geometryRow = geometryRow;
}

TaskFuncParams MP_kernelTask(MP_Params* params) {
  TaskFuncParams task{};
  task.params = params;
  task.context = &MP_KernelJob;
  return task;
}

void MP_runTablePass(TaskFunc func, TaskFuncParams base, int jobs, int entries) {
  MP_RunBands(func, base, entries, jobs);
}

int MP_tableJobsAll() {
  const int t = MP_UI_GetThreadCount();
  return t < 1 ? 1 : t;
}

int MP_tableJobsCapped() {
  const int t = MP_tableJobsAll();
  return t < 16 ? t : 16;
}

void MP_runMainPasses(TaskFunc func, TaskFuncParams base, int height, int progressInterval) {
  MP_RunPassRuleEvery(func, base, height, progressInterval);
}

void MP_runSinglePass(TaskFunc func, TaskFuncParams base, int height) {
  MP_RunThreadRule(func, base, height);
}
