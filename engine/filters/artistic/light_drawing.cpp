/*
 * Turns the edges of a picture into glowing lines by building an edge image, adding it repeatedly
 * into an accumulation image and colouring the result. EdgeRows runs once; AccumulateRows then
 * alternates with a blur of the edge image, and FinalColumns converts the accumulated values in
 * place. One LightJob carries the buffers and settings through these passes, and its gain changes
 * only between passes. The destination is written by a single copy at the end.
 */
#include "engine/filters/artistic/light_drawing.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kGainRow = 0;
constexpr int kContrastRow = 1;
constexpr int kSaturationRow = 2;
constexpr int kSmoothRow = 3;
constexpr int kBlendInRow = 4;
constexpr int kComboRow = 5;
constexpr int kGeometryRow = 6;

// The frame must stay the first member: the job template is given the address of job.frame, and
// the workers cast that address back to a LightJob.
struct LightJob {
  EffectJobRecord frame;    // source: the picture; output: the accumulation image A
  uint16_t* edges = nullptr;  // E
  float threshold = 0.0f;   // t
  float gain = 0.0f;        // g_j of the running accumulation pass
  float intensity = 0.0f;   // k
  float saturation = 0.0f;  // s
  float blendIn = 0.0f;     // b
};

// Comparing with v > low first sends a non-number to low, because every comparison with it is
// false.
float Held(float v, float low, float high) { return v > low ? (v < high ? v : high) : low; }

// Maps a fraction of this kernel's work into the caller's progress window: with offset 0.5 and
// scale 0.25, f = 0.5 reports 0.625.
void ReportFraction(float f) {
  int step = 0;
  float offset = 0.0f, scale = 1.0f;
  MP_GetProgressTriple(&step, &offset, &scale);
  ProgressUpdate(step, f * scale + offset);
}

void EdgeRows(TaskFuncParams tp) {
  const LightJob& job = *static_cast<const LightJob*>(tp.context);
  const int w = job.frame.width;
  const int h = job.frame.height;
  const uint16_t* src = job.frame.source;
  auto g = [&](int u, int v) {
    const uint16_t* q = src + (static_cast<size_t>(v) * w + u) * 3;
    return static_cast<float>(q[0] + q[1] + q[2]) * (1.0f / 65535.0f) / 3.0f;
  };
  const float t = job.threshold;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // Neighbours beyond the border repeat the border pixel, so in a picture one row high gy is 0.
    const int ym = y > 0 ? y - 1 : 0;
    const int yp = y + 1 < h ? y + 1 : h - 1;
    for (int x = 0; x < w; ++x) {
      const int xm = x > 0 ? x - 1 : 0;
      const int xp = x + 1 < w ? x + 1 : w - 1;
      const float gx = g(xm, ym) + 3.0f * g(xm, y) + g(xm, yp) - g(xp, ym) - 3.0f * g(xp, y) - g(xp, yp);
      const float gy = g(xm, ym) + 3.0f * g(x, ym) + g(xp, ym) - g(xm, yp) - 3.0f * g(x, yp) - g(xp, yp);
      // The part above the threshold is stretched back to 0..1. If the left neighbours are 0.15
      // brighter than the right ones, gx is 5 * 0.15 = 0.75; with t = 0.475 this gives e = 0.275 /
      // 0.525, about 0.52. As t is at most 0.95, the divisor stays positive.
      const float e = Held((std::sqrt(gx * gx + gy * gy) - t) / (1.0f - t), 0.0f, 1.0f);
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      for (int c = 0; c < 3; ++c) job.edges[i + c] = static_cast<uint16_t>(static_cast<float>(src[i + c]) * e);
    }
  }
}

void AccumulateRows(TaskFuncParams tp) {
  const LightJob& job = *static_cast<const LightJob*>(tp.context);
  const size_t begin = static_cast<size_t>(tp.firstRow) * job.frame.width * 3;
  const size_t end = static_cast<size_t>(tp.endRow) * job.frame.width * 3;
  for (size_t i = begin; i < end; ++i) {
    // The sum is formed in float and held at 65535, since bright edges can pass the 16-bit range
    // after a few rounds.
    const float v = static_cast<float>(job.edges[i]) * job.gain + static_cast<float>(job.frame.output[i]);
    job.frame.output[i] = v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(static_cast<int>(v));
  }
}

// The final colour of one pixel, written over its accumulated value.
void FinishPixel(const LightJob& job, int x, int y, const MP_Params* params) {
  const EffectJobRecord& r = job.frame;
  const size_t i = (static_cast<size_t>(y) * r.width + x) * 3;
  const MP_Color3 s = MP_readPixel16(r.source + i);
  float w = 1.0f;
  if (params->geometry_needed != 0) {
    w = MP_calcGeometryMethodOpacity(x, y, r.width, r.height, r.geometryRow, params);
    if (w <= 0.0f) {
      std::memcpy(r.output + i, r.source + i, 6);
      return;
    }
  }
  // The output still holds the accumulated light here and is overwritten below, so each pixel may
  // be finished only once per run.
  const MP_Color3 a = MP_readPixel16(r.output + i);
  const float mean = (a.r + a.g + a.b) * 0.3333f;
  auto channel = [&](float ac, float sc) {
    // Saturation 1 turns all channels into the mean, 0 keeps them, and -1 doubles their distance
    // from it: a channel of 0.6 with a mean of 0.4 becomes 0.8.
    const float light = job.intensity * ((1.0f - job.saturation) * ac + job.saturation * mean) + job.blendIn * sc;
    const float e = (1.0f - w) * sc + w * light;
    return e < 1.0f ? e : 1.0f;
  };
  MP_Color3 e{channel(a.r, s.r), channel(a.g, s.g), channel(a.b, s.b)};
  MP_calcLayerMethodOpacity(s, e, r.blendMethod, r.opacity);
  if (w < 1.0f) MP_calcGeometryMethod(s, e, w);
  MP_writePixel16(r.output + i, e);
}

void FinalColumns(TaskFuncParams tp) {
  const LightJob& job = *static_cast<const LightJob*>(tp.context);
  // The step must be at least 1, or the column loop would not advance. With four jobs and ten
  // columns, job 1 takes columns 1, 5 and 9.
  const int step = tp.jobCount < 1 ? 1 : tp.jobCount;
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = tp.jobIndex; x < job.frame.width; x += step) FinishPixel(job, x, y, tp.params);
}

}  // namespace

void MP_RunColumnSplitPasses(TaskFunc job, TaskFuncParams base, int height, int threads) {
  const int t = threads < 1 ? 1 : threads;
  const int passes = MP_PassCount(height, t);
  int begin = 0;
  base.jobCount = t;
  for (int i = 0; i < passes; ++i) {
    const int end = MP_PassTaskEnd(i, t, height, t, passes);
    // An empty pass is skipped without moving begin, so the next pass continues at the same row.
    if (end > begin) {
      base.firstRow = begin;
      base.endRow = end;
      for (int l = 0; l < t; ++l) {
        base.jobIndex = l;
        RunTask(job, base);
      }
      WaitForTasks();
      begin = end;
    }
  }
}

int MP_calcPixelLightPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const uint64_t samples = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3u;
  auto* edges = static_cast<uint16_t*>(MP_FrameworkAllocArray(samples, sizeof(uint16_t)));
  auto* accumulation = edges ? static_cast<uint16_t*>(MP_FrameworkAllocArray(samples, sizeof(uint16_t))) : nullptr;
  if (!accumulation) {
    std::free(edges);
    return MP_OUTOFMEMORY;
  }
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(edges);
    std::free(accumulation);
    return MP_OUTOFMEMORY;
  }

  LightJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = accumulation;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  job.edges = edges;
  const float psf = params->previewscalingfactor;
  // Damaged sliders (non-numbers, values beyond the range) are held to the
  // controls' ranges so that the threshold never divides by zero.
  job.threshold = Held(params->p[kContrastRow][0], 0.0f, 1.0f) * 0.95f;
  // Smaller previews get a higher gain: a slider of 0.5 gives 0.7 * 0.5 * 6 = 2.1 at full size and
  // 2.55 at a scaling factor of 0.5.
  job.intensity = (1.0f - psf * 0.3f) * Held(params->p[kGainRow][0], 0.0f, 1.0f) * 6.0f;
  job.saturation = (1.0f - Held(params->p[kSaturationRow][0], 0.0f, 1.0f)) * 2.0f - 1.0f;
  job.blendIn = Held(params->p[kBlendInRow][0], 0.0f, 1.0f);
  const int iterations = static_cast<int>(Held(params->p[kSmoothRow][0], 0.0f, 1.0f) * 9.0f + 1.0f);

  const TaskFuncParams tp = MP_kernelJobTemplate(&job.frame, params);
  const int threads = MP_artThreadCount();
  MP_RunPasses(EdgeRows, tp, height, MP_PassCount(height, threads), 0, threads);
  ReportFraction(0.25f);
  // AccumulateRows adds to what is already there, so the image has to start at zero.
  std::memset(accumulation, 0, samples * sizeof(uint16_t));
  const float psfGain = std::pow(psf, 0.85f);
  const int blurRadius = static_cast<int>(psf * 30.0f);
  for (int j = 0; j < iterations; ++j) {
    // At full size the gain falls from 0.3 in the first round to 0.21 in the tenth, so the sharper
    // early rounds weigh more than the blurred late ones.
    job.gain = psfGain * (0.3f - static_cast<float>(j) * 0.01f);
    MP_RunPasses(AccumulateRows, tp, height, MP_PassCount(height, threads), 0, threads);
    // The blur works in place and therefore builds up from round to round. It follows the
    // accumulation, so the first round adds the unblurred edges, and it is left out after the last
    // round because nothing reads the edge image again.
    if (j + 1 < iterations) MP_MT_BlurRGB48Buffer(blurRadius, 2, width, height, edges, edges, 6, 6);
    // The rounds cover 0.25 to 0.75 of the progress: the second of four reports 0.5.
    ReportFraction(static_cast<float>(j + 1) * 0.5f / static_cast<float>(iterations) + 0.25f);
  }
  MP_RunColumnSplitPasses(FinalColumns, tp, height, threads);
  ReportFraction(1.0f);
  if (!MP_KernelRunWasCancelled()) std::memcpy(destination, accumulation, samples * sizeof(uint16_t));
  std::free(edges);
  std::free(accumulation);
  return MP_SUCCESS;
}
