#pragma once
// Blurs along a drawn line, and the motion-blur reduction built on the same
// line sampling.
//
// Line sampling: for a line from (x1, y1) to (x2, y2) (fractions of width
// and height), the segment sampled around a pixel is a quarter of the line,
// centred on the pixel. Its length len (pixels, truncated) gives the step
// trunc(max(len - 1000, 0)^0.125) (at least 1); len is then capped at
// trunc(500 x previewscalingfactor) and raised to at least 1; N =
// ceil(len / step) samples advance by step / len of the segment each, and
// the mean is the integer sum times step / len. Samples outside the picture
// are clamped; in panorama mode columns wrap around instead.
//
// Combination of the three blurs, per channel with source c, blurred b, glow
// w and mask curve v at the pixel's luminance: q = min(1, 0.707 (b^2 + c^2)),
// filtered = (1 - v) c + v ((1 - w) b + w q).
//
// Each returns MP_SUCCESS, or MP_OUTOFMEMORY when the engine scratch buffer
// cannot be had (the destination is then untouched). Source and destination
// may be the same buffer.

#include "engine/core/params.h"

// Directional blur ("gerichtete Weichzeichnung"): p[0][0] glow, p[1][0..3]
// the line, p[2] the mask curve, blend row 3, geometry row 4. Built in the
// scratch buffer and copied.
int MP_calcPixelDirBlur(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Horizontal and vertical box blur ("horizontale / vertikale
// Weichzeichnung"): rows as the directional blur; the box radius is an
// eighth of the line's horizontal (vertical) extent in pixels; radius 0
// blurs nothing.
int MP_calcPixelHorBlur(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelVerBlur(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Motion-blur reduction ("Bewegungsunschärfe reduzieren"): p[0][0] strength
// k, p[1][0..3] the line, p[2] the mask curve, blend row 3, geometry row 4.
// Each channel is pushed away from its directional mean d by |d - c|^0.65:
// mixed = (1 - k) c + k (c -+ |d - c|^0.65), faded by the mask curve. Built
// in the scratch buffer and copied.
int MP_calcPixelDirSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The line sampling of a record for a picture: sample count, step and
// length after the limits.
struct MP_LineSampling {
  int samples = 1;
  int step = 1;
  int length = 1;
};
MP_LineSampling MP_lineSampling(int width, int height, const MP_Params* params);
