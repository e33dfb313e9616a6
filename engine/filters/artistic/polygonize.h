#pragma once
// Polygonize ("Polygonize"): a mosaic of flat-coloured triangles or
// quadrilaterals whose corners cling to the strongest edges of the picture.
// A grid of nodes is laid over the picture, every inner node jittered (fixed
// random seed) and pulled to the strongest edge pixel near it; the cells are
// split into triangles, each filled with the mean colour of the pixels it
// covers; similar colours may be merged, the picture's luminance structure
// brought back, outlines drawn between the polygons and a wax relief laid
// over the mosaic (MP_calcPixelWaxPaint).
//
// Rows: 0 "Radius" (edge radius, p * 50 * previewscalingfactor *
// unit_kernel_multiplier, 1..500), 1 "Feinheit" (5..200 cells along the
// longer side), 2 "Relief", 3 "Ecken" (3 triangles, 4 quadrilaterals),
// 4 "Umranden" (outline strength), 5 "Struktur", 6 "Auflösen" (merge
// threshold, up to 4096 in 16-bit units), 7 "Randfarbe" (outline colour),
// 8 layer method and opacity, 9 geometry sets.
//
// The picture is read from the source; source and destination may be the
// same buffer. A picture too narrow for one cell in either direction (or
// one pixel wide or high) gets no mosaic: the relief and blend then work on
// the picture itself. Returns MP_SUCCESS, MP_ZEROPOINTER for a null buffer
// or record, or MP_OUTOFMEMORY (destination untouched) when a working buffer
// cannot be had.

struct MP_Params;

int MP_calcPixelPolygonize(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The grid of a run: cells across (M) and down (P) for `fineness` (p[1][0])
// on a width x height picture.
void MP_polygonizeGrid(int width, int height, float fineness, int* cellsAcross, int* cellsDown);
