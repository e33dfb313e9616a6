#pragma once
// Film grain ("Körnung hinzufügen"): a monochrome noise plane computed from
// the pixel position and the seeded engine generator, softened by a box blur
// that grows with the picture, added to the three channels alike and
// weighted by a luminance mask curve.
//
// Rows: p[0][0] grain strength, p[1][0] smoothing, spline row 2 the mask
// over the luminance, blend row 3, geometry row 4.
// The plane (signed 16-bit, width x height) lives in the engine scratch
// buffer and stays there after the call; the kernel leaves the generator in
// its seeded state. Source and destination may be the same buffer (the
// style looks run it in place). Result MP_SUCCESS, or MP_OUTOFMEMORY when
// the scratch buffer cannot be had (nothing written).

#include <cstdint>

#include "engine/core/params.h"

// Amplitude A in 16-bit units: min(32767, trunc(max(w, h) x strength x
// 32766 / 4000 + 1)); full scale at 4000 pixels on the long side.
int MP_filmGrainAmplitude(int width, int height, float strength);

// The blur of the noise plane: radius max(max(w, h) x smoothing x 0.024 - 1,
// 1) and 3 passes from radius 3, 2 from 2, else 1.
struct MP_FilmGrainBlur {
  float radius;
  int passes;
};
MP_FilmGrainBlur MP_filmGrainBlur(int width, int height, float smoothing);

// The noise of pixel (x, y) before the blur for amplitude A and generator
// state S, in -A..A-1.
int MP_filmGrainNoise(int x, int y, int amplitude, uint32_t state);

int MP_calcPixelAddGrain(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
