#pragma once
// Starry sky ("Sternenhimmel"): a field of twinkling stars drawn once into a
// star layer (the scratch buffer) and laid over every pixel above a horizon,
// weighted by how closely the pixel's hue matches a sky colour, by how dark
// the pixel is and by its height above the horizon.
//
// Rows: 0 "Dichte" (N = p^2 x 10000 stars, evaluated in float: a fractional
// count draws one more star), 1 "Groesse" (x previewscalingfactor),
// 2 "Himmelschaerfe" (similarity exponent 46p + 1), 3 position "Horizont"
// (only y: the horizon row H x y), 4 colour "Himmelfarbe" (columns 2, 3, 4),
// 5 layer method and opacity, 6 geometry. Star places, sizes and colours
// come from the engine generator seeded with 305419896; the twinkle phases
// and speeds from seed 1450709556, the sizes twinkle with the video
// position. Stars at an edge continue at the opposite edge (modulo the
// picture, however small). Fills MP_SplineLUT with the similarity curve.
//
// Source and destination may be the same buffer. Returns MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer or record; MP_OUTOFMEMORY when the star
// records, the scratch buffer or the geometry tables cannot be had (the
// destination is then untouched).

struct MP_Params;

#define MP_STARS_MAX 10000

// The number of stars of "Dichte" p: the i with (float)i < p^2 x 10000,
// at most MP_STARS_MAX (a non-number gives none).
int MP_starCount(float density);

int MP_calcPixelStars(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
