/*
 * Computes a multi-scale retinex in fixed phases that share one job block, MP_TMIterJob. Both
 * entries start with begin, which checks the arguments, gets the memory and fills the block, so a
 * refused call ends before any work is started. They then load a float plane, let scaleLoop blur
 * it and sum its logarithms in the accumulation buffer, and leave colour restoration and the
 * mapping to 16 bits to finish. The workers know only their range and the block, so plane,
 * channel, slot and gain window must be stored there before the bands that read them start.
 */
#include "engine/tonemap/retinex.h"

#include <climits>
#include <cmath>
#include <cstddef>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/tonemap/recursive_gauss.h"
#include "engine/tonemap/tm_frame.h"
#include "engine/tonemap/tm_iter_job.h"

MP_TMIterJobBlock MP_TMIterJob;

namespace {

float g_scales[MP_RETINEX_MAX_SCALES];

// The upper limit of 64 is tied to RetinexMemory::lines, which has 128 entries for two buffers per
// job. Raising it here alone would let allocate write past that array.
int engineThreads() {
  int t = MP_UI_GetThreadCount();
  if (t < 1) t = 1;
  if (t > 64) t = 64;
  return t;
}

const MP_TMIterJobBlock& block(const TaskFuncParams& tp) { return *static_cast<const MP_TMIterJobBlock*>(tp.context); }

// The planes and line buffers of one call, freed on every way out.
class RetinexMemory {
 public:
  // Also runs after an allocation that stopped half way; the entries not reached are still null
  // and are passed on as such.
  ~RetinexMemory() {
    MP_TMFree(p1);
    MP_TMFree(p2);
    for (float*& b : lines) MP_TMFree(b);
  }
  // Stops at the first failure and leaves what it already got to the destructor. The caller must
  // keep jobs at 64 or less, because 2 * jobs entries of lines are filled.
  bool allocate(size_t pixels, int lineFloats, int jobs) {
    p1 = static_cast<float*>(MP_TMAlloc(uint64_t(pixels) * sizeof(float)));
    if (!p1) return false;
    p2 = static_cast<float*>(MP_TMAlloc(uint64_t(pixels) * sizeof(float)));
    if (!p2) return false;
    for (int j = 0; j < 2 * jobs; ++j) {
      lines[j] = static_cast<float*>(MP_TMAlloc(uint64_t(lineFloats) * sizeof(float)));
      if (!lines[j]) return false;
    }
    return true;
  }
  float* p1 = nullptr;
  float* p2 = nullptr;
  float* lines[128] = {};
};

// Common set-up of both variants. Returns false (nothing written) when the
// arguments or the memory do not allow the computation.
struct Setup {
  int threads = 1;
  int count = 1;
  size_t pixels = 0;
  int pixelCount = 0;
  int elementCount = 0;
  float* accumulation = nullptr;
};

// Every refusal returns before the scale table and the job block are changed. The destination is
// only recorded here; its first write comes in the last worker.
int begin(const uint16_t* source, uint16_t* destination, int width, int height, int c, int e,
          RetinexMemory& memory, Setup* s) {
  if (!source || !destination) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0 || c < 3) return MP_OUTOFMEMORY;
  // Widened before multiplying, so that the product is not formed in int. A 40000 x 30000 picture
  // has 1.2e9 pixels, which fit an int, but its 3.6e9 elements do not, so it is refused.
  const long long pixels = static_cast<long long>(width) * height;
  // Ranges of jobs are 32-bit; a picture beyond them cannot be processed.
  if (pixels * c > INT_MAX || width > INT_MAX - 3 || height > INT_MAX - 3) return MP_OUTOFMEMORY;
  s->threads = engineThreads();
  s->count = MP_RetinexScaleCount(e);
  s->pixels = static_cast<size_t>(pixels);
  s->pixelCount = static_cast<int>(pixels);
  s->elementCount = static_cast<int>(pixels * c);
  s->accumulation = static_cast<float*>(MP_UI_GetScratchBuffer(uint64_t(pixels) * c * sizeof(float)));
  if (!s->accumulation) return MP_OUTOFMEMORY;
  // Sized for the longer side, so that one buffer can hold a row or a column. The earlier test
  // against INT_MAX - 3 keeps this sum within int.
  const int lineFloats = (width > height ? width : height) + 3;
  if (!memory.allocate(s->pixels, lineFloats, s->threads)) return MP_OUTOFMEMORY;
  MP_calcRetinexScales(g_scales, s->count, MP_RetinexSurroundSize(width, height));
  MP_TMIterJobBlock& b = MP_TMIterJob;
  b.width = width;
  b.height = height;
  b.stride = c;
  b.invScaleCount = 1.0f / static_cast<float>(s->count);
  b.accumulation = s->accumulation;
  b.plane = memory.p1;
  b.source = source;
  b.destination = destination;
  return MP_SUCCESS;
}

// The cast is needed because the record's pointer is not const; the one worker here that reads
// params does not change them. The item count is given to MP_RunBands separately.
TaskFuncParams jobRecord(const MP_Params* params = nullptr) {
  TaskFuncParams tp{};
  tp.context = &MP_TMIterJob;
  tp.params = const_cast<MP_Params*>(params);
  return tp;
}

// Blurs P1 at every scale in cascade and accumulates the logarithms; m
// counts the finished (plane, scale) pairs for the progress report.
void scaleLoop(const Setup& s, RetinexMemory& memory, TaskFunc setLog, TaskFunc addLog, int* m, float progressDivisor,
               int stepKey, float base, float span) {
  for (int k = 0; k < s.count; ++k) {
    MP_RecursiveGaussBlur2D(memory.p1, memory.p2, MP_TMIterJob.width, MP_TMIterJob.height, g_scales[k], s.threads,
                            memory.lines, &MP_TMIterJob.blur);
    // The log workers find the plane through the job block, so it must point to the blurred data
    // before the bands start.
    MP_TMIterJob.plane = memory.p1;
    // Scale 0 assigns and later scales add. The assignment replaces whatever the scratch buffer
    // held, so no separate clearing pass is needed.
    MP_RunBands(k == 0 ? setLog : addLog, jobRecord(), s.pixelCount, s.threads);
    ++*m;
    // The scales take the first 70 percent of the span. With 3 channels and 5 scales the divisor
    // is 15, so after the sixth pair the report is base + 0.28 * span.
    ProgressUpdate(stepKey, base + static_cast<float>(*m) * (0.7f * span) / progressDivisor);
  }
}

// Steps 4 to 9 shared by both variants.
void finish(const Setup& s, float v, TaskFunc restore, int stepKey, float base, float span) {
  ProgressUpdate(stepKey, base + 0.7f * span);
  // Works in place on the accumulation, so it may run only once, after the last scale has been
  // added.
  MP_RunBands(restore, jobRecord(), s.pixelCount, s.threads);
  ProgressUpdate(stepKey, base + 0.8f * span);
  // The window goes straight into the job block and must be there before the next bands read
  // minimum and range.
  MP_RetinexGainWindow(v, &MP_TMIterJob.minimum, &MP_TMIterJob.range);
  MP_RunBands(MP_MT_RetinexToRGB48, jobRecord(), s.elementCount, s.threads);
  ProgressUpdate(stepKey, base + 0.9f * span);
}

}  // namespace

int MP_RetinexScaleCount(int e) { return e < 1 ? 1 : (e > MP_RETINEX_MAX_SCALES ? MP_RETINEX_MAX_SCALES : e); }

// A 1920 x 1080 picture gives 96; a longer side of 300 gives 15, raised to 20; one of 6000 gives
// 300, lowered to 250.
int MP_RetinexSurroundSize(int width, int height) {
  const int longer = width > height ? width : height;
  const int s = static_cast<int>(static_cast<float>(longer) / 20.0f);
  return s < 20 ? 20 : (s > 250 ? 250 : s);
}

// The squared fraction packs the scales towards the small end: count 3 and size 96 give 2, 14 and
// 50. With count 1 the divisor is held at 1, which avoids 0 / 0 and leaves the single scale 2.
void MP_calcRetinexScales(float* scales, int count, int size) {
  const float half = static_cast<float>(size) * 0.5f;
  const float d = static_cast<float>(count - 1 > 1 ? count - 1 : 1);
  for (int i = 0; i < count; ++i) {
    const float f = static_cast<float>(i) / d;
    scales[i] = 2.0f + half * (f * f);
  }
}

// Points to the live table, so the next call changes its contents. Entries past that call's scale
// count keep older values.
const float* MP_RetinexScaleTable() { return g_scales; }

// For v = 2 the window starts at 14 and is 12 wide. For v = 0 the width would be 0, and the
// replacement by 1 keeps the later division finite.
void MP_RetinexGainWindow(float v, float* minimum, float* range) {
  const float t = v * 3.0f;
  *minimum = 20.0f - t;
  *range = (t + 20.0f) - *minimum;
  if (*range == 0.0f) *range = 1.0f;
}

// ---- workers ----------------------------------------------------------------

void MP_MT_RetinexChannelToFloat(TaskFuncParams tp) {
  const MP_TMIterJobBlock& b = block(tp);
  const std::ptrdiff_t c = b.stride;
  const uint16_t* s = b.source + b.channel;
  // The added 1 keeps the logarithm defined: black becomes 1, whose logarithm is 0, and 65535
  // becomes about 257.
  for (std::ptrdiff_t i = tp.firstRow; i < tp.endRow; ++i)
    b.plane[i] = static_cast<float>(s[i * c]) * 0.00390625f + 1.0f;
}

namespace {
template <bool kAdd>
inline void logWorker(const TaskFuncParams& tp, int slot) {
  const MP_TMIterJobBlock& b = block(tp);
  const std::ptrdiff_t c = b.stride;
  // The accumulation is interleaved like the picture, so offsetting by slot and stepping by c
  // touches one channel only.
  float* acc = b.accumulation + slot;
  for (std::ptrdiff_t i = tp.firstRow; i < tp.endRow; ++i) {
    const float l = std::log(b.plane[i]);
    if (kAdd) acc[i * c] += l;
    else acc[i * c] = l;
  }
}
}  // namespace

void MP_MT_RetinexSetLog(TaskFuncParams tp) { logWorker<false>(tp, block(tp).slot); }
void MP_MT_RetinexAddLog(TaskFuncParams tp) { logWorker<true>(tp, block(tp).slot); }
// One plane serves all channels, so its sum lives in slot 2 alone. MP_MT_LumRetinexColorRestore
// reads it from there, and the two slot numbers must agree.
void MP_MT_LumRetinexSetLog(TaskFuncParams tp) { logWorker<false>(tp, 2); }
void MP_MT_LumRetinexAddLog(TaskFuncParams tp) { logWorker<true>(tp, 2); }

// The range counts rows here, not pixels as in the log workers, so the entry passes the height to
// MP_RunBands.
void MP_MT_LumRetinexLuminance(TaskFuncParams tp) {
  const MP_TMIterJobBlock& b = block(tp);
  const MP_Params* p = tp.params;
  const std::ptrdiff_t w = b.width;
  const std::ptrdiff_t c = b.stride;
  // Without a colour map the option has no effect and the fixed weights apply.
  const bool perPixel = MP_UI_GetLuminanceAutoPerPixel() > 0 && b.colmap;
  // A missing record gives nearly equal weights that sum to 1.
  const float lr = p ? p->lumr : 0.3333f, lg = p ? p->lumg : 0.3334f, lb = p ? p->lumb : 0.3333f;
  for (std::ptrdiff_t y = tp.firstRow; y < tp.endRow; ++y) {
    for (std::ptrdiff_t x = 0; x < w; ++x) {
      const std::ptrdiff_t i = y * w + x;
      const float R = b.source[i * c], G = b.source[i * c + 1], B = b.source[i * c + 2];
      if (perPixel) {
        const uint16_t* m = b.colmap + i * 3;
        const float Rw = m[0], Gw = m[1], Bw = m[2];
        // A map weight of 32767 counts as 1: G = 25600 with Gw = 32767 and the other weights 0
        // gives 101.
        b.plane[i] = (G * Gw + R * Rw + B * Bw) * (1.0f / 32767.0f) * (1.0f / 256.0f) + 1.0f;
      } else {
        b.plane[i] = (G * lg + R * lr + B * lb) * (1.0f / 256.0f) + 1.0f;
      }
    }
  }
}

void MP_MT_RetinexColorRestore(TaskFuncParams tp) {
  const MP_TMIterJobBlock& b = block(tp);
  const std::ptrdiff_t c = b.stride;
  const float inv = b.invScaleCount;
  for (std::ptrdiff_t i = tp.firstRow; i < tp.endRow; ++i) {
    const uint16_t* px = b.source + i * c;
    float* acc = b.accumulation + i * c;
    // The 3 adds 1 for each channel, matching x1 below, so a black pixel yields log 3 instead of
    // log 0.
    const float L = std::log(static_cast<float>(int(px[0]) + int(px[1]) + int(px[2]) + 3));
    for (int ch = 0; ch < 3; ++ch) {
      const int x1 = int(px[ch]) + 1;
      const float a = acc[ch];
      // The first factor weighs the channel's share of the pixel, the second compares it with the
      // mean log surround. A flat grey of 255 gives about 3.75 * 4.85 = 18.2, close to the
      // window's centre of 20.
      acc[ch] = (std::log(128.0f * static_cast<float>(x1)) - L) * (std::log(static_cast<float>(x1)) - a * inv) + 0.0f;
    }
  }
}

void MP_MT_LumRetinexColorRestore(TaskFuncParams tp) {
  const MP_TMIterJobBlock& b = block(tp);
  const std::ptrdiff_t c = b.stride;
  const float inv = b.invScaleCount;
  for (std::ptrdiff_t i = tp.firstRow; i < tp.endRow; ++i) {
    const uint16_t* px = b.source + i * c;
    float* acc = b.accumulation + i * c;
    const float a = acc[2];  // read before any slot of the pixel is written
    const float L = std::log(static_cast<float>(int(px[0]) + int(px[1]) + int(px[2]) + 3));
    for (int ch = 0; ch < 3; ++ch) {
      int u = int(px[ch]) + 1;
      // Channel values below 7 are treated alike, which limits how negative the logarithms of dark
      // pixels get. L still uses the unraised values.
      if (u < 8) u = 8;
      const float uf = static_cast<float>(u);
      acc[ch] = (std::log(128.0f * uf) - L) * (std::log(uf) - a * inv) + 0.0f;
    }
  }
}

void MP_MT_RetinexToRGB48(TaskFuncParams tp) {
  const MP_TMIterJobBlock& b = block(tp);
  const float minimum = b.minimum;
  const float gain = 65535.0f / b.range;
  for (std::ptrdiff_t e = tp.firstRow; e < tp.endRow; ++e) {
    // With minimum 14 and range 12, an accumulated 18.2 becomes about 22937. The limits below are
    // needed because converting an out-of-range float to uint16_t is undefined.
    float v = (b.accumulation[e] - minimum) * gain;
    if (!(v > 0.0f)) v = 0.0f;  // also a non-number
    if (v > 65535.0f) v = 65535.0f;
    b.destination[e] = static_cast<uint16_t>(v);
  }
}

// ---- entries ----------------------------------------------------------------

int MP_calcRetinexMSR(const uint16_t* source, uint16_t* destination, int width, int height, int c, float v, int e,
                      int stepKey, float base, float span) {
  // Declared before begin is called, so the early return also frees a partial allocation.
  RetinexMemory memory;
  Setup s;
  const int r = begin(source, destination, width, height, c, e, memory, &s);
  if (r != MP_SUCCESS) return r;
  int m = 0;
  // Channels run one after another through the same two planes. m is not reset between them, so
  // the progress keeps rising.
  for (int ch = 0; ch < 3; ++ch) {
    MP_TMIterJob.channel = ch;
    MP_TMIterJob.slot = ch;
    // Set again for each channel, so the loader fills the plane that scaleLoop blurs first.
    MP_TMIterJob.plane = memory.p1;
    MP_RunBands(MP_MT_RetinexChannelToFloat, jobRecord(), s.pixelCount, s.threads);
    scaleLoop(s, memory, MP_MT_RetinexSetLog, MP_MT_RetinexAddLog, &m, 3.0f * static_cast<float>(s.count), stepKey,
              base, span);
  }
  finish(s, v, MP_MT_RetinexColorRestore, stepKey, base, span);
  return MP_SUCCESS;
}

int MP_calcLumRetinexMSR(const uint16_t* source, uint16_t* destination, int width, int height, int c, float v,
                         int e, int stepKey, float base, float span, const MP_Params* params,
                         const uint16_t* colmap) {
  RetinexMemory memory;
  Setup s;
  const int r = begin(source, destination, width, height, c, e, memory, &s);
  if (r != MP_SUCCESS) return r;
  // begin does not set this field, so it has to be stored before the luminance bands start; null
  // is allowed and selects the fixed weights.
  MP_TMIterJob.colmap = colmap;
  MP_TMIterJob.plane = memory.p1;
  MP_RunBands(MP_MT_LumRetinexLuminance, jobRecord(params), height, s.threads);
  int m = 0;
  scaleLoop(s, memory, MP_MT_LumRetinexSetLog, MP_MT_LumRetinexAddLog, &m, static_cast<float>(s.count), stepKey, base,
            span);
  finish(s, v, MP_MT_LumRetinexColorRestore, stepKey, base, span);
  return MP_SUCCESS;
}
