#pragma once
// The main window as the module windows' host (modules/module_host.h).

class HDRMainWindow;

// Installs the window's host (its constructors) and removes and deletes it
// again (its destructor, where the window stops being the main window).
void InstallMainWindowModuleHost(HDRMainWindow *window);
void RemoveMainWindowModuleHost(HDRMainWindow *window);
