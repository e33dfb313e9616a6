#pragma once
// Smoothing built on a whole-image box blur repeated a few times (a Gaussian
// look) whose radius is a share of the smaller picture side, so preview and
// full size look alike: B = trunc(min(width, height) * p[0][0]^1.3 * 0.48).
//
// - MP_calcPixelGaussSmooth "Gauss-Weichzeichnung": the blurred picture
//   (four box passes of B / 4). Rows: 0 radius, combo 1, geometry 2.
// - MP_calcPixelGaussSaturationSmooth "Gauss-Weichzeichnung (Farbe)": hue of
//   the blur, saturation sqrt(S_source * S_blur), lightness of the source.
//   Rows as GaussSmooth.
// - MP_calcPixelReduceVignette "Randschatten ausgleichen": 4..12 iterations
//   (row 1: trunc(p * 8 + 4.0001)) pulling each pixel's value towards its
//   blurred neighbourhood, more strongly towards the corners; strength
//   c = sqrt(p[0][0]). Rows: 0 strength (also the blur radius), 1
//   iterations, combo 2, geometry 3. At strength 0 the picture is unchanged.
// - MP_calcPixelGaussAura "Aura": the blur screened over the source darkened
//   by the curve d = s^k (k = p[2][0] * 3 + 1), raised by the intensity
//   a = p[1][0], followed by the automatic black and white point. Rows: 0
//   radius, 1 intensity, 2 darkening, combo 3, geometry 4.
//
// Every kernel reads and writes RGB48 (6 bytes per pixel); each output pixel
// depends only on the same pixel of the source and of the blur, so source
// and destination may be one buffer. MP_SUCCESS, or MP_OUTOFMEMORY with the
// destination untouched when a working buffer (the scratch buffer, the
// working images, or the blur's own temporary) cannot be had.
//
// Both aura entries rewrite the record they get: all parameter rows 0, then
// p[0] = (0, 100), row 1 = the geometry row as it was on entry, and lummin /
// lummax = the result's luminance range. Callers pass a record of their own
// for the call, never an operator's stored one.

#include "engine/core/params.h"

int MP_calcPixelGaussSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelGaussSaturationSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelReduceVignette(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The aura with `passes` box passes; the blurred picture and the blur's
// temporary (width x height x 12 bytes together) lie in the scratch buffer.
int MP_calcPixelGaussAura(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// The aura with the caller's RGB48 buffers for the blurred picture and the
// blur's temporary (null: the blur takes its own); MP_OUTOFMEMORY when
// `blurred` is null. Neither buffer may lie in the scratch buffer, whose
// start the black and white point uses.
int MP_calcPixelGaussAuraWithBuffers(int passes, int width, int height, unsigned short* source,
                                     unsigned short* destination, int sourceBytesPerPixel,
                                     int destinationBytesPerPixel, MP_Params* params, unsigned short* blurred,
                                     unsigned short* temporary);
// The iterative tone mapping's aura stage: the aura with the stage's map
// plane as the blurred picture and its Retinex plane as the blur's
// temporary; MP_ZEROPOINTER for a null picture.
int MP_calcGaussAuraBuffered(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                             unsigned short* mapPlane, unsigned short* retinexPlane);
// The dispatcher's aura: four box passes.
int MP_calcPixelGaussAuraKernel(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Blur radius of the family for a picture of width x height and the radius
// fraction f (held to 0..1; a non-number counts as 0).
int MP_gaussBlurRadius(int width, int height, float f);
