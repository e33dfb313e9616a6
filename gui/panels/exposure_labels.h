#pragma once
// The narrow weight-colour field beside the exposure thumbnail (the
// thumbnail itself is the kit's HDRExposureLabel). The exposure boxes use
// both.

#include "kit/exposure_label.h"

// The weight-colour field: a thumbnail 24 pixels wide that only reports clicks.
class HDRExposureLabelWeightColor : public HDRExposureLabel {
  Q_OBJECT

 public:
  explicit HDRExposureLabelWeightColor(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

 protected:
  void mousePressEvent(QMouseEvent *event) override;
};

// A style sheet with its STYLE_ placeholders resolved by the main window
// (unchanged when there is none).
QString ResolvedPanelStyle(const QString &sheet);
