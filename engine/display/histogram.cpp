// The histogram diagram of diagrams.h.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/display/diagrams.h"
#include "engine/display/histogram_bins.h"
#include "engine/framework/framework_alloc.h"

namespace {

constexpr uint32_t kBackground = 0xFF202020u;
constexpr uint32_t kGrid = 0xFF606060u;

// Grid lines at fifths: rows height - 1, height - 1 - s, ... and columns 0,
// t, 2t, ...; without fullGrid only the lines on the frame.
void drawGrid(uint32_t *destination, int stride, int width, int height, int fullGrid) {
  // Below five rows the quotient is 0, and a step of 0 would never leave the loop.
  const int s = std::max(1, height / 5);
  const int t = std::max(1, width / 5);
  for (int y = height - 1; y >= 0; y -= s) {
    // Only the value 1 asks for the inner lines; any other value counts as off.
    if (fullGrid != 1 && y != height - 1 && y != 0) continue;
    uint32_t *line = destination + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; x += 2) line[x] = kGrid;
  }
  for (int x = 0; x < width; x += t) {
    if (fullGrid != 1 && x != 0 && x != width - 1) continue;
    for (int y = 0; y < height; y += 2) destination[static_cast<ptrdiff_t>(y) * stride + x] = kGrid;
  }
}

// The five work arrays of width + 1 bins: red, green, blue, luminance and
// the smoothing's temporary, freed together.
struct Bins {
  // Starting from null lets the destructor run after an allocation that stopped halfway, as free
  // ignores null.
  long long *array[5] = {};
  ~Bins() {
    for (long long *a : array) std::free(a);
  }
  bool allocate(int width) {
    for (long long *&a : array) {
      a = static_cast<long long *>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) + 1, sizeof(long long)));
      if (!a) return false;
      // The counting only increments, so the arrays must start at zero. The extra entry takes
      // index width, the highest that binOf can return.
      std::fill_n(a, width + 1, 0LL);
    }
    return true;
  }
};

// trunc(v), for curve heights; a bin far above the scale (the edge bins are
// not part of it) stays a large int.
inline int truncHeight(double v) { return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9)); }

inline int binOf(long long value, int width) {
  return static_cast<int>(std::clamp<long long>(value, 0, width));
}

}  // namespace

int MP_UI_CalcHistogramBins(const unsigned short *source, int srcW, int srcH, int width, int cumulative,
                            long long *const bins[4], long long *temp) {
  long long *const lum = bins[3];
  // Sampling on a sparse grid: at most about 150 x 150 points.
  float wr = 0.0f, wg = 0.0f, wb = 0.0f;
  MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
  const int stepY = std::max(4, srcH / 150), stepX = std::max(4, srcW / 150);
  // Weights become whole 256ths, and the shift by 8 after the weighted sum takes that factor out
  // again.
  const long long ir = static_cast<long long>(wr * 256.0f), ig = static_cast<long long>(wg * 256.0f),
                  ib = static_cast<long long>(wb * 256.0f);
  // Up to this width the bins come from integer shifts, above it from float arithmetic. At width
  // 256 a value of 32768 lands in bin 128 and 65535 in bin 255.
  const bool integerBins = width <= 16383;
  for (int y = 0; y < srcH; y += stepY) {
    const unsigned short *p = source + static_cast<size_t>(y) * srcW * 3;
    for (int x = 0; x < srcW; x += stepX) {
      const unsigned short *q = p + static_cast<size_t>(x) * 3;
      if (integerBins) {
        for (int k = 0; k < 3; ++k) ++bins[k][binOf((static_cast<long long>(width) * q[k]) >> 16, width)];
        const long long l = (ir * q[0] + ig * q[1] + ib * q[2]) >> 8;
        ++lum[binOf((static_cast<long long>(width) * l) >> 16, width)];
      } else {
        for (int k = 0; k < 3; ++k)
          ++bins[k][binOf(static_cast<long long>(static_cast<float>(width) * q[k] / 65536.0f), width)];
        const float l = wr * q[0] + wg * q[1] + wb * q[2];
        ++lum[binOf(static_cast<long long>(static_cast<float>(width) * l / 65536.0f), width)];
      }
    }
  }

  // A width of 300 gives radius 2, a window of five bins; panels narrower than 50 keep their raw
  // counts.
  const int r = width >= 50 ? std::max(1, width / 150) : 0;
  if (r > 0) {
    for (int k = 0; k < 4; ++k) {
      long long *b = bins[k];
      for (int i = 0; i < width; ++i) {
        long long sum = 0;
        // The factor 64 keeps fractions through the integer division: a lone count with radius 1
        // becomes 64 / 3 = 21 instead of 0. Past the ends the edge bins repeat.
        for (int j = -r; j <= r; ++j) sum += b[std::clamp(i + j, 0, width - 1)] * 64;
        temp[i] = sum / (2 * r + 1);
      }
      // Written back after the full sweep, because later bins still need their unsmoothed
      // neighbours.
      std::copy_n(temp, width, b);
    }
  }
  if (cumulative)
    for (int k = 0; k < 4; ++k)
      for (int i = 1; i < width; ++i) bins[k][i] += bins[k][i - 1];
  // The caller needs the radius to keep the smeared edge bins out of its scale.
  return r;
}

int MP_UI_DrawHistogram(const unsigned short *source, uint32_t *destination, int stride, int srcW, int srcH,
                        int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative, int fullGrid) {
  if (!destination || width <= 0 || height <= 0) return MP_ZEROPOINTER;
  // Background and grid come before the source check, so a panel without a picture still shows an
  // empty grid, although the call reports MP_ZEROPOINTER.
  for (int y = 0; y < height; ++y) std::fill_n(destination + static_cast<ptrdiff_t>(y) * stride, width, kBackground);
  drawGrid(destination, stride, width, height, fullGrid);
  if (!source || srcW <= 0 || srcH <= 0) return MP_ZEROPOINTER;

  Bins bins;
  if (!bins.allocate(width)) return MP_OUTOFMEMORY;
  long long *const temp = bins.array[4];

  const int r = MP_UI_CalcHistogramBins(source, srcW, srcH, width, cumulative, bins.array, temp);

  // Scale: the largest inner bin of the shown curves.
  const bool shown[4] = {showRed != 0, showGreen != 0, showBlue != 0, showLuminance != 0};
  long long largest = 1;
  // Smoothing spreads the first and last bins over r neighbours, so the scale skips r + 1 bins at
  // each end; width 300 with r = 2 searches 3..296. Pure black or white then cannot flatten the
  // curves.
  for (int k = 0; k < 4; ++k)
    if (shown[k])
      for (int i = r + 1; i <= width - r - 2; ++i) largest = std::max(largest, bins.array[k][i]);
  const double g = static_cast<double>(largest);
  // The largest inner bin reaches row 0, and half of it row 50 of 100. Edge bins can give negative
  // rows, which the fill clamps. A hidden curve returns height, so it never covers a row.
  const auto curveTop = [&](int k, int i) {
    return shown[k] ? height - truncHeight(static_cast<double>(bins.array[k][i]) / g * height) : height;
  };

  // Filled areas: colour shares above the luminance ramp.
  for (int i = 0; i < width; ++i) {
    const uint32_t m = static_cast<uint32_t>(static_cast<float>(i) / static_cast<float>(width) * 255.0f);
    int tops[4];
    for (int k = 0; k < 4; ++k) tops[k] = curveTop(k, i);
    const int lumTop = std::max(0, tops[3]);
    // Filling starts at the highest shown curve and leaves the rows above it as they were.
    int start = height;
    for (int k = 0; k < 4; ++k)
      if (shown[k]) start = std::min(start, tops[k]);
    start = std::max(0, start);
    for (int y = start; y < height; ++y) {
      uint32_t &pixel = destination[static_cast<ptrdiff_t>(y) * stride + i];
      // The luminance area replaces the pixel, while the colour areas above it add to the
      // background or grid already there.
      if (y >= lumTop) {
        pixel = 0xFF000000u | m * 0x010101u;
        continue;
      }
      uint32_t out = 0xFF000000u;
      for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        uint32_t c = (pixel >> shift) & 0xFF;
        // Each curve brightens only its own channel, held at 255, so overlapping red and green
        // areas turn yellow.
        if (tops[k] < y) c = std::min(255u, c + m);
        out |= c << shift;
      }
      pixel = out;
    }
  }

  // Curves, red, green, blue, then luminance on top.
  static const int kColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  for (int k = 0; k < 4; ++k) {
    if (!shown[k]) continue;
    const long long *b = bins.array[k];
    // Taking off 0.9 before truncation puts the line about one row below curveTop: half scale at
    // height 100 gives row 51 instead of 50. An empty bin still gives row height.
    const auto y = [&](int i) {
      return static_cast<float>(height - truncHeight(static_cast<double>(b[i]) / g * height - 0.9));
    };
    for (int i = 0; i + 1 < width; ++i)
      MP_UI_DrawLine(destination, stride, width, height, static_cast<float>(i), y(i), static_cast<float>(i + 1),
                     y(i + 1), kColours[k][0], kColours[k][1], kColours[k][2]);
  }
  // Drawn again because the filled areas have covered the first grid.
  drawGrid(destination, stride, width, height, fullGrid);
  return MP_SUCCESS;
}
