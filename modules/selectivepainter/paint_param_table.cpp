/*
 * Keeps one brush record per mask slot plus a spare one, and moves their values between memory,
 * project settings and brush files. The constructor fills a flat array in mask-type order, and
 * GetPaintParam finds a record by adding the slot's position to the start of its type. Records
 * begin uninitialised; InitBrushSizeLimits gives the slot records a radius range for the image,
 * and both save paths look at that state before they write values.
 */
#include "modules/selectivepainter/paint_param_table.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <algorithm>

#include "engine/selectivepainter/brush_footprint.h"
#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "modules/selectivepainter/buffer_params.h"
#include "modules/selectivepainter/mask_description.h"
#include "services/settings_file.h"

namespace {
constexpr int kStandardRedEyes = 12;
constexpr int kStandardBeauty = 13;
constexpr int kFirstPaintParamId = 7;
constexpr int kNoImageRadius = 707;
const QString kUserGroup = QStringLiteral("PaintParam_User");

// First table position of each mask type.
constexpr int kTypeStart[CSePa_MaskDescription::TypeCount] = {0, 15, 23, 39, 40, 50};

SSePa_PaintValues FactoryValues(int type, int index) {
  SSePa_PaintValues v;
  if (type == CSePa_MaskDescription::eSTANDARD && index == kStandardRedEyes) {
    v.m_fBrushSizeRel = 0.14151515f;
    v.m_fOpacityRel = 0.75f;
    v.m_fEdgeDetectRel = 0.0f;
  } else if (type == CSePa_MaskDescription::eSTANDARD && index == kStandardBeauty) {
    v.m_fBrushSizeRel = 0.74757576f;
    v.m_fEdgeDetectRel = 0.65f;
    v.m_fSoftnessRel = 1.0f;
  } else if (type == CSePa_MaskDescription::eCOMPOSITE) {
    v.m_fBrushSizeRel = 1.0f;
    v.m_fOpacityRel = 1.0f;
    v.m_fSoftnessRel = 0.75f;
  }
  return v;
}
}  // namespace

CSePa_PaintParamTable::CSePa_PaintParamTable() {
  int position = 0;
  // position runs on across the types, so the first record of a type must land on its kTypeStart
  // entry: 15 standard slots fill 0..14 and composite starts at 15. A changed slot count needs
  // matching changes in kTypeStart and SlotCount.
  for (int type = 0; type < CSePa_MaskDescription::TypeCount; ++type)
    for (int index = 0; index < CSePa_MaskDescription::sNumSubTypes(type); ++index)
      m_params[position++] =
          std::make_unique<CSePa_PaintParam>(kFirstPaintParamId + type, index, FactoryValues(type, index));
  m_params[FallbackIndex] = std::make_unique<CSePa_PaintParam>(0, -1, SSePa_PaintValues());
  ResetPaintParams();
}

CSePa_PaintParamTable::~CSePa_PaintParamTable() = default;

CSePa_PaintParam *CSePa_PaintParamTable::At(int position) {
  return position >= 0 && position < Count ? m_params[position].get() : nullptr;
}

const CSePa_PaintParam *CSePa_PaintParamTable::At(int position) const {
  return position >= 0 && position < Count ? m_params[position].get() : nullptr;
}

CSePa_PaintParam *CSePa_PaintParamTable::GetPaintParam(const CSePa_MaskDescription &description) {
  const int type = description.m_eType;
  if (type >= 0 && type < CSePa_MaskDescription::TypeCount && description.m_iSubType != -1) {
    const int position = CSePa_MaskDescription::sIndexOf(type, description.m_iSubType);
    if (position >= 0 && position < CSePa_MaskDescription::sNumSubTypes(type))
      return m_params[kTypeStart[type] + position].get();
  }
  CSePa_PaintParam *fallback = m_params[FallbackIndex].get();
  // One fallback serves all callers, so values written to it last at most until the next lookup
  // that names no slot.
  fallback->Reset();
  return fallback;
}

void CSePa_PaintParamTable::ResetPaintParams() {
  for (auto &param : m_params) param->Reset();
}

int CSePa_PaintParamTable::MaxRadiusForImage(int imageWidth, int imageHeight) {
  const bool hasImage = imageWidth > 0 && imageHeight > 0;
  // By the scaling the header describes, 6 MP against 24 MP is a factor of 0.5 and gives 1414 *
  // 0.5 = 707, the same as without an image.
  const int radius = hasImage ? Helper::RoundToInt(static_cast<float>(CSePa_PaintParam::MaxRadius) *
                                                   MP_UI_ScaleToImageSize(1.0f, imageWidth, imageHeight))
                              : kNoImageRadius;
  if (radius <= 1) return CSePa_PaintParam::MinRadius;
  return std::min(radius, static_cast<int>(CSePa_PaintParam::MaxRadius));
}

void CSePa_PaintParamTable::InitBrushSizeLimits(int imageWidth, int imageHeight) {
  const int radius = MaxRadiusForImage(imageWidth, imageHeight);
  for (int i = 0; i < SlotCount; ++i) m_params[i]->SetRadiusLimit(radius);
}

void CSePa_PaintParamTable::SaveToProject(QSettings *settings) const {
  for (int i = 0; i < SlotCount; ++i) {
    const CSePa_PaintParam &p = *m_params[i];
    const int type = p.iDataId - kFirstPaintParamId;
    if (!CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sSubTypeAt(type, p.iIndex))) continue;
    // A record that was loaded but has not met an image yet is still written, so opening and
    // saving a project does not drop its brush.
    if (!p.bValid && !p.bStored) continue;
    const SSePa_DataKey key{p.iDataId, p.iIndex};
    if (!key.BeginGroup(settings)) continue;
    p.SaveValues(settings);
    settings->endGroup();
  }
}

// Slots that are disabled or whose group cannot be opened keep the values they have. Call
// ResetPaintParams first if a project must not inherit the brushes of the last one.
void CSePa_PaintParamTable::LoadFromProject(QSettings *settings, int versionMajor, int versionMinor) {
  for (int i = 0; i < SlotCount; ++i) {
    CSePa_PaintParam &p = *m_params[i];
    const int type = p.iDataId - kFirstPaintParamId;
    if (!CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sSubTypeAt(type, p.iIndex))) continue;
    const SSePa_DataKey key{p.iDataId, p.iIndex};
    if (!key.BeginGroup(settings)) continue;
    p.LoadValues(settings, versionMajor, versionMinor);
    p.bStored = true;
    settings->endGroup();
  }
}

void CSePa_PaintParamTable::SaveBrushFile(const QString &path, const CSePa_PaintParam &param) {
  GUI::LogLine(QStringLiteral("CSePa_PaintParamTable::SaveBrushFile() -> ") + path);
  const bool written = SettingsFiles::WriteSettingsFile(path, [&param](QSettings &settings) {
    settings.setValue(QStringLiteral("VersionMajor"), FileVersionMajor);
    settings.setValue(QStringLiteral("VersionMinor"), FileVersionMinor);
    // An uninitialised record gives a file with the version keys alone. LoadBrushFile accepts such
    // a file and returns true, and the missing keys leave the target's values as they are.
    if (param.bValid) {
      settings.beginGroup(kUserGroup);
      param.SaveValues(&settings);
      settings.endGroup();
    }
  });
  if (!written) throw Helper::CExceptionIOFailure();
}

bool CSePa_PaintParamTable::LoadBrushFile(const QString &path, CSePa_PaintParam &param) {
  GUI::LogLine(QStringLiteral("CSePa_PaintParamTable::LoadBrushFile() -> ") + path);
  const QFileInfo info(path);
  // QSettings reports no error for a file that does not exist and just reads as empty, so the path
  // is checked before it is opened.
  if (!info.isFile() || !info.isReadable() || !SettingsFiles::IsReadableSettingsFile(path))
    throw Helper::CExceptionIOFailure();
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) throw Helper::CExceptionIOFailure();
  bool ok = false;
  const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
  // A missing key reads as -1 and text that is no integer clears ok; both return false before the
  // record is touched.
  if (!ok || major != FileVersionMajor) return false;
  const int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt(&ok);
  settings.beginGroup(kUserGroup);
  // A missing or unreadable minor version becomes -1, so the extra key of version 2.0 is not
  // honoured.
  param.LoadValues(&settings, major, ok ? minor : -1);
  settings.endGroup();
  return true;
}
