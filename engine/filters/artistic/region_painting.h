#pragma once
// The two painting looks that cover the picture with flat patches grown from
// seeds laid out in square rings around the image centre (ring m holds the
// pixels at Chebyshev distance m from (width >> 1, height >> 1); rings are
// visited from the centre outwards, each top to bottom and left to right),
// every patch painted in the mean source colour of its pixels.
//
// Brush strokes ("Pinselzeichnung", MP_calcPixelPainting): a stroke spreads
// from its seed up, left, right and then down while each channel stays
// within a tolerance of the seed colour that shrinks by 0.998 per pixel of
// the path; the path is at most A pixels long.
//   Rows: 0 "Pinsel" (A = (int)(p^1.2 * 1000 * previewscalingfactor^2 + 1)),
//   1 "Schärfe" (starting tolerance p * 0.6 * 65535 in 16-bit units),
//   2 blend method and opacity, 3 geometry sets.
//
// Baroque painting ("Barock Gemälde", MP_calcPixelOelbild): a region grows
// from its seed over the eight neighbours, darkest first, while the grey
// value (R + 2G + B) >> 2 changes between neighbouring pixels by at most
// T - depth (T = (int)(p * 0.04 * 3 * 65535)) and the depth stays below D
// (as A above); the patches then get the relief light of the "Wachsbild"
// kernel.
//   Rows: 0 "Relief" (the relief radius), 1 "Pinsel" (D), 2 "Schärfe" (T),
//   3 "Lichtquelle" (light position 0.35 + 0.3 x, 0.35 + 0.3 y), 4 blend
//   method and opacity, 5 geometry sets. The blend method, opacity and
//   geometry act twice: in the patch colours and again inside the relief.
//
// In panorama mode strokes and regions continue across the left and right
// picture edges. Both walks run on the calling thread with an explicit
// stack in the order of the recursive description, so any depth is safe;
// only the grey plane and the colour pass use the task pool.
//
// Working memory: a label map and the patch counts (4 bytes a pixel each,
// heap; Oelbild also a Grey16 plane) and the patch colour sums in the engine
// scratch buffer (12 bytes a pixel). The colours go straight into the
// destination, each pixel read from the source at its own position only, so
// source and destination may be the same buffer. Returns MP_SUCCESS,
// MP_ZEROPOINTER for a null buffer or record, or MP_OUTOFMEMORY (destination
// untouched, nothing leaked) when a buffer cannot be had.

struct MP_Params;

int MP_calcPixelPainting(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

int MP_calcPixelOelbild(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The baroque painting's first step, which MP_calcPixelOelbild runs before
// its relief light: the mean-colour patches blended by rows 4 and 5 into the
// destination. Same result codes.
int MP_calcOelbildPatches(int width, int height, unsigned short* source, unsigned short* destination,
                          MP_Params* params);
