#include "model/psd_header_check.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "model/jpeg_metadata_check.h"
#include "model/text_utils.h"

namespace {

QString psdText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

constexpr std::uint32_t kSignature = 0x38425053;  // "8BPS"
constexpr std::uint32_t kResourceSignature = 0x3842494D;  // "8BIM"
constexpr int kHeaderBytes = 26;
constexpr int kMaxChannels = 56;
constexpr std::int64_t kMaxSidePsd = 30000;
constexpr std::int64_t kMaxSidePsb = 300000;
// A thumbnail's JPEG is decoded whole even for a header-only load; writers
// make them at most 160 pixels a side.
constexpr std::int64_t kMaxThumbnailSide = 1024;
constexpr int kThumbnailHeader = 28;
// The EXIF resource: a JPEG's EXIF block holds at most 64 KB; Photoshop's
// own stay far below this. FreeImage reads the second form (1059) where the
// first is missing.
constexpr unsigned kExifResource = 1058;
constexpr unsigned kSecondExifResource = 1059;
constexpr qint64 kMaxExifResource = qint64(16) << 20;
// The resources FreeImage decodes, each time it meets one: its JPEG reader
// decodes every thumbnail (each replacing the one before), and exiv2 adds
// every EXIF resource's tags to those it read. Photoshop writes one
// thumbnail (and an older one beside it) and one EXIF resource; more are
// not read at all.
constexpr int kMaxThumbnails = 2;
constexpr int kMaxExifResources = 2;

// The colour modes FreeImage reads: bitmap, grey, indexed, RGB, CMYK,
// multichannel, duotone, Lab.
bool knownMode(unsigned mode) { return mode <= 4 || (mode >= 7 && mode <= 9); }

// The size FreeImage's reader reads for a resource it knows by a fixed
// layout; -1 for the others (read by their stated size, or skipped).
int fixedResourceSize(unsigned id) {
  switch (id) {
    case 1000: return 10;  // resolution (Photoshop 2.0)
    case 1005: return 16;  // resolution
    case 1007: return 14;  // display info
    case 1034: return 2;   // copyright flag
    case 1037: return 4;   // global angle
    case 1046: return 2;   // indexed colour count
    case 1047: return 2;   // transparency index
    default: return -1;
  }
}

// Reads `count` bytes at `at` of the file into `out`; false when the file
// does not hold them.
using BlockRead = std::function<bool(qint64 at, qint64 count, unsigned char *out)>;

std::uint64_t bigEndian(const unsigned char *p, int bytes) {
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}

// The file's bytes read in order through a window of their own.
struct Cursor {
  static constexpr qint64 kWindow = 16384;
  const BlockRead &read;
  const qint64 size;
  qint64 pos;
  std::vector<unsigned char> window = std::vector<unsigned char>(kWindow);
  qint64 start = 0, filled = 0;

  // A big-endian number of `bytes` bytes at pos, which moves past it; false
  // when the file ends first.
  bool number(int bytes, std::uint64_t *value) {
    *value = 0;
    for (int i = 0; i < bytes; ++i, ++pos) {
      if (pos < start || pos >= start + filled) {
        const qint64 count = std::min(kWindow, size - pos);
        if (count <= 0 || !read(pos, count, window.data())) return false;
        start = pos;
        filled = count;
      }
      *value = *value << 8 | window[static_cast<size_t>(pos - start)];
    }
    return true;
  }
};

struct Walk {
  const BlockRead &read;
  const qint64 size;
  SPsdHeaderWalk result;
  qint64 pos = 0;
  bool psb = false;
  unsigned channels = 0, depth = 0;
  std::int64_t rows = 0, columns = 0;

  bool fail(const QString &damage) {
    result.damage = damage;
    return false;
  }
  bool incomplete(const QString &damage) {
    result.incomplete = true;
    return fail(damage);
  }
  // A run-length line that does not make its row.
  bool damagedLine(const QString &damage) {
    result.imageData = true;
    return fail(damage);
  }
  // A run-length line that unpacks to `unpacked` bytes instead of a row's.
  static QString lineText(std::uint64_t line, std::uint64_t channel, std::uint64_t unpacked, std::uint64_t row) {
    if (unpacked == 1)
      return psdText("die Zeile %1 des Kanals %2 ergibt entpackt 1 Byte statt %3").arg(line).arg(channel).arg(row);
    return psdText("die Zeile %1 des Kanals %2 ergibt entpackt %3 Bytes statt %4")
        .arg(line)
        .arg(channel)
        .arg(unpacked)
        .arg(row);
  }
  // A number of `bytes` bytes at `at`; false when the file ends first.
  bool number(qint64 at, int bytes, std::uint64_t *value) {
    unsigned char b[8];
    if (at < 0 || at + bytes > size || !read(at, bytes, b)) return false;
    *value = bigEndian(b, bytes);
    return true;
  }
  QString endsEarly() const {
    if (size == 1) return psdText("der Dateikopf endet vorzeitig nach 1 Byte");
    return psdText("der Dateikopf endet vorzeitig nach %1 Bytes").arg(size);
  }
  // A section's stated length, which must lie inside the file after it.
  bool section(const char *name, int lengthBytes, std::uint64_t *length) {
    if (!number(pos, lengthBytes, length))
      return incomplete(endsEarly());
    pos += lengthBytes;
    const std::uint64_t left = static_cast<std::uint64_t>(size - pos);
    if (*length > left)
      return fail(psdText("der Abschnitt \"%1\" soll %2 Bytes lang sein, die Datei hat danach nur %3 Bytes")
                      .arg(psdText(name))
                      .arg(*length)
                      .arg(left));
    return true;
  }

  bool header() {
    unsigned char h[kHeaderBytes];
    if (size < kHeaderBytes || !read(0, kHeaderBytes, h))
      return incomplete(endsEarly());
    if (bigEndian(h, 4) != kSignature) return fail(psdText("die Datei ist keine Photoshop-Datei"));
    const unsigned version = static_cast<unsigned>(bigEndian(h + 4, 2));
    if (version != 1 && version != 2)
      return fail(psdText("die Photoshop-Version %1 wird nicht unterstützt").arg(version));
    psb = version == 2;
    channels = static_cast<unsigned>(bigEndian(h + 12, 2));
    rows = static_cast<std::int64_t>(bigEndian(h + 14, 4));
    columns = static_cast<std::int64_t>(bigEndian(h + 18, 4));
    depth = static_cast<unsigned>(bigEndian(h + 22, 2));
    const unsigned mode = static_cast<unsigned>(bigEndian(h + 24, 2));
    if (channels < 1 || channels > kMaxChannels)
      return fail(psdText("die Zahl der Kanäle (%1) liegt nicht zwischen 1 und %2").arg(channels).arg(kMaxChannels));
    const std::int64_t side = psb ? kMaxSidePsb : kMaxSidePsd;
    if (rows < 1 || columns < 1 || rows > side || columns > side)
      return fail(psdText("die Bildgröße %1 x %2 liegt nicht zwischen 1 und %3 Pixeln je Seite")
                      .arg(columns)
                      .arg(rows)
                      .arg(side));
    if (depth != 1 && depth != 8 && depth != 16 && depth != 32)
      return fail(psdText("die Farbtiefe von %1 Bit wird nicht unterstützt").arg(depth));
    if (!knownMode(mode)) return fail(psdText("der Farbmodus %1 ist unbekannt").arg(mode));
    pos = kHeaderBytes;
    return true;
  }

  bool badResource(unsigned id) { return fail(psdText("die Bildressource %1 ist beschädigt").arg(id)); }

  // A thumbnail resource of `length` bytes (padding included) at `at`.
  bool thumbnail(unsigned id, qint64 at, qint64 length) {
    unsigned char h[kThumbnailHeader];
    if (length < kThumbnailHeader || !read(at, kThumbnailHeader, h)) return badResource(id);
    const std::uint64_t format = bigEndian(h, 4), width = bigEndian(h + 4, 4), height = bigEndian(h + 8, 4);
    const std::uint64_t widthBytes = bigEndian(h + 12, 4), bits = bigEndian(h + 24, 2);
    const qint64 data = length - kThumbnailHeader;
    if (format != 1) {
      // Raw pixels, read row by row into a bitmap of the stated size: a row
      // as long as the bitmap's (the reader copies whole rows into it), the
      // rows inside the resource.
      const std::uint64_t room = static_cast<std::uint64_t>(data);
      if (width < 1 || height < 1 || bits != 24 || width > room || height > room ||
          widthBytes != (width * 24 + 31) / 32 * 4 || widthBytes * height > room)
        return badResource(id);
      return true;
    }
    // A JPEG, decoded whole by FreeImage's JPEG reader (metadata included).
    QByteArray jpeg(static_cast<qsizetype>(data), '\0');
    if (!read(at + kThumbnailHeader, data, reinterpret_cast<unsigned char *>(jpeg.data()))) return badResource(id);
    if (!JpegMetadataDamage(jpeg).isEmpty()) return badResource(id);
    // Its frame (SOF0..SOF15 but DHT, JPG, DAC): the first one found.
    for (qsizetype i = 2; i + 9 <= jpeg.size();) {
      if (static_cast<unsigned char>(jpeg[i]) != 0xFF) return badResource(id);
      const unsigned marker = static_cast<unsigned char>(jpeg[i + 1]);
      const auto at16 = [&](qsizetype k) {
        return static_cast<qint64>(static_cast<unsigned char>(jpeg[k]) << 8 | static_cast<unsigned char>(jpeg[k + 1]));
      };
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
        const qint64 frameHeight = at16(i + 5), frameWidth = at16(i + 7);
        if (frameWidth > kMaxThumbnailSide || frameHeight > kMaxThumbnailSide) return badResource(id);
        return true;
      }
      if (marker == 0xD9 || marker == 0xDA) break;
      i += 2 + at16(i + 2);
    }
    return badResource(id);
  }

  // An EXIF resource (`id`), which FreeImage's reader hands to its EXIF
  // reader (and exiv2 reads too): walked as a JPEG's EXIF block.
  bool exif(unsigned id, qint64 at, qint64 length) {
    if (length > kMaxExifResource)
      return fail(psdText("die EXIF-Daten der Bildressource %1 sind %2 groß, mehr als %3")
                      .arg(id)
                      .arg(ByteCountText(static_cast<quint64>(length)))
                      .arg(ByteCountText(static_cast<quint64>(kMaxExifResource))));
    QByteArray block(static_cast<qsizetype>(length), '\0');
    if (!read(at, length, reinterpret_cast<unsigned char *>(block.data()))) return badResource(id);
    const QString damage = ExifBlockDamage(block);
    if (damage.isEmpty()) return true;
    return fail(psdText("die EXIF-Daten der Bildressource %1 sind beschädigt: %2").arg(id).arg(damage));
  }

  // The image resources, as FreeImage's reader steps through them: a block
  // without the "8BIM" signature costs it four bytes.
  bool resources() {
    std::uint64_t length = 0;
    if (!section(QT_TRANSLATE_NOOP("CImageLoader", "Bildressourcen"), 4, &length)) return false;
    const qint64 end = pos + static_cast<qint64>(length);
    qint64 at = pos;
    const auto broken = [&] { return fail(psdText("die Bildressourcen passen nicht in ihren Abschnitt")); };
    // The decoded resources met so far: past the bound the rest of the
    // section is still walked (its structure), their contents no longer.
    int thumbnails = 0, exifs = 0;
    while (at < end) {
      std::uint64_t signature = 0;
      if (end - at < 4 || !number(at, 4, &signature)) return broken();
      at += 4;
      if (signature != kResourceSignature) continue;
      std::uint64_t id = 0, nameLength = 0, dataLength = 0;
      if (end - at < 3 || !number(at, 2, &id) || !number(at + 2, 1, &nameLength)) return broken();
      // The name: its length byte, its bytes, padded to an even count.
      at += 3 + static_cast<qint64>(nameLength) + (nameLength % 2 == 0 ? 1 : 0);
      if (end - at < 4 || !number(at, 4, &dataLength)) return broken();
      at += 4;
      // FreeImage takes the length as a signed int.
      if (dataLength > 0x7FFFFFFEu) return badResource(static_cast<unsigned>(id));
      const qint64 padded = static_cast<qint64>(dataLength + dataLength % 2);
      if (padded > end - at) return broken();
      const int fixed = fixedResourceSize(static_cast<unsigned>(id));
      if (padded > 0 && fixed >= 0 && padded != fixed) return badResource(static_cast<unsigned>(id));
      if ((id == 1033 || id == 1036) && padded > 0 && ++thumbnails <= kMaxThumbnails &&
          !thumbnail(static_cast<unsigned>(id), at, padded))
        return false;
      if ((id == kExifResource || id == kSecondExifResource) && dataLength > 0 && ++exifs <= kMaxExifResources &&
          !exif(static_cast<unsigned>(id), at, static_cast<qint64>(dataLength)))
        return false;
      at += padded;
    }
    if (at != end) return broken();
    if (thumbnails > kMaxThumbnails)
      return fail(psdText("die Datei hat %1 Vorschaubilder (Bildressourcen 1033 und 1036), gelesen werden höchstens %2")
                      .arg(thumbnails)
                      .arg(kMaxThumbnails));
    if (exifs > kMaxExifResources)
      return fail(psdText("die Datei hat %1 EXIF-Ressourcen (Bildressourcen 1058 und 1059), gelesen werden höchstens %2")
                      .arg(exifs)
                      .arg(kMaxExifResources));
    pos = end;
    return true;
  }

  // The image data after the sections: all of it inside the file.
  bool imageData() {
    std::uint64_t compression = 0;
    if (!number(pos, 2, &compression))
      return incomplete(psdText("die Bilddaten fehlen"));
    pos += 2;
    if (compression > 1 || (compression == 1 && depth > 16))
      return fail(psdText("die Kompression %1 der Bilddaten wird nicht unterstützt").arg(compression));
    const std::uint64_t lineBytes =
        depth == 1 ? (static_cast<std::uint64_t>(columns) + 7) / 8 : static_cast<std::uint64_t>(columns) * depth / 8;
    const std::uint64_t lines = static_cast<std::uint64_t>(rows) * channels;
    const std::uint64_t left = static_cast<std::uint64_t>(size - pos);
    const auto cut = [&](std::uint64_t needed) {
      return incomplete(psdText("die Bilddaten brauchen %1 Bytes, die Datei hat nur %2").arg(needed).arg(left));
    };
    if (compression == 0) return lineBytes * lines <= left || cut(lineBytes * lines);
    // Run-length: a table of every line's length (2 bytes each, 4 in a PSB),
    // then the lines.
    const int entry = psb ? 4 : 2;
    const std::uint64_t table = lines * entry;
    if (table > left) return cut(table);
    std::uint64_t needed = table;
    Cursor lengths{read, size, pos};
    for (std::uint64_t k = 0; k < lines; ++k) {
      std::uint64_t length = 0;
      if (!lengths.number(entry, &length)) return cut(table);
      needed += length;
    }
    if (needed > left) return cut(needed);
    // Every line unpacks to exactly one row: FreeImage's reader unpacks a
    // line until its row is full, reading on past the line's bytes when
    // they end first (a row of uninitialised pixels) and writing past the
    // row when a packet is longer than what is left of it.
    lengths.pos = pos;
    Cursor packets{read, size, pos + static_cast<qint64>(table)};
    for (std::uint64_t k = 0; k < lines; ++k) {
      std::uint64_t length = 0;
      if (!lengths.number(entry, &length)) return cut(table);
      const qint64 end = packets.pos + static_cast<qint64>(length);
      const std::uint64_t line = k % static_cast<std::uint64_t>(rows) + 1, channel = k / static_cast<std::uint64_t>(rows) + 1;
      std::uint64_t unpacked = 0;
      while (packets.pos < end) {
        std::uint64_t head = 0;
        if (!packets.number(1, &head)) return cut(needed);
        // PackBits: 0..127 copy the next head + 1 bytes, 129..255 repeat
        // the next byte 257 - head times, 128 does nothing.
        const qint64 data = head < 128 ? static_cast<qint64>(head) + 1 : head > 128 ? 1 : 0;
        if (data > end - packets.pos)
          return damagedLine(psdText("ein Paket der Zeile %1 des Kanals %2 reicht über das Ende der Zeile hinaus")
                                 .arg(line)
                                 .arg(channel));
        packets.pos += data;
        unpacked += head < 128 ? head + 1 : head > 128 ? 257 - head : 0;
      }
      if (unpacked != lineBytes)
        return damagedLine(lineText(line, channel, unpacked, lineBytes));
    }
    return true;
  }

  bool run() {
    if (!header()) return false;
    std::uint64_t length = 0;
    if (!section(QT_TRANSLATE_NOOP("CImageLoader", "Farbmodusdaten"), 4, &length)) return false;
    pos += static_cast<qint64>(length);
    if (!resources()) return false;
    if (!section(QT_TRANSLATE_NOOP("CImageLoader", "Ebenen und Masken"), psb ? 8 : 4, &length)) return false;
    pos += static_cast<qint64>(length);
    return imageData();
  }
};

}  // namespace

SPsdHeaderWalk WalkPsdHeader(const unsigned char *data, qint64 size) {
  const BlockRead read = [&](qint64 at, qint64 count, unsigned char *out) {
    if (at < 0 || count < 0 || at + count > size) return false;
    std::memcpy(out, data + at, static_cast<size_t>(count));
    return true;
  };
  Walk walk{read, size, {}};
  walk.run();
  return walk.result;
}

SPsdHeaderWalk WalkPsdFileHeader(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return SPsdHeaderWalk();
  const BlockRead read = [&](qint64 at, qint64 count, unsigned char *out) {
    return file.seek(at) && file.read(reinterpret_cast<char *>(out), count) == count;
  };
  Walk walk{read, file.size(), {}};
  walk.run();
  return walk.result;
}
