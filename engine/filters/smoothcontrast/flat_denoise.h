#pragma once
// Flat-area denoise, "Entrauschen (Flächen glätten)": where the luminance
// varies little around a pixel (mean absolute difference on the luminance
// plane, raised to 1.49 S + 0.01) the pixel is scaled towards the local mean
// luminance; where it varies strongly it keeps its value. The mask curve of
// row 2 limits the effect by luminance.
//
// Rows: 0 hidden radius (the frame's rule with 50 in place of 500), 1
// strength S, 2 mask curve, combo 3, geometry 4; the record's half widths lx
// must be filled for the radius. The luminance plane lies in the scratch
// buffer and the destination is written directly; each pixel's colour is
// read only at its own position, so source and destination may be one
// buffer. A flat area, a black pixel, a window without samples or a mask
// curve of 0 leave the pixel exactly as it is. MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched.

#include "engine/core/params.h"

int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
