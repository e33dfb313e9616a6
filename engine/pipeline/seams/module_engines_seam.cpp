/*
 * Paints pixels with a strong luminance step to the right or lower neighbour in one marking
 * colour. Luminance is computed for the whole image beforehand, so painted pixels cannot affect
 * the test of later ones; if that buffer cannot be allocated, the image stays unmarked.
 */
#include "engine/pipeline/seams/module_engines_seam.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"

void MP_CalcFocusPeaking(int width, int height, unsigned short *image, int r, int g, int b, int threshold) {
  if (!image || width < 2 || height < 2) return;
  float lr = 0.0f, lg = 0.0f, lb = 0.0f;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  float *lum = static_cast<float *>(MP_AllocArray(count, sizeof(float)));
  if (!lum) return;
  for (size_t i = 0; i < count; ++i)
    lum[i] = lr * image[3 * i] + lg * image[3 * i + 1] + lb * image[3 * i + 2];
  // Multiplying by 257 spreads 0..255 exactly over 0..65535: 128 becomes 32896.
  const auto channel = [](int v) { return static_cast<unsigned short>(std::clamp(v, 0, 255) * 257); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      float d = 0.0f;
      if (x + 1 < width) d = std::max(d, std::abs(lum[i + 1] - lum[i]));
      if (y + 1 < height) d = std::max(d, std::abs(lum[i + width] - lum[i]));
      // The first test keeps flat areas unmarked even with a threshold of 0.
      if (d > 0.0f && d >= static_cast<float>(threshold)) {
        image[3 * i] = channel(r);
        image[3 * i + 1] = channel(g);
        image[3 * i + 2] = channel(b);
      }
    }
  }
  std::free(lum);
}
