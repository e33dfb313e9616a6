/*
 * Paints the radar strip directly into caller-owned ARGB32 words, row by row through the stride.
 * The image drawer first samples both pictures, then darkens the border, lays the accent line and
 * finally the dashes, so each step works on the result of the one before. The accent line and the
 * dashes both take their colour from the style grey, read afresh on each call. Nothing is kept
 * between calls.
 */
#include "engine/display/module_views.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/settings.h"

namespace {

constexpr uint32_t kOutside = 0x3F000000u;  // black, alpha 63

uint32_t *row(uint32_t *pixels, int stride, int r) { return pixels + static_cast<size_t>(r) * static_cast<size_t>(stride); }

// Each result channel is at most 127, which onAccent relies on to add without a carry. Grey 96
// gives 144 >> 1 = 72 in red and green, and (3 * 96) >> 2 = 72 in blue.
uint32_t accentOf(unsigned int grey) {
  const int r = static_cast<int>((grey >> 16) & 0xFF), g = static_cast<int>((grey >> 8) & 0xFF),
            b = static_cast<int>(grey & 0xFF);
  const int ar = std::min(255, static_cast<int>(1.5f * static_cast<float>(r))) >> 1;
  const int ag = std::min(255, static_cast<int>(1.5f * static_cast<float>(g))) >> 1;
  const int ab = b <= 170 ? (3 * b) >> 2 : 127;
  return static_cast<uint32_t>(ar << 16 | ag << 8 | ab);
}

// The accent line over pixel p: each channel (p >> 1) + accent (no carry
// between channels: both halves stay below 128).
inline uint32_t onAccent(uint32_t p, uint32_t accent) { return 0xFF000000u | (((p & 0xFEFEFEu) >> 1) + accent); }

// The bounds are tested before the index is formed, so callers may pass negative or too large
// coordinates and a null image.
uint32_t imagePixel(const unsigned short *image, int imageW, int imageH, int x, int y) {
  if (image == nullptr || x < 0 || y < 0 || x >= imageW || y >= imageH) return kOutside;
  const unsigned short *p = image + (static_cast<size_t>(y) * static_cast<size_t>(imageW) + static_cast<size_t>(x)) * 3;
  return 0xFF000000u | (static_cast<uint32_t>(p[0] >> 8) << 16) | (static_cast<uint32_t>(p[1] >> 8) << 8) |
         static_cast<uint32_t>(p[2] >> 8);
}

// Start of a window of `window` pixels around the fraction `centre` of
// `size` pixels, kept inside; `half` is the part of the window before the
// centre.
int windowStart(float centre, int size, int window, int half) {
  // Callers use this only when size >= window, so the upper bound is not negative. With size 1000,
  // window 200 and half 100, centre 0.5 starts at 400, while centre 1.0 wants 900 and is held at
  // 800. The 1e9 limit keeps the cast within int.
  const float wanted = static_cast<float>(size) * centre - static_cast<float>(half);
  const int start = wanted > 0.0f ? (wanted < 1e9f ? static_cast<int>(wanted) : 1000000000) : 0;
  return std::min(size - window, start);
}

}  // namespace

int MP_UI_DrawRadarBackground(uint32_t *pixels, int width, int height, int stride) {
  if (pixels == nullptr) return -2;
  if (width < 2 || height < 2 || stride < width) return 0;
  const uint32_t background = 0xFF000000u | (MP_UI_GetStyleBackgroundColor() & 0xFFFFFFu);
  const uint32_t accent = accentOf(MP_style_grey_color);
  for (int r = 0; r < height; ++r) {
    uint32_t *out = row(pixels, stride, r);
    std::fill(out, out + width, background);
    out[width >> 1] = onAccent(background, accent);
  }
  return 0;
}

int MP_UI_DrawRadarImage(uint32_t *pixels, int width, int height, int stride, float x, float y, int imageW, int imageH,
                         const unsigned short *left, const unsigned short *right, int mode, int frame) {
  if (pixels == nullptr) return -2;
  if (width < 2 || height < 2 || stride < width) return 0;
  // An empty size drops both images, so every lookup gives kOutside.
  if (imageW <= 0 || imageH <= 0) left = right = nullptr, imageW = imageH = 0;
  if (!(x >= 0.0f)) x = 0.0f;  // a position that is not a number counts as 0
  if (!(y >= 0.0f)) y = 0.0f;
  const int half = width >> 1;
  // A lower image gets a negative offset that centres it: 100 image rows in 300 view rows give
  // -100, so view row 100 shows image row 0.
  const int oy = imageH < height ? (imageH - height) / 2 : windowStart(y, imageH, height, height / 2);
  uint32_t alpha = 0xFF000000u;  // of the last image pixel written
  if (mode == 0 || mode == 1) {
    int ox;
    if (mode == 0)
      ox = imageW < width ? (imageW - width) / 2 : windowStart(x, imageW, width, width / 2);
    else
      ox = imageW < width / 2 ? (imageW - width) / 4 : windowStart(x, imageW, width / 2, width / 4);
    for (int i = 0; i < height; ++i) {
      uint32_t *out = row(pixels, stride, i);
      for (int j = 0; j < width; ++j) {
        const bool b = j >= half;
        // In mode 1 the right half starts again at ox and repeats the same window; in mode 0 it
        // carries on across the split.
        const int sx = mode == 1 && b ? ox + j - half : ox + j;
        out[j] = imagePixel(b ? right : left, imageW, imageH, sx, oy + i);
      }
    }
    // Read before the darkening below, which gives this alpha to the border pixels.
    alpha = row(pixels, stride, height - 1)[width - 1] & 0xFF000000u;
  }
  // Clearing the low bit of each channel first keeps the shift from pushing it into the channel
  // below.
  const auto darken = [alpha](uint32_t &p) { p = alpha | ((p & 0xFEFEFEu) >> 1); };
  for (int i = 0; i < height; ++i) {
    uint32_t *out = row(pixels, stride, i);
    darken(out[0]);
    darken(out[width - 1]);
  }
  // The corners were already halved with the columns, so they end at a quarter: 200 becomes 100,
  // then 50.
  for (int i : {0, height - 1}) {
    uint32_t *out = row(pixels, stride, i);
    for (int j = 0; j < width; ++j) darken(out[j]);
  }
  const uint32_t accent = accentOf(MP_style_grey_color);
  for (int i = 0; i < height; ++i) {
    uint32_t &p = row(pixels, stride, i)[half];
    p = onAccent(p, accent);
  }
  if (frame) {
    uint32_t dash = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
      const uint32_t c = (MP_style_grey_color >> shift) & 0xFFu;
      dash |= (c < 86 ? 3 * c : 255u) << shift;
    }
    for (int i = 0; i < height; ++i) {
      uint32_t *out = row(pixels, stride, i);
      for (int j = 0; j < width; ++j) {
        // The dashes go on last and cover the ends of the accent line. Where i + j is 0 to 3 a
        // pixel is drawn, at 4 to 7 it is left, and so on.
        const bool edge = j < 3 || j >= width - 3 || i < 3 || i > height - 4;
        if (edge && ((i + j) & 4) == 0) out[j] = dash;
      }
    }
  }
  return 0;
}
