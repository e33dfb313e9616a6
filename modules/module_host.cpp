/*
 * Keeps a registry of non-owned hosts plus the current one, which is the host installed last.
 */
#include "modules/module_host.h"

#include <QtCore/QList>

#include <algorithm>

namespace {
// Hosts are installed and removed on the GUI thread.
ModuleHost *s_pCurrent = nullptr;
QList<ModuleHost *> s_Installed;
}  // namespace

ModuleHost *CurrentModuleHost() { return s_pCurrent; }

ModuleHost *ModuleHostOf(const QWidget *widget) {
  if (widget == nullptr) return nullptr;
  // Calls into each installed host, so a destroyed one must not remain listed.
  const auto found = std::find_if(s_Installed.cbegin(), s_Installed.cend(),
                                  [widget](const ModuleHost *host) { return host->window() == widget; });
  return found != s_Installed.cend() ? *found : nullptr;
}

void InstallModuleHost(ModuleHost *host) {
  if (host == nullptr) return;
  if (!s_Installed.contains(host)) s_Installed.append(host);
  s_pCurrent = host;
}

void RemoveModuleHost(ModuleHost *host) {
  if (host == nullptr) return;
  s_Installed.removeAll(host);
  // Earlier hosts aren't promoted: after installing A, then B, removing B leaves none current,
  // though A is still found by its window.
  if (s_pCurrent == host) s_pCurrent = nullptr;
}
