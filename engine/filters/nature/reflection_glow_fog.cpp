/*
 * Computes three effects that share one pattern: an entry function turns parameter rows into a job
 * record, and row or column tasks read that record while writing separate pixels. The reflection
 * samples other rows, so it builds its result in a scratch picture. The glow copies the source to
 * the destination first and then touches only pixels within its radius, blending with a saved
 * source afterwards when masking is needed. The fog needs just the pixel itself and goes straight
 * to the destination. Jobs live on the caller's stack and must outlast their tasks.
 */
#include "engine/filters/nature/reflection_glow_fog.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"

namespace {

void Progress(float v) {
  int step;
  float offset, scale;
  MP_GetProgressTriple(&step, &offset, &scale);
  ProgressUpdate(step, offset + scale * v);
}

// Counts samples, not pixels or bytes. The operands are widened before multiplying, so large
// pictures do not overflow int.
size_t PixelIndex(int x, int y, int width) {
  return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3u;
}

// ---- Reflection ------------------------------------------------------------

struct ReflectionJob {
  EffectJobRecord frame;  // output: the scratch picture
  float intensity = 0.5f;
  float angle = 0.0f;     // a = 2 "Winkel" - 0.5
  float refraction = 0.0f;
  float horizon = 0.0f;   // row H x y
  float time = 0.0f;      // video position in seconds
};

// The mirrored row of row y (held to 0 .. H - 1) and the fade 1 - sqrt(d).
struct MirrorRow {
  float sy;
  float fade;
};

// Needs y at or below the horizon, since a negative d would make the root NaN. The ripple term
// grows with the square of d, so the water is calm at the horizon. With H = 1000, horizon 600,
// angle 0, no refraction and y = 700, d is 0.1, sy is 500 and the fade about 0.68.
MirrorRow Mirror(const ReflectionJob& j, int y) {
  const float H = static_cast<float>(j.frame.height);
  const float d = (static_cast<float>(y) - j.horizon) / H;
  const float s = std::sqrt(d);
  const float phi = static_cast<float>(y) / H * 3.1415927f;
  const float k = j.refraction;
  const float r = std::sin(phi * 67.73521f * k + j.time * 0.89f) + std::cos(phi * 91.56325f * k - j.time * 1.07f);
  const float A = 0.1f;
  float sy = j.horizon - (j.angle + 1.0f) * H * (d + 3.0f * A * k * r * d * std::fabs(d));
  if (!(sy > 0.0f)) sy = 0.0f;
  if (sy > H - 1.0f) sy = H - 1.0f;
  return {sy, 1.0f - s};
}

// The two weights add up to less than 1 once the fade drops, so the reflection darkens with
// distance. At intensity 0.5 and fade 0.68 the pixel keeps 0.5 of itself and gains 0.34 of the
// mirrored one.
MP_Color3 ReflectionEffect(const ReflectionJob& j, const MirrorRow& m, int x, const MP_Color3& p) {
  float S[3];
  MP_getBilinearPixel16(S, static_cast<float>(x), m.sy, j.frame.width, j.frame.height, j.frame.source);
  const float I = j.intensity, w = m.fade * I;
  return {(1.0f - I) * p.r + w * S[0], (1.0f - I) * p.g + w * S[1], (1.0f - I) * p.b + w * S[2]};
}

// Columns firstRow .. endRow - 1 of every row.
template <bool Masked>
void ReflectionColumns(TaskFuncParams tp) {
  const ReflectionJob& j = *static_cast<const ReflectionJob*>(tp.context);
  const EffectJobRecord& r = j.frame;
  for (int y = 0; y < r.height; ++y) {
    const bool below = static_cast<float>(y) >= j.horizon;
    // Depends on y alone, so it is worked out once per row and not for each column.
    const MirrorRow m = below ? Mirror(j, y) : MirrorRow{0.0f, 0.0f};
    for (int x = tp.firstRow; x < tp.endRow; ++x) {
      const size_t i = PixelIndex(x, y, r.width);
      const uint16_t* s = r.source + i;
      if constexpr (Masked) {
        MP_effectMaskedPixel(s, r.output + i, x, y, r, tp.params, [&]() {
          const MP_Color3 p = MP_readPixel16(s);
          return below ? ReflectionEffect(j, m, x, p) : p;
        });
      } else if (below) {
        MP_writePixel16(r.output + i, ReflectionEffect(j, m, x, MP_readPixel16(s)));
      } else {
        // Copying the three samples avoids a round trip through float that could change them.
        std::memcpy(r.output + i, s, 6);
      }
    }
  }
}

// The column bands: passes of the frame's count, pass i from column
// i / P x W, its jobs ending at (int)(j x W / (J x P) + start), the last at W.
void RunColumnPasses(TaskFunc worker, ReflectionJob* job, MP_Params* params) {
  const int W = job->frame.width, H = job->frame.height;
  const int T = MP_artThreadCount();
  const int P = MP_PassCount(H, T);
  TaskFuncParams base = MP_kernelJobTemplate(job, params);
  int first = 0;
  for (int i = 0; i < P; ++i) {
    const float start = static_cast<float>(i) / static_cast<float>(P) * static_cast<float>(W);
    int end = first;
    for (int k = 1; k <= T; ++k) {
      // For W = 10, T = 2 and P = 2 the ends are 2, 5, 7 and 10. Each job starts where the last
      // one ended, so bands neither overlap nor leave gaps, and an empty band in a narrow picture
      // is skipped.
      end = static_cast<int>(static_cast<float>(k) * static_cast<float>(W) /
                                 (static_cast<float>(T) * static_cast<float>(P)) +
                             start);
      // Rounding could stop the final band short of the last column, so it is forced to W.
      if (end > W || (i == P - 1 && k == T)) end = W;
      if (end > first) {
        TaskFuncParams tp = base;
        tp.firstRow = first;
        tp.endRow = end;
        RunTask(worker, tp);
        first = end;
      }
    }
    // The tasks hold a pointer to the caller's job, so none may still run when this function
    // returns.
    WaitForTasks();
    if (i % 8 == 0) Progress(static_cast<float>(end) / static_cast<float>(W));
  }
}

// ---- Light glow ------------------------------------------------------------

struct GlowJob {
  EffectJobRecord frame;  // source: the picture read; output: the destination
  const float* columns = nullptr;  // |W lx - x|^e
  float exponent = 2.0f, rays = 3.0f, strength = 0.0f;
  float Re = 0.0f, q = 1.0f;
  float lx = 0.0f, ly = 0.0f;      // in pixels
  float channel[3] = {0.0f, 0.0f, 0.0f};
};

void GlowRows(TaskFuncParams tp) {
  const GlowJob& j = *static_cast<const GlowJob*>(tp.context);
  const EffectJobRecord& r = j.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const float oy = j.ly - static_cast<float>(y);
    const float dy = std::pow(std::fabs(oy), j.exponent);
    for (int x = 0; x < r.width; ++x) {
      const float D = dy + j.columns[x];
      // Skipped pixels keep what the destination already holds, which is why the source is copied
      // there first. A radius of 0 gives Re = 0 and lights nothing. Comparing powers with Re
      // avoids taking a root for pixels outside.
      if (!(D < j.Re)) continue;
      // E swings around 0.5 by up to half the strength; without rays the costly angle is not
      // computed.
      const float E = j.strength > 0.0f
                          ? std::sin(std::atan2(oy, j.lx - static_cast<float>(x)) * j.rays) * j.strength * 0.5f + 0.5f
                          : 0.5f;
      // c falls from 1 at the light to 0 at the edge. With exponent 2 and no rays, half the radius
      // gives D x q = 0.25, c = 0.5 and a weight of 0.0625 + 0.0625 = 0.125; the centre gives
      // 1.25.
      const float c = 1.0f - std::sqrt(j.q * D);
      const float weight = (c * E) * (c * E) + c * c * c * c;
      const size_t i = PixelIndex(x, y, r.width);
      for (int ch = 0; ch < 3; ++ch) {
        const float v = static_cast<float>(r.source[i + ch]) + j.channel[ch] * weight;
        // Converting a float outside the 16-bit range is undefined, so both ends are held before
        // the cast.
        r.output[i + ch] = v >= 65535.0f ? uint16_t(65535) : (v > 0.0f ? static_cast<uint16_t>(v) : uint16_t(0));
      }
    }
  }
}

// ---- Fog band --------------------------------------------------------------

struct FogJob {
  EffectJobRecord frame;  // source, output: the destination, third: unused
  const uint8_t* texture = nullptr;
  int tw = 0, th = 0;
  float k = 0.0f, density = 0.0f, structure = 0.0f;
  float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f, L = 1.0f;
  float colour[3] = {0.0f, 0.0f, 0.0f};
  float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// The distance of pixel (x, y) from the line, in band units (1 at the edge).
float FogDistance(const FogJob& j, int x, int y) {
  const float u = static_cast<float>(x) / static_cast<float>(j.frame.width);
  const float v = static_cast<float>(y) / static_cast<float>(j.frame.height);
  const float t = ((u - j.x1) * j.dx + (v - j.y1) * j.dy) / j.L;
  const float ex = u - (j.x1 + t * j.dx), ey = v - (j.y1 + t * j.dy);
  return std::sqrt(ex * ex + ey * ey) * 2.0f * j.k;
}

// The fog amount at (x, y) for a pixel of luminance l (0..1) at distance r < 1.
float FogAmount(const FogJob& j, int x, int y, float l, float r) {
  const float T = MP_getBilinearPixel8WrapG(
      static_cast<float>(x) * static_cast<float>(j.tw - 1) / static_cast<float>(j.frame.width),
      static_cast<float>(y) * static_cast<float>(j.th - 1) / static_cast<float>(j.frame.height), j.tw, j.th,
      j.texture);
  // Fog thins towards the band's edge and on bright pixels: r = 0.5, l = 0.5, structure 1 and
  // density 1 leave 0.5 x 0.75 = 0.375 of the texture value.
  return T * (1.0f - l * j.structure) * (1.0f - r * r) * j.density;
}

template <bool Masked>
void FogRows(TaskFuncParams tp) {
  const FogJob& j = *static_cast<const FogJob*>(tp.context);
  const EffectJobRecord& r = j.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < r.width; ++x) {
      const size_t i = PixelIndex(x, y, r.width);
      const uint16_t* s = r.source + i;
      float d = FogDistance(j, x, y);
      if constexpr (Masked) {
        MP_effectMaskedPixel(s, r.output + i, x, y, r, tp.params, [&]() {
          const MP_Color3 p = MP_readPixel16(s);
          if (!(d < 1.0f)) d = 1.0f;
          const float l = p.r * j.lumr + p.g * j.lumg + p.b * j.lumb;
          const float a = d < 1.0f ? FogAmount(j, x, y, l, d) : 0.0f;
          return MP_Color3{(1.0f - a) * p.r + a * j.colour[0], (1.0f - a) * p.g + a * j.colour[1],
                           (1.0f - a) * p.b + a * j.colour[2]};
        });
      } else if (!(d < 1.0f)) {
        // In place there is nothing to do, and memcpy must not be given overlapping buffers.
        if (r.output != r.source) std::memcpy(r.output + i, s, 6);
      } else {
        // Luminance is taken before the loop writes any channel, because s and the output may be
        // the same pixel.
        const float l = (static_cast<float>(s[0]) * j.lumr + static_cast<float>(s[1]) * j.lumg +
                         static_cast<float>(s[2]) * j.lumb) /
                        65535.0f;
        const float a = FogAmount(j, x, y, l, d);
        for (int c = 0; c < 3; ++c) {
          const float v = (1.0f - a) * static_cast<float>(s[c]) + a * j.colour[c] * 65535.0f;
          r.output[i + c] = v >= 65535.0f ? uint16_t(65535) : (v > 0.0f ? static_cast<uint16_t>(v) : uint16_t(0));
        }
      }
    }
  }
}

}  // namespace

int MP_calcPixelReflection(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 5, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  std::memcpy(scratch, source, static_cast<size_t>(width) * static_cast<size_t>(height) * 6u);

  ReflectionJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  // Pixels read other rows while neighbouring bands are being written, so the result must not go
  // into the source, which may also be the destination.
  job.frame.output = scratch;
  MP_effectReadCombo(job.frame, params, 4, 5);
  job.intensity = params->p[0][0];
  job.angle = 2.0f * params->p[1][0] - 0.5f;
  job.refraction = params->p[2][0];
  job.horizon = static_cast<float>(height) * params->p[3][1];
  // Read once, so every band uses the same ripple phase.
  job.time = MP_UI_GetVideoPosInSeconds();
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  RunColumnPasses(masked ? ReflectionColumns<true> : ReflectionColumns<false>, &job, params);
  MP_effectFinish(scratch, destination, width, height, false);
  return MP_SUCCESS;
}

int MP_calcPixelLensGlow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  // One column table for every job, taken before anything is written.
  auto* columns = static_cast<float*>(MP_FrameworkAllocArray(static_cast<uint64_t>(width), sizeof(float)));
  if (!columns) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 8, params) != MP_SUCCESS) {
    std::free(columns);
    return MP_OUTOFMEMORY;
  }

  GlowJob job;
  job.frame.width = width;
  job.frame.height = height;
  MP_effectReadCombo(job.frame, params, 7, 8);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 6u;
  if (destination != source) std::memcpy(destination, source, bytes);
  // Saved before the glow is drawn, because the destination may be the source itself.
  if (masked) std::memcpy(scratch, source, bytes);

  const float W = static_cast<float>(width), H = static_cast<float>(height);
  job.exponent = ((params->p[2][0] - 0.5f) * 0.8f + 0.5f) * 4.0f;
  job.rays = params->p[3][0] * 47.0f + 3.0f;
  job.strength = params->p[4][0];
  // The radius is raised to the exponent to match D. For 1000 x 600 pixels and a size of 0.25 it
  // is 300, and with exponent 2 Re becomes 90000.
  job.Re = std::pow(MP_MinF(W, H) * 2.0f * params->p[1][0], job.exponent);
  job.q = job.Re > 0.0f ? 1.0f / job.Re : 1.0f;
  job.lx = W * params->p[5][0];
  job.ly = H * params->p[5][1];
  // The small offset keeps the length above 0 for black, which then glows grey with about 0.577 in
  // each channel. Dividing by the length leaves brightness mainly to the intensity.
  const float c[3] = {params->p[6][2] + 0.001f, params->p[6][3] + 0.001f, params->p[6][4] + 0.001f};
  const float n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  for (int ch = 0; ch < 3; ++ch) job.channel[ch] = c[ch] / n * params->p[0][0] * 65535.0f;
  for (int x = 0; x < width; ++x) columns[x] = std::pow(std::fabs(job.lx - static_cast<float>(x)), job.exponent);
  job.columns = columns;
  job.frame.source = destination;  // holds the source here; each pixel is read before it is written
  job.frame.output = destination;
  MP_RunBands(GlowRows, MP_kernelJobTemplate(&job, params), height, 2 * MP_artThreadCount());

  if (masked) {
    // The blend takes the untouched picture as source and the glowing one as third.
    job.frame.source = scratch;
    job.frame.third = destination;
    job.frame.output = destination;
    MP_effectRunPasses(MP_effectBlendRows, &job.frame, params);
  }
  std::free(columns);
  return MP_SUCCESS;
}

int MP_calcPixelTiltFog(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  FogJob job;
  job.texture = MP_lightTexture("MP_calcPixelTiltFog", MP_FOG_FIRST_SLOT, 8, "nat_fog", params->p[0][0], &job.tw,
                                &job.th);
  if (!job.texture) return MP_lightNoTexture(source, destination, width, height);
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  MP_effectReadCombo(job.frame, params, 6, 7);
  // The band reaches 1 / (2k) to either side: a width of 0.5 gives k = 2 and 0.25 of the picture,
  // while 1 gives k = 0 and a distance of 0 everywhere.
  job.k = 4.0f - 4.0f * params->p[1][0];
  job.density = params->p[2][0];
  job.structure = params->p[3][0];
  job.x1 = params->p[4][0];
  job.y1 = params->p[4][1];
  job.dx = params->p[4][2] - job.x1;
  job.dy = params->p[4][3] - job.y1;
  job.L = job.dx * job.dx + job.dy * job.dy;
  // Equal end points would divide by zero in FogDistance. With dx and dy at 0 the distance is then
  // measured from the point itself, so the fog forms a spot.
  if (!(job.L > 0.0f)) job.L = 0.001f;
  for (int c = 0; c < 3; ++c) job.colour[c] = params->p[5][2 + c];
  job.lumr = params->lumr;
  job.lumg = params->lumg;
  job.lumb = params->lumb;
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? FogRows<true> : FogRows<false>, &job.frame, params);
  return MP_SUCCESS;
}
