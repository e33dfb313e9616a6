#pragma once
// The name of one mask slot of the selective painter: a mask type and a
// subtype id. Standard masks carry their slot index as id (0..14); the other
// types number their slots from a list: composite 100..107, texture
// 200..215, colour filter 400..409; the 3D and colourize types have slots
// but an empty list, so no description of them is ever valid or enabled.
// Standard ids 5, 7 and 14 are not enabled: 46 masks are offered.

#include <QtCore/QMetaType>
#include <QtCore/QString>

class CSePa_MaskDescription {
 public:
  enum EType : qint32 {
    eNONE = -1,
    eSTANDARD = 0,
    eCOMPOSITE = 1,
    eTEXTURE = 2,
    e3D = 3,
    eCOLORFILTER = 4,
    eCOLORIZE = 5,
  };
  static constexpr int TypeCount = 6;

  CSePa_MaskDescription() = default;
  CSePa_MaskDescription(EType type, qint32 subType) : m_eType(type), m_iSubType(subType) {}
  CSePa_MaskDescription(int type, qint32 subType) : m_eType(static_cast<EType>(type)), m_iSubType(subType) {}

  // Slots of a type: 15, 8, 16, 1, 10, 8 for types 0..5, 0 otherwise.
  static int sNumSubTypes(int type);
  // Length of a type's id list: 12, 8, 16, 0, 10, 0; 0 outside 0..5.
  static int sNumSubTypeIds(int type);
  // The id of a slot, -1 when the type has no such slot in its list.
  static int sSubTypeAt(int type, int index);
  // The slot of an id, -1 when the type's list does not hold it.
  static int sIndexOf(int type, int subTypeId);
  // True for a type 0..5 and an id found in the enabled list (which holds
  // the ids of every type; the type only guards the range).
  static bool sIsEnabled(int type, int subTypeId);
  // "Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize";
  // "___UNKNOWN___" for any other type.
  static QString sTypeWord(int type);

  // Type and id set, and the id's slot below the type's slot count.
  bool IsValid() const;
  // The slot index of a valid description, else -1.
  int SlotIndex() const { return IsValid() ? sIndexOf(m_eType, m_iSubType) : -1; }

  bool operator==(const CSePa_MaskDescription &other) const {
    return m_eType == other.m_eType && m_iSubType == other.m_iSubType;
  }
  bool operator!=(const CSePa_MaskDescription &other) const { return !(*this == other); }

  // Registers the type as "CSePa_MaskDescription" for queued signals.
  static void RegisterMetaType();

  EType m_eType = eNONE;
  qint32 m_iSubType = -1;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)
