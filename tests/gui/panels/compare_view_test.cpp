// The compare dock's split view and threshold bar: where the split line
// stands, how it follows the pointer, what is rendered on which side, and the
// low and high thresholds with their gap.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>

#include <cmath>

#include "gui/panels/compare_view.h"
#include "gui/panels/luminance_label.h"
#include "tests/gui/panels/viewer_dock_fake_host.h"

namespace {

// A frame with the given corners (right and bottom inclusive).
void SetFrame(SCompareSplit &split, int left, int top, int right, int bottom) {
  split.frame.SetRangeX(left, right);
  split.frame.SetRangeY(top, bottom);
  split.frame.Set(left, top, right, bottom);
}

double DistanceToLine(const QLine &line, QPointF p) {
  const double dx = line.x2() - line.x1(), dy = line.y2() - line.y1();
  return std::abs(dy * (p.x() - line.x1()) - dx * (p.y() - line.y1())) / std::hypot(dx, dy);
}

void Send(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

FakeViewerDockHost::Picture Uniform(int width, int height, unsigned short value) {
  return FakeViewerDockHost::Halves(width, height, value, value);
}

TEST(CompareSplit, LineStandsAtItsPositionAndKeepsItsMargins) {
  // Frame (10, 20)-(410, 320): 400 x 300 pixels.
  struct Row {
    int orientation;
    float position;
    QLine line;
  } rows[] = {
      {SCompareSplit::eVertical, 0.5f, QLine(210, 20, 210, 320)},
      {SCompareSplit::eVertical, 0.01f, QLine(20, 20, 20, 320)},  // 10 pixels inside the left edge
      {SCompareSplit::eVertical, 1.0f, QLine(400, 20, 400, 320)},
      {SCompareSplit::eHorizontal, 0.5f, QLine(10, 170, 410, 170)},
      {SCompareSplit::eHorizontal, 0.0f, QLine(10, 310, 410, 310)},  // position 0 is the bottom
      {SCompareSplit::eDiagonal1, 0.5f, QLine(410, 20, 10, 320)},
      {SCompareSplit::eDiagonal1, 0.0f, QLine(44, 20, 10, 45)},  // clipped to the top and left edges
      {SCompareSplit::eDiagonal2, 0.5f, QLine(10, 20, 410, 320)},
      {SCompareSplit::eNone, 0.5f, QLine()},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << "orientation " << row.orientation << " at " << row.position);
    SCompareSplit split;
    SetFrame(split, 10, 20, 410, 320);
    split.orientation = row.orientation;
    split.position.Set(row.position);
    EXPECT_EQ(split.Line(), row.line);
  }
}

TEST(CompareSplit, DiagonalsStopTwentyPixelsBeforeTheCornerTheyMoveToward) {
  struct Row {
    int orientation;
    float position;
    QPointF corner;
  } rows[] = {{SCompareSplit::eDiagonal1, 0.0f, {10, 20}},
              {SCompareSplit::eDiagonal1, 1.0f, {410, 320}},
              {SCompareSplit::eDiagonal2, 0.0f, {10, 320}},
              {SCompareSplit::eDiagonal2, 1.0f, {410, 20}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << "orientation " << row.orientation << " at " << row.position);
    SCompareSplit split;
    SetFrame(split, 10, 20, 410, 320);
    split.orientation = row.orientation;
    split.position.Set(row.position);
    EXPECT_NEAR(DistanceToLine(split.Line(), row.corner), 20.0, 1.0);
  }
}

TEST(CompareSplit, DistanceIsPositiveTowardPositionZeroAndMovesTheLineOntoThePoint) {
  struct Row {
    int orientation;
    QPoint point;
  } rows[] = {{SCompareSplit::eVertical, {120, 100}},
              {SCompareSplit::eHorizontal, {200, 250}},
              {SCompareSplit::eDiagonal1, {100, 100}},
              {SCompareSplit::eDiagonal2, {100, 250}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.orientation);
    SCompareSplit split;
    SetFrame(split, 10, 20, 410, 320);
    split.orientation = row.orientation;
    split.position.Set(0.5f);
    EXPECT_GT(split.Distance(row.point), 0.0);  // every point lies on the position-0 side
    split.MoveOnto(row.point);
    EXPECT_LT(split.position.value, 0.5f);
    EXPECT_LE(std::abs(split.Distance(row.point)), 1.0);
  }
}

TEST(CompareSplit, HoverReachesTwelvePixelsInsideTheFrame) {
  SCompareSplit split;
  SetFrame(split, 10, 20, 410, 320);
  split.orientation = SCompareSplit::eVertical;
  split.position.Set(0.5f);
  EXPECT_TRUE(split.IsNear(QPoint(222, 100)));
  EXPECT_TRUE(split.IsNear(QPoint(198, 100)));
  EXPECT_FALSE(split.IsNear(QPoint(223, 100)));
  EXPECT_FALSE(split.IsNear(QPoint(210, 321)));  // below the frame
  EXPECT_TRUE(split.IsNear(QPoint(210, 320)));   // edges belong to it
}

TEST(CompareSplit, FramesBelowTenPixelsAreEmpty) {
  struct Row {
    int width, height;
    bool framed;
  } rows[] = {{9, 100, false}, {100, 9, false}, {10, 10, true}, {400, 300, true}};
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
    SBoundedRect r;
    r.SetRangeX(5, 5 + row.width);
    r.SetRangeY(7, 7 + row.height);
    r.ExpandToRanges();
    SCompareSplit split;
    split.orientation = SCompareSplit::eVertical;
    split.position.Set(0.5f);
    split.SetFrame(r);
    EXPECT_EQ(split.HasFrame(), row.framed);
    float line[4] = {9, 9, 9, 9};
    split.RelativeLine(line);
    if (!row.framed) {
      EXPECT_EQ(split.Line(), QLine());
      for (float v : line) EXPECT_EQ(v, 0.0f);
      EXPECT_FALSE(split.IsNear(QPoint(10, 10)));
    } else {
      // Right and bottom become inclusive.
      EXPECT_EQ(split.frame.Right(), 5 + row.width - 1);
      EXPECT_EQ(split.frame.Bottom(), 7 + row.height - 1);
      EXPECT_FLOAT_EQ(line[0], line[2]);
      EXPECT_FLOAT_EQ(line[1], 0.0f);
      EXPECT_FLOAT_EQ(line[3], 1.0f);
    }
  }
}

class CompareLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    label.resize(420, 320);
    host.master = Uniform(400, 300, 1000);
    host.series = Uniform(400, 300, 30000);
    host.result = Uniform(400, 300, 60000);
    label.Split().Reset();
    ASSERT_TRUE(label.Render(0, false, false, nullptr));
    ASSERT_TRUE(label.Split().HasFrame());
  }
  int LineX() const { return label.Split().Line().x1(); }
  int MidY() const { return (label.Split().frame.Top() + label.Split().frame.Bottom()) / 2; }
  int Shown(int x) const { return qRed(label.pixmap().toImage().pixel(x, MidY())); }

  FakeViewerDockHost host;
  CCompareLabel label{nullptr};
};

TEST_F(CompareLabelTest, ExposureModeComparesMasterWithHdrAndPostProcessingHdrWithResult) {
  const SBoundedRect &frame = label.Split().frame;
  const int left = frame.Left() + 40, right = frame.Right() - 40;
  struct Row {
    bool postProcessing, flip;
    int left, right;
  } rows[] = {{false, false, 1000 >> 8, 30000 >> 8},
              {false, true, 30000 >> 8, 1000 >> 8},
              {true, false, 30000 >> 8, 60000 >> 8}};
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << "post-processing " << row.postProcessing << " flip " << row.flip);
    host.postProcessingMode = row.postProcessing;
    ASSERT_TRUE(label.Render(0, row.flip, false, nullptr));
    EXPECT_NEAR(Shown(left), row.left, 1);
    EXPECT_NEAR(Shown(right), row.right, 1);
  }
}

TEST_F(CompareLabelTest, PicturesOfDifferentSizeOrMissingKeepThePreviousPicture) {
  const qint64 before = label.pixmap().cacheKey();
  const QRect frame = label.Split().frame.ToRect();
  host.series = Uniform(200, 300, 30000);
  EXPECT_FALSE(label.Render(0, false, false, nullptr));
  host.series = FakeViewerDockHost::Picture();
  host.master = FakeViewerDockHost::Picture();
  EXPECT_FALSE(label.Render(0, false, false, nullptr));
  EXPECT_EQ(label.pixmap().cacheKey(), before);
  EXPECT_EQ(label.Split().frame.ToRect(), frame);
}

TEST_F(CompareLabelTest, DraggingKeepsThePointersOffsetFromTheLine) {
  const int x = LineX(), y = MidY();
  Send(&label, QEvent::MouseMove, {x + 5, y}, Qt::NoButton, Qt::NoButton);
  ASSERT_TRUE(label.Split().hover);
  Send(&label, QEvent::MouseButtonPress, {x + 5, y}, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(label.Split().drag);
  Send(&label, QEvent::MouseMove, {x + 55, y}, Qt::NoButton, Qt::LeftButton);
  EXPECT_NEAR(LineX(), x + 50, 1);  // no jump to the pointer
  Send(&label, QEvent::MouseButtonRelease, {x + 55, y}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(label.Split().drag);
  EXPECT_TRUE(label.Split().hover);  // evaluated again where it was let go
  EXPECT_EQ(label.Split().dragOffset, QPoint());
}

TEST_F(CompareLabelTest, PressBesideTheLineMovesItThereAndDrags) {
  const int x = LineX(), y = MidY();
  int updates = 0;
  QObject::connect(&label, &CCompareLabel::SigUpdate, [&updates] { ++updates; });
  Send(&label, QEvent::MouseButtonPress, {x - 100, y}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_NEAR(LineX(), x - 100, 1);
  EXPECT_TRUE(label.Split().drag);
  EXPECT_EQ(updates, 1);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&label, &leave);
  EXPECT_FALSE(label.Split().drag);
  EXPECT_FALSE(label.Split().hover);
  EXPECT_EQ(updates, 2);
}

TEST_F(CompareLabelTest, PressNearADiagonalsCornerOnlyMovesTheLine) {
  label.Split().orientation = SCompareSplit::eDiagonal1;
  label.Split().position.Set(0.5f);
  const SBoundedRect &frame = label.Split().frame;
  Send(&label, QEvent::MouseButtonPress, {frame.Left() + 2, frame.Top() + 2}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_LT(label.Split().position.value, 0.1f);
  EXPECT_FALSE(label.Split().drag);  // the margin keeps the line out of reach
}

TEST(CompareLabel, WithoutAPictureTheMouseIsIgnored) {
  CCompareLabel label(nullptr);
  label.resize(200, 200);
  label.Split().Reset();
  int updates = 0;
  QObject::connect(&label, &CCompareLabel::SigUpdate, [&updates] { ++updates; });
  Send(&label, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  Send(&label, QEvent::MouseMove, {120, 100}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(updates, 0);
  EXPECT_FLOAT_EQ(label.Split().position.value, 0.5f);
  // Without a window nothing is rendered either.
  EXPECT_FALSE(label.Render(0, false, false, nullptr));
}

TEST(LuminanceLabel, ThresholdsKeepTheirGap) {
  CLuminanceLabel bar(nullptr);
  EXPECT_EQ(bar.Low(), 0.045454547f);
  EXPECT_EQ(bar.High(), 0.95454544f);
  struct Row {
    float low0, high0;
    bool setLow;
    float v, low, high;
  } rows[] = {
      {0.1f, 0.95f, true, 0.93f, 0.93f, 0.98f},   // the high one is pushed up
      {0.1f, 0.95f, true, 0.95f, 0.95f, 1.0f},    // up to 1
      {0.1f, 0.95f, true, 0.5f, 0.5f, 0.95f},     // far enough: stays
      {0.3f, 0.9f, false, 0.32f, 0.27f, 0.32f},   // the low one is pushed down
      {0.3f, 0.9f, false, 0.02f, 0.0f, 0.02f},    // down to 0
      {0.3f, 0.9f, true, 7.0f, 1.0f, 1.0f},       // clamped into 0..1
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << (row.setLow ? "low " : "high ") << row.v);
    bar.ResetHandles();
    bar.SetHigh(row.high0);
    bar.SetLow(row.low0);
    if (row.setLow)
      bar.SetLow(row.v);
    else
      bar.SetHigh(row.v);
    EXPECT_NEAR(bar.Low(), row.low, 1e-6);
    EXPECT_NEAR(bar.High(), row.high, 1e-6);
  }
}

TEST(LuminanceLabel, DraggingAndDoubleClickingTheHandles) {
  CLuminanceLabel bar(nullptr);
  bar.resize(208, 25);  // a graph 200 pixels wide from x = 4
  ASSERT_TRUE(bar.Render(0));
  const int y = 12;
  const int low = CLuminanceLabel::HandleX(bar.Low(), 208);
  EXPECT_EQ(low, 13);
  Send(&bar, QEvent::MouseMove, {low + 3, y}, Qt::NoButton, Qt::NoButton);
  ASSERT_TRUE(bar.Handle(0).hover);
  Send(&bar, QEvent::MouseButtonPress, {low + 3, y}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(bar.Handle(0).dragOffset, -3);
  // Drawn to 0.93 with the high one at 21/22: the high one moves to 0.98.
  Send(&bar, QEvent::MouseMove, {190 + 3, y}, Qt::NoButton, Qt::LeftButton);
  EXPECT_NEAR(bar.Low(), 0.93f, 1e-6);
  EXPECT_NEAR(bar.High(), 0.98f, 1e-6);
  // Past the end the low one stops at 0.95 and the high one at 1.
  Send(&bar, QEvent::MouseMove, {400, y}, Qt::NoButton, Qt::LeftButton);
  EXPECT_NEAR(bar.Low(), 0.95f, 1e-6);
  EXPECT_NEAR(bar.High(), 1.0f, 1e-6);
  Send(&bar, QEvent::MouseButtonRelease, {400, y}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(bar.Handle(0).drag);
  // Double click on the high one: back to 21/22, the low one below it by the gap.
  const int high = CLuminanceLabel::HandleX(bar.High(), 208);
  Send(&bar, QEvent::MouseMove, {high, y}, Qt::NoButton, Qt::NoButton);
  ASSERT_TRUE(bar.Handle(1).hover);
  ASSERT_FALSE(bar.Handle(0).hover);
  Send(&bar, QEvent::MouseButtonDblClick, {high, y}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(bar.High(), CLuminanceLabel::kDefaultHigh);
  EXPECT_NEAR(bar.Low(), CLuminanceLabel::kDefaultHigh - 0.05f, 1e-6);
}

}  // namespace
