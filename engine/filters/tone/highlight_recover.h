#pragma once
// Highlight recovery ("Spitzlichter wiederherstellen"): darkens bright
// regions towards the square of their values, weighted by a blurred
// luminance plane of the input, and keeps the hue of weakly saturated
// pixels; four iterations reapply the same plane to the previous result.
//
// Rows: p[0][0] "Stärke" S (0..1, also the size of the colour map),
// p[1][0] "Glättung" s (blur radius 2 trunc(max(width, height) x (0.15 s^2
// + 0.001) x 0.5), two passes; columns wrap in panorama mode), p[2][0]
// "Kontrast" (plane exponent k = p + 1); blend row 3, geometry row 4.
// Per pixel and iteration, in integers (R, G, B the input, P the plane):
//   d = (P trunc(16384 S)) >> 16; m1 = (c^2 / 65535 d + (16384 - d) c) >> 14;
//   v = trunc(sqrt((R + 2G + B) / 4 / 65535) x 16384);
//   m2 = (m1 v + (16384 - v) c) >> 14;
//   sat = sqrt((max m2 - min m2) / max(1, max m2)), mean = sum m2 x 0.3333,
//   out = min(65535, m2 sat + c / max(0.001, sum c x 0.3333) x (1 - sat) mean).
// With the per-pixel luminance option on the plane weighs each pixel with
// its colour map (MP_TMcalcColmap); without memory for the map it uses
// lumr, lumg, lumb.
//
// The working image is the engine scratch buffer (6 bytes per pixel), the
// plane comes from the heap. The source is read, the destination written;
// they may be the same buffer. MP_SUCCESS, or MP_OUTOFMEMORY with the
// destination untouched when the plane, the working image, the blur's
// memory or the geometry tables cannot be had.

#include "engine/core/params.h"

int MP_calcPixelHighlightRecover(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
