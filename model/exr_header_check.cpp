#include "model/exr_header_check.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

QString exrText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

constexpr std::uint32_t kMagic = 20000630;
constexpr std::uint32_t kTiledFlag = 0x200;
constexpr std::uint32_t kLongNamesFlag = 0x400;
constexpr std::uint32_t kDeepFlag = 0x800;
constexpr std::uint32_t kMultiPartFlag = 0x1000;
// Parts a multi-part file may hold here (OpenEXR sets no limit; a sound
// file has a handful).
constexpr int kMaxParts = 1024;
// Tiles or scan-line blocks of one part beyond this are no picture the
// engine could hold anyway.
constexpr std::int64_t kMaxChunks = std::int64_t(1) << 31;

// Scan lines in one block of each compression (NONE, RLE, ZIPS, ZIP, PIZ,
// PXR24, B44, B44A, DWAA, DWAB).
constexpr int kLinesPerBlock[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
constexpr int kCompressions = int(sizeof(kLinesPerBlock) / sizeof(kLinesPerBlock[0]));

// The bytes of the file read so far (`available` of them) over a file of
// `size` bytes. A read past what is at hand but inside the file is no damage:
// it only asks for more of the file (wantsMore).
class Reader {
 public:
  Reader(const unsigned char *data, qint64 available, qint64 size)
      : m_data(data), m_available(available), m_size(size) {}
  qint64 pos() const { return m_pos; }
  // Bytes of the file after the position.
  qint64 left() const { return m_size - m_pos; }
  qint64 size() const { return m_size; }
  bool wantsMore() const { return m_wantsMore; }
  bool has(qint64 count) {
    if (count < 0 || count > m_size - m_pos) return false;
    if (count <= m_available - m_pos) return true;
    m_wantsMore = true;
    return false;
  }
  void skip(qint64 count) { m_pos += count; }
  std::uint8_t u8(qint64 at) const { return m_data[at]; }
  std::uint32_t u32(qint64 at) const {
    return std::uint32_t(m_data[at]) | std::uint32_t(m_data[at + 1]) << 8 | std::uint32_t(m_data[at + 2]) << 16 |
           std::uint32_t(m_data[at + 3]) << 24;
  }
  std::int32_t i32(qint64 at) const { return static_cast<std::int32_t>(u32(at)); }
  std::uint64_t u64(qint64 at) const { return std::uint64_t(u32(at)) | std::uint64_t(u32(at + 4)) << 32; }
  // A zero-terminated text of at most `longest` characters at the current
  // position; false when the file ends first or the text is longer.
  // `cut` tells which of the two.
  bool text(int longest, QByteArray *out, bool *cut) {
    const qint64 room = std::min<qint64>(m_available - m_pos, longest + 1);
    const void *zero = std::memchr(m_data + m_pos, 0, static_cast<size_t>(std::max<qint64>(room, 0)));
    if (!zero) {
      if (room < longest + 1 && m_available < m_size) m_wantsMore = true;
      *cut = room < longest + 1;
      return false;
    }
    const qint64 length = static_cast<const unsigned char *>(zero) - (m_data + m_pos);
    *out = QByteArray(reinterpret_cast<const char *>(m_data + m_pos), static_cast<qsizetype>(length));
    m_pos += length + 1;
    return true;
  }

 private:
  const unsigned char *m_data;
  qint64 m_available;
  qint64 m_size;
  qint64 m_pos = 0;
  bool m_wantsMore = false;
};

// Where an attribute's value lies.
struct Value {
  QByteArray type;
  qint64 at = -1;
  qint64 size = 0;
  bool present() const { return at >= 0; }
};

struct Part {
  Value channels, compression, dataWindow, displayWindow, lineOrder, pixelAspectRatio, screenWindowCenter,
      screenWindowWidth, tiles, name, type, chunkCount;
  std::int64_t chunks = 0;  // entries of its offset table
};

struct Walk {
  Reader &in;
  SExrHeaderWalk result;
  int longest = 31;

  bool fail(const QString &damage) {
    result.damage = damage;
    result.end = in.pos();
    return false;
  }
  // The file ends inside the header: said with the file's length.
  bool cut() { return fail(exrText("der Dateikopf endet vorzeitig nach %1 Bytes").arg(in.size())); }
  bool badAttribute(const QByteArray &name) {
    return fail(exrText("das Attribut \"%1\" ist beschädigt").arg(QString::fromLatin1(name)));
  }

  // One header up to its terminating zero; `empty` is set when the header
  // ends at once (the end of a multi-part file's headers).
  bool header(Part *part, bool *empty) {
    *empty = true;
    for (;;) {
      QByteArray name, type;
      bool shortFile = false;
      if (!in.text(longest, &name, &shortFile)) return shortFile ? cut() : fail(exrText("ein Attributname ist zu lang"));
      if (name.isEmpty()) return true;
      *empty = false;
      if (!in.text(longest, &type, &shortFile))
        return shortFile ? cut() : badAttribute(name);
      if (!in.has(4)) return cut();
      const std::int32_t size = in.i32(in.pos());
      in.skip(4);
      if (size < 0) return badAttribute(name);
      if (!in.has(size)) return cut();
      Value value{type, in.pos(), size};
      in.skip(size);
      if (name == "channels") part->channels = value;
      else if (name == "compression") part->compression = value;
      else if (name == "dataWindow") part->dataWindow = value;
      else if (name == "displayWindow") part->displayWindow = value;
      else if (name == "lineOrder") part->lineOrder = value;
      else if (name == "pixelAspectRatio") part->pixelAspectRatio = value;
      else if (name == "screenWindowCenter") part->screenWindowCenter = value;
      else if (name == "screenWindowWidth") part->screenWindowWidth = value;
      else if (name == "tiles") part->tiles = value;
      else if (name == "name") part->name = value;
      else if (name == "type") part->type = value;
      else if (name == "chunkCount") part->chunkCount = value;
    }
  }

  bool required(const Value &value, const char *name, const char *type, qint64 size) {
    if (!value.present()) return fail(exrText("das Pflichtattribut \"%1\" fehlt").arg(QLatin1String(name)));
    if (value.type != type || (size >= 0 && value.size != size)) return badAttribute(name);
    return true;
  }

  bool channelList(const Value &value) {
    const qint64 end = value.at + value.size;
    qint64 at = value.at;
    int count = 0;
    for (;;) {
      if (at >= end) return badAttribute("channels");
      const void *zero = std::memchr(&dataAt(at), 0, static_cast<size_t>(std::min<qint64>(end - at, longest + 1)));
      if (!zero) return badAttribute("channels");
      const qint64 length = static_cast<const unsigned char *>(zero) - &dataAt(at);
      at += length + 1;
      if (length == 0) break;
      if (end - at < 16) return badAttribute("channels");
      const std::int32_t pixelType = in.i32(at);
      const std::int32_t xSampling = in.i32(at + 8), ySampling = in.i32(at + 12);
      if (pixelType < 0 || pixelType > 2 || xSampling < 1 || ySampling < 1) return badAttribute("channels");
      at += 16;
      ++count;
    }
    if (count == 0) return fail(exrText("die Kanalliste ist leer"));
    return true;
  }

  const unsigned char &dataAt(qint64 at) const { return *(m_data + at); }
  const unsigned char *m_data;

  static int roundLog2(std::int64_t x, bool up) {
    int n = 0;
    while ((std::int64_t(1) << (n + 1)) <= x) ++n;
    if (up && (std::int64_t(1) << n) < x) ++n;
    return n;
  }
  static std::int64_t levelSize(std::int64_t size, int level, bool up) {
    const std::int64_t step = std::int64_t(1) << level;
    return std::max<std::int64_t>(1, up ? (size + step - 1) / step : size / step);
  }
  static std::int64_t tileCount(std::int64_t size, std::int64_t tile) { return (size + tile - 1) / tile; }

  // The offset-table entries of a part whose attributes are sound.
  bool countChunks(Part *part, bool tiled, bool multiPart) {
    const std::int32_t xMin = in.i32(part->dataWindow.at), yMin = in.i32(part->dataWindow.at + 4);
    const std::int32_t xMax = in.i32(part->dataWindow.at + 8), yMax = in.i32(part->dataWindow.at + 12);
    const std::int64_t width = std::int64_t(xMax) - xMin + 1, height = std::int64_t(yMax) - yMin + 1;
    if (width < 1 || height < 1 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
      return fail(exrText("das Datenfenster ist ungültig"));
    const std::int32_t dxMin = in.i32(part->displayWindow.at), dyMin = in.i32(part->displayWindow.at + 4);
    const std::int32_t dxMax = in.i32(part->displayWindow.at + 8), dyMax = in.i32(part->displayWindow.at + 12);
    if (dxMax < dxMin || dyMax < dyMin) return badAttribute("displayWindow");
    if (multiPart) {
      const std::int32_t chunks = in.i32(part->chunkCount.at);
      if (chunks < 1) return badAttribute("chunkCount");
      part->chunks = chunks;
      return true;
    }
    if (!tiled) {
      const int lines = kLinesPerBlock[in.u8(part->compression.at)];
      part->chunks = (height + lines - 1) / lines;
      return true;
    }
    const std::int64_t tileWidth = in.u32(part->tiles.at), tileHeight = in.u32(part->tiles.at + 4);
    const int mode = in.u8(part->tiles.at + 8);
    const int levels = mode & 0x0F;
    const bool up = (mode >> 4) == 1;
    if (tileWidth < 1 || tileHeight < 1 || tileWidth > 0x7FFFFFFF || tileHeight > 0x7FFFFFFF || levels > 2 ||
        (mode >> 4) > 1)
      return badAttribute("tiles");
    std::int64_t chunks = 0;
    if (levels == 0) {
      chunks = tileCount(width, tileWidth) * tileCount(height, tileHeight);
    } else if (levels == 1) {
      const int count = roundLog2(std::max(width, height), up) + 1;
      for (int l = 0; l < count && chunks <= kMaxChunks; ++l)
        chunks += tileCount(levelSize(width, l, up), tileWidth) * tileCount(levelSize(height, l, up), tileHeight);
    } else {
      const int xLevels = roundLog2(width, up) + 1, yLevels = roundLog2(height, up) + 1;
      for (int ly = 0; ly < yLevels && chunks <= kMaxChunks; ++ly)
        for (int lx = 0; lx < xLevels && chunks <= kMaxChunks; ++lx)
          chunks += tileCount(levelSize(width, lx, up), tileWidth) * tileCount(levelSize(height, ly, up), tileHeight);
    }
    part->chunks = chunks;
    return true;
  }

  bool partAttributes(Part *part, bool singleTiled, bool multiPart, bool deep) {
    if (!required(part->channels, "channels", "chlist", -1) || !channelList(part->channels) ||
        !required(part->compression, "compression", "compression", 1) ||
        !required(part->dataWindow, "dataWindow", "box2i", 16) ||
        !required(part->displayWindow, "displayWindow", "box2i", 16) ||
        !required(part->lineOrder, "lineOrder", "lineOrder", 1) ||
        !required(part->pixelAspectRatio, "pixelAspectRatio", "float", 4) ||
        !required(part->screenWindowCenter, "screenWindowCenter", "v2f", 8) ||
        !required(part->screenWindowWidth, "screenWindowWidth", "float", 4))
      return false;
    if (in.u8(part->compression.at) >= kCompressions) return badAttribute("compression");
    if (in.u8(part->lineOrder.at) > 2) return badAttribute("lineOrder");
    bool tiled = singleTiled;
    if (multiPart || deep) {
      if (!required(part->name, "name", "string", -1) || !required(part->type, "type", "string", -1) ||
          !required(part->chunkCount, "chunkCount", "int", 4))
        return false;
      const QByteArray type(reinterpret_cast<const char *>(&dataAt(part->type.at)),
                            static_cast<qsizetype>(part->type.size));
      if (type == "tiledimage" || type == "deeptile") tiled = true;
      else if (type != "scanlineimage" && type != "deepscanline") return badAttribute("type");
    }
    if (tiled && !required(part->tiles, "tiles", "tiledesc", 9)) return false;
    return countChunks(part, tiled, multiPart || deep);
  }

  // The offset tables of all parts, one after another: `chunks` entries,
  // each pointing after the tables and inside the file.
  bool offsetTables(std::int64_t chunks) {
    if (chunks > kMaxChunks || chunks * 8 > in.left())
      return fail(exrText("die Tabelle der Zeilenblöcke passt nicht in die Datei"));
    if (!in.has(chunks * 8)) return false;  // more of the file is read
    const qint64 fileSize = in.pos() + in.left();
    const qint64 dataStart = in.pos() + chunks * 8;
    for (std::int64_t i = 0; i < chunks; ++i) {
      const std::uint64_t offset = in.u64(in.pos() + i * 8);
      if (offset < static_cast<std::uint64_t>(dataStart) || offset >= static_cast<std::uint64_t>(fileSize)) {
        in.skip(i * 8);
        return fail(exrText("ein Zeilenblock liegt außerhalb der Datei (Datei unvollständig?)"));
      }
    }
    in.skip(chunks * 8);
    return true;
  }

  bool run() {
    if (!in.has(8)) return cut();
    if (in.u32(0) != kMagic) return fail(exrText("die Datei ist keine OpenEXR-Datei"));
    const std::uint32_t version = in.u32(4);
    const std::uint32_t flags = version & ~0xFFu;
    if ((version & 0xFF) != 2 || (flags & ~(kTiledFlag | kLongNamesFlag | kDeepFlag | kMultiPartFlag)) != 0 ||
        ((flags & kTiledFlag) && (flags & (kMultiPartFlag | kDeepFlag))))
      return fail(exrText("die OpenEXR-Version %1 wird nicht unterstützt").arg(version & 0xFF));
    in.skip(8);
    if (flags & kLongNamesFlag) longest = 255;
    const bool multiPart = (flags & kMultiPartFlag) != 0;
    const bool deep = (flags & kDeepFlag) != 0;
    int count = 0;
    std::int64_t chunks = 0;
    for (;;) {
      Part part;
      bool empty = true;
      if (!header(&part, &empty)) return false;
      if (multiPart && empty) {
        if (count == 0) return fail(exrText("die Datei enthält kein Bild"));
        break;
      }
      if (!partAttributes(&part, (flags & kTiledFlag) != 0, multiPart, deep)) return false;
      chunks += part.chunks;
      if (chunks > kMaxChunks) return fail(exrText("die Tabelle der Zeilenblöcke passt nicht in die Datei"));
      ++count;
      if (!multiPart) break;
      if (count > kMaxParts) return fail(exrText("die Datei hat zu viele Teile"));
    }
    if (!offsetTables(chunks)) return false;
    result.end = in.pos();
    return true;
  }
};

// The walk over the first `available` bytes of a file of `size` bytes;
// `more` is set when it needs more of the file to decide.
SExrHeaderWalk walkHead(const unsigned char *data, qint64 available, qint64 size, bool *more) {
  Reader in(data, std::max<qint64>(available, 0), std::max<qint64>(size, 0));
  Walk walk{in, SExrHeaderWalk(), 31, data};
  walk.run();
  *more = in.wantsMore();
  return walk.result;
}

}  // namespace

SExrHeaderWalk WalkExrHeader(const unsigned char *data, qint64 size) {
  bool more = false;
  return walkHead(data, size, size, &more);
}

SExrHeaderWalk WalkExrFileHeader(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return SExrHeaderWalk();
  const qint64 size = std::max<qint64>(file.size(), 0);
  // The head of the file is read, more of it only while the walk asks for
  // it (a large attribute, a long offset table): the pixels are never read.
  qint64 want = std::min<qint64>(size, qint64(64) << 10);
  for (;;) {
    if (!file.seek(0)) return SExrHeaderWalk();
    const QByteArray head = file.read(want);
    const auto *bytes = reinterpret_cast<const unsigned char *>(head.constData());
    // A file that shrank while it was read is walked as what was read.
    if (head.size() < want) return WalkExrHeader(bytes, head.size());
    bool more = false;
    const SExrHeaderWalk walk = walkHead(bytes, head.size(), size, &more);
    if (!more || want >= size) return walk;
    want = std::min(size, want * 4);
  }
}
