// Weight-map editing around the weight painter: the one-shot erase-all and
// deghost-all actions with and without their confirmation, the deghost
// entries of the merge panels, the paint colours and tools following the
// coloured exposures, the tool bar closed or the mode switched off, and the
// undo points and usage records of the painter and the RAW module.

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <cstring>

#include "services/hdr_statistic.h"
#include "gui/panels/exposure_group_box.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/options_window.h"
#include "model/exposure_series.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/project_fixture.h"

using MainWindowTest::ClickButton;
using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

namespace {

// Tests the actions that change manual weights by looking at two traces they leave: whether the
// painted weights are still there and whether the result was merged again. paintedSeries and
// markResult put known values into both, and weightsPainted and merged read them back, so a test
// has to mark the result again after a merge before it can look for another. Colours are followed
// from the exposure boxes to the paint actions. Event codes reach the codes list through a global
// observer, which is set for the length of each test.
class WeightEditingTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    HDRMainWindow::eventCodeObserver() = [this](const QString &code) { codes << code; };
  }
  void TearDown() override {
    // The observer captures this fixture and is shared by the process, so it is removed before the
    // fixture goes.
    HDRMainWindow::eventCodeObserver() = nullptr;
    ProjectFixture::TearDown();
  }
  // A series whose manual weights are all painted with `value` and whose
  // result holds a marker that any merge overwrites.
  CExposureSeries *paintedSeries(short value = 500) {
    CExposureSeries *series = AddSeries(3, 40, 30);
    for (CExposure *e : series->Exposures) {
      std::fill(e->ManualWeightMap, e->ManualWeightMap + 40 * 30, value);
      // The preview's sides are a quarter, rounded down: 40 x 30 becomes 10 x 7, which is 70
      // weights.
      std::fill(e->ManualWeightMapPrev, e->ManualWeightMapPrev + 10 * 7, value);
    }
    markResult(series);
    return series;
  }
  static void markResult(CExposureSeries *series) {
    // Three values per pixel, so 3600 at full size and 210 in the preview.
    std::fill(series->Image, series->Image + 40 * 30 * 3, static_cast<unsigned short>(0x1234));
    std::fill(series->ImagePrev, series->ImagePrev + 10 * 7 * 3, static_cast<unsigned short>(0x1234));
  }
  static bool merged(const CExposureSeries *series) {
    // The first value of each size stands for the whole buffer, and a change in either one counts
    // as a merge.
    return series->ImagePrev[0] != 0x1234 || series->Image[0] != 0x1234;
  }
  static bool weightsPainted(const CExposureSeries *series) {
    for (const CExposure *e : series->Exposures)
      if (e->ManualWeightMap[0] == 0 || e->ManualWeightMapPrev[0] == 0) return false;
    return true;
  }
  void setConfirmations(bool on) { window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on); }
  HDRExposureGroupBox *boxWithColour(int colour) const {
    // The dock has up to 19 boxes and a slot may be empty. Colour 0 is red and -1 means none;
    // nullptr says that no exposure carries the colour.
    for (int i = 0; i < 19; ++i) {
      HDRExposureGroupBox *box = window->m_pExposureSeriesDock->groupBox(i);
      if (box != nullptr && box->weightColor() == colour) return box;
    }
    return nullptr;
  }
  QStringList codes;
};

}  // namespace

TEST_F(WeightEditingTest, WholeImageActionsAskOnlyWhenConfirmationsAreOnAndAreUncheckedAfterwards) {
  // One row is one trigger. The flag cleared stands for the weights being erased and also for the
  // result being merged anew, as an action that was declined must do neither.
  struct Case {
    const char *action;
    bool confirmations;
    const char *answer;  // nullptr: no box expected
    bool cleared;
    const char *title;
  };
  const Case cases[] = {
      {"erase", false, nullptr, true, ""},
      {"erase", true, "Nein", false, "Weightmaps löschen"},
      {"erase", true, "Ja", true, "Weightmaps löschen"},
      {"deghost", false, nullptr, true, ""},
      {"deghost", true, "Nein", false, "automatische Geisterbildkorrektur"},
  };
  CExposureSeries *series = AddSeries(3, 40, 30);
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.action) + (c.confirmations ? " asked " : " direct ") + (c.answer ? c.answer : ""));
    // The rounds share one series, so the weights are painted again each time; otherwise an erase
    // in one round would look like a failed "Nein" in the next.
    for (CExposure *e : series->Exposures) {
      std::fill(e->ManualWeightMap, e->ManualWeightMap + 40 * 30, static_cast<short>(500));
      std::fill(e->ManualWeightMapPrev, e->ManualWeightMapPrev + 10 * 7, static_cast<short>(500));
    }
    markResult(series);
    setConfirmations(c.confirmations);
    QAction *action = std::strcmp(c.action, "erase") == 0 ? window->paintFullEraseAct : window->paintFullDeGhostAct;
    // Without an expected box there is no answer to click, but a box that came up would still be
    // recorded and fail the check for an empty list.
    const QList<ModalRecord> boxes =
        RunRecordingModals([&] { action->trigger(); }, c.answer ? ClickButton(c.answer) : nullptr);
    if (c.answer == nullptr) {
      EXPECT_TRUE(boxes.isEmpty());
    } else {
      ASSERT_EQ(boxes.size(), 1);
      EXPECT_EQ(boxes[0].title, QString::fromUtf8(c.title));
    }
    // The trigger checks the action, and the action has to uncheck itself when done, or the next
    // trigger would merely switch it off.
    EXPECT_FALSE(action->isChecked());
    // Skipped for the accepted deghost row, where the new merge alone is the evidence.
    if (std::strcmp(c.action, "erase") == 0 || !c.cleared) {
      EXPECT_EQ(!weightsPainted(series), c.cleared);
    }
    EXPECT_EQ(merged(series), c.cleared);
  }

  // Switching an unchecked one-shot action to unchecked does nothing.
  setConfirmations(true);
  markResult(series);
  for (CExposure *e : series->Exposures) std::fill(e->ManualWeightMap, e->ManualWeightMap + 40 * 30, short(500));
  for (CExposure *e : series->Exposures) std::fill(e->ManualWeightMapPrev, e->ManualWeightMapPrev + 70, short(500));
  // Called directly, so neither action has been checked. Confirmations are on, so a call that went
  // ahead would show itself by a box.
  EXPECT_TRUE(RunRecordingModals([&] { window->paintDeGhostFull(); window->paintEraseFull(); }).isEmpty());
  EXPECT_TRUE(weightsPainted(series));
  EXPECT_FALSE(merged(series));
}

TEST_F(WeightEditingTest, DeghostEntriesRecomputeOnlyWhenAskedAndNeedASeries) {
  // Without a series nothing happens, also through the whole-image action.
  setConfirmations(false);
  window->applyDeGhost(true);
  window->clearDeGhost(true);
  window->forceOperatorUpdate();
  window->paintFullDeGhostAct->trigger();
  EXPECT_FALSE(window->paintFullDeGhostAct->isChecked());

  CExposureSeries *series = paintedSeries();
  // The flag decides about the merge alone: with false the weights change at once and the result
  // keeps its marker until a later call with true.
  window->applyDeGhost(false);
  EXPECT_FALSE(weightsPainted(series));
  EXPECT_FALSE(merged(series));
  window->applyDeGhost(true);
  EXPECT_TRUE(merged(series));

  // A fresh series, because the calls above have already used up the painted weights and the
  // marker.
  series = paintedSeries();
  window->clearDeGhost(false);
  EXPECT_FALSE(weightsPainted(series));
  EXPECT_FALSE(merged(series));
  window->clearDeGhost(true);
  EXPECT_TRUE(merged(series));

  // The merge just before overwrote the marker, so it is set again to show that this call merges
  // too.
  markResult(series);
  window->forceOperatorUpdate();
  EXPECT_TRUE(merged(series));
}

// A new window: no colour, no tool, the stamp enabled but unchecked, even
// before any exposure carries a colour.
TEST_F(WeightEditingTest, TheStampStartsEnabledAndUnchecked) {
  EXPECT_TRUE(window->paintStampAct->isEnabled());
  EXPECT_FALSE(window->paintStampAct->isChecked());
  for (QAction *a : {window->paintColorRedAct, window->paintColorGreenAct, window->paintColorBlueAct,
                     window->paintBrushAct, window->paintSoftenAct, window->paintFlatAct, window->paintEraseAct})
    EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
  EXPECT_TRUE(window->paintSizeMediumAct->isChecked());
  EXPECT_FALSE(window->paintPanoramaAct->isChecked());
  // The window is never shown in this test, so isVisible would be false in any case; isVisibleTo
  // asks whether the bar would appear together with the window.
  EXPECT_FALSE(window->toolBarPaint->isVisibleTo(window.get()));
}

TEST_F(WeightEditingTest, ColoursAndToolsFollowTheColouredExposures) {
  AddSeries(3, 40, 30);
  window->m_pOptionsWindow->m_pAutoUndoHDRpaintCheckBox->setChecked(true);
  const int undoBefore = window->m_iUndoLevel;
  window->editWeightMapsAct->trigger();
  ASSERT_TRUE(window->editWeightMapsAct->isChecked());
  EXPECT_TRUE(window->toolBarPaint->isVisibleTo(window.get()));
  EXPECT_EQ(window->m_iUndoLevel, undoBefore + 1);
  EXPECT_TRUE(codes.contains(QStringLiteral("0301_WeightPainter")));
  EXPECT_EQ(window->m_pHDRStatistic->counter(QStringLiteral("m_iHDRPainterOpened")), 1);
  for (QAction *a : {window->paintColorRedAct, window->paintColorGreenAct, window->paintColorBlueAct})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_TRUE(window->paintColorRedAct->isChecked());
  for (QAction *a : {window->paintBrushAct, window->paintSoftenAct, window->paintFlatAct, window->paintEraseAct})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  // The reverse of the state in a new window, where the stamp is enabled and no tool is checked.
  EXPECT_FALSE(window->paintStampAct->isEnabled());

  // Red taken away while red is the checked colour: green takes over.
  HDRExposureGroupBox *red = boxWithColour(0);
  ASSERT_NE(red, nullptr);
  red->setWeightColor(-1);
  // Changing the box is not enough for this check; this call makes the window read the colours
  // again and move the selection on.
  window->weightColorSelected(false);
  EXPECT_FALSE(window->paintColorRedAct->isEnabled());
  EXPECT_TRUE(window->paintColorGreenAct->isChecked());

  // No coloured exposure left: all five tools off and disabled.
  window->paintBrushAct->setChecked(true);
  // setChecked also works on a disabled action, so the stamp can be checked here and the update
  // below has to clear it as well as disable it.
  window->paintStampAct->setChecked(true);
  window->m_pExposureSeriesDock->resetWeightColors();
  window->weightColorSelected(false);
  for (QAction *a : {window->paintBrushAct, window->paintStampAct, window->paintSoftenAct, window->paintFlatAct,
                     window->paintEraseAct}) {
    SCOPED_TRACE(a->objectName().toStdString());
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(a->isEnabled());
  }
  for (QAction *a : {window->paintColorRedAct, window->paintColorGreenAct, window->paintColorBlueAct})
    EXPECT_FALSE(a->isEnabled());
}

TEST_F(WeightEditingTest, ClosingTheToolBarKeepsEditingAndSwitchingOffRemovesTheColours) {
  AddSeries(3, 40, 30);
  window->m_pOptionsWindow->m_pAutoUndoHDRpaintCheckBox->setChecked(false);
  // Shown for real, since isVisible is asked below and is false for a tool bar in a hidden window.
  window->show();
  const int undoBefore = window->m_iUndoLevel;
  window->editWeightMapsAct->trigger();
  ASSERT_TRUE(window->toolBarPaint->isVisible());
  EXPECT_EQ(window->m_iUndoLevel, undoBefore);
  ASSERT_NE(boxWithColour(1), nullptr);

  // Hiding the bar is not the same as leaving the mode: the action stays checked and the exposures
  // keep their colours.
  window->toolBarPaint->hide();
  EXPECT_TRUE(window->editWeightMapsAct->isChecked());
  EXPECT_NE(boxWithColour(1), nullptr);

  // The second trigger toggles the mode off, which takes the bar and all three colours away.
  window->editWeightMapsAct->trigger();
  EXPECT_FALSE(window->editWeightMapsAct->isChecked());
  EXPECT_FALSE(window->toolBarPaint->isVisible());
  for (int k = 0; k < 3; ++k) EXPECT_EQ(boxWithColour(k), nullptr) << k;
  window->hide();
}

TEST_F(WeightEditingTest, RawModuleTakesAnUndoPointWhenAskedAndCountsItsUse) {
  AddSeries(3, 40, 30);
  const struct {
    bool undo;
    int added;
  } cases[] = {{false, 0}, {true, 1}};
  // The count kept from earlier windows of the run.
  int opened = window->m_pHDRStatistic->counter(QStringLiteral("m_iRawWindowOpened"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.undo);
    window->m_pOptionsWindow->m_pAutoUndoRAWCheckBox->setChecked(c.undo);
    const int undoBefore = window->m_iUndoLevel;
    // The slot is called by name through the meta-object. In the same thread this is a direct
    // call, so it returns once the module's window has closed.
    const QList<ModalRecord> shown =
        RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "rawModule"); });
    ++opened;
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(window->m_iUndoLevel, undoBefore + c.added);
    // Compared with a running number, not with 1 and 2, because the counter may start above zero.
    EXPECT_EQ(window->m_pHDRStatistic->counter(QStringLiteral("m_iRawWindowOpened")), opened);
  }
  // The list of codes is new with each fixture, so it holds one entry for each of the two
  // openings, with or without an undo point.
  EXPECT_EQ(codes.count(QStringLiteral("0401_RawModule")), 2);
}
