#pragma once
// Exposure value ("Belichtung einstellen"): a gain and a power curve from
// one exposure value v in -1..1; a darkened picture is then partly
// stretched back over the range it still covers.
//
// Rows: p[0][0] "Belichtung" (E = (p - 0.5) x 2), p[1][0] "Justieren"
// (J = (p - 0.5) x 2, a tenth of the main range); v = (0.1 J + E) / 1.1;
// blend row 2, geometry row 3. Gain k = 1 + 5.5 |v| for v >= 0, 1 / (1 +
// 3.75 |v|) below; exponent e = 1 / (1 + 0.5 sign(v) v^2). Every sample x
// becomes w = (x k)^e (unclamped, in a float working image); for v < 0 with
// strength o = 0.1 |v| and lo, hi the smallest and largest pixel mean of
// the working image (held to 0..1, hi = lo + 0.001 when they meet):
// f = (w - lo) o / (hi - lo) + w (1 - o).
//
// The working image (12 bytes per pixel) is the engine scratch buffer.
// Source and destination may be the same buffer. Progress comes from the
// mapping pass only. MP_SUCCESS, or MP_OUTOFMEMORY with the destination
// untouched when the working image or the geometry tables cannot be had.

#include "engine/core/params.h"

int MP_calcPixelExposureValue(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
