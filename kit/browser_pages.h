#pragma once
// Pages handed to the desktop's web browser: the maker's web pages and the
// reference pages the program writes to disk. Where the desktop opens
// nothing (no browser set up, an address it cannot take), a warning says so
// and names the page, instead of the click seeming to do nothing.

#include <QtCore/QString>

class QWidget;

namespace GUI {

// The warning that the web page at address did not open; an empty address
// is named as the maker's.
void ShowWebPageNotOpened(QWidget *parent, const QString &address);

// Hands the page file at path to the browser; when nothing opens it, the
// warning names the file, which stays for opening by hand. False then.
bool OpenPageFileInBrowser(QWidget *parent, const QString &path);

// The warning that the page file could not be written at path, so that
// there was nothing to open.
void ShowPageFileNotWritten(QWidget *parent, const QString &path);

}  // namespace GUI
