/*
 * Holds the one host pointer panels share, null until set, never deleted here.
 */
#include "gui/panels/panel_host.h"

namespace {
PanelHost *s_pHost = nullptr;
}  // namespace

void SetPanelHost(PanelHost *host) { s_pHost = host; }

PanelHost *CurrentPanelHost() { return s_pHost; }
