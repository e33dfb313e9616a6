/*
 * Finds the start folder for settings dialogs and ties the zoom keys to an image view. Both
 * functions accept a missing host, view or configuration and then return an empty path or 0.
 */
#include "modules/settings_dialogs.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

#include "modules/module_host.h"
#include "modules/viewers/shortcut_settings.h"

void GetSettingsDialogPath(QString &path) {
  path.clear();
  ModuleHost *host = CurrentModuleHost();
  if (host == nullptr) return;
  path = host->projectFolderOption();
  if (path.isEmpty()) path = host->lastDialogPath(QStringLiteral("lastDialogPath"));
}

int RegisterZoomShortcuts(QWidget *view, ShortcutSettings *settings) {
  if (view == nullptr || settings == nullptr) return 0;
  static const struct {
    const char *name;
    const char *slot;
  } kZoom[] = {{"zoomIn", SLOT(OnZoomIn())}, {"zoomOut", SLOT(OnZoomOut())}, {"zoom1To1", SLOT(OnZoom1To1())}};
  int created = 0;
  for (const auto &entry : kZoom) {
    QShortcut *shortcut = settings->createShortcut(view, QString::fromLatin1(entry.name));
    if (shortcut == nullptr) continue;
    // The slots are looked up by name at run time, so the view's class must declare them as Qt
    // slots.
    QObject::connect(shortcut, SIGNAL(activated()), view, entry.slot);
    ++created;
  }
  return created;
}
