// The luminance plane of the edge enhancers: hand-computed values of the
// 14-bit fixed-point weights, saturation instead of wrap-around, and the
// row range of a job.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Runs the plane worker once over rows [first, end) of `job`.
void RunRows(MP_EnhanceLuminanceJob& job, MP_Params& params, int first, int end) {
  TaskFuncParams task{};
  // The range is half-open: endRow is the first row the worker must leave alone, so RunRows(job,
  // params, 0, 1) handles row 0 alone.
  task.firstRow = first;
  task.endRow = end;
  task.params = &params;
  task.context = &job;
  MP_MT_CalcEnhanceLuminancePlane(task);
}

TEST(EnhanceLuminancePlane, FixedPointWeightsGiveHandComputedValues) {
  // Weights 0.299, 0.587, 0.114 become 4898, 9617, 1867 (truncated).
  EXPECT_EQ(MP_LuminanceWeight14(0.299f), 4898);
  EXPECT_EQ(MP_LuminanceWeight14(0.587f), 9617);
  EXPECT_EQ(MP_LuminanceWeight14(0.114f), 1867);
  // A negative weight keeps its sign, -0.5 x 16384 = -8192, and the NaN of 0 / 0 must become 0.
  EXPECT_EQ(MP_LuminanceWeight14(-0.5f), -8192);
  EXPECT_EQ(MP_LuminanceWeight14(0.0f / 0.0f), 0);

  // The three weights add up to 16382, not 16384, because each was truncated. White therefore
  // gives 65535 x 16382 >> 14 = 65527. The mixed pixel 1000, 2000, 3000 sums to 29733000, and the
  // shift by 14 bits drops the fraction of 1814.76.
  struct Case {
    uint16_t r, g, b, want;
  } cases[] = {{65535, 0, 0, 19591},     {0, 65535, 0, 38467},     {0, 0, 65535, 7467},
               {65535, 65535, 65535, 65527}, {1000, 2000, 3000, 1814}, {40000, 20000, 60000, 30534},
               {0, 0, 0, 0}};
  Picture rgb;
  for (const Case& c : cases) rgb.insert(rgb.end(), {c.r, c.g, c.b});
  const int width = static_cast<int>(std::size(cases));
  MP_Params params = tonetest::record(-1);
  // The fill value 7 is none of the wanted results, so a pixel the worker skips fails the
  // comparison.
  std::vector<uint16_t> plane(width, 7);
  MP_EnhanceLuminanceJob job{width, rgb.data(), plane.data()};
  RunRows(job, params, 0, 1);
  for (int i = 0; i < width; ++i) EXPECT_EQ(plane[i], cases[i].want) << "pixel " << i;
}

TEST(EnhanceLuminancePlane, WeightsBeyondOneSaturateAndNegativeSumsGiveBlack) {
  Picture rgb = {65535, 65535, 0, 100, 0, 0};
  std::vector<uint16_t> plane(2, 7);
  MP_Params params = tonetest::record(-1);
  params.lumr = 1.0f;
  params.lumg = 1.0f;
  params.lumb = 0.0f;
  // Both weights are 16384 here. The sum 131070 x 16384 = 2147450880 still fits a signed 32-bit
  // integer, so the limit to 65535 is needed after the shift.
  MP_EnhanceLuminanceJob job{2, rgb.data(), plane.data()};
  RunRows(job, params, 0, 1);
  EXPECT_EQ(plane[0], 65535) << "131070 does not wrap to 65534";
  EXPECT_EQ(plane[1], 100);
  // Pixel 0 now cancels to exactly 0, while pixel 1 sums to -100 and has to be cut off at 0. The
  // plane still holds 65535 and 100 from the first run, so both zeros must really be written.
  params.lumr = -1.0f;
  RunRows(job, params, 0, 1);
  EXPECT_EQ(plane[0], 0);
  EXPECT_EQ(plane[1], 0);
}

TEST(EnhanceLuminancePlane, JobWritesOnlyItsRows) {
  const int w = 5, h = 4;
  const Picture rgb = TestPictures::Noise(w, h, 3);
  MP_Params params = tonetest::record(-1);
  std::vector<uint16_t> plane(w * h, 7);
  MP_EnhanceLuminanceJob job{w, rgb.data(), plane.data()};
  RunRows(job, params, 1, 3);
  const int wr = 4898, wg = 9617, wb = 1867;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The index counts from the top of the picture, not from the job's first row: row 1 of the
      // job range lands at plane[5].
      const size_t i = static_cast<size_t>(y) * w + x;
      const int want = (y == 0 || y == 3) ? 7 : (wr * rgb[3 * i] + wg * rgb[3 * i + 1] + wb * rgb[3 * i + 2]) >> 14;
      EXPECT_EQ(plane[i], want) << x << "," << y;
    }
  }
}

class EnhanceLuminancePlanePass : public ToneKernelTest {};

TEST_F(EnhanceLuminancePlanePass, CoversEveryRowAtEveryThreadCount) {
  // Fewer rows than jobs, one row, and a height that does not divide.
  const struct {
    // With 8 threads, heights 1 and 5 leave some without a row, and 97 = 8 x 12 + 1 leaves a
    // remainder.
    int w, h;
  } sizes[] = {{3, 1}, {7, 5}, {33, 97}};
  for (int threads : {1, 3, 8}) {
    restartEngine(threads);
    for (const auto& s : sizes) {
      const Picture rgb = TestPictures::Noise(s.w, s.h, 11);
      MP_Params params = tonetest::record(-1);
      std::vector<uint16_t> plane(static_cast<size_t>(s.w) * s.h, 7);
      MP_EnhanceLuminanceJob job{s.w, rgb.data(), plane.data()};
      MP_RunEnhanceLuminancePlanePass(&job, s.h, &params);
      // The expected value comes from the engine's own formula, as the hand-computed cases above
      // already pin the numbers. What counts here is that no row is left at 7.
      for (size_t i = 0; i < plane.size(); ++i)
        ASSERT_EQ(plane[i], MP_LuminanceFixed14(4898, 9617, 1867, rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]))
            << threads << " threads, " << s.w << "x" << s.h << ", pixel " << i;
    }
  }
}

}  // namespace
