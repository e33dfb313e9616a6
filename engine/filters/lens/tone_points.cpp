/*
 * Two tone kernels that first derive three numbers for the whole picture and then apply them pixel
 * by pixel. Each entry point prepares the geometry tables, fills the shared job block, stores its
 * three numbers there and starts row workers that only read the block. The percentile kernel takes
 * its numbers from a histogram of the source, so it must finish measuring before a worker writes,
 * because the destination may be the same buffer. The white balance needs no measuring, since its
 * gains come from the picked colour alone. Both use one block, so two runs must not overlap.
 */
#include "engine/filters/lens/tone_points.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/lens/lens_finish.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kPercentComboRow = 3;
constexpr int kPercentGeometryRow = 4;
constexpr int kBalanceComboRow = 1;
constexpr int kBalanceGeometryRow = 2;
constexpr float kBinFraction = 1.5258789e-05f;  // 2^-16

// scalar[0..2]: S, M, H (percentbwpoint) or the gains (Whitebalance).
KernelJobBlock g_block;

// Clears the block before filling it, so nothing from an earlier run survives. Callers must
// therefore write the scalars after this call, never before.
void fillBlock(KernelJobBlock* b, int width, int height, const unsigned short* source, unsigned short* destination,
               MP_Params* params, int comboRow) {
  *b = KernelJobBlock{};
  b->width = width;
  b->height = height;
  b->source = source;
  b->output = destination;
  b->params = params;
  b->blendMode = MP_KernelBlendMode(params, comboRow);
  b->opacity = MP_KernelOpacity(params, comboRow);
}

// One gain for all three channels keeps their ratios. The 0.001 prevents a division by zero for
// black, which stays black, and slightly weakens the gain elsewhere: l = 0.5 with target 0.5 gives
// 0.998.
MP_Color3 percentileColour(const MP_Params& p, const float* s, const MP_Color3& c) {
  const float l = p.lumg * c.g + p.lumr * c.r + p.lumb * c.b;
  const float k = MP_percentileTarget(l, s[0], s[1], s[2]) / (l + 0.001f);
  return {c.r * k, c.g * k, c.b * k};
}

void percentilePlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    // The whole pixel is read before its first sample is stored, which in-place runs depend on.
    const MP_Color3 c = percentileColour(*tp.params, b.scalar, MP_readPixel16(b.source + at * 3));
    uint16_t* out = b.output + at * 3;
    out[0] = MP_lensPlainSample(c.r);
    out[1] = MP_lensPlainSample(c.g);
    out[2] = MP_lensPlainSample(c.b);
  });
}

void percentileMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishLensPixel(b.source + at * 3, b.output + at * 3, x, y, b.width, b.height, kPercentGeometryRow,
                       tp.params, b.blendMode, b.opacity,
                       [&](const MP_Color3& c) { return percentileColour(*tp.params, b.scalar, c); });
  });
}

// The plain variant multiplies and stores directly; the other sends the same product through blend
// mode, opacity and geometry.
template <bool plain>
void balanceRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const float* g = b.scalar;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    if constexpr (plain) {
      const MP_Color3 c = MP_readPixel16(in);
      out[0] = MP_lensPlainSample(c.r * g[0]);
      out[1] = MP_lensPlainSample(c.g * g[1]);
      out[2] = MP_lensPlainSample(c.b * g[2]);
    } else {
      MP_finishLensPixel(in, out, x, y, b.width, b.height, kBalanceGeometryRow, tp.params, b.blendMode, b.opacity,
                         [&](const MP_Color3& c) {
                           return MP_Color3{c.r * g[0], c.g * g[1], c.b * g[2]};
                         });
    }
  });
}

// Luminance bin of a pixel with the 14-bit weights trunc(lum x 16383).
struct BinWeights {
  // The sum of three products can reach 3 x 16383 x 65535, about 3.2e9, which is too large for a
  // signed 32-bit integer.
  int64_t r, g, b;
};
// Truncation puts white a little below the top bin: weights 0.3, 0.59 and 0.11 become 4914, 9665
// and 1802, and a pixel of 65535 falls into bin 65523.
BinWeights binWeightsOf(const MP_Params& p) {
  auto w = [](float lum) { return static_cast<int64_t>(MP_lensFraction(lum) * 16383.0f); };
  return {w(p.lumr), w(p.lumg), w(p.lumb)};
}

}  // namespace

void MP_percentileShares(const MP_Params* params, float* qs, float* qm, float* qh) {
  const float f0 = MP_lensFraction(params->p[0][0]);
  const float f1 = MP_lensFraction(params->p[1][0]);
  const float f2 = MP_lensFraction(params->p[2][0]);
  *qs = std::pow(f0, 4.0f) * 0.33f;
  *qm = (1.0f - f1) * 0.33f + 0.335f;
  *qh = std::pow(f2, 0.25f) * 0.33f + 0.67f;
}

float MP_percentileTarget(float l, float S, float M, float H) {
  if (l >= H) {
    const float z = 1.0f - (l - H + 1.0f);
    return (1.0f - z * z) * 0.5f + 0.5f;
  }
  if (l >= M) {
    // With M = 0.4, H = 0.8 and l = 0.6, z is about 0.501 and the target 0.874. The 0.001 limits
    // the slope when the two points nearly meet.
    const float z = 1.0f - (l - M) * (1.0f / (H - M + 0.001f));
    return (1.0f - z * z) * 0.5f + 0.5f;
  }
  if (l >= S) {
    // With S = 0.1, M = 0.4 and l = 0.25, z is about 0.498 and the target 0.124.
    const float z = (l - S) * (1.0f / (M - S + 0.001f));
    return z * z * 0.5f;
  }
  return 0.0f;
}

// A channel above the mean is reduced and one below it raised: the pick (0.6, 0.5, 0.4) has m =
// 1.5 and gains of about 0.81, 1 and 1.21.
void MP_whiteBalanceGains(float cr, float cg, float cb, bool plainMean, float gains[3]) {
  cr = MP_lensFraction(cr);
  cg = MP_lensFraction(cg);
  cb = MP_lensFraction(cb);
  const float m = (plainMean ? (cr + cg + cb) * 0.33333f : (cr + cg + cb) / 3.0f) + 1.0f;
  gains[0] = (m - cr) * (m - cr);
  gains[1] = (m - cg) * (m - cg);
  gains[2] = (m - cb) * (m - cb);
}

int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  float qs, qm, qh;
  MP_percentileShares(params, &qs, &qm, &qh);
  MP_prepareGeometryTables(width, height, kPercentGeometryRow, params);

  // 256 KB: on the heap, so that batch threads with small stacks are safe.
  std::unique_ptr<int64_t[]> histogram(new (std::nothrow) int64_t[65536]());
  // Nothing has been written to the destination yet, so it is unchanged on this return.
  if (!histogram) return MP_OUTOFMEMORY;
  const BinWeights w = binWeightsOf(*params);
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < pixels; ++i) {
    const uint16_t* px = source + i * 3;
    const int64_t bin = (w.g * px[1] + w.b * px[2] + w.r * px[0]) >> 14;
    // Luminance weights that add up to more than 1 could push the bin past the table, hence the
    // cap.
    ++histogram[bin < 65535 ? bin : 65535];
  }
  // From here on entry i holds the number of pixels in bins 0..i, which makes the search below a
  // simple threshold test.
  for (int i = 1; i < 65536; ++i) histogram[i] += histogram[i - 1];

  // Single precision rounds counts above 2^24, so a wanted count may exceed the real total. No bin
  // then qualifies and the preset 65535 stands.
  const double n = static_cast<double>(static_cast<float>(pixels));
  const int64_t wanted[3] = {static_cast<int64_t>(n * qs), static_cast<int64_t>(n * qm),
                             static_cast<int64_t>(n * qh)};
  int found[3] = {65535, 65535, 65535};
  for (int k = 0; k < 3; ++k) {
    // Takes the first bin that reaches the count. A wanted count of 0, from a zero share or a tiny
    // picture, is met at once by bin 0.
    for (int i = 0; i < 65536; ++i) {
      if (histogram[i] >= wanted[k]) {
        found[k] = i;
        break;
      }
    }
  }

  fillBlock(&g_block, width, height, source, destination, params, kPercentComboRow);
  // Bin 32768 becomes 0.5, and the last bin stays just below 1.
  for (int k = 0; k < 3; ++k) g_block.scalar[k] = static_cast<float>(found[k]) * kBinFraction;
  const TaskFunc worker =
      MP_KernelNeedsMaskedWorker(params, kPercentComboRow) ? percentileMaskedRows : percentilePlainRows;
  TaskFuncParams base{};
  base.params = params;
  base.context = &g_block;
  MP_RunThreadRule(worker, base, height);
  return MP_SUCCESS;
}

int MP_calcPixelWhitebalance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_prepareGeometryTables(width, height, kBalanceGeometryRow, params);
  const bool masked = MP_KernelNeedsMaskedWorker(params, kBalanceComboRow);
  fillBlock(&g_block, width, height, source, destination, params, kBalanceComboRow);
  // The mean must match the worker chosen above, and the gains must go in after fillBlock has
  // cleared the block.
  MP_whiteBalanceGains(params->p[0][2], params->p[0][3], params->p[0][4], !masked, g_block.scalar);
  MP_RunKernelPasses(masked ? balanceRows<false> : balanceRows<true>, &g_block, params,
                     std::max(1, MP_UI_GetThreadCount()), 8);
  return MP_SUCCESS;
}
