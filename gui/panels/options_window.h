#pragma once
// The options window. So far it holds the two check boxes that let the user
// switch off confirmations and notices; its pages, the options file and the
// engine options grow here with the options dialog.

#include <QtWidgets/QDialog>

class QCheckBox;

class HDROptionsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HDROptionsWindow(QWidget *parent = nullptr);
  ~HDROptionsWindow() override;

  // Checked: confirmations of GUI::SecurityQuery are shown.
  QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;
  // Checked: notices of GUI::Information are shown.
  QCheckBox *m_pAutoInfoBoxCheckBox = nullptr;
};

// The options window, created once at start-up.
extern HDROptionsWindow *g_pOptionsWindow;
