// Changes to the presets dock's list: a favourite set or cleared, a preset
// deleted, copied, moved or delivered by the combine window. The boxes ask
// the user and update their own files first; here the dock updates its
// files, its boxes, the filter buttons, the grid and the selection.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QGridLayout>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/staging_mark.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/dialogs.h"
#include "services/helper_services.h"

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox *) {
  EnableFilterButtons();
  if (m_iFavouritesButtonIndex < 0) return;
  _QPushButton *favourites = m_CategoryButtons.at(m_iFavouritesButtonIndex);
  if (!favourites->isEnabled() && favourites->isChecked()) {
    m_CategoryButtons.first()->click();
  } else if (favourites->isChecked()) {
    // Filters the favourites anew: one that is no longer a favourite goes.
    favourites->setChecked(false);
    favourites->click();
  }
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox *box) {
  const int index = m_PresetBoxes.indexOf(box);
  if (index < 0) return;
  const bool wasSelected = box->isHighlighted();
  QFile::remove(box->m_pPostProcessing->m_sFilePath);

  // The box is still inside its own button's click: it goes once the event
  // loop is back, and nobody may hold its stack as the current one till then.
  m_PresetBoxes.removeAt(index);
  m_pPresetGridLayout->removeWidget(box);
  box->hide();
  emit presetStackRemoved(box->m_pPostProcessing);
  box->deleteLater();

  EnableFilterButtons();
  const auto emptyAndChecked = [this](int i) {
    return i >= 0 && i < m_CategoryButtons.size() && !m_CategoryButtons.at(i)->isEnabled() &&
           m_CategoryButtons.at(i)->isChecked();
  };
  if (emptyAndChecked(m_iFavouritesButtonIndex) || emptyAndChecked(1)) {
    m_CategoryButtons.first()->click();
  } else {
    relayoutPresetBoxes();
    if (wasSelected) activateFirstVisiblePreset();
  }
  FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox *box) { movePreset(box, -1); }

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox *box) { movePreset(box, 1); }

void HDRPresetsDockWidget::movePreset(HDRPresetGroupBox *box, int step) {
  const int index = m_PresetBoxes.indexOf(box);
  if (index < 0 || !box->m_bEditable) return;
  // Only a neighbour of the same kind: a user stack must never end up in a
  // system or add-on file, nor the other way round.
  CPostProcessing *stack = box->m_pPostProcessing;
  const QString folder = QFileInfo(stack->m_sFilePath).absolutePath();
  int other = -1;
  for (int i = index + step; i >= 0 && i < m_PresetBoxes.size(); i += step) {
    const HDRPresetGroupBox *candidate = m_PresetBoxes.at(i);
    if (candidate->m_bEditable && candidate->m_bUserPreset == box->m_bUserPreset &&
        candidate->m_pPostProcessing->m_sCategory == stack->m_sCategory &&
        QFileInfo(candidate->m_pPostProcessing->m_sFilePath).absolutePath() == folder) {
      other = i;
      break;
    }
  }
  if (other < 0) return;
  CPostProcessing *otherStack = m_PresetBoxes.at(other)->m_pPostProcessing;
  const QString path = stack->m_sFilePath;
  const QString otherPath = otherStack->m_sFilePath;
  // Both stacks are written completely under staged names beside the
  // presets before either takes the other's file: a write that fails loses
  // neither preset and leaves the order as it was.
  CStagingFolder staging(folder + QStringLiteral("/.copy-XXXXXX"), QStringLiteral("preset"), path);
  const QString staged = staging.filePath(QStringLiteral("preset.ini"));
  const QString otherStaged = staging.filePath(QStringLiteral("other.ini"));
  QString reason = staging.errorString();
  bool written = staging.isValid();
  for (const auto &[from, to] : {std::pair{stack, staged}, std::pair{otherStack, otherStaged}}) {
    if (!written) break;
    const SPresetResult result = from->SavePresetAs(to, false);
    written = static_cast<bool>(result);
    reason = result.sError;
  }
  // A rename replaces the file in one step; within a folder it needs no room.
  const auto renamed = [&reason](const QString &from, const QString &to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  };
  if (!written || !renamed(staged, otherPath)) {
    showFileWriteError(this, otherPath, reason);
    return;
  }
  if (!renamed(otherStaged, path)) {
    // The neighbour's file already holds this preset: the neighbour's own
    // copy goes back into it, so that neither preset is lost.
    const QString failure = reason;
    if (!renamed(otherStaged, otherPath)) {
      showFileWriteError(this, otherPath, reason);
      return;
    }
    showFileWriteError(this, path, failure);
    return;
  }
  m_PresetBoxes.swapItemsAt(index, other);
  stack->setFilePath(otherPath);
  otherStack->setFilePath(path);
  relayoutPresetBoxes();
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox *box, QString DisplayName) {
  if (!m_PresetBoxes.contains(box)) return;
  QDir().mkpath(userPresetFolder());
  const QString path = createNewPresetFilePath();
  // Staged in a folder of its own beside the presets, which the next start
  // removes should the program be killed before the rename.
  CStagingFolder staging(userPresetFolder() + QStringLiteral(".copy-XXXXXX"), QStringLiteral("preset"), path);
  const QString temporary = staging.filePath(QStringLiteral("preset.ini"));

  // The stack as it is in memory, unsaved changes included, under its new
  // name and category, goes to the temporary file and then to its own name.
  CPostProcessing *stack = box->m_pPostProcessing;
  stack->m_iTimeStamp = static_cast<int>(Helper::CurrentTimeUtc());
  const QString name = stack->m_sDisplayName;
  const QString nameKey = stack->m_sDisplayNameKey;
  const QString category = stack->m_sCategory;
  stack->setDisplayName(DisplayName);
  stack->setCategory(QStringLiteral("user"));
  const SPresetResult written =
      staging.isValid() ? stack->SavePresetAs(temporary, false)
                        : SPresetResult{EPresetStatus::WriteFailed, staging.errorString()};
  stack->setDisplayName(name);
  stack->m_sDisplayNameKey = nameKey;
  stack->setCategory(category);
  // A rename never replaces an existing file: a failure leaves the target alone.
  QFile staged(temporary);
  if (!written || !staged.rename(path)) {
    showFileWriteError(this, path, written ? staged.errorString() : written.sError);
    return;
  }
  createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath) {
  HDRPresetGroupBox *box = createPresetGroupBox(FilePath, true);
  EnableFilterButtons();
  showUserPresetsWithoutSelecting();
  box->reloadClicked(true, false);
  scrollToEnd();
}
