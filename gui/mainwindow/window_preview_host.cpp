// The main window as the image preview sees it (gui/preview/preview_host.h).

#include <QtGui/QAction>

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/window_hosts.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/preview/preview_host.h"
#include "services/hdr_statistic.h"

namespace {

// Gives the image preview its view of the main window: it passes on the series, pixmaps and
// actions, and reports back what the preview has shown. Nothing is cached, so answers follow the
// window's present state.
class WindowPreviewHost final : public PreviewHost {
 public:
  explicit WindowPreviewHost(HDRMainWindow &window) : m_window(window) {}

  const CExposureSeries *currentSeries() const override { return m_window.m_pCurrentSeries; }
  QString videoFilePath() const override { return m_window.videoFilePath(); }

  bool postProcessingPanelVisible() const override {
    // isVisible() also needs the parents to be shown, so a docked panel inside a hidden window
    // counts as not visible.
    return m_window.m_pPostProcessingDockWidget != nullptr && m_window.m_pPostProcessingDockWidget->isVisible();
  }
  void updateRadar(float x, float y) override {
    if (m_window.m_pPostProcessingDockWidget != nullptr) m_window.m_pPostProcessingDockWidget->updateRadar(x, y);
  }

  QPixmap swapSourcePixmap() override { return m_window.swapSourcePixmap(); }
  QPixmap swapResultPixmap() override { return m_window.swapResultPixmap(); }

  QAction *actionByName(const QString &name) const override { return m_window.actionByName(name); }

  // The title is refreshed last, after the action and the count have changed, so it cannot show
  // the state before this result.
  void resultShown() override {
    if (m_window.saveProjectAct != nullptr) m_window.saveProjectAct->setEnabled(true);
    m_window.countResultSinceUndo();
    m_window.refreshWindowTitle();
  }
  // The statistic is optional, but the event code is recorded either way.
  void displaySwitchedOn(const QString &statisticKey, const QString &eventCode) override {
    if (m_window.m_pHDRStatistic != nullptr) m_window.m_pHDRStatistic->add(statisticKey, 1);
    m_window.recordEventCode(eventCode);
  }

 private:
  // Not owned; the window must outlive each call made through this host.
  HDRMainWindow &m_window;
};

}  // namespace

std::unique_ptr<PreviewHost> MakePreviewHost(HDRMainWindow &window) {
  return std::make_unique<WindowPreviewHost>(window);
}
