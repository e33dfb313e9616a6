/*
 * Turns either a colour temperature or a sparse sampling of an RGB48 image into three channel
 * levels. The sign of the temperature picks the path, and both paths square their 0..1 levels
 * before returning them. The picture measurement on its own returns unsquared means.
 */
#include "engine/measure/white_value.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Clamps a channel level to 0..255; a level that is not a number is 0.
float Level(float v) {
  // The negated test also catches NaN, which would otherwise fall through to 255 below.
  if (!(v > 0.0f)) return 0.0f;
  return v < 255.0f ? v : 255.0f;
}

float Gain(float level) {
  const float q = Level(level) / 255.0f;
  return static_cast<float>(static_cast<double>(q) * static_cast<double>(q));
}

}  // namespace

void MP_CalcKelvinGains(float temperature, float *red, float *green, float *blue) {
  const double t = temperature;
  const float a = static_cast<float>(std::pow(t, -1.5));
  const float l = static_cast<float>(std::log(t));
  // At 6500 K this gives about 107 + 148 = 255, so the gain is about 1.
  const float r = temperature >= 800.0f ? a * 56100000.0f + 148.0f : l * 36.09f - 2204.0f;
  const float g = temperature > 6500.0f ? a * 35200000.0f + 184.0f : l * 100.04f - 623.6f;
  const float b = l * 194.18f - 1448.6f;
  if (red) *red = Gain(r);
  if (green) *green = Gain(g);
  if (blue) *blue = Gain(b);
}

void MP_GetWhiteValueFromPicture(float width, float height, const unsigned short *image, float *red,
                                 float *green, float *blue) {
  // Checked before the cast because converting NaN or an out-of-range float to int is undefined;
  // such sizes become 0 and skip the loops.
  const int w = (width >= 1.0f && width < 2147483647.0f) ? static_cast<int>(width) : 0;
  const int h = (height >= 1.0f && height < 2147483647.0f) ? static_cast<int>(height) : 0;
  float tr = 0.0f, tg = 0.0f, tb = 0.0f;
  int64_t count = 0;
  if (image) {
    for (int y = 0; y < h; y += 4) {
      int64_t r = 0, g = 0, b = 0;
      const unsigned short *row = image + static_cast<int64_t>(y) * w * 3;
      // A width of 9 samples columns 0 and 4, a width of 8 only column 0.
      for (int x = 0; x < w - 4; x += 4) {
        const unsigned short *p = row + static_cast<int64_t>(x) * 3;
        r += p[0];
        g += p[1];
        b += p[2];
        ++count;
      }
      // Each row is summed exactly in integers, so float rounding enters once per row, not per
      // sample.
      tr += static_cast<float>(r);
      tg += static_cast<float>(g);
      tb += static_cast<float>(b);
    }
  }
  float mr = 1.0f, mg = 1.0f, mb = 1.0f;
  if (count > 0) {
    const float n = static_cast<float>(count);
    mr = tr * (1.0f / 65535.0f) / n;
    mg = tg * (1.0f / 65535.0f) / n;
    mb = tb * (1.0f / 65535.0f) / n;
  }
  std::printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", mr, mg, mb);
  if (red) *red = mr;
  if (green) *green = mg;
  if (blue) *blue = mb;
}

void MP_GetWhiteValue(float temperature, float width, float height, const unsigned short *image, float *red,
                      float *green, float *blue) {
  // NaN fails the comparison and so takes the temperature path.
  if (!(temperature < 0.0f)) {
    MP_CalcKelvinGains(temperature, red, green, blue);
    return;
  }
  float r, g, b;
  MP_GetWhiteValueFromPicture(width, height, image, &r, &g, &b);
  if (red) *red = std::pow(r, 2.0f);
  if (green) *green = std::pow(g, 2.0f);
  if (blue) *blue = std::pow(b, 2.0f);
}
