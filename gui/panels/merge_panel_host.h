#pragma once
// What the panels of the merge stage (HDR operator, exposures) ask of the main
// window beyond the common panel services (gui/panels/panel_host.h): the
// deghosting of the merge and the paint colours of weight-map editing. The main
// window implements it (gui/mainwindow/window_panel_hosts.cpp) and installs it
// while it is the current window.

class MergePanelHost {
 public:
  virtual ~MergePanelHost() = default;

  // HDRMainWindow::applyDeGhost and clearDeGhost: the manual weight maps
  // cleared (applyDeGhost then reruns the detection); with recompute the
  // merge follows.
  virtual void applyDeGhost(bool recompute) = 0;
  virtual void clearDeGhost(bool recompute) = 0;
  // Weight-map editing is switched on.
  virtual bool weightMapEditingOn() const = 0;
  // The exposure panel's paint colours are taken over; with startPainting
  // weight-map editing starts when it is off.
  virtual void weightColorSelected(bool startPainting) = 0;
};

// The host of the window in charge (null: none).
void SetMergePanelHost(MergePanelHost *host);
MergePanelHost *CurrentMergePanelHost();
