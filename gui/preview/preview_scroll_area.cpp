/*
 * Turns the mouse events of the view into signals and a pressed flag; nothing here moves a scroll
 * bar. A press outside painting stores the pointer position and both bar values, and the moves
 * after it report their offset from that press together with the stored values. The receiver can
 * therefore set absolute positions, and rounding does not add up over a drag. Each handler ends by
 * passing its event on to QScrollArea.
 */
#include "gui/preview/preview_scroll_area.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include "kit/cursors.h"

_QScrollArea::_QScrollArea(QWidget *parent)
    : QScrollArea(parent),
      m_OpenHand(GUI::LoadCursorPicture(QStringLiteral(":/cursor/Cursor_OpenHand.png"), QPoint(9, 9))),
      m_ClosedHand(GUI::LoadCursorPicture(QStringLiteral(":/cursor/Cursor_ClosedHand.png"), QPoint(9, 9))) {
  setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  setCursor(m_OpenHand);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void _QScrollArea::setPressed(bool on) {
  // An unchanged flag causes no repaint, as on the release of a press made while painting.
  if (m_bPressed == on) return;
  m_bPressed = on;
  // The navigator is drawn by the label from this flag.
  viewport()->update();
  if (widget() != nullptr) widget()->update();
}

void _QScrollArea::mousePressEvent(QMouseEvent *event) {
  if (!m_bPainting) {
    setCursor(m_ClosedHand);
    m_iDragDistance = 0;
    m_PressPosition = event->position().toPoint();
    m_bLeftButton = event->button() == Qt::LeftButton;
    m_iStartHorizontal = horizontalScrollBar()->value();
    m_iStartVertical = verticalScrollBar()->value();
    setPressed(true);
  }
  if (event->button() == Qt::RightButton) emit SigSwapImage(true);
  QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent *event) {
  if (!m_bPainting && QApplication::overrideCursor() == nullptr) {
    // Press minus current position: moving from x 300 to 280 gives dx 20, a higher bar value, so
    // the image follows the pointer to the left.
    const QPoint d = m_PressPosition - event->position().toPoint();
    m_iDragDistance = d.x() * d.x() + d.y() * d.y();
    emit cursorDrag(d.x(), d.y(), static_cast<quint32>(m_iStartHorizontal), static_cast<quint32>(m_iStartVertical));
  }
  QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent *event) {
  if (!m_bPainting) setCursor(m_OpenHand);
  setPressed(false);
  if (event->button() == Qt::RightButton) emit SigSwapImage(false);
  QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent *event) {
  if (!m_bPainting && event->button() == Qt::LeftButton) emit doubleClick();
  QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent *event) {
  // The view already has its new size here, so a receiver can read width() and height().
  emit sizeUpdated();
  QScrollArea::resizeEvent(event);
}
