#pragma once
// Shared pieces of the tone-kernel tests: an engine whose thread count a test
// can change, a cleared parameter record, geometry sets and picture
// comparisons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace tonetest {

using Picture = std::vector<uint16_t>;
using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A cleared record with Rec. 601 luminance weights, full preview scale and
// layer method 0 at 100 % in `blendRow` (none when negative).
inline MP_Params record(int blendRow) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.loopstep = 1;
  p.lumr = 0.299f;
  p.lumg = 0.587f;
  p.lumb = 0.114f;
  p.previewscalingfactor = 1.0f;
  p.unit_kernel_multiplier = 1.0f;
  p.cpu_loopstep_mulitplier = 1.0f;
  p.gpu_loopstep_mulitplier = 1.0f;
  p.kernel_exponent = 1.0f;
  if (blendRow >= 0) p.p[blendRow][1] = 100.0f;
  return p;
}

// An additive, fully sharp rectangle-like set 0 of `row` centred at (cx, cy)
// with half sizes (hw, hh), all fractions of the picture.
inline void additiveSet(MP_Params& p, int row, float cx, float cy, float hw, float hh) {
  float* s = p.p[row];
  s[0] = 1.0f;
  s[1] = hw;
  s[2] = hh;
  s[3] = 1.0f;
  s[4] = 1.0f;
  s[5] = 1.0f;
  s[6] = cx;
  s[7] = cy;
}

// Runs `kernel` on a copy of `source` into a separate destination (filled
// with 7) and in place; expects both to succeed and agree, returns the result.
inline Picture runBoth(Kernel kernel, int w, int h, const Picture& source, const MP_Params& params) {
  MP_Params a = params, b = params;
  Picture input = source, separate(source.size(), 7);
  EXPECT_EQ(kernel(w, h, input.data(), separate.data(), 6, 6, &a), MP_SUCCESS);
  EXPECT_EQ(input, source) << "the source of a separate run is only read";
  Picture inPlace = source;
  EXPECT_EQ(kernel(w, h, inPlace.data(), inPlace.data(), 6, 6, &b), MP_SUCCESS);
  EXPECT_EQ(inPlace, separate) << "in place and separate buffers differ";
  return separate;
}

inline int maxDiff(const Picture& a, const Picture& b) {
  int d = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
  return d;
}

inline double meanDiff(const Picture& a, const Picture& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
  return a.empty() ? 0.0 : sum / static_cast<double>(a.size());
}

}  // namespace tonetest

// A started engine whose thread count a test changes with restartEngine(T).
class ToneKernelTest : public EngineFixture {};
