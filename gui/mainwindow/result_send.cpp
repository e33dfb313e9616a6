// Handing the result to another program: the twelve external editors of the
// options, the programs of the product family and the host editor that
// handed the images over. The result is written into the user's private
// export folder, beside the master image or, in filter-plug-in mode, into
// the host's export folder; a program is started only after a checked write,
// directly with the file as its one argument (never through a shell).

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>

#include <cstdio>
#include <iostream>

#include "engine/core/settings.h"
#include "engine/core/staging_mark.h"
#include "engine/core/state.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/line_edit.h"
#include "model/exposure_series.h"
#include "model/result_export.h"
#include "model/result_writer.h"
#include "services/helper_services.h"

namespace {

void print(const QString &line) { std::cout << line.toStdString() << std::endl; }

}  // namespace

void HDRMainWindow::showExportRefusal() {
  HDRMessageBox box(this, QMessageBox::Information, tr("Export nicht möglich"),
                    tr("Beispielprojekte können nicht exportiert werden."), QString(), tr("Ok"));
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

void HDRMainWindow::showExportError(const QString &text) {
  print(QStringLiteral("Export failed: ") + text);
  HDRMessageBox box(this, QMessageBox::Warning, tr("Export fehlgeschlagen"), text, QString(), tr("Ok"));
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

bool HDRMainWindow::startProgramDetached(QString program, QStringList arguments) {
  // Looked at again right before the start: the file may have changed since
  // it was chosen or listed.
  QString why;
  if (!IsStartableProgram(program, &why)) {
    print(QStringLiteral("Program not started: ") + why);
    return false;
  }
  return QProcess::startDetached(program, arguments);
}

QString HDRMainWindow::sendExtension() const {
  const int index = m_pOptionsWindow != nullptr ? m_pOptionsWindow->m_pExportFormatComboBox->currentIndex() : 0;
  return ExportExtensionForFormat(index);
}

bool HDRMainWindow::sendUsesOriginalPath() const {
  return m_pOptionsWindow != nullptr && m_pOptionsWindow->m_pUseOriginalPathCheckBox->isChecked();
}

void HDRMainWindow::sendResultImageTo() {
  if (m_bExampleProject) {
    showExportRefusal();
    return;
  }
  if (m_pOptionsWindow == nullptr) return;
  const bool filter = isFilterPluginMode();
  // In filter-plug-in mode the host's export file is written whatever the slot says.
  const QString program = filter ? m_pOptionsWindow->externalProgramPath() : externalProgramOrChoice();
  if (!filter && program.isEmpty()) return;
  saveResultImageAndSendTo(program, sendUsesOriginalPath(), sendExtension());
}

QString HDRMainWindow::externalProgramOrChoice() {
  if (m_pOptionsWindow == nullptr) return QString();
  const QString program = m_pOptionsWindow->externalProgramPath();
  if (!program.isEmpty()) return program;
  // The current slot names no usable program: choose one for it.
  const int slot = m_pOptionsWindow->m_iExternalEditorIndex;
  GUI::CLineEdit *edit = m_pOptionsWindow->m_pExternalEditorLineEdits[slot];
  const SImageFileChoice choice =
      RunImageFileDialog(this, tr("Programm auswählen"), edit->text(), tr("Programme (*)"), QString(), false);
  if (!choice.files.isEmpty()) edit->setText(QDir::toNativeSeparators(choice.files.first()));
  m_pOptionsWindow->applyClicked();
  return m_pOptionsWindow->externalProgramPath();
}

void HDRMainWindow::sendResultImageToAction() {
  if (isFilterPluginMode()) {
    checkPluginMode(5);
    return;
  }
  sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo(int number) {
  if (m_pOptionsWindow != nullptr) m_pOptionsWindow->setExternalEditorIndex(number - 1);
  sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNoAction(int number) {
  if (isFilterPluginMode()) {
    checkPluginMode(5);
    return;
  }
  sendResultImageToNo(number);
}

bool HDRMainWindow::saveResultImageAndSendTo(QString programPath, bool useOriginalPath, QString extension) {
  const bool filter = isFilterPluginMode();
  QString name = ExportBaseName(m_pCurrentSeries != nullptr ? m_pCurrentSeries->GetResultFileName(30, false)
                                                            : QString(),
                                tr("MyImage"));
  QString folder;
  QString error;
  if (filter) {
    // The host's instructions choose where the file goes: its folder must be
    // a real, writable folder and the name a bare result file name.
    folder = CheckedTargetFolder(m_sPluginOutputPath, &error);
    const qsizetype dot = m_sPluginExportFile.lastIndexOf(QLatin1Char('.'));
    if (folder.isEmpty()) {
      showExportError(tr("Der Exportordner des Host-Programms kann nicht verwendet werden: %1").arg(error));
      return false;
    }
    if (m_sPluginExportFile.isEmpty() || dot <= 0) {
      showExportError(tr("Das Host-Programm hat keinen gültigen Dateinamen für das Ergebnis genannt."));
      return false;
    }
    name = m_sPluginExportFile.left(dot);
    extension = m_sPluginExportFile.mid(dot);
  } else if (useOriginalPath) {
    QString master = m_sPluginSourcePath;
    if (master.isEmpty() && m_pCurrentSeries != nullptr && m_pCurrentSeries->MasterExposure != nullptr)
      master = m_pCurrentSeries->MasterExposure->GetFilePath();
    folder = CheckedTargetFolder(ExportFolderOfMaster(master), &error);
    print(QStringLiteral("MasterPath: ") + folder);
    if (folder.isEmpty()) {
      showExportError(tr("Der Ordner des Originalbilds kann nicht verwendet werden: %1").arg(error));
      return false;
    }
    const QString prefix = m_pOptionsWindow != nullptr ? m_pOptionsWindow->exportPrefix() : QString();
    const QString suffix = m_pOptionsWindow != nullptr ? m_pOptionsWindow->exportSuffix() : QString();
    name = ExportNameWithAffixes(name, prefix, suffix);
    print(QStringLiteral("MasterName: ") + name);
  } else {
    const SExportFolder exportFolder = PrepareExportFolder(DefaultExportFolderBase());
    if (exportFolder.path.isEmpty()) {
      showExportError(tr("Der Exportordner kann nicht verwendet werden: %1").arg(exportFolder.error));
      return false;
    }
    folder = exportFolder.path;
    for (const QString &removed : CleanExportFolder(folder)) print(QStringLiteral("Remove File: ") + removed);
  }
  // The file lies directly in the chosen folder, whatever the name held.
  const QString target = ExportTargetPath(folder, name, extension, !filter, QDateTime::currentDateTime());
  const QString onDisk = ResultPathOnDisk(target);
  if (QFileInfo(onDisk).absolutePath() + QLatin1Char('/') != folder) {
    showExportError(tr("Das Ergebnisbild konnte nicht nach %1 geschrieben werden.").arg(onDisk));
    return false;
  }
  print(QStringLiteral("Export target: ") + onDisk);
  if (!writeExportFile(target)) {
    showExportError(tr("Das Ergebnisbild konnte nicht nach %1 geschrieben werden.").arg(onDisk));
    return false;
  }
  countUse("m_iImagesExported", "0106_ExportExternal");
  if (filter) {
    MP_UI_SetAskForSave(0);
    exit();
    return true;
  }
  if (!startProgramDetached(QDir::toNativeSeparators(programPath), {QDir::toNativeSeparators(onDisk)})) {
    showExportError(tr("Das Programm %1 konnte nicht gestartet werden.").arg(QDir::toNativeSeparators(programPath)));
    return false;
  }
  return true;
}

bool HDRMainWindow::writeExportFile(const QString &target) {
  // Written in a private folder beside the target, then renamed over it: the
  // old file stays whole until the new one is complete, and a link in the
  // target's place is replaced, never followed.
  const QString onDisk = ResultPathOnDisk(target);
  const QFileInfo targetInfo(onDisk);
  CStagingFolder staging(targetInfo.absolutePath() + QStringLiteral("/.lumivane-export-XXXXXX"), QStringLiteral("export"),
                         onDisk);
  if (!staging.isValid()) return false;
  const QString staged = staging.filePath(QFileInfo(target).fileName());
  if (!saveResultImage(staged, true)) return false;
  const QString stagedOnDisk = ResultPathOnDisk(staged);
  const QFileInfo written(stagedOnDisk);
  if (!written.isFile() || written.size() <= 0) return false;
  return std::rename(QFile::encodeName(stagedOnDisk).constData(), QFile::encodeName(onDisk).constData()) == 0;
}

// ---- programs of the product family ----

void HDRMainWindow::LoadAllProductSeriesIniInformation() {
  m_slOrvaloProgramNames.clear();
  m_slOrvaloProgramPaths.clear();
  for (const SFamilyTarget &target : ListFamilyTargets(QDir::homePath() + QStringLiteral("/OrvaloData/"))) {
    m_slOrvaloProgramNames.append(target.name);
    m_slOrvaloProgramPaths.append(target.program);
  }
  const QString rule(61, QLatin1Char('_'));
  print(rule);
  print(QStringLiteral("Looking for other installed products"));
  for (const QString &name : m_slOrvaloProgramNames) print(name);
  print(rule);
}

void HDRMainWindow::SelectedOrvaloComboBoxChanged(int) {
  if (orvaloProgramComboBox == nullptr) return;
  const int index = orvaloProgramComboBox->currentIndex();
  if (m_slOrvaloProgramNames.isEmpty() || index < 0 || index >= m_slOrvaloProgramNames.size()) return;
  QSettings settings(Helper::UserDataFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat);
  settings.setValue(QStringLiteral("Selected"), m_slOrvaloProgramNames[index]);
}

void HDRMainWindow::sendResultImageToOrvalo() {
  if (isFilterPluginMode()) {
    checkPluginMode(5);
    return;
  }
  if (m_bExampleProject) {
    showExportRefusal();
    return;
  }
  if (orvaloProgramComboBox == nullptr) return;
  const int index = orvaloProgramComboBox->currentIndex();
  if (index < 0 || index >= m_slOrvaloProgramPaths.size()) return;
  recordEventCode(QStringLiteral("0107_ExportToOrvalo"));
  saveResultImageAndSendTo(m_slOrvaloProgramPaths[index], sendUsesOriginalPath(), sendExtension());
}

// ---- the host editor ----

void HDRMainWindow::sendResultImageToHost() {
  // The editor slot the options reserve for each host.
  int slot = -1;
  if (m_sImportApplication == QLatin1String("Photoshop"))
    slot = 1;
  else if (m_sImportApplication == QLatin1String("Lightroom"))
    slot = 2;
  else if (m_sImportApplication == QLatin1String("Photoshop Elements"))
    slot = 3;
  if (slot < 0) return;
  const bool wasPreview = previewModeOn();
  if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
  // Stopped on the way to full size: nothing goes to the host.
  if (wasPreview && !switchPreviewModeForSave(false)) {
    if (m_pImagePreview != nullptr) {
      m_pImagePreview->restoreViewState();
      m_pImagePreview->showStatusMessage(tr("Speichern abgebrochen: es wurde keine Datei geschrieben."));
    }
    return;
  }
  if (m_pOptionsWindow != nullptr) m_pOptionsWindow->setExternalEditorIndex(slot);
  sendResultImageTo();
  if (previewModeOn() != wasPreview) switchPreviewModeForSave(wasPreview);
  if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
}
