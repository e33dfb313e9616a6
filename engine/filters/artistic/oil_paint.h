#pragma once
// Oil-paint majority filter ("Gemälde"): every pixel either keeps its own
// colour or takes the mean colour of its superquadric neighbourhood, decided
// by how many samples are darker (by R + G + B) than the pixel: with n
// samples and d of them darker, n/4 < d < 3n/4 (integer quarters) keeps the
// pixel, anything else takes the mean. Edges survive, specks melt away.
//
// Rows: 0 "Radius" (kernel size p * 500 * previewscalingfactor *
// unit_kernel_multiplier, held to 0..500, then cut to a multiple of the loop
// step and raised to at least 1), 1 blend method and opacity, 2 geometry
// sets. The row half widths come from the record's lx (filled by the
// executor); samples step by the loop step in both directions. A window
// without any sample keeps the pixel.
//
// The result is built in the engine scratch buffer and copied at the end, so
// source and destination may be the same buffer. Returns MP_SUCCESS,
// MP_ZEROPOINTER for a null buffer or record, or MP_OUTOFMEMORY (destination
// untouched) when the scratch buffer cannot be had.

struct MP_Params;

int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
