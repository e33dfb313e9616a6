// The main window as the source of a batch run's settings
// (modules/batch/batch_process_thread.h): the merge operator of the HDR
// operator dock, the presets dock's operator stacks and the writer options.

#include "gui/mainwindow/main_window.h"

#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "modules/batch/batch_process_thread.h"

namespace {

// Supplies a batch run with the settings that the main window holds at the moment of each call.
// Merge parameters and operator stacks are written into objects the caller owns, so the run does
// not work on the docks' own objects. The host keeps only a reference to the window, which must
// outlive it.
class MainWindowBatchRunHost : public BatchRunHost {
 public:
  explicit MainWindowBatchRunHost(HDRMainWindow &window) : m_window(window) {}

  void mergeOperator(QString *kernel, std::vector<float> *parameters) const override {
    // The table gets its full size and zeros before the dock is tested. Without a dock the caller
    // thus still has a valid table of zeros, while `kernel` keeps its old value.
    parameters->assign(static_cast<size_t>(kMergeParameterRows) * kMergeParameterColumns, 0.0f);
    if (m_window.m_pHDROperatorDock == nullptr) return;
    *kernel = m_window.m_pHDROperatorDock->getCurrentKernelName();
    m_window.m_pHDROperatorDock->getParameters(parameters->data());
  }

  // Returns false and leaves `stack` untouched for a missing dock, box or operator stack, and for
  // an index outside the list: with 5 presets, 0 to 4 are valid.
  bool postProcessingStack(int index, CPostProcessing *stack) const override {
    const HDRPresetsDockWidget *dock = m_window.m_pPresetsDockWidget;
    if (dock == nullptr || index < 0 || index >= dock->m_PresetBoxes.size()) return false;
    const HDRPresetGroupBox *box = dock->m_PresetBoxes.at(index);
    if (box == nullptr || box->m_pPostProcessing == nullptr) return false;
    *stack = *box->m_pPostProcessing;
    // The assignment above also copied the preset's series pointer. It is cleared afterwards so
    // that the caller's stack is not tied to the series of the main window.
    stack->m_pExposureSeries = nullptr;
    return true;
  }

  SResultWriteOptions resultWriteOptions() const override { return m_window.resultWriteOptions(); }

 private:
  HDRMainWindow &m_window;
};

}  // namespace

std::unique_ptr<BatchRunHost> MakeBatchRunHost(HDRMainWindow &window) {
  return std::make_unique<MainWindowBatchRunHost>(window);
}
