/*
 * Maps between positions and colours for two pickers: a round HSV wheel in 0..1 coordinates and a
 * rectangular pixel field that fades downwards to grey. Each inverse lookup runs the matching
 * forward function over candidate positions and keeps the nearest colour, so changing a forward
 * mapping changes its lookup too. Nothing is kept between calls.
 */
#include "engine/display/color_wheel.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {

// Channel tables of the style field, in 1/256 units, one entry per segment
// boundary: red, yellow, green, cyan, blue, magenta, red.
constexpr float kFieldTable[3][7] = {
    {100, 100, 54, 54, 54, 100, 100},
    {54, 100, 100, 100, 54, 54, 54},
    {54, 54, 54, 100, 100, 100, 54},
};

// Blends two neighbouring table columns across the width, then fades towards 0.4 grey down the
// height. With width 600, k = 150 gives h = 1.5, so red in the top row is halfway between 100 and
// 54: 77/256, about 0.30. Boosted channels stay below 0.77, so they never clip.
void fieldColour(int k, int j, int width, int height, int boost, float out[3]) {
  const float h = 6.0f * static_cast<float>(k) / static_cast<float>(width);
  int s = static_cast<int>(h);
  if (s > 5) s = 5;
  const float f = h - static_cast<float>(s);
  const float down = static_cast<float>(j) / static_cast<float>(height);
  for (int c = 0; c < 3; ++c) {
    const float colour = (kFieldTable[c][s] * (1.0f - f) + kFieldTable[c][s + 1] * f) / 256.0f;
    out[c] = colour * (1.0f - down) + 0.4f * down;
    if (boost) out[c] *= 1.9f;
  }
}

inline uint32_t byteOf(float v) {
  const int b = static_cast<int>(255.0f * v);
  return static_cast<uint32_t>(b < 0 ? 0 : b > 255 ? 255 : b);
}

inline uint32_t rgbOf(const float c[3]) { return byteOf(c[0]) << 16 | byteOf(c[1]) << 8 | byteOf(c[2]); }

}  // namespace

void MP_UI_ColorWheelToRGB(float x, float y, float *r, float *g, float *b) {
  const float u = 2.0f * (x - 0.5f);
  const float v = 2.0f * (y - 0.5f);
  const float rho = std::sqrt(u * u + v * v);
  const float value = 1.0f - rho;
  float out[3] = {0.0f, 0.0f, 0.0f};
  // Brightness is 1 - rho and saturation is rho: white at the centre, black at the rim and beyond.
  // Position (0.5, 0.25) has rho 0.5 and hue 0, giving about (0.5, 0.25, 0.25).
  if (value >= 0.0f) {
    if (rho == 0.0f) {
      out[0] = out[1] = out[2] = value;
    } else {
      float hue = std::atan2(v, u) * 180.0f / 3.14159265358979f + 90.0f;
      if (hue < 0.0f) hue += 360.0f;
      // Adding 360 to a tiny negative hue can round to exactly 360, which has to wrap to 0.
      if (hue >= 360.0f) hue -= 360.0f;
      const float sat = std::fmin(rho, 1.0f);
      int k = static_cast<int>(std::floor(hue / 60.0f));
      const float f = hue / 60.0f - static_cast<float>(k);
      if (k > 5) k = 5;  // a hue that rounds up to 360 in float
      const float p = (1.0f - sat) * value;
      const float q = (1.0f - f * sat) * value;
      const float t = (1.0f - (1.0f - f) * sat) * value;
      const float table[6][3] = {{value, t, p}, {q, value, p}, {p, value, t},
                                 {p, q, value}, {t, p, value}, {value, p, q}};
      for (int c = 0; c < 3; ++c) out[c] = table[k][c];
    }
  }
  if (r) *r = out[0];
  if (g) *g = out[1];
  if (b) *b = out[2];
}

void MP_UI_FindColorWheelPosition(float r, float g, float b, float *x, float *y) {
  // A NaN would make every distance comparison false and leave the search at its start value.
  if (!std::isfinite(r)) r = 0.0f;
  if (!std::isfinite(g)) g = 0.0f;
  if (!std::isfinite(b)) b = 0.0f;
  float best = 1e8f, bestX = 0.5f, bestY = 0.5f;
  const auto consider = [&](float px, float py) {
    float cr, cg, cb;
    MP_UI_ColorWheelToRGB(px, py, &cr, &cg, &cb);
    const float d = (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b);
    // Strict comparison keeps the first of equal matches: black returns (0, 0), the first corner
    // tried.
    if (d < best) {
      best = d;
      bestX = px;
      bestY = py;
    }
  };
  for (int i = 0; i < 256; i += 4)
    for (int j = 0; j < 256; j += 4) consider(static_cast<float>(j) / 256.0f, static_cast<float>(i) / 256.0f);
  // Candidates are multiples of 1/256, so this recovers exact grid indices. The second scan covers
  // every step up to the neighbouring coarse points.
  const int cx = static_cast<int>(bestX * 256.0f), cy = static_cast<int>(bestY * 256.0f);
  const int i0 = cy - 4 < 0 ? 0 : cy - 4, i1 = cy + 4 > 255 ? 255 : cy + 4;
  const int j0 = cx - 4 < 0 ? 0 : cx - 4, j1 = cx + 4 > 255 ? 255 : cx + 4;
  for (int i = i0; i <= i1; ++i)
    for (int j = j0; j <= j1; ++j) consider(static_cast<float>(j) / 256.0f, static_cast<float>(i) / 256.0f);
  if (x) *x = bestX;
  if (y) *y = bestY;
}

unsigned int MP_UI_DrawStyleColorField(uint32_t *destination, int width, int height, int stride, float markerX,
                                       float markerY, int boost) {
  constexpr unsigned int kOutside = 0x5F5F5F;
  if (!destination || width <= 0 || height <= 0 || stride < width) return kOutside;
  const float fx = static_cast<float>(width) * markerX, fy = static_cast<float>(height) * markerY;
  // A marker off the field (or not a number) is drawn nowhere.
  const int mx = fx >= 0.0f && fx < static_cast<float>(width) ? static_cast<int>(fx) : -100;
  const int my = fy >= 0.0f && fy < static_cast<float>(height) ? static_cast<int>(fy) : -100;
  unsigned int result = kOutside;
  for (int j = 0; j < height; ++j) {
    uint32_t *line = destination + static_cast<size_t>(j) * stride;
    for (int k = 0; k < width; ++k) {
      float c[3];
      fieldColour(k, j, width, height, boost, c);
      // Taken before the marker is painted over this pixel, so the caller gets the field's colour,
      // without alpha.
      if (k == mx && j == my) result = rgbOf(c);
      const int dx = std::abs(k - mx), dy = std::abs(j - my);
      // A 7 x 7 square: light 5 x 5 inside, dark one-pixel border. The loops clip it at the edges.
      if (dx < 4 && dy < 4) c[0] = c[1] = c[2] = (dx == 3 || dy == 3) ? 0.1f : 0.9f;
      line[k] = 0xFF000000u | rgbOf(c);
    }
  }
  return result;
}

// Tests every pixel position, so `boost` has to match the drawn field. On a null output or empty
// size, the outputs stay untouched.
void MP_UI_FindStyleColorPosition(int width, int height, unsigned int color, int boost, float *x, float *y) {
  if (!x || !y || width <= 0 || height <= 0) return;
  const float target[3] = {static_cast<float>((color >> 16) & 0xFF) / 256.0f,
                           static_cast<float>((color >> 8) & 0xFF) / 256.0f, static_cast<float>(color & 0xFF) / 256.0f};
  float best = 100.0f, bestX = 0.5f, bestY = 0.5f;
  for (int i = 0; i < height; ++i)
    for (int k = 0; k < width; ++k) {
      float c[3];
      fieldColour(k, i, width, height, boost, c);
      const float d = std::fabs(c[0] - target[0]) + std::fabs(c[1] - target[1]) + std::fabs(c[2] - target[2]);
      if (d < best) {
        best = d;
        bestX = static_cast<float>(k) / static_cast<float>(width);
        bestY = static_cast<float>(i) / static_cast<float>(height);
      }
    }
  *x = bestX;
  *y = bestY;
}
