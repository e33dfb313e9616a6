#pragma once
// The engine's sine table for kernels that turn angles by table look-up:
// MP_LUTFloat1[i] = sin(i x (1/65535) x 2 x 3.1415927). The period is 65535
// entries while indices wrap at 65536; entry i + 16384 serves as the cosine.

#include "engine/core/taskpool.h"

// Table job: entries firstRow .. endRow - 1.
void MP_fillSineLUT(TaskFuncParams task);
