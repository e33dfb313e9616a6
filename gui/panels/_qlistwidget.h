#pragma once
// The applied-operator list of the post-processing panel: a list widget with
// a context menu of twelve actions (tick or untick the entry, the four group
// tick actions, copy, reset, move to the top or the end, remove, remove all)
// and the bookkeeping that records how the rows moved. This is the base the
// post-processing panel builds its operator stack list on.

#include <QtCore/QList>
#include <QtWidgets/QListWidget>

class QAction;
class QMenu;

// After a row has moved, entry i is the row that the entry now at row i held
// before the move (-1 for an entry that was not in the list before). One list
// for the whole program, valid between a move and the handling of the
// orderChanged() that follows it.
extern QList<int> g_StackListOrder;
// The same list under the name the operator stack editing uses.
inline QList<int> &g_reorderMap = g_StackListOrder;

class _QListWidget : public QListWidget {
  Q_OBJECT

 public:
  explicit _QListWidget(QWidget *parent = nullptr);
  ~_QListWidget() override;

  // The list's entries in row order, taken before a row is moved.
  QList<QListWidgetItem *> snapshotItems() const;
  // Records in g_StackListOrder where each row's entry stood in snapshot and
  // emits orderChanged() when any row now holds another entry than before.
  void finishReorder(const QList<QListWidgetItem *> &snapshot);

  // The entry under the cursor at the last context-menu request (null when
  // none, or when that entry has left the list since).
  QListWidgetItem *contextItem() const;
  void setContextItem(QListWidgetItem *item) { m_pContextItem = item; }

  // Fills menu with the actions offered for the current context item.
  void fillContextMenu(QMenu *menu) const;

  QAction *activateAction() const { return m_pActivateAct; }
  QAction *deactivateAction() const { return m_pDeactivateAct; }
  QAction *filterAllActivateAction() const { return m_pFilterAllActivateAct; }
  QAction *filterAllToggleAction() const { return m_pFilterAllToggleAct; }
  QAction *filterAllSingleAction() const { return m_pFilterAllSingleAct; }
  QAction *filterAllDeactivateAction() const { return m_pFilterAllDeactivateAct; }
  QAction *copyAction() const { return m_pCopyAct; }
  QAction *resetAction() const { return m_pResetAct; }
  QAction *topAction() const { return m_pTopAct; }
  QAction *bottomAction() const { return m_pBottomAct; }
  QAction *removeAction() const { return m_pRemoveAct; }
  QAction *removeAllAction() const { return m_pRemoveAllAct; }

 signals:
  void orderChanged();
  void contextFilterAllActivate();
  void contextFilterAllToggle();
  void contextFilterAllSingle();
  void contextFilterAllDeactivate();
  void itemContextCopyClicked(QListWidgetItem *item);
  void itemContextResetClicked(QListWidgetItem *item);
  void itemContextRemoveClicked(QListWidgetItem *item);
  void itemContextRemoveAllClicked();

 public slots:
  void contextClick();

 protected:
  void contextMenuEvent(QContextMenuEvent *event) override;
  // An internal move, then the reorder bookkeeping.
  void dropEvent(QDropEvent *event) override;

 private:
  QAction *makeAction(const char *icon, const QString &text);
  void moveContextItem(bool toTop);

  QAction *m_pActivateAct = nullptr;
  QAction *m_pDeactivateAct = nullptr;
  QAction *m_pFilterAllActivateAct = nullptr;
  QAction *m_pFilterAllToggleAct = nullptr;
  QAction *m_pFilterAllSingleAct = nullptr;
  QAction *m_pFilterAllDeactivateAct = nullptr;
  QAction *m_pCopyAct = nullptr;
  QAction *m_pResetAct = nullptr;
  QAction *m_pTopAct = nullptr;
  QAction *m_pBottomAct = nullptr;
  QAction *m_pRemoveAct = nullptr;
  QAction *m_pRemoveAllAct = nullptr;
  QListWidgetItem *m_pContextItem = nullptr;
};
