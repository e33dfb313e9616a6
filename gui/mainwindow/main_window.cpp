// Construction and lifetime of the main window.

#include "gui/mainwindow/main_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

#include <iostream>

#include "engine/engine.h"
#include "engine/opencl/opencl_manager.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/kit_host.h"
#include "gui/mainwindow/load_memory_question.h"
#include "gui/mainwindow/module_host.h"
#include "gui/mainwindow/status_bar_option.h"
#include "gui/mainwindow/window_hosts.h"
#include "gui/panels/assistants/preset_choosers.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/panels/presets/preset_combine_window.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/windows/about_window.h"
#include "kit/combo_box.h"
#include "kit/cursors.h"
#include "kit/dialogs.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/alignment_thread.h"
#include "modules/batch/batch_host.h"
#include "modules/batch/batch_window.h"
#include "modules/colormodule/color_module.h"
#include "modules/compare/sr_compare_window.h"
#include "modules/crop/crop_window.h"
#include "modules/geometry/geometry_painter.h"
#include "modules/raw/raw_development_window.h"
#include "modules/raw/raw_module.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/stencil/stencil_painter.h"
#include "modules/viewers/algorithm_browser.h"
#include "modules/viewers/benchmark_window.h"
#include "modules/viewers/history_view.h"
#include "modules/viewers/panorama_view.h"
#include "modules/viewers/rawformat_window.h"
#include "modules/viewers/sequence_player.h"
#include "modules/viewers/shortcut_window.h"
#include "modules/viewers/statistic_window.h"
#include "modules/viewers/style_select_window.h"
#include "modules/viewers/texture_chooser.h"
#include "modules/viewers/tm_style_window.h"
#include "modules/viewers/welcome_window.h"
#include "services/download_endpoints.h"
#include "services/file_downloader.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"

// Set by both constructors and cleared by the destructor, there only when it still names the
// window being destroyed. Code that reads it must expect null before and after the window's life.
HDRMainWindow *g_pMainWindow = nullptr;

namespace {
// Replaces the default endpoints file in startDownloads() when not empty, so it has to be set
// before the window is constructed.
QString g_endpointsFileOverride;

void logText(const QString &text) { std::cout << text.toStdString() << std::endl; }
}  // namespace

// Prints the milliseconds since stamp, cut to a whole number, directly followed by text; the texts
// therefore bring their own leading " ms - ".
void HDRMainWindow::logStep(double stamp, const char *text) {
  std::cout << static_cast<long long>(MP_GetElapsedMs(stamp)) << text << std::endl;
}

// ---------------------------------------------------------------- pure tables

QString HDRMainWindow::startDifferenceEventCode(quint32 d) {
  // The limits are the last second of each span: 3599 still gives the first hour, 3600 the next
  // code. Zero stands for a first start, and keepStartTime() also yields it when the clock has not
  // moved past the stored time.
  if (d == 0) return QStringLiteral("0003_StartFirstTime");
  if (d <= 3599) return QStringLiteral("0004_StartIn001Hours");
  if (d <= 21599) return QStringLiteral("0005_StartIn006Hours");
  if (d <= 86399) return QStringLiteral("0006_StartIn001Days");
  if (d <= 604799) return QStringLiteral("0007_StartIn007Days");
  if (d <= 2591999) return QStringLiteral("0008_StartIn030Days");
  if (d <= 7775999) return QStringLiteral("0009_StartIn090Days");
  if (d <= 31535999) return QStringLiteral("0010_StartIn365Days");
  return QStringLiteral("0011_StartInMoreDays");
}

// Picks the smallest class that holds the width, so 1366 counts as 1600 and anything above 7680 as
// more.
QString HDRMainWindow::screenResolutionEventCode(int w) {
  if (w <= 1024) return QStringLiteral("0021_HResolution_1024");
  if (w <= 1280) return QStringLiteral("0022_HResolution_1280");
  if (w <= 1600) return QStringLiteral("0023_HResolution_1600");
  if (w <= 1920) return QStringLiteral("0024_HResolution_1920");
  if (w <= 2560) return QStringLiteral("0025_HResolution_2560");
  if (w <= 3840) return QStringLiteral("0026_HResolution_3840");
  if (w <= 5120) return QStringLiteral("0027_HResolution_5120");
  if (w <= 7680) return QStringLiteral("0028_HResolution_7680");
  return QStringLiteral("0029_HResolution_more");
}

int HDRMainWindow::pickerMarkerSizeFor(int screenWidth) {
  // Integer division: the steps 250, 150 and 80 give 9, 7 and 5, so a width of 1920 gets 80 / 50 +
  // 4 = 1 + 4 = 5.
  const int s = screenWidth >= 3840 ? 250 : (screenWidth >= 2560 ? 150 : 80);
  return s / 50 + 4;
}

QString HDRMainWindow::versionDownloadUrl(const QString &base) {
  // An empty base means no address and stays empty, so the caller starts no download. The '#' goes
  // because it would begin a URL fragment, which is not sent to the server.
  if (base.isEmpty()) return QString();
  QString url = base + QStringLiteral(".ini");
  url.remove(QLatin1Char('#'));
  return url;
}

QString HDRMainWindow::statusDownloadUrl(const QString &base, const QString &platformSuffix) {
  if (base.isEmpty()) return QString();
  // The version text is the two translated parts joined by a space. After the suffix and ".txt"
  // are added, "& " is taken out of the whole address, so "A & B" becomes "A B".
  QString version = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"),
                                                QCoreApplication::translate("Program", "VERSION_NORMAL"));
  version.remove(QLatin1Char('#'));
  QString url = base + version + platformSuffix + QStringLiteral(".txt");
  url.remove(QLatin1Char('#'));
  url.remove(QStringLiteral("& "));
  return url;
}

void HDRMainWindow::setDownloadEndpointsFile(const QString &path) { g_endpointsFileOverride = path; }

QString GetProgramID() {
  // The fixed part prints as 000100200: 0 with three digits, 10 with two, 200 with four. The
  // milliseconds after it make ids differ between calls, unless two fall into the same
  // millisecond.
  return QString::asprintf("%03d%02d%04d", 0, 10, 200) +
         QStringLiteral("_%1").arg(QDateTime::currentMSecsSinceEpoch());
}

// Usable as an order for sorting: names that differ only in case compare as equal, giving false
// both ways, and larger names come first.
bool CaseInsensitiveDescending(const QString &a, const QString &b) { return b.toLower() < a.toLower(); }

// ---------------------------------------------------------------- construction

HDRMainWindow::HDRMainWindow(QWidget *parent) : QMainWindow(parent), m_bBare(true) {
  // The bare window gets the hosts and the global pointer but creates no actions, docks or module
  // windows here, so slots that may run on it must test those members for null. The pointer comes
  // first because PublishMainWindowStyle() reads it.
  g_pMainWindow = this;
  InstallKitHost();
  PublishMainWindowStyle();
  InstallWindowHosts(this);
  InstallMainWindowModuleHost(this);
}

// Builds the complete window in numbered steps whose order matters: the hosts come before the
// child windows, the data folder before the files in it, actions and tool bars before the preview,
// the presets dock before the combine window that gets it. After that the start arguments are
// interpreted and the downloads started. Timed steps log their duration.
HDRMainWindow::HDRMainWindow(bool openCLUnavailable, QString startArguments, QString osName)
    : QMainWindow(nullptr, Qt::WindowFlags()) {
  m_sStartArguments = startArguments;
  // 2
  setDockOptions(QMainWindow::DockOptions());
  setMinimumSize(1360, 750);
  // 3
  m_sOSName = osName;
  m_sOpenCLVersion = OpenCLManager::instance()->openCLVersionText();
  // 4
  m_uStartTime = Helper::CurrentTimeUtc();
  m_bPendingFit = true;
  m_bExampleProject = false;
  m_bSystemTexturesLoaded = false;
  const double initStamp = MP_GetTimeStamp();
  // 5
  g_pMainWindow = this;
  InstallKitHost();
  InstallWindowHosts(this);
  InstallMainWindowModuleHost(this);
  // 6
  m_sHomePath = QDir::homePath();
  m_sDataFolder = Helper::UserDataFolder();
  // mkpath() creates missing parent folders too and succeeds when the folder exists. The start
  // time file and the statistic store below use this folder.
  QDir().mkpath(m_sDataFolder);
  m_sPluginInputPath.clear();
  m_sPluginOutputPath.clear();
  m_sImportApplication.clear();
  m_sModeText.clear();
  m_sStyleFontFamily.clear();
  PublishMainWindowStyle();
  loadTMStyleMode();
  MP_UI_SetGrainAnalog(0);
  // 7
  const QString underline(61, QLatin1Char('_'));
  logText(underline);
  logText(QStringLiteral("GetProgramID(): ") + GetProgramID());
  logText(underline);
  // 8
  m_bVideoLoaded = false;
  m_sVideoFilePath.clear();
  // 9 - 11
  double stamp = MP_GetTimeStamp();
  LoadAllProductSeriesIniInformation();
  logStep(stamp, " ms - LoadAllProductSeriesIniInformation");
  stamp = MP_GetTimeStamp();
  LoadAllLinkIniInformation();
  logStep(stamp, " ms - LoadAllLinkIniInformation");
  stamp = MP_GetTimeStamp();
  m_slActivatedAddons.clear();
  m_slDeactivatedAddons.clear();
  removeUnusedAddonFiles();
  loadAddons();
  logStep(stamp, " ms - AddonLoadAllInformation");
  // 12
  loadApplicationCursors();
  // 13
  connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot,
          Qt::AutoConnection);
  // 14
  stamp = MP_GetTimeStamp();
  // The constructor counts through this pointer without a null check, so the store is created
  // before the first counter and before the hooks that pass its pointer on.
  m_pHDRStatistic = new HDRStatistic(m_sDataFolder);
  m_pHDRStatistic->add(QStringLiteral("m_iProgramStarted"), 1);
  InstallSeriesLoadingHooks(this);
  // The alignment worker's snapshot task writes through the window's writer.
  SetAlignmentTaskHook(eAT_WRITE_JPEG, [](CAlignmentThread &task) {
    // The hook captures nothing, so it does not depend on this window and may stay installed after
    // the window is gone.
    saveRgb48AsJpeg(task.m_sImagePath, task.m_pSource, kSnapshotJpegQuality, task.m_iWidth, task.m_iHeight);
  });
  recordEventCode(QStringLiteral("0001_Start"));
  recordEventCode(QStringLiteral("0014_StartWIN"));
  keepStartTime();
  logStep(stamp, " ms - Create m_pHDRStatistic");
  // 15
  const QRect screen = Helper::ScreenGeometry();
  // QRect::right() is left + width - 1, so the + 1 restores the width: 0 to 1919 gives 1920 and
  // the code 0024.
  recordEventCode(screenResolutionEventCode(screen.right() - screen.left() + 1));
  // 16
  stamp = MP_GetTimeStamp();
  applyStoredStyle();
  GUI::InitIconTheme();
  logStep(stamp, " ms - setStyleSheetFromCSS");
  // 17
  stamp = MP_GetTimeStamp();
  // A child of the main window, as are the docks below: Qt deletes them with it, after the
  // destructor body has run.
  m_pOptionsWindow = new HDROptionsWindow(this);
  m_pOptionsWindow->setObjectName(QStringLiteral("options_window"));
  logStep(stamp, " ms - createOptionsWindow");
  // 18
  stamp = MP_GetTimeStamp();
  // This group of calls must have made frameColorAct and toolBarImage by the time the preview is
  // built in step 31, which uses both without a null check.
  createActions();
  createPaintActions();
  createMenus();
  createAddonMenuActions();
  updateFontMenuTitle();
  createToolBars();
  createPaintToolBar();
  logStep(stamp, " ms - createToolBars");
  // 19
  setContextMenuPolicy(Qt::NoContextMenu);
  // 20 - 25: the work docks; the four participants register in this order.
  stamp = MP_GetTimeStamp();
  m_pExposureSeriesDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this, Qt::WindowFlags());
  // QMainWindow saves and restores dock positions by object name. Renaming a dock or tool bar cuts
  // it off from a layout stored under the old name.
  m_pExposureSeriesDock->setObjectName(QStringLiteral("m_pExposureSeriesDock"));
  // Hidden before visibilityChanged is connected, so this first hide does not call
  // dockVisibilityChanged(). The other docks with that connection keep the same order.
  m_pExposureSeriesDock->hide();
  connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
  connect(m_pExposureSeriesDock, &HDRExposureDockWidget::weightColorSelected, this,
          qOverload<>(&HDRMainWindow::weightColorSelected));
  logStep(stamp, " ms - createExposureDock");

  stamp = MP_GetTimeStamp();
  m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this, Qt::WindowFlags());
  m_pHDROperatorDock->setObjectName(QStringLiteral("m_pHDROperatorDock"));
  m_pHDROperatorDock->hide();
  connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
  connect(m_pHDROperatorDock, &HDROperatorDockWidget::operatorReplaced, this, &HDRMainWindow::showUnavailableNotice);
  logStep(stamp, " ms - createHDROperatorDock");

  stamp = MP_GetTimeStamp();
  m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this, Qt::WindowFlags());
  m_pExifDock->setObjectName(QStringLiteral("m_pExifDock"));
  m_pExifDock->hide();
  connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
  logStep(stamp, " ms - createExifDock");

  stamp = MP_GetTimeStamp();
  m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this, Qt::WindowFlags());
  m_pHistogramDock->setObjectName(QStringLiteral("m_pHistogramDock"));
  m_pHistogramDock->hide();
  connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
  connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
  connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
  logStep(stamp, " ms - createHistogramDock");

  stamp = MP_GetTimeStamp();
  m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this, Qt::WindowFlags());
  m_pPostProcessingDockWidget->setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
  m_pPostProcessingDockWidget->hide();
  m_pPostProcessingDockWidget->setDataFolderPath(m_sDataFolder);
  m_pPostProcessingDockWidget->restoreSectionStates();
  logStep(stamp, " ms - createPostProcessingDock");

  stamp = MP_GetTimeStamp();
  // The presets dock reads the add-on presets of this window's table.
  HDRPresetsDockWidget::addonSource() = {[this](int slot) { return isAddonLoaded(slot); },
                                         [this](int slot) { return addonPresets(slot); },
                                         [this](int slot) { return addonName(slot); }};
  // The add-on source above is shared by the class and is in place before the dock is constructed.
  // Its callbacks hold this window, so the destructor puts an empty source back.
  m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this, Qt::WindowFlags());
  m_pPresetsDockWidget->setObjectName(QStringLiteral("m_pPresetsDockWidget"));
  // Queried through a callback instead of a stored pointer, so the dock follows
  // m_pCurrentPostProcessing when the window switches to another stack.
  m_pPresetsDockWidget->setCurrentStackSource(
      [this] { return static_cast<const CPostProcessing *>(m_pCurrentPostProcessing); });
  m_pPresetsDockWidget->hide();
  connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
  connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
  connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::presetStackRemoved, this, &HDRMainWindow::presetStackRemoved);
  logStep(stamp, " ms - createPresetDock");
  connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
  // A direct connection runs the slot inside the emit, in the emitting thread: the update has run
  // by the time the emitting code goes on.
  connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
          &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
  if (m_pPostProcessingDockWidget->panel() != nullptr)
    connect(m_pPostProcessingDockWidget->panel(), &HDRPostProcessingPanel::unavailableNotice, this,
            &HDRMainWindow::showUnavailableNotice);
  connectRunControl();

  // 26
  stamp = MP_GetTimeStamp();
  m_sStartPageText = QStringLiteral("<body bgcolor=\"#b0b0c0\">") + tr("Lumivane Start");
  m_sStartPageText.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageUrl, Qt::CaseInsensitive);
  // The welcome window gets the text as it is now. buildStartPageText() runs after that, and the
  // info docks take m_sStartPageText only in step 35.
  m_sWelcomeText = m_sStartPageText;
  m_pWelcomeWindow = new HDRWelcomeWindow(m_sWelcomeText, m_sDataFolder, this);
  m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
  buildStartPageText();
  logStep(stamp, " ms - createStartScreen");

  // 27
  stamp = MP_GetTimeStamp();
  m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this, Qt::WindowFlags());
  m_pInfoDockWidget->setObjectName(QStringLiteral("m_pInfoDockWidget"));
  m_pInfoDockWidget->hide();
  connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
  // Until this assignment the kit host answers InfoDockHtml() with false and drops
  // SetInfoDockText(). The start dock created next is not published this way.
  g_pInfoDockWidget = m_pInfoDockWidget;
  logStep(stamp, " ms - createInfoDock");
  // 28
  stamp = MP_GetTimeStamp();
  m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this, Qt::WindowFlags());
  m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
  m_pInfoDockWidgetStart->setVisible(true);
  m_pInfoDockWidgetStart->setStartMode(true);
  m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget());
  m_pInfoDockWidgetStart->setSizeLimited(false);
  logStep(stamp, " ms - createInfoDockStart");

  // 29: module windows; the RAW module, selective painter, colour module and
  // crop window register as participants in this order after the docks.
#define LMV_MODULE(member, expr, objectName, text) \
  stamp = MP_GetTimeStamp();                      \
  member = expr;                                  \
  {                                               \
    const char *on = objectName;                  \
    if (on) member->setObjectName(QString::fromLatin1(on)); \
    const char *lt = text;                        \
    if (lt) logStep(stamp, lt);                   \
  }
  // The macro assigns the member, names the object and logs the time since its own stamp. A null
  // name leaves the object unnamed, a null text skips the log line; the inner braces allow
  // repeated use in one scope.
  LMV_MODULE(m_pRAWDevelopmentWindow, new HDRRAWDevelopmentWindow(this), nullptr, " ms - createRAWDevelopmentWindow")
  LMV_MODULE(m_pAboutWindow, new HDRAboutWindow(this), "about_window", " ms - createAboutWindow")
  LMV_MODULE(m_pShortcutWindow, new HDRShortcutWindow(this), "shortcut_window", " ms - createShortcutWindow")
  LMV_MODULE(m_pRawformatWindow, new HDRRawformatWindow(this), "Rawformat window", " ms - createRawformatWindow")
  LMV_MODULE(m_pTMStyleWindow, new HDRTMStyleWindow(this), "tmstyle_window", " ms - createTMStyleWindow")
  LMV_MODULE(m_pGrainDefaultWindow, new HDRGrainDefaultWindow(this), "graindefault_window",
             " ms - createGrainDefaulWindow")
  LMV_MODULE(m_pGradientWindow, new HDRGradientWindow(this), "gradient_window", " ms - createGradientWindow")
  LMV_MODULE(m_pStyleSelectWindow, new HDRStyleSelectWindow(this), "styleseelect_window",
             " ms - createStyleSelectWindow")
  LMV_MODULE(m_pPanoramaView, new HDRPanoramaView(this), "panorama_window", " ms - createPanoramaWindow")
  LMV_MODULE(m_pHistoryView, new HDRHistoryView(this), "history_window", " ms - createHistoryWindow")
  LMV_MODULE(m_pAlgorithmBrowser, new HDRAlgorithmBrowser(this), "HDRalgorithmbrowser",
             " ms - createAlgorithmBrowserWindow")
  LMV_MODULE(m_pGeometryPainter, new CGeometryPainter(this), "geometry_painter_window",
             " ms - createGeometyPainterWindow")
  LMV_MODULE(m_pStencilPainter, new CStencilPainter(this), "stencil_painter_window",
             " ms - createStencilPainterWindow")
  LMV_MODULE(m_pSequencePlayer, new CSequencePlayer(this), "sequence_player_window",
             " ms - createSequencePlayerWindow")
  stamp = MP_GetTimeStamp();
  m_pCompareDock = new CCompareDockWidget(this, Qt::WindowFlags());
  m_pCompareDock->setObjectName(QStringLiteral("compare_window"));
  m_pCompareDock->hide();
  connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
  logStep(stamp, " ms - createCompareDock");
  stamp = MP_GetTimeStamp();
  m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this, Qt::WindowFlags());
  m_pTimelineDock->setObjectName(QStringLiteral("timeline_window"));
  m_pTimelineDock->hide();
  connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
  logStep(stamp, " ms - createTimelineDock");
  LMV_MODULE(m_pRawModule, new CRawModule(this), "raw_adjust_window", " ms - createRAWModule")
  m_pRawModule->SetSeriesSource([this] { return m_pCurrentSeries; });
  // Values applied in the RAW module come back through this callback. The series is fetched
  // through the one above at the time of use, so changing m_pCurrentSeries needs no notice to the
  // module.
  m_pRawModule->SetApplyHandler([this](const SRawModuleData &values) { applyRawModuleValues(values); });
  LMV_MODULE(m_pSelectivePainter, new CSelectivePainter(this), "selective_painter_window",
             " ms - createSelectivePainter")
  LMV_MODULE(m_pColorModule, new CColorModule(this), "color_adjust_window", " ms - createColorModule")
  LMV_MODULE(m_pSRCompareWindow, new CSRCompareWindow(this), "super_resolution_compare_window", nullptr)
  LMV_MODULE(m_pTextureSelector, new CTextureSelector(this), "texture_selector_window",
             " ms - createTextureSelector")
  LMV_MODULE(m_pStatisticWindow, new HDRStatisticWindow(this), "statistic_window", " ms - createStatisticWindow")
  LMV_MODULE(m_pBenchmarkWindow, new HDRBenchmarkWindow(this), "benchmark_window", " ms - createBenchmarkWindow")
  LMV_MODULE(m_pCropWindow, new CCropWindow(this), "crop_window", " ms - createCropWindow")
  m_pBatchHost = MakeBatchHost(*this);
  // The window receives a bare pointer while m_pBatchHost keeps ownership, so the host is made
  // first and has to outlive the window; the destructor deletes the window while the member still
  // exists.
  LMV_MODULE(m_pBatchWindow, new HDRBatchWindow(this, m_pBatchHost.get()), "batch_window", " ms - createBatchWindow")
  LMV_MODULE(m_pPresetCombineWindow, new HDRPresetCombineWindow(this, m_pPresetsDockWidget),
             "preset_combine_window", " ms - createPresetCombineWindow")
#undef LMV_MODULE

  // 30
  LoadAllAIFilter();
  // 31
  stamp = MP_GetTimeStamp();
  // Takes the tool bars of step 18 and so cannot be built before them. setCentralWidget() then
  // hands the ownership to the main window.
  m_pImagePreview = new HDRImagePreview(this, toolBarImage, toolBarPaint, PreviewHostOf(this));
  setCentralWidget(m_pImagePreview);
  m_pImagePreview->hide();
  toolBarImage->hide();
  if (toolBarPaint != nullptr) toolBarPaint->adjustSize();
  connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
  connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
  connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
  connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
  connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
  connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
  connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
  // Toggling the box applies the option again; the direct call after it sets the initial state,
  // which no toggle would announce.
  if (m_pOptionsWindow != nullptr && m_pOptionsWindow->m_pStatusbarCheckBox != nullptr)
    connect(m_pOptionsWindow->m_pStatusbarCheckBox, &QCheckBox::toggled, this, [this] { ApplyStatusBarOption(this); });
  ApplyStatusBarOption(this);
  connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
  connect(m_pImagePreview, &HDRImagePreview::weightSliderUpdated, this, &HDRMainWindow::weightSliderUpdated);
  connect(m_pImagePreview, &HDRImagePreview::brushOpacitySliderUpdated, this,
          &HDRMainWindow::brushOpacitySliderUpdated);
  connect(m_pImagePreview, &HDRImagePreview::brushSliderUpdated, this, &HDRMainWindow::brushSliderUpdated);
  connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
  logStep(stamp, " ms - createImagePreview");
  // 32
  stamp = MP_GetTimeStamp();
  createShortCuts();
  logStep(stamp, " ms - createShortCuts");
  if (m_pPostProcessingDockWidget != nullptr && m_pRadarShortcut != nullptr)
    m_pPostProcessingDockWidget->setRadarToolTip(m_pRadarShortcut->key().toString(QKeySequence::PortableText));
  // 33
  m_sVideoFilter = tr("Alle Dateien") + QStringLiteral(
                       " (*);;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe *.mts);;WMV (*.wmv);;ASF (*.asf);;WebM (*.webm "
                       "*.vp8 *.vp9);;AVI (*.avi);;FLV (*.flv);;DivX (*.divx);;Quicktime (*.mov);;Matroska "
                       "(*.mkv);;MXF (*.mxf)");
  // Qt file dialogs split such a string at ";;"; the text before the brackets is the label, the
  // patterns inside are separated by spaces.
  m_sImageFilter =
      tr("Alle Dateien") +
      QStringLiteral(
          " (*);;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32);;Jpeg-XR (*.jxr *.hdp *.wdp);;WEBP "
          "(*.webp);;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;TARGA (*.tga);;Open EXR (*.exr);;Radiance "
          "RGBE (*.hdr);;Portable Floatmap (*.pfm);;Digital Negative (*.dng);;Canon RAW (*.cr2 *.cr3 *.crw);;Fuji "
          "RAW (*.raf);;Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl);;Kodak RAW (*.kdc *.dcr);;Mamiya Leaf RAW "
          "(*.iiq);;Minolta RAW (*.mrw);;Nikon RAW (*.nef *.nrw *.nrf);;Olympus RAW (*.orf);;Panasonic RAW (*.rw2 "
          "*.raw *.rwl);;Pentax RAW (*.pef);;Sigma RAW (*.x3f);;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf "
          "*.arw);;Photo CD (*.pcd);;Portable Pixmap (*.ppm);;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
  m_s32BitFilter = QStringLiteral(
      "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
  m_sResultFilter = QStringLiteral(
                        "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff);;PNG "
                        "16-Bit (*.png);;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2);;") +
                    m_s32BitFilter;
  m_sProjectFilter[0] = tr("Lumivane Projektdatei") + QStringLiteral(" (*") + QStringLiteral(".lmvProject") +
                        QStringLiteral(")");
  m_sProjectFilter[1] = m_sProjectFilter[0];
  // 34
  refreshWindowTitle();
  setAcceptDrops(true);
  restoreDefaultWindowState();
  // The layout reset in this start-up is not a choice of the user, so one is taken off the reset
  // counter before the state is stored.
  m_pHDRStatistic->add(QStringLiteral("m_iWindowsResetted"), -1);
  storeWindowState(false);
  hideAllSubWindows();
  loadTMStyleMode();
  // 35
  MP_UI_SetPickerMarkerSize(pickerMarkerSizeFor(MP_UI_GetScreenWidth()));
  m_pInfoDockWidget->setInfoText(m_sStartPageText);
  m_pInfoDockWidgetStart->setInfoText(m_sStartPageText);
  // 36
  logStep(initStamp, " ms - MainWindow Init");
  // Taken before the recovery question, so the time the user needs to answer does not count as
  // construction time.
  m_dConstructionEndStamp = MP_GetTimeStamp();
  // 37 - 40
  bool recoveryAsked = false;
  bool recoveryAccepted = false;
  // On "Ja" startArguments becomes the recovery path, and the next call gets it like a project
  // named at the start. finishRecoveryProject() has to wait for the result of that load.
  offerRecoveryProject(startArguments, recoveryAsked, recoveryAccepted);
  InterpretReceivedMessage(startArguments, true);
  // Fires once, from the event loop and a second later at the earliest. As a child of the window
  // the timer goes with it, so it cannot call a destroyed window.
  auto *styleTimer = new QTimer(this);
  styleTimer->setSingleShot(true);
  connect(styleTimer, &QTimer::timeout, this, &HDRMainWindow::showInitialTonemappingStyleModeWindow);
  styleTimer->start(1000);
  refreshWindowTitle();
  finishRecoveryProject(recoveryAsked, recoveryAccepted);
  // 41 - 42
  startDownloads();
  // 43
  recordEventCode(openCLUnavailable ? QStringLiteral("0013_GPU_NotAvailable") : QStringLiteral("0012_GPU_Available"));
  // 44
  QCoreApplication::instance()->installEventFilter(this);
}

// Takes apart by hand what has to go before Qt deletes the child widgets, which happens in the
// base class destructor when the members of this class are gone already. The batch window goes
// first, then the series and the hooks, and after them the global pointers are cleared.
HDRMainWindow::~HDRMainWindow() {
  // The batch window's threads stop while the series, docks and options they
  // use still exist.
  delete m_pBatchWindow;
  m_pBatchWindow = nullptr;
  disconnectRunControl();
  // The application object may be gone before the window, hence the test. Events sent during the
  // rest of the destruction no longer pass through the filter of a window that is half taken
  // apart.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
  if (m_pCurrentSeries != nullptr) {
    DeleteSeries(m_pCurrentSeries);
    m_pCurrentSeries = nullptr;
  }
  // Only the current window takes the hooks out: when another window has become current, they may
  // be that window's. The test needs g_pMainWindow, so it stands before the reset below.
  if (g_pMainWindow == this) InstallSeriesLoadingHooks(nullptr);
  HDRPresetsDockWidget::addonSource() = SPresetAddonSource();
  delete m_pHDRStatistic;
  m_pHDRStatistic = nullptr;
  // Parentless companions that never reached a tool bar or menu.
  if (sendResultImageToMenu != nullptr && sendResultImageToMenu->parent() == nullptr) delete sendResultImageToMenu;
  if (orvaloProgramComboBox != nullptr && orvaloProgramComboBox->parent() == nullptr) delete orvaloProgramComboBox;
  if (g_pInfoDockWidget == m_pInfoDockWidget) g_pInfoDockWidget = nullptr;
  // Nothing may reach a destroyed window through the global pointer.
  if (g_pMainWindow == this) InstallWindowHosts(nullptr);
  if (g_pMainWindow == this) g_pMainWindow = nullptr;
  // With the pointer cleared this removes the kit's style settings; if another window is current,
  // it publishes that window's settings again.
  PublishMainWindowStyle();
  RemoveMainWindowModuleHost(this);
}

// Reads the last start time before writing the new one and reports the gap as an event code. The
// file name is appended without a separator, so m_sDataFolder has to end with one.
void HDRMainWindow::keepStartTime() {
  QSettings settings(m_sDataFolder + QStringLiteral("starttime.ini"), QSettings::IniFormat);
  const quint32 now = Helper::CurrentTimeUtc();
  bool ok = false;
  quint32 stored = settings.value(QStringLiteral("StartTime")).toUInt(&ok);
  // A missing or unreadable value counts as now, so the difference is 0 and the code is that of a
  // first start.
  if (!ok) stored = now;
  // The values are unsigned: with now at 100 and stored at 160 a plain subtraction would wrap
  // round to 4294967236, so a clock set back gives 0.
  const quint32 difference = now > stored ? now - stored : 0;
  logText(QStringLiteral("Start at Current Time: %1").arg(now));
  logText(QStringLiteral("Start at Last Time   : %1").arg(stored));
  logText(QStringLiteral("Start at Difference  : %1").arg(difference));
  settings.setValue(QStringLiteral("StartTime"), now);
  settings.sync();
  recordEventCode(startDifferenceEventCode(difference));
}

void HDRMainWindow::offerRecoveryProject(QString &startArguments, bool &asked, bool &accepted) {
  const QString recovery = m_sDataFolder + QStringLiteral("Recover") + QStringLiteral(".lmvProject");
  // Explicit start arguments win over the recovery file. In that case, and without a file, asked
  // stays false and finishRecoveryProject() leaves the files alone.
  if (!startArguments.isEmpty() || !QFileInfo::exists(recovery)) return;
  asked = true;
  HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                    tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                    tr("Ja"), tr("Nein"));
  box.setStyleSheet(GUI::TwoButtonBoxSheet());
  box.setYesButtonDefault();
  box.exec();
  accepted = box.isYesClicked();
  if (accepted) startArguments = recovery;
}

// Cleans up after the recovery question, once the load has been tried. An accepted project that
// loaded is removed from the disk, a refused one is renamed to the backup.
void HDRMainWindow::finishRecoveryProject(bool asked, bool accepted) {
  if (!asked) return;
  const QString recovery = m_sDataFolder + QStringLiteral("Recover") + QStringLiteral(".lmvProject");
  const QString recoveryData = m_sDataFolder + QStringLiteral("Recover") + QStringLiteral(".data");
  if (!QFileInfo::exists(recovery)) return;
  if (accepted) {
    // A failed load keeps the files, so the work can be tried again.
    if (!m_bLastProjectLoadOk) return;
    QFile::remove(recovery);
    removeDir(recoveryData);
    // The loaded project came from files that have just been deleted, so their path must not
    // remain as the project's own. Saving is enabled because the work no longer has these files
    // behind it.
    m_sProjectPath.clear();
    refreshWindowTitle();
    saveProjectAct->setEnabled(true);
    return;
  }
  // "Nein": the project is kept as a backup instead of being destroyed; an
  // older backup gives way.
  const QString backup = m_sDataFolder + QStringLiteral("Recover_backup") + QStringLiteral(".lmvProject");
  const QString backupData = m_sDataFolder + QStringLiteral("Recover_backup") + QStringLiteral(".data");
  // QFile::rename() does not overwrite an existing file, and a folder cannot be renamed onto one
  // that still has content, so the old backup must go first.
  QFile::remove(backup);
  removeDir(backupData);
  QFile::rename(recovery, backup);
  if (QFileInfo::exists(recoveryData)) QDir().rename(recoveryData, backupData);
}

// Builds both addresses from the endpoints file. An empty endpoint gives an empty address, which
// startDownloads() takes as no download.
HDRMainWindow::SDownloadAddresses HDRMainWindow::downloadAddresses(const QString &endpointsFile) {
  const Helper::DownloadEndpoints endpoints = Helper::LoadDownloadEndpoints(endpointsFile);
  SDownloadAddresses addresses;
  addresses.versionInfo = versionDownloadUrl(endpoints.versionInfo);
  if (!endpoints.statusText.isEmpty()) {
    QString suffix = QStringLiteral("_Linux 64-Bit");
    if (QFileInfo::exists(endpointsFile)) {
      const QSettings settings(endpointsFile, QSettings::IniFormat);
      // The default suffix stays when the file lacks the key; an entry that is present but empty
      // removes the suffix.
      suffix = settings.value(QStringLiteral("PlatformSuffix"), suffix).toString();
    }
    addresses.statusText = statusDownloadUrl(endpoints.statusText, suffix);
  }
  return addresses;
}

void HDRMainWindow::startDownloads() {
  m_sUpdateMessage.clear();
  const QString file = g_endpointsFileOverride.isEmpty() ? Helper::DownloadEndpointsFile() : g_endpointsFileOverride;
  const SDownloadAddresses addresses = downloadAddresses(file);
  // Nothing reaches the network unless the installation names the endpoints.
  if (!addresses.versionInfo.isEmpty()) {
    // The two downloads are independent, so one missing address does not stop the other.
    m_pVersionDownloader = new FileDownloader(QUrl(addresses.versionInfo), this);
    logText(QStringLiteral("Starting Download: ") + addresses.versionInfo);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);
  }
  if (!addresses.statusText.isEmpty()) {
    m_pStatTextDownloader = new FileDownloader(QUrl(addresses.statusText), this);
    logText(QStringLiteral("Starting Download: ") + addresses.statusText);
    connect(m_pStatTextDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
  }
}
