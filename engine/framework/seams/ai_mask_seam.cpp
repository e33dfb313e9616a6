// Stand-in for the neural-network sky map and depth map (see the header).
#include "engine/framework/seams/ai_mask_seam.h"

#include "engine/core/alloc.h"
#include "engine/core/types.h"
#include "engine/framework/mask_planes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Does not check its arguments: plane and scratch must be separate and hold width x height values
// each, while source holds three samples per pixel.
void MP_calcAIPreSmoothedLuminance(float strength, int width, int height, const uint16_t* source, uint16_t* plane,
                                   uint16_t* scratch) {
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) {
    const uint16_t* s = source + i * 3;
    const float v = 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2] + 0.5f;
    plane[i] = static_cast<uint16_t>(std::min(65535.0f, v));
  }
  if (!(strength >= 0.01f)) return;
  std::memcpy(scratch, plane, count * sizeof(uint16_t));
  // The blur works on the copy because the loop below still needs the unblurred values. If the
  // blur cannot get its temporary plane, scratch equals plane, d is 0 and the luminance stays
  // unchanged.
  MP_blurMaskPlane(scratch, width, height, std::max(1.0f, 4.0f * strength));
  for (size_t i = 0; i < count; ++i) {
    const float d = static_cast<float>(scratch[i]) - static_cast<float>(plane[i]);
    const float e = d / 4096.0f;
    // A difference of 4096 moves the value by about 1507 (factor exp(-1)); one of 16384 moves it
    // by practically nothing, which preserves strong edges.
    const float v = static_cast<float>(plane[i]) + d * std::exp(-e * e) + 0.5f;
    plane[i] = static_cast<uint16_t>(std::clamp(v, 0.0f, 65535.0f));
  }
}

namespace {

int mapIntoMask(float smoothing, int width, int height, const uint16_t* source, uint16_t* mask) {
  if (source == nullptr || mask == nullptr) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_NORESOLUTION;
  auto* planes = static_cast<uint16_t*>(MP_AllocPixels(width, height, 4));
  // One block holds both planes: the first count values are the result, the next count values the
  // scratch.
  if (planes == nullptr) return MP_OUTOFMEMORY;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  MP_calcAIPreSmoothedLuminance(smoothing, width, height, source, planes, planes + count);
  std::memcpy(mask, planes, count * sizeof(uint16_t));
  std::free(planes);
  return MP_SUCCESS;
}

float unit(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN -> 0

}  // namespace

int MP_calcAISkyMap(float strength, int width, int height, const uint16_t* source, uint16_t* mask,
                    const MP_Params*, int, float, float) {
  // Strength 0 gives 1.98 and strength 1 gives 0.02, so the smoothing is never skipped by the 0.01
  // limit.
  return mapIntoMask((1.0f - unit(strength)) * 1.96f + 0.02f, width, height, source, mask);
}

int MP_calcAIDepthmap(float preSmoothing, float, int width, int height, const uint16_t* source, uint16_t* mask,
                      const MP_Params*, int, float, float) {
  return mapIntoMask((1.0f - unit(preSmoothing)) * 1.9f + 0.05f, width, height, source, mask);
}
