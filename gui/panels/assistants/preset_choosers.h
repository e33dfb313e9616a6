#pragma once
// Two picture choosers the main window keeps: 88 gradient presets and the
// two grain-default styles. A click on a picture stores its index in
// m_iSelection and closes the window; every show starts again at -1, so a
// window closed without a click leaves -1.

#include "kit/dock_dialog_base.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace GUI {
class CPushButton;
}

class HDRGradientWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  static constexpr int kPresets = 88;
  explicit HDRGradientWindow(QWidget *parent);
  ~HDRGradientWindow() override;

  // 0..87, or -1 without a choice since the last show.
  int m_iSelection = -1;
  GUI::CPushButton *m_pGradientButtons[kPresets] = {};
  QPushButton *m_pCloseButton = nullptr;

 public slots:
  void gradientButtonClicked();
  void confirmClicked();
  // The plain dialog's end: the chooser has no info panel to follow.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent *event) override;
};

class HDRGrainDefaultWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  static constexpr int kStyles = 2;
  explicit HDRGrainDefaultWindow(QWidget *parent);
  ~HDRGrainDefaultWindow() override;

  // 0 or 1, or -1 without a choice since the last show.
  int m_iSelection = -1;
  QLabel *m_pQuestionLabel = nullptr;
  QLabel *m_pStyleCaptions[kStyles] = {};
  GUI::CPushButton *m_pStyleButtons[kStyles] = {};

 public slots:
  void graindefaultButtonClicked();
  void confirmClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent *event) override;
};
