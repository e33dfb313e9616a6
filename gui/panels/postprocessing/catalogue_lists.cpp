// Lookup of catalogue operators, the list headers, the texture button, the
// catalogue filters and the layer-state captions of the applied list.

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/kernel_traits.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/collapsible.h"
#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"

namespace {
// Turns catalogue entries into operator indexes through the hash kept in their user data, and
// builds the filters, headers and tooltips on that lookup. A filter slot first settles which
// buttons are checked. Then updateFilterList or updateFilterTMList sets the visibility of the
// entries and ends in updateListHeader, which counts what is left. Slots that read sender() depend
// on being run by a signal. The layer captions of the applied list reuse the catalogue tooltip of
// the same hash.
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

unsigned hashOf(const QListWidgetItem *entry) { return entry->data(Qt::UserRole).toUInt(); }

QString headerCount(int shown, int total) { return QStringLiteral(" (%1/%2)").arg(shown).arg(total); }
}  // namespace

// Scans from the front, so with duplicate hashes the lowest index wins. Callers use the result on
// m_catalogueOperators too, so both containers must keep the same order. An unknown hash gives -1,
// to be tested before any at().
int HDRPostProcessingPanel::findOperatorIndex(unsigned hash) const {
  for (int i = 0; i < m_catalogueItems.size(); ++i)
    if (hashOf(m_catalogueItems.at(i)) == hash) return i;
  return -1;
}

// A row outside the list has no item and ends as -1, the same answer as for an unknown hash.
int HDRPostProcessingPanel::findStackOperatorIndex(int row) const {
  const QListWidgetItem *entry = m_pStackList->item(row);
  return entry ? findOperatorIndex(hashOf(entry)) : -1;
}

void HDRPostProcessingPanel::updateListHeader() {
  // Each isHidden() adds 0 or 1: 40 entries with 28 hidden give the title suffix (12/40).
  auto hiddenCount = [](const QListWidget *list) {
    int hidden = 0;
    for (int i = 0; i < list->count(); ++i) hidden += list->item(i)->isHidden();
    return hidden;
  };
  const int tmTotal = m_pTonemappingList->count();
  m_pTonemappingSection->SetTitle(dockTr("Tonemapping") + headerCount(tmTotal - hiddenCount(m_pTonemappingList), tmTotal));
  const int ppTotal = m_pPostProcessList->count();
  m_pPostProcessSection->SetTitle(dockTr("Post-Processing Filter") +
                                  headerCount(ppTotal - hiddenCount(m_pPostProcessList), ppTotal));

  const int entries = m_pStackList->count();
  int checked = 0;
  for (int i = 0; i < entries; ++i) checked += m_pStackList->item(i)->checkState() == Qt::Checked;
  m_pStackGroup->setTitle(dockTr("gewählte Filter") + headerCount(checked, entries));

  const int width = MP_UI_GetScreenWidth();
  // Both comparisons hold from 3840 on, so the steps add up: 17.9, 22.9 or 27.9 pixels per row.
  const float rowHeight = 17.9f + 5.0f * (width >= 2560) + 5.0f * (width >= 3840);
  // One spare row is added, and the list stops growing at 30 rows. Four entries on a screen below
  // 2560 give 5 rows: 89.5 is cut to 89, plus 2 makes 91.
  const int rows = std::max(1, std::min(entries + 1, 30));
  m_pStackList->setFixedHeight(static_cast<int>(rowHeight * static_cast<float>(rows)) + 2);

  if (MP_UI_GetBatchMode() == 0) {
    SetupDockWidgetByMode();
    ApplyToolbarState();
  }
}

void HDRPostProcessingPanel::textureButtonPressed() {
  const QListWidgetItem *entry = m_pStackList->currentItem();
  if (!entry) return;
  const int k = findOperatorIndex(hashOf(entry));
  if (k < 0) return;
  const SOperatorPage &page = operatorPage(k);
  // The position of the pressed button picks the slider, so sliderButtons and sliders of a page
  // must stay in step.
  const int position = page.sliderButtons.indexOf(qobject_cast<GUI::CPushButton *>(sender()));
  if (position < 0) return;
  HDRSlider *slider = page.sliders.at(position);
  const int value = selectTextureForSlider(slider);
  if (value < 0) return;
  // The value is set silently and valueUpdated emitted by hand afterwards. A negative selection
  // has already returned, leaving the slider as it was.
  slider->setValueSilently(value);
  emit slider->valueUpdated();
}

void HDRPostProcessingPanel::filterButtonClicked() {
  const QObject *source = sender();
  if (source == m_pAllTypesButton || source == m_pNoTypesButton) {
    const bool on = source == m_pAllTypesButton;
    // setChecked() does not emit clicked, the signal these buttons are connected to, so the filter
    // runs once after the loop. The panorama button keeps its state.
    for (int code = eOP_ENHANCE; code <= eOP_AI; ++code) m_pTypeButtons[code]->setChecked(on);
  }
  updateFilterList();
}

void HDRPostProcessingPanel::filterImportanceButtonClicked() {
  // Keeps the buttons exclusive: a click on the one already checked has toggled it off, and this
  // checks it again.
  for (GUI::CPushButton *button : m_pImportanceButtons) button->setChecked(button == sender());
  updateFilterList();
}

void HDRPostProcessingPanel::filterTMImportanceButtonClicked() {
  for (GUI::CPushButton *button : m_pTMImportanceButtons) button->setChecked(button == sender());
  updateFilterTMList();
}

void HDRPostProcessingPanel::updateFilterList() {
  const QString search = m_pSearchLineEdit->text();
  const bool allImportance = m_pImportanceButtons[0]->isChecked();
  for (int i = 0; i < m_pPostProcessList->count(); ++i) {
    QListWidgetItem *entry = m_pPostProcessList->item(i);
    const int k = findOperatorIndex(hashOf(entry));
    if (k < 0) {
      entry->setHidden(true);
      continue;
    }
    const SPostProcessingOperator &templ = m_catalogueOperators.at(k);
    if (templ.name.contains(search, Qt::CaseInsensitive)) {
      // The type is known by the entry's colour; an entry of no known colour
      // keeps its visibility here.
      const QColor background = entry->background().color();
      // A matching type both shows and hides, which undoes the hiding of an earlier pass. The
      // panorama and importance tests can merely hide, so they must come after it.
      for (int code = eOP_ENHANCE; code <= eOP_AI; ++code)
        if (background == PPOperators::typeColour(code)) entry->setHidden(!m_pTypeButtons[code]->isChecked());
      if (m_pPanoramaButton->isChecked() && !templ.bPano) entry->setHidden(true);
    } else {
      entry->setHidden(true);
    }
    if (!entry->isHidden() && !allImportance) {
      const int importance = MP_kernelImportance(templ.Kernel.toUtf8().constData());
      // An importance outside 1 to 3 is not filtered. Importance 2 while button 1 is the checked
      // one hides the entry.
      if (importance >= 1 && importance <= 3 && !m_pImportanceButtons[importance]->isChecked()) entry->setHidden(true);
    }
  }
  updateListHeader();
}

void HDRPostProcessingPanel::updateFilterTMList() {
  const bool allImportance = m_pTMImportanceButtons[0]->isChecked();
  int visible = 0;
  for (int i = 0; i < m_pTonemappingList->count(); ++i) {
    QListWidgetItem *entry = m_pTonemappingList->item(i);
    entry->setHidden(false);
    if (!allImportance) {
      const int k = findOperatorIndex(hashOf(entry));
      // An entry without an operator counts as 0 and stays visible here, whereas updateFilterList
      // hides it.
      const int importance = k < 0 ? 0 : MP_kernelImportance(m_catalogueOperators.at(k).Kernel.toUtf8().constData());
      if (importance >= 1 && importance <= 3 && !m_pTMImportanceButtons[importance]->isChecked()) entry->setHidden(true);
    }
    visible += !entry->isHidden();
  }
  const int width = MP_UI_GetScreenWidth();
  const int n = width < 2560 ? 0 : width < 3840 ? 1 : 2;
  const int rowHeight = 18 + 5 * n;
  const int minimum = 70 + 20 * n;
  // Below 2560 pixels, 10 visible entries give 18 * 10 - 2 = 178, while 3 give 52 and are raised
  // to 70.
  m_pTonemappingList->setFixedHeight(std::max(minimum, rowHeight * visible - 2));
  updateListHeader();
}

// On false the text is left untouched; text itself must not be null.
bool HDRPostProcessingPanel::catalogueTooltip(unsigned hash, QString *text) const {
  const int k = findOperatorIndex(hash);
  if (k < 0) return false;
  *text = PPOperators::translated(QStringLiteral("tooltip ") + m_catalogueOperators.at(k).Kernel);
  // An operator that cannot work here says why first.
  const QString unavailable = unavailableText(m_catalogueItems.at(k));
  if (!unavailable.isEmpty())
    *text = QStringLiteral("<b>") + unavailable.toHtmlEscaped() + QStringLiteral("</b><br/><br/>") + *text;
  return true;
}

void HDRPostProcessingPanel::listItemEntered(QListWidgetItem *entry) {
  QString text;
  if (!entry || !catalogueTooltip(hashOf(entry), &text)) return;
  auto *list = qobject_cast<QWidget *>(sender());
  if (!list) list = entry->listWidget();
  // The tooltip belongs to the whole list, so each entry entered replaces the text of the one
  // before.
  if (list) list->setToolTip(PPOperators::tooltipFrame(text));
}

void HDRPostProcessingPanel::refreshLayerEffectCaptions() {
  if (!m_pPostProcessing) return;
  // Setting an icon or tooltip makes the list emit itemChanged; blocked, a refresh is not taken
  // for a change by the user.
  const QSignalBlocker block(m_pStackList);
  for (int i = 0; i < m_pStackList->count(); ++i)
    if (QListWidgetItem *entry = m_pStackList->item(i)) GetLayerEffectText(entry, m_pPostProcessing->layerIconCode(i));
}

void HDRPostProcessingPanel::GetLayerEffectText(QListWidgetItem *entry, int code) {
  const char *icon = nullptr;
  switch (code) {
    case 0: icon = "Layer_00_normal"; break;
    case 1: icon = "Layer_01_lighten"; break;
    case 2: icon = "Layer_02_lighten"; break;
    case 3: icon = "Layer_03_lighten"; break;
    case 4: icon = "Layer_04_lighten"; break;
    case 128: icon = "Layer_00_normal+selective"; break;
    case 129: icon = "Layer_01_lighten+selective"; break;
    case 130: icon = "Layer_02_lighten+selective"; break;
    case 131: icon = "Layer_03_lighten+selective"; break;
    case 132: icon = "Layer_04_lighten+selective"; break;
    case 0xFFFF: icon = "Layer_xx_impossible"; break;
    default: break;
  }
  if (icon) entry->setIcon(QIcon::fromTheme(QLatin1String(icon)));
  // 0xFFFF must be tested first, as masking would leave it non-zero and call it active. Bit 0x80
  // marks the selective variant and does not count: 128 gives 0 and reads normal, 130 gives 2 and
  // reads active.
  const QString state = code == 0xFFFF ? dockTr("nicht verfügbar") : (code & ~0x80) != 0 ? dockTr("aktiv") : dockTr("normal");
  QString operatorTooltip;
  catalogueTooltip(hashOf(entry), &operatorTooltip);
  entry->setToolTip(PPOperators::tooltipFrame(dockTr("Layer Effekt: ") + state + QStringLiteral("<br/><br/>") +
                                              operatorTooltip));
}
