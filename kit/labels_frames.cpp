/*
 * Gives image labels their geometry and themes a separator, a scroll area and section frames. The
 * two label classes do the same work in floating-point and integer arithmetic: each stores only
 * its margin and derives rectangles and relative positions from the current contents rectangle
 * when asked, so a resize needs no update call. Label colours are looked up on each call. The
 * line, the local frame and the bordered scroll area resolve a style sheet each time they are
 * shown.
 */
#include "kit/labels_frames.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <algorithm>

#include "kit/color_image_helpers.h"
#include "kit/geometry_helpers.h"
#include "kit/style_sheets.h"

namespace GUI {

CBaseLabel::CBaseLabel(QWidget *parent) : QLabel(parent) {}
CBaseLabel::~CBaseLabel() = default;

// Not-a-number fails the comparison and takes the zero branch, so InnerRectF() can count on a
// margin that never enlarges the contents.
void CBaseLabel::SetMargin(float margin) { m_fMargin = margin > 0.0f ? margin : 0.0f; }

QRectF CBaseLabel::ContentsRectF() const { return QRectF(contentsRect()); }

QRectF CBaseLabel::InnerRectF() const {
  const QRectF c = ContentsRectF();
  const double m = m_fMargin;
  // Both sides must exceed twice the margin. Contents of 100 x 40 with margin 10 give 80 x 20, but
  // with margin 20 the height test 40 > 40 fails and the result is all zero.
  if (c.width() > 2.0 * m && c.height() > 2.0 * m)
    return QRectF(c.x() + m, c.y() + m, c.width() - 2.0 * m, c.height() - 2.0 * m);
  return QRectF(0.0, 0.0, 0.0, 0.0);
}

QRectF CBaseLabel::PixmapRectF() const {
  const QPixmap p = pixmap();
  if (!IsPixmapValid(&p)) return QRectF(0.0, 0.0, 0.0, 0.0);
  // The rectangle starts at the origin and carries only the pixmap's size, not where the label
  // draws it.
  return QRectF(0.0, 0.0, p.width(), p.height());
}

QPointF CBaseLabel::RelativePosF(QPointF p) const {
  const QRectF c = ContentsRectF();
  if (c.width() <= 0.0 || c.height() <= 0.0) return QPointF(0.0, 0.0);
  // The contents' origin is not subtracted, so p counts from the contents' corner. In contents of
  // 200 x 200, the point (50, 300) gives (0.25, 1).
  return QPointF(std::clamp(p.x() / c.width(), 0.0, 1.0), std::clamp(p.y() / c.height(), 0.0, 1.0));
}

QPointF CBaseLabel::RelativePos(QPoint p) const { return RelativePosF(QPointF(p)); }

void CBaseLabel::PaintBorder(QPainter *painter) const {
  if (painter == nullptr) return;
  painter->save();
  const QRect r = contentsRect();
  bool ok = false;
  // With an empty rectangle the lookup is skipped and ok stays false, so nothing is drawn.
  const QColor colour = r.isValid() ? StyleColor(QStringLiteral("STYLE_BORDERCOLOR"), &ok) : QColor();
  if (ok) {
    painter->setPen(QPen(colour, 1, Qt::SolidLine));
    // QRect's right() and bottom() are the last pixels inside, so the border stays within the
    // contents: a width of 100 from x = 0 ends at 99.
    painter->drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    painter->drawLine(r.right(), r.bottom(), r.right(), r.top());
    painter->drawLine(r.left(), r.top(), r.right(), r.top());
    painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
  }
  painter->restore();
}

QColor CBaseLabel::BackgroundColor() const { return StyleColor(QStringLiteral("STYLE_BACKGROUND")); }

QColor CBaseLabel::BackgroundColor2() const { return StyleColor(QStringLiteral("STYLE_BACKGROUND+2")); }

iCBaseLabel::iCBaseLabel(QWidget *parent) : QLabel(parent) {}
iCBaseLabel::~iCBaseLabel() = default;

void iCBaseLabel::SetMargin(int margin) { m_iMargin = margin > 0 ? margin : 0; }

QRect iCBaseLabel::InnerRect() const {
  const QRect c = contentsRect();
  const int m = m_iMargin;
  // The null rectangle returned here fails isValid(), which lets a caller detect that the margin
  // used up the contents.
  if (!Helper::IsPointInsideSize(c, QPoint(2 * m, 2 * m))) return QRect();
  return QRect(c.x() + m, c.y() + m, c.width() - 2 * m, c.height() - 2 * m);
}

QRect iCBaseLabel::PixmapRect() const {
  const QPixmap p = pixmap();
  if (!IsPixmapValid(&p)) return QRect();
  return QRect(0, 0, p.width(), p.height());
}

QPointF iCBaseLabel::RelativePos(QPoint p) const {
  const QRect c = contentsRect();
  if (!c.isValid() || c.width() <= 0 || c.height() <= 0) return QPointF(0.0, 0.0);
  // The casts come before the division because integer division would turn every point inside the
  // contents into 0.
  const float x = std::clamp(static_cast<float>(p.x()) / static_cast<float>(c.width()), 0.0f, 1.0f);
  const float y = std::clamp(static_cast<float>(p.y()) / static_cast<float>(c.height()), 0.0f, 1.0f);
  return QPointF(x, y);
}

QColor iCBaseLabel::BackgroundColor() const { return StyleColor(QStringLiteral("STYLE_BACKGROUND")); }

// ---------------------------------------------------------------------------

CLine::CLine(QWidget *parent) : QFrame(parent) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Plain);
  // The "#CLine" selector in showEvent() matches this object name, so the two must change
  // together.
  setObjectName(QStringLiteral("CLine"));
}

void CLine::showEvent(QShowEvent *event) {
  const QString sheet =
      ResolveStyle(QStringLiteral("#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }"));
  // Setting a style sheet makes Qt restyle the widget, so an unchanged one is skipped.
  if (sheet != styleSheet()) setStyleSheet(sheet);
  QFrame::showEvent(event);
}

CScrollArea::CScrollArea(QWidget *parent, bool bordered) : QScrollArea(parent), m_bBordered(bordered) {}

void CScrollArea::showEvent(QShowEvent *event) {
  // Without the border flag no sheet is set and the frame keeps its default look.
  if (m_bBordered)
    setStyleSheet(ResolveStyle(QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }")));
  QScrollArea::showEvent(event);
}

CLocalSectionFrame::CLocalSectionFrame(QWidget *parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  QStyleOption option;
  option.initFrom(this);
  setFrameRect(style()->visualRect(option.direction, option.rect, rect()));
  // This name ties the frame to the "#LocalFrame" rule in showEvent().
  setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent *event) {
  const QString sheet =
      ResolveStyle(QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
  if (sheet != styleSheet()) setStyleSheet(sheet);
  QFrame::showEvent(event);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("GlobalFrame"));
}

// Sets no sheet of its own, unlike the local frame.
void CGlobalSectionFrame::showEvent(QShowEvent *event) { QFrame::showEvent(event); }

}  // namespace GUI
