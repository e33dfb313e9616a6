// Seam: the selective painting engine replaces this file with its own.
#include "engine/core/seams/selective_painting_seam.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/settings.h"

void *MP_MaskWorkBuffers[3] = {nullptr, nullptr, nullptr};
int MP_MaskWorkBufferCount = 0;

void *MP_CreateMaskBuffer = nullptr;
int MP_CreateMaskBufferCount = 0;
int MP_CreateMaskBufferSource = -1;

void MP_UI_ReleaseMaskWorkBuffers() {
  // Iterates by reference so that the array's own pointers are cleared. A second call then passes
  // only null to free, which does nothing.
  for (void *&buffer : MP_MaskWorkBuffers) {
    std::free(buffer);
    buffer = nullptr;
  }
  MP_MaskWorkBufferCount = 0;
}

// Pointer, counter and source number are reset together so that none of them still describes the
// freed memory.
void MP_UI_ReleaseCreateMaskBuffer() {
  std::free(MP_CreateMaskBuffer);
  MP_CreateMaskBuffer = nullptr;
  MP_CreateMaskBufferCount = 0;
  MP_CreateMaskBufferSource = -1;
  if (MP_UI_GetLogOutput()) std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
