#pragma once
// The parameter record of one colour layer of the colour module: a source
// range in HSV (a hue range on the colour circle that may wrap through red, a
// saturation range, a value and a softness) and the destination hue,
// saturation and value with two contrasts. Hues are fractions of the circle
// (degrees / 360); every field's name is its key in project and layer-set
// files.

#include <QtCore/QPointF>
#include <QtGui/QColor>

class QSettings;

// A hue brought onto the circle 0..1: whole turns added or removed, exactly
// 1 taken as 0.
float WrapHue(float hue);

struct SColorLayerData {
  bool m_bActive = false;
  bool m_bSrcFirstSet = true;
  bool m_bDstFirstSet = true;
  bool m_bShowModifiedMask = false;
  bool m_bShowSrcBaseCtrls = false;
  QPointF m_pntSrcImagePosRel{-1.0, -1.0};
  QPointF m_pntDstImagePosRel{-1.0, -1.0};
  // The colour settings: reset restores these alone.
  bool m_bInverted = false;
  float m_fSrcHue = 0.0f;
  float m_fSrcHueMin = 0.0f;
  float m_fSrcHueMax = 0.0f;
  float m_fSrcHueReset = 0.0f;
  float m_fSrcSat = 0.0f;
  float m_fSrcSatMin = 0.0f;
  float m_fSrcSatMax = 0.0f;
  float m_fSrcSatReset = 0.0f;
  float m_fSrcVal = 0.0f;
  float m_fSrcValReset = 0.0f;
  float m_fSrcSoftness = 0.0f;
  float m_fDstHue = 0.0f;
  float m_fDstHueReset = 0.0f;
  float m_fDstSat = 0.0f;
  float m_fDstSatReset = 0.0f;
  float m_fDstVal = 0.0f;
  float m_fDstValReset = 0.0f;
  float m_fDstSatContrast = 0.0f;
  float m_fDstValContrast = 0.0f;

  // A new record holds the defaults of Reset.
  SColorLayerData() { Reset(); }

  // The defaults: inactive, nothing picked, the source range around pure red
  // (hue 0.95..0.05, saturation 0.8..1), destination equal to the source
  // centre, softness and contrasts 0.5.
  void Reset();
  // Only the colour settings (inverted flag to the last contrast) take the
  // defaults; flags and positions stay.
  void ResetColorSettings();

  // Centre hue, saturation and value, each limited to 0..1, and the signed
  // offsets of the range ends (those below the centre negative). Saturation
  // ends never go below 0.1.
  void SetSource(float hue, float sat, float val, float hueBelow, float hueAbove, float satBelow, float satAbove);
  // Centres from the bounds; a wrapping hue range is centred around the circle.
  void UpdateCentre();
  // Distances from the lower hue bound up to the centre, and from the centre
  // up to the upper bound, around the circle.
  float HueWidthBelow() const;
  float HueWidthAbove() const;
  // A hue window of 0.1 and a saturation window of 0.4 around the colour.
  void SetSourceFromColor(const QColor &colour, const QPointF &position);
  // Destination hue and saturation from the colour; the value stays.
  void SetDestinationFromColor(const QColor &colour, const QPointF &position);

  // The inverted flag and every float from the source hue to the value
  // contrast equal.
  bool EqualSettings(const SColorLayerData &other) const;

  // The 27 fields into the settings object's current group.
  void Save(QSettings &settings) const;
  // The 27 fields from the current group; a missing key keeps the field. A
  // value that is no number keeps the field too, and every number is limited
  // to its control's range, so a damaged file cannot put a layer outside
  // what its controls can show.
  void Load(QSettings &settings);
};
