#pragma once
// The texture thumbnail of the texture page: a thumbnail with five small
// overlay buttons painted over its icon. Resting the pointer half a second
// on the thumbnail offers the open button (top right); it opens the close
// button in its place and the load (top left), save (bottom left) and
// delete (bottom right) buttons, the last only for a slot with its own
// texture file. A press on a shown overlay button belongs to that button:
// the thumbnail neither shows as pressed nor selects its texture.
//
// The overlay buttons are plain objects drawn by the thumbnail, not
// widgets, so 64 thumbnails carry no 320 child widgets.

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QIcon>

#include <vector>

#include "modules/selectivepainter/thumbnail.h"

class QMouseEvent;

// One overlay button. States: 0 normal, 1 hovered, 2 pressed. Only an
// enabled button paints and reacts; its owner enables it before every paint.
class CSePa_ThumbnailButton : public QObject {
  Q_OBJECT

 public:
  // A delayed button becomes visible 500 ms after a show request.
  CSePa_ThumbnailButton(QWidget *parent, bool delayed);

  // A square of the side at the origin; the icon is inset so that it is 20
  // pixels wide whenever the side is above 20.
  void SetSize(int side);
  void Move(int dx, int dy);
  // Hover state and tooltip for a position in parent coordinates; true when
  // the state changed.
  bool UpdateHover(const QPoint &position);
  // Ends a press; SigPressed when released inside. True when the state changed.
  bool HandleRelease(const QMouseEvent *event);
  // Goes to the pressed state when enabled, shown, hovered and the position
  // lies strictly inside; true then.
  bool HandlePress(const QPoint &position);
  // Back to the normal state without a tooltip; true when it was hovered or
  // pressed.
  bool ResetState();
  void Show();
  void Hide();
  // Draws the button on its parent (inside the parent's paint event).
  void Paint();

  void SetEnabled(bool on) { m_bEnabled = on; }
  void SetIcon(const QIcon &icon) { m_Icon = icon; }
  void SetTipText(const QString &text) { m_sTipText = text; }

  bool IsEnabled() const { return m_bEnabled; }
  bool IsShown() const { return m_bShown; }
  bool IsWaiting() const { return m_ShowTimer.isActive(); }
  bool IsTipShown() const { return m_bTipShown; }
  int State() const { return m_iState; }
  int Margin() const { return m_iMargin; }
  const QRect &Rect() const { return m_Rect; }
  const QRect &IconRect() const { return m_IconRect; }
  const QString &TipText() const { return m_sTipText; }

 signals:
  void SigPressed();

 public slots:
  void OnShowTimer();

 private:
  bool Inside(const QPoint &p) const;
  void Repaint();

  QWidget *m_pParent;
  bool m_bDelayed;
  bool m_bEnabled = false;
  bool m_bShown = false;
  bool m_bTipShown = false;
  int m_iMargin = 0;
  QIcon m_Icon;
  QString m_sTipText;
  QRect m_Rect;
  QRect m_IconRect;
  int m_iState = 0;
  QTimer m_ShowTimer;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail {
  Q_OBJECT

 public:
  enum EButton { eBUTTON_OPEN = 0, eBUTTON_CLOSE, eBUTTON_LOAD, eBUTTON_SAVE, eBUTTON_DELETE, eBUTTON_COUNT };

  explicit CSePa_TextureThumbnail(QWidget *parent);

  // Sizes the buttons from the icon size and puts them in their corners.
  void LayoutButtons();
  // Hides every overlay button (timers stopped): the extra buttons close.
  void ResetButtons();
  // The extra buttons (close, load, save, delete) are open.
  bool ExtraButtonsOpen() const;

  CSePa_ThumbnailButton *Button(int index) const;

 signals:
  void SigLoad();
  void SigSave();
  void SigDelete();

 public slots:
  void OnOpenPresssed();
  void OnClosePresssed();
  void OnLoadPresssed();
  void OnSavePressed();
  void OnDeletePresssed();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  std::vector<CSePa_ThumbnailButton *> m_Buttons;
};
