#pragma once
// Widgets that paint themselves with an opacity, so that controls can be
// drawn faded while they do not apply, and the kit's horizontal slider.

#include <QtGui/QColor>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStyle>

class QTimer;

namespace GUI {

// Adds a painting opacity to a widget class.
template <typename T>
class COpacityBase : public T {
 public:
  using T::T;

  // Repaints at once when the opacity changes.
  void SetOpacity(float opacity) {
    if (opacity == m_fOpacity) return;
    m_fOpacity = opacity;
    this->repaint();
  }
  float Opacity() const { return m_fOpacity; }

 protected:
  float m_fOpacity = 1.0f;
};

// A label that draws only its text, with the opacity; its style text is set
// as style sheet when it is shown.
class COpacityLabel : public COpacityBase<QLabel> {
  Q_OBJECT

 public:
  COpacityLabel(const QString &text, QWidget *parent);
  void SetStyleText(const QString &style) { m_sStyleText = style; }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  QString m_sStyleText;
};

class COpacityGroupBox : public COpacityBase<QGroupBox> {
  Q_OBJECT

 public:
  explicit COpacityGroupBox(QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

// Horizontal slider: a double click on the handle resets it to its default,
// a click on the groove jumps there, the wheel acts only with keyboard focus,
// the arrow keys step (Shift optionally tenfold), other keys are taken at most
// once per 100 ms, and the handle can be coloured while the value differs
// from a reference value.
class COpacitySlider : public COpacityBase<QSlider> {
  Q_OBJECT

 public:
  COpacitySlider(int min, int max, QWidget *parent);

  // Sets v bounded to the range; false when that is the current value.
  bool SetValue(int v, bool silent);
  void SetDefaultValue(int v);
  int DefaultValue() const { return m_iDefaultValue; }
  void SetReferenceValue(int v);
  int ReferenceValue() const { return m_iReferenceValue; }
  void SetMarkOffReference(bool on) { m_bMarkOffReference = on; }
  bool MarkOffReference() const { return m_bMarkOffReference; }
  void SetMarkColor(const QColor &colour) { m_MarkColor = colour; }
  void SetSnapFirstStep(bool on) { m_bSnapFirstStep = on; }
  void SetShiftStep(bool on) { m_bShiftStepsTenfold = on; }
  // Groove gradient stops such as "stop:0 #3f3f3f, stop:1 #bfbfbf"; empty for none.
  void SetGradient(const QString &stops);
  // The single step, tenfold while exactly Shift is held and the flag is set.
  int EffectiveStep() const;

 signals:
  void SigValueChanged();
  void SigSliderReleased();

 public slots:
  void SingleStepMinus();
  void SingleStepPlus();
  void ValueChanged();
  void SliderReleased();

 protected:
  bool event(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  bool IsOnHandle(const QPoint &pos) const;
  void UpdateHover(const QPoint &pos);
  void RefreshStyle();

  bool m_bSnapFirstStep = false;
  bool m_bDoubleClicked = false;
  bool m_bJumped = false;
  bool m_bMarkOffReference = false;
  bool m_bShiftStepsTenfold = false;
  int m_iDefaultValue;
  int m_iReferenceValue;
  int m_iLastEmittedValue;
  QTimer *m_pKeyTimer = nullptr;
  int m_iHoveredControl = 0;
  int m_iWheelRemainder = 0;  // wheel angle not yet turned into a step
  QColor m_MarkColor = Qt::red;
  QString m_sGrooveStyle;
};

}  // namespace GUI
