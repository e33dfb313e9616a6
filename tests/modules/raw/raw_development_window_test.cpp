// The loading options dialog: getters, interlocks, the end of the dialog and
// the panel and main-window links.

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <functional>

#include "tests/modules/raw/raw_development_fixture.h"

namespace {

// Watches for modal boxes while it lives and records their titles and texts,
// closing each one.
class ModalWatcher {
 public:
  // A modal box can block the code that opened it, so the watcher polls every 10 ms from a timer,
  // which also fires inside the box's own event loop. The lambda holds this, so the watcher has to
  // stay where it was built. The connection ends with the timer.
  ModalWatcher() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      // The cast gives null both when no modal widget is active and when the active one is not a
      // message box.
      if (box == nullptr) return;
      titles.append(box->windowTitle());
      texts.append(box->text());
      box->close();
    });
    m_timer.start(10);
  }
  QStringList titles;
  QStringList texts;

 private:
  // Declared after the lists, so it is destroyed before them and cannot fire into a list that is
  // already gone.
  QTimer m_timer;
};

// For denoise and alignment the highest checked button wins, so {0, 2} gives 2 and {1, 3} gives 3.
// With no button checked both getters return 1.
TEST_F(RawDevelopmentTest, QualityGettersResolveAnyCombination) {
  Build();
  auto *d = dialog.get();
  // setChecked() does not emit clicked, so the rules that run on a click do not tidy the row. That
  // is how combinations such as two checked buttons can be set up here. All buttons are cleared
  // first to drop what the case before left.
  auto set = [](QPushButton *const *buttons, int n, std::initializer_list<int> on) {
    for (int i = 0; i < n; ++i) buttons[i]->setChecked(false);
    for (int i : on) buttons[i]->setChecked(true);
  };
  const struct {
    std::initializer_list<int> denoise;
    int denoiseQuality;
    std::initializer_list<int> align;
    int alignQuality;
  } cases[] = {
      {{}, 1, {}, 1},           {{0}, 0, {0}, 0},          {{0, 2}, 2, {0, 4}, 4},
      {{0, 1}, 1, {1, 3}, 3},   {{1, 2}, 2, {0, 1}, 1},    {{2}, 2, {0, 2}, 2},
  };
  for (const auto &c : cases) {
    set(d->m_pDenoiseQualityButtons, 3, c.denoise);
    set(d->m_pAlignmentQualityButtons, 5, c.align);
    EXPECT_EQ(d->getDenoiseQuality(), c.denoiseQuality);
    EXPECT_EQ(d->getAlignmentQuality(), c.alignQuality);
  }
  // The image type takes the lowest checked number.
  d->m_pTypButtons[7]->setChecked(true);
  d->m_pTypButtons[2]->setChecked(true);
  // The type is the button index plus one: with 2 and 7 checked, index 2 wins and gives 3. That
  // leaves 0 free to mean that no type is chosen.
  EXPECT_EQ(d->getImageType(), 3);
  d->m_pDeGhostGradientButtons[0]->setChecked(true);
  d->m_pDeGhostGradientButtons[7]->setChecked(true);
  // Each button is the bit of its index: 1 + 128 = 129, and button 3 adds 8 to make 137.
  EXPECT_EQ(d->getDeGhostGradientFlags(), 129);
  d->m_pDeGhostGradientButtons[3]->setChecked(true);
  EXPECT_EQ(d->getDeGhostGradientFlags(), 137);
}

// Uses click() throughout, because it emits clicked like a user's click and so runs the rules of
// the row.
TEST_F(RawDevelopmentTest, ButtonRowsKeepTheirRules) {
  Build();
  auto *d = dialog.get();
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d));

  // Image type: one at most; the checked one can be taken back.
  d->m_pImageTypeGroupBox->show();
  d->m_pTypButtons[3]->click();
  EXPECT_EQ(d->getImageType(), 4);
  d->m_pTypButtons[5]->click();
  EXPECT_EQ(d->getImageType(), 6);
  d->m_pTypButtons[5]->click();
  EXPECT_EQ(d->getImageType(), 0);

  // Denoise: always exactly one, also when the checked one is clicked again.
  d->m_pDenoiseGroupBox->setChecked(true);
  // click() does nothing on a disabled button, and the buttons of an unchecked group box are
  // disabled. The group therefore has to be switched on first.
  d->m_pDenoiseQualityButtons[2]->click();
  EXPECT_EQ(d->getDenoiseQuality(), 2);
  // A click on a checked button first unchecks it, so the row has to check it again to keep its
  // one choice.
  d->m_pDenoiseQualityButtons[2]->click();
  EXPECT_TRUE(d->m_pDenoiseQualityButtons[2]->isChecked());
  EXPECT_FALSE(d->m_pDenoiseQualityButtons[1]->isChecked());
  d->m_pDenoiseQualityButtons[0]->click();
  EXPECT_EQ(d->getDenoiseQuality(), 0);

  // Alignment: "ultra PLUS" warns once; a click on it while checked does not.
  {
    ModalWatcher watcher;
    d->m_pAlignmentQualityButtons[4]->click();
    // Three timer periods, enough for the watcher to meet a box that opens without blocking
    // click().
    QTest::qWait(30);
    EXPECT_EQ(d->getAlignmentQuality(), 4);
    // An assertion that stops the test, since the next lines read element 0.
    ASSERT_EQ(watcher.titles.size(), 1);
    EXPECT_EQ(watcher.titles[0], QStringLiteral("Achtung: Lange Berechnungszeit"));
    EXPECT_EQ(watcher.texts[0], QStringLiteral("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."));
    d->m_pAlignmentQualityButtons[4]->click();
    QTest::qWait(30);
    EXPECT_EQ(watcher.titles.size(), 1);
    EXPECT_TRUE(d->m_pAlignmentQualityButtons[4]->isChecked());
    // Leaving the top level for a lower one must not warn either, so the count stays at 1.
    d->m_pAlignmentQualityButtons[1]->click();
    QTest::qWait(30);
    EXPECT_EQ(watcher.titles.size(), 1);
    EXPECT_EQ(d->getAlignmentQuality(), 1);
    EXPECT_FALSE(d->m_pAlignmentQualityButtons[4]->isChecked());
  }
}

// The genetic box is enabled while at least one of the five corrections is checked, whichever one
// it is.
TEST_F(RawDevelopmentTest, GeneticAlgorithmNeedsACorrection) {
  Build();
  auto *d = dialog.get();
  QCheckBox *corrections[] = {d->m_pAlignmentDisplacementCheckBox, d->m_pAlignmentRotateCheckBox,
                              d->m_pAlignmentZoomCheckBox, d->m_pAlignmentDetailCheckBox,
                              d->m_pAlignmentMicroDetailsCheckBox};
  for (QCheckBox *box : corrections) box->setChecked(false);
  EXPECT_FALSE(d->m_pAlignmentAlignGeneticCheckBox->isEnabled());
  // The hidden detail correction counts like the visible ones.
  for (QCheckBox *box : corrections) {
    // Each correction is switched on alone, starting from all off, which shows that it is
    // sufficient by itself. Switching it off has to disable the genetic box again before the next
    // one is tried.
    box->setChecked(true);
    EXPECT_TRUE(d->m_pAlignmentAlignGeneticCheckBox->isEnabled()) << box->objectName().toStdString();
    box->setChecked(false);
    EXPECT_FALSE(d->m_pAlignmentAlignGeneticCheckBox->isEnabled());
  }
  // Reading a file that turns them all off applies the same rule.
  dialog.reset();
  // The file is written between the old dialog's end and the new one's construction, so that
  // Build() starts from these values.
  WriteIni(
      "[General]\nm_pAlignmentDisplacementCheckBox=false\nm_pAlignmentRotateCheckBox=false\n"
      "m_pAlignmentZoomCheckBox=false\n");
  Build();
  // The file names three of the five corrections. The genetic box can end up disabled here only if
  // the other two are off as well.
  EXPECT_FALSE(dialog->m_pAlignmentAlignGeneticCheckBox->isEnabled());
  dialog->defaultClicked();
  EXPECT_TRUE(dialog->m_pAlignmentAlignGeneticCheckBox->isEnabled());
}

TEST_F(RawDevelopmentTest, LocalMethodNeedsTheGroupAndTheLocalBox) {
  Build();
  auto *d = dialog.get();
  ASSERT_FALSE(d->m_pDeGhostGroupBox->isChecked());
  // setChecked() does not emit clicked, so the test emits it by hand after each change, in the
  // order a user's click would give: state first, then signal.
  d->m_pDeGhostLocalCheckBox->setChecked(false);
  emit d->m_pDeGhostLocalCheckBox->clicked(false);
  d->m_pDeGhostLocalCheckBox->setChecked(true);
  emit d->m_pDeGhostLocalCheckBox->clicked(true);
  // The local box is checked but its group is not, and both are needed. Switching the group on
  // below enables the method without touching the local box again.
  EXPECT_FALSE(d->m_pDeGhostLocalComboBox->isEnabled());
  d->m_pDeGhostGroupBox->setChecked(true);
  emit d->m_pDeGhostGroupBox->clicked(true);
  EXPECT_TRUE(d->m_pDeGhostLocalComboBox->isEnabled());
  d->m_pDeGhostLocalCheckBox->setChecked(false);
  emit d->m_pDeGhostLocalCheckBox->clicked(false);
  EXPECT_FALSE(d->m_pDeGhostLocalComboBox->isEnabled());
}

TEST_F(RawDevelopmentTest, EveryEndSavesAndMirrorsButOnlyContinueConfirms) {
  int mirrored = 0;
  int actionSyncs = 0;
  // The links outlive this function's locals, which the handlers capture by reference. They must
  // not be called once the test has returned.
  rawDevelopmentLinks().mirrorDeGhostToOperatorDock = [&] { ++mirrored; };
  rawDevelopmentLinks().setPaintPanoramaActionByMode = [&] { ++actionSyncs; };
  Build();
  auto *d = dialog.get();
  int closedSignals = 0;
  QObject::connect(d, &HDRRAWDevelopmentWindow::closed, [&] { ++closedSignals; });
  const QString path = HDRRAWDevelopmentWindow::settingsPath(QStringLiteral("rawdev"));

  // Escape: the changes are kept and stored, but not confirmed.
  MP_UI_SetPaintPanoramaMode(1);
  // exec() blocks until the dialog ends, so the steps are queued beforehand and run from its event
  // loop once it is up.
  QTimer::singleShot(0, d, [d] {
    EXPECT_TRUE(d->m_pDeGhostPanoramaCheckBox->isChecked());  // the engine's mode on every show
    d->m_pDeGhostPanoramaCheckBox->setChecked(false);
    d->m_pOrientationCheckBox->setChecked(true);
    QTest::keyClick(d, Qt::Key_Escape);
  });
  d->exec();
  EXPECT_FALSE(d->m_bConfirmed);
  EXPECT_EQ(closedSignals, 1);
  EXPECT_EQ(mirrored, 1);
  EXPECT_EQ(actionSyncs, 0);
  // The box was unchecked before Escape, so a mode of 1 shows that the change stayed in the
  // dialog.
  EXPECT_EQ(MP_UI_GetPaintPanoramaMode(), 1);  // only Continue hands the box to the engine
  EXPECT_TRUE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("m_pOrientationCheckBox")).toBool());

  // Continue: confirmed, the panorama box reaches the engine and the main window.
  MP_UI_SetPaintPanoramaMode(0);
  // The engine mode is now 0, so the box opens unchecked and checking it is a real change.
  // Otherwise the 1 read back after Continue would prove nothing.
  QTimer::singleShot(0, d, [d] {
    EXPECT_FALSE(d->m_bConfirmed);
    EXPECT_FALSE(d->m_pDeGhostPanoramaCheckBox->isChecked());
    d->m_pDeGhostPanoramaCheckBox->setChecked(true);
    d->m_pContinueButton->click();
  });
  d->exec();
  EXPECT_TRUE(d->m_bConfirmed);
  EXPECT_EQ(MP_UI_GetPaintPanoramaMode(), 1);
  EXPECT_EQ(actionSyncs, 1);
  // The counters run on across both exec() calls: one closed signal for each.
  EXPECT_EQ(closedSignals, 2);
  // One call is left over from Escape, so at least two belong to this run.
  EXPECT_GE(mirrored, 3);  // after Continue and at the end
  // The mode is kept in the engine and outlives the dialog, so it is set back for the tests that
  // follow.
  MP_UI_SetPaintPanoramaMode(0);
}

TEST_F(RawDevelopmentTest, DefaultsLeaveThePanoramaBoxAndResetSavesThem) {
  int mirrored = 0;
  rawDevelopmentLinks().mirrorDeGhostToOperatorDock = [&] { ++mirrored; };
  Build();
  auto *d = dialog.get();
  d->m_pDeGhostPanoramaCheckBox->setChecked(true);
  d->m_pScaleSpinBox->setValue(50.0);
  d->m_pDeGhostGroupBox->setChecked(true);
  d->defaultClicked();
  EXPECT_TRUE(d->m_pDeGhostPanoramaCheckBox->isChecked());
  EXPECT_DOUBLE_EQ(d->m_pScaleSpinBox->value(), 100.0);
  EXPECT_FALSE(d->m_pDeGhostLocalComboBox->isEnabled());

  // Changed once more, so that the 100 in the file has to come from resetToDefaults() and not from
  // the call before.
  d->m_pScaleSpinBox->setValue(50.0);
  d->resetToDefaults();
  // The count includes defaultClicked() above: the two calls together mirror once.
  EXPECT_EQ(mirrored, 1);
  QSettings file(HDRRAWDevelopmentWindow::settingsPath(QStringLiteral("rawdev")), QSettings::IniFormat);
  EXPECT_DOUBLE_EQ(file.value(QStringLiteral("m_pScaleSpinBox")).toDouble(), 100.0);
}

TEST_F(RawDevelopmentTest, GroupStatesAndDeGhostCopyFromThePanel) {
  Build();
  auto *d = dialog.get();
  d->m_pDenoiseGroupBox->setChecked(true);
  d->saveGroupStates();
  d->uncheckAllGroups();
  for (QGroupBox *g : {d->m_pColorspaceGroupBox, d->m_pWhiteBalanceGroupBox, d->m_pDenoiseGroupBox,
                       d->m_pOptimizeGroupBox, d->m_pAlignmentGroupBox, d->m_pDeGhostGroupBox})
    EXPECT_FALSE(g->isChecked());
  // Restoring brings back what was checked at the save: denoise, set by hand, and alignment, on
  // from the start. Colour space was off and stays off.
  d->restoreGroupStates();
  EXPECT_TRUE(d->m_pDenoiseGroupBox->isChecked());
  EXPECT_TRUE(d->m_pAlignmentGroupBox->isChecked());
  EXPECT_FALSE(d->m_pColorspaceGroupBox->isChecked());

  // The values sit at the ends or the middle of their ranges, where a wrong scale shows up at
  // once.
  SDeGhostSettings panel;
  panel.group = true;
  panel.local = true;
  panel.localMethod = 3;
  panel.blend = 1.0f;
  panel.sharpness = 0.0f;
  panel.panorama = true;
  panel.gradientFlags = 0x81;
  panel.gradientSize = 1.0f;
  panel.gradientMinimum = 0.5f;
  bool actionSet = false;
  rawDevelopmentLinks().operatorDockDeGhostSettings = [&](SDeGhostSettings *out) {
    *out = panel;
    return true;
  };
  rawDevelopmentLinks().setPaintPanoramaAction = [&](bool on) { actionSet = on; };
  // The copy runs without any click, so it has to apply the rule for the local method itself; the
  // enabled combo box below checks that.
  d->copyDeGhostSettingsFromOperatorDock();
  EXPECT_TRUE(d->m_pDeGhostGroupBox->isChecked());
  EXPECT_EQ(d->m_pDeGhostLocalComboBox->currentIndex(), 3);
  EXPECT_TRUE(d->m_pDeGhostLocalComboBox->isEnabled());
  // The blend slider counts in steps of 1/200, so 1.0 becomes 200. The gradient minimum counts in
  // hundredths, so 0.5 becomes 50.
  EXPECT_EQ(d->m_pDeGhostBlendSlider->value(), 200);
  // A sharpness of 0 lands on 1, not on 0.
  EXPECT_EQ(d->m_pDeGhostSlider->value(), 1);
  EXPECT_EQ(d->getDeGhostGradientFlags(), 0x81);
  EXPECT_EQ(d->m_pDeGhostGradientMinimumSlider->value(), 50);
  EXPECT_TRUE(actionSet);
  // Reading the dialog back closes the circle: bits 0 and 7 give 0x81 again, and 200 / 200 gives
  // 1.0.
  const SDeGhostSettings back = d->deGhostSettings();
  EXPECT_EQ(back.gradientFlags, 0x81);
  EXPECT_FLOAT_EQ(back.blend, 1.0f);
}

// Does not use the fixture, so it loads the resources itself and builds a dialog for each width.
TEST(RawDevelopmentLayout, SizesFollowTheScreenClass) {
  GUI::InitKitResources();
  for (int width : {1920, 3840}) {
    // Declared before the dialog, so the simulated width is in place while the dialog is built and
    // until it is destroyed.
    ScreenWidthScope screen(width);
    HDRRAWDevelopmentWindow dialog(nullptr);
    // 3840 itself already counts as wide. The group width of 450 and the texts are the same in
    // both classes.
    const bool wide = width >= 3840;
    EXPECT_EQ(dialog.m_pDefaultButton->size(), wide ? QSize(42, 42) : QSize(34, 34));
    EXPECT_EQ(dialog.m_pContinueButton->maximumSize(), wide ? QSize(42, 42) : QSize(34, 34));
    EXPECT_EQ(dialog.m_pDenoiseQualityButtons[0]->maximumHeight(), wide ? 32 : 22);
    EXPECT_EQ(dialog.m_pDeGhostGradientButtons[0]->maximumHeight(), wide ? 42 : 34);
    EXPECT_EQ(dialog.m_pWhiteBalanceSpinBox->maximumWidth(), wide ? 70 : 50);
    EXPECT_EQ(dialog.m_pDeGhostGroupBox->maximumWidth(), 450);
    EXPECT_EQ(dialog.m_pRAWjpgprvlumCheckBox->text(), QStringLiteral("Kameradislay Anpassung"));
    EXPECT_EQ(dialog.m_pRAWOptimizeCheckBox->text(), QStringLiteral("automatische Optimieren"));
    EXPECT_EQ(dialog.m_pRAWOptimizeCheckBox->toolTip(),
              QStringLiteral("<H4><p>tooltip RAW auto-Optimize </p></H4><p></p>"));
    EXPECT_EQ(dialog.m_pRAWjpgprvlumCheckBox->toolTip(), QStringLiteral("<H4><p>tooltip RAW ajpgprvlum</p></H4><p></p>"));
  }
}

}  // namespace
