#include "engine/filters/detail/local_kernel_sharpen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/deblur_core.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/mask_planes.h"

namespace {

constexpr int kRadiusRow = 0;
constexpr int kStrengthRow = 1;
constexpr int kArtefactRow = 2;
constexpr int kNoiseRow = 3;
constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;
constexpr int kMaxWindow = 16;
// A task works through its tile in chunks of at most this many rows and
// columns (both even, so that a 2 x 2 block never straddles two chunks): the
// sums of a chunk stay in the core's cache while every offset of the window
// passes over it.
constexpr int kChunkRows = 128;
constexpr int kChunkColumns = 192;

float Slider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Weight of a patch pair whose squared differences of one channel sum to
// ssd over `count` pixel pairs: (1 - ssd / (65535^2 count))^16, the
// denominator given as PairDenominator(count).
inline float PairDenominator(float count) { return 65535.0f * 65535.0f * count; }
inline float PatchPairWeight(float ssd, float denominator) {
  float g = 1.0f - ssd / denominator;
  g *= g;
  g *= g;
  g *= g;
  g *= g;
  return g;
}

// How many of the offsets m = -u..u keep both c + m and c + d + m inside 0..n-1.
inline int SharedSpan(int c, int d, int u, int n) {
  const int lo = std::max({-u, -c, -c - d}), hi = std::min({u, n - 1 - c, n - 1 - c - d});
  return hi >= lo ? hi - lo + 1 : 0;
}

inline float PairCount(int rows, int cols) { return static_cast<float>(rows * cols > 1 ? rows * cols : 1); }

// Weights of neighbour offset (dy, dx) of pixel (x, y) from the patches of
// radius u around both, per channel, with the squared differences summed in
// float row by row. The kernel uses it for the 3 x 3 patch of the smallest
// window, where it costs no more than the running sums.
void PatchWeight(const MP_DeblurJob& job, int x, int y, int dy, int dx, int u, float* out) {
  const int w = job.width, h = job.height;
  int mx0 = -u, mx1 = u, my0 = -u, my1 = u;
  // Columns where both x + mx and x + dx + mx lie inside.
  while (mx0 <= mx1 && (x + mx0 < 0 || x + dx + mx0 < 0)) ++mx0;
  while (mx1 >= mx0 && (x + mx1 >= w || x + dx + mx1 >= w)) --mx1;
  while (my0 <= my1 && (y + my0 < 0 || y + dy + my0 < 0)) ++my0;
  while (my1 >= my0 && (y + my1 >= h || y + dy + my1 >= h)) --my1;
  const int rows = my1 >= my0 ? my1 - my0 + 1 : 0, cols = mx1 >= mx0 ? mx1 - mx0 + 1 : 0;
  const float count = PairCount(rows, cols);
  float ssd[3] = {0.0f, 0.0f, 0.0f};
  const uint16_t* P = job.source;
  for (int my = my0; my <= my1; ++my) {
    const uint16_t* a = P + (static_cast<size_t>(y + my) * w + x) * 3;
    const uint16_t* b = P + (static_cast<size_t>(y + dy + my) * w + x + dx) * 3;
    for (int mx = mx0; mx <= mx1; ++mx)
      for (int c = 0; c < 3; ++c) {
        const float d = static_cast<float>(a[mx * 3 + c]) - static_cast<float>(b[mx * 3 + c]);
        ssd[c] += d * d;
      }
  }
  for (int c = 0; c < 3; ++c) out[c] = PatchPairWeight(ssd[c], PairDenominator(count));
}

// Working memory of one job: the weighted sums S and weight sums W of a
// chunk's pixels, the weights of the pixels of one row for the current
// offset, the running column sums of the squared differences (integers: a
// term is below 2^32, a patch of 33 x 33 below 2^43) and which pixels the
// geometry lets through.
struct ChunkScratch {
  uint64_t* columns;  // (kChunkColumns + 2 kMaxWindow) x 3
  float* sum;       // kChunkRows x kChunkColumns x 3
  float* weightSum;
  float* weights;         // kChunkColumns x 3
  float* corners;         // the patch sums and denominators of a row's corners
  unsigned char* active;  // kChunkRows x kChunkColumns
};
constexpr int kCornerValues = (kChunkColumns / 2 + 1) * 3;
constexpr size_t kColumnsBytes = (kChunkColumns + 2 * kMaxWindow) * 3 * sizeof(uint64_t);
constexpr size_t kSumBytes = static_cast<size_t>(kChunkRows) * kChunkColumns * 3 * sizeof(float);
constexpr size_t kWeightsBytes = kChunkColumns * 3 * sizeof(float);
constexpr size_t kCornerBytes = 2 * kCornerValues * sizeof(float);
constexpr size_t kActiveBytes = static_cast<size_t>(kChunkRows) * kChunkColumns;
constexpr size_t kScratchStride =
    (kColumnsBytes + 2 * kSumBytes + kWeightsBytes + kCornerBytes + kActiveBytes + 63) / 64 * 64;

ChunkScratch ScratchOf(unsigned char* base, int job) {
  unsigned char* p = base + static_cast<size_t>(job) * kScratchStride;
  ChunkScratch s;
  s.columns = reinterpret_cast<uint64_t*>(p);
  s.sum = reinterpret_cast<float*>(p + kColumnsBytes);
  s.weightSum = reinterpret_cast<float*>(p + kColumnsBytes + kSumBytes);
  s.weights = reinterpret_cast<float*>(p + kColumnsBytes + 2 * kSumBytes);
  s.corners = reinterpret_cast<float*>(p + kColumnsBytes + 2 * kSumBytes + kWeightsBytes);
  s.active = p + kColumnsBytes + 2 * kSumBytes + kWeightsBytes + kCornerBytes;
  return s;
}
// One scratch per job of a band, allocated for the call.
unsigned char* g_scratch = nullptr;

// One offset (dy, dx) of the window over one chunk (columns cx0..cx1-1, rows
// cy0..cy1-1, both starting even).
//
// Every 2 x 2 block takes its weights from its top-left pixel (the corner):
// a pixel adds the neighbour at the offset with the corner's weight, or, where
// the corner's neighbour at that offset lies outside the picture while its own
// lies inside (left and top border only), with its own estimate. With
// running sums the squared differences of a patch pair are summed exactly:
// the column sums of the patch rows are moved down the chunk one row at a
// time and the patch sums moved along a row two columns at a time.
class OffsetPass {
 public:
  OffsetPass(const MP_DeblurJob& job, ChunkScratch& s, int cx0, int cx1, int cy0, int dy, int dx)
      : m_job(job), m_s(s), m_w(job.width), m_h(job.height), m_u(job.radius > 1 ? job.radius : 1),
        m_exact(m_u > 1), m_cx0(cx0), m_cx1(cx1), m_cy0(cy0), m_dy(dy), m_dx(dx) {}

  void run(int ya, int yb, int xa, int xb) {
    const int cols = m_cx1 - m_cx0;
    for (int y = ya; y < yb; ++y) {
      if (m_exact) {
        if (y == ya) startColumns(y);
        else slideColumns(y);
      }
      const bool odd = (y & 1) != 0;
      if (odd && y + m_dy == 0) {
        // The corners' neighbour row lies above the picture.
        ownRow(y, xa, xb);
      } else {
        if (!odd) cornerRow(y, xa, xb);
        // The pixel right of a corner whose neighbour column lies left of
        // the picture.
        if ((xa & 1) != 0) ownWeight(xa, y, m_s.weights + (xa - m_cx0) * 3);
      }
      float* S = m_s.sum + (static_cast<size_t>(y - m_cy0) * cols + (xa - m_cx0)) * 3;
      float* W = m_s.weightSum + (static_cast<size_t>(y - m_cy0) * cols + (xa - m_cx0)) * 3;
      const float* wt = m_s.weights + (xa - m_cx0) * 3;
      const uint16_t* p = m_job.source + (static_cast<size_t>(y + m_dy) * m_w + xa + m_dx) * 3;
      const int n = (xb - xa) * 3;
      for (int i = 0; i < n; ++i) {
        S[i] += wt[i] * static_cast<float>(p[i]);
        W[i] += wt[i];
      }
    }
  }

 private:
  // Column sums of the squared differences over the patch rows y - u..y + u,
  // for the columns cx0 - u..cx1 - 1 + u (zero where a pair leaves the picture).
  void startColumns(int y) {
    std::fill(m_s.columns, m_s.columns + (m_cx1 - m_cx0 + 2 * m_u) * 3, uint64_t{0});
    for (int r = y - m_u; r <= y + m_u; ++r) addRow<true>(r);
  }
  // Row y - 1 - u leaves the patch rows, row y + u enters them: both in one
  // pass over the column sums where both pair rows lie inside.
  void slideColumns(int y) {
    const int entering = y + m_u, leaving = y - 1 - m_u;
    if (pairRow(entering) && pairRow(leaving)) {
      int q0 = 0, n = 0;
      if (!pairColumns(&q0, &n)) return;
      const uint16_t *a = pairStart(entering, q0), *b = pairStart(entering + m_dy, q0 + m_dx);
      const uint16_t *c = pairStart(leaving, q0), *d = pairStart(leaving + m_dy, q0 + m_dx);
      uint64_t* V = m_s.columns + (q0 - (m_cx0 - m_u)) * 3;
      for (int i = 0; i < n; ++i) V[i] += static_cast<uint64_t>(Squared(a[i], b[i])) - Squared(c[i], d[i]);
      return;
    }
    addRow<true>(entering);
    addRow<false>(leaving);
  }
  static uint32_t Squared(uint16_t x, uint16_t y) {
    const uint16_t d = static_cast<uint16_t>(x > y ? x - y : y - x);
    return static_cast<uint32_t>(d) * static_cast<uint32_t>(d);
  }
  // Row r and its neighbour row lie inside the picture.
  bool pairRow(int r) const { return r >= 0 && r < m_h && r + m_dy >= 0 && r + m_dy < m_h; }
  // The columns of the column sums where a pixel and its neighbour lie
  // inside: from q0, n values (three a column).
  bool pairColumns(int* q0, int* n) const {
    const int first = std::max({m_cx0 - m_u, 0, -m_dx}), end = std::min({m_cx1 + m_u, m_w, m_w - m_dx});
    *q0 = first;
    *n = (end - first) * 3;
    return end > first;
  }
  const uint16_t* pairStart(int r, int q) const { return m_job.source + (static_cast<size_t>(r) * m_w + q) * 3; }
  template <bool Add>
  void addRow(int r) {
    int q0 = 0, n = 0;
    if (!pairRow(r) || !pairColumns(&q0, &n)) return;
    const uint16_t *a = pairStart(r, q0), *b = pairStart(r + m_dy, q0 + m_dx);
    uint64_t* V = m_s.columns + (q0 - (m_cx0 - m_u)) * 3;
    for (int i = 0; i < n; ++i) {
      if (Add) V[i] += Squared(a[i], b[i]);
      else V[i] -= Squared(a[i], b[i]);
    }
  }
  // Column sums of patch columns x - u..x + u, from the running column sums.
  void patchSums(int x, uint64_t* H) const {
    H[0] = H[1] = H[2] = 0;
    const uint64_t* V = m_s.columns + (x - m_u - (m_cx0 - m_u)) * 3;
    for (int k = 0; k <= 2 * m_u; ++k)
      for (int c = 0; c < 3; ++c) H[c] += V[k * 3 + c];
  }
  void weightsOf(const uint64_t* H, float count, float* out) const {
    for (int c = 0; c < 3; ++c) out[c] = PatchPairWeight(static_cast<float>(H[c]), PairDenominator(count));
  }

  void ownWeight(int x, int y, float* out) const {
    if (!m_exact) {
      PatchWeight(m_job, x, y, m_dy, m_dx, m_u, out);
      return;
    }
    uint64_t H[3];
    patchSums(x, H);
    weightsOf(H, PairCount(SharedSpan(y, m_dy, m_u, m_h), SharedSpan(x, m_dx, m_u, m_w)), out);
  }

  void ownRow(int y, int xa, int xb) {
    if (!m_exact) {
      for (int x = xa; x < xb; ++x) PatchWeight(m_job, x, y, m_dy, m_dx, m_u, m_s.weights + (x - m_cx0) * 3);
      return;
    }
    const int rows = SharedSpan(y, m_dy, m_u, m_h);
    const uint64_t* V = m_s.columns - (m_cx0 - m_u) * 3;
    uint64_t H[3];
    patchSums(xa, H);
    for (int x = xa; x < xb; ++x) {
      if (x > xa)
        for (int c = 0; c < 3; ++c) H[c] += V[(x + m_u) * 3 + c] - V[(x - 1 - m_u) * 3 + c];
      weightsOf(H, PairCount(rows, SharedSpan(x, m_dx, m_u, m_w)), m_s.weights + (x - m_cx0) * 3);
    }
  }

  // The corners' weights of an even row for the pixels xa..xb-1 (a pixel
  // whose corner lies left of xa is left for ownWeight).
  void cornerRow(int y, int xa, int xb) {
    const int first = (xa + 1) & ~1;
    if (!m_exact) {
      for (int bx = first; bx < xb; bx += 2) {
        float* wt = m_s.weights + (bx - m_cx0) * 3;
        PatchWeight(m_job, bx, y, m_dy, m_dx, m_u, wt);
        if (bx + 1 < xb) wt[3] = wt[0], wt[4] = wt[1], wt[5] = wt[2];
      }
      return;
    }
    if (first >= xb) return;
    // The patch sums move along the row (integers), then the weights of all
    // corners are taken at once.
    const int rows = SharedSpan(y, m_dy, m_u, m_h);
    const uint64_t* V = m_s.columns - (m_cx0 - m_u) * 3;
    float* ssd = m_s.corners;
    float* denominator = m_s.corners + kCornerValues;
    const float innerDenominator = PairDenominator(PairCount(rows, 2 * m_u + 1));
    uint64_t H[3];
    patchSums(first, H);
    int n = 0;
    for (int bx = first; bx < xb; bx += 2, n += 3) {
      if (bx > first)
        for (int c = 0; c < 3; ++c)
          H[c] += (V[(bx + m_u - 1) * 3 + c] + V[(bx + m_u) * 3 + c]) -
                  (V[(bx - m_u - 2) * 3 + c] + V[(bx - m_u - 1) * 3 + c]);
      const bool inner = bx - m_u >= 0 && bx - m_u + m_dx >= 0 && bx + m_u < m_w && bx + m_u + m_dx < m_w;
      const float d = inner ? innerDenominator : PairDenominator(PairCount(rows, SharedSpan(bx, m_dx, m_u, m_w)));
      for (int c = 0; c < 3; ++c) {
        // Below 2^43: the signed conversion rounds as the unsigned one would.
        ssd[n + c] = static_cast<float>(static_cast<int64_t>(H[c]));
        denominator[n + c] = d;
      }
    }
    for (int i = 0; i < n; ++i) ssd[i] = PatchPairWeight(ssd[i], denominator[i]);
    n = 0;
    for (int bx = first; bx < xb; bx += 2, n += 3) {
      float* wt = m_s.weights + (bx - m_cx0) * 3;
      wt[0] = ssd[n], wt[1] = ssd[n + 1], wt[2] = ssd[n + 2];
      if (bx + 1 < xb) wt[3] = ssd[n], wt[4] = ssd[n + 1], wt[5] = ssd[n + 2];
    }
  }

  const MP_DeblurJob& m_job;
  ChunkScratch& m_s;
  const int m_w, m_h, m_u;
  const bool m_exact;
  const int m_cx0, m_cx1, m_cy0, m_dy, m_dx;
};

// The kernel over one chunk: every offset of the window in the order dy,
// then dx (the order of the sums), then the factor of each pixel.
void LocalChunk(const MP_DeblurJob& job, ChunkScratch& s, int cx0, int cx1, int cy0, int cy1) {
  const int w = job.width, h = job.height, t = job.radius, cols = cx1 - cx0;
  bool any = false;
  for (int y = cy0; y < cy1; ++y)
    for (int x = cx0; x < cx1; ++x) {
      const bool on = job.params->geometry_needed == 0 ||
                      MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, job.params) > 0.0f;
      s.active[(y - cy0) * cols + (x - cx0)] = on ? 1 : 0;
      any = any || on;
    }
  if (!any) return;
  const size_t values = static_cast<size_t>(cy1 - cy0) * cols * 3;
  std::fill(s.sum, s.sum + values, 0.0f);
  std::fill(s.weightSum, s.weightSum + values, 0.0f);
  for (int dy = -t; dy <= t; ++dy) {
    const int ya = std::max(cy0, -dy), yb = std::min(cy1, h - dy);
    if (ya >= yb) continue;
    for (int dx = -t; dx <= t; ++dx) {
      // The centre's weight is 0: it adds nothing.
      if (dx == 0 && dy == 0) continue;
      const int xa = std::max(cx0, -dx), xb = std::min(cx1, w - dx);
      if (xa >= xb) continue;
      OffsetPass(job, s, cx0, cx1, cy0, dy, dx).run(ya, yb, xa, xb);
    }
  }
  const float* T = MP_noiseWeightTable();
  const float strength = job.strength, a = job.damping;
  for (int y = cy0; y < cy1; ++y)
    for (int x = cx0; x < cx1; ++x) {
      const size_t k = static_cast<size_t>(y - cy0) * cols + (x - cx0);
      if (!s.active[k]) continue;
      const float* S = s.sum + k * 3;
      const float* W = s.weightSum + k * 3;
      const size_t at = static_cast<size_t>(y) * w + x;
      const float n = T[job.planeB[at]];
      for (int c = 0; c < 3; ++c) {
        const float P0 = static_cast<float>(job.source[at * 3 + c]);
        const float rho = S[c] / (P0 * W[c] + 1.0f);
        const float v = (1.0f - (rho - 1.0f) * strength) * n + (1.0f - n);
        float g = 1.0f - std::fabs((v - 1.0f) * P0 / 65535.0f);
        g *= g;
        g *= g;
        g *= g;
        g *= g;
        g = g * a + (1.0f - a);
        float out = (v * g + (1.0f - g)) * P0;
        out = out > 0.0f ? (out < 65535.0f ? out : 65535.0f) : 0.0f;
        job.destination[at * 3 + c] = static_cast<uint16_t>(out);
      }
    }
}

// Splits first..end-1 into pieces of at most `most` (even starts).
template <class F>
void EvenPieces(int first, int end, int most, F&& f) {
  const int length = end - first;
  if (length <= 0) return;
  const int pieces = (length + most - 1) / most;
  int begin = first;
  for (int k = 1; k <= pieces; ++k) {
    int stop = k == pieces ? end : first + ((static_cast<int>(static_cast<int64_t>(length) * k / pieces)) & ~1);
    if (stop <= begin) continue;
    f(begin, stop);
    begin = stop;
  }
}

void LocalTile(TaskFuncParams tp) {
  const MP_DeblurJob& job = *static_cast<const MP_DeblurJob*>(tp.context);
  ChunkScratch s = ScratchOf(g_scratch, tp.jobIndex);
  EvenPieces(tp.firstRow, tp.endRow, kChunkRows, [&](int cy0, int cy1) {
    EvenPieces(tp.value1, tp.value2, kChunkColumns, [&](int cx0, int cx1) { LocalChunk(job, s, cx0, cx1, cy0, cy1); });
  });
}

int Even(int v) { return v & ~1; }

}  // namespace

float MP_localDeblurRadius(const MP_Params* params) {
  float psf = params->previewscalingfactor;
  psf = psf > 0.0f ? (psf < 64.0f ? psf : 64.0f) : 0.0f;
  const float e = Slider(params->p[kRadiusRow][0]) * 15.0f * psf + 1.05f;
  return e < 127.0f ? e : 127.0f;
}

int MP_localDeblurWindow(float radius) {
  const int t = static_cast<int>(radius);
  return t < kMaxWindow ? t : kMaxWindow;
}

float MP_localDeblurBandFactor(float radius) {
  for (int k = 1; k <= 9; ++k)
    if (radius <= static_cast<float>(k) + 0.1f) return static_cast<float>((2 * k + 1) * (2 * k + 1)) / 9.0f;
  return 441.0f / 9.0f;
}

int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination) return MP_OUTOFMEMORY;
  if (!params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 10, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!scratch) return MP_OUTOFMEMORY;
  const int threads = MP_UI_GetThreadCount();
  const int strips = 4 * threads;
  g_scratch = static_cast<unsigned char*>(MP_FrameworkAllocArray(static_cast<uint64_t>(strips), kScratchStride));
  if (!g_scratch) return MP_OUTOFMEMORY;
  const MP_Params entry = *params;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(g_scratch);
    g_scratch = nullptr;
    return MP_OUTOFMEMORY;
  }
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  uint16_t* copy = scratch;
  uint16_t* planeA = scratch + pixels * 3;
  uint16_t* planeB = planeA + pixels;

  const float e = MP_localDeblurRadius(params);
  const float noise = Slider(params->p[kNoiseRow][0]);
  std::memcpy(copy, source, pixels * 6);
  if (destination != source) std::memcpy(destination, source, pixels * 6);
  MP_calcNoiseWeightTable(noise, threads < 16 ? threads : 16);
  uint16_t* map = nullptr;
  if (MP_UI_GetLuminanceAutoPerPixel() > 0) {
    map = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
    if (map) MP_TMcalcColmap(params->p[kRadiusRow][0], copy, map, width, height, sourceBytesPerPixel,
                             destinationBytesPerPixel);
  }

  MP_DeblurJob& job = MP_deblurJob();
  job = MP_DeblurJob{};
  job.width = width;
  job.height = height;
  job.radius = MP_localDeblurWindow(e);
  job.strength = Slider(params->p[kStrengthRow][0]);
  job.noise = noise;
  job.damping = Slider(params->p[kArtefactRow][0]);
  const float m = params->p[kLayerRow][0];
  job.method = m > 0.0f && m < 1000.0f ? static_cast<int>(m) : 0;
  const float o = params->p[kLayerRow][1] * 0.01f;
  job.opacity = o == o ? o : 1.0f;
  job.source = copy;
  job.destination = destination;
  job.planeA = planeA;
  job.planeB = planeB;
  job.colourMap = map;
  job.params = params;
  MP_calcDeblurLuminancePlane(threads);
  MP_calcDetailMap(0.5f, 0.0f, 1.0f, threads, width, height, planeA, planeB, params);
  MP_normalizeMaskPlane(planeB, width, height, params);
  *params = entry;
  MP_prepareGeometryTables(width, height, kGeometryRow, params);

  int key = -1;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  const int bands = [&] {
    const int r = static_cast<int>(static_cast<float>(height) / 8192.0f * MP_localDeblurBandFactor(e));
    return r > 1 ? r : 1;
  }();
  TaskFuncParams tp;
  std::memset(&tp, 0, sizeof tp);
  tp.context = &job;
  tp.params = params;
  tp.jobCount = strips;
  for (int b = 0; b < bands && !MP_KernelRunWasCancelled(); ++b) {
    const auto bandEdge = [&](int k) {
      if (k >= bands) return height;
      const int r = static_cast<int>(static_cast<float>(k) / static_cast<float>(bands) * static_cast<float>(height));
      return Even(r < height ? r : height);
    };
    tp.firstRow = bandEdge(b);
    tp.endRow = bandEdge(b + 1);
    if (tp.endRow <= tp.firstRow) continue;
    for (int k = 0; k < strips; ++k) {
      const auto stripEdge = [&](int i) {
        if (i >= strips) return width;
        const int c = static_cast<int>(static_cast<float>(i) / static_cast<float>(strips) * static_cast<float>(width));
        return Even(c < width ? c : width);
      };
      tp.value1 = stripEdge(k);
      tp.value2 = stripEdge(k + 1);
      tp.jobIndex = k;
      if (tp.value2 > tp.value1) RunTask(LocalTile, tp);
    }
    WaitForTasks();
    ProgressUpdate(key, offset + scale * static_cast<float>(b + 1) / static_cast<float>(bands));
  }

  *params = entry;
  MP_prepareGeometryTables(width, height, kGeometryRow, params);
  MP_blendDeblurResult(copy, threads);
  std::free(map);
  std::free(g_scratch);
  g_scratch = nullptr;
  return MP_SUCCESS;
}
