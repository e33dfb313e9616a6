// The main window as the processing run's host (engine/pipeline/
// processing_run_host.h). It answers the stencil painter's copy list and lets
// a save's stop request arrive between operators; every other question
// keeps the answer of a program without those windows.

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include "engine/pipeline/processing_run_host.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/save_cancel.h"
#include "gui/mainwindow/window_hosts.h"
#include "modules/stencil/stencil_painter.h"

namespace {

class WindowRunHost final : public IPostProcessingRunHost {
 public:
  explicit WindowRunHost(HDRMainWindow &window) : m_Window(window) {}

  // The stencils as they stand when the run asks, copied so that they stay
  // valid until the next call. Only a run on the GUI thread gets them: the
  // user edits the list there, and a run on another thread (the batch
  // window's) would read it while it changes.
  void postProgressText(int step, const QString &text, float progress) override {
    IPostProcessingRunHost::postProgressText(step, text, progress);
    PollSaveCancel();
  }

  PP_StencilCopies stencilCopies() const override {
    const QCoreApplication *app = QCoreApplication::instance();
    if (m_Window.m_pStencilPainter == nullptr || app == nullptr || QThread::currentThread() != app->thread())
      return {};
    m_Copies = m_Window.m_pStencilPainter->BuildCopyList();
    PP_StencilCopies copies;
    copies.count = static_cast<int>(m_Copies.count);
    copies.destX = m_Copies.destX;
    copies.destY = m_Copies.destY;
    copies.srcX = m_Copies.srcX;
    copies.srcY = m_Copies.srcY;
    copies.radius = m_Copies.radius;
    return copies;
  }

 private:
  HDRMainWindow &m_Window;
  mutable SStencilCopyList m_Copies;
};

}  // namespace

std::unique_ptr<IPostProcessingRunHost> MakeRunHost(HDRMainWindow &window) {
  return std::make_unique<WindowRunHost>(window);
}
