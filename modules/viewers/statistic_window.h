#pragma once
// The usage statistics report of the main window's statistics store, built
// anew at every show; empty without a store.

#include "kit/dock_dialog_base.h"

class QPushButton;

class HDRStatisticWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit HDRStatisticWindow(QWidget *parent);
  QTextBrowser *browser() const { return m_pBrowser; }

 public slots:
  void exitClicked() { close(); }
  void done(int result) override { QDialog::done(result); }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QTextBrowser *m_pBrowser = nullptr;
  QPushButton *m_pExit = nullptr;
};
