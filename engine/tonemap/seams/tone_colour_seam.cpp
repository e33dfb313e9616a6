// Seam: the tone and colour filters replace this file.
#include "engine/tonemap/seams/tone_colour_seam.h"

#include "engine/core/kernel_dispatch.h"

int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sbpp, int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}
