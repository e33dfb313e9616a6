#pragma once
// Row workers of the local tone-mapping frame: the neighbourhood walk, the
// 3 x 3 neighbourhood and the per-pixel finishing chain, as templates over an
// operator policy. An operator supplies
//
//   struct MyOp {
//     struct Sums { float w = 0; ... };         // Σω plus the operator's sums, start values
//     static void add(Sums&, float omega, int t, int n, const uint16_t* px);
//     static MP_Color3 rule(const Sums&, const MP_Color3& c0b, int t, float l0,
//                           const MP_TMJobBlock&, float* dist);  // ce and the edge distance
//     static constexpr bool kMaskIndexFromL0 = false;  // see below
//   };
//
// and runs MP_TMSelectWorker<MyOp>(setup.worker) through MP_TMRunBandPasses.
// `add` is called once per sample with its weight ω = W[ky][kx] * inverse
// difference[|t - n|], the centre's plane value t, the sample's plane value n
// and the sample's source pixel (only valid to read when the result image is
// not the source). `rule` is step 2 of the chain. kMaskIndexFromL0 makes the
// geometry and wide workers index the mask table by trunc(l0 * 65535) mod
// 65536 instead of t (the gradient-luminance operator does so).
//
// Optional policy members (absent means off):
//   static constexpr bool kCentreFromSource = true;
//     the geometry and wide workers recompute the centre luminance from the
//     source pixel (MP_TMSourceLuminance) instead of reading the plane: that
//     l0 enters tone and dark compression, and t' = trunc(l0 * 65535), held
//     to 0 .. 65535, serves as the centre value of the differences and as
//     the mask index. The 3 x 3 worker keeps reading the plane.
//   static constexpr float kSmallCentre, kSmallDirect, kSmallDiagonal;
//     fixed weights of the 3 x 3 worker's centre, direct and diagonal
//     neighbours instead of the weight-table entries.
// A job block without a column table (columns null) is served by arithmetic
// wrapping and clamping, so a caller that may not allocate can omit it.
//
// Finishing chain per pixel (c0 = source * 1/65535, l0 = t * 1/65535):
//   1 tone compression with the power table, giving c0b;
//   2 the operator's rule, giving ce;
//   3 brightness damping and dark compression;
//   4 edge protection (tmedgeprotectmul >= 0.001);
//   5 mask curve (the 3 x 3 worker mixes on the 0 .. 65535 scale);
//   6 geometry worker only: layer method and opacity, geometry opacity;
//   7 clamp to 0 .. 1 and store trunc(value * 65535).
//
// The walk of the geometry and wide workers samples rows and columns on the
// loop-step grid starting at -R (rows) and -lx[500 + ky] (columns); samples
// farther than R from the centre in either direction count with weight 0,
// so an lx wider than R never reads weight-table entries of earlier calls.
// A pixel for which the grid yields no sample at all (a picture narrower than
// the loop step, or a large loop step with a tiny radius) is weighed by its
// own centre sample alone instead of dividing by a zero sum.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/tone_tables.h"
#include "engine/tonemap/tm_frame.h"

// ---------------------------------------------------------------------------
// Walk bounds

// Smallest start + j * step (j >= 0) that is at least `low`.
inline int MP_TMFirstOnGrid(int start, int low, int step) {
  if (start >= low) return start;
  return start + ((low - start + step - 1) / step) * step;
}

// Rows ky = first, first + s, ... <= last of the footprint of pixel row y.
// Panorama off: first on the grid from -R at or below the top row; panorama
// on: -R, or exactly -y when the footprint reaches above the picture.
inline void MP_TMWalkRows(int y, int height, int radius, int step, int panorama, int* first, int* last) {
  if (panorama) *first = y - radius < 0 ? -y : -radius;
  else *first = MP_TMFirstOnGrid(-radius, -y, step);
  *last = y + radius >= height - 1 ? height - 1 - y : radius;
}

// Columns kx = first, first + s, ... <= last of row half width L for pixel
// column x. Panorama off: inside the picture; panorama on: the whole row (the
// caller wraps each column). Both confined to -R .. R.
inline void MP_TMWalkColumns(int x, int width, int halfWidth, int radius, int step, int panorama, int* first,
                             int* last) {
  const int low = panorama ? -radius : (-x > -radius ? -x : -radius);
  *first = MP_TMFirstOnGrid(-halfWidth, low, step);
  int hi = halfWidth < radius ? halfWidth : radius;
  if (!panorama && x + hi > width - 1) hi = width - 1 - x;
  *last = hi;
}

// Column of x + kx wrapped into 0 .. w - 1 through the column table, or by
// arithmetic for offsets beyond it (a footprint row wider than the picture).
inline int MP_TMWrapColumn(const int* columns, int x, int kx, int width) {
  const int j = width + x + kx;
  if (columns && j >= 0 && j < 3 * width) return columns[j];
  const int c = (x + kx) % width;
  return c < 0 ? c + width : c;
}

// ---------------------------------------------------------------------------
// Finishing chain

// Step 1: v = p[2][0] * 0.99 + 0.01, a = (l0 - (1 - v)) / v; for a > 0 every
// channel moves towards the power table by a.
inline MP_Color3 MP_TMToneCompress(const MP_Color3& c0, float l0, float lightCompression, const float* power) {
  const float v = lightCompression * 0.99f + 0.01f;
  const float a = (l0 - (1.0f - v)) / v;
  if (!(a > 0.0f)) return c0;
  auto ch = [&](float c) {
    const float s = c * 65535.0f;
    const int i = s > 0.0f ? (static_cast<int>(s) & 0xFFFF) : 0;
    return a * power[i] + (1.0f - a) * c;
  };
  return {ch(c0.r), ch(c0.g), ch(c0.b)};
}

// Step 3: brightness damping and dark compression.
inline MP_Color3 MP_TMDampDark(const MP_Color3& ce, const MP_Color3& c0b, float l0, const MP_Params* p) {
  float q = p->lumr * ce.r + p->lumg * ce.g + p->lumb * ce.b;
  q = q < 0.0f ? 0.0f : (q > 1.0f ? 1.0f : q);
  const float d = 1.0f - MP_TM_DAMPBRIGHTNESS * q;
  const float x = (0.5f - l0) * 2.0f;
  const float x2 = x * x;
  const float hh = x2 * x2 * x2;
  const float k = (1.0f - hh) * d;
  return {k * ce.r + (1.0f - k) * c0b.r, k * ce.g + (1.0f - k) * c0b.g, k * ce.b + (1.0f - k) * c0b.b};
}

// Step 4: E = edge table[trunc(dist * S * 65535) mod 65536].
inline MP_Color3 MP_TMEdgeProtect(const MP_Color3& r, const MP_Color3& c0b, float dist, float strength,
                                  const float* edge) {
  const float s = dist * strength * 65535.0f;
  const int i = s > 0.0f ? (s < 2147483520.0f ? static_cast<int>(s) & 0xFFFF : 65535) : 0;
  const float e = edge[i];
  return {e * r.r + (1.0f - e) * c0b.r, e * r.g + (1.0f - e) * c0b.g, e * r.b + (1.0f - e) * c0b.b};
}

// Steps 1 to 4, with the centre luminance l0 given.
template <class Op>
inline MP_Color3 MP_TMChain(const typename Op::Sums& sums, const MP_Color3& c0, int t, float l0,
                            const MP_TMJobBlock& b, const MP_Params* p, const float* power, const float* edge,
                            bool edgeOn) {
  const MP_Color3 c0b = MP_TMToneCompress(c0, l0, b.lightCompression, power);
  float dist = 0.0f;
  const MP_Color3 ce = Op::rule(sums, c0b, t, l0, b, &dist);
  MP_Color3 r = MP_TMDampDark(ce, c0b, l0, p);
  if (edgeOn) r = MP_TMEdgeProtect(r, c0b, dist, b.strength, edge);
  return r;
}

// Steps 1 to 4 with l0 = t / 65535.
template <class Op>
inline MP_Color3 MP_TMChain(const typename Op::Sums& sums, const MP_Color3& c0, int t, const MP_TMJobBlock& b,
                            const MP_Params* p, const float* power, const float* edge, bool edgeOn) {
  return MP_TMChain<Op>(sums, c0, t, static_cast<float>(t) * MP_TM_INV65535, b, p, power, edge, edgeOn);
}

// ---------------------------------------------------------------------------
// Centre recomputed from the source pixel

template <class Op>
constexpr bool MP_TMCentreFromSource() {
  if constexpr (requires { Op::kCentreFromSource; }) return Op::kCentreFromSource;
  else return false;
}

// l0 = lumr R + lumg G + lumb B on the 0 .. 1 scale, or with the per-pixel
// option the colour map's 1.15 fixed-point weights u / 32767 in their place.
inline float MP_TMSourceLuminance(const MP_Color3& c0, const uint16_t* u, bool perPixel, const MP_Params* p) {
  if (perPixel && u) {
    const float k = 1.0f / 32767.0f;
    return static_cast<float>(u[0]) * k * c0.r + static_cast<float>(u[1]) * k * c0.g +
           static_cast<float>(u[2]) * k * c0.b;
  }
  return p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
}

// trunc(l0 * 65535) held to 0 .. 65535: weights summing above 1 (or colour
// map weights above 32767) give luminances beyond 1, which must not index
// past the 65,536-entry tables.
inline int MP_TMCentreIndex(float l0) {
  const float s = l0 * 65535.0f;
  if (!(s > 0.0f)) return 0;
  return s >= 65535.0f ? 65535 : static_cast<int>(s);
}

// ---------------------------------------------------------------------------
// Workers

// Geometry worker (kGeometry) and wide worker: the full neighbourhood walk.
template <class Op, bool kGeometry>
void MP_TMNeighbourhoodWorker(TaskFuncParams tp) {
  const MP_TMJobBlock& b = *static_cast<const MP_TMJobBlock*>(tp.context);
  const MP_Params* p = tp.params;
  const int w = b.width;
  const int h = b.height;
  const int radius = b.radius;
  const int step = b.loopstep;
  const int pano = b.panorama;
  const float* power = MP_GetTMPowerTable();
  const float* edge = MP_GetTMDampTable();
  const bool edgeOn = p->tmedgeprotectmul >= 0.001f;
  const float* inv = MP_TMInvDiffLUT;
  const uint16_t* plane = b.luminance;
  const float centreWeight = MP_TMWeightRow(0)[0] * inv[0];
  constexpr bool kFromSource = MP_TMCentreFromSource<Op>();
  const bool perPixel = kFromSource && MP_UI_GetLuminanceAutoPerPixel() >= 1;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    int ky1 = 0, ky2 = 0;
    MP_TMWalkRows(y, h, radius, step, pano, &ky1, &ky2);
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      const uint16_t* in = b.source + 3 * i;
      uint16_t* out = b.result + 3 * i;
      const MP_Color3 c0 = MP_readPixel16(in);
      float g = 1.0f;
      if (kGeometry && p->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, w, h, 7, p);
        if (g <= 0.0f) {
          MP_writePixel16(out, c0);
          continue;
        }
      }
      int t = plane[i];
      float l0 = static_cast<float>(t) * MP_TM_INV65535;
      if constexpr (kFromSource) {
        l0 = MP_TMSourceLuminance(c0, b.colmap ? b.colmap + 3 * i : nullptr, perPixel, p);
        t = MP_TMCentreIndex(l0);
      }
      typename Op::Sums sums{};
      for (int ky = ky1; ky <= ky2; ky += step) {
        const float* wrow = MP_TMWeightRow(ky);
        const size_t rowBase = static_cast<size_t>(y + ky) * static_cast<size_t>(w);
        const uint16_t* prow = plane + rowBase;
        const uint16_t* srow = b.source + 3 * rowBase;
        const int halfWidth = p->lx[MP_MAX_KERNEL_HEIGHT + ky];
        int kx1 = 0, kx2 = 0;
        MP_TMWalkColumns(x, w, halfWidth, radius, step, pano, &kx1, &kx2);
        if (pano) {
          for (int kx = kx1; kx <= kx2; kx += step) {
            const int c = MP_TMWrapColumn(b.columns, x, kx, w);
            const int n = prow[c];
            Op::add(sums, wrow[kx] * inv[std::abs(t - n)], t, n, srow + 3 * c);
          }
        } else {
          for (int kx = kx1; kx <= kx2; kx += step) {
            const int c = x + kx;
            const int n = prow[c];
            Op::add(sums, wrow[kx] * inv[std::abs(t - n)], t, n, srow + 3 * c);
          }
        }
      }
      if (!(sums.w > 0.0f)) {
        sums = typename Op::Sums{};
        Op::add(sums, centreWeight, t, t, in);
      }
      MP_Color3 r = MP_TMChain<Op>(sums, c0, t, l0, b, p, power, edge, edgeOn);
      int maskIndex = t;
      if constexpr (Op::kMaskIndexFromL0) maskIndex = static_cast<int>(l0 * 65535.0f) & 0xFFFF;
      const float m = MP_TMMaskLUT[maskIndex];
      r = {m * r.r + (1.0f - m) * c0.r, m * r.g + (1.0f - m) * c0.g, m * r.b + (1.0f - m) * c0.b};
      if constexpr (kGeometry) {
        MP_calcLayerMethodOpacity(c0, r, b.layerMethod, b.layerOpacity);
        if (g < 1.0f) MP_calcGeometryMethod(c0, r, g);
      }
      MP_writePixel16(out, r);
    }
  }
}

// 3 x 3 worker: rows y - 1 .. y + 1 held inside the picture, columns wrapped
// (panorama) or clamped through the column table at the edge columns.
template <class Op>
void MP_TMSmallWorker(TaskFuncParams tp) {
  const MP_TMJobBlock& b = *static_cast<const MP_TMJobBlock*>(tp.context);
  const MP_Params* p = tp.params;
  const int w = b.width;
  const int h = b.height;
  const float* power = MP_GetTMPowerTable();
  const float* edge = MP_GetTMDampTable();
  const bool edgeOn = p->tmedgeprotectmul >= 0.001f;
  const float* inv = MP_TMInvDiffLUT;
  const uint16_t* plane = b.luminance;
  float wCentre = MP_TMWeightRow(0)[0] * inv[0];
  float wDirect = MP_TMWeightRow(-1)[0];
  float wDiagonal = MP_TMWeightRow(-1)[-1];
  if constexpr (requires { Op::kSmallDirect; }) {
    wCentre = Op::kSmallCentre;
    wDirect = Op::kSmallDirect;
    wDiagonal = Op::kSmallDiagonal;
  }
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const int ya = y > 0 ? y - 1 : 0;
    const int yb = y < h - 1 ? y + 1 : h - 1;
    const uint16_t* pa = plane + static_cast<size_t>(ya) * w;
    const uint16_t* pc = plane + static_cast<size_t>(y) * w;
    const uint16_t* pb = plane + static_cast<size_t>(yb) * w;
    const uint16_t* sa = b.source + static_cast<size_t>(ya) * w * 3;
    const uint16_t* sc = b.source + static_cast<size_t>(y) * w * 3;
    const uint16_t* sb = b.source + static_cast<size_t>(yb) * w * 3;
    for (int x = 0; x < w; ++x) {
      int xl = x - 1, xr = x + 1;
      if (x == 0 || x == w - 1) {
        if (b.columns) {
          xl = b.columns[w + x - 1];
          xr = b.columns[w + x + 1];
        } else if (b.panorama) {
          xl = (x + w - 1) % w;
          xr = (x + 1) % w;
        } else {
          xl = x > 0 ? x - 1 : 0;
          xr = x < w - 1 ? x + 1 : w - 1;
        }
      }
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      const uint16_t* in = b.source + 3 * i;
      const MP_Color3 c0 = MP_readPixel16(in);
      const int t = pc[x];
      typename Op::Sums sums{};
      Op::add(sums, wCentre, t, t, in);
      auto sample = [&](const uint16_t* prow, const uint16_t* srow, int c, float wk) {
        const int n = prow[c];
        Op::add(sums, wk * inv[std::abs(t - n)], t, n, srow + 3 * c);
      };
      sample(pa, sa, x, wDirect);
      sample(pc, sc, xl, wDirect);
      sample(pc, sc, xr, wDirect);
      sample(pb, sb, x, wDirect);
      sample(pa, sa, xl, wDiagonal);
      sample(pa, sa, xr, wDiagonal);
      sample(pb, sb, xl, wDiagonal);
      sample(pb, sb, xr, wDiagonal);
      const MP_Color3 r = MP_TMChain<Op>(sums, c0, t, b, p, power, edge, edgeOn);
      const float mm = MP_TMMaskLUT[t] * 65535.0f;
      auto mix = [&](float c, float rc) {
        float v = (65535.0f - mm) * c + mm * rc;
        v = v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f;
        return static_cast<uint16_t>(v);
      };
      uint16_t* out = b.result + 3 * i;
      out[0] = mix(c0.r, r.r);
      out[1] = mix(c0.g, r.g);
      out[2] = mix(c0.b, r.b);
    }
  }
}

template <class Op>
TaskFunc MP_TMSelectWorker(MP_TMWorkerKind kind) {
  switch (kind) {
    case MP_TMWorkerKind::Geometry:
      return &MP_TMNeighbourhoodWorker<Op, true>;
    case MP_TMWorkerKind::Wide:
      return &MP_TMNeighbourhoodWorker<Op, false>;
    default:
      return &MP_TMSmallWorker<Op>;
  }
}
