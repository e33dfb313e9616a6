// Editing the attached stack through the applied list: the list and the
// stack stay in step under any sequence of edits, and each edit recomputes
// exactly when it can change the result.

#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStackedWidget>

#include <random>

#include "gui/panels/assistants/position_picker.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/assistants/picker_values.h"
#include "tests/gui/panels/postprocessing/stack_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

// Adds the two ways a user reorders the list, dragging and the context menu, to the stack fixture.
class StackEditing : public StackFixture {
 protected:
  // Moves the entry of row `from` to row `to` as a drop does.
  void drop(int from, int to) {
    // The order before the move is what finishReorder() works from, so it has to be taken before
    // the entry is lifted out. Signals are blocked in between because taking and inserting would
    // otherwise look like a removal and an addition. The target row counts without the moved
    // entry: in A B C D, drop(0, 2) gives B C A D.
    const QList<QListWidgetItem *> snapshot = list()->snapshotItems();
    {
      const QSignalBlocker block(list());
      QListWidgetItem *moved = list()->takeItem(from);
      list()->insertItem(to, moved);
    }
    list()->finishReorder(snapshot);
  }
  void context(QListWidgetItem *item, QAction *action) {
    // The action works on the context item, so this must be set before the trigger.
    list()->setContextItem(item);
    action->trigger();
  }
};

// Random sequences of every edit; after each step list and stack agree, and
// after a move the reorder map names each row's former row.
TEST_F(StackEditing, ListAndStackStayInStepUnderRandomEdits) {
  const char *const kernels[] = {"MP_calcPixelAlpha", "MP_calcPixelBeta", "MP_calcPixelGamma"};
  // Fixed seeds repeat the same edits in every run, since the output of std::mt19937 is laid down
  // by the standard. The trace gives seed, step and operation of a failure.
  for (unsigned seed : {1u, 2u, 3u, 42u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Gives 0 to n - 1. n must not be 0, which holds because an empty list goes to the add branch
    // before any pick(count).
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    panel->clearOperatorStack();
    for (int step = 0; step < 120; ++step) {
      const int count = list()->count();
      const int operation = pick(10);
      SCOPED_TRACE(testing::Message() << "step " << step << " operation " << operation);
      // Each entry's stored number, in row order before the edit. It travels with the entry, so it
      // identifies the entry after a move.
      QList<unsigned> before;
      for (int row = 0; row < count; ++row) before.append(entry(row)->data(Qt::UserRole).toUInt());
      bool moved = false;
      if (operation == 0 || count == 0) {
        add(kernels[pick(3)]);
      } else if (operation == 1) {
        panel->copyOperator(entry(pick(count)));
      } else if (operation == 2) {
        panel->removeOperator(entry(pick(count)));
      } else if (operation == 3 && pick(4) == 0) {
        // Reached only by one in four draws of operation 3, so that the list has time to grow
        // between two clearings.
        panel->removeAllOperators();
      } else if (operation == 4) {
        QListWidgetItem *item = entry(pick(count));
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      } else if (operation == 5) {
        list()->setCurrentRow(pick(count));
        GUI::CPushButton *buttons[] = {panel->m_pAllActiveButton, panel->m_pUpToSelectedButton,
                                       panel->m_pOnlySelectedButton, panel->m_pAllInactiveButton};
        buttons[pick(4)]->click();
      } else if (operation == 6) {
        // Both rows may be the same, which makes this a drop in place.
        drop(pick(count), pick(count));
        moved = true;
      } else if (operation == 7) {
        context(entry(pick(count)), list()->topAction());
        moved = true;
      } else {
        // Takes operations 8 and 9, and also a 3 whose second draw did not choose to remove
        // everything.
        context(entry(pick(count)), list()->bottomAction());
        moved = true;
      }
      expectInStep();
      // The map gives the former row for each new row: after moving the first of three entries to
      // the end it is 1, 2, 0. An empty map describes no move and is skipped. The size is asserted
      // first so that at() stays in range.
      if (moved && !g_reorderMap.isEmpty()) {
        ASSERT_EQ(g_reorderMap.size(), list()->count());
        for (int row = 0; row < list()->count(); ++row)
          EXPECT_EQ(before.at(g_reorderMap.at(row)), entry(row)->data(Qt::UserRole).toUInt());
      }
    }
  }
}

TEST_F(StackEditing, EachEditRecomputesOnlyWhenItCanChangeTheResult) {
  // The edit prepares its own stack through setUp and then makes the change; reruns is how many
  // recomputations that change alone may cause.
  struct Case {
    const char *name;
    std::function<void()> edit;
    int reruns;
  };
  // Two entries: Alpha (row 0) and Beta (row 1); `tickFirst` decides row 0's tick.
  auto setUp = [this](bool tickFirst) {
    // The cases share one panel, so each starts by removing what the last one left.
    panel->clearOperatorStack();
    add("MP_calcPixelAlpha");
    add("MP_calcPixelBeta");
    if (!tickFirst) entry(0)->setCheckState(Qt::Unchecked);
    // Comes last, since adding and unticking cause reruns of their own that must not be counted
    // for the edit.
    resetCounts();
  };
  // What counts is the sequence of ticked operators. Moving a ticked Alpha behind Beta turns
  // Alpha, Beta into Beta, Alpha: one rerun. An unticked Alpha leaves just Beta before and after:
  // none. A copy is always ticked, so copying an unticked entry does recompute. Removing all
  // recomputes even when the list is already empty.
  const Case cases[] = {
      {"to the end, ticked", [&] { setUp(true); context(entry(0), list()->bottomAction()); }, 1},
      {"to the end, unticked", [&] { setUp(false); context(entry(0), list()->bottomAction()); }, 0},
      {"drop back in place", [&] { setUp(true); drop(1, 1); }, 0},
      {"copy unticked", [&] { setUp(false); panel->copyOperator(entry(0)); }, 1},
      {"remove unticked", [&] { setUp(false); panel->removeOperator(entry(0)); }, 0},
      {"remove ticked", [&] { setUp(true); panel->removeOperator(entry(0)); }, 1},
      {"icon and tooltip", [&] { setUp(true); entry(0)->setIcon(QIcon()); entry(0)->setToolTip("x"); }, 0},
      {"untick", [&] { setUp(true); entry(1)->setCheckState(Qt::Unchecked); }, 1},
      {"remove all, empty list", [&] { setUp(true); panel->clearOperatorStack(); resetCounts(); panel->removeAllOperators(); }, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.edit();
    EXPECT_EQ(reruns, c.reruns);
    expectInStep();
  }
}

TEST_F(StackEditing, MovesAndCopiesKeepOperatorsTicksAndValues) {
  add("MP_calcPixelAlpha");
  add("MP_calcPixelBeta");
  entry(1)->setCheckState(Qt::Unchecked);
  // Differs from the catalogue's default of 0.25 for this slot, so it shows whether the value was
  // carried along or reset. 0.125 is exact in a float, which allows the plain comparison below.
  stack.m_vOperators[1].pfValues[0].fValues[0] = 0.125f;
  resetCounts();

  // "zum Listenende" on the first of two swaps them; ticks go with them.
  QSignalSpy order(list(), &_QListWidget::orderChanged);
  context(entry(0), list()->bottomAction());
  EXPECT_EQ(order.count(), 1);
  EXPECT_EQ(stack.m_vOperators[0].Kernel, QStringLiteral("MP_calcPixelBeta"));
  EXPECT_FALSE(stack.m_vOperators[0].bActive);
  // Row 0 now holds the entry from row 1 and the other way round.
  EXPECT_EQ(g_reorderMap, (QList<int>{1, 0}));
  // A drop on its own row is not a change of order, so the signal count stays at 1.
  drop(0, 0);
  EXPECT_EQ(order.count(), 1);

  // A copy of the unticked Beta: ticked, at the end, same slots, template header.
  stack.m_vOperators[0].name = QStringLiteral("renamed");
  resetCounts();
  QListWidgetItem *copy = panel->copyOperator(entry(0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(list()->row(copy), 2);
  EXPECT_EQ(list()->currentRow(), 2);
  EXPECT_EQ(copy->checkState(), Qt::Checked);
  // A reference into the stack's container; it holds only as long as no operator is added or
  // removed.
  const SPostProcessingOperator &made = stack.m_vOperators[2];
  EXPECT_TRUE(made.bActive);
  EXPECT_EQ(made.name, QStringLiteral("Beta"));
  ASSERT_EQ(made.pfValues.size(), stack.m_vOperators[0].pfValues.size());
  EXPECT_EQ(made.pfValues[0].fValues[0], 0.125f);
  EXPECT_EQ(reruns, 1);
  EXPECT_EQ(codes, (QStringList{"0705_CopyEffect"}));
}

TEST_F(StackEditing, NewOperatorsTakeTheCatalogueDefaultsInSlotOrder) {
  add("MP_calcPixelBeta");
  ASSERT_EQ(stack.m_vOperators.size(), 1);
  const SPostProcessingOperator &op = stack.m_vOperators[0];
  // Collecting the kinds into one list checks the number of slots and their order together.
  QList<int> kinds;
  for (const SOperatorParameter &slot : op.pfValues) kinds.append(slot.eType);
  EXPECT_EQ(kinds, (QList<int>{ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO}));
  EXPECT_EQ(op.pfValues[0].fValues[0], 0.25f);
  EXPECT_EQ(op.pfValues[0].fValues[1], 0.75f);
  EXPECT_EQ(op.pfValues[4].fValues[0], 0.0f);
  EXPECT_EQ(op.pfValues[4].fValues[1], 100.0f);
  EXPECT_EQ(codes, (QStringList{"0702_AddNewEffect"}));
  EXPECT_EQ(reruns, 1);
}

TEST_F(StackEditing, GroupButtonsSetTicksAndAlwaysRecompute) {
  for (int i = 0; i < 4; ++i) add("MP_calcPixelAlpha");
  // Adding entries can leave one selected, and setting the current row can change the selection,
  // so the selection is cleared again afterwards.
  list()->clearSelection();
  list()->setCurrentRow(-1);
  list()->clearSelection();
  resetCounts();
  // Without a selection "alle bis zum selektierten Filter einschalten" ticks the first only.
  panel->m_pUpToSelectedButton->click();
  QList<bool> ticks;
  for (int row = 0; row < 4; ++row) ticks.append(entry(row)->checkState() == Qt::Checked);
  EXPECT_EQ(ticks, (QList<bool>{true, false, false, false}));
  EXPECT_EQ(reruns, 1);

  entry(2)->setSelected(true);
  panel->m_pOnlySelectedButton->click();
  ticks.clear();
  // Read from the stack this time and not from the list, which shows that the ticks have reached
  // the operators.
  for (int row = 0; row < 4; ++row) ticks.append(stack.m_vOperators[row].bActive);
  EXPECT_EQ(ticks, (QList<bool>{false, false, true, false}));
  panel->m_pAllInactiveButton->click();
  panel->m_pAllInactiveButton->click();
  // One rerun from the first button, one from the second and two from switching everything off
  // twice.
  EXPECT_EQ(reruns, 4);  // also when nothing changed
  expectInStep();
}

TEST_F(StackEditing, ContextMenuOnEmptySpaceOffersTheListWideActions) {
  add("MP_calcPixelAlpha");
  // A null item stands for a click on empty space. The menu then offers only actions that need no
  // particular entry.
  list()->setContextItem(nullptr);
  QMenu menu;
  list()->fillContextMenu(&menu);
  QStringList texts;
  // Separators carry no text, so they are written as a bar to keep their place in the comparison.
  for (QAction *action : menu.actions()) texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
  EXPECT_EQ(texts, (QStringList{"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "|", "alle entfernen"}));
}

TEST_F(StackEditing, RemovalAsksOnlyWithTheSecuritySwitchAndRefusalChangesNothing) {
  options.m_pAutoSafeBoxCheckBox->setChecked(true);
  add("MP_calcPixelAlpha");
  add("MP_calcPixelBeta");
  // Markup and an ampersand in an entry's name would change the look of a rich text question if
  // they were inserted as they are.
  entry(0)->setText(QStringLiteral("<b>Alpha</b> & Co"));
  // Also empties the event codes, which the two additions above have filled; the check after the
  // refusal relies on that.
  resetCounts();

  // Runs the edit, answers the question with the named button and returns a record of each dialog
  // that appeared.
  QList<MainWindowTest::ModalRecord> asked =
      RunRecordingModals([&] { panel->removeOperator(entry(0)); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, QStringLiteral("Operator entfernen"));
  // The name is escaped into the rich text.
  EXPECT_EQ(asked[0].text, QStringLiteral("Soll der Operator \"&lt;b&gt;Alpha&lt;/b&gt; &amp; Co\" aus der Liste entfernt werden?"));
  EXPECT_EQ(asked[0].textFormat, Qt::RichText);
  EXPECT_EQ(asked[0].buttons, (QStringList{"Ja", "Nein"}));
  EXPECT_EQ(asked[0].styleSheet, QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
  EXPECT_EQ(list()->count(), 2);
  // A refused removal must not be counted as a use of the function either.
  EXPECT_TRUE(codes.isEmpty());

  asked = RunRecordingModals([&] { panel->removeAllOperators(); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, QStringLiteral("Alle Operatoren entfernen"));
  EXPECT_EQ(asked[0].text, QStringLiteral("Sollen alle Operatoren aus der Liste entfernt werden?"));
  EXPECT_EQ(list()->count(), 2);

  asked = RunRecordingModals([&] { panel->removeAllOperators(); }, ClickButton(QStringLiteral("Ja")));
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(list()->count(), 0);
  // Exactly one code: the removal refused just before left none, the confirmed one is logged once.
  EXPECT_EQ(codes, (QStringList{"0704_RemoveAllEffects"}));

  options.m_pAutoSafeBoxCheckBox->setChecked(false);
  add("MP_calcPixelAlpha");
  codes.clear();
  // No answer is supplied because no dialog may appear with the switch off; the record must be
  // empty.
  asked = RunRecordingModals([&] { panel->removeOperator(entry(0)); });
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(codes, (QStringList{"0703_RemoveEffect"}));
  expectInStep();
}

// The width goes through the fixture's constructor, since it has to be in force before the panel
// is built.
class LargeScreenStack : public StackFixture {
 protected:
  LargeScreenStack() : StackFixture(3840) {}
};

// From a screen width of 3840 the question's buttons are larger.
TEST_F(LargeScreenStack, TheRemovalQuestionHasTheLargeButtons) {
  options.m_pAutoSafeBoxCheckBox->setChecked(true);
  add("MP_calcPixelAlpha");
  const QList<MainWindowTest::ModalRecord> asked =
      RunRecordingModals([&] { panel->removeOperator(list()->item(0)); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(asked.size(), 1);
  // The smaller screen of the other tests gets 80 by 20 pixels for the same question.
  EXPECT_EQ(asked[0].styleSheet, QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
  EXPECT_EQ(list()->count(), 1);
}

// After a removal the page shows the survivor's values, so a later picker
// edit writes the survivor's own values back, not the removed operator's.
TEST_F(StackEditing, RemovalLoadsTheSurvivorsPage) {
  // Two operators of the same kernel share one page, so the page has to be reloaded when the
  // selection moves from one to the other.
  add("MP_calcPixelBeta");
  add("MP_calcPixelBeta");
  stack.m_vOperators[0].pfValues[0].fValues[0] = 0.1f;  // position x of the survivor
  stack.m_vOperators[1].pfValues[0].fValues[0] = 0.9f;
  // Puts 0.9 of the second operator into the shared picker, which is the value that must not
  // survive the removal.
  panel->selectOperator(1);
  panel->removeOperator(entry(1));
  ASSERT_EQ(list()->count(), 1);
  HDRPositionPicker *picker = page("MP_calcPixelBeta").positionPickers[0];
  EXPECT_FLOAT_EQ(PickerPoints(picker)[0], 0.1f);
  // Reports a change without moving the point, so the picker writes back whatever it holds. With a
  // page left at 0.9 the survivor's 0.1 would be overwritten here.
  picker->emitValueUpdated();
  EXPECT_FLOAT_EQ(stack.m_vOperators[0].pfValues[0].fValues[0], 0.1f);
}

TEST_F(StackEditing, WithoutAStackEditsAreRefused) {
  // After detaching, each edit must return quietly: adding gives null, the list stays empty, and
  // neither a recomputation nor an event code is recorded.
  panel->attachStack(nullptr, nullptr);
  EXPECT_EQ(panel->addNewOperator(catalogue("MP_calcPixelAlpha")), nullptr);
  panel->removeAllOperators();
  panel->m_pAllActiveButton->click();
  panel->selectOperator(0);
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(recomputes, 0);
  EXPECT_TRUE(codes.isEmpty());
}

}  // namespace
