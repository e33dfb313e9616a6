#pragma once
// What the crop view draws over its image: the dashed crop frame, the grab
// handles, the centre mark and centre diagonals, the ratio lines (golden
// section or thirds) and the golden spiral, which can be mirrored. The pen
// width of screen-following lines is 1 pixel, 2 on screens 3840 pixels wide
// or wider.

#include <QtCore/QLine>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QVector>

class QPainter;
class CCropSelection;
struct SCropData;
struct SCropHandle;

// 1, or 2 from a screen width of 3840 on.
int CropPenWidth(int screenWidth);

// The outline of a handle around its position (unit u); empty for the inside
// handle, which is never drawn.
QVector<QPoint> CropHandlePolygon(const SCropHandle &handle, int unit);

// The spiral's orientation after a crop of aspect q (width / height): -1
// undecided, 0 landscape, 1 portrait. Undecided takes landscape from q >= 1;
// landscape stays while q >= 0.95; portrait turns landscape above q = 1.05.
int NextSpiralOrientation(int orientation, double q);

// The golden spiral in a crop (inclusive right and bottom): the cell lines,
// each drawn once, and the quarter arcs with their start angles (degrees,
// Qt's counter-clockwise angles; each spans 90 degrees). It ends after 32
// cells or at a cell smaller than 5 pixels.
struct SCropSpiral {
  QVector<QLine> lines;
  QVector<QRect> arcs;
  QVector<int> arcStarts;
};
SCropSpiral CropSpiral(const QRect &crop, int orientation, const SCropData &data);

// Every overlay of the selection (nothing while its image rectangle is
// empty); the handles only while none is dragged. The spiral's orientation
// is kept in the selection.
void DrawCropSelection(QPainter &painter, CCropSelection &selection, const SCropData &data, int screenWidth);
