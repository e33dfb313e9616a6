#pragma once
// Six-point curves in a row of the kernel parameter record: x = 0, 0.2, ..,
// 1 at the even and the curve's y values at the odd positions of the row.

#include "engine/core/params.h"

inline void MP_SetCurveRow(MP_Params &record, int row, const float y[6]) {
  static constexpr float kX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (int i = 0; i < 6; ++i) {
    record.p[row][2 * i] = kX[i];
    record.p[row][2 * i + 1] = y[i];
  }
}

// The same with every y equal.
inline void MP_SetFlatCurveRow(MP_Params &record, int row, float y) {
  const float ys[6] = {y, y, y, y, y, y};
  MP_SetCurveRow(record, row, ys);
}
