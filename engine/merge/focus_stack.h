#pragma once
// Focus-stacking weight kernels: for every photograph of a focus series a
// Grey16 weight map that is high where the photograph is locally sharp. They
// share the pixel-kernel signature and read these rows of the record:
//   row 0 radius R0 = trunc(p00 * 50 * preview scale * unit multiplier)
//   row 2 per photograph: global weight * 0.75 + 0.25; gain G = (2 * p20)^3
//   row 3 contrast limit c (the offset E subtracted from every value)
// The lin, lum, flat and pyramid kernels round the radius down to a multiple
// of the loop step and use the window outline `lx` the executor fills for it.
// A value v is stored as trunc(clamp(v, 0, 1) * 65534 + 1): 1..65535.
//
// No device form exists: these CPU kernels are the only implementation. They
// keep their tables and shared values in engine-wide storage (one focus-stack
// kernel at a time) and return MP_SUCCESS, MP_OUTOFMEMORY with the
// destination untouched when working memory cannot be had, or MP_ZEROPOINTER.

#include "engine/core/params.h"

// Neighbour differences on a lattice of step max(1, trunc(R'^0.4)) over
// +-R' (R' = max(1, R0)), read through a difference table (|d|/65535)^e:
// luminance with e = 1.5, or R, G and B with e = 1.25. E = 0.13 * c^1.8.
int MP_calcPixelHDRfocusstackpsflum(int width, int height, unsigned short *source, unsigned short *destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpsfrgb(int width, int height, unsigned short *source, unsigned short *destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
// Distance of the luminance from its window mean (E = 0.13 c), and the mean
// distance of the window's luminances from the pixel's (E = 0.29 c, divided
// by mp^0.01 above one megapixel).
int MP_calcPixelHDRfocusstacklin(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstacklum(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Flat kernels: the window mean of a per-pixel measure of kind 0 mce (cube
// mean of the 8-neighbour brightness differences), 1 mse (root mean square
// of the 4-neighbour channel differences), 2 var (mean absolute 4-neighbour
// channel difference), 3 rgb (mean absolute deviation of the luminance of
// the pixel and its 4 neighbours). Neighbours outside the picture are the
// nearest pixel inside.
int MP_calcFocusStackFlat(int kind, int width, int height, unsigned short *source, unsigned short *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackmce(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackmse(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackvar(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackrgb(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Pyramid kernels: the flat measure at full, half and quarter size, each
// level's weights enlarged to full size; the result is their integer mean.
int MP_calcFocusStackPyramid(int kind, int width, int height, unsigned short *source, unsigned short *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, unsigned short *source, unsigned short *destination,
                                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, unsigned short *source, unsigned short *destination,
                                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidvar(int width, int height, unsigned short *source, unsigned short *destination,
                                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidrgb(int width, int height, unsigned short *source, unsigned short *destination,
                                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Lattice offsets of the PSF kernels for a radius R0: -R', -R' + S, ... <= R'.
// Writes at most `capacity` offsets and returns how many there are.
int MP_FocusPsfLattice(int R0, int *offsets, int capacity);
