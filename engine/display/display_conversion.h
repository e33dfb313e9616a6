#pragma once
// Display conversion: RGB48 pictures (three unsigned 16-bit channels per
// pixel, red first) into ARGB32 display words 0xAARRGGBB with alpha 0xFF.
// The plain conversion of a channel is its high byte, without rounding.
//
// Rules every display renderer shares:
// - Row bands: n = engine thread count (unless a function caps it); band k
//   of n ends at MP_BandEnd(k, n, H). Each call fills its own job record, so
//   the bands of one call never read another call's parameters.
// - Display gamma table (g_DisplayGammaTable): entry i =
//   trunc(powf(i / 65535, gamma) * 65535) for the engine gamma
//   (MP_UI_SetGamma); the exponent is gamma itself. Every call that maps
//   through it rebuilds it first, so it always holds the current gamma.
// - Clipping colours, painted while the engine's show-limits switch is on
//   (MP_UI_SetShowLimits), from L = (R + 2G + B) >> 2: from 0xE000 up yellow
//   to red (green 255 - ((L - 0xE000) >> 5)); below 0x2000 blue to magenta
//   (red L >> 5); grey L >> 8 between.
//
// Functions return at once, without touching the destination, for a null
// pointer or a size that is not positive. They run on the GUI thread and
// must not overlap: they share the gamma table.

#include <cstdint>

struct TaskFuncParams;

extern int (&g_DisplayGammaTable)[65536];

// Rebuilds g_DisplayGammaTable for the current engine gamma.
void MP_UI_BuildDisplayGammaTable();

// The clipping colour of one RGB48 pixel.
uint32_t MP_UI_ClippingColour(unsigned red, unsigned green, unsigned blue);

// Plain conversion of width x height packed pixels, in row bands.
void MP_UI_ConvertRGB48ToARGB(int width, int height, const unsigned short *source, uint32_t *destination);
void MP_UI_ConvertRGB48ToARGBBand(TaskFuncParams band);

// Scaled draw of the source rectangle (x0, y0)-(x1, y1) onto dstW x dstH
// (sizes and strides in pixels, given as floats and used truncated; the
// fifth argument is ignored). Destination column j reads source column
// (trunc(x0 * 16384) + j * trunc(stepX * 16384)) >> 14, row i reads
// trunc(y0 + i * stepY). Colour: clipping colours while show limits is on,
// else the gamma table when `gamma` is set, else the plain conversion.
// Single-threaded. The caller keeps the rectangle inside the source.
void MP_UI_DrawRGB48Scaled(float dstW, float dstH, float dstStride, float srcStride, float unused, float x0,
                           float y0, float x1, float y1, const unsigned short *source, uint32_t *destination,
                           int gamma);

// High byte of each channel into packed 24-bit RGB; source rows `srcStride`
// pixels apart. Bands: 8, 16 or 32 for small pictures on many threads, else
// the thread count. The fourth argument is ignored.
void MP_ConvertRGB48ToRGB24(int width, int height, int srcStride, int unused, const unsigned short *source,
                            unsigned char *destination);
void MP_ConvertRGB48ToRGB24Band(TaskFuncParams band);

// Zoomed, split or side-by-side view of two pictures of one region.
// Region: top, left, bottom, right in relative picture coordinates 0..1.
// Modes: 0 B left of the split column, A right of it (one region);
// 1 the other way round; 2 B left, A right, each half showing the region
// from its own first column; 3 the same with A left. In modes 2 and 3 a
// pixel outside the picture (x outside 0..1) is 0. Interpolation 1:
// bilinear at (w x - 0.5, h y - 0.5), else nearest.
struct SZoomedView {
  const unsigned short *imageA;
  int widthA;
  int heightA;
  const unsigned short *imageB;
  int widthB;
  int heightB;
  uint32_t *destination;  // rows of destination-width words
  int destinationWidth;
  int destinationHeight;
  int split;  // destination column
  float top;
  float left;
  float bottom;
  float right;
  int mode;
  int interpolation;
};

// MP_ZEROPOINTER when the destination or a picture is null, else MP_SUCCESS.
int MP_UI_DrawZoomedView(const SZoomedView *view);
void MP_UI_DrawZoomedViewBand(TaskFuncParams band);
