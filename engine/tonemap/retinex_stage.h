#pragma once
// The two retinex stages of the iterative tone mapping ("Tonemapping
// Retinex", "Tonemapping Color Constancy"): the operator's sliders become the
// arguments of the multi-scale retinex (retinex.h), whose result goes into
// the caller's plane R, and R is blended into the destination through the
// operator's masking curve (row 5) scaled by its "Intensität", with the layer
// method and opacity of row 6 and the geometry sets of row 7.
//
// Rows read: 0 "Qualität" (scale count trunc(p * 4 + 1)), 1 "Intensität"
// (mask factor; raised to 0.8 for the luminance stage), 2 "Lichtkompression"
// (gain width 1 + 1.5 p, or 1.25 + 2.25 p for the luminance stage), 5, 6, 7.
//
// Source and destination may be the same RGB48 image. Results:
//   MP_SUCCESS;
//   MP_ZEROPOINTER for a null source, destination or record;
//   MP_OUTOFMEMORY when R (or the luminance stage's colour map) is missing,
//     the picture is not RGB48 or has no area (nothing written), or when the
//     retinex cannot get its work memory or the geometry tables cannot be
//     prepared: the destination then equals the source, never an unfinished
//     blend of R.
//
// The stages fill the mask curve table MP_TMMaskLUT and the job block
// MP_TMIterJob, and hold MP_TMFrameLock for their run.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

int MP_calcRetinexBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                           unsigned short* retinexPlane);

int MP_calcLumRetinexBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                              unsigned short* retinexPlane, unsigned short* colourMap);

// The stage's scale count: trunc(p[0][0] * 4 + 1) (held to 1..5 by the retinex).
int MP_RetinexStageScaleCount(const MP_Params* params);

// Table job: entries firstRow .. endRow-1 of MP_TMMaskLUT = curve of row 5 of
// the record times the job block's mask factor.
void MP_MT_FillScaledMaskLUT(TaskFuncParams tp);
// Row workers of the blend: O = job block source, F = filtered, D = destination.
// Layered: colours as floats 0..1, geometry opacity, mask from the mean of
// O, layer method and opacity. Plain: raw 16-bit values, D = F m + (1 - m) O.
void MP_MT_RetinexMaskedLayerBlend(TaskFuncParams tp);
void MP_MT_RetinexMaskedBlend(TaskFuncParams tp);
