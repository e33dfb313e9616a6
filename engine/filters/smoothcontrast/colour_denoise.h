#pragma once
// Colour denoise, "Entrauschen (Farbe)": every pixel takes the colour of an
// edge-aware weighted mean of its neighbourhood (range weight 1 / (|dL| /
// 65535 + 0.001) on the luminance plane, times the spatial weight) rescaled
// to its own luminance, mixed with the pixel by the strength p[1][0] and the
// mask curve of row 2; combo 3, geometry 4.
//
// The radius has its own rule: r_raw = trunc(p[0][0] * 50 / 3 * preview
// factor * unit multiplier); r = r_raw lowered to a multiple of 4, scanned
// at step 4; below 4 the radius is 1 at step 1. The loop-step settings play
// no part; the record's half widths lx must be filled for r. Passes of 64
// rows per thread are split by columns among the jobs.
//
// Reads and writes RGB48; the result goes to the scratch buffer first, so
// source and destination may be one buffer. A pixel whose window holds no
// sample keeps its colour. MP_SUCCESS, or MP_OUTOFMEMORY with the
// destination untouched when the scratch buffer or the plane cannot be had.

#include "engine/core/params.h"

int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Radius and loop step of the colour denoise for the record.
void MP_deNoiseColorRadius(const MP_Params* params, int* radius, int* step);
