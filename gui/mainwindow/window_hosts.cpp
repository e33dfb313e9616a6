#include "gui/mainwindow/window_hosts.h"

#include <QtCore/QObject>

#include "engine/pipeline/processing_run_host.h"
#include "engine/pipeline/stage_hooks.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/panel_host.h"
#include "gui/preview/preview_host.h"
#include "model/post_processing_hooks.h"
#include "services/post_processing_statistics.h"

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
  // A run counts its usage in the store the window holds at that moment.
  InstallPostProcessingStatistics(window != nullptr ? &window->m_pHDRStatistic : nullptr);
  // The series model's and the module windows' part of the run (protect
  // masks, the selective painter's record) belong to the program, not to
  // one window: they stay when a window goes.
  if (window != nullptr) PP_InstallModelHooks();
  // The selective painter's stage paints over the unedited picture: the
  // series' merged result the main run started from.
  if (window != nullptr)
    PP_SetSeriesImageProvider([window](int *width, int *height) {
      int w = 0, h = 0;
      unsigned short *image = window->getSeriesImage(w, h);
      *width = w;
      *height = h;
      return image;
    });
  else
    PP_SetSeriesImageProvider(nullptr);
}
