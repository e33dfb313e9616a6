#include "model/tiff_header_check.h"

#include <tiffio.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "model/decoder_messages.h"
#include "model/exr_header_check.h"
#include "model/maker_note_layout.h"
#include "model/text_utils.h"

namespace {

// The largest single block libtiff may allocate while it reads the
// directory: what it reads of the file grows with the bytes it finds there
// (it reads in steps when the file is not mapped), so no block of a sound
// file is larger than the file itself (a layered Photoshop TIFF keeps its
// layers in one tag), or than this much for a small one.
constexpr qint64 kSmallFileAllocation = qint64(64) << 20;

// Reads up to `count` bytes at `at` of the file into `out`; the number of
// bytes read.
using BlockRead = std::function<qint64(qint64 at, qint64 count, char *out)>;

// The file as libtiff's client sees it: a position, reads that stop at the
// file's end, no writes, no mapping.
struct Client {
  const BlockRead &read;
  const qint64 size;
  qint64 pos = 0;
  QStringList errors;
};

tmsize_t clientRead(thandle_t handle, void *buffer, tmsize_t count) {
  auto *c = static_cast<Client *>(handle);
  if (count <= 0 || c->pos < 0 || c->pos >= c->size) return 0;
  const qint64 wanted = std::min<qint64>(static_cast<qint64>(count), c->size - c->pos);
  const qint64 got = c->read(c->pos, wanted, static_cast<char *>(buffer));
  if (got <= 0) return 0;
  c->pos += got;
  return static_cast<tmsize_t>(got);
}
tmsize_t clientWrite(thandle_t, void *, tmsize_t) { return 0; }
toff_t clientSeek(thandle_t handle, toff_t offset, int whence) {
  auto *c = static_cast<Client *>(handle);
  // Offsets are unsigned; libtiff seeks only with SEEK_SET and SEEK_END 0.
  const qint64 base = whence == SEEK_CUR ? c->pos : whence == SEEK_END ? c->size : 0;
  if (offset > static_cast<toff_t>(0x7FFFFFFFFFFFFFFFLL - base)) return static_cast<toff_t>(-1);
  c->pos = base + static_cast<qint64>(offset);
  return static_cast<toff_t>(c->pos);
}
int clientClose(thandle_t) { return 0; }
toff_t clientSize(thandle_t handle) { return static_cast<toff_t>(static_cast<Client *>(handle)->size); }

// libtiff's complaints go to the refusal, never to its process-wide
// handlers (FreeImage's, which other threads share).
int collectError(TIFF *, void *user, const char *, const char *format, va_list args) {
  char text[1024];
  std::vsnprintf(text, sizeof text, format, args);
  static_cast<Client *>(user)->errors << DecoderMessageText(QString::fromLocal8Bit(text));
  return 1;
}
int dropWarning(TIFF *, void *, const char *, const char *, va_list) { return 1; }

// Bytes of one value of a TIFF type; 0 for an unknown type.
unsigned typeWidth(unsigned type) {
  switch (type) {
    case 1: case 2: case 6: case 7: return 1;     // BYTE ASCII SBYTE UNDEFINED
    case 3: case 8: return 2;                     // SHORT SSHORT
    case 4: case 9: case 11: case 13: return 4;   // LONG SLONG FLOAT IFD
    case 5: case 10: case 12: case 16: case 17: case 18: return 8;  // RATIONAL ... LONG8 SLONG8 IFD8
    default: return 0;
  }
}

// Tags whose value names further directories that libtiff, FreeImage or
// exiv2 read: the sub-pictures, the EXIF, GPS and interoperability ones.
bool namesDirectories(unsigned tag) { return tag == 330 || tag == 34665 || tag == 34853 || tag == 40965; }
constexpr unsigned kMakeTag = 0x010F;
constexpr unsigned kMakerNoteTag = 0x927C;
// A DNG's private data, which exiv2 reads as a maker note where it stands
// in the first directory.
constexpr unsigned kDngPrivateDataTag = 0xC634;

// Directories and entries read at most: far more than a sound file has.
constexpr int kMaxDirectories = 256;
constexpr std::uint64_t kMaxEntriesRead = 65536;
constexpr int kMaxSubDirectories = 64;

// The bytes the values of every entry of the file's directories name
// together, each value counted as far as it lies inside the file. Every
// reader that keeps a tag copies its value, so that sum is what one reader
// takes, whatever each value's own size.
// The bound on what the values of a file's tags name together: what a
// sound file holds (no two of its values share bytes) with room to spare.
std::uint64_t tagVolumeBound(qint64 size) { return 2 * static_cast<std::uint64_t>(size) + (std::uint64_t(1) << 20); }

struct TagVolume {
  const BlockRead &read;
  const qint64 size;
  bool little = true;
  bool big = false;  // BigTIFF: 8-byte counts and offsets
  std::uint64_t bytes = 0;
  std::uint64_t entries = 0;
  int directories = 0;
  QList<std::uint64_t> seen{};
  // Past this sum the walk ends: the file is refused whatever follows.
  std::uint64_t bound = 0;

  // The Make tag of the first directory as far as read: a maker note's
  // layout may depend on it.
  QByteArray make{};

  // A text value of `claimed` bytes, in the entry's field or at `valueAt`.
  QByteArray text(const unsigned char *field, int fieldWidth, std::uint64_t claimed, std::uint64_t valueAt) const {
    const qint64 length = static_cast<qint64>(std::min<std::uint64_t>(claimed, 64));
    if (claimed <= static_cast<std::uint64_t>(fieldWidth))
      return QByteArray(reinterpret_cast<const char *>(field), length);
    QByteArray value(length, Qt::Uninitialized);
    if (!at(valueAt, length, reinterpret_cast<unsigned char *>(value.data()))) return QByteArray();
    return value;
  }

  std::uint64_t number(const unsigned char *p, int width) const {
    std::uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= std::uint64_t(p[little ? i : width - 1 - i]) << (8 * i);
    return v;
  }
  bool at(std::uint64_t offset, qint64 count, unsigned char *out) const {
    if (offset > static_cast<std::uint64_t>(size) || count > size - static_cast<qint64>(offset)) return false;
    return read(static_cast<qint64>(offset), count, reinterpret_cast<char *>(out)) == count;
  }

  void directory(std::uint64_t offset, bool chain) {
    while (offset != 0 && directories < kMaxDirectories && bytes <= bound && !seen.contains(offset)) {
      seen << offset;
      ++directories;
      const int countWidth = big ? 8 : 2, entryWidth = big ? 20 : 12, fieldWidth = big ? 8 : 4;
      unsigned char head[8];
      if (!at(offset, countWidth, head)) return;
      const std::uint64_t count = std::min(number(head, countWidth), kMaxEntriesRead);
      const std::uint64_t table = offset + countWidth;
      const qint64 tableBytes = static_cast<qint64>(count) * entryWidth;
      if (static_cast<std::uint64_t>(size) < table || tableBytes > size - static_cast<qint64>(table)) return;
      std::vector<unsigned char> entry(static_cast<size_t>(tableBytes) + fieldWidth);
      // The table and the next directory's offset behind it.
      const bool next = at(table, tableBytes + fieldWidth, entry.data());
      if (!next && !at(table, tableBytes, entry.data())) return;
      QList<std::uint64_t> below;
      for (std::uint64_t i = 0; i < count; ++i) {
        const unsigned char *e = entry.data() + i * entryWidth;
        const unsigned tag = static_cast<unsigned>(number(e, 2)), type = static_cast<unsigned>(number(e + 2, 2));
        const std::uint64_t values = number(e + 4, big ? 8 : 4);
        // libtiff and FreeImage pass over a value of a type they do not
        // know; exiv2 reads it as bytes.
        const unsigned width = std::max(typeWidth(type), 1u);
        ++entries;
        const std::uint64_t claimed =
            values > (std::uint64_t(1) << 56) ? (std::uint64_t(1) << 59) : values * width;
        const unsigned char *field = e + (big ? 12 : 8);
        std::uint64_t valueAt = 0;
        if (claimed > static_cast<std::uint64_t>(fieldWidth)) {
          valueAt = number(field, fieldWidth);
          const std::uint64_t inside =
              valueAt < static_cast<std::uint64_t>(size) ? static_cast<std::uint64_t>(size) - valueAt : 0;
          bytes += std::min(claimed, inside);
        }
        if (tag == kMakeTag && type == 2 && directories == 1) make = text(field, fieldWidth, claimed, valueAt);
        if (tag == kMakerNoteTag || (tag == kDngPrivateDataTag && directories == 1)) {
          // Its directories, where the readers find them: their entries'
          // values are copied like any other's. FreeImage's placement is
          // walked with the file's directories, exiv2's (a classic TIFF
          // only) by the note's own rules.
          if (claimed <= static_cast<std::uint64_t>(fieldWidth)) continue;
          unsigned char note[kMakerNoteSignatureBytes];
          std::int64_t walkedAt = -1;
          if (tag == kMakerNoteTag && at(valueAt, sizeof note, note)) {
            const SMakerNoteLayout layout = MakerNoteLayout(note, make, little);
            if (layout.ifdOffset >= 0) {
              walkedAt = static_cast<std::int64_t>(valueAt) + layout.ifdOffset;
              below << static_cast<std::uint64_t>(walkedAt);
            }
          }
          if (!big && valueAt < static_cast<std::uint64_t>(size)) {
            const SMakerNoteVolume weighed = MakerNoteVolume(
                [this](std::uint64_t from, std::uint64_t count, unsigned char *out) {
                  return at(from, static_cast<qint64>(count), out);
                },
                static_cast<std::uint64_t>(size), valueAt,
                std::min(claimed, static_cast<std::uint64_t>(size) - valueAt), make, little, walkedAt);
            bytes += weighed.bytes;
            entries += weighed.entries;
          }
          continue;
        }
        if (!namesDirectories(tag) || (width != 4 && width != 8)) continue;
        // The offsets of the directories it names, in the field itself or
        // at its value's place.
        const std::uint64_t shown = std::min<std::uint64_t>(values, kMaxSubDirectories);
        for (std::uint64_t k = 0; k < shown; ++k) {
          unsigned char o[8];
          if (claimed <= static_cast<std::uint64_t>(fieldWidth)) {
            if ((k + 1) * width > static_cast<std::uint64_t>(fieldWidth)) break;
            std::memcpy(o, field + k * width, width);
          } else if (!at(valueAt + k * width, width, o)) {
            break;
          }
          below << number(o, static_cast<int>(width));
        }
      }
      for (const std::uint64_t sub : below) directory(sub, false);
      if (!chain || !next) return;
      offset = number(entry.data() + tableBytes, fieldWidth);
    }
  }
};

QString tagVolumeDamage(const BlockRead &read, qint64 size) {
  unsigned char head[16];
  if (size < 8 || read(0, 8, reinterpret_cast<char *>(head)) != 8) return QString();
  TagVolume volume{read, size};
  volume.bound = tagVolumeBound(size);
  if (head[0] == 'I' && head[1] == 'I') volume.little = true;
  else if (head[0] == 'M' && head[1] == 'M') volume.little = false;
  else return QString();
  const unsigned version = static_cast<unsigned>(volume.number(head + 2, 2));
  std::uint64_t first = volume.number(head + 4, 4);
  if (version == 43) {
    if (size < 16 || read(8, 8, reinterpret_cast<char *>(head + 8)) != 8) return QString();
    volume.big = true;
    first = volume.number(head + 8, 8);
  } else if (version != 42) {
    // The TIFF-like raw formats of some cameras (Olympus "IIRO", Panasonic
    // "IIU") keep the classic layout under another number.
    if (version != 0x4F52 && version != 0x5352 && version != 0x55) return QString();
  }
  volume.directory(first, true);
  if (volume.bytes <= volume.bound) return QString();
  return QCoreApplication::translate("CImageLoader",
                                     "die Werte seiner %1 Einträge belegen zusammen %2, die Datei ist nur %3 groß: "
                                     "die Einträge verweisen vielfach auf dieselben Bytes")
      .arg(volume.entries)
      .arg(ByteCountText(volume.bytes))
      .arg(ByteCountText(static_cast<std::uint64_t>(size)));
}

QString tileDamage(const BlockRead &read, qint64 size) {
  // Before libtiff reads the directory: it keeps a copy of every value.
  const QString shared = tagVolumeDamage(read, size);
  if (!shared.isEmpty()) return shared;
  Client client{read, size, 0, {}};
  TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
  if (!options) return QString();
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(std::max(kSmallFileAllocation, size)));
  TIFFOpenOptionsSetErrorHandlerExtR(options, collectError, &client);
  TIFFOpenOptionsSetWarningHandlerExtR(options, dropWarning, &client);
  // "m": no mapping, so that every read goes through the client.
  TIFF *tiff = TIFFClientOpenExt("TIFF", "rm", &client, clientRead, clientWrite, clientSeek, clientClose, clientSize,
                                 nullptr, nullptr, options);
  TIFFOpenOptionsFree(options);
  if (!tiff) {
    // FreeImage's reader, on the same libtiff, would not get further.
    if (!client.errors.isEmpty()) return client.errors.join(QStringLiteral("; "));
    return QCoreApplication::translate("CImageLoader", "Fehler beim Öffnen der TIFF-Datei: die Daten sind ungültig");
  }
  QString damage;
  std::uint32_t width = 0, length = 0, tileWidth = 0, tileLength = 0;
  if (TIFFIsTiled(tiff) && TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) == 1 &&
      TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &length) == 1 && TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth) == 1 &&
      TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength) == 1 &&
      (tileWidth > LargestTileSide(width) || tileLength > LargestTileSide(length)))
    damage = QCoreApplication::translate("CImageLoader",
                                         "die Kacheln (%1 x %2 Pixel) sind größer als das Bild (%3 x %4 Pixel)")
                 .arg(tileWidth)
                 .arg(tileLength)
                 .arg(width)
                 .arg(length);
  TIFFClose(tiff);
  return damage;
}

}  // namespace

QString TiffTileDamage(const QByteArray &file) {
  return tileDamage(
      [&file](qint64 at, qint64 count, char *out) {
        std::memcpy(out, file.constData() + at, static_cast<size_t>(count));
        return count;
      },
      file.size());
}

QString TiffFileTileDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return tileDamage([&file](qint64 at, qint64 count, char *out) { return file.seek(at) ? file.read(out, count) : 0; },
                    file.size());
}

QString TiffFileTagVolumeDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return tagVolumeDamage(
      [&file](qint64 at, qint64 count, char *out) { return file.seek(at) ? file.read(out, count) : 0; }, file.size());
}
