// The presets dock's selection, the preview scheduler on its 20 ms timer and
// the entry points through which the rest of the program pauses and resumes
// the previews around its own changes of the image.

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"

namespace {
constexpr int kPreviewInterval = 20;
// Longest wait for a running tick, in milliseconds.
constexpr double kStopWaitMs = 2000.0;
}  // namespace

// The highlight is where the dock keeps its selection: after this call selectedPresetBox returns
// null until some box is highlighted again.
void HDRPresetsDockWidget::resetLabelHighlights() {
  for (HDRPresetGroupBox *box : m_PresetBoxes) box->setHighlighted(false);
}

// m_bCalculated marks the box that the next restartPreviews highlights. With every mark cleared it
// falls back to the first visible box, unless the current stack belongs to no box.
void HDRPresetsDockWidget::resetCalculatedStates() {
  for (HDRPresetGroupBox *box : m_PresetBoxes) box->m_bCalculated = false;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox *pPresetGroupBox) {
  emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

HDRPresetGroupBox *HDRPresetsDockWidget::selectedPresetBox() const {
  for (HDRPresetGroupBox *box : m_PresetBoxes)
    if (box->isHighlighted()) return box;
  return nullptr;
}

// One tick of the preview timer. The counter is raised for the whole tick, so each way out has to
// lower it again; otherwise waitForRunningPreviews would run to its full limit on later calls.
void HDRPresetsDockWidget::createOnePreview() {
  ++m_iRunningPreviews;
  if (!isVisible()) {
    --m_iRunningPreviews;
    return;
  }
  QString preferred;
  for (int i = 1; i < m_CategoryButtons.size(); ++i)
    if (m_CategoryButtons.at(i)->isChecked()) {
      preferred = m_CategoryButtons.at(i)->m_strCategory;
      break;
    }
  // Two passes: the first takes only boxes of the checked category, the second takes any box. The
  // break ends just the inner loop, so with boxes 0 and 3 pending and only 3 in the checked
  // category, the tick renders 3 and then 0. An empty category filters nothing.
  for (const QString &category : {preferred, QString()}) {
    for (HDRPresetGroupBox *box : m_PresetBoxes) {
      if (box->m_bPreviewDone) continue;
      if (!category.isEmpty() && box->m_pPostProcessing->m_sCategory != category) continue;
      box->renderPreview();
      box->m_bPreviewDone = true;
      m_PreviewTimer.start(kPreviewInterval);
      break;
    }
  }
  --m_iRunningPreviews;
}

// Waits, without handling events, until no tick is running or the limit has
// passed. A tick runs on this thread, so a wait entered from inside one
// always lasts the full limit.
void HDRPresetsDockWidget::waitForRunningPreviews() {
  const double stamp = MP_GetTimeStamp();
  while (m_iRunningPreviews > 0 && MP_GetElapsedMs(stamp) < kStopWaitMs)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void HDRPresetsDockWidget::stopPreviews() {
  ++stopPreviewsCalls;
  m_PreviewTimer.stop();
  waitForRunningPreviews();
}

void HDRPresetsDockWidget::resumePreviewTimer() { m_PreviewTimer.start(kPreviewInterval); }

void HDRPresetsDockWidget::restartPreviews() {
  ++restartPreviewsCalls;
  m_PreviewTimer.stop();
  waitForRunningPreviews();

  bool anyCalculated = false;
  for (int i = m_PresetBoxes.size() - 1; i >= 0; --i)
    if (m_PresetBoxes.at(i)->m_bCalculated) {
      m_PresetBoxes.at(i)->setHighlighted(true);
      anyCalculated = true;
    }
  // The picture on screen comes from a stack of no box: applying a box here
  // would replace it with that preset's picture.
  const CPostProcessing *current = m_CurrentStackSource ? m_CurrentStackSource() : nullptr;
  const bool keepCurrent =
      !anyCalculated && current != nullptr &&
      std::none_of(m_PresetBoxes.cbegin(), m_PresetBoxes.cend(),
                   [current](const HDRPresetGroupBox *box) { return box->m_pPostProcessing == current; });
  if (!anyCalculated && !keepCurrent)
    for (HDRPresetGroupBox *box : m_PresetBoxes)
      if (box->m_bVisible) {
        box->setHighlighted(true);
        break;
      }
  for (HDRPresetGroupBox *box : m_PresetBoxes) box->m_bPreviewDone = false;

  if (!m_PresetBoxes.isEmpty() && !keepCurrent) {
    // The walk starts at the end, so the last highlighted box wins when there are several. With
    // none highlighted, for instance when no box is visible, box 0 is used.
    int selected = 0;
    for (int i = m_PresetBoxes.size() - 1; i >= 0; --i)
      if (m_PresetBoxes.at(i)->isHighlighted()) {
        selected = i;
        break;
      }
    HDRPresetGroupBox *box = m_PresetBoxes.at(selected);
    emit updatePostProcessing(box->m_pPostProcessing, box, true);
    // Set after the flags of all boxes were cleared above, so that the ticks started below do not
    // render this box a second time.
    box->m_bPreviewDone = true;
    emit updatePostProcessing(box->m_pPostProcessing, box, false);
  }
  m_PreviewTimer.start(kPreviewInterval);

  // Scroll positions stored by LoadProject are used once: -1 means that none is waiting, so later
  // restarts leave the scrolling alone.
  if (m_iSavedScrollVerPos >= 0) {
    m_pPresetScrollArea->verticalScrollBar()->setValue(m_iSavedScrollVerPos);
    m_iSavedScrollVerPos = -1;
  }
  if (m_iSavedScrollHorPos >= 0) {
    m_pPresetScrollArea->horizontalScrollBar()->setValue(m_iSavedScrollHorPos);
    m_iSavedScrollHorPos = -1;
  }
}

// The timer stops first, so that no later tick fills a box again before restartPreviews or
// resumePreviewTimer starts it.
void HDRPresetsDockWidget::ClearAllPreviews() {
  m_PreviewTimer.stop();
  for (HDRPresetGroupBox *box : m_PresetBoxes) box->clearPreview();
}

// Each stack is read again from its own file, which drops changes not saved there. SaveProject
// then finds nothing to copy for these boxes, as it goes by the button disabled here.
void HDRPresetsDockWidget::ResetAllPresets() {
  for (HDRPresetGroupBox *box : m_PresetBoxes) {
    box->m_pPostProcessing->LoadPreset();
    box->setToDefaultEnabled(false);
  }
}

// Only the stacks receive the values. No preview is started here; that takes a later
// restartPreviews.
void HDRPresetsDockWidget::applyGreyScaleToPresets(float colour, float saturation) {
  for (int i = m_PresetBoxes.size() - 1; i >= 0; --i) {
    m_PresetBoxes.at(i)->m_pPostProcessing->setGreyScaleColor(colour);
    m_PresetBoxes.at(i)->m_pPostProcessing->setGreyScaleSaturation(saturation);
  }
}

void HDRPresetsDockWidget::applyFilmTypeToPresets(int filmType) {
  for (int i = m_PresetBoxes.size() - 1; i >= 0; --i) m_PresetBoxes.at(i)->m_pPostProcessing->setFilmType(filmType);
}

void HDRPresetsDockWidget::applyStructureToPresets(int type, float f1, float f2, float f3, float f4, float f5,
                                                   bool flag, int i1, int i2, int i3, int i4) {
  for (int i = m_PresetBoxes.size() - 1; i >= 0; --i)
    m_PresetBoxes.at(i)->m_pPostProcessing->setStructureSettings(type, f1, f2, f3, f4, f5, flag, i1, i2, i3, i4);
}
