// Weight-paint colours of the exposure panel: at most one box each carries
// red (0), green (1) and blue (2).

#include <cstdlib>

#include "gui/panels/exposure_group_box.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/merge_panel_host.h"
#include "model/exposure_series.h"

void HDRExposureDockWidget::resetWeightColors() {
  for (HDRExposureGroupBox *box : m_pGroupBoxes) box->setWeightColor(-1);
}

CExposure *HDRExposureDockWidget::getExposureByWeightColor(int index) const {
  for (HDRExposureGroupBox *box : m_pGroupBoxes)
    if (box->weightColor() == index) return box->exposure();
  return nullptr;
}

void HDRExposureDockWidget::autoAssignWeightColors() {
  // Comes before the early returns, so a missing or empty series, or one without active exposures,
  // ends with no colours at all.
  resetWeightColors();
  const CExposureSeries *series = g_pExposureSeries;
  if (series == nullptr) return;
  const int n = std::min(static_cast<int>(series->Exposures.size()), kBoxes);
  if (n == 0) return;
  int m = -1;
  for (int i = 0; i < n && m < 0; ++i)
    if (series->Exposures.at(i)->Master) m = i;
  if (m < 0) m = n / 2;
  int g = -1;
  for (int i = 0; i < n; ++i) {
    if (!series->Exposures.at(i)->Active) continue;
    // The strict comparison keeps the earlier exposure on a tie. If the master at 3 is inactive
    // while 2 and 4 are active, green goes to 2, red is searched from 1 downwards and blue goes to
    // 4.
    if (g < 0 || std::abs(i - m) < std::abs(g - m)) g = i;
  }
  if (g < 0) return;
  m_pGroupBoxes[g]->setWeightColor(1);
  for (int i = g - 1; i >= 0; --i)
    if (series->Exposures.at(i)->Active) {
      m_pGroupBoxes[i]->setWeightColor(0);
      break;
    }
  for (int i = g + 1; i < n; ++i)
    if (series->Exposures.at(i)->Active) {
      m_pGroupBoxes[i]->setWeightColor(2);
      break;
    }
}

// Acts as a switch: a coloured box loses its colour, an uncoloured one gets the lowest free
// colour. With red and blue in use, that is green.
void HDRExposureDockWidget::selectWeightColor() {
  auto *box = qobject_cast<HDRExposureGroupBox *>(sender());
  if (box != nullptr && indexOfGroupBox(box) >= 0) {
    if (box->weightColor() >= 0) {
      box->setWeightColor(-1);
    } else {
      int free = -1;
      for (int colour = 0; colour < 3 && free < 0; ++colour) {
        bool used = false;
        for (HDRExposureGroupBox *other : m_pGroupBoxes) used = used || other->weightColor() == colour;
        if (!used) free = colour;
      }
      if (free < 0) {
        // All three in use: blue moves to the clicked box.
        for (HDRExposureGroupBox *other : m_pGroupBoxes)
          if (other->weightColor() == 2) other->setWeightColor(-1);
        free = 2;
      }
      box->setWeightColor(free);
    }
  }
  // Sent even when the sender was not one of the boxes and no colour changed.
  emit weightColorSelected();
}

void HDRExposureDockWidget::refreshPaintColours() {
  MergePanelHost *host = CurrentMergePanelHost();
  // Without a merge panel, or with editing off, the colours remain in the boxes only.
  if (host != nullptr && host->weightMapEditingOn()) host->weightColorSelected(false);
}
