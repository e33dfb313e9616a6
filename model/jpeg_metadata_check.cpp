#include "model/jpeg_metadata_check.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/file_window.h"
#include "model/maker_note_layout.h"
#include "model/text_utils.h"

namespace {

// The damage found, in the photographer's language: it is the reason a
// picture is refused.
QString checkText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

// The largest EXIF chunk of a WebP file that is read.
constexpr qint64 kMaxWebpExifBytes = qint64(16) << 20;
// IFDs of a block and entries of all blocks of a file together that a sound
// file does not exceed by far.
constexpr int kMaxIfds = 64;
constexpr int kMaxEntries = 8192;
// What the values of a block may name beyond twice its size.
constexpr std::uint64_t kValueSlack = std::uint64_t(64) << 10;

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
  bool little() const { return m_little; }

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

// What FreeImage makes of the entries of an IFD.
enum class IfdKind {
  Main,       // IFD0
  Thumbnail,  // IFD1 and further ones of the chain
  Sub,        // the EXIF, GPS and interoperability IFDs and other maker notes
  Canon,      // a Canon maker note: some of its values are read as 16-bit arrays
};

// Canon maker note tags FreeImage splits into one 16-bit value per element,
// each read as two bytes whatever the tag's type, and the first element it reads.
int canonArrayStart(unsigned tag) {
  switch (tag) {
    case 0x0002: case 0x0012: return 0;
    case 0x0001: case 0x0004: case 0x00A0: case 0x00E0: return 1;
    default: return -1;
  }
}

// The walk goes where FreeImage's EXIF reader goes (IFD0, the sub-IFDs and
// maker notes it follows, in its order; IFD1 for the thumbnail) with the
// block's byte order throughout and values at their offset from the TIFF
// header, and refuses whatever that reader would read outside the block.
struct Walk {
  const Block &tiff;
  QSet<std::uint64_t> seen{};
  int ifds = 0;
  int entries = 0;
  // The Make tag of IFD0 as far as read: FreeImage picks a maker note's
  // layout by it (letter case ignored).
  QByteArray make{};
  QString damage{};
  // What the values outside their entries name together: FreeImage keeps a
  // copy of each, so entries that name the same bytes multiply them.
  std::uint64_t valueBytes = 0;

  bool fail(const QString &why) {
    if (damage.isEmpty()) damage = why;
    return false;
  }

  bool ifd(std::uint64_t at, IfdKind kind) {
    if (seen.contains(at)) return fail(checkText("ein IFD wird zweimal erreicht"));
    seen.insert(at);
    if (++ifds > kMaxIfds) return fail(checkText("zu viele IFDs"));
    if (at < 2 || !tiff.has(at, 2)) return fail(checkText("ein IFD-Versatz liegt außerhalb des Blocks"));
    const unsigned count = tiff.u16(at);
    entries += static_cast<int>(count);
    if (entries > kMaxEntries) return fail(checkText("zu viele IFD-Einträge"));
    if (!tiff.has(at + 2, std::uint64_t(count) * 12 + 4))
      return fail(checkText("die %1 Einträge eines IFD reichen über den Block hinaus").arg(count));
    for (unsigned i = 0; i < count; ++i) {
      const std::uint64_t e = at + 2 + std::uint64_t(i) * 12;
      const unsigned tag = tiff.u16(e), type = tiff.u16(e + 2);
      const std::uint64_t n = tiff.u32(e + 4);
      const unsigned width = typeWidth(type);
      const std::uint64_t bytes = n * width;  // below 2^35: no overflow
      const std::uint64_t valueAt = bytes > 4 ? std::uint64_t(tiff.u32(e + 8)) : e + 8;
      if (!tiff.has(valueAt, bytes))
        return fail(checkText("der Wert des Tags 0x%1 (%2 Bytes) liegt außerhalb des Blocks")
                        .arg(tag, 4, 16, QLatin1Char('0'))
                        .arg(bytes));
      if (bytes > 4) valueBytes += bytes;
      if (kind == IfdKind::Main && tag == kMakeTag) {
        // FreeImage compares the value as text: only a text value ends
        // inside its copy.
        if (type != 2) return fail(checkText("der Hersteller-Tag ist kein Text (Typ %1)").arg(type));
        make = QByteArray(reinterpret_cast<const char *>(tiff.data() + valueAt),
                          static_cast<qsizetype>(qMin<std::uint64_t>(bytes, 64)));
      }
      if (kind == IfdKind::Canon && width < 2 && n > 0) {
        const int start = canonArrayStart(tag);
        if (start >= 0 && n > std::uint64_t(start))
          return fail(checkText("die Canon-Herstellernotiz: der Tag 0x%1 hat %2 Werte von je %3 Byte, "
                                "gelesen werden sie als 16-Bit-Werte")
                          .arg(tag, 4, 16, QLatin1Char('0'))
                          .arg(n)
                          .arg(width));
      }
      if (width == 0) continue;  // FreeImage stops reading this IFD here
      if (tag == kExifIfdTag || tag == kGpsIfdTag || tag == kInteropIfdTag) {
        if (type != 4 && type != 13) return fail(checkText("ein Verweis auf ein Unter-IFD vom Typ %1").arg(type));
        // FreeImage reads the offset from the value, whatever the count;
        // one outside the block (which FreeImage passes by) is damage too.
        if (!ifd(tiff.u32(valueAt), IfdKind::Sub)) return false;
      }
      if (tag == kMakerNoteTag && !makerNote(valueAt, bytes)) return false;
    }
    if (kind == IfdKind::Main || kind == IfdKind::Thumbnail) {
      const std::uint32_t next = tiff.u32(at + 2 + std::uint64_t(count) * 12);
      if (next != 0 && !ifd(next, IfdKind::Thumbnail)) return false;
    }
    return true;
  }

  // The maker note's IFD where FreeImage finds it: by the note's signature
  // or the camera make, at an offset from the note's start. What the values
  // name where exiv2 reads the note (model/maker_note_layout.h) counts too.
  bool makerNote(std::uint64_t at, std::uint64_t bytes) {
    if (!tiff.has(at, kMakerNoteSignatureBytes))
      return fail(checkText("die Herstellernotiz endet vor ihrer Kennung am Ende des Blocks"));
    const SMakerNoteLayout layout = MakerNoteLayout(tiff.data() + at, make, tiff.little());
    const std::int64_t walkedAt = layout.ifdOffset < 0 ? -1 : static_cast<std::int64_t>(at) + layout.ifdOffset;
    const auto read = [this](std::uint64_t from, std::uint64_t count, unsigned char *out) {
      if (!tiff.has(from, count)) return false;
      std::memcpy(out, tiff.data() + from, static_cast<size_t>(count));
      return true;
    };
    const SMakerNoteVolume exiv2 = MakerNoteVolume(read, tiff.size(), at, bytes, make, tiff.little(), walkedAt);
    valueBytes += exiv2.bytes;
    entries += static_cast<int>(exiv2.entries);
    if (layout.ifdOffset < 0) return true;
    return ifd(at + std::uint64_t(layout.ifdOffset), layout.canon ? IfdKind::Canon : IfdKind::Sub);
  }
};

// What the EXIF blocks of one file claim together: FreeImage's JPEG reader
// reads every APP1 EXIF segment it meets and keeps the values of each, so
// blocks that each stay within their own bound add up.
struct ExifTally {
  int blocks = 0;
  std::uint64_t blockBytes = 0;
  std::uint64_t entries = 0;
  std::uint64_t valueBytes = 0;

  // Adds a block; what the blocks so far claim beyond the bounds of one
  // block, empty while they stay within them.
  QString add(const Walk &walk, std::uint64_t size) {
    ++blocks;
    blockBytes += size;
    entries += static_cast<std::uint64_t>(walk.entries);
    valueBytes += walk.valueBytes;
    if (blocks < 2) return QString();
    if (entries > std::uint64_t(kMaxEntries))
      return checkText("die %1 EXIF-Blöcke haben zusammen %2 Einträge, gelesen werden höchstens %3")
          .arg(blocks)
          .arg(entries)
          .arg(kMaxEntries);
    if (valueBytes > 2 * blockBytes + kValueSlack)
      return checkText("die Werte der %1 Einträge der %2 EXIF-Blöcke belegen zusammen %3, die Blöcke sind zusammen "
                       "nur %4 groß: die Einträge verweisen vielfach auf dieselben Bytes")
          .arg(entries)
          .arg(blocks)
          .arg(ByteCountText(valueBytes))
          .arg(ByteCountText(blockBytes));
    return QString();
  }
};

QString jpegDamage(FileWindow &bytes, int depth);
QString jpegDamage(const unsigned char *b, std::uint64_t size, int depth);

// `tally`, when given, receives the block and names what the file's blocks
// claim together.
QString exifDamage(const unsigned char *data, std::uint64_t size, int depth, ExifTally *tally = nullptr) {
  if (size < 8) return checkText("der EXIF-Block ist kürzer als sein Kopf");
  const bool little = data[0] == 'I' && data[1] == 'I';
  if (!little && !(data[0] == 'M' && data[1] == 'M')) return checkText("der EXIF-Block nennt keine Byte-Reihenfolge");
  const Block tiff(data, size, little);
  if (tiff.u16(2) != 42) return checkText("dem EXIF-Block fehlt die TIFF-Kennung");
  Walk walk{.tiff = tiff};
  const std::uint64_t ifd0 = tiff.u32(4);
  if (!walk.ifd(ifd0, IfdKind::Main)) return walk.damage;
  // A sound block's values do not overlap, but a maker note's values lie
  // inside the note's own.
  if (walk.valueBytes > 2 * size + kValueSlack)
    return checkText("die Werte der %1 Einträge des EXIF-Blocks belegen zusammen %2, der Block ist nur %3 groß: "
                     "die Einträge verweisen vielfach auf dieselben Bytes")
        .arg(walk.entries)
        .arg(ByteCountText(walk.valueBytes))
        .arg(ByteCountText(size));
  if (tally) {
    const QString together = tally->add(walk, size);
    if (!together.isEmpty()) return together;
  }
  // The thumbnail is a JPEG of its own that FreeImage decodes too. It reads
  // place and length from IFD1 alone, as the raw 32-bit value fields, and
  // adds them in 32 bits: a sum past the block is refused here whether it
  // wraps there or not.
  std::uint64_t thumbnailAt = 0, thumbnailSize = 0;
  const std::uint64_t ifd1 = tiff.u32(ifd0 + 2 + std::uint64_t(tiff.u16(ifd0)) * 12);
  if (ifd1 != 0) {
    const unsigned count = tiff.u16(ifd1);  // inside the block: the walk went there
    for (unsigned i = 0; i < count; ++i) {
      const std::uint64_t e = ifd1 + 2 + std::uint64_t(i) * 12;
      if (tiff.u16(e) == kThumbnailOffsetTag) thumbnailAt = tiff.u32(e + 8);
      if (tiff.u16(e) == kThumbnailLengthTag) thumbnailSize = tiff.u32(e + 8);
    }
  }
  if (thumbnailAt != 0 && thumbnailSize != 0) {
    if (!tiff.has(thumbnailAt, thumbnailSize)) return checkText("das Vorschaubild liegt außerhalb des Blocks");
    if (depth >= 2) return checkText("Vorschaubilder zu tief verschachtelt");
    const QString inner = jpegDamage(data + thumbnailAt, thumbnailSize, depth + 1);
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

// The walk goes over every segment libjpeg reads up to the end of the
// picture: FreeImage takes the segments it kept after the decoder's start,
// which for a picture of several scans (a progressive one) has read them
// all, so the segments between the scans count too. The scans themselves
// are passed over to their next marker.
QString jpegDamage(FileWindow &bytes, int depth) {
  const std::uint64_t size = bytes.size();
  const unsigned char *start = bytes.at(0, 2);
  if (size < 4 || !start || start[0] != 0xFF || start[1] != 0xD8) return QString();
  ExifTally tally;
  std::uint64_t at = 2;
  while (at + 4 <= size) {
    const unsigned char *b = bytes.at(at, 4);
    if (!b) return QString();
    // libjpeg passes over anything before a marker (with a warning) and
    // reads the segments behind it: so does the walk. The compressed data
    // of a scan holds no 0xFF but before 0x00 or a restart marker.
    if (b[0] != 0xFF) {
      at = bytes.next(at, 0xFF);
      continue;
    }
    const unsigned marker = b[1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x00) {  // no marker: libjpeg passes over the two bytes
      at += 2;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    if (marker == 0xD9) return QString();  // the end of the picture: nothing after it is read
    const std::uint64_t length = (std::uint64_t(b[2]) << 8) | b[3];
    if (length < 2) return checkText("ein Segment mit einer Länge unter 2");
    const std::uint64_t body = at + 4, count = length - 2;
    if (body + count > size) return QString();  // cut short: the decoder says so
    at = body + count;
    // Only the segments FreeImage's readers parse are read.
    if (marker != 0xE1 && marker != 0xED) continue;
    const unsigned char *segment = bytes.at(body, count);
    if (!segment) return QString();
    QString damage;
    if (marker == 0xE1 && count >= 6 && std::memcmp(segment, "Exif\0\0", 6) == 0)
      damage = exifDamage(segment + 6, count - 6, depth, &tally);
    else if (marker == 0xED && count >= 14 && std::memcmp(segment, "Photoshop 3.0\0", 14) == 0)
      damage = photoshopDamage(segment + 14, count - 14);
    if (!damage.isEmpty()) return damage;
  }
  return QString();
}

QString jpegDamage(const unsigned char *b, std::uint64_t size, int depth) {
  FileWindow bytes(b, size);
  return jpegDamage(bytes, depth);
}

}  // namespace

QString ExifBlockDamage(const QByteArray &block) {
  return exifDamage(reinterpret_cast<const unsigned char *>(block.constData()), static_cast<std::uint64_t>(block.size()),
                    0);
}

QString JpegMetadataDamage(const QByteArray &file) {
  return jpegDamage(reinterpret_cast<const unsigned char *>(file.constData()),
                    static_cast<std::uint64_t>(file.size()), 0);
}

QString JpegFileMetadataDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return QString();
  const qint64 size = file.size();
  if (size <= 0) return QString();
  // The whole list of segments, each passed over by its length; only the
  // EXIF and Photoshop blocks are read.
  FileWindow bytes(file, static_cast<std::uint64_t>(size));
  return jpegDamage(bytes, 0);
}

namespace {

// The damage of the APP1 EXIF or APP13 Photoshop segment whose signature
// starts at `at` of the `size` bytes at `data`; empty when there is no such
// segment there or it is sound. `tally` adds up the EXIF blocks of the file.
QString segmentAtDamage(const unsigned char *data, std::uint64_t size, std::uint64_t at, ExifTally &tally) {
  static const char kExif[] = "Exif\0\0";
  static const char kPhotoshop[] = "Photoshop 3.0\0";
  unsigned char marker = 0;
  std::uint64_t signature = 0;
  if (size - at >= 6 && std::memcmp(data + at, kExif, 6) == 0) {
    marker = 0xE1;
    signature = 6;
  } else if (size - at >= 14 && std::memcmp(data + at, kPhotoshop, 14) == 0) {
    marker = 0xED;
    signature = 14;
  } else {
    return QString();
  }
  // The marker and the segment's length stand before the signature.
  if (data[at - 4] != 0xFF || data[at - 3] != marker) return QString();
  const std::uint64_t length = (std::uint64_t(data[at - 2]) << 8) | data[at - 1];
  if (length < 2 + signature) return QString();
  const std::uint64_t bytes = length - 2;
  if (bytes > size - at) return QString();  // cut short: the decoder says so
  return marker == 0xE1 ? exifDamage(data + at + 6, bytes - 6, 0, &tally) : photoshopDamage(data + at + 14, bytes - 14);
}

// Every APP1 EXIF and APP13 Photoshop segment of `size` bytes at `data`
// whose marker starts at an offset below `before`, wherever it stands: the
// segments of any JPEG embedded there. Empty when all are sound. One pass
// over the bytes looks for the signatures' first two letters ("Ex", "Ph"),
// sixteen places at a time where the processor can.
QString embeddedSegmentsDamage(const unsigned char *data, std::uint64_t size, std::uint64_t before,
                               ExifTally &tally) {
  const std::uint64_t end = std::min(size, before + 4);
  std::uint64_t i = 4;
#if defined(__SSE2__)
  const __m128i e = _mm_set1_epi8('E'), x = _mm_set1_epi8('x'), p = _mm_set1_epi8('P'), h = _mm_set1_epi8('h');
  for (; i + 17 <= end; i += 16) {
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 1));
    const __m128i hits = _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(first, e), _mm_cmpeq_epi8(second, x)),
                                      _mm_and_si128(_mm_cmpeq_epi8(first, p), _mm_cmpeq_epi8(second, h)));
    for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1) {
      const QString damage = segmentAtDamage(data, size, i + static_cast<unsigned>(__builtin_ctz(mask)), tally);
      if (!damage.isEmpty()) return damage;
    }
  }
#endif
  for (; i + 1 < end; ++i) {
    if (!((data[i] == 'E' && data[i + 1] == 'x') || (data[i] == 'P' && data[i + 1] == 'h'))) continue;
    const QString damage = segmentAtDamage(data, size, i, tally);
    if (!damage.isEmpty()) return damage;
  }
  return QString();
}

}  // namespace

QString EmbeddedJpegMetadataDamage(const QByteArray &file) {
  ExifTally tally;
  const QString damage = embeddedSegmentsDamage(reinterpret_cast<const unsigned char *>(file.constData()),
                                                static_cast<std::uint64_t>(file.size()),
                                                static_cast<std::uint64_t>(file.size()), tally);
  return damage.isEmpty() ? damage : checkText("das Vorschaubild: %1").arg(damage);
}

namespace {

// The damage of the metadata segments anywhere in the open `file` of `size`
// bytes; empty when there is none.
QString fileSegmentsDamage(QFile &file, qint64 size) {
  // Read in blocks that overlap by more than a segment's largest size: a
  // segment whose marker lies in the first part of a block lies wholly in
  // it. (Not mapped: a file cut short by another program while mapped would
  // end the program.)
  constexpr qint64 kBlock = qint64(1) << 20;
  constexpr qint64 kOverlap = qint64(72) << 10;
  QByteArray block;
  ExifTally tally;
  for (qint64 start = 0; start < size; start += kBlock - kOverlap) {
    if (!file.seek(start)) break;
    block.resize(static_cast<qsizetype>(std::min(kBlock, size - start)));
    const qint64 read = file.read(block.data(), block.size());
    if (read <= 0) break;
    const bool last = start + read >= size;
    const std::uint64_t before = last ? std::uint64_t(read) : std::uint64_t(kBlock - kOverlap);
    const QString damage =
        embeddedSegmentsDamage(reinterpret_cast<const unsigned char *>(block.constData()), std::uint64_t(read), before,
                               tally);
    if (!damage.isEmpty()) return damage;
    if (last) break;
  }
  return QString();
}

// A file as the system knows it: a change of its bytes changes its change
// time, which no one can set back.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  bool operator==(const FileIdentity &o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

// The raw files found sound, so that the preview, the picture and the EXIF
// of one file (three loads) cost one pass over its bytes. Only a file last
// changed two seconds or more before its pass is kept: the system's clock
// for file times may step in milliseconds, and a file rewritten within one
// step (as a fuzzing harness does) would keep its times.
class SoundFiles {
 public:
  bool contains(const QString &path, const FileIdentity &identity) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_files.constFind(path);
    return it != m_files.constEnd() && *it == identity;
  }
  void insert(const QString &path, const FileIdentity &identity, const timespec &before) {
    if (before.tv_sec - identity.changed.tv_sec < 2) return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_files.size() >= 256) m_files.clear();
    m_files.insert(path, identity);
  }

 private:
  std::mutex m_mutex;
  QHash<QString, FileIdentity> m_files;
};

SoundFiles &soundFiles() {
  static SoundFiles files;
  return files;
}

}  // namespace

QString EmbeddedJpegFileMetadataDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  struct stat status {};
  if (fstat(file.handle(), &status) != 0 || status.st_size <= 0) return QString();
  const FileIdentity identity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
  if (soundFiles().contains(path, identity)) return QString();
  timespec before{};
  clock_gettime(CLOCK_REALTIME, &before);
  const QString damage = fileSegmentsDamage(file, status.st_size);
  if (damage.isEmpty()) soundFiles().insert(path, identity, before);
  return damage.isEmpty() ? damage : checkText("das Vorschaubild: %1").arg(damage);
}

QString WebpFileExifDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray head = file.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WEBP") return QString();
  // The chunks: a four-letter name, a 32-bit little-endian length, the data
  // padded to an even length.
  qint64 at = 12;
  const qint64 size = file.size();
  while (at + 8 <= size && file.seek(at)) {
    const QByteArray chunk = file.read(8);
    if (chunk.size() < 8) break;
    const auto *b = reinterpret_cast<const unsigned char *>(chunk.constData());
    const qint64 length = qint64(b[4]) | qint64(b[5]) << 8 | qint64(b[6]) << 16 | qint64(b[7]) << 24;
    if (chunk.startsWith("EXIF")) {
      if (length > kMaxWebpExifBytes) return checkText("der EXIF-Block ist %1 groß").arg(ByteCountText(quint64(length)));
      QByteArray block = file.read(length);
      if (block.size() < length) return QString();  // cut short: the decoder says so
      // With or without the JPEG segment's signature in front.
      if (block.startsWith(QByteArray("Exif\0\0", 6))) block.remove(0, 6);
      return exifDamage(reinterpret_cast<const unsigned char *>(block.constData()),
                        static_cast<std::uint64_t>(block.size()), 0);
    }
    at += 8 + length + (length & 1);
  }
  return QString();
}
