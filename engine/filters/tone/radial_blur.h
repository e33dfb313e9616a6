#pragma once
// Radial blur ("Kreis-Weichzeichnung"): every pixel becomes the mean of n
// samples at its distance from the picture centre over a small range of
// angles, as if the camera had turned during the exposure. Angles are fixed
// point (radians x 2670136) and read the engine's sine table.
//
// Rows: p[0][0] length, n = trunc(p x 200 x previewscalingfactor) (at most
// 200); p[1][0] angle, A = (1 - p - 0.5) x 2 x 3.1415927 radians; blend row
// 2, geometry row 3. The step between samples is trunc(0.002 A 2670136 /
// previewscalingfactor), so a preview sweeps the angle of the full picture
// with fewer samples. Samples outside the picture are left out; a pixel
// without any (or with n = 0) keeps its colour.
//
// Built in the engine scratch buffer and copied, so source and destination
// may be the same buffer. Without the scratch buffer: MP_OUTOFMEMORY,
// destination untouched.

#include "engine/core/params.h"

struct MP_RadialSweep {
  int samples = 0;  // n
  int step = 0;     // fixed-point angle between samples
};
MP_RadialSweep MP_radialBlurSweep(const MP_Params* params);

int MP_calcPixelRadialBlur(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
