#pragma once
// What the finishing stages of the processing run read of the
// post-processing panel's assistant areas (film type, optimizer, virtual
// detail, grain engine, focus peaking, SCA view), and the optimizer's
// report back to it.
//
// The panel is one process-wide widget above the engine. It registers an
// implementation of IFinishingPanel with PP_SetFinishingPanel while it
// exists (null when it goes); without one every stage finds its switches
// off and does nothing. The stages read the panel on the thread of the run
// (the GUI thread for main runs).
//
// Slider values are fractions of their range (HDRSlider::valueRel); combo
// values are the items' user values.

// One film of the film-type table: 25 floats in the order of the film-type
// definitions.
struct SFilmTypeValues {
  float gradation = 0.0f;
  float brightness = 0.5f;
  float contrast = 0.5f;
  float denoisesharp = 0.0f;
  float saturation = 0.5f;
  float temperature = 0.36f;
  float grainstrength = 0.0f;
  float grainsize = 0.0f;
  float pal_red = 0.5f;
  float pal_ora = 0.5f;
  float pal_yel = 0.5f;
  float pal_grn = 0.5f;
  float pal_cya = 0.5f;
  float pal_blu = 0.5f;
  float pal_pur = 0.5f;
  float pal_mag = 0.5f;
  float infrared = 0.0f;
  float colorize_i = 0.0f;
  float colorize_r = 0.0f;
  float colorize_g = 0.0f;
  float colorize_b = 0.0f;
  float aura = 0.0f;
  float vignette = 0.0f;
  float blackpoint = 0.0f;
  float whitepoint = 1.0f;
};
static_assert(sizeof(SFilmTypeValues) == 25 * sizeof(float), "a film record is 25 floats");

// The film-type area: combo, intensity and grain sliders.
struct SFilmSettings {
  int filmIndex = 0;        // item value of the film-type combo, 0 = no film
  float intensity = 0.0f;   // "tooltip Filmtype Intensity Slider"
  float grain = 0.0f;       // "tooltip Filmtype Graining Slider"
};

// The optimizer's five steps, in the order of their switches.
enum EOptimizerStep {
  eOPT_DENOISE = 0,  // "optimale Entrauschung"
  eOPT_GAMMA = 1,    // "optimaler Tonwert"
  eOPT_CONTRAST = 2, // "optimale Klarheit"
  eOPT_COLOR = 3,    // "optimale Dynamik"
  eOPT_SHARPEN = 4,  // "optimale Schärfe"
  eOPT_STEP_COUNT = 5
};

// The optimizer area.
struct SOptimizerSettings {
  int protectType = 0;        // item value of "Optimizer: Bereiche schützen", 0 none
  float opacity = 1.0f;       // "Deckkraft" as a fraction 0..1
  bool switches[eOPT_STEP_COUNT] = {};
  float offsets[eOPT_STEP_COUNT] = {};  // the user's offset of each step's slider
  int typeIndex = 0;          // index of the optimization-type combo (see PP_OptimizerStyle)
};

// The virtual-detail area.
struct SVirtualDetailSettings {
  // Buttons "VD Type01 Portrait" .. "VD Type08 Dokument".
  bool materials[8] = {};
  // Strength, Grey, Red, Yellow, Green, Cyan, Blue, Purple sliders.
  float sliders[8] = {};
  int protectType = 0;  // "Tooltip VirtualDetailProtect Combobox"
};

// The grain engine area, as the buttons stand; the stage derives the space,
// form and range mode from them (PP_GrainSpace, PP_AnalogGrainForm,
// PP_AnalogGrainRangeMode).
struct SGrainSettings {
  int qualityIndex = 0;               // "Tooltip GrainQuality ComboBox" index 0..2
  bool spaceButtons[3] = {};          // "Tooltip GrainSpace RGB", "... HSV", "... HSL"
  bool analogOn = false;              // "Tooltip AnalogGrain"
  int analogProtectType = 0;          // "Tooltip GrainAnalogProtect Combobox"
  bool analogFormButtons[6] = {};     // "Tooltip AnalogGrain Formbutton" 1..6
  float analogSeed = 0.0f;            // the panel's analog random value
  float analogStrength = 0.0f;        // "tooltip AnalogGrain Iso Slider"
  float analogSize = 0.0f;            // "tooltip AnalogGrain Size Slider"
  bool analogRangeButtons[3] = {};    // "... maskbutton lichter", "... schatten", "... lichter+schatten"
  bool fractalOn = false;             // "Tooltip FraktalGrain"
  int fractalProtectType = 0;         // "Tooltip GrainFraktalProtect Combobox"
  float fractalSeed = 0.5f;           // the panel's fractal random value
  float fractalStrength = 0.0f;       // "tooltip FraktalGrain Iso Slider"
  float fractalQuality = 0.0f;        // "tooltip FraktalGrain Iteration Slider"
};

class IFinishingPanel {
 public:
  virtual ~IFinishingPanel() = default;

  virtual SFilmSettings filmSettings() const = 0;
  // The film record of a film index; false when the table has no such film.
  virtual bool filmTypeValues(int filmIndex, SFilmTypeValues *values) const = 0;

  virtual SOptimizerSettings optimizerSettings() const = 0;
  // The report operation of a step: stores the measured value and sets the
  // step's slider to clamp(value + offset, 0, 1) and its label.
  virtual void reportOptimizerValue(EOptimizerStep step, float measured) = 0;

  virtual SVirtualDetailSettings virtualDetailSettings() const = 0;
  virtual SGrainSettings grainSettings() const = 0;

  // Focus peaking: the button "tooltip FocusPeaking Button", the slider
  // "tooltip FocusPeakingValue Slider", and the refresh of the panel's
  // focus-peaking preview from the current result.
  virtual bool focusPeakingOn() const = 0;
  virtual float focusPeakingSensitivity() const = 0;
  virtual void refreshFocusPeakingPreview() = 0;

  // The SCA area's display button "tooltip SCA anzeigen an/aus".
  virtual bool scaViewOn() const = 0;
};

// Registers the panel (null unregisters); returns the previous one.
IFinishingPanel *PP_SetFinishingPanel(IFinishingPanel *panel);
// The panel pinned on the calling thread, else the registered one; null
// when none.
IFinishingPanel *PP_FinishingPanel();

// Pins a panel on the calling thread for its lifetime (null leaves the
// registered one in force): a run off the GUI thread (the batch run) reads
// a copy of the panel's values taken on the GUI thread instead of the
// widgets. Scopes nest.
class PP_FinishingPanelScope {
 public:
  explicit PP_FinishingPanelScope(IFinishingPanel *panel);
  ~PP_FinishingPanelScope();
  PP_FinishingPanelScope(const PP_FinishingPanelScope &) = delete;
  PP_FinishingPanelScope &operator=(const PP_FinishingPanelScope &) = delete;

 private:
  IFinishingPanel *m_pPrevious;
};

// The twelve optimization types in combo order: the item texts ("Optimierungstyp: ...")
// and the style number each stands for. An index outside 0..11 gives style 0.
int PP_OptimizerTypeCount();
const char *PP_OptimizerTypeText(int typeIndex);
int PP_OptimizerStyle(int typeIndex);

// Grain space of the buttons: 2 (HSL) wins over 1 (HSV), HSV over 0 (RGB).
int PP_GrainSpace(const SGrainSettings &settings);
// Analog grain form: 0, 3, 6, 9, 12 or 15 for form buttons 1..6, the last
// button that is on winning; 0 when none is on.
int PP_AnalogGrainForm(const SGrainSettings &settings);
// Analog grain range mode: 1 highlights, 2 shadows, 3 both, the last button
// that is on winning; 0 (whole tonal range) when none is on.
int PP_AnalogGrainRangeMode(const SGrainSettings &settings);
