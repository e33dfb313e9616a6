#pragma once
// The image view of the crop window: shows the rendered view image with a
// margin of 2u, forwards the mouse to its crop selection, moves the crop on
// the keyboard shortcuts and draws the overlays and, in the result mode, a
// live preview of the subtitle. Every change ends in SigUpdate (flags of
// ECropUpdate), on which the window re-renders.

#include <QtCore/QtGlobal>

#include "kit/bounded_values.h"
#include "kit/labels_frames.h"
#include "modules/crop/crop_selection.h"

struct SCropData;

class CCropLabel : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  // data: the window's current crop data (read for the ratio, the centre
  // crop, the help lines and the subtitle; written on a double click); it
  // must outlive the label. unit: the handle unit u.
  CCropLabel(SCropData *data, int unit, QWidget *parent);

  CCropSelection &Selection() { return m_selection; }
  const CCropSelection &Selection() const { return m_selection; }
  // 0 result (the subtitle preview is drawn), 1 exposure series.
  void SetMode(int mode) { m_mode = mode; }
  // The area the image is displayed in, in label pixels.
  const SBoundedRect &ViewRect() const { return m_rectView; }
  // Takes the displayed image area as fractions of the view (the label less
  // its margin) and, while the selection is empty, places it from there.
  void SetViewArea(const SBoundedRectF &fractions);
  // Empties the selection and the displayed area; the next update places them again.
  void ResetView();

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  // Keyboard moves: ids 0..3 left, right, up, down by 1 pixel, 4..7 by 5, 8..11 by 10.
  void OnMoveSelection(int id);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  bool hasImage() const;

  SCropData *m_data;
  int m_unit;
  int m_mode = 0;
  CCropSelection m_selection;
  SBoundedRect m_rectView;
};
