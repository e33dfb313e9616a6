// The further ways of bringing images in: a single image, replacing the
// master image's pixels, the series browser and the two batch windows, and
// stacking an image sequence. All end in the series road of open_series.cpp
// or, for the replacement, write into the current series.


#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QPushButton>

#include <iostream>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "kit/dialogs.h"
#include "model/asset_images.h"
#include "model/exposure_series.h"
#include "model/text_utils.h"
#include "modules/batch/batch_window.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "services/progress.h"

// Leads each way of opening a picture through the same gates: plugin mode ends it at once, and
// where an open project has to go, newProject() may refuse and nothing further happens. The entry
// points then obtain paths from a dialog, the batch window or the stacking, and hand them to the
// series loading. Browser and both batch modes share one window and one routine, which reads the
// user's choice from two lists after the window closes. Replacing is the exception: it keeps the
// series and overwrites the master's pixels. The two static flags last for the program's run, not
// for a project.
bool HDRMainWindow::s_bReplaceWarning = true;
// Read by batchProcessing() alone; the HDR32 entry opens the window without an info box.
bool HDRMainWindow::s_bBatchInfoBox = true;

namespace {

// Tells why the replacement picture was not taken (its name as plain text).
void refuseReplacement(QWidget *parent, const QString &text) {
  HDRMessageBox box(parent, QMessageBox::Warning,
                    QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen"), text, QString(),
                    QCoreApplication::translate("HDRMainWindow", "Ok"));
  // QMessageBox guesses the format by default, so a file named "<b>1</b>.jpg" would be shown as
  // markup instead of by its name.
  box.setTextFormat(Qt::PlainText);
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

}  // namespace

void HDRMainWindow::loadImageFromAction(QString FilePath, bool bForceNewProject) {
  if (isFilterPluginMode()) {
    checkPluginMode(1);
    return;
  }
  loadImage(FilePath, bForceNewProject);
}

// An empty path asks the user, a given one skips the dialog. The plugin check is repeated here
// because loadAndStackImages() calls this method directly.
void HDRMainWindow::loadImage(QString FilePath, bool bForceNewProject) {
  if (isFilterPluginMode()) {
    checkPluginMode(1);
    return;
  }
  // Asked before the dialog, so a refused newProject() costs the user no file choice and leaves
  // the series as it is.
  if (bForceNewProject && m_pCurrentSeries != nullptr && !newProject()) return;
  if (FilePath.isEmpty()) {
    const QString singleFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->singleImagePath() : QString();
    QString start = getLastDialogPath(QStringLiteral("lastDialogPath"));
    // The folder fixed in the options wins over the last one used; the pictures folder serves only
    // when both are empty.
    if (!singleFolder.isEmpty()) start = singleFolder;
    if (start.isEmpty()) start = Helper::PicturesFolder();
    const SImageFileChoice choice =
        RunImageFileDialog(this, tr("Einzelbild laden"), start, m_sImageFilter, lastFileFilter(), false);
    // The filter is kept even when the dialog was cancelled.
    setLastFileFilter(choice.selectedFilter);
    if (!choice.files.isEmpty()) {
      FilePath = choice.files.first();
      // With a fixed folder set, the remembered path stays untouched, so it still holds once the
      // option is emptied.
      if (singleFolder.isEmpty()) setLastDialogPath(FilePath, QStringLiteral("lastDialogPath"), true);
    }
  }
  if (FilePath.isEmpty()) return;
  // Stands after the empty check, so a cancelled dialog is not counted.
  countUse("m_iSingleImagesLoaded", "0101_LoadSingleImage");
  loadExposureLatitude(QStringList{FilePath}, bForceNewProject);
}

// Everything that can still be called off (warning, dialog, header check) comes before the undo
// snapshot, so backing out leaves neither a changed picture nor an extra undo step.
void HDRMainWindow::loadReplaceImageFromAction() {
  if (isFilterPluginMode()) {
    checkPluginMode(1);
    return;
  }
  // Nothing to replace without a series.
  if (m_pCurrentSeries == nullptr || m_pCurrentSeries->MasterExposure == nullptr) return;
  if (s_bReplaceWarning) {
    HDRMessageBox box(this, QMessageBox::Warning, QString(),
                      QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen"), QString(),
                      QString());
    box.setInformativeText(QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen Warnungen"));
    // buttons() returns a list of its own, so removing buttons from the box does not disturb the
    // loop.
    for (QAbstractButton *button : box.buttons()) box.removeButton(button);
    QPushButton *accept =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Akzeptieren"), QMessageBox::RejectRole);
    QPushButton *cancel =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    setGreenButtonStyle(accept);
    setRedButtonStyle(cancel);
    box.setStyleSheet(replaceStylePlaceholders(GUI::StyledBoxSheet(220, 30)));
    box.exec();
    if (box.clickedButton() == cancel) return;
    // Accepting silences the warning until the program ends; after a cancel it is shown again next
    // time.
    if (box.clickedButton() == accept) s_bReplaceWarning = false;
  }
  if (postProcessingAct != nullptr && postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr)
    m_pPresetsDockWidget->stopPreviews();

  const QString singleFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->singleImagePath() : QString();
  QString start = getLastDialogPath(QStringLiteral("lastDialogPath"));
  if (!singleFolder.isEmpty()) start = singleFolder;
  if (start.isEmpty()) start = Helper::PicturesFolder();
  const SImageFileChoice choice = RunImageFileDialog(
      this, QCoreApplication::translate("CExposureSeries", "Aktuelles Bild ersetzen"), start, m_sImageFilter,
      lastFileFilter(), false);
  setLastFileFilter(choice.selectedFilter);
  if (choice.files.isEmpty()) return;
  const QString path = choice.files.first();
  if (singleFolder.isEmpty()) setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  // Weighed from its header before anything is decoded or the series is
  // touched.
  const QString refusal = AssetImageRefusal(path);
  if (!refusal.isEmpty()) {
    refuseReplacement(this, refusal);
    return;
  }

  // Has to run before the load further down, which writes straight into the master's buffer and
  // would leave no old pixels to save.
  saveUndoSnapshot();
  cleanupUndoStorage(true);

  // The pixels are written at full size: preview mode is left for the write.
  CGlobalOptions *options = CGlobalOptions::instance();
  const bool previewWasOn = options->previewMode.load();
  if (previewWasOn) options->previewMode = false;

  CExposureSeries *series = m_pCurrentSeries;
  CExposure *master = series != nullptr ? series->MasterExposure : nullptr;
  // Read again after the switch above, so it is normally false here. Size and buffer must come
  // from the same mode: Width and Height belong to Image, WidthPrev and HeightPrev to ImagePrev.
  const bool preview = options->previewMode.load();
  const int width = series == nullptr ? 0 : preview ? series->WidthPrev : series->Width;
  const int height = series == nullptr ? 0 : preview ? series->HeightPrev : series->Height;
  unsigned short *target = master == nullptr ? nullptr : preview ? master->ImagePrev : master->Image;

  // Both stay 0 when the size cannot be read, and the load below is then skipped.
  int fileWidth = 0, fileHeight = 0;
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(0);
    ReadAssetImageSize(path, &fileWidth, &fileHeight);
    ProgressValue(0, 0.7f);
    ProgressFinish(&progress);
  }
  bool replaced = false;
  if (fileWidth > 0 && fileHeight > 0 && target != nullptr && width > 0 && height > 0) {
    // The size passed is that of the series, not of the file: a 6000 x 4000 file for a 3000 x 2000
    // series is requested as 3000 x 2000, because the target buffer has the series' size. The
    // file's own size only shows that it could be read.
    if (loadImageToRGB48(path, width, height, target, nullptr, nullptr, true) == MP_SUCCESS) {
      // The new picture is read as it is, without the loading's balance.
      master->ResetRecordedLevels();
      series->RebuildExposurePreviews();
      replaced = true;
    }
  }
  // Preview mode returns on success and failure alike, and before the message box can hold up the
  // method.
  if (previewWasOn) options->previewMode = true;
  if (!replaced && target != nullptr)
    refuseReplacement(this, GetFileNameFromPath(path) + QStringLiteral(": ") +
                                tr("Das Bild konnte nicht gelesen werden; das aktuelle Bild bleibt unverändert."));
  geometryClicked();
}

// Callers settle the open project first. The window runs modally and answers through its two
// lists, which are emptied before it opens so that an earlier choice cannot be taken for a new
// one.
void HDRMainWindow::runBatchWindow(bool browser, bool hdr32) {
  if (m_pBatchWindow == nullptr) return;
  m_pBatchWindow->setBrowserMode(browser ? 1 : 0);
  m_pBatchWindow->setHDR32Mode(hdr32 ? 1 : 0);
  m_pBatchWindow->m_OpenAsProject.clear();
  m_pBatchWindow->m_SelectedFiles.clear();
  m_pBatchWindow->exec();
  MP_ClearBuffer();
  // Both results go into locals because the window's lists are cleared right after.
  VecSExp chosen = m_pBatchWindow->m_OpenAsProject;
  const QStringList selected = m_pBatchWindow->m_SelectedFiles;
  m_pBatchWindow->m_OpenAsProject.clear();
  m_pBatchWindow->m_SelectedFiles.clear();
  m_pBatchWindow->setDroppedFolder(QString());
  // Exposures to open as a project take precedence over selected files. With neither, the main
  // window goes back to an empty project.
  if (!chosen.isEmpty()) {
    loadExposureLatitudeVecSExp(chosen, true);
  } else if (selected.isEmpty()) {
    if (saveProjectAct != nullptr) saveProjectAct->setEnabled(false);
    newProject();
  } else {
    loadExposureLatitude(selected, true);
  }
}

// The project is given up before the browser opens, so closing the browser without a choice does
// not bring the old series back.
void HDRMainWindow::exposureSeriesBrowse() {
  if (isFilterPluginMode()) {
    checkPluginMode(3);
    return;
  }
  if (m_pCurrentSeries != nullptr) {
    if (!newProject()) return;
  }
  countUse("m_iImageBrowserOpened", "0202_ImageBrowser");
  runBatchWindow(true, false);
}

void HDRMainWindow::batchProcessing() {
  if (isFilterPluginMode()) {
    checkPluginMode(2);
    return;
  }
  if (MP_UI_GetLogOutput() != 0) std::cout << "HDRMainWindow::batchProcessing()" << std::endl;
  if (s_bBatchInfoBox) {
    // Cleared before the box runs, so it appears once however it is closed.
    s_bBatchInfoBox = false;
    HDRMessageBox box(this, QMessageBox::Information, QString(), tr("Stapelverarbeitung Infobox Überschrift"),
                      QString(), QString());
    box.setInformativeText(tr("Stapelverarbeitung Infobox Text bei erstem Aufruf"));
    for (QAbstractButton *button : box.buttons()) box.removeButton(button);
    QPushButton *next = box.addButton(tr("Weiter"), QMessageBox::AcceptRole);
    setGreenButtonStyle(next);
    box.setStyleSheet(replaceStylePlaceholders(GUI::StyledBoxSheet(180, 30)));
    box.exec();
  }
  if (m_pCurrentSeries != nullptr && !newProject()) return;
  countUse("m_iBatchProcessingOpened", "0203_BatchProcessing");
  runBatchWindow(false, false);
}

// Counts under the same names as batchProcessing(), so the use figures do not tell the two modes
// apart.
void HDRMainWindow::batchProcessingHDR32() {
  if (isFilterPluginMode()) {
    checkPluginMode(2);
    return;
  }
  if (MP_UI_GetLogOutput() != 0) std::cout << "HDRMainWindow::batchProcessingHDR32()" << std::endl;
  if (m_pCurrentSeries != nullptr && !newProject()) return;
  countUse("m_iBatchProcessingOpened", "0203_BatchProcessing");
  runBatchWindow(false, true);
}

void HDRMainWindow::loadAndStackImages() {
  if (isFilterPluginMode()) {
    checkPluginMode(1);
    return;
  }
  if (m_pCurrentSeries != nullptr) {
    if (!newProject()) return;
  }
  const int mtbSize = MP_UI_GetAlignMTBSize();
  const QString stacked = stackImageSequence();
  // The alignment size is a program-wide setting. It is put back before the result is checked, so
  // a stacking that yields nothing also leaves it as it was.
  MP_UI_SetAlignMTBSize(mtbSize);
  if (stacked.isEmpty()) return;
  HDRMessageBox box(this, QMessageBox::Question, tr("Gestapeltes Bild einladen"),
                    tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), tr("Ja"), tr("Nein"));
  box.setYesButtonDefault();
  box.setStyleSheet(GUI::TwoButtonBoxSheet());
  box.exec();
  // The path is not empty here, so loadImage() opens no file dialog.
  if (box.isYesClicked()) loadImage(stacked, true);
}
