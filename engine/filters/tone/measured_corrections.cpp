/*
 * Turns sliders and picture measurements into parameter records for other tone kernels and runs
 * those kernels on an intermediate image. The step builders touch no pixels: they edit copies of
 * the caller's record, replacing the rows the chained kernel reads, so that the caller's own layer
 * and geometry rows take effect once, in finish. The source is read until then and the destination
 * is written only there, which is what allows both to be one buffer. Engine-wide job and table
 * state is used throughout, so one run must end before the next begins.
 */
#include "engine/filters/tone/measured_corrections.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/filters/tone/channel_gradation.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/rgb_transform.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/spline.h"

namespace {

constexpr int kLevels = 65536;

// The comparisons are ordered so that a NaN fails the first one and becomes 0; std::clamp would
// hand it on to the integer casts and curve points.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void clearRow(MP_Params& p, int row) { std::memset(p.p[row], 0, sizeof p.p[row]); }

// Replaces whatever slider the caller keeps in this row, since the chained kernels use other row
// layouts: row 3 is yellow for the white correction but the combo row of its colour step.
void plainCombo(MP_Params& p, int row) {
  clearRow(p, row);
  p.p[row][1] = 100.0f;
}

// Points are interleaved as x0, y0 to x5, y5 in slots 0 to 11; drawCurves reads them back in the
// same layout.
void writeCurve(MP_Params& p, int row, const float (&x)[6], const float (&y)[6]) {
  for (int i = 0; i < 6; ++i) {
    p.p[row][2 * i] = x[i];
    p.p[row][2 * i + 1] = y[i];
  }
}

// Owns up to four blocks and frees them on every return path. Unused slots stay null, which free
// ignores, so a partly failed set of allocations needs no extra handling.
struct Buffers {
  void* block[4] = {};
  ~Buffers() {
    for (void* b : block) std::free(b);
  }
};

// Copies or blends the filtered picture into the destination with the
// caller's layer and geometry rows; false when the geometry tables cannot be
// had (nothing written).
bool finish(int width, int height, const uint16_t* source, uint16_t* destination, const uint16_t* filtered,
            MP_Params* params, int layerRow, int geometryRow) {
  // Done before the first write, so a failure here leaves the destination untouched.
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return false;
  if (MP_needsFullWorker(MP_readBlendRow(params, layerRow), params)) {
    MP_setKernelJob(width, height, source, destination, MP_readBlendRow(params, layerRow), geometryRow);
    MP_KernelJob.buffer[0] = const_cast<uint16_t*>(filtered);
    MP_runMainPasses(MP_MT_BlendAuxiliaryImage, MP_kernelTask(params), height, 0);
  } else if (filtered != destination) {
    // Six bytes are three 16-bit channels. The filtered picture may be the source itself when no
    // step ran, so the two areas can overlap and memmove is needed; for an in-place call the test
    // above skips the copy.
    std::memmove(destination, filtered, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
  }
  return true;
}

// ---- White correction -------------------------------------------------------------

// Curve of a correction F on the white side (or the black side), the anchors
// moved by the median u.
void whiteCurve(float u, float F, float (&x)[6], float (&y)[6]) {
  // u runs from -1 (dark picture) to just below 1 (bright) and slides the anchors to the right,
  // which keeps them ascending over that range. The lift grows towards white: with u = 0 and F =
  // 0.5, 0.2 becomes 0.21 but 0.8 becomes 0.875.
  const float a[4] = {0.2f + 0.05f * u, 0.5f + 0.12f * u, 0.65f + 0.09f * u, 0.8f + 0.04f * u};
  const float lift[4] = {0.02f, 0.05f, 0.1f, 0.15f};
  x[0] = y[0] = 0.0f;
  x[5] = y[5] = 1.0f;
  for (int i = 0; i < 4; ++i) {
    x[i + 1] = a[i];
    y[i + 1] = a[i] + lift[i] * F;
  }
}

void blackCurve(float u, float F, float (&x)[6], float (&y)[6]) {
  // Mirror of the white side: a brighter median slides the anchors towards black, and the darkest
  // anchor gets the largest lift. With u = 0 and F = 0.5, 0.2 becomes 0.275 and 0.8 only 0.81.
  const float b[4] = {0.2f - 0.04f * u, 0.35f - 0.09f * u, 0.5f - 0.12f * u, 0.8f - 0.05f * u};
  const float lift[4] = {0.15f, 0.1f, 0.05f, 0.02f};
  x[0] = y[0] = 0.0f;
  x[5] = y[5] = 1.0f;
  for (int i = 0; i < 4; ++i) {
    x[i + 1] = b[i];
    y[i + 1] = b[i] + lift[i] * F;
  }
}

// The tolerance absorbs sliders that miss the neutral position by rounding: a level slider at
// 0.5004 gives 0.00088 and starts no run.
bool off(float v) { return std::fabs(v) > 0.001f; }

// ---- Tone calibration -----------------------------------------------------------

void calibrationCurve(float t, float k, float q, float (&x)[6], float (&y)[6]) {
  // The inner anchors sit close around t and the outer ones about halfway to the ends: t = 0.4
  // gives 0, 0.216, 0.36, 0.46, 0.676, 1. They ascend strictly only for t strictly between 0 and
  // 1, which the caller ensures.
  const float anchors[6] = {0.0f, 0.54f * t, 0.9f * t, t + 0.1f * (1.0f - t), t + 0.46f * (1.0f - t), 1.0f};
  float h = k > 0.0f ? t : 1.0f - t;
  if (t == 0.5f || k == 0.0f) h = 1.0f;  // the full bend at exactly the middle, as intended
  const float D = q * k * h, E = 0.5f * k * h;
  // A positive k mixes the anchor towards 1, a negative one scales it towards 0, so results stay
  // within 0..1. With t = 0.4, k = 0.5, q = 0.15, D is 0.03 and E is 0.1, and the anchor 0.36
  // rises to 0.424.
  auto bend = [&](float a, float d) { return k >= 0.0f ? (1.0f - d) * a + d : (1.0f + d) * a; };
  for (int i = 0; i < 6; ++i) x[i] = anchors[i];
  y[0] = 0.0f;
  y[1] = bend(anchors[1], D);
  y[2] = bend(anchors[2], E);
  y[3] = bend(anchors[3], E);
  y[4] = bend(anchors[4], D);
  y[5] = 1.0f;
}

// Draws the four curves of the steps' records into the picture.
void drawCurves(int width, int height, uint16_t* image, const std::vector<MP_RecipeStep>& steps, float* tables) {
  // Relies on the two steps in the order MP_toneCalibrateSteps builds them: channel curves in rows
  // 0 to 2 of the first, the luminance curve in row 0 of the second.
  const float* rows[4] = {steps[0].params.p[0], steps[0].params.p[1], steps[0].params.p[2], steps[1].params.p[0]};
  for (int c = 0; c < 4; ++c) {
    const float* r = rows[c];
    MP_fillSplineLUT(0, kLevels, tables + static_cast<size_t>(c) * kLevels, r[0], r[2], r[4], r[6], r[8], r[10],
                     r[1], r[3], r[5], r[7], r[9], r[11]);
  }
  if (width < 3 || height < 3) return;  // no room for a mark with its neighbours
  for (int i = 0; i < kLevels; ++i) {
    // The product needs 64 bits: 40000 x 65535 exceeds a 32-bit int. Holding x to 1..width - 2
    // keeps the cross-shaped mark inside the picture.
    const int x = std::clamp(static_cast<int>(static_cast<int64_t>(width) * i / kLevels), 1, width - 2);
    // Brightness runs from 32767 at the dark end to 65534, so the marks stay visible on black.
    const uint16_t value = static_cast<uint16_t>((static_cast<float>(i) / 65536.0f * 0.5f + 0.5f) * 65535.0f);
    for (int c = 0; c < 4; ++c) {
      const float v = tables[static_cast<size_t>(c) * kLevels + i];
      const float f = static_cast<float>(height) * v;
      // Picture rows count downwards, hence the subtraction. The spline value is bounded before
      // the cast because converting an out-of-range float to int is undefined.
      int y = height - (f > 0.0f ? (f < 1.0e9f ? static_cast<int>(f) : 1000000000) : 0) - 1;
      if (y < 1) y = 1;
      if (y >= height - 1) y = height - 2;
      const int points[5][2] = {{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& pt : points) {
        uint16_t* px = image + (static_cast<size_t>(pt[1]) * width + pt[0]) * 3;
        // A channel curve changes only its own channel, so crossing curves mix their colours.
        // Luminance comes last for each level and overwrites all three.
        if (c < 3) {
          px[c] = value;
        } else {
          px[0] = px[1] = px[2] = value;
        }
      }
    }
  }
}

// ---- Automatic RGB transform ----------------------------------------------------

// The first level whose running count reaches `count`.
int levelReaching(const uint32_t* histogram, uint64_t count) {
  // A count of 0 is met at once and returns level 0, even if no pixel has that level; a count
  // above the total returns the last level.
  uint64_t running = 0;
  for (int k = 0; k < kLevels; ++k) {
    running += histogram[k];
    if (running >= count) return k;
  }
  return kLevels - 1;
}

// Clears the histograms first, so the same blocks serve every run. The number of samples is
// counted rather than derived from the size, because a partial step still contributes: a 5 x 5
// picture at step 2 gives 9 samples.
void countChannels(int width, int height, const uint16_t* image, int step, uint32_t* histograms[3],
                   uint64_t* samples) {
  for (int c = 0; c < 3; ++c) std::fill(histograms[c], histograms[c] + kLevels, 0u);
  uint64_t n = 0;
  for (int y = 0; y < height; y += step) {
    const uint16_t* row = image + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; x += step) {
      const uint16_t* px = row + static_cast<size_t>(x) * 3;
      ++histograms[0][px[0]];
      ++histograms[1][px[1]];
      ++histograms[2][px[2]];
      ++n;
    }
  }
  *samples = n;
}

}  // namespace

// Uses integer arithmetic: 14-bit weights times 16-bit levels, shifted down by 16, land in the
// 16384 bins. Weights 0.3, 0.59, 0.11 become 4914, 9665, 1802, and white falls into bin 16380. The
// clamp covers weights that are negative or add up to more than 1.
int MP_bwCorrectionMedianBin(int width, int height, const uint16_t* source, const MP_Params& params) {
  static int32_t histogram[16384];  // one kernel runs at a time
  std::fill(histogram, histogram + 16384, 0);
  const int64_t wr = static_cast<int64_t>(params.lumr * 16383.0f);
  const int64_t wg = static_cast<int64_t>(params.lumg * 16383.0f);
  const int64_t wb = static_cast<int64_t>(params.lumb * 16383.0f);
  int64_t samples = 0;
  for (int y = 0; y < height; y += 3)
    for (int x = 0; x < width; x += 3) {
      const uint16_t* px = source + (static_cast<size_t>(y) * width + x) * 3;
      ++histogram[std::clamp<int64_t>((wr * px[0] + wg * px[1] + wb * px[2]) >> 16, 0, 16383)];
      ++samples;
    }
  const int64_t half = samples / 2;
  int64_t running = 0;
  for (int b = 0; b < 16384; ++b) {
    running += histogram[b];
    if (running >= half) return b;
  }
  return 8192;
}

// Reads the sliders from the caller's record and edits only a copy. Returns an empty list when
// everything is neutral, a case the runner must handle.
std::vector<MP_RecipeStep> MP_bwCorrectionSteps(const MP_Params& caller, int medianBin) {
  // Maps bin 0 to -1 and bin 8192 to 0.
  const float u = 2.0f * (static_cast<float>(medianBin) / 16384.0f - 0.5f);
  // Level sliders map 0..1 to -1.1..1.1, colour sliders to the reverse, so raising a colour slider
  // lowers the curves it feeds.
  auto level = [&](int row) { return (2.0f * held(caller.p[row][0]) - 1.0f) * 1.1f; };
  auto colour = [&](int row) { return (1.0f - 2.0f * held(caller.p[row][0])) * 1.1f; };
  const float W = level(0), cW = colour(1), mW = colour(2), yW = colour(3);
  const float K = level(4), cK = colour(5), mK = colour(6), yK = colour(7);
  std::vector<MP_RecipeStep> steps;
  MP_Params p = caller;
  float x[6], y[6];
  auto colourStep = [&](bool white, float c, float m, float ye, float progress) {
    // Each channel averages two of the three colour corrections: red leaves out cyan, green
    // magenta, blue yellow. A magenta slider at 1 gives -1.1 and so F = -0.55 for red and blue, 0
    // for green.
    const float F[3] = {(m + ye) / 2.0f, (ye + c) / 2.0f, (m + c) / 2.0f};
    for (int ch = 0; ch < 3; ++ch) {
      if (white) {
        whiteCurve(u, F[ch], x, y);
      } else {
        blackCurve(u, F[ch], x, y);
      }
      writeCurve(p, ch, x, y);
    }
    plainCombo(p, 3);
    clearRow(p, 4);
    // The step stores its own copy of the record, so later steps can reuse p.
    steps.push_back({"MP_calcPixelColorGradation", MP_calcPixelColorGradation, p, progress});
  };
  auto levelStep = [&](bool white, float F, float progress) {
    if (white) {
      whiteCurve(u, F, x, y);
    } else {
      blackCurve(u, F, x, y);
    }
    writeCurve(p, 0, x, y);
    plainCombo(p, 1);
    clearRow(p, 2);
    steps.push_back({"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, p, progress});
  };
  // White runs before black and colour before level; each run works on the result of the one
  // before, so the order affects the picture. The last argument is the share of progress reached
  // after the run.
  if (off(cW) || off(mW) || off(yW)) colourStep(true, cW, mW, yW, 0.3f);
  if (off(W)) levelStep(true, W, 0.5f);
  if (off(cK) || off(mK) || off(yK)) colourStep(false, cK, mK, yK, 0.8f);
  if (off(K)) levelStep(false, K, 0.9f);
  return steps;
}

std::vector<MP_RecipeStep> MP_toneCalibrateSteps(const MP_Params& caller) {
  float t[3];
  for (int c = 0; c < 3; ++c) {
    const float v = caller.p[6][2 + c];
    // The comparison v == v fails only for NaN, which becomes the middle. The limits keep the
    // curve anchors apart: at t = 0 the first three would coincide.
    t[c] = v == v ? std::clamp(v, 0.01f, 0.99f) : 0.5f;
  }
  const float tL = (t[0] + t[1] + t[2]) / 3.0f;
  // Smoothing 0..1 gives q from 0.05 to 0.25, so the outer anchors bend at most half as much as
  // the inner ones.
  const float q = (0.4f * held(caller.p[4][0]) + 0.1f) * 0.5f;
  auto k = [&](int row) { return 2.0f * held(caller.p[row][0]) - 1.0f; };
  MP_Params p = caller;
  float x[6], y[6];
  for (int c = 0; c < 3; ++c) {
    calibrationCurve(t[c], k(c), q, x, y);
    writeCurve(p, c, x, y);
  }
  plainCombo(p, 3);
  clearRow(p, 4);
  std::vector<MP_RecipeStep> steps;
  steps.push_back({"MP_calcPixelColorGradation", MP_calcPixelColorGradation, p});
  calibrationCurve(tL, k(3), q, x, y);
  writeCurve(p, 0, x, y);
  plainCombo(p, 1);
  clearRow(p, 2);
  // Exactly two steps are returned, colour then luminance; the runner and drawCurves index them
  // without checking the size.
  steps.push_back({"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, p});
  return steps;
}

int MP_autoRGBTransformRuns(float v) { return 5 + static_cast<int>(6.0f * held(v)); }

bool MP_autoRGBTransformPoints(int width, int height, const uint16_t* source, float black[3], float white[3]) {
  Buffers histograms;
  uint32_t* h[3];
  for (int c = 0; c < 3; ++c) {
    histograms.block[c] = MP_AllocBytes(kLevels * sizeof(uint32_t));
    if (histograms.block[c] == nullptr) return false;
    h[c] = static_cast<uint32_t*>(histograms.block[c]);
  }
  uint64_t samples = 0;
  countChannels(width, height, source, 1, h, &samples);
  // A picture of 4000 x 3000 needs about 30000 pixels for black and 11999880 for white. Below 400
  // pixels the first count is 0, which makes the black point 0.
  const auto low = static_cast<uint64_t>(static_cast<double>(width) * 0.0025 * static_cast<double>(height));
  const auto high = static_cast<uint64_t>(static_cast<double>(width) * 0.99999 * static_cast<double>(height));
  for (int c = 0; c < 3; ++c) {
    black[c] = static_cast<float>(levelReaching(h[c], low)) / 65535.0f;
    white[c] = static_cast<float>(levelReaching(h[c], high)) / 65535.0f;
  }
  return true;
}

int MP_calcPixelBWcorrection(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  int key = -1;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&key, &base, &span);
  Buffers work;
  auto* image = static_cast<uint16_t*>(work.block[0] = MP_AllocPixels(width, height, 6));
  if (image == nullptr) {
    ProgressUpdate(key, base + span);
    return MP_OUTOFMEMORY;
  }
  // The median is taken once from the unchanged source, so the anchors of all steps refer to the
  // same measurement.
  std::vector<MP_RecipeStep> steps =
      MP_bwCorrectionSteps(*params, MP_bwCorrectionMedianBin(width, height, source, *params));
  for (size_t i = 0; i < steps.size(); ++i) {
    MP_RecipeStep& step = steps[i];
    // The first step moves the picture from source to intermediate image, later ones work in place
    // there. The source must stay intact because finish may blend against it.
    step.run(width, height, i == 0 ? source : image, image, 6, 6, &step.params);
    ProgressUpdate(key, base + step.progressAfter * span);
  }
  // Without steps the intermediate image was never filled, so the source itself is passed on.
  const bool ok = finish(width, height, source, destination, steps.empty() ? source : image, params, 8, 9);
  ProgressUpdate(key, base + span);
  return ok ? MP_SUCCESS : MP_OUTOFMEMORY;
}

int MP_calcPixelToneCalibrate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  int key = -1;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&key, &base, &span);
  Buffers work;
  auto* image = static_cast<uint16_t*>(work.block[0] = MP_AllocPixels(width, height, 6));
  auto* tables = static_cast<float*>(work.block[1] = MP_AllocBytes(4 * kLevels * sizeof(float)));
  if (image == nullptr || tables == nullptr) {
    ProgressUpdate(key, base + span);
    return MP_OUTOFMEMORY;
  }
  std::vector<MP_RecipeStep> steps = MP_toneCalibrateSteps(*params);
  steps[0].run(width, height, source, image, 6, 6, &steps[0].params);
  steps[1].run(width, height, image, image, 6, 6, &steps[1].params);
  // Drawn after both curve runs, so the marks keep their own colours, but before finish, so the
  // caller's layer settings apply to them too.
  if (params->p[5][0] >= 0.5f) drawCurves(width, height, image, steps, tables);
  ProgressUpdate(key, base + 0.9f * span);
  const bool ok = finish(width, height, source, destination, image, params, 7, 8);
  ProgressUpdate(key, base + span);
  return ok ? MP_SUCCESS : MP_OUTOFMEMORY;
}

int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  Buffers work;
  auto* image = static_cast<uint16_t*>(work.block[0] = MP_AllocPixels(width, height, 6));
  uint32_t* h[3];
  for (int c = 0; c < 3; ++c) h[c] = static_cast<uint32_t*>(work.block[1 + c] = MP_AllocBytes(kLevels * 4));
  float black[3], white[3];
  if (image == nullptr || h[0] == nullptr || h[1] == nullptr || h[2] == nullptr ||
      !MP_autoRGBTransformPoints(width, height, source, black, white))
    return MP_OUTOFMEMORY;
  // A slider at 1 gives 65536, above every possible median, so the gammas then rise in each run.
  const float target = static_cast<float>(static_cast<int>(held(params->p[0][0]) * 65536.0f));
  const int runs = MP_autoRGBTransformRuns(params->p[1][0]);
  int key = -1;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&key, &base, &span);
  // Each run gets an equal slice of the caller's progress span.
  span /= static_cast<float>(runs);
  float gamma[3] = {0.5f, 0.5f, 0.5f};
  float step = 0.25f;
  MP_Params p = *params;
  // Every run starts again from the source, so gammas do not pile up; only the picture of the last
  // run remains for finish.
  for (int run = 0; run < runs; ++run) {
    for (int c = 0; c < 3; ++c) {
      // Each channel takes three rows, black, gamma and white: green, for example, uses rows 3, 4
      // and 5.
      clearRow(p, 3 * c);
      clearRow(p, 3 * c + 1);
      clearRow(p, 3 * c + 2);
      p.p[3 * c][0] = black[c];
      p.p[3 * c + 1][0] = gamma[c];
      p.p[3 * c + 2][0] = white[c];
    }
    plainCombo(p, 9);
    clearRow(p, 10);
    MP_SetProgressTriple(key, base, span);
    MP_calcPixelRGBTransform(width, height, source, image, 6, 6, &p);
    uint64_t samples = 0;
    countChannels(width, height, image, 2, h, &samples);
    const auto half = static_cast<uint64_t>(static_cast<double>(samples) * 0.5);
    for (int c = 0; c < 3; ++c) {
      const float median = static_cast<float>(levelReaching(h[c], half));
      // With a target of 32768 and a median of 20000 gamma goes from 0.5 to 0.75, and the next
      // move is 0.125. The halving steps add up to less than 0.5, so gamma stays between 0 and 1.
      gamma[c] += target < median ? -step : step;
    }
    step *= 0.5f;
    base += span;
  }
  return finish(width, height, source, destination, image, params, 2, 3) ? MP_SUCCESS : MP_OUTOFMEMORY;
}
