// Rain: slanted two-pixel streaks blended towards a light grey, drawn by
// tasks that own disjoint column strips.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/weather.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kGrey = 52428;  // 0.8 of full scale
constexpr int kOne = 16384;   // 14-bit weights

// Strips of the drawing phases: 0..3 the quarters, 10 and 11 the halves,
// -1 the drops that wrap around or reach over a half's border.
constexpr int kWhole = -1;

struct RainJob {
  EffectJobRecord frame;  // output: the picture the drops are drawn on
  int count = 0;
  float drift = 0.0f;  // columns a row
  const float* x = nullptr;
  const float* strength = nullptr;
  const float* length = nullptr;
  const int* strip = nullptr;
};

inline void BlendTowardsGrey(uint16_t* px, int w) {
  for (int c = 0; c < 3; ++c) px[c] = static_cast<uint16_t>((static_cast<int>(px[c]) * (kOne - w) + w * kGrey) >> 14);
}

void DrawDrop(const RainJob& job, int i) {
  const int W = job.frame.width, H = job.frame.height;
  float x = job.x[i];
  const float len = job.length[i];
  const int L = static_cast<int>(len);
  int r = static_cast<int>(static_cast<float>(i) * (static_cast<float>(H) / static_cast<float>(job.count)));
  if (r >= H) r %= H;
  const bool fits = r + L < H && static_cast<int>(x) - L >= 1 && static_cast<int>(x) + L + 1 < W;
  const float inverse = 1.0f / len;
  for (int k = 0; k < L; ++k) {
    if (!fits) {
      if (x < 0.0f) x += static_cast<float>(W);
      if (x >= static_cast<float>(W)) x -= static_cast<float>(W);
      if (r >= H) r -= H;
    }
    const float t = static_cast<float>(k) * inverse;
    const float P = t < 0.8f ? t * 1.25f : 1.0f - (t - 0.8f) * 5.0f;
    const float weight = P * job.strength[i] * static_cast<float>(kOne);
    int c = static_cast<int>(x);
    const float f = x - static_cast<float>(c);
    // x + W may round up to W itself: that column is column 0.
    if (c >= W) c -= W;
    int right = c + 1;
    if (right >= W) right = 0;
    uint16_t* row = job.frame.output + static_cast<size_t>(r) * static_cast<size_t>(W) * 3u;
    BlendTowardsGrey(row + static_cast<size_t>(c) * 3u, static_cast<int>((1.0f - f) * weight));
    BlendTowardsGrey(row + static_cast<size_t>(right) * 3u, static_cast<int>(f * weight));
    x += job.drift;
    ++r;
  }
}

// One task of a phase: the drops of strip tp.jobIndex, in drop order.
void DrawStrip(TaskFuncParams tp) {
  const RainJob& job = *static_cast<const RainJob*>(tp.context);
  for (int i = 0; i < job.count; ++i)
    if (job.strip[i] == tp.jobIndex) DrawDrop(job, i);
}

void RunPhase(RainJob& job, MP_Params* params, const int* strips, int n) {
  for (int s = 0; s < n; ++s) {
    TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
    tp.jobIndex = strips[s];
    tp.jobCount = n;
    RunTask(DrawStrip, tp);
  }
  WaitForTasks();
}

// A drop covers columns A .. B. The halves only take drops that stay
// inside the picture: a drop that wraps around its left or right edge
// reaches the other half and is drawn alone, in the last phase.
int StripOf(int A, int B, int W) {
  const int q1 = W / 4, q2 = 2 * W / 4, q3 = 3 * W / 4, q4 = W;
  if (A >= 0 && B < q1) return 0;
  if (A >= q1 && B < q2) return 1;
  if (A >= q2 && B < q3) return 2;
  if (A >= q3 && B < q4) return 3;
  if (A >= 0 && B < W / 2) return 10;
  if (A >= W / 2 && B < W) return 11;
  return kWhole;
}

}  // namespace

int MP_calcPixelRain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                     MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const int W = width, H = height;
  const float density = MP_lightControl(params, 0) * 0.99f + 0.01f;
  const float lambda = std::pow(static_cast<float>(H), 0.6f) * (MP_lightControl(params, 1) * 0.99f + 0.01f);
  const float drift = (MP_lightControl(params, 2) - 0.5f) * 2.0f;
  const float opaque = 1.0f - MP_lightControl(params, 3);
  const int n = static_cast<int>(static_cast<float>(W + H) * 50.0f * density);

  if (MP_prepareGeometryTables(W, H, 5, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  RainJob job;
  job.frame.width = W;
  job.frame.height = H;
  MP_effectReadCombo(job.frame, params, 4, 5);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  uint16_t* copy = masked ? MP_effectScratch(W, H) : nullptr;
  if (masked && !copy) return MP_OUTOFMEMORY;
  float* xs = nullptr;
  float* strengths = nullptr;
  float* lengths = nullptr;
  int* strips = nullptr;
  if (n > 0) {
    xs = static_cast<float*>(MP_FrameworkAllocArray(static_cast<uint64_t>(n), sizeof(float)));
    strengths = static_cast<float*>(MP_FrameworkAllocArray(static_cast<uint64_t>(n), sizeof(float)));
    lengths = static_cast<float*>(MP_FrameworkAllocArray(static_cast<uint64_t>(n), sizeof(float)));
    strips = static_cast<int*>(MP_FrameworkAllocArray(static_cast<uint64_t>(n), sizeof(int)));
    if (!xs || !strengths || !lengths || !strips) {
      std::free(xs);
      std::free(strengths);
      std::free(lengths);
      std::free(strips);
      return MP_OUTOFMEMORY;
    }
  }

  // Drawn in the destination, which holds the picture first.
  const size_t bytes = static_cast<size_t>(W) * static_cast<size_t>(H) * 6u;
  if (destination != source) std::memcpy(destination, source, bytes);
  if (copy) std::memcpy(copy, destination, bytes);

  MP_SetRandomSeed(305419896u);
  const float columnStep = static_cast<float>(W) * 1.0f / 32768.0f;
  for (int i = 0; i < n; ++i) {
    const int z1 = MP_Random() & 0x7FFF, z2 = MP_Random() & 0x7FFF, z3 = MP_Random() & 0x7FFF;
    xs[i] = static_cast<float>(z1) * columnStep;
    strengths[i] = static_cast<float>(z2) * opaque * 1.2207031e-05f;
    float len = (static_cast<float>(z3) / 32768.0f * 0.5f + 0.5f) * lambda;
    if (!(len >= 1.0f)) len = 1.0f;
    lengths[i] = len;
    const int A = static_cast<int>(xs[i]) - static_cast<int>(len) - 1;
    const int B = static_cast<int>(xs[i]) + static_cast<int>(len) + 1;
    strips[i] = StripOf(A, B, W);
  }

  job.count = n;
  job.drift = drift;
  job.x = xs;
  job.strength = strengths;
  job.length = lengths;
  job.strip = strips;
  job.frame.output = destination;
  if (n > 0) {
    static constexpr int kQuarters[] = {0, 1, 2, 3}, kHalves[] = {10, 11}, kRest[] = {kWhole};
    RunPhase(job, params, kQuarters, 4);
    RunPhase(job, params, kHalves, 2);
    RunPhase(job, params, kRest, 1);
  }
  std::free(xs);
  std::free(strengths);
  std::free(lengths);
  std::free(strips);

  if (masked) {
    job.frame.source = copy;
    job.frame.third = destination;
    job.frame.output = destination;
    MP_effectRunPasses(MP_effectBlendRows, &job.frame, params, 8);
  }
  return MP_SUCCESS;
}
