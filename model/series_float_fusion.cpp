#include "model/series_float_fusion.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/linear_radiance.h"
#include "engine/measure/float_fusion.h"
#include "model/exposure_series.h"

int FloatFusionReference(const QList<CExposure *> &active) {
  if (active.isEmpty()) return -1;
  for (int i = 0; i < active.size(); ++i)
    if (active[i]->Master) return i;
  for (int i = active.size() - 1; i >= 0; --i)
    if (active[i]->AvgLuminance < 0.5f) return i;
  return static_cast<int>(active.size() / 2);
}

bool FuseSeriesIntoFloatBitmap(const CExposureSeries &series, bool preview, float contrast, float deghostBlend,
                               FIBITMAP *bitmap) {
  if (bitmap == nullptr || FreeImage_GetImageType(bitmap) != FIT_RGBF) return false;
  QList<CExposure *> active;
  for (CExposure *e : series.Exposures)
    if (e != nullptr && e->Active && active.size() < MP_FUSION_MAX_IMAGES) active.append(e);
  if (active.isEmpty()) return false;
  const int width = preview ? series.WidthPrev : series.Width;
  const int height = preview ? series.HeightPrev : series.Height;
  if (width < 1 || height < 1 || FreeImage_GetWidth(bitmap) != static_cast<unsigned>(width) ||
      FreeImage_GetHeight(bitmap) != static_cast<unsigned>(height))
    return false;

  SFusionContext context;
  std::memset(&context, 0, sizeof context);
  context.width = width;
  context.height = height;
  for (int i = 0; i < active.size(); ++i) {
    CExposure *e = active[i];
    context.images[i] = preview ? e->ImagePrev : e->Image;
    context.weightMaps[i] = preview ? e->WeightMapPrev : e->WeightMap;
    context.manualWeightMaps[i] = preview ? e->ManualWeightMapPrev : e->ManualWeightMap;
    context.avgLuminances[i] = e->AvgLuminance;
    if (context.images[i] == nullptr || context.weightMaps[i] == nullptr) return false;
  }
  context.reference = context.images[FloatFusionReference(active)];
  context.contrast = contrast;
  context.outputBitmap = bitmap;
  MP_EngineRunLock lock;
  MP_calcSignedCurveTable(deghostBlend);
  MP_FuseExposures(&context, 0, height, 4);
  return true;
}

namespace {

// The linear brightness of `b` against its neighbour `a` (b / a).
int sampleStep(int width, int height) {
  return std::max(1, static_cast<int>(std::sqrt(static_cast<double>(width) * height / 250000.0)));
}

// The curve the exposures were written with: the one under which every
// pair of neighbours keeps one brightness ratio from the shadows to the
// mid-tones. Cameras and their converters write sRGB, which also stands
// when the bracket cannot tell (no shadows both neighbours see).
int exposureEncoding(const SRadianceInput &input) {
  const int step = sampleStep(input.width, input.height);
  double mismatch[2] = {0.0, 0.0};
  int pairs = 0;
  for (int i = 1; i < input.count; ++i) {
    const double srgb = MP_RadianceEncodingMismatch(input.images[i - 1], input.images[i], input.width, input.height,
                                                    input.gamma, step, MP_RADIANCE_SRGB);
    const double gamma = MP_RadianceEncodingMismatch(input.images[i - 1], input.images[i], input.width,
                                                     input.height, input.gamma, step, MP_RADIANCE_GAMMA);
    if (srgb < 0.0 || gamma < 0.0) continue;
    mismatch[MP_RADIANCE_SRGB] += srgb;
    mismatch[MP_RADIANCE_GAMMA] += gamma;
    ++pairs;
  }
  return pairs > 0 && mismatch[MP_RADIANCE_GAMMA] < mismatch[MP_RADIANCE_SRGB] ? MP_RADIANCE_GAMMA
                                                                                : MP_RADIANCE_SRGB;
}

float neighbourRatio(const CExposure &a, const CExposure &b, const unsigned short *imageA,
                     const unsigned short *imageB, int width, int height, float gamma, int encoding) {
  const float measured =
      MP_RadianceExposureRatio(imageA, imageB, width, height, gamma, sampleStep(width, height), encoding);
  if (measured > 0.0f) return measured;
  if (a.ExposureSeconds > 0.0f && b.ExposureSeconds > 0.0f) return b.ExposureSeconds / a.ExposureSeconds;
  if (a.AvgLuminance > 0.0f && b.AvgLuminance > 0.0f) return std::pow(b.AvgLuminance / a.AvgLuminance, gamma);
  return 1.0f;
}

}  // namespace

bool SeriesRadianceIntoFloatBitmap(const CExposureSeries &series, bool preview, FIBITMAP *bitmap) {
  if (bitmap == nullptr || FreeImage_GetImageType(bitmap) != FIT_RGBF) return false;
  QList<CExposure *> active;
  for (CExposure *e : series.Exposures)
    if (e != nullptr && e->Active && active.size() < MP_RADIANCE_MAX_IMAGES) active.append(e);
  if (active.isEmpty()) return false;
  const int width = preview ? series.WidthPrev : series.Width;
  const int height = preview ? series.HeightPrev : series.Height;
  if (width < 1 || height < 1 || FreeImage_GetWidth(bitmap) != static_cast<unsigned>(width) ||
      FreeImage_GetHeight(bitmap) != static_cast<unsigned>(height))
    return false;

  SRadianceInput input{};
  input.width = width;
  input.height = height;
  input.count = static_cast<int>(active.size());
  input.gamma = MP_UI_GetGamma();
  for (int i = 0; i < input.count; ++i) {
    const CExposure *e = active[i];
    input.images[i] = preview ? e->ImagePrev : e->Image;
    input.weights[i] = preview ? e->WeightMapPrev : e->WeightMap;
    if (input.images[i] == nullptr) return false;
  }
  // Read with the wrong curve, the shadows lose their level: sRGB taken for
  // the display gamma holds a dark door at a third of its light.
  input.encoding = exposureEncoding(input);
  const int reference = FloatFusionReference(active);
  input.factors[reference] = 1.0f;
  for (int i = reference + 1; i < input.count; ++i)
    input.factors[i] = input.factors[i - 1] * neighbourRatio(*active[i - 1], *active[i], input.images[i - 1],
                                                             input.images[i], width, height, input.gamma,
                                                             input.encoding);
  for (int i = reference - 1; i >= 0; --i)
    input.factors[i] = input.factors[i + 1] / neighbourRatio(*active[i], *active[i + 1], input.images[i],
                                                             input.images[i + 1], width, height, input.gamma,
                                                             input.encoding);
  // FreeImage keeps the rows bottom up: image row 0 is the last scan line.
  auto *firstRow = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, height - 1));
  const long long stride = -static_cast<long long>(FreeImage_GetPitch(bitmap) / sizeof(float));
  MP_EngineRunLock lock;
  return MP_MergeLinearRadiance(&input, firstRow, stride);
}
