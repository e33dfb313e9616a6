// The box of applied operators: what the list's signals reach, the hidden
// group tick buttons, the highlight requests, the panorama and radius
// switches and the margins of the category row.

#include <cstring>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStackedWidget>

#include "engine/core/settings.h"
#include "gui/panels/_qlistwidget.h"
#include "kit/collapsible.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/stack_fixture.h"

namespace {

// A main window stand-in that counts highlight requests.
class HighlightHost : public QMainWindow {
  Q_OBJECT
 public:
  int highlights = 0;
 public slots:
  // Being a slot of a Q_OBJECT class makes it reachable through Qt's meta-object system; the moc
  // file included at the end of this source supplies the code for that.
  void highlightPostProcessingDockWidget() { ++highlights; }
};

// Counts merges and recomputes, in order.
class MergeCountingPanel : public CountingPanel {
 public:
  using CountingPanel::CountingPanel;
  // One log for both kinds of event: the override below writes "merge", and the fixture's
  // connection writes "rerun". Sharing the list is what lets a test check their order.
  QStringList calls;
  // Only records the call and does not pass it on to the base class, so no merge is computed here.
  void recomputeMerge() override { calls << QStringLiteral("merge"); }
};

// Puts a counting panel with four ticked rows into a host window. No stack is set, so a test that
// needs one hands over its own. The panel and screen hint live as long as the fixture, while the
// engine switches are global and have to be put back by the destructor.
class AppliedListTest : public ::testing::Test {
 protected:
  AppliedListTest() : m_screen(1920) {
    GUI::InitKitResources();
    panel = new MergeCountingPanel(&host, &host);
    host.setCentralWidget(panel);
    // The panel is also the context object of the connection, so the lambda goes away together
    // with the panel whose log it writes to.
    QObject::connect(panel, &HDRPostProcessingPanel::updateCurrentPostProcessing, panel,
                     [this] { panel->calls << QStringLiteral("rerun"); });
    for (const char *name : {"a", "b", "c", "d"}) {
      // Passing the list as parent appends the item and gives the list ownership of it.
      auto *entry = new QListWidgetItem(QLatin1String(name), panel->m_pStackList);
      entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
      entry->setCheckState(Qt::Checked);
    }
  }
  ~AppliedListTest() override {
    // These switches are set through free functions and outlive the panel. Left on, they would
    // change the starting state of later tests, whose first click is expected to switch from 0 to
    // 1.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplay(0);
  }

  // Declared before the host, so it is set up before any widget exists and is destroyed after the
  // host has deleted the panel.
  ScreenWidthScope m_screen;
  HighlightHost host;
  MergeCountingPanel *panel = nullptr;
};

// The applied list through its menu, double clicks and the catalogue: after
// every step row i shows operator i of the stack.
class AppliedListEditing : public StackFixture {};

// Runs the steps in sequence on one stack, so each expected row text builds on the step before;
// inserting or moving a step changes all that follow.
TEST_F(AppliedListEditing, RowsStayTheStacksOperatorsThroughListAndMenus) {
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  HDRPostProcessListWidget *catalogueList = panel->m_pPostProcessList;
  auto catalogueEntry = [&](const char *kernel) { return catalogue(kernel); };
  auto names = [&] {
    QStringList rows;
    for (int row = 0; row < list()->count(); ++row) rows << entry(row)->text();
    return rows.join(QLatin1Char(' '));
  };
  // Sets the item the menu was opened on, then triggers the entry without showing a menu. Row -1
  // stands for no item, as used for the entries that act on the whole list.
  auto menu = [&](int row, QAction *action) {
    list()->setContextItem(row < 0 ? nullptr : entry(row));
    action->trigger();
  };
  // Each step lists the row texts and the reruns it alone must cause. For example, "zum
  // Listenanfang" lifts Gamma from index 2 to 0, which pushes the unticked Beta from index 1 to 2.
  // The next step moves that Beta to the end and expects 0 reruns, while moving the ticked Gamma
  // cost 1.
  const struct {
    const char *step;
    std::function<void()> act;
    const char *rows;
    int reruns;
  } steps[] = {
      {"double click in the catalogue", [&] { emit catalogueList->itemDoubleClicked(catalogueEntry("MP_calcPixelAlpha")); },
       "Alpha", 1},
      {"menu entry hinzufügen",
       [&] {
         catalogueList->setContextItem(catalogueEntry("MP_calcPixelBeta"));
         catalogueList->contextAddAction()->trigger();
       },
       "Alpha Beta", 1},
      {"tone mapping by double click", [&] { emit panel->m_pTonemappingList->itemDoubleClicked(catalogueEntry("MP_calcPixelGamma")); },
       "Alpha Beta Gamma", 1},
      {"more", [&] { add("MP_calcPixelAlpha"); add("MP_calcPixelBeta"); }, "Alpha Beta Gamma Alpha Beta", 2},
      {"untick row 2", [&] { entry(1)->setCheckState(Qt::Unchecked); }, "Alpha Beta Gamma Alpha Beta", 1},
      {"kopieren on the unticked row 2 of 5", [&] { menu(1, list()->copyAction()); }, "Alpha Beta Gamma Alpha Beta Beta", 1},
      {"zum Listenanfang", [&] { menu(2, list()->topAction()); }, "Gamma Alpha Beta Alpha Beta Beta", 1},
      {"zum Listenende on the unticked row", [&] { menu(2, list()->bottomAction()); }, "Gamma Alpha Alpha Beta Beta Beta", 0},
      {"zurücksetzen", [&] { menu(0, list()->resetAction()); }, "Gamma Alpha Alpha Beta Beta Beta", 1},
      {"entfernen", [&] { menu(1, list()->removeAction()); }, "Gamma Alpha Beta Beta Beta", 1},
      {"double click on a row removes it", [&] { emit list()->itemDoubleClicked(entry(0)); }, "Alpha Beta Beta Beta", 1},
      {"up to this without a selection", [&] { list()->clearSelection(); menu(2, list()->filterAllToggleAction()); },
       "Alpha Beta Beta Beta", 1},
      {"all ticked", [&] { menu(-1, list()->filterAllActivateAction()); }, "Alpha Beta Beta Beta", 1},
      {"alle entfernen", [&] { menu(-1, list()->removeAllAction()); }, "", 1},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.step);
    // Clears the counters so that the rerun count below belongs to this step only.
    resetCounts();
    step.act();
    EXPECT_EQ(names(), QString::fromLatin1(step.rows));
    EXPECT_EQ(reruns, step.reruns);
    expectInStep();
    // The copy lands at the end, index 5, and is ticked although its source at index 1 was
    // unticked one step earlier.
    if (QString::fromLatin1(step.step).startsWith(QLatin1String("kopieren"))) {
      // The copy is ticked, selected and carries the values of row 2.
      EXPECT_EQ(entry(5)->checkState(), Qt::Checked);
      EXPECT_EQ(list()->currentRow(), 5);
      // Both value lists are indexed with the same k below, so their sizes have to agree first.
      ASSERT_EQ(stack.m_vOperators[5].pfValues.size(), stack.m_vOperators[1].pfValues.size());
      for (int k = 0; k < stack.m_vOperators[1].pfValues.size(); ++k)
        EXPECT_EQ(memcmp(&stack.m_vOperators[5].pfValues[k], &stack.m_vOperators[1].pfValues[k], sizeof(SOperatorParameter)), 0);
    }
    // Each position of the recorded order holds the row's former index: 2 comes first, the old
    // rows 0 and 1 slide down by one, and 3 to 5 stay.
    if (QString::fromLatin1(step.step) == QLatin1String("zum Listenanfang")) {
      // The stack was reordered by the list's own record of the move.
      EXPECT_EQ(g_StackListOrder, QList<int>({2, 0, 1, 3, 4, 5}));
      // Taking the order again without a move changes nothing and reruns nothing.
      resetCounts();
      // The snapshot is taken immediately before the call, so old and new order are identical.
      list()->finishReorder(list()->snapshotItems());
      EXPECT_EQ(recomputes, 0);
      expectInStep();
    }
    // With the selection cleared, only row 0 stays ticked, although the menu was opened on index
    // 2.
    if (QString::fromLatin1(step.step).startsWith(QLatin1String("up to this"))) {
      for (int row = 0; row < list()->count(); ++row) EXPECT_EQ(entry(row)->checkState() == Qt::Checked, row == 0) << row;
    }
  }
}

TEST_F(AppliedListTest, CatalogueAndListsReportClicksToTheMainWindow) {
  auto *entry = new QListWidgetItem(QStringLiteral("x"), panel->m_pTonemappingList);
  // Emits the list's own signal instead of simulating a mouse click, so the window need not be
  // shown.
  emit panel->m_pTonemappingList->itemClicked(entry);
  auto *other = new QListWidgetItem(QStringLiteral("y"), panel->m_pPostProcessList);
  emit panel->m_pPostProcessList->itemClicked(other);
  // One request from each of the two lists; a missing or doubled connection would give another
  // number.
  EXPECT_EQ(host.highlights, 2);
  // A category entry of the list's menu also counts as a click on the panel.
  panel->m_pPostProcessList->filterAction(1)->trigger();
  EXPECT_EQ(host.highlights, 3);
  // Without a main window nothing is connected, and nothing fails.
  MergeCountingPanel alone(nullptr);
  // There is no expectation after this: the test passes if the null item and the button click are
  // survived.
  emit alone.m_pStackList->itemClicked(nullptr);
  alone.m_pAllTypesButton->click();
}

TEST_F(AppliedListTest, OnlyTheSwitchesAndButtonsOfTheBoxAreShown) {
  // isVisible() is true only when all parent widgets are shown too, so the checks need an exposed
  // window.
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  for (GUI::CPushButton *button : {panel->m_pAllActiveButton, panel->m_pUpToSelectedButton, panel->m_pOnlySelectedButton, panel->m_pAllInactiveButton}) {
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->size(), QSize(18, 18));
  }
  // The list type is spelled out because the pointers have different classes, from which a braced
  // list cannot deduce a common type.
  for (QWidget *shown : std::initializer_list<QWidget *>{panel->m_pPanoramaModeCheckBox, panel->m_pRadiusDisplayButton,
                                                        panel->m_pCopyToOriginalButton, panel->m_pTransferFusionButton,
                                                        panel->m_pTransferImageButton, panel->m_pTransferMaskButton})
    EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(panel->m_pPanoramaModeCheckBox->text(), QStringLiteral("360 Grad Panorama mode"));
  EXPECT_EQ(panel->m_pCopyToOriginalButton->text(), QStringLiteral("  copy2original"));
  EXPECT_EQ(panel->m_pCopyToOriginalButton->height(), 26);
  EXPECT_EQ(panel->m_pTransferImageButton->height(), 32);
  EXPECT_TRUE(panel->m_pRadiusDisplayButton->isCheckable());
  EXPECT_EQ(panel->m_pRadiusDisplayButton->size(), QSize(18, 18));
  EXPECT_EQ(panel->m_pStackGroup->title(), QStringLiteral("gewählte Filter"));
  EXPECT_EQ(panel->m_pStackList->dragDropMode(), QAbstractItemView::InternalMove);
  // The parameter pages follow the box.
  EXPECT_GT(panel->m_pParameterPages->y(), panel->m_pStackGroup->y());
}

TEST_F(AppliedListTest, PanoramaModeRecomputesTheMergeAndThenTheStack) {
  CPostProcessing stack;
  panel->setPostProcessing(&stack);
  panel->m_pPanoramaModeCheckBox->click();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  EXPECT_EQ(panel->calls, QStringList({"merge", "rerun"}));
  EXPECT_TRUE(stack.m_bModified);
  EXPECT_TRUE(stack.m_bForceUpdate);

  // Both flags are cleared so that the second click has to set them again itself.
  stack.m_bModified = stack.m_bForceUpdate = false;
  panel->calls.clear();
  panel->m_pPanoramaModeCheckBox->click();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  EXPECT_EQ(panel->calls, QStringList({"merge", "rerun"}));
  EXPECT_TRUE(stack.m_bModified && stack.m_bForceUpdate);

  // Without a stack only the merge is recomputed.
  panel->setPostProcessing(nullptr);
  // Cleared after the stack is taken away, so that anything logged by that call is not counted for
  // the click.
  panel->calls.clear();
  panel->m_pPanoramaModeCheckBox->click();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  EXPECT_EQ(panel->calls, QStringList({"merge"}));
}

TEST_F(AppliedListTest, RadiusButtonSetsTheSwitchAndReruns) {
  CPostProcessing stack;
  panel->setPostProcessing(&stack);
  panel->m_pRadiusDisplayButton->click();
  EXPECT_EQ(MP_UI_GetRadiusDisplay(), 1);
  // No "merge" here, unlike the panorama switch: the radius display needs just the stack to run
  // again.
  EXPECT_EQ(panel->calls, QStringList({"rerun"}));
  EXPECT_TRUE(stack.m_bModified && stack.m_bForceUpdate);
  panel->m_pRadiusDisplayButton->click();
  EXPECT_EQ(MP_UI_GetRadiusDisplay(), 0);
  // The log was not cleared in between, so two entries mean one rerun per click.
  EXPECT_EQ(panel->calls, QStringList({"rerun", "rerun"}));
}

TEST_F(AppliedListTest, OpeningOrClosingTheSectionClearsTheCategoryRowMargins) {
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    // Non-zero values are set before every click, so the zeros found afterwards must come from
    // that click.
    panel->m_pTypeButtonRow->setSpacing(6);
    panel->m_pTypeButtonRow->setContentsMargins(3, 4, 5, 6);
    QTest::mouseClick(panel->m_pPostProcessSection->Header(), Qt::LeftButton);
    // The section starts open: the first click closes it, the second opens it again.
    EXPECT_EQ(panel->m_pPostProcessSection->IsOpened(), open);
    EXPECT_EQ(panel->m_pTypeButtonRow->spacing(), 0);
    EXPECT_EQ(panel->m_pTypeButtonRow->contentsMargins(), QMargins());
  }
}

TEST(OperatorPageRecord, GrownListsSurviveCopiesAndAssignment) {
  // The lists hold pointers only; the widgets are never touched.
  SOperatorPage page;
  for (int i = 0; i < 300; ++i) {
    // Distinct made-up addresses let an entry be recognised after copying; the last, i = 299, is
    // 0x1000 + 4784 = 0x22B0.
    page.sliderButtons.append(reinterpret_cast<GUI::CPushButton *>(quintptr(0x1000 + 16 * i)));
    page.geometryPresetButtons.append(nullptr);
  }
  SOperatorPage copy = page;
  SOperatorPage assigned;
  // Gives the target an entry of its own, so the assignment must replace the content: 300 entries
  // are expected, not 301.
  assigned.sliderButtons.append(nullptr);
  assigned = copy;
  // Empties the source last; the copies must keep their entries regardless.
  page = SOperatorPage();
  ASSERT_EQ(assigned.sliderButtons.size(), 300);
  EXPECT_EQ(assigned.sliderButtons[299], reinterpret_cast<GUI::CPushButton *>(quintptr(0x1000 + 16 * 299)));
  EXPECT_EQ(copy.geometryPresetButtons.size(), 300);
  EXPECT_TRUE(page.sliderButtons.isEmpty());
}

}  // namespace

#include "applied_list_test.moc"
