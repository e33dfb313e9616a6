#include "model/addons.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/checked_save_file.h"
#include "engine/core/folder_descriptor.h"
#include "engine/core/staging_mark.h"

const char *const kAddonImportKind = "addon-import";

namespace {

const QString kSeparator(61, QLatin1Char('_'));

// A text value as it stands: the INI reader turns an unquoted "a, b" into a
// list, which is joined back.
QString textValue(const QVariant &value) {
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
}

bool boolValue(const QVariant &value) {
  const QString text = textValue(value).trimmed();
  return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

qint32 intValue(const QVariant &value) {
  bool ok = false;
  const int number = textValue(value).trimmed().toInt(&ok, 10);
  return ok ? number : 0;
}

bool readableWithin(const QString &path, qint64 limit) {
  const QFileInfo info(path);
  return info.isFile() && info.size() <= limit && info.isReadable();
}

// Files of a folder (no folders, no hidden files), matching the patterns in
// any case, sorted by character codes.
QStringList listFiles(const QString &folder, const QStringList &patterns, bool followLinks) {
  QDir::Filters filters = QDir::Files;
  if (!followLinks) filters |= QDir::NoSymLinks;
  return QDir(folder).entryList(patterns, filters, QDir::Name);
}

QString baseName(const QString &fileName) {
  const int dot = fileName.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? fileName : fileName.left(dot);
}

bool printable(const QString &text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// Whether `path` is `root` or lies below it (both canonical, no trailing "/").
bool inside(const QString &root, const QString &path) {
  return !root.isEmpty() && !path.isEmpty() && (path == root || path.startsWith(root + QLatin1Char('/')));
}

struct Manifest {
  int amount = 0;  // clamped to kAddonManifestMaxEntries
  bool tooLong = false;
  QStringList names;  // relative to the add-on folder; empty when not followed
  QStringList stored;
  QList<qint32> sizes;
  QList<bool> remove, checksize;
};

// A missing, oversized or unreadable manifest has no entries.
Manifest readManifest(const QString &path) {
  Manifest manifest;
  if (!readableWithin(path, kAddonManifestMaxBytes)) return manifest;
  QSettings ini(path, QSettings::IniFormat);
  if (!ini.contains(QStringLiteral("Amount"))) return manifest;
  const qint32 amount = intValue(ini.value(QStringLiteral("Amount")));
  if (amount <= 0) return manifest;
  manifest.tooLong = amount > kAddonManifestMaxEntries;
  manifest.amount = std::min(amount, kAddonManifestMaxEntries);
  for (int i = 0; i < manifest.amount; ++i) {
    const QString stored = textValue(ini.value(QStringLiteral("name%1").arg(i)));
    manifest.stored.append(stored);
    manifest.names.append(stored.isEmpty() ? QString() : AddonManifestRelativePath(stored));
    manifest.sizes.append(intValue(ini.value(QStringLiteral("size%1").arg(i))));
    const QString removeKey = QStringLiteral("remove%1").arg(i), checkKey = QStringLiteral("checksize%1").arg(i);
    manifest.remove.append(ini.contains(removeKey) && boolValue(ini.value(removeKey)));
    manifest.checksize.append(ini.contains(checkKey) && boolValue(ini.value(checkKey)));
  }
  return manifest;
}

QString canonicalFolder(const QString &folder) { return QFileInfo(folder).canonicalFilePath(); }

// Runs `use` with the folder that holds the item `relative` (a path inside
// the add-on folder opened as `root`), reached from `root` one name at a
// time and never through a link, and the item's own name. False when that
// folder cannot be reached.
template <typename Use>
bool atItemInside(const CFolderDescriptor &root, const QString &relative, Use &&use) {
  QStringList parts = relative.split(QLatin1Char('/'));
  if (relative.isEmpty() || parts.contains(QString())) return false;
  const QString name = parts.takeLast();
  if (parts.isEmpty()) return use(root, name);
  CFolderDescriptor folder = root.openFolder(parts.first());
  for (qsizetype k = 1; k < parts.size(); ++k) folder = folder.openFolder(parts[k]);
  return folder.isValid() && use(folder, name);
}

// Deletes a file named relative to the add-on folder opened as `root`,
// through the descriptor of the folder it lies in (a link is removed
// itself, never its target; a folder stays).
bool removeInside(const CFolderDescriptor &root, const QString &relative) {
  return atItemInside(root, relative, [](const CFolderDescriptor &folder, const QString &name) {
    const std::optional<struct stat> state = folder.statusOf(name);
    return state && !S_ISDIR(state->st_mode) && folder.removeFile(name);
  });
}

// The add-on folder, resolved once: the looks and removals of one task all
// go through this descriptor.
CFolderDescriptor openAddonFolder(const QString &addonFolder) {
  const QString root = canonicalFolder(addonFolder);
  return root.isEmpty() ? CFolderDescriptor() : CFolderDescriptor::OpenResolved(root);
}

// The name of the import's staging folders in the add-on folder, and the
// kind their mark names (engine/core/staging_mark.h).
const QString kStagingPrefix = QStringLiteral(".import-");
const QString kImportKind = QLatin1String(kAddonImportKind);

// An import cut short (the program killed, the machine off) leaves its
// staging folder behind, maybe halfway through putting its files in place.
// While its manifest still lies there the swap was not finished: what was
// moved in goes and what was moved aside comes back, so the add-on folder
// is as it was before that import. Then the folder goes. The add-on folder
// and each staging folder are opened once; the mark is read, the manifest
// read, and every file moved and removed through those descriptors.
void recoverInterruptedImports(const QString &addonFolder, const AddonLog &log) {
  const QString root = canonicalFolder(addonFolder);
  const CFolderDescriptor folder = openAddonFolder(addonFolder);
  if (!folder.isValid()) return;
  for (const QString &name : folder.names().value_or(QStringList())) {
    if (!name.startsWith(kStagingPrefix)) continue;
    // Only an import's own folder, proven by its mark: a folder of that
    // look without it (or a link) is not ours to read or remove.
    const CFolderDescriptor stage = folder.openFolder(name);
    if (!MP_IsStagedFolder(stage, kImportKind, QFileInfo(root).fileName())) continue;
    const Manifest staged = readManifest(stage.pathInside() + QStringLiteral("/manifest"));
    for (int i = staged.amount - 1; i >= 0; --i) {
      const QString relative = staged.names[i];
      if (relative.isEmpty() || stage.statusOf(QString::number(i))) continue;  // not moved in
      const QString backup = QStringLiteral("old") + QString::number(i);
      atItemInside(folder, relative, [&stage, &backup](const CFolderDescriptor &target, const QString &file) {
        const std::optional<struct stat> state = target.statusOf(file);
        if (state && !S_ISDIR(state->st_mode)) target.removeFile(file);
        const std::optional<struct stat> kept = stage.statusOf(backup);
        return kept && S_ISREG(kept->st_mode) && stage.rename(backup, target, file, false);
      });
    }
    log(QStringLiteral(" Removing: ") + addonFolder + name + QLatin1Char('/'));
    MP_RemoveStagedFolder(folder, name, kImportKind, QFileInfo(root).fileName());
  }
}

// ---- import ----

struct Copy {
  QString source;    // absolute
  QString relative;  // target relative to the add-on folder
};

struct Refusal {
  EAddonRefusal reason = EAddonRefusal::None;
  QString subject;
};

// Copies the file into `target` (a new file) through a checked write; the
// copy must have the source's length.
bool copyFile(const QString &source, const QString &target, QString *error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    *error = in.errorString();
    return false;
  }
  CheckedSaveFile out(target);
  if (!out.open()) {
    *error = out.errorString();
    return false;
  }
  QByteArray buffer;
  qint64 total = 0;
  for (;;) {
    buffer = in.read(1 << 20);
    if (buffer.isEmpty()) break;
    total += buffer.size();
    if (total > kAddonFileMaxBytes || !out.write(buffer)) {
      *error = out.failed() ? out.errorString() : QStringLiteral("file too large");
      out.cancel();
      return false;
    }
  }
  if (in.error() != QFileDevice::NoError || total != in.size()) {
    *error = in.errorString();
    out.cancel();
    return false;
  }
  if (!out.commit()) {
    *error = out.errorString();
    return false;
  }
  return true;
}

// The plain files of a package sub-folder matching the pattern; symbolic
// links are skipped, names must be printable and files bounded.
Refusal listPackageFiles(const QString &folder, const QString &pattern, QStringList *names) {
  for (const QString &name : listFiles(folder, {pattern}, false)) {
    if (!printable(name) || name.size() > kAddonNameMaxLength) return {EAddonRefusal::InvalidName, folder + name};
    if (QFileInfo(folder + name).size() > kAddonFileMaxBytes) return {EAddonRefusal::TooLarge, folder + name};
    names->append(name);
  }
  return {};
}

// The package sub-folder `name` of the package folder (canonical), or a
// refusal when it leaves the package or lies in the add-on folder. Empty
// `folder` (with no refusal) when the sub-folder does not exist.
Refusal packageFolder(const QString &package, const QString &key, const QString &name, const QString &addonRoot,
                      QString *folder) {
  folder->clear();
  if (!IsAddonFolderName(name)) return {EAddonRefusal::InvalidName, key};
  const QString path = name.isEmpty() ? package : package + QLatin1Char('/') + name;
  const QFileInfo info(path);
  if (!info.exists()) return {};
  const QString canonical = info.canonicalFilePath();
  if (!inside(package, canonical)) return {EAddonRefusal::OutsidePackage, key};
  if (inside(addonRoot, canonical)) return {EAddonRefusal::InsideAddonFolder, key};
  if (!QFileInfo(canonical).isDir()) return {EAddonRefusal::OutsidePackage, key};
  *folder = canonical + QLatin1Char('/');
  return {};
}

// A target folder of the add-on folder: absent, or a real folder right
// below it (no link).
bool safeTargetFolder(const QString &addonRoot, const QString &sub) {
  const QFileInfo info(addonRoot + QLatin1Char('/') + sub);
  if (!info.exists() && !info.isSymLink()) return true;
  return info.isDir() && !info.isSymLink() && info.canonicalFilePath() == addonRoot + QLatin1Char('/') + sub;
}

// A target file: absent or a plain file (no link, no folder).
bool safeTargetFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return true;
  return info.isFile() && !info.isSymLink();
}

AddonImportResult refused(AddonImportResult result, const Refusal &refusal) {
  result.outcome = EAddonImport::Refused;
  result.refusal = refusal.reason;
  result.subject = refusal.subject;
  return result;
}

AddonImportResult failed(AddonImportResult result, const QString &subject, const QString &error) {
  result.outcome = EAddonImport::Failed;
  result.subject = subject;
  result.error = error;
  result.installed.clear();
  return result;
}

// Writes the manifest into `staged`: the older manifest's keys first (keys
// that are not rewritten stay), then the new entries.
bool writeManifest(const QString &older, const QString &staged, const QString &addonFolder,
                   const QStringList &names, int presetsBegin, int texturesBegin, QString *error) {
  if (readableWithin(older, kAddonManifestMaxBytes) && !QFile::copy(older, staged)) {
    *error = QStringLiteral("cannot read the older manifest");
    return false;
  }
  QSettings ini(staged, QSettings::IniFormat);
  ini.setValue(QStringLiteral("Amount"), static_cast<int>(names.size()));
  for (int i = 0; i < names.size(); ++i) {
    const QFileInfo info(addonFolder + names[i]);
    ini.setValue(QStringLiteral("name%1").arg(i), names[i]);
    ini.setValue(QStringLiteral("size%1").arg(i), static_cast<qint32>(info.size() & 0xFFFFFFFF));
    ini.setValue(QStringLiteral("remove%1").arg(i), i < presetsBegin);
    ini.setValue(QStringLiteral("checksize%1").arg(i), i < presetsBegin || i >= texturesBegin);
  }
  if (!SyncSettingsChecked(ini)) {
    *error = QStringLiteral("cannot write the manifest");
    return false;
  }
  return true;
}

}  // namespace

void ReadAddonIni(const QString &path, AddonRecord *record) {
  if (record == nullptr) return;
  *record = AddonRecord();
  if (!readableWithin(path, kAddonDescriptorMaxBytes)) return;
  QSettings ini(path, QSettings::IniFormat);
  const auto read = [&ini](const char *key, auto apply) {
    const QString full = QStringLiteral("Addon/") + QLatin1String(key);
    if (ini.contains(full)) apply(ini.value(full));
  };
  read("name", [&](const QVariant &v) { record->name = textValue(v); });
  const std::pair<const char *, bool AddonRecord::*> flags[] = {
      {"textures_2d", &AddonRecord::textures_2d},   {"textures_3d", &AddonRecord::textures_3d},
      {"textures_an", &AddonRecord::textures_an},   {"textures_li", &AddonRecord::textures_li},
      {"textures_nat", &AddonRecord::textures_nat}, {"textures_cd0", &AddonRecord::textures_cd0},
      {"textures_cd2", &AddonRecord::textures_cd2}};
  for (const auto &entry : flags) {
    const auto field = entry.second;  // clang 14 cannot capture a structured binding
    read(entry.first, [&](const QVariant &v) { record->*field = boolValue(v); });
  }
  const std::pair<const char *, QString AddonRecord::*> texts[] = {{"ppxml", &AddonRecord::ppxml},
                                                                   {"settings", &AddonRecord::settings},
                                                                   {"textures", &AddonRecord::textures},
                                                                   {"xml", &AddonRecord::xml},
                                                                   {"presets", &AddonRecord::presets}};
  for (const auto &entry : texts) {
    const auto field = entry.second;
    read(entry.first, [&](const QVariant &v) { record->*field = textValue(v); });
  }
  const std::pair<const char *, qint32 AddonRecord::*> numbers[] = {
      {"hash", &AddonRecord::hash},           {"addonversion", &AddonRecord::addonversion},
      {"family", &AddonRecord::family},       {"majorversion", &AddonRecord::majorversion},
      {"minorversion", &AddonRecord::minorversion}, {"buildversion", &AddonRecord::buildversion}};
  for (const auto &entry : numbers) {
    const auto field = entry.second;
    read(entry.first, [&](const QVariant &v) { record->*field = intValue(v); });
  }
}

bool AddonVersionSupported(const AddonRecord &record) {
  const qint32 major = record.majorversion, minor = record.minorversion, build = record.buildversion;
  if (major == -1 && minor == -1 && build == -1) return true;
  const auto field = [](qint32 value, qint32 highest, bool *ok) {
    if (value < -1 || value > highest) *ok = false;
    return std::max(value, 0);
  };
  bool ok = true;
  const auto needed = std::tuple{field(major, 99, &ok), field(minor, 99, &ok), field(build, 99999, &ok)};
  return ok && needed <= std::tuple{kAddonProgramMajor, kAddonProgramMinor, kAddonProgramBuild};
}

QString AddonVersionText(const AddonRecord &record) {
  return QStringLiteral("%1.%2.%3").arg(record.majorversion).arg(record.minorversion).arg(record.buildversion);
}

bool IsPlainAddonFileName(const QString &name, const QString &suffix) {
  if (name.isEmpty() || name.size() > kAddonNameMaxLength || !printable(name)) return false;
  if (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-')) || name.contains(QLatin1String("..")))
    return false;
  for (QChar c : QStringLiteral("/\\:*?[]"))
    if (name.contains(c)) return false;
  if (!suffix.isEmpty() && (name.size() <= suffix.size() || !name.endsWith(suffix, Qt::CaseInsensitive))) return false;
  return true;
}

bool IsAddonFolderName(const QString &name) {
  if (name.isEmpty()) return true;
  if (name.size() > kAddonNameMaxLength) return false;
  const QStringList parts = name.split(QLatin1Char('/'));
  return std::all_of(parts.begin(), parts.end(), [](const QString &part) {
    return part != QLatin1String(".") && IsPlainAddonFileName(part, QString());
  });
}

QString AddonManifestRelativePath(const QString &stored) {
  if (stored.isEmpty() || stored.size() > 4096 || stored.contains(QLatin1Char('\\'))) return QString();
  QString relative = stored;
  if (stored.startsWith(QLatin1Char('/')) || stored.contains(QLatin1Char(':'))) {
    const int at = stored.lastIndexOf(QLatin1String("/Addons/"));
    if (at < 0) return QString();
    relative = stored.mid(at + 8);
  }
  if (relative.isEmpty() || relative.contains(QLatin1Char(':'))) return QString();
  const QStringList parts = relative.split(QLatin1Char('/'));
  for (const QString &part : parts)
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") || !printable(part)) return QString();
  return relative;
}

void RemoveUnusedAddonFiles(const QString &addonFolder, const AddonLog &log) {
  const QString textures = QStringLiteral("textures/"), settings = QStringLiteral("settings/"),
                xml = QStringLiteral("xml/");
  const QStringList all{QStringLiteral("*.*")};
  log(QStringLiteral("Removing unused Addon files..."));
  recoverInterruptedImports(addonFolder, log);
  // What is unused is found in the folder it is removed from: the add-on
  // folder opened once and read through its descriptor.
  const CFolderDescriptor root = openAddonFolder(addonFolder);
  if (!root.isValid()) return;
  const QString folder = root.pathInside() + QLatin1Char('/');
  QStringList candidates;
  for (const QString &sub : {textures, settings})
    for (const QString &name : listFiles(folder + sub, all, true)) candidates.append(sub + name);
  for (const QString &file : listFiles(folder, {QStringLiteral("*.ini")}, false)) {
    const Manifest manifest = readManifest(folder + file);
    for (QString owned : manifest.names) {
      if (owned.isEmpty()) continue;
      candidates.removeAll(owned);
      owned.replace(QLatin1String(".dat"), QLatin1String(".jpg"));
      candidates.removeAll(owned);
      owned.replace(QLatin1String(".jpg"), QLatin1String(".tif"));
      candidates.removeAll(owned);
    }
  }
  for (const QString &candidate : candidates) {
    log(QStringLiteral(" Removing: ") + addonFolder + candidate);
    removeInside(root, candidate);
  }

  log(QStringLiteral("Removing unused Addon directories..."));
  const QStringList subs{textures, settings, xml};
  QList<bool> empty;
  for (const QString &sub : subs) empty.append(listFiles(folder + sub, all, true).isEmpty());
  for (int i = 0; i < subs.size(); ++i) {
    if (!empty[i]) continue;
    root.removeEmptyFolder(subs[i].chopped(1));
    log(addonFolder + subs[i]);
  }
  if (listFiles(folder, all, true).isEmpty()) {
    // The add-on folder itself, only while it is still the folder emptied.
    const CFolderDescriptor parent = CFolderDescriptor::OpenResolved(folder + QStringLiteral(".."));
    const std::optional<struct stat> opened = root.status();
    const QString name = QFileInfo(canonicalFolder(addonFolder)).fileName();
    const std::optional<struct stat> now = parent.statusOf(name);
    if (opened && now && MP_SameItem(*opened, *now)) parent.removeEmptyFolder(name);
    log(addonFolder);
  }
  log(kSeparator);
}

void LoadAddons(const QString &addonFolder, AddonTable *table, const AddonLog &log) {
  log(QStringLiteral("Loading Addons..."));
  for (AddonRecord &record : *table) record = AddonRecord();
  const QStringList files = listFiles(addonFolder, {QStringLiteral("*.praddon")}, true);
  const int count = std::min<int>(kAddonSlots, files.size());
  for (int slot = 0; slot < count; ++slot) {
    AddonRecord &record = (*table)[slot];
    ReadAddonIni(addonFolder + files[slot], &record);
    // Names the program joins onto paths must be plain even when the
    // descriptor did not come through the import.
    const bool plainNames = (record.ppxml.isEmpty() || IsPlainAddonFileName(record.ppxml, QStringLiteral(".xml"))) &&
                            (record.presets.isEmpty() || IsPlainAddonFileName(record.presets, QString()));
    if (record.family != 0 || !AddonVersionSupported(record) || !plainNames) {
      record.status = eADDON_INCOMPATIBLE;
    } else {
      const Manifest manifest = readManifest(addonFolder + baseName(files[slot]) + QStringLiteral(".ini"));
      if (manifest.tooLong) {
        record.status = eADDON_FILES_CHANGED;
      } else if (manifest.amount >= 1) {
        record.status = eADDON_OK;
        record.loaded = true;
        for (int k = 0; k < manifest.amount; ++k) {
          if (!manifest.checksize[k]) continue;
          const QString relative = manifest.names[k];
          const QString path = relative.isEmpty() ? manifest.stored[k] : addonFolder + relative;
          const QFileInfo info(path);
          const qint32 actual =
              !relative.isEmpty() && info.isFile() && info.isReadable() ? static_cast<qint32>(info.size() & 0xFFFFFFFF) : 0;
          if (actual == manifest.sizes[k]) continue;
          record.loaded = false;
          record.status = eADDON_FILES_CHANGED;
          log(QStringLiteral(" Addon File ") + path + QStringLiteral(" -> wrong size: ") +
              QString::number(manifest.sizes[k]) + QLatin1Char('/') + QString::number(actual));
          break;
        }
      }
    }
    log(QStringLiteral(" Addon '") + record.name + (record.loaded ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
  }
  log(kSeparator);
}

AddonImportResult ImportAddonPackage(QString descriptorPath, const QString &addonFolder) {
  AddonImportResult result;
  descriptorPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo descriptor(descriptorPath);
  result.fileName = descriptor.fileName();
  ReadAddonIni(descriptorPath, &result.record);
  const AddonRecord &record = result.record;
  if (record.family != 0 || record.hash != kAddonIdentification) return result;
  if (!AddonVersionSupported(record)) {
    result.outcome = EAddonImport::NeedsNewerVersion;
    return result;
  }

  // Every name and folder is checked before anything is created, copied or
  // deleted.
  if (descriptor.isSymLink()) return refused(result, {EAddonRefusal::SymbolicLink, descriptorPath});
  if (!IsPlainAddonFileName(result.fileName, QStringLiteral(".praddon")))
    return refused(result, {EAddonRefusal::InvalidName, result.fileName});
  // A package without operator definitions (only textures or presets)
  // leaves "Addon/ppxml" empty; a name that is given must be plain.
  const bool hasXml = !record.ppxml.isEmpty();
  if (hasXml && !IsPlainAddonFileName(record.ppxml, QStringLiteral(".xml")))
    return refused(result, {EAddonRefusal::InvalidName, QStringLiteral("Addon/ppxml")});
  if (!record.presets.isEmpty() && !IsPlainAddonFileName(record.presets, QString()))
    return refused(result, {EAddonRefusal::InvalidName, QStringLiteral("Addon/presets")});

  if (!QFileInfo(addonFolder).exists() && !QDir().mkdir(addonFolder))
    return failed(result, addonFolder, QStringLiteral("cannot create the folder"));
  const QString root = canonicalFolder(addonFolder);
  const QString package = descriptor.canonicalPath();
  if (root.isEmpty() || package.isEmpty()) return failed(result, addonFolder, QStringLiteral("folder not found"));
  if (inside(root, package)) return refused(result, {EAddonRefusal::InsideAddonFolder, package});

  QString xmlFolder, settingsFolder, texturesFolder;
  for (const auto &[key, name, folder] :
       {std::tuple{QStringLiteral("Addon/xml"), record.xml, &xmlFolder},
        std::tuple{QStringLiteral("Addon/settings"), record.settings, &settingsFolder},
        std::tuple{QStringLiteral("Addon/textures"), record.textures, &texturesFolder}}) {
    const Refusal refusal = packageFolder(package, key, name, root, folder);
    if (refusal.reason != EAddonRefusal::None) return refused(result, refusal);
  }

  std::vector<Copy> copies;
  copies.push_back({descriptor.absoluteFilePath(), result.fileName});
  const QString xmlSource = xmlFolder + record.ppxml;
  if (hasXml) {
    const QFileInfo xmlInfo(xmlSource);
    if (xmlInfo.isSymLink()) return refused(result, {EAddonRefusal::SymbolicLink, QStringLiteral("Addon/ppxml")});
    if (xmlInfo.size() > kAddonFileMaxBytes) return refused(result, {EAddonRefusal::TooLarge, xmlSource});
  }
  // Entry 1 is the operator XML file all the same; without one it names
  // the XML folder, which nothing copies, checks (size 0) or removes.
  const int xmlEntry = static_cast<int>(copies.size());
  copies.push_back({xmlFolder.isEmpty() ? QString() : xmlSource, QStringLiteral("xml/") + record.ppxml});
  const auto copied = [&](size_t i) { return hasXml || static_cast<int>(i) != xmlEntry; };
  const int presetsBegin = static_cast<int>(copies.size());
  QStringList presetNames, textureNames;
  if (!settingsFolder.isEmpty()) {
    const Refusal refusal = listPackageFiles(settingsFolder, QStringLiteral("*.ini"), &presetNames);
    if (refusal.reason != EAddonRefusal::None) return refused(result, refusal);
  }
  if (!texturesFolder.isEmpty()) {
    const Refusal refusal = listPackageFiles(texturesFolder, QStringLiteral("*.dat"), &textureNames);
    if (refusal.reason != EAddonRefusal::None) return refused(result, refusal);
  }
  if (presetNames.size() + textureNames.size() > kAddonPackageMaxFiles)
    return refused(result, {EAddonRefusal::TooLarge, package});
  for (const QString &name : presetNames) copies.push_back({settingsFolder + name, QStringLiteral("settings/") + name});
  const int texturesBegin = static_cast<int>(copies.size());
  for (const QString &name : textureNames) copies.push_back({texturesFolder + name, QStringLiteral("textures/") + name});

  const QString manifestName = baseName(result.fileName) + QStringLiteral(".ini");
  for (const QString &sub : {QStringLiteral("xml"), QStringLiteral("settings"), QStringLiteral("textures")})
    if (!safeTargetFolder(root, sub)) return refused(result, {EAddonRefusal::UnsafeTarget, addonFolder + sub});
  for (size_t i = 0; i < copies.size(); ++i)
    if (copied(i) && !safeTargetFile(root + QLatin1Char('/') + copies[i].relative))
      return refused(result, {EAddonRefusal::UnsafeTarget, addonFolder + copies[i].relative});
  if (!safeTargetFile(root + QLatin1Char('/') + manifestName))
    return refused(result, {EAddonRefusal::UnsafeTarget, addonFolder + manifestName});

  // Stage every copy and the manifest inside the add-on folder, so that the
  // final renames stay on one file system.
  for (const QString &sub : {QStringLiteral("xml"), QStringLiteral("settings"), QStringLiteral("textures")}) {
    const QString path = root + QLatin1Char('/') + sub;
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path))
      return failed(result, addonFolder + sub, QStringLiteral("cannot create the folder"));
  }
  CStagingFolder staging(root + QLatin1Char('/') + kStagingPrefix + QStringLiteral("XXXXXX"),
                         kImportKind, root);
  if (!staging.isValid()) return failed(result, addonFolder, staging.errorString());
  const QString stage = staging.path() + QLatin1Char('/');
  for (size_t i = 0; i < copies.size(); ++i) {
    QString error = QStringLiteral("file not found");
    if (!copied(i)) {
      result.installed.append(copies[i].relative);
      continue;
    }
    if (copies[i].source.isEmpty() || !QFileInfo(copies[i].source).isFile() ||
        !copyFile(copies[i].source, stage + QString::number(i), &error))
      return failed(result, copies[i].source.isEmpty() ? xmlSource : copies[i].source, error);
    result.installed.append(copies[i].relative);
  }
  // The manifest's sizes are those of the staged copies, which become the
  // installed files unchanged.
  {
    const QString stagedManifest = stage + QStringLiteral("manifest");
    QStringList stagedNames;
    for (size_t i = 0; i < copies.size(); ++i) stagedNames.append(QString::number(i));
    QString error;
    if (!writeManifest(root + QLatin1Char('/') + manifestName, stagedManifest, stage, stagedNames, presetsBegin,
                       texturesBegin, &error))
      return failed(result, addonFolder + manifestName, error);
    // The entries name the targets, not the staged files.
    QSettings ini(stagedManifest, QSettings::IniFormat);
    for (int i = 0; i < result.installed.size(); ++i) ini.setValue(QStringLiteral("name%1").arg(i), result.installed[i]);
    if (!SyncSettingsChecked(ini)) return failed(result, addonFolder + manifestName, QStringLiteral("cannot write the manifest"));
    copies.push_back({stagedManifest, manifestName});
  }

  // Move the staged files into place; an older file goes to the staging
  // folder first and comes back when a later step fails.
  struct Moved {
    QString target, backup;
  };
  std::vector<Moved> moved;
  const auto rollback = [&moved]() {
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
      QFile::remove(it->target);
      if (!it->backup.isEmpty()) QFile::rename(it->backup, it->target);
    }
  };
  for (size_t i = 0; i < copies.size(); ++i) {
    if (!copied(i)) continue;
    const QString staged = i + 1 == copies.size() ? copies[i].source : stage + QString::number(i);
    const QString target = root + QLatin1Char('/') + copies[i].relative;
    Moved move{target, QString()};
    if (QFileInfo::exists(target)) {
      move.backup = stage + QStringLiteral("old") + QString::number(i);
      if (!QFile::rename(target, move.backup)) {
        rollback();
        return failed(result, addonFolder + copies[i].relative, QStringLiteral("cannot replace the file"));
      }
    }
    if (!QFile::rename(staged, target)) {
      if (!move.backup.isEmpty()) QFile::rename(move.backup, target);
      rollback();
      return failed(result, addonFolder + copies[i].relative, QStringLiteral("cannot replace the file"));
    }
    moved.push_back(move);
  }
  result.outcome = EAddonImport::Imported;
  return result;
}

bool RemoveAddon(const QString &addonFolder, const QString &descriptorFileName) {
  if (!IsPlainAddonFileName(descriptorFileName, QStringLiteral(".praddon"))) return false;
  const CFolderDescriptor root = openAddonFolder(addonFolder);
  if (!root.isValid()) return false;
  // Read through the folder it removes in.
  const QString manifestName = baseName(descriptorFileName) + QStringLiteral(".ini");
  const Manifest manifest = readManifest(root.pathInside() + QLatin1Char('/') + manifestName);
  if (manifest.amount <= 0) return false;
  for (int i = 0; i < manifest.amount; ++i)
    if (manifest.remove[i]) removeInside(root, manifest.names[i]);
  removeInside(root, manifestName);
  return true;
}
