/*
 * Holds a single unowned host pointer that starts null and each setter call replaces.
 */
#include "gui/panels/options/options_host.h"

namespace {
OptionsHost *s_pHost = nullptr;
}  // namespace

void SetOptionsHost(OptionsHost *host) { s_pHost = host; }

OptionsHost *CurrentOptionsHost() { return s_pHost; }
