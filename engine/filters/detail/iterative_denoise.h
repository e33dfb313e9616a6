#pragma once
// Iterative denoise, the kernel of the operator "Entrauschen (Iterativ)":
// one pass of the variance denoise over the source, then n passes of the
// min-max filter whose strength falls linearly from pass to pass, then the
// blend with the source by layer method, opacity and geometry.
//
// Rows: p[0][0] "Radius" (radius of the variance pass, as there), p[1][0]
// "Iterationen" (n = max(1, trunc(p x 9 + 1)), 1..10), p[2][0] "Schärfe"
// (the variance pass's exponent and the min-max passes' strength), row 3
// the "Maskierung" curve of both stages, row 4 layer method (p[4][0]) and
// opacity in percent (p[4][1]), row 5 the geometry. lx and lx_max are handed
// on to the variance pass.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS, MP_ZEROPOINTER for a missing buffer or
// record, MP_OUTOFMEMORY when the working block cannot be had, or the
// variance pass's failure; on any failure the destination is untouched.
// Source and destination may be the same image. The caller's record is not
// changed apart from the geometry preparation of row 5.

#include "engine/core/params.h"

// The pass count of an "Iterationen" value: max(1, trunc(p x 9 + 1)), at
// most 10.
int MP_calcIterativePasses(float slider);

int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
