// Editing the attached operator stack through the applied list: adding,
// copying and removing operators, ticking them singly or in groups, and
// reordering. Entry i of the list always belongs to operator i of the stack.

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QFont>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/dialogs.h"
#include "kit/text_helpers.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/main_window_hooks.h"

namespace {
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

// The user role holds the operator's kernel hash, by which findOperatorIndex() finds its catalogue
// record.
unsigned hashOf(const QListWidgetItem *entry) { return entry->data(Qt::UserRole).toUInt(); }

// Marks an applied entry whose operator the catalogue does not know.
constexpr int kUnavailableRole = Qt::UserRole + 1;
}  // namespace

// Ordinary entries never get this role. Their data is an invalid variant, which reads as false.
bool HDRPostProcessingPanel::isUnavailableEntry(const QListWidgetItem *entry) {
  return entry != nullptr && entry->data(kUnavailableRole).toBool();
}

// Needs the lists and the filter buttons to exist, and must run once only: a second call would
// connect each slot twice, and one double click would then add two operators.
void HDRPostProcessingPanel::connectStackEditing() {
  connect(m_pTonemappingList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingPanel::addNewOperator);
  connect(m_pPostProcessList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingPanel::addNewOperator);
  connect(m_pStackList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingPanel::removeOperator);
  connect(m_pStackList, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingPanel::removeOperator);
  connect(m_pStackList, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPostProcessingPanel::removeAllOperators);
  connect(m_pStackList, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingPanel::copyOperator);
  connect(m_pStackList, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingPanel::resetOperator);
  // itemChanged also fires for changes of text, font or colour, so the slot compares the tick with
  // m_checkStates before it recomputes.
  connect(m_pStackList, &QListWidget::itemChanged, this, &HDRPostProcessingPanel::operatorItemChanged);
  connect(m_pStackList, &QListWidget::currentRowChanged, this, &HDRPostProcessingPanel::selectOperator);
  connect(m_pStackList, &_QListWidget::orderChanged, this, &HDRPostProcessingPanel::operatorOrderChanged);
  // The context menu clicks the buttons instead of calling the slot, because
  // choosenFilterButtonClicked() tells the four actions apart by its sender. A disabled button
  // ignores such a click.
  connect(m_pStackList, &_QListWidget::contextFilterAllActivate, m_pAllActiveButton, &QPushButton::click);
  connect(m_pStackList, &_QListWidget::contextFilterAllToggle, m_pUpToSelectedButton, &QPushButton::click);
  connect(m_pStackList, &_QListWidget::contextFilterAllSingle, m_pOnlySelectedButton, &QPushButton::click);
  connect(m_pStackList, &_QListWidget::contextFilterAllDeactivate, m_pAllInactiveButton, &QPushButton::click);
  for (GUI::CPushButton *button : {m_pAllActiveButton, m_pUpToSelectedButton, m_pOnlySelectedButton, m_pAllInactiveButton})
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingPanel::choosenFilterButtonClicked);
}

// Only marks the stack and emits the signal; the computing is left to whoever is connected. A live
// call, as in the sweep, also sets the force flag.
void HDRPostProcessingPanel::recompute(bool live) {
  if (!m_pPostProcessing) return;
  m_pPostProcessing->m_bModified = true;
  if (live) m_pPostProcessing->m_bForceUpdate = true;
  emit updateCurrentPostProcessing();
}

// m_checkStates mirrors the ticks row by row. It has to be rebuilt after rows move or disappear,
// and after ticks set with signals blocked, or operatorItemChanged() compares against the wrong
// row.
void HDRPostProcessingPanel::rebuildCheckStates() {
  m_checkStates.clear();
  for (int row = 0; row < m_pStackList->count(); ++row)
    m_checkStates.append(m_pStackList->item(row)->checkState() == Qt::Checked);
}

// Returns true without asking only if the option's check box exists and is unticked. If the window
// or the box is missing, the question is asked.
bool HDRPostProcessingPanel::confirmRemoval(const QString &title, const QString &text) {
  if (g_pOptionsWindow != nullptr && g_pOptionsWindow->m_pAutoSafeBoxCheckBox != nullptr &&
      !g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked())
    return true;
  HDRMessageBox box(this, QMessageBox::Question, title, text, dockTr("Ja"), dockTr("Nein"));
  // Operator names come from add-on documents too: the text is rich text
  // with the name escaped.
  box.setTextFormat(Qt::RichText);
  box.setStyleSheet(GUI::TwoButtonBoxSheet());
  box.exec();
  return box.isYesClicked();
}

// Puts a copy into the applied list, so the item passed in stays where it is and may even be a
// local one. The list owns the copy.
QListWidgetItem *HDRPostProcessingPanel::appendEntry(QListWidgetItem *item) {
  auto *entry = new QListWidgetItem(*item);
  entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                  Qt::ItemIsDragEnabled);
  // Flags and tick are set before the entry joins the list, so no itemChanged reaches
  // operatorItemChanged() from here.
  entry->setCheckState(Qt::Checked);
  m_pStackList->addItem(entry);
  return entry;
}

// Adds only the list entry, for an operator that is already in the stack, as attachStack() needs
// it. A new operator goes through addNewOperator(), which also appends the record.
QListWidgetItem *HDRPostProcessingPanel::addOperator(QListWidgetItem *item, bool select) {
  if (!item || !m_pPostProcessing) return nullptr;
  QListWidgetItem *entry = appendEntry(item);
  if (select) {
    selectOperator(m_pStackList->count() - 1);
    ApplyToolbarState();
  }
  refreshLayerEffectCaptions();
  return entry;
}

// Adds a catalogue operator at the end of the stack, ticked and with its template values. Returns
// null if the hash is not in the catalogue, before anything has been changed.
QListWidgetItem *HDRPostProcessingPanel::addNewOperator(QListWidgetItem *item) {
  if (!item || !m_pPostProcessing) return nullptr;
  const int c = findOperatorIndex(hashOf(item));
  if (c < 0) return nullptr;
  recordEventCode(QStringLiteral("0702_AddNewEffect"));
  SPostProcessingOperator record = m_catalogueOperators.at(c);
  record.bActive = true;
  record.pfValues = templateSlots(c);
  // The record goes in before the entry and before the selection, so that the page loaded for the
  // new row finds its operator.
  m_pPostProcessing->m_vOperators.append(record);
  QListWidgetItem *entry = appendEntry(item);
  selectOperator(m_pStackList->count() - 1);
  ApplyToolbarState();
  refreshLayerEffectCaptions();
  recompute();
  updateListHeader();
  // Added although it cannot work: the info area says why, once, after
  // the run the addition started.
  const QString unavailable = unavailableText(m_catalogueItems.at(c));
  if (!unavailable.isEmpty()) emit unavailableNotice(unavailable);
  return entry;
}

// The copy goes to the end of the stack, not next to its source. It takes its values from the
// source's record and the rest from the catalogue, and it is active even if the source is
// unticked.
QListWidgetItem *HDRPostProcessingPanel::copyOperator(QListWidgetItem *item) {
  if (!item || !m_pPostProcessing) return nullptr;
  const int row = m_pStackList->row(item);
  if (row < 0 || row >= m_pPostProcessing->m_vOperators.size()) return nullptr;
  // An operator the catalogue does not know has no header to copy from.
  const int c = findOperatorIndex(hashOf(item));
  if (c < 0 || isUnavailableEntry(item)) return nullptr;
  recordEventCode(QStringLiteral("0705_CopyEffect"));
  SPostProcessingOperator record = m_catalogueOperators.at(c);
  record.bActive = true;
  record.pfValues = m_pPostProcessing->m_vOperators.at(row).pfValues;
  m_pPostProcessing->m_vOperators.append(record);
  QListWidgetItem *entry = appendEntry(item);
  selectOperator(m_pStackList->count() - 1);
  ApplyToolbarState();
  refreshLayerEffectCaptions();
  recompute();
  updateListHeader();
  return entry;
}

void HDRPostProcessingPanel::removeOperator(QListWidgetItem *item) {
  if (!item || !m_pPostProcessing) return;
  const int row = m_pStackList->row(item);
  if (row < 0 || row >= m_pPostProcessing->m_vOperators.size()) return;
  if (!confirmRemoval(dockTr("Operator entfernen"),
                      dockTr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(GUI::RichName(item->text())))) {
    updateListHeader();
    return;
  }
  recordEventCode(QStringLiteral("0703_RemoveEffect"));
  // Has to be read now, because the entry is deleted a few lines below.
  const bool ticked = item->checkState() == Qt::Checked;
  // Record and entry go together before the page of the new current entry
  // is loaded, so no page ever shows the removed operator's values.
  m_pPostProcessing->m_vOperators.removeAt(row);
  {
    // Taking the current entry out would otherwise emit currentRowChanged and load a page in the
    // middle of the removal. The selection is made explicitly afterwards.
    const QSignalBlocker block(m_pStackList);
    // takeItem() hands the entry over to the caller, so it has to be deleted here.
    delete m_pStackList->takeItem(row);
  }
  const int count = m_pStackList->count();
  int current = m_pStackList->currentRow();
  // Falls to the entry that moved up, or to the new last one: removing row 4 of five entries gives
  // min(4, 3) = 3. With an empty list it stays -1.
  if (current < 0 && count > 0) current = std::min(row, count - 1);
  selectOperator(current);
  ApplyToolbarState();
  // An unticked operator was not active, so removing it does not call for a new result.
  if (ticked) recompute();
  rebuildCheckStates();
  updateListHeader();
}

void HDRPostProcessingPanel::removeAllOperators() {
  if (!m_pPostProcessing) return;
  if (!confirmRemoval(dockTr("Alle Operatoren entfernen"), dockTr("Sollen alle Operatoren aus der Liste entfernt werden?")))
    return;
  recordEventCode(QStringLiteral("0704_RemoveAllEffects"));
  clearOperatorStack();
}

// Empties list and stack without asking; the question belongs to removeAllOperators().
void HDRPostProcessingPanel::clearOperatorStack() {
  if (!m_pPostProcessing) return;
  {
    const QSignalBlocker block(m_pStackList);
    // Runs from the last row up, so the rows still to be removed keep their numbers in both the
    // list and the stack.
    for (int row = m_pStackList->count() - 1; row >= 0; --row) {
      delete m_pStackList->takeItem(row);
      if (row < m_pPostProcessing->m_vOperators.size()) m_pPostProcessing->m_vOperators.removeAt(row);
      ApplyToolbarState();
    }
  }
  selectOperator(-1);
  recompute();
  rebuildCheckStates();
  updateListHeader();
}

void HDRPostProcessingPanel::operatorItemChanged(QListWidgetItem *item) {
  if (!item || !m_pPostProcessing) return;
  const int row = m_pStackList->row(item);
  if (row < 0 || row >= m_pPostProcessing->m_vOperators.size()) return;
  const bool ticked = item->checkState() == Qt::Checked;
  // The operator's flag always follows the tick, even when the comparison below finds nothing to
  // recompute.
  m_pPostProcessing->m_vOperators[row].bActive = ticked;
  while (m_checkStates.size() <= row) m_checkStates.append(!ticked);
  // A row the mirror did not cover yet has just been filled with the opposite of its tick, so its
  // first report counts as a change. Later reports with the same tick do not recompute.
  if (m_checkStates.at(row) != ticked) recompute();
  m_checkStates[row] = ticked;
  updateListHeader();
}

// Brings the stack into the order the list already shows. Entry i of g_reorderMap is the former
// index of the operator now at place i: with {2, 0, 1}, the stack A, B, C becomes C, A, B.
void HDRPostProcessingPanel::operatorOrderChanged() {
  if (!m_pPostProcessing) return;
  QVector<SPostProcessingOperator> &operators = m_pPostProcessing->m_vOperators;
  // A copy, not a reference, because the stack is cleared and refilled from it below.
  const QVector<SPostProcessingOperator> before = operators;
  // A map that does not name every operator exactly once leaves the stack
  // as it was rather than losing or doubling one.
  QList<bool> used(before.size(), false);
  bool complete = g_reorderMap.size() == before.size();
  for (int i = 0; complete && i < g_reorderMap.size(); ++i) {
    const int from = g_reorderMap.at(i);
    // With {0, 0, 2} the second entry fails, as operator 0 is already used, and the loop ends with
    // complete false.
    complete = from >= 0 && from < before.size() && !used.at(from);
    if (complete) used[from] = true;
  }
  if (complete) {
    operators.clear();
    for (int from : g_reorderMap) operators.append(before.at(from));
    // A drop may have made another row current while list and stack
    // disagreed: the page is loaded again from the record now at that row.
    const int current = m_pStackList->currentRow();
    if (current >= 0) selectOperator(current);
  }
  rebuildCheckStates();
  const QListWidgetItem *current = m_pStackList->currentItem();
  // Moving an unticked operator leaves the sequence of the active ones as it was, so an unticked
  // current entry asks for no recompute.
  if (current && current->checkState() == Qt::Checked) recompute();
}

// Sets all ticks at once, depending on which of the four buttons sent the signal. From any other
// sender the ticks stay as they are.
void HDRPostProcessingPanel::choosenFilterButtonClicked() {
  if (!m_pPostProcessing) return;
  const QObject *source = sender();
  {
    // Without the block each changed tick would run operatorItemChanged() and recompute. Blocked,
    // the mirror and the operators' flags have to be updated by hand below, followed by a single
    // recompute.
    const QSignalBlocker block(m_pStackList);
    const int count = m_pStackList->count();
    int last = 0;
    // The lowest selected row counts: with rows 1 and 3 selected, "up to selected" ticks rows 0 to
    // 3. With no selection last stays 0, and only the first row is ticked.
    for (const QListWidgetItem *entry : m_pStackList->selectedItems()) last = std::max(last, m_pStackList->row(entry));
    for (int row = 0; row < count; ++row) {
      QListWidgetItem *entry = m_pStackList->item(row);
      bool on = entry->checkState() == Qt::Checked;
      if (source == m_pAllActiveButton) on = true;
      else if (source == m_pUpToSelectedButton) on = row <= last;
      else if (source == m_pOnlySelectedButton) on = entry->isSelected();
      else if (source == m_pAllInactiveButton) on = false;
      entry->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
  }
  rebuildCheckStates();
  QVector<SPostProcessingOperator> &operators = m_pPostProcessing->m_vOperators;
  for (int i = 0; i < operators.size() && i < m_checkStates.size(); ++i) operators[i].bActive = m_checkStates.at(i);
  recompute();
  updateListHeader();
}

// Fills the list from the given stack, or empties it for null. The panel keeps only the pointer
// and does not take the stack over. This method does not call recompute() itself.
void HDRPostProcessingPanel::attachStack(CPostProcessing *stack, CExposureSeries *series) {
  m_pPostProcessing = stack;
  m_pPickerStack = stack;
  {
    // The new stack is already set while the list still shows the old entries, so signals from
    // clearing must not reach the editing slots.
    const QSignalBlocker block(m_pStackList);
    m_pStackList->clear();
  }
  m_checkStates.clear();
  if (!stack) {
    selectOperator(-1);
    updateListHeader();
    return;
  }
  QVector<SPostProcessingOperator> &operators = stack->m_vOperators;
  const int count = operators.size();
  for (int i = 0; i < count; ++i) {
    const SPostProcessingOperator &op = operators.at(i);
    // A record without a stored hash gets it computed from its kernel.
    const unsigned hash = op.uiKernelHash != 0 ? op.uiKernelHash : CPostProcessing::kernelHash(op.Kernel);
    const int c = findOperatorIndex(hash);
    if (c >= 0) {
      // Only the last entry is selected while filling, so page and toolbar are updated once and
      // not for each operator.
      addOperator(m_catalogueItems.at(c), i == count - 1);
      continue;
    }
    // Not in the catalogue: shown under its stored name, greyed, and
    // neither edited nor copied; it keeps its place and its values.
    QListWidgetItem unknown(op.name.isEmpty() ? op.Kernel : op.name);
    unknown.setData(Qt::UserRole, static_cast<uint>(hash));
    unknown.setData(kUnavailableRole, true);
    unknown.setForeground(Qt::gray);
    QFont font = unknown.font();
    font.setItalic(true);
    unknown.setFont(font);
    // addOperator() copies the local item, so it may go out of scope here.
    addOperator(&unknown, i == count - 1);
  }
  {
    // The entries were all added ticked. Unticking the inactive ones with signals blocked keeps
    // this from counting as an edit, which would recompute and mark the stack as modified.
    const QSignalBlocker block(m_pStackList);
    for (int row = 0; row < m_pStackList->count() && row < count; ++row) {
      QListWidgetItem *entry = m_pStackList->item(row);
      // Known operators take over the catalogue's current text as their name, while unavailable
      // ones keep the name stored with them.
      if (!isUnavailableEntry(entry)) operators[row].name = entry->text();
      if (!operators.at(row).bActive) entry->setCheckState(Qt::Unchecked);
    }
  }
  // The pickers of every page are given the new stack, not just those of the page in view, so none
  // keeps pointing to the previous one.
  for (const SOperatorPage &page : m_operatorPages) {
    for (const QList<HDRPositionPicker *> *pickers :
         {&page.positionPickers, &page.linePickers, &page.splinePickers, &page.geometryPickers}) {
      for (HDRPositionPicker *picker : *pickers) {
        picker->adaptToImage();
        picker->setPostProcessing(stack);
      }
    }
  }
  // Moves the selection from the last entry, chosen while filling, to the first. It comes after
  // the pickers have their stack.
  selectOperator(0);
  updateListHeader();
}
