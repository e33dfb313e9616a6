#include "gui/mainwindow/window_hosts.h"

#include <QtCore/QObject>

#include "engine/pipeline/processing_run_host.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/panel_host.h"
#include "gui/preview/preview_host.h"

namespace {

// The hosts of one window, a child object of it.
class WindowHosts final : public QObject {
 public:
  explicit WindowHosts(HDRMainWindow *window)
      : QObject(window), preview(MakePreviewHost(*window)), panels(MakePanelHosts(*window)), run(MakeRunHost(*window)) {}
  const std::unique_ptr<PreviewHost> preview;
  const std::unique_ptr<PanelHost> panels;
  const std::unique_ptr<IPostProcessingRunHost> run;
};

WindowHosts *HostsOf(HDRMainWindow *window) {
  for (QObject *child : window->children())
    if (auto *hosts = dynamic_cast<WindowHosts *>(child)) return hosts;
  return new WindowHosts(window);
}

}  // namespace

PreviewHost *PreviewHostOf(HDRMainWindow *window) {
  return window != nullptr ? HostsOf(window)->preview.get() : nullptr;
}

void InstallWindowHosts(HDRMainWindow *window) {
  WindowHosts *hosts = window != nullptr ? HostsOf(window) : nullptr;
  SetPreviewHost(hosts != nullptr ? hosts->preview.get() : nullptr);
  InstallPanelHosts(hosts != nullptr ? hosts->panels.get() : nullptr);
  PP_SetRunHost(hosts != nullptr ? hosts->run.get() : nullptr);
}
