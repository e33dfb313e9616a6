// The main window's commands that change the geometry of the whole series:
// mirror, flip, the quarter turns and the crop of the source images, each
// carried over to the selective painter's masks, then the merge recomputed;
// the crop rectangle of a crop description; the RAW module's values and the
// real-time switch.

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>

#include <cstdio>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/main_window_docks.h"
#include "gui/preview/image_preview.h"
#include "kit/dialogs.h"
#include "model/crop_data.h"
#include "model/exposure_series.h"
#include "modules/crop/crop_window.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "services/progress.h"

namespace {
// The values pass through runSeriesGeometry as plain ints and are cast back there, so callers must
// hand over one of these four.
enum class EGeometry { eMIRROR, eFLIP, eROTATE_LEFT, eROTATE_RIGHT };

// What differs between the four operations besides the work itself: the two names passed to
// countUse, the key shared by all progress calls of the run, and the title as untranslated source
// text, which is translated only when it is shown.
struct GeometryStep {
  const char *counter;
  const char *eventCode;
  int progressKey;
  const char *title;
};

GeometryStep stepOf(EGeometry g) {
  switch (g) {
    case EGeometry::eMIRROR:
      return {"m_iHMirrorClicked", "0412_Mirror", 26,
              QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt")};
    case EGeometry::eFLIP:
      return {"m_iVMirrorClicked", "0413_Flip", 26, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt")};
    case EGeometry::eROTATE_LEFT:
      return {"m_iRotateLeftClicked", "0415_RotateLeft", 25,
              QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht")};
    // Covers the right turn. Its title is the same source text as the left turn's marked one, so a
    // single translation entry serves both.
    default: return {"m_iRotateRightClicked", "0414_RotateRight", 25, "Bilddaten werden gedreht"};
  }
}
}  // namespace

void HDRMainWindow::Mirror() { runSeriesGeometry(static_cast<int>(EGeometry::eMIRROR)); }
void HDRMainWindow::Flip() { runSeriesGeometry(static_cast<int>(EGeometry::eFLIP)); }
void HDRMainWindow::RotateLeft() { runSeriesGeometry(static_cast<int>(EGeometry::eROTATE_LEFT)); }
void HDRMainWindow::RotateRight() { runSeriesGeometry(static_cast<int>(EGeometry::eROTATE_RIGHT)); }

// Common path of the four commands: refuse or prepare, transform the exposures, apply the same
// operation to the painter's masks, then call geometryClicked for the recomputation. The switch
// over the operation appears twice because the series and the painter are separate objects that
// must stay aligned; a new operation needs a case in both and in stepOf.
void HDRMainWindow::runSeriesGeometry(int operation) {
  HDRMainWindow *w = this;
  const EGeometry g = static_cast<EGeometry>(operation);
  const bool rotation = g == EGeometry::eROTATE_LEFT || g == EGeometry::eROTATE_RIGHT;
  // A turn changes the image size, which a host editor's filter cannot take.
  if (rotation && w->isFilterPluginMode()) {
    // Leaves before the previews are stopped or the use is counted, so a refused turn changes
    // nothing in the series or the masks.
    w->checkPluginMode(0);
    return;
  }
  if (w->postProcessingAct != nullptr && w->postProcessingAct->isChecked() && w->m_pPresetsDockWidget != nullptr)
    w->m_pPresetsDockWidget->stopPreviews();
  const GeometryStep step = stepOf(g);
  {
    // The progress object lives in this inner block, so it is destroyed before geometryClicked
    // starts the recomputation.
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(step.progressKey);
    ProgressSetTitle(HDRMainWindow::tr(step.title));
    ProgressValue(step.progressKey, 0.01f);
    w->countUse(step.counter, step.eventCode);
    CExposureSeries *series = w->m_pCurrentSeries;
    // With no series or an empty one only this step is skipped; the masks are still transformed
    // and geometryClicked still runs.
    if (series != nullptr && !series->Exposures.isEmpty()) {
      switch (g) {
        case EGeometry::eMIRROR: series->Mirror(); break;
        case EGeometry::eFLIP: series->Flip(); break;
        case EGeometry::eROTATE_LEFT: series->RotateLeft(); break;
        case EGeometry::eROTATE_RIGHT: series->RotateRight(); break;
      }
    }
    ProgressValue(step.progressKey, 0.5f);
    if (CSelectivePainter *painter = w->m_pSelectivePainter) {
      switch (g) {
        case EGeometry::eMIRROR: painter->PerformMirror(); break;
        case EGeometry::eFLIP: painter->PerformFlip(); break;
        case EGeometry::eROTATE_LEFT: painter->PerformRotateLeft(); break;
        case EGeometry::eROTATE_RIGHT: painter->PerformRotateRight(); break;
      }
    }
    ProgressValue(step.progressKey, 1.0f);
    ProgressFinish(&progress);
  }
  w->geometryClicked();
}

int HDRMainWindow::computeCropRect(const SCropData &data, int width, int height, int *x1, int *x2, int *y1, int *y2,
                                   int *cropWidth, int *cropHeight) {
  // The leading :: selects the free function. Without it the name would resolve to this member,
  // which would call itself without end.
  return ::computeCropRect(data, width, height, x1, x2, y1, y2, cropWidth, cropHeight);
}

// Asks only for the size of the crop, so the four corner pointers are null. Without a series the
// calculation gets a picture of 0 x 0.
void HDRMainWindow::cropSizeForSeries(const SCropData &data, int *width, int *height) const {
  const int w = m_pCurrentSeries != nullptr ? m_pCurrentSeries->Width : 0;
  const int h = m_pCurrentSeries != nullptr ? m_pCurrentSeries->Height : 0;
  computeCropRect(data, w, h, nullptr, nullptr, nullptr, nullptr, width, height);
}

// Writes the corners through whichever pointers are not null and returns the status of the
// minimum-size step. When the crop data, the series or a positive picture size is lacking, it
// returns -2 and the corners are the placeholder square 0 .. 500, so a caller has to look at the
// result to tell it from a real rectangle.
qint32 HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData *CropData, qint32 *x1, qint32 *x2, qint32 *y1,
                                                     qint32 *y2) {
  SCropRect r{0, 500, 0, 500};
  qint32 result = -2;
  if (CropData != nullptr && m_pCurrentSeries != nullptr && m_pCurrentSeries->Width > 0 &&
      m_pCurrentSeries->Height > 0) {
    r = ::computeCropRect(*CropData, m_pCurrentSeries->Width, m_pCurrentSeries->Height);
    result = widenCropRectToMinimum(r, m_pCurrentSeries->Width, m_pCurrentSeries->Height);
  }
  if (x1 != nullptr) *x1 = r.x1;
  if (x2 != nullptr) *x2 = r.x2;
  if (y1 != nullptr) *y1 = r.y1;
  if (y2 != nullptr) *y2 = r.y2;
  return result;
}

// Crops the exposures themselves; the painter's masks are left to the caller, as OnImageCrop does.
void HDRMainWindow::CropExposureSeriesFromCropData(SCropData *CropData) {
  if (CropData == nullptr || m_pCurrentSeries == nullptr) return;
  qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  const qint32 result = CalcCropRectCoordsFromCropData(CropData, &x1, &x2, &y1, &y2);
  std::printf("Crop to (%d,%d) - (%d,%d) \r\n", x1, y1, x2, y2);
  std::fflush(stdout);
  // This status only informs the user. The box blocks until it is closed, and the crop then goes
  // ahead with the corners already calculated.
  if (result == -9) {
    QString text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
    // The German text has no placeholder but a translation may have one; QString::arg logs a
    // warning when there is nothing to replace.
    if (text.contains(QStringLiteral("%1"))) text = text.arg(kMinimumCropSide);
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
  }
  m_pCurrentSeries->Resize(x1, y1, x2, y2, true);
  // Runs after Resize, so the synthetic exposures are updated when the series already has its
  // cropped size.
  m_pCurrentSeries->UpdateSyntheticExposures();
  updatePreviewModeButton();
}

// Runs the crop window and applies its result to the series and the masks. Plugin mode is refused
// first, as for the turns, since a crop also changes the picture size.
void HDRMainWindow::OnImageCrop() {
  if (isFilterPluginMode()) {
    checkPluginMode(0);
    return;
  }
  countUse("m_iOriginalImageCropOpened", "0404_CropSourceImages");
  const bool postMode = postProcessingAct != nullptr && postProcessingAct->isChecked();
  if (postMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviews();
  SCropResult crop;
  RunCropWindow(m_pCropWindow, crop, 1);
  // A status other than 0 means there is no crop to apply. Previews stopped above are restarted
  // here because this path never reaches geometryClicked.
  if (crop.status != 0) {
    if (postMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->restartPreviews(true);
    return;
  }
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(24);
    ProgressSetTitle(tr("Bilddaten werden zugeschnitten"));
    ProgressValue(24, 0.0f);
    qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The corners are taken before the crop because they are derived from the series' current
    // width and height. CropExposureSeriesFromCropData calculates the same rectangle again from
    // the still uncropped series; asking afterwards would work from the cropped size, and
    // PerformCrop would cut the masks differently from the pictures.
    CalcCropRectCoordsFromCropData(&crop.data, &x1, &x2, &y1, &y2);
    ProgressValue(24, 0.01f);
    CropExposureSeriesFromCropData(&crop.data);
    ProgressValue(24, 0.5f);
    if (m_pSelectivePainter != nullptr) m_pSelectivePainter->PerformCrop(x1, y1, x2, y2);
    ProgressValue(24, 1.0f);
    ProgressFinish(&progress);
  }
  geometryClicked();
}

// Without a series it returns before any progress is shown or a recomputation is requested.
// Otherwise the new values are worked into the series first, and geometryClicked follows once the
// progress object is gone.
void HDRMainWindow::applyRawModuleValues(const SRawModuleData &values) {
  if (m_pCurrentSeries == nullptr) return;
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(22);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
    ProgressValue(22, 0.0f);
    m_pCurrentSeries->CalcRAWAdjust(values);
    ProgressValue(22, 1.0f);
    ProgressFinish(&progress);
  }
  geometryClicked();
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled) {
  // Stored before refreshClicked, so that code reading the option during the refresh already finds
  // the new mode.
  CGlobalOptions::instance()->realtimeMode.store(bEnabled);
  if (bEnabled) {
    // What waited for the refresh button is computed now.
    refreshClicked();
  } else if (m_pImagePreview != nullptr) {
    m_pImagePreview->setRefreshEnabled(false);
  }
}
