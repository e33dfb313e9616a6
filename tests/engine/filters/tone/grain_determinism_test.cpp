// The grain kernels give the same picture on every call and for every
// thread count, over picture sizes from smaller than a grain to several
// passes of rows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/filters/tone/analog_grain.h"
#include "engine/filters/tone/film_grain.h"
#include "engine/filters/tone/fractal_grain.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/grain_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Runs every grain kernel in the table over the same noise pictures and compares the results bit
// for bit, first between two consecutive calls and then between engines restarted with 1, 4 and 8
// threads. The pictures of the first thread count are kept in a map and serve as the reference for
// the later ones.
struct GrainKernel {
  const char* name;
  tonetest::Kernel run;
  MP_Params (*record)();
};

MP_Params Film() {
  MP_Params p = tonetest::record(3);
  p.p[0][0] = 0.7f;
  p.p[1][0] = 0.2f;
  FilterTest::SetCurve(p, 2, {0.2f, 1.0f, 1.0f, 0.8f, 0.6f, 0.3f});
  return p;
}
// By the rules of the fractal kernel this means 250 reseeds and a level setting of 10. On 8 x 8 no
// level fits, on 23 x 17 only the full grid.
MP_Params Fractal() {
  MP_Params p = tonetest::record(4);
  p.p[0][0] = 0.3f;
  p.p[1][0] = 0.25f;
  p.p[2][0] = 0.2f;
  FilterTest::SetFlatCurve(p, 3, 1.0f);
  return p;
}
MP_Params Analog() {
  MP_Params p = tonetest::record(6);
  p.p[0][0] = 0.5f;
  p.p[1][0] = 0.4f;
  p.p[2][0] = 0.5f;
  p.p[3][0] = 0.2f;
  FilterTest::SetFlatCurve(p, 4, 1.0f);
  p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
  return p;
}

const GrainKernel kKernels[] = {
    {"film", MP_calcPixelAddGrain, Film},
    {"fractal", MP_calcPixelFractalGrain, Fractal},
    {"fractal hsv", MP_calcPixelFractalHSVGrain, Fractal},
    {"fractal hsl", MP_calcPixelFractalHSLGrain, Fractal},
    {"analog", MP_calcPixelAnalogGrain, Analog},
    {"analog hsv", MP_calcPixelAnalogHSVGrain, Analog},
    {"analog hsl", MP_calcPixelAnalogHSLGrain, Analog},
};

class GrainDeterminism : public ToneKernelTest {};

TEST_F(GrainDeterminism, SameGrainOnEveryCallAndForEveryThreadCount) {
  const std::pair<int, int> sizes[] = {{8, 8}, {23, 17}, {64, 48}, {130, 700}};
  std::map<std::string, Picture> first;
  for (int threads : {1, 4, 8}) {
    // The grain shapes are filled again after each restart, so every thread count works from the
    // same textures.
    restartEngine(threads);
    graintest::FillGrainShapes();
    for (const GrainKernel& k : kKernels) {
      for (auto [w, h] : sizes) {
        // The key leaves out the thread count on purpose: that is what makes runs with different
        // counts meet in one entry.
        const std::string key = std::string(k.name) + " " + std::to_string(w) + " x " + std::to_string(h);
        SCOPED_TRACE(key + " on " + std::to_string(threads) + " threads");
        const Picture src = TestPictures::Noise(w, h, 31, 3000, 62000);
        const Picture out = FilterTest::RunKernel(k.run, w, h, src, k.record());
        EXPECT_EQ(FilterTest::RunKernel(k.run, w, h, src, k.record()), out);
        // Inserts only during the first round, with one thread; afterwards the stored picture
        // stays and is compared.
        const auto [it, inserted] = first.emplace(key, out);
        if (!inserted) {
          EXPECT_EQ(out, it->second);
        }
        // Guards against kernels that pass by doing nothing. Smaller pictures are exempt because
        // they may rightly come back without grain, as 8 x 8 does in the fractal kernel.
        if (w >= 64) {
          EXPECT_NE(out, src);
        }
      }
    }
  }
}

}  // namespace
