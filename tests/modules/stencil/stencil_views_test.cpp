// The stencil view's geometry and zoom and the overview's frame, over an
// owner that only tells the image size (the geometry never reads a pixel).

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include <cmath>

#include "kit/screen_scale.h"
#include "modules/stencil/stencil_radar_view.h"
#include "modules/stencil/stencil_view.h"

namespace {

class SizeOnlyOwner : public IStencilViewOwner, public IStencilRadarOwner {
 public:
  explicit SizeOnlyOwner(QSize imageSize) : size(imageSize) {}
  const quint16 *StencilImage() const override { return &pixel; }
  QSize StencilImageSize() const override { return size; }
  int StencilQuality() const override { return 1; }
  SStencil GetDefaultStencil() const override { return SStencil(); }
  const QPixmap *ViewPixmap() override { return nullptr; }
  bool MouseInside() const override { return true; }
  bool NewStencilMode() const override { return false; }
  bool ShowSources() const override { return false; }
  Helper::SImageRef RadarImage() const override { return Helper::SImageRef(&pixel, size); }
  const QPixmap *RadarPixmap() override { return nullptr; }
  QRectF VisibleRectRel() const override { return visible; }

  QSize size;
  QRectF visible{0.0, 0.0, 1.0, 1.0};
  mutable quint16 pixel = 0;
};

// A view whose inner rectangle (the widget less its 3-pixel margin) is
// innerWidth x innerHeight.
struct ViewFixture {
  ViewFixture(QSize image, int innerWidth, int innerHeight) : owner(image), view(nullptr, &owner) {
    view.resize(innerWidth + 6, innerHeight + 6);
    view.UpdateGeometry();
  }
  SizeOnlyOwner owner;
  CStencilLabel view;
};

TEST(StencilView, EditableOnlyWhenTheSmallestRadiusCoversSixPixels) {
  // 4000 x 3000 in 1000 x 600: fitted 800 x 600.
  ViewFixture f(QSize(4000, 3000), 1000, 600);
  EXPECT_NEAR(f.view.TargetRect().width(), 800.0, 1e-3);
  EXPECT_NEAR(f.view.TargetRect().height(), 600.0, 1e-3);
  EXPECT_NEAR(f.view.GetFitZoom(), 1.1111f, 1e-4f);
  const struct {
    int wheelSteps;
    float zoom;
    bool editable;
  } cases[] = {{0, 1.0f, false}, {1, 1.1f, false}, {2, 1.21f, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.wheelSteps);
    f.view.SetZoom(1.0f);
    f.view.UpdateGeometry();
    for (int i = 0; i < c.wheelSteps; ++i) f.view.OnWheel(120, QPoint(10, 10));
    EXPECT_NEAR(f.view.Zoom(), c.zoom, 1e-5f);
    EXPECT_EQ(f.view.IsEditable(), c.editable);
  }
  // The first zoom of an opening: just past the fit zoom.
  f.view.ZoomToFit();
  f.view.UpdateGeometry();
  EXPECT_NEAR(f.view.Zoom(), 1.2222f, 1e-3f);
  EXPECT_TRUE(f.view.IsEditable());
}

TEST(StencilView, WheelStepsStopAtOneAndAtTheLargestZoom) {
  ViewFixture f(QSize(4000, 3000), 1000, 600);
  f.view.OnWheel(-120, QPoint(0, 0));
  EXPECT_FLOAT_EQ(f.view.Zoom(), 1.0f);
  for (int i = 0; i < 200; ++i) f.view.OnWheel(120, QPoint(0, 0));
  const float largest = GUI::ZoomFactorMax() * 5.0f;  // 3000 / 600 is the larger ratio
  EXPECT_NEAR(f.view.Zoom(), largest, 1e-3f);
  EXPECT_NEAR(f.view.GetMaxZoom(), largest, 1e-3f);
  EXPECT_NEAR(f.view.GetZoomFraction(), 1.0f, 1e-5f);
  f.view.SetZoomFraction(0.0f);
  EXPECT_FLOAT_EQ(f.view.Zoom(), 1.0f);
}

TEST(StencilView, TheImageCoversTheViewWhenLargerAndStaysCentredWhenSmaller) {
  ViewFixture f(QSize(4000, 3000), 1000, 600);
  // At zoom 1 the narrower image is centred whatever the zoom centre.
  f.view.OnSetZoomCenter(QPointF(0.0, 0.0));
  f.view.UpdateGeometry();
  EXPECT_NEAR(f.view.TargetRect().left(), 3.0 + 100.0, 1e-3);
  EXPECT_NEAR(f.view.TargetRect().top(), 3.0, 1e-3);
  EXPECT_EQ(f.view.ZoomCenter(), QPointF(0.5, 0.5));
  // Zoomed 2x (1600 x 1200) and pushed far to the left and top: the image's
  // corner stays at the view's corner.
  f.view.SetZoom(2.0f);
  f.view.OnSetZoomCenter(QPointF(-3.0, -3.0));
  f.view.UpdateGeometry();
  EXPECT_NEAR(f.view.TargetRect().left(), 3.0, 1e-3);
  EXPECT_NEAR(f.view.TargetRect().top(), 3.0, 1e-3);
  EXPECT_NEAR(f.view.ZoomCenter().x(), 500.0 / 1600.0, 1e-6);
  EXPECT_NEAR(f.view.ZoomCenter().y(), 300.0 / 1200.0, 1e-6);
  const QRectF visible = f.view.GetVisibleRectRel();
  EXPECT_NEAR(visible.left(), 0.0, 1e-6);
  EXPECT_NEAR(visible.width(), 1000.0 / 1600.0, 1e-6);
  EXPECT_NEAR(visible.height(), 600.0 / 1200.0, 1e-6);
  // And to the far right and bottom.
  f.view.OnSetZoomCenter(QPointF(7.0, 7.0));
  f.view.UpdateGeometry();
  EXPECT_NEAR(f.view.TargetRect().right(), 1003.0, 1e-3);
  EXPECT_NEAR(f.view.TargetRect().bottom(), 603.0, 1e-3);
}

TEST(StencilView, PanningMovesTheCentreAndAPressBesideTheImageOnlyDeselects) {
  // A press above a wide image (drawn 1000 x 250, centred) only deselects.
  ViewFixture wide(QSize(400, 100), 1000, 750);  // 1000 x 250 drawn, centred
  wide.view.SetStencil(0, SStencil());
  wide.view.Slot(0).Destination().SetGrabbed(true);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(500, 20), QPointF(500, 20), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&wide.view, &press);
  EXPECT_FALSE(wide.view.HasSelection());
  EXPECT_FALSE(wide.view.IsPanning());

  // A left press on the image away from every stencil pans.
  ViewFixture f(QSize(400, 300), 1000, 750);
  f.view.SetZoom(2.0f);
  f.view.UpdateGeometry();
  const QPointF before = f.view.ZoomCenter();
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&f.view, &down);
  EXPECT_TRUE(f.view.IsPanning());
  QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), QPointF(200, 100), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&f.view, &move);
  EXPECT_LT(f.view.ZoomCenter().x(), before.x());
  EXPECT_DOUBLE_EQ(f.view.ZoomCenter().y(), before.y());
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(200, 100), QPointF(200, 100), Qt::LeftButton, Qt::NoButton,
                 Qt::NoModifier);
  QApplication::sendEvent(&f.view, &up);
  EXPECT_FALSE(f.view.IsPanning());
}

TEST(StencilView, WithoutImageNothingIsLaidOut) {
  ViewFixture f(QSize(0, 0), 500, 500);
  EXPECT_TRUE(f.view.TargetRect().isEmpty());
  EXPECT_EQ(f.view.ImagePosFromWidget(QPoint(100, 100)), QPointF(-1.0, -1.0));
  EXPECT_FALSE(f.view.IsEditable());
  EXPECT_FLOAT_EQ(f.view.GetMaxZoom(), 1.0f);
  EXPECT_FLOAT_EQ(f.view.GetFitZoom(), 1.0f);
  EXPECT_TRUE(f.view.GetVisibleRectRel().isNull());
}

// ---- the overview ----

struct RadarFixture {
  RadarFixture(QSize image, QSize widget) : owner(image), radar(nullptr, &owner) {
    radar.resize(widget);
    radar.UpdateGeometry();
  }
  SizeOnlyOwner owner;
  CStencilPainterRadarLabel radar;
};

TEST(StencilRadar, AWideImageIsCentredWithEqualBands) {
  RadarFixture f(QSize(400, 100), QSize(206, 206));
  // 200 x 200 of room: 200 x 50, bands of 78 above and below.
  EXPECT_DOUBLE_EQ(f.radar.TargetRect().width(), 200.0);
  EXPECT_DOUBLE_EQ(f.radar.TargetRect().height(), 50.0);
  EXPECT_DOUBLE_EQ(f.radar.TargetRect().top(), 78.0);
  EXPECT_DOUBLE_EQ(206.0 - f.radar.TargetRect().bottom(), 78.0);
  EXPECT_DOUBLE_EQ(f.radar.TargetRect().left(), 3.0);
}

TEST(StencilRadar, TheFrameSurroundsTheVisiblePartOrBecomesACross) {
  RadarFixture f(QSize(400, 300), QSize(206, 156));
  // Whole image visible: the frame lies one pixel inside its right and bottom edges.
  const QRectF whole = f.radar.FrameRect();
  EXPECT_DOUBLE_EQ(whole.left(), f.radar.TargetRect().left());
  EXPECT_DOUBLE_EQ(whole.top(), f.radar.TargetRect().top());
  EXPECT_DOUBLE_EQ(whole.right(), f.radar.TargetRect().right() - 1.0);
  EXPECT_DOUBLE_EQ(whole.bottom(), f.radar.TargetRect().bottom() - 1.0);
  // A visible part under 6 x 6 overview pixels: too small for a frame.
  f.owner.visible = QRectF(0.5, 0.5, 0.02, 0.02);
  EXPECT_LT(f.radar.FrameRect().width(), CStencilPainterRadarLabel::kSmallestFrame);
}

TEST(StencilRadar, APressBesideTheImageGivesACentreOutsideTheImage) {
  RadarFixture f(QSize(400, 100), QSize(206, 206));
  QPointF centre(-5, -5);
  QObject::connect(&f.radar, &CStencilPainterRadarLabel::SigSetZoomCenter, [&](QPointF c) { centre = c; });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(103, 10), QPointF(103, 10), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&f.radar, &press);
  EXPECT_TRUE(f.radar.IsDragging());
  EXPECT_NEAR(centre.x(), 0.5, 1e-9);
  EXPECT_LT(centre.y(), 0.0);
  // Without an image: (-1, -1).
  RadarFixture empty(QSize(0, 0), QSize(100, 100));
  EXPECT_EQ(empty.radar.RelPosFromWidget(QPoint(50, 50)), QPointF(-1.0, -1.0));
  EXPECT_TRUE(empty.radar.WidgetRectFromRel(QRectF(0, 0, 1, 1)).isNull());
}

}  // namespace
