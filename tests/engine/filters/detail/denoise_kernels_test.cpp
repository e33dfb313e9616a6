// What the min-max, median and average denoise kernels and the weighted
// black and white point share: they run by name, refuse null buffers, take
// thin pictures, give the same result in place as with separate buffers, and
// the merge's finishing sequence runs in place on a full-size picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::Samples;

struct Kernel {
  const char* name;
  int maskRow;   // -1: none
  int layerRow;  // geometry row is the next one
  float strength;
  float mix;  // p[1][0] of the sub step
};
const Kernel kKernels[] = {
    {"MP_calcPixelDeNoiseMinMax", 1, 2, 0.6f, 0.0f},  {"MP_calcPixelDeNoiseMedian", 1, 2, 0.8f, 0.0f},
    {"MP_calcPixelDeNoiseAverage", 1, 2, 0.3f, 0.0f}, {"MP_calcPixelSubDeNoiseAverage", -1, -1, 0.9f, 0.7f},
    {"MP_calcPixelWeighedBW", -1, 1, 0.2f, 0.0f},     {"MP_calcPixelHalfWeighedBW", -1, 1, 0.05f, 0.0f},
};

class DenoiseKernelsTest : public DenoiseTest::Fixture {
 protected:
  MP_Params rec(const Kernel& k, float opacity = 100.0f) const {
    MP_Params r = record(k.strength, k.maskRow, k.layerRow, 1.0f, 0.0f, opacity);
    if (k.layerRow < 0) r.p[1][0] = k.mix;
    return r;
  }
};

TEST_F(DenoiseKernelsTest, EveryKernelRunsByNameAndRefusesNullBuffers) {
  for (const Kernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    Samples pic = TestPictures::Noise(4, 4, 1);
    MP_Params r = rec(k);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 4, 4, nullptr, pic.data(), 6, 6, &r, -1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 4, 4, pic.data(), nullptr, 6, 6, &r, -1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 0, 4, pic.data(), pic.data(), 6, 6, &r, -1, 0, 1), MP_SUCCESS);
  }
}

std::vector<float> g_progress;
void RecordProgress(int stepKey, float value) {
  if (stepKey == 5) g_progress.push_back(value);
}

// Each kernel reports within the range the dispatcher hands it (step 5,
// from 0.2 over 0.5) and never backwards; the window kernels after every
// eighth (average: fourth) chunk of rows, the black and white point half its
// range once the histogram is measured and the whole at the end.
TEST_F(DenoiseKernelsTest, ProgressStaysInTheDispatchedRangeAndNeverGoesBack) {
  const MP_ProgressSink previous = MP_SetProgressSink(RecordProgress);
  const Samples noise = TestPictures::Noise(40, 1200, 3, 20000, 21000);  // several passes of bands
  for (const Kernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    g_progress.clear();
    Samples pic = noise;
    MP_Params r = rec(k);
    ASSERT_EQ(MP_ExecuteKernelCPU(k.name, 40, 1200, pic.data(), pic.data(), 6, 6, &r, 5, 0.2f, 0.5f), MP_SUCCESS);
    ASSERT_FALSE(g_progress.empty());
    EXPECT_TRUE(std::is_sorted(g_progress.begin(), g_progress.end()));
    EXPECT_GT(g_progress.front(), 0.2f);
    EXPECT_LE(g_progress.back(), 0.7f);
    if (std::strstr(k.name, "WeighedBW")) {
      EXPECT_EQ(g_progress, (std::vector<float>{0.45f, 0.7f}));
    }
  }
  MP_SetProgressSink(previous);
}

// A 64 x 48 picture of fine noise (every kernel changes it), with and without panorama mode, through the fast
// and the full (opacity 60 %) worker: in place equals separate buffers bit
// for bit; thin pictures come out fully written.
TEST_F(DenoiseKernelsTest, InPlaceEqualsSeparateBuffersAndThinPicturesAreCovered) {
  const Samples noise = TestPictures::Noise(64, 48, 1234, 20000, 21000);
  for (const Kernel& k : kKernels) {
    for (int panorama = 0; panorama < 2; ++panorama) {
      for (float opacity : {100.0f, 60.0f}) {
        if (k.layerRow < 0 && opacity < 100.0f) continue;
        SCOPED_TRACE(testing::Message() << k.name << (panorama ? ", panorama" : "") << ", opacity " << opacity);
        MP_UI_SetPanoramaMode(panorama);
        const Samples separate = run(k.name, 64, 48, noise, rec(k, opacity));
        EXPECT_NE(separate, noise);
        EXPECT_EQ(run(k.name, 64, 48, noise, rec(k, opacity), true), separate);
        for (const auto& wh : {std::pair{1, 1}, std::pair{1, 13}, std::pair{13, 1}}) {
          const Samples thin = TestPictures::Noise(wh.first, wh.second, 5, 100, 60000);
          const Samples out = run(k.name, wh.first, wh.second, thin, rec(k, opacity));
          EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(7)), 0) << wh.first << "x" << wh.second;
        }
      }
    }
  }
}

// The HDR merge's finishing steps on its merged picture, in place and at
// full size: min-max twice, then the black and white point with spread 0
// and its half step with spread 0.05, each with layer method 0 at 100 % and
// a cleared geometry row. In place must equal the same steps between
// separate buffers, and the result spans the whole range.
TEST_F(DenoiseKernelsTest, MergeFinishingSequenceRunsInPlaceOnAFullSizePicture) {
  const int w = 6000, h = 4000;
  // A soft diagonal ramp from 3000 to 45000 with a little noise.
  Samples merged = DenoiseTest::Picture(w, h, [](int x, int y) {
    const uint32_t n = (static_cast<uint32_t>(x) * 2654435761u) ^ (static_cast<uint32_t>(y) * 40503u);
    const uint16_t v = static_cast<uint16_t>(3000 + (x + y) * 4 + (n >> 28));
    return std::array<uint16_t, 3>{v, static_cast<uint16_t>(v / 2), static_cast<uint16_t>(v / 3)};
  });
  const struct {
    const char* name;
    float strength;
  } steps[] = {{"MP_calcPixelDeNoiseMinMax", 0.3f},
               {"MP_calcPixelDeNoiseMinMax", 0.3f},
               {"MP_calcPixelWeighedBW", 0.0f},
               {"MP_calcPixelHalfWeighedBW", 0.05f}};
  Samples a = merged, b(merged.size());
  Samples* from = &merged;
  Samples* to = &b;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    const bool minmax = std::strcmp(s.name, "MP_calcPixelDeNoiseMinMax") == 0;
    MP_Params r = record(s.strength, minmax ? 1 : -1, minmax ? 2 : 1);
    MP_Params r2 = r;
    ASSERT_EQ(MP_ExecuteKernelCPU(s.name, w, h, a.data(), a.data(), 6, 6, &r, -1, 0, 1), MP_SUCCESS);
    ASSERT_EQ(MP_ExecuteKernelCPU(s.name, w, h, from->data(), to->data(), 6, 6, &r2, -1, 0, 1), MP_SUCCESS);
    std::swap(from, to);
  }
  EXPECT_TRUE(a == *from) << "in place differs from separate buffers";
  EXPECT_LE(*std::min_element(a.begin(), a.end()), 16);
  EXPECT_GE(*std::max_element(a.begin(), a.end()), 65535 - 16);
}

}  // namespace
