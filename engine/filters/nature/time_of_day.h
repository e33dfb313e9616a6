#pragma once
// Time of day and season: a photograph re-lit as if taken at another hour
// or in another season.
//
// MP_calcPixelDaytime, "Tageszeit": rows 0 "Uhrzeit" (fraction of 24 hours),
// 1 spline "Maskierung", combo 2, geometry 3. The hour
// u x 24 x 0.9999 interpolates a 25-entry table of daylight strength D and
// light colour c (kelvin c x 15500 + 1000, gains from MP_CalcKelvinGains);
// the daylight exponent is g = (1 - 0.5 D) x 1.99 + 0.005, squared when
// g >= 1. Per call three 65,536-entry tables are filled (in table jobs):
// A[j] = (j / 65535)^e1 x 65535 with e1 = (average luminance - 0.5) x 1.7
// + 1 (MP_PowerLUT), B[j] = (int)((j / 65535)^g x 65535) (MP_IntLUT) and
// M[j] = (int)(mask curve at j / 65535, held to 0..1, x 32767)
// (MP_SplineLUT). Per pixel, in integers: R' = A[R] (G', B' alike);
// L = luminance of (R', G', B') in 14-bit weights (held to 0..65535);
// m = M[L]; R'' = R' x (16384 + mean gain - red gain) >> 14 in 14-bit
// gains, held to 0..65535; output R = (m B[R''] + (32767 - m) R') >> 15.
// With a blend method, an opacity below 100 % or geometry sets the same
// result is blended over the source pixel. Writes straight into the
// destination (one pixel at a time, so in place works); allocates nothing;
// MP_SUCCESS, or MP_ZEROPOINTER for a null picture or record.
//
// MP_calcPixelYeartime, "Jahreszeit": rows 0 "Tag" (fraction of the year),
// combo 1, geometry 2. s = t x 4 x 0.9999 interpolates a five-point season
// table (point 4 equals point 0, so the year wraps) for a chain of three
// kernels run by the chain runner (style_chain.h): colour palette (rows
// "Rot" .. "Magenta"), colour temperature (flat mask) and light and shadow
// ("Lichter anpassen" from the table, shadows at 0.5). Each step receives
// the look's own geometry sets in its geometry row and reports over the
// whole progress span; the finished picture is blended over the source with
// the sets, method and opacity once more. MP_SUCCESS, MP_ZEROPOINTER,
// MP_OUTOFMEMORY (no working image; destination untouched) or the result of
// the first step that fails (destination untouched).
//
// "Uhrzeit" and "Tag" are held to 0..1 (a non-number as 0).

#include "engine/core/params.h"
#include "engine/filters/artistic/style_chain.h"

int MP_calcPixelDaytime(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelYeartime(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The grading of an hour fraction (as the kernel computes it).
struct MP_DaytimeGrade {
  float hour = 0.0f;
  float daylight = 0.0f;
  float exponent = 1.0f;  // g, after squaring
  float kelvin = 0.0f;
};
MP_DaytimeGrade MP_daytimeGrade(float fraction);

// The season chain for the received record, and its run with a step hook.
MP_StyleChain MP_seasonChain(const MP_Params& received);
int MP_runSeason(int width, int height, unsigned short* source, unsigned short* destination,
                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                 const MP_StyleStepHook& hook);
