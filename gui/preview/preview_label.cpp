/*
 * Paints the preview picture scaled to the label's size and lays the radius ruler, navigator,
 * progress texts, heatmap scale and brush over it. What appears is decided afresh in each paint
 * from the engine's MP_UI_ values, the current host and the scroll area's mouse state. Overlays
 * are placed in scroll area coordinates and mapped into the label, so they hold their place on
 * screen while the label scrolls beneath. The mouse handlers fill m_Stroke, which paintBrush()
 * reads. The navigator flag and the animation counter carry over from one paint to the next.
 */
#include "gui/preview/preview_label.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/display/preview_stamps.h"
#include "gui/panels/main_window_docks.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_host.h"
#include "gui/preview/preview_scroll_area.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "services/global_options.h"

namespace {

const QColor kCaptionColour(255, 255, 192);

QFont arial(int pointSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(pointSize);
  return font;
}

}  // namespace

// Draws the text twice, first in black moved by shadow pixels, then in colour on top. The painter
// keeps the font and pen set here, so callers must set their own pen again afterwards.
void DrawShadowedText(QPainter &painter, const QRect &rect, const QString &text, int pointSize, const QColor &colour,
                      int shadow) {
  painter.setFont(arial(pointSize));
  painter.setPen(QColor(0, 0, 0));
  painter.drawText(rect.translated(shadow, shadow), Qt::AlignCenter, text);
  painter.setPen(colour);
  painter.drawText(rect, Qt::AlignCenter, text);
}

_QPreviewLabel::_QPreviewLabel(_QScrollArea *scrollArea) : QLabel(scrollArea), m_pScrollArea(scrollArea) {
  m_Stroke.clear();
  // Room for 1000 points up front lets a long stroke grow without moving its points to new memory.
  if (m_Stroke.capacity() < 1000) m_Stroke.reserve(1000);
  // The loupe floats beside the pointer on top of everything: a window of
  // the tool-tip kind, so it never takes the focus or the pointer's input.
  m_pMagnifier = new QLabel(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                                         Qt::WindowTransparentForInput);
  m_pMagnifier->setObjectName(QStringLiteral("m_pMagnifier"));
  m_pMagnifier->setAttribute(Qt::WA_ShowWithoutActivating);
  m_pMagnifier->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pMagnifier->setFocusPolicy(Qt::NoFocus);
  // Must equal kLoupeSide in the mouse input code, 7 cells of 15 pixels, or the loupe picture
  // would be cut or leave a margin.
  m_pMagnifier->setFixedSize(105, 105);
  m_pMagnifier->hide();
  m_FilmStrip = QImage(QStringLiteral(":/images/Filmstreifen.png"));
  m_HeatmapScale = QImage(QStringLiteral(":/images/HeatMapSkala.png"));
  // Without tracking, moves would arrive only while a button is held, and the status bar, the
  // loupe and the resting brush could not follow the pointer.
  setMouseTracking(true);
}

// The loupe was created without a parent, so Qt does not delete it along with the label.
_QPreviewLabel::~_QPreviewLabel() { delete m_pMagnifier; }

// Divides by progress, so progress must be above 0; paintMessages() checks this before calling.
QString _QPreviewLabel::remainingTimeText(float progress, float elapsedMs) {
  // One plus 1.1 times the elapsed seconds scaled by the share still to do.
  const float share = (1.0f - progress) / progress;
  // At progress 0.25 after 10000 ms the share is 3, so the cast yields -33 and the result is 34
  // seconds. The leading 1 keeps the text from showing 0 seconds near the end.
  const int seconds = 1 - static_cast<int>(elapsedMs * -1.1f / 1000.0f * share);
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  const QString secondsText = QString::asprintf("%d", rest) + QStringLiteral(" ") + tr("Sekunden");
  if (minutes >= 2)
    return QString::asprintf("%d", minutes) + QStringLiteral(" ") + tr("Minuten") + QStringLiteral(" ") + secondsText;
  if (minutes == 1)
    return QString::asprintf("%d", minutes) + QStringLiteral(" ") + tr("Minute") + QStringLiteral(" ") + secondsText;
  return secondsText;
}

// Brush size in label pixels, for drawing; brushSize() gives the size that goes out with the
// finished stroke and leaves out the zoom. Returns 0 without a picture, a host or a series.
float _QPreviewLabel::brushDiameter() const {
  const QPixmap shown = pixmap();
  const PreviewHost *window = CurrentPreviewHost();
  if (shown.isNull() || width() <= 0 || window == nullptr || window->currentSeries() == nullptr) return 0.0f;
  const CExposureSeries *series = window->currentSeries();
  // The basic diameter is 5 percent of the longer side: 300 for a series of 6000 x 4000.
  float n = static_cast<float>(std::max(series->Width, series->Height)) * 0.1f * 0.5f;
  if (CGlobalOptions::instance()->previewMode.load()) n *= MP_UI_GetPreviewScalingFactor();
  // Converts pixmap pixels to label pixels. A pixmap 6000 wide on a label 1500 wide has the ratio
  // 4, so 300 becomes 75.
  n /= static_cast<float>(shown.width()) / static_cast<float>(width());
  n *= m_fBrushSizeFactor;
  // The lower bound of 1 prevents a division by zero.
  return n / static_cast<float>(std::max(1, MP_UI_GetPictureSizeDivisor()));
}

// Text is centred in this rectangle, so a larger bottom value moves it down by half the
// difference. When the label is at least as high as the scroll area, gap is 0 and the values 30,
// 72 and 114 put the line centres about 45, 66 and 87 pixels below the visible top edge.
QRect _QPreviewLabel::messageRect(int bottom) const {
  const QPoint topLeft = mapFrom(m_pScrollArea->viewport(), QPoint(0, 0));
  const int gap = std::max(0, m_pScrollArea->height() - height());
  return QRect(topLeft.x(), topLeft.y() + 30, m_pScrollArea->width(), gap + bottom);
}

void _QPreviewLabel::paintEvent(QPaintEvent *) {
  const QPixmap shown = pixmap();
  if (shown.isNull()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQuality() == 1);
  // Stretching the pixmap over the whole label is what produces the zoom: the label's size sets
  // the scale and the pixmap stays unchanged.
  painter.drawPixmap(rect(), shown);
  // Later layers cover earlier ones, so the brush comes last. The layers leave the composition
  // mode changed, which is why each sets the mode it needs before drawing.
  paintRadius(painter);
  paintNavigator(painter);
  paintRealtimeRun(painter);
  paintHeatmapScale(painter);
  paintMessages(painter);
  paintBrush(painter);
}

void _QPreviewLabel::paintRadius(QPainter &painter) {
  const PreviewHost *window = CurrentPreviewHost();
  const float radius = MP_UI_GetRadiusDisplayValue();
  // Written as a negated comparison so that a NaN radius is rejected as well.
  if (MP_UI_GetRadiusDisplay() == 0 || !(radius >= 1.0f) || window == nullptr || !window->postProcessingPanelVisible())
    return;
  const QPixmap shown = pixmap();
  // The middle of the scroll area in label coordinates, so the circle stays centred in the view at
  // any scroll position.
  const QPoint c = mapFrom(m_pScrollArea, QPoint(m_pScrollArea->width() / 2, m_pScrollArea->height() / 2));
  // The value is drawn as the full width of the circle, matching the ruler from 0 to radius below
  // it. A value of 200 on a pixmap 2000 wide, shown 1000 wide, gives 100 label pixels.
  float diameter = radius / (static_cast<float>(shown.width()) / static_cast<float>(width()));
  if (g_pImagePreview != nullptr && g_pImagePreview->m_pPreviewModeButton->isChecked())
    diameter *= MP_UI_GetPreviewScalingFactor();
  const float r = diameter / 2.0f;
  const int cx = c.x(), cy = c.y();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Offset of the 45 degree line's end on both axes. Dividing by 2.02 instead of 2 ends it just
  // inside the circle: diameter 100 gives 35, a line about 49.5 long against a radius of 50.
  const int d = static_cast<int>(diameter / 2.02f / std::sqrt(2.0f));
  QPen pen(QColor(32, 32, 32), 2, Qt::DashLine);
  // The painter copies the pen, so every change to pen needs another setPen() to take effect.
  painter.setPen(pen);
  painter.drawLine(cx, cy + 1, cx + d, cy - d + 1);
  pen.setColor(kCaptionColour);
  painter.setPen(pen);
  painter.drawLine(cx, cy, cx + d, cy - d);
  pen.setStyle(Qt::SolidLine);
  pen.setColor(QColor(32, 32, 32));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const int side = static_cast<int>(diameter);
  painter.drawEllipse(QRect(static_cast<int>(cx + 1 - r), static_cast<int>(cy + 1 - r), side, side));
  pen.setColor(QColor(224, 224, 224));
  painter.setPen(pen);
  painter.drawEllipse(QRectF(cx - r, cy - r, side, side));
  painter.setPen(QPen(Qt::white, 1));
  // The ruler under the circle: a bar as wide as the circle, with end ticks of 5 pixels and a
  // middle tick of 3.
  const int bar = static_cast<int>(cy + r + 4);
  painter.drawLine(QPointF(cx - r, bar), QPointF(cx + r, bar));
  painter.drawLine(QPointF(cx - r, bar), QPointF(cx - r, bar - 5));
  painter.drawLine(QPointF(cx + r, bar), QPointF(cx + r, bar - 5));
  painter.drawLine(cx, bar, cx, bar - 3);
  DrawShadowedText(painter, QRectF(cx - r - 20, cy + r - 17, 40, 20).toRect(), QStringLiteral("0"), 10,
                   kCaptionColour, 1);
  DrawShadowedText(painter, QRectF(cx + r - 20, cy + r - 17, 40, 20).toRect(),
                   QString::asprintf("%i", static_cast<int>(radius)), 10, kCaptionColour, 1);
  if (g_pImagePreview != nullptr)
    DrawShadowedText(painter, QRectF(cx - 50, cy + r + 3, 100, 20).toRect(), g_pImagePreview->radiusCaption(), 14,
                     kCaptionColour, 1);
  // Switched off again because the following layers share this painter.
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void _QPreviewLabel::paintNavigator(QPainter &painter) {
  const int areaWidth = m_pScrollArea->width(), areaHeight = m_pScrollArea->height();
  const bool larger = width() > areaWidth || height() > areaHeight;
  // The left button or a drag of at least 25 starts the navigator. Once shown, m_bNavigator keeps
  // it up until the press ends or the picture no longer exceeds the view.
  const bool wanted = m_bNavigator || m_pScrollArea->leftButtonPressed() || m_pScrollArea->dragDistance() >= 25;
  if (!m_pScrollArea->isPressed() || !larger || !wanted) {
    m_bNavigator = false;
    return;
  }
  m_bNavigator = true;
  const QPixmap shown = pixmap();
  // At most 30 percent of the scroll area, and never larger than the pixmap itself.
  int w = std::clamp(static_cast<int>(areaWidth * 0.3), 0, shown.width());
  int h = std::clamp(static_cast<int>(areaHeight * 0.3), 0, shown.height());
  FitSizeIntoBounds(w, h, shown.width(), shown.height());
  // Lower left corner of the view, 25 pixels in. If the label ends before that corner, the next
  // two lines move the box to 25 pixels inside the label's own edge.
  QPoint at = mapFrom(m_pScrollArea, QPoint(25, areaHeight - h - 25));
  if (at.x() < 0) at.setX(25);
  if (at.y() > height() - h - 25 + 3) at.setY(height() - h - 25);
  const int x = at.x(), y = at.y();

  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(x - 6, y - 6, w + 11, h + 11);
  pen.setColor(Qt::darkGray);
  painter.setPen(pen);
  painter.setBrush(QColor::fromRgb(MP_UI_GetStyleBackgroundColor() & 0xFFFFFFu).darker(300));
  painter.drawRect(x - 5, y - 5, w + 10, h + 10);
  painter.setBrush(Qt::NoBrush);

  // Shrinks in two steps: a fast one to twice the target size, then a smooth one. The costly
  // filter thus handles four times the thumbnail's pixels rather than the whole picture, which
  // matters as this runs in each paint during a drag.
  const QPixmap thumbnail = shown.scaled(2 * w, 2 * h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(x, y, thumbnail);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.fillRect(QRect(x, y, w, h), QColor(0, 0, 0, 128));

  // The visible part, undarkened and outlined.
  QPoint topLeft = mapFrom(m_pScrollArea->viewport(), QPoint(0, 0));
  topLeft.setX(std::max(0, topLeft.x()));
  topLeft.setY(std::max(0, topLeft.y()));
  const QPoint bottomRight = mapFrom(m_pScrollArea, QPoint(areaWidth, areaHeight));
  const float lw = static_cast<float>(width()), lh = static_cast<float>(height());
  // Scales label positions to the thumbnail. With a label 2000 wide, a thumbnail 300 wide and a
  // view from 500 to 1500, l is 75 and rr is 225.
  const int l = static_cast<int>(topLeft.x() / lw * w);
  const int t = static_cast<int>(topLeft.y() / lh * h);
  const int rr = static_cast<int>(std::min(lw, static_cast<float>(bottomRight.x())) / lw * w);
  const int b = static_cast<int>(std::min(lh, static_cast<float>(bottomRight.y())) / lh * h);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // Source mode replaces the darkened pixels with the thumbnail's own.
  painter.drawPixmap(QPoint(x + l, y + t), thumbnail, QRect(l, t, rr - l, b - t));
  painter.setPen(QPen(QColor(224, 224, 255), 2));
  // A QRect built from two points includes the second one, hence the -1.
  painter.drawRect(QRect(QPoint(x + l, y + t), QPoint(x + rr - 1, y + b - 1)));
}

void _QPreviewLabel::paintRealtimeRun(QPainter &painter) {
  if (MP_UI_GetRealtimePreviewRun() == 0) {
    // Makes the next run start with the film strip at its first position.
    m_iAnimationCounter = 0;
    return;
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const int s = m_FilmStrip.width();
  if (s > 0) {
    const int offset = m_iAnimationCounter % s;
    // The strip is shifted left by offset, so the loop runs one strip width further to fill the
    // right edge. With s 100, width 250 and offset 30 the tiles start at -30, 70, 170 and 270.
    for (int k = 0; k * s < width() + s; ++k) {
      painter.drawImage(k * s - offset, 0, m_FilmStrip);
      painter.drawImage(k * s - offset, height() - m_FilmStrip.height(), m_FilmStrip);
    }
  }
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QString caption = g_pImagePreview != nullptr ? g_pImagePreview->realtimeCaption() : QString();
  DrawShadowedText(painter, messageRect(30), caption, 18, Qt::white, 2);
  DrawShadowedText(painter, messageRect(72), tr("Leertaste zum stoppen"), 12, kCaptionColour, 2);
  // Advances one pixel per paint, so the film moves as fast as the label is repainted.
  ++m_iAnimationCounter;
}

void _QPreviewLabel::paintHeatmapScale(QPainter &painter) {
  if (MP_UI_GetShowHeatmap() == 0 || m_HeatmapScale.isNull()) return;
  const int areaWidth = m_pScrollArea->width(), areaHeight = m_pScrollArea->height();
  QPoint corner(areaWidth, areaHeight);
  // Where the label is smaller than the area, the corner moves in by half the free space to stay
  // on a centred picture: area 1000 and label 800 give 900.
  if (width() < areaWidth) corner.rx() -= (areaWidth - width()) / 2;
  if (height() < areaHeight) corner.ry() -= (areaHeight - height()) / 2;
  corner = mapFrom(m_pScrollArea, corner);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(corner.x() - 20 - m_HeatmapScale.width(), corner.y() - 20 - m_HeatmapScale.height(),
                    m_HeatmapScale);
}

void _QPreviewLabel::paintMessages(QPainter &painter) {
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const int deghost = MP_UI_GetDeGhostOptimizeRunning();
  if (deghost > 0)
    DrawShadowedText(painter, messageRect(30), deghost == 1 ? tr("Geisterbild Optimierung wird durchgeführt") : QString(),
                     18, Qt::white, 2);
  const int run = MP_UI_GetThumbnailRun();
  // The ghost message above does not depend on this run; both can be drawn in one paint.
  if (run <= 0) return;
  const float progress = MP_UI_GetThumbnailProgress();
  const float elapsed = MP_UI_GetThumbnailTime();
  QString title, hint;
  if (run == 1) {
    title = tr("Vorschaubilder werden erzeugt");
    hint = tr("Bitte einen Moment Geduld");
  } else if (run == 2) {
    title = tr("Galerie wird erstellt");
    hint = tr("ESC zum abbrechen");
  }
  if (!title.isEmpty()) title += QString::asprintf(" ... %3.0f%%", progress * 100.0f);
  // The dots grow with the progress.
  const int dots = std::clamp(static_cast<int>(progress * 10.0f), 0, 10);
  for (int i = 0; i < dots; ++i) hint = QStringLiteral(". ") + hint + QStringLiteral(" .");
  DrawShadowedText(painter, messageRect(25), title, 18, Qt::white, 2);
  DrawShadowedText(painter, messageRect(72), hint, 12, kCaptionColour, 2);
  // The progress check also protects the division in remainingTimeText().
  if (progress > 0.0f && elapsed > 0.0f)
    DrawShadowedText(painter, messageRect(114),
                     tr("verbleibende Berechnungszeit") + QStringLiteral(": ") + remainingTimeText(progress, elapsed),
                     11, Qt::white, 2);
}

void _QPreviewLabel::paintBrush(QPainter &painter) {
  if (!m_bPainting) return;
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The stamp is rendered again in each paint, so a changed colour or opacity shows at the next
  // repaint.
  MP_UI_DrawBrushStamp(129, 129, m_iBrushRed, m_iBrushGreen, m_iBrushBlue, m_fBrushOpacity);
  int stampWidth = 0, stampHeight = 0;
  const uint32_t *stamp = MP_UI_GetBrushStamp(&stampWidth, &stampHeight);
  // The image below reads raw memory with a fixed row length of 516 bytes, 129 pixels of 4 bytes,
  // so any other stamp size has to be refused.
  if (stamp == nullptr || stampWidth != 129 || stampHeight != 129) return;
  // A QImage over foreign memory does not own it; copy() makes m_BrushImage independent of the
  // engine's buffer.
  m_BrushImage = QImage(reinterpret_cast<const uchar *>(stamp), 129, 129, 516, QImage::Format_ARGB32).copy();

  const float n = brushDiameter();
  const float half = n / 2.0f;
  const bool panorama = MP_UI_GetPaintPanoramaMode() == 1;
  const QRect source(0, 1, 129, 128);
  const auto drawAt = [&](QPointF p) {
    const QRectF target(static_cast<int>(p.x() - half), static_cast<int>(p.y() - half), n, n);
    painter.drawImage(target, m_BrushImage, source);
    // In panorama mode the left and right edges join: a stamp hanging over one edge is repeated a
    // label width away, so the missing part appears at the other.
    if (panorama) {
      painter.drawImage(target.translated(width(), 0), m_BrushImage, source);
      painter.drawImage(target.translated(-width(), 0), m_BrushImage, source);
    }
  };
  if (m_Stroke.isEmpty()) {
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    // Three layers make a translucent stamp easier to see at rest: a pixel of 50 percent opacity
    // ends at 87.5 percent.
    for (int i = 0; i < 3; ++i) drawAt(pointer);
    return;
  }
  // Lies far enough outside the label that the first point inside it is drawn.
  QPoint last(-10, -10);
  for (const QPoint &p : m_Stroke) {
    // Thins out the display only; m_Stroke keeps all its points for drawEnded(). The distance
    // counts from the last stamp drawn, so slow moves add up: after 100, x 102 is skipped and 104
    // is drawn.
    if (std::abs(p.x() - last.x()) < 3 && std::abs(p.y() - last.y()) < 3) continue;
    drawAt(p);
    last = p;
  }
}
