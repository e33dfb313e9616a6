#pragma once
// The brush of the selective painter: the 1414 x 1414 Grey16 footprint of one
// dab around the cursor, which follows the image under the brush (region
// growing or ray casting over an edge map), and the dabs that apply it to a
// Grey16 mask.
//
// Footprint pixel (fx, fy) lies over mask pixel (x - 707 + fx, y - 707 + fy)
// for the cursor (x, y); whatever the brush size, the plane has this fixed
// size. Every entry holds the engine run lock: the footprint, its work
// planes, the edge penalty table and the scratch buffer are engine-wide.

#define MP_BRUSH_SIDE 1414
#define MP_BRUSH_CENTRE 707

// The footprint plane computed last (MP_BRUSH_SIDE x MP_BRUSH_SIDE values).
unsigned short *MP_UI_GetBrushFootprint();

// Recomputes the footprint: type 1 ray casting, 2 region growing, another
// type an empty footprint. The image is RGB48 of width x height; the cursor
// is taken at the nearest image pixel. The relative size (brush size /
// 1414), opacity, edge detection and softness are fractions 0..1 (a
// non-number counts as 0). Nothing happens for a null image or an empty size.
void MP_UI_CalcBrushFootprint(int type, int x, int y, int width, int height, const unsigned short *image,
                              float relativeSize, float opacity, float edgeDetect, float softness);

// The edge strength from which the brush stops: 65536 (never) for an edge
// detection below about 0.001, else trunc((1 - f) * 16384 + (1 - 0.99 f) *
// 2048) with f = edge detection^0.166.
int MP_SP_EdgeThreshold(float edgeDetect);

// x * clamp(sqrt(width * height / 24,000,000), 0, 1).
float MP_UI_ScaleToImageSize(float x, int width, int height);

// One dab of the current footprint centred on (x, y), cut to the mask: two
// passes of m = ((16384 - w) m + w t) >> 14 with w = footprint >> 3, for
// pixels below the target t (direction +1) or above it (-1). Nothing happens
// for a null mask or an empty size.
void MP_UI_PaintMaskDab(int x, int y, int width, int height, unsigned short *mask, unsigned short target,
                        int direction);
void MP_UI_PaintMaskAdd(int x, int y, int width, int height, unsigned short *mask);
void MP_UI_PaintMaskAddClip(int x, int y, int width, int height, unsigned short *mask, int level);
void MP_UI_PaintMaskSubtract(int x, int y, int width, int height, unsigned short *mask);
void MP_UI_PaintMaskSubtractClip(int x, int y, int width, int height, unsigned short *mask, int level);

// Smoothing dab: every pixel under a footprint value above 7 moves towards
// the mean of the box of +-k pixels around it (k 4, 5 or 6 by the mask's
// megapixels), read from a copy, so the order of work does not matter.
// Nothing happens for a null mask, an empty size or without scratch memory.
void MP_UI_PaintMaskSmooth(int x, int y, int width, int height, unsigned short *mask);
