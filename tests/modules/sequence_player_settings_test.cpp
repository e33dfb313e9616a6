// The sequence player's settings and frame records: the speed range for an
// image count, the defaults test, the play-mode texts and the images and
// blend at a position.

#include <gtest/gtest.h>

#include "modules/sequence_player_settings.h"

namespace {

// In these rows the default is 0.4 per image and the maximum 2 per image, held between 5 and 500:
// 19 images give 7.6 and 38, 2 images give 5 instead of 4, and 1000 images 500 instead of 2000.
TEST(SequencePlayerSettings, SpeedRangeFollowsTheImageCount) {
  struct Case {
    int count;
    float speedBefore;
    float min, max, def, speed;
  };
  const Case cases[] = {
      {2, 0.0f, 0.2f, 5.0f, 0.8f, 0.8f},
      {5, 0.0f, 0.4f, 10.0f, 2.0f, 2.0f},
      {19, 0.0f, 1.0f, 38.0f, 7.6f, 7.6f},
      {200, 0.0f, 1.0f, 400.0f, 80.0f, 80.0f},
      {1000, 0.0f, 1.0f, 500.0f, 400.0f, 400.0f},
      // A stored speed of at least 0.2 stays, bounded to the range.
      {2, 3.0f, 0.2f, 5.0f, 0.8f, 3.0f},
      {2, 0.2f, 0.2f, 5.0f, 0.8f, 0.2f},
      {2, 40.0f, 0.2f, 5.0f, 0.8f, 5.0f},
      {19, 0.5f, 1.0f, 38.0f, 7.6f, 1.0f},
      // Below 0.2 (as in a project from before the player was shown) takes the default.
      {5, 0.19f, 0.4f, 10.0f, 2.0f, 2.0f},
      {5, -3.0f, 0.4f, 10.0f, 2.0f, 2.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " images, speed " << c.speedBefore);
    SSequencePlayerSettings s;
    // Set before the call, which reads the old speed. The 0.2 test comes before the bounding: with
    // 19 images 0.5 is kept and raised to 1.0, while with 5 images 0.19 becomes the default 2.0
    // and not the minimum 0.4.
    s.fSpeed = c.speedBefore;
    s.AdaptToImageCount(c.count);
    EXPECT_FLOAT_EQ(s.fSpeedMin, c.min);
    EXPECT_FLOAT_EQ(s.fSpeedMax, c.max);
    EXPECT_FLOAT_EQ(s.fSpeedDefault, c.def);
    EXPECT_FLOAT_EQ(s.fSpeed, c.speed);
  }
}

TEST(SequencePlayerSettings, FewerThanTwoImagesPutEveryFieldBack) {
  for (int count : {1, 0, -4}) {
    SSequencePlayerSettings s;
    // Gives the record a real range and speed first, so the second call has something to put back
    // in the range as well as in the fields set below.
    s.AdaptToImageCount(19);
    s.ePlayMode = ePM_FORWARD;
    s.bImageBlend = false;
    s.fDir = -1.0f;
    s.fSequencePosRel = 0.5f;
    s.fWeightBlendRel = 0.1f;
    s.AdaptToImageCount(count);
    const SSequencePlayerSettings d;
    EXPECT_EQ(s.ePlayMode, d.ePlayMode);
    EXPECT_EQ(s.bImageBlend, d.bImageBlend);
    EXPECT_EQ(s.fSpeed, d.fSpeed);
    EXPECT_EQ(s.fDir, d.fDir);
    EXPECT_EQ(s.fSequencePosRel, d.fSequencePosRel);
    EXPECT_EQ(s.fWeightBlendRel, d.fWeightBlendRel);
    // The range after a reset is checked against plain numbers: the widest limits and a default of
    // 0.
    EXPECT_EQ(s.fSpeedMin, 0.2f);
    EXPECT_EQ(s.fSpeedMax, 500.0f);
    EXPECT_EQ(s.fSpeedDefault, 0.0f);
  }
}

TEST(SequencePlayerSettings, SpeedFractionIsBoundedAndZeroForAnEmptyRange) {
  SSequencePlayerSettings s;
  s.AdaptToImageCount(5);  // 0.4 .. 10
  EXPECT_FLOAT_EQ(s.SpeedToRel(0.4f), 0.0f);
  EXPECT_FLOAT_EQ(s.SpeedToRel(10.0f), 1.0f);
  // (5.2 - 0.4) / 9.6 is 0.5; speeds outside the range are held to 0 and 1.
  EXPECT_FLOAT_EQ(s.SpeedToRel(5.2f), 0.5f);
  EXPECT_FLOAT_EQ(s.SpeedToRel(-7.0f), 0.0f);
  EXPECT_FLOAT_EQ(s.SpeedToRel(70.0f), 1.0f);
  // With equal limits the fraction would divide by zero, and with swapped ones its sign would
  // turn, so both cases answer 0.
  s.fSpeedMax = s.fSpeedMin;
  EXPECT_FLOAT_EQ(s.SpeedToRel(5.0f), 0.0f);
  s.fSpeedMax = s.fSpeedMin - 1.0f;
  EXPECT_FLOAT_EQ(s.SpeedToRel(5.0f), 0.0f);
}

TEST(SequencePlayerSettings, DefaultsIgnoreDirectionAndPositionAndAllowOnePercentOfTheSpeedRange) {
  SSequencePlayerSettings s;
  s.AdaptToImageCount(5);  // range 9.6: 1 % is 0.096
  EXPECT_TRUE(s.IsDefault());
  s.fDir = -1.0f;
  s.fSequencePosRel = 0.7f;
  EXPECT_TRUE(s.IsDefault());
  s.fSpeed = s.fSpeedDefault + 0.09f;
  EXPECT_TRUE(s.IsDefault());
  s.fSpeed = s.fSpeedDefault + 0.1f;
  EXPECT_FALSE(s.IsDefault());
  // Each field returns to its default before the next one is changed, so each false answer has a
  // single cause.
  s.fSpeed = s.fSpeedDefault;
  s.fWeightBlendRel = 0.76f;
  EXPECT_TRUE(s.IsDefault());
  s.fWeightBlendRel = 0.77f;
  EXPECT_FALSE(s.IsDefault());
  s.fWeightBlendRel = 0.75f;
  s.bImageBlend = false;
  EXPECT_FALSE(s.IsDefault());
  s.bImageBlend = true;
  s.ePlayMode = ePM_NONE;
  EXPECT_FALSE(s.IsDefault());
}

TEST(SequencePlayerSettings, PlayModeTextsAreExactAndAnythingElseIsNone) {
  for (int mode : {0, 1, 2}) EXPECT_EQ(PlayModeFromString(PlayModeToString(mode)), mode);
  EXPECT_EQ(PlayModeFromString(QStringLiteral("ePM_FORWARD")), 1);
  // The text of the none mode is no special case: like any unknown text it ends at 3, and 3 is
  // written as that text again.
  for (const char *other : {"ePM_NONE", "epm_forward", "ePM_FORWARD ", "", "1", "PINGPONG"})
    EXPECT_EQ(PlayModeFromString(QString::fromLatin1(other)), 3) << other;
  for (int mode : {3, -1, 99}) EXPECT_EQ(PlayModeToString(mode), QStringLiteral("ePM_NONE"));
}

TEST(SequencePlayerFrame, PositionsGiveTheNeighbouringImagesAndTheBlend) {
  struct Case {
    int count;
    float position;
    unsigned a, b;
    float blend;
  };
  // The values fit 255 steps per image pair plus one at the end: 3 images give 2 * 255 + 1 = 511.
  // Position 0.5 is then 255.5, cut to step 255, where the second pair starts with blend 0; step
  // 254 still belongs to the first pair with 254/256.
  const Case cases[] = {
      {3, 0.5f, 1, 2, 0.0f},               // step 255 of 511
      {3, 0.0f, 0, 1, 0.0f},
      {3, 1.0f, 1, 2, 1.0f},               // the end shows the last image whole
      {2, 1.0f, 0, 1, 1.0f},
      {7, 1.0f, 5, 6, 1.0f},
      {3, 254.5f / 511.0f, 0, 1, 254.0f / 256.0f},  // just below the boundary
      {2, 128.0f / 256.0f, 0, 1, 128.0f / 256.0f},
      {3, 2.0f, 1, 2, 1.0f},               // beyond the ends: bounded
      {3, -1.0f, 0, 1, 0.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " images at " << c.position);
    SSequencePlayerFrame f = SSequencePlayerFrame::ForImageCount(c.count);
    f.SetPositionRel(c.position, c.count);
    EXPECT_EQ(f.uiImageA, c.a);
    EXPECT_EQ(f.uiImageB, c.b);
    EXPECT_FLOAT_EQ(f.fBlend, c.blend);
  }
  const SSequencePlayerFrame three = SSequencePlayerFrame::ForImageCount(3);
  EXPECT_EQ(three.uiSteps, 511u);
  // The relative position covers 0 to 1 in 3000 ms for three images, one second for each.
  EXPECT_FLOAT_EQ(three.fPosRelPerMs, 0.001f / 3.0f);
}

TEST(SequencePlayerFrame, NothingChangesWithoutASequence) {
  SSequencePlayerFrame zero;
  zero.SetPositionRel(0.5f, 3);  // no steps
  EXPECT_EQ(zero.uiImageB, 0u);
  EXPECT_FALSE(zero.IsSetUpFor(3));
  SSequencePlayerFrame one = SSequencePlayerFrame::ForImageCount(1);
  EXPECT_EQ(one.uiSteps, 0u);
  SSequencePlayerFrame set = SSequencePlayerFrame::ForImageCount(3);
  set.SetPositionRel(0.75f, 1);
  // A positioned frame has an image B of at least 1, so 0 shows that the call with a count of 1
  // was ignored.
  EXPECT_EQ(set.uiImageB, 0u);
  set.SetPositionRel(0.75f, 3);
  EXPECT_TRUE(set.IsSetUpFor(3));
  // A frame fits one image count only; when the number of images changes it has to be made again
  // with ForImageCount.
  EXPECT_FALSE(set.IsSetUpFor(2));
}

}  // namespace
