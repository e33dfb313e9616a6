#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QtCore/QDir>

#include <cstdlib>
#include <optional>

#include "kit/exceptions.h"
#include "kit/style_sheets.h"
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

// An active layer's wheel at hue 0.25 .. 0.5 (the lower right quarter) with
// its saturation limits on the radii 85.5 and 160.5, under a coloured style
// so that the background tells where its colours come from.
class PaintedWheel : public ColorWheel {
 protected:
  PaintedWheel() {
    if (const GUI::SStyleSettings *current = GUI::CurrentStyle()) saved = *current;
    GUI::SStyleSettings style;
    style.code = 99;
    style.color = 0x7A3A9A;
    GUI::SetCurrentStyle(style);
    Data().m_bActive = true;
    Data().m_fSrcHueMin = 0.25f;
    Data().m_fSrcHueMax = 0.5f;
    Data().m_fSrcSatMin = CColorImage::RadiusToSat(85.5f, side);
    Data().m_fSrcSatMax = CColorImage::RadiusToSat(160.5f, side);
    // The shared pictures made anew under this style.
    wheel->Init();
    wheel->Uninit();
    EXPECT_FALSE(CColorImage::SharedResourcesExist());
    wheel->Init();
    c = side / 2;
    R = static_cast<int>(CColorImage::OuterRadius(side));
  }
  ~PaintedWheel() override {
    if (saved) GUI::SetCurrentStyle(*saved);
    else GUI::ClearCurrentStyle();
  }
  // The wheel as painted with the pointer resting at `mouse` (none: outside).
  QImage Shot(std::optional<QPoint> mouse = std::nullopt, const char *name = nullptr) {
    if (mouse) {
      MoveTo(wheel, *mouse);
    } else {
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(wheel, &leave);
    }
    wheel->UpdateHover();
    const QImage shot = wheel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char *folder = std::getenv("LMV_RENDER_GALLERY"); folder != nullptr && *folder != '\0' && name != nullptr)
      shot.save(QDir(QString::fromUtf8(folder)).filePath(QString::fromUtf8(name)));
    return shot;
  }
  std::optional<GUI::SStyleSettings> saved;
  int c = 0;
  int R = 0;
};

void ExpectGrey(const QImage &shot, QPoint p, int grey, int tolerance, const char *what) {
  const QRgb px = shot.pixel(p);
  EXPECT_NEAR(qRed(px), grey, tolerance) << what;
  EXPECT_NEAR(qGreen(px), grey, tolerance) << what;
  EXPECT_NEAR(qBlue(px), grey, tolerance) << what;
}

TEST_F(PaintedWheel, TheBackgroundGlowsInTheStyleColourAndTheRingHasDarkEdges) {
  const QImage shot = Shot(std::nullopt, "colour_wheel_active.png");
  ASSERT_EQ(shot.size(), QSize(side, side));
  // The middle: the last of 32 discs shading from (23, 23, 23) to the style
  // colour, at 31/32 of the way (with a little of the 30th disc).
  const QColor style = GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND+2"));
  ASSERT_NE(style.red(), style.blue());
  const QRgb middle = shot.pixel(c, c);
  EXPECT_NEAR(qRed(middle), style.red(), std::abs(style.red() - 23) / 16 + 2);
  EXPECT_NEAR(qGreen(middle), style.green(), std::abs(style.green() - 23) / 16 + 2);
  EXPECT_NEAR(qBlue(middle), style.blue(), std::abs(style.blue() - 23) / 16 + 2);
  // Both edges: a 3-pixel line (31) under a 1-pixel line (63) on the pixel
  // boundary at the radius, so the two rows beside it are half and half, 47.
  for (int r : {R, 50}) {
    SCOPED_TRACE(r);
    ExpectGrey(shot, QPoint(c, c - r), 47, 2, "inside the edge");
    ExpectGrey(shot, QPoint(c, c - r - 1), 47, 2, "outside the edge");
  }
  // The saturation limits run all around as white dots at a quarter: along
  // the top of each circle (the centre of a pixel row) the dots lift the
  // ring's colour a quarter of the way to white, the gaps leave it.
  for (int r : {85, 160}) {
    SCOPED_TRACE(r);
    const int y = c - r - 1;
    float most = 0.0f, least = 1.0f;
    for (int x = c - 4; x <= c + 4; ++x) {
      const QRgb under = wheel->Image().pixel(x, y), px = shot.pixel(x, y);
      const int below = qRed(under) + qGreen(under) + qBlue(under);
      const float lift = static_cast<float>(qRed(px) + qGreen(px) + qBlue(px) - below) / static_cast<float>(765 - below);
      most = std::max(most, lift);
      least = std::min(least, lift);
    }
    EXPECT_NEAR(most, 0.25f, 0.03f);
    EXPECT_GE(least, -0.01f);
    EXPECT_LT(least, 0.15f);  // dotted, not solid
  }
}

TEST_F(PaintedWheel, TheElementUnderThePointerIsWhiteAndDrawnLast) {
  // The hue-minimum handle lies along the row c to the right, the maximum
  // along the column c downwards; the rings meet the minimum handle at x = c + 85.5.
  const QPoint inner1(c + 60, c), middle1(c + 120, c), outer1(c + 180, c), middle2(c, c + 120);
  const QPoint ring3(c + 60, c + 60), ring4(c + 113, c + 113), crossing(c + 85, c);
  const struct {
    const char *name;
    std::optional<QPoint> mouse;
    int hover;
    int inner1, middle1, outer1, middle2, ring3, ring4, crossing;
  } cases[] = {
      {"nothing", std::nullopt, CColorImage::eNONE, 111, 159, 111, 159, 159, 159, 159},
      {"hue minimum", QPoint(c + 120, c + 4), CColorImage::eHUE_MIN, 255, 255, 255, 159, 159, 159, 255},
      {"hue maximum", QPoint(c + 4, c + 120), CColorImage::eHUE_MAX, 111, 159, 111, 255, 159, 159, 159},
      {"saturation minimum", QPoint(c + 60, c + 60), CColorImage::eSAT_MIN, 111, 159, 111, 159, 255, 159, 255},
      {"selection", QPoint(c + 85, c + 85), CColorImage::eSELECTION, 111, 255, 111, 255, 255, 255, 255},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    const QImage shot = Shot(k.mouse, k.hover == CColorImage::eSAT_MIN ? "colour_wheel_ring_hovered.png" : nullptr);
    ASSERT_EQ(wheel->HoverId(), k.hover);
    ExpectGrey(shot, inner1, k.inner1, 2, "inner part of the minimum handle");
    ExpectGrey(shot, middle1, k.middle1, 2, "middle of the minimum handle");
    ExpectGrey(shot, outer1, k.outer1, 2, "outer part of the minimum handle");
    ExpectGrey(shot, middle2, k.middle2, 2, "middle of the maximum handle");
    ExpectGrey(shot, ring3, k.ring3, 2, "lower saturation ring");
    ExpectGrey(shot, ring4, k.ring4, 2, "upper saturation ring");
    ExpectGrey(shot, crossing, k.crossing, 2, "where the lower ring meets the minimum handle");
  }
}

TEST_F(PaintedWheel, AnInactiveLayerGreysTheWheelOnlyOverTheColouredBackground) {
  const QImage active = Shot();
  Data().m_bActive = false;
  wheel->ClearGreyReady();
  const QImage inactive = Shot(std::nullopt, "colour_wheel_inactive.png");
  // A ring pixel away from every line: its colour in grey (11 R + 16 G + 5 B) / 32.
  const QPoint ring(c - 85, c - 85);
  const QRgb colour = wheel->Image().pixel(ring);
  ASSERT_NE(qRed(colour), qBlue(colour));
  ExpectGrey(inactive, ring, (11 * qRed(colour) + 16 * qGreen(colour) + 5 * qBlue(colour)) / 32, 1, "ring");
  // The background keeps its colours: a corner and the glow in the middle.
  for (const QPoint p : {QPoint(3, 3), QPoint(c, c)}) {
    SCOPED_TRACE(p.x());
    EXPECT_NE(qRed(active.pixel(p)), qBlue(active.pixel(p)));
    EXPECT_EQ(inactive.pixel(p), active.pixel(p));
  }
}

}  // namespace
}  // namespace ColorModuleTest
