// Damaged records (slider values far outside 0..1, non-numbers, luminance
// weights that sum above 1) through every exposure and tone kernel by name,
// blend row included: each finishes normally, and nothing reads or writes
// outside its tables and buffers (which the sanitizer build checks).

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/types.h"
#include "tests/engine/filters/tone/exposure_tone_support.h"

namespace {

using ExposureTest::Samples;

struct Kernel {
  const char* name;
  int rows;  // the kernel's own rows; the blend row follows
};

const Kernel kKernels[] = {
    {"MP_calcPixelRGBTransform", 9},      {"MP_calcPixelWeighedRGB", 3},
    {"MP_calcPixelLightShadow", 4},       {"MP_calcPixelColorLightShadow", 2},
    {"MP_calcPixelExposureValue", 2},     {"MP_calcPixelBalanceShadowLight", 2},
    {"MP_calcPixelBalanceRGBShadowLight", 6}, {"MP_calcPixelHighlightRecover", 3},
    {"MP_calcPixelHighlightProtect", 3},
};

class DamagedRecords : public ExposureTest::Fixture {};

TEST_F(DamagedRecords, EveryKernelFinishesNormally) {
  const int w = 21, h = 13;
  Samples src = TestPictures::Noise(w, h, 99);
  src[0] = src[1] = src[2] = 0;
  src[3] = src[4] = src[5] = 65535;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const Kernel& k : kKernels) {
    for (float v : {-7.0f, 12.0f, 1e30f, -1e30f, nan, inf}) {
      for (bool heavyWeights : {false, true}) {
        SCOPED_TRACE(testing::Message() << k.name << ", sliders " << v << (heavyWeights ? ", weights 2" : ""));
        MP_Params p = record(v, -1, k.rows, 1.0f, v, v);
        for (int r = 0; r < k.rows; ++r) p.p[r][0] = v;
        if (heavyWeights) p.lumr = p.lumg = p.lumb = 2.0f;
        int result = -9;
        run(k.name, w, h, src, p, false, &result);
        EXPECT_EQ(result, MP_SUCCESS);
      }
    }
  }
}

}  // namespace
