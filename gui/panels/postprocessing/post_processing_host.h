#pragma once
// What the post-processing panel asks of the main window: the pictures of the
// current project, the compare window, the view's position, the clone stencils
// of the project, the texture chooser, whether the post-processing stage is on, and the open states
// of its sections kept across runs. The main window implements it
// (gui/mainwindow/window_panel_hosts.cpp) and installs it while it is the
// current window; without one the panel goes without.
//
// Where the panel's result leaves the program: result_export_host.h.

#include <QtCore/QString>

class CStencilPainter;
class CTextureSelector;
struct SSRCompareShow;

class PostProcessingHost {
 public:
  virtual ~PostProcessingHost() = default;

  // RGB48 images of the current project, not copied (see
  // HDRMainWindow::getSeriesImage and getPostProcessingResult); null and
  // 0 x 0 when there is nothing.
  virtual const unsigned short *seriesImage(int &width, int &height) const = 0;
  virtual const unsigned short *postProcessingResult(int &width, int &height) const = 0;
  // Shows the compare window with the record's two images; nothing without
  // the window.
  virtual void showCompareWindow(const SSRCompareShow &record) = 0;
  // Centres the relative image position (0..1) in the image view.
  virtual void centrePreview(float x, float y) = 0;
  // The project's clone stencils; null without the stencil painter.
  virtual CStencilPainter *stencilPainter() const = 0;
  // The texture chooser of texture-based operators; null without one.
  virtual CTextureSelector *textureSelector() const = 0;
  // The post-processing stage is switched on.
  virtual bool postProcessingModeOn() const = 0;

  // Open states of collapsible sections by key ("collapsibles.ini").
  virtual bool hasCollapsibleState(const QString &key) const = 0;
  virtual bool collapsibleState(const QString &key) const = 0;
  virtual void setCollapsibleState(const QString &key, bool open) = 0;
};

// The host of the window in charge (null: none).
void SetPostProcessingHost(PostProcessingHost *host);
PostProcessingHost *CurrentPostProcessingHost();
