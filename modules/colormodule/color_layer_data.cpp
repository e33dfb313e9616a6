/*
 * Holds the value logic of one colour layer: it derives a source range from a picked colour, keeps
 * the range centred, compares layers and moves them to and from a settings object. Resetting,
 * comparing, saving and loading walk one shared table of float members, so a float missing there
 * is left out of all four. Picked colours go through hsvOf and SetSource, which limits the input,
 * places the range ends and then moves the centre between them. Hue arithmetic ends in WrapHue,
 * because a range may cross the point where 1 meets 0.
 */
#include "modules/colormodule/color_layer_data.h"

#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>

namespace {

// std::clamp hands NaN through unchanged, so callers that may meet one test std::isfinite first.
float limit(float v, float lo, float hi) { return std::clamp(v, lo, hi); }

// HSV of a colour, each 0..1; a colour without hue gives hue 0.
void hsvOf(const QColor &colour, float &h, float &s, float &v) {
  float hue = 0.0f, sat = 0.0f, val = 0.0f;
  colour.toHsv().getHsvF(&hue, &sat, &val);
  // Qt reports hue -1 for greys, which have none; the test turns that into 0.
  h = hue < 0.0f ? 0.0f : limit(hue, 0.0f, 1.0f);
  s = limit(sat, 0.0f, 1.0f);
  v = limit(val, 0.0f, 1.0f);
}

// Ties a settings key to a member pointer and its limits, so that loops can reach the field as
// this->*key.field.
struct SFloatKey {
  const char *name;
  float SColorLayerData::*field;
  float min;
  float max;
};

// The float keys in file order with the range of the control that shows them.
constexpr SFloatKey kFloatKeys[] = {
    {"m_fSrcHue", &SColorLayerData::m_fSrcHue, 0.0f, 1.0f},
    {"m_fSrcHueMin", &SColorLayerData::m_fSrcHueMin, 0.0f, 1.0f},
    {"m_fSrcHueMax", &SColorLayerData::m_fSrcHueMax, 0.0f, 1.0f},
    {"m_fSrcHueReset", &SColorLayerData::m_fSrcHueReset, 0.0f, 1.0f},
    {"m_fSrcSat", &SColorLayerData::m_fSrcSat, 0.0f, 1.0f},
    {"m_fSrcSatMin", &SColorLayerData::m_fSrcSatMin, 0.1f, 1.0f},
    {"m_fSrcSatMax", &SColorLayerData::m_fSrcSatMax, 0.1f, 1.0f},
    {"m_fSrcSatReset", &SColorLayerData::m_fSrcSatReset, 0.0f, 1.0f},
    {"m_fSrcVal", &SColorLayerData::m_fSrcVal, 0.0f, 1.0f},
    {"m_fSrcValReset", &SColorLayerData::m_fSrcValReset, 0.0f, 1.0f},
    {"m_fSrcSoftness", &SColorLayerData::m_fSrcSoftness, 0.0f, 1.0f},
    {"m_fDstHue", &SColorLayerData::m_fDstHue, 0.0f, 1.0f},
    {"m_fDstHueReset", &SColorLayerData::m_fDstHueReset, 0.0f, 1.0f},
    {"m_fDstSat", &SColorLayerData::m_fDstSat, 0.0f, 1.0f},
    {"m_fDstSatReset", &SColorLayerData::m_fDstSatReset, 0.0f, 1.0f},
    {"m_fDstVal", &SColorLayerData::m_fDstVal, 0.0f, 1.0f},
    {"m_fDstValReset", &SColorLayerData::m_fDstValReset, 0.0f, 1.0f},
    {"m_fDstSatContrast", &SColorLayerData::m_fDstSatContrast, 0.0f, 1.0f},
    {"m_fDstValContrast", &SColorLayerData::m_fDstValContrast, 0.0f, 1.0f},
};

struct SBoolKey {
  const char *name;
  bool SColorLayerData::*field;
};

// m_bInverted is not in this list: it is written after the two positions and, unlike these flags,
// counts in EqualSettings.
constexpr SBoolKey kLeadingBools[] = {
    {"m_bActive", &SColorLayerData::m_bActive},
    {"m_bSrcFirstSet", &SColorLayerData::m_bSrcFirstSet},
    {"m_bDstFirstSet", &SColorLayerData::m_bDstFirstSet},
    {"m_bShowModifiedMask", &SColorLayerData::m_bShowModifiedMask},
    {"m_bShowSrcBaseCtrls", &SColorLayerData::m_bShowSrcBaseCtrls},
};

// The field's present value is the fallback, so a missing key changes nothing. Qt reads the texts
// "false" and "0" as false.
void readBool(QSettings &settings, const char *key, bool &field) {
  const QVariant value = settings.value(QString::fromLatin1(key), field);
  if (value.canConvert<bool>()) field = value.toBool();
}

// A picked position is either inside the image (each coordinate 0..1) or none.
void readPoint(QSettings &settings, const char *key, QPointF &field) {
  const QVariant value = settings.value(QString::fromLatin1(key), field);
  const QPointF p = value.toPointF();
  const bool inside = std::isfinite(p.x()) && std::isfinite(p.y()) && p.x() >= 0.0 && p.x() <= 1.0 &&
                      p.y() >= 0.0 && p.y() <= 1.0;
  // One bad coordinate discards both: (0.5, 1.2) becomes (-1, -1), the mark for no position.
  field = inside ? p : QPointF(-1.0, -1.0);
}

}  // namespace

// Examples: -0.05 gains ceil(0.05) = 1 and gives 0.95; 1.05 gains floor(-0.05) = -1 and gives
// 0.05. The test for exactly 1 comes last, since a tiny negative hue can round up to 1 in the
// first step. Infinite and NaN input gives 0.
float WrapHue(float hue) {
  if (!std::isfinite(hue)) return 0.0f;
  float x = hue;
  if (x < 0.0f) x += std::ceil(-x);
  if (x > 1.0f) x += std::floor(1.0f - x);
  if (x == 1.0f) x = 0.0f;
  return limit(x, 0.0f, 1.0f);
}

void SColorLayerData::Reset() {
  m_bActive = false;
  m_bSrcFirstSet = true;
  m_bDstFirstSet = true;
  m_bShowModifiedMask = false;
  m_bShowSrcBaseCtrls = false;
  m_pntSrcImagePosRel = QPointF(-1.0, -1.0);
  m_pntDstImagePosRel = QPointF(-1.0, -1.0);
  m_bInverted = false;
  for (const SFloatKey &key : kFloatKeys) this->*key.field = 0.0f;
  m_fSrcSoftness = 0.5f;
  m_fDstSatContrast = 0.5f;
  m_fDstValContrast = 0.5f;
  // Must precede the reset values below, which copy the centre it computes. Red has saturation 1,
  // but its window is cut to 0.8..1, so the centre, and with it the reset value, becomes 0.9.
  SetSourceFromColor(QColor(255, 0, 0), QPointF(-1.0, -1.0));
  m_fSrcHueReset = limit(m_fSrcHue, 0.0f, 1.0f);
  m_fSrcSatReset = limit(m_fSrcSat, 0.0f, 1.0f);
  m_fSrcValReset = limit(m_fSrcVal, 0.0f, 1.0f);
  m_fDstHue = m_fDstHueReset = m_fSrcHueReset;
  m_fDstSat = m_fDstSatReset = m_fSrcSatReset;
  m_fDstVal = m_fDstValReset = m_fSrcValReset;
}

// The constructor of fresh has already run Reset, so only the fields that must survive are carried
// over before the whole record is replaced.
void SColorLayerData::ResetColorSettings() {
  SColorLayerData fresh;
  fresh.m_bActive = m_bActive;
  fresh.m_bSrcFirstSet = m_bSrcFirstSet;
  fresh.m_bDstFirstSet = m_bDstFirstSet;
  fresh.m_bShowModifiedMask = m_bShowModifiedMask;
  fresh.m_bShowSrcBaseCtrls = m_bShowSrcBaseCtrls;
  fresh.m_pntSrcImagePosRel = m_pntSrcImagePosRel;
  fresh.m_pntDstImagePosRel = m_pntDstImagePosRel;
  *this = fresh;
}

void SColorLayerData::SetSource(float hue, float sat, float val, float hueBelow, float hueAbove, float satBelow,
                                float satAbove) {
  m_fSrcHue = limit(hue, 0.0f, 1.0f);
  m_fSrcSat = limit(sat, 0.0f, 1.0f);
  m_fSrcVal = limit(val, 0.0f, 1.0f);
  // The ends are wrapped, not cut: hue 0.02 with -0.05 and 0.05 gives 0.97..0.07, a range whose
  // minimum lies above its maximum.
  m_fSrcHueMin = WrapHue(m_fSrcHue + hueBelow);
  m_fSrcHueMax = WrapHue(m_fSrcHue + hueAbove);
  m_fSrcSatMin = limit(m_fSrcSat + satBelow, 0.1f, 1.0f);
  m_fSrcSatMax = limit(m_fSrcSat + satAbove, 0.1f, 1.0f);
  // Cutting a saturation end shifts the centre: saturation 0 with -0.2 and 0.2 gives 0.1..0.2 and
  // a centre of 0.15, not 0.
  UpdateCentre();
}

void SColorLayerData::UpdateCentre() {
  // A maximum below the minimum means the range wraps. For 0.9..0.2 the plain mean 0.55 would lie
  // opposite the range; adding a turn gives 2.1 / 2 = 1.05, wrapped to 0.05.
  if (m_fSrcHueMax >= m_fSrcHueMin) m_fSrcHue = (m_fSrcHueMin + m_fSrcHueMax) / 2.0f;
  else m_fSrcHue = WrapHue((m_fSrcHueMax + 1.0f + m_fSrcHueMin) / 2.0f);
  m_fSrcSat = (m_fSrcSatMin + m_fSrcSatMax) / 2.0f;
}

float SColorLayerData::HueWidthBelow() const {
  float d = m_fSrcHue - m_fSrcHueMin;
  // With centre 0.02 and minimum 0.97 the difference is -0.95; the added turn makes it 0.05.
  if (m_fSrcHueMin > m_fSrcHue) d += 1.0f;
  return WrapHue(d);
}

float SColorLayerData::HueWidthAbove() const {
  float d = m_fSrcHueMax - m_fSrcHue;
  if (m_fSrcHue > m_fSrcHueMax) d += 1.0f;
  return WrapHue(d);
}

void SColorLayerData::SetSourceFromColor(const QColor &colour, const QPointF &position) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  hsvOf(colour, h, s, v);
  SetSource(h, s, v, -0.05f, 0.05f, -0.2f, 0.2f);
  m_pntSrcImagePosRel = position;
}

void SColorLayerData::SetDestinationFromColor(const QColor &colour, const QPointF &position) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  hsvOf(colour, h, s, v);
  m_fDstHue = h;
  m_fDstSat = s;
  m_pntDstImagePosRel = position;
}

bool SColorLayerData::EqualSettings(const SColorLayerData &other) const {
  if (m_bInverted != other.m_bInverted) return false;
  // The comparison is exact, without tolerance, and includes the reset values as well as the
  // visible settings.
  for (const SFloatKey &key : kFloatKeys)
    if (!(this->*key.field == other.*key.field)) return false;
  return true;
}

void SColorLayerData::Save(QSettings &settings) const {
  for (const SBoolKey &key : kLeadingBools) settings.setValue(QString::fromLatin1(key.name), this->*key.field);
  settings.setValue(QStringLiteral("m_pntSrcImagePosRel"), m_pntSrcImagePosRel);
  settings.setValue(QStringLiteral("m_pntDstImagePosRel"), m_pntDstImagePosRel);
  settings.setValue(QStringLiteral("m_bInverted"), m_bInverted);
  for (const SFloatKey &key : kFloatKeys)
    settings.setValue(QString::fromLatin1(key.name), static_cast<double>(this->*key.field));
}

void SColorLayerData::Load(QSettings &settings) {
  for (const SBoolKey &key : kLeadingBools) readBool(settings, key.name, this->*key.field);
  readPoint(settings, "m_pntSrcImagePosRel", m_pntSrcImagePosRel);
  readPoint(settings, "m_pntDstImagePosRel", m_pntDstImagePosRel);
  readBool(settings, "m_bInverted", m_bInverted);
  // Each float is limited on its own; the centre is taken as stored and not derived again from the
  // bounds.
  for (const SFloatKey &key : kFloatKeys) {
    float &field = this->*key.field;
    bool ok = false;
    const double value = settings.value(QString::fromLatin1(key.name), static_cast<double>(field)).toDouble(&ok);
    // Text that is no number, infinity and NaN leave the field as it was. A saturation bound of
    // 0.02 is raised to 0.1, the lower limit in its table entry.
    if (ok && std::isfinite(value)) field = limit(static_cast<float>(value), key.min, key.max);
  }
}
