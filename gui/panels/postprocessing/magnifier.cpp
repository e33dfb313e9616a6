// The magnifier of the post-processing panel: the merged image against the
// finished one at 1:1 around the position the preview reports, its lock,
// its empty state and the compare window.

#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include <cstdlib>
#include <string>

#include "engine/core/alloc.h"
#include "engine/core/state.h"
#include "engine/display/module_views.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/collapsible.h"
#include "kit/screen_scale.h"
#include "model/main_window_hooks.h"
#include "modules/compare/compare_record.h"

namespace {


// Shows ARGB32 pixels of the given size on the label, as a pixmap made on the
// GUI thread.
void showPixels(QLabel *label, const uint32_t *pixels, QSize size) {
  // QImage borrows the caller's memory here, with rows packed at width * 4 bytes. Both callers
  // free the buffer as soon as this function returns, so the label must only ever be given the
  // pixmap, not the image.
  const QImage image(reinterpret_cast<const uchar *>(pixels), size.width(), size.height(), size.width() * 4,
                     QImage::Format_ARGB32);
  const CThreadSafePixmap pixmap(&image);
  label->setPixmap(pixmap.pixmap);
}

}  // namespace

void HDRPostProcessingDockPanel::radarChanged() { m_pDock->redrawRadar(); }
void HDRPostProcessingDockPanel::radarCompareRequested() { m_pDock->RadarWindowButtonClicked(); }

// Keeps the picture at 4:3, since (3 * step + 690) / 4 is three quarters of step + 230. A step of
// 10 gives 240 x 180; a step of 0 gives 230 x 172, the division rounding down. Both drawing
// methods take their size from here, so the empty and the filled magnifier match.
QSize HDRPostProcessingDockWidget::radarPictureSize() {
  const int step = GUI::PanelGroupExtraWidth();
  return {step + 230, (3 * step + 690) / 4};
}

void HDRPostProcessingDockWidget::updateRadar(float x, float y) { m_pPanel->updateRadar(x, y); }

void HDRPostProcessingDockWidget::redrawRadar() {
  int leftW = 0, leftH = 0, rightW = 0, rightH = 0;
  const unsigned short *left = seriesImage(leftW, leftH);
  const unsigned short *right = postProcessingResult(rightW, rightH);
  // One pair of dimensions is passed on for both images, so they must be equally large. If an
  // image is missing or the sizes differ, the label keeps the picture it already shows.
  if (left == nullptr || right == nullptr || leftW != rightW || leftH != rightH) return;
  const QSize size = radarPictureSize();
  // The pixels belong to this method until the std::free below; a failed allocation also leaves
  // the old picture in place.
  auto *pixels = static_cast<uint32_t *>(MP_AllocPixels(size.width(), size.height(), 4));
  if (pixels == nullptr) return;
  MP_UI_DrawRadarImage(pixels, size.width(), size.height(), size.width(), m_pPanel->radarActualX(),
                       m_pPanel->radarActualY(), rightW, rightH, left, right, m_pPanel->radarMode(),
                       m_pPanel->radarLocked() ? 1 : 0);
  showPixels(m_pPanel->m_pRadarLabel, pixels, size);
  std::free(pixels);
}

// Needs neither image, so it also works when no host or result exists.
void HDRPostProcessingDockWidget::clearRadar() {
  const QSize size = radarPictureSize();
  auto *pixels = static_cast<uint32_t *>(MP_AllocPixels(size.width(), size.height(), 4));
  if (pixels == nullptr) return;
  MP_UI_DrawRadarBackground(pixels, size.width(), size.height(), size.width());
  showPixels(m_pPanel->m_pRadarLabel, pixels, size);
  std::free(pixels);
}

void HDRPostProcessingDockWidget::resetRadarState() { m_pPanel->resetRadarState(); }

void HDRPostProcessingDockWidget::setRadarToolTip(const QString &keyText) { m_pPanel->setRadarToolTip(keyText); }

void HDRPostProcessingDockWidget::resetRadarAndPoi() {
  clearRadar();
  resetRadarState();
  ResetPointOfInterest();
}

// Flips the lock only while the dock is visible and the mouse is over the preview. The last
// position is then fed in again, so the magnifier takes up the new lock state without waiting for
// the next mouse move.
void HDRPostProcessingDockWidget::OnRadarLock() {
  if (!isVisible() || !mouseOverPreview()) return;
  m_pPanel->setRadarLocked(!m_pPanel->radarLocked());
  updateRadar(m_pPanel->radarLastX(), m_pPanel->radarLastY());
}

// A change of type brings no mouse position with it, so -1, -1 is passed in place of coordinates.
void HDRPostProcessingDockWidget::radarTypIndexChanged() { updateRadar(-1.0f, -1.0f); }

void HDRPostProcessingDockWidget::RadarWindowButtonClicked() {
  // The images are not tested: the compare window copes with a null 0 x 0 image.
  int mergedW = 0, mergedH = 0, resultW = 0, resultH = 0;
  const unsigned short *merged = seriesImage(mergedW, mergedH);
  const unsigned short *result = postProcessingResult(resultW, resultH);
  recordEventCode(QStringLiteral("0210_RadarCompareWindow"));
  showCompareWindow(tr("Vergleichsansicht"), merged, mergedW, mergedH, result, resultW, resultH, 0.5f, 0.5f);
}

// ---- The main window as the magnifier sees it ----

const unsigned short *HDRPostProcessingDockWidget::seriesImage(int &width, int &height) {
  // Zeroed first because the callers use the sizes even without a host: a null image then goes
  // with 0 x 0.
  width = height = 0;
  const PostProcessingHost *host = CurrentPostProcessingHost();
  return host != nullptr ? host->seriesImage(width, height) : nullptr;
}

const unsigned short *HDRPostProcessingDockWidget::postProcessingResult(int &width, int &height) {
  width = height = 0;
  const PostProcessingHost *host = CurrentPostProcessingHost();
  return host != nullptr ? host->postProcessingResult(width, height) : nullptr;
}

// Without a preview label the answer is false, which makes OnRadarLock ignore the request.
bool HDRPostProcessingDockWidget::mouseOverPreview() const {
  return g_pPreviewLabel != nullptr && g_pPreviewLabel->underMouse();
}

void HDRPostProcessingDockWidget::showCompareWindow(const QString &title, const unsigned short *first, int firstW,
                                                    int firstH, const unsigned short *second, int secondW,
                                                    int secondH, float x, float y) {
  // The host is looked up on each call and not kept; without one no window opens.
  PostProcessingHost *host = CurrentPostProcessingHost();
  if (host == nullptr) return;
  // The window takes its title while Show starts; the text lives until then.
  const std::u16string text = title.toStdU16String();
  SSRCompareShow record;
  record.title = text.c_str();
  record.image1 = first;
  record.width1 = firstW;
  record.height1 = firstH;
  record.image2 = second;
  record.width2 = secondW;
  record.height2 = secondH;
  record.x = x;
  record.y = y;
  host->showCompareWindow(record);
}
