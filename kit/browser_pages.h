#pragma once
// Pages handed to the desktop's web browser (the maker's web pages, the
// pages the program writes to disk) and other files handed to the desktop's
// default program (the manual, an exported movie). Where the desktop opens
// nothing (no browser or program set up, an address it cannot take), a
// warning says so and names the page or file, instead of the click seeming
// to do nothing.

#include <QtCore/QString>

class QWidget;

namespace GUI {

// The warning that the web page at address did not open; an empty address
// is named as the maker's.
void ShowWebPageNotOpened(QWidget *parent, const QString &address);

// Hands the page file at path to the browser; when nothing opens it, the
// warning names the file, which stays for opening by hand. False then.
bool OpenPageFileInBrowser(QWidget *parent, const QString &path);

// Hands the file at path to the desktop's default program for its type;
// when nothing opens it, the warning names the file and says whether it is
// missing or no program is set up for it. False then.
bool OpenFileWithItsProgram(QWidget *parent, const QString &path);

// The warning that the page file could not be written at path, so that
// there was nothing to open.
void ShowPageFileNotWritten(QWidget *parent, const QString &path);

}  // namespace GUI
