// Seam: the smoothing, contrast and lens filters replace this file.
#include "engine/tonemap/seams/smoothing_seam.h"

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/gauss_smooth.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/filters/smoothcontrast/soft_contrast.h"

#include <cstring>

// Null pictures are turned away before the filter is entered. The two planes are the caller's work
// memory and are handed on without a test here.
int MP_calcGaussAuraBuffered(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                             int sbpp, int dbpp, MP_Params* params, unsigned short* mapPlane,
                             unsigned short* retinexPlane) {
  if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
  return MP_calcPixelGaussAuraWithBuffers(passes, width, height, source, destination, sbpp, dbpp, params, mapPlane,
                                          retinexPlane);
}

// Makes no test of its own; the result code is entirely that of the called filter.
int MP_calcLocalContrastBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sbpp, int dbpp, MP_Params* params, unsigned short* greyPlane,
                                 unsigned short* mapPlane, unsigned short* retinexPlane) {
  return MP_calcPixelLocalContrastWithBuffers(width, height, source, destination, sbpp, dbpp, params, greyPlane,
                                              mapPlane, retinexPlane);
}

namespace {

// The soft variants work on one image: a differing destination first
// receives the source.
unsigned short* imageOf(int width, int height, const unsigned short* source, unsigned short* destination) {
  // Equal pointers are skipped because the picture is already in place and memcpy must not be
  // given overlapping memory. The length assumes 6 bytes per pixel without row padding: 4000 x
  // 3000 pixels copy 72000000 bytes. Widening each factor first keeps the product out of int.
  if (source != nullptr && destination != nullptr && source != destination)
    std::memcpy(destination, source, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
  return destination;
}

}  // namespace

// The null test has to come first, since imageOf would hand a null destination on. The copy is
// made while the arguments are evaluated, so it is complete before the filter starts, and the
// filter finds the picture in its destination.
int MP_calcSoftContrastBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                                int sbpp, int dbpp, MP_Params* params, unsigned short* greyPlane,
                                unsigned short* mapPlane, unsigned short* retinexPlane) {
  if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
  return MP_calcPixelSoftContrastWithBuffers(width, height, source, imageOf(width, height, source, destination), sbpp,
                                             dbpp, params, greyPlane, mapPlane, retinexPlane);
}

// Follows the same order as the soft contrast form: null test, copy, filter. The source pointer is
// still passed beside the copied image.
int MP_calcSoftDetailBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                              int sbpp, int dbpp, MP_Params* params, unsigned short* greyPlane,
                              unsigned short* mapPlane, unsigned short* retinexPlane) {
  if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
  return MP_calcPixelSoftDetailWithBuffers(width, height, source, imageOf(width, height, source, destination), sbpp,
                                           dbpp, params, greyPlane, mapPlane, retinexPlane);
}
