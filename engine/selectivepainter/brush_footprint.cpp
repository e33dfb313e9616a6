/*
 * Builds the brush footprint and applies it to masks. MP_UI_CalcBrushFootprint copies the image
 * around the cursor into a window, blurs it, turns it into edge strengths, spreads the brush over
 * them by region growing or by rays, then softens the result and notes its non-zero extent. The
 * dabs read that footprint and extent through CutToMask, so they act with the values of the last
 * calculation; before the first one the plane is all 0 and a dab changes nothing. The work planes
 * sit in one static BrushPlanes, and the window, edge, ray and dab loops run in bands.
 */
#include "engine/selectivepainter/brush_footprint.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kSide = MP_BRUSH_SIDE;
constexpr int kCentre = MP_BRUSH_CENTRE;
constexpr size_t kPixels = static_cast<size_t>(kSide) * kSide;
// Upper limit for the pixels of one wave in GrowRegion; a pixel that no longer fits stays
// unmarked, so a later wave can still take it.
constexpr int kWaveCapacity = 11311;

// The engine's brush planes, made on first use and kept for the process.
struct BrushPlanes {
  std::vector<unsigned short> footprint = std::vector<unsigned short>(kPixels, 0);
  std::vector<unsigned short> window = std::vector<unsigned short>(kPixels * 3, 0);
  std::vector<unsigned short> edges = std::vector<unsigned short>(kPixels, 65535);
  std::vector<unsigned char> region = std::vector<unsigned char>(kPixels, 0);
  // Shared in turn: temporary of the RGB window blur, then the cut-out footprint in the first
  // kPixels values and the temporary of its blur in the next kPixels.
  std::vector<unsigned short> blur = std::vector<unsigned short>(kPixels * 3, 0);
  std::vector<unsigned short> penalty = std::vector<unsigned short>(65536, 0);
  // The edge factor the penalty table was built for; -1 lies outside 0..1, so the first
  // calculation builds the table.
  float penaltyFactor = -1.0f;
  // The rectangle [x0, x1) x [y0, y1) outside which the footprint is 0: the
  // dabs leave the rest of the plane alone (a weight of 0 changes nothing).
  int x0 = 0, y0 = 0, x1 = kSide, y1 = kSide;
};

// The rectangle of the non-zero footprint values grown by `margin` and cut
// to the plane; empty (x0 == x1) for an all-zero footprint.
void FindExtent(BrushPlanes &p, int margin) {
  int x0 = kSide, y0 = kSide, x1 = 0, y1 = 0;
  for (int y = 0; y < kSide; ++y) {
    const unsigned short *row = p.footprint.data() + static_cast<size_t>(y) * kSide;
    int first = 0;
    while (first < kSide && row[first] == 0) ++first;
    // An all-zero row is left out here, which also lets the search from the right run without a
    // bound: it stops at `first` at the latest.
    if (first == kSide) continue;
    int last = kSide - 1;
    while (row[last] == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last + 1);
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  if (x1 == 0) {
    // With both ends at the centre, CutToMask finds no columns and the dabs return early.
    p.x0 = p.x1 = p.y0 = p.y1 = kCentre;
    return;
  }
  p.x0 = std::max(x0 - margin, 0);
  p.y0 = std::max(y0 - margin, 0);
  p.x1 = std::min(x1 + margin, kSide);
  p.y1 = std::min(y1 + margin, kSide);
}

BrushPlanes &Planes() {
  static BrushPlanes planes;
  return planes;
}

// The NaN test comes first because std::clamp hands a NaN through, and the later casts to int need
// a real number.
float Fraction(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// The small exponent lifts weak settings: 0.001 gives about 0.32 and 0.5 about 0.89. The result is
// thus either 0 or at least about 0.32.
float EdgeFactor(float edgeDetect) {
  const float e = Fraction(edgeDetect);
  return std::pow(e < 0.001f ? 0.0f : e, 0.166f);
}

// A higher factor stops the brush at weaker edges: f = 0.891 gives about 2021, f = 1 gives 20.
// 65536 lies above every 16-bit edge value, so no comparison with it can succeed.
int ThresholdFor(float f) {
  if (f < 0.001f) return 65536;
  return static_cast<int>((1.0f - f) * 16384.0f + (1.0f - 0.99f * f) * 2048.0f);
}

// The job is passed as a bare pointer, usually to the caller's stack, so it has to outlive the
// bands.
void RunRange(TaskFunc func, void *job, int total) {
  TaskFuncParams base{};
  base.context = job;
  MP_RunBands(func, base, total, MP_UI_GetThreadCount());
}

// ---- footprint steps -----------------------------------------------------------

struct PenaltyJob {
  unsigned short *table;
  float factor;
};

void PenaltyRange(TaskFuncParams tp) {
  const PenaltyJob &job = *static_cast<const PenaltyJob *>(tp.context);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float v = job.factor * 65535.0f * std::pow(static_cast<float>(i) / 65535.0f, 1.0f - 0.25f * job.factor);
    job.table[i] = static_cast<unsigned short>(std::min(v, 65535.0f));
  }
}

struct WindowJob {
  const unsigned short *image;
  unsigned short *window;
  int width, height, x, y;
};

// Window pixels beyond the image repeat its nearest border pixel, so the image border itself makes
// no edge. For x = 10 the window columns 0..697 all read image column 0.
void WindowRows(TaskFuncParams tp) {
  const WindowJob &job = *static_cast<const WindowJob *>(tp.context);
  for (int wy = tp.firstRow; wy < tp.endRow; ++wy) {
    const int iy = std::clamp(job.y - kCentre + wy, 0, job.height - 1);
    const unsigned short *row = job.image + static_cast<size_t>(iy) * job.width * 3;
    unsigned short *out = job.window + static_cast<size_t>(wy) * kSide * 3;
    for (int wx = 0; wx < kSide; ++wx) {
      const int ix = std::clamp(job.x - kCentre + wx, 0, job.width - 1);
      std::memcpy(out + wx * 3, row + static_cast<size_t>(ix) * 3, 6);
    }
  }
}

struct EdgeJob {
  const unsigned short *window;
  unsigned short *edges;
  int re;
};

// The edge strength is the largest difference in any one channel to the eight neighbours and the
// four pixels two steps away along the axes. Pixels outside the disc of radius re get 65535, the
// strongest edge.
void EdgeRows(TaskFuncParams tp) {
  const EdgeJob &job = *static_cast<const EdgeJob *>(tp.context);
  static constexpr int kOffsets[12][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0},  {-1, 1},
                                          {0, 1},   {1, 1},  {0, -2}, {0, 2},  {-2, 0}, {2, 0}};
  for (int wy = tp.firstRow; wy < tp.endRow; ++wy) {
    unsigned short *out = job.edges + static_cast<size_t>(wy) * kSide;
    const int dy = std::abs(wy - kCentre);
    std::fill_n(out, kSide, static_cast<unsigned short>(65535));
    if (dy > job.re) continue;
    const int h = static_cast<int>(std::sqrt(static_cast<float>(job.re * job.re - dy * dy)));
    // The right end is exclusive, and a row at distance re has h = 0 and stays at 65535
    // throughout.
    for (int wx = kCentre - h; wx < kCentre + h; ++wx) {
      const unsigned short *c = job.window + (static_cast<size_t>(wy) * kSide + wx) * 3;
      int strongest = 0;
      for (const auto &o : kOffsets) {
        const int ny = std::clamp(wy + o[1], 0, kSide - 1);
        // Columns need no clamp: with re at most 704, wx + o[0] stays within 1..1412.
        const unsigned short *n = job.window + (static_cast<size_t>(ny) * kSide + wx + o[0]) * 3;
        for (int k = 0; k < 3; ++k) strongest = std::max(strongest, std::abs(static_cast<int>(c[k]) - n[k]));
      }
      out[wx] = static_cast<unsigned short>(strongest);
    }
  }
}

// Spreads from the centre in waves over the four direct neighbours, stopping at edges. The map
// holds 0 for free, 1 for outside the disc, 2 for taken. Because r is at most 705, the neighbours
// of any disc pixel lie on the plane and need no bounds test.
void GrowRegion(BrushPlanes &p, int r2, float opacity, int threshold) {
  unsigned short *fp = p.footprint.data();
  unsigned char *map = p.region.data();
  const unsigned short *edges = p.edges.data();
  for (int wy = 0; wy < kSide; ++wy)
    for (int wx = 0; wx < kSide; ++wx) {
      const int dx = wx - kCentre, dy = wy - kCentre;
      map[static_cast<size_t>(wy) * kSide + wx] = dx * dx + dy * dy > r2 ? 1 : 0;
    }
  const size_t centre = static_cast<size_t>(kCentre) * kSide + kCentre;
  // The centre is set without an edge test, so a brush on a strong edge still has one pixel.
  fp[centre] = static_cast<unsigned short>(opacity * 65535.0f);
  map[centre] = 2;
  const float k = opacity * 65535.0f / static_cast<float>(r2);
  struct P {
    short x, y;
  };
  std::vector<P> current{{static_cast<short>(kCentre), static_cast<short>(kCentre)}}, next;
  current.reserve(kWaveCapacity);
  next.reserve(kWaveCapacity);
  for (long long wave = 0; wave < static_cast<long long>(kPixels) && !current.empty(); ++wave) {
    next.clear();
    for (const P pt : current) {
      static constexpr int kSteps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};  // up, left, right, down
      for (const auto &s : kSteps) {
        const int nx = pt.x + s[0], ny = pt.y + s[1];
        const size_t i = static_cast<size_t>(ny) * kSide + nx;
        if (map[i] != 0 || edges[i] >= threshold || static_cast<int>(next.size()) >= kWaveCapacity) continue;
        // Marked when queued, not when visited; otherwise several pixels of a wave would queue the
        // same neighbour.
        map[i] = 2;
        const int dx = nx - kCentre, dy = ny - kCentre;
        // The value depends on the distance alone, opacity * 65535 * (1 - d^2 / r^2), not on the
        // path taken. With r = 100 and full opacity, d = 50 gives 7500 * 6.5535, truncated to
        // 49151.
        fp[i] = static_cast<unsigned short>(static_cast<float>(r2 - dx * dx - dy * dy) * k);
        next.push_back({static_cast<short>(nx), static_cast<short>(ny)});
      }
    }
    std::swap(current, next);
  }
}

struct RayJob {
  unsigned short *footprint;
  const unsigned short *edges;
  const unsigned short *penalty;
  // o14 is the opacity with 14 fraction bits: 16384 is full.
  int r, rays, o14, threshold;
};

// Keeps the larger value. Rays of different bands cross the same pixels, above all near the
// centre, and an atomic maximum makes the result independent of their order. A failed exchange
// reloads `old`, so the loop ends as soon as the stored value is at least v.
inline void StampMax(unsigned short *fp, int x, int y, unsigned short v) {
  std::atomic_ref<unsigned short> cell(fp[static_cast<size_t>(y) * kSide + x]);
  unsigned short old = cell.load(std::memory_order_relaxed);
  while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
  }
}

void RayRange(TaskFuncParams tp) {
  const RayJob &job = *static_cast<const RayJob *>(tp.context);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float theta = static_cast<float>(i) / static_cast<float>(job.rays) * 6.2831855f;
    const int oy = -static_cast<int>(static_cast<float>(job.r) * std::cos(theta));
    const int ox = -static_cast<int>(static_cast<float>(job.r) * std::sin(theta));
    // Measured to the truncated end point, so that the steps below have length 1 along the actual
    // direction.
    const float length = std::sqrt(static_cast<float>(ox * ox + oy * oy));
    // Both offsets can truncate to 0, as for r = 1 at 60 degrees; the divisions below need a
    // length above 0.
    if (length == 0.0f) {
      const unsigned short v = static_cast<unsigned short>((job.o14 * 65535) >> 14);
      StampMax(job.footprint, kCentre, kCentre, v);
      continue;
    }
    // Positions and steps carry 16 fraction bits.
    const int stepX = static_cast<int>(65536.0f * static_cast<float>(ox) / length);
    const int stepY = static_cast<int>(65536.0f * static_cast<float>(oy) / length);
    // Spreads the full intensity over the length: at length 100 each step costs 655, so 50 steps
    // without edges leave 32785, about half.
    const int loss = static_cast<int>(65536.0f / length);
    int px = kCentre << 16, py = kCentre << 16;
    int intensity = 65535;
    for (;;) {
      const int cx = px >> 16, cy = py >> 16;
      // A ray of the largest brush outlives its radius by a few steps
      // (intensity falls by trunc(65536 / L) per step): it ends at the
      // plane's border instead of stamping past it.
      if (cx < 1 || cy < 1 || cx > kSide - 2 || cy > kSide - 2) break;
      const unsigned short v = static_cast<unsigned short>((job.o14 * intensity) >> 14);
      // A cross of five pixels rather than one narrows the gaps between neighbouring rays; it is
      // also why the border test keeps one pixel of distance.
      StampMax(job.footprint, cx, cy, v);
      StampMax(job.footprint, cx, cy - 1, v);
      StampMax(job.footprint, cx - 1, cy, v);
      StampMax(job.footprint, cx + 1, cy, v);
      StampMax(job.footprint, cx, cy + 1, v);
      const int e = job.edges[static_cast<size_t>(cy) * kSide + cx];
      // Taken off after stamping: the edge pixel still gets the old intensity and the pixels
      // behind it the reduced one. Losses add up along the ray.
      if (e > job.threshold) intensity -= job.penalty[e - job.threshold];
      intensity -= loss;
      if (intensity < 1) break;
      px += stepX;
      py += stepY;
    }
  }
}

// ---- dabs ----------------------------------------------------------------------

struct DabJob {
  const unsigned short *footprint;
  unsigned short *mask;
  const unsigned short *copy;  // smoothing: the mask as it was
  int width, height, x, y;
  int fx0, fx1;                // footprint columns [fx0, fx1); rows are the band
  // Painting uses target and direction, smoothing only k, the half side of its box.
  int target, direction, k;
};

void DabRows(TaskFuncParams tp) {
  const DabJob &job = *static_cast<const DabJob *>(tp.context);
  for (int fy = tp.firstRow; fy < tp.endRow; ++fy) {
    const unsigned short *fp = job.footprint + static_cast<size_t>(fy) * kSide;
    // Shifted so that row[fx] is the mask pixel under footprint column fx; only columns from fx0
    // to fx1 - 1 fall inside the mask row.
    unsigned short *row = job.mask + static_cast<size_t>(job.y - kCentre + fy) * job.width + (job.x - kCentre);
    for (int fx = job.fx0; fx < job.fx1; ++fx) {
      const int m = row[fx];
      // A full footprint gives 8191, just under half of 16384, and values below 8 give 0. The
      // shift rounds down: upward dabs come to rest a little below the target (at target - 2 for w
      // = 8191), downward ones with w above 0 reach it.
      const int w = fp[fx] >> 3;
      if (job.direction > 0 ? m < job.target : m > job.target)
        row[fx] = static_cast<unsigned short>(((16384 - w) * m + w * job.target) >> 14);
    }
  }
}

// Sums each column of the box once per row, so a pixel adds 2k + 1 column sums instead of (2k +
// 1)^2 samples. Each band has its own column sums.
void SmoothRows(TaskFuncParams tp) {
  const DabJob &job = *static_cast<const DabJob *>(tp.context);
  const int mx0 = job.x - kCentre + job.fx0;
  const int mx1 = job.x - kCentre + job.fx1;
  const int cx0 = std::max(mx0 - job.k, 0);
  const int cx1 = std::min(mx1 + job.k, job.width);
  std::vector<long long> columns(static_cast<size_t>(cx1 - cx0), 0);
  for (int fy = tp.firstRow; fy < tp.endRow; ++fy) {
    const int my = job.y - kCentre + fy;
    const int ry0 = std::max(my - job.k, 0);
    const int ry1 = std::min(my + job.k + 1, job.height);
    for (int c = cx0; c < cx1; ++c) {
      long long s = 0;
      for (int ry = ry0; ry < ry1; ++ry) s += job.copy[static_cast<size_t>(ry) * job.width + c];
      columns[static_cast<size_t>(c - cx0)] = s;
    }
    const unsigned short *fp = job.footprint + static_cast<size_t>(fy) * kSide;
    unsigned short *row = job.mask + static_cast<size_t>(my) * job.width;
    for (int mx = mx0; mx < mx1; ++mx) {
      const int v = fp[mx - (job.x - kCentre)];
      if (v <= 7) continue;
      const int bx0 = std::max(mx - job.k, 0);
      const int bx1 = std::min(mx + job.k + 1, job.width);
      long long sum = 0;
      for (int c = bx0; c < bx1; ++c) sum += columns[static_cast<size_t>(c - cx0)];
      // The box shrinks at the mask border and the divisor with it: for k = 4 the corner pixel
      // averages 25 samples, an inner one 81.
      const long long count = static_cast<long long>(bx1 - bx0) * (ry1 - ry0);
      const int mean = static_cast<int>(sum / count);
      const int w = v >> 3;
      row[mx] = static_cast<unsigned short>(((16384 - w) * row[mx] + w * mean) >> 14);
    }
  }
}

// The footprint rows and columns over the mask for the cursor (x, y); false
// when none are.
// The rectangle is also cut to the footprint's non-zero extent.
bool CutToMask(int x, int y, int width, int height, int &fy0, int &fy1, int &fx0, int &fx1) {
  const BrushPlanes &p = Planes();
  // Example: y = 900 in a mask 1000 high gives rows 0 to 806 before the extent cut, and row 806
  // lies over mask row 999.
  fy0 = std::max({kCentre - y, 0, p.y0});
  fy1 = static_cast<int>(std::min<long long>({static_cast<long long>(height) - y + kCentre, kSide, p.y1}));
  fx0 = std::max({kCentre - x, 0, p.x0});
  fx1 = static_cast<int>(std::min<long long>({static_cast<long long>(width) - x + kCentre, kSide, p.x1}));
  return fy0 < fy1 && fx0 < fx1;
}

}  // namespace

// The plane stays the engine's and its address does not change, but the next calculation
// overwrites its values; the lock is released on return.
unsigned short *MP_UI_GetBrushFootprint() {
  MP_EngineRunLock lock;
  return Planes().footprint.data();
}

int MP_SP_EdgeThreshold(float edgeDetect) { return ThresholdFor(EdgeFactor(edgeDetect)); }

// 6000 x 4000 leaves x as it is, 3000 x 2000 halves it, and larger images do not enlarge it. The
// sides are multiplied as floats, since an int product could overflow.
float MP_UI_ScaleToImageSize(float x, int width, int height) {
  const float scale = std::sqrt(static_cast<float>(width) * static_cast<float>(height) / 24000000.0f);
  return x * std::clamp(std::isnan(scale) ? 0.0f : scale, 0.0f, 1.0f);
}

void MP_UI_CalcBrushFootprint(int type, int x, int y, int width, int height, const unsigned short *image,
                              float relativeSize, float opacity, float edgeDetect, float softness) {
  if (!image || width <= 0 || height <= 0) return;
  MP_EngineRunLock lock;
  BrushPlanes &p = Planes();
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const float size = Fraction(relativeSize);
  const float alpha = Fraction(opacity);
  // At least 1, because GrowRegion divides by r2 and RayRange needs a ray; at most 705, which
  // keeps the disc two pixels inside the plane.
  const int r = std::max(static_cast<int>(size * 705.0f), 1);
  const int r2 = std::max(r * r, 1);
  const int re = std::max(static_cast<int>(size * 704.0f), 1);
  const float f = EdgeFactor(edgeDetect);
  const int threshold = MP_SP_EdgeThreshold(edgeDetect);

  // The table depends on the factor alone, so strokes with an unchanged edge detection skip its
  // 65536 powers.
  if (f != p.penaltyFactor) {
    p.penaltyFactor = f;
    PenaltyJob job{p.penalty.data(), f};
    RunRange(&PenaltyRange, &job, 65536);
  }
  // Only the rows the edge map and the window blur read: within r + 3 of
  // the centre.
  WindowJob window{image, p.window.data(), width, height, x, y};
  const int windowFirst = std::max(kCentre - r - 3, 0);
  const int windowEnd = std::min(kCentre + r + 4, kSide);
  {
    TaskFuncParams base{};
    base.context = &window;
    base.value1 = windowFirst;
    // Bands count from 0; the wrapper adds the first row, carried in value1, back on.
    struct Shift {
      static void Rows(TaskFuncParams tp) {
        tp.firstRow += tp.value1;
        tp.endRow += tp.value1;
        WindowRows(tp);
      }
    };
    MP_RunBands(&Shift::Rows, base, windowEnd - windowFirst, MP_UI_GetThreadCount());
  }
  // Below radius 3 the row count 2r - 4 would not be positive. The blur works in place and has to
  // come before EdgeRows, so that fine noise counts less as an edge.
  if (r >= 3) {
    const int first = kCentre + 2 - r;  // rows 709 - r .. 704 + r
    const int rows = 2 * r - 4;
    unsigned short *start = p.window.data() + static_cast<size_t>(first) * kSide * 3;
    MP_MT_BlurRGB48BufferTemp(4, 1, kSide, rows, start, start, 6, 6, p.blur.data());
  }
  EdgeJob edges{p.window.data(), p.edges.data(), re};
  // Runs over all rows, not just those of the window: the values a larger brush left behind must
  // return to 65535.
  RunRange(&EdgeRows, &edges, kSide);

  // Both methods write only the pixels they reach, and StampMax keeps the larger value, so an old
  // footprint would show through.
  std::fill(p.footprint.begin(), p.footprint.end(), static_cast<unsigned short>(0));
  if (type == 2) {
    GrowRegion(p, r2, alpha, threshold);
  } else if (type == 1) {
    // About one ray per pixel of the circumference: r = 100 gives 628.
    RayJob rays{p.footprint.data(), p.edges.data(), p.penalty.data(), r,
                static_cast<int>(static_cast<float>(r) * 6.2831855f), static_cast<int>(alpha * 16384.0f), threshold};
    RunRange(&RayRange, &rays, rays.rays);
  }

  // At most a tenth of the radius: softness 0.5 at r = 705 gives 24. Brushes with r below 10 get 0
  // and are not blurred.
  const int blur = static_cast<int>(std::pow(Fraction(softness), 1.5f) * static_cast<float>(r) * 0.1f);
  // Beyond the non-zero values, grown by the blur's reach and two pixels,
  // the plane is 0 before and after the blur: the blur runs on that part
  // only, which gives the values of a blur of the whole plane.
  FindExtent(p, blur > 0 ? blur + 2 : 0);
  if (blur > 0 && p.x0 < p.x1) {
    const int w = p.x1 - p.x0, h = p.y1 - p.y0;
    // Packed without gaps, rows w apart. As w * h is at most kPixels, the part cannot reach into
    // the temporary behind it.
    unsigned short *part = p.blur.data();
    unsigned short *temporary = p.blur.data() + kPixels;
    for (int row = 0; row < h; ++row)
      std::memcpy(part + static_cast<size_t>(row) * w,
                  p.footprint.data() + static_cast<size_t>(p.y0 + row) * kSide + p.x0, static_cast<size_t>(w) * 2);
    MP_MT_BlurUnsignedShortBufferKernelSizeTemp(blur, blur == 1 ? 1 : 2, w, h, part, part, 2, 2, temporary);
    for (int row = 0; row < h; ++row)
      std::memcpy(p.footprint.data() + static_cast<size_t>(p.y0 + row) * kSide + p.x0,
                  part + static_cast<size_t>(row) * w, static_cast<size_t>(w) * 2);
  }
}

void MP_UI_PaintMaskDab(int x, int y, int width, int height, unsigned short *mask, unsigned short target,
                        int direction) {
  if (!mask || width <= 0 || height <= 0) return;
  MP_EngineRunLock lock;
  int fy0, fy1, fx0, fx1;
  if (!CutToMask(x, y, width, height, fy0, fy1, fx0, fx1)) return;
  DabJob job{Planes().footprint.data(), mask, nullptr, width, height, x, y, fx0, fx1, target, direction >= 0 ? 1 : -1, 0};
  TaskFuncParams base{};
  base.context = &job;
  // The second pass starts from the result of the first: under a full footprint a mask value of 0
  // becomes 32763, then 49146 for target 65535.
  for (int pass = 0; pass < 2; ++pass) {
    // Bands over the footprint rows fy0..fy1.
    struct Shift {
      static void Rows(TaskFuncParams tp) {
        const int first = tp.value1;
        tp.firstRow += first;
        tp.endRow += first;
        DabRows(tp);
      }
    };
    base.value1 = fy0;
    MP_RunBands(&Shift::Rows, base, fy1 - fy0, MP_UI_GetThreadCount());
  }
}

void MP_UI_PaintMaskAdd(int x, int y, int width, int height, unsigned short *mask) {
  MP_UI_PaintMaskDab(x, y, width, height, mask, 65535, 1);
}

// Raises the mask up to the level only; pixels already above it stay. The clamp precedes the cast
// because 70000 would otherwise wrap to 4464.
void MP_UI_PaintMaskAddClip(int x, int y, int width, int height, unsigned short *mask, int level) {
  MP_UI_PaintMaskDab(x, y, width, height, mask, static_cast<unsigned short>(std::clamp(level, 0, 65535)), 1);
}

void MP_UI_PaintMaskSubtract(int x, int y, int width, int height, unsigned short *mask) {
  MP_UI_PaintMaskDab(x, y, width, height, mask, 0, -1);
}

// The counterpart downwards: pixels at or below the level stay as they are.
void MP_UI_PaintMaskSubtractClip(int x, int y, int width, int height, unsigned short *mask, int level) {
  MP_UI_PaintMaskDab(x, y, width, height, mask, static_cast<unsigned short>(std::clamp(level, 0, 65535)), -1);
}

void MP_UI_PaintMaskSmooth(int x, int y, int width, int height, unsigned short *mask) {
  if (!mask || width <= 0 || height <= 0) return;
  MP_EngineRunLock lock;
  int fy0, fy1, fx0, fx1;
  if (!CutToMask(x, y, width, height, fy0, fy1, fx0, fx1)) return;
  const float megapixels = static_cast<float>(width) * static_cast<float>(height) / 1000000.0f;
  // Larger masks get a larger box: 24 megapixels give k = 5, a box of 11 x 11.
  const int k = megapixels < 8.0f ? 4 : (megapixels < 33.0f ? 5 : 6);
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return;
  // Sized for the whole mask although only a part is copied, so that copy and mask share the same
  // indices.
  auto *copy = static_cast<unsigned short *>(MP_UI_GetScratchBuffer(bytes));
  if (!copy) return;
  // The copy covers the mask rows and columns the boxes of the dab read.
  const int rows0 = std::max(y - kCentre + fy0 - k, 0);
  // fy1 is exclusive, so this end already includes the k rows below the last dab row.
  const int rows1 = std::min(y - kCentre + fy1 + k, height);
  const int cols0 = std::max(x - kCentre + fx0 - k, 0);
  const int cols1 = std::min(x - kCentre + fx1 + k, width);
  for (int row = rows0; row < rows1; ++row)
    std::memcpy(copy + static_cast<size_t>(row) * width + cols0, mask + static_cast<size_t>(row) * width + cols0,
                static_cast<size_t>(cols1 - cols0) * 2);
  DabJob job{Planes().footprint.data(), mask, copy, width, height, x, y, fx0, fx1, 0, 0, k};
  TaskFuncParams base{};
  base.context = &job;
  base.value1 = fy0;
  struct Shift {
    static void Rows(TaskFuncParams tp) {
      const int first = tp.value1;
      tp.firstRow += first;
      tp.endRow += first;
      SmoothRows(tp);
    }
  };
  MP_RunBands(&Shift::Rows, base, fy1 - fy0, MP_UI_GetThreadCount());
}
