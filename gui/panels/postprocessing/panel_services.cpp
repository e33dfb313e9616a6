// Services of the post-processing panel for the main window, the presets
// panel and the pipeline: reruns, resets of single areas and the
// focus-peaking preview.

#include <QtCore/QSignalBlocker>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/display/focus_peaking.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"

// The marks are set before the signal, so that receivers see them. They are raised and not cleared
// here: passing false leaves an earlier mark standing, and the signal goes out even with both
// false.
void HDRPostProcessingDockWidget::requestPostProcessingUpdate(bool markRecalculation, bool markChanged) {
  if (m_pCurrentPostProcessing == nullptr) return;
  if (markRecalculation) m_pCurrentPostProcessing->m_bModified = true;
  if (markChanged) m_pCurrentPostProcessing->m_bForceUpdate = true;
  emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::ResetFusionProfileChoice() {
  if (m_pFusionProfileComboBox != nullptr) m_pFusionProfileComboBox->setCurrentIndex(0);
}

// Switches the module back to active silently; ResetFusionProfileChoice above, by contrast, lets
// its combo box report the change.
void HDRPostProcessingDockWidget::ResetColorModuleSwitch() {
  if (m_pColorModuleActiveButton == nullptr) return;
  const QSignalBlocker block(m_pColorModuleActiveButton);
  m_pColorModuleActiveButton->setChecked(true);
}

// The height is half the width: step 250 gives 480 x 240, step 150 gives 380 x 190 and step 80
// gives 310 x 155.
QSize HDRPostProcessingDockWidget::focusPeakingPreviewSize() {
  const int step = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE ? 250
                   : GUI::CurrentScreenClass() == GUI::eSC_LARGE    ? 150
                                                                    : 80;
  return {230 + step, (2 * step + 460) / 4};
}

void HDRPostProcessingDockWidget::updateFocusPeakingPreview() {
  if (m_pFocusPeakingPreviewLabel == nullptr) return;
  int width = 0, height = 0;
  const unsigned short *result = postProcessingResult(width, height);
  // Without a usable result the old picture is removed and the label hidden, so that no outdated
  // preview stays on screen.
  if (result == nullptr || width <= 0 || height <= 0) {
    m_pFocusPeakingPreviewLabel->setPixmap(QPixmap());
    m_pFocusPeakingPreviewLabel->hide();
    return;
  }
  const QSize size = focusPeakingPreviewSize();
  auto *pixels = static_cast<uint32_t *>(MP_AllocPixels(size.width(), size.height(), 4));
  if (pixels == nullptr) return;
  // The focus-peaking value is scaled to the 16-bit range of the result: 0.5 becomes 32767. A
  // return of 0 leaves the label as it was.
  if (MP_UI_DrawFocusPeakingPreview(pixels, size.width(), size.height(), size.width(), result, width, height, 0, 0,
                                    255, static_cast<int>(focusPeakingValue() * 65535.0f)) != 0) {
    // The image refers to the buffer without copying it, so the pixels are freed only after the
    // label has been given its pixmap.
    const QImage image(reinterpret_cast<const uchar *>(pixels), size.width(), size.height(), size.width() * 4,
                       QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    m_pFocusPeakingPreviewLabel->setPixmap(pixmap.pixmap);
    m_pFocusPeakingPreviewLabel->show();
  }
  std::free(pixels);
}
