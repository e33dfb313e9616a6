#pragma once
// Stand-in for the central image view. Its owner replaces it with the real
// preview, which fills the image tool bar with its display controls and the
// paint tool bar with its brush and weight controls.

#include <QtWidgets/QWidget>

class QAbstractButton;
class QToolBar;
class HDRMainWindow;

class HDRImagePreview : public QWidget {
  Q_OBJECT
 public:
  HDRImagePreview(HDRMainWindow *main, QToolBar *toolBarImage, QToolBar *toolBarPaint);
  bool frameColorOwn() const { return m_bOwnFrameColor; }
  // The view's controls back to their start state for a new project.
  void resetForNewProject() { ++resetForNewProjectCalls; }
  int resetForNewProjectCalls = 0;

  // The display controls the main window reaches: the 1:1 button ("Zoom1to1"),
  // the checkable fit-to-screen button ("ZoomFit2Screen"), the checkable
  // additional-functions button and the checkable real-time button.
  QAbstractButton *m_pActualSizeButton = nullptr;
  QAbstractButton *m_pFitToScreenButton = nullptr;
  QAbstractButton *m_pAdditionalButton = nullptr;
  QAbstractButton *m_pRealtimeModeButton = nullptr;
  QAbstractButton *additionalButton() const { return m_pAdditionalButton; }

  // Enables the refresh button.
  void setRefreshEnabled(bool on) { m_bRefreshEnabled = on; }
  bool isRefreshEnabled() const { return m_bRefreshEnabled; }

  // Zoom in percent; 0 while the image is fitted to the view.
  int zoom() const { return m_iZoom; }

 signals:
  void showLimitsClicked();
  void showHeatmapClicked();
  void geometryClicked();
  void alignScrollClicked();
  void alignRotateClicked();
  void alignZoomClicked();
  void alignDetailClicked();
  void alignMikroClicked();
  void weightSliderUpdated();
  void brushOpacitySliderUpdated();
  void brushSliderUpdated();

 public slots:
  void updateFrameColor(bool ownColour) { m_bOwnFrameColor = ownColour; }
  void OnSwapImage(bool) {}
  void zoomInClicked();
  void zoomOutClicked();
  void actualSizeClicked();
  void fitToScreenClicked();
  void realTimeModeClicked();

 private:
  bool m_bOwnFrameColor = false;
  int m_iZoom = 100;
  bool m_bRefreshEnabled = false;
};
