// Crop, subtitle and target size of a written image: the exact copy of the
// full rectangle, the blend of text over the image, the shadow, the darkened
// box with its soft edge, the mask size for very wide crops and the scaling.

#include <gtest/gtest.h>

#include <QtGui/QPainter>

#include <vector>

#include "engine/framework/framework_alloc.h"
#include "model/crop_data.h"
#include "model/result_crop.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using Image = std::vector<unsigned short>;

Image uniform(int w, int h, unsigned short v) { return Image(static_cast<size_t>(w) * h * 3, v); }

unsigned short sample(const unsigned short *image, int width, int x, int y, int c = 0) {
  return image[(static_cast<size_t>(y) * width + x) * 3 + c];
}

// The subtitle painter the tests use: a white block at a fixed place of the
// device (device coordinates), or nothing.
SubtitlePainter block(int x, int y, int w, int h) {
  return [=](QPainter &painter, const SCropData &) { painter.fillRect(x, y, w, h, Qt::white); };
}

class ResultCropTest : public EngineFixture {};

TEST_F(ResultCropTest, FullRectangleWithoutSubtitleOrSizeIsAnExactCopy) {
  Image input(static_cast<size_t>(37) * 23 * 3);
  for (size_t i = 0; i < input.size(); ++i) input[i] = static_cast<unsigned short>(i * 7919u);
  const Image before = input;
  SCropData data;
  data.bCropUsed = 1;
  SPreparedImage out = PrepareWrittenImage(input.data(), 37, 23, data, {});
  ASSERT_TRUE(out.error.isEmpty());
  ASSERT_EQ(out.width, 37);
  ASSERT_EQ(out.height, 23);
  EXPECT_NE(out.image, input.data());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), out.image));
  EXPECT_EQ(input, before);
}

TEST_F(ResultCropTest, CropCutsTheRectangle) {
  Image input(static_cast<size_t>(10) * 4 * 3);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x)
      for (int c = 0; c < 3; ++c) input[(y * 10 + x) * 3 + c] = static_cast<unsigned short>(y * 100 + x);
  SCropData data;
  data.bCropUsed = 1;
  data.left.value = 0.2f;
  data.right.value = 0.7f;
  data.top.value = 0.25f;
  data.bottom.value = 0.75f;
  SPreparedImage out = PrepareWrittenImage(input.data(), 10, 4, data, {});
  ASSERT_EQ(out.width, 5);
  ASSERT_EQ(out.height, 2);
  EXPECT_EQ(sample(out.image, 5, 0, 0), 102);
  EXPECT_EQ(sample(out.image, 5, 4, 1), 206);
}

TEST_F(ResultCropTest, TextBlendsSeventyPercentWhiteOverTheImage) {
  // Text at the crop's 10..13 x 10..13 over white and over black halves.
  const int w = 40, h = 30;
  Image input = uniform(w, h, 65535);
  for (int y = 0; y < h; ++y)
    for (int x = 20; x < w; ++x)
      for (int c = 0; c < 3; ++c) input[(y * w + x) * 3 + c] = 0;
  SCropData data;
  data.text = QStringLiteral("Titel");
  SPreparedImage white = PrepareWrittenImage(input.data(), w, h, data, block(10, 10, 4, 4));
  ASSERT_TRUE(white.error.isEmpty());
  EXPECT_EQ(sample(white.image, w, 11, 11), 65535);
  SPreparedImage black = PrepareWrittenImage(input.data(), w, h, data, block(25, 10, 4, 4));
  EXPECT_EQ(sample(black.image, w, 26, 11), (65535 * 180) >> 8);
  EXPECT_EQ(sample(black.image, w, 26, 11), 46079);
}

TEST_F(ResultCropTest, ShadowDarkensNearTextByTheShareOfTextPixels) {
  // One 4 x 4 text block on white: the pixel right of it sees, in its
  // 11 x 11 square, all 16 text pixels: trunc(105 / 121 * 256) = 222.
  const int w = 40, h = 30;
  Image input = uniform(w, h, 65535);
  SCropData data;
  data.text = QStringLiteral("x");
  SPreparedImage out = PrepareWrittenImage(input.data(), w, h, data, block(10, 10, 4, 4));
  EXPECT_EQ(sample(out.image, w, 14, 11), (65535u * 222u) >> 8);
  // Far from the text nothing changes.
  EXPECT_EQ(sample(out.image, w, 35, 25), 65535);
  EXPECT_EQ(sample(out.image, w, 0, 0), 65535);
}

TEST_F(ResultCropTest, BackgroundBoxIsDarkenedFourTimesWithASoftEdge) {
  // Text block columns 30..39, rows 10..60: margin trunc((50 / 6)^0.8) + 1 = 6,
  // more than the shadow's reach of 5, so the columns left of the text show
  // the box alone: column 24 lies in the innermost box (four steps of
  // 240/256), 23, 22 and 21 in the three rings, 20 outside.
  const int w = 100, h = 80;
  Image input = uniform(w, h, 65535);
  SCropData data;
  data.text = QStringLiteral("x");
  data.textBackground = true;
  SPreparedImage out = PrepareWrittenImage(input.data(), w, h, data, block(30, 10, 10, 51));
  ASSERT_TRUE(out.error.isEmpty());
  const unsigned short expected[] = {65535, 61439, 57599, 53999, 50624};
  for (int steps = 0; steps <= 4; ++steps) {
    SCOPED_TRACE(steps);
    EXPECT_EQ(sample(out.image, w, 20 + steps, 35), expected[steps]);
  }
  // Text over the darkened box: (50624 * 76 + 65535 * 180) >> 8.
  EXPECT_EQ(sample(out.image, w, 35, 35), (50624u * 76u + 65535u * 180u) >> 8);
  // Without the switch the same pixels stay white.
  data.textBackground = false;
  SPreparedImage plain = PrepareWrittenImage(input.data(), w, h, data, block(30, 10, 10, 51));
  EXPECT_EQ(sample(plain.image, w, 24, 35), 65535);
}

TEST_F(ResultCropTest, ASubtitleThatLightsNothingChangesNothing) {
  Image input(static_cast<size_t>(30) * 20 * 3);
  for (size_t i = 0; i < input.size(); ++i) input[i] = static_cast<unsigned short>(i * 31u);
  SCropData data;
  data.text = QStringLiteral("x");
  data.textBackground = true;
  SPreparedImage out = PrepareWrittenImage(input.data(), 30, 20, data, [](QPainter &, const SCropData &) {});
  ASSERT_TRUE(out.error.isEmpty());
  EXPECT_TRUE(std::equal(input.begin(), input.end(), out.image));
}

TEST_F(ResultCropTest, VeryWideCropsPaintIntoAHalvedMaskAndSampleIt) {
  int mw = 0, mh = 0;
  EXPECT_EQ(SubtitleMaskSize(40000, 8, &mw, &mh), 2);
  EXPECT_EQ(mw, 20000);
  EXPECT_EQ(mh, 4);
  EXPECT_EQ(SubtitleMaskSize(30000, 20000, &mw, &mh), 2);  // 30000^2 is above the square limit
  EXPECT_EQ(mw, 15000);
  EXPECT_EQ(SubtitleMaskSize(1, 1, &mw, &mh), 1);
  EXPECT_EQ(mw, 1);

  Image input = uniform(40000, 8, 0);
  SCropData data;
  data.text = QStringLiteral("x");
  int deviceWidth = 0;
  SPreparedImage out = PrepareWrittenImage(input.data(), 40000, 8, data, [&](QPainter &painter, const SCropData &) {
    deviceWidth = painter.device()->width();
    painter.fillRect(100, 0, 1, 4, Qt::white);
  });
  EXPECT_EQ(deviceWidth, 20000);
  // Mask column 100 covers crop columns 200 and 201.
  EXPECT_EQ(sample(out.image, 40000, 199, 2), 0);
  EXPECT_EQ(sample(out.image, 40000, 200, 2), 46079);
  EXPECT_EQ(sample(out.image, 40000, 201, 2), 46079);
  EXPECT_EQ(sample(out.image, 40000, 202, 2), 0);
}

TEST_F(ResultCropTest, TargetSizeScalesOnlyWhenBothSidesAreGivenAndDiffer) {
  Image input = uniform(40, 30, 1234);
  SCropData data;
  data.targetWidth = 40;
  data.targetHeight = 30;
  SPreparedImage same = PrepareWrittenImage(input.data(), 40, 30, data, {});
  EXPECT_FALSE(same.targetBuffer);
  EXPECT_EQ(same.width, 40);

  data.targetWidth = 800;
  data.targetHeight = -1;
  SPreparedImage one = PrepareWrittenImage(input.data(), 40, 30, data, {});
  EXPECT_FALSE(one.targetBuffer);
  EXPECT_EQ(one.width, 40);
  EXPECT_EQ(one.height, 30);

  data.targetWidth = 20;
  data.targetHeight = 15;
  SPreparedImage half = PrepareWrittenImage(input.data(), 40, 30, data, {});
  ASSERT_TRUE(half.targetBuffer);
  EXPECT_EQ(half.width, 20);
  EXPECT_EQ(half.height, 15);
  EXPECT_EQ(half.image, half.targetBuffer.get());
  EXPECT_EQ(sample(half.image, 20, 19, 14, 2), 1234);
}

TEST_F(ResultCropTest, ShortMemoryGivesAnErrorAndNoImage) {
  Image input = uniform(40, 30, 1);
  SCropData data;
  data.bCropUsed = 1;
  data.targetWidth = 10;
  data.targetHeight = 10;
  for (int successes : {0, 1, 2}) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    SPreparedImage out = PrepareWrittenImage(input.data(), 40, 30, data, {});
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(out.image, nullptr);
    EXPECT_EQ(out.error, QStringLiteral("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."));
  }
}

TEST_F(ResultCropTest, ACropBelowOnePixelLeavesTheInput) {
  Image input = uniform(40, 30, 9);
  SCropData data;
  data.bCropUsed = 1;
  data.left.value = 0.8f;
  data.right.value = 0.2f;
  SPreparedImage out = PrepareWrittenImage(input.data(), 40, 30, data, {});
  EXPECT_TRUE(out.error.isEmpty());
  EXPECT_EQ(out.image, input.data());
  EXPECT_EQ(out.width, 40);
}

}  // namespace
