#pragma once
// Colour looks that recolour every pixel, or every block of pixels, without
// looking at a neighbourhood.
//
// "Unter Wasser" (MP_calcPixelUnderWater): red, then green, then blue fade
// with a water depth that grows towards the bottom of the picture. Rows:
// 0 "Wassertiefe" (depth base D = p, the bottom lies 0.2 deeper than the
// top), 1 layer method and opacity, 2 geometry sets.
//
// "Posterize" (MP_calcPixelPosterize): the luminance falls into flat steps
// while the ratio of the channels, and so the hue, stays. Rows:
// 0 "Abstufungen" (step (0.3 - p * 0.3) * 0.99 + 0.005), 1 layer method and
// opacity, 2 geometry sets.
//
// "C64 Farben" (MP_calcPixelC64): blocks of 2n x n pixels become the nearest
// colour of the 16-colour home-computer palette (the lower index on a tie),
// written as the 8-bit palette value x 256. Rows: 0 "Raster" (n = integer
// part of p * 9 + 1.05, 1..10), 1 layer method and opacity, 2 geometry sets.
//
// Every pixel is computed from its own source pixel (C64: from its block,
// read before the block is written), so source and destination may be the
// same buffer. Slider values are held to 0..1. Nothing is allocated besides
// the geometry tables: MP_SUCCESS, or MP_OUTOFMEMORY (destination untouched)
// when those cannot be had; MP_ZEROPOINTER for a null picture or record.

struct MP_Params;

int MP_calcPixelUnderWater(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPosterize(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelC64(int width, int height, unsigned short* source, unsigned short* destination,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
