// A video's frames as an exposure series: the converter writes every frame
// into a folder beside the video, the user thins them out, and the chosen
// frames open as an ordinary series (the last frame first).

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <algorithm>

#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/series_edit_rules.h"
#include "gui/mainwindow/series_questions.h"
#include "gui/panels/options_window.h"
#include "kit/dialogs.h"
#include "services/helper_services.h"
#include "services/progress.h"

bool HDRMainWindow::s_bVideoWarning = true;

namespace {

constexpr int kVideoProgressStep = 1;

bool isRunnable(const QString &path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

}  // namespace

QString HDRMainWindow::videoConverterPath() {
  // Beside the program first, then on the search path; never the current
  // folder, which need not be the program's.
  const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg/ffmpeg");
  if (isRunnable(shipped)) return shipped;
  return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

void HDRMainWindow::loadVideoExposureLatitudeFromAction(bool bForceNewProject) {
  if (isFilterPluginMode()) {
    checkPluginMode(1);
    return;
  }
  const QString caption = tr("Video in Bildsequenz umwandeln");
  if (s_bVideoWarning) {
    SSeriesQuestion warning;
    warning.icon = QMessageBox::Warning;
    warning.text = QCoreApplication::translate("CExposureSeries", "Video in Bildsequenz umwandeln");
    warning.informativeText = QCoreApplication::translate("CExposureSeries", "Video als Sequenz einladen Warnungen");
    warning.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "Akzeptieren")};
    warning.greenButton = 0;
    warning.answersRejectRole = true;
    warning.minButtonWidth = 220;
    const int answer = AskSeriesQuestion(this, warning);
    if (answer == kQuestionCancelled) return;
    if (answer == 0) s_bVideoWarning = false;
  }

  const QString converter = videoConverterPath();
  if (converter.isEmpty()) {
    GUI::Information(this, caption,
                     tr("Das Programm ffmpeg wurde nicht gefunden. Bitte installieren Sie es (Paket \"ffmpeg\"), um "
                        "Videos in Bildsequenzen umzuwandeln."),
                     tr("Ok"), true, false);
    return;
  }

  const QString singleFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->singleImagePath() : QString();
  QString start = getLastDialogPath(QStringLiteral("lastDialogPath"));
  if (!singleFolder.isEmpty()) start = singleFolder;
  if (start.isEmpty()) start = Helper::MoviesFolder();
  const SImageFileChoice choice =
      RunImageFileDialog(this, caption, start, m_sVideoFilter, lastVideoFileFilter(), false);
  setLastVideoFileFilter(choice.selectedFilter);
  if (choice.files.isEmpty()) return;
  const QString video = QDir::fromNativeSeparators(choice.files.first());
  if (singleFolder.isEmpty()) setLastDialogPath(video, QStringLiteral("lastDialogPath"), true);

  SSeriesQuestion preparation;
  preparation.text = QCoreApplication::translate("CExposureSeries", "Bildvorbereitung anzeigen");
  preparation.informativeText = QCoreApplication::translate("CExposureSeries", "Wollen Sie die Bildvorbeitung öffnen?");
  preparation.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "ohne Bildvorbereitung"),
                         QT_TRANSLATE_NOOP("CExposureSeries", "mit Bildvorbereitung")};
  preparation.greenButton = 0;
  preparation.minButtonWidth = 220;
  const int prepare = AskSeriesQuestion(this, preparation);
  if (prepare == kQuestionCancelled) return;
  if (prepare == 1) rawDevelopment();

  SSeriesQuestion format = preparation;
  format.text = QCoreApplication::translate("CExposureSeries", "Bildformat wählen");
  format.informativeText =
      QCoreApplication::translate("CExposureSeries", "In welchem Bildformat möchten Sie die Bildsequenz erzeugen?");
  format.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "JPG"), QT_TRANSLATE_NOOP("CExposureSeries", "BMP"),
                    QT_TRANSLATE_NOOP("CExposureSeries", "PNG")};
  const int formatAnswer = AskSeriesQuestion(this, format);
  if (formatAnswer == kQuestionCancelled) return;
  const QString extension =
      formatAnswer == 1 ? QStringLiteral(".bmp") : formatAnswer == 2 ? QStringLiteral(".png") : QStringLiteral(".jpg");

  const QString folder = SeriesEditRules::VideoFrameFolder(video, extension);
  QStringList frames;
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(kVideoProgressStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video in Bildsequenz umwandeln"));
    ProgressValue(kVideoProgressStep, 0.0f);
    if (!QFileInfo::exists(folder)) QDir().mkdir(folder);
    ProgressValue(kVideoProgressStep, 0.02f);
    // An argument vector: the video's name reaches the converter as it is,
    // no shell sees it.
    QProcess process;
    process.setProgram(converter);
    process.setArguments(SeriesEditRules::VideoConverterArguments(video, folder, extension));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    process.waitForFinished(-1);
    ProgressValue(kVideoProgressStep, 0.9f);
    frames = QDir(folder).entryList({QStringLiteral("*") + extension}, QDir::Files, QDir::Name);
    ProgressValue(kVideoProgressStep, 1.0f);
    ProgressFinish(&progress);
  }

  SSeriesQuestion steps;
  steps.text = QCoreApplication::translate("CExposureSeries", "Bildsequenz aus Video direkt einladen?");
  steps.informativeText = QCoreApplication::translate(
      "CExposureSeries", "Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?");
  if (steps.informativeText.contains(QLatin1String("%1"))) steps.informativeText = steps.informativeText.arg(frames.size());
  steps.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "Jedes Bild"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 2-te Bild"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 5-te Bild"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 10-te Bild"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 30-te Bild"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "Jedes 50-te Bild")};
  steps.greenButton = 0;
  steps.minButtonWidth = 120;
  const int stepAnswer = AskSeriesQuestion(this, steps);
  if (stepAnswer == kQuestionCancelled) return;
  static const int kSteps[] = {1, 2, 5, 10, 30, 50};
  const int step = stepAnswer >= 0 ? kSteps[stepAnswer] : 1;

  QStringList taken = SeriesEditRules::ThinnedFrames(folder, frames, step);
  std::sort(taken.begin(), taken.end(), CaseInsensitiveDescending);
  loadExposureLatitude(taken, bForceNewProject);
}
