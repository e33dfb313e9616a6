#pragma once
// Where the brush is: its size in image pixels and relative to the 1414-pixel
// footprint, its position in the view's widget and in the image, and the
// rendered footprint. A reset area (or an invalid one) means "the whole
// mask" to the overlay updates.

#include <QtCore/QPoint>
#include <QtGui/QImage>

struct SSePa_BrushArea {
  int iSize = 0;
  float fSizeRel = 0.0f;
  QPoint widgetPos{-1, -1};
  QPoint imagePos{-1, -1};
  QImage image;
  bool bValid = false;

  void Reset() { *this = SSePa_BrushArea(); }
  void Set(const QPoint &widgetPosition, const QPoint &imagePosition, int size, float sizeRel,
           const QImage &footprint) {
    widgetPos = widgetPosition;
    imagePos = imagePosition;
    iSize = size;
    fSizeRel = sizeRel;
    image = footprint;
    bValid = true;
  }
  bool IsValid() const {
    return bValid && iSize > 0 && fSizeRel > 0.0f && widgetPos.x() >= 0 && widgetPos.y() >= 0 && imagePos.x() >= 0 &&
           imagePos.y() >= 0 && !image.isNull();
  }
};
