// Close handling, the application-wide event filter, the exit slots and the
// small shared services of the main window.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include <cstdio>
#include <iostream>

#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "services/helper_services.h"
#include "services/progress.h"

// Handles the end of a session and the events filtered for the whole application. Both exit slots
// only call close(), so each way out passes through closeEvent, which can refuse, ask about
// unsaved changes, and then clean up and store the window state. Event codes, such as the one for
// the session's length, go to a single observer and are dropped while none is set. The nesting
// counter for post-processing updates decides when the preset preview timer may run again.
void HDRMainWindow::recordEventCode(QString code) {
  if (eventCodeObserver()) eventCodeObserver()(code);
}

// Returns a reference to the one stored function, so a caller installs an observer by assigning to
// the result and removes it by assigning an empty function. It is shared by all main windows.
std::function<void(const QString &)> &HDRMainWindow::eventCodeObserver() {
  static std::function<void(const QString &)> observer;
  return observer;
}

// One counter for the whole program, returned by reference so that callers can raise it when they
// enter an update.
int &HDRMainWindow::postProcessingUpdateNesting() {
  static int nesting = 0;
  return nesting;
}

// Ends one level of update. From 3 the counter goes to 2 and nothing else happens; from 1 it goes
// to 0 and the timer resumes. A call at 0 leaves it at 0, so surplus calls cannot make it
// negative, but they do resume the timer.
void HDRMainWindow::leavePostProcessingUpdate() {
  int &n = postProcessingUpdateNesting();
  if (n > 1) {
    --n;
    return;
  }
  n = 0;
  // Only the presets dock's preview timer starts again: restarting the
  // previews would select and run a preset, which enters an update again.
  if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->resumePreviewTimer();
}

// Takes seconds; each limit belongs to the next class. 59 gives "0030_Duration001Min", 60 gives
// "0031_Duration002Min", and from 3600 on it is "0036_DurationMoreMin".
QString HDRMainWindow::durationEventCode(quint32 d) {
  if (d < 60) return QStringLiteral("0030_Duration001Min");
  if (d < 120) return QStringLiteral("0031_Duration002Min");
  if (d < 300) return QStringLiteral("0032_Duration005Min");
  if (d < 600) return QStringLiteral("0033_Duration010Min");
  if (d < 1800) return QStringLiteral("0034_Duration030Min");
  if (d < 3600) return QStringLiteral("0035_Duration060Min");
  return QStringLiteral("0036_DurationMoreMin");
}

bool HDRMainWindow::closeAsksToSave(bool filterMode, bool askSwitch, bool unsaved) {
  return !filterMode && askSwitch && unsaved;
}

// Deletes files directly in the data folder whose names contain the translated marker, matching
// case; subfolders are not searched. A file that cannot be removed is passed over without a
// message.
void HDRMainWindow::RemoveAutomaticExposureImageFiles() {
  const QDir folder(m_sDataFolder);
  const QStringList files = folder.entryList(QDir::Files, QDir::Name);
  const QString marker = tr("Automatic exposure");
  for (const QString &name : files)
    if (name.contains(marker, Qt::CaseSensitive)) QFile::remove(folder.filePath(name));
}

void HDRMainWindow::exit() {
  std::cout << "HDRMainWindow::exit()" << std::endl;
  close();
}

// Takes the same route as exit(), so closeEvent can still keep the window open.
void HDRMainWindow::forceExit() {
  std::cout << "HDRMainWindow::exit()" << std::endl;
  close();
}

// The order matters: everything that can refuse the close comes before the undo data is cleared
// and files are removed, so a window that stays open keeps both. A bare window skips all of these
// steps.
void HDRMainWindow::closeEvent(QCloseEvent *event) {
  if (m_bBare) {
    QMainWindow::closeEvent(event);
    return;
  }
  // 1: never while a calculation or a real-time preview runs.
  if (MP_UI_GetRealtimePreviewRun() == 1 || MP_UI_GetCalcRunning() == 1) {
    event->ignore();
    return;
  }
  // 2 - 3
  m_uCloseTime = Helper::CurrentTimeUtc();
  // Both times are unsigned. If the clock was set back during the session, the plain difference
  // would wrap to a huge number; the comparison gives 0 instead.
  const quint32 duration = m_uStartTime < m_uCloseTime ? m_uCloseTime - m_uStartTime : 0;
  std::cout << "Starting Time: " << m_uStartTime << std::endl;
  std::cout << "Closing  Time: " << m_uCloseTime << std::endl;
  std::cout << "Difference   : " << duration << " sec" << std::endl;
  recordEventCode(durationEventCode(duration));
  // 4 - 6
  if (postProcessingAct != nullptr && postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr)
    m_pPresetsDockWidget->stopPreviews();
  if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->storeSectionStates();
  // Triggering a checkable action toggles it, hence the test: without it, closing would switch
  // full screen on. The weight-map action below is handled alike. Both run before storeWindowState
  // further down.
  if (showFullscreenAct != nullptr && showFullscreenAct->isChecked()) showFullscreenAct->activate(QAction::Trigger);
  if (editWeightMapsAct != nullptr && editWeightMapsAct->isChecked()) editWeightMapsAct->activate(QAction::Trigger);
  // 7: the window stays open unless the changes were written or discarded.
  if (closeAsksToSave(isFilterPluginMode(), MP_UI_GetAskForSave() != 0,
                      saveProjectAct != nullptr && saveProjectAct->isEnabled())) {
    const int answer = askSaveChanges(true);
    // Any other answer, such as a cancelled question, keeps the window open.
    if (answer != eSAVE_WRITTEN && answer != eSAVE_DISCARDED) {
      event->ignore();
      return;
    }
  }
  // 8
  clearUndo();
  ProgressFinishActive();
  setDefaultTonemappingStyleMode();
  const double stamp = MP_GetTimeStamp();
  RemoveAutomaticExposureImageFiles();
  if (MP_UI_GetLogOutput()) std::printf(" %11.4f ms - RemoveAutomaticExposureImageFiles() \r\n", MP_GetElapsedMs(stamp));
  event->accept();
  storeWindowState(true);
  QMainWindow::closeEvent(event);
}

// Returning true swallows the event; everything else goes on to QMainWindow. Tool tips are
// swallowed while their option is off, and also while no options window exists.
bool HDRMainWindow::eventFilter(QObject *object, QEvent *event) {
  if (m_bBare) return QMainWindow::eventFilter(object, event);
  switch (event->type()) {
    case QEvent::ToolTip:
      if (m_pOptionsWindow == nullptr || !m_pOptionsWindow->m_pToolTipsCheckBox->isChecked()) return true;
      break;
    case QEvent::Wheel:
      // Keeps the wheel from changing the value of a plain QComboBox, for instance while scrolling
      // past it. GUI::CComboBox objects are let through.
      if (qobject_cast<QComboBox *>(object) != nullptr && qobject_cast<GUI::CComboBox *>(object) == nullptr) {
        std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && showFullscreenAct != nullptr &&
          showFullscreenAct->isChecked()) {
        // setChecked does not emit triggered(), so the slot is called directly afterwards, when
        // the action already shows the new state.
        showFullscreenAct->setChecked(false);
        showFullscreenClicked();
        return true;
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(object, event);
}
