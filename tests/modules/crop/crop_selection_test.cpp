// The crop view's rectangle under mouse drags, keyboard moves and double
// clicks, at the handle unit 4 (minimum crop 52 pixels, grab radius 12). The
// displayed image starts at label pixel (8, 8), as with the view margin 2u.

#include <gtest/gtest.h>

#include <QtCore/QRect>

#include "model/crop_data.h"
#include "modules/crop/crop_selection.h"

namespace {

constexpr int kUnit = 4;

// The displayed image as the view hands it over: w x h pixels from (8, 8).
SBoundedRect imageArea(int w, int h) {
  SBoundedRect r;
  r.SetRangeX(8, 8 + w);
  r.SetRangeY(8, 8 + h);
  r.ExpandToRanges();
  return r;
}

class CropSelectionTest : public ::testing::Test {
 protected:
  // A 1000 x 400 image: rectImage (8, 8)-(1007, 407).
  void place(int w = 1000, int h = 400) {
    sel.SetImageRect(imageArea(w, h));
    sel.LayoutHandles();
  }
  void setCrop(int l, int t, int r, int b) {
    sel.rectCrop.Set(l, t, r, b);
    sel.LayoutHandles();
  }
  // Hover, press, move and release with the left button, as the view forwards them.
  void drag(QPoint from, QPoint to) {
    sel.Move(from, Qt::NoButton);
    sel.Press(from, Qt::LeftButton);
    sel.Move(to, Qt::LeftButton);
    sel.Release(to, Qt::LeftButton, Qt::NoButton);
  }
  QRect crop() const { return sel.rectCrop.ToRect(); }

  SCropData data;
  CCropSelection sel{&data, kUnit};
};

}  // namespace

TEST_F(CropSelectionTest, HandlesCarryTheirEdgesAndFollowTheCrop) {
  EXPECT_EQ(sel.MinimumSize(), 52);
  const int edges[] = {3, 6, 12, 9, 2, 8, 1, 4, 16};
  for (int i = 0; i < CCropSelection::eCOUNT; ++i) {
    EXPECT_EQ(sel.handles[i].iEdges, edges[i]) << i;
    EXPECT_FALSE(sel.handles[i].bEnabled) << i;  // nothing before the image is placed
  }
  place();
  setCrop(100, 100, 501, 301);
  const QPoint at[] = {{100, 100}, {501, 100}, {501, 301}, {100, 301}, {300, 100},
                       {300, 301}, {100, 200}, {501, 200}, {300, 200}};
  for (int i = 0; i < CCropSelection::eCOUNT; ++i) {
    EXPECT_EQ(sel.handles[i].pntPos, at[i]) << i;
    EXPECT_TRUE(sel.handles[i].bEnabled) << i;
  }
  EXPECT_FLOAT_EQ(sel.fMinAspect, 52.0f / 400.0f);
  EXPECT_FLOAT_EQ(sel.fMaxAspect, 1000.0f / 52.0f);
}

TEST_F(CropSelectionTest, HandlesNeedTheMinimumSizeAndCornersAFreeRatio) {
  struct Case {
    float aspect;
    QRect crop;
    bool corner, leftRight, topBottom;
  };
  const Case cases[] = {
      {-1.0f, QRect(QPoint(100, 100), QPoint(152, 152)), true, true, true},    // exactly M both ways
      {-1.0f, QRect(QPoint(100, 100), QPoint(151, 300)), false, false, true},  // too narrow
      {-1.0f, QRect(QPoint(100, 100), QPoint(400, 151)), false, true, false},  // too low
      {2.0f, QRect(QPoint(100, 100), QPoint(500, 300)), false, true, true},    // locked ratio: no corners
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.aspect << " " << c.crop.width() << "x" << c.crop.height());
    data.aspect = c.aspect;
    sel.Reset();
    place();
    setCrop(c.crop.left(), c.crop.top(), c.crop.right(), c.crop.bottom());
    EXPECT_EQ(sel.handles[CCropSelection::eTOP_LEFT].bEnabled, c.corner);
    EXPECT_EQ(sel.handles[CCropSelection::eBOTTOM_RIGHT].bEnabled, c.corner);
    EXPECT_EQ(sel.handles[CCropSelection::eLEFT].bEnabled, c.leftRight);
    EXPECT_EQ(sel.handles[CCropSelection::eTOP].bEnabled, c.topBottom);
    EXPECT_TRUE(sel.handles[CCropSelection::eINSIDE].bEnabled);
  }
}

TEST_F(CropSelectionTest, FreeEdgeDragStopsAtTheMinimumAndAtTheBorder) {
  place();
  ASSERT_EQ(crop(), QRect(QPoint(8, 8), QPoint(1007, 407)));
  drag({1007, 207}, {0, 207});  // right edge far past the left edge
  EXPECT_EQ(crop(), QRect(QPoint(8, 8), QPoint(60, 407)));
  drag({60, 207}, {2000, 207});  // and back beyond the image
  EXPECT_EQ(crop().right(), 1007);
  drag({507, 8}, {507, -50});  // top edge above the image
  EXPECT_EQ(crop().top(), 8);
}

TEST_F(CropSelectionTest, GrabbingKeepsTheOffsetToTheHandle) {
  place();
  drag({1000, 200}, {900, 200});  // grabbed 7 px left of the right edge
  EXPECT_EQ(crop().right(), 907);
  drag({1030, 200}, {900, 200});  // beyond the grab radius: nothing
  EXPECT_EQ(crop().right(), 907);
}

TEST_F(CropSelectionTest, LockedRatioEdgeGrowsSymmetricallyUntilTheBorder) {
  data.aspect = 2.0f;
  data.aspectRatio.eRatio = static_cast<CAspectRatio::ERatios>(38);
  place();
  setCrop(100, 50, 200, 100);  // centre line y = 75, 67 px below the image top
  drag({200, 75}, {600, 75});
  EXPECT_EQ(crop().top(), 8);      // met the border
  EXPECT_EQ(crop().bottom(), 142); // mirrored about the old centre line
  EXPECT_EQ(crop().left(), 100);
  EXPECT_EQ(crop().right(), 370);  // the width stopped at twice the height
  // With a locked ratio the corner is no handle: pressing there grabs the
  // inside, which moves the crop without changing its size.
  EXPECT_FALSE(sel.handles[CCropSelection::eBOTTOM_RIGHT].bEnabled);
  const QSize size = crop().size();
  drag({370, 142}, {600, 300});
  EXPECT_EQ(crop().size(), size);
  EXPECT_EQ(crop().bottomRight(), QPoint(600, 300));
}

TEST_F(CropSelectionTest, LockedRatioTopEdgeSetsTheWidthAroundTheCentre) {
  data.aspect = 2.0f;
  data.aspectRatio.eRatio = static_cast<CAspectRatio::ERatios>(38);
  place();
  setCrop(300, 200, 501, 300);  // cx 400
  drag({400, 200}, {400, 150});  // taller by 50
  const QRect c = crop();
  EXPECT_EQ(c.bottom(), 300);
  EXPECT_EQ((c.left() + c.right()) / 2, 400);
  EXPECT_NEAR(static_cast<double>(c.width()) / c.height(), 2.0, 0.02);
}

TEST_F(CropSelectionTest, CentreCropMirrorsTheOppositeCorner) {
  data.centerCrop = true;
  place();
  setCrop(100, 100, 500, 300);
  drag({100, 100}, {110, 110});
  EXPECT_EQ(crop(), QRect(QPoint(110, 110), QPoint(490, 290)));
}

TEST_F(CropSelectionTest, CentreCropGrowsOnlyAsFarAsTheNearerBorder) {
  data.centerCrop = true;
  place();
  setCrop(100, 100, 300, 200);  // cx 200: 192 px from the left border
  drag({300, 150}, {1500, 150});
  EXPECT_EQ(crop().left(), 8);
  EXPECT_EQ(crop().right(), 392);
  // Centred on the image, it grows to the whole width.
  setCrop(407, 100, 607, 200);  // cx 507
  drag({607, 150}, {1500, 150});
  EXPECT_EQ(crop().left(), 8);
  EXPECT_EQ(crop().right(), 1006);
}

TEST_F(CropSelectionTest, InsideMovesTheCropOnlyAfterAChange) {
  place();
  const QRect start = crop();
  drag({500, 200}, {520, 230});
  EXPECT_EQ(crop(), start);
  EXPECT_FALSE(sel.IsChanged());

  drag({1007, 207}, {807, 207});  // a change
  ASSERT_TRUE(sel.IsChanged());
  drag({400, 200}, {300, 250});
  EXPECT_EQ(crop(), QRect(QPoint(8, 8), QPoint(807, 407)));  // already at the left and bottom border
  drag({400, 200}, {500, 100});
  EXPECT_EQ(crop(), QRect(QPoint(108, 8), QPoint(907, 407)));
}

TEST_F(CropSelectionTest, HandlesAreDraggedOnlyWhileTheButtonIsHeld) {
  place();
  sel.Move({1007, 207}, Qt::NoButton);
  sel.Press({1007, 207}, Qt::LeftButton);
  EXPECT_TRUE(sel.IsDragging());
  sel.Leave();  // leaving the view cancels the drag
  EXPECT_FALSE(sel.IsDragging());
  sel.Move({900, 207}, Qt::LeftButton);
  EXPECT_EQ(crop().right(), 1007);
  sel.Move({1007, 207}, Qt::NoButton);
  sel.Press({1007, 207}, Qt::RightButton);
  EXPECT_FALSE(sel.IsDragging());
}

TEST_F(CropSelectionTest, KeyMovesKeepTheSizeAndStopAtTheBorder) {
  struct Case {
    int id;
    QPoint offset;
  };
  const Case cases[] = {{0, {-1, 0}},  {1, {1, 0}},  {2, {0, -1}}, {3, {0, 1}},   {4, {-5, 0}}, {7, {0, 5}},
                        {8, {-10, 0}}, {9, {10, 0}}, {11, {0, 10}}, {12, {0, 0}}, {-1, {0, 0}}};
  for (const Case &c : cases) EXPECT_EQ(CCropSelection::KeyMoveOffset(c.id), c.offset) << c.id;

  place();
  setCrop(100, 100, 500, 300);
  for (int i = 0; i < 60; ++i) sel.MoveBy(CCropSelection::KeyMoveOffset(9));
  EXPECT_EQ(crop(), QRect(QPoint(607, 100), QPoint(1007, 300)));
  for (int i = 0; i < 30; ++i) sel.MoveBy(CCropSelection::KeyMoveOffset(10));
  EXPECT_EQ(crop(), QRect(QPoint(607, 8), QPoint(1007, 208)));
}

TEST_F(CropSelectionTest, DoubleClickInsideAChangedCropStartsOver) {
  place();
  EXPECT_FALSE(sel.DoubleClick({500, 200}));  // unchanged
  setCrop(100, 100, 500, 300);
  EXPECT_FALSE(sel.DoubleClick({600, 200}));  // outside
  EXPECT_EQ(crop(), QRect(QPoint(100, 100), QPoint(500, 300)));
  EXPECT_TRUE(sel.DoubleClick({500, 300}));   // on the edge counts as inside
  EXPECT_TRUE(sel.rectImage.IsEmpty());
  EXPECT_FALSE(sel.handles[CCropSelection::eINSIDE].bEnabled);
  place();
  EXPECT_EQ(crop(), QRect(QPoint(8, 8), QPoint(1007, 407)));
}

TEST_F(CropSelectionTest, RelativeCropIsTheWholeImageWhileUnchanged) {
  const SUnitRectF none = sel.GetRelativeCrop();  // no image yet
  EXPECT_EQ(none.topLeft.x.value, 0.0f);
  EXPECT_EQ(none.bottomRight.y.value, 1.0f);

  // The image's own ratio: the fit is a pixel off the image, yet unchanged.
  data.aspect = 2.5f;
  data.aspectRatio.eRatio = CAspectRatio::eIMAGE;
  place();
  ASSERT_NE(crop(), sel.rectImage.ToRect());
  EXPECT_FALSE(sel.IsChanged());
  const SUnitRectF f = sel.GetRelativeCrop();
  EXPECT_EQ(f.topLeft.x.value, 0.0f);
  EXPECT_EQ(f.topLeft.y.value, 0.0f);
  EXPECT_EQ(f.bottomRight.x.value, 1.0f);
  EXPECT_EQ(f.bottomRight.y.value, 1.0f);

  // A fixed preset with the same fit counts as a crop.
  data.aspectRatio.eRatio = static_cast<CAspectRatio::ERatios>(3);
  EXPECT_TRUE(sel.IsChanged());
}

TEST_F(CropSelectionTest, RelativeCropRoundTrips) {
  place();
  setCrop(258, 108, 757, 307);
  const SUnitRectF f = sel.GetRelativeCrop();
  EXPECT_FLOAT_EQ(f.topLeft.x.value, 250.0f / 999.0f);
  EXPECT_FLOAT_EQ(f.topLeft.y.value, 100.0f / 399.0f);
  setCrop(8, 8, 1007, 407);
  sel.SetRelativeCrop(f);
  EXPECT_EQ(crop(), QRect(QPoint(258, 108), QPoint(757, 307)));
}

TEST_F(CropSelectionTest, NothingReactsBeforeTheImageIsPlaced) {
  sel.Move({10, 10}, Qt::NoButton);
  sel.Press({10, 10}, Qt::LeftButton);
  sel.Move({100, 100}, Qt::LeftButton);
  sel.MoveBy({5, 5});
  EXPECT_FALSE(sel.IsDragging());
  EXPECT_TRUE(sel.rectCrop.IsEmpty());
  sel.SetRelativeCrop(sel.GetRelativeCrop());
  EXPECT_TRUE(sel.rectCrop.IsEmpty());
}
