#pragma once
// Common bases of the application's dialogs and dock panels.
//
// HDRInfoDialog: a fixed-size, window-modal dialog with only a title and a
// close button. Dialogs that offer help add an info panel (a help button and
// a browser at the right edge) that shows the main info dock's text while the
// dialog is open and hands the info state back when it finishes.
//
// HDRDockWidget: a dock panel whose width follows the screen class, whose
// content sits in a vertical scroll area, and which the main window can
// highlight (">> title <<") to show its help text in the info dock.
//
// The main window and its info dock are reached through the kit's host
// (kit/kit_host.h).

#include <QtCore/QString>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QTextBrowser>

class QContextMenuEvent;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// A text browser that never shows a context menu.
class _QTextBrowser : public QTextBrowser {
 public:
  explicit _QTextBrowser(QWidget *parent = nullptr) : QTextBrowser(parent) {}

 protected:
  void contextMenuEvent(QContextMenuEvent *) override {}
};

class HDRInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit HDRInfoDialog(QWidget *parent);
  ~HDRInfoDialog() override;

  // Appends the separator, the help button and the browser to the main
  // layout; called once by the subclasses that offer help.
  void createInfoPanel();
  // Adjusts the size; with centre also centres the dialog on the main window.
  void adjustSizeAndCenter(bool centre);

  QHBoxLayout *mainLayout() const { return m_pMainLayout; }
  QPushButton *infoButton() const { return m_pInfoButton; }
  _QTextBrowser *infoBrowser() const { return m_pInfoBrowser; }

  // The point that centring puts the frame's centre on: the truncated middle
  // of the main window's geometry (QRect corner coordinates).
  static QPoint centreOf(const QRect &mainGeometry);

 signals:
  void showInfo(bool on);

 public slots:
  void done(int r) override;
  void infoButtonClicked();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void centreOnMainWindow();

  QHBoxLayout *m_pMainLayout = nullptr;
  QVBoxLayout *m_pInfoLayout = nullptr;
  QPushButton *m_pInfoButton = nullptr;
  _QTextBrowser *m_pInfoBrowser = nullptr;
};

class HDRDockWidget : public QDockWidget {
  Q_OBJECT

 public:
  HDRDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  ~HDRDockWidget() override;

  // on: title ">> title <<" (built from the plain title every time) and the
  // dock's help text goes to the info dock; off: the plain title again.
  void setHighlighted(bool on);
  // Fills text with the dock's translated HTML help text.
  virtual void infoText(QString &text) = 0;

  // Width of every dock: 282 + 250 / 150 / 80 by screen class.
  static int dockWidthFor(int screenWidth);

  const QString &plainTitle() const { return m_sTitle; }
  QWidget *contentWidget() const { return m_pContentWidget; }
  QScrollArea *scrollArea() const { return m_pScrollArea; }
  QVBoxLayout *contentLayout() const { return m_pContentLayout; }
  QVBoxLayout *innerLayout() const { return m_pInnerLayout; }

 protected:
  QString m_sTitle;
  QWidget *m_pContentWidget = nullptr;
  QScrollArea *m_pScrollArea = nullptr;
  QVBoxLayout *m_pContentLayout = nullptr;
  QVBoxLayout *m_pInnerLayout = nullptr;
};
