#pragma once
// Detail weight maps: kernels that look at all exposures of a series at once
// and decide pixel by pixel which of them the fusion uses, writing 0..65535
// into the Grey16 weight maps of the fusion context (slots 0..count-1).
//
// Keys of an exposure at a pixel are box means of radius N (edges repeated)
// mapped through the detail contrast curve: brightness (R + G + B) / 3, the
// red, green and blue channels, or saturation (max - min) * 16383 / max
// (divided by 3 as well). The Median family compares keys with tolerances
// m * O * 208 (m = 1..O) and selects the largest agreeing group; the others
// select by deviation from the mean (Sigma), the median, the darkest, the
// brightest or the most saturated exposure. All but CreateLUM finish with N
// majority passes on each weight map (3 x 3 neighbourhood, at least five of
// nine selected) when the engine scratch buffer holds a W x H plane.
//
// Arguments: the fusion context, classes O (first five) or strength s (last
// five), radius N (0..50; larger values are taken as 50), count n (1..19),
// curve strength a (0..1), progress step key, base and span.
// Results: MP_SUCCESS; MP_OUTOFMEMORY when the per-band working rows cannot
// be had (nothing written); MP_ZEROPOINTER for a null context, picture or
// weight map; MP_NORESOLUTION for a size or count outside its range.
// The kernels keep the curve table and their job context in engine-wide
// storage: one detail kernel runs at a time.

struct SFusionContext;

int MP_calcPixelDetailMedian(SFusionContext *context, int classes, int radius, int count, float curveStrength,
                             int stepKey, float progressBase, float progressSpan);
int MP_calcPixelDetailRGBMedian(SFusionContext *context, int classes, int radius, int count, float curveStrength,
                                int stepKey, float progressBase, float progressSpan);
int MP_calcPixelDetailMultiMedian(SFusionContext *context, int classes, int radius, int count, float curveStrength,
                                  int stepKey, float progressBase, float progressSpan);
int MP_calcPixelDetailLumBubble(SFusionContext *context, int classes, int radius, int count, float curveStrength,
                                int stepKey, float progressBase, float progressSpan);
int MP_calcPixelDetailCreateLUM(SFusionContext *context, int classes, int radius, int count, float curveStrength,
                                int stepKey, float progressBase, float progressSpan);

int MP_calcPixelDetailSigma(SFusionContext *context, float strength, int radius, int count, float curveStrength,
                            int stepKey, float progressBase, float progressSpan);
int MP_calcPixelDetailSimpleMedian(SFusionContext *context, float strength, int radius, int count,
                                   float curveStrength, int stepKey, float progressBase, float progressSpan);
int MP_calcPixelDetailCreateDark(SFusionContext *context, float strength, int radius, int count, float curveStrength,
                                 int stepKey, float progressBase, float progressSpan);
int MP_calcPixelDetailCreateBright(SFusionContext *context, float strength, int radius, int count,
                                   float curveStrength, int stepKey, float progressBase, float progressSpan);
int MP_calcPixelDetailCreateSaturationMaximum(SFusionContext *context, float strength, int radius, int count,
                                              float curveStrength, int stepKey, float progressBase,
                                              float progressSpan);

// Fills the detail curve table K (65,536 entries, 0..65535):
// K[i] = trunc(65535 * clamp(d * (0.5 * sin((i / 65535 * 2 - 1) * pi / 2) + 0.5) + (1 - d) * i / 65535, 0, 1)),
// d = -1.7 * a. One task on the task pool; waits for it.
void MP_calcDetailContrastCurve(float curveStrength);
// The table the last fill produced.
const int *MP_GetDetailContrastCurve();

// One majority pass over rows [firstRow, endRow): each output pixel is 65535
// when the 3 x 3 sum of the input (edges repeated) reaches 5 * 65535, else 0.
void MP_calcDetailMajority(const unsigned short *input, unsigned short *output, int width, int height, int firstRow,
                           int endRow);
