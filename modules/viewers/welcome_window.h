#pragma once
// The welcome window: the welcome page in a read-only browser and the
// "Fenster immer anzeigen" box, whose state is kept as "ShowAlways" in
// "welcome.ini" of the per-user data folder (checked when the key is
// missing). The page may come from a download, so it is treated as
// untrusted: nothing external is loaded into the browser, and only http and
// https links are handed to the desktop, with their target shown first.

#include <QtCore/QUrl>

#include "kit/dock_dialog_base.h"

class QCheckBox;
class QLabel;
class QPushButton;

// Whether a link of a downloaded page may be opened on the desktop: http or
// https with a host.
bool WelcomeLinkAllowed(const QUrl &url);

class HDRWelcomeWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  HDRWelcomeWindow(const QString &text, const QString &dataFolder, QWidget *parent);

  QString welcomeText() const { return m_sText; }
  bool isShowAlways() const;
  // Checks the box and stores it.
  void resetShowAlways();
  QCheckBox *showAlwaysBox() const { return m_pShowAlways; }
  QTextBrowser *browser() const { return m_pBrowser; }
  // The target of the link under the pointer, or what was refused.
  QLabel *linkLabel() const { return m_pLinkLabel; }

 public slots:
  void showAlwaysClicked() { writeShowAlways(); }
  void confirmClicked() { close(); }
  void done(int result) override { QDialog::done(result); }
  // Opens an allowed link on the desktop; refuses any other.
  void linkClicked(const QUrl &url);

 protected:
  void showEvent(QShowEvent *event) override { QDialog::showEvent(event); }

 private:
  void readShowAlways();
  void writeShowAlways();

  QString m_sText;
  QString m_sDataFolder;
  QCheckBox *m_pShowAlways = nullptr;
  QPushButton *m_pClose = nullptr;
  QTextBrowser *m_pBrowser = nullptr;
  QLabel *m_pLinkLabel = nullptr;
};
