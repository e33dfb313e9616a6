#include "model/image_file_guard.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "model/jpeg_metadata_check.h"
#include "model/series_loading.h"
#include "model/text_utils.h"

namespace {

QString guardText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

// What the decoders of the current thread reported while a watched decode
// ran.
struct DecodeWatch {
  bool active = false;
  bool incomplete = false;
  QString message;
};
thread_local DecodeWatch t_Watch;

// The messages of a FreeImageMessageCapture of the current thread.
struct MessageCapture {
  bool active = false;
  QStringList messages;
};
thread_local MessageCapture t_Capture;

// Messages of FreeImage's decoders (libjpeg, libtiff, libpng, the plug-ins)
// that mean the data ended before the picture did.
bool reportsMissingData(const char *message) {
  static const QRegularExpression pattern(
      QStringLiteral("premature end|unexpected end|end of (file|data|stream)|truncat|read error|not enough data|"
                     "short read|ran out of data|incomplete"),
      QRegularExpression::CaseInsensitiveOption);
  return message != nullptr && pattern.match(QString::fromLatin1(message)).hasMatch();
}

void freeImageMessage(FREE_IMAGE_FORMAT format, const char *message) {
  std::printf("\n*** ");
  if (format != FIF_UNKNOWN) {
    const char *name = FreeImage_GetFormatFromFIF(format);
    std::printf("%s Format\n", name ? name : "");
  }
  std::printf("%s\n", message ? message : "");
  std::printf(" ***\n");
  std::fflush(stdout);
  if (t_Capture.active && message != nullptr && *message != '\0')
    t_Capture.messages << QString::fromLocal8Bit(message).trimmed();
  if (t_Watch.active && reportsMissingData(message)) {
    t_Watch.incomplete = true;
    if (t_Watch.message.isEmpty()) t_Watch.message = QString::fromLatin1(message).trimmed();
  }
}

unsigned be16(const QByteArray &b, int at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}
unsigned le16(const QByteArray &b, int at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
quint32 be32(const QByteArray &b, int at) { return (quint32(be16(b, at)) << 16) | be16(b, at + 2); }
quint32 le32(const QByteArray &b, int at) { return quint32(le16(b, at)) | (quint32(le16(b, at + 2)) << 16); }

// A size read from a header; sides beyond the int range count as the largest
// int (they are refused by the pixel limit anyway).
SImageHeader sized(double width, double height, int bits) {
  SImageHeader h;
  h.width = static_cast<int>(std::min(width, 2147483647.0));
  h.height = static_cast<int>(std::min(height, 2147483647.0));
  h.bitsPerPixel = bits;
  h.known = width > 0 && height > 0;
  return h;
}

// WBMP's multi-byte integers: 7 bits a byte, high bit set on all but the last.
bool readMultiByte(const QByteArray &b, int *at, double *value) {
  *value = 0;
  for (int n = 0; n < 5 && *at < b.size(); ++n) {
    const unsigned char c = static_cast<unsigned char>(b[(*at)++]);
    *value = *value * 128 + (c & 0x7F);
    if ((c & 0x80) == 0) return true;
  }
  return false;
}

// The size from the header of a format whose plug-in cannot load without
// pixels; unknown when the header cannot be read.
SImageHeader ownHeader(FREE_IMAGE_FORMAT fif, const QByteArray &b) {
  constexpr int kBits = 32;  // an upper bound for the bitmaps of these formats
  switch (fif) {
    case FIF_KOALA: return sized(320, 200, 24);
    case FIF_GIF:
      if (b.size() >= 10 && b.startsWith("GIF")) return sized(le16(b, 6), le16(b, 8), kBits);
      break;
    case FIF_SGI:
      if (b.size() >= 12) return sized(be16(b, 6), be16(b, 8), kBits);
      break;
    case FIF_DDS:
      if (b.size() >= 20 && b.startsWith("DDS ")) return sized(le32(b, 16), le32(b, 12), kBits);
      break;
    case FIF_MNG:
      if (b.size() >= 24 && b.mid(12, 4) == "MHDR") return sized(be32(b, 16), be32(b, 20), kBits);
      break;
    case FIF_J2K: {
      const int siz = b.indexOf(QByteArray("\xFF\x51", 2));
      if (siz >= 0 && b.size() >= siz + 22) {
        const double x = be32(b, siz + 6), y = be32(b, siz + 10), x0 = be32(b, siz + 14), y0 = be32(b, siz + 18);
        return sized(x - x0, y - y0, kBits);
      }
      break;
    }
    case FIF_JP2: {
      const int ihdr = b.indexOf("ihdr");
      if (ihdr >= 0 && b.size() >= ihdr + 12) return sized(be32(b, ihdr + 8), be32(b, ihdr + 4), kBits);
      break;
    }
    case FIF_IFF: {
      const int bmhd = b.indexOf("BMHD");
      if (bmhd >= 0 && b.size() >= bmhd + 12) return sized(be16(b, bmhd + 8), be16(b, bmhd + 10), kBits);
      break;
    }
    case FIF_WBMP: {
      int at = 0;
      double type = 0, fixed = 0, width = 0, height = 0;
      if (readMultiByte(b, &at, &type) && readMultiByte(b, &at, &fixed) && readMultiByte(b, &at, &width) &&
          readMultiByte(b, &at, &height))
        return sized(width, height, 8);
      break;
    }
    case FIF_PICT:
      // A 512-byte preamble, the picture's size, then its frame.
      if (b.size() >= 522) {
        const int top = static_cast<qint16>(be16(b, 514)), left = static_cast<qint16>(be16(b, 516));
        const int bottom = static_cast<qint16>(be16(b, 518)), right = static_cast<qint16>(be16(b, 520));
        return sized(right - left, bottom - top, kBits);
      }
      break;
    case FIF_XBM: {
      static const QRegularExpression width(QStringLiteral("#define\\s+\\S*width\\s+(\\d+)"));
      static const QRegularExpression height(QStringLiteral("#define\\s+\\S*height\\s+(\\d+)"));
      const QString text = QString::fromLatin1(b.left(1024));
      const QRegularExpressionMatch w = width.match(text), h = height.match(text);
      if (w.hasMatch() && h.hasMatch()) return sized(w.captured(1).toDouble(), h.captured(1).toDouble(), 1);
      break;
    }
    default: break;
  }
  return SImageHeader();
}

// How many times smaller than its decoded bitmap a sound file of the format
// can be at most (1: the format stores its pixels as they are); 0 when no
// bound can be given.
double largestCompression(FREE_IMAGE_FORMAT fif, const SImageHeader &h, const QByteArray &b) {
  switch (fif) {
    case FIF_PFM: return 1.0;
    case FIF_PBM:
    case FIF_PGM:
    case FIF_PPM:
    case FIF_PBMRAW:
    case FIF_PGMRAW:
    case FIF_PPMRAW:
      // One plug-in reads all of them; the magic says which. The plain
      // (text) kinds take at least a digit and a separator per sample.
      if (b.size() >= 2 && b[0] == 'P' && b[1] >= '4' && b[1] <= '6') return 1.0;
      return 2.0;
    case FIF_BMP:
      if (b.size() >= 34 && (le32(b, 14) == 12 || le32(b, 30) == 0 || le32(b, 30) == 3 || le32(b, 30) == 6))
        return 1.0;
      return 0.0;  // run-length data may end a picture early on purpose
    case FIF_TARGA:
      if (b.size() >= 3) {
        const int type = static_cast<unsigned char>(b[2]);
        if (type >= 1 && type <= 3) return 1.0;
        if (type >= 9 && type <= 11) return 128.0;
      }
      return 0.0;
    case FIF_HDR: return 1024.0;
    case FIF_PNG: return 2048.0;
    case FIF_JPEG: return 4096.0;
    default:
      // Bilevel pictures (fax coding) can shrink beyond any bound.
      return h.bitsPerPixel > 1 ? 65536.0 : 0.0;
  }
}

double bitmapBytes(const SImageHeader &h) {
  const double bits = h.bitsPerPixel > 0 ? h.bitsPerPixel : 32;
  const double pitch = std::ceil(static_cast<double>(h.width) * bits / 32.0) * 4.0;
  return pitch * h.height;
}

QString sizeText(const SImageHeader &h) { return QStringLiteral("%1 x %2").arg(h.width).arg(h.height); }

// Why FreeImage may not see the file at all: a JPEG whose metadata blocks
// do not fit their segments (FreeImage's readers follow their offsets
// unchecked). Empty otherwise.
QString metadataRefusal(FREE_IMAGE_FORMAT fif, const QString &path) {
  if (fif != FIF_JPEG) return QString();
  const QString damage = JpegFileMetadataDamage(path);
  if (damage.isEmpty()) return QString();
  return GetFileNameFromPath(path) + QStringLiteral(": ") + guardText("EXIF- oder IPTC-Daten sind beschädigt") +
         QStringLiteral(" (") + damage + QStringLiteral(")");
}

}  // namespace

void InstallFreeImageMessageHandler() {
  static std::once_flag once;
  std::call_once(once, [] { FreeImage_SetOutputMessage(freeImageMessage); });
}

FreeImageMessageCapture::FreeImageMessageCapture() {
  InstallFreeImageMessageHandler();
  t_Capture.active = true;
  t_Capture.messages.clear();
}

FreeImageMessageCapture::~FreeImageMessageCapture() {
  t_Capture.active = false;
  t_Capture.messages.clear();
}

QString FreeImageMessageCapture::messages() const { return t_Capture.messages.join(QStringLiteral("; ")); }

SImageHeader ReadImageHeader(int format, const QString &path) {
  if (format < 0 || format >= FreeImage_GetFIFCount()) return SImageHeader();
  const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
  if (!metadataRefusal(fif, path).isEmpty()) return SImageHeader();
  if (FreeImage_FIFSupportsNoPixels(fif)) {
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP *header = FreeImage_Load(fif, name.constData(), FIF_LOAD_NOPIXELS);
    if (!header) return SImageHeader();
    SImageHeader h = sized(FreeImage_GetWidth(header), FreeImage_GetHeight(header),
                           static_cast<int>(FreeImage_GetBPP(header)));
    FreeImage_Unload(header);
    return h;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return SImageHeader();
  return ownHeader(fif, file.read(4096));
}

QString ImageHeaderRefusal(int format, const QString &path) {
  InstallFreeImageMessageHandler();
  const QString name = GetFileNameFromPath(path);
  if (format >= 0 && format < FreeImage_GetFIFCount()) {
    const QString damaged = metadataRefusal(static_cast<FREE_IMAGE_FORMAT>(format), path);
    if (!damaged.isEmpty()) return damaged;
  }
  const SImageHeader h = ReadImageHeader(format, path);
  if (!h.known) {
    // A format whose plug-in reads headers gives no picture without one;
    // the others are left to their decoder.
    if (format >= 0 && format < FreeImage_GetFIFCount() &&
        FreeImage_FIFSupportsNoPixels(static_cast<FREE_IMAGE_FORMAT>(format)))
      return name + QStringLiteral(": ") + guardText("Datei ist kein Bild");
    return QString();
  }
  const double pixels = static_cast<double>(h.width) * static_cast<double>(h.height);
  if (pixels > static_cast<double>(kImageMaxPixels))
    return name + QStringLiteral(": ") +
           guardText("Bild mit %1 Pixeln ist zu groß (höchstens %2 Megapixel)")
               .arg(sizeText(h))
               .arg(static_cast<double>(kImageMaxPixels) / 1e6, 0, 'f', 0);
  float totalMB = 0.0f, availableMB = 0.0f;
  LoadMemoryStatus(&totalMB, &availableMB);
  // As the engine's memory query: never less than 1024 MB counts as free.
  availableMB = std::max(availableMB, 1024.0f);
  const double needMB = (bitmapBytes(h) + pixels * 6.0) / 1048576.0;
  if (needMB > static_cast<double>(availableMB))
    return name + QStringLiteral(": ") +
           guardText("Bild mit %1 Pixeln braucht %2 MB Speicher, verfügbar sind %3 MB")
               .arg(sizeText(h))
               .arg(needMB, 0, 'f', 0)
               .arg(static_cast<double>(availableMB), 0, 'f', 0);
  QFile file(path);
  const qint64 fileBytes = file.size();
  QByteArray head;
  if (file.open(QIODevice::ReadOnly)) head = file.read(64);
  const double ratio = largestCompression(static_cast<FREE_IMAGE_FORMAT>(format), h, head);
  const double payload = std::ceil(static_cast<double>(h.width) * h.bitsPerPixel / 8.0) * h.height;
  if (ratio > 0.0 && h.bitsPerPixel > 0 && static_cast<double>(fileBytes) * ratio < payload)
    return name + QStringLiteral(": ") +
           guardText("Datei ist unvollständig: %1 Bytes für ein Bild mit %2 Pixeln")
               .arg(fileBytes)
               .arg(sizeText(h));
  return QString();
}

FIBITMAP *LoadCheckedImage(int format, const QString &path, int flags, QString *refusal) {
  if (refusal) refusal->clear();
  if (format < 0 || format >= FreeImage_GetFIFCount()) return nullptr;
  const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
  const QByteArray name = QFile::encodeName(path);
  if ((flags & FIF_LOAD_NOPIXELS) != 0) {
    const QString damaged = metadataRefusal(fif, path);
    if (!damaged.isEmpty()) {
      std::printf("Image refused: %s\n", qPrintable(damaged));
      if (refusal) *refusal = damaged;
      return nullptr;
    }
    return FreeImage_Load(fif, name.constData(), flags);
  }
  const QString refused = ImageHeaderRefusal(format, path);
  if (!refused.isEmpty()) {
    std::printf("Image refused: %s\n", qPrintable(refused));
    if (refusal) *refusal = refused;
    return nullptr;
  }
  t_Watch = DecodeWatch();
  t_Watch.active = true;
  FIBITMAP *bitmap = FreeImage_Load(fif, name.constData(), flags);
  const DecodeWatch watched = t_Watch;
  t_Watch = DecodeWatch();
  if (bitmap && watched.incomplete) {
    FreeImage_Unload(bitmap);
    const QString text = GetFileNameFromPath(path) + QStringLiteral(": ") +
                         guardText("Datei ist unvollständig") + QStringLiteral(" (") + watched.message +
                         QStringLiteral(")");
    std::printf("Image refused: %s\n", qPrintable(text));
    if (refusal) *refusal = text;
    return nullptr;
  }
  return bitmap;
}
