/*
 * Turns one mask slot's relative settings, each from 0 to 1, into the pixel radius and strengths
 * used for painting, and exchanges those settings with QSettings. SetRadiusLimit has to run for an
 * image before GetBrushValues gives a radius that suits it. Only relative values are stored, so a
 * saved brush does not depend on the image size.
 */
#include "modules/selectivepainter/paint_param.h"

#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>

#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "modules/selectivepainter/stored_values.h"

namespace {
constexpr int kMinPickMode = 1;
constexpr int kMaxPickMode = 3;

float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// For a range of 0.2 to 0.8, a rel of 0.5 gives 0.5, and NaN gives the lower end. The outer clamp
// catches rounding past either end.
float SSePa_ValueRange::Map(float rel) const {
  return Helper::ClampInterval(fLower + (fUpper - fLower) * Unit(rel), fLower, fUpper);
}

CSePa_PaintParam::CSePa_PaintParam(qint32 dataId, qint32 index, const SSePa_PaintValues &defaultValues)
    : iDataId(dataId), iIndex(index), current(defaultValues), defaults(defaultValues) {}

// Both limits become MinRadius, which leaves the size slider no span until SetRadiusLimit makes
// the brush valid again.
void CSePa_PaintParam::Reset() {
  bValid = false;
  bStored = false;
  iMinRadius = MinRadius;
  iMaxRadius = MinRadius;
  opacityRange = edgeDetectRange = softnessRange = toleranceRange = SSePa_ValueRange();
  current = defaults;
}

void CSePa_PaintParam::SetRadiusLimit(int maxRadius) {
  iMinRadius = MinRadius;
  // A limit of 1 or less, as with no image, collapses the span to MinRadius. The relative size is
  // left alone and takes effect again with the next image.
  iMaxRadius = maxRadius <= 1 ? MinRadius : std::min(maxRadius, MaxRadius);
  opacityRange = edgeDetectRange = softnessRange = toleranceRange = SSePa_ValueRange();
  bValid = true;
}

void CSePa_PaintParam::SetBrushSizeRel(float rel) {
  GUI::LogLine(QStringLiteral("CSePa_PaintParam::SetBrushSizeRel() -> %1").arg(rel));
  if (std::isnan(rel)) return;
  current.m_fBrushSizeRel = std::clamp(rel, 0.0f, 1.0f);
}

void CSePa_PaintParam::SaveValues(QSettings *settings) const {
  settings->setValue(QStringLiteral("m_bRayCastEnabled"), current.m_bRayCastEnabled);
  settings->setValue(QStringLiteral("m_iPickMode"), current.m_iPickMode);
  settings->setValue(QStringLiteral("m_fBrushSizeRel"), current.m_fBrushSizeRel);
  settings->setValue(QStringLiteral("m_fOpacityRel"), current.m_fOpacityRel);
  settings->setValue(QStringLiteral("m_fEdgeDetectRel"), current.m_fEdgeDetectRel);
  settings->setValue(QStringLiteral("m_fSoftnessRel"), current.m_fSoftnessRel);
  settings->setValue(QStringLiteral("m_fToleranceRel"), current.m_fToleranceRel);
}

// Reads into a copy and assigns it at the end, so an exception on the way leaves the brush
// unchanged.
void CSePa_PaintParam::LoadValues(QSettings *settings, int versionMajor, int versionMinor) {
  SSePa_PaintValues v = current;
  v.m_bRayCastEnabled = SePa_ReadBool(settings, "m_bRayCastEnabled", v.m_bRayCastEnabled);
  if (settings->contains(QStringLiteral("m_iPickMode"))) {
    // An unreadable mode gives the default; a number outside the modes the
    // nearest one.
    const int mode = SePa_ReadInt(settings, "m_iPickMode", defaults.m_iPickMode);
    // A stored 7 becomes 3 and a stored 0 becomes 1; without the key, the present mode stays.
    v.m_iPickMode = std::clamp(mode, kMinPickMode, kMaxPickMode);
  }
  v.m_fBrushSizeRel = SePa_ReadRel(settings, "m_fBrushSizeRel", v.m_fBrushSizeRel, defaults.m_fBrushSizeRel);
  v.m_fOpacityRel = SePa_ReadRel(settings, "m_fOpacityRel", v.m_fOpacityRel, defaults.m_fOpacityRel);
  v.m_fEdgeDetectRel = SePa_ReadRel(settings, "m_fEdgeDetectRel", v.m_fEdgeDetectRel, defaults.m_fEdgeDetectRel);
  v.m_fSoftnessRel = SePa_ReadRel(settings, "m_fSoftnessRel", v.m_fSoftnessRel, defaults.m_fSoftnessRel);
  v.m_fToleranceRel = SePa_ReadRel(settings, "m_fToleranceRel", v.m_fToleranceRel, defaults.m_fToleranceRel);
  // Settings of version 2.0 can carry luminance picking as a flag of its own. It overrides
  // m_iPickMode, so it must be read after it.
  if (versionMajor == 2 && versionMinor == 0 && SePa_ReadBool(settings, "m_bPickLuminanceEnabled", false))
    v.m_iPickMode = 2;
  current = v;
}

int CSePa_PaintParam::RadiusPixels() const {
  return Helper::Interpolate(iMinRadius, iMaxRadius, Unit(current.m_fBrushSizeRel));
}

SSePa_BrushValues CSePa_PaintParam::GetBrushValues() const {
  SSePa_BrushValues b;
  // UpdateControls shows a mode outside 1 to 3 as no button checked, while painting gets the
  // nearest valid one.
  b.iPickMode = std::clamp(current.m_iPickMode, kMinPickMode, kMaxPickMode);
  b.iFootprintType = current.m_bRayCastEnabled ? 1 : 2;
  b.iSize = RadiusPixels();
  // Measured against the fixed MaxRadius, not this image's limit: if iMaxRadius is half of
  // MaxRadius, a full slider gives 0.5. The casts avoid integer division, which would give 0 for
  // any radius below MaxRadius.
  b.fSizeRel = std::clamp(static_cast<float>(b.iSize) / static_cast<float>(MaxRadius), 0.0f, 1.0f);
  b.fOpacity = opacityRange.Map(current.m_fOpacityRel);
  b.fEdgeDetect = edgeDetectRange.Map(current.m_fEdgeDetectRel);
  b.fSoftness = softnessRange.Map(current.m_fSoftnessRel);
  b.fTolerance = toleranceRange.Map(current.m_fToleranceRel);
  return b;
}
