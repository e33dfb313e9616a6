#pragma once
// An operator page's geometry picker as the geometry painter edits it: set n
// is the picker's points 4n..4n+3; a change report makes the panel store the
// picker's values in the operator.

#include "gui/panels/assistants/position_picker.h"
#include "modules/geometry/geometry_sets.h"

class PickerGeometrySets : public IGeometrySets {
 public:
  explicit PickerGeometrySets(HDRPositionPicker *picker) : m_pPicker(picker) {}
  void readSet(unsigned n, float v[8]) const override {
    m_pPicker->getQuad(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], n);
  }
  void writeSet(unsigned n, const float v[8]) override {
    m_pPicker->setQuad(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], n);
  }
  void restoreDefaults() override { m_pPicker->refreshControls(true); }
  void reportChange() override { m_pPicker->emitValueUpdated(); }

 private:
  HDRPositionPicker *m_pPicker;
};
