// Strokes painted on the view applied to the manual weight maps of the
// exposure of the checked weight colour (model/weight_strokes.h), then the
// merge recomputed.
//
// Positions: the label shows the image at the zoom, so a label point divided
// by zoom / 100 is the pixel of the shown pixmap, which is the series'
// preview-size image in preview mode and its full-size image otherwise. The
// series holds the picture reduced by the picture-size divisor, and so do
// the weight maps; the view draws the brush at its side divided by the
// divisor. So positions are not multiplied by the divisor and the radius is
// divided by it: each dab lands under the brush the view shows.

#include <QtGui/QAction>

#include <algorithm>
#include <cstdio>

#include "services/global_options.h"
#include "services/progress.h"
#include "engine/core/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"
#include "model/weight_strokes.h"

void HDRMainWindow::weightDrawEnded(QVarLengthArray<QPoint> points, float brushSize, float opacity) {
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

  SWeightStroke stroke;
  stroke.points.reserve(static_cast<std::size_t>(points.size()));
  for (const QPoint &q : points) stroke.points.push_back({static_cast<float>(q.x()) / d, static_cast<float>(q.y()) / d});
  points.clear();
  stroke.previewMode = CGlobalOptions::instance()->previewMode.load();
  stroke.previewScale = MP_UI_GetPreviewScalingFactor();
  stroke.radius = brushSize * 0.5f / static_cast<float>(divisor);
  stroke.opacity = opacity;
  const auto checked = [](const QAction *a) { return a != nullptr && a->isChecked(); };
  stroke.brush = checked(paintBrushAct);
  stroke.soften = checked(paintSoftenAct);
  stroke.flat = checked(paintFlatAct);
  stroke.erase = checked(paintEraseAct);
  stroke.stamp = checked(paintStampAct) && paintStampAct->isEnabled();
  ApplyWeightStroke(*m_pCurrentSeries, target, stroke);

  {
    HDRProgressThread progress(1, getProgressDelay());
    m_pCurrentSeries->HasMergeStateChanged(true);
    m_pCurrentSeries->CreateHDR(false);
    ProgressFinish(&progress);
  }
  updateExposureDisplay(true, true, true);
}
