#pragma once
// Seam for a table worker that another filter family owns and the iterative
// tone mapping runs on its own job block (tm_iter_job.h): the mask-table fill
// of the nature and structure effects. That family replaces this file; its
// worker must then read the same fields of the job block.

#include "engine/core/taskpool.h"

// Entries firstRow .. endRow-1 of the mask curve table (MP_TMMaskLUT) from
// the curve of row 5 of the record, unscaled.
void MP_MT_FillMaskLUT(TaskFuncParams tp);
