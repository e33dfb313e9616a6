// The presets dock in project files: which preset was selected, where the
// preset area was scrolled, the category buttons, the photo-style mode and a
// copy of every preset whose stack was changed and not saved to its own file.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/regular_file.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/push_buttons.h"

namespace {

QString FileNameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// A project's data folder may come from anywhere: its preset copies keep
// their slider values inside the range a slider can show.
void ClampSliderRows(CPostProcessing *stack) {
  for (SPostProcessingOperator &op : stack->m_vOperators)
    for (SOperatorParameter &slot : op.pfValues)
      if (slot.eType == eSLIDER) slot.fValues[0] = std::clamp(slot.fValues[0], 0.0f, 1.0f);
}

// The time stamp a preset file carries, 0 when it has none.
int FileTimeStamp(const QString &path) {
  if (!MP_IsRegularFile(path)) return 0;
  const QSettings file(path, QSettings::IniFormat);
  return static_cast<int>(file.value(QStringLiteral("TimeStamp"), 0).toLongLong());
}

}  // namespace

void HDRPresetsDockWidget::SaveProject(QSettings &settings, const QString &folder) {
  int selected = -1;
  for (int i = 0; i < m_PresetBoxes.size(); ++i)
    if (m_PresetBoxes.at(i)->isHighlighted()) selected = i;
  settings.setValue(QStringLiteral("PresetsDock/Selected"), selected);
  const int vertical = m_pPresetScrollArea != nullptr ? m_pPresetScrollArea->verticalScrollBar()->value() : 0;
  const int horizontal = m_pPresetScrollArea != nullptr ? m_pPresetScrollArea->horizontalScrollBar()->value() : 0;
  settings.setValue(QStringLiteral("PresetsDock/ScrollVerPos"), vertical);
  settings.setValue(QStringLiteral("PresetsDock/ScrollHorPos"), horizontal);
  for (int i = 0; i < m_CategoryButtons.size(); ++i)
    settings.setValue(QStringLiteral("Filter/Button%1").arg(i), m_CategoryButtons.at(i)->isChecked());
  settings.setValue(QStringLiteral("PresetsDock/TMStyleMode"), MP_UI_GetTMStyleMode());

  // Old copies go first; then one copy per changed preset, named like its
  // own file, which stays untouched.
  for (const QString &name : listPresetFiles(folder, QStringLiteral("pp_*.ini")))
    QFile::remove(folder + QLatin1Char('/') + name);
  for (HDRPresetGroupBox *box : m_PresetBoxes) {
    if (box->m_pToDefaultButton == nullptr || !box->m_pToDefaultButton->isEnabled()) continue;
    CPostProcessing *stack = box->m_pPostProcessing;
    if (stack == nullptr) continue;
    const QString own = stack->m_sFilePath;
    stack->setFilePath(folder + QLatin1Char('/') + FileNameOf(own));
    stack->SavePreset(false);
    stack->setFilePath(own);
  }
}

void HDRPresetsDockWidget::LoadProject(QSettings &settings, const QString &folder) {
  // 1 - 2: the selection mark and the scroll positions; the restart of the
  // previews highlights the marked box and scrolls.
  const int selected = settings.value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
  for (int i = 0; i < m_PresetBoxes.size(); ++i) {
    m_PresetBoxes.at(i)->m_bCalculated = i == selected;
    m_PresetBoxes.at(i)->setHighlighted(false);
  }
  m_iSavedScrollVerPos = settings.value(QStringLiteral("PresetsDock/ScrollVerPos"), 0).toInt();
  m_iSavedScrollHorPos = settings.value(QStringLiteral("PresetsDock/ScrollHorPos"), 0).toInt();
  // 3
  if (settings.contains(QStringLiteral("PresetsDock/TMStyleMode"))) {
    MP_UI_SetTMStyleMode(settings.value(QStringLiteral("PresetsDock/TMStyleMode")).toInt());
    updateStyleModeButtons();
    applyStyleModeValues();
  }
  // 4: the copies of changed presets find their boxes: user presets by time
  // stamp, add-on presets by time stamp, system presets by file name.
  QStringList copies = listPresetFiles(folder, QStringLiteral("pp_v2_*.ini")) +
                       listPresetFiles(folder, QStringLiteral("pp_vu_*.ini")) +
                       listPresetFiles(folder, QStringLiteral("*_va_*.ini"));
  copies.removeDuplicates();
  copies.sort();
  for (const QString &name : copies) {
    const QString path = folder + QLatin1Char('/') + name;
    HDRPresetGroupBox *found = nullptr;
    if (name.contains(QLatin1String("_vu_")) || name.contains(QLatin1String("_va_"))) {
      const bool user = name.contains(QLatin1String("_vu_"));
      const int stamp = FileTimeStamp(path);
      for (HDRPresetGroupBox *box : m_PresetBoxes)
        if ((!user || box->m_bUserPreset) && box->m_pPostProcessing != nullptr &&
            box->m_pPostProcessing->m_iTimeStamp == stamp) {
          found = box;
          break;
        }
    } else {
      for (HDRPresetGroupBox *box : m_PresetBoxes)
        if (!box->m_bUserPreset && box->m_pPostProcessing != nullptr &&
            FileNameOf(box->m_pPostProcessing->m_sFilePath) == name) {
          found = box;
          break;
        }
    }
    if (found == nullptr) continue;
    CPostProcessing *stack = found->m_pPostProcessing;
    const QString own = stack->m_sFilePath;
    stack->setFilePath(path);
    stack->LoadPreset();
    stack->setFilePath(own);
    ClampSliderRows(stack);
    found->setToDefaultEnabled(true);
    if (found->m_pSaveButton != nullptr) found->m_pSaveButton->setEnabled(true);
  }
  // 5 - 6
  for (int i = 0; i < m_CategoryButtons.size(); ++i)
    m_CategoryButtons.at(i)->setChecked(settings.value(QStringLiteral("Filter/Button%1").arg(i), false).toBool());
  EnableFilterButtons();
  // 7 - 8: a favourites or user filter that would hide the selection, or
  // that has nothing to show, gives way to "all".
  const auto showAll = [this] {
    if (!m_CategoryButtons.isEmpty()) m_CategoryButtons.at(0)->setChecked(true);
    if (m_CategoryButtons.size() > 1) m_CategoryButtons.at(1)->setChecked(false);
  };
  if (m_iFavouritesButtonIndex >= 0 && m_iFavouritesButtonIndex < m_CategoryButtons.size()) {
    _QPushButton *favourites = m_CategoryButtons.at(m_iFavouritesButtonIndex);
    bool nonFavouriteSelected = false;
    for (const HDRPresetGroupBox *box : m_PresetBoxes)
      if (box->m_bCalculated && !isFavouriteBox(box)) nonFavouriteSelected = true;
    if (favourites->isChecked() && (!favourites->isEnabled() || nonFavouriteSelected)) {
      favourites->setChecked(false);
      showAll();
    }
  }
  if (m_CategoryButtons.size() > 1 && !m_CategoryButtons.at(1)->isEnabled() && m_CategoryButtons.at(1)->isChecked())
    showAll();
  // 9
  filterBy(nullptr);
}
