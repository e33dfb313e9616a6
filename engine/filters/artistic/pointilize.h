#pragma once
// "Abstrakte Malerei" (MP_calcPixelPointilize): irregular flat patches.
// A smoothed dominance plane (half chroma, half luminance) decides for every
// pixel which of its eight neighbours spreads its colour into it; repeated
// pass after pass, dominant spots grow into brush-like patches.
//
// Rows: 0 "Pinsel" (passes n = preview scale^2 * p * 49 + 1), 1 "Glättung"
// (the pixel keeps c / 256 of its own colour, c = p^0.9 * 0.98 * 256),
// 2 layer method and opacity, 3 geometry sets.
//
// Working memory: the dominance plane and two images of the picture's size;
// source and destination may be the same buffer. The outermost rows and
// columns keep their own colour. Returns MP_SUCCESS, MP_ZEROPOINTER for a
// null picture or record, MP_OUTOFMEMORY (destination untouched) when
// working memory cannot be had.

struct MP_Params;

int MP_calcPixelPointilize(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
