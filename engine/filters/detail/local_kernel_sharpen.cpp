#include "engine/filters/detail/local_kernel_sharpen.h"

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
constexpr int kSide = 2 * kMaxWindow + 1;

float Slider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Weights of one 2 x 2 block: three per entry, and whether the entry was
// estimated (its neighbour lies inside the picture for the estimating pixel).
struct BlockWeights {
  float w[kSide * kSide][3];
  bool valid[kSide * kSide];
  float sum[3];
  bool complete;  // every entry but the centre estimated
  int x = -1, y = -1;
};
// One per job of a band, allocated for the call.
BlockWeights* g_blocks = nullptr;

// Weights of neighbour offset (dy, dx) of pixel (x, y) from the patches of
// radius u around both, per channel: (1 - SSD / (65535^2 count))^16.
void PatchWeight(const MP_DeblurJob& job, int x, int y, int dy, int dx, int u, float* out) {
  const int w = job.width, h = job.height;
  int mx0 = -u, mx1 = u, my0 = -u, my1 = u;
  // Columns where both x + mx and x + dx + mx lie inside.
  while (mx0 <= mx1 && (x + mx0 < 0 || x + dx + mx0 < 0)) ++mx0;
  while (mx1 >= mx0 && (x + mx1 >= w || x + dx + mx1 >= w)) --mx1;
  while (my0 <= my1 && (y + my0 < 0 || y + dy + my0 < 0)) ++my0;
  while (my1 >= my0 && (y + my1 >= h || y + dy + my1 >= h)) --my1;
  const int rows = my1 >= my0 ? my1 - my0 + 1 : 0, cols = mx1 >= mx0 ? mx1 - mx0 + 1 : 0;
  const float count = static_cast<float>(rows * cols > 1 ? rows * cols : 1);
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
  for (int c = 0; c < 3; ++c) {
    float g = 1.0f - ssd[c] / (65535.0f * 65535.0f * count);
    g *= g;
    g *= g;
    g *= g;
    g *= g;
    out[c] = g;
  }
}

// Estimates the block weights at its top-left pixel (bx, by).
void EstimateBlock(const MP_DeblurJob& job, int bx, int by, BlockWeights& bw) {
  const int t = job.radius, u = t > 1 ? t : 1;
  bw.x = bx;
  bw.y = by;
  bw.sum[0] = bw.sum[1] = bw.sum[2] = 0.0f;
  bw.complete = true;
  for (int dy = -t; dy <= t; ++dy)
    for (int dx = -t; dx <= t; ++dx) {
      const int e = (dy + t) * (2 * t + 1) + dx + t;
      float* w = bw.w[e];
      w[0] = w[1] = w[2] = 0.0f;
      bw.valid[e] = false;
      if (dx == 0 && dy == 0) {
        bw.valid[e] = true;
        continue;
      }
      const int xx = bx + dx, yy = by + dy;
      if (xx < 0 || yy < 0 || xx >= job.width || yy >= job.height) {
        bw.complete = false;
        continue;
      }
      PatchWeight(job, bx, by, dy, dx, u, w);
      bw.valid[e] = true;
      for (int c = 0; c < 3; ++c) bw.sum[c] += w[c];
    }
}

void LocalTile(TaskFuncParams tp) {
  const MP_DeblurJob& job = *static_cast<const MP_DeblurJob*>(tp.context);
  const int w = job.width, h = job.height, t = job.radius, u = t > 1 ? t : 1, side = 2 * t + 1;
  const int x0 = tp.value1, x1 = tp.value2;
  const float* T = MP_noiseWeightTable();
  const float s = job.strength, a = job.damping;
  // This job's weights of the current block.
  BlockWeights* bw = g_blocks + tp.jobIndex;
  bw->x = bw->y = -1;
  for (int y0 = tp.firstRow; y0 < tp.endRow; y0 += 2)
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y0 + 2 && y < tp.endRow; ++y) {
        if (job.params->geometry_needed != 0 &&
            !(MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, job.params) > 0.0f))
          continue;
        const int bx = x & ~1, by = y & ~1;
        if (bw->x != bx || bw->y != by) EstimateBlock(job, bx, by, *bw);
        float S[3] = {0.0f, 0.0f, 0.0f}, W[3] = {0.0f, 0.0f, 0.0f};
        const bool inside = x - t >= 0 && y - t >= 0 && x + t < w && y + t < h;
        const bool stored = (x == bx && y == by) || (inside && bw->complete);
        for (int dy = -t; dy <= t; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= h) continue;
          for (int dx = -t; dx <= t; ++dx) {
            const int xx = x + dx;
            if (xx < 0 || xx >= w) continue;
            const int e = (dy + t) * side + dx + t;
            float estimated[3];
            const float* wt = bw->w[e];
            if (!bw->valid[e]) {
              // The block's corner had no neighbour at this offset: estimate it here.
              PatchWeight(job, x, y, dy, dx, u, estimated);
              wt = estimated;
            }
            const uint16_t* p = job.source + (static_cast<size_t>(yy) * w + xx) * 3;
            for (int c = 0; c < 3; ++c) {
              S[c] += wt[c] * static_cast<float>(p[c]);
              if (!stored && (dx != 0 || dy != 0)) W[c] += wt[c];
            }
          }
        }
        if (stored) W[0] = bw->sum[0], W[1] = bw->sum[1], W[2] = bw->sum[2];
        const size_t at = static_cast<size_t>(y) * w + x;
        const float n = T[job.planeB[at]];
        for (int c = 0; c < 3; ++c) {
          const float P0 = static_cast<float>(job.source[at * 3 + c]);
          const float rho = S[c] / (P0 * W[c] + 1.0f);
          const float v = (1.0f - (rho - 1.0f) * s) * n + (1.0f - n);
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
  g_blocks = static_cast<BlockWeights*>(MP_FrameworkAllocArray(static_cast<uint64_t>(strips), sizeof(BlockWeights)));
  if (!g_blocks) return MP_OUTOFMEMORY;
  const MP_Params entry = *params;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(g_blocks);
    g_blocks = nullptr;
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
  std::free(g_blocks);
  g_blocks = nullptr;
  return MP_SUCCESS;
}
