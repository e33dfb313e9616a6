// The batch window's opening, reset and hand-over: the engine and dock state
// every showing saves and sets and the leaving restores once, the preset
// list and the defaults, the start folder, and what the series browser hands
// back (chosen images, or one series opened as a project).

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QPushButton>

#include <memory>

#include "engine/core/settings.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"
#include "services/global_options.h"
#include "tests/modules/batch/batch_series_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using BatchTest::FakeBatchHost;
using BatchTest::MakeExposure;

class BatchWindowOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGlobalOptions::instance()->previewMode = true;
    MP_UI_SetBatchMode(0);
    host.presetTitles = {QStringLiteral("Natürlich"), QStringLiteral("Defekt"), QStringLiteral("Kräftig"),
                         QStringLiteral("Schwarzweiß")};
    host.presetsLoaded = {true, false, true, true};
    window = std::make_unique<HDRBatchWindow>(nullptr, &host);
  }
  void TearDown() override {
    window.reset();
    MP_UI_SetBatchMode(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetTonemappingMultipleMode(0);
  }

  // Shows the window as the main window does (modes first) and lets the
  // show actions run.
  void open(int browser, int hdr32 = 0) {
    window->setBrowserMode(browser);
    window->setHDR32Mode(hdr32);
    window->show();
    QApplication::processEvents();
  }
  // A browser row of `count` images named <prefix>_<n>.jpg.
  HDRBatchExposureWidget *addRow(const QString &prefix, int count) {
    HDRBatchExposureWidget *widget = window->addSeriesWidget(MakeExposure(QStringLiteral("/f/%1_0.jpg").arg(prefix), 40));
    for (int i = 1; i < count; ++i)
      widget->addExposure(MakeExposure(QStringLiteral("/f/%1_%2.jpg").arg(prefix).arg(i), 40 + 70 * i));
    widget->refreshThumbnails(true);
    window->connectSeriesWidget(widget);
    return widget;
  }
  static void click(QWidget *label) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &press);
  }

  BatchTest::StyleScope style;
  FakeBatchHost host;
  std::unique_ptr<HDRBatchWindow> window;
};

TEST_F(BatchWindowOpenTest, ShowingSetsTheEngineUpAndLeavingRestoresItOnce) {
  MP_UI_SetLogOutput(1);
  MP_UI_SetPanoramaMode(1);
  MP_UI_SetTonemappingMultipleMode(2);
  host.structure = 3;
  host.optimizersOn = 0;
  window->m_pOptimizerCheckBox->setChecked(true);
  testing::internal::CaptureStdout();
  open(0);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find(std::string(62, '-') + "\nHDRBatchWindow::DoShowBatchWindowActions()\n"), std::string::npos);

  EXPECT_EQ(MP_UI_GetBatchMode(), 1);
  EXPECT_EQ(MP_UI_GetLogOutput(), 0);
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
  EXPECT_EQ(host.structure, 0);
  EXPECT_EQ(host.optimizersOn, 1);  // as the window's optimizer box says
  EXPECT_EQ(host.savedOptimizers, 0);
  EXPECT_EQ(host.textureLoads, 1);
  EXPECT_FALSE(window->m_pPanoramaCheckBox->isChecked());
  EXPECT_EQ(host.info, QStringLiteral("HDRBatchWindow Infotext"));
  EXPECT_TRUE(window->styleSheet().contains(QStringLiteral(".QScrollArea { background-color: #")));
  ASSERT_NE(HDRBatchWindow::hoverPopup, nullptr);
  EXPECT_TRUE(HDRBatchWindow::hoverPopup->styleSheet().contains(QStringLiteral("border: 2px outset")));
  EXPECT_FALSE(HDRBatchWindow::hoverPopup->styleSheet().contains(QStringLiteral("STYLE_")));

  window->reject();
  EXPECT_EQ(MP_UI_GetBatchMode(), 0);
  EXPECT_EQ(MP_UI_GetLogOutput(), 1);
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
  EXPECT_EQ(host.structure, 3);
  EXPECT_EQ(host.optimizersOn, 0);
  EXPECT_EQ(host.info, QStringLiteral("main window text"));  // closing gives the dock its text back
  // A second leave restores nothing.
  MP_UI_SetPanoramaMode(5);
  host.structure = 7;
  window->close();
  window->DoLeaveBatchWindowActions();
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 5);
  EXPECT_EQ(host.structure, 7);
  MP_UI_SetLogOutput(0);

  // The browser has its own info text; the textures load only once. It has
  // no target folder to ask for.
  open(1);
  EXPECT_EQ(host.info, QStringLiteral("HDRBatchWindowBrowser Infotext"));
  window->defaultClicked();
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quellordner wählen..."));
  window->m_pSourcePathLineEdit->setText(QStringLiteral("relative/folder"));
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quellordner wählen..."));
  window->setBrowserMode(0);
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
  window->reject();
}

TEST_F(BatchWindowOpenTest, DefaultsFollowTheDocksAndTheOptions) {
  host.currentPreset = 3;
  host.subfolders = true;
  open(0);
  // Only the presets whose file loaded, with their box index.
  ASSERT_EQ(window->m_pPPPresetComboBox->count(), 3);
  EXPECT_EQ(window->m_pPPPresetComboBox->itemText(1), QStringLiteral("Kräftig"));
  EXPECT_EQ(window->m_pPPPresetComboBox->itemData(1).toInt(), 2);
  // The dock's current preset counted among the loaded ones.
  EXPECT_EQ(window->m_pPPPresetComboBox->currentIndex(), 2);
  EXPECT_EQ(HDRBatchWindow::chosenPresetIndex, 3);
  EXPECT_EQ(window->m_pHDRPresetComboBox->currentText(), QStringLiteral("Natural"));
  EXPECT_TRUE(window->m_pRecursiveCheckBox->isChecked());
  EXPECT_EQ(window->m_pMatchModeComboBox->currentIndex(), 0);
  EXPECT_TRUE(window->m_pTargetPathLineEdit->text().isEmpty());
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
  EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("Starten"));
  EXPECT_TRUE(window->m_pStartButton->isEnabled());
  for (QPushButton *b : {window->m_pAllActiveButton, window->m_pAllInactiveButton, window->m_pOnePicSeriesButton,
                         window->m_pLoadSelectedButton})
    EXPECT_FALSE(b->isEnabled());
  window->reject();

  // No current preset: the first. An HDR preset the batch list lacks (the
  // match is exact and case-sensitive), as the dock's custom setting: an
  // entry of its own comes first, named with the operator a run merges with.
  host.currentPreset = -1;
  host.currentHdr = QStringLiteral("natural");
  host.subfolders = false;
  window->m_bStartRequested = true;
  window->m_pPanoramaCheckBox->setChecked(true);
  window->defaultClicked();
  EXPECT_EQ(window->m_pPPPresetComboBox->currentIndex(), 0);
  EXPECT_EQ(window->m_pHDRPresetComboBox->currentIndex(), 0);
  EXPECT_EQ(window->m_pHDRPresetComboBox->currentText(), QStringLiteral("natural (Durchschnitt)"));
  EXPECT_EQ(window->m_pHDRPresetComboBox->count(), 3);
  EXPECT_FALSE(window->m_pRecursiveCheckBox->isChecked());
  EXPECT_FALSE(window->m_bStartRequested);
  EXPECT_FALSE(window->m_pPanoramaCheckBox->isChecked());
  // Choosing it after another preset puts the settings taken at the reset
  // back into the dock; the run then merges with them and names no stand-in.
  window->m_pHDRPresetComboBox->setCurrentIndex(window->m_pHDRPresetComboBox->findText(QStringLiteral("Vivid")));
  EXPECT_EQ(host.currentHdr, QStringLiteral("Vivid"));
  EXPECT_TRUE(host.shownSettings.isEmpty());
  window->m_pHDRPresetComboBox->setCurrentIndex(0);
  EXPECT_EQ(host.shownSettings, QStringList{QStringLiteral("MP_calcPixelHDRaverage 0.5")});
  EXPECT_TRUE(window->mergeStandInText().isEmpty());
  // A reset while the dock shows a preset of the list: the entry goes.
  host.currentHdr = QStringLiteral("Vivid");
  window->defaultClicked();
  EXPECT_EQ(window->m_pHDRPresetComboBox->currentText(), QStringLiteral("Vivid"));
  EXPECT_EQ(window->m_pHDRPresetComboBox->count(), 2);
  // Without a merge operator to name (no dock): no entry.
  host.currentHdr = QStringLiteral("natural");
  host.kernel.clear();
  window->defaultClicked();
  EXPECT_EQ(window->m_pHDRPresetComboBox->currentIndex(), -1);
  EXPECT_EQ(window->m_pHDRPresetComboBox->count(), 2);
  host.kernel = QStringLiteral("MP_calcPixelHDRaverage");

  // "HDR-Algorithmen zurücksetzen": the dock follows the batch choice.
  host.currentHdr = QStringLiteral("Vivid");
  host.resetHdr = true;
  const int before = host.hdrPresetSelections;
  window->defaultClicked();
  EXPECT_EQ(window->m_pHDRPresetComboBox->currentText(), QStringLiteral("Vivid"));
  EXPECT_GT(host.hdrPresetSelections, before);
  EXPECT_EQ(host.currentHdr, QStringLiteral("Vivid"));
}

TEST_F(BatchWindowOpenTest, StartFolderComesFromTheOptionsOrADroppedFolder) {
  QTemporaryDir series, last, dropped, second;
  host.seriesPath = series.path();
  host.lastDialog = last.path();
  const struct {
    int browser;
    bool autoLoad;
    bool withSeriesFolder;
    QString expected;
  } cases[] = {
      {1, true, true, series.path()},
      {1, true, false, last.path()},
      {1, false, true, QString()},
      {0, true, true, QString()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.browser << c.autoLoad << c.withSeriesFolder);
    host.autoLoad = c.autoLoad;
    host.seriesPath = c.withSeriesFolder ? series.path() : QString();
    open(c.browser);
    EXPECT_EQ(window->m_pSourcePathLineEdit->text(), c.expected);
    window->reject();
  }

  // A dropped folder wins in any mode, a second drop replaces the first, and
  // it is used by one showing only.
  host.autoLoad = true;
  host.seriesPath = series.path();
  window->setDroppedFolder(dropped.path());
  window->setDroppedFolder(second.path());
  open(0);
  EXPECT_EQ(window->m_pSourcePathLineEdit->text(), second.path());
  EXPECT_TRUE(window->m_strPendingSourcePath.isEmpty());
  window->reject();
  open(0);
  EXPECT_TRUE(window->m_pSourcePathLineEdit->text().isEmpty());
  window->reject();
}

TEST_F(BatchWindowOpenTest, TheBrowserHandsOverTheChosenImagesInListOrder) {
  open(1);
  EXPECT_TRUE(window->m_SelectedFiles.isEmpty());
  HDRBatchExposureWidget *first = addRow(QStringLiteral("A"), 2);
  HDRBatchExposureWidget *second = addRow(QStringLiteral("B"), 3);
  HDRBatchExposureWidget *removed = addRow(QStringLiteral("C"), 1);
  click(removed->labels[0]);
  window->disableBatchExposure(2);  // a removed row hands nothing over

  // Nothing chosen: a warning, and the window stays.
  const auto boxes = MainWindowTest::RunRecordingModals([&] { window->loadSelectedClicked(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Warnung"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Bitte wählen Sie eine oder mehrere Dateien aus."));
  EXPECT_EQ(boxes[0].buttons, QStringList{QStringLiteral("Ok")});
  QTest::qWait(20);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->m_SelectedFiles.isEmpty());

  click(second->labels[2]);
  click(first->labels[1]);
  window->loadSelectedClicked();
  const QStringList expected{first->series->Exposures[1]->GetFilePath(), second->series->Exposures[2]->GetFilePath()};
  EXPECT_EQ(window->m_SelectedFiles, expected);
  QTest::qWait(20);
  EXPECT_FALSE(window->isVisible());
  // Closing leaves the chosen files for the main window; the next showing
  // empties them.
  EXPECT_EQ(window->m_SelectedFiles, expected);
  open(1);
  EXPECT_TRUE(window->m_SelectedFiles.isEmpty());
  window->reject();
}

TEST_F(BatchWindowOpenTest, ASeriesOpensAsAProjectOnlyFromTheList) {
  open(1);
  HDRBatchExposureWidget *row = addRow(QStringLiteral("P"), 3);
  QStringList paths;
  for (const CExposure *e : row->series->Exposures) paths << e->GetFilePath();
  row->openSeriesAsProject();
  ASSERT_EQ(window->m_OpenAsProject.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(window->m_OpenAsProject[i].FilePath, paths[i]);
    EXPECT_EQ(window->m_OpenAsProject[i].Bitmap, nullptr);
  }
  QTest::qWait(50);
  EXPECT_FALSE(window->isVisible());

  // A row the list no longer holds: the window closes with nothing.
  open(1);
  EXPECT_TRUE(window->m_OpenAsProject.isEmpty());
  HDRBatchExposureWidget stray(1);
  QObject::connect(&stray, &HDRBatchExposureWidget::openSeriesAsProject, window.get(),
                   &HDRBatchWindow::contextMenuOpenSeriesAsProject);
  stray.openSeriesAsProject();
  QTest::qWait(50);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->m_OpenAsProject.isEmpty());
}

}  // namespace
