#pragma once
// Gap-fill denoise, the kernel of the operator "Entrauschen (Gap Fill)": in
// n iterations, pixels whose 3 x 3 neighbourhood spreads in luminance by a
// moderate amount (at least a small floor, below a threshold) take a mix of
// the per-channel median and mean of the window; threshold and smoothing
// share shrink from iteration to iteration. Flat areas and strong edges are
// left alone. The result is blended with the source by layer method,
// opacity and geometry.
//
// Rows: p[0][0] "Grenzwert" (threshold T), p[1][0] "Iterationen" (n =
// trunc(p x 9 + 0.1) + 1, 1..10), p[2][0] "Glätten" (smoothing share S,
// 0 the pure median, 1 the pure mean), row 3 the "Maskierung" curve over
// the pixel's luminance, row 4 layer method (p[4][0]) and opacity in percent
// (p[4][1]), row 5 the geometry. The window is 3 x 3 at every preview
// scale; columns wrap in panorama mode, rows repeat the edge row.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS, MP_ZEROPOINTER for a missing buffer or
// record, or MP_OUTOFMEMORY with the destination untouched when a working
// image or the panorama column table cannot be had. Source and destination
// may be the same image: the iterations never write either, and the final
// pass reads each pixel before writing it.

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// The iteration count of an "Iterationen" value: trunc(p x 9 + 0.1) + 1,
// held to 1..10.
int MP_calcGapfillIterations(float slider);

// Task-pool job: fills the entries firstRow .. endRow - 1 of the mask table
// MP_SplineLUT with the curve of row 3 of the task's MP_Params
// (MP_fillSplineLUT, x in p[3][0], p[3][2] ... p[3][10], y in p[3][1] ...
// p[3][11]). No result.
void MP_MT_FillSplineLUTRow3(TaskFuncParams task);

int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
