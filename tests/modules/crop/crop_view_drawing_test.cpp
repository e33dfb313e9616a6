// The crop view's overlays: handle outlines, the spiral's orientation and
// cells, and what the overlays leave in a painted image (probed by colour).

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <set>
#include <tuple>

#include "model/crop_data.h"
#include "modules/crop/crop_selection.h"
#include "modules/crop/crop_view_drawing.h"

namespace {

// The expected outline points are built from this unit: 2 is half of it, 4 the unit itself and 12
// three times it.
constexpr int kUnit = 4;

// Both ranges have to be set before ExpandToRanges, which stretches the rectangle to them. For 700
// x 400 they run from 8 to 708 and from 8 to 408.
SBoundedRect imageArea(int w, int h) {
  SBoundedRect r;
  r.SetRangeX(8, 8 + w);
  r.SetRangeY(8, 8 + h);
  r.ExpandToRanges();
  return r;
}

// Cutting the area to the image keeps pixel() within bounds, and an area wholly outside counts 0.
// The mask drops alpha, so only the colour itself has to match.
int countColour(const QImage &image, const QRect &area, QRgb colour) {
  int n = 0;
  const QRect a = area.intersected(image.rect());
  for (int y = a.top(); y <= a.bottom(); ++y)
    for (int x = a.left(); x <= a.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
  return n;
}

class CropViewDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sel.SetImageRect(imageArea(700, 400));
    sel.LayoutHandles();
  }
  // Draws with the current state of sel and data on each call, so a test can change either and
  // paint again. The image is larger than the displayed area, which leaves room for handles that
  // stick out over its border.
  QImage paint() {
    QImage image(720, 420, QImage::Format_ARGB32);
    image.fill(0xFF000000u);
    QPainter painter(&image);
    DrawCropSelection(painter, sel, data, 1920);
    painter.end();
    return image;
  }
  // Declared before sel, which is given its address and reads later changes through it; members
  // are constructed in this order.
  SCropData data;
  CCropSelection sel{&data, kUnit};
};

}  // namespace

// A corner outline is an L whose arms run 3u along the two edges, and an edge outline is a bar
// centred on the handle. The point order is part of the check, as single points are compared by
// index.
TEST(CropHandleOutline, CornersPointIntoTheCropAndEdgesAreBars) {
  SCropHandle h;
  h.pntPos = QPoint(100, 100);
  h.iEdges = eCROP_EDGE_LEFT | eCROP_EDGE_TOP;
  QVector<QPoint> p = CropHandlePolygon(h, kUnit);
  ASSERT_EQ(p.size(), 11);
  EXPECT_EQ(p[0], QPoint(98, 96));
  EXPECT_EQ(p[2], QPoint(112, 98));   // the arm along the top edge ends 3u inside
  EXPECT_EQ(p[8], QPoint(98, 112));   // the arm along the left edge
  h.iEdges = eCROP_EDGE_RIGHT | eCROP_EDGE_BOTTOM;
  p = CropHandlePolygon(h, kUnit);
  // For the opposite corner the offsets change sign: (112, 98) becomes (88, 102) around (100,
  // 100).
  EXPECT_EQ(p[2], QPoint(88, 102));   // mirrored into the crop
  h.iEdges = eCROP_EDGE_TOP;
  p = CropHandlePolygon(h, kUnit);
  ASSERT_EQ(p.size(), 8);
  // The bar reaches 3u = 12 to either side along the edge and u = 4 across it. The left edge below
  // has the same bar turned upright.
  EXPECT_EQ(QPolygon(p).boundingRect(), QRect(QPoint(88, 96), QPoint(112, 104)));
  h.iEdges = eCROP_EDGE_LEFT;
  EXPECT_EQ(QPolygon(CropHandlePolygon(h, kUnit)).boundingRect(), QRect(QPoint(96, 88), QPoint(104, 112)));
  h.iEdges = eCROP_EDGE_MOVE;
  // The inside handle can be grabbed but has no outline of its own.
  EXPECT_TRUE(CropHandlePolygon(h, kUnit).isEmpty());
}

// With no orientation yet (-1), 1.0 is the plain dividing line. After that, 0 gives way only below
// 0.95 and 1 only above 1.05, both limits themselves still keeping the old value. Without this gap
// the spiral would flip back and forth while a nearly square crop is resized.
TEST(CropSpiralOrientation, HysteresisAroundTheSquare) {
  struct Case {
    int from;
    double q;
    int to;
  };
  const Case cases[] = {{-1, 1.0, 0},  {-1, 0.99, 1}, {0, 0.96, 0}, {0, 0.95, 0},
                        {0, 0.94, 1},  {1, 1.05, 1},  {1, 1.04, 1}, {1, 1.06, 0}};
  for (const Case &c : cases) EXPECT_EQ(NextSpiralOrientation(c.from, c.q), c.to) << c.from << " " << c.q;
}

TEST(CropSpiralCells, StopsAtSmallCellsOrDepthAndDrawsSharedLinesOnce) {
  SCropData data;
  data.helperType = 2;
  data.helperRatio = 0.38196602f;
  struct Case {
    QRect crop;
    int orientation;
    bool flipX, flipY;
  };
  // The sides are in the golden ratio that fits helperRatio: 1000 * (1 - 0.38196602) is about 618.
  // The cases vary the orientation and both flips, and the last is large enough to reach the depth
  // limit.
  const Case cases[] = {{QRect(0, 0, 1000, 618), 0, false, false},
                        {QRect(10, 20, 618, 1000), 1, true, false},
                        {QRect(0, 0, 1000, 618), 0, true, true},
                        {QRect(0, 0, 200000000, 123606798), 0, false, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.crop.width() << "x" << c.crop.height() << " " << c.flipX << c.flipY);
    data.helperFlipX = c.flipX;
    data.helperFlipY = c.flipY;
    const SCropSpiral s = CropSpiral(c.crop, c.orientation, data);
    ASSERT_FALSE(s.arcs.isEmpty());
    EXPECT_LE(s.arcs.size(), 32);
    EXPECT_EQ(s.arcs.size(), s.arcStarts.size());
    for (const QRect &arc : s.arcs) {
      // The arc's box is twice its cell less a pixel; each cell at least 5 px.
      EXPECT_GE((arc.width() + 1) / 2, 5);
      EXPECT_GE((arc.height() + 1) / 2, 5);
      // Centred on a corner of its cell (the box's centre may fall one pixel outside).
      EXPECT_TRUE(c.crop.adjusted(-1, -1, 1, 1).contains(arc.center()));
    }
    std::set<std::tuple<int, int, int, int>> seen;
    // insert reports false for a line already in the set, so an edge shared by two neighbouring
    // cells fails here if it is drawn twice.
    for (const QLine &l : s.lines) EXPECT_TRUE(seen.insert({l.x1(), l.y1(), l.x2(), l.y2()}).second);
  }
  // The very large crop is cut off by the depth, not by the cell size.
  data.helperFlipX = data.helperFlipY = false;
  // Cells shrink by about 0.618 per step, so after 32 steps a width of 200000000 is still around
  // 41 pixels, above the limit of 5. A width of 2000000 would be down to 0.4 and stops earlier.
  EXPECT_EQ(CropSpiral(QRect(0, 0, 200000000, 123606798), 0, data).arcs.size(), 32);
  EXPECT_LT(CropSpiral(QRect(0, 0, 2000000, 1236068), 0, data).arcs.size(), 32);
  data.helperRatio = -1.0f;
  EXPECT_TRUE(CropSpiral(QRect(0, 0, 1000, 618), 0, data).arcs.isEmpty());
}

TEST_F(CropViewDrawingTest, HandlesVanishWhileDragging) {
  // Holds the whole outline of the top left handle, which reaches from 4 to 20 around the image
  // corner at (8, 8).
  const QRect topLeft(0, 0, 30, 30);
  EXPECT_GT(countColour(paint(), topLeft, qRgb(160, 160, 160)), 20);
  sel.Move({8, 8}, Qt::NoButton);  // hovered: white
  QImage hovered = paint();
  EXPECT_EQ(countColour(hovered, topLeft, qRgb(160, 160, 160)), 0);
  EXPECT_GT(countColour(hovered, topLeft, qRgb(255, 255, 255)), 20);
  sel.Press({8, 8}, Qt::LeftButton);
  const QImage dragging = paint();
  // Searched over the whole image, because a drag hides all handles and not just the one being
  // held.
  EXPECT_EQ(countColour(dragging, dragging.rect(), qRgb(160, 160, 160)), 0);
  EXPECT_EQ(countColour(dragging, topLeft, qRgb(255, 255, 255)), 0);
}

// Without help lines the mark is drawn even in a crop of 100 pixels. With them the crop must
// measure at least 120, which the last step meets exactly with 220 - 100.
TEST_F(CropViewDrawingTest, CentreMarkNeedsRoomOnlyWithHelpLines) {
  data.centerMarking = true;
  sel.rectCrop.Set(100, 100, 200, 200);  // 100 px: below 120
  const QRect centre(140, 140, 21, 21);
  EXPECT_GT(countColour(paint(), centre, qRgb(255, 255, 255)), 10);
  data.helperType = 1;
  data.helperRatio = 0.33333334f;
  EXPECT_EQ(countColour(paint(), centre, qRgb(255, 255, 255)), 0);
  sel.rectCrop.Set(100, 100, 220, 220);
  EXPECT_GT(countColour(paint(), QRect(150, 150, 21, 21), qRgb(255, 255, 255)), 10);
}

// A ratio of one third also gives the mirrored line at two thirds: 8 + 600 / 3 = 208 and 8 + 2 *
// 600 / 3 = 408 across, 108 and 208 down.
TEST_F(CropViewDrawingTest, RatioLinesDivideTheCrop) {
  data.helperType = 1;
  data.helperRatio = 0.33333334f;
  sel.rectCrop.Set(8, 8, 608, 308);
  const QImage image = paint();
  // Light grey is 192 in each channel, so the handles' 160 cannot be counted as a line.
  const QRgb grey = QColor(Qt::lightGray).rgb();
  // Thirds of 600 x 300: x at 208 and 408, y at 108 and 208 (dashed: some pixels).
  for (int x : {208, 408}) EXPECT_GT(countColour(image, QRect(x, 30, 1, 260), grey), 50) << x;
  for (int y : {108, 208}) EXPECT_GT(countColour(image, QRect(30, y, 560, 1), grey), 100) << y;
  // Halfway across there must be no line. The strip ends at y = 89, above the first horizontal
  // line at 108, so the count has to be exactly 0.
  EXPECT_EQ(countColour(image, QRect(300, 30, 1, 60), grey), 0);
}
