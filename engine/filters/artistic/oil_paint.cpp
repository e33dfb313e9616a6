/*
 * Swaps a pixel for the mean of its window when too few or too many of the samples are darker than
 * it. The entry point fills one OilJob and hands OilRows to the pass runner, and for each pixel
 * OilRows asks WindowAt for the sums and Keeps for the decision. The workers read only the source
 * picture and write only the scratch picture, so no window sees a pixel that is already painted.
 * The row half widths in params->lx have to be filled before a worker runs, since WindowAt reads
 * them for each window row.
 */
#include "engine/filters/artistic/oil_paint.h"

#include <cstdint>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kRadiusRow = 0;
constexpr int kComboRow = 1;
constexpr int kGeometryRow = 2;

struct OilJob {
  // OilRows turns a pointer to this member back into an OilJob, so it has to stay first.
  EffectJobRecord frame;
  int kernelSize = 1;  // ks, a multiple of the step unless raised to 1
  int step = 1;        // ls
  bool panorama = false;
};

// The first offset of -reach, -reach + step, ... with position + offset >= 0.
int FirstOnGrid(int reach, int position, int step) {
  if (position - reach >= 0) return -reach;
  const int missing = reach - position;  // offsets that fall before 0
  // Rounds the missing offsets up to whole steps, which keeps the result on the grid that starts
  // at -reach. Reach 8, position 5, step 4: 3 are missing, rounded up to 4, so the result is -4
  // and the first sample lies at 1.
  return -reach + (missing + step - 1) / step * step;
}

// The window sums of pixel (x, y): n samples, d of them darker than the pixel.
struct Window {
  int n = 0;
  int d = 0;
  // 64 bits are needed: 32769 samples of 65535 already exceed a signed 32-bit sum.
  int64_t sum[3] = {0, 0, 0};
};

// With a wrap table the columns run on across the left and right edges; without one they are
// clipped. Rows are clipped in both cases.
Window WindowAt(const OilJob& job, int x, int y, const int* wrap, const MP_Params* params) {
  const int w = job.frame.width;
  const int h = job.frame.height;
  const uint16_t* src = job.frame.source;
  const uint16_t* centre = src + (static_cast<size_t>(y) * w + x) * 3;
  const int s0 = centre[0] + centre[1] + centre[2];
  const int ks = job.kernelSize;
  const int ls = job.step;
  // In panorama mode a clipped window starts exactly at row 0, otherwise at the first grid row
  // inside the picture. For y = 3, ks = 8, ls = 4 that is row 0 against row 3.
  const int ky0 = job.panorama ? (y - ks >= 0 ? -ks : -y) : FirstOnGrid(ks, y, ls);
  const int ky1 = y + ks < h - 1 ? ks : h - 1 - y;
  Window win;
  auto take = [&](const uint16_t* q) {
    win.sum[0] += q[0];
    win.sum[1] += q[1];
    win.sum[2] += q[2];
    if (q[0] + q[1] + q[2] < s0) ++win.d;
    ++win.n;
  };
  for (int ky = ky0; ky <= ky1; ky += ls) {
    // The table is centred on MP_MAX_KERNEL_HEIGHT, so negative ky reads the entries before it. A
    // negative half width counts as 0.
    int hw = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
    if (hw < 0) hw = 0;
    const uint16_t* row = src + static_cast<size_t>(y + ky) * w * 3;
    if (wrap) {
      // Holds x + kx + w within 0..3w-1. At this limit the row spans 2w + 1 offsets, so a column
      // can be counted more than once.
      if (hw > w) hw = w;
      for (int kx = -hw; kx <= hw; kx += ls) take(row + static_cast<size_t>(wrap[x + kx + w]) * 3);
    } else {
      // The column grid starts at this row's own -hw, so it need not pass through kx = 0: hw = 5
      // with step 4 samples -5, -1 and 3.
      const int kx0 = FirstOnGrid(hw, x, ls);
      const int kx1 = x + hw < w - 1 ? hw : w - 1 - x;
      for (int kx = kx0; kx <= kx1; kx += ls) take(row + static_cast<size_t>(x + kx) * 3);
    }
  }
  return win;
}

// Whether the pixel keeps its own colour: floor(n/4) < d < floor(3n/4), or
// no sample at all.
bool Keeps(const Window& win) { return win.n == 0 || ((win.n >> 2) < win.d && win.d < ((3 * win.n) >> 2)); }

template <bool Masked>
void OilRows(TaskFuncParams tp) {
  const OilJob& job = *static_cast<const OilJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  // Outside panorama mode the table stays empty and wrap is null, which selects the clipped branch
  // in WindowAt.
  const std::vector<int> table = job.panorama ? MP_effectWrapTable(r.width) : std::vector<int>();
  const int* wrap = table.empty() ? nullptr : table.data();
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * r.width * 3;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params, [&] {
          const Window win = WindowAt(job, x, y, wrap, tp.params);
          if (Keeps(win)) return MP_readPixel16(r.source + i);
          // The blending path works with colours in 0..1, so the division by 65535 is folded into
          // the mean's factor.
          const float k = (1.0f / 65535.0f) / static_cast<float>(win.n);
          return MP_Color3{static_cast<float>(win.sum[0]) * k, static_cast<float>(win.sum[1]) * k,
                           static_cast<float>(win.sum[2]) * k};
        });
      } else {
        const Window win = WindowAt(job, x, y, wrap, tp.params);
        // With n = 10 the quarters are 2 and 7, so d from 3 to 6 keeps the pixel. An even area has
        // d = 0 and takes the mean.
        if (Keeps(win)) {
          for (int c = 0; c < 3; ++c) r.output[i + c] = r.source[i + c];
        } else {
          const float k = 1.0f / static_cast<float>(win.n);
          for (int c = 0; c < 3; ++c) r.output[i + c] = static_cast<uint16_t>(static_cast<float>(win.sum[c]) * k);
        }
      }
    }
  }
}

}  // namespace

int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  OilJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  job.panorama = MP_UI_GetPanoramaMode() != 0;
  int ks = MP_effectKernelSize(params->p[kRadiusRow][0] * 500.0f * params->previewscalingfactor *
                               params->unit_kernel_multiplier);
  int ls = MP_calcLoopstep(params->loopstep, ks, params);
  // A step of 0 would divide by zero in the next line and stall the sampling loops.
  if (ls < 1) ls = 1;
  // A size of 17 with step 4 becomes 16, so the row grid of an unclipped window includes the
  // pixel's own row. A size of 3 becomes 0 and is then raised to 1.
  ks -= ks % ls;
  if (ks < 1) ks = 1;
  job.kernelSize = ks;
  job.step = ls;

  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? OilRows<true> : OilRows<false>, &job.frame, params, 1);
  MP_effectFinish(scratch, destination, width, height, false);
  return MP_SUCCESS;
}
