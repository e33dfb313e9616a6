#include "model/image_file_guard.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <mutex>

#include "model/decoder_messages.h"
#include "model/exr_header_check.h"
#include "model/jpeg_metadata_check.h"
#include "model/png_header_check.h"
#include "model/psd_header_check.h"
#include "model/tiff_header_check.h"
#include "model/series_loading.h"
#include "model/text_utils.h"

namespace {

QString guardText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

// What the decoders of the current thread reported while a watched decode
// ran.
struct DecodeWatch {
  bool active = false;
  bool incomplete = false;
  QString message;   // the first report of missing data
  QStringList said;  // everything the decoders reported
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
  // Kept in the photographer's language: the refusals quote them.
  if (t_Capture.active && message != nullptr && *message != '\0')
    t_Capture.messages << DecoderMessageText(QString::fromLocal8Bit(message));
  if (t_Watch.active && message != nullptr && *message != '\0')
    t_Watch.said << DecoderMessageText(QString::fromLocal8Bit(message));
  if (t_Watch.active && reportsMissingData(message)) {
    t_Watch.incomplete = true;
    if (t_Watch.message.isEmpty()) t_Watch.message = DecoderMessageText(QString::fromLatin1(message));
  }
}

// libtiff's messages about the files FreeImage reads and writes through it
// (its complaint about each EXIF tag FreeImage's writer asks it for, the
// program's own tags among them, came for every tag of every save) go
// where the program's other log lines go, each kind of message once: the
// first one of a module and text pattern tells what a later one would.
constexpr int kMaxLibtiffKinds = 512;

void libtiffMessage(const char *kind, const char *module, const char *format, va_list args) {
  static std::mutex mutex;
  static QSet<QByteArray> said;
  const QByteArray key = QByteArray(kind) + '\0' + QByteArray(module ? module : "") + '\0' + QByteArray(format ? format : "");
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (said.contains(key) || said.size() > kMaxLibtiffKinds) return;
    said.insert(key);
    if (said.size() > kMaxLibtiffKinds) {
      std::printf("libtiff: further messages are not shown\n");
      std::fflush(stdout);
      return;
    }
  }
  char text[1024];
  std::vsnprintf(text, sizeof text, format ? format : "", args);
  std::printf("%s%s%s: %s\n", kind, module ? " " : "", module ? module : "", text);
  std::fflush(stdout);
}
void libtiffError(const char *module, const char *format, va_list args) {
  libtiffMessage("libtiff error", module, format, args);
}
void libtiffWarning(const char *module, const char *format, va_list args) {
  libtiffMessage("libtiff warning", module, format, args);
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
    case FIF_J2K:
    case FIF_JP2:
    case FIF_JXR:
    case FIF_WEBP:
      // Wavelet, transform and lossless predictive coding shrink an even
      // picture beyond any bound: a sound file of a few kilobytes can hold
      // hundreds of megapixels. Such a picture is weighed by its memory.
      return 0.0;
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

// The memory a decode may take, and what bounds it.
struct SMemoryAtHand {
  double atHandMB = 0.0;  // what a decode may take
  double freeMB = 0.0;    // what the system has free
  double limitMB = -1.0;  // the process's address-space limit; negative: none
  double mappedMB = 0.0;  // what the process has mapped of it
  // The limit, not the system, leaves too little.
  bool limitBinds() const { return limitMB >= 0.0 && limitMB - mappedMB < std::max(freeMB, 1024.0); }
};

// What the system has free (never less than 1024 MB counts, as for the
// engine), but no more than the process may still map under its
// address-space limit (ulimit -v), where an allocation fails whatever the
// system has free.
SMemoryAtHand memoryAtHand() {
  SMemoryAtHand m;
  float totalMB = 0.0f, availableMB = 0.0f;
  LoadMemoryStatus(&totalMB, &availableMB);
  m.freeMB = static_cast<double>(availableMB);
  m.atHandMB = std::max(m.freeMB, 1024.0);
  struct rlimit limit {};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
      unsigned long long pages = 0;
      if (std::fscanf(statm, "%llu", &pages) == 1)
        m.mappedMB = static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
      std::fclose(statm);
    }
    m.limitMB = static_cast<double>(limit.rlim_cur) / 1048576.0;
    m.atHandMB = std::min(m.atHandMB, std::max(0.0, m.limitMB - m.mappedMB));
  }
  return m;
}

double memoryAtHandMB() { return memoryAtHand().atHandMB; }

QString tooManyPixels(const QString &name, const QString &size) {
  return name + QStringLiteral(": ") +
         guardText("Bild mit %1 Pixeln ist zu groß (höchstens %2 Megapixel)")
             .arg(size)
             .arg(static_cast<double>(kImageMaxPixels) / 1e6, 0, 'f', 0);
}

// A decode that ended with `cause` (a decoder's words, the memory).
QString unreadable(const QString &path, const QString &cause) {
  return GetFileNameFromPath(path) + QStringLiteral(": ") + guardText("Datei konnte nicht gelesen werden") +
         QStringLiteral(" (") + cause + QStringLiteral(")");
}

QString tooLargeForMemory(const QString &name, const QString &size, double needMB, double atHandMB) {
  return name + QStringLiteral(": ") +
         guardText("Bild mit %1 Pixeln ist zu groß für den Speicher: es braucht %2 MB, verfügbar sind %3 MB")
             .arg(size)
             .arg(needMB, 0, 'f', 0)
             .arg(atHandMB, 0, 'f', 0);
}

// The refusal of a picture of `size` that needs `needMB` when less is at
// hand. Under an address-space limit that the program's own memory has
// mostly used up, a small picture is not too large: the memory is taken,
// and the refusal says so with the program's figures.
QString memoryRefusal(const QString &path, const QString &size, double needMB) {
  const SMemoryAtHand m = memoryAtHand();
  if (m.limitBinds() && m.mappedMB > needMB) return unreadable(path, OutOfMemoryCause(needMB * 1048576.0));
  return tooLargeForMemory(GetFileNameFromPath(path), size, needMB, m.atHandMB);
}

// Why FreeImage may not see the file at all: a JPEG or WebP file, or a JPEG
// embedded in a camera's raw file, whose
// metadata blocks do not fit their segments or whose EXIF entries name the
// same bytes over and over (FreeImage's readers follow their offsets
// unchecked and copy every value), a Photoshop file whose sections or resources claim more bytes
// than it holds (FreeImage allocates them at the stated length), a TIFF file
// whose tiles are larger than its picture (the reader allocates a tile at
// the stated size), an OpenEXR file whose header is cut or does not add up
// (OpenEXR's reader can loop forever on it or allocate what a damaged
// header claims), one cut inside its pixel blocks, or one whose reader
// alone would take more memory than there is (OpenEXR allocates its line
// or tile buffers when it opens the file, before any pixel), or a PNG file
// whose text chunks are beyond number or size (libpng unpacks each, FreeImage
// copies each). Empty otherwise; `exr` receives the OpenEXR walk.
QString structureRefusal(FREE_IMAGE_FORMAT fif, const QString &path, SExrHeaderWalk *exr = nullptr) {
  QString damage, what;
  if (fif == FIF_JPEG || fif == FIF_WEBP) {
    damage = fif == FIF_JPEG ? JpegFileMetadataDamage(path) : WebpFileExifDamage(path);
    what = guardText("EXIF- oder IPTC-Daten sind beschädigt");
  } else if (fif == FIF_RAW) {
    // The raw decoder hands a preview JPEG of the file to FreeImage's JPEG
    // reader (for its pixels or, with any other load, for the file's
    // metadata); which one depends on the camera, so every one is weighed.
    damage = EmbeddedJpegFileMetadataDamage(path);
    what = guardText("EXIF- oder IPTC-Daten sind beschädigt");
  } else if (fif == FIF_EXR) {
    const SExrHeaderWalk walk = WalkExrFileHeader(path);
    if (exr) *exr = walk;
    damage = walk.damage;
    what = walk.incomplete ? guardText("OpenEXR-Datei ist unvollständig") : guardText("OpenEXR-Dateikopf ist beschädigt");
    if (damage.isEmpty()) {
      const double needMB = walk.readerBytes / 1048576.0;
      if (needMB > memoryAtHandMB())
        return memoryRefusal(path, QStringLiteral("%1 x %2").arg(walk.width).arg(walk.height), needMB);
    }
  } else if (fif == FIF_PSD) {
    const SPsdHeaderWalk walk = WalkPsdFileHeader(path);
    damage = walk.damage;
    what = walk.incomplete  ? guardText("Photoshop-Datei ist unvollständig")
           : walk.imageData ? guardText("Photoshop-Bilddaten sind beschädigt")
                            : guardText("Photoshop-Dateikopf ist beschädigt");
  } else if (fif == FIF_TIFF) {
    damage = TiffFileTileDamage(path);
    what = guardText("TIFF-Dateikopf ist beschädigt");
  } else if (fif == FIF_PNG) {
    damage = PngFileTextDamage(path);
    what = guardText("PNG-Textdaten sind zu umfangreich");
  }
  if (damage.isEmpty()) return QString();
  return GetFileNameFromPath(path) + QStringLiteral(": ") + what + QStringLiteral(" (") + damage +
         QStringLiteral(")");
}

// FreeImage's reading of a file through stdio, except that a read the file
// cannot fill leaves zeros in the rest of the caller's buffer: some
// plug-ins read a block past the end of a damaged file and go on with what
// their buffer held before (the Targa reader's extension area).
unsigned DLL_CALLCONV zeroFilledRead(void *buffer, unsigned size, unsigned count, fi_handle handle) {
  const size_t read = std::fread(buffer, size, count, static_cast<std::FILE *>(handle));
  if (read < count && size > 0) std::memset(static_cast<char *>(buffer) + read * size, 0, (count - read) * size);
  return static_cast<unsigned>(read);
}
unsigned DLL_CALLCONV noWrite(void *, unsigned, unsigned, fi_handle) { return 0; }
int DLL_CALLCONV stdioSeek(fi_handle handle, long offset, int origin) {
  return std::fseek(static_cast<std::FILE *>(handle), offset, origin);
}
long DLL_CALLCONV stdioTell(fi_handle handle) { return std::ftell(static_cast<std::FILE *>(handle)); }

// Decodes through FreeImage. An allocation that fails inside a decoder
// (OpenEXR and libraw throw, and FreeImage lets it pass) ends that decode
// only: null, with the cause in `failure`.
FIBITMAP *loadFile(FREE_IMAGE_FORMAT fif, const QString &path, int flags, QString *failure = nullptr) {
  std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
  if (!file) return nullptr;
  FreeImageIO io{zeroFilledRead, noWrite, stdioSeek, stdioTell};
  FIBITMAP *bitmap = nullptr;
  try {
    bitmap = FreeImage_LoadFromHandle(fif, &io, static_cast<fi_handle>(file), flags);
  } catch (const std::bad_alloc &) {
    bitmap = nullptr;
    if (failure) *failure = OutOfMemoryCause();
  } catch (const std::exception &error) {
    bitmap = nullptr;
    if (failure) *failure = QString::fromLocal8Bit(error.what());
  }
  std::fclose(file);
  return bitmap;
}

// The size the header claims, read without pixels where the plug-in can,
// without the structure check.
SImageHeader headerOf(FREE_IMAGE_FORMAT fif, const QString &path, QString *failure = nullptr) {
  if (FreeImage_FIFSupportsNoPixels(fif)) {
    FIBITMAP *header = loadFile(fif, path, FIF_LOAD_NOPIXELS, failure);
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

// While it lives, what FreeImage's decoders report on this thread is kept.
class Watched {
 public:
  Watched() {
    InstallFreeImageMessageHandler();
    t_Watch = DecodeWatch();
    t_Watch.active = true;
  }
  ~Watched() { t_Watch = DecodeWatch(); }
  Watched(const Watched &) = delete;
  Watched &operator=(const Watched &) = delete;
  const DecodeWatch &seen() const { return t_Watch; }
  // The decoders' words, " (...)" for a message; empty when they said nothing.
  QString reason() const {
    return t_Watch.said.isEmpty() ? QString()
                                  : QStringLiteral(" (") + t_Watch.said.join(QStringLiteral("; ")) + QStringLiteral(")");
  }
};

}  // namespace

QString OutOfMemoryCause(double neededBytes) {
  const SMemoryAtHand m = memoryAtHand();
  QStringList figures;
  if (neededBytes > 0.0)
    figures << guardText("gebraucht werden %1").arg(ByteCountText(static_cast<quint64>(std::ceil(neededBytes))));
  if (m.limitBinds())
    figures << guardText("das Programm belegt schon %1 MB der %2 MB, die es belegen darf")
                   .arg(m.mappedMB, 0, 'f', 0)
                   .arg(m.limitMB, 0, 'f', 0);
  else
    figures << guardText("frei sind %1 MB").arg(m.freeMB, 0, 'f', 0);
  return guardText("nicht genug Arbeitsspeicher") + QStringLiteral(": ") + figures.join(QStringLiteral(", "));
}

QString UnreadableRefusal(const QString &path, const QString &cause) { return unreadable(path, cause); }

double BitmapCopyBytes(FIBITMAP *bitmap, double width, double height, unsigned bitsPerPixel) {
  double bytes = std::ceil(width * bitsPerPixel / 32.0) * 4.0 * height;
  if (!bitmap) return bytes;
  for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
    FITAG *tag = nullptr;
    FIMETADATA *found = FreeImage_FindFirstMetadata(static_cast<FREE_IMAGE_MDMODEL>(model), bitmap, &tag);
    if (!found) continue;
    do {
      if (tag) bytes += static_cast<double>(FreeImage_GetTagLength(tag));
    } while (FreeImage_FindNextMetadata(found, &tag));
    FreeImage_FindCloseMetadata(found);
  }
  return bytes;
}

QString OutOfMemoryRefusal(const QString &path, double neededBytes) {
  return unreadable(path, OutOfMemoryCause(neededBytes));
}

void InstallFreeImageMessageHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    FreeImage_SetOutputMessage(freeImageMessage);
    TIFFSetErrorHandler(libtiffError);
    TIFFSetWarningHandler(libtiffWarning);
  });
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
  if (!structureRefusal(fif, path).isEmpty()) return SImageHeader();
  return headerOf(fif, path);
}

QString ImageHeaderRefusal(int format, const QString &path) {
  InstallFreeImageMessageHandler();
  const QString name = GetFileNameFromPath(path);
  if (format < 0 || format >= FreeImage_GetFIFCount()) return QString();
  const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
  SExrHeaderWalk exr;
  const QString damaged = structureRefusal(fif, path, &exr);
  if (!damaged.isEmpty()) return damaged;
  const double atHandMB = memoryAtHandMB();
  // OpenEXR's reader allocates its buffers when FreeImage opens the file
  // for the header: the whole load is weighed before that.
  if (fif == FIF_EXR && exr.width > 0) {
    const double pixels = static_cast<double>(exr.width) * static_cast<double>(exr.height);
    const QString size = QStringLiteral("%1 x %2").arg(exr.width).arg(exr.height);
    if (pixels > static_cast<double>(kImageMaxPixels)) return tooManyPixels(name, size);
    // FreeImage's largest bitmap of an OpenEXR file (four floats a pixel)
    // and the RGB48 copy.
    const double needMB = (exr.readerBytes + pixels * 16.0 + pixels * 6.0) / 1048576.0;
    if (needMB > atHandMB) return memoryRefusal(path, size, needMB);
  }
  SImageHeader h;
  QString said, failure;
  {
    const Watched watch;
    h = headerOf(fif, path, &failure);
    said = watch.reason();
  }
  if (!failure.isEmpty()) return unreadable(path, failure);
  if (!h.known) {
    // A format whose plug-in reads headers gives no picture without one;
    // the others are left to their decoder.
    if (FreeImage_FIFSupportsNoPixels(fif)) return name + QStringLiteral(": ") + guardText("Datei ist kein Bild") + said;
    return QString();
  }
  const double pixels = static_cast<double>(h.width) * static_cast<double>(h.height);
  if (pixels > static_cast<double>(kImageMaxPixels)) return tooManyPixels(name, sizeText(h));
  // The decoded bitmap, its RGB48 copy and what the decoder keeps besides
  // (OpenJPEG decodes into four bytes a sample, four samples a pixel; OpenEXR
  // its line or tile buffers).
  double decoderBytes = fif == FIF_J2K || fif == FIF_JP2 ? pixels * 16.0 : 0.0;
  if (fif == FIF_EXR) decoderBytes = exr.readerBytes;
  const double needMB = (bitmapBytes(h) + pixels * 6.0 + decoderBytes) / 1048576.0;
  if (needMB > atHandMB) return memoryRefusal(path, sizeText(h), needMB);
  QFile file(path);
  const qint64 fileBytes = file.size();
  QByteArray head;
  if (file.open(QIODevice::ReadOnly)) head = file.read(64);
  const double ratio = largestCompression(fif, h, head);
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
  const auto refuse = [&](const QString &text) -> FIBITMAP * {
    std::printf("Image refused: %s\n", qPrintable(text));
    if (refusal) *refusal = text;
    return nullptr;
  };
  const QString refused =
      (flags & FIF_LOAD_NOPIXELS) != 0 ? structureRefusal(fif, path) : ImageHeaderRefusal(format, path);
  if (!refused.isEmpty()) return refuse(refused);
  const Watched watch;
  QString failure;
  FIBITMAP *bitmap = loadFile(fif, path, flags, &failure);
  if (!failure.isEmpty()) return refuse(unreadable(path, failure));
  const DecodeWatch &watched = watch.seen();
  if (bitmap && watched.incomplete) {
    FreeImage_Unload(bitmap);
    return refuse(GetFileNameFromPath(path) + QStringLiteral(": ") + guardText("Datei ist unvollständig") +
                  QStringLiteral(" (") + watched.message + QStringLiteral(")"));
  }
  // A decoder that gave up says why (OpenEXR's exceptions, libtiff's
  // complaints): that reason is the refusal.
  if (!bitmap && !watched.said.isEmpty())
    return refuse(GetFileNameFromPath(path) + QStringLiteral(": ") + guardText("Datei konnte nicht gelesen werden") +
                  watch.reason());
  return bitmap;
}
