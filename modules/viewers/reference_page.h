#pragma once
// What the two reference windows (keyboard shortcuts, supported cameras)
// share: an HTML page in a read-only browser sized from the screen, the
// program's name line, two buttons below, and the page written to the
// per-user data folder and opened in the desktop's web browser.

#include <QtCore/QSize>
#include <QtCore/QString>

class QBoxLayout;
class QDialog;
class QPushButton;
class QRect;
class QTextBrowser;
class QWidget;

namespace ReferencePage {

// The browser's size for a screen of the given geometry: 70 % of the screen
// width and half of that high, the factor lowered in steps of 0.05 (down to
// 0.10 at most) while the height does not fit below the screen height. An
// empty geometry (no screen) counts as 1920 x 1080.
QSize BrowserSize(const QRect &screen);

// "<program name> <edition> - <version>", as the window title names the
// program.
QString ProgramNameLine();

// "<H4><p>text</p></H4><p></p>", the program's tool-tip frame.
QString ToolTip(const QString &text);

// Fixed size of the two buttons: 126 x 34, or 206 x 40 on a very large screen.
QSize ButtonSize();

// A read-only rich-text browser of a fixed size on the dialog, without
// context menus (on it and on its scroll bars).
QTextBrowser *CreateBrowser(QDialog *dialog, QSize size);

// The row below the browser: the open-in-browser button on the left, the
// close button (object name "close_button") on the right, both of
// ButtonSize(), added to column.
struct SButtons {
  QPushButton *browser = nullptr;
  QPushButton *close = nullptr;
};
SButtons AddButtonRow(QDialog *dialog, QBoxLayout *column, const QString &browserText, const QString &browserTip,
                      const QString &closeText, const QString &closeTip);

// The per-user data folder of the dialog's main window (ending in "/"), or
// the user's data folder when the dialog has no main window.
QString DataFolderOf(const QWidget *dialog);

// Writes "<font face=Arial,Verdana>", the UTF-8 declaration, the page and a
// line end to path as UTF-8 (through a temporary file, so an existing file is
// either replaced whole or kept) and hands the file to the desktop's browser.
// False when the file cannot be written or nothing opens it; a warning on
// parent then says which (kit/browser_pages.h).
bool WriteAndOpen(QWidget *parent, const QString &path, const QString &page);

// What WriteAndOpen writes before the page.
QString FileHead();

}  // namespace ReferencePage
