#pragma once
// Push buttons, the check box and the exclusive button group of the kit.

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <climits>

#include "kit/opacity_widgets.h"

class QAbstractButton;

namespace GUI {

// Sets a button's checked state with its signals blocked when asked; the
// signals are unblocked afterwards in any case.
void SetChecked(QAbstractButton *button, bool checked, bool blockSignals);

// The push button of the program: never a default button, an enabled and a
// disabled icon, two leading blanks between icon and text, the green or
// toggle style renewed after show and enable changes, optional tooltips,
// hover signals and a coloured mark border.
class CPushButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CPushButton(QWidget *parent, bool wheelWhileDisabled = false);
  CPushButton(const QString &text, QWidget *parent, bool wheelWhileDisabled = false);
  CPushButton(const QIcon &icon, const QString &text, QWidget *parent, bool wheelWhileDisabled = false);

  void SetIcons(const QIcon &enabled, const QIcon &disabled);
  void ApplyGreenStyle();
  void SetMarked(bool on);
  void SetMarkColor(const QColor &colour) { m_MarkColor = colour; }
  void SetTag(int tag) { m_iTag = tag; }
  int Tag() const { return m_iTag; }
  void SetTooltipsEnabled(bool on) { m_bTooltipsEnabled = on; }
  void SetAdjustText(bool on) { m_bAdjustText = on; }
  void AdjustText();

 signals:
  void SigEnter();
  void SigLeave();

 protected:
  bool event(QEvent *event) override;

 private:
  void Init();
  void UpdateIcon();
  void RenewGreenStyle();

  bool m_bWheelWhileDisabled;
  bool m_bTooltipsEnabled = true;
  bool m_bAdjustText = true;
  QColor m_MarkColor = Qt::red;
  QString m_sTextPrefix = QStringLiteral("  ");
  QIcon m_EnabledIcon;
  QIcon m_DisabledIcon;
  int m_iTag = INT_MIN;
  bool m_bGreenStyle = false;
};

// A push button painted with an opacity.
class COpacityPushButton : public COpacityBase<CPushButton> {
  Q_OBJECT

 public:
  explicit COpacityPushButton(QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

// Reports a right click as SigContextMenu(menu number, global position).
class CContextMenuPushButton : public CPushButton {
  Q_OBJECT

 public:
  explicit CContextMenuPushButton(QWidget *parent);
  void SetMenuId(int id) { m_iMenuId = id; }
  void SetMenuOnlyWhenChecked(bool on) { m_bOnlyWhenChecked = on; }

 signals:
  void SigContextMenu(int menuId, QPoint globalPos);

 protected:
  void contextMenuEvent(QContextMenuEvent *event) override;

 private:
  int m_iMenuId = -1;
  bool m_bOnlyWhenChecked = false;
};

// Check box that reports real changes and can colour its indicator while its
// state differs from a reference state.
class CCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CCheckBox(QWidget *parent);
  CCheckBox(const QString &text, QWidget *parent);

  void SetChecked(bool checked, bool silent = false);
  void SetMarkOffReference(bool on) { m_bMarkOffReference = on; }
  void SetReferenceState(bool state) { m_bReferenceState = state; }
  void SetMarkColor(const QColor &colour) { m_MarkColor = colour; }
  bool IsAtReference() const { return m_bMarkOffReference && isChecked() == m_bReferenceState; }
  void SetBaseStyle(const QString &style) { m_sBaseStyle = style; }

 signals:
  void SigValueChanged();

 public slots:
  void Toggled(bool checked);

 private:
  void Init();
  void RefreshStyle();

  bool m_bMarkOffReference = false;
  bool m_bReferenceState = false;
  bool m_bLastState = false;
  QColor m_MarkColor = Qt::red;
  QString m_sBaseStyle;
};

// Makes checkable buttons exclusive by numeric ids; with allow-none the
// checked button can be unchecked, giving id -1.
class CButtonGroup : public QObject {
  Q_OBJECT

 public:
  CButtonGroup(bool allowNone, QObject *parent);

  void AddButton(QAbstractButton *button, int id);
  void SetCurrent(int id, bool silent = false);
  void SetEnabled(bool enabled);
  int Count() const { return static_cast<int>(m_Entries.size()); }

 signals:
  void SigButtonPressed(int id);

 public slots:
  void OnButtonClicked();

 private:
  struct SEntry {
    QPointer<QAbstractButton> button;
    int id;
  };
  void CheckOnly(int id);

  bool m_bAllowNone;
  QList<SEntry> m_Entries;
};

}  // namespace GUI
