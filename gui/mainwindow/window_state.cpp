// The remembered window layout ("window.ini" in the per-user data folder),
// the built-in default layout, and the slots of the reset sub-menu and the
// options action.

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolBar>

#include <iostream>

#include "engine/engine.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "kit/dialogs.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_development_window.h"
#include "modules/viewers/welcome_window.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kStateKey = QStringLiteral("window/state");
const QString kPresetsWidthKey = QStringLiteral("presetsdock/width");
const QString kPresetsHeightKey = QStringLiteral("presetsdock/height");
const QString kInfoActKey = QStringLiteral("infoact/checked");
const QString kInfoWidthKey = QStringLiteral("infodock/width");
const QString kInfoHeightKey = QStringLiteral("infodock/height");
const QString kExifActKey = QStringLiteral("exifact/checked");
const QString kHistogramActKey = QStringLiteral("histogramact/checked");
const QString kFrameColorActKey = QStringLiteral("framecoloract/checked");
const QString kAdditionalKey = QStringLiteral("imagepreview/additional/checked");
const QString kCompareActKey = QStringLiteral("comparewindowact/checked");
const QString kTimelineActKey = QStringLiteral("timelinewindowact/checked");
// Beside each layout blob: a checksum of the blob and the Qt version that
// wrote it, so a damaged or foreign blob never reaches Qt's layout reader.
const QString kGeometryCheckKey = QStringLiteral("window/geometrycheck");
const QString kStateCheckKey = QStringLiteral("window/statecheck");
const QString kQtVersionKey = QStringLiteral("window/qtversion");
// Set while the layout blobs are handed to Qt's layout reader: if that
// restore never comes back (Qt's reader can crash or loop on damaged data,
// also on a blob whose checksum was written anew after the damage), the
// next start finds it, drops the blobs and keeps the default layout.
const QString kUncheckedTrialKey = QStringLiteral("window/uncheckedrestore");

QString layoutChecksum(const QByteArray &blob) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(blob);
  hash.addData(QByteArray(qVersion()));
  return QString::fromLatin1(hash.result().toHex());
}

// The stored blob of `key` when it may be handed to Qt: its own checksum key
// is present and matches, and so does the Qt version. A blob without its own
// checksum key (a file from before the checksums, or one edited by hand) is
// returned with `untrusted` set, whatever the other keys say: it is only
// tried under the trial mark. Empty otherwise (the default layout stays, and
// the refusal is logged).
QByteArray checkedLayoutBlob(const QSettings &settings, const QString &key, const QString &checkKey,
                             bool *untrusted) {
  *untrusted = false;
  if (!settings.contains(key)) return QByteArray();
  const QByteArray blob = settings.value(key).toByteArray();
  if (!settings.contains(checkKey)) {
    *untrusted = !blob.isEmpty();
    return blob;
  }
  if (settings.value(kQtVersionKey).toString() == QLatin1String(qVersion()) &&
      settings.value(checkKey).toString() == layoutChecksum(blob))
    return blob;
  std::cout << "window.ini: " << key.toStdString()
            << " does not match its checksum or Qt version; the default layout is kept" << std::endl;
  return QByteArray();
}

void storeLayoutBlob(QSettings &settings, const QString &key, const QString &checkKey, const QByteArray &blob) {
  settings.setValue(key, blob);
  settings.setValue(checkKey, layoutChecksum(blob));
}

// Both sizes of a dock when both keys hold whole numbers.
bool readSize(const QSettings &settings, const QString &widthKey, const QString &heightKey, QSize &size) {
  if (!settings.contains(widthKey) || !settings.contains(heightKey)) return false;
  bool okWidth = false, okHeight = false;
  const int width = settings.value(widthKey).toInt(&okWidth);
  const int height = settings.value(heightKey).toInt(&okHeight);
  if (!okWidth || !okHeight) return false;
  size = QSize(width, height);
  return true;
}

void setCheckedFrom(const QSettings &settings, const QString &key, QAction *action) {
  if (action != nullptr && settings.contains(key)) action->setChecked(settings.value(key).toBool());
}

// The reset questions: "Ja" / "Nein" with "Nein" as the default; true only
// for "Ja". Without the confirmation switch the answer is yes at once.
bool askResetQuestion(HDRMainWindow *window, const QString &title, const QString &text) {
  HDROptionsWindow *options = window->m_pOptionsWindow;
  if (options == nullptr || options->m_pAutoSafeBoxCheckBox == nullptr || !options->m_pAutoSafeBoxCheckBox->isChecked())
    return true;
  HDRMessageBox box(window, QMessageBox::Question, title, text, HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein"));
  box.setStyleSheet(HDRMainWindow::resetQuestionButtonSheet(MP_UI_GetScreenWidth()));
  box.exec();
  return box.isYesClicked();
}
}  // namespace

QString HDRMainWindow::resetQuestionButtonSheet(int screenWidth) {
  return screenWidth < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                            : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}");
}

QString HDRMainWindow::windowStatePath() const { return m_sDataFolder + QStringLiteral("window.ini"); }

QSize HDRMainWindow::defaultWindowSize(const QRect &screen) {
  return QSize(static_cast<int>(0.8f * static_cast<float>(screen.width())),
               static_cast<int>(0.8f * static_cast<float>(screen.height())));
}

QPoint HDRMainWindow::centredFramePosition(const QRect &frame, const QRect &available) {
  QRect centred = frame;
  centred.moveCenter(available.center());
  return centred.topLeft();
}

void HDRMainWindow::storeWindowState(bool write) {
  QSettings settings(windowStatePath(), QSettings::IniFormat);
  if (write) {
    storeLayoutBlob(settings, kGeometryKey, kGeometryCheckKey, saveGeometry());
    storeLayoutBlob(settings, kStateKey, kStateCheckKey, saveState(0));
    settings.setValue(kQtVersionKey, QString::fromLatin1(qVersion()));
    if (m_pPresetsDockWidget != nullptr) {
      settings.setValue(kPresetsWidthKey, m_pPresetsDockWidget->width());
      settings.setValue(kPresetsHeightKey, m_pPresetsDockWidget->height());
    }
    if (showInfoAct != nullptr) settings.setValue(kInfoActKey, showInfoAct->isChecked());
    if (m_pInfoDockWidget != nullptr) {
      settings.setValue(kInfoWidthKey, m_pInfoDockWidget->width());
      settings.setValue(kInfoHeightKey, m_pInfoDockWidget->height());
    }
    if (showExifAct != nullptr) settings.setValue(kExifActKey, showExifAct->isChecked());
    if (showHistogramAct != nullptr) settings.setValue(kHistogramActKey, showHistogramAct->isChecked());
    if (frameColorAct != nullptr) settings.setValue(kFrameColorActKey, frameColorAct->isChecked());
    if (m_pImagePreview != nullptr && m_pImagePreview->additionalButton() != nullptr)
      settings.setValue(kAdditionalKey, m_pImagePreview->additionalButton()->isChecked());
    if (compareWindowAct != nullptr) settings.setValue(kCompareActKey, compareWindowAct->isChecked());
    if (timelineWindowAct != nullptr) settings.setValue(kTimelineActKey, timelineWindowAct->isChecked());
    settings.remove(kUncheckedTrialKey);
    settings.sync();
    return;
  }

  // Reading: each key only when present; the layout blobs only when their
  // own checksums match (Qt's reader is not safe against damaged data).
  bool geometryUntrusted = false, stateUntrusted = false;
  QByteArray geometry = checkedLayoutBlob(settings, kGeometryKey, kGeometryCheckKey, &geometryUntrusted);
  QByteArray state = checkedLayoutBlob(settings, kStateKey, kStateCheckKey, &stateUntrusted);
  // Every restore runs under the trial mark: the file is marked first, and
  // the mark goes once Qt's reader came back (a blob without its own
  // checksum then gets one). A mark left by the last start means that
  // restore never came back: the default layout is kept, and the mark stays
  // until a closing window writes its layout anew, so a damaged blob costs
  // one start.
  const bool untrusted = geometryUntrusted || stateUntrusted;
  if ((!geometry.isEmpty() || !state.isEmpty()) && settings.value(kUncheckedTrialKey).toBool()) {
    std::cout << "window.ini: the last start did not finish restoring this layout; the default layout is kept"
              << std::endl;
    geometry.clear();
    state.clear();
  } else if (!geometry.isEmpty() || !state.isEmpty()) {
    settings.setValue(kUncheckedTrialKey, true);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
      // Without the mark a restore that never comes back would do so at
      // every start.
      std::cout << "window.ini cannot be written; the default layout is kept" << std::endl;
      geometry.clear();
      state.clear();
    }
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    if (!state.isEmpty()) restoreState(state, 0);
    if (untrusted && (!geometry.isEmpty() || !state.isEmpty())) {
      if (geometryUntrusted) storeLayoutBlob(settings, kGeometryKey, kGeometryCheckKey, geometry);
      if (stateUntrusted) storeLayoutBlob(settings, kStateKey, kStateCheckKey, state);
      settings.setValue(kQtVersionKey, QString::fromLatin1(qVersion()));
    }
    settings.remove(kUncheckedTrialKey);
    settings.sync();
  } else if (settings.contains(kUncheckedTrialKey)) {
    settings.remove(kUncheckedTrialKey);
    settings.sync();
  }
  QSize size;
  if (m_pPresetsDockWidget != nullptr && readSize(settings, kPresetsWidthKey, kPresetsHeightKey, size))
    m_pPresetsDockWidget->resize(size);
  setCheckedFrom(settings, kInfoActKey, showInfoAct);
  if (m_pInfoDockWidget != nullptr && readSize(settings, kInfoWidthKey, kInfoHeightKey, size))
    m_pInfoDockWidget->resize(size);
  setCheckedFrom(settings, kExifActKey, showExifAct);
  if (settings.contains(kHistogramActKey)) {
    const bool on = settings.value(kHistogramActKey).toBool();
    if (showHistogramAct != nullptr) showHistogramAct->setChecked(on);
    if (showHistogramMenuAct != nullptr) showHistogramMenuAct->setChecked(on);
  }
  // Toggled only on a difference, so the preview hears of a real change only.
  if (frameColorAct != nullptr && settings.contains(kFrameColorActKey) &&
      settings.value(kFrameColorActKey).toBool() != frameColorAct->isChecked())
    frameColorAct->toggle();
  if (m_pImagePreview != nullptr && m_pImagePreview->additionalButton() != nullptr && settings.contains(kAdditionalKey))
    m_pImagePreview->additionalButton()->setChecked(settings.value(kAdditionalKey).toBool());
  if (showInfoAct != nullptr) {
    if (m_pInfoDockWidget != nullptr) m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    if (m_pInfoDockWidgetStart != nullptr) m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
  }
  setCheckedFrom(settings, kCompareActKey, compareWindowAct);
  setCheckedFrom(settings, kTimelineActKey, timelineWindowAct);
  if (m_pTimelineDock != nullptr && timelineWindowAct != nullptr) syncTimelineAction();
}

void HDRMainWindow::restoreDefaultWindowState() {
  // 1 - 2
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iWindowsResetted"), 1);
  if (toolBar != nullptr) {
    toolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, toolBar);
  }
  if (toolBarImage != nullptr) addToolBar(Qt::TopToolBarArea, toolBarImage);

  // 3: the work docks, then the floating viewers and the two info docks.
  auto dock = [this](QDockWidget *widget, Qt::DockWidgetArea area, bool floating) {
    if (widget == nullptr) return false;
    addDockWidget(area, widget);
    widget->setFloating(floating);
    return true;
  };
  dock(m_pHDROperatorDock, Qt::RightDockWidgetArea, false);
  dock(m_pExposureSeriesDock, Qt::LeftDockWidgetArea, false);
  dock(m_pPresetsDockWidget, Qt::LeftDockWidgetArea, false);
  dock(m_pPostProcessingDockWidget, Qt::RightDockWidgetArea, false);
  if (dock(m_pExifDock, Qt::LeftDockWidgetArea, true)) {
    m_pExifDock->setVisible(showExifAct != nullptr && showExifAct->isChecked());
    m_pExifDock->resize(0, 0);
  }
  if (dock(m_pHistogramDock, Qt::LeftDockWidgetArea, true))
    m_pHistogramDock->setVisible(showHistogramAct != nullptr && showHistogramAct->isChecked());
  if (dock(m_pInfoDockWidget, Qt::BottomDockWidgetArea, false)) {
    if (showInfoAct != nullptr) showInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(showInfoAct != nullptr && showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidget->setSizeLimited(m_pCurrentSeries != nullptr);
  }
  if (dock(m_pInfoDockWidgetStart, Qt::TopDockWidgetArea, false))
    m_pInfoDockWidgetStart->setVisible(showInfoAct == nullptr || !showInfoAct->isEnabled());

  // 4
  if (frameColorAct != nullptr && frameColorAct->isChecked()) frameColorAct->toggle();
  if (m_pImagePreview != nullptr && m_pImagePreview->additionalButton() != nullptr)
    m_pImagePreview->additionalButton()->setChecked(false);

  // 5: 80 % of the screen, centred on the available area.
  resize(defaultWindowSize(Helper::ScreenGeometry()));
  move(centredFramePosition(frameGeometry(), Helper::AvailableDesktopGeometry()));

  // 6
  if (toolBarPaint != nullptr) {
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, toolBarPaint);
  }

  // 7: the floating viewers near the right edge.
  const int x = pos().x();
  const int y = pos().y();
  const int windowWidth = width();
  if (m_pExifDock != nullptr) m_pExifDock->move(x + windowWidth - m_pExifDock->width() - 40, y + 120);
  if (m_pHistogramDock != nullptr) {
    const int exifHeight = m_pExifDock != nullptr ? m_pExifDock->height() : 0;
    m_pHistogramDock->move(x + windowWidth - m_pHistogramDock->width() - 40, y + 120 + exifHeight + 50);
  }

  // 8 - 10
  if (dock(m_pCompareDock, Qt::LeftDockWidgetArea, true)) {
    m_pCompareDock->setVisible(compareWindowAct != nullptr && compareWindowAct->isChecked());
    m_pCompareDock->move(x + 40, y + 120);
    m_pCompareDock->applyDockSize(true);
  }
  if (dock(m_pTimelineDock, Qt::BottomDockWidgetArea, false)) {
    m_pTimelineDock->setVisible(timelineWindowAct != nullptr && timelineWindowAct->isChecked());
    m_pTimelineDock->move(x + 40, y + 120);
    m_pTimelineDock->adjustFloatingSize(true);
    if (m_pInfoDockWidget != nullptr) tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
  }
}

void HDRMainWindow::resetWindowState() {
  restoreDefaultWindowState();
  recordEventCode(QStringLiteral("0511_ResetWindowPosition"));
  if (m_pWelcomeWindow != nullptr) m_pWelcomeWindow->resetShowAlways();
}

void HDRMainWindow::dockVisibilityChanged(bool visible) {
  if (!visible) return;
  const QObject *dock = sender();
  if (dock == nullptr) return;
  if (dock == m_pExposureSeriesDock)
    updateDockWidgets(1);
  else if (dock == m_pHDROperatorDock)
    updateDockWidgets(2);
  else if (dock == m_pPresetsDockWidget)
    updateDockWidgets(3);
  else if (dock == m_pPostProcessingDockWidget)
    updateDockWidgets(4);
}

void HDRMainWindow::resetInterfaceSettings() {
  if (!askResetQuestion(this, tr("Interface zurücksetzen"),
                        tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
    return;
  recordEventCode(QStringLiteral("0503_ResetUI"));
  QFile::remove(m_sDataFolder + QStringLiteral("stylecode.ini"));
  applyStoredStyle();
  if (fontSizeActs[2] != nullptr) fontSizeActs[2]->trigger();
  if (restoreDefaultWindowStateAct != nullptr) restoreDefaultWindowStateAct->trigger();
}

void HDRMainWindow::resetGfxCalcSettings() {
  if (!askResetQuestion(this, tr("Berechnungseinstellungen zurücksetzen"),
                        tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
    return;
  recordEventCode(QStringLiteral("0504_ResetCalcSettings"));
  const bool postProcessingMode = postProcessingAct != nullptr && postProcessingAct->isChecked();
  if (postProcessingMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviews();
  if (m_pRAWDevelopmentWindow != nullptr) m_pRAWDevelopmentWindow->resetToDefaults();
  if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->resetOptimizerTrends();
  if (m_pOptionsWindow != nullptr) m_pOptionsWindow->setDefaultOptionsAndApply(false, false, true, false, false);
  if (postProcessingMode) {
    // The default settings reach the picture on screen at once: the merge and
    // the current stack run again with them (the previews alone would leave
    // the old picture up while a save computes the new one).
    if (m_pCurrentSeries != nullptr) {
      {
        HDRProgressThread progress(1, getProgressDelay());
        m_pCurrentSeries->HasMergeStateChanged(true);
        m_pCurrentSeries->CreateHDR(false);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "HDR Erzeugung"));
      }
      rerunCurrentStackNow();
      if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
    }
    if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->restartPreviews(true);
    return;
  }
  if (m_pCurrentSeries != nullptr) {
    m_pCurrentSeries->HasMergeStateChanged(true);
    m_pCurrentSeries->CreateHDR(false);
    updateExposureDisplay(true, true, false);
  }
}

void HDRMainWindow::properties() {
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iOptionsOpened"), 1);
  recordEventCode(QStringLiteral("0501_Settings"));
  auto previewsPaused = [this] {
    return m_pCurrentSeries != nullptr && postProcessingAct != nullptr && postProcessingAct->isChecked() &&
           m_pPresetsDockWidget != nullptr;
  };
  if (previewsPaused()) m_pPresetsDockWidget->stopPreviews();
  if (m_pOptionsWindow != nullptr) m_pOptionsWindow->exec();
  if (m_pCurrentSeries != nullptr && m_pOptionsWindow != nullptr && m_pOptionsWindow->m_bApplied) {
    cleanupUndoStorage(false);
    {
      HDRProgressThread progress(1, getProgressDelay());
      m_pCurrentSeries->HasMergeStateChanged(true);
      m_pCurrentSeries->CreateHDR(false);
      ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "HDR Erzeugung"));
    }
    if (m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible()) {
      updateExposureDisplay(true, true, false);
      updateDockWidgets(2);
    } else {
      // The options apply to the picture on screen at once, also without
      // real-time mode: the refresh button goes dark, so a picture left
      // from the old options could not be brought up to date.
      rerunCurrentStackNow();
      if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
    }
  }
  if (previewsPaused()) m_pPresetsDockWidget->restartPreviews(true);
}
