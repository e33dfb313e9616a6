#pragma once
// Offset ("Offset"): the picture shifted by a fraction of its size, wrapping
// around at the edges. The worked example of the effect frame.
//
// Rows: 0 "Horizontal" (shift sx = (1 - p) - 0.5 of the width; 0.5 leaves
// the picture in place, 1 moves it right by half the width), 1 "Vertikal"
// (the same for the height), 2 layer method and opacity, 3 geometry sets.
//
// The rows are written into the engine scratch buffer and copied into the
// destination at the end; source and destination may be the same buffer.
// Returns MP_SUCCESS, MP_ZEROPOINTER for a null buffer or record, or
// MP_OUTOFMEMORY (destination untouched) when the scratch buffer or the
// geometry tables cannot be had.

struct MP_Params;

int MP_calcPixelOffset(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
