// The position picker: point rules of each kind, full-size spin boxes,
// geometry sets, picks on the central image view, and the curve kind's
// presets, mirrors, clipboard and curve files.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "gui/panels/assistants/position_picker.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"
#include "model/exposure_series.h"
#include "services/helper_services.h"
#include "tests/gui/panels/assistants/picker_values.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/fixtures/full_disk.h"

namespace {

using Points = std::array<float, HDRPositionPicker::kValues>;

// Builds pickers without a parent and drives them by calling their mouse methods directly, with
// positions given as fractions from 0 to 1 instead of widget pixels.
class PickerTest : public ::testing::Test {
 protected:
  // A fixture member is built before the test body runs and destroyed after it, so the scope
  // covers the whole life of every picker a test makes.
  ScreenWidthScope screen{1920};
  // The picker gets no parent, so the returned pointer is its only owner. Resetting it destroys
  // the widget at once, which the pick test relies on. The tests pass a category only for the
  // curve kind, where it selects the preset list.
  std::unique_ptr<HDRPositionPicker> make(int kind, int category = 0) {
    auto picker = std::make_unique<HDRPositionPicker>(kind, QStringLiteral("Punkt"), nullptr, category);
    picker->show();
    return picker;
  }
  // A drag of point n on the preview from its place to (x, y), y as the
  // preview shows it (downwards), ending with the release.
  static void drag(HDRPositionPicker &picker, int n, float x, float y) {
    float px = 0, py = 0;
    picker.getPosition(&px, &py, static_cast<unsigned>(n));
    // A curve stores y upwards while the mouse methods take it downwards, so point 2 at (0.4, 0.3)
    // is grabbed at (0.4, 0.7). Only the start is converted here: callers of a curve drag pass
    // their target y already flipped, as in 1.0f - 0.1f.
    if (picker.kind() == ePickerSpline) py = 1.0f - py;
    // The mouse calls never receive n. The move to the point's own place is what selects it, so it
    // has to come before the drag.
    picker.mouseMove(px, py);
    picker.mouseDrag(x, y);
    picker.mouseRelease(x, y);
  }
};

TEST_F(PickerTest, PointRulesOfEachKindHoldWhileDragging) {
  {
    SCOPED_TRACE("line: a point within 0.05 of the other stays where it was");
    auto picker = make(ePickerLine);
    picker->setPosition(0.2f, 0.2f, 0);
    picker->setPosition(0.8f, 0.8f, 1);
    QSignalSpy updated(picker.get(), &HDRPositionPicker::valueUpdated);
    // The target is 0.02 and 0.01 away from the point at (0.8, 0.8), so the move is refused in x
    // and y alike.
    drag(*picker, 0, 0.78f, 0.79f);
    float x = 0, y = 0;
    picker->getPosition(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.2f);
    EXPECT_FLOAT_EQ(y, 0.2f);
    drag(*picker, 0, 0.5f, 0.4f);
    picker->getPosition(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.4f);
    // The refused drag counts as well: a release on a point reports even when the point has not
    // moved. The two setPosition calls came before the spy.
    EXPECT_EQ(updated.count(), 2);  // one per release on a point
  }
  {
    SCOPED_TRACE("triangle: checked against both other points");
    auto picker = make(ePickerTriangle);
    picker->setPosition(0.1f, 0.1f, 0);
    picker->setPosition(0.9f, 0.1f, 1);
    picker->setPosition(0.5f, 0.9f, 2);
    // The target lies 0.39 and 0.78 from point 1 but only 0.01 and 0.02 from point 2, so a check
    // against the next point alone would let it through.
    drag(*picker, 0, 0.51f, 0.88f);
    float x = 0, y = 0;
    picker->getPosition(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.1f);
  }
  {
    SCOPED_TRACE("curve: the ends keep x = 0 and 1, middle points keep 0.05 from their neighbours");
    auto picker = make(ePickerSpline, 0);
    // The linear preset puts the six points at x = y = 0, 0.2, 0.4, 0.6, 0.8 and 1, the neighbours
    // that the drags below are measured against.
    picker->setCurvePreset(0, 1);
    // The y target of 0.9 downwards is stored as 0.1. The x of 0.3 is dropped because point 0 is
    // an end of the curve.
    drag(*picker, 0, 0.3f, 1.0f - 0.1f);
    float x = 0, y = 0;
    picker->getPosition(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_NEAR(y, 0.1f, 1e-6f);
    EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 0);  // the curve is custom now
    drag(*picker, 5, 0.5f, 1.0f - 0.7f);
    picker->getPosition(&x, &y, 5);
    EXPECT_FLOAT_EQ(x, 1.0f);
    // 0.57 is only 0.03 from 0.6, so x is refused. Unlike the line kind, the curve still takes the
    // y of the same drag.
    drag(*picker, 2, 0.57f, 0.5f);  // too close to point 3 at 0.6
    picker->getPosition(&x, &y, 2);
    EXPECT_FLOAT_EQ(x, 0.4f);
    EXPECT_FLOAT_EQ(y, 0.5f);  // y moves freely
    // 0.5 keeps 0.1 to point 3 and 0.3 to point 1, so this time x is taken too.
    drag(*picker, 2, 0.5f, 0.5f);
    picker->getPosition(&x, &y, 2);
    EXPECT_FLOAT_EQ(x, 0.5f);
  }
  {
    SCOPED_TRACE("colour: a press outside the wheel lands on its rim");
    auto picker = make(ePickerColor);
    // The wheel has radius 0.5 around (0.5, 0.5), so this press lies exactly on the rim and is
    // kept as it is.
    picker->mousePress(1.0f, 0.5f + 0.0f);
    float x = 0, y = 0;
    picker->getPosition(&x, &y, 0);
    EXPECT_NEAR(x, 1.0f, 1e-6f);
    // The offset (0.45, 0.45) has length 0.636 and is shortened to 0.5, giving about (0.854,
    // 0.854). Equal x and y below show that the direction from the centre is kept.
    picker->mousePress(0.95f, 0.95f);
    picker->getPosition(&x, &y, 0);
    EXPECT_NEAR(std::hypot(x - 0.5f, y - 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(x, y, 1e-6f);
  }
}

TEST_F(PickerTest, PositionSpinBoxesCountFullSizePixels) {
  // The series is never handed to the picker, yet adaptToImage counts in its size afterwards. It
  // is declared first so that it outlives the picker.
  CExposureSeries series;
  series.Width = 6000;
  series.Height = 4000;
  auto picker = make(ePickerPosition);
  picker->setDefaultPosition(0.3f, 0.6f, 0);
  // The refresh copies the default position into the current one, which fills the boxes. 256 x 0.3
  // = 76.8 is cut to 76, not rounded.
  picker->refreshControls(false);
  EXPECT_EQ(picker->m_pSpinBoxes[0]->value(), 76);  // 256 x 0.3 before the image is known
  picker->adaptToImage();
  EXPECT_EQ(picker->m_pSpinBoxes[0]->value(), 1800);  // 6001 x 0.3
  // 4001 x 0.6 = 2400.6, cut to 2400. A position is multiplied by the size plus one.
  EXPECT_EQ(picker->m_pSpinBoxes[1]->value(), 2400);
  GUI::CSpinBox *xBox = picker->m_pSpinBoxes[0];
  GUI::CSpinBox *yBox = picker->m_pSpinBoxes[1];
  EXPECT_EQ(xBox->maximum(), 6000);
  EXPECT_EQ(yBox->maximum(), 4000);
  // Preview height follows the image: 4000 / 6000 of 313, at least 0.75 of it.
  EXPECT_EQ(picker->m_pPreview->height(), static_cast<int>(4000.0f / 6000.0f * 313.0f < 0.75f * 313.0f
                                                                ? 0.75f * 313.0f
                                                                : 4000.0f / 6000.0f * 313.0f));
  // Created only after the refresh and the adaptation, so that it counts nothing but the edits
  // that follow.
  QSignalSpy updated(picker.get(), &HDRPositionPicker::valueUpdated);
  xBox->setValue(6000);
  float x = 0, y = 0;
  picker->getPosition(&x, &y, 0);
  // The way back divides by the maximum itself, without the plus one: 6000 / 6000 is exactly 1,
  // and 1000 / 4000 below is exactly 0.25. Dividing by 4001 would miss that value.
  EXPECT_FLOAT_EQ(x, 1.0f);
  yBox->setValue(1000);
  picker->getPosition(&x, &y, 0);
  EXPECT_FLOAT_EQ(y, 0.25f);
  EXPECT_EQ(updated.count(), 2);
  // x = 1 asks for maximum + 1, which the box clamps; nothing is emitted.
  picker->setPosition(1.0f, 0.5f, 0);
  EXPECT_EQ(xBox->value(), 6000);
  // 4001 x 0.5 = 2000.5, cut to 2000.
  EXPECT_EQ(yBox->value(), 2000);
  EXPECT_EQ(updated.count(), 2);
  picker->setCoordinatesVisible(false);
  EXPECT_TRUE(xBox->isHidden());
  EXPECT_TRUE(picker->m_pCoordinateLabels[1]->isHidden());
  // Showing the coordinates again must bring back only the boxes this kind uses, so the call
  // cannot simply show all three.
  picker->setCoordinatesVisible(true);
  EXPECT_FALSE(xBox->isHidden());
  EXPECT_TRUE(picker->m_pSpinBoxes[2]->isHidden());  // a position has no third value
}

TEST_F(PickerTest, GeometrySetsAndDefaultsRestoredByRefresh) {
  auto picker = make(ePickerGeometry);
  // This kind has neither preview nor caption, so both pointers stay null and code shared by the
  // kinds has to check them before use.
  EXPECT_EQ(picker->m_pPreview, nullptr);
  EXPECT_EQ(picker->m_pCaption, nullptr);
  // A set takes eight floats, so set 31 fills values 248 to 255, the very end of the 256. Set 32
  // would start at 256, past the array.
  picker->setQuad(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 31);
  const Points before = PickerPoints(picker.get());
  EXPECT_FLOAT_EQ(before[8 * 31], 0.1f);
  EXPECT_FLOAT_EQ(before[8 * 31 + 7], 0.8f);
  picker->setQuad(1, 1, 1, 1, 1, 1, 1, 1, 32);  // beyond the 32 sets
  picker->setQuad(1, 1, 1, 1, 1, 1, 1, 1, 1000);
  // Comparing the whole array also catches a write that wrapped round into some lower set.
  EXPECT_EQ(PickerPoints(picker.get()), before);
  float corners[8] = {7, 7, 7, 7, 7, 7, 7, 7};
  picker->getQuad(&corners[0], nullptr, &corners[2], &corners[3], &corners[4], &corners[5], &corners[6], &corners[7],
                  32);
  // The 7 put in beforehand lies outside the 0 to 1 values used here, so it shows whether a place
  // was written at all.
  EXPECT_EQ(corners[0], 7.0f);  // untouched
  picker->getQuad(&corners[0], nullptr, &corners[2], &corners[3], &corners[4], &corners[5], &corners[6], &corners[7],
                  31);
  EXPECT_FLOAT_EQ(corners[0], 0.1f);
  EXPECT_EQ(corners[1], 7.0f);  // a null place is skipped
  EXPECT_FLOAT_EQ(corners[7], 0.8f);
  picker->refreshControls(false);
  // No default was ever set for this picker, so the refresh brings back zeros everywhere, set 31
  // included.
  EXPECT_EQ(PickerPoints(picker.get()), Points{});
}

TEST_F(PickerTest, ColourKindKeepsByteComponentsAndTheirWheelPosition) {
  auto picker = make(ePickerColor);
  picker->setDefaultColor(0.43f, 1.0f, 0.999f);
  const Points defaults = PickerDefaults(picker.get());
  // Values 0 and 1 hold the wheel position, values 2 to 4 the components as byte / 255. 0.43 x 255
  // = 109.65 is cut to 109 and 0.999 x 255 = 254.7 to 254.
  EXPECT_FLOAT_EQ(defaults[2] * 255.0f, 109.0f);
  EXPECT_FLOAT_EQ(defaults[4] * 255.0f, 254.0f);
  // A colour of the wheel finds its way back to about the same place.
  picker->setPosition(0.62f, 0.41f, 0);
  const int r = picker->m_pSpinBoxes[0]->value(), g = picker->m_pSpinBoxes[1]->value(),
            b = picker->m_pSpinBoxes[2]->value();
  // Moving to the centre first makes sure that the wheel position read below was worked out from
  // the bytes and is not left over from before.
  picker->setPosition(0.5f, 0.5f, 0);
  picker->setColorRGB(r, g, b);
  EXPECT_EQ(picker->m_pSpinBoxes[0]->value(), r);
  EXPECT_EQ(picker->m_pSpinBoxes[2]->value(), b);
  float wx = 0, wy = 0;
  picker->getPosition(&wx, &wy, 0);
  // The components were cut to whole bytes, so the way back is only approximate and needs this
  // tolerance.
  EXPECT_NEAR(wx, 0.62f, 0.01f);
  EXPECT_NEAR(wy, 0.41f, 0.01f);
  picker->setColorRGB(300, -5, 128);  // held to bytes
  EXPECT_EQ(picker->m_pSpinBoxes[0]->value(), 255);
  EXPECT_EQ(picker->m_pSpinBoxes[1]->value(), 0);
  // The spin boxes edit the colour and report it.
  QSignalSpy updated(picker.get(), &HDRPositionPicker::valueUpdated);
  // The green box stands at 0 from the clamped colour above, so 128 is a real change. A spin box
  // reports nothing when set to the value it already has.
  picker->m_pSpinBoxes[1]->setValue(128);
  EXPECT_FLOAT_EQ(PickerPoints(picker.get())[3] * 255.0f, 128.0f);
  EXPECT_EQ(updated.count(), 1);
  picker->refreshControls(true);
  // Back at the default wheel position, with that position's colour.
  picker->getPosition(&wx, &wy, 0);
  EXPECT_FLOAT_EQ(wx, defaults[0]);
  EXPECT_FLOAT_EQ(wy, defaults[1]);
  EXPECT_FALSE(picker->m_pPreview->pixmap().isNull());
}

// The pick on the central image view: clicks into the image set the
// position until the first other input, which reaches its target.
TEST_F(PickerTest, PickOnTheImageViewLastsUntilTheFirstOtherInput) {
  // The preview's status line tells that a click was taken.
  QObject receiver;
  QToolBar firstBar, secondBar;
  HDRImagePreview preview(&receiver, &firstBar, &secondBar);
  _QScrollArea area(nullptr);
  // The area owns the view and deletes it at the end of the test, so the view needs no delete of
  // its own.
  auto *view = new _QPreviewLabel(&area);
  // The view is half the size of its 400 x 200 image. A click is therefore read as a fraction of
  // the view: (50, 25) means 0.25 in both directions.
  view->setFixedSize(200, 100);
  QImage red(400, 200, QImage::Format_RGB32);
  red.fill(QColor(250, 10, 20));
  view->setPixmap(QPixmap::fromImage(red));
  area.resize(300, 200);
  area.show();
  _QPreviewLabel *saved = g_pPreviewLabel;
  // The picker is never given a view. It is reached through this global, which therefore has to
  // point here before a pick starts.
  g_pPreviewLabel = view;
  QPushButton elsewhere(QStringLiteral("elsewhere"));
  elsewhere.show();
  QSignalSpy clicked(&elsewhere, &QPushButton::clicked);

  auto picker = make(ePickerPosition);
  QSignalSpy updated(picker.get(), &HDRPositionPicker::valueUpdated);
  picker->m_pPositionButton->click();
  // The mode reads 0 during a position pick, 4 during a pipette pick and -1 when no pick runs.
  EXPECT_EQ(g_PositionPickerMode, 0);
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
  // The button is not pressed again: the pick stays on after a click, and each click into the
  // image sets the position and reports once.
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(150, 75));
  float x = 0, y = 0;
  picker->getPosition(&x, &y, 0);
  // 150 / 200 and 75 / 100, so the later click has replaced the 0.25 of the first.
  EXPECT_FLOAT_EQ(x, 0.75f);
  EXPECT_FLOAT_EQ(y, 0.75f);
  EXPECT_EQ(updated.count(), 2);
  EXPECT_EQ(preview.statusMessage(),
            QStringLiteral("Position übernommen: X 75 %, Y 75 % (weitere Klicks setzen sie neu)"));
  QTest::mouseClick(&elsewhere, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);  // the ending input reaches its target
  EXPECT_FALSE(picker->m_pPositionButton->isChecked());
  EXPECT_EQ(g_PositionPickerMode, -1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // A pick still running would set the position to 0.05 across and 0.1 down.
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  picker->getPosition(&x, &y, 0);
  EXPECT_FLOAT_EQ(x, 0.75f);  // no pick any more

  // The pipette takes the colour under the pointer; a right click ends it.
  auto colour = make(ePickerColor);
  colour->m_pPipetteButton->click();
  EXPECT_EQ(g_PositionPickerMode, 4);
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  // The three components are those the image was filled with, read from the picture and not from
  // the colour wheel.
  EXPECT_EQ(colour->m_pSpinBoxes[0]->value(), 250);
  EXPECT_EQ(colour->m_pSpinBoxes[1]->value(), 10);
  EXPECT_EQ(colour->m_pSpinBoxes[2]->value(), 20);
  EXPECT_EQ(preview.statusMessage(), QStringLiteral("Farbe übernommen: R 250, G 10, B 20"));
  // A right click ends the pick even on the image view itself, where a left click would take
  // another colour.
  QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_EQ(g_PositionPickerMode, -1);
  EXPECT_FALSE(colour->m_pPipetteButton->isChecked());

  // One pick at a time: another picker's button ends the running pick and
  // starts its own; a destroyed picker ends its pick.
  auto second = make(ePickerPosition);
  colour->m_pPipetteButton->click();
  ASSERT_EQ(g_PositionPickerMode, 4);
  // A real mouse event is needed here. Calling click() would press the button without any input
  // event, and it is input that ends a running pick.
  QTest::mouseClick(second->m_pPositionButton, Qt::LeftButton);
  EXPECT_FALSE(colour->m_pPipetteButton->isChecked());
  EXPECT_TRUE(second->m_pPositionButton->isChecked());
  EXPECT_EQ(g_PositionPickerMode, 0);
  // Destroying the picker in mid-pick has to clear the shared state and the cursor, or both would
  // outlive the object they belong to.
  second.reset();
  EXPECT_EQ(g_GlobalState, nullptr);
  EXPECT_EQ(g_PositionPickerMode, -1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The click still arrives, so nothing of the ended pick swallows input.
  QTest::mouseClick(&elsewhere, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 2);
  // Restored before the area deletes the view, otherwise the global would be left pointing at a
  // destroyed widget.
  g_pPreviewLabel = saved;
}

// ---- Curves ----

TEST_F(PickerTest, CurvePresetsApplyAndAreRecognisedWithinTheirTolerance) {
  // The category selects the preset list and the entry its row, where row 0 stands for a custom
  // curve. Points 1 and 4 are compared because they are inner points, which differ between
  // presets.
  struct Case {
    int category;
    int entry;
    float point1[2];
    float point4[2];
  };
  // Hand-copied points 1 and 4 of some presets of each list.
  const Case cases[] = {
      {0, 1, {0.2f, 0.2f}, {0.8f, 0.8f}},   {0, 2, {0.2f, 0.27f}, {0.8f, 0.9f}}, {0, 7, {0.2f, 0.0f}, {0.8f, 1.0f}},
      {0, 10, {0.2f, 0.16f}, {0.8f, 0.84f}}, {0, 11, {0.2f, 0.8f}, {0.8f, 0.2f}}, {1, 1, {0.2f, 1.0f}, {0.8f, 1.0f}},
      {1, 5, {0.15f, 0.8f}, {0.85f, 0.8f}},  {1, 11, {0.2f, 0.9f}, {0.8f, 0.9f}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << c.category << " entry " << c.entry);
    // A new picker for each case, so that neither the points nor the default curve of the case
    // before carry over.
    auto picker = make(ePickerSpline, c.category);
    EXPECT_EQ(picker->m_pCurveComboBox->count(), 12);
    EXPECT_EQ(picker->m_pStack->currentIndex(), 1);
    QSignalSpy updated(picker.get(), &HDRPositionPicker::valueUpdated);
    picker->setCurvePreset(c.category, c.entry);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), c.entry);
    Points points = PickerPoints(picker.get());
    // Point n lies at values 2n and 2n + 1, so point 1 is at 2 and 3 and point 4 at 8 and 9.
    EXPECT_FLOAT_EQ(points[2], c.point1[0]);
    EXPECT_FLOAT_EQ(points[3], c.point1[1]);
    EXPECT_FLOAT_EQ(points[8], c.point4[0]);
    EXPECT_FLOAT_EQ(points[9], c.point4[1]);
    EXPECT_EQ(PickerDefaults(picker.get()), points);  // the preset is the default curve

    // Within 0.05 of every coordinate it is still that preset ...
    picker->setPosition(points[8] + 0.04f, points[9] - 0.049f, 4);
    // The entry is put on custom first, so only the match can bring the preset back. The spy is
    // cleared after it, because the match must not report a change.
    picker->m_pCurveComboBox->setCurrentIndex(0);
    updated.clear();
    picker->matchCurvePreset();
    EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), c.entry);
    EXPECT_EQ(updated.count(), 0);
    // ... beyond it, or with a hidden point away from (0, 0), it is custom.
    picker->setPosition(points[8], points[9] + (points[9] > 0.5f ? -0.06f : 0.06f), 4);
    picker->matchCurvePreset();
    EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 0);
    picker->setPosition(points[8], points[9], 4);
    // Point 100 is far beyond the six of the curve. The match checks it against (0, 0) with the
    // same tolerance, and 0.06 is outside it.
    picker->setPosition(0.0f, 0.06f, 100);
    picker->matchCurvePreset();
    EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 0);
    picker->setPosition(0.0f, 0.0f, 100);
    picker->matchCurvePreset();
    EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), c.entry);
    // Entry 0 applies nothing and reports nothing.
    updated.clear();
    const Points held = PickerPoints(picker.get());
    picker->m_pCurveComboBox->setCurrentIndex(0);
    EXPECT_EQ(PickerPoints(picker.get()), held);
    EXPECT_EQ(updated.count(), 0);
    // The refresh brings back the preset even when its entry still shows.
    picker->setCurvePreset(c.category, c.entry);
    // setPosition leaves the entry as it is, so the box already shows the preset when the refresh
    // runs. Selecting the same entry again would signal no change, so the refresh has to put the
    // points back itself.
    picker->setPosition(0.2f, 0.5f, 1);
    picker->refreshControls(false);
    EXPECT_EQ(PickerPoints(picker.get()), points);
  }
}

TEST_F(PickerTest, MirrorsTurnPresetsIntoEachOther) {
  auto picker = make(ePickerSpline, 0);
  picker->setCurvePreset(0, 1);
  // The vertical mirror turns y into 1 - y: the linear point (0.2, 0.2) becomes (0.2, 0.8), which
  // is point 1 of entry 11.
  picker->verMirrorButtonClicked();
  picker->matchCurvePreset();
  EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 11);  // "inverted"

  picker->setCurvePreset(0, 2);
  QSignalSpy updated(picker.get(), &HDRPositionPicker::valueUpdated);
  // Point 4 of the preset, (0.8, 0.9), becomes point 1 at (0.2, 0.9). Reversing the order of the
  // points along with x keeps x ascending from 0 to 1.
  picker->horMirrorButtonClicked();
  EXPECT_EQ(updated.count(), 1);
  EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 0);
  const float expected[6][2] = {{0, 1}, {0.2f, 0.9f}, {0.4f, 0.74f}, {0.6f, 0.52f}, {0.8f, 0.27f}, {1, 0}};
  const Points mirrored = PickerPoints(picker.get());
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(mirrored[2 * n], expected[n][0], 1e-6f);
  }
  // Horizontal: (1 - x of point 5 - i, y of point 5 - i); twice restores.
  EXPECT_FLOAT_EQ(mirrored[1], 1.0f);
  EXPECT_FLOAT_EQ(mirrored[3], 0.9f);
  EXPECT_FLOAT_EQ(mirrored[5], 0.74f);
  EXPECT_FLOAT_EQ(mirrored[7], 0.52f);
  EXPECT_FLOAT_EQ(mirrored[9], 0.27f);
  EXPECT_FLOAT_EQ(mirrored[11], 0.0f);
  picker->horMirrorButtonClicked();
  picker->matchCurvePreset();
  EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 2);
  // A symmetric curve still turns custom.
  picker->setCurvePreset(0, 1);
  // The mirrored linear curve falls through (0.2, 0.8) and (0.8, 0.2) like entry 11, yet the box
  // shows 0: the mirror does no matching of its own.
  picker->horMirrorButtonClicked();
  EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 0);
}

class CurveFileTest : public PickerTest {
 protected:
  QTemporaryDir folder;
  // The file object closes at the return, so the text is on disk before a caller loads it. Opening
  // for writing empties an existing file, so cases can share one name. EXPECT is used because
  // ASSERT cannot stand in a function that returns a value.
  QString write(const QByteArray &text, const char *name = "curve.ini") {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
};

TEST_F(CurveFileTest, ClipboardRoundTripsAndAMissingClipboardChangesNothing) {
  const QString clipboard = HDRPositionPicker::curveClipboardPath();
  EXPECT_EQ(clipboard, Helper::UserDataFolder() + QStringLiteral("spline.ini"));
  // The clipboard is one fixed file shared by all pickers, so a copy left from elsewhere has to go
  // before the missing case can be tested.
  QFile::remove(clipboard);
  auto source = make(ePickerSpline, 1);
  source->setCurvePreset(1, 5);
  // This takes the source off its preset, so the target can only get the curve from the file and
  // not from a preset entry.
  source->setPosition(0.3f, 0.123f, 2);
  auto target = make(ePickerSpline, 1);
  target->setCurvePreset(1, 1);
  const Points flat = PickerPoints(target.get());
  QSignalSpy updated(target.get(), &HDRPositionPicker::valueUpdated);
  target->fromClipboardButtonClicked();  // no clipboard yet
  EXPECT_EQ(PickerPoints(target.get()), flat);
  // The button reports once even though no point has changed.
  EXPECT_EQ(updated.count(), 1);

  source->toClipboardButtonClicked();
  ASSERT_TRUE(QFile::exists(clipboard));
  target->fromClipboardButtonClicked();
  const Points copied = PickerPoints(target.get());
  const Points original = PickerPoints(source.get());
  // Twelve floats are the six points of the curve, the part of the 256 values that is compared
  // after the copy.
  for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(copied[i], original[i]) << i;
  EXPECT_EQ(target->m_pCurveComboBox->currentIndex(), 0);
  QFile::remove(clipboard);
}

// A curve saved over an earlier one on a full disk: the save fails and the
// earlier file stays byte for byte, with no temporary file beside it.
TEST_F(CurveFileTest, AFullDiskKeepsTheEarlierCurveFile) {
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  const QByteArray earlier = "[General]\nx1=0\ny1=0\n";
  ASSERT_TRUE(disk.put(QStringLiteral("My Curve.ini"), earlier));
  // The earlier file has to be stored before this, while there is still room for it.
  disk.fill();
  auto picker = make(ePickerSpline, 0);
  EXPECT_FALSE(picker->saveCurveFile(disk.path(QStringLiteral("My Curve.ini"))));
  QFile kept(disk.path(QStringLiteral("My Curve.ini")));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), earlier);
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("My Curve.ini")});
}

TEST_F(CurveFileTest, FilesChangeOnlyTheirPairsAndKeepTheCurveOrdered) {
  struct Case {
    const char *name;
    QByteArray text;
    HDRPositionPicker::ECurveFile outcome;
    float expected[6][2];  // from the linear preset
  };
  // Pairs in the file count from 1, points from 0, so x3 is point 2. In the second case x2 = 0.45
  // lies beyond the old point 2 at 0.4 but below the new one at 0.5, so the order has to be judged
  // on the curve as a whole and not pair by pair against the old points.
  const Case cases[] = {
      {"only pair 3", "[General]\nx3=0.45\ny3=0.9\n", HDRPositionPicker::eCURVE_TAKEN,
       {{0, 0}, {0.2f, 0.2f}, {0.45f, 0.9f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}}},
      {"whole curve, points moving past old neighbours",
       "[General]\nx1=0\ny1=0.1\nx2=0.45\ny2=0.2\nx3=0.5\ny3=0.3\nx4=0.7\ny4=0.4\nx5=0.9\ny5=0.5\nx6=1\ny6=0.6\n",
       HDRPositionPicker::eCURVE_TAKEN,
       {{0, 0.1f}, {0.45f, 0.2f}, {0.5f, 0.3f}, {0.7f, 0.4f}, {0.9f, 0.5f}, {1, 0.6f}}},
      {"not a number and infinity are refused", "[General]\nx2=nan\ny2=0.5\nx3=0.4\ny3=inf\nx4=0.6\ny4=0.3\n",
       HDRPositionPicker::eCURVE_ADJUSTED,
       {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.3f}, {0.8f, 0.8f}, {1, 1}}},
      {"out of range values are held to 0..1, the ends at x = 0 and 1",
       "[General]\nx1=0.3\ny1=-4\nx6=0.5\ny6=7\nx5=0.8\ny5=1e30\n", HDRPositionPicker::eCURVE_ADJUSTED,
       {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 1}, {1, 1}}},
      {"an order-breaking point keeps its place",
       "[General]\nx2=0.7\ny2=0.1\nx3=0.1\ny3=0.5\nx4=0.62\ny4=0.6\n", HDRPositionPicker::eCURVE_ADJUSTED,
       {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.5f}, {0.62f, 0.6f}, {0.8f, 0.8f}, {1, 1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto picker = make(ePickerSpline, 0);
    picker->setCurvePreset(0, 1);
    // The outcome is adjusted as soon as some value is not taken as written. A pair with nan or
    // inf is dropped whole, so y2 = 0.5 is lost with its x. A pair that breaks the order loses
    // only its x: x2 = 0.7 stays 0.2, while y2 = 0.1 is taken.
    EXPECT_EQ(picker->loadCurveFile(write(c.text)), c.outcome);
    const Points points = PickerPoints(picker.get());
    for (int n = 0; n < 6; ++n) {
      SCOPED_TRACE(n);
      EXPECT_NEAR(points[2 * n], c.expected[n][0], 1e-6f);
      EXPECT_NEAR(points[2 * n + 1], c.expected[n][1], 1e-6f);
      EXPECT_TRUE(std::isfinite(points[2 * n]) && std::isfinite(points[2 * n + 1]));
      if (n > 0) {
        // The small allowance is for float rounding: 0.45 and 0.5 are just the minimum gap apart,
        // and their difference may come out a little below it.
        EXPECT_GE(points[2 * n] - points[2 * n - 2], HDRPositionPicker::kMinimumGap - 1e-6f);
      }
    }
    EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 0);
  }
}

TEST_F(CurveFileTest, UnreadableFilesChangeNothingAndSavingWritesEveryPair) {
  auto picker = make(ePickerSpline, 0);
  picker->setCurvePreset(0, 3);
  const Points before = PickerPoints(picker.get());
  EXPECT_EQ(picker->loadCurveFile(folder.filePath(QStringLiteral("missing.ini"))),
            HDRPositionPicker::eCURVE_UNREADABLE);
  EXPECT_EQ(picker->loadCurveFile(folder.path()), HDRPositionPicker::eCURVE_UNREADABLE);
  EXPECT_EQ(picker->loadCurveFile(write(QByteArray(200 * 1024, 'x'), "huge.ini")),
            HDRPositionPicker::eCURVE_UNREADABLE);
  // A well-formed file without a single curve pair counts as unreadable too, not as a curve that
  // changes nothing.
  EXPECT_EQ(picker->loadCurveFile(write("[General]\nsomething=else\n", "other.ini")),
            HDRPositionPicker::eCURVE_UNREADABLE);
  EXPECT_EQ(PickerPoints(picker.get()), before);
  // A failed load must leave the entry alone as well, whereas a load that takes or adjusts a curve
  // sets it to custom.
  EXPECT_EQ(picker->m_pCurveComboBox->currentIndex(), 3);

  // The folder sub does not exist yet, so the save has to create it.
  const QString path = folder.filePath(QStringLiteral("sub/My Curve.ini"));
  ASSERT_TRUE(picker->saveCurveFile(path));
  auto other = make(ePickerSpline, 0);
  other->setCurvePreset(0, 1);
  // The other picker starts from a different preset. Since a load changes only the pairs it finds,
  // ending up at entry 3 needs the saved file to hold the whole curve.
  EXPECT_EQ(other->loadCurveFile(path), HDRPositionPicker::eCURVE_TAKEN);
  other->matchCurvePreset();
  EXPECT_EQ(other->m_pCurveComboBox->currentIndex(), 3);
  // A folder in the way of the file: the save fails and reports it.
  QDir(folder.path()).mkpath(QStringLiteral("blocked.ini"));
  EXPECT_FALSE(picker->saveCurveFile(folder.filePath(QStringLiteral("blocked.ini"))));
}

}  // namespace
