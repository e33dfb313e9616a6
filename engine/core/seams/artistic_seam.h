#pragma once
// Stand-in for the artistic filters' Mandelbrot fractal ("Mandelbrot"), the
// kernel that engine start-up runs once to make the position-picker
// picture. The artistic family replaces this file with its full kernel
// (bands on the task pool, layer method and geometry blend).

struct MP_Params;

// Renders the Mandelbrot set over the RGB48 picture with the record's rows
// 0..7 (iterations, zoom, colour offset, spread, twirl, anti-aliasing,
// centre, colour) over an RGB48 picture. This least form runs on the calling
// thread and fades the fractal over the source by the opacity of row 8
// (slot 1, percent) whatever the layer method; source and destination may be
// the same buffer. Returns MP_ZEROPOINTER for a null picture or record, else
// MP_SUCCESS.
int MP_calcPixelMandelbrot(int width, int height, unsigned short *source,
                           unsigned short *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
