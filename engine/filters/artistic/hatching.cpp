/*
 * Lays strokes over a copy of the source chunk by chunk: the calling thread fills a shared stroke
 * table from the random generator, band jobs draw the strokes that fit inside their rows, and a
 * single job then draws those left over. A stroke's state entry tells the closing job what is
 * still to do, so filling, band jobs and closing job must stay separated by the waits. Strokes
 * take their colour from the picture being drawn, which makes the drawing order part of the
 * result. The destination is written only at the end, by a blend or a plain copy.
 */
#include "engine/filters/artistic/hatching.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kDensityRow = 0;
constexpr int kLengthRow = 1;
constexpr int kDirectionRow = 2;
constexpr int kIntensityRow = 3;
constexpr int kComboRow = 4;
constexpr int kGeometryRow = 5;

constexpr int kChunk = 65536;
constexpr int kBands = 4;  // band jobs per chunk, independent of the thread count
constexpr uint32_t kSeed = 0x12345678u;
// State of a stroke not yet drawn; the job that takes the stroke sets it to 0.
constexpr int kWaiting = 65535;

// Five columns of 65536 four-byte entries make 1.25 MiB, held in one heap block that is refilled
// for each chunk.
struct StrokeTable {
  float startX[kChunk];
  float startY[kChunk];
  float strength[kChunk];
  float length[kChunk];
  int32_t state[kChunk];
};

struct HatchJob {
  EffectJobRecord frame;  // output: the picture the strokes are drawn into
  StrokeTable* strokes = nullptr;
  int count = 0;       // strokes of the current chunk
  float slope = 0.0f;  // columns per row
};

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// Draws the waiting strokes of the chunk whose rows lie wholly inside
// [firstRow, endRow).
void HatchStrokeRows(TaskFuncParams tp) {
  const HatchJob& job = *static_cast<const HatchJob*>(tp.context);
  const int w = job.frame.width, h = job.frame.height;
  uint16_t* image = job.frame.output;
  StrokeTable& s = *job.strokes;
  const float slope = job.slope;
  for (int k = 0; k < job.count; ++k) {
    const int o = static_cast<int>(s.startY[k]);
    // A stroke spans twice its length entry in rows, so the sampling point t / 2 below the start
    // is its middle.
    const float t = 2.0f * s.length[k];
    const int u = static_cast<int>(t);
    // The row test comes before the state test on purpose: a band job then reads and writes the
    // state of strokes in its own band only, and concurrent jobs never touch the same entry.
    if (o < tp.firstRow || o + u >= tp.endRow || s.state[k] != kWaiting) continue;
    s.state[k] = 0;
    if (o >= h || o + u < 0) continue;
    const int cx = Clamp(static_cast<int>(t * slope * 0.5f + s.startX[k]), 0, w - 1);
    const int cy = Clamp(static_cast<int>(t * 0.5f + s.startY[k]), 0, h - 1);
    const uint16_t* sample = image + (static_cast<size_t>(cy) * w + cx) * 3;
    // Copied before drawing, because the stroke soon paints over the pixel it sampled; the whole
    // stroke keeps this one colour.
    const int colour[3] = {sample[0], sample[1], sample[2]};
    const int last = o + u < h - 1 ? o + u : h - 1;
    const float strength = s.strength[k];
    const float inv = 1.0f / t;
    float x = s.startX[k];
    for (int c = 0; o + c < last; ++c, x += slope) {
      const int y = o + c;
      const int left = static_cast<int>(x);
      if (left < 0 || left >= w || y < 0) continue;
      const float p = static_cast<float>(c) * inv;
      // Rises to 1 at p = 0.8, then falls to 0 at p = 1: both p = 0.4 and p = 0.9 give 0.5.
      const float profile = p < 0.8f ? p * 1.25f : 1.0f - (p - 0.8f) * 5.0f;
      const float q = (1.0f - (x - static_cast<float>(left))) * strength * profile;
      uint16_t* px = image + (static_cast<size_t>(y) * w + left) * 3;
      const int w1 = static_cast<int>(q * 16383.0f);
      // The two weights add up to 16383, so the sum stays at or below 65535 * 16383, which fits a
      // signed 32-bit int.
      for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<uint16_t>((colour[ch] * w1 + px[ch] * (16383 - w1)) >> 14);
      if (left + 1 < w) {
        const int w2 = static_cast<int>((1.0f - q) * strength * profile * 16383.0f);
        for (int ch = 0; ch < 3; ++ch)
          px[3 + ch] = static_cast<uint16_t>((px[3 + ch] * (16383 - w2) + colour[ch] * w2) >> 14);
      }
    }
  }
}

// Uniform in 0 to 32767/32768, so 1 is never reached. Each call advances the shared generator, so
// adding, dropping or reordering calls changes the strokes that follow.
float Random15() { return static_cast<float>(MP_Random() & 0x7FFF) * (1.0f / 32768.0f); }

}  // namespace

int MP_calcPixelHatching(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float density = MP_artFraction(params->p[kDensityRow][0]);
  const int n = static_cast<int>(static_cast<float>(height + width) * 250.0f * (density * 0.99f + 0.01f));
  const float psf = params->previewscalingfactor != params->previewscalingfactor
                        ? 1.0f
                        : MP_artFraction(params->previewscalingfactor);
  // At height 1000 with full length and scale this is about 63, so strokes cover roughly 63 to 126
  // rows.
  const float baseLength = std::pow(static_cast<float>(height), 0.6f) *
                           (MP_artFraction(params->p[kLengthRow][0]) * 0.99f + 0.01f) * std::sqrt(psf);
  const float intensity = 1.0f - (1.0f - MP_artFraction(params->p[kIntensityRow][0]));

  uint16_t* picture = MP_effectScratch(width, height);
  if (!picture) return MP_OUTOFMEMORY;
  auto* strokes = static_cast<StrokeTable*>(MP_FrameworkAlloc(sizeof(StrokeTable)));
  if (!strokes) return MP_OUTOFMEMORY;
  const size_t samples = static_cast<size_t>(width) * static_cast<size_t>(height) * 3u;
  std::memcpy(picture, source, samples * sizeof(uint16_t));

  HatchJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = picture;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  job.strokes = strokes;
  job.slope = (MP_artFraction(params->p[kDirectionRow][0]) - 0.5f) * 4.0f;

  MP_SetRandomSeed(kSeed);
  TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
  for (int start = 0; start < n; start += kChunk) {
    // The last chunk stops at n - 1: n = 150000 gives chunks of 65536, 65536 and 18927 strokes.
    // When n is one more than a multiple of the chunk size, the last count is 0 and nothing is
    // started.
    const int stop = start + kChunk < n ? start + kChunk : n - 1;
    job.count = stop > start ? stop - start : 0;
    for (int k = 0; k < job.count; ++k) {
      // Each chunk sweeps the whole height evenly from top to bottom. At height 1000 the starts
      // run from -200 to just under 1200, so strokes beginning above the picture can still reach
      // into it.
      strokes->startY[k] =
          (static_cast<float>(k) / static_cast<float>(stop - start + 1) * 1.4f - 0.2f) * static_cast<float>(height);
      strokes->startX[k] = (Random15() * 1.2f - 0.1f) * static_cast<float>(width);
      strokes->strength[k] = Random15() * 0.4f * intensity;
      const float length = (Random15() * 0.5f + 0.5f) * baseLength;
      // The minimum of 1 keeps t at 2 or more, so 1 / t stays finite and the sampled row of a
      // band's stroke lies inside that band.
      strokes->length[k] = length < 1.0f ? 1.0f : length;
      strokes->state[k] = kWaiting;
    }
    if (job.count > 0) {
      for (int j = 0; j < kBands; ++j) {
        const int first = static_cast<int>(static_cast<float>(j) * static_cast<float>(height) / static_cast<float>(kBands));
        // Computed exactly like the next band's first row, so the bands meet without gap or
        // overlap.
        const int end = static_cast<int>(static_cast<float>(j + 1) * static_cast<float>(height) / static_cast<float>(kBands));
        tp.firstRow = first > 0 ? first : 0;
        tp.endRow = end < height ? end : height;
        tp.jobIndex = j;
        tp.jobCount = kBands;
        RunTask(HatchStrokeRows, tp);
      }
      // The closing job writes across band borders and relies on the state entries, so the band
      // jobs must have finished.
      WaitForTasks();
      // The strokes that cross a band border or leave the picture, in order.
      tp.firstRow = -height;
      tp.endRow = 2 * height;
      tp.jobIndex = 0;
      tp.jobCount = 1;
      RunTask(HatchStrokeRows, tp);
      // The next chunk overwrites the stroke table, so no job may still be reading it.
      WaitForTasks();
    }
    MP_artProgress(static_cast<float>(start) / static_cast<float>(n));
  }
  // Freed ahead of the returns below, none of which needs the table.
  std::free(strokes);
  if (MP_KernelRunWasCancelled()) return MP_SUCCESS;

  // Still ahead of the first write to the destination, so a failure here leaves it as it was.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  if (MP_effectUsesMaskedWorker(job.frame, params)) {
    // Copies the job's record to keep the blend settings read earlier, and adds the hatched
    // picture as the third buffer beside the unchanged source.
    EffectJobRecord blend = job.frame;
    blend.source = source;
    blend.third = picture;
    blend.output = destination;
    MP_effectRunPasses(MP_effectBlendRows, &blend, params, 8);
  } else {
    std::memcpy(destination, picture, samples * sizeof(uint16_t));
  }
  return MP_SUCCESS;
}
