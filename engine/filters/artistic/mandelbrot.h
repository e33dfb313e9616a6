#pragma once
// Mandelbrot fractal ("Mandelbrot"): a coloured rendering of the Mandelbrot
// set, blended over the picture with the operator's layer method, opacity
// and geometry sets. Engine start-up renders the 250 x 250 overview that the
// position picker shows behind the fractal's centre control with it.
//
// Rows: 0 "Iterationen" (16..10000 iterations), 1 "Zoom" (1..6500),
// 2 "FarbOffset", 3 "FarbStreuung", 4 "FarbTwirl" (colour cycling),
// 5 "Alias" (1..10 subsamples per axis), 6 "Position" (centre; the view
// keeps the picture's aspect ratio), 7 "Farbton" (colour weights),
// 8 layer method and opacity, 9 geometry sets.
//
// The view is laid over the whole picture, so the executor always hands the
// kernel the whole image. Rows are computed in exactly eight passes. Each
// pixel reads only its own source pixel, so source and destination may be
// the same buffer. Allocates nothing: returns MP_SUCCESS, or MP_ZEROPOINTER
// for a null buffer or record.

struct MP_Params;

int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
