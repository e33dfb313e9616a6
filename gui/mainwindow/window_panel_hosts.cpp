// The main window as the panels see it: the common panel services
// (gui/panels/panel_host.h) and the hosts of the panel families.

#include <QtGui/QAction>

#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/window_hosts.h"
#include "gui/panels/merge_panel_host.h"
#include "gui/panels/options/options_host.h"
#include "gui/panels/panel_host.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "gui/panels/postprocessing/result_export_host.h"
#include "gui/panels/presets/presets_host.h"
#include "gui/panels/viewer_dock_host.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"
#include "modules/compare/sr_compare_window.h"
#include "modules/stencil/stencil_painter.h"
#include "modules/viewers/tm_style_window.h"

namespace {

// Serves the panel families through one object that keeps no state of its own: each call goes
// straight to the main window or to one of the window's parts. Those parts are looked up again at
// each call, so a dock or action that is made late, or is missing, needs no new host. Where a part
// is missing, the method answers with null, false or -1, or drops the request. MakePanelHosts
// builds the object and InstallPanelHosts registers it once for each interface it implements.
class WindowPanelHosts final : public PanelHost,
                               public OptionsHost,
                               public PostProcessingHost,
                               public ResultExportHost,
                               public PresetsHost,
                               public MergePanelHost,
                               public ViewerDockHost {
 public:
  // Only binds the reference and asks nothing of the window, so the host can be made while the
  // window is still being built.
  explicit WindowPanelHosts(HDRMainWindow &window) : m_window(window) {}

  // ---- PanelHost ----
  void recordEventCode(const QString &code) override { m_window.recordEventCode(code); }
  QString lastDialogPath(const QString &key) const override { return m_window.getLastDialogPath(key); }
  void setLastDialogPath(const QString &path, const QString &key, bool stripFileName) override {
    m_window.setLastDialogPath(path, key, stripFileName);
  }
  QString dataFolderPath() const override { return m_window.dataFolderPath(); }
  QString selectCurveFileToLoad() override { return m_window.selectCurveFileToLoad(); }
  QString selectCurveFileToSave() override { return m_window.selectCurveFileToSave(); }

  // ---- OptionsHost ----
  void updateExternalProgramActions() override { m_window.updateExternalProgramActions(); }

  // ---- PostProcessingHost ----
  const unsigned short *seriesImage(int &width, int &height) const override {
    // One body answers both PostProcessingHost and ViewerDockHost, so the two interfaces must keep
    // the same signature for it.
    return m_window.getSeriesImage(width, height);
  }
  const unsigned short *postProcessingResult(int &width, int &height) const override {
    return m_window.getPostProcessingResult(width, height);
  }
  // Without a compare window the record is dropped, and the caller is not told.
  void showCompareWindow(const SSRCompareShow &record) override {
    if (m_window.m_pSRCompareWindow != nullptr) m_window.m_pSRCompareWindow->Show(record);
  }
  void centrePreview(float x, float y) override {
    if (m_window.m_pImagePreview != nullptr) m_window.m_pImagePreview->scrollToRelativePosition(x, y);
  }
  // Handed on as it stands, so callers get null while the window has no stencil painter.
  CStencilPainter *stencilPainter() const override { return m_window.m_pStencilPainter; }
  CTextureSelector *textureSelector() const override { return m_window.m_pTextureSelector; }
  bool postProcessingModeOn() const override {
    return m_window.postProcessingAct != nullptr && m_window.postProcessingAct->isChecked();
  }
  bool hasCollapsibleState(const QString &key) const override { return m_window.hasCollapsibleState(key); }
  bool collapsibleState(const QString &key) const override { return m_window.collapsibleState(key); }
  void setCollapsibleState(const QString &key, bool open) override { m_window.setCollapsibleState(key, open); }

  // ---- ResultExportHost ----
  void sendResultImageToHost() override { m_window.sendResultImageToHost(); }
  void exit() override { m_window.exit(); }
  // The eight ints in a row share one type, so a swapped pair would still compile. Keep their
  // order the same here, in exportVideo and in the window's methods.
  void exportWebAnimation(int masterMetadata, int reserved, int quality, int frameWidth, int effect1, int effect2,
                          int effect3, int effect4, const QString &author, const QString &title) override {
    m_window.exportWebAnimation(masterMetadata, reserved, quality, frameWidth, effect1, effect2, effect3, effect4,
                                author, title);
  }
  void exportVideo(int masterMetadata, int reserved, int quality, int frameWidth, int effect1, int effect2,
                   int effect3, int effect4, const QString &author, const QString &title) override {
    m_window.exportVideo(masterMetadata, reserved, quality, frameWidth, effect1, effect2, effect3, effect4, author,
                         title);
  }
  void saveFocusPeakingMask(int width, int height, const unsigned short *mask) override {
    m_window.saveFocusPeakingMask(width, height, mask);
  }

  // ---- PresetsHost ----
  void saveTMStyleMode() override { m_window.saveTMStyleMode(); }
  // Blocks in exec() until the dialog closes and only then reads the style. The result of exec()
  // is not used, so a caller learns of the choice through selectedStyle() alone; -1 means there is
  // no style window.
  int chooseTMStyleMode() override {
    HDRTMStyleWindow *styles = m_window.m_pTMStyleWindow;
    if (styles == nullptr) return -1;
    styles->exec();
    return styles->selectedStyle();
  }

  // ---- MergePanelHost ----
  void applyDeGhost(bool recompute) override { m_window.applyDeGhost(recompute); }
  void clearDeGhost(bool recompute) override { m_window.clearDeGhost(recompute); }
  bool weightMapEditingOn() const override {
    return m_window.editWeightMapsAct != nullptr && m_window.editWeightMapsAct->isChecked();
  }
  void weightColorSelected(bool startPainting) override { m_window.weightColorSelected(startPainting); }

  // ---- ViewerDockHost (seriesImage and postProcessingResult above) ----
  const unsigned short *masterImage(int &width, int &height) const override {
    return m_window.getMasterImage(width, height);
  }
  bool postProcessingDockVisible() const override {
    return m_window.m_pPostProcessingDockWidget != nullptr && m_window.m_pPostProcessingDockWidget->isVisible();
  }
  // Read from the current series at each call, so the answer follows a change of series; null when
  // none is loaded.
  CExposure *masterExposure() const override {
    return m_window.m_pCurrentSeries != nullptr ? m_window.m_pCurrentSeries->MasterExposure : nullptr;
  }

 private:
  // Not owned. The host goes with the window's child objects, after the window's own members are
  // gone, so a destructor here must not use it.
  HDRMainWindow &m_window;
};

}  // namespace

// The caller deletes the object through PanelHost, which therefore needs a virtual destructor.
std::unique_ptr<PanelHost> MakePanelHosts(HDRMainWindow &window) { return std::make_unique<WindowPanelHosts>(window); }

// The cast is unchecked: any other PanelHost implementation passed here would be undefined
// behaviour. It is needed because the other interfaces cannot be reached from a PanelHost pointer.
// Null stays null through the cast and the conversions below, so the same lines also remove the
// hosts.
void InstallPanelHosts(PanelHost *hosts) {
  // Made by MakePanelHosts.
  auto *all = static_cast<WindowPanelHosts *>(hosts);
  // Each call converts to a different base, so the setters may receive different addresses of the
  // same object. An interface added to the class needs its own line here, for installing and for
  // removing.
  SetPanelHost(all);
  SetOptionsHost(all);
  SetPostProcessingHost(all);
  SetResultExportHost(all);
  SetPresetsHost(all);
  SetMergePanelHost(all);
  SetViewerDockHost(all);
}
