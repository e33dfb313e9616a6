#pragma once
// The sequence player's two views: the frame view, the current cross-fade of
// two neighbouring images fitted into its area with the shown image's file
// name while the mouse is over the player's views, and the timeline, a film
// strip of the whole series with a white line at the position, on which a
// press or drag sets the position. Both read their player's frame record and
// settings; the pixels are drawn by the engine's display rendering.

#include <cstdint>

#include <QtCore/QRectF>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"

class CSequencePlayer;

class CSequenceImageLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CSequenceImageLabel(CSequencePlayer *player);
  // Renders the current frame; the label keeps its previous picture when
  // there is no area, no set-up frame or a missing buffer.
  void Refresh();
  QRectF imageRect() const { return m_rImageRect; }
  bool showsFileName() const { return m_bShowFileName; }
  // The file name the overlay shows: image A below a blend of 0.5, else B;
  // empty while the frame is not set up.
  QString FileNameShown() const;

 public slots:
  void OnShowFileName(bool show);

 protected:
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void PaintFileName(QPainter *painter) const;

  CSequencePlayer *m_pPlayer;
  bool m_bShowFileName = false;
  QRectF m_rImageRect;
  Helper::CGrowingBuffer<uint32_t> m_sBuffer;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CSequenceTimelineLabel(CSequencePlayer *player);
  // Renders the strip when marked, then repaints at once.
  void Refresh();
  QRectF imageRect() const { return m_rImageRect; }
  bool isDragging() const { return m_bDragging; }
  bool rebuildPending() const { return m_bRebuildStrip; }
  // The x of the position line; -1 without a strip area.
  double MarkerX() const;
  // The position 0..1 of a mouse x on the strip; 0 without a strip area.
  float PositionAt(double x) const;

 signals:
  void SigShowFileName(bool show);
  void SigSequencePosRel(float position);

 public slots:
  void OnUpdateTimeline();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  CSequencePlayer *m_pPlayer;
  bool m_bRebuildStrip = false;
  bool m_bDragging = false;
  QRectF m_rImageRect;
  Helper::CGrowingBuffer<uint32_t> m_sBuffer;
};
