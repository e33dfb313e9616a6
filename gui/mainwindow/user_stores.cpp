// Small per-user stores shared by the panels ("collapsibles.ini",
// "lastsaveformat.ini") and the tone-mapping style mode ("tmstylemode.ini"
// with the style question). Every call opens the file afresh; nothing is
// cached, so a value written anywhere is seen by the next read.

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>

#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "kit/dialogs.h"
#include "kit/when_shown.h"
#include "modules/viewers/tm_style_window.h"
#include "services/helper_services.h"

namespace {
// Keeps panel states, dialog paths and the tone-mapping style mode in ini files of the user data
// folder, and runs the question for the style. The engine holds the current mode and
// "tmstylemode.ini" the stored one; that the file exists also marks the question as settled.
// showTonemappingStyleModeWindow() therefore asks only without the file and ends by having a
// default written if there is still none. resetTMSTyleSettings() deletes the file first so that
// the question comes again.
QString userFile(const char *name) { return Helper::UserDataFolder() + QString::fromLatin1(name); }
QString tmStyleFile() { return userFile("tmstylemode.ini"); }
}  // namespace

void HDRMainWindow::setCollapsibleState(QString key, bool open) {
  if (key.isEmpty()) return;
  QSettings settings(userFile("collapsibles.ini"), QSettings::IniFormat);
  settings.setValue(key, open);
}

// An unknown or empty key counts as open. hasCollapsibleState() tells a stored value from this
// default.
bool HDRMainWindow::collapsibleState(QString key) const {
  if (key.isEmpty()) return true;
  const QSettings settings(userFile("collapsibles.ini"), QSettings::IniFormat);
  return settings.value(key, true).toBool();
}

bool HDRMainWindow::hasCollapsibleState(QString key) const {
  if (key.isEmpty()) return false;
  const QSettings settings(userFile("collapsibles.ini"), QSettings::IniFormat);
  return settings.contains(key);
}

void HDRMainWindow::setLastDialogPath(QString path, QString key, bool stripFileName) {
  // Done first, so the search for the last slash works for both kinds of separator: "C:\a\b.tif"
  // becomes "C:/a/b.tif" and then "C:/a". A path without a slash is stored whole.
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (stripFileName) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) path.truncate(slash);
  }
  QSettings settings(userFile("lastsaveformat.ini"), QSettings::IniFormat);
  settings.setValue(key, path);
}

// A missing file and an unknown key both give an empty string.
QString HDRMainWindow::getLastDialogPath(QString key) const {
  const QString path = userFile("lastsaveformat.ini");
  if (!QFileInfo::exists(path)) return QString();
  const QSettings settings(path, QSettings::IniFormat);
  return settings.value(key).toString();
}

// The presets dock receives style values only when a mode is stored; without one the engine is
// just set to mode 0.
void HDRMainWindow::loadTMStyleMode() {
  const QSettings settings(tmStyleFile(), QSettings::IniFormat);
  if (settings.contains(QStringLiteral("tmstylemode"))) {
    MP_UI_SetTMStyleMode(settings.value(QStringLiteral("tmstylemode")).toInt());
    if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->applyStyleModeValues();
  } else {
    MP_UI_SetTMStyleMode(0);
  }
}

void HDRMainWindow::saveTMStyleMode() {
  QSettings settings(tmStyleFile(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("tmstylemode"), MP_UI_GetTMStyleMode());
  // Writes the file at once, because callers read it back or test for it straight afterwards.
  settings.sync();
}

void HDRMainWindow::removeTMStyleModeFile() { QFile::remove(tmStyleFile()); }

void HDRMainWindow::setDefaultTonemappingStyleMode() {
  // Any existing file ends the call, so a stored choice is not overwritten.
  if (QFileInfo::exists(tmStyleFile())) return;
  MP_UI_SetTMStyleMode(0);
  saveTMStyleMode();
  loadTMStyleMode();
  if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->updateStyleModeButtons();
}

void HDRMainWindow::showTonemappingStyleModeWindow(bool initial) {
  if (initial) {
    // The initial call leaves without writing the default file, so a later call can still ask.
    if (isFilterPluginMode()) return;
    if (m_sImportApplication == QLatin1String("Lightroom") || m_sImportApplication == QLatin1String("Photoshop") ||
        m_sImportApplication == QLatin1String("Photoshop Elements"))
      return;
  }
  if (!QFileInfo::exists(tmStyleFile()) && m_pTMStyleWindow != nullptr) {
    // Asked only above a window on screen: a question opened before the main
    // window maps would end up hidden under it and block every input.
    if (!isVisible()) {
      GUI::RunWhenShown(this, [this, initial] { showTonemappingStyleModeWindow(initial); });
      // Returns before the default is written below; otherwise the repeated call would find a file
      // and not ask.
      return;
    }
    // exec() blocks, so raising the dialog is queued beforehand and runs inside the dialog's own
    // event loop.
    QTimer::singleShot(0, m_pTMStyleWindow, [dialog = m_pTMStyleWindow] {
      dialog->raise();
      dialog->activateWindow();
    });
    m_pTMStyleWindow->exec();
    const int choice = m_pTMStyleWindow->selectedStyle();
    // A value outside 0 to 4 means that no style was chosen; it is recorded and the mode is left
    // alone here.
    if (choice < 0 || choice > 4) {
      recordEventCode(QStringLiteral("0360_TMStyleWindowESC"));
    } else {
      // Choice 2 gives "0363_TMStyleWindow03"; the code 0360 is kept for closing without a choice.
      recordEventCode(QStringLiteral("036%1_TMStyleWindow0%2").arg(choice + 1).arg(choice + 1));
      MP_UI_SetTMStyleMode(choice);
      saveTMStyleMode();
      // Loading the value just saved is what hands the style values to the presets dock.
      loadTMStyleMode();
      if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->updateStyleModeButtons();
      if (m_pOptionsWindow != nullptr && m_pOptionsWindow->m_pAutoInfoBoxCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr("TMStyle Infobox Messagetext"), QString(),
                          tr("Ok"));
        box.setStyleSheet(GUI::OneButtonBoxSheet());
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        box.exec();
      }
    }
  }
  // After a closed question there is still no file, so mode 0 is stored here and the question does
  // not return by itself.
  setDefaultTonemappingStyleMode();
}

void HDRMainWindow::showInitialTonemappingStyleModeWindow() { showTonemappingStyleModeWindow(true); }

// Skips the plug-in and import application tests, but still asks only when no mode is stored.
void HDRMainWindow::showInitialTonemappingStyleModeWindowFromMenu() { showTonemappingStyleModeWindow(false); }

void HDRMainWindow::resetTMSTyleSettings() {
  const bool working = m_pCurrentSeries != nullptr && postProcessingAct != nullptr &&
                       postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr;
  // Previews stop before the question opens and start again only after the current stack has been
  // run with the new style.
  if (working) m_pPresetsDockWidget->stopPreviews();
  // Has to come before the next call, which asks nothing while the file exists.
  removeTMStyleModeFile();
  showTonemappingStyleModeWindow(false);
  if (working) {
    // The new style shows at once, also without real-time mode: the
    // refresh button goes dark below.
    rerunCurrentStackNow();
    m_pPresetsDockWidget->restartPreviews(true);
    if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
  }
}
