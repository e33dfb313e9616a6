#include "engine/display/module_views.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/settings.h"

namespace {

constexpr uint32_t kOutside = 0x3F000000u;  // black, alpha 63
constexpr uint32_t kFrame = 0xFFE6E6E6u;    // the lock frame's dashes

uint32_t *row(uint32_t *pixels, int stride, int r) { return pixels + static_cast<size_t>(r) * static_cast<size_t>(stride); }

uint32_t opaque(unsigned int rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

// A lighter shade of the colour: half way to white.
uint32_t lighter(unsigned int rgb) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t c = (rgb >> shift) & 0xFFu;
    out |= ((c + 255u) / 2u) << shift;
  }
  return out;
}

uint32_t halfBrightness(uint32_t word) { return (word & 0xFF000000u) | ((word & 0x00FEFEFEu) >> 1); }

uint32_t imagePixel(const unsigned short *image, int imageW, int imageH, int x, int y) {
  if (image == nullptr || x < 0 || y < 0 || x >= imageW || y >= imageH) return kOutside;
  const unsigned short *p = image + (static_cast<size_t>(y) * static_cast<size_t>(imageW) + static_cast<size_t>(x)) * 3;
  return 0xFF000000u | (static_cast<uint32_t>(p[0] >> 8) << 16) | (static_cast<uint32_t>(p[1] >> 8) << 8) |
         static_cast<uint32_t>(p[2] >> 8);
}

// First image coordinate of a window of `window` pixels centred on the
// fraction `centre` of an image of `size` pixels: inside the image where it
// fits, centred on the image where it does not.
int windowStart(float centre, int size, int window) {
  if (size < window) return -((window - size) / 2);
  const int start = static_cast<int>(centre * static_cast<float>(size)) - window / 2;
  return std::clamp(start, 0, size - window);
}

}  // namespace

int MP_UI_DrawRadarBackground(uint32_t *pixels, int width, int height, int stride) {
  if (pixels == nullptr) return -2;
  if (width <= 0 || height <= 0 || stride < width) return 0;
  const uint32_t background = opaque(MP_UI_GetStyleBackgroundColor());
  const uint32_t line = lighter(MP_UI_GetStyleBackgroundColor());
  for (int r = 0; r < height; ++r) {
    uint32_t *out = row(pixels, stride, r);
    std::fill(out, out + width, background);
    out[width / 2] = line;
  }
  return 0;
}

int MP_UI_DrawRadarImage(uint32_t *pixels, int width, int height, int stride, float x, float y, int imageW, int imageH,
                         const unsigned short *left, const unsigned short *right, int mode, int locked) {
  if (pixels == nullptr) return -2;
  if (width <= 0 || height <= 0 || stride < width) return 0;
  if (imageW <= 0 || imageH <= 0) left = right = nullptr;
  const int half = width / 2;
  const int windowW = mode == 1 ? std::max(1, half) : width;
  const int x0 = windowStart(std::clamp(x, 0.0f, 1.0f), imageW, windowW);
  const int y0 = windowStart(std::clamp(y, 0.0f, 1.0f), imageH, height);
  const uint32_t line = lighter(MP_UI_GetStyleBlendColor());
  for (int r = 0; r < height; ++r) {
    uint32_t *out = row(pixels, stride, r);
    const int sy = y0 + r;
    for (int c = 0; c < width; ++c) {
      const bool rightSide = c >= half;
      const int sx = mode == 1 ? x0 + (rightSide ? c - half : c) : x0 + c;
      uint32_t word = imagePixel(rightSide ? right : left, imageW, imageH, sx, sy);
      if (r == 0 || c == 0 || r == height - 1 || c == width - 1) word = halfBrightness(word);
      out[c] = word;
    }
    out[half] = line;
  }
  if (locked != 0) {
    // Dashes of six pixels, six apart, along all four edges.
    for (int r = 0; r < height; ++r) {
      uint32_t *out = row(pixels, stride, r);
      for (int c = 0; c < width; ++c) {
        const bool edge = r < 3 || c < 3 || r >= height - 3 || c >= width - 3;
        if (!edge) continue;
        const bool horizontal = r < 3 || r >= height - 3;
        if (((horizontal ? c : r) / 6) % 2 == 0) out[c] = kFrame;
      }
    }
  }
  return 0;
}
