#pragma once
// Per-pixel work of the selective painter's standard effects and colour
// filters. Each driver changes the record's destination in place over the
// region of work [x0, x1) x [y0, y1) (image pixels), weighted by the slot's
// mask and strength, in 3 x thread-count row bands on the task pool, and
// returns when all bands are done.
//
// Mask value of image pixel (x, y): mask[rows[y] x mask width + columns[x]].
// A pixel whose mask value is 0 is left alone, except by the effect blend,
// which treats it as weight 0 and returns the reference there.
//
// Weights: integer w = (trunc(strength x 16384) x m) >> 16 (0..16383 for
// 14-bit blends); float t = ((trunc(strength x k x 16384) x m) >> 14) / 65535
// (k = 1 unless stated). Strength is expected in 0..1.
//
// Scratch planes (image size, owned by the stack): the blur reads the blurred
// RGB48 copy of the source; sharpen reads the unblurred luminance plane;
// detail up/down and skin smoothing read the blurred luminance plane. The
// original blend, colour shift and effect blend read the reference image.
//
// A smart mode other than 0 selects the smart variant of the effects that
// have one (it softens the change where it would be strongest). The drivers
// check nothing beyond null pointers: the stack decides whether a slot runs.
// Each driver holds the engine run lock.

struct SSePa_EffectParams;

// Standard effect 0..14 (MP_SPStandardEffect) of the slot of that number.
void MP_CalcSPStandardEffect(const SSePa_EffectParams *params, int effect, int x0, int y0, int x1, int y1,
                             const int *columns, const int *rows, const unsigned short *scratch, int smartMode);

// Colour filter of layer 0..9 with the filter's hue in degrees and its width:
// colours near the hue get brighter, opposite hues darker; grey stays grey.
void MP_CalcSPEffects_ColorFilter(const SSePa_EffectParams *params, int layer, int x0, int y0, int x1, int y1,
                                  const int *columns, const int *rows, float hue, float width);

// Channel weights (R, G, B) of a colour filter of the given hue and width.
void MP_SPColorFilterWeights(float hue, float width, float weights[3]);
