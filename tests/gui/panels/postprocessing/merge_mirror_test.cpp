// The merge choices in the post-processing panel: a fusion profile, the
// fusion mode buttons, the scene metric and the merge operator are set on
// the merge panel, the series is prepared, deghosting follows the profile,
// and the merge and the stack are recomputed between stopped and restarted
// presets previews.

#include <QtCore/QFile>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QListWidget>

#include "engine/core/slots.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

const QStringList kRecompute = {"stop previews", "recalculateHDR", "merge profile %1", "updateCurrentPostProcessing MF",
                                "restart previews"};

QStringList recompute(int mergeProfile, bool withStack = true) {
  QStringList steps = kRecompute;
  steps[2] = steps[2].arg(mergeProfile);
  if (!withStack) steps.removeAt(3);
  return steps;
}

class MergeMirror : public RecordingDockTest {
 protected:
  MergeMirror() {
    dock->profiles = HDROperatorDockWidget::fusionProfilesFolder();
    QDir(dock->profiles).removeRecursively();
    QDir().mkpath(dock->profiles);
  }
  ~MergeMirror() override { QDir(dock->profiles).removeRecursively(); }

  // Saves the merge panel's state as a profile, with the given operator row
  // and deghosting, and lists the profiles in both panels.
  void saveProfile(const QString &name, int operatorRow, bool deghost) {
    {
      // No preset: a preset would choose its own operator when read.
      const QSignalBlocker block(merge->m_pHDRPresetComboBox);
      merge->m_pHDRPresetComboBox->setCurrentIndex(0);
    }
    merge->selectOperator(operatorRow);
    merge->m_pDeGhostGroupBox->setChecked(deghost);
    ASSERT_TRUE(merge->writeFusionProfile(dock->profiles + name + QStringLiteral(".pfp")));
    merge->listFusionProfiles();
    dock->updateFusionProfileList();
  }
  int rowOf(const QString &name) const {
    for (int i = 0; i < merge->getOperatorCount(); ++i)
      if (merge->getOperatorName(i) == name) return i;
    return -1;
  }
};

TEST_F(MergeMirror, BuildingFillsTheCombosWithoutRunningASlot) {
  EXPECT_TRUE(dock->calls.isEmpty());
  EXPECT_TRUE(codes.isEmpty());
  ASSERT_GT(merge->getOperatorCount(), 2);
  EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->count(), merge->getOperatorCount());
  for (int i = 0; i < merge->getOperatorCount(); ++i)
    EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->itemText(i), merge->getOperatorName(i));
  EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->currentIndex(), merge->getCurrentOperatorIndex());
  EXPECT_EQ(dock->m_pHDRFusionMetricComboBox->count(), 7);
  EXPECT_EQ(dock->m_pHDRFusionMetricComboBox->itemText(0), merge->m_pFusionMetricComboBox->itemText(0));
  EXPECT_EQ(dock->m_pHDRAlgorithmGroup->title(), QStringLiteral("HDR Algorithmen"));
  // Integral fusion with light protection is the start.
  EXPECT_FALSE(dock->m_pHDRMode1Button->isChecked());
  EXPECT_TRUE(dock->m_pHDRMode2Button->isChecked());
  EXPECT_TRUE(dock->m_pHDRModeLightProtectButton->isChecked());
}

// A profile is loaded, its merge operator chosen in both panels, the series
// prepared, deghosting run or cleared as the profile changes it, and then
// the merge and the stack recomputed.
TEST_F(MergeMirror, AProfileLoadsSelectsPreparesDeghostsAndRecomputesInThatOrder) {
  const struct {
    const char *what;
    bool before, inProfile;
    const char *deghost;  // null: neither
  } cases[] = {
      {"on before, off after", true, false, "clearDeGhost"},
      {"off before, on after", false, true, "applyDeGhost"},
      {"on before and after", true, true, "applyDeGhost"},
      {"off before and after", false, false, nullptr},
  };
  attach();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    saveProfile(QStringLiteral("Night"), 2, c.inProfile);
    merge->selectOperator(0);
    merge->m_pDeGhostGroupBox->setChecked(c.before);
    {
      const QSignalBlocker block(dock->m_pFusionProfileComboBox);
      dock->m_pFusionProfileComboBox->setCurrentIndex(0);
    }
    dock->calls.clear();
    codes.clear();
    dock->m_pFusionProfileComboBox->setCurrentIndex(2);
    QStringList expected = {"load Night.pfp"};
    expected << QStringLiteral("selectOperator 2 (algorithm 2, merge profile %1)")
                    .arg(merge->m_pFusionProfileComboBox->currentIndex() == 2 ? 2 : 0);
    expected << "prepare";
    if (c.deghost) expected << c.deghost;
    expected << recompute(2);
    // The merge panel may take the profile's name while reading it; it ends on the profile.
    EXPECT_EQ(dock->calls.mid(2), expected.mid(2));
    EXPECT_EQ(dock->calls.value(0), expected.value(0));
    EXPECT_TRUE(dock->calls.value(1).startsWith(QStringLiteral("selectOperator 2 (algorithm 2,")));
    EXPECT_EQ(codes, QStringList{"0311_FusionProfileChanged"});
    EXPECT_EQ(merge->getCurrentOperatorIndex(), 2);
    EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->currentIndex(), 2);
    EXPECT_EQ(merge->m_pFusionProfileComboBox->currentIndex(), 2);
  }
}

TEST_F(MergeMirror, ChoosingNoProfileOnlyResetsTheMergePanelsChoice) {
  saveProfile(QStringLiteral("Day"), 1, false);
  attach();
  dock->m_pFusionProfileComboBox->setCurrentIndex(2);
  dock->calls.clear();
  codes.clear();
  const int row = merge->getCurrentOperatorIndex();
  dock->m_pFusionProfileComboBox->setCurrentIndex(0);
  EXPECT_EQ(merge->m_pFusionProfileComboBox->currentIndex(), 0);
  EXPECT_TRUE(dock->calls.isEmpty());
  EXPECT_TRUE(codes.isEmpty());
  EXPECT_EQ(merge->getCurrentOperatorIndex(), row);
}

TEST_F(MergeMirror, TheProfileFrameShowsOnceAProfileIsSaved) {
  merge->listFusionProfiles();
  dock->updateFusionProfileList();
  EXPECT_TRUE(dock->m_pFusionProfileGroup->isHidden());
  EXPECT_EQ(dock->m_pFusionProfileComboBox->count(), 2);
  saveProfile(QStringLiteral("First"), 0, false);
  EXPECT_FALSE(dock->m_pFusionProfileGroup->isHidden());
  EXPECT_EQ(dock->m_pFusionProfileComboBox->itemText(2), QStringLiteral("First"));
  EXPECT_TRUE(dock->calls.isEmpty());
}

// A missing profile file continues with the row the merge panel answers;
// a name that leaves the folder is not read at all.
TEST_F(MergeMirror, AMissingOrCraftedProfileContinuesWithTheCurrentRow) {
  saveProfile(QStringLiteral("Gone"), 1, false);
  QFile::remove(dock->profiles + QStringLiteral("Gone.pfp"));
  dock->m_pFusionProfileComboBox->addItem(QStringLiteral("../escape"));
  attach();
  merge->selectOperator(3);
  dock->m_pFusionProfileComboBox->setCurrentIndex(2);
  EXPECT_EQ(dock->calls.value(0), QStringLiteral("load Gone.pfp"));
  EXPECT_EQ(dock->calls.filter(QStringLiteral("updateCurrentPostProcessing")).size(), 1);
  dock->calls.clear();
  merge->selectOperator(3);
  dock->m_pFusionProfileComboBox->setCurrentIndex(3);
  EXPECT_TRUE(dock->calls.filter(QStringLiteral("load")).isEmpty());
  EXPECT_TRUE(dock->calls.value(0).startsWith(QStringLiteral("selectOperator 3 (algorithm 3,")));
  EXPECT_EQ(merge->getCurrentOperatorIndex(), 3);
}

TEST_F(MergeMirror, FusionButtonsSwitchTheMergePanelsModeAndLightProtection) {
  attach();
  const struct {
    const char *what;
    bool changes;
    const char *code;
    int fusion;  // the merge panel's fusion combo afterwards
    bool lightEnabled, lightChecked;
  } steps[] = {
      {"the checked integral button", false, nullptr, 1, true, true},
      {"discrete", true, "0315_HDRFusionSelected", 0, false, true},
      {"the checked discrete button", false, nullptr, 0, false, true},
      {"integral again", true, "0316_ultraHDRFusionSelected", 1, true, true},
      {"light protection off", true, "0324_ultraHDRLightProtect", 1, true, false},
  };
  GUI::CPushButton *buttons[] = {dock->m_pHDRMode2Button, dock->m_pHDRMode1Button, dock->m_pHDRMode1Button,
                                 dock->m_pHDRMode2Button, dock->m_pHDRModeLightProtectButton};
  merge->m_pFusionComboBox->setCurrentIndex(1);
  merge->updateFusionMode();
  for (int i = 0; i < 5; ++i) {
    const auto &s = steps[i];
    SCOPED_TRACE(s.what);
    dock->calls.clear();
    codes.clear();
    buttons[i]->click();
    EXPECT_EQ(dock->calls, s.changes ? recompute(0) : QStringList());
    EXPECT_EQ(codes, s.code ? QStringList{s.code} : QStringList());
    EXPECT_EQ(merge->m_pFusionComboBox->currentIndex(), s.fusion);
    EXPECT_EQ(dock->m_pHDRMode1Button->isChecked(), s.fusion == 0);
    EXPECT_EQ(dock->m_pHDRMode2Button->isChecked(), s.fusion == 1);
    EXPECT_EQ(merge->m_pHDRMode1Button->isChecked(), s.fusion == 0);
    for (GUI::CPushButton *light : {dock->m_pHDRModeLightProtectButton, merge->m_pHDRModeLightProtectButton}) {
      EXPECT_EQ(light->isEnabled(), s.lightEnabled);
      EXPECT_EQ(light->isChecked(), s.lightChecked);
    }
    // The metric row shows only in integral fusion.
    EXPECT_EQ(dock->m_pHDRFusionMetricComboBox->isHidden(), s.fusion == 0);
  }
}

TEST_F(MergeMirror, TheMetricSlotTakesTheComboBoxesOwnIndex) {
  attach();
  {
    const QSignalBlocker block(dock->m_pHDRFusionMetricComboBox);
    dock->m_pHDRFusionMetricComboBox->setCurrentIndex(4);
  }
  dock->hdrFusionMetricComboBoxIndexChanged(1);
  EXPECT_EQ(merge->m_pFusionMetricComboBox->currentIndex(), 4);
  EXPECT_EQ(codes, QStringList{"0318_HDRSzenarioComboBox"});
  EXPECT_EQ(dock->calls, recompute(0));
}

TEST_F(MergeMirror, AnAlgorithmStopsPreviewsSelectsPreparesAndRecomputes) {
  dock->m_pHDRAlgorithmComboBox->setCurrentIndex(2);
  EXPECT_EQ(dock->calls, (QStringList{"stop previews", "selectOperator 2 (algorithm 2, merge profile 0)", "prepare",
                                      "recalculateHDR", "merge profile 0", "restart previews"}));
  EXPECT_EQ(codes, QStringList{"0317_HDRAlgorithmComboBox"});
  EXPECT_EQ(merge->getCurrentOperatorIndex(), 2);
  // With a stack the stack runs again; a negative index is ignored.
  attach();
  dock->calls.clear();
  codes.clear();
  dock->HDRAlgorithmComboBoxIndexChanged(-1);
  EXPECT_TRUE(dock->calls.isEmpty());
  EXPECT_TRUE(codes.isEmpty());
  dock->m_pHDRAlgorithmComboBox->setCurrentIndex(1);
  EXPECT_TRUE(dock->calls.contains(QStringLiteral("updateCurrentPostProcessing MF")));
}

// The road test's symptom: an operator chosen in the merge panel showed the
// former one here.
TEST_F(MergeMirror, AnOperatorChosenInTheMergePanelShowsHere) {
  const int average = rowOf(QStringLiteral("Durchschnitt"));
  ASSERT_GE(average, 0);
  merge->m_pOperatorList->setCurrentRow(average);
  EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->currentText(), QStringLiteral("Durchschnitt"));
  merge->selectOperator(0);
  EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->currentIndex(), 0);
  EXPECT_TRUE(dock->calls.isEmpty());
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(MergeMirror, WithoutTheMergePanelTheSlotsOnlyRecordTheirCode) {
  saveProfile(QStringLiteral("Any"), 1, false);
  attach();
  dock->merge = nullptr;
  dock->m_pFusionProfileComboBox->setCurrentIndex(2);
  dock->m_pHDRMode1Button->click();
  dock->hdrFusionMetricComboBoxIndexChanged(0);
  dock->HDRAlgorithmComboBoxIndexChanged(1);
  EXPECT_TRUE(dock->calls.isEmpty());
  EXPECT_EQ(codes, (QStringList{"0311_FusionProfileChanged", "0315_HDRFusionSelected"}));
}

// An "(AI)" merge operator without its model is not offered by the merge
// panel, nor by this panel's box: the rows stay aligned, the entry is
// hidden and the keys pass over it.
TEST_F(MergeMirror, OperatorsTheMergePanelDoesNotOfferAreNotOfferedHere) {
  MP_UI_ReleaseAIBuffer(80);
  MP_UI_ReleaseAIBuffer(81);
  merge->updateNetworkOperators();
  dock->updateHDRAlgorithmLists();
  GUI::CComboBox *box = dock->m_pHDRAlgorithmComboBox;
  const auto *items = qobject_cast<const QStandardItemModel *>(box->model());
  const auto *view = qobject_cast<const QListView *>(box->view());
  ASSERT_NE(items, nullptr);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(box->count(), merge->getOperatorCount());
  int firstHidden = -1;
  for (int row = 0; row < box->count(); ++row) {
    SCOPED_TRACE(box->itemText(row).toStdString());
    EXPECT_EQ(box->itemText(row), merge->getOperatorName(row));
    const bool offered = merge->isOperatorOffered(row);
    EXPECT_EQ(items->item(row)->isEnabled(), offered);
    EXPECT_EQ(view->isRowHidden(row), !offered);
    if (!offered && firstHidden < 0) firstHidden = row;
  }
  ASSERT_GT(firstHidden, 0) << "no hidden \"(AI)\" operator to try";
  const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (!folder.isEmpty()) {
    box->showPopup();
    QCoreApplication::processEvents();
    box->view()->window()->grab().save(folder + QStringLiteral("/merge_operator_box.png"));
    box->hidePopup();
  }
  {
    const QSignalBlocker block(box);
    box->setCurrentIndex(firstHidden - 1);
  }
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_TRUE(merge->isOperatorOffered(box->currentIndex())) << box->currentText().toStdString();
  EXPECT_TRUE(merge->isOperatorOffered(merge->getCurrentOperatorIndex()));
}

}  // namespace
