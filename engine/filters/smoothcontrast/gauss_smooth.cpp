/*
 * Four picture filters share one scheme here: a blurred picture is made from the source first,
 * then worker threads combine source and blur pixel by pixel into the destination. The entry
 * points take the run lock, obtain working memory and fill g_block, through which the row
 * functions receive their pictures and scalars. The pass that writes the destination exists in a
 * plain and a masked form, and the masked one hands its colour to MP_finishKernelPixel. Steps
 * whose failure is reported come before the first write to the destination. The aura goes on to
 * run the black and white point over its own output.
 */
#include "engine/filters/smoothcontrast/gauss_smooth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/core/work_threads.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/tone/bwpoint.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/measure/luminance_stats.h"
#include "engine/primitives/blur.h"

namespace {

constexpr float kC = MP_INV65535F;

// Refilled by every aura run before its main passes (one kernel runs at a time).
float (&g_auraCurve)[65536] = MP_Table<float[65536]>();  // s^k for a 16-bit value s
// buffer[0]: the blurred picture (or ReduceVignette's iteration result);
// scalar[0]: strength c (ReduceVignette) or intensity a (aura); scalar[1]:
// curve exponent k (aura).
KernelJobBlock g_block;

// A fraction held to lo..hi; a non-number counts as lo.
float held(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

// The pointer must be set before a pass starts. Callers assign MP_MakeKernelBlock's result over
// the whole block, so they fill buffer[0] after that assignment.
const uint16_t* blurredOf(const KernelJobBlock& b) { return static_cast<const uint16_t*>(b.buffer[0]); }

// ---- GaussSmooth -----------------------------------------------------------

void gaussPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const uint16_t* blurred = blurredOf(b);
  // The index at counts pixels, so at * 3 is the offset in 16-bit samples and 6 bytes are one
  // whole pixel.
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) { std::memcpy(b.output + at * 3, blurred + at * 3, 6); });
}

// The geometry row is a template argument because a pass takes a plain function with no room for
// extra arguments. GaussSmooth uses row 2 and ReduceVignette row 3, and the number must match the
// row given to MP_prepareGeometryTables.
template <int GeometryRow>
void gaussMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const uint16_t* blurred = blurredOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, GeometryRow, tp.params,
                         [&](const MP_Color3&) { return MP_readPixel16(blurred + at * 3); });
  });
}

// ---- GaussSaturationSmooth ---------------------------------------------------

MP_Color3 saturationSmoothed(const MP_Color3& s, const uint16_t* blurredPx) {
  // The geometric mean lets either side veto colour: saturations 0.64 and 0.25 give 0.4, but a
  // grey source pixel or a grey blur gives 0. Taking the lightness from the source keeps its
  // detail, so only colour is smoothed.
  const MP_Color3 bl = MP_readPixel16(blurredPx);
  float hb = 0, sb = 0, lb = 0, hs = 0, ss = 0, ls = 0;
  MP_RGBtoHSL(bl.r, bl.g, bl.b, hb, sb, lb);
  MP_RGBtoHSL(s.r, s.g, s.b, hs, ss, ls);
  MP_Color3 out;
  MP_HSLtoRGB(hb, std::sqrt(ss * sb), ls, out.r, out.g, out.b);
  return out;
}

// Truncates rather than rounds, so 0.5 becomes 32767. The comparison is false for a non-number,
// which therefore stores 0, and values above 1 stop at 65535 before the cast.
uint16_t store16(float f) {
  const float v = f * 65535.0f;
  return v > 0.0f ? static_cast<uint16_t>(std::min(v, 65535.0f)) : 0;
}

void saturationPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const uint16_t* blurred = blurredOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    // The colour is complete in f before the first channel is stored, which matters when source
    // and destination are the same buffer.
    const MP_Color3 f = saturationSmoothed(MP_readPixel16(b.source + at * 3), blurred + at * 3);
    uint16_t* out = b.output + at * 3;
    out[0] = store16(f.r);
    out[1] = store16(f.g);
    out[2] = store16(f.b);
  });
}

void saturationMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const uint16_t* blurred = blurredOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 2, tp.params,
                         [&](const MP_Color3& s) { return saturationSmoothed(s, blurred + at * 3); });
  });
}

// Blur into `blurred` then the plain or masked passes from the source into
// the destination; the shared body of GaussSmooth and GaussSaturationSmooth.
int runBlurred(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
               TaskFunc plain, TaskFunc masked) {
  // Held to the end of the function, because both the scratch buffer and g_block are shared by all
  // runs.
  MP_EngineRunLock lock;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* blurred = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (blurred == nullptr) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 2, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const int radius = MP_gaussBlurRadius(width, height, params->p[0][0]);
  // The blur reads the whole source before a pass writes any pixel, so the destination may be the
  // source. A failure here still leaves the destination unwritten.
  if (MP_MT_BlurRGB48Buffer(radius, 4, width, height, source, blurred, 6, 6) != MP_SUCCESS) return MP_OUTOFMEMORY;
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, 1);
  g_block.buffer[0] = blurred;
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, 1) ? masked : plain, &g_block, params, MP_WorkThreadCount());
  return MP_SUCCESS;
}

// ---- ReduceVignette ----------------------------------------------------------

// One iteration over R in place: block.source is the working picture W,
// block.output the iteration result R (the blur of W on entry).
void vignetteIterationRows(TaskFuncParams tp) {
  // Moves the value of each pixel of W towards its blur and overwrites that blur in R. This works
  // in place because a pixel reads only its own entry of R, and reads it before storing.
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const float c = b.scalar[0];
  const float halfW = static_cast<float>(b.width) * 0.5f;
  const float halfH = static_cast<float>(b.height) * 0.5f;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const MP_Color3 w = MP_readPixel16(b.source + at * 3);
    uint16_t* r = b.output + at * 3;
    const MP_Color3 bl = MP_readPixel16(r);
    float hw = 0, sw = 0, vw = 0, hb = 0, sb = 0, vb = 0;
    MP_RGBtoHSV(w.r, w.g, w.b, hw, sw, vw);
    MP_RGBtoHSV(bl.r, bl.g, bl.b, hb, sb, vb);
    const float q = std::sqrt(std::sqrt(vw));
    // This is close to vb * (1 - q) + vw * q with q the fourth root of vw, so dark pixels follow
    // the blur and bright ones keep their value. For vw = 0.0625 and vb = 0.25, q is 0.5 and v1
    // about 0.154. The 0.001 keeps the division finite at vw = 0, where v1 is 0 and black stays
    // black.
    const float v1 = vb / (vw + 0.001f) * vw * (1.0f - q) + (1.0f - (1.0f - q)) * vw;
    // Below a value of 1/16 the saturation is reduced, for example to 0.4 of itself at vw = 0.01,
    // so very dark pixels do not gain strong colour when they are raised.
    const float s1 = MP_MinF(1.0f, 4.0f * std::sqrt(vw)) * sw;
    const float tx = (static_cast<float>(x) - halfW) / halfW;
    const float ty = (static_cast<float>(y) - halfH) / halfH;
    // The distance from the centre is 0 in the middle, about 0.71 at the middle of an edge and 1
    // at the top left corner. The halving under the root is what brings the corner to 1.
    const float u = std::sqrt((tx * tx + ty * ty) * 0.5f);
    // Two blends in a row: u chooses between the old value and v1, then c scales the whole change.
    // With u = 0 or c = 0 the value stays vw.
    const float v2 = ((1.0f - u) * vw + u * v1) * c + (1.0f - c) * vw;
    MP_Color3 out;
    MP_HSVtoRGB(hw, s1, v2, out.r, out.g, out.b);
    r[0] = store16(out.r);
    r[1] = store16(out.g);
    r[2] = store16(out.b);
  });
}

// Maps a fraction of this filter's work into the range the caller has reserved, so the filter can
// run as one stage of a longer job.
void progressAt(float fraction) {
  int key = 0;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  ProgressUpdate(key, fraction * scale + offset);
}

// ---- Aura ----------------------------------------------------------------------

void fillAuraCurve(TaskFuncParams tp) {
  // The rows of this pass are table indices, not picture rows; each thread fills its own stretch
  // of the curve.
  const float k = static_cast<const KernelJobBlock*>(tp.context)->scalar[1];
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_auraCurve[i] = std::pow(static_cast<float>(i) * kC, k);
}

// d raised by a times the screen of b over d, held to 0..1.
inline float aura(float b, float d, float a) {
  // The expression reduces to d + a * b * (1 - d). With b = 0.5, d = 0.25 and a = 1 it gives
  // 0.625, and with a = 2 it reaches 1. The clamp is needed because a may go up to 2.
  return MP_ClampF((1.0f - (1.0f - b) * (1.0f - d) - d) * a + d, 0.0f, 1.0f);
}

// Keeps the table index within 0..65535 for any float; a non-number gives 0.
inline int curveIndex(float f) {
  const float v = f * 65535.0f;
  return v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0;
}

void auraPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const uint16_t* blurred = blurredOf(b);
  const float a = b.scalar[0];
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* s = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    // The 16-bit source sample indexes the curve directly, and aura ends in 0..1, so the product
    // fits the cast without a further clamp.
    for (int c = 0; c < 3; ++c)
      out[c] = static_cast<uint16_t>(aura(blurred[at * 3 + c] * kC, g_auraCurve[s[c]], a) * 65535.0f);
  });
}

void auraMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const uint16_t* blurred = blurredOf(b);
  const float a = b.scalar[0];
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    // The source colour arrives here as floats, so the curve is reached through curveIndex instead
    // of the raw sample.
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 4, tp.params, [&](const MP_Color3& s) {
      const MP_Color3 bl = MP_readPixel16(blurred + at * 3);
      return MP_Color3{aura(bl.r, g_auraCurve[curveIndex(s.r)], a), aura(bl.g, g_auraCurve[curveIndex(s.g)], a),
                       aura(bl.b, g_auraCurve[curveIndex(s.b)], a)};
    });
  });
}

// Common body of the aura entries, which must already hold the run lock. The blurred picture is
// not read again after the main passes, so the black and white point may then reuse the scratch
// buffer it can lie in.
int runAura(int passes, int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
            int dbpp, MP_Params* params, uint16_t* blurred, uint16_t* temporary) {
  float savedGeometry[256];
  // Copied before MP_prepareGeometryTables and before the rows are cleared, so the caller gets
  // back what it passed in.
  std::memcpy(savedGeometry, params->p[4], sizeof(savedGeometry));
  if (MP_prepareGeometryTables(width, height, 4, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const int threads = MP_WorkThreadCount();
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, 3);
  g_block.buffer[0] = blurred;
  g_block.scalar[0] = held(params->p[1][0], 0.0f, 2.0f);
  // The exponent runs from 1 to 4: a slider at 0 leaves the curve a straight line, 0.5 gives 2.5.
  g_block.scalar[1] = held(params->p[2][0], 0.0f, 1.0f) * 3.0f + 1.0f;
  // The curve must be complete before the main passes look it up. At most 16 threads share this
  // short job.
  MP_RunKernelTablePass(fillAuraCurve, &g_block, params, std::min(16, threads));
  const int radius = MP_gaussBlurRadius(width, height, params->p[0][0]);
  const int blur = temporary != nullptr
                       ? MP_MT_BlurRGB48BufferTemp(radius, passes, width, height, source, blurred, 6, 6, temporary)
                       : MP_MT_BlurRGB48Buffer(radius, passes, width, height, source, blurred, 6, 6);
  if (blur != MP_SUCCESS) return MP_OUTOFMEMORY;
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, 3) ? auraMaskedRows : auraPlainRows, &g_block, params,
                     threads, 4);

  // Only now may the rows be cleared, since the passes above still receive params. The new layout
  // is the one the black and white point is called with: its limits in row 0 and the geometry in
  // row 1.
  std::memset(params->p, 0, sizeof(params->p));
  params->p[0][0] = 0.0f;
  params->p[0][1] = 100.0f;
  std::memcpy(params->p[1], savedGeometry, sizeof(savedGeometry));
  // Measured on the finished aura, before the black and white point rewrites the destination in
  // place.
  MP_MT_CalcMinMaxLuminance(static_cast<float>(width), static_cast<float>(height), destination, &params->lummin,
                            &params->lummax);
  MP_calcPixelautomaticbwpoint(width, height, destination, destination, sbpp, dbpp, params);
  // The black and white point normalised row 1 for its own use; the caller
  // gets the geometry sets back as they came.
  std::memcpy(params->p[1], savedGeometry, sizeof(savedGeometry));
  return MP_SUCCESS;
}

}  // namespace

// The exponent gives finer control at small settings. For 1000 x 800 and f = 0.5 the radius is 800
// * 0.406 * 0.48, truncated to 155; small pictures or settings can give 0.
int MP_gaussBlurRadius(int width, int height, float f) {
  const float side = MP_MinF(static_cast<float>(width), static_cast<float>(height));
  return static_cast<int>(side * std::pow(held(f, 0.0f, 1.0f), 1.3f) * 0.48f);
}

int MP_calcPixelGaussSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return runBlurred(width, height, source, destination, params, gaussPlainRows, gaussMaskedRows<2>);
}

int MP_calcPixelGaussSaturationSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                                      int, int, MP_Params* params) {
  return runBlurred(width, height, source, destination, params, saturationPlainRows, saturationMaskedRows);
}

// Iterates on private copies and writes the destination only in the last pass, so the combo and
// geometry rows are applied once, against the original source.
int MP_calcPixelReduceVignette(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  MP_EngineRunLock lock;
  const float strength = held(params->p[0][0], 0.0f, 1.0f);
  const float c = std::sqrt(strength);
  // Gives 4 iterations at 0, 8 at 0.5 and 12 at 1. The extra 0.0001 keeps rounding just below a
  // whole number from costing an iteration.
  const int iterations = static_cast<int>(held(params->p[1][0], 0.0f, 1.0f) * 8.0f + 4.0001f);
  const int radius = MP_gaussBlurRadius(width, height, strength);
  size_t bytes = 0;
  // One block holds two RGB48 pictures, the working picture and then the iteration result, so a
  // single free releases both.
  auto* work = static_cast<uint16_t*>(MP_AllocPixels(width, height, 12));
  if (work == nullptr || !MP_PixelBytes(width, height, 6, &bytes)) {
    std::free(work);
    progressAt(1.0f);
    return MP_OUTOFMEMORY;
  }
  // Half the byte count is the number of 16-bit samples in one picture: 100 x 50 pixels take 30000
  // bytes, so result starts at sample 15000.
  uint16_t* result = work + bytes / 2;
  if (MP_prepareGeometryTables(width, height, 3, params) != MP_SUCCESS) {
    std::free(work);
    return MP_OUTOFMEMORY;
  }
  const int threads = MP_WorkThreadCount();
  if (c > 0.0f) {
    std::memcpy(work, source, bytes);
    const float n = static_cast<float>(iterations);
    for (int i = 0; i < iterations; ++i) {
      if (MP_MT_BlurRGB48Buffer(2 * radius, 2, width, height, work, result, 6, 6) != MP_SUCCESS) {
        std::free(work);
        return MP_OUTOFMEMORY;
      }
      progressAt(0.5f / n + static_cast<float>(i) / n * 0.95f);
      g_block = MP_MakeKernelBlock(width, height, work, result, params);
      g_block.scalar[0] = c;
      MP_RunKernelPasses(vignetteIterationRows, &g_block, params, threads, 0);
      progressAt(0.99f / n + static_cast<float>(i) / n * 0.95f);
      // The result becomes the next iteration's input. After the last one the copy is skipped,
      // because the final pass reads result itself.
      if (i + 1 < iterations) std::memcpy(work, result, bytes);
    }
  } else {
    // At strength 0 every iteration keeps the working picture's value, so
    // the result is the source itself (no colour round trip).
    std::memcpy(result, source, bytes);
  }
  progressAt(0.95f);
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, 2);
  g_block.buffer[0] = result;
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, 2) ? gaussMaskedRows<3> : gaussPlainRows, &g_block, params,
                     threads, 0);
  std::free(work);
  progressAt(1.0f);
  return MP_SUCCESS;
}

int MP_calcPixelGaussAura(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  MP_EngineRunLock lock;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 12, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (scratch == nullptr) return MP_OUTOFMEMORY;
  // bytes covers both pictures, so a quarter of it is one picture's length in 16-bit samples: for
  // 100 x 50 pixels, 60000 bytes and an offset of 15000.
  return runAura(passes, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                 scratch, scratch + bytes / 4);
}

int MP_calcPixelGaussAuraWithBuffers(int passes, int width, int height, unsigned short* source,
                                     unsigned short* destination, int sourceBytesPerPixel,
                                     int destinationBytesPerPixel, MP_Params* params, unsigned short* blurred,
                                     unsigned short* temporary) {
  if (blurred == nullptr) return MP_OUTOFMEMORY;
  MP_EngineRunLock lock;
  return runAura(passes, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                 blurred, temporary);
}

// A null mapPlane still ends in MP_OUTOFMEMORY through the called function, while a null
// retinexPlane makes the blur use its own temporary.
int MP_calcGaussAuraBuffered(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                             int sbpp, int dbpp, MP_Params* params, unsigned short* mapPlane,
                             unsigned short* retinexPlane) {
  if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
  return MP_calcPixelGaussAuraWithBuffers(passes, width, height, source, destination, sbpp, dbpp, params, mapPlane,
                                          retinexPlane);
}

int MP_calcPixelGaussAuraKernel(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return MP_calcPixelGaussAura(4, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                               params);
}
