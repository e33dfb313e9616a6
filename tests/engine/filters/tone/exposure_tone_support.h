#pragma once
// Fixture of the exposure and tone kernel tests: the small-window filter
// fixture (engine as the program starts it, panorama mode off, pinned
// luminance weights, allocation switches disarmed afterwards) plus the
// per-pixel luminance option switched off, and kernel runs by name that
// record the progress values they report.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace ExposureTest {

using DenoiseTest::At;
using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

inline std::vector<float> g_progress;
inline void RecordProgress(int, float value) { g_progress.push_back(value); }

class Fixture : public DenoiseTest::Fixture {
 protected:
  void SetUp() override {
    DenoiseTest::Fixture::SetUp();
    MP_UI_SetLuminanceAutoPerPixel(0);
    g_progress.clear();
  }
  void TearDown() override {
    MP_UI_SetLuminanceAutoPerPixel(0);
    MP_SetProgressSink(nullptr);
    DenoiseTest::Fixture::TearDown();
  }

  // Runs the kernel by name on a copy of `source` into a separate
  // destination (filled with 7) under step key 0 with offset 0.25 and scale
  // 0.5, and returns the progress values it reported.
  static std::vector<float> progressOf(const char* name, int w, int h, const Samples& source, MP_Params rec,
                                       int* result = nullptr) {
    g_progress.clear();
    const MP_ProgressSink previous = MP_SetProgressSink(RecordProgress);
    Samples src = source, dst(source.size(), 7);
    const int r = MP_ExecuteKernelCPU(name, w, h, src.data(), dst.data(), 6, 6, &rec, 0, 0.25f, 0.5f);
    MP_SetProgressSink(previous);
    if (result) *result = r;
    return g_progress;
  }
};

// The sample after the float conversion there and back.
inline uint16_t Converted(uint16_t v) { return static_cast<uint16_t>(v * (1.0f / 65535.0f) * 65535.0f); }

inline int MaxDiff(const Samples& a, const Samples& b) {
  int d = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const int e = a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
    d = e > d ? e : d;
  }
  return d;
}

}  // namespace ExposureTest
