#include "model/weight_strokes.h"

#include <QtCore/QElapsedTimer>

#include <cmath>
#include <cstdio>

#include "engine/align/threshold_bitmap.h"
#include "engine/core/settings.h"
#include "engine/merge/weight_brush.h"
#include "model/alignment_thread.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

namespace {

double elapsedMs(const QElapsedTimer &timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

void logBrushes(const char *what, const QElapsedTimer &timer, int points, int skipped, bool perBrush) {
  const double ms = elapsedMs(timer);
  std::printf("%6.4f ms %s %d Brushes to MWeight, %d skipped\n", ms, what, points, skipped);
  if (perBrush && points > skipped) std::printf("%6.4f ms per Brush\n", ms / (points - skipped));
}

// A worker task of the brush or the soften tool on one exposure's full map.
void addBrushTask(CAlignmentThreadGroup &group, int task, CExposure *exposure, SWeightPoint at, float radius,
                  float strength) {
  if (exposure == nullptr || exposure->ManualWeightMap == nullptr) return;
  CAlignmentThread *t = group.AddTask(task);
  t->m_pExposure = exposure;
  t->m_pPlane = reinterpret_cast<unsigned short *>(exposure->ManualWeightMap);
  t->m_iWidth = exposure->Width;
  t->m_iHeight = exposure->Height;
  t->m_fBrushX = at.x;
  t->m_fBrushY = at.y;
  t->m_fBrushRadius = radius;
  t->m_fBrushStrength = strength;
}

// Flat or erase on both maps of an exposure, with the copies one map width
// to each side in paint-panorama mode.
template <typename Dab>
void dabBothMaps(CExposure *exposure, SWeightPoint full, SWeightPoint preview, float radius, float previewRadius,
                 Dab dab) {
  if (exposure == nullptr) return;
  const bool panorama = MP_UI_GetPaintPanoramaMode() == 1;
  const auto onMap = [&](short *map, int width, int height, SWeightPoint at, float r) {
    if (map == nullptr) return;
    dab(width, height, at.x, at.y, map, r);
    if (panorama) {
      dab(width, height, at.x + static_cast<float>(width), at.y, map, r);
      dab(width, height, at.x - static_cast<float>(width), at.y, map, r);
    }
  };
  onMap(exposure->ManualWeightMapPrev, exposure->WidthPrev, exposure->HeightPrev, preview, previewRadius);
  onMap(exposure->ManualWeightMap, exposure->Width, exposure->Height, full, radius);
}

}  // namespace

int ApplyWeightStroke(CExposureSeries &series, CExposure *target, const SWeightStroke &stroke) {
  if (target == nullptr || !series.Exposures.contains(target)) return 0;
  const float h = stroke.previewScale;
  const int count = static_cast<int>(stroke.points.size());
  std::vector<SWeightPoint> full(stroke.points.size()), preview(stroke.points.size());
  for (int i = 0; i < count; ++i) {
    const SWeightPoint p = stroke.points[i];
    if (stroke.previewMode && h > 0.0f) {
      full[i] = {p.x / h, p.y / h};
      preview[i] = p;
    } else {
      full[i] = p;
      preview[i] = {p.x * h, p.y * h};
    }
  }
  const float previewRadius = stroke.radius * h;
  QList<CExposure *> others;
  if (stroke.stamp)
    for (CExposure *e : series.Exposures)
      if (e != target) others.append(e);
  const int n = static_cast<int>(series.Exposures.size());

  // The skip rule on the shown image's positions, shared by the tools.
  SWeightPoint last = {-10.0f, -10.0f};
  int skipped = 0;
  const auto skip = [&](int i) {
    const SWeightPoint p = stroke.points[i];
    if (std::fabs(p.x - last.x) < 3.0f && std::fabs(p.y - last.y) < 3.0f) {
      ++skipped;
      return true;
    }
    last = p;
    return false;
  };
  const auto refreshPreviewMaps = [&](int limit) {
    QElapsedTimer timer;
    timer.start();
    CAlignmentThreadGroup group(limit);
    for (CExposure *e : QList<CExposure *>{target} + others) group.AddTask(eAT_UPDATE_WEIGHT_PREVIEW)->m_pExposure = e;
    group.RunAll();
    std::printf("%6.4f ms Zoom MWeight\n", elapsedMs(timer));
  };

  if (stroke.brush) {
    QElapsedTimer timer;
    timer.start();
    skipped = 0;
    const int limit = MP_CalcMaxParallelJobs(100, 100, 1);
    const float strength = stroke.opacity * 0.05f;
    const float counter = n < 2 ? -strength : -strength / static_cast<float>(n - 1);
    for (int i = 0; i < count; ++i) {
      if (skip(i)) continue;
      CAlignmentThreadGroup group(limit);
      addBrushTask(group, eAT_PAINT_BRUSH, target, full[i], stroke.radius, strength);
      for (CExposure *e : others) addBrushTask(group, eAT_PAINT_BRUSH, e, full[i], stroke.radius, counter);
      group.RunAll();
    }
    logBrushes("Paint", timer, count, skipped, true);
    refreshPreviewMaps(limit);
  }

  if (stroke.soften) {
    QElapsedTimer timer;
    timer.start();
    skipped = 0;
    const int side = static_cast<int>(stroke.radius * 2.0f) + 70;
    const int limit = MP_CalcMaxParallelJobs(side, side, 5);
    for (int i = 0; i < count; ++i) {
      if (skip(i)) continue;
      CAlignmentThreadGroup group(limit);
      addBrushTask(group, eAT_SMOOTH_BRUSH, target, full[i], stroke.radius, 0.0f);
      for (CExposure *e : others) addBrushTask(group, eAT_SMOOTH_BRUSH, e, full[i], stroke.radius, 0.0f);
      group.RunAll();
    }
    logBrushes("Smooth", timer, count, skipped, true);
    refreshPreviewMaps(MP_CalcMaxParallelJobs(100, 100, 1));
  }

  if (stroke.flat) {
    QElapsedTimer timer;
    timer.start();
    skipped = 0;
    const auto flatten = [](int w, int hh, float x, float y, short *map, float r) {
      MP_FlattenWeightmapBrush(w, hh, x, y, map, r);
    };
    for (int i = 0; i < count; ++i) {
      if (skip(i)) continue;
      dabBothMaps(target, full[i], preview[i], stroke.radius, previewRadius, flatten);
      for (CExposure *e : others) dabBothMaps(e, full[i], preview[i], stroke.radius, previewRadius, flatten);
    }
    logBrushes("Flat", timer, count, skipped, true);
  }

  if (stroke.erase) {
    QElapsedTimer timer;
    timer.start();
    skipped = 0;
    // Only the target: the stamp is off while erasing.
    const float strength = -(stroke.opacity * 0.03f);
    const auto erase = [strength](int w, int hh, float x, float y, short *map, float r) {
      MP_PaintWeightmapBrush(w, hh, x, y, map, r, strength);
    };
    for (int i = 0; i < count; ++i)
      if (!skip(i)) dabBothMaps(target, full[i], preview[i], stroke.radius, previewRadius, erase);
    logBrushes("Erase", timer, count, skipped, false);
  }
  std::fflush(stdout);
  return skipped;
}
