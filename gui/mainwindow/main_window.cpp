#include "gui/mainwindow/main_window.h"

#include "app/services/helper_services.h"

HDRMainWindow *g_pMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(QWidget *parent) : QMainWindow(parent) { g_pMainWindow = this; }

HDRMainWindow::~HDRMainWindow() {
  if (g_pMainWindow == this) g_pMainWindow = nullptr;
}

// ---- start-up contract (least form until the full window frame lands) ----

HDRMainWindow::HDRMainWindow(int openCLUnavailable, const QString &startArguments, const QString &osName)
    : QMainWindow(nullptr),
      m_sDataFolder(Helper::UserDataFolder()),
      m_sStartArguments(startArguments),
      m_sOperatingSystem(osName),
      m_iOpenCLUnavailable(openCLUnavailable) {
  g_pMainWindow = this;
  setWindowTitle(QStringLiteral("Lumivane 10"));
  resize(1024, 700);
}

bool HDRMainWindow::saveRecoveryProject(const QString &) { return false; }

void HDRMainWindow::receiveMessage(QString message) { m_sStartArguments = message; }
