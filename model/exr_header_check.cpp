#include "model/exr_header_check.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

QString exrText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

constexpr std::uint32_t kMagic = 20000630;
constexpr std::uint32_t kTiledFlag = 0x200;
constexpr std::uint32_t kLongNamesFlag = 0x400;
constexpr std::uint32_t kDeepFlag = 0x800;
constexpr std::uint32_t kMultiPartFlag = 0x1000;
constexpr std::uint32_t kKnownFlags = kTiledFlag | kLongNamesFlag | kDeepFlag | kMultiPartFlag;
// Parts a multi-part file may hold here (OpenEXR sets no limit; a sound
// file has a handful).
constexpr int kMaxParts = 1024;
// Tiles or scan-line blocks of one part beyond this are no picture the
// engine could hold anyway.
constexpr std::int64_t kMaxChunks = std::int64_t(1) << 31;
// OpenEXR's reader keeps this many line or tile buffers (twice its thread
// count, at least one; FreeImage leaves the count at its default), each
// with a decompression buffer of the same size.
constexpr double kReaderBuffers = 4.0;

// Scan lines in one block of each compression (NONE, RLE, ZIPS, ZIP, PIZ,
// PXR24, B44, B44A, DWAA, DWAB).
constexpr int kLinesPerBlock[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
constexpr int kCompressions = int(sizeof(kLinesPerBlock) / sizeof(kLinesPerBlock[0]));

// The size OpenEXR reads for a value of a type it knows by a fixed layout;
// -1 for the types of variable size and for types it does not know (those
// it reads by the size the file states).
int fixedSize(const QByteArray &type) {
  static const struct {
    const char *type;
    int size;
  } kTypes[] = {{"box2i", 16},   {"box2f", 16},    {"chromaticities", 32}, {"compression", 1}, {"deepImageState", 1},
                {"double", 8},   {"envmap", 1},    {"float", 4},           {"int", 4},         {"keycode", 28},
                {"lineOrder", 1}, {"m33f", 36},    {"m33d", 72},           {"m44f", 64},       {"m44d", 128},
                {"rational", 8}, {"tiledesc", 9},  {"timecode", 8},        {"v2i", 8},         {"v2f", 8},
                {"v2d", 16},     {"v3i", 12},      {"v3f", 12},            {"v3d", 24}};
  for (const auto &t : kTypes)
    if (type == t.type) return t.size;
  return -1;
}

// Bytes of one sample of a channel's pixel type (UINT, HALF, FLOAT).
int sampleBytes(std::int32_t pixelType) { return pixelType == 1 ? 2 : 4; }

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
  const unsigned char *at(qint64 at) const { return m_data + at; }
  std::uint8_t u8(qint64 at) const { return m_data[at]; }
  std::uint32_t u32(qint64 at) const { return le32(m_data + at); }
  std::int32_t i32(qint64 at) const { return static_cast<std::int32_t>(u32(at)); }
  std::uint64_t u64(qint64 at) const { return le64(m_data + at); }
  static std::uint32_t le32(const unsigned char *p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
  }
  static std::uint64_t le64(const unsigned char *p) { return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32; }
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

// Reads `count` bytes at `at` of the file into `out`; false when the file
// does not hold them.
using BlockRead = std::function<bool(qint64 at, qint64 count, unsigned char *out)>;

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
  // What its blocks are checked against.
  bool tiled = false;
  bool deep = false;
  int compressionKind = 0;
  std::int64_t xMin = 0, yMin = 0, width = 0, height = 0;
  std::int64_t pixelBytes = 0;  // of all channels, sampling aside
  bool subsampled = false;
  std::int64_t tileWidth = 0, tileHeight = 0;
  int levelMode = 0;  // ONE_LEVEL, MIPMAP_LEVELS, RIPMAP_LEVELS
  bool roundUp = false;
  int xLevels = 1, yLevels = 1;
};

struct Walk {
  Reader &in;
  SExrHeaderWalk result;
  int longest = 31;
  bool multiPart = false;
  std::vector<Part> parts;

  bool fail(const QString &damage) {
    result.damage = damage;
    result.end = in.pos();
    return false;
  }
  bool incomplete(const QString &damage) {
    result.incomplete = true;
    return fail(damage);
  }
  // The file ends inside the header: said with the file's length.
  bool cut() {
    return incomplete(in.size() == 1 ? exrText("der Dateikopf endet vorzeitig nach 1 Byte")
                                     : exrText("der Dateikopf endet vorzeitig nach %1 Bytes").arg(in.size()));
  }
  bool badAttribute(const QByteArray &name) {
    return fail(exrText("das Attribut \"%1\" ist beschädigt").arg(QString::fromLatin1(name)));
  }

  // The size OpenEXR reads for a value of a known type must be the size
  // the file states; otherwise OpenEXR reads a different next attribute
  // than the walk would.
  bool valueAsRead(const QByteArray &name, const Value &value) {
    const int fixed = fixedSize(value.type);
    if (fixed >= 0) return value.size == fixed || badAttribute(name);
    if (value.type == "chlist") return channelList(name, value);
    if (value.type == "floatvector") return value.size % 4 == 0 || badAttribute(name);
    if (value.type == "idmanifest") return value.size >= 4 || badAttribute(name);
    if (value.type == "preview") {
      // Width and height, then four bytes a pixel: OpenEXR allocates the
      // pixels the two numbers make before it reads them.
      if (value.size < 8) return badAttribute(name);
      const std::uint64_t w = in.u32(value.at), h = in.u32(value.at + 4);
      return w * h * 4 == static_cast<std::uint64_t>(value.size - 8) || badAttribute(name);
    }
    if (value.type == "stringvector") {
      // Texts, each its length and its bytes, up to the value's end.
      qint64 at = value.at;
      const qint64 end = value.at + value.size;
      while (at < end) {
        if (end - at < 4) return badAttribute(name);
        const std::int32_t length = in.i32(at);
        if (length < 0 || length > end - at - 4) return badAttribute(name);
        at += 4 + length;
      }
      return true;
    }
    return true;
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
      if (!valueAsRead(name, value)) return false;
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

  // A channel list as OpenEXR reads it: entries up to the one with an
  // empty name, which must be the value's last byte.
  bool channelList(const QByteArray &name, const Value &value) {
    const qint64 end = value.at + value.size;
    qint64 at = value.at;
    for (;;) {
      if (at >= end) return badAttribute(name);
      const void *zero = std::memchr(in.at(at), 0, static_cast<size_t>(std::min<qint64>(end - at, longest + 1)));
      if (!zero) return badAttribute(name);
      const qint64 length = static_cast<const unsigned char *>(zero) - in.at(at);
      at += length + 1;
      if (length == 0) return at == end || badAttribute(name);
      if (end - at < 16) return badAttribute(name);
      const std::int32_t pixelType = in.i32(at);
      const std::int32_t xSampling = in.i32(at + 8), ySampling = in.i32(at + 12);
      if (pixelType < 0 || pixelType > 2 || xSampling < 1 || ySampling < 1) return badAttribute(name);
      at += 16;
    }
  }

  // The channels' bytes a pixel; false for an empty list.
  bool channelBytes(Part *part) {
    qint64 at = part->channels.at;
    for (;;) {
      const qint64 length = static_cast<qint64>(std::strlen(reinterpret_cast<const char *>(in.at(at))));
      at += length + 1;
      if (length == 0) break;
      part->pixelBytes += sampleBytes(in.i32(at));
      if (in.i32(at + 8) != 1 || in.i32(at + 12) != 1) part->subsampled = true;
      at += 16;
    }
    if (part->pixelBytes == 0) return fail(exrText("die Kanalliste ist leer"));
    return true;
  }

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
  static std::int64_t tileBound(std::int64_t side) { return LargestTileSide(side); }

  // The offset-table entries of a part whose attributes are sound, and
  // what OpenEXR's reader allocates for it.
  bool countChunks(Part *part, bool tiled, bool statesChunks) {
    const std::int32_t xMin = in.i32(part->dataWindow.at), yMin = in.i32(part->dataWindow.at + 4);
    const std::int32_t xMax = in.i32(part->dataWindow.at + 8), yMax = in.i32(part->dataWindow.at + 12);
    const std::int64_t width = std::int64_t(xMax) - xMin + 1, height = std::int64_t(yMax) - yMin + 1;
    if (width < 1 || height < 1 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
      return fail(exrText("das Datenfenster ist ungültig"));
    const std::int32_t dxMin = in.i32(part->displayWindow.at), dyMin = in.i32(part->displayWindow.at + 4);
    const std::int32_t dxMax = in.i32(part->displayWindow.at + 8), dyMax = in.i32(part->displayWindow.at + 12);
    if (dxMax < dxMin || dyMax < dyMin) return badAttribute("displayWindow");
    part->tiled = tiled;
    part->compressionKind = in.u8(part->compression.at);
    part->xMin = xMin;
    part->yMin = yMin;
    part->width = width;
    part->height = height;
    if (width * height > result.width * result.height) {
      result.width = width;
      result.height = height;
    }
    std::int64_t chunks = 0;
    if (!tiled) {
      const int lines = kLinesPerBlock[part->compressionKind];
      chunks = (height + lines - 1) / lines;
      // Its line buffers, and a line's size and place in them for every line.
      result.readerBytes += kReaderBuffers * double(part->pixelBytes) * double(width) * lines + 16.0 * double(height);
    } else {
      const std::int64_t tileWidth = in.u32(part->tiles.at), tileHeight = in.u32(part->tiles.at + 4);
      const int mode = in.u8(part->tiles.at + 8);
      const int levels = mode & 0x0F;
      const bool up = (mode >> 4) == 1;
      if (tileWidth < 1 || tileHeight < 1 || tileWidth > 0x7FFFFFFF || tileHeight > 0x7FFFFFFF || levels > 2 ||
          (mode >> 4) > 1)
        return badAttribute("tiles");
      if (tileWidth > tileBound(width) || tileHeight > tileBound(height))
        return fail(exrText("die Kacheln (%1 x %2 Pixel) sind größer als das Bild (%3 x %4 Pixel)")
                        .arg(tileWidth)
                        .arg(tileHeight)
                        .arg(width)
                        .arg(height));
      part->tileWidth = tileWidth;
      part->tileHeight = tileHeight;
      part->levelMode = levels;
      part->roundUp = up;
      if (levels == 0) {
        chunks = tileCount(width, tileWidth) * tileCount(height, tileHeight);
      } else if (levels == 1) {
        const int count = roundLog2(std::max(width, height), up) + 1;
        part->xLevels = part->yLevels = count;
        for (int l = 0; l < count && chunks <= kMaxChunks; ++l)
          chunks += tileCount(levelSize(width, l, up), tileWidth) * tileCount(levelSize(height, l, up), tileHeight);
      } else {
        part->xLevels = roundLog2(width, up) + 1;
        part->yLevels = roundLog2(height, up) + 1;
        for (int ly = 0; ly < part->yLevels && chunks <= kMaxChunks; ++ly)
          for (int lx = 0; lx < part->xLevels && chunks <= kMaxChunks; ++lx)
            chunks += tileCount(levelSize(width, lx, up), tileWidth) * tileCount(levelSize(height, ly, up), tileHeight);
      }
      // Its tile buffers, the cache of a row of tiles the scan-line
      // interface keeps over a tiled file, and a table entry per tile.
      result.readerBytes += kReaderBuffers * double(part->pixelBytes) * double(tileWidth) * double(tileHeight) +
                            double(part->pixelBytes) * double(tileHeight) * double(width) + 16.0 * double(chunks);
    }
    if (statesChunks) {
      const std::int32_t stated = in.i32(part->chunkCount.at);
      if (stated < 1) return badAttribute("chunkCount");
      // A deep part's blocks are counted as a flat part's.
      if (!part->deep && stated != chunks) return badAttribute("chunkCount");
      chunks = stated;
    }
    part->chunks = chunks;
    return true;
  }

  bool partAttributes(Part *part, bool singleTiled, bool deep) {
    if (!required(part->channels, "channels", "chlist", -1) || !channelBytes(part) ||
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
    part->deep = deep;
    if (multiPart || deep) {
      if (!required(part->name, "name", "string", -1) || !required(part->type, "type", "string", -1) ||
          !required(part->chunkCount, "chunkCount", "int", 4))
        return false;
      const QByteArray type(reinterpret_cast<const char *>(in.at(part->type.at)), static_cast<qsizetype>(part->type.size));
      if (type == "tiledimage" || type == "deeptile") tiled = true;
      else if (type != "scanlineimage" && type != "deepscanline") return badAttribute("type");
      part->deep = type.startsWith("deep");
    }
    if (tiled && !required(part->tiles, "tiles", "tiledesc", 9)) return false;
    return countChunks(part, tiled, multiPart || deep);
  }

  // The offset tables of all parts, one after another: `chunks` entries,
  // each pointing after the tables and inside the file.
  bool offsetTables(std::int64_t chunks) {
    if (chunks > kMaxChunks || chunks * 8 > in.left())
      return incomplete(exrText("die Tabelle der Zeilenblöcke passt nicht in die Datei"));
    if (!in.has(chunks * 8)) return false;  // more of the file is read
    const qint64 fileSize = in.pos() + in.left();
    const qint64 dataStart = in.pos() + chunks * 8;
    for (std::int64_t i = 0; i < chunks; ++i) {
      const std::uint64_t offset = in.u64(in.pos() + i * 8);
      if (offset < static_cast<std::uint64_t>(dataStart) || offset >= static_cast<std::uint64_t>(fileSize)) {
        in.skip(i * 8);
        return incomplete(exrText("ein Zeilenblock liegt außerhalb der Datei (Datei unvollständig?)"));
      }
    }
    return true;
  }

  // The blocks the offset tables (at the reader's position) point at: each
  // head inside the file; the heads of the blocks whose data could reach
  // past the file's end are read, and their data must lie inside it, no
  // larger than their pixels. A block further from the end holds data up
  // to its pixels' size inside the file by its position alone, and OpenEXR
  // refuses a larger size ("Unexpected data block length") as well as
  // coordinates that do not fit; reading only these few heads keeps the
  // walk at a few system calls on a file of thousands of blocks.
  bool blocks(const BlockRead &read) {
    const qint64 table = in.pos();
    const qint64 fileSize = in.size();
    std::int64_t entry = 0;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const Part &part = parts[p];
      const qint64 head = blockHead(part);
      const double largest = double(part.pixelBytes) * (part.tiled ? double(part.tileWidth) * double(part.tileHeight)
                                                                   : double(part.width) * kLinesPerBlock[part.compressionKind]);
      for (std::int64_t i = 0; i < part.chunks; ++i, ++entry) {
        const qint64 offset = qint64(in.u64(table + entry * 8));
        bool sound = true;
        if (offset > fileSize - head) {
          sound = incomplete(exrText("ein Datenblock reicht über das Dateiende hinaus"));
        } else if (part.deep || double(offset + head) + largest >= double(fileSize)) {
          sound = block(part, static_cast<std::int32_t>(p), i, offset, fileSize, read);
        }
        if (!sound) {
          in.skip(entry * 8);
          result.end = offset;
          return false;
        }
      }
    }
    return true;
  }

  // The bytes of a block's head: [part] y | tx ty lx ly, then the data size
  // (a deep block: its offset table's and its samples' packed sizes and
  // the unpacked size).
  qint64 blockHead(const Part &part) const {
    return (multiPart ? 4 : 0) + 4 * (part.tiled ? 4 : 1) + (part.deep ? 24 : 4);
  }

  bool block(const Part &part, std::int32_t index, std::int64_t chunk, qint64 at, qint64 fileSize,
             const BlockRead &read) {
    const int coordinates = part.tiled ? 4 : 1;
    const qint64 head = blockHead(part);
    unsigned char bytes[48];
    const auto outside = [&] {
      return incomplete(exrText("ein Datenblock reicht über das Dateiende hinaus"));
    };
    const auto wrong = [&] { return fail(exrText("ein Datenblock passt nicht zu seinem Bild")); };
    if (at > fileSize - head || !read(at, head, bytes)) return outside();
    const unsigned char *p = bytes;
    if (multiPart) {
      if (static_cast<std::int32_t>(Reader::le32(p)) != index) return wrong();
      p += 4;
    }
    std::int32_t c[4] = {0, 0, 0, 0};
    for (int k = 0; k < coordinates; ++k, p += 4) c[k] = static_cast<std::int32_t>(Reader::le32(p));
    if (part.deep) {
      const std::uint64_t table = Reader::le64(p), samples = Reader::le64(p + 8);
      const std::uint64_t room = static_cast<std::uint64_t>(fileSize - at - head);
      if (table > room || samples > room - table) return outside();
      return true;
    }
    const std::int32_t size = static_cast<std::int32_t>(Reader::le32(p));
    if (size < 0) return wrong();
    if (qint64(size) > fileSize - at - head) return outside();
    // The block's pixels: its lines or its tile at its level.
    std::int64_t pixels = 0;
    if (!part.tiled) {
      const int lines = kLinesPerBlock[part.compressionKind];
      const std::int64_t first = part.yMin + chunk * lines;
      if (c[0] != first) return wrong();
      pixels = part.width * std::min<std::int64_t>(lines, part.yMin + part.height - first);
    } else {
      const std::int32_t tx = c[0], ty = c[1], lx = c[2], ly = c[3];
      const bool levelsFit = part.levelMode == 2 ? lx >= 0 && lx < part.xLevels && ly >= 0 && ly < part.yLevels
                                                 : lx >= 0 && lx == ly && lx < part.xLevels;
      if (!levelsFit) return wrong();
      const std::int64_t levelWidth = levelSize(part.width, lx, part.roundUp);
      const std::int64_t levelHeight = levelSize(part.height, ly, part.roundUp);
      if (tx < 0 || ty < 0 || tx >= tileCount(levelWidth, part.tileWidth) || ty >= tileCount(levelHeight, part.tileHeight))
        return wrong();
      pixels = std::min(part.tileWidth, levelWidth - tx * part.tileWidth) *
               std::min(part.tileHeight, levelHeight - ty * part.tileHeight);
    }
    const std::int64_t raw = pixels * part.pixelBytes;
    // Stored uncompressed, a block holds exactly its pixels; packed, never
    // more (a block that does not shrink is stored as it is).
    if (size > raw || (part.compressionKind == 0 && !part.subsampled && size != raw)) return wrong();
    return true;
  }

  bool run(const BlockRead &read) {
    if (!in.has(8)) return cut();
    if (in.u32(0) != kMagic) return fail(exrText("die Datei ist keine OpenEXR-Datei"));
    const std::uint32_t version = in.u32(4);
    const std::uint32_t flags = version & ~0xFFu;
    if ((version & 0xFF) != 2) return fail(exrText("die OpenEXR-Version %1 wird nicht unterstützt").arg(version & 0xFF));
    if ((flags & ~kKnownFlags) != 0)
      return fail(exrText("die Datei setzt ein unbekanntes OpenEXR-Versionsmerkmal (0x%1)")
                      .arg(flags & ~kKnownFlags, 8, 16, QLatin1Char('0')));
    if ((flags & kTiledFlag) && (flags & (kMultiPartFlag | kDeepFlag)))
      return fail(exrText("die OpenEXR-Versionsmerkmale der Datei widersprechen sich (0x%1)").arg(flags, 8, 16, QLatin1Char('0')));
    in.skip(8);
    if (flags & kLongNamesFlag) longest = 255;
    multiPart = (flags & kMultiPartFlag) != 0;
    const bool deep = (flags & kDeepFlag) != 0;
    std::int64_t chunks = 0;
    for (;;) {
      Part part;
      bool empty = true;
      if (!header(&part, &empty)) return false;
      if (multiPart && empty) {
        if (parts.empty()) return fail(exrText("die Datei enthält kein Bild"));
        break;
      }
      if (!partAttributes(&part, (flags & kTiledFlag) != 0, deep)) return false;
      chunks += part.chunks;
      if (chunks > kMaxChunks) return incomplete(exrText("die Tabelle der Zeilenblöcke passt nicht in die Datei"));
      parts.push_back(part);
      if (!multiPart) break;
      if (static_cast<int>(parts.size()) > kMaxParts) return fail(exrText("die Datei hat zu viele Teile"));
    }
    if (!offsetTables(chunks)) return false;
    if (!blocks(read)) return false;
    in.skip(chunks * 8);
    result.end = in.pos();
    return true;
  }
};

// The walk over the first `available` bytes of a file of `size` bytes;
// `more` is set when it needs more of the file to decide. The blocks are
// read through `read` once the headers and tables are whole.
SExrHeaderWalk walkHead(const unsigned char *data, qint64 available, qint64 size, bool *more, const BlockRead &read) {
  Reader in(data, std::max<qint64>(available, 0), std::max<qint64>(size, 0));
  Walk walk{in, SExrHeaderWalk(), 31, false, {}};
  walk.run(read);
  *more = in.wantsMore();
  if (!walk.result.damage.isEmpty()) walk.result.readerBytes = 0.0;
  return walk.result;
}

}  // namespace

qint64 LargestTileSide(qint64 pictureSide) {
  // A tile side may reach the picture's side rounded up to a power of two,
  // and this much on a small picture (writers keep their usual tile size
  // there).
  constexpr qint64 kSmallPictureTile = 1024;
  // Beyond the largest power of two a qint64 holds, any side is allowed
  // (doubling further would overflow).
  constexpr qint64 kLargestPower = qint64(1) << 62;
  if (pictureSide > kLargestPower) return std::numeric_limits<qint64>::max();
  qint64 bound = 1;
  while (bound < pictureSide) bound <<= 1;
  return std::max(bound, kSmallPictureTile);
}

SExrHeaderWalk WalkExrHeader(const unsigned char *data, qint64 size) {
  bool more = false;
  const BlockRead read = [&](qint64 at, qint64 count, unsigned char *out) {
    if (at < 0 || count < 0 || at > size - count) return false;
    std::memcpy(out, data + at, static_cast<size_t>(count));
    return true;
  };
  return walkHead(data, size, size, &more, read);
}

SExrHeaderWalk WalkExrFileHeader(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.handle() < 0) return SExrHeaderWalk();
  const qint64 size = std::max<qint64>(file.size(), 0);
  // The heads are read by position, one system call each.
  const int handle = file.handle();
  const BlockRead read = [&](qint64 at, qint64 count, unsigned char *out) {
    qint64 done = 0;
    while (done < count) {
      const ssize_t got = ::pread(handle, out + done, static_cast<size_t>(count - done), static_cast<off_t>(at + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      done += got;
    }
    return true;
  };
  // The head of the file is read, more of it only while the walk asks for
  // it (a large attribute, a long offset table); of the pixels only the
  // blocks' heads.
  qint64 want = std::min<qint64>(size, qint64(64) << 10);
  for (;;) {
    if (!file.seek(0)) return SExrHeaderWalk();
    const QByteArray head = file.read(want);
    const auto *bytes = reinterpret_cast<const unsigned char *>(head.constData());
    // A file that shrank while it was read is walked as what was read.
    if (head.size() < want) return WalkExrHeader(bytes, head.size());
    bool more = false;
    const SExrHeaderWalk walk = walkHead(bytes, head.size(), size, &more, read);
    if (!more || want >= size) return walk;
    want = std::min(size, want * 4);
  }
}
