// The interface style colour window: palette from the colour's brightness,
// the marker found in the field, and commits only on its accept button.

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>

#include "modules/viewers/style_select_window.h"

namespace {

TEST(StyleSelectWindow, TheBrightPaletteStartsAtAChannelSumOf384) {
  struct Row {
    int colour;
    bool bright;
  };
  const Row rows[] = {{0x808080, true}, {0x7F8080, false}, {0x000000, false}, {0xFFFFFF, true}};
  HDRStyleSelectWindow window(nullptr);
  for (const Row &row : rows) {
    SCOPED_TRACE(row.colour);
    window.setStyle(row.colour, false);
    window.show();
    EXPECT_EQ(window.brightBox()->isChecked(), row.bright);
    window.close();
  }
}

TEST(StyleSelectWindow, AcceptingAtOnceCommitsTheFieldColourFoundForTheGivenOne) {
  HDRStyleSelectWindow window(nullptr);
  window.setStyle(0x4A6A8A, true);
  window.show();
  const int found = window.pickedColor();
  EXPECT_GT(window.markerX(), 0.0f);
  EXPECT_LT(window.markerX(), 1.0f);
  // The field holds the colour under the marker; the swatch shows it.
  const QImage swatch = window.swatch()->pixmap().toImage();
  EXPECT_EQ(swatch.pixel(5, 5) & 0xFFFFFF, static_cast<QRgb>(found));
  window.confirmClicked();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.styleColor(), found);
  EXPECT_TRUE(window.styleBorder());
}

TEST(StyleSelectWindow, DiscardEscapeAndCloseKeepWhatSetStyleGave) {
  HDRStyleSelectWindow window(nullptr);
  const std::function<void()> endings[] = {
      [&] { window.discardClicked(); },
      [&] { QTest::keyClick(&window, Qt::Key_Escape); },
      [&] { window.close(); },
  };
  for (const auto &end : endings) {
    window.setStyle(0x123456, false);
    window.show();
    window.styleColorSelected(0.3f, 0.2f);
    window.roundedBox()->click();
    EXPECT_TRUE(window.pickedBorder());
    end();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.styleColor(), 0x123456);
    EXPECT_FALSE(window.styleBorder());
  }
}

TEST(StyleSelectWindow, ThePaletteToggleKeepsTheMarkerAndChangesThePick) {
  HDRStyleSelectWindow window(nullptr);
  window.setStyle(0x303030, false);
  window.show();
  window.styleColorSelected(0.4f, 0.3f);
  const int dark = window.pickedColor();
  window.brightBox()->click();
  EXPECT_EQ(window.markerX(), 0.4f);
  EXPECT_EQ(window.markerY(), 0.3f);
  EXPECT_NE(window.pickedColor(), dark);
  EXPECT_EQ(window.swatch()->pixmap().toImage().pixel(3, 3) & 0xFFFFFF, static_cast<QRgb>(window.pickedColor()));
}

TEST(StyleSelectWindow, PressesPickInsideTheFieldOnlyAndAreHeldOffItsEdges) {
  HDRStyleSelectWindow window(nullptr);
  window.setStyle(0x303030, false);
  window.show();
  const QSize field = window.colorField()->size();
  QTest::mouseClick(window.colorField(), Qt::LeftButton, Qt::NoModifier, QPoint(0, field.height() / 2));
  EXPECT_FLOAT_EQ(window.markerX(), 0.001f);
  QTest::mouseClick(window.colorField(), Qt::LeftButton, Qt::NoModifier, QPoint(field.width(), field.height() / 2));
  EXPECT_FLOAT_EQ(window.markerX(), 0.999f);
  const int picked = window.pickedColor();
  QTest::mouseClick(window.swatch(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_FLOAT_EQ(window.markerX(), 0.999f);
  EXPECT_EQ(window.pickedColor(), picked);
}

}  // namespace
