// The HDR merge panel: its start state, sizes, the operator definitions it
// reads, the presets and the operator, parameter and smoothing choices.

#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "engine/core/slots.h"
#include "gui/panels/_qlabel.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "gui/panels/deghost_gradient_label.h"
#include "gui/panels/hdr_presets.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/hosts/merge_hosts.h"
#include "tests/gui/panels/operator_dock_fixture.h"

using namespace OperatorDockTest;

namespace {

using Table = std::vector<float>;

// A slot takes 256 floats, so the table holds 11 slots. The fill of 7 makes any element that
// getParameters() leaves unwritten turn up as non-zero in the checks built on this table.
Table Parameters(const HDROperatorDockWidget &panel) {
  Table table(11 * 256, 7.0f);
  panel.getParameters(table.data());
  return table;
}

// Every value of the table that is not 0, as (index, value).
std::vector<std::pair<int, float>> NonZero(const Table &table) {
  // An index divided by 256 gives the slot and the remainder gives the element in it: index 512 is
  // the first element of slot 2. The comparison with 0 is exact, so a tiny rounding rest would be
  // listed too.
  std::vector<std::pair<int, float>> out;
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (table[static_cast<size_t>(i)] != 0.0f) out.emplace_back(i, table[static_cast<size_t>(i)]);
  return out;
}

// Slider values of an operator's slots 0..4 (-999 for an empty slot).
std::vector<int> SlotValues(const HDROperatorDockWidget &panel, int row) {
  // -999 lies below the lowest slider minimum of the real definitions (-360), so an empty slot
  // cannot be mistaken for a slider value there.
  std::vector<int> values;
  for (int slot = 0; slot < 5; ++slot) {
    const HDRSlider *slider = panel.operatorSlider(row, slot);
    values.push_back(slider ? slider->value() : -999);
  }
  return values;
}

QStringList ComboTexts(const QComboBox &box) {
  QStringList texts;
  for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
  return texts;
}

// The sliders of a page in layout order, by name.
QStringList PageSliders(const HDROperatorDockWidget &panel, int row) {
  // Direct children come back in the order in which they were added to the page, which is what
  // makes this list usable as the layout order. Nested widgets are left out so that inner parts of
  // a slider do not count.
  QStringList names;
  const QWidget *page = panel.m_pParameterStack->widget(row);
  for (const HDRSlider *slider : page->findChildren<HDRSlider *>(QString(), Qt::FindDirectChildrenOnly))
    names << slider->name();
  return names;
}

// Right-clicks the list's viewport at pos, chooses the menu entry named
// choose (when a menu opens) and returns the entries it showed.
QStringList RightClick(QListWidget &list, const QPoint &pos, const QString &choose = QString()) {
  // Returns an empty list when no menu opens. Callers use that to tell "no menu" from "a menu with
  // entries".
  QStringList entries;
  // Queued before the event is sent, because an open menu may hold up sendEvent() in its own event
  // loop, and only a timer already waiting can then act on it. The lambda refers to locals of this
  // function, so it has to run before the return.
  QTimer::singleShot(0, [&] {
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
      // The texts are collected in a pass of their own, before an action is triggered, so the
      // result shows the menu as it opened.
      for (QAction *action : menu->actions()) entries << action->text();
      for (QAction *action : menu->actions())
        if (action->text() == choose) action->trigger();
      // Triggering an action from code does not close the popup. Without this call the menu would
      // stay open and a blocking menu loop would not end.
      menu->close();
    }
  });
  // The position is needed twice: relative to the viewport to find the entry, and in screen
  // coordinates to place the menu.
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list.viewport()->mapToGlobal(pos));
  QApplication::sendEvent(list.viewport(), &event);
  // Runs the timer when no menu loop has done so. Otherwise it would fire later, when the captured
  // locals are gone.
  QApplication::processEvents();
  return entries;
}

// Indexed by operator row, so the order here has to match the order of the operators in the real
// definitions.
const char *const kKernels[17] = {
    "MP_calcPixelHDRaverage",        "MP_calcPixelAIHDR01",           "MP_calcPixelAIHDR02",
    "MP_calcPixelFastHDRentropy",    "MP_calcPixelFastHDRdistance",   "MP_calcPixelFastHDRrgrbgb",
    "MP_calcPixelHDRlumentropy",     "MP_calcPixelHDRlumrgb",         "MP_calcPixelHDRlinear",
    "MP_calcPixelHDRloglinear",      "MP_calcPixelHDRquadriclinear",  "MP_calcPixelHDRsatlig",
    "MP_calcPixelFastHDRabsdist",    "MP_calcPixelHDRdetail",         "MP_calcPixelHDRrgbdetail",
    "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRmaxentropy"};

// Gives these tests their suite name and a base for further fixtures. The panel, window, output
// text and temporary folder they use come from PanelFixture.
class OperatorDock : public PanelFixture {};

}  // namespace

// Buffer 80 decides about row 1 and buffer 81 about row 2. updateNetworkOperators() turns their
// state into hidden list rows, and rows keep their numbers while hidden, so slot and page lookups
// by row still hold.
TEST_F(OperatorDock, MergeOperatorsWithoutTheirNetworksAreNotOffered) {
  HDROperatorDockWidget &p = Build();
  MP_UI_ReleaseAIBuffer(80);
  MP_UI_ReleaseAIBuffer(81);
  // Releasing the buffers does not move the selection. Row 1 stays current until
  // updateNetworkOperators() runs.
  ASSERT_EQ(p.getCurrentOperatorIndex(), 1);
  int updates = 0;
  QObject::connect(&p, &HDROperatorDockWidget::operatorUpdated, [&] { ++updates; });
  p.updateNetworkOperators();
  for (int row = 0; row < 17; ++row) EXPECT_EQ(p.m_pOperatorList->item(row)->isHidden(), row == 1 || row == 2) << row;
  // The current operator was hidden: the first shown one takes its place.
  EXPECT_EQ(p.getCurrentKernelName(), QStringLiteral("MP_calcPixelHDRaverage"));
  EXPECT_EQ(p.m_pParameterStack->currentIndex(), 0);
  EXPECT_EQ(updates, 1);
  // This reset normally ends on row 1. With row 1 hidden it has to end on row 0 instead.
  p.resetAllOperators();
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
  // The start preset pairs the hidden operator: a reset leaves the plain
  // average at its defaults under the custom entry, as the start did, while
  // a preset of a hidden operator chosen gives way to the plain average's.
  p.operatorSlider(0, 2)->setValueRel(0.4f);
  p.ResetPreset();
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 0);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
  EXPECT_EQ(p.operatorSlider(0, 2)->valueRel(), 0.0f);
  // Entry 4 belongs to hidden row 1. The choice therefore ends on row 0, and the box moves on to
  // entry 1, the plain average's own preset, so that box and list agree.
  p.m_pHDRPresetComboBox->setCurrentIndex(4);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 1);

  // With the balanced network loaded its operator is offered again.
  MP_UI_SetAIBuffer(80, 1, 1, 3, 1, 1, 1, 3, 2, 2, 2, 1, 0, 0, 0, 0, 0, 3);
  p.updateNetworkOperators();
  EXPECT_FALSE(p.m_pOperatorList->item(1)->isHidden());
  EXPECT_TRUE(p.m_pOperatorList->item(2)->isHidden());
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
  p.resetAllOperators();
  EXPECT_EQ(p.getCurrentOperatorIndex(), 1);
  // The buffers are not part of the panel and outlive it, so a network left loaded here would
  // change what later tests in the same process see.
  MP_UI_ReleaseAIBuffer(80);
}

// Pins the whole start state with the real definitions. Many later tests rely on it without
// checking again, above all on row 1 being current, on preset 4 and on the default slider values.
TEST_F(OperatorDock, StartsWithOperatorListPresetAndDefaults) {
  HDROperatorDockWidget &p = Build();
  // The output is what was printed during the build, so an empty one means that the definitions
  // were read without an error report.
  EXPECT_TRUE(output.empty()) << output;
  EXPECT_EQ(g_pHDROperatorDock, &p);
  EXPECT_TRUE(IProject::IsRegistered(&p));

  ASSERT_EQ(p.getOperatorCount(), 17);
  EXPECT_EQ(p.m_iOperatorCount, 17u);
  EXPECT_EQ(p.m_OperatorSliders.size(), 17u);
  EXPECT_EQ(p.m_pParameterStack->count(), 17);
  // Seventeen entries plus one spare row. With a row hint of 20 pixels this gives 18 * 20 = 360.
  // The floor of 8 covers a smaller hint, such as the -1 that Qt returns when there is no such
  // row.
  EXPECT_EQ(p.m_pOperatorList->height(), 18 * std::max(8, p.m_pOperatorList->sizeHintForRow(0)));
  for (int row = 0; row < 17; ++row) {
    SCOPED_TRACE(row);
    const QListWidgetItem *item = p.m_pOperatorList->item(row);
    EXPECT_EQ(item->data(Qt::UserRole).toString(), QString::fromLatin1(kKernels[row]));
    // The tint is white with an alpha of 12 out of 255. The remaining rows get the same white with
    // alpha 0, which is invisible.
    const bool tinted = row == 1 || row == 2 || (row >= 6 && row <= 10) || row == 15 || row == 16;
    EXPECT_EQ(item->background().color(), QColor(255, 255, 255, tinted ? 12 : 0));
  }
  EXPECT_EQ(p.getOperatorName(0), QStringLiteral("Durchschnitt"));
  EXPECT_EQ(p.getOperatorName(16), QStringLiteral("Dia-Scan Intensiv"));

  // Row 1 current with its page, its default parameters and preset 4.
  EXPECT_EQ(p.getCurrentOperatorIndex(), 1);
  EXPECT_EQ(p.getCurrentKernelName(), QStringLiteral("MP_calcPixelAIHDR01"));
  EXPECT_EQ(p.m_pParameterStack->currentIndex(), 1);
  EXPECT_EQ(p.m_pParameterGroupBox->title(), QStringLiteral("Ausgewogen (AI)"));
  EXPECT_EQ(p.m_pSmoothingGroupBox->title(), QStringLiteral("Ausgewogen (AI) Glättung"));
  EXPECT_EQ(p.m_pSmoothingComboBox->currentText(), QStringLiteral("weich"));
  EXPECT_EQ(p.m_pHDRPresetComboBox->count(), 57);
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 4);
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentText(), QStringLiteral("HDR Preset AI01 weich"));
  EXPECT_EQ(p.m_pHDRPresetComboBox->itemText(1), QStringLiteral("HDR Preset Durchschintt"));
  // isHidden() is used throughout for panel parts because it reads the widget's own flag.
  // isVisible() would be false for them all as long as the panel itself is not shown.
  EXPECT_TRUE(p.m_pHDRPresetGroupBox->isHidden());

  // Slots 0..4: Radius, Halo-Anpassung, Entrauschung, Nacht-Tag, Glättung.
  const int smoothing[17] = {-999, 20, 20, 20, 20, 50, 50, 50, 50, 50, 50, 50, 0, 50, 50, 0, 25};
  for (int row = 0; row < 17; ++row) {
    SCOPED_TRACE(row);
    const bool halo = row >= 4 && row <= 11;
    const bool nightDay = row >= 1;
    // Row 0 gives {-999, -999, 0, -999, -999}, row 4 gives {-999, 50, 0, 0, 20} and row 12 gives
    // {-999, -999, 0, 0, 0}. Slot 0 has no slider in any of the 17 rows.
    EXPECT_EQ(SlotValues(p, row), (std::vector<int>{-999, halo ? 50 : -999, 0, nightDay ? 0 : -999, smoothing[row]}));
    const QStringList page = row == 0 ? QStringList{"Entrauschung"}
                             : halo   ? QStringList{"Entrauschung", "Glättung", "Nacht-Tag", "Halo-Anpassung"}
                                      : QStringList{"Entrauschung", "Glättung", "Nacht-Tag"};
    // Layout order is not slot order: a full page shows slots 2, 4, 3 and 1 from top to bottom.
    EXPECT_EQ(PageSliders(p, row), page);
  }
  const HDRSlider *nightDay = p.operatorSlider(1, 3);
  EXPECT_EQ(nightDay->minimum(), -360);
  EXPECT_EQ(nightDay->maximum(), 360);
  EXPECT_EQ(nightDay->unit(), QStringLiteral("min"));
  EXPECT_EQ(nightDay->toolTip(), QStringLiteral("<H4><p>tooltip Nacht-Tag</p></H4><p></p>"));

  // Upper sections.
  EXPECT_EQ(p.width(), 367);
  EXPECT_EQ(p.m_pFusionProfileComboBox->currentText(), QStringLiteral("Profil auswählen"));
  // The hidden box holds the fusion mode that the two method buttons stand for: index 1 goes with
  // the second button, index 0 with the first.
  EXPECT_EQ(p.m_pFusionComboBox->currentIndex(), 1);
  EXPECT_TRUE(p.m_pFusionComboBox->isHidden());
  EXPECT_FALSE(p.m_pHDRMode1Button->isChecked());
  EXPECT_TRUE(p.m_pHDRMode2Button->isChecked());
  EXPECT_TRUE(p.m_pHDRModeLightProtectButton->isChecked());
  EXPECT_EQ(p.m_pFusionMetricComboBox->count(), 7);
  EXPECT_EQ(p.m_pFusionMetricComboBox->currentText(), QStringLiteral("Metrik: Tageslicht"));
  EXPECT_TRUE(p.m_pHDRFusionSumButton1->isChecked());
  EXPECT_FALSE(p.m_pHDRFusionSumButton2->isChecked());
  EXPECT_FALSE(p.m_pHDRFusionSumButton3->isChecked());
  EXPECT_FALSE(p.m_pHDRFusionSumButtonSharpen->isChecked());
  EXPECT_TRUE(p.m_pBWCheckBox->isChecked());
  for (QPushButton *b : {p.m_pExportLRButton, p.m_pExportPSButton, p.m_pExportPSEButton, p.m_pExportCancelButton})
    EXPECT_TRUE(b->isHidden());

  // Deghosting.
  EXPECT_TRUE(p.m_pDeGhostGroupBox->isCheckable());
  EXPECT_TRUE(p.m_pDeGhostGroupBox->isChecked());
  EXPECT_FALSE(p.m_pDeGhostLocalCheckBox->isChecked());
  EXPECT_EQ(p.m_pDeGhostLocalComboBox->currentText(), QStringLiteral("Menschen/Tiere"));
  EXPECT_FALSE(p.m_pDeGhostLocalComboBox->isEnabled());
  // The intensity starts at its default like its twin in the loading
  // options: at 0 deghosting switched on here would change nothing.
  EXPECT_EQ(p.m_pDeGhostBlendSlider->value(), 100);
  EXPECT_EQ(p.m_pDeGhostBlendSlider->defaultValue(), 100);
  EXPECT_EQ(p.m_pDeGhostSlider->value(), 50);
  EXPECT_FALSE(p.m_pDeGhostPanoramaCheckBox->isChecked());
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->currentIndex(), 1);
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->currentText(), QStringLiteral("DeGhostGradient Vollständig"));
  // The index in the box is not the gradient number. Index 0 carries -1, index 1 carries 0, index
  // 2 is a separator and the last index, 25, carries 18, so code has to read the item data.
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->currentData().toInt(), 0);
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->itemData(0).toInt(), -1);
  EXPECT_TRUE(p.m_pDeGhostGradientComboBox->itemText(2).isEmpty());
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->itemData(2, Qt::AccessibleDescriptionRole).toString(),
            QStringLiteral("separator"));
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->count(), 26);
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->itemData(25).toInt(), 18);
  for (GUI::CPushButton *b : {p.m_pDeGhostGradientButton1, p.m_pDeGhostGradientButton4, p.m_pDeGhostGradientButton8}) {
    EXPECT_TRUE(b->isCheckable());
    EXPECT_FALSE(b->isChecked());
  }
  EXPECT_EQ(p.m_pDeGhostGradientButton8->toolTip(),
            QStringLiteral("<H4><p>tooltip deGhostGradientButton8</p></H4><p></p>"));
  EXPECT_EQ(p.m_pDeGhostGradientSlider->value(), 50);
  EXPECT_EQ(p.m_pDeGhostGradientMinimumSlider->value(), 0);

  // Depth map and dynamic range.
  EXPECT_TRUE(p.m_pDepthmapGroupBox->isHidden());
  EXPECT_FALSE(p.m_pDepthmapInvertButton->isChecked());
  EXPECT_EQ(p.m_pDepthmapSmoothSlider->value(), 50);
  EXPECT_EQ(p.m_pDepthmapErodeSlider->value(), 0);
  EXPECT_EQ(p.m_pSigmoidSlider->value(), 0);
  EXPECT_EQ(p.m_pSigmoidSlider->defaultValue(), 0);
  // The curve: its ramp-filled area reaches the bottom-right corner, the top
  // left stays background.
  const QImage curve = p.m_pSigmoidGraphLabel->pixmap().toImage();
  // A hard stop, because the pixel reads below at (315, 209) would lie outside a smaller image.
  ASSERT_EQ(curve.size(), QSize(316, 210));
  EXPECT_GT(qGray(curve.pixel(315, 209)), 200);
  EXPECT_NE(curve.pixel(315, 209), curve.pixel(1, 1));
  EXPECT_TRUE(p.m_pDynamicRangeLabel->isHidden());

  // Nothing reached the main window while the panel was built.
  EXPECT_EQ(window->updated, 0);
  EXPECT_EQ(window->forced, 0);
  // ...but its signals do reach it afterwards.
  p.m_pOperatorList->setCurrentRow(3);
  p.m_pBWCheckBox->click();
  EXPECT_EQ(window->updated, 1);
  EXPECT_EQ(window->forced, 1);
}

TEST_F(OperatorDock, GoneWithItsGlobalPointerAndMergeSource) {
  Build();
  // Destroying the panel has to clear the global pointer and detach it as a source of merge
  // settings, since a snapshot can be taken when no panel exists.
  panel.reset();
  EXPECT_EQ(g_pHDROperatorDock, nullptr);
  // The merge reads its defaults again.
  const SMergeSettings s = TakeMergeSettingsSnapshot();
  // These values differ from what a live panel reports at its start (mode 1, light protection and
  // weighting on), so settings still read from the destroyed panel would show up here.
  EXPECT_EQ(s.FusionMode, 0);
  EXPECT_FALSE(s.LightProtect);
  EXPECT_FALSE(s.WeighedBW);
}

TEST_F(OperatorDock, MergeReadsTheRealControls) {
  HDROperatorDockWidget &p = Build();
  SMergeSettings s = TakeMergeSettingsSnapshot();
  EXPECT_EQ(s.FusionMode, 1);
  EXPECT_EQ(s.FusionMetric, 0);
  EXPECT_TRUE(s.LightProtect);
  EXPECT_TRUE(s.FusionSum1);
  EXPECT_FALSE(s.FusionSum2 || s.FusionSum3 || s.FusionSharp || s.DepthMapInvert);
  // The slider stands at value 0, yet the merge gets 0.5: it reads the position within the
  // slider's range, not the displayed number. At the upper end it gets 1.0, as checked further
  // down.
  EXPECT_FLOAT_EQ(s.Compression, 0.5f);
  EXPECT_TRUE(s.WeighedBW);
  // The count is not the number of buttons pressed: the first button alone yields 2, and the third
  // alone yields 4 below.
  EXPECT_EQ(s.SumCount(), 2);

  p.m_pFusionComboBox->setCurrentIndex(0);
  p.m_pFusionMetricComboBox->setCurrentIndex(5);
  p.m_pHDRModeLightProtectButton->setChecked(false);
  p.m_pHDRFusionSumButton1->setChecked(false);
  p.m_pHDRFusionSumButton3->setChecked(true);
  p.m_pHDRFusionSumButtonSharpen->setChecked(true);
  p.m_pDepthmapInvertButton->setChecked(true);
  p.m_pSigmoidSlider->setValueRel(1.0f);
  p.m_pBWCheckBox->setChecked(false);
  // The settings are a snapshot, so they have to be taken again after the controls have changed.
  // The earlier values in s do not follow.
  s = TakeMergeSettingsSnapshot();
  EXPECT_EQ(s.FusionMode, 0);
  EXPECT_EQ(s.FusionMetric, 5);
  EXPECT_FALSE(s.LightProtect);
  EXPECT_EQ(s.SumCount(), 4);
  EXPECT_TRUE(s.FusionSharp);
  EXPECT_TRUE(s.DepthMapInvert);
  EXPECT_FLOAT_EQ(s.Compression, 1.0f);
  EXPECT_FALSE(s.WeighedBW);
}

// ---- sizes ----

TEST_F(OperatorDock, SizesFollowTheScreenWidth) {
  struct Case {
    int screen;
    int dock;
    QSize curve;
    QSize gradient;
    int comboHeight;
    QSize mode;          // each of the two method buttons
    QSize lightProtect;  // always 32 wide, as high as the method buttons
  };
  // The widths sit on both sides of the two limits: 2559 and 2560, 3839 and 3840. In each row the
  // curve is as wide as two method buttons, the light protection button and 12 pixels: 136 + 136 +
  // 32 + 12 = 316, and 221 + 221 + 32 + 12 = 486.
  const Case cases[] = {
      {1920, 367, {316, 210}, {74, 77}, 24, {136, 32}, {32, 32}},
      {2559, 367, {316, 210}, {74, 77}, 24, {136, 32}, {32, 32}},
      {2560, 437, {386, 262}, {74, 77}, 24, {171, 32}, {32, 32}},
      {3839, 437, {386, 262}, {74, 77}, 24, {171, 32}, {32, 32}},
      {3840, 542, {486, 337}, {90, 93}, 32, {221, 40}, {32, 40}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.screen);
    // The order matters: the old panel goes first, then its window, then the new screen width is
    // set, and only then are window and panel built again. Sizes are checked on a fresh panel, not
    // on one that was resized.
    panel.reset();
    window.reset();
    screen = std::make_unique<ScreenWidthScope>(c.screen);
    window = std::make_unique<CountingWindow>();
    HDROperatorDockWidget &p = Build();
    EXPECT_EQ(p.width(), c.dock);
    EXPECT_EQ(p.m_pSigmoidGraphLabel->size(), c.curve);
    EXPECT_EQ(p.m_pSigmoidGraphLabel->pixmap().size(), c.curve);
    EXPECT_EQ(p.m_pDeGhostGradientLabel->size(), c.gradient);
    EXPECT_EQ(p.m_pHDRPresetComboBox->height(), c.comboHeight);
    EXPECT_EQ(p.m_pDeGhostOptimizeButton->width(), c.curve.width());
    EXPECT_EQ(p.m_pHDRMode1Button->size(), c.mode);
    EXPECT_EQ(p.m_pHDRMode2Button->size(), c.mode);
    EXPECT_EQ(p.m_pHDRModeLightProtectButton->size(), c.lightProtect);
  }
}

// ---- the operator definitions ----

TEST_F(OperatorDock, DefinitionsListOnlyShownOperatorsAndKeepRowsAligned) {
  const QByteArray one = Parameter(" order=\"0\"", "N");
  struct Case {
    const char *name;
    QByteArray hidden;  // attributes of the operator between A and C
  };
  const Case cases[] = {
      {"invisible", " visible=\"0\""},
      {"newer version", " version=\"201\""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The three defaults differ so that a shift is visible: were B to keep a place in only one of
    // the structures, row 1 would show slider "b" or the value 20 instead of "c" and 30.
    const QString path = Write(Document(Operator("A", " whiteopacity=\"30\"", Parameter(" default=\"0.1\"", "a")) +
                                        Operator("B", c.hidden, Parameter(" default=\"0.2\"", "b")) +
                                        Operator("C", "", Parameter(" default=\"0.3\"", "c"))));
    HDROperatorDockWidget &p = Build(path);
    ASSERT_EQ(p.getOperatorCount(), 2);
    EXPECT_EQ(p.m_OperatorSliders.size(), 2u);
    EXPECT_EQ(p.m_pParameterStack->count(), 2);
    EXPECT_EQ(p.getOperatorName(1), QStringLiteral("C"));
    EXPECT_EQ(p.m_pOperatorList->item(1)->data(Qt::UserRole).toString(), QStringLiteral("K_C"));
    // The whiteopacity attribute is used directly as the alpha of the row's background.
    EXPECT_EQ(p.m_pOperatorList->item(0)->background().color().alpha(), 30);
    EXPECT_EQ(PageSliders(p, 1), QStringList{"c"});
    EXPECT_EQ(p.operatorSlider(1, 0)->value(), 30);
    EXPECT_EQ(p.operatorSlider(0, 0)->value(), 10);
    // Two operators: row 1 is current after construction.
    EXPECT_EQ(p.getCurrentOperatorIndex(), 1);
  }
  // version 200 is still listed.
  HDROperatorDockWidget &p = Build(Write(Document(Operator("A", " version=\"200\"", one))));
  EXPECT_EQ(p.getOperatorCount(), 1);
  // There is no row 1 to start on when only one operator is listed, so row 0 becomes current.
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
}

TEST_F(OperatorDock, DefinitionsMakeSlidersOnlyForVisibleSliderParameters) {
  // Slots 0..5: a knob, an invisible one, two of order 1 (document order),
  // one of order 0, one whose order equals the parameter count.
  const QByteArray parameters = Parameter(" type=\"knob\" order=\"0\" default=\"0.9\"", "knob") +
                                Parameter(" visible=\"0\" order=\"0\" default=\"0.9\"", "hidden") +
                                Parameter(" order=\"1\" default=\"0.4\" grating=\"0.0\"", "first") +
                                Parameter(" order=\"1\" default=\"0.6\" grating=\"5\"", "second") +
                                Parameter(" order=\"0\" default=\"1\" min=\"-10\" max=\"10\"", "top") +
                                Parameter(" order=\"6\" default=\"0.9\"", "never");
  HDROperatorDockWidget &p = Build(Write(Document(Operator("A", "", parameters))));
  ASSERT_EQ(p.getOperatorCount(), 1);
  // Sorted by order, ties in document order: "top" comes last of the three in the document but has
  // order 0, so it leads, and "first" precedes "second" because both have order 1.
  EXPECT_EQ(PageSliders(p, 0), (QStringList{"top", "first", "second"}));
  // Slot numbers count every parameter in the document, also those that get no slider. That is why
  // "first" is slot 2 and not slot 0, and why the kernel finds its values at fixed places.
  EXPECT_EQ(p.operatorSlider(0, 0), nullptr);
  EXPECT_EQ(p.operatorSlider(0, 1), nullptr);
  // Six parameters allow orders 0 to 5. Order 6 is never reached, so this parameter keeps its slot
  // but gets no slider.
  EXPECT_EQ(p.operatorSlider(0, 5), nullptr);
  // A grating of 0 would leave no step to snap to, so the step becomes 1. The grating of 5 below
  // is taken as it is.
  EXPECT_EQ(p.operatorSlider(0, 2)->snapStep(), 1);
  EXPECT_EQ(p.operatorSlider(0, 3)->snapStep(), 5);
  // A default of 1 is a fraction of the range and not a value: on -10 to 10 it lands at the upper
  // end, 10.
  EXPECT_EQ(p.operatorSlider(0, 4)->value(), 10);

  // Rows of empty slots read 0, not the parameter's default.
  const Table table = Parameters(p);
  // The slots with sliders start at 512, 768 and 1024. The default of 0.9 given for the knob, the
  // hidden and the never reached parameter must not appear.
  EXPECT_EQ(NonZero(table), (std::vector<std::pair<int, float>>{{2 * 256, 0.4f}, {3 * 256, 0.6f}, {4 * 256, 1.0f}}));
}

TEST_F(OperatorDock, DefinitionsReadNonNumbersAsZeroAndIgnoreParametersPastTheEleventh) {
  QByteArray parameters = Parameter(" min=\"low\" max=\"x\" default=\"half\" grating=\"fine\"", "p0");
  // Adds p1 to p11 after p0, which makes twelve parameters for eleven slots.
  for (int k = 1; k < 12; ++k) parameters += Parameter(" order=\"" + QByteArray::number(k) + "\"", "p" + QByteArray::number(k));
  HDROperatorDockWidget &p = Build(Write(Document(
      Operator("A", " version=\"new\" whiteopacity=\"bright\"", parameters))));
  ASSERT_EQ(p.getOperatorCount(), 1);  // a version that is no number reads 0
  EXPECT_EQ(p.m_pOperatorList->item(0)->background().color().alpha(), 0);
  const HDRSlider *odd = p.operatorSlider(0, 0);
  ASSERT_NE(odd, nullptr);
  // Both limits read 0, so the range is empty. Asking such a slider for its fraction has to give 0
  // and must not divide by the width of the range.
  EXPECT_EQ(odd->minimum(), 0);
  EXPECT_EQ(odd->maximum(), 0);
  EXPECT_EQ(odd->snapStep(), 1);
  EXPECT_EQ(odd->valueRel(), 0.0f);
  // Eleven slots, eleven sliders; the twelfth parameter has no slot.
  EXPECT_EQ(PageSliders(p, 0).size(), 11);
  EXPECT_FALSE(PageSliders(p, 0).contains("p11"));
  EXPECT_EQ(p.operatorSlider(0, 11), nullptr);
}

TEST_F(OperatorDock, MalformedOrMissingDefinitionsStillBuildThePanel) {
  // The inner element is still open when the outer one is closed on the fourth line, which is the
  // line number expected in the message.
  HDROperatorDockWidget &bad = Build(Write("<?xml version=\"1.0\"?>\n<operators>\n<operator name=\"A\">\n</operators>\n"));
  const std::string prefix = "ERROR in HDROperators.xml: ";
  // rfind() with position 0 can only match at the start, so this checks that the output begins
  // with the prefix.
  EXPECT_EQ(output.rfind(prefix, 0), 0u) << output;
  EXPECT_NE(output.find(" at line 4 column "), std::string::npos) << output;
  // One newline means one report: a broken file must not produce a series of follow-up messages.
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  // Construction went on with what the parser had read.
  EXPECT_EQ(bad.m_pParameterStack->count(), bad.getOperatorCount());
  EXPECT_EQ(g_pHDROperatorDock, &bad);

  HDROperatorDockWidget &p = Build(folder.filePath(QStringLiteral("absent.xml")));
  // An absent file gives an empty panel without any message, unlike a malformed one.
  EXPECT_TRUE(output.empty()) << output;
  EXPECT_EQ(p.getOperatorCount(), 0);
  EXPECT_EQ(p.m_iOperatorCount, 0u);
  EXPECT_EQ(p.m_pParameterStack->count(), 0);
  EXPECT_EQ(p.getCurrentOperatorIndex(), -1);
  EXPECT_TRUE(p.getCurrentKernelName().isEmpty());
  // The table was filled with 7 beforehand, so an empty result means that the zeros are written
  // even when no operator is current. A caller never gets leftovers.
  EXPECT_TRUE(NonZero(Parameters(p)).empty());
  // The custom entry has no operator behind it, so it is listed even when there are no operators.
  EXPECT_EQ(ComboTexts(*p.m_pHDRPresetComboBox), QStringList{"HDR Preset custom"});
  EXPECT_EQ(g_pHDROperatorDock, &p);
  // Operations on rows that do not exist change nothing.
  p.selectOperator(0);
  p.resetOperatorParameters(0);
  p.ResetPreset();
  p.comboBoxIndexChanged(4);
  p.smoothingSelected(2);
  EXPECT_EQ(p.getCurrentOperatorIndex(), -1);
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 0);
}

// ---- presets ----

TEST(OperatorPresets, ListingFollowsTheOperatorCount) {
  // The count is made of the custom entry and the presets whose operator row exists: none of them
  // for 0 operators, 17 for 5 and 56 for 17.
  EXPECT_EQ(HDRPresetListedCount(17), 57);
  EXPECT_EQ(HDRPresetListedCount(0), 1);
  EXPECT_EQ(HDRPresetListedCount(5), 18);
  // Sorted by operator row, so the listed entries are always the first ones.
  for (int i = 2; i < kHDRPresetCount; ++i) EXPECT_LE(g_HDRPresetTable[i - 1].op, g_HDRPresetTable[i].op) << i;
  // Operator rows are stored as floats in the table, hence the comparison with 16.0f.
  EXPECT_EQ(g_HDRPresetTable[56].op, 16.0f);
  EXPECT_STREQ(g_HDRPresetTable[56].name, "HDR Preset MaxEntropie sehr weich");
  // Indices outside the table count as the custom entry.
  for (int index : {-1, 57, 1000}) EXPECT_EQ(HDRPresetOperatorRow(index), -1) << index;
}

TEST_F(OperatorDock, FiveOperatorsListPresetsUpToRowFour) {
  QByteArray operators;
  for (const char *name : {"A", "B", "C", "D", "E"}) operators += Operator(name, "", Parameter(""));
  HDROperatorDockWidget &p = Build(Write(Document(operators)));
  ASSERT_EQ(p.m_pHDRPresetComboBox->count(), 18);
  // The last listed entry belongs to row 4, the highest row that five operators have.
  EXPECT_EQ(p.m_pHDRPresetComboBox->itemText(17), QStringLiteral("HDR Preset LumDist sehr weich"));
}

TEST_F(OperatorDock, CustomPresetChangesNothing) {
  HDROperatorDockWidget &p = Build();
  // selectOperator() leaves the preset box on entry 4, and setValueRel() moves the slider without
  // a signal. Choosing entry 0 below is therefore a real index change that the panel has to
  // handle, not a call without effect.
  p.selectOperator(5);
  p.operatorSlider(5, 4)->setValueRel(0.9f);
  const std::vector<int> before = SlotValues(p, 5);
  QSignalSpy updated(&p, SIGNAL(operatorUpdated()));
  QSignalSpy forced(&p, SIGNAL(operatorUpdatedForced()));
  p.m_pHDRPresetComboBox->setCurrentIndex(0);
  EXPECT_EQ(SlotValues(p, 5), before);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 5);
  EXPECT_EQ(updated.count() + forced.count(), 0);
}

TEST_F(OperatorDock, PresetSetsItsOperatorAndMovesTheList) {
  HDROperatorDockWidget &p = Build();
  // Both sliders are moved away from what preset 4 holds (0 and 20), so the values found later can
  // only come from applying the preset.
  p.operatorSlider(1, 4)->setValueRel(0.5f);
  p.operatorSlider(1, 2)->setValueRel(0.7f);
  p.m_pOperatorList->setCurrentRow(5);
  ASSERT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 0);  // the move broke the match
  QSignalSpy updated(&p, SIGNAL(operatorUpdated()));
  p.m_pHDRPresetComboBox->setCurrentIndex(4);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 1);
  EXPECT_EQ(p.m_pParameterStack->currentIndex(), 1);
  EXPECT_EQ(SlotValues(p, 1), (std::vector<int>{-999, -999, 0, 0, 20}));
  EXPECT_EQ(p.m_pSmoothingComboBox->currentText(), QStringLiteral("weich"));
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 4);
  EXPECT_FALSE(p.presetDiffers());
  // Once for the operator change, once for the preset.
  EXPECT_EQ(updated.count(), 2);

  // The same operator: emitted once.
  p.m_pHDRPresetComboBox->setCurrentIndex(5);
  EXPECT_EQ(updated.count(), 3);
  EXPECT_EQ(SlotValues(p, 1), (std::vector<int>{-999, -999, 10, 0, 50}));
}

TEST_F(OperatorDock, MovingASliderLeavesThePresetForGood) {
  HDROperatorDockWidget &p = Build();
  HDRSlider *denoise = p.operatorSlider(1, 2);
  QSignalSpy updated(&p, SIGNAL(operatorUpdated()));
  // The inner slider is moved because this sends the change signals that the panel reacts to.
  // setValueRel() would change the value without the panel noticing.
  denoise->slider()->setValue(30);  // as the user moves it
  EXPECT_EQ(updated.count(), 1);
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 0);
  EXPECT_TRUE(p.presetDiffers());
  denoise->slider()->setValue(0);
  // The values match preset 4 again, yet the box stays on the custom entry: a match is not
  // searched for after a slider has moved.
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 0);
  EXPECT_EQ(updated.count(), 2);
}

TEST_F(OperatorDock, ResetPresetAppliesEntryFour) {
  HDROperatorDockWidget &p = Build();
  p.m_pOperatorList->setCurrentRow(7);
  ASSERT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 0);
  // Row 1 is not current at this point. The reset has to set its sliders as well as go back to it.
  p.operatorSlider(1, 4)->setValueRel(1.0f);
  p.ResetPreset();
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 4);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 1);
  EXPECT_EQ(p.operatorSlider(1, 4)->value(), 20);
  // Shown already, it is applied again over a slider moved silently.
  p.operatorSlider(1, 4)->setValueRel(1.0f);
  p.ResetPreset();
  // The box already shows entry 4, so setting the index alone would send no change signal. The
  // reset has to apply the values itself.
  EXPECT_EQ(p.operatorSlider(1, 4)->value(), 20);
}

TEST_F(OperatorDock, PresetIndicesFromOutsideNeverLeaveTheTable) {
  QByteArray operators;
  for (const char *name : {"A", "B", "C", "D", "E"}) operators += Operator(name, "", Parameter(""));
  {
    HDROperatorDockWidget &five = Build(Write(Document(operators)));
    // Entries beyond the listed 18 (or beyond the table, or none) are the
    // custom entry: nothing is set, nothing emitted.
    QSignalSpy updated(&five, SIGNAL(operatorUpdated()));
    // 18 is the first entry not listed for five operators, 30 and 56 exist in the table but belong
    // to rows this panel lacks, and 57 is the first index past the table.
    for (int index : {-1, 18, 30, 56, 57, 1000, INT_MIN, INT_MAX}) {
      SCOPED_TRACE(index);
      five.comboBoxIndexChanged(index);
      EXPECT_EQ(five.getCurrentOperatorIndex(), 1);
      EXPECT_EQ(five.operatorSlider(1, 0)->value(), 50);
    }
    EXPECT_EQ(updated.count(), 0);
    five.m_pHDRPresetComboBox->setCurrentIndex(-1);
    // An empty selection counts as differing from a preset, just like the custom entry.
    EXPECT_TRUE(five.presetDiffers());
  }

  // Operator rows out of range reach no slot block.
  HDROperatorDockWidget &p = Build();
  // 17 is the first row past the end. The extreme values would overflow if a row were multiplied
  // to a slot position before being checked.
  for (int row : {-1, 17, 18, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(row);
    p.resetOperatorParameters(row);
    p.selectOperator(row);
    EXPECT_EQ(p.operatorSlider(row, 0), nullptr);
    EXPECT_TRUE(p.getOperatorName(row).isEmpty());
    EXPECT_EQ(p.getCurrentOperatorIndex(), 1);
  }
  // Valid slots run from 0 to 10. A slot outside must give null even for a valid row, or the
  // lookup would slip into the neighbouring row's block.
  EXPECT_EQ(p.operatorSlider(1, -1), nullptr);
  EXPECT_EQ(p.operatorSlider(1, 11), nullptr);
}

// ---- operator choice ----

TEST_F(OperatorDock, SelectOperatorEmitsNothingAndKeepsThePreset) {
  HDROperatorDockWidget &p = Build();
  QSignalSpy updated(&p, SIGNAL(operatorUpdated()));
  // The list's own signal is watched too: the row is changed without it, so other listeners to the
  // list are not told either.
  QSignalSpy rows(p.m_pOperatorList, SIGNAL(currentRowChanged(int)));
  p.selectOperator(9);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 9);
  EXPECT_EQ(p.m_pParameterStack->currentIndex(), 9);
  EXPECT_EQ(p.m_pParameterGroupBox->title(), QStringLiteral("logarithmische Luminanz"));
  EXPECT_EQ(p.m_pSmoothingGroupBox->title(), QStringLiteral("logarithmische Luminanz Glättung"));
  EXPECT_EQ(p.m_pSmoothingComboBox->currentText(), QStringLiteral("weich"));
  // Entry 4 belongs to row 1 and no longer fits row 9, but this call leaves the box alone.
  // Choosing a row in the list, in contrast, switches the box to the custom entry.
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 4);
  EXPECT_EQ(updated.count() + rows.count(), 0);
  EXPECT_EQ(p.getCurrentKernelName(), QStringLiteral("MP_calcPixelHDRloglinear"));
}

TEST_F(OperatorDock, EachOperatorReactionEmitsOperatorUpdatedOnce) {
  HDROperatorDockWidget &p = Build();
  QSignalSpy updated(&p, SIGNAL(operatorUpdated()));
  QSignalSpy forced(&p, SIGNAL(operatorUpdatedForced()));
  struct Case {
    const char *name;
    std::function<void()> act;
    int updated;
    int forced;
  };
  // The cases run in sequence on one panel, each from the state the last one left: row 6 is chosen
  // first and the slider, double click and smoothing cases act on it. Entry 22 also belongs to row
  // 6; with another operator's entry, the row change would add a second signal.
  const Case cases[] = {
      {"list row", [&] { p.m_pOperatorList->setCurrentRow(6); }, 1, 0},
      {"slider", [&] { p.operatorSlider(6, 1)->slider()->setValue(70); }, 1, 0},
      {"double click", [&] { emit p.m_pOperatorList->itemDoubleClicked(p.m_pOperatorList->item(6)); }, 1, 0},
      {"smoothing step", [&] { p.m_pSmoothingComboBox->setCurrentIndex(2); }, 1, 0},
      {"preset", [&] { p.m_pHDRPresetComboBox->setCurrentIndex(22); }, 1, 0},
      {"black and white point", [&] { p.m_pBWCheckBox->click(); }, 0, 1},
      {"select", [&] { p.selectOperator(2); }, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Both spies are emptied before each action, so the expected numbers are those of that action
    // alone.
    updated.clear();
    forced.clear();
    c.act();
    EXPECT_EQ(updated.count(), c.updated);
    EXPECT_EQ(forced.count(), c.forced);
  }
}

TEST_F(OperatorDock, DoubleClickResetsTheClickedOperatorOnly) {
  HDROperatorDockWidget &p = Build();
  p.selectOperator(3);
  p.operatorSlider(3, 2)->setValueRel(0.8f);
  p.operatorSlider(7, 2)->setValueRel(0.8f);
  p.operatorSlider(7, 1)->setValueRel(0.1f);
  // Emitting the list's signal stands in for the mouse. The panel gets the item that was hit,
  // which need not be the current one.
  emit p.m_pOperatorList->itemDoubleClicked(p.m_pOperatorList->item(7));
  EXPECT_EQ(SlotValues(p, 7), (std::vector<int>{-999, 50, 0, 0, 50}));
  EXPECT_EQ(p.operatorSlider(3, 2)->value(), 80);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 3);
}

TEST_F(OperatorDock, ContextMenuResetsTheEntryUnderTheCursor) {
  HDROperatorDockWidget &p = Build();
  // The list needs a shown window here: entry positions and the mapping to the screen depend on a
  // finished layout, hence also the wait below.
  window->addDockWidget(Qt::RightDockWidgetArea, &p);
  window->resize(1200, 1400);
  window->show();
  p.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  p.selectOperator(3);
  p.operatorSlider(3, 4)->setValueRel(0.9f);
  p.operatorSlider(7, 4)->setValueRel(0.9f);
  QListWidget &list = *p.m_pOperatorList;

  // The list is exactly as tall as its entries plus one row: below the last
  // entry there is empty space, where no menu opens.
  const QPoint below(10, list.visualItemRect(list.item(16)).bottom() + 4);
  // Makes sure that the point really misses all entries. Otherwise the empty menu result would
  // prove nothing.
  ASSERT_EQ(list.itemAt(below), nullptr);
  EXPECT_TRUE(RightClick(list, below).isEmpty());

  QSignalSpy updated(&p, SIGNAL(operatorUpdated()));
  EXPECT_EQ(RightClick(list, list.visualItemRect(list.item(7)).center(), QStringLiteral("zurücksetzen")),
            QStringList{"zurücksetzen"});
  EXPECT_EQ(p.operatorSlider(7, 4)->value(), 50);
  EXPECT_EQ(p.operatorSlider(3, 4)->value(), 90);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 3);
  // A reset reports once even when the operator that was reset is not the current one.
  EXPECT_EQ(updated.count(), 1);
}

TEST_F(OperatorDock, ResetAllOperatorsSelectsRowOneQuietly) {
  HDROperatorDockWidget &p = Build();
  p.operatorSlider(1, 4)->setValueRel(1.0f);
  p.operatorSlider(12, 2)->setValueRel(1.0f);
  p.m_pSigmoidSlider->setValueRel(1.0f);
  // Row 1 is current already. Selecting it again makes the smoothing box read the slider, which
  // setValueRel() had moved without telling it.
  p.selectOperator(1);
  ASSERT_EQ(p.m_pSmoothingComboBox->currentText(), QStringLiteral("individuell"));
  p.resetAllOperators();
  EXPECT_EQ(p.operatorSlider(1, 4)->value(), 20);
  EXPECT_EQ(p.operatorSlider(12, 2)->value(), 0);
  // The reset covers the dynamic range slider too, although that one belongs to no operator.
  EXPECT_EQ(p.m_pSigmoidSlider->value(), 0);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 1);
  // The row did not change, the smoothing shortcut follows the reset all the same.
  EXPECT_EQ(p.m_pSmoothingComboBox->currentText(), QStringLiteral("weich"));
}

// ---- smoothing ----

TEST_F(OperatorDock, SmoothingStepsFollowTheOperator) {
  HDROperatorDockWidget &p = Build();
  p.selectOperator(0);
  // Row 0 has no slider in slot 4, so there is nothing a step could set: the box keeps its single
  // entry and is disabled.
  EXPECT_EQ(ComboTexts(*p.m_pSmoothingComboBox), QStringList{"individuell"});
  EXPECT_FALSE(p.m_pSmoothingComboBox->isEnabled());

  struct Case {
    int row;
    int smoothing;  // slider value of slot 4
    const char *shown;
  };
  // The value behind a step depends on the operator. 75 is "weich" in row 16 but "sehr weich" in
  // row 11, and 10 is "normal" in row 12 but "scharf" in row 14. Values that match no step, such
  // as 33 or 48, show "individuell".
  const Case cases[] = {
      {5, 33, "individuell"}, {5, 25, "normal"}, {5, 100, "sehr weich"}, {1, 0, "scharf"},
      {12, 10, "normal"},     {16, 75, "weich"}, {11, 75, "sehr weich"}, {15, 25, "normal"},
      {14, 10, "scharf"},     {3, 48, "individuell"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row);
    SCOPED_TRACE(c.smoothing);
    // The slider is set without signals, so only the selectOperator() call after it brings the box
    // up to date.
    p.operatorSlider(c.row, 4)->setValueSilently(c.smoothing);
    p.selectOperator(c.row);
    EXPECT_TRUE(p.m_pSmoothingComboBox->isEnabled());
    EXPECT_EQ(ComboTexts(*p.m_pSmoothingComboBox),
              (QStringList{"individuell", "scharf", "normal", "weich", "sehr weich"}));
    EXPECT_EQ(p.m_pSmoothingComboBox->currentText(), QString::fromUtf8(c.shown));
  }
}

TEST_F(OperatorDock, SmoothingStepSetsTheSliderAndLeavesThePreset) {
  HDROperatorDockWidget &p = Build();
  p.selectOperator(16);
  QSignalSpy updated(&p, SIGNAL(operatorUpdated()));
  QSignalSpy presets(p.m_pHDRPresetComboBox, SIGNAL(currentIndexChanged(int)));
  p.m_pSmoothingComboBox->setCurrentIndex(3);
  // Index 3 is "weich", which means 75 for row 16, the same pair as in the test above.
  EXPECT_EQ(p.operatorSlider(16, 4)->value(), 75);
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 0);
  EXPECT_EQ(presets.count(), 0);  // set with its signals blocked
  EXPECT_EQ(updated.count(), 1);

  // "individuell" changes nothing.
  p.smoothingSelected(0);
  EXPECT_EQ(p.operatorSlider(16, 4)->value(), 75);
  EXPECT_EQ(updated.count(), 1);
}

TEST_F(OperatorDock, SmoothingWithoutASmoothingSlot) {
  // Slot 4 is invisible: "individuell" stays, a step changes no slider.
  QByteArray parameters;
  // All five parameters keep their slots. Slot 4 exists in the table but has no slider, which is
  // the case to be tested.
  for (int k = 0; k < 5; ++k)
    parameters += Parameter(k == 4 ? " visible=\"0\" order=\"4\"" : " order=\"" + QByteArray::number(k) + "\"",
                            "p" + QByteArray::number(k));
  HDROperatorDockWidget &p = Build(Write(Document(Operator("A", "", parameters) + Operator("B", "", parameters))));
  // Two operators are defined so that the start on row 1 applies, as with the real definitions.
  ASSERT_EQ(p.getCurrentOperatorIndex(), 1);
  EXPECT_EQ(p.m_pSmoothingComboBox->currentIndex(), 0);
  const Table before = Parameters(p);
  QSignalSpy updated(&p, SIGNAL(operatorUpdated()));
  p.smoothingSelected(2);
  EXPECT_EQ(Parameters(p), before);
  // The step is still reported although no slider changed. A caller cannot take the signal as
  // proof of new values.
  EXPECT_EQ(updated.count(), 1);
}

// ---- what the main window takes ----

TEST_F(OperatorDock, ParameterTableHoldsTheCurrentOperatorsFractions) {
  HDROperatorDockWidget &p = Build();
  p.selectOperator(0);
  p.operatorSlider(0, 2)->setValueRel(0.25f);
  // Only slot 2 shows up, at index 512. The table carries the current operator alone, and its
  // sliders in other rows do not leak in.
  EXPECT_EQ(NonZero(Parameters(p)), (std::vector<std::pair<int, float>>{{2 * 256, 0.25f}}));

  for (int row = 1; row < 17; ++row) {
    SCOPED_TRACE(row);
    p.selectOperator(row);
    const Table table = Parameters(p);
    for (int k = 0; k < 11; ++k) {
      const HDRSlider *slider = p.operatorSlider(row, k);
      EXPECT_EQ(table[static_cast<size_t>(k) * 256], slider ? slider->valueRel() : 0.0f) << k;
      // Only the first of a slot's 256 elements carries the fraction and the rest are 0. A hard
      // stop here avoids hundreds of failures from one wrong block.
      for (int e = 1; e < 256; ++e) ASSERT_EQ(table[static_cast<size_t>(k) * 256 + e], 0.0f);
    }
  }
  p.selectOperator(4);
  // The fraction is (0 + 360) / 720 = 0.5. A displayed 0 is not 0 in the table when the range is
  // symmetric.
  EXPECT_EQ(Parameters(p)[3 * 256], 0.5f);  // Nacht-Tag at 0 of -360..360
  EXPECT_EQ(Parameters(p)[1 * 256], 0.5f);  // Halo-Anpassung at 50
}

TEST_F(OperatorDock, ListTooltipNamesTheKernelUnderThePointer) {
  HDROperatorDockWidget &p = Build();
  // Row 1 is current while row 2 is entered, so the tooltip has to follow the pointer and not the
  // selection.
  emit p.m_pOperatorList->itemEntered(p.m_pOperatorList->item(2));
  EXPECT_EQ(p.m_pOperatorList->toolTip(), QStringLiteral("<H4><p>tooltip MP_calcPixelAIHDR02</p></H4><p></p>"));
  emit p.m_pOperatorList->itemEntered(p.m_pOperatorList->item(0));
  EXPECT_EQ(p.m_pOperatorList->toolTip(), QStringLiteral("<H4><p>tooltip MP_calcPixelHDRaverage</p></H4><p></p>"));
}

TEST_F(OperatorDock, MainWindowResetsTheirSections) {
  HDROperatorDockWidget &p = Build();
  p.m_pDepthmapSmoothSlider->setValueRel(0.9f);
  p.m_pDepthmapErodeSlider->setValueRel(0.9f);
  p.m_pDepthmapInvertButton->setChecked(true);
  p.m_pBWCheckBox->setChecked(false);
  QSignalSpy forced(&p, SIGNAL(operatorUpdatedForced()));
  p.resetDepthMap();
  p.resetWeightedBWPoint();
  EXPECT_EQ(p.m_pDepthmapSmoothSlider->value(), 50);
  EXPECT_EQ(p.m_pDepthmapErodeSlider->value(), 0);
  EXPECT_FALSE(p.m_pDepthmapInvertButton->isChecked());
  EXPECT_TRUE(p.m_pBWCheckBox->isChecked());
  // A real click is needed to bring the fusion box along to index 0, which gives the reset below
  // something to undo.
  p.m_pHDRMode1Button->click();
  ASSERT_EQ(p.m_pFusionComboBox->currentIndex(), 0);
  // Drops whatever the earlier resets and the click may have sent. The count checked below covers
  // resetAlgorithmChoice() alone.
  forced.clear();
  p.resetAlgorithmChoice();
  EXPECT_FALSE(p.m_pHDRMode1Button->isChecked());
  EXPECT_TRUE(p.m_pHDRMode2Button->isChecked());
  EXPECT_EQ(p.m_pFusionComboBox->currentIndex(), 1);
  EXPECT_EQ(forced.count(), 0);
  p.m_pSigmoidSlider->setValueRel(1.0f);
  p.resetSigmoid();
  EXPECT_EQ(p.m_pSigmoidSlider->value(), 0);
  QString info;
  p.infoText(info);
  EXPECT_EQ(info, QStringLiteral("HDROperatorDockWidget"));
}

namespace {

// The routes by which a stored or chosen "(AI)" operator can become current.
class HiddenOperatorRoutes : public OperatorDock {
 protected:
  // Both networks are released before each test, so rows 1 and 2 become hidden as soon as a test
  // calls updateNetworkOperators().
  void SetUp() override {
    OperatorDock::SetUp();
    MP_UI_ReleaseAIBuffer(80);
    MP_UI_ReleaseAIBuffer(81);
  }
  // Stored panel state naming operator row `row` and preset `preset`, with
  // a marked fraction for every slider of the stand-in.
  QString StoredState(int row, int preset) {
    // Row and preset are part of the file name, so different states in one test do not overwrite
    // each other.
    const QString path = folder.filePath(QStringLiteral("state_%1_%2.ini").arg(row).arg(preset));
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("OperatorDock/Operator"), row);
    settings.setValue(QStringLiteral("OperatorDock/Preset"), preset);
    for (int slot = 0; slot < 11; ++slot)
      settings.setValue(QString::asprintf("OperatorDock/Operator0000/Parameter%04i", slot), 0.25);
    // Writes the file out at once, since the caller gets only the path and opens it through
    // another object.
    settings.sync();
    return path;
  }
  // The first slider of the stand-in.
  static const HDRSlider *StandInSlider(const HDROperatorDockWidget &p) {
    // With the real definitions this is slot 2, the one slider that row 0 has.
    for (int slot = 0; slot < 11; ++slot)
      if (const HDRSlider *slider = p.operatorSlider(0, slot)) return slider;
    return nullptr;
  }
};

}  // namespace

TEST_F(HiddenOperatorRoutes, EveryRouteFallsBackToThePlainAverageAndSaysSoOnce) {
  struct Route {
    const char *name;
    const char *hidden;  // the operator that was asked for
    std::function<void(HDROperatorDockWidget &)> take;
  };
  // Each entry asks for row 1 or 2 in a different way and names the operator that the message must
  // mention. Rows are reached by list, by call, by kernel name, by preset and through stored
  // files, and all of them have to end in the same state.
  const std::vector<Route> routes = {
      {"list row", "Ausgewogen (AI)", [](HDROperatorDockWidget &p) { p.m_pOperatorList->setCurrentRow(1); }},
      // The finishing panel's HDR box and the variant browsers select a row.
      {"selected row", "Weich (AI)", [](HDROperatorDockWidget &p) { p.selectOperator(2); }},
      {"cancelled merge shown again", "Ausgewogen (AI)",
       [](HDROperatorDockWidget &p) {
         std::vector<float> table(11 * 256, 0.5f);
         p.showOperator(QStringLiteral("MP_calcPixelAIHDR01"), table.data());
       }},
      // The batch window's presets drive the preset box.
      {"preset", "Weich (AI)", [](HDROperatorDockWidget &p) { p.m_pHDRPresetComboBox->setCurrentIndex(7); }},
      {"fusion profile", "Weich (AI)",
       [this](HDROperatorDockWidget &p) { p.applyFusionProfile(StoredState(2, 0)); }},
      {"project with its preset", "Ausgewogen (AI)",
       [this](HDROperatorDockWidget &p) {
         QSettings settings(StoredState(1, 4), QSettings::IniFormat);
         p.LoadProject(settings, folder.path());
       }},
  };
  for (const Route &route : routes) {
    SCOPED_TRACE(route.name);
    // Each route starts on a new panel, so a message or a row left by the route before cannot
    // count here.
    HDROperatorDockWidget &p = Build();
    p.updateNetworkOperators();
    // Watching starts only after updateNetworkOperators() has hidden the rows, so the count covers
    // the route alone.
    QSignalSpy said(&p, &HDROperatorDockWidget::operatorReplaced);
    route.take(p);
    EXPECT_EQ(p.getCurrentKernelName(), QStringLiteral("MP_calcPixelHDRaverage"));
    EXPECT_EQ(p.m_pParameterStack->currentIndex(), 0);
    EXPECT_EQ(p.m_pParameterGroupBox->title(), QStringLiteral("Durchschnitt"));
    // A hard stop, because the first recorded signal is read next and would not exist if nothing
    // had been said.
    ASSERT_EQ(said.count(), 1);
    EXPECT_EQ(said.at(0).at(0).toString(), QStringLiteral("„%1“ braucht eine Modelldatei; „Durchschnitt“ wird "
                                                          "stattdessen verwendet.")
                                               .arg(QString::fromUtf8(route.hidden)));
    // Nothing further to say, and the merge takes what the panel shows.
    p.announceReplacement();
    EXPECT_EQ(said.count(), 1);
    // A fill of -1 differs from any fraction and from 0, so a slot that is not written cannot pass
    // the comparison below.
    std::vector<float> table(11 * 256, -1.0f);
    p.getParameters(table.data());
    for (int slot = 0; slot < 11; ++slot) {
      const HDRSlider *slider = p.operatorSlider(0, slot);
      EXPECT_EQ(table[static_cast<size_t>(slot) * 256], slider != nullptr ? slider->valueRel() : 0.0f) << slot;
    }
  }
}

TEST_F(HiddenOperatorRoutes, AProjectOfAnAIMergeReopensWithTheStandInAndKeepsItWhenSaved) {
  HDROperatorDockWidget &p = Build();
  p.updateNetworkOperators();
  QSignalSpy said(&p, &HDROperatorDockWidget::operatorReplaced);
  {
    // No preset: the stand-in keeps its stored fraction.
    QSettings settings(StoredState(2, 0), QSettings::IniFormat);
    // The file names row 2 and no preset. The row is replaced by row 0, whose own stored values
    // still apply, because no preset is there to overwrite them.
    p.LoadProject(settings, folder.path());
  }
  ASSERT_EQ(said.count(), 1);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
  ASSERT_NE(StandInSlider(p), nullptr);
  // The tolerance of 0.01 allows for the slider's rounding to whole steps.
  EXPECT_NEAR(StandInSlider(p)->valueRel(), 0.25f, 0.01f);
  const QString again = folder.filePath(QStringLiteral("again.ini"));
  {
    QSettings settings(again, QSettings::IniFormat);
    // The settings object goes out of scope right after this, which writes the file before it is
    // read again.
    p.SaveProject(settings, folder.path());
  }
  EXPECT_EQ(QSettings(again, QSettings::IniFormat).value(QStringLiteral("OperatorDock/Operator")).toInt(), 0);
  // Reopened, the file holds what was seen and there is nothing to say.
  QSettings settings(again, QSettings::IniFormat);
  p.LoadProject(settings, folder.path());
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
  // Still the one message from the first load: row 0 is offered, so nothing had to be replaced
  // this time.
  EXPECT_EQ(said.count(), 1);
  // Rows offered: everything but the two without their models.
  for (int row = 0; row < p.getOperatorCount(); ++row) EXPECT_EQ(p.isOperatorOffered(row), row != 1 && row != 2) << row;
  // Rows outside the list, here -1 and the first one past the end, count as not offered, so a
  // caller may ask without checking the range first.
  EXPECT_FALSE(p.isOperatorOffered(-1));
  EXPECT_FALSE(p.isOperatorOffered(p.getOperatorCount()));
}
