#pragma once
// The geometry painter's central view: the current image as the engine draws
// it with the operator's geometry shapes, the overlay of every geometry
// (outline, cross, pulsing centre marker, resize handles) and the mouse rules
// that hover, select, move and resize them. During a drag only the preview
// follows the pointer; the release stores the sets once.

#include <QtGui/QImage>

#include <vector>

#include "kit/labels_frames.h"
#include "modules/geometry/geometry_model.h"

// What the view reads of its window.
class IGeometryViewOwner {
 public:
  virtual ~IGeometryViewOwner() = default;
  // 0 none, 1 the hovered and selected geometry, 2 all.
  virtual int DisplayMode() const = 0;
  virtual float DisplayStrength() const = 0;
  // Overlays and engine shapes are shown only while the pointer is over the window.
  virtual bool MouseInside() const = 0;
};

class CGeometryLabel : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  static constexpr int kBorder = 6;

  CGeometryLabel(QWidget *parent, const IGeometryViewOwner *owner);

  CGeometryList &List() { return m_List; }
  const CGeometryList &List() const { return m_List; }

  // Phase 0, no image size, rectangles zero, every geometry cleared.
  void Reset();
  // The size of the image the painter was opened on; 0 while it is hidden.
  void SetImageSize(int width, int height) { m_iImageWidth = width, m_iImageHeight = height; }
  // Lays out the view and lets the engine draw the preview; the previous
  // pixmap stays when there is no image of the recorded size, the view is
  // too small or the engine refuses (a calculation runs).
  void UpdatePreview();
  // Advances the idle markers' pulse (while a pixmap is shown).
  void AdvanceAnimation(double milliseconds);
  float AnimationPhase() const { return m_fPhase; }
  bool HasPreview() const { return !m_Preview.isNull(); }
  const QImage &PreviewImage() const { return m_Preview; }
  // The preview record last handed to the engine (empty when no shapes were drawn).
  const std::vector<float> &LastPreviewSets() const { return m_LastSets; }

 signals:
  void SigUpdate();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  void Layout(int viewWidth, int viewHeight, int imageWidth, int imageHeight);

  const IGeometryViewOwner *m_pOwner;
  CGeometryList m_List;
  float m_fPhase = 0.0f;
  int m_iImageWidth = 0;
  int m_iImageHeight = 0;
  std::vector<uint32_t> m_Buffer;
  std::vector<float> m_LastSets;
  QImage m_Preview;
};
