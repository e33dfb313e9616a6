/*
 * Gives a list widget a context menu and records how its rows move, by drag or by menu. A menu
 * request stores the entry under the cursor, the menu is filled for that entry, and the chosen
 * action arrives in contextClick(), which changes the list or emits a signal for others to act on.
 * Both kinds of move take a snapshot first and end in finishReorder(), which refills the shared
 * g_StackListOrder before orderChanged() goes out.
 */
#include "gui/panels/_qlistwidget.h"

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>

QList<int> g_StackListOrder;

_QListWidget::_QListWidget(QWidget *parent) : QListWidget(parent) {
  m_pActivateAct = makeAction("KontextMenuInactive", tr("aktivieren"));
  m_pDeactivateAct = makeAction("KontextMenuActive", tr("deaktivieren"));
  m_pFilterAllActivateAct = makeAction("StacklistAllActive", tr("m_pFilterAllActivateAct"));
  m_pFilterAllToggleAct = makeAction("StacklistUptothis", tr("m_pFilterAllToggleAct"));
  m_pFilterAllSingleAct = makeAction("StacklistOnlythis", tr("m_pFilterAllSingleAct"));
  m_pFilterAllDeactivateAct = makeAction("StacklistAllInActive", tr("m_pFilterAllDeactivateAct"));
  m_pCopyAct = makeAction("KontextMenuDuplicate", tr("kopieren"));
  m_pResetAct = makeAction("KontextMenuToDefault", tr("zurücksetzen"));
  m_pTopAct = makeAction("KontextMenuTop", tr("zum Listenanfang"));
  m_pBottomAct = makeAction("KontextMenuBottom", tr("zum Listenende"));
  m_pRemoveAct = makeAction("KontextMenuDelete", tr("entfernen"));
  m_pRemoveAllAct = makeAction("KontextMenuDeleteAll", tr("alle entfernen"));
}

_QListWidget::~_QListWidget() = default;

// The list owns the action, so it outlives the short-lived menus that show it. All actions share
// one slot, which tells them apart by sender().
QAction *_QListWidget::makeAction(const char *icon, const QString &text) {
  auto *action = new QAction(QIcon::fromTheme(QLatin1String(icon)), text, this);
  connect(action, &QAction::triggered, this, &_QListWidget::contextClick);
  return action;
}

QListWidgetItem *_QListWidget::contextItem() const {
  // Compared by address only: an entry deleted since the menu was opened is
  // never touched.
  for (int row = 0; row < count(); ++row)
    if (item(row) == m_pContextItem) return m_pContextItem;
  return nullptr;
}

QList<QListWidgetItem *> _QListWidget::snapshotItems() const {
  QList<QListWidgetItem *> snapshot;
  snapshot.reserve(count());
  for (int row = 0; row < count(); ++row) snapshot.append(item(row));
  return snapshot;
}

// With rows A, B, C and C moved to the top, the rows read C, A, B and the recorded order is 2, 0,
// 1.
void _QListWidget::finishReorder(const QList<QListWidgetItem *> &snapshot) {
  bool changed = false;
  g_StackListOrder.clear();
  for (int row = 0; row < count(); ++row) {
    QListWidgetItem *entry = item(row);
    // The size test comes first because at() must not be called beyond the snapshot's end when the
    // list has grown.
    if (row >= snapshot.size() || snapshot.at(row) != entry) changed = true;
    g_StackListOrder.append(int(snapshot.indexOf(entry)));
  }
  // Emitted only after the order list is complete, so a directly connected slot can read it.
  if (changed) emit orderChanged();
}

void _QListWidget::fillContextMenu(QMenu *menu) const {
  QListWidgetItem *entry = contextItem();
  if (entry) {
    menu->addAction(entry->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
    menu->addSeparator();
  }
  menu->addAction(m_pFilterAllActivateAct);
  if (entry) {
    menu->addAction(m_pFilterAllToggleAct);
    menu->addAction(m_pFilterAllSingleAct);
  }
  menu->addAction(m_pFilterAllDeactivateAct);
  if (entry) {
    const int entryRow = row(entry);
    menu->addSeparator();
    menu->addAction(m_pCopyAct);
    menu->addAction(m_pResetAct);
    menu->addSeparator();
    bool moves = false;
    // In a list of three, row 0 gets only the move to the end, row 1 gets both moves and row 2
    // only the move to the top. A single entry gets neither, and then no extra separator.
    if (entryRow > 0 && count() > 1) {
      menu->addAction(m_pTopAct);
      moves = true;
    }
    if (entryRow < count() - 1) {
      menu->addAction(m_pBottomAct);
      moves = true;
    }
    if (moves) menu->addSeparator();
    menu->addAction(m_pRemoveAct);
  } else {
    menu->addSeparator();
  }
  menu->addAction(m_pRemoveAllAct);
}

void _QListWidget::contextMenuEvent(QContextMenuEvent *event) {
  // Must be set before the menu is filled, since the choice of actions depends on it. Over empty
  // space it is null and only the list-wide actions appear.
  m_pContextItem = itemAt(event->pos());
  QMenu menu(this);
  fillContextMenu(&menu);
  menu.exec(event->globalPos());
  QListWidget::contextMenuEvent(event);
}

void _QListWidget::dropEvent(QDropEvent *event) {
  // Taken before the base class handles the drop, because afterwards the old order is gone.
  const QList<QListWidgetItem *> snapshot = snapshotItems();
  QListWidget::dropEvent(event);
  finishReorder(snapshot);
}

void _QListWidget::moveContextItem(bool toTop) {
  QListWidgetItem *entry = contextItem();
  if (!entry) return;
  const QList<QListWidgetItem *> snapshot = snapshotItems();
  // Keeps listeners from seeing the list while the entry is out of it, and from hearing about the
  // current row changing on the way.
  const bool wasBlocked = blockSignals(true);
  // takeItem() removes the entry without deleting it; inserting it again hands ownership back to
  // the list.
  takeItem(row(entry));
  if (toTop) {
    insertItem(0, entry);
    setCurrentRow(0);
  } else {
    // The entry is already out, so count() is one lower than before and this appends it.
    insertItem(count(), entry);
    setCurrentRow(count() - 1);
  }
  // Has to come before finishReorder(), or orderChanged() would be swallowed too.
  blockSignals(wasBlocked);
  finishReorder(snapshot);
}

void _QListWidget::contextClick() {
  QObject *action = sender();
  // sender() is null when the slot is called directly rather than through a signal.
  if (!action) return;

  // The list-wide actions work without an entry.
  if (action == m_pFilterAllActivateAct) {
    emit contextFilterAllActivate();
    return;
  }
  if (action == m_pFilterAllDeactivateAct) {
    emit contextFilterAllDeactivate();
    return;
  }
  if (action == m_pRemoveAllAct) {
    emit itemContextRemoveAllClicked();
    return;
  }

  // Every other action is offered only over an entry.
  QListWidgetItem *entry = contextItem();
  if (!entry) return;
  if (action == m_pActivateAct)
    entry->setCheckState(Qt::Checked);
  else if (action == m_pDeactivateAct)
    entry->setCheckState(Qt::Unchecked);
  else if (action == m_pFilterAllToggleAct)
    emit contextFilterAllToggle();
  else if (action == m_pFilterAllSingleAct)
    emit contextFilterAllSingle();
  else if (action == m_pCopyAct)
    emit itemContextCopyClicked(entry);
  else if (action == m_pResetAct)
    emit itemContextResetClicked(entry);
  else if (action == m_pTopAct)
    moveContextItem(true);
  else if (action == m_pBottomAct)
    moveContextItem(false);
  else if (action == m_pRemoveAct)
    emit itemContextRemoveClicked(entry);
}
