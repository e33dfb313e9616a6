/*
 * Draws a luminance graph with two draggable threshold handles and keeps the thresholds apart.
 * Until Render has succeeded once, the mouse handlers change nothing and nothing is painted.
 * Moving the pointer sets the hover flags, a press turns hover into drag, and further moves go
 * through SetLow or SetHigh. SigUpdate follows the handled mouse events, since the handlers
 * neither render nor repaint by themselves.
 */
#include "gui/panels/luminance_label.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>

#include "engine/core/settings.h"
#include "engine/display/diagrams.h"

namespace {

// The graph covers x from 4 to width - 5 and y from 8 to height - 8; the 8 and 15 subtracted from
// the sizes below depend on these two margins.
constexpr int kLeft = 4;
constexpr int kTop = 8;
// The graph's stripes are drawn in this phase.
constexpr int kHatchPhase = 2;

QColor GreyShade(int type) { return QColor::fromRgb(MP_UI_GetStyleGreyShade(type) & 0xFFFFFFu); }

}  // namespace

CLuminanceLabel::CLuminanceLabel(QWidget *parent) : GUI::CBaseLabel(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Without tracking, moves would arrive just while a button is held, and hover could not be
  // found.
  setMouseTracking(true);
  for (SLuminanceHandle &handle : m_Handles) handle.owner = this;
  ResetHandles();
}

CLuminanceLabel::~CLuminanceLabel() = default;

void CLuminanceLabel::SetLow(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  m_Handles[0].value.Set(v);
  // Raises the other handle only when it is too close: low 0.93 pushes a high of 0.95 to 0.98,
  // while a high of 0.99 stays.
  m_Handles[1].value.Set(std::max(High(), std::min(v + kMinimumGap, 1.0f)));
}

void CLuminanceLabel::SetHigh(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  m_Handles[1].value.Set(v);
  m_Handles[0].value.Set(std::min(Low(), std::max(v - kMinimumGap, 0.0f)));
}

void CLuminanceLabel::SetHandle(int index, float v) {
  if (index == 0)
    SetLow(v);
  else
    SetHigh(v);
}

void CLuminanceLabel::ResetHandles() {
  for (SLuminanceHandle &handle : m_Handles) {
    handle.hover = false;
    handle.drag = false;
    handle.dragOffset = 0;
  }
  m_Handles[0].value.Set(kDefaultLow);
  m_Handles[1].value.Set(kDefaultHigh);
}

// At width 208 the value 0.5 gives 4 + 200 * 0.5 = 104, and 1.0 gives 204, which is held at 203.
// The inner max keeps the clamp limits in order on very narrow bars.
int CLuminanceLabel::HandleX(float value, int width) {
  const int x = static_cast<int>(std::lround(kLeft + (width - 8) * static_cast<double>(value)));
  return std::clamp(x, kLeft, std::max(kLeft, width - 5));
}

bool CLuminanceLabel::Render(int mode) {
  const int graphWidth = width() - 8, graphHeight = height() - 15;
  if (graphWidth <= 0 || graphHeight <= 0) return false;
  m_Buffer.tCreate(static_cast<quint32>(graphWidth) * static_cast<quint32>(graphHeight),
                   Helper::CGrowingBufferBase::eCP_ON_CREATE);
  uint32_t *destination = m_Buffer.HandleClearPolicy();
  if (destination == nullptr) return false;
  if (MP_UI_DrawLuminanceGraph(graphWidth, graphHeight, destination, Low(), High(), mode, kHatchPhase) == 0)
    return false;
  const QImage image(reinterpret_cast<const uchar *>(destination), graphWidth, graphHeight, graphWidth * 4,
                     QImage::Format_ARGB32);
  // The image just borrows m_Buffer's memory, so it is converted to a pixmap before the buffer can
  // be reused. The earlier returns leave the old pixmap in place.
  setPixmap(QPixmap::fromImage(image));
  m_bHasPicture = true;
  return true;
}

// Both handles may be flagged when they stand close together; dragging and double-clicking then
// favour handle 0.
void CLuminanceLabel::UpdateHover(int x) {
  for (SLuminanceHandle &handle : m_Handles)
    handle.hover = std::abs(x - HandleX(handle.value.value, width())) <= kHoverPixels;
}

void CLuminanceLabel::mousePressEvent(QMouseEvent *event) {
  if (m_bHasPicture) {
    const int x = event->position().toPoint().x();
    if (event->button() == Qt::LeftButton)
      for (SLuminanceHandle &handle : m_Handles)
        if (handle.hover) {
          handle.drag = true;
          // Keeps the handle from jumping to the pointer: a handle at 104 pressed at 101 stores 3,
          // and a move to 111 puts it at 114.
          handle.dragOffset = HandleX(handle.value.value, width()) - x;
        }
    emit SigUpdate();
  }
  QLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent *event) {
  if (m_bHasPicture) {
    const int x = event->position().toPoint().x();
    const int dragging = m_Handles[0].drag ? 0 : (m_Handles[1].drag ? 1 : -1);
    if (dragging >= 0) {
      const int w = width();
      const int shifted = std::clamp(x + m_Handles[dragging].dragOffset, kLeft, std::max(kLeft, w - 5));
      // Inverse of HandleX: pixel 114 at width 208 gives 110 / 200 = 0.55.
      const float v = w > 8 ? static_cast<float>(shifted - kLeft) / static_cast<float>(w - 8) : 0.0f;
      if (dragging == 0)
        SetLow(std::clamp(v, 0.0f, 1.0f - kMinimumGap));
      else
        SetHigh(std::clamp(v, kMinimumGap, 1.0f));
    } else if (event->buttons() == Qt::NoButton) {
      UpdateHover(x);
    }
    emit SigUpdate();
  }
  QLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent *event) {
  if (m_bHasPicture) {
    if (event->button() == Qt::LeftButton) {
      for (SLuminanceHandle &handle : m_Handles) {
        handle.hover = false;
        handle.drag = false;
        handle.dragOffset = 0;
      }
      // Hover is worked out anew after the reset, as it was frozen during the drag.
      UpdateHover(event->position().toPoint().x());
    }
    emit SigUpdate();
  }
  QLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  if (m_bHasPicture) {
    if (m_Handles[0].hover)
      SetLow(kDefaultLow);
    else if (m_Handles[1].hover)
      SetHigh(kDefaultHigh);
    emit SigUpdate();
  }
  // The QWidget default calls mousePressEvent, so holding the button after a double-click drags
  // the handle from its default position.
  QWidget::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent *event) {
  if (m_bHasPicture) {
    for (SLuminanceHandle &handle : m_Handles) {
      handle.hover = false;
      handle.drag = false;
      handle.dragOffset = 0;
    }
    emit SigUpdate();
  }
  QLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent *) {
  if (!m_bHasPicture) return;
  const int w = width(), h = height();
  const bool enabled = isEnabled();
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(QRect(kLeft, kTop, w - 8, h - 15), pixmap());
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (enabled) {
    const int bottom = kTop + h - 15 - 1;
    const int lowDefault = HandleX(kDefaultLow, w), highDefault = HandleX(kDefaultHigh, w);
    painter.setPen(QColor(192, 0, 255));
    painter.drawLine(lowDefault, kTop, lowDefault, bottom);
    painter.setPen(QColor(255, 192, 0));
    painter.drawLine(highDefault, kTop, highDefault, bottom);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(enabled ? GreyShade(1) : GreyShade(1).darker(255));
  // drawRect's outline reaches one pixel beyond the rectangle's right and bottom, so these corners
  // frame the graph exactly.
  painter.drawRect(QRect(QPoint(kLeft, kTop), QPoint(w - 6, h - 9)));
  if (!enabled) return;
  for (const SLuminanceHandle &handle : m_Handles) {
    const int x = HandleX(handle.value.value, w);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(handle.hover ? QColor(255, 0, 0) : QColor(192, 0, 0));
    painter.drawLine(x, 9, x, h - 8);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(GreyShade(handle.hover ? 1 : 0));
    painter.setBrush(GreyShade(handle.hover ? 2 : 1));
    const QPolygon up({QPoint(x, h - 8), QPoint(x - 4, h - 1), QPoint(x + 4, h - 1)});
    const QPolygon down({QPoint(x, 7), QPoint(x - 4, 0), QPoint(x + 4, 0)});
    for (const QPolygon &triangle : {up, down}) {
      painter.drawPolygon(triangle);
      painter.drawPolyline(QPolygon({triangle[0], triangle[1], triangle[2], triangle[0]}));
    }
  }
}
