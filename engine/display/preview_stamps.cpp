/*
 * Renders two small ARGB32 pictures. The brush stamp lives in one file-wide record together with
 * the values it was made for, so a draw call with equal values returns at once and a differing one
 * replaces the pixels. The loupe keeps no state and writes straight into the caller's buffer. The
 * record has no lock, so calls that touch the stamp must not overlap.
 */
#include "engine/display/preview_stamps.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/framework/framework_alloc.h"

namespace {

// The stamp and the values it was rendered for; brush type -1 before the
// first stamp.
struct BrushStamp {
  // Owned by this record; null means there is no stamp.
  uint32_t *pixels = nullptr;
  int width = 0, height = 0, type = -1, red = 0, green = 0, blue = 0;
  float opacity = 0.0f;
} g_Stamp;

// Shape value of brush `type` at column j, row i of a width x height stamp;
// -1 marks a pixel whose whole word stays 0 (outside the circle).
int shapeValue(int type, int width, int height, int i, int j) {
  const int cx = width >> 1, cy = height >> 1;
  const float t = static_cast<float>(cx);
  const int dx = std::abs(j - cx), dy = std::abs(i - cy);
  const int u = height / 4, v = 3 * height / 4;
  // Falls linearly from 32 at distance 0 to 0 at distance cx: with width 129, cx is 64 and
  // distance 32 gives 16. The types differ in how they measure distance. A distance well past cx,
  // possible when the stamp is taller than wide, turns negative, and the caller then treats the
  // pixel as outside.
  const auto ramp = [t](int distance) {
    return static_cast<int>((1.0f - static_cast<float>(distance) / t) * 32.0f);
  };
  switch (type) {
    case 0: {
      const float radius = static_cast<float>(std::max(width, height) / 2);
      const float r2 = radius * radius;
      const float ex = static_cast<float>(width / 2 - j), ey = static_cast<float>(height / 2 - i);
      const float d2 = ex * ex + ey * ey;
      if (d2 >= r2) return -1;
      // At radius 64 and distance 32, d2 / r2 is 0.25, so 255 - 63 = 192 and 192 >> 3 = 24. The
      // floor of 1 keeps pixels just inside the rim from dropping to 0.
      return std::max(1, (255 - static_cast<int>(255.0f * (1.0f - (r2 - d2) / r2))) >> 3);
    }
    case 1:
      return ramp(std::max(dx, dy));
    case 2:
      return 16;
    case 3: {
      const int s = dx + dy;
      return s < cx ? ramp(s) : 0;
    }
    case 4:
      // Doubling dy makes the ramp end at the band's edge: with a 129 x 129 stamp the band is rows
      // 32..96, and at row 96 the distance is 2 * 32 = 64 = cx.
      return u <= i && i <= v ? ramp(std::max(dx, 2 * dy)) : 0;
    case 5:
      return width / 4 <= j && j <= 3 * width / 4 ? ramp(std::max(2 * dx, dy)) : 0;
    case 6:
      // Row u is one pixel wide and each row below gains one pixel per side.
      return u <= i && i < v && cx - (i - u) <= j && j <= cx + (i - u) ? 16 : 0;
    case 7:
      return u <= i && i < v && cx - (v - i) <= j && j <= cx + (v - i) ? 16 : 0;
    case 8:
      return 7 * height / 16 <= i && i <= 9 * height / 16 ? ramp(std::max(dx, 8 * dy)) : 0;
    case 9:
      return 7 * width / 16 <= j && j <= 9 * width / 16 ? ramp(std::max(8 * dx, dy)) : 0;
    default:
      return 0;
  }
}

}  // namespace

void MP_UI_DrawBrushStamp(int width, int height, int red, int green, int blue, float opacity) {
  const int type = MP_brush_type;
  // The unclamped arguments are compared, so red 300 after red 255 renders again although both
  // give the same colour.
  if (g_Stamp.pixels && g_Stamp.width == width && g_Stamp.height == height && g_Stamp.type == type &&
      g_Stamp.red == red && g_Stamp.green == green && g_Stamp.blue == blue && g_Stamp.opacity == opacity)
    return;
  // Released before the size check and the allocation, so a failure of either leaves no stamp
  // rather than an outdated one.
  MP_UI_ReleaseBrushStamp();
  if (width <= 0 || height <= 0) return;
  auto *pixels = static_cast<uint32_t *>(
      MP_FrameworkAllocArray(static_cast<uint64_t>(width) * static_cast<uint64_t>(height), sizeof(uint32_t)));
  if (!pixels) return;
  g_Stamp = {pixels, width, height, type, red, green, blue, opacity};
  const uint32_t colour = (static_cast<uint32_t>(std::clamp(red, 0, 255)) << 16) |
                          (static_cast<uint32_t>(std::clamp(green, 0, 255)) << 8) |
                          static_cast<uint32_t>(std::clamp(blue, 0, 255));
  for (int i = 0; i < height; ++i) {
    uint32_t *out = pixels + static_cast<size_t>(i) * width;
    for (int j = 0; j < width; ++j) {
      const int a = shapeValue(type, width, height, i, j);
      if (a < 0) {
        out[j] = 0;
        continue;
      }
      const float scaled = static_cast<float>(a) * opacity;
      // Clamped before the shift, since a larger value would lose its high bits: 32 * 8.0 = 256
      // becomes 255. Shape value 0 still keeps the colour bits under alpha 0.
      const int alpha = scaled >= 255.0f ? 255 : scaled > 0.0f ? static_cast<int>(scaled) : 0;
      out[j] = static_cast<uint32_t>(alpha) << 24 | colour;
    }
  }
}

const uint32_t *MP_UI_GetBrushStamp(int *width, int *height) {
  if (width) *width = g_Stamp.pixels ? g_Stamp.width : 0;
  if (height) *height = g_Stamp.pixels ? g_Stamp.height : 0;
  return g_Stamp.pixels;
}

void MP_UI_ReleaseBrushStamp() {
  std::free(g_Stamp.pixels);
  g_Stamp = BrushStamp{};
}

void MP_UI_DrawPixelLoupe(int outW, int outH, int cellsX, int cellsY, const uint32_t *source, uint32_t *destination) {
  if (!source || !destination || cellsX <= 0 || cellsY <= 0 || outW <= 0 || outH <= 0) return;
  // The division remainder stays unwritten: outW 100 with 9 cells gives cw 11 and covers 99
  // columns. The outer frame closes at the right and bottom only when the output is an exact
  // multiple of the cell counts.
  const int cw = outW / cellsX, ch = outH / cellsY;
  const int centreX = cellsX >> 1, centreY = cellsY >> 1;
  for (int r = 0; r < cellsY; ++r) {
    for (int c = 0; c < cellsX; ++c) {
      const uint32_t pixel = source[static_cast<size_t>(r) * cellsX + c] | 0xFF000000u;
      const uint32_t line = c == centreX && r == centreY ? 0xFFFFFFFFu : 0xFF2E2E2Eu;
      for (int m = 0; m < ch; ++m) {
        const int y = r * ch + m;
        uint32_t *out = destination + static_cast<size_t>(y) * outW;
        for (int l = 0; l < cw; ++l) {
          const int x = c * cw + l;
          // Each cell draws its own border, so neighbouring cells are two line pixels apart and
          // the centre cell's white border is not overdrawn. A cell under 3 pixels wide or high
          // shows no source colour.
          if (0 < l && l < cw - 1 && 0 < m && m < ch - 1) out[x] = pixel;
          else if (0 < x && x < outW - 1 && 0 < y && y < outH - 1) out[x] = line;
          else out[x] = 0xFFFFFFFFu;
        }
      }
    }
  }
}
