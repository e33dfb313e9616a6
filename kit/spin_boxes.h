#pragma once
// Numeric entries of the kit. Every kit spin box is compact, right-aligned,
// has no context menu and no keyboard tracking, and turns its value with the
// wheel only while it has keyboard focus, so that scrolling a panel never
// changes a value by accident.

#include <QtGui/QColor>
#include <QtGui/QFocusEvent>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QWidget>

#include "kit/screen_scale.h"

class QShowEvent;

namespace GUI {

// Common behaviour over QSpinBox or QDoubleSpinBox.
template <typename T>
class CSpinBoxBase : public T {
 public:
  explicit CSpinBoxBase(QWidget *parent) : T(parent) {
    this->setContextMenuPolicy(Qt::NoContextMenu);
    this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    this->setKeyboardTracking(false);
    this->setFocusPolicy(Qt::StrongFocus);
    this->setAlignment(Qt::AlignRight);
    this->setFixedWidth(ScaleToScreen(40, 1.0f));
    this->setFixedHeight(ScaleToScreen(22, 1.0f));
  }

 protected:
  // Without focus the event is left to the parent (a scrolling panel).
  void wheelEvent(QWheelEvent *event) override {
    if (this->hasFocus())
      T::wheelEvent(event);
    else
      event->ignore();
  }
  void focusInEvent(QFocusEvent *event) override {
    this->setFocusPolicy(Qt::WheelFocus);
    T::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent *event) override {
    this->setFocusPolicy(Qt::StrongFocus);
    T::focusOutEvent(event);
  }
};

// The integer spin box of the program.
class CSpinBox : public CSpinBoxBase<QSpinBox> {
  Q_OBJECT

 public:
  explicit CSpinBox(QWidget *parent);
  // Without step buttons, with the range [min, max].
  CSpinBox(QWidget *parent, int min, int max);
};

// The floating-point spin box of the program.
class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox> {
  Q_OBJECT

 public:
  explicit CDoubleSpinBox(QWidget *parent);
};

// Integer box that reports real changes, knows a default and a reference
// value, and can colour its text while it differs from the reference.
class CSpinBoxExt : public CSpinBox {
  Q_OBJECT

 public:
  CSpinBoxExt(QWidget *parent, int min, int max);

  // Sets v bounded to the range; false when that is the current value.
  bool SetValue(int v, bool silent = false);
  void ResetValue(bool silent);
  void SetDefaultValue(int v);
  bool IsAtDefault() const { return value() == m_iDefaultValue; }
  void SetReferenceValue(int v);
  void SetMarkOffReference(bool on) { m_bMarkOffReference = on; }
  void SetMarkColor(const QColor &colour) { m_MarkColor = colour; }
  bool IsAtReference() const { return m_bMarkOffReference && value() == m_iReferenceValue; }
  void SetBaseStyle(const QString &style) { m_sBaseStyle = style; }

 signals:
  void SigValueChanged();

 public slots:
  void ValueChanged();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void RefreshStyle();

  int m_iDefaultValue;
  int m_iReferenceValue;
  int m_iLastEmittedValue;
  bool m_bMarkOffReference = false;
  QColor m_MarkColor = Qt::red;
  QString m_sBaseStyle;
};

// Sets the value with the box's signals blocked when asked; the signals are
// unblocked afterwards. Both return true.
bool SetSpinBoxValue(QSpinBox *box, int value, bool blockSignals);
bool SetDoubleSpinBoxValue(QDoubleSpinBox *box, double value, bool blockSignals);

// The colour every CColorElement starts with: opaque black.
inline constexpr QColor g_ColorElementDefaultColor{0, 0, 0, 255};

// One colour as three component boxes (mode 0 red, green, blue; mode 1 hue,
// saturation, lightness; mode 2 none) and/or a small colour field.
class CColorElement : public QWidget {
  Q_OBJECT

 public:
  // The square colour field of the element (moc takes no nested classes, so
  // it carries the meta-object of QLabel).
  class CNestedColorFieldLabel : public QLabel {
   public:
    explicit CNestedColorFieldLabel(QWidget *parent) : QLabel(parent) {}

   protected:
    void showEvent(QShowEvent *event) override;
  };

  CColorElement(int mode, bool withColorField, QWidget *parent);
  CColorElement(int mode, const QSize &fieldSize, QWidget *parent);

  void SetColor(const QColor &colour);
  QColor Color() const { return m_Color; }
  void SetReadOnly(bool readOnly);

  // Parts, for the owner's layout and for inspection; null when absent.
  CSpinBoxExt *ComponentBox(int i) const;
  CNestedColorFieldLabel *ColorField() const { return m_pField; }

 signals:
  void SigValueChanged();

 public slots:
  void OnComponentChanged();

 protected:
  void changeEvent(QEvent *event) override;

 private:
  void Build(const QSize &fieldSize);
  void FillBoxes();
  void FillField();

  int m_iMode;
  QColor m_Color = g_ColorElementDefaultColor;
  CSpinBoxExt *m_pBoxes[3] = {nullptr, nullptr, nullptr};
  CNestedColorFieldLabel *m_pField = nullptr;
  QPixmap m_FieldPixmap;
};

}  // namespace GUI
