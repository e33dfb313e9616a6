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

// Pastel look on the source: value raised to 1 - 0.9 a, saturation pulled
// towards a quarter by 0.95 a (held to 0.001..1), hue kept. A grey (all
// channels equal) counts as a spread of 0.001 with the hue of red, so with
// the saturation floor its green and blue come out at most 0.001 of its value
// below its red: practically grey; black stays black. A coloured pixel with
// a (scalar[0]) 0 comes back up to truncation. In place is fine.
void MP_MT_PastelHSV(TaskFuncParams task);

// Flatness and mean planes of the source: for every pixel the summed
// difference of R + G + B to the pixels of its 7 x 7 window (clipped at the
// picture's edges) gives an activity a = clamp((trunc(sum / 3) / n / 65535 -
// 0.025) / 0.975, 0, 1); the destination, a Grey16 plane, receives
// trunc((1 - clamp(2 sqrt(a), 0, 1)) x 65535), buffer[1] (Grey16) the mean
// trunc((R + G + B) / 3).
void MP_MT_FlatnessAndMeanPlanes(TaskFuncParams task);

// Fills the first table of MP_LUTInt with 14-bit band weights around the
// level `centre` (0..1): trunc(clamp(sqrt(1 - min(|centre - i / 65535|, d) /
// d), 0, 1) x 16383 x strength) with d = width x 0.15 + 0.1. Runs on the
// caller's thread.
void MP_fillLuminanceBandLUT(float centre, float strength, float width);

// Mixes the processed picture in the destination back into the source in
// 14-bit fixed point: with the band weight e of the mean level (buffer[1],
// Grey16, through the first table of MP_LUTInt) and the flatness weight m =
// buffer[0] >> 2 (Grey16), each channel p of the destination becomes p' =
// trunc((p / 65535)^g x 65535) (g = scalar[1]), inner = ((16384 - e) s + e
// p') >> 14 and (m inner + (16384 - m) s) >> 14, s the source sample.
void MP_MT_FlattenLuminanceCombine(TaskFuncParams task);
