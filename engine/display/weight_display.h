#pragma once
// Exposure weight displays: how much an exposure contributes to the merge.
// The effective weight of a pixel is weight + 2 * S[manual + 32768], S being
// the engine's signed curve table (MP_calcSignedCurveTable); a missing
// weight map counts as 0, a missing manual map leaves the weight as it is.

#include <cstdint>

struct TaskFuncParams;

// Grey thumbnail of one weight map: grey = (effective weight) >> 8 clamped
// to 0..255. Sizes, strides and the rectangle as MP_UI_DrawRGB48Scaled
// (floats used truncated, fifth argument ignored); single-threaded. Nothing
// is drawn when a pointer is null or the destination size is not positive.
void MP_UI_DrawWeightmap(float dstW, float dstH, float dstStride, float srcStride, float unused, float x0, float y0,
                         float x1, float y1, const unsigned short *weight, const short *manual,
                         uint32_t *destination);

// The picture tinted by the weights of up to three exposures (red, green,
// blue), mixed by `blend` 0..1: channel = ((1 - blend) * picture + blend *
// weight) in 14-bit fixed point, >> 22. Where a manual map is given the
// effective weight is clamped to 0..65535. The picture is mapped through the
// display gamma table when `gamma` is set, or painted in clipping colours
// while show limits is on (then on the calling thread; otherwise in row
// bands). Every weight and manual map may be null. Nothing is drawn when
// the destination or the picture is null or a size is not positive.
void MP_UI_DrawWeightColor(int dstW, int dstH, int dstStride, int srcW, int srcH, float x0, float y0, float x1,
                           float y1, const unsigned short *image, float blend, const unsigned short *weight1,
                           const unsigned short *weight2, const unsigned short *weight3, const short *manual1,
                           const short *manual2, const short *manual3, uint32_t *destination, int gamma);
void MP_UI_DrawWeightColorBand(TaskFuncParams band);
