// The main window's hosts of the image preview and the panels: installed
// while it is the current window and gone with it, one set per window, and
// their calls reaching the window.

#include <gtest/gtest.h>

#include <QtGui/QAction>

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/window_hosts.h"
#include "gui/panels/merge_panel_host.h"
#include "gui/panels/options/options_host.h"
#include "gui/panels/panel_host.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "gui/panels/postprocessing/result_export_host.h"
#include "gui/panels/presets/presets_host.h"
#include "gui/preview/preview_host.h"
#include "model/exposure_series.h"

namespace {

// True only when all seven getters return a host; a single null makes it false.
bool AllInstalled() {
  return CurrentPreviewHost() != nullptr && CurrentPanelHost() != nullptr && CurrentOptionsHost() != nullptr &&
         CurrentPostProcessingHost() != nullptr && CurrentResultExportHost() != nullptr &&
         CurrentPresetsHost() != nullptr && CurrentMergePanelHost() != nullptr;
}

// Not the negation of AllInstalled(): with some hosts set and others null both return false, so a
// partial teardown fails too.
bool NoneInstalled() {
  return CurrentPreviewHost() == nullptr && CurrentPanelHost() == nullptr && CurrentOptionsHost() == nullptr &&
         CurrentPostProcessingHost() == nullptr && CurrentResultExportHost() == nullptr &&
         CurrentPresetsHost() == nullptr && CurrentMergePanelHost() == nullptr;
}

TEST(WindowHosts, TheCurrentWindowsHostsAreInstalledAndGoWithIt) {
  {
    HDRMainWindow first;
    EXPECT_TRUE(AllInstalled());
    PreviewHost *firstHost = PreviewHostOf(&first);
    EXPECT_EQ(CurrentPreviewHost(), firstHost);
    EXPECT_EQ(PreviewHostOf(&first), firstHost);  // one set per window
    {
      // Constructing a second window makes it current while the first is still alive.
      HDRMainWindow second;
      EXPECT_NE(PreviewHostOf(&second), firstHost);
      EXPECT_EQ(CurrentPreviewHost(), PreviewHostOf(&second));
    }
    // As with g_pMainWindow: the window that was current takes the hosts along.
    EXPECT_EQ(g_pMainWindow, nullptr);
    // The first window still exists here, yet its hosts do not become current again.
    EXPECT_TRUE(NoneInstalled());
  }
  // Destroying a window that is no longer current leaves the hosts null.
  EXPECT_TRUE(NoneInstalled());
}

TEST(WindowHosts, CallsReachTheWindow) {
  HDRMainWindow window;
  QStringList codes;
  HDRMainWindow::eventCodeObserver() = [&codes](const QString &code) { codes << code; };

  PreviewHost *preview = PreviewHostOf(&window);
  CExposureSeries series;
  window.m_pCurrentSeries = &series;
  EXPECT_EQ(preview->currentSeries(), &series);
  // The series is declared after the window and so destroyed before it; clearing the pointer keeps
  // the window from holding a dead address, and sets up the seriesImage() check without a series.
  window.m_pCurrentSeries = nullptr;
  window.m_sVideoFilePath = QStringLiteral("/videos/clip.mp4");
  EXPECT_EQ(preview->videoFilePath(), QStringLiteral("/videos/clip.mp4"));
  window.m_sVideoFilePath.clear();
  EXPECT_FALSE(preview->postProcessingPanelVisible());
  preview->updateRadar(0.5f, 0.5f);  // nothing without the panel
  EXPECT_EQ(preview->actionByName(QStringLiteral("paintSizeMinusAct")), nullptr);
  window.saveProjectAct = new QAction(&window);
  // Starting disabled and from zero, the action and the counter can only pass if resultShown()
  // changed both.
  window.saveProjectAct->setEnabled(false);
  window.m_iResultsSinceUndo = 0;
  preview->resultShown();
  EXPECT_TRUE(window.saveProjectAct->isEnabled());
  EXPECT_EQ(window.m_iResultsSinceUndo, 1);
  preview->displaySwitchedOn(QStringLiteral("m_iBorderPixelViewed"), QStringLiteral("0303_BorderPixel"));

  PanelHost *panels = CurrentPanelHost();
  panels->recordEventCode(QStringLiteral("0311_FusionProfileChanged"));
  EXPECT_EQ(panels->dataFolderPath(), window.dataFolderPath());
  // One code came through the preview host and one through the panel host; the exact comparison
  // also shows that no other call in between recorded a code.
  EXPECT_EQ(codes, QStringList({"0303_BorderPixel", "0311_FusionProfileChanged"}));

  PostProcessingHost *postProcessing = CurrentPostProcessingHost();
  // Starting at -1 shows that seriesImage() writes zeros itself when it returns null.
  int width = -1, height = -1;
  EXPECT_EQ(postProcessing->seriesImage(width, height), nullptr);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(postProcessing->stencilPainter(), nullptr);
  EXPECT_FALSE(postProcessing->postProcessingModeOn());
  EXPECT_EQ(CurrentPresetsHost()->chooseTMStyleMode(), -1);  // no style window
  EXPECT_FALSE(CurrentMergePanelHost()->weightMapEditingOn());
  // The observer is static and captures codes by reference. As codes is destroyed before the
  // window, the observer is cleared first, so that no later event code can reach a dead list.
  HDRMainWindow::eventCodeObserver() = nullptr;
}

}  // namespace
