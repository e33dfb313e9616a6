/*
 * Draws small diagrams into caller-owned 32-bit pictures with plain loops on the calling thread.
 * Rows are reached through one stride helper, except in the packed luminance bar. The curve
 * drawings paint their background first and then fill columns from a computed top edge down, so
 * the order of painting decides what stays visible. Both wheel pictures share one pixel loop and
 * differ in the functor that packs the colour. The one piece of state kept between calls is the
 * table of flagged levels, rewritten by the luminance bar and handed out by its getter.
 */
#include "engine/display/diagrams.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/display/color_wheel.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/measure/white_value.h"

namespace {

// Indexed by ramp level, 1 where the bar is striped. Static storage makes it all zero before the
// first draw, and there is no locking around it.
unsigned char g_LuminanceRange[256];

// Clamping comes before the multiplication, so a result above 255 cannot carry into the
// neighbouring channel.
inline uint32_t grey(int g) { return 0xFF000000u | static_cast<uint32_t>(std::clamp(g, 0, 255)) * 0x010101u; }

// The row number is widened before multiplying, so the offset is not computed in int.
inline uint32_t *row(uint32_t *destination, int stride, int y) {
  return destination + static_cast<ptrdiff_t>(y) * stride;
}

// Writes `width` words per row; pixels between width and stride keep their content.
void fill(uint32_t *destination, int stride, int width, int height, uint32_t colour) {
  for (int y = 0; y < height; ++y) std::fill_n(row(destination, stride, y), width, colour);
}

// The first row of a filled area: `top` truncated and kept in 0..height (a
// value that is not a number fills nothing).
int areaTop(float top, int height) {
  // NaN fails both comparisons and yields `height`, which leaves the caller's loop empty.
  if (!(top > 0.0f)) return top <= 0.0f ? 0 : height;
  // The limit is tested as a float first, because converting an out-of-range float to int is
  // undefined.
  return top >= static_cast<float>(height) ? height : static_cast<int>(top);
}

// Fills column x from `top` to the bottom.
void fillColumn(uint32_t *destination, int stride, int height, int x, float top, uint32_t colour) {
  for (int y = areaTop(top, height); y < height; ++y) row(destination, stride, y)[x] = colour;
}

// Truncates a float coordinate to a pixel index inside 0..limit - 1; false
// when it lies outside (or is not a number).
inline bool pixelIndex(float v, int limit, int &index) {
  // Truncation goes towards zero, so values between -1 and 0 land on pixel 0: -0.4 is accepted,
  // -1.0 is not.
  if (!(v > -1.0f && v < static_cast<float>(limit))) return false;
  index = static_cast<int>(v);
  return true;
}

}  // namespace

int MP_UI_DrawLine(uint32_t *destination, int stride, int width, int height, float x0, float y0, float x1, float y1,
                   int red, int green, int blue) {
  if (!destination) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float dx = x1 - x0, dy = y1 - y0;
  float length = std::sqrt(dx * dx + dy * dy);
  // Coinciding end points would divide by zero below; with length 1 they give a single point at
  // (x0, y0).
  if (!(length > 0.0f)) length = 1.0f;
  // The cast runs only for a length below `height`, so huge or infinite lengths never reach it.
  const int n = length < static_cast<float>(height) ? static_cast<int>(length) : height;
  // Components are masked, not clamped: 256 becomes 0.
  const uint32_t colour = 0xFF000000u | (static_cast<uint32_t>(red & 0xFF) << 16) |
                          (static_cast<uint32_t>(green & 0xFF) << 8) | static_cast<uint32_t>(blue & 0xFF);
  for (int k = 0; k < n; ++k) {
    const float t = static_cast<float>(k) + 0.5f;
    int x, y;
    // `y` is set only if `x` passed, and the pixel is written only when both did.
    if (pixelIndex(x0 + t * dx / length, width, x) && pixelIndex(y0 + t * dy / length, height, y))
      row(destination, stride, y)[x] = colour;
  }
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------

int MP_UI_DrawLuminanceGraph(int width, int height, uint32_t *destination, float level1, float level2, int mode,
                             int phase) {
  // An early return leaves the flags of the previous call in the table.
  if (!destination || width <= 0 || height <= 0) return 0;
  const float d = 0.045454547f;
  // Limits may fall outside 0..255 on purpose: with level 0 the lower band edge is -11, so the
  // strict comparison still flags level 0.
  const auto level = [](float v) { return static_cast<int>(std::clamp(v, -1.0f, 2.0f) * 255.0f); };
  for (int i = 0; i < 256; ++i) {
    bool flagged = false;
    switch (mode) {
      case 1:
        // Both band edges are exclusive. Level 0.5 gives the edges 115 and 139, so 116..138 are
        // flagged.
        flagged = (level(level1 - d) < i && i < level(level1 + d)) || (level(level2 - d) < i && i < level(level2 + d));
        break;
      case 2:
        // Levels 0.25 and 0.75 become 63 and 191, which flags 64..191. Nothing is flagged when
        // level 1 is not below level 2.
        flagged = level(level1) < i && i <= level(level2);
        break;
      case 3:
        flagged = i < level(level1) || i >= level(level2);
        break;
      default:
        break;
    }
    g_LuminanceRange[i] = flagged ? 1 : 0;
  }
  const float gridStep = static_cast<float>(width) / 11.0f;
  // C++ remainders keep the sign, so the second step brings negative phases into 0..5: -1 becomes
  // 5.
  const int cycle = ((phase % 6) + 6) % 6;
  for (int i = 0; i < width; ++i) {
    // The 64-bit product cannot overflow for wide pictures. Since i < width, c stays at 254 or
    // less and is a valid table index.
    const int c = static_cast<int>(static_cast<long long>(i) * 255 / width);
    // Without highlighting, the ramp is compressed to greys 63..126.
    const uint32_t e = mode == 0 ? grey((c >> 2) + 63) : grey(c);
    bool gridColumn = false;
    for (int k = 1; k <= 10 && !gridColumn; ++k)
      gridColumn = static_cast<int>(static_cast<float>(k) * gridStep) == i;
    // The outer columns are never grid columns, even when a narrow picture truncates a grid
    // position to 0.
    gridColumn = gridColumn && i != 0 && i != width - 1;
    // Grid grey runs against the ramp, from 151 at the dark end to 24 at the bright end.
    const uint32_t f = gridColumn ? grey((303 - c) >> 1) : e;
    uint32_t h = e;
    if (g_LuminanceRange[c]) {
      h = 0xFF000000u;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int channel = static_cast<int>((f >> shift) & 0xFF);
        // The weights 176 and 80 add up to 256, so the blend stays within a byte. A plain column
        // at c = 200 gives (200 * 176 + 55 * 80) >> 8 = 154.
        h |= static_cast<uint32_t>(((channel * 176 + (255 - c) * 80) >> 8) & 0xFF) << shift;
      }
    }
    const int a = i % 6;
    // `a` rises with the column while `b` falls, so the two tests draw diagonals in opposite
    // directions that cross. Raising the phase by one moves both up a row.
    const int b = 5 - ((i + 1) % 6);
    for (int j = 0; j < height; ++j) {
      const int s = (cycle + j) % 6;
      // In unflagged columns `h` is the plain ramp, so the pattern shows there only as gaps in the
      // grid lines.
      destination[static_cast<size_t>(j) * width + i] = (a == s || b == s) ? h : f;
    }
  }
  return 1;
}

// Points at the live table, not a copy: the next successful draw changes what the caller sees.
const unsigned char *MP_UI_GetLuminanceRangeTable() { return g_LuminanceRange; }

// ---------------------------------------------------------------------------

int MP_UI_DrawSigmoidCurve(uint32_t *destination, int width, int height, int stride, float k) {
  if (!destination) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  fill(destination, stride, width, height, 0xFF000000u | (MP_UI_GetStyleBackgroundColor() & 0xFFFFFFu));
  for (int i = 0; i <= 4; ++i) {
    // Quarter lines from the bottom row (i = 0) to row 0 (i = 4). Using height - 1 keeps the
    // outermost line inside the picture.
    const int y = static_cast<int>(static_cast<float>(height - 1) - static_cast<float>(i * (height - 1)) * 0.25f);
    const int x = static_cast<int>(static_cast<float>(i * (width - 1)) * 0.25f);
    uint32_t *line = row(destination, stride, y);
    for (int c = 0; c < width; c += 2) line[c] = 0xFF808080u;
    for (int r = 0; r < height; r += 2) row(destination, stride, r)[x] = 0xFF808080u;
  }
  // The added 0.1 keeps the curve from going flat at k = 0.5, where `span` would be 0 and the
  // division below would fail.
  const float steepness = std::fabs(k - 0.5f) * 2.0f * 0.7f + 0.1f;
  const float offset = 1.732f - 1.722f * k;
  const auto s = [&](float t) { return 1.0f / (1.0f + offset * std::exp(-steepness * t)); };
  // Rescaling by the end values makes the curve start at exactly 0 and end at 1, whatever k is.
  const float low = s(-5.0f), span = s(5.0f) - low;
  // A one-pixel width would otherwise divide by zero.
  const float last = static_cast<float>(width > 1 ? width - 1 : 1);
  for (int i = 0; i < width; ++i) {
    const float t = 10.0f * static_cast<float>(i) / last - 5.0f;
    const float y = (s(t) - low) / span;
    const float top = static_cast<float>(height) - std::trunc(y * static_cast<float>(height));
    fillColumn(destination, stride, height, i, top,
               grey(static_cast<int>(static_cast<float>(i) / static_cast<float>(width) * 255.0f)));
  }
  return MP_SUCCESS;
}

int MP_UI_DrawKernelShape(uint32_t *destination, int width, int height, int stride, float q) {
  if (!destination) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  fill(destination, stride, width, height, 0xFF2E2E2Eu);
  const int half = height / 2;
  const int centre = width / 2;
  for (int i = 0; i < height; ++i) {
    // Distance from the centre row, 0..1; a picture one row high counts as all centre.
    const double r = half > 0 ? std::fabs(static_cast<double>(i - half)) / half : 0.0;
    const double base = 1.0 - std::pow(r, 2.0 / q);
    // Solves |x|^(2/q) + |y|^(2/q) = 1 for x. With q = 1 (an ellipse) and r = 0.6 the half-width
    // is 0.4 of the width; q = 2 gives a diamond.
    const double extent = static_cast<double>(width) * 0.5 * std::pow(base > 0.0 ? base : 0.0, q / 2.0);
    // NaN becomes 0 and an infinite extent is capped at the width before the cast.
    const int d = extent >= 0.0 ? static_cast<int>(std::min(extent, static_cast<double>(width))) : 0;
    uint32_t *line = row(destination, stride, i);
    for (int x = std::max(0, centre - d); x < std::min(width, centre + d); ++x) line[x] = 0xFFFFFFFFu;
  }
  // The cross is painted last, in the same white as the shape, so it stands out only beyond the
  // outline.
  for (int i = 0; i < height; ++i) row(destination, stride, i)[width >> 1] = 0xFFFFFFFFu;
  std::fill_n(row(destination, stride, height >> 1), std::max(0, width - 1), 0xFFFFFFFFu);
  return MP_SUCCESS;
}

int MP_UI_DrawPowerCurve(uint32_t *destination, int width, int height, int stride, float p) {
  if (!destination) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  fill(destination, stride, width, height, 0xFF2E2E2Eu);
  for (int i = 0; i < width; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(width);
    // For p = 2, the middle column of a picture 100 high has top 75 and fills 25 rows.
    const float top = std::trunc((1.0f - std::pow(x, p)) * static_cast<float>(height));
    fillColumn(destination, stride, height, i, top, grey(static_cast<int>(x * 255.0f)));
  }
  return MP_SUCCESS;
}

namespace {

// Truncates, so 0.5 gives 127; the clamp catches values slightly outside 0..1.
uint32_t channelByte(float v) { return static_cast<uint32_t>(std::clamp(static_cast<int>(v * 255.0f), 0, 255)); }

// Runs paint(red, green, blue) for the wheel colour of every pixel.
template <typename Paint>
void drawWheel(uint32_t *destination, int width, int height, int stride, Paint paint) {
  // Sizes that are not positive skip the loops, so the callers test only the pointer.
  for (int i = 0; i < height; ++i) {
    uint32_t *line = row(destination, stride, i);
    const float y = static_cast<float>(i) / static_cast<float>(height);
    for (int j = 0; j < width; ++j) {
      float r = 0.0f, g = 0.0f, b = 0.0f;
      MP_UI_ColorWheelToRGB(static_cast<float>(j) / static_cast<float>(width), y, &r, &g, &b);
      line[j] = paint(r, g, b);
    }
  }
}

}  // namespace

int MP_UI_DrawColorWheel(uint32_t *destination, int width, int height, int stride) {
  if (!destination) return MP_ZEROPOINTER;
  drawWheel(destination, width, height, stride, [](float r, float g, float b) {
    return 0xFF000000u | channelByte(r) << 16 | channelByte(g) << 8 | channelByte(b);
  });
  return MP_SUCCESS;
}

int MP_UI_DrawColorWheelLuminance(uint32_t *destination, int width, int height, int stride, float wr, float wg,
                                  float wb) {
  if (!destination) return MP_ZEROPOINTER;
  // Weights that sum above 1 saturate at white through the clamp in channelByte.
  drawWheel(destination, width, height, stride,
            [=](float r, float g, float b) { return 0xFF000000u | channelByte(r * wr + g * wg + b * wb) * 0x010101u; });
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------

float MP_UI_DrawKelvinStrip(uint32_t *destination, int width, int height, int stride, float lowest, float highest,
                            float position) {
  if (!destination || width <= 0 || height <= 0) return -2.0f;
  const float product = static_cast<float>(width) * position;
  // Limits are applied before the cast; a NaN product selects column 0.
  const int marker = product >= 0.0f ? (product >= static_cast<float>(width - 1) ? width - 1 : static_cast<int>(product))
                                     : 0;
  const auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(static_cast<int>(255.0f * v), 0, 255)); };
  for (int j = 0; j < width; ++j) {
    float c[3] = {0.0f, 0.0f, 0.0f};
    MP_CalcKelvinGains(lowest + static_cast<float>(j) / static_cast<float>(width) * (highest - lowest), &c[0], &c[1],
                       &c[2]);
    const int d = j - marker;
    for (float &v : c) {
      // A channel of 1.0 becomes 0 on the marker, 0.85 to its left and 0.65 to its right.
      // Inverting a gain above 1 goes negative, which `channel` clamps to 0.
      if (d == 0) v = 1.0f - v;
      else if (d == -1 || d == -2) v = (v + 0.7f) / 2.0f;
      else if (d == 1 || d == 2) v = (v + 0.3f) / 2.0f;
    }
    const uint32_t colour = 0xFF000000u | (channel(c[0]) << 16) | (channel(c[1]) << 8) | channel(c[2]);
    for (int y = 0; y < height; ++y) row(destination, stride, y)[j] = colour;
  }
  // Uses the position as given, so one outside 0..1 returns a temperature beyond the strip
  // although the marker stays on it.
  return lowest + (highest - lowest) * position;
}
