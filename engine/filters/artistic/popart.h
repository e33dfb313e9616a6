#pragma once
// Pop-art and psychedelic colour looks: hues rotated in HSV space, on the RGB
// hue circle or on the painter's red-yellow-blue (RYB) circle.
//
// "Pop-Art" / "Pop-Art RYB" (MP_calcPixelPopart, MP_calcPixelRybPopart): the
// picture repeated as an n x n grid of small copies, each with its own hue
// offset, the brightness posterized. Rows: 0 "Anzahl" (n = integer part of
// p * 9.01 + 1), 1 "Farbton" (hue shift (p - 0.5) * 360 degrees),
// 2 "Sättigung" (saturation shift p * 2 - 1), 3 "Farbabstand" (hue spread
// p * 10 + 1), 4 "Abstufungen" (posterize step (0.5 - p * 0.5) * 0.99 +
// 0.005), 5 layer method and opacity, 6 geometry sets.
//
// "Psychedelic" / "Psychedelic RYB" (MP_calcPixelPsycho,
// MP_calcPixelRybPsycho): each pixel's hue shifted by an amount that grows
// with its luminance, limited by a luminance mask curve. Rows: 0 "Farbton",
// 1 "Sättigung", 2 "Farbabstand" (hue spread p * 10), 3 "Maskierung" (mask
// curve, filled into MP_SplineLUT), 4 layer method and opacity, 5 geometry
// sets.
//
// The rows are written into the engine scratch buffer (width x height x 6
// bytes) and copied into the destination after the last pass, so the source
// is read unchanged throughout and source and destination may be the same
// buffer. Slider values are held to 0..1. Returns MP_SUCCESS, MP_ZEROPOINTER
// for a null picture or record, or MP_OUTOFMEMORY with the destination
// untouched when the scratch buffer (or the geometry tables) cannot be had.

#include "engine/core/taskpool.h"

struct MP_Params;

int MP_calcPixelPopart(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRybPopart(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRybPsycho(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Table job (context: an ArtJobBlock) over entries firstRow..endRow-1 of the
// block's table (MP_SharedFloatTable unless set): with v = i * 1.5259022e-5
// and s = posterizeStep, (v - fmod(v, s)) / v * 0.99 + 0.005, the factor
// that brings luminance v down to its step; entry 0 is 0.
void MP_fillPosterizeTable(TaskFuncParams tp);
