#pragma once
// Seam for the tone and colour filters that the iterative tone mapping runs
// as correction stages. The tone and colour family replaces this file with
// its kernels (and their dispatch-table entries).
//
// Least form: it passes the picture through unchanged (source copied to
// a differing destination; the iterative tone mapping always calls it in
// place) and returns MP_SUCCESS, or MP_ZEROPOINTER for a null picture.

struct MP_Params;

// "Farbdynamik (Smart)".
int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
