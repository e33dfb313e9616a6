#pragma once
// Image bloom and neon light, two glow kernels.
//
// - MP_calcPixelImageBloom, "Bildleuchten": every pixel is pulled towards a
//   glow made from the weighted mean luminance L of its neighbourhood (the
//   weight of a sample at distance d is exp(-min(d^2 / r^2, 1))), mixed
//   towards the pixel's own colour by the square root of its luminance,
//   tinted by a colour temperature and squared: b = 1.7 a^2 s + (1 - s) c.
//   Rows: 0 radius slider, 1 "Stärke" (s = 0.5 v), 2 "Temperatur"
//   (T = 15500 v + 1000 kelvin), spline row 3 the mask over luminance,
//   combo 4, geometry 5. The record's half widths lx must suit the radius.
// - MP_calcPixelNeonLight, "Neon Leuchten": pixels whose colour points in
//   nearly the direction of the neon colour become light sources; their
//   similarity is blurred over a radius that follows the picture size and
//   added as neon light over the picture darkened by a power curve. Rows:
//   0 "Stärke" (gain 5 v), 1 "Weichheit", 2 "Abdunkeln" (exponent
//   10 v^2 + 1), colour row 3 (red, green, blue in slots 2..4), combo 4,
//   geometry 5.
//
// Both read their neighbourhood only from planes computed before the main
// passes, so source and destination may be one buffer. Fractions outside
// 0..1 are held to it (a non-number counts as 0). MP_SUCCESS, or
// MP_OUTOFMEMORY with nothing written when the scratch plane (or the colour
// map of the per-pixel luminance option) cannot be had. A neon blur that
// cannot get its temporary leaves the similarity unblurred.

#include <cstdint>

#include "engine/core/params.h"

int MP_calcPixelImageBloom(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelNeonLight(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Colour temperature in kelvin of the "Temperatur" fraction v (held to 0..1):
// 15500 v + 1000, so 0 gives 1000 K and the default 0.387097 7000 K.
float MP_bloomTemperature(float v);

// Tint factors of a temperature: with the gains g of MP_CalcKelvinGains and
// m = 1 + (gR + gG + gB) * 0.33333, t = m - g per channel.
void MP_bloomTint(float kelvin, float tint[3]);

// Similarity of a 16-bit colour to the neon colour (fractions), before the
// blur: 0..32767, 32767 for exactly the neon colour's direction.
int MP_neonSimilarity(const uint16_t* pixel, const float neon[3]);

// Blur radius of the "Weichheit" fraction v on a picture of this size:
// max(max(width, height) * (0.1 v + 0.025) * 0.48 - 1, 2).
float MP_neonBlurRadius(int width, int height, float v);
