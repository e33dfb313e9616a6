// Reactions of the HDR merge panel's other sections: fusion modes and sums,
// deghosting, dynamic range, black and white point, depth map, plug-in
// buttons and fusion profiles. Until their behaviour is built the slots do
// nothing; the operations below keep their starting state and the curve.

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ui/hdr_slider.h"
#include "engine/core/settings.h"
#include "gui/kit/combo_box.h"
#include "gui/kit/push_buttons.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/_qlabel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/hdr_operator_dock_support.h"

using namespace OperatorDock;

// ---- fusion profiles ----

void HDROperatorDockWidget::listFusionProfiles() {
  m_pFusionProfileComboBox->clear();
  m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
  m_pFusionProfileComboBox->insertSeparator(1);
  m_pFusionProfileComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::resetFusionProfileSelection() { m_pFusionProfileComboBox->setCurrentIndex(0); }

void HDROperatorDockWidget::fusionProfileDeleteButtonClicked() {}
void HDROperatorDockWidget::fusionProfileSaveButtonClicked() {}
void HDROperatorDockWidget::fusionProfileComboBoxIndexChanged(int) {}
void HDROperatorDockWidget::importFusionProfileClicked() {}
void HDROperatorDockWidget::exportFusionProfileClicked() {}

// ---- fusion modes and sums ----

void HDROperatorDockWidget::updateFusionSharpIcon() {
  m_pHDRFusionSumButtonSharpen->setIcon(
      ThemeIcon(m_pHDRFusionSumButtonSharpen->isChecked() ? "HDRFusionSharpActive" : "HDRFusionSharp"));
}

void HDROperatorDockWidget::updateFusionMode() {}

void HDROperatorDockWidget::resetAlgorithmChoice() {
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

namespace {
// The sigmoid of the dynamic-range slider (fraction k) on the style
// background with a dotted grid; the area under the curve is a grey ramp.
void DrawSigmoidCurve(quint32 *pixels, int width, int height, float k) {
  const quint32 background = 0xFF000000u | (static_cast<quint32>(MP_UI_GetStyleBackgroundColor()) & 0xFFFFFFu);
  std::fill(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height), background);
  for (int i = 0; i <= 4; ++i) {
    const int row = static_cast<int>(height - 1 - i * (height - 1) * 0.25);
    const int column = static_cast<int>(i * (width - 1) * 0.25);
    for (int x = 0; x < width; x += 2) pixels[static_cast<size_t>(row) * width + x] = 0xFF808080u;
    for (int y = 0; y < height; y += 2) pixels[static_cast<size_t>(y) * width + column] = 0xFF808080u;
  }
  const double b = std::abs(k - 0.5) * 2.0 * 0.7 + 0.1;
  const double a = 1.732 - 1.722 * k;
  auto sigmoid = [&](double t) { return 1.0 / (1.0 + a * std::exp(-b * t)); };
  const double low = sigmoid(-5.0), high = sigmoid(5.0);
  for (int i = 0; i < width; ++i) {
    const double t = 10.0 * i / (width - 1) - 5.0;
    const double y = (sigmoid(t) - low) / (high - low);
    const quint32 grey = static_cast<quint32>(static_cast<double>(i) / width * 255.0);
    const quint32 colour = 0xFF000000u | grey * 0x010101u;
    for (int row = std::max(0, height - static_cast<int>(y * height)); row < height; ++row)
      pixels[static_cast<size_t>(row) * width + i] = colour;
  }
}
}  // namespace

void HDROperatorDockWidget::updateSigmoidGraph() {
  const int s = ScreenExtra();
  const int width = s + 236;
  const int height = 3 * s / 4 + 150;
  std::vector<quint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  DrawSigmoidCurve(pixels.data(), width, height, m_pSigmoidSlider->valueRel());
  const QImage image(reinterpret_cast<const uchar *>(pixels.data()), width, height, 4 * width,
                     QImage::Format_ARGB32);
  m_pSigmoidGraphLabel->setPixmap(QPixmap::fromImage(image));
}

void HDROperatorDockWidget::resetSigmoid() {
  m_pSigmoidSlider->resetToDefault();
  updateSigmoidGraph();
}

void HDROperatorDockWidget::updateDynamicRangeLabel() {}

void HDROperatorDockWidget::setWeightedBWPoint(bool on) { m_pBWCheckBox->setChecked(on); }
void HDROperatorDockWidget::resetWeightedBWPoint() { m_pBWCheckBox->setChecked(true); }

void HDROperatorDockWidget::resetDepthMap() {
  for (HDRSlider *slider : {m_pDepthmapSmoothSlider, m_pDepthmapErodeSlider}) {
    const QSignalBlocker block(slider);
    slider->resetToDefault();
  }
  m_pDepthmapInvertButton->setChecked(false);
}

void HDROperatorDockWidget::sigmoidSliderValueChanged() {}
void HDROperatorDockWidget::sigmoidDarkButtonClicked() {}
void HDROperatorDockWidget::sigmoidOptimalButtonClicked() {}
void HDROperatorDockWidget::sigmoidBrightButtonClicked() {}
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
  if (g_pMainWindow == nullptr) return;
  for (QWidget *button : {static_cast<QWidget *>(m_pExportLRButton), static_cast<QWidget *>(m_pExportPSButton),
                          static_cast<QWidget *>(m_pExportPSEButton), static_cast<QWidget *>(m_pDeGhostOptimizeButton)})
    g_pMainWindow->setGreenButtonStyle(button);
  g_pMainWindow->setRedButtonStyle(m_pExportCancelButton);
}
