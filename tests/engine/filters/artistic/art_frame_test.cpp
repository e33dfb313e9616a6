// The artistic kernel frame: splitters, the blend decision and the per-pixel
// blend, the shared table jobs.

#include "engine/filters/artistic/art_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/frame_test_support.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;

using FrameTest::g_progress;
using FrameTest::g_ranges;
using FrameTest::RecordRange;
using ArtFrame = FrameTest::Fixture;

// The return value counts the jobs started, with empty bands left out, and the expected numbers
// rest on the eight threads set here. The logged ranges are sorted before comparing, since threads
// may finish in any order.
TEST_F(ArtFrame, PassSplitterCutsPassesIntoOneBandPerThreadAndSkipsEmptyBands) {
  useThreads(8);
  ArtJobBlock block;
  block.height = 5;  // lower than 8 * 64: one pass; three of the eight bands are empty
  EXPECT_EQ(MP_artRunPasses(RecordRange, &block, &params), 5);
  const std::vector<std::pair<int, int>> five = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
  EXPECT_EQ(sortedRanges(), five);

  // 3000 rows: P = 5 passes of 600 rows, each cut into 8 bands of 75 rows.
  g_ranges.clear();
  g_progress.clear();
  MP_SetProgressTriple(3, 0.5f, 0.25f);
  block.height = 3000;
  EXPECT_EQ(MP_artRunPasses(RecordRange, &block, &params), 40);
  const auto ranges = sortedRanges();
  ASSERT_EQ(ranges.size(), 40u);
  for (size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_EQ(ranges[i].first, static_cast<int>(i) * 75);
    EXPECT_EQ(ranges[i].second, static_cast<int>(i + 1) * 75);
  }
  ASSERT_EQ(g_progress.size(), 5u);
  // After the first pass a fifth is done: 0.2 * 0.25 + 0.5 = 0.55. The last pass ends at offset
  // plus scale.
  EXPECT_FLOAT_EQ(g_progress[0], 600.0f / 3000.0f * 0.25f + 0.5f);
  EXPECT_FLOAT_EQ(g_progress[4], 0.75f);

  // Eight times finer passes, progress every 4th pass: 46 passes
  // (3000 / 512 * 8 = 46.875), progress after passes 0, 4, .. 44.
  g_ranges.clear();
  g_progress.clear();
  EXPECT_EQ(MP_artRunPasses(RecordRange, &block, &params, 8.0f, 4), 46 * 8);
  EXPECT_EQ(g_progress.size(), 12u);
  // 3000 rows don't divide evenly by 46 passes (65.2 rows each), yet the last band must still
  // reach the final row.
  EXPECT_EQ(sortedRanges().back().second, 3000);
}

TEST_F(ArtFrame, TableAndSinglePassSplittersCoverTheirRangeOnce) {
  useThreads(6);
  ArtJobBlock block;
  MP_artRunTableJobs(RecordRange, &block, &params);
  auto ranges = sortedRanges();
  ASSERT_EQ(ranges.size(), 6u);
  EXPECT_EQ(ranges[0].first, 0);
  for (size_t k = 0; k < ranges.size(); ++k) {
    // 65536 / 6 isn't whole: the ends are 10922, 21845, 32768, 43690, 54613 and 65536. Each start
    // must equal the previous end, or entries would be left unfilled or be filled twice.
    EXPECT_EQ(ranges[k].second, std::min(65536, static_cast<int>(static_cast<float>(k + 1) * 65536.0f / 6.0f)));
    if (k > 0) {
      EXPECT_EQ(ranges[k].first, ranges[k - 1].second);
    }
  }
  g_ranges.clear();
  // The optional last argument sets the number of jobs in place of the six threads.
  MP_artRunTableJobs(RecordRange, &block, &params, 4);
  EXPECT_EQ(sortedRanges().size(), 4u);

  g_ranges.clear();
  block.height = 13;
  MP_artRunSinglePass(RecordRange, &block, &params);
  ranges = sortedRanges();
  ASSERT_EQ(ranges.size(), 6u);
  EXPECT_EQ(ranges.front().first, 0);
  EXPECT_EQ(ranges.back().second, 13);
}

TEST_F(ArtFrame, TableJobsFillSinePowerAndCurve) {
  ArtJobBlock block;
  // A block without a table of its own fills MP_SharedFloatTable.
  MP_artRunTableJobs(MP_fillSineTable, &block, &params);
  EXPECT_EQ(MP_SharedFloatTable[0], 0.0f);
  // A quarter turn is index 16384: the table's cosine offset.
  EXPECT_NEAR(MP_SharedFloatTable[16384], 1.0f, 1e-6f);
  // A full turn ends at index 65535, so 32768 lies half a step past the half turn and its sine is
  // about -4.8e-5, which the wider tolerance admits.
  EXPECT_NEAR(MP_SharedFloatTable[32768], 0.0f, 1e-3f);
  EXPECT_NEAR(MP_SharedFloatTable[49152], -1.0f, 1e-6f);
  EXPECT_NEAR(MP_SharedFloatTable[65535], std::sin(65535.0 * 9.5875264e-5), 1e-5);

  block.lightExponent = 2.0f;  // (i / 65535)^2 * 2
  float other[MP_SHARED_TABLE_ENTRIES];
  block.table = other;
  MP_artRunTableJobs(MP_fillPowerTable, &block, &params);
  EXPECT_EQ(other[0], 0.0f);
  EXPECT_NEAR(other[32768], 2.0 * std::pow(32768.0 / 65535.0, 2.0), 1e-6);
  EXPECT_FLOAT_EQ(other[65535], 2.0f);
  EXPECT_NEAR(MP_SharedFloatTable[16384], 1.0f, 1e-6f) << "another table was asked for";

  const float ys[6] = {0.0f, 0.1f, 0.5f, 0.6f, 0.9f, 1.0f};
  FilterTest::SetCurve(params, 3, ys);
  // Null sends the fill back to the shared table. The 3 in the next call is the number of jobs,
  // not the curve's row.
  block.table = nullptr;
  MP_artRunTableJobs(MP_fillSplineTableJob, &block, &params, 3);
  std::vector<float> want(MP_SHARED_TABLE_ENTRIES);
  const float* r = params.p[3];
  // The row stores place and height in turn, while the spline function takes the six places first
  // and then the six heights.
  MP_fillSplineLUT(0, MP_SHARED_TABLE_ENTRIES, want.data(), r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5],
                   r[7], r[9], r[11]);
  // Exact equality means the three jobs give the same floats as one run over the whole table, so
  // no entry may depend on where its job starts.
  EXPECT_TRUE(std::equal(want.begin(), want.end(), MP_SharedFloatTable));
}

TEST_F(ArtFrame, BlendDecisionAndPerPixelBlend) {
  ArtJobBlock block;
  block.width = 8;
  block.height = 4;
  block.geometryRow = 5;
  FilterTest::SetLayer(params, 4, 0, 100.0f);
  MP_artReadLayerRow(block, &params, 4);
  ASSERT_EQ(MP_prepareGeometryTables(8, 4, 5, &params), MP_SUCCESS);
  EXPECT_FALSE(MP_artNeedsBlend(block, &params));
  FilterTest::SetLayer(params, 4, 0, 99.0f);
  // The block holds its own copy of method and opacity, so the layer row is read again after each
  // change; otherwise the decision would use the old values.
  MP_artReadLayerRow(block, &params, 4);
  EXPECT_TRUE(MP_artNeedsBlend(block, &params));
  FilterTest::SetLayer(params, 4, 2, 100.0f);
  MP_artReadLayerRow(block, &params, 4);
  EXPECT_TRUE(MP_artNeedsBlend(block, &params));
  FilterTest::SetLayer(params, 4, 0, 100.0f);
  MP_artReadLayerRow(block, &params, 4);
  // An additive set over the left half only.
  FilterTest::SetGeometry(params, 5, 0, {1, 0.25f, 1.0f, 0.0f, 1.0f, 1.0f, 0.125f, 0.5f});
  ASSERT_EQ(MP_prepareGeometryTables(8, 4, 5, &params), MP_SUCCESS);
  EXPECT_TRUE(MP_artNeedsBlend(block, &params));

  // The blend rows: effect white over a source of 257 (which converts to 256).
  Picture source = TestPictures::Uniform(8, 4, 257, 257, 257);
  Picture effect = TestPictures::Uniform(8, 4, 65535, 65535, 65535);
  Picture out(source.size(), 7);
  block.sourceImage = source.data();
  block.effect = effect.data();
  block.destination = out.data();
  MP_artRunSinglePass(MP_artBlendRows, &block, &params);
  for (int y = 0; y < 4; ++y) {
    const size_t left = static_cast<size_t>(y * 8) * 3;
    const size_t right = static_cast<size_t>(y * 8 + 7) * 3;
    EXPECT_EQ(out[right], 256) << "outside the set: the source through the conversion";
    // An unblended source pixel would be 256 here, so a value over 257 can only come from the
    // white effect.
    EXPECT_GT(out[left], 257) << "inside the set the effect shows";
  }
}

TEST_F(ArtFrame, ReadAndWriteRoundTripLowersExactly512SamplesTheFirst257) {
  int changed = 0;
  int first = -1;
  for (int v = 0; v < 65536; ++v) {
    // The factor is 1 / 65535 rounded to float. Where the product comes back just below v, the
    // cast cuts it to v - 1, so 257 becomes 256.
    const float x = static_cast<float>(v) * 1.5259022e-5f;
    const int back = static_cast<int>(x * 65535.0f);
    if (back != v) {
      EXPECT_EQ(back, v - 1) << v;
      if (first < 0) first = v;
      ++changed;
    }
    // The frame's own conversion does the same.
    const uint16_t s[3] = {static_cast<uint16_t>(v), 0, 0};
    uint16_t out[3];
    MP_writePixel16(out, MP_readPixel16(s));
    ASSERT_EQ(out[0], back) << v;
  }
  EXPECT_EQ(changed, 512);
  EXPECT_EQ(first, 257);
}

TEST_F(ArtFrame, RandomGeneratorGivesTheKnownSequence) {
  // Seeding makes the draws independent of what ran before; each draw moves the state on, so the
  // three values are tied to their order.
  MP_SetRandomSeed(0x12345678u);
  EXPECT_EQ(MP_Random(), 13289);
  EXPECT_EQ(MP_Random(), 23359);
  EXPECT_EQ(MP_Random(), 19469);
}

// Percent is held to 0 to 100, the method's fraction is cut off, and NaN falls back to the plain
// layer's value: opacity 1 or method 0. A method of 1e30 must be limited before it becomes an int,
// since converting a float out of range is undefined in C++; it ends as the largest int.
TEST_F(ArtFrame, LayerRowFromADamagedPresetIsHeldToItsRange) {
  struct Case {
    float method, percent;
    int wantMethod;
    float wantOpacity;
    bool blend;
  };
  const Case cases[] = {{0, 100, 0, 1.0f, false},    {0, 250, 0, 1.0f, false},   {0, -30, 0, 0.0f, true},
                        {0, NAN, 0, 1.0f, false},    {NAN, 100, 0, 1.0f, false}, {3.7f, 50, 3, 0.5f, true},
                        {1e30f, 100, 2147483647, 1.0f, true}};
  ASSERT_EQ(MP_prepareGeometryTables(8, 8, 5, &params), MP_SUCCESS);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " / " << c.percent);
    ArtJobBlock block;
    params.p[4][0] = c.method;
    params.p[4][1] = c.percent;
    MP_artReadLayerRow(block, &params, 4);
    EXPECT_EQ(block.layerMethod, c.wantMethod);
    EXPECT_EQ(block.opacity, c.wantOpacity);
    EXPECT_EQ(MP_artNeedsBlend(block, &params), c.blend);
  }
}

// The blend rows on an 8 x 8 fixture: a source ramp, an effect ramp the
// other way round.
TEST_F(ArtFrame, BlendPathsOnASmallFixture) {
  constexpr int W = 8, H = 8;
  Picture source(W * H * 3), effect(W * H * 3);
  for (int i = 0; i < W * H * 3; ++i) {
    // Over the 192 samples the source climbs from 257 to 57557 and the effect falls from 65535 to
    // 27335. They cross between samples 130 and 131, so the lighten case takes the effect up to
    // 130 and the source from 131 on.
    source[i] = static_cast<uint16_t>(257 + i * 300);
    effect[i] = static_cast<uint16_t>(65535 - i * 200);
  }
  using FilterTest::Converted;
  struct Case {
    const char* name;
    int method;
    float percent;
    bool leftHalfSet;
  };
  const Case cases[] = {{"plain", 0, 100.0f, false},
                        {"opacity 0", 0, 0.0f, false},
                        {"partial additive set", 0, 100.0f, true},
                        {"lighten", 1, 100.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is cleared for each case; otherwise the geometry set of the third case would
    // still mask the lighten case.
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLayer(params, 2, c.method, c.percent);
    // Left half: centre x 0.25, half width 0.25, full strength, hard edge.
    if (c.leftHalfSet) FilterTest::SetGeometry(params, 3, 0, {1, 0.25f, 1.0f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f});
    ASSERT_EQ(MP_prepareGeometryTables(W, H, 3, &params), MP_SUCCESS);
    ArtJobBlock block;
    block.width = W;
    block.height = H;
    block.geometryRow = 3;
    MP_artReadLayerRow(block, &params, 2);
    Picture out(source.size(), 7);
    block.sourceImage = source.data();
    block.effect = effect.data();
    block.destination = out.data();
    MP_artRunPasses(MP_artBlendRows, &block, &params);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        for (int ch = 0; ch < 3; ++ch) {
          const size_t i = (static_cast<size_t>(y) * W + x) * 3 + ch;
          // The effect is expected unless a later line replaces it: by the source at opacity 0, by
          // the larger converted value for lighten.
          uint16_t want = Converted(effect[i]);
          if (c.percent == 0.0f) want = Converted(source[i]);
          if (c.method == 1) want = std::max(Converted(source[i]), Converted(effect[i]));
          // The centre is column 0.25 * 8 = 2 and the half width another two columns, so columns
          // from 5 on lie outside. Columns 0, 1, 3 and 4 aren't compared.
          if (c.leftHalfSet) {
            // Outside the set the source; at its centre column the effect.
            if (x >= 5) {
              ASSERT_EQ(out[i], Converted(source[i])) << "x " << x << " y " << y;
            } else if (x == 2) {
              ASSERT_NEAR(out[i], effect[i], 0.02 * 65535) << "y " << y;
            }
            continue;
          }
          ASSERT_EQ(out[i], want) << "x " << x << " y " << y << " channel " << ch;
        }
  }
}

}  // namespace
