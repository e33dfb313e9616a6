// Reactions of the HDR merge panel's other sections: fusion modes and sums,
// deghosting, dynamic range, black and white point, depth map, plug-in
// buttons and fusion profiles. Until their behaviour is built the slots do
// nothing; the operations below keep their starting state and the curve.

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <cstdint>
#include <vector>

#include "app/ui/hdr_slider.h"
#include "engine/display/diagrams.h"
#include "gui/kit/combo_box.h"
#include "gui/kit/push_buttons.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/_qlabel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/hdr_operator_dock_support.h"

using namespace OperatorDock;

// ---- fusion profiles ----

void HDROperatorDockWidget::listFusionProfiles() {
  // Rebuilds the list from nothing, so calling it again leaves no duplicates. Row 0 becomes the
  // prompt, which is no profile.
  m_pFusionProfileComboBox->clear();
  m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
  // The separator takes row 1 and counts as an item, so anything appended later starts at row 2.
  // Code that turns a row into a profile has to allow for both.
  m_pFusionProfileComboBox->insertSeparator(1);
  m_pFusionProfileComboBox->setCurrentIndex(0);
}

// Returns to the prompt in row 0, which exists once listFusionProfiles has run; on an empty box Qt
// has no row 0 to select.
void HDROperatorDockWidget::resetFusionProfileSelection() { m_pFusionProfileComboBox->setCurrentIndex(0); }

void HDROperatorDockWidget::fusionProfileDeleteButtonClicked() {}
void HDROperatorDockWidget::fusionProfileSaveButtonClicked() {}
void HDROperatorDockWidget::fusionProfileComboBoxIndexChanged(int) {}
void HDROperatorDockWidget::importFusionProfileClicked() {}
void HDROperatorDockWidget::exportFusionProfileClicked() {}

// ---- fusion modes and sums ----

void HDROperatorDockWidget::updateFusionSharpIcon() {
  // The icon follows the checked state only when this runs, so call it after each setChecked on
  // the button as well as after a click.
  m_pHDRFusionSumButtonSharpen->setIcon(
      ThemeIcon(m_pHDRFusionSumButtonSharpen->isChecked() ? "HDRFusionSharpActive" : "HDRFusionSharp"));
}

void HDROperatorDockWidget::updateFusionMode() {}

void HDROperatorDockWidget::resetAlgorithmChoice() {
  // The button is used untested and must exist by now, while the combo box may still be null and
  // is then left out.
  m_pHDRMode1Button->setChecked(true);
  if (m_pFusionComboBox != nullptr) m_pFusionComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::hdrFusionButtonClicked() {}
void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int) {}
void HDROperatorDockWidget::fusionComboBoxIndexChanged(int) {}
void HDROperatorDockWidget::hdrFusionSumButtonClicked() {}

// ---- deghosting ----

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment() {}
void HDROperatorDockWidget::deGhostGroupBoxClicked() {}
void HDROperatorDockWidget::deGhostLocalCheckBoxClicked() {}
void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int) {}
void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() {}
void HDROperatorDockWidget::deGhostSliderValueChanged() {}
void HDROperatorDockWidget::deGhostBlendSliderValueChanged() {}
void HDROperatorDockWidget::deghostOptimizeButtonClicked() {}
void HDROperatorDockWidget::deGhostGradientComboBoxIndexChanged(int) {}
void HDROperatorDockWidget::deGhostGradientSliderValueChanged() {}
void HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged() {}
void HDROperatorDockWidget::deGhostGradientResetButtonClicked() {}
void HDROperatorDockWidget::deGhostGradientButtonClicked() {}
void HDROperatorDockWidget::deGhostGradientLabelUpdate() {}

// ---- dynamic range, black and white point, depth map ----


void HDROperatorDockWidget::updateSigmoidGraph() {
  // Both sizes grow with ScreenExtra. With 64 the picture is 64 + 236 = 300 wide and 192 / 4 + 150
  // = 198 high. The multiplication comes before the integer division, so little is lost to
  // rounding: 10 gives 30 / 4 = 7.
  const int s = ScreenExtra();
  const int width = s + 236;
  const int height = 3 * s / 4 + 150;
  // The elements start at zero, which is fully transparent in ARGB32, so pixels the curve drawing
  // leaves untouched stay see-through. Widening before the product keeps it out of int range
  // limits.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  MP_UI_DrawSigmoidCurve(pixels.data(), width, height, width, m_pSigmoidSlider->valueRel());
  // QImage only wraps this buffer and copies nothing, so the vector must outlive the image. The
  // row length is in bytes: 300 pixels of 4 bytes give 1200.
  const QImage image(reinterpret_cast<const uchar *>(pixels.data()), width, height, 4 * width,
                     QImage::Format_ARGB32);
  // fromImage makes the pixmap's own copy of the pixels, which is why the label can keep the
  // picture after the local buffer is gone.
  m_pSigmoidGraphLabel->setPixmap(QPixmap::fromImage(image));
}

void HDROperatorDockWidget::resetSigmoid() {
  // The slider goes first because the graph is drawn from its valueRel. The redraw is called
  // directly, since sigmoidSliderValueChanged draws nothing.
  m_pSigmoidSlider->resetToDefault();
  updateSigmoidGraph();
}

void HDROperatorDockWidget::updateDynamicRangeLabel() {}

// Signals are not blocked here, unlike in resetDepthMap: a real change of state emits the box's
// toggled and stateChanged, and setting the state it already has emits nothing.
void HDROperatorDockWidget::setWeightedBWPoint(bool on) { m_pBWCheckBox->setChecked(on); }
// The default is on, so a reset checks the box rather than clearing it.
void HDROperatorDockWidget::resetWeightedBWPoint() { m_pBWCheckBox->setChecked(true); }

void HDROperatorDockWidget::resetDepthMap() {
  for (HDRSlider *slider : {m_pDepthmapSmoothSlider, m_pDepthmapErodeSlider}) {
    // The blocker lives for one pass of the loop, so each slider is silent only during its own
    // reset and signals again before the next one is handled.
    const QSignalBlocker block(slider);
    slider->resetToDefault();
  }
  m_pDepthmapInvertButton->setChecked(false);
}

void HDROperatorDockWidget::sigmoidSliderValueChanged() {}
void HDROperatorDockWidget::sigmoidDarkButtonClicked() {}
void HDROperatorDockWidget::sigmoidOptimalButtonClicked() {}
void HDROperatorDockWidget::sigmoidBrightButtonClicked() {}
// Asks for the update on each call, without comparing the new state to the old one.
void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() {}
void HDROperatorDockWidget::depthmapErodeSliderValueChanged() {}
void HDROperatorDockWidget::depthmapInvertButtonClicked() {}
void HDROperatorDockWidget::depthmapSaveButtonClicked() {}

// ---- plug-in buttons ----

void HDROperatorDockWidget::exportLRButtonClicked() {}
void HDROperatorDockWidget::exportPSButtonClicked() {}
void HDROperatorDockWidget::exportPSEButtonClicked() {}
void HDROperatorDockWidget::exportCancelButtonClicked() {}

// ---- colour scheme ----

void HDROperatorDockWidget::refreshStyleImage() { updateSigmoidGraph(); }
void HDROperatorDockWidget::refreshStyleSheets() { applyParameterStackStyle(); }

void HDROperatorDockWidget::refreshButtonStyles() {
  // The styles come from the main window; without one the buttons keep the look they have, and a
  // later call has to set it.
  if (g_pMainWindow == nullptr) return;
  // The casts give the braced list a single element type, without which the loop would not compile
  // if the button classes differ.
  for (QWidget *button : {static_cast<QWidget *>(m_pExportLRButton), static_cast<QWidget *>(m_pExportPSButton),
                          static_cast<QWidget *>(m_pExportPSEButton), static_cast<QWidget *>(m_pDeGhostOptimizeButton)})
    g_pMainWindow->setGreenButtonStyle(button);
  g_pMainWindow->setRedButtonStyle(m_pExportCancelButton);
}
