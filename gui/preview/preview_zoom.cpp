// Zoom, scrolling, view state and image swap of the image preview. The
// label always has the zoomed size of the image; zooming resizes it and
// scrolling sets the hidden scroll bars.

#include <QtWidgets/QScrollBar>

#include <algorithm>

#include "gui/panels/main_window_docks.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_host.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "services/global_options.h"

// The zoom in percent. The slider holds it, and the label size is derived from it.
int HDRImagePreview::zoom() const { return m_pZoomSlider->value(); }

// Callers in this file follow this with resizeLabel, which reads the zoom back and gives the label
// its new size.
void HDRImagePreview::setZoom(int zoom) { m_pZoomSlider->setValueSilently(zoom); }

void HDRImagePreview::resizeLabel(bool keepRelativePosition) {
  // The relative positions must be read before the resize, which changes the bars' maximum. A
  // value of 200 out of 400 gives 0.5 and becomes 500 when the maximum grows to 1000. A bar
  // without a range keeps 0.5, so an image that first outgrows the view opens centred.
  QScrollBar *bars[2] = {m_pScrollArea->horizontalScrollBar(), m_pScrollArea->verticalScrollBar()};
  float relative[2] = {0.5f, 0.5f};
  if (keepRelativePosition)
    for (int k = 0; k < 2; ++k)
      if (bars[k]->maximum() > 0)
        relative[k] = static_cast<float>(bars[k]->value()) / static_cast<float>(bars[k]->maximum());
  const float factor = static_cast<float>(zoom()) / 100.0f;
  m_pPreviewLabel->resize(std::max(0, static_cast<int>(static_cast<float>(m_iImageWidth) * factor)),
                          std::max(0, static_cast<int>(static_cast<float>(m_iImageHeight) * factor)));
  for (int k = 0; k < 2; ++k)
    bars[k]->setValue(static_cast<int>(static_cast<float>(bars[k]->maximum()) * relative[k]));
}

void HDRImagePreview::resizeLabel() { resizeLabel(true); }

void HDRImagePreview::sliderValueUpdated() {
  // Choosing a zoom by hand ends the fit, otherwise the next fitToScreenResize would replace it.
  m_pFitToScreenButton->setChecked(false);
  resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked() {
  const int current = zoom();
  // Integer division rounds down to a multiple of 25: 130 goes to 125. A zoom already on a
  // multiple takes a whole step, 125 to 100.
  int next = current / 25 * 25;
  if (next == current) next -= 25;
  setZoom(next);
  m_pFitToScreenButton->setChecked(false);
  resizeLabel(true);
}

void HDRImagePreview::zoomInClicked() {
  // Moves to the next multiple above: both 125 and 130 go to 150.
  setZoom((zoom() / 25 + 1) * 25);
  m_pFitToScreenButton->setChecked(false);
  resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked() {
  m_pZoomSlider->resetToDefault();
  m_pFitToScreenButton->setChecked(false);
  resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked() {
  const float viewWidth = static_cast<float>(m_pScrollArea->width());
  const float viewHeight = static_cast<float>(m_pScrollArea->height());
  // Without an image (or a view) there is nothing to fit to.
  if (m_iImageWidth <= 0 || m_iImageHeight <= 0 || viewWidth <= 0.0f || viewHeight <= 0.0f) return;
  const float w = static_cast<float>(m_iImageWidth), h = static_cast<float>(m_iImageHeight);
  // The tighter side decides. A view of 800 x 600 and an image of 4000 x 2000 compare 1.33 with 2,
  // so the width limits: 800 / 4000 = 0.2, and 0.2 * 99 truncates to a zoom of 19.
  const float ratio = viewWidth / viewHeight >= w / h ? viewHeight / h : viewWidth / w;
  // 99 rather than 100 leaves a margin around the image.
  setZoom(static_cast<int>(ratio * 99.0f));
  resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize() {
  if (m_pFitToScreenButton->isChecked()) fitToScreenClicked();
}

// The button is checked even if there was no image to fit, so a later fitToScreenResize can still
// do it.
void HDRImagePreview::fitToScreen() {
  fitToScreenClicked();
  m_pFitToScreenButton->setChecked(true);
}

void HDRImagePreview::setFitToScreen(bool histogram) {
  // Refits only when the flag changes; repeated calls with the same value leave the user's zoom
  // alone.
  if (histogram != m_bHistogramFit) fitToScreenClicked();
  m_bHistogramFit = histogram;
}

void HDRImagePreview::doubleClick() {
  if (m_pFitToScreenButton->isChecked()) m_pActualSizeButton->click();
  else m_pFitToScreenButton->click();
}

void HDRImagePreview::wheelZoom(qint32 delta, QPoint position) {
  // 120 units are one wheel notch in Qt. Only the sign counts below, so each call makes one step
  // whatever the delta.
  const float notches = static_cast<float>(delta) / 120.0f;
  const int current = zoom();
  int next = current;
  if (notches < 0.0f) {
    next = static_cast<int>(static_cast<float>(current) * 0.9090909f);
    if (next == current) --next;
  } else if (notches > 0.0f) {
    next = static_cast<int>(static_cast<float>(current) * 1.101f);
    // Below 10 the growth is less than one and truncation would hold the zoom still: 5 * 1.101 =
    // 5.505 becomes 5, so it is raised to 6.
    if (next == current) ++next;
  }
  setZoom(next);
  m_pFitToScreenButton->setChecked(false);
  resizeLabel(true);

  // The radar of the post-processing panel follows the pointer.
  PreviewHost *window = CurrentPreviewHost();
  if (window == nullptr || window->currentSeries() == nullptr) return;
  const CExposureSeries *series = window->currentSeries();
  const bool preview = CGlobalOptions::instance()->previewMode.load();
  const int width = preview ? series->WidthPrev : series->Width;
  const int height = preview ? series->HeightPrev : series->Height;
  if (width <= 0 || height <= 0) return;
  window->updateRadar((static_cast<float>(position.x()) + 0.5f) / width,
                      (static_cast<float>(position.y()) + 0.5f) / height);
}

void HDRImagePreview::cursorDrag(qint32 dx, qint32 dy, quint32 startHorizontal, quint32 startVertical) {
  const qint32 d[2] = {dx, dy};
  const quint32 start[2] = {startHorizontal, startVertical};
  QScrollBar *bars[2] = {m_pScrollArea->horizontalScrollBar(), m_pScrollArea->verticalScrollBar()};
  for (int k = 0; k < 2; ++k) {
    const float maximum = static_cast<float>(bars[k]->maximum());
    if (maximum <= 0.0f) continue;  // no scroll range that way
    // The target is the start value plus the drag distance. QScrollBar limits it to its range, so
    // a drag past the edge stops there.
    bars[k]->setValue(static_cast<int>(static_cast<float>(d[k]) / maximum * maximum + static_cast<float>(start[k])));
  }
}

void HDRImagePreview::scrollToRelativePosition(float x, float y) {
  const float relative[2] = {x, y};
  const float extent[2] = {static_cast<float>(m_pScrollArea->width()), static_cast<float>(m_pScrollArea->height())};
  QScrollBar *bars[2] = {m_pScrollArea->horizontalScrollBar(), m_pScrollArea->verticalScrollBar()};
  for (int k = 0; k < 2; ++k) {
    const float maximum = static_cast<float>(bars[k]->maximum());
    if (maximum <= 0.0f) continue;
    // Puts the given point of the image in the middle of the view. With an extent of 800 and a
    // maximum of 1200 the content is 2000 wide; x = 0.6 gives f of about 0.667 and a scroll value
    // of about 800, so point 1200 is centred. Points near an edge are clamped to the end of the
    // range.
    const float f = std::clamp((relative[k] - 0.5f) * (extent[k] + maximum) / maximum + 0.5f, 0.0f, 1.0f);
    bars[k]->setValue(static_cast<int>(f * maximum));
  }
}

void HDRImagePreview::saveViewState() {
  m_fSavedZoom = m_pZoomSlider->valueRel();
  m_iSavedHorizontal = m_pScrollArea->horizontalScrollBar()->value();
  m_iSavedVertical = m_pScrollArea->verticalScrollBar()->value();
}

void HDRImagePreview::restoreViewState() {
  m_pZoomSlider->setValueRel(m_fSavedZoom);
  m_pFitToScreenButton->setChecked(false);
  resizeLabel(true);
  // The saved scroll values come last: the bars accept them only once the label has its restored
  // size, and resizeLabel sets positions of its own.
  m_pScrollArea->horizontalScrollBar()->setValue(m_iSavedHorizontal);
  m_pScrollArea->verticalScrollBar()->setValue(m_iSavedVertical);
}

// Keeps the image equally wide on screen when `change` replaces it by one of another resolution.
// 4000 pixels at 50 percent become 2000 pixels at 100. The old width and zoom must therefore be
// read before the call. A fitted view is fitted again instead.
void HDRImagePreview::keepViewAcross(const std::function<void()> &change) {
  const bool fitted = m_pFitToScreenButton->isChecked();
  const int widthBefore = m_iImageWidth;
  const int zoomBefore = zoom();
  change();
  if (fitted) {
    fitToScreen();
    return;
  }
  // Without a width before and after there is no ratio, and the zoom stays as `change` left it.
  if (widthBefore <= 0 || m_iImageWidth <= 0) return;
  const double scaled = static_cast<double>(zoomBefore) * widthBefore / m_iImageWidth;
  setZoom(std::max(1, static_cast<int>(scaled + 0.5)));
  m_pFitToScreenButton->setChecked(false);
  resizeLabel(true);
}

void HDRImagePreview::OnSwapImage(bool showSource) {
  PreviewHost *window = host();
  if (window == nullptr) return;
  setImage(showSource ? window->swapSourcePixmap() : window->swapResultPixmap());
}
