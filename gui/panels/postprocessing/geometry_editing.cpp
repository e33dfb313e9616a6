// The geometry row of an operator's page: up to 32 soft shapes (geometry
// sets of 8 floats: direction 0 off, 1 additive, 2 subtractive; half width,
// half height, sharpness, shape exponent, strength, centre x, centre y) kept
// in an invisible geometry picker. Its five buttons open the geometry
// painter, replace the sets by a gradient preset, copy them into the panel's
// clipboard, paste them back or clear them. Every change ends in the
// picker's valueUpdated(), which writes the operator's geometry slot and
// reruns the stack.

#include <QtCore/QCoreApplication>
#include <QtCore/QList>

#include <algorithm>
#include <array>
#include <cstdio>

#include "gui/panels/_qlistwidget.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/push_buttons.h"
#include "model/main_window_hooks.h"

namespace {

QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

constexpr int kSets = HDRPositionPicker::kValues / 8;

// A geometry set as its eight corner values (x1, y1 … x4, y4).
void readSet(const HDRPositionPicker *picker, int set, float *v) {
  picker->getQuad(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], static_cast<unsigned>(set));
}
void writeSet(HDRPositionPicker *picker, int set, const float *v) {
  picker->setQuad(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], static_cast<unsigned>(set));
}

using Set = std::array<float, 8>;

// One row of four presets: fields given once hold for all four.
Set oneSet(float direction, float halfWidth, float halfHeight, float sharpness, float exponent, float x, float y) {
  return {direction, halfWidth, halfHeight, sharpness, exponent, 1.0f, x, y};
}

}  // namespace

QList<std::array<float, 8>> HDRPostProcessingPanel::gradientPreset(int preset) {
  if (preset < 0 || preset >= kGradientPresets) return {};
  const int k = preset % 4;
  const auto pick = [k](float a, float b, float c, float d) { return k == 0 ? a : k == 1 ? b : k == 2 ? c : d; };
  switch (preset / 4) {
    // Bands from the top, bottom, left and right edge.
    case 0: return {oneSet(1, 1, pick(1, 0.75f, 0.5f, 0.25f), 0.1f, pick(0.9f, 0.8f, 0.7f, 0.6f), 0.5f, 0)};
    case 1: return {oneSet(1, 1, pick(0.25f, 0.5f, 0.75f, 1), 0.1f, pick(0.6f, 0.7f, 0.8f, 0.9f), 0.5f, 1)};
    case 2: return {oneSet(1, pick(1, 0.75f, 0.5f, 0.25f), 1, 0.1f, pick(0.9f, 0.8f, 0.7f, 0.6f), 0, 0.5f)};
    case 3: return {oneSet(1, pick(0.25f, 0.5f, 0.75f, 1), 1, 0.1f, pick(0.6f, 0.7f, 0.8f, 0.9f), 1, 0.5f)};
    // From the corners: top left, top right, bottom left, bottom right.
    case 4:
    case 6: {
      const float size = pick(1, 0.85f, 0.7f, 0.6f);
      return {oneSet(1, size, size, pick(0.3f, 0.2f, 0.1f, 0.1f), pick(0.5f, 0.4f, 0.3f, 0.2f), 0, preset / 4 == 4 ? 0 : 1)};
    }
    case 5:
    case 7: {
      const float size = pick(0.6f, 0.7f, 0.85f, 1);
      return {oneSet(1, size, size, pick(0.1f, 0.1f, 0.2f, 0.3f), pick(0.2f, 0.3f, 0.4f, 0.5f), 1, preset / 4 == 5 ? 0 : 1)};
    }
    // Horizontal and vertical bands through the middle, in and out.
    case 8: return {oneSet(1, 1, pick(0.5f, 0.4f, 0.3f, 0.2f), 0.1f, 0.8f, 0.5f, 0.5f)};
    case 9: return {oneSet(2, 1, pick(0.2f, 0.3f, 0.4f, 0.5f), 0.1f, 0.8f, 0.5f, 0.5f)};
    case 10: return {oneSet(1, pick(0.5f, 0.4f, 0.3f, 0.2f), 1, 0.1f, 0.8f, 0.5f, 0.5f)};
    case 11: return {oneSet(2, pick(0.2f, 0.3f, 0.4f, 0.5f), 1, 0.1f, 0.8f, 0.5f, 0.5f)};
    // Centred shapes, in and out.
    case 12: {
      const float size = pick(0.8f, 0.65f, 0.5f, 0.35f);
      return {oneSet(1, size, size, 0.1f, 0.5f, 0.5f, 0.5f)};
    }
    case 13: {
      const float size = pick(0.35f, 0.5f, 0.65f, 0.8f);
      return {oneSet(2, size, size, 0.1f, 0.5f, 0.5f, 0.5f)};
    }
    case 14: {
      const float size = pick(0.5f, 0.4f, 0.3f, 0.2f);
      return {oneSet(1, size, size, pick(0.3f, 0.2f, 0.1f, 0), pick(1, 0.9f, 0.8f, 0.7f), 0.5f, 0.5f)};
    }
    case 15: {
      const float size = pick(0.2f, 0.3f, 0.4f, 0.5f);
      return {oneSet(2, size, size, pick(0, 0.1f, 0.2f, 0.3f), pick(0.7f, 0.8f, 0.9f, 1), 0.5f, 0.5f)};
    }
    case 16: {
      const float size = pick(0.65f, 0.55f, 0.45f, 0.35f);
      return {oneSet(1, size, size, pick(0.3f, 0.2f, 0.1f, 0), 0.1f, 0.5f, 0.5f)};
    }
    case 17: {
      const float size = pick(0.35f, 0.45f, 0.55f, 0.65f);
      return {oneSet(2, size, size, pick(0, 0.1f, 0.2f, 0.3f), 0.1f, 0.5f, 0.5f)};
    }
    default: {
      // Two sets in opposite corners: the main diagonal (presets 72..79) or
      // the other one (80..87), additive or subtractive.
      const int group = preset / 4 - 18;
      const float direction = group % 2 == 0 ? 1.0f : 2.0f;
      const float size = pick(1, 0.9f, 0.8f, 0.7f);
      const bool mainDiagonal = group < 2;
      return {oneSet(direction, size, size, 0.5f, 0, mainDiagonal ? 0 : 1, 0),
              oneSet(direction, size, size, 0.5f, 0, mainDiagonal ? 1 : 0, 1)};
    }
  }
}

void HDRPostProcessingPanel::geometryButtonPressed() {
  const int row = m_pStackList->currentRow();
  const int pageIndex = row >= 0 ? pageOfRow(row) : -1;
  if (pageIndex < 0) return;
  const SOperatorPage &page = operatorPage(pageIndex);
  const QObject *source = sender();
  enum EAction { eEDIT, ePRESET, eCOPY, ePASTE, eCLEAR, eNONE } action = eNONE;
  HDRPositionPicker *picker = nullptr;
  for (int i = 0; i < page.geometryPickers.size() && picker == nullptr; ++i) {
    const struct {
      const QList<GUI::CPushButton *> &buttons;
      EAction action;
      const char *code;
    } kinds[] = {{page.geometryEditButtons, eEDIT, "0707_GeometryEditOpen"},
                 {page.geometryPresetButtons, ePRESET, "0710_GeometryEditGradient"},
                 {page.geometryCopyButtons, eCOPY, "0708_GeometryEditCopy"},
                 {page.geometryPasteButtons, ePASTE, "0709_GeometryEditPaste"},
                 {page.geometryClearButtons, eCLEAR, "0711_GeometryEditDelete"}};
    for (const auto &kind : kinds) {
      if (i >= kind.buttons.size() || kind.buttons.at(i) == nullptr || kind.buttons.at(i) != source) continue;
      recordEventCode(QLatin1String(kind.code));
      action = kind.action;
      picker = page.geometryPickers.at(i);
      break;
    }
  }
  if (picker == nullptr) return;
  std::printf("corresponding GeometryPicker found\n");
  std::fflush(stdout);

  switch (action) {
    case eEDIT: {
      // The painter works at preview size; a cancel leaves preview mode on.
      const bool previewBefore = previewModeOn();
      if (!previewBefore) togglePreviewMode();
      if (runGeometryPainter(picker, m_catalogueOperators.at(pageIndex).name) == 1) {
        if (previewModeOn() != previewBefore) togglePreviewMode();
        refreshLayerEffectCaptions();
      }
      break;
    }
    case eCOPY: copyGeometrySets(picker); break;
    case ePASTE: {
      if (!confirmRemoval(dockTr("Geometrien einfügen"),
                          dockTr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
        return;
      const float *clipboard = geometryClipboard();
      for (int set = 0; set < kSets; ++set) writeSet(picker, set, clipboard + 8 * set);
      picker->emitValueUpdated();
      refreshLayerEffectCaptions();
      break;
    }
    case eCLEAR: {
      if (confirmRemoval(dockTr("Alle Geometrien löschen"),
                         dockTr("Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
        picker->refreshControls(true);
        picker->emitValueUpdated();
      }
      refreshLayerEffectCaptions();
      break;
    }
    case ePRESET: {
      // Sets in use are copied first, so that they can be pasted back.
      bool anyInUse = false;
      for (int set = 0; set < kSets && !anyInUse; ++set) {
        float values[8];
        readSet(picker, set, values);
        anyInUse = values[0] != 0.0f;
      }
      if (anyInUse) copyGeometrySets(picker);
      const int preset = runGradientChooser();
      const QList<std::array<float, 8>> sets = gradientPreset(preset);
      if (!sets.isEmpty()) {
        picker->refreshControls(true);
        for (int set = 0; set < sets.size(); ++set) writeSet(picker, set, sets.at(set).data());
      }
      picker->emitValueUpdated();
      refreshLayerEffectCaptions();
      break;
    }
    case eNONE: break;
  }
}

void HDRPostProcessingPanel::copyGeometrySets(HDRPositionPicker *picker) {
  // From the first copy on, every page can paste (pages built later too).
  m_bGeometrySetsCopied = true;
  for (const SOperatorPage &page : m_operatorPages)
    for (GUI::CPushButton *paste : page.geometryPasteButtons)
      if (paste != nullptr) paste->setEnabled(true);
  float *clipboard = geometryClipboard();
  for (int set = 0; set < kSets; ++set) readSet(picker, set, clipboard + 8 * set);
}

float *HDRPostProcessingPanel::geometryClipboard() { return m_panelGeometryClipboard; }

int HDRPostProcessingPanel::runGeometryPainter(HDRPositionPicker *, const QString &) { return 0; }

int HDRPostProcessingPanel::runGradientChooser() { return -1; }
