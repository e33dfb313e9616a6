/*
 * Corrects local misalignment by finding, for each grid point, where the exposure shows what the
 * reference shows there, and then resampling the exposure through the displaced mesh. AlignDetail
 * drives it in a fixed order: measure, search, smooth, warp, measure again. A displaced point is a
 * source position and its rest point the destination, so WarpTriangle walks destination pixels and
 * looks up where each comes from. The warp is built in a separate candidate buffer and copied over
 * the exposure only once it is accepted.
 */
#include "engine/align/detail_align.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/align/align_common.h"
#include "engine/align/align_settings.h"
#include "engine/align/global_align.h"
#include "engine/align/threshold_bitmap.h"
#include "engine/primitives/bilinear.h"

using AlignCommon::Offset;

namespace {

constexpr int kMaxGrid = 101;
constexpr int kMaxHalfWindow = 64;

struct Point {
  float x, y;
};

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Number of window samples on the diamond |dx| + |dy| <= P, step 4.
int WindowSamples(int p) {
  // Must count exactly the samples the search loop visits, as the miss budget is derived from it.
  // For p = 10 the rows -10, -6, -2, 2, 6, 10 hold 1, 3, 5, 5, 3, 1 samples, 18 in all.
  int v = 0;
  for (int dy = -p; dy <= p; dy += 4) {
    const int k = p - std::abs(dy);
    v += ((2 * k + 1) >> 2) + 1;
  }
  return v;
}

// Fills the rest triangle (p0, p1, p2) of the grid with the affine map that
// takes it onto the displaced triangle (q0, q1, q2). upperRight: p0 top
// left, p1 top right, p2 bottom right; otherwise p0 top left, p1 bottom
// left, p2 bottom right.
void WarpTriangle(bool upperRight, const Point p[3], const Point q[3], int w, int h, int interpolation,
                  const unsigned short *source, unsigned short *destination) {
  const float x0 = p[0].x, y0 = p[0].y, x1 = p[2].x, y1 = p[2].y;
  const float cw = x1 - x0, ch = y1 - y0;
  // A triangle without width or height has no pixels to fill and would divide by zero below.
  if (!(cw > 0.0f) || !(ch > 0.0f)) return;
  Point ddx, ddy;  // source change per destination column and per row
  if (upperRight) {
    // The top edge gives the change per column, the right edge the change per row. If a 40 pixel
    // wide cell has its top right point moved 2 pixels right, ddx.x is 42 / 40 = 1.05.
    ddx = {(q[1].x - q[0].x) / cw, (q[1].y - q[0].y) / cw};
    ddy = {(q[2].x - q[1].x) / ch, (q[2].y - q[1].y) / ch};
  } else {
    // Here the left edge runs down and the bottom edge runs across, so the two differences swap
    // roles.
    ddy = {(q[1].x - q[0].x) / ch, (q[1].y - q[0].y) / ch};
    ddx = {(q[2].x - q[1].x) / cw, (q[2].y - q[1].y) / cw};
  }
  const float slope = cw / ch;  // the diagonal's x per row
  const int rowFirst = static_cast<int>(y0), rowLast = static_cast<int>(y1);
  // Both end rows are included, as are both ends of each span. Neighbouring triangles therefore
  // write their shared edge twice, which leaves no gaps between them.
  for (int row = rowFirst; row <= rowLast; ++row) {
    if (row < 0 || row >= h) continue;
    const float fy = static_cast<float>(row);
    const float diagonal = x0 + (fy - y0) * slope;
    const float spanLeft = upperRight ? diagonal : x0;
    const float spanRight = upperRight ? x1 : diagonal;
    const int c0 = std::max(0, static_cast<int>(spanLeft));
    const int c1 = std::min(static_cast<int>(spanRight), w - 1);
    if (c1 < c0) continue;
    const float sx0 = q[0].x + (static_cast<float>(c0) - x0) * ddx.x + (fy - y0) * ddy.x;
    const float sy0 = q[0].y + (static_cast<float>(c0) - x0) * ddx.y + (fy - y0) * ddy.y;
    // Only the source row of the span's first pixel is tested; a skipped span keeps what the
    // destination already held.
    if (sy0 < 0.0f || sy0 > static_cast<float>(h - 1)) continue;
    unsigned short *dst = destination + (static_cast<size_t>(row) * w + c0) * 3;
    if (interpolation <= 0) {
      // Fixed point with 14 fraction bits: 1.05 becomes a step of 17203. The step is cut by less
      // than 1/16384 pixel, so even a span of 600 columns drifts by less than 0.04 pixel.
      int64_t fx = static_cast<int64_t>(sx0 * 16384.0f), fyy = static_cast<int64_t>(sy0 * 16384.0f);
      const int64_t stepX = static_cast<int64_t>(ddx.x * 16384.0f), stepY = static_cast<int64_t>(ddx.y * 16384.0f);
      for (int c = c0; c <= c1; ++c, dst += 3, fx += stepX, fyy += stepY) {
        const int sx = static_cast<int>(std::clamp<int64_t>(fx >> 14, 0, w - 1));
        const int sy = static_cast<int>(std::clamp<int64_t>(fyy >> 14, 0, h - 1));
        const unsigned short *s = source + (static_cast<size_t>(sy) * w + sx) * 3;
        dst[0] = s[0];
        dst[1] = s[1];
        dst[2] = s[2];
      }
    } else {
      for (int c = c0; c <= c1; ++c, dst += 3) {
        // The position is recomputed from the span start for each pixel, so rounding errors don't
        // add up along the row.
        const float i = static_cast<float>(c - c0);
        MP_Pixel16 px;
        MP_getBilinearPixel16Zoom(sx0 + i * ddx.x, sy0 + i * ddx.y, w, h, source, &px);
        dst[0] = px.c1;
        dst[1] = px.c2;
        dst[2] = px.c3;
      }
    }
  }
}

// Exact comparison works because an undisturbed point holds the very same floats: it is a copy, or
// its rest position plus zero.
bool SamePoints(const Point a[3], const Point b[3]) {
  for (int i = 0; i < 3; ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

}  // namespace

int MP_DetailGridSize(int w, int h, int spacing) {
  if (spacing < 1) spacing = 1;
  // 64-bit arithmetic keeps the pixel count from overflowing. A 1000 x 800 picture at spacing 10
  // gives 8000 cells and sqrt(8001), cut to 89 points per side.
  const int64_t q = static_cast<int64_t>(std::max(0, w)) * std::max(0, h) /
                    (static_cast<int64_t>(spacing) * spacing);
  const int n = static_cast<int>(std::sqrt(static_cast<double>(q + 1)));
  // At least two points are needed because AlignDetail divides by n - 1.
  return Clamp(n, 2, kMaxGrid);
}

int AlignDetail(int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w, int h,
                int interpolation, float quality, float radius, int spacing, float acceptance, float *start,
                float *end, const unsigned char *reference) {
  if (!master || !image || w <= 0 || h <= 0) return MP_ALIGN_NULLIMAGE;
  AlignCommon::WorkAreas areas;
  if (!reference || !areas.Acquire(work, w, h)) return MP_ALIGN_OUTOFMEMORY;
  const int built = AlignCommon::BuildBitmap(g, image, areas, w, h, false, master, reference);
  if (built != MP_ALIGN_OK) return built;
  // From here on the comparisons use the reference held by the work areas, not the argument.
  reference = areas.reference;
  const float startValue = MP_CompareMTB(reference, areas.bitmap, w, h);
  if (start) *start = startValue;
  if (startValue >= MP_def_pic_percentil_for_equal) return MP_ALIGN_NOTNEEDED;

  // Derived parameters.
  const int reach = std::max(0, 4 + static_cast<int>(static_cast<float>(w + h) * 0.5f * 0.01f * radius));
  const int p = Clamp(10 + static_cast<int>(quality * 54.0f), 0, kMaxHalfWindow);
  // The upper limit stays below 1 so that h0 is less than v; otherwise not even a full match could
  // exceed the starting score.
  const float f = std::clamp(acceptance, 0.8f, 0.9999999f);
  const int n = MP_DetailGridSize(w, h, spacing);
  const int v = WindowSamples(p);
  // With 18 samples and acceptance 0.9, h0 is 16: a candidate needs 17 matches, and two misses
  // rule it out.
  const int h0 = static_cast<int>(static_cast<float>(v) * f);
  const int budget = v - h0;
  const float cellW = static_cast<float>(w) / static_cast<float>(n);
  const float cellH = static_cast<float>(h) / static_cast<float>(n);
  const int side = 2 * p + 1;

  std::vector<Point> rest, moved, displacement;
  std::vector<unsigned char> window;
  try {
    rest.resize(static_cast<size_t>(n) * n);
    moved.resize(static_cast<size_t>(n) * n);
    displacement.resize(static_cast<size_t>(n) * n);
    window.resize(static_cast<size_t>(side) * side);
  } catch (const std::bad_alloc &) {
    return MP_ALIGN_OUTOFMEMORY;
  }

  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const float x = static_cast<float>(j) * static_cast<float>(w) / static_cast<float>(n - 1);
      float y = static_cast<float>(i) * static_cast<float>(h) / static_cast<float>(n - 1);
      y = std::clamp(y, 0.0f, static_cast<float>(h - 1));
      rest[static_cast<size_t>(i) * n + j] = {x, y};
    }
  }
  moved = rest;

  const unsigned char *bm = areas.bitmap;
  // Reads beyond the border repeat the edge sample, so windows may overhang the picture.
  auto bitmapAt = [&](int x, int y) { return bm[static_cast<size_t>(Clamp(y, 0, h - 1)) * w + Clamp(x, 0, w - 1)]; };
  auto referenceAt = [&](int x, int y) {
    return reference[static_cast<size_t>(Clamp(y, 0, h - 1)) * w + Clamp(x, 0, w - 1)];
  };

  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const Point at = rest[static_cast<size_t>(i) * n + j];
      const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
      for (int sy = -p; sy <= p; ++sy)
        for (int sx = -p; sx <= p; ++sx) window[static_cast<size_t>(sy + p) * side + sx + p] = referenceAt(x + sx, y + sy);

      // Starting at the threshold means a point without a good enough match stays at rest. Later
      // candidates must be strictly better, so a tie keeps the earlier one.
      int best = h0;
      // Border columns get no horizontal reach and border rows no vertical one. Elsewhere a
      // quarter cell is the limit, so two neighbours moving toward each other still keep about
      // half a cell between them and the mesh doesn't fold.
      const int rh = (j == 0 || j == n - 1) ? 0 : std::min(static_cast<int>(cellW * 0.25f), reach);
      const int rv = (i == 0 || i == n - 1) ? 0 : std::min(static_cast<int>(cellH * 0.25f), reach);
      int stall = 0;
      for (int k = 0; k <= 2 * rv && best < v; ++k) {
        const int dy = Offset(k);
        const int bestBefore = best;
        for (int m = 0; m <= 2 * rh && best < v; ++m) {
          const int dx = Offset(m);
          const int cx = x + dx, cy = y + dy;
          if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
          // Five single bytes first: most candidates fail here.
          if (bitmapAt(cx, cy) != referenceAt(x, y) || bitmapAt(cx, cy - 2) != referenceAt(x, y - 2) ||
              bitmapAt(cx - 2, cy) != referenceAt(x - 2, y) || bitmapAt(cx + 2, cy) != referenceAt(x + 2, y) ||
              bitmapAt(cx, cy + 2) != referenceAt(x, y + 2))
            continue;
          int matches = 0, misses = 0;
          bool abandoned = false;
          for (int wy = -p; wy <= p; wy += 4) {
            const int reachX = p - std::abs(wy);
            const unsigned char *row = bm + static_cast<size_t>(Clamp(cy + wy, 0, h - 1)) * w;
            const unsigned char *ref = window.data() + static_cast<size_t>(wy + p) * side + p;
            for (int wx = -reachX; wx <= reachX; wx += 4) {
              if (row[Clamp(cx + wx, 0, w - 1)] == ref[wx])
                ++matches;
              else
                ++misses;
            }
            // With this many misses at most h0 matches remain possible, so the candidate cannot
            // win. Testing once per window row keeps the inner loop short.
            if (misses >= budget) {
              abandoned = true;
              break;
            }
          }
          if (!abandoned && matches > best) {
            best = matches;
            // The whole-pixel offset is added to the unrounded rest position, which keeps its
            // fraction.
            moved[static_cast<size_t>(i) * n + j] = {at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)};
          }
        }
        // Counts consecutive vertical offsets that brought no gain; one more than
        // MP_align_detail_stopsteps ends the search for this point.
        if (best == bestBefore) {
          if (++stall > MP_align_detail_stopsteps) break;
        } else {
          stall = 0;
        }
      }
    }
  }

  // Smooth the displacements of the interior points (weights 1, 2, 8 over
  // the 3 x 3 neighbourhood, sum 20); border points keep theirs.
  for (size_t k = 0; k < rest.size(); ++k) displacement[k] = {moved[k].x - rest[k].x, moved[k].y - rest[k].y};
  for (int i = 1; i < n - 1; ++i) {
    for (int j = 1; j < n - 1; ++j) {
      float sx = 0.0f, sy = 0.0f;
      for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
          const float weight = (di == 0 && dj == 0) ? 8.0f : ((di == 0 || dj == 0) ? 2.0f : 1.0f);
          // Reads the saved displacements rather than `moved`, so points already smoothed don't
          // influence their neighbours.
          const Point &d = displacement[static_cast<size_t>(i + di) * n + j + dj];
          sx += d.x * weight;
          sy += d.y * weight;
        }
      }
      const size_t idx = static_cast<size_t>(i) * n + j;
      // The factor 0.05 is 1 / 20, the inverse of the weight sum. A lone displacement of 4 pixels
      // shrinks to 1.6, while interior points beside it take on 0.4 and diagonal ones 0.2.
      moved[idx] = {rest[idx].x + sx * 0.05f, rest[idx].y + sy * 0.05f};
    }
  }

  AlignCommon::CandidateTurn turn;
  unsigned short *candidate = turn.Take(w, h);
  if (!candidate) return MP_ALIGN_OUTOFMEMORY;
  // Starting from a full copy lets unmoved triangles be skipped and gives pixels no triangle
  // writes their original value. The image itself must stay unchanged during the warp, as every
  // triangle reads from it.
  MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, image, candidate);
  for (int i = 0; i < n - 1; ++i) {
    for (int j = 0; j < n - 1; ++j) {
      const size_t tl = static_cast<size_t>(i) * n + j, tr = tl + 1, bl = tl + n, br = bl + 1;
      const Point upperRest[3] = {rest[tl], rest[tr], rest[br]};
      const Point upperMoved[3] = {moved[tl], moved[tr], moved[br]};
      if (!SamePoints(upperRest, upperMoved))
        WarpTriangle(true, upperRest, upperMoved, w, h, interpolation, image, candidate);
      const Point lowerRest[3] = {rest[tl], rest[bl], rest[br]};
      const Point lowerMoved[3] = {moved[tl], moved[bl], moved[br]};
      if (!SamePoints(lowerRest, lowerMoved))
        WarpTriangle(false, lowerRest, lowerMoved, w, h, interpolation, image, candidate);
    }
  }

  const float endValue = AlignCommon::Measure(g, candidate, areas, w, h);
  if (end) *end = endValue;
  // A refused warp needs no undoing, since only the candidate was altered; `end` has been reported
  // by then.
  if (!AlignCommon::Accept(areas, w, h, startValue, endValue)) return MP_ALIGN_NOIMPROVEMENT;
  MP_MT_CopyRGB48InGroup(AlignCommon::Threads(), g, w, h, candidate, image);
  return MP_ALIGN_OK;
}

// Radius 0 still allows a reach of 4 pixels, but the quarter-cell limit can lower it: at 1000 x
// 800 the cells measure about 11 x 9 pixels, which leaves 2 either way.
int AlignMikro(int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w, int h,
               int interpolation, float *start, float *end, const unsigned char *reference) {
  return AlignDetail(g, work, master, image, w, h, interpolation, 0.0f, 0.0f, 10, 0.9f, start, end, reference);
}
