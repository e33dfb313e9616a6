// Seam: the preview subsystem replaces this file with its own.
#include "engine/core/seams/preview_display_seam.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/settings.h"

// Worked example: (0.75, 0.5) gives u = 0.5, v = 0, so saturation and value are both 0.5 and the
// hue is 90. That is sector 1 with f = 0.5, and the result is (0.375, 0.5, 0.25).
void MP_UI_ColorWheelToRGB(float x, float y, float *r, float *g, float *b) {
  const float u = 2.0f * (x - 0.5f);
  const float v = 2.0f * (y - 0.5f);
  const float rho = std::sqrt(u * u + v * v);
  const float value = 1.0f - rho;
  float out[3] = {0.0f, 0.0f, 0.0f};
  if (value >= 0.0f) {
    // The centre has no angle, so the hue is skipped; with saturation 0 and value 1 it is pure
    // white.
    if (rho == 0.0f) {
      out[0] = out[1] = out[2] = value;
    } else {
      // atan2 returns -180..180, so the sum lies in -90..270 and needs the first wrap. The second
      // catches a tiny negative hue that rounds to exactly 360 when 360 is added.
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
  // Null outputs are skipped, so a caller can ask for single channels.
  if (r) *r = out[0];
  if (g) *g = out[1];
  if (b) *b = out[2];
}

void MP_UI_FindColorWheelPosition(float r, float g, float b, float *x, float *y) {
  // A NaN or infinite component would make each d < best test false and leave the search stuck at
  // the centre.
  if (!std::isfinite(r)) r = 0.0f;
  if (!std::isfinite(g)) g = 0.0f;
  if (!std::isfinite(b)) b = 0.0f;
  auto distance = [r, g, b](float px, float py) {
    float cr, cg, cb;
    MP_UI_ColorWheelToRGB(px, py, &cr, &cg, &cb);
    return (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b);
  };
  constexpr int kCells = 64;
  // The centre is no sample of the coarse grid, whose nearest cells lie at 31.5 / 64 and 32.5 /
  // 64, so it is tried first. White therefore matches exactly from the start.
  float bestX = 0.5f, bestY = 0.5f, best = distance(bestX, bestY);
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      const float px = (static_cast<float>(i) + 0.5f) / kCells;
      const float py = (static_cast<float>(j) + 0.5f) / kCells;
      const float d = distance(px, py);
      // The strict comparison keeps the first of several equal matches. Black matches everywhere
      // outside the circle, so it yields the first cell, (0.0078, 0.0078).
      if (d < best) best = d, bestX = px, bestY = py;
    }
  }
  const float step = 0.25f / kCells;
  // The best cell is copied because bestX and bestY change during the fine search, which must stay
  // centred on one point. Four quarter steps reach one whole cell to each side.
  const float cx = bestX, cy = bestY;
  for (int j = -4; j <= 4; ++j) {
    for (int i = -4; i <= 4; ++i) {
      const float px = cx + static_cast<float>(i) * step;
      const float py = cy + static_cast<float>(j) * step;
      if (px < 0.0f || px > 1.0f || py < 0.0f || py > 1.0f) continue;
      const float d = distance(px, py);
      if (d < best) best = d, bestX = px, bestY = py;
    }
  }
  if (x) *x = bestX;
  if (y) *y = bestY;
}

namespace {

// Drawing view of a pixel buffer that the caller owns and that must hold width * height entries.
// Lines and markers go through set, which drops pixels outside the picture, so they need no
// clipping of their own.
struct Canvas {
  unsigned int *pixels;
  int width, height;
  void set(int x, int y, unsigned int colour) const {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = colour;
  }
  // Scales by width - 1 so that fraction 1 hits the last column: with width 101, 0.5 gives column
  // 50 and 1.0 gives column 100.
  int px(float fx) const { return static_cast<int>(std::lround(clampUnit(fx) * static_cast<float>(width - 1))); }
  int py(float fy) const { return static_cast<int>(std::lround(clampUnit(fy) * static_cast<float>(height - 1))); }
  // Non-finite values become 0 because lround has no defined result for them.
  static float clampUnit(float v) { return std::isfinite(v) ? std::fmin(std::fmax(v, 0.0f), 1.0f) : 0.0f; }
  void line(int x0, int y0, int x1, int y1, unsigned int colour) const {
    // One step per pixel of the longer axis leaves no gaps: (0, 0) to (4, 2) draws y = 0, 1, 1, 2,
    // 2. Equal end points give zero steps and a single pixel, without dividing by 0.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int s = 0; s <= steps; ++s) {
      const float t = steps == 0 ? 0.0f : static_cast<float>(s) / static_cast<float>(steps);
      set(static_cast<int>(std::lround(x0 + t * (x1 - x0))), static_cast<int>(std::lround(y0 + t * (y1 - y0))),
          colour);
    }
  }
  // Hollow square with a side of 2 * size + 1 pixels and a dot in its centre.
  void marker(int x, int y, int size, unsigned int colour) const {
    for (int k = -size; k <= size; ++k) {
      set(x + k, y - size, colour);
      set(x + k, y + size, colour);
      set(x - size, y + k, colour);
      set(x + size, y + k, colour);
    }
    set(x, y, colour);
  }
};

constexpr unsigned int kOpaque = 0xff000000u;
// The channels are not masked, so each must be 0..255; a larger value would spill into the channel
// above it.
unsigned int argb(int r, int g, int b) {
  return kOpaque | (static_cast<unsigned int>(r) << 16) | (static_cast<unsigned int>(g) << 8) |
         static_cast<unsigned int>(b);
}

}  // namespace

// Paints in a fixed order, so later marks cover earlier ones, and several flags may be set
// together. The curve reads points 0..5, that is points[0] to points[11].
int MP_UI_DrawPositionPickerImage(int sourceWidth, int sourceHeight, const unsigned short *source, int width,
                                  int height, unsigned int *target, const float *points, unsigned short backgroundR,
                                  unsigned short backgroundG, unsigned short backgroundB, bool fill, bool drawImage,
                                  bool position, bool line, bool triangle, bool curve, bool colorWheel,
                                  int positionType, int curveColor, bool gradation) {
  if (target == nullptr || points == nullptr || width <= 0 || height <= 0) return -2;
  const Canvas canvas{target, width, height};
  const unsigned int background = argb(backgroundR >> 8, backgroundG >> 8, backgroundB >> 8);
  // A usable image takes precedence over fill. Without an image and without fill the pixels
  // already in target stay, made opaque.
  const bool image = drawImage && source != nullptr && sourceWidth > 0 && sourceHeight > 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned int colour = background;
      if (image) {
        // Picks the source pixel by truncation, computed in 64 bits so that the product cannot
        // overflow. Column 99 of 100 over a source width of 4000 reads column 3960, so the index
        // stays below sourceWidth.
        const int sx = static_cast<int>(static_cast<long long>(x) * sourceWidth / width);
        const int sy = static_cast<int>(static_cast<long long>(y) * sourceHeight / height);
        const unsigned short *p = source + 3 * (static_cast<size_t>(sy) * sourceWidth + sx);
        colour = argb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
      } else if (!fill) {
        colour = target[static_cast<size_t>(y) * width + x] | kOpaque;
      }
      target[static_cast<size_t>(y) * width + x] = colour;
    }
  }
  const int size = std::max(2, MP_UI_GetPickerMarkerSize());
  const unsigned int white = argb(255, 255, 255);
  const unsigned int accent = curveColor == 0 ? argb(255, 170, 40) : argb(80, 190, 255);
  const unsigned int mark = positionType == 0 ? white : accent;
  auto pointX = [&](int n) { return canvas.px(points[2 * n]); };
  auto pointY = [&](int n) { return canvas.py(points[2 * n + 1]); };
  if (colorWheel) {
    const float cx = 0.5f * static_cast<float>(width), cy = 0.5f * static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
        const float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
        // Skips pixels outside the disc; in a 200 x 200 picture cx * cy is 10000, a radius of 100.
        if (dx * dx + dy * dy > cx * cy) continue;
        float r, g, b;
        MP_UI_ColorWheelToRGB(fx, fy, &r, &g, &b);
        canvas.set(x, y, argb(static_cast<int>(r * 255.0f), static_cast<int>(g * 255.0f), static_cast<int>(b * 255.0f)));
      }
    }
    canvas.marker(pointX(0), pointY(0), size, white);
    // The larger black marker outlines the white one and also turns its centre dot black.
    canvas.marker(pointX(0), pointY(0), size + 1, argb(0, 0, 0));
  }
  if (position) {
    const int x = pointX(0), y = pointY(0);
    canvas.line(x - 3 * size, y, x + 3 * size, y, mark);
    canvas.line(x, y - 3 * size, x, y + 3 * size, mark);
    canvas.marker(x, y, size, mark);
  }
  if (line || triangle) {
    const int count = triangle ? 3 : 2;
    for (int n = 0; n < count; ++n) {
      const int m = (n + 1) % count;
      // With two points the closing segment would only redraw 0-1 backwards; a triangle needs it
      // for 2-0.
      if (count == 2 && n == 1) break;
      canvas.line(pointX(n), pointY(n), pointX(m), pointY(m), mark);
    }
    // Drawn after all segments so that the lines do not cut through the markers.
    for (int n = 0; n < count; ++n) canvas.marker(pointX(n), pointY(n), size, white);
  }
  if (curve) {
    const unsigned int grid = argb(90, 90, 90);
    for (int k = 1; k < 5; ++k) {
      const int gx = k * (width - 1) / 5, gy = k * (height - 1) / 5;
      canvas.line(gx, 0, gx, height - 1, grid);
      canvas.line(0, gy, width - 1, gy, grid);
    }
    const unsigned int colour = gradation ? argb(235, 235, 235) : accent;
    // Clamped before the flip so that a non-finite height counts as 0 and lands at the bottom;
    // flipped first, it would end up at the top.
    auto curveY = [&](int n) { return canvas.py(1.0f - Canvas::clampUnit(points[2 * n + 1])); };
    for (int n = 0; n < 5; ++n) canvas.line(pointX(n), curveY(n), pointX(n + 1), curveY(n + 1), colour);
    for (int n = 0; n < 6; ++n) canvas.marker(pointX(n), curveY(n), size, colour);
  }
  return 0;
}
