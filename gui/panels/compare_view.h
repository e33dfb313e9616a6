#pragma once
// The split view of the compare dock: two pictures of equal size in one view,
// cut by a line the user drags across the picture. SCompareSplit holds the
// line's geometry in label pixels; CCompareLabel renders the comparison
// through the engine (MP_UI_DrawCompareView) and paints the line and a frame
// over it. GUI thread only.

#include <QtCore/QLine>
#include <QtCore/QLineF>
#include <QtCore/QPoint>

#include "kit/bounded_values.h"
#include "kit/image_buffers.h"
#include "kit/labels_frames.h"

#include <cstdint>

class CLuminanceLabel;

// Where the split line stands. Orientation 0 none, 1 vertical, 2 horizontal,
// 3 first diagonal (upper right to lower left), 4 second diagonal (upper
// left to lower right). Position 0 is the left edge (vertical), the bottom
// edge (horizontal), the upper-left corner (first diagonal) or the lower-left
// corner (second diagonal). The frame is the shown picture in label pixels,
// right and bottom inclusive; empty while nothing is shown.
struct SCompareSplit {
  enum { eNone = 0, eVertical = 1, eHorizontal = 2, eDiagonal1 = 3, eDiagonal2 = 4 };

  bool hover = false;
  bool drag = false;
  int orientation = eNone;
  QPoint dragOffset;  // pointer at the start of a drag minus the line's midpoint
  SBoundedFloat position;
  SBoundedRect frame;

  // Hover distance in pixels, and how far the line stays from the edge it
  // moves toward: 10 pixels straight, 20 (across the line) diagonal.
  static constexpr int kHoverPixels = 12;
  static constexpr int kStraightMargin = 10;
  static constexpr int kDiagonalMargin = 20;

  bool HasFrame() const { return !frame.IsEmpty(); }
  // The line through the frame in the split's direction (null without one).
  QLineF Axis() const;
  // How far the line can travel across the frame.
  double Span() const;
  // The split line in integer label pixels, clipped to the frame; a null
  // line without a frame.
  QLine Line() const;
  // Signed distance of p from the line: positive toward position 0, so that
  // position - distance / span moves the line onto p. 0 without a frame.
  double Distance(QPointF p) const;
  // The line's midpoint, rounded half upward.
  QPoint Midpoint() const;
  // The line's end points as fractions of the frame (x1, y1, x2, y2), each
  // in 0..1; all 0 without a frame.
  void RelativeLine(float line[4]) const;
  // The frame from a rectangle in label pixels (right and bottom exclusive):
  // empty when r is narrower or lower than 10 pixels.
  void SetFrame(const SBoundedRect &r);
  // The pointer is inside the frame (edges included) and at most 12 pixels
  // from the line.
  bool IsNear(QPoint p) const;
  // Moves the line by distance(p) / span toward p (nothing when the span is 0).
  void MoveOnto(QPointF p);
  // Back to the state of a new dock: vertical at 0.5, no frame, no hover.
  void Reset();
};

class CCompareLabel : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  explicit CCompareLabel(QWidget *parent);
  ~CCompareLabel() override;

  // Renders the comparison of the current window's pictures with the
  // luminance mode 0..3, swapped sides and grey display, marking the
  // thresholds of the bar. Missing pictures, pictures of different sizes or
  // a failed rendering keep the previous picture and frame (false).
  bool Render(int luminanceMode, bool flip, bool grey, const CLuminanceLabel *thresholds);
  // Renders the two given pictures (both width x height) as Render does;
  // gammaA and gammaB select the display gamma of each.
  bool RenderImages(const unsigned short *imageA, const unsigned short *imageB, int width, int height, bool gammaA,
                    bool gammaB, int luminanceMode, bool flip, bool grey, float low, float high);

  SCompareSplit &Split() { return m_Split; }
  const SCompareSplit &Split() const { return m_Split; }
  bool HasPicture() const { return m_bHasPicture; }

 signals:
  void SigUpdate();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void UpdateHover(QPoint p);

  Helper::CGrowingBuffer<uint32_t> m_Buffer;
  SCompareSplit m_Split;
  bool m_bHasPicture = false;
};
