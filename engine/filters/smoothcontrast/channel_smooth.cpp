/*
 * Smooths an RGB48 picture with a neighbourhood mean whose weights combine a spatial kernel with a
 * factor that falls as the luminance differs from the centre's. Both entry points lead to
 * runSmooth, which holds the engine lock, sets up the frame, fills the weights, tables and
 * luminance plane, and then runs a plain or a masked row worker. The workers share g_block and the
 * tables, read-only by then. ImageSmooth also measures edges to keep detail, applies a mask curve
 * over luminance and, where it has channel planes, sums eight pixels at once.
 */
#include "engine/filters/smoothcontrast/channel_smooth.h"

#include <algorithm>
#include <cmath>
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
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

// Offset that makes a signed luminance difference a table index: -65535 .. 65535 becomes 1 ..
// 131071, inside the 2 * kMid entries.
constexpr int kMid = 65536;
constexpr float kC = MP_INV65535F;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();  // 1 / (|d| c + 0.05) at kMid + d
float (&g_edge)[2 * kMid] = MP_Table<float[2 * kMid]>();   // (|d| c)^q at kMid + d (ImageSmooth)
float (&g_mask)[65536] = MP_Table<float[65536]>();      // mask curve over the centre luminance (ImageSmooth)
// ChannelSmooth: scalar[0..2] the channel strengths. ImageSmooth: scalar[0]
// the edge exponent q; buffer[0] the source's red, green and blue planes
// one after the other (null when they could not be had).
KernelJobBlock g_block;

float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The planes come from MP_AllocPixels and are released with free; the default deleter of
// unique_ptr would use delete.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Equal luminance gives 1 / 0.05 = 20 and the largest difference about 0.95, so a like pixel
// counts some 21 times as much as its opposite. Each i writes its own two entries, so bands can
// run side by side. imageSumsLanes repeats this formula and must change with it.
void fillRange(int first, int end) {
  for (int i = first; i < end; ++i) {
    const float v = 1.0f / (static_cast<float>(i) * kC + MP_EPSILON * 50.0f);
    g_range[kMid + i] = v;
    g_range[kMid - i] = v;
  }
}

void channelTables(TaskFuncParams tp) { fillRange(tp.firstRow, tp.endRow); }

void imageTables(TaskFuncParams tp) {
  // The row holds six coordinate pairs; the call wants the six first values, then the six second
  // ones.
  const float* cp = tp.params->p[2];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
  const float q = static_cast<const KernelJobBlock*>(tp.context)->scalar[0];
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    // q is above 0, so difference 0 gives exactly 0 and a flat window has no edge share. With q =
    // 2 a difference of 0.5 gives 0.25.
    const float e = std::pow(static_cast<float>(i) * kC, q);
    g_edge[kMid + i] = e;
    g_edge[kMid - i] = e;
  }
  fillRange(tp.firstRow, tp.endRow);
}

// Range-weighted sums of the window of (x, y) on the 16-bit scale; E is the
// weighted sum of the edge table (ImageSmooth only).
struct Sums {
  // Total weight, by which E and S are divided; the workers test it for being above 0 first.
  float W = 0.0f;
  float E = 0.0f;
  float S[3] = {0.0f, 0.0f, 0.0f};
};

// Without WithEdge the edge table is not read, which matters because channelTables does not fill
// it, and E stays 0.
template <bool WithEdge>
Sums windowSums(const KernelScan& scan, const KernelJobBlock& b, int x, int y) {
  Sums s;
  const int l0 = b.luminance[static_cast<size_t>(y) * b.width + x];
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    // A neighbour of luminance 1000 around a centre of 3000 gives index 63536.
    const int d = kMid + b.luminance[at] - l0;
    const float w = MP_KernelWeight(ky, kx) * g_range[d];
    const uint16_t* px = b.source + at * 3;
    s.W += w;
    if constexpr (WithEdge) s.E += w * g_edge[d];
    s.S[0] += w * px[0];
    s.S[1] += w * px[1];
    s.S[2] += w * px[2];
  });
  return s;
}

// Pixels whose ImageSmooth sums are taken together: their windows share
// every row and column offset.
constexpr int kLanes = 8;

// windowSums<true> for the kLanes pixels x .. x + kLanes - 1 of row y, whose
// windows lie wholly inside the columns, from the planes: each lane adds the
// same taps in the same order, the range weight is computed as its table
// holds it and the edge term read from its table, so every sum is bit for
// bit the one windowSums<true> gives.
void imageSumsLanes(const KernelScan& scan, const KernelJobBlock& b, int x, int y, Sums* sums) {
  // Three planes of width * height values each, red, green and blue, so one load fetches a channel
  // of eight neighbours.
  const auto* planes = static_cast<const uint16_t*>(b.buffer[0]);
  const size_t plane = static_cast<size_t>(b.width) * static_cast<size_t>(b.height);
  const int r = scan.radius;
  const int step = scan.step;
  // Rows and steps must match those of MP_ScanNeighbourhood, since lanes and single pixels
  // alternate within one row. In panorama mode, y = 2 and radius 5 start at -2, the top row.
  const int y1 = scan.panorama ? (y - r < 0 ? -y : -r) : MP_scanGridStart(y, r, step);
  // Stops at the bottom row: height 10, y = 8 and radius 5 end at 1.
  const int y2 = (y + r >= scan.height - 1) ? scan.height - 1 - y : r;
  const uint16_t* centre = b.luminance + static_cast<size_t>(y) * b.width + x;
#if defined(__SSE2__)
  static_assert(kLanes == 8, "two groups of four lanes");
  const __m128i zero = _mm_setzero_si128();
  const __m128i c16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre));
  // Interleaving with zero widens the eight unsigned 16-bit values to two groups of four 32-bit
  // integers.
  const __m128i cLo = _mm_unpacklo_epi16(c16, zero), cHi = _mm_unpackhi_epi16(c16, zero);
  const __m128i middle = _mm_set1_epi32(kMid);
  const __m128 c = _mm_set1_ps(kC), floor = _mm_set1_ps(MP_EPSILON * 50.0f), one = _mm_set1_ps(1.0f);
  // Clearing the sign bit of a float gives its absolute value.
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  __m128 W[2] = {_mm_setzero_ps(), _mm_setzero_ps()}, E[2] = {_mm_setzero_ps(), _mm_setzero_ps()};
  __m128 S[3][2] = {{_mm_setzero_ps(), _mm_setzero_ps()},
                    {_mm_setzero_ps(), _mm_setzero_ps()},
                    {_mm_setzero_ps(), _mm_setzero_ps()}};
  // SSE2 has no table lookup by vector, so the indexes pass through memory and the edge values are
  // fetched one by one.
  alignas(16) int32_t index[kLanes];
  for (int ky = y1; ky <= y2; ky += step) {
    // lx is indexed from -MP_MAX_KERNEL_HEIGHT, so rows above the centre have entries too. The
    // half width is held to the limit of the weight rows.
    int w = scan.lx[MP_MAX_KERNEL_HEIGHT + ky];
    w = w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w);
    const size_t row = static_cast<size_t>(y + ky) * b.width + x;
    const uint16_t* lum = b.luminance + row;
    const uint16_t* channel[3] = {planes + row, planes + plane + row, planes + 2 * plane + row};
    const float* weights = MP_KernelWeightRow(ky);
    for (int kx = -w; kx <= w; kx += step) {
      // Lane j reads column x + j + kx. The caller guarantees that this lies inside the row for
      // each lane and tap.
      const __m128i n16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + kx));
      const __m128i d[2] = {_mm_sub_epi32(_mm_unpacklo_epi16(n16, zero), cLo),
                            _mm_sub_epi32(_mm_unpackhi_epi16(n16, zero), cHi)};
      _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_add_epi32(d[0], middle));
      _mm_store_si128(reinterpret_cast<__m128i*>(index + 4), _mm_add_epi32(d[1], middle));
      const __m128 edge[2] = {_mm_setr_ps(g_edge[index[0]], g_edge[index[1]], g_edge[index[2]], g_edge[index[3]]),
                              _mm_setr_ps(g_edge[index[4]], g_edge[index[5]], g_edge[index[6]], g_edge[index[7]])};
      const __m128 spatial = _mm_set1_ps(weights[kx]);
      __m128i colour[3];
      for (int k = 0; k < 3; ++k) colour[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(channel[k] + kx));
      for (int h = 0; h < 2; ++h) {
        // The same operations in the same order as in fillRange, computed here to spare eight
        // table reads. Reordering them could change the rounding and break the match with
        // windowSums.
        const __m128 range =
            _mm_div_ps(one, _mm_add_ps(_mm_mul_ps(_mm_and_ps(_mm_cvtepi32_ps(d[h]), magnitude), c), floor));
        const __m128 weight = _mm_mul_ps(spatial, range);
        W[h] = _mm_add_ps(W[h], weight);
        E[h] = _mm_add_ps(E[h], _mm_mul_ps(weight, edge[h]));
        for (int k = 0; k < 3; ++k) {
          // h = 0 takes lanes 0 to 3, h = 1 lanes 4 to 7, as in the luminance differences.
          const __m128i v = h == 0 ? _mm_unpacklo_epi16(colour[k], zero) : _mm_unpackhi_epi16(colour[k], zero);
          S[k][h] = _mm_add_ps(S[k][h], _mm_mul_ps(weight, _mm_cvtepi32_ps(v)));
        }
      }
    }
  }
  alignas(16) float lane[4];
  for (int h = 0; h < 2; ++h) {
    _mm_store_ps(lane, W[h]);
    for (int j = 0; j < 4; ++j) sums[4 * h + j].W = lane[j];
    _mm_store_ps(lane, E[h]);
    for (int j = 0; j < 4; ++j) sums[4 * h + j].E = lane[j];
    for (int k = 0; k < 3; ++k) {
      _mm_store_ps(lane, S[k][h]);
      for (int j = 0; j < 4; ++j) sums[4 * h + j].S[k] = lane[j];
    }
  }
#else
  // The caller reuses one array for all runs, so the sums must start from zero each time.
  for (int j = 0; j < kLanes; ++j) sums[j] = Sums{};
  for (int ky = y1; ky <= y2; ky += step) {
    int w = scan.lx[MP_MAX_KERNEL_HEIGHT + ky];
    w = w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w);
    const size_t row = static_cast<size_t>(y + ky) * b.width + x;
    const float* weights = MP_KernelWeightRow(ky);
    for (int kx = -w; kx <= w; kx += step)
      for (int j = 0; j < kLanes; ++j) {
        const size_t at = row + kx + j;
        const int d = kMid + b.luminance[at] - centre[j];
        const float weight = weights[kx] * g_range[d];
        sums[j].W += weight;
        sums[j].E += weight * g_edge[d];
        for (int k = 0; k < 3; ++k) sums[j].S[k] += weight * planes[k * plane + at];
      }
  }
#endif
}

// Calls pixel(x, y, at, sums) for every pixel of the job's rows, sums
// pointing at the pixel's window sums where they were taken for a run of
// kLanes pixels at once (planes at hand, windows inside the columns), else
// null.
template <typename Pixel>
void forEachImagePixel(const TaskFuncParams& tp, const KernelJobBlock& b, const KernelScan& scan, Pixel&& pixel) {
  // Without planes every pixel is handed on with null, and the worker takes its own sums from the
  // source.
  if (b.buffer[0] == nullptr) {
    MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) { pixel(x, y, at, nullptr); });
    return;
  }
  const int widest = MP_ScanWidestRow(scan);
  // The rightmost tap, x + 7 + widest, must stay below the width. Width 100 and widest 10 allow
  // starts from 10 to 82, as 82 + 7 + 10 = 99. In a narrow picture lastStart falls below widest
  // and no run is taken.
  const int lastStart = b.width - kLanes - widest;
  Sums sums[kLanes];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(b.width);
    int x = 0;
    while (x < b.width) {
      // Pixels near the left and right border go one at a time; a run moves on by kLanes.
      if (x >= widest && x <= lastStart) {
        imageSumsLanes(scan, b, x, y, sums);
        for (int j = 0; j < kLanes; ++j) pixel(x + j, y, row + static_cast<size_t>(x + j), &sums[j]);
        x += kLanes;
      } else {
        pixel(x, y, row + static_cast<size_t>(x), nullptr);
        ++x;
      }
    }
  }
}

// Used without blend mode, opacity or geometry, so it mixes directly on the 16-bit scale.
void channelPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const Sums s = windowSums<false>(scan, b, x, y);
    // Without weight there is no mean to divide for, so the pixel is copied; the negated test
    // catches NaN too.
    if (!(s.W > 0.0f)) {
      std::memcpy(out, src, 6);
      return;
    }
    for (int c = 0; c < 3; ++c) {
      const float k = b.scalar[c];
      // Needs no clamp: k is held to 0..1 and S / W is a mean of 16-bit values. Source 40000, mean
      // 30000 and k = 0.25 give 37500.
      out[c] = static_cast<uint16_t>(static_cast<float>(src[c]) * (1.0f - k) + s.S[c] / s.W * k);
    }
  });
}

// The callback supplies the smoothed colour and MP_finishKernelPixel does the rest. Colours are
// fractions here, hence the factor kC on the sums. The 5 must be the geometry row that runSmooth
// passes to MP_KernelFrameBegin.
void channelMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 5, tp.params, [&](const MP_Color3& u) {
      const Sums s = windowSums<false>(scan, b, x, y);
      if (!(s.W > 0.0f)) return u;
      const float q = (1.0f / s.W) * kC;
      return MP_Color3{u.r * (1.0f - b.scalar[0]) + s.S[0] * q * b.scalar[0],
                       u.g * (1.0f - b.scalar[1]) + s.S[1] * q * b.scalar[1],
                       u.b * (1.0f - b.scalar[2]) + s.S[2] * q * b.scalar[2]};
    });
  });
}

void imagePlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  forEachImagePixel(tp, b, scan, [&](int x, int y, size_t at, const Sums* taken) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    // Sums taken in a run are used as they are; the others are made here, with equal results.
    const Sums s = taken ? *taken : windowSums<true>(scan, b, x, y);
    if (!(s.W > 0.0f)) {
      std::memcpy(out, src, 6);
      return;
    }
    const float m = g_mask[b.luminance[at]];
    // Weighted mean of the edge values, 0 in a flat window and nearer 1 the more the luminance
    // differs from the centre.
    const float a = s.E / s.W;
    // Source share and smoothing share, the latter with the division by W folded in. With m = 1
    // and a = 0.25, source 40000 and mean 20000 give 10000 + 15000 = 25000. Where m is 0 the
    // source remains.
    const float keep = 1.0f - m + m * a;
    const float mix = m * (1.0f - a) / s.W;
    for (int c = 0; c < 3; ++c) {
      const float v = static_cast<float>(src[c]) * keep + mix * s.S[c];
      // m comes from a spline table and is not held to 0..1 in this code, so the result is bounded
      // before the cast.
      out[c] = v > 0.0f ? static_cast<uint16_t>(std::min(v, 65535.0f)) : 0;
    }
  });
}

// The formula of imagePlainRows in two steps on fractions: the edge share a first mixes mean and
// source, then the mask m mixes that with the source.
void imageMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  forEachImagePixel(tp, b, scan, [&](int x, int y, size_t at, const Sums* taken) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 4, tp.params, [&](const MP_Color3& u) {
      const Sums s = taken ? *taken : windowSums<true>(scan, b, x, y);
      if (!(s.W > 0.0f)) return u;
      const float m = g_mask[b.luminance[at]];
      const float a = s.E / s.W;
      const float q = (1.0f / s.W) * kC;
      const float in[3] = {u.r, u.g, u.b};
      float f[3];
      for (int c = 0; c < 3; ++c) {
        const float g = s.S[c] * q * (1.0f - a) + a * in[c];
        f[c] = m * g + (1.0f - m) * in[c];
      }
      return MP_Color3{f[0], f[1], f[2]};
    });
  });
}

// The order of the passes matters: each worker needs the kernel weights, the tables and the
// luminance plane complete. A failed frame set-up returns before the destination is touched.
int runSmooth(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
              bool image) {
  MP_EngineRunLock lock;
  // The combo row is 3 for ImageSmooth and 4 for ChannelSmooth, and the geometry row follows it
  // directly. The masked workers carry the same geometry rows as constants.
  const int comboRow = image ? 3 : 4;
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, comboRow, image ? 4 : 5) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelWeightPass(&g_block, params, threads);
  if (image) {
    // Exponent from 0.002 to 2. It must not reach 0, because pow(0, 0) is 1 and flat areas would
    // then count as full edges. It has to be set before the table pass, which reads it.
    g_block.scalar[0] = (held(params->p[1][0]) * 0.999f + 0.001f) * 2.0f;
  } else {
    for (int c = 0; c < 3; ++c) g_block.scalar[c] = held(params->p[1 + c][0]);
  }
  MP_RunKernelTablePass(image ? imageTables : channelTables, &g_block, params, threads);
  MP_RunLuminancePlanePass(&g_block, params, threads);
  // ImageSmooth reads the channels of eight neighbours at once from planes;
  // without them every pixel takes its own sums.
  std::unique_ptr<uint16_t, FreeDeleter> planes(image ? static_cast<uint16_t*>(MP_AllocPixels(width, height, 6))
                                                      : nullptr);
  // Null for ChannelSmooth or after a failed allocation. This is not an error: forEachImagePixel
  // then falls back to single pixels.
  g_block.buffer[0] = planes.get();
  if (planes) {
    TaskFuncParams job{};
    job.params = params;
    job.context = &g_block;
    MP_RunBands(MP_SplitChannelPlanes, job, height, threads);
  }
  const bool masked = MP_KernelNeedsMaskedWorker(params, comboRow);
  const TaskFunc worker =
      image ? (masked ? imageMaskedRows : imagePlainRows) : (masked ? channelMaskedRows : channelPlainRows);
  MP_RunKernelPasses(worker, &g_block, params, threads);
  // The block outlives this run while the planes are freed on return, so the pointer must not stay
  // behind.
  g_block.buffer[0] = nullptr;
  // The workers write to the block's output; the result reaches the destination here, after every
  // neighbourhood has been read.
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelChannelSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return runSmooth(width, height, source, destination, params, false);
}

int MP_calcPixelImageSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return runSmooth(width, height, source, destination, params, true);
}
