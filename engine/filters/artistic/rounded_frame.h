#pragma once
// "Rahmen" (MP_calcPixelBorder): a frame of one colour around the picture,
// of equal width in pixels on all four sides (b x the longer side), with
// inner corners from square to softly rounded.
//
// Rows: 0 "Rundung" (corner exponent q = p * 0.25 + 0.1; at 0.1 the inner
// edge is hard and square), 1 "Breite" (b = p * 0.32 + 0.001), 2 "Randfarbe"
// (frame colour in p[2][2..4]), 3 layer method and opacity, 4 geometry sets.
//
// Written straight into the destination; every pixel reads only its own
// source pixel, so source and destination may be the same buffer. Slider
// and colour values are held to 0..1. Returns MP_SUCCESS, MP_ZEROPOINTER for
// a null picture or record, or MP_OUTOFMEMORY (destination untouched) when
// the geometry tables cannot be had.

#include "engine/core/taskpool.h"

struct MP_Params;

int MP_calcPixelBorder(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Table job (context: an ArtJobBlock): entries firstRow..endRow-1 of the
// block's table (MP_SharedFloatTable unless set) become
// (i / 65535)^cornerExponent.
void MP_fillCornerPowerTable(TaskFuncParams tp);
