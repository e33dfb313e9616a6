#pragma once
// Local black-and-white threshold ("Schwarz-Weiß"): a pixel becomes white
// when its luminance reaches a chosen percentile of the luminances around it
// (an 8-bit histogram over a window shaped by the record's half widths lx,
// sampled on the loop-step grid), otherwise black; a luminance mask curve
// mixes the result back with the picture.
//
// Rows: 0 "Radius" (r = p * 500 * previewscalingfactor *
// unit_kernel_multiplier, step from the record's loop step, r lowered to a
// multiple of the step, 1..500), 1 "Weißpunkt" (percentile 0..1),
// 2 "Maskierung" (mask curve over the pixel's luminance), 3 layer method and
// opacity, 4 geometry sets.
//
// The 8-bit luminance plane lives in the engine scratch buffer (width x
// height x 2 bytes); each output pixel reads only its own source pixel
// besides the plane, so source and destination may be the same buffer.
// Columns wrap around the width in panorama mode. Returns MP_SUCCESS,
// MP_ZEROPOINTER for a null buffer or record, or MP_OUTOFMEMORY (destination
// untouched) when the scratch buffer cannot be had.

struct MP_Params;

int MP_calcPixelBlackWhite(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
