#pragma once
// A shared service of the smoothing and contrast filters: the range-weight
// and keep-share tables and the table job that fills them for the variance
// filters of the detail family.

#include "engine/core/shared_tables.h"
#include "engine/core/taskpool.h"

// Indexed by a luminance difference d = -65535..65535 at entry 65536 + d.
// Range weight 1 / (|d| / 65535 + 0.05): 20 for d = 0.
extern float (&MP_RangeWeightLUT)[MP_SHARED_SIGNED_TABLE_ENTRIES];
// Keep share (|d| / 65535)^e: 0 for d = 0, 1 for |d| = 65535.
extern float (&MP_KeepShareLUT)[MP_SHARED_SIGNED_TABLE_ENTRIES];

// Task-pool job: for the entries v = firstRow .. endRow - 1 (0..65535) fills
// the mask table MP_SplineLUT from the curve of row 2 of the task's
// MP_Params (MP_fillSplineLUT) and, at 65536 + v and 65536 - v, the range
// weight and the keep share with the exponent e = scalar[0] of the task's
// KernelJobBlock (context). No result.
void MP_MT_FillRangeWeightTables(TaskFuncParams task);
