#include "engine/align/global_align.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "engine/align/align_bands.h"
#include "engine/align/align_common.h"
#include "engine/align/align_settings.h"
#include "engine/align/clipped_shift.h"
#include "engine/align/threshold_bitmap.h"
#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/primitives/bilinear.h"

using AlignCommon::Offset;

namespace {

constexpr int kColumnTableSize = 30000;

// ---- Band jobs --------------------------------------------------------------

struct CopyJob {
  const unsigned short *source;
  unsigned short *destination;
  int width;
};

void CopyBand(TaskFuncParams p) {
  const CopyJob &job = *static_cast<const CopyJob *>(p.context);
  const size_t row = static_cast<size_t>(job.width) * 3;
  std::memcpy(job.destination + row * p.firstRow, job.source + row * p.firstRow,
              row * static_cast<size_t>(p.endRow - p.firstRow) * sizeof(unsigned short));
}

struct ShiftJob {
  int dx, dy, w, h;
  unsigned short *destination;
  const unsigned short *source;
};

void ShiftBand(TaskFuncParams p) {
  const ShiftJob &j = *static_cast<const ShiftJob *>(p.context);
  MP_ShiftRGB48(j.dx, j.dy, j.w, j.h, p.firstRow, p.endRow, j.destination, j.source);
}

struct ResampleJob {
  int interpolation, w, h;
  float c[8];
  unsigned short *destination;
  const unsigned short *source;
  const int *columnTable;
};

void RotateBand(TaskFuncParams p) {
  const ResampleJob &j = *static_cast<const ResampleJob *>(p.context);
  MP_RotateRGB48(j.interpolation, j.w, j.h, p.firstRow, p.endRow, j.c[0], j.c[1], j.c[2], j.c[3], j.c[4], j.c[5],
                 j.c[6], j.c[7], j.destination, j.source);
}

// The turned exposure's two-level bitmap on the rows a grid comparison
// reads (every 4th): each such row of the exposure copied, turned and
// mapped through the level table exactly as the whole picture would be.
// Band rows count grid rows.
struct TurnedGridRowsJob {
  ResampleJob turn;  // destination: the candidate plane, source: the exposure
  const unsigned char *table;
  unsigned char *bitmap;
};

void TurnedGridRowsBand(TaskFuncParams p) {
  const TurnedGridRowsJob &j = *static_cast<const TurnedGridRowsJob *>(p.context);
  const ResampleJob &t = j.turn;
  const size_t row = static_cast<size_t>(t.w) * 3;
  for (int r = p.firstRow; r < p.endRow; ++r) {
    const int y = r * 4;
    unsigned short *destination = t.destination + row * static_cast<size_t>(y);
    std::memcpy(destination, t.source + row * static_cast<size_t>(y), row * sizeof(unsigned short));
    MP_RotateRGB48(t.interpolation, t.w, t.h, y, y + 1, t.c[0], t.c[1], t.c[2], t.c[3], t.c[4], t.c[5], t.c[6],
                   t.c[7], t.destination, t.source);
    MP_MapMTB(-1, destination, j.bitmap + static_cast<size_t>(y) * t.w, t.w, 1, j.table);
  }
}

void ZoomBand(TaskFuncParams p) {
  const ResampleJob &j = *static_cast<const ResampleJob *>(p.context);
  MP_ZoomRGB48(j.interpolation, j.w, j.h, p.firstRow, p.endRow, j.c[0], j.c[1], j.c[2], j.c[3], j.c[4], j.c[5],
               j.c[6], j.c[7], j.destination, j.source, j.columnTable);
}

// ---- Geometry ---------------------------------------------------------------

// Source positions of the corners (0,0), (w,0), (0,h), (w,h) for a rotation
// by `angle` about (cx, cy): each corner turned about the centre.
void RotationCorners(float angle, float cx, float cy, int w, int h, float c[8]) {
  const float px[4] = {0.0f, static_cast<float>(w), 0.0f, static_cast<float>(w)};
  const float py[4] = {0.0f, 0.0f, static_cast<float>(h), static_cast<float>(h)};
  const float cs = std::cos(angle), sn = std::sin(angle);
  for (int i = 0; i < 4; ++i) {
    const float dx = px[i] - cx, dy = py[i] - cy;
    c[2 * i] = cx + dx * cs - dy * sn;
    c[2 * i + 1] = cy + dx * sn + dy * cs;
  }
}

void ZoomCorners(float scale, float cx, float cy, int w, int h, float c[8]) {
  const float x0 = cx + (0.0f - cx) * scale, x1 = cx + (static_cast<float>(w) - cx) * scale;
  const float y0 = cy + (0.0f - cy) * scale, y1 = cy + (static_cast<float>(h) - cy) * scale;
  const float v[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
  std::copy(v, v + 8, c);
}

// Source start and per-column step of destination row y.
struct RowSource {
  float x, y, dx, dy;
};

inline RowSource RowSourceOf(const float c[8], int w, int h, int y) {
  const float t = static_cast<float>(y) / static_cast<float>(h);
  const float sx = c[0] + (c[4] - c[0]) * t, sy = c[1] + (c[5] - c[1]) * t;
  const float ex = c[2] + (c[6] - c[2]) * t, ey = c[3] + (c[7] - c[3]) * t;
  const float fw = static_cast<float>(w);
  return {sx, sy, (ex - sx) / fw, (ey - sy) / fw};
}

inline bool Inside(float x, float y, int w, int h) {
  return x >= 0.0f && y >= 0.0f && x < static_cast<float>(w) && y < static_cast<float>(h);
}

bool Centred(float cx, float cy, int w, int h) {
  return std::fabs(static_cast<float>(w) * 0.5f - cx) < 0.001f && std::fabs(static_cast<float>(h) * 0.5f - cy) < 0.001f;
}

// Centre position o(i) / (steps + 1) * size * span / 2 off the middle.
inline float CentreAt(int i, int steps, int size, float span) {
  return static_cast<float>(size) * 0.5f +
         static_cast<float>(Offset(i)) / static_cast<float>(steps + 1) * static_cast<float>(size) * (span * 0.5f);
}

}  // namespace

// ---- Picture operations -------------------------------------------------------

void MP_MT_CopyRGB48InGroup(int threads, int g, int w, int h, const unsigned short *source,
                            unsigned short *destination) {
  if (!source || !destination || w <= 0 || h <= 0) return;
  if (g < 0) {
    std::memcpy(destination, source, static_cast<size_t>(w) * h * 3 * sizeof(unsigned short));
    return;
  }
  CopyJob job{source, destination, w};
  AlignBands::Run(CopyBand, &job, h, g, threads);
}

void MP_ShiftRGB48(int dx, int dy, int w, int h, int firstRow, int endRow, unsigned short *destination,
                   const unsigned short *source) {
  if (!source || !destination || w <= 0 || h <= 0) return;
  firstRow = std::max(0, firstRow);
  endRow = std::min(h, endRow);
  for (int y = firstRow; y < endRow; ++y) {
    const int sy = std::clamp(y + dy, 0, h - 1);
    const unsigned short *src = source + static_cast<size_t>(sy) * w * 3;
    unsigned short *dst = destination + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      const unsigned short *s = src + static_cast<size_t>(std::clamp(x + dx, 0, w - 1)) * 3;
      dst[0] = s[0];
      dst[1] = s[1];
      dst[2] = s[2];
      dst += 3;
    }
  }
}

void MP_RotateRGB48(int interpolation, int w, int h, int firstRow, int endRow, float x00, float y00, float xw0,
                    float yw0, float x0h, float y0h, float xwh, float ywh, unsigned short *destination,
                    const unsigned short *source) {
  if (!source || !destination || w <= 0 || h <= 0) return;
  const float c[8] = {x00, y00, xw0, yw0, x0h, y0h, xwh, ywh};
  firstRow = std::max(0, firstRow);
  endRow = std::min(h, endRow);
  for (int y = firstRow; y < endRow; ++y) {
    const RowSource r = RowSourceOf(c, w, h, y);
    unsigned short *dst = destination + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x, dst += 3) {
      const float sx = r.x + static_cast<float>(x) * r.dx, sy = r.y + static_cast<float>(x) * r.dy;
      if (!Inside(sx, sy, w, h)) continue;
      if (interpolation <= 0) {
        const unsigned short *s = source + (static_cast<size_t>(sy) * w + static_cast<size_t>(sx)) * 3;
        dst[0] = s[0];
        dst[1] = s[1];
        dst[2] = s[2];
      } else {
        MP_Pixel16 px;
        MP_getBilinearPixel16Zoom(sx, sy, w, h, source, &px);
        dst[0] = px.c1;
        dst[1] = px.c2;
        dst[2] = px.c3;
      }
    }
  }
}

void MP_ZoomRGB48(int interpolation, int w, int h, int firstRow, int endRow, float x00, float y00, float xw0,
                  float yw0, float x0h, float y0h, float xwh, float ywh, unsigned short *destination,
                  const unsigned short *source, const int *columnTable) {
  if (!source || !destination || w <= 0 || h <= 0) return;
  if (interpolation <= 0) {
    // Nearest: the same corner interpolation as the rotation.
    MP_RotateRGB48(0, w, h, firstRow, endRow, x00, y00, xw0, yw0, x0h, y0h, xwh, ywh, destination, source);
    return;
  }
  const float c[8] = {x00, y00, xw0, yw0, x0h, y0h, xwh, ywh};
  firstRow = std::max(0, firstRow);
  endRow = std::min(h, endRow);
  for (int y = firstRow; y < endRow; ++y) {
    const RowSource r = RowSourceOf(c, w, h, y);
    if (r.y < 0.0f || r.y >= static_cast<float>(h)) continue;
    unsigned short *dst = destination + static_cast<size_t>(y) * w * 3;
    const float last = r.x + static_cast<float>(w - 1) * r.dx;
    const bool inside = r.x >= 0.0f && r.x < static_cast<float>(w) && last >= 0.0f && last < static_cast<float>(w);
    if (columnTable) {
      if (inside)
        MP_getBilinearRow16ZoomTable(r.x, r.dx, r.y, w, h, source, dst, columnTable);
      else
        MP_getBilinearRow16ZoomTableInside(r.x, r.dx, r.y, w, h, source, dst, columnTable);
    } else {
      if (inside)
        MP_getBilinearRow16Zoom(r.x, r.dx, r.y, w, h, source, dst);
      else
        MP_getBilinearRow16ZoomInside(r.x, r.dx, r.y, w, h, source, dst);
    }
  }
}

// ---- Comparators ------------------------------------------------------------

float MP_CompareRotatedMTB(const unsigned char *reference, const unsigned char *bitmap, int w, int h, float angle,
                           float cx, float cy, float threshold) {
  if (!reference || !bitmap || w <= 0 || h <= 0) return 0.0f;
  int q = Centred(cx, cy, w, h) ? MP_align_rotate_abtastrate_center : MP_align_rotate_abtastrate;
  if (q < 1) q = 1;
  const int colStep = std::max(1, w / q), rowStep = std::max(1, h / q);
  const int64_t cols = (w + colStep - 1) / colStep, rows = (h + rowStep - 1) / rowStep;
  const int64_t grid = cols * rows;
  float c[8];
  RotationCorners(angle, cx, cy, w, h, c);

  const bool earlyStop = MP_align_rotate_singleskip == 1;
  const int64_t need =
      threshold > 0.0f ? static_cast<int64_t>(static_cast<float>(grid) * threshold) : INT64_MIN;
  int64_t equal = 0, compared = 0, rowsDone = 0;
  for (int y = 0; y < h; y += rowStep) {
    const RowSource r = RowSourceOf(c, w, h, y);
    const unsigned char *ref = reference + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; x += colStep) {
      const float sx = r.x + static_cast<float>(x) * r.dx, sy = r.y + static_cast<float>(x) * r.dy;
      if (!Inside(sx, sy, w, h)) continue;
      ++compared;
      equal += ref[x] == bitmap[static_cast<size_t>(sy) * w + static_cast<size_t>(sx)];
    }
    ++rowsDone;
    if (earlyStop && equal + (rows - rowsDone + 2) * cols < need) break;
  }
  if (earlyStop) return static_cast<float>(equal) / static_cast<float>(std::max<int64_t>(1, grid));
  return compared > 0 ? static_cast<float>(equal) / static_cast<float>(compared) : 0.0f;
}

float MP_CompareZoomedMTB(int *columnTable, const unsigned char *reference, const unsigned char *bitmap, int w,
                          int h, float scale, float cx, float cy, float threshold) {
  if (!reference || !bitmap || w <= 0 || h <= 0) return 0.0f;
  int q = Centred(cx, cy, w, h) ? MP_align_zoom_abtastrate_center : MP_align_zoom_abtastrate;
  if (q < 1) q = 1;
  const int colStep = std::max(1, w / q), rowStep = std::max(1, h / q);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);

  if (!columnTable || w > 29999 || h > 29999) {
    int64_t equal = 0, inside = 0;
    for (int y = 0; y < h; y += rowStep) {
      const float sy = cy + (static_cast<float>(y) - cy) * scale;
      if (sy < 0.0f || sy >= fh) continue;
      const unsigned char *ref = reference + static_cast<size_t>(y) * w;
      const unsigned char *src = bitmap + static_cast<size_t>(sy) * w;
      for (int x = 0; x < w; x += colStep) {
        const float sx = cx + (static_cast<float>(x) - cx) * scale;
        if (sx < 0.0f || sx >= fw) continue;
        ++inside;
        equal += ref[x] == src[static_cast<size_t>(sx)];
      }
    }
    return inside > 0 ? static_cast<float>(equal) / static_cast<float>(inside) : 0.0f;
  }

  // Source columns of the sampled columns, from the first one with a
  // source inside to the last one before the source leaves the image.
  int firstCol = -1, validCols = 0;
  for (int x = 0; x < w && validCols < kColumnTableSize; x += colStep) {
    const float sx = cx + (static_cast<float>(x) - cx) * scale;
    if (sx < 0.0f) {
      if (firstCol < 0) continue;
      break;
    }
    if (sx >= fw) break;
    if (firstCol < 0) firstCol = x;
    columnTable[validCols++] = static_cast<int>(sx);
  }
  int64_t validRows = 0;
  for (int y = 0; y < h; y += rowStep) {
    const float sy = cy + (static_cast<float>(y) - cy) * scale;
    if (sy >= 0.0f && sy < fh) ++validRows;
  }
  const int64_t v = validRows * validCols;
  if (v <= 0) return 0.0f;
  const int64_t maxUnequal = threshold > 0.0f ? static_cast<int64_t>((1.0f - threshold) * static_cast<float>(v)) : v;
  int64_t equal = 0, unequal = 0;
  for (int y = 0; y < h; y += rowStep) {
    const float sy = cy + (static_cast<float>(y) - cy) * scale;
    if (sy < 0.0f || sy >= fh) continue;
    const unsigned char *ref = reference + static_cast<size_t>(y) * w + firstCol;
    const unsigned char *src = bitmap + static_cast<size_t>(sy) * w;
    int64_t rowEqual = 0;
    for (int i = 0; i < validCols; ++i) rowEqual += ref[static_cast<size_t>(i) * colStep] == src[columnTable[i]];
    equal += rowEqual;
    unequal += validCols - rowEqual;
    if (unequal > maxUnequal) break;
  }
  return static_cast<float>(equal) / static_cast<float>(v);
}

// ---- Search cores -----------------------------------------------------------

MP_ShiftSearch MP_SearchShift(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                              float radiusFactor) {
  MP_ShiftSearch best;
  if (!reference || !bitmap || w <= 0 || h <= 0) return best;
  const float radius = static_cast<float>(w + h) * 0.5f * MP_align_scroll_radius * radiusFactor;
  // Offsets beyond the picture have no overlap left to compare.
  const int rs = radius > 0.0f ? static_cast<int>(std::min(radius, static_cast<float>(std::max(w, h)))) : 0;
  const int rate = std::max(1, MP_align_scroll_abtastrate);
  const int sx = std::max(1, w / rate), sy = std::max(1, h / rate);
  const float enough = MP_def_pic_percentil_for_equal;
  const int stopX = MP_align_scroll_stopsteps_x / 2, stopY = MP_align_scroll_stopsteps_y / 2;
  float q = 0.0f;

  auto candidate = [&](int dx, int dy) {
    const int y0 = std::max(0, -dy), y1 = h - std::max(0, dy);
    const int x0 = std::max(0, -dx), x1 = w - std::max(0, dx);
    if (y1 <= y0 || x1 <= x0) return;
    const int64_t rows = (y1 - y0 + sy - 1) / sy, cols = (x1 - x0 + sx - 1) / sx;
    const int64_t total = rows * cols;
    const auto need = static_cast<int64_t>(static_cast<float>(total) * q);
    int64_t equal = 0, rowsDone = 0;
    for (int y = y0; y < y1; y += sy) {
      const unsigned char *r = reference + static_cast<size_t>(y) * w;
      const unsigned char *b = bitmap + static_cast<size_t>(y + dy) * w;
      for (int x = x0; x < x1; x += sx) equal += r[x] == b[x + dx];
      ++rowsDone;
      if (equal + (rows - rowsDone) * cols < need) return;
    }
    if (static_cast<float>(equal) > static_cast<float>(total) * q) {
      q = static_cast<float>(equal) / static_cast<float>(total);
      best.dx = dx;
      best.dy = dy;
    }
  };

  // The three passes over the offsets: 0, then -1, -2, ..., then +1, +2, ...
  auto passBegin = [](int pass) { return pass; };  // k = 0, 1, 2
  auto passStep = [](int pass) { return pass == 0 ? 1 : 2; };
  auto passEnd = [rs](int pass) { return pass == 0 ? 0 : 2 * rs; };

  for (int vpass = 0; vpass < 3 && q < enough; ++vpass) {
    int vrun = 0;
    for (int k = passBegin(vpass); k <= passEnd(vpass) && q < enough; k += passStep(vpass)) {
      const int dy = Offset(k);
      const float qBeforeRow = q;
      for (int hpass = 0; hpass < 3 && q < enough; ++hpass) {
        int hrun = 0;
        for (int m = passBegin(hpass); m <= passEnd(hpass) && q < enough; m += passStep(hpass)) {
          const float before = q;
          candidate(Offset(m), dy);
          if (q != before) {
            hrun = 0;
          } else if (++hrun >= stopX) {
            break;
          }
        }
      }
      if (q != qBeforeRow) {
        vrun = 0;
      } else if (++vrun >= stopY) {
        break;
      }
    }
  }
  best.agreement = q;
  return best;
}

float MP_CompareShiftedMTB(const unsigned char *reference, const unsigned char *bitmap, int w, int h, int dx,
                           int dy) {
  if (!reference || !bitmap || w <= 0 || h <= 0) return 0.0f;
  // Grid rows and columns (multiples of 4) whose shifted partner lies inside.
  const int y0 = (std::max(0, -dy) + 3) / 4 * 4, y1 = h - std::max(0, dy);
  const int x0 = (std::max(0, -dx) + 3) / 4 * 4, x1 = w - std::max(0, dx);
  int64_t equal = 0, total = 0;
  for (int y = y0; y < y1; y += 4) {
    const unsigned char *r = reference + static_cast<size_t>(y) * w;
    const unsigned char *b = bitmap + static_cast<size_t>(y + dy) * w + dx;
    for (int x = x0; x < x1; x += 4) equal += r[x] == b[x];
    total += (x1 - x0 + 3) / 4;
  }
  return total > 0 ? static_cast<float>(equal) / static_cast<float>(total) : 0.0f;
}

MP_ShiftSearch MP_ClimbShifts(MP_ShiftCompare compare, const void *context, int radius, int fromDx, int fromDy) {
  // Both climbs share the shifts they have judged.
  std::unordered_map<int64_t, float> judged;
  auto agreementAt = [&](int dx, int dy) {
    const int64_t key = (static_cast<int64_t>(dy) << 32) ^ static_cast<uint32_t>(dx);
    const auto it = judged.find(key);
    if (it != judged.end()) return it->second;
    const float v = compare(context, dx, dy);
    judged.emplace(key, v);
    return v;
  };
  auto climb = [&](int dx, int dy) {
    MP_ShiftSearch at{dx, dy, agreementAt(dx, dy)};
    for (int step = 0; step < 4 * radius; ++step) {
      MP_ShiftSearch next = at;
      for (int ny = at.dy - 1; ny <= at.dy + 1; ++ny)
        for (int nx = at.dx - 1; nx <= at.dx + 1; ++nx) {
          if ((nx == at.dx && ny == at.dy) || std::abs(nx) > radius || std::abs(ny) > radius) continue;
          const float v = agreementAt(nx, ny);
          if (v > next.agreement) next = {nx, ny, v};
        }
      if (next.dx == at.dx && next.dy == at.dy) break;
      at = next;
    }
    return at;
  };
  const MP_ShiftSearch fromNone = climb(0, 0);
  if (fromDx == 0 && fromDy == 0) return fromNone;
  const MP_ShiftSearch fromFound = climb(fromDx, fromDy);
  return fromFound.agreement > fromNone.agreement ? fromFound : fromNone;
}

MP_ShiftSearch MP_RefineShift(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                              MP_ShiftSearch found, int radius) {
  if (!reference || !bitmap || w <= 0 || h <= 0 || radius <= 0) return found;
  if (found.dx == 0 && found.dy == 0) {
    found.agreement = MP_CompareShiftedMTB(reference, bitmap, w, h, 0, 0);
    return found;
  }
  struct Pair {
    const unsigned char *reference, *bitmap;
    int w, h;
  } pair{reference, bitmap, w, h};
  const MP_ShiftCompare compare = [](const void *context, int dx, int dy) {
    const Pair &p = *static_cast<const Pair *>(context);
    return MP_CompareShiftedMTB(p.reference, p.bitmap, p.w, p.h, dx, dy);
  };
  return MP_ClimbShifts(compare, &pair, radius, found.dx, found.dy);
}

MP_RotationSearch MP_SearchRotation(int pass, const unsigned char *reference, const unsigned char *bitmap, int w,
                                    int h, float valueToBeat) {
  MP_RotationSearch best;
  best.cx = static_cast<float>(w) * 0.5f;
  best.cy = static_cast<float>(h) * 0.5f;
  best.agreement = valueToBeat;
  if (!reference || !bitmap || w <= 0 || h <= 0) return best;
  int cs = std::max(0, MP_align_rotate_centersteps);
  if (MP_align_pass_reduce == 1) cs = std::max(0, cs - pass + 1);
  const int a = std::max(1, MP_align_rotate_anglesteps);
  const int s = std::max(1, static_cast<int>(std::cbrt(static_cast<float>(a)) + 0.5f));
  const float maxAngle = MP_align_rotate_maxangle / 180.0f * std::numbers::pi_v<float>;
  auto theta = [&](int k) {
    const float f = static_cast<float>(k) / static_cast<float>(a);
    return f * f * maxAngle;
  };
  const float b = valueToBeat;

  for (int iy = 0; iy <= 2 * cs; ++iy) {
    const float cy = CentreAt(iy, cs, h, MP_align_rotate_centerspan);
    for (int ix = 0; ix <= 2 * cs; ++ix) {
      const float cx = CentreAt(ix, cs, w, MP_align_rotate_centerspan);
      for (int dir = -1; dir <= 1; dir += 2) {
        auto test = [&](int k) {
          const float angle = static_cast<float>(dir) * theta(k);
          const float v = MP_CompareRotatedMTB(reference, bitmap, w, h, angle, cx, cy, best.agreement);
          if (v > best.agreement) {
            best.agreement = v;
            best.angle = angle;
            best.cx = cx;
            best.cy = cy;
          }
          return v;
        };
        float largest = b, previous = b;
        int kmax = 0, decreases = 0;
        for (int k = s; k <= a; k += s) {
          const float v = test(k);
          if (v > largest) {
            largest = v;
            kmax = k;
          }
          decreases = v < previous ? decreases + 1 : 0;
          previous = v;
          if (decreases >= 3 && v < 0.95f * b) break;
        }
        for (int k = std::max(1, kmax - s + 1); k <= std::min(a, kmax + s - 1); ++k)
          if (k % s != 0) test(k);
      }
    }
  }
  return best;
}

float MP_CompareRotatedMTBDense(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                float angle, float cx, float cy) {
  if (!reference || !bitmap || w <= 0 || h <= 0) return 0.0f;
  float c[8];
  RotationCorners(angle, cx, cy, w, h, c);
  int64_t equal = 0, compared = 0;
  for (int y = 0; y < h; y += 4) {
    const RowSource r = RowSourceOf(c, w, h, y);
    const unsigned char *ref = reference + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; x += 4) {
      const float sx = r.x + static_cast<float>(x) * r.dx, sy = r.y + static_cast<float>(x) * r.dy;
      if (!Inside(sx, sy, w, h)) continue;
      ++compared;
      equal += ref[x] == bitmap[static_cast<size_t>(sy) * w + static_cast<size_t>(sx)];
    }
  }
  return compared > 0 ? static_cast<float>(equal) / static_cast<float>(compared) : 0.0f;
}

float MP_CompareRotatedMTBExcluding(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                    float angle, float cx, float cy) {
  if (!reference || !bitmap || w <= 0 || h <= 0) return 0.0f;
  float c[8];
  RotationCorners(angle, cx, cy, w, h, c);
  int64_t both = 0, either = 0;
  for (int y = 0; y < h; y += 4) {
    const RowSource r = RowSourceOf(c, w, h, y);
    const unsigned char *ref = reference + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; x += 4) {
      if (ref[x] == MP_MTB_EXCLUDED) continue;
      const float sx = r.x + static_cast<float>(x) * r.dx, sy = r.y + static_cast<float>(x) * r.dy;
      if (!Inside(sx, sy, w, h)) continue;
      const unsigned char b = bitmap[static_cast<size_t>(sy) * w + static_cast<size_t>(sx)];
      both += (ref[x] | b) == 0;
      either += (ref[x] & b) == 0;
    }
  }
  return either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
}

MP_RotationSearch MP_PolishRotation(int, const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                    MP_RotationSearch found, float start) {
  MP_RotationSearch none;
  none.cx = static_cast<float>(w) * 0.5f;
  none.cy = static_cast<float>(h) * 0.5f;
  none.agreement = start;
  if (!reference || !bitmap || w <= 0 || h <= 0) return none;
  const int a = std::max(1, MP_align_rotate_anglesteps);
  const float maxAngle = MP_align_rotate_maxangle / 180.0f * std::numbers::pi_v<float>;
  if (!(maxAngle > 0.0f)) return none;
  auto angleOf = [&](int step, float direction) {
    const float f = static_cast<float>(step) / static_cast<float>(a);
    return direction * f * f * maxAngle;
  };
  MP_RotationSearch best = none;
  auto judge = [&](float angle, float cx, float cy) {
    const float v = MP_CompareRotatedMTBDense(reference, bitmap, w, h, angle, cx, cy);
    if (v > best.agreement) best = {angle, cx, cy, v};
  };
  if (found.angle != 0.0f) {
    // The step of the found angle, then its neighbours, about the found
    // centre and about the middle.
    const float direction = found.angle < 0.0f ? -1.0f : 1.0f;
    const int k = std::clamp(static_cast<int>(std::lround(std::sqrt(std::fabs(found.angle) / maxAngle) * a)), 1, a);
    judge(found.angle, found.cx, found.cy);
    for (int step = std::max(1, k - 1); step <= std::min(a, k + 1); ++step) {
      if (step != k) judge(angleOf(step, direction), found.cx, found.cy);
      judge(angleOf(step, direction), none.cx, none.cy);
    }
  }
  // The two smallest turns about the middle either way: what an aligned
  // hand-held frame is still left with.
  for (int step = 1; step <= std::min(a, 2); ++step)
    for (float direction : {-1.0f, 1.0f}) judge(angleOf(step, direction), none.cx, none.cy);
  return best;
}

MP_ZoomSearch MP_SearchZoom(int pass, int *columnTable, const unsigned char *reference, const unsigned char *bitmap,
                            int w, int h, float valueToBeat) {
  MP_ZoomSearch best;
  best.cx = static_cast<float>(w) * 0.5f;
  best.cy = static_cast<float>(h) * 0.5f;
  best.agreement = valueToBeat;
  if (!reference || !bitmap || w <= 0 || h <= 0) return best;
  int t = std::max(0, MP_align_zoom_centersteps);
  if (MP_align_pass_reduce == 1) t = std::max(0, t - pass + 1);
  const int steps = std::max(1, MP_align_zoom_steps);
  const float fs = static_cast<float>(steps);
  const float percent = MP_align_zoom_percent;
  const float mx = best.cx, my = best.cy;

  bool allowBelow = true, allowAbove = true;
  if (MP_align_zoom_predict_direction == 1) {
    auto z = [&](float scale) { return MP_CompareZoomedMTB(columnTable, reference, bitmap, w, h, scale, mx, my, 0.0f); };
    const float below = z(0.99f) + z(0.98f);
    const float above = z(1.01f) + z(1.02f);
    if (std::fabs(below - above) >= 0.005f) {
      if (below > above)
        allowAbove = false;
      else
        allowBelow = false;
    }
  }

  auto test = [&](float scale, float cx, float cy) {
    const float v = MP_CompareZoomedMTB(columnTable, reference, bitmap, w, h, scale, cx, cy, best.agreement);
    if (v > best.agreement) {
      best.agreement = v;
      best.scale = scale;
      best.cx = cx;
      best.cy = cy;
    }
  };

  for (int iy = 0; iy <= 2 * t; ++iy) {
    const float cy = CentreAt(iy, t, h, MP_align_zoom_centerspan);
    for (int ix = 0; ix <= 2 * t; ++ix) {
      const float cx = CentreAt(ix, t, w, MP_align_zoom_centerspan);
      for (int n = 0; n <= 2 * steps; ++n) {
        const int i = Offset(n);
        if (i == 0) continue;
        const float scale = 1.0f - static_cast<float>(i) * percent / fs;
        if ((scale < 1.0f && !allowBelow) || (scale > 1.0f && !allowAbove)) continue;
        test(scale, cx, cy);
      }
    }
  }

  const float coarse = best.scale, ccx = best.cx, ccy = best.cy;
  for (int n = 0; n <= 2 * steps - 2; ++n) {
    const int d = Offset(n);
    if (d == 0) continue;
    test(coarse - static_cast<float>(d) * percent / fs / fs, ccx, ccy);
  }
  return best;
}

// ---- Stages -----------------------------------------------------------------

namespace {

// A turn or a scale about a centre far from the middle moves most of the
// picture sideways, so while an exposure is still shifted such a candidate
// wins the search and passes the acceptance by standing in for part of the
// shift; the shift stage then finds the rest, and the wrong turn stays.
// Rotation and zoom are therefore accepted only when they also beat the
// best whole-pixel shift of the exposure as it stands (measured on the same
// grid as the end agreement); otherwise the shift stage moves the exposure
// first and a later pass turns or scales it.
// Only asked once a turn or scale passed the acceptance, which already asked
// the least improvement of it: a turn that beats the best shift at all is
// the better move. The exposure's own bitmap is rebuilt first, since
// measuring the result overwrote it.
bool BeatsShift(int g, const unsigned short *image, AlignCommon::WorkAreas &areas, int w, int h, float end) {
  AlignCommon::Measure(g, image, areas, w, h);
  const float radius = static_cast<float>(w + h) * 0.5f * MP_align_scroll_radius;
  const int reach = radius > 0.0f ? static_cast<int>(std::min(radius, static_cast<float>(std::max(w, h)))) : 0;
  const MP_ShiftSearch found = MP_SearchShift(areas.reference, areas.bitmap, w, h, 1.0f);
  const float byShift = MP_RefineShift(areas.reference, areas.bitmap, w, h, found, reach).agreement;
  return end > byShift;
}

}  // namespace


namespace {

// The shift stage for an exposure whose thresholds crowd into one index
// (see clipped_shift.h); MP_ALIGN_NOINFO when it shows too little of the
// scene or the master cannot be split alike.
// The two-level bitmaps of clipped_shift.h: the master's, with its excluded
// samples, into areas.matched, the exposure's into areas.bitmap, its table
// into `exposureTable`. MP_ALIGN_OK, MP_ALIGN_NOINFO when the exposure shows
// too little of the scene or the master cannot be split alike, or
// MP_ALIGN_OUTOFMEMORY.
int CrowdedBitmaps(int g, const unsigned short *master, const unsigned short *image, AlignCommon::WorkAreas &areas,
                   int w, int h, std::vector<unsigned char> &exposureTable) {
  if (!master || master == image) return MP_ALIGN_NOINFO;
  const int levels = MP_UI_GetAlignMTBSize();
  std::vector<uint32_t> exposureHistogram(16384), masterHistogram(16384);
  std::vector<unsigned char> masterTable(16384);
  exposureTable.assign(16384, 0);
  const int64_t exposureCount = MP_MTBHistogram(image, w, h, levels, exposureHistogram.data());
  const int64_t masterCount = MP_MTBHistogram(master, w, h, levels, masterHistogram.data());
  if (!MP_ClippedSplitTables(exposureHistogram.data(), exposureCount, masterHistogram.data(), masterCount,
                             exposureTable.data(), masterTable.data()))
    return MP_ALIGN_NOINFO;
  areas.matched = {static_cast<unsigned char *>(MP_AllocPixels(w, h, 1)), std::free};
  if (!areas.matched) return MP_ALIGN_OUTOFMEMORY;
  MP_MapMTB(g, master, areas.matched.get(), w, h, masterTable.data());
  MP_MapMTB(g, image, areas.bitmap, w, h, exposureTable.data());
  return MP_ALIGN_OK;
}

int ScrollReach(int w, int h, float radiusFactor) {
  const float radius = static_cast<float>(w + h) * 0.5f * MP_align_scroll_radius * radiusFactor;
  return radius > 0.0f ? static_cast<int>(std::min(radius, static_cast<float>(std::max(w, h)))) : 0;
}

int AlignCrowdedScroll(int g, const unsigned short *master, unsigned short *image, AlignCommon::WorkAreas &areas,
                       int w, int h, float radiusFactor, float *start, float *end, int *shift) {
  std::vector<unsigned char> exposureTable;
  const int built = CrowdedBitmaps(g, master, image, areas, w, h, exposureTable);
  if (built != MP_ALIGN_OK) return built;
  const unsigned char *reference = areas.matched.get();
  const float startValue = MP_CompareShiftedExcluding(reference, areas.bitmap, w, h, 0, 0);
  if (start) *start = startValue;
  // A still exposure stays as it is: the search decides, the start alone
  // does not.
  const int still = startValue >= MP_def_pic_percentil_for_equal ? MP_ALIGN_NOTNEEDED : MP_ALIGN_NOIMPROVEMENT;
  const MP_ShiftSearch found =
      MP_ClimbShiftExcluding(reference, areas.bitmap, w, h, ScrollReach(w, h, radiusFactor),
                             MP_SearchShift(reference, areas.bitmap, w, h, radiusFactor));
  if (found.dx == 0 && found.dy == 0) return still;
  AlignCommon::CandidateTurn turn;
  unsigned short *candidate = turn.Take(w, h);
  if (!candidate) return MP_ALIGN_OUTOFMEMORY;
  ShiftJob job{found.dx, found.dy, w, h, candidate, image};
  AlignBands::Run(ShiftBand, &job, h, g);
  MP_MapMTB(g, candidate, areas.bitmap, w, h, exposureTable.data());
  const float endValue = MP_CompareShiftedExcluding(reference, areas.bitmap, w, h, 0, 0);
  if (end) *end = endValue;
  if (!AlignCommon::Accept(startValue, endValue)) return MP_ALIGN_NOIMPROVEMENT;
  MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, candidate, image);
  shift[0] = found.dx;
  shift[1] = found.dy;
  return MP_ALIGN_OK;
}

// The candidates of that stage's search, judged together: each band of
// sample rows counts, for every candidate, what MP_CompareRotatedMTBExcluding
// counts (the samples on the scene's side in both pictures and in either),
// so every engine thread shares the search and each row's compared samples
// are picked out once for all candidates.
//
// The bitmaps are two-level (0 the scene's side, 1 the clipped one): a
// reference sample on the clipped side counts only where its partner in the
// exposure lies on the scene's side. No candidate moves a sample farther
// than `reach` pixels, so such a sample whose block of kNearBlock pixels has
// no scene within that reach in the exposure counts for none of them and is
// not read at all; in a mostly clipped exposure that is most of the picture.
constexpr int kNearBlock = 32;

struct ExcludingRotations {
  const unsigned char *reference;
  const unsigned char *bitmap;
  int w, h;
  std::vector<std::array<float, 8>> corners;  // per candidate
  std::vector<int64_t> counts;                // per band and candidate: both, either
  std::vector<unsigned char> nearScene;       // per block: scene within reach in the exposure
  int blocksPerRow = 0;
};

// The farthest any candidate moves a pixel (the largest corner movement, a
// turn being affine), rounded up, plus a pixel for the truncated position.
int RotationReach(const ExcludingRotations &job) {
  const float px[4] = {0.0f, static_cast<float>(job.w), 0.0f, static_cast<float>(job.w)};
  const float py[4] = {0.0f, 0.0f, static_cast<float>(job.h), static_cast<float>(job.h)};
  float reach = 0.0f;
  for (const auto &c : job.corners)
    for (int i = 0; i < 4; ++i) reach = std::max(reach, std::hypot(c[2 * i] - px[i], c[2 * i + 1] - py[i]));
  return static_cast<int>(std::ceil(reach)) + 1;
}

// Marks the blocks that have a sample on the scene's side (0) within
// `reach` pixels in the exposure's bitmap.
void MarkNearScene(ExcludingRotations &job, int reach) {
  const int bw = (job.w + kNearBlock - 1) / kNearBlock, bh = (job.h + kNearBlock - 1) / kNearBlock;
  std::vector<unsigned char> scene(static_cast<size_t>(bw) * bh, 0);
  for (int y = 0; y < job.h; ++y) {
    const unsigned char *row = job.bitmap + static_cast<size_t>(y) * job.w;
    unsigned char *blocks = scene.data() + static_cast<size_t>(y / kNearBlock) * bw;
    for (int bx = 0; bx < bw; ++bx) {
      if (blocks[bx]) continue;
      const int x1 = std::min(job.w, (bx + 1) * kNearBlock);
      for (int x = bx * kNearBlock; x < x1; ++x)
        if (row[x] == 0) {
          blocks[bx] = 1;
          break;
        }
    }
  }
  // A partner within reach lies at most this many blocks away.
  const int d = reach / kNearBlock + 1;
  job.blocksPerRow = bw;
  job.nearScene.assign(scene.size(), 0);
  for (int by = 0; by < bh; ++by)
    for (int bx = 0; bx < bw; ++bx) {
      if (!scene[static_cast<size_t>(by) * bw + bx]) continue;
      for (int ny = std::max(0, by - d); ny <= std::min(bh - 1, by + d); ++ny)
        std::fill_n(job.nearScene.begin() + static_cast<ptrdiff_t>(ny) * bw + std::max(0, bx - d),
                    std::min(bw - 1, bx + d) - std::max(0, bx - d) + 1, static_cast<unsigned char>(1));
    }
}

void ExcludingRotationsBand(TaskFuncParams p) {
  ExcludingRotations &job = *static_cast<ExcludingRotations *>(p.context);
  const int w = job.w, h = job.h;
  const size_t n = job.corners.size();
  int64_t *counts = job.counts.data() + static_cast<size_t>(p.jobIndex) * n * 2;
  std::vector<int> columns;
  columns.reserve(static_cast<size_t>(w / 4 + 1));
  for (int row = p.firstRow; row < p.endRow; ++row) {
    const int y = row * 4;
    const unsigned char *ref = job.reference + static_cast<size_t>(y) * w;
    const unsigned char *near = job.nearScene.data() + static_cast<size_t>(y / kNearBlock) * job.blocksPerRow;
    columns.clear();
    for (int x = 0; x < w; x += 4)
      if (ref[x] == 0 || (ref[x] != MP_MTB_EXCLUDED && near[x / kNearBlock])) columns.push_back(x);
    for (size_t i = 0; i < n; ++i) {
      const RowSource r = RowSourceOf(job.corners[i].data(), w, h, y);
      int64_t both = 0, either = 0;
      for (const int x : columns) {
        const float sx = r.x + static_cast<float>(x) * r.dx, sy = r.y + static_cast<float>(x) * r.dy;
        if (!Inside(sx, sy, w, h)) continue;
        const unsigned char b = job.bitmap[static_cast<size_t>(sy) * w + static_cast<size_t>(sx)];
        both += (ref[x] | b) == 0;
        either += (ref[x] & b) == 0;
      }
      counts[2 * i] += both;
      counts[2 * i + 1] += either;
    }
  }
}

}  // namespace

MP_RotationSearch MP_SearchRotationExcluding(int pass, int g, const unsigned char *reference,
                                             const unsigned char *bitmap, int w, int h, float valueToBeat) {
  MP_RotationSearch none;
  none.cx = static_cast<float>(w) * 0.5f;
  none.cy = static_cast<float>(h) * 0.5f;
  none.agreement = valueToBeat;
  if (!reference || !bitmap || w <= 0 || h <= 0) return none;
  const int a = std::max(1, MP_align_rotate_anglesteps);
  const float maxAngle = MP_align_rotate_maxangle / 180.0f * std::numbers::pi_v<float>;
  int cs = std::max(0, MP_align_rotate_centersteps);
  if (MP_align_pass_reduce == 1) cs = std::max(0, cs - pass + 1);
  std::vector<MP_RotationSearch> candidates;
  ExcludingRotations search{reference, bitmap, w, h, {}, {}, {}, 0};
  for (int k = 1; k <= std::min(a, 3); ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(a);
    for (const float direction : {-1.0f, 1.0f}) {
      const float angle = direction * f * f * maxAngle;
      for (int iy = 0; iy <= 2 * cs; ++iy) {
        const float cy = CentreAt(iy, cs, h, MP_align_rotate_centerspan);
        for (int ix = 0; ix <= 2 * cs; ++ix) {
          const float cx = CentreAt(ix, cs, w, MP_align_rotate_centerspan);
          candidates.push_back({angle, cx, cy, 0.0f});
          search.corners.emplace_back();
          RotationCorners(angle, cx, cy, w, h, search.corners.back().data());
        }
      }
    }
  }
  MarkNearScene(search, RotationReach(search));
  const int threads = g < 0 ? 1 : AlignCommon::Threads();
  search.counts.assign(static_cast<size_t>(threads) * candidates.size() * 2, 0);
  AlignBands::Run(ExcludingRotationsBand, &search, (h + 3) / 4, g, threads);
  MP_RotationSearch best;
  best.agreement = valueToBeat;
  for (size_t i = 0; i < candidates.size(); ++i) {
    int64_t both = 0, either = 0;
    for (int t = 0; t < threads; ++t) {
      both += search.counts[(static_cast<size_t>(t) * candidates.size() + i) * 2];
      either += search.counts[(static_cast<size_t>(t) * candidates.size() + i) * 2 + 1];
    }
    const float v = either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 0.0f;
    if (v > best.agreement) best = {candidates[i].angle, candidates[i].cx, candidates[i].cy, v};
  }
  return best;
}

namespace {

// The rotation stage for such an exposure: the smallest turns of the
// angle table (up to three steps either way) about the centres of the
// rotation search, judged on the same two-level bitmaps with the master's
// excluded samples left out. A turn is taken when it passes the acceptance
// and beats the best shift of the exposure as it stands, so that it never
// stands in for a shift. Writes the corner sources of the turn to `corners`.
// MP_ALIGN_NOINFO when the two-level bitmaps cannot be had.
int AlignCrowdedRotate(int pass, int g, const unsigned short *master, unsigned short *image,
                       AlignCommon::WorkAreas &areas, int w, int h, int interpolation, float *start, float *end,
                       float *corners) {
  std::vector<unsigned char> exposureTable;
  if (CrowdedBitmaps(g, master, image, areas, w, h, exposureTable) != MP_ALIGN_OK) return MP_ALIGN_NOINFO;
  const unsigned char *reference = areas.matched.get();
  const float startValue = MP_CompareShiftedExcluding(reference, areas.bitmap, w, h, 0, 0);
  if (start) *start = startValue;
  const MP_RotationSearch best = MP_SearchRotationExcluding(pass, g, reference, areas.bitmap, w, h, startValue);
  if (best.angle == 0.0f) return MP_ALIGN_NOIMPROVEMENT;
  ResampleJob job{interpolation, w, h, {}, nullptr, image, nullptr};
  RotationCorners(best.angle, best.cx, best.cy, w, h, job.c);
  float endValue = 0.0f;
  {
    // The end agreement reads every 4th row and column of the turned
    // exposure's bitmap (these bitmaps are not smoothed): only those rows
    // are turned and mapped, into the scratch area, so the exposure's own
    // bitmap stays for the competing shift. The whole picture is turned
    // once taken, in a turn of its own.
    AlignCommon::CandidateTurn turn;
    job.destination = turn.Take(w, h);
    if (!job.destination) return MP_ALIGN_OUTOFMEMORY;
    TurnedGridRowsJob grid{job, exposureTable.data(), areas.scratch};
    AlignBands::Run(TurnedGridRowsBand, &grid, (h + 3) / 4, g);
    endValue = MP_CompareShiftedExcluding(reference, areas.scratch, w, h, 0, 0);
  }
  if (end) *end = endValue;
  if (!AlignCommon::Accept(startValue, endValue)) return MP_ALIGN_NOIMPROVEMENT;
  // Only a turn that passed asks for the competing shift.
  const MP_ShiftSearch byShift = MP_ClimbShiftExcluding(reference, areas.bitmap, w, h, ScrollReach(w, h, 1.0f),
                                                        MP_SearchShift(reference, areas.bitmap, w, h, 1.0f));
  if (!(endValue > byShift.agreement + MP_align_minimum_improvement)) return MP_ALIGN_NOIMPROVEMENT;
  AlignCommon::CandidateTurn turn;
  job.destination = turn.Take(w, h);
  if (!job.destination) return MP_ALIGN_OUTOFMEMORY;
  MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, image, job.destination);
  AlignBands::Run(RotateBand, &job, h, g);
  MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, job.destination, image);
  std::copy(job.c, job.c + 8, corners);
  return MP_ALIGN_OK;
}

}  // namespace

int AlignScroll(int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w, int h,
                float, float radiusFactor, float *start, float *end, int *left, int *top, int *right, int *bottom,
                const unsigned char *reference) {
  const double stamp = MP_GetTimeStamp();
  if (left) *left = 0;
  if (top) *top = 0;
  if (right) *right = w;
  if (bottom) *bottom = h;
  if (!master || !image || w <= 0 || h <= 0) return MP_ALIGN_NULLIMAGE;

  int result = MP_ALIGN_NOIMPROVEMENT;
  {
    AlignCommon::WorkAreas areas;
    int shift[2] = {0, 0};
    if (!reference || !areas.Acquire(work, w, h)) {
      result = MP_ALIGN_OUTOFMEMORY;
    } else if ((result = AlignCommon::BuildBitmap(g, image, areas, w, h, true, master, reference)) ==
                   MP_ALIGN_NOINFO &&
               areas.crowded) {
      if ((result = AlignCrowdedScroll(g, master, image, areas, w, h, radiusFactor, start, end, shift)) ==
          MP_ALIGN_OK) {
        if (left) *left = -shift[0];
        if (top) *top = -shift[1];
        if (right) *right = w - shift[0];
        if (bottom) *bottom = h - shift[1];
      }
    } else if (result == MP_ALIGN_OK) {
      // A bitmap to compare: from here on nothing found until accepted.
      result = MP_ALIGN_NOIMPROVEMENT;
      const float startValue = MP_CompareMTB(areas.reference, areas.bitmap, w, h);
      if (start) *start = startValue;
      if (startValue >= MP_def_pic_percentil_for_equal) {
        result = MP_ALIGN_NOTNEEDED;
      } else {
        const float radius = static_cast<float>(w + h) * 0.5f * MP_align_scroll_radius * radiusFactor;
        const int reach = radius > 0.0f ? static_cast<int>(std::min(radius, static_cast<float>(std::max(w, h)))) : 0;
        const MP_ShiftSearch found = MP_RefineShift(
            areas.reference, areas.bitmap, w, h, MP_SearchShift(areas.reference, areas.bitmap, w, h, radiusFactor), reach);
        AlignCommon::CandidateTurn turn;
        unsigned short *candidate = turn.TakeFor(found.dx != 0 || found.dy != 0, w, h, &result);
        if (candidate) {
          ShiftJob job{found.dx, found.dy, w, h, candidate, image};
          AlignBands::Run(ShiftBand, &job, h, g);
          const float endValue = AlignCommon::Measure(g, candidate, areas, w, h);
          if (end) *end = endValue;
          if (AlignCommon::Accept(areas, w, h, startValue, endValue)) {
            MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, candidate, image);
            if (left) *left = -found.dx;
            if (top) *top = -found.dy;
            if (right) *right = w - found.dx;
            if (bottom) *bottom = h - found.dy;
            result = MP_ALIGN_OK;
          }
        }
      }
    }
  }
  AlignCommon::LogStage("AlignScroll", start, end, stamp);
  return result;
}

int AlignRotate(int pass, int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w,
                int h, int interpolation, float, float, float, float *start, float *end, int *left, int *top,
                int *right, int *bottom, const unsigned char *reference) {
  const double stamp = MP_GetTimeStamp();
  if (!master || !image || w <= 0 || h <= 0) return MP_ALIGN_NULLIMAGE;

  int result = MP_ALIGN_NOIMPROVEMENT;
  {
    AlignCommon::WorkAreas areas;
    const float mx = static_cast<float>(w) * 0.5f, my = static_cast<float>(h) * 0.5f;
    if (!reference || !areas.Acquire(work, w, h)) {
      result = MP_ALIGN_OUTOFMEMORY;
    } else if ((result = AlignCommon::BuildBitmap(g, image, areas, w, h, false, master, reference, true)) ==
               MP_ALIGN_OK) {
      // A bitmap to compare: from here on nothing found until accepted.
      result = MP_ALIGN_NOIMPROVEMENT;
      const bool self = MP_align_use_self_congruence == 1;
      // The agreement of the builders' bitmaps, built only when needed: a
      // mostly clipped exposure takes its own bitmaps.
      const auto startOf = [&] {
        return self ? MP_CompareRotatedMTB(areas.reference, areas.bitmap, w, h, 0.0f, mx, my, 0.0f)
                    : MP_CompareMTB(areas.reference, areas.bitmap, w, h);
      };
      float turned[8];
      if (areas.crowded &&
          (result = AlignCrowdedRotate(pass, g, master, image, areas, w, h, interpolation, start, end, turned)) ==
              MP_ALIGN_OK) {
        const float *c = turned;
        if (left) *left = std::max(0, static_cast<int>(std::max(c[0], c[4])));
        if (right) *right = std::min(w, static_cast<int>(std::min(c[2], c[6])));
        if (top) *top = std::max(0, static_cast<int>(std::max(c[1], c[3])));
        if (bottom) *bottom = std::min(h, static_cast<int>(std::min(c[5], c[7])));
      } else if (areas.crowded) {
        // Without its own bitmaps such an exposure reports the builders'
        // agreement and stays as it is.
        if (result == MP_ALIGN_NOINFO) {
          result = AlignCommon::BuildBitmap(g, image, areas, w, h, false, master, reference);
          if (result == MP_ALIGN_OK) {
            if (start) *start = startOf();
            result = MP_ALIGN_NOIMPROVEMENT;
          }
        }
      } else {
        const float startValue = startOf();
        if (start) *start = startValue;
        if (startValue >= MP_def_pic_percentil_for_equal) {
          result = MP_ALIGN_NOTNEEDED;
        } else {
          float toBeat = 0.0f;
          if (self)
            toBeat = startValue;
          else if (MP_align_use_self_congruence == 0)
            toBeat = MP_CompareRotatedMTB(areas.reference, areas.bitmap, w, h, 0.0f, mx, my, 0.0f);
          const MP_RotationSearch found = MP_PolishRotation(
              pass, areas.reference, areas.bitmap, w, h,
              MP_SearchRotation(pass, areas.reference, areas.bitmap, w, h, toBeat),
              MP_CompareMTB(areas.reference, areas.bitmap, w, h));
          const float degrees = found.angle * 180.0f / std::numbers::pi_v<float>;
          AlignCommon::CandidateTurn turn;
          unsigned short *candidate = turn.TakeFor(std::fabs(degrees) > 0.0001f, w, h, &result);
          if (candidate) {
            MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, image, candidate);
            ResampleJob job{interpolation, w, h, {}, candidate, image, nullptr};
            RotationCorners(found.angle, found.cx, found.cy, w, h, job.c);
            AlignBands::Run(RotateBand, &job, h, g);
            const float endValue = self ? found.agreement : AlignCommon::Measure(g, candidate, areas, w, h);
            if (end) *end = endValue;
            if (AlignCommon::Accept(areas, w, h, startValue, endValue) && BeatsShift(g, image, areas, w, h, endValue)) {
              MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, candidate, image);
              const float *c = job.c;
              if (left) *left = std::max(0, static_cast<int>(std::max(c[0], c[4])));
              if (right) *right = std::min(w, static_cast<int>(std::min(c[2], c[6])));
              if (top) *top = std::max(0, static_cast<int>(std::max(c[1], c[3])));
              if (bottom) *bottom = std::min(h, static_cast<int>(std::min(c[5], c[7])));
              result = MP_ALIGN_OK;
            }
          }
        }
      }
    }
  }
  AlignCommon::LogStage("AlignRotate", start, end, stamp);
  return result;
}

int AlignZoom(int pass, int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w,
              int h, int interpolation, float, float, float, float *start, float *end, int *left, int *top,
              int *right, int *bottom, const unsigned char *reference) {
  const double stamp = MP_GetTimeStamp();
  if (!master || !image || w <= 0 || h <= 0) return MP_ALIGN_NULLIMAGE;

  int result = MP_ALIGN_NOIMPROVEMENT;
  {
    AlignCommon::WorkAreas areas;
    std::vector<int> columns;
    const float mx = static_cast<float>(w) * 0.5f, my = static_cast<float>(h) * 0.5f;
    bool ready = reference && areas.Acquire(work, w, h);
    if (ready) {
      try {
        columns.resize(kColumnTableSize);
      } catch (const std::bad_alloc &) {
        ready = false;
      }
    }
    if (!ready) {
      result = MP_ALIGN_OUTOFMEMORY;
    } else if ((result = AlignCommon::BuildBitmap(g, image, areas, w, h, false, master, reference)) == MP_ALIGN_OK) {
      // A bitmap to compare: from here on nothing found until accepted.
      result = MP_ALIGN_NOIMPROVEMENT;
      const bool self = MP_align_use_self_congruence == 1;
      const float startValue =
          self ? MP_CompareZoomedMTB(columns.data(), areas.reference, areas.bitmap, w, h, 1.0f, mx, my, 0.0f)
               : MP_CompareMTB(areas.reference, areas.bitmap, w, h);
      if (start) *start = startValue;
      if (startValue >= MP_def_pic_percentil_for_equal) {
        result = MP_ALIGN_NOTNEEDED;
      } else if (!areas.crowded) {
        float toBeat = 0.0f;
        if (self)
          toBeat = startValue;
        else if (MP_align_use_self_congruence == 0)
          toBeat = MP_CompareZoomedMTB(columns.data(), areas.reference, areas.bitmap, w, h, 1.0f, mx, my, 0.0f);
        const MP_ZoomSearch found = MP_SearchZoom(pass, columns.data(), areas.reference, areas.bitmap, w, h, toBeat);
        const float k = found.scale;
        AlignCommon::CandidateTurn turn;
        unsigned short *candidate = turn.TakeFor(std::fabs(k - 1.0f) > 0.0001f, w, h, &result);
        if (candidate) {
          // Every pixel starts from the exposure, so a destination pixel
          // whose source falls outside keeps its own value.
          MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, image, candidate);
          ResampleJob job{interpolation, w, h, {}, candidate, image, nullptr};
          ZoomCorners(k, found.cx, found.cy, w, h, job.c);
          const float x0 = job.c[0], y0 = job.c[1], x1 = job.c[2], y1 = job.c[5];
          int *table = nullptr;
          if (interpolation >= 1) {
            table = static_cast<int *>(std::malloc(static_cast<size_t>(w) * 4 * sizeof(int)));
            if (table) MP_calcBilinearRowTable(x0, (x1 - x0) / static_cast<float>(w), w, table);
          }
          job.columnTable = table;
          AlignBands::Run(ZoomBand, &job, h, g);
          std::free(table);
          const float endValue = self ? found.agreement : AlignCommon::Measure(g, candidate, areas, w, h);
          if (end) *end = endValue;
          if (AlignCommon::Accept(areas, w, h, startValue, endValue, true) &&
              BeatsShift(g, image, areas, w, h, endValue)) {
            MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, candidate, image);
            if (k > 1.0f) {
              if (left) *left = static_cast<int>(-x0);
              if (right) *right = w - static_cast<int>(x1 - static_cast<float>(w));
              if (top) *top = static_cast<int>(-y0);
              if (bottom) *bottom = h - static_cast<int>(y1 - static_cast<float>(h));
            }
            result = MP_ALIGN_OK;
          }
        }
      }
    }
  }
  AlignCommon::LogStage("AlignZoom  ", start, end, stamp);
  return result;
}
