// The geometry painter's central view (see the header).
#include "modules/geometry/geometry_label.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

#include "engine/display/letterbox_views.h"
#include "kit/numeric_helpers.h"
#include "kit/screen_scale.h"
#include "modules/module_host.h"

CGeometryLabel::CGeometryLabel(QWidget *parent, const IGeometryViewOwner *owner)
    : GUI::CBaseLabel(parent), m_pOwner(owner) {
  // Without tracking, Qt sends move events only while a button is held, and the shapes would not
  // see a mouse that merely hovers.
  setMouseTracking(true);
  Reset();
}

// The zero image size makes UpdatePreview() return at once until a real size is set.
void CGeometryLabel::Reset() {
  m_fPhase = 0.0f;
  m_iImageWidth = m_iImageHeight = 0;
  m_List.imageRect = SBoundedRect();
  m_List.areaRect = SBoundedRect();
  m_List.Reset();
  m_LastSets.clear();
}

// Places the fitted image inside a margin of kBorder, then derives the area rectangle by growing
// the image rectangle by kBorder on each side.
void CGeometryLabel::Layout(int viewWidth, int viewHeight, int imageWidth, int imageHeight) {
  SBoundedRect &area = m_List.areaRect;
  area.SetRangeX(0, viewWidth - 1);
  area.SetRangeY(0, viewHeight - 1);
  float fl = 0, ft = 0, fr = 0, fb = 0;
  MP_UI_CalcFitRect(viewWidth - 2 * kBorder, viewHeight - 2 * kBorder, imageWidth, imageHeight, &fl, &ft, &fr, &fb);
  SBoundedRect &image = m_List.imageRect;
  image.SetRangeX(kBorder, viewWidth - 1 - kBorder);
  image.SetRangeY(kBorder, viewHeight - 1 - kBorder);
  image.ExpandToRanges();
  // One less than the pixel count, because the rectangles hold the last pixel itself: with 800
  // pixels between the borders, fraction 1 lands on kBorder + 799.
  const float spanX = static_cast<float>(viewWidth - 2 * kBorder - 1);
  const float spanY = static_cast<float>(viewHeight - 2 * kBorder - 1);
  image.Set(kBorder + Helper::RoundToInt(fl * spanX), kBorder + Helper::RoundToInt(ft * spanY),
            kBorder + Helper::RoundToInt(fr * spanX), kBorder + Helper::RoundToInt(fb * spanY));
  image.LimitRangesToRect();
  area.Set(image.Left() - kBorder, image.Top() - kBorder, image.Right() + kBorder, image.Bottom() + kBorder);
  area.LimitRangesToRect();
  m_List.wide = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
}

// Each early return leaves the former m_Preview in place, so the view goes on showing the last
// good picture.
void CGeometryLabel::UpdatePreview() {
  if (m_iImageWidth <= 0 || m_iImageHeight <= 0) return;
  const ModuleHost *host = CurrentModuleHost();
  if (host == nullptr) return;
  int width = 0, height = 0;
  const unsigned short *pixels = host->currentImage(width, height);
  if (pixels == nullptr || width != m_iImageWidth || height != m_iImageHeight) return;
  const QRect contents = contentsRect();
  if (contents.width() <= 2 * kBorder || contents.height() <= 2 * kBorder) return;
  Layout(contents.width(), contents.height(), width, height);
  // Layout() may have moved the image rectangle, so the handles are recalculated before anything
  // is drawn from them.
  for (int i = 0; i < CGeometryList::kCount; ++i)
    if (m_List.At(i).IsUsed()) m_List.At(i).UpdateHandles();

  // Shape data goes to the drawing call only with the mouse inside and a display mode other than
  // 0; otherwise it gets a null pointer and a count of 0.
  const bool shapes = m_pOwner != nullptr && m_pOwner->MouseInside() && m_pOwner->DisplayMode() != 0;
  if (shapes) {
    m_LastSets.assign(CGeometryList::kPreviewFloats, 0.0f);
    m_List.FillPreview(m_LastSets.data(), m_pOwner->DisplayMode() == 2);
  } else {
    m_LastSets.clear();
  }
  const int w = contents.width() - 2 * kBorder, h = contents.height() - 2 * kBorder;
  // The buffer grows but never shrinks, so it can be larger than the picture; w and h tell how
  // much of its front part counts.
  if (m_Buffer.size() < static_cast<size_t>(w) * static_cast<size_t>(h))
    m_Buffer.resize(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
  const float strength = m_pOwner != nullptr ? m_pOwner->DisplayStrength() : 0.5f;
  if (MP_UI_DrawGeometryPreview(w, h, m_Buffer.data(), width, height, pixels, shapes ? m_LastSets.data() : nullptr,
                                shapes ? CGeometryList::kPreviewFloats : 0, strength) != 1)
    return;
  // A QImage built on foreign memory does not own it. copy() gives m_Preview its own pixels, so
  // the next update may overwrite or reallocate m_Buffer.
  m_Preview = QImage(reinterpret_cast<const uchar *>(m_Buffer.data()), w, h, 4 * w, QImage::Format_ARGB32).copy();
  update();
}

// Keeps the phase within a cycle of 2000 ms: 1900 plus 250 gives 150. fmod keeps the sign, so 100
// minus 300 gives -200, which is lifted to 1800.
void CGeometryLabel::AdvanceAnimation(double milliseconds) {
  if (m_Preview.isNull()) return;
  double phase = std::fmod(static_cast<double>(m_fPhase) + milliseconds, 2000.0);
  if (phase < 0.0) phase += 2000.0;
  m_fPhase = static_cast<float>(phase);
}

void CGeometryLabel::paintEvent(QPaintEvent *) {
  if (m_Preview.isNull()) return;
  QPainter painter(this);
  // Source mode replaces the pixels underneath, alpha included, instead of blending with them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(kBorder, kBorder), m_Preview);
  if (m_pOwner == nullptr || !m_pOwner->MouseInside()) return;
  for (int i = 0; i < CGeometryList::kCount; ++i) {
    const CGeometry &g = m_List.At(i);
    if (!g.IsUsed()) continue;
    // Paired with restore() so that pen, brush or transform changes made for one shape do not
    // reach the next.
    painter.save();
    g.PaintFrame(painter);
    g.PaintCross(painter);
    g.PaintCenter(painter, m_fPhase);
    if (g.State() == CGeometry::eSELECTED || g.State() == CGeometry::eRESIZING)
      for (const SGeometryHandle &h : g.Handles()) h.Paint(painter, m_List.wide);
    painter.restore();
  }
}

void CGeometryLabel::mousePressEvent(QMouseEvent *event) {
  if (!m_Preview.isNull()) {
    // All entries get the event, used or not, but none before the first preview exists. The base
    // class is called in either case.
    for (int i = 0; i < CGeometryList::kCount; ++i) m_List.At(i).MousePress(event->pos(), event->button());
    emit SigUpdate();
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent *event) {
  if (!m_Preview.isNull()) {
    // A move event has no single button of its own, so the held buttons are passed.
    for (int i = 0; i < CGeometryList::kCount; ++i) m_List.At(i).MouseMove(event->pos(), event->buttons());
    emit SigUpdate();
  }
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent *event) {
  if (!m_Preview.isNull()) {
    for (int i = 0; i < CGeometryList::kCount; ++i)
      m_List.At(i).MouseRelease(event->pos(), event->button(), event->buttons());
    emit SigUpdate();
  }
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent *event) {
  if (!m_Preview.isNull()) {
    // No move event follows once the mouse has left, so a hover mark would otherwise stay set.
    for (int i = 0; i < CGeometryList::kCount; ++i)
      for (SGeometryHandle &h : m_List.At(i).Handles()) h.hover = false;
    emit SigUpdate();
  }
  GUI::CBaseLabel::leaveEvent(event);
}
