/*
 * Paints a colour-temperature strip column by column: the gains are computed once per column,
 * altered near the marker, packed and copied down its rows.
 */
#include "app/ui/kelvin_strip.h"

#include "engine/measure/white_value.h"

#include <algorithm>
#include <cmath>

namespace KelvinStrip {

namespace {
quint32 Pack(float r, float g, float b) {
  // Truncates, then clamps: 0.5 gives 127, and a negative value, as from inverting a gain above 1,
  // gives 0.
  auto c = [](float v) { return static_cast<quint32>(std::clamp(static_cast<int>(255.0f * v), 0, 255)); };
  return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}
}  // namespace

float DrawKelvinStrip(quint32 *pixels, int width, int height, int stride, float lowest, float highest,
                      float position) {
  if (pixels == nullptr) return -2.0f;
  if (width <= 0 || height <= 0 || stride < width) return lowest + (highest - lowest) * position;
  // The marker column; a negative position puts it left of the strip.
  const float mf = std::floor(static_cast<float>(width) * position);
  // The limit of -16 keeps far negative values within int; at -3 or less no column is altered,
  // while -1 still greys columns 0 and 1.
  const int marker = mf < -16.0f ? -16 : std::min(width - 1, static_cast<int>(mf));
  for (int x = 0; x < width; ++x) {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_CalcKelvinGains(lowest + (highest - lowest) * static_cast<float>(x) / static_cast<float>(width), &r, &g, &b);
    const int d = x - marker;
    if (d == 0) {
      r = 1.0f - r;
      g = 1.0f - g;
      b = 1.0f - b;
    } else if (d == -1 || d == -2) {
      r = (r + 0.7f) * 0.5f;
      g = (g + 0.7f) * 0.5f;
      b = (b + 0.7f) * 0.5f;
    } else if (d == 1 || d == 2) {
      r = (r + 0.3f) * 0.5f;
      g = (g + 0.3f) * 0.5f;
      b = (b + 0.3f) * 0.5f;
    }
    const quint32 colour = Pack(r, g, b);
    for (int y = 0; y < height; ++y) pixels[static_cast<qsizetype>(y) * stride + x] = colour;
  }
  // Position is not clamped: for 2000 to 12000 and width 100, position 1 returns 12000, though its
  // marker column 99 stands for 11900.
  return lowest + (highest - lowest) * position;
}

}  // namespace KelvinStrip
