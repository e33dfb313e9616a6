#pragma once
// Where the post-processing panel's result leaves the program, through the main
// window: back to the host editor of a plug-in run (or the program's end when
// the host gets nothing), as web animation or video, and the focus-peaking mask
// to the selective painter. The main window implements it
// (gui/mainwindow/window_panel_hosts.cpp) and installs it while it is the
// current window; without one nothing leaves.

#include <QtCore/QString>

class ResultExportHost {
 public:
  virtual ~ResultExportHost() = default;

  // HDRMainWindow::sendResultImageToHost and exit.
  virtual void sendResultImageToHost() = 0;
  virtual void exit() = 0;
  // HDRMainWindow::exportWebAnimation and exportVideo, with their arguments.
  virtual void exportWebAnimation(int masterMetadata, int reserved, int quality, int frameWidth, int effect1,
                                  int effect2, int effect3, int effect4, const QString &author,
                                  const QString &title) = 0;
  virtual void exportVideo(int masterMetadata, int reserved, int quality, int frameWidth, int effect1, int effect2,
                           int effect3, int effect4, const QString &author, const QString &title) = 0;
  // Hands a focus-peaking mask of that size to the selective painter.
  virtual void saveFocusPeakingMask(int width, int height, const unsigned short *mask) = 0;
};

// The host of the window in charge (null: none).
void SetResultExportHost(ResultExportHost *host);
ResultExportHost *CurrentResultExportHost();
