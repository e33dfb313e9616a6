#pragma once
// The 256 current or default values of a position picker, for comparisons.

#include <array>

#include "gui/panels/assistants/position_picker.h"

inline std::array<float, HDRPositionPicker::kValues> PickerPoints(const HDRPositionPicker *picker) {
  std::array<float, HDRPositionPicker::kValues> values{};
  picker->copyPoints(values.data());
  return values;
}

inline std::array<float, HDRPositionPicker::kValues> PickerDefaults(const HDRPositionPicker *picker) {
  std::array<float, HDRPositionPicker::kValues> values{};
  picker->copyDefaultCurve(values.data());
  return values;
}
