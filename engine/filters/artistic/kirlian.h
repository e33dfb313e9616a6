#pragma once
// Kirlian glow ("Kirlian Leuchten"): from every pixel with local contrast a
// fading light streak runs along the blurred luminance gradient (straight,
// or bending with the gradient and with random jitter); its colour moves
// from the pixel's smoothed colour toward a tint, and all streaks are added
// onto an edge-aware smoothed copy of the picture.
//
// Rows: 0 "Glättung" (field blur radius rb; also the "Schärfe" of the
// smoothing pre-pass), 1 "Länge" (decay per step e = sqrt(p) * sqrt(psf) *
// 0.01 + 0.989), 2 "Leuchten" (start intensity P0 = p / sqrt(psf) * 2 *
// 0.006 + 0.001), 3 "Original" (weight o of the smoothed picture), 4 "Basis"
// (s = (1 - p) * 2 - 1, direction scale ab = 5 s), 5 "Kohäsion" (steering
// aa = sign(s) * (2 p - 1) * -0.05), 6 "Unruhe" (jitter j = 0.02 p),
// 7 colour "Farbton" (tint, normalised to length 1), 8 blend method and
// opacity, 9 geometry sets. Streaks: length (|rc| * 2 - 0.005) * Q * 5000
// points, Q = sqrt(sqrt(W H)) / 2, at most the step limit m (decay below
// 0.0001, at most 5000): 1004 at the defaults, 4866 with "Länge" and
// "Leuchten" at 100 % at full scale.
//
// Working memory: the smoothed picture S and the gradient field (6 W H
// bytes each), the accumulation picture (12 W H bytes) and the engine
// scratch buffer (4 W H bytes: the luminance plane, then the random
// vectors). Only the final pass writes the destination, each pixel after
// reading the same source pixel, so source and destination may be one
// buffer; the source is never written. Returns MP_SUCCESS, MP_ZEROPOINTER
// for a null buffer or record, or MP_OUTOFMEMORY with the destination
// untouched when a working buffer cannot be had.

#include "engine/core/params.h"

// The step limit m of the record's "Länge", "Leuchten" and scale.
int MP_kirlianStepLimit(const MP_Params* params);

int MP_calcPixelKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
