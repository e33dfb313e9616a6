#pragma once
// The preview's status bar shows exactly while the options window's check
// box "Statusleiste anzeigen" is checked (shown without an options window).
// The main window applies it at start, whenever the option changes and after
// every stage change (updateDockWidgets).

class HDRMainWindow;

void ApplyStatusBarOption(HDRMainWindow *window);
