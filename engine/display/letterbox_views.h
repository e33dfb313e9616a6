#pragma once
// Module views that show a picture fitted into a fixed W x H view with its
// aspect kept (the spare area in the interface background colour,
// MP_UI_SetStyleBackgroundColor): the crop window, the compare dock, the
// geometry painter and the texture chooser. Views are ARGB32, rows of W
// words; the displayed rows run in bands on the worker pool. GUI thread.
//
// Integer fit of w x h into W x H: fw = trunc(H w / h); when W < fw the
// picture spans the width (fh = trunc(W h / w), top = (H - fh) / 2), else the
// height (left = (W - fw) / 2). Displayed pixel (j, i) samples source row
// trunc((i - top) / dh * h) and column trunc((j - left) * w / dw) unless a
// view says otherwise.

#include <cstdint>

struct TaskFuncParams;

// The integer fit as fractions left/W, top/H, right/W, bottom/H (null
// outputs skipped). Always 1; sizes that are not positive give the whole
// view (0, 0, 1, 1) for an empty picture and zeros for an empty view.
int MP_UI_CalcFitRectInt(int W, int H, int w, int h, float *left, float *top, float *right, float *bottom);
// The same rectangle computed in float (the geometry painter's mapping).
int MP_UI_CalcFitRect(int W, int H, int w, int h, float *left, float *top, float *right, float *bottom);

// Crop window. With all four outputs given only the fitted rectangle is
// returned (as MP_UI_CalcFitRectInt) and nothing drawn. Otherwise the view
// shows the picture in colour strictly inside the crop rectangle (edges
// 0..1, rounded to displayed pixels) and as a dimmed grey
// ((((R + 2G + B) >> 2) + 32) >> 1 of the high bytes) outside it. 1; 0 with
// every given output set to -1 for a null view or picture.
int MP_UI_DrawCropView(int W, int H, uint32_t *destination, int w, int h, const unsigned short *source,
                       float cropLeft, float cropTop, float cropRight, float cropBottom, float *left, float *top,
                       float *right, float *bottom);
void MP_UI_DrawCropViewBand(TaskFuncParams band);

// Compare dock: pictures A and B (both w x h) split along the line through
// (x1, y1) and (x2, y2) (fractions; nearly horizontal: A above, nearly
// vertical: A left; else per row along the line), `swap` exchanging the two.
// Each picture through the display gamma table when its flag is set. Pixels
// whose luminance (R + 2G + B) >> 2 the highlight mode flags (0 none; 1 near
// either level, +-1/22; 2 between the levels; 3 outside them) are inverted on
// a period-4 cross-hatch. Colour mode 0 shows grey. 1; 0 for a null buffer
// or when the work tables cannot be had.
int MP_UI_DrawCompareView(int W, int H, uint32_t *destination, int w, int h, const unsigned short *imageA,
                          const unsigned short *imageB, int gammaA, int gammaB, float x1, float y1, float x2, float y2,
                          int swap, float level1, float level2, int highlightMode, int colorMode);
void MP_UI_DrawCompareViewBand(TaskFuncParams band);

// Geometry painter: the picture (bilinear) under the painted geometry shapes
// (`count` floats of eight-float shape records, at most one parameter row),
// at half brightness mixed with the shapes' opacity by `opacity` 0..1; the
// plain picture without shapes. 1; 0 for a null buffer or, leaving the view
// untouched, while a calculation runs (the shapes' tables are shared with
// the kernels).
int MP_UI_DrawGeometryPreview(int W, int H, uint32_t *destination, int w, int h, const unsigned short *source,
                              const float *values, int count, float opacity);
void MP_UI_DrawGeometryPreviewBand(TaskFuncParams band);

// A texture slot (0..1279) by its tag: 0 grey (bilinear middle channel),
// 1 colour with magenta (red and blue above 65279, green 0) shown as an
// 8-pixel checkerboard of greys 0x2F and 0x4F, 2 lightened colour
// ((v + 32767) >> 9), 3 grey of red and green ((r + g) >> 9); other tags
// leave the displayed area. 1; 0 for a null view or an empty or unknown slot.
int MP_UI_DrawTextureSlot(int W, int H, uint32_t *destination, int slot);
void MP_UI_DrawTextureSlotBand(TaskFuncParams band);
