#pragma once
// Range-weighted smoothing: each pixel averages its neighbourhood with
// weights falling off with distance (the kernel-weight rows) and with the
// luminance difference to the centre, 1 / (|dL| / 65535 + 0.05), so edges
// between bright and dark areas stay sharp.
//
// - MP_calcPixelChannelSmooth "Farbkanal Weichzeichnung": each channel mixes
//   source and mean by its own strength. Rows: 0 radius, 1..3 red, green and
//   blue strength (fractions), combo 4, geometry 5. All strengths 0 return
//   the source exactly (plain worker).
// - MP_calcPixelImageSmooth "kantenerhaltende Weichzeichnung": the mean is
//   pulled back towards the source by a = the weighted mean of
//   (|dL| / 65535)^q, q = (p[1][0] * 0.999 + 0.001) * 2, so strong
//   differences in the window keep the source; the mask curve of row 2 over
//   the centre luminance limits the effect. Rows: 0 radius, 1 "Schärfe",
//   2 mask curve, combo 3, geometry 4. A curve of 0 returns the source
//   exactly (plain worker).
//
// Radius and loop step from the radius slider (kernel frame); the record's
// half widths lx must be filled for that radius. Both read and write RGB48
// whatever the byte counts say; the result goes to the scratch buffer first,
// so source and destination may be one buffer. ImageSmooth also takes the
// source's channels as three planes (6 bytes a pixel) when it can have them,
// to sum eight pixels' windows at once; without them it sums pixel by pixel,
// with the same result. A pixel whose sampled window holds nothing keeps its
// source colour. MP_SUCCESS, or MP_OUTOFMEMORY with
// the destination untouched when the scratch buffer or the luminance plane
// cannot be had.

#include "engine/core/params.h"

int MP_calcPixelChannelSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelImageSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
