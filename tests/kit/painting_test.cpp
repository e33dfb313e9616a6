// Painter primitives and whole-image painters.

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <functional>

#include "kit/color_image_helpers.h"
#include "kit/painting_helpers.h"

namespace {

// An opaque white ground makes any stray mark visible and lets pixel() be compared directly with
// QColor::rgb(), whose alpha is 255.
QImage Canvas(int w = 40, int h = 40) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::white);
  return image;
}

TEST(PaintingHelpers, ShadowPrimitivesLeavePenBrushAndTransformAsTheyWere) {
  const std::function<void(QPainter &)> draws[] = {
      [](QPainter &p) { GUI::DrawLineWithShadow(p, QLine(2, 2, 30, 30), 3); },
      [](QPainter &p) { GUI::DrawArcWithShadow(p, QPoint(20, 20), 8, 0, 180, 2); },
      [](QPainter &p) { GUI::DrawRectArcWithShadow(p, QRect(5, 5, 20, 20), 0, 90, 2); },
      [](QPainter &p) { GUI::DrawCircleWithShadow(p, QPoint(20, 20), 6, 0); },
      [](QPainter &p) { GUI::DrawCrossWithShadow(p, QPointF(20.4, 19.6), 10.0f, 2); },
      [](QPainter &p) { GUI::DrawDiagonalCrossWithShadow(p, QPointF(20, 20), 10.0f, 2); },
      [](QPainter &p) { GUI::DrawRectOutline(p, QRect(3, 3, 10, 10), Qt::blue); },
      [](QPainter &p) { GUI::DrawBevelFrame(p, QRect(3, 3, 10, 10), Qt::white, Qt::black); },
      [](QPainter &p) {
        const QPoint pts[] = {{1, 1}, {10, 1}, {5, 9}};
        GUI::DrawPolygon(p, pts, 3);
      },
  };
  // Each primitive gets its own image and painter, so state left behind by one cannot spoil the
  // next. The index in the failure message counts from 0 in draws: primitive 6 is DrawRectOutline.
  for (size_t i = 0; i < std::size(draws); ++i) {
    QImage image = Canvas();
    QPainter painter(&image);
    // Pen, brush and transform all differ from a new painter's defaults, so a primitive that
    // resets them instead of restoring them fails too.
    const QPen pen(QColor(200, 10, 10), 5, Qt::DashLine);
    const QBrush brush(QColor(1, 2, 3), Qt::Dense4Pattern);
    QTransform transform;
    transform.translate(2, 3).rotate(10);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setTransform(transform);
    draws[i](painter);
    EXPECT_EQ(painter.pen(), pen) << "primitive " << i;
    EXPECT_EQ(painter.brush(), brush) << "primitive " << i;
    EXPECT_EQ(painter.transform(), transform) << "primitive " << i;
  }
}

TEST(PaintingHelpers, LineShadowIsDarkGreyOnePixelRightAndDown) {
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setPen(QPen(Qt::red, 1));
  // The line covers row 10 from x = 5 to 30. The shadow of (15, 10) is therefore looked for at
  // (16, 11), and a white (16, 12) shows that it is one row thick.
  GUI::DrawLineWithShadow(painter, QLine(5, 10, 30, 10), 0);
  painter.end();
  EXPECT_EQ(image.pixel(15, 10), QColor(Qt::red).rgb());
  EXPECT_EQ(image.pixel(16, 11), QColor(46, 46, 46).rgb());
  EXPECT_EQ(image.pixel(16, 12), QColor(Qt::white).rgb());
}

TEST(PaintingHelpers, RectOutlineCoversExactlyTheBorderPixels) {
  QImage image = Canvas(20, 20);
  QPainter painter(&image);
  // A QRect made from two corner points includes both, so this one spans x 2..9 and y 3..12: 8 by
  // 10 pixels with 32 on the border.
  GUI::DrawRectOutline(painter, QRect(QPoint(2, 3), QPoint(9, 12)), Qt::blue);
  painter.end();
  const QRgb blue = QColor(Qt::blue).rgb();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 2 && x <= 9 && y >= 3 && y <= 12;
      const bool border = inside && (x == 2 || x == 9 || y == 3 || y == 12);
      // Comparing the two truth values catches both errors at once: a gap in the border, and blue
      // inside or outside it.
      EXPECT_EQ(image.pixel(x, y) == blue, border) << x << "," << y;
    }
}

TEST(PaintingHelpers, BevelFrameDrawsTopLeftOverBottomRight) {
  QImage image = Canvas(20, 20);
  QPainter painter(&image);
  GUI::DrawBevelFrame(painter, QRect(QPoint(2, 2), QPoint(10, 10)), Qt::green, Qt::red);
  painter.end();
  EXPECT_EQ(image.pixel(2, 2), QColor(Qt::green).rgb());
  EXPECT_EQ(image.pixel(10, 2), QColor(Qt::green).rgb());  // top edge drawn last
  EXPECT_EQ(image.pixel(2, 10), QColor(Qt::green).rgb());  // left edge drawn last
  // These points lie in the middle of the right and bottom edges, away from the corners where the
  // two colours meet; (6, 6) shows that the frame is not filled.
  EXPECT_EQ(image.pixel(10, 6), QColor(Qt::red).rgb());
  EXPECT_EQ(image.pixel(6, 10), QColor(Qt::red).rgb());
  EXPECT_EQ(image.pixel(6, 6), QColor(Qt::white).rgb());
}

TEST(PaintingHelpers, NothingIsDrawnForDegenerateFigures) {
  QImage image = Canvas(20, 20);
  const QImage before = image.copy();
  QPainter painter(&image);
  // A wide black pen would leave a mark even if a figure shrank to a single dot.
  painter.setPen(QPen(Qt::black, 3));
  GUI::DrawCircle(painter, QPoint(10, 10), 0);
  GUI::DrawCircleWithShadow(painter, QPoint(10, 10), -2, 2);
  GUI::DrawArc(painter, QPoint(10, 10), 0, 0, 360);
  GUI::DrawCircleF(painter, QPointF(10, 10), 0.0f);
  GUI::DrawArcF(painter, QPointF(10, 10), -1.0f, 0.0f, 90.0f);
  // Corners given in reverse order make an invalid rectangle: its width is 4 - 8 + 1 = -3.
  GUI::DrawRectOutline(painter, QRect(QPoint(8, 8), QPoint(4, 4)), Qt::blue);
  GUI::DrawPolygon(painter, nullptr, 4);
  painter.end();
  EXPECT_EQ(image, before);
}

TEST(PaintingHelpers, CheckerboardRefusalsLeaveTheImage) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QImage before = image.copy();
  QImage null;
  // Each call spoils one argument and keeps the others valid, so every refusal has a single cause:
  // null image, negative size, invalid first colour, invalid second colour.
  EXPECT_FALSE(GUI::PaintCheckerboard(null, 24, Qt::gray, Qt::white));
  EXPECT_FALSE(GUI::PaintCheckerboard(image, -1, Qt::gray, Qt::white));
  EXPECT_FALSE(GUI::PaintCheckerboard(image, 24, QColor(), Qt::white));
  EXPECT_FALSE(GUI::PaintCheckerboard(image, 24, Qt::gray, QColor()));
  EXPECT_EQ(image, before);
}

TEST(PaintingHelpers, ColorWheelPaintsHueAroundTheCentreAndKeepsTheOutside) {
  QImage image(64, 64, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 0, 0));
  ASSERT_TRUE(GUI::PaintColorWheel(image, 2.0f, 0.0f, {1.0f, 0.0f}, 1.0f, true, false));
  // R = 32 - 2 = 30 around (32, 32): the corner stays transparent black.
  EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
  // The centre has saturation 0: white.
  EXPECT_EQ(QColor(image.pixel(32, 32)), QColor(Qt::white));
  // Near the rim straight above the centre the hue angle is 0 (red); it runs
  // clockwise: 90 degrees to the right, 270 to the left.
  const QColor top(image.pixel(32, 3));
  // Pixel (32, 3) lies about 29 pixels from the centre while R is 30. A little white is left
  // there, so green and blue get an upper bound instead of a comparison with 0.
  EXPECT_EQ(top.red(), 255);
  EXPECT_LT(top.green(), 20);
  EXPECT_LT(top.blue(), 20);
  const QColor right = QColor(image.pixel(61, 32)).toHsv();
  // Hue is a fraction of the full circle here: 90 / 360 = 0.25 on the right, 270 / 360 = 0.75 on
  // the left.
  EXPECT_NEAR(right.hsvHueF(), 0.25, 0.01);
  EXPECT_NEAR(right.hsvSaturationF(), 1.0, 0.05);
  EXPECT_NEAR(QColor(image.pixel(3, 32)).toHsv().hsvHueF(), 0.75, 0.01);
}

TEST(PaintingHelpers, ConvertImageToGreyWeighsChannelsAndKeepsAlpha) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(100, 50, 20, 77));
  image.setPixel(1, 0, qRgba(255, 255, 255, 255));
  ASSERT_TRUE(GUI::ConvertImageToGrey(image));
  // The sum is 1100 + 800 + 100 = 2000, and 2000 >> 5 drops the remainder to give 62. The weights
  // add up to 32, so white stays exactly 255.
  const int g = (11 * 100 + 16 * 50 + 5 * 20) >> 5;
  EXPECT_EQ(image.pixel(0, 0), qRgba(g, g, g, 77));
  EXPECT_EQ(image.pixel(1, 0), qRgba(255, 255, 255, 255));
  QImage null;
  EXPECT_FALSE(GUI::ConvertImageToGrey(null));
}

TEST(ColourHelpers, InterpolationStaysBetweenTheEndsAndBrightnessIsMaximised) {
  const QColor a(10, 200, 40, 255);
  const QColor b(30, 100, 40, 55);
  // Halfway, red is (10 + 30) / 2 = 20 and alpha is (255 + 55) / 2 = 155, so alpha is blended like
  // the colours.
  EXPECT_EQ(Helper::InterpolateColor(a, b, 0.5f), QColor(20, 150, 40, 155));
  // A factor above 1 is held at the second colour instead of running past it.
  EXPECT_EQ(Helper::InterpolateColor(a, b, 2.0f), b);
  // The triangle form reaches the second colour at 0.5 and is back at the first at 1.0.
  EXPECT_EQ(Helper::InterpolateColorTriangle(a, b, 0.5f), b);
  EXPECT_EQ(Helper::InterpolateColorTriangle(a, b, 1.0f), a);
  // The distance adds the absolute differences of red, green and blue; the alpha difference of 200
  // does not count.
  EXPECT_EQ(Helper::ColorDistance(a, b), 20 + 100);
  // The largest channel, 128, is raised to 255 and the others by the same ratio. Green becomes 64
  // * 255 / 128 = 127.5, hence the tolerance below; alpha is not scaled.
  const QColor bright = Helper::MaximizeColorBrightness(QColor(0, 64, 128, 9));
  EXPECT_EQ(bright.red(), 0);
  EXPECT_NEAR(bright.greenF(), 0.5, 0.005);
  EXPECT_EQ(bright.blue(), 255);
  EXPECT_EQ(bright.alpha(), 9);
  // Black has no largest channel to scale by and must come back unchanged.
  EXPECT_EQ(Helper::MaximizeColorBrightness(QColor(0, 0, 0)), QColor(0, 0, 0));
}

}  // namespace
