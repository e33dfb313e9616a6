#pragma once
// A label that reports a mouse press as clicked(), after its normal handling.

#include <QtWidgets/QLabel>

class _QLabel : public QLabel {
  Q_OBJECT

 public:
  explicit _QLabel(QWidget *parent = nullptr) : QLabel(parent) {}
  _QLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent *event) override {
    QLabel::mousePressEvent(event);
    emit clicked();
  }
};
