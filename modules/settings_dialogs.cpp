#include "modules/settings_dialogs.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "modules/viewers/shortcut_settings.h"

void GetSettingsDialogPath(QString &path) {
  path.clear();
  if (g_pMainWindow == nullptr) return;
  if (g_pMainWindow->m_pOptionsWindow != nullptr) path = g_pMainWindow->m_pOptionsWindow->pathOption(0);
  if (path.isEmpty()) path = g_pMainWindow->getLastDialogPath(QStringLiteral("lastDialogPath"));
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
    QObject::connect(shortcut, SIGNAL(activated()), view, entry.slot);
    ++created;
  }
  return created;
}
