// Seam: the neural-network filters replace this file with their own.
#include "engine/core/seams/neural_seam.h"

#include <cstdlib>

void *MP_NN_ScratchBuffer = nullptr;
unsigned long long MP_NN_ScratchBufferSize = 0;

void MP_NN_ReleaseBuffers() {
  std::free(MP_NN_ScratchBuffer);
  MP_NN_ScratchBuffer = nullptr;
  MP_NN_ScratchBufferSize = 0;
}
