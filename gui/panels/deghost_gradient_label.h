#pragma once
// The picture of the deghost gradient in the HDR merge panel: a plain label
// that the panel's deghost section paints.

#include <QtWidgets/QLabel>

class gradientQLabel : public QLabel {
  Q_OBJECT

 public:
  explicit gradientQLabel(QWidget *parent = nullptr) : QLabel(parent) {}
};
