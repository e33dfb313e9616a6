#pragma once
// What panels of every family ask of the window they sit in: usage event codes,
// the folder a file dialog starts in, the data folder and the curve file
// dialogs. (Style sheets and
// button styles come from the widget kit, kit/style_sheets.h.) The main
// window implements it
// (gui/mainwindow/window_panel_hosts.cpp) and installs it while it is the
// current window; without one a panel goes without.

#include <QtCore/QString>

class PanelHost {
 public:
  virtual ~PanelHost() = default;

  // Hands a usage event code to the window.
  virtual void recordEventCode(const QString &code) = 0;
  // The folder a file dialog last used under key; setLastDialogPath keeps
  // path (with stripFileName, the folder of the file path).
  virtual QString lastDialogPath(const QString &key) const = 0;
  virtual void setLastDialogPath(const QString &path, const QString &key, bool stripFileName) = 0;
  // The per-user data folder, ending in '/'.
  virtual QString dataFolderPath() const = 0;
  // The curve file dialogs, starting in the folder the last dialog used:
  // the chosen path, empty when the user cancelled.
  virtual QString selectCurveFileToLoad() = 0;
  virtual QString selectCurveFileToSave() = 0;
};

// The host of the window in charge (null: none).
void SetPanelHost(PanelHost *host);
PanelHost *CurrentPanelHost();
