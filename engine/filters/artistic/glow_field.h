#pragma once
// What the glow family shares (Kirlian glow, fire, smoke, Kirlian smear and
// liquify): every kernel of the family starts a path at (nearly) every pixel
// and steers it by the local luminance gradient.
//
// - the flattening pre-pass (edge-aware smoothing for the glow, local
//   contrast for fire and smoke), run on a copy of the record into the
//   family's own working picture, in the first tenth of the kernel's
//   progress share;
// - the float luminance plane (MP_MT_CalcLuminancePlaneF);
// - the two offset-weight tables, filled over all 1001 offsets on every run
//   so that no entry an earlier run left is ever read;
// - the gradient field: an RGB48 picture of codes in which 32767 means 0
//   (fixed point 1/32768 around the middle): channel 1 the horizontal
//   gradient gx (> 0 where the picture gets darker toward the right),
//   channel 2 the relative contrast rc (> 0 where the pixel is brighter than
//   its neighbourhood), channel 3 the vertical gradient gy (> 0 where it gets
//   darker downward); each code is (int)(clamp(v + 0.5, 0, 1) * 65535);
// - the field blur (channels 1 and 3 only), the glow's random vector field,
//   the path passes and the transposition of a picture (row x of the result
//   holds column x of the input, element x * height + y).
//
// Sizes: field half size hw = max(1, (int)(previewscalingfactor * 25 *
// unit_kernel_multiplier)), held to 500; the half width of row offset dy is
// entry 500 + dy of the record's lx (filled by the executor), held to 500.
// Field blur radius rb = (int)(sqrt(previewscalingfactor) * p[0][0] * 25).
//
// Paths deposit into shared float pictures from concurrent jobs through
// MP_glowDeposit (atomic float additions), so no addition is lost; the order
// of the additions is free, so sums may differ in the last float bits from
// one thread count to another. (A table of each job's own that gathered the
// deposits before they reached the picture made the paths slower, not
// faster: neighbouring paths share few pixels, and the time goes into
// reaching the pixels, not into the additions.)
//
// Path workers test the cancel flag between rows of start pixels, so a
// cancel ends a path pass within milliseconds; a kernel that finds the flag
// set after its passes writes nothing into the destination.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/filters/nature/effect_frame.h"

// The engine's offset-weight tables, entry 500 + i for offset i = -500..500:
// MP_GradientWeightLUT[i] = sign(i) * hw / (|i| + 1), MP_GradientWeightAbsLUT
// its absolute value.
extern float MP_GradientWeightLUT[MP_KERNEL_WIDTH_ENTRIES];
extern float MP_GradientWeightAbsLUT[MP_KERNEL_WIDTH_ENTRIES];

// Fills every entry of both tables for half size hw (held to 1..500).
void MP_glowFillWeightTables(int hw);

// The preview scaling factor the family computes with: a non-number or a
// value below 1/10000 counts as 1/10000, above 16 as 16.
float MP_glowScale(const MP_Params* params);

// hw of the record, 1..500.
int MP_glowFieldHalfSize(const MP_Params* params);

// rb for the slider fraction `slider` (held to 0..1).
int MP_glowFieldBlurRadius(const MP_Params* params, float slider);

// The jobs' record of the luminance plane and the gradient field.
struct GlowFieldJob {
  EffectJobRecord frame;      // width, height; source: the picture the field is made of
  float* plane = nullptr;     // luminance plane, W x H floats 0..1
  uint16_t* field = nullptr;  // gradient field, RGB48
  int halfSize = 1;           // hw
};

// Worker: rows firstRow..endRow-1 of the luminance plane,
// ((int)(lumr * 16384) R + (int)(lumg * 16384) G + (int)(lumb * 16384) B) >> 14
// times 1/65535, from frame.source.
void MP_MT_CalcLuminancePlaneF(TaskFuncParams tp);

// Worker: rows firstRow..endRow-1 of the gradient field of frame.source over
// the luminance plane (weight tables filled for halfSize beforehand).
void MP_MT_CalcGradientField(TaskFuncParams tp);

// The whole field step on the calling thread's jobs: the luminance plane of
// `image` into `plane` (W x H floats), the weight tables for hw, the field
// into `field` and the field blur with radius rb (skipped for rb 0; a blur
// that cannot run leaves the field unblurred).
void MP_glowGradientField(int width, int height, const uint16_t* image, float* plane, uint16_t* field, int hw,
                          int rb, MP_Params* params);

// Pre-pass kinds.
enum class GlowPrePass { kSmooth, kLocalContrast };

// The pre-pass of `source` into `out` (W x H RGB48): edge-aware smoothing
// with "Schärfe" = `smoothing` (the glow), or local contrast at the bottom
// of its strength (fire, smoke), on a copy of the record with a flat mask
// curve, the blend row at method 0 and 100 % and no geometry set. It reports
// into the first tenth of the progress share and leaves the triple at
// (offset + scale / 10, scale * 9 / 10). A pre-pass that fails leaves a copy
// of the source in `out`.
void MP_glowPrePass(GlowPrePass kind, int width, int height, uint16_t* source, uint16_t* out,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, const MP_Params* params,
                    float smoothing);

// The glow's random vector field: seed 0x12345678, then per pixel in
// row-major order dx and dy, each (MP_Random() & 0x7fff) * 2 - 0x7fff.
void MP_glowRandomVectors(int16_t* field, size_t pixels);

// Number of decay steps after which the intensity p0 * e^m falls below
// 0.0001, at most `cap` (0 when p0 is already below it).
int MP_glowStepLimit(float p0, float e, int cap);

// Path passes over `rows` rows of the layout walked: P = max(1, (int)(rows /
// (T * k))) passes, pass i covering rows [end(i - 1), end(i)), end(i) =
// min(rows, (int)(i / P * rows)); each non-empty pass starts T jobs over the
// same rows, job j with index j * indexStep, count T * indexStep and
// value1 = indexStep (its start columns: MP_glowJobColumns), waits for them
// and reports end(i) / rows through the progress triple.
void MP_glowRunPathPasses(TaskFunc worker, TaskFuncParams tp, int rows, float k, int indexStep = 1);

// The start columns of path job `tp` in a row of `columns` columns: of the
// columns 0, step, 2 step, ... (step = 2 for jobs started with indexStep 2,
// else 1) the job of number index / step takes one contiguous share, so
// that paths from neighbouring pixels, which cross the same pixels, are
// mostly drawn by the same thread. The jobs of a pass together take every
// such column once.
struct GlowColumns {
  int first;
  int end;
  int step;
};
GlowColumns MP_glowJobColumns(const TaskFuncParams& tp, int columns);

// Transposes a W x H RGB48 picture into `out` (H x W: row x of `out` is
// column x of `in`) in jobs.
void MP_glowTransposeRGB48(const uint16_t* in, uint16_t* out, int width, int height);

// Number of 16-bit field codes: the size of a table of per-code steps.
#define MP_GLOW_CODES 65536

// Path positions and steps in fixed point: 15 fractional bits (1/32768
// pixel), 64-bit, so pictures of any size walk the same way; the pixel of a
// position is the position shifted right arithmetically (rounded down).
#define MP_GLOW_FIXED_BITS 15
// A value in pixels to the fixed-point unit, truncated toward zero; a
// non-number gives 0, values beyond +-2^40 pixels are held there.
inline int64_t MP_glowFixed(float pixels) {
  const float v = pixels * 32768.0f;
  if (!(v == v)) return 0;
  constexpr float kLimit = 36028797018963968.0f;  // 2^55
  return v >= kLimit ? static_cast<int64_t>(kLimit) : (v <= -kLimit ? -static_cast<int64_t>(kLimit) : static_cast<int64_t>(v));
}

// A deposit into a float picture shared by concurrent path jobs.
inline void MP_glowDeposit(float* target, float value) {
  std::atomic_ref<float>(*target).fetch_add(value, std::memory_order_relaxed);
}

// Consecutive deposits of one path into the same element are summed first
// and added once when the path moves on (or at Flush).
template <int Channels>
struct GlowDepositRun {
  float* base = nullptr;
  size_t element = SIZE_MAX;
  float sum[Channels] = {};

  explicit GlowDepositRun(float* picture) : base(picture) {}
  void Add(size_t e, const float* v) {
    if (e != element) {
      Flush();
      element = e;
    }
    for (int c = 0; c < Channels; ++c) sum[c] += v[c];
  }
  void Flush() {
    if (element == SIZE_MAX) return;
    float* t = base + element * Channels;
    for (int c = 0; c < Channels; ++c) {
      if (sum[c] != 0.0f) MP_glowDeposit(t + c, sum[c]);
      sum[c] = 0.0f;
    }
    element = SIZE_MAX;
  }
};
