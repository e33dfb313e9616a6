#pragma once
// What the options dialog asks of the main window beyond the common panel
// services (gui/panels/panel_host.h): its menu and tool-bar entries of the
// external programs follow the programs set in the dialog. The main window
// implements it (gui/mainwindow/window_panel_hosts.cpp) and installs it while
// it is the current window.

class OptionsHost {
 public:
  virtual ~OptionsHost() = default;

  // Rebuilds the window's actions for the external programs.
  virtual void updateExternalProgramActions() = 0;
};

// The host of the window in charge (null: none).
void SetOptionsHost(OptionsHost *host);
OptionsHost *CurrentOptionsHost();
