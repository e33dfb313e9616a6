#pragma once
// Changing the exposure of an RGB48 picture by a power curve.
//
// MP_calcPixelReExposePicture: p[0][0] old exposure value o, p[1][0] new
// value n (fractions, 0.5 the middle). Every channel c (as a fraction of
// 65535) becomes c^k with k = ((1.5 - n) / (1.5 - o))^1.3, through a table of
// 65536 entries taken from the heap per call: o = n leaves the picture
// unchanged, n above o brightens, and 0 and 65535 stay fixed. MP_OUTOFMEMORY
// (nothing written) when the table cannot be had. CPU only.
//
// MP_calcPixelSyntheticExposePicture: p[0][0] exposure value v (0.5 the
// middle; above brightens, below darkens) and the luminance weights. Each
// pixel's colour is scaled by a power of its luminance, so the luminance
// follows a gamma curve while the channel ratios stay, then a constant is
// added (brighten: s * 0.5, results at most 1) or removed (darken:
// s * 0.125, results at least 0), s = |v - 0.5| * 2. It uses the merge
// family's engine-wide Pow table and cannot fail. It has a device twin.
//
// Both may run in place; source and destination are RGB48 (6 bytes per
// pixel). MP_ZEROPOINTER for a null picture or record.

struct MP_Params;

int MP_calcPixelReExposePicture(int width, int height, unsigned short *source, unsigned short *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short *source,
                                       unsigned short *destination, int sourceBytesPerPixel,
                                       int destinationBytesPerPixel, MP_Params *params);
