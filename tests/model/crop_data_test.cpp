// The crop rectangle of a crop description and its widening to the smallest
// crop of a series.

#include <gtest/gtest.h>

#include "model/crop_data.h"

namespace {

// The order is left, right, top, bottom, with sides as fractions of the image, not pixels. Fields
// not set here keep the defaults of a new SCropData.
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

// Fractions are scaled first, then the longer side shrinks around its centre to meet the aspect.
// For 16:9 on 6000 x 4000 the height becomes 6000 * 9 / 16 = 3375, so the rows run from 312.5 to
// 3687.5 and both ends drop the half. An aspect of -1 or 0 leaves the rectangle unshaped.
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
    // No expected value is negative, so an output the call leaves unwritten fails its check.
    int x1 = -1, x2 = -1, y1 = -1, y2 = -1, w = -1, h = -1;
    const int result = computeCropRect(c.data, 6000, 4000, &x1, &x2, &y1, &y2, &w, &h);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y1, c.y1);
    EXPECT_EQ(y2, c.y2);
    EXPECT_EQ(w, c.x2 - c.x1);
    EXPECT_EQ(h, c.y2 - c.y1);
    // The return value is the height of the rectangle, not a status code.
    EXPECT_EQ(result, h);
  }
}

TEST(CropRectTest, WideningKeepsTheRectangleInPlaceWhereItCan) {
  // 300 x 300 at the left edge of 6000 x 4000: grows to 500 x 500 with the
  // left side still at 0; the rows grow on both sides.
  SCropRect r{0, 300, 1000, 1300};
  // -9 reports that the rectangle was changed. The 200 missing rows split into 100 above and 100
  // below, while all 200 missing columns go to the right because x1 is already 0.
  EXPECT_EQ(widenCropRectToMinimum(r, 6000, 4000), -9);
  EXPECT_EQ(r.x1, 0);
  EXPECT_EQ(r.x2, 500);
  EXPECT_EQ(r.y1, 900);
  EXPECT_EQ(r.y2, 1400);

  // 3990 x 2980 is above the minimum on both sides, so the call returns 0 and leaves the rectangle
  // alone.
  SCropRect big{10, 4000, 20, 3000};
  EXPECT_EQ(widenCropRectToMinimum(big, 6000, 4000), 0);
  EXPECT_EQ(big.x1, 10);
  EXPECT_EQ(big.y2, 3000);
}

TEST(CropRectTest, WideningEndsOnAnImageSideBelowTheMinimum) {
  // The loop must stop at the border instead of spinning forever.
  SCropRect r{10, 20, 0, 50};
  // Both image sides are below 500, so the result is the whole image, and -9 still comes back
  // although the minimum is not reached.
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
  // This overload returns the rectangle by value; the default fractions 0 and 1 with no aspect
  // span the full 640 x 480.
  const SCropRect r = computeCropRect(data, 640, 480);
  EXPECT_EQ(r.x1, 0);
  EXPECT_EQ(r.x2, 640);
  EXPECT_EQ(r.y1, 0);
  EXPECT_EQ(r.y2, 480);
  SCropResult result;
  EXPECT_EQ(result.status, 1);
}

TEST(CropRecord, NewAndResetRecordsHoldEveryDefault) {
  SCropData changed;
  changed.left.value = 0.3f;
  changed.aspect = 1.5f;
  changed.helperRatio = 0.33333334f;
  changed.helperType = 2;
  changed.centerCrop = true;
  changed.aspectRatio.SetImageSize(3000, 2000);
  // Entry 39 sets the sides to 21 and 29.7, which the check on fValueB below relies on.
  changed.aspectRatio.SetRatio(static_cast<CAspectRatio::ERatios>(39));
  changed.subtitlePosition = 0;
  changed.scaleUsed = true;
  changed.scale = 0.5f;
  changed.scalePreset = 4;
  changed.sourceWidth = changed.lastHeight = 1200;
  changed.font = QStringLiteral("Serif");
  // Only the copy is reset, so the changed record can still be checked at the end for its own
  // values.
  SCropData reset = changed;
  reset.Reset();

  const SCropData fresh;
  const SCropData *const records[] = {&fresh, &reset};
  for (const SCropData *data : records) {
    const SCropData &d = *data;
    SCOPED_TRACE(data == &fresh ? "new" : "reset");
    EXPECT_EQ(d.bCropUsed, 0);
    EXPECT_EQ(d.left.value, 0.0f);
    EXPECT_EQ(d.top.value, 0.0f);
    EXPECT_EQ(d.right.value, 1.0f);
    EXPECT_EQ(d.bottom.value, 1.0f);
    EXPECT_EQ(d.aspect, -1.0f);
    EXPECT_EQ(d.helperRatio, -1.0f);
    EXPECT_EQ(d.helperType, 0);
    EXPECT_FALSE(d.centerCrop);
    EXPECT_EQ(d.aspectRatio.eRatio, CAspectRatio::eFREE);
    EXPECT_EQ(d.aspectRatio.fValueA, 1.0f);
    EXPECT_EQ(d.aspectRatio.fValueB, 1.0f);
    EXPECT_EQ(d.subtitlePosition, 1);
    EXPECT_EQ(d.subtitleSize, 1);
    EXPECT_FALSE(d.scaleUsed);
    EXPECT_EQ(d.scale, 1.0f);
    EXPECT_EQ(d.scalePreset, -1);
    for (int size : {d.sourceWidth, d.sourceHeight, d.targetWidth, d.targetHeight, d.lastWidth, d.lastHeight})
      EXPECT_EQ(size, -1);
    EXPECT_EQ(d.font, QStringLiteral("Arial"));
  }
  // The image's own ratio is recorded once per image and survives a reset.
  EXPECT_EQ(SCropData().aspectRatio.fImageAspectX, 1.0f);
  // 3000 x 2000 is kept as 1.5 to 1, while a new record starts at 1.
  EXPECT_EQ(reset.aspectRatio.fImageAspectX, 1.5f);
  EXPECT_EQ(reset.aspectRatio.fImageAspectY, 1.0f);
  // A copy is a copy of every field.
  EXPECT_EQ(changed.aspectRatio.fValueB, 29.7f);
  EXPECT_EQ(changed.lastHeight, 1200);
}

TEST(CropRecord, AspectSidesAreClampedOnEverySet) {
  CAspectRatio ratio;
  // Sides are held within 1 and 999.99, and the ratio entry is stored as passed.
  ratio.Set(0.5f, 1200.0f, static_cast<CAspectRatio::ERatios>(4));
  EXPECT_EQ(ratio.fValueA, 1.0f);
  EXPECT_EQ(ratio.fValueB, 999.99f);
  EXPECT_EQ(ratio.eRatio, 4);
  float a = 0.0f, b = 0.0f;
  EXPECT_TRUE(AspectTableSides(39, &a, &b));
  EXPECT_EQ(a, 21.0f);
  EXPECT_EQ(b, 29.7f);
  // Entries without sides in the table are reported by false.
  EXPECT_FALSE(AspectTableSides(1, &a, &b));
  EXPECT_FALSE(AspectTableSides(72, &a, &b));
}

TEST(CropRecord, HandleUnitFollowsTheScreenWidth) {
  const struct {
    int screenWidth, unit;
  } cases[] = {{1280, 3}, {1440, 3}, {1680, 4}, {1920, 4}, {2560, 5}, {3840, 8}, {7680, 16}, {0, 3}, {-100, 3}};
  // The expected units match the width divided by 480, rounded, and never below 3: 1680 gives 3.5
  // and so 4, 2560 gives 5.33 and so 5, and zero or negative widths give 3.
  for (const auto &c : cases) EXPECT_EQ(CropHandleUnit(c.screenWidth), c.unit) << c.screenWidth;
  EXPECT_EQ(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT, 3u);
}

}  // namespace
