/*
 * Runs a tone-mapping operator several times on a work copy of the picture, with optional detail,
 * colour, brightness and light stages in between and a contrast or brilliance finish. Each
 * iteration starts from the caller's parameters, rewrites the rows a stage reads and hands the
 * work image to that stage through a replaceable function table. After the loop the result is
 * masked by source luminance and blended over the source into the destination. Style values, stage
 * table, mask table and job block are shared globals. The small entry functions at the end choose
 * the operator and the finish.
 */
#include "engine/tonemap/iter_tonemap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/curve_rows.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/filters/neural/ai_filters.h"
#include "engine/filters/neural/ai_tm_step.h"
#include "engine/filters/smoothcontrast/gauss_smooth.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/filters/smoothcontrast/soft_contrast.h"
#include "engine/filters/tone/balance_shadow_light.h"
#include "engine/filters/tone/colour_intensity.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/light_shadow.h"
#include "engine/tonemap/retinex_stage.h"
#include "engine/tonemap/tm_fattal.h"
#include "engine/tonemap/tm_frame.h"
#include "engine/tonemap/tm_iter_job.h"

namespace {

// Overwritten by each MP_fetchTMStyleParams call, which returns a reference to it. The pipeline
// therefore works on its own copy.
MP_TMStyleParams g_style;
MP_IterTMStages g_stages = MP_IterTMDefaultStages();

int engineThreads() {
  int t = MP_UI_GetThreadCount();
  if (t < 1) t = 1;
  if (t > 64) t = 64;
  return t;
}

const float kBell[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
const float kFalling[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};

// Writes the layer row of a stage as the pipeline reads row 6: column 1 is the opacity in percent.
// By default a stage thus replaces the work image fully.
void setLayer(MP_Params& p, int row, float opacityPercent = 100.0f) {
  p.p[row][0] = 0.0f;
  p.p[row][1] = opacityPercent;
}

// Used on the row after a stage's layer row, so that values left by the caller or by an earlier
// stage do not reach it. In the final blend that position, row 7, holds the geometry sets.
void clearRow(MP_Params& p, int row) { std::memset(p.p[row], 0, sizeof p.p[row]); }

// A value that is no number passes through unchanged, since both comparisons fail.
float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The four buffers of one call.
struct WorkBuffers {
  ~WorkBuffers() {
    MP_TMFree(retinex);
    MP_TMFree(grey);
    MP_TMFree(map);
    MP_TMFree(work);
  }
  // Returns false if any buffer is missing; the destructor then releases those that were obtained.
  bool allocate(size_t pixels, int destinationBpp) {
    retinex = static_cast<unsigned short*>(MP_TMAlloc(uint64_t(pixels) * 6));
    grey = static_cast<unsigned short*>(MP_TMAlloc(uint64_t(pixels) * 2));
    map = static_cast<unsigned short*>(MP_TMAlloc(uint64_t(pixels) * 6));
    work = static_cast<unsigned short*>(MP_TMAlloc(uint64_t(pixels) * destinationBpp));
    return retinex && grey && map && work;
  }
  unsigned short* retinex = nullptr;
  unsigned short* grey = nullptr;
  unsigned short* map = nullptr;
  unsigned short* work = nullptr;
};

// The progress slice of the stage about to run, and the advance after it.
struct ProgressSlices {
  int key = -1;
  float base = 0.0f;
  float share = 0.0f;
  // Publishes the slice before a stage runs, so that progress reported inside it can be placed
  // within the whole run.
  void enter() const { MP_SetProgressTriple(key, base, share); }
  // Moves to the next slice. Each enter needs one advance after it, or later stages would report
  // into a slice already used.
  void advance() {
    base += share;
    MP_SetProgressTriple(key, base, share);
    ProgressUpdate(key, base);
  }
};

// The final blend rows of the run: the work image (filtered) over the source
// into the destination with the geometry sets of row 7, by the artistic
// frame's blend worker.
void IterBlendRows(TaskFuncParams tp) {
  const auto& b = *static_cast<const MP_TMIterJobBlock*>(tp.context);
  MP_blendEffectRows(b.source, b.filtered, b.destination, b.width, b.height, tp.firstRow, tp.endRow, 7,
                     b.layerMethod, b.opacity, tp.params);
}

}  // namespace

MP_IterTMStages MP_IterTMDefaultStages() {
  MP_IterTMStages s{};
  s.fattal = MP_calcTMfattalBuffered;
  s.lumRetinex = MP_calcLumRetinexBuffered;
  s.retinex = MP_calcRetinexBuffered;
  // The order is part of the contract: the pipeline indexes this array by the distance of the main
  // type from its first value, with the AIU steps starting at 4. The second AIU type therefore
  // calls ai[5].
  s.ai[0] = MP_calcTMiterAI01Step;
  s.ai[1] = MP_calcTMiterAI02Step;
  s.ai[2] = MP_calcTMiterAI03Step;
  s.ai[3] = MP_calcTMiterAI04Step;
  s.ai[4] = MP_calcTMiterAIU01Step;
  s.ai[5] = MP_calcTMiterAIU02Step;
  s.ai[6] = MP_calcTMiterAIU03Step;
  s.ai[7] = MP_calcTMiterAIU04Step;
  s.softDetail = MP_calcSoftDetailBuffered;
  s.localContrast = MP_calcPixelLocalContrastWithBuffers;
  s.smartColorVibrance = MP_calcPixelSmartColorVibrance;
  s.gradationLagrange = MP_calcPixelGradationLagrange;
  s.lightShadow = MP_calcPixelLightShadowNoClip;
  s.balanceShadowLight = MP_calcPixelBalanceShadowLight;
  s.gaussAura = MP_calcGaussAuraBuffered;
  s.softContrast = MP_calcSoftContrastBuffered;
  return s;
}

// The pipeline copies the table when it starts, so a replacement takes effect with the next run.
// Null restores the defaults.
void MP_SetIterTMStages(const MP_IterTMStages* stages) { g_stages = stages ? *stages : MP_IterTMDefaultStages(); }

const MP_TMStyleParams& MP_fetchTMStyleParams() {
  MP_TMStyleParams& s = g_style;
  MP_UI_GetTMStyleParams(&s.iterations, &s.softness, &s.softnessExponent, &s.detail, &s.microDetail, &s.brightness,
                         &s.brilliance, &s.shadows, &s.lights, &s.normalizeShadows, &s.normalizeLights, &s.aura,
                         &s.color);
  return s;
}

int MP_IterTMStageCount(const MP_TMStyleParams& s) {
  // The two fixed slices are the main stage and the finish. This count divides the progress span,
  // so a stage added to the loop needs its own test here. With brightness and detail alone set it
  // is 4, and 10 iterations get 1/40 of the span per slice.
  int h = 2;
  if (s.brightness != 0.0f) ++h;
  if (s.brilliance != 0.0f || s.shadows != 0.0f || s.lights != 0.0f) ++h;
  if (s.aura != 0.0f) ++h;
  if (s.color != 0.0f) ++h;
  if (s.normalizeShadows != 0.0f || s.normalizeLights != 0.0f) ++h;
  if (s.detail >= 0.001f) ++h;
  if (s.microDetail >= 0.001f) ++h;
  return h;
}

// ---- final masking ----------------------------------------------------------

void MP_MT_IterTMMaskBlend(TaskFuncParams tp) {
  const auto& b = *static_cast<const MP_TMIterJobBlock*>(tp.context);
  const MP_Params* p = tp.params;
  // Weights beyond any sensible record are held so that the products stay
  // defined; the index is cut to 16 bits either way.
  const uint32_t wR = static_cast<uint32_t>(MP_TMTruncClamped(p->lumr * 16383.0f, -65536, 65536));
  // The weights are 14-bit fixed point, undone by the shift below. Weights of 0.25, 0.5 and 0.25
  // become 4095, 8191 and 4095, so a white pixel gets index 65523, slightly below the end of the
  // table.
  const uint32_t wG = static_cast<uint32_t>(MP_TMTruncClamped(p->lumg * 16383.0f, -65536, 65536));
  const uint32_t wB = static_cast<uint32_t>(MP_TMTruncClamped(p->lumb * 16383.0f, -65536, 65536));
  const std::ptrdiff_t w = b.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * w * 3;
    const uint16_t* s = b.source + row;
    uint16_t* d = b.destination + row;
    for (std::ptrdiff_t x = 0; x < w; ++x, s += 3, d += 3) {
      // Unsigned arithmetic wraps, so negative weights and large sums stay defined.
      const uint32_t sum = uint32_t(s[0]) * wR + uint32_t(s[1]) * wG + uint32_t(s[2]) * wB;
      const uint32_t index = (sum >> 14) & 0xFFFFu;
      // The table value becomes a weight in 0..16384, where 16384 stands for exactly 1 and leaves
      // the tone-mapped pixel as it is.
      const int64_t m = MP_TMTruncClamped(MP_TMMaskLUT[index] * 16384.0f, 0, 16384);
      for (int c = 0; c < 3; ++c) {
        // With m = 4096, a result of 40000 over a source of 20000 gives 10000 + 15000 = 25000.
        int64_t v = (int64_t(d[c]) * m + (16384 - m) * int64_t(s[c])) >> 14;
        d[c] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
      }
    }
  }
}

// Fades the tone-mapped image back to the source according to the source's own luminance, working
// in place on the work image.
void MP_calcIterTMMasking(int width, int height, const unsigned short* source, unsigned short* work,
                          MP_Params* params) {
  bool allAbove = true;
  // Row 5 holds six points as pairs with the height second. If all heights exceed 0.999 the mask
  // would change next to nothing and the pass is skipped; a height that is no number does not
  // count as above.
  for (int i = 0; i < 6; ++i)
    if (!(params->p[5][2 * i + 1] > 0.999f)) allAbove = false;
  if (allAbove) return;
  MP_TMFrameLock lock;  // the mask curve table is shared with the tone-mapping operators
  const int threads = engineThreads();
  // The mask curve of row 5 into the mask table, by the effect frame's table pre-pass.
  EffectCurveTableJob maskTable;
  maskTable.table = MP_TMMaskLUT;
  maskTable.curveRow = 5;
  maskTable.entries = MP_TM_LUT_ENTRIES;
  // The table must be filled before the blend rows run, because they read their weight from it for
  // each pixel.
  MP_effectRunTablePrePass(MP_effectFillCurveTable, &maskTable.frame, params, threads, MP_TM_LUT_ENTRIES);
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = &MP_TMIterJob;
  MP_TMIterJob.width = width;
  MP_TMIterJob.height = height;
  MP_TMIterJob.source = source;
  // The work image is both input and output of the pass; a pixel depends on its own position
  // alone, so the row bands do not disturb each other.
  MP_TMIterJob.destination = work;
  MP_RunPassRule(MP_MT_IterTMMaskBlend, tp, height, false, threads);
}

// ---- the pipeline -----------------------------------------------------------

int MP_calcIterTonemapping(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                           int dbpp, MP_Params* params, int brillianceFinish, int contrastFinish, int mainType) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  size_t pixels = 0;
  // The stages work on three 16-bit channels, so any other pixel size is refused here, with the
  // same code as a failed allocation.
  if (sbpp != 6 || dbpp != 6 || !MP_PixelBytes(width, height, 6, &pixels)) return MP_OUTOFMEMORY;
  pixels /= 6;

  // Maps 0..1 to 0.01..1, so a setting of zero still leaves a small effect.
  const float intensity = params->p[1][0] * 0.99f + 0.01f;
  const int method = MP_TMLayerMethod(params);
  const float opacity = params->p[6][1] * 0.01f;
  const int threads = engineThreads();
  const MP_TMStyleParams style = MP_fetchTMStyleParams();
  const MP_IterTMStages st = g_stages;

  WorkBuffers buf;
  // Allocated before the destination is written, so a failure here leaves it untouched.
  if (!buf.allocate(pixels, dbpp)) return MP_OUTOFMEMORY;
  // Every iteration works on the work image, so no stage (the neural steps
  // change their input in place) can alter the caller's source.
  std::memcpy(buf.work, source, pixels * 6);
  unsigned short* const work = buf.work;

  MP_Params copy = *params;
  const int N = style.iterations;
  const float Nf = static_cast<float>(N);
  const int h = MP_IterTMStageCount(style);
  ProgressSlices progress;
  float span = 0.0f;
  MP_GetProgressTriple(&progress.key, &progress.base, &span);
  // With no iterations the share is 0 and the loop is skipped, so the work image is still the
  // plain copy of the source.
  progress.share = N > 0 ? span / (Nf * static_cast<float>(h)) : 0.0f;

  const float softPow = style.softnessExponent;
  for (int i = 0; i < N; ++i) {
    const float fi = static_cast<float>(i);
    // The stages below reuse the same rows for different settings, so each iteration has to start
    // from the caller's values again.
    copy = *params;

    // Main stage at a constant share per iteration.
    const float k = brillianceFinish ? 0.25f : 0.4f;
    // A flat mask curve sets the strength of the operator. With 4 iterations it is 0.25 for the
    // brilliance finish and 0.4 otherwise; with one iteration both reach 1.
    MP_SetFlatCurveRow(copy, 5, std::min(1.0f, k / (0.25f * Nf)));
    setLayer(copy, 6);
    clearRow(copy, 7);
    progress.enter();
    // A type outside these ranges runs no operator, but the slice is still advanced and the other
    // stages follow.
    if (mainType == MP_ITERTM_MAIN_FATTAL) {
      st.fattal(width, height, work, work, sbpp, dbpp, &copy, buf.grey, buf.map);
    } else if (mainType == MP_ITERTM_MAIN_LUMRETINEX) {
      st.lumRetinex(width, height, work, work, sbpp, dbpp, &copy, buf.retinex, buf.map);
    } else if (mainType == MP_ITERTM_MAIN_RETINEX) {
      st.retinex(width, height, work, work, sbpp, dbpp, &copy, buf.retinex);
    } else if (mainType >= MP_ITERTM_MAIN_AI01 && mainType <= MP_ITERTM_MAIN_AI01 + 3) {
      st.ai[mainType - MP_ITERTM_MAIN_AI01](width, height, work, work, sbpp, dbpp, &copy);
    } else if (mainType >= MP_ITERTM_MAIN_AIU01 && mainType <= MP_ITERTM_MAIN_AIU01 + 3) {
      st.ai[4 + mainType - MP_ITERTM_MAIN_AIU01](width, height, work, work, sbpp, dbpp, &copy);
    }
    progress.advance();

    if (style.detail >= 0.001f) {
      // The softness grows from one iteration to the next and reaches its full value in the last.
      // With 4 iterations and an exponent of 2 the factors are 1/16, 1/4, 9/16 and 1.
      copy.p[0][0] = std::pow((fi + 1.0f) / Nf, softPow) * style.softness;
      copy.p[1][0] = 0.5f + std::min(1.0f, std::sqrt(intensity) / Nf) * (style.detail * 0.5f);
      MP_SetCurveRow(copy, 2, kBell);
      setLayer(copy, 3);
      clearRow(copy, 4);
      progress.enter();
      st.softDetail(width, height, work, work, sbpp, dbpp, &copy, buf.grey, buf.map, buf.retinex);
      progress.advance();
    }

    if (style.microDetail >= 0.001f) {
      // With a positive exponent the radius runs from 0.05 in the first iteration to 0.30 in the
      // last. The maximum avoids a division by zero when there is one iteration.
      const float r = std::pow(fi / std::max(1.0f, Nf - 1.0f), softPow) * 0.25f + 0.05f;
      copy.p[0][0] = r;
      // The kernel widths in the copy belong to another radius and must be derived again from r;
      // the clamp bounds the value for extreme scaling factors.
      MP_calcKernelWidths(
          MP_TMTruncClamped(r * 500.0f * copy.previewscalingfactor * copy.unit_kernel_multiplier, 0, 1 << 20),
          &copy);
      copy.p[1][0] = style.microDetail * 0.75f / Nf + 0.25f;
      MP_SetCurveRow(copy, 2, kBell);
      setLayer(copy, 3);
      clearRow(copy, 4);
      progress.enter();
      st.localContrast(width, height, work, work, sbpp, dbpp, &copy, buf.grey, buf.map, buf.retinex);
      progress.advance();
    }

    if (style.color != 0.0f) {
      // The N-th root splits color + 1 into N equal factors, so the strength does not pile up with
      // the iterations. A color of 0.44 over 2 iterations gives the factor 1.2 and the setting
      // 0.6.
      copy.p[0][0] = (std::pow(style.color + 1.0f, 1.0f / Nf) - 1.0f) * 0.5f + 0.5f;
      MP_SetFlatCurveRow(copy, 1, 1.0f);
      setLayer(copy, 2);
      clearRow(copy, 3);
      progress.enter();
      st.smartColorVibrance(width, height, work, work, sbpp, dbpp, &copy);
      progress.advance();
    }

    if (style.brightness != 0.0f) {
      const float t = ((style.brightness * 0.5f) / Nf + 0.5f) - 0.5f;
      // This is brightness / N, the share of one iteration. Darkening and brightening use
      // different weights for the four inner points, while both ends stay at 0 and 1. For j = 0.5
      // the points are 0, 0.28, 0.505, 0.695, 0.87 and 1.
      const float j = 2.0f * t;
      const float a = j < 0.0f ? 0.15f : 0.16f;
      const float b = j < 0.0f ? 0.24f : 0.21f;
      const float d = j < 0.0f ? 0.26f : 0.19f;
      const float e = j < 0.0f ? 0.19f : 0.14f;
      const float ys[6] = {0.0f, 0.2f + a * j, 0.4f + b * j, 0.6f + d * j, 0.8f + e * j, 1.0f};
      MP_SetCurveRow(copy, 0, ys);
      setLayer(copy, 1);
      clearRow(copy, 2);
      progress.enter();
      st.gradationLagrange(width, height, work, work, sbpp, dbpp, &copy);
      progress.advance();
    }

    if (style.brilliance != 0.0f || style.shadows != 0.0f || style.lights != 0.0f) {
      copy.p[0][0] = 1.0f;
      copy.p[1][0] = 0.0f;
      // Brilliance pushes lights and shadows in opposite directions around the middle value 0.5.
      // Lights 0.4, brilliance 0.2 and shadows 0 over 2 iterations give 0.65 here and 0.45 for the
      // shadows.
      copy.p[2][0] = clampf((style.lights * 0.5f + style.brilliance * 0.5f) / Nf, -0.5f, 0.5f) + 0.5f;
      copy.p[3][0] = clampf((style.shadows * 0.5f - style.brilliance * 0.5f) / Nf, -0.5f, 0.5f) + 0.5f;
      setLayer(copy, 4);
      clearRow(copy, 5);
      progress.enter();
      st.lightShadow(width, height, work, work, sbpp, dbpp, &copy, buf.grey, buf.map);
      progress.advance();
    }

    if (style.normalizeShadows != 0.0f || style.normalizeLights != 0.0f) {
      // The power lifts small shares, for example 0.1 to about 0.22, so many iterations do not
      // make the stage vanish.
      copy.p[0][0] = std::pow(clampf(style.normalizeShadows / Nf, 0.0f, 1.0f), 0.66f);
      copy.p[1][0] = std::pow(clampf(style.normalizeLights / Nf, 0.0f, 1.0f), 0.66f);
      // The opacity follows the stronger of both settings by its root: 0.25 gives 50 percent.
      setLayer(copy, 2, std::sqrt(std::max(style.normalizeShadows, style.normalizeLights)) * 100.0f);
      clearRow(copy, 3);
      progress.enter();
      st.balanceShadowLight(width, height, work, work, sbpp, dbpp, &copy);
      progress.advance();
    }

    if (contrastFinish || brillianceFinish) {
      if (style.aura > 0.0f) {
        setLayer(copy, 3);
        copy.p[1][0] = style.aura / Nf;
        copy.p[2][0] = style.aura * (contrastFinish ? 0.1f : 0.2f) / Nf;
        copy.p[0][0] = (fi / Nf) * (contrastFinish ? 0.1f : 0.15f) + 0.1f;
        clearRow(copy, 4);
        progress.enter();
        st.gaussAura(2, width, height, work, work, sbpp, dbpp, &copy, buf.map, buf.retinex);
        progress.advance();
      }
      // Set again because the aura stage has just used rows 0 to 4 for its own values.
      copy.p[0][0] = std::pow((fi + 1.0f) / Nf, softPow) * style.softness;
      setLayer(copy, 3);
      clearRow(copy, 4);
      progress.enter();
      if (contrastFinish) {
        // The contrast finish goes up from 0.5 and the brilliance finish down from it. With
        // intensity 1 and 4 iterations the values are 1.0 here and 0.4 in the other branch.
        copy.p[1][0] = std::min(0.5f, intensity * 0.5f / (0.25f * Nf)) + 0.5f;
        MP_SetCurveRow(copy, 2, kFalling);
        st.softDetail(width, height, work, work, sbpp, dbpp, &copy, buf.grey, buf.map, buf.retinex);
      } else {
        copy.p[1][0] = 0.5f - std::min(0.5f, intensity * 0.1f / (0.25f * Nf));
        MP_SetCurveRow(copy, 2, kBell);
        st.softContrast(width, height, work, work, sbpp, dbpp, &copy, buf.grey, buf.map, buf.retinex);
      }
    }
    // Outside the condition because the stage count includes the finish even when neither flag is
    // set.
    progress.advance();
  }

  // Takes the caller's parameters, not the copy, whose row 5 was overwritten with the flat curve
  // of the main stage. It must run before the blend, which reads the work image.
  MP_calcIterTMMasking(width, height, source, work, params);

  // The blend rows depend on the tables for row 7, and geometry_needed is tested after this call.
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // The blend pass is needed for a layer method, reduced opacity or geometry. Otherwise the work
  // image is the result and a plain copy does.
  if (method > 0 || opacity < 1.0f || params->geometry_needed != 0) {
    // The masking pass may have used the same block with the work image as destination, so the
    // fields are set again here.
    MP_TMIterJobBlock& b = MP_TMIterJob;
    b.width = width;
    b.height = height;
    b.stride = 3;
    b.source = source;
    b.filtered = work;
    b.destination = destination;
    b.layerMethod = method;
    b.opacity = opacity;
    TaskFuncParams tp{};
    tp.params = params;
    tp.context = &b;
    MP_RunPassRule(IterBlendRows, tp, height, false, threads);
  } else {
    std::memcpy(destination, work, pixels * static_cast<size_t>(dbpp));
  }
  return MP_SUCCESS;
}

// ---- kernel entries ---------------------------------------------------------

#define MP_ITERTM_ENTRY(name, brilliance, contrast, type)                                                     \
  int name(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,    \
           MP_Params* params) {                                                                               \
    return MP_calcIterTonemapping(width, height, source, destination, sbpp, dbpp, params, brilliance, contrast, \
                                  type);                                                                       \
  }

// The two numbers choose the brilliance or contrast finish, and with it the strength of the main
// stage. The last argument chooses the operator.
MP_ITERTM_ENTRY(MP_calcPixelTMitercontrast, 0, 1, MP_ITERTM_MAIN_FATTAL)
MP_ITERTM_ENTRY(MP_calcPixelTMiterbrillance, 1, 0, MP_ITERTM_MAIN_FATTAL)
MP_ITERTM_ENTRY(MP_calcPixelLumRetinex, 1, 0, MP_ITERTM_MAIN_LUMRETINEX)
MP_ITERTM_ENTRY(MP_calcPixelRetinex, 1, 0, MP_ITERTM_MAIN_RETINEX)

// The AI operators need their network: without it the picture passes
// through unchanged and the kernel says so (MP_NONETWORK, one line on
// stderr), rather than tone-mapping with the network's step left out.
#define MP_ITERTM_AI_ENTRY(name, type)                                                                        \
  int name(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,    \
           MP_Params* params) {                                                                               \
    const int slot = MP_TMiterAISlot(type);                                                                   \
    if (source && destination && params && width > 0 && height > 0 && sbpp == 6 && dbpp == 6 &&              \
        !MP_NN_SlotIsUsable(slot)) {                                                                          \
      MP_AIReportMissingNetwork(#name, slot);                                                                 \
      MP_AIPassThrough(source, destination, width, height);                                                   \
      return MP_NONETWORK;                                                                                    \
    }                                                                                                         \
    return MP_calcIterTonemapping(width, height, source, destination, sbpp, dbpp, params, 1, 0, type);       \
  }

MP_ITERTM_AI_ENTRY(MP_calcPixelTMiterAI01, MP_ITERTM_MAIN_AI01)
MP_ITERTM_AI_ENTRY(MP_calcPixelTMiterAI02, MP_ITERTM_MAIN_AI01 + 1)
MP_ITERTM_AI_ENTRY(MP_calcPixelTMiterAI03, MP_ITERTM_MAIN_AI01 + 2)
MP_ITERTM_AI_ENTRY(MP_calcPixelTMiterAI04, MP_ITERTM_MAIN_AI01 + 3)
MP_ITERTM_AI_ENTRY(MP_calcPixelTMiterAIU01, MP_ITERTM_MAIN_AIU01)
MP_ITERTM_AI_ENTRY(MP_calcPixelTMiterAIU02, MP_ITERTM_MAIN_AIU01 + 1)
MP_ITERTM_AI_ENTRY(MP_calcPixelTMiterAIU03, MP_ITERTM_MAIN_AIU01 + 2)
MP_ITERTM_AI_ENTRY(MP_calcPixelTMiterAIU04, MP_ITERTM_MAIN_AIU01 + 3)
