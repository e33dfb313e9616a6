// The variants browsers of the film types and of the optimisation types:
// the current result computed once per film type or per type at preview
// size, shown side by side, and the pick taken over. While the variants are
// computed the thumbnail run is on, so the application swallows user input.

#include <QtCore/QElapsedTimer>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/main_window_hooks.h"

namespace {

void setSilently(QComboBox *combo, int row) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(row);
}

}  // namespace

void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked() { runTypeBrowser(eBROWSER_FILMTYPE); }
void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked() { runTypeBrowser(eBROWSER_OPTIMIZER); }

void HDRPostProcessingDockWidget::runTypeBrowser(ETypeBrowser kind) {
  const bool film = kind == eBROWSER_FILMTYPE;
  GUI::CComboBox *combo = film ? m_pFilmTypComboBox : m_pOptimizeTypComboBox;
  const auto tell = [this](const QString &title, const QString &text) {
    HDRMessageBox box(this, QMessageBox::Information, title, text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
  };
  // The variants are made from the shown result by rerunning its stack.
  int width = 0, height = 0;
  if (m_pCurrentPostProcessing == nullptr || currentImage(width, height) == nullptr || width <= 0 || height <= 0) {
    tell(tr("Kein Ergebnisbild"),
         tr("Für den Vergleich der Varianten wird ein berechnetes Ergebnisbild gebraucht. Bitte zuerst eine "
            "Belichtungsreihe laden und berechnen."));
    return;
  }
  if (film && namedFilmTypeCount() == 0) {
    tell(tr("Keine Filmtypen vorhanden"), tr("Es sind keine Filmtypen für die Anzeige vorhanden."));
    return;
  }
  bool switchOn = false;
  if (!film) {
    const bool gamma = m_OptimizerSteps[eOPT_GAMMA].button->isChecked();
    const bool clarity = m_OptimizerSteps[eOPT_CONTRAST].button->isChecked();
    if (!gamma || !clarity) {
      HDRMessageBox box(this, QMessageBox::Question, tr("Optimierungen einschalten?"),
                        tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die "
                           "Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen "
                           "aktivieren?"),
                        tr("Ja"), tr("Nein"));
      box.setStyleSheet(GUI::TwoButtonBoxSheet());
      box.exec();
      if (!box.isYesClicked()) return;
      switchOn = true;
    }
  }
  ::recordEventCode(film ? QStringLiteral("0410_FotofilmBrowser") : QStringLiteral("0450_OptimizerBrowser"));

  const bool previewBefore = previewModeOn();
  saveViewState();
  stopPresetPreviews();
  if (!previewBefore) togglePreviewMode();
  if (switchOn) {
    for (int step : {static_cast<int>(eOPT_GAMMA), static_cast<int>(eOPT_CONTRAST)}) {
      if (m_OptimizerSteps[step].button->isChecked()) continue;
      m_OptimizerSteps[step].button->setChecked(true);
      optimizeStepButtonClicked(step);
    }
    stopPresetPreviews();
  }

  // What the photographer set for the film type in use, kept when the
  // browser is closed without another one.
  const float intensity = m_pFilmTypIntensitySlider->valueRel();
  const float graining = m_pFilmTypGrainingSlider->valueRel();
  const int rows = combo->count();
  const int initialRow = combo->currentIndex();
  MP_UI_SetThumbnailRun(1);
  MP_UI_SetThumbnailTime(0.0f);
  QElapsedTimer timer;
  timer.start();
  SVariantBrowserRun run;
  QList<int> rowOfEntry;
  for (int row = 0; row < rows && rowOfEntry.size() < HDRPostProcessingPanel::kMaxBrowserVariants; ++row) {
    MP_UI_SetThumbnailProgress(static_cast<float>(row + 1) / static_cast<float>(rows));
    // Separator lines and unnamed film types are left out.
    if (film && combo->itemText(row).isEmpty()) continue;
    setSilently(combo, row);
    if (film) handleFilmTypIndexChanged();
    recomputeLive();
    MP_UI_SetThumbnailTime(static_cast<float>(timer.elapsed()));
    const unsigned short *image = currentImage(width, height);
    if (row == initialRow) run.reference = static_cast<int>(rowOfEntry.size());
    run.images.append(HDRPostProcessingPanel::eightBitCopy(image, width, height));
    run.sizes.append(QSize(width, height));
    run.captions.append(combo->itemText(row));
    rowOfEntry.append(row);
  }
  MP_UI_SetThumbnailRun(0);
  if (film) {
    std::printf("Create Images: %lld ms\n", static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
  }
  stopPresetPreviews();
  const int result = runVariantBrowser(run);
  for (const unsigned char *image : run.images) std::free(const_cast<unsigned char *>(image));
  // Closed by a project reset: the reset puts everything into its start state.
  if (result == -2) return;

  const int chosenRow = result >= 0 && result < rowOfEntry.size() ? rowOfEntry.at(result) : initialRow;
  setSilently(combo, chosenRow);
  if (film) {
    handleFilmTypIndexChanged();
    if (chosenRow == initialRow) {
      const QSignalBlocker blockIntensity(m_pFilmTypIntensitySlider);
      const QSignalBlocker blockGraining(m_pFilmTypGrainingSlider);
      m_pFilmTypIntensitySlider->setValueRel(intensity);
      m_pFilmTypGrainingSlider->setValueRel(graining);
    }
  }
  if (previewModeOn() == previewBefore)
    recomputeLive();
  else
    togglePreviewMode();
  restoreViewState();
  restartPresetPreviews();
}
