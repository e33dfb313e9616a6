#pragma once
// What the model reads of the exposure panel and the options window, which
// live in the widget layer above it. Each window installs its implementation
// when it is constructed and removes it when it goes; without one, the
// defaults below stand.

// What the series model reads of the exposure panel.
class ExposurePanelHost {
 public:
  virtual ~ExposurePanelHost() = default;
  // 1..6 from the buttons MasterMode01..MasterMode06 (highest ticked wins, 2 when none).
  virtual int masterMode() const = 0;
  // Current index 0..8 of the weight preset combo box.
  virtual int weightPresetIndex() const = 0;
};
void SetExposurePanelHost(ExposurePanelHost *panel);
// Null while the main window has no exposure panel.
ExposurePanelHost *ExposurePanel();
// The panel's master mode, 2 without a panel. While merge settings are
// pinned on the calling thread (model/hosts/merge_hosts.h) this and the
// options' luminance functions below answer from the pinned copy and read
// no widget.
int ExposurePanelMasterMode();

// What the model reads of the options window (installed by HDROptionsWindow,
// which lives in the widget layer).
class OptionsWindowHost {
 public:
  virtual ~OptionsWindowHost() = default;
  // Checked state of "SCA (Smart Colorspace Adaption) verwenden" ("luminance/auto").
  virtual bool luminanceAuto() const = 0;
  // Pushes the sliders "luminance/r", "luminance/g", "luminance/b" into the engine.
  virtual void applyLuminanceWeights() = 0;
  // Checked state of "alle Prozessorkerne nutzen" ("compression/multithreadcompression",
  // ticked by default): project data files are written by the parallel writer.
  virtual bool multithreadCompression() const { return true; }
  // Checked state of "HDR-Gamma in der Bildanzeige" ("gamma/view"): the
  // pixmaps show the picture through the display gamma table.
  virtual bool gammaView() const { return false; }
  // The weights those three sliders show, normalised, without pushing them;
  // false when they cannot be given (the engine's weights then stay as they are).
  virtual bool luminanceSliderWeights(float *r, float *g, float *b) const = 0;
};
void SetOptionsWindowHost(OptionsWindowHost *options);
// Automatic luminance weights; off without an options window.
bool OptionsLuminanceAuto();
// HDROptionsWindow::applyLuminanceWeights; without an options window the
// engine keeps its weights.
void OptionsApplyLuminanceWeights();
// The parallel data file writer; on without an options window (its default).
bool OptionsMultithreadCompression();
// The display gamma of the pixmaps; off without an options window.
bool OptionsGammaView();

// A copy of the options window's luminance settings, taken on the GUI thread
// for work that runs elsewhere (the RAW module's calculation thread must not
// read the window's widgets).
struct SLuminanceOptions {
  bool autoWeights = false;  // "luminance/auto"
  bool hasWeights = false;   // the slider weights below are known
  float r = 0.0f, g = 0.0f, b = 0.0f;
};
// Takes the copy; call it on the GUI thread. Without an options window:
// automatic weights off, no slider weights.
SLuminanceOptions OptionsLuminanceSnapshot();
