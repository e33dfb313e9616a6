// Saving the result image: the optional crop window, the file dialog that
// remembers the last format, the full-size recompute in preview mode, the
// point of interest left out while saving, and the writer run inside a
// progress window.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>

#include <optional>

#include "engine/core/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/mainwindow/save_cancel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "kit/dialogs.h"
#include "kit/push_buttons.h"
#include "kit/save_dialog.h"
#include "kit/text_helpers.h"
#include "model/crop_data.h"
#include "model/exposure_series.h"
#include "model/result_writer.h"
#include "modules/crop/crop_window.h"
#include "services/global_options.h"
#include "services/helper_services.h"
#include "services/progress.h"
#include "services/startup_services.h"

namespace {
ResultFileDialog s_FileDialog;
ResultFileDialogWithFilter s_FilterFileDialog;
CropWindowRun s_CropRun;

// Index, preselected filter entry and extension stored for it.
struct SavedFormat {
  const char *filter;
  const char *extension;
};
constexpr SavedFormat kSavedFormats[] = {
    {"TIF 8-Bit (*.tif)", ".tif"},
    {"Jpeg 8-Bit (*.jpg)", ".jpg"},
    {"TIFF 16-Bit (*.tiff)", ".tiff"},
    {"Radiance RGBE (*.hdr)", ".hdr"},
    {"Open EXR (*.exr)", ".exr"},
    {"TIFF 32-Bit (*.tif32 *.tif)", ".tif32"},
    {"Portable Floatmap 32-Bit (*.pfm)", ".pfm"},
    {"PNG 16-Bit (*.png)", ".png"},
    {"Jpeg 16-Bit (*.jp2)", ".jp2"},
    {"PPM 16-Bit (*.ppm)", ".ppm"},
    {"Webp 8-Bit (*.webp)", ".webp"},
};
constexpr unsigned kSavedFormatCount = sizeof kSavedFormats / sizeof kSavedFormats[0];

QString saveFormatFile() { return Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"); }

bool confirmReplaceFile(QWidget *parent, const QString &path) {
  HDRMessageBox box(parent, QMessageBox::Question, HDRMainWindow::tr("Warnung"),
                    HDRMainWindow::tr("%1 existiert bereits. Ersetzen?").arg(GUI::ShownName(QDir::toNativeSeparators(path))),
                    HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein"));
  box.setStyleSheet(GUI::TwoButtonBoxSheet());
  box.exec();
  return box.isYesClicked();
}
}  // namespace

QString ResultSaveProblem(const QString &path, bool checkFormat) {
  if (checkFormat && ResultFormatForPath(path) == EResultFormat::eNONE)
    return QCoreApplication::translate("HDRMainWindow", "Dateiformat wird nicht unterstützt:") + QLatin1Char(' ') +
           GUI::ShownName(QDir::toNativeSeparators(path)) + QLatin1Char('\n') +
           HDRMainWindow::tr("Bitte wählen Sie einen Dateityp. Es wurde nichts gespeichert.");
  // The folder is tried with a file of its own, which also tells a
  // read-only disk.
  const QString folder = QFileInfo(ResultPathOnDisk(path)).absolutePath();
  const QString shown = GUI::ShownName(QDir::toNativeSeparators(folder));
  const QFileInfo info(folder);
  if (!info.exists())
    return HDRMainWindow::tr("Der Ordner %1 existiert nicht. Es wurde nichts gespeichert.").arg(shown);
  if (!info.isDir()) return HDRMainWindow::tr("%1 ist kein Ordner. Es wurde nichts gespeichert.").arg(shown);
  if (!Startup::FolderTakesFiles(folder))
    return HDRMainWindow::tr("In den Ordner %1 kann nicht geschrieben werden. Es wurde nichts gespeichert.").arg(shown);
  return QString();
}

bool ResultSaveUsable(QWidget *parent, const QString &path, bool checkFormat) {
  const QString problem = ResultSaveProblem(path, checkFormat);
  if (problem.isEmpty()) return true;
  HDRMessageBox box(parent, QMessageBox::Warning, HDRMainWindow::tr("Warnung"), problem, QString(),
                    HDRMainWindow::tr("Ok"));
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
  return false;
}

QString AskResultSavePath(QWidget *parent, const QString &caption, const QString &start, const QString &filters,
                          const QString &preselected, bool confirmReplace, QString *adjustedName) {
  QString filter = preselected;
  const QString typed = RunResultFileDialog(parent, caption, start, filters, &filter);
  // A dialog of one type leaves no other choice, whatever it says.
  if (filter.isEmpty() && !filters.contains(QLatin1String(";;"))) filter = filters;
  // The type chosen is the type written, whatever extension was typed.
  const QString path = ResultPathForFilter(typed, filter);
  if (path.isEmpty()) return path;
  if (ResultPathOnDisk(path) != typed) {
    if (adjustedName != nullptr) *adjustedName = QFileInfo(ResultPathOnDisk(path)).fileName();
    if (confirmReplace && path != typed && QFileInfo::exists(ResultPathOnDisk(path)) &&
        !confirmReplaceFile(parent, ResultPathOnDisk(path)))
      return QString();
  }
  return path;
}

void SetResultFileDialog(ResultFileDialog dialog) {
  s_FileDialog = std::move(dialog);
  s_FilterFileDialog = nullptr;
}

void SetResultFileDialog(ResultFileDialogWithFilter dialog) {
  s_FilterFileDialog = std::move(dialog);
  s_FileDialog = nullptr;
}

void SetResultFileDialog(std::nullptr_t) {
  s_FileDialog = nullptr;
  s_FilterFileDialog = nullptr;
}

QString RunResultFileDialog(QWidget *parent, const QString &caption, const QString &start, const QString &filters,
                            const QString &selectedFilter) {
  QString selected = selectedFilter;
  return RunResultFileDialog(parent, caption, start, filters, &selected);
}

QString RunResultFileDialog(QWidget *parent, const QString &caption, const QString &start, const QString &filters,
                            QString *selectedFilter) {
  if (s_FilterFileDialog) return s_FilterFileDialog(parent, caption, start, filters, selectedFilter);
  if (s_FileDialog) {
    const QString path = s_FileDialog(parent, caption, start, filters, *selectedFilter);
    selectedFilter->clear();
    return path;
  }
  return QFileDialog::getSaveFileName(parent, caption, start, filters, selectedFilter);
}

QString ResultPathForFilter(const QString &path, const QString &filter) {
  // Picture extensions the writer has no row for, which would otherwise give
  // "name.jpeg.jpg", and the movie types of the video dialogs, which would
  // give "clip.avi.mov".
  static const QStringList kOtherTypes = {
      QStringLiteral(".jpeg"), QStringLiteral(".jpe"),  QStringLiteral(".bmp"),  QStringLiteral(".gif"),
      QStringLiteral("."),     QStringLiteral(".mov"),  QStringLiteral(".mpg"),  QStringLiteral(".mpeg"),
      QStringLiteral(".mp4"),  QStringLiteral(".mp2"),  QStringLiteral(".mpe"),  QStringLiteral(".mts"),
      QStringLiteral(".m4v"),  QStringLiteral(".wmv"),  QStringLiteral(".asf"),  QStringLiteral(".webm"),
      QStringLiteral(".avi"),  QStringLiteral(".flv"),  QStringLiteral(".divx"), QStringLiteral(".mkv"),
      QStringLiteral(".mxf")};
  return GUI::PathForFilter(path, filter, [](const QString &typed) {
    return kOtherTypes.contains(typed) || ResultFormatForPath(typed) != EResultFormat::eNONE;
  });
}

void SetCropWindowRun(CropWindowRun run) { s_CropRun = std::move(run); }

void RunCropWindow(CCropWindow *window, SCropResult &result, int mode) {
  if (s_CropRun)
    s_CropRun(result, mode);
  else if (window != nullptr)
    result = window->Show(mode);
}

unsigned HDRMainWindow::lastSavedFormat() const {
  const QString path = saveFormatFile();
  if (!QFileInfo::exists(path)) return 1;
  const QSettings settings(path, QSettings::IniFormat);
  bool ok = false;
  const unsigned index = settings.value(QStringLiteral("lastSavedFormat"), 1u).toUInt(&ok);
  return ok ? index : 1u;
}

int HDRMainWindow::savedFormatIndex(const QString &path) {
  const QString lower = path.toLower();
  for (unsigned i = 0; i < kSavedFormatCount; ++i)
    if (lower.endsWith(QLatin1String(kSavedFormats[i].extension))) return static_cast<int>(i);
  return -1;
}

QString HDRMainWindow::savedFormatFilter(unsigned index) {
  return index < kSavedFormatCount ? QString::fromLatin1(kSavedFormats[index].filter) : QString();
}

void HDRMainWindow::saveResultImage() { saveResultImage(QString(), false); }

bool HDRMainWindow::saveResultImage(QString path, bool sendTo) {
  const bool postMode = postProcessingAct != nullptr && postProcessingAct->isChecked();
  auto restartPreviews = [&] {
    if (postMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->restartPreviews(true);
  };
  if (postMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviews();
  if (editWeightMapsAct != nullptr && editWeightMapsAct->isChecked()) editWeightMapsAct->trigger();
  // The luminance map is a display aid, never part of the saved image; it
  // stays off afterwards.
  if (m_pImagePreview != nullptr && m_pImagePreview->m_pLuminanceMapButton != nullptr &&
      m_pImagePreview->m_pLuminanceMapButton->isChecked())
    m_pImagePreview->m_pLuminanceMapButton->click();
  const unsigned lastFormat = lastSavedFormat();

  SCropResult crop;
  QString adjustedName;  // the file name written when it differs from the one typed
  const bool postVisible = m_pPostProcessingDockWidget != nullptr && m_pPostProcessingDockWidget->isVisibleTo(this);
  if (path.isEmpty()) {
    if (postVisible && g_pOptionsWindow != nullptr && g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->isChecked()) {
      RunCropWindow(m_pCropWindow, crop, 0);
      if (crop.status != 0) {
        restartPreviews();
        return false;
      }
    }
    const QString resultsFolder = g_pOptionsWindow != nullptr ? g_pOptionsWindow->resultsPath() : QString();
    QString folder = getLastDialogPath(QStringLiteral("lastDialogPath"));
    if (!resultsFolder.isEmpty()) folder = resultsFolder;
    if (folder.isEmpty()) folder = Helper::PicturesFolder();
    QString name = m_pCurrentSeries != nullptr ? m_pCurrentSeries->GetResultFileName(30, true) : QString();
    if (name.isEmpty()) name = tr("MyImage");
    path = AskResultSavePath(this, tr("Ergebnisbild speichern"), folder + QLatin1Char('/') + name, m_sResultFilter,
                             savedFormatFilter(lastFormat), true, &adjustedName);
    if (!path.isEmpty() && resultsFolder.isEmpty() && !sendTo)
      setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  }
  if (path.isEmpty()) {
    restartPreviews();
    return false;
  }
  // Refused before anything is computed: the full-size merge and tone
  // mapping would run for nothing.
  if (!ResultSaveUsable(this, path, false)) {
    restartPreviews();
    return false;
  }
  if (!sendTo) {
    const int index = savedFormatIndex(path);
    if (index >= 0) {
      QSettings settings(saveFormatFile(), QSettings::IniFormat);
      settings.setValue(QStringLiteral("lastSavedFormat"), index);
    }
  }

  const bool poiActive = postVisible && m_pPostProcessingDockWidget->m_pPOIButton->isChecked();
  const bool removePoi = poiActive && m_pPostProcessingDockWidget->m_pPOIOnSaveRemoveButton->isChecked();
  bool poiOff = false;
  bool leftPreview = false;
  CGlobalOptions *options = CGlobalOptions::instance();
  if (options->previewMode.load() && MP_UI_GetPreviewScalingFactor() < 1.0f) {
    bool fullSize = true;
    const bool noQuestion =
        g_pOptionsWindow != nullptr && g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->isChecked();
    if (!noQuestion && !crop.data.scaleUsed) {
      HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                        sendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                        tr("Ja"), tr("Nein"));
      box.setYesButtonDefault();
      box.setStyleSheet(GUI::TwoButtonBoxSheet());
      box.exec();
      fullSize = box.isYesClicked();
    }
    if (fullSize) {
      if (removePoi) {
        m_pPostProcessingDockWidget->switchPointOfInterestOff(false);
        poiOff = true;
      }
      if (!switchPreviewModeForSave(false)) {
        if (poiOff) m_pPostProcessingDockWidget->switchPointOfInterestOn(true);
        restartPreviews();
        if (m_pImagePreview != nullptr)
          m_pImagePreview->showStatusMessage(tr("Speichern abgebrochen: es wurde keine Datei geschrieben."));
        return false;
      }
      leftPreview = true;
    }
  }
  if (postMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviews();
  if (removePoi && !poiOff) {
    m_pPostProcessingDockWidget->switchPointOfInterestOff(true);
    poiOff = true;
  }

  // The merged result in the HDR view (the 32-bit formats may then come from
  // the fusion), else the post-processing result; preview or full size by
  // the preview mode now.
  int width = 0, height = 0;
  const unsigned short *image = getCurrentImage(width, height);
  const bool hdrSource = exposurePanelShown();
  countUse("m_iImagesSaved", "0103_SaveImage");

  bool written = false;
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(4);
    ProgressText(4, tr("Speichern wird vorbereitet."), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
    const QString master = m_pCurrentSeries != nullptr && m_pCurrentSeries->MasterExposure != nullptr
                               ? m_pCurrentSeries->MasterExposure->GetFilePath()
                               : QString();
    written = writeResultImage(path, image, 100, hdrSource, nullptr, width, height, master,
                               crop.data.needsWriterStep() ? &crop.data : nullptr);
    ProgressFinish(&progress);
  }
  // The optimizer learns the shifts of results that were really written.
  if (written && m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->SaveOptimizerTrends();
  if (written && !adjustedName.isEmpty() && m_pImagePreview != nullptr)
    m_pImagePreview->showStatusMessage(
        tr("Gespeichert als %1: der im Dialog gewählte Dateityp.").arg(GUI::ShownName(adjustedName)));
  if (leftPreview) switchPreviewModeForSave(true);
  if (poiOff) m_pPostProcessingDockWidget->switchPointOfInterestOn(true);
  restartPreviews();
  return written;
}

bool HDRMainWindow::switchPreviewModeForSave(bool previewOn) {
  if (previewModeOn() == previewOn) return true;
  // Both results change size here: the merge and, in the tone-mapping view,
  // the current stack's result made from it. A merge alone would leave the
  // tone-mapped result at the other size, which is then no result of the
  // series at all (getCurrentImage gives none) and nothing could be saved.
  // The view's button is left alone: its own recompute also moves the view
  // to 1:1, which a save must not do behind its dialogs.
  CGlobalOptions::instance()->previewMode = previewOn;
  if (m_pCurrentSeries == nullptr || m_pCurrentSeries->Exposures.isEmpty()) return true;
  const QScopedValueRollback<bool> sameWork(m_bResizingResultForSave, true);
  CPostProcessing *stack = mergeStageShown() ? nullptr : m_pCurrentPostProcessing;
  bool done = true;
  {
    HDRProgressThread progress(stack != nullptr ? 1 + postProcessingSteps() : 1, getProgressDelay());
    // The way to full size takes long and can be stopped; the way back is a
    // preview.
    std::optional<CSaveCancel> cancel;
    if (!previewOn) cancel.emplace(progress);
    const auto stopped = [&] { return cancel.has_value() && cancel->requested(); };
    m_pCurrentSeries->CreateHDR(true);
    done = !m_pCurrentSeries->MergeWasCancelled() && !stopped();
    if (done && stack != nullptr) {
      openPostProcessingSteps();
      done = mainRun(stack) && !stopped();
    }
    ProgressFinish(&progress);
  }
  if (done) return true;
  // Stopped: back to the preview as it was; the half-made full-size result
  // is never shown nor saved.
  switchPreviewModeForSave(true);
  return false;
}
