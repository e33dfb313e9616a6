// The catalogue sections: the two list widgets with their context menus, the
// grouping and colours of the entries, the start filters, the filters driven
// through the buttons and the list's menu, and the sizes by screen width.

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <functional>

#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/catalogue_list_widgets.h"
#include "kit/collapsible.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// Lists of texts print readably in failures.
std::string Joined(const QStringList &texts) { return texts.join(QStringLiteral(", ")).toStdString(); }

// Reads the hidden flag of each entry and not its place on screen, so it also works while the
// window has not been shown.
QStringList Shown(const QListWidget *list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i)
    if (!list->item(i)->isHidden()) texts.append(list->item(i)->text());
  return texts;
}

QStringList All(const QListWidget *list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
  return texts;
}

// Compares the whole text with letter case and returns the first match, or null, which callers
// must check before use.
QListWidgetItem *Entry(const QListWidget *list, const QString &text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text) return list->item(i);
  return nullptr;
}

// A menu's entries as action texts, separators as "|"; with icons the icon
// name follows the text after a colon.
QStringList MenuEntries(const QList<QAction *> &actions, bool withIcons = false) {
  QStringList entries;
  for (QAction *action : actions) {
    if (action->isSeparator())
      entries << QStringLiteral("|");
    else
      entries << (withIcons ? action->text() + QLatin1Char(':') + action->icon().name() : action->text());
  }
  return entries;
}

// Sends a right click at pos of the list's viewport; returns the entries of
// the menu that opened (empty when none did) after running chooser on it
// (which may trigger one of its actions); the menu is closed afterwards.
QStringList RightClick(QListWidget *list, const QPoint &pos, bool withIcons = false,
                       const std::function<void(QMenu *)> &chooser = {}) {
  QStringList entries;
  // The menu blocks in its own event loop, so the callback has to be queued before the click is
  // sent; it then fires while the menu is open.
  QTimer::singleShot(0, [&] {
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
      // The entries are read before the chooser runs, so the result shows the menu as it opened,
      // not the state after an action was triggered.
      entries = MenuEntries(menu->actions(), withIcons);
      if (chooser) chooser(menu);
      // Closing the menu ends its event loop; without this, sending the event would not return.
      menu->close();
    }
  });
  // The event goes to the viewport, since item rectangles and itemAt use its coordinates. The
  // global position is needed as well, because the event carries both.
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
  QApplication::sendEvent(list->viewport(), &event);
  // When no menu opened, the queued callback has not run yet. It must run here, while the locals
  // it refers to still exist; it then finds no popup and leaves the result empty.
  QApplication::processEvents();
  return entries;
}

// Returns null when the menu has no such entry; the callers trigger the result directly, so a
// renamed entry ends the test there.
QAction *ActionNamed(QMenu *menu, const QString &text) {
  for (QAction *action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

class SectionsTest : public ::testing::Test {
 protected:
  explicit SectionsTest(int screenWidth = 1920) : m_screen(screenWidth) {
    GUI::InitKitResources();
    // The panel becomes the window's central widget and belongs to it from then on, so the fixture
    // keeps a plain pointer and never deletes it.
    panel = new CountingPanel(&host);
    host.setCentralWidget(panel);
    panel->setLogSink([](const QString &) {});
    // With a real stack attached, adding from the catalogue changes the stack, and the tests can
    // read the result there.
    panel->attachStack(&stack, nullptr);
  }
  // What was added to the stack, by display name, in list order.
  QStringList added() const {
    // Each call also checks that the applied list shows the same names in the same order as the
    // stack, so the two can't drift apart unnoticed.
    QStringList names;
    for (const SPostProcessingOperator &op : stack.m_vOperators) names.append(op.name);
    EXPECT_EQ(All(panel->m_pStackList), names);
    return names;
  }

  // Operators of all nine types. Importance: MaskRemove and ColorTemperature
  // 1, ColorFilter and TMmeanexp 2, every unknown kernel 3. One kernel comes
  // a second time in other letter case.
  void readCatalogue() {
    // Two tone-mapping operators go to one list and ten others to the second, which is where the
    // totals 2 and 10 in the headers come from. A single operator, "Weicher Kontrast", is
    // panorama-capable. The order in which the types first appear here is the order of the groups
    // in the list.
    panel->AddEffectsToStackedWidget(Definitions(
        Operator("MP_calcPixelTMmeanexp", "Zweig", "tonemapping", ComboAndGeometry()) +
        Operator("MP_calcPixelMaskRemove", "Maske weg", "mask", ComboAndGeometry()) +
        Operator("MP_calcPixelSoftContrastX", "Weicher Kontrast", "exposure", ComboAndGeometry(), "pano=\"1\"") +
        Operator("MP_calcPixelColorFilter", "farbfilter", "color", ComboAndGeometry()) +
        Operator("MP_calcPixelEnhanceX", "Schärfe", "enhance", ComboAndGeometry()) +
        Operator("MP_calcPixelColorTemperature", "Farbtemperatur", "color", ComboAndGeometry()) +
        Operator("MP_calcPixelTMunknown", "alpha", "tonemapping", ComboAndGeometry()) +
        Operator("MP_calcPixelGeometryX", "Drehen", "geometry", ComboAndGeometry()) +
        Operator("MP_calcPixelSmoothX", "Glätten", "smooth", ComboAndGeometry()) +
        Operator("MP_calcPixelArtX", "Bleistift", "artwork", ComboAndGeometry()) +
        Operator("MP_calcPixelAiX", "KI Kontrast", "ai", ComboAndGeometry()) +
        Operator("MP_calcPixelcolorfilter", "Farbfilter zwei", "color", ComboAndGeometry())));
    // Filling comes first because the two filter calls hide and show entries that must already
    // exist.
    panel->AddEffectsToListWidgets();
    panel->updateFilterTMList();
    panel->resetCategoryFilter();
  }

  // Members are built in the order they are declared, so the screen width is in force before the
  // window exists and before the constructor body creates the panel.
  ScreenWidthScope m_screen;
  QMainWindow host;
  CountingPanel *panel = nullptr;
  CPostProcessing stack;
};

// The groups follow the reading order: mask, exposure, color, enhance, geometry, smooth, artwork,
// ai. Inside color, case is ignored: "farbfilter" comes before the longer "Farbfilter zwei", and
// both come before "Farbtemperatur" because f sorts before t.
const QStringList kAllPostProcessing = {"Maske weg", "Weicher Kontrast", "farbfilter",  "Farbfilter zwei",
                                        "Farbtemperatur", "Schärfe", "Drehen", "Glätten", "Bleistift",
                                        "KI Kontrast"};

TEST_F(SectionsTest, EntriesAreGroupedByTypeSortedAndColouredByCategory) {
  readCatalogue();
  EXPECT_EQ(All(panel->m_pTonemappingList), QStringList({"alpha", "Zweig"}));
  EXPECT_EQ(All(panel->m_pPostProcessList), kAllPostProcessing);

  // One entry for each of the nine types. The alpha value is 28 throughout, so just the hue tells
  // the categories apart.
  const struct {
    const char *text;
    QColor colour;
  } colours[] = {{"Zweig", QColor(255, 127, 57, 28)},        {"Schärfe", QColor(248, 255, 57, 28)},
                 {"Drehen", QColor(118, 255, 57, 28)},       {"Weicher Kontrast", QColor(57, 255, 211, 28)},
                 {"farbfilter", QColor(57, 99, 255, 28)},    {"Glätten", QColor(187, 57, 255, 28)},
                 {"Bleistift", QColor(255, 57, 178, 28)},    {"Maske weg", QColor(128, 128, 128, 28)},
                 {"KI Kontrast", QColor(57, 178, 255, 28)}};
  for (const auto &c : colours) {
    SCOPED_TRACE(c.text);
    // The table doesn't say which list an entry is in, so the tone-mapping list is tried first and
    // then the other.
    const QListWidgetItem *entry = Entry(panel->m_pTonemappingList, QString::fromUtf8(c.text));
    if (!entry) entry = Entry(panel->m_pPostProcessList, QString::fromUtf8(c.text));
    // Stops the test here, because the next line would use the null pointer.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->background().color(), c.colour);
  }
  // The category buttons carry the same colours; the panorama button the
  // invalid colour.
  EXPECT_EQ(panel->m_pTypeButtons[eOP_MASK]->styleSheet(), QStringLiteral("QPushButton { background: rgba(128,128,128,28); }"));
  // The style sheet must give the same four numbers as the background of "KI Kontrast" above,
  // alpha included.
  EXPECT_EQ(panel->m_pTypeButtons[eOP_AI]->styleSheet(), QStringLiteral("QPushButton { background: rgba(57,178,255,28); }"));
  EXPECT_EQ(panel->m_pPanoramaButton->styleSheet(), QStringLiteral("QPushButton { background: rgba(0,0,0,255); }"));

  // Kernel names are found whatever their letter case; a name that differs
  // only in case is an operator of its own.
  EXPECT_TRUE(panel->isKernelLoaded(QStringLiteral("mp_calcpixelmaskremove")));
  EXPECT_TRUE(panel->isKernelLoaded(QStringLiteral("MP_CALCPIXELCOLORFILTER")));
  // One letter short of a loaded name must not match, so the comparison covers the whole name and
  // not just its beginning.
  EXPECT_FALSE(panel->isKernelLoaded(QStringLiteral("MP_calcPixelMaskRemov")));
  EXPECT_FALSE(panel->isKernelLoaded(QString()));
}

TEST_F(SectionsTest, StartStateShowsImportanceThreeToneMappingAndEveryFilter) {
  readCatalogue();
  // "alpha" has an unknown kernel and so falls into class 3; "Zweig" is of class 2 and starts out
  // hidden. This gives the 1/2 in the header.
  EXPECT_EQ(Shown(panel->m_pTonemappingList), QStringList({"alpha"}));
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    // The two rows of buttons start differently: tone mapping on 3, post-processing on 0, which
    // shows all classes.
    EXPECT_EQ(panel->m_pTMImportanceButtons[level]->isChecked(), level == 3);
    EXPECT_EQ(panel->m_pImportanceButtons[level]->isChecked(), level == 0);
  }
  EXPECT_EQ(Shown(panel->m_pPostProcessList), kAllPostProcessing);
  for (int code = eOP_ENHANCE; code <= eOP_AI; ++code) EXPECT_TRUE(panel->m_pTypeButtons[code]->isChecked()) << code;
  EXPECT_FALSE(panel->m_pPanoramaButton->isChecked());
  EXPECT_EQ(panel->m_pTonemappingSection->Headline()->text(), QStringLiteral("Tonemapping (1/2)"));
  EXPECT_EQ(panel->m_pPostProcessSection->Headline()->text(), QStringLiteral("Post-Processing Filter (10/10)"));
}

TEST_F(SectionsTest, FiltersActOnTheirListOnly) {
  readCatalogue();
  HDRPostProcessListWidget *list = panel->m_pPostProcessList;
  // The inner function copies the list pointer and the index, because it is stored in the table
  // and called long after menuEntry has returned.
  auto menuEntry = [list](int index) { return [list, index] { list->filterAction(index)->trigger(); }; };
  // Positions for filterAction. They follow the order of the signal names in
  // EachFilterEntryEmitsItsOwnSignal, not the order in which the menu shows its entries.
  enum { eALL = 0, eMASK = 7, eAI = 8, ePANORAMA = 9, eNONE = 10 };
  // The steps build on each other, so adding, removing or moving one changes what the later ones
  // must expect. Mask off leaves 9, AI off as well leaves 8, and Mask on again gives 9 with AI
  // still off. AI comes back with All, which is why switching Panorama off then shows all ten.
  const struct {
    const char *step;
    std::function<void()> act;
    QStringList shown;
    QString title;
  } steps[] = {
      {"search in capitals", [&] { panel->m_pSearchLineEdit->setText(QStringLiteral("KONTRAST")); },
       {"Weicher Kontrast", "KI Kontrast"}, "Post-Processing Filter (2/10)"},
      {"search inside the name", [&] { panel->m_pSearchLineEdit->setText(QStringLiteral("ilter")); },
       {"farbfilter", "Farbfilter zwei"}, "Post-Processing Filter (2/10)"},
      {"kernel names are not searched", [&] { panel->m_pSearchLineEdit->setText(QStringLiteral("calcPixel")); },
       {}, "Post-Processing Filter (0/10)"},
      {"empty search", [&] { panel->m_pSearchLineEdit->setText(QString()); }, kAllPostProcessing,
       "Post-Processing Filter (10/10)"},
      {"menu entry Mask toggles it off", menuEntry(eMASK),
       {"Weicher Kontrast", "farbfilter", "Farbfilter zwei", "Farbtemperatur", "Schärfe", "Drehen", "Glätten",
        "Bleistift", "KI Kontrast"},
       "Post-Processing Filter (9/10)"},
      {"menu entry AI toggles it off", menuEntry(eAI),
       {"Weicher Kontrast", "farbfilter", "Farbfilter zwei", "Farbtemperatur", "Schärfe", "Drehen", "Glätten",
        "Bleistift"},
       "Post-Processing Filter (8/10)"},
      {"menu entry Mask toggles it on", menuEntry(eMASK),
       {"Maske weg", "Weicher Kontrast", "farbfilter", "Farbfilter zwei", "Farbtemperatur", "Schärfe", "Drehen",
        "Glätten", "Bleistift"},
       "Post-Processing Filter (9/10)"},
      {"Panorama keeps panorama-capable operators", menuEntry(ePANORAMA), {"Weicher Kontrast"},
       "Post-Processing Filter (1/10)"},
      {"None hides every category, Panorama stays", menuEntry(eNONE), {}, "Post-Processing Filter (0/10)"},
      {"All shows every category, Panorama stays", menuEntry(eALL), {"Weicher Kontrast"},
       "Post-Processing Filter (1/10)"},
      {"Panorama off", menuEntry(ePANORAMA), kAllPostProcessing, "Post-Processing Filter (10/10)"},
      {"importance 1", [&] { panel->m_pImportanceButtons[1]->click(); }, {"Maske weg", "Farbtemperatur"},
       "Post-Processing Filter (2/10)"},
      {"importance 1 again stays checked", [&] { panel->m_pImportanceButtons[1]->click(); },
       {"Maske weg", "Farbtemperatur"}, "Post-Processing Filter (2/10)"},
      {"importance 2", [&] { panel->m_pImportanceButtons[2]->click(); }, {"farbfilter"},
       "Post-Processing Filter (1/10)"},
      {"importance All", [&] { panel->m_pImportanceButtons[0]->click(); }, kAllPostProcessing,
       "Post-Processing Filter (10/10)"},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    EXPECT_EQ(Shown(panel->m_pPostProcessList), s.shown);
    // Filters change the first number only; the second stays at 10 because hidden entries remain
    // in the list.
    EXPECT_EQ(panel->m_pPostProcessSection->Headline()->text(), s.title);
    // The tone-mapping list follows its own importance buttons only.
    EXPECT_EQ(Shown(panel->m_pTonemappingList), QStringList({"alpha"}));
  }
  EXPECT_TRUE(panel->m_pImportanceButtons[0]->isChecked());
  EXPECT_FALSE(panel->m_pImportanceButtons[2]->isChecked());

  // Now the other way round: the tone-mapping buttons replace the start filter of class 3, first
  // with class 2 and then with everything.
  panel->m_pTMImportanceButtons[2]->click();
  EXPECT_EQ(Shown(panel->m_pTonemappingList), QStringList({"Zweig"}));
  panel->m_pTMImportanceButtons[0]->click();
  EXPECT_EQ(Shown(panel->m_pTonemappingList), QStringList({"alpha", "Zweig"}));
  EXPECT_EQ(panel->m_pTonemappingSection->Headline()->text(), QStringLiteral("Tonemapping (2/2)"));
}

TEST_F(SectionsTest, ToneMappingMenuOffersAddingOnAnEntryOnly) {
  readCatalogue();
  // The start filter hides "Zweig", and a hidden entry can't be clicked, so both entries are shown
  // first.
  panel->m_pTMImportanceButtons[0]->click();
  host.show();
  // Clicking by position needs a list that has been laid out at its real size, so the test waits
  // for the window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  HDRTonemappingListWidget *list = panel->m_pTonemappingList;
  QSignalSpy adds(list, &HDRTonemappingListWidget::contextItemAdd);

  // A spot just above the lower edge, which two rows don't reach. The check that follows makes
  // sure of it, so a changed row height shows up here and not as a puzzling menu.
  const QPoint empty(10, list->viewport()->height() - 5);
  ASSERT_EQ(list->itemAt(empty), nullptr);
  EXPECT_TRUE(RightClick(list, empty).isEmpty());
  EXPECT_EQ(list->contextItem(), nullptr);

  // With case ignored "alpha" is row 0 and "Zweig" row 1.
  QListWidgetItem *zweig = list->item(1);
  const QStringList menu = RightClick(list, list->visualItemRect(zweig).center(), false, [](QMenu *shown) {
    ActionNamed(shown, QStringLiteral("hinzufügen"))->trigger();
  });
  EXPECT_EQ(menu, QStringList({"hinzufügen"}));
  // Must stop on failure, since the next line reads the first recorded signal.
  ASSERT_EQ(adds.count(), 1);
  EXPECT_EQ(adds.at(0).at(0).value<QListWidgetItem *>(), zweig);
  EXPECT_EQ(added(), QStringList({"Zweig"}));

  // A double click adds the same way.
  const QPoint onAlpha = list->visualItemRect(list->item(0)).center();
  // A single click goes ahead of the double click, and "alpha" is expected just once afterwards,
  // so the plain click must not add anything.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onAlpha);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onAlpha);
  EXPECT_EQ(added(), QStringList({"Zweig", "alpha"}));
}

TEST_F(SectionsTest, PostProcessingMenuIconsFollowTheCategoryButtons) {
  readCatalogue();
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  HDRPostProcessListWidget *list = panel->m_pPostProcessList;
  // The head of the filter part: All and None with their fixed icons, then a separator.
  const QStringList filters = {"m_pFilterAllAct:FilterListAllActive", "m_pFilterNoneAct:FilterListAllInActive", "|"};
  // Builds the expected category entries for a given state. Only Mask and Panorama are parameters,
  // since the test switches no other category; the rest must show their active icons throughout.
  auto categories = [](bool mask, bool panorama) {
    return QStringList{"m_pFilterAIAct:FilterListAiActive",
                       mask ? "m_pFilterMaskAct:FilterListMaskActive" : "m_pFilterMaskAct:FilterListMaskInActive",
                       "m_pFilterEnhanceAct:FilterListEnhanceActive",
                       "m_pFilterGeometryAct:FilterListGeometryActive",
                       "m_pFilterExposureAct:FilterListLuminanceActive",
                       "m_pFilterColorizeAct:FilterListColorActive",
                       "m_pFilterSmoothAct:FilterListSmoothActive",
                       "m_pFilterArtisticAct:FilterListArtisticActive",
                       "|",
                       panorama ? "m_pFilterPanoramaAct:FilterListPanoramaActive"
                                : "m_pFilterPanoramaAct:FilterListPanoramaInActive"};
  };

  // Off the entries: no adding entry and no separator of its own.
  const QPoint empty(10, list->viewport()->height() - 5);
  ASSERT_EQ(list->itemAt(empty), nullptr);
  // Mask is triggered only after the entries were read, so this menu must still show it as active;
  // the check of the button below sees the change.
  EXPECT_EQ(Joined(RightClick(list, empty, true, [](QMenu *shown) {
              ActionNamed(shown, QStringLiteral("m_pFilterMaskAct"))->trigger();
            })),
            Joined(filters + categories(true, false)));
  EXPECT_FALSE(panel->m_pTypeButtons[eOP_MASK]->isChecked());
  EXPECT_EQ(Entry(list, QStringLiteral("Maske weg"))->isHidden(), true);

  // On an entry, after Mask went off: the next menu shows its other icon.
  QListWidgetItem *entry = list->item(1);
  // The signal is declared in HDRTonemappingListWidget, from which the post-processing list
  // inherits it together with the adding entry.
  QSignalSpy adds(list, &HDRTonemappingListWidget::contextItemAdd);
  // The click goes to row 1, "Weicher Kontrast", because row 0, "Maske weg", has just been hidden.
  // It is also the one entry that stays visible once Panorama is on.
  const QStringList onEntry = RightClick(list, list->visualItemRect(entry).center(), true, [](QMenu *shown) {
    ActionNamed(shown, QStringLiteral("m_pFilterPanoramaAct"))->trigger();
  });
  // The adding entry and its separator now come before the filters. Mask already shows the
  // inactive icon, while Panorama is triggered later and appears active only in the next menu.
  EXPECT_EQ(Joined(onEntry), Joined(QStringList({"hinzufügen:KontextMenuTMadd", "|"}) + filters + categories(false, false)));
  // Choosing a filter in a menu that was opened on an entry must not add that entry.
  EXPECT_EQ(adds.count(), 0);
  EXPECT_TRUE(panel->m_pPanoramaButton->isChecked());
  EXPECT_EQ(Joined(RightClick(list, empty, true)), Joined(filters + categories(false, true)));

  // All and None keep their fixed icons; "hinzufügen" hands over the entry.
  panel->m_pPanoramaButton->click();
  panel->resetCategoryFilter();
  // "farbfilter" is not panorama-capable, so it can be clicked only because Panorama was switched
  // off first.
  entry = list->item(2);
  RightClick(list, list->visualItemRect(entry).center(), false, [](QMenu *shown) {
    ActionNamed(shown, QStringLiteral("hinzufügen"))->trigger();
  });
  ASSERT_EQ(adds.count(), 1);
  EXPECT_EQ(adds.at(0).at(0).value<QListWidgetItem *>(), entry);
  EXPECT_EQ(added(), QStringList({entry->text()}));
}

TEST_F(SectionsTest, EachFilterEntryEmitsItsOwnSignal) {
  HDRPostProcessListWidget *list = panel->m_pPostProcessList;
  // The order must match the indexes of filterAction, since the test pairs name i with action i.
  // Signals given by name are looked up at run time, so a misspelt one is not caught when
  // compiling.
  const char *const signalNames[HDRPostProcessListWidget::kFilterActions] = {
      SIGNAL(contextFilterAll()),      SIGNAL(contextFilterEnhance()), SIGNAL(contextFilterGeometry()),
      SIGNAL(contextFilterExposure()), SIGNAL(contextFilterColorize()), SIGNAL(contextFilterSmooth()),
      SIGNAL(contextFilterArtistic()), SIGNAL(contextFilterMask()),    SIGNAL(contextFilterAI()),
      SIGNAL(contextFilterPanorama()), SIGNAL(contextFilterNone())};
  // Spies can't be copied, so the vector holds them through pointers; they all have to exist
  // before the first action is triggered.
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char *name : signalNames) spies.push_back(std::make_unique<QSignalSpy>(list, name));
  QSignalSpy adds(list, &HDRTonemappingListWidget::contextItemAdd);
  for (int i = 0; i < HDRPostProcessListWidget::kFilterActions; ++i) {
    SCOPED_TRACE(i);
    list->filterAction(i)->trigger();
    // After action i, the spies up to i have counted one signal and the later ones none. After
    // action 2, for example, that is 1, 1, 1 and then zeros, so an action that emits a foreign
    // signal or emits twice is caught.
    for (int j = 0; j < HDRPostProcessListWidget::kFilterActions; ++j) EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0);
  }
  // The adding entry without a remembered entry hands over nothing.
  list->contextAddAction()->trigger();
  EXPECT_EQ(adds.count(), 0);
}

// Renders the post-processing list's menu (Mask hidden, Panorama on) and the
// applied list's menu on an entry to PNG files, into LMV_RENDER_DIR when set.
TEST_F(SectionsTest, MenusToPng) {
  // The directory is deleted with this object at the end of the test, so the images last only when
  // the environment variable names another folder.
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  readCatalogue();
  panel->m_pTypeButtons[eOP_MASK]->click();
  panel->m_pPanoramaButton->click();
  HDRPostProcessListWidget *list = panel->m_pPostProcessList;
  // Takes the place of a right click: the remembered entry is what the adding action refers to,
  // and no window needs to be shown.
  list->setContextItem(list->item(0));
  QMenu catalogueMenu;
  // Filling the menu is separate from opening it, so it can be drawn here without an event loop
  // that someone would have to end.
  ASSERT_TRUE(list->fillContextMenu(&catalogueMenu));
  const QImage catalogue = catalogueMenu.grab().toImage();
  EXPECT_TRUE(catalogue.save(folder + QStringLiteral("/post_processing_list_menu.png")));

  // These two entries exist in the applied list only and not in the stack, so the helper added()
  // would report a mismatch in this test.
  auto *entry = new QListWidgetItem(QStringLiteral("Warp"), panel->m_pStackList);
  entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
  entry->setCheckState(Qt::Checked);
  new QListWidgetItem(QStringLiteral("Sigmoid"), panel->m_pStackList);
  panel->m_pStackList->setContextItem(entry);
  QMenu appliedMenu;
  panel->m_pStackList->fillContextMenu(&appliedMenu);
  const QImage applied = appliedMenu.grab().toImage();
  EXPECT_TRUE(applied.save(folder + QStringLiteral("/applied_list_menu.png")));
  // A menu without its entries would be far lower, so the height guards against saving an empty
  // picture.
  EXPECT_GT(catalogue.height(), 200);
}

class SectionSizes : public SectionsTest, public ::testing::WithParamInterface<int> {
 protected:
  SectionSizes() : SectionsTest(GetParam()) {}
};

TEST_P(SectionSizes, FollowTheScreenWidth) {
  const int width = GetParam();
  // Any width other than the first two counts as the largest tier, so a new screen width in the
  // list of cases needs its own tier here.
  const int tier = width == 1920 ? 0 : width == 2560 ? 1 : 2;
  // The step widens all three lists alike: 230 + 80 = 310, 230 + 150 = 380 and 230 + 250 = 480.
  // The sections and the group around them are 24 wider, for example 254 + 80 = 334.
  const int steps[3] = {80, 150, 250};
  const int importanceWidths[3] = {76, 93, 118};
  // The heights fit eleven rows of 18, 23 or 28 pixels plus 9: 11 * 18 + 9 = 207, 11 * 23 + 9 =
  // 262, 11 * 28 + 9 = 317.
  const int listHeights[3] = {207, 262, 317};
  // These fit thirty rows less one pixel: 30 * 18 - 1 = 539, 30 * 23 - 1 = 689, 30 * 28 - 1 = 839.
  const int appliedHeights[3] = {539, 689, 839};
  const int toneMappingMinimum[3] = {70, 90, 110};
  const int step = steps[tier];
  for (GUI::CPushButton *button : panel->m_pImportanceButtons) {
    EXPECT_EQ(button->width(), importanceWidths[tier]);
    // The button height has two values, not three: the middle tier keeps the 20 of the smallest,
    // although its width grows.
    EXPECT_EQ(button->height(), tier == 2 ? 28 : 20);
    EXPECT_TRUE(button->isFlat());
  }
  for (GUI::CPushButton *button : panel->m_pTMImportanceButtons) EXPECT_EQ(button->width(), importanceWidths[tier]);
  EXPECT_EQ(panel->m_pPostProcessList->height(), listHeights[tier]);
  // The applied list as built, before a stack is shown in it.
  CountingPanel fresh(nullptr);
  EXPECT_EQ(fresh.m_pStackList->height(), appliedHeights[tier]);
  EXPECT_EQ(panel->m_pTonemappingList->width(), 230 + step);
  EXPECT_EQ(panel->m_pPostProcessList->width(), 230 + step);
  EXPECT_EQ(panel->m_pStackList->width(), 230 + step);
  EXPECT_EQ(panel->m_pTonemappingSection->maximumWidth(), 254 + step);
  EXPECT_EQ(panel->m_pPostProcessSection->minimumWidth(), 254 + step);
  EXPECT_EQ(panel->m_pStackGroup->maximumWidth(), 254 + step);
  EXPECT_EQ(panel->m_pSearchLineEdit->height(), tier == 2 ? 32 : 24);
  EXPECT_EQ(panel->m_pSearchLineEdit->maxLength(), 100);
  // Even with nothing to show the tone-mapping list keeps its minimum.
  panel->updateFilterTMList();
  // No catalogue was read in this test, so the list is really empty here.
  EXPECT_EQ(panel->m_pTonemappingList->height(), toneMappingMinimum[tier]);

  // The category buttons are never shown.
  host.show();
  // The window has to be on screen first, because children of a hidden window count as invisible
  // and the checks below would pass for any button.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  QList<QPushButton *> hidden = {panel->m_pAllTypesButton, panel->m_pNoTypesButton, panel->m_pPanoramaButton};
  for (int code = eOP_ENHANCE; code <= eOP_AI; ++code) hidden.append(panel->m_pTypeButtons[code]);
  for (QPushButton *button : hidden) {
    // The buttons are still used while hidden: they hold the filter state and the menu's actions
    // switch them. The tooltip in the message tells which one failed.
    EXPECT_FALSE(button->isVisible()) << button->toolTip().toStdString();
    EXPECT_EQ(button->size(), QSize(18, 18));
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, SectionSizes, ::testing::Values(1920, 2560, 3840));

}  // namespace
