#include <QtTest/QTest>
#include <QtWidgets/QSpinBox>

#include <cmath>

#include "kit/collapsible.h"
#include "kit/slider.h"
#include "kit/spin_boxes.h"
#include "modules/colormodule/histogram_view.h"
#include "modules/colormodule/radar_view.h"
#include "tests/modules/colormodule/image_view_fixture.h"

namespace ColorModuleTest {
namespace {

using ColorModule::CRadarImage;

// The bounding box of the white pixels of a grab (the picture has none).
QRect WhiteBox(const QImage &image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(Qt::white)) box |= QRect(x, y, 1, 1);
  return box;
}

class Radar : public ImageView {
 protected:
  explicit Radar(int screenWidth = 1920) : ImageView(screenWidth) {}
  CRadarImage *RadarImage() const { return window->RadarControls()->Image(); }
  void Press(QPointF pos) {
    QMouseEvent press(QEvent::MouseButtonPress, pos, RadarImage()->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(RadarImage(), &press);
  }
  void Drag(QPointF pos) {
    QMouseEvent move(QEvent::MouseMove, pos, RadarImage()->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(RadarImage(), &move);
  }
  void Release(QPointF pos) {
    QMouseEvent release(QEvent::MouseButtonRelease, pos, RadarImage()->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(RadarImage(), &release);
  }
};

class PanelsOnScreen : public Radar, public ::testing::WithParamInterface<int> {
 protected:
  PanelsOnScreen() : Radar(GetParam()) {}
};

TEST_P(PanelsOnScreen, RadarAndHistogramTakeTheColumnsWidth) {
  // Panel width P = 380 + 80, 150 or 250; U = 26 enlarged by 26 / 12 or
  // 26 / 4, rounded.
  const int P = GetParam() >= 3840 ? 630 : GetParam() >= 2560 ? 530 : 460;
  const int U = GetParam() >= 3840 ? 33 : GetParam() >= 2560 ? 28 : 26;
  const int W = P - U;
  EXPECT_EQ(window->RadarControls()->width(), P);
  EXPECT_EQ(RadarImage()->size(), QSize(W, static_cast<int>(std::lround(W * 0.75))));
  EXPECT_EQ(window->HistogramControls()->Image()->size(), QSize(W, static_cast<int>(std::lround(W * 0.5))));
  EXPECT_EQ(window->RadarControls()->ZoomSlider()->width(), P - 3 * U);
  EXPECT_EQ(window->RadarControls()->OneToOneButton()->size(), QSize(U, U));
  EXPECT_FALSE(window->RadarControls()->Section()->IsOpened());
  EXPECT_FALSE(window->HistogramControls()->Section()->IsOpened());
  // Neither panel is locked while a colour is picked.
  EXPECT_FALSE(window->RadarControls()->IsLocking());
  EXPECT_FALSE(window->HistogramControls()->IsLocking());
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, PanelsOnScreen, ::testing::Values(1920, 2560, 3840));

TEST_F(Radar, TheFrameFollowsTheViewAndBecomesAnXWhenTiny) {
  ShowAndRun([&] {
    window->RadarControls()->Section()->SetOpened(true);
    Resize(480, 320);
    // 434 x 326: the 3:2 copy is made at 434 x 289 and drawn into the 428 x
    // 320 inside the margin of 3, filling the width, centred.
    ASSERT_EQ(RadarImage()->size(), QSize(434, 326));
    EXPECT_EQ(RadarImage()->RadarImage().size(), QSize(434, 289));
    const double h = 428.0 * 289 / 434;
    const QRectF image(3, 3 + (320 - h) / 2, 428, h);
    ExpectRect(RadarImage()->ImageRect(), image, 1e-3);
    // Whole picture shown: the frame is the image rectangle less a pixel.
    ExpectRect(RadarImage()->FrameRect(), QRectF(image.x(), image.y(), 427, image.height() - 1), 1e-3);
    View()->SetZoomParamRel(QPointF(0.25, 0.25), 4.0f);
    ExpectRect(RadarImage()->ZoomArea(), QRectF(0.125, 0.125, 0.25, 0.25), 1e-6);
    const QRectF frame = RadarImage()->FrameRect();
    ExpectRect(frame, QRectF(image.x() + 427 * 0.125, image.y() + (image.height() - 1) * 0.125, 427 * 0.25,
                             (image.height() - 1) * 0.25),
               1e-3);
    QRect box = WhiteBox(RadarImage()->grab().toImage());
    EXPECT_NEAR(box.left(), frame.left(), 1.0);
    EXPECT_NEAR(box.top(), frame.top(), 1.0);
    EXPECT_NEAR(box.right(), frame.right(), 1.5);
    EXPECT_NEAR(box.bottom(), frame.bottom(), 1.5);
    // A view of 48 x 32 zooms to 100: the frame of 4.3 x 2.8 pixels is an X
    // of six pixels around its centre.
    Resize(48, 32);
    View()->SetZoomParamRel(QPointF(0.5, 0.5), 100.0f);
    const QRectF tiny = RadarImage()->FrameRect();
    ASSERT_LT(tiny.width(), CRadarImage::kSmallestFrame);
    box = WhiteBox(RadarImage()->grab().toImage());
    EXPECT_NEAR(box.center().x(), tiny.center().x(), 1.0);
    EXPECT_NEAR(box.center().y(), tiny.center().y(), 1.0);
    EXPECT_LE(box.width(), 8);
    EXPECT_GE(box.width(), 6);
    // The X has no middle row of white other than its crossing.
    const QImage grabbed = RadarImage()->grab().toImage();
    const QPoint c = box.center();
    EXPECT_EQ(grabbed.pixelColor(c), QColor(Qt::white));
    EXPECT_NE(grabbed.pixelColor(c + QPoint(3, 0)), QColor(Qt::white));
  });
}

TEST_F(Radar, PressingDraggingAndTheWheelMoveTheView) {
  QList<uint> updates;
  ShowAndRun([&] {
    Resize(480, 320);
    View()->SetZoomParamRel(QPointF(0.5, 0.5), 4.0f);
    QObject::connect(window->RadarControls(), &ColorModule::CRadarControls::SigUpdate, [&](uint f) { updates << f; });
    const QRectF image = RadarImage()->ImageRect();
    const auto at = [&](double rx, double ry) {
      return QPointF(image.x() + rx * image.width(), image.y() + ry * image.height());
    };
    Press(at(0.75, 0.5));
    EXPECT_NEAR(View()->Centre().x(), 0.75, 1e-6);
    EXPECT_NEAR(View()->Centre().y(), 0.5, 1e-6);
    Drag(at(0.6, 0.4));
    EXPECT_NEAR(View()->Centre().x(), 0.6, 1e-6);
    EXPECT_NEAR(View()->Centre().y(), 0.4, 1e-6);
    Release(at(0.6, 0.4));
    Drag(at(0.3, 0.3));  // no button: the view stays
    EXPECT_NEAR(View()->Centre().x(), 0.6, 1e-6);
    // Beside the letterboxed copy the view goes as far as it can.
    Press(QPointF(image.x() + 10, 2));
    Release(QPointF(image.x() + 10, 2));
    EXPECT_NEAR(View()->Centre().y(), 0.125, 1e-6);
    EXPECT_NEAR(View()->Centre().x(), 0.125, 1e-6);
    // The wheel zooms the view like its own wheel.
    QWheelEvent wheel(at(0.5, 0.5), RadarImage()->mapToGlobal(at(0.5, 0.5)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(RadarImage(), &wheel);
    EXPECT_EQ(View()->Zoom(), 4.0f * 0.9090909f);
  });
  EXPECT_EQ(updates.size(), 3);  // press, drag and the second press
  EXPECT_TRUE(updates.count(0u) == updates.size());
}

TEST_F(Radar, OneToOneAndTheSliderSetTheZoomLogarithmically) {
  ShowAndRun([&] {
    Resize(240, 160);  // 1:1 is zoom 2, the largest zoom 20
    ColorModule::CRadarControls *radar = window->RadarControls();
    window->OnUpdate(0);
    EXPECT_TRUE(radar->OneToOneButton()->isEnabled());
    EXPECT_FLOAT_EQ(radar->ZoomSlider()->ValueRel(), 0.0f);
    QTest::mousePress(radar->OneToOneButton(), Qt::LeftButton);
    QTest::mouseRelease(radar->OneToOneButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(View()->Zoom(), 2.0f);
    EXPECT_FALSE(radar->OneToOneButton()->isEnabled());  // the view asked for an update
    EXPECT_NEAR(radar->ZoomSlider()->ValueRel(), std::log(2.0f) / std::log(20.0f), 0.02f);
    // The slider's right end is the largest zoom, its middle the geometric middle.
    radar->ZoomSlider()->SetValueRel(1.0f);
    EXPECT_FLOAT_EQ(View()->Zoom(), 20.0f);
    radar->ZoomSlider()->SetValueRel(0.5f);
    EXPECT_NEAR(View()->Zoom(), std::sqrt(20.0f), 0.05f);
    radar->ZoomSlider()->SetValueRel(0.0f);
    EXPECT_FLOAT_EQ(View()->Zoom(), 1.0f);
    EXPECT_TRUE(radar->OneToOneButton()->isEnabled());
  });
}

TEST_F(Radar, TheHistogramFollowsTheResultAndTheReadOutTheCursor) {
  QImage before, after;
  bool enabledInside = false, disabledOutside = false;
  QColor swatch, outside, changed;
  int rgb[3] = {-1, -1, -1}, hsl[3] = {-1, -1, -1};
  ShowAndRun([&] {
    Resize(480, 320);
    ColorModule::CHistogrammControls *panel = window->HistogramControls();
    before = panel->Image()->HistogramImage().copy();
    Move(QPointF(20, 160));  // red
    enabledInside = panel->ColorElement(0)->isEnabled() && panel->ColorElement(1)->isEnabled() &&
                    panel->ColorElement(2)->isEnabled();
    swatch = panel->ColorElement(0)->Color();
    for (int i = 0; i < 3; ++i) {
      rgb[i] = panel->ColorElement(1)->ComponentBox(i)->value();
      hsl[i] = panel->ColorElement(2)->ComponentBox(i)->value();
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(View(), &leave);
    disabledOutside = !panel->ColorElement(0)->isEnabled() && !panel->ColorElement(1)->isEnabled() &&
                      !panel->ColorElement(2)->isEnabled();
    outside = panel->ColorElement(1)->Color();
    // A layer that turns red into blue changes the histogram and the colour
    // under the resting cursor.
    Move(QPointF(20, 160));
    List()->OnAddLayer();
    Layer(0)->OnPickSrcColor(true);
    List()->OnSetSrcColor(QColor(255, 0, 0), QPointF(0.1, 0.5));
    Layer(0)->Data().m_fDstHue = 0.6667f;
    window->OnUpdate(115);
    after = panel->Image()->HistogramImage().copy();
    changed = panel->ColorElement(1)->Color();
  });
  ASSERT_FALSE(before.isNull());
  // Dotted grid lines at every fifth, inside as well as on the frame, drawn
  // over the curves.
  const int gw = before.width(), gh = before.height();
  for (int k = 1; k < 5; ++k) {
    SCOPED_TRACE(k);
    const int x = k * (gw / 5), y = gh - 1 - k * (gh / 5);
    int off = 0;
    for (int i = 0; i < gh; i += 2) off += before.pixel(x, i) != 0xFF606060u;
    for (int i = 0; i < gw; i += 2) off += before.pixel(i, y) != 0xFF606060u;
    EXPECT_EQ(off, 0);
  }
  EXPECT_EQ(before.size(), window->HistogramControls()->Image()->size());
  EXPECT_NE(before, after);
  EXPECT_TRUE(enabledInside);
  EXPECT_EQ(swatch, QColor(255, 0, 0));
  EXPECT_EQ(rgb[0], 255);
  EXPECT_EQ(rgb[1], 0);
  EXPECT_EQ(rgb[2], 0);
  EXPECT_EQ(hsl[0], QColor(255, 0, 0).hslHue());
  EXPECT_EQ(hsl[1], QColor(255, 0, 0).hslSaturation());
  EXPECT_EQ(hsl[2], QColor(255, 0, 0).lightness());
  EXPECT_TRUE(disabledOutside);
  EXPECT_EQ(outside, QColor(Qt::black));
  EXPECT_GT(changed.blue(), changed.red());
  // Closed, the window has no result: the histogram and the radar keep
  // their pictures, nothing throws.
  const QImage kept = window->HistogramControls()->Image()->HistogramImage();
  EXPECT_FALSE(window->HistogramControls()->Image()->CreateImage());
  EXPECT_EQ(window->HistogramControls()->Image()->HistogramImage().cacheKey(), kept.cacheKey());
  width = 0;  // no input image either
  EXPECT_NO_THROW(RadarImage()->CreateImage());
}

TEST_F(Radar, WithoutPicturesNothingIsPaintedNothingThrowsAndTheHiddenViewIgnoresZooms) {
  // The window was never shown: no result, no copy, no histogram.
  EXPECT_TRUE(View()->DisplayImage().isNull());
  EXPECT_TRUE(View()->DisplayRect().isEmpty());
  EXPECT_EQ(View()->ToImagePosRel(QPointF(10, 10)), QPointF(-1, -1));
  EXPECT_FALSE(View()->IsPickable(QPointF(0.5, 0.5)));
  EXPECT_EQ(View()->ZoomForScale(1.0f), 0.0f);
  EXPECT_EQ(View()->MaxZoom(), 0.0f);
  EXPECT_NO_THROW(View()->grab());
  EXPECT_NO_THROW(RadarImage()->grab());
  EXPECT_NO_THROW(window->HistogramControls()->Image()->grab());
  EXPECT_FALSE(window->HistogramControls()->Image()->CreateImage());
  EXPECT_TRUE(window->HistogramControls()->Image()->HistogramImage().isNull());
  width = 0;
  EXPECT_NO_THROW(RadarImage()->CreateImage());
  EXPECT_TRUE(RadarImage()->RadarImage().isNull());
  View()->ZoomIn();
  View()->Zoom1To1();
  EXPECT_EQ(View()->Zoom(), 1.0f);
  // An empty area (a view without a picture) frames the whole copy.
  RadarImage()->OnSetZoomArea(QRectF());
  EXPECT_EQ(RadarImage()->ZoomArea(), QRectF(0, 0, 1, 1));
}

}  // namespace
}  // namespace ColorModuleTest
