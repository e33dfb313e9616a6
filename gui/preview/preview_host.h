#pragma once
// What the image preview needs of the window it sits in: the series on show,
// the pictures of the image swap, the post-processing panel's radar, the
// window's actions for the second tool bar, and the reports of a new result and
// of a display switch. The main window implements it
// (gui/mainwindow/window_preview_host.cpp), hands it to the preview it creates
// and installs it as the current host while it is the current window; the
// label, the status bar and the radar of the zoom ask the current host.

#include <QtCore/QString>
#include <QtGui/QPixmap>

class CExposureSeries;
class QAction;

class PreviewHost {
 public:
  virtual ~PreviewHost() = default;

  // The series on show; null without one.
  virtual const CExposureSeries *currentSeries() const = 0;
  // The video the series comes from; empty for photographs.
  virtual QString videoFilePath() const = 0;

  // The post-processing panel exists and is on screen.
  virtual bool postProcessingPanelVisible() const = 0;
  // Moves the post-processing panel's radar to the relative image position
  // (0..1); nothing without the panel.
  virtual void updateRadar(float x, float y) = 0;

  // What the right mouse button compares against, and what the view shows
  // normally; null when there is nothing to show.
  virtual QPixmap swapSourcePixmap() = 0;
  virtual QPixmap swapResultPixmap() = 0;

  // The window's action of that object name; null when there is none.
  virtual QAction *actionByName(const QString &name) const = 0;

  // A new result is on show: the project counts as modified.
  virtual void resultShown() = 0;
  // A display switch was turned on: counted under statisticKey and reported
  // with eventCode.
  virtual void displaySwitchedOn(const QString &statisticKey, const QString &eventCode) = 0;
};

// The host of the window in charge (null: none); the main window installs
// it while it is the current window.
void SetPreviewHost(PreviewHost *host);
PreviewHost *CurrentPreviewHost();
