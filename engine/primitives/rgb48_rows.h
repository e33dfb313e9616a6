#pragma once
// One row of an RGB48 image (red, green, blue, 16 bits each) turned into one
// row of a standard 24-bit bitmap (blue, green, red, 8 bits each): every
// sample keeps its high byte (value >> 8, truncated, never rounded).
//
// MP_RGB48RowToBGR8 uses the processor's byte shuffles where it has them
// (SSSE3, checked once at run time) and the plain loop otherwise; both give
// the same bytes. The source and the target must not overlap. A width below
// 1 writes nothing.

void MP_RGB48RowToBGR8(const unsigned short *source, unsigned char *target, int width);
void MP_RGB48RowToBGR8Plain(const unsigned short *source, unsigned char *target, int width);
