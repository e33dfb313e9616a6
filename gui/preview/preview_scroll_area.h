#pragma once
// The scrolling view of the image preview. Its scroll bars are never shown:
// the image is dragged with the mouse, and the preview sets the bars'
// values. A right press asks for the source image, the release for the
// result again; both work while brush painting is on, when dragging, the
// double click and the cursor changes are off.

#include <QtCore/QPoint>
#include <QtGui/QCursor>
#include <QtWidgets/QScrollArea>

class _QScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit _QScrollArea(QWidget *parent);

  // Brush painting on: no dragging, no double click, no cursor changes.
  void setPainting(bool on) { m_bPainting = on; }
  bool isPainting() const { return m_bPainting; }
  // The open hand, the cursor of the view when nothing is dragged or painted.
  void setRestingCursor() { setCursor(m_OpenHand); }
  // From a press to the next release (the navigator reads it).
  bool isPressed() const { return m_bPressed; }
  // Squared distance of the pointer from the press position during a drag.
  int dragDistance() const { return m_iDragDistance; }
  bool leftButtonPressed() const { return m_bLeftButton; }

 signals:
  void cursorDrag(qint32 dx, qint32 dy, quint32 startHorizontal, quint32 startVertical);
  void sizeUpdated();
  // Part of the signal set the main window connects; never emitted here.
  void drawQuit();
  void doubleClick();
  void SigSwapImage(bool showSource);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void setPressed(bool on);

  // The hands of dragging (the shared pictures, hot spot 9, 9).
  QCursor m_OpenHand;
  QCursor m_ClosedHand;
  QPoint m_PressPosition;
  qint32 m_iStartHorizontal = 0;
  qint32 m_iStartVertical = 0;
  bool m_bPainting = false;
  bool m_bPressed = false;
  qint32 m_iDragDistance = 0;
  bool m_bLeftButton = false;
};
