// Relative sharpness, its statistics and limits, the report lines and the
// frames a limit removes, on hand-computed values.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/stacking/sharpness_stats.h"

namespace {

// Marks all n frames as measured, for the tests in which no frame failed.
std::vector<bool> All(size_t n) { return std::vector<bool>(n, true); }

TEST(StackSharpness, ASingleFrameKeepsEverything) {
  // Sharpness is scaled so that the best measured frame becomes 1, which a single frame reaches
  // whatever its raw values are.
  const std::vector<float> r = MP_StackRelativeSharpness({3.0f}, {0.4f}, All(1));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_FLOAT_EQ(r[0], 1.0f);
  const SStackSharpnessStats stats = MP_StackSharpnessStatistics(r, All(1));
  EXPECT_EQ(stats.sigma, 0.0f);
  // With no spread, mean - 2 sigma is the mean itself, so the limit coincides with the only frame.
  EXPECT_FLOAT_EQ(stats.sigmaLimit, 1.0f);
  for (int choice = 1; choice <= 7; ++choice) {
    float limit = 0.0f;
    ASSERT_TRUE(MP_StackRemovalLimit(stats, choice, &limit));
    // Even a limit above the only frame leaves the last entry.
    EXPECT_TRUE(MP_StackFramesToRemove(r, limit + 1.0f, 1).empty()) << choice;
  }
}

TEST(StackSharpness, SigmaIsTheStandardDeviation) {
  // Relative values 1 and 0.5: mean 0.75, deviation 0.25 (not sqrt(0.125) / 2).
  const std::vector<float> r = MP_StackRelativeSharpness({2.0f, 1.0f}, {1.0f, 1.0f}, All(2));
  EXPECT_FLOAT_EQ(r[1], 0.5f);
  // Both values lie 0.25 from the mean, so the variance is 0.0625 and sigma 0.25. The sigma limit
  // is 0.75 - 2 x 0.25 = 0.25, below both frames.
  const SStackSharpnessStats stats = MP_StackSharpnessStatistics(r, All(2));
  EXPECT_FLOAT_EQ(stats.mean, 0.75f);
  EXPECT_FLOAT_EQ(stats.sigma, 0.25f);
  EXPECT_FLOAT_EQ(stats.sigmaLimit, 0.25f);
  EXPECT_FLOAT_EQ(stats.minimum, 0.5f);
  EXPECT_FLOAT_EQ(stats.maximum, 1.0f);
}

TEST(StackSharpness, TheSigmaLimitOfAHundredNormalFramesKeepsNearlyAll) {
  // 100 frames spread evenly over 0.9 .. 1.0: a deviation of about 0.029;
  // mean - 2 sigma keeps every frame (the literal sqrt(sum) / n would keep
  // only those above about 0.944).
  std::vector<float> s;
  // The last frame is 1.0, so scaling by the maximum leaves the values as they are. With a mean of
  // 0.95 the limit is about 0.892, just under the lowest frame at 0.9.
  for (int i = 0; i < 100; ++i) s.push_back(0.9f + 0.1f * i / 99.0f);
  const std::vector<float> r = MP_StackRelativeSharpness(s, std::vector<float>(100, 1.0f), All(100));
  const SStackSharpnessStats stats = MP_StackSharpnessStatistics(r, All(100));
  EXPECT_NEAR(stats.sigma, 0.0291f, 0.0005f);
  EXPECT_EQ(stats.kept[0], 100);
}

TEST(StackSharpness, TheNinetyPercentLimitLeavesOneOfTenFramesBelow) {
  std::vector<float> s;
  // Since 7 and 10 share no factor, i * 7 % 10 takes each value from 0 to 9 once: 0, 7, 4, 1 and
  // so on. The sharpness values are thus distinct but unsorted, with the lowest at index 0.
  for (int i = 0; i < 10; ++i) s.push_back(1.0f + 0.05f * static_cast<float>((i * 7) % 10));
  const std::vector<float> r = MP_StackRelativeSharpness(s, std::vector<float>(10, 0.5f), All(10));
  const SStackSharpnessStats stats = MP_StackSharpnessStatistics(r, All(10));
  int below = 0, lowest = -1;
  // The comma joins both updates into one statement, so the index is recorded only for a frame
  // below the limit.
  for (int i = 0; i < 10; ++i)
    if (r[static_cast<size_t>(i)] < stats.limit90) ++below, lowest = i;
  EXPECT_EQ(below, 1);
  EXPECT_EQ(lowest, 0);
  // The kept counts are ordered sigma, 90 %, 50 %, 10 %, whereas the removal choices number the
  // percentages 1 to 3 and sigma 4.
  EXPECT_EQ(stats.kept[1], 9);
  float limit = 0.0f;
  ASSERT_TRUE(MP_StackRemovalLimit(stats, 1, &limit));
  EXPECT_EQ(MP_StackFramesToRemove(r, limit, 10), std::vector<int>{0});
  // Half of them lie below the 50 % limit, nine below the 10 % limit.
  EXPECT_EQ(stats.kept[2], 5);
  EXPECT_EQ(stats.kept[3], 1);
}

TEST(StackSharpness, LimitChoices) {
  // Each field gets a different value, so the returned limit shows which one a choice picked.
  // Choices 5 and 7 both lead to the mean; 0 and below set no limit.
  SStackSharpnessStats stats;
  stats.mean = 0.5f;
  stats.sigmaLimit = 0.1f;
  stats.limit90 = 0.2f;
  stats.limit50 = 0.3f;
  stats.limit10 = 0.4f;
  struct Case {
    int choice;
    bool limited;
    float limit;
  };
  const Case cases[] = {{-1, false, 0}, {0, false, 0}, {1, true, 0.2f}, {2, true, 0.3f},
                        {3, true, 0.4f}, {4, true, 0.1f}, {5, true, 0.5f}, {7, true, 0.5f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.choice);
    float limit = -1.0f;
    EXPECT_EQ(MP_StackRemovalLimit(stats, c.choice, &limit), c.limited);
    if (c.limited) {
      EXPECT_EQ(limit, c.limit);
    }
  }
}

TEST(StackSharpness, RemovalNeverTakesTheLastEntryOrOneBeyondTheList) {
  const std::vector<float> r = {0.1f, 0.2f, 0.3f};
  // All three lie below 1.0, but index 0 is spared so that one entry remains. Indices come highest
  // first, so removing one does not shift those still to be removed.
  EXPECT_EQ(MP_StackFramesToRemove(r, 1.0f, 3), (std::vector<int>{2, 1}));
  // The list lost an entry since the measurement.
  EXPECT_EQ(MP_StackFramesToRemove(r, 1.0f, 2), (std::vector<int>{1}));
  // Index 2 is above the limit and stays, so index 0 may go this time.
  EXPECT_EQ(MP_StackFramesToRemove(r, 0.25f, 3), (std::vector<int>{1, 0}));
}

TEST(StackSharpness, AFrameThatWasNotMeasuredStaysOutOfTheStatistics) {
  const std::vector<bool> measured = {true, false, true};
  // If the 1e30 of the unmeasured frame counted as the maximum, the two real frames would shrink
  // to almost nothing. It is left out of the scaling and gets 0.
  const std::vector<float> r = MP_StackRelativeSharpness({4.0f, 1e30f, 2.0f}, {1.0f, -1.0f, 1.0f}, measured);
  EXPECT_EQ(r, (std::vector<float>{1.0f, 0.0f, 0.5f}));
  const SStackSharpnessStats stats = MP_StackSharpnessStatistics(r, measured);
  EXPECT_EQ(stats.measured, 2);
  EXPECT_FLOAT_EQ(stats.mean, 0.75f);
  EXPECT_FLOAT_EQ(stats.minimum, 0.5f);
  EXPECT_EQ(stats.kept[0], 2);
  // It is listed without marks, and a limit removes it.
  const std::vector<std::string> report = MP_StackSharpnessReport(stats, r, measured, {"a", "b", "c"});
  EXPECT_EQ(report[14], "   2 | 0.0000000 |       |       |       |       | b");
  float limit = 0.0f;
  // The sigma limit is again 0.25, so the unmeasured frame's 0 falls below it while 0.5 and 1
  // stay.
  ASSERT_TRUE(MP_StackRemovalLimit(stats, 4, &limit));
  EXPECT_EQ(MP_StackFramesToRemove(r, limit, 3), std::vector<int>{1});
  // Nothing measured: no statistics to speak of, but no undefined value.
  const SStackSharpnessStats none = MP_StackSharpnessStatistics({0.0f}, {false});
  EXPECT_EQ(none.measured, 0);
  EXPECT_EQ(none.mean, 0.0f);
  EXPECT_TRUE(std::isfinite(none.limit90));
}

TEST(StackSharpness, TheReportLines) {
  const std::vector<float> r = MP_StackRelativeSharpness({2.0f, 1.0f}, {1.0f, 1.0f}, All(2));
  const SStackSharpnessStats stats = MP_StackSharpnessStatistics(r, All(2));
  const std::vector<std::string> report = MP_StackSharpnessReport(stats, r, All(2), {"/a/1.tif", "/a/2.tif"});
  const std::string separator(141, '-');
  // Thirteen heading lines, one line for each of the two frames and a closing separator make 16;
  // the frame lines therefore start at index 13.
  ASSERT_EQ(report.size(), 16u);
  EXPECT_EQ(report[0], separator);
  EXPECT_EQ(report[1], "Sharpness Minimum  : 0.5000000");
  EXPECT_EQ(report[2], "Sharpness Average  : 0.7500000");
  EXPECT_EQ(report[3], "Sharpness Maximum  : 1.0000000");
  EXPECT_EQ(report[4], "Standard Derivation: 0.2500000");
  EXPECT_EQ(report[5], "");
  EXPECT_EQ(report[6], "Sigma-percentil: 0.2500000");
  EXPECT_EQ(report[10], separator);
  EXPECT_EQ(report[11], "     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename");
  EXPECT_EQ(report[12], separator);
  EXPECT_EQ(report[13].substr(0, 16), "   1 | 1.0000000");
  // A plus marks a limit the frame reaches. The best frame reaches all four.
  EXPECT_EQ(report[13].substr(16), " |   +   |   +   |   +   |   +   | /a/1.tif");
  // Only the sigma column is compared for the second frame: 0.5 is above the limit of 0.25.
  EXPECT_EQ(report[14].substr(0, 24), "   2 | 0.5000000 |   +  ");
  EXPECT_EQ(report[15], separator);
}

}  // namespace
