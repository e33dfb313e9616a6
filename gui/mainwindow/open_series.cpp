// Opening an exposure series: the dialog, the files left out, the limit of
// 19, the automatic series from one image, the image test and the load into
// the series model, then the window set-up for the loaded series.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <iostream>
#include <optional>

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
#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/image_loader.h"
#include "model/loading_options.h"
#include "model/main_window_hooks.h"
#include "model/series_loading.h"
#include "model/text_utils.h"
#include "modules/raw/raw_development_window.h"
#include "modules/viewers/sequence_player.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {

// Stands in for the Qt dialog while it is set. It is shared by all callers of
// RunImageFileDialog().
ImageFileDialog s_ImageFileDialog;

bool isChecked(const QCheckBox *box) { return box != nullptr && box->isChecked(); }
// A missing box reads as its first entry, while an existing box without a selection gives -1.
int indexOf(const QComboBox *box) { return box != nullptr ? box->currentIndex() : 0; }

void setVisibleIf(QWidget *widget, bool visible) {
  if (widget != nullptr) widget->setVisible(visible);
}
void setEnabledIf(QAction *action, bool enabled) {
  if (action != nullptr) action->setEnabled(enabled);
}
bool isCheckedAction(const QAction *action) { return action != nullptr && action->isChecked(); }

QString megabytes(double mb) { return QString::number(mb, 'f', 0); }

// Tells why a picture was not loaded (its name as plain text).
void refuseLoad(QWidget *parent, const QString &text) {
  HDRMessageBox box(parent, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Bild nicht geladen"),
                    text, QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
  // With automatic detection Qt could take a file name containing tags for rich text and show it
  // formatted.
  box.setTextFormat(Qt::PlainText);
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

}  // namespace

// Passing an empty dialog brings the Qt one back, since RunImageFileDialog() tests it on every
// call.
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
  // Read whether or not the dialog was accepted. An empty file list is how the caller recognises a
  // cancel.
  choice.selectedFilter = dialog.selectedNameFilter();
  if (accepted) choice.files = dialog.selectedFiles();
  return choice;
}

// Entry for menu and similar actions: as a filter plug-in it opens nothing and leaves the case to
// checkPluginMode(). Code that calls loadExposureLatitude() directly passes this gate by.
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
    // A false result ends the whole open here, before a dialog appears or a path is looked at.
    if (!newProject()) return;
  }

  // Paths given by the caller skip this block, and with it the dialog, the remembered folder and
  // the usage counts.
  if (FilePaths.isEmpty()) {
    const QString seriesFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->seriesPath() : QString();
    QString start = getLastDialogPath(QStringLiteral("lastDialogPath"));
    // The series folder from the options wins over the last dialog folder; the pictures folder is
    // used only when both are empty.
    if (!seriesFolder.isEmpty()) start = seriesFolder;
    if (start.isEmpty()) start = Helper::PicturesFolder();
    const SImageFileChoice choice =
        RunImageFileDialog(this, tr("Belichtungsreihe laden"), start, m_sImageFilter, lastFileFilter(), true);
    setLastFileFilter(choice.selectedFilter);
    FilePaths = choice.files;
    if (!FilePaths.isEmpty()) {
      // A folder fixed in the options would override the remembered one anyway, so the remembered
      // one is left as it was.
      if (seriesFolder.isEmpty())
        setLastDialogPath(FilePaths.first(), QStringLiteral("lastDialogPath"), true);
      // Counted before side-car files and surplus images are taken out: with 25 files chosen, 25
      // goes into the statistics even though at most 19 are loaded.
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

  // Done before the limit is checked, so side-car files use up no places: 19 images with 19 ".xmp"
  // files are 38 paths, and all 19 images stay.
  FilePaths = OpenRules::WithoutSidecarFiles(FilePaths);
  if (FilePaths.isEmpty()) return;
  recordEventCode(OpenRules::FormatEventCode(FilePaths.first()));

  if (FilePaths.size() > OpenRules::kMaxSeriesImages) {
    HDRMessageBox box(this, QMessageBox::Warning, tr("Hinweis"),
                      tr("Es können maximal %1 Bilder geladen werden.").arg(OpenRules::kMaxSeriesImages), QString(),
                      tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
    // Keeps the first 19 in the order given and goes on with them; the message does not stop the
    // load.
    FilePaths = FilePaths.mid(0, OpenRules::kMaxSeriesImages);
  }

  // The answer to the memory question when it was asked before the
  // automatic series was made; the load takes it instead of asking again.
  std::optional<GivenLoadMemoryAnswer> givenAnswer;
  // Counts what is left after the filtering, so one image together with its ".xmp" file still gets
  // an automatic series.
  if (FilePaths.size() == 1 && m_pOptionsWindow != nullptr &&
      isChecked(m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox)) {
    int count = 0, range = 0;
    OpenRules::AutomaticSeriesSize(indexOf(m_pOptionsWindow->m_phdrsingleCreateSeriesComboBox), &count, &range);
    // -1 means the memory question was not asked; only a real answer is stored. The optional lives
    // to the end of this function and so is still there during the load below.
    int answer = -1;
    if (!weighAutomaticSeries(FilePaths.first(), count, &answer)) return;
    if (answer >= 0) givenAnswer.emplace(answer);
    QStringList automatic = createAutomaticExposures(FilePaths.first(), count, range, 1);
    // When no exposures could be made, FilePaths stays as it is and the single image is loaded
    // alone.
    if (!automatic.isEmpty()) {
      // The given file takes the middle place instead of the exposure made for it: index 1 of 3,
      // or 6 of 13.
      automatic[automatic.size() / 2] = FilePaths.first();
      FilePaths = automatic;
    }
  }

  VecSExp vSExp;
  {
    // The block ends this progress before loadExposureLatitudeVecSExp() starts its own.
    HDRProgressThread progress(1, 1000);
    CImageLoader loader;
    for (const QString &path : FilePaths) loader.AddFile(path, false);
    loader.Run();
    // Results are matched to paths by index, so the files must be added in the order of FilePaths.
    // Images that gave no result are skipped, and the entries carry only the path, not the decoded
    // picture.
    for (qsizetype i = 0; i < FilePaths.size() && i < loader.Results.size(); ++i)
      if (loader.Results[i] != nullptr) vSExp.append(SLoadEntry{FilePaths[i], nullptr, -1.0f});
    ProgressFinish(&progress);
  }
  if (!vSExp.isEmpty()) loadExposureLatitudeVecSExp(vSExp, bForceNewProject);
}

// False means stop, and the user has then already been told why. True means go on, also when the
// size is unknown.
bool HDRMainWindow::weighAutomaticSeries(const QString &path, int count, int *answer) {
  *answer = -1;
  const int format = freeImageReadableFormat(path);
  const SImageHeader header = format >= 0 ? ReadImageHeader(format, path) : SImageHeader();
  // Without a size there is nothing to weigh: the decoding checks the file.
  if (!header.known) return true;
  // As the load scales it: not at all as a filter plug-in.
  const double percent = isFilterPluginMode() ? 100.0 : CurrentLoadingOptions().ScaleSpinBox;
  const SAutomaticSeriesNeed need =
      AutomaticSeriesNeed(header.width, header.height, header.bitsPerPixel, count, percent);
  float total = 0.0f, available = 0.0f;
  LoadMemoryStatus(&total, &available);
  const double diskFree = LoadDiskFreeMB(m_sDataFolder);
  // The name is joined on outside arg(), so a "%1" in a file name is not taken for a placeholder.
  const QString name = GetFileNameFromPath(path);
  const QString pixels = QStringLiteral("%1 x %2").arg(header.width).arg(header.height);
  switch (WeighAutomaticSeries(need, count, available, diskFree)) {
    case EAutomaticSeriesVerdict::eFits: return true;
    // The available figure is shown as at least 1024 MB; a measured 300 is printed as 1024.
    case EAutomaticSeriesVerdict::eTooLargeForMemory:
      refuseLoad(this, name + QStringLiteral(": ") +
                           tr("Bild mit %1 Pixeln ist zu groß für eine automatische Belichtungsreihe: sie braucht "
                              "%2 MB Arbeitsspeicher, verfügbar sind %3 MB. Es wurde nichts geladen.")
                               .arg(pixels, megabytes(need.makeMB),
                                    megabytes(static_cast<double>(std::max(available, 1024.0f)))));
      return false;
    // The values go into a single arg() call, which fills all places in one pass. In a chain of
    // calls, a "%5" in the folder path would be replaced as well.
    case EAutomaticSeriesVerdict::eTooLargeForDisk:
      refuseLoad(this, name + QStringLiteral(": ") +
                           tr("Die automatische Belichtungsreihe aus %1 Bildern mit %2 Pixeln braucht %3 MB auf dem "
                              "Datenträger von %4, frei sind %5 MB. Es wurde nichts geladen.")
                               .arg(QString::number(count), pixels, megabytes(need.diskMB),
                                    QDir::toNativeSeparators(m_sDataFolder), megabytes(diskFree)));
      return false;
    case EAutomaticSeriesVerdict::eAskAboutLoad:
      // Asked before any exposure is made: the answer is the same the
      // load would have asked for afterwards.
      *answer = AskLoadMemoryQuestion();
      // True whatever was answered: the caller keeps the answer for the load and does not judge it
      // here.
      return true;
  }
  // Each case above returns, so this is reached only by a value outside the listed verdicts, which
  // lets the load go on.
  return true;
}

void HDRMainWindow::updatePreviewModeButton() {
  // The button is offered only for a reduced preview: visible at a factor of 0.5, hidden at 1.0.
  if (m_pImagePreview != nullptr) m_pImagePreview->setPreviewModeButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp &vSExp, bool bForceNewProject) {
  // Callers reset a loaded project before; without a reset the images join
  // the current series.
  (void)bForceNewProject;
  // After a true result m_pCurrentSeries is used without a null check, so prepareExposureSeries()
  // must have left a series there.
  if (!prepareExposureSeries()) {
    newProject();
    return;
  }
  const LoadingOptions options = CurrentLoadingOptions();
  // Three basic steps and one for each active group, so 3 to 6. Alignment counts once however many
  // of its boxes are ticked: alignment with two boxes plus de-ghosting gives 5.
  int steps = 3;
  if (options.AlignmentGroupBox && (options.AlignmentDisplacementCheckBox || options.AlignmentDetailCheckBox ||
                                    options.AlignmentMicroDetailsCheckBox))
    ++steps;
  if (options.OptimizeGroupBox) ++steps;
  if (options.DeGhostGroupBox) ++steps;
  {
    HDRProgressThread progress(steps, 0);
    // Has to come before the images are added, since setupLoadedSeries() later asks whether the
    // merge state has changed.
    m_pCurrentSeries->StoreMergeState();
    m_pCurrentSeries->LoadExposures(vSExp);
    ProgressFinish(&progress);
  }
  // No image made it into the series. The empty series is deleted and the pointer cleared, so the
  // null checks elsewhere do not meet a freed object.
  if (m_pCurrentSeries->Exposures.isEmpty()) {
    if (m_pExifDock != nullptr) m_pExifDock->clearImageInfo();
    DeleteSeries(m_pCurrentSeries);
    m_pCurrentSeries = nullptr;
    return;
  }
  const int imageType = m_pRAWDevelopmentWindow != nullptr ? m_pRAWDevelopmentWindow->getImageType() : 0;
  // The image type becomes part of the counter's name: type 2 counts under "m_iRawDevMotiv2", and
  // type 0 also stands for a missing RAW window.
  if (m_pHDRStatistic != nullptr)
    m_pHDRStatistic->add(QStringLiteral("m_iRawDevMotiv") + QString::number(imageType), 1);
  setupLoadedSeries(false, false);
  addHistoryEntry(false);
}

// bPostProcessing counts only when bModeGiven is true; otherwise the options' combo box decides,
// and any entry but the first means post-processing.
void HDRMainWindow::setupLoadedSeries(bool bModeGiven, bool bPostProcessing) {
  const int firstImage = m_pOptionsWindow != nullptr ? indexOf(m_pOptionsWindow->m_pAutoFirstImageComboBox) : 0;
  const bool post = bModeGiven ? bPostProcessing : firstImage != 0;
  MP_UI_SetExposureEditMode(firstImage == 0 ? 1 : 0);

  updateExposureDisplay(false, true, false);

  // The two pairs exclude each other: either the series and operator docks show, or the
  // post-processing and presets docks.
  setVisibleIf(m_pExposureSeriesDock, !post);
  setVisibleIf(m_pHDROperatorDock, !post);
  setVisibleIf(m_pPostProcessingDockWidget, post);
  setVisibleIf(m_pPresetsDockWidget, post);
  // These docks follow their menu actions, so what the user had switched off stays off after a
  // load.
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
  // Unlike the actions above, this one depends on the player being available, not just on a loaded
  // series.
  setEnabledIf(sequencePlayerAct, CSequencePlayer::IsAvailable());

  updateToolBar(true);
  if (!m_bSystemTexturesLoaded) loadSystemTextures();

  if (post)
    postProcessing();
  else
    updateDockWidgets(1);
  // Kept apart from the branch above so that it runs after postProcessing() has returned.
  if (post) updateDockWidgets(3);

  // Set after updateDockWidgets(), so that the two menu actions have the last word on these docks.
  setVisibleIf(m_pCompareDock, isCheckedAction(compareWindowAct));
  setVisibleIf(m_pTimelineDock, isCheckedAction(timelineWindowAct));
  refreshWindowTitle();
}
