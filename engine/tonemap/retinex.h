#pragma once
// Multi-scale retinex of an RGB48 image.
//
// MP_calcRetinexMSR blurs each colour channel (value / 256 + 1) with the
// recursive Gaussian at up to five scales in cascade (scale k blurs what
// scale k - 1 left), sums the logarithms of the blurred planes, combines
// them with a colour-restoration factor and maps the result back to 16 bits
// through a gain window of width 6v around 20. MP_calcLumRetinexMSR does the
// same with one luminance plane whose surround the three channels share.
//
// Work memory: the accumulation plane (N x c floats) in the engine scratch
// buffer, two float planes of N and one pair of line buffers per job, all
// allocated per call (the last three through MP_TMAlloc, so tests can make
// them fail). When any of them cannot be had the function returns
// MP_OUTOFMEMORY at once and writes nothing into the destination.
//
// The functions fill the process-wide job block MP_TMIterJob and the scale
// table, so they are not re-entrant. Each step runs in bands on task group 0
// and is waited for before the next.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

#define MP_RETINEX_MAX_SCALES 5

// The scale count e held to 1..5.
int MP_RetinexScaleCount(int e);
// S = trunc(max(width, height) / 20) held to 20..250.
int MP_RetinexSurroundSize(int width, int height);
// scales[i] = 2 + (S / 2) (i / max(1, count - 1))^2 for i = 0 .. count - 1.
void MP_calcRetinexScales(float* scales, int count, int size);
// The scale table of the last retinex call (MP_RETINEX_MAX_SCALES entries).
const float* MP_RetinexScaleTable();

// Colour variant: the N x c elements of the destination (c >= 3, channels
// 0..2 red, green, blue) from the source; v is the gain width, e the scale
// count. Progress goes to ProgressUpdate(stepKey, base + fraction * span).
// Returns MP_SUCCESS, MP_OUTOFMEMORY (nothing written) or MP_ZEROPOINTER.
int MP_calcRetinexMSR(const uint16_t* source, uint16_t* destination, int width, int height, int c, float v,
                      int e, int stepKey, float base, float span);

// Luminance variant: the surround of one luminance plane, from the record's
// luminance weights, or from the colour map's per-pixel weights while the
// per-pixel luminance option is on.
int MP_calcLumRetinexMSR(const uint16_t* source, uint16_t* destination, int width, int height, int c, float v,
                         int e, int stepKey, float base, float span, const MP_Params* params,
                         const uint16_t* colmap);

// Workers over the element range firstRow .. endRow-1 of their record (the
// job block is an MP_TMIterJobBlock in `context`).
void MP_MT_RetinexChannelToFloat(TaskFuncParams tp);  // plane[i] = source channel / 256 + 1
void MP_MT_RetinexSetLog(TaskFuncParams tp);          // accumulation[i c + slot] = log(plane[i])
void MP_MT_RetinexAddLog(TaskFuncParams tp);          // ... += log(plane[i])
void MP_MT_LumRetinexSetLog(TaskFuncParams tp);       // the same in slot 2
void MP_MT_LumRetinexAddLog(TaskFuncParams tp);
void MP_MT_LumRetinexLuminance(TaskFuncParams tp);    // rows of the luminance plane
void MP_MT_RetinexColorRestore(TaskFuncParams tp);    // pixels
void MP_MT_LumRetinexColorRestore(TaskFuncParams tp);  // pixels
void MP_MT_RetinexToRGB48(TaskFuncParams tp);         // elements, through the gain window

// The gain window of width v: minimum 20 - 3v, range (3v + 20) - minimum,
// a range of exactly 0 counting as 1.
void MP_RetinexGainWindow(float v, float* minimum, float* range);
