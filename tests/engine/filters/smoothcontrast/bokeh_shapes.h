#pragma once
// Aperture shapes for the bokeh tests and benchmarks: white on black RGB48
// pictures of side x side pixels (at most 255, as the shape mask requires),
// drawn with a one-pixel soft edge.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/slots.h"

namespace BokehShapes {

// Inside-ness 0..1 of (x, y) for a shape given by its signed distance
// function (negative inside), in pixels.
template <typename Distance>
std::vector<uint16_t> Draw(int side, Distance distance) {
  std::vector<uint16_t> pic(static_cast<size_t>(side) * side * 3, 0);
  const double c = (side - 1) / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double d = distance(x - c, y - c);
      const double a = std::clamp(0.5 - d, 0.0, 1.0);
      std::fill_n(&pic[(static_cast<size_t>(y) * side + x) * 3], 3, static_cast<uint16_t>(a * 65535.0));
    }
  return pic;
}

inline std::vector<uint16_t> Disc(int side) {
  const double r = side / 2.0 - 1.0;
  return Draw(side, [r](double x, double y) { return std::hypot(x, y) - r; });
}

// A regular hexagon with a flat top and bottom.
inline std::vector<uint16_t> Hexagon(int side) {
  const double r = side / 2.0 - 1.0;
  return Draw(side, [r](double x, double y) {
    x = std::fabs(x);
    y = std::fabs(y);
    return std::max(y - r * 0.8660254, (x * 0.8660254 + y * 0.5) - r * 0.8660254);
  });
}

// A five-pointed star.
inline std::vector<uint16_t> Star(int side) {
  const double r = side / 2.0 - 1.0;
  return Draw(side, [r](double x, double y) {
    const double a = std::atan2(y, x) + M_PI / 2;
    const double sector = std::fmod(std::fabs(a) + 2 * M_PI, 2 * M_PI / 5) - M_PI / 5;
    const double reach = r * (0.45 + 0.55 * std::fabs(sector) / (M_PI / 5));
    return std::hypot(x, y) - reach;
  });
}

// Puts a copy of a shape picture (RGB48, width x height) into a texture
// slot, as the texture library fills the bokeh slots; the slot owns it.
inline void Install(int slot, const std::vector<uint16_t>& picture, int width, int height) {
  const size_t bytes = static_cast<size_t>(width) * height * 6;
  void* copy = std::malloc(bytes);
  std::memcpy(copy, picture.data(), bytes);
  std::free(MP_UI_GetTextureData(slot));
  MP_UI_SetTexture(slot, width, height, copy, 6);
}

}  // namespace BokehShapes
