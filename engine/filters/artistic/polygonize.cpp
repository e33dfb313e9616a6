/*
 * Rebuilds the picture as a mosaic of flat triangles or four-cornered cells whose corners are
 * drawn to edges. MP_calcPixelPolygonize measures edge strength, lets PlaceNodes move a grid of
 * nodes onto strong edges, and has Rasterise write a label per pixel; mean colours, merging and
 * outlines then work from those labels. A PolygonJob carries the shared buffers to the row
 * workers, and the steps must keep their order, since later ones read what earlier ones left. The
 * finished polygon image may get a relief, and the destination is written in the final blend or
 * copy.
 */
#include "engine/filters/artistic/polygonize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/artistic/relief.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kRadiusRow = 0;
constexpr int kFinenessRow = 1;
constexpr int kReliefRow = 2;
constexpr int kCornerRow = 3;
constexpr int kOutlineRow = 4;
constexpr int kStructureRow = 5;
constexpr int kMergeRow = 6;
constexpr int kOutlineColourRow = 7;
constexpr int kLayerRow = 8;
constexpr int kGeometryRow = 9;
constexpr uint32_t kSeed = 0x12345678u;

struct PolygonJob {
  // Must stay the first member: the runners receive &job.art, which FillRootTable reads as an
  // ArtJobBlock and the other workers cast back to PolygonJob.
  ArtJobBlock art;  // sourceImage: the picture; destination: the polygon image
  const uint16_t* plane = nullptr;  // Grey16 luminance of the picture
  uint16_t* edges = nullptr;        // Grey16 edge strength
  int* labels = nullptr;            // polygon label per pixel
  const uint16_t* means = nullptr;  // mean colour per label
  KernelScan scan;                  // edge window: rows -r..r, half widths from lx
  MP_GradientWeights weights;
  float structure = 0.0f;  // d
  float outline = 0.0f;    // a
  float outlineColour[3] = {0.0f, 0.0f, 0.0f};
};

// Square roots of i / 65535 into the block's table.
void FillRootTable(TaskFuncParams tp) {
  const ArtJobBlock* b = static_cast<const ArtJobBlock*>(tp.context);
  const int start = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  for (int i = start; i < end; ++i) b->table[i] = std::pow(static_cast<float>(i) / 65535.0f, 0.5f);
}

// Edge strength: the root of the summed luminance slopes, in 16-bit units.
void EdgeRows(TaskFuncParams tp) {
  const PolygonJob& job = *static_cast<const PolygonJob*>(tp.context);
  const int w = job.art.width;
  const MP_Params* params = tp.params;
  const float* wt = job.weights.weight + MP_RELIEF_MAX_RADIUS;
  const float* mag = job.weights.magnitude + MP_RELIEF_MAX_RADIUS;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t at = static_cast<size_t>(y) * w + x;
      const MP_Color3 o = MP_readPixel16(job.art.sourceImage + at * 3);
      const float m = params->lumr * o.r + params->lumg * o.g + params->lumb * o.b;
      float gx = 0.0f, gy = 0.0f, ax = 0.0f, ay = 0.0f;
      MP_ScanNeighbourhood(job.scan, x, y, [&](int nx, int ny, int kx, int ky) {
        const float d = m - static_cast<float>(job.plane[static_cast<size_t>(ny) * w + nx]) * MP_INV65535F;
        gx += d * wt[kx];
        gy += d * wt[ky];
        ax += mag[kx];
        ay += mag[ky];
      });
      // ax and ay add up just the weights of the neighbours visited, so a window cut off at the
      // picture's edge is scaled by its own smaller sum. The test keeps a zero sum out of the
      // division.
      if (ax > 0.0f) gx = gx * 5.0f / ax;
      if (ay > 0.0f) gy = gy * 5.0f / ay;
      float u = std::fabs(gx) + std::fabs(gy);
      // Holds the table index to 65535 at most; NaN, which fails the comparison, becomes 1 as
      // well.
      if (!(u < 1.0f)) u = 1.0f;
      // The root lifts weak edges: u = 0.01 comes out near 0.1, u = 0.25 near 0.5.
      job.edges[at] = static_cast<uint16_t>(job.art.table[static_cast<int>(u * 65535.0f)] * 65535.0f);
    }
  }
}

void FillRows(TaskFuncParams tp) {
  const PolygonJob& job = *static_cast<const PolygonJob*>(tp.context);
  const int w = job.art.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t at = static_cast<size_t>(y) * w + x;
      std::memcpy(job.art.destination + at * 3, job.means + static_cast<size_t>(job.labels[at]) * 3,
                  3 * sizeof(uint16_t));
    }
  }
}

// The picture's luminance structure brought back into the flat polygons.
void StructureRows(TaskFuncParams tp) {
  const PolygonJob& job = *static_cast<const PolygonJob*>(tp.context);
  const MP_Params* params = tp.params;
  const int w = job.art.width;
  const float d = job.structure;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      uint16_t* px = job.art.destination + at;
      const uint16_t* in = job.art.sourceImage + at;
      float v = params->lumr * px[0] + params->lumg * px[1] + params->lumb * px[2];
      const float li = params->lumr * in[0] + params->lumg * in[1] + params->lumb * in[2];
      // Example: d = 0.5, polygon luminance 20000 and source luminance 30000 give target 25000, so
      // all three channels are multiplied by 1.25 and keep their proportions unless one is
      // clipped.
      const float target = d * li + (1.0f - d) * v;
      // Avoids a division by zero. A black polygon pixel stays black, as 0 times the ratio is 0.
      if (v <= 0.0f) v = 0.001f;
      const float ratio = target / v;
      for (int c = 0; c < 3; ++c) {
        const float s = static_cast<float>(px[c]) * ratio;
        px[c] = s >= 65535.0f ? uint16_t(65535) : (s > 0.0f ? static_cast<uint16_t>(s) : uint16_t(0));
      }
    }
  }
}

// Pixels on a polygon border take the outline colour by the outline strength.
void OutlineRows(TaskFuncParams tp) {
  const PolygonJob& job = *static_cast<const PolygonJob*>(tp.context);
  const int w = job.art.width;
  const int h = job.art.height;
  // 14-bit fixed point with g + k = 16384, so the sum below stays within int: at most 16384 *
  // 65535, about 1.07 billion. At outline 0.5 a channel of 40000 under a black outline becomes
  // 20000.
  const int g = static_cast<int>((1.0f - job.outline) * 16384.0f);
  const int k = 16384 - g;
  int colour[3];
  for (int c = 0; c < 3; ++c) colour[c] = static_cast<int>(MP_artFraction(job.outlineColour[c]) * 65535.0f);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const int* row = job.labels + static_cast<size_t>(y) * w;
    // At the picture's rim the row or column is compared with itself, so the rim alone does not
    // count as a border.
    const int* up = job.labels + static_cast<size_t>(y > 0 ? y - 1 : 0) * w;
    const int* down = job.labels + static_cast<size_t>(y < h - 1 ? y + 1 : h - 1) * w;
    for (int x = 0; x < w; ++x) {
      const int l = row[x];
      const bool border = up[x] != l || down[x] != l || row[x > 0 ? x - 1 : 0] != l || row[x < w - 1 ? x + 1 : w - 1] != l;
      if (!border) continue;
      uint16_t* px = job.art.destination + (static_cast<size_t>(y) * w + x) * 3;
      for (int c = 0; c < 3; ++c) px[c] = static_cast<uint16_t>((colour[c] * k + g * px[c]) >> 14);
    }
  }
}

// Every working buffer of a run, released together.
struct PolygonBuffers {
  // Left out of ReleaseWork, because the relief and the blend still read it after the mosaic is
  // done.
  uint16_t* polygon = nullptr;
  uint16_t* plane = nullptr;
  int* labels = nullptr;
  uint16_t* edges = nullptr;
  float* nodeX = nullptr;
  float* nodeY = nullptr;
  int* triangles = nullptr;
  int* merge = nullptr;
  float* sums = nullptr;
  uint16_t* means = nullptr;
  void ReleaseWork() {
    for (void* p : {static_cast<void*>(plane), static_cast<void*>(labels), static_cast<void*>(edges),
                    static_cast<void*>(nodeX), static_cast<void*>(nodeY), static_cast<void*>(triangles),
                    static_cast<void*>(merge), static_cast<void*>(sums), static_cast<void*>(means)})
      std::free(p);
    // The destructor calls ReleaseWork again, so the pointers are cleared; free on null does
    // nothing.
    plane = nullptr;
    labels = nullptr;
    edges = nullptr;
    nodeX = nodeY = nullptr;
    triangles = merge = nullptr;
    sums = nullptr;
    means = nullptr;
  }
  ~PolygonBuffers() {
    ReleaseWork();
    std::free(polygon);
  }
};

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Moves the node to the strongest edge pixel of its search window.
void PlaceNodes(const PolygonJob& job, int M, int P, float* nodeX, float* nodeY) {
  const int w = job.art.width;
  const int h = job.art.height;
  const uint16_t* edges = job.edges;
  // Limit of the random shift, 0.4 of a cell and at least 1 so that the modulo has a divisor. A
  // width of 1001 with 10 cells gives 40, a shift of under 40 pixels either way.
  const int jx = std::max(1, static_cast<int>(static_cast<float>(w - 1) / static_cast<float>(M) * 0.4f));
  const int jy = std::max(1, static_cast<int>(static_cast<float>(h - 1) / static_cast<float>(P) * 0.4f));
  // Search range with an exclusive end. Outer nodes are tied to the first or last row or column,
  // which keeps the mosaic reaching the picture's edges. Inner ones look 0.49 of a cell to each
  // side, so neighbouring ranges stay apart: at width 1001 and 10 cells, node 3 searches about 251
  // to 349 and node 4 about 351 to 449.
  auto window = [](int i, int n, int size, int* lo, int* hi) {
    if (i == 0) {
      *lo = 0;
      *hi = 1;
    } else if (i == n) {
      *lo = size - 1;
      *hi = size;
    } else {
      *lo = static_cast<int>((static_cast<float>(i) - 0.49f) / static_cast<float>(n) * static_cast<float>(size - 1));
      *hi = static_cast<int>((static_cast<float>(i) + 0.49f) / static_cast<float>(n) * static_cast<float>(size - 1));
    }
    *lo = Clamp(*lo, 0, size);
    *hi = Clamp(*hi, 0, size);
  };
  // The same seed before each run makes the node positions repeatable. The draws are taken in loop
  // order, so changing that order moves the nodes.
  MP_SetRandomSeed(kSeed);
  for (int l = 0; l <= P; ++l) {
    for (int q = 0; q <= M; ++q) {
      int X = Clamp(static_cast<int>(static_cast<float>(q) / static_cast<float>(M) * static_cast<float>(w - 1)), 0, w - 1);
      int Y = Clamp(static_cast<int>(static_cast<float>(l) / static_cast<float>(P) * static_cast<float>(h - 1)), 0, h - 1);
      // The mark to beat is the edge strength at the unshifted grid point. Where no pixel in the
      // window exceeds it, as in a flat area, the node keeps its random shift, which makes the
      // cells irregular there.
      int best = edges[static_cast<size_t>(Y) * w + X];
      if (q > 0 && q < M) {
        if (MP_Random() & 1)
          X += MP_Random() % jx;
        else
          X -= MP_Random() % jx;
      }
      if (l > 0 && l < P) {
        if (MP_Random() & 1)
          Y += MP_Random() % jy;
        else
          Y -= MP_Random() % jy;
      }
      X = Clamp(X, 0, w - 1);
      Y = Clamp(Y, 0, h - 1);
      int x0, x1, y0, y1;
      window(q, M, w, &x0, &x1);
      window(l, P, h, &y0, &y1);
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          const int e = edges[static_cast<size_t>(y) * w + x];
          if (e > best) {
            best = e;
            X = x;
            Y = y;
          }
        }
      }
      const size_t n = static_cast<size_t>(q) + static_cast<size_t>(l) * (M + 1);
      // Dividing by w - 1 and h - 1 needs a picture at least two pixels wide and high, which the
      // caller's mosaic flag has checked.
      nodeX[n] = static_cast<float>(X) / static_cast<float>(w - 1);
      nodeY[n] = static_cast<float>(Y) / static_cast<float>(h - 1);
    }
  }
}

// Scan-line fill of every triangle's label; returns the largest label.
int Rasterise(const PolygonJob& job, const int* triangles, int triangleCount, const float* nodeX, const float* nodeY,
              bool quads) {
  const int w = job.art.width;
  const int h = job.art.height;
  int largest = 0;
  for (int t = 0; t < triangleCount; ++t) {
    // Triangles 2k and 2k + 1 belong to one grid cell, so halving the number makes them one
    // four-cornered polygon.
    const int label = quads ? t >> 1 : t;
    float vx[3];
    int vy[3];
    for (int k = 0; k < 3; ++k) {
      const int n = triangles[t * 3 + k];
      // Scaled by w, not w - 1: a node on the last column has position 1.0 and lands on w, so the
      // fill with its exclusive end can reach the last pixel.
      vx[k] = nodeX[n] * static_cast<float>(w);
      vy[k] = static_cast<int>(nodeY[n] * static_cast<float>(h));
    }
    const int top = Clamp(std::min({vy[0], vy[1], vy[2]}), 0, h);
    const int bottom = Clamp(std::max({vy[0], vy[1], vy[2]}), 0, h);
    for (int row = top; row < bottom; ++row) {
      int lo = 0, hi = 0;
      bool any = false;
      for (int k = 0; k < 3; ++k) {
        const int a = k, b = (k + 1) % 3;
        const int y1 = vy[a], y2 = vy[b];
        // A horizontal edge would divide by zero, and its two ends are found through the other
        // edges anyway, as both end rows of an edge count.
        if (y1 == y2 || row < std::min(y1, y2) || row > std::max(y1, y2)) continue;
        const int cx = static_cast<int>(static_cast<float>(row - y1) * (vx[b] - vx[a]) / static_cast<float>(y2 - y1) + vx[a]);
        if (!any) {
          lo = hi = cx;
          any = true;
        } else {
          lo = std::min(lo, cx);
          hi = std::max(hi, cx);
        }
      }
      if (!any) continue;
      lo = Clamp(lo, 0, w);
      hi = Clamp(hi, 0, w);
      int* out = job.labels + static_cast<size_t>(row) * w;
      // hi is exclusive, so a pixel column on a shared edge goes to the triangle on its right.
      // Where triangles overlap, the later one wins.
      for (int x = lo; x < hi; ++x) out[x] = label;
    }
    if (label > largest) largest = label;
  }
  return largest;
}

// Mean colour of every label 0..largest from the picture.
void MeanColours(const PolygonJob& job, int largest, float* sums, uint16_t* means) {
  const size_t pixels = static_cast<size_t>(job.art.width) * job.art.height;
  std::memset(sums, 0, sizeof(float) * 4 * (static_cast<size_t>(largest) + 1));
  for (size_t i = 0; i < pixels; ++i) {
    float* s = sums + static_cast<size_t>(job.labels[i]) * 4;
    const uint16_t* px = job.art.sourceImage + i * 3;
    s[0] += px[0];
    s[1] += px[1];
    s[2] += px[2];
    s[3] += 1.0f;
  }
  for (int l = 0; l <= largest; ++l) {
    const float* s = sums + static_cast<size_t>(l) * 4;
    // A label without pixels, such as one that Merge has joined to another, gets mean 0 instead of
    // a division by zero.
    const float f = s[3] > 0.0f ? 1.0f / s[3] : 0.0f;
    for (int c = 0; c < 3; ++c) means[static_cast<size_t>(l) * 3 + c] = static_cast<uint16_t>(s[c] * f);
  }
}

// Labels whose mean lies within `threshold` of an earlier label's mean in
// every channel join that label (means before merging, so chains do not
// grow); the means are then computed anew.
void Merge(PolygonJob& job, int largest, float threshold, int* map, float* sums, uint16_t* means) {
  for (int i = 0; i <= largest; ++i) map[i] = i;
  for (int i = 0; i <= largest; ++i) {
    // A label already joined to an earlier one cannot take in others. map thus stays one level
    // deep, and a single lookup per pixel is enough below.
    if (map[i] != i) continue;
    const uint16_t* a = means + static_cast<size_t>(i) * 3;
    for (int j = i + 1; j <= largest; ++j) {
      if (map[j] != j) continue;
      const uint16_t* b = means + static_cast<size_t>(j) * 3;
      // Example with threshold 500 and grey means 1000, 1400 and 1800: the second joins the first,
      // while the third, 800 away from the first, stays alone though it is 400 from the second.
      if (std::abs(a[0] - b[0]) < threshold && std::abs(a[1] - b[1]) < threshold && std::abs(a[2] - b[2]) < threshold)
        map[j] = i;
    }
  }
  const size_t pixels = static_cast<size_t>(job.art.width) * job.art.height;
  for (size_t p = 0; p < pixels; ++p) job.labels[p] = map[job.labels[p]];
  MeanColours(job, largest, sums, means);
}

}  // namespace

void MP_polygonizeGrid(int width, int height, float fineness, int* cellsAcross, int* cellsDown) {
  const float f = MP_artFraction(fineness);
  const int c = static_cast<int>(f * f * 195.0f + 5.0f);
  const float longer = static_cast<float>(width > height ? width : height);
  *cellsAcross = longer > 0.0f ? static_cast<int>(static_cast<float>(width) / longer * static_cast<float>(c)) : 0;
  *cellsDown = longer > 0.0f ? static_cast<int>(static_cast<float>(height) / longer * static_cast<float>(c)) : 0;
}

int MP_calcPixelPolygonize(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  int M = 0, P = 0;
  MP_polygonizeGrid(width, height, params->p[kFinenessRow][0], &M, &P);
  // Without a cell in either direction (or on a picture one pixel wide or
  // high, where node positions cannot be normalised) there is no mosaic: the
  // picture itself goes on to the relief and the blend.
  const bool mosaic = M > 0 && P > 0 && width > 1 && height > 1;
  const uint64_t nodes = mosaic ? static_cast<uint64_t>(M + 1) * static_cast<uint64_t>(P + 1) : 0;
  const int triangleCount = mosaic ? 2 * M * P : 0;
  const uint64_t labelCount = static_cast<uint64_t>(triangleCount) + 1;

  PolygonBuffers buf;
  size_t pixels = 0;
  if (!MP_PixelBytes(width, height, 1, &pixels)) return MP_OUTOFMEMORY;
  buf.polygon = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels, 6));
  if (!buf.polygon) return MP_OUTOFMEMORY;
  if (mosaic) {
    buf.plane = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels, sizeof(uint16_t)));
    buf.labels = static_cast<int*>(MP_FrameworkAllocArray(pixels, sizeof(int)));
    buf.edges = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels, sizeof(uint16_t)));
    buf.nodeX = static_cast<float*>(MP_FrameworkAllocArray(nodes, sizeof(float)));
    buf.nodeY = static_cast<float*>(MP_FrameworkAllocArray(nodes, sizeof(float)));
    buf.triangles = static_cast<int*>(MP_FrameworkAllocArray(static_cast<uint64_t>(triangleCount) * 3, sizeof(int)));
    buf.merge = static_cast<int*>(MP_FrameworkAllocArray(labelCount, sizeof(int)));
    buf.sums = static_cast<float*>(MP_FrameworkAllocArray(labelCount * 4, sizeof(float)));
    buf.means = static_cast<uint16_t*>(MP_FrameworkAllocArray(labelCount * 3, sizeof(uint16_t)));
    if (!buf.plane || !buf.labels || !buf.edges || !buf.nodeX || !buf.nodeY || !buf.triangles || !buf.merge ||
        !buf.sums || !buf.means)
      return MP_OUTOFMEMORY;
  }
  // A private record for the relief, taken before the geometry row of the
  // caller's record is converted.
  MP_Params reliefParams;
  std::memcpy(&reliefParams, params, sizeof reliefParams);

  PolygonJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = buf.polygon;
  job.art.table = MP_SharedFloatTable;

  if (!mosaic) {
    std::memcpy(buf.polygon, source, pixels * 6);
  } else {
    std::memset(buf.polygon, 0, pixels * 6);
    job.plane = buf.plane;
    job.edges = buf.edges;
    job.labels = buf.labels;
    job.means = buf.means;
    job.structure = MP_artFraction(params->p[kStructureRow][0]);
    // Outlines keep their pixel width at any preview scale, so a small preview draws them fainter
    // instead: 0.8 at scale 0.25 gives 0.2.
    job.outline = MP_artFraction(params->p[kOutlineRow][0]) * MP_artFraction(params->previewscalingfactor);
    for (int c = 0; c < 3; ++c) job.outlineColour[c] = params->p[kOutlineColourRow][2 + c];
    const int radius = MP_reliefRadius(params->p[kRadiusRow][0] * 50.0f * params->previewscalingfactor *
                                       params->unit_kernel_multiplier);
    job.scan.width = width;
    job.scan.height = height;
    job.scan.radius = radius;
    job.scan.step = 1;
    job.scan.lx = params->lx;
    job.scan.panorama = false;
    MP_fillGradientWeights(radius, &job.weights);

    MP_artRunTableJobs(FillRootTable, &job.art, params);
    KernelJobBlock planeJob;
    planeJob.width = width;
    planeJob.height = height;
    planeJob.source = source;
    planeJob.luminance = buf.plane;
    MP_RunLuminancePlanePass(&planeJob, params, MP_artThreadCount());
    MP_artRunPasses(EdgeRows, &job.art, params, 1.0f, -1);
    MP_artProgress(0.25f);

    PlaceNodes(job, M, P, buf.nodeX, buf.nodeY);
    MP_artProgress(0.3f);
    int* tri = buf.triangles;
    for (int l = 0; l < P; ++l) {
      for (int q = 0; q < M; ++q) {
        // Node numbers run along rows of M + 1. With M = 5, cell (1, 1) has u = 7 and v = 13 and
        // splits into 7, 8, 13 and 8, 14, 13, along the diagonal from top right to bottom left.
        // The two triangles lie next to each other in the list, as Rasterise relies on for quads.
        const int u = q + l * (M + 1);
        const int v = q + (l + 1) * (M + 1);
        const int cell[6] = {u, u + 1, v, u + 1, v + 1, v};
        std::memcpy(tri, cell, sizeof cell);
        tri += 6;
      }
    }
    // Label 0 is also the first triangle's, so a pixel that no triangle covers takes that
    // polygon's colour.
    std::memset(buf.labels, 0, pixels * sizeof(int));
    // A slider of about 0.99 or more is needed to reach 4 and select four-cornered cells; below
    // that the cells stay split into triangles.
    const bool quads = static_cast<int>(MP_artFraction(params->p[kCornerRow][0]) + 3.01f) == 4;
    const int largest = Rasterise(job, buf.triangles, triangleCount, buf.nodeX, buf.nodeY, quads);
    MP_artProgress(0.35f);
    MeanColours(job, largest, buf.sums, buf.means);
    MP_artProgress(0.4f);
    // At most 4096 of the 65535 levels. Below 1 merging is skipped, since it could join just those
    // labels whose means are already equal.
    const float threshold = MP_artFraction(params->p[kMergeRow][0]) * 16.0f * 256.0f;
    if (threshold >= 1.0f) Merge(job, largest, threshold, buf.merge, buf.sums, buf.means);

    MP_artRunSinglePass(FillRows, &job.art, params);
    MP_artProgress(0.43f);
    if (job.structure > 0.0f) {
      MP_artRunPasses(StructureRows, &job.art, params, 1.0f, -1);
      MP_artProgress(0.47f);
    }
    // Drawn last, so that the structure step does not rescale the outline colour. It compares
    // labels after merging, so joined polygons show no line between them.
    if (job.outline > 0.0f) {
      MP_artRunSinglePass(OutlineRows, &job.art, params);
      MP_artProgress(0.5f);
    }
    buf.ReleaseWork();
  }
  // A cancelled run returns success with the destination still unwritten.
  if (MP_KernelRunWasCancelled()) return MP_SUCCESS;

  const float relief = MP_artFraction(params->p[kReliefRow][0]);
  if (relief > 0.0f) {
    // The rows set here are those of MP_calcPixelWaxPaint, not of this filter; the relief slider
    // drives row 1 and the other values are fixed.
    reliefParams.p[0][0] = 0.25f;
    reliefParams.p[1][0] = relief;
    reliefParams.p[2][0] = 0.42f;
    reliefParams.p[2][1] = 0.42f;
    reliefParams.p[3][0] = 0.0f;
    reliefParams.p[3][1] = 100.0f;
    std::memset(reliefParams.p[4], 0, sizeof reliefParams.p[4]);
    // With geometry switched off in the private record, the caller's geometry sets are left to the
    // final blend.
    reliefParams.geometry_needed = 0;
    MP_calcKernelWidths(static_cast<int>(params->previewscalingfactor * 12.5f * params->unit_kernel_multiplier),
                        &reliefParams);
    const int r = MP_calcPixelWaxPaint(width, height, buf.polygon, buf.polygon, 6, 6, &reliefParams);
    if (r != MP_SUCCESS) return r;
    MP_artProgress(0.85f);
  }
  if (MP_KernelRunWasCancelled()) return MP_SUCCESS;

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // job.art has the polygon image as its destination; in this second block that image becomes the
  // effect and the caller's buffer the target.
  ArtJobBlock blend;
  blend.width = width;
  blend.height = height;
  blend.sourceImage = source;
  blend.destination = destination;
  blend.effect = buf.polygon;
  blend.geometryRow = kGeometryRow;
  MP_artReadLayerRow(blend, params, kLayerRow);
  if (MP_artNeedsBlend(blend, params)) {
    MP_artRunPasses(MP_artBlendRows, &blend, params, 1.0f, -1);
  } else {
    MP_MT_CopyRGB48(buf.polygon, destination, width, height);
  }
  MP_artProgress(1.0f);
  return MP_SUCCESS;
}
