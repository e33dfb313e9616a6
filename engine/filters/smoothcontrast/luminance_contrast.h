#pragma once
// Luminance contrast and clarity, built like soft contrast: a 15-bit
// luminance plane, inverted and box-blurred over a share of the longer side,
// is overlaid with each pixel's luminance to give a brightness gain
// A = max(0, 1 - a + a O(L, P) / (L + 0.001)) (MP_softOverlayGain).
//
// - MP_calcPixelLuminanceContrast, "Luminanz Kontrast": rows 0 "Stärke"
//   (a = 2 v), 1 "Details" (blur radius, 3 passes), 2 "Helligkeit" (gamma),
//   spline row 3 the mask over luminance, combo 4, geometry 5. The gained
//   colour goes through the gamma table, is mixed with the source by the
//   mask, combined with it by a screen blend and mixed with it by sqrt(v).
// - MP_calcPixelSoftAstroDetail, "Klarheit": rows 0 "Stärke" (a = 6 - 3 v,
//   mix m = v^0.75), 1 "Glättung" (blur radius, 2 passes), combo 2,
//   geometry 3. Each channel c becomes (1 - m) c + m c min(A c, 1).
//
// Both write the destination directly; source and destination may be one
// buffer. With the per-pixel luminance option on, luminance is weighed by
// the colour map. Sliders outside 0..1 are held to it (a non-number counts
// as 0). MP_SUCCESS, or MP_OUTOFMEMORY with nothing written when the plane
// (LuminanceContrast: or its colour map) cannot be had. A blur that cannot
// get its temporary leaves the plane unblurred.

#include "engine/core/params.h"

int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftAstroDetail(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Gamma of the "Helligkeit" slider v: t = 2 (1 - v), 0.9 t + 0.1 up to
// t = 1, else t^3 (v 1 -> 0.1, 0.5 -> 1, 0 -> 8).
float MP_luminanceContrastGamma(float v);

// Blur radii: 2 trunc(max(w, h) f 0.5) with f = 0.25 (v + 0.001) for
// "Details" and f = 0.6 (0.95 v^1.7 + 0.05) for "Glättung".
int MP_luminanceContrastRadius(int width, int height, float v);
int MP_softAstroDetailRadius(int width, int height, float v);
