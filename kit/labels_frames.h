#pragma once
// Plain building blocks of the module windows: image-view labels with
// floating-point (CBaseLabel) or integer (iCBaseLabel) geometry, a separator
// line, a scroll area with an optional thin border and two section frames.
// Their colours come from style placeholders resolved when they are shown or
// painted, so they follow the current colour scheme.

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CBaseLabel(QWidget *parent);
  ~CBaseLabel() override;

  // Negative and not-a-number margins are stored as 0.
  void SetMargin(float margin);
  float Margin() const { return m_fMargin; }
  QRectF ContentsRectF() const;
  // The contents shrunk by the margin on every side; all zero when nothing is left.
  QRectF InnerRectF() const;
  QRectF PixmapRectF() const;
  // The point as fractions of the contents' width and height, each in 0..1.
  QPointF RelativePosF(QPointF p) const;
  QPointF RelativePos(QPoint p) const;
  // A one-pixel border around the contents in "STYLE_BORDERCOLOR"; nothing
  // when that does not resolve to a colour.
  void PaintBorder(QPainter *painter) const;
  QColor BackgroundColor() const;
  QColor BackgroundColor2() const;

 protected:
  float m_fMargin = 0.0f;
};

class iCBaseLabel : public QLabel {
  Q_OBJECT

 public:
  explicit iCBaseLabel(QWidget *parent);
  ~iCBaseLabel() override;

  void SetMargin(int margin);
  int Margin() const { return m_iMargin; }
  QRect ContentsRect() const { return contentsRect(); }
  QRect InnerRect() const;
  QRect PixmapRect() const;
  QPointF RelativePos(QPoint p) const;
  QColor BackgroundColor() const;

 protected:
  int m_iMargin = 0;
};

class CLine : public QFrame {
  Q_OBJECT

 public:
  explicit CLine(QWidget *parent);

 protected:
  void showEvent(QShowEvent *event) override;
};

class CScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  CScrollArea(QWidget *parent, bool bordered);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  bool m_bBordered;
};

class CLocalSectionFrame : public QFrame {
  Q_OBJECT

 public:
  explicit CLocalSectionFrame(QWidget *parent);

 protected:
  void showEvent(QShowEvent *event) override;
};

class CGlobalSectionFrame : public QFrame {
  Q_OBJECT

 public:
  explicit CGlobalSectionFrame(QWidget *parent);

 protected:
  void showEvent(QShowEvent *event) override;
};

}  // namespace GUI
