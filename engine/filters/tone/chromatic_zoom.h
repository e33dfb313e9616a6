#pragma once
// Chromatic zoom ("Chromatische Korrektur"): lateral chromatic aberration is
// corrected by rescaling each colour channel radially about a centre by its
// own factor 1 + r k (r the distance from the centre over the picture's
// diagonal), sampling the channel bilinearly, with the whole picture zoomed
// in by Z so that an outward-scaled channel stays inside the frame. A channel
// sample outside the picture is 0 (no edge extension).
//
// Rows: p[0][0] green, p[1][0] blue, p[2][0] red slider, each giving
// k = sign(s - 0.5) (s - 0.5)^2 x 0.1 (-0.025..0.025); Z = 1 + 0.015 m with m
// the largest ((s - 0.5) x 2)^2 of the sliders above 0.5; p[3] a hidden zoom
// slider that is not read; p[4][0..1] the centre as fractions of width and
// height; blend row 5, geometry row 6.
//
// The result is built in the engine scratch buffer and copied to the
// destination, so source and destination may be the same buffer. Without
// the scratch buffer: MP_OUTOFMEMORY, destination untouched.

#include "engine/core/params.h"

// The channel coefficient of a slider value and the zoom of a record.
float MP_chromaticZoomCoefficient(float slider);
float MP_chromaticZoomFactor(const MP_Params* params);

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
