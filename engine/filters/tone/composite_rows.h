#pragma once
// Row workers of the automatic composite tone kernels: jobs over rows
// [firstRow, endRow) that read the tone frame's job block (MP_KernelJob,
// handed as the task's context).
//
// Job block members used: width, height, source S, destination D,
// buffer[0] the auxiliary RGB48 image A (the composite's filtered result),
// buffer[1] the histogram block, layerMethod, opacity, geometryRow.

#include <cstdint>

#include "engine/core/taskpool.h"

// Histogram block: one slice of 65,536 counters per job.
#define MP_HISTOGRAM_SLICES 8
#define MP_HISTOGRAM_LEVELS 65536

// Clears the slice numbered by the task's job index, then counts the red,
// green and blue sample of every pixel of the rows into it (three counts per
// pixel). Callers run MP_HISTOGRAM_SLICES jobs and add the slices afterwards.
void MP_MT_ChannelHistogram(TaskFuncParams task);

// D = (k A + (16384 - k) S) >> 14 per sample, k = trunc(opacity x 16384)
// held to 0..16384.
void MP_MT_BlendAuxiliaryImageFixed(TaskFuncParams task);

// Per pixel: A through the layer method and opacity over S, clamped to
// 0..1, then faded by the geometry opacity of geometryRow; a pixel outside
// every geometry set is S converted to float and back. In place (D == S)
// is fine.
void MP_MT_BlendAuxiliaryImage(TaskFuncParams task);
