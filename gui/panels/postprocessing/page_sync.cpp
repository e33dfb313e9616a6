// Keeping a parameter page and the stack's operator records in step:
// loading a record into its page, resetting a record to the page's
// defaults, and writing every change on the page back into the current
// record.

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include <cmath>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"

namespace {
// Thresholds below which a change is written but does not rerun the stack.
constexpr float kSliderThreshold = 0.0002f;
// Applied to the blend method of a combo slot. Methods are whole numbers, so a switch from 3 to 4
// is far above the limit and counts as a change.
constexpr float kBlendThreshold = 0.002f;
// Applied to the opacity as the spin box delivers it, on the scale where resetOperator writes 100,
// not as a fraction of 1.
constexpr float kOpacityThreshold = 0.001f;

// Either side not a number counts as a difference.
bool differs(float a, float b) { return std::isnan(a) || std::isnan(b) || a != b; }
// The limit itself counts as moved. With 0.0002, a slider going from 0.5 to 0.5001 has not moved,
// and one going to 0.5003 has. A value that is not a number counts as moved, because a plain
// comparison with it would be false and hide the change.
bool movedBy(float a, float b, float threshold) {
  return std::isnan(a) || std::isnan(b) || std::fabs(a - b) >= threshold;
}

// Copies a slot's values into a picker. Points lie as x, y pairs, so point j takes values 2j and
// 2j + 1: spline point 5 comes from values 10 and 11, which makes the 12 values
// parameterValueChanged compares for a spline.
void loadPicker(HDRPositionPicker *picker, int kind, const float *values) {
  switch (kind) {
    case ePOS: picker->setPosition(values[0], values[1], 0); break;
    case eSPLINE:
      for (int j = 0; j < 6; ++j) picker->setPosition(values[2 * j], values[2 * j + 1], j);
      break;
    // The picker's colour comes from values 2 to 4. Values 0 and 1 are not loaded here, although
    // parameterValueChanged compares and stores them too.
    case eCOLOR: picker->setColor(values[2], values[3], values[4]); break;
    case eLINE:
      picker->setPosition(values[0], values[1], 0);
      picker->setPosition(values[2], values[3], 1);
      break;
    case eGEO:
      for (int j = 0; j < HDRPositionPicker::kValues / 2; ++j) picker->setPosition(values[2 * j], values[2 * j + 1], j);
      break;
    default: return;
  }
  picker->updatePreview();
  // Comes after the loop above because the preset is matched against the whole curve, which needs
  // its six points in place.
  if (kind == eSPLINE) picker->matchCurvePreset();
}

// Shows a combo slot: value 0 is the method, value 1 the opacity. Signals of both controls are
// blocked, so that loading a record is not taken for an edit and written back half loaded.
void loadCombo(GUI::CComboBox *combo, GUI::CDoubleSpinBox *opacity, const float *values) {
  {
    const QSignalBlocker block(combo);
    const int method = static_cast<int>(values[0]);
    // The search moves the current index as it goes and stops on the match. With item data 0, 3,
    // 5, method 3 ends at index 1; an unknown method 7 ends on the last entry, index 2.
    for (int i = 0; i < combo->count(); ++i) {
      combo->setCurrentIndex(i);
      if (combo->itemData(i, Qt::UserRole).toInt() == method) break;
    }
  }
  combo->update();
  {
    const QSignalBlocker block(opacity);
    opacity->setValue(values[1]);
  }
  opacity->update();
}

// The picker list of a slot kind on a page.
const QList<HDRPositionPicker *> *pickersOf(const SOperatorPage &page, int kind) {
  // Sliders and combos give null. Callers handle those two kinds before asking, which is why they
  // use the result without a null check.
  switch (kind) {
    case ePOS: return &page.positionPickers;
    case eLINE: return &page.linePickers;
    case eSPLINE: return &page.splinePickers;
    case eCOLOR: return &page.colorPickers;
    case eGEO: return &page.geometryPickers;
    default: return nullptr;
  }
}
}  // namespace

// Gives -1 for a row outside the list and for an entry marked unavailable, so callers test for a
// negative page before they call operatorPage.
int HDRPostProcessingPanel::pageOfRow(int row) const {
  const QListWidgetItem *entry = m_pStackList->item(row);
  if (!entry || isUnavailableEntry(entry)) return -1;
  return findStackOperatorIndex(row);
}

// Shares the record's slots out by kind: the n-th slot of a kind goes to the n-th control of that
// kind. Slots slider, combo, slider fill slider 0, combo 0 and slider 1. A slot without a matching
// control is skipped.
void HDRPostProcessingPanel::loadPage(int pageIndex, const SPostProcessingOperator &op, bool *hasRadius) {
  const SOperatorPage &page = operatorPage(pageIndex);
  int used[7] = {};
  for (const SOperatorParameter &slot : op.pfValues) {
    const int kind = slot.eType;
    // Must stay ahead of the count below, since the kind is used as an index into the counters.
    if (kind < eSLIDER || kind > eGEO) continue;
    const int n = used[kind]++;
    if (kind == eSLIDER) {
      if (n >= page.sliders.size()) continue;
      HDRSlider *slider = page.sliders.at(n);
      slider->setValueRelAsBaseline(slot.fValues[0]);
      // The flag is raised here and not cleared, so the caller has to start it at false.
      if (slider->isRadius) *hasRadius = true;
    } else if (kind == eCOMBO) {
      if (n >= page.comboBoxes.size()) continue;
      loadCombo(page.comboBoxes.at(n), page.opacitySpinBoxes.at(n), slot.fValues);
    } else {
      const QList<HDRPositionPicker *> *pickers = pickersOf(page, kind);
      if (n >= pickers->size()) continue;
      loadPicker(pickers->at(n), kind, slot.fValues);
    }
  }
}

void HDRPostProcessingPanel::selectOperator(int row) {
  // The list reports row -1 when it has no current entry, and that signal is ignored. A direct
  // call with a negative row goes on and is clamped to the first entry.
  if (sender() == m_pStackList && row < 0) return;
  bool hasRadius = false;
  const int count = m_pStackList->count();
  if (count == 0) {
    ApplyToolbarState();
  } else {
    // With three entries, row 7 becomes 2 and row -1 becomes 0. The clamp needs a count above
    // zero, which the branch ensures.
    row = std::clamp(row, 0, count - 1);
    const int page = pageOfRow(row);
    // An operator the catalogue does not know has no page to show.
    m_pParameterPages->setVisible(page >= 0);
    if (page >= 0) m_pParameterPages->setCurrentIndex(page);
    ApplyToolbarState();
    {
      // Without the blocker, setting the row would make the list report a row change and could
      // enter this method again.
      const QSignalBlocker block(m_pStackList);
      m_pStackList->setCurrentRow(row);
    }
    // The record list is checked separately from the list widget, because the row was clamped to
    // the widget's count and not to the number of records.
    if (page >= 0 && m_pPostProcessing && row < m_pPostProcessing->m_vOperators.size())
      loadPage(page, m_pPostProcessing->m_vOperators.at(row), &hasRadius);
  }
  rebuildCheckStates();
  fitContentToPage();
  m_pRadiusDisplayButton->setEnabled(hasRadius);
  // Without a radius slider on the page, a radius left over from the operator shown before is set
  // back to zero.
  if (!hasRadius) MP_UI_SetRadiusDisplayValue(0.0f);
  QCoreApplication::processEvents();
  repaintPreview();
}

// Resets the record and the page's controls together, pairing them by kind as loadPage does. The
// early returns come before any write, so an item without a record or a page leaves both
// untouched.
void HDRPostProcessingPanel::resetOperator(QListWidgetItem *item) {
  if (!item || !m_pPostProcessing) return;
  const int row = m_pStackList->row(item);
  if (row < 0 || row >= m_pPostProcessing->m_vOperators.size()) return;
  const int pageIndex = isUnavailableEntry(item) ? -1 : findOperatorIndex(item->data(Qt::UserRole).toUInt());
  if (pageIndex < 0) return;
  const SOperatorPage &page = operatorPage(pageIndex);
  int used[7] = {};
  for (SOperatorParameter &slot : m_pPostProcessing->m_vOperators[row].pfValues) {
    const int kind = slot.eType;
    if (kind < eSLIDER || kind > eGEO) continue;
    const int n = used[kind]++;
    if (kind == eSLIDER) {
      if (n >= page.sliders.size()) continue;
      slot.fValues[0] = page.sliders.at(n)->defaultValueRel();
      page.sliders.at(n)->setValueRelAsBaseline(slot.fValues[0]);
    } else if (kind == eCOMBO) {
      if (n >= page.comboBoxes.size()) continue;
      GUI::CComboBox *combo = page.comboBoxes.at(n);
      GUI::CDoubleSpinBox *opacity = page.opacitySpinBoxes.at(n);
      {
        // Both controls stay silent until the pair is set; a signal in between could store the new
        // method with the old opacity.
        const QSignalBlocker blockCombo(combo);
        const QSignalBlocker blockOpacity(opacity);
        combo->setCurrentIndex(0);
        opacity->setValue(100);
      }
      // The record takes the method number held in the first entry's data, not its index: if that
      // entry carries 4, the slot gets 4.
      slot.fValues[0] = static_cast<float>(combo->itemData(0, Qt::UserRole).toInt());
      slot.fValues[1] = static_cast<float>(opacity->value());
    } else {
      const QList<HDRPositionPicker *> *pickers = pickersOf(page, kind);
      if (n >= pickers->size()) continue;
      pickers->at(n)->copyDefaultCurve(slot.fValues);
      loadPicker(pickers->at(n), kind, slot.fValues);
    }
  }
  // An unticked operator gets its new values without a rerun.
  if (item->checkState() == Qt::Checked) recompute();
  refreshLayerEffectCaptions();
  updateListHeader();
}

// Finds the control that sent the signal and writes its values into the current record. The slot
// position is the count of controls of the earlier kinds plus the control's own index, in the
// order sliders, position, line, spline, colour, combo, geometry. With two sliders, one position
// picker and a combo, the combo is slot 2 + 1 + 0 = 3.
void HDRPostProcessingPanel::parameterValueChanged() {
  if (m_pStackList->count() == 0 || !m_pPostProcessing) return;
  const int row = m_pStackList->currentRow();
  if (row < 0 || row >= m_pPostProcessing->m_vOperators.size()) return;
  const int pageIndex = pageOfRow(row);
  if (pageIndex < 0) return;
  const SOperatorPage &page = operatorPage(pageIndex);
  const bool ticked = m_pStackList->item(row)->checkState() == Qt::Checked;
  QObject *source = sender();
  COperatorParameters &operatorSlots = m_pPostProcessing->m_vOperators[row].pfValues;

  // The slot of control n of a kind: the controls of the kinds before it, then n.
  auto slotFor = [&operatorSlots](int first, int n, int kind) -> SOperatorParameter * {
    const int index = first + n;
    // A slot outside the record or of another kind gives null, so a record laid out differently
    // from the page is not overwritten with values of the wrong kind.
    if (n < 0 || index >= operatorSlots.size() || operatorSlots[index].eType != kind) return nullptr;
    return &operatorSlots[index];
  };
  bool changed = false;
  bool found = false;
  int first = 0;

  const int sliderIndex = page.sliders.indexOf(qobject_cast<HDRSlider *>(source));
  if (sliderIndex >= 0) {
    found = true;
    if (SOperatorParameter *slot = slotFor(first, sliderIndex, eSLIDER)) {
      const float value = page.sliders.at(sliderIndex)->valueRel();
      // Compared before the new value is stored below; after the store the difference would be
      // zero.
      changed = movedBy(slot->fValues[0], value, kSliderThreshold);
      slot->fValues[0] = value;
    }
  }
  first += page.sliders.size();

  auto *picker = qobject_cast<HDRPositionPicker *>(source);
  // The last column is how many leading values decide whether something changed: one point is 2,
  // two points 4, six points 12. The store still lets the picker copy its points straight into the
  // slot.
  const struct {
    const QList<HDRPositionPicker *> *list;
    int kind;
    int compared;
  } pickerKinds[] = {{&page.positionPickers, ePOS, 2},
                     {&page.linePickers, eLINE, 4},
                     {&page.splinePickers, eSPLINE, 12},
                     {&page.colorPickers, eCOLOR, 5}};
  for (const auto &kind : pickerKinds) {
    const int n = found || !picker ? -1 : kind.list->indexOf(picker);
    if (n >= 0) {
      found = true;
      if (SOperatorParameter *slot = slotFor(first, n, kind.kind)) {
        float values[HDRPositionPicker::kValues];
        picker->copyPoints(values);
        for (int i = 0; i < kind.compared; ++i) changed |= differs(slot->fValues[i], values[i]);
        picker->copyPoints(slot->fValues);
      }
    }
    // Runs for kinds without a match too, since the kinds that follow count their slots from here.
    first += kind.list->size();
  }

  // A combo and the opacity box at the same index share one slot. Whichever of them sent the
  // signal, both values are read and stored.
  int comboIndex = found ? -1 : page.comboBoxes.indexOf(qobject_cast<GUI::CComboBox *>(source));
  if (comboIndex < 0 && !found) comboIndex = page.opacitySpinBoxes.indexOf(qobject_cast<GUI::CDoubleSpinBox *>(source));
  if (comboIndex >= 0) {
    found = true;
    if (SOperatorParameter *slot = slotFor(first, comboIndex, eCOMBO)) {
      const float method = static_cast<float>(page.comboBoxes.at(comboIndex)->currentData(Qt::UserRole).toInt());
      const float opacity = static_cast<float>(page.opacitySpinBoxes.at(comboIndex)->value());
      changed = movedBy(slot->fValues[0], method, kBlendThreshold) || movedBy(slot->fValues[1], opacity, kOpacityThreshold);
      slot->fValues[0] = method;
      slot->fValues[1] = opacity;
      refreshLayerEffectCaptions();
    }
  }
  first += page.comboBoxes.size();

  // Geometry slots follow the combo slots, so these pickers cannot join the table above and are
  // looked up once the combos are counted.
  const int geometryIndex = found || !picker ? -1 : page.geometryPickers.indexOf(picker);
  if (geometryIndex >= 0) {
    found = true;
    if (SOperatorParameter *slot = slotFor(first, geometryIndex, eGEO)) {
      float values[HDRPositionPicker::kValues];
      picker->copyPoints(values);
      for (int i = 0; i < HDRPositionPicker::kValues; ++i) changed |= differs(slot->fValues[i], values[i]);
      picker->copyPoints(slot->fValues);
    }
  }
  if (!found) return;

  // The modified mark needs a real change on a ticked operator. The signal below goes out for a
  // ticked operator even when the change stayed under its threshold.
  if (changed && ticked) m_pPostProcessing->m_bModified = true;
  if (ticked) emit updateCurrentPostProcessing();
}

// Opacity changes are dropped while a calculation runs. The plain call keeps sender() pointing at
// the spin box, which parameterValueChanged needs to find the slot.
void HDRPostProcessingPanel::opactiySpinBoxValueChanged() {
  if (MP_UI_GetCalcRunning() == 1) return;
  parameterValueChanged();
}
