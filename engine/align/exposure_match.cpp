#include "engine/align/exposure_match.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/measure/luminance_stats.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/primitives/resample.h"

namespace {

constexpr float kInv65535 = 1.5259022e-05f;

float PowerExponent(const MP_Params &params) {
  return std::pow(1.5f - params.p[1][0], 1.3f) / std::pow(1.5f - params.p[0][0], 1.3f);
}

// 65536 entries of trunc(powf(i / 65535, gamma) * 65535), kept in 0..65535.
void FillPowerTable(float gamma, unsigned short *table) {
  for (int i = 0; i < 65536; ++i) {
    const float v = std::pow(static_cast<float>(i) * kInv65535, gamma) * 65535.0f;
    table[i] = static_cast<unsigned short>(v >= 65535.0f ? 65535.0f : (v > 0.0f ? v : 0.0f));
  }
}

void FillFactorTable(float factor, unsigned short *table) {
  for (int i = 0; i < 65536; ++i) {
    const float v = static_cast<float>(i) * factor;
    table[i] = static_cast<unsigned short>(v <= 65535.0f ? (v > 0.0f ? v : 0.0f) : 65535.0f);
  }
}

void ApplyTable(int width, int height, const unsigned short *source, unsigned short *destination,
                const unsigned short *table) {
  const size_t n = static_cast<size_t>(width) * height * 3;
  for (size_t i = 0; i < n; ++i) destination[i] = table[source[i]];
}

bool Usable(int width, int height) { return width > 0 && height > 0; }

std::unique_ptr<MP_Params> ZeroParams() { return std::unique_ptr<MP_Params>(new (std::nothrow) MP_Params{}); }

// The quarter-size working copy of the preview.
unsigned short *MakeWorkingCopy(int w2, int h2, const unsigned short *preview, int *ww, int *hh) {
  MP_MatchWorkingSize(w2, h2, ww, hh);
  auto *copy = static_cast<unsigned short *>(MP_AllocPixels(*ww, *hh, 6));
  if (!copy) return nullptr;
  MP_ResampleRGB48(static_cast<float>(*ww), static_cast<float>(*hh), static_cast<float>(*ww),
                   static_cast<float>(w2), static_cast<float>(h2), 0.0f, 0.0f, static_cast<float>(w2),
                   static_cast<float>(h2), preview, copy);
  return copy;
}

int CheckArguments(int w, int h, int w2, int h2, const unsigned short *image, const unsigned short *preview) {
  if (!image || !preview) return MP_ZEROPOINTER;
  if (!Usable(w, h) || !Usable(w2, h2)) return MP_NORESOLUTION;
  return MP_SUCCESS;
}

}  // namespace

void MP_MatchWorkingSize(int w2, int h2, int *ww, int *hh) {
  if (ww) *ww = w2 / 4 > 2 ? w2 / 4 : 2;
  if (hh) *hh = h2 / 4 > 2 ? h2 / 4 : 2;
}

float MP_ExposureFactorOf(float parameter) {
  const float a = 2.0f * (parameter - 0.5f);
  const float b = 10.0f * std::fabs(a) + 1.0f;
  return a >= 0.0f ? b : 1.0f / b;
}

int MP_ApplyPowerCurve(int width, int height, const unsigned short *source, unsigned short *destination, int, int,
                       const MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (!Usable(width, height)) return MP_SUCCESS;
  auto *table = static_cast<unsigned short *>(std::malloc(65536 * sizeof(unsigned short)));
  if (!table) return MP_OUTOFMEMORY;
  FillPowerTable(PowerExponent(*params), table);
  ApplyTable(width, height, source, destination, table);
  std::free(table);
  return MP_SUCCESS;
}

int MP_ApplyExposureFactor(int width, int height, const unsigned short *source, unsigned short *destination, int,
                           int, const MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (!Usable(width, height)) return MP_SUCCESS;
  unsigned short table[65536];
  FillFactorTable(MP_ExposureFactorOf(params->p[1][0]), table);
  ApplyTable(width, height, source, destination, table);
  return MP_SUCCESS;
}

float MP_CalcMeanLuminanceWithFactor(int width, int height, const unsigned short *image, const MP_Params *params) {
  if (!image || !params || !Usable(width, height)) return 0.0f;
  unsigned short table[65536];
  FillFactorTable(MP_ExposureFactorOf(params->p[1][0]), table);
  float wr = 0, wg = 0, wb = 0;
  MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
  const int tr = static_cast<int>(wr * 4096.0f), tg = static_cast<int>(wg * 4096.0f),
            tb = static_cast<int>(wb * 4096.0f);
  float sum = 0.0f;
  const size_t n = static_cast<size_t>(width) * height;
  const unsigned short *px = image;
  for (size_t i = 0; i < n; ++i, px += 3)
    sum += static_cast<float>(tr * table[px[0]] + tg * table[px[1]] + tb * table[px[2]]);
  return sum / (static_cast<float>(width) * static_cast<float>(height)) / 65535.0f / 4096.0f;
}

int MP_MatchLuminanceCurve(int w, int h, int w2, int h2, float current, float target, unsigned short *image, void *,
                           unsigned short *preview) {
  const int check = CheckArguments(w, h, w2, h2, image, preview);
  if (check != MP_SUCCESS) return check;
  int ww = 0, hh = 0;
  unsigned short *working = MakeWorkingCopy(w2, h2, preview, &ww, &hh);
  auto *scratch = static_cast<unsigned short *>(MP_AllocPixels(ww, hh, 6));
  auto *table = static_cast<unsigned short *>(std::malloc(65536 * sizeof(unsigned short)));
  std::unique_ptr<MP_Params> params = ZeroParams();
  auto release = [&]() {
    std::free(working);
    std::free(scratch);
    std::free(table);
  };
  if (!working || !scratch || !table || !params) {
    release();
    return MP_OUTOFMEMORY;
  }

  int g = 512, s = 512;
  float bestU = 0.5f, bestV = current;
  float d = std::fabs(current - target);
  params->p[0][0] = 0.5f;
  while (d > 0.0001f) {
    const float t = static_cast<float>(s) * 0.5f / 512.0f;
    const float u = current > target ? 0.5f - t : (current < target ? 0.5f + t : 0.5f);
    params->p[1][0] = u;
    FillPowerTable(PowerExponent(*params), table);
    ApplyTable(ww, hh, working, scratch, table);
    const float v = MP_CalcMeanLuminance(static_cast<float>(ww), static_cast<float>(hh), scratch);
    d = std::fabs(v - target);
    if (std::fabs(bestV - target) > d) {
      bestU = u;
      bestV = v;
    }
    g = std::abs(g) == 1 ? 0 : g / 2;
    g = std::abs(g);
    if (target <= v) g = -g;
    s = current > target ? s - g : s + g;
    if (g == 0) break;
  }

  if (bestU != 0.5f) {
    params->p[1][0] = bestU;
    FillPowerTable(PowerExponent(*params), table);
    ApplyTable(w, h, image, image, table);
    ApplyTable(w2, h2, preview, preview, table);
  }
  release();
  return MP_SUCCESS;
}

int MP_MatchExposureFactor(int w, int h, int w2, int h2, float current, float target, unsigned short *image, void *,
                           unsigned short *preview) {
  const int check = CheckArguments(w, h, w2, h2, image, preview);
  if (check != MP_SUCCESS) return check;
  int ww = 0, hh = 0;
  unsigned short *working = MakeWorkingCopy(w2, h2, preview, &ww, &hh);
  std::unique_ptr<MP_Params> params = ZeroParams();
  if (!working || !params) {
    std::free(working);
    return MP_OUTOFMEMORY;
  }
  if (std::fabs(current - target) <= 0.001f) {
    std::free(working);
    return MP_SUCCESS;
  }

  auto error = [&](int k) {
    params->p[1][0] = static_cast<float>(k) / 10000.0f;
    return std::fabs(MP_CalcMeanLuminanceWithFactor(ww, hh, working, params.get()) - target);
  };
  float bestError = 1.0f;
  int best = 1000;
  auto scan = [&](int from, int to, int step) {
    for (int k = from; k <= to; k += step) {
      const float e = error(k);
      if (e < bestError) {
        bestError = e;
        best = k;
      }
    }
  };
  scan(0, 10000, 1000);
  scan(std::max(0, best - 900), std::min(10000, best + 900), 100);
  scan(std::max(0, best - 90), std::min(10000, best + 90), 10);
  scan(std::max(0, best - 9), std::min(10000, best + 9), 1);
  std::free(working);

  const float p = static_cast<float>(best) / 10000.0f;
  if (p != 0.5f) {
    params->p[1][0] = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
    MP_ApplyExposureFactor(w, h, image, image, 6, 6, params.get());
    MP_ApplyExposureFactor(w2, h2, preview, preview, 6, 6, params.get());
  }
  return MP_SUCCESS;
}
