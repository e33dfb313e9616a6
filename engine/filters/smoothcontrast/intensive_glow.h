#pragma once
// Intensive glow and border light, members of the soft-contrast family whose
// 15-bit planes are not luminance planes; the gain is the overlay gain
// MP_softOverlayGain.
//
// - MP_calcPixelSoftRGBContrast, "Intensives Leuchten": every channel has a
//   plane of its own (the channel halved), blurred, and each channel is
//   raised or lowered against its own surroundings. Rows: 0 "Glättung"
//   (blur radius), 1 "Leuchten" (a = 2 v), spline row 2 the mask over the
//   channel mean, combo 3, geometry 4.
// - MP_calcPixelSoftBorderlight, "Randlicht-Verteilung": a synthetic plane,
//   mid-grey inside with four slider-controlled values on the outermost
//   columns and rows, blurred into a light falloff from the borders. Rows:
//   0 "Glättung", 1 the hidden "Stärke" (s = 8 v - 4), 2..5 "Links",
//   "Rechts", "Oben", "Unten", spline row 6, combo 7, geometry 8.
//
// Both work in the engine's scratch buffer (four planes) and write the
// destination directly; source and destination may be one buffer. Sliders
// outside 0..1 are held to it (a non-number counts as 0). MP_SUCCESS, or
// MP_OUTOFMEMORY with nothing written when the planes cannot be had.

#include <cstdint>

#include "engine/core/params.h"

int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Blur radii: 2 trunc(max(w, h) f 0.5) with f = 0.025 v + 0.005 (intensive
// glow) and f = 0.25 v + 0.05 (border light).
int MP_softRGBContrastRadius(int width, int height, float v);
int MP_softBorderlightRadius(int width, int height, float v);

// The border plane before its blur, from rows 1..5 of the record: edge
// value trunc((1 - v) 32767), stored as 32767 minus that while the strength
// s = 8 p[1][0] - 4 is below 0; row 0 holds "Oben", the last row "Unten",
// the other rows "Links" in the first column, "Rechts" in the last (which
// wins at width 1) and 16384 between.
void MP_softBorderlightPlane(const MP_Params* params, int width, int height, int16_t* plane);
