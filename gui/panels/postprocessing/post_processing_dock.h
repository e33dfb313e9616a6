#pragma once
// The post-processing panel of the main window: a dock that builds the
// panel's areas in a fixed order (timing each step on standard output),
// reads the operator definitions into the catalogue, and shows the operator
// stack attached to it. It is a project participant and the one
// process-wide post-processing panel (g_pPostProcessingDock).
//
// The assistant areas (optimizer, grain, virtual detail, focus peaking,
// film types, colour tones, structure, grey conversion, light effect, smart
// colour space) live in gui/panels/assistants/.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/kernel_catalogue.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/dock_dialog_base.h"
#include "model/project_registry.h"

#include <atomic>
#include <vector>

class CExposureSeries;
class CPostProcessing;
class HDROperatorDockWidget;
class HDRPositionPicker;
class HDRSlider;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QShowEvent;
class QPushButton;

class HDRPostProcessingDockWidget;
namespace FilmTypes {
struct SList;
}

// The operator side of the panel inside the dock; it reaches the main window
// for what the stack editing needs of it.
class HDRPostProcessingDockPanel : public HDRPostProcessingPanel {
  Q_OBJECT
 public:
  HDRPostProcessingDockPanel(QWidget *parent, HDRPostProcessingDockWidget *dock)
      : HDRPostProcessingPanel(parent, SDeferAreas()), m_pDock(dock) {}
  using HDRPostProcessingPanel::InitializeEditingMode;
  using HDRPostProcessingPanel::InitializeFilterStack;
  using HDRPostProcessingPanel::InitializeRadarLabel;
  using HDRPostProcessingPanel::InitializeTonemappingPostprocessList;
  using HDRPostProcessingPanel::headerLayout;
  using HDRPostProcessingPanel::mainLayout;
  using HDRPostProcessingPanel::setHeaderLayout;
  // The mode, tool-bar and information-assistant steps are the dock's.
  void SetupDockWidgetByMode() override;
  void ApplyToolbarState() override;
  void RecalcExpertInfoArea() override;

 protected:
  void copyResultToSource() override;
  float *geometryClipboard() override;
  int runGeometryPainter(HDRPositionPicker *picker, const QString &operatorName) override;
  int runGradientChooser() override;
  void transferToSelectivePainter(ETransfer kind) override;
  void saveViewState() override;
  void restoreViewState() override;
  void stopPresetPreviews() override;
  const unsigned short *currentImage(int &width, int &height) override;
  int runVariantBrowser(const SVariantBrowserRun &run) override;
  bool previewModeOn() const override;
  void togglePreviewMode() override;
  void showRealtimeCaption(const QString &text) override;
  void repaintPreview() override;
  void fitContentToPage() override;
  void markProjectModified() override;
  void radarChanged() override;
  void radarCompareRequested() override;

 private:
  HDRPostProcessingDockWidget *m_pDock;
};

class HDRPostProcessingDockWidget : public HDRDockWidget,
                                    public IProject,
                                    public IKnownKernelCatalogue,
                                    public IFinishingPanel {
  Q_OBJECT
  // The panel inside reaches the main window through the dock's services.
  friend class HDRPostProcessingDockPanel;

 public:
  HDRPostProcessingDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  ~HDRPostProcessingDockWidget() override;

  // The help text: the same in both modes.
  void infoText(QString &text) override;
  // Writes every "PostProcessingDock/" key in its fixed order
  // (project_state.cpp); the data folder is not used.
  void SaveProject(QSettings &settings, const QString &dataFolder) override;
  void LoadProject(QSettings &settings, const QString &dataFolder) override;
  bool containsKernel(const QString &kernel) const override;

  // ---- What the finishing stages of a run read of the assistant areas
  // (finishing_panel_link.cpp); the dock is the registered panel while it
  // is the newest one alive ----
  SFilmSettings filmSettings() const override;
  bool filmTypeValues(int filmIndex, SFilmTypeValues *values) const override;
  SOptimizerSettings optimizerSettings() const override;
  void reportOptimizerValue(EOptimizerStep step, float measured) override;
  SVirtualDetailSettings virtualDetailSettings() const override;
  SGrainSettings grainSettings() const override;
  bool focusPeakingOn() const override { return isFocusPeakingChecked(); }
  float focusPeakingSensitivity() const override { return focusPeakingValue(); }
  void refreshFocusPeakingPreview() override { updateFocusPeakingPreview(); }
  bool scaViewOn() const override;

  HDRPostProcessingDockPanel *panel() const { return m_pPanel; }

  // Shows the stack in the panel: title, finishing values, applied list,
  // pickers bound. Called with every stack that becomes the shown one.
  void setPostProcessing(CPostProcessing *stack);
  CPostProcessing *currentPostProcessing() const { return m_pCurrentPostProcessing; }

  void setDataFolderPath(const QString &path) { m_sDataFolder = path; }
  void setDataFolder(QString path);
  // Every catalogue category shown again; the panorama filter stays.
  void resetCategoryFilter() { m_pPanel->resetCategoryFilter(); }
  const QString &dataFolderPath() const { return m_sDataFolder; }

  // ---- Hooks of the main window (section_states.cpp) ----
  // The open states of the tone-mapping, catalogue and magnifier sections
  // in "collapsibles.ini"; a section without a stored state keeps its own.
  void restoreSectionStates();
  void storeSectionStates();
  // The green send-back and the red cancel style, again (a colour-scheme change).
  void SetDynamicStyleSheets();

  // ---- Modes and the area tool bar (panel_modes.cpp, area_toolbar.cpp) ----
  static constexpr int kToolbarButtons = 36;
  // Shows the tool-bar buttons of the checked mode (expert first, then
  // finish), then applies the tool bar.
  void SetupDockWidgetByMode();
  // Reads "pptoolbar.ini" into the buttons; an area shows while its button
  // is checked and visible and the panel is on screen.
  void ApplyToolbarState();
  GUI::CPushButton *toolbarButton(const char *shortName) const;
  static QString toolbarFilePath();
  static QString toolbarKey(int index);
  static bool toolbarDefault(int index);
  static int toolbarIndex(const QString &key);
  GUI::CPushButton *m_pToolbarButtons[kToolbarButtons] = {};
  GUI::CPushButton *m_pToolbarAllOnButton = nullptr;
  GUI::CPushButton *m_pToolbarAllOffButton = nullptr;
  void ResetSelectivePainterSwitches();

  // ---- Information assistant (info_assistant.cpp) ----
  enum EInfoRow {
    eINFO_COLORFILTER,
    eINFO_FILMTYPE,
    eINFO_OPTIMIZER,
    eINFO_HSLBLEND,
    eINFO_COLORTONE,
    eINFO_VIRTUALDETAIL,
    eINFO_GRAINANALOG,
    eINFO_GRAINFRAKTAL,
    eINFO_FOCUSPEAKING,
    kInfoRows
  };
  struct SInfoRow {
    GUI::CPushButton *icon = nullptr;
    QLabel *label = nullptr;
    GUI::CPushButton *clear = nullptr;
  };
  QGroupBox *m_pExpertInfoGroup = nullptr;
  SInfoRow m_InfoRows[kInfoRows];
  QLabel *m_pInfoNothingLabel = nullptr;
  // Shows the rows of the functions switched on now.
  void RecalcExpertInfoArea();

  // ---- Project reset of the HDR algorithm and selective painter areas ----
  void resetAlgorithmChoice();
  void resetSelectivePainterArea();
  // Opens the selective painter from the rest of the program: with transfer,
  // the transfer window first runs on the engine's hand-over buffer
  // (launchers.cpp).
  void selectivePainterOpen(bool transfer, bool direct);
  // The finishing tools switched off or cleared, in a fixed order: the merge
  // panel's weighted black and white point, every applied operator, the
  // optimizer, virtual detail, the modules' contents (their stages stay on),
  // analog and fractal grain, the merge panel's compression
  // (copy_to_source.cpp).
  void resetFinishingTools();

  // ---- Optimizer assistant (gui/panels/assistants/optimizer_area.cpp) ----
  // One automatic step of every run: denoise, tone, clarity, colour
  // dynamics, sharpening, in this order (the order of the trend groups, the
  // run and the project keys).
  struct SOptimizerStep {
    GUI::CPushButton *button = nullptr;  // checked: the step takes part in the run
    HDRSlider *slider = nullptr;         // shows optimum + offset
    float optimum = 0.5f;                // the run's last analysed optimum, 0..1
    float offset = 0.0f;                 // the user's shift: slider fraction - optimum
    float trend = 0.0f;                  // the learned shift of the trend file
    bool savedChecked = false;           // the snapshot of storeOptimizerState
    float savedOffset = 0.0f;
    float savedTrend = 0.0f;
  };
  static constexpr int kOptimizerSteps = 5;
  // The group of a step in the trend file and its project keys: "DeNoise",
  // "Gamma", "Contrast", "Color", "Sharpen".
  static const char *optimizerGroup(int step);
  SOptimizerStep m_OptimizerSteps[kOptimizerSteps];
  QGroupBox *m_pOptimizerGroup = nullptr;
  GUI::CPushButton *m_pOptimizeTypBrowserButton = nullptr;
  GUI::CComboBox *m_pOptimizeTypComboBox = nullptr;
  GUI::CPushButton *m_pOptimizeResetButton = nullptr;
  GUI::CPushButton *m_pOptimizeAllActiveButton = nullptr;
  GUI::CPushButton *m_pOptimizeAllInActiveButton = nullptr;
  HDRSlider *m_pOptimizeOpacitySlider = nullptr;
  QLabel *m_pOptimizeProtectLabel = nullptr;
  GUI::CComboBox *m_pOptimizeProtectComboBox = nullptr;
  QLabel *m_pOptimizeSpacerLabel = nullptr;
  // The trend of a group in the trend file (0 without records).
  float ReadOptimizerTrends(const QString &group) const;
  // Every step's trend from the trend file; offsets stay.
  void SetupOptimizerTrends();
  // After a result image was written: one record per checked step appended
  // to the trend file, then the trends read again.
  void SaveOptimizerTrends();
  // The run's report of a step's optimum: the slider moves silently to
  // clamp(optimum + offset, 0, 1), its default and groove mark the optimum.
  void setDeNoiseOptimum(float optimum) { setOptimum(eOPT_DENOISE, optimum); }
  void setGammaOptimum(float optimum) { setOptimum(eOPT_GAMMA, optimum); }
  void setContrastOptimum(float optimum) { setOptimum(eOPT_CONTRAST, optimum); }
  void setColorOptimum(float optimum) { setOptimum(eOPT_COLOR, optimum); }
  void setSharpenOptimum(float optimum) { setOptimum(eOPT_SHARPEN, optimum); }
  void setOptimum(int step, float optimum);
  // The groove's stops: a band from the optimum o to the value v, light
  // above the optimum, middle grey below, a thin line without an offset.
  static QString optimizerGradient(float o, float v);
  void updateOptimizerResetEnabled();
  // Sliders of the checked steps, the opacity row with any step checked.
  void updateOptimizerVisibility();
  void updateOptimizerAllButtons();
  // Check all steps (offset = trend) or none, without a recompute.
  void setAllOptimizersOn();
  void setAllOptimizersOff();
  // Around a batch: check states, offsets and trends kept and put back.
  void storeOptimizerState();
  void restoreOptimizerState();
  // Deletes the trend file; offsets and trends 0, sliders at their optima,
  // opacity at 100 %; recomputes in post-processing mode.
  void resetOptimizerTrends();

  // ---- Film types (assistants/film_type_area.cpp) ----
  // The area is built hidden and no tool-bar button shows it; the run reads
  // the film type of its combo (item data = index in m_FilmTypes, 0 = no
  // film), the two slider fractions and the engine's film-type position.
  QGroupBox *m_pFilmTypGroupBox = nullptr;
  GUI::CComboBox *m_pFilmTypComboBox = nullptr;
  GUI::CPushButton *m_pFilmTypResetButton = nullptr;
  GUI::CPushButton *m_pFilmTypBrowserButton = nullptr;
  GUI::CPushButton *m_pFilmTypPreButton = nullptr;
  GUI::CPushButton *m_pFilmTypPostButton = nullptr;
  HDRSlider *m_pFilmTypIntensitySlider = nullptr;
  HDRSlider *m_pFilmTypGrainingSlider = nullptr;
  QList<SFilmTypeValues> m_FilmTypes;
  // Fills the combo and the table from a list, signals blocked, and selects
  // the no-film row. Without film types the combo holds only a no-film row.
  void setFilmTypes(const FilmTypes::SList &list);
  // The film type of the combo's current row; 0 for a separator or no row.
  int filmTypeIndex() const;
  // The combo row of a film type; -1 when no row has it.
  int filmTypeRow(int film) const;
  // Number of named film types besides no film (what the browser compares).
  int namedFilmTypeCount() const;

  // ---- Colour tones (assistants/color_tones_area.cpp) ----
  // Built hidden and never shown by the panel; the run reads none of its
  // values and the project keeps none.
  QWidget *m_pColorTonesContainer = nullptr;
  QGroupBox *m_pColorTonesGroupBox = nullptr;
  GUI::CPushButton *m_pColorTonesResetButton = nullptr;
  GUI::CPushButton *m_pColorTonesButtons[8] = {};
  HDRSlider *m_pColorTonesOpacitySlider = nullptr;
  HDRSlider *m_pColorTonesSaturationSlider = nullptr;
  HDRSlider *m_pColorTonesHueSlider = nullptr;
  // Sliders shown and reset enabled while a preset is checked; the
  // saturation groove follows the hue.
  void UpdateColorTonesSliders();
  void UpdateColorTonesGradient();
  // The colour of the hue slider's position and of its opposite hue, each
  // component 0.1..1; null outputs are skipped.
  void colorTonesHueColors(float *r, float *g, float *b, float *cr, float *cg, float *cb) const;
  // The saturation groove for the colour of a hue.
  static QString colorTonesGradient(float red, float green, float blue);

  // ---- Structure assistant (assistants/structure_area.cpp) ----
  // A scene type (0 none, 1..10), four strengths of its region classes and
  // a smoothing, remembered per type and handed to every preset stack and
  // the current stack; the show button makes the run skip the optimizer.
  static constexpr int kStructureTypes = 11;
  QGroupBox *m_pStructureGroup = nullptr;
  GUI::CPushButton *m_pStructureTypButtons[kStructureTypes] = {};
  GUI::CPushButton *m_pStructureShowButton = nullptr;
  GUI::CPushButton *m_pStructureZeroButton = nullptr;
  GUI::CPushButton *m_pStructureFullButton = nullptr;
  QWidget *m_pStructureSeparators[2] = {};
  HDRSlider *m_pStructureSliders[4] = {};
  HDRSlider *m_pStructureSmoothSlider = nullptr;
  // The strengths last used with each type, fractions 0..1.
  float m_fStructureRecover[kStructureTypes][4] = {};
  // The colour (0xRRGGBB) that stands for each region class of the type.
  int m_iStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  // Captions, grooves, colours and what shows for a type 0..10; any other
  // value only unchecks the type buttons. Sets no slider value.
  void setStructureType(int type);
  // The highest checked type button, 0 when none is checked.
  int structureType() const;
  // The five sliders, silently.
  void setStructureSliders(float smoothing, float value1, float value2, float value3, float value4);
  // The settings into every preset stack and the current stack (no recompute).
  void applyStructureSettings();

  // ---- Grey conversion (assistants/grey_conversion_area.cpp) ----
  QGroupBox *m_pGreyConversionGroup = nullptr;
  GUI::CPushButton *m_pFarbfilterResetButton = nullptr;
  // White, red, orange, yellow, green, cyan, blue, violet.
  GUI::CPushButton *m_pFarbfilterButtons[8] = {};
  HDRSlider *m_pGreyScaleColorSlider = nullptr;      // hue 0..360
  HDRSlider *m_pGreyScaleIntensitySlider = nullptr;  // 0..300 %
  // The hue and intensity fractions the stacks carry; the neutral
  // conversion is hue 0.5 with intensity 0.
  float greyScaleColor() const;
  float greyScaleSaturation() const;
  // The reset button is offered unless the conversion is neutral.
  void updateColorFilterResetButton();
  // The tone of a hue fraction between the six corners red, yellow, green,
  // cyan, blue, magenta (0.1 for an absent channel) and the tone of the
  // opposite hue; each written only to an output that is given. The
  // colour-tones area colours its saturation groove with it.
  static void GetColorTone(float hue, float *red, float *green, float *blue, float *oppositeRed,
                           float *oppositeGreen, float *oppositeBlue);

  // ---- Light effect of tone mapping (assistants/light_effect_area.cpp) ----
  QGroupBox *m_pMultipleTonemappingGroup = nullptr;
  // Daylight, dusk, night: the engine's multiple tone-mapping mode 0, 1, 2.
  QPushButton *m_pTonemappingMultipleButtons[3] = {};
  HDRSlider *m_pTonemappingEdgeProtectSlider = nullptr;
  // Checks the button of the engine's mode (daylight for any other mode).
  void updateLightEffectButtons();

  // ---- Smart colour space (assistants/sca_area.cpp) ----
  QGroupBox *m_pSCAGroup = nullptr;
  GUI::CComboBox *m_pSCAComboBox = nullptr;
  GUI::CPushButton *m_pSCAActiveButton = nullptr;
  // What a mode index sets: the engine's per-pixel luminance flags and the
  // options window's two luminance boxes; false outside 0..3.
  struct SSCAMode {
    int flags = 0;
    bool automatic = false;
    bool perPixel = false;
  };
  static bool scaMode(int index, SSCAMode *mode);
  // Applies the combo's mode to the engine and the options window.
  void applySCAMode();
  // The combo set to the mode the options window's luminance boxes show.
  void followOptionsSCAMode();

  // ---- Magnifier (magnifier.cpp) ----
  // New mouse position as fractions of the image, or (-1, -1) to redraw in
  // place; draws the merged image against the result at 1:1.
  void updateRadar(float x, float y);
  // The empty magnifier (project reset).
  void clearRadar();
  // Mode 0, position and last position (0.5, 0.5), unlocked.
  void resetRadarState();
  // The key that locks the magnifier goes into the section's tool tip.
  void setRadarToolTip(const QString &keyText);
  // The project reset's share of the magnifier and the point of interest.
  void resetRadarAndPoi();
  // The magnifier picture: 310 x 232, 380 x 285 or 480 x 360 by the screen.
  static QSize radarPictureSize();
  // Draws the picture at the stored position; unchanged without both
  // images of one size.
  void redrawRadar();

  // ---- Point of interest (point_of_interest.cpp) ----
  QGroupBox *m_pPOIGroupBox = nullptr;
  GUI::CPushButton *m_pPOIResetButton = nullptr;
  GUI::CPushButton *m_pPOIButton = nullptr;
  GUI::CPushButton *m_pPOIOnSaveRemoveButton = nullptr;
  HDRSlider *m_pPOISizeSlider = nullptr;
  HDRPositionPicker *m_pPOIPositionPicker = nullptr;
  // Hands (on, x, y, size fraction) to the engine; shows picker and slider
  // only while on; the reset button only away from the defaults.
  void applyPointOfInterest();
  void ResetPointOfInterest();
  // Around saving a result: the switch without a click, then optionally a rerun.
  void switchPointOfInterestOff(bool recompute);
  void switchPointOfInterestOn(bool recompute);

  // ---- Protect-mask catalogue (assistants/protect_mask_catalogue.cpp) ----
  // Appends the 116 protect choices and their 39 separator rows behind the
  // box's rows, each choice with its mask number as Qt::UserRole data, and
  // shows up to 80 rows; selects nothing, blocks no signal. A null box is
  // ignored. Reads no state of the dock.
  static void FillProtectMaskComboBox(QComboBox *box);
  // The mask number of the box's current row: 0 for a separator, no row or
  // a null box.
  static int protectMaskNumber(const QComboBox *box);

  // ---- Services (panel_services.cpp) ----
  // Reruns the current stack with the given flags; nothing without one.
  void requestPostProcessingUpdate(bool markRecalculation, bool markChanged);
  void ResetFusionProfileChoice();
  // Checks the colour module's on/off button; no signal, no engine change.
  void ResetColorModuleSwitch();
  // Read by the pipeline, also on the batch thread: values kept in step with
  // the widgets on the GUI thread.
  bool isFocusPeakingChecked() const { return m_bFocusPeakingOn.load(); }
  float focusPeakingValue() const { return m_fFocusPeakingValue.load(); }
  // Redraws the focus-peaking preview from the current result; hidden without one.
  void updateFocusPeakingPreview();
  static QSize focusPeakingPreviewSize();
  bool isOptimizerDenoiseChecked() const;
  // Any of tone, clarity, colour and sharpen; denoise does not count.
  bool isOptimizerAdjustChecked() const;


  // ---- Grain engine (assistants/grain_area.cpp) ----
  // Analog grain (ISO, size, six shapes, four tonal ranges) and fractal
  // grain (ISO, quality), sharing a quality (passes) and a colour space.
  // The run reads the widgets and the two random values directly.
  QGroupBox *m_pGrainEngineGroupBox = nullptr;
  GUI::CComboBox *m_pGrainQualityComboBox = nullptr;
  GUI::CPushButton *m_pGrainSpaceButton1 = nullptr;  // RGB
  GUI::CPushButton *m_pGrainSpaceButton2 = nullptr;  // HSV
  GUI::CPushButton *m_pGrainSpaceButton3 = nullptr;  // HSL
  GUI::CPushButton *m_pGrainAnalogResetButton = nullptr;
  GUI::CPushButton *m_pGrainAnalogButton = nullptr;
  GUI::CPushButton *m_pGrainAnalogRandomButton = nullptr;
  GUI::CComboBox *m_pGrainAnalogProtectComboBox = nullptr;
  GUI::CPushButton *m_pGrainAnalogFormButton1 = nullptr;
  GUI::CPushButton *m_pGrainAnalogFormButton2 = nullptr;
  GUI::CPushButton *m_pGrainAnalogFormButton3 = nullptr;
  GUI::CPushButton *m_pGrainAnalogFormButton4 = nullptr;
  GUI::CPushButton *m_pGrainAnalogFormButton5 = nullptr;
  GUI::CPushButton *m_pGrainAnalogFormButton6 = nullptr;
  HDRSlider *m_pGrainAnalogISOSlider = nullptr;
  HDRSlider *m_pGrainAnalogSizeSlider = nullptr;
  GUI::CPushButton *m_pGrainAnalogMaskButton1 = nullptr;  // whole image
  GUI::CPushButton *m_pGrainAnalogMaskButton2 = nullptr;  // highlights
  GUI::CPushButton *m_pGrainAnalogMaskButton3 = nullptr;  // shadows
  GUI::CPushButton *m_pGrainAnalogMaskButton4 = nullptr;  // highlights and shadows
  GUI::CPushButton *m_pGrainFraktalResetButton = nullptr;
  GUI::CPushButton *m_pGrainFraktalButton = nullptr;
  GUI::CPushButton *m_pGrainFraktalRandomButton = nullptr;
  GUI::CComboBox *m_pGrainFraktalProtectComboBox = nullptr;
  HDRSlider *m_pGrainFraktalISOSlider = nullptr;
  HDRSlider *m_pGrainFraktalIterationSlider = nullptr;
  // Seeds of the two grain kinds, 0..1 (the names are the project keys).
  float m_pGrainAnalogRandomValue = 0.5f;
  float m_pGrainFraktalRandomValue = 0.5f;
  // Enabling and visibility from the check states and slider positions.
  void updateGrainControls();
  // Each kind back to its start state, without a slot or a recompute.
  void resetAnalogGrain();
  void resetFractalGrain();
  // The new-project reset: quality "GrainQuality 2 - ausgewogen", RGB, both kinds.
  void resetGrainEngine();
  // 2 with HSL checked, else 1 with HSV, else 0 (RGB).
  int GrainSpace() const;
  void ResetGrainSpace();
  // "GrainQuality 2 - ausgewogen", without a recompute.
  void ResetGrainQuality();
  // 0, 3, 6, 9, 12 or 15 for shape buttons 1..6.
  int grainShapeCode() const;
  // 1 whole image, 2 highlights, 3 shadows, 4 highlights and shadows.
  int grainTonalRange() const;
  // The seed after v: the engine's generator seeded from v in single precision.
  static float nextGrainRandomValue(float v);

  // ---- Virtual detail (assistants/virtual_detail_area.cpp) ----
  QGroupBox *m_pVirtualDetailGroupBox = nullptr;
  GUI::CPushButton *m_pVirtualDetailResetButton = nullptr;
  GUI::CComboBox *m_pVirtualDetailComboBox = nullptr;
  GUI::CPushButton *m_pVirtualDetailCat1Button = nullptr;  // portrait
  GUI::CPushButton *m_pVirtualDetailCat2Button = nullptr;  // landscape
  GUI::CPushButton *m_pVirtualDetailCat3Button = nullptr;  // technic
  GUI::CPushButton *m_pVirtualDetailCat4Button = nullptr;  // animal
  GUI::CPushButton *m_pVirtualDetailCat5Button = nullptr;  // architecture
  GUI::CPushButton *m_pVirtualDetailCat6Button = nullptr;  // flower
  GUI::CPushButton *m_pVirtualDetailCat7Button = nullptr;  // mountain
  GUI::CPushButton *m_pVirtualDetailCat8Button = nullptr;  // document
  HDRSlider *m_pVirtualDetailStrengthSlider = nullptr;
  QLabel *m_pVirtualDetailProtectSpacer = nullptr;
  QLabel *m_pVirtualDetailProtectLabel = nullptr;
  GUI::CComboBox *m_pVirtualDetailProtectComboBox = nullptr;
  QLabel *m_pVirtualDetailColorSpacer = nullptr;
  QLabel *m_pVirtualDetailColorLabel = nullptr;
  HDRSlider *m_pVirtualDetailGreySlider = nullptr;
  HDRSlider *m_pVirtualDetailRedSlider = nullptr;
  HDRSlider *m_pVirtualDetailYellowSlider = nullptr;
  HDRSlider *m_pVirtualDetailGreenSlider = nullptr;
  HDRSlider *m_pVirtualDetailCyanSlider = nullptr;
  HDRSlider *m_pVirtualDetailBlueSlider = nullptr;
  HDRSlider *m_pVirtualDetailPurpleSlider = nullptr;
  // Category button n = 1..8; null outside.
  GUI::CPushButton *virtualDetailCategoryButton(int n) const;
  // Any category checked.
  bool isVirtualDetailActive() const;
  void updateVirtualDetailControls();
  // Combos to row 0 silently, categories off, sliders at their defaults.
  void resetVirtualDetail();
  // Bit n - 1 for each checked category n.
  int virtualDetailCategoryMask() const;
  // Strength, grey, red, yellow, green, cyan, blue, purple as fractions;
  // a null output is skipped.
  void virtualDetailValues(float *strength, float *grey = nullptr, float *red = nullptr, float *yellow = nullptr,
                           float *green = nullptr, float *cyan = nullptr, float *blue = nullptr,
                           float *purple = nullptr) const;

  // ---- Focus peaking (assistants/focus_peaking_area.cpp) ----
  QGroupBox *m_pFocusPeakingGroupBox = nullptr;
  GUI::CPushButton *m_pFocusPeakingResetButton = nullptr;
  GUI::CPushButton *m_pFocusPeakingButton = nullptr;
  GUI::CPushButton *m_pFocusPeakingTransferMaskButton = nullptr;
  GUI::CPushButton *m_pFocusPeakingSaveMaskButton = nullptr;
  HDRSlider *m_pFocusPeakingValueSlider = nullptr;
  QLabel *m_pFocusPeakingPreviewLabel = nullptr;
  // Action buttons enabled, slider and preview shown exactly while the switch is on.
  void updateFocusPeakingControls();
  // Switch off, threshold at its default.
  void resetFocusPeaking();

  // ---- Launchers and plug-in export (launcher_areas.cpp) ----
  QGroupBox *m_pStencilGroup = nullptr;
  QPushButton *m_pStencilOpenButton = nullptr;
  GUI::CPushButton *m_pStencilActiveButton = nullptr;
  QGroupBox *m_pColorModuleGroup = nullptr;
  GUI::CPushButton *m_pColorModuleOpenButton = nullptr;
  GUI::CPushButton *m_pColorModuleActiveButton = nullptr;
  QGroupBox *m_pSelectivePainterGroup = nullptr;
  GUI::CPushButton *m_pSelectivePainterOptimizerButton = nullptr;
  GUI::CPushButton *m_pSelectivePainterOpenButton = nullptr;
  GUI::CPushButton *m_pSelectivePainterActiveButton = nullptr;
  GUI::CPushButton *m_pSelectivePainterTransferFusionButton = nullptr;
  GUI::CPushButton *m_pSelectivePainterTransferImageButton = nullptr;
  GUI::CPushButton *m_pSelectivePainterTransferMaskButton = nullptr;
  // The information buttons of the RAW, selective-painter and stencil areas
  // that combinedRAWSelectiveStencilInfoButtonClicked explains; none of
  // them is built in this panel.
  QObject *m_pCombinedRAWInfoButton = nullptr;
  QObject *m_pCombinedSelectivePainterInfoButton = nullptr;
  QObject *m_pCombinedStencilPainterInfoButton = nullptr;
  GUI::CPushButton *m_pExportLRButton = nullptr;
  GUI::CPushButton *m_pExportPSButton = nullptr;
  GUI::CPushButton *m_pExportPSEButton = nullptr;
  GUI::CPushButton *m_pExportCancelButton = nullptr;

  // Start values of the assistant areas.
  float m_geometryClipboard[256] = {};

  // Fusion-profile group.
  QGroupBox *m_pFusionProfileGroup = nullptr;
  GUI::CPushButton *m_pFusionProfileBrowserButton = nullptr;
  GUI::CComboBox *m_pFusionProfileComboBox = nullptr;
  // HDR algorithm choice: the merge panel's metrics and merge operators.
  QGroupBox *m_pHDRAlgorithmGroup = nullptr;
  GUI::CComboBox *m_pHDRFusionMetricComboBox = nullptr;
  GUI::CComboBox *m_pHDRAlgorithmComboBox = nullptr;
  GUI::CPushButton *m_pHDRFusionMetricBrowserButton = nullptr;
  GUI::CPushButton *m_pHDRAlgorithmBrowserButton = nullptr;

  // Refills the profile combo from the merge panel's profiles; the group
  // shows only with profiles.
  void updateFusionProfileList();
  // Refills the metric and merge-operator combos from the merge panel.
  void updateHDRAlgorithmLists();
  // The merge panel's operator row in the algorithm combo, signals blocked.
  void mirrorMergeOperator();
  // The file of a profile entry inside the profiles folder; empty when the
  // name is not a plain file name.
  static QString fusionProfilePath(const QString &folder, const QString &name);
  // The merge panel's fusion mode in the HDR algorithm group
  // (hdr_algorithm_area.cpp); the merge panel sets them with their signals
  // blocked, and hides the scenario and metric rows in discrete fusion.
  GUI::CPushButton *m_pHDRMode1Button = nullptr;
  GUI::CPushButton *m_pHDRMode2Button = nullptr;
  GUI::CPushButton *m_pHDRModeLightProtectButton = nullptr;
  QLabel *m_pHDRScenarioLabel = nullptr;

  // Host application and hand-over mode of plug-in work, for the panel's
  // send-back controls.
  void setImportApplication(const QString &application, const QString &mode);

  // The web-animation area (web_animation_area.cpp): title, author and JPEG
  // quality (10..100, 80) for the web animation and the video export; built
  // hidden and never shown.
  QGroupBox *m_pWebAnimGroup = nullptr;
  GUI::CLineEdit *m_pWebAnimTitleLineEdit = nullptr;
  GUI::CLineEdit *m_pWebAnimAuthorLineEdit = nullptr;
  HDRSlider *m_pWebAnimQualitySlider = nullptr;
  GUI::CPushButton *m_pWebAnimSaveButton = nullptr;
  GUI::CPushButton *m_pWebAnimVideoButton = nullptr;
  // The quality the exports get: the slider's fraction f as f * 90 + 10,
  // clamped to 1..100 and truncated.
  int webAnimQuality() const;
  QString importApplication, importMode;

 public slots:
  // Locks or unlocks the magnifier, only with the panel shown and the
  // mouse over the preview; unlocking jumps to the last position.
  void OnRadarLock();
  void RadarWindowButtonClicked();
  // Not connected: redraws the magnifier in place.
  void radarTypIndexChanged();
  void POIResetButtonClicked();
  void POIPositionChanged();
  void POIButtonClicked();
  void POISliderChanged();
  void fusionProfileComboBoxIndexChanged(int index);
  void hdrFusionButtonClicked();
  void hdrFusionMetricComboBoxIndexChanged(int index);
  void HDRAlgorithmComboBoxIndexChanged(int index);
  void stencilActiveButtonClicked();
  void selectivePainterActiveButtonClicked();
  void colorModuleActiveButtonClicked();
  void selectivePainterOptimizerButtonClicked();
  // Not connected; the optimize button's body.
  void selectivePainterLUTButtonClicked();
  void stencilOpenButtonClicked();
  void colorModuleOpenButtonClicked();
  void selectivePainterOpenButtonClicked();
  void selectivePainterOpenTransferFusion();
  void selectivePainterOpenTransferImage();
  void selectivePainterOpenTransferMask();
  // Explains the RAW, selective-painter or stencil-painter information
  // button that sent it; nothing for any other sender.
  void combinedRAWSelectiveStencilInfoButtonClicked();
  // The image shown becomes every real exposure of the series, the series
  // is merged again and the finishing tools are reset.
  void copyToOriginalClicked();

 public:
  // The geometry painter on a picker's sets (1: accepted) and the gradient
  // chooser (the preset, negative without a choice), for the pages' geometry rows.
  virtual int runGeometryPainter(HDRPositionPicker *picker, const QString &operatorName);
  virtual int runGradientChooser();

 public slots:
  void exportLRButtonClicked();
  void exportPSButtonClicked();
  void exportPSEButtonClicked();
  void exportCancelButtonClicked();
  void ToolbarButtonClicked();
  void ToolbarSetButtonToState(bool state);
  void ToolbarAllOnButtonClicked();
  void ToolbarAllOffButtonClicked();
  void infoAreaClearButtonClicked();
  // Not connected: the video-split buttons are never built.
  void VideoSplitButtonClicked();
  // Grain engine: each slot records its event code first (where it has
  // one) and ends with updateGrainControls and, where it changed something
  // that matters, a rerun.
  void GrainQualityComboBoxClicked();
  void GrainAnalogProtectComboBoxChanged(int index);
  void GrainFraktalProtectComboBoxChanged(int index);
  void GrainSpaceButtonClicked();
  void GrainAnalogResetButtonClicked();
  void GrainAnalogButtonClicked();
  void GrainAnalogRandomButtonClicked();
  void GrainAnalogFormButtonClicked();
  void GrainAnalogMaskButtonClicked();
  void GrainAnalogISOSliderChanged();
  void GrainAnalogSizeSliderChanged();
  void GrainFraktalResetButtonClicked();
  void GrainFraktalButtonClicked();
  void GrainFraktalRandomButtonClicked();
  void GrainFraktalISOSliderChanged();
  void GrainFraktalIterationSliderChanged();
  // Virtual detail: a preset sets categories and sliders; touching a
  // category or slider returns the combo to the user's own setting.
  void virtualDetailComboBoxChanged(int index);
  void virtualDetailProtectComboBoxChanged(int index);
  void virtualDetailCatButtonClicked();
  void virtualDetailSliderChanged();
  void virtualDetailResetButtonClicked();
  // Focus peaking.
  void focusPeakingButtonClicked();
  void focusPeakingValueSliderChanged();
  void focusPeakingResetButtonClicked();
  // The focus mask of the shown image at full size, to a file or to the
  // selective painter; preview mode is restored afterwards.
  void focusPeakingSaveMaskButtonClicked();
  void focusPeakingTransferMaskButtonClicked();
  void optimizeAllActiveButtonClicked();
  void optimizeAllInActiveButtonClicked();
  void optimizeResetButtonClicked();
  void optimizeTypComboBoxChanged(int index);
  // The variants of the film types and of the optimisation types
  // (assistants/type_browsers.cpp).
  void filmTypeTypBrowserButtonClicked();
  void optimizeTypBrowserButtonClicked();
  void filmTypResetButtonClicked();
  void filmTypIndexChanged();
  // Applies the combo's film type to the controls, the preset boxes and the
  // stack, without a rerun.
  void handleFilmTypIndexChanged();
  void filmTypIntensitySliderChanged();
  void filmTypGrainingSliderChanged();
  void filmTypPreButtonClicked();
  void filmTypPostButtonClicked();
  void SetFilmTypPrePost();
  void colortonesButtonClicked();
  void ColorTonesChanged();
  void optimizeOpacitySliderChanged();
  void optimizerProtectComboBoxChanged(int index);
  void optimizeDenoiseButtonClicked() { optimizeStepButtonClicked(eOPT_DENOISE); }
  void optimizeGammaButtonClicked() { optimizeStepButtonClicked(eOPT_GAMMA); }
  void optimizeContrastButtonClicked() { optimizeStepButtonClicked(eOPT_CONTRAST); }
  void optimizeColorButtonClicked() { optimizeStepButtonClicked(eOPT_COLOR); }
  void optimizeSharpenButtonClicked() { optimizeStepButtonClicked(eOPT_SHARPEN); }
  void optimizeDenoiseSliderChanged() { optimizeStepSliderChanged(eOPT_DENOISE); }
  void optimizeGammaSliderChanged() { optimizeStepSliderChanged(eOPT_GAMMA); }
  void optimizeContrastSliderChanged() { optimizeStepSliderChanged(eOPT_CONTRAST); }
  void optimizeColorSliderChanged() { optimizeStepSliderChanged(eOPT_COLOR); }
  void optimizeSharpenSliderChanged() { optimizeStepSliderChanged(eOPT_SHARPEN); }
  void fusionProfileBrowserButtonClicked();
  void HDRFusionMetricBrowserButtonClicked();
  void HDRAlgorithmBrowserButtonClicked();
  // Export the result as a web animation, or as a movie, with 0, 1, the
  // quality, 0, 0, 0, 0, 0, author and title (one button each).
  void webAnimSaveButtonClicked();
  void webAnimVideoSaveButtonClicked();
  void structureTypButtonClicked();
  void structureTypToZeroButtonClicked();
  void structureTypToFullButtonClicked();
  void structureSliderChanged();
  void farbfilterButtonClicked();
  void GreyScaleChanged();
  void greyScaleColorSliderChanged();
  void greyScaleIntensitySliderChanged();
  void tonemappingMultipleButtonClicked();
  void tonemappingEdgeProtectSliderClicked();
  void SCAComboBoxClicked();
  void SCAActiveButtonClicked();

 signals:
  void updateCurrentPostProcessing();

 protected:
  void showEvent(QShowEvent *event) override;
  // What the browsers and the merge choices need of the main window.
  virtual HDROperatorDockWidget *mergePanel() const;
  virtual bool previewModeOn() const;
  virtual void togglePreviewMode();
  virtual void saveViewState();
  virtual void restoreViewState();
  virtual void stopPresetPreviews();
  virtual void restartPresetPreviews();
  // The image shown now, RGB48; null when none.
  virtual const unsigned short *currentImage(int &width, int &height);
  // The main window's focus-mask saver: asks for a file and writes the RGB48 mask.
  virtual void saveFocusPeakingMask(int width, int height, const unsigned short *mask);
  virtual void recalculateMerge();
  // Stores the merge state of the series and prepares it, when one exists.
  virtual void prepareSeries();
  // Loads a fusion profile file into the merge panel; the merge operator
  // row it selects (the current row when it selects none).
  virtual int loadFusionProfile(const QString &path);
  // Selects the merge operator row in the merge panel.
  virtual void selectMergeOperator(int row);
  // Deghosting of the series (no merge recompute here).
  virtual void applyDeGhost();
  virtual void clearDeGhost();
  // The series' merged image and the post-processing result, RGB48; null
  // and 0 x 0 when missing.
  virtual const unsigned short *seriesImage(int &width, int &height);
  virtual const unsigned short *postProcessingResult(int &width, int &height);
  // Whether the mouse is over the preview's image.
  virtual bool mouseOverPreview() const;
  // Shows the compare window: title, first and second image, start position.
  virtual void showCompareWindow(const QString &title, const unsigned short *first, int firstW, int firstH,
                                 const unsigned short *second, int secondW, int secondH, float x, float y);
  // Centres the preview on the position (fractions of the image).
  virtual void centrePreview(float x, float y);
  // The option that leaves preview mode when the point of interest goes on.
  virtual bool pointOfInterestLeavesPreviewMode() const;
  // The main window's send-back of the result to the host editor.
  virtual void sendResultImageToHost();
  // Closes the program (the main window's exit).
  virtual void exitProgram();
  // The main window's web-animation and video exports.
  virtual void exportWebAnimation(int masterMetadata, int reserved, int quality, int frameWidth, int effect1,
                                  int effect2, int effect3, int effect4, const QString &author, const QString &title);
  virtual void exportVideo(int masterMetadata, int reserved, int quality, int frameWidth, int effect1, int effect2,
                           int effect3, int effect4, const QString &author, const QString &title);
  // The module windows of the launchers, run modally; true when the window
  // was shown and closed by the user (accepted or not), false when it could
  // not be prepared or was closed by the program.
  virtual bool runStencilPainter(const unsigned short *image, int width, int height);
  virtual bool runColorModule();
  // Start mode -1 without, 15 with a mask type (a, b) chosen by a transfer.
  virtual bool runSelectivePainter(int startMode, int maskTypeA, int maskTypeB);
  // The transfer window over a buffer (kind 1 colour image, 2 grey mask):
  // the chosen mask type, (-1, -1) without one.
  virtual QPair<int, int> runSelectivePainterTransfer(int kind, const unsigned short *buffer, int width, int height,
                                                      int startMode, bool direct);
  virtual bool isValidMaskType(int maskTypeA, int maskTypeB) const;
  // Whether the selective painter's last opening changed what the project
  // stores of it.
  virtual bool selectivePainterChangedProject() const;
  // The project has changes not yet saved ("*" in the title, the question
  // at quit); setting it refreshes the title.
  virtual bool projectUnsaved() const;
  virtual void setProjectUnsaved(bool unsaved);
  // The options window's automatic undo before a module window opens.
  enum EModuleWindow { eMODULE_STENCIL, eMODULE_SELECTIVE, eMODULE_COLOR };
  virtual bool autoUndoBeforeModule(EModuleWindow module) const;
  // Stores an undo point of the main window.
  virtual void storeUndoPoint();
  virtual void addUsageCount(const char *counter);
  // The main window's mode action "Tonemapping/Post-Processing" is checked.
  virtual bool postProcessingModeOn() const;
  // The contents of a module window cleared (its stage stays as it is);
  // nothing when the window does not exist.
  virtual void clearModuleWindow(EModuleWindow module);
  // The image view's real-time button.
  virtual bool realtimeModeOn() const;
  virtual void toggleRealtimeMode();
  // The current series; null when none.
  virtual CExposureSeries *currentSeries() const;
  // The merge panel's weighted black and white point off and its compression
  // at its default, without a merge.
  virtual void resetMergeFinishing();
  // Shows the variants; the chosen entry, -1 without a choice, -2 when a
  // project reset closed the browser.
  virtual int runVariantBrowser(const SVariantBrowserRun &run);
  // "profiles/" of the per-user data folder, as the merge panel keeps them.
  virtual QString fusionProfileFolder() const;

 private:
  enum EVariantKind { eVARIANT_PROFILE, eVARIANT_METRIC, eVARIANT_OPERATOR };
  void runVariants(EVariantKind kind);
  void recomputeLive();
  void InitializeFusionProfileArea();
  void InitializeHDRAlgorithmArea();
  void InitializeRadarArea();
  void InitializePointOfInterestArea();
  void InitializeStencilPainter();
  void InitializeColorModule();
  void InitializeSelectivePainter();
  void InitializeExportArea();
  void InitializeFocusPeakingArea();
  void InitializeOptimizerArea();
  void optimizeStepButtonClicked(int step);
  void optimizeStepSliderChanged(int step);
  void InitializeToolbarArea();
  void InitializeExpertInfoArea();
  void InitializeSCAArea();
  void InitializeGreyConversion();
  void InitializeMultipleTonemapping();
  void InitializeStructureDetection();
  // The structure settings handed on, then the recompute; the previews
  // stopped and restarted around it when asked.
  void pushStructureSettings(bool aroundPreviews);
  void storeStructureSettings(CPostProcessing *stack) const;
  void InitializeFilmtypes();
  void InitializeColorTones();
  void filmTypeSliderChanged();
  enum ETypeBrowser { eBROWSER_FILMTYPE, eBROWSER_OPTIMIZER };
  void runTypeBrowser(ETypeBrowser kind);
  void InitializeVirtualDetailArea();
  void InitializeGrainEngine();
  // Each area's share of the project file, "PostProcessingDock/" + member
  // name; reading clamps fractions to 0..1 and protect rows to the catalogue.
  void saveGrainEngineKeys(QSettings &settings) const;
  void loadGrainEngineKeys(QSettings &settings);
  void saveVirtualDetailKeys(QSettings &settings) const;
  void loadVirtualDetailKeys(QSettings &settings);
  void saveFocusPeakingKeys(QSettings &settings) const;
  void loadFocusPeakingKeys(QSettings &settings);
  // The values the pipeline reads on other threads, from the widgets.
  void syncFocusPeakingValues();
  // The focus mask of the shown image (RGB48, at the image's size; empty
  // without an image). The callers switch preview mode off around it.
  std::vector<unsigned short> fullSizeFocusMask(int &width, int &height);
  void InitializeWebAnimArea();
  QList<QWidget *> toolbarAreas(int index) const;
  bool panelOnScreen() const;
  bool m_bShowing = false;
  QString m_sHelpText;
  // The video-split buttons: never built, so always null.
  GUI::CPushButton *m_pVideoSplitButtons[2] = {};
  // The merge recompute and the stack rerun between stopped and restarted
  // presets previews.
  void recomputeMergeAndStack();
  // The end of a module window's run: its stage on, and the recompute when
  // the window changed something.
  void finishModuleWindow(GUI::CPushButton *activeButton, void (*engineSwitch)(int), bool changed,
                          bool previewBefore);
  enum EHandOver { eHAND_OVER_FUSION, eHAND_OVER_IMAGE, eHAND_OVER_MASK };
  void transferToPainter(EHandOver kind);
  void setLauncherSwitch(GUI::CPushButton *button, void (*engineSwitch)(int));

  QHBoxLayout *m_pExportLayout = nullptr;
  std::atomic<bool> m_bFocusPeakingOn{false};
  std::atomic<float> m_fFocusPeakingValue{0.0f};

  HDRPostProcessingDockPanel *m_pPanel = nullptr;
  CPostProcessing *m_pCurrentPostProcessing = nullptr;
  QString m_sDataFolder;
};

// The post-processing panel while it exists; null before and after.
extern HDRPostProcessingDockWidget *g_pPostProcessingDock;
