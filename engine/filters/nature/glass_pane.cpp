/*
 * Bends and shades the picture as if seen through a relief: for each pixel a tiled texture sample
 * gives both a shift of the source point and a surface slope that is lit from a chosen position.
 * The entry function derives the constants once into a job record, which the row workers then only
 * read. The workers sample the source away from their own pixel, so they write to the scratch
 * buffer and the result is copied over after the passes.
 */
#include "engine/filters/nature/glass_pane.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/filters/nature/geometry_map.h"

namespace {

// The frame must stay the first member: the passes are handed its address, and the workers cast
// that back to the whole job.
struct GlassJob {
  EffectJobRecord frame;  // third: the texture
  int tw = 0, th = 0;
  float lx = 0.0f, ly = 0.0f, L2 = 1.0f;
  // Texture coordinates are pixel times ax, ay minus ox, oy, all in texels.
  float ax = 0.0f, ay = 0.0f, ox = 0.0f, oy = 0.0f;
  // B2 scales the shading; rx and ry are the full shift ranges in pixels.
  float B2 = 0.0f, rx = 0.0f, ry = 0.0f;
};

// A source point held to the picture's first and last column and row (the
// clamped sampler's edge pixels; a non-number reads the first).
inline float Held(float v, int size) {
  if (!(v > 0.0f)) return 0.0f;
  const float last = static_cast<float>(size - 1);
  return v > last ? last : v;
}

// The refracted, shaded colour of pixel (x, y), not clamped.
MP_Color3 GlassEffect(const GlassJob& job, int x, int y) {
  const EffectJobRecord& r = job.frame;
  const float X = static_cast<float>(x), Y = static_cast<float>(y);
  float t[3];
  MP_getBilinearPixel16Wrap(t, X * job.ax - job.ox, Y * job.ay - job.oy, job.tw, job.th, r.third);
  // Turns a sample into a slope: 0.5 is flat, 0 gives 2 and 1 gives -2.
  const float nx = -(t[0] * 4.0f - 2.0f);
  const float ny = -(t[2] * 4.0f - 2.0f);
  const float q = ny * job.ly + nx * job.lx + 1.0f;
  // The cosine of the angle between the normal (nx, ny, 1) and the light (lx, ly, 1). Both lengths
  // are at least 1, so the division is sound; a slope facing away gets 0.
  const float shade = q > 0.0f ? q / std::sqrt((ny * ny + nx * nx + 1.0f) * job.L2) : 0.0f;
  const float sx = Held((t[0] - 0.5f) * job.rx + X, r.width);
  const float sy = Held((t[2] - 0.5f) * job.ry + Y, r.height);
  float u[3];
  MP_getBilinearPixel16(u, sx, sy, r.width, r.height, r.source);
  // At full refraction, shade 1 gives a gain of 1.5 and shade 0 gives 0.5. At refraction 0 the
  // gain is 1 and the shift 0, so the picture comes through unchanged.
  const float f = (shade - 0.5f) * job.B2 + 1.0f;
  return {u[0] * f, u[1] * f, u[2] * f};
}

template <bool Masked>
void GlassRows(TaskFuncParams tp) {
  const GlassJob& job = *static_cast<const GlassJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params, [&]() { return GlassEffect(job, x, y); });
      } else {
        // MP_writePixel16 holds each channel to 0..1.
        MP_writePixel16(r.output + i, GlassEffect(job, x, y));
      }
    }
  }
}

}  // namespace

int MP_calcPixelGlasStruct(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const auto* texture = static_cast<const uint16_t*>(MP_UI_GetTextureData(MP_GLASS_TEXTURE_SLOT));
  const int tw = MP_UI_GetTextureWidth(MP_GLASS_TEXTURE_SLOT);
  const int th = MP_UI_GetTextureHeight(MP_GLASS_TEXTURE_SLOT);
  // Six bytes a pixel is required because the sampler reads the texture as three 16-bit values.
  if (!texture || tw <= 0 || th <= 0 || MP_UI_GetTextureBytesPerPixel(MP_GLASS_TEXTURE_SLOT) != 6) {
    std::fprintf(stderr, "MP_calcPixelGlasStruct: texture slot %d (%s) is not available\n", MP_GLASS_TEXTURE_SLOT,
                 MP_GLASS_TEXTURE_FILE);
    if (destination != source)
      std::memmove(destination, source, static_cast<size_t>(width) * static_cast<size_t>(height) * 6u);
    return MP_NOTEXTURE;
  }
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 4, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  GlassJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  job.frame.third = texture;
  MP_effectReadCombo(job.frame, params, 3, 4);
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  const float S = params->p[0][0] * 2.5f + 0.1f;
  const float B = params->p[1][0];
  job.tw = tw;
  job.th = th;
  job.lx = params->p[2][0] - 0.5f;
  job.ly = params->p[2][1] - 0.5f;
  job.L2 = job.ly * job.ly + job.lx * job.lx + 1.0f;
  // Texels per pixel: a 1000 texel texture repeated 1.35 times over 2000 pixels gives 0.675. ox is
  // then 675, so column 1000 reads texel 0.
  job.ax = (1.0f / W) * S * static_cast<float>(tw);
  job.ay = (1.0f / H) * S * static_cast<float>(th);
  job.ox = W * 0.5f * job.ax;
  job.oy = H * 0.5f * job.ay;
  job.B2 = B * B;
  // At B = 1 and width 4000 this is 200, so a sample moves the source point by at most 100 pixels
  // to either side.
  job.rx = W * 0.05f * B;
  job.ry = H * 0.05f * B;
  // Asked only after the geometry tables are prepared and the blend row is read, since the answer
  // depends on both.
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? GlassRows<true> : GlassRows<false>, &job.frame, params, 4);
  MP_effectFinish(scratch, destination, width, height, false);
  return MP_SUCCESS;
}
