#include "model/exif_block.h"

#include <FreeImage.h>

#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr quint16 kExifPointer = 0x8769;
constexpr quint16 kGpsPointer = 0x8825;
constexpr quint16 kInteropPointer = 0xA005;
constexpr quint16 kMakerNote = 0x927C;
constexpr quint16 kOrientation = 0x0112;
constexpr quint16 kLongType = 4;
// One JPEG marker holds 65533 bytes after its length.
constexpr qsizetype kLargestBlock = 65533;
// A single value larger than this (a comment, a private blob) is left out.
constexpr DWORD kLargestValue = 16 * 1024;

// The description tags of the first directory that follow the picture.
struct SDescriptionTag {
  const char *key;
  quint16 id;
};
const SDescriptionTag kDescriptionTags[] = {
    {"ImageDescription", 270}, {"Make", 271},   {"Model", 272},        {"Orientation", kOrientation},
    {"Software", 305},         {"DateTime", 306}, {"Artist", 315},     {"HostComputer", 316},
    {"Copyright", 33432},
};

// Bytes of one element of a TIFF type (1..12); 0 for any other type. A
// rational is two elements of four bytes.
int elementSize(int type) {
  switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: case 5: case 10: return 4;
    case 12: return 8;
    default: return 0;
  }
}

struct SEntry {
  quint16 tag = 0;
  quint16 type = 0;
  quint32 count = 0;
  QByteArray value;   // in the file's byte order
  QByteArray raw;     // an entry of the file as it is (12 bytes), else empty
  int pointsTo = -1;  // a directory pointer: the index of the directory
};

// The value of a FreeImage tag (host byte order) in the file's byte order.
QByteArray fileOrder(const void *value, DWORD length, int size, bool little) {
  QByteArray bytes(static_cast<const char *>(value), static_cast<qsizetype>(length));
  const bool swap = little != (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
  if (swap && size > 1)
    for (qsizetype at = 0; at + size <= bytes.size(); at += size) std::reverse(bytes.begin() + at, bytes.begin() + at + size);
  return bytes;
}

// The entry of a tag, or false for a tag without a TIFF type or a value of
// the wrong length.
bool entryOf(FITAG *tag, quint16 id, bool little, SEntry *entry) {
  const int type = FreeImage_GetTagType(tag);
  const int size = elementSize(type);
  const DWORD count = FreeImage_GetTagCount(tag);
  const DWORD length = FreeImage_GetTagLength(tag);
  const void *value = FreeImage_GetTagValue(tag);
  if (size == 0 || count == 0 || value == nullptr || length > kLargestValue) return false;
  const DWORD elements = (type == 5 || type == 10) ? count * 2 : count;
  if (length != elements * static_cast<DWORD>(size)) return false;
  entry->tag = id;
  entry->type = static_cast<quint16>(type);
  entry->count = count;
  entry->value = fileOrder(value, length, size, little);
  return true;
}

void put16(QByteArray &b, quint32 v, bool little) {
  char bytes[2];
  if (little) qToLittleEndian(static_cast<quint16>(v), bytes);
  else qToBigEndian(static_cast<quint16>(v), bytes);
  b.append(bytes, 2);
}
void put32(QByteArray &b, quint32 v, bool little) {
  char bytes[4];
  if (little) qToLittleEndian(v, bytes);
  else qToBigEndian(v, bytes);
  b.append(bytes, 4);
}

// The directories of one record: 0 is the first, then EXIF and GPS when
// they have tags.
struct SRecord {
  std::vector<std::vector<SEntry>> directories;
};

void addModel(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, bool gps, bool little, std::vector<SEntry> &entries) {
  FITAG *tag = nullptr;
  FIMETADATA *handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
  if (handle == nullptr) return;
  do {
    if (tag == nullptr) continue;
    const quint16 id = FreeImage_GetTagID(tag);
    // Tags made without a number cannot be written (the GPS version is tag 0).
    if (id == 0 && !(gps && qstrcmp(FreeImage_GetTagKey(tag), "GPSVersionID") == 0)) continue;
    if (id == kExifPointer || id == kGpsPointer || id == kInteropPointer || id == kMakerNote) continue;
    if (std::any_of(entries.begin(), entries.end(), [id](const SEntry &e) { return e.tag == id; })) continue;
    SEntry entry;
    if (entryOf(tag, id, little, &entry)) entries.push_back(entry);
  } while (FreeImage_FindNextMetadata(handle, &tag));
  FreeImage_FindCloseMetadata(handle);
}

// The record of a bitmap in the given byte order; no directory at all when
// there is nothing to record.
SRecord recordOf(FIBITMAP *bitmap, bool little) {
  SRecord record;
  std::vector<SEntry> first, exif, gps;
  for (const SDescriptionTag &d : kDescriptionTags) {
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, d.key, &tag) || tag == nullptr) continue;
    SEntry entry;
    if (entryOf(tag, d.id, little, &entry)) first.push_back(entry);
  }
  addModel(bitmap, FIMD_EXIF_EXIF, false, little, exif);
  addModel(bitmap, FIMD_EXIF_GPS, true, little, gps);
  const bool onlyOrientation = first.size() == 1 && first.front().tag == kOrientation;
  if (exif.empty() && gps.empty() && (first.empty() || onlyOrientation)) return record;
  record.directories.push_back(first);
  for (std::vector<SEntry> *sub : {&exif, &gps}) {
    if (sub->empty()) continue;
    SEntry pointer;
    pointer.tag = sub == &exif ? kExifPointer : kGpsPointer;
    pointer.type = kLongType;
    pointer.count = 1;
    pointer.pointsTo = static_cast<int>(record.directories.size());
    record.directories.front().push_back(pointer);
    record.directories.push_back(*sub);
  }
  return record;
}

qsizetype directorySize(const std::vector<SEntry> &entries) {
  qsizetype bytes = 2 + static_cast<qsizetype>(entries.size()) * 12 + 4;
  for (const SEntry &e : entries)
    if (e.raw.isEmpty() && e.value.size() > 4) bytes += (e.value.size() + 1) & ~qsizetype(1);
  return bytes;
}

// The directory written at offset `at` (of the TIFF structure), its long
// values after it; `offsets` holds where each directory of the record sits.
QByteArray writeDirectory(std::vector<SEntry> entries, quint32 at, quint32 next, const std::vector<quint32> &offsets,
                          bool little) {
  std::stable_sort(entries.begin(), entries.end(), [](const SEntry &a, const SEntry &b) { return a.tag < b.tag; });
  QByteArray directory, data;
  const quint32 dataStart = at + 2 + static_cast<quint32>(entries.size()) * 12 + 4;
  put16(directory, static_cast<quint32>(entries.size()), little);
  for (const SEntry &e : entries) {
    if (!e.raw.isEmpty()) {
      directory.append(e.raw);
      continue;
    }
    put16(directory, e.tag, little);
    put16(directory, e.type, little);
    put32(directory, e.count, little);
    if (e.pointsTo >= 0) {
      put32(directory, offsets.at(static_cast<size_t>(e.pointsTo)), little);
    } else if (e.value.size() <= 4) {
      QByteArray inline4 = e.value;
      inline4.resize(4, '\0');
      directory.append(inline4);
    } else {
      put32(directory, dataStart + static_cast<quint32>(data.size()), little);
      data.append(e.value);
      if (data.size() % 2 != 0) data.append('\0');
    }
  }
  put32(directory, next, little);
  return directory + data;
}

// The record's directories laid out from offset `start` on, the first one's
// next pointer `next`.
QByteArray writeRecord(const SRecord &record, quint32 start, quint32 next, bool little) {
  std::vector<quint32> offsets;
  quint32 at = start;
  for (const auto &directory : record.directories) {
    offsets.push_back(at);
    at += static_cast<quint32>(directorySize(directory));
  }
  QByteArray bytes;
  for (size_t i = 0; i < record.directories.size(); ++i)
    bytes.append(writeDirectory(record.directories[i], offsets[i], i == 0 ? next : 0, offsets, little));
  return bytes;
}

}  // namespace

QByteArray BuildExifBlock(FIBITMAP *bitmap) {
  if (bitmap == nullptr) return QByteArray();
  const SRecord record = recordOf(bitmap, true);
  if (record.directories.empty()) return QByteArray();
  QByteArray block("Exif\0\0II*\0", 10);
  put32(block, 8, true);
  block.append(writeRecord(record, 8, 0, true));
  if (block.size() > kLargestBlock) return QByteArray();
  return block;
}

void SetExifRawFromModels(FIBITMAP *bitmap) {
  if (bitmap == nullptr) return;
  const QByteArray block = BuildExifBlock(bitmap);
  FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, nullptr, nullptr);
  if (block.isEmpty()) return;
  FITAG *tag = FreeImage_CreateTag();
  if (tag == nullptr) return;
  const DWORD size = static_cast<DWORD>(block.size());
  if (FreeImage_SetTagKey(tag, "ExifRaw") && FreeImage_SetTagType(tag, FIDT_BYTE) && FreeImage_SetTagLength(tag, size) &&
      FreeImage_SetTagCount(tag, size) && FreeImage_SetTagValue(tag, block.constData()))
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
  FreeImage_DeleteTag(tag);
}

bool AddExifToTiff(QByteArray &file, FIBITMAP *bitmap) {
  if (bitmap == nullptr || file.size() < 8) return false;
  const bool little = file.startsWith("II");
  if (!little && !file.startsWith("MM")) return false;
  const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
  const auto read16 = [&](qsizetype at) -> quint32 {
    return little ? qFromLittleEndian<quint16>(bytes + at) : qFromBigEndian<quint16>(bytes + at);
  };
  const auto read32 = [&](qsizetype at) -> quint32 {
    return little ? qFromLittleEndian<quint32>(bytes + at) : qFromBigEndian<quint32>(bytes + at);
  };
  if (read16(2) != 42) return false;  // BigTIFF and anything else stay as they are
  const qsizetype first = read32(4);
  if (first < 8 || first + 2 > file.size()) return false;
  const quint32 count = read16(first);
  const qsizetype end = first + 2 + qsizetype(count) * 12 + 4;
  if (end > file.size()) return false;

  SRecord record = recordOf(bitmap, little);
  if (record.directories.empty()) return false;
  // The file's own entries stay as they are; only tags it lacks are added.
  std::vector<SEntry> directory;
  for (quint32 i = 0; i < count; ++i) {
    const qsizetype at = first + 2 + qsizetype(i) * 12;
    SEntry entry;
    entry.tag = static_cast<quint16>(read16(at));
    entry.raw = file.mid(at, 12);
    directory.push_back(entry);
  }
  bool added = false;
  for (const SEntry &entry : record.directories.front()) {
    if (std::any_of(directory.begin(), directory.end(), [&](const SEntry &e) { return e.tag == entry.tag; })) continue;
    directory.push_back(entry);
    added = true;
  }
  if (!added) return false;
  record.directories.front() = directory;

  const quint32 next = read32(end - 4);
  QByteArray tail = file.size() % 2 != 0 ? QByteArray(1, '\0') : QByteArray();
  const qint64 start = file.size() + tail.size();
  qint64 total = 0;
  for (const auto &d : record.directories) total += directorySize(d);
  if (start + total > qint64(0xFFFFFFFFu)) return false;
  tail.append(writeRecord(record, static_cast<quint32>(start), next, little));
  file.append(tail);
  QByteArray pointer;
  put32(pointer, static_cast<quint32>(start), little);
  file.replace(4, 4, pointer);
  return true;
}
