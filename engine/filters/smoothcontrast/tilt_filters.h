#pragma once
// Filters whose strength grows with a pixel's distance d from a drawn line
// (line row: x1, y1, x2, y2 as fractions of width and height; d is the
// perpendicular distance from the line through both points, in those
// fractions; two equal points measure from the first one).
//
// - MP_calcPixelTiltShift, "Tilt Shift": rows 0 "Radius" (half widths lx
//   for it), 1 "Breite" (e = 3.99 f + 0.001), 2 "Farbe" (ct = 2.5 f below
//   0.5, else 10 (f - 0.375)), 3 the line, combo 4, geometry 5. Away from
//   the line the neighbourhood's plain average takes the share
//   1 - (1 - w)^3 with w = min(2 d, 1)^e (nothing below w = 0.025); every
//   pixel then passes the curve (ln(x + 1) / ln 2)^ct per channel, the
//   channel sum kept. Built in the scratch buffer.
// - MP_calcPixelTiltColor, "Farbverlauf": rows 0 "Breite" (t = min(4 f d,
//   1)), 1 "Intensität" (luminance restoration k), 2 the line, 3 the tint,
//   combo 4, geometry 5: the pixel's luminance times the tint, mixed in by t.
// - MP_calcPixelTiltGamma, "Helligkeitsverlauf": rows 0 "Helligkeit"
//   (gamma, see below), 1 "Weichheit" (t = min(d^(2 f + 1), 1)), 2 the line,
//   combo 3, geometry 4: each channel mixed by t with its gamma curve.
//
// Fractions are held to 0..1. Source and destination may be one buffer.
// TiltShift returns MP_OUTOFMEMORY (destination untouched) without the
// scratch buffer; the others always succeed.

#include "engine/core/params.h"

int MP_calcPixelTiltShift(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTiltColor(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTiltGamma(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Distance of the point (ux, uy) from the line through (x1, y1) and (x2, y2).
float MP_tiltLineDistance(float ux, float uy, float x1, float y1, float x2, float y2);
// Gamma of "Helligkeit" f: (1 - f) x 1.8 + 0.1, cubed when above 1.
float MP_tiltGamma(float f);
