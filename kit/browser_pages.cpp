/*
 * Hands files to the desktop through QDesktopServices and reports in a warning box what did not
 * open. The texts come from text(), get the page or file name filled in for %1 and are shown by
 * warn(). The two opening functions return true without a message when openUrl() succeeds;
 * otherwise they warn first and then return false.
 */
#include "kit/browser_pages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include "kit/dialogs.h"
#include "kit/text_helpers.h"

namespace GUI {

namespace {

// The German source text is also the lookup key, so editing a literal here detaches it from its
// translation; with no translation found, the German text itself is returned.
QString text(const char *source) { return QCoreApplication::translate("GUI::BrowserPages", source); }

void warn(QWidget *parent, const QString &title, const QString &message) {
  HDRMessageBox box(parent, QMessageBox::Warning, title, message, QString(), text("Ok"));
  box.exec();
}

}  // namespace

void ShowWebPageNotOpened(QWidget *parent, const QString &address) {
  warn(parent, text("Internetseite"),
       text("Die Internetseite %1 konnte nicht geöffnet werden: kein Browser ist eingerichtet oder die Adresse ist "
            "ungültig.")
           .arg(address.isEmpty() ? text("des Herstellers") : ShownName(address)));
}

bool OpenPageFileInBrowser(QWidget *parent, const QString &path) {
  // fromLocalFile() escapes characters such as '#', which would otherwise cut the path short as a
  // URL fragment.
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
  warn(parent, text("Im Browser öffnen"),
       text("Die Seite wurde als %1 gespeichert, kann aber nicht angezeigt werden: kein Browser ist eingerichtet.")
           .arg(ShownName(QDir::toNativeSeparators(path))));
  return false;
}

bool OpenFileWithItsProgram(QWidget *parent, const QString &path) {
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
  // The existence check below runs after the failed attempt and merely picks the wording.
  const QString shown = ShownName(QDir::toNativeSeparators(path));
  warn(parent, text("Datei öffnen"),
       QFileInfo::exists(path)
           ? text("Die Datei %1 konnte nicht geöffnet werden: kein Programm ist dafür eingerichtet.").arg(shown)
           : text("Die Datei %1 konnte nicht geöffnet werden: sie ist nicht vorhanden.").arg(shown));
  return false;
}

void ShowPageFileNotWritten(QWidget *parent, const QString &path) {
  warn(parent, text("Im Browser öffnen"),
       text("Die Seite konnte nicht als %1 gespeichert werden.").arg(ShownName(QDir::toNativeSeparators(path))));
}

}  // namespace GUI
