// Fusion modes and fusion sums of the HDR merge panel: the two mode buttons
// act as a pair of radio buttons over the hidden fusion combo box, light
// protection belongs to integral fusion, at most one sum button is checked,
// and the post-processing panel's copy of these controls follows.

#include <QtWidgets/QLabel>

#include <cstdio>

#include "engine/core/settings.h"
#include "gui/panels/_qlabel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/hdr_operator_dock_support.h"
#include "gui/panels/panel_host.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"

using namespace OperatorDock;

namespace {

// Without a panel host the event is dropped silently, so callers need no test. Codes are read as
// Latin-1.
void RecordEvent(const char *code) {
  if (PanelHost *host = CurrentPanelHost()) host->recordEventCode(QString::fromLatin1(code));
}

// May be null while that panel does not exist, so each caller tests the result before use.
HDRPostProcessingDockWidget *PostProcessingPanel() { return g_pPostProcessingDock; }

}  // namespace

void OperatorDock::MirrorOperatorRow() {
  if (HDRPostProcessingDockWidget *post = PostProcessingPanel()) post->mirrorMergeOperator();
}

void HDROperatorDockWidget::updateFusionSharpIcon() {
  m_pHDRFusionSumButtonSharpen->setIcon(
      ThemeIcon(m_pHDRFusionSumButtonSharpen->isChecked() ? "HDRFusionSharpActive" : "HDRFusionSharp"));
}

void HDROperatorDockWidget::updateFusionMode() {
  // The hidden combo box decides and the buttons only show its state. Index 0 is the first mode;
  // any other value counts as integral, even the -1 of a box without a selection.
  const bool integral = m_pFusionComboBox->currentIndex() != 0;
  m_pHDRMode1Button->setChecked(!integral);
  m_pHDRMode2Button->setChecked(integral);
  m_pScenarioLabel->setVisible(integral);
  m_pFusionMetricComboBox->setVisible(integral);
  HDRPostProcessingDockWidget *post = PostProcessingPanel();
  // The first mode button stands for all of the other panel's controls: once it exists, the rest
  // are used untested and must exist too.
  if (post == nullptr || post->m_pHDRMode1Button == nullptr) return;
  post->m_pHDRMode1Button->setChecked(!integral);
  post->m_pHDRMode2Button->setChecked(integral);
  // Light protection is copied as two separate states, because a disabled button can still be
  // checked.
  post->m_pHDRModeLightProtectButton->setChecked(m_pHDRModeLightProtectButton->isChecked());
  post->m_pHDRModeLightProtectButton->setEnabled(m_pHDRModeLightProtectButton->isEnabled());
  post->m_pHDRScenarioLabel->setVisible(integral);
  post->m_pHDRFusionMetricComboBox->setVisible(integral);
  post->m_pHDRFusionMetricBrowserButton->setVisible(integral);
}

void HDROperatorDockWidget::setFusionMetricSilently(int index) {
  // fusionMetricComboBoxIndexChanged calls this method, so an unblocked change could lead back
  // into it and ask for another update.
  const QSignalBlocker block(m_pFusionMetricComboBox);
  m_pFusionMetricComboBox->setCurrentIndex(index);
  if (HDRPostProcessingDockWidget *post = PostProcessingPanel(); post != nullptr && post->m_pHDRFusionMetricComboBox) {
    const QSignalBlocker postBlock(post->m_pHDRFusionMetricComboBox);
    // Copies the index the first box really holds rather than the argument, so both agree even if
    // the requested row does not exist.
    post->m_pHDRFusionMetricComboBox->setCurrentIndex(m_pFusionMetricComboBox->currentIndex());
  }
}

// What the panel is built with: integral fusion with light protection,
// "Metrik: Tageslicht", three fusion sums, no sharpening. Nothing is merged
// here; the next series takes them.
void HDROperatorDockWidget::resetAlgorithmChoice() {
  {
    // Blocked so that the change does not reach fusionComboBoxIndexChanged, which would ask for an
    // update.
    const QSignalBlocker block(m_pFusionComboBox);
    m_pFusionComboBox->setCurrentIndex(1);
  }
  m_pHDRModeLightProtectButton->setChecked(true);
  // Choosing the first mode disables this button, so a reset from there has to enable it again
  // along with the index.
  m_pHDRModeLightProtectButton->setEnabled(true);
  setFusionMetricSilently(0);
  m_pHDRFusionSumButton1->setChecked(true);
  m_pHDRFusionSumButton2->setChecked(false);
  m_pHDRFusionSumButton3->setChecked(false);
  m_pHDRFusionSumButtonSharpen->setChecked(false);
  // The icon and the mode display come last, because they read the states set above.
  updateFusionSharpIcon();
  updateFusionMode();
}

void HDROperatorDockWidget::hdrFusionButtonClicked() {
  // Called directly instead of through a signal, sender() is null: no branch matches and only the
  // display is brought in line.
  QObject *button = sender();
  if (button == m_pHDRMode1Button) {
    // Left unblocked on purpose of the update: a changed index signals, and
    // fusionComboBoxIndexChanged asks for it. Clicking the mode already chosen changes no index
    // and so signals nothing.
    m_pFusionComboBox->setCurrentIndex(0);
    // Only disabled, not unchecked, so the choice is still there when integral fusion returns.
    m_pHDRModeLightProtectButton->setEnabled(false);
    RecordEvent("0315_HDRFusionSelected");
  } else if (button == m_pHDRMode2Button) {
    m_pFusionComboBox->setCurrentIndex(1);
    m_pHDRModeLightProtectButton->setEnabled(true);
    RecordEvent("0316_ultraHDRFusionSelected");
  } else if (button == m_pHDRModeLightProtectButton) {
    // Light protection changes no combo box index, so the update has to be requested here.
    emit operatorUpdatedForced();
    RecordEvent("0324_ultraHDRLightProtect");
  }
  // A click on the checked mode button unchecked it; this checks it again.
  updateFusionMode();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index) {
  if (MP_UI_GetLogOutput() != 0) std::printf("fusionComboBoxIndexChanged: %d\n", index);
  emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index) {
  if (MP_UI_GetLogOutput() != 0) std::printf("fusionMetricComboBoxIndexChanged: %d\n", index);
  RecordEvent("0318_HDRSzenarioComboBox");
  // This box already holds the index; the call brings the post-processing panel's copy in line
  // before the update is requested.
  setFusionMetricSilently(index);
  emit operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked() {
  QObject *button = sender();
  GUI::CPushButton *sums[3] = {m_pHDRFusionSumButton1, m_pHDRFusionSumButton2, m_pHDRFusionSumButton3};
  const char *codes[3] = {"0319_FusionSum1Clicked", "0320_FusionSum2Clicked", "0321_FusionSum3Clicked"};
  for (int i = 0; i < 3; ++i) {
    if (button != sums[i]) continue;
    RecordEvent(codes[i]);
    // The click has already toggled the button. Clicking the second while the first is checked
    // clears the first; clicking the checked second again leaves none checked.
    if (sums[i]->isChecked())
      for (int k = 0; k < 3; ++k)
        if (k != i) sums[k]->setChecked(false);
  }
  // Sharpening stands apart from the three sums: it clears none of them and none of them clears
  // it.
  if (button == m_pHDRFusionSumButtonSharpen) {
    RecordEvent("0323_FusionSharpenClicked");
    updateFusionSharpIcon();
  }
  // Emitted once per call, after the buttons have settled, so a directly connected receiver sees
  // at most one sum checked.
  emit operatorUpdatedForced();
}
