#pragma once
// RAW profiles: a named, stored record of the RAW module window, either the
// starting point for one camera (camera profile, type 0) or one of the
// user's own settings (user profile, type 1). Each is an INI file ".prf" in
// "Camera Profiles" or "User Camera Profiles" of the family folder
// "OrvaloData" in the home directory, with a "Header" group and the values
// in "Param".
//
// The header's check value is the MD5 of the file name (with ".prf") and the
// program's eight-character profile constant. It binds a profile to its file
// name and tells this program's profiles from others; it is a format tag,
// not a proof of origin. A file that fails the checks is never overwritten:
// it is moved aside as "<name>.prf.invalid" (or a file name not taken is
// used) and the move is reported.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "model/raw_module_data.h"

// The profile constant appended to the file name for the check value.
inline constexpr char kRawProfileConstant[] = "Lv10RwPf";
inline constexpr int kRawUserProfileCount = 250;
// Longest base name of a profile file, in UTF-8 bytes.
inline constexpr int kRawProfileNameLimit = 200;

QString GetFamilyFolder();
QString GetCameraProfileFolder();
QString GetUserProfileFolder();

// "UserProfile<number>.prf".
QString MakeUserProfileFileName(int number);
// The text with every blank replaced by "_".
QString MakeProfileKey(const QString &text);
QString AppendProfileExtension(const QString &name);
// The file name without its last four characters when its last "." stands
// after the first character; ".prf" and "" stay as they are.
QString StripProfileExtension(const QString &fileName);
// 32 lower-case hexadecimal digits.
QString ComputeProfileHash(const QString &fileNameWithExtension);
// The base name of a camera profile from the cleaned camera text, at most
// kRawProfileNameLimit UTF-8 bytes; "Unknown" for an empty text.
QString CameraProfileName(const QString &cleanedCameraName);

class CRawModuleProfile {
 public:
  // The identifier of a profile in the profile list.
  struct SDesc {
    QString key;  // the name with blanks as "_"
    int type = 0;
    bool operator==(const SDesc &other) const { return key == other.key && type == other.type; }
    bool operator!=(const SDesc &other) const { return !(*this == other); }
  };

  CRawModuleProfile() = default;
  CRawModuleProfile(const QString &name, const SRawModuleData &data) : m_sName(name), m_Data(data) {}

  const QString &Name() const { return m_sName; }
  void SetName(const QString &name) { m_sName = name; }
  SRawModuleData &Data() { return m_Data; }
  const SRawModuleData &Data() const { return m_Data; }
  // Empty name and a cleared record.
  void Clear();

  QString GetFolder() const;
  QString FilePath() const;
  SDesc GetDesc() const;
  // Writes the profile to its file (nothing for an empty name); false when
  // the file could not be written.
  bool Save() const;

 private:
  QString m_sName;
  SRawModuleData m_Data;
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)

// The identifier a list item carries; an empty one for anything else.
CRawModuleProfile::SDesc ProfileDescOf(const QVariant &value);

// Reads every ".prf" file of `folder`: the valid ones become entries, the
// others are reported ("Profile isn't valid: ...") and left as they are.
QList<CRawModuleProfile> LoadProfileFolder(const QString &folder, int expectedType, const SRawModuleData &defaults,
                                          QStringList *invalidFiles = nullptr);

// Moves a file that failed the checks out of the way of a new profile of the
// same name: "<file>.invalid", or "<file>.invalid<n>" when that is taken.
// The new name, or an empty text when the file could not be moved.
QString MoveInvalidProfileAside(const QString &path);
