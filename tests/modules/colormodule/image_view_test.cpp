#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

#include "modules/colormodule/display_controls.h"
#include "tests/modules/colormodule/image_view_fixture.h"

namespace ColorModuleTest {
namespace {

TEST_F(ImageView, GeometryFitsCentresAndBoundsTheVisibleArea) {
  // 480 x 320 in 400 x 300: fitted 400 x 266.67 with 16.67 above and below;
  // the largest zoom is ten times 1:1 (1.2), so 12.
  const struct {
    const char *name;
    float zoom;
    QPointF centre;
    float expectedZoom;
    QRectF display;
    QRectF visible;
  } cases[] = {
      {"fitted, the centre ignored", 1.0f, {0.9, 0.1}, 1.0f, {0, 100.0 / 6, 400, 800.0 / 3}, {0, 0, 1, 1}},
      {"zoom 2 in the middle", 2.0f, {0.5, 0.5}, 2.0f, {-200, -350.0 / 3, 800, 1600.0 / 3},
       {0.25, 0.21875, 0.5, 0.5625}},
      {"zoom 2 at the top left edge", 2.0f, {0.0, 0.0}, 2.0f, {0, 0, 800, 1600.0 / 3}, {0, 0, 0.5, 0.5625}},
      {"zoom 2 past the bottom right", 2.0f, {3.0, 3.0}, 2.0f, {-400, -(1600.0 / 3 - 300), 800, 1600.0 / 3},
       {0.5, 0.4375, 0.5, 0.5625}},
      {"beyond the largest zoom", 1000.0f, {0.5, 0.5}, 12.0f, {-2200, -1450, 4800, 3200},
       {11.0 / 24, 1450.0 / 3200, 1.0 / 12, 300.0 / 3200}},
      {"below the fitted picture", 0.0f, {0.5, 0.5}, 1.0f, {0, 100.0 / 6, 400, 800.0 / 3}, {0, 0, 1, 1}},
  };
  QList<QRectF> areas;
  ShowAndRun([&] {
    Resize(400, 300);
    QObject::connect(View(), &CImage::SigSetZoomArea, [&](QRectF area) { areas << area; });
    for (const auto &c : cases) {
      SCOPED_TRACE(c.name);
      areas.clear();
      View()->SetZoomParamRel(c.centre, c.zoom);
      EXPECT_FLOAT_EQ(View()->Zoom(), c.expectedZoom);
      ExpectRect(View()->DisplayRect(), c.display, 1e-3);
      ExpectRect(View()->VisibleArea(), c.visible, 1e-5);
      // The radar hears of every change.
      ASSERT_EQ(areas.size(), 1);
      ExpectRect(areas.first(), c.visible, 1e-5);
      EXPECT_NEAR(View()->DisplayScale(), c.display.width() / kPictureW, 1e-4);
      EXPECT_NEAR(View()->FitScale(), 400.0 / kPictureW, 1e-4);
    }
    // Positions map into the picture and back to pixels, clamped at its edges.
    View()->SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
    EXPECT_TRUE(View()->IsInsideImage(QPointF(200, 150)));
    EXPECT_FALSE(View()->IsInsideImage(QPointF(200, 10)));  // the band above the picture
    EXPECT_NEAR(View()->ToImagePosRel(QPointF(100, 150)).x(), 0.25, 1e-9);
    EXPECT_LT(View()->ToImagePosRel(QPointF(200, 10)).y(), 0.0);
    EXPECT_EQ(View()->ToPixel(QPointF(0.5, 0.5)), QPoint(240, 160));
    EXPECT_EQ(View()->ToPixel(QPointF(1.5, -0.5)), QPoint(479, 0));
    // A centre that is not a number keeps the last one; so does such a zoom.
    View()->SetZoomParamRel(QPointF(0.3, 0.3), 3.0f);
    const QPointF centre = View()->Centre();
    View()->SetZoomParamRel(QPointF(kNaN, kNaN), kNaN);
    EXPECT_EQ(View()->Centre(), centre);
    EXPECT_FLOAT_EQ(View()->Zoom(), 3.0f);
  });
}

class ImageViewOnScreen : public ImageView, public ::testing::WithParamInterface<int> {
 protected:
  ImageViewOnScreen() : ImageView(GetParam()) {}
};

TEST_P(ImageViewOnScreen, ZoomStepsStopAtTheScreensLargestZoom) {
  // Ten, fifteen or twenty screen pixels per picture pixel.
  const float factor = GetParam() >= 3840 ? 20.0f : GetParam() >= 2560 ? 15.0f : 10.0f;
  ShowAndRun([&] {
    Resize(240, 160);  // half the picture: 1:1 is zoom 2
    EXPECT_FLOAT_EQ(View()->ZoomForScale(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(View()->MaxZoom(), 2.0f * factor);
    View()->ZoomIn();
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.1f);
    // Zooming out multiplies by the float 0.9090909, so in and out do not
    // quite come back.
    View()->ZoomOut();
    EXPECT_EQ(View()->Zoom(), 1.1f * 0.9090909f);
    View()->ZoomOut();
    EXPECT_EQ(View()->Zoom(), 1.0f);  // never below the fitted picture
    View()->Zoom1To1();
    EXPECT_FLOAT_EQ(View()->Zoom(), 2.0f);
    EXPECT_FLOAT_EQ(View()->DisplayScale(), 1.0f);
    for (int i = 0; i < 100; ++i) View()->ZoomIn();
    EXPECT_FLOAT_EQ(View()->Zoom(), 2.0f * factor);
    EXPECT_FLOAT_EQ(View()->DisplayScale(), factor);
    // The slider maps logarithmically: its middle is the geometric middle.
    View()->SetZoomFromSlider(0.5f);
    EXPECT_NEAR(View()->Zoom(), std::sqrt(2.0f * factor), 1e-3f);
    EXPECT_NEAR(View()->SliderFromZoom(), 0.5f, 1e-5f);
    View()->SetZoomFromSlider(kNaN);
    EXPECT_NEAR(View()->SliderFromZoom(), 0.5f, 1e-5f);
    View()->SetZoomFromSlider(2.0f);
    EXPECT_FLOAT_EQ(View()->Zoom(), 2.0f * factor);
    View()->SetZoomFromSlider(-1.0f);
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.0f);
    // A view larger than the picture: 1:1 would shrink it, so 1:1 is the fit.
    Resize(960, 640);
    EXPECT_FLOAT_EQ(View()->ZoomForScale(1.0f), 1.0f);
    View()->Zoom1To1();
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.0f);
  });
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, ImageViewOnScreen, ::testing::Values(1920, 2560, 3840));

TEST_F(ImageView, ADoubleClickZoomsToOneToOneThereAndASecondBackToTheFit) {
  ShowAndRun([&] {
    Resize(240, 160);
    QSignalSpy updates(View(), &CImage::SigUpdate);
    DoubleClick(QPoint(60, 40));
    EXPECT_FLOAT_EQ(View()->Zoom(), 2.0f);
    EXPECT_NEAR(View()->Centre().x(), 0.25, 1e-9);
    EXPECT_NEAR(View()->Centre().y(), 0.25, 1e-9);
    EXPECT_FALSE(updates.isEmpty());
    DoubleClick(QPoint(120, 80));
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.0f);
    // Beside the picture nothing happens.
    Resize(240, 240);
    DoubleClick(QPoint(120, 10));
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.0f);
  });
}

TEST_F(ImageView, AClickPicksOnceADragPansAndGreyIsRefused) {
  int picks = 0, afterDrag = -1, onGrey = -1, outside = -1;
  QColor picked;
  QPointF where;
  bool forbidden = false, pipette = false;
  ShowAndRun([&] {
    Resize(480, 320);  // one screen pixel per picture pixel
    List()->OnAddLayer();
    Layer(0)->OnPickSrcColor(true);
    QObject::connect(View(), &CImage::SigSetSrcColor, [&](QColor c, QPointF p) {
      ++picks;
      picked = c;
      where = p;
    });
    Move(QPointF(25, 165));
    pipette = QGuiApplication::overrideCursor() != nullptr && !ForbiddenCursorShown();
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(25, 165));
    // The pick ended the pick; start another and drag instead.
    EXPECT_FALSE(Layer(0)->IsPickingSource());
    Layer(0)->OnPickSrcColor(true);
    View()->SetZoomParamRel(QPointF(0.5, 0.5), 2.0f);
    QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(200, 160));
    Move(QPointF(150, 160), Qt::LeftButton);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(150, 160));
    afterDrag = picks;
    // 50 screen pixels of a 960 pixel wide picture to the right.
    EXPECT_NEAR(View()->Centre().x(), 0.5 + 50.0 / 960, 1e-6);
    EXPECT_NEAR(View()->Centre().y(), 0.5, 1e-6);
    // A grey pixel cannot be picked and shows the forbidden cursor.
    View()->SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
    Move(QPointF(455, 160));
    forbidden = ForbiddenCursorShown();
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(455, 160));
    // Nor can a saturated colour too dark to judge.
    Move(QPointF(455, 300));
    forbidden = forbidden && ForbiddenCursorShown();
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(455, 300));
    onGrey = picks;
    // Beside a letterboxed picture nothing is picked.
    Resize(480, 400);
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(100, 10));
    outside = picks;
    EXPECT_TRUE(Layer(0)->IsPickingSource());
    window->OnAbort();
  });
  EXPECT_TRUE(pipette);
  EXPECT_EQ(afterDrag, 1);
  EXPECT_EQ(onGrey, 1);
  EXPECT_EQ(outside, 1);
  EXPECT_TRUE(forbidden);
  EXPECT_EQ(picked, QColor(255, 0, 0));
  EXPECT_NEAR(where.x(), 25.0 / 480, 1e-9);
  EXPECT_NEAR(where.y(), 165.0 / 320, 1e-9);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ImageView, TheLoupeMagnifiesTheNeighbourhoodOnlyAtLowZoomWhilePickingTheSource) {
  ShowAndRun([&] {
    Resize(480, 320);
    window->DisplayControls()->m_iPMColor = 1;  // white over unpickable pixels
    List()->OnAddLayer();
    const CImage::CNestedCursorZoomLabel *loupe = View()->Loupe();
    EXPECT_EQ(loupe->size(), QSize(141, 141));
    EXPECT_TRUE(loupe->windowFlags().testFlag(Qt::ToolTip));
    EXPECT_TRUE(loupe->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Move(QPointF(60, 160));
    EXPECT_FALSE(loupe->isVisible());  // nothing is picked
    Layer(0)->OnPickSrcColor(true);
    Move(QPointF(60, 160));
    ASSERT_TRUE(loupe->isVisible());
    EXPECT_EQ(loupe->pos(), View()->mapToGlobal(QPoint(60, 160)) + QPoint(10, 10));
    EXPECT_EQ(loupe->Cells().pixelColor(3, 3), QColor(255, 0, 0));
    // At the blue stripe's right edge: blue up to column 359, then the grey
    // stripe, which cannot be picked and shows the pickable-mask colour.
    Move(QPointF(357, 160));
    for (int x = 0; x < 7; ++x) {
      SCOPED_TRACE(x);
      EXPECT_EQ(loupe->Cells().pixelColor(x, 3), x < 6 ? QColor(0, 0, 255) : QColor(255, 255, 255));
    }
    // Near the picture's edge the cells outside it stay black.
    Resize(480, 330);  // five rows of background above the picture
    Move(QPointF(60, 6));
    EXPECT_EQ(loupe->Cells().pixelColor(3, 0), QColor(0, 0, 0));
    EXPECT_EQ(loupe->Cells().pixelColor(3, 6), QColor(255, 0, 0));
    // The painted loupe: the centre cell enlarged, framed in white.
    const QImage painted = const_cast<CImage::CNestedCursorZoomLabel *>(loupe)->grab().toImage();
    EXPECT_EQ(painted.pixelColor(70, 130), QColor(255, 0, 0));
    EXPECT_EQ(painted.pixelColor(61, 70), QColor(255, 255, 255));
    EXPECT_EQ(painted.pixelColor(0, 70), QColor(255, 255, 255));
    // Five screen pixels per picture pixel still show it; more hide it.
    Resize(480, 320);
    View()->SetZoomParamRel(QPointF(0.1, 0.5), 5.0f);
    Move(QPointF(60, 160));
    EXPECT_TRUE(loupe->isVisible());
    View()->SetZoomParamRel(QPointF(0.1, 0.5), 5.5f);
    Move(QPointF(60, 160));
    EXPECT_FALSE(loupe->isVisible());
    View()->SetZoomParamRel(QPointF(0.1, 0.5), 1.0f);
    Move(QPointF(60, 160));
    EXPECT_TRUE(loupe->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(View(), &leave);
    EXPECT_FALSE(loupe->isVisible());
    Move(QPointF(60, 160));
    window->OnAbort();
    EXPECT_FALSE(loupe->isVisible());
  });
  EXPECT_FALSE(View()->Loupe()->isVisible());
}

TEST_F(ImageView, HoldingTheRightButtonShowsTheSource) {
  QColor during, after;
  QList<uint> flags;
  ShowAndRun([&] {
    Resize(480, 320);
    // A layer that turns the red stripe blue.
    List()->OnAddLayer();
    Layer(0)->OnPickSrcColor(true);
    List()->OnSetSrcColor(QColor(255, 0, 0), QPointF(0.1, 0.5));
    Layer(0)->Data().m_fDstHue = 0.6667f;
    window->OnUpdate(115);
    ASSERT_NE(View()->DisplayImage().pixelColor(20, 160), QColor(255, 0, 0));
    QObject::connect(View(), &CImage::SigUpdate, [&](uint f) { flags << f; });
    QTest::mousePress(View(), Qt::RightButton, {}, QPoint(20, 160));
    during = View()->DisplayImage().pixelColor(20, 160);
    QTest::mouseRelease(View(), Qt::RightButton, {}, QPoint(20, 160));
    after = View()->DisplayImage().pixelColor(20, 160);
    // The release of any button ends it.
    QTest::mousePress(View(), Qt::RightButton, {}, QPoint(20, 160));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(20, 160));
    EXPECT_NE(View()->DisplayImage().pixelColor(20, 160), QColor(255, 0, 0));
  });
  EXPECT_EQ(during, QColor(255, 0, 0));
  EXPECT_NE(after, QColor(255, 0, 0));
  EXPECT_EQ(flags, QList<uint>({2u, 2u, 2u, 2u}));
}

TEST_F(ImageView, TheDestinationWheelShowsAtFitAndTheZoomComesBack) {
  float during = 0.0f, afterWheel = 0.0f, after = 0.0f;
  bool wheelShown = false;
  QList<QColor> destinations;
  ShowAndRun([&] {
    Resize(480, 320);
    List()->OnAddLayer();
    Layer(0)->Data().m_bActive = true;
    View()->SetZoomParamRel(QPointF(0.3, 0.5), 3.0f);
    const QPointF centre = View()->Centre();
    Layer(0)->OnPickDstColor(true);
    during = View()->Zoom();
    wheelShown = View()->IsWheelMode() && View()->DisplayImage().width() == View()->DisplayImage().height();
    // In wheel mode neither the mouse wheel nor a double click zooms.
    QWheelEvent wheel(QPointF(240, 160), View()->mapToGlobal(QPointF(240, 160)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(View(), &wheel);
    DoubleClick(QPoint(85, 5));
    afterWheel = View()->Zoom();
    // The double click's clicks picked nothing: the wheel's black corner.
    EXPECT_TRUE(Layer(0)->IsPickingDestination());
    // A click into the wheel picks the destination and ends the pick.
    QObject::connect(View(), &CImage::SigSetDstColor, [&](QColor c, QPointF) { destinations << c; });
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(240, 60));
    after = View()->Zoom();
    EXPECT_EQ(View()->Centre(), centre);
    window->OnAbort();
  });
  EXPECT_TRUE(wheelShown);
  EXPECT_EQ(during, 1.0f);
  EXPECT_EQ(afterWheel, 1.0f);
  EXPECT_EQ(after, 3.0f);
  ASSERT_EQ(destinations.size(), 1);
  EXPECT_GT(destinations.first().hsvSaturationF(), 0.2f);
  EXPECT_FALSE(View()->IsWheelMode());
  EXPECT_FALSE(Layer(0)->IsPickingDestination());
}

TEST_F(ImageView, TheModifiedMaskOverlaysOnlyTheLayersColour) {
  QImage overlay, shown, hidden, picking;
  ShowAndRun([&] {
    Resize(480, 320);
    window->DisplayControls()->m_iMMColor = 6;  // blue
    List()->OnAddLayer();
    Layer(0)->OnPickSrcColor(true);
    picking = View()->grab().toImage();
    List()->OnSetSrcColor(QColor(0, 255, 0), QPointF(0.4, 0.5));
    Layer(0)->OnShowModifiedMask(true);
    overlay = View()->OverlayImage().copy();
    shown = View()->grab().toImage();
    Layer(0)->OnShowModifiedMask(false);
    hidden = View()->grab().toImage();
  });
  ASSERT_FALSE(overlay.isNull());
  ASSERT_EQ(overlay.size(), QSize(kPictureW, kPictureH));
  EXPECT_EQ(qAlpha(overlay.pixel(20, 160)), 0);     // red: outside the selection
  EXPECT_EQ(qAlpha(overlay.pixel(180, 160)), 255);  // green: changed
  EXPECT_EQ(qAlpha(overlay.pixel(420, 160)), 0);    // grey
  // Painted: the changed stripe in the overlay colour, the rest as it is;
  // once the mask is hidden the stripe shows its colour again.
  EXPECT_EQ(shown.pixelColor(180, 160), QColor(63, 63, 254));
  EXPECT_EQ(shown.pixelColor(20, 160), QColor(255, 0, 0));
  EXPECT_EQ(hidden.pixelColor(180, 160), QColor(0, 255, 0));
  // While a source colour is picked the grey stripe, which cannot be
  // picked, is covered in the pickable-mask colour (black).
  EXPECT_EQ(picking.pixelColor(420, 160), QColor(0, 0, 0));
  EXPECT_EQ(picking.pixelColor(180, 160), QColor(0, 255, 0));
}

}  // namespace
}  // namespace ColorModuleTest
