#pragma once
// The preview of the RAW module window: the master image of the series at
// preview size, developed with the working record, zoomable with the
// window's shortcuts.

#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include <vector>

class CExposureSeries;
struct SRawModuleData;

class CRawModuleImage : public QLabel {
  Q_OBJECT
 public:
  explicit CRawModuleImage(QWidget *parent);

  // Develops the preview anew (`develop`) or only redraws it.
  void UpdatePreview(bool develop, const SRawModuleData &values, CExposureSeries *series);
  // Zoom back to the whole picture.
  void Reset();
  // Drops the pictures (the window closed).
  void ClearImages();

  float ZoomFactor() const { return m_fZoom; }
  const QImage &Developed() const { return m_Developed; }
  int DevelopCount() const { return m_iDevelopCount; }

 public slots:
  void OnZoomIn();
  void OnZoomOut();

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void Redraw();

  QImage m_Developed;
  float m_fZoom = 1.0f;
  int m_iDevelopCount = 0;
};
