/*
 * Keeps the installed presets host in a pointer it does not own.
 */
#include "gui/panels/presets/presets_host.h"

namespace {
PresetsHost *s_pHost = nullptr;
}  // namespace

void SetPresetsHost(PresetsHost *host) { s_pHost = host; }

PresetsHost *CurrentPresetsHost() { return s_pHost; }
