#pragma once
// The picture of the deghost gradient in the HDR merge panel: a plain label
// whose pixmap the panel's deghost section renders after every change of the
// gradient controls.

#include <QtWidgets/QLabel>

class gradientQLabel : public QLabel {
  Q_OBJECT

 public:
  explicit gradientQLabel(QWidget *parent = nullptr) : QLabel(parent) {}
};
