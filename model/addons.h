#pragma once
// Add-ons: the add-on table, the add-on descriptor (".praddon", an INI file
// with the group "Addon"), the add-on folder ("Addons/" of the per-user data
// folder) with its installation manifests, and the operations on it: the
// start-up clean-up and loading, the import of a package and the removal.
//
// A package and an installed descriptor or manifest are outside input.
// Every path taken from them stays inside the package folder (sources) or
// the add-on folder (targets): names are checked before use, sources and
// targets are canonicalised, symbolic links are not followed out, and sizes
// and counts are bounded. Installation manifests name their files relative
// to the add-on folder, so a moved data folder keeps its add-ons.
//
// Every function takes the add-on folder as a path ending with "/".

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <array>
#include <functional>

enum EAddonStatus : qint32 { eADDON_OK = 0, eADDON_INCOMPATIBLE = 1, eADDON_FILES_CHANGED = 2 };

// One add-on slot.
struct AddonRecord {
  bool loaded = false;  // accepted at this start
  QString name;         // "Addon/name": display name
  // Texture groups of the built-in library that the add-on needs.
  bool textures_2d = false, textures_3d = false, textures_an = false, textures_li = false, textures_nat = false,
       textures_cd0 = false, textures_cd2 = false;
  QString ppxml;     // file name of its operator definitions in "Addons/xml/"
  QString settings;  // package sub-folder of its preset files
  QString textures;  // package sub-folder of its texture files
  QString xml;       // package sub-folder of its operator definitions
  QString presets;   // file-name prefix of its preset files in "Addons/settings/"
  qint32 addonversion = -1, family = -1, majorversion = -1, minorversion = -1, buildversion = -1;
  qint32 hash = 0;  // identification tag (kAddonIdentification)
  qint32 status = eADDON_OK;
};

constexpr int kAddonSlots = 128;
using AddonTable = std::array<AddonRecord, kAddonSlots>;

// The tag that "Addon/hash" of every package made for this program carries.
// It only tells our packages from those of other programs; it is no
// authenticity check: anyone can write it into a descriptor.
constexpr qint32 kAddonIdentification = 0x4C4D5641;

// The program's version, the highest an add-on may ask for.
constexpr qint32 kAddonProgramMajor = 10, kAddonProgramMinor = 31, kAddonProgramBuild = 3926;

// Bounds for outside input.
constexpr qint64 kAddonDescriptorMaxBytes = 64 * 1024;
constexpr qint64 kAddonManifestMaxBytes = 1024 * 1024;
constexpr int kAddonManifestMaxEntries = 4096;
constexpr qint64 kAddonFileMaxBytes = qint64(512) * 1024 * 1024;
constexpr int kAddonPackageMaxFiles = 2048;
constexpr int kAddonNameMaxLength = 200;

// Resets the record, then reads the descriptor at `path` into it. Booleans
// are false for an empty value, "0" or "false" in any case and true for
// anything else; integers that are no decimal number read 0. A missing or
// unreadable file, or one above kAddonDescriptorMaxBytes, leaves the reset
// values. Never sets `loaded` or `status`.
void ReadAddonIni(const QString &path, AddonRecord *record);

// Whether the program can run an add-on that needs the record's version:
// (major, minor, build) compared as a tuple with 10.31.3926. No version keys
// at all need nothing; a missing field alone counts as 0; a field below -1
// or above 99 (major, minor) or 99,999 (build) is incompatible.
bool AddonVersionSupported(const AddonRecord &record);
// "major.minor.build" without leading zeros.
QString AddonVersionText(const AddonRecord &record);

// Name checks for descriptor values. A plain file name: printable, at most
// kAddonNameMaxLength characters, no "/", "\", ":", "*", "?", "[", "]", no
// "..", not starting with "." or "-", ending with `suffix` (any case; empty
// for none).
bool IsPlainAddonFileName(const QString &name, const QString &suffix);
// A package sub-folder: empty (the package folder itself) or relative
// components joined by "/", each a plain name.
bool IsAddonFolderName(const QString &name);

// A manifest path as a path relative to the add-on folder: a relative entry
// as it stands, a full path (older manifests) from its last "/Addons/" on;
// empty when it is neither or leaves the folder ("..", ":", "\").
QString AddonManifestRelativePath(const QString &stored);

using AddonLog = std::function<void(const QString &line)>;

// The kind an import's staging folder is marked and registered with
// (engine/core/staging_mark.h): the start leaves such a folder to
// RemoveUnusedAddonFiles, which puts back what the import moved aside.
extern const char *const kAddonImportKind;

// Puts the add-on folder back as it was before an import that was cut
// short and removes that import's staging folder (".import-...", only one
// its mark proves the import's); then
// deletes files of "textures/" and "settings/" that no manifest names
// (a named ".dat" keeps its ".jpg" and ".tif"), then removes the empty
// sub-folders and an empty add-on folder, logging each step.
void RemoveUnusedAddonFiles(const QString &addonFolder, const AddonLog &log);

// Resets the table and fills it from the first 128 descriptors by name,
// judging each as accepted or rejected.
void LoadAddons(const QString &addonFolder, AddonTable *table, const AddonLog &log);

enum class EAddonImport { Imported, Incompatible, NeedsNewerVersion, Refused, Failed };
// Why a package was refused before anything was copied.
enum class EAddonRefusal { None, InvalidName, OutsidePackage, SymbolicLink, TooLarge, UnsafeTarget, InsideAddonFolder };

struct AddonImportResult {
  EAddonImport outcome = EAddonImport::Incompatible;
  AddonRecord record;  // the descriptor as read
  QString fileName;    // the descriptor's file name
  EAddonRefusal refusal = EAddonRefusal::None;
  QString subject;     // the key or path refused, or the file that failed
  QString error;       // the system's reason of a failed copy
  QStringList installed;  // manifest names of the installed files, in order
};

// Imports the package whose descriptor is `descriptorPath` ("\" is read as
// "/"). A package without operator definitions ("Addon/ppxml" empty: only
// textures or presets) is imported too; its manifest's entry 1 then names
// the folder "xml/" with size 0. Nothing in the add-on folder changes unless every file was copied
// and the manifest written; then the copies replace older ones at once.
AddonImportResult ImportAddonPackage(QString descriptorPath, const QString &addonFolder);

// Removes the add-on of the descriptor file name: the manifest's files
// marked "remove%d" that lie inside the add-on folder, then the manifest.
// False when there is no manifest with a positive "Amount" (nothing done).
bool RemoveAddon(const QString &addonFolder, const QString &descriptorFileName);
