// Removing the exposures that contribute almost nothing to the merge: a
// significance test of every active real exposure (by its mean merge weight
// or by the engine's weighted sharpness), removal of those below the
// threshold, a merge without them and the offer to load the rest afresh.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <cstdio>

#include "engine/core/settings.h"
#include "engine/measure/luminance_stats.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/series_edit_rules.h"
#include "gui/mainwindow/series_questions.h"
#include "kit/dialogs.h"
#include "kit/screen_scale.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "services/progress.h"

namespace {

// Measures every candidate exposure, removes those below a threshold and merges the rest.
// removeUnusedImages() runs in two passes: the first only counts and prints, so the user can still
// decline, and the second measures again and removes. Both use the same threshold, method and
// picture size, fixed before the first pass. The paths of the kept candidates are gathered during
// the second pass for the reload offered at the end.
constexpr int kTestProgressStep = 37;
constexpr int kRemovalProgressStep = 38;

// Inactive and synthetic exposures are neither measured nor removed, and they do not enter the
// reload list.
bool isCandidate(const CExposure *e) { return e->Active && !e->Synthetic; }

// The measure of one candidate at the working size: its mean merge weight,
// or the sharpness of its picture weighted by that plane.
double significance(const CExposure *e, bool contentBased, bool preview, int width, int height) {
  // Width and height have to belong to the same set of planes; the caller picks them by the same
  // preview flag.
  const unsigned short *weights = preview ? e->WeightMapPrev : e->WeightMap;
  if (!contentBased) return HDRMainWindow::meanPlaneValue(weights, width, height);
  const unsigned short *image = preview ? e->ImagePrev : e->Image;
  // A missing plane measures 0.0 and so falls below any positive threshold.
  if (image == nullptr || weights == nullptr) return 0.0;
  return MP_CalcWeightedSharpness(image, weights, width, height);
}

SSeriesQuestion removalQuestionFrame() {
  SSeriesQuestion q;
  q.minButtonWidth = 250;
  q.minButtonHeight = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE ? 30 : 24;
  return q;
}

// A source text without placeholders stays as it is (a translation may carry them).
QString withNumber(const QString &text, qsizetype number) {
  // QString::arg() prints a warning when the text has no place marker, so such a text is returned
  // unchanged.
  return text.contains(QLatin1Char('%')) ? text.arg(number) : text;
}

}  // namespace

void HDRMainWindow::removeUnusedImages() {
  if (m_pCurrentSeries == nullptr) return;
  CExposureSeries *series = m_pCurrentSeries;
  int n = 0;
  for (const CExposure *e : series->Exposures) n += isCandidate(e) ? 1 : 0;
  // Worked out from the number of candidates before any removal, so the limit does not move while
  // exposures disappear.
  const double threshold = SeriesEditRules::SignificanceThreshold(n);

  SSeriesQuestion method = removalQuestionFrame();
  method.text = QCoreApplication::translate("CExposureSeries", "Methode auswählen?");
  method.informativeText =
      QCoreApplication::translate("CExposureSeries", "Welche Methode wollen Sie für die Signifikanzprüfung anwenden?");
  method.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "Gewichtsbasiert"),
                    QT_TRANSLATE_NOOP("CExposureSeries", "Inhaltsbasiert")};
  method.greenButton = 1;
  const int methodAnswer = AskSeriesQuestion(this, method);
  if (methodAnswer == kQuestionCancelled) return;
  // The answer is the position in the button list: 0 is weight-based, 1 is content-based.
  // Cancelling has its own value and was handled before.
  const bool contentBased = methodAnswer == 1;

  // Read once, so that both passes measure the same planes even if the mode changes while a
  // question is open.
  const bool preview = CGlobalOptions::instance()->previewMode.load();
  const int width = preview ? series->WidthPrev : series->Width;
  const int height = preview ? series->HeightPrev : series->Height;
  // Counts all exposures, not just the candidates; it serves the progress and the removal
  // question.
  const int total = static_cast<int>(series->Exposures.size());

  int found = 0;
  {
    // The block makes the progress object end before the next message box opens.
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(kTestProgressStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Signifikanz-Prüfung"));
    for (int i = 0; i < total; ++i) {
      const CExposure *e = series->Exposures[i];
      if (isCandidate(e)) {
        QElapsedTimer clock;
        clock.start();
        const double measure = significance(e, contentBased, preview, width, height);
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1.0e6;
        const bool insignificant = measure < threshold;
        // The measure appears in the column of its method, the first for weight-based and the
        // second for content-based; the other column shows 65535.
        std::printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f - %11.4f ms", i + 1, contentBased ? 65535.0 : measure,
                    contentBased ? measure : 65535.0, measure, threshold, ms);
        if (insignificant) {
          std::printf(" (*) %s", e->GetFileName().toLocal8Bit().constData());
          ++found;
        }
        std::printf(" \r\n");
        std::fflush(stdout);
      }
      // Stands outside the candidate test, so skipped exposures move the progress on too and it
      // ends at 1.
      ProgressValue(kTestProgressStep, static_cast<float>(i + 1) / static_cast<float>(total));
    }
    ProgressFinish(&progress);
  }

  if (found == 0) {
    HDRMessageBox box(this, QMessageBox::Information, tr("Keine ungenutzten Bilder gefunden"),
                      tr("Es konnten keine ungenutzten Bilder gefunden werden."), tr("Ok"), QString());
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
    return;
  }

  SSeriesQuestion removal = removalQuestionFrame();
  if (found == 1) {
    removal.text = QCoreApplication::translate("CExposureSeries", "Ungenutztes Bild entfernen?");
    removal.informativeText = QCoreApplication::translate(
        "CExposureSeries", "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?");
  } else {
    removal.text = QCoreApplication::translate("CExposureSeries", "Ungenutzte Bilder entfernen?");
    removal.informativeText = QCoreApplication::translate(
        "CExposureSeries", "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
  }
  // Each call fills the lowest place marker left, so the order matters: "%1 of %2" with 2 found
  // among 9 becomes "2 of 9".
  removal.informativeText = withNumber(withNumber(removal.informativeText, found), total);
  removal.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "Entfernen")};
  removal.greenButton = 0;
  // Only the first button goes on. Up to this point the series has not been changed.
  if (AskSeriesQuestion(this, removal) != 0) return;

  // From the last exposure to the first: the kept candidates' files in
  // reverse series order.
  QStringList reload;
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(kRemovalProgressStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Nicht signifikante Bilder entfernen..."));
    int removed = 0;
    // Runs backwards because a removal shifts the exposures behind it; the indexes still to come
    // stay valid. The signed index lets the loop end below 0, also for an empty list.
    for (qsizetype i = series->Exposures.size() - 1; i >= 0; --i) {
      CExposure *e = series->Exposures[i];
      if (!isCandidate(e)) continue;
      // The first pass kept only a count and no list, so the measure is taken again. The merge
      // waits until after the loop, so it runs once and not for every removal.
      if (significance(e, contentBased, preview, width, height) < threshold) {
        series->RemoveExposureWithoutMerge(e, true, true);
        ++removed;
        ProgressValue(kRemovalProgressStep, static_cast<float>(removed) / static_cast<float>(found));
      } else {
        reload << e->GetFilePath();
      }
    }
    ProgressFinish(&progress);
  }

  if (m_pCurrentSeries != nullptr) {
    // With no exposure left there is nothing to merge, but display and docks are still updated.
    if (!m_pCurrentSeries->Exposures.isEmpty()) {
      HDRProgressThread progress(1, getProgressDelay());
      m_pCurrentSeries->CreateHDR(true);
      ProgressFinish(&progress);
    }
    updateExposureDisplay(false, true, false);
    updateDockWidgets(1);
  }

  SSeriesQuestion again = removalQuestionFrame();
  again.text = QCoreApplication::translate("CExposureSeries", "Reduzierte Bildasequenz laden?");
  again.informativeText =
      QCoreApplication::translate("CExposureSeries", "Wollen Sie die reduzierte Bildsequenz erneut einladen?");
  again.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "Neu Laden")};
  again.cancelButton = QT_TRANSLATE_NOOP("CExposureSeries", "Nicht neu laden");
  // Declining leaves the reduced and newly merged series in memory.
  if (AskSeriesQuestion(this, again) != 0) return;
  const int askForSave = MP_UI_GetAskForSave();
  // Switched off for the load only, so the reload asks no question about saving; the user's
  // setting returns afterwards.
  MP_UI_SetAskForSave(0);
  // If exposures 1, 3 and 5 were kept, the list holds 5, 3, 1.
  loadExposureLatitude(reload, true);
  MP_UI_SetAskForSave(askForSave);
}
