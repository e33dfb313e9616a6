// Strokes painted on the view applied to the manual weight maps: the
// exposure of the checked weight colour gains (brush) or loses (erase)
// weight along the stroke, is softened or levelled there, and with the stamp
// the other exposures change the opposite way. Then the merge is recomputed.
//
// Positions: the label shows the image at the zoom, so a label point divided
// by zoom / 100 is the pixel of the shown pixmap, which is the series'
// preview-size image in preview mode and its full-size image otherwise. The
// series holds the picture reduced by the picture-size divisor, and so do
// the weight maps; the view draws the brush at its side divided by the
// divisor. So positions are not multiplied by the divisor and the radius is
// divided by it: each dab lands under the brush the view shows.

#include <QtCore/QElapsedTimer>
#include <QtGui/QAction>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/services/global_options.h"
#include "app/services/progress.h"
#include "engine/align/threshold_bitmap.h"
#include "engine/core/settings.h"
#include "engine/merge/weight_brush.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/alignment_thread.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

namespace {

struct SPoint {
  float x, y;
};

// The values of one stroke, computed once.
struct SStroke {
  std::vector<SPoint> full;     // positions in the full-size maps
  std::vector<SPoint> preview;  // positions in the preview-size maps
  std::vector<bool> skipped;    // within 3 pixels of the last painted point
  int skippedCount = 0;
  float radius = 0.0f;         // in full-size pixels
  float previewRadius = 0.0f;  // in preview pixels
};

double elapsedMs(const QElapsedTimer &timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

void logBrushes(const char *what, const QElapsedTimer &timer, const SStroke &stroke) {
  const double ms = elapsedMs(timer);
  const int points = static_cast<int>(stroke.full.size());
  std::printf("%6.4f ms %s %d Brushes to MWeight, %d skipped\n", ms, what, points, stroke.skippedCount);
  const int painted = points - stroke.skippedCount;
  if (painted > 0) std::printf("%6.4f ms per Brush\n", ms / painted);
}

// A worker task of the brush or the soften tool on one exposure's full map.
void addBrushTask(CAlignmentThreadGroup &group, int task, CExposure *exposure, SPoint at, float radius,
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

// Flat or erase on the GUI thread, on both maps of an exposure, with the
// copies one map width to each side in paint-panorama mode.
template <typename Dab>
void dabBothMaps(CExposure *exposure, SPoint full, SPoint preview, const SStroke &stroke, Dab dab) {
  if (exposure == nullptr) return;
  const bool panorama = MP_UI_GetPaintPanoramaMode() == 1;
  const auto onMap = [&](short *map, int width, int height, SPoint at, float radius) {
    if (map == nullptr) return;
    dab(width, height, at.x, at.y, map, radius);
    if (panorama) {
      dab(width, height, at.x + static_cast<float>(width), at.y, map, radius);
      dab(width, height, at.x - static_cast<float>(width), at.y, map, radius);
    }
  };
  onMap(exposure->ManualWeightMapPrev, exposure->WidthPrev, exposure->HeightPrev, preview, stroke.previewRadius);
  onMap(exposure->ManualWeightMap, exposure->Width, exposure->Height, full, stroke.radius);
}

}  // namespace

void HDRMainWindow::weightDrawEnded(QVarLengthArray<QPoint> points, float brushSize, float opacity) {
  const float h = MP_UI_GetPreviewScalingFactor();
  const int divisor = std::max(1, MP_UI_GetPictureSizeDivisor());
  const float zoom = m_pImagePreview != nullptr ? static_cast<float>(m_pImagePreview->zoom()) : 100.0f;
  const float d = zoom / 100.0f;
  std::printf("Size: %g - Opacity: %g\n", static_cast<double>(brushSize), static_cast<double>(opacity));
  std::fflush(stdout);

  // The target: the exposure of the checked colour, blue before green before red.
  CExposure *target = nullptr;
  if (m_pCurrentSeries != nullptr && m_pExposureSeriesDock != nullptr && d > 0.0f) {
    QAction *colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
    for (int k = 2; k >= 0 && target == nullptr; --k)
      if (colours[k] != nullptr && colours[k]->isChecked()) target = m_pExposureSeriesDock->getExposureByWeightColor(k);
  }
  if (target == nullptr || !m_pCurrentSeries->Exposures.contains(target)) {
    points.clear();
    return;
  }

  const bool previewMode = CGlobalOptions::instance()->previewMode.load();
  SStroke stroke;
  stroke.radius = brushSize * 0.5f / static_cast<float>(divisor);
  stroke.previewRadius = stroke.radius * h;
  SPoint last = {-10.0f, -10.0f};
  for (const QPoint &q : points) {
    const SPoint p = {static_cast<float>(q.x()) / d, static_cast<float>(q.y()) / d};
    const bool skip = std::fabs(p.x - last.x) < 3.0f && std::fabs(p.y - last.y) < 3.0f;
    if (!skip) last = p;
    stroke.skipped.push_back(skip);
    stroke.skippedCount += skip ? 1 : 0;
    if (previewMode && h > 0.0f) {
      stroke.full.push_back({p.x / h, p.y / h});
      stroke.preview.push_back(p);
    } else {
      stroke.full.push_back(p);
      stroke.preview.push_back({p.x * h, p.y * h});
    }
  }
  points.clear();

  QList<CExposure *> others;
  const bool stamp = paintStampAct != nullptr && paintStampAct->isChecked() && paintStampAct->isEnabled();
  if (stamp)
    for (CExposure *e : m_pCurrentSeries->Exposures)
      if (e != target) others.append(e);
  const int n = static_cast<int>(m_pCurrentSeries->Exposures.size());
  const auto refreshPreviewMaps = [&](int limit) {
    QElapsedTimer timer;
    timer.start();
    CAlignmentThreadGroup group(limit);
    for (CExposure *e : QList<CExposure *>{target} + others) group.AddTask(eAT_UPDATE_WEIGHT_PREVIEW)->m_pExposure = e;
    group.RunAll();
    std::printf("%6.4f ms Zoom MWeight\n", elapsedMs(timer));
  };
  const std::size_t count = stroke.full.size();

  if (paintBrushAct != nullptr && paintBrushAct->isChecked()) {
    QElapsedTimer timer;
    timer.start();
    const int limit = MP_CalcMaxParallelJobs(100, 100, 1);
    const float strength = opacity * 0.05f;
    const float counter = n < 2 ? -strength : -strength / static_cast<float>(n - 1);
    for (std::size_t i = 0; i < count; ++i) {
      if (stroke.skipped[i]) continue;
      CAlignmentThreadGroup group(limit);
      addBrushTask(group, eAT_PAINT_BRUSH, target, stroke.full[i], stroke.radius, strength);
      for (CExposure *e : others) addBrushTask(group, eAT_PAINT_BRUSH, e, stroke.full[i], stroke.radius, counter);
      group.RunAll();
    }
    logBrushes("Paint", timer, stroke);
    refreshPreviewMaps(limit);
  }

  if (paintSoftenAct != nullptr && paintSoftenAct->isChecked()) {
    QElapsedTimer timer;
    timer.start();
    const int side = static_cast<int>(brushSize) + 70;
    const int limit = MP_CalcMaxParallelJobs(side, side, 5);
    for (std::size_t i = 0; i < count; ++i) {
      if (stroke.skipped[i]) continue;
      CAlignmentThreadGroup group(limit);
      addBrushTask(group, eAT_SMOOTH_BRUSH, target, stroke.full[i], stroke.radius, 0.0f);
      for (CExposure *e : others) addBrushTask(group, eAT_SMOOTH_BRUSH, e, stroke.full[i], stroke.radius, 0.0f);
      group.RunAll();
    }
    logBrushes("Smooth", timer, stroke);
    refreshPreviewMaps(MP_CalcMaxParallelJobs(100, 100, 1));
  }

  if (paintFlatAct != nullptr && paintFlatAct->isChecked()) {
    QElapsedTimer timer;
    timer.start();
    const auto flatten = [](int w, int hh, float x, float y, short *map, float r) {
      MP_FlattenWeightmapBrush(w, hh, x, y, map, r);
    };
    for (std::size_t i = 0; i < count; ++i) {
      if (stroke.skipped[i]) continue;
      dabBothMaps(target, stroke.full[i], stroke.preview[i], stroke, flatten);
      for (CExposure *e : others) dabBothMaps(e, stroke.full[i], stroke.preview[i], stroke, flatten);
    }
    logBrushes("Flat", timer, stroke);
  }

  if (paintEraseAct != nullptr && paintEraseAct->isChecked()) {
    QElapsedTimer timer;
    timer.start();
    // Only the target: the stamp is off while erasing.
    const float strength = -(opacity * 0.03f);
    const auto erase = [strength](int w, int hh, float x, float y, short *map, float r) {
      MP_PaintWeightmapBrush(w, hh, x, y, map, r, strength);
    };
    for (std::size_t i = 0; i < count; ++i)
      if (!stroke.skipped[i]) dabBothMaps(target, stroke.full[i], stroke.preview[i], stroke, erase);
    std::printf("%6.4f ms Erase %d Brushes to MWeight, %d skipped\n", elapsedMs(timer), static_cast<int>(count),
                stroke.skippedCount);
  }
  std::fflush(stdout);

  {
    HDRProgressThread progress(1, getProgressDelay());
    m_pCurrentSeries->HasMergeStateChanged(true);
    m_pCurrentSeries->CreateHDR(false);
    ProgressFinish(&progress);
  }
  updateExposureDisplay(true, true, true);
}
