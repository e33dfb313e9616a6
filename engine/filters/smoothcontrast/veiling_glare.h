#pragma once
// Veiling glare, "Veiling Glare": removes the flat veil that scattered light
// lays over a picture. Every channel is pushed away from its edge-preserving
// neighbourhood mean (range weight 1 / (|dL| / 65535 + 0.01) on the
// luminance plane of the source) by G(|s - a|) = (|s - a| / 65535)^(1 - 0.5
// sigma), so low local differences are raised most; the strength sigma
// mixes with the source and the mask curve over the centre luminance limits
// the effect.
//
// Rows: 0 radius slider, 1 "Stärke" sigma, 2 mask curve, combo 3, geometry 4.
// The record's half widths lx must be filled for the radius. Reads and
// writes RGB48; the result goes to the scratch buffer first, so source and
// destination may be one buffer. A pixel whose window holds no sample keeps
// its colour. MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched
// when the luminance plane or the scratch buffer cannot be had.

#include "engine/core/params.h"

int MP_calcPixelVeilingGlare(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
