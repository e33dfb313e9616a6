/*
 * Averages the picture around each pixel along a line and uses that mean to blur, with an optional
 * glow, or to counter motion blur. begin obtains the scratch buffer and fills gJob; the entry
 * points then fill the tables and run lineRows, whose mode picks the mean and how it is combined.
 * The line modes read neighbours from the source, so they write to the scratch buffer and copy it
 * out at the end; the horizontal and vertical blurs keep a box-blurred copy there and write the
 * destination directly. gJob, tables and scratch buffer are shared, so runs must not overlap.
 */
#include "engine/filters/tone/directional_blur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kBlendRow = 3;
constexpr int kGeometryRow = 4;

// What the row workers of one run read.
struct LineJob {
  // Held as a copy, so a run can redirect its destination to the scratch buffer without changing
  // MP_KernelJob.
  MP_KernelJobBlock base;
  const uint16_t* blurred = nullptr;  // HorBlur, VerBlur: the box-blurred copy
  float halfX = 0.0f, halfY = 0.0f;   // an eighth of the line: the segment starts at (x, y) - half
  float incX = 0.0f, incY = 0.0f;     // advance per sample
  float share = 1.0f;                 // step / len
  int samples = 1;
  bool panorama = false;
  float glow = 0.0f;      // blurs
  float strength = 0.0f;  // motion-blur reduction
};
LineJob gJob;

struct Line {
  float dx = 0.0f, dy = 0.0f;  // line vector in pixels
  MP_LineSampling sampling;
};

Line lineOf(int width, int height, const MP_Params* params) {
  Line line;
  const float* row = params->p[1];
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  line.dx = w * row[2] - w * row[0];
  line.dy = h * row[3] - h * row[1];
  // A component that is not finite counts as 0. With both at 0 the run takes a single sample, the
  // pixel itself.
  if (!std::isfinite(line.dx)) line.dx = 0.0f;
  if (!std::isfinite(line.dy)) line.dy = 0.0f;
  const float sx = line.dx / 4.0f, sy = line.dy / 4.0f;
  int len = MP_cutToInt(std::sqrt(sx * sx + sy * sy));
  const float over = static_cast<float>(std::max(len - 1000, 0));
  // The segment sampled is a quarter of the line. Up to 1000 pixels the step stays 1, and the
  // eighth root lets it grow slowly: a length of 1300 gives 300^0.125, about 2.04, so step 2. The
  // step comes from the length before the cap below.
  const int step = std::max(1, MP_cutToInt(std::pow(over, 0.125f)));
  // The preview scale is at most 1: no run samples more than the full-size limit.
  const float scale = std::min(params->previewscalingfactor, 1.0f);
  const int maxlen = MP_cutToInt(static_cast<float>(MP_MAX_WARP_KERNELSIZE) * scale);
  // Held to at least 1 because begin divides by the length. A capped length still spans the whole
  // segment, with wider gaps between the samples.
  len = std::max(1, std::min(len, maxlen));
  line.sampling.length = len;
  line.sampling.step = step;
  line.sampling.samples = (len + step - 1) / step;
  return line;
}

inline int clampTo(int v, int size) { return v < 0 ? 0 : (v >= size ? size - 1 : v); }

// Directional mean of pixel (x, y) per channel, 0..1 (up to a step's share
// above the mean when the step does not divide the length).
void lineMean(const LineJob& job, int x, int y, bool shortcut, float out[3]) {
  const int w = job.base.width, h = job.base.height;
  float px = static_cast<float>(x) - job.halfX;
  float py = static_cast<float>(y) - job.halfY;
  if (shortcut) {
    const int x0 = static_cast<int>(px), y0 = static_cast<int>(py);
    const int x1 = static_cast<int>(static_cast<float>(x) + job.halfX);
    const int y1 = static_cast<int>(static_cast<float>(y) + job.halfY);
    // When both ends lie at least two pixels inside the picture, so does the straight segment
    // between them, and the bounds handling per sample can be skipped. The margin absorbs rounding
    // in the running sums.
    shortcut = std::min(x0, x1) >= 2 && std::max(x0, x1) <= w - 3 && std::min(y0, y1) >= 2 && std::max(y0, y1) <= h - 3;
  }
  int64_t sum[3] = {0, 0, 0};
  const uint16_t* src = job.base.source;
  for (int k = 0; k < job.samples; ++k) {
    int sx = static_cast<int>(px), sy = static_cast<int>(py);
    if (!shortcut) {
      // In a panorama the left and right edges join: column -3 of a picture 1000 pixels wide reads
      // column 997. Rows are clamped in either case.
      if (job.panorama) {
        if (sx < 0) sx += w;
        if (sx >= w) sx -= w;
        sx = clampTo(sx, w);  // a line longer than the picture wraps only once
      } else {
        sx = clampTo(sx, w);
      }
      sy = clampTo(sy, h);
    }
    const uint16_t* s = src + 3 * (static_cast<size_t>(sy) * w + sx);
    sum[0] += s[0];
    sum[1] += s[1];
    sum[2] += s[2];
    px += job.incX;
    py += job.incY;
  }
  for (int c = 0; c < 3; ++c) out[c] = static_cast<float>(sum[c]) * job.share / 65535.0f;
}

inline float mask(const MP_Params* params, const MP_Color3& c) {
  const float y = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
  // The mask keeps the index inside the table by wrapping it, so 65536 reads entry 0 and not the
  // last one.
  return MP_LUTFloat1[MP_cutToInt(y * 65535.0f) & 0xFFFF];
}

// The blurs' combination of source c and blurred b.
MP_Color3 combine(const LineJob& job, const MP_Params* params, const MP_Color3& c, const float b[3]) {
  const float v = mask(params, c);
  const float w = job.glow;
  auto one = [&](float cc, float bb) {
    // With c = b this term exceeds the input only above about 0.71, so the glow lifts highlights
    // and darkens the rest: 0.5 gives 0.35, 0.8 gives 0.90, and 1 is capped at 1.
    const float q = std::min(1.0f, 0.707f * (bb * bb + cc * cc));
    return (1.0f - v) * cc + v * ((1.0f - w) * bb + w * q);
  };
  return {one(c.r, b[0]), one(c.g, b[1]), one(c.b, b[2])};
}

// Motion-blur reduction of source c with directional mean d.
MP_Color3 sharpen(const LineJob& job, const MP_Params* params, const MP_Color3& c, const float d[3]) {
  const float v = mask(params, c);
  const float k = job.strength;
  auto one = [&](float cc, float dd) {
    const float e = std::fabs(dd - cc) * 65535.0f;
    const float p = MP_LUTFloat2[e < 65535.0f ? (e > 0.0f ? static_cast<int>(e) : 0) : 65535];
    // Pushes the sample away from its mean. The power 0.65 enlarges small differences: c = 0.5
    // with a mean of 0.6 differs by 0.1, which becomes 0.224, so the sample drops to 0.276. A
    // sample equal to its mean stays as it is.
    const float sharpened = dd >= cc ? cc - p : cc + p;
    const float mixed = (1.0f - k) * cc + k * sharpened;
    return v * mixed + (1.0f - v) * cc;
  };
  return {one(c.r, d[0]), one(c.g, d[1]), one(c.b, d[2])};
}

enum class Mode { kDirectional, kBox, kSharpen };

// Mode and kFull are template parameters, so these choices are made at compile time and not per
// pixel. Without kFull the filtered colour is written as it is, bypassing layer method, opacity
// and geometry.
template <Mode kMode, bool kFull>
void lineRows(TaskFuncParams task) {
  const LineJob& job = *static_cast<const LineJob*>(task.context);
  const MP_KernelJobBlock& b = job.base;
  const MP_Params* params = task.params;
  for (int y = task.firstRow; y < task.endRow; ++y)
    for (int x = 0; x < b.width; ++x) {
      const size_t at = 3 * (static_cast<size_t>(y) * b.width + x);
      auto filter = [&](const MP_Color3& c) {
        float m[3];
        if constexpr (kMode == Mode::kBox) {
          for (int ch = 0; ch < 3; ++ch) m[ch] = job.blurred[at + ch] * MP_INV65535F;
        } else {
          lineMean(job, x, y, kMode == Mode::kDirectional, m);
        }
        if constexpr (kMode == Mode::kSharpen) return sharpen(job, params, c, m);
        return combine(job, params, c, m);
      };
      if constexpr (kFull)
        MP_finishPixel(b.source + at, b.destination + at, x, y, b.width, b.height, b.geometryRow, params,
                       b.layerMethod, b.opacity, filter);
      else
        MP_writePixel16(b.destination + at, filter(MP_readPixel16(b.source + at)));
    }
}

// P[i] = (i / 65535)^0.65 in MP_LUTFloat2 (the mask curve's table is filled
// by the spline pass beside it).
void compressionJob(TaskFuncParams task) {
  for (int i = task.firstRow; i < task.endRow; ++i)
    MP_LUTFloat2[i] = std::pow(static_cast<float>(i) / 65535.0f, 0.65f);
}

TaskFuncParams lineTask(MP_Params* params) {
  TaskFuncParams task = MP_kernelTask(params);
  // lineRows casts the context to LineJob, so it must point to gJob whatever MP_kernelTask put
  // there.
  task.context = &gJob;
  return task;
}

// The common start: scratch buffer, geometry tables, job block.
uint16_t* begin(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
                MP_BlendRow* blend, size_t* bytes) {
  // A null return stands for a failed size calculation, a missing scratch buffer or failed
  // geometry tables alike; the callers answer it with MP_OUTOFMEMORY.
  if (!MP_PixelBytes(width, height, 6, bytes)) return nullptr;
  auto* work = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(*bytes));
  if (!work) return nullptr;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return nullptr;
  *blend = MP_readBlendRow(params, kBlendRow);
  MP_setKernelJob(width, height, source, destination, *blend, kGeometryRow);
  gJob = LineJob{};
  gJob.base = MP_KernelJob;
  gJob.panorama = MP_UI_GetPanoramaMode() > 0;
  gJob.glow = params->p[0][0];
  gJob.strength = params->p[0][0];
  const Line line = lineOf(width, height, params);
  gJob.halfX = line.dx / 8.0f;
  gJob.halfY = line.dy / 8.0f;
  gJob.samples = line.sampling.samples;
  gJob.share = static_cast<float>(line.sampling.step) / static_cast<float>(line.sampling.length);
  // The advance times the number of samples covers a quarter of the line. Where the cap allows it,
  // a horizontal line of 400 pixels has length 100, so the share is 0.01, the advance 1 pixel and
  // the start 50 pixels to the left.
  gJob.incX = gJob.share * (line.dx / 4.0f);
  gJob.incY = gJob.share * (line.dy / 4.0f);
  return work;
}

int boxBlur(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
            bool horizontal) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  MP_BlendRow blend;
  size_t bytes = 0;
  uint16_t* blurred = begin(width, height, source, destination, params, &blend, &bytes);
  if (!blurred) return MP_OUTOFMEMORY;
  MP_RunKernelSplinePass(MP_LUTFloat1, params, 2, MP_tableJobsAll());
  const float* row = params->p[1];
  const float extent = horizontal ? static_cast<float>(width) * row[2] - static_cast<float>(width) * row[0]
                                  : static_cast<float>(height) * row[3] - static_cast<float>(height) * row[1];
  // An eighth of the line's extent along the blur axis, in keeping with halfX and halfY: 400
  // pixels give a radius of 50. The line's extent along the other axis has no influence.
  const int radius = MP_cutToInt(std::fabs(extent) / 8.0f);
  const int result = horizontal ? MP_MT_BlurRGB48Horizontal(radius, width, height, source, blurred)
                                : MP_MT_BlurRGB48Vertical(radius, width, height, source, blurred);
  if (result != MP_SUCCESS) return MP_OUTOFMEMORY;
  // Set after begin, which resets gJob, and before the main pass, which reads the blurred copy
  // through it.
  gJob.blurred = blurred;
  const bool full = MP_needsFullWorker(blend, params);
  MP_runMainPasses(full ? lineRows<Mode::kBox, true> : lineRows<Mode::kBox, false>, lineTask(params), height, 1);
  return MP_SUCCESS;
}

}  // namespace

MP_LineSampling MP_lineSampling(int width, int height, const MP_Params* params) {
  return lineOf(width, height, params).sampling;
}

int MP_calcPixelDirBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  MP_BlendRow blend;
  size_t bytes = 0;
  uint16_t* work = begin(width, height, source, destination, params, &blend, &bytes);
  if (!work) return MP_OUTOFMEMORY;
  gJob.base.destination = work;
  MP_RunKernelSplinePass(MP_LUTFloat1, params, 2, MP_tableJobsCapped());
  const bool full = MP_needsFullWorker(blend, params);
  MP_runMainPasses(full ? lineRows<Mode::kDirectional, true> : lineRows<Mode::kDirectional, false>, lineTask(params),
                   height, 1);
  // After a cancelled run the scratch buffer may be only partly filled, so it is not copied and
  // the destination keeps its previous content.
  if (!MP_KernelRunWasCancelled()) std::memcpy(destination, work, bytes);
  return MP_SUCCESS;
}

int MP_calcPixelHorBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  return boxBlur(width, height, source, destination, params, true);
}

int MP_calcPixelVerBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  return boxBlur(width, height, source, destination, params, false);
}

int MP_calcPixelDirSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  MP_BlendRow blend;
  size_t bytes = 0;
  uint16_t* work = begin(width, height, source, destination, params, &blend, &bytes);
  if (!work) return MP_OUTOFMEMORY;
  gJob.base.destination = work;
  MP_RunKernelSplinePass(MP_LUTFloat1, params, 2, MP_tableJobsAll());
  // sharpen looks the differences up in MP_LUTFloat2, so this table has to be finished before the
  // main pass.
  MP_runTablePass(compressionJob, lineTask(params), MP_tableJobsAll());
  // The full worker runs here even when neither blending nor geometry asks for it; sharpening has
  // no fast variant.
  MP_runMainPasses(lineRows<Mode::kSharpen, true>, lineTask(params), height, 1);
  if (!MP_KernelRunWasCancelled()) std::memcpy(destination, work, bytes);
  return MP_SUCCESS;
}
