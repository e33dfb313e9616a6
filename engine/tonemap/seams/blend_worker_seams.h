#pragma once
// Seam for a row worker that another filter family owns and the
// iterative tone mapping runs on its own job block (tm_iter_job.h): the
// layer and geometry blend of the artistic filters. That family replaces
// this file; its worker must then read the same fields of the job block.

#include "engine/core/taskpool.h"

// Rows firstRow .. endRow-1: per pixel o = source / 65535, f = filtered /
// 65535; g = 1, or the geometry opacity of row 7 when geometry_needed is not
// 0 (a pixel with g <= 0 keeps o); r = layer method and opacity of the job
// block applied to (o, f), then faded by g; destination = trunc(r * 65535).
void MP_MT_LayerGeometryBlend(TaskFuncParams tp);
