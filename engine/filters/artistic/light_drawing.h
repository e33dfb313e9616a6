#pragma once
// Light drawing ("Lichtzeichnung"): the edges of the picture drawn as light
// on black. An edge image keeps the source colours where the brightness
// changes (3x3 gradient above a threshold); N iterations add it, with a
// falling gain, into an accumulation image while blurring it further each
// time, so every edge gets a soft halo; a final pass sets saturation and
// gain and may add back part of the source.
//
// Rows: 0 "Intensität" (gain (1 - previewscalingfactor * 0.3) * p * 6),
// 1 "Kontrast" (edge threshold p * 0.95, held to 0..0.95), 2 "Sättigung"
// (saturation (1 - p) * 2 - 1), 3 "Glätten" (N = (int)(p * 9 + 1), held to
// 1..10), 4 "Blenden" (share of the source added), 5 blend method and
// opacity, 6 geometry sets. The final pass has no plain worker; its geometry
// weight enters twice, once inside the effect colour and once in the final
// mix.
//
// Two working images (edge and accumulation, width x height x 6 bytes each)
// come from the heap; the result is built in the accumulation image and
// copied at the end, so source and destination may be the same buffer.
// Returns MP_SUCCESS, MP_ZEROPOINTER for a null buffer or record, or
// MP_OUTOFMEMORY (destination untouched, nothing leaked) when a working
// image cannot be had.

#include "engine/core/taskpool.h"

struct MP_Params;

int MP_calcPixelLightPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The column-split passes of the final pass: the passes of the pass rule
// over `height` rows (MP_PassCount, MP_PassTaskEnd), each split into
// `threads` jobs by columns: job l (TaskFuncParams::jobIndex) of J
// (jobCount) takes the columns l, l + J, l + 2J, ... of every row
// firstRow .. endRow - 1 of the pass. A wait after each pass; no progress.
void MP_RunColumnSplitPasses(TaskFunc job, TaskFuncParams base, int height, int threads);
