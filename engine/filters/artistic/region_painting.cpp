#include "engine/filters/artistic/region_painting.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/picture_functions.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

// Brush strokes.
constexpr int kBrushRow = 0;
constexpr int kStrokeToleranceRow = 1;
constexpr int kStrokeComboRow = 2;
constexpr int kStrokeGeometryRow = 3;
// Baroque painting.
constexpr int kReliefRow = 0;
constexpr int kDepthRow = 1;
constexpr int kGreyToleranceRow = 2;
constexpr int kLightRow = 3;
constexpr int kBaroqueComboRow = 4;
constexpr int kBaroqueGeometryRow = 5;
// Rows of the "Wachsbild" relief light.
constexpr int kWaxRadiusRow = 0;
constexpr int kWaxSharpnessRow = 1;
constexpr int kWaxPositionRow = 2;
constexpr int kWaxComboRow = 3;
constexpr int kWaxGeometryRow = 4;

// A float count held to 1..INT_MAX (a non-number gives 1).
int HeldCount(float v) {
  if (!(v >= 1.0f)) return 1;
  return v >= 2147483520.0f ? 2147483520 : static_cast<int>(v);
}

// The preview scale of a damaged record held to 0..1 (a non-number gives 1).
float PreviewScale(const MP_Params* params) {
  const float s = params->previewscalingfactor;
  return s != s ? 1.0f : MP_artFraction(s);
}

// The maximum path length (strokes) or depth (regions) of a "Pinsel" slider.
int PathLength(const MP_Params* params, int row) {
  const float s = PreviewScale(params);
  return HeldCount(std::pow(MP_artFraction(params->p[row][0]), 1.2f) * 1000.0f * std::pow(s, 2.0f) + 1.0f);
}

// The working memory of one patch painting.
struct PatchBuffers {
  int32_t* labels = nullptr;  // heap, -1 while unlabelled
  int32_t* counts = nullptr;  // heap
  float* sums = nullptr;      // scratch buffer, three per patch
  uint16_t* grey = nullptr;   // heap, baroque painting only
  ~PatchBuffers() {
    std::free(labels);
    std::free(counts);
    std::free(grey);
  }
  bool Take(int width, int height, bool withGrey) {
    const uint64_t n = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    labels = static_cast<int32_t*>(MP_FrameworkAllocArray(n, sizeof(int32_t)));
    counts = labels ? static_cast<int32_t*>(MP_FrameworkAllocArray(n, sizeof(int32_t))) : nullptr;
    if (withGrey && counts) grey = static_cast<uint16_t*>(MP_FrameworkAllocArray(n, sizeof(uint16_t)));
    if (!counts || (withGrey && !grey)) return false;
    sums = static_cast<float*>(MP_UI_GetScratchBuffer(n * 12u));
    return sums != nullptr;
  }
};

// Visits the seeding positions ring by ring around the centre and calls
// seed(x, y) for every visited pixel of ring m that is still unlabelled;
// progress(m, rings) after the rings 0, 511, 1022, ...
template <typename Seed, typename Progress>
void VisitRings(int width, int height, const int32_t* labels, Seed&& seed, Progress&& progress) {
  const int cx = width >> 1, cy = height >> 1;
  const int rings = ((width > height ? width : height) >> 1) + 1;
  auto visit = [&](int x, int y, int m) {
    const int dx = std::abs(cx - x), dy = std::abs(cy - y);
    if (labels[static_cast<size_t>(y) * width + x] == -1 && (dx > dy ? dx : dy) == m) seed(x, y);
  };
  for (int m = 0; m < rings; ++m) {
    const int y0 = cy - m > 0 ? cy - m : 0;
    const int y1 = cy + m < height - 1 ? cy + m : height - 1;
    const int x0 = cx - m > 0 ? cx - m : 0;
    const int x1 = cx + m < width - 1 ? cx + m : width - 1;
    const int side = 2 * m > 1 ? 2 * m : 1;
    for (int y = y0; y <= y1; ++y) {
      const int step = (y == y0 || y == y1) ? 1 : side;
      for (int x = x0; x <= x1; x += step) visit(x, y, m);
    }
    if (m % 511 == 0) progress(m, rings);
  }
}

// The colour sums and pixel counts of patches 0 .. patches - 1.
void SumPatchColours(const uint16_t* source, const PatchBuffers& b, int width, int height, int patches) {
  std::memset(b.sums, 0, static_cast<size_t>(patches) * 3u * sizeof(float));
  std::memset(b.counts, 0, static_cast<size_t>(patches) * sizeof(int32_t));
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < n; ++i) {
    const int32_t l = b.labels[i];
    float* s = b.sums + static_cast<size_t>(l) * 3u;
    s[0] += static_cast<float>(source[i * 3]);
    s[1] += static_cast<float>(source[i * 3 + 1]);
    s[2] += static_cast<float>(source[i * 3 + 2]);
    ++b.counts[l];
  }
}

struct PatchJob {
  EffectJobRecord frame;  // source: the picture; output: the destination
  const int32_t* labels = nullptr;
  const float* sums = nullptr;
  const int32_t* counts = nullptr;
  uint16_t* grey = nullptr;  // the grey plane the grey pass writes
  bool countFirst = false;  // effect colour sum x ((1/n) x (1/65535)) instead of sum x ((1/65535) / n)
};

uint16_t Sample16(float v) {
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(static_cast<int>(v));
}

template <bool Masked>
void PatchRows(TaskFuncParams tp) {
  const PatchJob& job = *static_cast<const PatchJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < r.width; ++x) {
      const size_t p = static_cast<size_t>(y) * r.width + x;
      const int32_t l = job.labels[p];
      const float* s = job.sums + static_cast<size_t>(l) * 3u;
      const float count = static_cast<float>(job.counts[l]);
      if constexpr (Masked) {
        const float f = job.countFirst ? (1.0f / count) * (1.0f / 65535.0f) : (1.0f / 65535.0f) / count;
        MP_effectMaskedPixel(r.source + p * 3, r.output + p * 3, x, y, r, tp.params,
                             [&] { return MP_Color3{s[0] * f, s[1] * f, s[2] * f}; });
      } else {
        // A true quotient: n equal samples give that sample back, where a
        // product with the single-precision reciprocal of n can fall one
        // below it.
        uint16_t* out = r.output + p * 3;
        out[0] = Sample16(s[0] / count);
        out[1] = Sample16(s[1] / count);
        out[2] = Sample16(s[2] / count);
      }
    }
  }
}

// Sums the patches and writes their colours into the destination.
void PaintPatches(PatchJob& job, const PatchBuffers& b, int patches, MP_Params* params) {
  SumPatchColours(job.frame.source, b, job.frame.width, job.frame.height, patches);
  job.labels = b.labels;
  job.sums = b.sums;
  job.counts = b.counts;
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? PatchRows<true> : PatchRows<false>, &job.frame, params, -1);
}

// ---- brush strokes --------------------------------------------------------

// Where a pixel of a stroke's walk stands: entered (depth test first),
// tested again after a step down, then descending up, left and right, then
// stepping down.
enum StrokeStage { kEnter, kTest, kUp, kLeft, kRight, kDown };
struct StrokeFrame {
  int x, y, depth;
  float tolerance;
  int stage;
};

// The fill context of one stroke.
struct StrokeFill {
  int width = 0, height = 0;
  int32_t* labels = nullptr;
  const uint16_t* source = nullptr;
  int seed[3] = {0, 0, 0};  // the 16-bit colour of the stroke's first pixel
  int maximum = 1;          // A
  bool panorama = false;
  std::vector<StrokeFrame>* stack = nullptr;
};

bool Matches(const StrokeFill& c, int x, int y, float tolerance) {
  const uint16_t* px = c.source + (static_cast<size_t>(y) * c.width + x) * 3;
  const int t = static_cast<int>(tolerance);
  return std::abs(c.seed[0] - px[0]) <= t && std::abs(c.seed[1] - px[1]) <= t && std::abs(c.seed[2] - px[2]) <= t;
}

// The stroke of `label` from (x, y): the recursive fill (up, left, right,
// then a run downwards) walked with an explicit stack. Outside panorama mode
// a caller tests a neighbour's position and label before it descends; in
// panorama mode the callee makes all tests after wrapping its column once.
void FillStroke(StrokeFill& c, int x, int y, int32_t label, float tolerance) {
  std::vector<StrokeFrame>& stack = *c.stack;
  stack.clear();
  stack.push_back({x, y, 0, tolerance, kEnter});
  auto open = [&](int u, int v) {
    return c.panorama || (u >= 0 && u < c.width && v >= 0 && v < c.height &&
                          c.labels[static_cast<size_t>(v) * c.width + u] == -1);
  };
  while (!stack.empty()) {
    StrokeFrame f = stack.back();
    stack.pop_back();
    for (;;) {
      if (f.stage == kEnter || f.stage == kTest) {
        if (c.panorama) {
          if (f.x < 0) f.x += c.width;
          else if (f.x >= c.width) f.x -= c.width;
          if (f.y < 0 || f.y >= c.height || f.depth >= c.maximum ||
              c.labels[static_cast<size_t>(f.y) * c.width + f.x] != -1)
            break;
        } else if (f.stage == kEnter && f.depth >= c.maximum) {
          break;
        }
        if (!Matches(c, f.x, f.y, f.tolerance)) break;
        c.labels[static_cast<size_t>(f.y) * c.width + f.x] = label;
        ++f.depth;
        f.tolerance *= 0.998f;
        f.stage = kUp;
      }
      if (f.stage == kUp || f.stage == kLeft || f.stage == kRight) {
        const int u = f.stage == kUp ? f.x : (f.stage == kLeft ? f.x - 1 : f.x + 1);
        const int v = f.stage == kUp ? f.y - 1 : f.y;
        f.stage = f.stage + 1;
        if (open(u, v)) {
          stack.push_back(f);
          stack.push_back({u, v, f.depth, f.tolerance, kEnter});
          break;
        }
        continue;
      }
      // kDown: the run continues below.
      ++f.y;
      if (c.panorama) {
        f.stage = kEnter;
        continue;
      }
      if (f.y >= c.height || c.labels[static_cast<size_t>(f.y) * c.width + f.x] != -1 || f.depth >= c.maximum)
        break;
      f.stage = kTest;
    }
  }
}

// ---- baroque painting -----------------------------------------------------

constexpr int kNeighbourDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kNeighbourDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

struct GrowFrame {
  int x, y, depth;
  int grey;       // this pixel's grey value, the reference of its candidates
  int count;      // candidates
  int next;       // the next candidate to descend into
  int order[8];   // neighbour numbers, sorted by grey value
};

struct RegionGrowth {
  int width = 0, height = 0;
  int32_t* labels = nullptr;
  const uint16_t* grey = nullptr;
  int tolerance = 0;  // T
  int depthLimit = 1;  // D
  bool panorama = false;
  std::vector<GrowFrame>* stack = nullptr;
};

// The region of `label` from (x, y): depth-first growth over the eight
// neighbours, darkest candidate first, walked with an explicit stack in the
// order of the recursive growth.
void GrowRegion(RegionGrowth& g, int x, int y, int32_t label) {
  std::vector<GrowFrame>& stack = *g.stack;
  stack.clear();
  auto enter = [&](int u, int v, int depth, int reference) {
    if (g.panorama) {
      if (u < 0) u += g.width;
      else if (u >= g.width) u -= g.width;
    }
    if (u < 0 || u >= g.width || v < 0 || v >= g.height || depth >= g.depthLimit) return;
    const size_t p = static_cast<size_t>(v) * g.width + u;
    if (g.labels[p] != -1) return;
    const int value = g.grey[p];
    if (std::abs(reference - value) > g.tolerance - depth) return;
    g.labels[p] = label;
    GrowFrame f{u, v, depth, value, 0, 0, {}};
    int greys[8];
    for (int k = 0; k < 8; ++k) {
      int nx = u + kNeighbourDx[k];
      const int ny = v + kNeighbourDy[k];
      if (g.panorama) {
        if (nx < 0) nx += g.width;
        else if (nx >= g.width) nx -= g.width;
      }
      if (nx < 0 || nx >= g.width || ny < 0 || ny >= g.height) continue;
      const size_t q = static_cast<size_t>(ny) * g.width + nx;
      if (g.labels[q] != -1) continue;
      // Insertion keeps equal values in neighbour order, as the bubble sort
      // that swaps only a strictly greater first value does.
      int i = f.count++;
      while (i > 0 && greys[i - 1] > g.grey[q]) {
        greys[i] = greys[i - 1];
        f.order[i] = f.order[i - 1];
        --i;
      }
      greys[i] = g.grey[q];
      f.order[i] = k;
    }
    stack.push_back(f);
  };
  enter(x, y, 0, g.grey[static_cast<size_t>(y) * g.width + x]);
  while (!stack.empty()) {
    GrowFrame& top = stack.back();
    if (top.next >= top.count) {
      stack.pop_back();
      continue;
    }
    const int k = top.order[top.next++];
    enter(top.x + kNeighbourDx[k], top.y + kNeighbourDy[k], top.depth + 1, top.grey);
  }
}

void GreyRows(TaskFuncParams tp) {
  const auto& job = *static_cast<const PatchJob*>(tp.context);
  uint16_t* grey = job.grey;
  const size_t begin = static_cast<size_t>(tp.firstRow) * job.frame.width;
  const size_t end = static_cast<size_t>(tp.endRow) * job.frame.width;
  for (size_t i = begin; i < end; ++i) {
    const uint16_t* px = job.frame.source + i * 3;
    grey[i] = static_cast<uint16_t>((px[0] + 2 * px[1] + px[2]) >> 2);
  }
}

// The relief light's record: the kernel's record with the light's own rows;
// its geometry row keeps this kernel's geometry sets as received.
void ReliefRecord(MP_Params* relief, const MP_Params* params) {
  std::memcpy(relief, params, sizeof(MP_Params));
  relief->p[kWaxSharpnessRow][0] = 0.5f;
  relief->p[kWaxPositionRow][0] = 0.35f + 0.3f * params->p[kLightRow][0];
  relief->p[kWaxPositionRow][1] = 0.35f + 0.3f * params->p[kLightRow][1];
  std::memcpy(relief->p[kWaxGeometryRow], params->p[kBaroqueGeometryRow], sizeof relief->p[kWaxGeometryRow]);
  relief->p[kWaxRadiusRow][0] = params->p[kReliefRow][0];
  EffectJobRecord combo;
  MP_effectReadCombo(combo, params, kBaroqueComboRow, kBaroqueGeometryRow);
  relief->p[kWaxComboRow][0] = static_cast<float>(combo.blendMethod);
  relief->p[kWaxComboRow][1] = combo.opacity * 100.0f;
}

}  // namespace

int MP_calcOelbildPatches(int width, int height, unsigned short* source, unsigned short* destination,
                          MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  PatchBuffers b;
  if (!b.Take(width, height, true)) return MP_OUTOFMEMORY;
  std::vector<GrowFrame> stack;
  if (MP_prepareGeometryTables(width, height, kBaroqueGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  PatchJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  job.countFirst = true;
  MP_effectReadCombo(job.frame, params, kBaroqueComboRow, kBaroqueGeometryRow);

  job.grey = b.grey;
  MP_effectRunSinglePass(GreyRows, &job.frame, params);

  RegionGrowth g;
  g.width = width;
  g.height = height;
  g.labels = b.labels;
  g.grey = b.grey;
  g.depthLimit = PathLength(params, kDepthRow);
  const float t = MP_artFraction(params->p[kGreyToleranceRow][0]) * 0.04f * 3.0f * 65535.0f;
  g.tolerance = static_cast<int>(t);
  g.panorama = MP_UI_GetPanoramaMode() != 0;
  g.stack = &stack;
  std::memset(b.labels, 0xFF, static_cast<size_t>(width) * height * sizeof(int32_t));
  int32_t next = 0;
  VisitRings(
      width, height, b.labels, [&](int x, int y) { GrowRegion(g, x, y, next++); },
      [](int m, int rings) { MP_artProgress(static_cast<float>(m) / static_cast<float>(rings) * 0.5f); });

  PaintPatches(job, b, next, params);
  MP_artProgress(0.75f);
  return MP_SUCCESS;
}

int MP_calcPixelPainting(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const int maximum = PathLength(params, kBrushRow);
  const float tolerance = MP_artFraction(params->p[kStrokeToleranceRow][0]) * 0.6f * 65535.0f;
  PatchBuffers b;
  if (!b.Take(width, height, false)) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kStrokeGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  std::memset(b.labels, 0xFF, static_cast<size_t>(width) * height * sizeof(int32_t));

  std::vector<StrokeFrame> stack;
  StrokeFill fill;
  fill.width = width;
  fill.height = height;
  fill.labels = b.labels;
  fill.source = source;
  fill.maximum = maximum;
  fill.panorama = MP_UI_GetPanoramaMode() != 0;
  fill.stack = &stack;
  int32_t next = 0;
  VisitRings(
      width, height, b.labels,
      [&](int x, int y) {
        const uint16_t* px = source + (static_cast<size_t>(y) * width + x) * 3;
        fill.seed[0] = px[0];
        fill.seed[1] = px[1];
        fill.seed[2] = px[2];
        FillStroke(fill, x, y, next++, tolerance);
      },
      [](int m, int rings) { MP_artProgress(static_cast<float>(m) / static_cast<float>(rings)); });

  PatchJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  MP_effectReadCombo(job.frame, params, kStrokeComboRow, kStrokeGeometryRow);
  PaintPatches(job, b, next, params);
  return MP_SUCCESS;
}

int MP_calcPixelOelbild(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  auto* relief = static_cast<MP_Params*>(MP_FrameworkAlloc(sizeof(MP_Params)));
  if (!relief) return MP_OUTOFMEMORY;
  // Patches and relief light go to a picture of their own, which reaches
  // the destination only when the run was not cancelled.
  auto* painting = static_cast<unsigned short*>(MP_AllocPixels(width, height, 6));
  if (!painting) {
    std::free(relief);
    return MP_OUTOFMEMORY;
  }
  ReliefRecord(relief, params);
  MP_MT_CopyRGB48(destination, painting, width, height);
  const int result = MP_calcOelbildPatches(width, height, source, painting, params);
  if (result == MP_SUCCESS && !MP_KernelRunWasCancelled()) {
    // The relief light works in place on the patches; its result is not
    // needed (it fails only without the scratch buffer, which this run
    // already holds at a larger size).
    if (MP_KernelFunc wax = MP_FindKernelCPU("MP_calcPixelWaxPaint"))
      wax(width, height, painting, painting, sourceBytesPerPixel, destinationBytesPerPixel, relief);
  }
  if (result == MP_SUCCESS && !MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(painting, destination, width, height);
  std::free(painting);
  std::free(relief);
  return result;
}
