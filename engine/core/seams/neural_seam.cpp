// Stand-in for the neural-network filters' evaluator (see the header).
#include "engine/core/seams/neural_seam.h"

#include <cstdlib>

void *MP_NN_ScratchBuffer = nullptr;
unsigned long long MP_NN_ScratchBufferSize = 0;

void MP_NN_ReleaseBuffers() {
  std::free(MP_NN_ScratchBuffer);
  MP_NN_ScratchBuffer = nullptr;
  MP_NN_ScratchBufferSize = 0;
}
