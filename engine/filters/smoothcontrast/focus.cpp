#include "engine/filters/smoothcontrast/focus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"

namespace {

constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
constexpr int kMid = 65536;

float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();  // 1 / (|d| / 65535 + 0.25) at kMid + d
// scalar[0]: sharp-zone slider f; scalar[1], scalar[2]: centre; scalar[3],
// scalar[4]: offset scales sx, sy; buffer[0]: the source's red, green and
// blue planes one after the other (null when they could not be had).
KernelJobBlock g_block;

float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void fillRange(TaskFuncParams tp) {
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float w = 1.0f / (static_cast<float>(i) / 65535.0f + 0.25f);
    g_range[kMid + i] = w;
    g_range[kMid - i] = w;
  }
}

// Bilateral average of (x, y) on the 16-bit scale; false when the window
// holds no sample.
bool average(const KernelScan& scan, const KernelJobBlock& b, int x, int y, float avg[3]) {
  const int Lc = b.luminance[static_cast<size_t>(y) * b.width + x];
  float W = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    const float w = g_range[kMid + b.luminance[at] - Lc] * MP_KernelWeight(ky, kx);
    const uint16_t* px = b.source + at * 3;
    W += w;
    S[0] += w * px[0];
    S[1] += w * px[1];
    S[2] += w * px[2];
  });
  if (!(W > 0.0f)) return false;
  for (int c = 0; c < 3; ++c) avg[c] = S[c] / W;
  return true;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Pixels whose averages are taken together: their windows share every row
// and column offset.
constexpr int kLanes = 8;

// The window sums of average() for the kLanes pixels x .. x + kLanes - 1 of
// row y, whose windows lie wholly inside the columns, from the planes: each
// lane adds the same taps in the same order with the range weight read from
// its table, so every sum is bit for bit the one average() forms.
// sums[j] = {W, S red, S green, S blue} of pixel x + j.
void sumsLanes(const KernelScan& scan, const KernelJobBlock& b, int x, int y, float (*sums)[4]) {
  const auto* planes = static_cast<const uint16_t*>(b.buffer[0]);
  const size_t plane = static_cast<size_t>(b.width) * static_cast<size_t>(b.height);
  const int r = scan.radius;
  const int step = scan.step;
  const int y1 = MP_scanGridStart(y, r, step);
  const int y2 = (y + r >= scan.height - 1) ? scan.height - 1 - y : r;
  const uint16_t* centre = b.luminance + static_cast<size_t>(y) * b.width + x;
#if defined(__SSE2__)
  static_assert(kLanes == 8, "two groups of four lanes");
  const __m128i zero = _mm_setzero_si128();
  const __m128i c16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre));
  const __m128i cLo = _mm_unpacklo_epi16(c16, zero), cHi = _mm_unpackhi_epi16(c16, zero);
  const __m128i middle = _mm_set1_epi32(kMid);
  __m128 W[2] = {_mm_setzero_ps(), _mm_setzero_ps()};
  __m128 S[3][2] = {{_mm_setzero_ps(), _mm_setzero_ps()},
                    {_mm_setzero_ps(), _mm_setzero_ps()},
                    {_mm_setzero_ps(), _mm_setzero_ps()}};
  alignas(16) int32_t index[kLanes];
  for (int ky = y1; ky <= y2; ky += step) {
    int w = scan.lx[MP_MAX_KERNEL_HEIGHT + ky];
    w = w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w);
    const size_t row = static_cast<size_t>(y + ky) * b.width + x;
    const uint16_t* lum = b.luminance + row;
    const uint16_t* channel[3] = {planes + row, planes + plane + row, planes + 2 * plane + row};
    const float* weights = MP_KernelWeightRow(ky);
    for (int kx = -w; kx <= w; kx += step) {
      const __m128i n16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + kx));
      _mm_store_si128(reinterpret_cast<__m128i*>(index),
                      _mm_add_epi32(_mm_sub_epi32(_mm_unpacklo_epi16(n16, zero), cLo), middle));
      _mm_store_si128(reinterpret_cast<__m128i*>(index + 4),
                      _mm_add_epi32(_mm_sub_epi32(_mm_unpackhi_epi16(n16, zero), cHi), middle));
      const __m128 range[2] = {
          _mm_setr_ps(g_range[index[0]], g_range[index[1]], g_range[index[2]], g_range[index[3]]),
          _mm_setr_ps(g_range[index[4]], g_range[index[5]], g_range[index[6]], g_range[index[7]])};
      const __m128 spatial = _mm_set1_ps(weights[kx]);
      __m128i colour[3];
      for (int k = 0; k < 3; ++k) colour[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(channel[k] + kx));
      for (int h = 0; h < 2; ++h) {
        const __m128 weight = _mm_mul_ps(range[h], spatial);
        W[h] = _mm_add_ps(W[h], weight);
        for (int k = 0; k < 3; ++k) {
          const __m128i v = h == 0 ? _mm_unpacklo_epi16(colour[k], zero) : _mm_unpackhi_epi16(colour[k], zero);
          S[k][h] = _mm_add_ps(S[k][h], _mm_mul_ps(weight, _mm_cvtepi32_ps(v)));
        }
      }
    }
  }
  alignas(16) float lane[4];
  for (int h = 0; h < 2; ++h) {
    _mm_store_ps(lane, W[h]);
    for (int j = 0; j < 4; ++j) sums[4 * h + j][0] = lane[j];
    for (int k = 0; k < 3; ++k) {
      _mm_store_ps(lane, S[k][h]);
      for (int j = 0; j < 4; ++j) sums[4 * h + j][1 + k] = lane[j];
    }
  }
#else
  for (int j = 0; j < kLanes; ++j) sums[j][0] = sums[j][1] = sums[j][2] = sums[j][3] = 0.0f;
  for (int ky = y1; ky <= y2; ky += step) {
    int w = scan.lx[MP_MAX_KERNEL_HEIGHT + ky];
    w = w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w);
    const size_t row = static_cast<size_t>(y + ky) * b.width + x;
    const float* weights = MP_KernelWeightRow(ky);
    for (int kx = -w; kx <= w; kx += step)
      for (int j = 0; j < kLanes; ++j) {
        const size_t at = row + kx + j;
        const float weight = g_range[kMid + b.luminance[at] - centre[j]] * weights[kx];
        sums[j][0] += weight;
        for (int k = 0; k < 3; ++k) sums[j][1 + k] += weight * planes[k * plane + at];
      }
  }
#endif
}

// Calls pixel(x, y, at, avg) for every pixel of the job's rows: avg points
// at the pixel's average (16-bit scale), or is null where the window held no
// sample; a pixel outside a run of kLanes (planes at hand, windows inside
// the columns) takes its own average.
template <typename Pixel>
void forEachPixel(const TaskFuncParams& tp, const KernelJobBlock& b, const KernelScan& scan, Pixel&& pixel) {
  auto own = [&](int x, int y, size_t at) {
    float avg[3];
    pixel(x, y, at, average(scan, b, x, y, avg) ? avg : nullptr);
  };
  if (b.buffer[0] == nullptr) {
    MP_ForEachRowPixel(tp, b.width, own);
    return;
  }
  const int widest = MP_ScanWidestRow(scan);
  const int lastStart = b.width - kLanes - widest;
  float sums[kLanes][4];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(b.width);
    int x = 0;
    while (x < b.width) {
      if (x >= widest && x <= lastStart) {
        sumsLanes(scan, b, x, y, sums);
        for (int j = 0; j < kLanes; ++j) {
          const float W = sums[j][0];
          float avg[3];
          if (W > 0.0f)
            for (int c = 0; c < 3; ++c) avg[c] = sums[j][1 + c] / W;
          pixel(x + j, y, row + static_cast<size_t>(x + j), W > 0.0f ? avg : nullptr);
        }
        x += kLanes;
      } else {
        own(x, y, row + static_cast<size_t>(x));
        ++x;
      }
    }
  }
}

float alphaAt(const KernelJobBlock& b, int x, int y) {
  const float dx = (static_cast<float>(x) / static_cast<float>(b.width) - b.scalar[1]) * b.scalar[3];
  const float dy = (static_cast<float>(y) / static_cast<float>(b.height) - b.scalar[2]) * b.scalar[4];
  return MP_focusAlpha(b.scalar[0], dx, dy);
}

KernelScan scanOf(const KernelJobBlock& b) {
  KernelScan scan = MP_KernelScanOf(b);
  scan.panorama = false;  // Focus never wraps
  return scan;
}

void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = scanOf(b);
  forEachPixel(tp, b, scan, [&](int x, int y, size_t at, const float* avg) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    if (!avg) {
      std::memcpy(out, in, 6);
      return;
    }
    const float a = alphaAt(b, x, y);
    for (int c = 0; c < 3; ++c) {
      const float v = a * static_cast<float>(in[c]) + (1.0f - a) * avg[c];
      out[c] = v >= 65535.0f ? uint16_t(65535) : (v > 0.0f ? static_cast<uint16_t>(v) : uint16_t(0));
    }
  });
}

void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = scanOf(b);
  forEachPixel(tp, b, scan, [&](int x, int y, size_t at, const float* avg) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& c) -> MP_Color3 {
                           if (!avg) return c;
                           const float a = alphaAt(b, x, y);
                           return {a * c.r + (1.0f - a) * avg[0] * MP_INV65535F,
                                   a * c.g + (1.0f - a) * avg[1] * MP_INV65535F,
                                   a * c.b + (1.0f - a) * avg[2] * MP_INV65535F};
                         });
  });
}

}  // namespace

float MP_focusAlpha(float f, float dx, float dy) {
  const float v = std::pow(1.0f - held(f), 0.33f) * 1.99f;
  const float z = 2.0f - std::fabs(v);
  const float z2 = z * z;
  const float q = dx * dx + dy * dy + z2;
  return (z2 * z2) / (q * q);
}

int MP_calcPixelFocus(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  MP_EngineRunLock lock;
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float m = static_cast<float>(std::min(width, height));
  g_block.scalar[0] = held(params->p[1][0]);
  g_block.scalar[1] = held(params->p[2][0]);
  g_block.scalar[2] = held(params->p[2][1]);
  g_block.scalar[3] = static_cast<float>(width) / m;
  g_block.scalar[4] = static_cast<float>(height) / m;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunLuminancePlanePass(&g_block, params, threads);
  MP_RunKernelWeightPass(&g_block, params, threads);
  MP_RunKernelTablePass(fillRange, &g_block, params, threads);
  // Eight neighbours' channels are read at once from planes; without them
  // every pixel takes its own average.
  std::unique_ptr<uint16_t, FreeDeleter> planes(static_cast<uint16_t*>(MP_AllocPixels(width, height, 6)));
  g_block.buffer[0] = planes.get();
  if (planes) {
    TaskFuncParams job{};
    job.params = params;
    job.context = &g_block;
    MP_RunBands(MP_SplitChannelPlanes, job, height, threads);
  }
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows : plainRows, &g_block, params,
                     threads);
  g_block.buffer[0] = nullptr;
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}
