#pragma once
// "Würfel" (MP_calcPixelCubify): the picture rebuilt from small shaded cubes.
// A staggered grid of cube sprites from texture slot 3 ("2d_cubes.dat",
// eight sprite bands of 64 rows, a texel with red 0 is transparent, other
// texels shade by value * 1.5 / 65535) covers the picture; each cube takes
// the mean colour under its opaque texels (mixed with the picture itself by
// the transparency) and a brightness curve decides how strongly the cube
// image replaces the picture.
//
// Rows: 0 "Größe" (size index z = p * 7 + 1, 1..8), 1 "Transparenz" (0..1),
// 2 "Rand" (border m = p * 8 + 0.05 pixels), 3 spline "Maskierung" (weight
// of the cubes by source brightness), 4 layer method and opacity,
// 5 geometry sets. Cells are 2o x 2o pixels with o = m + 2z + 1, cell rows
// 2o - z apart, odd rows shifted by o.
//
// The cube image lives in the engine scratch buffer; the cubes are drawn on
// the calling thread. Source and destination may be the same buffer.
// Returns MP_SUCCESS; MP_ZEROPOINTER for a null picture or record;
// MP_NOTEXTURE when slot 3 is empty (source copied, one line on stderr);
// MP_OUTOFMEMORY (destination untouched) without the scratch buffer.

struct MP_Params;

int MP_calcPixelCubify(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
