// Fusion profiles of the HDR merge panel: named snapshots of the panel's
// stored state in "profiles/<name>.pfp" of the per-user data folder, with
// five version keys in front. Choosing an entry applies it; the buttons save,
// delete, import (after a version test) and export.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>

#include <algorithm>
#include <iostream>

#include "kit/save_dialog.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/merge_panel_host.h"
#include "gui/panels/options_window.h"
#include "gui/panels/panel_host.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/text_helpers.h"
#include "engine/core/checked_save_file.h"
#include "lmv_version.h"
#include "services/helper_services.h"

namespace {

// The version this program writes, and the newest it imports.
constexpr int kProfileMajor = LMV_VERSION_MAJOR;
constexpr int kProfileMinor = LMV_VERSION_MINOR;
constexpr int kProfileBuild = LMV_VERSION_BUILD;
// Family and format must match exactly on import, while the version before them only sets an upper
// limit.
constexpr int kProfileFamily = 0;
constexpr int kProfileFormat = 200;
// A profile is a few kilobytes; a larger file in its place is no profile.
constexpr qint64 kMaxProfileBytes = 1024 * 1024;

// Profile version number: Major x 100,000,000 + Minor x 100,000 + Build.
// (Project files and the version check count their own way.)
qint64 ProfileVersionNumber(qint64 major, qint64 minor, qint64 build) {
  // Example: 5, 2, 37 gives 500,000,000 + 200,000 + 37 = 500,200,037. The sums sort like the
  // version triple only while minor stays below 1,000 and build below 100,000. The 64-bit
  // parameters keep the product from overflowing for a major number read as an int.
  return major * 100000000 + minor * 100000 + build;
}

const QString kProfileFilter = QStringLiteral("pfp (*.pfp)");

HDRPostProcessingDockWidget *PostProcessingPanel() { return g_pPostProcessingDock; }

// Does nothing while there is no panel host, so callers need no check of their own.
void RecordEvent(const char *code) {
  if (PanelHost *host = CurrentPanelHost()) host->recordEventCode(QString::fromLatin1(code));
}

// Without an options window the answer is no, and a delete then runs without asking.
bool SafetyQuestionsOn() {
  return g_pOptionsWindow != nullptr && g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
}

// Plain text is the default, so markup characters in a message are shown as they are. A caller
// that passes rich text has to escape inserted names itself. The call returns only after the box
// is closed.
void InformationBox(QWidget *parent, const QString &title, const QString &text,
                    Qt::TextFormat format = Qt::PlainText) {
  HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(),
                    QCoreApplication::translate("HDROperatorDockWidget", "Ok"));
  box.setTextFormat(format);
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

// The folder the import and export dialogs start in.
QString ProfileDialogFolder() {
  const PanelHost *host = CurrentPanelHost();
  QString folder = host != nullptr ? host->lastDialogPath(QStringLiteral("lastDialogPath")) : QString();
  if (g_pOptionsWindow != nullptr && !g_pOptionsWindow->resultsPath().isEmpty())
    folder = g_pOptionsWindow->presetsPath();
  return folder;
}

}  // namespace

// ---- files ----

QString HDROperatorDockWidget::fusionProfilesFolder() {
  // The data folder of the host goes first, the per-user folder stands in when there is no host or
  // its path is empty. Nothing adds a separator before "profiles/", so either path has to end in
  // one. The result ends in a slash too, and callers append the file name directly.
  const PanelHost *host = CurrentPanelHost();
  QString data = host != nullptr ? host->dataFolderPath() : QString();
  if (data.isEmpty()) data = Helper::UserDataFolder();
  return data + QStringLiteral("profiles/");
}

// Replaces each character outside the list by an underscore and keeps the length: "Nacht/HDR.1"
// becomes "Nacht_HDR_1". Slashes and dots are not in the list, so the result cannot leave the
// profile folder or contain a suffix of its own. Different names can become the same one.
QString HDROperatorDockWidget::sanitizeFusionProfileName(const QString &name) {
  static const QString allowed =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
  QString result = name;
  for (QChar &c : result)
    if (!allowed.contains(c)) c = QLatin1Char('_');
  return result;
}

// Returns 1 for a profile that may be imported, -1 for a foreign family, -2 for another format and
// -3 for a newer version. The first failed test decides, so a file that fails several reports only
// the earliest.
int HDROperatorDockWidget::readFusionProfileVersion(const QString &path) {
  const QSettings settings(path, QSettings::IniFormat);
  // The absent value for the family is -1 because 0 is the valid family. A file without the key,
  // such as an unrelated text file, is therefore refused with -1.
  auto read = [&](const char *key, int absent) {
    const QString k = QString::fromLatin1(key);
    return settings.contains(k) ? settings.value(k).toInt() : absent;
  };
  const int major = read("VersionMajor", 0);
  const int minor = read("VersionMinor", 0);
  const int build = read("VersionBuild", 0);
  const int family = read("VersionFamily", -1);
  const int format = read("VersionVersion", 0);
  if (family != kProfileFamily) return -1;
  if (format != kProfileFormat) return -2;
  if (ProfileVersionNumber(major, minor, build) > ProfileVersionNumber(kProfileMajor, kProfileMinor, kProfileBuild))
    return -3;
  return 1;
}

// Collects the keys of an existing file first and then writes everything in one atomic step.
// Returns false on failure, with the reason in error. Saving and exporting both go through here.
bool HDROperatorDockWidget::writeFusionProfile(const QString &path, QString *error) {
  // Keys of an earlier profile of that name that the panel does not write stay.
  QMap<QString, QVariant> kept;
  // A file above the size limit is not read, so none of its keys are carried over.
  if (QFileInfo(path).isFile() && QFileInfo(path).size() <= kMaxProfileBytes) {
    const QSettings earlier(path, QSettings::IniFormat);
    for (const QString &key : earlier.allKeys()) kept.insert(key, earlier.value(key));
  }
  return WriteSettingsAtomically(
      path,
      [&](QSettings &settings) {
        // The old keys go in first, so that the version keys and the panel state written after
        // them replace older values of the same name. In the reverse order the old state would
        // win.
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) settings.setValue(it.key(), it.value());
        settings.setValue(QStringLiteral("VersionMajor"), kProfileMajor);
        settings.setValue(QStringLiteral("VersionMinor"), kProfileMinor);
        settings.setValue(QStringLiteral("VersionBuild"), kProfileBuild);
        settings.setValue(QStringLiteral("VersionFamily"), kProfileFamily);
        settings.setValue(QStringLiteral("VersionVersion"), kProfileFormat);
        writeState(settings, false);
      },
      error);
}

void HDROperatorDockWidget::showProfileWriteError(const QString &path, const QString &reason) {
  GUI::Critical(this, tr("Fehler"),
                tr("Dateifehler:") + QLatin1Char(' ') + GUI::ShownName(QDir::toNativeSeparators(path)) +
                    QLatin1Char(' ') + tr("konnte nicht erstellt werden") + QStringLiteral(": ") + reason,
                tr("Ok"), true);
}

// Reads the state without looking at the version keys, which are tested on import only. Returns
// the operator row that is current after reading.
int HDROperatorDockWidget::applyFusionProfile(const QString &path) {
  QSettings settings(path, QSettings::IniFormat);
  readState(settings, false);
  return getCurrentOperatorIndex();
}

// ---- the combo box and its mirror ----

void HDROperatorDockWidget::listFusionProfiles() {
  // Clearing and refilling changes the current index. Unblocked, that would reach the index
  // handler as if the user had chosen an entry.
  const QSignalBlocker block(m_pFusionProfileComboBox);
  m_pFusionProfileComboBox->clear();
  m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
  // The prompt is entry 0 and the separator entry 1, so profiles start at 2. The "<= 1" tests in
  // delete and export depend on this layout.
  m_pFusionProfileComboBox->insertSeparator(1);
  const QDir folder(fusionProfilesFolder());
  QStringList names = folder.entryList({QStringLiteral("*.pfp")}, QDir::Files, QDir::NoSort);
  // Capitals come before small letters, so "Zoo" precedes "abend". The order does not depend on
  // the locale.
  std::sort(names.begin(), names.end());  // by character code
  for (QString name : names) m_pFusionProfileComboBox->addItem(name.remove(QStringLiteral(".pfp")));
  m_pFusionProfileComboBox->setCurrentIndex(0);
}

// Signals stay on here: a real change to 0 runs the index handler, which applies nothing for 0 but
// carries the index to the mirror.
void HDROperatorDockWidget::resetFusionProfileSelection() { m_pFusionProfileComboBox->setCurrentIndex(0); }

// Copies the bare index, so both boxes must list the same entries in the same order. The blocker
// keeps the other panel from treating the copy as a choice by the user.
void HDROperatorDockWidget::mirrorProfileIndex(int index) {
  HDRPostProcessingDockWidget *post = PostProcessingPanel();
  if (post == nullptr || post->m_pFusionProfileComboBox == nullptr) return;
  const QSignalBlocker block(post->m_pFusionProfileComboBox);
  post->m_pFusionProfileComboBox->setCurrentIndex(index);
}

void HDROperatorDockWidget::refreshProfileMirror() {
  if (HDRPostProcessingDockWidget *post = PostProcessingPanel()) post->updateFusionProfileList();
}

// Index 0 and -1 apply nothing and are only mirrored. For a profile the state is read first, then
// deghosting is brought in line, and the forced update is sent last so that it sees both.
void HDROperatorDockWidget::fusionProfileComboBoxIndexChanged(int index) {
  if (index > 0) {
    RecordEvent("0311_FusionProfileChanged");
    const QString path = fusionProfilesFolder() + m_pFusionProfileComboBox->itemText(index) + QStringLiteral(".pfp");
    // Taken before the profile is read, because reading it may change the box. On afterwards means
    // apply, on before but off now means clear, and off both times leaves the host alone.
    const bool wasOn = m_pDeGhostGroupBox->isChecked();
    applyFusionProfile(path);
    const bool isOn = m_pDeGhostGroupBox->isChecked();
    MergePanelHost *host = CurrentMergePanelHost();
    if (host != nullptr && (wasOn || isOn)) {
      if (isOn)
        host->applyDeGhost(false);
      else
        host->clearDeGhost(false);
    }
    emit operatorUpdatedForced();
  }
  mirrorProfileIndex(index);
}

// ---- buttons ----

void HDROperatorDockWidget::fusionProfileSaveButtonClicked() {
  // The current profile name is offered again, so confirming it unchanged updates that profile.
  const int current = m_pFusionProfileComboBox->currentIndex();
  const QString proposed = current > 0 ? m_pFusionProfileComboBox->currentText() : tr("Neues Profil");
  const QString name = GUI::TextQuery(this, tr("Profilme benennen"), tr("Vergeben Sie einen Profil-Namen:"), proposed,
                                      tr("OK"), tr("Abbrechen"));
  // An empty answer ends here, before anything is recorded or written.
  if (name.isEmpty()) return;
  RecordEvent("0308_FusionProfileSaved");
  const QString sanitized = sanitizeFusionProfileName(name);
  // Creates missing parent folders as well and succeeds if the folder is already there, so the
  // first save needs no preparation.
  QDir().mkpath(fusionProfilesFolder());
  const QString path = fusionProfilesFolder() + sanitized + QStringLiteral(".pfp");
  QString reason;
  if (!writeFusionProfile(path, &reason)) {
    showProfileWriteError(path, reason);
    return;
  }
  // The file has to exist before both lists are rebuilt, and both lists have to be rebuilt before
  // the new index is looked up and mirrored.
  listFusionProfiles();
  refreshProfileMirror();
  int index = 0;
  // Searches for the sanitized name, since that is the file name the list was built from. If it is
  // not found, the index stays 0, the prompt.
  for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i)
    if (m_pFusionProfileComboBox->itemText(i) == sanitized) index = i;
  {
    // The panel already shows the state just saved, so the entry is selected without applying the
    // profile again.
    const QSignalBlocker block(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->setCurrentIndex(index);
  }
  mirrorProfileIndex(index);
}

void HDROperatorDockWidget::fusionProfileDeleteButtonClicked() {
  const int current = m_pFusionProfileComboBox->currentIndex();
  // Covers the prompt, the separator and an empty selection (-1).
  if (current <= 1) {
    InformationBox(this, tr("Keine Profile aktiv"), tr("Es ist kein Profil zum Löschen aktiviert."));
    return;
  }
  const QString name = m_pFusionProfileComboBox->currentText();
  if (SafetyQuestionsOn()) {
    HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Profiles"),
                      tr("Wollen Sie das Profil '%1' löschen?").arg(GUI::ShownName(name)), tr("Ja"), tr("Nein"));
    box.setStyleSheet(GUI::TwoButtonBoxSheet());
    box.exec();
    if (!box.isYesClicked()) return;
  }
  RecordEvent("0309_FusionProfileDeleted");
  const QString path = fusionProfilesFolder() + name + QStringLiteral(".pfp");
  // A file that is already gone counts as deleted. After a failed removal the function goes on,
  // and the rebuilt list shows the profile again.
  if (QFileInfo::exists(path) && !QFile::remove(path))
    GUI::Critical(this, tr("Fehler"), tr("Das Profil '%1' konnte nicht gelöscht werden.").arg(GUI::ShownName(name)),
                  tr("Ok"), true);
  listFusionProfiles();
  refreshProfileMirror();
  {
    const QSignalBlocker block(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->setCurrentIndex(0);
  }
  mirrorProfileIndex(0);
}

// Handles each path on its own, so one refused file does not stop the others. The report that is
// shown is also returned.
QString HDROperatorDockWidget::importFusionProfiles(const QStringList &paths) {
  QDir().mkpath(fusionProfilesFolder());
  QString imported, refused;
  for (QString path : paths) {
    // With one kind of separator the name is what follows the last slash: "a\b.pfp" gives "b.pfp".
    // Without a slash lastIndexOf returns -1, and the whole path is the name.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // The report is rich text: the name goes in escaped.
    const QString shown = GUI::RichName(fileName);
    const int code = readFusionProfileVersion(path);
    std::cout << path.toStdString() << " -> " << code << std::endl;
    if (code < 1) {
      refused += QStringLiteral("- ") + shown + QStringLiteral(" (") + tr("Fehlercode") + QStringLiteral(": ") +
                 QString::number(code) + QStringLiteral(")<br/>");
      continue;
    }
    // An existing profile of that name stays; the import says so.
    const QString target = fusionProfilesFolder() + fileName;
    // Tested before the copy so that the user reads this reason and not a general copy error;
    // QFile::copy does not overwrite either.
    if (QFileInfo::exists(target))
      refused += QStringLiteral("- ") + shown + QStringLiteral(" (") + tr("Profil existiert bereits") +
                 QStringLiteral(")<br/>");
    else if (QFile source(path); !source.copy(target))
      refused += QStringLiteral("- ") + shown + QStringLiteral(" (") + tr("Kopieren fehlgeschlagen") +
                 QStringLiteral(": ") + GUI::RichName(source.errorString()) + QStringLiteral(")<br/>");
    else
      imported += QStringLiteral("- ") + shown + QStringLiteral("<br/>");
  }
  QString report;
  if (!imported.isEmpty())
    report += QStringLiteral("<u>") + tr("Importierte Profile") + QStringLiteral("</u><br/>") + imported;
  if (!refused.isEmpty())
    report += QStringLiteral("<br/><u>") + tr("Nicht importierte Profile") + QStringLiteral("</u><br/>") + refused;
  InformationBox(this, tr("FusionProfile Import Messagetitle"), report, Qt::RichText);
  // Runs after the report box is closed, and also when nothing was imported. Rebuilding sets the
  // selection back to the prompt.
  listFusionProfiles();
  refreshProfileMirror();
  return report;
}

void HDROperatorDockWidget::importFusionProfileClicked() {
  QString filter = kProfileFilter;
  const QStringList paths =
      QFileDialog::getOpenFileNames(this, tr("Profile importieren"), ProfileDialogFolder(), kProfileFilter, &filter);
  // A cancelled dialog gives an empty list; returning here avoids an empty report.
  if (paths.isEmpty()) return;
  importFusionProfiles(paths);
}

// Writes the present state of the panel, not a copy of the stored file. Sliders moved since the
// profile was chosen are exported with their new values; the chosen entry supplies only the
// proposed file name.
void HDROperatorDockWidget::exportFusionProfileClicked() {
  if (m_pFusionProfileComboBox->currentIndex() <= 1) {
    InformationBox(this, tr("Keine Profil aktiv"), tr("Es ist kein Profil zum Export aktiviert."));
    return;
  }
  QString name = m_pFusionProfileComboBox->currentText();
  if (name.isEmpty()) name = tr("MyProfile");
  QString filter = kProfileFilter;
  const QString path = GUI::GetSaveFileName(this, tr("FusionProfile exportieren"),
                                                    ProfileDialogFolder() + QLatin1Char('/') + name, kProfileFilter,
                                                    &filter);
  if (path.isEmpty()) return;
  QString reason;
  if (!writeFusionProfile(path, &reason)) showProfileWriteError(path, reason);
}
