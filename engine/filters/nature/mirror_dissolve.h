#pragma once
// Mirrors and dissolve: operators that move pixels without a continuous map.
//
// MP_calcPixelHorMirror ("Spiegelung links-rechts") and MP_calcPixelVerMirror
//   ("Spiegelung oben-unten"): rows 0 "Richtung" (c = p * 2 - 1: below 0 the
//   side before the mirror line takes the mirror image of the other side
//   with weight -c, above 0 the side after it with weight c; 0.5 changes
//   nothing), 1 "Position" (the mirror column W * x, or row H * y),
//   2 layer method and opacity, 3 geometry.
// MP_calcPixelDissolve ("Aufloesen"): 0 "Radius" (passes
//   N = (int)(p * 49 * previewscalingfactor + 1), held to 1..500), 1 "Zufall"
//   (warm-up draws (int)(p * 100) of every stream per pass), 2 "Glättung"
//   (the share (int)(p * 0.25 * 256) / 256 of its own value a pixel keeps per
//   pass), 3 combo, 4 geometry. Every pass moves each pixel by -3..3 pixels
//   in x and y, drawn from one of 16 random streams per band of rows (always
//   16 bands, so the result does not depend on the thread count); the
//   streams are seeded from a fixed seed and the video frame, so equal input
//   at the same frame gives equal output. Its two working pictures lie in
//   the scratch buffer (2 x 6 x W x H bytes); the blend with the source
//   follows the last pass.
//
// Source and destination may be the same buffer. Each returns MP_SUCCESS,
// MP_ZEROPOINTER for a null buffer or record, or MP_OUTOFMEMORY
// (destination untouched; Dissolve draws no random number) when the scratch
// buffer or the geometry tables cannot be had.

struct MP_Params;

int MP_calcPixelHorMirror(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelVerMirror(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDissolve(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
