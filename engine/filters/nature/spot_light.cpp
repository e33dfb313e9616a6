/*
 * Adds a coloured light texture to the picture. The entry point builds a gamma table, copies the
 * texture through it onto a square canvas, turns the canvas and draws it scaled into a light layer
 * of picture size. SpotRows then adds that layer to the source and writes to the scratch buffer,
 * which is copied to the destination at the very end. The steps depend on each other in this
 * order, and they share one SpotJob and the engine table MP_IntLUT.
 */
#include "engine/filters/nature/spot_light.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

// The light member has to stay first: the table pre-pass and the drawing are handed the inner
// record, yet GammaTableJob reads its context as a whole SpotJob. i15 and c15 are intensity and
// colour with 1.0 stored as 32767, for the integer path.
struct SpotJob {
  LightJob light;  // frame.third: the light layer
  float gamma = 1.0f;
  float intensity = 0.0f;
  float colour[3] = {1.0f, 1.0f, 1.0f};
  int i15 = 0;
  int c15[3] = {0, 0, 0};
};

void GammaTableJob(TaskFuncParams tp) {
  const SpotJob& job = *static_cast<const SpotJob*>(tp.context);
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  // Gamma above 1 darkens the mid tones and leaves both ends in place: with gamma 2, entry 32768
  // becomes 16384.
  for (int i = first; i < end; ++i)
    MP_IntLUT[i] = static_cast<int>(std::pow(static_cast<float>(i) / 65535.0f, job.gamma) * 65535.0f);
}

template <bool Masked>
void SpotRows(TaskFuncParams tp) {
  const SpotJob& job = *static_cast<const SpotJob*>(tp.context);
  const EffectJobRecord& r = job.light.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3u;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3u;
      const uint16_t* s = r.source + i;
      const uint16_t* l = r.third + i;
      if constexpr (Masked) {
        MP_effectMaskedPixel(s, r.output + i, x, y, r, tp.params, [&]() {
          const MP_Color3 sc = MP_readPixel16(s), lc = MP_readPixel16(l);
          return MP_Color3{std::fmin(1.0f, sc.r + lc.r * job.colour[0] * job.intensity),
                           std::fmin(1.0f, sc.g + lc.g * job.colour[1] * job.intensity),
                           std::fmin(1.0f, sc.b + lc.b * job.colour[2] * job.intensity)};
        });
      } else {
        for (int c = 0; c < 3; ++c) {
          // Shifting after each product keeps the sums inside 32 bits: 32767 * 65535 is just below
          // 2^31, while a third factor before the shift would overflow. Full light at full colour
          // and intensity adds 65531.
          const int v = ((job.i15 * ((job.c15[c] * static_cast<int>(l[c])) >> 15)) >> 15) + s[c];
          r.output[i + c] = static_cast<uint16_t>(v > 65535 ? 65535 : v);
        }
      }
    }
  }
}

void Progress(float v) {
  int step;
  float offset, scale;
  MP_GetProgressTriple(&step, &offset, &scale);
  // Fits this operator's 0..1 into the share the caller has set: offset 0.5 and scale 0.25 turn
  // 0.4 into 0.6.
  ProgressUpdate(step, offset + scale * v);
}

}  // namespace

int MP_calcPixelStructureSpot(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  int tw = 0, th = 0;
  const uint8_t* texels = MP_lightTexture("MP_calcPixelStructureSpot", MP_LIGHT_SPOT_SLOT, 24, "li_spot",
                                          MP_lightControl(params, 0), &tw, &th);
  if (!texels) return MP_lightNoTexture(source, destination, width, height);
  const int W = width, H = height, C = MP_SPOT_CANVAS;
  float saved[256];
  // The geometry row is put back after each MP_prepareGeometryTables call, so the second call
  // starts from the same values as the first and the caller gets its record back unchanged.
  std::memcpy(saved, params->p[8], sizeof saved);

  uint16_t* scratch = MP_effectScratch(W, H);
  const size_t image = static_cast<size_t>(W) * static_cast<size_t>(H) * 3u;
  auto* layer = static_cast<uint16_t*>(MP_FrameworkAllocArray(image, 2));
  auto* canvas = static_cast<uint16_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(C) * C * 3u, 2));
  bool ready = scratch && layer && canvas;
  if (ready) {
    ready = MP_prepareGeometryTables(W, H, 8, params) == MP_SUCCESS;
    std::memcpy(params->p[8], saved, sizeof saved);
  }
  if (!ready) {
    // The scratch buffer is not released here or below; just the two arrays allocated by this
    // function are.
    std::free(layer);
    std::free(canvas);
    return MP_OUTOFMEMORY;
  }

  SpotJob job;
  job.intensity = std::pow(MP_lightControl(params, 3), 0.8f);
  job.gamma = 3.0f * std::pow(MP_lightControl(params, 4), 0.75f) + 1.0f;
  for (int c = 0; c < 3; ++c) {
    job.colour[c] = MP_lightControl(params, 6, 2 + c);
    job.c15[c] = static_cast<int>(job.colour[c] * 32767.0f);
  }
  job.i15 = static_cast<int>(job.intensity * 32767.0f);
  LightJob& light = job.light;
  light.frame.width = W;
  light.frame.height = H;
  // Needs job.gamma, and must be done before the canvas copy looks up its texels.
  MP_effectRunTablePrePass(GammaTableJob, &light.frame, params);

  // The texture on the canvas, its last texel at (1098, 1098), through the
  // gamma table; a larger texture loses its top rows and left columns.
  std::memset(canvas, 0, static_cast<size_t>(C) * C * 6u);
  // A texture 1024 wide starts at column 75. One 1200 wide gives ox = -101, and the checks below
  // skip its first 101 columns, which would otherwise land in front of the row.
  const int ox = 1099 - tw, oy = 1099 - th;
  for (int v = 0; v < th; ++v) {
    if (oy + v < 0) continue;
    const uint8_t* t = texels + static_cast<size_t>(v) * tw * 3u;
    uint16_t* d = canvas + (static_cast<size_t>(oy + v) * C) * 3u;
    for (int u = 0; u < tw; ++u) {
      if (ox + u < 0) continue;
      for (int c = 0; c < 3; ++c)
        d[(ox + u) * 3 + c] = static_cast<uint16_t>(MP_IntLUT[t[u * 3 + c] * 256] & 0xFFFF);
    }
  }
  MP_lightRotate(canvas, C, C, MP_lightControl(params, 2) - 0.125f);

  // Pixels that the drawing does not reach must add nothing in the blend.
  std::memset(layer, 0, image * 2u);
  // R is half the side of the drawn square, as 587 is half of 1174: with a longer side of 4000 and
  // a control of 1 the factor is 3, so R = 6000 and the square spans 12000 pixels.
  const float R = static_cast<float>(W > H ? W : H) * (MP_lightControl(params, 1) * 2.99f + 0.01f) /
                  static_cast<float>(C) * 587.0f;
  // From here on the turned canvas, not the loaded texture, is what gets drawn.
  light.tw = light.th = C;
  light.texture = canvas;
  light.layer = layer;
  MP_lightPlace(light, static_cast<float>(W) * MP_lightPosition(params, 5, 0),
                static_cast<float>(H) * MP_lightPosition(params, 5, 1), R, R);
  MP_lightRunDraw(MP_lightDrawJob, light, params);
  Progress(0.4f);

  std::memcpy(params->p[8], saved, sizeof saved);
  int result = MP_prepareGeometryTables(W, H, 8, params);
  if (result == MP_SUCCESS) {
    MP_effectReadCombo(light.frame, params, 7, 8);
    light.frame.source = source;
    light.frame.output = scratch;
    light.frame.third = layer;
    const TaskFunc worker = MP_effectUsesMaskedWorker(light.frame, params) ? SpotRows<true> : SpotRows<false>;
    const int T = MP_artThreadCount();
    // The result goes to the scratch buffer, so the destination still holds its old content until
    // MP_effectFinish.
    MP_RunPasses(worker, MP_kernelJobTemplate(&job, params), H, MP_PassCount(H, T), 0, T);
    Progress(0.9f);
    MP_effectFinish(scratch, destination, W, H, false);
    Progress(1.0f);
  } else {
    result = MP_OUTOFMEMORY;
  }
  std::memcpy(params->p[8], saved, sizeof saved);
  std::free(layer);
  std::free(canvas);
  return result;
}
