// The main window's style members: the kit's style functions
// (kit/style_sheets.h) for this window's style settings.

#include <QtWidgets/QMenu>

#include "gui/mainwindow/kit_host.h"
#include "gui/mainwindow/main_window.h"
#include "kit/style_sheets.h"

// Forwards the main window's style requests to the kit, adding this window's settings where the
// kit needs them. The colour helpers pass their arguments straight through, while the placeholder,
// sheet-loading and button members build a fresh MainWindowStyleSettings from the window on each
// call. The main sheet and the menu go through those members, so they see the same settings.
QString HDRMainWindow::scaledColorHex(int r, int g, int b, float factor) {
  return GUI::ScaledColorHex(r, g, b, factor);
}

QString HDRMainWindow::scaledColorRgb(int r, int g, int b, float factor) {
  return GUI::ScaledColorRgb(r, g, b, factor);
}

QString HDRMainWindow::replaceStyleColors(QString text, int r, int g, int b, bool rounded, int mask) {
  return GUI::ReplaceStyleColors(text, r, g, b, rounded, mask);
}

QString HDRMainWindow::replaceStylePlaceholders(QString text, int /*mask*/) const {
  return GUI::ReplaceStylePlaceholders(text, MainWindowStyleSettings(*this));
}

bool HDRMainWindow::loadStyleSheetFrom(const QString &path) {
  return GUI::LoadStyleSheetFrom(this, path, MainWindowStyleSettings(*this));
}

void HDRMainWindow::loadStyleSheet() { loadStyleSheetFrom(GUI::MainStyleSheetPath()); }

void HDRMainWindow::applyMenuStyle() {
  // Without a menu there is nothing to style, so the call does nothing.
  if (sendResultImageToMenu == nullptr) return;
  // The placeholders are filled in before Qt parses the sheet, with the settings of this moment.
  sendResultImageToMenu->setStyleSheet(replaceStylePlaceholders(GUI::MenuSheet()));
}

void HDRMainWindow::setGreenButtonStyle(QWidget *button) {
  GUI::SetGreenButtonStyle(button, MainWindowStyleSettings(*this));
}

void HDRMainWindow::setRedButtonStyle(QWidget *button) {
  GUI::SetRedButtonStyle(button, MainWindowStyleSettings(*this));
}

void HDRMainWindow::setRgbButtonStyle(QWidget *button, int checkedR, int checkedG, int checkedB, int hoverR,
                                      int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG,
                                      int hoverCheckedB, int normalR, int normalG, int normalB) {
  // The settings go in second place, followed by four RGB triples: checked, hover, hover while
  // checked, normal. All twelve are plain ints, so a swapped pair would still compile.
  GUI::SetRgbButtonStyle(button, MainWindowStyleSettings(*this), checkedR, checkedG, checkedB, hoverR, hoverG, hoverB,
                         hoverCheckedR, hoverCheckedG, hoverCheckedB, normalR, normalG, normalB);
}

void HDRMainWindow::setToggleButtonStyle(QWidget *button) {
  GUI::SetToggleButtonStyle(button, MainWindowStyleSettings(*this));
}
