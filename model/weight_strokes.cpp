#include "model/weight_strokes.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>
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

// A worker task of the brush or the soften tool on one exposure's full map:
// every dab of the stroke, in order (the exposures' maps are independent, so
// each exposure's dabs run on one thread).
void addBrushTask(CAlignmentThreadGroup &group, int task, CExposure *exposure, const std::vector<float> &path,
                  float radius, float strength) {
  if (exposure == nullptr || exposure->ManualWeightMap == nullptr || path.empty()) return;
  CAlignmentThread *t = group.AddTask(task);
  t->m_pExposure = exposure;
  t->m_pPlane = reinterpret_cast<unsigned short *>(exposure->ManualWeightMap);
  t->m_iWidth = exposure->Width;
  t->m_iHeight = exposure->Height;
  t->m_BrushPath = path;
  t->m_fBrushX = path[0];
  t->m_fBrushY = path[1];
  t->m_fBrushRadius = radius;
  t->m_fBrushStrength = strength;
}

// The full-size rectangle the dabs at `path` (x, y pairs) can change: the
// brush square around each truncated centre, one pixel more on each side;
// the whole width in paint-panorama mode, whose copies reach both edges.
struct SChangedArea {
  int left = 0, top = 0, right = 0, bottom = 0;
};

SChangedArea changedArea(const std::vector<float> &path, float radius, int width, int height) {
  SChangedArea a;
  if (!std::isfinite(radius) || radius < 0.0f || radius > 1.0e8f) return a;
  const long long r = static_cast<long long>(radius) + 1;
  long long x0 = 0, x1 = -1, y0 = 0, y1 = -1;
  for (size_t i = 0; i + 1 < path.size(); i += 2) {
    const float x = path[i], y = path[i + 1];
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1.0e8f || std::fabs(y) > 1.0e8f) continue;
    const long long cx = static_cast<long long>(x), cy = static_cast<long long>(y);
    if (x1 < x0) {
      x0 = x1 = cx;
      y0 = y1 = cy;
    }
    x0 = std::min(x0, cx), x1 = std::max(x1, cx), y0 = std::min(y0, cy), y1 = std::max(y1, cy);
  }
  if (x1 < x0) return a;
  const auto clip = [](long long v, int n) { return static_cast<int>(std::clamp<long long>(v, 0, n)); };
  const bool panorama = MP_UI_GetPaintPanoramaMode() == 1;
  a.left = panorama ? 0 : clip(x0 - r, width);
  a.right = panorama ? width : clip(x1 + r + 1, width);
  a.top = clip(y0 - r, height);
  a.bottom = clip(y1 + r + 1, height);
  return a;
}

// Flat or erase on the full-size map of an exposure, with the copies one
// map width to each side in paint-panorama mode. The preview map is then
// rebuilt from it, as after the other tools, so that it never holds dabs of
// its own that a later rebuild around another stroke would leave behind.
template <typename Dab>
void dabFullMap(CExposure *exposure, SWeightPoint at, float radius, Dab dab) {
  if (exposure == nullptr || exposure->ManualWeightMap == nullptr) return;
  const int width = exposure->Width, height = exposure->Height;
  short *map = exposure->ManualWeightMap;
  dab(width, height, at.x, at.y, map, radius);
  if (MP_UI_GetPaintPanoramaMode() == 1) {
    dab(width, height, at.x + static_cast<float>(width), at.y, map, radius);
    dab(width, height, at.x - static_cast<float>(width), at.y, map, radius);
  }
}

}  // namespace

int ApplyWeightStroke(CExposureSeries &series, CExposure *target, const SWeightStroke &stroke) {
  if (target == nullptr || !series.Exposures.contains(target)) return 0;
  const float h = stroke.previewScale;
  const int count = static_cast<int>(stroke.points.size());
  // Every tool paints the full-size maps; the preview maps follow them.
  std::vector<SWeightPoint> full(stroke.points.size());
  for (int i = 0; i < count; ++i) {
    const SWeightPoint p = stroke.points[i];
    full[i] = stroke.previewMode && h > 0.0f ? SWeightPoint{p.x / h, p.y / h} : p;
  }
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
  // The full positions of the points the skip rule keeps, as x, y pairs.
  const auto keptPath = [&]() {
    std::vector<float> path;
    for (int i = 0; i < count; ++i) {
      if (skip(i)) continue;
      path.push_back(full[i].x);
      path.push_back(full[i].y);
    }
    return path;
  };
  // Rebuilds the preview maps of the exposures where the stroke changed the
  // full ones (the whole map when the stroke changed nothing inside it).
  const auto refreshPreviewMaps = [&](int limit, const std::vector<float> &path, const QList<CExposure *> &changed) {
    QElapsedTimer timer;
    timer.start();
    CAlignmentThreadGroup group(limit);
    for (CExposure *e : changed) {
      const SChangedArea area = changedArea(path, stroke.radius, e->Width, e->Height);
      CAlignmentThread *t = group.AddTask(eAT_UPDATE_WEIGHT_PREVIEW);
      t->m_pExposure = e;
      if (area.right > area.left && area.bottom > area.top) {
        t->m_iLeft = area.left;
        t->m_iTop = area.top;
        t->m_iRight = area.right;
        t->m_iBottom = area.bottom;
      }
    }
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
    const std::vector<float> path = keptPath();
    CAlignmentThreadGroup group(limit);
    addBrushTask(group, eAT_PAINT_BRUSH, target, path, stroke.radius, strength);
    for (CExposure *e : others) addBrushTask(group, eAT_PAINT_BRUSH, e, path, stroke.radius, counter);
    group.RunAll();
    logBrushes("Paint", timer, count, skipped, true);
    refreshPreviewMaps(limit, path, QList<CExposure *>{target} + others);
  }

  if (stroke.soften) {
    QElapsedTimer timer;
    timer.start();
    skipped = 0;
    const int side = static_cast<int>(stroke.radius * 2.0f) + 70;
    const int limit = MP_CalcMaxParallelJobs(side, side, 5);
    const std::vector<float> path = keptPath();
    CAlignmentThreadGroup group(limit);
    addBrushTask(group, eAT_SMOOTH_BRUSH, target, path, stroke.radius, 0.0f);
    for (CExposure *e : others) addBrushTask(group, eAT_SMOOTH_BRUSH, e, path, stroke.radius, 0.0f);
    group.RunAll();
    logBrushes("Smooth", timer, count, skipped, true);
    refreshPreviewMaps(MP_CalcMaxParallelJobs(100, 100, 1), path, QList<CExposure *>{target} + others);
  }

  if (stroke.flat) {
    QElapsedTimer timer;
    timer.start();
    skipped = 0;
    const auto flatten = [](int w, int hh, float x, float y, short *map, float r) {
      MP_FlattenWeightmapBrush(w, hh, x, y, map, r);
    };
    const std::vector<float> path = keptPath();
    for (size_t i = 0; i + 1 < path.size(); i += 2) {
      const SWeightPoint at = {path[i], path[i + 1]};
      dabFullMap(target, at, stroke.radius, flatten);
      for (CExposure *e : others) dabFullMap(e, at, stroke.radius, flatten);
    }
    logBrushes("Flat", timer, count, skipped, true);
    refreshPreviewMaps(MP_CalcMaxParallelJobs(100, 100, 1), path, QList<CExposure *>{target} + others);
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
    const std::vector<float> path = keptPath();
    for (size_t i = 0; i + 1 < path.size(); i += 2) dabFullMap(target, {path[i], path[i + 1]}, stroke.radius, erase);
    logBrushes("Erase", timer, count, skipped, false);
    refreshPreviewMaps(MP_CalcMaxParallelJobs(100, 100, 1), path, QList<CExposure *>{target});
  }
  std::fflush(stdout);
  return skipped;
}
