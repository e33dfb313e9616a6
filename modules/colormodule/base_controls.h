#pragma once
// Small building blocks of the colour module's panels: the panel base that
// ties a panel to the window and lets it lock the panel while a colour is
// picked, the hue/saturation/value slider group of one side of a layer, the
// flat headline button of a layer's sections and the close strip.

#include <QtWidgets/QWidget>

#include "kit/labels_frames.h"
#include "kit/push_buttons.h"

class CColorModule;

namespace GUI {
class CSlider;
}

namespace ColorModule {

// Width of the window's control column: 380 plus 250, 150 or 80 pixels by
// the screen class.
int PanelWidth();

// A tooltip as every panel of the window shows it.
QString WrapTooltip(const QString &text);

// The icon of a theme name; where the theme has none, a plain symbol drawn
// for it, so no button of the window is left blank.
QIcon ModuleIcon(const char *name);

// Base of the panels of the colour module window. While the lock flag is
// set the window disables the panel as long as any layer picks a colour.
template <class Frame>
class CControlBase : public Frame {
 public:
  template <class... Args>
  CControlBase(CColorModule *owner, bool lock, QWidget *parent, Args... args)
      : Frame(parent, args...), m_pOwner(owner), m_bLock(lock) {}
  CColorModule *Owner() const { return m_pOwner; }
  bool IsLocking() const { return m_bLock; }

 private:
  CColorModule *m_pOwner;
  bool m_bLock;
};

// The hue, saturation and value sliders of one side of a layer (0 source,
// 1 destination; a side of 2 or more builds no sliders). Source saturation
// and value start at 10 %, destination ones at 0 %.
class CColorBaseControls : public QWidget {
  Q_OBJECT

 public:
  CColorBaseControls(int side, QWidget *parent);
  int Side() const { return m_iSide; }
  GUI::CSlider *HueSlider() const { return m_pHue; }
  GUI::CSlider *SatSlider() const { return m_pSat; }
  GUI::CSlider *ValSlider() const { return m_pVal; }

 signals:
  void SigHueFinished();
  void SigSatFinished();
  void SigValFinished();

 public slots:
  void OnHue() { emit SigHueFinished(); }
  void OnSat() { emit SigSatFinished(); }
  void OnVal() { emit SigValFinished(); }

 private:
  int m_iSide;
  GUI::CSlider *m_pHue = nullptr;
  GUI::CSlider *m_pSat = nullptr;
  GUI::CSlider *m_pVal = nullptr;
};

// The flat headline of a layer's source and destination sections.
class CHeadlineButton : public GUI::CPushButton {
  Q_OBJECT

 public:
  explicit CHeadlineButton(QWidget *parent);

 protected:
  void showEvent(QShowEvent *event) override;
};

// The strip with the window's close button.
class CPageControls : public CControlBase<GUI::CGlobalSectionFrame> {
  Q_OBJECT

 public:
  explicit CPageControls(CColorModule *window);
  GUI::CPushButton *CloseButton() const { return m_pClose; }

 signals:
  void SigUpdate(uint flags);

 public slots:
  void OnUpdate(uint flags) { emit SigUpdate(flags); }

 private:
  GUI::CPushButton *m_pClose = nullptr;
};

}  // namespace ColorModule
