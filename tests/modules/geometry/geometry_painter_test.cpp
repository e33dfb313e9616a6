// The geometry painter window and its view: drags and slider moves change
// only the preview until they end, the display mode reaches the engine
// preview, the buttons follow the list, the strength menu, the keys and the
// dialog's results.

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <vector>

#include "kit/slider.h"
#include "modules/geometry/geometry_painter.h"
#include "modules/viewers/shortcut_settings.h"
#include "tests/modules/fake_module_host.h"
#include "tests/modules/geometry/geometry_sets_fake.h"

namespace {

// A host whose current image is a 64 x 48 grey ramp.
class ImageHost : public FakeModuleHost {
 public:
  // Three values per pixel, 9216 in all. The factor 97 makes neighbouring values differ, so the
  // preview is not one flat colour.
  ImageHost() : pixels(static_cast<size_t>(3 * 64 * 48)) {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned short>((i * 97) % 65536);
    // With confirmations on, a question could wait for an answer that no one gives in a test.
    confirmations = false;
  }
  unsigned short *currentImage(int &width, int &height) const override {
    width = imageWidth;
    height = imageHeight;
    return const_cast<unsigned short *>(pixels.data());
  }
  std::vector<unsigned short> pixels;
  // Reported separately from the buffer so that a test can pretend the image changed size. They
  // may only shrink: more than 64 x 48 would reach beyond the pixels.
  int imageWidth = 64;
  int imageHeight = 48;
};

class GeometryPainterTest : public testing::Test {
 protected:
  // The painter is made per test with the host's window as its parent, and holds a pointer to the
  // sets. Both are members of the fixture and outlive it.
  void SetUp() override {
    painter = new CGeometryPainter(host.window());
    painter->SetSets(&sets);
    // As shown: the image recorded, the view at a working size, the pointer inside.
    painter->View()->SetImageSize(64, 48);
    painter->View()->resize(412, 312);
    // No real pointer is over the window in a test. Without this the engine preview gets no shapes
    // and the move keys do nothing.
    painter->SetMouseInside(true);
  }
  // Deleted here, while host and sets still exist; Qt then takes it off the parent's child list,
  // so the host's window does not delete it again.
  void TearDown() override { delete painter; }

  // The event is delivered before the call returns, so results can be checked at once. The first
  // button is the one that caused the event, the second argument the ones held afterwards: a drag
  // move has no cause but a held left button, a release the reverse.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), painter->View()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(painter->View(), &event);
  }
  // The live list of the view, which may be ahead of the stored sets during a drag.
  CGeometryList &List() { return painter->View()->List(); }
  QAbstractButton *Button(CGePaBottomControls::EButton which) { return painter->BottomControls()->Button(which); }

  ImageHost host;
  FakeGeometrySets sets;
  CGeometryPainter *painter = nullptr;
};

TEST_F(GeometryPainterTest, ADragMovesOnlyThePreviewAndTheReleaseStoresOnce) {
  Button(CGePaBottomControls::eADD_POS)->click();
  ASSERT_EQ(sets.changes, 1);
  ASSERT_TRUE(painter->View()->HasPreview());
  // Adding selects the new geometry; the hover step needs it idle.
  List().SetAllIdle();
  const QPoint centre = List().At(0).CenterOnScreen();
  Mouse(QEvent::MouseMove, centre + QPoint(3, 0), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(List().At(0).State(), CGeometry::eHOVER);
  // One press on the marker selects and grabs.
  Mouse(QEvent::MouseButtonPress, centre + QPoint(3, 0), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(List().At(0).State(), CGeometry::eMOVING);
  Mouse(QEvent::MouseMove, centre + QPoint(43, 20), Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, centre + QPoint(63, 30), Qt::NoButton, Qt::LeftButton);
  // The grab point is kept: pressed 3 pixels right of the centre and moved to 63, the centre
  // travels 60.
  EXPECT_EQ(List().At(0).CenterOnScreen(), centre + QPoint(60, 30));
  EXPECT_EQ(sets.changes, 1);
  // The list has moved, but the stored x is still the default until the release.
  EXPECT_EQ(sets.at(0)[6], 0.5f);
  Mouse(QEvent::MouseButtonRelease, centre + QPoint(63, 30), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(sets.changes, 2);
  EXPECT_EQ(List().At(0).State(), CGeometry::eSELECTED);
  EXPECT_FLOAT_EQ(sets.at(0)[6], List().At(0).Data().centreX.value);
  // The view is 412 pixels wide, so 60 pixels are at least 0.14 of the image width and the stored
  // x must pass 0.6.
  EXPECT_GT(sets.at(0)[6], 0.6f);
  // A press outside the rectangle and its handles deselects, without a store.
  Mouse(QEvent::MouseButtonPress, QPoint(8, 8), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(List().Selected(), -1);
  Mouse(QEvent::MouseButtonRelease, QPoint(8, 8), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(sets.changes, 2);
}

TEST_F(GeometryPainterTest, ASliderDragChangesThePreviewAndItsReleaseStoresOnce) {
  Button(CGePaBottomControls::eADD_NEG)->click();
  const int stored = sets.changes;
  GUI::CSlider *sharpness = painter->TopControls()->SharpnessSlider();
  // The slider's signals are emitted by hand in the order of a real drag: value changed while it
  // moves, control finished at its end.
  sharpness->SetValueRel(0.8f, true);
  emit sharpness->SigValueChanged();
  EXPECT_FLOAT_EQ(List().At(0).Data().sharpness.value, 0.8f);
  EXPECT_EQ(sets.changes, stored);
  emit sharpness->SigControlFinished();
  EXPECT_EQ(sets.changes, stored + 1);
  // Index 3 of a set is the sharpness.
  EXPECT_FLOAT_EQ(sets.at(0)[3], 0.8f);
  // Selecting another geometry loads its values into the sliders, storing nothing.
  Button(CGePaBottomControls::eADD_POS)->click();
  EXPECT_FLOAT_EQ(sharpness->ValueRel(), 0.5f);
  const int afterAdd = sets.changes;
  // From slot 1, the last used one, next wraps around to slot 0.
  Button(CGePaBottomControls::eSELECT_NEXT)->click();
  EXPECT_EQ(List().Selected(), 0);
  EXPECT_FLOAT_EQ(sharpness->ValueRel(), 0.8f);
  // Loading values into the sliders must not count as an edit, or each change of selection would
  // store.
  EXPECT_EQ(sets.changes, afterAdd);
}

TEST_F(GeometryPainterTest, TheDisplayModeDecidesWhichSetsTheEnginePreviewGets) {
  Button(CGePaBottomControls::eADD_POS)->click();
  Button(CGePaBottomControls::eADD_NEG)->click();
  // Leaves exactly one geometry selected and none hovered, so the single mode has one shape to
  // show.
  List().SetAllIdle();
  List().SelectGeometry(1);
  const struct {
    CGePaBottomControls::EButton button;
    bool inside;
    // Single mode blanks set 0 with direction 0 instead of leaving it out. With the pointer
    // outside, even the all mode gives no shapes.
    std::vector<float> directions;  // of sets 0 and 1; empty: no shapes at all
  } cases[] = {{CGePaBottomControls::eSHOW_NONE, true, {}},
               {CGePaBottomControls::eSHOW_SINGLE, true, {0.0f, 2.0f}},
               {CGePaBottomControls::eSHOW_ALL, true, {1.0f, 2.0f}},
               {CGePaBottomControls::eSHOW_ALL, false, {}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    // Set before the click, because the click is the last thing to refresh the preview that is
    // read below.
    painter->SetMouseInside(c.inside);
    Button(c.button)->click();
    const std::vector<float> &shown = painter->View()->LastPreviewSets();
    if (c.directions.empty()) {
      EXPECT_TRUE(shown.empty());
    } else {
      // 32 sets of 8 floats, so the directions of sets 0 and 1 are at 0 and 8. Asserted, since the
      // next line indexes into it.
      ASSERT_EQ(shown.size(), 256u);
      EXPECT_EQ((std::vector<float>{shown[0], shown[8]}), c.directions);
    }
  }
}

TEST_F(GeometryPainterTest, TheButtonsFollowTheList) {
  using B = CGePaBottomControls;
  // One flag per button in enum order, then the strength slider standing for the sliders.
  const auto enabled = [&] {
    std::vector<bool> state;
    for (int b = 0; b < B::eBUTTONS; ++b) state.push_back(Button(static_cast<B::EButton>(b))->isEnabled());
    state.push_back(painter->TopControls()->StrengthSlider()->IsEnabled());
    return state;
  };
  //                      reset finish +     -     inv   dup   del   invAll none  single all  next  prev  sliders
  painter->OnUpdate();
  // With an empty list only finishing, adding and the three display modes are possible.
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true, false, false, false, false, true, true, true, false, false, false}));
  Button(B::eADD_POS)->click();
  // One selected geometry enables everything except next and previous, which need a second one to
  // go to.
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, true, false, false, true}));
  Button(B::eADD_POS)->click();
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, true, true, true, true}));
}

TEST_F(GeometryPainterTest, TheStrengthMenuOpensOnlyOnTheCheckedSingleOrAllButton) {
  int menus = 0;
  QString ticked;
  QString choose = QStringLiteral("Darstellung stark");
  // Gets the menu when it is about to open and plays the user: it notes the ticked entry and
  // triggers the one named in choose.
  painter->BottomControls()->onStrengthMenu = [&](QMenu *menu) {
    ++menus;
    for (QAction *action : menu->actions()) {
      // Read before the trigger, so an entry chosen now is not taken for the one that was ticked
      // on opening.
      if (action->isChecked()) ticked = action->text();
      if (action->text() == choose) action->trigger();
    }
    // Fires once the menu's event loop runs and closes it; otherwise the test would hang in the
    // open menu.
    QTimer::singleShot(0, menu, &QMenu::close);
  };
  const auto rightClick = [&](CGePaBottomControls::EButton which) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(100, 100));
    QApplication::sendEvent(Button(which), &event);
  };
  rightClick(CGePaBottomControls::eSHOW_NONE);
  rightClick(CGePaBottomControls::eSHOW_ALL);  // not checked
  // Neither a mode without shapes nor an unchecked button opens the menu.
  EXPECT_EQ(menus, 0);
  Button(CGePaBottomControls::eSHOW_ALL)->click();
  rightClick(CGePaBottomControls::eSHOW_ALL);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(ticked, QStringLiteral("Darstellung normal"));
  EXPECT_FLOAT_EQ(painter->DisplayStrength(), 0.7f);
  Button(CGePaBottomControls::eSHOW_SINGLE)->click();
  choose.clear();  // dismissed
  rightClick(CGePaBottomControls::eSHOW_SINGLE);
  EXPECT_EQ(menus, 2);
  // The strength chosen on the all button is ticked here too: both modes share one value.
  EXPECT_EQ(ticked, QStringLiteral("Darstellung stark"));
  EXPECT_FLOAT_EQ(painter->DisplayStrength(), 0.7f);
}

TEST_F(GeometryPainterTest, MoveKeysComeFromTheShortcutFileAndActOnlyWithThePointerInside) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
  {
    // The inner block ends the life of ini, which writes the file before ShortcutSettings reads
    // it.
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("GeometryPainter/moveLeft"), QStringLiteral("Qt::Key_Left"));
    ini.setValue(QStringLiteral("GeometryPainter/deleteSelected"), QStringLiteral("Del"));
  }
  ShortcutSettings settings(file);
  painter->createShortcuts(&settings);
  QList<QShortcut *> shortcuts = painter->findChildren<QShortcut *>();
  // Asserted because the shortcuts are used by index below. The one at 1 adds Shift to the
  // configured key and moves by 5 pixels.
  ASSERT_EQ(shortcuts.size(), 4);
  EXPECT_EQ(shortcuts[1]->key(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
  Button(CGePaBottomControls::eADD_POS)->click();
  const QPoint centre = List().At(0).CenterOnScreen();
  const int stored = sets.changes;
  painter->SetMouseInside(false);
  // Emitting the signal goes round Qt's key handling, so it is the painter's own handler that has
  // to ignore the key while the pointer is outside.
  emit shortcuts[1]->activated();
  EXPECT_EQ(List().At(0).CenterOnScreen(), centre);
  painter->SetMouseInside(true);
  emit shortcuts[1]->activated();
  EXPECT_EQ(List().At(0).CenterOnScreen(), centre - QPoint(5, 0));
  // A key move has no release to wait for and stores at once, unlike a drag.
  EXPECT_EQ(sets.changes, stored + 1);
  emit shortcuts[3]->activated();  // deleteSelected
  EXPECT_EQ(List().Count(), 0);
}

TEST_F(GeometryPainterTest, ResetClearsAll32SetsAndStoresThat) {
  Button(CGePaBottomControls::eADD_POS)->click();
  Button(CGePaBottomControls::eADD_NEG)->click();
  Button(CGePaBottomControls::eRESET)->click();
  EXPECT_EQ(List().Count(), 0);
  // The fake's defaults are its filler: read back and written again as free slots.
  for (unsigned n = 0; n < 32; ++n) EXPECT_EQ(sets.at(n)[0], 0.0f) << n;
}

TEST_F(GeometryPainterTest, ShowReturns1WhenTheUserEndsItAnd0WithoutSetsOrWhenClosedByTheProgram) {
  // Without sets it returns at once; no timer is pending that could end a modal loop.
  EXPECT_EQ(painter->Show(nullptr, QStringLiteral("Tonemapping")), 0);
  FakeGeometrySets stored;
  stored.set(2, {2.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.3f, 0.3f});
  // Queued before Show, this runs inside the dialog's own event loop and ends it. The result
  // depends on how the dialog ends: reject and OnFinish give 1, CloseControlled gives 0.
  QTimer::singleShot(0, painter, &QDialog::reject);  // the close button
  EXPECT_EQ(painter->Show(&stored, QStringLiteral("Tonemapping")), 1);
  EXPECT_EQ(painter->TitleLabel()->text(), QStringLiteral("Tonemapping"));
  // Show has read the sets passed to it, which replace those given in SetUp.
  EXPECT_EQ(List().At(2).Data().type, SGeometryData::eNEGATIVE);
  QTimer::singleShot(0, painter, &CGeometryPainter::OnFinish);
  EXPECT_EQ(painter->Show(&stored, QString()), 1);
  QTimer::singleShot(0, painter, &GUI::CDialog::CloseControlled);
  EXPECT_EQ(painter->Show(&stored, QString()), 0);
  EXPECT_FALSE(painter->UpdateIfVisible());
}

TEST_F(GeometryPainterTest, AnImageOfAnotherSizeOrATinyViewLeavesThePreviewAsItWas) {
  Button(CGePaBottomControls::eADD_POS)->click();
  // Taken while no shapes are displayed, so it is the bare image to compare with.
  const QImage plain = painter->View()->PreviewImage();
  ASSERT_FALSE(plain.isNull());
  // Differs from the 64 x 48 recorded in the view, so the click on the all button changes the mode
  // but not the picture.
  host.imageWidth = 32;
  Button(CGePaBottomControls::eSHOW_ALL)->click();
  EXPECT_EQ(painter->View()->PreviewImage(), plain);
  host.imageWidth = 64;
  // The size fits again, and this update draws the shape that the mode chosen above asks for.
  painter->OnUpdate();
  const QImage shapes = painter->View()->PreviewImage();
  EXPECT_NE(shapes, plain);  // the shape shows now
  // A width of 12 leaves no room for an image, so the last picture stays.
  painter->View()->resize(12, 300);
  painter->OnUpdate();
  EXPECT_EQ(painter->View()->PreviewImage(), shapes);
}

TEST_F(GeometryPainterTest, TheTimerAdvancesTheMarkerPulseByTheClock) {
  double now = 1000.0;
  // The lambda reads now by reference, so the test moves time by changing the variable and never
  // has to wait.
  painter->SetClock([&] { return now; });
  painter->OnUpdate();
  painter->show();  // stamps the clock
  now += 700.0;
  // Called directly instead of through the running timer, so the phase depends on the clock alone:
  // 700 after the time stamped by show.
  painter->OnTimer();
  EXPECT_FLOAT_EQ(painter->View()->AnimationPhase(), 700.0f);
  now += 1500.0;
  painter->OnTimer();
  // 700 + 1500 = 2200 wraps at the pulse length of 2000 and leaves 200.
  EXPECT_FLOAT_EQ(painter->View()->AnimationPhase(), 200.0f);
  EXPECT_EQ(painter->Timer()->interval(), 100);
  painter->hide();
  // A hidden window has no marker to animate, so the timer stops with it.
  EXPECT_FALSE(painter->Timer()->isActive());
}

}  // namespace
