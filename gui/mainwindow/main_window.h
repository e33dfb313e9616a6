#pragma once
// The application's single main window and the hub of the user interface.
// It builds, in a fixed order, the options window, its actions, menus and
// tool bars, every dock panel and module window, the central image preview
// and the usage statistics; it keeps the style settings and the small
// per-user stores that panels share, composes the window title, filters the
// application's events and handles closing.
//
// Files: main_window.cpp (construction and lifetime), actions.cpp,
// menus_toolbars.cpp, style_settings.cpp, user_stores.cpp, title_help.cpp,
// close_events.cpp, addons.cpp (the add-on table, menu, import, information
// and removal),
// series_queries.cpp, open_series.cpp, open_single.cpp and instance_messages.cpp
// (opening images), asset_services.cpp, texture_library_load.cpp,
// texture_creation.cpp and user_texture_services.cpp (pictures, masks and
// textures); the style sheets live in kit/style_sheets.cpp.

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVarLengthArray>
#include <QtCore/QWaitCondition>
#include <QtGui/QPixmap>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "model/addons.h"

struct FIBITMAP;
class QAction;
class QDragEnterEvent;
class QImage;
class QDropEvent;
class QMenu;
class QPixmap;
class QShortcut;
class QToolBar;
class QWidget;
class QWidgetAction;
class FileDownloader;
class HDRStatistic;
class CExposureSeries;
class CExposure;
struct SLoadEntry;
// The files of a series load, in order (model/exposure_series.h).
using VecSExp = QList<SLoadEntry>;
class IExposure;
class CPostProcessing;
class HDRPresetGroupBox;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDRExposureDockWidget;
class HDROperatorDockWidget;
class HDRExifDockwidget;
class HDRHistogramDockWidget;
class HDRPresetsDockWidget;
class HDRPostProcessingDockWidget;
class HDRTimelineDockWidget;
class CCompareDockWidget;
class MergeMainWindowHost;
class HDRRAWDevelopmentWindow;
class HDROptionsWindow;
class HDRBatchWindow;
class BatchHost;
class HDRPresetCombineWindow;
class HDRWelcomeWindow;
class HDRAboutWindow;
class HDRShortcutWindow;
class HDRRawformatWindow;
class HDRTMStyleWindow;
class HDRGrainDefaultWindow;
class HDRGradientWindow;
class HDRStyleSelectWindow;
class HDRPanoramaView;
class HDRHistoryView;
class HDRAlgorithmBrowser;
class HDRStatisticWindow;
class HDRBenchmarkWindow;
class CCropWindow;
class CGeometryPainter;
class CStencilPainter;
class CSequencePlayer;
class CTextureSelector;
class CRawModule;
class CSelectivePainter;
class CColorModule;
class CSRCompareWindow;
class ShortcutSettings;
struct SExposureFinding;
struct SAnalysisCounts;
struct SCropData;
struct SResultWriteOptions;
struct SResultWriteHooks;
struct SRawModuleData;

namespace GUI {
class CPushButton;
class CComboBox;
}  // namespace GUI

// A pixmap of an image, built on the GUI thread for whichever thread asks
// (Qt makes pixmaps only there). On the GUI thread it is built at once; a
// worker thread blocks until the GUI thread's event loop has built it.
// Only a thread the GUI thread never waits for may make one off the GUI
// thread: a worker of a group the GUI thread runs and waits on (the engine
// pool, an alignment thread group, a loader) would wait for a GUI thread
// that waits for it.
struct CThreadSafePixmap {
  CThreadSafePixmap() = default;
  explicit CThreadSafePixmap(const QImage *image);
  CThreadSafePixmap(const CThreadSafePixmap &) = delete;
  CThreadSafePixmap &operator=(const CThreadSafePixmap &) = delete;
  // Builds the pixmap of another image (null for a null image).
  void create(const QImage *image);

  const QImage *source = nullptr;  // not owned
  QPixmap pixmap;
};

class HDRMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The program's window: openCLUnavailable picks the start event code,
  // startArguments is what the command line names (files, a project, a
  // hand-over file), osName the operating system's name.
  HDRMainWindow(bool openCLUnavailable, QString startArguments, QString osName);
  // A bare window with the style settings and their services only, for
  // widgets and tests that need style resolution but no application frame.
  explicit HDRMainWindow(QWidget *parent = nullptr);
  ~HDRMainWindow() override;

  // ---- style settings; the kit's current style settings follow those of
  // g_pMainWindow (PublishMainWindowStyle, kit_host.h) ----
  int m_iStyleCode = 2;            // 0..6 fixed styles, 99 the free style
  int m_iStyleColor = 0x5F5F5F;    // base colour of the free style, 0xRRGGBB
  bool m_bStyleBorder = false;     // rounded corners (free style only)
  int m_iStyleFontSize = 2;        // font-size level 0..4
  QString m_sStyleFontFamily;      // empty: the default font

  // Style sheets with STYLE_ placeholders, resolved for this window's style
  // settings by the kit (kit/style_sheets.h; window_style_sheets.cpp). The
  // optional mask of replaceStylePlaceholders has no effect: every call
  // resolves every group and hands the colours to the engine.
  QString replaceStylePlaceholders(QString text, int mask = 0x7FFFFFFF) const;
  static QString replaceStyleColors(QString text, int r, int g, int b, bool rounded, int mask);
  static QString scaledColorHex(int r, int g, int b, float factor);
  static QString scaledColorRgb(int r, int g, int b, float factor);
  void loadStyleSheet();
  void applyMenuStyle();
  void setGreenButtonStyle(QWidget *button);
  void setRedButtonStyle(QWidget *button);
  void setRgbButtonStyle(QWidget *button, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                         int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                         int normalG, int normalB);
  void setToggleButtonStyle(QWidget *button);
  bool loadStyleSheetFrom(const QString &path);

  // Printing and the clipboard (print_clipboard.cpp). Where the printed
  // picture goes in the painter's viewport: fitted with its aspect ratio,
  // centred and shrunk to 90 %, leaving 5 % of the fitted size on every side.
  static QRect printTargetRect(const QRect &viewport, const QSize &image);

  // Neural-network models (ai_models.cpp). The model files below "ai/" and
  // their engine slots, in registration order.
  static QList<QPair<QString, int>> aiModelTable();
  // Registers every model file of the table from "ai/" below the working
  // folder through the post-processing panel; missing files leave their
  // slots empty.
  void LoadAllAIFilter();
  // Operators that cannot work here (ai_models.cpp): the catalogue marks
  // follow the loaded models and textures; a notice goes to the info area
  // and the status bar; after a main run a note in the status bar names the
  // operators it could not apply ("Nicht angewendet: ..."); it stands while
  // the pointer moves over the picture and goes once a run applied them all.
  void refreshOperatorAvailability();
  void showUnavailableNotice(const QString &text);
  void showNotAppliedOperators(const CPostProcessing *stack);
  // Fill the caller's Grey16 mask (the size of the series result of the
  // preview mode) with a sky mask or a depth map after asking for the
  // strength: an engine result code, kAICancelled when the user cancelled
  // (mask untouched), MP_ZEROPOINTER without a series, MP_NORESOLUTION when
  // the mask has another size than the picture.
  static constexpr int kAICancelled = -11;
  int calcAISkyMask(int width, int height, unsigned short *mask);
  int calcAIDepthMap(int width, int height, unsigned short *mask);
  // Every value becomes mask + (dilated - mask) x strength, the dilation one
  // step wide; the mask stays as it is when no copy can be had.
  static void blendSkyMaskWithDilation(int width, int height, unsigned short *mask, float strength);

  // ---- actions (actions.cpp); the member name is the action's name ----
  GUI::CPushButton *talvernLogoButton = nullptr;
  QAction *newProjectAct = nullptr, *openProjectAct = nullptr;
  QAction *exampleProject1Act = nullptr, *exampleProject2Act = nullptr, *exampleProject3Act = nullptr;
  QAction *saveProjectAct = nullptr, *saveProjectAsAct = nullptr;
  QAction *loadImageAct = nullptr, *loadExposureLatitudeAct = nullptr, *exposureSeriesBrowseAct = nullptr;
  QAction *historyShowAct = nullptr, *saveResultImageAct = nullptr, *printResultImageAct = nullptr;
  QAction *clipboardResultImageAct = nullptr, *sendResultImageToOrvaloAct = nullptr;
  GUI::CComboBox *orvaloProgramComboBox = nullptr;
  QAction *sendResultImageToAct = nullptr;
  // Pop-up menu of the send-result-to action; no parent widget, so it gets
  // its own sheet.
  QMenu *sendResultImageToMenu = nullptr;
  // sendResultImageToNo1Act .. sendResultImageToNo12Act.
  std::array<QAction *, 12> sendResultImageToNoActs{};
  QAction *exportExposureSeriesAct = nullptr, *setUndoAct = nullptr, *getUndoAct = nullptr;
  // The further ways in (video frames, stacking, replacing the master
  // image), the two batch runs and the exposure series made from the result.
  QAction *loadVideoExposureLatitudeAct = nullptr, *loadAndStackImagesAct = nullptr, *loadReplaceImageAct = nullptr;
  QAction *batchProcessingAct = nullptr, *batchProcessingHDR32Act = nullptr, *createExposureSeriesAct = nullptr;
  QAction *timelineWindowAct = nullptr, *sequencePlayerAct = nullptr, *panoramaViewAct = nullptr;
  QAction *compareWindowAct = nullptr, *exitAct = nullptr;
  QAction *editExposureLatitudeAct = nullptr, *editWeightMapsAct = nullptr, *postProcessingAct = nullptr;
  // The weight painter's actions (weight_paint_tools.cpp): the three paint
  // colours, the four tools with the stamp switch, brush size minus and plus,
  // the five size choices, the two whole-image actions and panorama wrap.
  QAction *paintColorRedAct = nullptr, *paintColorGreenAct = nullptr, *paintColorBlueAct = nullptr;
  QAction *paintBrushAct = nullptr, *paintStampAct = nullptr, *paintSoftenAct = nullptr, *paintFlatAct = nullptr;
  QAction *paintEraseAct = nullptr, *paintFullEraseAct = nullptr, *paintFullDeGhostAct = nullptr;
  QAction *paintSizeMinusAct = nullptr, *paintSizePlusAct = nullptr;
  QAction *paintSizeSmallAct = nullptr, *paintSizeSmallMediumAct = nullptr, *paintSizeMediumAct = nullptr;
  QAction *paintSizeMediumLargeAct = nullptr, *paintSizeLargeAct = nullptr;
  QAction *paintPanoramaAct = nullptr;
  QAction *rawDevelopmentAct = nullptr, *restoreDefaultWindowStateAct = nullptr, *propertiesAct = nullptr;
  // Opens the RAW adjustment window over the loaded series.
  QAction *rawModuleAct = nullptr;
  // Saves the series and its result as a movie (the post-processing panel's
  // movie export).
  QAction *saveVideoAct = nullptr;
  QAction *resetInterfaceSettingsAct = nullptr, *resetGfxCalcSettingsAct = nullptr;
  QAction *resetTMStyleSettingsAct = nullptr;
  QAction *homepageAct = nullptr, *videoManualAct = nullptr, *newsletterAct = nullptr, *statisticAct = nullptr;
  QAction *benchmarkAct = nullptr, *updateCheckAct = nullptr, *aboutAct = nullptr, *shortcutAct = nullptr;
  QAction *rawFormatAct = nullptr, *showInfoAct = nullptr, *showExifAct = nullptr, *showHistogramAct = nullptr;
  QAction *showFullscreenAct = nullptr, *showHistogramMenuAct = nullptr;
  // styleSheet1Act .. styleSheet7Act.
  std::array<QAction *, 7> styleSheetActs{};
  QAction *styleSheetFreeAct = nullptr;
  // fontSize1Act .. fontSize5Act.
  std::array<QAction *, 5> fontSizeActs{};
  QAction *frameColorAct = nullptr;
  QAction *importAddonAct = nullptr, *removeAddonAct = nullptr, *infoAddonAct = nullptr;
  // Font-family actions of the font menu: 0 "Defaultfont", 1..99 families.
  std::array<QAction *, 100> fontFamilyActs{};
  std::array<QString, 100> fontFamilyNames{};

  // ---- menus and tool bars (menus_toolbars.cpp) ----
  QMenu *fileMenu = nullptr, *projectMenu = nullptr, *editMenu = nullptr, *viewMenu = nullptr;
  QMenu *styleMenu = nullptr, *fontFamilyMenu = nullptr, *fontSizeMenu = nullptr, *extrasMenu = nullptr;
  QMenu *resetMenu = nullptr, *informationMenu = nullptr, *addonsMenu = nullptr;
  QToolBar *toolBar = nullptr, *toolBarImage = nullptr, *toolBarPaint = nullptr;
  QShortcut *m_pRadarShortcut = nullptr;
  // The window-wide view shortcuts of the shortcut file's "Other" group; null
  // where none is configured (shortcuts.cpp).
  QShortcut *m_pZoomInShortcut = nullptr, *m_pZoomOutShortcut = nullptr;
  QShortcut *m_pZoomFitToScreenShortcut = nullptr, *m_pZoomActualSizeShortcut = nullptr;
  QShortcut *m_pRealtimeModeShortcut = nullptr;
  // The shortcut configuration, held only while createShortCuts runs.
  ShortcutSettings *m_pShortcutSettings = nullptr;
  // Folder whose "settings/shortcuts.ini" createShortCuts reads; empty: the
  // current folder (the program folder at run time).
  static void setShortcutFolder(const QString &folder);

  // The action of a member name ("newProjectAct", "styleSheet4Act",
  // "sendResultImageToNo3Act"); null for an unknown name.
  QAction *actionByName(const QString &name) const;
  // Every action name in creation order.
  QStringList actionNames() const;

  void createActions();
  void createMenus();
  void createToolBars();
  void updateToolBar(bool working);
  // Family names the font menu offers, in the given order, at most 99.
  static bool isWantedFontFamily(const QString &family);
  static QStringList selectFontFamilies(const QStringList &families);

  // ---- style, colour scheme and font (style_settings.cpp) ----
  static int StyleCodeFromFolderSettings();
  static int StyleColorFromFolderSettings();
  static bool StyleBorderFromFolderSettings();
  static int StyleFontSizeFromFolderSettings();
  static QString StyleFontFamilyFromFolderSettings();
  void storeStyleSettings(int code, int colour, bool rounded, int fontSize, const QString &family);
  // Takes style, colour, border, font size and family from the folder's
  // settings into the members and loads the style sheet.
  void applyStoredStyle();
  void updateStyleMenu();
  void updateFontMenuTitle();
  void updateFontSizeMenu();
  // Stored colour of style action 1..7.
  static int fixedStyleColor(int index);

  // ---- per-user stores and tone-mapping style mode (user_stores.cpp) ----
  void setCollapsibleState(QString key, bool open);
  bool collapsibleState(QString key) const;
  bool hasCollapsibleState(QString key) const;
  void setLastDialogPath(QString path, QString key, bool stripFileName);
  QString getLastDialogPath(QString key) const;
  void loadTMStyleMode();
  void saveTMStyleMode();
  void removeTMStyleModeFile();
  void showTonemappingStyleModeWindow(bool initial);

  // ---- title, help and plug-in refusals (title_help.cpp) ----
  void refreshWindowTitle();
  // The part of the title that names the work.
  static QString composeDocumentPart(bool filterMode, bool videoLoaded, const QString &videoPath,
                                     const QString &projectPath, bool unsaved, bool hasSeries, bool hasMaster,
                                     const QString &masterPath, int exposureCount);
  static QString composeWindowTitle(const QString &captionSuffix, const QString &documentPart);
  static QString helpFilePath(const QString &programFolder, const QString &locale);
  // Text of refusal kind 0..5; empty for any other kind.
  static QString pluginModeText(int kind);
  void checkPluginMode(int kind);
  bool isFilterPluginMode() const { return m_sModeText == QLatin1String("FILTER"); }
  void setImportApplication(const QString &application, const QString &mode);

  // ---- shared services (close_events.cpp) ----
  void recordEventCode(QString code);
  // Sees every event code passed to recordEventCode (tests, diagnostics).
  static std::function<void(const QString &)> &eventCodeObserver();
  void leavePostProcessingUpdate();
  static int &postProcessingUpdateNesting();
  static QString durationEventCode(quint32 seconds);
  // Asking to save on close: not in filter mode, ask switch on, unsaved changes.
  static bool closeAsksToSave(bool filterMode, bool askSwitch, bool unsaved);
  void RemoveAutomaticExposureImageFiles();

  // ---- construction tables (main_window.cpp) ----
  static QString startDifferenceEventCode(quint32 seconds);
  static QString screenResolutionEventCode(int width);
  static int pickerMarkerSizeFor(int screenWidth);
  static QString versionDownloadUrl(const QString &base);
  static QString statusDownloadUrl(const QString &base, const QString &platformSuffix);
  // The two addresses the start-up downloads fetch, as the endpoint file
  // names them; an empty address is not downloaded.
  struct SDownloadAddresses {
    QString versionInfo;
    QString statusText;
  };
  static SDownloadAddresses downloadAddresses(const QString &endpointsFile);
  // The endpoint file read at construction; empty restores the installation's.
  static void setDownloadEndpointsFile(const QString &path);

  // ---- project files (project_files.cpp) ----
  // Answers of the unsaved-changes question.
  enum ESaveAnswer { eSAVE_CANCELLED = -1, eSAVE_DISCARDED = 0, eSAVE_WRITTEN = 1 };
  // 1 only when the project was really written; -1 for "Abbrechen" and for
  // a "Ja" whose save was cancelled or failed; 0 for "Nein" and whenever the
  // question is not asked (example project, confirmations off).
  int askSaveChanges(bool withCancel);
  // The crash-recovery save: the current work under path, without the
  // example refusal and without any modal box; true only when it was written.
  bool saveProjectTo(const QString &path);
  bool saveRecoveryProject(const QString &path) { return saveProjectTo(path); }
  // The start argument text handed over at construction.
  QString startArguments() const { return m_sStartArguments; }
  // Writes the project named by the project path with its data folder (and
  // the undo history while undo saving is on); true when everything of the
  // main window's own was written. Errors go to the progress window.
  bool writeProjectFile();
  // Reads the project named by the project path; false when it was refused.
  bool readProjectFile();
  // Why the project file and data folder cannot be read, in the
  // photographer's words with the file or folder they are about (empty for
  // no path); a null text when nothing stands in the way.
  static QString incompleteProjectCause(const QString &path, const QString &dataFolder);
  // Restores the undo history a project's data folder carries ("timeline.ini"
  // and its "temp<n>" folders) into the per-user undo folders and the
  // timeline; part of readProjectFile.
  bool restoreUndoHistory(const QString &dataFolder);
  // Folder utilities. Symbolic links are never followed: removing takes the
  // link itself away, copying skips it.
  static bool copyDir(const QString &source, const QString &destination, bool overwrite);
  static bool removeDir(const QString &path);
  // The data folder of a project path: folder + "/" + base name + ".data".
  static QString projectDataFolder(const QString &projectPath);
  // The file in a data folder that marks it as written by the project writer.
  static QString dataFolderMarkerName();
  // The combined version number Major x 10,000,000 + Minor x 100,000 + Build.
  static qint64 projectVersionNumber(qint64 major, qint64 minor, qint64 build);
  // Puts the main window's top-level keys and the sequence player's keys of
  // a written project file into their table order (QSettings sorts them).
  // False, with the system's reason in `error`, when it cannot be rewritten.
  static bool orderProjectFileKeys(const QString &path, QString *error = nullptr);
  QString projectPath() const { return m_sProjectPath; }
  void setProjectPath(const QString &path) { m_sProjectPath = path; }
  int saveMode() const { return m_iSaveMode; }

  // ---- new and reset project (project_reset.cpp) ----
  // The start state again; false when "Abbrechen" kept the current work.
  bool resetProject();
  bool newProject();

  // ---- undo snapshots (undo_snapshots.cpp) ----
  void clearUndo();
  void saveUndoSnapshot();
  void loadUndoSnapshot(int level);
  void cleanupUndoStorage(bool ask);
  void setUndoLevel(int level);
  void syncTimelineAction();
  void undoPreviewSize(int &width, int &height) const;
  // Icon name of getUndoAct for an undo level.
  static QString undoIconName(int level);
  // The reduced picture of a result: canvas n x h for the screen width, the
  // scaled result size and its place on the canvas.
  struct SUndoPictureLayout {
    int canvasWidth = 0, canvasHeight = 0;
    int scaledWidth = 0, scaledHeight = 0;
    int left = 0, top = 0;
  };
  static SUndoPictureLayout undoPictureLayout(int screenWidth, int resultWidth, int resultHeight);
  static constexpr int kUndoThumbWidth = 160;
  static constexpr int kUndoThumbHeight = 120;
  static constexpr qint64 kUndoThumbBytes = qint64(kUndoThumbWidth) * kUndoThumbHeight * 6;
  // The per-user undo folder of a level, with a trailing slash.
  QString undoFolderPath(int level) const;
  int undoLevel() const { return m_iUndoLevel; }
  int highestUndoLevel() const { return m_iUndoLevelMax; }

  // ---- image history store (history_store.cpp) ----
  QString historyFolderPath() const;
  bool addHistoryEntry(bool isProject);
  void CreateHistoryLists(QStringList *projectList, QStringList *imageList, bool wantProjectList,
                          bool wantImageList, bool withProgress);
  void CleanupHistoryEntries();
  void removeDuplicateHistoryEntries(unsigned newEntry);
  void clearHistory();
  void openHistoryEntry(const QString &entryFilePath);
  unsigned readHistoryIndex() const;
  void writeHistoryIndex(unsigned index);
  bool isHistoryEntryProject(unsigned n) const;
  bool isHistoryEntryValid(unsigned n) const;
  static bool isHistoryFileValid(const QString &entryFilePath);
  QString historyEntryFilePath(unsigned n) const;
  QString historyPreviewFilePath(unsigned n) const;
  // (An entry file's readers: modules/viewers/history_entry.h.)
  // Preview size of a w x h result: s = sqrt(w h / 50000), int(w / s) x int(h / s).
  static void historyPreviewSize(int width, int height, int &previewWidth, int &previewHeight);

  // ---- results the project handling reads (project_queries.cpp) ----
  // The result buffer that undo points and history previews show: the
  // series' result at the size of the preview mode, or the post-processing
  // result while the exposure panel is hidden; null without one.
  const unsigned short *currentResultBuffer(int &width, int &height) const;

  // ---- result writing and saving (result_output.cpp, save_result.cpp,
  // auxiliary_savers.cpp, series_geometry_commands.cpp) ----
  // Writes an RGB48 image through the result writer (model/result_writer.h):
  // the path's extension decides the format; reports go to progress step 4.
  // On a worker thread only the options copied last on the GUI thread are
  // used, and neither the HDR fusion nor a crop description. False when
  // nothing was written.
  bool writeResultImage(const QString &path, const unsigned short *image, int quality, bool hdrSourceAllowed,
                        const float *floatImage, int width, int height, const QString &masterPath,
                        const SCropData *crop);
  // The options dialog's file-format values and the master exposure's
  // resolution, read on the GUI thread (and kept for worker threads); on a
  // worker thread the copy kept last.
  SResultWriteOptions resultWriteOptions();
  // True when the file was written.
  bool saveResultImage(QString path, bool sendTo);
  void saveResultImage(QString path) { saveResultImage(path, false); }
  // Leaves (false) or re-enters (true) preview mode around a full-size save
  // and recomputes the series result at the new size; false when the
  // photographer stopped the recompute (Esc or the progress window's stop
  // button), which leaves preview mode on.
  bool switchPreviewModeForSave(bool previewOn);
  // Asks for a file name and writes the depth map of the last merge.
  virtual void saveDepthMap();
  // Deghosting commands of the merge panel; without a series nothing
  // happens. applyDeGhost clears the manual weight maps and reruns the
  // series deghosting with the RAW development dialog's settings,
  // clearDeGhost only clears them; with recompute the merge follows as
  // operatorUpdatedForced does it.
  virtual void applyDeGhost(bool recompute);
  virtual void clearDeGhost(bool recompute);
  // Recomputes the merge without a new detection (with a series).
  virtual void forceOperatorUpdate();
  // Sends the result at full size to the external editor slot of the host
  // that handed the images over ("Photoshop" 1, "Lightroom" 2, "Photoshop
  // Elements" 3; the slot stays current); nothing for any other host.
  // Preview mode and the view are restored afterwards.
  virtual void sendResultImageToHost();

  // ---- sending the result to other programs (result_send.cpp) ----
  // The current editor slot's program (or one chosen for it); in filter-plug-in
  // mode the host's export file. Example projects are refused.
  void sendResultImageTo();
  // Editor slot number - 1 made current, then sendResultImageTo().
  void sendResultImageToNo(int number);
  // Writes the result for programPath and starts it with the written file:
  // into the user's private export folder, beside the master image
  // (useOriginalPath) or, in filter-plug-in mode, as the host's export file
  // after which the window closes. True when the file was written (and the
  // program started); otherwise the error was shown and nothing started.
  bool saveResultImageAndSendTo(QString programPath, bool useOriginalPath, QString extension);
  // Starts a checked program file with an argument vector, detached.
  bool startProgramDetached(QString program, QStringList arguments);
  // The current editor slot's program; when it names none, the user chooses
  // one for the slot, the options are applied and the path is read again
  // (empty when still none).
  QString externalProgramOrChoice();

  // ---- movie and web animation of the series (animation_export.cpp) ----
  // The exposures as strips, then five frames of the result, as a QuickTime
  // movie of 800 x 600 JPEG frames (asks for the file) or as a folder with
  // "Web.html" and its "ImageSequence" (asks for the parent folder and runs
  // the crop window). Arguments: master metadata (non-zero: the master's
  // metadata in every frame), unused, JPEG quality (1..99; otherwise the
  // options'), frame width (0 or less: automatic), four effect switches
  // (0: none), author, title. Refused without a series and result; what
  // was written is opened by the desktop, nothing after a failure.
  void exportVideo(int masterMetadata, int reserved, int quality, int frameWidth, int effect1, int effect2,
                   int effect3, int effect4, QString author, QString title);
  void exportWebAnimation(int masterMetadata, int reserved, int quality, int frameWidth, int effect1, int effect2,
                          int effect3, int effect4, QString author, QString title);
  // The File menu's movie: the post-processing panel's movie export, with
  // the title, author and quality of its web-animation area.
  void saveVideo();
  void saveFocusPeakingMask(int width, int height, const unsigned short *mask);
  void saveMask(int width, int height, const unsigned short *mask);
  // Results of saveTexture and saveComposingImage: 0 written (or nothing
  // to write), MP_NOPATH (-8) no path chosen, -10 texture slot outside
  // 800..863, -99 cancelled at the composing warning, MP_OUTOFMEMORY (-1) no
  // memory for the converted image, kSaveWriteFailed the file was not written.
  static constexpr int kSaveWriteFailed = -11;
  int saveTexture(QString path, int slot);
  int saveComposingImage(QString path, const unsigned short *image, int width, int height);
  // ---- user textures (user_texture_services.cpp; files: model/user_textures.h) ----
  // Slots 800..863; results 0, MP_NOPATH (-8) without a path, -10 for another
  // slot, -1 on a failure (the reason in `error`). None of them shows a message.
  bool hasTextureDataFile(int slot) const;
  int deleteTextureDataFile(int slot);
  void deleteAllTextureDataFiles();
  // The names of the files that exist but could not be loaded (their slots stay empty).
  QStringList reloadTextureDatabase();
  // ---- texture creation (texture_creation.cpp; pixels: model/texture_creation.h) ----
  // A picture made the slot's texture after three questions (edge-matching
  // method, structure size for stencil copy, brightness): 0 done, -1 the
  // picture cannot be decoded or the file cannot be written (with a
  // message; the old file stays), MP_ZEROPOINTER (-2) no memory for the two
  // working pictures, -8 no path, -10 another slot, kTextureCancelled (-11)
  // cancelled in a question (nothing written).
  static constexpr int kTextureCancelled = -11;
  int loadTextureWithEdgeMatching(QString path, int slot, int *error = nullptr);
  struct STextureCreationChoice {
    int method = 0;  // ETextureEdgeMethod
    float structureSize = 0.05f;
    bool evenBrightness = false;
  };
  // The three questions; false when one was cancelled.
  bool askTextureCreation(STextureCreationChoice *choice);
  QString selectTextureDatabaseToLoad();
  QString askTextureDatabaseFile();
  int loadTextureDatabaseFile(QString path, int *error = nullptr);
  int saveTextureDatabase(QString path, int *error = nullptr);
  // New textures for the places of the grid without a file, blended from
  // the present ones; the number of textures made.
  int generateTextures(int *error = nullptr);
  // ---- asset files (asset_services.cpp; pixels: model/asset_images.h) ----
  // Result codes 0, -1 not decodable (or refused), -2 no target, -7 a size
  // below 1, -8 no path; the target is written only on success. No message.
  void readImageSize(const QString &path, int *width, int *height);
  int loadImageToRGB48(const QString &path, int width, int height, unsigned short *target, int *decodedWidth,
                       int *decodedHeight, bool showProgress);
  int loadImageToGrey16(const QString &path, int width, int height, unsigned short *target);
  // Gradient 1..88 of the icon theme into a mask: mode 0 replace, 1 maximum, 2 minimum.
  void addGradientToGrey16(int number, unsigned short *target, int width, int height, int mode);
  QString selectImageFileToLoad();
  QString selectImageFileToLoadFrom(const QString &startFolder, bool useLastPath);
  QString selectCurveFileToLoad();
  QString selectCurveFileToSave();
  // ---- the texture library (texture_library_load.cpp; model/texture_library.h) ----
  // Fills a needed slot from the first folder holding its file (an empty
  // slot, logged, when there is none).
  void loadTextureFile(const QString &fileName, int slot, int width, int height, int bytesPerPixel, int tag,
                       bool convertTo24Bit);
  // Slots 800..863 from the user texture files.
  void loadUserTexture(int slot);
  // The add-on, user and program texture folders.
  QStringList textureFolders() const;
  static int computeCropRect(const SCropData &data, int width, int height, int *x1, int *x2, int *y1, int *y2,
                             int *cropWidth, int *cropHeight);
  void cropSizeForSeries(const SCropData &data, int *width, int *height) const;
  void applyRawModuleValues(const SRawModuleData &values);
  // "lastSavedFormat" of "lastsaveformat.ini": index 0..10 of the save
  // filter list, 1 when missing.
  unsigned lastSavedFormat() const;
  static int savedFormatIndex(const QString &path);
  static QString savedFormatFilter(unsigned index);
  // Set until the composing-image warning is accepted once in this run.
  bool m_bComposingWarning = true;

  // ---- opening images (open_series.cpp, open_single.cpp, instance_messages.cpp) ----
  // The one road from files to a loaded series: asks for files when none are
  // given, leaves out side-car files, keeps at most 19, tests that each is an
  // image and loads them; afterwards there is no series or one with at least
  // one image. bForceNewProject resets a loaded project first.
  void loadExposureLatitude(QStringList FilePaths, bool bForceNewProject);
  void loadExposureLatitude(QStringList FilePaths) { loadExposureLatitude(FilePaths, true); }
  void loadExposureLatitude() { loadExposureLatitude(QStringList(), true); }
  void loadExposureLatitudeVecSExp(VecSExp &vSExp, bool bForceNewProject = true);
  // The window set-up after a series was loaded (by a load or a project).
  void setupLoadedSeries(bool bModeGiven, bool bPostProcessing);
  // The preview-mode button is offered only while the preview is smaller
  // than the picture (after a load or a crop).
  void updatePreviewModeButton();
  void loadImage(QString FilePath, bool bForceNewProject);
  void loadImage(QString FilePath) { loadImage(FilePath, true); }
  void loadImage() { loadImage(QString(), true); }
  // Interprets a start or instance message: a project, a hand-over file or
  // image files; fromStart is true for the program's own command line.
  void InterpretReceivedMessage(QString message, bool fromStart);
  // Reads a hand-over file and acts on it; false when it was refused.
  bool openHandoverFile(const QString &path, bool fromStart);
  // Tells the user which files of the program's own command line do not
  // exist or are of no kind the program opens (once the window is shown);
  // the rest is opened.
  void reportUnopenedArguments(const QStringList &paths);
  // Services the opening of a file or a hand-over needs: synthetic exposures
  // of a single image, the system textures, add-on packages, image stacks.
  QStringList createAutomaticExposures(const QString &path, int count, int range, int method);
  // Weighs the automatic series of `count` exposures of the picture from its
  // header before anything is decoded or written: false (and the photographer
  // told why) when its exposures do not fit into the memory or their files
  // not onto the data folder's disk; when loading them would not fit, the
  // memory question is asked now and its answer put into `answer` (-1: not
  // asked).
  bool weighAutomaticSeries(const QString &path, int count, int *answer);
  // Loaded once per run, while m_bSystemTexturesLoaded is clear.
  void loadSystemTextures();
  void installAddonPackage(const QString &path);
  QString stackImageSequence();
  void updateDockWidgets(int mode);
  int getProgressDelay() const;
  void restoreDefaultWindowState();
  void storeWindowState(bool write);
  void hideAllSubWindows();
  void buildStartPageText();
  void LoadAllLinkIniInformation();
  void LoadAllProductSeriesIniInformation();
  void removeUnusedAddonFiles();
  void loadAddons();
  // The add-on table (filled once at start-up by loadAddons): whether slot
  // 0..127 was accepted, and its texts; false or empty for any other index.
  bool isAddonLoaded(int slot) const { return slot >= 0 && slot < kAddonSlots && m_Addons[slot].loaded; }
  QString addonPpxml(int slot) const { return slot >= 0 && slot < kAddonSlots ? m_Addons[slot].ppxml : QString(); }
  QString addonPresets(int slot) const {
    return slot >= 0 && slot < kAddonSlots ? m_Addons[slot].presets : QString();
  }
  QString addonName(int slot) const { return slot >= 0 && slot < kAddonSlots ? m_Addons[slot].name : QString(); }
  // The add-on folder: the data folder's "Addons/".
  QString addonFolderPath() const;
  // One menu entry per accepted add-on, after a separator.
  void createAddonMenuActions();
  // The text of the add-on information (HTML).
  QString addonInformationText() const;
  void createPaintActions();
  void createPaintToolBar();
  void createShortCuts();
  // Shows the merge result (or keeps the displayed exposure), refreshes the
  // histogram, the exposure panel and the result actions; without exposures
  // clears the view.
  void updateExposureDisplay(bool keepDisplayed, bool refreshImage, bool pixmapsOnly);
  void updateExternalProgramActions();
  void infoDialogDone(bool infoOn);

  // ---- exposure and alignment commands (exposure_commands.cpp) and the
  // series analysis (series_analysis.cpp) ----
  // Forced merge; with refresh the display and the docks follow.
  void recalculateHDR(bool refresh, bool flag);
  void clearSelectedExposureStates();
  // Paint colours of the exposure panel taken over; with startPainting
  // weight-map editing starts when it is off.
  void weightColorSelected(bool startPainting);
  void removeUnusedImages();
  // ---- weight-map editing (weight_editing.cpp) ----
  // For a one-shot action switched on: true when it may go ahead (asked
  // first when the confirmations are on); a "Nein" unchecks it.
  bool confirmWholeImageAction(QAction *action, const QString &title, const QString &text);
  // The preview cursor of the checked paint tool, the plain one when off.
  void updatePaintCursor(bool on);
  // The panorama painting switch from the engine's panorama mode; a changed
  // switch recomputes the merge of a loaded series.
  void SetPaintPanoramaActionByMode();
  // Sets the panorama painting switch and the engine's mode, no recompute.
  void setPaintPanoramaAction(bool on);

  // ---- series made and written (synthetic_series.cpp) ----
  // The save dialog of the series writers over `filters`; empty when cancelled.
  QString askSeriesExportPath(const QString &filters);
  // Weight-map editing and the luminance map end before a series is written.
  void endWeightEditingForExport();
  // Starts the options' external program (asking for one when none is set),
  // detached, with the files as its arguments; nothing when no usable
  // program is chosen.
  void handSeriesToExternalEditor(const QStringList &files);
  void invertExposureOrder();
  // Exposure i is active exactly when i mod max(1, n) is 0.
  void skipImages(int n);
  void resetExposureAnalysis();
  void analyseExposureSeriesImages();
  // Measures every real exposure of the current series on full-size images;
  // false (nothing measured) when the work planes cannot be had.
  bool measureExposureSeries(std::vector<SExposureFinding> &findings, bool withProgress);
  // The analysis dialog: 1 exposure problems, 2 blurred, 3 both, 0 none, -1 closed.
  int askAnalysisChoice(const QString &report, SAnalysisCounts counts);
  // Local-contrast sharpness of columns x0..x1-1, rows y0..y1-1 of an RGB48
  // image, weighted by a Grey16 plane.
  static double measureLocalContrast(const unsigned short *image, const unsigned short *weights, int width,
                                     int height, int x0, int x1, int y0, int y1);
  static double meanPlaneValue(const unsigned short *plane, int width, int height);
  bool previewModeOn() const;
  // Switches preview mode through the view's button; true when the view
  // recomputed the series itself.
  bool togglePreviewModeButton();
  bool exposurePanelShown() const;
  void exposureMergeStep(bool keepDisplayed, bool refreshImage, bool pixmapsOnly);
  void rerunStageAfterCommand(bool refreshDisplay);
  // Runs the current stack on the merged result now, also with real-time
  // mode off (the refresh button's run in the tone-mapping view).
  void rerunCurrentStackNow();
  void runSingleAlignment(int stage);
  void afterSeriesCommand();

  // ---- pictures of the preview's image swap (image_swap.cpp) ----
  // What the right mouse button compares against, and what the view shows
  // normally in the current mode; null when there is nothing to show.
  QPixmap swapSourcePixmap();
  QPixmap swapResultPixmap();
  // Replaces the pixmap by the buffer rendered at its own size, when the
  // buffer exists and both sizes are positive.
  void pixmapFromRGB48(QPixmap &pixmap, const unsigned short *buffer, int width, int height);

  // ---- launchers (launchers.cpp) ----
  // What full-screen mode hides: exposure, HDR-operator, presets and
  // post-processing docks, histogram, EXIF and info docks, toolBarPaint,
  // toolBar, compare and timeline docks; and the actions it disables.
  std::array<QWidget *, 11> fullscreenSurface() const;
  std::array<QAction *, 8> fullscreenLockedActions() const;

  // ---- result services (result_services.cpp) ----
  // RGB48 images of the current project, not copied and not passed on; the
  // size follows the preview-mode switch at the call. Both outputs are
  // written in every case (null and 0 x 0 when there is nothing).
  // The series' merged result.
  unsigned short *getSeriesImage(int &width, int &height) const;
  // The merged result while the exposure panel is visible, else the
  // post-processing result (null before the first run) with the series size.
  unsigned short *getCurrentImage(int &width, int &height) const;
  // The master exposure's image with the series size.
  unsigned short *getMasterImage(int &width, int &height) const;
  // The post-processing result with its own size, only while the exposure
  // panel is hidden and a stack is current.
  unsigned short *getPostProcessingResult(int &width, int &height) const;
  // Builds the record's pixmap on the GUI thread (see CThreadSafePixmap);
  // returns once it is built. Requests of several threads are served one
  // after another.
  void createPixmapThreadSafe(CThreadSafePixmap *request);
  // The merge stage: the exposure panel is shown.
  bool mergeStageShown() const;
  // Makes current every item of the target-program combo box whose text is
  // the one stored in "selectedexternal.ini".
  void restoreSelectedExternalProgram();

  // ---- display refresh (display_refresh.cpp) ----
  // Histogram of `image`, or of the post-processing result when
  // fromStackResult, at width x height (-1, -1: natural size) into the
  // histogram dock or the view; its 32 x 28 form becomes the histogram
  // action's icon.
  void refreshHistogram(IExposure *image, bool fromStackResult, int width, int height, bool intoDock);
  void refreshCompareDock();

  // ---- run control (run_control.cpp) ----
  // Creates the series when there is none and copies the merge panel's
  // operator into it; false when the RAW development dialog shown for a new
  // series was not confirmed.
  bool prepareExposureSeries();
  // The merge progress window around a merge; true when it merged.
  bool runMerge(bool force);
  // Fits the view once after the first result of a project (not in batch mode).
  void fitPreviewAfterFirstResult();
  void rawDevelopment();
  // The post-processing update bracket: the outermost entry stops the presets
  // dock's preview timer, the outermost leave (leavePostProcessingUpdate)
  // starts it again.
  void enterPostProcessingUpdate();

  // ---- image files (image_files.cpp) ----
  // FreeImage with UTF-8 paths; see model/image_io.h. Any thread.
  static FIBITMAP *freeImageLoad(int format, const QString &path, int flags);
  static bool freeImageSave(int format, FIBITMAP *bitmap, const QString &path, int flags);
  static int freeImageGetFileType(const QString &path, int size = 0);
  static int freeImageGetFileTypeFromName(const QString &path);
  // The loading options' "automatische Drehung" applied (model/image_io.h);
  // a worker thread pins a LoadingOptionsScope first.
  FIBITMAP *applyExifOrientation(FIBITMAP *bitmap);
  // Filter texts last chosen in the image/series and the video open dialogs.
  QString lastFileFilter() const;
  void setLastFileFilter(const QString &filter);
  QString lastVideoFileFilter() const;
  void setLastVideoFileFilter(const QString &filter);
  // The diagnostic snapshot of an RGB48 image: a 24-bit JPEG, only for a
  // path ending in ".jpg"; failures are silent.
  static void saveRgb48AsJpeg(const QString &path, const unsigned short *image, int quality, int width, int height);

  // ---- results and exposures written (result_writers.cpp) ----
  // A linear RGBF result as ".hdr", ".exr" (half floats, uncompressed),
  // ".tif32" (32-bit TIFF with LZW, written as ".tif") or ".pfm"; any other
  // ending writes and reports nothing. The bitmap stays the caller's.
  // Outcomes go to progress step 4, or to `hooks` where given (the batch run
  // keeps them on its own step and in its report). True when written.
  bool saveHdrResult(const QString &path, int width, int height, FIBITMAP *bitmap,
                     const SResultWriteHooks *hooks = nullptr);
  // One exposure as an RGBA TIFF (".tif" 8 bits, ".tiff" 16 bits per
  // channel, uncompressed) with the master image's metadata; alpha is opaque
  // for exposure 0, else weight + manual weight clamped to 0..65535.
  void writeExposureImage(const QString &path, const unsigned short *image, const unsigned short *weights,
                          const short *manualWeights, int width, int height, int index, const QString &masterPath);
  // The master's metadata, profile, resolution (the series' master exposure's
  // when one is loaded) and the program tags onto a bitmap to be written.
  void copyMasterMetadata(FIBITMAP *master, FIBITMAP *target);
  void cloneIccProfile(FIBITMAP *source, FIBITMAP *target);
  static void setBitmapResolution(FIBITMAP *bitmap, int dpi);
  static void writeProgramTags(FIBITMAP *bitmap);
  static void setIptcTextTag(int model, FIBITMAP *bitmap, const char *key, const char *text);

  // ---- window state and interface reset (window_state.cpp) ----
  // Button sheet of the reset questions for the screen width.
  static QString resetQuestionButtonSheet(int screenWidth);
  // Path of "window.ini" in the per-user data folder.
  QString windowStatePath() const;
  // The default layout's window size for a screen: 0.8 of each side,
  // truncated.
  static QSize defaultWindowSize(const QRect &screen);
  // Top-left corner that centres the frame on the available area.
  static QPoint centredFramePosition(const QRect &frame, const QRect &available);


  // ---- start page, news and version check (start_page.cpp) ----
  void showUpdateInformation(bool fromMenu);
  void showForcedNews();
  // The version handling on downloaded bytes (what getDownloadedVersionText
  // does with the downloader's data).
  void handleDownloadedVersionText(const QByteArray &data);
  void handleDownloadedStatText(const QByteArray &data);
  void handleDownloadedWelcomeText(const QByteArray &data);
  // The maker's web site opened by the logo button: the homepage address,
  // with "https://" in front when it names no scheme.
  QString makerSiteUrl() const;
  // The logo button's icon and tooltip: the news when there are any, else
  // the maker's web site.
  void updateLogoButton();
  // Folder whose "settings/link_hdr.ini" is read; empty: the current folder.
  static void setLinkFileFolder(const QString &folder);

  // ---- accessors ----
  QString dataFolderPath() const { return m_sDataFolder; }
  // The maker's web address; the about window and the start page put it in
  // place of "CODE_HOMEPAGEURL".
  QString homepageUrl() const { return m_sHomepageUrl; }
  QString operatingSystemName() const { return m_sOSName; }
  QString openCLVersionText() const { return m_sOpenCLVersion; }
  QString startPageText() const { return m_sStartPageText; }
  bool isBareWindow() const { return m_bBare; }

  // ---- owned members ----
  QString m_sVideoFilter, m_sImageFilter, m_sResultFilter, m_s32BitFilter;
  QString m_sProjectFilter[2];
  FileDownloader *m_pVersionDownloader = nullptr;
  FileDownloader *m_pStatTextDownloader = nullptr;
  QString m_sUpdateMessage, m_sNewsText, m_sForcedNewsText, m_sVideoManualUrl, m_sNewsletterUrl;
  // A version file was downloaded in this run and its version read.
  bool m_bVersionChecked = false;
  int m_iForcedNewsInterval = 24;
  bool m_bForcedNewsShown = false;
  QString m_sWelcomeText, m_sStartPageText;
  QString m_sCaptionSuffix, m_sBrowserPage, m_sHomepageUrl;
  CExposureSeries *m_pCurrentSeries = nullptr;
  CPostProcessing *m_pCurrentPostProcessing = nullptr;
  HDRExposureDockWidget *m_pExposureSeriesDock = nullptr;
  HDROperatorDockWidget *m_pHDROperatorDock = nullptr;
  HDRExifDockwidget *m_pExifDock = nullptr;
  HDRHistogramDockWidget *m_pHistogramDock = nullptr;
  HDRPresetsDockWidget *m_pPresetsDockWidget = nullptr;
  HDRPostProcessingDockWidget *m_pPostProcessingDockWidget = nullptr;
  HDRInfoDockWidget *m_pInfoDockWidget = nullptr;
  HDRInfoDockWidget *m_pInfoDockWidgetStart = nullptr;
  HDRRAWDevelopmentWindow *m_pRAWDevelopmentWindow = nullptr;
  HDROptionsWindow *m_pOptionsWindow = nullptr;
  HDRBatchWindow *m_pBatchWindow = nullptr;
  // What the batch window asks of this window and its docks.
  std::unique_ptr<BatchHost> m_pBatchHost;

  HDRPresetCombineWindow *m_pPresetCombineWindow = nullptr;
  HDRWelcomeWindow *m_pWelcomeWindow = nullptr;
  HDRAboutWindow *m_pAboutWindow = nullptr;
  HDRShortcutWindow *m_pShortcutWindow = nullptr;
  HDRRawformatWindow *m_pRawformatWindow = nullptr;
  HDRTMStyleWindow *m_pTMStyleWindow = nullptr;
  HDRGrainDefaultWindow *m_pGrainDefaultWindow = nullptr;
  HDRGradientWindow *m_pGradientWindow = nullptr;
  HDRStyleSelectWindow *m_pStyleSelectWindow = nullptr;
  HDRPanoramaView *m_pPanoramaView = nullptr;
  HDRHistoryView *m_pHistoryView = nullptr;
  HDRAlgorithmBrowser *m_pAlgorithmBrowser = nullptr;
  HDRStatisticWindow *m_pStatisticWindow = nullptr;
  HDRBenchmarkWindow *m_pBenchmarkWindow = nullptr;
  CCropWindow *m_pCropWindow = nullptr;
  CCompareDockWidget *m_pCompareDock = nullptr;
  CGeometryPainter *m_pGeometryPainter = nullptr;
  CStencilPainter *m_pStencilPainter = nullptr;
  CSequencePlayer *m_pSequencePlayer = nullptr;
  CTextureSelector *m_pTextureSelector = nullptr;
  HDRTimelineDockWidget *m_pTimelineDock = nullptr;
  CRawModule *m_pRawModule = nullptr;
  CSelectivePainter *m_pSelectivePainter = nullptr;
  CColorModule *m_pColorModule = nullptr;
  CSRCompareWindow *m_pSRCompareWindow = nullptr;
  HDRStatistic *m_pHDRStatistic = nullptr;
  QStringList m_slOrvaloProgramNames, m_slOrvaloProgramPaths;
  CExposure *m_pDisplayedExposure = nullptr;
  bool m_bDisplayedAsColour = false;
  HDRImagePreview *m_pImagePreview = nullptr;
  QString m_sProjectPath;
  QString m_sPluginInputPath, m_sPluginOutputPath, m_sImportApplication, m_sModeText;
  QRect m_NormalGeometry;
  bool m_bWasMaximized = false;
  std::array<bool, 11> m_bVisibleBeforeFullscreen{};
  std::array<bool, 8> m_bEnabledBeforeFullscreen{};
  int m_iUndoLevel = -1;
  int m_iUndoLevelMax = -1;
  // The results since the last undo point: set to 2 by every undo point and
  // to 0 by a project reset, raised by 1 by every merge, preview refresh,
  // post-processing slider press and pipeline run of this window. The
  // timeline's load button takes a point of the work on screen first when
  // it is above 3 (timeline_dock.cpp).
  int m_iResultsSinceUndo = 0;
  // A new result of this window, on the GUI thread: raises the count above
  // and, once it is above 2, clears the timeline's highlights. Returns the
  // new count.
  int countResultSinceUndo();
  bool m_bWritingUndo = false;
  // Set while a save computes the result on screen at the other size (the
  // full-size recompute in preview mode and the way back): the same work at
  // another size, so the merge and the post-processing run neither mark the
  // project changed nor count as a new result.
  bool m_bResizingResultForSave = false;
  int m_iSaveMode = 8;
  int m_iWelcomeShown = 0;
  bool m_bSystemTexturesLoaded = false;
  // Opening images: the replacement warning and the batch information box
  // are shown until accepted once in a run.
  static bool s_bReplaceWarning;
  static bool s_bBatchInfoBox;
  // The video-frame import warns until accepted once in a run.
  static bool s_bVideoWarning;
  // The video converter beside the program ("ffmpeg/ffmpeg") or else on the
  // search path; empty when there is none.
  static QString videoConverterPath();
  void runBatchWindow(bool browser, bool hdr32);
  double m_dConstructionEndStamp = 0.0;
  QString m_sDataFolder;
  QString m_sHomePath;
  bool m_bPendingFit = true;
  bool m_bExampleProject = false;
  AddonTable m_Addons{};
  // The program's own content ("addons/base.praddon" of the program folder,
  // read by loadAddons): its texture groups load like an add-on's.
  AddonRecord m_BaseContent{};
  // Descriptor file names imported and removed during this run.
  QStringList m_slActivatedAddons, m_slDeactivatedAddons;
  QString m_sOSName;
  QString m_sOpenCLVersion;
  quint32 m_uStartTime = 0;
  quint32 m_uCloseTime = 0;
  bool m_bVideoLoaded = false;
  QString m_sVideoFilePath;
  // The video the current series was taken from; empty otherwise.
  QString videoFilePath() const { return m_sVideoFilePath; }
  // Set by the project reader after a complete, successful read; the recovery
  // files are removed only then.
  bool m_bLastProjectLoadOk = false;
  // Texts of the filter-plug-in hand-over: source path, export file, mode
  // text (m_sModeText), import path, export path.
  QString m_sPluginSourcePath, m_sPluginExportFile;
  // The pixmap hand-over: one pending request at a time (m_PixmapRequestMutex
  // held by the asking thread), its done flag under m_PixmapMutex.
  CThreadSafePixmap *m_pPendingPixmap = nullptr;
  bool m_bPixmapDone = false;
  QMutex m_PixmapRequestMutex;
  // What the series' merge asks of this window (installed while it lives).
  MergeMainWindowHost *m_pMergeHost = nullptr;
  QMutex m_PixmapMutex;
  QWaitCondition m_PixmapCondition;

 signals:
  void CreatePixmapThreadSafeSignal();

 public slots:
  // The file's bitmap by content, else by name: JPEG with JPEG_ACCURATE,
  // RAW linear; with the loading options' "Kameradislay Anpassung" and a
  // pointer, the average luminance (0..1) of a RAW file's embedded preview,
  // else -1. No EXIF rotation here (callers apply applyExifOrientation).
  // Null when the file cannot be read.
  FIBITMAP *LoadImageToFiBitmap(QString path, float *previewLuminance);
  // Part of close handling.
  void exit();
  void forceExit();
  // Style menus.
  void styleSheetActClicked();
  // Tone-mapping style question.
  void setDefaultTonemappingStyleMode();
  void showInitialTonemappingStyleModeWindow();
  void showInitialTonemappingStyleModeWindowFromMenu();
  void resetTMSTyleSettings();
  void help();
  // Launchers, docks and info (the launcher part owns most of these).
  void showInfoClicked();
  void showInfoClickedExternal(bool on);
  void infoDockClosed();
  void exifDockClosed();
  void histogramDockClosed();
  void OnCompareWindowClosed();
  void OnTimelineWindowClosed();
  void OnTimelineWindowAct();
  void OnCompareWindowAct();
  void sequencePlayer();
  void panoramaView();
  void benchmark();
  void about();
  void shortcut();
  void rawformat();
  void showExifClicked();
  void showHistogramClicked();
  void showFullscreenClicked();
  void frameColorClicked(bool on);
  void presetCombineClicked();
  void dockVisibilityChanged(bool visible);
  // Project, undo, history, start page.
  bool newProjectFromAction();
  void openProjectFromAction(QString path);
  void openProjectFromAction();
  void openProject(QString path);
  void openProject();
  void saveProject();
  void saveProjectAs();
  void saveProjectUndo();
  void exampleProject();
  void setUndo();
  void getUndo();
  void historyShow();
  void homepage();
  void videomanual();
  void newsletter();
  void statistic();
  void updateCheckOnMenu();
  void talvernLogo();
  void getDownloadedVersionText();
  void getDownloadedStatText();
  void resetWindowState();
  void properties();
  void highlightPostProcessingDockWidget();
  void highlightPresetsDockWidget();
  void OpenHomepage() { homepage(); }
  void getDownloadedText();
  void getDownloadedWelcomeText();
  void showWelcomeWindow();
  void resetInterfaceSettings();
  void resetGfxCalcSettings();
  // Input, output and pipeline control.
  void loadImageFromAction(QString FilePath, bool bForceNewProject);
  void loadImageFromAction(QString FilePath) { loadImageFromAction(FilePath, true); }
  void loadImageFromAction() { loadImageFromAction(QString(), true); }
  void loadExposureLatitudeFromAction(QStringList FilePaths, bool bForceNewProject);
  void loadExposureLatitudeFromAction(QStringList FilePaths) { loadExposureLatitudeFromAction(FilePaths, true); }
  void loadExposureLatitudeFromAction() { loadExposureLatitudeFromAction(QStringList(), true); }
  void loadReplaceImageFromAction();
  void exposureSeriesBrowse();
  void batchProcessing();
  void batchProcessingHDR32();
  void loadAndStackImages();
  void saveResultImage();
  void printResultImage();
  void clipboardResultImage();
  void sendResultImageToOrvalo();
  void SelectedOrvaloComboBoxChanged(int index);
  void sendResultImageToAction();
  void sendResultImageToNoAction(int number);
  void exportExposureSeries();
  void exportExposureSeries(QString path);
  // Asks for count, range and method and writes that many exposures made
  // from the current result beside `path` (empty: asked for).
  void createExposureSeries(QString path);
  void createExposureSeries() { createExposureSeries(QString()); }
  void editExposureLatitude();
  void editWeightMapsAction();
  void editWeightMapsAction(bool bToolBarPaintVisible);
  void editWeightMaps();
  void editWeightMaps(bool bToolBarPaintVisible);
  void paintDeGhostFull();
  void paintEraseFull();
  void paintBrush();
  void paintSoften();
  void paintFlat();
  void paintErase();
  void paintStamp();
  void paintColorSelect();
  void paintSizeSelect();
  void paintSizePlusMinus();
  void paintPanoramaClicked();
  // Painting ends: every tool and the stamp unchecked.
  void weightDrawQuit();
  // Applies a finished stroke (label points, brush size in full-size pixels,
  // opacity) to the manual weight maps and recomputes the merge
  // (weight_strokes.cpp).
  void weightDrawEnded(QVarLengthArray<QPoint> points, float brushSize, float opacity);
  // Opens the RAW adjustment module on the series.
  void rawModule();
  void postProcessing();
  void rawDevelopmentActionClicked();
  void receiveMessage(QString message);
  void weightColorSelected();
  void activateExposure(CExposure *exposure, bool on);
  void globalWeightChanged(CExposure *exposure, float weight);
  void synExposureValueChanged(CExposure *exposure, float value);
  void syntheticExposure(CExposure *exposure);
  void deleteExposure(CExposure *exposure);
  void displayExposureColour(CExposure *exposure);
  void displayExposureWeightmap(CExposure *exposure);
  void updateHistogram();
  void showHistogram();
  void updateCurrentPostProcessing();
  // updateCurrentPostProcessing with the current stack marked for a rerun
  // although nothing in it changed (its source did); the mark is taken off
  // again afterwards.
  void forcedPostProcessingRerun();
  void updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *box);
  void updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *box, bool preview);
  // A preset's stack is about to go with its box: no window holds it any more.
  void presetStackRemoved(CPostProcessing *stack);
  void previewModeToggled(bool on);
  void refreshClicked();
  void operatorUpdated();
  void operatorUpdatedForced();
  void showResultImage();
  void CreatePixmapThreadSafeSlot();
  void showLimitsClicked();
  void showHeatmapClicked();
  void geometryClicked();
  void Mirror();
  void Flip();
  void RotateLeft();
  void RotateRight();
  void OnImageCrop();
  qint32 CalcCropRectCoordsFromCropData(SCropData *CropData, qint32 *x1, qint32 *x2, qint32 *y1, qint32 *y2);
  void CropExposureSeriesFromCropData(SCropData *CropData);
  void realTimeModeToggled(bool bEnabled);
  void alignScrollClicked();
  void alignRotateClicked();
  void alignZoomClicked();
  void alignDetailClicked();
  void alignMikroClicked();
  void weightSliderUpdated();
  void brushOpacitySliderUpdated();
  void brushSliderUpdated();
  // A video's frames, thinned by a chosen step, opened as a series.
  void loadVideoExposureLatitudeFromAction(bool bForceNewProject);
  void loadVideoExposureLatitudeFromAction() { loadVideoExposureLatitudeFromAction(true); }
  // Add-ons.
  void importAddonClicked();
  void removeAddonClicked();
  void infoAddonClicked();
  void menuAddonClicked();

 public:
  // Installed on the application object: sees every event of every object.
  bool eventFilter(QObject *object, QEvent *event) override;

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Accepts drags of local files only.
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 private:
  void logStep(double stamp, const char *text);
  int runAIMaskCommand(bool sky, int width, int height, unsigned short *mask);
  void keepStartTime();
  void offerRecoveryProject(QString &startArguments, bool &asked, bool &accepted);
  void finishRecoveryProject(bool asked, bool accepted);
  void startDownloads();
  QAction *makeAction(const char *name, const char *icon, const QString &text);
  // Project saves that report whether the file was written.
  bool saveProjectWritten(bool showExampleRefusal);
  bool saveProjectAsWritten();
  // Both parts of the undo point exist and its file passes the version test.
  bool undoPointUsable(int level) const;
  void showProjectMessage(QMessageBox::Icon icon, const QString &title, const QString &text);
  // Display refresh helpers (display_refresh.cpp).
  QPixmap seriesResultPixmap();
  void showOnPreview(const QPixmap &pixmap);
  void histogramIntoDock(IExposure *image);
  int histogramLabelWidth() const;
  int histogramLabelHeight() const;
  std::array<QAction *, 17> resultActions() const;
  void displayExposure(CExposure *exposure, bool colour);
  // Run control helpers (run_control.cpp).
  void boxPreview(CPostProcessing *stack, HDRPresetGroupBox *box, const unsigned short *source, int width,
                  int height);
  // False when the run was cancelled or could not start (no series result;
  // no memory for the result, which a critical message box says).
  bool mainRun(CPostProcessing *stack);
  void showStackResult();
  int postProcessingSteps() const;
  void openPostProcessingSteps();
  void connectRunControl();
  void disconnectRunControl();
  // Adds 1 to the usage counter (when the statistics exist) and passes the
  // event code; either may be null.
  void countUse(const char *counter, const char *eventCode);
  // Mirror (0), flip (1), rotate left (2) or right (3) of the series and the
  // painter's masks, then the recompute.
  void runSeriesGeometry(int operation);
  // Sending helpers (result_send.cpp).
  void showExportRefusal();
  void showExportError(const QString &text);
  QString sendExtension() const;
  bool sendUsesOriginalPath() const;
  bool writeExportFile(const QString &target);
  // Animation helpers (animation_export.cpp).
  struct SAnimationSource {
    int exposures = 0;
    const unsigned short *result = nullptr;
    int width = 0, height = 0;
  };
  bool animationSource(SAnimationSource *source);
  QString exportStartFolder() const;
  bool writeAnimationFrames(const SAnimationSource &source, int frameCount, const QString &folder, int quality,
                            int masterMetadata, int frameWidth, const SCropData *crop, bool movie,
                            QStringList *written);

  bool m_bBare = false;
  QString m_sStartArguments;
  QWidgetAction *m_pLogoWidgetAction = nullptr;
  QWidgetAction *m_pOrvaloWidgetAction = nullptr;
  QList<QPair<QString, QAction *>> m_Actions;
};

// The single main window; set first thing in its constructor.
extern HDRMainWindow *g_pMainWindow;

// The window's host for the batch window (gui/mainwindow/batch_host.cpp).
std::unique_ptr<BatchHost> MakeBatchHost(HDRMainWindow &window);

// "000100200_" and the current UTC time in milliseconds since 1970.
QString GetProgramID();
// True when b, lower-cased, sorts before a, lower-cased (descending order).
bool CaseInsensitiveDescending(const QString &a, const QString &b);

// What the title reads of a series; the series model provides it.
struct SSeriesTitleInfo {
  bool hasMaster = false;
  QString masterPath;
  int exposureCount = 0;
};
SSeriesTitleInfo SeriesTitleInfo(const CExposureSeries *series);
// Deletes a series through its virtual destructor.
void DeleteSeries(CExposureSeries *series);
