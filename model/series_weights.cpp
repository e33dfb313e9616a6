// Global weights of the exposures by weight preset, the two bitmap-congruence
// presets, and the exposure optimisation that spreads the exposures' mean
// luminances over the series' luminance range.

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/progress.h"
#include "engine/align/latitude.h"
#include "engine/align/threshold_bitmap.h"
#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/measure/luminance_stats.h"
#include "model/mtb_size_guard.h"
#include "model/alignment_thread.h"
#include "model/exposure_series.h"

namespace {

constexpr int kOptimizeStep = 7;

bool logOn() { return MP_UI_GetLogOutput() != 0; }

std::string underscores() { return std::string(61, '_'); }

// Task 12: the exposure re-exposed in place towards its target luminance.
void findLatitudeExponentTask(CAlignmentThread &t) {
  t.m_iResult = MP_FindLatitudeExponent(t.m_iWidth, t.m_iHeight, t.m_iPreviewWidth, t.m_iPreviewHeight,
                                        t.m_fLuminance, t.m_fTargetLuminance, t.m_pSource, t.m_pTarget,
                                        t.m_pPreviewSource, t.m_pPreviewTarget);
}

// The bitmap of an exposure as the congruence presets compare it.
void congruenceBitmap(const unsigned short *image, unsigned char *bitmap, unsigned char *work, int w, int h) {
  // The reference and each compared exposure go through these same two steps, which is what makes
  // their bitmaps comparable.
  MP_CreateMTB(-1, image, bitmap, w, h, nullptr, nullptr, nullptr);
  MP_ReduceBitmap(-1, 2, w, h, bitmap, work);
}

}  // namespace

// Dispatches to one preset method, which writes GlobalWeight into the exposures. Index 0 and
// unknown indexes leave the weights untouched.
void CExposureSeries::CalcGlobalHDRWeights(int presetIndex) {
  // Lives until the method returns, so it covers the bitmaps that presets 3 and 4 create further
  // down.
  MTBSizeGuard mtb(4, true);
  const double stamp = MP_GetTimeStamp();
  // The presets that measure the exposures read their luminance through the
  // engine's luminance weights: they are this series' own (from its master,
  // or the options'), never those the last run over another picture left, so
  // the weights depend on the current settings only.
  if (presetIndex >= 2 && presetIndex <= 8 && presetIndex != 5) CreateLuminanceRGBFromMaster();
  switch (presetIndex) {
    case 1: WeightsEqual(); break;
    case 2: WeightsLuminance(); break;
    case 3: WeightsCongruence(); break;
    case 4: WeightsLuminanceCongruence(); break;
    case 5: WeightsMasterDominant(); break;
    case 6: WeightsDarkDominant(); break;
    case 7: WeightsMidtoneDominant(); break;
    case 8: WeightsBrightDominant(); break;
    default: break;  // 0: the user's own weights
  }
  if (logOn()) std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d\n", MP_GetElapsedMs(stamp), presetIndex);
}

void CExposureSeries::WeightsCongruence() { weightsByCongruence(false); }

void CExposureSeries::WeightsLuminanceCongruence() { weightsByCongruence(true); }

// Each exposure's weight is the square of its bitmap's match m with the master's bitmap; with
// luminance, that square is also scaled by a factor between 0.5 and 1 taken from d. It works on
// the previews only and replaces every exposure's GlobalWeight.
void CExposureSeries::weightsByCongruence(bool withLuminance) {
  const int w = WidthPrev, h = HeightPrev;
  if (logOn()) std::printf("%s\nGlobal HDR Weights\n", underscores().c_str());
  if (Exposures.isEmpty() || w <= 0 || h <= 0) return;
  auto *reference = static_cast<unsigned char *>(MP_AllocPixels(w, h, 1));
  auto *bitmap = static_cast<unsigned char *>(MP_AllocPixels(w, h, 1));
  auto *work = static_cast<unsigned char *>(MP_AllocPixels(w, h, 1));
  // Any of the three may have failed; free accepts null, so all are released alike, and the
  // weights stay as they were.
  if (!reference || !bitmap || !work) {
    std::free(reference);
    std::free(bitmap);
    std::free(work);
    return;
  }
  // The three buffers hold exactly w x h, so a preview of another size must not be run through
  // them.
  const auto fits = [w, h](const CExposure *e) { return e->ImagePrev && e->WidthPrev == w && e->HeightPrev == h; };
  // The last master's bitmap is the reference. Without one there is nothing
  // to compare with: every exposure then counts as congruent.
  bool haveReference = false;
  for (const CExposure *e : Exposures) {
    if (!e->Master || !fits(e)) continue;
    congruenceBitmap(e->ImagePrev, reference, work, w, h);
    haveReference = true;
  }
  for (CExposure *e : Exposures) {
    // These defaults give a weight of exactly 1: the luminance factor for d = 0.5 is 1. The
    // master, synthetic exposures and those without a fitting preview keep them.
    float m = 1.0f, d = 0.5f;
    if (!e->Synthetic && !e->Master && haveReference && fits(e)) {
      congruenceBitmap(e->ImagePrev, bitmap, work, w, h);
      m = MP_CompareMTB(reference, bitmap, w, h);
      if (withLuminance)
        d = std::fabs(0.5f - MP_MT_CalcMeanLuminance(static_cast<float>(w), static_cast<float>(h), e->ImagePrev));
    }
    // For m = 0.8 the plain weight is 0.64. With d = 0.03125 the fourth root of 0.0625 is 0.5, the
    // factor 0.75 and the weight 0.48.
    e->GlobalWeight = withLuminance ? (std::pow(2.0f * d, 0.25f) * 0.5f + 0.5f) * m * m : m * m;
  }
  std::free(reference);
  std::free(bitmap);
  std::free(work);
}

// Measures the mean luminance of each fitting preview, fixes the range lo to hi, gives every
// measured exposure a target in that range and lets the alignment threads re-expose it. Synthetic
// exposures and those whose preview is absent or of another size are neither measured nor changed.
void CExposureSeries::OptimizeLatitude() {
  // The console log is off while the optimisation runs and then back as it was.
  const int savedLog = MP_UI_GetLogOutput();
  MP_UI_SetLogOutput(0);
  const double stamp = MP_GetTimeStamp();
  // Registered only when no hook is set, so one installed earlier stays in force. It must be in
  // place before the group runs its tasks.
  if (!GetAlignmentTaskHook(eAT_FIND_LATITUDE_EXPONENT))
    SetAlignmentTaskHook(eAT_FIND_LATITUDE_EXPONENT, findLatitudeExponentTask);

  const auto series = [](const char *key) { return QCoreApplication::translate("CExposureSeries", key); };
  ProgressBeginStep(kOptimizeStep, false);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
  const float exponent = MP_UI_GetHDROptimizeExponent();
  const bool log = logOn();
  if (log)
    std::printf("%s\nOptimizeLatitude(ExposureValue) -> Exponent: %f\n", underscores().c_str(),
                static_cast<double>(exponent));
  ProgressPost(kOptimizeStep, series("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
  ProgressText(kOptimizeStep, series("Belichtungen werden ermittelt"));

  const int w = WidthPrev, h = HeightPrev;
  const int count = static_cast<int>(Exposures.size());
  struct Measured {
    CExposure *exposure;
    float luminance;
  };
  QList<Measured> measured;
  // Starts inverted, so the first measured luminance between 0 and 1 sets both ends. With nothing
  // measured they stay 1 and 0, and the test for j > 2 skips the rest.
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < count; ++i) {
    CExposure *e = Exposures[i];
    if (!e->Synthetic && e->ImagePrev && e->WidthPrev == w && e->HeightPrev == h) {
      const float l = MP_CalcMeanLuminance(static_cast<float>(w), static_cast<float>(h), e->ImagePrev);
      measured.append({e, l});
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
    ProgressValue(kOptimizeStep, 0.1f * static_cast<float>(i) / static_cast<float>(count));
  }
  const int j = static_cast<int>(measured.size());
  if (log)
    std::printf("Bilder: %d Min: %f Max: %f\n", j, static_cast<double>(lo), static_cast<double>(hi));
  // Too narrow a range is widened: for values between 0 and 1 the first power lowers lo and the
  // second raises hi. 0.25 and 0.30 become about 0.10 and 0.49. Since the ends only move outwards,
  // every measured luminance still passes the range test below.
  if (hi - lo < 0.1f) {
    lo = std::pow(lo, 1.6666666f);
    hi = std::pow(hi, 0.6f);
    if (log) std::printf("Belichtungsdistanz vergrößern Min: %f Max: %f\n", static_cast<double>(lo), static_cast<double>(hi));
  }

  size_t scratch = 0;
  // Fewer than three measured exposures are left alone, which also keeps j - 1 above zero in the
  // target formula. The order of the conditions matters: MP_PixelBytes fills in scratch before the
  // buffer of that size is requested.
  if (j > 2 && MP_PixelBytes(w, h, 6, &scratch) && MP_UI_GetScratchBuffer(scratch)) {
    CAlignmentThreadGroup group(j);
    QList<CExposure *> moved;
    int k = 0;
    // Walks the series in its own order, so k, and with it the target, follows an exposure's place
    // in the series and not its measured luminance.
    for (int i = 0; i < count; ++i) {
      for (const Measured &m : measured) {
        if (m.exposure != Exposures[i] || m.luminance < lo || m.luminance > hi) continue;
        // The first exposure gets lo and the last hi. For lo 0.2, hi 0.6 and three exposures,
        // exponent 1 gives 0.2, 0.4 and 0.6, while exponent 2 moves the middle one down to 0.3.
        const float target =
            lo + (hi - lo) * std::pow(static_cast<float>(k) / static_cast<float>(j - 1), exponent);
        if (log)
          std::printf("%s %6.4f dlum: %6.4f\n", m.exposure->FileName.toUtf8().constData(),
                      static_cast<double>(m.luminance), static_cast<double>(target));
        CAlignmentThread *t = group.AddTask(eAT_FIND_LATITUDE_EXPONENT);
        t->m_pExposure = m.exposure;
        t->m_iWidth = Width;
        t->m_iHeight = Height;
        t->m_iPreviewWidth = w;
        t->m_iPreviewHeight = h;
        // The task is told the series' Width and Height, so an image of another size is withheld
        // as null and only the preview is handed over.
        const bool full = m.exposure->Width == Width && m.exposure->Height == Height;
        t->m_pSource = t->m_pTarget = full ? m.exposure->Image : nullptr;
        // Source and target are the same buffer, so the exposure's former pixels are overwritten
        // and no copy is kept here.
        t->m_pPreviewSource = t->m_pPreviewTarget = m.exposure->ImagePrev;
        t->m_fLuminance = m.luminance;
        t->m_fTargetLuminance = target;
        moved.append(m.exposure);
        ++k;
      }
      ProgressValue(kOptimizeStep, 0.7f * static_cast<float>(i) / static_cast<float>(count) + 0.1f);
    }
    // The tasks hold bare pointers to the exposures' pixels, which must therefore stay allocated
    // while the group works.
    group.RunAll();
    if (log)
      for (const CExposure *e : moved)
        std::printf("%s %6.4f\n", e->FileName.toUtf8().constData(),
                    static_cast<double>(MP_CalcMeanLuminance(static_cast<float>(w), static_cast<float>(h), e->ImagePrev)));
  }

  ProgressPost(kOptimizeStep, series("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
  if (log) std::printf("%6.2f ms OptimizeLatitude Full\n", MP_GetElapsedMs(stamp));
  MP_UI_SetLogOutput(savedLog);
}
