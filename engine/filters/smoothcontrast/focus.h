#pragma once
// Focus, "Fokus": a sharp zone around a chosen centre; the rest is replaced
// by an edge-preserving (luminance-bilateral) blur, the two blended by the
// fourth-power cosine falloff alpha = z^4 / (dx^2 + dy^2 + z^2)^2 with
// z = 2 - (1 - f)^0.33 x 1.99 and the offset (dx, dy) from the centre in
// units of the shorter side.
//
// Rows: 0 "Weichzeichnung" (blur radius, half widths lx for it), 1 "Radius"
// (sharp zone f), 2 the centre, combo 3, geometry 4. The result is built in
// the engine scratch buffer, so source and destination may be one buffer.
// The source's channels are also taken as three planes (6 bytes a pixel)
// when they can be had, to average eight pixels' windows at once; without
// them each pixel is averaged alone, with the same result. A pixel whose
// sampled window holds nothing keeps its source colour.
// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched.

#include "engine/core/params.h"

int MP_calcPixelFocus(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// alpha of Focus for a sharp-zone slider f at offset (dx, dy).
float MP_focusAlpha(float f, float dx, float dy);
