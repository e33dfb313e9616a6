#include "model/png_header_check.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/file_window.h"
#include "model/text_utils.h"

namespace {

QString checkText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

std::uint32_t be32(const unsigned char *b) {
  return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

// The bytes a zlib stream unpacks to, counted up to `limit` (one more when
// it unpacks to more); a damaged stream counts what came out before the
// damage, as libpng keeps nothing of it.
std::uint64_t unpackedBytes(const unsigned char *data, std::uint64_t size, std::uint64_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return 0;
  unsigned char scratch[16384];
  stream.next_in = const_cast<unsigned char *>(data);
  stream.avail_in = static_cast<uInt>(size);
  int result = Z_OK;
  while (result == Z_OK && stream.total_out <= limit) {
    stream.next_out = scratch;
    stream.avail_out = sizeof scratch;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result == Z_BUF_ERROR && stream.avail_in == 0) break;  // the stream ends early
  }
  const std::uint64_t out = std::min<std::uint64_t>(stream.total_out, limit + 1);
  inflateEnd(&stream);
  return out;
}

// Where the text of a text chunk starts and whether it is compressed; false
// for a chunk libpng would not take (no keyword end).
bool textOf(const unsigned char *data, std::uint64_t size, bool international, bool zipped, std::uint64_t *start,
            bool *compressed) {
  const unsigned char *end = static_cast<const unsigned char *>(std::memchr(data, 0, static_cast<size_t>(size)));
  if (!end) return false;
  std::uint64_t at = static_cast<std::uint64_t>(end - data) + 1;
  if (zipped) {  // the compression method
    *compressed = true;
    *start = at + 1;
    return *start <= size;
  }
  if (!international) {
    *compressed = false;
    *start = at;
    return true;
  }
  // The compression flag and method, then the language tag and the
  // translated keyword, each ended by a zero.
  if (at + 2 > size) return false;
  *compressed = data[at] != 0;
  at += 2;
  for (int field = 0; field < 2; ++field) {
    const void *zero = std::memchr(data + at, 0, static_cast<size_t>(size - at));
    if (!zero) return false;
    at = static_cast<std::uint64_t>(static_cast<const unsigned char *>(zero) - data) + 1;
  }
  *start = at;
  return true;
}

}  // namespace

QString PngFileTextDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return QString();
  const qint64 fileSize = file.size();
  if (fileSize < 8) return QString();
  FileWindow bytes(file, static_cast<std::uint64_t>(fileSize));
  const unsigned char *signature = bytes.at(0, 8);
  if (!signature || std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0) return QString();
  const std::uint64_t bound = static_cast<std::uint64_t>(kMaxPngTextBytes);
  int chunks = 0;
  std::uint64_t stored = 0, unpacked = 0;
  std::uint64_t at = 8;
  while (at + 12 <= bytes.size()) {
    const unsigned char *head = bytes.at(at, 8);
    if (!head) break;
    const std::uint64_t length = be32(head);
    if (length > 0x7FFFFFFFu) break;  // libpng refuses the file itself
    char type[4];
    std::memcpy(type, head + 4, 4);
    const std::uint64_t data = at + 8;
    if (data + length + 4 > bytes.size()) break;  // cut short: libpng says so
    at = data + length + 4;
    if (std::memcmp(type, "IEND", 4) == 0) break;
    const bool plain = std::memcmp(type, "tEXt", 4) == 0, zipped = std::memcmp(type, "zTXt", 4) == 0;
    const bool international = std::memcmp(type, "iTXt", 4) == 0;
    if (!plain && !zipped && !international) continue;
    ++chunks;
    stored += length;
    // Beyond a bound the rest are only counted.
    if (chunks > kMaxPngTextChunks || stored > bound || unpacked > bound || length == 0) continue;
    const unsigned char *text = bytes.at(data, length);
    if (!text) break;
    std::uint64_t start = 0;
    bool compressed = false;
    if (!textOf(text, length, international, zipped, &start, &compressed)) continue;
    unpacked += compressed ? unpackedBytes(text + start, length - start, bound - unpacked) : length - start;
  }
  if (chunks > kMaxPngTextChunks)
    return checkText("die Datei hat %1 Textblöcke (tEXt, zTXt, iTXt), gelesen werden höchstens %2")
        .arg(chunks)
        .arg(kMaxPngTextChunks);
  if (stored > bound)
    return checkText("die %1 Textblöcke der Datei belegen %2, gelesen werden höchstens %3")
        .arg(chunks)
        .arg(ByteCountText(stored))
        .arg(ByteCountText(bound));
  if (unpacked > bound)
    return checkText("die Texte der %1 Textblöcke der Datei ergeben entpackt mehr als %2")
        .arg(chunks)
        .arg(ByteCountText(bound));
  return QString();
}
