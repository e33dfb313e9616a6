// Seams of the merge: replaced by the HDR merge panel and the main window.
#include "model/seams/merge_seams.h"

#include <atomic>

#include "model/loading_options.h"
#include "model/seams/panel_seams.h"

namespace {
// Neither pointer is owned here. Whoever installs an object must keep it alive while it is in use
// and install null before it goes.
std::atomic<MergePanelSeam *> s_MergePanel{nullptr};
std::atomic<MergeMainWindowSeam *> s_MainWindow{nullptr};
// Pinned per thread: a worker thread does not see the pin of the thread that started it and would
// read the live panels instead.
thread_local const SMergeSettings *t_Pinned = nullptr;
}  // namespace

void SetMergePanelSeam(MergePanelSeam *panel) { s_MergePanel = panel; }
void SetMergeMainWindowSeam(MergeMainWindowSeam *window) { s_MainWindow = window; }
MergeMainWindowSeam *MergeMainWindow() { return s_MainWindow.load(); }

// Gathers the settings from whatever is installed at the moment. Fields of a missing panel or
// window keep the defaults of SMergeSettings.
SMergeSettings TakeMergeSettingsSnapshot() {
  SMergeSettings s;
  if (const MergePanelSeam *panel = s_MergePanel.load()) panel->readMergePanel(s);
  if (const ExposurePanelSeam *exposures = ExposurePanel()) {
    s.HasExposurePanel = true;
    s.WeightPreset = exposures->weightPresetIndex();
  }
  s.DeGhostBlend = CurrentLoadingOptions().DeGhostBlendSlider;
  s.Luminance = OptionsLuminanceSnapshot();
  if (const MergeMainWindowSeam *window = s_MainWindow.load()) {
    window->viewSize(&s.ViewWidth, &s.ViewHeight);
    s.PostProcessingDockVisible = window->postProcessingDockVisible();
  }
  return s;
}

SMergeSettings CurrentMergeSettings() { return t_Pinned ? *t_Pinned : TakeMergeSettingsSnapshot(); }
bool MergeSettingsPinned() { return t_Pinned != nullptr; }

MergeSettingsScope::MergeSettingsScope(const SMergeSettings &settings)
    : m_Settings(settings), m_pPrevious(t_Pinned) {
  // The pin points into this scope object, so it must end on the thread that created it, and
  // nested scopes must end in reverse order. After an inner scope ends, the outer scope's settings
  // apply again.
  t_Pinned = &m_Settings;
}

MergeSettingsScope::~MergeSettingsScope() { t_Pinned = m_pPrevious; }
