// Opening an exposure series: the dialog, the files left out, the limit of
// 19, the automatic series from one image, the image test and the load into
// the series model, then the window set-up for the loaded series.

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QToolBar>

#include <iostream>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/open_rules.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "model/exposure_series.h"
#include "model/image_loader.h"
#include "modules/raw/raw_development_window.h"
#include "modules/viewers/sequence_player.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {

ImageFileDialog s_ImageFileDialog;

bool isChecked(const QCheckBox *box) { return box != nullptr && box->isChecked(); }
int indexOf(const QComboBox *box) { return box != nullptr ? box->currentIndex() : 0; }

void setVisibleIf(QWidget *widget, bool visible) {
  if (widget != nullptr) widget->setVisible(visible);
}
void setEnabledIf(QAction *action, bool enabled) {
  if (action != nullptr) action->setEnabled(enabled);
}
bool isCheckedAction(const QAction *action) { return action != nullptr && action->isChecked(); }

}  // namespace

void SetImageFileDialog(ImageFileDialog dialog) { s_ImageFileDialog = std::move(dialog); }

SImageFileChoice RunImageFileDialog(QWidget *parent, const QString &caption, const QString &start,
                                    const QString &filter, const QString &selectedFilter, bool multiple) {
  if (s_ImageFileDialog) return s_ImageFileDialog(parent, caption, start, filter, selectedFilter, multiple);
  // An own dialog object: Qt's static helpers hand the chosen filter back
  // only when a file was chosen, and it is kept also when cancelled.
  QFileDialog dialog(parent, caption, start, filter);
  dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (!selectedFilter.isEmpty()) dialog.selectNameFilter(selectedFilter);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  SImageFileChoice choice;
  choice.selectedFilter = dialog.selectedNameFilter();
  if (accepted) choice.files = dialog.selectedFiles();
  return choice;
}

void HDRMainWindow::loadExposureLatitudeFromAction(QStringList FilePaths, bool bForceNewProject) {
  if (isFilterPluginMode()) {
    checkPluginMode(1);
    return;
  }
  loadExposureLatitude(FilePaths, bForceNewProject);
}

void HDRMainWindow::loadExposureLatitude(QStringList FilePaths, bool bForceNewProject) {
  // A reset project stays reset when the dialog is then cancelled.
  if (bForceNewProject && m_pCurrentSeries != nullptr) {
    if (!newProject()) return;
  }

  if (FilePaths.isEmpty()) {
    const QString seriesFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->seriesPath() : QString();
    QString start = getLastDialogPath(QStringLiteral("lastDialogPath"));
    if (!seriesFolder.isEmpty()) start = seriesFolder;
    if (start.isEmpty()) start = Helper::PicturesFolder();
    const SImageFileChoice choice =
        RunImageFileDialog(this, tr("Belichtungsreihe laden"), start, m_sImageFilter, lastFileFilter(), true);
    setLastFileFilter(choice.selectedFilter);
    FilePaths = choice.files;
    if (!FilePaths.isEmpty()) {
      if (seriesFolder.isEmpty())
        setLastDialogPath(FilePaths.first(), QStringLiteral("lastDialogPath"), true);
      const int chosen = static_cast<int>(FilePaths.size());
      if (m_pHDRStatistic != nullptr) {
        m_pHDRStatistic->add(QStringLiteral("m_iExposureSeriesLoaded"), 1);
        m_pHDRStatistic->add(QStringLiteral("m_iExposureSeriesImagesLoaded"), chosen);
        m_pHDRStatistic->add(QStringLiteral("m_iSeriesHighestImageAmount"), chosen);
      }
      recordEventCode(QStringLiteral("0102_LoadImageSeries"));
    }
  }
  if (FilePaths.isEmpty()) return;

  FilePaths = OpenRules::WithoutSidecarFiles(FilePaths);
  if (FilePaths.isEmpty()) return;
  recordEventCode(OpenRules::FormatEventCode(FilePaths.first()));

  if (FilePaths.size() > OpenRules::kMaxSeriesImages) {
    HDRMessageBox box(this, QMessageBox::Warning, tr("Hinweis"),
                      tr("Es können maximal %1 Bilder geladen werden.").arg(OpenRules::kMaxSeriesImages), QString(),
                      tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
    FilePaths = FilePaths.mid(0, OpenRules::kMaxSeriesImages);
  }

  if (FilePaths.size() == 1 && m_pOptionsWindow != nullptr &&
      isChecked(m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox)) {
    int count = 0, range = 0;
    OpenRules::AutomaticSeriesSize(indexOf(m_pOptionsWindow->m_phdrsingleCreateSeriesComboBox), &count, &range);
    QStringList automatic = createAutomaticExposures(FilePaths.first(), count, range, 1);
    if (!automatic.isEmpty()) {
      automatic[automatic.size() / 2] = FilePaths.first();
      FilePaths = automatic;
    }
  }

  VecSExp vSExp;
  {
    HDRProgressThread progress(1, 1000);
    CImageLoader loader;
    for (const QString &path : FilePaths) loader.AddFile(path, false);
    loader.Run();
    for (qsizetype i = 0; i < FilePaths.size() && i < loader.Results.size(); ++i)
      if (loader.Results[i] != nullptr) vSExp.append(SLoadEntry{FilePaths[i], nullptr, -1.0f});
    ProgressFinish(&progress);
  }
  if (!vSExp.isEmpty()) loadExposureLatitudeVecSExp(vSExp, bForceNewProject);
}

void HDRMainWindow::updatePreviewModeButton() {
  if (m_pImagePreview != nullptr) m_pImagePreview->setPreviewModeButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp &vSExp, bool bForceNewProject) {
  // Callers reset a loaded project before; without a reset the images join
  // the current series.
  (void)bForceNewProject;
  if (!prepareExposureSeries()) {
    newProject();
    return;
  }
  const LoadingOptions options = CurrentLoadingOptions();
  int steps = 3;
  if (options.AlignmentGroupBox && (options.AlignmentDisplacementCheckBox || options.AlignmentDetailCheckBox ||
                                    options.AlignmentMicroDetailsCheckBox))
    ++steps;
  if (options.OptimizeGroupBox) ++steps;
  if (options.DeGhostGroupBox) ++steps;
  {
    HDRProgressThread progress(steps, 0);
    m_pCurrentSeries->StoreMergeState();
    m_pCurrentSeries->LoadExposures(vSExp);
    ProgressFinish(&progress);
  }
  if (m_pCurrentSeries->Exposures.isEmpty()) {
    if (m_pExifDock != nullptr) m_pExifDock->clearImageInfo();
    DeleteSeries(m_pCurrentSeries);
    m_pCurrentSeries = nullptr;
    return;
  }
  const int imageType = m_pRAWDevelopmentWindow != nullptr ? m_pRAWDevelopmentWindow->getImageType() : 0;
  if (m_pHDRStatistic != nullptr)
    m_pHDRStatistic->add(QStringLiteral("m_iRawDevMotiv") + QString::number(imageType), 1);
  setupLoadedSeries(false, false);
  addHistoryEntry(false);
}

void HDRMainWindow::setupLoadedSeries(bool bModeGiven, bool bPostProcessing) {
  const int firstImage = m_pOptionsWindow != nullptr ? indexOf(m_pOptionsWindow->m_pAutoFirstImageComboBox) : 0;
  const bool post = bModeGiven ? bPostProcessing : firstImage != 0;
  MP_UI_SetExposureEditMode(firstImage == 0 ? 1 : 0);

  updateExposureDisplay(false, true, false);

  setVisibleIf(m_pExposureSeriesDock, !post);
  setVisibleIf(m_pHDROperatorDock, !post);
  setVisibleIf(m_pPostProcessingDockWidget, post);
  setVisibleIf(m_pPresetsDockWidget, post);
  setVisibleIf(m_pExifDock, isCheckedAction(showExifAct));
  setVisibleIf(m_pHistogramDock, isCheckedAction(showHistogramAct));

  m_pCurrentPostProcessing = nullptr;
  setVisibleIf(m_pImagePreview, true);
  setVisibleIf(toolBarImage, true);
  updatePreviewModeButton();

  if (m_pCurrentSeries != nullptr && m_pCurrentSeries->HasMergeStateChanged(true) && m_pImagePreview != nullptr)
    m_pImagePreview->setRefreshEnabled(false);

  if (m_pExposureSeriesDock != nullptr) {
    m_pExposureSeriesDock->scrollToTop();
    m_pExposureSeriesDock->resetWeightColors();
  }
  weightColorSelected(false);

  if (m_pInfoDockWidget != nullptr) {
    m_pInfoDockWidget->setSizeLimited(true);
    m_pInfoDockWidget->setVisible(isCheckedAction(showInfoAct));
  }
  setEnabledIf(showInfoAct, true);
  setVisibleIf(m_pInfoDockWidgetStart, false);

  setEnabledIf(saveProjectAsAct, true);
  setEnabledIf(frameColorAct, true);
  setEnabledIf(setUndoAct, true);
  setEnabledIf(timelineWindowAct, true);
  setEnabledIf(sequencePlayerAct, CSequencePlayer::IsAvailable());

  updateToolBar(true);
  if (!m_bSystemTexturesLoaded) loadSystemTextures();

  if (post)
    postProcessing();
  else
    updateDockWidgets(1);
  if (post) updateDockWidgets(3);

  setVisibleIf(m_pCompareDock, isCheckedAction(compareWindowAct));
  setVisibleIf(m_pTimelineDock, isCheckedAction(timelineWindowAct));
  refreshWindowTitle();
}
