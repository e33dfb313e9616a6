// The panel's two modes: expert mode builds the operator stack, finish mode
// works with the assistants and module launchers. The mode decides which
// tool-bar buttons can be seen; the tool bar decides which areas show.

#include <QtCore/QSignalBlocker>
#include <QtGui/QShowEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>

#include "gui/panels/_qlistwidget.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"

namespace {

// eEXPERT_WITH_OPERATORS asks for expert mode and at least one entry in the stack. eNEVER has no
// row in the table; it is the answer for a key that is not listed.
enum EModes { eBOTH, eEXPERT, eEXPERT_WITH_OPERATORS, eFINISH, eNEVER };

struct SModeEntry {
  const char *key;
  EModes modes;
};

// Keys must equal what toolbarKey returns, letter for letter. A button without a row here is
// hidden in both modes.
const SModeEntry kModes[] = {
    {"m_pToolbarRadarButton", eBOTH},           {"m_pToolbarPOIButton", eBOTH},
    {"m_pToolbarHDRProfileButton", eBOTH},      {"m_pToolbarHDRAlgorithmButton", eBOTH},
    {"m_pToolbarSCAButton", eBOTH},             {"m_pToolbarExpertInfoButton", eEXPERT},
    {"m_pToolbarTonemappingButton", eEXPERT},   {"m_pToolbarEffectListButton", eEXPERT},
    {"m_pToolbarChoosenEffectsButton", eEXPERT}, {"m_pToolbarEffectParamsButton", eEXPERT_WITH_OPERATORS},
    {"m_pToolbarOptimizerButton", eFINISH},     {"m_pToolbarVirtualDetailButton", eFINISH},
    {"m_pToolbarGrainButton", eFINISH},         {"m_pToolbarSelectivePainterButton", eFINISH},
    {"m_pToolbarColorModuleButton", eFINISH},   {"m_pToolbarStencilPainterButton", eFINISH},
    {"m_pToolbarFocusPeakingButton", eFINISH},
};

EModes modesOf(const QString &key) {
  for (const SModeEntry &entry : kModes)
    if (key == QLatin1String(entry.key)) return entry.modes;
  return eNEVER;
}

}  // namespace

// The panel passes these three calls on to its dock, so that panel code such as selectOperator can
// refresh the tool bar without knowing the dock's buttons.
void HDRPostProcessingDockPanel::SetupDockWidgetByMode() { m_pDock->SetupDockWidgetByMode(); }
void HDRPostProcessingDockPanel::ApplyToolbarState() { m_pDock->ApplyToolbarState(); }
void HDRPostProcessingDockPanel::RecalcExpertInfoArea() { m_pDock->RecalcExpertInfoArea(); }

void HDRPostProcessingDockWidget::SetupDockWidgetByMode() {
  // The first button stands for the whole array: while it is null, no visibility is set and just
  // the final ApplyToolbarState runs.
  if (m_pToolbarButtons[0] != nullptr) {
    // The stack list may not exist yet; that counts as an empty stack.
    const bool applied = m_pPanel->m_pStackList != nullptr && m_pPanel->m_pStackList->count() > 0;
    // Expert first, finish second: with both checked the finish column wins.
    if (m_pPanel->m_pExpertButton->isChecked())
      for (int i = 0; i < kToolbarButtons; ++i) {
        const EModes modes = modesOf(toolbarKey(i));
        // With an empty stack the effect parameters button is hidden in expert mode; with one
        // entry it is visible.
        m_pToolbarButtons[i]->setVisible(modes == eBOTH || modes == eEXPERT ||
                                         (modes == eEXPERT_WITH_OPERATORS && applied));
      }
    if (m_pPanel->m_pFinishButton->isChecked())
      for (int i = 0; i < kToolbarButtons; ++i) {
        const EModes modes = modesOf(toolbarKey(i));
        m_pToolbarButtons[i]->setVisible(modes == eBOTH || modes == eFINISH);
      }
  }
  // Comes last because the areas shown depend on the button visibility set above.
  ApplyToolbarState();
}

// Takes over the operator chosen in the merge panel before the dock appears. The combo box is
// blocked meanwhile, so that the copy does not pass for a choice by the user.
void HDRPostProcessingDockWidget::showEvent(QShowEvent *event) {
  if (HDROperatorDockWidget *merge = mergePanel()) {
    const QSignalBlocker block(m_pHDRAlgorithmComboBox);
    m_pHDRAlgorithmComboBox->setCurrentIndex(merge->getCurrentOperatorIndex());
  }
  // Set just around this one call, so that ApplyToolbarState can tell a run caused by showing the
  // dock from other runs.
  m_bShowing = true;
  ApplyToolbarState();
  m_bShowing = false;
  HDRDockWidget::showEvent(event);
}

// The first assignment replaces the text of an earlier call, so repeated calls do not make it
// grow.
void HDRPostProcessingDockWidget::infoText(QString &text) {
  m_sHelpText = tr("HDRPostProcessingDockWidget");
  m_sHelpText += tr("HDRPostProcessingDockWidget RealtimeAnimMode");
  m_sHelpText += tr("HDRPostProcessingDockWidget PanoramaMode");
  m_sHelpText += QStringLiteral("</br>");
  text = m_sHelpText;
}

// Both names are stored even before the export buttons exist. One null test covers the four
// buttons, which therefore have to be created together.
void HDRPostProcessingDockWidget::setImportApplication(const QString &application, const QString &mode) {
  importApplication = application;
  importMode = mode;
  if (m_pExportLRButton == nullptr) return;
  // Exact, case-sensitive names of the host programs.
  m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
  // Whole names are compared, so "Photoshop Elements" shows its own button and not this one. The
  // cancel button depends on the mode alone.
  m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
  m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
  m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
}

// Keeps at most one of the two split buttons checked. Just the button that was switched on clears
// the other, so both can be off. The null test on the sender keeps a direct call from matching a
// button that does not exist.
void HDRPostProcessingDockWidget::VideoSplitButtonClicked() {
  QObject *source = sender();
  if (source != nullptr && source == m_pVideoSplitButtons[0] && m_pVideoSplitButtons[0]->isChecked() &&
      m_pVideoSplitButtons[1] != nullptr)
    m_pVideoSplitButtons[1]->setChecked(false);
  else if (source != nullptr && source == m_pVideoSplitButtons[1] && m_pVideoSplitButtons[1]->isChecked() &&
           m_pVideoSplitButtons[0] != nullptr)
    m_pVideoSplitButtons[0]->setChecked(false);
}

// The default is optimizer off and painter active. The test of the first button also stands for
// the second.
void HDRPostProcessingDockWidget::ResetSelectivePainterSwitches() {
  if (m_pSelectivePainterOptimizerButton == nullptr) return;
  m_pSelectivePainterOptimizerButton->setChecked(false);
  m_pSelectivePainterActiveButton->setChecked(true);
}
