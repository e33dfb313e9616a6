#include "modules/selectivepainter/mask_description.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct SubTypeTables {
  std::array<std::vector<int>, CSePa_MaskDescription::TypeCount> ids;
  std::vector<int> enabled;

  SubTypeTables() {
    ids[CSePa_MaskDescription::eSTANDARD] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < 8; ++i) ids[CSePa_MaskDescription::eCOMPOSITE].push_back(100 + i);
    for (int i = 0; i < 16; ++i) ids[CSePa_MaskDescription::eTEXTURE].push_back(200 + i);
    for (int i = 0; i < 10; ++i) ids[CSePa_MaskDescription::eCOLORFILTER].push_back(400 + i);
    // At most as many ids of each type as it has slots.
    for (int type = 0; type < CSePa_MaskDescription::TypeCount; ++type) {
      const auto &list = ids[static_cast<size_t>(type)];
      const size_t count = std::min(list.size(), static_cast<size_t>(CSePa_MaskDescription::sNumSubTypes(type)));
      enabled.insert(enabled.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    }
  }
};

const SubTypeTables &Tables() {
  static const SubTypeTables tables;
  return tables;
}

bool IsType(int type) { return type >= 0 && type < CSePa_MaskDescription::TypeCount; }

}  // namespace

int CSePa_MaskDescription::sNumSubTypes(int type) {
  static constexpr int kSlots[TypeCount] = {15, 8, 16, 1, 10, 8};
  return IsType(type) ? kSlots[type] : 0;
}

int CSePa_MaskDescription::sNumSubTypeIds(int type) {
  return IsType(type) ? static_cast<int>(Tables().ids[static_cast<size_t>(type)].size()) : 0;
}

int CSePa_MaskDescription::sSubTypeAt(int type, int index) {
  if (!IsType(type) || index < 0) return -1;
  if (type == eSTANDARD) return index < sNumSubTypes(eSTANDARD) ? index : -1;
  return index < sNumSubTypeIds(type) ? Tables().ids[static_cast<size_t>(type)][static_cast<size_t>(index)] : -1;
}

int CSePa_MaskDescription::sIndexOf(int type, int subTypeId) {
  if (!IsType(type) || subTypeId < 0) return -1;
  if (type == eSTANDARD) return subTypeId < sNumSubTypes(eSTANDARD) ? subTypeId : -1;
  const auto &list = Tables().ids[static_cast<size_t>(type)];
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == subTypeId) return static_cast<int>(i);
  return -1;
}

bool CSePa_MaskDescription::sIsEnabled(int type, int subTypeId) {
  if (!IsType(type)) return false;
  for (int id : Tables().enabled)
    if (id == subTypeId) return true;
  return false;
}

QString CSePa_MaskDescription::sTypeWord(int type) {
  static const char *const kWords[TypeCount] = {"Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize"};
  return IsType(type) ? QString::fromLatin1(kWords[type]) : QStringLiteral("___UNKNOWN___");
}

bool CSePa_MaskDescription::IsValid() const {
  if (m_eType == eNONE || m_iSubType == -1) return false;
  return static_cast<unsigned>(sIndexOf(m_eType, m_iSubType)) < static_cast<unsigned>(sNumSubTypes(m_eType));
}

void CSePa_MaskDescription::RegisterMetaType() { qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription"); }
