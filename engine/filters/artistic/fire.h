#pragma once
// Fire ("Feuer"): from every pixel with local contrast a flame rises 0.8
// pixel per step with the pixel's own colour, drifts with the wind and the
// luminance gradient, fades geometrically and turns toward a flame tint.
// The summed flames are scaled so that their peak is G = Hitze^2 * 10 *
// (psf + 1) + 0.25 (20.25 at "Hitze" 1 at full scale), added to the picture
// with a brightness-matching factor and followed by a wide blurred aura.
//
// Rows: 0 "Flammen" (field blur radius rb), 1 "Länge" (decay per step
// e = sqrt(p) * sqrt(psf) * 0.01 + 0.989), 2 "Hitze" (start intensity
// P0 = p / sqrt(psf) * 0.012 + 0.001 and G), 3 "Aura" (flame weight
// 1 - p / 2, aura weight 2 p), 4 "Wind" (drift (2 p - 1) * 1.5 pixels per
// step), 5 "Kohäsion" (steering (p + 0.1) * 0.1), 6 not read, 7 colour
// "Farbton" (tint, normalised), 8 blend method and opacity, 9 geometry sets
// (scale the flame length at its start). A flame is at most the step limit
// long (decay below 0.0001, at most W steps).
//
// The flames walk a transposed copy of the gradient field (the picture's
// columns as rows) and deposit into a transposed float picture, so the
// mostly vertical paths run through consecutive memory; the source itself
// is only read. Working memory: the pre-pass picture and the field (6 W H
// bytes each, the pre-pass picture freed after the field), the transposed
// field (6 W H), the glow picture (12 W H) and the scratch buffer (4 W H).
// The final passes write the destination pixel by pixel (the aura pass
// reads what the first one wrote), so source and destination may be one
// buffer. MP_SUCCESS, MP_ZEROPOINTER, or MP_OUTOFMEMORY with the destination
// untouched.

#include "engine/core/params.h"

// The peak G the summed flames are scaled to.
float MP_fireGlowPeak(const MP_Params* params);

int MP_calcPixelFire(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
