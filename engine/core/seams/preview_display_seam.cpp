// Seam: the preview subsystem replaces this file with its own.
#include "engine/core/seams/preview_display_seam.h"

#include <cmath>

void MP_UI_ColorWheelToRGB(float x, float y, float *r, float *g, float *b) {
  const float u = 2.0f * (x - 0.5f);
  const float v = 2.0f * (y - 0.5f);
  const float rho = std::sqrt(u * u + v * v);
  const float value = 1.0f - rho;
  float out[3] = {0.0f, 0.0f, 0.0f};
  if (value >= 0.0f) {
    if (rho == 0.0f) {
      out[0] = out[1] = out[2] = value;
    } else {
      float hue = std::atan2(v, u) * 180.0f / 3.14159265358979f + 90.0f;
      if (hue < 0.0f) hue += 360.0f;
      if (hue >= 360.0f) hue -= 360.0f;
      const float sat = std::fmin(rho, 1.0f);
      int k = static_cast<int>(std::floor(hue / 60.0f));
      const float f = hue / 60.0f - static_cast<float>(k);
      if (k > 5) k = 5;
      const float p = (1.0f - sat) * value;
      const float q = (1.0f - f * sat) * value;
      const float t = (1.0f - (1.0f - f) * sat) * value;
      switch (k) {
        case 0: out[0] = value; out[1] = t; out[2] = p; break;
        case 1: out[0] = q; out[1] = value; out[2] = p; break;
        case 2: out[0] = p; out[1] = value; out[2] = t; break;
        case 3: out[0] = p; out[1] = q; out[2] = value; break;
        case 4: out[0] = t; out[1] = p; out[2] = value; break;
        default: out[0] = value; out[1] = p; out[2] = q; break;
      }
    }
  }
  if (r) *r = out[0];
  if (g) *g = out[1];
  if (b) *b = out[2];
}
