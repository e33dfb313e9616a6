// The main window as the processing run's host (engine/pipeline/
// processing_run_host.h): what a main run tells the window when it starts,
// the options window's luminance weights, the point-of-interest picker's
// preview, the selective painter's order switch, the stencil painter's copy
// list, and a save's stop request between operators.
//
// Runs also come from the batch window's thread: the luminance questions
// then read the settings the batch pinned on its thread, the window's own
// work is handed over to the GUI thread, and the panel's widgets are read
// on the GUI thread only.

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <memory>

#include "engine/pipeline/processing_run_host.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/save_cancel.h"
#include "gui/mainwindow/window_hosts.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/push_buttons.h"
#include "model/hosts/merge_hosts.h"
#include "model/hosts/panel_hosts.h"
#include "modules/stencil/stencil_painter.h"

namespace {

bool onGuiThread() {
  const QCoreApplication *app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

class WindowRunHost final : public IPostProcessingRunHost {
 public:
  explicit WindowRunHost(HDRMainWindow &window) : m_Window(window) {}

  // The window's bookkeeping of a new result, shared with the merge: the
  // first result fits the view, the project can be saved, from the third
  // result on the timeline's highlights go, and the title names the result.
  void mainRunStarting() override {
    MergeMainWindowHost *window = m_Window.m_pMergeHost;
    if (window == nullptr) return;
    window->fitPreviewAfterFirstResult();
    window->enableSaveProjectAction();
    if (window->countResult() > 2) window->clearTimelineHighlights();
    window->refreshWindowTitle();
  }

  bool luminanceAuto() const override { return OptionsLuminanceAuto(); }
  void applyLuminanceWeights() override { OptionsApplyLuminanceWeights(); }

  bool hasPositionPicker() const override { return positionPicker() != nullptr; }
  void updatePositionPickerPreview() override {
    HDRPositionPicker *picker = positionPicker();
    if (picker == nullptr) return;
    if (onGuiThread()) {
      picker->updatePreview();
      return;
    }
    QMetaObject::invokeMethod(
        picker, [p = QPointer<HDRPositionPicker>(picker)] {
          if (p != nullptr) p->updatePreview();
        },
        Qt::QueuedConnection);
  }

  // Read on the GUI thread only; the painter never runs in a batch run.
  bool selectivePainterBeforeOptimizer() const override {
    const HDRPostProcessingDockWidget *dock = m_Window.m_pPostProcessingDockWidget;
    return onGuiThread() && dock != nullptr && dock->m_pSelectivePainterOptimizerButton != nullptr &&
           dock->m_pSelectivePainterOptimizerButton->isChecked();
  }

  void postProgressText(int step, const QString &text, float progress) override {
    IPostProcessingRunHost::postProgressText(step, text, progress);
    PollSaveCancel();
  }

  // The stencils as they stand when the run asks, copied so that they stay
  // valid until the next call on the same thread. A run on the GUI thread,
  // where the user edits them, builds the list afresh; a run on another
  // thread (the batch window's, a background refresh) takes the copy the
  // painter last published, never the list while it changes.
  PP_StencilCopies stencilCopies() const override {
    CStencilPainter *painter = m_Window.m_pStencilPainter;
    if (painter == nullptr) return {};
    thread_local std::unique_ptr<SStencilCopyList> held;
    if (!held) held = std::make_unique<SStencilCopyList>();
    if (onGuiThread())
      *held = painter->BuildCopyList();
    else
      *held = painter->PublishedCopyList();
    PP_StencilCopies copies;
    copies.count = static_cast<int>(held->count);
    copies.destX = held->destX;
    copies.destY = held->destY;
    copies.srcX = held->srcX;
    copies.srcY = held->srcY;
    copies.radius = held->radius;
    return copies;
  }

 private:
  // The point-of-interest area's picker of the post-processing panel.
  HDRPositionPicker *positionPicker() const {
    const HDRPostProcessingDockWidget *dock = m_Window.m_pPostProcessingDockWidget;
    return dock != nullptr ? dock->m_pPOIPositionPicker : nullptr;
  }

  HDRMainWindow &m_Window;
};

}  // namespace

std::unique_ptr<IPostProcessingRunHost> MakeRunHost(HDRMainWindow &window) {
  return std::make_unique<WindowRunHost>(window);
}
