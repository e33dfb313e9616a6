// The merge's hosts: the HDR merge panel and the main window install them.
#include "model/hosts/merge_hosts.h"

#include <atomic>

#include "model/loading_options.h"
#include "model/hosts/panel_hosts.h"

namespace {
std::atomic<MergePanelReader *> s_MergePanel{nullptr};
std::atomic<MergeMainWindowHost *> s_MainWindow{nullptr};
// Points into the innermost living scope of this thread and owns nothing; other threads do not see
// the pin.
thread_local const SMergeSettings *t_Pinned = nullptr;
}  // namespace

void SetMergePanelReader(MergePanelReader *panel) { s_MergePanel = panel; }
void SetMergeMainWindowHost(MergeMainWindowHost *window) { s_MainWindow = window; }
MergeMainWindowHost *MergeMainWindow() { return s_MainWindow.load(); }

SMergeSettings TakeMergeSettingsSnapshot() {
  SMergeSettings s;
  if (const MergePanelReader *panel = s_MergePanel.load()) panel->readMergePanel(s);
  if (const ExposurePanelHost *exposures = ExposurePanel()) {
    s.HasExposurePanel = true;
    s.WeightPreset = exposures->weightPresetIndex();
  }
  // Answers from the pin when there is one, so this call cannot lead back into the snapshot:
  // CurrentMergeSettings takes one only without a pin.
  s.MasterMode = ExposurePanelMasterMode();
  s.DeGhostBlend = CurrentLoadingOptions().DeGhostBlendSlider;
  s.Luminance = OptionsLuminanceSnapshot();
  if (const MergeMainWindowHost *window = s_MainWindow.load()) {
    window->viewSize(&s.ViewWidth, &s.ViewHeight);
    s.PostProcessingDockVisible = window->postProcessingDockVisible();
  }
  return s;
}

SMergeSettings CurrentMergeSettings() { return t_Pinned ? *t_Pinned : TakeMergeSettingsSnapshot(); }
bool MergeSettingsPinned() { return t_Pinned != nullptr; }

MergeSettingsScope::MergeSettingsScope(const SMergeSettings &settings)
    : m_Settings(settings), m_pPrevious(t_Pinned) {
  // Pins the member copy, so the caller's record may go away while the scope lives.
  t_Pinned = &m_Settings;
}

// Brings back the outer scope's record, or null for the outermost. Nested scopes must therefore
// end in reverse order, on the thread that made them.
MergeSettingsScope::~MergeSettingsScope() { t_Pinned = m_pPrevious; }
