/*
 * Filters a picture with the luminance denoise or sharpen passes and mixes the result into the
 * source through a mask computed from the picture's luminance. runMasked gets the memory, lets
 * MP_runLuminanceHDPasses write the filtered image, then points MP_HDJob at the real destination
 * and calls MP_runHDMaskStage. That stage builds the luminance and mask planes, shapes the mask,
 * blends and, if asked, draws the mask over the result. Source, filtered image and mask must all
 * last until the blend, which is the first step to write the destination.
 */
#include "engine/filters/detail/luminance_hd_mask.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/core/work_threads.h"
#include "engine/filters/detail/hd_frame.h"
#include "engine/filters/detail/luminance_hd.h"
#include "engine/filters/smoothcontrast/luminance_plane_band.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/framework/masked_blend.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/mask_planes.h"

namespace {

// Rows 0 and 1 are strength and quality as in the unmasked kernels; rows 2 to 6 control the mask,
// so the curve, layer and geometry follow at 7 to 9.
constexpr int kSplineRow = 7;
constexpr int kLayerRow = 8;
constexpr int kGeometryRow = 9;

constexpr MP_HDLumMember kMaskDeNoise{MP_HD_VARIANT_HD, MP_HD_LUM_DENOISE, kSplineRow, kLayerRow, kGeometryRow,
                                      false};
constexpr MP_HDLumMember kMaskSharpen{MP_HD_VARIANT_HD, MP_HD_LUM_SHARPEN, kSplineRow, kLayerRow, kGeometryRow,
                                      false};


// Floored arithmetic shift of a possibly negative product.
inline int64_t floorShift(int64_t v, int bits) { return v >= 0 ? v >> bits : -((-v + (int64_t(1) << bits) - 1) >> bits); }

// unique_ptr cannot delete a void pointer by itself, so the byte blocks are given back with free
// through this type.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// What tells the masked kernels apart: the filter to run, the way the mask is made and where the
// filtered image is kept.
struct MaskedKernel {
  MP_HDLumMember member;
  MP_HDMaskVariant variant;
  // The artefact kernel keeps its filtered image in a block of its own.
  bool separateFiltered;
};

constexpr MaskedKernel kDeNoiseDetail{kMaskDeNoise, MP_HD_MASK_DETAIL, false};
constexpr MaskedKernel kDeNoiseArtefact{kMaskDeNoise, MP_HD_MASK_ARTEFACT, true};
constexpr MaskedKernel kSharpenDetail{kMaskSharpen, MP_HD_MASK_DETAIL, false};

int runMasked(const MaskedKernel& kernel, int width, int height, const unsigned short* source,
              unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  const uint64_t pixels =
      width > 0 && height > 0 ? static_cast<uint64_t>(width) * static_cast<uint64_t>(height) : 0;
  const uint64_t planeBytes = pixels * 16;
  const uint64_t imageBytes = pixels * 6;
  // All memory is had before anything is written: the float4 plane (later
  // the luminance and mask planes) and the filtered image.
  void* scratch = MP_UI_GetScratchBuffer(kernel.separateFiltered ? planeBytes : planeBytes + imageBytes);
  if (!scratch) return MP_OUTOFMEMORY;
  if (pixels == 0) return MP_SUCCESS;
  // Owns the separate block until the function returns, so the filtered image outlives the mask
  // stage that reads it.
  std::unique_ptr<void, FreeDeleter> own;
  uint16_t* filtered = nullptr;
  if (kernel.separateFiltered) {
    own.reset(MP_AllocBytes(imageBytes));
    if (!own) return MP_OUTOFMEMORY;
    filtered = static_cast<uint16_t*>(own.get());
  } else {
    // The image sits behind the 16 bytes per pixel of the plane. The mask stage later reuses the
    // front of the plane and so does not overwrite it.
    filtered = reinterpret_cast<uint16_t*>(static_cast<unsigned char*>(scratch) + planeBytes);
  }
  // The filter writes every pixel; the source underneath keeps a pixel that
  // were ever left out at its own value instead of stale memory.
  std::memcpy(filtered, source, imageBytes);

  const int result = MP_runLuminanceHDPasses(kernel.member, width, height, source, filtered, params, scratch);
  if (result != MP_SUCCESS) return result;
  // The passes have reset the job block and left their own target, the filtered image, as
  // destination. Both pointers must therefore be set here, after the passes and before the mask
  // stage.
  MP_HDJob.destination = destination;
  MP_HDJob.filtered = filtered;
  // The detail variant lets the strength push the blend past the filtered image: 0.4 gives a gain
  // of 1.3 and full strength 1.75. The artefact variant stays at 1.
  const float gain = kernel.variant == MP_HD_MASK_DETAIL ? 0.75f * MP_clampUnitF(params->p[0][0]) + 1.0f : 1.0f;
  MP_runHDMaskStage(kernel.variant, params, scratch, gain, kGeometryRow, sourceBytesPerPixel,
                    destinationBytesPerPixel);
  return MP_SUCCESS;
}

}  // namespace

// Squares the distance from the middle but keeps its sign, which makes the control gentle near
// 0.5: 0.5 gives 0, 0.75 gives 0.25, 0.25 gives -0.25 and the ends give -1 and 1.
float MP_calcHDMaskLift(float value) {
  const float d = MP_clampUnitF(value) - 0.5f;
  return MP_SignF(d) * ((d * 2.0f) * (d * 2.0f));
}

// The weight is in units of 1/16384. Gain 1 and mask 65535 give 256 * 65535 >> 10 = 16383, just
// short of the full step; gain 1.75 gives 28671, which goes beyond it.
int MP_calcHDMaskWeight(float gain, int maskValue) {
  const int a = static_cast<int>(gain * 256.0f);
  return static_cast<int>(floorShift(static_cast<int64_t>(a) * maskValue, 10));
}

// Source 1000, filtered 3000 and weight 8192 give 2000; weight 28671 gives 4499, past the filtered
// value, which is why the result is clamped. Rounding goes downward: at weight 16383 a difference
// of -1 still lowers the sample by 1, while +1 leaves it unchanged.
uint16_t MP_calcHDMaskedSample(int source, int filtered, int weight) {
  const int64_t v = source + floorShift(static_cast<int64_t>(filtered - source) * weight, 14);
  return static_cast<uint16_t>(v > 65535 ? 65535 : (v > 0 ? v : 0));
}

// Each sample is read from the source just before the same position is written, so the blend also
// works when source and destination are one image.
void MP_MT_HDMaskedBlendBand(TaskFuncParams task) {
  const MP_HDJobBlock& job = *static_cast<const MP_HDJobBlock*>(task.context);
  const std::size_t width = static_cast<std::size_t>(job.width);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < width; ++x) {
      const std::size_t i = (row + x) * 3;
      const int w = MP_calcHDMaskWeight(job.maskedBlendGain, job.maskPlane[row + x]);
      for (int c = 0; c < 3; ++c)
        job.destination[i + c] = MP_calcHDMaskedSample(job.source[i + c], job.filtered[i + c], w);
    }
  }
}

void MP_runHDMaskStage(MP_HDMaskVariant variant, MP_Params* params, void* planes, float gain, int geometryRow,
                       int sourceBytesPerPixel, int destinationBytesPerPixel) {
  const int width = MP_HDJob.width;
  const int height = MP_HDJob.height;
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Luminance and mask take 2 bytes per pixel each from the float4 plane, whose contents are lost
  // here; the filter tiles must be done with it.
  auto* luminance = static_cast<uint16_t*>(planes);
  uint16_t* mask = luminance + pixels;
  const int jobs = MP_WorkThreadCount();

  // 1. Colour map of the per-pixel luminance option. An option that chooses
  // no weight power has no proportions: the record's weights serve.
  std::unique_ptr<void, FreeDeleter> colourMap;
  const int option = MP_UI_GetLuminanceAutoPerPixel();
  if (option > 0 && MP_TMdecodeColmapFlags(option).exponent > 0) {
    // This block is optional: if it cannot be had, the run goes on with a null colour map instead
    // of failing.
    colourMap.reset(MP_AllocBytes(static_cast<uint64_t>(pixels) * 6));
    if (colourMap && MP_UI_GetLuminanceAutoPerPixel() > 0)
      MP_TMcalcColmap(params->p[0][0], MP_HDJob.source, static_cast<uint16_t*>(colourMap.get()), width, height,
                      sourceBytesPerPixel, destinationBytesPerPixel);
  }
  // The job block only borrows the map, which is freed when this function returns; the pointer is
  // therefore cleared at the end.
  MP_HDJob.colourMap = static_cast<uint16_t*>(colourMap.get());
  MP_HDJob.luminancePlane = luminance;
  MP_HDJob.maskPlane = mask;
  MP_HDJob.maskedBlendGain = gain;

  TaskFuncParams base{};
  base.params = params;
  base.context = &MP_HDJob;
  // 2. Luminance plane.
  MP_RunThreadRule(MP_calcLuminancePlaneBand, base, height, jobs);

  // 3. Mask plane with the lift of "Luminanz addieren".
  const float strength = MP_clampUnitF(params->p[2][0]);
  const float lift = MP_calcHDMaskLift(params->p[4][0]);
  if (variant == MP_HD_MASK_DETAIL)
    MP_calcDetailMap(strength, lift, 1.0f, jobs, width, height, luminance, mask, params);
  else
    MP_calcJpgBlockMask(strength, lift, 1.0f, jobs, width, height, luminance, mask, params);

  // 4. and 5. Smoothing and stretch.
  const float radius = 50.0f * MP_clampUnitF(params->p[3][0]) * params->previewscalingfactor;
  // The detail mask is stretched in any case, and once more before the blur if there is one. The
  // artefact mask is stretched only after a blur and otherwise stays as computed. A control at 0.5
  // with preview scaling 1 gives a radius of 25.
  if (variant == MP_HD_MASK_DETAIL) {
    if (radius >= 0.001f) {
      MP_normalizeMaskPlane(mask, width, height, params);
      MP_blurMaskPlane(mask, width, height, radius);
    }
    MP_normalizeMaskPlane(mask, width, height, params);
  } else if (radius >= 0.001f) {
    MP_blurMaskPlane(mask, width, height, radius);
    MP_normalizeMaskPlane(mask, width, height, params);
  }

  // 6. "Maske invertieren" from 0.6 upward.
  MP_invertMaskPlane(mask, width, height, static_cast<int>(MP_clampUnitF(params->p[5][0]) + 0.4f), params);

  // 7. Masked blend, in groups of thread-count bands.
  MP_RunPasses(MP_MT_HDMaskedBlendBand, base, height, MP_PassCount(height, jobs), 0, jobs);

  // 8. "Maske anzeigen".
  const int display = static_cast<int>(MP_clampUnitF(params->p[6][0]) * 16384.0f);
  // The control is scaled to 0..16384, so 0.5 gives 8192, and values of 2 or less count as off.
  // The overlay has to follow the blend, since it works on the finished destination.
  if (display > 2) {
    MP_MaskedBlendContext overlay{MP_HDJob.destination, luminance, mask, MP_HDMaskLUT, display, width, height,
                                  geometryRow};
    MP_MT_MaskedBlend(&overlay, params);
  }
  // 9. The colour map goes with the stage.
  MP_HDJob.colourMap = nullptr;
}

// The bytes-per-pixel arguments of the masked kernels matter only for the colour map; the filter
// passes do not receive them.
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runMasked(kDeNoiseDetail, width, height, source, destination, sourceBytesPerPixel,
                   destinationBytesPerPixel, params);
}

// Runs the same denoise filter as the detail kernel but takes its mask from MP_calcJpgBlockMask,
// with the filtered image in a block of its own.
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short* source,
                                          unsigned short* destination, int sourceBytesPerPixel,
                                          int destinationBytesPerPixel, MP_Params* params) {
  return runMasked(kDeNoiseArtefact, width, height, source, destination, sourceBytesPerPixel,
                   destinationBytesPerPixel, params);
}

int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runMasked(kSharpenDetail, width, height, source, destination, sourceBytesPerPixel,
                   destinationBytesPerPixel, params);
}
