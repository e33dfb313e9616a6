#pragma once
// What panels of every family ask of the window they sit in: usage event codes,
// the folder a file dialog starts in, the data folder, and (until the widget
// kit's style functions take them over) style sheets and the green and red
// button styles. The main window implements it
// (gui/mainwindow/window_panel_hosts.cpp) and installs it while it is the
// current window; without one a panel goes without.

#include <QtCore/QString>

class QWidget;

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

  // Styles of the current colour scheme.
  virtual QString replaceStylePlaceholders(const QString &sheet) const = 0;
  virtual void setGreenButtonStyle(QWidget *button) = 0;
  virtual void setRedButtonStyle(QWidget *button) = 0;
};

// The host of the window in charge (null: none).
void SetPanelHost(PanelHost *host);
PanelHost *CurrentPanelHost();
