/*
 * These are the shared building blocks for filters that trace glowing paths: a gradient field made
 * of 16-bit codes, a flattening pre-pass, step limits and the scheduling of path workers.
 * MP_glowGradientField runs in a fixed order: luminance plane, weight tables, field, optional
 * blur. The weight tables and their running sums are global and depend on the half size, so two
 * fields of different size must not be computed at the same time. MP_glowRunPathPasses and
 * MP_glowJobColumns belong together, as the second decodes the job numbers that the first hands
 * out.
 */
#include "engine/filters/artistic/glow_field.h"

#include <cmath>
#include <cstring>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/smoothcontrast/channel_smooth.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/kernel_extent.h"
#include "engine/primitives/blur.h"

float MP_GradientWeightLUT[MP_KERNEL_WIDTH_ENTRIES];
float MP_GradientWeightAbsLUT[MP_KERNEL_WIDTH_ENTRIES];

namespace {

constexpr int kTableMiddle = MP_MAX_KERNEL_HEIGHT;

// Running sums of the two weight tables (entry k: the sum of table entries
// 0..k-1), so that a row's weight sums take two reads.
double g_weightSums[MP_KERNEL_WIDTH_ENTRIES + 1];
// Kept in double because a row's sum is the difference of two long running sums, where float would
// lose digits.
double g_weightAbsSums[MP_KERNEL_WIDTH_ENTRIES + 1];

// Sum of p[i] * w[i] and of p[i] over i = 0..n-1, in eight running sums so
// that the compiler can keep them in vector registers.
inline void DotAndSum(const float* p, const float* w, int n, float* dot, float* sum) {
  float d[8] = {}, s[8] = {};
  int i = 0;
  // Whole blocks of eight go first and the rest one by one: 19 values make two blocks and three
  // single steps.
  for (; i + 8 <= n; i += 8)
    for (int k = 0; k < 8; ++k) {
      d[k] += p[i + k] * w[i + k];
      s[k] += p[i + k];
    }
  float dd = 0.0f, ss = 0.0f;
  for (; i < n; ++i) {
    dd += p[i] * w[i];
    ss += p[i];
  }
  for (int k = 0; k < 8; ++k) {
    dd += d[k];
    ss += s[k];
  }
  *dot = dd;
  *sum = ss;
}

// The upper bound keeps every offset of the window inside the weight tables, which are centred on
// kTableMiddle.
int HeldHalfSize(int v) { return v < 1 ? 1 : (v > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : v); }

// Half width of row offset dy from the record, held to 0..500.
int RowHalfWidth(const MP_Params* params, int dy) {
  // The widths come from the record as they stand, so lx has to be filled for the half size in use
  // before the field is computed.
  const int e = params->lx[kTableMiddle + dy];
  return e < 0 ? 0 : (e > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : e);
}

uint16_t FieldCode(float v) {
  // Zero maps to 32767, the neutral code that the steering table of the fire filter subtracts.
  // Values from 0.5 upwards saturate at 65535, those from -0.5 downwards at 0.
  const float t = v + 0.5f;
  const float c = t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;  // a non-number gives 0
  return static_cast<uint16_t>(static_cast<int>(c * 65535.0f));
}

struct TransposeJob {
  const uint16_t* in;
  uint16_t* out;
  int width;
  int height;
};

void TransposeRows(TaskFuncParams tp) {
  const TransposeJob& j = *static_cast<const TransposeJob*>(tp.context);
  const size_t w = static_cast<size_t>(j.width);
  const size_t h = static_cast<size_t>(j.height);
  for (int x = tp.firstRow; x < tp.endRow; ++x) {
    uint16_t* row = j.out + static_cast<size_t>(x) * h * 3u;
    const uint16_t* column = j.in + static_cast<size_t>(x) * 3u;
    // Picture pixel (x, y) ends up at element x * h + y. Input and output must not overlap, since
    // nothing is buffered.
    for (size_t y = 0; y < h; ++y) std::memcpy(row + y * 3u, column + y * w * 3u, 6);
  }
}

}  // namespace

void MP_glowFillWeightTables(int hw) {
  const float h = static_cast<float>(HeldHalfSize(hw));
  for (int i = -kTableMiddle; i <= kTableMiddle; ++i) {
    // Weights fall off with distance and carry the side as their sign: for half size 25 the
    // offsets 1 and -1 get 12.5 and -12.5, and offset 4 gets 5.
    const float w = MP_SignF(static_cast<float>(i)) * h / static_cast<float>(std::abs(i) + 1);
    MP_GradientWeightLUT[kTableMiddle + i] = w;
    MP_GradientWeightAbsLUT[kTableMiddle + i] = std::fabs(w);
  }
  g_weightSums[0] = g_weightAbsSums[0] = 0.0;
  for (int k = 0; k < MP_KERNEL_WIDTH_ENTRIES; ++k) {
    g_weightSums[k + 1] = g_weightSums[k] + MP_GradientWeightLUT[k];
    g_weightAbsSums[k + 1] = g_weightAbsSums[k] + MP_GradientWeightAbsLUT[k];
  }
}

float MP_glowScale(const MP_Params* params) {
  const float s = params->previewscalingfactor;
  // The lower bound also catches a NaN and keeps the root of the scale usable as a divisor for
  // callers.
  if (!(s >= 1e-4f)) return 1e-4f;
  return s > 16.0f ? 16.0f : s;
}

int MP_glowFieldHalfSize(const MP_Params* params) {
  const float product = MP_glowScale(params) * 25.0f * params->unit_kernel_multiplier;
  return HeldHalfSize(MP_effectKernelSize(product));
}

int MP_glowFieldBlurRadius(const MP_Params* params, float slider) {
  // At scale 1 a slider of 0.5 gives 12. A result of 0 makes MP_glowGradientField skip the blur.
  return static_cast<int>(std::sqrt(MP_glowScale(params)) * MP_artFraction(slider) * 25.0f);
}

void MP_MT_CalcLuminancePlaneF(TaskFuncParams tp) {
  const GlowFieldJob& job = *static_cast<const GlowFieldJob*>(tp.context);
  const MP_Params* p = tp.params;
  // Weights in 1/16384 allow integer sums; as long as they add up to at most 1, the largest sum,
  // 16384 * 65535, fits a 32-bit int. Truncation can leave white slightly under 1: with 0.299,
  // 0.587 and 0.114 it becomes 65527 / 65535.
  const int wr = static_cast<int>(p->lumr * 16384.0f);
  const int wg = static_cast<int>(p->lumg * 16384.0f);
  const int wb = static_cast<int>(p->lumb * 16384.0f);
  const size_t w = static_cast<size_t>(job.frame.width);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const uint16_t* s = job.frame.source + static_cast<size_t>(y) * w * 3u;
    float* out = job.plane + static_cast<size_t>(y) * w;
    for (size_t x = 0; x < w; ++x, s += 3) {
      const int v = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
      out[x] = static_cast<float>(v) * (1.0f / 65535.0f);
    }
  }
}

void MP_MT_CalcGradientField(TaskFuncParams tp) {
  const GlowFieldJob& job = *static_cast<const GlowFieldJob*>(tp.context);
  const MP_Params* p = tp.params;
  const int W = job.frame.width;
  const int H = job.frame.height;
  const int hw = job.halfSize;
  const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
  const float* weight = MP_GradientWeightLUT + kTableMiddle;
  const float* weightAbs = MP_GradientWeightAbsLUT + kTableMiddle;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // The window is cut at the picture edges instead of repeating pixels, so the sums below are
    // divided by what was really covered.
    const int dy0 = -hw > -y ? -hw : -y;
    const int dy1 = hw < H - 1 - y ? hw : H - 1 - y;
    for (int x = 0; x < W; ++x) {
      const size_t i = (static_cast<size_t>(y) * W + x) * 3u;
      const uint16_t* px = job.frame.source + i;
      const float c = px[0] * (1.0f / 65535.0f) * lr + px[1] * (1.0f / 65535.0f) * lg +
                      px[2] * (1.0f / 65535.0f) * lb;
      float sA = 0.0f, nA = 0.0f, s = 0.0f, sB = 0.0f, nB = 0.0f;
      int n = 0;
      for (int dy = dy0; dy <= dy1; ++dy) {
        const int e = RowHalfWidth(p, dy);
        const int dx0 = -e > -x ? -e : -x;
        const int dx1 = e < W - 1 - x ? e : W - 1 - x;
        // Over the columns of the row: sum of d * weight, of |weight| and of
        // d, with d = c - plane; the weight sums come from the running sums.
        const float* row = job.plane + static_cast<size_t>(y + dy) * W + x;
        const int count = dx1 - dx0 + 1;
        float dot = 0.0f, planeSum = 0.0f;
        DotAndSum(row + dx0, weight + dx0, count, &dot, &planeSum);
        // The sum over dx0..dx1 is the entry after dx1 minus the entry at dx0, whatever the width
        // of the row.
        const float weightSum =
            static_cast<float>(g_weightSums[kTableMiddle + dx1 + 1] - g_weightSums[kTableMiddle + dx0]);
        // The sum of (c - plane) * weight, rearranged so that c is taken out of the loop. It turns
        // negative where the picture gets brighter to the right, so paths that follow the code
        // drift towards the darker side.
        sA += c * weightSum - dot;
        nA += static_cast<float>(g_weightAbsSums[kTableMiddle + dx1 + 1] - g_weightAbsSums[kTableMiddle + dx0]);
        const float r = static_cast<float>(count) * c - planeSum;
        s += r;
        // All pixels of a row share one vertical weight, so the plain difference sum of the row is
        // enough.
        sB += r * weight[dy];
        n += count;
        nB += static_cast<float>(count) * weightAbs[dy];
      }
      // The factor 10 makes the code saturate early: a weighted mean difference of 0.05 already
      // gives 0.5, the end of the code range.
      const float gx = nA > 0.0f ? sA * 10.0f / nA : sA;
      const float gy = nB > 0.0f ? sB * 10.0f / nB : sB;
      // Mean difference relative to the pixel's own brightness: c = 0.4 in surroundings of 0.3
      // gives about 0.125, a code near 40939. The 0.001 allows a black pixel, and n is at least 1
      // because the window contains the pixel itself.
      const float rc = s / (c + 0.001f) * (1.0f / static_cast<float>(n)) * 0.5f;
      uint16_t* out = job.field + i;
      out[0] = FieldCode(gx);
      out[1] = FieldCode(rc);
      out[2] = FieldCode(gy);
    }
  }
}

void MP_glowGradientField(int width, int height, const uint16_t* image, float* plane, uint16_t* field, int hw,
                          int rb, MP_Params* params) {
  GlowFieldJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = image;
  job.plane = plane;
  job.field = field;
  job.halfSize = HeldHalfSize(hw);
  const int threads = MP_artThreadCount();
  const TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
  // The whole plane must exist before the field pass, which reads rows above and below its own
  // range.
  MP_RunThreadRule(MP_MT_CalcLuminancePlaneF, tp, height, threads);
  MP_glowFillWeightTables(job.halfSize);
  MP_RunPasses(MP_MT_CalcGradientField, tp, height, MP_PassCount(height, threads), 0, threads);
  if (rb > 0) MP_MT_BlurRGB48OuterChannels(5 * rb, 5, width, height, field, field, 6, 6);
}

void MP_glowPrePass(GlowPrePass kind, int width, int height, uint16_t* source, uint16_t* out,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, const MP_Params* params,
                    float smoothing) {
  int step = 0;
  float offset = 0.0f, scale = 1.0f;
  MP_GetProgressTriple(&step, &offset, &scale);
  // The pre-pass gets the first tenth of the current progress span and the caller's later passes
  // the other nine: a span of 0..1 becomes 0..0.1 and then 0.1..1.
  const float share = scale * 0.1f;
  MP_SetProgressTriple(step, offset, share);

  MP_Params copy;
  // The sliders are overwritten for the borrowed filter, so this works on a copy and the caller's
  // record stays as it was.
  std::memcpy(&copy, params, sizeof copy);
  const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
  // Six pairs whose second number is 1 throughout, so the curve row is flat whatever the caller
  // had stored there.
  std::memcpy(copy.p[2], curve, sizeof curve);
  copy.p[3][0] = 0.0f;
  copy.p[3][1] = 100.0f;
  std::memset(copy.p[4], 0, sizeof copy.p[4]);
  int result = MP_SUCCESS;
  if (kind == GlowPrePass::kSmooth) {
    const float radius = MP_glowScale(params) * 50.0f * params->unit_kernel_multiplier;
    // This radius differs from the one behind the caller's lx, so the row widths are computed
    // anew, in the copy only. The local contrast branch keeps the copied widths.
    MP_calcKernelWidths(MP_effectKernelSize(radius), &copy);
    copy.p[0][0] = 0.1f;
    copy.p[1][0] = MP_artFraction(smoothing);
    result = MP_calcPixelImageSmooth(width, height, source, out, sourceBytesPerPixel, destinationBytesPerPixel,
                                     &copy);
  } else {
    copy.p[0][0] = 0.2f;
    copy.p[1][0] = 0.0f;
    result = MP_calcPixelLocalContrast(width, height, source, out, sourceBytesPerPixel, destinationBytesPerPixel,
                                       &copy);
  }
  // A pre-pass that could not run has left its output unwritten: the paths
  // then follow the unflattened picture.
  if (result != MP_SUCCESS && out != source)
    std::memcpy(out, source, static_cast<size_t>(width) * static_cast<size_t>(height) * 6u);
  MP_SetProgressTriple(step, offset + share, share * 9.0f);
}

void MP_glowRandomVectors(int16_t* field, size_t pixels) {
  // The fixed seed makes the vectors the same on every run, so a repeated render does not flicker.
  MP_SetRandomSeed(305419896u);
  for (size_t i = 0; i < pixels * 2u; ++i)
    field[i] = static_cast<int16_t>((MP_Random() & 0x7fff) * 2 - 0x7fff);
}

int MP_glowStepLimit(float p0, float e, int cap) {
  int m = 0;
  // A NaN start intensity also ends here with no steps.
  if (!(p0 >= 0.0001f)) return 0;
  float p = p0;
  do {
    // The cap is what ends the loop when e is 1 or more. Without it, 0.001 with decay 0.989 takes
    // 209 steps to fall below 0.0001.
    if (m >= cap) break;
    p = p * e;
    ++m;
  } while (p >= 0.0001f);
  return m;
}

void MP_glowRunPathPasses(TaskFunc worker, TaskFuncParams tp, int rows, float k, int indexStep) {
  if (rows <= 0) return;
  const int t = MP_artThreadCount();
  const int step = indexStep < 1 ? 1 : indexStep;
  // With 1000 rows, 8 threads and k = 8 this gives 15 passes, the first covering rows 0..65. More
  // passes mean finer progress but more waiting.
  int passes = static_cast<int>(static_cast<float>(rows) / (static_cast<float>(t) * k));
  if (passes < 1) passes = 1;
  // Job count and index are both multiplied by the step, and MP_glowJobColumns divides it out
  // again; a change here needs the same change there.
  tp.jobCount = t * step;
  tp.value1 = step;
  int begin = 0;
  for (int i = 1; i <= passes; ++i) {
    int end = static_cast<int>(static_cast<float>(i) / static_cast<float>(passes) * static_cast<float>(rows));
    // The last pass takes whatever float rounding left over, so no row is missed.
    if (end > rows || i == passes) end = rows;
    if (end > begin) {
      tp.firstRow = begin;
      tp.endRow = end;
      // All jobs of a pass get the same rows and differ only in jobIndex, so the worker has to
      // split the columns itself.
      for (int j = 0; j < t; ++j) {
        tp.jobIndex = j * step;
        RunTask(worker, tp);
      }
      WaitForTasks();
      begin = end;
    }
    MP_artProgress(static_cast<float>(end) / static_cast<float>(rows));
  }
}

GlowColumns MP_glowJobColumns(const TaskFuncParams& tp, int columns) {
  const int step = tp.value1 == 2 ? 2 : 1;
  const int jobs = tp.jobCount / step < 1 ? 1 : tp.jobCount / step;
  const int job = tp.jobIndex / step;
  // Counts the columns on the step grid, in 64 bits so that the products below cannot overflow.
  // For 101 columns, step 2 and job 1 of 4 there are 51, shared as 12..24, which means columns 24
  // to 48. The next job starts at 50, so there is neither gap nor overlap.
  const int64_t eligible = (static_cast<int64_t>(columns) + step - 1) / step;
  const int64_t first = eligible * job / jobs;
  const int64_t end = eligible * (job + 1) / jobs;
  return {static_cast<int>(first * step), static_cast<int>(end * step < columns ? end * step : columns), step};
}

void MP_glowTransposeRGB48(const uint16_t* in, uint16_t* out, int width, int height) {
  TransposeJob job{in, out, width, height};
  // The output has width rows, so the work is split over picture columns. No record is passed, so
  // TransposeRows must not use tp.params.
  MP_RunThreadRule(TransposeRows, MP_kernelJobTemplate(&job, nullptr), width, MP_artThreadCount());
}
