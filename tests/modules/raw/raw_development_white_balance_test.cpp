// The white-balance control of the loading options dialog.

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>

#include <cmath>

#include "engine/display/diagrams.h"
#include "engine/measure/white_value.h"
#include "tests/modules/raw/raw_development_fixture.h"

namespace {

// Each expected gain is the square of an 8-bit level over 255, so 254.71 gives about 0.9977. The
// 800 and 799 rows pin a step: red goes from 1 to 0, while green moves by about 0.0002, well
// inside the tolerance.
TEST(KelvinGains, KnownTemperatures) {
  const struct {
    float kelvin;
    float r, g, b;
  } cases[] = {
      {6500.0f, 1.0f, (254.71f / 255.0f) * (254.71f / 255.0f), 1.0f},
      {10000.0f, (204.1f / 255.0f) * (204.1f / 255.0f), (219.2f / 255.0f) * (219.2f / 255.0f), 1.0f},
      {800.0f, 1.0f, (45.13f / 255.0f) * (45.13f / 255.0f), 0.0f},
      {799.0f, 0.0f, (45.0f / 255.0f) * (45.0f / 255.0f), 0.0f},
      {0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const auto &c : cases) {
    // No expected gain is negative, so the -1 start exposes an output that the call left
    // unwritten.
    float r = -1, g = -1, b = -1;
    MP_CalcKelvinGains(c.kelvin, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 2e-3) << c.kelvin;
    EXPECT_NEAR(g, c.g, 2e-3) << c.kelvin;
    EXPECT_NEAR(b, c.b, 2e-3) << c.kelvin;
  }
  float r = 0;
  MP_CalcKelvinGains(5000.0f, &r, nullptr, nullptr);  // null outputs are skipped
  EXPECT_FLOAT_EQ(r, 1.0f);
}

TEST_F(RawDevelopmentTest, LightSourceRows) {
  Build();
  QListWidget *list = dialog->m_pWhiteBalanceListWidget;
  ASSERT_EQ(list->count(), 15);
  const int kelvins[15] = {-1, 1500, 2680, 2800, 3000, 3200, 4000, 5000, 5500, 5700, 7000, 8000, 9000, 15000, 0};
  for (int row = 0; row < 15; ++row) {
    EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), kelvins[row]) << row;
    EXPECT_EQ(list->item(row)->isHidden(), row == 14);
    // Row 0 holds -1, which is no temperature, so it has no tint and is left out of the gain
    // computation.
    if (row == 0) {
      EXPECT_EQ(list->item(row)->background().style(), Qt::NoBrush);
      continue;
    }
    float r, g, b;
    MP_CalcKelvinGains(static_cast<float>(kelvins[row]), &r, &g, &b);
    // The tint truncates instead of rounding: a gain of 0.9977 gives 254.4 and so 254. Row 14
    // holds 0 K, whose gains are all 0, so its tint is black at alpha 64.
    EXPECT_EQ(list->item(row)->background().color(),
              QColor(static_cast<int>(255 * r), static_cast<int>(255 * g), static_cast<int>(255 * b), 64))
        << row;
  }
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("automatisch"));
  EXPECT_EQ(list->item(14)->text(), QStringLiteral("###invisible###"));
}

TEST_F(RawDevelopmentTest, NamedRowsAndAutomatic) {
  Build();
  auto *d = dialog.get();
  const struct {
    int row;
    int spin;
  } cases[] = {{1, 1500}, {7, 5000}, {9, 5700}, {13, 15000}};
  for (const auto &c : cases) {
    d->m_pWhiteBalanceListWidget->setCurrentRow(c.row);
    EXPECT_EQ(d->m_pWhiteBalanceSpinBox->value(), c.spin) << c.row;
    EXPECT_NEAR(d->m_fWhiteBalanceKelvin, static_cast<float>(c.spin), 0.01f) << c.row;
  }
  d->m_pWhiteBalanceListWidget->setCurrentRow(0);
  // The spin box reads 1000 for automatic as well as for a real 1000 K. The negative kelvin value
  // is what tells the two apart.
  EXPECT_EQ(d->m_pWhiteBalanceSpinBox->value(), 1000);
  EXPECT_LT(d->m_fWhiteBalanceKelvin, 0.0f);
  // The strip is the engine's for "automatisch" (position below 0: the
  // marker on the first column).
  QImage expected(100, 30, QImage::Format_ARGB32);
  // The stride is passed in pixels, not bytes: 400 bytes per line over 4 is 100. The position is
  // -1001 / 15500, about -0.065.
  MP_UI_DrawKelvinStrip(reinterpret_cast<uint32_t *>(expected.bits()), 100, 30, expected.bytesPerLine() / 4, 1000.0f,
                        16500.0f, (-1.0f - 1000.0f) / 15500.0f);
  // QImage equality also compares the format, hence the conversion before the comparison.
  EXPECT_EQ(d->m_pWhiteBalanceLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);

  // The hidden row chosen by program changes nothing.
  d->m_pWhiteBalanceListWidget->setCurrentRow(10);
  const float before = d->m_fWhiteBalanceKelvin;
  // Row 14 is tried through the list's own signal and then by a direct call. Taking over its
  // stored 0 would replace the 7000 K of row 10.
  d->m_pWhiteBalanceListWidget->setCurrentRow(14);
  d->whiteBalanceSelected(14);
  EXPECT_FLOAT_EQ(d->m_fWhiteBalanceKelvin, before);
  EXPECT_EQ(d->m_pWhiteBalanceSpinBox->value(), 7000);
}

TEST_F(RawDevelopmentTest, StripClicksAndDragsStayInRange) {
  Build();
  auto *d = dialog.get();
  // The children of an unchecked group box are disabled and would not react to the mouse.
  d->m_pWhiteBalanceGroupBox->setChecked(true);
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
  HDRWhiteBalanceLabel *strip = d->m_pWhiteBalanceLabel;
  const int w = strip->width();
  ASSERT_EQ(w, 410);

  QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(0, 15));
  EXPECT_FLOAT_EQ(d->m_fWhiteBalanceKelvin, 1000.0f);
  EXPECT_EQ(d->m_pWhiteBalanceSpinBox->value(), 1000);
  EXPECT_EQ(d->m_pWhiteBalanceListWidget->currentRow(), 14);

  // The right edge hands over exactly 16500 K.
  emit strip->valueSelected(HDRWhiteBalanceLabel::kelvinAt(static_cast<float>(w), static_cast<float>(w)));
  // Compared exactly, because the end of the range has to be hit without rounding. A click cannot
  // reach it: the last pixel, 409 of 410, gives about 16462 K.
  EXPECT_EQ(d->m_fWhiteBalanceKelvin, 16500.0f);
  EXPECT_EQ(d->m_pWhiteBalanceSpinBox->value(), 16500);

  // A drag that leaves the strip on either side stays at the limit.
  QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(w / 2, 15));
  // With a width of 410 the press at 205 gives 1000 + 15500 * 205 / 410 = 8750 K.
  EXPECT_NEAR(d->m_fWhiteBalanceKelvin, 1000.0f + 15500.0f * (w / 2) / w, 1.0f);
  // A move event carries no button of its own; the held left button goes in the buttons argument.
  // Unclamped, x = 710 would give about 27841 K.
  QMouseEvent right(QEvent::MouseMove, QPointF(w + 300, 15), strip->mapToGlobal(QPointF(w + 300, 15)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(strip, &right);
  EXPECT_EQ(d->m_fWhiteBalanceKelvin, 16500.0f);
  // Unclamped, x = -300 would give about -10341 K, and a negative value stands for automatic.
  QMouseEvent left(QEvent::MouseMove, QPointF(-300, 15), strip->mapToGlobal(QPointF(-300, 15)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(strip, &left);
  EXPECT_EQ(d->m_fWhiteBalanceKelvin, 1000.0f);
  QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(0, 15));
  EXPECT_FALSE(strip->pixmap().isNull());
}

TEST_F(RawDevelopmentTest, TypedTemperatureSelectsTheHiddenRow) {
  Build();
  auto *d = dialog.get();
  d->m_pWhiteBalanceGroupBox->setChecked(true);
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
  const struct {
    const char *typed;
    int shown;
  } cases[] = {
      {"5000", 5000}, {"16500", 16500}, {"1200", 1200},
      {"99999", 9999},  // the box refuses the digit that would leave its range
  };
  for (const auto &c : cases) {
    // Going back to row 2 makes the jump to row 14 visible in each case; otherwise the row left by
    // the case before would satisfy the check. 5000 lands on row 14 too, although row 7 has the
    // same temperature.
    d->m_pWhiteBalanceListWidget->setCurrentRow(2);
    d->m_pWhiteBalanceSpinBox->setFocus();
    // The selection makes the typed digits replace the old number instead of joining it.
    d->m_pWhiteBalanceSpinBox->selectAll();
    QTest::keyClicks(d->m_pWhiteBalanceSpinBox, QString::fromLatin1(c.typed));
    QTest::keyClick(d->m_pWhiteBalanceSpinBox, Qt::Key_Return);
    EXPECT_EQ(d->m_pWhiteBalanceSpinBox->value(), c.shown) << c.typed;
    EXPECT_EQ(d->m_pWhiteBalanceListWidget->currentRow(), 14) << c.typed;
    EXPECT_NEAR(d->m_fWhiteBalanceKelvin, static_cast<float>(c.shown), 0.01f) << c.typed;
  }
}

}  // namespace
