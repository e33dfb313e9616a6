#pragma once
// The interfaces through which the image preview and the panels reach the
// main window (gui/preview/preview_host.h, gui/panels/panel_host.h and the
// panel families' hosts), implemented in window_preview_host.cpp and
// window_panel_hosts.cpp. A window's hosts are made with its first request
// and go with the window.

#include <memory>

class HDRMainWindow;
class IPostProcessingRunHost;
class PanelHost;
class PreviewHost;

// The host the window hands to its image preview.
PreviewHost *PreviewHostOf(HDRMainWindow *window);
// Installs the window's hosts as the current ones (SetPreviewHost,
// SetPanelHost, PP_SetRunHost, the series image of the run's selective
// painter stage, ...) and the model's hooks of the run; null removes the
// window's hosts.
void InstallWindowHosts(HDRMainWindow *window);

// ---- the single hosts ----
// window_preview_host.cpp
std::unique_ptr<PreviewHost> MakePreviewHost(HDRMainWindow &window);
// window_panel_hosts.cpp: one object serving every panel interface;
// InstallPanelHosts takes what MakePanelHosts made, or null.
std::unique_ptr<PanelHost> MakePanelHosts(HDRMainWindow &window);
void InstallPanelHosts(PanelHost *hosts);
// window_run_host.cpp: the processing run's host.
std::unique_ptr<IPostProcessingRunHost> MakeRunHost(HDRMainWindow &window);
