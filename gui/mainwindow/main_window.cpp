#include "gui/mainwindow/main_window.h"

HDRMainWindow *g_pMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(QWidget *parent) : QMainWindow(parent) { g_pMainWindow = this; }

HDRMainWindow::~HDRMainWindow() {
  if (g_pMainWindow == this) g_pMainWindow = nullptr;
}
