#pragma once
// Small diagrams that panels show as ARGB32 pictures: the RGB and luminance
// histogram, the luminance bar of the compare dock, the dynamic-range
// sigmoid, the kernel-shape and power-curve previews of the options and the
// colour-temperature strip. All draw into a caller's buffer of height rows
// `stride` pixels apart, on the calling thread. Null destinations and sizes
// that are not positive draw nothing; the results say so as listed.
//
// Colours: the style background (MP_UI_SetStyleBackgroundColor), the
// diagram background 0xFF2E2E2E, the histogram background 0xFF202020, grid
// grey 0xFF606060 (histogram) and 0xFF808080 (sigmoid). Grid lines are
// dotted: every second pixel, starting at the first.

#include <cstdint>

// Points along (x0, y0)-(x1, y1): n = min(height, trunc(length)) points, the
// k-th at trunc(x0 + (k + 0.5) dx / length), trunc(y0 + (k + 0.5) dy / length);
// points off the picture are skipped. 0, or MP_ZEROPOINTER.
int MP_UI_DrawLine(uint32_t *destination, int stride, int width, int height, float x0, float y0, float x1, float y1,
                   int red, int green, int blue);

// Histogram of an RGB48 picture, sampled every max(4, size / 150)-th row and
// column, smoothed (radius max(1, width / 150) from a width of 50), scaled
// to the largest inner bin, drawn as filled ramps and curves on a grid at
// fifths (every grid line with fullGrid 1, else only the frame lines).
// MP_SUCCESS; MP_OUTOFMEMORY when a work array cannot be had;
// MP_ZEROPOINTER for a null or empty source (after the background and the
// grid) or a null or empty destination (untouched).
int MP_UI_DrawHistogram(const unsigned short *source, uint32_t *destination, int stride, int srcW, int srcH,
                        int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative, int fullGrid);

// Luminance bar of the compare dock: a grey ramp across the width with ten
// grid columns, and the levels the compare view highlights (mode 0 none;
// 1 bands of +-1/22 around both levels; 2 between level 1 and level 2;
// 3 outside them) covered with diagonal stripes moved by `phase`. Packed
// rows. 1, or 0 for a null destination or a size that is not positive.
int MP_UI_DrawLuminanceGraph(int width, int height, uint32_t *destination, float level1, float level2, int mode,
                             int phase);
// The 256 level flags of the last MP_UI_DrawLuminanceGraph call.
const unsigned char *MP_UI_GetLuminanceRangeTable();

// The merge panel's dynamic-range sigmoid for k 0..1: steepness
// |k - 0.5| * 1.4 + 0.1, offset 1.732 - 1.722 k, drawn over t = -5..5 as a
// ramp-filled area on the style background. 0, or MP_ZEROPOINTER.
int MP_UI_DrawSigmoidCurve(uint32_t *destination, int width, int height, int stride, float k);

// The superquadric of exponent q with a white cross through its centre, on
// the diagram background. 0, or MP_ZEROPOINTER.
int MP_UI_DrawKernelShape(uint32_t *destination, int width, int height, int stride, float q);

// The graph of x^p over 0..1 as a ramp-filled area on the diagram
// background. 0, or MP_ZEROPOINTER.
int MP_UI_DrawPowerCurve(uint32_t *destination, int width, int height, int stride, float p);

// The colour wheel: pixel (j, i) gets the opaque colour of
// MP_UI_ColorWheelToRGB(j / width, i / height), each channel * 255
// truncated. 0, or MP_ZEROPOINTER.
int MP_UI_DrawColorWheel(uint32_t *destination, int width, int height, int stride);
// The same wheel as the grey trunc((red * wr + green * wg + blue * wb) * 255)
// of each wheel colour: how those luminance weights render it. 0, or
// MP_ZEROPOINTER.
int MP_UI_DrawColorWheelLuminance(uint32_t *destination, int width, int height, int stride, float wr, float wg,
                                  float wb);

// The colour-temperature strip: column j shows the colour of lowest +
// j / width * (highest - lowest) kelvin (MP_CalcKelvinGains); the marker
// column min(width - 1, trunc(width * position)) (0 for a position below 0)
// is inverted, the two columns left of it lightened towards 0.7, the two
// right of it towards 0.3. Every row alike. Returns lowest + (highest -
// lowest) * position, or -2.0 for a null destination or an empty strip.
float MP_UI_DrawKelvinStrip(uint32_t *destination, int width, int height, int stride, float lowest, float highest,
                            float position);
