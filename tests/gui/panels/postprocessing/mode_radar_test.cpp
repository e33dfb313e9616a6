// The editing-mode buttons and the radar section.

#include <QtTest/QTest>

#include "kit/collapsible.h"
#include "kit/push_buttons.h"
#include "model/main_window_hooks.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// Clicks the panel's mode buttons and radar label, then compares button states, call counters and
// radar positions with what each step should leave. The fixtures build on PanelTest, which
// supplies the panel; ModeTest adds a list of recorded event codes, and RadarSizeTest passes its
// screen width down. The mode cases share one panel, so each sets its own start state and takes
// new counter readings first.
class ModeTest : public PanelTest {
 protected:
  ModeTest() {
    SetEventCodeRecorder([this](const QString &code) { codes.append(code); });
  }
  // The recorder's lambda holds this, so it has to go before codes is destroyed; a later event
  // would otherwise write into a dead list.
  ~ModeTest() override { SetEventCodeRecorder(nullptr); }
  QStringList codes;
};

TEST_F(ModeTest, ExactlyOneModeButtonIsChecked) {
  EXPECT_TRUE(panel->m_pFinishButton->isChecked());
  EXPECT_FALSE(panel->m_pExpertButton->isChecked());
  const struct {
    const char *what;
    bool expertClick;     // else the finish button
    bool startInExpert;
    bool expertAfter;
    bool eventCode;
  } cases[] = {
      {"expert from finish", true, false, true, true},
      {"expert again", true, true, true, false},
      {"finish again", false, false, false, false},
      {"finish from expert", false, true, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Unlike click(), setChecked() emits no clicked(), and the counters are read after it, so only
    // the click below can account for a difference.
    panel->m_pExpertButton->setChecked(c.startInExpert);
    panel->m_pFinishButton->setChecked(!c.startInExpert);
    codes.clear();
    const int setups = panel->setupCalls;
    const int infos = panel->expertInfoCalls;
    (c.expertClick ? panel->m_pExpertButton : panel->m_pFinishButton)->click();
    EXPECT_EQ(panel->m_pExpertButton->isChecked(), c.expertAfter);
    EXPECT_NE(panel->m_pFinishButton->isChecked(), panel->m_pExpertButton->isChecked());
    // Only the change from finish to expert gives a code; a second expert click gives none, yet
    // runs the setup and the expert information again.
    EXPECT_EQ(codes, c.eventCode ? QStringList({"0701_ExpertMode"}) : QStringList());
    EXPECT_EQ(panel->setupCalls, setups + 1);
    EXPECT_EQ(panel->expertInfoCalls, infos + (c.expertClick ? 1 : 0));
  }
  // The information assistant's buttons lead back to finish mode silently.
  panel->m_pExpertButton->click();
  codes.clear();
  // A direct call skips the toggle a real click makes, so the slot itself must set both buttons.
  panel->finishModeButtonClicked();
  EXPECT_TRUE(panel->m_pFinishButton->isChecked());
  EXPECT_FALSE(panel->m_pExpertButton->isChecked());
  EXPECT_TRUE(codes.isEmpty());
}

class RadarSizeTest : public PanelTest, public ::testing::WithParamInterface<std::tuple<int, int, QSize>> {
 protected:
  RadarSizeTest() : PanelTest(std::get<0>(GetParam())) {}
};

TEST_P(RadarSizeTest, SectionAndLabelFollowTheScreenTier) {
  const auto [width, section, label] = GetParam();
  // Equal minimum and maximum fix the width: the label's plus 24 in each tier, as in 310 + 24 =
  // 334.
  EXPECT_EQ(panel->m_pRadarSection->minimumWidth(), section);
  EXPECT_EQ(panel->m_pRadarSection->maximumWidth(), section);
  EXPECT_EQ(panel->m_pRadarLabel->size(), label);
  EXPECT_EQ(panel->m_pRadarWindowButton->height(), width >= 3840 ? 36 : 24);
  EXPECT_EQ(panel->m_pRadarSection->Headline()->text(), QStringLiteral("Lupe"));
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, RadarSizeTest,
                         ::testing::Values(std::make_tuple(1920, 334, QSize(310, 232)),
                                           std::make_tuple(2560, 404, QSize(380, 285)),
                                           std::make_tuple(3840, 504, QSize(480, 360))));

class RadarTest : public PanelTest {};

TEST_F(RadarTest, ClicksSwitchTheModeWithoutMovingTheCentre) {
  EXPECT_EQ(panel->radarMode(), 0);
  EXPECT_FLOAT_EQ(panel->radarActualX(), 0.5f);
  EXPECT_FALSE(panel->radarLocked());
  panel->updateRadar(0.25f, 0.75f);
  EXPECT_FLOAT_EQ(panel->radarActualX(), 0.25f);
  EXPECT_FLOAT_EQ(panel->radarActualY(), 0.75f);

  host.show();
  // Without a position the click lands mid-label, so taking it for a new centre would disturb the
  // off-centre 0.25 and 0.75.
  QTest::mouseClick(panel->m_pRadarLabel, Qt::LeftButton);
  EXPECT_EQ(panel->radarMode(), 1);
  EXPECT_FLOAT_EQ(panel->radarActualX(), 0.25f);
  EXPECT_FLOAT_EQ(panel->radarActualY(), 0.75f);
  EXPECT_FLOAT_EQ(panel->radarLastX(), -1.0f);
  QTest::mouseClick(panel->m_pRadarLabel, Qt::LeftButton);
  EXPECT_EQ(panel->radarMode(), 0);
  EXPECT_FLOAT_EQ(panel->radarActualX(), 0.25f);

  // Locked: a click only switches the mode, a new position keeps the centre.
  panel->setRadarLocked(true);
  panel->updateRadar(0.9f, 0.9f);
  EXPECT_FLOAT_EQ(panel->radarActualX(), 0.25f);
  // The refused position is still kept as the last one.
  EXPECT_FLOAT_EQ(panel->radarLastX(), 0.9f);
  QTest::mouseClick(panel->m_pRadarLabel, Qt::LeftButton);
  EXPECT_EQ(panel->radarMode(), 1);
  EXPECT_FLOAT_EQ(panel->radarActualX(), 0.25f);
  EXPECT_FLOAT_EQ(panel->radarActualY(), 0.75f);
}

}  // namespace
