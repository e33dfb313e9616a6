#pragma once
// What the widget kit asks of the application above it while it runs: the
// options' switches that let skippable message boxes through, and the main
// window with its info switch and info dock, which the dialogs with an info
// panel share their help text with and centre on.
//
// The application installs one host (gui/mainwindow/kit_host.cpp). Without a
// host the kit behaves as it does without main window and options window:
// nothing is skipped, no help text is handed over and a dialog stays where
// Qt puts it.

#include <QtCore/QRect>
#include <QtCore/QString>

class HDRInfoDialog;

namespace GUI {

class IKitHost {
 public:
  virtual ~IKitHost() = default;

  // The options' "Sicherheitsabfragen immer anzeigen" and "Informationsdialoge
  // immer anzeigen"; true while there is no such switch.
  virtual bool SafetyQueriesShown() const = 0;
  virtual bool InformationShown() const = 0;

  // Whether there is a main window; the calls below do nothing (or answer
  // false) without one unless they say otherwise.
  virtual bool HasMainWindow() const = 0;
  // The main window's info switch ("showInfoAct") is on.
  virtual bool InfoSwitchOn() const = 0;
  // The info dock's current text; false, with html untouched, while there
  // is no info dock (with or without main window).
  virtual bool InfoDockHtml(QString *html) const = 0;
  // Shows the text in the info dock, when there is one (with or without main window).
  virtual void SetInfoDockText(const QString &text) = 0;
  // Hides the main window's info dock.
  virtual void HideInfoDock() = 0;
  // A dialog with an info panel finished with its info button on or off.
  virtual void InfoDialogDone(bool infoOn) = 0;
  // The dialog's info panel has been built: a dialog whose parent is the
  // main window hands its info button's clicks (showInfo) to it.
  virtual void InfoPanelCreated(HDRInfoDialog *dialog) = 0;
  // The main window's geometry; false without a main window.
  virtual bool MainWindowGeometry(QRect *geometry) const = 0;
};

// Installs the host (null removes it); the host stays the caller's.
void SetKitHost(IKitHost *host);
// The installed host; null while there is none.
IKitHost *KitHost();

}  // namespace GUI
