#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <limits>

#include "modules/selectivepainter/central_controls.h"
#include "modules/selectivepainter/main_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "modules/selectivepainter/painter_radar.h"
#include "modules/selectivepainter/painter_scroll_area.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace SePaWindowTest {
namespace {

using D = CSePa_MaskDescription;

// The window prepared for painting without its dialog: the canvas is
// 400 x 300 view pixels over the 120 x 80 picture.
class PainterCanvas : public PainterWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window->Init(-1));
    canvas = window->Canvas();
    canvas->resize(400, 300);
    canvas->Update(1);
  }
  void TearDown() override { window->ReleaseBuffers(); }

  void Send(QEvent::Type type, Qt::MouseButton button, QPoint p) {
    QMouseEvent event(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &event);
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    Send(QEvent::MouseButtonPress, button, p);
    Send(QEvent::MouseButtonRelease, button, p);
  }

  CSePa_Image *canvas = nullptr;
};

TEST_F(PainterCanvas, AtZoomOneTheImageIsFittedAndCentred) {
  // 120 x 80 fitted into 400 x 300: 400 x 267, centred vertically (the
  // offset 16.5 rounds away from zero).
  EXPECT_EQ(canvas->DisplayRect(), QRect(0, 17, 400, 267));
  EXPECT_FLOAT_EQ(canvas->Zoom(), 1.0f);
  EXPECT_EQ(canvas->ZoomCentre(), QPointF(0.5, 0.5));
  EXPECT_NEAR(canvas->DisplayScale(), (400.0 / 120 + 267.0 / 80) / 2, 1e-5);
  EXPECT_DOUBLE_EQ(canvas->ZoomArea().width(), 1.0);
  // The maximum lets one image pixel grow to 10 view pixels.
  EXPECT_FLOAT_EQ(canvas->MaxZoomFactor(), 3.0f);
  EXPECT_FLOAT_EQ(canvas->ZoomFactorForScale(1.0f), 1.0f);
  EXPECT_EQ(canvas->ImagePixelPos(QPoint(0, 17)), QPoint(0, 0));
  EXPECT_EQ(canvas->ImagePixelPos(QPoint(399, 283)), QPoint(119, 79));
  EXPECT_EQ(canvas->ImagePixelPos(QPoint(-1, 5)), QPoint(-1, -1));
}

TEST_F(PainterCanvas, ZoomRequestsAreClampedAndNotANumberTakesTheLowerBound) {
  const struct {
    float request, zoom;
  } cases[] = {{0.5f, 1.0f}, {2.0f, 2.0f}, {100.0f, 3.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f},
               {-4.0f, 1.0f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.request);
    canvas->SetZoom(QPointF(0.5, 0.5), c.request);
    EXPECT_FLOAT_EQ(canvas->Zoom(), c.zoom);
  }
  // The zoom-out step is the float literal, one step below the float of 1/1.1.
  EXPECT_EQ(CSePa_Image::kZoomOutFactor, 0.9090909f);
  EXPECT_LT(CSePa_Image::kZoomOutFactor, static_cast<float>(1.0 / 1.1));
}

TEST_F(PainterCanvas, AZoomedImageCoversTheViewAndTheCentreStaysInItsBounds) {
  canvas->SetZoom(QPointF(0.0, 0.0), 2.0f);
  const QRect d = canvas->DisplayRect();
  EXPECT_EQ(d.size(), QSize(800, 534));
  // The top-left corner of the image sits on the view's corner, not inside.
  EXPECT_EQ(d.topLeft(), QPoint(0, 0));
  EXPECT_GT(canvas->ZoomCentre().x(), 0.0);
  canvas->SetZoom(QPointF(1.0, 1.0), 2.0f);
  EXPECT_EQ(canvas->DisplayRect().right(), 399);
  EXPECT_EQ(canvas->DisplayRect().bottom(), 299);
  EXPECT_NEAR(canvas->ZoomArea().width(), 0.5, 1e-3);
  // The slider maps the zoom logarithmically: the middle is the square root.
  canvas->SetZoomPosition(0.5f);
  EXPECT_NEAR(canvas->Zoom(), std::sqrt(3.0f), 1e-4);
  EXPECT_NEAR(canvas->ZoomPosition(), 0.5f, 1e-5);
}

TEST(PainterCanvasEmpty, WithoutAnImageTheGeometryIsEmpty) {
  ScreenWidthScope scope(1920);
  CSelectivePainter::SetImageProviders(nullptr, nullptr);
  CSelectivePainter window(nullptr);
  CSePa_Image *canvas = window.Canvas();
  canvas->resize(400, 300);
  canvas->Update(1);
  EXPECT_TRUE(canvas->DisplayRect().isEmpty());
  EXPECT_EQ(canvas->ZoomArea(), QRectF(0, 0, 0, 0));
  EXPECT_FLOAT_EQ(canvas->MaxZoomFactor(), 0.0f);
  EXPECT_EQ(canvas->RelativeImagePos(QPoint(10, 10)), QPointF(-1, -1));
  EXPECT_EQ(canvas->ImagePixelPos(QPoint(10, 10)), QPoint(-1, -1));
  canvas->SetZoom(QPointF(0.5, 0.5), std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(canvas->Zoom(), 0.0f);
}

TEST_F(PainterCanvas, DoubleClickAndOneToOneFollowTheirRules) {
  window->show();
  canvas->resize(400, 300);
  canvas->Update(1);
  // At zoom 1 a double click outside the image does nothing.
  canvas->OnDoubleClick(QPointF(1.2, 0.5));
  EXPECT_FLOAT_EQ(canvas->Zoom(), 1.0f);
  // Inside, it zooms to 1:1 around the point (here 1:1 is the fitted view).
  canvas->OnDoubleClick(QPointF(0.25, 0.25));
  EXPECT_FLOAT_EQ(canvas->Zoom(), canvas->ZoomFactorForScale(1.0f));
  canvas->SetZoom(QPointF(0.3, 0.3), 2.5f);
  canvas->OnDoubleClick(QPointF(0.9, 0.9));
  EXPECT_FLOAT_EQ(canvas->Zoom(), 1.0f);
  // With a perspective pick the wheel and zoom keys do nothing, 1:1 still works.
  window->CentralControls()->OnPickPerspective(1);
  canvas->OnZoomIn();
  canvas->OnWheel(120);
  EXPECT_FLOAT_EQ(canvas->Zoom(), 1.0f);
  window->CentralControls()->OnCloseCentralControls();
  canvas->OnZoomIn();
  EXPECT_FLOAT_EQ(canvas->Zoom(), 1.1f);
  canvas->OnZoomOut();
  // 1.1 x 0.9090909 lies just below 1: the lower bound.
  EXPECT_FLOAT_EQ(canvas->Zoom(), 1.0f);
  window->hide();
}

TEST_F(PainterCanvas, ABrushMoveRepaintsOnlyTheTwoBrushSquares) {
  Masks()->OnSelectMask(D(D::eSTANDARD, 1));
  window->PaintControls()->OnEdit(0);
  ASSERT_EQ(window->Painter()->Mode(), 1);
  QSignalSpy updates(canvas, &CSePa_Image::SigUpdate);
  Send(QEvent::MouseMove, Qt::NoButton, QPoint(100, 100));
  Send(QEvent::MouseMove, Qt::NoButton, QPoint(110, 104));
  ASSERT_GE(updates.size(), 2);
  EXPECT_EQ(updates.last().at(0).toUInt(), 0x24u);
  window->OnUpdate(0x24);
  const QRect oldSquare = canvas->OldBrushRect(), newSquare = canvas->NewBrushRect();
  ASSERT_FALSE(newSquare.isEmpty());
  const SSePa_BrushArea &brush = window->Painter()->BrushArea();
  const int side = qRound((brush.iSize + 40) * canvas->DisplayScale());
  EXPECT_EQ(newSquare.size(), QSize(side, side));
  EXPECT_EQ(canvas->LastRepaintRegion(),
            QRegion(oldSquare.adjusted(-2, -2, 2, 2)) + QRegion(newSquare.adjusted(-2, -2, 2, 2)));
  // With the preview changed as well the whole view is repainted.
  window->OnUpdate(0x25);
  EXPECT_TRUE(canvas->LastRepaintRegion().isEmpty());
}

TEST_F(PainterCanvas, PressAndReleaseStartAndEndThePainterBlocks) {
  const D selected(D::eSTANDARD, 1);
  Masks()->OnSelectMask(selected);
  // A stroke of the add brush paints the mask.
  window->PaintControls()->OnEdit(0);
  Send(QEvent::MouseMove, Qt::NoButton, QPoint(200, 150));
  window->OnUpdate(0x24);
  Send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(200, 150));
  EXPECT_EQ(window->Painter()->BlockState(), 1);
  QSignalSpy updates(canvas, &CSePa_Image::SigUpdate);
  Send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(200, 150));
  EXPECT_EQ(window->Painter()->BlockState(), 0);
  ASSERT_EQ(updates.size(), 1);
  EXPECT_EQ(updates.first().at(0).toUInt(), 1u);
  TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(selected);
  EXPECT_TRUE(mask.Param().bOccupied);
  EXPECT_GT(mask.Pixels()[40 * width + 60], 0);

  // Two presses of the fill tool at one position start one block only.
  window->PaintControls()->OnEdit(6);
  ASSERT_EQ(window->Painter()->Mode(), 8);
  updates.clear();
  Click(QPoint(50, 250));
  Click(QPoint(50, 250));
  ASSERT_EQ(updates.size(), 4);
  EXPECT_EQ(updates.at(1).at(0).toUInt(), 1u);
  EXPECT_EQ(updates.at(3).at(0).toUInt(), 0u);
  // A press outside the image starts nothing but is remembered.
  updates.clear();
  Click(QPoint(50, 5));
  EXPECT_EQ(canvas->LastPressPos(), QPoint(50, 5));
  EXPECT_EQ(updates.last().at(0).toUInt(), 0u);
}

TEST_F(PainterCanvas, TheRightButtonShowsTheUnpaintedImage) {
  // The preview differs from the current image: its first pixel is black.
  std::fill_n(window->Painter()->ResultImage().HandleClearPolicy(), 3, static_cast<unsigned short>(0));
  canvas->Update(1);
  const QPoint corner(0, 17);
  EXPECT_EQ(canvas->DisplayImage().pixel(0, 0), qRgb(0, 0, 0));
  QSignalSpy updates(canvas, &CSePa_Image::SigUpdate);
  Send(QEvent::MouseButtonPress, Qt::RightButton, corner);
  EXPECT_TRUE(canvas->IsShowingSource());
  EXPECT_EQ(updates.last().at(0).toUInt(), 1u);
  window->OnUpdate(1);
  EXPECT_NE(canvas->DisplayImage().pixel(0, 0), qRgb(0, 0, 0));
  Send(QEvent::MouseButtonRelease, Qt::RightButton, corner);
  EXPECT_FALSE(canvas->IsShowingSource());
  EXPECT_EQ(updates.last().at(0).toUInt(), 5u);
  window->OnUpdate(5);
  EXPECT_EQ(canvas->DisplayImage().pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(PainterCanvas, APickedPerspectiveEndsThePickAndSetsTheTextureValues) {
  const D texture(D::eTEXTURE, 204);
  Masks()->OnSelectMask(texture);
  window->PaintControls()->OnEdit(-1);
  CSePa_CentralControls *central = window->CentralControls();
  central->OnPickPerspective(1);
  // A vertical line follows the pointer; the release picks its x.
  Send(QEvent::MouseMove, Qt::NoButton, QPoint(100, 150));
  Send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 150));
  Send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 150));
  EXPECT_EQ(central->PickMode(), 0);
  const SSePa_MaskTypeParam &record = Masks()->GetTypeParam(texture);
  EXPECT_FLOAT_EQ(record.fTXT_PerspectiveHRel, CSePa_CentralControls::PerspectiveToRel(100.0f / 400.0f));
  EXPECT_FLOAT_EQ(record.fTXT_PerspectiveVRel, 0.5f);
  central->OnPickPerspective(2);
  central->OnSetPerspective(0.75f);
  EXPECT_FLOAT_EQ(record.fTXT_PerspectiveHRel, 0.5f);
  EXPECT_FLOAT_EQ(record.fTXT_PerspectiveVRel, 0.8125f);
  // Without a pick nothing changes.
  central->OnSetPerspective(0.0f);
  EXPECT_FLOAT_EQ(record.fTXT_PerspectiveVRel, 0.8125f);
}

TEST(PainterPerspective, PicksMapOntoTheTwoPerspectiveBranches) {
  const struct {
    float pick, value;
  } cases[] = {{0.0f, 0.25f}, {0.25f, 0.1875f}, {0.5f, 0.875f}, {0.75f, 0.8125f}, {1.0f, 0.75f}, {1.5f, 0.75f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.pick);
    EXPECT_FLOAT_EQ(SePa_PerspectiveFromPick(c.pick), c.value);
  }
  EXPECT_NEAR(SePa_PerspectiveFromPick(0.4999f), 0.125f, 1e-4);
  // Guide lines: full opacity (0.5) from 100 pixels, half at 75, none within 50.
  const struct {
    float distance, opacity;
  } guides[] = {{300.0f, 0.5f}, {100.0f, 0.5f}, {75.0f, 0.25f}, {50.0f, 0.0f}, {20.0f, 0.0f}};
  for (const auto &g : guides) {
    SCOPED_TRACE(g.distance);
    EXPECT_FLOAT_EQ(0.5f * CSePa_Image::GuideAlpha(g.distance), g.opacity);
  }
}

TEST_F(PainterCanvas, TheRadarFramesTheVisiblePartAndMovesTheCentre) {
  window->OnUpdate(2);
  CSePa_Radar *radar = window->MainControls()->Radar();
  radar->LayoutPixmapRect();
  const QRect p = radar->PixmapArea();
  ASSERT_FALSE(p.isEmpty());
  // Width 350 - 6 of margin: the 3:2 picture is 344 x 229, centred.
  EXPECT_EQ(p.width(), 344);
  const QRect whole = radar->ZoomAreaRect(QRectF(0, 0, 1, 1));
  EXPECT_EQ(whole.topLeft(), p.topLeft());
  EXPECT_EQ(whole.bottomRight(), QPoint(p.left() + p.width() - 1, p.top() + p.height() - 1));
  const QRect quarter = radar->ZoomAreaRect(QRectF(0.5, 0.5, 0.25, 0.25));
  EXPECT_EQ(quarter.left(), p.left() + qRound((p.width() - 1) * 0.5));
  EXPECT_EQ(quarter.right(), p.left() + qRound((p.width() - 1) * 0.75));
  EXPECT_EQ(radar->RelativePixmapPos(QPoint(p.left() + p.width() / 2, p.top() + p.height() / 2)).x(),
            static_cast<double>(p.width() / 2) / p.width());
  radar->Reset();
  EXPECT_TRUE(radar->ZoomAreaRect(QRectF(0, 0, 1, 1)).topLeft() == QPoint(0, 0));
  EXPECT_EQ(radar->RelativePixmapPos(QPoint(10, 10)), QPointF(-1, -1));
}

TEST(PainterScrollArea, ASavedPositionReturnsOnlyWhileTheRangeStaysTheSame) {
  QWidget content;
  content.setMinimumSize(100, 2000);
  CSePa_ScrollArea area(nullptr);
  area.resize(150, 300);
  area.setWidget(&content);
  area.show();
  QScrollBar *bar = area.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 500);
  bar->setValue(400);
  area.SavePosition();
  bar->setValue(0);
  area.RestoreVisibleRegion();
  EXPECT_EQ(bar->value(), 400);
  // A range change forgets the position.
  area.SavePosition();
  bar->setValue(0);
  bar->setRange(0, 900);
  area.RestoreVisibleRegion();
  EXPECT_EQ(bar->value(), 0);
  // A position outside the range is not applied.
  bar->setValue(800);
  area.SavePosition();
  bar->blockSignals(true);
  bar->setRange(0, 300);
  bar->blockSignals(false);
  area.RestoreVisibleRegion();
  EXPECT_LE(bar->value(), 300);
  EXPECT_EQ(area.SavedPosition(), 800);
  area.takeWidget();
}

}  // namespace
}  // namespace SePaWindowTest
