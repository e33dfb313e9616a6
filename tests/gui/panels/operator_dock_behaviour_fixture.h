#pragma once
// The HDR merge panel under a counting main window with an options window
// (safety questions off), a RAW development dialog and a post-processing
// panel; preview mode on, event codes collected, an empty profiles folder.
// StubMeanPanel measures the merged result with a mean given by the test.

#include <QtCore/QDir>

#include <functional>
#include <memory>
#include <vector>

#include "services/global_options.h"
#include "modules/raw/raw_development_window.h"
#include "engine/core/settings.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "tests/gui/panels/operator_dock_fixture.h"

namespace OperatorDockTest {

// The panel with the mean luminance of the merged result given by a test.
class StubMeanPanel : public HDROperatorDockWidget {
 public:
  using HDROperatorDockWidget::HDROperatorDockWidget;
  std::function<float(const HDROperatorDockWidget &)> mean;
  mutable std::vector<int> runningFlags;  // deghost-optimisation flag at each measurement

 protected:
  float resultMeanLuminance() const override {
    runningFlags.push_back(MP_UI_GetDeGhostOptimizeRunning());
    return mean ? mean(*this) : 0.0f;
  }
};

// The panel under a counting main window with an options window, a RAW
// development dialog and a post-processing panel; safety questions off,
// preview mode on (no search asks), event codes collected.
class PanelBehaviour : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    options = std::make_unique<HDROptionsWindow>(window.get());
    options->m_pAutoSafeBoxCheckBox->setChecked(false);
    raw = std::make_unique<HDRRAWDevelopmentWindow>(window.get());
    post = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("post"), window.get(), Qt::WindowFlags());
    window->m_pPostProcessingDockWidget = post.get();
    keptPreview = CGlobalOptions::instance()->previewMode.load();
    CGlobalOptions::instance()->previewMode = true;
    HDRMainWindow::eventCodeObserver() = [this](const QString &code) { codes << code; };
    QDir(HDROperatorDockWidget::fusionProfilesFolder()).removeRecursively();
  }
  void TearDown() override {
    HDRMainWindow::eventCodeObserver() = nullptr;
    CGlobalOptions::instance()->previewMode = keptPreview;
    window->m_pHDROperatorDock = nullptr;
    panel.reset();
    window->m_pPostProcessingDockWidget = nullptr;
    post.reset();
    raw.reset();
    options.reset();
    PanelFixture::TearDown();
    QDir(HDROperatorDockWidget::fusionProfilesFolder()).removeRecursively();
  }
  // The panel becomes the window's merge panel, and the post-processing
  // panel takes its lists as after the window's construction.
  HDROperatorDockWidget &Build(const QString &definitions = QString()) {
    window->m_pHDROperatorDock = nullptr;
    PanelFixture::Build(definitions);
    Adopt();
    return *panel;
  }
  StubMeanPanel &BuildStub() {
    window->m_pHDROperatorDock = nullptr;
    panel.reset();
    auto stub = std::make_unique<StubMeanPanel>(QStringLiteral("HDR Algorithmen"), window.get(), Qt::WindowFlags());
    StubMeanPanel &ref = *stub;
    panel = std::move(stub);
    Adopt();
    return ref;
  }
  void Adopt() {
    window->m_pHDROperatorDock = panel.get();
    post->updateFusionProfileList();
    post->updateHDRAlgorithmLists();
  }
  void ResetCounts() {
    window->updated = window->forced = window->applies = window->quietApplies = 0;
    window->clears = window->quietClears = window->forceUpdates = 0;
    codes.clear();
  }

  std::unique_ptr<HDROptionsWindow> options;
  std::unique_ptr<HDRRAWDevelopmentWindow> raw;
  std::unique_ptr<HDRPostProcessingDockWidget> post;
  QStringList codes;
  bool keptPreview = true;
};

}  // namespace OperatorDockTest
