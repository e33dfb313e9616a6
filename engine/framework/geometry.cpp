/*
 * Turns up to kSets geometry shapes into lookup tables and reads them per pixel.
 * MP_prepareGeometryTables converts the shape slots, fills one falloff table and one distance
 * table per shape, then lists for each row the shapes that reach it. MP_calcGeometryMethodOpacity
 * adds a column term and a row term, uses the sum as falloff index and combines adding and
 * subtracting shapes; MP_calcGeometryMethod blends two colours with such an opacity. All tables
 * are shared file state, so preparation must finish before any lookup and must not run beside one.
 */
#include "engine/framework/geometry.h"

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSets = MP_MAX_GEOMETRYSETS;
constexpr int kListStride = 1 + kSets;  // count byte, then up to 32 set indices
// A term sum up to this limit lies inside the shape. With 2^28 as one, shifting the limit right by
// 14 gives 16383, the highest falloff index a lookup can produce.
constexpr int32_t kInsideLimit = MP_GEOMETRY_TERM_ONE - 1;

struct Tables {
  // Column terms sit at even and row terms at odd positions, so one table of max(width, height)
  // pairs serves both directions.
  int32_t* dist[kSets] = {};  // pairs: x term of column i, y term of row i
  int distEntries = 0;        // entries of every distance table
  float* falloff[kSets] = {};
  bool cacheValid[kSets] = {};
  // The falloff depends on just these three values, so moving or resizing a shape does not refill
  // its table.
  float cacheP[kSets] = {}, cacheN[kSets] = {}, cacheStrength[kSets] = {};
  uint8_t* addLists = nullptr;  // per row: count, indices
  uint8_t* subLists = nullptr;
  int listRows = 0;
  // The last preparation.
  bool ready = false;
  int width = 0, height = 0;
};
Tables g;
std::atomic<int> g_falloffFills{0};

// Job context of the fills (written before the jobs start, read-only while
// they run).
struct FillContext {
  int set = 0;
  float edgeExponent = 0.0f, shapeExponent = 0.0f, strength = 0.0f;
  float inverseHalf = 0.0f;  // inverse half size in pixels
  float centre = 0.0f;       // in pixels
  int extent = 0;            // picture width (for the panorama wrap)
  bool panorama = false;
  MP_Params* params = nullptr;
};
FillContext g_fill;

int jobCount() {
  const int t = MP_UI_GetThreadCount();
  return t < 1 ? 1 : (t > 16 ? 16 : t);
}

// The distance term of a distance d in pixels: (d * inverse half)^n in
// 2^28 fixed point, or the outside mark beyond 1 (and for non-numbers).
inline int32_t distanceTerm(float d, float inverseHalf, float n) {
  const float u = d * inverseHalf;
  // The negated test also catches a NaN distance or scale.
  if (!(u >= 0.0f && u <= 1.0f)) return MP_GEOMETRY_TERM_OUTSIDE;
  const float v = std::pow(u, n);
  if (!(v >= 0.0f)) return MP_GEOMETRY_TERM_OUTSIDE;
  // Exactly one is already past kInsideLimit, so the rim itself counts as outside.
  if (v >= 1.0f) return MP_GEOMETRY_TERM_ONE;
  return static_cast<int32_t>(v * static_cast<float>(MP_GEOMETRY_TERM_ONE));
}

void fillFalloffJob(TaskFuncParams tp) {
  const FillContext& c = *static_cast<const FillContext*>(tp.context);
  float* table = g.falloff[c.set];
  const float k = 1.0f / 16383.0f;
  const float q = 1.0f / (c.shapeExponent * MP_GEOMETRY_SHARPNESS_EXP + 0.92f);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    // Index i stands for the term sum i / 16383. At the centre the power is 0 and base is 1, so
    // the entry equals the strength; at the last index base falls to about 0, and the limit below
    // keeps rounding from feeding a negative number to pow.
    const float base = 1.0f - std::pow(static_cast<float>(i) * k, q);
    table[i] = std::pow(base > 0.0f ? base : 0.0f, c.edgeExponent) * c.strength;
  }
}

void fillColumnTermsJob(TaskFuncParams tp) {
  const FillContext& c = *static_cast<const FillContext*>(tp.context);
  int32_t* t = g.dist[c.set];
  const float w = static_cast<float>(c.extent);
  for (int x = tp.firstRow; x < tp.endRow; ++x) {
    const float fx = static_cast<float>(x);
    float d = std::fabs(fx - c.centre);
    if (c.panorama) {
      // Takes the shortest way around the seam. With width 1000 and centre 950, column 20 is 930
      // away directly but 70 away when shifted by one width, so 70 counts.
      d = std::fmin(std::fabs(fx - w - c.centre), std::fmin(d, std::fabs(fx + w - c.centre)));
    }
    t[2 * x] = distanceTerm(d, c.inverseHalf, c.shapeExponent);
  }
}

void fillRowTermsJob(TaskFuncParams tp) {
  const FillContext& c = *static_cast<const FillContext*>(tp.context);
  int32_t* t = g.dist[c.set];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const float d = std::fabs(static_cast<float>(y) - c.centre);
    t[2 * y + 1] = distanceTerm(d, c.inverseHalf, c.shapeExponent);
  }
}

void buildRowListsJob(TaskFuncParams tp) {
  const MP_Params& p = *tp.params;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    uint8_t* add = g.addLists + static_cast<size_t>(y) * kListStride;
    uint8_t* sub = g.subLists + static_cast<size_t>(y) * kListStride;
    int na = 0, ns = 0;
    for (int k = 0; k < p.geometry_addam; ++k) {
      const int s = p.geometry_addidx[k];
      // Shapes whose row term alone is outside are left out here, so a lookup visits just those
      // that can reach the row. This needs the row terms of every listed shape to be filled
      // already.
      if (g.dist[s][2 * y + 1] <= kInsideLimit) add[1 + na++] = static_cast<uint8_t>(s);
    }
    for (int k = 0; k < p.geometry_subam; ++k) {
      const int s = p.geometry_subidx[k];
      if (g.dist[s][2 * y + 1] <= kInsideLimit) sub[1 + ns++] = static_cast<uint8_t>(s);
    }
    add[0] = static_cast<uint8_t>(na);
    sub[0] = static_cast<uint8_t>(ns);
  }
}

void runJobs(TaskFunc f, int total, MP_Params* params) {
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  // The jobs get the address of g_fill, not a copy, so its fields may change just between calls,
  // once all bands have finished.
  base.context = &g_fill;
  base.params = params;
  MP_RunBands(f, base, total, jobCount());
}

// Derived shape exponent n from the shape slot: about 1 (diamond) through 2
// (ellipse) to 18 (near-rectangle).
inline float shapeExponent(float shape) {
  const float e = shape * 0.999f + 0.001f;
  // Both branches give 2 at e = 0.5, so the exponent has no jump there.
  if (e < 0.5f) return 2.0f * e + 1.0f;
  const float t = 8.0f * (e - 0.5f);
  return t * t + 2.0f;
}

}  // namespace

int MP_allocGeometryTables(int width, int height) {
  const int entries = width > height ? width : height;
  if (entries > g.distEntries) {
    for (int s = 0; s < kSets; ++s) {
      std::free(g.dist[s]);
      g.dist[s] = nullptr;
    }
    // Set to 0 before the new allocations so that a failure forces a full retry next time instead
    // of trusting missing tables.
    g.distEntries = 0;
    for (int s = 0; s < kSets; ++s) {
      g.dist[s] = static_cast<int32_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(entries) * 2, sizeof(int32_t)));
      if (!g.dist[s]) {
        for (int k = 0; k < s; ++k) {
          std::free(g.dist[k]);
          g.dist[k] = nullptr;
        }
        return MP_OUTOFMEMORY;
      }
    }
    g.distEntries = entries;
  }
  // The row lists grow separately, since they depend on the height alone; old content is not kept
  // because each preparation rebuilds it.
  if (height > g.listRows) {
    std::free(g.addLists);
    std::free(g.subLists);
    g.listRows = 0;
    g.addLists = static_cast<uint8_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(height), kListStride));
    g.subLists = static_cast<uint8_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(height), kListStride));
    if (!g.addLists || !g.subLists) {
      std::free(g.addLists);
      std::free(g.subLists);
      g.addLists = g.subLists = nullptr;
      return MP_OUTOFMEMORY;
    }
    g.listRows = height;
  }
  for (int s = 0; s < kSets; ++s) {
    // Falloff tables have a fixed size and survive a change of picture size. After a failure the
    // ones already made stay and the next call continues with the missing ones.
    if (g.falloff[s]) continue;
    g.falloff[s] = static_cast<float*>(MP_FrameworkAllocArray(MP_GEOMETRY_FALLOFF_ENTRIES, sizeof(float)));
    g.cacheValid[s] = false;
    if (!g.falloff[s]) return MP_OUTOFMEMORY;
  }
  return MP_SUCCESS;
}

void MP_freeGeometryTables() {
  for (int s = 0; s < kSets; ++s) {
    std::free(g.dist[s]);
    std::free(g.falloff[s]);
  }
  std::free(g.addLists);
  std::free(g.subLists);
  // Also resets ready, so lookups return 0 until the next preparation.
  g = Tables();
}

int MP_GeometryFalloffFillCount() { return g_falloffFills.load(); }

int MP_prepareGeometryTables(int width, int height, int geometryRow, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  params->geometry_addam = 0;
  params->geometry_subam = 0;
  // Cleared before anything can return early, so after a failed or empty preparation a lookup
  // gives 0 and never reads old tables.
  g.ready = false;
  if (geometryRow < 0 || geometryRow >= MP_MAX_PARAMETER || width <= 0 || height <= 0) {
    params->geometry_needed = 0;
    return MP_SUCCESS;
  }
  float* row = params->p[geometryRow];
  int count = 0;
  for (int i = 0; i < kSets; ++i)
    if (row[8 * i] != 0.0f) ++count;
  params->geometry_needed = count;
  if (count == 0) return MP_SUCCESS;  // nothing to look up: no tables needed

  if (MP_allocGeometryTables(width, height) != MP_SUCCESS) return MP_OUTOFMEMORY;

  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  for (int i = 0; i < kSets; ++i) {
    // The slots are converted in place, so the row must hold the raw slider values on entry: a
    // second preparation of the same record would convert converted values.
    float* set = row + 8 * i;
    const float direction = set[0];
    if (direction == 0.0f) continue;
    if (direction == 1.0f) params->geometry_addidx[params->geometry_addam++] = i;
    else if (direction == 2.0f) params->geometry_subidx[params->geometry_subam++] = i;
    // Other non-zero directions count towards geometry_needed but act nowhere.

    set[1] = 1.0f / ((set[1] * 0.999f + 0.001f) * static_cast<float>(width));
    set[2] = 1.0f / ((set[2] * 0.999f + 0.001f) * static_cast<float>(height));
    // Slot 0 gives the edge exponent 2 and slot 1 gives 0.001, which leaves the falloff nearly
    // flat up to the rim.
    set[3] = (1.0f - set[3]) * 1.999f + 0.001f;
    set[4] = shapeExponent(set[4]);
    set[6] = set[6] * static_cast<float>(width);
    set[7] = set[7] * static_cast<float>(height);

    g_fill.set = i;
    g_fill.edgeExponent = set[3];
    g_fill.shapeExponent = set[4];
    g_fill.strength = set[5];
    g_fill.extent = width;
    g_fill.panorama = panorama;
    if (!g.cacheValid[i] || g.cacheP[i] != set[3] || g.cacheN[i] != set[4] || g.cacheStrength[i] != set[5]) {
      g.cacheValid[i] = true;
      g.cacheP[i] = set[3];
      g.cacheN[i] = set[4];
      g.cacheStrength[i] = set[5];
      runJobs(fillFalloffJob, MP_GEOMETRY_FALLOFF_ENTRIES, params);
      g_falloffFills.fetch_add(1);
    }
    g_fill.inverseHalf = set[1];
    g_fill.centre = set[6];
    runJobs(fillColumnTermsJob, width, params);
    // The same two context fields now describe the vertical axis, so the column fill must be done
    // before they change.
    g_fill.inverseHalf = set[2];
    g_fill.centre = set[7];
    runJobs(fillRowTermsJob, height, params);
  }
  runJobs(buildRowListsJob, height, params);
  if (MP_UI_GetAbort() != 0) {
    // A cancelled run started none of the fills: the tables are not to be read,
    // and a later run refills the falloff tables from scratch.
    for (int s = 0; s < kSets; ++s) g.cacheValid[s] = false;
    return MP_SUCCESS;
  }
  g.width = width;
  g.height = height;
  g.ready = true;
  return MP_SUCCESS;
}

float MP_calcGeometryMethodOpacity(int x, int y, int, int, int, const MP_Params* params) {
  if (!g.ready) return 0.0f;
  // -1 marks that no shape of that kind covers the pixel, which differs from a hit with a falloff
  // of 0.
  float add = -1.0f, sub = -1.0f;
  if (x >= 0 && y >= 0 && x < g.width && y < g.height) {
    const uint8_t* list = g.addLists + static_cast<size_t>(y) * kListStride;
    for (int k = 0; k < list[0]; ++k) {
      const int s = list[1 + k];
      int32_t t = g.dist[s][2 * x];
      // Testing the column term before adding keeps the sum small: both terms are then below 2^28
      // and cannot overflow.
      if (t <= kInsideLimit) {
        t += g.dist[s][2 * y + 1];
        if (t <= kInsideLimit) {
          // For an ellipse (n = 2) halfway out in both directions each term is 0.25, the sum is
          // 2^27 and the index 8192. Where shapes overlap the strongest counts, not the total.
          const float v = g.falloff[s][t >> 14];
          if (v > add) add = v;
        }
      }
    }
    list = g.subLists + static_cast<size_t>(y) * kListStride;
    for (int k = 0; k < list[0]; ++k) {
      const int s = list[1 + k];
      int32_t t = g.dist[s][2 * x];
      if (t <= kInsideLimit) {
        t += g.dist[s][2 * y + 1];
        if (t <= kInsideLimit) {
          const float v = g.falloff[s][t >> 14];
          if (v > sub) sub = v;
        }
      }
    }
  }
  // Outside every adding shape the opacity is 0, but with no adding shapes at all it starts from
  // 1, so a lone subtracting shape of 0.3 leaves 0.7.
  if (add < 0.0f) add = params->geometry_addam > 0 ? 0.0f : 1.0f;
  if (sub >= 0.0f) add -= sub;
  if (!(add >= MP_GEOMETRY_LOW_CLIPPING)) return 0.0f;  // also a non-number
  return add > 1.0f ? 1.0f : add;
}

// Opacity 0 gives color0 and 1 keeps colore; the result is written to colore as well as returned.
MP_Color3 MP_calcGeometryMethod(const MP_Color3& color0, MP_Color3& colore, float opacity) {
  const float u = 1.0f - opacity;
  colore = {u * color0.r + opacity * colore.r, u * color0.g + opacity * colore.g,
            u * color0.b + opacity * colore.b};
  return colore;
}
