/*
 * Finds a displaced source point for each destination pixel, then brightens the colour found there
 * by a second wave pattern that the colour's own luminance shifts. The entry point secures the
 * scratch image and geometry tables, then turns the controls into one WaveJob that the row tasks
 * read. The shared sine, cosine and curve tables must be filled by the pre-pass before the row
 * passes look anything up. Rows go to the scratch image first, because a pixel may sample the
 * source far from its own position.
 */
#include "engine/filters/nature/wave_distort.h"

#include <cmath>

#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/filters/nature/geometry_map.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// Phase speeds of the animation counter, one set for both workers.
constexpr float kSpeed1 = 5.03f;  // first horizontal wave
constexpr float kSpeed2 = 6.72f;  // first vertical wave
constexpr float kSpeed3 = 2.13f;  // second horizontal wave
constexpr float kSpeed4 = 2.57f;  // second vertical wave
constexpr float kSpeed5 = 1.9f;   // reflection wave, cosine part
constexpr float kSpeed6 = 1.3f;   // reflection wave, sine part

inline float *SineTable() { return MP_PowerLUT; }
inline float *CosineTable() { return MP_SharedFloatTable; }

struct WaveJob {
  // Must stay the first member: the passes receive &job.frame, and WaveRows casts the context
  // pointer back to the whole WaveJob.
  EffectJobRecord frame;
  float W = 1.0f, H = 1.0f, s = 1.0f, n = 0.0f;
  float AX = 0.0f, AY = 0.0f;
  float kx1 = 0.0f, kx3 = 0.0f, kx17 = 0.0f, ky1 = 0.0f, ky3 = 0.0f, ky21 = 0.0f;
  float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// The argument counts table entries, not radians, so callers scale by the kx and ky factors first;
// 16384 is about a quarter turn, where the sine is 1.
inline float Sin(float v) { return SineTable()[MP_tableIndex16(v)]; }
inline float Cos(float v) { return CosineTable()[MP_tableIndex16(v)]; }

// The three tables over entries firstRow .. endRow - 1.
void FillWaveTables(TaskFuncParams tp) {
  // The "rows" of this task are table indices, so the band is cut to the table's size before
  // anything is written.
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  const int start = tp.firstRow < 0 ? 0 : tp.firstRow;
  if (start >= end) return;
  const float* q = tp.params->p[5];
  MP_fillSplineLUT(start, end, MP_SplineLUT, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                   q[11]);
  for (int i = start; i < end; ++i) {
    const float a = static_cast<float>(i) * (1.0f / 65535.0f) * kPi * 2.0f;
    SineTable()[i] = std::sin(a);
    CosineTable()[i] = std::cos(a);
  }
}

// The wave colour of pixel (x, y), not capped; black off the picture.
MP_Color3 WaveEffect(const WaveJob& j, int x, int y, const uint16_t* source, int width, int height) {
  const float X = static_cast<float>(x), Y = static_cast<float>(y), n = j.n;
  // Zooms about the picture centre, displacement included: with W = 100 and s = 0.5, u = 0 maps to
  // 25 and u = 100 to 75.
  auto Zx = [&](float u) { return ((u * (1.0f / j.W) - 0.5f) * j.s + 0.5f) * j.W; };
  auto Zy = [&](float u) { return ((u * (1.0f / j.H) - 0.5f) * j.s + 0.5f) * j.H; };
  const float sx = Zx(j.AX * Sin((static_cast<float>(x + y) + n * kSpeed1) * j.kx1) + X);
  const float sy = Zy(j.AY * Cos((static_cast<float>(y - x) - n * kSpeed2) * j.ky1) + Y);
  if (!MP_mapInside(sx, sy, width, height)) return {0.0f, 0.0f, 0.0f};
  float U[3];
  MP_getBilinearPixel16(U, sx, sy, width, height, source);
  const float L = U[1] * j.lumg + U[0] * j.lumr + U[2] * j.lumb;
  // Full luminance moves the second wave's origin by a tenth of the picture, up and to the right,
  // so bright and dark areas ripple out of step.
  const float ya = Y - L * j.H * 0.1f;
  const float xa = L * j.W * 0.1f + X;
  const float sx2 = Zx(j.AX * Sin((ya + xa + n * kSpeed3) * j.kx3) * 1.5f + xa);
  const float sy2 = Zy(j.AY * Cos((ya - xa - n * kSpeed4) * j.ky3) * 1.5f + ya);
  // The second point serves only as a phase and never samples the picture, so it needs no bounds
  // test.
  const float v = Cos((sy2 - sx2 + n * kSpeed5) * j.ky21) + Sin((sy2 + sx2 - n * kSpeed6) * j.kx17);
  // The fourth power keeps the highlights narrow: v = 0 gives G = 1.501, |v| = 1 gives 0.0625 and
  // so G = 1.032, |v| = 2 gives G = 1.001.
  float R0 = 1.0f - std::fabs(v) * 0.5f;
  R0 = R0 * R0;
  R0 = R0 * R0;
  const float G = R0 * 0.5f + 0.001f + 1.0f;
  // Luminance weights that sum above 1 (or a non-number) must not read off the curve table.
  const float li = L * 65535.0f;
  const int index = li > 0.0f ? (li < 65535.0f ? static_cast<int>(li) : 65535) : 0;
  const float w = MP_SplineLUT[index];
  // Equals U x (1 + w x (G - 1)): a curve value of 0 leaves the sampled colour as it is, 1 applies
  // the full gain.
  return {((G * U[0]) * w) + ((1.0f - w) * U[0]), ((G * U[1]) * w) + ((1.0f - w) * U[1]),
          ((G * U[2]) * w) + ((1.0f - w) * U[2])};
}

template <bool Masked>
void WaveRows(TaskFuncParams tp) {
  const WaveJob& job = *static_cast<const WaveJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params,
                             [&]() { return WaveEffect(job, x, y, r.source, r.width, r.height); });
      } else {
        // MP_writePixel16 caps each channel at 1.
        MP_writePixel16(r.output + i, WaveEffect(job, x, y, r.source, r.width, r.height));
      }
    }
  }
}

}  // namespace

int MP_calcPixelWaveDistort(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // Both steps that can fail come before the table pre-pass and any drawing, so an error return
  // leaves the destination alone.
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  WaveJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  MP_effectReadCombo(job.frame, params, 6, 7);
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  const float FX = params->p[0][0] * 3.0f * 2.0f * kPi;
  const float FY = params->p[1][0] * 3.0f * 2.0f * kPi;
  job.W = W;
  job.H = H;
  job.AX = W * (params->p[2][0] * 0.1f);
  job.AY = H * (params->p[3][0] * 0.1f);
  job.s = 1.0f / (params->p[4][0] + 1.0f);
  // The count is multiplied by a speed and added to pixel coordinates: at n = 100 the first wave's
  // phase moves as far as 503 pixels of x + y would take it.
  job.n = params->anim_count;
  // Table entries per pixel: at p[0][0] = 1 and W = 3000 this is 65.535, so 1000 pixels make one
  // turn and three waves fit the width.
  job.kx1 = ((1.0f / W) * FX) / kTwoPi * 65535.0f;
  job.kx3 = ((1.0f / W) * FX * 3.0f) / kTwoPi * 65535.0f;
  job.kx17 = ((1.0f / W) * FX * 1.7f) / kTwoPi * 65535.0f;
  job.ky1 = ((1.0f / H) * FY) / kTwoPi * 65535.0f;
  job.ky3 = ((1.0f / H) * FY * 3.0f) / kTwoPi * 65535.0f;
  job.ky21 = ((1.0f / H) * FY * 2.1f) / kTwoPi * 65535.0f;
  job.lumr = params->lumr;
  job.lumg = params->lumg;
  job.lumb = params->lumb;
  MP_effectRunTablePrePass(FillWaveTables, &job.frame, params);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? WaveRows<true> : WaveRows<false>, &job.frame, params, 4);
  MP_effectFinish(scratch, destination, width, height, true);
  return MP_SUCCESS;
}
