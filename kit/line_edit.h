#pragma once
// The text entry of the kit: an optional leading theme icon and clear button;
// SigEditingFinished() on Return, Enter or Tab but not when the focus simply
// leaves; Return and Enter never reach a dialog's default button.

#include <QtWidgets/QLineEdit>

class QLabel;
class QToolButton;

namespace GUI {

class CLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  // mode bit 0: a clear button; iconName: theme icon at the left, empty for none.
  CLineEdit(int mode, const QString &iconName, QWidget *parent);

  QToolButton *ClearButton() const { return m_pClearButton; }
  QLabel *IconLabel() const { return m_pIconLabel; }

 signals:
  void SigEditingFinished();

 public slots:
  void OnEditingFinished();
  void OnClearBtn();
  void OnUpdateClearBtn(const QString &text);

 protected:
  bool event(QEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void UpdatePaddings();

  bool m_bFocusLeft = false;
  int m_iMode;
  QString m_sIconName;
  QToolButton *m_pClearButton = nullptr;
  QLabel *m_pIconLabel = nullptr;
};

}  // namespace GUI
