#pragma once
// Doppler and artefact reduction.
//
// - MP_calcPixelDoppler "Doppler": each pixel becomes an average of its
//   neighbours weighted by how much their luminance differs from its own
//   (equal luminance counts for nothing) times (1 - a + a exp(-d^2 / s^2)),
//   mixed with the pixel by the mask curve. Radius r = trunc(9 p[0][0] +
//   1.01) (1..10), spread s = (0.5 p[1][0] + 0.5) r, flat share
//   a = p[1][0]^0.75; curve 2, combo 3, geometry 4. The result goes to the
//   scratch buffer first, so source and destination may be one buffer; a
//   uniform picture comes back exactly.
// - MP_calcPixelRemoveArtifacts "Artefakte reduzieren": smooths flat areas
//   with a multi-scale average (1..9 scales from "Streuung" p[1][0], weights
//   from "Korrektur" p[0][0]) while keeping busy ones, records how flat each
//   pixel is, and then requantises to L = (1 - p[2][0]^0.001) * 65521 + 14
//   levels per unit with a Floyd-Steinberg error diffusion scaled by the
//   flatness (a serial pass after the parallel smoothing). Combo 3,
//   geometry 4. Works in place on the destination; the source is not read.
//
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when a
// working plane cannot be had.

#include "engine/core/params.h"

int MP_calcPixelDoppler(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Quantisation levels per unit of the "Dither" fraction f (held to 0..1).
float MP_removeArtifactsLevels(float f);
