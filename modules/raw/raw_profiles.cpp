/*
 * Maps RAW profiles to files: it derives folders, file names and check values, saves single
 * profiles and reads whole folders back. On loading, each file's values are read over the given
 * defaults and then tested against the hash of the file's present name and the expected type; only
 * records that pass become entries. Rejected files are just listed, and MoveInvalidProfileAside()
 * is the separate step that renames one.
 */
#include "modules/raw/raw_profiles.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include "kit/kit_log.h"

namespace {

// StripProfileExtension() also uses its length as the number of characters to cut.
const QString kExtension = QStringLiteral(".prf");

}  // namespace

QString GetFamilyFolder() { return QDir::homePath() + QStringLiteral("/OrvaloData"); }
QString GetCameraProfileFolder() { return GetFamilyFolder() + QStringLiteral("/Camera Profiles"); }
QString GetUserProfileFolder() { return GetFamilyFolder() + QStringLiteral("/User Camera Profiles"); }

QString MakeUserProfileFileName(int number) {
  return QStringLiteral("UserProfile%1").arg(number) + kExtension;
}

// Not reversible: "My Cam" and "My_Cam" give the same key, so two such profiles of one type have
// equal descriptors.
QString MakeProfileKey(const QString &text) { return QString(text).replace(QLatin1Char(' '), QLatin1Char('_')); }

QString AppendProfileExtension(const QString &name) { return name + kExtension; }

// Cuts a fixed four characters, whatever the extension: "UserProfile7.prf" gives "UserProfile7".
// For "ab.c" nothing would remain, so the full name is returned.
QString StripProfileExtension(const QString &fileName) {
  if (fileName.isEmpty()) return QString();
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  if (dot < 1) return fileName;
  const QString stripped = fileName.left(fileName.size() - kExtension.size());
  return stripped.isEmpty() ? fileName : stripped;
}

// Expects the name with its extension and without a folder, as LoadProfileFolder() passes it; any
// other spelling gives a different value, and a renamed profile no longer validates.
QString ComputeProfileHash(const QString &fileNameWithExtension) {
  const QByteArray text = (fileNameWithExtension + QLatin1String(kRawProfileConstant)).toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

QString CameraProfileName(const QString &cleanedCameraName) {
  // Trimmed before the test, so a text of blanks alone also becomes "Unknown".
  QString name = cleanedCameraName.trimmed();
  if (name.isEmpty()) name = QStringLiteral("Unknown");
  // A file name stays well below the file system's limit; the cleaned
  // camera text is ASCII, so characters and bytes agree.
  while (name.toUtf8().size() > kRawProfileNameLimit) name.chop(1);
  return name;
}

void CRawModuleProfile::Clear() {
  m_sName.clear();
  m_Data.Clear();
}

QString CRawModuleProfile::GetFolder() const {
  // Type 1 selects the user folder, any other value the camera folder.
  return m_Data.iType == 1 ? GetUserProfileFolder() : GetCameraProfileFolder();
}

QString CRawModuleProfile::FilePath() const { return GetFolder() + QLatin1Char('/') + m_sName + kExtension; }

CRawModuleProfile::SDesc CRawModuleProfile::GetDesc() const { return SDesc{MakeProfileKey(m_sName), m_Data.iType}; }

bool CRawModuleProfile::Save() const {
  if (m_sName.isEmpty()) return false;
  if (!QDir().mkpath(GetFolder())) return false;
  {
    QSettings settings(FilePath(), QSettings::IniFormat);
    m_Data.Store(settings);
    // QSettings delays its writing; without sync() the status below would not yet show a failed
    // write.
    settings.sync();
    if (settings.status() != QSettings::NoError) return false;
  }
  return QFileInfo::exists(FilePath());
}

CRawModuleProfile::SDesc ProfileDescOf(const QVariant &value) {
  // Demands the exact type instead of a conversion, so an item holding plain text or nothing
  // yields an empty key with type 0.
  if (value.metaType() != QMetaType::fromType<CRawModuleProfile::SDesc>())
    return CRawModuleProfile::SDesc();
  return value.value<CRawModuleProfile::SDesc>();
}

QList<CRawModuleProfile> LoadProfileFolder(const QString &folder, int expectedType, const SRawModuleData &defaults,
                                          QStringList *invalidFiles) {
  QList<CRawModuleProfile> entries;
  const QDir dir(folder);
  // A missing folder counts as having no profiles, not as an error.
  if (!dir.exists()) return entries;
  // Files moved aside end in ".invalid" or ".invalid2" and so no longer match this pattern.
  const QStringList files = dir.entryList(QStringList{QStringLiteral("*") + kExtension}, QDir::Files);
  for (const QString &file : files) {
    SRawModuleData data;
    {
      QSettings settings(dir.filePath(file), QSettings::IniFormat);
      data.Load(settings, defaults);
    }
    if (data.IsValid(ComputeProfileHash(file), expectedType)) {
      entries.append(CRawModuleProfile(StripProfileExtension(file), data));
    } else {
      GUI::LogLine(QStringLiteral("Profile isn't valid: ") + file);
      // Receives the bare file name, while MoveInvalidProfileAside() needs the path. Names are
      // added to what the caller's list already holds.
      if (invalidFiles != nullptr) invalidFiles->append(file);
    }
  }
  return entries;
}

QString MoveInvalidProfileAside(const QString &path) {
  QString target = path + QStringLiteral(".invalid");
  // With "a.prf.invalid" taken, the next try is "a.prf.invalid2", up to 999. If that is taken too,
  // the check below gives up, and the file stays where it is.
  for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n) target = path + QStringLiteral(".invalid%1").arg(n);
  if (QFileInfo::exists(target) || !QFile::rename(path, target)) return QString();
  GUI::LogLine(QStringLiteral("Profile isn't valid and was kept as: ") + target);
  return target;
}
