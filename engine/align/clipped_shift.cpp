#include "engine/align/clipped_shift.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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

namespace {

// MP_CompareShiftedExcluding for many shifts of the same two-level bitmaps
// (0 the scene's side, 1 the clipped one, as MP_ClippedSplitTables maps
// them), counted from the exposure's side. A grid sample of the reference
// counts in `either` when it or its partner lies on the scene's side, in
// `both` when both do; so `either` is the samples whose partner is on the
// scene's side plus the reference's scene samples whose partner is not.
// The first are found by visiting only the exposure's scene samples that
// land on the grid for the shift (those of one of the sixteen position
// classes modulo 4), the reference's scene samples in a range by a table of
// running sums. A mostly clipped exposure has few scene samples, so a shift
// costs a fraction of a pass over the grid; the counts are the same.
class ExcludingShifts {
 public:
  ExcludingShifts(const unsigned char *reference, const unsigned char *bitmap, int w, int h)
      : m_reference(reference), m_w(w), m_h(h), m_gw((w + 3) / 4), m_gh((h + 3) / 4) {
    m_sceneSums.assign(static_cast<size_t>(m_gw + 1) * (m_gh + 1), 0);
    for (int gy = 0; gy < m_gh; ++gy) {
      const unsigned char *r = reference + static_cast<size_t>(gy) * 4 * w;
      int64_t row = 0;
      for (int gx = 0; gx < m_gw; ++gx) {
        row += r[gx * 4] == 0;
        m_sceneSums[Sum(gx + 1, gy + 1)] = m_sceneSums[Sum(gx + 1, gy)] + row;
      }
    }
    for (int y = 0; y < h; ++y) {
      const unsigned char *b = bitmap + static_cast<size_t>(y) * w;
      for (int x = 0; x < w; ++x)
        if (b[x] == 0) m_scene[(y & 3) * 4 + (x & 3)].push_back({static_cast<uint16_t>(x >> 2), static_cast<uint16_t>(y >> 2)});
    }
  }

  // True when the grid coordinates fit the sample lists.
  static bool Fits(int w, int h) { return w > 0 && h > 0 && w <= 4 * 65536 && h <= 4 * 65536; }

  float Compare(int dx, int dy) const {
    // The exposure's samples that land on the grid: x = 4 * gx + dx.
    const int rx = ((dx % 4) + 4) % 4, ry = ((dy % 4) + 4) % 4;
    const int kx = (dx - rx) / 4, ky = (dy - ry) / 4;
    int64_t both = 0, partnerScene = 0;
    for (const Sample s : m_scene[ry * 4 + rx]) {
      const int gx = s.x - kx, gy = s.y - ky;
      if (gx < 0 || gy < 0 || gx >= m_gw || gy >= m_gh) continue;
      const unsigned char r = m_reference[static_cast<size_t>(gy) * 4 * m_w + static_cast<size_t>(gx) * 4];
      partnerScene += r != MP_MTB_EXCLUDED;
      both += r == 0;
    }
    // The grid samples whose partner lies inside: 0 <= 4 * g + d < size.
    const int gx0 = std::max(0, CeilDiv(-dx, 4)), gx1 = std::min(m_gw, FloorDiv(m_w - 1 - dx, 4) + 1);
    const int gy0 = std::max(0, CeilDiv(-dy, 4)), gy1 = std::min(m_gh, FloorDiv(m_h - 1 - dy, 4) + 1);
    int64_t referenceScene = 0;
    if (gx1 > gx0 && gy1 > gy0)
      referenceScene = m_sceneSums[Sum(gx1, gy1)] - m_sceneSums[Sum(gx0, gy1)] - m_sceneSums[Sum(gx1, gy0)] +
                       m_sceneSums[Sum(gx0, gy0)];
    const int64_t either = partnerScene + referenceScene - both;
    return either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
  }

 private:
  struct Sample {
    uint16_t x, y;  // grid coordinates of the position's class
  };
  size_t Sum(int gx, int gy) const { return static_cast<size_t>(gy) * (m_gw + 1) + gx; }
  static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
  static int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

  const unsigned char *m_reference;
  int m_w, m_h, m_gw, m_gh;
  std::vector<int64_t> m_sceneSums;  // reference scene samples of the grid, running sums in x and y
  std::vector<Sample> m_scene[16];   // the exposure's scene samples by position modulo 4
};

}  // namespace

MP_ShiftSearch MP_ClimbShiftExcluding(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                      int radius, MP_ShiftSearch from) {
  const MP_ShiftSearch none{0, 0, MP_CompareShiftedExcluding(reference, bitmap, w, h, 0, 0)};
  if (!reference || !bitmap || w <= 0 || h <= 0 || radius <= 0) return none;
  const bool fromInside = std::abs(from.dx) <= radius && std::abs(from.dy) <= radius;
  const int fromDx = fromInside ? from.dx : 0, fromDy = fromInside ? from.dy : 0;
  if (!ExcludingShifts::Fits(w, h)) {
    struct Pair {
      const unsigned char *reference, *bitmap;
      int w, h;
    } pair{reference, bitmap, w, h};
    const MP_ShiftCompare compare = [](const void *context, int dx, int dy) {
      const Pair &p = *static_cast<const Pair *>(context);
      return MP_CompareShiftedExcluding(p.reference, p.bitmap, p.w, p.h, dx, dy);
    };
    return MP_ClimbShifts(compare, &pair, radius, fromDx, fromDy);
  }
  const ExcludingShifts shifts(reference, bitmap, w, h);
  const MP_ShiftCompare compare = [](const void *context, int dx, int dy) {
    return static_cast<const ExcludingShifts *>(context)->Compare(dx, dy);
  };
  return MP_ClimbShifts(compare, &shifts, radius, fromDx, fromDy);
}
