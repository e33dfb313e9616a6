// Weight-map brushes. One shape walker serves the three operations: it
// visits every pixel of the clipped brush square that belongs to the shape,
// with its offsets from the centre; the operations then apply their falloff.

#include "engine/merge/weight_brush.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/settings.h"
#include "engine/merge/merge_internal.h"

using namespace lmv::merge;

namespace {

constexpr int kSmoothMargin = 35;

struct Brush {
  int type;
  int x, y, r;  // truncated centre and radius
  float rf;     // radius as given
  int h2, h8;
};

// Positions and radii far beyond any picture are cut to a range in which
// every later integer sum stays exact.
bool MakeBrush(int type, float x, float y, float radius, Brush &b) {
  if (type < 0 || type > 9) return false;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return false;
  if (radius < 0.0f) return false;
  constexpr float kLimit = 1.0e8f;
  if (std::fabs(x) > kLimit || std::fabs(y) > kLimit || radius > kLimit) return false;
  b.type = type;
  b.x = static_cast<int>(x);
  b.y = static_cast<int>(y);
  b.r = static_cast<int>(radius);
  b.rf = radius;
  b.h2 = b.r / 2;
  b.h8 = b.r / 8;
  return true;
}

bool Outside(const Brush &b, int width, int height) {
  return b.x + b.r < 0 || b.y + b.r < 0 || b.x - b.r >= width || b.y - b.r >= height;
}

inline int Abs(int v) { return v < 0 ? -v : v; }
inline int Max(int a, int b) { return a > b ? a : b; }

// Visits the shape's rows inside the picture: visit(row, dy, first column,
// last column), the columns clipped to the picture; rows without a pixel of
// the shape are left out.
template <class Visit>
void ForShapeRows(const Brush &b, int width, int height, Visit &&visit) {
  const int row0 = Max(b.y - b.r, 0);
  const int row1 = b.y + b.r < height - 1 ? b.y + b.r : height - 1;
  const int colMin = Max(b.x - b.r, 0);
  const int colMax = b.x + b.r < width - 1 ? b.x + b.r : width - 1;
  for (int row = row0; row <= row1; ++row) {
    const int dy = row - b.y;
    int lo = -b.r, hi = b.r;  // column offsets of the shape in this row
    switch (b.type) {
      case 0: {
        const long long rr = static_cast<long long>(b.r) * b.r - static_cast<long long>(dy) * dy;
        const int u = static_cast<int>(std::sqrt(static_cast<double>(rr)));
        lo = -u, hi = u;
        break;
      }
      case 1:
      case 2:
        break;
      case 3: {
        const int u = b.r - Abs(dy) - 1;  // |dx| + |dy| < r
        if (u < 0) continue;
        lo = -u, hi = u;
        break;
      }
      case 4:
        if (Abs(dy) > b.h2) continue;
        break;
      case 5:
        lo = -b.h2, hi = b.h2;
        break;
      case 6:
      case 7: {
        if (row < b.y - b.h2 || row >= b.y + b.h2) continue;
        const int u = b.type == 6 ? row - (b.y - b.h2) : b.y + b.h2 - row;
        lo = -u, hi = u;
        break;
      }
      case 8:
        if (Abs(dy) > b.h8) continue;
        break;
      case 9:
        lo = -b.h8, hi = b.h8;
        break;
      default:
        return;
    }
    if (lo < -b.r) lo = -b.r;
    if (hi > b.r) hi = b.r;
    const int c0 = Max(b.x + lo, colMin);
    const int c1 = b.x + hi < colMax ? b.x + hi : colMax;
    if (c0 <= c1) visit(row, dy, c0, c1);
  }
}

// Visits the shape's pixels inside the picture: visit(column, row, dx, dy).
template <class Visit>
void ForShape(const Brush &b, int width, int height, Visit &&visit) {
  ForShapeRows(b, width, height, [&](int row, int dy, int c0, int c1) {
    for (int col = c0; col <= c1; ++col) visit(col, row, col - b.x, dy);
  });
}

// Falloff of the shape at (dx, dy); the circle is handled by its caller.
float Falloff(const Brush &b, int dx, int dy) {
  const float div = b.rf >= 1.0f ? b.rf : 1.0f;
  const int ax = Abs(dx), ay = Abs(dy);
  switch (b.type) {
    case 1:
      return 1.0f - static_cast<float>(Max(ax, ay)) / div;
    case 2:
    case 6:
    case 7:
      return 0.25f;
    case 3:
      return (1.0f - static_cast<float>(ax + ay) / static_cast<float>(b.r)) * 0.5f;
    case 4:
      return 1.0f - static_cast<float>(Max(2 * ay, ax)) / div;
    case 5:
      return 1.0f - static_cast<float>(Max(ay, 2 * ax)) / div;
    case 8:
      return 1.0f - static_cast<float>(Max(8 * ay, ax)) / div;
    case 9:
      return 1.0f - static_cast<float>(Max(ay, 8 * ax)) / div;
    default:
      return 0.0f;
  }
}

inline short ClampWeight(int v) { return static_cast<short>(v < -32767 ? -32767 : (v > 32767 ? 32767 : v)); }

inline int WrapColumn(long long c, int width) {
  const long long r = c % width;
  return static_cast<int>(r < 0 ? r + width : r);
}

inline int ClampIndex(long long c, int n) { return static_cast<int>(c < 0 ? 0 : (c >= n ? n - 1 : c)); }

}  // namespace

void MP_PaintWeightmapBrushShape(int brushType, int width, int height, float x, float y, short *map, float radius,
                                 float amount) {
  if (!map || width <= 0 || height <= 0) return;
  if (!(amount >= -1.0f)) amount = -1.0f;  // NaN and anything below -1
  if (amount > 1.0f) amount = 1.0f;
  Brush b;
  if (!MakeBrush(brushType, x, y, radius, b) || Outside(b, width, height)) return;
  if (b.type == 0) {
    // (r^2 - dy^2 - dx^2) / rf^2 * amount * 32767, formed in double precision
    // so that the centre of a full stroke reaches 32767 exactly.
    const double rf2 = static_cast<double>(b.rf) * b.rf;
    const double scale = b.rf > 0.0f ? static_cast<double>(amount) * 32767.0 / rf2 : amount * 32767.0;
    const long long r2 = static_cast<long long>(b.r) * b.r;
    ForShape(b, width, height, [&](int col, int row, int dx, int dy) {
      const double q = static_cast<double>(r2 - static_cast<long long>(dy) * dy - static_cast<long long>(dx) * dx);
      short &px = map[static_cast<long long>(row) * width + col];
      px = ClampWeight(px + static_cast<int>(q * scale));
    });
    return;
  }
  ForShape(b, width, height, [&](int col, int row, int dx, int dy) {
    const float q = Falloff(b, dx, dy);
    short &px = map[static_cast<long long>(row) * width + col];
    px = ClampWeight(px + static_cast<int>(q * amount * 32767.0f));
  });
}

void MP_PaintWeightmapBrush(int width, int height, float x, float y, short *map, float radius, float amount) {
  MP_PaintWeightmapBrushShape(MP_brush_type, width, height, x, y, map, radius, amount);
}

void MP_FlattenWeightmapBrush(int width, int height, float x, float y, short *map, float radius) {
  if (!map || width <= 0 || height <= 0) return;
  Brush b;
  if (!MakeBrush(MP_brush_type, x, y, radius, b) || Outside(b, width, height)) return;
  ForShape(b, width, height,
           [&](int col, int row, int, int) { map[static_cast<long long>(row) * width + col] = 0; });
}

namespace {

// Side of the soften brush's work window (the brush square and the blur's
// reach on each side), or 0 when it is too large for the blur's int sizes
// (which counts as missing memory).
long long SmoothWindowSide(const Brush &b) {
  const long long n = 2LL * b.r + 2 * kSmoothMargin;
  return n > 46000 ? 0 : n;
}

// The soften blur of a dab's window (n x n, n = 2 r + 2 margin): one box pass
// of radius `kSmoothMargin` across and one down, edges clamped, normalised
// like the engine's signed 16-bit blur (MP_BlurShortBuffer): k = 65536 /
// (2 margin + 1), out = (k * (S >> 8)) >> 8. Only the centre the blend reads,
// rows and columns margin .. n - margin, is computed, and with int sums
// (71 samples of 16 bits, times k, stay far inside an int): the same values
// the whole-window blur gives there.
void BlurWindowCentre(short *window, short *temp, int *acc, int n) {
  constexpr int r = kSmoothMargin;
  constexpr int k = 65536 / (2 * r + 1);
  static_assert((2 * r + 1) * 32768LL / 256 * k < (1LL << 31), "the sums fit an int");
  // S >> 8 fits a short, so the product is one of 16-bit values, which the
  // compiler vectorises.
  static_assert((2 * r + 1) * 32768 / 256 < 32768, "S >> 8 fits a short");
  const auto norm = [](int sum) { return static_cast<short>((k * static_cast<short>(sum >> 8)) >> 8); };
  const auto clamp = [n](int i) { return i < 0 ? 0 : (i >= n ? n - 1 : i); };
  const int lo = r, hi = n - r;  // inclusive
  const int columns = hi - lo + 1;
  // Across: every row, the centre columns. The sliding sum is split into the
  // steps (sample entering minus sample leaving), their running total and
  // the normalisation, so that only the running total is a serial chain.
  for (int y = 0; y < n; ++y) {
    const short *s = window + static_cast<long long>(y) * n;
    short *d = temp + static_cast<long long>(y) * n + lo;
    int sum = 0;
    for (int i = lo - r; i <= lo + r; ++i) sum += s[i];
    acc[0] = sum;
    // Column lo + j takes in sample lo + j + r; only the last (j = columns -
    // 1, sample n) lies past the edge and repeats the last sample.
    for (int j = 1; j < columns - 1; ++j) acc[j] = s[lo + j + r] - s[lo + j - 1 - r];
    if (columns > 1) acc[columns - 1] = s[clamp(lo + columns - 1 + r)] - s[lo + columns - 2 - r];
    for (int j = 1; j < columns; ++j) acc[j] += acc[j - 1];
    for (int j = 0; j < columns; ++j) d[j] = norm(acc[j]);
  }
  // Down: the centre rows of the centre columns, back into the window.
  for (int c = 0; c < columns; ++c) acc[c] = 0;
  for (int i = lo - r; i <= lo + r; ++i) {
    const short *s = temp + static_cast<long long>(clamp(i)) * n + lo;
    for (int c = 0; c < columns; ++c) acc[c] += s[c];
  }
  for (int y = lo; y <= hi; ++y) {
    short *d = window + static_cast<long long>(y) * n + lo;
    for (int c = 0; c < columns; ++c) d[c] = norm(acc[c]);
    const short *add = temp + static_cast<long long>(clamp(y + r + 1)) * n + lo;
    const short *sub = temp + static_cast<long long>(y - r) * n + lo;
    for (int c = 0; c < columns; ++c) acc[c] += add[c] - sub[c];
  }
}

// One soften dab: the window around the brush (n x n samples) is copied out,
// its centre blurred with `temp` (as large) and `acc` (n ints) as work space,
// and the shape's pixels are blended towards it.
void SmoothDab(const Brush &b, int width, int height, short *map, long long n, bool wrap, short *window,
               short *temp, int *acc) {
  const long long left = static_cast<long long>(b.x) - b.r - kSmoothMargin;
  const long long top = static_cast<long long>(b.y) - b.r - kSmoothMargin;
  const bool inside = left >= 0 && top >= 0 && left + n <= width && top + n <= height;
  for (long long i = 0; i < n; ++i) {
    short *out = window + i * n;
    if (inside) {
      std::memcpy(out, map + (top + i) * width + left, static_cast<size_t>(n) * sizeof(short));
      continue;
    }
    const short *src = map + static_cast<long long>(ClampIndex(top + i, height)) * width;
    for (long long j = 0; j < n; ++j) {
      const long long c = left + j;
      out[j] = src[wrap ? WrapColumn(c, width) : ClampIndex(c, width)];
    }
  }

  BlurWindowCentre(window, temp, acc, static_cast<int>(n));

  // The blend runs a row at a time with the shape's falloff chosen once per
  // dab, so that the compiler can vectorise it. The window's side is at most
  // 46000, so r^2 - dx^2 - dy^2 is exact in an int.
  const int r2 = b.r * b.r;
  const float rf2 = b.rf * b.rf;
  const float div = b.rf >= 1.0f ? b.rf : 1.0f;
  const auto blendRows = [&](auto alpha) {
    ForShapeRows(b, width, height, [&](int row, int dy, int c0, int c1) {
      short *px = map + static_cast<long long>(row) * width + c0;
      const short *blurred = window + (row - top) * n + (c0 - left);
      const int dx0 = c0 - b.x;
      const int count = c1 - c0 + 1;
      for (int i = 0; i < count; ++i) {
        const float a = alpha(dx0 + i, dy);
        const float v = (1.0f - a) * static_cast<float>(px[i]) + a * static_cast<float>(blurred[i]);
        px[i] = ClampWeight(static_cast<int>(v));
      }
    });
  };
  switch (b.type) {
    case 0:
      if (rf2 > 0.0f)
        blendRows([&](int dx, int dy) { return static_cast<float>(r2 - dy * dy - dx * dx) / rf2; });
      else
        blendRows([](int, int) { return 0.0f; });
      break;
    case 1:
      blendRows([&](int dx, int dy) { return (1.0f - static_cast<float>(Max(Abs(dx), Abs(dy))) / div) * 0.5f; });
      break;
    case 3:
      blendRows([&](int dx, int dy) {
        return (1.0f - static_cast<float>(Abs(dx) + Abs(dy)) / static_cast<float>(b.r)) * 0.5f;
      });
      break;
    case 4:
      blendRows([&](int dx, int dy) { return (1.0f - static_cast<float>(Max(2 * Abs(dy), Abs(dx))) / div) * 0.5f; });
      break;
    case 5:
      blendRows([&](int dx, int dy) { return (1.0f - static_cast<float>(Max(Abs(dy), 2 * Abs(dx))) / div) * 0.5f; });
      break;
    case 8:
      blendRows([&](int dx, int dy) { return (1.0f - static_cast<float>(Max(8 * Abs(dy), Abs(dx))) / div) * 0.5f; });
      break;
    case 9:
      blendRows([&](int dx, int dy) { return (1.0f - static_cast<float>(Max(Abs(dy), 8 * Abs(dx))) / div) * 0.5f; });
      break;
    default:  // 2, 6, 7
      blendRows([](int, int) { return 0.5f; });
      break;
  }
}

}  // namespace

void MP_SmoothWeightmapBrush(int width, int height, float x, float y, short *map, float radius) {
  const float position[2] = {x, y};
  MP_SmoothWeightmapStroke(width, height, position, 1, map, radius);
}

void MP_SmoothWeightmapStroke(int width, int height, const float *positions, int count, short *map, float radius) {
  if (!map || !positions || width <= 0 || height <= 0) return;
  const int type = MP_brush_type;
  const bool wrap = MP_UI_GetPaintPanoramaMode() == 1;
  // The window's side depends on the radius only: one block serves every dab.
  short *work = nullptr;
  long long side = 0;
  for (int i = 0; i < count; ++i) {
    Brush b;
    if (!MakeBrush(type, positions[2 * i], positions[2 * i + 1], radius, b) || Outside(b, width, height)) continue;
    if (!work) {
      side = SmoothWindowSide(b);
      if (side == 0) return;
      const uint64_t samples = static_cast<uint64_t>(side) * static_cast<uint64_t>(side);
      work = static_cast<short *>(HeapAlloc(2 * samples * sizeof(short) + static_cast<uint64_t>(side) * sizeof(int)));
      if (!work) return;
    }
    SmoothDab(b, width, height, map, side, wrap, work, work + side * side,
              reinterpret_cast<int *>(work + 2 * side * side));
  }
  HeapFree(work);
}
