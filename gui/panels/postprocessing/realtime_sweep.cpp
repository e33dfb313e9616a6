// The real-time sweep: the Play button beside a slider runs that slider once
// through its range (up to the top, down to the bottom, back to the start)
// while the stack is recomputed continuously at preview size.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QListWidget>

#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/main_window_hooks.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"

namespace {
// The texts are looked up in the dock widget's translation context, although the callers are
// methods of the panel.
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

constexpr int kSweepSteps = 1500;
// Up to the top, down to the bottom and back to the start always adds up to two full ranges,
// wherever the slider stood: 1500 steps of 1/750 make 2.
constexpr double kPhaseStep = 0.0013333333;  // two ranges over the steps
constexpr float kSweepSampleRate = 0.45f;
constexpr float kSweepKernelExponent = 3.5f;
// The share of a recompute's time that one skipped step pays off, see the loop below.
constexpr double kFrameBudgetMs = 3.5;

// Restores the engine's sample rate and kernel exponent however the sweep ends.
class EngineQualityScope {
 public:
  // Both old values are read before either is changed. The sample rate is always replaced, but the
  // exponent is only ever raised: 2.0 becomes 3.5, while 5.0 stays.
  EngineQualityScope() : m_fSampleRate(MP_UI_GetSampleRate()), m_fKernelExponent(MP_UI_GetKernelExponent()) {
    MP_UI_SetSampleRate(kSweepSampleRate);
    if (m_fKernelExponent < kSweepKernelExponent) MP_UI_SetKernelExponent(kSweepKernelExponent);
  }
  ~EngineQualityScope() { restore(); }
  // May be called more than once, since it writes the same saved values each time. The sweep calls
  // it before its last recompute and the destructor calls it again.
  void restore() const {
    MP_UI_SetSampleRate(m_fSampleRate);
    MP_UI_SetKernelExponent(m_fKernelExponent);
  }

 private:
  float m_fSampleRate;
  float m_fKernelExponent;
};
}  // namespace

// Without an options object the preview counts as on, and togglePreviewMode() does nothing. The
// sweep then starts without its question.
bool HDRPostProcessingPanel::previewModeOn() const {
  return g_Options != nullptr ? g_Options->previewMode.load() : true;
}

void HDRPostProcessingPanel::togglePreviewMode() {
  if (g_Options != nullptr) g_Options->previewMode = !g_Options->previewMode.load();
}

void HDRPostProcessingPanel::showRealtimeCaption(const QString &) {}

void HDRPostProcessingPanel::addStatistic(const char *counter) {
  if (HDRStatistic *store = SeriesStatisticStore()) store->add(QString::fromLatin1(counter), 1);
}

double HDRPostProcessingPanel::clockStamp() const { return MP_GetTimeStamp(); }

double HDRPostProcessingPanel::millisecondsSince(double stamp) const { return MP_GetElapsedMs(stamp); }

// Must run as a slot of a Play button, because sender() tells which slider to move. The button's
// index k in the page is also the index of its slider and of the operator's value slot. The method
// returns only after the sweep has ended and processes events itself meanwhile.
void HDRPostProcessingPanel::sliderButtonPressed() {
  // Nothing to sweep without a stack and a current entry of a known operator.
  if (!m_pPostProcessing) return;
  const int row = m_pStackList->currentRow();
  if (row < 0 || row >= m_pPostProcessing->m_vOperators.size()) return;
  const int pageIndex = pageOfRow(row);
  if (pageIndex < 0) return;
  const SOperatorPage &page = operatorPage(pageIndex);
  const int k = page.sliderButtons.indexOf(qobject_cast<GUI::CPushButton *>(sender()));
  if (k < 0 || k >= page.sliders.size()) return;
  HDRSlider *slider = page.sliders.at(k);

  // Kept so that the end can put the mode back, also if it was changed while the sweep was
  // running.
  const bool previewBefore = previewModeOn();
  if (!previewBefore) {
    HDRMessageBox box(this, QMessageBox::Question, dockTr("Titel Echtzeit-Wiedergabe"),
                      dockTr("Message Echtzeit-Wiedergabe nur im Preview Mode"), dockTr("Ja"), dockTr("Nein"));
    box.setStyleSheet(GUI::TwoButtonBoxSheet());
    box.exec();
    if (!box.isYesClicked()) return;
    togglePreviewMode();
  }
  addStatistic("m_iAnimModeUsed");
  recordEventCode(QStringLiteral("0407_RealtimePreview"));

  {
    const EngineQualityScope quality;
    markProjectModified();
    QCoreApplication::processEvents();
    MP_UI_SetRealtimePreviewRun(1);
    // Clears an earlier key press, which would otherwise end the run at its first step.
    MP_UI_SetEscapePressed(0);

    const float start = slider->valueRel();
    // The phase runs on from the start value without turning. From 0.25 it passes 1.0 after about
    // 563 steps and 2.0 after about 1313, and ends near 2.25, which is 0.25 again.
    double phase = start;
    double owed = 0.0;  // milliseconds of the last recompute not yet skipped
    for (int step = 0; step < kSweepSteps; ++step) {
      QCoreApplication::processEvents();
      // An early stop jumps to the last step instead of leaving the loop, so the restoring and the
      // final recompute below still take place.
      if (MP_UI_GetEscapePressed() != 0 || MP_UI_GetRealtimePreviewRun() == 0) step = kSweepSteps - 1;
      const bool last = step == kSweepSteps - 1;
      phase += kPhaseStep;
      // Folds the phase into the slider's range: 0.7 stays 0.7, 1.3 on the way down gives 0.7, and
      // 2.2 on the way up again gives 0.2.
      const double h = phase > 1.0 && phase <= 2.0 ? 2.0 - phase : phase > 2.0 && phase <= 3.0 ? phase - 2.0 : phase;
      slider->setValueRel(static_cast<float>(h));
      if (last) {
        // The engine's own quality has to be back before the recompute further down, so that the
        // last result is not left at the sweep's settings.
        quality.restore();
        MP_UI_SetRealtimePreviewRun(0);
        // Sets the exact start value, free of the summed rounding. After Escape the slider stays
        // where the sweep stopped instead.
        if (MP_UI_GetEscapePressed() == 0) slider->setValueRel(start);
        QCoreApplication::processEvents();
      }
      // Steps are dropped in proportion to the last recompute, while the slider keeps moving.
      // After 10 ms, two steps are skipped (10, 6.5, 3.0) and the third computes again. The last
      // step is never skipped.
      if (owed >= kFrameBudgetMs && !last) {
        owed -= kFrameBudgetMs;
        continue;
      }
      // The entry may have gone while events were processed.
      if (!m_pPostProcessing || row >= m_pPostProcessing->m_vOperators.size()) continue;
      const double stamp = clockStamp();
      COperatorParameters &operatorSlots = m_pPostProcessing->m_vOperators[row].pfValues;
      // The value is stored even if the entry is unticked. Only the recompute below depends on the
      // tick.
      if (k < operatorSlots.size() && operatorSlots[k].eType == eSLIDER) operatorSlots[k].fValues[0] = slider->valueRel();
      const QListWidgetItem *entry = m_pStackList->item(row);
      if (entry && entry->checkState() == Qt::Checked) recompute(true);
      owed = millisecondsSince(stamp);
      MP_UI_SetRealtimePreviewTime(static_cast<float>(owed));
      // Turns the fraction into the slider's own scale and cuts off the decimals: a range of -100
      // to 100 at 0.25 shows -50.
      const int shown = static_cast<int>(slider->minimum() + slider->valueRel() * (slider->maximum() - slider->minimum()));
      showRealtimeCaption(slider->name() + QLatin1Char(' ') + QString::number(shown) + slider->unit());
    }
    MP_UI_SetRealtimePreviewRun(0);
  }
  showRealtimeCaption(QString());
  if (previewModeOn() != previewBefore) togglePreviewMode();
}
