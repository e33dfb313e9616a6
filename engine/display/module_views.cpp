#include "engine/display/module_views.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/framework/framework_alloc.h"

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

int luminance(const unsigned short *p) { return (p[0] * 2126 + p[1] * 7152 + p[2] * 722) / 10000; }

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

int MP_UI_DrawFocusPeakingPreview(uint32_t *target, int width, int height, int stride, const unsigned short *source,
                                  int sourceW, int sourceH, int red, int green, int blue, int threshold) {
  if (target == nullptr || source == nullptr || width <= 0 || height <= 0 || stride < width || sourceW <= 0 ||
      sourceH <= 0)
    return 0;
  // The fitted picture and the source column of each of its columns.
  const double scale = std::min(static_cast<double>(width) / sourceW, static_cast<double>(height) / sourceH);
  const int fitW = std::clamp(static_cast<int>(sourceW * scale), 1, width);
  const int fitH = std::clamp(static_cast<int>(sourceH * scale), 1, height);
  auto *columns = static_cast<int *>(MP_FrameworkAllocArray(static_cast<uint64_t>(fitW), sizeof(int)));
  if (columns == nullptr) return 0;
  for (int c = 0; c < fitW; ++c)
    columns[c] = std::min(sourceW - 1, static_cast<int>((static_cast<int64_t>(c) * sourceW) / fitW));
  const uint32_t mark = 0xFF000000u | (static_cast<uint32_t>(std::clamp(red, 0, 255)) << 16) |
                        (static_cast<uint32_t>(std::clamp(green, 0, 255)) << 8) |
                        static_cast<uint32_t>(std::clamp(blue, 0, 255));
  const int offsetX = (width - fitW) / 2, offsetY = (height - fitH) / 2;
  const size_t sourceStride = static_cast<size_t>(sourceW) * 3;
  for (int r = 0; r < height; ++r) {
    uint32_t *out = row(target, stride, r);
    std::fill(out, out + width, 0u);
    const int fr = r - offsetY;
    if (fr < 0 || fr >= fitH) continue;
    const int sy = std::min(sourceH - 1, static_cast<int>((static_cast<int64_t>(fr) * sourceH) / fitH));
    const unsigned short *line = source + static_cast<size_t>(sy) * sourceStride;
    for (int c = 0; c < fitW; ++c) {
      const int sx = columns[c];
      const unsigned short *p = line + static_cast<size_t>(sx) * 3;
      const int lum = luminance(p);
      int step = 0;
      if (sx + 1 < sourceW) step = std::max(step, std::abs(luminance(p + 3) - lum));
      if (sy + 1 < sourceH) step = std::max(step, std::abs(luminance(p + sourceStride) - lum));
      const uint32_t grey = static_cast<uint32_t>(lum >> 9);  // dimmed to half
      out[offsetX + c] = step > threshold ? mark : 0xFF000000u | grey * 0x010101u;
    }
  }
  std::free(columns);
  return 1;
}
