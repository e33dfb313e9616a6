// The measuring elements as values: where SetAround lays a line, what a copy
// keeps and drops, and the length of a line.

#include <gtest/gtest.h>

#include <memory>

#include "modules/measure/measure_elements.h"

namespace {

using MeasureModule::CElement;
using MeasureModule::CLine;
using MeasureModule::CPoint;

// SetAround puts the start 0.25 below the centre and the end 0.25 above it on both axes. The
// centres with unequal x and y catch swapped axes: (0.6, 0.3) must give (0.35, 0.05) to (0.85,
// 0.55). With (0.1, 0.9) the start lies at x = -0.15 and the end at y = 1.15, so positions are not
// clamped to 0..1.
TEST(MeasureElements, SetAroundUsesXForXAndYForY) {
  struct Case {
    double cx, cy;
  };
  const Case cases[] = {{0.5, 0.5}, {0.6, 0.3}, {0.1, 0.9}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "centre " << c.cx << "," << c.cy);
    CLine line;
    // Set beforehand so that the two EXPECT_FALSE checks below show SetAround resetting the flags
    // of the points.
    line.m_Start.m_bSelected = true;
    line.m_End.m_bMarked = true;
    CPoint centre;
    centre.m_Pos = QPointF(c.cx, c.cy);
    line.SetAround(centre);
    EXPECT_DOUBLE_EQ(line.m_Start.m_Pos.x(), c.cx - 0.25);
    EXPECT_DOUBLE_EQ(line.m_Start.m_Pos.y(), c.cy - 0.25);
    EXPECT_DOUBLE_EQ(line.m_End.m_Pos.x(), c.cx + 0.25);
    EXPECT_DOUBLE_EQ(line.m_End.m_Pos.y(), c.cy + 0.25);
    EXPECT_FALSE(line.m_Start.m_bSelected);
    EXPECT_FALSE(line.m_End.m_bMarked);
  }
}

TEST(MeasureElements, ACopyClearsOnlyTheLineSelectionAndAnElementKeepsOwnerAndKind) {
  CElement element(nullptr, 1);
  element.m_pOwner = reinterpret_cast<MeasureModule::CImage *>(&element);  // any address: never dereferenced
  element.m_bMarked = true;
  element.m_bSelected = true;
  element.m_Start.m_Pos = QPointF(0.1, 0.2);
  element.m_Start.m_bSelected = true;
  element.m_End.m_Pos = QPointF(0.7, 0.8);
  element.m_End.m_bMarked = true;
  element.m_aReserved[3] = 42;

  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "copy construction" : "assignment");
    // Starts as a default element, so the assignment pass has other values to overwrite.
    std::unique_ptr<CElement> made = std::make_unique<CElement>();
    if (way == 0)
      made = std::make_unique<CElement>(element);
    else
      *made = element;
    const CElement &copy = *made;
    EXPECT_TRUE(copy.m_bMarked);
    // Of all the flags set above, this one alone is dropped; the flags of the two points travel
    // with the copy.
    EXPECT_FALSE(copy.m_bSelected);
    EXPECT_EQ(copy.m_Start.m_Pos, QPointF(0.1, 0.2));
    EXPECT_TRUE(copy.m_Start.m_bSelected);
    EXPECT_EQ(copy.m_End.m_Pos, QPointF(0.7, 0.8));
    EXPECT_TRUE(copy.m_End.m_bMarked);
    EXPECT_EQ(copy.m_aReserved[3], 42);
    EXPECT_EQ(copy.m_pOwner, element.m_pOwner);
    EXPECT_EQ(copy.m_iKind, 1);
    // Still active through its start point.
    EXPECT_TRUE(copy.IsActive());
  }
}

TEST(MeasureElements, TheDiagonalOfTheMiddleSquareMeasuresTheRootOfAHalf) {
  CLine line;
  line.m_Start.m_Pos = QPointF(0.25, 0.25);
  line.m_End.m_Pos = QPointF(0.75, 0.75);
  EXPECT_FLOAT_EQ(line.Length(), 0.7071068f);
  // Kind 0 and inactive is also what the view's ActiveElement() reports when nothing is selected.
  EXPECT_EQ(CElement().m_iKind, 0);
  EXPECT_FALSE(CElement().IsActive());
}

}  // namespace
