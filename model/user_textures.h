#pragma once
// The user's own textures: the 64 engine texture slots 800..863, kept
// between runs as one file per slot, "sp_NNN.dat" (NNN = slot - 800) in the
// sub-folder "textures/" of the per-user data folder, and as a whole set in
// a texture database file (".tdb").
//
// User texture file: 1024 x 1024 pixels of three little-endian 16-bit
// channels (R, G, B), rows from top to bottom, no header: exactly 6,291,456
// bytes. Its engine slot holds the same picture at 3 bytes per pixel (the
// high byte of every channel).
//
// Texture database: a signed 32-bit little-endian entry count (64 in every
// file written), one occupancy byte per entry in slot order (1 stored, 0
// not), then every stored entry in slot order as 1024 x 1024 pixels of
// three 8-bit channels. A written file holds 68 + 3,145,728 x k bytes for k
// stored entries; an 8-bit value v stands for the 16-bit value v x 257.
//
// A database is read only when the whole file is consistent (count 0..64,
// occupancy bytes 0 or 1, a length that holds exactly the stored entries);
// anything else is refused before a user texture file is touched. A user
// texture file of another length is never loaded: its slot stays empty and
// the file is reported as unavailable. Every file is written through a
// temporary file that replaces the old one only when complete.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

constexpr int kUserTextureFirstSlot = 800;
constexpr int kUserTextureCount = 64;
constexpr int kUserTextureColumns = 8;
constexpr int kUserTextureSide = 1024;
constexpr std::int64_t kUserTextureFileBytes = std::int64_t(kUserTextureSide) * kUserTextureSide * 6;
constexpr std::int64_t kTextureDatabaseEntryBytes = std::int64_t(kUserTextureSide) * kUserTextureSide * 3;

// Results of the texture file operations.
enum EUserTextureResult {
  eUTX_OK = 0,
  eUTX_FAILED = -1,        // a file could not be read or written (see the error code)
  eUTX_NO_PATH = -8,       // no path given
  eUTX_INVALID_SLOT = -10  // a slot outside 800..863
};

// Why a texture database or a user texture file was refused.
enum ETextureFileError {
  eTFE_NONE = 0,
  eTFE_UNREADABLE,       // the file cannot be opened or read
  eTFE_TOO_SHORT,        // shorter than its header
  eTFE_BAD_COUNT,        // an entry count below 0 or above 64
  eTFE_BAD_OCCUPANCY,    // an occupancy byte other than 0 or 1
  eTFE_BAD_LENGTH,       // the length does not hold exactly the stored 1024 x 1024 entries
  eTFE_WRITE_FAILED,     // a file could not be written completely
  eTFE_NOTHING_TO_USE    // no texture to build new ones from
};

// The folder "textures/" of the data folder (which ends with a slash).
QString UserTextureFolder(const QString &dataFolder);
// The user texture file of a slot; empty outside 800..863.
QString UserTextureFilePath(const QString &dataFolder, int slot);
bool IsUserTextureSlot(int slot);
bool HasUserTextureFile(const QString &dataFolder, int slot);
// Deletes the slot's file; eUTX_OK also when there was none.
int RemoveUserTextureFile(const QString &dataFolder, int slot);
void RemoveAllUserTextureFiles(const QString &dataFolder);

// Writes 1024 x 1024 RGB48 pixels as the slot's user texture file, creating
// the folder when missing.
int WriteUserTextureFile(const QString &dataFolder, int slot, const std::uint16_t *rgb48,
                         ETextureFileError *error = nullptr);
// Reads the slot's user texture file into 1024 x 1024 RGB48 pixels (resized
// to fit). False, with the pixels emptied, when the file is missing or not
// exactly a user texture file.
bool ReadUserTextureFile(const QString &dataFolder, int slot, std::vector<std::uint16_t> *rgb48,
                         ETextureFileError *error = nullptr);

// Fills the engine slot from its user texture file (3 bytes per pixel).
// The slot is released first, so it stays empty when the file is missing or
// cannot be read; true when it holds the picture afterwards.
bool LoadUserTexture(const QString &dataFolder, int slot, ETextureFileError *error = nullptr);
// Releases slots 800..863, then loads each again. The names of the files
// that exist but could not be loaded (their slots stay empty).
QStringList ReloadUserTextures(const QString &dataFolder);

// A database path with ".tdb" appended unless it already ends with it in
// any letter case.
QString TextureDatabasePath(const QString &path);

// Occupancy of a database that passed the check.
struct STextureDatabaseLayout {
  int count = 0;
  std::vector<unsigned char> stored;  // one flag per entry
  int StoredCount() const;
};
// Checks the header and the length of a database open for reading, leaving
// the device just behind the occupancy bytes.
bool CheckTextureDatabase(QIODevice &device, STextureDatabaseLayout *layout, ETextureFileError *error);

// Receives the share of a database save or load done, 0..1, after each entry.
using TextureDatabaseProgress = std::function<void(float)>;

// Writes the database of the user texture files. Files that exist but
// cannot be read are stored as empty entries and listed in `skipped`.
// Progress: (n + 1) / 64 after entry n, stored or not.
int SaveTextureDatabase(const QString &dataFolder, const QString &path, ETextureFileError *error = nullptr,
                        QStringList *skipped = nullptr, const TextureDatabaseProgress &progress = {});
// Replaces the user texture files by the entries of a database (entries from
// 64 on do not exist: the count is at most 64) and reloads the user slots.
// A database that fails the check changes nothing. Progress: (i + 1) / count
// after entry i, stored or not.
int LoadTextureDatabase(const QString &dataFolder, const QString &path, ETextureFileError *error = nullptr,
                        const TextureDatabaseProgress &progress = {});
