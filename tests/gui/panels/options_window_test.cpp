// The options dialog: its file, start-up, round trip, frame behaviour,
// messages, the program page and hand-edited files.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"
#include "model/hosts/panel_hosts.h"
#include "services/global_options.h"
#include "services/helper_services.h"
#include "services/progress.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

namespace {

// Takes the options dialog through its whole life: start with or without a file, change, apply,
// cancel, reset and restart. Tests call open() themselves, because many have to prepare the
// options file or the environment before the constructor reads them. Values are checked in up to
// three places: the widgets, the options file and the engine's MP_UI getters. A restart is played
// by calling open() again, which destroys the old window, so references to it are dead from then
// on.
class OptionsWindowTest : public EngineFixture {
 protected:
  // Removes the file but builds no window, which leaves each test free to call edit() first.
  void SetUp() override {
    EngineFixture::SetUp();
    QFile::remove(HDROptionsWindow::optionsFilePath());
  }
  void TearDown() override {
    window.reset();
    QFile::remove(HDROptionsWindow::optionsFilePath());
    EngineFixture::TearDown();
  }

  // Builds the dialog; message boxes shown meanwhile are recorded and closed.
  HDROptionsWindow &open() {
    // Without this reset the new dialog would be built while the old one still lived, and the old
    // destructor would run after the new constructor.
    window.reset();
    opened = RunRecordingModals([&] { window = std::make_unique<HDROptionsWindow>(); });
    return *window;
  }

  // QSettings can't be copied; this works because the returned temporary is constructed directly
  // in the caller's variable. Callers make a new one for each look at the file.
  static QSettings file() { return QSettings(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat); }

  // Writes keys into the options file as a hand edit would.
  static void edit(std::initializer_list<std::pair<const char *, QVariant>> keys) {
    // Before the first start the data folder may not exist yet, and QSettings would have nowhere
    // to write.
    QDir().mkpath(Helper::UserDataFolder());
    // The keys reach the file at the latest when this object is destroyed at the end of the
    // function, so a following open() sees them.
    QSettings s(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat);
    for (const auto &[key, value] : keys) s.setValue(QLatin1String(key), value);
  }

  static QStringList texts(const QList<ModalRecord> &records) {
    QStringList list;
    for (const ModalRecord &r : records) list << r.text;
    return list;
  }

  std::unique_ptr<HDROptionsWindow> window;
  // What the last open() recorded; empty means that the dialog started without a message.
  QList<ModalRecord> opened;
};

}  // namespace

TEST_F(OptionsWindowTest, FirstStartWritesAllKeysWithTheirDefaultsAndFeedsTheEngine) {
  HDROptionsWindow &w = open();
  EXPECT_TRUE(opened.isEmpty());
  QSettings s = file();
  // The constructor itself writes the file, with no apply. The test on foreign keys counts from
  // the same 90, so a new option changes both places.
  EXPECT_EQ(s.allKeys().size(), 90);
  EXPECT_EQ(s.childGroups(),
            QStringList({"OpenCL", "ProgressBar", "Statusbar", "ToolTips", "automatics", "compression", "external",
                         "fileformat", "gamma", "hdr", "hdrsingle", "luminance", "mask", "paths", "previewsize",
                         "quality"}));
  // Sliders are stored as their position within the range, from 0 to 1, and not as their value.
  // JPEG quality 95 in 10 to 100 gives (95 - 10) / 90 = 85/90; WebP quality 75 in 1 to 100 gives
  // 74/99; compression level 1 of 5 gives 0.2.
  const struct {
    const char *key;
    double value;
  } fractions[] = {{"quality/quality", 99.0 / 199.0},
                   {"quality/kernelexp", 49.0 / 99.0},
                   {"fileformat/m_pFFjpgQualitySlider", 85.0 / 90.0},
                   {"fileformat/m_pFFwebpQualitySlider", 74.0 / 99.0},
                   {"compression/level", 0.2},
                   {"hdr/optimize", 0.5},
                   {"quality/samplerate", 0.65}};
  for (const auto &c : fractions) {
    SCOPED_TRACE(c.key);
    const QVariant v = s.value(QLatin1String(c.key));
    EXPECT_EQ(v.typeId(), QMetaType::Float);  // stored in the variant form of a float
    // The tolerance allows for the rounding of a float that is compared as a double.
    EXPECT_NEAR(v.toDouble(), c.value, 1e-6);
  }
  EXPECT_EQ(s.value("external/exportsuffix").toString(), QStringLiteral("HDR"));
  EXPECT_EQ(s.value("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
  EXPECT_EQ(s.value("compression/undoamountindex").toInt(), 5);
  EXPECT_EQ(s.value("external/editorname_cs6").toString(), QStringLiteral("Bildbearbeiter CS6"));
  EXPECT_EQ(s.value("external/editorname12").toString(), QStringLiteral("---"));
  EXPECT_EQ(s.value("automatics/m_pAutoFirstImageComboBox").toInt(), 1);
  EXPECT_TRUE(s.value("automatics/m_pVideoSettingsResetCheckBox").toBool());
  EXPECT_FALSE(s.value("automatics/m_pAutoUndoRAWCheckBox").toBool());
  EXPECT_EQ(s.value("OpenCL/activated").toInt(), 2);  // check state

  // From here on the engine is asked, not the file: the start must also have passed the defaults
  // on to it.
  EXPECT_NEAR(MP_UI_GetUnitKernelMultiplier(), 0.5003f, 1e-4f);
  EXPECT_NEAR(MP_UI_GetKernelExponent(), 3.5354f, 1e-4f);
  EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 0.65f);
  EXPECT_FLOAT_EQ(MP_UI_GetHDROptimizeExponent(), 2.125f);
  EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
  EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
  EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 1.0f);
  EXPECT_EQ(MP_UI_GetPreviewSizeMode(), 0);
  EXPECT_EQ(MP_UI_GetHDRBlurMode(), 1);
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_NEAR(r, 1.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(b, 1.0f / 3.0f, 1e-4f);
  // The constructor registers the window in this global.
  EXPECT_EQ(g_pOptionsWindow, &w);
  // The model reads the window through its host.
  EXPECT_TRUE(OptionsLuminanceAuto());
  EXPECT_TRUE(OptionsMultithreadCompression());
  // No apply follows, so the host function must be reading the live check box and not the stored
  // value.
  w.m_pGammaViewCheckBox->setChecked(true);
  EXPECT_TRUE(OptionsGammaView());
}

TEST_F(OptionsWindowTest, ApplyRemovesForeignKeys) {
  HDROptionsWindow &w = open();
  // Written behind the back of the open dialog: 90 keys plus these two make the 92 below.
  edit({{"paths/stale", "x"}, {"foreign/key", 5}});
  ASSERT_EQ(file().allKeys().size(), 92);
  // Apply leaves only the dialog's own keys, even in a group such as paths that it uses itself.
  w.applyClicked();
  QSettings s = file();
  EXPECT_EQ(s.allKeys().size(), 90);
  EXPECT_FALSE(s.contains("foreign/key"));
  EXPECT_FALSE(s.contains("paths/stale"));
}

TEST_F(OptionsWindowTest, AppliedValuesSurviveARestart) {
  QTemporaryDir folder;
  // One option for the round trip: set changes it in the first window and holds checks it in the
  // restarted one, often in the engine too. The name tells which option was lost.
  struct Case {
    const char *name;
    std::function<void(HDROptionsWindow &)> set;
    std::function<bool(const HDROptionsWindow &)> holds;
  };
  // The lambdas capture this by reference, so it has to live until the last holds has run. The
  // folder must exist as well, since resultsPath() would otherwise not give back the text of the
  // field.
  const QString path = folder.path();
  // All the setters run on one window before a single apply, so no case may touch a widget that
  // another case checks.
  const Case cases[] = {
      {"results folder", [&](HDROptionsWindow &w) { w.m_pPathLineEdits[3]->setText(path); },
       [&](const HDROptionsWindow &w) { return w.resultsPath() == path; }},
      {"gamma", [](HDROptionsWindow &w) { w.m_pGammaSpinBox->setValue(1.8); },
       [](const HDROptionsWindow &w) { return std::fabs(w.m_pGammaSpinBox->value() - 1.8) < 1e-9; }},
      {"gamma view", [](HDROptionsWindow &w) { w.m_pGammaViewCheckBox->setChecked(true); },
       [](const HDROptionsWindow &w) { return w.m_pGammaViewCheckBox->isChecked(); }},
      {"compression", [](HDROptionsWindow &w) { w.m_pCompressionSlider->setValue(4); },
       [](const HDROptionsWindow &w) { return w.m_pCompressionSlider->value() == 4 && MP_UI_GetCompressionLevel() == 4; }},
      {"multithread", [](HDROptionsWindow &w) { w.m_pMultithreadCompressionCheckBox->setChecked(false); },
       [](const HDROptionsWindow &w) { return !w.m_pMultithreadCompressionCheckBox->isChecked(); }},
      {"undo save", [](HDROptionsWindow &w) { w.m_pUndoSaveCheckBox->setChecked(false); },
       [](const HDROptionsWindow &w) { return !w.m_pUndoSaveCheckBox->isChecked() && MP_UI_GetUndoSave() == 0; }},
      {"undo levels", [](HDROptionsWindow &w) { w.m_pUndoMaxAmount->setCurrentIndex(2); },
       [](const HDROptionsWindow &w) { return w.undoMaxAmount() == 10; }},
      {"undo safety", [](HDROptionsWindow &w) { w.m_pUndoSafetyMemSpinBox->setValue(1.0); },
       [](const HDROptionsWindow &w) { return w.undoMinimumFreeGb() == 1.0; }},
      {"preview size", [](HDROptionsWindow &w) { w.m_pPreviewSizeSpinBox->setValue(2.5); },
       [](const HDROptionsWindow &w) { return std::fabs(MP_UI_GetPreviewSize() - 2.5f) < 1e-6f; }},
      {"preview mode", [](HDROptionsWindow &w) { w.m_pPreviewSizeFastButton->click(); },
       [](const HDROptionsWindow &w) {
         // The fast button stands for mode 2, and a chosen mode locks the size field.
         return w.previewSizeMode() == 2 && !w.m_pPreviewSizeSpinBox->isEnabled() && MP_UI_GetPreviewSizeMode() == 2;
       }},
      {"tooltips", [](HDROptionsWindow &w) { w.m_pToolTipsCheckBox->setChecked(false); },
       [](const HDROptionsWindow &w) { return !w.m_pToolTipsCheckBox->isChecked(); }},
      {"status bar", [](HDROptionsWindow &w) { w.m_pStatusbarCheckBox->setChecked(false); },
       [](const HDROptionsWindow &w) { return !w.m_pStatusbarCheckBox->isChecked(); }},
      {"progress", [](HDROptionsWindow &w) { w.m_pProgressBarComboBox->setCurrentIndex(2); },
       [](const HDROptionsWindow &w) { return w.m_pProgressBarComboBox->currentIndex() == 2; }},
      {"export format", [](HDROptionsWindow &w) { w.m_pExportFormatComboBox->setCurrentIndex(2); },
       [](const HDROptionsWindow &w) { return w.m_pExportFormatComboBox->currentIndex() == 2; }},
      {"original path", [](HDROptionsWindow &w) { w.m_pUseOriginalPathCheckBox->setChecked(false); },
       [](const HDROptionsWindow &w) { return !w.m_pUseOriginalPathCheckBox->isChecked(); }},
      {"editor", [](HDROptionsWindow &w) {
         w.m_pExternalEditorLineEdits[7]->setText(QStringLiteral("/opt/editor"));
         // Set in the array directly, without the rename prompt; apply has to store names from
         // here.
         w.m_sExternalEditorNames[7] = QStringLiteral("Mine");
         w.setExternalEditorIndex(7);
       },
       [](const HDROptionsWindow &w) {
         return w.m_pExternalEditorLineEdits[7]->text() == QStringLiteral("/opt/editor") &&
                w.externalProgramName(7) == QStringLiteral("Mine") && w.m_iExternalEditorIndex == 7 &&
                w.m_pExternalEditorCheckBoxes[7]->isChecked() && !w.m_pExternalEditorCheckBoxes[0]->isChecked();
       }},
      {"prefix and suffix", [](HDROptionsWindow &w) {
         w.m_pExportPrefixLineEdit->setText(QStringLiteral("pre"));
         // An empty suffix is a choice of its own and must not come back as the default "HDR".
         w.m_pExportSuffixLineEdit->setText(QString());
       },
       [](const HDROptionsWindow &w) {
         return w.m_pExportPrefixLineEdit->text() == QStringLiteral("pre") && w.m_pExportSuffixLineEdit->text().isEmpty();
       }},
      {"quality", [](HDROptionsWindow &w) { w.m_pQualitySlider->setValue(1); },
       [](const HDROptionsWindow &w) {
         return w.m_pQualitySlider->value() == 1 && std::fabs(MP_UI_GetUnitKernelMultiplier() - 0.1314f) < 1e-3f;
       }},
      {"superquadric", [](HDROptionsWindow &w) { w.m_pSuperquadricSlider->setValue(100); },
       [](const HDROptionsWindow &w) { return w.m_pSuperquadricSlider->value() == 100 && MP_UI_GetKernelExponent() == 0.0f; }},
      {"sample rate", [](HDROptionsWindow &w) { w.m_pSampleRateButtons[2]->click(); },
       [](const HDROptionsWindow &w) { return w.sampleRate() == 1.0f && MP_UI_GetSampleRate() == 1.0f; }},
      {"blur mode", [](HDROptionsWindow &w) { w.m_pBlurModeComboBox->setCurrentIndex(3); },
       [](const HDROptionsWindow &w) { return w.m_pBlurModeComboBox->currentIndex() == 3 && MP_UI_GetHDRBlurMode() == 3; }},
      {"optimise", [](HDROptionsWindow &w) { w.m_pOptimizeSlider->setValue(-100); },
       [](const HDROptionsWindow &w) {
         return w.m_pOptimizeSlider->value() == -100 && MP_UI_GetHDROptimizeExponent() == 4.0f;
       }},
      {"single image", [](HDROptionsWindow &w) {
         // The click on the synthetic box has to leave the series box unchecked and its combo
         // disabled; the combo's index is still stored and restored.
         w.m_phdrsingleSyntheticCheckBox->click();
         w.m_phdrsingleCreateSeriesComboBox->setCurrentIndex(4);
       },
       [](const HDROptionsWindow &w) {
         return w.m_phdrsingleSyntheticCheckBox->isChecked() && !w.m_phdrsingleCreateSeriesCheckBox->isChecked() &&
                w.m_phdrsingleCreateSeriesComboBox->currentIndex() == 4 &&
                !w.m_phdrsingleCreateSeriesComboBox->isEnabled();
       }},
      {"manual luminance", [](HDROptionsWindow &w) {
         // The automatic mode goes off first, so that the preset chosen next is a manual one.
         w.setLuminanceAutoMode(false, false);
         w.m_pLuminancePresetsComboBox->setCurrentIndex(3);  // HDTV
       },
       [](const HDROptionsWindow &w) {
         float r = 0, g = 0, b = 0;
         MP_UI_GetLuminanceWeights(&r, &g, &b);
         // The preset sets the sliders to 21, 72 and 7. Their sum is 100, so the engine's green
         // weight is 72/100 = 0.72.
         return !w.m_pLuminanceAutoCheckBox->isChecked() && w.m_pLuminancePresetsComboBox->currentIndex() == 3 &&
                w.m_pLuminanceRSlider->value() == 21 && w.m_pLuminanceGSlider->value() == 72 &&
                w.m_pLuminanceBSlider->value() == 7 && std::fabs(g - 0.72f) < 1e-4f;
       }},
      {"mask mode", [](HDROptionsWindow &w) { w.m_pVRMaskComboBox->setCurrentIndex(1); },
       [](const HDROptionsWindow &w) { return w.m_pVRMaskComboBox->currentIndex() == 1; }},
      {"jpeg", [](HDROptionsWindow &w) {
         w.m_pFFjpgQualitySlider->setValue(10);
         w.m_pFFjpgOptimizeCheckBox->setChecked(true);
         w.m_pFFjpgProgressiveCheckBox->setChecked(true);
       },
       [](const HDROptionsWindow &w) {
         return w.m_pFFjpgQualitySlider->value() == 10 && w.m_pFFjpgOptimizeCheckBox->isChecked() &&
                w.m_pFFjpgProgressiveCheckBox->isChecked();
       }},
      {"tiff and png", [](HDROptionsWindow &w) {
         w.m_pFFtifCompressionComboBox->setCurrentIndex(3);
         w.m_pFFpngCompressionComboBox->setCurrentIndex(0);
         w.m_pFFpngInterlaceCheckBox->setChecked(true);
       },
       [](const HDROptionsWindow &w) {
         return w.m_pFFtifCompressionComboBox->currentIndex() == 3 && w.m_pFFpngCompressionComboBox->currentIndex() == 0 &&
                w.m_pFFpngInterlaceCheckBox->isChecked();
       }},
      {"webp", [](HDROptionsWindow &w) {
         // The value is set before lossless disables the slider, and both have to survive
         // together.
         w.m_pFFwebpQualitySlider->setValue(100);
         w.m_pFFwebpLosslessCheckBox->setChecked(true);
       },
       [](const HDROptionsWindow &w) {
         return w.m_pFFwebpQualitySlider->value() == 100 && w.m_pFFwebpLosslessCheckBox->isChecked() &&
                !w.m_pFFwebpQualitySlider->isEnabled();
       }},
      {"first image", [](HDROptionsWindow &w) { w.m_pAutoFirstImageComboBox->setCurrentIndex(0); },
       [](const HDROptionsWindow &w) { return w.m_pAutoFirstImageComboBox->currentIndex() == 0; }},
      {"automatics", [](HDROptionsWindow &w) {
         // Eight boxes are cleared and ten are set, so a load that gave every box the same state
         // would fail one way or the other.
         for (QCheckBox *box : {w.m_pResetHDRAlgorithmCheckBox, w.m_pResetGrainEngineCheckBox,
                                w.m_pResetVirtualDetailCheckBox, w.m_pAutoInfoBoxCheckBox,
                                w.m_pAutoRawDevOnImportCheckBox, w.m_pAutoSaveImagePreviewModeCheckBox,
                                w.m_pAutoSaveImageCropWindowCheckBox, w.m_pVideoSettingsResetCheckBox})
           box->setChecked(false);
         for (QCheckBox *box : {w.m_pResetPPOptimizerCheckBox, w.m_pAutoUndoRAWCheckBox, w.m_pAutoUndoHDRpaintCheckBox,
                                w.m_pAutoUndoStencilCheckBox, w.m_pAutoUndoSelectivePaintCheckBox,
                                w.m_pAutoUndoColorModuleCheckBox, w.m_pAutoPOIFullsizeCheckBox,
                                w.m_pBatchRecsursiveCheckBox, w.m_pBatchAutoLoadCheckBox,
                                w.m_pVideoTimelineReducedCheckBox})
           box->setChecked(true);
       },
       [](const HDROptionsWindow &w) {
         for (QCheckBox *box : {w.m_pResetHDRAlgorithmCheckBox, w.m_pResetGrainEngineCheckBox,
                                w.m_pResetVirtualDetailCheckBox, w.m_pAutoInfoBoxCheckBox,
                                w.m_pAutoRawDevOnImportCheckBox, w.m_pAutoSaveImagePreviewModeCheckBox,
                                w.m_pAutoSaveImageCropWindowCheckBox, w.m_pVideoSettingsResetCheckBox})
           if (box->isChecked()) return false;
         for (QCheckBox *box : {w.m_pResetPPOptimizerCheckBox, w.m_pAutoUndoRAWCheckBox, w.m_pAutoUndoHDRpaintCheckBox,
                                w.m_pAutoUndoStencilCheckBox, w.m_pAutoUndoSelectivePaintCheckBox,
                                w.m_pAutoUndoColorModuleCheckBox, w.m_pAutoPOIFullsizeCheckBox,
                                w.m_pBatchRecsursiveCheckBox, w.m_pBatchAutoLoadCheckBox,
                                w.m_pVideoTimelineReducedCheckBox})
           if (!box->isChecked()) return false;
         return true;
       }},
      {"security prompts", [](HDROptionsWindow &w) { w.m_pAutoSafeBoxCheckBox->setChecked(false); },
       [](const HDROptionsWindow &w) { return !w.m_pAutoSafeBoxCheckBox->isChecked(); }},
  };
  {
    // The block keeps this reference from being used later: the next open() destroys the window it
    // refers to.
    HDROptionsWindow &w = open();
    for (const Case &c : cases) c.set(w);
    w.applyClicked();
  }
  // The engine forgets everything; the restart must bring it back.
  MP_InitSettings();
  HDROptionsWindow &restarted = open();
  // Loading the switched-off security prompts must not bring up the warning that a user's click
  // does.
  EXPECT_TRUE(opened.isEmpty());
  for (const Case &c : cases) EXPECT_TRUE(c.holds(restarted)) << c.name;
}

TEST_F(OptionsWindowTest, CancelReloadsTheFileAndKeepsWhatWasApplied) {
  HDROptionsWindow &w = open();
  w.show();
  // The flag starts out false and is set by the first apply.
  EXPECT_FALSE(w.m_bApplied);
  w.m_pGammaSpinBox->setValue(3.3);
  w.m_pApplyButton->click();
  EXPECT_TRUE(w.m_bApplied);
  EXPECT_FALSE(w.m_pApplyButton->isEnabled());
  // These two changes are never applied. Gamma has an applied value to go back to, 3.3, whereas
  // the JPEG quality goes back to its default of 95, which the file has held since the start.
  w.m_pGammaSpinBox->setValue(5.0);
  w.m_pFFjpgQualitySlider->setValue(20);
  EXPECT_TRUE(w.m_pApplyButton->isEnabled());
  w.m_pCancelButton->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 3.3);
  EXPECT_EQ(w.m_pFFjpgQualitySlider->value(), 95);
  // The engine must be back at the applied value too, not only the spin box.
  EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 3.3f);
  // Cancel drops the open changes but not the fact that there was an apply before.
  EXPECT_TRUE(w.m_bApplied);
}

TEST_F(OptionsWindowTest, OpensOnTheProgramPageWithApplyDisabledAndItsHelp) {
  HDROptionsWindow &w = open();
  w.m_pTabWidget->setCurrentIndex(2);
  w.m_pGammaSpinBox->setValue(4.0);  // an unapplied change enables apply
  // Showing the dialog is what goes back to the first page and disables apply, whatever was done
  // while it was hidden.
  w.show();
  EXPECT_EQ(w.m_pTabWidget->currentIndex(), 0);
  EXPECT_FALSE(w.m_pApplyButton->isEnabled());
  // Fatal, since the pointer is used on the next line.
  ASSERT_NE(w.infoBrowser(), nullptr);
  EXPECT_TRUE(w.infoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Programm")));
  // A change of page replaces the help text at once.
  w.m_pTabWidget->setCurrentIndex(3);
  EXPECT_TRUE(w.infoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Fileformat")));
  w.hide();
}

TEST_F(OptionsWindowTest, DefaultButtonResetsOnlyTheVisiblePageAndWritesNothing) {
  HDROptionsWindow &w = open();
  w.show();
  // The changed values lie on several pages and are all applied, so that a reset reaching too far
  // shows up as a changed gamma or first-image choice.
  w.m_pFFjpgQualitySlider->setValue(30);
  w.m_pFFpngCompressionComboBox->setCurrentIndex(3);
  w.m_pGammaSpinBox->setValue(1.5);
  w.m_pAutoFirstImageComboBox->setCurrentIndex(0);
  w.applyClicked();
  // Reads the raw bytes for a comparison later. The lambda closes its file before the default
  // button is pressed.
  const QByteArray stored = [] {
    QFile f(HDROptionsWindow::optionsFilePath());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  w.m_pTabWidget->setCurrentIndex(3);
  w.m_pDefaultButton->click();
  EXPECT_EQ(w.m_pFFjpgQualitySlider->value(), 95);
  EXPECT_EQ(w.m_pFFpngCompressionComboBox->currentIndex(), 2);
  EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 1.5);
  EXPECT_EQ(w.m_pAutoFirstImageComboBox->currentIndex(), 0);
  // The reset counts as an unapplied change, so the user can still apply or cancel it.
  EXPECT_TRUE(w.m_pApplyButton->isEnabled());
  QFile f(HDROptionsWindow::optionsFilePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Equal to the last byte: the reset has touched the widgets and not the file.
  EXPECT_EQ(f.readAll(), stored);
  w.hide();
}

TEST_F(OptionsWindowTest, MessagesAppearOnlyForTheUsersOwnChanges) {
  HDROptionsWindow &w = open();
  const QString danger = QStringLiteral("Das Abschalten der Sicherheitsabfragen ist gefährlich.");
  // Hidden: defaults and loading switch the prompts without a word.
  auto records = RunRecordingModals([&] {
    w.m_pAutoSafeBoxCheckBox->setChecked(false);
    w.setDefaultOptions(false, false, false, false, true);
    w.loadOptions();
  });
  EXPECT_TRUE(records.isEmpty()) << texts(records).join('|').toStdString();

  w.show();
  records = RunRecordingModals([&] {
    // Only switching the prompts off warns. Switching them on and the page reset after it stay
    // silent, which is why exactly one text is expected.
    w.m_pAutoSafeBoxCheckBox->click();  // off
    w.m_pAutoSafeBoxCheckBox->click();  // on again
    w.m_pTabWidget->setCurrentIndex(4);
    w.m_pDefaultButton->click();
  });
  EXPECT_EQ(texts(records), QStringList{danger});
  // Fatal, because records[0] is read next.
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].buttons, QStringList{QStringLiteral("Ok")});
  EXPECT_TRUE(records[0].title.isEmpty());

  // A new language asks for a restart at once; it changes only on apply.
  if (w.m_pLanguageComboBox->count() < 2) w.m_pLanguageComboBox->addItem(QStringLiteral("Deutsch"), QStringLiteral("de_DE"));
  // Picks an entry that isn't the current one, since setting the same index again would emit no
  // signal and so show no message.
  const int other = w.m_pLanguageComboBox->currentIndex() == 0 ? 1 : 0;
  records = RunRecordingModals([&] { w.m_pLanguageComboBox->setCurrentIndex(other); });
  EXPECT_EQ(texts(records), QStringList{QStringLiteral("Messagebox Erfordert einen Neustart des Programms.")});
  w.hide();
}

TEST_F(OptionsWindowTest, ExportNamePartsAreCleanedAndTheOwnProgramIsRefused) {
  const struct {
    // Letters, digits and the signs in the second pair stay, and each other character turns into
    // one underscore. "Grün" becomes "Gr_n" with a single one, because the umlaut is one QChar
    // although it takes two bytes in UTF-8.
    const char *in, *out;
  } parts[] = {{"a/b.c", "a_b_c"}, {"ok-+()_ #9", "ok-+()_ #9"}, {"Grün", "Gr_n"}, {"", ""}};
  for (const auto &c : parts) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(HDROptionsWindow::cleanedNamePart(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
  }
  // An empty part also loses its underscore: there is none between the file name and the
  // extension.
  EXPECT_EQ(HDROptionsWindow::exportFileNameLabel(QStringLiteral("pre"), QString(), 1),
            QStringLiteral("-> <b>pre_Dateiname.jpg</b>"));

  HDROptionsWindow &w = open();
  // The cleaning happens while the text is being set, and the label follows it with the default
  // suffix and format.
  w.m_pExportPrefixLineEdit->setText(QStringLiteral("a/b"));
  EXPECT_EQ(w.m_pExportPrefixLineEdit->text(), QStringLiteral("a_b"));
  EXPECT_EQ(w.m_pExportFileNameLabel->text(), QStringLiteral("-> <b>a_b_Dateiname_HDR.jpg</b>"));

  QString own = QCoreApplication::applicationFilePath();
  // The same path in capitals and with backslashes. The check has to see through both, as well as
  // through the argument added to the plain path below.
  QString backslashed = own.toUpper();
  backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
  // A harmless path that the check has to leave in place.
  w.m_pExternalEditorLineEdits[5]->setText(QStringLiteral("/usr/bin/gimp"));
  const auto records = RunRecordingModals([&] {
    // Both paths arrive before the change tracking runs once more.
    const QSignalBlocker block(w.m_pExternalEditorLineEdits[2]);
    // This field's signals are blocked, so nothing is checked until slot 9 changes. That one check
    // then finds both paths, clears both and shows one message instead of two.
    w.m_pExternalEditorLineEdits[2]->setText(own + QStringLiteral(" --flag"));
    w.m_pExternalEditorLineEdits[9]->setText(backslashed);
  });
  EXPECT_EQ(texts(records), QStringList{QStringLiteral("Unzulässiger Export exe Pfad gefunden")});
  EXPECT_TRUE(w.m_pExternalEditorLineEdits[2]->text().isEmpty());
  EXPECT_TRUE(w.m_pExternalEditorLineEdits[9]->text().isEmpty());
  EXPECT_EQ(w.m_pExternalEditorLineEdits[5]->text(), QStringLiteral("/usr/bin/gimp"));
}

TEST_F(OptionsWindowTest, ProgramPageValues) {
  HDROptionsWindow &w = open();
  const int levels[] = {1, 5, 10, 20, 50, 134217727};
  for (int i = 0; i < 6; ++i) {
    w.m_pUndoMaxAmount->setCurrentIndex(i);
    EXPECT_EQ(w.undoMaxAmount(), levels[i]) << i;
  }
  // An index outside 0 to 5, such as the -1 of a combo box without a selection, gives the smallest
  // amount.
  EXPECT_EQ(HDROptionsWindow::undoMaxAmountForIndex(-1), 1);
  EXPECT_EQ(HDROptionsWindow::undoMaxAmountForIndex(6), 1);

  // Compression level 3 is stored as 0.6 and read back as 3.
  w.m_pCompressionSlider->setValue(3);
  w.applyClicked();
  // Level 3 of 5 is stored as 3/5.
  EXPECT_NEAR(file().value("compression/level").toDouble(), 0.6, 1e-6);
  EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
  // Moves the slider away without applying, so the 3 can only come back from the file.
  w.m_pCompressionSlider->setValue(0);
  w.loadOptions();
  EXPECT_EQ(w.m_pCompressionSlider->value(), 3);

  // Folders: empty stays empty, a vanished folder gives the working directory.
  {
    // The folder is deleted at the end of this block while its path stays in the field, which
    // makes it the vanished folder for the check that follows.
    QTemporaryDir gone;
    w.m_pPathLineEdits[1]->setText(gone.path());
    EXPECT_EQ(w.seriesPath(), gone.path());
  }
  EXPECT_EQ(w.seriesPath(), QDir::currentPath());
  w.m_pPathLineEdits[1]->clear();
  EXPECT_EQ(w.seriesPath(), QString());
  EXPECT_EQ(w.pathOption(7), QString());

  // The two preview modes exclude each other; clicking the checked one clears it.
  w.m_pPreviewSizeFastButton->click();
  w.m_pPreviewSizeFullButton->click();
  EXPECT_TRUE(w.m_pPreviewSizeFullButton->isChecked());
  EXPECT_FALSE(w.m_pPreviewSizeFastButton->isChecked());
  EXPECT_FALSE(w.m_pPreviewSizeSpinBox->isEnabled());
  EXPECT_EQ(w.previewSizeMode(), 1);
  // A second click on the checked button leaves neither mode chosen, which is mode 0 and frees the
  // size field again.
  w.m_pPreviewSizeFullButton->click();
  EXPECT_EQ(w.previewSizeMode(), 0);
  EXPECT_TRUE(w.m_pPreviewSizeSpinBox->isEnabled());

  // Undo safety: a tenth of the data folder's volume, within 1 .. its size.
  double total = -1, free = -1;
  // The -1 in total remains if the query fills nothing in, and the assertion below then stops the
  // test before the limits are worked out from it.
  MP_UI_GetDiskFreeSpace(QFile::encodeName(Helper::UserDataFolder()).constData(), &total, &free);
  ASSERT_GT(total, 0.0);
  w.m_pUndoSafetyMemSpinBox->setValue(1.0);
  w.setDefaultOptions(true, false, false, false, false);
  // Rounded down to whole units: a volume of 476.9 gives a default of 47 and a maximum of 476.
  EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->value(), std::floor(total / 10.0));
  EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->minimum(), 1.0);
  EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->maximum(), std::floor(total));

  // The language list holds at least the fallback, each item with its locale.
  ASSERT_GE(w.m_pLanguageComboBox->count(), 1);
  for (int i = 0; i < w.m_pLanguageComboBox->count(); ++i)
    EXPECT_TRUE(CGlobalOptions::supportedLocales().contains(w.m_pLanguageComboBox->itemData(i).toString()));
  bool anyUsable = false;
  // Looks for a translation that can be loaded on this machine. The fallback entry is checked only
  // if there is none, as the list otherwise depends on what is installed.
  for (const QString &locale : CGlobalOptions::supportedLocales())
    anyUsable = anyUsable || CGlobalOptions::probeTranslationFile(locale);
  if (!anyUsable) {
    EXPECT_EQ(w.m_pLanguageComboBox->count(), 1);
    EXPECT_EQ(w.m_pLanguageComboBox->itemText(0), QStringLiteral("English GB"));
    EXPECT_EQ(w.m_pLanguageComboBox->itemData(0).toString(), QStringLiteral("en_GB"));
  }
}

TEST_F(OptionsWindowTest, ProgressDisplayFollowsTheComboAtOnceAndAfterARestart) {
  HDROptionsWindow &w = open();
  EXPECT_EQ(ProgressDisplayIndex(), ePROGRESS_ALWAYS);
  // Takes effect with the change of the combo box, without an apply.
  w.m_pProgressBarComboBox->setCurrentIndex(ePROGRESS_OFF);
  EXPECT_FALSE(ProgressDisplayOn());
  w.m_pProgressBarComboBox->setCurrentIndex(ePROGRESS_AFTER_ONE);
  EXPECT_EQ(ProgressDisplayIndex(), ePROGRESS_AFTER_ONE);
  // Not applied: a restart brings back the stored "ProgressBar Immer".
  open();
  EXPECT_EQ(ProgressDisplayIndex(), ePROGRESS_ALWAYS);
  // With the window gone there is no combo box to ask, so the answer must come from a default and
  // not through a dead pointer.
  window.reset();
  EXPECT_EQ(ProgressDisplayIndex(), ePROGRESS_ALWAYS);  // no window, the display stays on
}

TEST_F(OptionsWindowTest, StoredCpuChoiceGivesWayToUsableOpenCL) {
  // Starts from mode 0, in which the CPU isn't forced; a forced CPU would decide the result before
  // the stored key did.
  MP_UI_SetCalcForceMode(0);
  edit({{"OpenCL/activated", 0}});
  HDROptionsWindow &w = open();
  EXPECT_TRUE(w.m_pOpenCLCheckBox->isEnabled());
  // The stored 0 is overruled at the start, and the file is corrected along with it: further down
  // it holds 2, the checked state.
  EXPECT_TRUE(w.m_pOpenCLCheckBox->isChecked());
  EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
  EXPECT_EQ(file().value("OpenCL/activated").toInt(), 2);
  // Switched off by the user, the CPU holds until the program ends.
  w.m_pOpenCLCheckBox->setChecked(false);
  w.applyClicked();
  EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
  // Unlike the start, a reload within the same run must not switch OpenCL back on once the user
  // has turned it off.
  w.loadOptions();
  EXPECT_FALSE(w.m_pOpenCLCheckBox->isChecked());
  // Puts the engine's mode back, as it was set outside the dialog and closing the window is not
  // what undoes it.
  MP_UI_SetCalcForceMode(0);
}

TEST_F(OptionsWindowTest, HandEditedValuesAreCheckedBeforeUse) {
  // Mixes the ways a value can be wrong: text for a number, an index or mode out of range, a
  // number between the offered ones, a word for a switch, and three weights that are each valid
  // but useless together.
  edit({{"gamma/value", "steep"},
        {"compression/undoamountindex", "many"},
        {"quality/quality", "high"},
        {"ProgressBar/m_pProgressBarComboBox", 17},
        {"external/index", 12},
        {"external/editor5", "/opt/x"},
        {"previewsize/mode", 5},
        {"quality/samplerate", 0.8},
        {"fileformat/m_pFFpngCompressionComboBox", -4},
        {"automatics/m_pAutoSafeBoxCheckBox", "perhaps"},
        {"luminance/auto", false},
        {"luminance/preset", 0},
        {"luminance/r", 0.0},
        {"luminance/g", 0.0},
        {"luminance/b", 0.0}});
  HDROptionsWindow &w = open();
  // Text that isn't a number gives the default and not the 0 that a plain conversion would return.
  EXPECT_DOUBLE_EQ(w.m_pGammaSpinBox->value(), 2.2);
  EXPECT_EQ(w.m_pUndoMaxAmount->currentIndex(), 5);
  EXPECT_EQ(w.m_pQualitySlider->value(), 100);
  EXPECT_EQ(w.m_pProgressBarComboBox->currentIndex(), 3);
  // 12 is just past the last slot, so the first editor becomes current and its box is checked.
  EXPECT_EQ(w.m_iExternalEditorIndex, 0);
  EXPECT_TRUE(w.m_pExternalEditorCheckBoxes[0]->isChecked());
  // Mode 5 doesn't exist and counts as 0: no button is checked and the size field stays usable.
  EXPECT_FALSE(w.m_pPreviewSizeFullButton->isChecked());
  EXPECT_FALSE(w.m_pPreviewSizeFastButton->isChecked());
  EXPECT_TRUE(w.m_pPreviewSizeSpinBox->isEnabled());
  EXPECT_EQ(MP_UI_GetPreviewSizeMode(), 0);
  // 0.8 is not one of the offered rates, so the button for the default of 0.65 is chosen and the
  // engine gets that rate too.
  EXPECT_TRUE(w.m_pSampleRateButtons[1]->isChecked());
  EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 0.65f);
  EXPECT_EQ(w.m_pFFpngCompressionComboBox->currentIndex(), 2);
  EXPECT_TRUE(w.m_pAutoSafeBoxCheckBox->isChecked());
  // Three weights of 0 never reach the engine.
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_NEAR(r + g + b, 1.0f, 1e-4f);
  // With a sum of 1 and no weight below 0.3, the three can only be about equal.
  EXPECT_GT(std::min({r, g, b}), 0.3f);
  // Set without signals, so the engine learns nothing of the zeros until applyLuminanceWeights()
  // is called below with all three in place.
  w.m_pLuminanceRSlider->setValueSilently(0);
  w.m_pLuminanceGSlider->setValueSilently(0);
  w.m_pLuminanceBSlider->setValueSilently(0);
  w.applyLuminanceWeights();
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  // Weights are divided by their sum, which can't be done for 0 + 0 + 0; equal thirds are used
  // instead.
  EXPECT_NEAR(r, 1.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(g, 1.0f / 3.0f, 1e-4f);
}

TEST_F(OptionsWindowTest, AFileWithoutTheNoticeSwitchTurnsNoticesOnAndKeepsPrompts) {
  HDROptionsWindow &w = open();
  // Both boxes are turned off in the window only. After the load, each one shows whether its
  // missing key gives a default or leaves the widget alone.
  w.m_pAutoInfoBoxCheckBox->setChecked(false);
  w.m_pAutoSafeBoxCheckBox->setChecked(false);
  QSettings s = file();
  s.remove("automatics/m_pAutoInfoBoxCheckBox");
  s.remove("automatics/m_pAutoSafeBoxCheckBox");
  // Writes the removals out before loadOptions() reads the file.
  s.sync();
  w.loadOptions();
  EXPECT_TRUE(w.m_pAutoInfoBoxCheckBox->isChecked());
  // A missing key leaves this box as it stands, whereas the notice box above falls back to on.
  EXPECT_FALSE(w.m_pAutoSafeBoxCheckBox->isChecked());
}

TEST_F(OptionsWindowTest, AnUnreachableDataFolderCostsNothingButTheFile) {
  // A home beyond the longest path: neither the disk query nor the file work.
  const QByteArray home = qgetenv("HOME");
  // Has to be set before open(), because the dialog works out the data folder and reads the file
  // in its constructor.
  qputenv("HOME", "/" + QByteArray(5000, 'h'));
  HDROptionsWindow &w = open();
  // Without a disk size the range shrinks to the single value 1, so minimum and maximum agree.
  EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->minimum(), 1.0);
  EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->maximum(), 1.0);
  EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 0.65f);  // the defaults are in force
  // Captures only the output of the apply, so the message found below can't come from the start.
  testing::internal::CaptureStdout();
  w.applyClicked();
  const std::string log = testing::internal::GetCapturedStdout();
  window.reset();
  // Restored before the test ends, so that TearDown and later tests work with the real data folder
  // again. The check of the log can wait, as it needs only the captured text.
  qputenv("HOME", home);
  EXPECT_NE(log.find("Options file not written"), std::string::npos) << log;
}
