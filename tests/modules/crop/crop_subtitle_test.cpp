// The crop window's subtitle: its layout for a crop rectangle, where the text
// lands in a painted image (probed by pixels, so independent of the glyph
// metrics of the installed face), the darkened box, and the text burnt into a
// written image through the result writer.

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <functional>
#include <utility>
#include <vector>

#include "model/crop_data.h"
#include "model/result_crop.h"
#include "modules/crop/crop_subtitle.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

// Fills only the subtitle fields and leaves the rest of the record at its defaults. Sizes 0, 1 and
// 2 stand for small, medium and large; position 1 puts the text at the bottom and 0 at the top.
SCropData subtitle(const QString &text, int size, int position, bool background = false) {
  SCropData data;
  data.text = text;
  data.subtitleSize = size;
  data.subtitlePosition = position;
  data.textBackground = background;
  return data;
}

// Rows (first, last) holding a pixel that differs from the fill; -1, -1 when none.
std::pair<int, int> litRows(const QImage &image, QRgb fill) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y) {
    // Reading a row as QRgb values needs a format with 32 bits per pixel, which painted()
    // guarantees with Format_ARGB32.
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Compares exactly, so even a faint antialiased glyph edge counts as lit.
      if (line[x] == fill) continue;
      if (first < 0) first = y;
      // One differing pixel settles the row, so the scan leaves it at once; last ends up as the
      // lowest such row.
      last = y;
      break;
    }
  }
  return {first, last};
}

QImage painted(int w, int h, QRgb fill, const std::function<void(QPainter &)> &paint) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(fill);
  QPainter painter(&image);
  paint(painter);
  // Painting has to end before the image leaves the function, while the painter's device still
  // exists.
  painter.end();
  return image;
}

}  // namespace

// The values come from the crop height: 400 / 30 gives the point size 13.33, 400 / 20 the margin
// 20, and the text area keeps 400 - 2 * 20 = 360 rows. The width stays whole.
TEST(CropSubtitleLayout, MediumTextOnAThousandByFourHundredCrop) {
  const SCropSubtitleLayout layout = CropSubtitleLayout(0, 0, 1000, 400, subtitle("x", 1, 1), 1000, 400);
  ASSERT_TRUE(layout.valid);
  EXPECT_NEAR(layout.pointSize, 400.0 / 30.0, 1e-9);
  EXPECT_EQ(layout.margin, 20);
  EXPECT_EQ(layout.textArea, QRect(0, 20, 1000, 360));
  EXPECT_EQ(layout.alignment, Qt::AlignHCenter | Qt::AlignBottom);
}

TEST(CropSubtitleLayout, SizesMarginsAndRefusals) {
  struct Case {
    int left, top, right, bottom, size, deviceW, deviceH;
    bool valid;
    double pointSize;
    int margin;
    QRect area;
  };
  // The margin is a twentieth of the crop height but never below 1: a height of 10 would give 0.5.
  // In the device case the font size still follows the crop height of 400, while the area's width
  // and height are each capped at the device's, so 1000 x 360 becomes 300 x 100 with its origin
  // unchanged.
  const Case cases[] = {
      {0, 0, 800, 600, 0, 800, 600, true, 15.0, 30, QRect(0, 30, 800, 540)},      // small: / 40
      {0, 0, 800, 600, 2, 800, 600, true, 30.0, 30, QRect(0, 30, 800, 540)},      // large: / 20
      {10, 50, 110, 60, 1, 500, 500, true, 10.0 / 30.0, 1, QRect(10, 51, 100, 8)}, // margin at least 1
      {0, 0, 1000, 400, 1, 300, 100, true, 400.0 / 30.0, 20, QRect(0, 20, 300, 100)},  // clipped to the device
      {0, 0, 1000, 400, 3, 1000, 400, false, 0.0, 0, QRect()},                    // no such size
      {0, 0, 1000, 400, -1, 1000, 400, false, 0.0, 0, QRect()},
      {5, 0, 5, 400, 1, 1000, 400, false, 0.0, 0, QRect()},                       // no width
      {0, 9, 100, 3, 1, 1000, 400, false, 0.0, 0, QRect()},                       // inverted
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom << " size "
                                    << c.size);
    const SCropSubtitleLayout l =
        CropSubtitleLayout(c.left, c.top, c.right, c.bottom, subtitle("x", c.size, 1), c.deviceW, c.deviceH);
    EXPECT_EQ(l.valid, c.valid);
    // For a refused layout only the valid flag counts, so the other columns of those cases are
    // placeholders.
    if (!c.valid) continue;
    EXPECT_NEAR(l.pointSize, c.pointSize, 1e-9);
    EXPECT_EQ(l.margin, c.margin);
    EXPECT_EQ(l.textArea, c.area);
  }
}

// The device variant gets no rectangle and treats the whole 600 x 300 image as the crop. Only the
// band is checked, not exact rows, because glyph heights vary with the installed face.
TEST(CropSubtitlePaint, TextLandsInTheBandOfItsPosition) {
  const QRgb black = 0xFF000000u;
  for (int position : {1, 0}) {
    SCOPED_TRACE(position == 1 ? "bottom" : "top");
    const QImage image = painted(600, 300, black, [&](QPainter &p) {
      PaintCropSubtitleOnDevice(p, subtitle(QStringLiteral("Lumivane Abend"), 2, position));
    });
    const auto [first, last] = litRows(image, black);
    // Has to stop the test here: with nothing drawn both rows are -1, and the upper limits checked
    // below would pass.
    ASSERT_GE(first, 0) << "no text drawn";
    // Margin 15, point size 15: the text sits inside the band next to its edge.
    if (position == 1) {
      EXPECT_GE(first, 300 / 2);
      EXPECT_LE(last, 300 - 15);
    } else {
      EXPECT_GE(first, 15);
      EXPECT_LT(last, 300 / 2);
    }
  }
}

TEST(CropSubtitlePaint, NothingForAnUnknownSizeOrAnEmptyText) {
  const QRgb grey = 0xFF808080u;
  // Two unknown sizes, then a valid size with an empty text. The first and last ask for the
  // background too, so a box drawn without any text would be noticed.
  const SCropData cases[] = {subtitle("Text", 3, 1, true), subtitle("Text", 7, 0), subtitle("", 1, 1, true)};
  for (const SCropData &data : cases) {
    SCOPED_TRACE(data.subtitleSize);
    const QImage image = painted(400, 200, grey, [&](QPainter &p) { PaintCropSubtitle(p, 0, 0, 400, 200, data, true); });
    EXPECT_EQ(litRows(image, grey), std::make_pair(-1, -1));
  }
}

// The last argument decides whether the box may be drawn at all; the data ask for it in both
// images, so any dark pixel in the plain one means the argument was ignored.
TEST(CropSubtitlePaint, BackgroundBoxOnlyWhereAllowedAndStaysInTheCrop) {
  const QRgb grey = 0xFF808080u;
  const SCropData data = subtitle(QStringLiteral("Lumivane"), 2, 1, true);
  const QImage boxed =
      painted(400, 300, grey, [&](QPainter &p) { PaintCropSubtitle(p, 50, 40, 350, 240, data, true); });
  const QImage plain =
      painted(400, 300, grey, [&](QPainter &p) { PaintCropSubtitle(p, 50, 40, 350, 240, data, false); });
  int darkInside = 0, changedOutside = 0, darkPlain = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      const QRgb b = boxed.pixel(x, y);
      // The right and bottom edges count as inside, so a box reaching exactly to them is accepted.
      const bool inside = x >= 50 && x <= 350 && y >= 40 && y <= 240;
      if (!inside && b != grey) ++changedOutside;
      // Picks out the grey fill darkened by the box. White text only brightens what it covers, and
      // the lower bound leaves out pixels close to black.
      if (inside && qRed(b) < 0x80 && qRed(b) > 0x40) ++darkInside;
      const QRgb q = plain.pixel(x, y);
      // Counted over the whole image, not just the crop, as no pixel may get darker without the
      // box.
      if (qRed(q) < 0x80) ++darkPlain;
    }
  EXPECT_GT(darkInside, 100);
  EXPECT_EQ(changedOutside, 0);
  EXPECT_EQ(darkPlain, 0);
}

class CropSubtitleWriter : public EngineFixture {};

// Runs the subtitle through the writer: a buffer of 16-bit values, three per pixel, goes in, and
// the paint function is handed over as a callback. The text must arrive in the returned buffer at
// the place the painting tests expect.
TEST_F(CropSubtitleWriter, WrittenImageCarriesTheTextInTheBottomBand) {
  const int w = 480, h = 240;
  // A dark image: only the white text, blended over it, is bright afterwards.
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3, 1000);
  SCropData data = subtitle(QStringLiteral("Lumivane 10"), 2, 1);
  SPreparedImage out = PrepareWrittenImage(image.data(), w, h, data, &PaintCropSubtitleOnDevice);
  ASSERT_TRUE(out.error.isEmpty()) << out.error.toStdString();
  // The size must be unchanged, because the loop below indexes the result with w and h.
  ASSERT_EQ(out.width, w);
  ASSERT_EQ(out.height, h);
  int litTop = 0, litBottom = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (out.image[(static_cast<size_t>(y) * w + x) * 3] > 30000) (y < h / 2 ? litTop : litBottom)++;
  // The text keeps to the lower half: for a height of 240 the margin and the large font size are
  // both 240 / 20 = 12, far less than the 120 rows available.
  EXPECT_EQ(litTop, 0);
  // A low threshold, since the number of bright pixels depends on the installed face.
  EXPECT_GT(litBottom, 50);
}
