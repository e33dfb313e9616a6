#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "kit/exceptions.h"
#include "modules/colormodule/color_image.h"
#include "modules/colormodule/display_controls.h"
#include "tests/modules/colormodule/color_module_fixture.h"

namespace ColorModuleTest {
namespace {

using ColorModule::CColorImage;

// A pointer move over the wheel with the buttons held.
void MoveTo(QWidget *w, QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
  QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &move);
}

class ColorWheel : public ColorModuleWindow {
 protected:
  ColorWheel() {
    List()->OnAddLayer();
    wheel = Layer(0)->ColorImage();
    side = wheel->width();
  }
  SColorLayerData &Data() { return Layer(0)->Data(); }
  CColorImage *wheel = nullptr;
  int side = 0;
};

TEST_F(ColorWheel, SaturationsAndRadiiMapBothWays) {
  const float R = CColorImage::OuterRadius(side);
  EXPECT_EQ(R, static_cast<float>(side / 2 - 6));
  EXPECT_FLOAT_EQ(CColorImage::SatToRadius(0.1f, side), 50.0f);
  EXPECT_FLOAT_EQ(CColorImage::SatToRadius(0.0f, side), 50.0f);
  EXPECT_FLOAT_EQ(CColorImage::SatToRadius(1.0f, side), R);
  EXPECT_FLOAT_EQ(CColorImage::SatToRadius(0.55f, side), 50.0f + (R - 50.0f) * 0.5f);
  for (float s = 0.1f; s <= 1.0f; s += 0.05f) {
    SCOPED_TRACE(s);
    EXPECT_NEAR(CColorImage::RadiusToSat(CColorImage::SatToRadius(s, side), side), s, 1e-5f);
  }
  EXPECT_FLOAT_EQ(CColorImage::RadiusToSat(10.0f, side), 0.1f);
  EXPECT_FLOAT_EQ(CColorImage::RadiusToSat(10000.0f, side), 1.0f);
  // Red at the top, yellow-green to the right: the hue grows clockwise.
  EXPECT_FLOAT_EQ(CColorImage::HueToAngle(0.0f), 90.0f);
  EXPECT_FLOAT_EQ(CColorImage::HueToAngle(0.25f), 0.0f);
  EXPECT_FLOAT_EQ(CColorImage::AngleToHue(180.0f), 0.75f);
  EXPECT_THROW(CColorImage(Layer(0), 0, nullptr), Helper::CExceptionInvalidParameter);
}

TEST_F(ColorWheel, TheSettersKeepTheRangesWithinTheirLimits) {
  // Range 0.95 .. 0.05 (width 0.1).
  EXPECT_TRUE(wheel->SetHueMin(0.6f));  // width 0.45: taken
  EXPECT_NEAR(Data().m_fSrcHueMin, 0.6f, 1e-6f);
  wheel->SetHueMin(0.3f);  // width 0.75 asked: the largest, 0.5
  EXPECT_NEAR(Data().m_fSrcHueMin, 0.55f, 1e-5f);
  wheel->SetHueMin(0.1f);  // past the other handle: the smallest, 0.05
  EXPECT_NEAR(Data().m_fSrcHueMin, 0.0f, 1e-5f);
  EXPECT_FALSE(wheel->SetHueMin(Data().m_fSrcHueMin));

  Data().m_fSrcSatMin = 0.3f;
  Data().m_fSrcSatMax = 0.9f;
  wheel->SetSatMin(0.85f);  // the band stays 0.2 wide
  EXPECT_NEAR(Data().m_fSrcSatMin, 0.7f, 1e-6f);
  wheel->SetSatMin(0.0f);
  EXPECT_NEAR(Data().m_fSrcSatMin, 0.1f, 1e-6f);
  wheel->SetSatMax(0.15f);
  EXPECT_NEAR(Data().m_fSrcSatMax, 0.3f, 1e-6f);

  Data().m_fSrcHueMin = 0.2f;
  Data().m_fSrcHueMax = 0.4f;
  Data().m_fSrcSatMin = 0.3f;
  Data().m_fSrcSatMax = 0.7f;
  wheel->MoveSelection(0.95f, 0.95f);  // widths kept, the band stops at 1
  EXPECT_NEAR(Data().m_fSrcHueMin, 0.85f, 1e-5f);
  EXPECT_NEAR(Data().m_fSrcHueMax, 0.05f, 1e-5f);
  EXPECT_NEAR(Data().m_fSrcSatMax, 1.0f, 1e-5f);
  EXPECT_NEAR(Data().m_fSrcSatMin, 0.6f, 1e-5f);
  EXPECT_NEAR(Data().m_fSrcHue, 0.95f, 1e-5f);
}

TEST_F(ColorWheel, DraggingSendsFullUpdatesOnlyInRealTime) {
  QList<uint> flags;
  bool reset = false;
  ShowAndRun([&] {
    Layer(0)->Data().m_bActive = true;
    window->OnUpdate(0);  // an active layer's parameter area takes the mouse
    QObject::connect(wheel, &CColorImage::SigUpdate, [&](uint f) { flags << f; });
    // The middle of the selection (hue 0 at the top, saturation 0.9).
    const QPoint inside = wheel->PointOf(0.0f, 0.9f).toPoint();
    MoveTo(wheel, inside);
    window->OnUpdate(0);
    EXPECT_EQ(wheel->HoverId(), CColorImage::eSELECTION);
    QTest::mousePress(wheel, Qt::LeftButton, {}, inside);
    MoveTo(wheel, wheel->PointOf(0.1f, 0.9f).toPoint(), Qt::LeftButton);
    window->DisplayControls()->m_bRealtimeUpdate = false;
    MoveTo(wheel, wheel->PointOf(0.2f, 0.9f).toPoint(), Qt::LeftButton);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, wheel->PointOf(0.2f, 0.9f).toPoint());
    // A double click on the lower saturation ring puts it back to 0.1.
    const QPoint ring =
        wheel->PointOf(Layer(0)->Data().m_fSrcHue, Layer(0)->Data().m_fSrcSatMin).toPoint();
    MoveTo(wheel, ring);
    window->OnUpdate(0);
    EXPECT_EQ(wheel->HoverId(), CColorImage::eSAT_MIN);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(ring), wheel->mapToGlobal(QPointF(ring)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(wheel, &twice);
    reset = Layer(0)->Data().m_fSrcSatMin == 0.1f;
  });
  EXPECT_TRUE(flags.contains(115u));
  EXPECT_TRUE(flags.contains(16u));
  EXPECT_NEAR(Layer(0)->Data().m_fSrcHue, 0.2f, 0.02f);
  EXPECT_TRUE(reset);
}

TEST_F(ColorWheel, TheSharedPicturesLiveWhileAWheelIsPrepared) {
  List()->OnAddLayer();
  CColorImage *second = Layer(1)->ColorImage();
  wheel->Init();
  second->Init();
  EXPECT_EQ(CColorImage::InitCount(), 2);
  EXPECT_TRUE(CColorImage::SharedResourcesExist());
  EXPECT_EQ(wheel->Image().constBits(), second->Image().constBits());  // one buffer
  wheel->Uninit();
  EXPECT_TRUE(CColorImage::SharedResourcesExist());
  second->Uninit();
  second->Uninit();  // never below 0
  EXPECT_EQ(CColorImage::InitCount(), 0);
  EXPECT_FALSE(CColorImage::SharedResourcesExist());
}

}  // namespace
}  // namespace ColorModuleTest
