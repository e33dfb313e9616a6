/*
 * Fuses the exposures of a context row by row into a floating-point bitmap, then stretches the
 * result to its own brightness bounds. MP_FuseExposures fills the shared record g_job, hands out
 * scratch memory per band, builds and blurs the removal mask and starts two passes over the rows.
 * In the first, FuseBand calls FuseRow, which writes fused colours into the bitmap and gathers the
 * bounds of the channel means per band. The bounds are joined before StretchBand rescales the same
 * rows in place. Since g_job is a single record, one fusion may run at a time.
 */
#include "engine/measure/float_fusion.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/merge_internal.h"
#include "engine/primitives/blur.h"

using lmv::merge::HeapAlloc;
using lmv::merge::HeapFree;

namespace {

// A curve gets at most kMaxSplineSamples + 1 = 1057 samples, so this size must not fall below that
// number.
constexpr int kCurveArray = 1121;    // spline samples of one curve
constexpr int kMaxSplineSamples = 1056;
constexpr float kInv65535 = 1.0f / 65535.0f;
// Sums of curve weights and stretch spans at or below this count as 0.
constexpr float kTiny = 1e-12f;

struct Exposures {
  int n = 0;
  const unsigned short *image[MP_FUSION_MAX_IMAGES];
  const unsigned short *weight[MP_FUSION_MAX_IMAGES];
  const short *manual[MP_FUSION_MAX_IMAGES];
};

// Closes the gaps left by slots that lack an image, a weight map or a manual map. Slot order is
// kept, because the spline method extends its curve from the first and the last entry.
Exposures TakingPart(const SFusionContext &c) {
  Exposures e;
  for (int k = 0; k < MP_FUSION_MAX_IMAGES; ++k) {
    if (!c.images[k] || !c.weightMaps[k] || !c.manualWeightMaps[k]) continue;
    e.image[e.n] = c.images[k];
    e.weight[e.n] = c.weightMaps[k];
    e.manual[e.n] = c.manualWeightMaps[k];
    ++e.n;
  }
  return e;
}

bool UsableOutput(FIBITMAP *bitmap, int width, int height) {
  return bitmap && FreeImage_GetImageType(bitmap) == FIT_RGBF &&
         FreeImage_GetWidth(bitmap) == static_cast<unsigned>(width) &&
         FreeImage_GetHeight(bitmap) == static_cast<unsigned>(height);
}

// Blocks that are released together on every path.
struct Blocks {
  void *p[8] = {};
  int count = 0;
  template <typename T>
  T *take(uint64_t elements) {
    void *b = HeapAlloc(elements * sizeof(T));
    p[count++] = b;
    return static_cast<T *>(b);
  }
  ~Blocks() {
    for (int i = 0; i < count; ++i) HeapFree(p[i]);
  }
};

// Removal mask over the whole image: painted removal (negative curve values)
// adds half its strength, the strongest painted keep subtracts.
void BuildRemovalMask(const Exposures &e, int width, int height, const short *T, unsigned short *mask) {
  const int64_t pixels = static_cast<int64_t>(width) * height;
  for (int64_t i = 0; i < pixels; ++i) {
    int64_t removal = 0;
    int keep = 0;
    for (int j = 0; j < e.n; ++j) {
      const int t = T[e.manual[j][i] + 32768];
      if (t < 0)
        removal += (-t) / 2;
      else
        keep = std::max(keep, t);
    }
    // Removal is capped before the keep value is taken off. Curve values -20000, -10000 and 3000
    // give 10000 + 5000 - 3000 = 12000. The result stays within 0..32767, the positive range of a
    // signed short.
    mask[i] = static_cast<unsigned short>(std::max<int64_t>(0, std::min<int64_t>(removal, 32767) - keep));
  }
}

void BlurRemovalMask(unsigned short *mask, int width, int height) {
  // A tenth of the longer side, so the softening follows the image size: 600 for 6000 x 4000.
  const int radius = std::max(width, height) / 10;
  if (MP_UI_GetPaintPanoramaMode()) {
    auto params = std::make_unique<MP_Params>();
    params->p[0][0] = static_cast<float>(radius);
    params->p[1][0] = 1.0f;
    MP_BlurShortBufferWrap(width, height, mask, mask, 2, 2, params.get());
  } else {
    MP_MT_BlurShortBuffer(radius, 1, width, height, mask, mask, 2, 2);
  }
}

struct Setup {
  int width = 0, height = 0;
  int n = 0;
  int method = 0;  // 0 weighted mean, 1 curve-weighted mean, 2 spline
  int samples = 0;  // S of the spline method
  int type = 0;
  float k1 = 0, k2 = 0;
};

struct CurveWork {
  float *w, *r, *g, *b;  // spline samples
  float xs[MP_FUSION_MAX_IMAGES + 2];
  float pw[MP_FUSION_MAX_IMAGES + 2], pr[MP_FUSION_MAX_IMAGES + 2], pg[MP_FUSION_MAX_IMAGES + 2],
      pb[MP_FUSION_MAX_IMAGES + 2];
};

inline float Channel(const unsigned short *image, int64_t pixel, int c) { return image[pixel * 3 + c] * kInv65535; }

// Curve-weighted colour of one pixel into out; false when the curve weights
// add up to about 0 (the caller keeps the weighted mean then).
bool CurveWeighted(const Setup &s, const Exposures &e, const float *planes, int x, int64_t pixel, CurveWork &cw,
                   float out[3]) {
  const int W = s.width;
  float top = 0.0f;
  for (int j = 0; j < s.n; ++j) top = std::max(top, planes[static_cast<int64_t>(j + 1) * W + x]);
  // Scales the strongest exposure to weight 1. The floor of 0.001 limits the gain to 1000: if the
  // strongest weight is just the minimum 1/65535, it is scaled to about 0.015.
  const float inv = 1.0f / std::max(0.001f, top);
  float sk = 0.0f, acc[3] = {0, 0, 0};
  auto add = [&](float weight, float r, float g, float b) {
    const float k = MP_FusionWeightCurve(s.type, r, g, b) * weight;
    sk += k;
    acc[0] += k * r;
    acc[1] += k * g;
    acc[2] += k * b;
  };
  if (s.method == 1) {
    for (int j = 0; j < s.n; ++j)
      add(planes[static_cast<int64_t>(j + 1) * W + x] * inv, Channel(e.image[j], pixel, 0),
          Channel(e.image[j], pixel, 1), Channel(e.image[j], pixel, 2));
  } else {
    const int points = s.n + 2;
    const unsigned short *first = e.image[0];
    const unsigned short *last = e.image[s.n - 1];
    // The extra point at either end has weight 0 and a colour derived from the outer exposure:
    // squared before the first, which darkens, and the square root after the last, which
    // brightens. A channel of 0.25 becomes 0.0625 or 0.5.
    cw.pw[0] = 0.0f;
    cw.pr[0] = Channel(first, pixel, 0) * Channel(first, pixel, 0);
    cw.pg[0] = Channel(first, pixel, 1) * Channel(first, pixel, 1);
    cw.pb[0] = Channel(first, pixel, 2) * Channel(first, pixel, 2);
    for (int j = 0; j < s.n; ++j) {
      cw.pw[j + 1] = planes[static_cast<int64_t>(j + 1) * W + x] * inv;
      cw.pr[j + 1] = Channel(e.image[j], pixel, 0);
      cw.pg[j + 1] = Channel(e.image[j], pixel, 1);
      cw.pb[j + 1] = Channel(e.image[j], pixel, 2);
    }
    cw.pw[points - 1] = 0.0f;
    cw.pr[points - 1] = std::sqrt(Channel(last, pixel, 0));
    cw.pg[points - 1] = std::sqrt(Channel(last, pixel, 1));
    cw.pb[points - 1] = std::sqrt(Channel(last, pixel, 2));
    const int count = s.samples + 1;
    MP_CalcSplineCurve(0.0f, 1.0f, count, cw.w, points, cw.xs, cw.pw);
    MP_CalcSplineCurve(0.0f, 1.0f, count, cw.r, points, cw.xs, cw.pr);
    MP_CalcSplineCurve(0.0f, 1.0f, count, cw.g, points, cw.xs, cw.pg);
    MP_CalcSplineCurve(0.0f, 1.0f, count, cw.b, points, cw.xs, cw.pb);
    for (int i = 0; i <= s.samples; ++i) add(cw.w[i], cw.r[i], cw.g[i], cw.b[i]);
  }
  // The negated test also catches a negative sum and NaN, so the division below runs on a positive
  // sum.
  if (!(sk > kTiny)) return false;
  for (int c = 0; c < 3; ++c) out[c] = acc[c] / sk;
  return true;
}

// Fuses image row y into `line` (three floats per pixel) and widens
// [lowest, highest] by the pixels' channel means.
void FuseRow(const Setup &s, const Exposures &e, const unsigned short *master, const unsigned short *mask,
             const short *T, int y, float *planes, float *colour, CurveWork &cw, float *line, float &lowest,
             float &highest) {
  const int W = s.width;
  const size_t columns = static_cast<size_t>(W);
  const int64_t row = static_cast<int64_t>(y) * W;
  // Weights: plane j+1 holds f_j, plane 0 the reciprocal of their sum.
  std::fill_n(planes, columns, 0.0f);
  for (int j = 0; j < s.n; ++j) {
    float *f = planes + static_cast<int64_t>(j + 1) * W;
    for (int x = 0; x < W; ++x) {
      // The painted curve value counts double: weight 20000 with curve value 10000 gives 40000 /
      // 65535 = 0.61.
      const float v = (static_cast<float>(e.weight[j][row + x]) + 2.0f * T[e.manual[j][row + x] + 32768]) * kInv65535;
      // The floor keeps the sum above 0 and leaves a painted-out exposure a tiny share. Where all
      // exposures are painted out, they end up with equal shares.
      f[x] = std::max(v, kInv65535);
      planes[x] += f[x];
    }
  }
  // The sum is 0 only without exposures; the test then avoids a division by 0.
  for (int x = 0; x < W; ++x)
    if (planes[x] > 0.0f) planes[x] = 1.0f / planes[x];
  std::fill_n(colour, 3 * columns, 0.0f);

  for (int x = 0; x < W; ++x) {
    const int64_t pixel = row + x;
    float *c = colour + 3 * x;
    for (int j = 0; j < s.n; ++j) {
      const float share = planes[static_cast<int64_t>(j + 1) * W + x] * planes[x];
      for (int k = 0; k < 3; ++k) c[k] += share * Channel(e.image[j], pixel, k);
    }
    if (s.method != 0) {
      float curve[3];
      if (CurveWeighted(s, e, planes, x, pixel, cw, curve)) std::copy(curve, curve + 3, c);
    }
    float r = c[0], g = c[1], b = c[2];
    const float sum = r + g + b;
    // A black fused colour is left alone, since dividing by its sum would give infinity or NaN.
    if (master && sum > 0.0f) {
      // Full strength is reached at 16383, about what a single exposure with the lowest curve
      // value -32768 adds to the mask (16384).
      const float h = std::min(static_cast<float>(static_cast<short>(mask[pixel])) / 16383.0f, 1.0f);
      const float L = Channel(master, pixel, 0) + Channel(master, pixel, 1) + Channel(master, pixel, 2);
      // Blends between factor 1 and the full brightness match. With L = 1.5, sum = 1 and h = 0.5
      // the factor is 0.75 + 0.5 = 1.25. One factor for the three channels keeps their ratios.
      const float factor = L / sum * h + (1.0f - h);
      r *= factor;
      g *= factor;
      b *= factor;
    }
    auto sigmoid = [&s](float v) { return 1.0f / (1.0f + s.k2 * std::exp(-(10.0f * v - 5.0f) * s.k1)); };
    r = sigmoid(r);
    g = sigmoid(g);
    b = sigmoid(b);
    const float mean = (r + g + b) / 3.0f;
    lowest = std::min(lowest, mean);
    highest = std::max(highest, mean);
    line[3 * x + 0] = r;
    line[3 * x + 1] = g;
    line[3 * x + 2] = b;
  }
}

// ---- job record of this file and the band workers ------------------------------
struct BandWork {
  CurveWork cw;
  float *planes = nullptr;  // (n + 1) x W weights of the row
  float *colour = nullptr;  // 3 x W fused colour of the row
  // The start values lose against a measured mean, so a band without rows does not disturb the
  // join. The bounds grow over the chunks of a call, as they are not reset in between.
  float lowest = 100000.0f, highest = 0.0f;
};

// Shared by the bands of a pass. Workers write only to work[jobIndex] and to the bitmap rows of
// their own band, so they need no lock.
struct Job {
  Setup setup;
  Exposures exposures;
  const unsigned short *master = nullptr;
  const unsigned short *mask = nullptr;
  const short *curve = nullptr;
  FIBITMAP *output = nullptr;
  float gamma = 1.0f, lowest = 0.0f, stretch = 1.0f;
  BandWork work[64];
};
Job g_job;

float *ScanLine(int y) {
  return reinterpret_cast<float *>(FreeImage_GetScanLine(g_job.output, g_job.setup.height - 1 - y));
}

void FuseBand(TaskFuncParams tp) {
  Job &j = *static_cast<Job *>(tp.context);
  BandWork &w = j.work[tp.jobIndex];
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    FuseRow(j.setup, j.exposures, j.master, j.mask, j.curve, y, w.planes, w.colour, w.cw, ScanLine(y), w.lowest,
            w.highest);
}

// The bounds are channel means, so a single channel can lie outside them. Below, it is clamped to
// 0, because a power of a negative base can give NaN; above, it exceeds 1 and stays so. With
// bounds 0.2 and 0.7 the factor is 2, and 0.75 becomes 1.1 at gamma 1.
void StretchBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  const int values = 3 * j.setup.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    float *line = ScanLine(y);
    for (int i = 0; i < values; ++i) line[i] = std::pow(std::max(0.0f, (line[i] - j.lowest) * j.stretch), j.gamma);
  }
}

// Rows [first, end) in `bands` consecutive bands (empty ones skipped) on the
// task pool, band k always job index k; waits for them.
void RunRowBands(TaskFunc func, int first, int end, int bands) {
  TaskFuncParams tp{};
  tp.context = &g_job;
  tp.jobCount = bands;
  int start = first;
  for (int k = 0; k < bands; ++k) {
    const int stop = first + MP_BandEnd(k + 1, bands, end - first);
    if (stop > start) {
      tp.firstRow = start;
      tp.endRow = stop;
      tp.jobIndex = k;
      RunTask(func, tp);
      start = stop;
    }
  }
  // The next chunk reuses the scratch of the same band indices, and the caller reads the bounds
  // after the last one, so no band may still be running.
  WaitForTasks();
}

}  // namespace

void MP_FusionSigmoidConstants(float contrast, float *k1, float *k2) {
  // k1 is lowest at contrast 0.5 and grows alike to both sides, to 0.8 at 0 and 1. k2 falls from
  // 1.732 to 0.01 over that range, which lifts the result for v = 0.5 from 0.37 to 0.99.
  if (k1) *k1 = std::fabs(contrast - 0.5f) * 2.0f * 0.7f + 0.1f;
  if (k2) *k2 = 1.732f - 1.722f * contrast;
}

int MP_FusionSplineSamples(int exposures, float smoothing) {
  const float s = static_cast<float>(exposures + 2) * smoothing;
  if (!(s > 0.0f)) return 0;
  // Compared as float before the cast, since a huge value would not fit an int. 5 exposures at
  // smoothing 2.5 give 17.5, so 17; at 200 they give 1400, so 1056.
  return s >= static_cast<float>(kMaxSplineSamples) ? kMaxSplineSamples : static_cast<int>(s);
}

void MP_FuseExposures(SFusionContext *context, int firstRow, int endRow, int progressKey) {
  if (!context) return;
  Job &job = g_job;
  job = Job{};
  const float smoothing = MP_UI_GetHDRCurveSmoothing();
  job.gamma = MP_UI_GetGamma();
  Setup &s = job.setup;
  s.type = MP_hdr_weight_type;
  s.width = context->width;
  s.height = context->height;
  MP_FusionSigmoidConstants(context->contrast, &s.k1, &s.k2);
  if (s.width <= 0 || s.height <= 0 || !UsableOutput(context->outputBitmap, s.width, s.height)) return;

  job.exposures = TakingPart(*context);
  s.n = job.exposures.n;
  if (s.n < 2 || smoothing <= 0.0f)
    s.method = 0;
  else if (smoothing == 1.0f)
    s.method = 1;
  else
    s.method = 2;
  s.samples = MP_FusionSplineSamples(s.n, smoothing);

  // Working storage of every band: the four spline sample arrays, the row's
  // weight planes and fused colour row; the removal mask for the image.
  const int W = s.width, H = s.height;
  // The upper limit is the number of entries in Job::work.
  const int bands = std::clamp(MP_UI_GetThreadCount(), 1, 64);
  Blocks blocks;
  float *curves = blocks.take<float>(static_cast<uint64_t>(bands) * 4 * kCurveArray);
  // Per band n + 1 weight planes and three floats of colour per column: 3 exposures at width 6000
  // need 7 * 6000 = 42000 floats.
  float *rows = blocks.take<float>(static_cast<uint64_t>(bands) * (s.n + 4) * W);
  unsigned short *mask = blocks.take<unsigned short>(static_cast<uint64_t>(W) * H);
  if (!curves || !rows || !mask) return;
  for (int b = 0; b < bands; ++b) {
    BandWork &w = job.work[b];
    float *c = curves + static_cast<int64_t>(b) * 4 * kCurveArray;
    w.cw.w = c;
    w.cw.r = c + kCurveArray;
    w.cw.g = c + 2 * kCurveArray;
    w.cw.b = c + 3 * kCurveArray;
    // Evenly spaced from 0 to 1 including the two end points: 3 exposures give 0, 0.25, 0.5, 0.75,
    // 1.
    for (int i = 0; i < s.n + 2; ++i) w.cw.xs[i] = static_cast<float>(i) / static_cast<float>(s.n + 1);
    w.planes = rows + static_cast<int64_t>(b) * (s.n + 4) * W;
    w.colour = w.planes + static_cast<int64_t>(s.n + 1) * W;
  }

  job.curve = MP_GetSignedCurveTable();
  BuildRemovalMask(job.exposures, W, H, job.curve, mask);
  BlurRemovalMask(mask, W, H);
  job.mask = mask;
  job.master = context->reference;
  job.output = context->outputBitmap;

  // Rows in chunks that end at multiples of 128, each spread over the bands;
  // progress is reported from this thread at every chunk start, and every
  // pixel is computed as on one thread, so the result does not depend on the
  // thread count. The channel-mean bounds are gathered per band and joined
  // before the stretch.
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, H);
  for (int y = firstRow; y < endRow;) {
    if (y % 128 == 0) ProgressUpdate(progressKey, static_cast<float>(y) / static_cast<float>(H) * 0.4f);
    // The first chunk may be short: rows from 100 on end at 128, then at 256. A chunk that starts
    // off a multiple of 128 reports no progress.
    const int next = std::min(endRow, (y / 128 + 1) * 128);
    RunRowBands(FuseBand, y, next, bands);
    y = next;
  }
  ProgressUpdate(progressKey, 0.25f);

  float lowest = 100000.0f, highest = 0.0f;
  for (int b = 0; b < bands; ++b) {
    lowest = std::min(lowest, job.work[b].lowest);
    highest = std::max(highest, job.work[b].highest);
  }
  job.lowest = lowest;
  const float span = highest - lowest;
  // An empty row range leaves the start values and so a negative span, which also ends in factor
  // 1.
  job.stretch = span > kTiny ? 1.0f / span : 1.0f;
  for (int y = firstRow; y < endRow;) {
    if (y % 128 == 0) ProgressUpdate(progressKey, static_cast<float>(y) / static_cast<float>(H) * 0.4f + 0.4f);
    const int next = std::min(endRow, (y / 128 + 1) * 128);
    RunRowBands(StretchBand, y, next, bands);
    y = next;
  }
  ProgressUpdate(progressKey, 0.8f);
}
