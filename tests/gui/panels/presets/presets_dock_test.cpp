/*
 * Checks the presets dock from loading its files to rendering previews. Most tests write preset
 * files, build the dock, which reads them, and then inspect its boxes, buttons and signals
 * directly. Preview tests call the timer's step by hand, so the order of rendering does not depend
 * on time. The add-on source, the exit handler and the kernel catalogue are set outside the dock
 * object, so they must be in place before it is built, and a replacement that refers to a test's
 * locals must not outlive them.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QGridLayout>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/presets/presets_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using TwoArgs = void (HDRPresetsDockWidget::*)(CPostProcessing *, HDRPresetGroupBox *);
using ThreeArgs = void (HDRPresetsDockWidget::*)(CPostProcessing *, HDRPresetGroupBox *, bool);
// The signal exists with two and with three arguments; the typed constants select one overload
// each for QSignalSpy.
constexpr TwoArgs kApply = &HDRPresetsDockWidget::updatePostProcessing;
constexpr ThreeArgs kApplyOrPreview = &HDRPresetsDockWidget::updatePostProcessing;

// The files are written in a different order from the expected one, so the result shows the dock's
// own sorting within and between the three sources.
TEST_F(PresetsDockTest, LoadsSystemAddonAndUserPresetsInPlainNameOrderAndLogsEachStep) {
  WritePreset(system("pp_v2_a.ini"), "a", "natural");
  WritePreset(system("pp_v2_B.ini"), "B", "natural");
  WritePreset(system("pp_v1_old.ini"), "old", "natural");
  WritePreset(user("pp_vu_000001.ini"), "mine", "user");
  const QString addonFolder = HDRPresetsDockWidget::addonPresetFolder();
  WritePreset(addonFolder + "pp_va_xy_1.ini", "addon", "glow");
  // Two loaded add-ons whose prefixes both match the file, and one loaded
  // without a prefix.
  HDRPresetsDockWidget::addonSource() = {
      [](int slot) { return slot == 3 || slot == 5 || slot == 7; },
      [](int slot) { return slot == 3 ? QStringLiteral("pp_va_x") : slot == 5 ? QStringLiteral("pp_va_xy") : QString(); },
      [](int slot) { return QStringLiteral("addon%1.xml").arg(slot); }};

  // The steps are printed while the dock is being built, so the capture has to enclose exactly
  // that call.
  testing::internal::CaptureStdout();
  build();
  const std::string log = testing::internal::GetCapturedStdout();

  QStringList names;
  QList<bool> editable;
  for (const HDRPresetGroupBox *box : dock->m_PresetBoxes) {
    names << box->m_pPostProcessing->m_sDisplayName;
    editable << box->m_bEditable;
  }
  // Upper case sorts before lower case by character code, B (66) before a (97). The add-on preset
  // appears once although the prefixes of slots 3 and 5 both match its file, and the pp_v1_ file
  // is absent.
  EXPECT_EQ(names, (QStringList{"B", "a", "addon", "mine"}));
  // The two system presets are fixed, while add-on and user presets can be edited.
  EXPECT_EQ(editable, (QList<bool>{false, false, true, true}));
  EXPECT_EQ(g_pPresetsDockWidget, dock.get());
  EXPECT_FALSE(dock->m_PreviewTimer.isActive());
  EXPECT_EQ(dock->selectedPresetBox(), nullptr);

  // Each search starts at the previous hit, so a step printed too early is not found and fails
  // like a missing one.
  size_t at = 0;
  for (const char *step : {" ms - System getPresetsFromFolder", " ms - System CreatePresetGroupBoxes",
                           " ms - Addon addon3.xml CreatePresetGroupBoxes", " ms - Addon addon5.xml CreatePresetGroupBoxes",
                           " ms - User getPresetsFromFolder", " ms - User CreatePresetGroupBoxes", " ms - Connect",
                           " ms - FillFilterTagComboBoxFromPresets", " ms - resetLabelHighlights",
                           " ms - EnableFilterButtons", " ms - ActivateFirstPresetInCategory"}) {
    const size_t found = log.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step;
    at = found;
  }
  // Slot 7 is loaded but has an empty prefix, which every file name would match. It must be passed
  // over.
  EXPECT_EQ(log.find("addon7.xml"), std::string::npos);
}

TEST_F(PresetsDockTest, WithoutSystemPresetsTellsTheUserAndEndsWithMinusOne) {
  // The folder is not empty, but a pp_v1_ file does not count as a system preset.
  WritePreset(system("pp_v1_x.ini"), "x", "natural");
  QList<int> codes;
  // The usual handler would end the whole test program. This one notes the code and lets the test
  // go on.
  HDRPresetsDockWidget::exitHandler() = [&codes](int code) { codes << code; };
  const auto shown = MainWindowTest::RunRecordingModals([&] { build(); });
  // Put back before the first ASSERT, as the replacement refers to the local list of codes.
  HDRPresetsDockWidget::exitHandler() = [](int code) { std::exit(code); };
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.first().title, QStringLiteral("Critical error"));
  EXPECT_EQ(shown.first().text, QStringLiteral("No post-processing presets found! Please reinstall..."));
  EXPECT_EQ(codes, QList<int>{-1});
}

TEST_F(PresetsDockTest, UnknownKernelsAndUnreadableFilesAreHiddenAndNotCounted) {
  WritePreset(system("pp_v2_1.ini"), "good", "landscape");
  WritePreset(system("pp_v2_2.ini"), "unknown", "landscape", QString(), QStringLiteral("MP_calcPixelNoSuchKernel"));
  WritePreset(system("pp_v2_3.ini"), "locked", "landscape");
  QFile::setPermissions(system("pp_v2_3.ini"), QFileDevice::Permissions());
  // Root can open a file without any permissions. The third preset then loads normally, and the
  // expectations below follow this result.
  const bool lockable = !QFile(system("pp_v2_3.ini")).open(QIODevice::ReadOnly);  // not so for root
  build();
  // Restored before the assertions, which may leave the test early and would keep the file locked.
  QFile::setPermissions(system("pp_v2_3.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  // A preset that fails to load still gets a box, which is marked and hidden instead of being
  // dropped.
  ASSERT_EQ(dock->m_PresetBoxes.size(), 3);
  EXPECT_FALSE(dock->m_PresetBoxes.at(0)->m_bLoadFailed);
  EXPECT_TRUE(dock->m_PresetBoxes.at(1)->m_bLoadFailed);
  EXPECT_EQ(dock->m_PresetBoxes.at(2)->m_bLoadFailed, lockable);
  if (lockable) {
    EXPECT_EQ(visibleNames(), QStringList{"good"});
  }
  // With the locked file unreadable only "good" counts, giving ": 1". For root the third file
  // counts too, giving ": 2". The unknown kernel is left out in both cases.
  const QString count = lockable ? QStringLiteral(": 1") : QStringLiteral(": 2");
  EXPECT_EQ(dock->m_CategoryButtons.at(button("landscape"))->text(), QStringLiteral("Landschaft") + count);
  EXPECT_EQ(dock->m_CategoryButtons.at(0)->text(), QStringLiteral("Alle") + count);
}

// A screen width and the pixel sizes expected for it.
struct SSizeCase {
  int screenWidth;
  int category, favourites, gallery, previewWidth, previewHeight;
};

class PresetsDockSizes : public ::testing::TestWithParam<SSizeCase> {};

TEST_P(PresetsDockSizes, ButtonsAndPreviewsFollowTheScreenClass) {
  const SSizeCase c = GetParam();
  // A parameterised test cannot pass its value to the fixture's constructor, so a local class
  // derived from the fixture takes the width. The using declarations open the protected members to
  // the test.
  struct Sized : PresetsDockTest {
    explicit Sized(int w) : PresetsDockTest(w) {}
    // TestBody is pure virtual in gtest's Test class; without a definition no object could be
    // created.
    void TestBody() override {}
    using PresetsDockTest::build;
    using PresetsDockTest::dock;
    using PresetsDockTest::system;
  } test(c.screenWidth);
  WritePreset(test.system("pp_v2_1.ini"), "one", "natural");
  test.build();
  HDRPresetsDockWidget *dock = test.dock.get();
  for (int i = 0; i < dock->m_CategoryButtons.size(); ++i) {
    // The favourites button is wider than the others, in each row twice a category button plus 2:
    // 2 x 166 + 2 = 334.
    const int expected = i == dock->m_iFavouritesButtonIndex ? c.favourites : c.category;
    EXPECT_EQ(dock->m_CategoryButtons.at(i)->width(), expected) << i;
  }
  EXPECT_EQ(dock->m_pGalleryButton->width(), c.gallery);
  EXPECT_EQ(dock->m_pCombineButton->width(), c.gallery);
  EXPECT_EQ(dock->m_PresetBoxes.first()->m_pPreviewLabel->size(), QSize(c.previewWidth, c.previewHeight));
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, PresetsDockSizes,
                         ::testing::Values(SSizeCase{1920, 166, 334, 149, 290, 220},
                                           SSizeCase{2560, 201, 404, 184, 360, 272},
                                           SSizeCase{3840, 251, 504, 234, 460, 347}));

// The five presets share a name, so positions are checked by index alone.
TEST_F(PresetsDockTest, DockedShowsOneColumnAndFloatingFillsRowsByWidth) {
  for (int i = 0; i < 5; ++i) WritePreset(system(QStringLiteral("pp_v2_%1.ini").arg(i)), "p", "natural");
  build();
  // A fixed box size makes the column count predictable: at a width of 800, two boxes of 330 need
  // 660 and fit, while three need 990 and do not.
  dock->m_PresetBoxes.first()->setFixedSize(330, 240);
  // Returns column and row as x and y, or (-1, -1) for a box that is not in the grid.
  auto position = [this](int i) {
    int row = -1, column = -1, rs = 0, cs = 0;
    const int index = dock->m_pPresetGridLayout->indexOf(dock->m_PresetBoxes.at(i));
    if (index >= 0) dock->m_pPresetGridLayout->getItemPosition(index, &row, &column, &rs, &cs);
    return QPoint(column, row);
  };
  // Called directly, so the result does not depend on a resize event arriving.
  dock->relayoutPresetBoxes();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(position(i), QPoint(0, i)) << i;

  // Floating comes first, since the main window decides the size of a docked widget.
  dock->setFloating(true);
  dock->resize(800, 900);
  dock->relayoutPresetBoxes();
  // Two columns filled row by row, leaving the fifth box alone in the third row.
  const QList<QPoint> expected{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(position(i), expected.at(i)) << i;
}

TEST_F(PresetsDockTest, CategoryButtonsCountLoadablePresetsAndEmptyOnesAreDisabled) {
  WritePreset(system("pp_v2_1.ini"), "l1", "landscape");
  WritePreset(system("pp_v2_2.ini"), "l2", "landscape");
  // "User" with a capital is not the key "user". The preset counts among all 4 but not for the
  // user button, which shows 1.
  WritePreset(system("pp_v2_3.ini"), "u", "User");
  WritePreset(user("pp_vu_000001.ini"), "mine", "user");
  build();
  struct SRow {
    const char *key;
    const char *text;
    bool enabled;
  };
  // A category without presets shows its bare title and is disabled; the others append the count.
  for (const SRow &row : {SRow{"", "Alle: 4", true}, SRow{"user", "Benutzer: 1", true},
                          SRow{"landscape", "Landschaft: 2", true}, SRow{"grunge", "Grunge", false},
                          SRow{"favourites", "Favouriten", false}}) {
    SCOPED_TRACE(row.key);
    const _QPushButton *b = dock->m_CategoryButtons.at(button(QLatin1String(row.key)));
    EXPECT_EQ(b->text(), QString::fromUtf8(row.text));
    EXPECT_EQ(b->isEnabled(), row.enabled);
  }
  // The favourites button counts the listed paths.
  HDRPresetGroupBox::setFavourite(true, system("pp_v2_2.ini"));
  // setFavourite changes the stored list only; the buttons show it after this call.
  dock->EnableFilterButtons();
  EXPECT_EQ(dock->m_CategoryButtons.at(dock->m_iFavouritesButtonIndex)->text(), QStringLiteral("Favouriten: 1"));
  EXPECT_TRUE(dock->m_CategoryButtons.at(dock->m_iFavouritesButtonIndex)->isEnabled());
}

TEST_F(PresetsDockTest, SearchTagsAddWholeTagsAndTheirWordsOnce) {
  WritePreset(system("pp_v2_1.ini"), "one", "natural", QStringLiteral("a b,c"));
  WritePreset(system("pp_v2_2.ini"), "two", "natural", QStringLiteral("c"));
  WritePreset(system("pp_v2_3.ini"), "three", "natural", QStringLiteral("Grün-Äste"));
  build();
  QStringList items;
  for (int i = 0; i < dock->m_pSearchTagComboBox->count(); ++i) items << dock->m_pSearchTagComboBox->itemText(i);
  // Two fixed entries come first. "a b,c" is added whole and then as a, b and c, so the second
  // preset's "c" adds nothing. "Grün-Äste" is also split at the hyphen.
  EXPECT_EQ(items, (QStringList{"SearchTag Benutzer", "SearchTag leer", "a b,c", "a", "b", "c", "Grün-Äste", "Grün",
                                "Äste"}));
  // The two fixed entries have labels in the combo box but stand for empty tags.
  EXPECT_EQ(dock->m_SearchTags.mid(0, 2), (QStringList{QString(), QString()}));
  EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 1);

  // Typing a known tag selects its item, an unknown text the first item,
  // an empty text the second; choosing an item fills in the text.
  dock->m_pSearchLineEdit->setText(QStringLiteral("b"));
  // Counting from 0: two fixed entries, "a b,c" at 2, "a" at 3 and "b" at 4.
  EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 4);
  dock->m_pSearchLineEdit->setText(QStringLiteral("zz"));
  EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 0);
  dock->m_pSearchLineEdit->setText(QString());
  EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 1);
  // Entry 6 is the whole tag "Grün-Äste", after "c" at 5. Choosing it must also filter, leaving
  // only the preset that has it.
  dock->m_pSearchTagComboBox->setCurrentIndex(6);
  EXPECT_EQ(dock->m_pSearchLineEdit->text(), QStringLiteral("Grün-Äste"));
  EXPECT_EQ(visibleNames(), QStringList{"three"});
}

TEST_F(PresetsDockTest, TypingSwitchesToAllKeepsTheSelectionAndSearchesEveryCategory) {
  WritePreset(system("pp_v2_1.ini"), "Weite", "landscape");
  WritePreset(system("pp_v2_2.ini"), "Stadt", "architecture", QStringLiteral("Nacht"));
  WritePreset(system("pp_v2_3.ini"), "Nachtfalter", "glow");
  build();
  dock->show();
  QSignalSpy applied(dock.get(), kApply);
  dock->m_CategoryButtons.at(button("landscape"))->click();
  ASSERT_EQ(applied.size(), 1);  // the first landscape preset is selected and applied
  HDRPresetGroupBox *selected = dock->selectedPresetBox();
  ASSERT_EQ(selected, dock->m_PresetBoxes.at(0));

  // The odd case shows that the search ignores it. "Stadt" is found by its tag "Nacht" and
  // "Nachtfalter" by its name, though neither is in the landscape category chosen before.
  QTest::keyClicks(dock->m_pSearchLineEdit, QStringLiteral("nACHT"));
  EXPECT_TRUE(dock->m_CategoryButtons.at(0)->isChecked());
  EXPECT_FALSE(dock->m_CategoryButtons.at(button("landscape"))->isChecked());
  EXPECT_EQ(visibleNames(), (QStringList{"Stadt", "Nachtfalter"}));
  EXPECT_EQ(dock->selectedPresetBox(), selected);  // hidden, yet still the selection
  // Still 1: filtering by text must not apply another preset, even with the selected one hidden.
  EXPECT_EQ(applied.size(), 1);

  // A category chosen by hand empties the search; the hidden selection moves
  // to the first visible preset of the new category.
  dock->m_CategoryButtons.at(button("glow"))->click();
  EXPECT_TRUE(dock->m_pSearchLineEdit->text().isEmpty());
  EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 1);
  EXPECT_EQ(visibleNames(), QStringList{"Nachtfalter"});
  EXPECT_EQ(dock->selectedPresetBox(), dock->m_PresetBoxes.at(2));
  // One more than before, from the single move of the selection to "Nachtfalter".
  ASSERT_EQ(applied.size(), 2);
  EXPECT_EQ(applied.last().at(1).value<HDRPresetGroupBox *>(), dock->m_PresetBoxes.at(2));
  // Clicking the checked button again keeps it checked and the selection.
  dock->m_CategoryButtons.at(button("glow"))->click();
  EXPECT_TRUE(dock->m_CategoryButtons.at(button("glow"))->isChecked());
  EXPECT_EQ(applied.size(), 2);
  EXPECT_EQ(dock->selectedCategoryTitle(), QStringLiteral("Leuchten"));
}

// Six presets with mixed categories: the natural ones are boxes 0, 2, 4 and 5, the landscape ones
// 1 and 3. The order of rendering can thus be told apart from the load order.
class PresetPreviewTest : public PresetsDockTest {
 protected:
  // The files must exist before the dock is built. Host and dock are both shown because a hidden
  // dock renders nothing.
  void SetUp() override {
    WritePreset(system("pp_v2_1.ini"), "n1", "natural");
    WritePreset(system("pp_v2_2.ini"), "l1", "landscape");
    WritePreset(system("pp_v2_3.ini"), "n2", "natural");
    WritePreset(system("pp_v2_4.ini"), "l2", "landscape");
    WritePreset(system("pp_v2_5.ini"), "n3", "natural");
    WritePreset(system("pp_v2_6.ini"), "n4", "natural");
    build();
    host.show();
    dock->show();
  }
  // The rendered flags in load order, so that one comparison covers all boxes.
  QList<bool> done() const {
    QList<bool> flags;
    for (const HDRPresetGroupBox *box : dock->m_PresetBoxes) flags << box->m_bPreviewDone;
    return flags;
  }
};

TEST_F(PresetPreviewTest, TicksRenderTheShownCategoryFirstThenLoadOrder) {
  struct SCase {
    const char *key;
    QList<QList<bool>> afterTicks;
  };
  using F = QList<bool>;
  constexpr bool X = true, O = false;  // rendered, not yet
  // A tick renders the next box of the shown category and the next one in load order. For
  // landscape that is 1 and 0, then 3 and 2, then only 4 as the category is finished. Without
  // favourites a tick renders just one box.
  const QList<SCase> cases{
      {"landscape", {F{X, X, O, O, O, O}, F{X, X, X, X, O, O}, F{X, X, X, X, X, O}}},
      {"", {F{X, X, O, O, O, O}, F{X, X, X, X, O, O}}},
      {"favourites", {F{X, O, O, O, O, O}, F{X, X, O, O, O, O}}},
  };
  for (const SCase &c : cases) {
    SCOPED_TRACE(c.key);
    for (int i = 0; i < dock->m_CategoryButtons.size(); ++i)
      dock->m_CategoryButtons.at(i)->setChecked(dock->m_CategoryButtons.at(i)->m_strCategory == QLatin1String(c.key));
    // Marks all boxes as not rendered, so each case starts from the beginning on the same dock.
    for (HDRPresetGroupBox *box : dock->m_PresetBoxes) box->m_bPreviewDone = false;
    for (int tick = 0; tick < c.afterTicks.size(); ++tick) {
      // The timer's step called directly: each call is one tick, whatever the machine's speed.
      dock->createOnePreview();
      EXPECT_EQ(done(), c.afterTicks.at(tick)) << "tick " << tick;
      // The count must return to 0 after a tick, or a later stop would wait for a preview that is
      // already finished.
      EXPECT_EQ(dock->m_iRunningPreviews, 0);
    }
  }
}

TEST_F(PresetPreviewTest, AHiddenDockRendersNothing) {
  dock->hide();
  dock->createOnePreview();
  // One false for each of the six presets.
  EXPECT_EQ(done(), QList<bool>(6, false));
  EXPECT_EQ(dock->m_iRunningPreviews, 0);
}

TEST_F(PresetPreviewTest, StopWaitsBoundedWithoutHandlingEvents) {
  // No events are handled between start and stop, so the timer cannot fire in between.
  dock->m_PreviewTimer.start(20);
  dock->stopPreviews();  // idle: returns at once
  EXPECT_FALSE(dock->m_PreviewTimer.isActive());

  // A stop from inside a running tick waits out its limit and handles no
  // events meanwhile.
  bool delivered = false;
  // A probe: a timer of 0 ms goes off as soon as anything handles events, so it reveals whether
  // the stop does.
  QTimer::singleShot(0, [&delivered] { delivered = true; });
  // Pretends that a tick is running. Nothing will lower the count, so the stop can return only by
  // reaching its limit.
  dock->m_iRunningPreviews = 1;
  dock->stopPreviews();
  // Reset at once, so that no later stop waits for the pretended tick.
  dock->m_iRunningPreviews = 0;
  EXPECT_FALSE(delivered);
  QCoreApplication::processEvents();
  // The probe does go off once events are handled, so its silence during the stop meant something.
  EXPECT_TRUE(delivered);
}

TEST_F(PresetPreviewTest, RestartHighlightsAndAppliesTheSelectionThenRunsTheTimer) {
  QSignalSpy signals3(dock.get(), kApplyOrPreview);
  dock->m_PresetBoxes.at(0)->m_bPreviewDone = true;
  dock->restartPreviews();
  // No preset applied yet: the first visible one.
  EXPECT_TRUE(dock->m_PresetBoxes.at(0)->isHighlighted());
  // One restart sends the signal twice for the same box, first with the flag true and then with
  // false.
  ASSERT_EQ(signals3.size(), 2);
  EXPECT_EQ(signals3.at(0).at(1).value<HDRPresetGroupBox *>(), dock->m_PresetBoxes.at(0));
  EXPECT_TRUE(signals3.at(0).at(2).toBool());
  EXPECT_FALSE(signals3.at(1).at(2).toBool());
  EXPECT_EQ(done(), (QList<bool>{true, false, false, false, false, false}));
  EXPECT_TRUE(dock->m_PreviewTimer.isActive());

  // Several applied: all highlighted, the last one applied.
  signals3.clear();
  // The first restart left box 0 highlighted, which would blur the next check.
  dock->resetLabelHighlights();
  // m_bCalculated marks a preset as applied. With boxes 1 and 3 marked, both are highlighted, but
  // the later one in load order, 3, is the one applied.
  dock->m_PresetBoxes.at(1)->m_bCalculated = true;
  dock->m_PresetBoxes.at(3)->m_bCalculated = true;
  dock->restartPreviews();
  EXPECT_TRUE(dock->m_PresetBoxes.at(1)->isHighlighted());
  EXPECT_TRUE(dock->m_PresetBoxes.at(3)->isHighlighted());
  ASSERT_EQ(signals3.size(), 2);
  EXPECT_EQ(signals3.at(1).at(1).value<HDRPresetGroupBox *>(), dock->m_PresetBoxes.at(3));

  // The timer is still running from the restart, so this shows that clearing stops it.
  dock->ClearAllPreviews();
  EXPECT_FALSE(dock->m_PreviewTimer.isActive());
}

TEST_F(PresetPreviewTest, AClickOnAPreviewAppliesAndHighlightsThatPreset) {
  QSignalSpy applied(dock.get(), kApply);
  // Another box is highlighted first, so the test can see the click take the highlight away from
  // it.
  dock->m_PresetBoxes.at(0)->setHighlighted(true);
  QTest::mouseClick(dock->m_PresetBoxes.at(2)->m_pPreviewLabel, Qt::LeftButton);
  ASSERT_EQ(applied.size(), 1);
  EXPECT_EQ(applied.first().at(0).value<CPostProcessing *>(), dock->m_PresetBoxes.at(2)->m_pPostProcessing);
  EXPECT_EQ(dock->selectedPresetBox(), dock->m_PresetBoxes.at(2));
  EXPECT_FALSE(dock->m_PresetBoxes.at(0)->isHighlighted());
}

// The presets shipped beside the program, read with the real operator catalogue.
TEST(ShippedPresets, EveryPresetLoadsAndEveryCategoryHasOne) {
  ScreenWidthScope screen(1920);
  GUI::InitKitResources();
  QMainWindow host;
  // Owned by the host window, which deletes it.
  auto *panel = new HDRPostProcessingPanel(&host);
  panel->setLogSink([](const QString &) {});
  // Fills the panel's operator catalogue from the embedded document, the source of the kernel
  // names collected below.
  panel->AddEffectsToStackedWidget(PPOperators::embeddedDocument([](const QString &) {}));
  // The kernels of the catalogue as preset loading asks for them.
  struct SPanelKernels : IKnownKernelCatalogue {
    QSet<QString> kernels;
    // Preset loading asks this for each kernel; a name that is not in the set makes the preset
    // fail to load.
    bool containsKernel(const QString &kernel) const override { return kernels.contains(kernel); }
  } known;
  for (const SPostProcessingOperator &op : panel->m_catalogueOperators) known.kernels.insert(op.Kernel);
  // With an empty set every preset would fail below, and the cause would be hard to see.
  ASSERT_FALSE(known.kernels.isEmpty());
  // Installed before the dock is built, because its constructor loads the presets. The previous
  // catalogue is kept to be put back at the end.
  const IKnownKernelCatalogue *previous = PP_SetKnownKernelCatalogue(&known);

  testing::internal::CaptureStdout();
  // Lives on the stack although the host is its parent. Declared after the host, it is destroyed
  // first and removes itself from the parent, so it is not deleted twice.
  HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), &host, Qt::WindowFlags());
  const std::string log = testing::internal::GetCapturedStdout();
  // The whole log is printed on failure, to show which preset asks for the missing effect.
  EXPECT_EQ(log.find("Missing Effect"), std::string::npos) << log;

  QSet<QString> categories;
  for (const HDRPresetGroupBox *box : dock.m_PresetBoxes) {
    SCOPED_TRACE(box->m_pPostProcessing->m_sFilePath.toStdString());
    EXPECT_FALSE(box->m_bLoadFailed);
    // Shipped presets load as system presets, which cannot be edited.
    EXPECT_FALSE(box->m_bEditable);
    EXPECT_FALSE(box->m_pPostProcessing->m_vOperators.isEmpty());
    categories.insert(box->m_pPostProcessing->m_sCategory);
  }
  for (const char *key : {"natural", "surreal", "landscape", "architecture", "monochrome", "artistic", "retinex", "glow",
                          "grunge", "micro"})
    EXPECT_TRUE(categories.contains(QLatin1String(key))) << key;
  // The catalogue object is local, so the global pointer to it must not remain after the test.
  PP_SetKnownKernelCatalogue(previous);
}

}  // namespace
