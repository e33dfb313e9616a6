// Weight-map editing around the weight painter: entering and leaving the
// mode, keeping the paint colours and tools in step with the exposures that
// carry a colour, the two whole-image actions (erase all, deghost all), and
// the entry of the RAW adjustment module.

#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

#include "engine/core/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/options_window.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/dialogs.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_module.h"
#include "services/hdr_statistic.h"
#include "services/progress.h"

namespace {

bool optionChecked(const HDROptionsWindow *options, QCheckBox *HDROptionsWindow::*box) {
  return options != nullptr && options->*box != nullptr && (options->*box)->isChecked();
}

}  // namespace

bool HDRMainWindow::confirmWholeImageAction(QAction *action, const QString &title, const QString &text) {
  if (action == nullptr || !action->isChecked()) return false;
  if (optionChecked(m_pOptionsWindow, &HDROptionsWindow::m_pAutoSafeBoxCheckBox)) {
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(GUI::TwoButtonBoxSheet());
    box.exec();
    if (!box.isYesClicked()) {
      action->setChecked(false);
      return false;
    }
  }
  return true;
}

void HDRMainWindow::paintDeGhostFull() {
  if (!confirmWholeImageAction(paintFullDeGhostAct, tr("automatische Geisterbildkorrektur"),
                               tr("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische "
                                  "Geisterbildkorrektur ersetzt werden?")))
    return;
  if (m_pCurrentSeries != nullptr) applyDeGhost(true);
  paintFullDeGhostAct->setChecked(false);
}

void HDRMainWindow::paintEraseFull() {
  if (!confirmWholeImageAction(paintFullEraseAct, tr("Weightmaps löschen"),
                               tr("Sollen die aktuellen Gewichte wirklich gelöscht werden?")))
    return;
  if (m_pCurrentSeries != nullptr) {
    m_pCurrentSeries->ClearManualWeights();
    operatorUpdatedForced();
  }
  paintFullEraseAct->setChecked(false);
}

void HDRMainWindow::editWeightMapsAction(bool bToolBarPaintVisible) { editWeightMaps(bToolBarPaintVisible); }
void HDRMainWindow::editWeightMapsAction() { editWeightMapsAction(true); }
void HDRMainWindow::editWeightMaps() { editWeightMaps(true); }

void HDRMainWindow::editWeightMaps(bool bToolBarPaintVisible) {
  MP_UI_SetExposureEditMode(1);
  const bool fromToolBar = toolBarPaint != nullptr && sender() == toolBarPaint;
  const bool fromAction = editWeightMapsAct != nullptr && sender() == editWeightMapsAct;
  const bool toolBarShown = toolBarPaint != nullptr && toolBarPaint->isVisibleTo(this);
  // A hide of the tool bar changes nothing here: weight editing stays on.
  if (fromToolBar && !toolBarShown) return;
  if (!bToolBarPaintVisible && fromToolBar) {
    if (editWeightMapsAct != nullptr) editWeightMapsAct->setChecked(false);
    updatePaintCursor(false);
  }

  if (!toolBarShown) {
    if (optionChecked(m_pOptionsWindow, &HDROptionsWindow::m_pAutoUndoHDRpaintCheckBox)) {
      saveUndoSnapshot();
      cleanupUndoStorage(true);
    }
    SetPaintPanoramaActionByMode();
    countUse("m_iHDRPainterOpened", "0301_WeightPainter");
  }

  if (m_pImagePreview != nullptr) {
    m_pImagePreview->hideShowLimitsButton();
    m_pImagePreview->showLuminanceMapButton();
  }
  updateExposureDisplay(false, true, false);

  const bool on = fromAction ? editWeightMapsAct->isChecked() : true;
  if (on) {
    if (m_pExposureSeriesDock != nullptr && !m_pExposureSeriesDock->isVisibleTo(this)) editExposureLatitude();
    if (fromAction && m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->autoAssignWeightColors();
    weightColorSelected(false);
  } else {
    updatePaintCursor(false);
  }

  const bool editing = editWeightMapsAct != nullptr && editWeightMapsAct->isChecked();
  if (toolBarPaint != nullptr) {
    const QSignalBlocker block(toolBarPaint);
    toolBarPaint->setVisible(editing);
  }
  if (toolBarPaint == nullptr || !toolBarPaint->isVisibleTo(this)) {
    if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetWeightColors();
  }
  if (postProcessingAct == nullptr || !postProcessingAct->isChecked()) updateExposureDisplay(true, true, false);
  if (m_pExposureSeriesDock != nullptr) {
    m_pExposureSeriesDock->show();
    m_pExposureSeriesDock->raise();
  }
  refreshCompareDock();
}

void HDRMainWindow::weightColorSelected() { weightColorSelected(true); }

void HDRMainWindow::weightColorSelected(bool startPainting) {
  QAction *colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
  QAction *tools[4] = {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct};
  for (QAction *a : colours)
    if (a == nullptr) return;
  for (QAction *a : tools)
    if (a == nullptr) return;

  bool anyEnabled = false, checkedLost = false, anyChecked = false;
  for (int k = 0; k < 3; ++k) {
    const bool given = m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->getExposureByWeightColor(k) != nullptr;
    if (colours[k]->isChecked() && !given) checkedLost = true;
    colours[k]->setEnabled(given);
    anyEnabled = anyEnabled || given;
  }
  for (QAction *a : colours) anyChecked = anyChecked || (a->isChecked() && a->isEnabled());
  if (!anyChecked || checkedLost) {
    for (QAction *a : colours)
      if (a->isEnabled()) {
        if (!a->isChecked()) a->trigger();
        break;
      }
  }

  if (anyEnabled) {
    bool toolChecked = false;
    for (QAction *a : tools) toolChecked = toolChecked || a->isChecked();
    if (!toolChecked) {
      for (QAction *a : tools) a->setEnabled(true);
      if (paintStampAct != nullptr) paintStampAct->setEnabled(false);
    } else if (paintBrushAct->isChecked()) {
      paintBrush();
    } else if (paintSoftenAct->isChecked()) {
      paintSoften();
    } else if (paintEraseAct->isChecked()) {
      paintErase();
    } else {
      paintFlat();
    }
    if (startPainting && editWeightMapsAct != nullptr && !editWeightMapsAct->isChecked()) {
      editWeightMapsAct->setChecked(true);
      editWeightMaps(true);
    }
  } else {
    for (QAction *a : tools) {
      a->setChecked(false);
      a->setEnabled(false);
    }
    if (paintStampAct != nullptr) {
      paintStampAct->setChecked(false);
      paintStampAct->setEnabled(false);
    }
    updatePaintCursor(false);
  }
  showResultImage();
}

void HDRMainWindow::rawModule() {
  if (optionChecked(m_pOptionsWindow, &HDROptionsWindow::m_pAutoUndoRAWCheckBox)) {
    saveUndoSnapshot();
    cleanupUndoStorage(true);
  }
  countUse("m_iRawWindowOpened", "0401_RawModule");
  if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
  const bool postMode = postProcessingAct != nullptr && postProcessingAct->isChecked();
  if (postMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviews();
  // The module needs exposures to work on.
  if (m_pRawModule != nullptr && m_pCurrentSeries != nullptr && !m_pCurrentSeries->Exposures.isEmpty())
    m_pRawModule->Show();
  if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
  if (postMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->restartPreviews(true);
}
