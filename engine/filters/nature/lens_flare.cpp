/*
 * Adds twenty glowing discs, rings and streaked spots to the picture, strung along the line from
 * the light source through the picture centre. The entry function turns a fixed table of elements
 * into placed ones with radius, colour and bounds, and the row worker sums their light onto each
 * pixel. The sums go straight into the destination. When a mask, method or opacity applies, the
 * unfiltered picture is first kept in the scratch buffer and a second run blends the two.
 */
#include "engine/filters/nature/lens_flare.h"

#include <cmath>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

// One table entry in relative units; MP_calcPixelLensFlare scales it to the picture, while kind
// and streak are read directly by the row worker.
struct Element {
  float r, g, b, size, t;
  int kind;
  float streak;
};

// Colour weights, size (fraction of half the shorter side), place on the
// axis (0 light source, 1 centre, 2 mirrored), kind, streak weight.
constexpr Element kElements[20] = {
    {0.12f, 0.12f, 0.26f, 0.11f, -0.72f, 3, 0.5f}, {0.12f, 0.28f, 0.16f, 0.04f, -0.55f, 2, 0.2f},
    {0.16f, 0.15f, 0.10f, 0.15f, -0.30f, 1, 0.2f}, {0.80f, 0.80f, 0.80f, 2.00f, 0.0f, 2, 1.0f},
    {0.80f, 0.80f, 0.80f, 2.00f, 0.0f, 5, 0.0f},   {0.08f, 0.04f, 0.04f, 0.43f, 0.0f, 4, 0.3f},
    {0.10f, 0.10f, 0.26f, 0.10f, 0.55f, 3, 0.5f},  {0.12f, 0.12f, 0.26f, 0.20f, 0.60f, 3, 0.5f},
    {0.15f, 0.20f, 0.25f, 0.13f, 0.65f, 3, 0.5f},  {0.18f, 0.17f, 0.12f, 0.11f, 0.90f, 3, 0.5f},
    {0.10f, 0.30f, 0.10f, 0.01f, 1.05f, 2, 0.2f},  {0.10f, 0.20f, 0.10f, 0.02f, 1.20f, 2, 0.2f},
    {0.18f, 0.17f, 0.12f, 0.12f, 1.38f, 3, 0.5f},  {0.18f, 0.17f, 0.12f, 0.17f, 1.53f, 3, 0.5f},
    {0.18f, 0.17f, 0.12f, 0.08f, 1.58f, 3, 0.5f},  {0.08f, 0.14f, 0.06f, 0.09f, 1.82f, 3, 0.5f},
    {0.06f, 0.08f, 0.16f, 0.04f, 1.85f, 2, 0.2f},  {0.19f, 0.17f, 0.04f, 0.28f, 2.30f, 3, 0.5f},
    {0.10f, 0.10f, 0.10f, 0.50f, 2.70f, 4, 0.3f},  {0.09f, 0.05f, 0.03f, 0.90f, 3.30f, 4, 0.3f},
};
constexpr int kCount = 20;

// One element placed on the picture.
struct Placed {
  // r is the radius in pixels. outer and inner are limits on the distance already raised to the
  // exponent, and inv is 1 / outer, so the worker needs no root to reject a pixel.
  float xc, yc, r, outer, inner, inv;
  float colour[3];
  int minc, maxc;  // columns, held to the picture (minc > maxc: none)
  float top, bottom;
};

// The frame comes first because the passes are given its address and FlareRows casts that back to
// the whole job.
struct FlareJob {
  EffectJobRecord frame;  // source: the picture; output: the destination
  float exponent = 2.0f;
  bool circle = true;
  float streaks = 3.0f, strength = 0.0f;
  Placed elements[kCount];
};

// A float column held to lo..hi before it becomes an int (a non-number: lo).
int Column(float v, int lo, int hi) {
  // With lo = -1 a position left of the picture yields -1, which the caller tells apart from
  // column 0.
  if (!(v > static_cast<float>(lo))) return lo;
  if (v >= static_cast<float>(hi)) return hi;
  return static_cast<int>(v);
}

// Turns v, which falls from the centre to 0 at the rim, into brightness. Kind 1 peaks at v = 0.1,
// near the rim, and kind 3 is the same with a curved rise. Kind 4 is a thin ring lit only for v up
// to 0.1 with its peak at 0.05. Kind 2 and the default are glows that fade as the square and the
// fourth power.
float KindWeight(int kind, float v) {
  switch (kind) {
    case 1:
    case 3: {
      const float u = kind == 1 ? 1.0f - v : 1.0f - std::sqrt(std::sqrt(v * v * v));
      return u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
    }
    case 2:
      return v * v;
    case 4: {
      const float u = 1.0f - v;
      if (u < 0.9f) return 0.0f;
      return u < 0.95f ? (u - 0.9f) * 20.0f : 1.0f - (u - 0.95f) * 20.0f;
    }
    default:
      return v * v * v * v;
  }
}

void FlareRows(TaskFuncParams tp) {
  const FlareJob& j = *static_cast<const FlareJob*>(tp.context);
  const EffectJobRecord& r = j.frame;
  int active[kCount];
  float dyi[kCount], pi[kCount];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const float fy = static_cast<float>(y);
    int n = 0;
    for (int e = 0; e < kCount; ++e) {
      const Placed& el = j.elements[e];
      // Narrows the twenty elements to those crossing this row, so the pixel loop tests only
      // these. The negated comparison also drops an element whose bounds are not numbers.
      if (el.minc > el.maxc || !(el.top <= fy && fy <= el.bottom)) continue;
      active[n++] = e;
      dyi[e] = el.yc - fy;
      // The vertical part of the distance is the same for the whole row and is worked out once; it
      // is stored by element number, not by place in the active list.
      pi[e] = j.circle ? dyi[e] * dyi[e] : std::pow(std::fabs(dyi[e]), j.exponent);
    }
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3u;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3u;
      MP_Color3 acc = MP_readPixel16(r.source + i);
      for (int a = 0; a < n; ++a) {
        const int e = active[a];
        const Placed& el = j.elements[e];
        if (x < el.minc || x > el.maxc) continue;
        const float dx = el.xc - static_cast<float>(x);
        // |dx|^e + |dy|^e: exponent 2 gives a circle, smaller values pull the shape in towards a
        // star and larger ones push it out towards a square.
        const float M = (j.circle ? dx * dx : std::pow(std::fabs(dx), j.exponent)) + pi[e];
        if (!(el.inner < M && M < el.outer)) continue;
        const float o = std::sin(std::atan2(dyi[e], dx) * j.streaks);
        const float sw = kElements[e].streak;
        // The streak weight sets how far the angle pattern dims the element: weight 0 leaves it
        // even, while weight 1 at strength 1 swings between 0 and full.
        const float v = ((o * j.strength * 0.5f + 0.5f) * sw + (1.0f - sw)) * (1.0f - std::sqrt(M * el.inv));
        const float w = KindWeight(kElements[e].kind, v);
        acc.r += w * el.colour[0];
        acc.g += w * el.colour[1];
        acc.b += w * el.colour[2];
      }
      MP_writePixel16(r.output + i, acc);
    }
  }
}

}  // namespace

// Form 0 gives 0.4, 0.5 gives 2 and 1 gives 3.6. Values within 0.001 of 2 become exactly 2,
// because the caller compares for equality to choose squaring over the slower pow.
float MP_lensFlareExponent(float form) {
  const float e = ((form - 0.5f) * 0.8f + 0.5f) * 4.0f;
  return std::fabs(e - 2.0f) < 0.001f ? 2.0f : e;
}

int MP_calcPixelLensFlare(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 8, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  FlareJob job;
  job.frame.width = width;
  job.frame.height = height;
  MP_effectReadCombo(job.frame, params, 7, 8);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  // Must happen before the flare is drawn: the destination may be the source buffer, and the blend
  // pass still needs the unfiltered picture.
  if (masked) std::memcpy(scratch, source, static_cast<size_t>(width) * static_cast<size_t>(height) * 6u);

  const float W = static_cast<float>(width), H = static_cast<float>(height);
  const float I = params->p[0][0] * 2.0f, S = params->p[1][0];
  job.exponent = MP_lensFlareExponent(params->p[2][0]);
  job.circle = job.exponent == 2.0f;
  // A whole number from 3 to 50, so the sine pattern meets itself where the angle jumps from pi to
  // -pi. A control of 0.5 gives 23 + 3 = 26 streaks.
  job.streaks = static_cast<float>(static_cast<int>((MP_ClampF(params->p[3][0], 0.0f, 1.0f) + 0.01f) * 47.0f) + 3);
  job.strength = params->p[4][0];
  const float lx = W * params->p[5][0], ly = H * params->p[5][1];
  // The small offset keeps the length above 0 for black, which then normalises to an even 0.577 in
  // each channel.
  float tint[3] = {params->p[6][2] + 0.001f, params->p[6][3] + 0.001f, params->p[6][4] + 0.001f};
  const float len = std::sqrt(tint[0] * tint[0] + tint[1] * tint[1] + tint[2] * tint[2]);
  for (float& t : tint) t = t / len * I;
  const float half = MP_MinF(W, H) * 0.5f, ax = W * 0.5f - lx, ay = H * 0.5f - ly;
  for (int e = 0; e < kCount; ++e) {
    const Element& k = kElements[e];
    Placed& el = job.elements[e];
    // Moves along the axis from the light towards the centre: with width 1000 and the light at
    // 200, ax is 300, so t = 1 lands on 500 and t = 2 on 800.
    el.xc = lx + k.t * ax;
    el.yc = ly + k.t * ay;
    el.r = half * k.size * (S * 2.0f);
    el.outer = job.circle ? el.r * el.r : std::pow(el.r, job.exponent);
    // Only the ring kind gets an inner limit. Its streak weight of 0.3 lets the ring reach in to
    // about 0.857 of the radius at strength 1, so cutting at 0.85 on a circle saves work without
    // clipping it.
    const float ri = el.r * 0.85f;
    el.inner = k.kind == 4 ? (job.circle ? ri * ri : std::pow(ri, job.exponent)) : 0.0f;
    el.inv = el.outer > 0.0f ? 1.0f / el.outer : 1.0f;
    el.colour[0] = k.r * tint[0];
    el.colour[1] = k.g * tint[1];
    el.colour[2] = k.b * tint[2];
    // Bounds tested as floats: an element off the picture (or at a
    // non-number place) is never active.
    el.minc = Column(el.xc - el.r, -1, width);
    el.maxc = Column(el.xc + el.r, -1, width);
    if (el.minc < 0) el.minc = 0;
    if (el.maxc >= width) el.maxc = width - 1;
    // An empty range, minc above maxc, marks the element as absent. Truncation alone would not do:
    // a right edge at -0.5 becomes column 0.
    if (!(el.xc + el.r >= 0.0f && el.xc - el.r < W)) el.minc = 1, el.maxc = 0;
    el.top = el.yc - el.r;
    el.bottom = el.yc + el.r;
  }
  job.frame.source = source;
  job.frame.output = destination;
  // Each pixel is read and written at the same place only, so this run also works when source and
  // destination are one buffer.
  MP_effectRunPasses(FlareRows, &job.frame, params, 1);
  // The destination now holds the finished flare, so it serves as effect image and output at once,
  // while the scratch copy takes over as the unfiltered source.
  if (masked) {
    job.frame.source = scratch;
    job.frame.third = destination;
    MP_effectRunPasses(MP_effectBlendRows, &job.frame, params, -1);
  }
  return MP_SUCCESS;
}
