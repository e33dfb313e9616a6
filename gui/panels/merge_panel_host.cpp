/*
 * Keeps one shared host pointer, not owned, null until set.
 */
#include "gui/panels/merge_panel_host.h"

namespace {
MergePanelHost *s_pHost = nullptr;
}  // namespace

void SetMergePanelHost(MergePanelHost *host) { s_pHost = host; }

MergePanelHost *CurrentMergePanelHost() { return s_pHost; }
