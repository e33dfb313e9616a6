// Display refresh of the main window: the result actions, the view, the
// histogram icon and the paint tool bar follow the series; thumbnail clicks
// toggle between an exposure and the result; the docks of each stage.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>

#include <algorithm>
#include <QtWidgets/QToolBar>

#include "gui/panels/exposure_panel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/hdr_slider.h"
#include "model/exposure_series.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

using ProjectTest::ProjectFixture;

// Calls the window's refresh methods directly and reads the result back from its actions, preview
// label and docks. The window is shown in SetUp because isVisible is false for any child of a
// window that is not on screen, which would make the visibility checks meaningless.
class DisplayRefreshTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    window->show();
  }
  // The actions that are expected to be enabled together once a series has an image and disabled
  // together when it has none. The sequence player is left out because it follows a rule of its
  // own.
  QList<QAction *> resultActions() const {
    return {window->editExposureLatitudeAct, window->saveResultImageAct,  window->printResultImageAct,
            window->clipboardResultImageAct, window->sendResultImageToAct, window->exportExposureSeriesAct,
            window->editWeightMapsAct,       window->postProcessingAct,   window->showExifAct,
            window->showHistogramMenuAct,    window->showFullscreenAct,   window->sendResultImageToOrvaloAct,
            window->createExposureSeriesAct, window->loadReplaceImageAct, window->showHistogramAct,
            window->rawModuleAct,            window->saveVideoAct};
  }
  // What the view shows, compared with the series' two renderings.
  bool showsWeightColours() const {
    CExposureSeries *series = window->m_pCurrentSeries;
    const QImage shown = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    const HDRExposureDockWidget *panel = window->m_pExposureSeriesDock;
    // Rendered with the slider value and the three colour exposures the window holds at this
    // moment, so that an exact image comparison with the label is possible.
    const QImage colours =
        series->CreateWeightColorPixmap(-1, -1, window->m_pImagePreview->getWeightSliderValue(),
                                        panel->getExposureByWeightColor(0), panel->getExposureByWeightColor(1),
                                        panel->getExposureByWeightColor(2))
            .toImage();
    const QImage result = series->CreatePixmap(-1, -1).toImage();
    // If both renderings were equal, a match would say nothing about which one is shown. The next
    // check rules out a third picture, such as a stale one; without it, false could mean more than
    // "the plain result".
    EXPECT_NE(colours, result);
    EXPECT_TRUE(shown == colours || shown == result);
    return shown == colours;
  }
};

TEST_F(DisplayRefreshTest, ResultActionsFollowTheSeriesAndTheSequencePlayerNeedsTwoImages) {
  for (const int count : {1, 3}) {
    SCOPED_TRACE(count);
    CExposureSeries *old = window->m_pCurrentSeries;
    // The window lets go of the series before it is deleted, so that it holds no pointer to freed
    // memory while the next one is added.
    window->m_pCurrentSeries = nullptr;
    DeleteSeries(old);
    AddSeries(count, 120, 80);
    // Switched off by hand first, so that an enabled action below is the work of the refresh and
    // not left over from adding the series.
    for (QAction *action : resultActions()) action->setEnabled(false);
    window->updateExposureDisplay(false, true, false);
    for (QAction *action : resultActions()) EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // With one image the player stays disabled, with three it is enabled.
    EXPECT_EQ(window->sequencePlayerAct->isEnabled(), count > 1);
    int width = 0, height = 0;
    window->getSeriesImage(width, height);
    EXPECT_EQ(window->m_pImagePreview->imageWidth(), width);
  }
}

TEST_F(DisplayRefreshTest, RemovingTheLastExposureClearsTheViewAndThePaintBar) {
  CExposureSeries *series = AddSeries(1, 120, 80);
  window->toolBarPaint->show();
  window->updateExposureDisplay(false, true, false);
  ASSERT_GT(window->m_pImagePreview->imageWidth(), 0);
  EXPECT_NE(window->showHistogramAct->icon().name(), QStringLiteral("histogramm"));  // the image's histogram
  // Noted before the series is emptied: unlike the result actions, the player is expected to keep
  // its state when no exposure is left.
  const bool sequence = window->sequencePlayerAct->isEnabled();
  // Cleared before the delete, since the master could otherwise be left pointing at the freed
  // exposure. takeFirst removes the entry from the list as it hands out the pointer, so the list
  // keeps no dangling one either.
  series->MasterExposure = nullptr;
  delete series->Exposures.takeFirst();
  window->updateExposureDisplay(false, true, false);
  EXPECT_TRUE(window->m_pImagePreview->m_pPreviewLabel->pixmap().isNull());
  EXPECT_FALSE(window->toolBarPaint->isVisible());
  EXPECT_EQ(window->showHistogramAct->icon().name(), QStringLiteral("histogramm"));
  for (QAction *action : resultActions()) EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
  EXPECT_EQ(window->sequencePlayerAct->isEnabled(), sequence);
}

TEST_F(DisplayRefreshTest, AThumbnailClickedTwiceShowsTheImageThenTheResult) {
  CExposureSeries *series = AddSeries(3, 120, 80);
  CExposure *e = series->Exposures.at(0);
  window->displayExposureColour(e);
  EXPECT_EQ(window->m_pDisplayedExposure, e);
  EXPECT_TRUE(window->m_bDisplayedAsColour);
  // The same exposure in the same kind of view again goes back to the result, for which the
  // displayed exposure is null.
  window->displayExposureColour(e);
  EXPECT_EQ(window->m_pDisplayedExposure, nullptr);
  // Image, then its weight map: no toggle; the weight map clicked again: the result.
  window->displayExposureColour(e);
  window->displayExposureWeightmap(e);
  EXPECT_EQ(window->m_pDisplayedExposure, e);
  EXPECT_FALSE(window->m_bDisplayedAsColour);
  // Another exposure's weight map is a switch, not a toggle; only the repeat of this same call
  // returns to the result.
  window->displayExposureWeightmap(series->Exposures.at(1));
  EXPECT_EQ(window->m_pDisplayedExposure, series->Exposures.at(1));
  window->displayExposureWeightmap(series->Exposures.at(1));
  EXPECT_EQ(window->m_pDisplayedExposure, nullptr);
  window->displayExposureColour(nullptr);
  EXPECT_EQ(window->m_pDisplayedExposure, nullptr);
  EXPECT_TRUE(window->m_pExposureSeriesDock->isVisible());
}

TEST_F(DisplayRefreshTest, WhileThePaintBarIsShownTheResultIsTheWeightColourDisplayAlsoAfterAMerge) {
  AddSeries(3, 400, 300);
  window->updateExposureDisplay(false, true, false);
  // Assigns the colours first, since the test needs an exposure in colour slot 0; the assertion
  // stops it before a null pointer is used below.
  window->m_pExposureSeriesDock->autoAssignWeightColors();
  ASSERT_NE(window->m_pExposureSeriesDock->getExposureByWeightColor(0), nullptr);
  // Weights to colour: full on the red exposure, shown fully.
  window->m_pImagePreview->m_pWeightSlider->setValueRel(1.0f);
  CExposure *red = window->m_pExposureSeriesDock->getExposureByWeightColor(0);
  std::fill(red->WeightMap, red->WeightMap + red->Width * red->Height, 60000);
  // The preview has a weight map with dimensions of its own, so it is filled by its own count.
  // Filling just one of the two maps would leave the display dependent on which size it is drawn
  // from.
  std::fill(red->WeightMapPrev, red->WeightMapPrev + red->WidthPrev * red->HeightPrev, 60000);
  // The counter-check: with the same weights but the bar hidden, the plain result must show. The
  // later change can then be put down to the bar.
  window->toolBarPaint->hide();
  window->updateExposureDisplay(false, true, false);
  EXPECT_FALSE(showsWeightColours());
  // The bar is shown while weight editing is on.
  window->editWeightMapsAct->setChecked(true);
  window->toolBarPaint->show();
  window->updateExposureDisplay(false, true, false);
  EXPECT_TRUE(showsWeightColours());
  window->toolBarPaint->hide();
  window->showResultImage();
  EXPECT_FALSE(showsWeightColours());
  window->toolBarPaint->show();
  // A forced merge makes a new result, which must not replace the weight colours while the bar is
  // up.
  window->operatorUpdatedForced();
  EXPECT_TRUE(showsWeightColours());
}

TEST_F(DisplayRefreshTest, DockModesShowAndHighlightTheirDocks) {
  AddSeries(3, 120, 80);
  // The order carries meaning: `docks[i]` is the dock highlighted in mode i + 1, the first two
  // belong to the merge and the last two to tone mapping.
  HDRDockWidget *docks[4] = {window->m_pExposureSeriesDock, window->m_pHDROperatorDock,
                             window->m_pPresetsDockWidget, window->m_pPostProcessingDockWidget};
  for (int mode = 0; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    window->updateDockWidgets(mode);
    for (int i = 0; i < 4; ++i) {
      const bool merge = i < 2;
      // In mode 2, for example, docks 0 and 1 are visible and only dock 1 has the ">> " title.
      // Mode 0 hides all four and highlights none.
      EXPECT_EQ(docks[i]->isVisible(), merge ? (mode == 1 || mode == 2) : (mode == 3 || mode == 4));
      EXPECT_EQ(docks[i]->windowTitle().startsWith(QStringLiteral(">> ")), mode == i + 1);
    }
    EXPECT_EQ(window->editExposureLatitudeAct->isChecked(), mode == 1);
    // Modes 0 and 2 leave both actions unchecked: the edit action belongs to mode 1 alone, the
    // tone-mapping one to modes 3 and 4.
    EXPECT_EQ(window->postProcessingAct->isChecked(), mode >= 3);
  }
  // With one dock missing nothing changes.
  window->updateDockWidgets(1);
  HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
  // Nulls only the window's pointer; the dock itself lives on. It is put back right after the
  // call, so that the window is complete again for whatever follows.
  window->m_pPresetsDockWidget = nullptr;
  window->updateDockWidgets(3);
  window->m_pPresetsDockWidget = presets;
  // Still the state of mode 1: the first dock visible and highlighted, the fourth hidden, although
  // mode 3 was asked for.
  EXPECT_TRUE(docks[0]->isVisible());
  EXPECT_FALSE(docks[3]->isVisible());
  EXPECT_TRUE(docks[0]->windowTitle().startsWith(QStringLiteral(">> ")));
}


// The preview's status bar shows exactly while "Statusleiste anzeigen" is
// checked: when the option changes, after every stage change, and in a
// window started with the option stored unchecked.
TEST_F(DisplayRefreshTest, ThePreviewStatusBarFollowsTheOption) {
  QCheckBox *option = window->m_pOptionsWindow->m_pStatusbarCheckBox;
  ASSERT_TRUE(option->isChecked());
  // isHidden reads the bar's own flag, whereas isVisible would also depend on the widgets around
  // it.
  EXPECT_FALSE(window->m_pImagePreview->m_pStatusBar->isHidden());
  option->setChecked(false);
  EXPECT_TRUE(window->m_pImagePreview->m_pStatusBar->isHidden());
  for (const int mode : {0, 1, 2, 3, 4}) {
    window->updateDockWidgets(mode);
    EXPECT_TRUE(window->m_pImagePreview->m_pStatusBar->isHidden()) << mode;
  }
  option->setChecked(true);
  EXPECT_FALSE(window->m_pImagePreview->m_pStatusBar->isHidden());
  window->updateDockWidgets(2);
  EXPECT_FALSE(window->m_pImagePreview->m_pStatusBar->isHidden());

  const QString path = HDROptionsWindow::optionsFilePath();
  QByteArray stored;
  // Remembered apart from the contents, so that at the end an empty file is written back as empty
  // and a missing one stays missing.
  const bool existed = QFile::exists(path);
  if (existed) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    stored = file.readAll();
  }
  {
    // The inner block matters: QSettings writes pending changes when it is destroyed, so the value
    // is in the file before the new window is built.
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Statusbar/enabled"), static_cast<int>(Qt::Unchecked));
  }
  // Destroys the first window; `option` pointed to its check box and must not be used from here
  // on, so the checks below fetch the box from the new window.
  window.reset();
  Build();
  window->setDefaultTonemappingStyleMode();
  EXPECT_FALSE(window->m_pOptionsWindow->m_pStatusbarCheckBox->isChecked());
  EXPECT_TRUE(window->m_pImagePreview->m_pStatusBar->isHidden());
  QFile::remove(path);
  if (existed) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(stored);
  }
}

}  // namespace
