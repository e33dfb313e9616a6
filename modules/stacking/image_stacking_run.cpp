/*
 * Leads the user through stacking a series of images, from the questions to the saved file. run()
 * asks for or reuses the settings, collects the files, lets checkStackSharpness() thin out light
 * frames, accumulates the stack and passes the result to saveStackedImage(). Each answer is
 * written to the options file as soon as it is known, so the next run can offer it again. Engine
 * settings are changed for the accumulation and put back afterwards. A cancelled question ends the
 * run with an empty path.
 */
#include "modules/stacking/image_stacking_run.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/align/align_settings.h"
#include "engine/core/checked_save_file.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/stacking/sharpness_stats.h"
#include "kit/dialogs.h"
#include "kit/style_sheets.h"
#include "model/image_stacking.h"
#include "model/loading_options.h"
#include "modules/stacking/stack_options.h"
#include "modules/stacking/stacking_host.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {

// The German texts are the keys of the translation. Changing one, or its context name, loses its
// translations.
QString boxText(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }
QString mainText(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

// A question box of the run: question icon, the program's box style with
// the given button width, texts of the context "CExposureSeries".
class StackQuestion {
 public:
  StackQuestion(QWidget *parent, const QString &text, const QString &informative, int buttonWidth)
      : m_box(parent) {
    m_box.setIcon(QMessageBox::Question);
    m_box.setText(text);
    if (!informative.isEmpty()) m_box.setInformativeText(informative);
    // The report's path is shown as written.
    GUI::SetBoxTextFormat(&m_box, Qt::PlainText);
    m_box.setStyleSheet(GUI::ResolveStyle(GUI::StyledBoxSheet(buttonWidth, 30)));
  }
  QPushButton *add(const QString &text) { return m_box.addButton(text, QMessageBox::ActionRole); }
  QPushButton *addCancel() {
    // Qt treats a box's only button with the reject role as its escape button, so the Escape key
    // counts as cancelling.
    QPushButton *cancel = m_box.addButton(boxText("Abbrechen"), QMessageBox::RejectRole);
    GUI::SetRedButtonStyle(cancel);
    m_cancel = cancel;
    return cancel;
  }
  // The clicked button (null when the box was closed otherwise).
  QAbstractButton *ask() {
    m_box.exec();
    return m_box.clickedButton();
  }
  // The null test matters for a box without a cancel button: m_cancel is null there and would
  // equal a missing click.
  bool cancelled(QAbstractButton *clicked) const { return clicked != nullptr && clicked == m_cancel; }

 private:
  QMessageBox m_box;
  QPushButton *m_cancel = nullptr;
};

// A slider's position mapped for the light-frame alignment: below the
// middle it is lifted to 0.2 .. 0.5, from the middle on it is kept.
float mappedSlider(float relative) { return relative < 0.5f ? 0.6f * relative + 0.2f : relative; }

void printLines(const std::vector<std::string> &lines) {
  for (const std::string &line : lines) std::printf("%s\n", line.c_str());
}

}  // namespace

CImageStackingRun::CImageStackingRun(StackingHost &host) : m_host(host) {}

QString CImageStackingRun::reportPath() { return Helper::UserDataFolder() + QStringLiteral("Stacking_log.txt"); }

QString CImageStackingRun::run() {
  // Made for the run when missing, and gone again with it.
  const StackingTemporaryFolderScope temporaryFolder;
  QDir().mkpath(Helper::UserDataFolder());
  QSettings options(StackingOptionsPath(), QSettings::IniFormat);
  // Read into a copy before the options can be cleared below.
  const SStackStoredOptions stored = ReadStackOptions(options);

  bool reuse = false;
  // Without stored keys there is nothing to reuse, so the question is skipped and the run starts
  // with new settings.
  if (stored.keysPresent > 0) {
    StackQuestion box(m_host.window(), boxText("Letzte Einstellungen verwenden"),
                      boxText("Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?"), 220);
    QPushButton *last = box.add(boxText("Letzte Einstellungen"));
    GUI::SetGreenButtonStyle(last);
    box.add(boxText("Neue Einstellungen"));
    box.addCancel();
    QAbstractButton *clicked = box.ask();
    if (box.cancelled(clicked)) return QString();
    reuse = clicked == last;
  }
  // Emptying the file keeps answers to questions that are not reached this time from surviving
  // into the next run.
  if (!reuse) options.clear();

  // This value remains when the box is closed without a choice. The buttons give 1 to 4 in the
  // order bias, dark, flat, light.
  int kind = eSTACK_OTHER;
  if (reuse && stored.kind >= 0) {
    kind = stored.kind;
  } else {
    StackQuestion box(m_host.window(), boxText("Bildsequenz stapeln"),
                      boxText("Welche Art von Bildern wollen Sie stapeln?"), 120);
    QPushButton *kinds[4] = {box.add(boxText("Biasframes")), box.add(boxText("Darkframes")),
                             box.add(boxText("Flatframes")), box.add(boxText("Lightframes"))};
    for (int i = 0; i < 3; ++i) kinds[i]->setStyleSheet(QStringLiteral("QPushButton { min-width:120px; }"));
    kinds[3]->setStyleSheet(QStringLiteral("QPushButton { min-width:150px; }"));
    box.addCancel();
    QAbstractButton *clicked = box.ask();
    if (box.cancelled(clicked)) return QString();
    for (int i = 0; i < 4; ++i)
      if (clicked == kinds[i]) kind = i + 1;
  }
  // Stored before the files are chosen, so the kind is kept even if the file dialog is cancelled.
  options.setValue(QStringLiteral("darkflatlightmode"), kind);

  const LoadingOptions loading = CurrentLoadingOptions();
  const int runQuality = loading.AlignmentQuality;

  QString start = m_host.lastDialogPath(QStringLiteral("lastDialogPath"));
  // The single image folder goes before the remembered dialog path, and the pictures folder is
  // used when both are empty.
  if (!m_host.singleImageFolder().isEmpty()) start = m_host.singleImageFolder();
  if (start.isEmpty()) start = Helper::PicturesFolder();
  QStringList files = m_host.chooseImages(mainText("Belichtungsreihe laden"), start, m_host.imageOpenFilter());
  if (!files.isEmpty() && m_host.seriesFolder().isEmpty())
    m_host.setLastDialogPath(files.first(), QStringLiteral("lastDialogPath"), true);

  CleanStackFileList(files);
  // Tested after the cleaning, which covers a cancelled dialog as well as a list with nothing left
  // in it.
  if (files.isEmpty()) return QString();
  // False means that the user cancelled. Otherwise the list may have become shorter.
  if (IsLightFrameKind(kind) &&
      !checkStackSharpness(files, options, reuse, stored.sharpnessCheck, stored.sharpnessLimit))
    return QString();
  // Sorting waits until the sharpness check is done, as that check works by list position. The
  // order is by character, so "img10" comes before "img2".
  std::sort(files.begin(), files.end());

  // The weights, the alignment quality and the log switch are shared state outside this run. The
  // old weights and log switch are read first and restored at the end, so a return added in
  // between would have to restore them too.
  float red = 0, green = 0, blue = 0;
  MP_UI_GetLuminanceWeights(&red, &green, &blue);
  m_host.setLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
  SStackAlignment alignment;
  alignment.radius = mappedSlider(loading.AlignmentSearchRadiusSlider);
  alignment.accuracy = mappedSlider(loading.AlignmentAccuracySlider);
  alignment.interpolation = loading.AlignmentReduceArtifactsComboBox;
  alignment.cameraDisplay = loading.RAWjpgprvlumCheckBox;
  const int restoredQuality = loading.AlignmentQuality;
  MP_UI_SetAlignQuality(runQuality);
  MP_UI_CalcZoomTable(alignment.interpolation);
  const int log = MP_UI_GetLogOutput();
  MP_UI_SetLogOutput(1);
  const double startStamp = MP_GetTimeStamp();

  QString saved;
  {
    // The block frees the stacked pictures before the settings are restored. Without a result
    // nothing is saved and the path stays empty.
    std::unique_ptr<SStackResult> result = AccumulateStack(files, kind, startStamp, alignment, m_host.progressDelay());
    if (result) saved = saveStackedImage(*result);
  }

  MP_UI_SetAlignQuality(restoredQuality);
  m_host.setLuminanceWeights(red, green, blue);
  MP_UI_SetLogOutput(log);
  return StackReturnedPath(saved);
}

// Returns false only when the user cancels; a skipped check and a check that removes nothing both
// give true. The measured values belong to the files by index, so the list must keep its order and
// length until the removal at the end.
bool CImageStackingRun::checkStackSharpness(QStringList &files, QSettings &options, bool reuse, int storedCheck,
                                            int storedLimit) {
  int check = 0;
  if (reuse && storedCheck >= 0) {
    check = storedCheck;
  } else {
    StackQuestion box(m_host.window(), boxText("Schärfe-Prüfung berechnen?"),
                      boxText("Möchten Sie eine Schärfeprüfung berechnen lassen?"), 180);
    QPushButton *measure = box.add(boxText("Schärfe prüfen"));
    GUI::SetGreenButtonStyle(measure);
    box.add(boxText("keine Prüfung"));
    box.addCancel();
    QAbstractButton *clicked = box.ask();
    if (box.cancelled(clicked)) return false;
    // Closing the box without a button counts as no check.
    check = clicked == measure ? 1 : 0;
  }
  options.setValue(QStringLiteral("sharpnesscheckMode"), check);
  if (check == 0) return true;

  // At most kStackMaxFiles entries are evaluated; the loops over the measured values stop at n,
  // even if the list is longer.
  const int n = std::min<int>(kStackMaxFiles, static_cast<int>(files.size()));
  const SStackSharpnessMeasure measure = MeasureStackSharpness(files, m_host.progressDelay());
  std::vector<float> relative = MP_StackRelativeSharpness(measure.sharpness, measure.brightness, measure.measured);
  // The paths are copied so that the report and the removal lines can use the original numbering.
  std::vector<std::string> paths;
  for (int i = 0; i < n; ++i) {
    paths.push_back(files[i].toStdString());
    std::printf("% 4d - Sharp: %7.5f - Lum: %7.5f - Norm: %8.5f", i + 1,
                measure.measured[static_cast<size_t>(i)] ? measure.sharpness[static_cast<size_t>(i)] : 0.0f,
                static_cast<double>(measure.brightness[static_cast<size_t>(i)]),
                static_cast<double>(relative[static_cast<size_t>(i)]));
    std::printf(" - %s%s\n", paths.back().c_str(), measure.measured[static_cast<size_t>(i)] ? "" : " (not measured)");
  }
  const SStackSharpnessStats stats = MP_StackSharpnessStatistics(relative, measure.measured);
  const std::vector<std::string> report = MP_StackSharpnessReport(stats, relative, measure.measured, paths);
  printLines(report);
  const QString path = reportPath();
  std::printf("Writing Logile: %s\n", path.toLocal8Bit().constData());
  QByteArray bytes;
  // The file gets UTF-8 text with Windows line ends, whatever encoding the console uses.
  for (const std::string &line : report) bytes += QByteArray::fromStdString(line) + "\r\n";
  QString error;
  // A report that cannot be written is mentioned on the console, and the check goes on.
  if (!WriteFileAtomically(path, bytes, &error))
    std::printf("Stacking_log.txt not written: %s\n", error.toLocal8Bit().constData());

  // 0 removes nothing. It also stands when the button for not removing is clicked or the box is
  // closed without one.
  int limitChoice = 0;
  if (reuse && storedLimit >= 0) {
    limitChoice = storedLimit;
  } else {
    // One pass over the text, so that nothing filled in is read as a placeholder.
    const QString count = QString::number(n);
    // The counts in kept[] start with sigma, followed by 90 %, 50 % and 10 %. The choice numbers
    // below run differently: 1 to 3 are the percentages and 4 is sigma.
    const QString informative =
        boxText("Welche Schärfegrenze möchten Sie festlegen?\n\nSigma: %1 von %2 Bildern\n90%: %3 von %4 Bildern\n"
                "50%: %5 von %6 Bildern\n10%: %7 von %8 Bildern\n\nBericht: %9")
            .arg(QString::number(stats.kept[0]), count, QString::number(stats.kept[1]), count,
                 QString::number(stats.kept[2]), count, QString::number(stats.kept[3]), count, path);
    StackQuestion box(m_host.window(), boxText("Schärfegrenze festlegen"), informative, 160);
    QPushButton *sigma = box.add(boxText("Sigma"));
    GUI::SetGreenButtonStyle(sigma);
    QPushButton *p90 = box.add(boxText("90%"));
    QPushButton *p50 = box.add(boxText("50%"));
    QPushButton *p10 = box.add(boxText("10%"));
    box.add(boxText("nicht entfernen"));
    box.addCancel();
    QAbstractButton *clicked = box.ask();
    if (box.cancelled(clicked)) return false;
    if (clicked == p90) limitChoice = 1;
    if (clicked == p50) limitChoice = 2;
    if (clicked == p10) limitChoice = 3;
    if (clicked == sigma) limitChoice = 4;
  }
  options.setValue(QStringLiteral("percentilsharpenMode"), limitChoice);

  float limit = 0.0f;
  // When the choice yields no limit, the list stays complete and the run continues.
  if (!MP_StackRemovalLimit(stats, limitChoice, &limit)) return true;
  std::printf("Sharpen Percentil: %7.5f\n", static_cast<double>(limit));
  // Lists the frames strictly below the limit; a frame exactly at the limit is not listed.
  for (int i = 0; i < n; ++i)
    if (relative[static_cast<size_t>(i)] < limit)
      std::printf("Remove: % 3d - Lum: %7.5f - Norm: %8.5f - %s\n", i + 1,
                  static_cast<double>(measure.brightness[static_cast<size_t>(i)]),
                  static_cast<double>(relative[static_cast<size_t>(i)]), paths[static_cast<size_t>(i)].c_str());
  // Each removal moves the later entries down by one, so the indices have to arrive from the
  // highest to the lowest. Removing 5 and then 2 hits the intended files; after removing 2 first,
  // the old entry 5 would be at 4.
  for (int index : MP_StackFramesToRemove(relative, limit, static_cast<int>(files.size()))) files.removeAt(index);
  std::printf("%s\n", std::string(105, '-').c_str());
  for (int i = 0; i < files.size(); ++i) std::printf("% 3d -  - %s\n", i + 1, files[i].toLocal8Bit().constData());
  // Pushes the list out before the long accumulation begins.
  std::fflush(stdout);
  return true;
}

// Repeats the save dialog until the user declines, so one result can be written in several
// formats. The return value is the path of the last successful save; a later cancelled or failed
// attempt does not erase it.
QString CImageStackingRun::saveStackedImage(const SStackResult &result) {
  QString last;
  for (;;) {
    const QString selected = m_host.savedFormatFilter(ReadLastStackFormat());
    QString start = m_host.lastDialogPath(QStringLiteral("lastDialogPath"));
    // A configured results folder takes precedence as the start folder, and in that case the
    // remembered dialog path is not changed below.
    const QString results = m_host.resultsFolder();
    if (!results.isEmpty()) start = results;
    std::printf("%s\n", start.toLocal8Bit().constData());
    const char *word = StackKindWord(result.kind);
    const QString name = StackProposedName(result.firstFramePath, result.framesAdded,
                                           word ? mainText(word) : QString(), mainText("MyImage"));
    const QString path = m_host.chooseSavePath(mainText("gestapeltes Bild speichern"), start + QStringLiteral("/") + name,
                                               m_host.resultSaveFilter(), selected);
    if (!path.isEmpty() && results.isEmpty())
      m_host.setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    // A save that failed (said why by the check or the writer's progress
    // window) is never taken for one that worked: the question offers to
    // try again, and the stacked picture stays until the photographer stops.
    bool failed = false;
    // There are three outcomes: an empty path is a cancelled dialog and not a failure, a path
    // refused by the check is a failure without any writing, and the rest depends on the writer.
    if (!path.isEmpty() && !m_host.checkSavePath(path)) {
      failed = true;
    } else if (!path.isEmpty()) {
      HDRProgressThread progress(1, 0);
      ProgressBeginStep(4, false);
      ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
      // Only a written file counts as the result.
      if (m_host.writeStackedImage(path, result.mean.get(), result.meanFloat.get(), result.width, result.height,
                                   result.firstFramePath))
        last = path;
      else
        failed = true;
      // Progress is finished before the next question appears.
      ProgressFinish(&progress);
    }
    // The format is remembered for any chosen path, even after a failed save, so the next round
    // preselects it.
    if (!path.isEmpty()) StoreLastStackFormat(m_host.savedFormatIndex(path));
    HDRMessageBox again(m_host.window(), failed ? QMessageBox::Warning : QMessageBox::Question,
                        mainText("Erneut speichern?"),
                        failed ? mainText("Das Stacking Ergebnis wurde nicht gespeichert. Möchten Sie es erneut speichern?")
                               : mainText("Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?"),
                        mainText("Ja"), mainText("Nein"));
    again.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                       : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    again.setYesButtonDefault();
    again.exec();
    // Anything but a click on yes ends the loop, including closing the box.
    if (!again.isYesClicked()) break;
  }
  return last;
}
