// The operator section of the HDR merge panel: the operator list, the
// parameter sliders, the smoothing shortcuts, the HDR presets and what the
// main window takes for a merge (kernel name and parameter table).
//
// Operator rows and preset indices may come from stored files: every
// operation checks a row against the listed operators and treats a preset
// index that is not a listed entry as the custom entry 0.

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <utility>

#include "engine/core/slots.h"
#include "engine/filters/neural/ai_maps.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "gui/panels/hdr_operator_definitions.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/hdr_operator_dock_support.h"
#include "gui/panels/hdr_presets.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"

using namespace OperatorDock;

namespace {

// Slot of the smoothing parameter.
constexpr int kSmoothingSlot = 4;
// Slots a preset sets.
constexpr int kPresetSlots = 5;
// The start preset, and the entry a chosen preset gives way to while its
// network operator is not offered.
constexpr int kStartPreset = 4;
constexpr int kFallbackPreset = 1;

// Fractions of the smoothing steps "scharf", "normal", "weich", "sehr weich"
// of an operator row.
std::array<float, 4> SmoothingSteps(int row) {
  if (row >= 1 && row <= 4) return {0.0f, 0.1f, 0.2f, 0.5f};
  if (row >= 5 && row <= 10) return {0.1f, 0.25f, 0.5f, 1.0f};
  if (row == 12) return {0.0f, 0.1f, 0.2f, 0.5f};
  if (row == 13 || row == 14) return {0.1f, 0.25f, 0.5f, 1.0f};
  if (row == 16) return {0.25f, 0.5f, 0.75f, 1.0f};
  return {0.0f, 0.25f, 0.5f, 0.75f};
}

}  // namespace

bool HDROperatorDockWidget::rowHasBlock(int row) const {
  return row >= 0 && static_cast<unsigned>(row) < m_iOperatorCount &&
         static_cast<size_t>(row) < m_OperatorSliders.size();
}

HDRSlider *HDROperatorDockWidget::operatorSlider(int row, int slot) const {
  if (!rowHasBlock(row) || slot < 0 || slot >= kOperatorSlotCount) return nullptr;
  return m_OperatorSliders[static_cast<size_t>(row)][static_cast<size_t>(slot)];
}

// ---- accessors ----

int HDROperatorDockWidget::getOperatorCount() const { return m_pOperatorList ? m_pOperatorList->count() : 0; }

int HDROperatorDockWidget::getCurrentOperatorIndex() const {
  return m_pOperatorList ? m_pOperatorList->currentRow() : 0;
}

QString HDROperatorDockWidget::getOperatorName(int row) const {
  const QListWidgetItem *item = m_pOperatorList ? m_pOperatorList->item(row) : nullptr;
  return item ? item->text() : QString();
}

QString HDROperatorDockWidget::getCurrentKernelName() const {
  const QListWidgetItem *item = m_pOperatorList ? m_pOperatorList->currentItem() : nullptr;
  return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::getParameters(float *table) const {
  if (table == nullptr) return;
  std::fill(table, table + kOperatorSlotCount * 256, 0.0f);
  const int row = getCurrentOperatorIndex();
  for (int slot = 0; slot < kOperatorSlotCount; ++slot)
    if (const HDRSlider *slider = operatorSlider(row, slot)) table[slot * 256] = slider->valueRel();
}

// ---- operator choice and parameters ----

namespace {
// `preferred` when that row is shown, else the first shown row (0 when
// none is).
int FirstShownRow(const QListWidget *list, int preferred) {
  const QListWidgetItem *item = list->item(preferred);
  if (item != nullptr && !item->isHidden()) return preferred;
  for (int row = 0; row < list->count(); ++row)
    if (!list->item(row)->isHidden()) return row;
  return 0;
}
}  // namespace

void HDROperatorDockWidget::operatorChanged() {
  if (presetDiffers()) m_pHDRPresetComboBox->setCurrentIndex(0);
  updateSmoothingComboBox();
}

void HDROperatorDockWidget::operatorSelected(int) {
  replaceUnofferedOperator();
  operatorChanged();
  m_pParameterGroupBox->setTitle(getOperatorName(getCurrentOperatorIndex()));
  OperatorDock::MirrorOperatorRow();
  emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged() {
  operatorChanged();
  emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem *item) {
  if (item == nullptr) return;
  resetOperatorParameters(m_pOperatorList->row(item));
  operatorChanged();
  emit operatorUpdated();
}

void HDROperatorDockWidget::selectOperator(int row) {
  if (row < 0 || row >= getOperatorCount()) return;
  {
    const QSignalBlocker block(m_pOperatorList);
    m_pOperatorList->setCurrentRow(row);
  }
  m_pParameterStack->setCurrentIndex(row);
  updateSmoothingComboBox();
  m_pParameterGroupBox->setTitle(getOperatorName(row));
  OperatorDock::MirrorOperatorRow();
  replaceUnofferedOperator();
}

bool HDROperatorDockWidget::isOperatorOffered(int row) const {
  const QListWidgetItem *item = m_pOperatorList != nullptr ? m_pOperatorList->item(row) : nullptr;
  return item != nullptr && !item->isHidden();
}

bool HDROperatorDockWidget::replaceUnofferedOperator() {
  if (m_pOperatorList == nullptr) return false;
  const QListWidgetItem *current = m_pOperatorList->currentItem();
  if (current == nullptr || !current->isHidden()) return false;
  const QString hidden = current->text();
  const int row = FirstShownRow(m_pOperatorList, HDRPresetOperatorRow(kFallbackPreset));
  {
    const QSignalBlocker block(m_pOperatorList);
    m_pOperatorList->setCurrentRow(row);
  }
  m_pParameterStack->setCurrentIndex(row);
  m_pParameterGroupBox->setTitle(getOperatorName(row));
  {
    const QSignalBlocker block(m_pHDRPresetComboBox);
    operatorChanged();
  }
  OperatorDock::MirrorOperatorRow();
  noteReplacement(hidden);
  return true;
}

void HDROperatorDockWidget::noteReplacement(const QString &hidden) {
  m_sReplacementNotice = tr("„%1“ braucht eine Modelldatei; „%2“ wird stattdessen verwendet.")
                             .arg(hidden, getOperatorName(getCurrentOperatorIndex()));
  announceReplacement();
}

void HDROperatorDockWidget::announceReplacement() {
  if (m_sReplacementNotice.isEmpty() || signalsBlocked()) return;
  const QString text = std::exchange(m_sReplacementNotice, QString());
  emit operatorReplaced(text);
}

bool HDROperatorDockWidget::showOperator(const QString &kernel, const float *table) {
  if (table == nullptr || m_pOperatorList == nullptr) return false;
  int row = -1;
  for (int i = 0; i < getOperatorCount() && row < 0; ++i)
    if (m_pOperatorList->item(i)->data(Qt::UserRole).toString() == kernel) row = i;
  if (!rowHasBlock(row)) return false;
  for (int slot = 0; slot < kOperatorSlotCount; ++slot) {
    HDRSlider *slider = operatorSlider(row, slot);
    if (slider == nullptr) continue;
    const QSignalBlocker block(slider);
    slider->setValueRel(table[slot * 256]);
  }
  selectOperator(row);
  const QSignalBlocker block(m_pHDRPresetComboBox);
  if (presetDiffers()) {
    m_pHDRPresetComboBox->setCurrentIndex(0);
    for (int i = 1; i < m_pHDRPresetComboBox->count() && i < kHDRPresetCount; ++i) {
      m_pHDRPresetComboBox->setCurrentIndex(i);
      if (!presetDiffers()) return true;
    }
    m_pHDRPresetComboBox->setCurrentIndex(0);
  }
  return true;
}

void HDROperatorDockWidget::resetOperatorParameters(int row) {
  if (!rowHasBlock(row)) return;
  for (HDRSlider *slider : m_OperatorSliders[static_cast<size_t>(row)]) {
    if (slider == nullptr) continue;
    const QSignalBlocker block(slider);
    slider->resetToDefault();
  }
}

void HDROperatorDockWidget::resetAllOperators() {
  for (unsigned row = 0; row < m_iOperatorCount; ++row) resetOperatorParameters(static_cast<int>(row));
  m_pOperatorList->setCurrentRow(FirstShownRow(m_pOperatorList, m_iOperatorCount > 1 ? 1 : 0));
  // When the row stays the same the list reports nothing: the smoothing
  // shortcut must still follow the reset slider.
  updateSmoothingComboBox();
  resetSigmoid();
}

void HDROperatorDockWidget::updateNetworkOperators() {
  if (m_pOperatorList == nullptr) return;
  for (int row = 0; row < getOperatorCount(); ++row) {
    QListWidgetItem *item = m_pOperatorList->item(row);
    const int slot = MP_AIKernelSlot(item->data(Qt::UserRole).toString().toLatin1().constData());
    if (slot >= 0) item->setHidden(MP_UI_IsAIBufferLoaded(slot) == 0);
  }
  const QListWidgetItem *current = m_pOperatorList->currentItem();
  if (current != nullptr && current->isHidden()) m_pOperatorList->setCurrentRow(FirstShownRow(m_pOperatorList, 0));
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem *item) {
  if (item == nullptr) return;
  const QByteArray key = (QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString()).toUtf8();
  m_pOperatorList->setToolTip(WrapTip(QCoreApplication::translate(kOperatorDefinitionsContext, key.constData())));
}

// ---- presets ----

namespace {
// The preset record of a combo box entry; an entry that is not listed (or
// none, -1) counts as the custom entry 0.
int ListedPresetIndex(const GUI::CComboBox *box, int index) {
  return index >= 0 && index < box->count() && index < kHDRPresetCount ? index : 0;
}
}  // namespace

void HDROperatorDockWidget::comboBoxIndexChanged(int index) {
  const SHDRPreset &preset = HDRPresetFor(ListedPresetIndex(m_pHDRPresetComboBox, index));
  const int row = static_cast<int>(preset.op);
  if (row < 0 || !rowHasBlock(row)) return;
  if (m_pOperatorList->item(row)->isHidden()) {
    // A preset of an operator that is not offered is not applied: the entry
    // that stands in for the start preset is, and the panel says so.
    const QString hidden = m_pOperatorList->item(row)->text();
    if (index != kFallbackPreset && isOperatorOffered(HDRPresetOperatorRow(kFallbackPreset))) {
      m_pHDRPresetComboBox->setCurrentIndex(kFallbackPreset);
    } else {
      const QSignalBlocker block(m_pHDRPresetComboBox);
      operatorChanged();
    }
    noteReplacement(hidden);
    return;
  }
  for (int slot = 0; slot < kPresetSlots; ++slot)
    if (HDRSlider *slider = operatorSlider(row, slot)) slider->setValueRel(preset.fractions[slot]);
  m_pOperatorList->setCurrentRow(row);
  updateSmoothingComboBox();
  emit operatorUpdated();
}

bool HDROperatorDockWidget::presetDiffers() const {
  const SHDRPreset &preset =
      HDRPresetFor(ListedPresetIndex(m_pHDRPresetComboBox, m_pHDRPresetComboBox->currentIndex()));
  const int row = static_cast<int>(preset.op);
  bool differs = false;
  if (row >= 0)
    for (int slot = 0; slot < kPresetSlots; ++slot)
      if (const HDRSlider *slider = operatorSlider(row, slot))
        if (slider->valueRel() != preset.fractions[slot]) differs = true;  // exact, as the table stores it
  return row == getCurrentOperatorIndex() ? differs : true;
}

void HDROperatorDockWidget::ResetPreset() {
  if (m_pHDRPresetComboBox->count() <= kStartPreset) return;
  if (isOperatorOffered(HDRPresetOperatorRow(kStartPreset))) {
    // Applied even when the entry stays: its sliders may have been moved
    // silently since it was chosen.
    if (m_pHDRPresetComboBox->currentIndex() == kStartPreset)
      comboBoxIndexChanged(kStartPreset);
    else
      m_pHDRPresetComboBox->setCurrentIndex(kStartPreset);
    OperatorDock::MirrorOperatorRow();
    return;
  }
  // Entry 4 pairs a network operator. Without its model the panel is left
  // as a start without the model leaves it: the first offered operator at
  // its defaults, under the custom entry.
  const int row = FirstShownRow(m_pOperatorList, 0);
  resetOperatorParameters(row);
  {
    const QSignalBlocker block(m_pHDRPresetComboBox);
    m_pHDRPresetComboBox->setCurrentIndex(0);
  }
  selectOperator(row);
}

// ---- smoothing ----

void HDROperatorDockWidget::updateSmoothingComboBox() {
  const int row = getCurrentOperatorIndex();
  m_pSmoothingGroupBox->setTitle(getOperatorName(row) + QLatin1Char(' ') + tr("Glättung"));
  const QSignalBlocker block(m_pSmoothingComboBox);
  m_pSmoothingComboBox->clear();
  m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
  if (row <= 0) {
    m_pSmoothingComboBox->setEnabled(false);
    return;
  }
  m_pSmoothingComboBox->setEnabled(true);
  const std::array<float, 4> steps = SmoothingSteps(row);
  const char *const names[4] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"), QT_TR_NOOP("weich"),
                                QT_TR_NOOP("sehr weich")};
  for (int i = 0; i < 4; ++i) m_pSmoothingComboBox->addItem(tr(names[i]), steps[static_cast<size_t>(i)]);
  const HDRSlider *smoothing = operatorSlider(row, kSmoothingSlot);
  if (smoothing == nullptr) return;
  const float f = smoothing->valueRel();
  for (int i = 0; i < 4; ++i)
    if (std::abs(f - steps[static_cast<size_t>(i)]) < 0.01f) {
      m_pSmoothingComboBox->setCurrentIndex(i + 1);
      break;
    }
}

void HDROperatorDockWidget::smoothingSelected(int index) {
  if (index <= 0) return;
  if (HDRSlider *smoothing = operatorSlider(getCurrentOperatorIndex(), kSmoothingSlot))
    smoothing->setValueRel(m_pSmoothingComboBox->itemData(index).toFloat());
  {
    const QSignalBlocker block(m_pHDRPresetComboBox);
    m_pHDRPresetComboBox->setCurrentIndex(0);
  }
  emit operatorUpdated();
}
