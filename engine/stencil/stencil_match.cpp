// Best-match search of clone stencils (see the header).
#include "engine/stencil/stencil_match.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/primitives/resample.h"
#include "engine/stencil/stencil_pixels.h"

// Chroma() and ChromaRows read this table, so it must be filled before the first search. Until
// then each entry is zero and the colour part of Cost comes out as 0.
uint32_t g_StencilChromaTable[MP_STENCIL_CHROMA_CELLS];

int g_StencilRingSamples = 5;
float g_StencilInnerRing = 0.75f;
float g_StencilOuterRing = 1.0f;
float g_StencilSpokeDensity = 0.25f;

void MP_StencilInitChromaTable() {
  for (int i = 0; i < 32; ++i) {
    for (int j = 0; j < 32; ++j) {
      for (int k = 0; k < 32; ++k) {
        const float a = i / 32.0f, b = j / 32.0f, c = k / 32.0f;
        // The 0.001 keeps the division defined for the black cell and holds each a * e below 1, so
        // a component fits its 8 bits. For i = 31, j = k = 0, e is 1 / 0.96975 and the red
        // component is trunc(254.74) = 254.
        const float e = 1.0f / (std::sqrt(a * a + b * b + c * c) + 0.001f);
        const uint32_t r = static_cast<uint32_t>(255.0f * a * e);
        const uint32_t g = static_cast<uint32_t>(255.0f * b * e);
        const uint32_t bl = static_cast<uint32_t>(255.0f * c * e);
        g_StencilChromaTable[i * 1024 + j * 32 + k] = r << 16 | g << 8 | bl;
      }
    }
  }
}

void MP_StencilSetQuality(int level) {
  struct Level {
    int samples;
    float inner, outer, density;
  };
  static constexpr Level kFast{3, 0.75f, 1.0f, 0.2f};
  Level l;
  if (level <= 0 || level == 100) {
    l = kFast;
  } else if (level == 1) {
    l = {5, 0.75f, 1.0f, 0.25f};
  } else if (level == 2) {
    l = {7, 0.75f, 1.0f, 0.3f};
  } else if (level == 3) {
    // With an outer factor of 1.0 the samples reach about trunc(r) from the centre, which is the
    // margin candidates keep from the border. From this level on they can reach further, so a
    // candidate near the border may lose spokes.
    l = {9, 0.75f, 1.1f, 0.35f};
  } else if (level == 4) {
    l = {11, 0.75f, 1.2f, 0.4f};
  } else if (level == 99) {
    l = {2, 0.75f, 1.0f, 0.1f};
  } else {
    return;
  }
  g_StencilRingSamples = l.samples;
  g_StencilInnerRing = l.inner;
  g_StencilOuterRing = l.outer;
  g_StencilSpokeDensity = l.density;
}

int MP_StencilMarkDisk(float x, float y, float radius, int width, int height, uint8_t *mask) {
  if (!mask) return MP_ZEROPOINTER;
  // A centre that is no number marks nothing and still counts as success. The mask is not cleared
  // here, so repeated calls build the union of their disks.
  if (width <= 0 || height <= 0 || !std::isfinite(x) || !std::isfinite(y)) return MP_SUCCESS;
  const float r = StencilPixels::Radius(radius, width, height);
  const int ri = static_cast<int>(r);
  const int cx = StencilPixels::Centre(x, width), cy = StencilPixels::Centre(y, height);
  const float r2 = r * r;
  // The bounds clip the disk to the image before any pixel is touched. With ri = 5, cy = 2 gives
  // y0 = -2, which is image row 0, while cy = -10 gives y0 = 10 above y1 = 5, so the loop does not
  // run.
  const int y0 = std::max(-ri, -cy), y1 = std::min(ri, height - 1 - cy);
  const int x0 = std::max(-ri, -cx), x1 = std::min(ri, width - 1 - cx);
  for (int dy = y0; dy <= y1; ++dy) {
    // The comparison below is strict: at radius 3 the offset dx = 3, dy = 0 stays unmarked because
    // 9 < 9 fails. The smallest radius, 0.001, still marks its centre, since 0 < 0.000001.
    const float room = r2 - static_cast<float>(dy) * static_cast<float>(dy);
    uint8_t *row = mask + static_cast<size_t>(cy + dy) * static_cast<size_t>(width) + cx;
    for (int dx = x0; dx <= x1; ++dx)
      if (static_cast<float>(dx) * static_cast<float>(dx) < room) row[dx] = 1;
  }
  return MP_SUCCESS;
}

namespace {

// Size of the per-worker result arrays. The search clamps its job count to it and the worker
// clamps its slot index.
constexpr int kMaxJobs = 64;

// One sample of the destination's ring: its channels and colour direction.
struct RingSample {
  int r, g, b;
  int cr, cg, cb;
};

// The search job: read-only while the workers run.
struct SearchJob {
  // The pointers refer to the SearchBuffers of the running search, so they are valid until that
  // call returns.
  int width = 0, height = 0;  // the search image
  const uint16_t *image = nullptr;
  const uint8_t *mask = nullptr;
  float destX = 0, destY = 0, radius = 0, scale = 1;
  int ri = 0;       // integer radius of the disk a candidate must fit
  int spokes = 0;   // trunc(S)
  int samples = 0;  // per spoke
  // Lets the worker prove with one test per candidate that the whole ring is inside, instead of
  // testing each spoke.
  int reach = 0;    // largest |offset| of an outer sample
  const int *outerDx = nullptr;  // per spoke
  const int *outerDy = nullptr;
  const uint32_t *chroma = nullptr;      // per pixel: its g_StencilChromaTable entry
  const int *relative = nullptr;         // per spoke and sample: pixel offset from the outer sample
  const uint8_t *destInside = nullptr;   // per spoke: the outer sample around the destination is inside
  const RingSample *dest = nullptr;      // per spoke and sample
  int destSpokes = 0;                    // spokes with destInside
};

// A worker's best candidate; `samples` 0 when it found none.
struct WorkerBest {
  int64_t sum;
  int64_t samples;
  int column, row;
};

SearchJob g_SearchJob;
// Each worker writes the slot of its own job index, so these arrays need no lock. They are read
// after WaitForTasks.
WorkerBest g_WorkerBest[kMaxJobs];
float g_BestX[kMaxJobs];
float g_BestY[kMaxJobs];
float g_MeanDifference[kMaxJobs];

// a / as < b / bs for positive sample counts, exactly.
inline bool MeanBelow(int64_t a, int64_t as, int64_t b, int64_t bs) { return a * bs < b * as; }

// Whether candidate a beats candidate b: a smaller mean, or an equal mean met
// first in row order. b without samples is beaten by any candidate.
bool Beats(const WorkerBest &a, const WorkerBest &b) {
  if (a.samples == 0) return false;
  if (b.samples == 0) return true;
  // A sum of 10 over 4 samples against 8 over 3 compares 10 * 3 = 30 with 8 * 4 = 32, so a wins
  // with the mean 2.5 although its sum is larger. Integers keep ties exact, which the row order
  // rule below relies on.
  if (MeanBelow(a.sum, a.samples, b.sum, b.samples)) return true;
  if (MeanBelow(b.sum, b.samples, a.sum, a.samples)) return false;
  return a.row < b.row || (a.row == b.row && a.column < b.column);
}

// The shift keeps the top five bits of each channel, so the index ends at 31 * 1024 + 31 * 32 + 31
// = 32767, the last cell. The pixel (65535, 0, 2048) reads cell 31 * 1024 + 0 + 1 = 31745.
inline uint32_t Chroma(const uint16_t *q) {
  return g_StencilChromaTable[(q[0] >> 11) * 1024 + (q[1] >> 11) * 32 + (q[2] >> 11)];
}

// The factor 256 lifts the 8-bit direction difference to the scale of the 16-bit channels. One
// pair costs at most 256 * 765 + 3 * 65535 = 392445, which fits an int.
inline int Cost(const RingSample &p, const uint16_t *q, uint32_t c) {
  const int chroma = std::abs(p.cr - static_cast<int>(c >> 16 & 255)) +
                     std::abs(p.cg - static_cast<int>(c >> 8 & 255)) + std::abs(p.cb - static_cast<int>(c & 255));
  return 256 * chroma + std::abs(p.r - q[0]) + std::abs(p.g - q[1]) + std::abs(p.b - q[2]);
}

inline bool Inside(int x, int y, int w, int h) { return x >= 0 && y >= 0 && x < w && y < h; }

}  // namespace

// Scans its columns row by row and takes a candidate on a strictly smaller mean, so among equal
// means the first in row order stays. The outcome goes into the slots of this job, where samples =
// 0 tells the caller that nothing was found.
void MP_StencilMatchWorker(TaskFuncParams params) {
  const SearchJob &job = *static_cast<const SearchJob *>(params.context);
  const int job_index = std::clamp(params.jobIndex, 0, kMaxJobs - 1);
  const int step = std::max(1, params.jobCount);
  const int w = job.width, h = job.height, n = job.samples, ri = job.ri;
  // The initial bound: a mean of 3 * 65535 per sample, as if every spoke took
  // part with the largest channel difference.
  WorkerBest best{3 * 65535, 1, -1, -1};
  // The starting bound is no candidate, so a separate flag records a real hit. Cost can exceed
  // that bound through its colour term, so a worker whose candidates all have a mean of 196605 or
  // more reports none.
  bool found = false;

  // Keeps the disk of radius ri inside the image: with h = 100 and ri = 10, rows 10 to 89 remain.
  // The column loop applies the same margin.
  const int first_row = std::max(params.firstRow, ri);
  const int end_row = std::min(params.endRow, h - ri);
  int first_column = params.jobIndex;
  // Moves up to the first column at or past ri that still belongs to this worker. For jobIndex 1,
  // step 4 and ri 10 this adds (10 - 1 + 3) / 4 * 4 = 12 and starts at 13, which keeps the
  // remainder 1.
  if (first_column < ri) first_column += (ri - first_column + step - 1) / step * step;
  for (int row = first_row; row < end_row; ++row) {
    const uint8_t *mask_row = job.mask + static_cast<size_t>(row) * w;
    for (int column = first_column; column + ri < w; column += step) {
      if (mask_row[column]) continue;
      // The spokes that take part: all of the destination's when the whole
      // ring lies inside around the candidate.
      const bool ring_inside = column - job.reach >= 0 && column + job.reach < w && row - job.reach >= 0 &&
                               row + job.reach < h;
      int spokes = job.destSpokes;
      if (!ring_inside) {
        // The spokes are counted before any cost is summed, because the abandon limit needs the
        // final sample count. With 7 destination spokes, 4 are enough (8 >= 7) and 3 are not (6 <
        // 7).
        spokes = 0;
        for (int s = 0; s < job.spokes; ++s)
          if (job.destInside[s] && Inside(column + job.outerDx[s], row + job.outerDy[s], w, h)) ++spokes;
      }
      // At least half of the spokes the destination offers; a candidate
      // without samples never wins.
      if (spokes == 0 || 2 * spokes < job.destSpokes) continue;
      const int64_t samples = static_cast<int64_t>(spokes) * n;
      // Abandoned as soon as its mean can no longer be below the best mean.
      const int64_t limit_scaled = best.sum * samples;
      int64_t sum = 0;
      bool abandoned = false;
      for (int s = 0; s < job.spokes; ++s) {
        if (!job.destInside[s]) continue;
        const int ox = column + job.outerDx[s], oy = row + job.outerDy[s];
        if (!ring_inside && !Inside(ox, oy, w, h)) continue;
        const ptrdiff_t base = static_cast<ptrdiff_t>(oy) * w + ox;
        const int *rel = job.relative + static_cast<size_t>(s) * n;
        const RingSample *p = job.dest + static_cast<size_t>(s) * n;
        // An int is enough for one spoke: 64 samples of at most 392445 give about 25 million. The
        // total over all spokes is kept in 64 bits.
        int spoke_total = 0;
        for (int j = 0; j < n; ++j) {
          // The same pixel index serves both planes: the image holds three channels per pixel and
          // the colour plane one entry.
          const ptrdiff_t at = base + rel[j];
          spoke_total += Cost(p[j], job.image + at * 3, job.chroma[at]);
        }
        sum += spoke_total;
        // Costs are not negative, so a partial sum at the limit cannot come back below it.
        // Equality is dropped as well, which leaves a tie with the candidate met earlier.
        if (sum * best.samples >= limit_scaled) {
          abandoned = true;
          break;
        }
      }
      if (abandoned) continue;
      const WorkerBest candidate{sum, samples, column, row};
      if (MeanBelow(candidate.sum, candidate.samples, best.sum, best.samples)) {
        best = candidate;
        found = true;
      }
    }
  }
  // Removes the starting bound, which would otherwise look like a result with one sample.
  if (!found) best = {0, 0, -1, -1};
  g_WorkerBest[job_index] = best;
  // As fractions of the search image, the position applies to the full picture without rescaling.
  g_BestX[job_index] = found ? static_cast<float>(best.column) / static_cast<float>(w) : -1.0f;
  g_BestY[job_index] = found ? static_cast<float>(best.row) / static_cast<float>(h) : -1.0f;
  // Scales the mean to 0..1: a mean of 196605 per sample would give 1, and accepted candidates lie
  // below that.
  g_MeanDifference[job_index] =
      found ? static_cast<float>(best.sum) * (1.0f / 65535.0f) / 3.0f / static_cast<float>(best.samples) : -1.0f;
}

namespace {

// Buffers of one search, freed together.
struct SearchBuffers {
  // The members start as null and the destructor runs on each return path, so an early failure
  // also releases what was already allocated.
  uint16_t *image = nullptr;
  uint8_t *mask = nullptr;
  uint32_t *chroma = nullptr;
  int *offsets = nullptr;  // outer dx, outer dy, relative offsets
  uint8_t *inside = nullptr;
  RingSample *dest = nullptr;
  ~SearchBuffers() {
    std::free(image);
    std::free(mask);
    std::free(chroma);
    std::free(offsets);
    std::free(inside);
    std::free(dest);
  }
};

// A value that is no number fails both comparisons and counts as outside.
bool InsideUnit(float v) { return v >= 0.0f && v <= 1.0f; }

// The colour direction of every pixel of the search image, in row bands.
void ChromaRows(TaskFuncParams params) {
  SearchJob &job = *static_cast<SearchJob *>(params.context);
  // The job shows this plane as const to the match workers. This pass fills it, with each band
  // writing its own rows, so that a pixel shared by many candidate rings is looked up in the table
  // once.
  uint32_t *chroma = const_cast<uint32_t *>(job.chroma);
  for (int y = params.firstRow; y < params.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) chroma[row + x] = Chroma(job.image + (row + x) * 3);
  }
}

}  // namespace

int MP_StencilFindBestMatch(float scale, int count, int index, const float *destX, const float *destY,
                            const float *radius, int width, int height, const uint16_t *image, float *outX,
                            float *outY) {
  // The order matters: the search image comes first, then the mask and the ring offsets in its
  // pixel size, then the colour plane the workers read, and last the choice among the worker
  // slots.
  const double stamp = MP_GetTimeStamp();
  const int jobs = std::clamp(MP_UI_GetThreadCount(), 1, kMaxJobs);
  // Checked before the fail helper is used, because that helper writes through outX and outY.
  if (!destX || !destY || !radius || !outX || !outY || !image) return MP_ZEROPOINTER;
  const auto fail = [&](int code) {
    *outX = -1.0f;
    *outY = -1.0f;
    return code;
  };
  if (count <= 0 || index < 0 || index >= count || width <= 0 || height <= 0) return fail(MP_STENCIL_NOMATCH);
  if (!InsideUnit(destX[index]) || !InsideUnit(destY[index])) return fail(MP_STENCIL_NOMATCH);

  // The search image: the picture itself, or a copy reduced in area.
  float sw = static_cast<float>(width), sh = static_cast<float>(height);
  // Written as a negation so that a scale that is no number enters the branch too, where it counts
  // as 1.
  if (!(scale >= 1.0f)) {
    const float s = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
    // A scale of 0.5 aims at 0.55 of the area. Each step takes 1 percent off both sides, so 30
    // steps leave about 0.74 of the width and height, or 0.547 of the area.
    const float area = (0.9f * s + 0.1f) * static_cast<float>(width) * static_cast<float>(height);
    while (sw * sh > area && sw >= 1.0f && sh >= 1.0f) {
      sw *= 0.99f;
      sh *= 0.99f;
    }
  }
  const int w = std::max(1, static_cast<int>(sw)), h = std::max(1, static_cast<int>(sh));
  SearchBuffers buffers;
  buffers.image = static_cast<uint16_t *>(MP_FrameworkAllocArray(static_cast<uint64_t>(w) * h, 6));
  buffers.mask = static_cast<uint8_t *>(MP_FrameworkAllocArray(static_cast<uint64_t>(w) * h, 1));
  if (!buffers.image || !buffers.mask) return fail(MP_OUTOFMEMORY);
  if (w == width && h == height)
    std::memcpy(buffers.image, image, static_cast<size_t>(w) * h * 6);
  else
    MP_MT_ResampleRGB48(static_cast<float>(w), static_cast<float>(h), static_cast<float>(w),
                        static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                        static_cast<float>(width), static_cast<float>(height), image, buffers.image);
  std::memset(buffers.mask, 0, static_cast<size_t>(w) * h);

  // No source within r_i + r_index + one pixel of the full picture of any
  // destination, this stencil's own included.
  const float pixel = 1.0f / static_cast<float>(std::min(width, height));
  // Radii and the one-pixel margin are fractions of the shorter side, so they can be added. Radii
  // of 0.02 and 0.03 in a picture 1000 pixels high and wider than that give 0.051, a disk of 51
  // pixels at full size.
  for (int i = 0; i < count; ++i)
    MP_StencilMarkDisk(destX[i], destY[i], radius[i] + radius[index] + pixel, w, h, buffers.mask);

  // The ring pattern.
  SearchJob &job = g_SearchJob;
  // The reset matters because reach and destSpokes are accumulated below and would otherwise carry
  // over from the previous search.
  job = SearchJob();
  const float r = StencilPixels::Radius(radius[index], w, h);
  job.ri = static_cast<int>(r);
  const int smaller = std::min(w, h);
  int result = MP_STENCIL_NOMATCH;
  float mean = 0.0f;
  // At least two samples are needed, because the interpolation along a spoke divides by n - 1.
  const int n = std::clamp(g_StencilRingSamples, 2, 64);
  // Without this room no candidate row or column exists, and the result stays MP_STENCIL_NOMATCH.
  // A shorter side of 21 with ri = 10 leaves exactly one position along it, at 10.
  if (2 * job.ri + 1 <= smaller) {
    const float s_real = std::max(1.0f, g_StencilSpokeDensity * 2.0f * std::numbers::pi_v<float> * r);
    const int spokes = static_cast<int>(s_real);
    // One block for three arrays: spokes values of dx, spokes values of dy and spokes * n relative
    // offsets.
    buffers.offsets = static_cast<int *>(MP_FrameworkAllocArray(static_cast<uint64_t>(spokes) * (n + 2), sizeof(int)));
    buffers.inside = static_cast<uint8_t *>(MP_FrameworkAllocArray(static_cast<uint64_t>(spokes), 1));
    buffers.dest = static_cast<RingSample *>(
        MP_FrameworkAllocArray(static_cast<uint64_t>(spokes) * n, sizeof(RingSample)));
    buffers.chroma = static_cast<uint32_t *>(MP_FrameworkAllocArray(static_cast<uint64_t>(w) * h, 4));
    if (!buffers.offsets || !buffers.inside || !buffers.dest || !buffers.chroma) return fail(MP_OUTOFMEMORY);
    int *outer_dx = buffers.offsets, *outer_dy = buffers.offsets + spokes, *relative = buffers.offsets + 2 * spokes;
    // The destination centre lies on a pixel of the search image (a
    // destination of exactly 1 would lie one past the last).
    const int px = std::min(StencilPixels::Centre(destX[index], w), w - 1);
    const int py = std::min(StencilPixels::Centre(destY[index], h), h - 1);
    const float outer = g_StencilOuterRing * r, inner = g_StencilInnerRing * r;
    for (int s = 0; s < spokes; ++s) {
      // The angle is divided by the untruncated count. With r = 20 and density 0.25, s_real is
      // about 31.4, so 31 spokes stand 0.2 rad apart and the gap after the last one is somewhat
      // wider.
      const float theta = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / s_real;
      const float sn = std::sin(theta), cs = std::cos(theta);
      int dx0 = 0, dy0 = 0;
      for (int j = 0; j < n; ++j) {
        // Runs from the outer ring at j = 0 to the inner ring at j = n - 1. For n = 5, outer 20
        // and inner 15 the distances are 20, 18.75, 17.5, 16.25 and 15.
        const float a = (static_cast<float>(j) * inner + static_cast<float>(n - 1 - j) * outer) /
                        static_cast<float>(n - 1);
        const int dx = static_cast<int>(a * sn), dy = static_cast<int>(a * cs);
        if (j == 0) {
          dx0 = dx;
          dy0 = dy;
        }
        // The offset contains the row stride w, so the table fits this search image alone. Being
        // relative to the outer sample, it serves the destination and each candidate alike.
        relative[s * n + j] = (dy - dy0) * w + (dx - dx0);
      }
      outer_dx[s] = dx0;
      outer_dy[s] = dy0;
      job.reach = std::max({job.reach, std::abs(dx0), std::abs(dy0)});
      // Testing the outer sample is enough: the nearer ones lie between it and the centre on both
      // axes, and the centre itself is in the image.
      const bool inside = Inside(px + dx0, py + dy0, w, h);
      buffers.inside[s] = inside ? 1 : 0;
      // The samples of such a spoke stay unfilled, and the workers pass over them by checking
      // destInside.
      if (!inside) continue;
      ++job.destSpokes;
      const ptrdiff_t base = static_cast<ptrdiff_t>(py + dy0) * w + px + dx0;
      for (int j = 0; j < n; ++j) {
        const uint16_t *q = buffers.image + (base + relative[s * n + j]) * 3;
        const uint32_t c = Chroma(q);
        buffers.dest[s * n + j] = {q[0], q[1], q[2], static_cast<int>(c >> 16 & 255),
                                   static_cast<int>(c >> 8 & 255), static_cast<int>(c & 255)};
      }
    }
    job.width = w;
    job.height = h;
    job.image = buffers.image;
    job.mask = buffers.mask;
    job.destX = destX[index];
    job.destY = destY[index];
    job.radius = radius[index];
    job.scale = scale;
    job.spokes = spokes;
    job.samples = n;
    job.outerDx = outer_dx;
    job.outerDy = outer_dy;
    job.relative = relative;
    job.chroma = buffers.chroma;
    job.destInside = buffers.inside;
    job.dest = buffers.dest;

    // Clears the results of an earlier search, which would otherwise be picked up below when no
    // worker is started.
    for (int k = 0; k < jobs; ++k) g_WorkerBest[k] = {0, 0, -1, -1};
    if (job.destSpokes > 0) {
      TaskFuncParams base{};
      base.context = &job;
      MP_RunBands(ChromaRows, base, h, jobs);
      for (int k = 0; k < jobs; ++k) {
        TaskFuncParams p{};
        // Each task gets all rows and its own interleaved columns, so masked areas are spread over
        // the workers.
        p.firstRow = 0;
        p.endRow = h;
        p.jobIndex = k;
        p.jobCount = jobs;
        p.context = &job;
        RunTask(MP_StencilMatchWorker, p);
      }
      // The workers must be done before their slots are read and before the buffers are freed on
      // return.
      WaitForTasks();
    }
    // Workers that found nothing take no part.
    int chosen = -1;
    // Beats settles equal means by row and column, so the order of the slots has no influence on
    // the choice.
    for (int k = 0; k < jobs; ++k)
      if (g_WorkerBest[k].samples > 0 && (chosen < 0 || Beats(g_WorkerBest[k], g_WorkerBest[chosen]))) chosen = k;
    if (chosen >= 0 && g_BestX[chosen] >= 0.0f && g_BestY[chosen] >= 0.0f) {
      *outX = g_BestX[chosen];
      *outY = g_BestY[chosen];
      mean = g_MeanDifference[chosen];
      result = MP_SUCCESS;
    }
  }
  if (result != MP_SUCCESS) fail(result);
  if (MP_UI_GetLogOutput())
    std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n", MP_GetElapsedMs(stamp),
                static_cast<double>(radius[index]), static_cast<double>(mean), g_StencilRingSamples);
  return result;
}
