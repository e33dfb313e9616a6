// Automatic deghosting of a series: moving objects are found in every
// exposure against a reference exposure and painted out of the exposures'
// manual weight maps, which are then softened.

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "services/progress.h"
#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/merge/deghost.h"
#include "engine/merge/moved_light.h"
#include "engine/primitives/blur.h"
#include "model/mtb_size_guard.h"
#include "model/alignment_thread.h"
#include "model/exposure_series.h"
#include "model/loading_options.h"
#include "model/series_float_fusion.h"

namespace {

// All progress calls of DeGhost use this one step, so their fractions 0, 0.2, 0.7 and 1 describe
// one run from start to end.
constexpr int kDeGhostStep = 8;

// Task 9: a signed manual weight plane softened in place; around the sides
// too in paint-panorama mode. The plane holds signed offsets, so it is
// blurred as signed values (a negative stroke must stay negative).
void blurGhostPlaneTask(CAlignmentThread &t) {
  // An exposure may lack one of its two maps. Its task then ends with -2 without calling the blur,
  // and DeGhost does not read the results of these tasks.
  if (!t.m_pPlane || !t.m_pParams) {
    t.m_iResult = -2;
    return;
  }
  t.m_iResult = MP_UI_GetPaintPanoramaMode() == 1
                    ? MP_BlurShortBufferWrap(t.m_iWidth, t.m_iHeight, t.m_pPlane, t.m_pPlane, 2, 2, t.m_pParams)
                    : MP_BlurShortBuffer(t.m_iWidth, t.m_iHeight, t.m_pPlane, t.m_pPlane, 2, 2, t.m_pParams);
}

// Task 10: ghosts of one exposure painted into both of its manual maps,
// found by the class bitmaps and by the light against the master's.
void deGhostTask(CAlignmentThread &t) {
  // The task's plane fields are typed unsigned, but the maps hold signed offsets: these casts undo
  // the ones DeGhost makes when it fills the task. The full-size map is null in a preview-only
  // run.
  auto *previewMap = reinterpret_cast<short *>(t.m_pPreviewPlane);
  auto *fullMap = reinterpret_cast<short *>(t.m_pPlane);
  // Both detections read the exposure's light through one map onto the
  // master's; without it the classes are compared alone.
  SMovedLightMap map;
  // The null checks come first, so the map is built only from two existing pictures. When it
  // fails, both detections below get a null map instead of the unfilled one.
  const bool mapped = t.m_pTarget && t.m_pReferenceImage &&
                      MP_DeGhostLightMap(t.m_iPreviewWidth, t.m_iPreviewHeight, t.m_pTarget, t.m_pReferenceImage,
                                         t.m_fLightRatio, t.m_iLightEncoding, t.m_fLightGamma, map);
  const int classes = MP_CalcDeGhost(t.m_iPreviewWidth, t.m_iPreviewHeight, t.m_iWidth, t.m_iHeight, t.m_pTarget,
                                     t.m_pReferenceBitmap, previewMap, fullMap, t.m_fGhostSharpness,
                                     t.m_fGhostGradient, t.m_fGhostGradientMinimum, t.m_iGhostGradientFlags,
                                     mapped ? t.m_pReferenceImage : nullptr, mapped ? &map : nullptr);
  // Runs on the same two maps after the class comparison, so the order of the two calls is part of
  // the result.
  const int light = MP_CalcDeGhostLight(t.m_iPreviewWidth, t.m_iPreviewHeight, t.m_iWidth, t.m_iHeight, t.m_pTarget,
                                        t.m_pReferenceImage, t.m_fLightRatio, previewMap, fullMap,
                                        t.m_fGhostSharpness, t.m_fGhostGradient, t.m_fGhostGradientMinimum,
                                        t.m_iGhostGradientFlags, t.m_iLightEncoding, t.m_fLightGamma,
                                        mapped ? &map : nullptr);
  // One detection reporting 1 is enough: 0 and 1 give 1. Otherwise the lower value wins, so 0 and
  // -2 give -2. DeGhost softens the maps for 1 alone.
  t.m_iResult = classes == 1 || light == 1 ? 1 : std::min(classes, light);
}

}  // namespace

// Works in three stages that must keep their order: a reference bitmap from the master's preview,
// one detection task per comparable exposure, then one blur task per map of the exposures whose
// detection returned 1. With previewOnly the full-size maps are neither painted nor softened.
void CExposureSeries::DeGhost(float sharpness, float gradient, float gradientMinimum, int gradientFlags,
                              bool previewOnly) {
  // Nothing to compare in a series without exposures.
  if (Exposures.isEmpty()) return;
  // A hook is set only where none is registered, so one installed earlier stays in force.
  if (!GetAlignmentTaskHook(eAT_BLUR_GHOST_PLANE)) SetAlignmentTaskHook(eAT_BLUR_GHOST_PLANE, blurGhostPlaneTask);
  if (!GetAlignmentTaskHook(eAT_DEGHOST)) SetAlignmentTaskHook(eAT_DEGHOST, deGhostTask);

  const auto series = [](const char *key) { return QCoreApplication::translate("CExposureSeries", key); };
  const bool log = MP_UI_GetLogOutput() != 0;
  ProgressBeginStep(kDeGhostStep, false);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
  ProgressPost(kDeGhostStep, series("Ermittle Geisterbilder"), 0, 0.0f);
  if (log) std::printf("%s\nAutomatic De-Ghosting\n", std::string(61, '_').c_str());
  MP_ClearBuffer();
  MTBSizeGuard mtb(4, true);

  CreateLuminanceRGBFromMaster();
  const LoadingOptions options = CurrentLoadingOptions();
  // Must precede the reference bitmap: the choice between the two mask functions below reads this
  // setting back.
  MP_UI_SetDeGhostLocal(options.DeGhostLocalCheckBox ? 1 : 0);
  MP_UI_SetDeGhostLocalMethod(options.DeGhostLocalComboBox);

  const int wp = WidthPrev, hp = HeightPrev;
  // If this allocation fails, best stays null and everything up to the closing progress value is
  // skipped.
  auto *reference = static_cast<unsigned char *>(MP_AllocPixels(wp, hp, 1));
  CExposure *best = nullptr;
  if (reference) {
    if (log) std::printf("Find best exposure:\n");
    int bestIndex = 0;
    // The last exposure marked as master wins; without one it is exposure 0, which exists because
    // an empty series has returned above.
    for (int i = 0; i < Exposures.size(); ++i)
      if (Exposures[i]->Master) bestIndex = i;
    best = Exposures[bestIndex];
    if (log) std::printf("Best Exposure is %d\n", bestIndex);
    // The mask and the detection read this picture at wp x hp, so a master with a missing or
    // differently sized preview ends the work here.
    if (!best->ImagePrev || best->WidthPrev != wp || best->HeightPrev != hp) best = nullptr;
  }
  if (best) {
    const double stamp = MP_GetTimeStamp();
    if (MP_UI_GetDeGhostLocal())
      MP_CreateGhostMaskB(best->ImagePrev, reference, wp, hp, nullptr, nullptr);
    else
      MP_CreateGhostMaskA(best->ImagePrev, reference, wp, hp, nullptr, nullptr);
    if (log) std::printf("%11.4f ms Reference MTB\n", MP_GetElapsedMs(stamp));
    ProgressValue(kDeGhostStep, 0.2f);

    // Ghost weights of every other real exposure, whose light is read as
    // the radiance merge reads it.
    std::vector<int> found(static_cast<size_t>(Exposures.size()), 0);
    const SSeriesLight light = SeriesPreviewLight(*this, *best);
    {
      const double ghostStamp = MP_GetTimeStamp();
      CAlignmentThreadGroup group(static_cast<int>(Exposures.size()));
      for (int i = 0; i < Exposures.size(); ++i) {
        CExposure *e = Exposures[i];
        // Skipped exposures keep 0 in found, so the softening passes them over too.
        if (e->Synthetic || e == best) continue;
        if (e->WidthPrev != wp || e->HeightPrev != hp || e->Width != Width || e->Height != Height) continue;
        CAlignmentThread *t = group.AddTask(eAT_DEGHOST);
        t->m_pExposure = e;
        t->m_iWidth = Width;
        t->m_iHeight = Height;
        t->m_iPreviewWidth = wp;
        t->m_iPreviewHeight = hp;
        t->m_pTarget = e->ImagePrev;
        t->m_pReferenceBitmap = reference;
        t->m_pReferenceImage = best->ImagePrev;
        t->m_fLightRatio = light.ratio(e);
        t->m_iLightEncoding = light.encoding;
        t->m_fLightGamma = light.gamma;
        // The task fields are unsigned, so the signed map is cast here and cast back inside the
        // task.
        t->m_pPlane = previewOnly ? nullptr : reinterpret_cast<unsigned short *>(e->ManualWeightMap);
        t->m_pPreviewPlane = reinterpret_cast<unsigned short *>(e->ManualWeightMapPrev);
        t->m_fGhostSharpness = sharpness;
        t->m_fGhostGradient = gradient;
        t->m_fGhostGradientMinimum = gradientMinimum;
        t->m_iGhostGradientFlags = gradientFlags;
        // Skipped exposures make task and exposure numbers differ: with exposure 1 of three as the
        // master, the second task belongs to exposure 2. The result is filed under this index.
        t->m_iIndex = i;
      }
      group.RunAll();
      for (const CAlignmentThread *t : group.m_Threads)
        if (t->m_iIndex >= 0 && t->m_iIndex < static_cast<int>(found.size())) found[t->m_iIndex] = t->m_iResult;
      if (log) std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_GetElapsedMs(ghostStamp));
    }

    ProgressPost(kDeGhostStep, series("Glätte Geisterbildbereiche"), 0, 0.7f);
    // Softening of the painted maps: full size, then preview.
    for (int full = previewOnly ? 0 : 1; full >= 0; --full) {
      const double blurStamp = MP_GetTimeStamp();
      const int w = full ? Width : wp, h = full ? Height : hp;
      // Declared before the group and shared by all its tasks, the record outlives them. Zeroing
      // it defines the entries that are not set below.
      auto record = std::make_unique<MP_Params>();
      std::memset(record.get(), 0, sizeof(MP_Params));
      // Grows with the longer side, so preview and full size are softened in similar proportion,
      // and shrinks as sharpness rises. For a side of 1000, sharpness 0.5 gives 1000 * 0.26 * 0.48
      // - 1 = 123.8, and sharpness 1 gives 8.6.
      record->p[0][0] =
          static_cast<float>(std::max(w, h)) * (0.5f - 0.48f * sharpness) * 0.48f - 1.0f;
      record->p[1][0] = 2.0f;
      CAlignmentThreadGroup group(static_cast<int>(Exposures.size()));
      for (int i = 0; i < Exposures.size(); ++i) {
        if (found[static_cast<size_t>(i)] != 1) continue;
        CExposure *e = Exposures[i];
        CAlignmentThread *t = group.AddTask(eAT_BLUR_GHOST_PLANE);
        t->m_pPlane = reinterpret_cast<unsigned short *>(full ? e->ManualWeightMap : e->ManualWeightMapPrev);
        t->m_iWidth = w;
        t->m_iHeight = h;
        t->m_pParams = record.get();
      }
      group.RunAll();
      if (log)
        std::printf(full ? "%11.4f ms CalcDeGhostBlur()-Fullsize\n" : "%11.4f ms CalcDeGhostBlur()-Preview\n",
                    MP_GetElapsedMs(blurStamp));
    }
  }

  ProgressValue(kDeGhostStep, 1.0f);
  // The detection tasks only borrowed this buffer and their group is gone by now. After a failed
  // allocation the pointer is null, which free accepts.
  std::free(reference);
}
