/*
 * Adds multi-scale noise to a picture in RGB, HSV or HSL, with the three entry points sharing one
 * template that differs only in how a pixel takes its offset. A run derives its amplitude and
 * level count from the record, seeds the streams, builds the grain plane from the coarsest usable
 * grid to full size, and only then applies it row by row. The workers find the planes and the
 * current grid size in MP_KernelJob, so these must be set before tasks start and left alone until
 * they end.
 */
#include "engine/filters/tone/fractal_grain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/grain_common.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"

namespace {

constexpr int kIsoRow = 0;
constexpr int kRandomRow = 1;
constexpr int kIterationsRow = 2;
constexpr int kMaskRow = 3;
constexpr int kBlendRow = 4;
constexpr int kGeometryRow = 5;
constexpr int kStreams = 8;
constexpr int kDiscardedDraws = 17351;
// Offsets are measured from this value: a plane entry of 32739 raises an RGB channel by 100, one
// of 32539 lowers it by 100.
constexpr uint16_t kNoGrain = 32639;

// Job block: buffer[0] the grain plane (unsigned 16-bit), buffer[1] the
// noise plane (signed 16-bit); integer[0] the current grid width,
// integer[1] its height, integer[2] the level amplitude; MP_LUTFloat1 and
// MP_LUTInt the mask.
uint16_t* grainPlane() { return static_cast<uint16_t*>(MP_KernelJob.buffer[0]); }
int16_t* noisePlane() { return static_cast<int16_t*>(MP_KernelJob.buffer[1]); }

// Noise band l: grid rows trunc(l / 8 x v) .. trunc((l + 1) / 8 x v) from a
// local copy of stream l, so that every level lays out the same sequence.
void noiseBand(TaskFuncParams task) {
  const MP_KernelJobBlock& job = MP_KernelJob;
  const int t = job.integer[0], v = job.integer[1], a = job.integer[2];
  const int l = task.jobIndex;
  // Neighbouring bands compute their shared border with the same expression, so no row is skipped
  // or written twice. With v = 100, band 0 takes rows 0..11 and band 1 rows 12..24, and band 7
  // ends at v.
  const int first = std::max(0, static_cast<int>(static_cast<float>(l) * 0.125f * static_cast<float>(v)));
  const int end = std::min(v, static_cast<int>(static_cast<float>(l + 1) * 0.125f * static_cast<float>(v)));
  uint32_t state = MP_GetRandomSeedN(l);
  int16_t* noise = noisePlane();
  // The draw is scaled by the amplitude and then centred: a draw of 0 gives -a, a draw of 16384
  // gives 0.
  for (int y = first; y < end; ++y)
    for (int x = 0; x < t; ++x)
      noise[static_cast<size_t>(y) * t + x] = static_cast<int16_t>(((a * MP_grainDraw(state)) >> 14) - a);
}

// The grid lies packed at the start of both planes, so the row stride is the grid width t and not
// the picture width. The sum is clamped because many levels can add up beyond 16 bits, and a
// wrapped value would turn bright grain dark.
void accumulateRows(TaskFuncParams task) {
  const int t = MP_KernelJob.integer[0];
  uint16_t* grain = grainPlane();
  const int16_t* noise = noisePlane();
  for (size_t i = static_cast<size_t>(task.firstRow) * t; i < static_cast<size_t>(task.endRow) * t; ++i)
    grain[i] = static_cast<uint16_t>(std::clamp(grain[i] + noise[i], 0, 65535));
}

enum class Space { Rgb, Hsv, Hsl };

// The grained pixel of grain offset o as 16-bit values and the mask index
// of its input.
template <Space S>
inline void grained(const uint16_t* c, int o, const MP_GrainLuminance& lum, int g16[3], int* index) {
  if constexpr (S == Space::Rgb) {
    *index = MP_grainLumIndex(lum, c);
    for (int k = 0; k < 3; ++k) g16[k] = std::clamp(c[k] + o, 0, 65535);
  } else {
    // The mask index comes from the value or lightness before grain is added, so the mask follows
    // the picture and not the noise.
    const MP_Color3 c0 = MP_readPixel16(c);
    float h, s, v;
    if constexpr (S == Space::Hsv) MP_RGBtoHSV(c0.r, c0.g, c0.b, h, s, v);
    else MP_RGBtoHSL(c0.r, c0.g, c0.b, h, s, v);
    *index = MP_cutToInt(v * 65535.0f) & 0xFFFF;
    // An offset of 32767 moves the component by 0.5, about the same share of the range as in the
    // RGB branch. The clamp keeps the result valid for the conversion back.
    const float moved = MP_ClampF(static_cast<float>(o) * 0.5f * (1.0f / 32767.0f) + v, 0.0f, 1.0f);
    MP_Color3 g;
    if constexpr (S == Space::Hsv) MP_HSVtoRGB(h, s, moved, g.r, g.g, g.b);
    else MP_HSLtoRGB(h, s, moved, g.r, g.g, g.b);
    g16[0] = MP_rawToSample16(g.r * 65535.0f);
    g16[1] = MP_rawToSample16(g.g * 65535.0f);
    g16[2] = MP_rawToSample16(g.b * 65535.0f);
  }
}

// Full sends each pixel through MP_finishColour and weights with the float mask; the other form
// writes straight to the destination with the integer mask. The choice is made at compile time, so
// the inner loop carries no test for it.
template <Space S, bool Full>
void applyRows(TaskFuncParams task) {
  const MP_KernelJobBlock& job = MP_KernelJob;
  const uint16_t* grain = grainPlane();
  const MP_GrainLuminance lum = MP_grainLuminance(task.params);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t p = row + x;
      const uint16_t* src = job.source + 3 * p;
      uint16_t* dst = job.destination + 3 * p;
      const int o = static_cast<int>(grain[p]) - kNoGrain;
      const int c[3] = {src[0], src[1], src[2]};
      int i = 0, g[3];
      grained<S>(src, o, lum, g, &i);
      if constexpr (Full) {
        const MP_Color3 c0 = MP_readPixel16(src);
        // The mask weight m mixes grained and input colour: m = 0.25 takes a quarter of the
        // grained one. The factor s also brings the 16-bit samples in g to the 0..1 scale of c0.
        MP_finishColour(c0, dst, x, y, job, task.params, [&] {
          const float m = MP_LUTFloat1[i], s = m * (1.0f / 65535.0f);
          return MP_Color3{s * g[0] + (1.0f - m) * c0.r, s * g[1] + (1.0f - m) * c0.g, s * g[2] + (1.0f - m) * c0.b};
        });
      } else {
        // A mask entry of 16384 is full weight. With mi = 4096, g = 40000 and c = 20000 the result
        // is 25000; the largest product, 65535 x 16384, still fits a signed 32-bit int.
        const int mi = MP_LUTInt[i];
        for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint16_t>((g[k] * mi + (16384 - mi) * c[k]) >> 14);
      }
    }
  }
}

// Owns the three work planes and frees them on every way out of fractalGrain. Pass it by
// reference: a copy would free the same memory twice.
struct Planes {
  uint16_t* grain = nullptr;
  int16_t* noise = nullptr;
  uint16_t* enlarged = nullptr;
  ~Planes() {
    std::free(grain);
    std::free(noise);
    std::free(enlarged);
  }
  // On false some planes may already be allocated; the destructor releases them. The noise plane
  // is left unfilled because noiseBand writes the whole grid before accumulateRows reads it.
  bool get(int width, int height) {
    const uint64_t n = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    noise = static_cast<int16_t*>(MP_FrameworkAllocArray(n, 2));
    enlarged = static_cast<uint16_t*>(MP_FrameworkAllocArray(n, 6));
    grain = static_cast<uint16_t*>(MP_FrameworkAllocArray(n, 2));
    if (!noise || !enlarged || !grain) return false;
    // Noise is summed onto this neutral level, and if no level is used it stays, giving an offset
    // of 0 everywhere.
    std::fill(grain, grain + n, kNoGrain);
    std::fill(enlarged, enlarged + n, kNoGrain);
    return true;
  }
};

// The level loop: noise on each used grid, summed into the grain plane and
// enlarged to the next grid.
void buildPlane(int width, int height, const MP_FractalGrainRun& run, MP_Params* params, Planes& planes) {
  MP_KernelJobBlock& job = MP_KernelJob;
  job.integer[2] = run.amplitude;
  for (int k = 0; k <= run.levels; ++k) {
    const int d = run.levels - k;
    // Grids grow as d falls, so only the coarsest levels are skipped. The plane is still neutral
    // at that point, which lets the first used grid start without any earlier enlargement.
    if (!MP_fractalGrainLevelUsed(width, height, d)) continue;
    // The grid t x v is the current level and u x w the next one, since width / d is what the next
    // pass computes as its own t. A width of 1000 with 3 levels goes 250, 333, 500, 1000.
    const int t = width / std::max(1, d + 1), v = height / std::max(1, d + 1);
    const int u = width / std::max(1, d), w = height / std::max(1, d);
    job.integer[0] = t;
    job.integer[1] = v;
    TaskFuncParams band = MP_kernelTask(params);
    band.jobCount = kStreams;
    for (int l = 0; l < kStreams; ++l) {
      band.jobIndex = l;
      RunTask(noiseBand, band);
    }
    // The noise must be complete before it is summed, and the next level writes to the same noise
    // plane.
    WaitForTasks();
    MP_runMainPasses(accumulateRows, MP_kernelTask(params), v, 0);
    if (k < run.levels) {
      MP_MT_ResampleGrey16Bilinear(static_cast<float>(u), static_cast<float>(w), static_cast<float>(u),
                                   static_cast<float>(t), static_cast<float>(v), 0.0f, 0.0f, static_cast<float>(t),
                                   static_cast<float>(v), planes.grain, planes.enlarged);
      // The enlarged grid goes back into the grain plane, now packed with stride u, which is the
      // layout the next level expects. The last level skips this as it already has the picture's
      // size.
      std::memcpy(planes.grain, planes.enlarged, static_cast<size_t>(u) * w * 2);
    } else {
      MP_ReportKernelProgress(1, 1);
    }
  }
}

template <Space S>
int fractalGrain(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  const MP_FractalGrainRun run = MP_fractalGrainRun(params);
  MP_seedGrain(kDiscardedDraws);
  MP_seedGrainStreams(kStreams, run.reseeds);
  Planes planes;
  // Allocation comes before any pixel work, so a failure here leaves the destination as it was.
  if (!planes.get(width, height)) return MP_OUTOFMEMORY;
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  MP_fillGrainMask(params, kMaskRow);
  // buildPlane's tasks and applyRows both fetch the planes through these slots, so they are filled
  // before either starts.
  MP_KernelJob.buffer[0] = planes.grain;
  MP_KernelJob.buffer[1] = planes.noise;
  buildPlane(width, height, run, params, planes);
  MP_colourRun(applyRows<S, false>, applyRows<S, true>, params, blend, height, 8);
  return MP_SUCCESS;
}

}  // namespace

MP_FractalGrainRun MP_fractalGrainRun(const MP_Params* params) {
  MP_FractalGrainRun run;
  // An ISO of 0.5 gives 19483 and an ISO of 0 gives 1. The cap below holds the result to the
  // signed 16-bit range of the noise plane.
  const float base = std::pow(MP_grainFraction(params->p[kIsoRow][0]), 0.75f) * 32766.0f + 1.0f;
  run.baseAmplitude = base >= 32767.0f ? 32767 : static_cast<int>(base);
  run.reseeds = static_cast<int>(MP_grainFraction(params->p[kRandomRow][0]) * 1000.0f);
  run.levels = static_cast<int>(MP_grainFraction(params->p[kIterationsRow][0]) * 50.0f);
  // Up to levels + 1 grids are summed, so each gets a smaller share as the count grows. A base of
  // 19483 with 25 levels gives 19483 / 6 = 3247; a base of 1 with any level above 0 gives 0, hence
  // no grain.
  run.amplitude = static_cast<int>(static_cast<float>(run.baseAmplitude) /
                                   (std::sqrt(static_cast<float>(run.levels)) + 1.0f));
  return run;
}

bool MP_fractalGrainLevelUsed(int width, int height, int d) {
  // For a 100 x 100 picture d = 5 gives a 16 x 16 grid and is used, while d = 6 gives 14 x 14 and
  // is not. The max guards the division at d = 0, where both grids are the full picture.
  const int t = width / std::max(1, d + 1), v = height / std::max(1, d + 1);
  const int u = width / std::max(1, d), w = height / std::max(1, d);
  return t >= 16 && v >= 16 && u >= 16 && w >= 16;
}

int MP_calcPixelFractalGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  return fractalGrain<Space::Rgb>(width, height, source, destination, params);
}

int MP_calcPixelFractalHSVGrain(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params) {
  return fractalGrain<Space::Hsv>(width, height, source, destination, params);
}

int MP_calcPixelFractalHSLGrain(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params) {
  return fractalGrain<Space::Hsl>(width, height, source, destination, params);
}
