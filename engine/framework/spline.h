#pragma once
// Spline curves of the operators' curve controls.
//
// Six points (x1, y1) .. (x6, y6) dragged in a 0..1 square become a natural
// cubic spline through the knots X = (-0.01, x2, x3, x4, x5, 1.01) and the
// values Y = (y1 .. y6): the stored x1 and x6 are passed along but never read.
// The curve is evaluated directly (MP_cubicSpline, host and device), from
// coefficients stored once per kernel run in the record
// (MP_calcSplineCoefficients here, MP_cubicSplineFromCoefficients on the
// device), or as a 65,536-entry float table filled in bands by worker jobs
// (MP_fillSplineLUT) that host kernels index with a 16-bit value.
//
// Knots should increase strictly. Coincident knots (a user drag or a hostile
// preset) still give finite output: a zero interval counts as 0.001 wherever
// it divides, and a non-number in a coefficient or a result becomes 0.

#include "engine/core/params.h"

#define MP_SPLINE_LUT_ENTRIES 65536

// The curve at x. clampResult non-zero clamps the result to 0..1. When
// y1..y6 are all equal, y1 is returned at once (unclamped).
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6, int clampResult);

// Writes xp, a, b, c and d of the record (seven floats each, index 0 outside
// every segment): xp = (-0.02, -0.01, x2, x3, x4, x5, 1.01), a = (0, y1..y6),
// b, c, d the segment coefficients at 1..5 and 0 at 0 and 6. The executor
// calls it before every run of a kernel that has a spline row.
void MP_calcSplineCoefficients(float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                               float y3, float y4, float y5, float y6, MP_Params* params);

// Host form of the device's MP_cubicSplineFromCoefficients: the curve at x
// from the coefficients in the record, clamped to 0..1.
float MP_cubicSplineFromCoefficients(float x, const MP_Params* params);

// Fills entries start .. end-1 of the table with the curve at
// i * (1/65535 in single precision), clamped to 0..1; nothing when
// start >= end. Called from worker jobs, one band of entries each, or once
// for the whole range 0..65536. Returns 0.
int MP_fillSplineLUT(int start, int end, float* table, float x1, float x2, float x3, float x4,
                     float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6);

// Fills the whole 65,536-entry table from the curve in slots 0..11 of the
// record's parameter row `splineRow`, in bands of the table rule on the task
// pool, and waits for them.
void MP_MT_fillSplineLUT(float* table, const MP_Params* params, int splineRow);
