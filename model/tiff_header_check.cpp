#include "model/tiff_header_check.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <cstdint>
#include <cstring>
#include <functional>

#include "model/exr_header_check.h"

namespace {

constexpr unsigned kImageWidth = 256;
constexpr unsigned kImageLength = 257;
constexpr unsigned kTileWidth = 322;
constexpr unsigned kTileLength = 323;
// Entries of a directory looked at here (libtiff reads at most 65535 in a
// classic file; a longer one is left to it).
constexpr std::uint64_t kMaxEntries = 65535;

// Reads `count` bytes at `at` of the file into `out`; false when the file
// does not hold them.
using BlockRead = std::function<bool(qint64 at, qint64 count, unsigned char *out)>;

QString tileDamage(const BlockRead &read) {
  unsigned char head[16];
  if (!read(0, 8, head)) return QString();
  const bool little = head[0] == 'I' && head[1] == 'I';
  if (!little && !(head[0] == 'M' && head[1] == 'M')) return QString();
  const auto number = [little](const unsigned char *p, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t(p[i]) << (8 * (little ? i : bytes - 1 - i));
    return v;
  };
  const std::uint64_t version = number(head + 2, 2);
  const bool big = version == 43;  // BigTIFF: 8-byte offsets and counts
  if (version != 42 && !big) return QString();
  if (big && !read(0, 16, head)) return QString();
  const std::uint64_t directory = big ? number(head + 8, 8) : number(head + 4, 4);
  const int countBytes = big ? 8 : 2, entryBytes = big ? 20 : 12, valueBytes = big ? 8 : 4;
  unsigned char count[8];
  if (directory > 0x7FFFFFFFFFFFull || !read(static_cast<qint64>(directory), countBytes, count)) return QString();
  const std::uint64_t entries = number(count, countBytes);
  if (entries > kMaxEntries) return QString();
  std::uint64_t width = 0, length = 0, tileWidth = 0, tileLength = 0;
  for (std::uint64_t i = 0; i < entries; ++i) {
    unsigned char e[20];
    if (!read(static_cast<qint64>(directory + countBytes + i * entryBytes), entryBytes, e)) return QString();
    const unsigned tag = static_cast<unsigned>(number(e, 2)), type = static_cast<unsigned>(number(e + 2, 2));
    // One SHORT or LONG value, held in the entry itself.
    if (number(e + 4, valueBytes) != 1 || (type != 3 && type != 4 && type != 16)) continue;
    const std::uint64_t value = type == 3 ? number(e + 4 + valueBytes, 2) : number(e + 4 + valueBytes, type == 16 ? 8 : 4);
    if (tag == kImageWidth) width = value;
    else if (tag == kImageLength) length = value;
    else if (tag == kTileWidth) tileWidth = value;
    else if (tag == kTileLength) tileLength = value;
  }
  if (width == 0 || length == 0 || (tileWidth == 0 && tileLength == 0)) return QString();
  if (tileWidth > static_cast<std::uint64_t>(LargestTileSide(static_cast<qint64>(width))) ||
      tileLength > static_cast<std::uint64_t>(LargestTileSide(static_cast<qint64>(length))))
    return QCoreApplication::translate("CImageLoader", "die Kacheln (%1 x %2 Pixel) sind größer als das Bild (%3 x %4 Pixel)")
        .arg(tileWidth)
        .arg(tileLength)
        .arg(width)
        .arg(length);
  return QString();
}

}  // namespace

QString TiffTileDamage(const QByteArray &file) {
  return tileDamage([&file](qint64 at, qint64 count, unsigned char *out) {
    if (at < 0 || count < 0 || at + count > file.size()) return false;
    std::memcpy(out, file.constData() + at, static_cast<size_t>(count));
    return true;
  });
}

QString TiffFileTileDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return tileDamage([&file](qint64 at, qint64 count, unsigned char *out) {
    return file.seek(at) && file.read(reinterpret_cast<char *>(out), count) == count;
  });
}
