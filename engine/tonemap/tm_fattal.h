#pragma once
// "Tonemapping Fattal": the gradient-domain compression operator on the local
// tone-mapping frame (tm_frame.h).
//
// Each pixel's tone-compressed colour c0b is multiplied by
//   K = (1 - S) + S * A,  A = (S / m) * (m / S)^(dist + 0.05)  (A = 0 for m <= 0),
// the attenuation function of gradient-domain range compression taken
// locally: m is the luminance-weighted mean luminance of the neighbourhood,
// dist its mean absolute luminance difference (both 0 .. 1) and S = p[1][0]
// + 0.001 the strength. A flat neighbourhood whose mean lies below S is
// brightened, one above S darkened, one at S left alone; the more contrast a
// neighbourhood holds, the closer K stays to 1. No gradient field is formed.
//
// Weight scale 1 / R². The geometry and wide workers take the centre
// luminance from the source pixel (lumr, lumg, lumb, or the colour map's
// weights with the per-pixel option) and hold its 16-bit value to 65535; the
// 3 x 3 worker reads the luminance plane. The result is written straight
// into the destination, which may be the source.
//
// Both entries take MP_TMFrameLock (one classic tone mapping at a time; the
// holding thread may already hold it).

#include <cstdint>

#include "engine/core/params.h"

// Kernel entry. Luminance plane on the heap (2 w h bytes), colour map in the
// engine scratch buffer (6 w h bytes). MP_SUCCESS, or MP_OUTOFMEMORY with
// nothing written for a zero-area picture or a buffer that cannot be had.
// Reports its band passes through the progress triple of the running kernel.
int MP_calcPixelTMfattal(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The same operator computed with the caller's Grey16 luminance plane and
// RGB48 colour-map plane (both width x height, overwritten) instead of
// buffers of its own; it allocates nothing and reports no progress. Returns
// 0, or -1 (destination untouched) when a plane is missing or the picture
// has no area. Used by the iterative tone-mapping pipeline.
int MP_calcTMfattalBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                            unsigned short* luminancePlane, unsigned short* colourMap);

// The attenuation A for strength S, mean luminance m and mean difference
// dist (0 for m <= 0); the gain is (1 - S) + S * A.
float MP_TMFattalAttenuation(float strength, float mean, float dist);
