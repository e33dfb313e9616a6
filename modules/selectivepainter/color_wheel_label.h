#pragma once
// The disc of the painter's colour wheel: hue around (red at the top, blue
// at the lower left, green at the lower right), white at the centre; a
// smooth disc and a grating disc of 30 hue sectors and 6 saturation rings.
// The current colour of the wheel is marked where it lies on the shown disc
// (at the mean position of equally close pixels); a press on the disc
// reports the colour under the pointer.

#include <QtCore/QPoint>
#include <QtGui/QImage>

#include <array>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"

class CSePa_ColorWheel;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel {
  Q_OBJECT

 public:
  explicit CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel);
  ~CSePa_ColorWheelLabel() override;

  // Builds the two discs when their buffers must grow (a side below 1
  // throws Helper::CExceptionInvalidParameter), then marks the colour.
  void CreateImage();
  void SetCurrentColorPos();
  void UpdateCursor();
  // The shown disc's colour at a label point; transparent black outside.
  QColor PixelColorAt(QPoint p) const;

  void SetImageIndex(int index) { m_iImageIndex = index; }
  int ImageIndex() const { return m_iImageIndex; }
  QPoint Mark() const { return m_Mark; }
  int Radius() const { return m_iRadius; }
  QPoint Centre() const { return m_Centre; }
  const QImage &Image(int index) const { return m_Images[static_cast<size_t>(index)]; }

 signals:
  void SigColorSelect(const QColor &color);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void DrawDisc(int index);

  CSePa_ColorWheel *m_pWheel;
  QPoint m_Mark{0, 0};
  int m_iRadius = 0;
  int m_iImageIndex = 0;
  bool m_bOverColor = false;
  std::array<Helper::CARGB32Buffer, 2> m_Buffers;
  std::array<QImage, 2> m_Images;
  QPoint m_Centre{0, 0};
};
