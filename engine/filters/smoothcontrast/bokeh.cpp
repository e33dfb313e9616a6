/*
 * Blurs an RGB48 picture with a kernel cut from an aperture texture, working on a shrunken copy
 * and enlarging the result again. Both entry points lead to runBokeh, which holds the engine lock,
 * turns the shape into a byte mask, shrinks the source and fills the power tables. It then runs
 * three stages in order: weightedRows, blurColumns at working size, finalColumns at full size. The
 * stages share g_job and the tables, so each must have ended before the next starts. The geometry
 * tables are prepared twice, once for each picture size.
 */
#include "engine/filters/smoothcontrast/bokeh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"
#include "engine/primitives/resample.h"

namespace {

constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 6;
constexpr int kGeometryRow = 7;

// Refilled by every run before its passes (one kernel runs at a time).
float (&g_weight)[65536] = MP_Table<float[65536]>();     // x^e: the weight of a working pixel by its luminance
float (&g_highlight)[65536] = MP_Table<float[65536]>();  // "Licht-Bokeh": x^(9f + 1)
float (&g_base)[65536] = MP_Table<float[65536]>();       // "Licht-Bokeh": x^(1.5f + 1)

// The values of one run; the frame's block first.
struct BokehJob {
  KernelJobBlock base;  // width, height: the size of the pass; source; output; blend mode; opacity; params
  int fullWidth = 0, fullHeight = 0;
  int workWidth = 0, workHeight = 0;
  int tw = 0, th = 0;
  // Working pixels of kernel per shape column: the kernel side is tw * k, so a 100 wide shape with
  // k = 1.25 gives 125.
  float k = 0.0f;  // blur scale
  // 1 gives grey, 0 leaves the colour as it is, -1 doubles its distance from grey; see sampled.
  float b = 0.0f;  // colour factor
  float f = 0.0f;  // "Leuchten" fraction (light amount of "Licht-Bokeh")
  float exponent[3] = {};  // weight, highlight and base table exponents
  bool light = false;
  // Chooses the path with geometry, blend mode and opacity. It stays true for "Bokeh"; for
  // "Licht-Bokeh" it is decided before each of the two column stages.
  bool masked = false;
  // tw x th weights followed by two rows of th used bytes each, the first and the last filled
  // column per mask row.
  const uint8_t* mask = nullptr;
  float* weighted = nullptr;  // per working pixel: R, G, B (16-bit scale) and weight
  uint16_t* work = nullptr;    // the working source
  uint16_t* result = nullptr;  // the working result
};
BokehJob g_job;

// A NaN fails the first comparison and gives 0, so it cannot reach the exponents or the kernel
// size.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The task's rows are table indexes here. With exponent 0 every weight is 1, black included, and
// the blur is a plain shape mean; with a positive exponent black weighs 0.
void fillTables(TaskFuncParams tp) {
  const auto& job = *static_cast<const BokehJob*>(tp.context);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float x = static_cast<float>(i) * kC;
    g_weight[i] = std::pow(x, job.exponent[0]);
    if (job.light) {
      g_highlight[i] = std::pow(x, job.exponent[1]);
      g_base[i] = std::pow(x, job.exponent[2]);
    }
  }
}

// Stores colour and luminance weight side by side, so that gather reads one entry per tap and
// needs neither the table nor the luminance again.
void weightedRows(TaskFuncParams tp) {
  const auto& job = *static_cast<const BokehJob*>(tp.context);
  const MP_Params* p = tp.params;
  const int wr = static_cast<int>(p->lumr * 16384.0f), wg = static_cast<int>(p->lumg * 16384.0f),
            wb = static_cast<int>(p->lumb * 16384.0f);
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < job.workWidth; ++x) {
      const size_t at = static_cast<size_t>(y) * job.workWidth + x;
      const uint16_t* px = job.work + at * 3;
      // Fixed point with 14 fraction bits; the clamp keeps l a valid index whatever the luminance
      // factors add up to.
      const int l = std::clamp((wr * px[0] + wg * px[1] + wb * px[2]) >> 14, 0, 65535);
      float* e = job.weighted + at * 4;
      e[0] = px[0];
      e[1] = px[1];
      e[2] = px[2];
      e[3] = g_weight[l];
    }
}

// Truncates rather than rounds; negative values and NaN become 0, values above 1 become 65535.
inline uint16_t store16(float f) {
  const float v = f * 65535.0f;
  return v > 0.0f ? static_cast<uint16_t>(std::min(v, 65535.0f)) : 0;
}

// Gathers the shape-weighted sums of working pixel (x, y) for a kernel of
// n x n working pixels; false when nothing was gathered.
bool gather(const BokehJob& job, int x, int y, int n, float sum[4]) {
  const int W = job.workWidth, H = job.workHeight, tw = job.tw, th = job.th;
  // The window runs from x - n/2 for n columns, so an even n reaches one pixel further left than
  // right: n = 4 covers x - 2 .. x + 1.
  const int h = n / 2;
  const int x0 = x - h, y0 = y - h;
  // Kernel columns j0 .. j1 - 1 and rows i0 .. i1 - 1 are those inside the picture. Taps beyond
  // the border are dropped, not mirrored, and the division by sum[3] makes up for them.
  const int j0 = std::max(0, -x0), j1 = x0 + n > W ? W - x0 : n;
  const int i0 = std::max(0, -y0), i1 = y0 + n > H ? H - y0 : n;
  // Shape columns and rows per kernel step. The kernel is square, so a shape less tall than wide
  // is stretched to it vertically.
  const float sx = (1.0f / static_cast<float>(n)) * static_cast<float>(tw);
  const float sy = static_cast<float>(th) * (1.0f / static_cast<float>(n));
  // M is sx with 16 fraction bits, Q its reciprocal with 15. For tw = 128 and n = 64, sx is 2, M
  // 131072 and Q 16384. The lower bound of 1 keeps the division defined.
  const int64_t M = std::max<int64_t>(1, static_cast<int64_t>(sx * 65536.0f));
  const int64_t Q = static_cast<int64_t>(2147483648.0f / static_cast<float>(M));
  // O and E are the shape columns under the clipped window's start and end.
  const int O = static_cast<int>(static_cast<float>(j0) * sx);
  const int E = static_cast<int>(static_cast<float>(j1) * sx);
  const uint8_t* first = job.mask + static_cast<size_t>(tw) * th;
  const uint8_t* last = first + tw;
  sum[0] = sum[1] = sum[2] = sum[3] = 0.0f;
  for (int i = i0; i < i1; ++i) {
    // The bound catches a product that rounding lifts to th.
    const int r = std::min(th - 1, static_cast<int>(static_cast<float>(i) * sy));
    const int a = first[r];
    // A first column of tw marks a shape row without a filled column, which adds nothing.
    if (a >= tw) continue;
    const int c = last[r];
    int b = j0, u = O;
    // Skips the empty left part of the shape row. With the numbers above, O = 0 and a = 10 give b
    // = (10 * 16384) >> 15 = 5, and u = 10. When the border has already cut past a, the row starts
    // at j0.
    if (O < a) {
      b = static_cast<int>(((a - O) * Q) >> 15) + j0;
      u = static_cast<int>(static_cast<float>(b) * sx);
    }
    // Cuts the empty right part likewise: E = 128, c = 117 and j1 = 64 give 64 - 5 = 59 as the
    // end.
    const int e = c < E ? j1 - static_cast<int>(((E - c) * Q) >> 15) : j1;
    const uint8_t* maskRow = job.mask + static_cast<size_t>(r) * tw;
    // x0 can be negative at the left border; col starts at j0 or later, which brings x0 + col back
    // to 0 or more.
    const float* entries = job.weighted + (static_cast<size_t>(y0 + i) * W + x0) * 4;
    int64_t z = static_cast<int64_t>(u) * 65536;
    for (int col = b; col < e; ++col, z += M) {
      // z steps through the shape row with 16 fraction bits; the bound keeps rounding from reading
      // into the next mask row.
      const int column = static_cast<int>(std::min<int64_t>(z >> 16, tw - 1));
      const float* entry = entries + static_cast<size_t>(col) * 4;
      // Shape byte times luminance weight. Bytes below 9 that lie between the first and last
      // filled column still count with their small value.
      const float w = static_cast<float>(maskRow[column]) * entry[3];
      sum[0] += w * entry[0];
      sum[1] += w * entry[1];
      sum[2] += w * entry[2];
      sum[3] += w;
    }
  }
  // The sum is 0 for a window whose taps all weigh nothing, such as black pixels with "Leuchten"
  // above 0. Callers divide by sum[3] and must test this result first.
  return sum[3] > 0.0f;
}

// Calls pixel(x, y) for the job's rows and its columns jobIndex, jobIndex +
// jobCount, ... of a pass of `width` columns.
template <typename Pixel>
void forEachJobColumn(const TaskFuncParams& tp, int width, Pixel&& pixel) {
  // With 4 jobs, job 1 takes columns 1, 5, 9 and so on. No two jobs write the same pixel, so the
  // output needs no lock.
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = tp.jobIndex; x < width; x += tp.jobCount) pixel(x, y);
}

// Reads the weighted entries and the working source and writes the working result. The coordinates
// are working pixels, so the geometry tables must be prepared for W x H at this time.
void blurColumns(TaskFuncParams tp) {
  const auto& job = *static_cast<const BokehJob*>(tp.context);
  const MP_Params* p = tp.params;
  const int W = job.workWidth, H = job.workHeight;
  forEachJobColumn(tp, W, [&](int x, int y) {
    const size_t at = static_cast<size_t>(y) * W + x;
    const uint16_t* src = job.work + at * 3;
    uint16_t* out = job.result + at * 3;
    float sum[4];
    if (!job.masked) {
      // One kernel size for the whole picture; below one pixel, or with no weight gathered, the
      // working pixel is copied.
      const int n = static_cast<int>(static_cast<float>(job.tw) * job.k);
      if (n < 1 || !gather(job, x, y, n, sum)) {
        std::memcpy(out, src, 6);
        return;
      }
      // The entries are on the 16-bit scale, so the mean needs no scaling before it is stored.
      const float inv = 1.0f / sum[3];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<uint16_t>(std::min(sum[c] * inv, 65535.0f));
      return;
    }
    const MP_Color3 S = MP_readPixel16(src);
    const float g = p->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, W, H, kGeometryRow, p) : 1.0f;
    // The kernel shrinks with the square of the geometry opacity and is made even: tw = 100, k =
    // 1.25 and g = 0.5 give 31.25, hence 30.
    const int n = static_cast<int>(static_cast<float>(job.tw) * g * g * job.k) & ~1;
    MP_Color3 colour = S;
    if (n >= 2 && gather(job, x, y, n, sum)) {
      const float q = kC / sum[3];
      colour = {sum[0] * q, sum[1] * q, sum[2] * q};
    }
    // On top of the smaller kernel the blur is mixed back towards the source, so the effect runs
    // out smoothly to nothing at g = 0.
    if (g < 1.0f) colour = {S.r * (1.0f - g) + colour.r * g, S.g * (1.0f - g) + colour.g * g,
                            S.b * (1.0f - g) + colour.b * g};
    out[0] = store16(colour.r);
    out[1] = store16(colour.g);
    out[2] = store16(colour.b);
  });
}

// The bilinear sample of the working result at full-size pixel (x, y) with
// the saturation set by b.
MP_Color3 sampled(const BokehJob& job, int x, int y) {
  float B[3];
  MP_getBilinearPixel16(B, static_cast<float>(x) * (static_cast<float>(job.workWidth) / job.fullWidth),
                        static_cast<float>(y) * static_cast<float>(job.workHeight) / job.fullHeight, job.workWidth,
                        job.workHeight, job.result);
  // Moves each channel towards the mean for positive b and away from it for negative b. With b =
  // -1, (0.6, 0.3, 0.3) has mean 0.4 and becomes (0.8, 0.2, 0.2). The result can leave 0..1.
  const float m = (B[0] + B[1] + B[2]) * 0.3333f * job.b;
  return {(1.0f - job.b) * B[0] + m, (1.0f - job.b) * B[1] + m, (1.0f - job.b) * B[2] + m};
}

// Truncates, so 0.5 gives 32767; the bit mask keeps the index inside the 65536 entries.
inline int tableIndex(float f) { return static_cast<int>(f * 65535.0f) & 0xFFFF; }

// Combines the enlarged blur with the full-size source. Each pixel reads the source at its own
// position alone, which is what lets the output be the source buffer.
void finalColumns(TaskFuncParams tp) {
  const auto& job = *static_cast<const BokehJob*>(tp.context);
  const KernelJobBlock& b = job.base;
  const MP_Params* p = tp.params;
  const float f = job.f;
  forEachJobColumn(tp, job.fullWidth, [&](int x, int y) {
    const size_t at = (static_cast<size_t>(y) * job.fullWidth + x) * 3;
    const uint16_t* src = b.source + at;
    uint16_t* out = b.output + at;
    if (job.light && !job.masked) {
      const MP_Color3 h = sampled(job, x, y);
      const float hv[3] = {h.r, h.g, h.b};
      for (int c = 0; c < 3; ++c) {
        const float c0 = g_base[src[c]];
        // The blur hv is laid over the darkened source c0 as a screen, hv + (1 - hv) c0, plus a
        // highlight term, and mixed in by f. Source 0.5, hv 0.5 and f 1 give c0 = 0.177 and
        // highlight 0.001, so about 0.589. White on white would reach 2, hence the clamp.
        const float v = (1.0f - f) * c0 + f * (hv[c] + hv[c] * g_highlight[src[c]] + (1.0f - hv[c]) * c0);
        out[c] = store16(MP_ClampF(v, 0.0f, 1.0f));
      }
      return;
    }
    const MP_Color3 S = MP_readPixel16(src);
    const float g = p->geometry_needed != 0
                        ? MP_calcGeometryMethodOpacity(x, y, job.fullWidth, job.fullHeight, kGeometryRow, p)
                        : 1.0f;
    // Outside the geometry the source comes through untouched, without the darkening curve. The
    // negated test also catches NaN.
    if (!(g > 0.0f)) {
      if (out != src) std::memcpy(out, src, 6);
      return;
    }
    const MP_Color3 h = sampled(job, x, y);
    MP_Color3 colour;
    if (job.light) {
      const float s[3] = {S.r, S.g, S.b}, hv[3] = {h.r, h.g, h.b};
      float v[3];
      for (int c = 0; c < 3; ++c) {
        const int index = tableIndex(s[c]);
        const float c0 = g_base[index];
        // Here the blur itself fades into the darkened source as g falls, before the same screen
        // formula is applied.
        const float q = (1.0f - g) * c0 + g * hv[c];
        v[c] = std::min(1.0f, (1.0f - f) * c0 + f * (q + q * g_highlight[index] + (1.0f - q) * c0));
      }
      colour = {v[0], v[1], v[2]};
    } else {
      colour = {h.r * g + S.r * (1.0f - g), h.g * g + S.g * (1.0f - g), h.b * g + S.b * (1.0f - g)};
    }
    // Blend mode and opacity act first; the geometry mask then works on the blended colour,
    // against the same source pixel S.
    MP_calcLayerMethodOpacity(S, colour, b.blendMode, b.opacity);
    if (g < 1.0f) MP_calcGeometryMethod(S, colour, g);
    MP_writePixel16(out, colour);
  });
}

// Passes of about 64 rows per thread; the jobs of a pass share its rows and
// take every jobs-th column. Progress after every pass.
void runColumnPasses(TaskFunc worker, BokehJob* job, MP_Params* params, int width, int height, int jobs) {
  // The quotient is cut to a whole number: 1000 rows and 4 jobs give 3.9, so 3 passes, starting at
  // rows 0, 333 and 666.
  const int passes = std::max(1, static_cast<int>(static_cast<float>(height) / static_cast<float>(jobs * 64)));
  for (int l = 0; l < passes; ++l) {
    const int y0 = std::min(height, static_cast<int>(static_cast<float>(l) / passes * height));
    // The last pass ends at height itself, so rounding cannot leave rows out.
    const int y1 = l + 1 == passes ? height : std::min(height, static_cast<int>(static_cast<float>(l + 1) / passes * height));
    if (y1 <= y0) continue;
    // No more jobs than columns. jobCount must equal the number of jobs started, or whole columns
    // would stay unwritten.
    for (int m = 0; m < std::min(jobs, width); ++m) {
      TaskFuncParams tp{};
      tp.firstRow = y0;
      tp.endRow = y1;
      tp.jobIndex = m;
      tp.jobCount = std::min(jobs, width);
      tp.params = params;
      tp.context = job;
      RunTask(worker, tp);
    }
    WaitForTasks();
    MP_ReportKernelProgress(y1, height);
  }
}

// No blend mode, full opacity and no geometry set: the plain final pass of
// "Licht-Bokeh", which returns the source at "Leuchten" 0.
bool plainFinish(const MP_Params* params) {
  if (MP_KernelBlendMode(params, kComboRow) > 0 || MP_KernelOpacity(params, kComboRow) < 1.0f) return false;
  // The geometry row holds 32 sets of 8 values; a set whose first value is not 0 counts as in use.
  for (int set = 0; set < 32; ++set)
    if (params->p[kGeometryRow][set * 8] != 0.0f) return false;
  return true;
}

// Every failure return comes before finalColumns starts, so the destination is still unwritten
// then.
int runBokeh(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
             bool light) {
  MP_EngineRunLock lock;
  const int slot = MP_bokehShapeSlot(params, light);
  const auto* shape = static_cast<const uint16_t*>(MP_UI_GetTextureData(slot));
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  if (shape == nullptr || MP_UI_GetTextureBytesPerPixel(slot) != 6 || tw < 1 || th < 1 || tw > MP_BOKEH_MAX_SHAPE ||
      th > tw) {
    std::fprintf(stderr, "%s: the aperture shape of slot %d is missing or does not fit (%d x %d)\n",
                 light ? "MP_calcPixelBokehLight" : "MP_calcPixelBokehBlur", slot, tw, th);
    return MP_OUTOFMEMORY;
  }
  // "Präzision" 0 gives 0.3 and 1 gives 0.5 of the size. The products are cut, so a picture 3
  // pixels wide at 0.3 has working width 0 and takes the copy below.
  const float v = MP_ClampF(0.2f * held(params->p[5][0]) + 0.3f, 0.01f, 1.0f);
  const int W = static_cast<int>(static_cast<float>(width) * v);
  const int H = static_cast<int>(static_cast<float>(height) * v);
  if (W < 1 || H < 1) {  // too small for a working picture: nothing to blur
    if (destination != source) std::memcpy(destination, source, static_cast<size_t>(width) * height * 6);
    return MP_SUCCESS;
  }
  const float glow = held(params->p[3][0]);
  if (light && glow == 0.0f && plainFinish(params)) {
    if (destination != source) std::memcpy(destination, source, static_cast<size_t>(width) * height * 6);
    return MP_SUCCESS;
  }

  auto* turned = static_cast<uint16_t*>(MP_AllocPixels(tw, th, 6));
  // Two rows more than the shape, for the first and last column tables.
  auto* mask = static_cast<uint8_t*>(MP_AllocPixels(tw, th + 2, 1));
  uint16_t* work = nullptr;
  uint16_t* result = nullptr;
  float* weighted = nullptr;
  size_t pixels = static_cast<size_t>(W) * H;
  if (light) {
    // One block of 28 bytes per working pixel: 16 for the four floats, then 6 for the source and 6
    // for the result. For 1000 pixels they start at 0, 16000 and 22000; the floats come first,
    // which suits their alignment.
    auto* scratch = static_cast<uint8_t*>(MP_UI_GetScratchBuffer(pixels * 28));
    if (scratch != nullptr) {
      weighted = reinterpret_cast<float*>(scratch);
      work = reinterpret_cast<uint16_t*>(scratch + pixels * 16);
      result = reinterpret_cast<uint16_t*>(scratch + pixels * 22);
    }
  } else {
    work = static_cast<uint16_t*>(MP_AllocPixels(W, H, 6));
    result = static_cast<uint16_t*>(MP_AllocPixels(W, H, 6));
    weighted = static_cast<float*>(MP_UI_GetScratchBuffer(pixels * 16));
  }
  // The scratch buffer is not freed here. In the "Licht-Bokeh" case work and result lie inside it,
  // so they must not be passed to free.
  auto release = [&] {
    std::free(turned);
    std::free(mask);
    if (!light) {
      std::free(work);
      std::free(result);
    }
  };
  // The order of the tests matters: the shape is turned only when all buffers exist.
  if (turned == nullptr || mask == nullptr || work == nullptr || result == nullptr || weighted == nullptr ||
      MP_TwirlImage(tw, th, shape, turned, 1.0f - params->p[2][0] - 0.0166f, 0.0f, 0.0f, 0.5f, 0.5f, 0) !=
          MP_SUCCESS) {
    release();
    return MP_OUTOFMEMORY;
  }
  MP_calcBokehShapeMask(turned, mask, tw, th);
  MP_MT_ResampleRGB48(static_cast<float>(W), static_cast<float>(H), static_cast<float>(W), static_cast<float>(width),
                      static_cast<float>(height), 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height),
                      source, work);

  BokehJob& job = g_job;
  // Clears what the previous run left in the shared job.
  job = BokehJob{};
  job.base = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  job.fullWidth = width;
  job.fullHeight = height;
  job.workWidth = W;
  job.workHeight = H;
  job.tw = tw;
  job.th = th;
  // The factor v ties the kernel to the working size, so its extent in the full picture does not
  // depend on "Präzision". "Unschärfe" 0.5, preview scale 1 and v = 0.5 give k = 1.25.
  job.k = held(params->p[1][0]) * params->previewscalingfactor * 5.0f * v;
  job.b = (1.0f - held(params->p[4][0])) * 2.0f - 1.0f;
  job.f = glow;
  job.light = light;
  // "Licht-Bokeh" favours bright pixels far more: at "Leuchten" 1 a pixel of half luminance weighs
  // 1/256, against 1/4 in "Bokeh".
  job.exponent[0] = light ? 8.0f * glow : 2.0f * glow;
  job.exponent[1] = 9.0f * glow + 1.0f;
  job.exponent[2] = 1.5f * glow + 1.0f;
  job.mask = mask;
  job.weighted = weighted;
  job.work = work;
  job.result = result;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelTablePass(fillTables, &job.base, params, light ? std::min(16, threads) : threads);

  // Keeps the caller's geometry values, so that the second preparation below starts from them and
  // not from what the first one leaves.
  float geometry[256];
  std::memcpy(geometry, params->p[kGeometryRow], sizeof(geometry));
  if (MP_prepareGeometryTables(W, H, kGeometryRow, params) != MP_SUCCESS) {
    release();
    return MP_OUTOFMEMORY;
  }
  job.masked = !light || MP_KernelNeedsMaskedWorker(params, kComboRow);
  job.base.width = W;
  job.base.height = H;
  // Each band starts where the last one ended, and empty bands are skipped: with 3 rows and 8
  // threads, tasks start at m = 3, 6 and 8, one row each.
  for (int m = 1, start = 0; m <= threads; ++m) {
    const int end = std::min(H, static_cast<int>(static_cast<float>(m) * H / threads));
    if (end <= start) continue;
    TaskFuncParams tp{};
    tp.firstRow = start;
    tp.endRow = end;
    tp.params = params;
    tp.context = &job;
    RunTask(weightedRows, tp);
    start = end;
  }
  // blurColumns reads entries from rows of other bands, so all of them must be filled first.
  WaitForTasks();
  runColumnPasses(blurColumns, &job, params, W, H, threads);

  // From here on coordinates are full-size pixels, so geometry, masked and the block's size are
  // set anew.
  std::memcpy(params->p[kGeometryRow], geometry, sizeof(geometry));
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    release();
    return MP_OUTOFMEMORY;
  }
  job.masked = !light || MP_KernelNeedsMaskedWorker(params, kComboRow);
  job.base.width = width;
  job.base.height = height;
  runColumnPasses(finalColumns, &job, params, width, height, threads);
  release();
  return MP_SUCCESS;
}

}  // namespace

// The turn by 180 degrees is a reversed index: in a 4 x 4 shape, pixel 1 of row 0 lands at 14,
// column 2 of row 3.
void MP_calcBokehShapeMask(const unsigned short* turned, uint8_t* mask, int tw, int th) {
  if (turned == nullptr || mask == nullptr || tw < 1 || th < 1 || tw > MP_BOKEH_MAX_SHAPE || th > tw) return;
  const int count = tw * th;
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x)
      mask[count - 1 - (y * tw + x)] = static_cast<uint8_t>(turned[(static_cast<size_t>(y) * tw + x) * 3 + 1] >> 8);
  for (int j = 0; j < th; ++j) {
    const uint8_t* row = mask + static_cast<size_t>(j) * tw;
    // These start values stay for a row with no byte of 9 or more, and gather skips the row by
    // first = tw. The row 0, 0, 12, 40, 9, 0 gives first 2 and last 4.
    int first = tw, last = 0;
    for (int x = 0; x < tw; ++x)
      if (row[x] >= 9) {
        first = x;
        break;
      }
    for (int x = tw - 1; x >= 0; --x)
      if (row[x] >= 9) {
        last = x;
        break;
      }
    mask[count + j] = static_cast<uint8_t>(first);
    mask[count + tw + j] = static_cast<uint8_t>(last);
  }
}

int MP_bokehShapeSlot(const MP_Params* params, bool light) {
  // The added 0.05 keeps a fraction such as 3/31, whose product may round to just under 3, on slot
  // 71. Fraction 1 gives 99 and 677.
  const float f = held(params->p[0][0]);
  return light ? 660 + static_cast<int>(f * 17.0f + 0.05f) : 68 + static_cast<int>(f * 31.0f + 0.05f);
}

// The two byte counts are ignored: both pictures are taken as 6 bytes per pixel.
int MP_calcPixelBokehBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return runBokeh(width, height, source, destination, params, false);
}

int MP_calcPixelBokehLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  return runBokeh(width, height, source, destination, params, true);
}
