#pragma once
// Four classic tone-mapping operators on the local tone-mapping frame
// (tm_frame.h) that compare each pixel with the luminance-weighted mean of
// its neighbourhood:
//
//   MP_calcPixelTMmeandiff  "Tonemapping Surreal"              S = p[1][0] * 0.99 + 0.01
//     the tone-compressed colour blended with the neighbourhood's mean
//     colour, scaled by the ratio of the pixel's luminance to the mean;
//   MP_calcPixelTMmeanlog   "Tonemapping Mittelwert"           S = p[1][0] + 0.001
//     gain (log2(1 + q) / log2(1 + m))^q, q = 0.999 S, from the log-power table;
//   MP_calcPixelTMmeanlin   "Tonemapping Quotient"             S = p[1][0] + 0.001
//     the colour takes the length (1 + l0) / (1 + detail-corrected mean);
//   MP_calcPixelTMmeanexp   "Tonemapping Mittelwert-Exponent"  S = p[1][0] + 0.001
//     gain ((q + l0) 0.75 / m)^(1.5 q), 1 for a neighbourhood without light.
//
// The mean-difference operator (weight scale 1 / R²) reads its neighbours'
// colours, so it computes into the engine scratch buffer and copies the
// whole picture into the destination at the end: the destination is written
// by that copy only. Its luminance plane and colour map are heap buffers.
// The other three (weight scale 65535 / (2 R²)) keep the luminance plane in
// the scratch buffer, the colour map on the heap, and write straight into
// the destination. For all four the destination may be the source.
//
// Each entry returns MP_SUCCESS, or MP_OUTOFMEMORY with nothing written (no
// table, plane or destination pixel) for a zero-area picture or a buffer
// that cannot be had. The entries take MP_TMFrameLock.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

int MP_calcPixelTMmeandiff(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTMmeanlog(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTMmeanlin(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTMmeanexp(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// LUT-pass jobs over the entries [first, end) of their record:
// the inverse-difference table alone (first pass of the mean-difference
// operator), the mask table alone (its second pass), and the pass of the
// mean-logarithmic operator (inverse-difference, square-root, mask and
// log-power tables; S from the job block).
void MP_calcTMInverseDifferencePass(TaskFuncParams tp);
void MP_calcTMMaskPass(TaskFuncParams tp);
void MP_calcTMMeanLogLUTPass(TaskFuncParams tp);

// Log-power table of the mean-logarithmic operator: with q = 0.999 S and the
// engine's log2 table Lg (entry 0 stored as 0.001), entry i =
// Lg[trunc(q * 65535)]^q / Lg[i]^q. Valid until the next fill.
extern float (&MP_TMMeanLogPowLUT)[65536];
