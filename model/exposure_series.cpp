/*
 * Keeps the exposures of one HDR series as an owned list, with their master, weights, preview size
 * and a snapshot that tells whether a merge is out of date. Pictures enter through AddExposure,
 * which takes over the bitmap and holds later pictures to the size of the first; it neither sorts
 * nor chooses a master. UpdateMaster picks the master by luminance, and SetMaster then derives the
 * synthetic exposures from it again. The luminance-based weight presets measure the preview
 * images, so these have to match the series' preview size. Main series also share a static list
 * from which the destructor picks the next current one.
 */
#include "model/exposure_series.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "services/progress.h"
#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/pipeline/current_series.h"
#include "engine/primitives/resample.h"
#include "services/global_options.h"
#include "engine/measure/estimators.h"
#include "engine/measure/luminance_stats.h"
#include "model/hosts/panel_hosts.h"
#include "model/image_file_guard.h"

// The current main series; null before the first one is constructed and after the last one has
// been destroyed. Changes go through setCurrentSeries.
CExposureSeries *g_pExposureSeries = nullptr;

namespace {

// Main series alive, in construction order.
QList<CExposureSeries *> &liveSeries() {
  // Built on first use, so a series constructed during static initialisation already finds a valid
  // list.
  static QList<CExposureSeries *> list;
  return list;
}

// Sets the global pointer and the pipeline's current series together, so that the two do not name
// different series.
void setCurrentSeries(CExposureSeries *series) {
  g_pExposureSeries = series;
  PP_SetCurrentSeries(series);
}

// The context has to stay the one the translations are filed under; without a match, translate
// returns the German key itself.
QString seriesText(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

void postAboutFile(int key, const QString &fileName, const QString &text, int type) {
  ProgressText(key, fileName + QStringLiteral(": ") + text, type);
}

// Floats compared exactly; a NaN on either side is a difference.
bool same(float a, float b) { return a == b; }

// Sorts ascending in place. Only a strictly greater neighbour is swapped, so exposures of equal
// luminance keep their order. Each pass moves the brightest remaining one to the end, which is why
// the inner loop shrinks by pass, and a pass without a swap ends the sort early.
void bubbleByLuminance(QList<CExposure *> &list) {
  const qsizetype n = list.size();
  if (n < 2) return;
  for (qsizetype pass = 0; pass < n - 1; ++pass) {
    bool swapped = false;
    for (qsizetype k = 0; k + 1 < n - pass; ++k) {
      if (list[k]->AvgLuminance > list[k + 1]->AvgLuminance) {
        list.swapItemsAt(k, k + 1);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

}  // namespace

// ---------------------------------------------------------------------------
// SMergeState

void SMergeState::Reset() {
  // An empty snapshot has Count 0, so a series holding exposures cannot match it and counts as
  // changed until the next Capture.
  for (int i = 0; i < kSlots; ++i) {
    Exposures[i] = nullptr;
    AvgLuminance[i] = 0.0f;
    GlobalWeight[i] = 0.0f;
    Active[i] = false;
    Master[i] = false;
    Synthetic[i] = false;
    ExposureValue[i] = 0.0f;
  }
  MergeKernel.clear();
  std::memset(MergeParameters, 0, sizeof(MergeParameters));
  Count = 0;
}

// At most kSlots exposures are copied, but Count takes the full number, which lets Matches
// recognise a series that did not fit. Slots beyond a shorter list keep older values; Matches does
// not read them, as it stops at Count.
void SMergeState::Capture(const CExposureSeries &series) {
  const int count = static_cast<int>(series.Exposures.size());
  for (int i = 0; i < std::min(count, kSlots); ++i) {
    const CExposure *e = series.Exposures.at(i);
    // The pointer serves as an identity to compare in Matches, which does not look through it; the
    // exposure still belongs to the series.
    Exposures[i] = const_cast<CExposure *>(e);
    AvgLuminance[i] = e->AvgLuminance;
    GlobalWeight[i] = e->GlobalWeight;
    Active[i] = e->Active;
    Master[i] = e->Master;
    Synthetic[i] = e->Synthetic;
    ExposureValue[i] = e->ExposureValue;
  }
  Count = count;
  MergeKernel = series.MergeKernel;
  std::memcpy(MergeParameters, series.MergeParameters, sizeof(MergeParameters));
}

// Compares slot by slot, so a changed order counts as a difference even when the same exposures
// are present. A series larger than kSlots does not match, since its tail was not recorded, and is
// therefore reported as changed.
bool SMergeState::Matches(const CExposureSeries &series) const {
  const int count = static_cast<int>(series.Exposures.size());
  if (count != Count || count > kSlots) return false;
  for (int i = 0; i < count; ++i) {
    const CExposure *e = series.Exposures.at(i);
    if (Exposures[i] != e || !same(AvgLuminance[i], e->AvgLuminance) || !same(GlobalWeight[i], e->GlobalWeight) ||
        Active[i] != e->Active || Master[i] != e->Master || Synthetic[i] != e->Synthetic ||
        !same(ExposureValue[i], e->ExposureValue))
      return false;
  }
  if (MergeKernel != series.MergeKernel) return false;
  for (int r = 0; r < kMergeParameterRows; ++r)
    for (int c = 0; c < kMergeParameterColumns; ++c)
      if (!same(MergeParameters[r][c], series.MergeParameters[r][c])) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Construction

CExposureSeries::CExposureSeries(ERole role) : IExposure(), IProject(role == eMAIN_SERIES), m_eRole(role) {
  // Only a main series enters the live list and becomes current; a series of another role leaves
  // the global pointer alone. The previous main series stays listed and can become current again
  // when this one ends.
  Exposures.reserve(kMaxExposures);
  MergeState.Reset();
  std::memset(MergeParameters, 0, sizeof(MergeParameters));
  if (m_eRole == eMAIN_SERIES) {
    liveSeries().append(this);
    setCurrentSeries(this);
  }
}

CExposureSeries::~CExposureSeries() {
  // The series owns its exposures, so one that is to outlive it has to be taken out first with
  // deleteExposure false.
  for (CExposure *e : Exposures) delete e;
  Exposures.clear();
  MasterExposure = nullptr;
  std::free(DepthMap);
  DepthMap = nullptr;
  // A reserve still held would otherwise be lost with the series.
  std::free(LoadReserve);
  LoadReserve = nullptr;
  LoadReserveCount = 0;
  // Has to come before the choice of a successor below, or last() could return the series being
  // destroyed. For a series that was never listed it does nothing.
  liveSeries().removeOne(this);
  // Only the series that is current hands the pointer on: to the most recent
  // series still alive, so that a temporary series ending (or an old one
  // replaced by a newer one) never leaves the program without its series.
  if (g_pExposureSeries == this) setCurrentSeries(liveSeries().isEmpty() ? nullptr : liveSeries().last());
}

// ---------------------------------------------------------------------------
// Adding, removing, ordering

bool CExposureSeries::AddExposure(SLoadEntry entry) {
  // Takes ownership of the bitmap in the entry. The result tells whether the series is full, not
  // whether the picture was added, so a refused picture can still give false and loading may go
  // on.
  FIBITMAP *bitmap = entry.Bitmap;
  if (Exposures.size() >= kMaxExposures) {
    ProgressText(0, seriesText("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
    if (bitmap) FreeImage_Unload(bitmap);
    return true;
  }
  // An allocation that fails while the picture is taken (its exposure, the
  // texts about it) leaves this picture out with that cause, never the
  // program; the bitmap is released unless the preparation took it.
  CExposure *exposure = nullptr;
  bool handedOn = false;
  try {
    return addExposure(entry, bitmap, exposure, handedOn);
  } catch (const std::bad_alloc &) {
    delete exposure;
    if (!handedOn && bitmap) FreeImage_Unload(bitmap);
    ProgressText(2, OutOfMemoryRefusal(entry.FilePath), 2);
    return IsFull();
  }
}

// Both reference parameters report progress to the handler in AddExposure: exposure is non-null
// while the object still has to be deleted, and handedOn is true once the bitmap is no longer the
// caller's to unload.
bool CExposureSeries::addExposure(const SLoadEntry &entry, FIBITMAP *bitmap, CExposure *&exposure, bool &handedOn) {
  exposure = new CExposure();
  if (!exposure->Load(entry.FilePath, bitmap)) {
    delete exposure;
    // Cleared after each delete, so that an allocation failing later cannot make the handler
    // delete the same object twice.
    exposure = nullptr;
    return IsFull();
  }
  if (!Exposures.isEmpty()) {
    if (MP_UI_GetLogOutput())
      std::printf("  Size Match (Series - New Image): %d,%d - %d,%d\n", Width, Height, exposure->Width,
                  exposure->Height);
    // The sizes must be identical, with no scaling or tolerance: in a series of 6000 by 4000, a
    // picture of 4000 by 6000 is refused.
    if (exposure->Width != Width || exposure->Height != Height) {
      // The message is composed while exposure and bitmap still count as held. If its strings
      // cannot be allocated, the handler releases both; handedOn is set only after that, just
      // before the unload here.
      postAboutFile(1, exposure->FileName, seriesText("Die geladene Bilddatei hat nicht die passene Auflösung."), 2);
      delete exposure;
      exposure = nullptr;
      handedOn = true;
      FreeImage_Unload(bitmap);
      return IsFull();
    }
  } else if (exposure->Width < 500 || exposure->Height < 500) {
    // The minimum is checked for the first picture only, since later ones must equal its size.
    // Both sides need at least 500 pixels, so 499 by 2000 is refused.
    postAboutFile(1, exposure->FileName, seriesText("Die geladene Bilddatei hat eine zu geringe Auflösung."), 2);
    delete exposure;
    exposure = nullptr;
    handedOn = true;
    FreeImage_Unload(bitmap);
    return IsFull();
  }
  // Set before the call because Prepare takes over the bitmap; if it throws, the handler deletes
  // the exposure but must not unload the bitmap again.
  handedOn = true;
  if (!exposure->Prepare(bitmap, entry.PreviewLuminance)) {
    // An unreadable image has already been reported by the exposure.
    if (exposure->LastFailure() == CExposure::eCANCELLED)
      ProgressText(2, QCoreApplication::translate("IExposure", "Vorbereitung abgebrochen."), 1);
    else if (exposure->LastFailure() != CExposure::eUNREADABLE)
      // Which picture is left out of the series, and why.
      postAboutFile(2, exposure->FileName,
                    QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
    delete exposure;
    exposure = nullptr;
    return IsFull();
  }
  // The first image sets the series' size once it has been taken.
  if (Exposures.isEmpty()) {
    Width = exposure->Width;
    Height = exposure->Height;
    WidthPrev = exposure->WidthPrev;
    HeightPrev = exposure->HeightPrev;
  }
  // The local pointer is cleared only after the append, so an append that throws leaves the
  // exposure for the handler to delete.
  Exposures.append(exposure);
  exposure = nullptr;  // the series' own now
  return IsFull();
}

// Skips loading and the size comparison and has its own limit, kMaxUncheckedExposures. On true the
// series owns the exposure; on false it stays with the caller. Unlike AddExposure it sorts at
// once, so indexes held from before may point to other exposures.
bool CExposureSeries::AddExposureUnchecked(CExposure *exposure) {
  if (!exposure || Exposures.size() >= kMaxUncheckedExposures) return false;
  if (Exposures.isEmpty()) {
    Width = exposure->Width;
    Height = exposure->Height;
    WidthPrev = exposure->WidthPrev;
    HeightPrev = exposure->HeightPrev;
  }
  Exposures.append(exposure);
  SortByLuminance();
  return true;
}

// The exposure must be in the list, which both callers check first. MasterExposure is cleared
// before the delete, because SetMaster later writes to the old master through that pointer.
void CExposureSeries::removeEntry(CExposure *exposure, bool deleteExposure) {
  Exposures.removeAt(Exposures.indexOf(exposure));
  if (MasterExposure == exposure) MasterExposure = nullptr;
  if (deleteExposure) delete exposure;
}

// The master is refused unless allowMaster is set. After a removal the master is chosen anew and
// the series merged, but not when the list has become empty.
void CExposureSeries::RemoveExposure(CExposure *exposure, bool deleteExposure, bool allowMaster) {
  if (!exposure || (!allowMaster && exposure == MasterExposure)) return;
  if (!Exposures.contains(exposure)) return;
  removeEntry(exposure, deleteExposure);
  if (!Exposures.isEmpty()) {
    UpdateMaster();
    CreateHDR(false);
  }
}

// The update flag has two effects: it permits removing the master and it has a new one chosen
// afterwards. With update false the master can't be removed, so the present one stays valid.
void CExposureSeries::RemoveExposureWithoutMerge(CExposure *exposure, bool deleteExposure, bool update) {
  if (!exposure || (!update && exposure == MasterExposure)) return;
  if (!Exposures.contains(exposure)) return;
  removeEntry(exposure, deleteExposure);
  if (!Exposures.isEmpty() && update) UpdateMaster();
}

void CExposureSeries::SwapExposures(int i, int j) {
  const int n = static_cast<int>(Exposures.size());
  if (i == j || i < 0 || j < 0 || i >= n || j >= n) return;
  Exposures.swapItemsAt(i, j);
}

void CExposureSeries::SortByLuminance() { bubbleByLuminance(Exposures); }

// ---------------------------------------------------------------------------
// Master and synthetic exposures

void CExposureSeries::UpdateMaster() {
  // Only exposures that are not synthetic can be chosen, since synthetic ones are derived from the
  // master. Candidates are sorted in a list of their own, so the series' order stays as it is. If
  // all exposures are synthetic, nothing is chosen.
  QList<CExposure *> candidates;
  for (CExposure *e : Exposures) {
    if (e->Synthetic) continue;
    e->Master = false;
    candidates.append(e);
  }
  if (candidates.isEmpty()) return;
  bubbleByLuminance(candidates);
  const int n = static_cast<int>(candidates.size());
  const bool log = MP_UI_GetLogOutput() != 0;
  if (log) std::printf("UpdateMaster()\n");

  const int mode = ExposurePanelMasterMode();
  // The middle candidate serves modes outside 1 to 6, and modes 1 to 3 when no candidate lies
  // closer than 1.0 to the base.
  int i = n / 2;
  if (mode >= 1 && mode <= 3) {
    float lo = 0.0f, hi = 0.0f;
    bool any = false;
    for (int k = 0; k < n; ++k) {
      const float l = candidates[k]->AvgLuminance;
      const bool inRange = l >= 0.07f && l <= 0.9f;
      if (log) std::printf("%sExposure: %d - Lum: %f\n", inRange ? "->" : "  ", k, l);
      if (!inRange) continue;
      if (!any || l < lo) lo = l;
      if (!any || l > hi) hi = l;
      any = true;
    }
    // The base lies nearer the dark end of the usable range, and is 0.25 if no candidate is
    // usable. With luminances 0.05, 0.1, 0.3 and 0.8 the first is out of range, so the base is 0.7
    // * 0.1 + 0.3 * 0.8 = 0.31 and index 2 is nearest.
    const float base = any ? 0.7f * lo + 0.3f * hi : 0.25f;
    if (log) std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", lo, hi, base);
    float best = 1.0f;
    // All candidates compete here, including those outside the range above. On a tie the darker
    // one wins, because only a strictly smaller distance replaces the best.
    for (int k = 0; k < n; ++k) {
      const float distance = std::fabs(candidates[k]->AvgLuminance - base);
      if (distance < best) {
        best = distance;
        i = k;
      }
    }
    // Modes 1 and 3 move one step darker or brighter than the nearest candidate and stay put at
    // the ends. In the example above mode 1 gives index 1, mode 2 index 2 and mode 3 index 3.
    if (mode == 1 && i > 0) --i;
    if (mode == 3 && i < n - 1) ++i;
  } else if (mode >= 4 && mode <= 6) {
    // These modes go by position alone. With four candidates k is 1, so modes 4, 5 and 6 give 0, 1
    // and 2; the clamp matters for short lists, where a single candidate gives 0 in each mode.
    const int k = (n - 1) / 2;
    i = std::clamp(k + (mode - 5), 0, n - 1);
  }
  CExposure *chosen = candidates[i];
  if (log) std::printf("Masterindex: %d (%d) - Lum: %f\n", i, n, chosen->AvgLuminance);
  SetMaster(chosen);
}

void CExposureSeries::SetMaster(CExposure *exposure) {
  if (!exposure) return;
  CExposure *old = MasterExposure;
  // Clearing the old flag before setting the new one keeps Master true when the same exposure is
  // chosen again.
  if (old) old->Master = false;
  MasterExposure = exposure;
  exposure->Master = true;
  // Synthetic exposures depend on the master's picture, so they are derived again only when the
  // master really changes.
  if (old != exposure) {
    UpdateSyntheticExposures();
    QMap<int, QString> titles, tables;
    exposure->GetMetadata(titles, tables);
  }
}

void CExposureSeries::UpdateSyntheticExposures() {
  // Re-exposing without a master would reload the file instead.
  if (!MasterExposure) return;
  for (CExposure *e : Exposures)
    if (e->Synthetic && e != MasterExposure) e->ReExpose(MasterExposure, e->ExposureValue);
}

// With an exposure given, switches it between its own file and a picture derived from the master;
// the master itself is left alone. With null, creates a new synthetic exposure from the master. As
// in AddExposure, the result says whether the series is full.
bool CExposureSeries::SyntheticExposure(CExposure *exposure, float exposureValue, bool append, bool merge) {
  if (exposure) {
    if (exposure == MasterExposure || !Exposures.contains(exposure)) return IsFull();
    if (exposure->Synthetic) {
      if (!exposure->ReExpose(nullptr, -1.0f)) {
        RemoveExposure(exposure, true, false);
        return IsFull();
      }
      // The exposure is a candidate for master again, so the choice is repeated. Sorting comes
      // last because a new master re-exposes the synthetic exposures and their luminance may
      // shift.
      UpdateMaster();
      SortByLuminance();
    } else {
      // Without a master there is nothing to re-expose from; the exposure stays.
      if (!MasterExposure) return IsFull();
      if (!exposure->ReExpose(MasterExposure, -1.0f)) {
        RemoveExposure(exposure, true, false);
        return IsFull();
      }
    }
  } else {
    if (IsFull()) return true;
    AcquireLoadReserve();
    if (!LoadReserve) {
      // Which picture is left out of the series, and why.
      postAboutFile(2, exposure->FileName,
                    QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
      ReleaseLoadReserve();
      return false;
    }
    auto *created = new CExposure();
    const bool ok = MasterExposure && created->ReExpose(MasterExposure, exposureValue);
    ReleaseLoadReserve();
    if (!ok) {
      delete created;
      return IsFull();
    }
    // The caller picks the end of the list; neither sorting nor a new choice of master follows.
    // From here on the series owns the new exposure.
    if (append)
      Exposures.append(created);
    else
      Exposures.prepend(created);
  }
  if (CGlobalOptions::instance()->realtimeMode && merge) CreateHDR(false);
  return IsFull();
}

// ---------------------------------------------------------------------------
// Merge state

void CExposureSeries::StoreMergeState() { MergeState.Capture(*this); }

// The comparison comes before the reset. With reset true, a series holding exposures is reported
// as changed on later calls too, until StoreMergeState records it again.
bool CExposureSeries::HasMergeStateChanged(bool reset) {
  const bool changed = !MergeState.Matches(*this);
  if (reset) MergeState.Reset();
  return changed;
}

// ---------------------------------------------------------------------------
// Weights

int CExposureSeries::CountActiveExposures() const {
  return static_cast<int>(std::count_if(Exposures.begin(), Exposures.end(), [](const CExposure *e) { return e->Active; }));
}

void CExposureSeries::ClearManualWeights() {
  for (CExposure *e : Exposures) {
    size_t bytes = 0;
    // Two bytes per pixel, the size of one short. Full map and preview map each use their own
    // dimensions, and a map whose byte count can't be computed is left untouched.
    if (e->ManualWeightMap && MP_PixelBytes(e->Width, e->Height, 2, &bytes)) std::memset(e->ManualWeightMap, 0, bytes);
    if (e->ManualWeightMapPrev && MP_PixelBytes(e->WidthPrev, e->HeightPrev, 2, &bytes))
      std::memset(e->ManualWeightMapPrev, 0, bytes);
  }
}

// Returns one value per exposure in list order, so that callers can use the same index for both. A
// preview that is missing or of another size counts as 0.
QList<float> CExposureSeries::previewLuminances() const {
  QList<float> values;
  values.reserve(Exposures.size());
  // Each picture by its own size: after a failed reallocation a picture may
  // be missing or of another size than the series says.
  for (const CExposure *e : Exposures)
    values.append(e->ImagePrev != nullptr && e->WidthPrev == WidthPrev && e->HeightPrev == HeightPrev
                      ? MP_MT_CalcMeanLuminance(static_cast<float>(WidthPrev), static_cast<float>(HeightPrev),
                                                e->ImagePrev)
                      : 0.0f);
  return values;
}

void CExposureSeries::WeightsEqual() {
  for (CExposure *e : Exposures) e->GlobalWeight = 0.5f;
}

// The weight peaks at a luminance of 0.4 and falls steeply around it: 0.4 gives 1, while 0.15 is
// 0.25 away and gives 1 - sqrt(0.25) = 0.5.
void CExposureSeries::WeightsLuminance() {
  const QList<float> l = previewLuminances();
  for (qsizetype i = 0; i < Exposures.size(); ++i)
    Exposures[i]->GlobalWeight = clamp01(1.0f - std::pow(std::fabs(0.4f - l[i]), 0.5f));
}

void CExposureSeries::WeightsMasterDominant() {
  const int n = static_cast<int>(Exposures.size());
  if (n == 0) return;
  // The middle position stands in when no exposure carries the Master flag.
  int m = n / 2;
  for (int i = 0; i < n; ++i)
    if (Exposures[i]->Master) m = i;
  // The weight depends on the distance in the list, not on luminance, so the list should be sorted
  // first. The distance is at most n - 1, which keeps each weight above 0. With five exposures and
  // the master at index 2, the weights are about 0.50, 0.70, 1, 0.70 and 0.50.
  for (int i = 0; i < n; ++i)
    Exposures[i]->GlobalWeight = 1.0f - std::pow(static_cast<float>(std::abs(m - i)) / static_cast<float>(n), 0.75f);
}

void CExposureSeries::WeightsDarkDominant() {
  if (Exposures.isEmpty()) return;
  const QList<float> l = previewLuminances();
  float lo = 1.0f, hi = 0.0f;
  for (float v : l) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // With equal luminances all exposures get weight 1. Otherwise the 0.1 added to the range below
  // keeps the brightest above 0: for 0.1 to 0.8 it gets 1 - 0.7 / 0.8 = 0.125.
  if (lo >= hi) hi = lo + 0.001f;
  for (qsizetype i = 0; i < Exposures.size(); ++i)
    Exposures[i]->GlobalWeight = clamp01(1.0f - (l[i] - lo) / (hi + 0.1f - lo));
}

void CExposureSeries::WeightsMidtoneDominant() {
  // A luminance of 0.5 gives weight 1, and 0 or 1 gives 0; 0.18 gives sqrt(1 - 0.64) = 0.6. The
  // inner max keeps pow from receiving a negative base, which would yield NaN.
  const QList<float> l = previewLuminances();
  for (qsizetype i = 0; i < Exposures.size(); ++i)
    Exposures[i]->GlobalWeight = clamp01(std::pow(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - l[i])), 0.5f));
}

void CExposureSeries::WeightsBrightDominant() {
  if (Exposures.isEmpty()) return;
  const QList<float> l = previewLuminances();
  float lo = 1.0f, hi = 0.0f;
  for (float v : l) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Widens an empty range, since the formula below divides by hi - lo. The darkest exposure gets
  // 0.001 to the power 0.25, about 0.18, and the brightest 1; if all are equal, all get about
  // 0.18.
  if (lo >= hi) hi = lo + 0.001f;
  for (qsizetype i = 0; i < Exposures.size(); ++i)
    Exposures[i]->GlobalWeight = clamp01(std::pow((l[i] - lo) / (hi - lo) * 0.999f + 0.001f, 0.25f));
}

void CExposureSeries::ApplyWeightPreset() {
  // Without a panel the present weights stay as they are.
  if (const ExposurePanelHost *panel = ExposurePanel()) CalcGlobalHDRWeights(panel->weightPresetIndex());
}

// ---------------------------------------------------------------------------
// Accessors

CExposure *CExposureSeries::exposureAt(int i) const {
  // An index out of range is clamped instead of refused: in a series of three, -1 gives the first
  // and 10 the last. Null comes back only for an empty series.
  if (Exposures.isEmpty()) return nullptr;
  return Exposures.at(std::clamp(i, 0, static_cast<int>(Exposures.size()) - 1));
}

unsigned short *CExposureSeries::GetExposureBuffer(int i) const {
  const CExposure *e = exposureAt(i);
  if (!e) return nullptr;
  // Preview mode decides which buffer is meant, so width and height must be taken from the same
  // mode. The buffer stays the exposure's own and may be null.
  return CGlobalOptions::instance()->previewMode ? e->ImagePrev : e->Image;
}

unsigned short *CExposureSeries::GetWeightMap(int i) const {
  const CExposure *e = exposureAt(i);
  if (!e) return nullptr;
  return CGlobalOptions::instance()->previewMode ? e->WeightMapPrev : e->WeightMap;
}

short *CExposureSeries::GetManualWeightMap(int i) const {
  const CExposure *e = exposureAt(i);
  if (!e) return nullptr;
  return CGlobalOptions::instance()->previewMode ? e->ManualWeightMapPrev : e->ManualWeightMap;
}

QString CExposureSeries::GetExposureFileName(int i) const {
  const CExposure *e = exposureAt(i);
  return e ? e->FileName : QString();
}

// ---------------------------------------------------------------------------
// Previews, luminance weights

void CExposureSeries::CreateLuminanceRGBFromMaster() {
  // Goes by the Master flags, not by MasterExposure. Without a flagged exposure, or if its full
  // image is null, the weights from the options apply.
  unsigned short *master = nullptr;
  for (const CExposure *e : Exposures)
    if (e->Master) master = e->Image;
  if (OptionsLuminanceAuto() && master) {
    const double stamp = MP_GetTimeStamp();
    MP_UI_CalcLuminanceWeights(master, Width, Height, 1);
    if (MP_UI_GetLogOutput()) std::printf("%11.4f ms CreateLuminanceRGBFromMaster\n", MP_GetElapsedMs(stamp));
  } else {
    OptionsApplyLuminanceWeights();
  }
}

void CExposureSeries::UpdatePreviewSizes() {
  MP_ClearBuffer();
  for (CExposure *e : Exposures) e->ResetPreview();
  float w = 0.0f, h = 0.0f;
  // The same fit that ResetPreview makes for each exposure, so that pictures of the series' size
  // end up with the same preview size. previewLuminances relies on that match.
  MP_UI_FitToMegapixels(static_cast<float>(Width), static_cast<float>(Height), MP_UI_GetPreviewSize(), &w, &h, nullptr);
  WidthPrev = static_cast<int>(w);
  HeightPrev = static_cast<int>(h);
  // The merged preview is replaced only if there was one, and its new buffer is not filled with a
  // picture here.
  if (ImagePrev) {
    std::free(ImagePrev);
    ImagePrev = static_cast<unsigned short *>(MP_AllocPixels(WidthPrev, HeightPrev, 6));
  }
}

// Resamples with the series' sizes, not each exposure's own, so the buffers must already have
// those sizes. Exposures lacking either buffer are skipped.
void CExposureSeries::RebuildExposurePreviews() {
  const float w = static_cast<float>(Width), h = static_cast<float>(Height);
  const float wp = static_cast<float>(WidthPrev), hp = static_cast<float>(HeightPrev);
  for (CExposure *e : Exposures)
    if (e->Image && e->ImagePrev) MP_MT_ResampleRGB48(wp, hp, wp, w, h, 0.0f, 0.0f, w, h, e->Image, e->ImagePrev);
}

void CExposureSeries::DropFullImage() {
  // Outside preview mode the full image is kept. Setting the pointer to null makes a repeated call
  // harmless.
  if (!CGlobalOptions::instance()->previewMode) return;
  std::free(Image);
  Image = nullptr;
}

// ---------------------------------------------------------------------------
// Memory reserve

namespace {
CExposureSeries::ReserveAllocator s_ReserveAllocator = nullptr;
}

// The block is later released with std::free, so a replacement allocator has to return memory that
// free accepts. Null restores malloc.
void CExposureSeries::SetLoadReserveAllocator(ReserveAllocator allocator) { s_ReserveAllocator = allocator; }

void CExposureSeries::AcquireLoadReserve() {
  // Nested holders share one block. The count rises even if the allocation fails, so each call
  // needs its release and the caller has to check LoadReserve itself; a later call tries the
  // allocation again.
  if (!LoadReserve) LoadReserve = s_ReserveAllocator ? s_ReserveAllocator(kLoadReserveBytes) : std::malloc(kLoadReserveBytes);
  ++LoadReserveCount;
}

int CExposureSeries::ReleaseLoadReserve() {
  // A release without a matching acquire changes nothing. After two acquires the first release
  // returns 1 and keeps the block, and the second frees it and returns 0.
  if (LoadReserveCount <= 0) return 0;
  if (--LoadReserveCount == 0) {
    std::free(LoadReserve);
    LoadReserve = nullptr;
  }
  return LoadReserveCount;
}
