// Seam: replaced by the engine's image measurements.
#include "model/seams/measure_seam.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/settings.h"

float MP_EstimateDeNoise(int, int, const unsigned short *, int) { return 1.0f; }

void MP_GetWhiteValue(float temperature, float width, float height, const unsigned short *image, float *red,
                      float *green, float *blue) {
  float r = 1.0f, g = 1.0f, b = 1.0f;
  // Only a negative temperature with a usable image is measured; a negative one without an image
  // falls back to 1, 1, 1.
  if (temperature < 0.0f && image && width >= 1.0f && height >= 1.0f) {
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Sums of 16-bit integers stay exact in a double up to 2^53, where a float would start losing
    // samples after 2^24.
    double s[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < n; ++i)
      for (int c = 0; c < 3; ++c) s[c] += image[i * 3 + c];
    r = static_cast<float>(s[0] / n / 65535.0);
    g = static_cast<float>(s[1] / n / 65535.0);
    b = static_cast<float>(s[2] / n / 65535.0);
    // Squares the mean level: a channel averaging half of full scale gives 0.25.
    r *= r;
    g *= g;
    b *= b;
  }
  if (red) *red = r;
  if (green) *green = g;
  if (blue) *blue = b;
}

void MP_CalcMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum,
                            float *maximum) {
  float lo = 0.0f, hi = 0.0f;
  if (image && width >= 1.0f && height >= 1.0f) {
    float wr = 0, wg = 0, wb = 0;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Start values far outside the luminance range let the first pixel set both. The size check
    // guarantees at least one pixel, so they do not reach the caller.
    lo = 1e30f;
    hi = -1e30f;
    for (size_t i = 0; i < n; ++i) {
      // With weights 0.3, 0.6, 0.1 a pure red pixel gives 0.3. The result is not clamped, so
      // weights adding up to more than 1 can exceed 1.
      const float l = (wr * image[i * 3] + wg * image[i * 3 + 1] + wb * image[i * 3 + 2]) / 65535.0f;
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
  }
  if (minimum) *minimum = lo;
  if (maximum) *maximum = hi;
}
