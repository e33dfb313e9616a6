#pragma once
// The main window's side of the widget kit: the host the kit asks for the
// options' message-box switches, the info dock and the main window
// (kit/kit_host.h), and the kit's current style settings, which follow
// those of the main window (kit/style_sheets.h).

#include "kit/style_sheets.h"

class HDRMainWindow;

// Installs the host of the kit. It reads the main window, the options window
// and the info dock of the moment (g_pMainWindow, g_pOptionsWindow,
// g_pInfoDockWidget), so one installation serves all of them; the main
// window and the options window install it when they are created.
void InstallKitHost();

// The window's style settings.
GUI::SStyleSettings MainWindowStyleSettings(const HDRMainWindow &window);

// Gives the kit the style settings of the main window (g_pMainWindow), or
// takes them away while there is none. Called wherever the main window or its
// style settings change.
void PublishMainWindowStyle();
