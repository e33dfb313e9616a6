// The loading options dialog's defaults and its settings file "rawdev.ini".

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>

#include <string>
#include <vector>

#include "tests/modules/raw/raw_development_fixture.h"

namespace {

// The top-level keys of the file in written order, with their text values.
std::vector<std::pair<QString, QString>> ReadKeys(const QString &path) {
  // A file that can't be opened fails the check but doesn't end the function: the list comes back
  // empty, and the caller's size assertion stops the test there. Reading the plain text instead of
  // going through QSettings keeps the lines as they were written.
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<std::pair<QString, QString>> keys;
  bool general = false;
  for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1Char('['))) {
      // Keys count only below a [General] header. Any other section switches collecting off again,
      // and lines before the first header are dropped, because the flag starts false.
      general = line.trimmed() == QLatin1String("[General]");
      continue;
    }
    // The first equals sign splits the line, so a value may hold further ones.
    // "m_pScaleComboBox=0" gives position 16, the key left of it and the value "0". Position -1
    // (no sign) and 0 (no key) are both skipped. Trimming the value also removes a carriage
    // return.
    const int eq = line.indexOf(QLatin1Char('='));
    if (general && eq > 0) keys.emplace_back(line.left(eq), line.mid(eq + 1).trimmed());
  }
  return keys;
}

// Needs a home folder in which no rawdev.ini has been written yet, as the fixture removes none.
// Building the dialog must not create the file by itself.
TEST_F(RawDevelopmentTest, FirstStartShowsTheDefaults) {
  // A value other than the default 4, so that the check further down proves that building the
  // dialog writes the block size to the engine.
  MP_UI_SetAlignMTBSize(6);
  Build();
  auto *d = dialog.get();
  EXPECT_FALSE(QFileInfo::exists(HDRRAWDevelopmentWindow::settingsPath(QStringLiteral("rawdev"))));
  EXPECT_EQ(d->windowTitle(), QStringLiteral("RAW-Entwicklung"));
  EXPECT_EQ(d->getImageType(), 0);
  EXPECT_TRUE(d->m_pImageTypeGroupBox->isHidden());
  EXPECT_DOUBLE_EQ(d->m_pScaleSpinBox->value(), 100.0);
  EXPECT_EQ(d->m_pScaleComboBox->currentIndex(), 4);
  EXPECT_EQ(d->m_pColorspaceComboBox->count(), 24);
  // The list in the order of the engine's matrices (the index picks one).
  EXPECT_EQ(d->m_pColorspaceComboBox->itemText(0), QStringLiteral("Colorspace sRGB"));
  EXPECT_EQ(d->m_pColorspaceComboBox->itemText(15), QStringLiteral("Colorspace SMPTE-C RGB"));
  EXPECT_EQ(d->m_pColorspaceComboBox->itemText(23), QStringLiteral("Colorspace CIE RGB-E"));
  EXPECT_EQ(d->m_pColorspaceComboBox->currentIndex(), 1);
  EXPECT_FALSE(d->m_pColorspaceGroupBox->isChecked());
  EXPECT_FALSE(d->m_pWhiteBalanceGroupBox->isChecked());
  EXPECT_EQ(d->m_pWhiteBalanceListWidget->currentRow(), 0);
  EXPECT_LT(d->m_fWhiteBalanceKelvin, 0.0f);
  EXPECT_TRUE(d->m_pRAWNormalizeCheckBox->isChecked());
  EXPECT_TRUE(d->m_pRAWjpgprvlumCheckBox->isChecked());
  EXPECT_FALSE(d->m_pRAWOptimizeCheckBox->isChecked());
  EXPECT_FALSE(d->m_pOrientationCheckBox->isChecked());
  EXPECT_FALSE(d->m_pDenoiseGroupBox->isChecked());
  EXPECT_EQ(d->getDenoiseQuality(), 1);
  EXPECT_TRUE(d->m_pDenoiseQualityButtons[1]->isChecked());
  EXPECT_EQ(d->m_pDenoiseSlider->value(), 25);
  EXPECT_TRUE(d->m_pDenoiseDarkCheckBox->isChecked());
  EXPECT_FALSE(d->m_pDenoiseHotPixelCheckBox->isChecked());
  EXPECT_FALSE(d->m_pOptimizeGroupBox->isChecked());
  EXPECT_TRUE(d->m_pOptimizeExposureCheckBox->isChecked());
  EXPECT_TRUE(d->m_pOptimizeUseSensorDataCheckBox->isChecked());
  EXPECT_TRUE(d->m_pAlignmentGroupBox->isChecked());
  EXPECT_EQ(d->getAlignmentQuality(), 2);
  EXPECT_EQ(d->m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
  // The list index stands for an engine size of 2, 4 or 6, that is 2 * (index + 1): the default
  // index 1 gives 4.
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
  EXPECT_EQ(d->m_pAlignmentReduceArtifactsComboBox->currentIndex(), 6);
  EXPECT_TRUE(d->m_pAlignmentDisplacementCheckBox->isChecked());
  EXPECT_TRUE(d->m_pAlignmentRotateCheckBox->isChecked());
  EXPECT_TRUE(d->m_pAlignmentZoomCheckBox->isChecked());
  EXPECT_FALSE(d->m_pAlignmentDetailCheckBox->isChecked());
  EXPECT_FALSE(d->m_pAlignmentMicroDetailsCheckBox->isChecked());
  EXPECT_EQ(d->m_pAlignmentAccuracySlider->value(), 50);
  EXPECT_EQ(d->m_pAlignmentSearchRadiusSlider->value(), 50);
  EXPECT_TRUE(d->m_pAlignmentAlignGeneticCheckBox->isChecked());
  EXPECT_FALSE(d->m_pDeGhostGroupBox->isChecked());
  EXPECT_TRUE(d->m_pDeGhostLocalCheckBox->isChecked());
  EXPECT_EQ(d->m_pDeGhostLocalComboBox->currentIndex(), 2);
  // The list is disabled although its own check box is checked, because the group around it is
  // off. With the group switched on, the reloaded dialog in the next test has it enabled.
  EXPECT_FALSE(d->m_pDeGhostLocalComboBox->isEnabled());
  EXPECT_EQ(d->m_pDeGhostBlendSlider->value(), 100);
  EXPECT_EQ(d->m_pDeGhostSlider->value(), 50);
  EXPECT_EQ(d->getDeGhostGradientFlags(), 0);
  EXPECT_EQ(d->m_pDeGhostGradientSlider->value(), 50);
  EXPECT_EQ(d->m_pDeGhostGradientMinimumSlider->value(), 0);
  EXPECT_FALSE(d->m_pShowAgainCheckBox->isChecked());
}

// Changes many controls, saves, checks the key names and the text in the file, then builds a
// second dialog from that file and compares the controls with what was set.
TEST_F(RawDevelopmentTest, SavedFileHoldsEveryKeyInOrderAndReadsBack) {
  Build();
  auto *d = dialog.get();
  // A state far from the defaults.
  d->m_pTypButtons[6]->setChecked(true);
  d->m_pColorspaceGroupBox->setChecked(true);
  d->m_pColorspaceComboBox->setCurrentIndex(23);
  d->m_pOrientationCheckBox->setChecked(true);
  d->m_pRAWjpgprvlumCheckBox->setChecked(false);
  d->m_pScaleSpinBox->setValue(250.0);
  d->m_pScaleComboBox->setCurrentIndex(0);
  d->m_pWhiteBalanceGroupBox->setChecked(true);
  d->m_pDenoiseGroupBox->setChecked(true);
  // The default button is released by hand before another is pressed, so just one is down whether
  // or not the buttons release each other. The alignment quality below is switched the same way.
  d->m_pDenoiseQualityButtons[1]->setChecked(false);
  d->m_pDenoiseQualityButtons[2]->setChecked(true);
  d->m_pDenoiseSlider->setValue(77);
  d->m_pAlignmentQualityButtons[2]->setChecked(false);
  d->m_pAlignmentQualityButtons[0]->setChecked(true);
  d->m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
  d->m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(3);
  d->m_pAlignmentZoomCheckBox->setChecked(false);
  d->m_pDeGhostGroupBox->setChecked(true);
  d->m_pDeGhostLocalComboBox->setCurrentIndex(0);
  d->m_pDeGhostBlendSlider->setValue(200);
  d->m_pDeGhostSlider->setValue(1);
  d->m_pDeGhostPanoramaCheckBox->setChecked(true);
  // The first and the last of the eight gradient buttons: bit 0 and bit 7, 1 + 128, which the
  // reloaded dialog must report as the flags 129.
  d->m_pDeGhostGradientButtons[0]->setChecked(true);
  d->m_pDeGhostGradientButtons[7]->setChecked(true);
  d->m_pDeGhostGradientSlider->setValue(33);
  d->m_pDeGhostGradientMinimumSlider->setValue(100);
  d->m_pShowAgainCheckBox->setChecked(true);
  d->saveSettings(QStringLiteral("rawdev"));
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);

  // The path is spelled out here instead of asking settingsPath(), so a change of folder or file
  // name shows up as a failure.
  const QString path = QDir::homePath() + QStringLiteral("/Lumivane 10/rawdev.ini");
  ASSERT_TRUE(QFileInfo::exists(path));
  const auto keys = ReadKeys(path);
  // This is the order of settingsKeyNames(), not that of the lines in the file. The Typ keys carry
  // no m_p prefix, and numbered keys count from 1 while the button arrays count from 0.
  const char *const expectedOrder[] = {
      "Typ1Button", "Typ2Button", "Typ3Button", "Typ4Button", "Typ5Button", "Typ6Button", "Typ7Button",
      "Typ8Button", "Typ9Button", "m_pColorspaceGroupBox", "m_pColorspaceComboBox", "m_pOrientationCheckBox",
      "m_pRAWjpgprvlumCheckBox", "m_pRAWOptimizeCheckBox", "m_pRAWNormalizeCheckBox", "m_pScaleSpinBox",
      "m_pScaleComboBox", "m_pWhiteBalanceGroupBox", "m_pDenoiseGroupBox", "m_pDenoiseQualityButton1",
      "m_pDenoiseQualityButton2", "m_pDenoiseQualityButton3", "m_pDenoiseSlider", "m_pDenoiseDarkCheckBox",
      "m_pDenoiseHotPixelCheckBox", "m_pOptimizeGroupBox", "m_pOptimizeExposureCheckBox",
      "m_pOptimizeDarkGreyCheckBox", "m_pOptimizeLightsCheckBox", "m_pOptimizeUseSensorDataCheckBox",
      "m_pAlignmentGroupBox", "m_pAlignmentQualityButton1", "m_pAlignmentQualityButton2",
      "m_pAlignmentQualityButton3", "m_pAlignmentQualityButton4", "m_pAlignmentQualityButton5",
      "m_pAlignmentMTBsizeComboBox", "m_pAlignmentAutoCropCheckBox", "m_pAlignmentReduceArtifactsComboBox",
      "m_pAlignmentDisplacementCheckBox", "m_pAlignmentRotateCheckBox", "m_pAlignmentZoomCheckBox",
      "m_pAlignmentDetailCheckBox", "m_pAlignmentMicroDetailsCheckBox", "m_pAlignmentAlignGeneticCheckBox",
      "m_pDeGhostGroupBox", "m_pDeGhostLocalCheckBox", "m_pDeGhostLocalComboBox", "m_pDeGhostBlendSlider",
      "m_pDeGhostSlider", "m_pDeGhostPanoramaCheckBox", "m_pDeGhostGradientButton1", "m_pDeGhostGradientButton2",
      "m_pDeGhostGradientButton3", "m_pDeGhostGradientButton4", "m_pDeGhostGradientButton5",
      "m_pDeGhostGradientButton6", "m_pDeGhostGradientButton7", "m_pDeGhostGradientButton8",
      "m_pDeGhostGradientSlider", "m_pDeGhostGradientMinimumSlider", "m_pShowAgainCheckBox"};
  // Both sizes are asserted, not just expected, because the loop below indexes the two lists up to
  // 61.
  ASSERT_EQ(keys.size(), 62u);
  const QStringList order = d->settingsKeyNames();
  ASSERT_EQ(order.size(), 62);
  QStringList written;
  for (size_t i = 0; i < 62; ++i) {
    EXPECT_EQ(order[static_cast<int>(i)].toStdString(), expectedOrder[i]) << i;
    written.append(keys[i].first);
  }
  // The file holds exactly those keys (listed in the settings library's order).
  QStringList expected = order;
  // Both lists are sorted before comparing, so the test doesn't depend on how the file arranges
  // its lines. A missing, additional or doubled key still makes them differ.
  expected.sort();
  written.sort();
  EXPECT_EQ(written, expected);
  // The spelling doesn't tell a whole number from a fraction: the blend slider at its upper end is
  // stored as "1" and lands among the integers. That is why only the sum of the two counts is
  // checked.
  int bools = 0, ints = 0, reals = 0;
  const QRegularExpression integer(QStringLiteral("^-?\\d+$"));
  for (const auto &key : keys) {
    const QString &v = key.second;
    if (v == QLatin1String("true") || v == QLatin1String("false"))
      ++bools;
    else if (integer.match(v).hasMatch())
      ++ints;
    else
      ++reals;
  }
  // 62 keys less 11 numbers: five lists, the scale and five sliders.
  EXPECT_EQ(bools, 51);
  // The scale (250) is stored as a plain number; the five fractions are decimals.
  EXPECT_EQ(ints + reals, 11);
  const QSettings file(path, QSettings::IniFormat);
  EXPECT_EQ(file.value(QStringLiteral("m_pScaleComboBox")).toString(), QStringLiteral("0"));
  EXPECT_EQ(file.value(QStringLiteral("m_pScaleSpinBox")).toString(), QStringLiteral("250"));
  EXPECT_EQ(file.value(QStringLiteral("m_pColorspaceComboBox")).toString(), QStringLiteral("23"));
  // Sliders are stored as a fraction of their range, not as their value: 200 is the top of this
  // one and becomes 1.
  EXPECT_EQ(file.value(QStringLiteral("m_pDeGhostBlendSlider")).toString(), QStringLiteral("1"));
  // A key that isn't in the file reads as an empty string, which shows that the type buttons
  // aren't stored under a prefixed name. Button index 6 is Typ7Button.
  EXPECT_EQ(file.value(QStringLiteral("m_pTyp7Button")).toString(), QString());
  EXPECT_EQ(file.value(QStringLiteral("Typ7Button")).toString(), QStringLiteral("true"));

  // A new dialog reads the same states back.
  const float fractions[3] = {d->m_pDenoiseSlider->valueRel(), d->m_pDeGhostBlendSlider->valueRel(),
                              d->m_pDeGhostGradientSlider->valueRel()};
  const int imageType = d->getImageType();
  // The old dialog goes before the new one is built, since Build() alone would construct the
  // second while the first still exists. From here until it is set again, d points to a deleted
  // dialog, so the values to compare were copied above.
  dialog.reset();
  // Moves the engine away from the saved 6, so the 6 expected below can only come from the stored
  // list index 2.
  MP_UI_SetAlignMTBSize(4);
  Build();
  d = dialog.get();
  EXPECT_EQ(d->getImageType(), imageType);
  EXPECT_TRUE(d->m_pColorspaceGroupBox->isChecked());
  EXPECT_EQ(d->m_pColorspaceComboBox->currentIndex(), 23);
  EXPECT_DOUBLE_EQ(d->m_pScaleSpinBox->value(), 250.0);
  EXPECT_EQ(d->m_pScaleComboBox->currentIndex(), 0);
  EXPECT_EQ(d->m_pDenoiseSlider->value(), 77);
  EXPECT_EQ(d->getDenoiseQuality(), 2);
  EXPECT_EQ(d->getAlignmentQuality(), 0);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
  EXPECT_FALSE(d->m_pAlignmentZoomCheckBox->isChecked());
  EXPECT_EQ(d->m_pDeGhostBlendSlider->value(), 200);
  EXPECT_EQ(d->m_pDeGhostSlider->value(), 1);
  EXPECT_EQ(d->m_pDeGhostGradientSlider->value(), 33);
  EXPECT_EQ(d->m_pDeGhostGradientMinimumSlider->value(), 100);
  EXPECT_EQ(d->getDeGhostGradientFlags(), 129);
  EXPECT_TRUE(d->m_pDeGhostLocalComboBox->isEnabled());
  EXPECT_EQ(d->m_pDeGhostLocalComboBox->currentIndex(), 0);
  EXPECT_TRUE(d->m_pShowAgainCheckBox->isChecked());
  // Every slider lands on the value it was saved at.
  EXPECT_FLOAT_EQ(d->m_pDenoiseSlider->valueRel(), fractions[0]);
  // The fraction is compared besides the value, since a small drift from saving and loading could
  // vanish in the whole-number value.
  EXPECT_FLOAT_EQ(d->m_pDeGhostBlendSlider->valueRel(), fractions[1]);
  EXPECT_FLOAT_EQ(d->m_pDeGhostGradientSlider->valueRel(), fractions[2]);
  // The temperature is not part of the file.
  EXPECT_LT(d->m_fWhiteBalanceKelvin, 0.0f);
  EXPECT_EQ(d->m_pWhiteBalanceListWidget->currentRow(), 0);
}

TEST_F(RawDevelopmentTest, FileWithOneKeyLeavesEveryOtherDefault) {
  WriteIni("[General]\nm_pShowAgainCheckBox=true\n");
  Build();
  EXPECT_TRUE(dialog->m_pShowAgainCheckBox->isChecked());
  // Everything else matches a dialog reset to its defaults.
  dialog->saveSettings(QStringLiteral("one_key"));
  // The order matters: the state read from the one-key file is saved first, then the same dialog
  // is reset and saved under a second name. The one stored key is set again after the reset, so
  // both files should agree on every key.
  dialog->defaultClicked();
  dialog->m_pShowAgainCheckBox->setChecked(true);
  dialog->saveSettings(QStringLiteral("defaults"));
  QSettings one(HDRRAWDevelopmentWindow::settingsPath(QStringLiteral("one_key")), QSettings::IniFormat);
  QSettings defaults(HDRRAWDevelopmentWindow::settingsPath(QStringLiteral("defaults")), QSettings::IniFormat);
  // Without this count an unwritten file would have no keys, and the loop below would pass without
  // comparing anything.
  ASSERT_EQ(one.allKeys().size(), 62);
  for (const QString &key : one.allKeys())
    EXPECT_EQ(one.value(key).toString(), defaults.value(key).toString()) << key.toStdString();
  // These two look at the dialog and the engine after defaultClicked(), not at the state read from
  // the file.
  EXPECT_FALSE(dialog->m_pDeGhostLocalComboBox->isEnabled());
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
}

TEST_F(RawDevelopmentTest, StoredMtbIndexAndSliderEndsReachTheEngineAndTheSliders) {
  const struct {
    const char *ini;
    int mtb;
  } cases[] = {{"m_pAlignmentMTBsizeComboBox=0", 2}, {"m_pAlignmentMTBsizeComboBox=1", 4},
               {"m_pAlignmentMTBsizeComboBox=2", 6}};
  for (const auto &c : cases) {
    // Each case also stores the slider ends: fraction 1 must give the maximum, 0 the minimum, and
    // 1.5 lies outside the range.
    WriteIni(QByteArray("[General]\n") + c.ini + "\nm_pDenoiseSlider=1\nm_pDeGhostBlendSlider=0\n"
                                                 "m_pDeGhostGradientMinimumSlider=1.5\n");
    Build();
    // Each later case expects another size than the one before left behind, so a dialog that
    // didn't pass its index on would fail.
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.mtb) << c.ini;
    EXPECT_EQ(dialog->m_pDenoiseSlider->value(), dialog->m_pDenoiseSlider->maximum());
    EXPECT_EQ(dialog->m_pDeGhostBlendSlider->value(), dialog->m_pDeGhostBlendSlider->minimum());
    EXPECT_EQ(dialog->m_pDeGhostGradientMinimumSlider->value(), 100);  // a fraction above 1 is held at 1
    dialog.reset();
  }
}

TEST_F(RawDevelopmentTest, BadStoredValuesFallBackToTheDefaults) {
  // Covers indexes just past the end (24 in a list of 0 to 23), a negative index, words in place
  // of numbers, "nan", which Qt can parse as a float, and an empty value. The last line is a valid
  // one: 1 counts as true.
  WriteIni(
      "[General]\n"
      "m_pColorspaceGroupBox=maybe\n"
      "m_pColorspaceComboBox=24\n"
      "m_pScaleComboBox=6\n"
      "m_pScaleSpinBox=lots\n"
      "m_pAlignmentMTBsizeComboBox=3\n"
      "m_pAlignmentReduceArtifactsComboBox=-1\n"
      "m_pDeGhostLocalComboBox=two\n"
      "m_pDenoiseSlider=abc\n"
      "m_pDeGhostSlider=nan\n"
      "m_pAlignmentGroupBox=\n"
      "m_pShowAgainCheckBox=1\n");
  MP_UI_SetAlignMTBSize(6);
  Build();
  auto *d = dialog.get();
  // Qt's plain conversion would turn "maybe" into true, so the unchecked box shows that unknown
  // words are refused. In the same way the empty value of the alignment group would convert to
  // false, yet its default, checked, stays.
  EXPECT_FALSE(d->m_pColorspaceGroupBox->isChecked());
  EXPECT_EQ(d->m_pColorspaceComboBox->currentIndex(), 1);
  EXPECT_EQ(d->m_pScaleComboBox->currentIndex(), 4);
  EXPECT_DOUBLE_EQ(d->m_pScaleSpinBox->value(), 100.0);
  EXPECT_EQ(d->m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
  EXPECT_EQ(d->m_pAlignmentReduceArtifactsComboBox->currentIndex(), 6);
  EXPECT_EQ(d->m_pDeGhostLocalComboBox->currentIndex(), 2);
  EXPECT_EQ(d->m_pDenoiseSlider->value(), 25);
  EXPECT_EQ(d->m_pDeGhostSlider->value(), 50);
  EXPECT_TRUE(d->m_pAlignmentGroupBox->isChecked());
  EXPECT_TRUE(d->m_pShowAgainCheckBox->isChecked());

  // A colour space of -1 never reaches the import either.
  WriteIni("[General]\nm_pColorspaceComboBox=-1\nm_pColorspaceGroupBox=true\n");
  dialog.reset();
  Build();
  EXPECT_EQ(dialog->m_pColorspaceComboBox->currentIndex(), 1);
  // Values are judged one by one: the refused index doesn't cost the valid key beside it. It also
  // shows that closing the previous dialog left the newly written file alone.
  EXPECT_TRUE(dialog->m_pColorspaceGroupBox->isChecked());
}

TEST_F(RawDevelopmentTest, UnwritableFileIsLoggedAndNothingBreaks) {
  // The data folder is a plain file, so nothing can be written below it.
  // Earlier tests in this process may have made the real folder; it goes
  // first, and the plain file goes again at the end for the tests after.
  const QString dataFolder = QDir::homePath() + QStringLiteral("/Lumivane 10");
  // Also succeeds when the folder doesn't exist, so the test can run alone or first.
  ASSERT_TRUE(QDir(dataFolder).removeRecursively());
  QFile blocker(dataFolder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A destructor does the removal, so the plain file also disappears if something further down
  // leaves the test early.
  struct RemoveBlocker {
    QString path;
    ~RemoveBlocker() { QFile::remove(path); }
  } removeBlocker{dataFolder};
  Build();
  ::testing::internal::CaptureStdout();
  // Changed after the dialog was built, so the later check shows that a failed save leaves the
  // user's choice in place.
  dialog->m_pShowAgainCheckBox->setChecked(true);
  dialog->saveSettings(QStringLiteral("rawdev"));
  // This ends the capture that began before the save. Only the start of the message is compared,
  // and the whole text is printed if it is missing.
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("HDRRAWDevelopmentWindow::saveSettings() -> could not write"), std::string::npos) << log;
  EXPECT_TRUE(dialog->m_pShowAgainCheckBox->isChecked());
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
}

}  // namespace
