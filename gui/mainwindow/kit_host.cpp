// The widget kit's host: the options window's switches, the info dock and
// the main window as the kit's dialogs see them.

#include "gui/mainwindow/kit_host.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>

#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "kit/dock_dialog_base.h"
#include "kit/kit_host.h"

namespace {

// An options check box that is missing counts as checked: nothing is skipped.
bool OptionChecked(QCheckBox *HDROptionsWindow::*box) {
  // The pointer to member names the check box, so both switches share these null checks, and the
  // state is read afresh at each query.
  if (g_pOptionsWindow == nullptr || g_pOptionsWindow->*box == nullptr) return true;
  return (g_pOptionsWindow->*box)->isChecked();
}

// Keeps no state: each method reads the global pointers when it is called, so it follows windows
// that are created or destroyed after the installation. With a pointer null, queries fall back to
// a fixed answer and commands do nothing.
class CApplicationKitHost final : public GUI::IKitHost {
 public:
  bool SafetyQueriesShown() const override { return OptionChecked(&HDROptionsWindow::m_pAutoSafeBoxCheckBox); }
  bool InformationShown() const override { return OptionChecked(&HDROptionsWindow::m_pAutoInfoBoxCheckBox); }

  bool HasMainWindow() const override { return g_pMainWindow != nullptr; }

  bool InfoSwitchOn() const override {
    return g_pMainWindow != nullptr && g_pMainWindow->showInfoAct != nullptr && g_pMainWindow->showInfoAct->isChecked();
  }

  // Returns false and leaves *html untouched while there is no info dock, so the caller must test
  // the result before it uses the text.
  bool InfoDockHtml(QString *html) const override {
    if (g_pInfoDockWidget == nullptr) return false;
    *html = g_pInfoDockWidget->html();
    return true;
  }

  void SetInfoDockText(const QString &text) override {
    if (g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(text);
  }

  void HideInfoDock() override {
    if (g_pMainWindow != nullptr && g_pMainWindow->m_pInfoDockWidget != nullptr)
      g_pMainWindow->m_pInfoDockWidget->hide();
  }

  void InfoDialogDone(bool infoOn) override {
    if (g_pMainWindow != nullptr) g_pMainWindow->infoDialogDone(infoOn);
  }

  // The link goes to the dialog's own parent, not to g_pMainWindow; a dialog with another parent
  // or none gets no connection.
  void InfoPanelCreated(HDRInfoDialog *dialog) override {
    if (auto *main = qobject_cast<HDRMainWindow *>(dialog->parentWidget()))
      QObject::connect(dialog, &HDRInfoDialog::showInfo, main, &HDRMainWindow::showInfoClickedExternal);
  }

  bool MainWindowGeometry(QRect *geometry) const override {
    if (g_pMainWindow == nullptr) return false;
    *geometry = g_pMainWindow->geometry();
    return true;
  }
};

}  // namespace

void InstallKitHost() {
  // Built on the first call and alive until the program ends, so the kit's pointer outlasts the
  // windows; further calls hand over the same address.
  static CApplicationKitHost host;
  GUI::SetKitHost(&host);
}

GUI::SStyleSettings MainWindowStyleSettings(const HDRMainWindow &window) {
  GUI::SStyleSettings settings;
  settings.code = window.m_iStyleCode;
  settings.color = window.m_iStyleColor;
  settings.rounded = window.m_bStyleBorder;
  settings.fontSize = window.m_iStyleFontSize;
  settings.fontFamily = window.m_sStyleFontFamily;
  return settings;
}

void PublishMainWindowStyle() {
  if (g_pMainWindow == nullptr)
    GUI::ClearCurrentStyle();
  else
    GUI::SetCurrentStyle(MainWindowStyleSettings(*g_pMainWindow));
}
