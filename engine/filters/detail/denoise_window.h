#pragma once
// The 3 x 3 window of the small denoise kernels (min-max, median, average):
// rows outside the picture repeat the edge row; columns outside repeat the
// edge column, or in panorama mode wrap around the width (the left
// neighbour of column 0 is the last column).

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
