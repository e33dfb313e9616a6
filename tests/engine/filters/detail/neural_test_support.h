#pragma once
// Tiny networks for the neural denoise and evaluator tests: a network of
// 1 x 1 RGB input (3 inputs), hidden layers of 2 and an RGB output, with
// known weights, put straight into an engine network slot, and the
// evaluator's arithmetic in double precision to compare against.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/slots.h"

namespace NeuralTest {

// Layer sizes s1..se of the tiny network.
constexpr int kSizes[5] = {3, 2, 2, 2, 3};

// Weights of the four layers: out rows of in weights, then out biases.
struct Tiny {
  std::vector<float> layers[4];
};

// A tiny network whose weights depend on `seed` (so two networks differ).
inline Tiny MakeTiny(float seed) {
  Tiny t;
  for (int l = 0; l < 4; ++l) {
    const int in = kSizes[l], out = kSizes[l + 1];
    for (int i = 0; i < (in + 1) * out; ++i) {
      t.layers[l].push_back(std::sin(seed * 3.1f + static_cast<float>(i) * 1.7f + static_cast<float>(l)) * 2.0f);
    }
  }
  return t;
}

// Puts the network into `slot` with its settings (1 x 1 neighbourhood of
// three channels, block 1, three outputs) and the feature selection given.
inline void Load(int slot, const Tiny& t, int convolutionblur = 0, int s1 = kSizes[0]) {
  MP_UI_SetAIBuffer(slot, 1, 1, 3, 1, 1, 3, s1, kSizes[1], kSizes[2], kSizes[3], kSizes[4], 0, 0, 0, 0,
                    convolutionblur, 3);
  float* w[4] = {MP_UI_GetAIBufferWeights1(slot), MP_UI_GetAIBufferWeights2(slot), MP_UI_GetAIBufferWeights3(slot),
                 MP_UI_GetAIBufferWeights4(slot)};
  for (int l = 0; l < 4; ++l) {
    if (!w[l]) continue;
    const size_t n = static_cast<size_t>(MP_UI_GetAIBufferWeightCount(slot, l + 1));
    for (size_t i = 0; i < n; ++i) w[l][i] = i < t.layers[l].size() ? t.layers[l][i] : 0.5f;
  }
}

// The network's three outputs for an input vector, in double precision.
inline std::vector<double> Evaluate(const Tiny& t, std::vector<double> x) {
  for (int l = 0; l < 4; ++l) {
    const int in = kSizes[l], out = kSizes[l + 1];
    std::vector<double> y(out);
    for (int k = 0; k < out; ++k) {
      double z = t.layers[l][static_cast<size_t>(out) * in + k];
      for (int i = 0; i < in; ++i) z += t.layers[l][static_cast<size_t>(k) * in + i] * x[i];
      y[k] = 1.0 / (1.0 + std::exp(-0.5 * z));
    }
    x = y;
  }
  return x;
}

// The evaluator's result for one source pixel with the strength curve at 1:
// trunc(o x 65535) per channel.
inline std::vector<uint16_t> Pixel(const Tiny& t, const uint16_t* px) {
  const auto o = Evaluate(t, {px[0] / 65535.0, px[1] / 65535.0, px[2] / 65535.0});
  return {static_cast<uint16_t>(o[0] * 65535.0), static_cast<uint16_t>(o[1] * 65535.0),
          static_cast<uint16_t>(o[2] * 65535.0)};
}

}  // namespace NeuralTest
