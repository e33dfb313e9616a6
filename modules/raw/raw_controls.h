#pragma once
// The controls of the RAW module's panel: kit widgets joined with a small
// common base (identity, group, active flag) and a copy of the descriptor
// they were built from. An inactive control never becomes visible, whatever
// opens its group; the panel (CRawModuleControls) decides which are active.

#include <QtCore/QString>
#include <QtCore/QVarLengthArray>
#include <QtWidgets/QWidget>

#include <cstdio>

#include "kit/collapsible.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "kit/spin_boxes.h"
#include "modules/raw/raw_value_descs.h"

class CRawModuleControls;

class CRawModuleControlBase {
 public:
  virtual bool IsSeparator() const { return false; }

  bool IsActive() const { return m_bActive; }
  void SetActive(bool active) { m_bActive = active; }
  int ControlNumber() const { return m_iControlNumber; }
  int GroupIndex() const { return m_iGroupIndex; }

 protected:
  explicit CRawModuleControlBase(int group);
  ~CRawModuleControlBase() = default;

  // Writes the refused show and reports whether the request may pass.
  bool MayShow(bool visible) const;

 private:
  bool m_bActive = false;
  int m_iControlNumber;
  int m_iGroupIndex;
};

template <class TWidget, class TDesc>
class CRawModuleControl : public TWidget, public CRawModuleControlBase {
 public:
  template <class... Args>
  CRawModuleControl(QWidget *parent, int group, const TDesc &desc, Args &&...widgetArgs)
      : TWidget(parent, std::forward<Args>(widgetArgs)...), CRawModuleControlBase(group), m_Desc(desc) {}

  const TDesc &Desc() const { return m_Desc; }

  void setVisible(bool visible) override {
    TWidget::setVisible(MayShow(visible) ? visible : false);
  }

 private:
  TDesc m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc> {
  Q_OBJECT
 public:
  CRawModuleSlider(QWidget *parent, int group, const SRawModuleSliderDesc &desc);
  void ShowValue(float stored);
  float ReadValue() const;
  // Double-click target.
  void SetResetTarget(float stored);
  bool IsAtDefault() const { return IsAtReference(); }
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc> {
  Q_OBJECT
 public:
  CRawModuleSpinBox(QWidget *parent, int group, const SRawModuleSpinBoxDesc &desc);
  void ShowValue(float stored);
  float ReadValue() const;
  void SetResetTarget(float stored);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc> {
  Q_OBJECT
 public:
  CRawModuleCheckBox(QWidget *parent, int group, const SRawModuleCheckBoxDesc &desc);
  // The record's bool of the control's value (ids other than 0 and 1: off).
  void ShowValue(const SRawModuleData &data);
  bool IsAtDefault() const { return IsAtReference(); }
};

// Base of the colour picker, the grid control and the rotation picker.
class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc> {
  Q_OBJECT
 public:
  CRawModuleCustomControl(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc);
  virtual void ResetControl() {}
  virtual void UpdateControl() {}
};

// Separator and headline: they stand for the controls that follow them in
// their group and are active when one of those is.
template <class TDesc>
class CRawModuleLayoutControlBase : public CRawModuleControl<QWidget, TDesc> {
 public:
  CRawModuleLayoutControlBase(CRawModuleControls *panel, QWidget *parent, int group, const TDesc &desc)
      : CRawModuleControl<QWidget, TDesc>(parent, group, desc), m_pPanel(panel) {}
  void AddLinkedControl(int number) { m_Linked.append(number); }
  const QVarLengthArray<int, 256> &LinkedControls() const { return m_Linked; }
  const QString &TypeName() const { return m_sTypeName; }

 protected:
  CRawModuleControls *m_pPanel;
  QVarLengthArray<int, 256> m_Linked;
  QString m_sTypeName = QStringLiteral("Unknown");
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<SRawModuleSeperatorDesc> {
  Q_OBJECT
 public:
  CRawModuleLayoutControlSeperator(CRawModuleControls *panel, int group, const SRawModuleSeperatorDesc &desc);
  bool IsSeparator() const override { return true; }
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<SRawModuleHeadlineDesc> {
  Q_OBJECT
 public:
  CRawModuleLayoutControlHeadline(CRawModuleControls *panel, int group, const SRawModuleHeadlineDesc &desc);
};

// One collapsible group of the panel.
class CRawModuleGroup : public HDRCollapsible {
  Q_OBJECT
 public:
  explicit CRawModuleGroup(QWidget *parent) : HDRCollapsible(parent) {}
  void AddControl(QWidget *widget, int controlNumber);
  const QVarLengthArray<int, 256> &ControlNumbers() const { return m_Numbers; }

 private:
  QVarLengthArray<int, 256> m_Numbers;
};

// Pixel-size helpers of the panel's column for the current screen class.
int RawModuleColumnExtra();  // 80, 150 or 250
