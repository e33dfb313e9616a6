// Seam: the post-processing pipeline replaces this file with its own.
#include "engine/core/seams/mean_luminance_seam.h"

#include <cstddef>

#include "engine/core/settings.h"

float MP_CalcMeanLuminance(float width, float height, const unsigned short *image) {
  // Written as negated comparisons so that NaN sizes are refused too. A size that passes is
  // truncated to whole pixels, so a width of 640.9 counts as 640.
  if (!image || !(width >= 1.0f) || !(height >= 1.0f)) return 0.0f;
  const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
  float wr = 0, wg = 0, wb = 0;
  MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
  double sum = 0.0;
  const unsigned short *px = image;
  for (size_t i = 0; i < w * h; ++i, px += 3) sum += wr * px[0] + wg * px[1] + wb * px[2];
  const double mean = sum / (static_cast<double>(w) * static_cast<double>(h)) / 65535.0;
  // The stored weights need not sum to 1: weights of 1, 1, 1 on a white image give a mean of 3,
  // which is returned as 1.
  return static_cast<float>(mean < 0.0 ? 0.0 : (mean > 1.0 ? 1.0 : mean));
}
