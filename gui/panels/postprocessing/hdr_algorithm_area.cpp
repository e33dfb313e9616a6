// The merge choices inside the post-processing panel: the fusion profile,
// the area "HDR Algorithmen" (discrete or integral fusion, light protection,
// scene metric, merge operator). The merge panel owns these settings: a
// change here is set on its widget with signals blocked, the merge panel and
// the series are brought up to date, the merge is recomputed and the stack
// runs again on the new merge.

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

#include "gui/panels/_qlabel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/main_window_hooks.h"

namespace {

// Looks the key up in the merge panel's translation context instead of this class's own, as tr()
// would, so both panels share one entry for a text. With no entry the key itself comes back.
QString mergePanelText(const char *key) { return QCoreApplication::translate("HDROperatorDockWidget", key); }

// Moves a combo box without running the slots behind it. Whatever a slot would have done is
// therefore up to the caller, such as updateFusionMode() after a change on the merge panel. A null
// combo is ignored, and the blocker restores the earlier signal state on return.
void setSilently(QComboBox *combo, int index) {
  if (combo == nullptr) return;
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(index);
}


}  // namespace

// Builds the group once in m_pPanel's layout. Where the merge panel exists, tooltips and the
// scenario caption are copied from its widgets; otherwise the same keys are translated here. These
// copies are taken at build time, while updateHDRAlgorithmLists() can refresh the two lists again
// later.
void HDRPostProcessingDockWidget::InitializeHDRAlgorithmArea() {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  HDROperatorDockWidget *merge = mergePanel();
  m_pHDRAlgorithmGroup = new QGroupBox(tr("HDR Algorithmen"), m_pPanel);
  m_pHDRAlgorithmGroup->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pHDRAlgorithmGroup->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pPanel->mainLayout()->addWidget(m_pHDRAlgorithmGroup);
  m_pHDRAlgorithmGroup->setToolTip(PPOperators::tooltipFrame(tr("tooltip HDR Algorithmen")));
  auto *column = new QVBoxLayout(m_pHDRAlgorithmGroup);

  auto *modes = new QHBoxLayout();
  // member holds the address of the class's button pointer, so the loop below can build a button
  // and store it in the right field. mergeButton is only a source for the tooltip and may be null.
  struct SMode {
    GUI::CPushButton **member;
    const char *icon;
    const char *tip;
    GUI::CPushButton *mergeButton;
    bool checked;
  };
  // The area starts with the second mode and light protection checked and the first mode
  // unchecked. Only the buttons are set; the merge panel is not told here.
  const SMode buttons[] = {
      {&m_pHDRMode1Button, "HDRMode1", "tooltip 32-Bit HDR", merge ? merge->m_pHDRMode1Button : nullptr, false},
      {&m_pHDRMode2Button, "HDRMode2", "tooltip 64-Bit ultra HDR", merge ? merge->m_pHDRMode2Button : nullptr, true},
      {&m_pHDRModeLightProtectButton, "HDRMode_LightProtect", "tooltip 64-Bit ultra HDR Lightprotect",
       merge ? merge->m_pHDRModeLightProtectButton : nullptr, true}};
  for (const SMode &mode : buttons) {
    auto *button = new GUI::CPushButton(m_pHDRAlgorithmGroup);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(mode.icon)));
    button->setToolTip(mode.mergeButton != nullptr ? mode.mergeButton->toolTip()
                                                   : PPOperators::tooltipFrame(mergePanelText(mode.tip)));
    button->setCheckable(true);
    // setChecked() does not raise clicked, so the start state cannot set off a merge.
    button->setChecked(mode.checked);
    button->setFlat(true);
    button->setFixedHeight(large ? 40 : 32);
    // All three buttons share one slot, which finds out through sender() which was pressed. A
    // direct call of that slot has no sender and returns at once.
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::hdrFusionButtonClicked);
    modes->addWidget(button);
    *mode.member = button;
  }
  // This has to follow the loop, which fills the pointer. The two mode buttons keep a free width
  // and share the rest of the row.
  m_pHDRModeLightProtectButton->setFixedWidth(32);
  column->addLayout(modes);

  m_pHDRScenarioLabel = new QLabel(m_pHDRAlgorithmGroup);
  m_pHDRScenarioLabel->setText(merge && merge->m_pScenarioLabel ? merge->m_pScenarioLabel->text()
                                                                 : mergePanelText("Szenario"));
  m_pHDRScenarioLabel->setFixedWidth(80);
  column->addWidget(m_pHDRScenarioLabel);

  // The tooltip arrives as an untranslated key and is translated here; QT_TR_NOOP at the call only
  // marks the literal for the translation tools.
  const auto browserButton = [&](const char *tooltip) {
    auto *button = new GUI::CPushButton(m_pHDRAlgorithmGroup);
    button->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
    button->setToolTip(PPOperators::tooltipFrame(tr(tooltip)));
    button->setFixedSize(32, large ? 34 : 26);
    button->setFlat(true);
    button->setCheckable(false);
    return button;
  };
  auto *metricRow = new QHBoxLayout();
  m_pHDRFusionMetricBrowserButton = browserButton(QT_TR_NOOP("Tooltip HDR64 Fusion Metric Browser Button"));
  m_pHDRFusionMetricComboBox = new GUI::CComboBox(m_pHDRAlgorithmGroup);
  m_pHDRFusionMetricComboBox->setFixedHeight(large ? 34 : 26);
  m_pHDRFusionMetricComboBox->setMaxVisibleItems(20);
  metricRow->addWidget(m_pHDRFusionMetricBrowserButton);
  metricRow->addWidget(m_pHDRFusionMetricComboBox);
  column->addLayout(metricRow);

  column->addWidget(new QLabel(tr("Algorithmus"), m_pHDRAlgorithmGroup));
  auto *algorithmRow = new QHBoxLayout();
  m_pHDRAlgorithmBrowserButton = browserButton(QT_TR_NOOP("Tooltip HDR-Algorithmen Browser Button"));
  m_pHDRAlgorithmComboBox = new GUI::CComboBox(m_pHDRAlgorithmGroup);
  m_pHDRAlgorithmComboBox->setFixedHeight(large ? 34 : 26);
  m_pHDRAlgorithmComboBox->setToolTip(PPOperators::tooltipFrame(tr("Tooltip Algorithm ComboBox")));
  algorithmRow->addWidget(m_pHDRAlgorithmBrowserButton);
  algorithmRow->addWidget(m_pHDRAlgorithmComboBox);
  column->addLayout(algorithmRow);

  // Both combo boxes must exist by now, since the function uses them without a null check.
  updateHDRAlgorithmLists();
  connect(m_pHDRFusionMetricBrowserButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked);
  connect(m_pHDRAlgorithmBrowserButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked);
  // Connected only once filled: filling raises no change.
  connect(m_pHDRFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::hdrFusionMetricComboBoxIndexChanged);
  connect(m_pHDRAlgorithmComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::HDRAlgorithmComboBoxIndexChanged);
}

// Refills both lists from the merge panel, row by row in the same order, so that an index means
// the same entry on either side. The handlers rely on this when they pass an index across. Without
// a merge panel both lists end up empty.
void HDRPostProcessingDockWidget::updateHDRAlgorithmLists() {
  HDROperatorDockWidget *merge = mergePanel();
  {
    // clear() and the first addItem() can each move the current index. On a later refill, with the
    // slots connected, each such move would start a merge if the signals were not blocked.
    const QSignalBlocker block(m_pHDRFusionMetricComboBox);
    m_pHDRFusionMetricComboBox->clear();
    if (merge && merge->m_pFusionMetricComboBox) {
      for (int i = 0; i < merge->m_pFusionMetricComboBox->count(); ++i)
        m_pHDRFusionMetricComboBox->addItem(merge->m_pFusionMetricComboBox->itemText(i));
      // Set after the filling, because the first item added to an empty combo box becomes the
      // current one.
      m_pHDRFusionMetricComboBox->setCurrentIndex(merge->m_pFusionMetricComboBox->currentIndex());
      m_pHDRFusionMetricComboBox->setToolTip(merge->m_pFusionMetricComboBox->toolTip());
    }
  }
  const QSignalBlocker block(m_pHDRAlgorithmComboBox);
  m_pHDRAlgorithmComboBox->clear();
  if (merge) {
    for (int i = 0; i < merge->getOperatorCount(); ++i) m_pHDRAlgorithmComboBox->addItem(merge->getOperatorName(i));
    // What the merge panel does not offer (an "(AI)" operator without its
    // model) is not offered here either: its row stays, so that the rows of
    // both match, but it is neither shown nor reached by wheel or keys.
    auto *items = qobject_cast<QStandardItemModel *>(m_pHDRAlgorithmComboBox->model());
    // Either cast gives null if the combo box uses another model or view class; the matching half
    // of the work below is then skipped.
    auto *view = qobject_cast<QListView *>(m_pHDRAlgorithmComboBox->view());
    for (int i = 0; i < merge->getOperatorCount(); ++i) {
      if (merge->isOperatorOffered(i)) continue;
      // For example, with five operators of which number 3 is not offered, row 3 is disabled and
      // hidden, while row 4 still stands for operator 4. Leaving the row out would shift row 4 to
      // 3 and select the wrong operator.
      if (QStandardItem *item = items != nullptr ? items->item(i) : nullptr) item->setEnabled(false);
      if (view != nullptr) view->setRowHidden(i, true);
    }
    // The count includes the hidden rows: 12 operators give a limit of 13, so the limit itself
    // never cuts the list short.
    m_pHDRAlgorithmComboBox->setMaxVisibleItems(merge->getOperatorCount() + 1);
    m_pHDRAlgorithmComboBox->setCurrentIndex(merge->getCurrentOperatorIndex());
  }
}

// The project reset: entry 0 of the algorithm combo, without running a
// merge; the merge panel's own reset decides the operator the combo mirrors.
void HDRPostProcessingDockWidget::resetAlgorithmChoice() {
  // An empty list has no entry 0 and is left alone. The merge panel is not touched, so the two can
  // differ until mirrorMergeOperator() or updateHDRAlgorithmLists() runs.
  if (m_pHDRAlgorithmComboBox != nullptr && m_pHDRAlgorithmComboBox->count() > 0) setSilently(m_pHDRAlgorithmComboBox, 0);
}

// Carries the operator from the merge panel to this combo box, the reverse of
// selectMergeOperator(). It is silent, since HDRAlgorithmComboBoxIndexChanged() would otherwise
// send the choice back and merge again.
void HDRPostProcessingDockWidget::mirrorMergeOperator() {
  if (HDROperatorDockWidget *merge = mergePanel()) setSilently(m_pHDRAlgorithmComboBox, merge->getCurrentOperatorIndex());
}

// Asks for a new run of the current stack and does nothing when there is none. Both flags are set
// before the signal, because directly connected slots run inside the emit.
void HDRPostProcessingDockWidget::recomputeLive() {
  if (!m_pCurrentPostProcessing) return;
  m_pCurrentPostProcessing->m_bModified = true;
  m_pCurrentPostProcessing->m_bForceUpdate = true;
  emit updateCurrentPostProcessing();
}

// The order matters: the previews stop before the merge is replaced, the stack runs after it so
// that it works on the new merge, and the previews start again last. The merge is recalculated
// even without a current stack.
void HDRPostProcessingDockWidget::recomputeMergeAndStack() {
  stopPresetPreviews();
  recalculateMerge();
  recomputeLive();
  restartPresetPreviews();
}

// Entry 0, or no entry, only carries the index over to the merge panel and starts no merge. A
// higher index loads the profile, then updates the operator, the series and the ghost removal
// before a single merge at the end.
void HDRPostProcessingDockWidget::fusionProfileComboBoxIndexChanged(int index) {
  HDROperatorDockWidget *merge = mergePanel();
  if (index <= 0) {
    if (merge) setSilently(merge->m_pFusionProfileComboBox, index);
    return;
  }
  recordEventCode(QStringLiteral("0311_FusionProfileChanged"));
  if (merge == nullptr || merge->m_pFusionProfileComboBox == nullptr) return;
  // Read before the profile is loaded, so that the state can be compared with the one afterwards.
  const bool deghostBefore = merge->m_pDeGhostGroupBox != nullptr && merge->m_pDeGhostGroupBox->isChecked();
  // A name that is not a plain file name in the profiles folder is read as a
  // missing profile: the merge operator stays.
  const QString path = fusionProfilePath(fusionProfileFolder(), m_pFusionProfileComboBox->itemText(index));
  // With an empty path the current operator's row is used, so selecting it below changes nothing
  // in the choice. A negative row from the loading leaves both operator selections as they are,
  // but the series, the merge and the stack are still brought up to date.
  const int row = path.isEmpty() ? merge->getCurrentOperatorIndex() : loadFusionProfile(path);
  if (row >= 0) {
    setSilently(m_pHDRAlgorithmComboBox, row);
    selectMergeOperator(row);
  }
  prepareSeries();
  // If ghost removal is on now, it is applied, whether or not it was on before. If it has just
  // gone off, its result is cleared. If it was off both times, nothing is done.
  const bool deghostAfter = merge->m_pDeGhostGroupBox != nullptr && merge->m_pDeGhostGroupBox->isChecked();
  if (deghostAfter)
    applyDeGhost();
  else if (deghostBefore)
    clearDeGhost();
  // The same index is used on both sides, which requires the two profile lists to have the same
  // order.
  setSilently(merge->m_pFusionProfileComboBox, index);
  recomputeMergeAndStack();
}

void HDRPostProcessingDockWidget::hdrFusionButtonClicked() {
  auto *button = qobject_cast<GUI::CPushButton *>(sender());
  if (button == nullptr) return;
  // One of the two modes always stays checked: a click on the active one
  // only checks it again.
  if ((button == m_pHDRMode1Button || button == m_pHDRMode2Button) && !button->isChecked()) {
    // A checkable button has already toggled when clicked arrives, so an unchecked mode button
    // here was the active one. Checking it again raises no clicked, and the return saves a
    // needless merge.
    button->setChecked(true);
    return;
  }
  if (button == m_pHDRMode1Button)
    recordEventCode(QStringLiteral("0315_HDRFusionSelected"));
  else if (button == m_pHDRMode2Button)
    recordEventCode(QStringLiteral("0316_ultraHDRFusionSelected"));
  else if (button == m_pHDRModeLightProtectButton)
    recordEventCode(QStringLiteral("0324_ultraHDRLightProtect"));
  HDROperatorDockWidget *merge = mergePanel();
  if (merge == nullptr || merge->m_pFusionComboBox == nullptr) return;
  // Index 0 of the merge panel's combo box belongs to the first mode and 1 to the second. A click
  // on light protection matches neither branch and leaves the fusion choice alone.
  if (button == m_pHDRMode1Button) {
    setSilently(merge->m_pFusionComboBox, 0);
    // Light protection is only disabled, not unchecked, so its setting is back when the second
    // mode is chosen again.
    m_pHDRModeLightProtectButton->setEnabled(false);
  } else if (button == m_pHDRMode2Button) {
    setSilently(merge->m_pFusionComboBox, 1);
    m_pHDRModeLightProtectButton->setEnabled(true);
  }
  if (merge->m_pHDRModeLightProtectButton != nullptr) {
    // Copied after a mode click too, because the branches above may have changed the enabled
    // state. Signals are not blocked here, but setChecked() raises toggled at most, not clicked.
    merge->m_pHDRModeLightProtectButton->setChecked(m_pHDRModeLightProtectButton->isChecked());
    merge->m_pHDRModeLightProtectButton->setEnabled(m_pHDRModeLightProtectButton->isEnabled());
  }
  // The combo box was set silently, so the merge panel has to be told explicitly, and before the
  // merge is recomputed.
  merge->updateFusionMode();
  recomputeMergeAndStack();
}

void HDRPostProcessingDockWidget::hdrFusionMetricComboBoxIndexChanged(int) {
  HDROperatorDockWidget *merge = mergePanel();
  if (merge == nullptr) return;
  recordEventCode(QStringLiteral("0318_HDRSzenarioComboBox"));
  // The combo box's own index, whatever the signal carried.
  setSilently(merge->m_pFusionMetricComboBox, m_pHDRFusionMetricComboBox->currentIndex());
  merge->updateFusionMode();
  recomputeMergeAndStack();
}

// Runs the steps of recomputeMergeAndStack() one by one, so that the operator and the series also
// change while the previews are stopped. A negative index, as from an emptied list, is ignored.
void HDRPostProcessingDockWidget::HDRAlgorithmComboBoxIndexChanged(int index) {
  HDROperatorDockWidget *merge = mergePanel();
  if (index < 0 || merge == nullptr) return;
  recordEventCode(QStringLiteral("0317_HDRAlgorithmComboBox"));
  stopPresetPreviews();
  selectMergeOperator(index);
  prepareSeries();
  recalculateMerge();
  recomputeLive();
  restartPresetPreviews();
}

// The row serves directly as the operator's index. This panel's combo box is not moved: a caller
// that did not start from it sets it first, as the fusion profile handler does.
void HDRPostProcessingDockWidget::selectMergeOperator(int row) {
  if (HDROperatorDockWidget *merge = mergePanel()) merge->selectOperator(row);
}
