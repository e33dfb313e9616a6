#pragma once
// Comic look ("Comic-Stil"): areas take the mean colour of their
// neighbourhood (every other row and column of a superquadric window of
// half size p * 50 * previewscalingfactor * unit_kernel_multiplier, held to
// 1..500, row half widths from the record's lx), brought to a folded
// ("solarized") brightness and compressed by log2(c + 1); edges, where the
// luminance varies strongly around the pixel, are inked in the line colour;
// the brightness is finally posterized into steps.
//
// Rows: 0 "Radius", 1 "Linienstärke" (difference exponent
// 1 - (p * 0.08 + 0.82)), 2 "Solarisierung" (fold factor p * 2 + 1),
// 3 "Abstufungen" (posterize step (0.3 - p * 0.3) * 0.99 + 0.005),
// 4 "Farbe" (line colour in columns 2..4), 5 blend method and opacity,
// 6 geometry sets.
//
// The luminance plane comes from the heap, the result is built in the engine
// scratch buffer and copied at the end, so source and destination may be the
// same buffer. Returns MP_SUCCESS, MP_ZEROPOINTER for a null buffer or
// record, or MP_OUTOFMEMORY (destination untouched, nothing leaked) when the
// plane or the scratch buffer cannot be had.

struct MP_Params;

int MP_calcPixelComicPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
