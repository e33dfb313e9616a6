// Alignment quality levels: the parameters each level sets and the log block.

#include <climits>
#include <string>

#include "tests/engine/align/align_test_support.h"

namespace {

using AlignTest::AlignFixture;

// Returns what the setter prints while it applies the level. The text is empty unless log output
// was switched on before, since the fixture turns it off.
std::string CaptureQuality(int quality) {
  ::testing::internal::CaptureStdout();
  MP_UI_SetAlignQuality(quality);
  return ::testing::internal::GetCapturedStdout();
}

// One column of the level table. `zoomRate` and `rotateRate` are each compared with two engine
// values, the plain rate and the one for the centre search, because every level sets both alike.
struct QualityCase {
  int quality;
  float scrollRadius;
  int scrollStopY;
  float zoomPercent;
  int zoomSteps, zoomCenterSteps, zoomRate;
  float rotateMaxAngle;
  int rotateAngleSteps, rotateCenterSteps, rotateRate, detailStopsteps, maxPasses;
};

class AlignQualityTest : public AlignFixture {};

TEST_F(AlignQualityTest, EachLevelSetsItsColumnAndOutOfRangeMeansOne) {
  // The rows for 7 and -1 repeat the row for 1 in full: a level outside 0 to 4 is neither clamped
  // to the nearest end, which would give 4 and 0, nor ignored.
  const QualityCase cases[] = {
      {0, 0.06f, 20, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80, 20, 4},
      {1, 0.1f, 30, 0.1f, 20, 3, 100, 5.0f, 10, 2, 100, 30, 5},
      {2, 0.16f, 40, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100, 60, 6},
      {3, 0.24f, 50, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100, 90, 7},
      {4, 0.3f, 70, 0.2f, 360, 7, 200, 8.0f, 325, 7, 200, 120, 7},
      {7, 0.1f, 30, 0.1f, 20, 3, 100, 5.0f, 10, 2, 100, 30, 5},
      {-1, 0.1f, 30, 0.1f, 20, 3, 100, 5.0f, 10, 2, 100, 30, 5},
  };
  for (const QualityCase &c : cases) {
    SCOPED_TRACE(c.quality);
    // The parameters are globals that keep their values between rounds, so a value the setter
    // forgot could still look right from the round before. Level 0 is entered from 4 and the
    // others from 0. For -1 this means that zoom steps must go from 10 to 20; staying at 10 would
    // show that the call was ignored.
    MP_UI_SetAlignQuality(0 == c.quality ? 4 : 0);  // start from another column
    MP_UI_SetAlignQuality(c.quality);
    EXPECT_FLOAT_EQ(MP_align_scroll_radius, c.scrollRadius);
    EXPECT_EQ(MP_align_scroll_stopsteps_y, c.scrollStopY);
    EXPECT_FLOAT_EQ(MP_align_zoom_percent, c.zoomPercent);
    EXPECT_EQ(MP_align_zoom_steps, c.zoomSteps);
    EXPECT_EQ(MP_align_zoom_centersteps, c.zoomCenterSteps);
    EXPECT_EQ(MP_align_zoom_abtastrate, c.zoomRate);
    EXPECT_EQ(MP_align_zoom_abtastrate_center, c.zoomRate);
    EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, c.rotateMaxAngle);
    EXPECT_EQ(MP_align_rotate_anglesteps, c.rotateAngleSteps);
    EXPECT_EQ(MP_align_rotate_centersteps, c.rotateCenterSteps);
    EXPECT_EQ(MP_align_rotate_abtastrate, c.rotateRate);
    EXPECT_EQ(MP_align_rotate_abtastrate_center, c.rotateRate);
    EXPECT_EQ(MP_align_detail_stopsteps, c.detailStopsteps);
    EXPECT_EQ(MP_align_max_passes, c.maxPasses);
    // The fixed parameters are rewritten by every level.
    EXPECT_EQ(MP_align_skip_on_no_change, 1);
    EXPECT_EQ(MP_align_use_self_congruence, 0);
    EXPECT_EQ(MP_align_pass_reduce, 0);
    EXPECT_FLOAT_EQ(MP_def_pic_min_equality, 0.5f);
    EXPECT_FLOAT_EQ(MP_align_minimum_improvement, 0.001f);
    EXPECT_FLOAT_EQ(MP_def_pic_percentil_for_equal, 0.99f);
    EXPECT_EQ(MP_align_zoom_predict_direction, 0);
    EXPECT_EQ(MP_align_scroll_abtastrate, 37);
    EXPECT_FLOAT_EQ(MP_align_zoom_centerspan, 1.0f);
    EXPECT_FLOAT_EQ(MP_align_rotate_centerspan, 1.0f);
    EXPECT_EQ(MP_align_rotate_singleskip, 1);
    EXPECT_FLOAT_EQ(MP_align_pass_min_improvement, 0.002f);
    EXPECT_EQ(MP_align_scroll_stopsteps_x, INT_MAX);
  }
}

// Three parameters that are the same at every level are changed by hand first. The setter must
// write them back, so a caller cannot rely on its own value surviving a change of level.
TEST_F(AlignQualityTest, FixedParametersAreRestoredByTheSetter) {
  MP_align_use_self_congruence = 1;
  MP_align_rotate_singleskip = 0;
  MP_def_pic_percentil_for_equal = 0.5f;
  MP_UI_SetAlignQuality(2);
  EXPECT_EQ(MP_align_use_self_congruence, 0);
  EXPECT_EQ(MP_align_rotate_singleskip, 1);
  EXPECT_FLOAT_EQ(MP_def_pic_percentil_for_equal, 0.99f);
}

TEST_F(AlignQualityTest, StartUpSetsQualityOne) {
  // The fixture already chose level 1, so the test moves away from it first. Level 4 has 325 angle
  // steps and 120 detail stop steps; finding 10 and 30 afterwards proves that the restart itself
  // set the level.
  MP_UI_SetAlignQuality(4);
  MP_UI_Exit();
  MP_UI_Init(texturesDir.path().toUtf8().constData(), 2, 1920, 1080);
  EXPECT_EQ(MP_align_rotate_anglesteps, 10);
  EXPECT_EQ(MP_align_detail_stopsteps, 30);
}

TEST_F(AlignQualityTest, LogBlockOfAnOutOfRangeQualityIsTheQualityOneBlock) {
  MP_UI_SetLogOutput(1);
  // Differs from the 4 set by the fixture, so the first line of the block must show the current
  // size and not a fixed number.
  MP_UI_SetAlignMTBSize(6);
  const std::string sep = "----------------------------------------- \r\n";
  // The comparison covers the whole text, so spacing, line ends, blank lines and the six decimals
  // all count. The heading names level 1, the one in force, and not the 7 or -1 that was asked
  // for.
  const std::string expected = sep + "Align Quality: 1\r\n" + sep +
                               "MP_align_mtb_size              : 6\r\n"
                               "MP_align_skip_on_no_change     : 1\r\n"
                               "MP_align_use_self_congruence   : 0\r\n"
                               "MP_align_pass_reduce           : 0\r\n"
                               "\r\n"
                               "MP_def_pic_min_equality        : 0.500000\r\n"
                               "MP_align_minimum_improvement   : 0.001000\r\n"
                               "MP_def_pic_percentil_for_equal : 0.990000\r\n"
                               "\r\n"
                               "MP_align_zoom_predict_direction: 0\r\n"
                               "\r\n"
                               "MP_align_scroll_radius         : 0.100000\r\n"
                               "MP_align_scroll_abtastrate     : 37\r\n"
                               "\r\n"
                               "MP_align_zoom_percent          : 0.100000\r\n"
                               "MP_align_zoom_steps            : 20\r\n"
                               "MP_align_zoom_centersteps      : 3\r\n"
                               "MP_align_zoom_abtastrate       : 100\r\n"
                               "MP_align_zoom_centerspan       : 1.000000\r\n"
                               "\r\n"
                               "MP_align_rotate_maxangle       : 5.000000\r\n"
                               "MP_align_rotate_anglesteps     : 10\r\n"
                               "MP_align_rotate_centersteps    : 2\r\n"
                               "MP_align_rotate_abtastrate     : 100\r\n"
                               "MP_align_rotate_centerspan     : 1.000000\r\n"
                               "MP_align_rotate_singleskip     : 1\r\n" +
                               sep;
  EXPECT_EQ(CaptureQuality(7), expected);
  EXPECT_EQ(CaptureQuality(-1), expected);
}

TEST_F(AlignQualityTest, LogBlockShowsEachLevelsValues) {
  MP_UI_SetLogOutput(1);
  // Levels 0 and 4 are checked because their values differ from those of level 1, such as 360 zoom
  // steps against 20; a block with fixed or outdated numbers would fail here.
  const std::string q0 = CaptureQuality(0);
  EXPECT_NE(q0.find("Align Quality: 0\r\n"), std::string::npos);
  EXPECT_NE(q0.find("MP_align_scroll_radius         : 0.060000\r\n"), std::string::npos);
  EXPECT_NE(q0.find("MP_align_zoom_abtastrate       : 80\r\n"), std::string::npos);
  const std::string q4 = CaptureQuality(4);
  EXPECT_NE(q4.find("Align Quality: 4\r\n"), std::string::npos);
  EXPECT_NE(q4.find("MP_align_zoom_steps            : 360\r\n"), std::string::npos);
  EXPECT_NE(q4.find("MP_align_rotate_anglesteps     : 325\r\n"), std::string::npos);
  EXPECT_NE(q4.find("MP_align_rotate_maxangle       : 8.000000\r\n"), std::string::npos);
  // Every level prints the same 30 lines; the unprinted parameters stay out.
  for (int q = 0; q <= 4; ++q) {
    const std::string block = CaptureQuality(q);
    size_t lines = 0;
    // Counts line ends. Each hit moves on by two, the length of "\r\n", or the search would find
    // the same one forever. The 30 are three separators, the heading, 21 parameter lines and five
    // blank ones.
    for (size_t pos = 0; (pos = block.find("\r\n", pos)) != std::string::npos; pos += 2) ++lines;
    EXPECT_EQ(lines, 30u) << q;
    // Searching for the common part of the names covers the horizontal, vertical and detail stop
    // steps at once.
    EXPECT_EQ(block.find("stopsteps"), std::string::npos);
    EXPECT_EQ(block.find("max_passes"), std::string::npos);
  }
  // With logging off the setter prints nothing at all, not even the separators.
  MP_UI_SetLogOutput(0);
  EXPECT_EQ(CaptureQuality(2), "");
}

}  // namespace
