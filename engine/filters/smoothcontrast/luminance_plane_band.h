#pragma once
// A shared service of the smoothing and contrast filters: the luminance plane
// job that the masked HD luminance kernels of the detail family run on their
// job block.

#include "engine/core/taskpool.h"

// Task-pool job: for the rows [firstRow, endRow) of the HD job block's
// source (RGB48) writes its grey16 luminance plane. With a colour map in the
// job block and the per-pixel luminance option on, value = (R mR + G mG +
// B mB) >> 15 with the map's three channels m (units of 1/32768); otherwise
// ((int)(lumr 16384) R + (int)(lumg 16384) G + (int)(lumb 16384) B) >> 14
// with the weights of the task's MP_Params. Held to 0..65535.
void MP_calcLuminancePlaneBand(TaskFuncParams task);
