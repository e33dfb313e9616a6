// The presets dock's category buttons, favourites filter, search text and
// search-tag combo: which boxes are visible, the button counts and what
// happens to the selection when a filter hides it.

#include <QtCore/QRegularExpression>
#include <QtGui/QIcon>
#include <QtWidgets/QScrollArea>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"

// Visibility is settled in two steps: passesCategory asks the checked button, then
// setAllVisibleStates adds the search text and stores the answer in m_bVisible, which the
// selection methods read. Button 0 stands for all presets, m_CategoryTitles runs parallel to the
// buttons and m_SearchTags to the combo's entries; these indexes must stay in step. Buttons,
// search text and combo also change one another, so clearSearchFilter and updateSearchFilterList
// block signals where a change would come back round.
bool HDRPresetsDockWidget::isFavouriteBox(const HDRPresetGroupBox *box) const {
  return HDRPresetGroupBox::isFavourite(box->m_pPostProcessing->m_sFilePath);
}

// Button 0 is left alone, and boxes that failed to load do not count. The category loop may also
// touch the favourites button, so its own test must come second to have the last word.
void HDRPresetsDockWidget::EnableFilterButtons() {
  for (int i = 1; i < m_CategoryButtons.size(); ++i) {
    bool any = false;
    for (const HDRPresetGroupBox *box : m_PresetBoxes)
      if (!box->m_bLoadFailed && box->m_pPostProcessing->m_sCategory == m_CategoryButtons.at(i)->m_strCategory) {
        any = true;
        break;
      }
    m_CategoryButtons.at(i)->setEnabled(any);
  }
  if (m_iFavouritesButtonIndex >= 0) {
    // Read once for all boxes instead of asking isFavouriteBox for each.
    const QStringList favourites = HDRPresetGroupBox::readFavourites();
    bool any = false;
    for (const HDRPresetGroupBox *box : m_PresetBoxes)
      if (!box->m_bLoadFailed && favourites.contains(box->m_pPostProcessing->m_sFilePath)) {
        any = true;
        break;
      }
    m_CategoryButtons.at(m_iFavouritesButtonIndex)->setEnabled(any);
  }
  updateFilterButtonTexts();
}

// The counts ignore the search text: a button with 12 presets ends in ": 12" even while a search
// shows two of them. A count of zero leaves the bare title.
void HDRPresetsDockWidget::updateFilterButtonTexts() {
  const QStringList favourites = HDRPresetGroupBox::readFavourites();
  for (int i = 0; i < m_CategoryButtons.size(); ++i) {
    int count = 0;
    for (const HDRPresetGroupBox *box : m_PresetBoxes) {
      if (box->m_bLoadFailed) continue;
      if (i == 0)
        ++count;
      else if (i == m_iFavouritesButtonIndex)
        count += favourites.contains(box->m_pPostProcessing->m_sFilePath) ? 1 : 0;
      else
        count += box->m_pPostProcessing->m_sCategory == m_CategoryButtons.at(i)->m_strCategory ? 1 : 0;
    }
    const QString &title = m_CategoryTitles.at(i);
    m_CategoryButtons.at(i)->setText(count < 1 ? title : title + QStringLiteral(": %1").arg(count));
  }
}

// The order matters: a failed box is out even under button 0, and favourites must be answered
// before the loop, which compares only categories.
bool HDRPresetsDockWidget::passesCategory(const HDRPresetGroupBox *box) const {
  if (box->m_bLoadFailed) return false;
  if (!m_CategoryButtons.isEmpty() && m_CategoryButtons.first()->isChecked()) return true;
  if (m_iFavouritesButtonIndex >= 0 && m_CategoryButtons.at(m_iFavouritesButtonIndex)->isChecked())
    return isFavouriteBox(box);
  for (int i = 1; i < m_CategoryButtons.size(); ++i)
    if (m_CategoryButtons.at(i)->isChecked() &&
        m_CategoryButtons.at(i)->m_strCategory == box->m_pPostProcessing->m_sCategory)
      return true;
  return false;
}

void HDRPresetsDockWidget::setAllVisibleStates() {
  const QString search = m_pSearchLineEdit->text();
  for (HDRPresetGroupBox *box : m_PresetBoxes) {
    box->hide();
    bool visible = passesCategory(box);
    if (visible && !search.isEmpty()) {
      const CPostProcessing *stack = box->m_pPostProcessing;
      visible = stack->getFullDisplayName().contains(search, Qt::CaseInsensitive) ||
                stack->translatedSearchTag().contains(search, Qt::CaseInsensitive);
    }
    // Holds the filters' answer even while the dock is hidden, when isVisible() would be false.
    box->m_bVisible = visible;
  }
  relayoutPresetBoxes();
}

void HDRPresetsDockWidget::filterButtonClicked() { filterBy(sender()); }

// A null sender only works out visibility again and leaves buttons and selection alone. After a
// real click the selection stays if it is still visible; otherwise the first visible preset is
// run.
void HDRPresetsDockWidget::filterBy(QObject *sender) {
  // Button 0 keeps the search text, because updateSearchFilterList clicks it while a search is
  // being entered and clearing would wipe that text.
  if (sender != nullptr && sender != m_CategoryButtons.first()) clearSearchFilter();
  if (sender != nullptr)
    for (_QPushButton *button : m_CategoryButtons) button->setChecked(button == sender);
  setAllVisibleStates();
  if (sender == nullptr) return;
  HDRPresetGroupBox *selected = selectedPresetBox();
  if (selected == nullptr || !selected->m_bVisible)
    activateFirstVisiblePreset();
  else
    scrollToSelectedPreset();
}

void HDRPresetsDockWidget::clearSearchFilter() {
  m_pSearchLineEdit->blockSignals(true);
  m_pSearchLineEdit->setText(QString());
  m_pSearchLineEdit->blockSignals(false);
  m_pSearchTagComboBox->blockSignals(true);
  m_pSearchTagComboBox->setCurrentIndex(1);
  m_pSearchTagComboBox->blockSignals(false);
}

void HDRPresetsDockWidget::updateSearchFilterList() {
  const QString text = m_pSearchLineEdit->text();
  if (!m_CategoryButtons.first()->isChecked() && !text.isEmpty()) {
    // The search covers all categories, hence the click. With m_bAutoActivate off,
    // activateFirstVisiblePreset returns at once, so typing does not run another preset.
    m_bAutoActivate = false;
    m_CategoryButtons.first()->click();
    m_bAutoActivate = true;
  }
  m_pSearchTagComboBox->blockSignals(true);
  if (text.isEmpty()) {
    m_pSearchTagComboBox->setCurrentIndex(1);
  } else {
    // Entry 0 stands for text that is no tag. With the tags "Night" and "Sky" at 2 and 3, "Sky"
    // selects 3 and "sk" stays at 0, as the match is exact.
    int index = 0;
    for (int i = 2; i < m_SearchTags.size(); ++i)
      if (m_SearchTags.at(i) == text) {
        index = i;
        break;
      }
    m_pSearchTagComboBox->setCurrentIndex(index);
  }
  m_pSearchTagComboBox->blockSignals(false);
  setAllVisibleStates();
}

// The line edit's signals stay on here, so the new text is announced like typed text. Entries 0
// and 1 hold empty strings and so empty the search.
void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index) {
  if (index >= 0 && index < m_SearchTags.size()) m_pSearchLineEdit->setText(m_SearchTags.at(index));
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets() {
  // Two empty strings match the two fixed entries added below; after them each append goes with
  // one addItem, which keeps the indexes equal.
  m_SearchTags = QStringList{QString(), QString()};
  m_pSearchTagComboBox->blockSignals(true);
  m_pSearchTagComboBox->clear();
  m_pSearchTagComboBox->addItem(tr("SearchTag Benutzer"));
  m_pSearchTagComboBox->addItem(tr("SearchTag leer"));
  // The Unicode option keeps umlauts inside words: "Nacht, Küste" gives "Nacht" and "Küste", where
  // plain \W would also split at the "ü".
  static const QRegularExpression separators(QStringLiteral("\\W+"),
                                             QRegularExpression::UseUnicodePropertiesOption);
  const QIcon tagIcon = QIcon::fromTheme(QStringLiteral("AddonItem"));
  const QIcon partIcon = QIcon::fromTheme(QStringLiteral("AddonItemPart"));
  for (const HDRPresetGroupBox *box : m_PresetBoxes) {
    const QString tag = box->m_pPostProcessing->translatedSearchTag();
    if (tag.isEmpty()) continue;
    if (!m_SearchTags.contains(tag)) {
      m_SearchTags.append(tag);
      m_pSearchTagComboBox->addItem(tagIcon, tag);
    }
    for (const QString &part : tag.split(separators, Qt::SkipEmptyParts)) {
      // A tag of a single word is its own part and already listed, so it is not added twice.
      if (m_SearchTags.contains(part)) continue;
      m_SearchTags.append(part);
      m_pSearchTagComboBox->addItem(partIcon, part);
    }
  }
  m_pSearchTagComboBox->setCurrentIndex(1);
  m_pSearchTagComboBox->blockSignals(false);
}

// If no box is visible, the earlier selection and its result stay as they are.
void HDRPresetsDockWidget::activateFirstVisiblePreset() {
  if (!m_bAutoActivate || m_PresetBoxes.isEmpty()) return;
  HDRPresetGroupBox *first = nullptr;
  for (HDRPresetGroupBox *box : m_PresetBoxes)
    if (box->m_bVisible) {
      first = box;
      break;
    }
  if (first == nullptr) return;
  resetCalculatedStates();
  resetLabelHighlights();
  first->setHighlighted(true);
  emit updatePostProcessing(first->m_pPostProcessing, first);
  scrollToSelectedPreset();
}

void HDRPresetsDockWidget::scrollToSelectedPreset() {
  if (m_PresetBoxes.isEmpty()) return;
  // Without a visible highlighted box the view goes to the first box.
  HDRPresetGroupBox *target = m_PresetBoxes.first();
  for (HDRPresetGroupBox *box : m_PresetBoxes)
    if (box->m_bVisible && box->isHighlighted()) {
      target = box;
      break;
    }
  m_pPresetScrollArea->ensureWidgetVisible(target, 50, 50);
}

// Empty when no button is checked. The gallery derives its key from this title.
QString HDRPresetsDockWidget::selectedCategoryTitle() const {
  QString title;
  for (const _QPushButton *button : m_CategoryButtons)
    if (button->isChecked()) title = button->m_strTitle;
  return title;
}
