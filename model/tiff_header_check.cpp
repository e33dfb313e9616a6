#include "model/tiff_header_check.h"

#include <tiffio.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>

#include "model/decoder_messages.h"
#include "model/exr_header_check.h"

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

QString tileDamage(const BlockRead &read, qint64 size) {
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
