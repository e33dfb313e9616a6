#pragma once
// Helpers of the AI filter, look and tone-mapping step tests: a network of
// constant output put into a slot, the grey ramp whose pixels sit on the six
// points of a strength curve, and records of the AI operators.

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/framework/spline.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/engine/filters/filter_test_support.h"

namespace AITest {

using Samples = std::vector<uint16_t>;

// The tiny network (1 x 1 RGB in, hidden layers of 2, RGB out) with every
// weight 0 and output biases b: output c is 1 / (1 + exp(-b_c / 2)) at every
// pixel.
inline NeuralTest::Tiny Constant(float b0, float b1, float b2) {
  NeuralTest::Tiny t;
  for (int l = 0; l < 4; ++l) {
    t.layers[l].assign(static_cast<size_t>(NeuralTest::kSizes[l] + 1) * NeuralTest::kSizes[l + 1], 0.0f);
  }
  t.layers[3][6] = b0;
  t.layers[3][7] = b1;
  t.layers[3][8] = b2;
  return t;
}
inline double Out(float bias) { return 1.0 / (1.0 + std::exp(-0.5 * bias)); }

// The biases of the constant network most tests load, and its outputs.
constexpr float kBias[3] = {2.0f, -1.0f, 0.5f};
inline void LoadConstant(int slot) { NeuralTest::Load(slot, Constant(kBias[0], kBias[1], kBias[2])); }

// Six grey pixels in a row on the curve points 0, 0.2 .. 1 (x 65535).
inline Samples KnotRamp() {
  Samples s;
  for (int i = 0; i < 6; ++i) s.insert(s.end(), 3, static_cast<uint16_t>(13107 * i));
  return s;
}

// The strength curve with points x = 0, 0.2 .. 1 and values y at the 16-bit
// brightness `index`, as the evaluator's table holds it (the spline's end
// knots lie just outside 0 and 1, so the ends are not exactly y0 and y5).
inline float CurveAt(const float (&y)[6], int index) {
  static std::vector<float> table(65536);
  MP_fillSplineLUT(0, 65536, table.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, y[0], y[1], y[2], y[3], y[4], y[5]);
  return table[static_cast<size_t>(index)];
}

// The evaluator's result for a sample s with mixing weight t and output o:
// trunc(o x 65535 x t + s x (1 - t)) in single precision.
inline uint16_t NetworkSample(double o, float t, uint16_t s) {
  return static_cast<uint16_t>(static_cast<float>(o) * 65535.0f * t + static_cast<float>(s) * (1.0f - t));
}

// The blend without layer method and geometry: trunc((k N + (1 - k) S) / 65535 x 65535).
inline uint16_t Mixed(float k, uint16_t n, uint16_t s) {
  const float m = k * (n * (1.0f / 65535.0f)) + (1.0f - k) * (s * (1.0f / 65535.0f));
  return static_cast<uint16_t>(m * 65535.0f);
}

// A record of an AI filter: the intensity in `intensityRow`, a flat curve at 1
// in `curveRow`, layer method 0 at 100 % in `comboRow`, no geometry.
inline MP_Params FilterRecord(float intensity, int intensityRow = 0, int curveRow = 1, int comboRow = 2) {
  MP_Params p{};
  FilterTest::SetLuminance(p);
  p.previewscalingfactor = 1.0f;
  p.p[intensityRow][0] = intensity;
  FilterTest::SetFlatCurve(p, curveRow, 1.0f);
  FilterTest::SetLayer(p, comboRow, 0, 100.0f);
  return p;
}

// Releases every network slot the AI filters, looks and steps read.
inline void ReleaseAISlots() {
  for (int slot = 30; slot < 110; ++slot) MP_UI_ReleaseAIBuffer(slot);
}

}  // namespace AITest
