/*
 * Tests the building blocks that neighbourhood kernels share: the weight table, the luminance
 * plane, radius and step, the finish of a pixel, the window scan and the colour map. Row jobs take
 * their inputs from a TaskFuncParams that points to the parameter record and a KernelJobBlock, and
 * are run both directly and through the passes that split rows among jobs. The weight table is
 * global, so tests mark it before a run to see which entries were written. Row ranges differ: a
 * weight job includes its end row, a luminance job excludes it.
 */
#include "engine/filters/smoothcontrast/kernelframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "engine/framework/colour_map.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

// Zeroes the record before each test, so a field that a test does not set is 0. The helpers mark
// the global weight table and compute the expected weight independently of the lookup table.
class KernelFrameTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof(params));
  }
  // Marks every weight so that untouched entries can be told apart.
  static void fillWeights(float v) {
    // Real weights lie between exp(-1) and 1, so -1 cannot be mistaken for one. Without the marks,
    // values left by an earlier run could pass as fresh ones.
    for (float& w : MP_LUTKernelWeight) w = v;
  }
  static float expected(int dy, int dx, float scale) {
    const float d = static_cast<float>(dx * dx + dy * dy) * scale;
    // The limit is tested on the float, because converting a float beyond the int range is
    // undefined. Radius 2 has scale 8191.875, so offset (1, 0) gives n = 8191 and a weight of
    // about exp(-0.125).
    const int n = d >= 65535.0f ? 65535 : static_cast<int>(d);
    return static_cast<float>(std::exp(-static_cast<double>(n) / 65535.0));
  }
  MP_Params params;
};

}  // namespace

TEST_F(KernelFrameTest, WeightRowsHoldTheDecayOfTheScaledSquaredDistance) {
  KernelJobBlock block;
  block.radius = 3;
  // The divisor is 2 r squared, the squared distance of the window's corner, so the corner lands
  // on the end of the decay, exp(-1).
  block.weightScale = MP_KernelWeightScale(3);  // 65535 / 18
  EXPECT_FLOAT_EQ(block.weightScale, 65535.0f / 18.0f);
  params.lx_max = 0;
  fillWeights(-1.0f);
  TaskFuncParams tp{};
  tp.firstRow = -3;
  tp.endRow = 3;  // inclusive
  tp.params = &params;
  tp.context = &block;
  MP_MT_CalcKernelWeightTable(tp);
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      EXPECT_NEAR(MP_KernelWeight(dy, dx), expected(dy, dx, block.weightScale), 1e-6f) << dy << "," << dx;
  // Hand values: the centre is exp(0) = 1; (1, 0) gives n = 3640 -> exp(-3640/65535);
  // (3, 3) gives n = trunc(18 * 3640.8333) = 65535 -> exp(-1).
  EXPECT_FLOAT_EQ(MP_KernelWeight(0, 0), 1.0f);
  EXPECT_NEAR(MP_KernelWeight(0, 1), std::exp(-3640.0 / 65535.0), 1e-6);
  EXPECT_NEAR(MP_KernelWeight(-1, 0), std::exp(-3640.0 / 65535.0), 1e-6);
  EXPECT_NEAR(MP_KernelWeight(3, 3), std::exp(-1.0), 1e-6);
  // Columns beyond c = max(r, lx_max) and rows beyond the range keep their marks.
  EXPECT_EQ(MP_KernelWeight(0, 4), -1.0f);
  EXPECT_EQ(MP_KernelWeight(0, -4), -1.0f);
  EXPECT_EQ(MP_KernelWeight(4, 0), -1.0f);
  EXPECT_EQ(MP_KernelWeight(-4, 0), -1.0f);
}

TEST_F(KernelFrameTest, WeightRowsReachLxMaxAndStopAt500) {
  KernelJobBlock block;
  block.radius = 2;
  block.weightScale = MP_KernelWeightScale(2);
  TaskFuncParams tp{};
  tp.params = &params;
  tp.context = &block;
  struct Case {
    short lxMax;
    int firstRow, endRow;
    int lastColumn;  // widest column written
  };
  // The width is the larger of radius 2 and lx_max, limited to 500: 7 wins over 2, 2 wins over 1,
  // and 900 is cut to 500. The rows follow only the job's range.
  const Case cases[] = {{7, 0, 0, 7}, {1, 1, 2, 2}, {900, -2, -2, 500}};
  for (const Case& c : cases) {
    // Marks are renewed for each case; otherwise the wide row of one case could hide or fake a
    // write in the next.
    fillWeights(-1.0f);
    params.lx_max = c.lxMax;
    tp.firstRow = c.firstRow;
    tp.endRow = c.endRow;
    MP_MT_CalcKernelWeightTable(tp);
    for (int dy = c.firstRow; dy <= c.endRow; ++dy) {
      EXPECT_NEAR(MP_KernelWeight(dy, c.lastColumn), expected(dy, c.lastColumn, block.weightScale), 1e-6f);
      EXPECT_NEAR(MP_KernelWeight(dy, -c.lastColumn), expected(dy, -c.lastColumn, block.weightScale), 1e-6f);
      if (c.lastColumn < 500) {
        EXPECT_EQ(MP_KernelWeight(dy, c.lastColumn + 1), -1.0f);
      }
    }
    EXPECT_EQ(MP_KernelWeight(c.firstRow - 1, 0), -1.0f);
    EXPECT_EQ(MP_KernelWeight(c.endRow + 1, 0), -1.0f);
  }
  // Far offsets saturate at the last table entry: exp(-1).
  EXPECT_NEAR(MP_KernelWeight(-2, 500), std::exp(-1.0), 1e-6);
}

TEST_F(KernelFrameTest, WeightRowJobWithFirstRowAboveEndRowDoesNothing) {
  KernelJobBlock block;
  block.radius = 5;
  block.weightScale = MP_KernelWeightScale(5);
  fillWeights(-1.0f);
  TaskFuncParams tp{};
  tp.params = &params;
  tp.context = &block;
  // With an inclusive end row, 1 to 0 is an empty range. A split into more jobs than rows needs
  // such ranges: radius 1 has only 3 rows.
  tp.firstRow = 1;
  tp.endRow = 0;
  MP_MT_CalcKernelWeightTable(tp);
  for (float w : MP_LUTKernelWeight) ASSERT_EQ(w, -1.0f);
}

TEST_F(KernelFrameTest, WeightPassCoversEveryRowOnceWithAnyJobCount) {
  // Job ends: -r + trunc(i (2r + 1) / jobs), at most r; job 1 starts at -r.
  EXPECT_EQ(MP_KernelWeightJobEnd(1, 4, 3), -2);  // trunc(7 / 4) = 1
  EXPECT_EQ(MP_KernelWeightJobEnd(2, 4, 3), 0);   // trunc(14 / 4) = 3
  // The inclusive ends for radius 3 are -2, 0, 2 and 3, which split the rows into -3..-2, -1..0,
  // 1..2 and 3. The limit at r matters for the last job, whose formula alone gives 4.
  EXPECT_EQ(MP_KernelWeightJobEnd(4, 4, 3), 3);
  EXPECT_EQ(MP_KernelWeightJobEnd(1, 16, 1), -1);  // trunc(3 / 16) = 0: empty range
  for (int jobs : {1, 3, 16, 64}) {
    for (int r : {1, 2, 7, 40}) {
      KernelJobBlock block;
      block.radius = r;
      block.weightScale = MP_KernelWeightScale(r);
      params.lx_max = 0;
      fillWeights(-1.0f);
      MP_RunKernelWeightPass(&block, &params, jobs);
      // Looks one row past each end, where the marks must survive. Column r is the outermost one
      // written, as lx_max is 0.
      for (int dy = -r - 1; dy <= r + 1; ++dy) {
        const float want = (dy < -r || dy > r) ? -1.0f : expected(dy, r, block.weightScale);
        ASSERT_NEAR(MP_KernelWeight(dy, r), want, 1e-6f) << "jobs " << jobs << " r " << r << " dy " << dy;
      }
    }
  }
}

TEST_F(KernelFrameTest, LuminancePlaneUsesFourteenBitWeights) {
  params.lumr = 0.299f;
  params.lumg = 0.587f;
  params.lumb = 0.114f;
  // 14-bit weights: 4898, 9617, 1867 (truncated).
  const int w = 5, h = 3;
  TestPictures::Samples src = TestPictures::Noise(w, h, 17);
  const uint16_t fixed[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {65535, 0, 0}, {1000, 2000, 3000}};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c) src[i * 3 + c] = fixed[i][c];
  std::vector<uint16_t> plane(w * h, 0xBEEF);
  KernelJobBlock block;
  block.width = w;
  block.height = h;
  block.source = src.data();
  block.luminance = plane.data();
  // Four jobs for three rows, so the split must also cope with more jobs than rows.
  MP_RunLuminancePlanePass(&block, &params, 4);
  EXPECT_EQ(plane[0], 0);
  // The largest sum, 16382 x 65535, is about 1.07e9 and fits an int before the shift.
  EXPECT_EQ(plane[1], (4898 * 65535 + 9617 * 65535 + 1867 * 65535) >> 14);
  EXPECT_EQ(plane[1], 65527);  // the weights sum to 16382 / 16384
  EXPECT_EQ(plane[2], (4898 * 65535) >> 14);  // 19591
  EXPECT_EQ(plane[3], (4898 * 1000 + 9617 * 2000 + 1867 * 3000) >> 14);  // 1814
  for (int i = 0; i < w * h; ++i) {
    const int want = (4898 * src[i * 3] + 9617 * src[i * 3 + 1] + 1867 * src[i * 3 + 2]) >> 14;
    EXPECT_EQ(plane[i], want) << i;
  }
  // A job covers only its rows, end row exclusive.
  std::fill(plane.begin(), plane.end(), 0xBEEF);
  TaskFuncParams tp{};
  tp.params = &params;
  tp.context = &block;
  tp.firstRow = 1;
  tp.endRow = 2;
  MP_MT_CalcLuminancePlane(tp);
  // Only indices 5 to 9, row 1, may lose the mark. The check relies on no luminance in that row
  // being 0xBEEF itself, which the fixed noise seed keeps repeatable.
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(plane[i] == 0xBEEF, i < w || i >= 2 * w) << i;
}

TEST_F(KernelFrameTest, LuminancePlaneStaysIn16BitsWithWeightsAboveOne) {
  params.lumr = 1.0f;
  params.lumg = 1.0f;
  params.lumb = 1.0f;
  const TestPictures::Samples src = TestPictures::Uniform(2, 2, 40000, 40000, 40000);
  std::vector<uint16_t> plane(4, 0);
  KernelJobBlock block;
  block.width = 2;
  block.height = 2;
  block.source = src.data();
  block.luminance = plane.data();
  MP_RunLuminancePlanePass(&block, &params, 1);
  // Each weight becomes 16384, so the shifted sum is 3 x 40000 = 120000. Stored in 16 bits without
  // a limit it would wrap to 54464.
  for (uint16_t v : plane) EXPECT_EQ(v, 65535);
}

TEST_F(KernelFrameTest, RadiusAndLoopStepFollowTheSlider) {
  struct Case {
    float fraction, preview, unit, multiplier;
    int loopstep;
    int radius, step;
  };
  // r0 is 500 x fraction x preview x unit. The divisor is truncated first: 250 / 11 adds 22 to the
  // step, where 250 / 11.375 would add 21. The radius is then cut down to a multiple of the step,
  // 10 x 23 = 230, and raised to 1 if nothing is left.
  const Case cases[] = {
      {0.5f, 1.0f, 1.0f, 11.375f, 1, 230, 23},  // r0 250, step 1 + 250/11 = 23, 250 -> 230
      {0.0f, 1.0f, 1.0f, 11.375f, 1, 1, 1},     // slider at 0: radius 1 at the base step
      {0.0f, 1.0f, 1.0f, 11.375f, 3, 1, 3},
      {0.1f, 1.0f, 0.5f, 11.375f, 1, 24, 3},    // r0 25, step 1 + 25/11 = 3, 25 -> 24
      {0.1f, 0.5f, 1.0f, 11.375f, 2, 24, 4},    // r0 25, step 2 + 2 = 4, 25 -> 24
      {1.0f, 1.0f, 1.0f, 0.0f, 1, 1, 501},      // divisor 0 counts as 1: 500 -> 0 -> 1
      {4.0f, 1.0f, 1.0f, 11.375f, 1, 460, 46},  // absurd fraction limited to 500 first
      {-1.0f, 1.0f, 1.0f, 11.375f, 1, 1, 1},
      {NAN, 1.0f, 1.0f, 11.375f, 1, 1, 1},
  };
  for (const Case& c : cases) {
    params.p[0][0] = c.fraction;
    params.previewscalingfactor = c.preview;
    params.unit_kernel_multiplier = c.unit;
    params.cpu_loopstep_mulitplier = c.multiplier;
    params.loopstep = c.loopstep;
    // Starting from -1 shows that both outputs are written, even for a negative or NaN slider.
    int r = -1, s = -1;
    MP_calcKernelRadiusAndStep(&params, 0, &r, &s);
    EXPECT_EQ(r, c.radius) << c.fraction << " " << c.preview << " " << c.unit;
    EXPECT_EQ(s, c.step) << c.fraction << " " << c.preview << " " << c.unit;
  }
}

TEST_F(KernelFrameTest, WeightRowOfRadiusTenAtItsRim) {
  // Scale 65535 / 200 = 327.675; offset (10, 0): trunc(100 x 327.675) =
  // 32767, exp(-32767 / 65535) = exp(-0.5).
  KernelJobBlock block;
  block.radius = 10;
  block.weightScale = MP_KernelWeightScale(10);
  EXPECT_FLOAT_EQ(block.weightScale, 327.675f);
  params.lx_max = 0;
  MP_RunKernelWeightPass(&block, &params, 3);
  // Exact equality holds because the weight is the table entry itself. The product is 32767.5, so
  // rounding up instead of truncating would pick the next entry.
  EXPECT_EQ(MP_KernelWeight(0, 10), MP_LUTExp[32767]);
  EXPECT_NEAR(MP_KernelWeight(0, 10), 0.6065, 1e-4);
  EXPECT_EQ(MP_KernelWeight(-10, 0), MP_LUTExp[32767]);
}

TEST_F(KernelFrameTest, MaskedFinishBlendsThenMixesThenClampsThenFades) {
  // Two pixels of 0.5 (32767 / 65535); blend method 1 (maximum), opacity
  // 0.5. Filter 1.6: max 1.6, mixed 1.05, clamped 1 -> 65535 (a clamp before
  // the mix would give 0.75). Filter -0.4: max 0.5 -> 0.5 -> 32767 (without
  // the layer method first the mix would give 0.05).
  KernelJobBlock block;
  block.width = 2;
  block.height = 1;
  block.blendMode = 1;
  block.opacity = 0.5f;
  // Switches the geometry fade off, so this half sees only blend, opacity and clamp.
  params.geometry_needed = 0;
  const uint16_t src[6] = {32767, 32767, 32767, 32767, 32767, 32767};
  uint16_t out[6] = {};
  for (int x = 0; x < 2; ++x) {
    const float f = x == 0 ? 1.6f : -0.4f;
    // The callback stands for the filter and ignores the colour it is given, which fixes the
    // filter result at f. The 4 is the parameter row with the geometry settings.
    MP_finishKernelPixel(src + 3 * x, out + 3 * x, x, 0, block, 4, &params,
                         [&](const MP_Color3&) { return MP_Color3{f, f, f}; });
  }
  EXPECT_EQ(out[0], 65535);
  EXPECT_NEAR(out[3], 32767, 1);  // the source value through the fraction

  // Geometry last: a soft set across a row of 40; where 0 < g < 1 the clamped
  // colour is faded towards the source; where g <= 0 the source value stays
  // exactly (257 would come back as 256 through the fraction).
  const int w = 40;
  float* set = params.p[4];
  set[0] = 1.0f, set[1] = 0.2f, set[2] = 1.0f, set[3] = 0.0f, set[4] = 0.5f, set[5] = 1.0f, set[6] = 0.25f,
  set[7] = 0.5f;
  // An assertion that stops the test, since the opacities read below depend on these tables.
  ASSERT_EQ(MP_prepareGeometryTables(w, 1, 4, &params), 0);
  ASSERT_EQ(params.geometry_needed, 1);
  block.width = w;
  // Blend method 0 at full opacity passes the filter's 2.0 through, and the clamp makes it 1. What
  // varies along the row is then the geometry alone.
  block.blendMode = 0;
  block.opacity = 1.0f;
  std::vector<uint16_t> row(w * 3, 257), got(w * 3, 0);
  int partial = 0, outside = 0;
  for (int x = 0; x < w; ++x) {
    const float g = MP_calcGeometryMethodOpacity(x, 0, w, 1, 4, &params);
    MP_finishKernelPixel(&row[3 * x], &got[3 * x], x, 0, block, 4, &params,
                         [](const MP_Color3&) { return MP_Color3{2.0f, 2.0f, 2.0f}; });
    SCOPED_TRACE(testing::Message() << "x " << x << " g " << g);
    if (g <= 0.0f) {
      ++outside;
      // The output started at 0, so 257 shows that the source pixel was copied and not just
      // skipped.
      EXPECT_EQ(got[3 * x], 257);
    } else {
      if (g < 1.0f) ++partial;
      const float r = 257 * MP_INV65535F;
      // At g = 0.5 this is (0.5 + 0.00196) x 65535, about 32896.
      EXPECT_NEAR(got[3 * x], (1.0f * g + r * (1.0f - g)) * 65535.0f, 1.0);
    }
  }
  // Both counters must move, or the loop could pass without reaching the fade or the copy.
  EXPECT_GT(partial, 0);
  EXPECT_GT(outside, 0);
  // In place: the kept pixel is left as it is.
  MP_finishKernelPixel(&row[3 * (w - 1)], &row[3 * (w - 1)], w - 1, 0, block, 4, &params,
                       [](const MP_Color3&) { return MP_Color3{2.0f, 2.0f, 2.0f}; });
  EXPECT_EQ(row[3 * (w - 1)], 257);
}

TEST_F(KernelFrameTest, PanoramaScanWrapsColumnsButNeverRows) {
  params.lx_max = 0;
  for (int i = 0; i < 1001; ++i) params.lx[i] = 0;
  // lx is indexed by row offset + 500 and holds how far the scan reaches sideways in that row. Two
  // columns in each of the five rows makes a square window.
  for (int ky = -2; ky <= 2; ++ky) params.lx[500 + ky] = 2;
  KernelScan scan;
  scan.width = 6;
  scan.height = 4;
  scan.radius = 2;
  scan.step = 1;
  scan.lx = params.lx;
  for (bool panorama : {false, true}) {
    scan.panorama = panorama;
    std::vector<std::pair<int, int>> seen;
    MP_ScanNeighbourhood(scan, 0, 0, [&](int sx, int sy, int, int) { seen.emplace_back(sx, sy); });
    int minRow = 99, maxRow = -1;
    bool wrapped = false;
    for (const auto& s : seen) {
      EXPECT_GE(s.first, 0);
      EXPECT_LT(s.first, 6);
      minRow = std::min(minRow, s.second);
      maxRow = std::max(maxRow, s.second);
      wrapped = wrapped || s.first >= 4;
    }
    EXPECT_EQ(minRow, 0) << panorama;  // rows never wrap to the bottom
    EXPECT_EQ(maxRow, 2) << panorama;
    EXPECT_EQ(wrapped, panorama);      // columns 4 and 5 only across the left edge
    // From the corner, rows 0 to 2 remain. Without panorama columns 0 to 2 give 3 x 3 = 9 samples;
    // with it, columns -2 and -1 become 4 and 5, giving 5 x 3 = 15.
    EXPECT_EQ(seen.size(), panorama ? 15u : 9u);
  }
}

TEST_F(KernelFrameTest, ColourMapOnlyWithTheOptionOn) {
  const int w = 12, h = 8;
  const auto src = TestPictures::Noise(w, h, 7, 1000, 60000);
  MP_UI_SetLuminanceAutoPerPixel(0);
  EXPECT_EQ(MP_KernelColourMap(0.5f, src.data(), w, h), nullptr);
  MP_UI_SetLuminanceAutoPerPixel(8737);
  uint16_t* map = MP_KernelColourMap(0.5f, src.data(), w, h);
  // Must stop on null, because the comparison below reads through the pointer.
  ASSERT_NE(map, nullptr);
  std::vector<uint16_t> direct(src.size());
  MP_TMcalcColmap(0.5f, src.data(), direct.data(), w, h, 6, 6);
  EXPECT_TRUE(std::equal(direct.begin(), direct.end(), map));
  // The caller owns the returned map and releases it with std::free, not delete[].
  std::free(map);
  // The option is set outside the record, so clearing params would not reset it.
  MP_UI_SetLuminanceAutoPerPixel(0);
}

