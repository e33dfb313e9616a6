#pragma once
// Focus peaking: marks the sharp parts of an RGB48 picture. Every form starts
// from the grey plane (R + G + B) / 3 (integer quotient) and the 8-neighbour
// edge measure of a pixel: d_k = |grey_k - grey| over its 8 neighbours
// (coordinates clamped into the picture), edge maximum M = max d_k and edge
// mean E = sum d_k * 0.125 / 65536 (0..1).
//
// The overlay runs on whichever thread runs the post-processing (the GUI or
// the batch processing thread): it takes its grey plane per call and shares
// nothing with the display renderers. The mask and the preview run on the
// GUI thread and use the engine scratch buffer (one user at a time).

#include <cstdint>

struct TaskFuncParams;

// Grey plane of width x height RGB48 pixels into `grey`, in row bands.
// Nothing for a null pointer or a size that is not positive.
void MP_CalcGreyPlane(int width, int height, const unsigned short *source, unsigned short *grey);
void MP_CalcGreyPlaneBand(TaskFuncParams band);

// In-place overlay of width x height RGB48 pixels, in row bands: a pixel with
// M below the threshold (grey units 0..65535) turns grey; any other takes
// s = trunc(sqrt(E) * 16383) parts of 16383 of the colour (red, green, blue,
// 0..255): channel = (colour * 256 * s + (16383 - s) * grey) >> 14. With a
// threshold of 0 a flat picture becomes (16383 * grey) >> 14. Nothing
// happens for null pointers, empty sizes or when the grey plane cannot be had.
void MP_CalcFocusPeaking(int width, int height, unsigned short *image, int red, int green, int blue, int threshold);
void MP_CalcFocusPeakingBand(TaskFuncParams band);

// Edge-strength mask: v = trunc(E ^ (exponent / 65535 + 0.5) * 65535),
// clamped into 0..65535, in all three channels of the RGB48 mask (width x
// height). The exponent runs from 0.5 (0) to 1.5 (65535). Single-threaded;
// nothing without the scratch buffer.
void MP_CreateFocusPeakingMask(int width, int height, const unsigned short *source, unsigned short *mask,
                               int exponent);

// Sampling step of the preview's edge histogram for a picture of `pixels`
// pixels: the smallest k (1..9) with pixels <= 2 (k + 1)^2 million (1 up to
// 8 million, 2 up to 18 million, ...), 10 above 200 million.
int MP_FocusPeakingSampleStep(int64_t pixels);

// The panel's focus-peaking diagram (width x height ARGB32, `stride` words
// per row, both sizes at least 5): a histogram of the edge maxima M of the
// source, sampled every step-th row and column inside the border, smoothed
// four times, drawn as bars whose height grows with the cube root of the
// count, grey below the threshold column (threshold * width / 65535) and
// tinted towards the peaking colour from it, with an outline and a dotted
// grid at fifths on 0xFF202020. 1 when drawn; 0 (nothing drawn) for null
// pointers, sizes below those, or when the scratch buffer or a work array
// cannot be had.
int MP_UI_DrawFocusPeakingPreview(uint32_t *target, int width, int height, int stride, const unsigned short *source,
                                  int sourceW, int sourceH, int red, int green, int blue, int threshold);
