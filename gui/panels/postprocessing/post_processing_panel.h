#pragma once
// The operator side of the post-processing panel: the catalogue of operators
// read from the operator definitions, one parameter page per operator, the
// tone-mapping and post-processing catalogue lists with their filters, the
// list of applied operators with its header counters, the editing-mode
// buttons and the radar ("Lupe") section.
//
// The catalogue index of an operator is its position in reading order over
// all definition documents; it addresses m_catalogueItems,
// m_catalogueOperators, m_operatorPages and page i of m_pParameterPages
// alike. Nothing of it is removed while the panel lives.
//
// Parameter slots of a stack operator follow the page lists by kind, not the
// order of the controls in the document: sliders, positions, lines, splines,
// colours, combos, geometries, each kind in document order, hidden controls
// included (see templateSlots()).

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/postprocessing/catalogue_list_widgets.h"
#include "gui/panels/postprocessing/operator_definitions.h"

class HDRCollapsible;
class HDRPositionPicker;
class HDRSlider;
class CExposureSeries;
class QCheckBox;
class QComboBox;
class QDomDocument;
class QDomElement;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class _QListWidget;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

// The widgets of one parameter page, by kind; entry j of a list belongs to
// the j-th element of that kind in the operator's definition. Lists 0/1,
// 2/3 and 8..13 run in parallel. The lists do not own the widgets.
struct SOperatorPage {
  QList<GUI::CComboBox *> comboBoxes;             // blend-mode combo per `combo`
  QList<GUI::CDoubleSpinBox *> opacitySpinBoxes;  // opacity per `combo`
  QList<HDRSlider *> sliders;
  QList<GUI::CPushButton *> sliderButtons;        // texture or real-time preview button
  QList<HDRPositionPicker *> positionPickers;
  QList<HDRPositionPicker *> linePickers;
  QList<HDRPositionPicker *> colorPickers;
  QList<HDRPositionPicker *> splinePickers;
  QList<HDRPositionPicker *> geometryPickers;
  // Per `geometry`; null when the element is not shown.
  QList<GUI::CPushButton *> geometryEditButtons;
  QList<GUI::CPushButton *> geometryCopyButtons;
  QList<GUI::CPushButton *> geometryPasteButtons;
  QList<GUI::CPushButton *> geometryClearButtons;
  QList<GUI::CPushButton *> geometryPresetButtons;
  // Set until the page's controls exist: they are made the first time the
  // page is shown or asked for (HDRPostProcessingPanel::operatorPage).
  std::function<void()> build;
};

// The radar image: a label that reports a mouse press after its own handling.
class _QRadarLabel : public QLabel {
  Q_OBJECT
 public:
  explicit _QRadarLabel(QWidget *parent) : QLabel(parent) {}
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
};

// One run of a variants browser: an 8-bit RGB image per computed variant
// (null where the buffer could not be had), its size and caption, and the
// variant of the choice before the run (-1 when none of them).
struct SVariantBrowserRun {
  QList<const unsigned char *> images;
  QList<QSize> sizes;
  QStringList captions;
  int reference = -1;
};

class HDRPostProcessingPanel : public QWidget {
  Q_OBJECT
 public:
  // mainWindow, when given, receives the highlight requests of the lists
  // and buttons (its slot highlightPostProcessingDockWidget()).
  explicit HDRPostProcessingPanel(QWidget *parent, QObject *mainWindow = nullptr);
  ~HDRPostProcessingPanel() override;
  // Where the highlight requests go; set before the areas are built.
  void setMainWindow(QObject *mainWindow) { m_pMainWindow = mainWindow; }

  // ---- Operator definitions and catalogue (operator_catalogue.cpp) ----
  // Reads the definitions document of every loaded add-on slot 0..127 in
  // ascending order into the catalogue, after the embedded one.
  struct SAddonTable {
    std::function<bool(int)> isAddonLoaded;
    std::function<QString(int)> addonName;  // the slot's "Addon/ppxml" text
  };
  void readAddonDefinitions(const QString &dataFolder, const SAddonTable &addons);
  // Whether a definition of the kernel was read, whatever the letter case.
  bool isKernelLoaded(QString kernel) const;
  // Appends the operators one document defines to the catalogue, with their
  // items, template records and pages; ends with the timing report.
  // Texts of add-on documents are escaped where they go into rich text.
  void AddEffectsToStackedWidget(QDomDocument document, bool fromAddon = false);
  // Hands every catalogue item to the tone-mapping or post-processing list,
  // per type in order of first appearance, names sorted case-insensitively.
  void AddEffectsToListWidgets();
  // Log lines (parse errors, timing, refusals) go here instead of stdout.
  void setLogSink(PPOperators::LogSink sink) { m_LogSink = std::move(sink); }

  // The slots a new stack operator of catalogue index k starts with (kind in
  // element 0, then the page's defaults); empty for an index out of range.
  COperatorParameters templateSlots(int k);

  // ---- Lookup, headers, texture button (catalogue_lists.cpp) ----
  // Catalogue index of the first item carrying the kernel hash; -1 when no
  // item does (callers then show no page, template or tooltip).
  int findOperatorIndex(unsigned hash) const;
  int findStackOperatorIndex(int row) const;
  void updateListHeader();

  // ---- Filtering and captions ----
  void refreshLayerEffectCaptions();
  void GetLayerEffectText(QListWidgetItem *entry, int code);
  // The stack the applied list shows; not owned.
  void setPostProcessing(CPostProcessing *stack) { m_pPostProcessing = stack; }
  CPostProcessing *postProcessing() const { return m_pPostProcessing; }

  // The high byte of every sample of an RGB48 image, in a buffer of
  // width x height x 3 bytes the caller frees; null without an image or
  // memory.
  static unsigned char *eightBitCopy(const unsigned short *image, int width, int height);
  // The most variants one browser run shows.
  static constexpr int kMaxBrowserVariants = 512;

  // ---- Geometry sets (geometry_editing.cpp) ----
  // The sets of gradient preset 0..87 (one set, two for 72..87), each as
  // direction, half width, half height, sharpness, shape exponent,
  // strength, centre x, centre y; empty for any other number.
  static constexpr int kGradientPresets = 88;
  static QList<std::array<float, 8>> gradientPreset(int preset);

  // ---- Radar (radar_area.cpp) ----
  // Stores a new position (fractions of the image, scaled by the engine's
  // picture-size divisor and clamped; ignored while locked, for x < 0 or
  // y <= 0), records it as the last position whatever it is, then redraws.
  void updateRadar(float x, float y);
  void resetRadarState();
  int radarMode() const { return m_iRadarMode; }
  float radarActualX() const { return m_fRadarActualX; }
  float radarActualY() const { return m_fRadarActualY; }
  float radarLastX() const { return m_fRadarLastX; }
  float radarLastY() const { return m_fRadarLastY; }
  bool radarLocked() const { return m_bRadarLocked; }
  void setRadarLocked(bool locked) { m_bRadarLocked = locked; }
  void setRadarToolTip(const QString &text);

  // ---- Members the rest of the panel works with ----
  QList<QListWidgetItem *> m_catalogueItems;
  QList<SPostProcessingOperator> m_catalogueOperators;
  // The page record of catalogue index k, its controls made first if they
  // do not exist yet. Every reader of a page goes through here.
  SOperatorPage &operatorPage(int k);
  int operatorPageCount() const { return static_cast<int>(m_operatorPages.size()); }
  QList<SOperatorPage> m_operatorPages;
  QStackedWidget *m_pParameterPages = nullptr;
  QStringList m_kernelNames;
  QStringList m_typeNames;
  QHash<QString, QList<QListWidgetItem *>> m_itemsByType;

  // Catalogue lists and their sections (catalogue_sections.cpp).
  HDRTonemappingListWidget *m_pTonemappingList = nullptr;
  HDRPostProcessListWidget *m_pPostProcessList = nullptr;
  HDRCollapsible *m_pTonemappingSection = nullptr;
  HDRCollapsible *m_pPostProcessSection = nullptr;
  // Category buttons, never shown: they hold the category filter and are
  // clicked through the post-processing list's menu. In type-code order 1..8
  // (enhance, geometry, exposure, color, smooth, artwork, mask, ai); index 0
  // unused.
  QPushButton *m_pTypeButtons[9] = {};
  QPushButton *m_pPanoramaButton = nullptr;
  GUI::CPushButton *m_pAllTypesButton = nullptr;
  GUI::CPushButton *m_pNoTypesButton = nullptr;
  QHBoxLayout *m_pTypeButtonRow = nullptr;  // installed in no widget; owned here
  GUI::CLineEdit *m_pSearchLineEdit = nullptr;
  GUI::CPushButton *m_pImportanceButtons[4] = {};    // All, 1, 2, 3
  GUI::CPushButton *m_pTMImportanceButtons[4] = {};  // All, 1, 2, 3 (shown as All, 3, 1, 2)
  // Applied operators (applied_list.cpp).
  _QListWidget *m_pStackList = nullptr;
  QGroupBox *m_pStackGroup = nullptr;
  int m_iChoosenFilterRows = 30;
  QCheckBox *m_pPanoramaModeCheckBox = nullptr;
  GUI::CPushButton *m_pCopyToOriginalButton = nullptr;
  GUI::CPushButton *m_pTransferFusionButton = nullptr;
  GUI::CPushButton *m_pTransferImageButton = nullptr;
  GUI::CPushButton *m_pTransferMaskButton = nullptr;
  // Editing mode.
  GUI::CPushButton *m_pFinishButton = nullptr;
  GUI::CPushButton *m_pExpertButton = nullptr;
  // Radar.
  HDRCollapsible *m_pRadarSection = nullptr;
  GUI::CPushButton *m_pRadarWindowButton = nullptr;
  _QRadarLabel *m_pRadarLabel = nullptr;

 public slots:
  // Clicks the All category button: every category shown (project reset and
  // the end of reading the definitions).
  void resetCategoryFilter();
  void panoramaModeClicked();
  void radiusDisplayClicked();
  void removeFilterButtonMargins();
  // Fills a network slot of the engine from a model description file and
  // its weights (network_models.cpp).
  void ImportNNFromPathToAIBuffer(QString path, int slot);
  // Appends the 109 rows of the blend-mode list (89 methods, 20 separators)
  // to box; neither clears nor selects. A null box is ignored.
  static void FillBlendModeComboBox(QComboBox *box);
  // Buttons of the box whose work belongs to the rest of the panel (the
  // dock answers the hooks below).
  void copyToOriginalClicked() { copyResultToSource(); }
  void selectivePainterOpenTransferFusion() { transferToSelectivePainter(eTRANSFER_FUSION); }
  void selectivePainterOpenTransferImage() { transferToSelectivePainter(eTRANSFER_IMAGE); }
  void selectivePainterOpenTransferMask() { transferToSelectivePainter(eTRANSFER_MASK); }

  void textureButtonPressed();
  void modeButtonClicked();
  void finishModeButtonClicked();
  void updateFilterList();
  void updateFilterTMList();
  void filterButtonClicked();
  void filterImportanceButtonClicked();
  void filterTMImportanceButtonClicked();
  void listItemEntered(QListWidgetItem *entry);
  void RadarLabelClicked();
  void RadarWindowButtonClicked() { radarCompareRequested(); }

  // Renders the result once per blend mode of the current page's first
  // combo box and applies the variant picked in the browser
  // (layer_mode_browser.cpp).
  void layermodeTypBrowserButtonClicked();
  // The edit, preset, copy, paste and clear buttons of a page's geometry
  // row, told apart by the sender (geometry_editing.cpp).
  void geometryButtonPressed();

  // ---- Editing the attached stack (stack_editing.cpp) ----
  // Entry i of the applied list is operator i of the stack, its tick the
  // operator's bActive. Without an attached stack every edit is refused.
  // Appends an entry for an operator already in the stack.
  QListWidgetItem *addOperator(QListWidgetItem *item, bool select = true);
  // Appends a new operator with the catalogue's defaults.
  QListWidgetItem *addNewOperator(QListWidgetItem *item);
  // Appends a ticked copy of an applied operator; null when refused.
  QListWidgetItem *copyOperator(QListWidgetItem *item);
  void removeOperator(QListWidgetItem *item);
  void removeAllOperators();
  void clearOperatorStack();
  void operatorItemChanged(QListWidgetItem *item);
  void operatorOrderChanged();
  void choosenFilterButtonClicked();

  // ---- Page and record in step, real-time sweep (page_sync.cpp, realtime_sweep.cpp) ----
  void selectOperator(int row);
  void resetOperator(QListWidgetItem *item);
  void parameterValueChanged();
  void opactiySpinBoxValueChanged();
  void sliderButtonPressed();

 signals:
  // The attached stack wants recomputing (its changed flag tells whether it reruns).
  void updateCurrentPostProcessing();
  // An operator that cannot work here was added: the text says why
  // (operator_availability.h), for the info area.
  void unavailableNotice(const QString &text);

 public:
  // Shows the stack's operators in the applied list and binds the pickers
  // to it; the stack is not owned.
  void attachStack(CPostProcessing *stack, CExposureSeries *series);
  // Whether the applied entry's operator is missing from the catalogue.
  static bool isUnavailableEntry(const QListWidgetItem *entry);
  // Greys the catalogue entries of operators whose model file (or, once
  // the texture library is loaded, every texture) is missing, with a
  // tooltip naming the file and where it is looked for, and gives the
  // others their normal look back (operator_availability_marks.cpp).
  void refreshOperatorAvailability(bool texturesLoaded, const QString &textureFolder);
  // Why the catalogue entry's operator cannot work; empty when it can.
  static QString unavailableText(const QListWidgetItem *entry);

  // Ticks of the applied list as last seen, one per entry.
  QList<bool> m_checkStates;
  // Activation buttons of the applied list (never shown: the list's menu
  // clicks them) and the radius-display switch.
  GUI::CPushButton *m_pAllActiveButton = nullptr;
  GUI::CPushButton *m_pUpToSelectedButton = nullptr;
  GUI::CPushButton *m_pOnlySelectedButton = nullptr;
  GUI::CPushButton *m_pAllInactiveButton = nullptr;
  GUI::CPushButton *m_pRadiusDisplayButton = nullptr;

 protected:
  // A panel whose areas the owner builds itself, step by step.
  struct SDeferAreas {};
  HDRPostProcessingPanel(QWidget *parent, SDeferAreas);
  void InitializeEditingMode();
  void InitializeTonemappingPostprocessList();
  void InitializeFilterStack();
  void InitializeRadarLabel();
  QVBoxLayout *mainLayout() const { return m_pMainLayout; }
  // Where the mode row (and the dock's area tool bar) go: the panel's own
  // column unless an owner keeps them in a fixed header above it.
  QVBoxLayout *headerLayout() const { return m_pHeaderLayout != nullptr ? m_pHeaderLayout : m_pMainLayout; }
  void setHeaderLayout(QVBoxLayout *layout) { m_pHeaderLayout = layout; }

  // Services of the main window the editing relies on; the dock answers them.
  virtual bool previewModeOn() const;
  // Toggles the preview's preview-mode button (which recomputes).
  virtual void togglePreviewMode();
  // The caption shown over the image during a sweep (empty: none).
  virtual void showRealtimeCaption(const QString &text);
  virtual void repaintPreview() {}
  // Sizes the widget that scrolls the panel to the panel's contents after a
  // page change.
  virtual void fitContentToPage() {}
  // The radar's state changed: the owner redraws its picture.
  virtual void radarChanged() {}
  // The compare button was clicked.
  virtual void radarCompareRequested() {}
  virtual void markProjectModified() {}
  virtual void addStatistic(const char *counter);
  // The engine clock the sweep's frame budget is measured with.
  virtual double clockStamp() const;
  virtual double millisecondsSince(double stamp) const;
  // Sets the stack's changed flag (and the live-update flag) and asks for a recompute.
  void recompute(bool live = false);

  // What the transfer buttons hand to the selective painter: the series'
  // merged image, the image shown, or a grey mask of the image shown.
  enum ETransfer { eTRANSFER_FUSION, eTRANSFER_IMAGE, eTRANSFER_MASK };
  virtual void copyResultToSource() {}
  // 32 geometry sets of 8 floats, shared by every page.
  virtual float *geometryClipboard();
  // The geometry painter on the picker's sets: 1 when the user accepted.
  virtual int runGeometryPainter(HDRPositionPicker *picker, const QString &operatorName);
  // The gradient chooser: the chosen preset, negative without a choice.
  virtual int runGradientChooser();
  // The image view's zoom and scroll, the presets dock's previews, the image
  // shown (RGB48; null when none) and the variants browser (the chosen
  // entry, -1 without a choice, -2 when a project reset closed it).
  virtual void saveViewState() {}
  virtual void restoreViewState() {}
  virtual void stopPresetPreviews() {}
  virtual const unsigned short *currentImage(int &width, int &height);
  virtual int runVariantBrowser(const SVariantBrowserRun &run);
  virtual void transferToSelectivePainter(ETransfer) {}
  // Steps of the rest of the panel, called where these areas need them.
  virtual void SetupDockWidgetByMode() {}
  virtual void ApplyToolbarState() {}
  virtual void RecalcExpertInfoArea() {}
  // The texture chooser for a slider: the chosen slot, or a negative number
  // when nothing was chosen. Without the chooser the present value stays.
  virtual int selectTextureForSlider(HDRSlider *slider);
  // Recomputes the merge of the current series, forced (panorama mode
  // changes how the merge treats the image edges).
  virtual void recomputeMerge();

 private:
  void connectStackEditing();
  QListWidgetItem *appendEntry(QListWidgetItem *item);
  void rebuildCheckStates();
  bool confirmRemoval(const QString &title, const QString &text);
  void loadPage(int pageIndex, const SPostProcessingOperator &op, bool *hasRadius);
  int pageOfRow(int row) const;
  // Connects signal of source to the main window's highlight slot, when it has one.
  void connectHighlight(QObject *source, const char *signal);
  void addOperator(const QDomElement &element, int type, bool fromAddon, double *phaseMs, int *phaseCount);
  void buildOperatorPage(int k, QGroupBox *page, const QDomElement &element, bool fromAddon);
  QString tooltip(const QDomElement &element, bool fromAddon) const;
  bool catalogueTooltip(unsigned hash, QString *text) const;
  int screenTier() const;
  // Every page's paste buttons enabled, then the picker's sets into the clipboard.
  void copyGeometrySets(HDRPositionPicker *picker);
  float m_panelGeometryClipboard[256] = {};
  bool m_bGeometrySetsCopied = false;
  // The stack the pickers of the built pages work on (attachStack).
  CPostProcessing *m_pPickerStack = nullptr;

  QVBoxLayout *m_pMainLayout = nullptr;
  QVBoxLayout *m_pHeaderLayout = nullptr;
  QObject *m_pMainWindow = nullptr;
  CPostProcessing *m_pPostProcessing = nullptr;
  PPOperators::LogSink m_LogSink;

  int m_iRadarMode = 0;
  float m_fRadarActualX = 0.5f;
  float m_fRadarActualY = 0.5f;
  bool m_bRadarLocked = false;
  float m_fRadarLastX = 0.5f;
  float m_fRadarLastY = 0.5f;
};
