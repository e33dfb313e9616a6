/*
 * Smooths weak noise by repeated 3x3 passes: a pixel whose neighbourhood differs in luminance by a
 * moderate amount moves towards a mix of the window's median and mean, while flatter or stronger
 * structure stays as it is. The entry function fills one global job record and the mask table,
 * then runs the row worker up to ten times, swapping two buffers as input and output. The
 * destination is written only in a last step, by blend or copy, so source and destination are not
 * mixed up during the iterations. Because record and table are shared, two runs must not overlap.
 */
#include "engine/filters/detail/gapfill_denoise.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/denoise_window.h"
#include "engine/filters/detail/enhance_luminance_plane.h"
#include "engine/filters/detail/wrap_columns.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/spline.h"

namespace {

constexpr int kThresholdRow = 0;
constexpr int kIterationRow = 1;
constexpr int kSmoothingRow = 2;
constexpr int kMaskRow = 3;
constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;

// The frame's block holds the current input (source) and output of an
// iteration; scalar[0] and scalar[1] the threshold T_j and smoothing S_j.
struct GapfillJob {
  // Must stay the first member: the passes receive the address of this block, and Rows casts the
  // context back to GapfillJob.
  KernelJobBlock frame;
  MP_WrapColumns columns;  // panorama mode: columns -1 .. width wrapped
  int wr = 0, wg = 0, wb = 0;  // 14-bit luminance weights
};
GapfillJob g_job;

// Truncates rather than rounds, so 114.9 becomes 114; negative values and non-numbers become 0.
inline uint16_t Store16(float v) {
  return v > 0.0f ? (v < 65535.0f ? static_cast<uint16_t>(v) : uint16_t(65535)) : uint16_t(0);
}

// The centre luminance of the normalised channels, in 16-bit units,
// truncated (a damaged weight set cannot leave the integer range).
inline int CentreLuminance(const MP_Params* params, const uint16_t* px) {
  const float l = (params->lumr * (px[0] * MP_INV65535F) + params->lumg * (px[1] * MP_INV65535F) +
                   params->lumb * (px[2] * MP_INV65535F)) *
                  65535.0f;
  return l > 0.0f ? (l < 2147483520.0f ? static_cast<int>(l) : 2147483647) : 0;
}

template <bool Geometry, bool Panorama>
void Rows(TaskFuncParams tp) {
  const GapfillJob& job = *static_cast<const GapfillJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  const MP_Params* params = tp.params;
  const int w = b.width;
  const float T = b.scalar[0];
  const float S = b.scalar[1];
  // Lower edge of the accepted spread, a quarter of T but at most 0.02: T = 0.04 gives 0.01, T =
  // 0.2 gives 0.02. It keeps nearly flat windows out of the filter.
  const float floor = 0.25f * T < 0.02f ? 0.25f * T : 0.02f;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const uint16_t* rows[3] = {b.source + static_cast<size_t>(MP_denoiseRow(y - 1, b.height)) * w * 3,
                               b.source + static_cast<size_t>(y) * w * 3,
                               b.source + static_cast<size_t>(MP_denoiseRow(y + 1, b.height)) * w * 3};
    uint16_t* outRow = b.output + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      const uint16_t* in = rows[1] + 3 * x;
      uint16_t* out = outRow + 3 * x;
      // Copy first, so that each early continue below leaves a complete pixel; the next iteration
      // reads this buffer as its whole input.
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      if constexpr (Geometry) {
        // Pixels without geometry opacity are passed through, but their values still serve as
        // neighbours of filtered pixels.
        if (!(MP_calcGeometryMethodOpacity(x, y, w, b.height, kGeometryRow, params) > 0.0f)) continue;
      }
      // Sample offsets within a row, already multiplied by 3, so adding k selects the channel.
      int cols[3];
      if constexpr (Panorama) {
        cols[0] = 3 * job.columns.at(x - 1), cols[1] = 3 * x, cols[2] = 3 * job.columns.at(x + 1);
      } else {
        cols[0] = 3 * MP_denoiseColumn(x - 1, w, false), cols[1] = 3 * x, cols[2] = 3 * MP_denoiseColumn(x + 1, w, false);
      }
      const int Lc = CentreLuminance(params, in);
      int spread = 0;
      for (const uint16_t* r : rows) {
        for (const int c : cols) {
          const int Ln = MP_LuminanceFixed14(job.wr, job.wg, job.wb, r[c], r[c + 1], r[c + 2]);
          const int d = Ln > Lc ? Ln - Lc : Lc - Ln;
          // The largest distance from the centre, not maximum minus minimum: centre 1000 with
          // neighbours from 900 to 1300 gives 300.
          spread = d > spread ? d : spread;
        }
      }
      const float d = static_cast<float>(spread) * MP_INV65535F;
      // The upper bound preserves edges. With T = 0.04 a spread of 656 to 2621 steps is filtered
      // and anything outside is kept; T = 0 filters nothing.
      if (!(d >= floor && d < T)) continue;
      // Lc can exceed 65535 when the weights sum above 1, so the index is masked to 16 bits.
      const float m = MP_SplineLUT[Lc & 0xFFFF];
      for (int k = 0; k < 3; ++k) {
        const uint16_t* a = rows[0] + k;
        const uint16_t* c = rows[1] + k;
        const uint16_t* e = rows[2] + k;
        // Each channel takes its own median, so the result may combine channels of different
        // neighbours.
        const uint16_t median = MP_denoiseMedian9(a[cols[0]], a[cols[1]], a[cols[2]], c[cols[0]], c[cols[1]],
                                                  c[cols[2]], e[cols[0]], e[cols[1]], e[cols[2]]);
        const int sum = a[cols[0]] + a[cols[1]] + a[cols[2]] + c[cols[0]] + c[cols[1]] + c[cols[2]] + e[cols[0]] +
                        e[cols[1]] + e[cols[2]];
        // S moves from pure median (0) to pure mean (1): median 100, mean 130 and S = 0.5 give
        // 115. The sum of nine 16-bit values fits an int easily.
        const float fresh = (1.0f - S) * static_cast<float>(median) + S * (static_cast<float>(sum) * 0.11111111f);
        // (1 - m) c + m new, formed as c + m (new - c): mask 0 keeps c exactly.
        out[k] = Store16(static_cast<float>(in[k]) + m * (fresh - static_cast<float>(in[k])));
      }
    }
  }
}

// Indexed [geometry][panorama]; the choice is made once per pass instead of per pixel.
constexpr TaskFunc kWorkers[2][2] = {{Rows<false, false>, Rows<false, true>}, {Rows<true, false>, Rows<true, true>}};

// Final blend of the source (frame source) and the last output (buffer[0])
// into the destination (frame output) by layer method, opacity and geometry.
void BlendRows(TaskFuncParams tp) {
  // Reads the context as the plain frame block, since the blend needs none of the additional
  // GapfillJob members.
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const auto* filtered = static_cast<const uint16_t*>(b.buffer[0]);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) {
    const uint16_t* f = filtered + i * 3;
    MP_finishKernelPixel(b.source + i * 3, b.output + i * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3&) { return MP_readPixel16(f); });
  });
}

float Fraction(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

}  // namespace

// Gives 1 to 10 passes: slider 0 gives 1, 0.5 gives int(4.6) + 1 = 5, and 1 gives 10. The added
// 0.1 stops a value just under a ninth step from being truncated to the step below.
int MP_calcGapfillIterations(float slider) {
  const float v = Fraction(slider) * 9.0f + 0.1f;
  return static_cast<int>(v) + 1;
}

void MP_MT_FillSplineLUTRow3(TaskFuncParams task) {
  if (task.params == nullptr) return;
  const int first = task.firstRow < 0 ? 0 : task.firstRow;
  const int end = task.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : task.endRow;
  if (first >= end) return;
  // The curve's values are interleaved in the row; the call takes the six even entries first, then
  // the six odd ones.
  const float* c = task.params->p[kMaskRow];
  MP_fillSplineLUT(first, end, MP_SplineLUT, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                   c[11]);
}

int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  // The workers write RGB48 pixels whatever byte count the caller names.
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!scratch) return MP_OUTOFMEMORY;
  // A second full picture is needed because a pass reads neighbours from its input and so cannot
  // write in place. From here on, each failure exit has to free it.
  auto* second = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
  if (!second) return MP_OUTOFMEMORY;
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  MP_WrapColumns columns;
  if (panorama && !MP_BuildWrapColumns(width, 1, &columns)) {
    std::free(second);
    return MP_OUTOFMEMORY;
  }
  // Runs before any worker, since the row and blend workers evaluate the geometry per pixel.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(columns.table);
    std::free(second);
    return MP_OUTOFMEMORY;
  }

  g_job = GapfillJob{};
  KernelJobBlock& b = g_job.frame;
  b.width = width;
  b.height = height;
  b.radius = 1;
  b.params = params;
  b.blendMode = MP_KernelBlendMode(params, kLayerRow);
  b.opacity = MP_KernelOpacity(params, kLayerRow);
  g_job.columns = columns;
  g_job.wr = MP_LuminanceWeight14(params->lumr);
  g_job.wg = MP_LuminanceWeight14(params->lumg);
  g_job.wb = MP_LuminanceWeight14(params->lumb);
  const float T = Fraction(params->p[kThresholdRow][0]);
  const float S = Fraction(params->p[kSmoothingRow][0]);
  const int n = MP_calcGapfillIterations(params->p[kIterationRow][0]);
  const bool geometry = params->geometry_needed != 0;

  const int threads = MP_UI_GetThreadCount();
  // Has to finish before the first iteration, because Rows looks up the mask in this table.
  MP_RunKernelTablePass(MP_MT_FillSplineLUTRow3, &b, params, threads);
  const uint16_t* input = source;
  uint16_t* outputs[2] = {scratch, second};
  for (int j = 0; j < n && !MP_KernelRunWasCancelled(); ++j) {
    // Threshold and smoothing fade out linearly: with n = 4 the shares are 1, 0.75, 0.5 and 0.25,
    // so T = 0.2 ends at 0.05.
    const float share = static_cast<float>(n - j) / static_cast<float>(n);
    b.scalar[0] = share * T;
    b.scalar[1] = share * S;
    b.source = input;
    // Even passes write scratch, odd ones second, so the output is never the buffer that the
    // previous pass filled and this one reads.
    b.output = outputs[j & 1];
    MP_RunKernelPasses(kWorkers[geometry][panorama], &b, params, threads, 0);
    MP_ReportKernelProgress(j + 1, n);
    input = b.output;
  }
  std::free(columns.table);
  // A run cancelled by this point leaves the destination unwritten, yet still frees its buffers
  // and returns MP_SUCCESS.
  if (!MP_KernelRunWasCancelled()) {
    if (MP_KernelNeedsMaskedWorker(params, kLayerRow)) {
      b.buffer[0] = const_cast<uint16_t*>(input);
      // The loop left the frame pointing at its working buffers; the blend needs the original
      // picture as its base.
      b.source = source;
      b.output = destination;
      MP_RunKernelPasses(BlendRows, &b, params, threads, 0);
    } else {
      MP_MT_CopyRGB48(input, destination, width, height);
    }
  }
  std::free(second);
  return MP_SUCCESS;
}
