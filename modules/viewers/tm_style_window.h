#pragma once
// The tone-mapping style question: five picture buttons, one per style, with
// the style's name above; a click chooses that style and closes the window.
// Every show starts without a choice, so Escape or the close button yield -1.

#include "kit/dock_dialog_base.h"
#include "kit/push_buttons.h"

class QLabel;

class HDRTMStyleWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit HDRTMStyleWindow(QWidget *parent);

  // 0 .. 4 after a style button was clicked during the current show, else -1.
  int selectedStyle() const { return m_iSelected; }
  GUI::CPushButton *styleButton(int index) const { return index >= 0 && index < 5 ? m_pButtons[index] : nullptr; }
  QLabel *nameLabel(int index) const { return index >= 0 && index < 5 ? m_pNames[index] : nullptr; }
  // The text above the buttons that tells what the choice does.
  QLabel *explanation() const { return m_pExplanation; }

 public slots:
  void tmstyleButtonClicked();
  void confirmClicked() { close(); }
  void done(int result) override { QDialog::done(result); }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  int m_iSelected = -1;
  QLabel *m_pQuestion = nullptr;
  QLabel *m_pExplanation = nullptr;
  QLabel *m_pNames[5] = {};
  GUI::CPushButton *m_pButtons[5] = {};
};
