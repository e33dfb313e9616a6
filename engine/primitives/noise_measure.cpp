/*
 * Each job sums its own band and writes only its own result slot, so the bands share nothing but
 * the read-only context.
 */
#include "engine/primitives/noise_measure.h"

#include "engine/engine.h"

#include <cstdlib>

void MP_EstimateDeNoiseRows(TaskFuncParams params) {
  const MP_NoiseJobContext &c = *static_cast<const MP_NoiseJobContext *>(params.context);
  const int s = c.step < 1 ? 1 : c.step;
  const int y0 = params.firstRow > 1 ? params.firstRow : 1;
  const int y1 = params.endRow < c.height - 1 ? params.endRow : c.height - 1;
  float sum = 0.0f;
  if (y0 < y1) {
    const int w = c.width;
    auto sumAt = [&](int index) {
      const unsigned short *p = c.picture + (size_t)index * 3;
      return (int)p[0] + (int)p[1] + (int)p[2];
    };
    // Sampling restarts at each band's first row: with step 4, a band from row 10 takes 10, 14,
    // 18.
    for (int y = y0; y < y1; y += s) {
      const int up = (y - 1) * w;
      const int mid = y * w;
      const int down = (y + 1) * w;
      for (int x = 1; x < w - 1; x += s) {
        const int t = 4 * sumAt(mid + x) -
                      2 * (sumAt(mid + x - 1) + sumAt(mid + x + 1) + sumAt(up + x) + sumAt(down + x)) +
                      sumAt(up + x - 1) + sumAt(up + x + 1) + sumAt(down + x - 1) + sumAt(down + x + 1);
        // At most 8 * 196605 = 1572840, which float holds exactly.
        sum += (float)std::abs(t);
      }
    }
  }
  // Also stored for a band without interior rows, as 0.
  c.results[params.jobIndex] = sum;
}
