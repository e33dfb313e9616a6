#pragma once
// In-place flips of RGB48 images, and the transfer of pixels between
// FreeImage bitmaps (rows bottom first) and engine buffers (rows top first).
//
// Bitmaps: the standard 24/32-bit bitmap (blue, green, red, alpha), the
// 48-bit RGB bitmap (three unsigned 16-bit channels red, green, blue) and the
// 96-bit float RGB bitmap (three floats red, green, blue). Null images, sizes
// that are not positive and bitmaps smaller than the given size write nothing.
// The operations share one job context: one runs at a time.

struct FIBITMAP;

// Mirrors every row (left to right) in place.
void MP_UI_FlipHorizontal(unsigned short *image, int width, int height);
// Swaps row i with row height - 1 - i in place.
void MP_UI_FlipVertical(unsigned short *image, int width, int height);

// 48-bit bitmap -> RGB48: each row copied byte for byte (rows `pitch` bytes apart).
void MP_FreeImageRGB16ToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *target);
// Standard bitmap -> RGB48: each 8-bit channel shifted up by 8 (255 -> 65280).
void MP_FreeImageBitmapToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *target);
// Float RGB bitmap -> RGB48: negative and non-finite samples become 0 in the
// bitmap itself; the picture's own range m..M is mapped by
// ((v - m) / (M - m))^(1 / (gamma + add)) * 65535, where add grows with the
// width of the range. A uniform picture loads as black.
void MP_FreeImageRGBFToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *target);

// RGB48 -> float RGB bitmap with the gamma removed: (value / 65535)^gamma.
void MP_RGB48ToFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const unsigned short *source);
// Float RGB buffer -> float RGB bitmap: value^gamma.
void MP_FloatToFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const float *source);
