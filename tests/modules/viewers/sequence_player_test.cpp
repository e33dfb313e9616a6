// The sequence player on a small synthetic series: playback against an
// injected clock, the ends of the play modes, scrubbing on the strip, the
// file-name overlay, the controls and the defaults button.

#include <gtest/gtest.h>

#include <memory>

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "model/exposure_series.h"
#include "modules/viewers/sequence_player.h"
#include "modules/viewers/sequence_views.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/modules/raw/raw_test_series.h"

namespace {

double g_nowMs = 0.0;
double FakeClock() { return g_nowMs; }

class SequencePlayerTest : public ::testing::Test {
 protected:
  SequencePlayerTest() : screen(1920) { g_nowMs = 1000.0; }
  ~SequencePlayerTest() override {
    player.reset();
    g_pExposureSeries = nullptr;
  }

  // A series of `count` images (2 to 7) of 96 x 64 pixels, loaded as the
  // current one, and the player shown for it.
  void Open(int count) {
    series = RawTest::makeSeries(96, 64, count < 3 ? 3 : count);
    while (static_cast<int>(series->Exposures.size()) > count) delete series->Exposures.takeLast();
    series->MasterExposure = series->Exposures.first();
    g_pExposureSeries = series.get();
    player = std::make_unique<CSequencePlayer>(nullptr);
    player->SetClock(&FakeClock);
    player->show();
    QApplication::processEvents();
  }

  // Ticks of 10 ms for `ms` milliseconds.
  void Run(int ms) {
    for (int t = 0; t < ms; t += 10) {
      g_nowMs += 10.0;
      player->OnTimer();
    }
  }

  void SetSpeed(float speed) {
    SSequencePlayerSettings s = player->settings();
    s.fSpeed = speed;
    player->setSettings(s);
  }

  static void Mouse(QWidget *w, QEvent::Type type, double x, double y) {
    QMouseEvent e(type, QPointF(x, y), w->mapToGlobal(QPointF(x, y)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  ScreenWidthScope screen;
  std::unique_ptr<CExposureSeries> series;
  std::unique_ptr<CSequencePlayer> player;
};

TEST_F(SequencePlayerTest, TwoImagesInPingPongTurnExactlyAtTheEndAfterTheirTime) {
  Open(2);
  EXPECT_FLOAT_EQ(player->settings().fSpeed, 0.8f);  // the default speed for two images
  player->OnPlay();
  ASSERT_TRUE(player->isPlaying());
  // Rising from 0 to 1 takes 2.5 s; the turn drops the overshoot.
  int ms = 0;
  while (player->settings().fDir > 0.0f && ms < 4000) {
    Run(10);
    ms += 10;
  }
  EXPECT_GE(ms, 2500);
  EXPECT_LE(ms, 2510);
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, 1.0f);
  EXPECT_EQ(player->frame().uiImageA, 0u);
  EXPECT_EQ(player->frame().uiImageB, 1u);
  EXPECT_FLOAT_EQ(player->frame().fBlend, 1.0f);
  Run(1250);
  EXPECT_NEAR(player->settings().fSequencePosRel, 0.5f, 1e-3f);
  ms = 0;
  while (player->settings().fDir < 0.0f && ms < 4000) {
    Run(10);
    ms += 10;
  }
  EXPECT_GE(ms, 1250);
  EXPECT_LE(ms, 1260);
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, 0.0f);
}

TEST_F(SequencePlayerTest, ForwardBackwardAndUnknownModesWrapWithoutOvershoot) {
  struct Case {
    int mode;
    float dir, start, after;
  };
  // 3 images at speed 3: one pass takes one second, 10 ms move 0.01.
  const Case cases[] = {
      {ePM_FORWARD, 1.0f, 0.995f, 0.0f},
      {ePM_BACKWARD, -1.0f, 0.005f, 1.0f},
      {ePM_NONE, 1.0f, 0.995f, 0.0f},
      {ePM_NONE, -1.0f, 0.005f, 1.0f},
  };
  Open(3);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " direction " << c.dir);
    SSequencePlayerSettings s = player->settings();
    s.ePlayMode = c.mode;
    s.fDir = c.dir;
    s.fSpeed = 3.0f;
    s.fSequencePosRel = c.start;
    player->setSettings(s);
    if (!player->isPlaying()) player->OnPlay();
    Run(10);
    EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, c.after);
    EXPECT_FLOAT_EQ(player->settings().fDir, c.dir);
    Run(100);
    EXPECT_NEAR(player->settings().fSequencePosRel, c.dir > 0 ? 0.1f : 0.9f, 1e-4f);
  }
}

TEST_F(SequencePlayerTest, PausedOrHiddenThePositionStaysAndTheFrameIsRenderedAtMostEvery50Ms) {
  Open(3);
  EXPECT_FALSE(player->isPlaying());
  SetSpeed(3.0f);
  const int before = player->frameRenderCount();
  Run(100);
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, 0.0f);
  EXPECT_EQ(player->frameRenderCount() - before, 2);
  g_nowMs += 30.0;  // one long tick of 30 ms, then 20 ms more reach 50
  player->OnTimer();
  EXPECT_EQ(player->frameRenderCount() - before, 2);
  Run(20);
  EXPECT_EQ(player->frameRenderCount() - before, 3);
  // Opening again shows it paused where it was left; a hidden player does nothing.
  player->OnPlay();
  Run(200);
  const float left = player->settings().fSequencePosRel;
  EXPECT_NEAR(left, 0.2f, 1e-3f);
  player->hide();
  EXPECT_FALSE(player->timer()->isActive());
  Run(200);
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, left);
  player->show();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(player->timer()->isActive());
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, left);
  // Starting takes the time from the press: no jump for the paused time.
  g_nowMs += 5000.0;
  player->OnPlay();
  Run(10);
  EXPECT_NEAR(player->settings().fSequencePosRel, left + 0.01f, 1e-4f);
}

TEST_F(SequencePlayerTest, ScrubbingSetsThePositionAndHoldsPlaybackWhileDragging) {
  Open(3);
  CSequenceTimelineLabel *strip = player->timelineLabel();
  const QRectF r = strip->imageRect();
  ASSERT_GT(r.width(), 10.0);
  SetSpeed(3.0f);
  player->OnPlay();
  Mouse(strip, QEvent::MouseButtonPress, r.left(), r.center().y());
  EXPECT_TRUE(strip->isDragging());
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, 0.0f);
  Run(100);  // no advance while dragging
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, 0.0f);
  Mouse(strip, QEvent::MouseMove, r.left() + r.width() / 2.0, r.center().y());
  EXPECT_NEAR(player->settings().fSequencePosRel, 0.5f, 1e-4f);
  Run(10);  // the next tick shows it
  EXPECT_EQ(player->frame().uiImageA, 1u);
  EXPECT_NEAR(strip->MarkerX(), r.left() + r.width() / 2.0, 1e-3);
  Mouse(strip, QEvent::MouseMove, r.right() + 50.0, -20.0);
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, 1.0f);
  Mouse(strip, QEvent::MouseMove, r.left() - 50.0, r.center().y());
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, 0.0f);
  Mouse(strip, QEvent::MouseButtonRelease, r.left() - 50.0, r.center().y());
  EXPECT_FALSE(strip->isDragging());
  Run(100);
  EXPECT_NEAR(player->settings().fSequencePosRel, 0.1f, 1e-4f);
  // A press outside the strip (in its margin) starts nothing.
  const float now = player->settings().fSequencePosRel;
  Mouse(strip, QEvent::MouseButtonPress, 1.0, 1.0);
  EXPECT_FALSE(strip->isDragging());
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, now);
}

TEST_F(SequencePlayerTest, TheFileNameFollowsTheHoverAndNamesBFromHalfABlend) {
  Open(3);
  CSequenceImageLabel *frame = player->imageLabel();
  CSequenceTimelineLabel *strip = player->timelineLabel();
  EXPECT_FALSE(frame->showsFileName());
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(strip, &enter);
  EXPECT_TRUE(frame->showsFileName());
  QApplication::sendEvent(strip, &leave);
  EXPECT_FALSE(frame->showsFileName());
  QApplication::sendEvent(frame, &enter);
  EXPECT_TRUE(frame->showsFileName());
  QApplication::sendEvent(frame, &leave);
  EXPECT_FALSE(frame->showsFileName());

  struct Case {
    float position;  // of 511 steps
    float blend;
    const char *name;
  };
  const Case cases[] = {
      {127.5f / 511.0f, 127.0f / 256.0f, "exposure_1.tif"},
      {128.5f / 511.0f, 0.5f, "exposure_2.tif"},
      {383.5f / 511.0f, 0.5f, "exposure_3.tif"},
      {1.0f, 1.0f, "exposure_3.tif"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    player->OnSequencePosRel(c.position);
    Run(10);
    EXPECT_FLOAT_EQ(player->frame().fBlend, c.blend);
    EXPECT_EQ(frame->FileNameShown(), QString::fromLatin1(c.name));
  }
}

TEST_F(SequencePlayerTest, ControlsFollowTheSettingsAndTheDefaultsButtonIsEnabledExactlyWhenNotDefault) {
  Open(5);  // speeds 0.4 .. 10, default 2
  GUI::CPushButton *defaults = player->bottomControls()->defaultButton();
  GUI::CPushButton *blend = player->topControls()->blendButton();
  EXPECT_TRUE(player->modeButton(0)->isChecked());
  EXPECT_TRUE(blend->isChecked());
  EXPECT_FALSE(defaults->isEnabled());
  EXPECT_NEAR(player->speedSlider()->valueRel(), (2.0f - 0.4f) / 9.6f, 0.01f);

  // Blending off: the strip is marked for rebuilding and the defaults button
  // comes on; the defaults switch it back on and go off again.
  blend->click();
  EXPECT_FALSE(player->settings().bImageBlend);
  EXPECT_TRUE(player->timelineLabel()->rebuildPending());
  EXPECT_TRUE(defaults->isEnabled());
  Run(10);
  EXPECT_FALSE(player->timelineLabel()->rebuildPending());
  defaults->click();
  EXPECT_TRUE(player->settings().bImageBlend);
  EXPECT_TRUE(blend->isChecked());
  EXPECT_TRUE(player->timelineLabel()->rebuildPending());
  EXPECT_FALSE(defaults->isEnabled());

  // The speed slider: more than 1 % of the range enables the defaults again.
  player->speedSlider()->slider()->setValue(player->speedSlider()->value() + 2);
  EXPECT_NEAR(player->settings().fSpeed, 2.0f + 0.02f * 9.6f, 0.1f);
  EXPECT_TRUE(defaults->isEnabled());
  defaults->click();
  EXPECT_FLOAT_EQ(player->settings().fSpeed, 2.0f);

  // Ping-pong chosen while playing backwards keeps the direction; forward
  // and backward set it.
  player->modeButton(2)->click();
  EXPECT_EQ(player->settings().ePlayMode, ePM_BACKWARD);
  EXPECT_FLOAT_EQ(player->settings().fDir, -1.0f);
  EXPECT_TRUE(defaults->isEnabled());
  player->modeButton(0)->click();
  EXPECT_EQ(player->settings().ePlayMode, ePM_PINGPONG);
  EXPECT_FLOAT_EQ(player->settings().fDir, -1.0f);
  player->modeButton(1)->click();
  EXPECT_FLOAT_EQ(player->settings().fDir, 1.0f);
  EXPECT_TRUE(player->modeButton(1)->isChecked());
  EXPECT_FALSE(player->modeButton(0)->isChecked());

  // The weight slider sets the weight blend.
  player->topControls()->weightSlider()->SetValueRel(0.25f);
  EXPECT_NEAR(player->settings().fWeightBlendRel, 0.25f, 0.01f);
  EXPECT_TRUE(defaults->isEnabled());

  // An unknown mode (from a project) checks no other button and keeps the
  // defaults button enabled.
  SSequencePlayerSettings s = player->settings();
  s.ePlayMode = ePM_NONE;
  s.fWeightBlendRel = 0.75f;
  player->setSettings(s);
  player->UpdateControls();
  EXPECT_TRUE(player->modeButton(1)->isChecked());
  EXPECT_TRUE(defaults->isEnabled());

  // The close button accepts.
  player->bottomControls()->closeButton()->click();
  EXPECT_EQ(player->result(), QDialog::Accepted);
  EXPECT_FALSE(player->isVisible());
}

TEST_F(SequencePlayerTest, TheViewsShowTheSeriesFittedAndCentred) {
  Open(3);  // 96 x 64 previews of 48 x 32: wider than tall
  CSequenceImageLabel *frame = player->imageLabel();
  const QRectF inner = frame->InnerRectF();
  const QRectF r = frame->imageRect();
  ASSERT_GT(r.width(), 0.0);
  EXPECT_NEAR(r.width() / r.height(), 1.5, 0.01);
  if (inner.width() / inner.height() > 1.5) {
    EXPECT_NEAR(r.height(), inner.height(), 1e-6);
    EXPECT_NEAR(r.center().x(), inner.center().x(), 1e-6);
  } else {
    EXPECT_NEAR(r.width(), inner.width(), 1e-6);
    EXPECT_NEAR(r.center().y(), inner.center().y(), 1e-6);
  }
  EXPECT_FALSE(frame->pixmap().isNull());
  EXPECT_FALSE(player->timelineLabel()->pixmap().isNull());
  EXPECT_EQ(player->timelineLabel()->imageRect(), player->timelineLabel()->InnerRectF());
}

TEST_F(SequencePlayerTest, WithOneImageThePlayerIsNotOfferedAndTheViewsStayEmpty) {
  EXPECT_FALSE(CSequencePlayer::IsAvailable());
  series = RawTest::makeSeries(96, 64, 3);
  g_pExposureSeries = series.get();
  EXPECT_TRUE(CSequencePlayer::IsAvailable());
  while (series->Exposures.size() > 1) delete series->Exposures.takeLast();
  series->MasterExposure = series->Exposures.first();
  EXPECT_FALSE(CSequencePlayer::IsAvailable());
  player = std::make_unique<CSequencePlayer>(nullptr);
  player->SetClock(&FakeClock);
  player->show();
  player->OnPlay();
  Run(100);
  EXPECT_EQ(player->frame().uiSteps, 0u);
  EXPECT_EQ(player->frame().uiImageB, 0u);
  EXPECT_TRUE(player->imageLabel()->pixmap().isNull());
  EXPECT_TRUE(player->timelineLabel()->pixmap().isNull());
  player->OnSequencePosRel(0.5f);  // ignored without a set-up frame
  EXPECT_FLOAT_EQ(player->settings().fSequencePosRel, 0.0f);
}

}  // namespace
