// Seams: replaced by the exposure panel and the options window.
#include "model/seams/panel_seams.h"

#include <atomic>

namespace {
// Each accessor loads its pointer once into a local, so the null test and the call use the same
// object. Without a window, each accessor has its own fallback.
std::atomic<ExposurePanelSeam *> s_Panel{nullptr};
std::atomic<OptionsWindowSeam *> s_Options{nullptr};
}  // namespace

void SetExposurePanelSeam(ExposurePanelSeam *panel) { s_Panel = panel; }
ExposurePanelSeam *ExposurePanel() { return s_Panel.load(); }
int ExposurePanelMasterMode() {
  const ExposurePanelSeam *panel = s_Panel.load();
  return panel ? panel->masterMode() : 2;
}

void SetOptionsWindowSeam(OptionsWindowSeam *options) { s_Options = options; }
// Off without an options window. ConvertBitmapToRGB48 then calls OptionsApplyLuminanceWeights,
// which does nothing either, so the engine's weights stay as they are.
bool OptionsLuminanceAuto() {
  const OptionsWindowSeam *options = s_Options.load();
  return options && options->luminanceAuto();
}
void OptionsApplyLuminanceWeights() {
  if (OptionsWindowSeam *options = s_Options.load()) options->applyLuminanceWeights();
}
// Unlike the other switches, this one is on when there is no options window.
bool OptionsMultithreadCompression() {
  const OptionsWindowSeam *options = s_Options.load();
  return !options || options->multithreadCompression();
}

bool OptionsGammaView() {
  const OptionsWindowSeam *options = s_Options.load();
  return options && options->gammaView();
}

// Returns a copy that stays unchanged when the sliders move later. Check hasWeights before using
// r, g and b.
SLuminanceOptions OptionsLuminanceSnapshot() {
  SLuminanceOptions copy;
  if (const OptionsWindowSeam *options = s_Options.load()) {
    copy.autoWeights = options->luminanceAuto();
    copy.hasWeights = options->luminanceSliderWeights(&copy.r, &copy.g, &copy.b);
  }
  return copy;
}
