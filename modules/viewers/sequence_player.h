#pragma once
// The sequence player: a modal window that plays the images of the loaded
// exposure series as an animation. A relative position moves from 0 to 1
// across the series; the two neighbouring images are cross-faded by the
// fraction between them, the merge weights can darken or brighten them, and
// a film strip under the picture shows the whole series with the position
// on it. The settings are stored in the project by the main window.

#include <QtCore/QPointer>

#include "kit/dialogs.h"
#include "kit/labels_frames.h"
#include "modules/sequence_player_settings.h"

class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;
class CSequenceImageLabel;
class CSequenceTimelineLabel;
class CSequencePlayer;

namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

// Image blending and weight blend above the picture.
class CSePlTopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CSePlTopControls(CSequencePlayer *player);
  GUI::CPushButton *blendButton() const { return m_pBlendButton; }
  GUI::CSlider *weightSlider() const { return m_pWeightSlider; }

 signals:
  void SigUpdate(bool updateControls);
  void SigUpdateTimeline();

 public slots:
  void OnEnableImageBlend(bool on);
  void OnWeightBlendUpdated();

 private:
  CSequencePlayer *m_pPlayer;
  GUI::CPushButton *m_pBlendButton = nullptr;
  GUI::CSlider *m_pWeightSlider = nullptr;
};

// Defaults and close buttons under the strip.
class CSePlBottomControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CSePlBottomControls(CSequencePlayer *player);
  GUI::CPushButton *defaultButton() const { return m_pDefaultButton; }
  QPushButton *closeButton() const { return m_pCloseButton; }

 private:
  CSequencePlayer *m_pPlayer;
  GUI::CPushButton *m_pDefaultButton = nullptr;
  QPushButton *m_pCloseButton = nullptr;
};

class CSequencePlayer : public GUI::CDialog {
  Q_OBJECT
 public:
  // A time source in milliseconds (any origin); the steady counter of the
  // engine by default.
  using Clock = double (*)();

  explicit CSequencePlayer(QWidget *parent);

  // True when the current series holds more than one image.
  static bool IsAvailable();
  // The image count of the current series (0 without one).
  static int ImageCount();

  // Settings and frame at their start values, paused; the widgets follow at
  // the next showing.
  void Reset();
  SSequencePlayerSettings settings() const { return m_sSettings; }
  // Takes the settings as a project holds them; the position is bounded to
  // 0..1.
  void setSettings(const SSequencePlayerSettings &settings);
  const SSequencePlayerFrame &frame() const { return m_sFrame; }
  bool isPlaying() const { return m_bPlaying; }
  void UpdateControls();
  void SetClock(Clock clock);

  // Parts, for the views and for inspection.
  CSequenceImageLabel *imageLabel() const { return m_pImageLabel; }
  CSequenceTimelineLabel *timelineLabel() const { return m_pTimelineLabel; }
  CSePlTopControls *topControls() const { return m_pTopControls; }
  CSePlBottomControls *bottomControls() const { return m_pBottomControls; }
  GUI::CPushButton *playButton() const { return m_pPlayButton; }
  GUI::CPushButton *modeButton(int i) const { return i >= 0 && i < 3 ? m_pModeButtons[i] : nullptr; }
  HDRSlider *speedSlider() const { return m_pSpeedSlider; }
  QTimer *timer() const { return m_pTimer; }
  // How many times the frame view was rendered (the timer renders it at most
  // every 50 ms of accumulated time).
  int frameRenderCount() const { return m_iFrameRenders; }

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 public slots:
  void OnUpdate(bool updateControls);
  void OnTimer();
  void OnDefault();
  void OnFinish();
  void OnPlay();
  void OnModeChanged(int id);
  void OnSpeedUpdated();
  void OnSequencePosRel(float position);

 private:
  friend class CSePlTopControls;
  void InitSequence();
  void Refresh();
  void RenderFrame();
  double Now() const;

  int m_iWidth = 0;
  int m_iHeight = 0;
  bool m_bPlaying = false;
  double m_dLastTimeStamp = 0.0;
  float m_fMsSinceImageRefresh = 0.0f;
  SSequencePlayerSettings m_sSettings;
  SSequencePlayerFrame m_sFrame;
  QTimer *m_pTimer = nullptr;
  CSequenceImageLabel *m_pImageLabel = nullptr;
  CSequenceTimelineLabel *m_pTimelineLabel = nullptr;
  QButtonGroup *m_pModeGroup = nullptr;
  GUI::CPushButton *m_pPlayButton = nullptr;
  GUI::CPushButton *m_pModeButtons[3] = {};
  HDRSlider *m_pSpeedSlider = nullptr;
  CSePlTopControls *m_pTopControls = nullptr;
  CSePlBottomControls *m_pBottomControls = nullptr;
  Clock m_pClock = nullptr;
  int m_iFrameRenders = 0;
};
