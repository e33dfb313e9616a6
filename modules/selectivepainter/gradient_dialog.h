#pragma once
// The chooser of the mask panel's "add gradient" command: 88 gradient
// pictures in 11 rows of 8 ("Gradient01".."Gradient88"); a click accepts the
// dialog with that number, the close button rejects it.

#include <QtCore/QList>

#include "kit/dialogs.h"

class QPushButton;

namespace GUI {
class CPushButton;
}

class CGradientDialog : public GUI::CDialog {
  Q_OBJECT

 public:
  static constexpr int Rows = 11;
  static constexpr int Columns = 8;
  static constexpr int Count = Rows * Columns;

  explicit CGradientDialog(QWidget *parent);

  // The number chosen by the last accepted run, 1..88; -1 before any choice.
  int Gradient() const { return m_iGradient; }
  // Button 1..88, row by row from the top left; null outside.
  GUI::CPushButton *GradientButton(int number) const;
  QPushButton *CloseButton() const { return m_pClose; }
  static QString IconName(int number);

 public slots:
  void OnClose();
  void OnItem(int number);

 private:
  void CreateGradientButtons(class QVBoxLayout *layout);
  void CreateCloseButton(class QVBoxLayout *layout);

  int m_iGradient = -1;
  QList<GUI::CPushButton *> m_Buttons;
  QPushButton *m_pClose = nullptr;
};
