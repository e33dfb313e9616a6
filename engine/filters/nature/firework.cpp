/*
 * Draws a turned, randomly distorted burst texture into a separate light layer and adds that layer
 * to the picture three times, blurring it more widely between the additions. The first pass reads
 * the source and the later ones build on the scratch picture, which reaches the destination only
 * after all passes succeed. The texture copy, the displacement field and the cleared layer must be
 * ready before the draw. Parameter row 9 is saved at the start and put back, so the caller finds
 * it unchanged.
 */
#include "engine/filters/nature/firework.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/bilinear.h"
#include "engine/primitives/blur.h"

namespace {

// 1 / 32767: a displacement of 1..32767 becomes -5..+5 texels.
constexpr float kShift = 0.000030518509f;

// Maps each layer pixel of the burst's box back to a texel, shifts that point by the displacement
// field and samples the texture there. A box 100 pixels wide over a 200 texel texture steps 2
// texels a pixel. Points on or beyond the texture border are skipped, which leaves the layer's
// zero in place.
void DisplacedDrawJob(TaskFuncParams tp) {
  const LightJob& job = *static_cast<const LightJob*>(tp.context);
  if (job.x1 <= job.x0 || job.y1 <= job.y0) return;
  const int W = job.frame.width;
  const float tw = static_cast<float>(job.tw), th = static_cast<float>(job.th);
  const float stepX = 1.0f / static_cast<float>(job.x1 - job.x0) * tw;
  const float stepY = 1.0f / static_cast<float>(job.y1 - job.y0) * th;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const float ty = stepY * static_cast<float>(y - job.y0);
    if (!(ty > 0.0f && ty < th - 1.0f)) continue;
    uint16_t* row = job.layer + static_cast<size_t>(y) * static_cast<size_t>(W) * 3u;
    for (int x = job.cx0; x < job.cx1; ++x) {
      const float tx = stepX * static_cast<float>(x - job.x0);
      if (!(tx > 0.0f && tx < tw - 1.0f)) continue;
      unsigned short dx, dy;
      MP_getBilinearPixel16RG(tx, ty, job.tw, job.th, job.displacement, &dx, &dy);
      // A stored 16384 gives a shift of almost exactly 0, 1 gives about -5 texels and 32767 gives
      // +5. The shifted point can leave the texture, hence the second bounds test before sampling.
      const float sx = tx + static_cast<float>(dx) * kShift * 10.0f - 5.0f;
      const float sy = ty + static_cast<float>(dy) * kShift * 10.0f - 5.0f;
      if (!(sx > 0.0f && sx < tw - 1.0f && sy > 0.0f && sy < th - 1.0f)) continue;
      uint16_t* px = row + static_cast<size_t>(x) * 3u;
      MP_getBilinearPixel16Short(sx, sy, job.tw, job.th, job.texture, &px[0], &px[1], &px[2]);
    }
  }
}

// The displacement field of pattern n, from the engine's generator on the
// calling thread.
void MakeDisplacement(uint16_t* field, int tw, int th, int n) {
  // The fixed start makes the field depend on n and the texture size alone. Each round draws a new
  // seed from the last one, so neighbouring values of n give unrelated patterns.
  MP_SetRandomSeed(305419896u);
  for (int k = 0; k < n; ++k) {
    // Drawn in two statements because the order of two calls within one expression is not fixed,
    // and swapping them would change the pattern.
    const uint32_t a = static_cast<uint32_t>(MP_Random());
    const uint32_t b = static_cast<uint32_t>(MP_Random());
    MP_SetRandomSeed(a * 32768u + b);
  }
  const size_t texels = static_cast<size_t>(tw) * static_cast<size_t>(th);
  for (size_t i = 0; i < texels; ++i) {
    for (int c = 0; c < 2; ++c) {
      // With n = 500 a draw of 16383 gives m = 8191, stored as 24575 or 8193 depending on the
      // sign. For n up to 1000 the stored value stays within 1..32767, and n = 0 gives 16384
      // throughout.
      int m = (n * (MP_Random() & 0x3FFF)) / 1000;
      if (MP_Random() & 1) m = -m;
      field[i * 3 + c] = static_cast<uint16_t>(m + 16384);
    }
    field[i * 3 + 2] = 16384;
  }
}

// Maps v from 0..1 into the share of the progress range that the current step covers.
void Progress(float v) {
  int step;
  float offset, scale;
  MP_GetProgressTriple(&step, &offset, &scale);
  ProgressUpdate(step, offset + scale * v);
}

}  // namespace

int MP_calcPixelStructureFirework(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  int tw = 0, th = 0;
  const uint8_t* texels = MP_lightTexture("MP_calcPixelStructureFirework", MP_LIGHT_FIREWORK_SLOT, 18, "li_firework",
                                          MP_lightControl(params, 0), &tw, &th);
  if (!texels) return MP_lightNoTexture(source, destination, width, height);
  const int W = width, H = height;
  float saved[256];
  std::memcpy(saved, params->p[9], sizeof saved);

  uint16_t* imageA = MP_effectScratch(W, H);
  const size_t image = static_cast<size_t>(W) * static_cast<size_t>(H) * 3u;
  const uint64_t textureSamples = static_cast<uint64_t>(tw) * static_cast<uint64_t>(th) * 3u;
  auto* layer = static_cast<uint16_t*>(MP_FrameworkAllocArray(image, 2));
  auto* copy = static_cast<uint16_t*>(MP_FrameworkAllocArray(textureSamples, 2));
  auto* field = static_cast<uint16_t*>(MP_FrameworkAllocArray(textureSamples, 2));
  // The buffers are tested together; free accepts null, so the failure path can release all three
  // whichever of them was obtained. The scratch picture is not freed here.
  bool ready = imageA && layer && copy && field;
  if (ready) {
    ready = MP_prepareGeometryTables(W, H, 9, params) == MP_SUCCESS;
    // Put back on success and on failure alike, so neither the blend passes nor the caller see
    // what the table preparation left in the row.
    std::memcpy(params->p[9], saved, sizeof saved);
  }
  if (!ready) {
    std::free(layer);
    std::free(copy);
    std::free(field);
    return MP_OUTOFMEMORY;
  }

  const float intensity = MP_lightControl(params, 3);
  LightJob job;
  job.frame.width = W;
  job.frame.height = H;
  job.tw = tw;
  job.th = th;
  job.texture = copy;
  job.displacement = field;
  job.layer = layer;
  // An intensity of 0.5 gives exponent 2.14 and multiplier 0.95; an intensity of 0 gives 1 and 0.
  job.exponent = intensity * 1.9f * 1.2f + 1.0f;
  job.multiplier = intensity * 1.9f;
  job.hueShift = (MP_lightControl(params, 4) - 0.5f) * 360.0f;
  job.satOffset = MP_lightControl(params, 5) * 2.0f - 1.0f;
  job.conversion = job.plainConversion = MP_LightConversion::Sector;
  job.formula = MP_LightFormula::Unmasked;

  // Widened into a private copy because the rotation works in place and must not change the loaded
  // texture.
  MP_lightWiden(texels, copy, tw, th);
  MP_lightRotate(copy, tw, th, 1.0f - MP_lightControl(params, 2));
  MP_effectRunTablePrePass(MP_fillPowerLUT, &job.frame, params);
  // Must precede the draw, which writes only the pixels the burst covers.
  std::memset(layer, 0, image * 2u);
  MakeDisplacement(field, tw, th, static_cast<int>(MP_lightControl(params, 6) * 1000.0f));

  const float fW = static_cast<float>(W), fH = static_cast<float>(H);
  // Picture pixels per texel. At size 0.5 the burst spans 0.205 of the longer side, so 820 pixels
  // on a side of 4000.
  const float S = (fW > fH ? fW : fH) * (MP_lightControl(params, 1) * 0.39f + 0.01f) / static_cast<float>(tw);
  MP_lightPlace(job, fW * MP_lightPosition(params, 7, 0), fH * MP_lightPosition(params, 7, 1),
                static_cast<float>(tw) * 0.5f * S, static_cast<float>(th) * 0.5f * S);
  MP_lightRunDraw(DisplacedDrawJob, job, params);
  Progress(0.25f);

  MP_effectReadCombo(job.frame, params, 8, 9);
  // Kept aside because the loop sets the record's method to 0 after the first pass, while the
  // blend pass still receives the user's own values.
  const int userMethod = job.frame.blendMethod;
  const float userOpacity = job.frame.opacity;
  job.frame.third = layer;
  int first = job.cy0, end = job.cy1;
  const int shorter = W < H ? W : H;
  int result = MP_SUCCESS;
  for (int pass = 0; pass < 3 && result == MP_SUCCESS; ++pass) {
    job.frame.source = pass == 0 ? source : imageA;
    job.frame.output = imageA;
    job.frame.blendMethod = pass == 0 ? userMethod : 0;
    result = MP_lightBlendPass(job, params, saved, userMethod, userOpacity);
    // The blend comes before the blur, so the first pass adds the sharp burst and the next two add
    // ever softer light. After the last pass no blur is needed.
    if (result != MP_SUCCESS || pass == 2) break;
    // The aura: the band of rows that can hold light grows, then is blurred
    // with its first and last rows as the picture's edges.
    const int V = static_cast<int>(static_cast<float>(shorter) * (pass == 0 ? 0.02f : 0.06f));
    // With a shorter side of 2000, V is 40 and then 120, so rows 500..900 grow to 460..940 and
    // then 340..1060. With a shorter side of 40 the first V is 0 and that blur is left out.
    first = first - V > 0 ? first - V : 0;
    end = end + V < H ? end + V : H;
    if (V >= 1 && end > first) {
      uint16_t* band = layer + static_cast<size_t>(first) * static_cast<size_t>(W) * 3u;
      MP_MT_BlurRGB48Buffer(V, 3, W, end - first, band, band, 6, 6);
    }
    Progress(pass == 0 ? 0.5f : 0.75f);
  }
  std::memcpy(params->p[9], saved, sizeof saved);
  if (result == MP_SUCCESS) {
    Progress(1.0f);
    MP_effectFinish(imageA, destination, W, H, false);
  }
  std::free(layer);
  std::free(copy);
  std::free(field);
  return result;
}
