// The box of applied operators: what the list's signals reach, the hidden
// group tick buttons, the highlight requests, the panorama and radius
// switches and the margins of the category row.

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStackedWidget>

#include "engine/core/settings.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/push_buttons.h"
#include "gui/panels/_qlistwidget.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// A main window stand-in that counts highlight requests.
class HighlightHost : public QMainWindow {
  Q_OBJECT
 public:
  int highlights = 0;
 public slots:
  void highlightPostProcessingDockWidget() { ++highlights; }
};

// Records which panel slot each list signal reached, in order.
class RecordingPanel : public CountingPanel {
 public:
  using CountingPanel::CountingPanel;
  QStringList calls;
  QList<int> orderSeen;

  void operatorItemChanged(QListWidgetItem *entry) override { calls << QStringLiteral("changed ") + entry->text(); }
  void selectOperator(int row) override { calls << QStringLiteral("select %1").arg(row); }
  void operatorOrderChanged() override {
    calls << QStringLiteral("order");
    orderSeen = g_StackListOrder;
  }
  void removeOperator(QListWidgetItem *entry) override { calls << QStringLiteral("remove ") + entry->text(); }
  void removeAllOperators() override { calls << QStringLiteral("remove all"); }
  void copyOperator(QListWidgetItem *entry) override { calls << QStringLiteral("copy ") + entry->text(); }
  void resetOperator(QListWidgetItem *entry) override { calls << QStringLiteral("reset ") + entry->text(); }
  void choosenFilterButtonClicked() override {
    const int button = QList<QObject *>(std::begin(m_pChoosenFilterButtons), std::end(m_pChoosenFilterButtons)).indexOf(sender());
    calls << QStringLiteral("group %1").arg(button);
  }
  void recomputeMerge() override { calls << QStringLiteral("merge"); }
};

class AppliedListTest : public ::testing::Test {
 protected:
  AppliedListTest() : m_screen(1920) {
    GUI::InitKitResources();
    panel = new RecordingPanel(&host, &host);
    host.setCentralWidget(panel);
    connect(panel, &HDRPostProcessingPanel::updateCurrentPostProcessing, [this] { panel->calls << QStringLiteral("rerun"); });
    for (const char *name : {"a", "b", "c", "d"}) {
      auto *entry = new QListWidgetItem(QLatin1String(name), panel->m_pStackList);
      entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
      entry->setCheckState(Qt::Checked);
    }
    panel->calls.clear();
  }
  ~AppliedListTest() override {
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplay(0);
  }
  static void connect(QObject *sender, void (HDRPostProcessingPanel::*signal)(), std::function<void()> receiver) {
    QObject::connect(static_cast<HDRPostProcessingPanel *>(sender), signal, receiver);
  }
  QListWidgetItem *row(int i) const { return panel->m_pStackList->item(i); }

  ScreenWidthScope m_screen;
  HighlightHost host;
  RecordingPanel *panel = nullptr;
};

TEST_F(AppliedListTest, ListSignalsReachTheirSlotsInTheSameCall) {
  _QListWidget *list = panel->m_pStackList;
  const struct {
    const char *what;
    std::function<void()> act;
    QStringList calls;
    int highlights;
  } cases[] = {
      {"untick", [&] { row(1)->setCheckState(Qt::Unchecked); }, {"changed b"}, 0},
      {"select", [&] { list->setCurrentRow(2); }, {"select 2"}, 0},
      {"double click removes", [&] { emit list->itemDoubleClicked(row(3)); }, {"remove d"}, 0},
      {"menu: entfernen", [&] { list->setContextItem(row(0)); list->removeAction()->trigger(); }, {"remove a"}, 0},
      {"menu: alle entfernen", [&] { list->setContextItem(nullptr); list->removeAllAction()->trigger(); }, {"remove all"}, 0},
      {"menu: kopieren", [&] { list->setContextItem(row(1)); list->copyAction()->trigger(); }, {"copy b"}, 0},
      {"menu: zurücksetzen", [&] { list->setContextItem(row(2)); list->resetAction()->trigger(); }, {"reset c"}, 0},
      {"menu: all ticked", [&] { list->filterAllActivateAction()->trigger(); }, {"group 0"}, 1},
      {"menu: up to this", [&] { list->setContextItem(row(1)); list->filterAllToggleAction()->trigger(); }, {"group 1"}, 1},
      {"menu: only this", [&] { list->setContextItem(row(1)); list->filterAllSingleAction()->trigger(); }, {"group 2"}, 1},
      {"menu: none ticked", [&] { list->filterAllDeactivateAction()->trigger(); }, {"group 3"}, 1},
      {"click on an entry", [&] { emit list->itemClicked(row(0)); }, {}, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    panel->calls.clear();
    const int highlights = host.highlights;
    c.act();
    EXPECT_EQ(panel->calls.join(QLatin1Char('|')), c.calls.join(QLatin1Char('|')));
    EXPECT_EQ(host.highlights - highlights, c.highlights);
  }
}

TEST_F(AppliedListTest, OrderReachesTheStackOnlyWhenItChanged) {
  _QListWidget *list = panel->m_pStackList;
  list->setCurrentRow(0);
  panel->calls.clear();
  list->setContextItem(row(2));
  list->topAction()->trigger();
  // The current row moves along silently; the order handed over is the
  // list's own.
  EXPECT_EQ(panel->calls, QStringList({"order"}));
  EXPECT_EQ(panel->orderSeen, QList<int>({2, 0, 1, 3}));
  EXPECT_EQ(row(0)->text(), QStringLiteral("c"));

  panel->calls.clear();
  list->finishReorder(list->snapshotItems());
  EXPECT_TRUE(panel->calls.isEmpty());

  list->setContextItem(row(0));
  list->bottomAction()->trigger();
  EXPECT_EQ(panel->calls, QStringList({"order"}));
  EXPECT_EQ(panel->orderSeen, QList<int>({1, 2, 3, 0}));
}

TEST_F(AppliedListTest, CatalogueAndListsReportClicksToTheMainWindow) {
  auto *entry = new QListWidgetItem(QStringLiteral("x"), panel->m_pTonemappingList);
  emit panel->m_pTonemappingList->itemClicked(entry);
  auto *other = new QListWidgetItem(QStringLiteral("y"), panel->m_pPostProcessList);
  emit panel->m_pPostProcessList->itemClicked(other);
  EXPECT_EQ(host.highlights, 2);
  // A category entry of the list's menu also counts as a click on the panel.
  panel->m_pPostProcessList->filterAction(1)->trigger();
  EXPECT_EQ(host.highlights, 3);
  // Without a main window nothing is connected, and nothing fails.
  RecordingPanel alone(nullptr);
  emit alone.m_pStackList->itemClicked(nullptr);
  alone.m_pAllTypesButton->click();
}

TEST_F(AppliedListTest, OnlyTheSwitchesAndButtonsOfTheBoxAreShown) {
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  for (GUI::CPushButton *button : panel->m_pChoosenFilterButtons) {
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->size(), QSize(18, 18));
  }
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

  stack.m_bModified = stack.m_bForceUpdate = false;
  panel->calls.clear();
  panel->m_pPanoramaModeCheckBox->click();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  EXPECT_EQ(panel->calls, QStringList({"merge", "rerun"}));
  EXPECT_TRUE(stack.m_bModified && stack.m_bForceUpdate);

  // Without a stack only the merge is recomputed.
  panel->setPostProcessing(nullptr);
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
  EXPECT_EQ(panel->calls, QStringList({"rerun"}));
  EXPECT_TRUE(stack.m_bModified && stack.m_bForceUpdate);
  panel->m_pRadiusDisplayButton->click();
  EXPECT_EQ(MP_UI_GetRadiusDisplay(), 0);
  EXPECT_EQ(panel->calls, QStringList({"rerun", "rerun"}));
}

TEST_F(AppliedListTest, OpeningOrClosingTheSectionClearsTheCategoryRowMargins) {
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    panel->m_pTypeButtonRow->setSpacing(6);
    panel->m_pTypeButtonRow->setContentsMargins(3, 4, 5, 6);
    QTest::mouseClick(panel->m_pPostProcessSection->Header(), Qt::LeftButton);
    EXPECT_EQ(panel->m_pPostProcessSection->IsOpened(), open);
    EXPECT_EQ(panel->m_pTypeButtonRow->spacing(), 0);
    EXPECT_EQ(panel->m_pTypeButtonRow->contentsMargins(), QMargins());
  }
}

TEST(OperatorPageRecord, GrownListsSurviveCopiesAndAssignment) {
  // The lists hold pointers only; the widgets are never touched.
  SOperatorPage page;
  for (int i = 0; i < 300; ++i) {
    page.sliderButtons.append(reinterpret_cast<GUI::CPushButton *>(quintptr(0x1000 + 16 * i)));
    page.geometryPresetButtons.append(nullptr);
  }
  SOperatorPage copy = page;
  SOperatorPage assigned;
  assigned.sliderButtons.append(nullptr);
  assigned = copy;
  page = SOperatorPage();
  ASSERT_EQ(assigned.sliderButtons.size(), 300);
  EXPECT_EQ(assigned.sliderButtons[299], reinterpret_cast<GUI::CPushButton *>(quintptr(0x1000 + 16 * 299)));
  EXPECT_EQ(copy.geometryPresetButtons.size(), 300);
  EXPECT_TRUE(page.sliderButtons.isEmpty());
}

}  // namespace

#include "applied_list_test.moc"
