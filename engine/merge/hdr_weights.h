#pragma once
// HDR merge weight kernels: each turns one exposure (RGB48) into its Grey16
// weight plane. They share the pixel-kernel signature of the dispatcher and
// the parameter rows of the HDR operators:
//   row 0 Radius         neighbourhood K = trunc(p00 * 50 * preview scale * unit multiplier)
//   row 1 Halo-Anpassung bilateral exponent BP = (1 - p10) * 1.99 + 0.001
//   row 2 Entrauschung   per exposure: global weight * 0.75 + 0.25; W = (2 * p20)^3
//   row 3 Nacht-Tag      day/night centre DN
//   row 5                per-exposure luminance exponent E
// A weight w is stored as trunc(clamp(w, 0, 1) * 65534 + 1): never 0.
//
// The kernels keep their look-up tables in engine-wide arrays and use the
// engine scratch buffer: they run one at a time (one engine computation at a
// time). They return MP_SUCCESS, or MP_OUTOFMEMORY with the destination
// untouched when their working memory cannot be had.

#include "engine/core/params.h"


// trunc(clamp(v, 0, 1) * 65534 + 1); NaN counts as 0.
unsigned short MP_HDREncodeWeight(float v);

// Table-mapped and single-pixel operators.
int MP_calcPixelHDRaverage(int width, int height, unsigned short *source, unsigned short *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRentropy(int width, int height, unsigned short *source, unsigned short *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short *source, unsigned short *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short *source, unsigned short *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short *source, unsigned short *destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRdistance(int width, int height, unsigned short *source, unsigned short *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short *source, unsigned short *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Bilateral operators: a windowed path when K > 1, else the four direct
// neighbours (a neighbour outside the picture is the pixel itself).
int MP_calcPixelHDRlinear(int width, int height, unsigned short *source, unsigned short *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRlumrgb(int width, int height, unsigned short *source, unsigned short *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRloglinear(int width, int height, unsigned short *source, unsigned short *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRsatlig(int width, int height, unsigned short *source, unsigned short *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRlumentropy(int width, int height, unsigned short *source, unsigned short *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Detail operators: local contrast of a gamma-mapped luminance or of the
// channels.
int MP_calcPixelHDRdetail(int width, int height, unsigned short *source, unsigned short *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short *source, unsigned short *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Box smoothing of a Grey16 weight map: p[0][0] total radius in pixels,
// p[1][0] passes. Runs on the calling thread only (several alignment threads
// may smooth different maps at once). Horizontal boxes wrap around the
// picture's sides in panorama mode (MP_UI_GetPanoramaMode). MP_SUCCESS, or
// MP_OUTOFMEMORY with nothing written.
int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Test seam: while on, every working-memory request of the merge kernels and
// of the fusion operations fails as if memory were exhausted.
void MP_MergeSimulateOutOfMemory(int on);
