// The main window as the processing run's host (engine/pipeline/
// processing_run_host.h). It answers the stencil painter's copy list and lets
// a save's stop request arrive between operators; every other question
// keeps the answer of a program without those windows.

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <memory>

#include "engine/pipeline/processing_run_host.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/save_cancel.h"
#include "gui/mainwindow/window_hosts.h"
#include "modules/stencil/stencil_painter.h"

namespace {

class WindowRunHost final : public IPostProcessingRunHost {
 public:
  explicit WindowRunHost(HDRMainWindow &window) : m_Window(window) {}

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
    const QCoreApplication *app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() == app->thread())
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
  HDRMainWindow &m_Window;
};

}  // namespace

std::unique_ptr<IPostProcessingRunHost> MakeRunHost(HDRMainWindow &window) {
  return std::make_unique<WindowRunHost>(window);
}
