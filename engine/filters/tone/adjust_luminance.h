#pragma once
// Tonal value adjustment ("Tonwerte justieren"): eight sliders raise or lower
// eight fixed tonal zones. Slider k (rows 0..7, p[k][0]) is the height of
// the support point at x = (k + 1) / 9 of a ten-point natural cubic spline
// pinned at (0, 0) and (1, 1); the curve (raised to 0 where it dips below,
// not limited above) becomes a luminance gain table as in the gradation
// curves. Blend row 8, geometry row 9; with the per-pixel luminance option
// the zones follow a colour map of the source.
//
// Sliders at 1/9 .. 8/9 leave the picture unchanged up to truncation; a pixel
// whose luminance is below 1 turns black. The table lies in the engine
// scratch buffer and a colour map is allocated at every call: without either
// the kernel returns MP_OUTOFMEMORY and leaves the destination untouched.
// Source and destination may be the same buffer.

#include "engine/core/params.h"

// The ten-point curve of the record's sliders at the 65,536 levels i / 65535
// into `table`, then turned into gains (entry i divided by i / 65535, entry
// 0 set to 0).
void MP_adjustLuminanceGains(const MP_Params* params, float* table);

int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
