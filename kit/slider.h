#pragma once
// The composite slider of the module windows: a title, the texts of both
// ends, an optional spin box with a unit, and a horizontal COpacitySlider, all
// kept in step. SigValueChanged() reports a change, SigControlFinished() the
// end of an interaction (at once for steps, entries and programmatic values,
// at the release for a drag).

#include <QtGui/QColor>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QWidget>

namespace GUI {

class COpacityLabel;
class COpacitySlider;
class CSpinBoxExt;

// Automatic single step of a span max - min (1 .. 1000).
int AutomaticSingleStep(int span);

class CSlider : public QWidget {
  Q_OBJECT

 public:
  // Range 0 to 100, no spin box.
  CSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText);
  // With spin box and unit; spinBoxWidth <= 0 keeps the box's natural width.
  CSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText, const QString &unit,
          int min, int max, int spinBoxWidth);

  void SetValue(int v, bool silent = false);
  void SetValueRel(float t, bool silent = false);
  int Value() const { return m_iValue; }
  float ValueRel() const;
  void SetEnabled(bool enabled);
  bool IsEnabled() const;
  void SetTracking(bool on) { m_bTracking = on; }
  // step <= 0 takes the automatic step of the range; clamped to 1 .. 1000.
  void SetSingleStep(int step);
  void SetDefaultValue(int v);
  void SetDefaultValueRel(float t);
  void SetReferenceValueRel(float t);
  void SetMarkOffReference(bool on);
  void SetMarkColor(const QColor &colour);
  bool IsAtReference() const;
  void SetSnapFirstStep(bool on);
  void SetShiftStep(bool on);
  void SetGradient(const QString &stops);
  void TriggerAction(QAbstractSlider::SliderAction action);
  // A slider with a spin box always keeps opacity 1.
  void SetOpacity(float opacity);

  // Parts, for layout and inspection (spin box and unit label null without a spin box).
  COpacitySlider *Slider() const { return m_pSlider; }
  CSpinBoxExt *SpinBox() const { return m_pSpinBox; }
  COpacityLabel *MinLabel() const { return m_pMinLabel; }
  COpacityLabel *MaxLabel() const { return m_pMaxLabel; }
  COpacityLabel *TitleLabel() const { return m_pTitleLabel; }
  COpacityLabel *UnitLabel() const { return m_pUnitLabel; }

 signals:
  void SigValueChanged();
  void SigControlFinished();

 public slots:
  void SingleStepMinus();
  void SingleStepPlus();
  void SliderUpdated();
  void SpinBoxUpdated();

 protected:
  bool event(QEvent *event) override;

 private:
  void Build(QString minText, QString maxText, const QString &title, const QString &unit, int spinBoxWidth);
  bool ApplyValue(int v);
  void ReportChange(bool silent);

  int m_iMin;
  int m_iMax;
  int m_iValue;
  int m_iLastEmittedValue;
  bool m_bWithSpinBox;
  bool m_bTracking = false;
  bool m_bFinishPending = false;
  COpacitySlider *m_pSlider = nullptr;
  CSpinBoxExt *m_pSpinBox = nullptr;
  COpacityLabel *m_pMinLabel = nullptr;
  COpacityLabel *m_pTitleLabel = nullptr;
  COpacityLabel *m_pMaxLabel = nullptr;
  COpacityLabel *m_pUnitLabel = nullptr;
};

}  // namespace GUI
