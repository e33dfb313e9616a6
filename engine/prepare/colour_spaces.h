#pragma once
// Working colour spaces of the import and the colour-space conversion
// kernel.
//
// The 24 spaces of the import dialog, in its order. Their RGB-to-XYZ
// matrices are derived from the published primaries and white point of each
// space: the first 16 are adapted to the D50 white with the Bradford
// transform, the other 8 keep their own white (D65, illuminant C for NTSC,
// illuminant E for CIE). Matrices are 3 x 3, row-major.

struct MP_Params;

#define MP_COLORSPACE_COUNT 24

// The RGB-to-XYZ matrix of space 0..23; false (matrix untouched) outside.
bool MP_ColorSpaceToXYZMatrix(int index, float matrix[9]);
// The XYZ (D50) to linear sRGB matrix, the inverse of space 0's.
void MP_XYZD50ToSRGBMatrix(float matrix[9]);

// Converts an RGB48 picture through XYZ: p[3][0..8] is the matrix into XYZ,
// p[4][0..8] the matrix out of it. Fixed point: coefficients trunc(c * 1024),
// Xk = (M1 row k . RGB) >> 8, channel k = (M2 row k . X) >> 12 clamped to
// 0..65535; every intermediate sum must fit in signed 32 bits, which the
// offered matrices keep (largest about 1.4e9). Each pixel depends on itself
// only, so the kernel may run in place. MP_ZEROPOINTER for a null picture
// or record, else MP_SUCCESS. The device twin computes the same products in
// floating point on the channels / 65535.
int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short *source, unsigned short *destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
