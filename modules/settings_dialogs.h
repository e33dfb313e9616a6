#pragma once
// Services shared by the module windows: the start folder of the dialogs
// that load and save settings files (layer sets, brush settings, stencil
// corrections), and the zoom shortcuts of a module's image view.

#include <QtCore/QString>

class QObject;
class QWidget;
class ShortcutSettings;

// The options' project folder (the current directory when that folder does
// not exist); when that option is empty, the main window's remembered
// "lastDialogPath". Empty without a module host.
void GetSettingsDialogPath(QString &path);

// Creates the shortcuts "zoomIn", "zoomOut" and "zoom1To1" of the
// configuration's current group on the view and connects each to the view's
// slot OnZoomIn(), OnZoomOut() or OnZoom1To1(). A name without a key
// sequence gets no shortcut; nothing without a configuration. Returns the
// number of shortcuts created.
int RegisterZoomShortcuts(QWidget *view, ShortcutSettings *settings);
