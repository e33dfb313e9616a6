#pragma once
// Painter primitives for markers, handles, crosses, arcs and frames. The
// "WithShadow" variants draw a dark copy one pixel right and down first (the
// painter's pen in colour 0x2E2E2E, with the given width when it is > 0), then
// the figure with the painter's own pen, and leave the painter as they found it.

#include <QtCore/QLine>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QColor>

class QPainter;

namespace GUI {

void DrawPolygon(QPainter &painter, const QPoint *points, unsigned count);
void DrawLineWithShadow(QPainter &painter, QLine line, int penWidth);
void DrawArc(QPainter &painter, QPoint centre, int r, int startDeg, int spanDeg);
void DrawArcWithShadow(QPainter &painter, QPoint centre, int r, int startDeg, int spanDeg, int penWidth);
void DrawRectArcWithShadow(QPainter &painter, QRect rect, int startDeg, int spanDeg, int penWidth);
void DrawCircle(QPainter &painter, QPoint centre, int r);
void DrawCircleF(QPainter &painter, QPointF centre, float r);
void DrawArcF(QPainter &painter, QPointF centre, float r, float startDeg, float spanDeg);
void DrawCircleWithShadow(QPainter &painter, QPoint centre, int r, int penWidth);
void DrawCross(QPainter &painter, QPointF pos, float size);
void DrawDiagonalCross(QPainter &painter, QPointF pos, float size);
void DrawCrossWithShadow(QPainter &painter, QPointF pos, float size, int penWidth);
void DrawDiagonalCrossWithShadow(QPainter &painter, QPointF pos, float size, int penWidth);

// One-pixel outline covering exactly the border pixels of rect.
void DrawRectOutline(QPainter &painter, QRect rect, QColor colour);
// Right and bottom edges in bottomRight, then top and left edges in topLeft.
void DrawBevelFrame(QPainter &painter, QRect rect, QColor topLeft, QColor bottomRight);
// The same frame under the name the compare and measure views use.
inline void DrawShadedFrame(QPainter &painter, QRect rect, QColor topLeft, QColor bottomRight) {
  DrawBevelFrame(painter, rect, topLeft, bottomRight);
}

}  // namespace GUI
