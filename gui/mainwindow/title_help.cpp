// The window title, the help manual and the refusal box of the filter-plug-in
// mode.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QAction>

#include <iostream>

#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/browser_pages.h"
#include "kit/dialogs.h"
#include "lmv_version.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"

namespace {
// Puts together the main window's title, opens the PDF manual and shows the box that refuses an
// action in filter-plug-in mode. refreshWindowTitle() collects the live state and hands it to
// composeDocumentPart() and composeWindowTitle(), which read no members and work from their
// arguments. setImportApplication() stores the importing application and its mode text, then
// passes both on to the docks that exist.
const char *const kVersionText = LMV_VERSION_CAPTION;
}

// The first case that applies wins: plug-in mode, then a loaded video with a path, then a project,
// then the series. A master "/a/b.tif" with 5 exposures and no project gives " - /a/b.tif (+4)".
QString HDRMainWindow::composeDocumentPart(bool filterMode, bool videoLoaded, const QString &videoPath,
                                           const QString &projectPath, bool unsaved, bool hasSeries,
                                           bool hasMaster, const QString &masterPath, int exposureCount) {
  if (filterMode) return QString();
  if (videoLoaded && !videoPath.isEmpty()) return QStringLiteral(" - ") + videoPath;
  if (!projectPath.isEmpty())
    return QStringLiteral(" - ") + (unsaved ? QStringLiteral("*") : QString()) + projectPath;
  QString part;
  if (hasSeries) {
    if (hasMaster) part += QStringLiteral(" - ") + masterPath;
    if (exposureCount != 1) part += QStringLiteral(" (+%1)").arg(exposureCount - 1);
  }
  return part;
}

QString HDRMainWindow::composeWindowTitle(const QString &captionSuffix, const QString &documentPart) {
  QString title = QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD") + QStringLiteral(" ") +
                  QCoreApplication::translate("Program", "VERSION_NORMAL") + QStringLiteral(" (") + tr("64-Bit") +
                  QStringLiteral(") - ") + QLatin1String(kVersionText) + captionSuffix + documentPart;
  // One pass turns each pair of spaces into one, so a run is halved at best. Five passes bring a
  // run of 32 down to one: 16, 8, 4, 2, 1.
  for (int pass = 0; pass < 5; ++pass) title.replace(QStringLiteral("  "), QStringLiteral(" "));
  return title;
}

void HDRMainWindow::refreshWindowTitle() {
  if (MP_UI_GetBatchMode() != 0) return;
  const SSeriesTitleInfo series = SeriesTitleInfo(m_pCurrentSeries);
  // The unsaved mark comes from the enabled state of the save action; without that action the
  // project counts as saved.
  const QString part = composeDocumentPart(
      isFilterPluginMode(), m_bVideoLoaded, m_sVideoFilePath, m_sProjectPath,
      saveProjectAct != nullptr && saveProjectAct->isEnabled(), m_pCurrentSeries != nullptr,
      series.hasMaster, series.masterPath, series.exposureCount);
  setWindowTitle(composeWindowTitle(m_sCaptionSuffix, part));
}

QString HDRMainWindow::helpFilePath(const QString &programFolder, const QString &locale) {
  // The folder "/opt/x" and the locale "de" give "/opt/x/help/help2_de.pdf".
  return (programFolder + QStringLiteral("/help/") + QStringLiteral("help%1_") + locale + QStringLiteral(".pdf"))
      .arg(2);
}

void HDRMainWindow::help() {
  // The manual of the language the program speaks, not the system's.
  const QString path = helpFilePath(QDir::currentPath(), CGlobalOptions::instance()->locale);
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iHelpOpened"), 1);
  if (MP_UI_GetLogOutput()) std::cout << "Öffne: " << path.toStdString() << std::endl;
  GUI::OpenFileWithItsProgram(this, path);
}

// An unknown kind gives an empty text, which checkPluginMode() takes as nothing to show.
QString HDRMainWindow::pluginModeText(int kind) {
  switch (kind) {
    case 0: return tr("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.");
    case 1: return tr("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
    case 2: return tr("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
    case 3: return tr("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
    case 4:
      return tr("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen "
                "Sie den Stand-Alone-Modus.");
    case 5:
      return tr("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                "werden.");
    default: return QString();
  }
}

// Does not test the mode itself: the caller decides whether the refusal applies and picks its text
// by kind. The call blocks until the box is closed.
void HDRMainWindow::checkPluginMode(int kind) {
  const QString text = pluginModeText(kind);
  if (text.isEmpty()) return;
  // Always shown: the switches for information boxes do not apply.
  HDRMessageBox box(this, QMessageBox::Information, tr("Info"), text, QString(), tr("Ok"));
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  // Adds to the flags the box already has. This has to come before exec(), because Qt hides a
  // visible widget when its window flags change.
  box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
  box.exec();
}

void HDRMainWindow::setImportApplication(const QString &application, const QString &mode) {
  m_sImportApplication = application;
  m_sModeText = mode;
  std::cout << "Set ImportApplication: " << application.toStdString() << std::endl;
  // The members are set first, so the values are kept even when a dock does not exist.
  if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->setImportApplication(application, mode);
  if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->setImportApplication(application, mode);
}
