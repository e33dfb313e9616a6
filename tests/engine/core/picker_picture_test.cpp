// The picker's picture and the colour-wheel search of the display library:
// the refusals, the background, marks at the pixels their points name, and
// colours found back on the wheel.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/seams/preview_display_seam.h"

namespace {

constexpr unsigned int kBackground = 0xff000000u | (0x2eu << 16) | (0x2eu << 8) | 0x2eu;  // 11776 >> 8 = 46

// Draws with a fixed background of 11776 per channel and derives two opposite flags from whether a
// source is given. Of the mark switches only position, line and curve are open to the caller; the
// rest stay off.
int Draw(std::vector<unsigned int> &target, int w, int h, const float *points, bool position, bool line, bool curve,
         const unsigned short *source = nullptr, int sw = 0, int sh = 0) {
  return MP_UI_DrawPositionPickerImage(sw, sh, source, w, h, target.data(), points, 11776, 11776, 11776,
                                       source == nullptr, source != nullptr, position, line, false, curve, false, 0,
                                       0, true);
}

TEST(PickerPicture, RefusesMissingBuffersAndDrawsMarksWhereThePointsAre) {
  float points[256] = {};
  // The fill value 7 is a sentinel: both refused calls must leave it in place, which the check of
  // target[0] confirms.
  std::vector<unsigned int> target(64 * 32, 7u);
  EXPECT_EQ(MP_UI_DrawPositionPickerImage(0, 0, nullptr, 64, 32, nullptr, points, 0, 0, 0, true, false, true, false,
                                          false, false, false, 0, 0, true),
            -2);
  EXPECT_EQ(MP_UI_DrawPositionPickerImage(0, 0, nullptr, 64, 32, target.data(), nullptr, 0, 0, 0, true, false, true,
                                          false, false, false, false, 0, 0, true),
            -2);
  EXPECT_EQ(target[0], 7u);

  // Background only where no mark is; a position at (0.5, 0.5) marks pixel (32, 16) (rounded 31.5, 15.5).
  points[0] = 0.5f, points[1] = 0.5f;
  ASSERT_EQ(Draw(target, 64, 32, points, true, false, false), 0);
  EXPECT_EQ(target[0], kBackground);
  // Pixels are stored row by row, so 63 + 31 * 64 = 2047 is the last one, the bottom right corner.
  EXPECT_EQ(target[63 + 31 * 64], kBackground);
  EXPECT_NE(target[32 + 16 * 64], kBackground);
  for (unsigned int pixel : target) EXPECT_EQ(pixel >> 24, 0xffu);  // opaque

  // The source image fills the picture, scaled.
  std::vector<unsigned short> source(2 * 2 * 3);
  // Red steps through 0, 16384, 32768 and 49152 while blue stays full and green stays 0, so each
  // source pixel can be told apart by its red value alone.
  for (int i = 0; i < 4; ++i) {
    source[3 * i] = static_cast<unsigned short>(i * 16384);
    source[3 * i + 2] = 65535;
  }
  points[0] = -1.0f;  // held to the corner, never off the picture
  ASSERT_EQ(Draw(target, 64, 32, points, false, false, false, source.data(), 2, 2), 0);
  EXPECT_EQ(target[63 + 31 * 64], 0xff000000u | (0xc0u << 16) | 0xffu);  // source pixel (1, 1): 49152 >> 8
}

TEST(PickerPicture, DamagedPointsStayOnThePicture) {
  float points[256];
  // NaN fails every ordered comparison, so clamping by comparisons alone can let it through; the
  // infinity and the huge negative value below test the range limits as well.
  for (float &v : points) v = std::numeric_limits<float>::quiet_NaN();
  points[2] = std::numeric_limits<float>::infinity();
  points[3] = -1e30f;
  std::vector<unsigned int> target(40 * 40, 0u);
  EXPECT_EQ(Draw(target, 40, 40, points, true, true, true), 0);
  // Reaches the switches and trailing arguments that Draw holds fixed, with the same damaged
  // points.
  EXPECT_EQ(MP_UI_DrawPositionPickerImage(0, 0, nullptr, 40, 40, target.data(), points, 0, 0, 0, true, false, false,
                                          false, true, false, true, 3, 1, false),
            0);
}

TEST(ColourWheelSearch, ColoursOfTheWheelAreFoundBackNearTheirPlace) {
  const float places[][2] = {{0.5f, 0.5f}, {0.62f, 0.41f}, {0.3f, 0.6f}, {0.5f, 0.2f}, {0.75f, 0.7f}};
  for (const auto &place : places) {
    SCOPED_TRACE(testing::Message() << place[0] << ", " << place[1]);
    float r, g, b;
    MP_UI_ColorWheelToRGB(place[0], place[1], &r, &g, &b);
    // Starting outside 0..1 makes a search that writes nothing fail the position checks below.
    float x = -1, y = -1;
    MP_UI_FindColorWheelPosition(r, g, b, &x, &y);
    float fr, fg, fb;
    MP_UI_ColorWheelToRGB(x, y, &fr, &fg, &fb);
    // The found place is turned back into a colour and compared, and then the place itself is
    // compared, so a similar colour elsewhere on the wheel does not pass.
    EXPECT_NEAR(fr, r, 0.02f);
    EXPECT_NEAR(fg, g, 0.02f);
    EXPECT_NEAR(fb, b, 0.02f);
    EXPECT_NEAR(x, place[0], 0.01f);
    EXPECT_NEAR(y, place[1], 0.01f);
  }
  float x = -1, y = -1;
  MP_UI_FindColorWheelPosition(std::nanf(""), 1.0f, 1.0f, &x, &y);
  // A NaN result would fail these comparisons too, so this also shows that both outputs are
  // numbers.
  EXPECT_TRUE(x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f);
  MP_UI_FindColorWheelPosition(0.5f, 0.5f, 0.5f, nullptr, nullptr);  // null places are skipped
}

}  // namespace
