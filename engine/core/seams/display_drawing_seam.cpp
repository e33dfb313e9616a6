// Seam: the display subsystem replaces this file with its own.
#include "engine/core/seams/display_drawing_seam.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/settings.h"
#include "engine/framework/tone_tables.h"

int g_DisplayGammaTable[65536];

namespace {

// Runs at the start of every mapped draw, so a changed engine gamma shows at the next draw without
// any notification.
void rebuildGammaTable() {
  const float gamma = MP_UI_GetGamma();
  for (int i = 0; i < 65536; ++i)
    g_DisplayGammaTable[i] = static_cast<int>(std::pow(static_cast<float>(i) / 65535.0f, gamma) * 65535.0f);
}

// Luminance picks one of three ranges. From 0xE000 up the colour runs from yellow to red, below
// 0x2000 from blue to magenta, and between them it is plain grey. For l = 0xF000, (0x1000 >> 5) is
// 128, green becomes 127 and the pixel is 0xFFFF7F00.
unsigned int clippingColour(unsigned r, unsigned g, unsigned b) {
  const unsigned l = (r + 2 * g + b) >> 2;
  if (l >= 0xE000) return 0xFFFF0000u | ((255u - ((l - 0xE000u) >> 5)) << 8);
  if (l < 0x2000) return 0xFF0000FFu | ((l >> 5) << 16);
  const unsigned grey = l >> 8;
  return 0xFF000000u | grey * 0x010101u;
}

unsigned int plainColour(const unsigned short *p) {
  return 0xFF000000u | (static_cast<unsigned>(p[0] >> 8) << 16) | (static_cast<unsigned>(p[1] >> 8) << 8) |
         static_cast<unsigned>(p[2] >> 8);
}

unsigned int gammaColour(const unsigned short *p) {
  const auto t = [](unsigned short v) { return static_cast<unsigned>(g_DisplayGammaTable[v] >> 8) & 0xFFu; };
  return 0xFF000000u | (t(p[0]) << 16) | (t(p[1]) << 8) | t(p[2]);
}

// The offset 32768 turns the signed manual value into a table index 0..65535. The sum can leave
// the 16-bit range on both sides, so callers clamp it.
int effectiveWeight(const unsigned short *weight, const short *manual, const short *curve, size_t index) {
  int w = weight ? weight[index] : 0;
  if (manual && curve) w += 2 * curve[manual[index] + 32768];
  return w;
}

void dottedRow(unsigned int *d, int stride, int width, int row, unsigned int colour) {
  for (int x = 0; x < width; x += 2) d[static_cast<size_t>(row) * stride + x] = colour;
}

void dottedColumn(unsigned int *d, int stride, int height, int column, unsigned int colour) {
  for (int y = 0; y < height; y += 2) d[static_cast<size_t>(y) * stride + column] = colour;
}

void histogramGrid(unsigned int *d, int stride, int width, int height, int fullGrid) {
  const unsigned int grey = 0xFF606060u;
  // A step of at least 1 keeps both loops moving when a side is shorter than 5 pixels.
  const int s = std::max(1, height / 5);
  const int t = std::max(1, width / 5);
  for (int row = height - 1; row >= 0; row -= s)
    if (fullGrid == 1 || row == height - 1 || row == 0) dottedRow(d, stride, width, row, grey);
  for (int column = 0; column < width; column += t)
    if (fullGrid == 1 || column == 0 || column == width - 1) dottedColumn(d, stride, height, column, grey);
}

// Plots one point per unit of length at the middle of each unit, and drops points outside the
// picture one by one. From (0, 10) to (1, 7) the length is 3.16, so three points fall on rows 9, 8
// and 7 of column 0.
void drawLine(unsigned int *d, int stride, int width, int height, float x0, float y0, float x1, float y1,
              unsigned int colour) {
  const float dx = x1 - x0, dy = y1 - y0;
  float length = std::sqrt(dx * dx + dy * dy);
  // Equal end points would divide by zero below; length 1 plots the single point instead.
  if (!(length > 0.0f)) length = 1.0f;
  const int n = std::min(height, static_cast<int>(length));
  for (int k = 0; k < n; ++k) {
    const int x = static_cast<int>(x0 + (k + 0.5f) * dx / length);
    const int y = static_cast<int>(y0 + (k + 0.5f) * dy / length);
    if (x >= 0 && x < width && y >= 0 && y < height) d[static_cast<size_t>(y) * stride + x] = colour;
  }
}

}  // namespace

void MP_UI_DrawRGB48Scaled(float dstWf, float dstHf, float strideF, float srcStrideF, float, float x0, float y0,
                           float x1, float y1, const unsigned short *source, unsigned int *destination, int gamma) {
  const int dstW = static_cast<int>(dstWf), dstH = static_cast<int>(dstHf);
  const int stride = static_cast<int>(strideF), srcStride = static_cast<int>(srcStrideF);
  if (!source || !destination || dstW <= 0 || dstH <= 0) return;
  const float stepX = (x1 - x0) / static_cast<float>(dstW);
  const float stepY = (y1 - y0) / static_cast<float>(dstH);
  // Columns step in fixed point with 14 fraction bits and truncate to a source pixel. With 300
  // source columns on 200, dx is 24576 and column 3 reads (3 * 24576) >> 14 = 4. The 64-bit type
  // leaves room for j * dx.
  const long long fx0 = static_cast<long long>(x0 * 16384.0f);
  const long long dx = static_cast<long long>(stepX * 16384.0f);
  // The clipping display wins over gamma, and the table is rebuilt only when this draw will read
  // it.
  const bool limits = MP_show_limits != 0;
  const bool mapped = !limits && gamma != 0;
  if (mapped) rebuildGammaTable();
  for (int i = 0; i < dstH; ++i) {
    const int sy = static_cast<int>(y0 + static_cast<float>(i) * stepY);
    const unsigned short *row = source + static_cast<size_t>(sy) * srcStride * 3;
    unsigned int *out = destination + static_cast<size_t>(i) * stride;
    for (int j = 0; j < dstW; ++j) {
      const unsigned short *p = row + static_cast<size_t>((fx0 + j * dx) >> 14) * 3;
      out[j] = limits ? clippingColour(p[0], p[1], p[2]) : mapped ? gammaColour(p) : plainColour(p);
    }
  }
}

void MP_UI_DrawWeightmap(float dstWf, float dstHf, float strideF, float srcStrideF, float, float x0, float y0,
                         float x1, float y1, const unsigned short *weight, const short *manual,
                         unsigned int *destination) {
  const int dstW = static_cast<int>(dstWf), dstH = static_cast<int>(dstHf);
  const int stride = static_cast<int>(strideF), srcStride = static_cast<int>(srcStrideF);
  // Both planes are required here, unlike in the colour display, where each may be null.
  if (!weight || !manual || !destination || dstW <= 0 || dstH <= 0) return;
  const short *curve = MP_GetSignedCurveTable();
  const long long fx0 = static_cast<long long>(x0 * 16384.0f);
  const long long dx = static_cast<long long>((x1 - x0) / static_cast<float>(dstW) * 16384.0f);
  const float stepY = (y1 - y0) / static_cast<float>(dstH);
  for (int i = 0; i < dstH; ++i) {
    const size_t sy = static_cast<size_t>(y0 + static_cast<float>(i) * stepY);
    unsigned int *out = destination + static_cast<size_t>(i) * stride;
    for (int j = 0; j < dstW; ++j) {
      const size_t index = sy * srcStride + static_cast<size_t>((fx0 + j * dx) >> 14);
      // The clamp follows the shift, so a strongly negative manual value ends as black and an
      // excess as white.
      const int g = std::clamp(effectiveWeight(weight, manual, curve, index) >> 8, 0, 255);
      out[j] = 0xFF000000u | static_cast<unsigned>(g) * 0x010101u;
    }
  }
}

void MP_UI_DrawWeightColor(int dstW, int dstH, int stride, int srcW, int srcH, float x0, float y0, float x1, float y1,
                           const unsigned short *image, float blend, const unsigned short *weight1,
                           const unsigned short *weight2, const unsigned short *weight3, const short *manual1,
                           const short *manual2, const short *manual3, unsigned int *destination, int gamma) {
  if (!image || !destination || dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0) return;
  const short *curve = MP_GetSignedCurveTable();
  // Blend as a 14-bit fraction. The later shift by 22 removes these 14 bits and the low 8 bits of
  // the 16-bit channel. With blend 0.25, channel 40000 and weight 65535: (12288 * 40000 + 4096 *
  // 65535) >> 22 = 181.
  const long long blend14 = static_cast<long long>(blend * 16384.0f);
  const long long inverse = 16384 - blend14;
  const bool limits = MP_show_limits != 0;
  const bool mapped = !limits && gamma != 0;
  if (mapped) rebuildGammaTable();
  const unsigned short *weights[3] = {weight1, weight2, weight3};
  const short *manuals[3] = {manual1, manual2, manual3};
  for (int i = 0; i < dstH; ++i) {
    // Holds the row at the last source row when the rectangle reaches past the bottom.
    const float yf = std::min(static_cast<float>(srcH - 1), y0 + static_cast<float>(i) * (y1 - y0) / dstH);
    const size_t y = static_cast<size_t>(yf);
    unsigned int *out = destination + static_cast<size_t>(i) * stride;
    for (int j = 0; j < dstW; ++j) {
      const size_t x = static_cast<size_t>(x0 + static_cast<float>(j) * (x1 - x0) / dstW);
      const size_t index = y * srcW + x;
      const unsigned short *p = image + index * 3;
      long long c[3];
      if (limits) {
        const unsigned int clip = clippingColour(p[0], p[1], p[2]);
        // The clipping colour has 8-bit channels; times 256 they match the 16-bit scale that the
        // mix below expects.
        c[0] = ((clip >> 16) & 0xFF) * 256;
        c[1] = ((clip >> 8) & 0xFF) * 256;
        c[2] = (clip & 0xFF) * 256;
      } else {
        for (int k = 0; k < 3; ++k) c[k] = mapped ? g_DisplayGammaTable[p[k]] : p[k];
      }
      unsigned int pixel = 0xFF000000u;
      for (int k = 0; k < 3; ++k) {
        long long w = effectiveWeight(weights[k], manuals[k], curve, index);
        // Only a manual plane can push the sum out of range; without one it is the stored 16-bit
        // weight or 0.
        if (manuals[k]) w = std::clamp<long long>(w, 0, 65535);
        const long long channel = std::clamp<long long>((inverse * c[k] + blend14 * w) >> 22, 0, 255);
        // k = 0, 1, 2 lands in the red, green and blue byte, so each exposure tints one channel.
        pixel |= static_cast<unsigned>(channel) << (16 - 8 * k);
      }
      out[j] = pixel;
    }
  }
}

int MP_UI_DrawHistogram(const unsigned short *source, unsigned int *destination, int stride, int srcW, int srcH,
                        int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative, int fullGrid) {
  if (!destination) return -2;
  if (width <= 0 || height <= 0) return source ? 0 : -2;
  // Background and grid come before the source check, so a missing picture still leaves an empty
  // diagram.
  for (int y = 0; y < height; ++y) std::fill_n(destination + static_cast<size_t>(y) * stride, width, 0xFF202020u);
  histogramGrid(destination, stride, width, height, fullGrid);
  if (!source) return -2;
  std::vector<long long> bins[4];  // red, green, blue, luminance
  try {
    // One cell more than there are columns, as the bin index is limited to width and not to width
    // - 1.
    for (auto &b : bins) b.assign(static_cast<size_t>(width) + 1, 0);
  } catch (...) {
    return -1;
  }
  float wr = 0, wg = 0, wb = 0;
  MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
  // Samples a coarse raster of about 150 steps per side, but never closer than every fourth pixel:
  // 6000 columns give a step of 40, 400 columns a step of 4.
  const int stepY = std::max(4, srcH / 150), stepX = std::max(4, srcW / 150);
  const long long ir = static_cast<long long>(wr * 256), ig = static_cast<long long>(wg * 256),
                  ib = static_cast<long long>(wb * 256);
  for (int y = 0; y < srcH; y += stepY) {
    for (int x = 0; x < srcW; x += stepX) {
      const unsigned short *p = source + (static_cast<size_t>(y) * srcW + x) * 3;
      for (int k = 0; k < 3; ++k) ++bins[k][std::min<long long>(width, (static_cast<long long>(width) * p[k]) >> 16)];
      const long long l = std::clamp<long long>((ir * p[0] + ig * p[1] + ib * p[2]) >> 8, 0, 65535);
      ++bins[3][std::min<long long>(width, (static_cast<long long>(width) * l) >> 16)];
    }
  }
  // Smoothing radius: none below 50 columns, else at least 1; at 300 columns it is 2, an average
  // over 5 bins.
  const int r = width >= 50 ? std::max(1, width / 150) : 0;
  if (r > 0) {
    std::vector<long long> temp(static_cast<size_t>(width));
    for (auto &b : bins) {
      for (int i = 0; i < width; ++i) {
        long long sum = 0;
        // The factor 64 keeps fractions alive through the integer division; it cancels out later
        // because heights are taken relative to top. Beyond the ends the edge bin is repeated.
        for (int j = -r; j <= r; ++j) sum += b[std::clamp(i + j, 0, width - 1)] * 64;
        temp[i] = sum / (2 * r + 1);
      }
      // The averages are gathered in temp first, since writing them straight into the bins would
      // feed smoothed values into the next sums.
      std::copy(temp.begin(), temp.end(), b.begin());
    }
  }
  if (cumulative)
    for (auto &b : bins)
      for (int i = 1; i < width; ++i) b[i] += b[i - 1];
  const bool shown[4] = {showRed != 0, showGreen != 0, showBlue != 0, showLuminance != 0};
  // Starting at 1 avoids a division by zero when no sample was counted or no curve is shown.
  long long top = 1;
  // The scale ignores the outer r + 1 bins on each side, so a spike of pure black or white does
  // not flatten the rest. Those bins may then rise above the diagram, which is why the rows below
  // are limited to 0.
  for (int k = 0; k < 4; ++k)
    if (shown[k])
      for (int i = r + 1; i <= width - r - 2; ++i) top = std::max(top, bins[k][i]);
  // First row of a curve's area: a bin equal to top gives row 0, while an empty bin or a hidden
  // curve gives height, which fills nothing.
  const auto curveTop = [&](int k, int i) {
    return shown[k] ? height - static_cast<int>(static_cast<double>(bins[k][i]) / top * height) : height;
  };
  for (int i = 0; i < width; ++i) {
    // The fill brightens from left to right with the tone the column stands for.
    const unsigned m = static_cast<unsigned>(static_cast<float>(i) / width * 255.0f);
    const int lumTop = std::max(0, curveTop(3, i));
    int start = height;
    for (int k = 0; k < 4; ++k) start = std::min(start, curveTop(k, i));
    start = std::max(0, start);
    for (int row = start; row < height; ++row) {
      unsigned int &px = destination[static_cast<size_t>(row) * stride + i];
      // The luminance area covers the channel areas, so they show only where they rise above it.
      if (row >= lumTop) {
        px = 0xFF000000u | m * 0x010101u;
        continue;
      }
      // Starts from the background's 0x20, so a channel without a curve at this row keeps the
      // background level.
      unsigned c[3] = {0x20, 0x20, 0x20};
      for (int k = 0; k < 3; ++k)
        if (curveTop(k, i) < row) c[k] = std::min(255u, m + c[k]);
      px = 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2];
    }
  }
  const unsigned int colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  // Outlines go over the fills, luminance last and therefore on top.
  for (int k = 0; k < 4; ++k) {
    if (!shown[k]) continue;
    const auto y = [&](int i) {
      // The 0.9 lowers the outline slightly: at height 100 a full bin gives row 1. An empty bin
      // gives row 100, just below the picture, where drawLine drops it.
      return static_cast<float>(height - static_cast<int>(static_cast<double>(bins[k][i]) / top * height - 0.9));
    };
    for (int i = 0; i + 1 < width; ++i)
      drawLine(destination, stride, width, height, static_cast<float>(i), y(i), static_cast<float>(i + 1), y(i + 1),
               colours[k]);
  }
  // Drawn a second time because the fills have covered the first grid.
  histogramGrid(destination, stride, width, height, fullGrid);
  return 0;
}
