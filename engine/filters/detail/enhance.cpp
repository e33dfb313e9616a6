#include "engine/filters/detail/enhance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/enhance_luminance_plane.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/spline.h"

namespace {

enum class Kind { Enhance, Color, Artwork };

constexpr int kZero = MP_SHARED_SIGNED_TABLE_ENTRIES / 2;
constexpr int kMaskRow = 3;    // Enhance
constexpr int kColourRow = 3;  // ColorEnhance

// The frame's block (radius ks, loop step s, weight scale, source,
// output = destination, luminance plane, layer method and opacity) and the
// kernel's own values.
struct EnhanceJob {
  KernelJobBlock frame;
  Kind kind = Kind::Enhance;
  float macro = 0.0f;      // "Makrodetail" D
  float micro = 0.0f;      // "Mikrodetail" m
  float exponent = 0.5f;   // signed power of ColorEnhance and ArtworkEnhance
  float target[3] = {};    // ColorEnhance: the hue's colour, unit length
  int geometryRow = 5;
  bool panorama = false;
};
EnhanceJob g_job;

float Fraction(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Table pass over i = 0..65535: range weight R(+-i) = 1 / (u + 0.001) in
// MP_DiffWeightLUT, signed power P(+i) = -f(u), P(-i) = f(u) in MP_DiffLUT
// (f the square root for Enhance, u^exponent for the others), and the mask
// curve of row 3 (Enhance) or the hue weight u^24 (ColorEnhance) in
// MP_SplineLUT; u = i / 65535.
void FillTables(TaskFuncParams tp) {
  const EnhanceJob& job = *static_cast<const EnhanceJob*>(tp.context);
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > kZero ? kZero : tp.endRow;
  for (int i = first; i < end; ++i) {
    const float u = static_cast<float>(i) * MP_INV65535F;
    const float weight = 1.0f / (u + 0.001f);
    const float power = job.kind == Kind::Enhance ? std::sqrt(u) : std::pow(u, job.exponent);
    MP_DiffWeightLUT[kZero + i] = weight;
    MP_DiffWeightLUT[kZero - i] = weight;
    MP_DiffLUT[kZero + i] = -power;
    MP_DiffLUT[kZero - i] = power;
    if (job.kind == Kind::Color) MP_SplineLUT[i] = std::pow(u, 24.0f);
  }
  if (job.kind == Kind::Enhance && first < end) {
    const float* c = tp.params->p[kMaskRow];
    MP_fillSplineLUT(first, end, MP_SplineLUT, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                     c[11]);
  }
}

// Calls tap(plane value, spatial weight) for every tap of pixel (x, y): rows
// from the step grid start inside the picture (panorama mode: from row 0 at
// the top edge) to ks, cut at the last row; per row the columns from -h on
// the step grid, cut at the borders or, in panorama mode, wrapped. Rows
// whose whole span lies inside take the plain loop.
template <typename Tap>
inline void Scan(const EnhanceJob& job, const MP_Params* params, int x, int y, Tap&& tap) {
  const KernelJobBlock& b = job.frame;
  const int r = b.radius;
  const int s = b.loopstep;
  const int w = b.width;
  const int y1 = job.panorama ? (y - r < 0 ? -y : -r) : MP_scanGridStart(y, r, s);
  const int y2 = y + r >= b.height - 1 ? b.height - 1 - y : r;
  for (int dy = y1; dy <= y2; dy += s) {
    int h = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
    h = h < 0 ? 0 : (h > MP_KERNELWEIGHT_HALF ? MP_KERNELWEIGHT_HALF : h);
    const float* weights = MP_KernelWeightRow(dy);
    const uint16_t* row = b.luminance + static_cast<size_t>(y + dy) * w;
    if (x - h >= 0 && x + h <= w - 1) {
      for (int dx = -h; dx <= h; dx += s) tap(row[x + dx], weights[dx]);
    } else if (job.panorama) {
      for (int dx = -h; dx <= h; dx += s) tap(row[MP_wrapColumn(x + dx, w)], weights[dx]);
    } else {
      const int x2 = x + h >= w - 1 ? w - 1 - x : h;
      for (int dx = MP_scanGridStart(x, h, s); dx <= x2; dx += s) tap(row[x + dx], weights[dx]);
    }
  }
}

// The detail value t = sum(w P(d)) / (bias + sum(w)) of the taps' differences
// d = L1 - reference, w = W(dy, dx) R(d); 0 without taps.
inline float Detail(const EnhanceJob& job, const MP_Params* params, int x, int y, int reference, float bias) {
  const float* range = MP_DiffWeightLUT + kZero - reference;
  const float* power = MP_DiffLUT + kZero - reference;
  float sum = 0.0f, detail = 0.0f;
  Scan(job, params, x, y, [&](int L1, float spatial) {
    const float weight = spatial * range[L1];
    sum += weight;
    detail += weight * power[L1];
  });
  const float total = sum + bias;
  return total > 0.0f ? detail / total : 0.0f;
}

// Pixels whose detail values are taken together (Enhance only): their
// windows share every row and column offset.
constexpr int kLanes = 8;

// The widest half width of a window row.
int WidestRow(const KernelJobBlock& b, const MP_Params* params) {
  int widest = 0;
  for (int dy = -b.radius; dy <= b.radius; ++dy) {
    const int h = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
    widest = std::max(widest, h < 0 ? 0 : (h > MP_KERNELWEIGHT_HALF ? MP_KERNELWEIGHT_HALF : h));
  }
  return widest;
}

// Detail(job, params, x + j, y, own luminance, 0) of Enhance for the kLanes
// pixels x .. x + kLanes - 1 of row y, whose windows lie wholly inside the
// columns: each lane adds the same taps in the same order, and the range
// weight 1 / (u + 0.001) and the signed square root are computed as the
// tables hold them, so every value is bit for bit the one Detail gives.
void DetailLanes(const EnhanceJob& job, const MP_Params* params, int x, int y, float* t) {
  const KernelJobBlock& b = job.frame;
  const int r = b.radius;
  const int s = b.loopstep;
  const int y1 = job.panorama ? (y - r < 0 ? -y : -r) : MP_scanGridStart(y, r, s);
  const int y2 = y + r >= b.height - 1 ? b.height - 1 - y : r;
  const uint16_t* centre = b.luminance + static_cast<size_t>(y) * b.width + x;
  float sum[kLanes], detail[kLanes];
#if defined(__SSE2__)
  static_assert(kLanes == 8, "two groups of four lanes");
  const __m128i zero = _mm_setzero_si128();
  const __m128i c16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre));
  const __m128i cLo = _mm_unpacklo_epi16(c16, zero), cHi = _mm_unpackhi_epi16(c16, zero);
  const __m128 q = _mm_set1_ps(MP_INV65535F), floor = _mm_set1_ps(0.001f), one = _mm_set1_ps(1.0f);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  const __m128 sign = _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(0x80000000u)));
  __m128 sumLo = _mm_setzero_ps(), sumHi = _mm_setzero_ps(), detLo = _mm_setzero_ps(), detHi = _mm_setzero_ps();
  // One group of four lanes: d = L1 - reference, u = |d| q; weight =
  // spatial / (u + 0.001); the signed root is -sqrt(u) for d > 0, else sqrt(u).
  auto lane = [&](__m128i n, __m128i c, __m128 spatial, __m128& sumAcc, __m128& detAcc) {
    const __m128i d = _mm_sub_epi32(n, c);
    const __m128 u = _mm_mul_ps(_mm_and_ps(_mm_cvtepi32_ps(d), magnitude), q);
    const __m128 weight = _mm_mul_ps(spatial, _mm_div_ps(one, _mm_add_ps(u, floor)));
    const __m128 negative = _mm_and_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(d, _mm_setzero_si128())), sign);
    const __m128 power = _mm_xor_ps(_mm_sqrt_ps(u), negative);
    sumAcc = _mm_add_ps(sumAcc, weight);
    detAcc = _mm_add_ps(detAcc, _mm_mul_ps(weight, power));
  };
  for (int dy = y1; dy <= y2; dy += s) {
    int h = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
    h = h < 0 ? 0 : (h > MP_KERNELWEIGHT_HALF ? MP_KERNELWEIGHT_HALF : h);
    const float* weights = MP_KernelWeightRow(dy);
    const uint16_t* row = b.luminance + static_cast<size_t>(y + dy) * b.width + x;
    for (int dx = -h; dx <= h; dx += s) {
      const __m128i n16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + dx));
      const __m128 spatial = _mm_set1_ps(weights[dx]);
      lane(_mm_unpacklo_epi16(n16, zero), cLo, spatial, sumLo, detLo);
      lane(_mm_unpackhi_epi16(n16, zero), cHi, spatial, sumHi, detHi);
    }
  }
  _mm_storeu_ps(sum, sumLo);
  _mm_storeu_ps(sum + 4, sumHi);
  _mm_storeu_ps(detail, detLo);
  _mm_storeu_ps(detail + 4, detHi);
#else
  for (int j = 0; j < kLanes; ++j) sum[j] = detail[j] = 0.0f;
  for (int dy = y1; dy <= y2; dy += s) {
    int h = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
    h = h < 0 ? 0 : (h > MP_KERNELWEIGHT_HALF ? MP_KERNELWEIGHT_HALF : h);
    const float* weights = MP_KernelWeightRow(dy);
    const uint16_t* row = b.luminance + static_cast<size_t>(y + dy) * b.width + x;
    for (int dx = -h; dx <= h; dx += s)
      for (int j = 0; j < kLanes; ++j) {
        const int at = kZero - centre[j] + row[dx + j];
        const float weight = weights[dx] * MP_DiffWeightLUT[at];
        sum[j] += weight;
        detail[j] += weight * MP_DiffLUT[at];
      }
  }
#endif
  for (int j = 0; j < kLanes; ++j) t[j] = sum[j] > 0.0f ? detail[j] / sum[j] : 0.0f;
}

// The colour factor of pixel (x, y) with colour c; `keep` is set (and 1
// returned) for a ColorEnhance pixel whose hue weight is not positive.
inline float Factor(const EnhanceJob& job, const MP_Params* params, int x, int y, const MP_Color3& c, bool* keep,
                    const float* detail = nullptr) {
  const int L0 = job.frame.luminance[static_cast<size_t>(y) * job.frame.width + x];
  const float n = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
  *keep = false;
  switch (job.kind) {
    case Kind::Enhance: {
      const float t = detail ? *detail : Detail(job, params, x, y, L0, 0.0f);
      const float m = job.micro, D = job.macro, V = MP_SplineLUT[L0];
      return (((1.0f + MP_TM_MIKRO_MUL * t / (n + 0.001f)) * m + (1.0f + MP_TM_MAKRO_MUL * t) * (1.0f - m)) * D +
              (1.0f - D)) *
                 V +
             (1.0f - V);
    }
    case Kind::Color: {
      const float k = 1.0f / (n + 0.001f);
      const float q = (std::fabs(job.target[0] - k * c.r) + std::fabs(job.target[1] - k * c.g) +
                       std::fabs(job.target[2] - k * c.b)) *
                      0.333333f;
      const float index = (1.0f - q) * 65535.0f;
      const int i = index > 0.0f ? (index < 65535.0f ? static_cast<int>(index) : 65535) : 0;
      const float F = (MP_SplineLUT[i] - 0.1f) / 0.9f;
      if (!(F > 0.0f)) {
        *keep = true;
        return 1.0f;
      }
      const float t = Detail(job, params, x, y, L0, 0.0001f);
      const float m = job.micro;
      return ((1.0f + t) * (1.0f - m) + (1.0f + MP_TM_MIKRO_MUL * t * k) * m) * F + (1.0f - F);
    }
    case Kind::Artwork: {
      // The local mean luminance A, truncated, then the detail against it.
      // The mean is summed as differences from the centre, so that a flat
      // window gives A = L0 exactly instead of one step below it (which
      // would turn a flat area dark at high "Detail").
      const float* range = MP_DiffWeightLUT + kZero - L0;
      float sum = 0.0f, weighted = 0.0f;
      Scan(job, params, x, y, [&](int L1, float spatial) {
        const float weight = spatial * range[L1];
        sum += weight;
        weighted += weight * static_cast<float>(L1 - L0);
      });
      const float mean = static_cast<float>(L0) + (sum > 0.0f ? weighted / sum : 0.0f);
      const int A = mean > 0.0f ? static_cast<int>(mean) : 0;
      return 1.0f + Detail(job, params, x, y, A, 0.0f);
    }
  }
  return 1.0f;
}

// Calls pixel(x, y, index, detail) for every pixel of the job's rows;
// detail points at the pixel's Enhance detail value where it was taken for
// a run of kLanes pixels at once (windows inside the columns), else null.
template <typename Pixel>
void ForEachPixel(const TaskFuncParams& tp, const EnhanceJob& job, Pixel&& pixel) {
  const KernelJobBlock& b = job.frame;
  if (job.kind != Kind::Enhance) {
    MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) { pixel(x, y, i, nullptr); });
    return;
  }
  const int widest = WidestRow(b, tp.params);
  const int lastStart = b.width - kLanes - widest;
  float t[kLanes];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(b.width);
    int x = 0;
    while (x < b.width) {
      if (x >= widest && x <= lastStart) {
        DetailLanes(job, tp.params, x, y, t);
        for (int j = 0; j < kLanes; ++j) pixel(x + j, y, row + static_cast<size_t>(x + j), &t[j]);
        x += kLanes;
      } else {
        pixel(x, y, row + static_cast<size_t>(x), nullptr);
        ++x;
      }
    }
  }
}

template <bool Full>
void Rows(TaskFuncParams tp) {
  const EnhanceJob& job = *static_cast<const EnhanceJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  const MP_Params* params = tp.params;
  ForEachPixel(tp, job, [&](int x, int y, size_t i, const float* detail) {
    const uint16_t* in = b.source + i * 3;
    uint16_t* out = b.output + i * 3;
    if constexpr (Full) {
      // A pixel left alone mixes with itself: without a layer method it
      // keeps its exact value whatever the opacity and geometry.
      if (job.kind == Kind::Color && b.blendMode <= 0) {
        bool keep = false;
        const float f = Factor(job, params, x, y, MP_readPixel16(in), &keep);
        if (keep) {
          out[0] = in[0], out[1] = in[1], out[2] = in[2];
          return;
        }
        MP_finishKernelPixel(in, out, x, y, b, job.geometryRow, params, [&](const MP_Color3& c) {
          return MP_Color3{f * c.r, f * c.g, f * c.b};
        });
        return;
      }
      MP_finishKernelPixel(in, out, x, y, b, job.geometryRow, params, [&](const MP_Color3& c) {
        bool keep = false;
        const float f = Factor(job, params, x, y, c, &keep, detail);
        return MP_Color3{f * c.r, f * c.g, f * c.b};
      });
    } else {
      const MP_Color3 c = MP_readPixel16(in);
      bool keep = false;
      const float f = Factor(job, params, x, y, c, &keep, detail);
      if (keep) {
        out[0] = in[0], out[1] = in[1], out[2] = in[2];
        return;
      }
      MP_writePixel16(out, MP_Color3{f * c.r, f * c.g, f * c.b});
    }
  });
}

int Run(Kind kind, int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!plane) return MP_OUTOFMEMORY;
  const int layerRow = kind == Kind::Artwork ? 2 : 4;
  const int geometryRow = kind == Kind::Artwork ? 3 : 5;
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  g_job = EnhanceJob{};
  g_job.kind = kind;
  g_job.geometryRow = geometryRow;
  g_job.panorama = MP_UI_GetPanoramaMode() != 0;
  KernelJobBlock& b = g_job.frame;
  b.width = width;
  b.height = height;
  MP_calcKernelRadiusAndStep(params, 0, &b.radius, &b.loopstep);
  // Enhance and ColorEnhance: exp(-d^2 / (2 ks^2)); ArtworkEnhance the
  // narrower exp(-d^2 / ks^2) of its device twin.
  const float ks = static_cast<float>(b.radius);
  b.weightScale = kind == Kind::Artwork ? 65535.0f / (ks * ks) : MP_KernelWeightScale(b.radius);
  b.source = source;
  b.output = destination;
  b.luminance = plane;
  b.params = params;
  b.geometryRow = geometryRow;
  b.blendMode = MP_KernelBlendMode(params, layerRow);
  b.opacity = MP_KernelOpacity(params, layerRow);
  switch (kind) {
    case Kind::Enhance:
      g_job.macro = Fraction(params->p[1][0]);
      g_job.micro = Fraction(params->p[2][0]);
      break;
    case Kind::Color: {
      g_job.macro = Fraction(params->p[1][0]);
      g_job.micro = Fraction(params->p[2][0]);
      g_job.exponent = 1.0f - 0.5f * g_job.macro;
      float colour[3] = {Fraction(params->p[kColourRow][2]) + 0.001f, Fraction(params->p[kColourRow][3]) + 0.001f,
                         Fraction(params->p[kColourRow][4]) + 0.001f};
      MP_NormalizeVec3(g_job.target, colour);
      break;
    }
    case Kind::Artwork:
      g_job.exponent = 0.5f - 0.5f * Fraction(params->p[1][0]) + 0.001f;
      break;
  }
  const bool full = MP_KernelNeedsMaskedWorker(params, layerRow);

  const int threads = MP_UI_GetThreadCount();
  const int tableJobs = kind == Kind::Enhance ? (threads < 16 ? threads : 16) : threads;
  if (kind == Kind::Enhance) {
    MP_RunLuminancePlanePass(&b, params, threads);
  } else {
    const MP_EnhanceLuminanceJob planeJob{width, source, plane};
    MP_RunEnhanceLuminancePlanePass(&planeJob, height, params);
  }
  MP_RunKernelWeightPass(&b, params, tableJobs);
  // The frame's passes hand the block's address to the jobs; EnhanceJob starts with it.
  MP_RunKernelTablePass(FillTables, &b, params, tableJobs);
  MP_RunKernelPasses(full ? Rows<true> : Rows<false>, &b, params, threads, 1);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelEnhance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  return Run(Kind::Enhance, width, height, source, destination, params);
}

int MP_calcPixelColorEnhance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  return Run(Kind::Color, width, height, source, destination, params);
}

int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  return Run(Kind::Artwork, width, height, source, destination, params);
}
