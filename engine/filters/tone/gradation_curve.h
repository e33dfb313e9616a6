#pragma once
// What the curve kernels of the tone family share (gradation curves, tonal
// value adjustment, channel gradation): the six support points of a spline
// row read safely, 65,536-entry curve tables filled by table jobs, the band
// count by pixel count, and the row workers that scale a pixel by the gain
// its luminance looks up.
//
// Gain tables hold curve(t) / t per 16-bit level t (entry 0 is 0), so that
// multiplying all three channels by the entry at the pixel's luminance puts
// the tone on the curve while hue and saturation stay. A pixel whose
// luminance is below 1 gets gain 0 and turns black.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

#define MP_CURVE_ENTRIES 65536

// The six support points of a spline row (x in the even, y in the odd slots
// 0..11), each value squared first when `squared` (the logarithmic
// variants). The record is only read. Every value is held to 0..1 (a
// non-number counts as 0) and the four inner points are sorted by x, so
// that the curve is finite and defined for hand-edited or damaged rows.
struct MP_CurvePoints {
  float x[6];
  float y[6];
};
MP_CurvePoints MP_readCurvePoints(const MP_Params* params, int row, bool squared);

// Fills `count` tables of 65,536 floats lying back to back at `tables`,
// table k from points[k], with min(16, T) table jobs (each job its range of
// every table), then waits. Entry i is the curve at i / 65535 clamped to
// 0..1, divided by i / 65535 when `gain` (entry 0 then 0).
void MP_fillCurveTables(float* tables, const MP_CurvePoints* points, int count, bool gain);

// Bands of the one-pass curve kernels for a width x height picture on T
// threads: 2 below 125,000 pixels with T > 2, else 4 below 250,000 with
// T > 4, else min(T, 8) below 500,000, else T.
int MP_curveBandCount(int width, int height, int threads);
// Runs `func` over those bands of rows (empty ones skipped) and waits.
void MP_runCurveBands(TaskFunc func, TaskFuncParams base, int width, int height);

// Gain row workers over MP_KernelJob (source, destination, size, blend row,
// geometry row) with these own members:
//   buffer[0]  the gain tables (float, 65,536 entries each)
//   buffer[1]  the colour map of the per-pixel luminance option (three
//              16-bit weights per pixel, 32767 for 1), or null for the
//              record's weights
//   integer[0] 1: one table per channel (red, green, blue back to back),
//              0: one table for all three
//   integer[1] 1: the fast worker scales through 0..1 (min(g c / 65535, 1)
//              x 65535), 0: on the 16-bit scale (min(g c, 65535))
// The luminance index is the integer part of lumr R + lumg G + lumb B on
// 16-bit values (or the colour map's weights / 32767), low 16 bits.
void MP_gainRowsFast(TaskFuncParams task);
void MP_gainRowsFull(TaskFuncParams task);
