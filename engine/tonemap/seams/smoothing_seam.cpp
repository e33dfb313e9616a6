// Seam: the smoothing, contrast and lens filters replace this file.
#include "engine/tonemap/seams/smoothing_seam.h"

#include "engine/core/kernel_dispatch.h"
#include "engine/filters/smoothcontrast/local_contrast.h"

int MP_calcGaussAuraBuffered(int, int width, int height, unsigned short* source, unsigned short* destination,
                             int sbpp, int dbpp, MP_Params* params, unsigned short*, unsigned short*) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

int MP_calcLocalContrastBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sbpp, int dbpp, MP_Params* params, unsigned short* greyPlane,
                                 unsigned short* mapPlane, unsigned short* retinexPlane) {
  return MP_calcPixelLocalContrastWithBuffers(width, height, source, destination, sbpp, dbpp, params, greyPlane,
                                              mapPlane, retinexPlane);
}

int MP_calcSoftContrastBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                                int sbpp, int dbpp, MP_Params* params, unsigned short*, unsigned short*,
                                unsigned short*) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

int MP_calcSoftDetailBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                              int sbpp, int dbpp, MP_Params* params, unsigned short*, unsigned short*,
                              unsigned short*) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}
