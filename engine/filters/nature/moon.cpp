/*
 * Renders a moon into a separate 16-bit RGB layer and adds that layer to the picture. One job
 * record serves three runs in a fixed order: the disc overwrites layer pixels, the halo adds to
 * them with a larger radius, and the last run combines layer and source into the destination. The
 * disc and halo runs count rows of the moon, not of the picture, and share the shading and column
 * walk. Radius and reach are rewritten between them, so a run must be complete before the next is
 * set up.
 */
#include "engine/filters/nature/moon.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"

namespace {

struct MoonJob {
  // Has to stay the first member: the last run passes &job.frame as context and MoonRows casts it
  // back to MoonJob.
  EffectJobRecord frame;  // source, output: the destination, third: the moon layer
  uint16_t* layer = nullptr;
  const uint8_t* texture = nullptr;
  int tw = 0, th = 0;
  int cx = 0, cy = 0;
  float radius = 1.0f;  // R (disc) or R2 (halo)
  // Offsets run from -reach to reach - 1. As reach is (int)(radius + 1), this half-open range
  // still holds each offset shorter than the radius.
  int reach = 1;        // I_d or I_h
  float L[3] = {0.0f, 0.0f, 0.0f};
  float L2 = 0.0f;      // |L|^2
  float colour[3] = {1.0f, 1.0f, 1.0f};  // c x 65535
  float halo = 0.0f;    // phase strength
  float haloAmount[3] = {0.0f, 0.0f, 0.0f};
  bool panorama = false;
  float intensity = 0.0f;
};

// The shading of offset (dx, dy) inside the radius: false where the ball
// is dark (or outside); d and beta otherwise.
bool Shade(const MoonJob& j, int dx, int dy, float* d, float* beta) {
  // The height z is sqrt(1 - d), not the sqrt(1 - d * d) of a true sphere, so (ux, uy, z) is not
  // of unit length and beta has to divide by its length as well as by that of L. At the centre of
  // a full moon L is about (0, 0, -2), q is -2 and beta is 2 / 2 * 0.99 + 0.01 = 1.
  const float R = j.radius;
  *d = std::sqrt(static_cast<float>(dx * dx + dy * dy)) / R;
  // Keeps 1 - d positive for the root below. On a false return beta is not set, so callers must
  // leave the pixel alone.
  if (!(*d < 1.0f)) return false;
  const float z = std::sqrt(1.0f - *d);
  const float ux = static_cast<float>(dx) / R, uy = static_cast<float>(dy) / R;
  const float q = ux * j.L[0] + uy * j.L[1] + z * j.L[2];
  // A negative product means lit: L points away from the light. At phase 0 L is (0, 0, 2), q is
  // positive all over the disc and nothing is drawn.
  if (!(q < 0.0f)) return false;
  *beta = -q / std::sqrt((ux * ux + uy * uy + z * z) * j.L2) * z * 0.99f + 0.01f;
  return true;
}

// The columns of the row's offsets, -reach .. reach - 1: off the picture
// not drawn, in panorama mode wrapped.
template <typename Draw>
void ForColumns(const MoonJob& j, Draw&& draw) {
  const int W = j.frame.width;
  int first = -j.reach, end = j.reach;
  if (!j.panorama) {
    if (first < -j.cx) first = -j.cx;
    if (end > W - j.cx) end = W - j.cx;
  }
  for (int dx = first; dx < end; ++dx) {
    int x = j.cx + dx;
    if (j.panorama) {
      // The remainder takes the sign of x, hence the correction: with W = 100, column 105 becomes
      // 5, and -5 stays -5 until W is added to give 95.
      x %= W;
      if (x < 0) x += W;
    }
    draw(dx, x);
  }
}

// Row r of the run is offset dy = r - reach from the centre. Different r give different picture
// rows, so parallel jobs never write the same row of the layer.
void DiscRows(TaskFuncParams tp) {
  const MoonJob& j = *static_cast<const MoonJob*>(tp.context);
  const float Id = static_cast<float>(j.reach);
  for (int r = tp.firstRow; r < tp.endRow; ++r) {
    const int dy = r - j.reach, y = j.cy + dy;
    if (y < 0 || y >= j.frame.height) continue;
    // Maps offsets -reach .. reach - 1 onto 0 up to just below the texture height; the centre row,
    // dy = 0, reads the middle of the texture.
    const float ty = (static_cast<float>(dy) / Id * 0.5f + 0.5f) * static_cast<float>(j.th);
    uint16_t* row = j.layer + static_cast<size_t>(y) * static_cast<size_t>(j.frame.width) * 3u;
    ForColumns(j, [&](int dx, int x) {
      float d, beta;
      if (!Shade(j, dx, dy, &d, &beta)) return;
      float t[3];
      MP_getBilinearPixel8(t, static_cast<float>(j.tw) * (static_cast<float>(dx) / Id * 0.5f + 0.5f), ty, j.tw, j.th,
                           j.texture);
      for (int c = 0; c < 3; ++c) {
        const int v = static_cast<int>(t[c] * j.colour[c] * beta);
        row[x * 3 + c] = static_cast<uint16_t>(v > 65535 ? 65535 : v);
      }
    });
  }
}

// Adds to what the disc left, so it has to run second; the disc overwrites and would erase the
// halo. The factor 1 - d fades the light to nothing at the halo's edge. Where a wrapped halo meets
// a column again, its light is added again.
void HaloRows(TaskFuncParams tp) {
  const MoonJob& j = *static_cast<const MoonJob*>(tp.context);
  for (int r = tp.firstRow; r < tp.endRow; ++r) {
    const int dy = r - j.reach, y = j.cy + dy;
    if (y < 0 || y >= j.frame.height) continue;
    uint16_t* row = j.layer + static_cast<size_t>(y) * static_cast<size_t>(j.frame.width) * 3u;
    ForColumns(j, [&](int dx, int x) {
      float d, beta;
      if (!Shade(j, dx, dy, &d, &beta)) return;
      const float g = j.halo * (1.0f - d) * beta;
      for (int c = 0; c < 3; ++c) {
        // Summed as int and held to 65535 before the cast, since a 16-bit sum would wrap from
        // bright to dark.
        const int v = static_cast<int>(row[x * 3 + c]) + static_cast<int>(g * j.haloAmount[c]);
        row[x * 3 + c] = static_cast<uint16_t>(v > 65535 ? 65535 : v);
      }
    });
  }
}

// Both forms reduce to p + l * I: the picture keeps its full value and the layer is added with the
// intensity. With I = 0.5, a picture value of 40000 and a layer value of 20000, the integer form
// gives (8192 * 40000 + 8192 * 60000) >> 14 = 50000.
template <bool Masked>
void MoonRows(TaskFuncParams tp) {
  const MoonJob& j = *static_cast<const MoonJob*>(tp.context);
  const EffectJobRecord& r = j.frame;
  const int e = static_cast<int>(j.intensity * 16384.0f);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3u;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3u;
      const uint16_t* s = r.source + i;
      const uint16_t* m = r.third + i;
      if constexpr (Masked) {
        MP_effectMaskedPixel(s, r.output + i, x, y, r, tp.params, [&]() {
          const MP_Color3 p = MP_readPixel16(s), l = MP_readPixel16(m);
          const float I = j.intensity;
          return MP_Color3{MP_MinF(1.0f, (1.0f - I) * p.r + (l.r + p.r) * I),
                           MP_MinF(1.0f, (1.0f - I) * p.g + (l.g + p.g) * I),
                           MP_MinF(1.0f, (1.0f - I) * p.b + (l.b + p.b) * I)};
        });
      } else {
        for (int c = 0; c < 3; ++c) {
          // The intensity comes from its control without being held to 0..1, so the sum is formed
          // in 64 bits and limited at both ends.
          const int64_t v =
              ((16384 - e) * static_cast<int64_t>(s[c]) + e * (static_cast<int64_t>(m[c]) + s[c])) >> 14;
          r.output[i + c] = static_cast<uint16_t>(v > 65535 ? 65535 : (v < 0 ? 0 : v));
        }
      }
    }
  }
}

// The moon's own rows -reach .. reach - 1 in the frame's job arithmetic
// (the pass count of the picture's height), no progress.
void RunMoonRows(TaskFunc worker, MoonJob* job, MP_Params* params) {
  const int T = MP_artThreadCount();
  MP_RunPasses(worker, MP_kernelJobTemplate(job, params), 2 * job->reach, MP_PassCount(job->frame.height, T), 0, T);
}

}  // namespace

int MP_calcPixelMoon(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                     MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MoonJob job;
  job.texture = static_cast<const uint8_t*>(MP_UI_GetTextureData(MP_MOON_TEXTURE_SLOT));
  job.tw = MP_UI_GetTextureWidth(MP_MOON_TEXTURE_SLOT);
  job.th = MP_UI_GetTextureHeight(MP_MOON_TEXTURE_SLOT);
  if (!job.texture || job.tw <= 0 || job.th <= 0 || MP_UI_GetTextureBytesPerPixel(MP_MOON_TEXTURE_SLOT) != 3) {
    std::fprintf(stderr, "MP_calcPixelMoon: texture slot %d (nat_moon.dat) is not available\n",
                 MP_MOON_TEXTURE_SLOT);
    return MP_lightNoTexture(source, destination, width, height);
  }
  uint16_t* layer = MP_effectScratch(width, height);
  if (!layer) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // The disc writes only lit pixels, the halo adds, and the last run reads each pixel of the
  // layer, so anything left in the scratch buffer would show in the picture.
  std::memset(layer, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 6u);

  job.frame.width = width;
  job.frame.height = height;
  MP_effectReadCombo(job.frame, params, 6, 7);
  job.layer = layer;
  job.panorama = MP_UI_GetPanoramaMode() != 0;
  // Controls held to 0..1, so that the moon's reach stays within a few
  // picture sizes whatever a damaged preset holds.
  const float size = MP_ClampF(params->p[0][0], 0.0f, 1.0f);
  const float phase = MP_ClampF(params->p[1][0], 0.0f, 1.0f);
  const float glow = MP_ClampF(params->p[4][0], 0.0f, 1.0f);
  const float psf = params->previewscalingfactor;
  const float shorter = static_cast<float>(width < height ? width : height);
  // The added 1 keeps the radius at 1 or more, so Shade never divides by zero. A shorter side of
  // 1000 with size 0.5 gives 251.
  const float R = (psf > 0.0f ? shorter * (size * psf) / psf : shorter * size) * 0.5f + 1.0f;
  const float phi = phase * 3.1415927f * 2.0f;
  // One turn of the phase swings the light around the ball. At phase 0.25 L is about (2, -0.4, 0),
  // so chiefly the left half is lit; at 0.75 the signs turn and it is the right half.
  job.L[0] = 2.0f * std::sin(phi);
  job.L[1] = -0.4f * std::sin(phi);
  job.L[2] = 2.0f * std::cos(phi);
  job.L2 = job.L[0] * job.L[0] + job.L[1] * job.L[1] + job.L[2] * job.L[2];
  const float f = MP_ClampF(params->p[3][0], 0.0f, 1.0f) * 2.0f;
  float c[3];
  // Two straight blends that meet at f = 1 in (255, 240, 96), so the colour does not jump there. A
  // control of 0.25 gives f = 0.5 and (255, 247.5, 175.5) before the division.
  if (f < 1.0f) {
    c[0] = (f * 255.0f + (1.0f - f) * 255.0f) / 255.0f;
    c[1] = (f * 240.0f + (1.0f - f) * 255.0f) / 255.0f;
    c[2] = (f * 96.0f + (1.0f - f) * 255.0f) / 255.0f;
  } else {
    const float g = f - 1.0f;
    c[0] = ((1.0f - g) * 255.0f + g * 255.0f) / 255.0f;
    c[1] = ((1.0f - g) * 240.0f + g * 96.0f) / 255.0f;
    c[2] = ((1.0f - g) * 96.0f + g * 32.0f) / 255.0f;
  }
  for (int k = 0; k < 3; ++k) {
    job.colour[k] = c[k] * 65535.0f;
    // With glow 0 this is 0, so the halo run, then as large as the disc, adds nothing.
    job.haloAmount[k] = c[k] * 65535.0f * (glow * 3.0f) * 0.25f;
  }
  // A triangle over the phase: 0 at new moon, 0.75 at a quarter, 1.5 at full moon.
  job.halo = (1.0f - std::fabs(phase - 0.5f) * 2.0f) * 1.5f;
  // The centre may lie up to one picture size outside, so a moon can be partly or wholly off the
  // picture; the bounds also keep the cast within int.
  job.cx = static_cast<int>(static_cast<float>(width) * MP_ClampF(params->p[5][0], -1.0f, 2.0f));
  job.cy = static_cast<int>(static_cast<float>(height) * MP_ClampF(params->p[5][1], -1.0f, 2.0f));

  job.radius = R;
  job.reach = static_cast<int>(R + 1.0f);
  RunMoonRows(DiscRows, &job, params);
  const float R2 = R * (glow * 3.0f * 2.0f + 1.0f);
  job.radius = R2;
  job.reach = static_cast<int>(R2 + 1.0f);
  RunMoonRows(HaloRows, &job, params);

  job.intensity = params->p[2][0];
  job.frame.source = source;
  // No scratch copy is needed here: MoonRows reads only the source pixel at the position it
  // writes, so destination and source may be one buffer.
  job.frame.output = destination;
  job.frame.third = layer;
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? MoonRows<true> : MoonRows<false>, &job.frame, params);
  return MP_SUCCESS;
}
