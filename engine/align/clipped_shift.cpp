#include "engine/align/clipped_shift.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBins = 16384;
constexpr double kLeastRest = 0.01;  // share beside the crowded index that still shows the scene
constexpr double kBandShare = 0.2;   // excluded band: this share of the smaller side, either way
constexpr int kSplitMargin = 256;    // four 8-bit codes

// The first index whose share of samples below it reaches `fraction`.
int IndexAtFraction(const uint32_t *histogram, int64_t count, double fraction) {
  const auto target = static_cast<double>(count) * fraction;
  double below = 0.0;
  for (int i = 0; i < kBins; ++i) {
    if (below >= target) return i;
    below += histogram[i];
  }
  return kBins;
}

double ShareBelow(const uint32_t *histogram, int64_t count, int index) {
  int64_t below = 0;
  for (int i = 0; i < index && i < kBins; ++i) below += histogram[i];
  return static_cast<double>(below) / static_cast<double>(count);
}

}  // namespace

bool MP_ClippedSplitTables(const uint32_t *exposureHistogram, int64_t exposureCount, const uint32_t *masterHistogram,
                           int64_t masterCount, unsigned char *exposureTable, unsigned char *masterTable) {
  if (!exposureHistogram || !masterHistogram || !exposureTable || !masterTable || exposureCount <= 0 ||
      masterCount <= 0)
    return false;
  const int crowded = static_cast<int>(std::max_element(exposureHistogram, exposureHistogram + kBins) - exposureHistogram);
  const double below = ShareBelow(exposureHistogram, exposureCount, crowded);
  const double above = 1.0 - below - static_cast<double>(exposureHistogram[crowded]) / static_cast<double>(exposureCount);
  // The scene shows on the larger side beside the crowded index: below it
  // for clipped white, above it for clipped black.
  const bool sceneBelow = below >= above;
  const double rest = sceneBelow ? below : above;
  if (rest < kLeastRest) return false;
  // The split keeps a few 8-bit codes' distance from the crowded index:
  // a turned or scaled exposure is resampled, and its interpolated samples
  // just beside the clipping belong to the clipped side.
  const int split = sceneBelow ? std::max(1, crowded - kSplitMargin) : std::min(kBins - 1, crowded + 1 + kSplitMargin);
  const double fraction = ShareBelow(exposureHistogram, exposureCount, split);  // the exposure's share below its split
  if (std::min(fraction, 1.0 - fraction) < kLeastRest) return false;

  const double band = kBandShare * std::min(fraction, 1.0 - fraction);
  const int low = IndexAtFraction(masterHistogram, masterCount, fraction - band);
  const int high = std::max(low, IndexAtFraction(masterHistogram, masterCount, fraction + band));
  // The master must show both sides clearly.
  if (ShareBelow(masterHistogram, masterCount, low) < kLeastRest * 0.5 ||
      ShareBelow(masterHistogram, masterCount, high) > 1.0 - kLeastRest * 0.5)
    return false;
  // Level 0 is the scene's side in both pictures, 1 the clipped side.
  const unsigned char sceneSide = sceneBelow ? 0 : 1, clippedSide = sceneBelow ? 1 : 0;
  for (int i = 0; i < kBins; ++i) {
    exposureTable[i] = i < split ? sceneSide : clippedSide;
    masterTable[i] = i < low ? sceneSide : (i >= high ? clippedSide : MP_MTB_EXCLUDED);
  }
  return true;
}

float MP_CompareShiftedExcluding(const unsigned char *reference, const unsigned char *bitmap, int w, int h, int dx,
                                 int dy) {
  if (!reference || !bitmap || w <= 0 || h <= 0) return 0.0f;
  const int y0 = (std::max(0, -dy) + 3) / 4 * 4, y1 = h - std::max(0, dy);
  const int x0 = (std::max(0, -dx) + 3) / 4 * 4, x1 = w - std::max(0, dx);
  int64_t both = 0, either = 0;
  for (int y = y0; y < y1; y += 4) {
    const unsigned char *r = reference + static_cast<size_t>(y) * w;
    const unsigned char *b = bitmap + static_cast<size_t>(y + dy) * w + dx;
    for (int x = x0; x < x1; x += 4) {
      if (r[x] == MP_MTB_EXCLUDED) continue;
      both += (r[x] | b[x]) == 0;
      either += (r[x] & b[x]) == 0;
    }
  }
  return either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
}

MP_ShiftSearch MP_ClimbShiftExcluding(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                      int radius, MP_ShiftSearch from) {
  const MP_ShiftSearch none{0, 0, MP_CompareShiftedExcluding(reference, bitmap, w, h, 0, 0)};
  if (!reference || !bitmap || w <= 0 || h <= 0 || radius <= 0) return none;
  const bool fromInside = std::abs(from.dx) <= radius && std::abs(from.dy) <= radius;
  return MP_ClimbShifts(&MP_CompareShiftedExcluding, reference, bitmap, w, h, radius, fromInside ? from.dx : 0,
                        fromInside ? from.dy : 0);
}
