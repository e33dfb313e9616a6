#pragma once
// Exposure pre-pass: one pass over a loaded RGB48 exposure that flattens
// low-contrast areas (noise reduction), desaturates dark areas, applies the
// white-balance gains and two chained 3 x 3 colour matrices (into XYZ and
// back into an RGB space). CPU only.
//
// Rows of the record (slot 0 unless given):
//   p[0]      strength s of the local flattening; below 0 switches it off
//   p[1]      strength d of the shadow desaturation, 0..1
//   p[2][0..2] white values of R, G, B (1, 1, 1: no white balance)
//   p[3][0..8] first matrix (RGB to XYZ), row-major
//   p[4][0..8] second matrix (XYZ to RGB), row-major
// and the luminance weights lumr, lumg, lumb. With the engine's panorama
// mode on, the 3 x 3 window wraps at the left and right edges.
//
// The result is built in the engine scratch buffer and copied to the
// destination at the end, so source and destination may be the same
// buffer. MP_OUTOFMEMORY (destination untouched) when the scratch buffer
// cannot be had, MP_ZEROPOINTER for a null picture or record, else
// MP_SUCCESS.

struct MP_Params;

int MP_calcPixelCombinedPrePass(int width, int height, unsigned short *source, unsigned short *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
