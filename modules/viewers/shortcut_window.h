#pragma once
// The keyboard-shortcut reference: a page that lists, category by category,
// the actions of the main window and of the module windows with the keys the
// shortcut configuration really handed out at the start. The page is built
// once from the configuration's record and can be opened in the desktop's
// web browser (written as "shortcuts.html" into the per-user data folder).

#include <QtCore/QString>
#include <QtGui/QKeySequence>

#include "kit/dock_dialog_base.h"

class QPushButton;
class QTextBrowser;
class ShortcutSettings;

class HDRShortcutWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit HDRShortcutWindow(QWidget *parent);

  // One row of the page: group and action of the shortcut configuration and
  // the translation key of the caption ("[Group]action").
  struct SCategoryEntry {
    const char *group;
    const char *action;
    const char *captionKey;
  };
  // The 154 rows of the page in their order; the category of a row is its
  // group, and the categories follow each other in the order of their first row.
  static const SCategoryEntry *categoryEntries(int *count);

  // Rebuilds the page from the record of settings and shows it; with null
  // settings the page stays empty and the browser keeps what it shows.
  void buildShortcutList(const ShortcutSettings *settings);
  // Appends the entry of one action when settings recorded a key for it.
  void appendShortcutEntry(const QString &group, const QString &action, const QString &caption,
                           const ShortcutSettings *settings);

  // The text a key sequence is shown with: modifier and key names of the
  // portable text, "+" replaced by a blank, translated ("KEY_Left", ...).
  static QString displayText(const QKeySequence &sequence);

  QString page() const { return m_sPage; }
  QTextBrowser *browser() const { return m_pBrowser; }
  QPushButton *browserButton() const { return m_pBrowserButton; }
  QPushButton *closeButton() const { return m_pCloseButton; }

 public slots:
  // Writes the page as "shortcuts.html" into the data folder and opens it.
  void browserClicked();
  void confirmClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QPushButton *m_pBrowserButton = nullptr;
  QPushButton *m_pCloseButton = nullptr;
  QTextBrowser *m_pBrowser = nullptr;
  QString m_sPage;
  int m_iBrowserWidth = 0;
  int m_iBrowserHeight = 0;
};
