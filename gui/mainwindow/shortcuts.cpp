// Keyboard shortcuts of the main window. The window has none built in: every
// shortcut of its actions and of the image view comes from the installation's
// "settings/shortcuts.ini", read once at construction. The same configuration
// is then lent to the module windows, each of which takes its own group.

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QShortcut>

#include <memory>

#include "gui/mainwindow/main_window.h"
#include "gui/panels/main_window_docks.h"
#include "gui/preview/image_preview.h"
#include "modules/geometry/geometry_painter.h"
#include "modules/compare/sr_compare_window.h"
#include "modules/crop/crop_window.h"
#include "modules/stencil/stencil_painter.h"
#include "modules/viewers/shortcut_window.h"
#include "modules/viewers/algorithm_browser.h"
#include "modules/viewers/history_view.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/colormodule/color_module.h"
#include "modules/raw/raw_module.h"
#include "modules/viewers/shortcut_settings.h"

namespace {
// Folder that contains "settings"; while it is empty, createShortCuts uses the working directory
// of the process.
QString g_shortcutFolder;

// Action names read from the group "Menu", in this order.
const char *const kMenuActions[] = {
    "newProjectAct",           "openProjectAct",          "saveProjectAct",
    "saveProjectAsAct",        "loadImageAct",            "loadExposureLatitudeAct",
    "saveResultImageAct",      "sendResultImageToAct",    "exportExposureSeriesAct",
    "setUndoAct",              "timelineWindowAct",       "printResultImageAct",
    "clipboardResultImageAct", "exitAct",                 "editExposureLatitudeAct",
    "editWeightMapsAct",       "postProcessingAct",       "rawDevelopmentAct",
    "restoreDefaultWindowStateAct", "propertiesAct",      "homepageAct",
    "aboutAct",                "showExifAct",             "showHistogramMenuAct",
    "showFullscreenAct",       "frameColorAct",           "loadVideoExposureLatitudeAct",
    "loadAndStackImagesAct",   "loadReplaceImageAct",     "batchProcessingAct",
    "batchProcessingHDR32Act", "createExposureSeriesAct", "rawModuleAct",
    "saveVideoAct"};

// Action names read from the group "PaintToolBar", in this order.
const char *const kPaintActions[] = {
    "paintColorRedAct", "paintColorGreenAct", "paintColorBlueAct", "paintBrushAct",
    "paintStampAct",    "paintSoftenAct",     "paintFlatAct",      "paintEraseAct",
    "paintSizeMinusAct", "paintSizePlusAct",  "paintFullDeGhostAct", "paintFullEraseAct"};
}  // namespace

// Has to be called before createShortCuts, which reads the folder once; a later change does not
// affect shortcuts already assigned.
void HDRMainWindow::setShortcutFolder(const QString &folder) { g_shortcutFolder = folder; }

// Reads the configuration and hands out its key sequences in three stages: window actions,
// shortcuts that belong to the window itself, then the module windows. The docks, the preview and
// the modules should exist by now, because a null one is passed over and this function does not
// come back to it.
void HDRMainWindow::createShortCuts() {
  const QString folder = g_shortcutFolder.isEmpty() ? QDir::currentPath() : g_shortcutFolder;
  auto settings = std::make_unique<ShortcutSettings>(folder + QStringLiteral("/settings/") +
                                                     QStringLiteral("shortcuts.ini"));
  // The member only borrows the object; the local unique_ptr owns it and destroys it when this
  // function returns.
  m_pShortcutSettings = settings.get();

  // Looks the names up in whichever group is selected at that moment, so setGroup has to come
  // before each call. The member is used rather than the local pointer, which is why it is set
  // first.
  auto assign = [this](const char *const *names, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const QString name = QString::fromLatin1(names[i]);
      const QKeySequence sequence = m_pShortcutSettings->keySequence(name, ShortcutSettings::eAS_WRITTEN);
      QAction *action = actionByName(name);
      // An action keeps the shortcut state it had when the configuration gives no sequence for it,
      // and a name that matches no action is skipped. One missing entry therefore does not stop
      // the rest of the list.
      if (!sequence.isEmpty() && action != nullptr) action->setShortcut(sequence);
    }
  };
  m_pShortcutSettings->setGroup(QStringLiteral("Menu"));
  assign(kMenuActions, std::size(kMenuActions));
  m_pShortcutSettings->setGroup(QStringLiteral("PaintToolBar"));
  assign(kPaintActions, std::size(kPaintActions));

  // The view shortcuts live on the window, so they work wherever the focus
  // is inside it.
  m_pShortcutSettings->setGroup(QStringLiteral("Other"));
  HDRImagePreview *preview = m_pImagePreview;
  // Takes the member pointer by reference, so each call below fills a different field of the
  // window. The field is overwritten even when no shortcut was created, and a shortcut created
  // without a preview exists but is connected to nothing.
  auto connectPreview = [&](QShortcut *&member, const char *name, void (HDRImagePreview::*slot)()) {
    member = m_pShortcutSettings->createShortcut(this, QString::fromLatin1(name), ShortcutSettings::eAS_WRITTEN);
    if (member != nullptr && preview != nullptr) connect(member, &QShortcut::activated, preview, slot);
  };
  connectPreview(m_pZoomInShortcut, "zoomIn", &HDRImagePreview::zoomInClicked);
  connectPreview(m_pZoomOutShortcut, "zoomOut", &HDRImagePreview::zoomOutClicked);
  connectPreview(m_pZoomFitToScreenShortcut, "zoomFitToScreen", &HDRImagePreview::fitToScreenClicked);
  connectPreview(m_pZoomActualSizeShortcut, "zoomActualSize", &HDRImagePreview::actualSizeClicked);
  connectPreview(m_pRealtimeModeShortcut, "realtimeMode", &HDRImagePreview::realTimeModeClicked);
  // Still read from the group "Other". It does not go through connectPreview because its receiver
  // is the post-processing dock, while that helper accepts only slots of the preview.
  m_pRadarShortcut = m_pShortcutSettings->createShortcut(this, QStringLiteral("magnifierLock"),
                                                         ShortcutSettings::eAS_WRITTEN);
  if (m_pRadarShortcut != nullptr && m_pPostProcessingDockWidget != nullptr)
    connect(m_pRadarShortcut, &QShortcut::activated, m_pPostProcessingDockWidget,
            &HDRPostProcessingDockWidget::OnRadarLock);

  // Each module window selects its own group; it may use the configuration
  // only during its call.
  if (m_pGeometryPainter != nullptr) m_pGeometryPainter->createShortcuts(m_pShortcutSettings);
  // These calls share one configuration object whose selected group changes from module to module,
  // so a module must not rely on the group left by the one before it. Adding a module means adding
  // its call before the pointer is cleared below.
  if (m_pStencilPainter != nullptr) m_pStencilPainter->createShortcuts(m_pShortcutSettings);
  if (m_pHistoryView != nullptr) m_pHistoryView->setupShortcuts(m_pShortcutSettings);
  if (m_pRawModule != nullptr) m_pRawModule->CreateShortCuts(m_pShortcutSettings);
  if (m_pSelectivePainter != nullptr) m_pSelectivePainter->SetShortcuts(m_pShortcutSettings);
  if (m_pColorModule != nullptr) m_pColorModule->InitShortcuts(m_pShortcutSettings);
  if (m_pAlgorithmBrowser != nullptr) m_pAlgorithmBrowser->setupShortcuts(m_pShortcutSettings);
  if (m_pCropWindow != nullptr) m_pCropWindow->SetupShortcuts(m_pShortcutSettings);
  if (m_pSRCompareWindow != nullptr) m_pSRCompareWindow->createShortcuts(m_pShortcutSettings);
  if (m_pShortcutWindow != nullptr) m_pShortcutWindow->buildShortcutList(m_pShortcutSettings);

  // Cleared because the object it points to is destroyed on return; otherwise the window would
  // keep a dangling pointer. Code that runs later therefore finds null here and cannot look up
  // further sequences through this member.
  m_pShortcutSettings = nullptr;
}
