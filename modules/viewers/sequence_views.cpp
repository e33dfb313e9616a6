/*
 * Both views split their work in two: Refresh computes the picture rectangle, has the engine fill
 * a word buffer and stores the result as the label's pixmap, and paintEvent later draws that
 * pixmap into the rectangle. The rectangle is therefore shared state: painting, the position line
 * and the mouse mapping all rely on the last Refresh. The frame view renders on each Refresh,
 * while the timeline redraws its strip only after OnUpdateTimeline has marked it and otherwise
 * just moves the line. Mouse input changes nothing in the player directly; the timeline emits
 * signals with the new position.
 */
#include "modules/viewers/sequence_views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QtCore/QFileInfo>
#include <QtGui/QEnterEvent>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include "engine/display/sequence_player.h"
#include "kit/color_image_helpers.h"
#include "kit/geometry_helpers.h"
#include "model/exposure_series.h"
#include "modules/viewers/sequence_player.h"
#include "services/global_options.h"

namespace {

// The series size the buffers have: the preview size while the preview mode
// is on, else the full size.
QSize SeriesSize() {
  // A default QSize is -1 x -1, so the frame view's test for sizes of zero or less also catches a
  // missing series.
  if (g_pExposureSeries == nullptr) return QSize();
  if (CGlobalOptions::instance()->previewMode)
    return QSize(g_pExposureSeries->WidthPrev, g_pExposureSeries->HeightPrev);
  return QSize(g_pExposureSeries->Width, g_pExposureSeries->Height);
}

// The W x H ARGB32 words as the label's picture (rendered on the GUI thread).
void SetBufferPixmap(QLabel *label, const uint32_t *words, int width, int height) {
  // The image only wraps the words, with rows of 4 * width bytes, so the buffer must stay alive
  // until the pixmap has been made from it.
  const QImage image(reinterpret_cast<const uchar *>(words), width, height, 4 * width, QImage::Format_ARGB32);
  label->setPixmap(QPixmap::fromImage(image));
}

QRect WholePixels(const QRectF &r) { return r.toRect(); }

}  // namespace

// ---- frame view ----

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer *player) : GUI::CBaseLabel(player), m_pPlayer(player) {
  SetMargin(3.0f);
  setMouseTracking(true);
}

// The rectangle is emptied first, so a return before the fit leaves nothing for paintEvent to
// place. A return after the fit keeps the old pixmap, which is then drawn scaled into the new
// rectangle.
void CSequenceImageLabel::Refresh() {
  m_rImageRect = QRectF();
  const QRectF inner = InnerRectF();
  if (!(inner.width() > 0.0) || !(inner.height() > 0.0)) return;
  const QSize source = SeriesSize();
  if (source.width() <= 0 || source.height() <= 0) return;
  const QSizeF fitted = Helper::FitSizeToAspectF(inner.size(), QSizeF(source), 0);
  // Centres the fitted size: if an inner area of 800 x 500 gives a fit of 750 x 500, the picture
  // starts (800 - 750) * 0.5 = 25 to the right of the inner edge. The max keeps the offset from
  // going negative if the fit comes out slightly larger than the area.
  m_rImageRect = QRectF(inner.x() + std::max(inner.width() - fitted.width(), 0.0) * 0.5,
                        inner.y() + std::max(inner.height() - fitted.height(), 0.0) * 0.5, fitted.width(),
                        fitted.height());
  const int W = static_cast<int>(std::lround(m_rImageRect.width()));
  const int H = static_cast<int>(std::lround(m_rImageRect.height()));
  if (W <= 0 || H <= 0) return;
  // One 32-bit word per target pixel; the buffer has to be sized before HandleClearPolicy hands
  // out the pointer below.
  m_sBuffer.tCreate(static_cast<quint32>(W) * static_cast<quint32>(H), Helper::CGrowingBufferBase::eCP_ON_CREATE);

  const SSequencePlayerFrame &frame = m_pPlayer->frame();
  // The image indices are used only after the frame is confirmed for the current count. A null
  // series has already returned at the size test, so the buffer calls below have a series to work
  // on.
  if (!frame.IsSetUpFor(CSequencePlayer::ImageCount())) return;
  const int a = static_cast<int>(frame.uiImageA), b = static_cast<int>(frame.uiImageB);
  const unsigned short *imageA = g_pExposureSeries->GetExposureBuffer(a);
  const unsigned short *weightA = g_pExposureSeries->GetWeightMap(a);
  const short *manualA = g_pExposureSeries->GetManualWeightMap(a);
  const unsigned short *imageB = g_pExposureSeries->GetExposureBuffer(b);
  const unsigned short *weightB = g_pExposureSeries->GetWeightMap(b);
  const short *manualB = g_pExposureSeries->GetManualWeightMap(b);
  // Both images need all three of their buffers, even when the blend sits entirely on one image or
  // blending is off.
  if (!imageA || !weightA || !manualA || !imageB || !weightB || !manualB) return;
  uint32_t *words = m_sBuffer.HandleClearPolicy();
  if (words == nullptr) return;
  const SSequencePlayerSettings settings = m_pPlayer->settings();
  // Zero means success; with any other result the words are not shown and the previous pixmap
  // stays.
  if (MP_UI_DrawSequenceFrame(source.width(), source.height(), imageA, weightA, manualA, imageB, weightB, manualB, W,
                              H, words, frame.fBlend, settings.fWeightBlendRel, 1, settings.bImageBlend ? 1 : 0) != 0)
    return;
  SetBufferPixmap(this, words, W, H);
}

QString CSequenceImageLabel::FileNameShown() const {
  const SSequencePlayerFrame &frame = m_pPlayer->frame();
  if (!frame.IsSetUpFor(CSequencePlayer::ImageCount())) return QString();
  const int shown = static_cast<int>(frame.fBlend < 0.5f ? frame.uiImageA : frame.uiImageB);
  return QFileInfo(g_pExposureSeries->GetExposureFileName(shown)).fileName();
}

// As a slot this can be driven by a signal as well as by this view's own enter and leave, so an
// unchanged state returns without asking for a repaint.
void CSequenceImageLabel::OnShowFileName(bool show) {
  if (show == m_bShowFileName) return;
  m_bShowFileName = show;
  update();
}

void CSequenceImageLabel::enterEvent(QEnterEvent *event) {
  OnShowFileName(true);
  GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent *event) {
  OnShowFileName(false);
  GUI::CBaseLabel::leaveEvent(event);
}

// Without a valid pixmap not even the border is drawn. Source mode replaces the pixels underneath
// instead of blending with them.
void CSequenceImageLabel::paintEvent(QPaintEvent *) {
  const QPixmap current = pixmap();
  if (!GUI::IsPixmapValid(&current)) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  PaintBorder(&painter);
  if (!m_rImageRect.isEmpty()) painter.drawPixmap(WholePixels(m_rImageRect), current);
  if (m_bShowFileName) PaintFileName(&painter);
}

void CSequenceImageLabel::PaintFileName(QPainter *painter) const {
  if (!contentsRect().isValid()) return;
  const QString name = FileNameShown();
  if (name.isEmpty()) return;
  painter->save();
  // The caller paints in Source mode; the smoothed glyph edges need SourceOver to blend with the
  // picture.
  painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter->setFont(QFont(QStringLiteral("Arial"), 16));
  const QRect text = contentsRect().adjusted(16, 16, -16, -16);
  const int flags = Qt::AlignHCenter | Qt::AlignBottom;
  // The dark copy, shifted by one pixel, must come first so that the white text lies on top of its
  // shadow.
  painter->setPen(QColor(0x2E2E2E));
  painter->drawText(text.translated(1, 1), flags, name);
  painter->setPen(Qt::white);
  painter->drawText(text, flags, name);
  painter->restore();
}

// ---- timeline ----

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer *player)
    : GUI::CBaseLabel(player), m_pPlayer(player) {
  SetMargin(3.0f);
}

// Only sets the mark; the strip is drawn by the next Refresh that finds an area.
void CSequenceTimelineLabel::OnUpdateTimeline() {
  std::printf("CSequenceTimelineLabel::OnUpdateTimeline:\n");
  m_bRebuildStrip = true;
}

// An empty area returns before the mark is looked at, so a pending rebuild waits for a later call.
// Without the mark the existing pixmap is kept, which makes a mere change of position cheap.
void CSequenceTimelineLabel::Refresh() {
  m_rImageRect = QRectF();
  const QRectF inner = InnerRectF();
  if (!(inner.width() > 0.0) || !(inner.height() > 0.0)) return;
  m_rImageRect = inner;
  const int W = static_cast<int>(std::lround(inner.width()));
  const int H = static_cast<int>(std::lround(inner.height()));
  if (W > 0 && H > 0)
    m_sBuffer.tCreate(static_cast<quint32>(W) * static_cast<quint32>(H), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  if (m_bRebuildStrip) {
    // Cleared after the attempt in every case: the next try comes with the
    // next showing or blend switch.
    m_bRebuildStrip = false;
    const int n = CSequencePlayer::ImageCount();
    const QSize source = SeriesSize();
    uint32_t *words = m_sBuffer.HandleClearPolicy();
    // The count is 0 without a series, so this test also protects the loop that reads from it.
    if (n > 1 && words != nullptr && W > 0 && H > 0) {
      std::vector<const unsigned short *> frames(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) frames[static_cast<size_t>(i)] = g_pExposureSeries->GetExposureBuffer(i);
      if (MP_UI_DrawSequenceStrip(source.width(), source.height(), W, H, n, frames.data(), words,
                                  m_pPlayer->settings().bImageBlend ? 1 : 0) == 0)
        SetBufferPixmap(this, words, W, H);
    }
  }
  repaint();
}

double CSequenceTimelineLabel::MarkerX() const {
  if (!(m_rImageRect.width() > 0.0) || !(m_rImageRect.height() > 0.0)) return -1.0;
  // With a strip starting at x = 3, 600 wide, position 0.25 gives 3 + 0.25 * 600 = 153.
  const double x = m_rImageRect.x() + static_cast<double>(m_pPlayer->settings().fSequencePosRel) * m_rImageRect.width();
  return std::clamp(x, m_rImageRect.x(), m_rImageRect.x() + m_rImageRect.width());
}

// The inverse of MarkerX: on a strip from 3 to 603, x = 153 gives 0.25, and x = 700 gives about
// 1.16, bounded to 1.
float CSequenceTimelineLabel::PositionAt(double x) const {
  if (!(m_rImageRect.width() > 0.0) || !(m_rImageRect.height() > 0.0)) return 0.0f;
  const double p = (x - m_rImageRect.x()) / m_rImageRect.width();
  return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent *) {
  const QPixmap current = pixmap();
  if (!GUI::IsPixmapValid(&current)) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  PaintBorder(&painter);
  if (!m_rImageRect.isEmpty()) painter.drawPixmap(WholePixels(m_rImageRect), current);
  const double x = MarkerX();
  if (x >= 0.0) {
    painter.save();
    QPen pen(QColor(255, 255, 255, 255));
    // A cosmetic pen keeps its width whatever transformation the painter has.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, m_rImageRect.top()), QPointF(x, m_rImageRect.top() + m_rImageRect.height()));
    painter.restore();
  }
}

// A drag can begin only inside the strip; a press on the border or margin goes to the base class
// alone.
void CSequenceTimelineLabel::mousePressEvent(QMouseEvent *event) {
  const QPointF at = event->position();
  if (!m_rImageRect.isEmpty() && m_rImageRect.contains(at)) {
    m_bDragging = true;
    emit SigSequencePosRel(PositionAt(at.x()));
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

// No area test here: a drag may run past the strip's ends, where PositionAt holds it at 0 or 1.
void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent *event) {
  if (m_bDragging) emit SigSequencePosRel(PositionAt(event->position().x()));
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent *event) {
  m_bDragging = false;
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

// The name is painted by the frame view, so the timeline only signals that the mouse has come or
// gone.
void CSequenceTimelineLabel::enterEvent(QEnterEvent *event) {
  emit SigShowFileName(true);
  GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent *event) {
  emit SigShowFileName(false);
  GUI::CBaseLabel::leaveEvent(event);
}
