/*
 * Owns the engine-wide mask buffers and releases them under MP_EngineRunLock, resetting pointer
 * and count together so that a second release meets only null pointers, which std::free accepts.
 */
#include "engine/selectivepainter/work_buffers.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"

void *MP_MaskWorkBuffers[3] = {nullptr, nullptr, nullptr};
int MP_MaskWorkBufferCount = 0;

void *MP_CreateMaskBuffer = nullptr;
int MP_CreateMaskBufferCount = 0;
int MP_CreateMaskBufferSource = -1;

void MP_UI_ReleaseMaskWorkBuffers() {
  MP_EngineRunLock lock;
  // Iterating by reference matters: the null assignment has to reach the array itself, not a loop
  // copy.
  for (void *&buffer : MP_MaskWorkBuffers) {
    std::free(buffer);
    buffer = nullptr;
  }
  MP_MaskWorkBufferCount = 0;
}

void MP_ClearAutoAdaptBuffer() {
  if (MP_UI_GetKeepBuffers() == 0) MP_UI_ReleaseMaskWorkBuffers();
}

void MP_UI_ReleaseCreateMaskBuffer() {
  MP_EngineRunLock lock;
  std::free(MP_CreateMaskBuffer);
  MP_CreateMaskBuffer = nullptr;
  MP_CreateMaskBufferCount = 0;
  MP_CreateMaskBufferSource = -1;
  if (MP_UI_GetLogOutput()) std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
