// The main window's add-on handling: the start-up clean-up and loading, the
// add-on menu entries, the import of a package, the information and the
// removal. The files and the table are handled in model/addons; this file
// asks and tells the user.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <iostream>

#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/dialogs.h"
#include "kit/text_helpers.h"
#include "kit/line_edit.h"
#include "kit/theme_icons.h"
#include "model/addons.h"
#include "model/base_content.h"

namespace {

// Ties together the add-on folder on disk, the table m_Addons and the user's clicks. loadAddons
// fills the table; the menu entries, the report and the removal read it afterwards, so it has to
// run before them. Importing and removing go through the add-on folder and leave the table alone:
// the file names are put into m_slActivatedAddons and m_slDeactivatedAddons, which the report
// shows as waiting for a restart. A click on a menu entry does its work through the search line of
// the presets dock.
void print(const QString &line) { std::cout << line.toStdString() << std::endl; }

// The leading V is part of the value, so messages append it as it is. The number from
// AddonVersionText gets its V from the message text instead.
const QString kProgramVersion = QStringLiteral("V10.31.03926");
const QString kAddonFilter = QStringLiteral("Addon (*.praddon)");

// Translated on each call: a constant at file level would be built before main and miss a
// translator installed later.
QString displayName() {
  return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"),
                                     QCoreApplication::translate("Program", "VERSION_NORMAL"));
}

// The text is inserted as markup, so callers must escape names from outside first; a name
// containing < would otherwise be read as a tag.
QString coloured(const char *colour, const QString &text) {
  return QStringLiteral("<font color=\"%1\">").arg(QLatin1String(colour)) + text + QStringLiteral("</font>");
}

const char *const kGreen = "#5fbf5f";
const char *const kRed = "#bf5f5f";
const char *const kYellow = "#bfbf5f";
const QString kBreak = QStringLiteral("<br/>");

// Leaves out just the records that are neither loaded nor marked with a problem. A record with
// loaded false and eADDON_FILES_CHANGED takes part, so the report can say why it is off; loaded
// false with eADDON_OK does not.
bool takesPart(const AddonRecord &record) { return record.loaded || record.status != eADDON_OK; }

}  // namespace

// No separator is added before "Addons/", so m_sDataFolder has to end in one. The result ends in a
// slash as well, and the operations in this file rely on this one method for the folder.
QString HDRMainWindow::addonFolderPath() const { return m_sDataFolder + QStringLiteral("Addons/"); }

void HDRMainWindow::removeUnusedAddonFiles() { RemoveUnusedAddonFiles(addonFolderPath(), print); }

void HDRMainWindow::loadAddons() {
  LoadAddons(addonFolderPath(), &m_Addons, print);
  // The base content is read from the working directory, not from the data folder, so the working
  // directory must be settled before this call.
  ReadBaseContent(QDir::currentPath(), &m_BaseContent, print);
}

void HDRMainWindow::createAddonMenuActions() {
  if (addonsMenu == nullptr) return;
  // Stricter than takesPart: an add-on with a problem appears in the report but gets no menu
  // entry.
  const auto usable = [](const AddonRecord &record) { return record.loaded && record.status == eADDON_OK; };
  // Tested before the separator is added, otherwise a menu without usable add-ons would end in a
  // bare line. Nothing here removes earlier entries, so each call appends a new set.
  if (std::none_of(m_Addons.begin(), m_Addons.end(), usable)) return;
  addonsMenu->addSeparator();
  for (const AddonRecord &record : m_Addons) {
    if (!usable(record)) continue;
    // The window owns the action as its parent, since addAction on a menu does not take ownership.
    // The text is also the only thing menuAddonClicked learns about the add-on, so changing what
    // is shown changes what is searched.
    auto *action = new QAction(GUI::ThemeIcon("AddonMenu"), record.name, this);
    action->setCheckable(false);
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, &HDRMainWindow::menuAddonClicked);
    addonsMenu->addAction(action);
  }
}

void HDRMainWindow::menuAddonClicked() {
  // sender() is only set while a signal is being delivered to this object; a plain call from other
  // code gets null and ends here.
  const auto *action = qobject_cast<QAction *>(sender());
  if (action == nullptr || action->text().isEmpty()) return;
  print(QStringLiteral("MenuAction: ") + action->text());
  // A visible post-processing dock is the test for a loaded picture. Without one the user gets the
  // notice and the search line keeps its text.
  if (m_pPostProcessingDockWidget == nullptr || !m_pPostProcessingDockWidget->isVisible()) {
    HDRMessageBox box(this, QMessageBox::Information, tr("Addon Menu Aufruf"),
                      tr("Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist."), QString(), tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
    return;
  }
  QString search = action->text();
  // Hyphens and spaces are dropped before the search: "Film-Look 2" becomes "FilmLook2". The new
  // text replaces whatever stood in the search line.
  search.remove(QLatin1Char('-'));
  search.remove(QLatin1Char(' '));
  if (m_pPresetsDockWidget != nullptr && m_pPresetsDockWidget->m_pSearchLineEdit != nullptr)
    m_pPresetsDockWidget->m_pSearchLineEdit->setText(search);
}

void HDRMainWindow::importAddonClicked() {
  QString start = getLastDialogPath(QStringLiteral("lastDialogPath"));
  if (m_pOptionsWindow != nullptr && !m_pOptionsWindow->resultsPath().isEmpty())
    start = m_pOptionsWindow->presetsPath();
  const SImageFileChoice choice =
      RunImageFileDialog(this, tr("Addon importieren"), start, kAddonFilter, kAddonFilter, false);
  // No choice becomes an empty path, which installAddonPackage ignores without counting or telling
  // anything.
  installAddonPackage(choice.files.isEmpty() ? QString() : choice.files.first());
}

// Imports one package and reports the outcome in a modal box. It takes a plain path and opens no
// file dialog itself, so it can be called with a path from elsewhere too.
void HDRMainWindow::installAddonPackage(const QString &path) {
  if (path.isEmpty()) return;
  // Refused packages count too.
  countUse("m_iAddonImported", "0601_AddonImport");
  const AddonImportResult result = ImportAddonPackage(path, addonFolderPath());
  const auto tell = [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
    HDRMessageBox box(this, icon, title, text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
  };
  // Only Imported leaves this switch by break. The other outcomes return after their message, so
  // the success message and the activation list below are reached by a finished import alone.
  switch (result.outcome) {
    case EAddonImport::Incompatible:
      tell(QMessageBox::Warning, tr("Warnung"), tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + displayName());
      return;
    case EAddonImport::NeedsNewerVersion:
      tell(QMessageBox::Warning, tr("Warnung"),
           tr("Dieses Addon benötigt mindestens die Programmversion") + QStringLiteral(" V") +
               AddonVersionText(result.record) + QStringLiteral("\r\n\r\n") + tr("Ihre Programmversion ist") +
               QLatin1Char(' ') + kProgramVersion);
      return;
    case EAddonImport::Refused: {
      QString reason;
      // There is no default: a new refusal value without a case would leave the reason empty and
      // the message would show only a colon and the subject.
      switch (result.refusal) {
        case EAddonRefusal::InvalidName:
          reason = tr("Unzulässiger Name");
          break;
        case EAddonRefusal::OutsidePackage:
          reason = tr("Verweist aus dem Paketordner hinaus");
          break;
        case EAddonRefusal::SymbolicLink:
          reason = tr("Symbolische Verknüpfung");
          break;
        case EAddonRefusal::TooLarge:
          reason = tr("Zu groß oder zu viele Dateien");
          break;
        case EAddonRefusal::UnsafeTarget:
          reason = tr("Unsicheres Ziel im Addon-Ordner");
          break;
        case EAddonRefusal::InsideAddonFolder:
        case EAddonRefusal::None:
          reason = tr("Das Paket liegt im Addon-Ordner");
          break;
      }
      print(QStringLiteral(" Addon package refused: ") + result.fileName + QStringLiteral(" - ") + result.subject);
      tell(QMessageBox::Warning, tr("Warnung"),
           tr("Dieses Addon-Paket wurde abgelehnt; es wurde nichts installiert.") + QStringLiteral("\r\n\r\n") + reason +
               QStringLiteral(": ") + result.subject);
      return;
    }
    case EAddonImport::Failed:
      print(QStringLiteral(" Addon import failed: ") + result.subject + QStringLiteral(" - ") + result.error);
      tell(QMessageBox::Critical, tr("Fehler"),
           tr("Das Addon konnte nicht importiert werden. Bereits installierte Addons bleiben unverändert.") +
               QStringLiteral("\r\n\r\n") + result.subject);
      return;
    case EAddonImport::Imported:
      break;
  }
  tell(QMessageBox::Information, tr("Addon importiert"),
       tr("Das Addon wurde erfolgtreich importiert.") + QStringLiteral("\r\n\r\n\r\n") + tr("NEUSTART erforderlich:") +
           QStringLiteral("\r\n\r\n") +
           tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
  // Removing before appending keeps one entry per file and moves it to the end: with a and b
  // listed, importing a again gives b, a.
  m_slActivatedAddons.removeAll(result.fileName);
  m_slActivatedAddons.append(result.fileName);
}

QString HDRMainWindow::addonInformationText() const {
  const int known = static_cast<int>(std::count_if(m_Addons.begin(), m_Addons.end(), takesPart));
  // The two lists belong to this test because the table is from the last load: after the first
  // import of a session known is still 0, yet the report has a pending activation to show.
  if (known == 0 && m_slActivatedAddons.isEmpty() && m_slDeactivatedAddons.isEmpty())
    return tr("Es konnten keine importierten Addons gefunden werden.");
  QString text;
  for (const AddonRecord &record : m_Addons) {
    if (!takesPart(record)) continue;
    // The report is rich text: names from the add-on files go in escaped.
    QString line = tr("Addon") + QStringLiteral(" -> ") + GUI::RichName(record.name) + QStringLiteral(" - ");
    if (record.status == eADDON_INCOMPATIBLE)
      line += QLatin1Char(' ') + tr("deaktiviert") + QStringLiteral(" - ") + tr("erfordert") + QLatin1Char(' ') +
              displayName() + QLatin1Char(' ') + kProgramVersion;
    else if (record.status == eADDON_FILES_CHANGED)
      line += QLatin1Char(' ') + tr("deaktiviert") + QStringLiteral(" - ") + tr("veränderte Dateien wurden festgestellt.");
    else
      line += QLatin1Char(' ') + tr("aktiv");
    // Green uses the same condition as a menu entry, loaded and eADDON_OK; anything else that
    // takes part is red.
    text += coloured(record.loaded && record.status == eADDON_OK ? kGreen : kRed, line) + kBreak + kBreak;
  }
  if (!m_slActivatedAddons.isEmpty() || !m_slDeactivatedAddons.isEmpty()) {
    text += kBreak + coloured(kYellow, tr("NEUSTART erforderlich")) + kBreak + kBreak;
    for (const QString &name : m_slActivatedAddons)
      text += coloured(kGreen, GUI::RichName(name) + QStringLiteral(" - ") + tr("Aktivierung")) + kBreak + kBreak;
    for (const QString &name : m_slDeactivatedAddons)
      text += coloured(kRed, GUI::RichName(name) + QStringLiteral(" - ") + tr("Deaktivierung")) + kBreak + kBreak;
  }
  return text;
}

void HDRMainWindow::infoAddonClicked() {
  HDRMessageBox box(this, QMessageBox::Information, tr("Addon Information"), addonInformationText(), QString(),
                    tr("Ok"));
  // Set explicitly so that the font tags and breaks of the report are rendered rather than left to
  // Qt's detection of the format.
  box.setTextFormat(Qt::RichText);
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

void HDRMainWindow::removeAddonClicked() {
  const QString folder = addonFolderPath();
  const bool anyKnown = std::any_of(m_Addons.begin(), m_Addons.end(), takesPart);
  // The table tells what was found at loading, this listing what is in the folder now. After the
  // last add-on has been removed the table still names it, and without the listing the dialog
  // would open on a folder with nothing to pick.
  const QStringList descriptors =
      QDir(folder).entryList({QStringLiteral("*.praddon")}, QDir::Files, QDir::Name);
  const auto tell = [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
    HDRMessageBox box(this, icon, title, text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
  };
  if (!anyKnown || descriptors.isEmpty()) {
    tell(QMessageBox::Warning, tr("Warnung"), tr("Es konnten keine importierten Addons gefunden werden."));
    return;
  }
  const SImageFileChoice choice =
      RunImageFileDialog(this, tr("Addon entfernen"), folder, kAddonFilter, kAddonFilter, false);
  if (choice.files.isEmpty() || choice.files.first().isEmpty()) return;
  // A declined removal counts too.
  countUse("m_iAddonDeleted", "0602_AddonDelete");
  QString answer = choice.files.first();
  answer.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // Backslashes were turned into slashes first, so one search finds the last separator:
  // "C:\Tmp\Look.praddon" gives "Look.praddon". Without a separator lastIndexOf returns -1, and
  // mid(0) keeps the whole name.
  const QString fileName = answer.mid(answer.lastIndexOf(QLatin1Char('/')) + 1);
  HDRMessageBox question(this, QMessageBox::Question, tr("Addon entfernen"),
                         fileName + QStringLiteral("\r\n\r\n") + tr("Wollen Sie das Addon wirklich entfernen?"),
                         tr("Ja"), tr("Nein"));
  question.setStyleSheet(GUI::TwoButtonBoxSheet());
  question.exec();
  if (!question.isYesClicked()) return;
  // Only the add-on of that file name in the add-on folder is removed,
  // whatever folder the file was picked from.
  if (!RemoveAddon(folder, fileName)) {
    tell(QMessageBox::Warning, tr("Warnung"),
         tr("Es wurde nichts entfernt: für dieses Addon gibt es keine Installationsliste.") +
             QStringLiteral("\r\n\r\n") + fileName);
    return;
  }
  tell(QMessageBox::Information, tr("Addon entfernt"),
       tr("Das Addon wurde erfolgtreich entfernt.") + QStringLiteral("\r\n\r\n\r\n") + tr("NEUSTART erforderlich:") +
           QStringLiteral("\r\n\r\n") + tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
  // Reached only after a successful removal. As with the activations, the name is kept once; the
  // table and the menu entries stay as they are until the restart.
  m_slDeactivatedAddons.removeAll(fileName);
  m_slDeactivatedAddons.append(fileName);
}
