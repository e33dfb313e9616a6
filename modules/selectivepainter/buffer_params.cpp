/*
 * Turns a data id into a settings group name and moves the buffer records' values in and out of
 * the group the caller has opened. A mask record passes through the base record first, for the
 * occupied flag, and then handles its own values. Loading expects the record's Mask group to be
 * open on entry and leaves it open on return, even when it had to visit another group in between.
 */
#include "modules/selectivepainter/buffer_params.h"

#include <QtCore/QSettings>
#include <QtCore/QString>

#include <cmath>

#include "engine/framework/layer_blend.h"
#include "kit/kit_log.h"
#include "modules/selectivepainter/mask_description.h"
#include "modules/selectivepainter/stored_values.h"

QString SSePa_DataKey::GroupName(int dataId) const {
  const int id = dataId == 0 ? iDataId : dataId;
  const char *prefix = nullptr;
  if (id >= 1 && id <= 6) prefix = "Type";
  else if (id >= 7 && id <= 12) prefix = "PaintParam";
  else if (id >= 13 && id <= 18) prefix = "Mask";
  else if (id == 19) prefix = "Image";
  if (prefix == nullptr) return QString();
  // The ids run in blocks of six, so the remainder picks the type: id 14 takes the prefix "Mask"
  // and type word 1, and with index 3 the number part becomes "_03".
  const QString type = id == 19 ? QStringLiteral("Composite") : CSePa_MaskDescription::sTypeWord((id - 1) % 6);
  if (iIdx == -1) return QStringLiteral("%1_%2").arg(QLatin1String(prefix), type);
  return QStringLiteral("%1_%2_%3").arg(QLatin1String(prefix), type).arg(iIdx, 2, 10, QLatin1Char('0'));
}

bool SSePa_DataKey::BeginGroup(QSettings *settings, int dataId) const {
  const QString name = GroupName(dataId);
  if (settings == nullptr || name.isEmpty()) return false;
  settings->beginGroup(name);
  return true;
}

void SSePa_BufferParam::Reset() { bOccupied = false; }

void SSePa_BufferParam::SaveData(QSettings *settings) const { settings->setValue("bOccupied", bOccupied); }

void SSePa_BufferParam::LoadData(QSettings *settings, const SSePa_DataVersion &) {
  bOccupied = SePa_ReadBool(settings, "bOccupied", bOccupied);
}

void SSePa_MaskBufferParam::Reset() {
  SSePa_BufferParam::Reset();
  bActive = false;
  fIntensityRel = kIntensityDefault;
  iLayerFX = 0;
}

void SSePa_MaskBufferParam::SaveData(QSettings *settings) const {
  SSePa_BufferParam::SaveData(settings);
  settings->setValue("bActive", bActive);
  settings->setValue("fIntensityRel", static_cast<double>(fIntensityRel));
  settings->setValue("iLayerFX", iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(QSettings *settings, const SSePa_DataVersion &version) {
  SSePa_BufferParam::LoadData(settings, version);
  // The occupied flag is read before this switch because it stays in the Mask group. Ids 13 to 15
  // less 12 give the Type ids 1 to 3 of the same mask types.
  const bool convert = version.major == 1 && key.iDataId >= 13 && key.iDataId <= 15;
  if (convert) {
    GUI::LogLine(QStringLiteral("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x..."));
    // QSettings nests groups, so without this end the Type group would be looked up inside the
    // Mask group.
    settings->endGroup();
    key.BeginGroup(settings, key.iDataId - 12);
  }
  bActive = SePa_ReadBool(settings, "bActive", bActive);
  fIntensityRel = SePa_ReadRel(settings, "fIntensityRel", fIntensityRel, kIntensityDefault);
  const int fx = SePa_ReadInt(settings, "iLayerFX", iLayerFX);
  // Numbers outside the blend catalogue, and its gaps, are the plain method.
  iLayerFX = (fx < 0 || fx >= MP_LAYERMETHOD_COUNT || fx == 48 || fx == 49 || fx == 59) ? 0 : fx;
  if (convert) {
    settings->endGroup();
    key.BeginGroup(settings);
  }
}
