#pragma once
// Stand-in for the central image view. Its owner replaces it with the real
// preview, which fills the image tool bar with its display controls.

#include <QtWidgets/QWidget>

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

 private:
  bool m_bOwnFrameColor = false;
};
