// The dialog as the source of the loading options snapshot: loader and batch
// threads never read the widgets; the GUI thread copies their values into a
// LoadingOptions record and hands that over.

#include "modules/raw/raw_development_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "model/loading_options.h"

// The provider keeps a bare pointer to the window and does not own it. Before the window is
// destroyed this must be called with nullptr, or a later request would read a dead object.
void HDRRAWDevelopmentWindow::installLoadingOptionsProvider(HDRRAWDevelopmentWindow *window) {
  if (window == nullptr) {
    SetLoadingOptionsProvider(nullptr);
    return;
  }
  // The widgets are read when the provider is called, not when it is installed, so each call gives
  // the state of that moment. That call therefore belongs on the GUI thread.
  SetLoadingOptionsProvider([window] { return window->loadingOptions(); });
}

// Returns an independent record by value: changes in the dialog after the call do not reach a
// record already handed out.
LoadingOptions HDRRAWDevelopmentWindow::loadingOptions() const {
  LoadingOptions o;
  o.ScaleSpinBox = m_pScaleSpinBox->value();
  // Combo boxes are passed on as indexes; -1 means that nothing is selected.
  o.ScaleComboBox = m_pScaleComboBox->currentIndex();
  // A group's switch and its contents are copied separately. The contents are filled in even when
  // the group is off, so a reader has to test the switch first.
  o.ColorspaceGroupBox = m_pColorspaceGroupBox->isChecked();
  o.ColorspaceComboBox = m_pColorspaceComboBox->currentIndex();
  o.WhiteBalanceGroupBox = m_pWhiteBalanceGroupBox->isChecked();
  // Comes from the member and not from the spin box, which only gets a copy cut to whole kelvins.
  o.WhiteBalanceKelvin = m_fWhiteBalanceKelvin;
  o.RAWNormalizeCheckBox = m_pRAWNormalizeCheckBox->isChecked();
  o.RAWjpgprvlumCheckBox = m_pRAWjpgprvlumCheckBox->isChecked();
  o.RAWOptimizeCheckBox = m_pRAWOptimizeCheckBox->isChecked();
  o.OrientationCheckBox = m_pOrientationCheckBox->isChecked();
  o.DenoiseGroupBox = m_pDenoiseGroupBox->isChecked();
  // The button sets for denoising, alignment and gradients go through getters that give one value
  // for the whole set, unlike the settings file, which has a key for each button.
  o.DenoiseQuality = getDenoiseQuality();
  o.DenoiseSlider = m_pDenoiseSlider->valueRel();
  o.DenoiseDarkCheckBox = m_pDenoiseDarkCheckBox->isChecked();
  o.DenoiseHotPixelCheckBox = m_pDenoiseHotPixelCheckBox->isChecked();
  o.OptimizeGroupBox = m_pOptimizeGroupBox->isChecked();
  o.OptimizeExposureCheckBox = m_pOptimizeExposureCheckBox->isChecked();
  o.OptimizeDarkGreyCheckBox = m_pOptimizeDarkGreyCheckBox->isChecked();
  o.OptimizeLightsCheckBox = m_pOptimizeLightsCheckBox->isChecked();
  o.OptimizeUseSensorDataCheckBox = m_pOptimizeUseSensorDataCheckBox->isChecked();
  o.AlignmentGroupBox = m_pAlignmentGroupBox->isChecked();
  o.AlignmentQuality = getAlignmentQuality();
  o.AlignmentMTBsizeComboBox = m_pAlignmentMTBsizeComboBox->currentIndex();
  o.AlignmentAutoCropCheckBox = m_pAlignmentAutoCropCheckBox->isChecked();
  o.AlignmentReduceArtifactsComboBox = m_pAlignmentReduceArtifactsComboBox->currentIndex();
  o.AlignmentDisplacementCheckBox = m_pAlignmentDisplacementCheckBox->isChecked();
  o.AlignmentRotateCheckBox = m_pAlignmentRotateCheckBox->isChecked();
  o.AlignmentZoomCheckBox = m_pAlignmentZoomCheckBox->isChecked();
  o.AlignmentDetailCheckBox = m_pAlignmentDetailCheckBox->isChecked();
  o.AlignmentMicroDetailsCheckBox = m_pAlignmentMicroDetailsCheckBox->isChecked();
  // Sliders are passed on as relative values, in the same form the settings file uses for its
  // slider keys.
  o.AlignmentAccuracySlider = m_pAlignmentAccuracySlider->valueRel();
  o.AlignmentSearchRadiusSlider = m_pAlignmentSearchRadiusSlider->valueRel();
  o.AlignmentAlignGeneticCheckBox = m_pAlignmentAlignGeneticCheckBox->isChecked();
  o.DeGhostGroupBox = m_pDeGhostGroupBox->isChecked();
  o.DeGhostLocalCheckBox = m_pDeGhostLocalCheckBox->isChecked();
  o.DeGhostLocalComboBox = m_pDeGhostLocalComboBox->currentIndex();
  o.DeGhostBlendSlider = m_pDeGhostBlendSlider->valueRel();
  o.DeGhostSlider = m_pDeGhostSlider->valueRel();
  o.DeGhostPanoramaCheckBox = m_pDeGhostPanoramaCheckBox->isChecked();
  o.DeGhostGradientFlags = getDeGhostGradientFlags();
  o.DeGhostGradientSlider = m_pDeGhostGradientSlider->valueRel();
  o.DeGhostGradientMinimumSlider = m_pDeGhostGradientMinimumSlider->valueRel();
  o.ShowAgainCheckBox = m_pShowAgainCheckBox->isChecked();
  return o;
}
