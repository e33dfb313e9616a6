/*
 * Feeds mouse, leave and keyboard moves into the label's crop selection and emits SigUpdate after
 * the selection has dealt with them, so that the receiver sees the new state. The mouse and leave
 * handlers then pass the event to the base label, and without a pixmap they do nothing else.
 * SetViewArea has to supply the image area first, because the selection ignores the mouse while
 * its image rectangle is empty.
 */
#include "modules/crop/crop_label.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include "engine/core/state.h"
#include "model/crop_data.h"
#include "modules/crop/crop_subtitle.h"
#include "modules/crop/crop_view_drawing.h"

CCropLabel::CCropLabel(SCropData *data, int unit, QWidget *parent)
    : GUI::CBaseLabel(parent), m_data(data), m_unit(unit), m_selection(data, unit) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setMouseTracking(true);  // hovering without a pressed button
  ResetView();
}

bool CCropLabel::hasImage() const { return !pixmap().isNull(); }

void CCropLabel::ResetView() {
  m_selection.Reset();
  m_rectView.Set(0, 0, 0, 0);
}

void CCropLabel::SetViewArea(const SBoundedRectF &fractions) {
  SBoundedRect frame;
  // The ranges leave out the margin that paintEvent keeps around the pixmap: with a width of 400
  // and a unit of 5, x runs from 10 to 390.
  frame.SetRangeX(2 * m_unit, width() - 2 * m_unit);
  frame.SetRangeY(2 * m_unit, height() - 2 * m_unit);
  frame.ExpandToRanges();
  m_rectView = SBoundedRect::FromRelative(frame, fractions);
  m_selection.SetImageRect(m_rectView);
}

void CCropLabel::OnMoveSelection(int id) {
  if (!hasImage()) return;
  m_selection.MoveBy(CCropSelection::KeyMoveOffset(id));
  // MoveBy shifts only the rectangle, so the handles have to follow before SigUpdate goes out.
  m_selection.LayoutHandles();
  emit SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent *event) {
  if (hasImage()) {
    m_selection.Press(event->position().toPoint(), event->button());
    emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent *event) {
  if (hasImage()) {
    m_selection.Move(event->position().toPoint(), event->buttons());
    emit SigUpdate(0);
  }
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent *event) {
  if (hasImage()) {
    m_selection.Release(event->position().toPoint(), event->button(), event->buttons());
    emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
  }
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  if (hasImage() && m_selection.DoubleClick(event->position().toPoint())) {
    // DoubleClick has already emptied the selection here; the stored fractions go back to the
    // whole image to match.
    m_data->bCropUsed = 0;
    m_data->left.value = 0.0f;
    m_data->top.value = 0.0f;
    m_data->right.value = 1.0f;
    m_data->bottom.value = 1.0f;
    emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
  }
  GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::leaveEvent(QEvent *event) {
  if (hasImage()) {
    m_selection.Leave();
    emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
  }
  GUI::CBaseLabel::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent *event) {
  if (!hasImage()) {
    GUI::CBaseLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // Source mode copies the pixmap's pixels, alpha included, instead of blending them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(2 * m_unit, 2 * m_unit, pixmap());
  if (m_mode == 0) {
    // An unchanged crop yields (0, 0, 1, 1), so the preview then spans the whole image area.
    const SBoundedRect crop = SBoundedRect::FromRelative(m_rectView, m_selection.GetRelativeCrop());
    PaintCropSubtitle(painter, crop.Left(), crop.Top(), crop.Right(), crop.Bottom(), *m_data, true);
  }
  DrawCropSelection(painter, m_selection, *m_data, MP_UI_GetScreenWidth());
}
