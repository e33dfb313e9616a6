#pragma once
// The local tone-mapping step of the iterative tone-mapping pipeline, run
// once per iteration of its contrast and brilliance operators. It has no
// kernel name of its own and runs on the CPU only.
//
// On the local tone-mapping frame (tm_frame.h) with strength S = p[1][0] *
// 0.999 + 0.001 and weight scale 1 / R²: the weighted mean luminance m of
// each pixel's neighbourhood is mapped through the mean-luminance gain table
// g(m) = 1 - S + (m / S)^0.0625 * S² / m (g(0) = 1 - S), and the gain
// multiplies the tone-compressed colour. A mean below S brightens, above S
// darkens, at S leaves the colour alone.
//
// The geometry and wide workers take the centre luminance from the source
// pixel (held to 65535 as a 16-bit value); the 3 x 3 worker reads the plane
// and weighs its neighbours with the fixed weights 0.999985 (direct),
// 0.999969 (diagonal) and 999.99994 (centre).

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// One step from source into destination (the same buffer in later
// iterations). The Grey16 luminance plane and the RGB48 colour map, both
// width x height and caller-owned, are overwritten; the step allocates
// nothing, reports no progress and builds the edge-protection table only
// while tmedgeprotectmul >= 0.001. Returns 0, or -1 with nothing written
// when a plane is missing or the picture has no area. Takes MP_TMFrameLock
// (the holding thread may already hold it).
int MP_calcTMIterStep(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                      unsigned short* luminancePlane, unsigned short* colourMap);

// Its LUT pass over the entries [first, end): the inverse-difference table,
// both halves of the signed inverse-difference table, the square-root and
// mask tables and the mean-luminance gain table (S from the job block).
void MP_calcTMIterStepLUTPass(TaskFuncParams tp);

// Gain of mean luminance x (0 .. 1) at strength S; 1 - S for x <= 0.
float MP_TMIterGain(float strength, float x);

// Entry 65536 + d (d = -65535 .. 65535) holds the inverse difference of |d|.
extern float (&MP_TMSignedInvDiffLUT)[131072];
// The mean-luminance gain table, entry i for x = i / 65535.
extern float (&MP_TMIterGainLUT)[65536];
