// The tone-mapping style question: five picture buttons; a click chooses and
// closes, any other ending chooses nothing.

#include <gtest/gtest.h>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "modules/viewers/tm_style_window.h"

namespace {

TEST(TMStyleWindow, FivePictureButtonsInRowsOfThreeAndTwo) {
  GUI::InitIconTheme();
  HDRTMStyleWindow window(nullptr);
  window.show();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    GUI::CPushButton *button = window.styleButton(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size(), QSize(370, 250));
    const QPixmap picture = button->icon().pixmap(QSize(360, 240));
    ASSERT_FALSE(picture.isNull());  // the embedded picture, not an empty icon
    EXPECT_GE(picture.width(), 300);
  }
  EXPECT_EQ(window.styleButton(0)->y(), window.styleButton(2)->y());
  EXPECT_GT(window.styleButton(3)->y(), window.styleButton(0)->y());
  EXPECT_EQ(window.styleButton(5), nullptr);
}

TEST(TMStyleWindow, TheFourthButtonGivesThreeAndEscapeGivesMinusOne) {
  HDRTMStyleWindow window(nullptr);
  window.show();
  window.styleButton(3)->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.selectedStyle(), 3);
  window.show();  // a second run starts without a choice
  EXPECT_EQ(window.selectedStyle(), -1);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.selectedStyle(), -1);
}

}  // namespace
