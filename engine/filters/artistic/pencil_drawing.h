#pragma once
// Pencil ("Bleistiftzeichnung") and coloured-pencil ("Buntstiftzeichnung")
// drawing: the line strength at a pixel is the mean of a small power of the
// absolute luminance difference to every neighbour in a superquadric window
// (half height 25 pixels x previewscalingfactor x unit_kernel_multiplier,
// row half widths from the record's lx); flat areas stay white, texture and
// edges become strokes, and the mask curve over the pixel's own luminance
// decides how much of the drawing replaces the photograph. The pencil draws
// grey lines, the coloured pencil lines in the picture's own colours.
//
// Rows: 0 "Linienstärke" (difference exponent 1 - (p * 0.16 + 0.74)),
// 1 "Linienhärte" (hardness exponent (1 - p) * 0.5 + 0.4), 2 "Maskierung"
// (mask curve), 3 blend method and opacity, 4 geometry sets.
//
// The luminance plane lives in the engine scratch buffer (width x height x 2
// bytes); the result is written straight into the destination, each output
// pixel reading only its own source pixel besides the plane, so source and
// destination may be the same buffer. Returns MP_SUCCESS, or MP_OUTOFMEMORY
// (nothing written) when the scratch buffer cannot be had.

struct MP_Params;

int MP_calcPixelPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
