#pragma once
// Smoke ("Rauch"): from every second pixel of every second row (a quarter
// of the pixels) where the picture has local contrast a plume rises; it
// drifts with the wind and the luminance gradient, is stirred by a smooth
// swirl field of sines and cosines with seeded random frequencies, slows its
// ascent as it ages and deposits a density that grows with its age and fades
// with distance. The blurred density mixes the smoke colour into the
// picture: o = max(0, 1 - sqrt(3 d)), effect = (1 - o) colour + o source.
//
// Rows: 0 "Glättung" (field blur radius rb, density blur radius 2 rb + 6),
// 1 not read (the decay uses 0.5 in its place: e = sqrt(0.5) * sqrt(psf) *
// 0.01 + 0.989), 2 "Dichte" (P0 = (1.2 p)^2 / sqrt(psf) * 0.012 + 0.001),
// 3 "Wind" (drift (2 p - 1) * 1.5), 4 "Kohäsion" (gradient steering
// (p + 0.1) * 0.2), 5 "Wirbel" (swirl strength s = p + 0.1), 6 "Variation"
// ((int)(100 p + 9) reseeding rounds of the generator before the six swirl
// frequencies, each ((r mod 32767) / 32767 + 1.5) * factor * pi * s / (W + H)
// with the factors 5.71, 3.64, 9.43, 9.93, 5.37 and 21.43), 7 colour
// "Farbton" (smoke colour, not normalised), 8 blend method and opacity,
// 9 geometry sets (scale the plume length at its start).
//
// Plumes start at the pixels (x, y) with even x and even y, whatever the
// thread count, and run through the transposed field codes and density
// plane (the picture's columns as rows); the steering values of a pixel
// are worked out from its two codes and the wave table where a plume
// reaches it. Working memory: the pre-pass picture (6 W H, freed after the
// field), the field (6 W H, later the picture of the final pass), the
// density (4 W H), the wave table (24 (W + H), evaluated directly when it
// cannot be had) and the scratch buffer (4 W H: first the luminance plane,
// then the codes). The source is only read; the destination is written
// once, from the finished picture, unless the run was cancelled.
// MP_SUCCESS, MP_ZEROPOINTER, or MP_OUTOFMEMORY with the destination
// untouched.

#include "engine/core/params.h"

// The six swirl frequencies for `rounds` reseeding rounds, swirl strength
// s and a W x H picture, in the order F, G, H, I, M, N.
void MP_smokeSwirlFrequencies(int rounds, float swirl, int width, int height, float frequencies[6]);

int MP_calcPixelSmoke(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
