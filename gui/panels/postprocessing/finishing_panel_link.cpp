// What the finishing stages of a run read of the panel's assistant areas,
// one function per area, and the optimizer's report back. Every value is
// read from the area's widgets as they stand when the stage asks.

#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>

#include "gui/kit/combo_box.h"
#include "gui/kit/push_buttons.h"
#include "gui/panels/postprocessing/post_processing_dock.h"

namespace {
bool isOn(const GUI::CPushButton *button) { return button != nullptr && button->isChecked(); }

// The number a combo's current row stands for (its user value); 0 without
// a combo, a row or a number.
int comboNumber(const GUI::CComboBox *combo) {
  if (combo == nullptr || combo->currentIndex() < 0) return 0;
  return combo->currentData(Qt::UserRole).toInt();
}

// A stored fraction as the stages take it: 0..1, a non-number as the fallback.
float fraction(float value, float fallback) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback; }
}  // namespace

// ---- Film type ----

SFilmSettings HDRPostProcessingDockWidget::filmSettings() const {
  SFilmSettings film;
  film.filmIndex = comboNumber(m_pFilmTypeComboBox);
  film.intensity = fraction(m_fFilmTypeIntensity, 0.0f);
  film.grain = fraction(m_fFilmTypeGraining, 0.0f);
  return film;
}

bool HDRPostProcessingDockWidget::filmTypeValues(int filmIndex, SFilmTypeValues *values) const {
  // The film table is not read yet: no film has values.
  (void)filmIndex;
  (void)values;
  return false;
}

// ---- Virtual detail ----

SVirtualDetailSettings HDRPostProcessingDockWidget::virtualDetailSettings() const {
  SVirtualDetailSettings settings;
  for (int i = 0; i < 8; ++i) {
    settings.materials[i] = isOn(m_pVirtualDetailCategoryButtons[i]);
    settings.sliders[i] = fraction(m_fVirtualDetailSliders[i], 0.5f);
  }
  return settings;
}

// ---- Grain engine ----

SGrainSettings HDRPostProcessingDockWidget::grainSettings() const {
  SGrainSettings settings;
  settings.qualityIndex = m_pGrainQualityComboBox != nullptr ? std::clamp(m_pGrainQualityComboBox->currentIndex(), 0, 2) : 1;
  for (int i = 0; i < 3; ++i) settings.spaceButtons[i] = isOn(m_pGrainSpaceButtons[i]);
  settings.analogOn = isOn(m_pGrainAnalogButton);
  settings.analogSeed = fraction(m_fGrainAnalogRandom, 0.0f);
  settings.analogStrength = fraction(m_fGrainAnalogISO, 0.5f);
  settings.analogSize = fraction(m_fGrainAnalogSize, 0.5f);
  settings.fractalOn = isOn(m_pGrainFraktalButton);
  settings.fractalSeed = fraction(m_fGrainFraktalRandom, 0.5f);
  settings.fractalStrength = fraction(m_fGrainFraktalISO, 0.5f);
  settings.fractalQuality = fraction(m_fGrainFraktalIterations, 0.5f);
  return settings;
}

// ---- Smart colour space ----

bool HDRPostProcessingDockWidget::scaViewOn() const {
  // The area has no display button yet.
  return false;
}
