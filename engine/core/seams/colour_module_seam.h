#pragma once
// Seam for the colour module's engine side: the HSV table that engine
// start-up builds. The colour module replaces this file with its own.

// 128 x 128 x 128 cells of 7-bit RGB (cell r * 16384 + g * 128 + b, colour
// (r, g, b) * 0.007874016), each holding trunc(H * 65535), trunc(S * 65535),
// trunc(V * 65535) with hue in turns.
#define MP_CM_HSV_CELLS (128 * 128 * 128)
extern unsigned short MP_CM_HSVTable[MP_CM_HSV_CELLS * 3];

// Fills MP_CM_HSVTable on the calling thread.
void MP_CM_InitHSVTable();
