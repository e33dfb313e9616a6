#include "model/jpeg_metadata_check.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSet>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The damage found, in the photographer's language: it is the reason a
// picture is refused.
QString checkText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

// The metadata segments lie before the first scan; more than this is not
// read from a file.
constexpr qint64 kMaxHeadBytes = qint64(16) << 20;
// IFDs and entries a sound file does not exceed by far.
constexpr int kMaxIfds = 64;
constexpr int kMaxEntries = 8192;

class Block {
 public:
  Block(const unsigned char *data, std::uint64_t size, bool little) : m_data(data), m_size(size), m_little(little) {}
  std::uint64_t size() const { return m_size; }
  bool has(std::uint64_t at, std::uint64_t count) const { return at <= m_size && count <= m_size - at; }
  unsigned u16(std::uint64_t at) const {
    return m_little ? unsigned(m_data[at]) | (unsigned(m_data[at + 1]) << 8)
                    : (unsigned(m_data[at]) << 8) | unsigned(m_data[at + 1]);
  }
  std::uint32_t u32(std::uint64_t at) const {
    const std::uint32_t a = u16(at), b = u16(at + 2);
    return m_little ? a | (b << 16) : (a << 16) | b;
  }
  const unsigned char *data() const { return m_data; }

 private:
  const unsigned char *m_data;
  std::uint64_t m_size;
  bool m_little;
};

// Bytes of one value of an EXIF type; 0 for an unknown type.
unsigned typeWidth(unsigned type) {
  switch (type) {
    case 1: case 2: case 6: case 7: return 1;  // BYTE ASCII SBYTE UNDEFINED
    case 3: case 8: return 2;                  // SHORT SSHORT
    case 4: case 9: case 11: case 13: return 4;  // LONG SLONG FLOAT IFD
    case 5: case 10: case 12: return 8;        // RATIONAL SRATIONAL DOUBLE
    default: return 0;
  }
}

constexpr unsigned kExifIfdTag = 0x8769;
constexpr unsigned kGpsIfdTag = 0x8825;
constexpr unsigned kInteropIfdTag = 0xA005;
constexpr unsigned kMakerNoteTag = 0x927C;
constexpr unsigned kMakeTag = 0x010F;
constexpr unsigned kThumbnailOffsetTag = 0x0201;
constexpr unsigned kThumbnailLengthTag = 0x0202;

struct Walk {
  const Block &tiff;
  QSet<std::uint64_t> seen{};
  int ifds = 0;
  int entries = 0;
  QString make{};
  // The maker note as found in the EXIF IFD (offset in the block).
  bool hasNote = false;
  std::uint64_t noteAt = 0, noteSize = 0;
  QString damage{};
  // The thumbnail of IFD1 (JPEGInterchangeFormat and its length).
  std::uint64_t thumbnailAt = 0, thumbnailSize = 0;
  int depth = 0;

  bool fail(const QString &why) {
    if (damage.isEmpty()) damage = why;
    return false;
  }

  // Checks the IFD at `at` of `block`; values outside the entries lie at
  // `base` + their offset. Sub-IFDs are checked too when `follow`.
  bool ifd(const Block &block, std::uint64_t at, std::uint64_t base, bool follow, bool chain) {
    if (seen.contains(base + at)) return fail(checkText("ein IFD wird zweimal erreicht"));
    seen.insert(base + at);
    if (++ifds > kMaxIfds) return fail(checkText("zu viele IFDs"));
    if (at < 2 || !block.has(at, 2)) return fail(checkText("ein IFD-Versatz liegt außerhalb des Blocks"));
    const unsigned count = block.u16(at);
    entries += static_cast<int>(count);
    if (entries > kMaxEntries) return fail(checkText("zu viele IFD-Einträge"));
    if (!block.has(at + 2, std::uint64_t(count) * 12 + 4))
      return fail(checkText("die %1 Einträge eines IFD reichen über den Block hinaus").arg(count));
    for (unsigned i = 0; i < count; ++i) {
      const std::uint64_t e = at + 2 + std::uint64_t(i) * 12;
      const unsigned tag = block.u16(e), type = block.u16(e + 2);
      const std::uint64_t n = block.u32(e + 4);
      const std::uint64_t bytes = n * typeWidth(type);
      std::uint64_t valueAt = e + 8;
      if (bytes > 4) {
        valueAt = base + block.u32(e + 8);
        if (!tiff.has(valueAt, bytes))
          return fail(checkText("der Wert des Tags 0x%1 (%2 Bytes) liegt außerhalb des Blocks")
                          .arg(tag, 4, 16, QLatin1Char('0'))
                          .arg(bytes));
      } else {
        valueAt += base;
      }
      if (!follow) continue;
      if (tag == kThumbnailOffsetTag && n == 1 && (type == 4 || type == 3))
        thumbnailAt = type == 4 ? block.u32(e + 8) : block.u16(e + 8);
      if (tag == kThumbnailLengthTag && n == 1 && (type == 4 || type == 3))
        thumbnailSize = type == 4 ? block.u32(e + 8) : block.u16(e + 8);
      if (tag == kMakeTag && type == 2 && bytes > 0)
        make = QString::fromLatin1(reinterpret_cast<const char *>(tiff.data() + valueAt),
                                   static_cast<int>(qMin<std::uint64_t>(bytes, 64)));
      if ((tag == kExifIfdTag || tag == kGpsIfdTag || tag == kInteropIfdTag) && n >= 1) {
        if (type != 4 && type != 13) return fail(checkText("ein Verweis auf ein Unter-IFD vom Typ %1").arg(type));
        if (!ifd(tiff, block.u32(e + 8), 0, true, false)) return false;
      }
      if (tag == kMakerNoteTag && bytes > 4) {
        hasNote = true;
        noteAt = valueAt;
        noteSize = bytes;
      }
    }
    if (chain) {
      const std::uint32_t next = block.u32(at + 2 + std::uint64_t(count) * 12);
      if (next != 0 && !ifd(tiff, next, 0, true, true)) return false;
    }
    return true;
  }

  // The maker note's IFD in the layouts FreeImage reads: a signature and the
  // IFD's place behind it, offsets from the note or from the TIFF header.
  bool makerNote() {
    if (!hasNote) return true;
    const Block note(tiff.data() + noteAt, noteSize, true);
    const auto starts = [&](const char *signature) {
      const std::uint64_t length = std::strlen(signature);
      return noteSize >= length && std::memcmp(note.data(), signature, length) == 0;
    };
    const auto inNote = [&](std::uint64_t at, bool little, std::uint64_t base) {
      const Block view(tiff.data() + noteAt, noteSize, little);
      return ifd(view, at, base, false, false);
    };
    const auto inTiff = [&](std::uint64_t at) { return ifd(tiff, noteAt + at, 0, false, false); };
    // Nikon type 3: a TIFF header of its own at 10.
    if (starts("Nikon\0\x02")) {
      if (noteSize < 18) return fail(checkText("eine Nikon-Herstellernotiz, zu kurz für ihren Kopf"));
      const bool little = note.data()[10] == 'I';
      const Block inner(tiff.data() + noteAt + 10, noteSize - 10, little);
      const std::uint32_t first = inner.u32(4);
      Walk nested{.tiff = inner};
      if (!nested.ifd(inner, first, 0, false, false))
        return fail(checkText("die Nikon-Herstellernotiz: %1").arg(nested.damage));
      return true;
    }
    if (starts("Nikon")) return inTiff(8);
    if (starts("OLYMPUS\0II")) return inNote(12, true, noteAt);
    if (starts("OLYMPUS\0MM")) return inNote(12, false, noteAt);
    if (starts("OLYMP") || starts("EPSON") || starts("AGFA") || starts("Minolta")) return inTiff(8);
    if (starts("SONY CAM") || starts("SONY DSC") || starts("Panasonic")) return inTiff(12);
    if (starts("SIGMA") || starts("FOVEON")) return inTiff(10);
    if (starts("KYOCERA")) return inTiff(22);
    if (starts("AOC\0") || starts("QVC\0")) return inTiff(6);
    if (starts("FUJIFILM")) {
      if (noteSize < 12) return fail(checkText("eine FUJIFILM-Herstellernotiz, zu kurz für ihren Kopf"));
      return inNote(note.u32(8), true, noteAt);
    }
    if (make.startsWith(QLatin1String("Canon")) || make.startsWith(QLatin1String("CASIO")) ||
        make.startsWith(QLatin1String("Casio")) || make.startsWith(QLatin1String("Asahi")) ||
        make.startsWith(QLatin1String("PENTAX")) || make.startsWith(QLatin1String("Minolta")) ||
        make.startsWith(QLatin1String("KONICA")))
      return inTiff(0);
    return true;  // a layout FreeImage does not read
  }
};

QString jpegDamage(const unsigned char *b, std::uint64_t size, int depth);

QString exifDamage(const unsigned char *data, std::uint64_t size, int depth) {
  if (size < 8) return checkText("der EXIF-Block ist kürzer als sein Kopf");
  const bool little = data[0] == 'I' && data[1] == 'I';
  if (!little && !(data[0] == 'M' && data[1] == 'M')) return checkText("der EXIF-Block nennt keine Byte-Reihenfolge");
  const Block tiff(data, size, little);
  if (tiff.u16(2) != 42) return checkText("dem EXIF-Block fehlt die TIFF-Kennung");
  Walk walk{.tiff = tiff, .depth = depth};
  if (!walk.ifd(tiff, tiff.u32(4), 0, true, true) || !walk.makerNote()) return walk.damage;
  // The thumbnail is a JPEG of its own that FreeImage decodes too.
  if (walk.thumbnailSize > 0) {
    if (!tiff.has(walk.thumbnailAt, walk.thumbnailSize)) return checkText("das Vorschaubild liegt außerhalb des Blocks");
    if (depth >= 2) return checkText("Vorschaubilder zu tief verschachtelt");
    const QString inner = jpegDamage(data + walk.thumbnailAt, walk.thumbnailSize, depth + 1);
    if (!inner.isEmpty()) return checkText("das Vorschaubild: %1").arg(inner);
  }
  return QString();
}

// The Photoshop block of APP13: image resources, the IPTC one (0x0404) as
// IIM datasets.
QString photoshopDamage(const unsigned char *data, std::uint64_t size) {
  std::uint64_t at = 0;
  while (at + 4 <= size && std::memcmp(data + at, "8BIM", 4) == 0) {
    if (at + 7 > size) return checkText("eine Bildressource reicht über das Segment hinaus");
    const unsigned id = (unsigned(data[at + 4]) << 8) | data[at + 5];
    std::uint64_t name = 1 + std::uint64_t(data[at + 6]);
    name += name & 1;
    std::uint64_t p = at + 6 + name;
    if (p + 4 > size) return checkText("eine Bildressource reicht über das Segment hinaus");
    const std::uint64_t length = (std::uint64_t(data[p]) << 24) | (std::uint64_t(data[p + 1]) << 16) |
                                 (std::uint64_t(data[p + 2]) << 8) | data[p + 3];
    p += 4;
    if (length > size - p) return checkText("die %1 Bytes einer Bildressource reichen über das Segment hinaus").arg(length);
    if (id == 0x0404) {
      std::uint64_t d = p;
      const std::uint64_t end = p + length;
      while (d < end) {
        if (data[d] != 0x1C) break;  // FreeImage stops at anything else
        if (d + 5 > end) return checkText("ein IPTC-Datensatz reicht über seine Ressource hinaus");
        std::uint64_t bytes = (std::uint64_t(data[d + 3]) << 8) | data[d + 4];
        d += 5;
        if (bytes & 0x8000) {
          const std::uint64_t sizeBytes = bytes & 0x7FFF;
          if (sizeBytes > 4 || d + sizeBytes > end) return checkText("die Größe eines IPTC-Datensatzes reicht über seine Ressource hinaus");
          bytes = 0;
          for (std::uint64_t k = 0; k < sizeBytes; ++k) bytes = (bytes << 8) | data[d + k];
          d += sizeBytes;
        }
        if (bytes > end - d) return checkText("die %1 Bytes eines IPTC-Datensatzes reichen über seine Ressource hinaus").arg(bytes);
        d += bytes;
      }
    }
    at = p + length + (length & 1);
  }
  return QString();
}

}  // namespace

namespace {

QString jpegDamage(const unsigned char *b, std::uint64_t size, int depth) {
  if (size < 4 || b[0] != 0xFF || b[1] != 0xD8) return QString();
  std::uint64_t at = 2;
  while (at + 4 <= size) {
    if (b[at] != 0xFF) return QString();  // not a marker: left to the decoder
    const unsigned marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return QString();  // the scan: no metadata after it is read
    const std::uint64_t length = (std::uint64_t(b[at + 2]) << 8) | b[at + 3];
    if (length < 2) return checkText("ein Segment mit einer Länge unter 2");
    const std::uint64_t start = at + 4, bytes = length - 2;
    if (start + bytes > size) return QString();  // cut short: the decoder says so
    const unsigned char *segment = b + start;
    QString damage;
    if (marker == 0xE1 && bytes >= 6 && std::memcmp(segment, "Exif\0\0", 6) == 0)
      damage = exifDamage(segment + 6, bytes - 6, depth);
    else if (marker == 0xED && bytes >= 14 && std::memcmp(segment, "Photoshop 3.0\0", 14) == 0)
      damage = photoshopDamage(segment + 14, bytes - 14);
    if (!damage.isEmpty()) return damage;
    at = start + bytes;
  }
  return QString();
}

}  // namespace

QString JpegMetadataDamage(const QByteArray &file) {
  return jpegDamage(reinterpret_cast<const unsigned char *>(file.constData()),
                    static_cast<std::uint64_t>(file.size()), 0);
}

QString JpegFileMetadataDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  // Only the segments before the first scan are read, one after another:
  // the compressed picture (most of the file) is never touched.
  QByteArray head = file.read(2);
  while (head.size() >= 2 && head.size() < kMaxHeadBytes) {
    const QByteArray marker = file.read(2);
    head += marker;
    if (marker.size() < 2 || static_cast<unsigned char>(marker[0]) != 0xFF) break;
    const unsigned code = static_cast<unsigned char>(marker[1]);
    if (code == 0xFF) {  // a fill byte: the marker follows
      head.chop(1);
      file.seek(file.pos() - 1);
      continue;
    }
    if (code == 0xD8 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) continue;
    if (code == 0xDA || code == 0xD9) break;  // the scan: no metadata after it is read
    const QByteArray length = file.read(2);
    head += length;
    if (length.size() < 2) break;
    const qint64 bytes = ((qint64(static_cast<unsigned char>(length[0])) << 8) | static_cast<unsigned char>(length[1])) - 2;
    if (bytes < 0) break;  // the walk names it
    const QByteArray segment = file.read(std::min(bytes, kMaxHeadBytes - head.size()));
    head += segment;
    if (segment.size() < bytes) break;
  }
  return JpegMetadataDamage(head);
}
