// The effect kernel frame: passes and jobs, progress, the table pre-pass,
// the masked-path test and the blend pass.

#include "engine/filters/nature/effect_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/framework/geometry.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/frame_test_support.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;

using FrameTest::g_progress;
using FrameTest::g_ranges;
using FrameTest::RecordRange;
using EffectFrame = FrameTest::Fixture;

TEST_F(EffectFrame, PassesSkipEmptyJobsAndReportOnEveryEighthPass) {
  useThreads(8);
  EffectJobRecord record;
  // Five rows, eight threads: end rows 0, 1, 1, 2, 3, 3, 4, 5; five jobs run.
  record.height = 5;
  // With eight threads the end row of job k is 5 * k / 8 in whole numbers, so the first, third and
  // sixth jobs are empty; the return value counts the jobs that ran.
  EXPECT_EQ(MP_effectRunPasses(RecordRange, &record, &params), 5);
  const std::vector<std::pair<int, int>> five = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
  EXPECT_EQ(sortedRanges(), five);

  // 3000 rows: five passes; progress after pass 0 only.
  g_ranges.clear();
  // Both recorders add to what they hold, so they are emptied before a run whose entries are
  // counted.
  g_progress.clear();
  MP_SetProgressTriple(2, 0.1f, 0.5f);
  record.height = 3000;
  // Five passes of 600 rows with eight jobs each make 40. The one report maps the finished part,
  // 600 / 3000 = 0.2, onto a span of 0.5 that starts at 0.1, which gives 0.2.
  EXPECT_EQ(MP_effectRunPasses(RecordRange, &record, &params), 40);
  ASSERT_EQ(g_progress.size(), 1u);
  EXPECT_FLOAT_EQ(g_progress[0], 600.0f / 3000.0f * 0.5f + 0.1f);
  const auto ranges = sortedRanges();
  // Each range must start where the one before it ends, so a row left out or done twice fails
  // here.
  for (size_t i = 1; i < ranges.size(); ++i) ASSERT_EQ(ranges[i].first, ranges[i - 1].second);
  EXPECT_EQ(ranges.back().second, 3000);

  // A kernel that reports after every pass.
  g_progress.clear();
  // The last argument is the report interval in passes; at 1 all five passes report, not just the
  // first.
  MP_effectRunPasses(RecordRange, &record, &params, 1);
  EXPECT_EQ(g_progress.size(), 5u);
}

TEST_F(EffectFrame, TablePrePassAndSinglePassCoverTheirRanges) {
  useThreads(8);
  EffectJobRecord record;
  // No height is set here: the default table has 65536 entries, which eight jobs share as 8192
  // each.
  MP_effectRunTablePrePass(RecordRange, &record, &params);
  auto ranges = sortedRanges();
  ASSERT_EQ(ranges.size(), 8u);
  EXPECT_EQ(ranges.front().first, 0);
  EXPECT_EQ(ranges[0].second, 8192);
  EXPECT_EQ(ranges.back().second, 65536);
  g_ranges.clear();
  // An explicit job count wins over the eight threads. 131072 does not divide by 3, so the check
  // of the last end shows that the remainder is not dropped.
  MP_effectRunTablePrePass(RecordRange, &record, &params, 3, 131072);
  ranges = sortedRanges();
  ASSERT_EQ(ranges.size(), 3u);
  EXPECT_EQ(ranges.back().second, 131072);
  EXPECT_TRUE(g_progress.empty()) << "the pre-pass reports nothing";

  g_ranges.clear();
  record.height = 19;
  MP_effectRunSinglePass(RecordRange, &record, &params);
  ranges = sortedRanges();
  ASSERT_EQ(ranges.size(), 8u);
  EXPECT_EQ(ranges.back().second, 19);
}

TEST_F(EffectFrame, MaskedPathTestAndBlendPass) {
  const int w = 10, h = 6;
  EffectJobRecord record;
  record.width = w;
  record.height = h;
  FilterTest::SetLayer(params, 2, 0, 100.0f);
  // The combo row is read into the record, so it is read again after each change before the path
  // is tested.
  MP_effectReadCombo(record, &params, 2, 3);
  EXPECT_EQ(record.geometryRow, 3);
  ASSERT_EQ(MP_prepareGeometryTables(w, h, 3, &params), MP_SUCCESS);
  EXPECT_FALSE(MP_effectUsesMaskedWorker(record, &params));
  params.p[2][0] = 0.9f;  // truncated: still method 0
  MP_effectReadCombo(record, &params, 2, 3);
  EXPECT_FALSE(MP_effectUsesMaskedWorker(record, &params));
  FilterTest::SetLayer(params, 2, 1, 100.0f);
  MP_effectReadCombo(record, &params, 2, 3);
  EXPECT_TRUE(MP_effectUsesMaskedWorker(record, &params));
  FilterTest::SetLayer(params, 2, 0, 50.0f);
  MP_effectReadCombo(record, &params, 2, 3);
  EXPECT_TRUE(MP_effectUsesMaskedWorker(record, &params));

  // Half opacity, and a subtractive set that takes the right half away.
  FilterTest::SetGeometry(params, 3, 0, {2, 0.3f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.5f});
  // The tables built above held no set, so they are built again before the blend uses the new one.
  // The opacity is still 50 from the last step.
  ASSERT_EQ(MP_prepareGeometryTables(w, h, 3, &params), MP_SUCCESS);
  EXPECT_TRUE(MP_effectUsesMaskedWorker(record, &params));
  Picture source = TestPictures::Uniform(w, h, 257, 1000, 30000);
  const Picture effect = TestPictures::Uniform(w, h, 65535, 0, 30000);
  Picture out(source.size(), 7);
  record.source = source.data();
  record.third = effect.data();
  record.output = out.data();
  MP_effectRunSinglePass(MP_effectBlendRows, &record, &params);
  // The first column lies outside the subtractive set and the last one inside it. On the left,
  // green becomes (1000 + 0) / 2 = 500, while blue is equal in both pictures and stays at 30000.
  for (int y = 0; y < h; ++y) {
    const uint16_t* left = &out[static_cast<size_t>(y * w) * 3];
    const uint16_t* right = &out[static_cast<size_t>(y * w + w - 1) * 3];
    EXPECT_EQ(right[0], 256) << "no weight: the source through the conversion";
    EXPECT_EQ(right[1], 1000);
    EXPECT_NEAR(left[0], (257 + 65535) / 2, 1) << "half opacity";
    EXPECT_NEAR(left[1], 500, 1);
    EXPECT_NEAR(left[2], 30000, 1);
  }
  // The output may be the source itself.
  record.output = source.data();
  // This run overwrites the source, so it comes last; it matches only if each source sample is
  // read before its place is written.
  MP_effectRunSinglePass(MP_effectBlendRows, &record, &params);
  EXPECT_EQ(source, out);
}

}  // namespace
