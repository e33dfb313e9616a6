#pragma once
// The program's information dialog: program name and version with the legal
// notice, the credits and the licences of the software it contains, each in a
// scrollable rich-text box whose links open in the system's web browser, and
// an OK button. The texts are translation keys filled by the translation
// files; the main window builds the window once and runs it modally.

#include <QtCore/QString>

#include "kit/dock_dialog_base.h"

class QGroupBox;
class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog {
  Q_OBJECT

 public:
  // Takes the homepage address from the main window (the parent when it is
  // one, otherwise the program's main window; empty without either).
  explicit HDRAboutWindow(QWidget *parent);
  // With a given homepage address.
  HDRAboutWindow(QWidget *parent, const QString &homepageUrl);

  // The program's version as the window shows it.
  static QString versionText();
  // Geometry by the engine's screen width: group box width, text box height
  // and OK button size.
  static int boxWidthFor(int screenWidth);
  static int textHeightFor(int screenWidth);
  static QSize okButtonSizeFor(int screenWidth);

  // The window's parts, for tests.
  QGroupBox *groupBox(int i) const;
  QTextBrowser *textBox(int i) const;
  QPushButton *okButton() const { return m_pOkButton; }

 public slots:
  void confirmClicked();

 private:
  void build(const QString &homepageUrl);

  QPushButton *m_pOkButton = nullptr;
  QGroupBox *m_pBoxes[3] = {nullptr, nullptr, nullptr};
  QTextBrowser *m_pTexts[3] = {nullptr, nullptr, nullptr};
};
