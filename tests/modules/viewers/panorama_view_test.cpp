// The panorama viewer: view size from the screen, the motion model at an
// injected interval, wheel and drag, the refresh timer and the per-user
// mouse settings.

#include <gtest/gtest.h>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <vector>

#include "engine/core/state.h"
#include "kit/push_buttons.h"
#include "modules/viewers/panorama_motion.h"
#include "modules/viewers/panorama_view.h"
#include "tests/modules/fake_module_host.h"

namespace {

// Checks the panorama viewer in two layers. PanoramaMotion is plain arithmetic on yaw, pitch, zoom
// and their speeds, so its tests call tick with a chosen interval and compare the fields directly.
// The window tests need a started engine, a temporary data folder and, for drawing, a 16-bit image
// that the fixture owns and the host only points to. Wheel and buttons change the motion held by
// the view, and a show with an image draws a frame and starts the timer.
TEST(PanoramaViewSize, FollowsTheScreenInSinglePrecisionSteps) {
  struct Row {
    int sw, sh, w, h;
  };
  // 1728 is 54 * 32 and 992 is 31 * 32. The second screen is as high as the first but wider and
  // gets a larger view, so both sides of the screen enter the size.
  const Row rows[] = {{1920, 1080, 1728, 864}, {2560, 1080, 2016, 992}, {3840, 2160, 3456, 1728}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.sw);
    const QSize size = PanoramaViewSize(row.sw, row.sh);
    EXPECT_EQ(size, QSize(row.w, row.h));
    EXPECT_EQ(size.width() % 32, 0);
    EXPECT_EQ(size.height() % 32, 0);
  }
}

TEST(PanoramaMotion, At30msTheStartDriftDecaysByFivePercentAndTheZoomClosesTenPercent) {
  // The motion starts with a yaw speed of 0.003 and a zoom of 1.3 on its way to 1.0. A tick first
  // moves the yaw by the full speed and only then damps the speed. The zoom closes a tenth of its
  // gap of 0.3, which is 0.03.
  PanoramaMotion motion;
  ASSERT_TRUE(motion.tick(30.0f));
  EXPECT_FLOAT_EQ(motion.yaw, -1.57f + 0.003f);
  EXPECT_FLOAT_EQ(motion.yawSpeed, 0.003f * 0.95f);
  EXPECT_FLOAT_EQ(motion.zoom, 1.3f - 0.03f);
  motion.redraw = false;
  // A factor of 0.95 per tick does not bring a speed to 0 within this loop, so tick has to treat a
  // small remainder as rest. The limit of 1000 keeps the loop finite if it does not.
  int ticks = 1;
  while (motion.tick(30.0f) && ticks < 1000) ++ticks;
  EXPECT_LT(ticks, 1000);
  EXPECT_TRUE(motion.still());
  EXPECT_NEAR(motion.zoom, 1.0f, 0.01f);
  const float yaw = motion.yaw;
  EXPECT_FALSE(motion.tick(30.0f));  // still: nothing moves
  EXPECT_EQ(motion.yaw, yaw);
}

// The damping is 5 % per 30 ms. Scaled in a straight line it would be 100 % at 600 ms and give a
// factor of about -0.67 at 1000 ms, which turns the speed round. The zoom's 10 % would reach the
// target at 300 ms and pass it after that. The strict comparisons ask for a remainder above 0 even
// at 5000 ms.
TEST(PanoramaMotion, ASlowFrameNeitherReversesTheDampingNorOvershootsTheZoom) {
  for (const float interval : {300.0f, 600.0f, 1000.0f, 5000.0f}) {
    SCOPED_TRACE(interval);
    PanoramaMotion motion;
    motion.tick(interval);
    EXPECT_GT(motion.yawSpeed, 0.0f);
    EXPECT_LT(motion.yawSpeed, 0.003f);
    EXPECT_GT(motion.zoom, 1.0f);
    EXPECT_LT(motion.zoom, 1.3f);
  }
}

// A wheel step multiplies the zoom by 1 + 0.004 * delta, so 120 gives 1.48 and -120 gives 0.52.
// 4.0 would become 5.92 and is held at 5; 0.8 would become 0.416 and is held at 0.5.
TEST(PanoramaMotion, WheelTargetsAreHeldBetweenHalfAndFive) {
  struct Row {
    float zoom;
    int delta;
    float target;
  };
  const Row rows[] = {{4.0f, 120, 5.0f}, {0.8f, -120, 0.5f}, {1.0f, 120, 1.48f}, {1.0f, -120, 0.52f}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.delta);
    PanoramaMotion motion;
    motion.zoom = row.zoom;
    motion.setTour(true);
    // Starting the tour has set zoomTarget to 1. The wheel works from the current zoom and not
    // from that target, and it ends the tour.
    motion.wheel(row.delta);
    EXPECT_FLOAT_EQ(motion.zoomTarget, row.target);
    EXPECT_FALSE(motion.tour);
  }
}

TEST(PanoramaMotion, DragDirectionFollowsTheInvertFlagsAndSlowsWhenZoomedIn) {
  PanoramaMotion motion;
  motion.zoom = 1.0f;
  motion.drag(-150, -75, false, false);  // pointer right of and below the press point
  EXPECT_LT(motion.yawSpeed, 0.0f);
  EXPECT_GT(motion.pitchSpeed, 0.0f);
  const float plain = motion.yawSpeed;
  // A drag sets the speed and does not add to it; if it added, this call would bring the speed
  // back to 0 instead of -plain.
  motion.drag(-150, -75, true, true);
  EXPECT_FLOAT_EQ(motion.yawSpeed, -plain);
  EXPECT_LT(motion.pitchSpeed, 0.0f);
  // At four times the zoom the same drag gives half the speed, not a quarter.
  motion.zoom = 4.0f;
  motion.drag(-150, -75, false, false);
  EXPECT_FLOAT_EQ(motion.yawSpeed, plain / 2.0f);
}

// A speed of 2 would carry the pitch past pi/2, about 1.57, in one tick. The pitch is held there
// and its speed set to 0, so that nothing keeps pushing against the pole in later ticks.
TEST(PanoramaMotion, PitchStopsAtThePoles) {
  for (const float speed : {-2.0f, 2.0f}) {
    PanoramaMotion motion;
    motion.pitchSpeed = speed;
    motion.tick(30.0f);
    EXPECT_FLOAT_EQ(std::fabs(motion.pitch), 1.5707963f);
    EXPECT_EQ(motion.pitchSpeed, 0.0f);
  }
}

TEST(PanoramaMotion, TheTourStartsWithoutSpeedsAndKeepsItsStepOverAReset) {
  PanoramaMotion motion;
  motion.zoomTarget = 3.0f;
  motion.setTour(true);
  EXPECT_EQ(motion.zoomTarget, 1.0f);
  EXPECT_EQ(motion.yawSpeed, 0.0f);
  motion.tick(30.0f);
  motion.tick(30.0f);
  // Two ticks of 30 ms bring the step to 4, so it grows by 2 in 30 ms.
  EXPECT_EQ(motion.tourStep, 4);
  // A running tour counts as movement even though its yaw speed started at 0.
  EXPECT_FALSE(motion.still());
  motion.reset();
  EXPECT_FALSE(motion.tour);
  EXPECT_EQ(motion.tourStep, 4);
}

// 1.5 * 20 + 1 is 31. A frame of 0 ms would give 1 and is raised to 15.
TEST(PanoramaTimerInterval, IsOneAndAHalfFramesPlusOneButNeverBelow15ms) {
  EXPECT_FLOAT_EQ(PanoramaTimerInterval(0.0f), 15.0f);
  EXPECT_FLOAT_EQ(PanoramaTimerInterval(20.0f), 31.0f);
}

class PanoramaViewWindow : public ::testing::Test {
 protected:
  // The engine runs the frame's bands on its worker pool.
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // The folder has to end in a slash, because file names such as panorama.ini are appended to it
    // as they are.
    host.dataFolder = home.path() + QStringLiteral("/");
    // The bytes need a variable of their own: the pointer from constData is valid only as long as
    // they live.
    const QByteArray textures = host.dataFolder.toUtf8();
    ASSERT_EQ(MP_UI_Init(textures.constData(), 2, 1920, 1080), 0);
  }
  void TearDown() override { MP_UI_Exit(); }
  // A 256 x 128 panorama: red grows across, green down.
  void LoadImage() {
    // Three 16-bit values per pixel, with no padding between rows. The largest are 255 * 256 =
    // 65280 and 127 * 512 = 65024, so neither wraps.
    pixels.resize(256u * 128u * 3u);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 256; ++x) {
        unsigned short *p = &pixels[(static_cast<size_t>(y) * 256 + x) * 3];
        p[0] = static_cast<unsigned short>(x * 256);
        p[1] = static_cast<unsigned short>(y * 512);
        p[2] = 0x8000;
      }
    // The host gets a bare pointer into the vector, so the vector must not be resized while a view
    // may still draw from it.
    host.current = pixels.data();
    host.currentWidth = 256;
    host.currentHeight = 128;
  }
  QTemporaryDir home;
  FakeModuleHost host;
  std::vector<unsigned short> pixels;
};

TEST_F(PanoramaViewWindow, WithoutAnImageTheViewerRunsNoTimerAndDrawsNothing) {
  HDRPanoramaView view(&host.mainWindow);
  view.show();
  EXPECT_EQ(view.timer(), nullptr);
  EXPECT_TRUE(view.picture()->pixmap().isNull());
  EXPECT_FALSE(view.calcView());
  view.done(0);
  view.done(0);  // closing twice deletes nothing twice
}

TEST_F(PanoramaViewWindow, AShowDrawsAnOpaqueFrameAndRunsAMeasuredTimerUntilDone) {
  LoadImage();
  HDRPanoramaView view(&host.mainWindow);
  EXPECT_EQ(view.viewSize().width() % 32, 0);
  EXPECT_EQ(view.viewSize().height() % 32, 0);
  view.show();
  ASSERT_NE(view.timer(), nullptr);
  EXPECT_GE(view.timerInterval(), 15.0f);
  // The timer takes whole milliseconds, so the fraction is cut off: 31.5 would run at 31.
  EXPECT_EQ(view.timer()->interval(), static_cast<int>(view.timerInterval()));
  const QImage frame = view.picture()->pixmap().toImage();
  ASSERT_EQ(frame.size(), view.viewSize());
  EXPECT_FALSE(frame.hasAlphaChannel());
  const QRgb centre = frame.pixel(frame.width() / 2, frame.height() / 2);
  // Blue is the same all over the image, so this holds whichever part of the panorama is in the
  // middle.
  EXPECT_EQ(qBlue(centre), 0x80);  // the high byte of 0x8000
  view.done(0);
  EXPECT_EQ(view.timer(), nullptr);
  view.show();
  EXPECT_NE(view.timer(), nullptr);
  view.done(0);
}

// The view is not shown, so no timer ticks and the zoom keeps its starting value of 1.3 through
// the whole test.
TEST_F(PanoramaViewWindow, AWheelTurnWhileTheLeftButtonIsHeldChangesNothing) {
  HDRPanoramaView view(&host.mainWindow);
  const float target = view.motion().zoomTarget;
  const QPointF at(10, 10);
  QWheelEvent held(at, view.viewArea()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::LeftButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  // Sent to the viewport, because that is where a scroll area receives its wheel input.
  QApplication::sendEvent(view.viewArea()->viewport(), &held);
  EXPECT_EQ(view.motion().zoomTarget, target);
  // The tour has to be on before the free turn, so that the test can see the wheel end it in the
  // motion and release the button as well.
  view.tourButton()->click();
  QWheelEvent free(at, view.viewArea()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.viewArea()->viewport(), &free);
  EXPECT_FLOAT_EQ(view.motion().zoomTarget, 1.3f * 1.48f);
  EXPECT_FALSE(view.tourButton()->isChecked());
  EXPECT_FALSE(view.motion().tour);
}

TEST_F(PanoramaViewWindow, InvertFlagsRoundTripThroughTheSettingsFile) {
  {
    // This view has a block of its own, so it is gone before the settings file is read.
    HDRPanoramaView view(&host.mainWindow);
    view.show();  // no file yet: both off
    EXPECT_FALSE(view.invertVerticalButton()->isChecked());
    view.invertHorizontalButton()->click();
    view.done(0);
  }
  QSettings settings(host.dataFolder + QStringLiteral("panorama.ini"), QSettings::IniFormat);
  EXPECT_TRUE(settings.value(QStringLiteral("mousehorizontalinvert")).toBool());
  // The key is looked for as well, since a missing one would also read as false.
  EXPECT_TRUE(settings.contains(QStringLiteral("mousevertikalinvert")));
  EXPECT_FALSE(settings.value(QStringLiteral("mousevertikalinvert")).toBool());
  HDRPanoramaView again(&host.mainWindow);
  // The flags are read on show and not by the constructor, so a new view starts with both off.
  EXPECT_FALSE(again.invertHorizontal());
  again.show();
  EXPECT_TRUE(again.invertHorizontal());
  EXPECT_TRUE(again.invertHorizontalButton()->isChecked());
  EXPECT_FALSE(again.invertVerticalButton()->isChecked());
  again.done(0);
}

}  // namespace
