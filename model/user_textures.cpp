/*
 * Keeps the user's textures in two forms, one 16-bit file per slot and one 8-bit database of the
 * whole set, and copies them into the engine's slots. Functions that take a slot test it with
 * IsUserTextureSlot first, and every path comes from UserTextureFilePath. Saving a database reads
 * the slot files and keeps the high bytes; loading one checks the whole layout, rewrites the slot
 * files and then refills the engine from them. The files are thus the master copy: the engine
 * slots are filled from them and never written back here.
 */
#include "model/user_textures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>

#include "engine/core/checked_save_file.h"
#include "engine/core/slots.h"

namespace {

// 1,048,576 pixels. Times 3 channels this is 3,145,728 values, which take 6,291,456 bytes in a
// slot file and 3,145,728 in a database entry.
constexpr std::int64_t kPixels = std::int64_t(kUserTextureSide) * kUserTextureSide;

void setError(ETextureFileError *error, ETextureFileError value) {
  if (error != nullptr) *error = value;
}

// A device may deliver fewer bytes than asked for, so the loop goes on until all have arrived. End
// of data (0) and an error (-1) both fail, with the part read so far left in `out`. A count of 0
// succeeds without touching the device.
bool readExactly(QIODevice &device, char *out, std::int64_t count) {
  while (count > 0) {
    const qint64 got = device.read(out, count);
    if (got <= 0) return false;
    out += got;
    count -= got;
  }
  return true;
}

// A database entry of a user texture: the high byte of every channel.
void HighBytes(const std::vector<std::uint16_t> &rgb48, std::vector<char> *entry) {
  // One byte per channel makes the entry's byte count equal to the number of channel values, so
  // rgb48 must hold at least 3,145,728 of them. The low byte is cut off, not rounded: 0x80FF
  // becomes 0x80.
  entry->resize(static_cast<size_t>(kTextureDatabaseEntryBytes));
  for (size_t i = 0; i < entry->size(); ++i) (*entry)[i] = static_cast<char>(rgb48[i] >> 8);
}

}  // namespace

QString UserTextureFolder(const QString &dataFolder) { return dataFolder + QStringLiteral("textures/"); }

bool IsUserTextureSlot(int slot) {
  return slot >= kUserTextureFirstSlot && slot < kUserTextureFirstSlot + kUserTextureCount;
}

QString UserTextureFilePath(const QString &dataFolder, int slot) {
  // The empty path keeps a foreign slot number from naming a file. Inside the range, slot 807
  // gives "sp_007.dat".
  if (!IsUserTextureSlot(slot)) return QString();
  return UserTextureFolder(dataFolder) + QString::asprintf("sp_%03d.dat", slot - kUserTextureFirstSlot);
}

bool HasUserTextureFile(const QString &dataFolder, int slot) {
  // Tells only that a regular file is there. Its length is checked when it is read.
  return IsUserTextureSlot(slot) && QFileInfo(UserTextureFilePath(dataFolder, slot)).isFile();
}

int RemoveUserTextureFile(const QString &dataFolder, int slot) {
  if (!IsUserTextureSlot(slot)) return eUTX_INVALID_SLOT;
  const QString path = UserTextureFilePath(dataFolder, slot);
  if (QFileInfo(path).isFile()) QFile::remove(path);
  return eUTX_OK;
}

void RemoveAllUserTextureFiles(const QString &dataFolder) {
  for (int i = 0; i < kUserTextureCount; ++i) RemoveUserTextureFile(dataFolder, kUserTextureFirstSlot + i);
}

int WriteUserTextureFile(const QString &dataFolder, int slot, const std::uint16_t *rgb48, ETextureFileError *error) {
  setError(error, eTFE_NONE);
  if (!IsUserTextureSlot(slot)) return eUTX_INVALID_SLOT;
  // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
  // fails here.
  if (rgb48 == nullptr || !QDir().mkpath(UserTextureFolder(dataFolder))) {
    setError(error, eTFE_WRITE_FAILED);
    return eUTX_FAILED;
  }
  CheckedSaveFile file(UserTextureFilePath(dataFolder, slot));
  bool ok = file.open();
  if (ok) {
    // The file is little-endian, so on such a machine the pixels go out as they lie in memory.
    // Elsewhere they are swapped in a copy, because the caller's pixels are const.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
      ok = file.write(reinterpret_cast<const char *>(rgb48), kUserTextureFileBytes);
    } else {
      std::vector<std::uint16_t> swapped(rgb48, rgb48 + kPixels * 3);
      for (std::uint16_t &v : swapped) v = qToLittleEndian(v);
      ok = file.write(reinterpret_cast<const char *>(swapped.data()), kUserTextureFileBytes);
    }
  }
  if (!ok || !file.commit()) {
    setError(error, eTFE_WRITE_FAILED);
    return eUTX_FAILED;
  }
  return eUTX_OK;
}

bool ReadUserTextureFile(const QString &dataFolder, int slot, std::vector<std::uint16_t> *rgb48,
                         ETextureFileError *error) {
  setError(error, eTFE_NONE);
  // Emptied before any check, so each early return leaves no old pixels behind. The pointer itself
  // must not be null.
  rgb48->clear();
  QFile file(UserTextureFilePath(dataFolder, slot));
  // The slot is tested first, so open() is not tried with the empty path of an invalid slot.
  if (!IsUserTextureSlot(slot) || !file.open(QIODevice::ReadOnly)) {
    setError(error, eTFE_UNREADABLE);
    return false;
  }
  // Compared before the buffer is sized, so a file of another length costs no 6 MB allocation and
  // is never read in part.
  if (file.size() != kUserTextureFileBytes) {
    setError(error, eTFE_BAD_LENGTH);
    return false;
  }
  rgb48->resize(static_cast<size_t>(kPixels * 3));
  if (!readExactly(file, reinterpret_cast<char *>(rgb48->data()), kUserTextureFileBytes)) {
    rgb48->clear();
    setError(error, eTFE_UNREADABLE);
    return false;
  }
  if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
    for (std::uint16_t &v : *rgb48) v = qFromLittleEndian(v);
  return true;
}

bool LoadUserTexture(const QString &dataFolder, int slot, ETextureFileError *error) {
  setError(error, eTFE_NONE);
  if (!IsUserTextureSlot(slot)) return false;
  MP_UI_SetTextureNeeded(slot, 1);
  MP_UI_ReleaseTexture(slot);
  std::vector<std::uint16_t> rgb48;
  if (!ReadUserTextureFile(dataFolder, slot, &rgb48, error)) return false;
  MP_UI_AllocTexture(slot, kUserTextureSide, kUserTextureSide, 3, 1);
  auto *pixels = static_cast<unsigned char *>(MP_UI_GetTextureData(slot));
  // A slot without a pixel buffer is reported with the same code as an unreadable file.
  if (pixels == nullptr) {
    setError(error, eTFE_UNREADABLE);
    return false;
  }
  // Writes 3,145,728 bytes, exactly the 1024 x 1024 x 3 the slot was allocated with just before.
  // Both sizes must change together.
  for (size_t i = 0; i < rgb48.size(); ++i) pixels[i] = static_cast<unsigned char>(rgb48[i] >> 8);
  return true;
}

QStringList ReloadUserTextures(const QString &dataFolder) {
  // The loop below passes over slots without a file, so this release is what empties a slot whose
  // file has gone.
  for (int i = 0; i < kUserTextureCount; ++i) MP_UI_ReleaseTexture(kUserTextureFirstSlot + i);
  QStringList unavailable;
  for (int i = 0; i < kUserTextureCount; ++i) {
    const int slot = kUserTextureFirstSlot + i;
    if (!HasUserTextureFile(dataFolder, slot)) continue;
    if (!LoadUserTexture(dataFolder, slot)) unavailable << QFileInfo(UserTextureFilePath(dataFolder, slot)).fileName();
  }
  return unavailable;
}

QString TextureDatabasePath(const QString &path) {
  // An empty path stays empty, so that saving or loading still answers eUTX_NO_PATH instead of
  // using a file named just ".tdb".
  if (path.isEmpty() || path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive)) return path;
  return path + QStringLiteral(".tdb");
}

int STextureDatabaseLayout::StoredCount() const {
  return static_cast<int>(std::count(stored.begin(), stored.end(), 1));
}

bool CheckTextureDatabase(QIODevice &device, STextureDatabaseLayout *layout, ETextureFileError *error) {
  setError(error, eTFE_NONE);
  *layout = STextureDatabaseLayout();
  // Every length test below relies on the whole size, while the reads go on from the device's
  // current position, so the device must stand at its start.
  const qint64 size = device.size();
  char header[4];
  if (size < 4 || !readExactly(device, header, 4)) {
    setError(error, eTFE_TOO_SHORT);
    return false;
  }
  const std::int32_t count = qFromLittleEndian<qint32>(header);
  // Must come before the count is used as a size: -1 converted to size_t would ask for an enormous
  // vector.
  if (count < 0 || count > kUserTextureCount) {
    setError(error, eTFE_BAD_COUNT);
    return false;
  }
  std::vector<unsigned char> stored(static_cast<size_t>(count));
  if (size < 4 + count || (count > 0 && !readExactly(device, reinterpret_cast<char *>(stored.data()), count))) {
    setError(error, eTFE_TOO_SHORT);
    return false;
  }
  if (std::any_of(stored.begin(), stored.end(), [](unsigned char b) { return b > 1; })) {
    setError(error, eTFE_BAD_OCCUPANCY);
    return false;
  }
  const std::int64_t entries = std::count(stored.begin(), stored.end(), 1);
  // The sum is 64-bit and cannot overflow with at most 64 entries. Example: 64 entries with 3
  // stored need 4 + 64 + 3 x 3,145,728 = 9,437,252 bytes; one byte more or less is refused.
  if (size != 4 + count + entries * kTextureDatabaseEntryBytes) {
    setError(error, eTFE_BAD_LENGTH);
    return false;
  }
  // Filled only after every test has passed, so a refused database leaves the empty layout set at
  // the start.
  layout->count = count;
  layout->stored = std::move(stored);
  return true;
}

int SaveTextureDatabase(const QString &dataFolder, const QString &path, ETextureFileError *error,
                        QStringList *skipped, const TextureDatabaseProgress &progress) {
  setError(error, eTFE_NONE);
  if (skipped != nullptr) skipped->clear();
  if (path.isEmpty()) return eUTX_NO_PATH;
  // Entries are decided from the files first, so the occupancy bytes match
  // exactly the entries that follow.
  std::vector<unsigned char> stored(kUserTextureCount, 0);
  std::vector<std::uint16_t> rgb48;
  for (int i = 0; i < kUserTextureCount; ++i) {
    const int slot = kUserTextureFirstSlot + i;
    if (!HasUserTextureFile(dataFolder, slot)) continue;
    const QFileInfo info(UserTextureFilePath(dataFolder, slot));
    // The same length that ReadUserTextureFile demands, so a file marked as stored here is one the
    // second pass expects to read.
    if (info.size() == kUserTextureFileBytes && info.isReadable())
      stored[static_cast<size_t>(i)] = 1;
    else if (skipped != nullptr)
      *skipped << info.fileName();
  }
  CheckedSaveFile file(path);
  bool ok = file.open();
  char count[4];
  qToLittleEndian<qint32>(kUserTextureCount, count);
  ok = ok && file.write(count, 4) &&
       file.write(reinterpret_cast<const char *>(stored.data()), kUserTextureCount);
  std::vector<char> entry;
  for (int i = 0; ok && i < kUserTextureCount; ++i) {
    if (stored[static_cast<size_t>(i)] != 0) {
      // The occupancy bytes are already written, so a file that fails now cannot become an empty
      // entry any more. The save ends without commit.
      ok = ReadUserTextureFile(dataFolder, kUserTextureFirstSlot + i, &rgb48);
      if (!ok) break;
      HighBytes(rgb48, &entry);
      ok = file.write(entry.data(), kTextureDatabaseEntryBytes);
    }
    // Calling an empty std::function throws, hence the test.
    if (progress) progress(static_cast<float>(i + 1) / kUserTextureCount);
  }
  if (!ok || !file.commit()) {
    setError(error, eTFE_WRITE_FAILED);
    return eUTX_FAILED;
  }
  return eUTX_OK;
}

int LoadTextureDatabase(const QString &dataFolder, const QString &path, ETextureFileError *error,
                        const TextureDatabaseProgress &progress) {
  setError(error, eTFE_NONE);
  if (path.isEmpty()) return eUTX_NO_PATH;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    setError(error, eTFE_UNREADABLE);
    return eUTX_FAILED;
  }
  STextureDatabaseLayout layout;
  // On success the file stands at the first stored entry, and the loop below reads on from there
  // without seeking.
  if (!CheckTextureDatabase(file, &layout, error)) return eUTX_FAILED;
  // Stored entries replace their files one by one; only once all of them
  // are written do the files of the entries left empty go.
  std::vector<char> entry(static_cast<size_t>(kTextureDatabaseEntryBytes));
  std::vector<std::uint16_t> rgb48(static_cast<size_t>(kPixels * 3));
  int result = eUTX_OK;
  for (int i = 0; i < layout.count; ++i) {
    if (layout.stored[static_cast<size_t>(i)] != 0) {
      if (!readExactly(file, entry.data(), kTextureDatabaseEntryBytes)) {
        setError(error, eTFE_UNREADABLE);
        result = eUTX_FAILED;
        break;
      }
      // v x 257 puts the byte into both halves: 128 becomes 0x8080 and 255 becomes 65535, the full
      // range. The high byte is v again, so saving a loaded set gives the same entries.
      for (size_t k = 0; k < entry.size(); ++k)
        rgb48[k] = static_cast<std::uint16_t>(static_cast<unsigned char>(entry[k]) * 257);
      if (WriteUserTextureFile(dataFolder, kUserTextureFirstSlot + i, rgb48.data(), error) != eUTX_OK) {
        result = eUTX_FAILED;
        break;
      }
    }
    // No division by zero: with a count of 0 the loop body never runs.
    if (progress) progress(static_cast<float>(i + 1) / layout.count);
  }
  // Entries beyond a short count are treated as empty. A valid database of 4 bytes with count 0
  // therefore removes all user texture files.
  if (result == eUTX_OK)
    for (int i = 0; i < kUserTextureCount; ++i)
      if (i >= layout.count || layout.stored[static_cast<size_t>(i)] == 0)
        RemoveUserTextureFile(dataFolder, kUserTextureFirstSlot + i);
  // Runs after a failure too, since some files may already have been replaced and the slots have
  // to match what is on disk.
  ReloadUserTextures(dataFolder);
  return result;
}
