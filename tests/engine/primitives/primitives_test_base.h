#pragma once
// Base of the picture-primitive tests.
#include <gtest/gtest.h>

#include "tests/support/fixtures/engine_fixture.h"

#include "engine/engine.h"

#include <cstdint>
#include <random>
#include <vector>

// Every test runs on a started engine (thread count, settings, zoom table).
class PrimitivesTest : public EngineFixture {};

namespace prims_test {

// Deterministic pseudo-random samples.
inline std::vector<unsigned short> randomSamples(size_t count, unsigned seed, int maxValue = 65535) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> dist(0, maxValue);
  std::vector<unsigned short> v(count);
  for (auto &s : v) s = (unsigned short)dist(gen);
  return v;
}

}  // namespace prims_test
