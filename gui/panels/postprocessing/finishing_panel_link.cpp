// What the finishing stages of a run read of the panel's assistant areas,
// one function per area, and the optimizer's report back. Every value is
// read from the area's widgets as they stand when the stage asks.

#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>

#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"

namespace {
bool isOn(const GUI::CPushButton *button) { return button != nullptr && button->isChecked(); }

// A stored fraction as the stages take it: 0..1, a non-number as the fallback.
float fraction(float value, float fallback) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback; }
}  // namespace

// ---- Film type ----

SFilmSettings HDRPostProcessingDockWidget::filmSettings() const {
  SFilmSettings film;
  film.filmIndex = filmTypeIndex();
  film.intensity = fraction(m_pFilmTypIntensitySlider != nullptr ? m_pFilmTypIntensitySlider->valueRel() : 1.0f, 0.0f);
  film.grain = fraction(m_pFilmTypGrainingSlider != nullptr ? m_pFilmTypGrainingSlider->valueRel() : 0.0f, 0.0f);
  return film;
}

bool HDRPostProcessingDockWidget::filmTypeValues(int filmIndex, SFilmTypeValues *values) const {
  if (values == nullptr || filmIndex < 0 || filmIndex >= m_FilmTypes.size()) return false;
  *values = m_FilmTypes.at(filmIndex);
  return true;
}

// ---- Virtual detail ----

SVirtualDetailSettings HDRPostProcessingDockWidget::virtualDetailSettings() const {
  SVirtualDetailSettings settings;
  const int mask = virtualDetailCategoryMask();
  for (int i = 0; i < 8; ++i) settings.materials[i] = (mask & (1 << i)) != 0;
  float *values = settings.sliders;
  virtualDetailValues(&values[0], &values[1], &values[2], &values[3], &values[4], &values[5], &values[6], &values[7]);
  for (float &value : settings.sliders) value = fraction(value, 0.5f);
  // The protect mask belongs to the structure: without a category it is not built.
  settings.protectType = mask != 0 ? protectMaskNumber(m_pVirtualDetailProtectComboBox) : 0;
  return settings;
}

// ---- Grain engine ----

SGrainSettings HDRPostProcessingDockWidget::grainSettings() const {
  SGrainSettings settings;
  settings.qualityIndex = m_pGrainQualityComboBox != nullptr ? std::clamp(m_pGrainQualityComboBox->currentIndex(), 0, 2) : 1;
  settings.spaceButtons[0] = isOn(m_pGrainSpaceButton1);
  settings.spaceButtons[1] = isOn(m_pGrainSpaceButton2);
  settings.spaceButtons[2] = isOn(m_pGrainSpaceButton3);
  const auto valueOf = [](const HDRSlider *slider, float fallback) {
    return slider != nullptr ? fraction(slider->valueRel(), fallback) : fallback;
  };
  // A protect mask is read only for a grain kind that is on.
  settings.analogOn = isOn(m_pGrainAnalogButton);
  if (settings.analogOn) settings.analogProtectType = protectMaskNumber(m_pGrainAnalogProtectComboBox);
  const int shape = grainShapeCode() / 3;
  for (int i = 0; i < 6; ++i) settings.analogFormButtons[i] = i == shape;
  const int range = grainTonalRange();
  for (int i = 0; i < 3; ++i) settings.analogRangeButtons[i] = range == i + 2;
  settings.analogSeed = fraction(m_pGrainAnalogRandomValue, 0.5f);
  settings.analogStrength = valueOf(m_pGrainAnalogISOSlider, 0.015625f);
  settings.analogSize = valueOf(m_pGrainAnalogSizeSlider, 0.1f);
  settings.fractalOn = isOn(m_pGrainFraktalButton);
  if (settings.fractalOn) settings.fractalProtectType = protectMaskNumber(m_pGrainFraktalProtectComboBox);
  settings.fractalSeed = fraction(m_pGrainFraktalRandomValue, 0.5f);
  settings.fractalStrength = valueOf(m_pGrainFraktalISOSlider, 0.03125f);
  settings.fractalQuality = valueOf(m_pGrainFraktalIterationSlider, 0.5f);
  return settings;
}

