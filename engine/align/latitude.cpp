/*
 * Brings a picture's mean luminance to a target with a power curve, worked out on histograms and
 * applied through a 65536-entry table. The picture is reduced once to 4096 bins per channel, so
 * each trial exponent costs a pass over the bins, not the pixels. The exponent is measured on the
 * preview alone, and one table then maps both images.
 */
#include "engine/align/latitude.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/types.h"

namespace {

constexpr int kBins = 4096;
constexpr float kLowestLog = -4.0f;  // exponent 1/16
constexpr float kHighestLog = 4.0f;  // exponent 16

struct Histograms {
  std::vector<double> r, g, b;
  double pixels = 0;
};

Histograms collect(int w, int h, const unsigned short *image) {
  Histograms hist;
  hist.r.assign(kBins, 0.0);
  hist.g.assign(kBins, 0.0);
  hist.b.assign(kBins, 0.0);
  const int64_t count = static_cast<int64_t>(w) * h;
  const unsigned short *p = image;
  for (int64_t i = 0; i < count; ++i, p += 3) {
    // Dropping four bits keeps the index in range: 65535 >> 4 is 4095, the last bin.
    hist.r[p[0] >> 4] += 1.0;
    hist.g[p[1] >> 4] += 1.0;
    hist.b[p[2] >> 4] += 1.0;
  }
  hist.pixels = static_cast<double>(count);
  return hist;
}

// Mean luminance after the power curve with exponent e.
double meanAfter(const Histograms &hist, double e, float lr, float lg, float lb) {
  double r = 0, g = 0, b = 0;
  for (int i = 0; i < kBins; ++i) {
    // Each bin counts at its centre, so bin 0 stands for 0.5 / 4096 rather than black.
    const double v = std::pow((i + 0.5) / kBins, e);
    r += hist.r[i] * v;
    g += hist.g[i] * v;
    b += hist.b[i] * v;
  }
  return (r * lr + g * lg + b * lb) / hist.pixels;
}

void applyTable(const unsigned short *table, int64_t values, const unsigned short *source, unsigned short *destination) {
  // Each value is read before its own slot is written, so source and destination may be one
  // buffer.
  for (int64_t i = 0; i < values; ++i) destination[i] = table[source[i]];
}

}  // namespace

float MP_CalcLatitudeExponent(int w, int h, const unsigned short *image, float target) {
  if (!image || w <= 0 || h <= 0) return 1.0f;
  float lr, lg, lb;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  const Histograms hist = collect(w, h, image);
  const double goal = std::clamp(static_cast<double>(target), 0.0, 1.0);
  // The mean falls as the exponent grows: bisection on log2 of the exponent.
  double lo = kLowestLog, hi = kHighestLog;
  // The two end checks return the nearest limit for a goal out of reach; past them the goal lies
  // between lo and hi.
  if (meanAfter(hist, std::exp2(lo), lr, lg, lb) <= goal) return std::exp2f(kLowestLog);
  if (meanAfter(hist, std::exp2(hi), lr, lg, lb) >= goal) return std::exp2f(kHighestLog);
  // Forty halvings shrink the range of 8 to about 7e-12, finer than the float result.
  for (int k = 0; k < 40; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (meanAfter(hist, std::exp2(mid), lr, lg, lb) > goal)
      lo = mid;
    else
      hi = mid;
  }
  return static_cast<float>(std::exp2(0.5 * (lo + hi)));
}

int MP_FindLatitudeExponent(int w, int h, int w2, int h2, float current, float target, unsigned short *source,
                            unsigned short *destination, unsigned short *previewSource,
                            unsigned short *previewDestination) {
  if (!previewSource || !previewDestination) return MP_ZEROPOINTER;
  if (w2 <= 0 || h2 <= 0) return MP_NORESOLUTION;
  if (std::fabs(current - target) <= 0.001f) return MP_SUCCESS;
  // One null pointer of the pair is enough to skip the full-size image, and w and h then go
  // unchecked.
  const bool full = source && destination;
  if (full && (w <= 0 || h <= 0)) return MP_NORESOLUTION;
  const float e = MP_CalcLatitudeExponent(w2, h2, previewSource, target);
  auto *table = static_cast<unsigned short *>(std::malloc(65536 * sizeof(unsigned short)));
  if (!table) return MP_OUTOFMEMORY;
  // With e = 0.5, entry 16384 becomes 32768; 0 and 65535 map to themselves.
  for (int i = 0; i < 65536; ++i)
    table[i] = static_cast<unsigned short>(std::lround(std::pow(i / 65535.0, static_cast<double>(e)) * 65535.0));
  if (full) applyTable(table, static_cast<int64_t>(w) * h * 3, source, destination);
  applyTable(table, static_cast<int64_t>(w2) * h2 * 3, previewSource, previewDestination);
  std::free(table);
  return MP_SUCCESS;
}
