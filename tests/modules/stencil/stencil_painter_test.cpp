// The stencil painter window, opened for real (modal) on a small picture:
// mouse and keyboard act through synthetic events while it runs, and the
// test ends it with Finish, the close button or a controlled close.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <functional>
#include <vector>

#include "kit/combo_box.h"
#include "kit/opacity_widgets.h"
#include "kit/slider.h"
#include "modules/stencil/stencil_painter.h"
#include "modules/viewers/shortcut_settings.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

// Exercises CStencilPainter through its buttons, view, sliders and shortcuts. Show blocks, so
// RunShown first queues a zero timer; the test body then runs from inside Show, the window is
// ended, and Show returns its result. Bodies name positions relative to the image, and At turns
// them into view pixels for the current zoom and centre, so a position must be computed again
// after Centre. Stencils and settings live in the painter and last from one RunShown to the next,
// until Clear resets them.
constexpr int kW = 400;
constexpr int kH = 300;

class StencilPainterTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Dark grey with a soft diagonal ramp and a few bright dust spots.
    pixels.resize(static_cast<size_t>(kW) * kH * 3);
    // The ramp peaks at 8000 + 20 * 698 + 1000 = 22960 in the corner (399, 299), far below the
    // 60000 of the spots, so a spot that is still there stands out clearly.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c)
          pixels[(static_cast<size_t>(y) * kW + x) * 3 + c] = static_cast<unsigned short>(8000 + 20 * (x + y) + 500 * c);
    // Each spot is a 5 x 5 square. The first lies at 0.3 of both sides (120 / 400 and 90 / 300),
    // where the tests put a stencil.
    for (const QPoint spot : {QPoint(120, 90), QPoint(300, 200)})
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          for (int c = 0; c < 3; ++c)
            pixels[(static_cast<size_t>(spot.y() + dy) * kW + spot.x() + dx) * 3 + c] = 60000;
    painter = std::make_unique<CStencilPainter>(nullptr);
  }
  void TearDown() override {
    painter.reset();
    EngineFixture::TearDown();
  }

  // Opens the painter, runs the body while it is shown, then ends it the
  // given way; returns what Show returned.
  bool RunShown(const std::function<void()> &body, const std::function<void()> &end = {}) {
    // The timer can fire only once Show runs its event loop. The lambda holds body and end by
    // reference, which works because Show does not return before the window has ended.
    QTimer::singleShot(0, painter.get(), [&] {
      // The move keys act only while the pointer counts as inside, and no real pointer takes part
      // here.
      painter->SetMouseInside(true);
      // An ASSERT that fails inside the body returns from the body alone; the window is still
      // ended below, so Show returns.
      body();
      if (end)
        end();
      else
        painter->Button(CStencilPainter::eFINISH)->click();
    });
    return painter->Show(pixels.data(), kW, kH);
  }
  CStencilLabel *View() const { return painter->View(); }
  // Brings an image position into the middle of the (zoomed) view.
  void Centre(const QPointF &imagePos) { View()->OnSetZoomCenter(imagePos); }
  QPoint At(const QPointF &imagePos) const { return View()->WidgetPosFromImage(imagePos).toPoint(); }
  // sendEvent delivers at once, so the effect can be checked on the next line. The last argument
  // is the button state after the event: a press includes its own button, a release no longer
  // does.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), View()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(View(), &event);
  }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, at, button, button);
    Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  // The view pixmap's pixel at an image position.
  QRgb Preview(QPoint imagePixel) {
    const QPixmap *pixmap = painter->CreatePixmap(0);
    return pixmap != nullptr ? pixmap->toImage().pixel(imagePixel) : 0u;
  }

  std::vector<unsigned short> pixels;
  std::unique_ptr<CStencilPainter> painter;
};

TEST_F(StencilPainterTest, ShowReportsHowTheWindowEnded) {
  // These calls queue nothing that would close a window, so Show has to refuse them at once or the
  // test would never finish.
  EXPECT_FALSE(painter->Show(nullptr, kW, kH));
  EXPECT_FALSE(painter->Show(pixels.data(), kW, 0));
  EXPECT_FALSE(painter->Show(pixels.data(), 0, kH));
  EXPECT_TRUE(RunShown([] {}));
  EXPECT_TRUE(RunShown([] {}, [&] {
    QCloseEvent close;
    QApplication::sendEvent(painter.get(), &close);
  }));
  // CloseControlled is the ending that makes Show return false; Finish and a plain close event
  // both give true.
  EXPECT_FALSE(RunShown([] {}, [&] { painter->CloseControlled(); }));
  // The hidden window keeps no image.
  EXPECT_EQ(painter->CreatePixmap(0), nullptr);
}

TEST_F(StencilPainterTest, ANewStencilClickCreatesGrabsAndSearchesIt) {
  RunShown([&] {
    ASSERT_TRUE(View()->IsEditable());  // the opening zooms until it is
    painter->Button(CStencilPainter::eNEW_STENCIL)->click();
    ASSERT_TRUE(painter->NewStencilMode());
    EXPECT_TRUE(painter->NewSizeSlider()->IsEnabled());
    const QPointF spot(120.5 / kW, 90.5 / kH);
    Centre(spot);
    // Press and release are sent apart, because the stencil is created on the press and the mode
    // must be off before the button comes up.
    Mouse(QEvent::MouseButtonPress, At(spot), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(painter->NewStencilMode());  // one stencil per press
    ASSERT_EQ(painter->GetStencilCount(), 1u);
    EXPECT_EQ(View()->GetSelectedIndex(), 0);
    Mouse(QEvent::MouseButtonRelease, At(spot), Qt::LeftButton, Qt::NoButton);
    const SStencil stencil = painter->GetStencil(0);
    EXPECT_TRUE(stencil.bFindBestMatch);
    EXPECT_NE(stencil.fPntSrcPosRel, stencil.fPntDstPosRel);
    // The dust spot is gone from the preview.
    EXPECT_LT(qRed(Preview(QPoint(120, 90))), 200);
    EXPECT_EQ(painter->CountBox()->title(), QStringLiteral("Korrektureinheiten  ( 1/500 )"));
    EXPECT_TRUE(painter->Button(CStencilPainter::eDELETE)->isEnabled());
    // The new stencil already has its source from the search, so there is nothing to ask for; the
    // button becomes enabled once the source has been placed by hand.
    EXPECT_FALSE(painter->Button(CStencilPainter::eBEST_MATCH)->isEnabled());
    // The right button shows the image without corrections while held.
    Mouse(QEvent::MouseButtonPress, At(QPointF(0.8, 0.2)), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(View()->ShowsUncorrected());
    EXPECT_GT(qRed(Preview(QPoint(120, 90))), 200);
    Mouse(QEvent::MouseButtonRelease, At(QPointF(0.8, 0.2)), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(View()->ShowsUncorrected());
    EXPECT_LT(qRed(Preview(QPoint(120, 90))), 200);
  });
}

TEST_F(StencilPainterTest, DraggingTheSourcePlacesItByHandAndShowsTheTicks) {
  RunShown([&] {
    painter->Button(CStencilPainter::eNEW_STENCIL)->click();
    Centre(QPointF(0.3, 0.3));
    Click(At(QPointF(0.3, 0.3)));
    ASSERT_EQ(painter->GetStencilCount(), 1u);
    const SStencil found = painter->GetStencil(0);
    // The source that the search found may lie outside the zoomed view, so it is centred before
    // its view position is taken.
    Centre(found.fPntSrcPosRel);
    const QPoint source = At(found.fPntSrcPosRel);
    const double r = View()->RadiusInWidget(found.fRadiusRel);
    // Whether a light mark (the picture there is dark grey) lies in the 3 x 3
    // pixels at 0.9 radius down and right of the source centre: outside its
    // circle, on a tick when there are ticks.
    const auto tickAt = [&](QPoint centre) {
      QImage shot(View()->size(), QImage::Format_ARGB32);
      View()->render(&shot);
      // 0.9 radius both ways is 0.9 * 1.41 = 1.27 radii from the centre, outside the circle but
      // inside the square around it.
      const QPoint at = centre + QPointF(0.9 * r, 0.9 * r).toPoint();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (qRed(shot.pixel(at + QPoint(dx, dy))) > 110) return true;
      return false;
    };
    // A source placed by the search has no ticks; they mark one placed by hand.
    EXPECT_FALSE(tickAt(source));
    Mouse(QEvent::MouseMove, source, Qt::NoButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, source, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, source + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(tickAt(source + QPoint(20, 0)));
    Mouse(QEvent::MouseButtonRelease, source + QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
    const SStencil moved = painter->GetStencil(0);
    EXPECT_FALSE(moved.bFindBestMatch);
    EXPECT_GT(moved.fPntSrcPosRel.x(), found.fPntSrcPosRel.x());
    EXPECT_DOUBLE_EQ(moved.fPntDstPosRel.x(), found.fPntDstPosRel.x());
    // Still selected after the release, with its ticks; the best-match button is offered.
    const QPoint placed = At(moved.fPntSrcPosRel);
    EXPECT_TRUE(tickAt(placed));
    EXPECT_TRUE(painter->Button(CStencilPainter::eBEST_MATCH)->isEnabled());
    // Best match again: searched, no ticks.
    painter->Button(CStencilPainter::eBEST_MATCH)->click();
    EXPECT_TRUE(painter->GetStencil(0).bFindBestMatch);
    Centre(painter->GetStencil(0).fPntSrcPosRel);
    EXPECT_FALSE(tickAt(At(painter->GetStencil(0).fPntSrcPosRel)));
  });
}

// A full list offers no new stencil; an empty one nothing that needs stencils.
TEST_F(StencilPainterTest, TheButtonsFollowTheNumberOfStencils) {
  for (unsigned i = 0; i < 500; ++i) {
    SStencil stencil;
    // A grid of 25 columns and 20 rows spreads the stencils over the picture: i = 499 gives column
    // 24 and, by integer division, row 19, so the position is (24.5 / 25, 19.5 / 20) = (0.98,
    // 0.975).
    stencil.fPntDstPosRel = QPointF((i % 25 + 0.5) / 25.0, (i / 25 + 0.5) / 20.0);
    painter->SetStencil(i, stencil);
  }
  RunShown([&] {
    EXPECT_EQ(painter->CountBox()->title(), QStringLiteral("Korrektureinheiten  ( 500/500 )"));
    EXPECT_FALSE(painter->Button(CStencilPainter::eNEW_STENCIL)->isEnabled());
    for (auto which : {CStencilPainter::eRECALC_ALL, CStencilPainter::eDELETE_ALL, CStencilPainter::eEXPORT})
      EXPECT_TRUE(painter->Button(which)->isEnabled()) << which;
  });
  painter->Clear();
  RunShown([&] {
    EXPECT_EQ(painter->CountBox()->title(), QStringLiteral("Korrektureinheiten  ( 0/500 )"));
    EXPECT_TRUE(painter->Button(CStencilPainter::eNEW_STENCIL)->isEnabled());
    for (auto which : {CStencilPainter::eRECALC_ALL, CStencilPainter::eDELETE_ALL, CStencilPainter::eEXPORT})
      EXPECT_FALSE(painter->Button(which)->isEnabled()) << which;
    for (auto which : {CStencilPainter::eIMPORT, CStencilPainter::eFINISH})
      EXPECT_TRUE(painter->Button(which)->isEnabled()) << which;
  });
}

TEST_F(StencilPainterTest, ClearRestoresTheDefaultsButKeepsTheQuality) {
  // These settings are moved off their defaults first, so that Clear has something to undo. The
  // enum value is passed as the index, which fits only while the entry at that index carries the
  // same value.
  painter->QualityComboBox()->setCurrentIndex(CStencilPainter::eULTRAWIDERANGE);
  painter->Button(CStencilPainter::eVARIATION)->click();
  painter->Button(CStencilPainter::eSHOW_SOURCES)->click();
  painter->Button(CStencilPainter::eSTENCILS_ACTIVE)->click();
  painter->NewSizeSlider()->SetValueRel(1.0f);
  painter->SetStencil(0, SStencil());
  // Makes sure the changes took effect; otherwise the checks after Clear would prove nothing. The
  // slider's upper end, 1.0, stands for the largest radius, 0.05.
  ASSERT_FLOAT_EQ(painter->GetDefaultStencil().fRadiusRel, 0.05f);
  ASSERT_FALSE(painter->StencilsActive());

  painter->Clear();
  EXPECT_EQ(painter->GetStencilCount(), 0u);
  EXPECT_TRUE(painter->Button(CStencilPainter::eSTENCILS_ACTIVE)->isChecked());
  EXPECT_TRUE(painter->StencilsActive());
  EXPECT_FALSE(painter->Button(CStencilPainter::eVARIATION)->isChecked());
  EXPECT_FALSE(painter->ShowVariation());
  EXPECT_FALSE(painter->Button(CStencilPainter::eSHOW_SOURCES)->isChecked());
  EXPECT_FALSE(painter->ShowSources());
  EXPECT_FLOAT_EQ(painter->VariationIntensity(), 0.5f);
  EXPECT_FLOAT_EQ(painter->GetDefaultStencil().fRadiusRel, 0.025f);
  EXPECT_EQ(painter->StencilQuality(), CStencilPainter::eULTRAWIDERANGE);
  // A fresh window starts at "good".
  CStencilPainter fresh(nullptr);
  EXPECT_EQ(fresh.StencilQuality(), CStencilPainter::eGOOD);
  EXPECT_EQ(fresh.QualityComboBox()->currentData().value<CStencilPainter::EQualities>(), CStencilPainter::eGOOD);
}

TEST_F(StencilPainterTest, SizeKeysStepBothSlidersAndTheSelectedRadius) {
  RunShown([&] {
    painter->Button(CStencilPainter::eNEW_STENCIL)->click();
    Click(At(QPointF(0.5, 0.5)));
    ASSERT_TRUE(View()->HasSelection());
    painter->OnSizePlus();
    // One step equals a twentieth of the range between the smallest and the largest radius: (0.05
    // - 0.009) / 20 = 0.00205. The tolerance is about a tenth of a step.
    EXPECT_NEAR(painter->GetStencil(0).fRadiusRel, 0.025f + 0.00205f, 2e-4f);
    EXPECT_NEAR(painter->GetDefaultStencil().fRadiusRel, 0.025f + 0.00205f, 2e-4f);
    // With the step above this makes 31, far more than needed: 0.025 + 13 * 0.00205 already
    // exceeds 0.05, so both radii must stop at the limit.
    for (int i = 0; i < 30; ++i) painter->OnSizePlus();
    EXPECT_FLOAT_EQ(painter->GetStencil(0).fRadiusRel, 0.05f);
    EXPECT_FLOAT_EQ(painter->GetDefaultStencil().fRadiusRel, 0.05f);
  });
}

// The move keys: 1, 5 or 10 image pixels, only while the pointer is over
// the window; the zoom keys always.
TEST_F(StencilPainterTest, MoveKeysStepOneFiveOrTenPixelsOnlyWhileThePointerIsInside) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
  {
    // The inner block closes the file, so its text is on disk before ShortcutSettings is given the
    // path.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[StencilPainter]\nzoomIn=QKeySequence::ZoomIn\nmoveRight=Qt::Key_Right\nmoveDown=Qt::Key_Down\n");
  }
  ShortcutSettings settings(path);
  painter->createShortcuts(&settings);
  ASSERT_TRUE(painter->ShortcutsCreated());
  EXPECT_EQ(painter->Shortcut(QStringLiteral("newStencil")), nullptr);  // not configured
  // One configured key gives three shortcuts, one per step width; index 1 is the key with Shift.
  QShortcut *right[3] = {painter->Shortcut(QStringLiteral("moveRight"), 0),
                         painter->Shortcut(QStringLiteral("moveRight"), 1),
                         painter->Shortcut(QStringLiteral("moveRight"), 2)};
  for (QShortcut *shortcut : right) {
    ASSERT_NE(shortcut, nullptr);
    EXPECT_FALSE(shortcut->autoRepeat());
  }
  EXPECT_EQ(right[1]->key(), QKeySequence(Qt::SHIFT | Qt::Key_Right));
  RunShown([&] {
    painter->Button(CStencilPainter::eNEW_STENCIL)->click();
    Click(At(QPointF(0.5, 0.5)));
    ASSERT_TRUE(View()->HasSelection());
    const double x0 = painter->GetStencil(0).fPntDstPosRel.x();
    double expected = x0;
    const int steps[3] = {1, 5, 10};
    for (int m = 0; m < 3; ++m) {
      emit right[m]->activated();
      // Of 400 pixels, 1, 5 and 10 are 0.0025, 0.0125 and 0.025, which add up to 0.04 over the
      // loop.
      expected += steps[m] / static_cast<double>(kW);
      EXPECT_NEAR(painter->GetStencil(0).fPntDstPosRel.x(), expected, 1e-6) << m;
    }
    // From here the pointer counts as outside: expected is not advanced for the move key, while
    // the zoom key further down still acts.
    painter->SetMouseInside(false);
    emit right[0]->activated();
    EXPECT_NEAR(painter->GetStencil(0).fPntDstPosRel.x(), expected, 1e-6);
    const float zoom = View()->Zoom();
    emit painter->Shortcut(QStringLiteral("zoomIn"))->activated();
    EXPECT_GT(View()->Zoom(), zoom);
  });
}

}  // namespace
