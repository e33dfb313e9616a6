// The batch window's opening, reset and hand-over: what every showing saves
// and sets for unattended work, the reset of the controls (also after every
// run), the closing, and the two ways the series browser hands a result to
// the main window (chosen images, or one series opened as a project).
#include <QtCore/QTimer>
#include <QtGui/QShowEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <iostream>
#include <string>
#include <utility>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/line_edit.h"
#include "kit/style_sheets.h"
#include "model/exposure.h"
#include "modules/batch/batch_host.h"
#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"

// Sets the program up for batch work at each showing, resets the controls, and closes the window
// with or without a result. The set-up runs before the base class handles the show event; it saves
// global modes and host states in members or in the host, then overwrites them. defaultClicked is
// the common reset for showing, closing and the end of a run. The two hand-over methods copy file
// paths into a member and close through a timer; the paths outlive the close and are emptied at
// the next showing. The host may be null, so its use is guarded.
void HDRBatchWindow::showEvent(QShowEvent *event) {
  DoShowBatchWindowActions();
  HDRInfoDialog::showEvent(event);
}

// Each value is saved before it is overwritten; the other way round the batch's own 0 would be
// kept as the earlier setting.
void HDRBatchWindow::DoShowBatchWindowActions() {
  if (MP_UI_GetLogOutput() != 0) {
    std::cout << std::string(62, '-') << std::endl;
    std::cout << "HDRBatchWindow::DoShowBatchWindowActions()" << std::endl;
  }
  MP_UI_SetBatchMode(1);
  if (m_pHost != nullptr) {
    m_pHost->loadSystemTextures();
    m_iSavedStructureType = m_pHost->structureType();
    m_pHost->setStructureType(0);
  }
  // The log is silenced after the lines above, so they still follow the earlier setting. The scan
  // tests the same value for its own output.
  m_iSavedLogOutput = MP_UI_GetLogOutput();
  MP_UI_SetLogOutput(0);
  m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
  MP_UI_SetTonemappingMultipleMode(0);
  if (m_pHost != nullptr) {
    // Has to come before the switch below, which changes the states being saved.
    m_pHost->saveOptimizerStates();
    if (m_pOptimizerCheckBox->isChecked())
      m_pHost->setAllOptimizersOn();
    else
      m_pHost->setAllOptimizersOff();
  }

  setStyleSheet(GUI::ResolveStyle(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
  if (hoverPopup != nullptr)
    hoverPopup->setStyleSheet(GUI::ResolveStyle(
        QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
  if (m_pHost != nullptr) {
    // The text is saved before it is replaced; done puts it back.
    m_pHost->saveInfoText();
    m_pHost->setInfoText(m_bBrowserMode != 0 ? tr("HDRBatchWindowBrowser Infotext") : tr("HDRBatchWindow Infotext"));
  }

  // The post-processing presets whose file loaded, with their box index.
  m_pPPPresetComboBox->clear();
  // The two lists run in parallel, and the loop ends with the shorter one. With loaded = {true,
  // false, true} the box gets two entries, index 0 with data 0 and index 1 with data 2.
  if (m_pHost != nullptr) {
    const QStringList titles = m_pHost->postProcessingPresetTitles();
    const QList<bool> loaded = m_pHost->postProcessingPresetsLoaded();
    for (qsizetype i = 0; i < titles.size() && i < loaded.size(); ++i)
      if (loaded[i]) m_pPPPresetComboBox->addItem(titles[i], static_cast<int>(i));
  }

  // Belongs between the two steps around it: it selects an entry of the preset box just filled,
  // and it empties the source path that is set below.
  defaultClicked();

  QString startFolder;
  if (m_bBrowserMode != 0 && m_pHost != nullptr && m_pHost->browserStartsInLastFolder()) {
    startFolder = m_pHost->seriesFolder();
    if (startFolder.isEmpty()) startFolder = m_pHost->lastDialogPath(QStringLiteral("lastDialogPath"));
  }
  // A pending path wins over the browser's last folder and is used for one showing.
  if (!m_strPendingSourcePath.isEmpty()) {
    startFolder = m_strPendingSourcePath;
    m_strPendingSourcePath.clear();
  }
  // setText clears the field's modified flag, by which pathChanged tells a folder set by the
  // window from a typed one.
  if (!startFolder.isEmpty()) m_pSourcePathLineEdit->setText(startFolder);

  // Emptied on opening and not in done, so that the result can still be read after the window has
  // closed.
  m_OpenAsProject.clear();
  m_SelectedFiles.clear();

  m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
  m_pPanoramaCheckBox->setChecked(false);
  MP_UI_SetPanoramaMode(0);

  fillFormatList();
  updateModeControls();
}

void HDRBatchWindow::defaultClicked() {
  // Clears the series list and the scanned folder.
  m_pSourcePathLineEdit->setText(QString());
  m_pRecursiveCheckBox->setChecked(m_pHost != nullptr && m_pHost->includeSubfoldersByDefault());
  // The source path is already empty here, so a rescan set off by this change finds no folder to
  // read.
  m_pMatchModeComboBox->setCurrentIndex(0);
  m_pTargetPathLineEdit->setText(QString());
  m_pFormatComboBox->setCurrentIndex(readSaveFormatIndex());

  showDockHdrSettings();
  // showDockHdrSettings has to run first, as dockSettingsChosen reads what it set. The dock's own
  // entry is left out because its text need not be the name of a preset.
  if (m_pHost != nullptr && m_pHost->resetHdrAlgorithms() && m_pHDRPresetComboBox->currentIndex() >= 0 &&
      !dockSettingsChosen())
    m_pHost->selectHdrPreset(m_pHDRPresetComboBox->currentText());

  // The presets dock's current preset, counted among the loaded ones.
  int ppIndex = 0;
  // Turns the preset's number into its box index by counting the loaded ones before it: with
  // loaded = {true, false, true} and current = 2 the index is 1.
  if (m_pHost != nullptr) {
    const int current = m_pHost->currentPostProcessingPreset();
    const QList<bool> loaded = m_pHost->postProcessingPresetsLoaded();
    for (int i = 0; i < current && i < loaded.size(); ++i)
      if (loaded[i]) ++ppIndex;
  }
  m_pPPPresetComboBox->setCurrentIndex(m_pPPPresetComboBox->count() > 0 ? ppIndex : -1);

  m_pPanoramaCheckBox->setChecked(false);
  m_pStatusLabel->setText(folderPrompt());
  m_pStartButton->setText(tr("Starten"));
  m_pStartButton->setEnabled(true);
  if (hoverPopup != nullptr) {
    hoverPopup->clear();
    hoverPopup->hide();
  }
  hoverLabel = nullptr;
  // The list has been emptied, so these buttons have no series to act on.
  for (QPushButton *button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton, m_pLoadSelectedButton})
    button->setEnabled(false);
  updateModeControls();
  // previewsThreadFinished takes a standing request as the order to begin a run, so none may
  // outlive the reset.
  m_bStartRequested = false;
}

// Makes the preset box agree with the dock. A preset found by name is selected; otherwise, if the
// host names a merge kernel, an extra entry stands for the dock's settings; with neither, the
// index is -1 and nothing is selected.
void HDRBatchWindow::showDockHdrSettings() {
  // Set here, not chosen: the dock already holds what is shown.
  const QSignalBlocker blocker(m_pHDRPresetComboBox);
  // The extra entry of an earlier call goes before the search, or findText could match its text
  // and the entries would pile up.
  if (std::exchange(m_bDockSettingsEntry, false)) m_pHDRPresetComboBox->removeItem(0);
  const QString hdrPreset = m_pHost != nullptr ? m_pHost->currentHdrPreset() : QString();
  int index = m_pHDRPresetComboBox->findText(hdrPreset, Qt::MatchExactly | Qt::MatchCaseSensitive);
  const QString kernel = m_pHost != nullptr ? m_pHost->mergeKernelName() : QString();
  if (index < 0 && !kernel.isEmpty()) {
    // A run merges with the dock's settings: the box says which they are.
    m_strDockSettingsKernel = kernel;
    // The host writes through a bare pointer without a size, so the buffer needs its full rows
    // times columns beforehand.
    m_DockSettingsParameters.assign(static_cast<size_t>(kMergeParameterRows) * kMergeParameterColumns, 0.0f);
    m_pHost->mergeParameters(m_DockSettingsParameters.data());
    const QString name = m_pHost->mergeOperatorName();
    // Preset "A" with operator "B" shows "A (B)"; if one of the two is empty, the other stands
    // alone.
    QString text = hdrPreset.isEmpty() ? name : hdrPreset;
    if (!hdrPreset.isEmpty() && !name.isEmpty()) text = QStringLiteral("%1 (%2)").arg(hdrPreset, name);
    // While this entry exists, the real presets sit one index higher.
    m_pHDRPresetComboBox->insertItem(0, text);
    m_bDockSettingsEntry = true;
    index = 0;
  }
  m_pHDRPresetComboBox->setCurrentIndex(index);
}

// The flag is needed too, since without the extra entry index 0 is an ordinary preset.
bool HDRBatchWindow::dockSettingsChosen() const {
  return m_bDockSettingsEntry && m_pHDRPresetComboBox->currentIndex() == 0;
}

// The reset empties the series list, so a result has to be copied out of the widgets before the
// close gets here.
void HDRBatchWindow::done(int result) {
  if (m_pHost != nullptr) m_pHost->restoreInfoText();
  defaultClicked();
  MP_UI_SetAnimCount(0.0f);
  HDRInfoDialog::done(result);
}

void HDRBatchWindow::loadSelectedClicked() {
  m_SelectedFiles.clear();
  for (const HDRBatchExposureWidget *widget : m_SeriesWidgets) {
    if (widget == nullptr || widget->series == nullptr) continue;
    // A series can hold more images than there are thumbnails, and only a thumbnail can be
    // selected.
    const int count = std::min(widget->imageCount(), static_cast<int>(HDRBatchExposureWidget::kThumbnails));
    for (int j = 0; j < count; ++j)
      if (widget->isLabelSelected(j)) m_SelectedFiles.append(widget->series->Exposures.at(j)->GetFilePath());
  }
  if (!m_SelectedFiles.isEmpty()) {
    // The close waits for the event loop, so this handler has returned before the reset begins.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Bitte wählen Sie eine oder mehrere Dateien aus."),
                    QString(), tr("Ok"));
  box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                   : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
  box.exec();
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject() {
  auto *widget = qobject_cast<HDRBatchExposureWidget *>(sender());
  if (seriesIndexOf(widget) >= 0) {
    // The stored list is rebuilt before it is copied, as beginBatchRun does before a run.
    widget->rebuildFileList();
    m_OpenAsProject = widget->fileList;
  }
  // The sender is a series widget that the closing reset clears away, so its signal has to finish
  // first.
  QTimer::singleShot(5, this, &QWidget::close);
}
