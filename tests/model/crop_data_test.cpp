// The crop rectangle of a crop description and its widening to the smallest
// crop of a series.

#include <gtest/gtest.h>

#include "model/crop_data.h"

namespace {

SCropData crop(float left, float right, float top, float bottom, float aspect) {
  SCropData data;
  data.bCropUsed = 1;
  data.left.value = left;
  data.right.value = right;
  data.top.value = top;
  data.bottom.value = bottom;
  data.aspect = aspect;
  return data;
}

TEST(CropRectTest, FractionsAspectAndShiftOnASixByFourThousandImage) {
  struct Case {
    const char *name;
    SCropData data;
    int x1, x2, y1, y2;
  } cases[] = {
      {"free aspect", crop(0.25f, 0.75f, 0.0f, 1.0f, -1.0f), 1500, 4500, 0, 4000},
      {"square shrinks the taller side", crop(0.25f, 0.75f, 0.0f, 1.0f, 1.0f), 1500, 4500, 500, 3500},
      {"equal ratio stays", crop(0.0f, 1.0f, 0.0f, 1.0f, 1.5f), 0, 6000, 0, 4000},
      {"wider than the ratio shrinks the width", crop(0.0f, 1.0f, 0.0f, 1.0f, 1.0f), 1000, 5000, 0, 4000},
      {"fractions out of range are clamped", crop(-0.5f, 2.0f, -1.0f, 3.0f, 0.0f), 0, 6000, 0, 4000},
      // 16:9 from the full picture: the height shrinks around the centre.
      {"lower than the ratio shrinks the height", crop(0.0f, 1.0f, 0.0f, 1.0f, 16.0f / 9.0f), 0, 6000, 312, 3687},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int x1 = -1, x2 = -1, y1 = -1, y2 = -1, w = -1, h = -1;
    const int result = computeCropRect(c.data, 6000, 4000, &x1, &x2, &y1, &y2, &w, &h);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y1, c.y1);
    EXPECT_EQ(y2, c.y2);
    EXPECT_EQ(w, c.x2 - c.x1);
    EXPECT_EQ(h, c.y2 - c.y1);
    EXPECT_EQ(result, h);
  }
}

TEST(CropRectTest, WideningKeepsTheRectangleInPlaceWhereItCan) {
  // 300 x 300 at the left edge of 6000 x 4000: grows to 500 x 500 with the
  // left side still at 0; the rows grow on both sides.
  SCropRect r{0, 300, 1000, 1300};
  EXPECT_EQ(widenCropRectToMinimum(r, 6000, 4000), -9);
  EXPECT_EQ(r.x1, 0);
  EXPECT_EQ(r.x2, 500);
  EXPECT_EQ(r.y1, 900);
  EXPECT_EQ(r.y2, 1400);

  SCropRect big{10, 4000, 20, 3000};
  EXPECT_EQ(widenCropRectToMinimum(big, 6000, 4000), 0);
  EXPECT_EQ(big.x1, 10);
  EXPECT_EQ(big.y2, 3000);
}

TEST(CropRectTest, WideningEndsOnAnImageSideBelowTheMinimum) {
  // The loop must stop at the border instead of spinning forever.
  SCropRect r{10, 20, 0, 50};
  EXPECT_EQ(widenCropRectToMinimum(r, 300, 80), -9);
  EXPECT_EQ(r.x1, 0);
  EXPECT_EQ(r.x2, 300);
  EXPECT_EQ(r.y1, 0);
  EXPECT_EQ(r.y2, 80);
}

TEST(CropRectTest, DefaultsAreTheFullImageWithoutAnything) {
  SCropData data;
  data.text = QStringLiteral("x");
  data.targetWidth = 5;
  data.Reset();
  EXPECT_EQ(data.bCropUsed, 0);
  EXPECT_TRUE(data.text.isEmpty());
  EXPECT_EQ(data.font, QStringLiteral("Arial"));
  EXPECT_EQ(data.targetWidth, -1);
  EXPECT_FALSE(data.needsWriterStep());
  const SCropRect r = computeCropRect(data, 640, 480);
  EXPECT_EQ(r.x1, 0);
  EXPECT_EQ(r.x2, 640);
  EXPECT_EQ(r.y1, 0);
  EXPECT_EQ(r.y2, 480);
  SCropResult result;
  EXPECT_EQ(result.status, 1);
}

}  // namespace
