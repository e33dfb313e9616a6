#include "model/series_float_fusion.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/linear_radiance.h"
#include "engine/measure/float_fusion.h"
#include "model/exposure_series.h"
#include "model/hosts/merge_hosts.h"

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
    if ((preview ? e->WidthPrev : e->Width) != width || (preview ? e->HeightPrev : e->Height) != height) return false;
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

// The green channel's recorded levels {low, high} of exposure i.
void greenLevels(const SRadianceInput &input, int i, float levels[2]) {
  levels[0] = input.recordedLow[i][1];
  levels[1] = input.recordedHigh[i][1];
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
    float a[2], b[2];
    greenLevels(input, i - 1, a);
    greenLevels(input, i, b);
    const double srgb = MP_RadianceEncodingMismatch(input.images[i - 1], input.images[i], input.width, input.height,
                                                    input.gamma, step, MP_RADIANCE_SRGB, a, b);
    const double gamma = MP_RadianceEncodingMismatch(input.images[i - 1], input.images[i], input.width,
                                                     input.height, input.gamma, step, MP_RADIANCE_GAMMA, a, b);
    if (srgb < 0.0 || gamma < 0.0) continue;
    mismatch[MP_RADIANCE_SRGB] += srgb;
    mismatch[MP_RADIANCE_GAMMA] += gamma;
    ++pairs;
  }
  return pairs > 0 && mismatch[MP_RADIANCE_GAMMA] < mismatch[MP_RADIANCE_SRGB] ? MP_RADIANCE_GAMMA
                                                                                : MP_RADIANCE_SRGB;
}

float neighbourRatio(const SRadianceInput &input, int ia, int ib, const CExposure &a, const CExposure &b) {
  float levelsA[2], levelsB[2];
  greenLevels(input, ia, levelsA);
  greenLevels(input, ib, levelsB);
  const int width = input.width, height = input.height;
  const float gamma = input.gamma;
  const float measured = MP_RadianceExposureRatio(input.images[ia], input.images[ib], width, height, gamma,
                                                  sampleStep(width, height), input.encoding, levelsA, levelsB);
  if (measured > 0.0f) return measured;
  if (a.ExposureSeconds > 0.0f && b.ExposureSeconds > 0.0f) return b.ExposureSeconds / a.ExposureSeconds;
  if (a.AvgLuminance > 0.0f && b.AvgLuminance > 0.0f) return std::pow(b.AvgLuminance / a.AvgLuminance, gamma);
  return 1.0f;
}

}  // namespace

bool SeriesRadianceIntoFloatBitmap(const CExposureSeries &series, bool preview, FIBITMAP *bitmap,
                                   QString *refusal) {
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
  // Every picture is read at the series' size: one of another size would be
  // read past its end.
  for (const CExposure *e : active) {
    const int w = preview ? e->WidthPrev : e->Width;
    const int h = preview ? e->HeightPrev : e->Height;
    if (w == width && h == height) continue;
    if (refusal != nullptr)
      *refusal = QCoreApplication::translate("CExposureSeries",
                                             "%1 ist %2 x %3 Pixel groß, die Belichtungsreihe %4 x %5: die Bilder "
                                             "einer Belichtungsreihe müssen gleich groß sein, es wurde keine "
                                             "32-Bit-Datei geschrieben.")
                     .arg(e->GetFileName())
                     .arg(w)
                     .arg(h)
                     .arg(width)
                     .arg(height);
    return false;
  }

  SRadianceInput input{};
  input.width = width;
  input.height = height;
  input.count = static_cast<int>(active.size());
  input.gamma = MP_UI_GetGamma();
  for (int i = 0; i < input.count; ++i) {
    const CExposure *e = active[i];
    input.images[i] = preview ? e->ImagePrev : e->Image;
    input.weights[i] = preview ? e->WeightMapPrev : e->WeightMap;
    input.ghostWeights[i] = preview ? e->ManualWeightMapPrev : e->ManualWeightMap;
    for (int k = 0; k < 3; ++k) {
      input.recordedLow[i][k] = e->RecordedLow[k];
      input.recordedHigh[i][k] = e->RecordedHigh[k];
    }
    if (input.images[i] == nullptr) return false;
  }
  // Read with the wrong curve, the shadows lose their level: sRGB taken for
  // the display gamma holds a dark door at a third of its light.
  input.encoding = exposureEncoding(input);
  const int reference = FloatFusionReference(active);
  input.factors[reference] = 1.0f;
  for (int i = reference + 1; i < input.count; ++i)
    input.factors[i] = input.factors[i - 1] * neighbourRatio(input, i - 1, i, *active[i - 1], *active[i]);
  for (int i = reference - 1; i >= 0; --i)
    input.factors[i] = input.factors[i + 1] / neighbourRatio(input, i, i + 1, *active[i], *active[i + 1]);
  // FreeImage keeps the rows bottom up: image row 0 is the last scan line.
  auto *firstRow = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, height - 1));
  const long long stride = -static_cast<long long>(FreeImage_GetPitch(bitmap) / sizeof(float));
  MP_EngineRunLock lock;
  // The ghost weights act through the curve of the merge's intensity, as in
  // the 16-bit merge.
  MP_calcSignedCurveTable(CurrentMergeSettings().DeGhostBlend);
  input.ghostCurve = MP_GetSignedCurveTable();
  return MP_MergeLinearRadiance(&input, firstRow, stride);
}

double SeriesGhostResidue(const CExposureSeries &series, bool fullSize) {
  const CExposure *master = series.MasterExposure;
  const int wp = series.WidthPrev, hp = series.HeightPrev;
  if (master == nullptr || master->ImagePrev == nullptr || wp < 1 || hp < 1 || master->WidthPrev != wp ||
      master->HeightPrev != hp)
    return -1.0;
  const int w = fullSize ? series.Width : wp, h = fullSize ? series.Height : hp;
  if (fullSize && (master->Image == nullptr || w < 1 || h < 1 || master->Width != w || master->Height != h))
    return -1.0;
  const unsigned short *masterImage = fullSize ? master->Image : master->ImagePrev;
  const short *curve = MP_GetSignedCurveTable();
  const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(w) * h / 250000.0)));
  const int previewStep = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(wp) * hp / 250000.0)));
  std::vector<float> linear(65536);
  for (int v = 0; v < 65536; ++v) linear[v] = static_cast<float>(MP_RadianceDecode(v / 65535.0, MP_RADIANCE_SRGB, 2.2f));
  constexpr unsigned short kLow = static_cast<unsigned short>(0.05 * 65535), kHigh = static_cast<unsigned short>(0.95 * 65535);
  // Two exposures of a still scene differ by a few per cent (noise, the
  // camera's curve); a moving object by far more.
  constexpr double kMoved = 0.25;
  double residue = 0.0;
  long samples = 0;
  for (const CExposure *e : series.Exposures) {
    if (e == master || !e->Active || e->ImagePrev == nullptr || e->WeightMapPrev == nullptr ||
        e->WidthPrev != wp || e->HeightPrev != hp)
      continue;
    const unsigned short *image = fullSize ? e->Image : e->ImagePrev;
    const short *ghost = fullSize ? e->ManualWeightMap : e->ManualWeightMapPrev;
    if (image == nullptr || (fullSize && (e->Width != w || e->Height != h))) continue;
    const float ratio =
        MP_RadianceExposureRatio(master->ImagePrev, e->ImagePrev, wp, hp, 2.2f, previewStep, MP_RADIANCE_SRGB);
    if (!(ratio > 0.0f)) continue;
    for (int y = 0; y < h; y += step)
      for (int x = 0; x < w; x += step) {
        const size_t i = static_cast<size_t>(y) * w + x;
        const unsigned short *a = masterImage + i * 3, *b = image + i * 3;
        const unsigned short ta = std::max(a[0], std::max(a[1], a[2]));
        if (ta < kLow || ta > kHigh) continue;
        ++samples;
        // A channel the exposure clipped (or lost in its black) differs from
        // the master only where the master's light would not have clipped
        // there (or gone black) too.
        double difference = 0.0;
        for (int c = 0; c < 3; ++c) {
          const float expected = linear[a[c]] * ratio;
          if (b[c] >= kHigh && expected >= 0.9f * linear[kHigh]) continue;
          if (b[c] <= kLow && expected <= 1.1f * linear[kLow]) continue;
          difference += std::fabs(linear[b[c]] / ratio - linear[a[c]]) / (linear[a[c]] + 0.01);
        }
        difference /= 3.0;
        if (difference < kMoved) continue;
        // The merge weight of the last merge: the preview's, read at the
        // same place of the picture for a full-size sample.
        const size_t p = fullSize ? static_cast<size_t>(static_cast<long long>(y) * hp / h) * wp +
                                        static_cast<size_t>(static_cast<long long>(x) * wp / w)
                                  : i;
        int weight = e->WeightMapPrev[p];
        if (ghost != nullptr) weight += 2 * curve[ghost[i] + 32768];
        residue += std::max(32, weight) / 65536.0 * difference;
      }
  }
  return samples > 0 ? residue / static_cast<double>(samples) : -1.0;
}
