#include "model/series_float_fusion.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/platform.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/linear_radiance.h"
#include "engine/merge/moved_light.h"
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
// when the bracket cannot tell (no shadows both neighbours see). With
// `leaveOutMovers` a moving object's pixels do not count.
int exposureEncoding(const SRadianceInput &input, bool leaveOutMovers) {
  const int step = sampleStep(input.width, input.height);
  double mismatch[2] = {0.0, 0.0};
  int pairs = 0;
  for (int i = 1; i < input.count; ++i) {
    float a[2], b[2];
    greenLevels(input, i - 1, a);
    greenLevels(input, i, b);
    const double srgb = MP_RadianceEncodingMismatch(input.images[i - 1], input.images[i], input.width, input.height,
                                                    input.gamma, step, MP_RADIANCE_SRGB, a, b, leaveOutMovers);
    const double gamma =
        MP_RadianceEncodingMismatch(input.images[i - 1], input.images[i], input.width, input.height, input.gamma,
                                    step, MP_RADIANCE_GAMMA, a, b, leaveOutMovers);
    if (srgb < 0.0 || gamma < 0.0) continue;
    mismatch[MP_RADIANCE_SRGB] += srgb;
    mismatch[MP_RADIANCE_GAMMA] += gamma;
    ++pairs;
  }
  return pairs > 0 && mismatch[MP_RADIANCE_GAMMA] < mismatch[MP_RADIANCE_SRGB] ? MP_RADIANCE_GAMMA
                                                                                : MP_RADIANCE_SRGB;
}

float neighbourRatio(const SRadianceInput &input, int ia, int ib, const CExposure &a, const CExposure &b,
                     bool leaveOutMovers) {
  float levelsA[2], levelsB[2];
  greenLevels(input, ia, levelsA);
  greenLevels(input, ib, levelsB);
  const int width = input.width, height = input.height;
  const float gamma = input.gamma;
  const float measured = MP_RadianceExposureRatio(input.images[ia], input.images[ib], width, height, gamma,
                                                  sampleStep(width, height), input.encoding, levelsA, levelsB,
                                                  leaveOutMovers);
  if (measured > 0.0f) return measured;
  if (a.ExposureSeconds > 0.0f && b.ExposureSeconds > 0.0f) return b.ExposureSeconds / a.ExposureSeconds;
  if (a.AvgLuminance > 0.0f && b.AvgLuminance > 0.0f) return std::pow(b.AvgLuminance / a.AvgLuminance, gamma);
  return 1.0f;
}

// The curve and the brightness factors of the exposures in `input` (their
// pictures and recorded levels filled in), against `reference`; with
// `leaveOutMovers` (the 32-bit merge) a moving object's pixels do not
// count in the curve or the factors.
void MeasureFactors(SRadianceInput &input, const QList<CExposure *> &exposures, int reference,
                    bool leaveOutMovers = false) {
  // Read with the wrong curve, the shadows lose their level: sRGB taken for
  // the display gamma holds a dark door at a third of its light.
  input.encoding = exposureEncoding(input, leaveOutMovers);
  input.factors[reference] = 1.0f;
  for (int i = reference + 1; i < input.count; ++i)
    input.factors[i] =
        input.factors[i - 1] * neighbourRatio(input, i - 1, i, *exposures[i - 1], *exposures[i], leaveOutMovers);
  for (int i = reference - 1; i >= 0; --i)
    input.factors[i] =
        input.factors[i + 1] / neighbourRatio(input, i, i + 1, *exposures[i], *exposures[i + 1], leaveOutMovers);
}

// The pictures and recorded levels of the exposures, at preview or full size.
void FillPictures(SRadianceInput &input, const QList<CExposure *> &exposures, bool preview) {
  input.count = static_cast<int>(exposures.size());
  input.gamma = MP_UI_GetGamma();
  for (int i = 0; i < input.count; ++i) {
    const CExposure *e = exposures[i];
    input.images[i] = preview ? e->ImagePrev : e->Image;
    input.weights[i] = preview ? e->WeightMapPrev : e->WeightMap;
    input.ghostWeights[i] = preview ? e->ManualWeightMapPrev : e->ManualWeightMap;
    for (int k = 0; k < 3; ++k) {
      input.recordedLow[i][k] = e->RecordedLow[k];
      input.recordedHigh[i][k] = e->RecordedHigh[k];
    }
  }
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
  FillPictures(input, active, preview);
  for (int i = 0; i < input.count; ++i)
    if (input.images[i] == nullptr) return false;
  // The full-size merge weights are made by a merge at full size only:
  // after merges in the preview mode alone, or none, they are all zero.
  // Every exposure's weight would then be the floor of 32, which the ghost
  // weights cannot lower: a moving object's copies would stay in and the
  // master's own would be mixed with the other exposures' background (a
  // walker's jacket kept a fifth of its light). Without merge weights the
  // exposures weigh alike and the ghost weights act on that. A merged map
  // is not zero in its first samples, so the check costs nothing then.
  if (!preview) {
    bool merged = false;
    for (int i = 0; i < input.count && !merged; ++i)
      merged = input.weights[i] != nullptr &&
               !Platform::AllZero(input.weights[i], static_cast<size_t>(width) * static_cast<size_t>(height) * 2);
    if (!merged)
      for (int i = 0; i < input.count; ++i) input.weights[i] = nullptr;
  }
  MeasureFactors(input, active, FloatFusionReference(active), true);
  // FreeImage keeps the rows bottom up: image row 0 is the last scan line.
  auto *firstRow = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, height - 1));
  const long long stride = -static_cast<long long>(FreeImage_GetPitch(bitmap) / sizeof(float));
  MP_EngineRunLock lock;
  // The ghost weights act through the curve of the merge's intensity, as in
  // the 16-bit merge.
  MP_calcSignedCurveTable(CurrentMergeSettings().DeGhostBlend);
  input.ghostCurve = MP_GetSignedCurveTable();
  if (MP_MergeLinearRadiance(&input, firstRow, stride)) return true;
  // A file widened from the 16-bit picture would only look like one that
  // holds the light.
  if (refusal != nullptr)
    *refusal = QCoreApplication::translate("CExposureSeries",
                                           "Das Licht der Belichtungsreihe ließ sich nicht zusammenführen: zu wenig "
                                           "Speicher, oder die Helligkeit einer Belichtung liegt mehr als 100 "
                                           "Blendenstufen von der der anderen entfernt. Es wurde keine 32-Bit-Datei "
                                           "geschrieben.");
  return false;
}

namespace {

bool PreviewsFit(const CExposureSeries &series, const CExposure *e) {
  return e->ImagePrev != nullptr && e->WidthPrev == series.WidthPrev && e->HeightPrev == series.HeightPrev;
}

// Every `step`-th sample of every `step`-th row when a picture of w x h is
// read about 250,000 times.
int SampleStep(int w, int h) { return std::max(1, static_cast<int>(std::sqrt(static_cast<double>(w) * h / 250000.0))); }

}  // namespace

float SSeriesLight::ratio(const CExposure *e) const {
  for (const auto &r : ratios)
    if (r.first == e) return r.second;
  return 0.0f;
}

const float *SSeriesLight::linear() const { return MP_MovedLightTable(encoding, gamma); }

bool SSeriesLight::map(const CExposureSeries &series, const CExposure &master, const CExposure *e,
                       SMovedLightMap &out) const {
  const float r = ratio(e);
  if (r == 0.0f || !PreviewsFit(series, &master) || !PreviewsFit(series, e)) return false;
  return MP_MovedLightMatched(master.ImagePrev, e->ImagePrev, series.WidthPrev, series.HeightPrev,
                              SampleStep(series.WidthPrev, series.HeightPrev), r, linear(), out);
}

SSeriesLight SeriesPreviewLight(const CExposureSeries &series, const CExposure &master) {
  SSeriesLight light;
  light.gamma = MP_UI_GetGamma();
  const int w = series.WidthPrev, h = series.HeightPrev;
  if (w < 1 || h < 1 || !PreviewsFit(series, &master)) return light;
  // The active exposures the merge reads, with the master among them.
  QList<CExposure *> chain;
  int reference = -1;
  for (CExposure *e : series.Exposures) {
    if (e == nullptr || chain.size() >= MP_RADIANCE_MAX_IMAGES) continue;
    if (e != &master && (!e->Active || !PreviewsFit(series, e))) continue;
    if (e == &master) reference = static_cast<int>(chain.size());
    chain.append(e);
  }
  if (reference < 0) return light;
  SRadianceInput input{};
  input.width = w;
  input.height = h;
  FillPictures(input, chain, true);
  MeasureFactors(input, chain, reference);
  light.encoding = input.encoding;
  for (int i = 0; i < input.count; ++i)
    if (i != reference && std::isfinite(input.factors[i]) && input.factors[i] > 0.0f)
      light.ratios.emplace_back(chain[i], input.factors[i]);
  // Exposures outside the merge: against the master directly.
  for (const CExposure *e : series.Exposures) {
    if (e == nullptr || e == &master || chain.contains(const_cast<CExposure *>(e)) || !PreviewsFit(series, e)) continue;
    const float ratio = MP_RadianceExposureRatio(master.ImagePrev, e->ImagePrev, w, h, light.gamma, SampleStep(w, h),
                                                 light.encoding);
    if (ratio > 0.0f && std::isfinite(ratio)) light.ratios.emplace_back(e, ratio);
  }
  return light;
}

double SeriesGhostResidue(const CExposureSeries &series, bool fullSize) {
  const CExposure *master = series.MasterExposure;
  const int wp = series.WidthPrev, hp = series.HeightPrev;
  if (master == nullptr || wp < 1 || hp < 1 || !PreviewsFit(series, master)) return -1.0;
  const int w = fullSize ? series.Width : wp, h = fullSize ? series.Height : hp;
  if (fullSize && (master->Image == nullptr || w < 1 || h < 1 || master->Width != w || master->Height != h))
    return -1.0;
  const unsigned short *masterImage = fullSize ? master->Image : master->ImagePrev;
  const short *curve = MP_GetSignedCurveTable();
  const int step = SampleStep(w, h);
  const SSeriesLight light = SeriesPreviewLight(series, *master);
  SMovedLightMap map;
  double residue = 0.0;
  long samples = 0;
  for (const CExposure *e : series.Exposures) {
    const unsigned short *image = fullSize ? e->Image : e->ImagePrev;
    const short *ghost = fullSize ? e->ManualWeightMap : e->ManualWeightMapPrev;
    if (e->WeightMapPrev == nullptr || image == nullptr || (fullSize && (e->Width != w || e->Height != h))) continue;
    if (!e->Active || !light.map(series, *master, e, map)) continue;
    for (int y = 0; y < h; y += step)
      for (int x = 0; x < w; x += step) {
        const size_t i = static_cast<size_t>(y) * w + x;
        const unsigned short *a = masterImage + i * 3;
        const unsigned short ta = MP_BrightestChannel(a);
        if (ta < kMovedWellLow || ta > kMovedWellHigh) continue;
        ++samples;
        const double difference = MP_MovedLightDifference(a, image + i * 3, map);
        // Moved as the detection tells it: an edge a pixel off, a sample's
        // grain or a neighbour's clipped light is no copy.
        if (difference < kMovedLight || !MP_MovedLightAt(masterImage, image, w, h, x, y, map)) continue;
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

std::vector<double> SeriesStillBrightness(const CExposureSeries &series) {
  constexpr int kCells = kStillBrightnessRegions * 8;  // cells per side of the picture
  const CExposure *master = series.MasterExposure;
  const int wp = series.WidthPrev, hp = series.HeightPrev, w = series.Width, h = series.Height;
  if (master == nullptr || wp < 1 || hp < 1 || w < 1 || h < 1 || series.Image == nullptr ||
      !PreviewsFit(series, master))
    return {};
  // Where any active exposure differs from the master like a moved object,
  // on a grid of cells over the previews: a cell with a twentieth of its
  // judged samples moved holds a moving object.
  std::vector<int> judged(kCells * kCells, 0), moved(kCells * kCells, 0);
  const int previewStep = SampleStep(wp, hp);
  const SSeriesLight light = SeriesPreviewLight(series, *master);
  SMovedLightMap map;
  for (const CExposure *e : series.Exposures) {
    if (!e->Active || !light.map(series, *master, e, map)) continue;
    for (int y = 0; y < hp; y += previewStep)
      for (int x = 0; x < wp; x += previewStep) {
        const size_t i = static_cast<size_t>(y) * wp + x;
        const unsigned short *a = master->ImagePrev + i * 3, *b = e->ImagePrev + i * 3;
        const unsigned short ta = MP_BrightestChannel(a), tb = MP_BrightestChannel(b);
        // Clipped or black in both, nothing can be told.
        if ((ta < kMovedWellLow || ta > kMovedWellHigh) && (tb < kMovedWellLow || tb > kMovedWellHigh)) continue;
        const size_t cell = static_cast<size_t>(y * kCells / hp) * kCells + static_cast<size_t>(x * kCells / wp);
        ++judged[cell];
        if (MP_MovedLightAt(master->ImagePrev, e->ImagePrev, wp, hp, x, y, map)) ++moved[cell];
      }
  }
  // The merge changes the picture around what it takes from fewer
  // exposures as far as its correction of the brightness reaches (a tenth
  // of the longer side): the cells within an eighth of it stay out.
  const double reach = std::max(w, h) / 8.0;
  const int reachX = static_cast<int>(std::ceil(reach * kCells / w)), reachY = static_cast<int>(std::ceil(reach * kCells / h));
  std::vector<char> still(kCells * kCells, 1);
  for (int cy = 0; cy < kCells; ++cy)
    for (int cx = 0; cx < kCells; ++cx) {
      const size_t cell = static_cast<size_t>(cy) * kCells + cx;
      if (judged[cell] == 0 || moved[cell] * 20 < judged[cell]) continue;
      for (int y = std::max(0, cy - reachY); y <= std::min(kCells - 1, cy + reachY); ++y)
        for (int x = std::max(0, cx - reachX); x <= std::min(kCells - 1, cx + reachX); ++x)
          still[static_cast<size_t>(y) * kCells + x] = 0;
    }
  // The mean level of the full-size result per region over its still cells.
  constexpr int kRegions = kStillBrightnessRegions;
  std::vector<double> sum(kRegions * kRegions, 0.0);
  std::vector<long> count(kRegions * kRegions, 0), all(kRegions * kRegions, 0);
  const int step = SampleStep(w, h);
  for (int y = 0; y < h; y += step)
    for (int x = 0; x < w; x += step) {
      const int cx = static_cast<int>(static_cast<long long>(x) * kCells / w);
      const int cy = static_cast<int>(static_cast<long long>(y) * kCells / h);
      const size_t region = static_cast<size_t>(cy / 8) * kRegions + static_cast<size_t>(cx / 8);
      ++all[region];
      if (!still[static_cast<size_t>(cy) * kCells + cx]) continue;
      const unsigned short *p = series.Image + (static_cast<size_t>(y) * w + x) * 3;
      sum[region] += (p[0] + p[1] + p[2]) / (3.0 * 257.0);
      ++count[region];
    }
  std::vector<double> levels(kRegions * kRegions, std::nan(""));
  for (size_t r = 0; r < levels.size(); ++r)
    if (count[r] > 0 && count[r] * 4 >= all[r]) levels[r] = sum[r] / static_cast<double>(count[r]);
  return levels;
}

double StillBrightnessShift(const std::vector<double> &a, const std::vector<double> &b) {
  if (a.size() != b.size()) return -1.0;
  double largest = -1.0;
  for (size_t r = 0; r < a.size(); ++r)
    if (!std::isnan(a[r]) && !std::isnan(b[r])) largest = std::max(largest, std::fabs(a[r] - b[r]));
  return largest;
}
