/*
 * A framed thumbnail label that reports clicks and hovering as signals and keeps a highlight state
 * drawn through its style sheet. A press emits clicked() first and changes the highlight
 * afterwards.
 */
#include "kit/exposure_label.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>

#include "engine/core/state.h"
#include "kit/style_sheets.h"

QSize HDRExposureLabel::thumbnailSize(int screenWidth) {
  // By integer division a screen width of 1920 gives 40 + 104 by 30 + 60 = 144 x 90, and 2560
  // gives 179 x 116.
  const int base = screenWidth < 2560 ? 80 : (screenWidth < 3840 ? 150 : 250);
  return QSize(base / 2 + 104, (base / 2) * 3 / 4 + 60);
}

HDRExposureLabel::HDRExposureLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) {
  setFixedSize(thumbnailSize(MP_UI_GetScreenWidth()));
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void HDRExposureLabel::setHighlighted(bool on) {
  if (!m_bHighlightEnabled) return;
  applyHighlightStyle(on);
  m_bHighlighted = on;
}

void HDRExposureLabel::applyHighlightStyle(bool on) {
  const QString sheet =
      on ? QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                          "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
               .arg(m_iBorderWidth + 2)
         : QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                          "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                          "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
               .arg(1);
  setStyleSheet(GUI::ResolveStyle(sheet));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent *event) {
  QLabel::mousePressEvent(event);
  if (m_bIgnoreClicks) return;
  const bool old = m_bHighlighted;
  // Receivers of clicked() still see the state before the press.
  emit clicked();
  // Worked out from the state before clicked(), so it overrides a setHighlighted call made by a
  // receiver. A lit label stays lit with m_bKeepHighlight; otherwise a press toggles it.
  const bool now = (old && m_bKeepHighlight) ? true : !old;
  if (m_bHighlightEnabled) {
    applyHighlightStyle(now);
    m_bHighlighted = now;
  }
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  // The base handler calls mousePressEvent, so unless clicks are ignored a double click emits
  // clicked() twice before doubleClicked() and runs the highlight step twice.
  QWidget::mouseDoubleClickEvent(event);
  emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent *event) {
  emit entered();
  QWidget::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent *event) {
  emit left();
  QWidget::leaveEvent(event);
}
