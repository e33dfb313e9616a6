/*
 * Drives the painter's side panels through their handlers, buttons, shortcuts and synthetic mouse
 * presses, then checks state, colours and emitted signals. The colour wheel has its own fixture,
 * whose tests call Build first and then sample pixels or press on the label. The central pages,
 * mask display controls and shortcut keys run on the shared PainterWindow fixture, while the
 * gradient dialog and the type stack are built standalone. Signal listeners are connected before
 * the action they observe, because the counts and orders expected depend on nothing being missed.
 */
#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QPushButton>

#include <set>

#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "modules/selectivepainter/central_controls.h"
#include "modules/selectivepainter/color_wheel.h"
#include "modules/selectivepainter/color_wheel_label.h"
#include "modules/selectivepainter/gradient_dialog.h"
#include "modules/selectivepainter/mask_display_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "modules/selectivepainter/type_control_stack.h"
#include "modules/viewers/shortcut_settings.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace SePaWindowTest {
namespace {

// ---- colour wheel ----

class PainterColorWheel : public ::testing::Test {
 protected:
  // Prepares the wheel for sampling. The label gets its size before CreateImage because the disc
  // radius follows from it: half the side less the 16-pixel margin, so 232 gives 100 and 30 gives
  // -1.
  void Build(int side, const QColor &colour) {
    wheel.SetColor(4, colour);
    label()->setFixedSize(side, side);
    label()->CreateImage();
  }
  CSePa_ColorWheelLabel *label() { return wheel.Label(); }
  QColor At(QPoint p) { return label()->PixelColorAt(p); }
  // Sends a left press without a release, so a pick must happen on the press itself. sendEvent
  // delivers synchronously, and the resulting signals can be checked as soon as this returns.
  void Press(QPoint p) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(p), label()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label(), &event);
  }

  // Members are built in declaration order and destroyed in reverse, so the screen width scope is
  // in force for the wheel's whole lifetime. It must stay above the wheel.
  ScreenWidthScope screen{1920};
  CSePa_ColorWheel wheel{nullptr};
};

TEST_F(PainterColorWheel, RedIsUpBlueLowerLeftGreenLowerRight) {
  Build(232, QColor(0, 0, 0, 0));
  EXPECT_EQ(label()->Radius(), 100);
  const QPoint c = label()->Centre();
  // Five pixels inside the radius of 100, close to the rim but clear of its edge. The tolerance of
  // 30 per channel below allows for that distance and for rounding to whole pixels.
  const double r = 95.0;
  const struct {
    const char *name;
    double degrees;
    QColor expected;
  } cases[] = {{"top", 90, QColor(255, 0, 0)}, {"lower left", 210, QColor(0, 0, 255)},
               {"lower right", 330, QColor(0, 255, 0)}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    const double a = k.degrees * M_PI / 180.0;
    // Angles run counter-clockwise while view y grows downwards, hence the minus on the sine. At
    // 210 degrees the sample lies about 82 pixels left of the centre and 47 below it.
    const QColor got = At(QPoint(c.x() + qRound(r * std::cos(a)), c.y() - qRound(r * std::sin(a))));
    EXPECT_NEAR(got.red(), k.expected.red(), 30);
    EXPECT_NEAR(got.green(), k.expected.green(), 30);
    EXPECT_NEAR(got.blue(), k.expected.blue(), 30);
  }
  EXPECT_EQ(At(c), QColor(255, 255, 255));
  // Outside the disc (the 16-pixel margin) the disc is transparent.
  EXPECT_EQ(At(QPoint(2, 2)).alpha(), 0);
}

TEST_F(PainterColorWheel, TheGratingHasThirtySectorsAndSixRings) {
  Build(232, QColor(0, 0, 0, 0));
  wheel.GratingButton()->setChecked(true);
  // The handler is called by hand because setChecked emits toggled() but never clicked(). The
  // button state is set first, as it would be after a real click.
  wheel.OnGrating();
  ASSERT_EQ(label()->ImageIndex(), 1);
  const QPoint c = label()->Centre();
  std::set<QRgb> sectors;
  // Half-degree steps move about 0.7 pixels at radius 80, so no sector is skipped, and the set
  // drops repeats. A blended colour on a sector border would raise the count above 30, so this
  // also demands hard edges.
  for (int i = 0; i < 720; ++i) {
    const double a = i * M_PI / 360.0;
    sectors.insert(At(QPoint(c.x() + qRound(80 * std::cos(a)), c.y() - qRound(80 * std::sin(a)))).rgb());
  }
  EXPECT_EQ(sectors.size(), 30u);
  std::set<QRgb> rings;
  // Walks straight up from the centre, one column to the right, and stays just inside the radius
  // of 100. The white innermost ring counts as one of the six.
  for (int d = 0; d < 100; ++d) rings.insert(At(QPoint(c.x() + 1, c.y() - d)).rgb());
  EXPECT_EQ(rings.size(), 6u);
}

TEST_F(PainterColorWheel, TheMarkSitsAtTheMeanOfEquallyClosePixels) {
  // White lies only at the centre of the smooth disc.
  Build(232, QColor(255, 255, 255));
  EXPECT_EQ(label()->Mark(), label()->Centre());
  // On the grating disc the whole innermost ring is white: its mean is the centre.
  wheel.GratingButton()->setChecked(true);
  wheel.OnGrating();
  // The mean of many pixel positions is rounded to a whole pixel, so a total offset of one is
  // accepted here, unlike the exact match on the smooth disc.
  EXPECT_LE((label()->Mark() - label()->Centre()).manhattanLength(), 1);
  // Dark red is brightened first and lands in the middle of the red rim cell, straight up.
  wheel.SetColor(4, QColor(128, 0, 0));
  EXPECT_LE(std::abs(label()->Mark().x() - label()->Centre().x()), 1);
  EXPECT_LT(label()->Mark().y(), label()->Centre().y() - 80);
  // Black and transparent colours get no mark.
  wheel.SetColor(4, QColor(0, 0, 0));
  // The point (0, 0) stands for "no mark". It cannot be mistaken for a real one, because the
  // label's corner lies in the margin outside the disc.
  EXPECT_EQ(label()->Mark(), QPoint(0, 0));
}

TEST_F(PainterColorWheel, ASmallLabelStaysTransparentAndPicksNothing) {
  Build(30, QColor(255, 0, 0));
  EXPECT_LT(label()->Radius(), 0);
  EXPECT_EQ(At(QPoint(15, 15)).alpha(), 0);
  EXPECT_EQ(label()->Mark(), QPoint(0, 0));
  // The press goes to the middle of the label, where a larger wheel would pick white. With a
  // negative radius even that point must yield no signal.
  QSignalSpy picks(&wheel, &CSePa_ColorWheel::SigColorSelect);
  Press(QPoint(15, 15));
  EXPECT_TRUE(picks.isEmpty());
}

TEST_F(PainterColorWheel, APickAnnouncesTheIdAndColourThenCloses) {
  Build(232, QColor(0, 0, 0, 0));
  // One list collects both signals, since two separate spies would give their counts but not which
  // came first.
  QList<QString> order;
  QColor picked;
  int id = -1;
  QObject::connect(&wheel, &CSePa_ColorWheel::SigColorSelect, [&](int i, const QColor &c) {
    order << QStringLiteral("select");
    id = i;
    picked = c;
  });
  QObject::connect(&wheel, &CSePa_ColorWheel::SigClose, [&] { order << QStringLiteral("close"); });
  // A press on the margin picks nothing.
  Press(QPoint(3, 3));
  EXPECT_TRUE(order.isEmpty());
  Press(label()->Centre());
  EXPECT_EQ(order, (QList<QString>{QStringLiteral("select"), QStringLiteral("close")}));
  // The id is the one Build handed to SetColor; the wheel only carries it along so that the
  // receiver knows which colour was being chosen.
  EXPECT_EQ(id, 4);
  EXPECT_EQ(picked, QColor(255, 255, 255, 255));
  order.clear();
  wheel.CloseButton()->click();
  EXPECT_EQ(order, QList<QString>{QStringLiteral("close")});
}

// ---- central controls ----

TEST_F(PainterWindow, TheCentralPagesOpenAndEscapeLeavesThem) {
  CSePa_CentralControls *central = window->CentralControls();
  QSignalSpy stops(central, &CSePa_CentralControls::SigStopPainting);
  QSignalSpy updates(central, &CSePa_CentralControls::SigUpdate);
  QSignalSpy zoomMin(central, &CSePa_CentralControls::SigZoomMin);
  QColor announced;
  int announcedId = -1;
  QObject::connect(central->ColorWheel(), &CSePa_ColorWheel::SigColorSelect, [&](int i, const QColor &c) {
    announcedId = i;
    announced = c;
  });
  central->OnOpenColorWheel(9, QColor(255, 0, 0));
  EXPECT_EQ(central->CurrentPage(), CSePa_CentralControls::ePAGE_COLOR_WHEEL);
  EXPECT_TRUE(central->EscapeShortcut()->isEnabled());
  EXPECT_FALSE(central->IsImageMode());
  // Opening a page has to stop painting exactly once, and the last update it announces carries no
  // flags.
  EXPECT_EQ(stops.size(), 1);
  EXPECT_EQ(updates.last().at(0).toUInt(), 0u);
  EXPECT_EQ(central->ColorWheel()->ColorId(), 9);
  // A pick from the wheel comes back with its id and returns to the canvas.
  central->ColorWheel()->OnColorSelect(QColor(10, 200, 30));
  EXPECT_EQ(announcedId, 9);
  EXPECT_EQ(announced, QColor(10, 200, 30));
  EXPECT_EQ(central->CurrentPage(), CSePa_CentralControls::ePAGE_IMAGE);
  EXPECT_FALSE(central->EscapeShortcut()->isEnabled());
  // The texture page, left by Escape.
  central->OnOpenSelector(805);
  EXPECT_EQ(central->CurrentPage(), CSePa_CentralControls::ePAGE_SELECTOR);
  // Emitting activated() runs the connected slot without key focus and regardless of the enabled
  // state, which is why isEnabled() is checked separately.
  emit central->EscapeShortcut()->activated();
  EXPECT_EQ(central->CurrentPage(), CSePa_CentralControls::ePAGE_IMAGE);
  // Perspective picks: the same mode does nothing, 3 disables Escape.
  stops.clear();
  central->OnPickPerspective(1);
  EXPECT_EQ(stops.size(), 1);
  // This spy is not cleared beforehand, so a count of one also proves that opening the wheel and
  // the selector page requested no zoom reset.
  EXPECT_EQ(zoomMin.size(), 1);
  EXPECT_TRUE(central->EscapeShortcut()->isEnabled());
  central->OnPickPerspective(1);
  EXPECT_EQ(stops.size(), 1);
  EXPECT_EQ(zoomMin.size(), 1);
  central->OnPickPerspective(3);
  EXPECT_EQ(central->PickMode(), 3);
  EXPECT_FALSE(central->EscapeShortcut()->isEnabled());
  // Closing without a page still returns to the canvas and announces it.
  updates.clear();
  central->OnCloseCentralControls();
  EXPECT_EQ(central->PickMode(), 0);
  ASSERT_EQ(updates.size(), 1);
}

TEST_F(PainterWindow, OpeningAPageStopsPaintingAndLocksTheTools) {
  bool result = false;
  bool stopped = false, locked = false;
  ShowAndRun(-1, [&] {
    window->PaintControls()->ToolButton(0)->click();
    window->CentralControls()->OnOpenSelector(800);
    // Both values are read while the page is still open, because closing it changes the state
    // again. Mode 0 means no tool is active.
    stopped = window->Painter()->Mode() == 0 && !window->PaintControls()->ToolButton(0)->isChecked();
    locked = !window->PaintControls()->ToolButton(0)->isEnabled();
    window->CentralControls()->OnCloseCentralControls();
  }, &result);
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(locked);
}

// ---- mask display controls ----

TEST_F(PainterWindow, TheOpacityKeysForceTransparencyOrOpacityUntilPressedAgain) {
  CSePa_MaskDisplayControls *display = window->MaskDisplayControls();
  display->OpacitySlider()->SetValueRel(0.3f);
  EXPECT_FLOAT_EQ(display->OverlayOpacity(), 0.3f);
  const struct {
    const char *keys;
    float opacity;
    bool forced;
  } cases[] = {{"n", 0.0f, true}, {"nn", 0.3f, false}, {"ns", 1.0f, true}, {"s", 1.0f, true},
               {"sn", 0.0f, true}, {"ss", 0.3f, false}};
  // Each string is a key sequence starting from no override. In "ns" the first key forces 0 and
  // the second switches straight to 1, while "nn" releases the override and the slider's 0.3
  // counts again.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keys);
    for (const char *k = c.keys; *k != 0; ++k) {
      if (*k == 'n') display->OnOpacityOverwriteMin();
      else display->OnOpacityOverwriteMax();
    }
    display->Update();
    EXPECT_FLOAT_EQ(display->OverlayOpacity(), c.opacity);
    EXPECT_EQ(display->OpacitySlider()->IsEnabled(), !c.forced);
    // Clears the override whichever end is forced. From the minimum, two presses go to maximum and
    // then off. From the maximum they go off and on again, so the next line presses once more.
    if (display->IsOverwriteOn()) display->OnOpacityOverwriteMax(), display->OnOpacityOverwriteMax();
    if (display->IsOverwriteOn()) display->OnOpacityOverwriteMax();
    ASSERT_FALSE(display->IsOverwriteOn());
  }
}

TEST_F(PainterWindow, EightMaskColoursAndWhiteOutsideThem) {
  const QColor colours[] = {{255, 255, 255}, {255, 32, 32}, {255, 165, 32}, {224, 224, 32},
                            {32, 192, 32},   {48, 224, 224}, {64, 64, 255}, {192, 32, 192}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(CSePa_MaskDisplayControls::ColorOf(i), colours[i]) << i;
  EXPECT_EQ(CSePa_MaskDisplayControls::ColorOf(8), QColor(Qt::white));
  EXPECT_EQ(CSePa_MaskDisplayControls::ColorOf(-1), QColor(Qt::white));
  CSePa_MaskDisplayControls *display = window->MaskDisplayControls();
  QSignalSpy updates(display, &CSePa_MaskDisplayControls::SigUpdate);
  // Index 3 is already the current colour, so selecting it again must not trigger an update.
  display->OnMaskColorChanged(3);
  EXPECT_TRUE(updates.isEmpty());
  display->ColorButton(6)->click();
  EXPECT_EQ(display->MaskColorIndex(), 6);
  EXPECT_EQ(updates.size(), 1);
}

TEST_F(PainterWindow, StoredDisplayValuesAreKeptInRange) {
  CSePa_MaskDisplayControls *display = window->MaskDisplayControls();
  const struct {
    QVariant opacity, color;
    float expectedOpacity;
    int expectedColor;
  } cases[] = {{0.25, 5, 0.25f, 5},   {1.7, 12, 1.0f, 7},  {-0.2, -3, 0.0f, 0},
               {QStringLiteral("x"), QStringLiteral("y"), 0.5f, 3}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.opacity.toString().toStdString());
    // Without the reset, a value from the previous case could survive. The last case relies on it:
    // unreadable text must leave the defaults 0.5 and 3, while 1.7 and 12 are clamped to 1.0 and
    // 7.
    display->Reset();
    QSettings settings(dir.filePath(QStringLiteral("d.ini")), QSettings::IniFormat);
    settings.clear();
    settings.setValue(QStringLiteral("MaskDisplayControls/m_fMaskOpacity"), c.opacity);
    settings.setValue(QStringLiteral("MaskDisplayControls/m_iMaskColor"), c.color);
    display->tLoad(&settings);
    EXPECT_FLOAT_EQ(display->MaskOpacity(), c.expectedOpacity);
    EXPECT_EQ(display->MaskColorIndex(), c.expectedColor);
    EXPECT_TRUE(display->ColorButton(c.expectedColor)->isChecked());
  }
}

TEST_F(PainterWindow, TheOpacityKeyComesFromTheShortcutFile) {
  const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
  {
    // The inner block matters: QSettings writes its changes to disk at the latest when destroyed,
    // so the file is complete before ShortcutSettings opens it.
    QSettings keys(file, QSettings::IniFormat);
    keys.setValue(QStringLiteral("SelectivePainter/toggleMaskOpacity"), QStringLiteral("M"));
    keys.setValue(QStringLiteral("SelectivePainter/zoomIn"), QStringLiteral("Ctrl+Up"));
  }
  ShortcutSettings settings(file);
  window->SetShortcuts(&settings);
  CSePa_MaskDisplayControls *display = window->MaskDisplayControls();
  ASSERT_NE(display->OverwriteMinShortcut(), nullptr);
  ASSERT_NE(display->OverwriteMaxShortcut(), nullptr);
  EXPECT_EQ(display->OverwriteMinShortcut()->key(), QKeySequence(Qt::Key_M));
  // Only one key is configured; the shortcut for full opacity is derived from it by adding Shift.
  EXPECT_EQ(display->OverwriteMaxShortcut()->key(), QKeySequence(Qt::SHIFT | Qt::Key_M));
  emit display->OverwriteMaxShortcut()->activated();
  EXPECT_FLOAT_EQ(display->OverlayOpacity(), 1.0f);
  // The canvas got its zoom-in key, the unconfigured ones none.
  int zoomKeys = 0;
  // The comparison adds 1 for each match, so the sum reveals a missing key as well as one
  // registered twice.
  for (QShortcut *s : window->Canvas()->findChildren<QShortcut *>()) zoomKeys += s->key() == QKeySequence(Qt::CTRL | Qt::Key_Up);
  EXPECT_EQ(zoomKeys, 1);
}

// ---- gradient dialog and type pages ----

TEST(PainterGradientDialog, EightyEightButtonsInElevenRowsAndTheChoice) {
  ScreenWidthScope scope(1920);
  CGradientDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Selective Painter Gradient Window"));
  EXPECT_EQ(dialog.Gradient(), -1);
  // Asserted rather than expected, because the checks below dereference several of these buttons.
  for (int n = 1; n <= CGradientDialog::Count; ++n) ASSERT_NE(dialog.GradientButton(n), nullptr) << n;
  EXPECT_EQ(dialog.GradientButton(89), nullptr);
  EXPECT_EQ(dialog.GradientButton(0), nullptr);
  EXPECT_EQ(dialog.GradientButton(9)->objectName(), QStringLiteral("Gradient09"));
  EXPECT_EQ(dialog.GradientButton(9)->size(), QSize(72, 72));
  // Button 9 opens the second row.
  dialog.show();
  // Positions are compared only after show(), which applies the layout. Eight buttons share a row,
  // so 88 fill eleven rows and button 9 falls beneath button 1.
  EXPECT_EQ(dialog.GradientButton(9)->x(), dialog.GradientButton(1)->x());
  EXPECT_GT(dialog.GradientButton(9)->y(), dialog.GradientButton(8)->y());
  EXPECT_EQ(dialog.GradientButton(8)->y(), dialog.GradientButton(1)->y());
  emit dialog.GradientButton(9)->released();
  EXPECT_EQ(dialog.Gradient(), 9);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  dialog.show();
  dialog.CloseButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Rejecting keeps the earlier choice, so a caller has to look at result() before using
  // Gradient().
  EXPECT_EQ(dialog.Gradient(), 9);
}

TEST(PainterTypeStack, OnlyTheShownTypePageTakesHeight) {
  QWidget box;
  // Declared after its parent, the stack is destroyed first and detaches itself, so the box does
  // not delete it a second time.
  CSePa_TypeControlStack stack(&box);
  for (int t = 0; t < 6; ++t) stack.AddTypePage(&box);
  ASSERT_EQ(stack.count(), 7);
  for (int i = 0; i < stack.count(); ++i) EXPECT_EQ(stack.widget(i)->objectName(), QStringLiteral("TypeControl"));
  stack.SetCurrentType(2);
  stack.ShowTypePage(true);
  // Index 0 is the page present before any type was added, so type t sits at index t + 1 and type
  // 2 is found at 3.
  EXPECT_EQ(stack.currentIndex(), 3);
  EXPECT_EQ(stack.widget(3)->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
  // A stacked widget sizes itself by its largest page. Ignored takes the hidden pages out of that
  // calculation, so a tall one cannot stretch the panel.
  EXPECT_EQ(stack.widget(0)->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
  stack.ShowTypePage(false);
  EXPECT_EQ(stack.currentIndex(), 0);
}

}  // namespace
}  // namespace SePaWindowTest
