/*
 * Supplies the enable switch that the capsule template leaves open, since the two control types
 * spell it differently. Show() relies on both calls; an index outside the list changes nothing and
 * reads as disabled.
 */
#include "kit/hide_capsules.h"

namespace GUI {

void CSliderHideCapsule::SetEnabled(int index, bool enabled) {
  if (CSlider *slider = Object(index)) slider->SetEnabled(enabled);
}

bool CSliderHideCapsule::IsEnabled(int index) {
  const CSlider *slider = Object(index);
  return slider != nullptr && slider->IsEnabled();
}

void CPushButtonHideCapsule::SetEnabled(int index, bool enabled) {
  if (QPushButton *button = Object(index)) button->setEnabled(enabled);
}

bool CPushButtonHideCapsule::IsEnabled(int index) {
  const QPushButton *button = Object(index);
  return button != nullptr && button->isEnabled();
}

}  // namespace GUI
