/*
 * Checks the context menus of two list widgets: which entries a menu offers, what each action does
 * and which signals go out. The helpers build a list, read back its rows and turn menus into plain
 * strings; the tests then set the context entry directly or by a simulated right click, trigger
 * actions and count emissions with signal spies. An action works on the context entry, not on the
 * current or selected row, so that entry has to be set before the trigger. Moves also leave their
 * result in the global g_StackListOrder, which is shared by the tests, so each test that reads it
 * first causes it to be rebuilt.
 */
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <functional>
#include <memory>

#include "gui/panels/_qlistwidget.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"

namespace {

// A stack list with the given entries, each tickable and unticked.
std::unique_ptr<_QListWidget> stackList(const QStringList &names) {
  auto list = std::make_unique<_QListWidget>();
  for (const QString &name : names) {
    // Passing the list as parent appends the entry and hands its ownership to the list.
    auto *item = new QListWidgetItem(name, list.get());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  return list;
}

QStringList rowNames(const QListWidget &list) {
  QStringList names;
  for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
  return names;
}

// The menu's entries as action texts, separators as "|".
QStringList menuEntries(const QList<QAction *> &actions) {
  QStringList entries;
  for (QAction *action : actions) entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
  return entries;
}

QStringList menuFor(const _QListWidget &list, QListWidgetItem *item) {
  // The case table keeps const pointers, while choosing the context entry changes the list, hence
  // the cast. The entry stays set after the call.
  const_cast<_QListWidget &>(list).setContextItem(item);
  QMenu menu;
  // Fills a local menu that is never shown, so menu contents can be compared without a window or
  // an event loop.
  list.fillContextMenu(&menu);
  return menuEntries(menu.actions());
}

// Sends a right click at pos of the list's viewport and returns the entries of
// the menu that opened (empty when none did); the menu is closed at once.
QStringList rightClick(QAbstractItemView &view, const QPoint &pos) {
  QStringList entries;
  // Queued before the event is sent, because a menu that runs its own event loop would block
  // sendEvent until it is closed; the timer then fires inside that loop. The lambda holds
  // references to locals, so it must have run before this function returns.
  QTimer::singleShot(0, [&] {
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
      // The texts are copied out before the menu is closed, while its actions still exist.
      entries = menuEntries(menu->actions());
      menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view.viewport()->mapToGlobal(pos));
  QApplication::sendEvent(view.viewport(), &event);
  // If no menu blocked above, the timer is still pending and runs here, finds no popup and leaves
  // the entries empty.
  QApplication::processEvents();
  return entries;
}

TEST(StackList, HasTwelveActionsInTableOrder) {
  _QListWidget list;
  // Direct children only, so actions belonging to nested widgets don't count. Children come back
  // in the order in which they were added, which makes this a check of the order too.
  const QList<QAction *> actions = list.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
  EXPECT_EQ(menuEntries(actions),
            QStringList({"aktivieren", "deaktivieren", "m_pFilterAllActivateAct", "m_pFilterAllToggleAct",
                         "m_pFilterAllSingleAct", "m_pFilterAllDeactivateAct", "kopieren", "zurücksetzen",
                         "zum Listenanfang", "zum Listenende", "entfernen", "alle entfernen"}));
}

TEST(StackList, MenuOffersWhatFitsTheEntry) {
  auto list = stackList({"a", "b", "c"});
  // Ticked so that the last row expects "deaktivieren" where the others expect "aktivieren".
  list->item(2)->setCheckState(Qt::Checked);
  auto single = stackList({"only"});

  // Over an entry all four filter actions appear; with no entry only the first and the last of
  // them remain.
  const QStringList filters = {"m_pFilterAllActivateAct", "m_pFilterAllToggleAct", "m_pFilterAllSingleAct",
                               "m_pFilterAllDeactivateAct"};
  struct Case {
    const char *name;
    const _QListWidget *list;
    QListWidgetItem *item;
    QStringList expected;
  };
  // A move is offered only where it would change something: the first entry lacks "zum
  // Listenanfang", the last lacks "zum Listenende". A single entry has neither, and the separator
  // of that group goes as well, so two separators never meet.
  const Case cases[] = {
      {"no entry", list.get(), nullptr,
       {"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "|", "alle entfernen"}},
      {"first, unticked", list.get(), list->item(0),
       QStringList{"aktivieren", "|"} + filters +
           QStringList{"|", "kopieren", "zurücksetzen", "|", "zum Listenende", "|", "entfernen", "alle entfernen"}},
      {"middle", list.get(), list->item(1),
       QStringList{"aktivieren", "|"} + filters +
           QStringList{"|", "kopieren", "zurücksetzen", "|", "zum Listenanfang", "zum Listenende", "|", "entfernen",
                       "alle entfernen"}},
      {"last, ticked", list.get(), list->item(2),
       QStringList{"deaktivieren", "|"} + filters +
           QStringList{"|", "kopieren", "zurücksetzen", "|", "zum Listenanfang", "|", "entfernen", "alle entfernen"}},
      {"only entry", single.get(), single->item(0),
       QStringList{"aktivieren", "|"} + filters +
           QStringList{"|", "kopieren", "zurücksetzen", "|", "entfernen", "alle entfernen"}},
  };
  for (const Case &c : cases) EXPECT_EQ(menuFor(*c.list, c.item), c.expected) << c.name;
}

TEST(StackList, RightClickRemembersTheEntryUnderTheCursor) {
  auto list = stackList({"a", "b", "c"});
  // Tall enough to leave free space below three rows, which the second click needs.
  list->resize(200, 300);
  list->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));

  // The item's rectangle is in viewport coordinates, the same ones rightClick expects.
  const QPoint onB = list->visualItemRect(list->item(1)).center();
  const QStringList overEntry = rightClick(*list, onB);
  EXPECT_EQ(list->contextItem(), list->item(1));
  EXPECT_TRUE(overEntry.contains("kopieren"));
  EXPECT_TRUE(overEntry.contains("zum Listenanfang"));

  const QPoint empty(10, list->viewport()->height() - 5);
  // Guards the premise: if a row reached down to this point, the checks below would test the wrong
  // case.
  ASSERT_EQ(list->itemAt(empty), nullptr);
  const QStringList overNothing = rightClick(*list, empty);
  // A click on empty space also clears the entry remembered from the click before, so a later
  // action can't hit "b" by mistake.
  EXPECT_EQ(list->contextItem(), nullptr);
  EXPECT_EQ(overNothing, QStringList({"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "|", "alle entfernen"}));
}

TEST(StackList, EachActionEmitsItsSignalWithTheContextEntry) {
  auto list = stackList({"a", "b", "c"});
  QListWidgetItem *b = list->item(1);
  list->setContextItem(b);

  struct Case {
    QAction *action;
    const char *signal;
    // True where the signal carries the context entry as its first argument.
    bool withItem;
  };
  const Case cases[] = {
      {list->filterAllActivateAction(), SIGNAL(contextFilterAllActivate()), false},
      {list->filterAllToggleAction(), SIGNAL(contextFilterAllToggle()), false},
      {list->filterAllSingleAction(), SIGNAL(contextFilterAllSingle()), false},
      {list->filterAllDeactivateAction(), SIGNAL(contextFilterAllDeactivate()), false},
      {list->copyAction(), SIGNAL(itemContextCopyClicked(QListWidgetItem *)), true},
      {list->resetAction(), SIGNAL(itemContextResetClicked(QListWidgetItem *)), true},
      {list->removeAction(), SIGNAL(itemContextRemoveClicked(QListWidgetItem *)), true},
      {list->removeAllAction(), SIGNAL(itemContextRemoveAllClicked()), false},
  };
  // Every signal of the list, so that one action is seen to emit only its own.
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  // Spy i belongs to case i; the loop below depends on the two running in step.
  for (const Case &c : cases) spies.push_back(std::make_unique<QSignalSpy>(list.get(), c.signal));
  // Not in the table because none of these actions may reorder the list; it is checked once at the
  // end.
  QSignalSpy order(list.get(), SIGNAL(orderChanged()));

  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].signal);
    cases[i].action->trigger();
    // With the copy action, i is 4, so spies[4] must hold one emission and the other seven none. A
    // failure has to stop the test here, since at(0) below needs an emission to read.
    for (size_t j = 0; j < spies.size(); ++j) ASSERT_EQ(spies[j]->count(), j == i ? 1 : 0);
    if (cases[i].withItem) {
      EXPECT_EQ(spies[i]->at(0).at(0).value<QListWidgetItem *>(), b);
    }
    // Back to zero, or the next pass would count this emission again.
    spies[i]->clear();
  }
  EXPECT_EQ(order.count(), 0);
  EXPECT_EQ(list->count(), 3);  // the list itself leaves copying and removing to its panel
}

TEST(StackList, CheckActionsChangeOnlyTheContextEntry) {
  auto list = stackList({"a", "b", "c"});
  // Current and selected row are 2 while the actions are aimed at row 0, so an action that used
  // the selection would be caught.
  list->setCurrentRow(2);
  list->item(2)->setSelected(true);
  QSignalSpy changed(list.get(), &QListWidget::itemChanged);
  QSignalSpy current(list.get(), &QListWidget::currentRowChanged);

  list->setContextItem(list->item(0));
  list->activateAction()->trigger();
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  list->activateAction()->trigger();  // ticking a ticked entry keeps it ticked
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  list->deactivateAction()->trigger();
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);

  EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem *>({list->item(2)}));
  EXPECT_EQ(current.count(), 0);
  // Two from three triggers: the first tick and the untick. Ticking an already ticked entry
  // reports nothing.
  EXPECT_EQ(changed.count(), 2);  // the panel hears each real change of a tick
}

TEST(StackList, MovesReorderAndReportOnlyRealChanges) {
  struct Case {
    const char *name;
    QStringList start;
    int row;
    bool toTop;
    QStringList after;
    // Indexed by new row, holding the old row. When "d" moves from row 3 to the top, the map is
    // {3, 0, 1, 2}: new row 0 was row 3, new row 1 was row 0, and so on.
    QList<int> map;
    int emissions;
  };
  const Case cases[] = {
      {"last to top", {"a", "b", "c", "d"}, 3, true, {"d", "a", "b", "c"}, {3, 0, 1, 2}, 1},
      {"middle to end", {"a", "b", "c", "d"}, 1, false, {"a", "c", "d", "b"}, {0, 2, 3, 1}, 1},
      {"first to top", {"a", "b", "c"}, 0, true, {"a", "b", "c"}, {0, 1, 2}, 0},
      {"last to end", {"a", "b", "c"}, 2, false, {"a", "b", "c"}, {0, 1, 2}, 0},
      {"only entry", {"a"}, 0, true, {"a"}, {0}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto list = stackList(c.start);
    // Ticked so that the last check can show the tick survives being moved.
    list->item(c.row)->setCheckState(Qt::Checked);
    QListWidgetItem *moved = list->item(c.row);
    QSignalSpy order(list.get(), SIGNAL(orderChanged()));
    QSignalSpy current(list.get(), &QListWidget::currentRowChanged);
    // A marker that no case expects. It has to be replaced even when nothing moves, where the map
    // becomes the identity, such as {0, 1, 2}.
    g_StackListOrder = {42};

    list->setContextItem(moved);
    (c.toTop ? list->topAction() : list->bottomAction())->trigger();

    EXPECT_EQ(rowNames(*list), c.after);
    EXPECT_EQ(g_StackListOrder, c.map);
    // Both names have to refer to one object; two lists with equal contents would not do.
    EXPECT_EQ(&g_reorderMap, &g_StackListOrder);
    EXPECT_EQ(order.count(), c.emissions);
    EXPECT_EQ(current.count(), 0);  // the shown parameter page stays
    // The moved entry ends up as the current one although currentRowChanged stayed silent, so code
    // listening to that signal doesn't learn of it. The item pointer also stays valid: the entry
    // is moved, not recreated.
    EXPECT_EQ(list->currentItem(), moved);
    EXPECT_EQ(list->contextItem(), moved);
    EXPECT_EQ(moved->checkState(), Qt::Checked);
  }
}

TEST(StackList, FinishReorderMapsEveryRowToItsOldRow) {
  auto list = stackList({"a", "b", "c"});
  // Has to be taken before any row moves, as it is the record of the old order that finishReorder
  // compares with.
  const QList<QListWidgetItem *> snapshot = list->snapshotItems();
  QSignalSpy order(list.get(), SIGNAL(orderChanged()));

  // A drop that swaps two rows.
  QListWidgetItem *a = list->takeItem(0);
  // takeItem gave up the list's ownership of "a"; inserting it hands it back. The rows now read b,
  // a, c.
  list->insertItem(1, a);
  list->finishReorder(snapshot);
  // Row 0 holds "b", once row 1, and row 1 holds "a", once row 0; "c" kept its place.
  EXPECT_EQ(g_StackListOrder, QList<int>({1, 0, 2}));
  EXPECT_EQ(order.count(), 1);

  // Unchanged order: the map is rebuilt, no signal.
  list->finishReorder(list->snapshotItems());
  EXPECT_EQ(g_StackListOrder, QList<int>({0, 1, 2}));
  EXPECT_EQ(order.count(), 1);

  // An entry the snapshot did not hold maps to -1.
  const QList<QListWidgetItem *> before = list->snapshotItems();
  new QListWidgetItem("new", list.get());
  list->finishReorder(before);
  EXPECT_EQ(g_StackListOrder, QList<int>({0, 1, 2, -1}));
  // The -1 counts as a change, so the signal goes out even though the three old rows stayed where
  // they were.
  EXPECT_EQ(order.count(), 2);
}

TEST(StackList, ActionsWithoutAValidContextEntryOrFromElsewhereDoNothing) {
  auto list = stackList({"a", "b", "c"});
  QSignalSpy copy(list.get(), SIGNAL(itemContextCopyClicked(QListWidgetItem *)));
  QSignalSpy remove(list.get(), SIGNAL(itemContextRemoveClicked(QListWidgetItem *)));
  QSignalSpy toggle(list.get(), SIGNAL(contextFilterAllToggle()));
  QSignalSpy removeAll(list.get(), SIGNAL(itemContextRemoveAllClicked()));
  QSignalSpy order(list.get(), SIGNAL(orderChanged()));

  // Besides the actions that pass an entry on, this includes the toggle filter, whose signal
  // carries none but which still needs a valid context entry, and both moves.
  auto fireItemActions = [&] {
    for (QAction *action : {list->activateAction(), list->copyAction(), list->removeAction(),
                            list->filterAllToggleAction(), list->topAction(), list->bottomAction()})
      action->trigger();
  };

  // No entry under the cursor.
  list->setContextItem(nullptr);
  fireItemActions();
  // An entry that has been deleted since the menu opened.
  list->setContextItem(list->item(1));
  // takeItem makes the caller the owner, hence the delete. The list must notice that its context
  // entry is gone, or the actions fired next would use a dangling pointer.
  delete list->takeItem(1);
  fireItemActions();
  EXPECT_EQ(list->contextItem(), nullptr);

  // Counts can't be negative, so a sum of zero means each of the four is zero.
  EXPECT_EQ(copy.count() + remove.count() + toggle.count() + order.count(), 0);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(rowNames(*list), QStringList({"a", "c"}));

  // The list-wide action still works without an entry.
  list->removeAllAction()->trigger();
  EXPECT_EQ(removeAll.count(), 1);

  // A direct call, or an action that is not the list's, does nothing.
  list->setContextItem(list->item(0));
  // The context entry is valid here, so only the caller can be the reason that nothing happens: a
  // direct call has no sending action, and the one below is not among the list's own.
  list->contextClick();
  QAction foreign;
  QObject::connect(&foreign, &QAction::triggered, list.get(), &_QListWidget::contextClick);
  foreign.trigger();
  // The single emission is the one from removeAllAction above; neither call added to it.
  EXPECT_EQ(copy.count() + remove.count() + removeAll.count(), 1);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
}

TEST(OperatorList, OffersResetOnlyOverAnEntry) {
  _QListWidgetWithContextMenu list;
  new QListWidgetItem("Ausgewogen", &list);
  new QListWidgetItem("Natürlich", &list);
  list.resize(200, 300);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  QSignalSpy reset(&list, SIGNAL(itemContextResetClicked(QListWidgetItem *)));

  // A lone entry, without separators, unlike the stack list's menu.
  EXPECT_EQ(rightClick(list, list.visualItemRect(list.item(1)).center()), QStringList({"zurücksetzen"}));
  EXPECT_EQ(list.contextItem(), list.item(1));
  // The menu is already closed at this point, so the context entry has to outlive it for the
  // action to report the right one.
  list.resetAction()->trigger();
  ASSERT_EQ(reset.count(), 1);
  EXPECT_EQ(reset.at(0).at(0).value<QListWidgetItem *>(), list.item(1));

  // Over empty space: no menu, no context entry, the action does nothing.
  EXPECT_TRUE(rightClick(list, QPoint(10, list.viewport()->height() - 5)).isEmpty());
  EXPECT_EQ(list.contextItem(), nullptr);
  list.resetAction()->trigger();
  // Another sender does nothing either.
  list.setContextItem(list.item(0));
  // Tried with a valid entry set, so a missing entry can't be what keeps the signal back.
  list.contextClick();
  QAction foreign;
  QObject::connect(&foreign, &QAction::triggered, &list, &_QListWidgetWithContextMenu::contextClick);
  foreign.trigger();
  // Still the one emission from the first trigger: empty space, the direct call and the foreign
  // action added none.
  EXPECT_EQ(reset.count(), 1);
}

}  // namespace
