/*
 * Provides two operators: one averages the neighbours whose luminance differs from the centre, the
 * other smooths at several scales and then quantises with error diffusion. The first prepares a
 * luminance plane and a mask table, then sends bands of rows to dopplerRows through runBands. The
 * second lets artifactBands fill a working plane and a flatness plane in parallel, after which
 * diffuse uses both serially to rewrite the destination. Both entry points hold the run lock,
 * since the job blocks and the mask table are shared between runs.
 */
#include "engine/filters/smoothcontrast/doppler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// ---- Doppler ------------------------------------------------------------------

float (&g_mask)[65536] = MP_Table<float[65536]>();  // mask curve over the centre luminance
// scalar[0]: radius r; scalar[1]: spread s; scalar[2]: flat share a.
KernelJobBlock g_doppler;

// Each job fills only the entries firstRow to endRow - 1, so several jobs can work on the one
// table.
void fillMask(TaskFuncParams tp) {
  const float* cp = tp.params->p[2];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
}

// The filtered colour of pixel (x, y) on the 16-bit scale, relative to the
// centre: filtered = centre + t * (weighted mean - centre), with the mean's
// differences summed from the centre so that a uniform window adds nothing.
template <typename Spatial>
void dopplerPixel(const KernelJobBlock& b, const MP_Params* p, bool panorama, int R, const Spatial& spatial, int x,
                  int y, const uint16_t* centre, float out[3]) {
  const MP_Color3 c = MP_readPixel16(centre);
  const float l = (p->lumr * c.r + p->lumg * c.g + p->lumb * c.b) * 65535.0f;
  const int Lc = l > 0.0f ? static_cast<int>(l) : 0;
  float W = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
  const int y0 = std::max(0, y - R), y1 = std::min(y + R, b.height - 1);
  // Rows are cut at the picture edge in both modes, columns only without panorama. With width 100,
  // x = 98 and R = 5 the columns are 93..99, or 93..103 in panorama mode, where MP_wrapColumn maps
  // them before use.
  const int x0 = panorama ? x - R : std::max(0, x - R), x1 = panorama ? x + R : std::min(x + R, b.width - 1);
  for (int sy = y0; sy <= y1; ++sy)
    for (int sx = x0; sx <= x1; ++sx) {
      const int cx = panorama ? MP_wrapColumn(sx, b.width) : sx;
      const size_t at = static_cast<size_t>(sy) * b.width + cx;
      const int Ln = b.luminance[at];
      // Such a neighbour would weigh 0. A window of equal luminance therefore leaves W at 0, which
      // the last line relies on.
      if (Ln == Lc) continue;
      // The weight grows with the difference: at the same distance a neighbour 1000 steps away
      // counts ten times as much as one 100 steps away.
      const float w = static_cast<float>(std::abs(Ln - Lc)) * spatial(sx - x, sy - y);
      const uint16_t* n = b.source + at * 3;
      W += w;
      for (int ch = 0; ch < 3; ++ch) S[ch] += w * (static_cast<float>(n[ch]) - static_cast<float>(centre[ch]));
    }
  // The bit mask holds the index inside the 65536 entries and leaves 0..65535 unchanged.
  const float t = g_mask[Lc & 0xFFFF];
  // With a centre of 1000, a mean difference of 200 and t = 0.5 the result is 1100. W = 0 would
  // make the quotient NaN, so the centre is kept instead.
  for (int ch = 0; ch < 3; ++ch) out[ch] = static_cast<float>(centre[ch]) + (W > 0.0f ? t * S[ch] / W : 0.0f);
}

// One body serves both workers; the choice is made at compile time, not for each pixel.
template <bool Masked>
void dopplerRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  // The limit bounds the weight table at 41 * 41 entries; the entry function sets radii of 1 to
  // 10.
  const int R = std::clamp(static_cast<int>(b.scalar[0]), 0, 20);
  const float s = b.scalar[1], a = b.scalar[2];
  // Spatial weights of this job (the 1 / 65535 of the formula cancels in the mean).
  const int side = 2 * R + 1;
  std::vector<float> table(static_cast<size_t>(side) * side);
  // For R = 2 a side has 5 entries and offset (0, 0) lies at 2 * 5 + 2 = 12. The spread s is at
  // least half the radius, so the division by s * s is defined.
  for (int ky = -R; ky <= R; ++ky)
    for (int kx = -R; kx <= R; ++kx)
      table[static_cast<size_t>(ky + R) * side + (kx + R)] =
          1.0f - a + a * std::exp(-static_cast<float>(kx * kx + ky * ky) / (s * s));
  const auto spatial = [&](int kx, int ky) { return table[static_cast<size_t>(ky + R) * side + (kx + R)]; };
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    if constexpr (Masked) {
      // The colour passed in is ignored: the average is formed from b.source and only scaled back
      // to fractions for the finishing step.
      MP_finishKernelPixel(src, out, x, y, b, kGeometryRow, tp.params, [&](const MP_Color3&) {
        float f[3];
        dopplerPixel(b, tp.params, panorama, R, spatial, x, y, src, f);
        return MP_Color3{f[0] * kC, f[1] * kC, f[2] * kC};
      });
    } else {
      float f[3];
      dopplerPixel(b, tp.params, panorama, R, spatial, x, y, src, f);
      for (int ch = 0; ch < 3; ++ch) out[ch] = f[ch] > 0.0f ? static_cast<uint16_t>(std::min(f[ch], 65535.0f)) : 0;
    }
  });
}

// Passes of about 16 rows per job; progress after every `every`-th pass.
void runBands(TaskFunc worker, KernelJobBlock* block, MP_Params* params, int jobs, int rowsPerJob, int every) {
  const int height = block->height;
  // Height 1000 with 4 jobs of 16 rows gives 1000 / 64, cut to 15 passes; a picture of fewer than
  // 64 rows gets one.
  const int passes = std::max(1, static_cast<int>(static_cast<float>(height) / static_cast<float>(jobs * rowsPerJob)));
  int start = 0;
  for (int l = 0; l < passes; ++l) {
    int end = start;
    for (int m = 1; m <= jobs; ++m) {
      // Ends are taken from the whole height, so rounding does not add up: with 1000 rows, 4 jobs
      // and 15 passes the first bands end at 16 and 33. The last band is set to the height so that
      // rounding cannot drop the final rows.
      end = l + 1 == passes && m == jobs
                ? height
                : std::min(height, static_cast<int>(static_cast<float>(l * jobs + m) /
                                                    static_cast<float>(jobs * passes) * static_cast<float>(height)));
      // Happens when there are more jobs than rows. Since start stays put, the next band takes the
      // rows: height 2 with 4 jobs gives the ends 0, 1, 1, 2.
      if (end <= start) continue;
      TaskFuncParams tp{};
      tp.firstRow = start;
      tp.endRow = end;
      tp.jobIndex = m - 1;
      tp.jobCount = jobs;
      tp.params = params;
      tp.context = block;
      RunTask(worker, tp);
      start = end;
    }
    // After the wait all rows before start are finished, so start is a true progress value.
    WaitForTasks();
    if (every > 0 && l % every == 0) MP_ReportKernelProgress(start, height);
  }
}

// ---- RemoveArtifacts ------------------------------------------------------------

// source: the input picture (the destination); output: the working plane;
// buffer[0]: the flatness plane; scalar[0]: e; scalar[1]: scale count n.
KernelJobBlock g_artifacts;

// Neighbours are read from the input and results go to two separate planes, so bands need no order
// among themselves.
void artifactBands(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  auto* flat = static_cast<uint16_t*>(b.buffer[0]);
  const int w = b.width, h = b.height;
  const int n = static_cast<int>(b.scalar[1]);
  const float e = b.scalar[0];
  // Edge columns repeat: entry j = 3 clamp(j - 2w, 0, w - 1), read at 2w + x + kx.
  std::vector<int> columns(static_cast<size_t>(5) * w);
  // The scale loop stops at B >= w, so the index 2w + x + kx stays between w + 1 and 4w - 2,
  // inside the table.
  for (int j = 0; j < 5 * w; ++j) columns[j] = 3 * std::clamp(j - 2 * w, 0, w - 1);
  std::vector<float> g(static_cast<size_t>(n) + 1);
  // The first weight is 1 and later ones fall, but the base stays above 0.5, so none reaches 0.
  // With n = 1 and e = 0 the weights are 1 and 2/3; a larger e makes them fall faster.
  for (int i = 0; i <= n; ++i)
    g[i] = std::pow(1.0f - static_cast<float>(i) / static_cast<float>(2 * n + 1), 8.0f * e + 1.0f);
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const uint16_t* c = b.source + at;
      const float centreSum = static_cast<float>(c[0]) + c[1] + c[2];
      float total[3] = {0, 0, 0}, weights = 0.0f, S = 0.0f, N = 0.0f;
      for (int i = 0;; ++i) {
        // The radii are 0, 1, 3, 7, 15 and so on. Radius 0 reads the pixel alone and runs at any
        // width, so weights and N are never 0 in the divisions below.
        const int B = (1 << i) - 1;
        if (i > n || B > (1 << n) || B >= w) break;
        const int step = B >= 4 ? (B + 1) / 4 : 1;  // 2 from radius 7, 4 from 15, ... 128 at 511
        // Samples per side: radius 7 at step 2 visits -7, -5 .. 7, which is 2 * 7 / 2 + 1 = 8.
        const int m = 2 * B / step + 1;
        float sum[3] = {0, 0, 0};
        for (int ky = -B; ky <= B; ky += step) {
          const uint16_t* row = b.source + static_cast<size_t>(std::clamp(y + ky, 0, h - 1)) * w * 3;
          for (int kx = -B; kx <= B; kx += step) {
            const uint16_t* s = row + columns[2 * w + x + kx];
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
            const float d = ((static_cast<float>(s[0]) + s[1] + s[2]) - centreSum) * 5.085832e-6f;
            S += d * d;
          }
        }
        // Dividing by the sample count makes each scale enter as a mean, weighted by g[i] and not
        // by its window size.
        const float m2 = static_cast<float>(m) * static_cast<float>(m);
        for (int ch = 0; ch < 3; ++ch) total[ch] += sum[ch] * g[i] / m2;
        weights += g[i];
        N += m2;
      }
      const float spread = std::min(1.0f, S / N);
      // A uniform surrounding gives 65535, which lets diffuse pass on the full error; busy places
      // pass on less.
      flat[at / 3] = static_cast<uint16_t>((1.0f - spread) * 65535.0f);
      // A spread of 0.04 gives A = 1.5 * 0.2 = 0.3, so 70 % of the average is used. From 4/9
      // upwards A is 1 and the pixel stays.
      const float A = std::min(1.5f * std::sqrt(spread), 1.0f);
      for (int ch = 0; ch < 3; ++ch) {
        const float v = total[ch] / weights * (1.0f - A) + A * static_cast<float>(c[ch]);
        b.output[at + ch] = v > 0.0f ? static_cast<uint16_t>(std::min(v, 65535.0f)) : 0;
      }
    }
}

// The serial Floyd-Steinberg pass over the destination with the working
// plane (which receives the diffused error) and the flatness plane.
void diffuse(uint16_t* image, uint16_t* work, const uint16_t* flat, int w, int h, float levels, const KernelJobBlock& b,
             const MP_Params* params) {
  int key = 0;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  auto spread = [&](int x, int y, int k, const int err[3]) {
    const size_t at = static_cast<size_t>(y) * w + x;
    const int64_t F = flat[at];
    for (int ch = 0; ch < 3; ++ch) {
      // The divisor is 128 units of err times 16 shares, with F in place of full scale. F = 65535,
      // k = 7 and err = 4 add 895.
      const int64_t v = work[at * 3 + ch] + (F * k * err[ch]) / 2048;
      // Only the upper end needs a limit, because flatness, share and error are never negative.
      work[at * 3 + ch] = static_cast<uint16_t>(std::min<int64_t>(v, 65535));
    }
  };
  for (int y = 0; y < h; ++y) {
    if (y % 1024 == 0) ProgressUpdate(key, offset + scale * (0.7f + 0.3f * static_cast<float>(y) / h));
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const MP_Color3 o = MP_readPixel16(image + at);
      float g = 1.0f;
      if (params->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, params);
        // A pixel outside the geometry is not quantised and passes no error on; what was spread
        // into it ends here.
        if (!(g > 0.0f)) {
          MP_writePixel16(image + at, o);
          continue;
        }
      }
      float q[3];
      int err[3];
      for (int ch = 0; ch < 3; ++ch) {
        const float v = static_cast<float>(work[at + ch]) * kC;
        // Rounding down keeps the remainder positive: with 14 levels 0.55 becomes 7 / 14 = 0.5,
        // and the remainder 0.05 gives err = 6. Remainders below 1/128 count as 0.
        q[ch] = std::floor(v * levels) / levels;
        err[ch] = std::max(0, static_cast<int>(std::floor((v - q[ch]) * 128.0f)));
      }
      if (err[0] | err[1] | err[2]) {
        // Error goes only to pixels not yet visited, to the right and in the next row. The scan
        // order is thus part of the result, and rows cannot be shared out among jobs.
        if (x < w - 1) spread(x + 1, y, 7, err);
        if (y < h - 1) {
          if (x > 0) spread(x - 1, y + 1, 3, err);
          spread(x, y + 1, 5, err);
          if (x < w - 1) spread(x + 1, y + 1, 1, err);
        }
      }
      MP_Color3 f{q[0], q[1], q[2]};
      // The blend needs the untouched pixel o, read before the write below; the working plane
      // supplies only the quantised value.
      MP_calcLayerMethodOpacity(o, f, b.blendMode, b.opacity);
      if (g < 1.0f) MP_calcGeometryMethod(o, f, g);
      MP_writePixel16(image + at, f);
    }
  }
}

}  // namespace

float MP_removeArtifactsLevels(float f) { return (1.0f - std::pow(held(f), 0.001f)) * 65521.0f + 14.0f; }

int MP_calcPixelDoppler(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  MP_EngineRunLock lock;
  if (MP_KernelFrameBegin(&g_doppler, width, height, source, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float sharp = held(params->p[1][0]);
  // The slider values 0, 0.5 and 1 give 1, 5 and 10; the extra 0.01 keeps rounding from losing the
  // top radius.
  const int r = static_cast<int>(std::floor(9.0f * held(params->p[0][0]) + 1.01f));
  g_doppler.scalar[0] = static_cast<float>(r);
  g_doppler.scalar[1] = (0.5f * sharp + 0.5f) * static_cast<float>(r);
  g_doppler.scalar[2] = std::pow(sharp, 0.75f);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunLuminancePlanePass(&g_doppler, params, threads);
  MP_RunKernelTablePass(fillMask, &g_doppler, params, threads);
  runBands(MP_KernelNeedsMaskedWorker(params, kComboRow) ? dopplerRows<true> : dopplerRows<false>, &g_doppler,
           params, threads, 16, r > 4 ? 4 : 8);
  MP_KernelFrameFinish(&g_doppler, destination);
  return MP_SUCCESS;
}

int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short*, unsigned short* destination, int, int,
                                MP_Params* params) {
  MP_EngineRunLock lock;
  auto* work = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
  auto* flat = static_cast<uint16_t*>(MP_AllocPixels(width, height, 2));
  // The geometry tables are prepared only when both planes exist. One exit serves every failure,
  // as free accepts a null pointer.
  if (work == nullptr || flat == nullptr || MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(work);
    std::free(flat);
    return MP_OUTOFMEMORY;
  }
  // The destination is the input and the working plane the output, so the picture stays whole
  // until diffuse starts.
  g_artifacts = MP_MakeKernelBlock(width, height, destination, work, params, kComboRow);
  g_artifacts.buffer[0] = flat;
  // A slider of 1 gives e = 0 and exponent 1, so large scales keep much weight; a slider of 0
  // gives exponent 9 and favours the small ones.
  g_artifacts.scalar[0] = 1.0f - held(params->p[0][0]);
  g_artifacts.scalar[1] = std::floor(8.0f * held(params->p[1][0]) + 1.0f);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  int key = 0;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  MP_SetProgressTriple(key, offset, scale * 0.7f);  // the smoothing takes the first 70 %
  MP_RunKernelPasses(artifactBands, &g_artifacts, params, threads);
  // Restored before diffuse, which reads the triple again and adds its own 0.7 to 1.0 range, and
  // also restored after a cancel.
  MP_SetProgressTriple(key, offset, scale);
  // The diffusion writes the destination: not after a cancel.
  if (!MP_KernelRunWasCancelled())
    diffuse(destination, work, flat, width, height, MP_removeArtifactsLevels(params->p[2][0]), g_artifacts, params);
  std::free(work);
  std::free(flat);
  return MP_SUCCESS;
}
