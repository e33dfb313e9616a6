/*
 * Binds seven kernel entry points to the shared luminance run: each passes its own constant member
 * description to MP_runLuminanceHD, which does all the work and supplies the return code. The
 * entry points differ only in that description, and the two bytes-per-pixel arguments are ignored.
 */
#include "engine/filters/detail/luminance_hd_kernels.h"

#include "engine/filters/detail/luminance_hd.h"

namespace {

// The three numbers are the spline, layer and geometry rows. They must match the record layout of
// the operator, since the run reads opacity, method and geometry through them.
constexpr MP_HDLumMember kDeNoiseHD{MP_HD_VARIANT_HD, MP_HD_LUM_DENOISE, 2, 3, 4, false};
// The rows lie one further down because row 2 holds the iteration count here. The final true keeps
// the patch at K = 1 whatever the quality.
constexpr MP_HDLumMember kDeNoiseIterHD{MP_HD_VARIANT_HD, MP_HD_LUM_DENOISE, 3, 4, 5, true};
constexpr MP_HDLumMember kDeNoiseUHD{MP_HD_VARIANT_UHD, MP_HD_LUM_DENOISE, 2, 3, 4, false};
constexpr MP_HDLumMember kDeNoiseU2HD{MP_HD_VARIANT_U2HD, MP_HD_LUM_DENOISE, 2, 3, 4, false};
// The sharpen members use the same rows as the plain denoise members and differ from them only in
// the result.
constexpr MP_HDLumMember kSharpenHD{MP_HD_VARIANT_HD, MP_HD_LUM_SHARPEN, 2, 3, 4, false};
constexpr MP_HDLumMember kSharpenUHD{MP_HD_VARIANT_UHD, MP_HD_LUM_SHARPEN, 2, 3, 4, false};
constexpr MP_HDLumMember kSharpenU2HD{MP_HD_VARIANT_U2HD, MP_HD_LUM_SHARPEN, 2, 3, 4, false};

}  // namespace

int MP_calcPixelDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  return MP_runLuminanceHD(kDeNoiseHD, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseLumIterHD(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  return MP_runLuminanceHD(kDeNoiseIterHD, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseLumUHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return MP_runLuminanceHD(kDeNoiseUHD, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseLumU2HD(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  return MP_runLuminanceHD(kDeNoiseU2HD, width, height, source, destination, params);
}

int MP_calcPixelHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  return MP_runLuminanceHD(kSharpenHD, width, height, source, destination, params);
}

int MP_calcPixelUHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return MP_runLuminanceHD(kSharpenUHD, width, height, source, destination, params);
}

int MP_calcPixelU2HDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  return MP_runLuminanceHD(kSharpenU2HD, width, height, source, destination, params);
}
