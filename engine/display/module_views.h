#pragma once
// Small pictures of the post-processing panel drawn by the engine: the
// magnifier (merged image against the finished one at 1:1 pixel scale), its
// empty background, and the focus-peaking preview. Targets are ARGB32 words,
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

// The focus-peaking preview: the RGB48 source fitted into width x height
// (aspect kept, centred, transparent around it) as a dimmed grey picture,
// with every pixel whose local contrast (largest luminance step to its right
// or lower neighbour in the source, 0..65535) exceeds `threshold` marked in
// the colour red, green, blue (0..255). Returns 1 when drawn, 0 without
// drawing for null pointers, sizes below 1 or when its scratch row cannot be
// allocated.
int MP_UI_DrawFocusPeakingPreview(uint32_t *target, int width, int height, int stride, const unsigned short *source,
                                  int sourceW, int sourceH, int red, int green, int blue, int threshold);
