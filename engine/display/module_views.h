#pragma once
// The post-processing panel's radar: a before/after strip of the picture
// around a chosen point (merged image left, finished image right), with a
// centre line and an optional dashed frame, and its empty background.
// Targets are ARGB32 words, `stride` words per row, at least 2 x 2. GUI
// thread.
//
// Accent line: from the style grey (r, g, b) (MP_UI_SetStyleGreyColor) the
// accent is (min(255, trunc(1.5 r)) >> 1, the same for g, (3 b) >> 2 when
// b <= 170, else 127); a pixel p on the line becomes, per channel,
// (p >> 1) + accent, with alpha 0xFF.

#include <cstdint>

// The style background, opaque, with column width >> 1 as the accent line.
// -2 for a null destination, else 0 (sizes below 2 draw nothing).
int MP_UI_DrawRadarBackground(uint32_t *pixels, int width, int height, int stride);

// The radar around (x, y), fractions of the w x h RGB48 images A and B:
// row offset oy = (h - H) / 2 for a lower image, else the window of H rows
// centred on y and kept inside. Size mode 0: the view shows one window of W
// columns, A left of column W >> 1 and B from it; mode 1: a window of W / 2
// columns from both images side by side. Pixels off the image (or of a null
// image) are black at alpha 63; any other mode leaves the image area. Then
// the outer columns and rows are halved (their alpha that of the last image
// pixel written), the centre column becomes the accent line, and `frame`
// adds a dashed frame three pixels deep in three times the style grey (255
// from a channel of 86). -2 for a null destination, else 0.
int MP_UI_DrawRadarImage(uint32_t *pixels, int width, int height, int stride, float x, float y, int imageW, int imageH,
                         const unsigned short *left, const unsigned short *right, int mode, int frame);
