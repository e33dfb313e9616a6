#pragma once
// Brightness matching of one exposure to a target mean luminance, either
// with a power curve found by bisection or with a linear brightness factor
// found by a coarse-to-fine scan. Both measure on a quarter-size copy of the
// exposure's preview and then apply the found curve to the full-size image
// and to the preview in place. Each call is single-threaded and keeps its
// tables and parameter records to itself, so exposures may be matched on
// several threads at once. Images are RGB48.

struct MP_Params;

// Power curve: exponent (1.5 - p[1][0])^1.3 / (1.5 - p[0][0])^1.3.
// Returns 0, -1 when a working copy cannot be allocated, MP_ZEROPOINTER for
// a null image and MP_NORESOLUTION for a size without pixels; images change
// only on success and only when the found parameter differs from 0.5.
int MP_MatchLuminanceCurve(int w, int h, int w2, int h2, float current, float target, unsigned short *image,
                           void *unused, unsigned short *preview);
// Brightness factor from p[1][0]: a = 2 (p - 0.5), b = 10 |a| + 1, factor b
// for a >= 0, 1 / b below. Nothing happens while |current - target| <= 0.001.
int MP_MatchExposureFactor(int w, int h, int w2, int h2, float current, float target, unsigned short *image,
                           void *unused, unsigned short *preview);

// destination = table[source] per channel; the bytes-per-pixel arguments
// are ignored (always 6). Source and destination may be the same image.
// 0, -1 when the table cannot be allocated, MP_ZEROPOINTER for a null
// image or record.
int MP_ApplyPowerCurve(int width, int height, const unsigned short *source, unsigned short *destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, const MP_Params *params);
int MP_ApplyExposureFactor(int width, int height, const unsigned short *source, unsigned short *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, const MP_Params *params);

// Mean luminance 0..1 of the image after the brightness factor of p[1][0].
float MP_CalcMeanLuminanceWithFactor(int width, int height, const unsigned short *image, const MP_Params *params);

// The factor of a brightness parameter (p[1][0]).
float MP_ExposureFactorOf(float parameter);
// Size of the working copy made from a w2 x h2 preview: max(2, w2 / 4) by
// max(2, h2 / 4).
void MP_MatchWorkingSize(int w2, int h2, int *ww, int *hh);
