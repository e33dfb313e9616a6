// The pictures the image preview swaps while the right mouse button is held:
// the source compared against, and the normal picture of the current mode.

#include <QtGui/QAction>
#include <QtGui/QPixmap>
#include <QtWidgets/QToolBar>

#include "services/global_options.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/exposure.h"
#include "model/exposure_pixmaps.h"
#include "model/exposure_series.h"

// Leaves the pixmap untouched when there is no buffer or the size is not positive. Callers pass in
// a default-constructed one, so they then return a null pixmap.
void HDRMainWindow::pixmapFromRGB48(QPixmap &pixmap, const unsigned short *buffer, int width, int height) {
  if (buffer == nullptr || width <= 0 || height <= 0) return;
  pixmap = CreatePixmapFromRGB48(buffer, width, height, width, height);
}

QPixmap HDRMainWindow::swapSourcePixmap() {
  QPixmap pixmap;
  const CExposureSeries *series = m_pCurrentSeries;
  if (series == nullptr) return pixmap;
  // The flag is read once, so that width, height and buffer come from the same set. ImagePrev
  // paired with Width and Height would be read with the wrong dimensions.
  const bool preview = CGlobalOptions::instance()->previewMode.load();
  const int width = preview ? series->WidthPrev : series->Width;
  const int height = preview ? series->HeightPrev : series->Height;
  const bool postProcessingMode = postProcessingAct != nullptr && postProcessingAct->isChecked();
  if (postProcessingMode) {
    pixmapFromRGB48(pixmap, preview ? series->ImagePrev : series->Image, width, height);
    return pixmap;
  }
  // Outside post-processing the comparison is with the master exposure. Its buffers are read with
  // the series' dimensions, so both must have the same size.
  const CExposure *master = series->MasterExposure;
  if (master != nullptr) pixmapFromRGB48(pixmap, preview ? master->ImagePrev : master->Image, width, height);
  return pixmap;
}

// The first match wins: a displayed single exposure, then the weight colours while the paint
// toolbar is visible, then the merged image of the series. Post-processing mode skips all three
// and shows its own result.
QPixmap HDRMainWindow::swapResultPixmap() {
  QPixmap pixmap;
  const bool postProcessingMode = postProcessingAct != nullptr && postProcessingAct->isChecked();
  if (!postProcessingMode) {
    if (m_pDisplayedExposure != nullptr)
      return m_bDisplayedAsColour ? m_pDisplayedExposure->CreatePixmap(-1, -1)
                                  : m_pDisplayedExposure->CreateWeightmapPixmap(-1, -1);
    if (m_pCurrentSeries == nullptr || m_pExposureSeriesDock == nullptr || toolBarPaint == nullptr ||
        m_pImagePreview == nullptr)
      return pixmap;
    // While painting, the picture is built from the slider value and the exposures the dock
    // assigns to the weight colours 0, 1 and 2.
    if (toolBarPaint->isVisible()) {
      return m_pCurrentSeries->CreateWeightColorPixmap(-1, -1, m_pImagePreview->getWeightSliderValue(),
                                                       m_pExposureSeriesDock->getExposureByWeightColor(0),
                                                       m_pExposureSeriesDock->getExposureByWeightColor(1),
                                                       m_pExposureSeriesDock->getExposureByWeightColor(2));
    }
    const bool preview = CGlobalOptions::instance()->previewMode.load();
    pixmapFromRGB48(pixmap, preview ? m_pCurrentSeries->ImagePrev : m_pCurrentSeries->Image,
                    preview ? m_pCurrentSeries->WidthPrev : m_pCurrentSeries->Width,
                    preview ? m_pCurrentSeries->HeightPrev : m_pCurrentSeries->Height);
    return pixmap;
  }
  if (m_pCurrentSeries == nullptr || m_pCurrentPostProcessing == nullptr ||
      (m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible()))
    return pixmap;
  // Size and buffer come from static functions; m_pCurrentPostProcessing only decides whether a
  // result is asked for. A missing buffer or an empty size ends in a null pixmap.
  const QSize size = CPostProcessing::GetResultSize();
  pixmapFromRGB48(pixmap, CPostProcessing::GetResultBuffer(), size.width(), size.height());
  return pixmap;
}
