// The geometry painter's model: stored form, list rules, view mapping,
// handle placement and the idle marker's pulse.

#include <gtest/gtest.h>

#include <QtCore/QString>

#include "modules/geometry/geometry_model.h"
#include "tests/modules/geometry/geometry_sets_fake.h"

namespace {

using Set = std::array<float, 8>;

// A list laid out on a 401 x 301 image rectangle starting at (6, 6).
struct LaidOutList : CGeometryList {
  // Both ends of a range belong to it, so normalised 0 to 1 spans 400 by 300 steps: a centre of
  // 0.5 lies at 6 + 200 = 206 and 6 + 150 = 156. The area leaves a border of 6 pixels around the
  // image.
  LaidOutList() {
    imageRect.SetRangeX(6, 406);
    imageRect.SetRangeY(6, 306);
    imageRect.ExpandToRanges();
    areaRect.SetRangeX(0, 412);
    areaRect.SetRangeY(0, 312);
    areaRect.ExpandToRanges();
  }
  // n used slots, slot i centred at x = 0.1 (i + 1) to tell them apart.
  void Fill(int n) {
    // Needs an empty list, since slot i is taken to be the one AddGeometry has just filled. Even
    // slots become positive and odd ones negative, and the last one added stays selected. Beyond
    // ten slots the x values would pass 1, the upper end of the centre's range.
    for (int i = 0; i < n; ++i) {
      AddGeometry(i % 2 == 0);
      At(i).Data().centreX.Set(0.1f * static_cast<float>(i + 1));
    }
  }
};

// The first float of a set is rounded to the nearest whole number: 1 is positive, 2 negative,
// anything else none. So 0.5 already counts as 1, while 2.6 becomes 3 and therefore none.
TEST(GeometryModel, StoredDirectionsRoundToATypeAndFreeSlotsKeepTheirValues) {
  const struct {
    float direction;
    int type;
    float written;
  } cases[] = {{1.4f, SGeometryData::ePOSITIVE, 1.0f}, {0.5f, SGeometryData::ePOSITIVE, 1.0f},
               {2.0f, SGeometryData::eNEGATIVE, 2.0f}, {1.6f, SGeometryData::eNEGATIVE, 2.0f},
               {2.6f, SGeometryData::eNONE, 0.0f},     {-1.0f, SGeometryData::eNONE, 0.0f},
               {0.0f, SGeometryData::eNONE, 0.0f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.direction);
    FakeGeometrySets sets;
    // Of the eight floats, index 0 is the direction, 3 the sharpness, 6 and 7 the centre. Slot 3
    // is used with the slots before it empty, so reading must keep slot numbers.
    sets.set(3, {c.direction, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 1.3f, -0.2f});
    CGeometryList list;
    list.ReadFrom(&sets);
    EXPECT_EQ(list.At(3).Data().type, c.type);
    list.WriteTo(&sets);
    // Centre x 1.3 and y -0.2 are clamped on reading; the rest is kept.
    EXPECT_EQ(sets.at(3), (Set{c.written, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 1.0f, 0.0f}));
  }
}

TEST(GeometryModel, AWriteRestoresTheDefaultsAndCoversAll256FloatsInOrderThenReportsOnce) {
  FakeGeometrySets sets;
  CGeometryList list;
  list.AddGeometry(true);
  list.AddGeometry(false);
  list.WriteTo(&sets);
  // The counter of the fake rises once for the whole write, not once per float or per set.
  EXPECT_EQ(sets.changes, 1);
  EXPECT_EQ(sets.at(0), (Set{1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
  // The two sets differ in direction only; a new geometry starts in the middle of the image.
  EXPECT_EQ(sets.at(1), (Set{2.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
  // Not one float of the picker's filler defaults is left.
  for (unsigned n = 2; n < 32; ++n) EXPECT_EQ(sets.at(n), Set{}) << n;
  // Without sets reading clears and writing does nothing.
  list.ReadFrom(nullptr);
  // The two geometries added above are gone, so null counts as an empty source rather than as no
  // change.
  EXPECT_EQ(list.Count(), 0);
  list.WriteTo(nullptr);
}

TEST(GeometryModel, DeleteClosesTheGapAndSelectsTheHighestUsedSlot) {
  LaidOutList list;
  list.Fill(5);
  // Fill leaves slot 4 selected, so the selection is moved to have slots behind it that must close
  // up.
  list.SelectGeometry(1);
  list.DeleteSelected();
  EXPECT_EQ(list.Count(), 4);
  // Old slots 2 to 4 now sit in 1 to 3, so slot 1 carries x = 0.3. The index shift is visible only
  // because Fill gave each slot its own x.
  for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(list.At(i).Data().centreX.value, 0.1f * static_cast<float>(i + 2)) << i;
  EXPECT_FALSE(list.At(4).IsUsed());
  EXPECT_EQ(list.Selected(), 3);
  // Nothing selected: nothing deleted.
  list.SetAllIdle();
  list.DeleteSelected();
  EXPECT_EQ(list.Count(), 4);
}

// With nothing selected, next starts at the first used slot and previous at the last. An empty
// list has no target and stays at -1.
TEST(GeometryModel, SelectOtherWrapsAroundTheUsedSlots) {
  const struct {
    int used, selected;
    bool next;
    int expected;
  } cases[] = {{5, 4, true, 0}, {5, 0, false, 4}, {5, -1, true, 0}, {5, -1, false, 4},
               {5, 2, true, 3}, {5, 2, false, 1}, {0, -1, true, -1}, {0, -1, false, -1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.used << " used, " << c.selected << (c.next ? " next" : " previous"));
    LaidOutList list;
    list.Fill(c.used);
    // Fill selects what it adds, so the -1 cases need this to start without a selection.
    list.SetAllIdle();
    if (c.selected >= 0) list.SelectGeometry(c.selected);
    list.SelectOther(c.next);
    EXPECT_EQ(list.Selected(), c.expected);
  }
}

TEST(GeometryModel, AddAndDuplicateFollowTheListRules) {
  LaidOutList list;
  int selections = 0;
  // The signal comes from the single geometry, not from the list, so all 32 are connected to one
  // counter.
  for (int i = 0; i < CGeometryList::kCount; ++i)
    QObject::connect(&list.At(i), &CGeometry::SigSelectionChanged, [&] { ++selections; });
  list.AddGeometry(false);
  EXPECT_EQ(selections, 1);
  list.At(0).Data().centreX.Set(0.2f);
  list.At(0).Data().centreY.Set(0.7f);
  list.At(0).Data().sharpness.Set(0.9f);
  list.DuplicateSelected();
  EXPECT_EQ(list.Selected(), 1);
  EXPECT_EQ(selections, 2);
  // The copy takes over type and sharpness but not the position: its centre is back at 0.5, 0.5
  // while the original stays at 0.2, 0.7. Otherwise the two would lie exactly on top of each
  // other.
  float copy[8], original[8];
  list.At(1).Data().ToSet(copy);
  list.At(0).Data().ToSet(original);
  EXPECT_EQ((Set{copy[0], copy[1], copy[2], copy[3], copy[4], copy[5], copy[6], copy[7]}),
            (Set{2.0f, 0.25f, 0.25f, 0.9f, 0.5f, 1.0f, 0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(original[6], 0.2f);
  // With all 32 slots used neither add nor duplicate changes anything.
  for (int i = 2; i < CGeometryList::kCount; ++i) list.AddGeometry(true);
  // Slot 5 is neither the first nor the last, so a selection moved by a refused add or duplicate
  // would show.
  list.SelectGeometry(5);
  list.AddGeometry(false);
  list.DuplicateSelected();
  EXPECT_EQ(list.Count(), 32);
  EXPECT_EQ(list.Selected(), 5);
  // The refused add asked for a negative geometry; a positive last slot shows that it was not
  // overwritten.
  EXPECT_EQ(list.At(31).Data().type, SGeometryData::ePOSITIVE);
}

TEST(GeometryModel, InvertSwapsTheTypeOfUsedSlotsOnly) {
  CGeometryList list;
  list.AddGeometry(true);
  list.AddGeometry(false);
  // Runs over free slots too: inverting one must not turn it into a used slot.
  for (int i = 0; i < CGeometryList::kCount; ++i) list.InvertGeometry(i);
  EXPECT_EQ(list.At(0).Data().type, SGeometryData::eNEGATIVE);
  EXPECT_EQ(list.At(1).Data().type, SGeometryData::ePOSITIVE);
  EXPECT_FALSE(list.At(2).IsUsed());
  EXPECT_EQ(list.Selected(), 1);  // the selection stays
}

TEST(GeometryModel, ThePreviewRecordHoldsAllSetsOrOnlyTheHoveredAndSelected) {
  LaidOutList list;
  list.Fill(3);
  list.SelectGeometry(1);
  // Three states are needed at once: slot 0 idle, slot 1 selected, slot 2 hovered.
  list.At(2).SetState(CGeometry::eHOVER);
  float values[CGeometryList::kPreviewFloats];
  list.FillPreview(values, false);
  // Sets lie 8 floats apart, so indices 0, 8 and 16 are the directions of slots 0 to 2. A slot
  // left out gets direction 0 and keeps its place, so the numbering does not shift.
  EXPECT_EQ(values[0], 0.0f);
  EXPECT_EQ(values[8], 2.0f);
  EXPECT_EQ(values[16], 1.0f);
  list.FillPreview(values, true);
  EXPECT_EQ(values[0], 1.0f);
  EXPECT_FLOAT_EQ(values[6], 0.1f);
}

TEST(GeometryModel, ViewMappingClampsTheCentreToTheImage) {
  LaidOutList list;
  list.AddGeometry(true);
  CGeometry &g = list.At(0);
  EXPECT_EQ(g.CenterOnScreen(), QPoint(206, 156));
  // The default half sizes of 0.25 give 0.25 * 400 = 100 and 0.25 * 300 = 75.
  EXPECT_EQ(g.HalfSizeOnScreen(), QPoint(100, 75));
  EXPECT_EQ(g.RectOnScreen(), QRect(QPoint(106, 81), QPoint(306, 231)));
  // The centre is clamped to 1, 0, which is pixel 406, 6. With unchanged half sizes the shape
  // would span 306 to 506 and -69 to 81 before it is cut.
  g.SetCenterOnScreen(QPoint(500, -20));
  EXPECT_EQ(g.Data().centreX.value, 1.0f);
  EXPECT_EQ(g.Data().centreY.value, 0.0f);
  // The rectangle is cut at the image.
  EXPECT_EQ(g.RectOnScreen(), QRect(QPoint(306, 6), QPoint(406, 81)));
  // Without an image rectangle every mapping is zero.
  CGeometryList bare;
  bare.AddGeometry(true);
  EXPECT_EQ(bare.At(0).CenterOnScreen(), QPoint());
  EXPECT_EQ(bare.At(0).HalfSizeOnScreen(), QPoint());
}

TEST(GeometryModel, HandlesNeedRoomFromTheCentre) {
  const QRect image(QPoint(6, 6), QPoint(406, 306));
  const struct {
    // A set of edge bits: 9 joins two edges and so means a corner, here one that includes the left
    // edge.
    int edges;
    QRect shape;
    QPoint centre;
    bool visible;
  } cases[] = {
      // Left edge on the image border: 22 pixels needed.
      {9, QRect(QPoint(6, 100), QPoint(50, 200)), QPoint(28, 150), true},
      {9, QRect(QPoint(6, 100), QPoint(48, 200)), QPoint(27, 150), false},
      // Away from the border 10 pixels do.
      {9, QRect(QPoint(40, 100), QPoint(60, 200)), QPoint(50, 150), true},
      {9, QRect(QPoint(41, 100), QPoint(59, 200)), QPoint(50, 150), false},
      // A middle handle needs a half extent of more than 42 on its axis.
      {2, QRect(QPoint(100, 100), QPoint(186, 200)), QPoint(143, 150), true},
      {2, QRect(QPoint(100, 100), QPoint(184, 200)), QPoint(142, 150), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.edges << " " << c.shape.left() << ".." << c.shape.right());
    SGeometryHandle h;
    h.edges = c.edges;
    // The distances fall on either side of each limit: 28 - 6 = 22 shows and 27 - 6 = 21 hides, 10
    // shows and 9 hides. For the middle handle 143 - 100 = 43 shows and 42 hides, although the
    // other axis has 50 in both cases.
    h.Place(c.shape, image, c.centre);
    EXPECT_EQ(h.visible, c.visible);
  }
}

TEST(GeometryModel, DraggingARightHandlePastTheCentreLeavesTheMinimumHalfWidth) {
  LaidOutList list;
  list.AddGeometry(true);
  CGeometry &g = list.At(0);
  // Handles get their place and visibility only here, so this has to come before one is picked.
  g.UpdateHandles();
  SGeometryHandle &right = g.Handles()[6];
  ASSERT_EQ(right.edges, 4);
  ASSERT_TRUE(right.visible);
  // The drag is set up by hand, through the handle's flag and the geometry's state, without a
  // press event.
  right.dragging = true;
  g.SetState(CGeometry::eRESIZING);
  g.MouseMove(QPoint(100, 156), Qt::LeftButton);
  // The pointer is 106 pixels left of the centre, so the half width would turn negative; it stops
  // at 11. Resizing works around the centre, so the centre and the other axis stay.
  EXPECT_EQ(g.HalfSizeOnScreen().x(), 11);
  EXPECT_EQ(g.HalfSizeOnScreen().y(), 75);
  EXPECT_EQ(g.CenterOnScreen(), QPoint(206, 156));
}

TEST(GeometryModel, TheIdleMarkerPulsesFromDarkGreyToItsTypeColour) {
  const QColor positive(128, 255, 128);
  EXPECT_EQ(CGeometry::IdleFillColor(positive, 0.0f), QColor(64, 64, 64));
  EXPECT_EQ(CGeometry::IdleFillColor(positive, 1000.0f), positive);
  // Half way up, each channel is the mean of grey and type colour: (64 + 128) / 2 = 96 and (64 +
  // 255) / 2 = 159.5, rounded to 160. Phase 1500 gives the same on the way down, so a full pulse
  // takes 2000.
  EXPECT_EQ(CGeometry::IdleFillColor(positive, 500.0f), QColor(96, 160, 96));
  EXPECT_EQ(CGeometry::IdleFillColor(positive, 1500.0f), QColor(96, 160, 96));
  // The ring runs half a period out of step, but phase 0 starts black.
  EXPECT_EQ(CGeometry::IdleRingColor(0.0f), QColor(0, 0, 0));
  EXPECT_EQ(CGeometry::IdleRingColor(1000.0f), QColor(0, 0, 0));
  // Right next to phase 0, on both sides, the ring is bright; black at exactly 0 is a case of its
  // own, unlike the dark point at 1000.
  EXPECT_GE(CGeometry::IdleRingColor(1.0f).red(), 127);
  EXPECT_GE(CGeometry::IdleRingColor(1999.0f).red(), 127);
}

}  // namespace
