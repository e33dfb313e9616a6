#pragma once
// "Bubble-Tea" (MP_calcPixelBubble): the picture rebuilt as shaded spheres
// on black. Square cells become spheres whose radius grows with the cell's
// brightness and whose colour mixes the cell's mean with the pixels' own
// colours; a light position gives a strong highlight, and where spheres
// overlap the higher surface wins.
//
// Rows: 0 "Raster" (scale S = min(width, height) * p * 0.05 + 3, cells of
// S + 0.05 pixels), 1 "Struktur" (share k of the pixel's own colour),
// 2 "Lichtquelle" (light (x - 0.5, y - 0.5, 1)), 3 layer method and
// opacity, 4 geometry sets.
//
// The spheres are drawn on the calling thread into the engine scratch
// buffer (sphere image and height plane); source and destination may be the
// same buffer. Returns MP_SUCCESS, MP_ZEROPOINTER for a null picture or
// record, MP_OUTOFMEMORY (destination untouched) without the scratch buffer.

struct MP_Params;

int MP_calcPixelBubble(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
