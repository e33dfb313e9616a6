#pragma once
// The operator list of the HDR merge panel: a list widget whose context menu,
// opened over an entry, offers to reset that entry's operator. This is the
// base the merge panel builds its operator list on.

#include <QtWidgets/QListWidget>

class QAction;
class QMenu;

class _QListWidgetWithContextMenu : public QListWidget {
  Q_OBJECT

 public:
  explicit _QListWidgetWithContextMenu(QWidget *parent = nullptr);
  ~_QListWidgetWithContextMenu() override;

  QAction *resetAction() const { return m_pResetAction; }
  // The entry under the cursor at the last context-menu request (null when
  // none, or when that entry has left the list since).
  QListWidgetItem *contextItem() const;
  void setContextItem(QListWidgetItem *item) { m_pContextItem = item; }

  // Fills menu with the actions offered for the current context item; leaves
  // it empty when there is none.
  void fillContextMenu(QMenu *menu) const;

 signals:
  void itemContextResetClicked(QListWidgetItem *item);

 public slots:
  void contextClick();

 protected:
  void contextMenuEvent(QContextMenuEvent *event) override;

 private:
  QAction *m_pResetAction = nullptr;
  QListWidgetItem *m_pContextItem = nullptr;
};
