// The crop view driven by QTest mouse sequences and its move shortcuts, at the
// handle unit 4: a 1016 x 416 label shows a 1000 x 400 image from (8, 8).

#include <gtest/gtest.h>

#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "model/crop_data.h"
#include "modules/crop/crop_label.h"

namespace {

class CropLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    label.setFixedSize(1016, 416);
    label.setPixmap(QPixmap(1000, 400));
    SUnitRectF whole;
    whole.Set(0.0f, 0.0f, 1.0f, 1.0f);
    label.SetViewArea(whole);
    label.Selection().LayoutHandles();
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
  }
  void drag(QPoint from, QPoint to) {
    // Approached from a neighbouring pixel with no button held: the first
    // move into a freshly shown window only enters it, and the test
    // library's button state may still hold the last double click.
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, from - QPoint(1, 0));
    QTest::mouseMove(&label, from - QPoint(1, 0));
    QTest::mouseMove(&label, from);
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&label, to);
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, to);
  }
  QRect crop() const { return label.Selection().rectCrop.ToRect(); }

  SCropData data;
  CCropLabel label{&data, 4, nullptr};
};

}  // namespace

TEST_F(CropLabelTest, ViewAreaLiesInsideTheMargin) {
  EXPECT_EQ(label.ViewRect().ToRect(), QRect(QPoint(8, 8), QPoint(1008, 408)));
  EXPECT_EQ(label.Selection().rectImage.ToRect(), QRect(QPoint(8, 8), QPoint(1007, 407)));
  EXPECT_TRUE(label.hasMouseTracking());
}

TEST_F(CropLabelTest, MouseDragStopsAtTheMinimumCrop) {
  QSignalSpy updates(&label, &CCropLabel::SigUpdate);
  drag({1007, 207}, {0, 207});
  EXPECT_EQ(crop(), QRect(QPoint(8, 8), QPoint(60, 407)));
  ASSERT_FALSE(updates.isEmpty());
  EXPECT_EQ(updates.last().at(0).toUInt(), 3u);  // the release refreshes the bars
}

TEST_F(CropLabelTest, DoubleClickInsideAChangedCropResetsTheData) {
  drag({1007, 207}, {607, 207});
  data.bCropUsed = 1;
  data.right.value = 0.6f;
  QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  EXPECT_EQ(data.bCropUsed, 0);
  EXPECT_EQ(data.left.value, 0.0f);
  EXPECT_EQ(data.top.value, 0.0f);
  EXPECT_EQ(data.right.value, 1.0f);
  EXPECT_EQ(data.bottom.value, 1.0f);
  EXPECT_TRUE(label.Selection().rectImage.IsEmpty());
}

TEST_F(CropLabelTest, MoveShortcutsStopAtTheBorder) {
  drag({1007, 207}, {507, 207});
  const int width = crop().width();
  for (int i = 0; i < 10; ++i) label.OnMoveSelection(9);  // 10 px to the right
  EXPECT_EQ(crop().left(), 108);
  for (int i = 0; i < 100; ++i) label.OnMoveSelection(9);
  EXPECT_EQ(crop().right(), 1007);
  EXPECT_EQ(crop().width(), width);
  label.OnMoveSelection(4);  // 5 px left
  EXPECT_EQ(crop().right(), 1002);
  label.OnMoveSelection(12);  // no such move
  EXPECT_EQ(crop().right(), 1002);
}

TEST_F(CropLabelTest, WithoutAnImageNothingReacts) {
  label.setPixmap(QPixmap());
  QSignalSpy updates(&label, &CCropLabel::SigUpdate);
  const QRect before = crop();
  drag({1007, 207}, {507, 207});
  label.OnMoveSelection(0);
  EXPECT_EQ(crop(), before);
  EXPECT_TRUE(updates.isEmpty());
}
