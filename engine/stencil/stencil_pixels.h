#pragma once
// Pixel positions and radii of stencils from their image fractions.

#include <algorithm>
#include <cmath>

namespace StencilPixels {

// trunc(size * fraction). A fraction far outside 0..1 is held at a few image
// sizes outside (so the int cannot overflow); one that is no number lies
// outside as well.
inline int Centre(float fraction, int size) {
  if (!std::isfinite(fraction)) return -8 * size - 8;
  return static_cast<int>(static_cast<float>(size) * std::clamp(fraction, -4.0f, 4.0f));
}

// min(width, height) * radius; 0.001 where that is not positive (or no
// number); held at width + height, past which a disk covers every pixel.
inline float Radius(float radius, int width, int height) {
  const float r = static_cast<float>(std::min(width, height)) * radius;
  if (!(r > 0.0f)) return 0.001f;
  return std::min(r, static_cast<float>(width) + static_cast<float>(height));
}

}  // namespace StencilPixels
