#include "engine/merge/linear_radiance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/taskpool.h"

namespace {

// Above this (before linearising) a channel counts as about to clip.
constexpr float kClipped = 0.97f;
// Below this the brightest channel is near black: such a sample counts only
// where no exposure has a better one.
constexpr float kNearBlack = 0.03f;

struct RadianceJob {
  const SRadianceInput *input;
  const float *linear;  // 65536 entries: (v / 65535)^gamma
  int darkest;    // index of the smallest factor
  int brightest;  // index of the largest factor
  float *firstRow;
  long long rowStride;
};

float hat(float m) {
  if (m >= kClipped) return 0.0f;
  return m <= 0.5f ? m : 1.0f - m;
}

void radianceRows(TaskFuncParams tp) {
  const RadianceJob &c = *static_cast<const RadianceJob *>(tp.context);
  const SRadianceInput &in = *c.input;
  const size_t width = static_cast<size_t>(in.width);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t rowStart = static_cast<size_t>(y) * width;
    float *o = c.firstRow + y * c.rowStride;
    for (size_t x = 0; x < width; ++x, o += 3) {
      const size_t pixel = rowStart + x;
      float sum[3] = {0.0f, 0.0f, 0.0f};
      float weightSum = 0.0f;
      float darkSum[3] = {0.0f, 0.0f, 0.0f};
      float darkWeightSum = 0.0f;
      bool anyBright = false;
      for (int i = 0; i < in.count; ++i) {
        const unsigned short *p = in.images[i] + pixel * 3;
        const unsigned short top = std::max(p[0], std::max(p[1], p[2]));
        const float m = top * (1.0f / 65535.0f);
        if (m >= kClipped) anyBright = true;
        float w = hat(m);
        if (w <= 0.0f) continue;
        if (in.weights[i] != nullptr) w *= (in.weights[i][pixel] + 1.0f) * (1.0f / 65536.0f);
        const float scale = w / in.factors[i];
        float *to = m < kNearBlack ? darkSum : sum;
        to[0] += c.linear[p[0]] * scale;
        to[1] += c.linear[p[1]] * scale;
        to[2] += c.linear[p[2]] * scale;
        (m < kNearBlack ? darkWeightSum : weightSum) += w;
      }
      if (weightSum <= 1e-6f) {
        for (int k = 0; k < 3; ++k) sum[k] = darkSum[k];
        weightSum = darkWeightSum;
      }
      if (weightSum > 1e-6f) {
        for (int k = 0; k < 3; ++k) o[k] = sum[k] / weightSum;
      } else {
        // Clipped everywhere: the shortest exposure says the least wrong;
        // dark everywhere: the longest.
        const int i = anyBright ? c.darkest : c.brightest;
        const unsigned short *p = in.images[i] + pixel * 3;
        for (int k = 0; k < 3; ++k) o[k] = c.linear[p[k]] / in.factors[i];
      }
    }
  }
}

bool usable(const SRadianceInput *in) {
  if (in == nullptr || in->width < 1 || in->height < 1 || in->count < 1 || in->count > MP_RADIANCE_MAX_IMAGES)
    return false;
  if (!(in->gamma > 0.0f) || !std::isfinite(in->gamma)) return false;
  if (in->encoding != MP_RADIANCE_GAMMA && in->encoding != MP_RADIANCE_SRGB) return false;
  for (int i = 0; i < in->count; ++i)
    if (in->images[i] == nullptr || !(in->factors[i] > 0.0f) || !std::isfinite(in->factors[i])) return false;
  return true;
}

}  // namespace

double MP_RadianceDecode(double v, int encoding, float gamma) {
  if (encoding == MP_RADIANCE_SRGB) return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  return std::pow(v, static_cast<double>(gamma));
}

float MP_RadianceExposureRatio(const unsigned short *a, const unsigned short *b, int width, int height, float gamma,
                               int step, int encoding) {
  if (a == nullptr || b == nullptr || width < 1 || height < 1 || step < 1 || !(gamma > 0.0f)) return 0.0f;
  if (encoding != MP_RADIANCE_GAMMA && encoding != MP_RADIANCE_SRGB) return 0.0f;
  constexpr unsigned short kLow = static_cast<unsigned short>(0.1 * 65535);
  constexpr unsigned short kHigh = static_cast<unsigned short>(0.9 * 65535);
  double sumA = 0.0, sumB = 0.0;
  long samples = 0;
  for (int y = 0; y < height; y += step)
    for (int x = 0; x < width; x += step) {
      const size_t at = (static_cast<size_t>(y) * width + x) * 3 + 1;
      if (a[at] < kLow || a[at] > kHigh || b[at] < kLow || b[at] > kHigh) continue;
      sumA += MP_RadianceDecode(a[at] / 65535.0, encoding, gamma);
      sumB += MP_RadianceDecode(b[at] / 65535.0, encoding, gamma);
      ++samples;
    }
  if (samples < 64 || sumA <= 0.0) return 0.0f;
  return static_cast<float>(sumB / sumA);
}

double MP_RadianceEncodingMismatch(const unsigned short *a, const unsigned short *b, int width, int height,
                                   float gamma, int step, int encoding) {
  if (a == nullptr || b == nullptr || width < 1 || height < 1 || step < 1 || !(gamma > 0.0f)) return -1.0;
  if (encoding != MP_RADIANCE_GAMMA && encoding != MP_RADIANCE_SRGB) return -1.0;
  std::vector<float> linear(65536);
  for (int v = 0; v < 65536; ++v) linear[v] = static_cast<float>(MP_RadianceDecode(v / 65535.0, encoding, gamma));
  constexpr unsigned short kShadowLow = static_cast<unsigned short>(0.02 * 65535);
  constexpr unsigned short kShadowHigh = static_cast<unsigned short>(0.12 * 65535);
  constexpr unsigned short kMidLow = static_cast<unsigned short>(0.3 * 65535);
  constexpr unsigned short kMidHigh = static_cast<unsigned short>(0.85 * 65535);
  constexpr unsigned short kBrightHigh = static_cast<unsigned short>(0.9 * 65535);
  double dark[2] = {0.0, 0.0}, bright[2] = {0.0, 0.0};
  long samples[2] = {0, 0};
  for (int y = 0; y < height; y += step)
    for (int x = 0; x < width; x += step) {
      const size_t at = (static_cast<size_t>(y) * width + x) * 3 + 1;
      const unsigned short low = std::min(a[at], b[at]), high = std::max(a[at], b[at]);
      if (high > kBrightHigh) continue;
      const int band = low >= kShadowLow && low <= kShadowHigh ? 0 : (low >= kMidLow && low <= kMidHigh ? 1 : -1);
      if (band < 0) continue;
      dark[band] += linear[low];
      bright[band] += linear[high];
      ++samples[band];
    }
  if (samples[0] < 64 || samples[1] < 64 || dark[0] <= 0.0 || dark[1] <= 0.0 || bright[0] <= 0.0 || bright[1] <= 0.0)
    return -1.0;
  return std::fabs(std::log((bright[0] / dark[0]) / (bright[1] / dark[1])));
}

bool MP_MergeLinearRadiance(const SRadianceInput *input, float *firstRow, long long rowStride) {
  if (firstRow == nullptr || !usable(input)) return false;
  std::vector<float> linear(65536);
  for (int v = 0; v < 65536; ++v)
    linear[v] = static_cast<float>(MP_RadianceDecode(v / 65535.0, input->encoding, input->gamma));
  RadianceJob job{input, linear.data(), 0, 0, firstRow, rowStride};
  for (int i = 1; i < input->count; ++i) {
    if (input->factors[i] < input->factors[job.darkest]) job.darkest = i;
    if (input->factors[i] > input->factors[job.brightest]) job.brightest = i;
  }
  TaskFuncParams tp{};
  tp.context = &job;
  const int bands = 4 * std::max(1, MP_UI_GetThreadCount());
  MP_RunBands(radianceRows, tp, input->height, std::min(bands, input->height));
  if (MP_KernelRunWasCancelled()) {
    tp.firstRow = 0;
    tp.endRow = input->height;
    radianceRows(tp);
  }
  return true;
}
