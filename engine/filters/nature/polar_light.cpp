// Polar light: an aurora curtain of vertical rays along a line, their
// height, brightness and place flickering with seeded frequencies.

#include <cmath>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/weather.h"
#include "engine/framework/geometry.h"

namespace {

constexpr float kPi = static_cast<float>(MP_PI);

// A ray's levels from its top to its bottom.
constexpr int kProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

// The nine frequency bases in drawing order.
enum Frequency { kX1, kX2, kH2, kH1, kB1, kB2, kB3, kY1, kY2, kFrequencies };
// Indexed by Frequency, so both lists must keep the same order. The order also decides which
// random draw each frequency receives; moving an entry changes the picture for the same controls.
constexpr float kBase[kFrequencies] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};

// Filled once before the tasks start and only read by them. (X1, Y1) is the start of the line and
// (dx, dy) its run in pixels; either may be negative.
struct AuroraJob {
  EffectJobRecord frame;  // output: the picture the rays are added to
  float intensity = 0.0f;
  float height = 0.0f;      // eta
  float fluctuation = 0.0f;  // phi
  float X1 = 0.0f, Y1 = 0.0f, dx = 0.0f, dy = 0.0f;
  float samples = 1.0f;  // A
  float f[kFrequencies] = {};
  float colour[3] = {};
};

// Sample s of the line: column position, base and ray rows, phase.
struct Ray {
  float J, U, N;
  // top may be negative, and rows is the full length before clipping, which RayRows needs to place
  // the brightness profile.
  int top, rows;
};

// Depends only on the job and s, so the search for the touched rows and each task get identical
// rays for the same sample.
Ray RayOf(const AuroraJob& job, int s) {
  const int H = job.frame.height;
  Ray r;
  r.J = static_cast<float>(s) / job.samples;
  r.U = r.J * kPi * job.fluctuation;
  const float U = r.U;
  // The column follows the line and sways by at most 8 % of dx to either side.
  r.N = std::sin(U * job.f[kX1]) * job.dx * 0.05f + std::sin(U * job.f[kX2]) * job.dx * 0.03f + (r.J * job.dx + job.X1);
  const int base = static_cast<int>(r.J * job.dy + job.Y1);
  // The sines vary the factor between 0.55 and 0.85, and the last term shortens rays that stand
  // lower, down to a fifth at the bottom edge. With H = 1000, height 1, base 500 and the sines at
  // 0 this gives 0.7 * 1000 * 0.6 = 420 rows.
  const float tall = (std::sin(U * job.f[kH1]) * 0.05f + std::sin(U * job.f[kH2]) * 0.1f + 0.7f) *
                     (static_cast<float>(H) * job.height) *
                     (1.0f - static_cast<float>(base) * (1.0f / static_cast<float>(H)) * 0.8f);
  // The controls keep a ray below twice the picture's height; the bound is
  // tested on the float before the cast.
  r.rows = tall >= 1.0f ? (tall < 4.0f * static_cast<float>(H) ? static_cast<int>(tall) : 4 * H) : 1;
  const int centre =
      base + static_cast<int>((std::sin(U * job.f[kY1]) * job.dy * 0.05f + std::sin(U * job.f[kY2]) * job.dy * 0.03f) *
                              0.5f * job.fluctuation);
  r.top = centre - (r.rows >> 1);
  return r;
}

int SampleCount(const AuroraJob& job) {
  // Samples s = 0, 1, ... below A.
  const float A = job.samples;
  // Rounds up: 250.5 gives 251 samples, 250 stays 250.
  int n = static_cast<int>(A);
  if (static_cast<float>(n) < A) ++n;
  return n;
}

// Each task walks the whole line but writes only rows y0 up to y1, so tasks share the destination
// without locks. The choice of samples must not depend on the band, or a ray would break at a
// band's edge.
void RayRows(TaskFuncParams tp) {
  const AuroraJob& job = *static_cast<const AuroraJob*>(tp.context);
  const int W = job.frame.width, y0 = tp.firstRow, y1 = tp.endRow;
  const int count = SampleCount(job);
  float last = job.dx > 0.0f ? -1e9f : job.dx < 0.0f ? 1e9f : 0.0f;
  const float half = job.samples * 0.5f;
  for (int s = 0; s < count; ++s) {
    const Ray r = RayOf(job, s);
    // The sway can turn the column back. Only samples that move on in the line's direction are
    // drawn, so a fold does not brighten a stretch twice; an exactly vertical line skips both
    // tests.
    if (job.dx > 0.0f && !(r.N > last)) continue;
    if (job.dx < 0.0f && !(r.N < last)) continue;
    // Columns 1 .. W - 2, tested on the float before the cast.
    if (!(r.N >= 1.0f && r.N < static_cast<float>(W - 1))) continue;
    // Set before the brightness test, so a ray too dim to draw still moves the limit on.
    last = r.N;
    const int col = static_cast<int>(r.N);
    // The ray is split over two columns: at N = 10.25 column 10 gets 0.75 of the light and column
    // 11 gets 0.25. The bound W - 1 above ensures that the right-hand column exists.
    const float fr = r.N - static_cast<float>(col);
    // Distance from the middle of the line, 1 at its start and 0 halfway, so 1 - P * P fades the
    // curtain out towards both ends. samples is at least 1, so half is never 0.
    const float P = std::fabs(half - static_cast<float>(s)) / half;
    const float U = r.U;
    const float B = (std::sin(U * job.f[kB1]) * 0.15f + std::sin(U * job.f[kB2]) * 0.1f +
                     std::sin(U * job.f[kB3]) * 0.05f + 0.4f) *
                    (1.0f - P * P);
    if (!(B * job.intensity > 0.05f)) continue;
    int left[3], right[3];
    for (int k = 0; k < 3; ++k) {
      // The factor 256 here and the 256 in level are both removed by the shift by 16 below.
      const float a = job.colour[k] * job.intensity * B * 256.0f;
      left[k] = static_cast<int>((1.0f - fr) * a);
      right[k] = static_cast<int>(fr * a);
    }
    int rows = r.rows;
    if (r.top + rows >= y1) rows = y1 - r.top;
    const float step = 1.0f / static_cast<float>(r.rows) * 12.0f;
    // Starts at the band's first row or the ray's top, whichever is lower. i still counts from the
    // ray's true top, so the profile continues unbroken across bands.
    for (int i = y0 - r.top > 0 ? y0 - r.top : 0; i < rows; ++i) {
      const float q = static_cast<float>(i) * step;
      int k = static_cast<int>(q);
      // Rounding could bring q to 12; k must stay at 11 for kProfile[k + 1] to exist.
      if (k > 11) k = 11;
      const int f8 = static_cast<int>((q - static_cast<float>(k)) * 256.0f);
      // Linear between two levels, times 256: q = 2.5 gives 18 * 128 + 35 * 128 = 6784, which is
      // 26.5 * 256.
      const int level = kProfile[k] * (256 - f8) + f8 * kProfile[k + 1];
      uint16_t* px = job.frame.output + (static_cast<size_t>(r.top + i) * static_cast<size_t>(W) + col) * 3u;
      for (int c = 0; c < 3; ++c) {
        // At the peak level 152 * 256 = 38912, a channel strength of 2560 adds 1520. Neighbouring
        // samples add up in the same column.
        const int a = px[c] + ((level * left[c]) >> 16);
        px[c] = static_cast<uint16_t>(a < 65535 ? a : 65535);
        const int b = px[3 + c] + ((level * right[c]) >> 16);
        px[3 + c] = static_cast<uint16_t>(b < 65535 ? b : 65535);
      }
    }
  }
}

}  // namespace

int MP_calcPixelPolarLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const int W = width, H = height;
  uint16_t* copy = MP_effectScratch(W, H);
  if (!copy) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(W, H, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // The rays go onto the destination, which holds the picture first; the
  // copy is the unchanged picture of the blend pass.
  const size_t bytes = static_cast<size_t>(W) * static_cast<size_t>(H) * 6u;
  // Taken even when source and destination are one buffer, since the rays will overwrite the
  // picture there.
  std::memcpy(copy, source, bytes);
  if (destination != source) std::memcpy(destination, source, bytes);

  AuroraJob job;
  job.frame.width = W;
  job.frame.height = H;
  job.intensity = MP_lightControl(params, 0) * 5.0f * 5.0f;
  job.height = MP_lightControl(params, 1);
  job.fluctuation = MP_lightControl(params, 2) * 0.7f;
  const float fW = static_cast<float>(W), fH = static_cast<float>(H);
  job.X1 = fW * MP_lightPosition(params, 4, 0);
  job.Y1 = fH * MP_lightPosition(params, 4, 1);
  job.dx = fW * MP_lightPosition(params, 4, 2) - job.X1;
  job.dy = fH * MP_lightPosition(params, 4, 3) - job.Y1;
  // Ten samples per pixel of line length, so the swaying rays leave few gaps. The lower bound of 1
  // covers a line whose two ends coincide.
  const float length = std::sqrt(job.dx * job.dx + job.dy * job.dy) * 10.0f;
  job.samples = length > 1.0f ? length : 1.0f;
  for (int k = 0; k < 3; ++k) job.colour[k] = MP_lightControl(params, 5, 2 + k);

  MP_SetRandomSeed(305419896u);
  const float rounds = MP_lightControl(params, 3) * 100.0f;
  // Compared as float, so a fraction counts as a full round: 25.5 gives 26. The start seed is
  // fixed, so equal controls give equal rays.
  for (int i = 0; static_cast<float>(i) < rounds; ++i) {
    const uint32_t u = static_cast<uint32_t>(MP_Random());
    const uint32_t v = static_cast<uint32_t>(MP_Random());
    MP_SetRandomSeed(u * 32768u + v);
  }
  // Scales each base by a factor from 1 to about 2.24, as 32767 / 26384 is about 1.24.
  for (int k = 0; k < kFrequencies; ++k)
    job.f[k] = (static_cast<float>(MP_Random() & 0x7FFF) / 26384.0f + 1.0f) * kBase[k];

  // The rows any ray of a sample inside the picture's columns reaches.
  int R = H, Q = 0;
  const int count = SampleCount(job);
  for (int s = 0; s < count; ++s) {
    const Ray r = RayOf(job, s);
    // Wider than the column test in RayRows, so no ray drawn there is missed here.
    if (!(r.N > -1.0f && r.N < fW)) continue;
    if (r.top < R) R = r.top;
    if (r.top + r.rows > Q) Q = r.top + r.rows;
  }
  if (R < 0) R = 0;
  if (Q > H) Q = H;
  job.frame.output = destination;
  // If no ray touches the picture, Q stays at or below R and no task starts.
  if (Q > R) {
    const int T = MP_artThreadCount();
    int first = R;
    for (int j = 1; j <= T; ++j) {
      // Bounds are computed from the whole range, so rounding does not add up: rows 100 to 400 on
      // 4 threads end at 175, 250, 325 and 400. A band that comes out empty is skipped and its
      // rows fall to the next.
      int end = R + static_cast<int>(static_cast<float>(j) / static_cast<float>(T) * static_cast<float>(Q - R));
      if (end > Q) end = Q;
      if (end <= first) continue;
      TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
      tp.firstRow = first;
      tp.endRow = end;
      tp.jobIndex = j - 1;
      tp.jobCount = T;
      RunTask(RayRows, tp);
      first = end;
    }
    // The tasks hold a pointer to the local job and write the destination, so they must finish
    // before the frame is changed and blended below.
    WaitForTasks();
  }

  MP_effectReadCombo(job.frame, params, 6, 7);
  if (MP_effectUsesMaskedWorker(job.frame, params)) {
    job.frame.source = copy;
    // The destination is both the effect picture and the output of the blend; copy supplies the
    // unchanged picture. Without a masked worker the destination already holds the result.
    job.frame.third = destination;
    job.frame.output = destination;
    MP_effectRunPasses(MP_effectBlendRows, &job.frame, params, -1);
  }
  return MP_SUCCESS;
}
