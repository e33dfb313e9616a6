/*
 * Loads the descriptor shipped with the program into an AddonRecord and merges its texture flags
 * with those of the add-on table. PresentTextureGroups skips records that are not loaded, so
 * ReadBaseContent has to run first for the base content to count.
 */
#include "model/base_content.h"

#include <QtCore/QFileInfo>

QString BaseContentDescriptorPath(const QString &programFolder) {
  return programFolder + QStringLiteral("/addons/base.praddon");
}

bool ReadBaseContent(const QString &programFolder, AddonRecord *record, const AddonLog &log) {
  *record = AddonRecord();
  const QString path = BaseContentDescriptorPath(programFolder);
  const QFileInfo info(path);
  // A folder of that name fails here too; the reset above leaves nothing of an earlier read in the
  // record.
  if (!info.isFile()) {
    log(QStringLiteral(" Base content not found: ") + path);
    return false;
  }
  ReadAddonIni(path, record);
  const bool accepted =
      record->family == 0 && record->hash == kAddonIdentification && AddonVersionSupported(*record);
  // A rejected record keeps the fields just read, so this flag alone keeps its textures out of
  // PresentTextureGroups.
  record->loaded = accepted;
  record->status = accepted ? eADDON_OK : eADDON_INCOMPATIBLE;
  log(QStringLiteral(" Base content '") + record->name +
      (accepted ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
  return accepted;
}

STextureGroups PresentTextureGroups(const AddonTable &table, const AddonRecord &baseContent) {
  STextureGroups groups;
  const auto add = [&groups](const AddonRecord &addon) {
    if (!addon.loaded) return;
    groups.present[eTEXGROUP_2D] |= addon.textures_2d;
    groups.present[eTEXGROUP_CD0] |= addon.textures_cd0;
    groups.present[eTEXGROUP_CD2] |= addon.textures_cd2;
    groups.present[eTEXGROUP_AN] |= addon.textures_an;
    groups.present[eTEXGROUP_NAT] |= addon.textures_nat;
    groups.present[eTEXGROUP_LI] |= addon.textures_li;
  };
  for (const AddonRecord &addon : table) add(addon);
  add(baseContent);
  return groups;
}
