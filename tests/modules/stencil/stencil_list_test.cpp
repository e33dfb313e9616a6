// The stencil list without widgets: adding, ordering, selection, deletion,
// limits and the automatic source search through the engine.
#include <gtest/gtest.h>

#include <vector>

#include "engine/stencil/stencil_match.h"
#include "modules/stencil/stencil_list.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

// A painter with an image, a quality and a template.
class FakeOwner : public IStencilListOwner {
 public:
  const quint16 *StencilImage() const override { return image.empty() ? nullptr : image.data(); }
  QSize StencilImageSize() const override { return size; }
  int StencilQuality() const override { return quality; }
  SStencil GetDefaultStencil() const override { return stencil; }

  std::vector<quint16> image;
  QSize size{0, 0};
  int quality = 1;
  SStencil stencil;
};

// A list that counts its pixmap requests.
class CountingList : public CStencilList {
 public:
  using CStencilList::CStencilList;
  int pixmaps = 0;

 protected:
  void NotifyCreatePixmap() override { ++pixmaps; }
};

class StencilList : public EngineFixture {
 protected:
  // Fills slots 0..n-1 with the given radii, without searching.
  void fill(const std::vector<float> &radii) {
    for (size_t i = 0; i < radii.size(); ++i) {
      SStencil s;
      s.bFindBestMatch = false;
      s.fRadiusRel = radii[i];
      s.fPntDstPosRel = QPointF(0.1 * (i + 1), 0.5);
      list.SetStencil(static_cast<unsigned>(i), s);
    }
  }
  std::vector<float> radii() const {
    std::vector<float> r;
    for (unsigned i = 0; i < list.GetStencilCount(); ++i) r.push_back(list.GetStencil(i).fRadiusRel);
    return r;
  }

  FakeOwner owner;
  CountingList list{&owner};
};

}  // namespace

TEST_F(StencilList, DefaultsForFreeAndOutOfRangeSlots) {
  fill({0.03f});
  for (unsigned index : {1u, 499u, 500u, 100000u}) {
    SCOPED_TRACE(index);
    // A caller that changed the returned default record does not change the
    // next answer.
    const_cast<SStencil &>(list.GetStencil(index)).fRadiusRel = 0.3f;
    const SStencil &s = list.GetStencil(index);
    EXPECT_EQ(s, SStencil());
    EXPECT_TRUE(s.bFindBestMatch);
    EXPECT_EQ(s.fRadiusRel, 0.025f);
    EXPECT_EQ(s.fOpacity, 1.0f);
    EXPECT_EQ(s.fPntDstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(s.fPntSrcPosRel, QPointF(0.5, 0.5));
  }
  EXPECT_EQ(list.GetStencil(0).fRadiusRel, 0.03f);
}

TEST_F(StencilList, SortingPutsLargerRadiiFirst) {
  fill({0.01f, 0.03f, 0.02f});
  list.SortByRadius();
  EXPECT_EQ(radii(), (std::vector<float>{0.03f, 0.02f, 0.01f}));
  // Slots keep their identity: sorting exchanges them.
  const CStencil *first = &list.Slot(0);
  fill({0.01f, 0.03f});
  list.SortByRadius();
  EXPECT_EQ(&list.Slot(1), first);
}

TEST_F(StencilList, AddingALargerStencilTakesSlotZero) {
  owner.stencil.bFindBestMatch = false;
  owner.stencil.fRadiusRel = 0.02f;
  EXPECT_EQ(list.AddStencil(QPointF(0.2, 0.2)), 0u);
  EXPECT_EQ(list.AddStencil(QPointF(0.4, 0.4)), 1u);
  owner.stencil.fRadiusRel = 0.04f;
  EXPECT_EQ(list.AddStencil(QPointF(0.6, 0.6)), 0u);
  EXPECT_EQ(list.GetStencilCount(), 3u);
  EXPECT_EQ(list.GetStencil(0).fPntDstPosRel, QPointF(0.6, 0.6));
  EXPECT_EQ(list.GetStencil(1).fPntDstPosRel, QPointF(0.4, 0.4));
  EXPECT_EQ(list.GetStencil(2).fPntDstPosRel, QPointF(0.2, 0.2));
  // The template's other fields come along.
  EXPECT_FALSE(list.GetStencil(0).bFindBestMatch);
}

TEST_F(StencilList, AFullListAddsNothing) {
  owner.stencil.bFindBestMatch = false;
  for (unsigned i = 0; i < eMAX_STENCILS; ++i) list.SetStencil(i, owner.stencil);
  EXPECT_EQ(list.AddStencil(QPointF(0.3, 0.3)), 500u);
  EXPECT_EQ(list.GetStencilCount(), 500u);
  for (unsigned i = 0; i < eMAX_STENCILS; ++i) ASSERT_EQ(list.GetStencil(i).fPntDstPosRel, QPointF(0.5, 0.5));
  // SetStencil beyond the list is ignored.
  list.SetStencil(500, SStencil());
  EXPECT_EQ(list.GetStencilCount(), 500u);
}

TEST_F(StencilList, SelectionWrapsAndDeletionSelectsThePrevious) {
  fill({0.03f, 0.02f, 0.01f});
  EXPECT_FALSE(list.HasSelection());
  list.SelectOther(-1, true);
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  EXPECT_TRUE(list.Slot(0).Destination().IsGrabbed());
  EXPECT_FALSE(list.Slot(0).Source().IsGrabbed());
  list.SelectOther(-1, false);
  EXPECT_EQ(list.GetSelectedIndex(), 2);
  list.SelectOther(2, true);  // wraps past the last
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  list.SelectOther(0, false);  // wraps before the first
  EXPECT_EQ(list.GetSelectedIndex(), 2);

  // Deleting slot 0 of three shifts the rest and selects the last.
  list.SelectOther(-1, true);
  const int before = list.pixmaps;
  list.DeleteSelected();
  EXPECT_EQ(radii(), (std::vector<float>{0.02f, 0.01f}));
  EXPECT_EQ(list.GetSelectedIndex(), 1);
  EXPECT_EQ(list.pixmaps, before + 1);
  // Deleting a middle one selects the one before it.
  fill({0.03f, 0.02f, 0.01f});
  list.SelectOther(0, true);
  list.DeleteSelected();
  EXPECT_EQ(radii(), (std::vector<float>{0.03f, 0.01f}));
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  // Deleting the only stencil leaves no selection; with none, nothing.
  list.RemoveAll();
  fill({0.02f});
  list.SelectOther(-1, true);
  list.DeleteSelected();
  EXPECT_EQ(list.GetStencilCount(), 0u);
  EXPECT_FALSE(list.HasSelection());
  list.DeleteSelected();
  list.MoveSelected(QPoint(5, 5));
  EXPECT_EQ(list.GetStencilCount(), 0u);
}

TEST_F(StencilList, ClampKeepsTheSourceCircleInsideThePicture) {
  list.SetImageSize(QSize(1000, 2000));
  SStencil s;
  s.fRadiusRel = 0.05f;
  s.fPntSrcPosRel = QPointF(0.0, 0.0);
  s.fPntDstPosRel = QPointF(1.0, 1.0);
  list.SetStencil(0, s);
  s.fPntSrcPosRel = QPointF(1.0, 1.0);
  s.fPntDstPosRel = QPointF(-0.5, 0.2);
  list.SetStencil(1, s);
  s.fRadiusRel = 0.2f;
  list.SetStencil(2, s);
  s.fRadiusRel = 0.001f;
  list.SetStencil(3, s);
  s.fRadiusRel = NAN;
  s.fPntSrcPosRel = QPointF(NAN, 0.5);
  list.SetStencil(4, s);
  list.Slot(5).m_Data.fRadiusRel = 0.2f;
  list.ClampAll();
  // Portrait, r = 0.05: x in 0.05..0.95, y in 0.025..0.975.
  const double r = 0.05f;
  EXPECT_EQ(list.GetStencil(0).fPntSrcPosRel, QPointF(r, r * 1000 / 2000));
  EXPECT_EQ(list.GetStencil(1).fPntSrcPosRel, QPointF(1 - r, 1 - r * 1000 / 2000));
  EXPECT_EQ(list.GetStencil(0).fPntDstPosRel, QPointF(999.0 / 1000, 1999.0 / 2000));
  EXPECT_EQ(list.GetStencil(1).fPntDstPosRel, QPointF(0.0, 0.2));
  EXPECT_EQ(list.GetStencil(2).fRadiusRel, 0.05f);
  EXPECT_EQ(list.GetStencil(3).fRadiusRel, 0.009f);
  EXPECT_EQ(list.GetStencil(4).fRadiusRel, 0.025f);
  EXPECT_DOUBLE_EQ(list.GetStencil(4).fPntSrcPosRel.x(), 0.5);
  // A free slot is not clamped.
  EXPECT_EQ(list.Slot(5).m_Data.fRadiusRel, 0.2f);
}

TEST_F(StencilList, CopyListAndMovesFollowTheSlots) {
  list.SetImageSize(QSize(200, 100));
  fill({0.03f, 0.02f, 0.01f});
  const SStencilCopyList &copies = list.BuildCopyList();
  ASSERT_EQ(copies.count, 3u);
  for (unsigned i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(copies.radius[i], list.GetStencil(i).fRadiusRel);
    EXPECT_EQ(copies.destX[i], static_cast<float>(list.GetStencil(i).fPntDstPosRel.x()));
    EXPECT_EQ(copies.srcY[i], 0.5f);
  }
  EXPECT_EQ(copies.radius[3], 0.0f);
  list.SelectOther(0, true);
  list.MoveSelected(QPoint(10, -5));
  EXPECT_DOUBLE_EQ(list.GetStencil(1).fPntDstPosRel.x(), 0.2 + 0.05);
  EXPECT_DOUBLE_EQ(list.GetStencil(1).fPntDstPosRel.y(), 0.5 - 0.05);
}

TEST_F(StencilList, TouchingIsMeasuredInViewPixels) {
  list.SetDisplayRect(QRectF(10, 20, 400, 200));
  SStencil a, b;
  a.fRadiusRel = b.fRadiusRel = 0.05f;  // 10 view pixels each
  a.fPntSrcPosRel = QPointF(0.5, 0.5);  // (210, 120)
  b.fPntDstPosRel = QPointF(0.5 + 19.5 / 400, 0.5);  // 19.5 view pixels apart
  list.SetStencil(0, a);
  list.SetStencil(1, b);
  EXPECT_EQ(list.WidgetPosFromImage(QPointF(0.5, 0.5)), QPointF(210, 120));
  EXPECT_FLOAT_EQ(list.RadiusInWidget(0.05f), 10.0f);
  EXPECT_TRUE(list.Slot(0).SourceTouches(list.Slot(1)));
  list.Slot(1).m_Data.fPntDstPosRel.rx() += 1.0 / 400;  // 20.5 apart
  EXPECT_FALSE(list.Slot(0).SourceTouches(list.Slot(1)));
  list.Slot(1).m_bInUse = false;
  list.Slot(1).m_Data.fPntDstPosRel = QPointF(0.5, 0.5);
  EXPECT_FALSE(list.Slot(0).SourceTouches(list.Slot(1)));
}

TEST_F(StencilList, TheSearchPlacesTheSourceOrSwitchesItselfOff) {
  // A noise picture in which the surroundings of (30, 40) are copied to
  // (90, 20): a new stencil on (30, 40) takes its source there.
  constexpr int W = 120, H = 80;
  owner.image = TestPictures::Noise(W, H, 17);
  owner.size = QSize(W, H);
  for (int dy = -8; dy <= 8; ++dy)
    for (int dx = -8; dx <= 8; ++dx)
      for (int c = 0; c < 3; ++c)
        owner.image[((20 + dy) * W + 90 + dx) * 3 + c] = owner.image[((40 + dy) * W + 30 + dx) * 3 + c];
  owner.stencil.fRadiusRel = 0.05f;
  const int before = list.pixmaps;
  const unsigned slot = list.AddStencil(QPointF(30.5 / W, 40.5 / H));
  ASSERT_EQ(slot, 0u);
  EXPECT_EQ(list.GetStencil(0).fPntSrcPosRel, QPointF(90.0f / W, 20.0f / H));
  EXPECT_TRUE(list.GetStencil(0).bFindBestMatch);
  EXPECT_GT(list.pixmaps, before);
  EXPECT_EQ(g_StencilRingSamples, 5);  // the owner's quality 1

  // A destination off the picture: the search fails, the flag goes off and
  // the source stays.
  list.Slot(0).m_Data.fPntDstPosRel = QPointF(1.5, 0.5);
  list.FindBestMatch(0);
  EXPECT_FALSE(list.GetStencil(0).bFindBestMatch);
  EXPECT_EQ(list.GetStencil(0).fPntSrcPosRel, QPointF(90.0f / W, 20.0f / H));
  // With the flag off, free slots or indexes past the list nothing happens.
  list.Slot(0).m_Data.fPntDstPosRel = QPointF(30.5 / W, 40.5 / H);
  list.Slot(0).m_Data.fPntSrcPosRel = QPointF(0.5, 0.5);
  list.FindBestMatch(0);
  list.FindBestMatch(7);
  list.FindBestMatch(500);
  EXPECT_EQ(list.GetStencil(0).fPntSrcPosRel, QPointF(0.5, 0.5));
}

TEST_F(StencilList, WithAGapTheSearchStillTakesTheStencilsOwnEntry) {
  // Slots 0 and 2 in use (a list filled by hand): the search for slot 2 uses
  // slot 2's destination, not the copy list's entry 2 (there is none).
  constexpr int W = 120, H = 80;
  owner.image = TestPictures::Noise(W, H, 23);
  owner.size = QSize(W, H);
  for (int dy = -8; dy <= 8; ++dy)
    for (int dx = -8; dx <= 8; ++dx)
      for (int c = 0; c < 3; ++c)
        owner.image[((60 + dy) * W + 100 + dx) * 3 + c] = owner.image[((20 + dy) * W + 20 + dx) * 3 + c];
  SStencil s;
  s.fRadiusRel = 0.05f;
  s.fPntDstPosRel = QPointF(0.8, 0.2);
  list.SetStencil(0, s);
  s.fPntDstPosRel = QPointF(20.5 / W, 20.5 / H);
  list.SetStencil(2, s);
  list.FindBestMatch(2);
  EXPECT_EQ(list.GetStencil(2).fPntSrcPosRel, QPointF(100.0f / W, 60.0f / H));
  EXPECT_TRUE(list.GetStencil(2).bFindBestMatch);
}
