// The shipped gradient pictures "Gradient01".."Gradient88": one opaque grey
// 80 x 80 picture per number, each shape pointing where the chooser's rows
// say, and the painter's gradient chooser showing them (drawn to
// LMV_RENDER_DIR when set). The gradient command draws them through the main
// window (tests/gui/mainwindow/texture_services_test.cpp).

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <algorithm>
#include <vector>

#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "modules/selectivepainter/gradient_dialog.h"
#include "modules/selectivepainter/mask_sources.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

class ShippedGradients : public ::testing::Test {
 protected:
  void SetUp() override {
    GUI::InitKitResources();
    GUI::InitIconTheme();
  }
  static int Grey(const QImage &picture, int x, int y) { return qGreen(picture.pixel(x, y)); }
};

TEST_F(ShippedGradients, EveryNumberHasItsOwnOpaqueGreyPicture) {
  std::vector<QImage> pictures;
  for (int n = 1; n <= 88; ++n) {
    SCOPED_TRACE(n);
    const QImage picture = SePa_ThemeGradientPicture(n).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(80, 80));
    int low = 255, high = 0;
    bool grey = true, opaque = true;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) {
        const QRgb p = picture.pixel(x, y);
        grey = grey && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
        opaque = opaque && qAlpha(p) == 255;
        low = std::min(low, qGreen(p));
        high = std::max(high, qGreen(p));
      }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(opaque);
    // Every gradient reaches from (nearly) no mask to (nearly) the full mask.
    EXPECT_LE(low, 20);
    EXPECT_GE(high, 235);
    for (const QImage &earlier : pictures) EXPECT_NE(picture, earlier);
    pictures.push_back(picture);
  }
  // Numbers outside 1..88 have no picture.
  EXPECT_TRUE(SePa_ThemeGradientPicture(0).isNull());
  EXPECT_TRUE(SePa_ThemeGradientPicture(89).isNull());
}

TEST_F(ShippedGradients, ShapesLieWhereTheirRowSays) {
  struct Case {
    int number;
    const char *shape;
    QPoint white, black;
  };
  const Case cases[] = {
      {1, "linear, white at the top", {40, 1}, {40, 78}},
      {2, "linear, white top right", {78, 1}, {1, 78}},
      {3, "linear, white at the right", {78, 40}, {1, 40}},
      {7, "linear, white at the left", {1, 40}, {78, 40}},
      {9, "hard edge just above the middle", {40, 36}, {40, 43}},
      {13, "hard edge, white at the bottom", {40, 43}, {40, 36}},
      {17, "graduated from the top, black from the middle", {40, 1}, {40, 44}},
      {27, "radial, soft", {40, 40}, {1, 1}},
      {31, "radial, soft, inverted", {1, 1}, {40, 40}},
      {33, "small hard disc", {40, 40}, {40, 56}},
      {37, "small hard disc, inverted", {40, 56}, {40, 40}},
      {41, "wide ellipse", {40, 40}, {40, 66}},
      {42, "tall ellipse", {40, 40}, {66, 40}},
      {57, "soft diamond", {40, 40}, {1, 1}},
      {65, "horizontal band", {1, 40}, {40, 1}},
      {67, "vertical band", {40, 1}, {1, 40}},
      {73, "horizontal band, inverted", {40, 1}, {1, 40}},
      {81, "light from the top-left corner", {1, 1}, {78, 78}},
      {84, "light from the right", {78, 40}, {1, 40}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.number);
    SCOPED_TRACE(c.shape);
    const QImage picture = SePa_ThemeGradientPicture(c.number);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(Grey(picture, c.white.x(), c.white.y()), 225);
    EXPECT_LE(Grey(picture, c.black.x(), c.black.y()), 30);
  }
  // The sweep runs once round clockwise from the top: dark just right of
  // the top, light just left of it.
  const QImage sweep = SePa_ThemeGradientPicture(49);
  EXPECT_LT(Grey(sweep, 44, 2), 40);
  EXPECT_GT(Grey(sweep, 36, 2), 215);
  EXPECT_LT(Grey(sweep, 78, 40), Grey(sweep, 40, 78));
}

TEST_F(ShippedGradients, TheChooserShowsEveryPicture) {
  ScreenWidthScope scope(1920);
  CGradientDialog dialog(nullptr);
  for (int n = 1; n <= CGradientDialog::Count; ++n) {
    SCOPED_TRACE(n);
    const QIcon icon = dialog.GradientButton(n)->icon();
    // The picture itself, not the drawn number that stands in for a missing one.
    ASSERT_TRUE(icon.availableSizes().contains(QSize(80, 80)));
    const QImage shown = icon.pixmap(80, 80).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, SePa_ThemeGradientPicture(n).convertToFormat(QImage::Format_ARGB32));
  }
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  dialog.show();
  QTest::qWait(20);
  const QString path = folder + QStringLiteral("/gradient_chooser.png");
  EXPECT_TRUE(dialog.grab().toImage().save(path)) << path.toStdString();
  dialog.OnClose();
}

}  // namespace
