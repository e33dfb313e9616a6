// The exposure panel: boxes following the series, weight presets and their
// marker, master modes and their settings file, the project key.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>

#include "gui/panels/exposure_group_box.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "services/helper_services.h"
#include "tests/gui/panels/exposure_panel_fixture.h"

namespace ExposurePanelTest {
namespace {

QString MasterModeFile() { return Helper::UserDataFolder() + QStringLiteral("mastermode.ini"); }

// Returns the checked state in button order, so comparing the whole list also catches a second
// button that is lit by mistake.
std::vector<bool> PresetButtons(const HDRExposureDockWidget &panel) {
  std::vector<bool> on;
  for (GUI::CPushButton *b : panel.m_pWeightPresetButtons) on.push_back(b->isChecked());
  return on;
}

std::vector<bool> MasterButtons(const HDRExposureDockWidget &panel) {
  std::vector<bool> on;
  for (GUI::CPushButton *b : panel.m_pMasterModeButtons) on.push_back(b->isChecked());
  return on;
}

class ExposurePanelSeries : public PanelFixture {};

}  // namespace

// The panel picks up the stored mode while it is constructed, so each case prepares the file first
// and then builds a new panel.
TEST(ExposurePanelAlone, FreshPanelTakesPresetSevenAndTheStoredMasterMode) {
  // QFile creates a missing file but not a missing folder.
  QDir().mkpath(Helper::UserDataFolder());
  struct Case {
    const char *name;
    const char *file;  // null: no file
    int mode;
    std::vector<bool> buttons;
  };
  // A missing file gives mode 2 with its button lit. A file without a usable value also gives mode
  // 2, but leaves all six buttons off. Mode 5 lights the fifth button, index 4.
  const std::vector<Case> cases = {
      {"no file", nullptr, 2, {false, true, false, false, false, false}},
      {"mode 5", "[General]\nMasterMode=5\n", 5, {false, false, false, false, true, false}},
      {"no key", "[General]\nOther=1\n", 2, {false, false, false, false, false, false}},
      {"mode 9", "[General]\nMasterMode=9\n", 2, {false, false, false, false, false, false}},
      {"mode 0", "[General]\nMasterMode=0\n", 2, {false, false, false, false, false, false}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case wrote; otherwise a case with a null file would read old
    // settings.
    QFile::remove(MasterModeFile());
    if (c.file != nullptr) {
      // The file object ends with this block, which closes it and writes the text out before the
      // panel reads it.
      QFile f(MasterModeFile());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.file);
    }
    HDRExposureDockWidget panel(QStringLiteral("Belichtungsreihe"), nullptr, Qt::WindowFlags());
    EXPECT_EQ(panel.weightPresetIndex(), 7);
    EXPECT_EQ(PresetButtons(panel), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(panel.masterMode(), c.mode);
    EXPECT_EQ(MasterButtons(panel), c.buttons);
    EXPECT_EQ(::ExposurePanel(), &panel);
    EXPECT_EQ(ExposurePanelMasterMode(), c.mode);
  }
  QFile::remove(MasterModeFile());
  // Each panel was reachable through the global function while it lived, and its destruction at
  // the end of the loop body must clear that pointer.
  EXPECT_EQ(::ExposurePanel(), nullptr);
}

TEST(ExposurePanelAlone, PresetButtonsFollowTheSelector) {
  HDRExposureDockWidget panel(QStringLiteral("Belichtungsreihe"), nullptr, Qt::WindowFlags());
  // Pairs of preset index and button index, where -1 marks a preset without a button. Only 1, 5,
  // 6, 7 and 8 have one, so choosing preset 2 must switch all five off.
  const std::vector<std::pair<int, int>> cases = {{0, -1}, {1, 0}, {2, -1}, {3, -1}, {4, -1},
                                                  {5, 1},  {6, 2}, {7, 3},  {8, 4}};
  for (const auto &[preset, button] : cases) {
    SCOPED_TRACE(preset);
    panel.ResetPresetToIndex(preset);
    EXPECT_EQ(panel.weightPresetIndex(), preset);
    std::vector<bool> expected(5, false);
    if (button >= 0) expected[button] = true;
    EXPECT_EQ(PresetButtons(panel), expected);
  }
  // Outside 0..8 nothing changes.
  panel.ResetPresetToIndex(9);
  // The loop ended on preset 8, so 8 must survive both calls.
  panel.ResetPresetToIndex(-1);
  EXPECT_EQ(panel.weightPresetIndex(), 8);
}

TEST_F(ExposurePanelSeries, BoxesFollowTheSeriesWithTheAddEntryUpToSeventeen) {
  // 17 and 18 lie on either side of the limit for the add entry. Going from 3 upwards in one
  // window also checks that boxes are reused correctly when the series is replaced.
  for (int count : {3, 17, 18, 19}) {
    SCOPED_TRACE(count);
    PlainSeries(count);
    int shown = 0, addEntries = 0, addAt = -1;
    // A box either shows an exposure, offers the add entry or is hidden. All boxes are visited, so
    // leftovers behind the last used one are found too.
    for (int i = 0; i < HDRExposureDockWidget::kBoxes; ++i) {
      HDRExposureGroupBox *box = panel()->groupBox(i);
      if (box->exposure() != nullptr) {
        EXPECT_EQ(box->exposure(), window->m_pCurrentSeries->Exposures.at(i));
        EXPECT_EQ(box->title(), window->m_pCurrentSeries->Exposures.at(i)->GetFileName());
        EXPECT_FALSE(box->isHidden());
        ++shown;
      }
      if (box->isAddSyntheticEntry()) {
        ++addEntries;
        addAt = i;
        EXPECT_FALSE(box->isHidden());
        EXPECT_EQ(box->m_pSyntheticCheckBox->text(), QStringLiteral("synthetisches Bild hinzufügen"));
      }
      if (box->exposure() == nullptr && !box->isAddSyntheticEntry()) {
        EXPECT_TRUE(box->isHidden());
      }
    }
    EXPECT_EQ(shown, count);
    EXPECT_EQ(addEntries, count <= 17 ? 1 : 0);
    if (count <= 17) {
      // The add entry sits directly behind the last exposure: with 3 exposures in boxes 0 to 2 it
      // is box 3.
      EXPECT_EQ(addAt, count);
    }
    // The add entry counts as a used box, so 3 exposures use 4 boxes and 17 use 18, while 18
    // exposures also use 18.
    EXPECT_EQ(panel()->boxesInUse(), count <= 17 ? count + 1 : count);
    // The series' panel is the highlighted one of the merge stage.
    EXPECT_EQ(panel()->windowTitle(), QStringLiteral(">> Belichtungsreihe mit %1 Bild(ern) <<").arg(count));
    if (count == 19) {
      // Without an add entry the content is exactly 19 boxes high, each with 20 pixels added.
      EXPECT_EQ(panel()->contentWidget()->height(), 19 * (panel()->groupBox(0)->height() + 20));
    }
  }
  // A highlighted panel keeps its marks around the new title.
  panel()->setHighlighted(true);
  PlainSeries(2);
  EXPECT_EQ(panel()->windowTitle(), QStringLiteral(">> Belichtungsreihe mit 2 Bild(ern) <<"));
  panel()->setHighlighted(false);
  EXPECT_EQ(panel()->windowTitle(), QStringLiteral("Belichtungsreihe mit 2 Bild(ern)"));
  // Without exposures every box goes and the plain title comes back.
  window->m_pCurrentSeries->Exposures.clear();
  // Clearing the list does not tell the panel anything, so the series has to be handed over again.
  panel()->setExposureSeries(window->m_pCurrentSeries, false);
  for (int i = 0; i < HDRExposureDockWidget::kBoxes; ++i) EXPECT_TRUE(panel()->groupBox(i)->isHidden());
  EXPECT_EQ(panel()->windowTitle(), QStringLiteral("Belichtungsreihe"));
}

TEST_F(ExposurePanelSeries, MasterAndSyntheticBoxesShowTheirMarks) {
  CExposureSeries *series = PlainSeries(4);
  series->Exposures.at(3)->Synthetic = true;
  // The flag was set after the series had been shown, so the panel needs the series again to pick
  // it up.
  panel()->setExposureSeries(series, false);
  // With four exposures the master is index 4 / 2 = 2.
  HDRExposureGroupBox *master = panel()->groupBox(2);
  // isVisibleTo asks whether the label would show if the box did, so the check does not depend on
  // the window being on screen.
  EXPECT_TRUE(master->m_pMasterLabel->isVisibleTo(master));
  EXPECT_TRUE(master->m_pDeleteButton->isHidden());
  EXPECT_TRUE(master->m_pSetMasterButton->isHidden());
  EXPECT_TRUE(master->styleSheet().contains(QStringLiteral("border-style: dotted; border-width: 2px")));
  EXPECT_TRUE(master->styleSheet().contains(QStringLiteral("border-radius: 0px")));
  HDRExposureGroupBox *plain = panel()->groupBox(0);
  EXPECT_FALSE(plain->m_pMasterLabel->isVisibleTo(plain));
  EXPECT_FALSE(plain->m_pDeleteButton->isHidden());
  EXPECT_FALSE(plain->m_pSetMasterButton->isHidden());
  EXPECT_TRUE(plain->m_pSetMasterButton->isEnabled());
  EXPECT_TRUE(plain->styleSheet().contains(QStringLiteral("border-width: 0px")));
  HDRExposureGroupBox *synthetic = panel()->groupBox(3);
  EXPECT_TRUE(synthetic->m_pSyntheticCheckBox->isChecked());
  EXPECT_FALSE(synthetic->m_pSyntheticCheckBox->isHidden());
  // A synthetic exposure cannot be made master: its button is disabled, while that of a plain
  // exposure stays enabled.
  EXPECT_FALSE(synthetic->m_pSetMasterButton->isEnabled());
}

}  // namespace ExposurePanelTest
