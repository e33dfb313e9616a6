#pragma once
// Five classic tone-mapping operators on the local tone-mapping frame
// (tm_frame.h) that share one entry and buffer arrangement and differ only in
// their neighbourhood sums and their rule:
//
//   MP_calcPixelTMintense       "Tonemapping Intensiv"            sums A
//   MP_calcPixelTMgradlum       "Tonemapping Gradient-Luminanz"   sums A, N
//   MP_calcPixelTMconstgradlum  "Tonemapping Konstanter Gradient" sums A, N
//   MP_calcPixelTMsigmoid       "Tonemapping Sigmoid"             sums A, D
//   MP_calcPixelTMlummeangrad   "Tonemapping Mittelwert-Gradient" sums A, N, D
//
// with A = Σ|t - n|ω, N = Σ nω, D = Σ(t - n)ω besides Σω. Strength
// S = p[1][0] + 0.001, weight scale 1 / R². The luminance plane lives in the
// engine scratch buffer, the colour map is a heap buffer of the call, and the
// result is written straight into the destination, which may be the source.
// p[3][0] and p[4][0] are carried in the job block but change nothing.
//
// Each entry returns MP_SUCCESS, or MP_OUTOFMEMORY (destination untouched)
// for a zero-area picture, a missing scratch buffer or a failed heap
// allocation. One classic tone-mapping computation runs at a time: the
// entries take MP_TMFrameLock.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

int MP_calcPixelTMintense(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTMgradlum(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTMconstgradlum(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTMsigmoid(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// LUT pass of the mean-gradient operator: the shared tables, then the
// mean-gradient power table x^(1 - 0.5 S) (S from the job block) for the
// entries [first, end).
void MP_calcTMLumMeanGradLUTPass(TaskFuncParams tp);
// The mean-gradient power table (valid until the next fill).
extern float (&MP_TMMeanGradPowLUT)[65536];
