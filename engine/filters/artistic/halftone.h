#pragma once
// "Halftone" (MP_calcPixelHalftone): a printed halftone screen. A staggered
// grid of cells covers the picture; every cell darkens a round dot whose
// radius grows with the cell's darkness, from 1 - h at the dot's centre to
// 1 at its rim.
//
// Rows: 0 "Größe" (cell size s = p * 48 * preview scale + 2, grid unit
// l = s + 0.05), 1 "Intensität" (h), 2 "Schärfe" (dot exponent (p + 1)^2),
// 3 layer method and opacity, 4 geometry sets.
//
// The dots are drawn on the calling thread and always measured and shaded
// from the unchanged source: in place the source is first copied into the
// engine scratch buffer, and a blend draws into the scratch buffer. Returns
// MP_SUCCESS, MP_ZEROPOINTER for a null picture or record, MP_OUTOFMEMORY
// (destination untouched) without the scratch buffer.

struct MP_Params;

int MP_calcPixelHalftone(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
