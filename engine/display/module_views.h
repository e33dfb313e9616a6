#pragma once
// Small pictures of the post-processing panel drawn by the engine: the
// magnifier (merged image against the finished one at 1:1 pixel scale) and
// its empty background. Targets are ARGB32 words,
// `stride` words per row.

#include <cstdint>

// Fills width x height with the interface background, opaque, and a lighter
// vertical line in the middle column (width / 2). -2 for null pixels, else 0.
int MP_UI_DrawRadarBackground(uint32_t *pixels, int width, int height, int stride);

// The magnifier around (x, y), fractions of the image: mode 0 shows a window
// of width x height image pixels, its left half from `left` and its right
// half from `right`; mode 1 a window of width / 2 x height from both images
// side by side. The window is centred on the position and kept inside the
// image (centred on the image when the image is smaller). Images are RGB48,
// imageW x imageH; a pixel shows the high bytes. Outside the image: black
// with alpha 63. The outermost rows and columns are at half brightness, the
// middle column a light line in the interface colour; `locked` adds a dashed
// frame three pixels wide along the edges. -2 for null pixels, else 0 (a
// null image draws like pixels outside it).
int MP_UI_DrawRadarImage(uint32_t *pixels, int width, int height, int stride, float x, float y, int imageW, int imageH,
                         const unsigned short *left, const unsigned short *right, int mode, int locked);
