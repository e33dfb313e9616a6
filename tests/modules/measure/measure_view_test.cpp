// The measure view's zoom model on a 4000 x 2000 result in a 1000 x 1000
// inner rectangle at a screen width of 2560: fitted 1000 x 500, 1:1 at zoom
// 4, at most zoom 60. Also the grid spacing, the slider mapping, the double
// click, the separate zoom states of result and reference and the overview.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QMouseEvent>

#include <cmath>

#include "tests/modules/measure/measure_fixture.h"

namespace {

using MeasureTest::MeasureDialog;

void ExpectRect(const QRectF &r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x(), x, 1e-6);
  EXPECT_NEAR(r.y(), y, 1e-6);
  EXPECT_NEAR(r.width(), w, 1e-6);
  EXPECT_NEAR(r.height(), h, 1e-6);
}

TEST_F(MeasureDialog, TheZoomModelOfAWidePictureInASquareView) {
  Open(4000, 2000);
  EXPECT_FLOAT_EQ(View()->ZoomFactorForPixelScale(1.0f), 4.0f);
  EXPECT_FLOAT_EQ(View()->MaxZoomFactor(), 60.0f);

  // Zoom 1: the whole picture, centred, fitted 1000 x 500.
  View()->SetZoomParamRel(QPointF(0.2, 0.9), 1.0f);
  EXPECT_EQ(View()->ZoomCenter(), QPointF(0.5, 0.5));
  ExpectRect(View()->ZoomArea(), 0, 0, 1, 1);
  ExpectRect(View()->ImageRect(), 4, 4 + 250, 1000, 500);
  EXPECT_FLOAT_EQ(View()->FitScale(), 0.25f);

  // Zoom 4 about the middle: one picture pixel on one screen pixel.
  View()->SetZoomParamRel(QPointF(0.5, 0.5), 4.0f);
  ExpectRect(View()->ImageRect(), 4 - 1500, 4 - 500, 4000, 2000);
  EXPECT_EQ(View()->ImageOffset(), QPointF(-1500, -500));
  ExpectRect(View()->ZoomArea(), 0.375, 0.25, 0.25, 0.5);
  EXPECT_FLOAT_EQ(View()->DisplayScale(), 1.0f);

  // A centre in the corner is held where the view shows the picture's corner.
  View()->SetZoomParamRel(QPointF(0.0, 0.0), 4.0f);
  EXPECT_NEAR(View()->ZoomCenter().x(), 0.125, 1e-6);
  EXPECT_NEAR(View()->ZoomCenter().y(), 0.25, 1e-6);
  ExpectRect(View()->ZoomArea(), 0, 0, 0.25, 0.5);

  // Requests beyond the limits are clamped.
  View()->SetZoomParamRel(QPointF(0.5, 0.5), 1000.0f);
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 60.0f);
  View()->SetZoomParamRel(QPointF(0.5, 0.5), 0.1f);
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 1.0f);
}

TEST_F(MeasureDialog, TheZoomSliderIsLogarithmicAndTheStepsMultiply) {
  Open(4000, 2000);
  View()->SetZoomRel(0.5f);
  EXPECT_NEAR(View()->ZoomFactor(), std::sqrt(60.0), 1e-3);
  EXPECT_NEAR(View()->ZoomRel(), 0.5f, 1e-5);
  View()->SetZoomRel(1.0f);
  EXPECT_NEAR(View()->ZoomFactor(), 60.0, 1e-3);
  View()->SetZoomRel(0.0f);
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 1.0f);

  for (int i = 0; i < 10; ++i) View()->OnZoomIn();
  EXPECT_NEAR(View()->ZoomFactor(), std::pow(1.1, 10), 1e-4);
  View()->OnZoomOut();
  EXPECT_NEAR(View()->ZoomFactor(), std::pow(1.1, 9), 1e-3);
  // A wheel step without direction zooms in.
  const float before = View()->ZoomFactor();
  View()->OnWheel(0);
  EXPECT_NEAR(View()->ZoomFactor(), before * 1.1f, 1e-4);
  View()->OnWheel(-120);
  EXPECT_NEAR(View()->ZoomFactor(), before, 1e-4);
  // At the top the steps stay at the maximum.
  View()->SetZoomRel(1.0f);
  View()->OnZoomIn();
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 60.0f);
  View()->OnZoom1To1();
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 4.0f);
}

TEST_F(MeasureDialog, ADoubleClickTogglesBetweenTheFittedPictureAndOneToOneAtThePoint) {
  Open(4000, 2000);
  // The fitted picture lies from (4, 254) to (1004, 754); (254, 379) is the
  // picture point (0.25, 0.25).
  View()->OnDoubleClick(QPointF(254, 379));
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 4.0f);
  EXPECT_NEAR(View()->ZoomCenter().x(), 0.25, 1e-6);
  EXPECT_NEAR(View()->ZoomCenter().y(), 0.25, 1e-6);
  View()->OnDoubleClick(QPointF(500, 500));
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 1.0f);
  // Beside the picture nothing happens.
  View()->OnDoubleClick(QPointF(500, 100));
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 1.0f);
  EXPECT_EQ(View()->ImagePosRel(QPointF(4, 254)), QPointF(0, 0));
}

TEST_F(MeasureDialog, APictureAsLargeAsTheViewToggledByDoubleClickStaysCentred) {
  Open(1000, 1000);
  EXPECT_FLOAT_EQ(View()->ZoomFactorForPixelScale(1.0f), 1.0f);
  View()->OnDoubleClick(QPointF(300, 700));
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 1.0f);
  EXPECT_EQ(View()->ZoomCenter(), QPointF(0.5, 0.5));
  ExpectRect(View()->ZoomArea(), 0, 0, 1, 1);
}

TEST_F(MeasureDialog, TheGridSpacingFollowsTheViewSizeTheGridSizeAndTheDisplayScale) {
  // Contents 600 x 400 (inner 592 x 392) showing a picture of the inner size
  // at zoom 1: display scale 1; lo 6, hi 80, t 0.25: 24.5 rounded to 25.
  Open(592, 392, 592, 392);
  EXPECT_FLOAT_EQ(View()->DisplayScale(), 1.0f);
  EXPECT_FLOAT_EQ(View()->GridSpacing(), 25.0f);
  EXPECT_NEAR(View()->GridSpacingRel().x(), 25.0 / 600.0, 1e-6);
  // The largest grid size: t = 1, spacing 80; twice the scale doubles it.
  Radar()->GridSizeSlider()->SetValueRel(1.0f);
  EXPECT_FLOAT_EQ(Radar()->GridSize(), 1.0f);
  EXPECT_FLOAT_EQ(View()->GridSpacing(), 80.0f);
  View()->SetZoomParamRel(QPointF(0.5, 0.5), 2.0f);
  EXPECT_FLOAT_EQ(View()->GridSpacing(), 160.0f);
}

TEST_F(MeasureDialog, WithoutAPictureTheZoomStaysFreeUntilAPictureArrives) {
  Open(0, 0);
  EXPECT_FLOAT_EQ(View()->MaxZoomFactor(), 0.0f);
  EXPECT_FLOAT_EQ(View()->ZoomRel(), 0.0f);
  EXPECT_TRUE(View()->DisplayImage().isNull());
  ExpectRect(View()->ImageRect(), 0, 0, 0, 0);
  EXPECT_EQ(View()->ImagePosRel(QPointF(10, 10)), QPointF(-1, -1));
  View()->OnZoomOut();
  EXPECT_LT(View()->ZoomFactor(), 1.0f);
  host.SetResult(400, 200);
  dialog->OnUpdate(15);
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 1.0f);
  EXPECT_FALSE(View()->DisplayImage().isNull());
}

TEST_F(MeasureDialog, ANullOrEmptyResultKeepsThePreviousPicture) {
  Open(400, 200);
  const QImage before = View()->DisplayImage().copy();
  struct Case {
    const char *name;
    bool null;
    int w, h;
  };
  const Case cases[] = {{"null pixels", true, 400, 200}, {"zero width", false, 0, 200}, {"zero height", false, 400, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    host.resultPixels = c.null ? nullptr : host.pixels.data();
    host.resultWidth = c.w;
    host.resultHeight = c.h;
    EXPECT_FALSE(View()->UpdateDisplayImage());
    dialog->OnUpdate(15);
    EXPECT_EQ(View()->DisplayImage(), before);
    EXPECT_FALSE(Radar()->Overview()->UpdateImage());
  }
}

TEST_F(MeasureDialog, ResultAndReferenceKeepTheirOwnZoom) {
  Open(4000, 2000);
  host.seriesSize = QSize(3000, 2000);
  View()->SetZoomParamRel(QPointF(0.3, 0.4), 8.0f);
  const QPointF resultCentre = View()->ZoomCenter();
  Top()->ShowReferenceSwitch()->click();  // a black 3000 x 2000 stands for the missing file
  ASSERT_TRUE(View()->ShowsReference());
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 1.0f);
  View()->SetZoomParamRel(QPointF(0.5, 0.5), 2.0f);
  EXPECT_FLOAT_EQ(View()->ZoomFactorOf(false), 8.0f);
  Top()->ShowReferenceSwitch()->click();
  ASSERT_FALSE(View()->ShowsReference());
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 8.0f);
  EXPECT_EQ(View()->ZoomCenter(), resultCentre);
  EXPECT_FLOAT_EQ(View()->ZoomFactorOf(true), 2.0f);
}

TEST_F(MeasureDialog, TheOverviewIsTheWholePictureAtItsOwnSizeAndFramesTheZoomArea) {
  Open(1200, 500);
  const QImage &overview = Radar()->Overview()->OverviewImage();
  ASSERT_FALSE(overview.isNull());
  const QSizeF contents = Radar()->Overview()->ContentsRectF().size();
  EXPECT_TRUE(overview.width() == qRound(contents.width()) || overview.height() == qRound(contents.height()));
  EXPECT_NEAR(double(overview.width()) / overview.height(), 1200.0 / 500.0, 0.05);
  View()->SetZoomParamRel(QPointF(0.5, 0.5), 4.0f);
  EXPECT_EQ(Radar()->Overview()->ZoomArea(), View()->ZoomArea());
  // A one-pixel-wide overview has no room for a picture.
  Radar()->Overview()->setMinimumSize(1, 1);
  Radar()->Overview()->SetMargin(0.0f);
  Radar()->Overview()->setFixedSize(1, 300);
  EXPECT_FALSE(Radar()->Overview()->UpdateImage());
}

TEST_F(MeasureDialog, DraggingInTheOverviewCentresTheView) {
  Open(4000, 2000);
  View()->SetZoomParamRel(QPointF(0.5, 0.5), 4.0f);
  MeasureModule::CRadarImage *overview = Radar()->Overview();
  const QRectF r = overview->ImageRect();
  ASSERT_FALSE(r.isEmpty());
  const QPointF at(r.x() + 0.3 * r.width(), r.y() + 0.6 * r.height());
  QMouseEvent press(QEvent::MouseButtonPress, at, overview->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(overview, &press);
  EXPECT_NEAR(View()->ZoomCenter().x(), 0.3, 1e-3);
  EXPECT_NEAR(View()->ZoomCenter().y(), 0.6, 1e-3);
  EXPECT_FLOAT_EQ(View()->ZoomFactor(), 4.0f);
}

}  // namespace
