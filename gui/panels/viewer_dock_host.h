#pragma once
// What the compare and EXIF docks ask of the window they sit in: the two
// pictures to compare, which stage is shown and the master exposure of the
// current series. The main window implements it
// (gui/mainwindow/window_panel_hosts.cpp) and installs it while it is the
// current window; without one the docks show nothing and open no map.

class CExposure;

class ViewerDockHost {
 public:
  virtual ~ViewerDockHost() = default;

  // RGB48 pictures of the current project, not copied and not kept; null
  // and 0 x 0 when there is nothing (see HDRMainWindow's result services).
  virtual const unsigned short *seriesImage(int &width, int &height) const = 0;
  virtual const unsigned short *masterImage(int &width, int &height) const = 0;
  virtual const unsigned short *postProcessingResult(int &width, int &height) const = 0;
  // The post-processing mode action is checked.
  virtual bool postProcessingModeOn() const = 0;
  // The post-processing dock is visible.
  virtual bool postProcessingDockVisible() const = 0;
  // The master exposure of the current series; null without one. Valid only
  // until the series changes: callers use it at once and never keep it.
  virtual CExposure *masterExposure() const = 0;
};

// The host of the window in charge (null: none).
void SetViewerDockHost(ViewerDockHost *host);
ViewerDockHost *CurrentViewerDockHost();
