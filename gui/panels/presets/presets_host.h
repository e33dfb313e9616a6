#pragma once
// What the presets panel asks of the main window beyond the common panel
// services (gui/panels/panel_host.h): the tone-mapping style mode kept per
// user, and the style window that lets the user choose it. The main window
// implements it (gui/mainwindow/window_panel_hosts.cpp) and installs it while
// it is the current window.

class PresetsHost {
 public:
  virtual ~PresetsHost() = default;

  // Stores the engine's current style mode for the next start.
  virtual void saveTMStyleMode() = 0;
  // Runs the style window modally and returns the mode chosen there; -1
  // without a choice or without the window.
  virtual int chooseTMStyleMode() = 0;
};

// The host of the window in charge (null: none).
void SetPresetsHost(PresetsHost *host);
PresetsHost *CurrentPresetsHost();
