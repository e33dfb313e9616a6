#pragma once
// LoadingOptions: a snapshot of the loading options dialog
// (HDRRAWDevelopmentWindow) taken on the GUI thread.
//
// The dialog's widgets are the settings; the series model, the exposure
// preparation and the import steps read their values through this record
// instead of touching widgets, so that loader threads (and any other thread)
// only ever see a plain copy. Each field is named after the widget it mirrors
// (object name without the "m_p"/"m_f" prefix) and holds the value the readers
// use: checked state, combo-box index, spin-box value, or a slider's
// HDRSlider fraction (value - minimum) / (maximum - minimum).
//
// The defaults below are the dialog's defaults (what its Default button
// sets); they stand while no dialog has installed a provider.
//
// The dialog installs a provider with SetLoadingOptionsProvider when it is
// constructed and removes it (null) when it goes. CurrentLoadingOptions()
// calls the provider, so it must be called on the thread that owns the
// dialog (the GUI thread); loader threads receive a copy instead.

#include <functional>

struct LoadingOptions {
  // ---- scale (not checkable) ----
  double ScaleSpinBox = 100.0;  // percent of the image size as read, 10..900
  int ScaleComboBox = 4;        // resampling filter index 0..5 ("O-Spline")

  // ---- colour space ----
  bool ColorspaceGroupBox = false;
  int ColorspaceComboBox = 1;  // 0..23; values outside are read as 0 (sRGB)

  // ---- white balance ----
  bool WhiteBalanceGroupBox = false;
  float WhiteBalanceKelvin = -1.0f;  // 1000..16500, negative: automatic

  // ---- RAW options (not checkable) ----
  bool RAWNormalizeCheckBox = true;
  bool RAWjpgprvlumCheckBox = true;  // "Kameradislay Anpassung"
  bool RAWOptimizeCheckBox = false;
  bool OrientationCheckBox = false;  // "automatische Drehung"

  // ---- denoise ----
  bool DenoiseGroupBox = false;
  int DenoiseQuality = 1;        // getDenoiseQuality(): 0 normal, 1 high, 2 ultra
  float DenoiseSlider = 24.0f / 99.0f;  // fraction; default value 25 of 1..100
  bool DenoiseDarkCheckBox = true;
  bool DenoiseHotPixelCheckBox = false;

  // ---- exposure optimisation ----
  bool OptimizeGroupBox = false;
  bool OptimizeExposureCheckBox = true;
  bool OptimizeDarkGreyCheckBox = false;
  bool OptimizeLightsCheckBox = false;
  bool OptimizeUseSensorDataCheckBox = true;

  // ---- alignment ----
  bool AlignmentGroupBox = true;
  int AlignmentQuality = 2;             // getAlignmentQuality(): 0..4
  int AlignmentMTBsizeComboBox = 1;     // 0..2: MTB size 2, 4, 6
  bool AlignmentAutoCropCheckBox = true;
  int AlignmentReduceArtifactsComboBox = 6;  // interpolation 0..6
  bool AlignmentDisplacementCheckBox = true;
  bool AlignmentRotateCheckBox = true;
  bool AlignmentZoomCheckBox = true;
  bool AlignmentDetailCheckBox = false;
  bool AlignmentMicroDetailsCheckBox = false;
  float AlignmentAccuracySlider = 49.0f / 99.0f;     // fraction; default 50 of 1..100
  float AlignmentSearchRadiusSlider = 0.5f;          // fraction; default 50 of 0..100
  bool AlignmentAlignGeneticCheckBox = true;

  // ---- deghosting ----
  bool DeGhostGroupBox = false;
  bool DeGhostLocalCheckBox = true;
  int DeGhostLocalComboBox = 2;
  float DeGhostBlendSlider = 0.5f;              // fraction; default 100 of 0..200
  float DeGhostSlider = 49.0f / 99.0f;          // fraction; default 50 of 1..100
  bool DeGhostPanoramaCheckBox = false;
  int DeGhostGradientFlags = 0;                 // getDeGhostGradientFlags(): bit i = button i + 1
  float DeGhostGradientSlider = 49.0f / 99.0f;  // fraction; default 50 of 1..100
  float DeGhostGradientMinimumSlider = 0.0f;    // fraction; default 0 of 0..100

  // ---- bottom row ----
  bool ShowAgainCheckBox = false;

  // True when the alignment group is on and at least one of its five
  // corrections (displacement, rotation, zoom, detail, micro-detail) is on:
  // alignment follows the load.
  bool AlignmentRequested() const {
    return AlignmentGroupBox && (AlignmentDisplacementCheckBox || AlignmentRotateCheckBox || AlignmentZoomCheckBox ||
                                 AlignmentDetailCheckBox || AlignmentMicroDetailsCheckBox);
  }
};

using LoadingOptionsProvider = std::function<LoadingOptions()>;

// Installs the source of the snapshot (the dialog); null restores the defaults.
void SetLoadingOptionsProvider(LoadingOptionsProvider provider);
// The current values: the snapshot pinned on this thread by the innermost
// LoadingOptionsScope, else the provider's answer, else the defaults.
LoadingOptions CurrentLoadingOptions();

// Pins one snapshot on the calling thread for its lifetime: a series load
// takes the dialog's values once and every step of that load on its thread
// (scaling, preparation, import steps) reads the same values. Scopes nest.
class LoadingOptionsScope {
 public:
  explicit LoadingOptionsScope(const LoadingOptions &options);
  ~LoadingOptionsScope();
  LoadingOptionsScope(const LoadingOptionsScope &) = delete;
  LoadingOptionsScope &operator=(const LoadingOptionsScope &) = delete;

 private:
  LoadingOptions m_Options;
  const LoadingOptions *m_pPrevious;
};
