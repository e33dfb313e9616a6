// The presets dock's photo styles: the values of the engine's current
// tone-mapping style mode, taken from the user's file of that mode or the
// mode's factory values, and handed to the engine.

#include "engine/core/settings.h"
#include "gui/panels/presets/photo_styles.h"
#include "gui/panels/presets/presets_dock.h"

void HDRPresetsDockWidget::applyStyleModeValues() {
  const int mode = MP_UI_GetTMStyleMode();
  PhotoStyles::Fractions values = m_StyleValues;
  m_bUserStyleApplied = PhotoStyles::readStyleFile(PhotoStyles::userStylePath(mode), &values);
  if (!m_bUserStyleApplied) {
    values = m_StyleValues;
    PhotoStyles::factoryRow(mode, &values);
  }
  m_StyleValues = values;
  PhotoStyles::applyToEngine(m_StyleValues);
}
