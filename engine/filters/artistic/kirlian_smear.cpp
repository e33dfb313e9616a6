/*
 * Averages the source samples along a short curved path from each pixel and blends that mean with
 * the source. SmearKernel derives the job from the sliders, builds the gradient field and the step
 * tables, and then runs two stages: Smear fills the mean picture, and SmearBlendRows combines it
 * with the source. Liquify uses the same templates on transposed copies, so its mean is stored
 * column by column. The blend must come last, because its output reuses the memory that held the
 * field.
 */
#include "engine/filters/artistic/kirlian_smear.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/artistic/glow_field.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kSmoothingRow = 0;
constexpr int kLengthRow = 1;
constexpr int kCohesionRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

struct SmearJob {
  EffectJobRecord frame;  // source: the caller's source; output: the destination
  const uint16_t* picture = nullptr;  // the picture the paths read (transposed for liquify)
  const uint16_t* field = nullptr;    // the gradient field in the same layout
  float* mean = nullptr;              // M, three floats per pixel in 0..65535, same layout
  int points = 1;                     // nL
  float steer = 0.0f;                 // s / 65535
  const int64_t* stepX = nullptr;     // per field code: the horizontal increment in 1/32768 pixel
  const int64_t* stepY = nullptr;     // per field code: the vertical increment in 1/32768 pixel
};

// The increments of every field code, worked out once: channel 1 times
// s (doubled for liquify), channel 3 times s minus the liquify's rise.
void FillSmearSteps(SmearJob& job, int64_t* stepX, int64_t* stepY, bool liquify) {
  // With steer at 1/65535, field code 65535 gives 32768/65535, about 0.5 pixel per step, or about
  // 1 pixel horizontally for liquify. Code 32767 is neutral: it adds nothing horizontally, and
  // vertically only the liquify's rise of 0.15 pixel remains.
  const float horizontal = (liquify ? 2.0f : 1.0f) * job.steer;
  const float rise = liquify ? 0.15f : 0.0f;
  for (int code = 0; code < MP_GLOW_CODES; ++code) {
    stepX[code] = MP_glowFixed(static_cast<float>(code - 32767) * horizontal);
    stepY[code] = MP_glowFixed(static_cast<float>(code - 32767) * job.steer - rise);
  }
  job.stepX = stepX;
  job.stepY = stepY;
}

// The path of picture pixel (x, y). Liquify walks the transposed layout
// (element x * H + y), the smear the picture's own (y * W + x).
template <bool Liquify>
void Smear(const SmearJob& job, int x, int y, const MP_Params* params) {
  const int W = job.frame.width;
  const int H = job.frame.height;
  auto element = [&](int u, int v) {
    // An element index, still to be multiplied by 3 for samples. In a picture 4 wide and 3 high,
    // pixel (2, 1) is element 2 * 3 + 1 = 7 for liquify and 1 * 4 + 2 = 6 for the smear.
    return Liquify ? static_cast<size_t>(u) * H + static_cast<size_t>(v)
                   : static_cast<size_t>(v) * W + static_cast<size_t>(u);
  };
  // The weight shortens the path: 40 points at weight 0.5 become 20. For the smear the weight acts
  // only here; at weight 0 the single point left is the pixel itself, so its mean is its own
  // source colour.
  const float w = params->geometry_needed != 0
                      ? MP_calcGeometryMethodOpacity(x, y, W, H, kGeometryRow, params)
                      : 1.0f;
  int n = static_cast<int>(static_cast<float>(job.points) * w);
  if (n <= 0) n = 1;
  // Positions and steps in 1/32768 pixel.
  int64_t px = (static_cast<int64_t>(x) << MP_GLOW_FIXED_BITS) + 16384;
  // The added 16384 is half a pixel, so the path starts at the pixel's centre and a drift of less
  // than half a pixel still reads the start pixel.
  int64_t py = (static_cast<int64_t>(y) << MP_GLOW_FIXED_BITS) + 16384;
  int64_t sx = 0, sy = 0;
  float sum[3] = {0.0f, 0.0f, 0.0f};
  int count = 0;
  for (int k = 0; k < n; ++k) {
    // The right shift rounds down, so px = -1 gives ix = -1 and ends the path at the left edge; a
    // division would give 0 and read on.
    const int64_t ix = px >> MP_GLOW_FIXED_BITS, iy = py >> MP_GLOW_FIXED_BITS;
    // The start pixel lies inside the picture, so the first round passes this test and count is at
    // least 1 when the sums are divided by it.
    if (ix < 0 || iy < 0 || ix >= W || iy >= H) break;
    const size_t e = element(static_cast<int>(ix), static_cast<int>(iy)) * 3u;
    const uint16_t* s = job.picture + e;
    sum[0] += s[0];
    sum[1] += s[1];
    sum[2] += s[2];
    ++count;
    const uint16_t* f = job.field + e;
    // The table values change the speed, not the position, so a path accelerates: a constant
    // increment of 1000 moves it by 1000, 2000 and 3000, which is 6000 after three points. The
    // point is sampled before it moves, so the start pixel counts too.
    sx += job.stepX[f[0]];
    sy += job.stepY[f[2]];
    px += sx;
    py += sy;
  }
  float* m = job.mean + element(x, y) * 3u;
  const float c = static_cast<float>(count);
  for (int k = 0; k < 3; ++k) m[k] = sum[k] / c;
}

// Path jobs: the rows of the layout walked, the job's share of the columns.
template <bool Liquify>
void SmearRows(TaskFuncParams tp) {
  const SmearJob& job = *static_cast<const SmearJob*>(tp.context);
  // For liquify a row r is a picture column and c runs down it, which is why the kernel passes
  // width as the row count for these jobs.
  const GlowColumns cols = MP_glowJobColumns(tp, Liquify ? job.frame.height : job.frame.width);
  for (int r = tp.firstRow; r < tp.endRow && !MP_KernelRunWasCancelled(); ++r)
    for (int c = cols.first; c < cols.end; c += cols.step) {
      if (Liquify)
        Smear<true>(job, r, c, tp.params);
      else
        Smear<false>(job, c, r, tp.params);
    }
}

void MP_MT_FlowSmear(TaskFuncParams tp) { SmearRows<false>(tp); }
void MP_MT_LiquifySmear(TaskFuncParams tp) { SmearRows<true>(tp); }

template <bool Liquify>
void SmearBlendRows(TaskFuncParams tp) {
  const SmearJob& job = *static_cast<const SmearJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  const MP_Params* params = tp.params;
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < r.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * r.width + x) * 3u;
      float w = 1.0f;
      // The smear skips this weight because its path length already used it; liquify applies it to
      // the path and again here.
      if (Liquify && params->geometry_needed != 0) {
        w = MP_calcGeometryMethodOpacity(x, y, r.width, r.height, r.geometryRow, params);
        if (w <= 0.0f) {
          std::memmove(r.output + i, r.source + i, 6);
          continue;
        }
      }
      const size_t e = Liquify ? static_cast<size_t>(x) * r.height + y : static_cast<size_t>(y) * r.width + x;
      const float* m = job.mean + e * 3u;
      const MP_Color3 src = MP_readPixel16(r.source + i);
      MP_Color3 effect{m[0] * (1.0f / 65535.0f), m[1] * (1.0f / 65535.0f), m[2] * (1.0f / 65535.0f)};
      MP_calcLayerMethodOpacity(src, effect, r.blendMethod, r.opacity);
      if (w < 1.0f) MP_calcGeometryMethod(src, effect, w);
      MP_writePixel16(r.output + i, effect);
    }
}

void MP_MT_FlowSmearBlend(TaskFuncParams tp) { SmearBlendRows<false>(tp); }
void MP_MT_LiquifyBlend(TaskFuncParams tp) { SmearBlendRows<true>(tp); }

template <bool Liquify>
int SmearKernel(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);

  SmearJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  // At a scale of 1 a slider of 0.25 gives 25 points; at a scale of 0.25 it gives 12, since 12.5
  // is cut.
  const int points = static_cast<int>(std::sqrt(MP_glowScale(params)) * MP_artFraction(params->p[kLengthRow][0]) * 100.0f);
  job.points = points < 1 ? 1 : points;
  // A slider of 0.5 gives no steering: the smear's path then stays on its start pixel, while
  // liquify still rises. 0.75 gives 0.5 / 65535, and values below 0.5 bend the path the opposite
  // way.
  job.steer = (MP_artFraction(params->p[kCohesionRow][0]) - 0.5f) * 2.0f / 65535.0f;
  const int hw = MP_glowFieldHalfSize(params);
  const int rb = MP_glowFieldBlurRadius(params, params->p[kSmoothingRow][0]);

  auto* plane = static_cast<float*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 4u));
  auto* field = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
  uint16_t* walkedPicture = nullptr;
  uint16_t* walkedField = nullptr;
  float* mean = nullptr;
  auto* steps = static_cast<int64_t*>(MP_FrameworkAllocArray(2u * MP_GLOW_CODES, sizeof(int64_t)));
  // Usable at every stage of the setup, because the pointers start as null and free ignores null.
  // The scratch plane is not in the list, as this function does not free it.
  auto fail = [&]() {
    std::free(steps);
    std::free(field);
    std::free(walkedPicture);
    std::free(walkedField);
    std::free(mean);
    return MP_OUTOFMEMORY;
  };
  if (!plane || !field || !steps) return fail();
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return fail();
  MP_glowGradientField(width, height, source, plane, field, hw, rb, params);
  if (Liquify) {
    walkedPicture = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
    walkedField = walkedPicture ? static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)))
                                : nullptr;
    if (!walkedField) return fail();
    MP_glowTransposeRGB48(source, walkedPicture, width, height);
    MP_glowTransposeRGB48(field, walkedField, width, height);
    std::free(field);
    // Cleared because both fail and the normal exit free this pointer again.
    field = nullptr;
  }
  mean = static_cast<float*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(float)));
  if (!mean) return fail();
  std::memset(mean, 0, pixels * 3u * sizeof(float));

  FillSmearSteps(job, steps, steps + MP_GLOW_CODES, Liquify);
  job.picture = Liquify ? walkedPicture : source;
  job.field = Liquify ? walkedField : field;
  job.mean = mean;
  const TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
  if (Liquify)
    MP_glowRunPathPasses(MP_MT_LiquifySmear, tp, width, 32.0f);
  else
    MP_glowRunPathPasses(MP_MT_FlowSmear, tp, height, 8.0f);
  // The paths are done with both pictures. The blend reads only the source and the mean, so the
  // field's memory can take its output, in plain row order even where it held a transposed field.
  job.picture = nullptr;
  job.field = nullptr;
  // The final pass writes into the field's memory, handed on only when the
  // run was not cancelled.
  if (!MP_KernelRunWasCancelled()) {
    uint16_t* out = Liquify ? walkedField : field;
    job.frame.output = out;
    MP_effectRunSinglePass(Liquify ? MP_MT_LiquifyBlend : MP_MT_FlowSmearBlend, &job.frame, params);
    MP_effectFinish(out, destination, width, height, false);
  }
  std::free(field);
  std::free(walkedPicture);
  std::free(walkedField);
  std::free(mean);
  std::free(steps);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelSoftKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                            int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  return SmearKernel<false>(width, height, source, destination, params);
}

int MP_calcPixelFluidKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                             int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  return SmearKernel<true>(width, height, source, destination, params);
}
