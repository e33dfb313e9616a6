// Exposure fusion: weight normalisation, the three fusion methods, the
// weight curve and the dynamic range.

#include "engine/merge/fusion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/tables.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/merge_internal.h"

using namespace lmv::merge;

namespace {

// ---- luminance bounds ------------------------------------------------------
// Each band gathers its own bounds and merges them once under the lock. The
// pair (minimum, next) holds the two smallest distinct positive values seen,
// so the result does not depend on the order in which bands contribute.
struct LumBounds {
  // A fresh object starts max just above zero and min and next far above any curve value, so the
  // first positive sample replaces them.
  float max = 1e-8f;
  float min = 1e10f;
  float next = 1e10f;
  void add(float s) {
    if (s > max) max = s;
    // Zero and NaN fail this test and never become the minimum.
    if (!(s > 0.0f)) return;
    if (s < min) {
      // The old minimum becomes the runner-up. Adding 0.4, 0.2, 0.3 gives (0.4, 1e10), then (0.2,
      // 0.4), then (0.2, 0.3); adding 0.2 again changes nothing, as both tests are strict.
      if (min < next) next = min;
      min = s;
    } else if (s > min && s < next) {
      next = s;
    }
  }
  void merge(const LumBounds &other) {
    if (other.max > max) max = other.max;
    add(other.min);
    add(other.next);
  }
};

// Guards g_bounds. Bands collect into a local LumBounds and take this lock once at their end, so
// the pixel loops run without it.
std::mutex g_boundsLock;
LumBounds g_bounds;

// Slots taking part in an operation, in slot order.
struct Slots {
  int n = 0;
  int slot[MP_FUSION_MAX_IMAGES];
};

// A slot takes part only with its image, weight map and manual map all present. The others are
// skipped and the rest stay in slot order, which curve fusion uses as the position along its axis.
Slots FusionSlots(const SFusionContext &c) {
  Slots s;
  for (int k = 0; k < MP_FUSION_MAX_IMAGES; ++k)
    if (c.images[k] && c.weightMaps[k] && c.manualWeightMaps[k]) s.slot[s.n++] = k;
  return s;
}

// Clips the caller's row range in place to the picture and returns false when nothing is left, so
// a band may be asked for more rows than exist.
bool ValidRows(const SFusionContext *c, int &firstRow, int &endRow) {
  if (!c || c->width <= 0 || c->height <= 0) return false;
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, c->height);
  return firstRow < endRow;
}

// Output curve S(v) = 1 / (exp(-(10 v - 5) L) M + 1), mapped so that
// [S(0), S(1)] covers 0..65535.
struct OutputCurve {
  float L, M, F, K;
  explicit OutputCurve(float contrast) {
    // L is smallest, 0.1, at contrast 0.5 and grows to 0.8 at both 0 and 1, while M falls from
    // 1.732 to 0.01 over that range.
    L = std::fabs(contrast - 0.5f) * 2.0f * 0.7f + 0.1f;
    M = 1.732f - contrast * 1.722f;
    // L and M must be set before this, as the call reads them. For contrast 0.5, S(0) is about
    // 0.41 and S(1) about 0.65, and K stretches that span to 65535. A flat curve would divide by
    // zero, hence the fallback.
    F = (*this)(0.0f);
    const float T = (*this)(1.0f);
    K = (T - F != 0.0f) ? 65535.0f / (T - F) : 65535.0f;
  }
  float operator()(float v) const { return 1.0f / (std::exp(-(10.0f * v - 5.0f) * L) * M + 1.0f); }
  unsigned short output(float s) const {
    const float o = std::clamp((s - F) * K, 0.0f, 65535.0f);
    return static_cast<unsigned short>(o);
  }
};

// f_t of the integral fusion (square roots from the table).
float TableWeight(int t, float r, float g, float b) {
  const float m = (r + g + b) * 0.33333f;
  const float p = r * g * b;
  auto q = [m]() {
    // The index is 65535 * (0.99 m + 0.01), the same argument that MP_FusionWeightCurve passes to
    // std::sqrt.
    const int i = static_cast<int>(m * 64879.6484375f + 655.3499755859375f);
    return MP_LUTSqrt[std::clamp(i, 0, 65535)];
  };
  switch (t) {
    case 0: return 1.0f - m;
    // The factor 0.999 keeps the weight of pure white just above zero (0.001 squared), where the
    // curve version reaches exactly 0.
    case 1: { const float a = 1.0f - 0.999f * p; return a * a; }
    case 2: return 1.0f - 0.999f * std::min({r, g, b});
    case 3: return (1.0f - q()) * (1.0f - m);
    case 4: return 0.9f * q() * (1.0f - p) + 0.1f * (1.0f - m);
    case 5: return 0.9f * m * (1.0f - p) + 0.1f * (1.0f - m);
    case 6: { const float a = 1.0f - m; return q() * (1.0f - 0.999f * p) * a * a; }
    default: return 0.0f;
  }
}

// Upper limit of N, which bounds both the work per pixel and the size of the curve buffers however
// large the smoothing is.
constexpr int kMaxCurveSamples = 1120;

}  // namespace

// ---------------------------------------------------------------------------
void MP_FusionResetLuminanceBounds() {
  std::lock_guard<std::mutex> lock(g_boundsLock);
  g_bounds = LumBounds();
}

void MP_FusionGetLuminanceBounds(float *lumMax, float *lumMin, float *lumNext) {
  std::lock_guard<std::mutex> lock(g_boundsLock);
  if (lumMax) *lumMax = g_bounds.max;
  if (lumMin) *lumMin = g_bounds.min;
  if (lumNext) *lumNext = g_bounds.next;
}

// Lets a caller that fuses pixels a second time put back the bounds it read before, as
// MP_FusionLuminanceCorrection does; otherwise the repeated pixels would count in the dynamic
// range.
void MP_FusionSetLuminanceBounds(float lumMax, float lumMin, float lumNext) {
  std::lock_guard<std::mutex> lock(g_boundsLock);
  g_bounds.max = lumMax;
  g_bounds.min = lumMin;
  g_bounds.next = lumNext;
}

double MP_FusionDynamicRange(SFusionContext *, float *lowTerm, float *highTerm) {
  float mx, mn, nx;
  MP_FusionGetLuminanceBounds(&mx, &mn, &nx);
  const double d = static_cast<double>(mx) - static_cast<double>(mn);
  // The gap between the two smallest values as a share of the whole span, raised to 1.39. With max
  // 0.65, min 0.41 and next 0.42 the share is 0.0417, b is about 0.012 and the ratio about 83.
  const double b = std::pow((static_cast<double>(nx) - mn) * (1.0 / d), 1.39);
  const double c = std::pow((static_cast<double>(mx) - mn) * (1.0 / d), 1.39);
  if (lowTerm) *lowTerm = static_cast<float>(b);
  if (highTerm) *highTerm = static_cast<float>(c);
  return b > 0.0 ? c / b : 1.0;
}

float MP_FusionWeightCurve(int weightType, float r, float g, float b) {
  const float m = (r + g + b) * 0.33333f;
  const float p = r * g * b;
  const float q = std::sqrt(m * 0.99f + 0.01f);
  float f;
  switch (weightType) {
    case 0: f = 1.0f - m; break;
    case 1: f = (1.0f - p) * (1.0f - p); break;
    case 2: f = 1.0f - std::min({r, g, b}); break;
    case 3: f = (1.0f - q) * (1.0f - m); break;
    case 4: f = 0.9f * q * (1.0f - p) + 0.1f * (1.0f - m); break;
    case 5: f = 0.9f * m * (1.0f - p) + 0.1f * (1.0f - m); break;
    case 6: f = q * (1.0f - p) * (1.0f - m) * (1.0f - m); break;
    default: f = 0.0f; break;
  }
  const float floor = MP_UI_GetHDRWeightFloor();
  // Maps f from 0..1 to floor..1: with a floor of 0.2, f = 0.5 becomes 0.6. An unknown type
  // therefore returns the floor itself.
  return (1.0f - floor) * f + floor;
}

// ---------------------------------------------------------------------------
void MP_FusionWeightsBand(SFusionContext *context, int firstRow, int endRow, int choiceFlag) {
  if (!ValidRows(context, firstRow, endRow)) return;
  unsigned short *maps[MP_FUSION_MAX_IMAGES];
  int n = 0;
  // Only the weight map is tested here, not the image or manual map as in FusionSlots, so k below
  // counts the present maps and is not a slot number.
  for (unsigned short *m : context->weightMaps)
    if (m) maps[n++] = m;
  if (n < 2) return;
  const int width = context->width;

  if (MP_focus_stack_mode) {
    const int variant = MP_focus_stack_normalize;
    if (variant != 0 && variant != 1) return;
    auto *maximum = static_cast<int *>(HeapAlloc(static_cast<uint64_t>(width) * sizeof(int)));
    auto *count = static_cast<int *>(HeapAlloc(static_cast<uint64_t>(width) * sizeof(int)));
    if (!maximum || !count) {
      HeapFree(maximum);
      HeapFree(count);
      return;
    }
    // The designated map gets 65535 wherever it holds the maximum, even a maximum of 0, while the
    // other maps need more than 254. A pixel whose maps are all 0 thus still has one exposure with
    // weight.
    const int designated = choiceFlag ? 0 : n - 1;
    for (int y = firstRow; y < endRow; ++y) {
      const long long row = static_cast<long long>(y) * width;
      for (int x = 0; x < width; ++x) {
        int mx = 0;
        // Maximum and ties of the whole row are gathered before any map is rewritten, because the
        // second loop overwrites the values they come from.
        for (int k = 0; k < n; ++k) mx = std::max(mx, static_cast<int>(maps[k][row + x]));
        int ties = 0;
        for (int k = 0; k < n; ++k) ties += maps[k][row + x] == mx;
        maximum[x] = mx;
        count[x] = std::max(ties, 1);
      }
      for (int k = 0; k < n; ++k) {
        unsigned short *w = maps[k] + row;
        for (int x = 0; x < width; ++x) {
          const bool isMax = w[x] == maximum[x];
          // Variant 0 splits the maximum among its holders: 60000, 60000, 100 become 30000, 30000,
          // 0.
          if (variant == 0)
            w[x] = static_cast<unsigned short>(isMax ? maximum[x] / count[x] : 0);
          else if (k == designated)
            w[x] = isMax ? 65535 : 0;
          else
            w[x] = (isMax && w[x] > 254) ? 65535 : 0;
        }
      }
    }
    HeapFree(maximum);
    HeapFree(count);
    return;
  }

  auto *sum = static_cast<int *>(HeapAlloc(static_cast<uint64_t>(width) * sizeof(int)));
  if (!sum) return;
  for (int y = firstRow; y < endRow; ++y) {
    const long long row = static_cast<long long>(y) * width;
    for (int x = 0; x < width; ++x) {
      int s = 0;
      for (int k = 0; k < n; ++k) s += maps[k][row + x];
      // A reciprocal in fixed point, 2^24 / s; the shift by 8 below brings the sum back to about
      // 2^16. Weights 30000 and 10000 give 419, then 49101 and 16367. A pixel without any weight
      // stays at 0.
      sum[x] = s > 0 ? 16777216 / s : 0;
    }
    for (int k = 0; k < n; ++k) {
      unsigned short *w = maps[k] + row;
      for (int x = 0; x < width; ++x) {
        const long long v = (static_cast<long long>(w[x]) * sum[x]) >> 8;
        // A single map holding the whole sum can reach 65536, which would wrap to 0 in 16 bits.
        w[x] = static_cast<unsigned short>(std::min<long long>(65535, v));
      }
    }
  }
  HeapFree(sum);
}

// ---------------------------------------------------------------------------
void MP_FuseExposuresBand(SFusionContext *context, int firstRow, int endRow) {
  if (!ValidRows(context, firstRow, endRow) || !context->result) return;
  const Slots slots = FusionSlots(*context);
  const int n = slots.n;
  if (n == 0) return;
  const int width = context->width;
  const OutputCurve curve(context->contrast);
  const float sigma = MP_UI_GetHDRCurveSmoothing();
  const float floor = MP_UI_GetHDRWeightFloor();
  const int type = MP_hdr_weight_type;
  const short *V = MP_GetSignedCurveTable();

  enum class Method { Discrete, Integral, Curve } method = Method::Discrete;
  int N = 0;
  if (n >= 2 && sigma > 0.0f) {
    if (sigma == 1.0f) {
      method = Method::Integral;
    } else {
      const float samples = static_cast<float>(n + 2) * sigma;
      // The limit is compared in float before the conversion, so a huge smoothing cannot overflow
      // the int. Three exposures at smoothing 0.5 give 2.5, hence N = 2 and curve fusion; at 0.3
      // they give 1.5, hence N = 1 and discrete fusion.
      N = samples >= static_cast<float>(kMaxCurveSamples) ? kMaxCurveSamples : static_cast<int>(samples);
      // Below two samples the curve has only its end points, whose weights
      // are 0: the pixel would go black. Such a curve fuses discretely.
      method = N >= 2 ? Method::Curve : Method::Discrete;
    }
  }

  auto *weights = static_cast<int *>(HeapAlloc(static_cast<uint64_t>(n + 1) * width * sizeof(int)));
  auto *colour = static_cast<float *>(HeapAlloc(static_cast<uint64_t>(3) * width * sizeof(float)));
  std::vector<float> curveWork;
  if (weights && colour && method == Method::Curve) {
    try {
      // Four sampled curves of N + 1 values, then five knot arrays of n + 2. The pointers set up
      // below divide the buffer in this layout, so both must change together.
      curveWork.resize(static_cast<size_t>(4) * (N + 1) + static_cast<size_t>(5) * (n + 2));
    } catch (...) {
      // The exception is caught here so that the heap blocks are not leaked; the null pointer
      // sends control into the common failure exit.
      HeapFree(weights);
      weights = nullptr;
    }
  }
  if (!weights || !colour) {
    HeapFree(weights);
    HeapFree(colour);
    return;
  }
  int *total = weights;  // row 0: totals, rows 1..n: the exposures' weights
  float *cw = curveWork.data();
  float *sw = cw, *sr = cw + (N + 1), *sg = cw + 2 * (N + 1), *sb = cw + 3 * (N + 1);
  float *xs = cw + 4 * (N + 1), *pw = xs + (n + 2), *pr = pw + (n + 2), *pg = pr + (n + 2), *pb = pg + (n + 2);
  // The exposures sit at the inner knots, with one extra knot at each end: three exposures give 0,
  // 0.25, 0.5, 0.75, 1.
  if (method == Method::Curve)
    for (int j = 0; j <= n + 1; ++j) xs[j] = static_cast<float>(j) / static_cast<float>(n + 1);

  bool manualSeen = false;
  LumBounds bounds;
  for (int y = firstRow; y < endRow; ++y) {
    const long long row = static_cast<long long>(y) * width;
    for (int x = 0; x < width; ++x) total[x] = 0;
    for (int k = 0; k < n; ++k) {
      const int s = slots.slot[k];
      const unsigned short *w = context->weightMaps[s] + row;
      const short *m = context->manualWeightMaps[s] + row;
      int *wk = weights + static_cast<long long>(k + 1) * width;
      for (int x = 0; x < width; ++x) {
        // The offset turns the signed manual value into a table index from 0 to 65535.
        const int v = V[m[x] + 32768];
        manualSeen |= v != 0;
        // The minimum of 32 keeps every weight positive however strong a negative manual value is,
        // so the total divided by below is never 0.
        wk[x] = std::max(32, w[x] + 2 * v);
        total[x] += wk[x];
      }
    }
    // From here the row holds reciprocals, 2^30 / total, no longer totals. Only discrete fusion
    // reads them; the other methods divide by their own weight sums.
    for (int x = 0; x < width; ++x) total[x] = (1 << 30) / total[x];
    std::fill(colour, colour + 3 * width, 0.0f);

    for (int x = 0; x < width; ++x) {
      float *v = colour + 3 * x;
      auto px = [&](int k) { return context->images[slots.slot[k]] + 3 * (row + x); };
      auto omega = [&](int k) { return weights[static_cast<long long>(k + 1) * width + x]; };
      switch (method) {
        case Method::Discrete: {
          for (int k = 0; k < n; ++k) {
            // The factors of a pixel add up to about 1/65536, so v becomes a weighted mean as a
            // fraction. Two weights of 32768 give a reciprocal of 16384, then 8192 * 16384 >> 15 =
            // 4096, and 4096 / 2^29 is half of 1/65536.
            const float factor =
                static_cast<float>((((total[x] >> 1) * (omega(k) >> 1)) >> 15)) * (1.0f / 536870912.0f);
            const unsigned short *p = px(k);
            for (int c = 0; c < 3; ++c) v[c] += static_cast<float>(p[c]) * factor;
          }
          break;
        }
        case Method::Integral: {
          if (type < 0 || type > 6) break;
          float su = 0.0f, acc[3] = {0, 0, 0};
          for (int k = 0; k < n; ++k) {
            const unsigned short *p = px(k);
            const float r = p[0] * kInv65535, g = p[1] * kInv65535, b = p[2] * kInv65535;
            // The colour's own weight, lifted by the floor, multiplies the map weight. The scale
            // of omega cancels when the sum is divided by su.
            const float u = (TableWeight(type, r, g, b) * (1.0f - floor) + floor) * static_cast<float>(omega(k));
            su += u;
            acc[0] += u * r;
            acc[1] += u * g;
            acc[2] += u * b;
          }
          const float inv = su > 0.0f ? 1.0f / su : 1.0f;
          for (int c = 0; c < 3; ++c) v[c] = acc[c] * inv;
          break;
        }
        case Method::Curve: {
          // Starting at 0.001 limits how far the division below can amplify a pixel whose weights
          // are all tiny.
          float largest = 0.001f;
          pw[0] = 0.0f;
          pw[n + 1] = 0.0f;
          for (int k = 0; k < n; ++k) {
            pw[k + 1] = static_cast<float>(omega(k)) * kInv65535;
            largest = std::max(largest, pw[k + 1]);
            const unsigned short *p = px(k);
            pr[k + 1] = p[0] * kInv65535;
            pg[k + 1] = p[1] * kInv65535;
            pb[k + 1] = p[2] * kInv65535;
          }
          for (int j = 0; j <= n + 1; ++j) pw[j] /= largest;
          // The end knots extend the colours beyond the series: squaring a fraction makes it
          // darker, the root below makes it brighter (0.5 becomes 0.25 or 0.71). Slot order is
          // thus treated as running from dark to bright.
          pr[0] = pr[1] * pr[1];
          pg[0] = pg[1] * pg[1];
          pb[0] = pb[1] * pb[1];
          pr[n + 1] = std::sqrt(pr[n]);
          pg[n + 1] = std::sqrt(pg[n]);
          pb[n + 1] = std::sqrt(pb[n]);
          // All four curves use the same range, N and knots, so index j means the same position in
          // weight and colour.
          MP_CalcSplineCurve(0.0f, 1.0f, N, sw, n + 2, xs, pw);
          MP_CalcSplineCurve(0.0f, 1.0f, N, sr, n + 2, xs, pr);
          MP_CalcSplineCurve(0.0f, 1.0f, N, sg, n + 2, xs, pg);
          MP_CalcSplineCurve(0.0f, 1.0f, N, sb, n + 2, xs, pb);
          float su = 0.0f, acc[3] = {0, 0, 0};
          for (int j = 0; j <= N; ++j) {
            // The weight type is judged on the interpolated colour at each sample, not on the
            // exposures themselves.
            const float u = MP_FusionWeightCurve(type, sr[j], sg[j], sb[j]) * sw[j];
            su += u;
            acc[0] += u * sr[j];
            acc[1] += u * sg[j];
            acc[2] += u * sb[j];
          }
          const float inv = su > 0.0f ? 1.0f / su : 1.0f;
          for (int c = 0; c < 3; ++c) v[c] = acc[c] * inv;
          break;
        }
      }
    }

    unsigned short *out = context->result + 3 * row;
    for (int i = 0; i < 3 * width; ++i) {
      const float s = curve(colour[i]);
      // The bounds take the curve value before it is stretched to 16 bits, channel by channel.
      bounds.add(s);
      out[i] = curve.output(s);
    }
  }
  {
    std::lock_guard<std::mutex> lock(g_boundsLock);
    g_bounds.merge(bounds);
  }
  // The flag is only ever raised here, never cleared, so bands can finish in any order; it has to
  // be reset before the fusion starts.
  if (manualSeen) MP_UI_SetFusionPostPass(1);
  HeapFree(weights);
  HeapFree(colour);
}
