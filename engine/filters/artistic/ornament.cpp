/*
 * Draws strands as chains of soft discs into a 16-bit mask and then mixes one colour into the
 * picture by that mask. The entry point derives the frequencies and the tables radius, amp and
 * fall, which the jobs only read. StrandJob walks the points, Disc turns a point into weighted
 * cells, and Stamp writes each cell with its mirror images. ColourColumns needs the finished mask,
 * so the strand jobs are waited for before the first colour job starts.
 */
#include "engine/filters/artistic/ornament.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kLengthRow = 0;
constexpr int kRadiusRow = 1;
constexpr int kExtentRow = 2;
constexpr int kStrandsRow = 3;
constexpr int kFluctuationRow = 4;
constexpr int kAttractionRow = 5;
constexpr int kRandomRow = 6;
constexpr int kColourRow = 7;
constexpr int kLayerRow = 8;
constexpr int kGeometryRow = 9;
constexpr int kTableEntries = 100000;
constexpr float kPi = 3.1415927f;
// Advance of x per point before scaling: 50000 points add up to 1. It also scales the oscillation
// angles.
constexpr float kStep = 0.00002f;  // d

struct OrnamentJob {
  ArtJobBlock art;
  uint16_t* mask = nullptr;
  // Disc radius in pixels for each point. This table, amp and fall belong to the entry point,
  // which waits for its jobs before it frees them.
  const float* radius = nullptr;
  const float* amp = nullptr;
  // Mask value by squared distance from the disc centre, scaled to 0..65535.
  const int* fall = nullptr;
  int points = 1;      // N
  // Keeps its fraction as the divisor for the position along the strand, while points is the whole
  // number, capped at the table size.
  float length = 1.0f; // Nf
  // StrandJob draws the whole part but divides by the full value, so the strands shift gradually
  // between two whole counts.
  float strands = 1.1f;
  float extent = 0.0f;  // Y
  float f[6] = {};      // F1..F6
  float colour[3] = {1.0f, 1.0f, 1.0f};
};

// The tables are released with std::free, so the default delete of unique_ptr would not match.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// M(i) = max(M(i), v) without losing a concurrent update.
inline void StampMax(uint16_t* mask, size_t i, uint16_t v) {
  std::atomic_ref<uint16_t> cell(mask[i]);
  uint16_t old = cell.load(std::memory_order_relaxed);
  // A failed exchange reloads old, so the loop also ends when another job has stored a value at
  // least as high.
  while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
  }
}

// k and j must not be negative, which Disc ensures; the upper bounds are tested here. The two
// groups need separate tests because a picture need not be square: at 300 x 200, k = 250 and j =
// 10 fit upright but not exchanged.
void Stamp(const OrnamentJob& job, int k, int j, uint16_t v) {
  const int w = job.art.width, h = job.art.height;
  uint16_t* m = job.mask;
  auto at = [w](int x, int y) { return static_cast<size_t>(y) * w + x; };
  auto below = [m](size_t i, uint16_t v) { return std::atomic_ref<uint16_t>(m[i]).load(std::memory_order_relaxed) < v; };
  // The four mirror cells are always raised to the same value, so the first can speak for all. If
  // another job has raised only the first so far, it goes on to raise the rest itself.
  if (k < w && j < h && below(at(k, j), v)) {
    StampMax(m, at(k, j), v);
    StampMax(m, at(w - 1 - k, j), v);
    StampMax(m, at(k, h - 1 - j), v);
    StampMax(m, at(w - 1 - k, h - 1 - j), v);
  }
  if (k < h && j < w && below(at(j, k), v)) {
    StampMax(m, at(j, k), v);
    StampMax(m, at(w - 1 - j, k), v);
    StampMax(m, at(j, h - 1 - k), v);
    StampMax(m, at(w - 1 - j, h - 1 - k), v);
  }
}

void Disc(const OrnamentJob& job, float x, float y, float r) {
  // Also turns away NaN. The first point of a strand has radius 0 and draws nothing.
  if (!(r > 0.0f)) return;
  const int u = static_cast<int>(r + 0.5f);
  const float r2 = r * r;
  // Only the low side is clamped here, since Stamp would turn a negative coordinate into a wrong
  // index.
  const int j0 = static_cast<int>(y) - u < 0 ? 0 : static_cast<int>(y) - u;
  const int k0 = static_cast<int>(x) - u < 0 ? 0 : static_cast<int>(x) - u;
  for (int j = j0; j <= static_cast<int>(y) + u; ++j)
    for (int k = k0; k <= static_cast<int>(x) + u; ++k) {
      const float dx = static_cast<float>(k) - x, dy = static_cast<float>(j) - y;
      const float d = dx * dx + dy * dy;
      if (!(d < r2)) continue;
      // Radius 10 at squared distance 25 gives index 16383, and fall holds about 46340 there. The
      // cap below guards against rounding in the division.
      int index = static_cast<int>(d * 65535.0f / r2);
      if (index > 65535) index = 65535;
      Stamp(job, k, j, static_cast<uint16_t>(job.fall[index]));
    }
}

// Points [firstRow, endRow) of every strand; the walk starts at the quarter
// start (value1) so that the half-pixel rule sees the same points whatever
// range this job has.
void StrandJob(TaskFuncParams tp) {
  const OrnamentJob& job = *static_cast<const OrnamentJob*>(tp.context);
  const float w = static_cast<float>(job.art.width), h = static_cast<float>(job.art.height);
  const int strands = static_cast<int>(job.strands);
  for (int s = 0; s < strands; ++s) {
    // Later strands swing faster and reach further. With strands = 4.1, strand 0 has m = 1 and e =
    // 0.5 * extent, while strand 2 has m of about 2.41 and e of about 0.99 * extent.
    const float share = static_cast<float>(s) / job.strands;
    const float m = (static_cast<float>(s) * 0.5f + 1.9f) * share + 1.0f;
    const float e = (share + 0.5f) * job.extent;
    float wk[6];
    // Angle per point: with m = 1 and a frequency of 1, 50000 points make half a turn.
    for (int k = 0; k < 6; ++k) wk[k] = m * job.f[k] * kStep * kPi;
    bool first = true;
    float lx = 0.0f, ly = 0.0f;
    for (int g = tp.value1; g < tp.endRow; ++g) {
      const float gf = static_cast<float>(g);
      // Only x has a steady drift; y merely oscillates. Either can go negative, and Disc then
      // draws just the part inside the picture.
      const float x = (0.4f * std::sin(gf * wk[0]) + gf * kStep + 0.2f * std::sin(gf * wk[2]) +
                       0.1f * std::sin(gf * wk[4])) * e * 0.5f * w;
      const float y = (0.2f * std::sin(gf * wk[3]) + 0.4f * std::sin(gf * wk[1]) + 0.1f * std::sin(gf * wk[5])) *
                      e * 0.25f * job.amp[g] * h;
      // Compares with the last point kept, not the last one computed, so slow movement adds up
      // until it passes half a pixel.
      if (!first && std::fabs(x - lx) <= 0.5f && std::fabs(y - ly) <= 0.5f) continue;
      first = false;
      lx = x;
      ly = y;
      // Points before firstRow only bring lx and ly up to date; their discs belong to other jobs
      // of this quarter.
      if (g >= tp.firstRow) Disc(job, x, y, job.radius[g]);
    }
  }
}

// Here firstRow and endRow are columns. Jobs take separate column ranges over the full height, so
// no two write the same pixel.
template <bool Masked>
void ColourColumns(TaskFuncParams tp) {
  const OrnamentJob& job = *static_cast<const OrnamentJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  uint32_t c16[3];
  for (int k = 0; k < 3; ++k) c16[k] = static_cast<uint32_t>(job.colour[k] * 65535.0f);
  for (int y = 0; y < b.height; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width;
    for (int x = tp.firstRow; x < tp.endRow; ++x) {
      const uint32_t mv = job.mask[row + x];
      const size_t i = (row + x) * 3;
      if constexpr (Masked) {
        const float wgt = static_cast<float>(mv) / 65535.0f;
        MP_finishPixel(b.sourceImage + i, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params,
                       b.layerMethod, b.opacity, [&](const MP_Color3& o) {
                         return MP_Color3{(1.0f - wgt) * o.r + wgt * job.colour[0],
                                          (1.0f - wgt) * o.g + wgt * job.colour[1],
                                          (1.0f - wgt) * o.b + wgt * job.colour[2]};
                       });
      } else {
        // A 14-bit weight keeps the sum within 32 bits. Mask 0 returns the source value exactly;
        // mask 65535 gives q = 16383, which turns source 0 and colour 65535 into 65531.
        const uint32_t q = mv >> 2;
        for (int k = 0; k < 3; ++k)
          b.destination[i + k] = static_cast<uint16_t>((c16[k] * q + b.sourceImage[i + k] * (16384u - q)) >> 14);
      }
    }
  }
}

}  // namespace

int MP_calcPixelOrnament(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t maskBytes = 0;
  if (!MP_PixelBytes(width, height, 2, &maskBytes)) return MP_OUTOFMEMORY;
  auto* mask = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(maskBytes));
  if (!mask) return MP_OUTOFMEMORY;
  std::unique_ptr<float, FreeDeleter> radius(static_cast<float*>(MP_FrameworkAllocArray(kTableEntries, sizeof(float))));
  std::unique_ptr<float, FreeDeleter> amp(static_cast<float*>(MP_FrameworkAllocArray(kTableEntries, sizeof(float))));
  std::unique_ptr<int, FreeDeleter> fall(static_cast<int*>(MP_FrameworkAllocArray(65536, sizeof(int))));
  if (!radius || !amp || !fall) return MP_OUTOFMEMORY;

  OrnamentJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = destination;
  job.art.geometryRow = kGeometryRow;
  job.mask = mask;
  job.radius = radius.get();
  job.amp = amp.get();
  job.fall = fall.get();
  const float extentSlider = MP_artFraction(params->p[kExtentRow][0]);
  // The extent acts on both length and reach. At 0 a single point of radius 0 remains, the mask
  // stays empty and no colour is mixed in.
  job.length = MP_artFraction(params->p[kLengthRow][0]) * 50000.0f * (extentSlider * 1.5f) + 1.0f;
  job.points = static_cast<int>(job.length);
  if (job.points > kTableEntries) job.points = kTableEntries;
  job.extent = extentSlider * 1.5f;
  job.strands = MP_artFraction(params->p[kStrandsRow][0]) * 39.0f + 1.1f;
  float scale = params->previewscalingfactor;
  // The negated test also catches NaN; anything outside 0..1 counts as full scale.
  if (!(scale > 0.0f) || scale > 1.0f) scale = 1.0f;
  const float rs = (MP_artFraction(params->p[kRadiusRow][0]) * 49.0f + 1.0f) * scale;
  const float fluct = (MP_artFraction(params->p[kFluctuationRow][0]) * 2.0f + 0.05f) * 2.0f;
  const float attraction = MP_artFraction(params->p[kAttractionRow][0]);
  const int reseeds = static_cast<int>(MP_artFraction(params->p[kRandomRow][0]) * 10000.0f);
  for (int k = 0; k < 3; ++k) job.colour[k] = MP_artFraction(params->p[kColourRow][2 + k]);

  MP_SetRandomSeed(0x87654321u);
  // Runs reseeds + 1 times, so even 0 reseeds once. Each round joins two 15-bit draws into the
  // next seed, and their order decides the ornament.
  for (int i = 0; i <= reseeds; ++i) {
    const uint32_t s1 = static_cast<uint32_t>(MP_Random()) & 0x7fff;
    const uint32_t s2 = static_cast<uint32_t>(MP_Random()) & 0x7fff;
    MP_SetRandomSeed((s1 << 16) + s2);
  }

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // StampMax can only raise a cell, so the mask has to start at zero.
  std::memset(mask, 0, maskBytes);
  for (int i = 0; i < job.points; ++i) {
    const float t = static_cast<float>(i) / job.length;
    const float sn = std::sin(t * kPi);
    // The strand is thin at both ends and reaches rs in the middle, at t = 0.5.
    radius.get()[i] = rs * std::sqrt(sn > 0.0f ? sn : 0.0f);
    // With attraction 0 this is 1 throughout; with 1 it falls from 1 at the start towards 0 at the
    // end, drawing the strand to the edge.
    amp.get()[i] = 1.0f - attraction + (1.0f - std::pow(t, 0.25f)) * attraction;
  }
  for (int k = 0; k < 65536; ++k)
    fall.get()[k] = static_cast<int>(std::sqrt(1.0f - std::sqrt(static_cast<float>(k) / 65535.0f)) * 65535.0f);
  float q[6];
  for (float& v : q) v = static_cast<float>(MP_Random() & 0x7fff) / 32767.0f;
  // Even entries drive x and odd ones y. Each later pair has a higher range, 0.25..1, 0.5..2 and
  // 1..3 before fluct, and a smaller swing of 0.4, 0.2 and 0.1.
  job.f[0] = (0.25f + 0.75f * q[0]) * fluct;
  job.f[1] = (0.25f + 0.75f * q[1]) * fluct;
  job.f[2] = (0.5f + 1.5f * q[2]) * fluct;
  job.f[3] = (0.5f + 1.5f * q[3]) * fluct;
  job.f[4] = (1.0f + 2.0f * q[4]) * fluct;
  job.f[5] = (1.0f + 2.0f * q[5]) * fluct;

  const int t = MP_artThreadCount();
  const float n = static_cast<float>(job.points);
  TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
  for (int pass = 0; pass < 4; ++pass) {
    const int quarterStart = static_cast<int>(static_cast<float>(pass) * 0.25f * n);
    tp.value1 = quarterStart;
    for (int j = 0; j < t; ++j) {
      // Each quarter is split into t ranges, and the end of one uses the same formula as the start
      // of the next. With n = 1000, t = 5, pass 1 and j = 2 the range is 350 to 400.
      int first = static_cast<int>(static_cast<float>(j) * n / static_cast<float>(4 * t) + static_cast<float>(pass) * 0.25f * n);
      int end = static_cast<int>(static_cast<float>(j + 1) * n / static_cast<float>(4 * t) + static_cast<float>(pass) * 0.25f * n);
      if (end > job.points) end = job.points;
      if (first >= end) continue;
      tp.firstRow = first;
      tp.endRow = end;
      tp.jobIndex = j;
      RunTask(StrandJob, tp);
    }
    WaitForTasks();
    MP_artProgress(static_cast<float>(pass + 1) * 0.25f);
  }

  MP_artReadLayerRow(job.art, params, kLayerRow);
  const TaskFunc colour = MP_artNeedsBlend(job.art, params) ? ColourColumns<true> : ColourColumns<false>;
  // Taller pictures get more waits between column groups: height 2000 with 8 threads gives 3
  // passes.
  int passes = height / (t * 64);
  if (passes < 1) passes = 1;
  tp.value1 = 0;
  int start = 0;
  for (int i = 0; i < passes; ++i) {
    const float base = static_cast<float>(i) / static_cast<float>(passes) * static_cast<float>(width);
    for (int k = 1; k <= t; ++k) {
      int end = static_cast<int>(static_cast<float>(k) * static_cast<float>(width) / static_cast<float>(t * passes) + base);
      if (end > width) end = width;
      // start carries over from range to range, and the last range is forced to the full width, so
      // rounding cannot leave columns unwritten.
      if (i == passes - 1 && k == t) end = width;
      if (end <= start) continue;
      tp.firstRow = start;
      tp.endRow = end;
      RunTask(colour, tp);
      start = end;
    }
    WaitForTasks();
  }
  return MP_SUCCESS;
}
