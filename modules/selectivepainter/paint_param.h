#pragma once
// The brush of one mask slot of the selective painter: seven values the user
// edits (current) and the factory values a reset restores (default), the
// brush radius range the current image allows and the four value ranges the
// relative values are mapped into when the painter takes the brush.

#include <QtCore/QtGlobal>

class QSettings;

struct SSePa_PaintValues {
  bool m_bRayCastEnabled = false;  // false region growing, true ray casting
  qint32 m_iPickMode = 1;          // 1 colour, 2 luminance, 3 detail
  float m_fBrushSizeRel = 0.49505049f;
  float m_fOpacityRel = 0.5f;
  float m_fEdgeDetectRel = 0.5f;
  float m_fSoftnessRel = 0.5f;
  float m_fToleranceRel = 0.5f;

  bool operator==(const SSePa_PaintValues &) const = default;
};

// What the painter hands to the brush engine.
struct SSePa_BrushValues {
  qint32 iPickMode = 1;
  qint32 iFootprintType = 2;  // 1 ray casting, 2 region growing
  qint32 iSize = 2;           // radius in image pixels
  float fSizeRel = 0.0f;      // radius / 1414, 0..1
  float fOpacity = 0.0f;
  float fEdgeDetect = 0.0f;
  float fSoftness = 0.0f;
  float fTolerance = 0.0f;
};

struct SSePa_ValueRange {
  float fLower = 0.0f;
  float fUpper = 1.0f;
  // lower + (upper - lower) * rel, kept within the range.
  float Map(float rel) const;
};

class CSePa_PaintParam {
 public:
  static constexpr int MinRadius = 2;
  static constexpr int MaxRadius = 1414;

  CSePa_PaintParam(qint32 dataId, qint32 index, const SSePa_PaintValues &defaults);

  // Not initialised, radius 2..2, ranges 0..1, current values := defaults.
  void Reset();
  // Radius 2..maxRadius (1 or less gives 2, above 1414 gives 1414), ranges
  // 0..1, initialised.
  void SetRadiusLimit(int maxRadius);

  // Clamped to 0..1; a non-number leaves the value as it is.
  void SetBrushSizeRel(float rel);

  // The seven current values into the settings' current group.
  void SaveValues(QSettings *settings) const;
  // Reads the seven keys; a missing key keeps its value, a bad one gives the
  // default value, fractions are clamped to 0..1 and the pick mode to 1..3.
  // Version 2.0 also honours "m_bPickLuminanceEnabled" (pick mode 2).
  void LoadValues(QSettings *settings, int versionMajor, int versionMinor);

  SSePa_BrushValues GetBrushValues() const;
  // The brush radius in pixels of the current size fraction.
  int RadiusPixels() const;

  qint32 iDataId;
  qint32 iIndex;
  bool bValid = false;
  // Read from a project: stored again at the next save even before an
  // image has set the brush's radius range.
  bool bStored = false;
  int iMinRadius = MinRadius;
  int iMaxRadius = MinRadius;
  SSePa_ValueRange opacityRange;
  SSePa_ValueRange edgeDetectRange;
  SSePa_ValueRange softnessRange;
  SSePa_ValueRange toleranceRange;
  SSePa_PaintValues current;
  SSePa_PaintValues defaults;
};
