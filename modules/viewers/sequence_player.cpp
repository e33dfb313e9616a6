/*
 * Plays an exposure series as a moving sequence with a choice of direction, speed and blending.
 * m_sSettings holds what the user can change, and m_sFrame is the frame worked out from its
 * relative position between 0 and 1. The controls write into m_sSettings and then go through
 * Refresh and UpdateControls, which bring the views and the widgets back in line with it. While
 * the window is visible a 10 ms timer calls OnTimer, which advances the position from measured
 * time and not from the number of ticks. showEvent prepares the frame and the time stamp before it
 * starts that timer.
 */
#include "modules/viewers/sequence_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QtGui/QShowEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtCore/QTimer>

#include "engine/core/state.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/theme_icons.h"
#include "model/exposure_series.h"
#include "modules/viewers/reference_page.h"
#include "modules/viewers/sequence_views.h"
#include "services/helper_services.h"

namespace {

const char *const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// The engine's steady counter in milliseconds.
double EngineClock() { return MP_GetElapsedMs(0.0); }

// The basic measure of the layout: button sides, gaps and slider widths are multiples or fractions
// of it, so they grow together with the screen scale.
int Unit() { return ScaleToScreen(34); }

QSpacerItem *ExpandingSpacer() {
  return new QSpacerItem(0, Unit(), QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

}  // namespace

// ---- top bar ----

CSePlTopControls::CSePlTopControls(CSequencePlayer *player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  auto *row = new QHBoxLayout(this);
  row->addItem(ExpandingSpacer());
  m_pBlendButton = new GUI::CPushButton(this);
  m_pBlendButton->setObjectName(QStringLiteral("sequence_blend_button"));
  m_pBlendButton->setFixedSize(Unit(), Unit());
  m_pBlendButton->setCheckable(true);
  m_pBlendButton->setChecked(false);
  m_pBlendButton->setIcon(GUI::ThemeIcon("SequenceEnableBlend"));
  m_pBlendButton->setToolTip(ReferencePage::ToolTip(tr("tooltip Sequence Player Window Enable Image Blend")));
  row->addWidget(m_pBlendButton, 0, Qt::AlignCenter);
  row->addSpacing(Unit());
  m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), QStringLiteral("-"), QStringLiteral("+"));
  m_pWeightSlider->SetGradient(QLatin1String(kGroove));
  m_pWeightSlider->setFixedWidth(8 * Unit());
  // The same 0.75 is used in CSequencePlayer::OnDefault and as the fallback in setSettings; the
  // three have to be changed together.
  m_pWeightSlider->SetDefaultValueRel(0.75f);
  m_pWeightSlider->SetTracking(true);
  m_pWeightSlider->setToolTip(ReferencePage::ToolTip(tr("tooltip Sequence Player Window Weight Blend")));
  row->addWidget(m_pWeightSlider, 0, Qt::AlignCenter);
  row->addItem(ExpandingSpacer());
  // Uses toggled, not clicked, so a change made by UpdateControls through setChecked also arrives
  // here.
  connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
  connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

void CSePlTopControls::OnEnableImageBlend(bool on) {
  std::printf("CSePlTopControls::OnEnableImageBlend:%d\n", on ? 1 : 0);
  m_pPlayer->m_sSettings.bImageBlend = on;
  // This leads through OnUpdate to UpdateControls, which sets the button to the value just stored.
  // That is no change, so toggled is not emitted again and the chain ends.
  emit SigUpdate(true);
  emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated() {
  std::printf("CSePlTopControls::OnWeightBlendUpdated\n");
  m_pPlayer->m_sSettings.fWeightBlendRel = m_pWeightSlider->ValueRel();
  // Unlike the blend switch this does not emit SigUpdateTimeline, so moving the weight slider
  // refreshes the views without asking for a new timeline strip.
  emit SigUpdate(true);
}

// ---- bottom bar ----

CSePlBottomControls::CSePlBottomControls(CSequencePlayer *player)
    : GUI::CGlobalSectionFrame(player), m_pPlayer(player) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  auto *row = new QHBoxLayout(this);
  const QSize size(static_cast<int>(2.5 * ScaleToScreen(76)), Unit());
  m_pDefaultButton = new GUI::CPushButton(GUI::ThemeIcon("SetDefault"), QString(), this);
  m_pDefaultButton->setObjectName(QStringLiteral("sequence_default_button"));
  m_pDefaultButton->setFixedSize(size);
  m_pDefaultButton->setToolTip(ReferencePage::ToolTip(tr("tooltip Sequence Player Window Defaults")));
  row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
  m_pCloseButton = new QPushButton(tr("Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("close_button"));
  m_pCloseButton->setAutoDefault(false);
  m_pCloseButton->setFixedSize(size);
  m_pCloseButton->setToolTip(ReferencePage::ToolTip(tr("tooltip Sequence Player Window Close")));
  row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
  // Both buttons go straight to the player's slots, since unlike the top bar they store no setting
  // of their own.
  connect(m_pDefaultButton, &QPushButton::clicked, player, &CSequencePlayer::OnDefault);
  connect(m_pCloseButton, &QPushButton::clicked, player, &CSequencePlayer::OnFinish);
}

// ---- player ----

CSequencePlayer::CSequencePlayer(QWidget *parent) : GUI::CDialog(parent), m_pClock(&EngineClock) {
  const QRect screen = Helper::ScreenGeometry();
  // right() of a QRect is left + width - 1, hence the + 1. A screen of 1920 x 1080 gives a window
  // of 1536 x 864. An empty geometry yields 0 and falls back to the minimum of 320 x 240.
  m_iWidth = std::max(static_cast<int>((screen.right() - screen.left() + 1) * 0.8), 320);
  m_iHeight = std::max(static_cast<int>((screen.bottom() - screen.top() + 1) * 0.8), 240);
  setFixedSize(m_iWidth, m_iHeight);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowModality(Qt::WindowModal);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(tr("Sequence Player"));

  auto *main = new QVBoxLayout(this);
  main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pTimer = new QTimer(this);
  m_pTimer->setSingleShot(false);
  connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
  m_pTimer->stop();

  m_pTopControls = new CSePlTopControls(this);
  main->addWidget(m_pTopControls);
  main->addSpacing(Unit() / 2);
  m_pImageLabel = new CSequenceImageLabel(this);
  m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  main->addWidget(m_pImageLabel, 1);

  auto *modes = new QHBoxLayout();
  modes->addItem(ExpandingSpacer());
  m_pModeGroup = new QButtonGroup(this);
  m_pModeGroup->setExclusive(true);
  static const char *const kModeIcons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
  const QString modeTips[3] = {tr("tooltip Sequence Player Window Mode PingPong"),
                               tr("tooltip Sequence Player Window Mode Forward"),
                               tr("tooltip Sequence Player Window Mode Backward")};
  // Icon, tool tip, button id and play mode share the index i: the id arrives in OnModeChanged and
  // is stored as ePlayMode. Reordering one of the arrays alone would put a wrong picture or text
  // on a mode.
  for (int i = 0; i < 3; ++i) {
    m_pModeButtons[i] = new GUI::CPushButton(this);
    m_pModeButtons[i]->setObjectName(QStringLiteral("sequence_mode_button_%1").arg(i));
    m_pModeButtons[i]->setFixedSize(Unit(), Unit());
    m_pModeButtons[i]->setCheckable(true);
    m_pModeButtons[i]->setChecked(false);
    m_pModeButtons[i]->setIcon(GUI::ThemeIcon(kModeIcons[i]));
    m_pModeButtons[i]->setToolTip(ReferencePage::ToolTip(modeTips[i]));
    m_pModeGroup->addButton(m_pModeButtons[i], i);
    modes->addWidget(m_pModeButtons[i]);
  }
  modes->addSpacing(Unit());
  m_pPlayButton = new GUI::CPushButton(this);
  m_pPlayButton->setObjectName(QStringLiteral("sequence_play_button"));
  m_pPlayButton->setFixedSize(2 * Unit(), Unit());
  // Not checkable, because m_bPlaying alone holds the playing state.
  m_pPlayButton->setCheckable(false);
  m_pPlayButton->setIcon(GUI::ThemeIcon("SequencePlay"));
  m_pPlayButton->setToolTip(ReferencePage::ToolTip(tr("tooltip Sequence Player Window Play Pause")));
  modes->addWidget(m_pPlayButton);
  modes->addSpacing(Unit());
  m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), QStringLiteral("-"), QStringLiteral("+"), QString(), 0,
                                 100, 1, 1, true, QLatin1String(kGroove), false, 1);
  m_pSpeedSlider->setFixedWidth(8 * Unit());
  m_pSpeedSlider->setSpinBoxVisible(false);
  m_pSpeedSlider->tracking = true;
  m_pSpeedSlider->setToolTip(ReferencePage::ToolTip(tr("tooltip Sequence Player Window Speed")));
  modes->addWidget(m_pSpeedSlider);
  modes->addItem(ExpandingSpacer());
  main->addLayout(modes);

  m_pTimelineLabel = new CSequenceTimelineLabel(this);
  m_pTimelineLabel->setFixedHeight(m_iHeight / 16);
  m_pTimelineLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  main->addWidget(m_pTimelineLabel);
  main->addSpacing(Unit() / 2);
  m_pBottomControls = new CSePlBottomControls(this);
  main->addWidget(m_pBottomControls);

  connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
  connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
          &CSequenceTimelineLabel::OnUpdateTimeline);
  connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
          &CSequenceImageLabel::OnShowFileName);
  connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
  // idPressed comes from the user's press and not from setChecked, so UpdateControls can mark a
  // mode button without calling OnModeChanged again.
  connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
  connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
  connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated);

  Reset();
}

int CSequencePlayer::ImageCount() {
  // A missing series counts as no images, so callers need no null test of their own.
  return g_pExposureSeries != nullptr ? static_cast<int>(g_pExposureSeries->Exposures.size()) : 0;
}

bool CSequencePlayer::IsAvailable() { return ImageCount() > 1; }

// Also puts the settings back to their defaults, whereas showEvent keeps them and restarts only
// playback and frame.
void CSequencePlayer::Reset() {
  m_sSettings = SSequencePlayerSettings();
  m_bPlaying = false;
  m_fMsSinceImageRefresh = 0.0f;
  m_sFrame = SSequencePlayerFrame();
}

// Makes the values usable before they enter the position arithmetic. Nothing is redrawn here; the
// views follow at the next refresh.
void CSequencePlayer::setSettings(const SSequencePlayerSettings &settings) {
  m_sSettings = settings;
  const float p = m_sSettings.fSequencePosRel;
  // NaN is caught first because every comparison with it is false and std::clamp would pass it
  // through. Infinity needs no special case: it is clamped to 1, minus infinity to 0.
  m_sSettings.fSequencePosRel = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
  if (!std::isfinite(m_sSettings.fDir)) m_sSettings.fDir = 1.0f;
  // A speed that is not finite becomes 0, so playback stands still instead of jumping to an end.
  if (!std::isfinite(m_sSettings.fSpeed)) m_sSettings.fSpeed = 0.0f;
  const float w = m_sSettings.fWeightBlendRel;
  m_sSettings.fWeightBlendRel = std::isnan(w) ? 0.75f : std::clamp(w, 0.0f, 1.0f);
}

// Null brings back the engine clock. A clock should be set before the window is shown, because
// showEvent takes the first time stamp from it and OnTimer subtracts that from later readings.
void CSequencePlayer::SetClock(Clock clock) { m_pClock = clock != nullptr ? clock : &EngineClock; }

double CSequencePlayer::Now() const { return m_pClock(); }

void CSequencePlayer::RenderFrame() {
  m_pImageLabel->Refresh();
  ++m_iFrameRenders;
}

void CSequencePlayer::Refresh() {
  // The frame is moved to the stored position first, so that the views are refreshed for the
  // current position and not the previous one.
  m_sFrame.SetPositionRel(m_sSettings.fSequencePosRel, ImageCount());
  RenderFrame();
  m_pTimelineLabel->Refresh();
}

void CSequencePlayer::InitSequence() {
  const int n = ImageCount();
  // One image gives no pair to move between, so the frame stays in its default state and the
  // settings are not adapted.
  if (n < 2) return;
  // Comes before the slider default and the frame, because the default speed read in the next line
  // is taken from the adapted settings.
  m_sSettings.AdaptToImageCount(n);
  m_pSpeedSlider->setDefaultValueRelRounded(m_sSettings.SpeedToRel(m_sSettings.fSpeedDefault));
  m_sFrame = SSequencePlayerFrame::ForImageCount(n);
  Refresh();
  UpdateControls();
  m_pTimelineLabel->OnUpdateTimeline();
}

void CSequencePlayer::showEvent(QShowEvent *event) {
  // Each showing starts paused, even if the window was hidden while playing. Position, mode and
  // speed in m_sSettings are kept.
  m_bPlaying = false;
  m_fMsSinceImageRefresh = 0.0f;
  m_sFrame = SSequencePlayerFrame();
  InitSequence();
  // InitSequence returns early with fewer than two images, so the views and controls are brought
  // up to date here for that case too.
  Refresh();
  UpdateControls();
  // Taken after the images have been prepared, so that this time does not count as elapsed
  // playback in the first tick.
  m_dLastTimeStamp = Now();
  m_pTimer->start(10);
  setFocus();
  GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent *event) {
  m_pTimer->stop();
  GUI::CDialog::hideEvent(event);
}

void CSequencePlayer::UpdateControls() {
  const int mode = m_sSettings.ePlayMode;
  // setSettings does not restrict the play mode, so the value is tested before it indexes the
  // three buttons. The exclusive group unchecks the other two.
  if (mode >= 0 && mode < 3) m_pModeButtons[mode]->setChecked(true);
  m_pSpeedSlider->setValueRelRounded(m_sSettings.SpeedToRel(m_sSettings.fSpeed));
  // Not silent: a change re-renders the strip with or without blending.
  m_pTopControls->blendButton()->setChecked(m_sSettings.bImageBlend);
  m_pTopControls->weightSlider()->SetValueRel(m_sSettings.fWeightBlendRel, true);
  m_pBottomControls->defaultButton()->setEnabled(!m_sSettings.IsDefault());
}

// Target of SigUpdate from the top bar, whose settings are already stored when the signal arrives.
void CSequencePlayer::OnUpdate(bool updateControls) {
  std::printf("CSequencePlayer::OnUpdate: %d\n", updateControls ? 1 : 0);
  Refresh();
  if (updateControls) UpdateControls();
}

void CSequencePlayer::OnTimer() {
  if (!isVisible()) return;
  const double now = Now();
  // Subtracted in double and only then narrowed: a large clock value in float would lose the few
  // milliseconds between two ticks.
  const float elapsed = static_cast<float>(now - m_dLastTimeStamp);
  // Advanced on every visible tick, also when paused or while the timeline is dragged, so that
  // this waiting time is not made up in one jump afterwards.
  m_dLastTimeStamp = now;
  SSequencePlayerSettings &s = m_sSettings;
  if (m_bPlaying && !m_pTimelineLabel->isDragging()) {
    // The step is the share of the sequence per millisecond times speed, elapsed time and
    // direction. With 0.001 per ms, speed 2, 10 ms and direction -1 a position of 0.5 becomes
    // 0.48.
    const float x = m_sFrame.fPosRelPerMs * s.fSpeed * elapsed * s.fDir + s.fSequencePosRel;
    // The overshoot beyond an end is dropped.
    if (x > 1.0f) {
      // Ping-pong stops at the end and turns round, the other modes wrap to the opposite end. An x
      // of 1.03 becomes 1.0 with direction -1, or 0.0. Exactly 1.0 is still a normal position, and
      // the step after it turns or wraps.
      if (s.ePlayMode == ePM_PINGPONG) {
        s.fDir = -1.0f;
        s.fSequencePosRel = 1.0f;
      } else {
        s.fSequencePosRel = 0.0f;
      }
    } else if (x < 0.0f) {
      if (s.ePlayMode == ePM_PINGPONG) {
        s.fDir = 1.0f;
        s.fSequencePosRel = 0.0f;
      } else {
        s.fSequencePosRel = 1.0f;
      }
    } else {
      s.fSequencePosRel = x;
    }
  }
  bool renderFrame = false;
  m_fMsSinceImageRefresh += elapsed;
  // The picture is rendered about every 50 ms although the timer runs at 10 ms, while the timeline
  // is refreshed on each tick. This also goes on while playback is paused.
  if (m_fMsSinceImageRefresh >= 50.0f) {
    // The remainder is carried over to keep the average rate: 53 ms leave 3. After a gap of 220
    // ms, 170 remain, so the next ticks render one after another until less than 50 is left.
    m_fMsSinceImageRefresh = std::max(m_fMsSinceImageRefresh - 50.0f, 0.0f);
    renderFrame = true;
  }
  m_sFrame.SetPositionRel(s.fSequencePosRel, ImageCount());
  if (renderFrame) RenderFrame();
  m_pTimelineLabel->Refresh();
}

void CSequencePlayer::OnDefault() {
  m_sSettings.fSpeed = m_sSettings.fSpeedDefault;
  m_sSettings.ePlayMode = ePM_PINGPONG;
  m_sSettings.bImageBlend = true;
  m_sSettings.fWeightBlendRel = 0.75f;
  // Position, playing state and the sense of direction survive the defaults; only the size of the
  // direction is brought back to 1.
  m_sSettings.fDir = m_sSettings.fDir >= 0.0f ? 1.0f : -1.0f;
  Refresh();
  UpdateControls();
}

// Accepting hides the dialog, and hideEvent then stops the timer.
void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::OnPlay() {
  m_bPlaying = !m_bPlaying;
  // The first step after starting does not jump.
  if (m_bPlaying) m_dLastTimeStamp = Now();
  Refresh();
  UpdateControls();
}

void CSequencePlayer::OnModeChanged(int id) {
  if (id < 0 || id > 2) return;
  m_sSettings.ePlayMode = id;
  // Ping-pong keeps the present direction, so switching over from backward continues backwards
  // until the start is reached. The two other modes fix the direction.
  if (id == ePM_PINGPONG)
    m_sSettings.fDir = m_sSettings.fDir >= 0.0f ? 1.0f : -1.0f;
  else
    m_sSettings.fDir = id == ePM_FORWARD ? 1.0f : -1.0f;
  Refresh();
  UpdateControls();
}

void CSequencePlayer::OnSpeedUpdated() {
  const float rel = m_pSpeedSlider->valueRelClamped();
  // Linear between the limits: with a range of 0.5 to 4.5 a slider position of 0.25 gives 0.5 +
  // 4.0 * 0.25 = 1.5. The clamp below catches rounding at the ends.
  const float speed = m_sSettings.fSpeedMin + (m_sSettings.fSpeedMax - m_sSettings.fSpeedMin) * rel;
  m_sSettings.fSpeed = std::clamp(speed, m_sSettings.fSpeedMin, m_sSettings.fSpeedMax);
  Refresh();
  UpdateControls();
}

void CSequencePlayer::OnSequencePosRel(float position) {
  const unsigned n = static_cast<unsigned>(ImageCount());
  // Accepted only when the frame holds an ordered pair of images inside the series. With no images
  // n is 0 and the test fails, so the position stays unchanged.
  if (!(m_sFrame.uiImageA < m_sFrame.uiImageB && m_sFrame.uiImageB < n)) return;
  // Only the position is stored. The next timer tick moves the frame and the views, so many drag
  // events in a row do not each cause a render.
  m_sSettings.fSequencePosRel = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
}
