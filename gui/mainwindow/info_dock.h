#pragma once
// The dock that shows help and status text as HTML. The main window owns two:
// the info dock (help of the active work panel; g_pInfoDockWidget) and the
// start info dock (the start page while no image is loaded). Dialogs of the
// HDRInfoDialog family borrow the info dock's text while they are open:
// m_strSavedInfoText keeps what was shown before and is given back at the end.

#include <QtCore/QString>

#include "kit/dock_dialog_base.h"

class HDRInfoDockWidget : public HDRDockWidget {
  Q_OBJECT

 public:
  HDRInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  ~HDRInfoDockWidget() override;

  void setInfoText(const QString &html);
  // The browser's own rendering of its document, not the stored text.
  QString html() const;
  void setStartMode(bool on);
  bool startMode() const { return m_bStartMode; }
  // on: the show-time limits apply (at once when visible); off: all limits off.
  void setSizeLimited(bool on);
  bool sizeLimited() const { return m_bSizeLimited; }
  QTextBrowser *textBrowser() const { return m_pTextBrowser; }

  QSize sizeHint() const override;
  void infoText(QString &text) override;

  QString m_strInfoText;
  QString m_strSavedInfoText;

 signals:
  void closeClicked();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void applySizeLimits();
  void centreScrollBars();

  bool m_bSizeLimited = false;
  bool m_bStartMode = false;
  QTextBrowser *m_pTextBrowser = nullptr;
};

// The info dock; set by the main window's constructor.
extern HDRInfoDockWidget *g_pInfoDockWidget;
