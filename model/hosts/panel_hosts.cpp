// The model's hosts: the exposure panel and the options window install them.
#include "model/hosts/panel_hosts.h"

#include <atomic>

#include "engine/core/settings.h"
#include "model/hosts/merge_hosts.h"

namespace {
// Neither host is owned. The atomics cover only the exchange of the pointers; a loaded pointer
// does not keep its window alive.
std::atomic<ExposurePanelHost *> s_Panel{nullptr};
std::atomic<OptionsWindowHost *> s_Options{nullptr};
}  // namespace

void SetExposurePanelHost(ExposurePanelHost *panel) { s_Panel = panel; }
ExposurePanelHost *ExposurePanel() { return s_Panel.load(); }
int ExposurePanelMasterMode() {
  // The pin is tested before the panel is loaded, so a merge on another thread touches no widget.
  if (MergeSettingsPinned()) return CurrentMergeSettings().MasterMode;
  const ExposurePanelHost *panel = s_Panel.load();
  return panel ? panel->masterMode() : 2;
}

void SetOptionsWindowHost(OptionsWindowHost *options) { s_Options = options; }
bool OptionsLuminanceAuto() {
  if (MergeSettingsPinned()) return CurrentMergeSettings().Luminance.autoWeights;
  const OptionsWindowHost *options = s_Options.load();
  return options && options->luminanceAuto();
}
void OptionsApplyLuminanceWeights() {
  if (MergeSettingsPinned()) {
    const SLuminanceOptions pinned = CurrentMergeSettings().Luminance;
    // Without known weights nothing is pushed, and the engine keeps those it has.
    if (pinned.hasWeights) MP_UI_SetLuminanceWeights(pinned.r, pinned.g, pinned.b);
    return;
  }
  if (OptionsWindowHost *options = s_Options.load()) options->applyLuminanceWeights();
}
bool OptionsMultithreadCompression() {
  const OptionsWindowHost *options = s_Options.load();
  // A missing window counts as on here, the reverse of the gamma and automatic weights queries.
  // The pinned record has no such field, so this asks the window even under a pin.
  return !options || options->multithreadCompression();
}

bool OptionsGammaView() {
  const OptionsWindowHost *options = s_Options.load();
  return options && options->gammaView();
}

SLuminanceOptions OptionsLuminanceSnapshot() {
  SLuminanceOptions copy;
  if (const OptionsWindowHost *options = s_Options.load()) {
    copy.autoWeights = options->luminanceAuto();
    // When this gives false, r, g and b are not to be used.
    copy.hasWeights = options->luminanceSliderWeights(&copy.r, &copy.g, &copy.b);
  }
  return copy;
}
