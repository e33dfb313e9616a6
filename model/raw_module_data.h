#pragma once
// The RAW adjustment module's parameter record: the values with which the
// series develops every exposure, and a small header used when the record is
// stored as a profile.
//
// The value block comes first: the three protect-area settings, 121 value
// slots (the 120 float values and the autofit switch, in storage order) and
// the panorama slot, every member 32 bits wide and without gaps. It is copied
// and handed to the series' RAW development as one unit, so its member order
// is an interface. A float value lies in 0..1 (the position of its control
// normalised to the control's range); a bool slot holds 0 or 1.

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

class QSettings;

struct SRawModuleData {
  enum EValueFloat : int {
    eWHITEBALANCE_TEMPERATURE = 0,
    eWHITEBALANCE_RED,
    eWHITEBALANCE_GREEN,
    eWHITEBALANCE_BLUE,
    eDENOISE_QUALITY,  // 4
    eDENOISE_NOISE,
    eDENOISE_COLOR,
    eDENOISE_COLORCLOUDS,
    eDENOISE_BANDING,
    eDENOISE_SMOOTH,
    eDENOISE_HOTPIXEL,
    eDENOISE_SHARPEN,
    eCOLORBALANCE_CR,  // 12
    eCOLORBALANCE_MG,
    eCOLORBALANCE_YB,
    eCOLORBALANCE_WHITE,
    eCOLORBALANCE_WHITE_CR,
    eCOLORBALANCE_WHITE_MG,
    eCOLORBALANCE_WHITE_YB,
    eCOLORBALANCE_BLACK,
    eCOLORBALANCE_BLACK_CR,
    eCOLORBALANCE_BLACK_MG,
    eCOLORBALANCE_BLACK_YB,
    eEXPOSE_EV,  // 23
    eEXPOSE_EV_FINE,
    eEXPOSE_BRILLIANCE,
    eEXPOSE_GAMMA,
    eEXPOSE_DYN_BRIGHTNESS,
    eEXPOSE_CONTRAST,
    eEXPOSE_SHADOWS,
    eEXPOSE_LIGHTS,
    eEXPOSE_SOFTCONTRAST,
    eEXPOSE_BALANCE_SHADOWS,
    eEXPOSE_BALANCE_LIGHTS,
    eEXPOSE_BLACKPOINT,
    eEXPOSE_WHITEPOINT,
    eEXPOSE_DEEPSHADOWS,
    eEXPOSE_HIGHLIGHTS,
    eDETAIL_CLARITY,  // 38
    eDETAIL_CLARITY_SHADOWS,
    eDETAIL_CLARITY_MIDTONES,
    eDETAIL_CLARITY_LIGHTS,
    eDETAIL_MICRODETAIL,
    eDETAIL_MICRODETAIL_SHADOWS,
    eDETAIL_MICRODETAIL_MIDTONES,
    eDETAIL_MICRODETAIL_LIGHTS,
    eDETAIL_SOFTDETAIL,
    eCOLOR_CA_GREEN,  // 47
    eCOLOR_CA_BLUE,
    eCOLOR_CA_RED,
    eCOLOR_ABERRATION,
    eCOLOR_DYNAMIC,
    eCOLOR_INTENSITY,
    eCOLOR_SHADOWS,
    eCOLOR_LIGHTS,
    eCOLOR_PASTELL,
    eCOLOR_BLEACHBYPASS,
    eCOLOR_GAMMA_RED,
    eCOLOR_GAMMA_GREEN,
    eCOLOR_GAMMA_BLUE,
    // 60: the hue angle; it has no name of its own ("___UNKNOWN___").
    eCOLOR_RYBHUE = 61,
    eCOLOR_DYNAMICADAPTIVE,
    ePALETTE_RED,  // 63
    ePALETTE_ORANGE,
    ePALETTE_YELLOW,
    ePALETTE_GREEN,
    ePALETTE_CYAN,
    ePALETTE_BLUE,
    ePALETTE_PURPLE,
    ePALETTE_MAGENTA,
    eDISTORTION_VIGNETTE,  // 71
    eDISTORTION_LENS,
    eDISTORTION_ROTATE,
    eDISTORTION_VERTICAL,
    eDISTORTION_HORIZONTAL,
    eDISTORTION_ZOOM,
    eDISTORTION_TRAPEZH,
    eDISTORTION_TRAPEZV,
    eDISTORTION_STRETCHV,
    eDISTORTION_STRETCHH,
    eDISTORTION_ASPECT,
    eDISTORTION_SCROLLH,
    eDISTORTION_SCROLLV,
    eFX_FOG,  // 84
    eFX_HIGHLIGHTS,
    eFX_VEILINGGLARE,
    eFX_POLFILTER,
    eFX_GAUSS_BLUR,
    eFX_AURA,
    eFX_SEPIA,
    eFX_GRAIN,
    eFX_FRACTALGRAIN,
    eFX_ND_TOP,
    eFX_ND_BOTTOM,
    eFX_ND_LEFT,
    eFX_ND_RIGHT,
    eCOLORFILTER_RED,  // 97
    eCOLORFILTER_ORANGE,
    eCOLORFILTER_YELLOW,
    eCOLORFILTER_YELLOGREEN,
    eCOLORFILTER_GREEN,
    eCOLORFILTER_CYAN,
    eCOLORFILTER_BLUE,
    eCOLORFILTER_PURPLE,
    eAI_JPGARTIFACTS,  // 105
    eAI_DAYTONIGHT,
    eAI_OPTIMIZE,
    eAI_SUNLIGHT,
    eAI_COMPRESS,
    eAI_MICRODETAILS,
    eAI_SHARPEN,
    eAI_DENOISE,
    eAI_GLAMOUR,
    eAI_DETAILS,
    eAI_COLORBALANCE,
    eAI_COLORAGE,
    eAI_LANDSCAPE_SUNSET,
    eAI_LANDSCAPE_AUTUMN,
    eAI_LANDSCAPE_WINTER,  // 119
    eVALUE_FLOAT_COUNT
  };
  // The hue angle value (id 60), read by the hue step of the development.
  static constexpr int kHueValue = 60;

  enum EValueBool : int { eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE, eVALUE_BOOL_COUNT };

  static constexpr int kValueSlots = 121;

  // Value block.
  int32_t iProtectEffect;  // protect-mask preset number, 0 none
  int32_t iProtectShow;    // 1: only build and show the protection
  float fProtectSoften;    // softening of the protect mask, 0..1
  // 120 float values and the autofit switch, in storage order.
  union Slot {
    float f;
    int32_t i;
  } Slots[kValueSlots];
  int32_t PanoramaSlot;  // ePANORAMA_MODE, 0 or 1

  // Header, used by profiles only; it never leaves the record with the block.
  QString strName;  // display name of a profile
  QString strHash;  // check value of a profile file
  int32_t iType;    // 0 camera profile, 1 user profile
  int32_t iVersionMajor;
  int32_t iVersionMinor;

  SRawModuleData() { Clear(); }

  // Version 1.0, empty name and hash, type 0, every float value 0, both
  // switches 0, no protection (softening 0.05). This is not the ruvazod state
  // of the module's controls, which their descriptors give.
  void Clear();
  // The ruvazod record of the module's controls: two-sided sliders 0.5,
  // one-sided 0, temperature 5700 K (0.348148), quality 3 of 1..10, white
  // point 1, clarity and micro-detail 0.25, their tone sliders and the
  // vibrance 0.5, the white-balance colour 1 each, autofit on, panorama off.
  static SRawModuleData Neutral();

  // The float slot of the id; null for an id outside 0..119.
  float *GetValue(int id);
  const float *GetValue(int id) const;
  // The bool slot of the id; null for an id outside 0..1.
  int32_t *GetBoolValue(int id);
  const int32_t *GetBoolValue(int id) const;
  // The value of the id (0 when it has no slot) and a setter that does
  // nothing for an id without a slot.
  float Value(int id) const;
  void SetValue(int id, float value);
  bool BoolValue(int id) const;
  void SetBoolValue(int id, bool value);

  // The settings-file name of a value; "___UNKNOWN___" for id 60 and every
  // id without a name.
  static const char *GetValueName(int id);
  static const char *GetBoolValueName(int id);
  // 0-based storage slot of a float id (-1 without one).
  static int SlotOfValue(int id);

  // True when all 120 float values (each limited to 0..1, equal within
  // 1.1920929e-6) and both switches agree; protection and header do not count.
  bool HasEqualValues(const SRawModuleData &other) const;

  // The active values (RawContent "Active float-values", "Active
  // bool-values") in group "Param", each under its name; inactive ones are
  // skipped with a log line.
  void WriteToSettings(QSettings &settings) const;
  // Reads group "Param": active values from their keys, everything else and
  // every missing, non-numeric or NaN entry from `defaults`; a value outside
  // 0..1 is limited to it.
  void ReadFromSettings(QSettings &settings, const SRawModuleData &defaults);
  // The header in group "Header", then the values.
  void Store(QSettings &settings) const;
  // Clear, the header from group "Header", then the values.
  void Load(QSettings &settings, const SRawModuleData &defaults);
  // The checks of a profile read from its file, in this order: a name and a
  // check value, the type of the folder it was found in, the check value of
  // its file name with a major version of at least 1. The first that fails
  // writes its line ("... isn't valid: ...") and the profile is invalid.
  bool IsValid(const QString &expectedHash, int expectedType) const;

  // A control position in display units as a stored fraction:
  // (position - minimum) / (maximum - minimum) limited to 0..1, in single
  // precision; 0 when the maximum is not above the minimum.
  static float StoredFromPosition(int position, int minimum, int maximum);
  // A stored fraction as a control position: minimum + stored * (maximum -
  // minimum) rounded half away from zero, limited to the range; a NaN shows
  // the minimum.
  static int PositionFromStored(float stored, int minimum, int maximum);
  // Limits a stored value to 0..1 (NaN gives 0).
  static float Limit(float stored);
};

// The value block is the record's leading 125 members of 32 bits.
inline constexpr std::size_t kRawModuleValueBlockSize = (3 + SRawModuleData::kValueSlots + 1) * 4;
