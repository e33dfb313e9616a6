#include "engine/filters/smoothcontrast/local_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/detail/minmax_denoise.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/framework/mask_planes.h"
#include "engine/framework/masked_blend.h"
#include "engine/framework/spline.h"

namespace {

enum class Entry { kMain, kMask, kBuffers };

constexpr int kMid = 65536;  // entry of a zero luminance difference
constexpr float kQ = MP_INV65535F;

// Refilled by every run before its workers read them (one kernel at a time).
float (&g_spline)[65536] = MP_Table<float[65536]>();      // "Maskierung" curve over luminance
float (&g_curve)[65536] = MP_Table<float[65536]>();       // (i q)^(1 + 4 i q)
float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();    // 1 / (|d| q + 0.01) at kMid + d
const float* g_splineRow = nullptr;
// scalar[0]: strength sigma (mask display: its weight); buffer[0]: mask
// plane; buffer[1]: spline table; buffer[2]: denoised copy; buffer[3]: colour
// map in use or null.
KernelJobBlock g_block;

float held(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

void fillTables(TaskFuncParams tp) {
  const float* r = g_splineRow;
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_spline, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                   r[9], r[11]);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float z = static_cast<float>(i) * kQ;
    g_curve[i] = std::pow(z, 1.0f + 4.0f * z);
    const float range = 1.0f / (z + 0.01f);
    g_range[kMid + i] = range;
    g_range[kMid - i] = range;
  }
  if (tp.firstRow == 0) g_range[0] = 1.0f / (1.0f + 0.01f);
}

// Luminance of the denoised copy: the record's weights in 14-bit fixed
// point, or the colour map's per-pixel weights (1/32768 units).
void luminanceRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const auto* denoised = static_cast<const uint16_t*>(b.buffer[2]);
  const auto* map = static_cast<const uint16_t*>(b.buffer[3]);
  const int wr = static_cast<int>(tp.params->lumr * 16384.0f);
  const int wg = static_cast<int>(tp.params->lumg * 16384.0f);
  const int wb = static_cast<int>(tp.params->lumb * 16384.0f);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* px = denoised + at * 3;
    int64_t l;
    if (map != nullptr) {
      const uint16_t* m = map + at * 3;
      l = (int64_t(m[0]) * px[0] + int64_t(m[1]) * px[1] + int64_t(m[2]) * px[2]) >> 15;
    } else {
      l = (int64_t(wr) * px[0] + int64_t(wg) * px[1] + int64_t(wb) * px[2]) >> 14;
    }
    b.luminance[at] = static_cast<uint16_t>(std::clamp<int64_t>(l, 0, 65535));
  });
}

// Weighted sums S = sum(w Ln) and T = sum(w) over the window of (x, y).
void windowSums(const KernelScan& scan, const KernelJobBlock& b, int x, int y, int Lc, float* S, float* T) {
  float s = 0.0f, t = 0.0f;
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const int Ln = b.luminance[static_cast<size_t>(sy) * b.width + sx];
    const float w = g_range[Ln - Lc + kMid] * MP_KernelWeight(ky, kx);
    s += w * static_cast<float>(Ln);
    t += w;
  });
  *S = s;
  *T = t;
}

// Pixels whose sums are taken together: their windows share every row and
// every column offset, so one pass over the window serves them all.
constexpr int kLanes = 8;

// windowSums for the kLanes pixels x .. x + kLanes - 1 of row y, whose
// windows lie wholly inside the columns (x - widest >= 0, x + kLanes - 1 +
// widest <= width - 1): each lane adds the same taps in the same order as
// windowSums, and the range weight 1 / (|d| q + 0.01) is computed as the
// table holds it, so every sum is bit for bit the one windowSums gives. The
// lanes only break the chain of dependent additions that bounds the speed
// of one pixel's sum.
void windowSumsLanes(const KernelScan& scan, const KernelJobBlock& b, int x, int y, float* S, float* T) {
  const int r = scan.radius;
  const int step = scan.step;
  const int y1 = scan.panorama ? (y - r < 0 ? -y : -r) : MP_scanGridStart(y, r, step);
  const int y2 = (y + r >= scan.height - 1) ? scan.height - 1 - y : r;
  const uint16_t* centre = b.luminance + static_cast<size_t>(y) * b.width + x;
#if defined(__SSE2__)
  static_assert(kLanes == 8, "two groups of four lanes");
  const __m128i zero = _mm_setzero_si128();
  const __m128i c16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre));
  const __m128i cLo = _mm_unpacklo_epi16(c16, zero), cHi = _mm_unpackhi_epi16(c16, zero);
  const __m128 q = _mm_set1_ps(kQ), floor = _mm_set1_ps(0.01f), one = _mm_set1_ps(1.0f);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  __m128 sLo = _mm_setzero_ps(), sHi = _mm_setzero_ps(), tLo = _mm_setzero_ps(), tHi = _mm_setzero_ps();
  for (int ky = y1; ky <= y2; ky += step) {
    int w = scan.lx[MP_MAX_KERNEL_HEIGHT + ky];
    w = w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w);
    const uint16_t* row = b.luminance + static_cast<size_t>(y + ky) * b.width + x;
    const float* weights = MP_KernelWeightRow(ky);
    for (int kx = -w; kx <= w; kx += step) {
      const __m128i n16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + kx));
      const __m128i nLo = _mm_unpacklo_epi16(n16, zero), nHi = _mm_unpackhi_epi16(n16, zero);
      const __m128 dLo = _mm_and_ps(_mm_cvtepi32_ps(_mm_sub_epi32(nLo, cLo)), magnitude);
      const __m128 dHi = _mm_and_ps(_mm_cvtepi32_ps(_mm_sub_epi32(nHi, cHi)), magnitude);
      const __m128 spatial = _mm_set1_ps(weights[kx]);
      const __m128 wLo = _mm_mul_ps(_mm_div_ps(one, _mm_add_ps(_mm_mul_ps(dLo, q), floor)), spatial);
      const __m128 wHi = _mm_mul_ps(_mm_div_ps(one, _mm_add_ps(_mm_mul_ps(dHi, q), floor)), spatial);
      sLo = _mm_add_ps(sLo, _mm_mul_ps(wLo, _mm_cvtepi32_ps(nLo)));
      sHi = _mm_add_ps(sHi, _mm_mul_ps(wHi, _mm_cvtepi32_ps(nHi)));
      tLo = _mm_add_ps(tLo, wLo);
      tHi = _mm_add_ps(tHi, wHi);
    }
  }
  _mm_storeu_ps(S, sLo);
  _mm_storeu_ps(S + 4, sHi);
  _mm_storeu_ps(T, tLo);
  _mm_storeu_ps(T + 4, tHi);
#else
  float s[kLanes] = {}, t[kLanes] = {};
  for (int ky = y1; ky <= y2; ky += step) {
    int w = scan.lx[MP_MAX_KERNEL_HEIGHT + ky];
    w = w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w);
    const uint16_t* row = b.luminance + static_cast<size_t>(y + ky) * b.width + x;
    const float* weights = MP_KernelWeightRow(ky);
    for (int kx = -w; kx <= w; kx += step)
      for (int j = 0; j < kLanes; ++j) {
        const int Ln = row[kx + j];
        const float wj = g_range[Ln - centre[j] + kMid] * weights[kx];
        s[j] += wj * static_cast<float>(Ln);
        t[j] += wj;
      }
  }
  std::memcpy(S, s, sizeof s);
  std::memcpy(T, t, sizeof t);
#endif
}

// A pixel that keeps its values exactly: outside the detail mask, a
// neutral strength, or black.
inline bool keepsPixel(int m, float sigma, int Lc) { return m <= 255 || sigma == 0.0f || Lc == 0; }

// Calls pixel(x, y, at, sums) for every pixel of the job's rows, sums
// pointing at the pixel's window sums {S, T} where they were taken for a run
// of kLanes pixels at once, or null where the pixel takes its own. Runs are
// formed where every window lies inside the columns and some pixel of the
// run needs its sums.
template <typename Pixel>
void forEachPixelWithSums(const TaskFuncParams& tp, const KernelJobBlock& b, const KernelScan& scan, Pixel&& pixel) {
  const auto* mask = static_cast<const uint16_t*>(b.buffer[0]);
  const float sigma = b.scalar[0];
  const int widest = MP_ScanWidestRow(scan);
  const int lastStart = b.width - kLanes - widest;  // the last x that starts a run
  float S[kLanes], T[kLanes];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(b.width);
    int x = 0;
    while (x < b.width) {
      if (x >= widest && x <= lastStart) {
        bool needed = false;
        for (int j = 0; j < kLanes && !needed; ++j)
          needed = !keepsPixel(mask[row + x + j], sigma, b.luminance[row + x + j]);
        if (needed) windowSumsLanes(scan, b, x, y, S, T);
        for (int j = 0; j < kLanes; ++j) {
          const float sums[2] = {S[j], T[j]};
          pixel(x + j, y, row + static_cast<size_t>(x + j), needed ? sums : nullptr);
        }
        x += kLanes;
      } else {
        pixel(x, y, row + static_cast<size_t>(x), nullptr);
        ++x;
      }
    }
  }
}

void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  const auto* mask = static_cast<const uint16_t*>(b.buffer[0]);
  const float sigma = b.scalar[0];
  forEachPixelWithSums(tp, b, scan, [&](int x, int y, size_t at, const float* sums) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const int m = mask[at];
    const int Lc = b.luminance[at];
    if (keepsPixel(m, sigma, Lc)) {
      if (out != in) std::memcpy(out, in, 6);
      return;
    }
    float S = 0.0f, T = 0.0f;
    if (sums) {
      S = sums[0];
      T = sums[1];
    } else {
      windowSums(scan, b, x, y, Lc, &S, &T);
    }
    const float lc = static_cast<float>(Lc);
    const float M = T > 0.0f ? S / T : lc;
    const int D = static_cast<int>(lc - M);
    const float Z = sigma * 65535.0f * g_curve[D < 0 ? -D : D];
    const float L2 = M <= lc ? lc + Z : lc - Z;
    const float Y = static_cast<float>(m) * g_spline[Lc] * kQ;
    float f = (1.0f - Y) + Y * L2 / (lc + 65.536f);
    if (!(f > 0.0f)) f = 0.0f;
    for (int c = 0; c < 3; ++c) {
      const float v = static_cast<float>(in[c]) * f;
      out[c] = v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(v);
    }
  });
}

void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  const auto* mask = static_cast<const uint16_t*>(b.buffer[0]);
  const float sigma = b.scalar[0];
  forEachPixelWithSums(tp, b, scan, [&](int x, int y, size_t at, const float* sums) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, b.geometryRow, tp.params,
                         [&](const MP_Color3& c) -> MP_Color3 {
                           const int m = mask[at];
                           const int Lc = b.luminance[at];
                           if (keepsPixel(m, sigma, Lc)) return c;
                           float S = 0.0f, T = 0.0f;
                           if (sums) {
                             S = sums[0];
                             T = sums[1];
                           } else {
                             windowSums(scan, b, x, y, Lc, &S, &T);
                           }
                           const float l = static_cast<float>(Lc) * kQ;
                           const float M = T > 0.0f ? (1.0f / T) * (S * kQ) : l;
                           const float d = l - M;
                           const int index = static_cast<int>(std::fabs(d) * 65535.0f) & 0xFFFF;
                           const float Z = sigma * g_curve[index];
                           const float factor = (d >= 0.0f ? l + Z : l - Z) / (l + 0.001f);
                           const float Y = static_cast<float>(m) * g_spline[Lc] * kQ;
                           auto mix = [&](float v) { return Y * std::clamp(v * factor, 0.0f, 1.0f) + (1.0f - Y) * v; };
                           return MP_Color3{mix(c.r), mix(c.g), mix(c.b)};
                         });
  });
}

// The record of the min-max denoise: strength 0.5, the curve at 1, no blend,
// full opacity, no geometry.
std::unique_ptr<MP_Params> denoiseRecord(const MP_Params& params) {
  auto copy = std::make_unique<MP_Params>(params);
  copy->p[0][0] = 0.5f;
  for (int i = 0; i < 6; ++i) {
    copy->p[1][2 * i] = 0.2f * static_cast<float>(i);
    copy->p[1][2 * i + 1] = 1.0f;
  }
  copy->p[2][0] = 0.0f;
  copy->p[2][1] = 100.0f;
  std::fill(std::begin(copy->p[3]), std::end(copy->p[3]), 0.0f);
  return copy;
}

// Buffers of one run; those the run took for itself are freed with it.
struct RunBuffers {
  uint16_t* mask = nullptr;
  uint16_t* denoised = nullptr;
  uint16_t* colourMap = nullptr;
  uint16_t* luminance = nullptr;
  bool ownMask = false, ownDenoised = false, ownMap = false;
  void freeDenoised() {
    if (ownDenoised) std::free(denoised);
    denoised = nullptr;
    ownDenoised = false;
  }
  ~RunBuffers() {
    if (ownMask) std::free(mask);
    if (ownMap) std::free(colourMap);
    freeDenoised();
    std::free(luminance);
  }
};

// True when `image` is the engine scratch buffer's current block.
bool isScratchBuffer(const void* image) {
  const void* scratch = MP_UI_GetScratchBuffer(0);
  return scratch != nullptr && scratch == image;
}

int runLocalContrast(Entry entry, int width, int height, unsigned short* source, unsigned short* destination,
                     int sbpp, int dbpp, MP_Params* params, uint16_t* callerMask, uint16_t* callerMap,
                     uint16_t* callerDenoise) {
  MP_EngineRunLock lock;
  const bool maskEntry = entry == Entry::kMask;
  const bool reports = entry != Entry::kBuffers;
  const int comboRow = maskEntry ? 8 : 3;
  const int geometryRow = maskEntry ? 9 : 4;
  const int splineRow = maskEntry ? 7 : 2;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  const bool perPixel = MP_UI_GetLuminanceAutoPerPixel() > 0;
  size_t rgbBytes = 0;
  if (!MP_PixelBytes(width, height, 6, &rgbBytes)) return MP_OUTOFMEMORY;

  RunBuffers buf;
  const bool imageIsScratch = isScratchBuffer(source) || isScratchBuffer(destination);
  if (entry == Entry::kBuffers) {
    buf.mask = callerMask;
    buf.denoised = callerDenoise;
    buf.colourMap = callerMap;
  } else {
    buf.mask = static_cast<uint16_t*>(MP_AllocPixels(width, height, 2));
    buf.ownMask = true;
    if (maskEntry || imageIsScratch) {
      // The scratch buffer could move (or be released) under a picture that
      // lives in it: the copy comes from the heap then.
      buf.denoised = static_cast<uint16_t*>(MP_AllocBytes(rgbBytes));
      buf.ownDenoised = true;
    } else {
      buf.denoised = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(rgbBytes));
    }
    if (perPixel) {
      buf.colourMap = static_cast<uint16_t*>(MP_AllocBytes(rgbBytes));
      buf.ownMap = true;
    }
  }
  if (buf.mask == nullptr || buf.denoised == nullptr) return MP_OUTOFMEMORY;

  int key = -1;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  // The denoise reports a tenth of this kernel's share; the buffered entry
  // reports nothing (a step key below 0 and a zero share).
  if (reports) {
    MP_SetProgressTriple(key, offset, scale / 10.0f);
  } else {
    MP_SetProgressTriple(-1, 0.0f, 0.0f);
  }
  const int denoised = MP_calcPixelDeNoiseMinMax(width, height, source, buf.denoised, sbpp, dbpp,
                                                 denoiseRecord(*params).get());
  MP_SetProgressTriple(key, offset, scale);
  if (denoised != MP_SUCCESS) return MP_OUTOFMEMORY;
  if (maskEntry && !imageIsScratch) MP_ClearBuffer();

  buf.luminance = static_cast<uint16_t*>(MP_AllocPixels(width, height, 2));
  if (buf.luminance == nullptr) return MP_OUTOFMEMORY;
  const bool useMap = buf.colourMap != nullptr && perPixel;
  if (useMap) MP_TMcalcColmap(params->p[0][0], buf.denoised, buf.colourMap, width, height, sbpp, dbpp);

  g_block = MP_MakeKernelBlock(width, height, source, destination, params);
  g_block.luminance = buf.luminance;
  g_block.geometryRow = geometryRow;
  g_block.buffer[0] = buf.mask;
  g_block.buffer[1] = g_spline;
  g_block.buffer[2] = buf.denoised;
  g_block.buffer[3] = useMap ? buf.colourMap : nullptr;

  g_splineRow = params->p[splineRow];
  MP_RunKernelTablePass(fillTables, &g_block, params, maskEntry ? threads : std::min(16, threads));
  MP_RunKernelTablePass(luminanceRows, &g_block, params, threads, height);
  if (maskEntry) buf.freeDenoised();
  if (reports) ProgressUpdate(key, offset + 0.2f * scale);

  // Detail mask: textured areas for more contrast, flat ones for less.
  const float sigma = MP_localContrastStrength(params->p[1][0]);
  const float preview = params->previewscalingfactor;
  float sensitivity = 0.8f, bias = 0.0f, sign = sigma, blur = preview * 20.0f;
  int invert = 0;
  if (maskEntry) {
    sensitivity = held(params->p[2][0], 0.0f, 1.0f);
    blur = held(params->p[3][0], 0.0f, 1.0f) * 50.0f * preview;
    const float t = 2.0f * (held(params->p[4][0], 0.0f, 1.0f) - 0.5f);
    bias = t < 0.0f ? -t * t : t * t;
    sign = 1.0f;
    invert = held(params->p[5][0], 0.0f, 1.0f) + 0.4f >= 1.0f ? 1 : 0;
  }
  MP_calcDetailMap(sensitivity, bias, sign, threads, width, height, buf.luminance, buf.mask, params);
  if (blur >= 0.001f) {
    MP_normalizeMaskPlane(buf.mask, width, height, params);
    MP_blurMaskPlane(buf.mask, width, height, blur);
  }
  MP_normalizeMaskPlane(buf.mask, width, height, params);
  MP_invertMaskPlane(buf.mask, width, height, invert, params);

  MP_calcKernelRadiusAndStep(params, 0, &g_block.radius, &g_block.loopstep);
  g_block.weightScale = MP_KernelWeightScale(g_block.radius);
  MP_RunKernelWeightPass(&g_block, params, reports ? threads : std::min(16, threads));
  if (reports) ProgressUpdate(key, offset + 0.5f * scale);

  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  g_block.blendMode = MP_KernelBlendMode(params, comboRow);
  g_block.opacity = MP_KernelOpacity(params, comboRow);
  g_block.scalar[0] = sigma;
  const TaskFunc worker = MP_KernelNeedsMaskedWorker(params, comboRow) ? maskedRows : plainRows;
  if (reports) MP_SetProgressTriple(key, offset + scale * 0.5f, scale * 0.5f);
  MP_RunKernelPasses(worker, &g_block, params, threads, reports ? 1 : 0);

  if (maskEntry) {
    const int w = static_cast<int>(held(params->p[6][0], 0.0f, 1.0f) * 16384.0f);
    if (w >= 3) {
      const auto* mask = static_cast<const uint16_t*>(g_block.buffer[0]);
      MP_MaskedBlendContext overlay{g_block.output, g_block.luminance, mask, g_spline, w, width, height,
                                    g_block.geometryRow};
      MP_MT_MaskedBlend(&overlay, params);
    }
  }
  MP_SetProgressTriple(key, offset, scale);
  return MP_SUCCESS;
}

}  // namespace

float MP_localContrastStrength(float v) {
  if (v != v) v = 0.25f;
  float s = held(v, 0.0f, 1.0f) - 0.25f;
  if (s > 0.0f) s = 2.0f * 0.75f * std::pow(s / 0.75f, 0.75f);
  return 5.0f * s;
}

int MP_calcPixelLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runLocalContrast(Entry::kMain, width, height, source, destination, sourceBytesPerPixel,
                          destinationBytesPerPixel, params, nullptr, nullptr, nullptr);
}

int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runLocalContrast(Entry::kMask, width, height, source, destination, sourceBytesPerPixel,
                          destinationBytesPerPixel, params, nullptr, nullptr, nullptr);
}

int MP_calcPixelLocalContrastWithBuffers(int width, int height, unsigned short* source, unsigned short* destination,
                                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                         unsigned short* maskPlane, unsigned short* colourMap,
                                         unsigned short* denoiseBuffer) {
  if (maskPlane == nullptr || denoiseBuffer == nullptr) return MP_OUTOFMEMORY;
  return runLocalContrast(Entry::kBuffers, width, height, source, destination, sourceBytesPerPixel,
                          destinationBytesPerPixel, params, maskPlane, colourMap, denoiseBuffer);
}
