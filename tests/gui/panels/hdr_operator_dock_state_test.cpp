// The HDR merge panel's stored state (project keys "OperatorDock/...") and
// its fusion profiles: writing, reading back, hostile values from files, the
// version test, naming, listing, importing, exporting and deleting.

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QStackedWidget>

#include <functional>
#include <map>

#include "gui/panels/_qlabel.h"
#include "engine/core/slots.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/operator_dock_behaviour_fixture.h"
#include "tests/support/fixtures/full_disk.h"
#include "tests/support/modal_recorder.h"

using namespace OperatorDockTest;
using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

// Fixture for the stored state and the profiles. The helpers move state through real INI files:
// Save and Load call the panel's own project methods, WriteIni and Keys go round the panel, so a
// test can compare what was written with what it expects, or feed in values the panel would not
// write.
class PanelState : public PanelBehaviour {
 protected:
  // Gives a path inside the test's temporary folder without creating anything there.
  QString scratch(const QString &name) const { return files.filePath(name); }
  // Every key of an INI file with its value as text.
  static std::map<QString, QString> Keys(const QString &path) {
    // allKeys returns the full names with their groups, such as "OperatorDock/Sigmoid". As text,
    // two saved states can be compared with a plain map comparison.
    QSettings settings(path, QSettings::IniFormat);
    std::map<QString, QString> keys;
    for (const QString &key : settings.allKeys()) keys[key] = settings.value(key).toString();
    return keys;
  }
  // Writes into whatever the named file already holds: QSettings merges keys and does not empty
  // the file first. A second Save under the same name therefore replaces the keys the panel writes
  // and leaves others standing.
  QString Save(HDROperatorDockWidget &p, const QString &name) {
    const QString path = scratch(name);
    QSettings settings(path, QSettings::IniFormat);
    p.SaveProject(settings, files.path());
    // Puts the keys on disk before the path is handed to a reader.
    settings.sync();
    return path;
  }
  void Load(HDROperatorDockWidget &p, const QString &path) {
    QSettings settings(path, QSettings::IniFormat);
    p.LoadProject(settings, files.path());
  }
  // Adds or replaces only the given keys. Tests use this to change a single key of a saved file,
  // and have to remove the file first when they want nothing but their own keys in it.
  void WriteIni(const QString &path, const std::map<QString, QVariant> &values) {
    QSettings settings(path, QSettings::IniFormat);
    for (const auto &[key, value] : values) settings.setValue(key, value);
    settings.sync();
  }
  // Puts a profile file with these keys into the profiles folder.
  QString Profile(const QString &name, const std::map<QString, QVariant> &values = {}) {
    // The folder need not exist yet, and opening a file for writing does not create its parents.
    QDir().mkpath(HDROperatorDockWidget::fusionProfilesFolder());
    // The folder's path ends in a slash, so the name is appended directly.
    const QString path = HDROperatorDockWidget::fusionProfilesFolder() + name + QStringLiteral(".pfp");
    // Opening for writing also empties an earlier file of that name, so the profile holds the
    // given keys alone. The temporary QFile closes at the end of the statement, before WriteIni
    // opens the path.
    QFile(path).open(QIODevice::WriteOnly);  // exists even without keys
    WriteIni(path, values);
    return path;
  }
  // Saves through the name dialog, answering it with name (or cancelling).
  QList<MainWindowTest::ModalRecord> SaveAs(HDROperatorDockWidget &p, const QString &name, bool accept = true) {
    // The click does not return until the dialog is closed, so the answer has to come from the
    // callback while the dialog is open. The returned records are in order of appearance: the name
    // dialog first, then an error box if the write failed.
    return RunRecordingModals([&] { p.m_pFusionProfileSaveButton->click(); },
                              [&](QWidget *dialog) {
                                // Only the name dialog is answered here. Other boxes pass through
                                // the callback untouched and are merely recorded.
                                if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                                  input->setTextValue(name);
                                  accept ? input->accept() : input->reject();
                                }
                              });
  }
  // The first two texts are "Profil auswählen" and an empty one, so profiles begin at index 2.
  // That is why tests choose the first profile with setCurrentIndex(2).
  static QStringList Entries(const QComboBox &box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
    return texts;
  }
  // Every control the state holds away from its start value.
  static void ChangeEverything(HDROperatorDockWidget &p) {
    // This holds back the panel's own signals only. Its child controls still emit theirs and their
    // handlers still run, hence the further blockers around single combo boxes below.
    const QSignalBlocker block(&p);
    // Slots without a slider return null and are skipped. The relative values run from 0.05 to
    // 0.65 and repeat after seven slots: slot 3 and slot 10 both get 0.35. The added 0.05 keeps
    // slots 0 and 7 from being set to zero.
    for (int row = 0; row < p.getOperatorCount(); ++row)
      for (int slot = 0; slot < 11; ++slot)
        if (HDRSlider *s = p.operatorSlider(row, slot)) s->setValueRel(0.1f * static_cast<float>(slot % 7) + 0.05f);
    // Row 7 is neither the first row nor the one a missing key leads to, so a test can tell a
    // restored or kept row from a default one.
    p.selectOperator(7);
    {
      // With the box blocked its index changes but its handler does not run, so choosing the
      // preset cannot overwrite the sliders set above.
      const QSignalBlocker preset(p.m_pHDRPresetComboBox);
      p.m_pHDRPresetComboBox->setCurrentIndex(0);
    }
    p.m_pSigmoidSlider->setValueRel(0.8f);
    p.m_pDepthmapSmoothSlider->setValueRel(0.2f);
    p.m_pDepthmapErodeSlider->setValueRel(0.7f);
    p.m_pDepthmapInvertButton->setChecked(true);
    p.m_pBWCheckBox->setChecked(false);
    {
      // Index 0 is discrete fusion. The blocked box informs nobody, so the controls that go with
      // this choice are set by hand further down.
      const QSignalBlocker fusion(p.m_pFusionComboBox);
      p.m_pFusionComboBox->setCurrentIndex(0);
    }
    {
      const QSignalBlocker metric(p.m_pFusionMetricComboBox);
      p.m_pFusionMetricComboBox->setCurrentIndex(4);
    }
    p.m_pHDRModeLightProtectButton->setChecked(false);
    // Pressed and enabled are two separate states of this button, and the round trip expects the
    // disabled one back as well.
    p.m_pHDRModeLightProtectButton->setEnabled(false);
    p.m_pHDRFusionSumButton1->setChecked(false);
    p.m_pHDRFusionSumButton2->setChecked(true);
    p.m_pHDRFusionSumButtonSharpen->setChecked(true);
    p.m_pDeGhostGroupBox->setChecked(true);
    p.m_pDeGhostLocalCheckBox->setChecked(false);
    {
      const QSignalBlocker local(p.m_pDeGhostLocalComboBox);
      // Index 3 differs from 2, the value a load without keys gives. The gradient box below
      // likewise gets 13 where the default is 1.
      p.m_pDeGhostLocalComboBox->setCurrentIndex(3);
    }
    p.m_pDeGhostBlendSlider->setValueRel(0.9f);
    p.m_pDeGhostSlider->setValueRel(0.1f);
    p.m_pDeGhostPanoramaCheckBox->setChecked(true);
    {
      const QSignalBlocker gradient(p.m_pDeGhostGradientComboBox);
      p.m_pDeGhostGradientComboBox->setCurrentIndex(13);
    }
    // Button N stands for bit N - 1 of the gradient flags. Buttons 3 and 8 give (1 << 2) | (1 <<
    // 7) = 4 + 128 = 132.
    p.m_pDeGhostGradientButton3->setChecked(true);
    p.m_pDeGhostGradientButton8->setChecked(true);
    p.m_pDeGhostGradientSlider->setValueRel(0.3f);
    p.m_pDeGhostGradientMinimumSlider->setValueRel(0.6f);
  }

  // Deletes the folder with its content when the fixture goes, so each test starts with an empty
  // one.
  QTemporaryDir files;
};

// ---- project state ----

TEST_F(PanelState, ParameterKeysNameRowAndSlotWithFourDigits) {
  // The fourth operator gets eleven parameters so that its last slot is 10, which shows the zero
  // padding with two digits: row 3, slot 10 becomes "Operator0003/Parameter0010". Rows and slots
  // count from zero.
  QByteArray eleven;
  for (int i = 0; i < 11; ++i) eleven += Parameter("", "P" + QByteArray::number(i));
  const QString definitions = Write(Document(Operator("A", "", Parameter("")) + Operator("B", "", Parameter("")) +
                                             Operator("C", "", Parameter("")) + Operator("D", "", eleven)));
  HDROperatorDockWidget &p = Build(definitions);
  const auto keys = Keys(Save(p, QStringLiteral("p.ini")));
  EXPECT_EQ(keys.count(QStringLiteral("OperatorDock/Operator0003/Parameter0010")), 1u);
  EXPECT_EQ(keys.count(QStringLiteral("OperatorDock/Operator0000/Parameter0000")), 1u);
  // Operator A has one parameter, so its slot 1 holds no slider. Empty slots leave no key behind.
  EXPECT_EQ(keys.count(QStringLiteral("OperatorDock/Operator0000/Parameter0001")), 0u);  // empty slot
  EXPECT_EQ(keys.count(QStringLiteral("OperatorDock/FusionProfileName")), 1u);
  // The name key holds the text the box shows, even when that is the prompt and no profile is
  // chosen.
  EXPECT_EQ(keys.at(QStringLiteral("OperatorDock/FusionProfileName")), QStringLiteral("Profil auswählen"));
}

TEST_F(PanelState, RoundTripRestoresEveryKeySilently) {
  // The file has to exist before Build, so that both panels list the profile and the second one
  // can find the stored name.
  Profile(QStringLiteral("Mein Profil"));
  HDROperatorDockWidget &first = Build();
  ChangeEverything(first);
  {
    // Choosing the profile openly would apply it, and this one has no keys: the values just set by
    // ChangeEverything would be replaced by defaults.
    const QSignalBlocker block(first.m_pFusionProfileComboBox);
    first.m_pFusionProfileComboBox->setCurrentIndex(2);
  }
  const QString saved = Save(first, QStringLiteral("first.ini"));
  const auto before = Keys(saved);
  // 17 operators, the start state and 36 other keys.
  EXPECT_GT(before.size(), 60u);

  HDROperatorDockWidget &second = Build();
  QSignalSpy updated(&second, SIGNAL(operatorUpdated()));
  QSignalSpy forced(&second, SIGNAL(operatorUpdatedForced()));
  // Called after Build, so that only what Load sets off is counted.
  ResetCounts();
  Load(second, saved);
  EXPECT_EQ(updated.count() + forced.count(), 0);
  EXPECT_EQ(window->applies + window->clears + window->forceUpdates, 0);
  // Saving the second panel again and comparing whole maps covers keys and values alike: a key
  // that is written but not read back would show its start value here.
  EXPECT_EQ(Keys(Save(second, QStringLiteral("second.ini"))), before);
  EXPECT_EQ(second.m_pFusionProfileComboBox->currentText(), QStringLiteral("Mein Profil"));
  EXPECT_FALSE(second.m_pHDRModeLightProtectButton->isEnabled());
  EXPECT_TRUE(second.m_pScenarioLabel->isHidden());  // discrete fusion shows no metric
  // The dialog holds the loaded deghost settings.
  EXPECT_TRUE(raw->m_pDeGhostGroupBox->isChecked());
  // 132, from the buttons 3 and 8 that ChangeEverything pressed.
  EXPECT_EQ(raw->getDeGhostGradientFlags(), (1 << 2) | (1 << 7));
  // The post-processing metric box follows without its handler.
  EXPECT_EQ(post->m_pHDRFusionMetricComboBox->currentIndex(), 4);
}

// The steps by which the main window resets the panel for a new series
// with "HDR-Algorithmen zurücksetzen" on leave every stored key but the
// deghosting (which follows the RAW development dialog) as the panel
// starts: with the start preset's network loaded and without it, after
// every control was moved, after the plain average's preset (20 % noise
// reduction) was chosen, and with the start preset still shown over a
// slider moved silently. The fusion part asks for no merge, and exactly
// one method button is pressed, here and on the post-processing panel.
TEST_F(PanelState, AResetForANewSeriesGivesTheStateThePanelStartsWith) {
  // Each case moves a fresh panel in its own way. The last one uses setValueRel on a slider
  // without touching the preset box, so the box still shows the start preset although a value no
  // longer matches it.
  const struct {
    const char *name;
    bool networks;
    std::function<void(HDROperatorDockWidget &)> move;
  } cases[] = {
      {"every control moved", true, [](HDROperatorDockWidget &p) { ChangeEverything(p); }},
      {"every control moved, no networks", false, [](HDROperatorDockWidget &p) { ChangeEverything(p); }},
      {"the plain average's preset, discrete fusion, no networks", false,
       [](HDROperatorDockWidget &p) {
         // Not blocked, so the preset's handler runs and sets its values as it would for a user.
         p.m_pHDRPresetComboBox->setCurrentIndex(1);
         p.m_pHDRMode1Button->click();
       }},
      {"the start preset over a silent slider", true,
       [](HDROperatorDockWidget &p) { p.operatorSlider(1, 4)->setValueRel(1.0f); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    HDROperatorDockWidget &p = Build();
    // The networks are released first and the panel is told afterwards. This happens before the
    // start state is saved, so the reset is measured against a panel that also started without
    // them.
    if (!c.networks) {
      MP_UI_ReleaseAIBuffer(80);
      MP_UI_ReleaseAIBuffer(81);
      p.updateNetworkOperators();
    }
    const auto start = Keys(Save(p, QStringLiteral("start.ini")));
    c.move(p);
    const auto moved = Keys(Save(p, QStringLiteral("moved.ini")));
    // Guards the comparison below: if the move changed nothing, a reset that does nothing would
    // pass too.
    ASSERT_NE(moved, start);
    // resetAlgorithmChoice runs without a blocker on the panel, so the spy would see a merge
    // request from it. resetAllOperators is blocked afterwards and is not part of this check.
    QSignalSpy forced(&p, SIGNAL(operatorUpdatedForced()));
    p.resetAlgorithmChoice();
    EXPECT_EQ(forced.count(), 0);
    {
      const QSignalBlocker block(&p);
      p.resetAllOperators();
    }
    p.resetWeightedBWPoint();
    p.resetFusionProfileSelection();
    p.ResetPreset();
    p.resetDepthMap();
    const auto reset = Keys(Save(p, QStringLiteral("reset.ini")));
    // Walks the start keys and looks each one up with at(), which throws if the key is missing.
    // Together with the equal sizes checked after the loop this proves that both files hold the
    // same set of keys.
    for (const auto &[key, value] : start) {
      // Deghosting keys must still have the moved values; the others must be back at the start
      // values.
      const bool deghost = key.startsWith(QStringLiteral("OperatorDock/m_pDeGhost"));
      EXPECT_EQ(reset.at(key), deghost ? moved.at(key) : value) << key.toStdString();
    }
    EXPECT_EQ(reset.size(), start.size());
    // Any index but 0 counts as integral fusion. The method buttons, the light protection and the
    // metric line must agree with that choice on both panels.
    const bool integral = p.m_pFusionComboBox->currentIndex() != 0;
    EXPECT_TRUE(integral);
    EXPECT_FALSE(p.m_pHDRMode1Button->isChecked());
    EXPECT_TRUE(p.m_pHDRMode2Button->isChecked());
    EXPECT_TRUE(p.m_pHDRModeLightProtectButton->isEnabled());
    EXPECT_FALSE(p.m_pScenarioLabel->isHidden());
    EXPECT_FALSE(post->m_pHDRMode1Button->isChecked());
    EXPECT_TRUE(post->m_pHDRMode2Button->isChecked());
    EXPECT_TRUE(post->m_pHDRModeLightProtectButton->isEnabled());
    EXPECT_EQ(post->m_pHDRFusionMetricComboBox->currentIndex(), 0);
    EXPECT_EQ(post->m_pHDRAlgorithmComboBox->currentIndex(), p.getCurrentOperatorIndex());
  }
}

// A missing key is not the same as the start state. Most controls fall to a fixed default, some
// keep what they had. Changing everything first makes the two visible: a control that still shows
// the value from ChangeEverything was not touched by Load.
TEST_F(PanelState, AProjectWithoutKeysGivesTheDefaults) {
  HDROperatorDockWidget &p = Build();
  ChangeEverything(p);
  const QString empty = scratch(QStringLiteral("empty.ini"));
  // An unrelated key makes sure there is a real INI file to read, just without any of the panel's
  // keys.
  WriteIni(empty, {{QStringLiteral("Other/Key"), 1}});
  Load(p, empty);
  for (int row = 0; row < p.getOperatorCount(); ++row)
    for (int slot = 0; slot < 11; ++slot)
      if (const HDRSlider *s = p.operatorSlider(row, slot)) {
        ASSERT_EQ(s->value(), s->minimum()) << row << "/" << slot;
      }
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
  EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), 0);
  EXPECT_EQ(p.m_pSigmoidSlider->value(), 0);
  EXPECT_EQ(p.m_pDepthmapSmoothSlider->value(), 50);
  EXPECT_EQ(p.m_pDepthmapErodeSlider->value(), 0);
  EXPECT_FALSE(p.m_pDepthmapInvertButton->isChecked());
  // Discrete fusion, although a reset panel has integral fusion: the default for a missing key and
  // the start value differ here.
  EXPECT_EQ(p.m_pFusionComboBox->currentIndex(), 0);
  EXPECT_EQ(p.m_pFusionMetricComboBox->currentIndex(), 0);
  EXPECT_FALSE(p.m_pDeGhostGroupBox->isChecked());
  EXPECT_TRUE(p.m_pDeGhostLocalCheckBox->isChecked());
  EXPECT_EQ(p.m_pDeGhostLocalComboBox->currentIndex(), 2);
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->currentIndex(), 1);
  EXPECT_EQ(p.getDeGhostGradientFlags(), 0);
  EXPECT_FLOAT_EQ(p.m_pDeGhostBlendSlider->valueRel(), p.m_pDeGhostBlendSlider->defaultValueRel());
  EXPECT_EQ(p.m_pDeGhostGradientSlider->value(), 50);
  // Kept as they were.
  EXPECT_FALSE(p.m_pBWCheckBox->isChecked());
  EXPECT_FALSE(p.m_pHDRModeLightProtectButton->isChecked());
  EXPECT_FALSE(p.m_pHDRModeLightProtectButton->isEnabled());
  EXPECT_TRUE(p.m_pHDRFusionSumButton2->isChecked());
  EXPECT_TRUE(p.m_pHDRFusionSumButtonSharpen->isChecked());
  EXPECT_TRUE(p.m_pDeGhostPanoramaCheckBox->isChecked());
}

TEST_F(PanelState, AProfileNameThatIsGoneShowsTheFirstEntry) {
  Profile(QStringLiteral("Alt"));
  HDROperatorDockWidget &p = Build();
  {
    const QSignalBlocker block(p.m_pFusionProfileComboBox);
    p.m_pFusionProfileComboBox->setCurrentIndex(2);
  }
  // Saved while "Alt" is shown; the next line replaces only the name key, so everything else in
  // the file is what the panel wrote itself.
  const QString path = Save(p, QStringLiteral("p.ini"));
  WriteIni(path, {{QStringLiteral("OperatorDock/FusionProfileName"), QStringLiteral("Verschwunden")}});
  ResetCounts();
  Load(p, path);
  EXPECT_EQ(p.m_pFusionProfileComboBox->currentIndex(), 0);
  // Falling back to the first entry must not count as a choice by the user.
  EXPECT_TRUE(codes.isEmpty());  // no profile applied
}

TEST_F(PanelState, ValuesFromOutsideKeepValidSelections) {
  struct SCase {
    const char *name;
    std::map<QString, QVariant> values;
    // Expected indexes after the load. Cases name only some keys, so the remaining columns show
    // what a missing key gives.
    int row, preset, fusion, metric, local, gradient;  // preset -1: kept
  };
  // An invalid row is handled differently from a missing one. Row 99, row -5 and the text "drei"
  // keep row 7, while the case without an operator key goes to row 0. The same holds for the
  // preset: 200 and -5 keep it, a missing key gives 0.
  const SCase cases[] = {
      {"row 99, preset 200", {{"OperatorDock/Operator", 99}, {"OperatorDock/Preset", 200}}, 7, -1, 0, 0, 2, 1},
      {"negative", {{"OperatorDock/Operator", -5}, {"OperatorDock/Preset", -5}, {"OperatorDock/IntegralFusion", -5}},
       7, -1, 0, 0, 2, 1},
      {"metric 42 and others",
       {{"OperatorDock/IntegralMetricIndex", 42},
        {"OperatorDock/IntegralFusion", 7},
        {"OperatorDock/m_pDeGhostLocalComboBox", 4},
        {"OperatorDock/m_pDeGhostGradientComboBox", 26}},
       0, 0, 0, 0, 2, 1},
      {"text", {{"OperatorDock/Operator", "drei"}, {"OperatorDock/IntegralMetricIndex", "x"}}, 7, 0, 0, 0, 2, 1},
      {"valid", {{"OperatorDock/Operator", 3}, {"OperatorDock/IntegralMetricIndex", 6}}, 3, 0, 0, 6, 2, 1},
  };
  for (const SCase &c : cases) {
    SCOPED_TRACE(c.name);
    HDROperatorDockWidget &p = Build();
    // Selects a row other than 0, so that "kept" and "default" cannot be confused.
    p.selectOperator(7);
    // Read after the row was selected and before the load, since this is the value a rejected
    // preset has to leave in place.
    const int preset = p.m_pHDRPresetComboBox->currentIndex();
    const QString path = scratch(QStringLiteral("hostile.ini"));
    // WriteIni merges into an existing file; without the removal, keys of the previous case would
    // still be read in this one.
    QFile::remove(path);
    WriteIni(path, c.values);
    Load(p, path);
    EXPECT_EQ(p.getCurrentOperatorIndex(), c.row);
    // The visible parameter page has to follow the selected row, also when the stored row was
    // rejected.
    EXPECT_EQ(p.m_pParameterStack->currentIndex(), c.row);
    EXPECT_EQ(p.m_pHDRPresetComboBox->currentIndex(), c.preset < 0 ? preset : c.preset);
    EXPECT_EQ(p.m_pFusionComboBox->currentIndex(), c.fusion);
    EXPECT_EQ(p.m_pFusionMetricComboBox->currentIndex(), c.metric);
    EXPECT_EQ(p.m_pDeGhostLocalComboBox->currentIndex(), c.local);
    EXPECT_EQ(p.m_pDeGhostGradientComboBox->currentIndex(), c.gradient);
    EXPECT_FALSE(p.getCurrentKernelName().isEmpty());
  }
}

TEST_F(PanelState, FractionsAreClampedAndNonNumbersReadAsZero) {
  HDROperatorDockWidget &p = Build();
  // Slots can be empty, so the first slider of row 1 is looked up. Its number then goes into the
  // key: slot 4 would give "Parameter0004".
  int slot = 0;
  while (p.operatorSlider(1, slot) == nullptr) ++slot;
  const QString path = scratch(QStringLiteral("fractions.ini"));
  // Values above 1 end at the slider's maximum (1.5 and 7.0), values below 0 at its minimum
  // (-0.2). "nan" and "inf" do not count as large numbers but as 0, so the blend slider ends at
  // its minimum.
  WriteIni(path, {{"OperatorDock/Sigmoid", 1.5},
                  {"OperatorDock/DepthSmooth", -0.2},
                  {"OperatorDock/DepthErode", "nan"},
                  {"OperatorDock/m_pDeGhostBlendSlider", "inf"},
                  {QString::asprintf("OperatorDock/Operator0001/Parameter%04d", slot), 7.0}});
  Load(p, path);
  EXPECT_EQ(p.m_pSigmoidSlider->value(), p.m_pSigmoidSlider->maximum());
  EXPECT_EQ(p.m_pDepthmapSmoothSlider->value(), p.m_pDepthmapSmoothSlider->minimum());
  EXPECT_EQ(p.m_pDepthmapErodeSlider->value(), p.m_pDepthmapErodeSlider->minimum());
  EXPECT_EQ(p.m_pDeGhostBlendSlider->value(), p.m_pDeGhostBlendSlider->minimum());
  const HDRSlider *first = p.operatorSlider(1, slot);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value(), first->maximum());
  // A garbled file reads as one without keys.
  const QString garbled = scratch(QStringLiteral("garbled.ini"));
  QFile file(garbled);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("\x00\xff[[[OperatorDock\n=\n\xfe@Variant(\x01)\n", 40));
  file.close();
  Load(p, garbled);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
  // The load before left this slider at its maximum, so the 0 comes from reading the garbled file.
  EXPECT_EQ(p.m_pSigmoidSlider->value(), 0);
}

// ---- profiles ----

TEST_F(PanelState, VersionTestCodes) {
  struct SCase {
    const char *name;
    std::map<QString, QVariant> values;
    int code;
  };
  const std::map<QString, QVariant> current = {
      {"VersionMajor", 10}, {"VersionMinor", 31},  {"VersionBuild", 3926},
      {"VersionFamily", 0}, {"VersionVersion", 200}};
  // Returns a copy of the current version keys with one replaced. An invalid QVariant removes the
  // key instead, which is how the "no family" and "no format" cases are made.
  auto with = [&](const char *key, QVariant value) {
    auto v = current;
    if (value.isValid())
      v[QString::fromLatin1(key)] = value;
    else
      v.erase(QString::fromLatin1(key));
    return v;
  };
  // 1 accepts the file, -1 means a missing or different family, -2 a missing or different format
  // and -3 a version newer than 10.31.3926. "nothing" lacks both family and format and gives -1,
  // so the family is reported ahead of the format.
  const SCase cases[] = {
      {"current", current, 1},
      {"build 3927", with("VersionBuild", 3927), -3},
      {"minor 32", with("VersionMinor", 32), -3},
      {"older", with("VersionMinor", 30), 1},
      {"no family", with("VersionFamily", QVariant()), -1},
      {"family 1", with("VersionFamily", 1), -1},
      {"format 199", with("VersionVersion", 199), -2},
      {"no format", with("VersionVersion", QVariant()), -2},
      {"nothing", {}, -1},
  };
  for (const SCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a file of its own name, so no keys carry over between them.
    const QString path = scratch(QString::fromLatin1(c.name) + QStringLiteral(".pfp"));
    WriteIni(path, c.values);
    EXPECT_EQ(HDROperatorDockWidget::readFusionProfileVersion(path), c.code);
  }
  // A file that does not exist gets the same code as one without version keys.
  EXPECT_EQ(HDROperatorDockWidget::readFusionProfileVersion(scratch(QStringLiteral("missing.pfp"))), -1);
}

TEST_F(PanelState, SavedNamesAreSanitisedSelectedAndOverwritten) {
  HDROperatorDockWidget &p = Build();
  // Three characters are not allowed to stay: the umlaut, the slash and the dot. Each becomes one
  // underscore, so the length is kept at 14. A slash left in would point to a subfolder, and a dot
  // would blur where the extension starts.
  const QString typed = QStringLiteral("Häuser/Nacht.2");
  const auto boxes = SaveAs(p, typed);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Profilme benennen"));
  const QString stored = QStringLiteral("H_user_Nacht_2");
  ASSERT_EQ(stored.size(), typed.size());
  const QString path = HDROperatorDockWidget::fusionProfilesFolder() + stored + QStringLiteral(".pfp");
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(p.m_pFusionProfileComboBox->currentText(), stored);
  EXPECT_EQ(post->m_pFusionProfileComboBox->currentText(), stored);
  EXPECT_EQ(codes, QStringList{"0308_FusionProfileSaved"});
  EXPECT_EQ(HDROperatorDockWidget::readFusionProfileVersion(path), 1);
  // A project stores which profile was shown; a profile does not store a name, since its file name
  // is the name.
  EXPECT_EQ(Keys(path).count(QStringLiteral("OperatorDock/FusionProfileName")), 0u);

  // The same name again replaces it without a question; foreign keys stay.
  WriteIni(path, {{QStringLiteral("Foreign/Key"), 5}});
  // Changes a stored value, so that the second save can be told from the first.
  p.m_pSigmoidSlider->setValueRel(1.0f);
  EXPECT_EQ(SaveAs(p, stored).size(), 1);
  EXPECT_EQ(Keys(path).count(QStringLiteral("Foreign/Key")), 1u);
  EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("OperatorDock/Sigmoid")).toFloat(), 1.0f);
  EXPECT_EQ(Entries(*p.m_pFusionProfileComboBox).count(stored), 1);
}

TEST_F(PanelState, BlankNamesStoreEmptyNamesDoNot) {
  HDROperatorDockWidget &p = Build();
  SaveAs(p, QStringLiteral("   "));
  EXPECT_TRUE(QFile::exists(HDROperatorDockWidget::fusionProfilesFolder() + QStringLiteral("   .pfp")));
  // Drops the message of the first, successful save, so that the next check sees only the empty
  // and the cancelled one.
  codes.clear();
  SaveAs(p, QString());
  SaveAs(p, QStringLiteral("Abgebrochen"), false);
  EXPECT_TRUE(codes.isEmpty());
  // The one file is the profile named with three spaces; neither of the later attempts added
  // another.
  EXPECT_EQ(QDir(HDROperatorDockWidget::fusionProfilesFolder()).entryList(QDir::Files).size(), 1);
}

TEST_F(PanelState, ListingSortsByCharacterCodeAndStripsTheExtension) {
  // The files are made before Build, so the panel finds them in its first listing. The last one is
  // stored as "x.pfp.pfp".
  for (const char *name : {"b", "B", "a", "Z", "x.pfp"}) Profile(QString::fromLatin1(name));
  QFile(HDROperatorDockWidget::fusionProfilesFolder() + QStringLiteral("kein Profil.txt")).open(QIODevice::WriteOnly);
  HDROperatorDockWidget &p = Build();
  // Capitals come before small letters: B is 66, Z 90, a 97, b 98, x 120. The text file is left
  // out.
  EXPECT_EQ(Entries(*p.m_pFusionProfileComboBox), (QStringList{"Profil auswählen", "", "B", "Z", "a", "b", "x"}));
  // "x" names "x.pfp.pfp": nothing of that name exists, an empty profile applies.
  ChangeEverything(p);
  // Index 6 is "x": two fixed entries, then B, Z, a and b. ChangeEverything had set other values,
  // so the defaults below come from applying the empty profile.
  p.m_pFusionProfileComboBox->setCurrentIndex(6);
  EXPECT_EQ(p.m_pFusionComboBox->currentIndex(), 0);
  EXPECT_EQ(p.m_pDeGhostLocalComboBox->currentIndex(), 2);
  EXPECT_EQ(p.getCurrentOperatorIndex(), 0);
}

TEST_F(PanelState, ChoosingAProfileAppliesItAndRerunsTheDeghosting) {
  HDROperatorDockWidget &p = Build();
  ChangeEverything(p);  // deghosting on
  // Profile only creates the empty file and returns its path; writeFusionProfile then fills it
  // with the panel's current state.
  ASSERT_TRUE(p.writeFusionProfile(Profile(QStringLiteral("Nacht"))));
  p.listFusionProfiles();
  post->updateFusionProfileList();
  HDROperatorDockWidget &q = Build();
  ResetCounts();
  // Deliberately not blocked: the handler applies the profile, moves the other panel's box and
  // starts the work counted below.
  q.m_pFusionProfileComboBox->setCurrentIndex(2);
  EXPECT_EQ(q.getCurrentOperatorIndex(), 7);
  EXPECT_TRUE(q.m_pDeGhostGroupBox->isChecked());
  // The profile switches deghosting on, so it is applied once without notice and the merge is
  // forced once, not once for every control that changed.
  EXPECT_EQ(window->quietApplies, 1);
  EXPECT_EQ(window->forced, 1);
  EXPECT_EQ(codes, QStringList{"0311_FusionProfileChanged"});
  EXPECT_EQ(post->m_pFusionProfileComboBox->currentIndex(), 2);
  // The return value is the row of the operator the profile selected.
  EXPECT_EQ(q.applyFusionProfile(HDROperatorDockWidget::fusionProfilesFolder() + QStringLiteral("Nacht.pfp")), 7);

  // "Profil auswählen" only moves the mirror.
  ResetCounts();
  q.m_pFusionProfileComboBox->setCurrentIndex(0);
  EXPECT_EQ(post->m_pFusionProfileComboBox->currentIndex(), 0);
  EXPECT_EQ(window->forced + window->quietApplies + window->quietClears, 0);
  EXPECT_TRUE(codes.isEmpty());
  // Going back to the prompt does not undo the profile; its operator stays selected.
  EXPECT_EQ(q.getCurrentOperatorIndex(), 7);
}

TEST_F(PanelState, DeleteAndExportNeedAChosenProfile) {
  Profile(QStringLiteral("Weg"));
  HDROperatorDockWidget &p = Build();
  // Index 0 is shown after Build, so there is nothing to delete and only a notice with "Ok"
  // appears.
  auto deleteBoxes = RunRecordingModals([&] { p.m_pFusionProfileDeleteButton->click(); });
  ASSERT_EQ(deleteBoxes.size(), 1);
  EXPECT_EQ(deleteBoxes[0].title, QStringLiteral("Keine Profile aktiv"));
  EXPECT_EQ(deleteBoxes[0].buttons, QStringList{"Ok"});
  auto exportBoxes = RunRecordingModals([&] { p.m_pFusionProfileExportButton->click(); });
  ASSERT_EQ(exportBoxes.size(), 1);
  EXPECT_EQ(exportBoxes[0].title, QStringLiteral("Keine Profil aktiv"));

  // Chosen, with safety questions: "Nein" keeps it, "Ja" deletes.
  {
    const QSignalBlocker block(p.m_pFusionProfileComboBox);
    p.m_pFusionProfileComboBox->setCurrentIndex(2);
  }
  // This option decides whether deleting asks first. It is switched off again below, and the same
  // click then deletes without any box.
  options->m_pAutoSafeBoxCheckBox->setChecked(true);
  const QString path = HDROperatorDockWidget::fusionProfilesFolder() + QStringLiteral("Weg.pfp");
  auto asked =
      RunRecordingModals([&] { p.m_pFusionProfileDeleteButton->click(); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].text, QStringLiteral("Wollen Sie das Profil 'Weg' löschen?"));
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(codes.isEmpty());
  options->m_pAutoSafeBoxCheckBox->setChecked(false);
  EXPECT_TRUE(RunRecordingModals([&] { p.m_pFusionProfileDeleteButton->click(); }).isEmpty());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(codes, QStringList{"0309_FusionProfileDeleted"});
  EXPECT_EQ(Entries(*p.m_pFusionProfileComboBox), (QStringList{"Profil auswählen", ""}));
  // The deleted entry was the selected one, so the selection returns to the prompt.
  EXPECT_EQ(p.m_pFusionProfileComboBox->currentIndex(), 0);
}

TEST_F(PanelState, ImportCopiesAcceptedFilesAndReportsTheRest) {
  HDROperatorDockWidget &p = Build();
  const std::map<QString, QVariant> good = {
      {"VersionMajor", 10}, {"VersionMinor", 31},  {"VersionBuild", 3926},
      {"VersionFamily", 0}, {"VersionVersion", 200}};
  auto newer = good;
  newer["VersionBuild"] = 3927;
  WriteIni(scratch(QStringLiteral("Neu.pfp")), good);
  WriteIni(scratch(QStringLiteral("Zukunft.pfp")), newer);
  WriteIni(scratch(QStringLiteral("Da.pfp")), good);
  // Placed in the folder after Build, so the panel has not listed it yet; that it appears in the
  // list later shows that the import reads the folder anew. The marker key tells this file from
  // the incoming one of the same name.
  Profile(QStringLiteral("Da"), {{QStringLiteral("Marker"), 1}});
  const QStringList paths = {scratch(QStringLiteral("Neu.pfp")), scratch(QStringLiteral("Zukunft.pfp")),
                             scratch(QStringLiteral("Da.pfp"))};
  QString report;
  ::testing::internal::CaptureStdout();
  const auto boxes = RunRecordingModals([&] { report = p.importFusionProfiles(paths); });
  const std::string printed = ::testing::internal::GetCapturedStdout();
  // Every tested file prints its path and version code, the same code the report shows for a
  // rejected one.
  EXPECT_NE(printed.find(paths[0].toStdString() + " -> 1\n"), std::string::npos);
  EXPECT_NE(printed.find(paths[1].toStdString() + " -> -3\n"), std::string::npos);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("FusionProfile Import Messagetitle"));
  // Imported names come first and rejected ones after, each with its reason. "Da.pfp" has an
  // acceptable version and is refused only because the name is taken.
  EXPECT_EQ(report, QStringLiteral("<u>Importierte Profile</u><br/>- Neu.pfp<br/>"
                                   "<br/><u>Nicht importierte Profile</u><br/>- Zukunft.pfp (Fehlercode: -3)<br/>"
                                   "- Da.pfp (Profil existiert bereits)<br/>"));
  // The existing profile stays as it was.
  const QString kept = HDROperatorDockWidget::fusionProfilesFolder() + QStringLiteral("Da.pfp");
  EXPECT_EQ(Keys(kept).count(QStringLiteral("Marker")), 1u);
  EXPECT_EQ(Entries(*p.m_pFusionProfileComboBox), (QStringList{"Profil auswählen", "", "Da", "Neu"}));
  EXPECT_EQ(Entries(*post->m_pFusionProfileComboBox), (QStringList{"Profil auswählen", "", "Da", "Neu"}));
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(PanelState, AFailedWriteIsReported) {
  HDROperatorDockWidget &p = Build();
  // The profiles folder is a file: nothing can be written below it.
  QDir().mkpath(QFileInfo(HDROperatorDockWidget::fusionProfilesFolder().chopped(1)).path());
  // Without its last character, the slash, the folder's path can name a plain file. With a file in
  // that place the folder cannot be created.
  QFile blocker(HDROperatorDockWidget::fusionProfilesFolder().chopped(1));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const auto boxes = SaveAs(p, QStringLiteral("Nirgends"));
  // The name dialog, then the error box.
  ASSERT_EQ(boxes.size(), 2);
  const QString start = QStringLiteral("Dateifehler: %1 konnte nicht erstellt werden: ")
                            .arg(HDROperatorDockWidget::fusionProfilesFolder() + QStringLiteral("Nirgends.pfp"));
  EXPECT_TRUE(boxes[1].text.startsWith(start)) << boxes[1].text.toStdString();
  EXPECT_GT(boxes[1].text.size(), start.size()) << "the reason follows";
  EXPECT_EQ(Entries(*p.m_pFusionProfileComboBox), (QStringList{"Profil auswählen", ""}));
  // A file left here would keep mkpath from creating the folder at this path.
  QFile::remove(blocker.fileName());
}

// An export onto a full or a read-only disk: the box names the file and the
// reason, and the earlier file there stays byte for byte, with nothing beside it.
TEST_F(PanelState, AnExportThatCannotBeWrittenNamesTheFileAndWhyAndKeepsTheEarlierOne) {
  Profile(QStringLiteral("Abend"));
  HDROperatorDockWidget &p = Build();
  {
    const QSignalBlocker block(p.m_pFusionProfileComboBox);
    p.m_pFusionProfileComboBox->setCurrentIndex(2);
  }
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only disk" : "full disk");
    TestSupport::FullDisk disk;
    LMV_NEED_FULL_DISK(disk);
    const QByteArray earlier = TestSupport::PreviousBytes(6000);
    // The earlier file has to be stored before the disk is filled or made read-only, since neither
    // state lets it be written afterwards.
    ASSERT_TRUE(disk.put(QStringLiteral("Abend.pfp"), earlier));
    if (readOnly)
      ASSERT_TRUE(disk.makeReadOnly());
    else
      disk.fill();
    const QString target = disk.path(QStringLiteral("Abend.pfp"));
    const auto boxes = RunRecordingModals([&] { p.m_pFusionProfileExportButton->click(); }, [&](QWidget *dialog) {
      if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        // Replacing the earlier file is what the photographer chose.
        files->setOption(QFileDialog::DontConfirmOverwrite);
        files->selectFile(target);
        // accept is protected in QFileDialog but public in QDialog, so the call goes through the
        // base class. It is virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(files)->accept();
      }
    });
    // The file dialog and the error box; a question about replacing the file would make it three.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Fehler"));
    const QString start = QStringLiteral("Dateifehler: %1 konnte nicht erstellt werden: ").arg(target);
    EXPECT_TRUE(boxes.last().text.startsWith(start)) << boxes.last().text.toStdString();
    EXPECT_GT(boxes.last().text.size(), start.size()) << "the reason follows";
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    // No partly written or temporary file may remain next to the earlier one.
    EXPECT_EQ(disk.files(), QStringList{QStringLiteral("Abend.pfp")});
  }
}

}  // namespace
