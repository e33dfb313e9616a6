#pragma once
// Stored geometry sets for the painter's tests: 256 floats as an operator
// page's picker holds them, whose defaults are a fixed filler so a set the
// painter leaves unwritten shows, and a count of the change reports.

#include <algorithm>
#include <array>

#include "modules/geometry/geometry_sets.h"

class FakeGeometrySets : public IGeometrySets {
 public:
  static constexpr float kFiller = 7.0f;

  void readSet(unsigned n, float v[8]) const override { std::copy_n(values.begin() + 8 * n, 8, v); }
  void writeSet(unsigned n, const float v[8]) override { std::copy_n(v, 8, values.begin() + 8 * n); }
  void restoreDefaults() override { values.fill(kFiller); }
  void reportChange() override { ++changes; }

  void set(unsigned n, std::array<float, 8> v) { std::copy(v.begin(), v.end(), values.begin() + 8 * n); }
  std::array<float, 8> at(unsigned n) const {
    std::array<float, 8> v;
    std::copy_n(values.begin() + 8 * n, 8, v.begin());
    return v;
  }

  std::array<float, 256> values = {};
  int changes = 0;
};
