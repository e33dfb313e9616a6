/*
 * Keeps the current preview host in one global, unowned pointer.
 */
#include "gui/preview/preview_host.h"

namespace {
PreviewHost *s_pHost = nullptr;
}  // namespace

void SetPreviewHost(PreviewHost *host) { s_pHost = host; }

PreviewHost *CurrentPreviewHost() { return s_pHost; }
