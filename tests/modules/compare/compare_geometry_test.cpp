// The compare view's layout without a widget: fitting, scroll limits and
// centre, the radar rectangles and marker, the zoomable flag, the loupe's
// source window and placement, and the drags.

#include <gtest/gtest.h>

#include "modules/compare/compare_geometry.h"

namespace {

// A view widget of 1612 x 912 (image area 1600 x 900) showing an image of
// the given size in the given mode, laid out around the centre.
CCompareGeometry Laid(QSize image, int mode, double cx = 0.5, double cy = 0.5) {
  CCompareGeometry g;
  g.Reset();
  g.SetWidgetSize(QSize(1612, 912));
  g.SetImageSize(image);
  g.SetDisplayMode(mode);
  g.FitView(cx, cy);
  g.PlaceRadar();
  g.UpdateVisible();
  g.PrepareCompare();
  return g;
}

SLoupeSettings Loupe(int mode, int zoomMode = 0, int strength = 4) {
  SLoupeSettings s;
  s.displayMode = mode;
  s.zoomMode = zoomMode;
  s.strength = strength;
  s.radar = true;
  return s;
}

TEST(CompareGeometry, LargeImageGivesTheLoupeSizeAndTheRadarInTheOriginalsCorner) {
  const CCompareGeometry g = Laid(QSize(4000, 3000), 0);
  EXPECT_EQ(g.imageArea(), QRect(6, 6, 1600, 900));
  EXPECT_EQ(g.loupeSize().size(), QSize(544, 306));
  // The 400 x 225 box narrows to the 4:3 image: 300 x 225, 42 pixels from
  // the widget's right and bottom edges.
  EXPECT_EQ(g.radarRect(), QRect(QPoint(1270, 645), QPoint(1569, 869)));
  EXPECT_EQ(g.radarFrame(), QRect(QPoint(1264, 639), QPoint(1575, 875)));
  EXPECT_TRUE(g.zoomable());
  EXPECT_EQ(g.view().size(), QSize(1600, 900));
  // The visible 1600 x 900 of 4000 x 3000 as a marker in the 300 x 225 radar.
  EXPECT_EQ(g.radarMarker().size(), QSize(120, 68));
  EXPECT_TRUE(g.radarRect().contains(g.radarMarker()));

  for (int mode : {1, 3}) {
    SCOPED_TRACE(mode);
    const CCompareGeometry other = Laid(QSize(4000, 3000), mode);
    EXPECT_EQ(other.radarRect(), QRect(QPoint(42, 645), QSize(300, 225)));
  }
}

TEST(CompareGeometry, SmallImageIsCentredAndDragsOnlyBetweenItsLimits) {
  CCompareGeometry g = Laid(QSize(400, 300), 1);
  EXPECT_EQ(g.view().size(), QSize(800, 300));
  EXPECT_EQ(g.ViewOrigin(), QPoint(406, 306));
  // The divider runs through the middle of the image.
  EXPECT_EQ(g.scrollOffset(), QPoint(200, 0));
  EXPECT_FALSE(g.zoomable());
  QPoint lo, hi;
  g.ScrollLimits(lo, hi);
  EXPECT_EQ(lo, QPoint(0, 0));
  EXPECT_EQ(hi, QPoint(400, 0));

  // Dragging right and down by 1000 pixels stops where the image's left
  // edge meets the divider and never moves vertically; dragging back stops
  // where its last column does.
  const struct {
    QPoint to;
    QPoint offset;
  } drags[] = {{QPoint(1500, 1500), QPoint(400, 0)}, {QPoint(-1000, -1000), QPoint(1, 0)}};
  g.SetDragPoint(QPoint(500, 500));
  for (const auto &drag : drags) {
    g.DragImage(drag.to);
    EXPECT_EQ(g.scrollOffset(), drag.offset);
  }

  // Side by side the two images fill the view and nothing scrolls.
  const CCompareGeometry side = Laid(QSize(400, 300), 3);
  EXPECT_EQ(side.extent().size(), QSize(800, 300));
  EXPECT_EQ(side.view().size(), QSize(800, 300));
  side.ScrollLimits(lo, hi);
  EXPECT_EQ(lo, QPoint(0, 0));
  EXPECT_EQ(hi, QPoint(0, 0));
  EXPECT_EQ(side.scrollOffset(), QPoint(0, 0));
  EXPECT_FALSE(side.zoomable());
}

TEST(CompareGeometry, ImagesBelowTwentyPixelsAlwaysCountAsZoomable) {
  const struct {
    QSize size;
    bool zoomable;
  } rows[] = {{{1, 300}, true}, {{19, 300}, true}, {{300, 19}, true}, {{20, 20}, false}, {{400, 300}, false}};
  for (const auto &row : rows) {
    SCOPED_TRACE(testing::Message() << row.size.width() << " x " << row.size.height());
    EXPECT_EQ(Laid(row.size, 1).zoomable(), row.zoomable);
  }
}

TEST(CompareGeometry, RefittingForAnotherLayoutKeepsTheImagePointAtTheCentre) {
  CCompareGeometry g = Laid(QSize(4000, 3000), 1, 0.3, 0.4);
  const double cx = g.centreX(), cy = g.centreY();
  EXPECT_NEAR(cx, 0.3, 1e-6);
  for (int mode : {3, 1, 2, 0}) {
    SCOPED_TRACE(mode);
    g.SetDisplayMode(mode);
    g.FitView(g.centreX(), g.centreY());
    EXPECT_NEAR(g.centreX(), cx, 1e-6);
    EXPECT_NEAR(g.centreY(), cy, 1e-6);
    // The image point sits at the view's centre point.
    const QPoint centre = g.ViewCentrePoint() - g.scrollOffset();
    EXPECT_EQ(centre, QPoint(1200, 1200));
  }
}

TEST(CompareGeometry, CentreIsBoundedToWhatCanBeShown) {
  CCompareGeometry g = Laid(QSize(4000, 3000), 0);
  // Split: the image edge may reach the divider, so every column can be
  // centred; vertically the image never leaves the view.
  g.SetCenter(-3.0, 7.0);
  EXPECT_DOUBLE_EQ(g.centreX(), 0.0);
  EXPECT_NEAR(g.centreY(), 2550.0 / 3000.0, 1e-6);
  g.SetCenter(0.5, 0.5);
  EXPECT_EQ(g.scrollOffset(), QPoint(800 - 2000, 450 - 1500));
}

TEST(CompareGeometry, LoupeWellInsideShowsItsWindowMagnifiedAndCentredOnTheCursor) {
  CCompareGeometry g = Laid(QSize(4000, 3000), 1);
  const QPoint pos(700, 400);
  ASSERT_TRUE(g.PlaceLoupe(pos, Loupe(1)));
  EXPECT_TRUE(g.loupeShown());
  EXPECT_EQ(g.loupeRect().size(), QSize(544, 308));  // 136 x 77 source pixels at 4
  EXPECT_EQ(g.loupeFrame().size(), QSize(556, 318));
  EXPECT_EQ(g.loupeFrame().topLeft(), pos - QPoint(278, 159));
  EXPECT_NEAR(g.loupeFraction().w * 4000.0, 135.0, 0.01);
  EXPECT_NEAR(g.loupeFraction().h * 3000.0, 76.0, 0.01);
}

TEST(CompareGeometry, LoupeAtTheImagesLeftEdgeIsClippedSplitAndSlidSideBySide) {
  // Split: the image's left edge at the divider; the cursor over column 10.
  CCompareGeometry split = Laid(QSize(4000, 3000), 1, 0.0, 0.5);
  ASSERT_EQ(split.visiblePart().left() + split.ViewOrigin().x(), 806);
  ASSERT_TRUE(split.PlaceLoupe(QPoint(816, 450), Loupe(1)));
  EXPECT_EQ(split.loupeRect().width(), 312);  // 78 columns
  EXPECT_EQ(split.loupeRect().left() - split.loupeFrame().left(), 232);
  EXPECT_EQ(split.loupeSplitColumn(), 39);
  EXPECT_DOUBLE_EQ(split.loupeFraction().x, 0.0);

  // Side by side the window keeps its 136 columns and starts at column 0.
  CCompareGeometry side = Laid(QSize(4000, 3000), 2, 0.0, 0.5);
  ASSERT_EQ(side.visiblePart().left() + side.ViewOrigin().x(), 6);
  ASSERT_TRUE(side.PlaceLoupe(QPoint(16, 450), Loupe(2)));
  EXPECT_EQ(side.loupeRect().width(), 544);
  EXPECT_DOUBLE_EQ(side.loupeFraction().x, 0.0);
  EXPECT_NEAR(side.loupeFraction().w * 4000.0, 135.0, 0.01);
  EXPECT_EQ(side.loupeSplitColumn(), 272);
}

TEST(CompareGeometry, LoupeBesideTheCursorChangesSideOnlyWhenItRunsOutOfRoom) {
  CCompareGeometry g = Laid(QSize(4000, 3000), 1);
  // Widget 1612 wide, loupe 544: a side needs 543 + 63 pixels.
  const struct {
    int x;
    int frameLeft;
  } moves[] = {{900, 920}, {1100, 1100 - 576}, {900, 900 - 576}, {500, 520}, {900, 920}};
  for (const auto &move : moves) {
    SCOPED_TRACE(move.x);
    ASSERT_TRUE(g.PlaceLoupe(QPoint(move.x, 300), Loupe(1, 1)));
    EXPECT_EQ(g.loupeFrame().left(), move.frameLeft);
    EXPECT_EQ(g.loupeFrame().top(), 320);
  }
  g.ResetLoupe();
  EXPECT_EQ(g.loupeSide(), QPoint(1, 1));
  // Any other zoom mode puts the frame's corner on the cursor.
  ASSERT_TRUE(g.PlaceLoupe(QPoint(900, 300), Loupe(1, 7)));
  EXPECT_EQ(g.loupeFrame().topLeft(), QPoint(900, 300));
}

TEST(CompareGeometry, LoupeHidesOverTheRadarAndOutsideTheImageRepaintingOnce) {
  CCompareGeometry g = Laid(QSize(4000, 3000), 0);
  ASSERT_TRUE(g.PlaceLoupe(QPoint(700, 400), Loupe(0)));
  const QPoint overRadar = g.radarRect().center();
  EXPECT_TRUE(g.PlaceLoupe(overRadar, Loupe(0)));  // one more repaint
  EXPECT_FALSE(g.loupeShown());
  EXPECT_FALSE(g.PlaceLoupe(overRadar, Loupe(0)));
  // Without the radar the loupe shows there.
  SLoupeSettings noRadar = Loupe(0);
  noRadar.radar = false;
  EXPECT_TRUE(g.PlaceLoupe(overRadar, noRadar));
  EXPECT_TRUE(g.loupeShown());
  // Off the image (the frame around the image area).
  EXPECT_TRUE(g.PlaceLoupe(QPoint(2, 2), Loupe(0)));
  EXPECT_FALSE(g.loupeShown());
}

TEST(CompareGeometry, RadarDragJumpsToThePointAndIsBounded) {
  CCompareGeometry g = Laid(QSize(4000, 3000), 0);
  const QRect r = g.radarRect();
  g.DragRadar(r.topLeft() + QPoint(r.width() / 4, r.height() / 2));
  EXPECT_NEAR(g.centreX(), 0.25, 1e-6);
  EXPECT_NEAR(g.centreY(), 0.5, 0.005);
  g.DragRadar(r.bottomRight() + QPoint(100, 100));
  EXPECT_NEAR(g.centreY(), 2550.0 / 3000.0, 1e-6);
}

TEST(CompareGeometry, NothingIsLaidOutWithoutAnImageOrAnArea) {
  const struct {
    QSize widget, image;
  } rows[] = {{{1612, 912}, {0, 0}}, {{1612, 912}, {0, 300}}, {{1612, 912}, {-5, -5}}, {{10, 10}, {400, 300}}};
  for (const auto &row : rows) {
    SCOPED_TRACE(testing::Message() << row.image.width() << " x " << row.image.height());
    CCompareGeometry g;
    g.Reset();
    g.SetWidgetSize(row.widget);
    g.SetImageSize(row.image);
    g.FitView(0.5, 0.5);
    g.PlaceRadar();
    g.UpdateVisible();
    EXPECT_FALSE(g.PrepareCompare());
    EXPECT_FALSE(g.visiblePart().isValid());
    EXPECT_FALSE(g.zoomable());
    EXPECT_FALSE(g.PlaceLoupe(QPoint(100, 100), Loupe(1)));
    g.SetDragPoint(QPoint(0, 0));
    g.DragImage(QPoint(50, 50));  // nothing to move
    g.DragRadar(QPoint(50, 50));
    EXPECT_DOUBLE_EQ(g.centreX(), 0.5);
  }
}

}  // namespace
