/*
 * Resolves panel style sheets and turns presses on the weight-colour field into clicks.
 */
#include "gui/panels/exposure_labels.h"

#include <QtGui/QMouseEvent>

#include "kit/style_sheets.h"

QString ResolvedPanelStyle(const QString &sheet) { return GUI::ResolveStyle(sheet); }

HDRExposureLabelWeightColor::HDRExposureLabelWeightColor(QWidget *parent, Qt::WindowFlags flags)
    : HDRExposureLabel(parent, flags) {
  setFixedWidth(24);
}

void HDRExposureLabelWeightColor::mousePressEvent(QMouseEvent *event) {
  // QLabel is called directly, so any press handling in HDRExposureLabel is passed over.
  QLabel::mousePressEvent(event);
  emit clicked();
}
