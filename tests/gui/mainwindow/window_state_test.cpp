// The remembered window layout, the default layout and the reset slots.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolBar>

#include <functional>

#include "engine/core/settings.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/panels/assistants/optimizer_trends.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "kit/hdr_slider.h"
#include "kit/spin_boxes.h"
#include "model/exposure_series.h"
#include "modules/viewers/welcome_window.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::EventCodeFixture;
using MainWindowTest::RunRecordingModals;

namespace {

class WindowState : public EventCodeFixture {
 protected:
  QString windowIni() const { return window->windowStatePath(); }
  void WriteWindowIni(const QList<QPair<QString, QVariant>> &values) {
    QFile::remove(windowIni());
    QSettings settings(windowIni(), QSettings::IniFormat);
    for (const auto &entry : values) settings.setValue(entry.first, entry.second);
    settings.sync();
  }
  int Counter(const char *name) const { return window->m_pHDRStatistic->counter(QString::fromLatin1(name)); }
};

class WindowStateVeryLarge : public WindowState {
 protected:
  WindowStateVeryLarge() { m_screenWidth = 3840; }
};

// Qt builds the tab bar of a dock group only when the layout is applied with
// the docks shown.
bool InfoTabbedOverTimeline(HDRMainWindow &w) {
  const bool infoHidden = w.m_pInfoDockWidget->isHidden();
  const bool timelineHidden = w.m_pTimelineDock->isHidden();
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) return false;
  w.m_pInfoDockWidget->show();
  w.m_pTimelineDock->show();
  QCoreApplication::processEvents();
  const bool tabbed = w.tabifiedDockWidgets(w.m_pTimelineDock).contains(w.m_pInfoDockWidget);
  w.m_pInfoDockWidget->setHidden(infoHidden);
  w.m_pTimelineDock->setHidden(timelineHidden);
  return tabbed;
}

}  // namespace

TEST(WindowStateRules, DefaultSizeIsFourFifthsTruncatedAndTheFrameIsCentredOnTheAvailableArea) {
  EXPECT_EQ(HDRMainWindow::defaultWindowSize(QRect(0, 0, 1920, 1080)), QSize(1536, 864));
  EXPECT_EQ(HDRMainWindow::defaultWindowSize(QRect(0, 0, 1366, 768)), QSize(1092, 614));
  EXPECT_EQ(HDRMainWindow::defaultWindowSize(QRect(1920, 0, 2561, 1441)), QSize(2048, 1152));
  // Centre by integer halving of the edge sums: (0 + 1919) / 2, (0 + 1039) / 2.
  EXPECT_EQ(HDRMainWindow::centredFramePosition(QRect(5, 5, 1546, 894), QRect(0, 0, 1920, 1040)), QPoint(187, 73));
  // A second screen to the right with a panel on top.
  EXPECT_EQ(HDRMainWindow::centredFramePosition(QRect(0, 0, 2000, 1000), QRect(1920, 40, 2560, 1400)),
            QPoint(2200, 240));
}

TEST(WindowStateRules, QuestionButtonsFollowTheScreenClass) {
  EXPECT_EQ(HDRMainWindow::resetQuestionButtonSheet(3839), QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
  EXPECT_EQ(HDRMainWindow::resetQuestionButtonSheet(3840),
            QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
}

TEST_F(WindowState, FirstStartGivesTheDefaultLayout) {
  ASSERT_FALSE(QFile::exists(QDir::homePath() + QStringLiteral("/Lumivane 10/window.ini")));
  Build();
  HDRMainWindow &w = *window;
  EXPECT_EQ(w.dockWidgetArea(w.m_pHDROperatorDock), Qt::RightDockWidgetArea);
  EXPECT_EQ(w.dockWidgetArea(w.m_pExposureSeriesDock), Qt::LeftDockWidgetArea);
  EXPECT_EQ(w.dockWidgetArea(w.m_pPresetsDockWidget), Qt::LeftDockWidgetArea);
  EXPECT_EQ(w.dockWidgetArea(w.m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
  for (QDockWidget *viewer : {static_cast<QDockWidget *>(w.m_pExifDock), static_cast<QDockWidget *>(w.m_pHistogramDock)}) {
    EXPECT_TRUE(viewer->isFloating()) << viewer->objectName().toStdString();
    EXPECT_TRUE(viewer->isHidden()) << viewer->objectName().toStdString();
  }
  // Near the right edge of the window, the histogram below the EXIF dock.
  EXPECT_EQ(w.m_pExifDock->x(), w.x() + w.width() - w.m_pExifDock->width() - 40);
  EXPECT_EQ(w.m_pHistogramDock->y(), w.y() + 120 + w.m_pExifDock->height() + 50);
  EXPECT_EQ(w.dockWidgetArea(w.m_pTimelineDock), Qt::BottomDockWidgetArea);
  EXPECT_FALSE(w.m_pTimelineDock->isFloating());
  EXPECT_TRUE(InfoTabbedOverTimeline(w));
  EXPECT_FALSE(w.showInfoAct->isChecked());
  EXPECT_TRUE(w.m_pInfoDockWidget->isHidden());
  EXPECT_FALSE(w.m_pInfoDockWidgetStart->isHidden());
  EXPECT_TRUE(w.m_pCompareDock->isFloating());
  EXPECT_EQ(w.m_pCompareDock->minimumSize(), QSize(362, 362));
  EXPECT_EQ(w.toolBarArea(w.toolBarPaint), Qt::TopToolBarArea);
  EXPECT_TRUE(w.toolBarBreak(w.toolBarPaint));
  EXPECT_FALSE(w.m_pImagePreview->additionalButton()->isChecked());
  // The start-up layout is not a reset the user asked for.
  EXPECT_EQ(Counter("m_iWindowsResetted"), 0);
}

TEST_F(WindowStateVeryLarge, CompareDockMinimumFollowsTheVeryLargeScreen) {
  Build();
  EXPECT_EQ(window->m_pCompareDock->minimumSize(), QSize(532, 532));
}

TEST_F(WindowState, KeysRoundTripAcrossRestarts) {
  Build();
  HDRMainWindow &w = *window;
  w.showExifAct->setChecked(true);
  w.showHistogramAct->setChecked(true);
  w.frameColorAct->setChecked(true);
  w.m_pImagePreview->additionalButton()->setChecked(true);
  w.compareWindowAct->setChecked(true);
  w.showInfoAct->setChecked(true);
  w.m_pPresetsDockWidget->resize(w.m_pPresetsDockWidget->width(), 411);
  w.storeWindowState(true);

  const QSettings stored(windowIni(), QSettings::IniFormat);
  const QStringList keys = {"window/geometry",     "window/state",     "presetsdock/width",
                            "presetsdock/height",  "infoact/checked",  "infodock/width",
                            "infodock/height",     "exifact/checked",  "histogramact/checked",
                            "framecoloract/checked", "imagepreview/additional/checked",
                            "comparewindowact/checked", "timelinewindowact/checked"};
  for (const QString &key : keys) EXPECT_TRUE(stored.contains(key)) << key.toStdString();
  EXPECT_EQ(stored.value("presetsdock/height").toInt(), 411);
  EXPECT_FALSE(stored.value("window/state").toByteArray().isEmpty());

  window.reset();
  Build();
  EXPECT_TRUE(window->showExifAct->isChecked());
  EXPECT_TRUE(window->showHistogramAct->isChecked());
  EXPECT_TRUE(window->showHistogramMenuAct->isChecked());
  EXPECT_TRUE(window->frameColorAct->isChecked());
  EXPECT_TRUE(window->m_pImagePreview->frameColorOwn());  // the toggle reached the preview
  EXPECT_TRUE(window->m_pImagePreview->additionalButton()->isChecked());
  EXPECT_TRUE(window->compareWindowAct->isChecked());
  EXPECT_TRUE(window->showInfoAct->isChecked());
  // Disabled at the start, so the info dock stays hidden and the start dock shows.
  EXPECT_TRUE(window->m_pInfoDockWidget->isHidden());
  EXPECT_FALSE(window->m_pInfoDockWidgetStart->isHidden());
}

TEST_F(WindowState, ADockIsResizedOnlyWithBothSizeKeys) {
  Build();
  HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
  const QSize before = presets->size();
  WriteWindowIni({{"presetsdock/width", presets->width()}});
  window->storeWindowState(false);
  EXPECT_EQ(presets->size(), before);
  WriteWindowIni({{"presetsdock/width", presets->width()}, {"presetsdock/height", "tall"}});
  window->storeWindowState(false);
  EXPECT_EQ(presets->size(), before);
  WriteWindowIni({{"presetsdock/width", presets->width()}, {"presetsdock/height", before.height() + 57}});
  window->storeWindowState(false);
  EXPECT_EQ(presets->size(), QSize(before.width(), before.height() + 57));
}

TEST_F(WindowState, ViewSwitchesFollowTheFile) {
  Build();
  HDRMainWindow &w = *window;
  // The histogram key sets both twin actions.
  w.showHistogramAct->setChecked(true);
  w.showHistogramMenuAct->setChecked(true);
  WriteWindowIni({{"histogramact/checked", false}});
  w.storeWindowState(false);
  EXPECT_FALSE(w.showHistogramAct->isChecked());
  EXPECT_FALSE(w.showHistogramMenuAct->isChecked());

  // The frame colour is toggled only when the stored state differs.
  QSignalSpy toggled(w.frameColorAct, &QAction::toggled);
  WriteWindowIni({{"framecoloract/checked", w.frameColorAct->isChecked()}});
  w.storeWindowState(false);
  EXPECT_EQ(toggled.count(), 0);
  WriteWindowIni({{"framecoloract/checked", !w.frameColorAct->isChecked()}});
  w.storeWindowState(false);
  ASSERT_EQ(toggled.count(), 1);
  EXPECT_TRUE(w.frameColorAct->isChecked());
  EXPECT_EQ(w.frameColorAct->text(), QStringLiteral("Rahmenfarbe: Ambient"));
  EXPECT_TRUE(w.m_pImagePreview->frameColorOwn());
}

TEST_F(WindowState, TimelineActionFollowsTheUndoPointsWhateverTheFileSays) {
  Build();
  HDRMainWindow &w = *window;
  w.timelineWindowAct->setEnabled(true);
  const QByteArray thumbnail(160 * 120 * 6, '\0');
  struct Case {
    int entries;
    bool stored;
    bool expected;
  };
  for (const Case &c : {Case{2, false, true}, Case{0, true, false}}) {
    w.m_pTimelineDock->clearEntries();
    for (int i = 0; i < c.entries; ++i) w.m_pTimelineDock->addEntry(thumbnail.constData(), i, QStringLiteral("u"), false);
    ASSERT_EQ(w.m_pTimelineDock->entryCount(), c.entries);
    WriteWindowIni({{"timelinewindowact/checked", c.stored}});
    w.storeWindowState(false);
    EXPECT_EQ(w.timelineWindowAct->isChecked(), c.expected) << c.entries << c.stored;
    EXPECT_EQ(w.m_pTimelineDock->isHidden(), !c.expected) << c.entries << c.stored;
  }
  // At start the action is still disabled, where trigger() does nothing.
  w.timelineWindowAct->setEnabled(false);
  w.m_pTimelineDock->clearEntries();
  WriteWindowIni({{"timelinewindowact/checked", true}});
  w.storeWindowState(false);
  EXPECT_FALSE(w.timelineWindowAct->isChecked());
  EXPECT_TRUE(w.m_pTimelineDock->isHidden());
}

TEST_F(WindowState, UnreadableLayoutDataLeavesTheDefaultLayout) {
  QDir().mkpath(QDir::homePath() + QStringLiteral("/Lumivane 10"));
  {
    QSettings settings(QDir::homePath() + QStringLiteral("/Lumivane 10/window.ini"), QSettings::IniFormat);
    settings.setValue("window/geometry", QByteArray("\x01\xd9\xd0\xcb not a geometry"));
    settings.setValue("window/state", QByteArray(4096, '\xff'));
    settings.setValue("infodock/width", "wide");
    settings.setValue("infodock/height", 100);
    settings.sync();
  }
  Build();
  EXPECT_EQ(window->dockWidgetArea(window->m_pHDROperatorDock), Qt::RightDockWidgetArea);
  EXPECT_TRUE(window->m_pExifDock->isFloating());
  EXPECT_TRUE(InfoTabbedOverTimeline(*window));
}

TEST_F(WindowState, LayoutResetRestoresTheDefaultAndShowsTheWelcomeWindowAgain) {
  Build();
  {
    QSettings welcome(window->dataFolderPath() + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    welcome.setValue("ShowAlways", false);
    welcome.sync();
  }
  Build();  // the welcome window reads its box when it is built
  HDRMainWindow &w = *window;
  ASSERT_FALSE(w.m_pWelcomeWindow->isShowAlways());
  w.m_pExifDock->setFloating(false);
  w.addDockWidget(Qt::RightDockWidgetArea, w.m_pHDROperatorDock);
  w.showInfoAct->setEnabled(true);
  w.showInfoAct->setChecked(true);
  w.frameColorAct->setChecked(true);

  w.restoreDefaultWindowStateAct->trigger();
  EXPECT_TRUE(w.m_pExifDock->isFloating());
  EXPECT_FALSE(w.showInfoAct->isChecked());
  EXPECT_TRUE(w.m_pInfoDockWidget->isHidden());
  EXPECT_FALSE(w.frameColorAct->isChecked());
  EXPECT_TRUE(w.m_pWelcomeWindow->isShowAlways());
  EXPECT_TRUE(QSettings(w.dataFolderPath() + QStringLiteral("welcome.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("ShowAlways"), false)
                  .toBool());
  EXPECT_TRUE(codes.contains(QStringLiteral("0511_ResetWindowPosition")));
  EXPECT_EQ(Counter("m_iWindowsResetted"), 1);
}

TEST_F(WindowState, InterfaceResetAsksAndOnlyYesResets) {
  Build();
  HDRMainWindow &w = *window;
  struct Case {
    bool askSwitch;
    const char *answer;  // button clicked when asked
    bool resets;
  };
  for (const Case &c : {Case{true, "Nein", false}, Case{true, "Ja", true}, Case{false, "", true}}) {
    w.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(c.askSwitch);
    w.styleSheetActs[3]->trigger();
    w.fontSizeActs[4]->trigger();
    ASSERT_EQ(w.m_iStyleCode, 3);
    ASSERT_EQ(w.m_iStyleFontSize, 4);
    w.showInfoAct->setEnabled(true);
    w.showInfoAct->setChecked(true);
    codes.clear();
    const int resets = Counter("m_iWindowsResetted");

    const auto boxes = RunRecordingModals([&] { w.resetInterfaceSettingsAct->trigger(); },
                                          MainWindowTest::ClickButton(QString::fromUtf8(c.answer)));
    QStringList titles;
    for (const auto &box : boxes) titles << box.title + QStringLiteral(": ") + box.text;
    ASSERT_EQ(boxes.size(), c.askSwitch ? 1 : 0) << c.answer << " " << titles.join(QStringLiteral(" | ")).toStdString();
    if (c.askSwitch) {
      EXPECT_EQ(boxes[0].title, QStringLiteral("Interface zurücksetzen"));
      EXPECT_EQ(boxes[0].buttons, (QStringList{"Ja", "Nein"}));
      EXPECT_EQ(boxes[0].styleSheet, QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    }
    EXPECT_EQ(w.m_iStyleCode, c.resets ? 2 : 3) << c.answer;
    EXPECT_EQ(w.m_iStyleFontSize, c.resets ? 2 : 4) << c.answer;
    EXPECT_EQ(w.fontSizeActs[2]->isChecked(), c.resets) << c.answer;
    EXPECT_EQ(w.showInfoAct->isChecked(), !c.resets) << c.answer;
    EXPECT_EQ(Counter("m_iWindowsResetted"), resets + (c.resets ? 1 : 0)) << c.answer;
    EXPECT_EQ(codes.contains(QStringLiteral("0503_ResetUI")), c.resets) << c.answer;
  }
}

TEST_F(WindowState, CalculationResetResetsThePartsAndRestartsPreviewsInPostProcessingMode) {
  Build();
  HDRMainWindow &w = *window;
  codes.clear();
  // "Nein" leaves everything as it is.
  w.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
  // A changed calculation setting and a changed setting of another page.
  w.m_pOptionsWindow->m_pQualitySlider->setValue(30);
  w.m_pOptionsWindow->m_pGammaSpinBox->setValue(3.0);
  // A learned optimizer trend.
  const QString trendFile = OptimizerTrends::FilePath();
  QDir().mkpath(Helper::UserDataFolder());
  ASSERT_TRUE(OptimizerTrends::Append(trendFile, {{QStringLiteral("Gamma"), 0.3f}}, 1000u));
  w.m_pPostProcessingDockWidget->SetupOptimizerTrends();
  const auto boxes = RunRecordingModals([&] { w.resetGfxCalcSettingsAct->trigger(); },
                                        MainWindowTest::ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Berechnungseinstellungen zurücksetzen"));
  EXPECT_EQ(w.m_pOptionsWindow->m_pQualitySlider->value(), 30);
  EXPECT_TRUE(QFile::exists(trendFile));
  EXPECT_FLOAT_EQ(w.m_pPostProcessingDockWidget->m_OptimizerSteps[1].trend, 0.3f);
  EXPECT_TRUE(codes.isEmpty());

  // Without the question, in post-processing mode.
  w.m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  w.postProcessingAct->setChecked(true);
  w.resetGfxCalcSettingsAct->trigger();
  // Only the calculation page returns to its defaults, and they are applied.
  EXPECT_EQ(w.m_pOptionsWindow->m_pQualitySlider->value(), 100);
  EXPECT_NEAR(MP_UI_GetUnitKernelMultiplier(), 0.5003f, 1e-3f);
  EXPECT_DOUBLE_EQ(w.m_pOptionsWindow->m_pGammaSpinBox->value(), 3.0);
  EXPECT_TRUE(w.m_pOptionsWindow->m_bApplied);
  // The optimizer's trends are forgotten with their file.
  EXPECT_FALSE(QFile::exists(trendFile));
  EXPECT_EQ(w.m_pPostProcessingDockWidget->m_OptimizerSteps[1].trend, 0.0f);
  // The restart runs the selected preset, whose update pauses the previews
  // once more before the timer runs again.
  const int stopsAfterReset = w.m_pPresetsDockWidget->stopPreviewsCalls;
  EXPECT_GE(stopsAfterReset, 1);
  EXPECT_EQ(w.m_pPresetsDockWidget->restartPreviewsCalls, 1);
  EXPECT_TRUE(w.m_pPresetsDockWidget->previewsRunning());
  EXPECT_EQ(codes, QStringList{QStringLiteral("0504_ResetCalcSettings")});

  // Outside post-processing mode a loaded series is merged again.
  w.postProcessingAct->setChecked(false);
  auto *series = new CExposureSeries();
  series->MergeKernel = QStringLiteral("MP_Merge");
  w.m_pCurrentSeries = series;
  series->StoreMergeState();
  ASSERT_FALSE(series->HasMergeStateChanged(false));
  w.resetGfxCalcSettingsAct->trigger();
  EXPECT_TRUE(series->HasMergeStateChanged(false));
  EXPECT_EQ(w.m_pPresetsDockWidget->stopPreviewsCalls, stopsAfterReset);
}

TEST_F(WindowState, OptionsClosedWithoutApplyingRecomputeNothing) {
  Build();
  HDRMainWindow &w = *window;
  auto *series = new CExposureSeries();
  series->MergeKernel = QStringLiteral("MP_Merge");
  w.m_pCurrentSeries = series;
  w.postProcessingAct->setChecked(true);
  series->StoreMergeState();
  bool pausedWhileOpen = false;

  auto boxes = RunRecordingModals([&] { w.propertiesAct->trigger(); },
                                  [&](QWidget *) { pausedWhileOpen = !w.m_pPresetsDockWidget->previewsRunning(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].dialog, static_cast<QWidget *>(w.m_pOptionsWindow));
  EXPECT_TRUE(pausedWhileOpen);
  EXPECT_TRUE(w.m_pPresetsDockWidget->previewsRunning());
  EXPECT_FALSE(series->HasMergeStateChanged(false));
  EXPECT_EQ(Counter("m_iOptionsOpened"), 1);
  EXPECT_TRUE(codes.contains(QStringLiteral("0501_Settings")));

  // Applied while open: merged again, and the stack is recomputed as the
  // exposure dock is hidden.
  w.m_pImagePreview->setRefreshEnabled(true);
  boxes = RunRecordingModals([&] { w.propertiesAct->trigger(); }, [&](QWidget *) { w.m_pOptionsWindow->m_bApplied = true; });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(series->HasMergeStateChanged(false));
  EXPECT_FALSE(w.m_pImagePreview->isRefreshEnabled());
  EXPECT_EQ(Counter("m_iOptionsOpened"), 2);
}

TEST_F(WindowState, OnlyLayoutDataWithAMatchingChecksumReachesQt) {
  Build();
  window->addDockWidget(Qt::LeftDockWidgetArea, window->m_pHDROperatorDock);
  window->storeWindowState(true);
  QByteArray state;
  QString check;
  {
    const QSettings stored(windowIni(), QSettings::IniFormat);
    state = stored.value("window/state").toByteArray();
    check = stored.value("window/statecheck").toString();
    EXPECT_EQ(check.size(), 64);
    EXPECT_FALSE(stored.value("window/geometrycheck").toString().isEmpty());
    EXPECT_EQ(stored.value("window/qtversion").toString(), QString::fromLatin1(qVersion()));
  }
  const QString path = windowIni();
  const auto rebuilt = [this, &path](const std::function<void(QSettings &)> &change) {
    window.reset();
    {
      QSettings settings(path, QSettings::IniFormat);
      change(settings);
      settings.sync();
    }
    Build();
    return window->dockWidgetArea(window->m_pHDROperatorDock);
  };
  QByteArray damaged = state;
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);
  damaged[damaged.size() / 3] = static_cast<char>(damaged[damaged.size() / 3] ^ 0x21);

  struct Case {
    const char *name;
    std::function<void(QSettings &)> change;
    Qt::DockWidgetArea area;
  };
  const Case cases[] = {
      {"as stored", [](QSettings &) {}, Qt::LeftDockWidgetArea},
      {"two changed bytes", [&](QSettings &s) { s.setValue("window/state", damaged); }, Qt::RightDockWidgetArea},
      {"written by another Qt",
       [&](QSettings &s) {
         s.setValue("window/state", state);
         s.setValue("window/qtversion", "5.15.2");
       },
       Qt::RightDockWidgetArea},
      // A file from before the checksums whose restore never came back (a
      // crash or a hang inside Qt) is not tried a second time.
      {"no checksums, the last restore did not finish",
       [&](QSettings &s) {
         s.remove("window/statecheck");
         s.remove("window/geometrycheck");
         s.remove("window/qtversion");
         s.setValue("window/state", state);
         s.setValue("window/uncheckedrestore", true);
       },
       Qt::RightDockWidgetArea},
      // A file from before the checksums is restored once as it is.
      {"no checksums yet",
       [&](QSettings &s) {
         s.remove("window/uncheckedrestore");
       },
       Qt::LeftDockWidgetArea},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rebuilt(c.change), c.area);
  }
  // ... and then carries them.
  const QSettings upgraded(windowIni(), QSettings::IniFormat);
  EXPECT_EQ(upgraded.value("window/statecheck").toString(), check);
  EXPECT_EQ(upgraded.value("window/qtversion").toString(), QString::fromLatin1(qVersion()));
  EXPECT_FALSE(upgraded.contains("window/uncheckedrestore"));
}

// A blob is trusted only through its own checksum key: a damaged state
// without one is untrusted however the other keys look (a hand-added
// "geometrycheck=0", a current Qt version). It is tried once under the
// mark, never again after a start that did not come back.
TEST_F(WindowState, ABlobWithoutItsOwnChecksumIsOnlyTriedUnderTheMark) {
  Build();
  window->addDockWidget(Qt::LeftDockWidgetArea, window->m_pHDROperatorDock);
  window->storeWindowState(true);
  QByteArray state;
  {
    const QSettings stored(windowIni(), QSettings::IniFormat);
    state = stored.value("window/state").toByteArray();
  }
  const QString path = windowIni();
  const auto rebuilt = [this, &path](const std::function<void(QSettings &)> &change) {
    window.reset();
    {
      QSettings settings(path, QSettings::IniFormat);
      change(settings);
      settings.sync();
    }
    Build();
    return window->dockWidgetArea(window->m_pHDROperatorDock);
  };
  // The last start did not come back from this blob: the default layout,
  // although a geometry checksum and the Qt version are present.
  EXPECT_EQ(rebuilt([&](QSettings &s) {
              s.remove("window/statecheck");
              s.setValue("window/geometrycheck", "0");
              s.setValue("window/state", state);
              s.setValue("window/uncheckedrestore", true);
            }),
            Qt::RightDockWidgetArea);
  {
    const QSettings kept(path, QSettings::IniFormat);
    EXPECT_TRUE(kept.value("window/uncheckedrestore").toBool());
    EXPECT_FALSE(kept.contains("window/statecheck"));
  }
  // Without the mark it is tried once and then carries its own checksum.
  EXPECT_EQ(rebuilt([&](QSettings &s) { s.remove("window/uncheckedrestore"); }), Qt::LeftDockWidgetArea);
  const QSettings upgraded(path, QSettings::IniFormat);
  EXPECT_EQ(upgraded.value("window/statecheck").toString().size(), 64);
  EXPECT_FALSE(upgraded.contains("window/uncheckedrestore"));
  // The geometry's wrong checksum keeps it refused.
  EXPECT_EQ(upgraded.value("window/geometrycheck").toString(), QStringLiteral("0"));
}

// A checksum proves only that the blob is the one written, not that Qt's
// reader survives it (a blob damaged and then given a checksum anew, by
// hand or by another program, loops Qt's reader for ever). So every
// restore, checked or not, runs under the mark: it is in the file while Qt
// reads, a start that finds it keeps the default layout, and the next
// closing window writes the layout anew without it.
TEST_F(WindowState, EveryRestoreRunsUnderTheMarkAndAStartThatDidNotComeBackCostsOneStart) {
  Build();
  window->addDockWidget(Qt::LeftDockWidgetArea, window->m_pHDROperatorDock);
  window->storeWindowState(true);
  const QString path = windowIni();
  {
    const QSettings stored(path, QSettings::IniFormat);
    ASSERT_EQ(stored.value("window/statecheck").toString().size(), 64);  // a checked blob
    EXPECT_FALSE(stored.contains("window/uncheckedrestore"));
  }

  // While Qt's reader moves the dock, the mark is in the file.
  window->addDockWidget(Qt::RightDockWidgetArea, window->m_pHDROperatorDock);
  int marked = 0, moves = 0;
  QObject::connect(window->m_pHDROperatorDock, &QDockWidget::dockLocationChanged, [&] {
    ++moves;
    const QSettings during(path, QSettings::IniFormat);
    if (during.value("window/uncheckedrestore").toBool()) ++marked;
  });
  window->storeWindowState(false);
  EXPECT_EQ(window->dockWidgetArea(window->m_pHDROperatorDock), Qt::LeftDockWidgetArea);
  EXPECT_GT(moves, 0);
  EXPECT_EQ(marked, moves);
  EXPECT_FALSE(QSettings(path, QSettings::IniFormat).contains("window/uncheckedrestore"));

  // The start after one that never came back: its checked blob stays out.
  const auto rebuilt = [this, &path](bool mark) {
    window.reset();
    if (mark) {
      QSettings settings(path, QSettings::IniFormat);
      settings.setValue("window/uncheckedrestore", true);
      settings.sync();
    }
    Build();
    return window->dockWidgetArea(window->m_pHDROperatorDock);
  };
  EXPECT_EQ(rebuilt(true), Qt::RightDockWidgetArea);
  EXPECT_EQ(rebuilt(false), Qt::RightDockWidgetArea);  // still marked: no second try
  // A closing window writes its layout without the mark; the next start
  // restores it.
  window->addDockWidget(Qt::LeftDockWidgetArea, window->m_pHDROperatorDock);
  window->storeWindowState(true);
  EXPECT_FALSE(QSettings(path, QSettings::IniFormat).contains("window/uncheckedrestore"));
  EXPECT_EQ(rebuilt(false), Qt::LeftDockWidgetArea);
}
