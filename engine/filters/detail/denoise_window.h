#pragma once
// The 3 x 3 window of the small denoise kernels (min-max, median, average,
// gap fill, iterative): rows outside the picture repeat the edge row;
// columns outside repeat the edge column, or in panorama mode wrap around
// the width (the left neighbour of column 0 is the last column). Also the
// window's median and the min-max filter factor that several of them share.

#include <cstddef>
#include <cstdint>

inline int MP_denoiseRow(int y, int height) { return y < 0 ? 0 : (y >= height ? height - 1 : y); }

inline int MP_denoiseColumn(int x, int width, bool panorama) {
  if (panorama) {
    if (x < 0) return x + width;
    return x >= width ? x - width : x;
  }
  return x < 0 ? 0 : (x >= width ? width - 1 : x);
}

// The three columns x - 1, x, x + 1 of pixel x.
struct MP_DenoiseColumns {
  int left, centre, right;
};
inline MP_DenoiseColumns MP_denoiseColumns(int x, int width, bool panorama) {
  return {MP_denoiseColumn(x - 1, width, panorama), x, MP_denoiseColumn(x + 1, width, panorama)};
}

// Compare-exchange without a branch (the compiler makes min and max conditional moves).
inline void MP_denoiseOrder(uint16_t& a, uint16_t& b) {
  const uint16_t lo = a < b ? a : b;
  const uint16_t hi = a < b ? b : a;
  a = lo;
  b = hi;
}

// The fifth smallest of nine: each row of the window sorted, then the
// median of the largest row minimum, the middle row median and the smallest
// row maximum.
inline uint16_t MP_denoiseMedian9(uint16_t a0, uint16_t a1, uint16_t a2, uint16_t b0, uint16_t b1, uint16_t b2,
                                  uint16_t c0, uint16_t c1, uint16_t c2) {
  MP_denoiseOrder(a0, a1), MP_denoiseOrder(a1, a2), MP_denoiseOrder(a0, a1);
  MP_denoiseOrder(b0, b1), MP_denoiseOrder(b1, b2), MP_denoiseOrder(b0, b1);
  MP_denoiseOrder(c0, c1), MP_denoiseOrder(c1, c2), MP_denoiseOrder(c0, c1);
  uint16_t lo = a0 > b0 ? a0 : b0;
  lo = lo > c0 ? lo : c0;
  uint16_t hi = a2 < b2 ? a2 : b2;
  hi = hi < c2 ? hi : c2;
  MP_denoiseOrder(a1, b1), MP_denoiseOrder(b1, c1), MP_denoiseOrder(a1, b1);
  uint16_t mid = b1;
  MP_denoiseOrder(lo, mid), MP_denoiseOrder(mid, hi), MP_denoiseOrder(lo, mid);
  return mid;
}

// The strength terms of a min-max pass for a base strength s0 (0..0.99).
struct MP_MinMaxStrength {
  float gain = 1.0f;  // (1 - s0^4) x 10 + 1
  float s = 0.0f;     // s0^0.25
};

// The min-max filter factor F of pixel (x, y) from its 3 x 3 neighbourhood
// of the luminance plane: 1 where the centre L is 0 or the window is
// uniform, else (1 - s) + s (ratio (1 - Y) + Y) with the edge weight
// Y = min(1, (max - min) / 65535 x gain) and ratio = ratio(sum, L), the
// window's mean over the centre. `centre` receives L.
template <typename Ratio>
inline float MP_minMaxFactor(const uint16_t* plane, int width, int height, int x, int y, bool panorama,
                             const MP_MinMaxStrength& strength, Ratio&& ratio, int* centre) {
  const MP_DenoiseColumns cols = MP_denoiseColumns(x, width, panorama);
  const size_t rows[3] = {static_cast<size_t>(MP_denoiseRow(y - 1, height)) * width,
                          static_cast<size_t>(y) * width,
                          static_cast<size_t>(MP_denoiseRow(y + 1, height)) * width};
  const int L = plane[rows[1] + x];
  int lo = L, hi = L, sum = 0;
  const int cs[3] = {cols.left, cols.centre, cols.right};
  for (const size_t r : rows) {
    for (const int c : cs) {
      const int v = plane[r + c];
      lo = v < lo ? v : lo;
      hi = v > hi ? v : hi;
      sum += v;
    }
  }
  *centre = L;
  if (L <= 0 || hi <= lo) return 1.0f;
  float edge = static_cast<float>(hi - lo) * (1.0f / 65535.0f) * strength.gain;
  if (edge > 1.0f) edge = 1.0f;
  const float q = ratio(sum, L);
  return (1.0f - strength.s) + strength.s * (q * (1.0f - edge) + edge);
}
