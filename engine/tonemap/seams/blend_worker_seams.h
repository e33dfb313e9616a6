#pragma once
// Seam for two row and table workers that other filter families own and the
// iterative tone mapping runs on its own job block (tm_iter_job.h): the
// layer and geometry blend of the artistic filters and the mask-table fill
// of the nature and structure effects. Those families replace this file;
// their workers must then read the same fields of the job block.

#include "engine/core/taskpool.h"

// Rows firstRow .. endRow-1: per pixel o = source / 65535, f = filtered /
// 65535; g = 1, or the geometry opacity of row 7 when geometry_needed is not
// 0 (a pixel with g <= 0 keeps o); r = layer method and opacity of the job
// block applied to (o, f), then faded by g; destination = trunc(r * 65535).
void MP_MT_LayerGeometryBlend(TaskFuncParams tp);

// Entries firstRow .. endRow-1 of the mask curve table (MP_TMMaskLUT) from
// the curve of row 5 of the record, unscaled.
void MP_MT_FillMaskLUT(TaskFuncParams tp);
