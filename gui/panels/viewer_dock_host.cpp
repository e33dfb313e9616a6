/*
 * Holds the process-wide viewer host pointer without owning the host.
 */
#include "gui/panels/viewer_dock_host.h"

namespace {
ViewerDockHost *s_pHost = nullptr;
}  // namespace

void SetViewerDockHost(ViewerDockHost *host) { s_pHost = host; }

ViewerDockHost *CurrentViewerDockHost() { return s_pHost; }
