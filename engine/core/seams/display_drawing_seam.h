#pragma once
// Seam for the display renderers of the image preview: the scaled draw of an
// RGB48 picture, the two weight displays and the histogram, as the pixmap
// builders of the exposures use them. The display subsystem replaces this
// file with its own; until then these forms draw real pictures by the same
// rules, single-threaded.
//
// Destinations are ARGB32 words (0xAARRGGBB), rows `stride` pixels apart.
// Nothing is drawn for a null pointer or a destination size that is not
// above 0. The functions share the display gamma table and must not overlap.

// 65536 entries trunc((i / 65535)^gamma * 65535) for the engine gamma,
// rebuilt by every draw that maps through it.
extern int g_DisplayGammaTable[65536];

// Draws the source rectangle (x0, y0)-(x1, y1) scaled to dstW x dstH. Colour:
// the clipping colours while the engine's show-limits switch is on, else the
// display gamma table when `gamma` is set, else the high byte of each
// channel. The caller keeps the rectangle inside the source.
void MP_UI_DrawRGB48Scaled(float dstW, float dstH, float dstStride, float srcStride, float unused, float x0,
                           float y0, float x1, float y1, const unsigned short *source, unsigned int *destination,
                           int gamma);

// Grey thumbnail of a weight map: (weight + 2 * S[manual + 32768]) >> 8,
// clamped to 0..255, S being the engine's signed curve table.
void MP_UI_DrawWeightmap(float dstW, float dstH, float dstStride, float srcStride, float unused, float x0, float y0,
                         float x1, float y1, const unsigned short *weight, const short *manual,
                         unsigned int *destination);

// The picture tinted by the weights of up to three exposures in red, green
// and blue, mixed by `blend` (0: the plain picture, 1: the weights alone).
// Every weight and manual plane may be null (weight 0, manual unchanged).
void MP_UI_DrawWeightColor(int dstW, int dstH, int dstStride, int srcW, int srcH, float x0, float y0, float x1,
                           float y1, const unsigned short *image, float blend, const unsigned short *weight1,
                           const unsigned short *weight2, const unsigned short *weight3, const short *manual1,
                           const short *manual2, const short *manual3, unsigned int *destination, int gamma);

// Histogram of the source drawn on 0xFF202020 with a dotted grid at fifths
// (every grid line with fullGrid 1, else only the frame). Returns 0, -1 when
// a work array cannot be had, -2 for a null source or destination (with a
// destination its background and grid are drawn first).
int MP_UI_DrawHistogram(const unsigned short *source, unsigned int *destination, int stride, int srcW, int srcH,
                        int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative, int fullGrid);
