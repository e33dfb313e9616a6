#include "model/result_writer.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/primitives/bitmap_transfer.h"
#include "model/crop_data.h"
#include "model/image_io.h"

namespace {

QString tr(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

struct FormatRow {
  EResultFormat format;
  const char *extension;
  int bits;
  FREE_IMAGE_FORMAT fif;
  bool metadata;
  bool thumbnail;
  const char *text;
};

constexpr FormatRow kFormats[] = {
    {EResultFormat::eTIF8, ".tif", 8, FIF_TIFF, true, true, "wird als 8-Bit .tif gespeichert."},
    {EResultFormat::ePNG8, ".pn8", 8, FIF_PNG, true, false, "wird als 8-Bit .png gespeichert."},
    {EResultFormat::eJPG, ".jpg", 8, FIF_JPEG, true, true, "wird als 8-Bit .jpg gespeichert."},
    {EResultFormat::eWEBP, ".webp", 8, FIF_WEBP, true, true, "wird als 8-Bit .webp gespeichert."},
    {EResultFormat::eTIFF16, ".tiff", 16, FIF_TIFF, true, true, "wird als 16-Bit .tiff gespeichert."},
    {EResultFormat::ePNG16, ".png", 16, FIF_PNG, true, false, "wird als 16-Bit .png gespeichert."},
    {EResultFormat::eJP2, ".jp2", 16, FIF_JP2, true, false, "wird als 16-Bit .jp2 gespeichert."},
    {EResultFormat::ePPM, ".ppm", 16, FIF_PPMRAW, false, false, "wird als 16-Bit .ppm gespeichert."},
    {EResultFormat::eHDR, ".hdr", 32, FIF_HDR, false, false, "wird als HDR .hdr gespeichert."},
    {EResultFormat::eEXR, ".exr", 32, FIF_EXR, false, false, "wird als OpenEXR .exr gespeichert."},
    {EResultFormat::eTIF32, ".tif32", 32, FIF_TIFF, true, false, "wird als 32-Bit .tif32 gespeichert."},
    {EResultFormat::ePFM, ".pfm", 32, FIF_PFM, false, false, "wird als 32-Bit .pfm gespeichert."},
};

const FormatRow *rowOf(EResultFormat format) {
  for (const FormatRow &row : kFormats)
    if (row.format == format) return &row;
  return nullptr;
}

void post(const SResultWriteHooks &hooks, const QString &text, int type, float progress) {
  if (hooks.report) hooks.report(text, type, progress);
}

// IPTC application record tags: dataset number of record 2 (0x02nn), which
// the IPTC block of a file stores.
void setIptcText(FIBITMAP *bitmap, const char *key, WORD id, const QByteArray &text) {
  FITAG *tag = FreeImage_CreateTag();
  if (tag == nullptr) return;
  const DWORD length = static_cast<DWORD>(text.size() + 1);
  FreeImage_SetTagType(tag, FIDT_ASCII);
  FreeImage_SetTagKey(tag, key);
  FreeImage_SetTagID(tag, id);
  FreeImage_SetTagLength(tag, length);
  FreeImage_SetTagCount(tag, length);
  FreeImage_SetTagValue(tag, text.constData());
  FreeImage_SetMetadata(FIMD_IPTC, bitmap, key, tag);
  FreeImage_DeleteTag(tag);
}

// The master bitmap for the metadata alone: its pixels are not decoded
// where the plug-in can skip them.
FIBITMAP *loadMaster(const QString &path) {
  if (path.isEmpty()) return nullptr;
  int format = freeImageGetFileType(path, 0);
  if (format < 0) format = freeImageGetFileTypeFromName(path);
  if (format < 0) return nullptr;
  const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
  int flags = fif == FIF_RAW ? RAW_PREVIEW : 0;
  if (FreeImage_FIFSupportsNoPixels(fif)) flags |= FIF_LOAD_NOPIXELS;
  FIBITMAP *master = freeImageLoad(format, path, flags);
  if (master != nullptr && MP_UI_GetLogOutput() == 1)
    std::printf("Load Master to CloneMetaData: %s\n", QFile::encodeName(path).constData());
  return master;
}

// Rows are stored bottom-up; progress about twenty times per image.
template <typename Fill>
void fillRows(FIBITMAP *bitmap, int height, const SResultWriteHooks &hooks, Fill fill) {
  const int every = height / 20 + 1;
  for (int i = 0; i < height; ++i) {
    fill(FreeImage_GetScanLine(bitmap, i), height - 1 - i);
    if (i % every == 0) post(hooks, QString(), 0, static_cast<float>(i) / static_cast<float>(height) * 0.5f);
  }
}

// Written beside the target under a hidden name and renamed over it, so no
// reader ever sees half a file and a failed write leaves the old file.
bool saveAtomically(FREE_IMAGE_FORMAT fif, FIBITMAP *bitmap, const QString &diskPath, int flags) {
  const QFileInfo info(diskPath);
  QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  if (!temp.open()) return false;
  temp.close();
  if (!FreeImage_Save(fif, bitmap, QFile::encodeName(temp.fileName()).constData(), flags)) return false;
  QFile::setPermissions(temp.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther);
  if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(diskPath).constData()) != 0)
    return false;
  temp.setAutoRemove(false);
  return true;
}

}  // namespace

EResultFormat ResultFormatForPath(const QString &path) {
  const QString lower = path.toLower();
  for (const FormatRow &row : kFormats)
    if (lower.endsWith(QLatin1String(row.extension))) return row.format;
  return EResultFormat::eNONE;
}

int ResultBitsPerChannel(EResultFormat format) {
  const FormatRow *row = rowOf(format);
  return row != nullptr ? row->bits : 0;
}

QString ResultFormatText(EResultFormat format) {
  const FormatRow *row = rowOf(format);
  return row != nullptr ? tr(row->text) : QString();
}

bool ResultFormatTakesMetadata(EResultFormat format) {
  const FormatRow *row = rowOf(format);
  return row != nullptr && row->metadata;
}

bool ResultFormatTakesThumbnail(EResultFormat format) {
  const FormatRow *row = rowOf(format);
  return row != nullptr && row->thumbnail;
}

QString ResultPathOnDisk(const QString &path) {
  if (path.endsWith(QLatin1String(".pn8"), Qt::CaseInsensitive)) return path.left(path.size() - 4) + ".png";
  if (path.endsWith(QLatin1String(".tif32"), Qt::CaseInsensitive)) return path.left(path.size() - 6) + ".tif";
  return path;
}

int ResultTiffFlags(int comboIndex) {
  switch (comboIndex) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return TIFF_DEFAULT;
  }
}

int ResultPngFlags(int comboIndex, bool interlace) {
  int flags = 0;
  switch (comboIndex) {
    case 0: flags = PNG_Z_NO_COMPRESSION; break;
    case 1: flags = PNG_Z_BEST_SPEED; break;
    case 2: flags = PNG_Z_DEFAULT_COMPRESSION; break;
    case 3: flags = PNG_Z_BEST_COMPRESSION; break;
    default: flags = 0; break;
  }
  return interlace ? flags | PNG_INTERLACED : flags;
}

int ResultJpegFlags(int qualityArgument, const SResultWriteOptions &options) {
  int quality = qualityArgument >= 1 && qualityArgument <= 99 ? qualityArgument : options.jpegQuality;
  quality = std::clamp(quality, 1, 100);
  if (options.jpegOptimize) quality |= JPEG_OPTIMIZE;
  if (options.jpegProgressive) quality |= JPEG_PROGRESSIVE;
  return quality;
}

int ResultWebpFlags(const SResultWriteOptions &options) {
  return options.webpLossless ? WEBP_LOSSLESS : std::clamp(options.webpQuality, 1, 100);
}

int ResultDotsPerMetre(int dpi) { return dpi > 0 ? static_cast<int>(dpi / 0.0254) : 11811; }

void TransferResultMetadata(FIBITMAP *master, FIBITMAP *target, int masterDpi) {
  if (master == nullptr || target == nullptr) return;
  FreeImage_CloneMetadata(target, master);
  // The pixels written are upright already: a copied turn would be applied
  // twice by viewers.
  FreeImage_SetMetadata(FIMD_EXIF_MAIN, target, "Orientation", nullptr);
  const FIICCPROFILE *profile = FreeImage_GetICCProfile(master);
  if (profile != nullptr && profile->data != nullptr && profile->size > 0) {
    FreeImage_DestroyICCProfile(target);
    FIICCPROFILE *copy = FreeImage_CreateICCProfile(target, profile->data, profile->size);
    if (copy != nullptr) copy->flags = profile->flags;
    if (MP_UI_GetLogOutput() == 1) std::printf("ICC Profile cloned of size: %ld\n", static_cast<long>(profile->size));
  }
  const unsigned dpm = static_cast<unsigned>(ResultDotsPerMetre(masterDpi));
  FreeImage_SetDotsPerMeterX(target, dpm);
  FreeImage_SetDotsPerMeterY(target, dpm);
  const QString name = QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD");
  setIptcText(target, "OriginatingProgram", 0x0241, name.toLocal8Bit());
  setIptcText(target, "ProgramVersion", 0x0246,
              QStringLiteral("%1 %2").arg(name, QCoreApplication::translate("Program", "V10.31.03926")).toLocal8Bit());
}

bool WriteResultImage(const SResultWriteRequest &request, const SResultWriteOptions &options,
                      const SResultWriteHooks &hooks) {
  MP_ClearBuffer();
  const QString &path = request.path;
  const EResultFormat format = ResultFormatForPath(path);
  const FormatRow *row = rowOf(format);
  const QString fileError = tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                            tr("konnte nicht erstellt werden");
  if (row == nullptr) {
    post(hooks, tr("Dateiformat wird nicht unterstützt:") + QLatin1Char(' ') + path, 2, 1.0f);
    return false;
  }
  if (request.image == nullptr || request.width < 1 || request.height < 1) {
    post(hooks, fileError, 2, 1.0f);
    return false;
  }

  SPreparedImage prepared;
  if (request.crop != nullptr) {
    prepared = PrepareWrittenImage(request.image, request.width, request.height, *request.crop, hooks.paintSubtitle);
    if (!prepared.error.isEmpty()) {
      post(hooks, prepared.error, 2, 1.0f);
      return false;
    }
  } else {
    if (MP_UI_GetLogOutput() == 1) std::printf("CropData=NULL\n");
    prepared.image = request.image;
    prepared.width = request.width;
    prepared.height = request.height;
  }
  const unsigned short *image = prepared.image;
  const int width = prepared.width, height = prepared.height;

  struct Unload {
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
  };
  std::unique_ptr<FIBITMAP, Unload> master(row->metadata ? loadMaster(request.masterPath) : nullptr);

  const FREE_IMAGE_TYPE type = row->bits == 8 ? FIT_BITMAP : row->bits == 16 ? FIT_RGB16 : FIT_RGBF;
  const int bytesPerPixel = row->bits == 8 ? 3 : row->bits == 16 ? 6 : 12;
  size_t bytes = 0;
  std::unique_ptr<FIBITMAP, Unload> bitmap;
  // A size beyond what the engine ever allocates is refused before FreeImage
  // tries it.
  if (MP_PixelBytes(width, height, bytesPerPixel, &bytes) && bytes <= MP_MAX_ALLOCATION)
    bitmap.reset(FreeImage_AllocateT(type, width, height, row->bits == 8 ? 24 : 0));
  if (!bitmap) {
    post(hooks, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
    return false;
  }

  if (row->bits == 8) {
    fillRows(bitmap.get(), height, hooks, [&](BYTE *line, int y) {
      const unsigned short *src = image + static_cast<size_t>(y) * width * 3;
      for (int x = 0; x < width; ++x, line += 3, src += 3) {
        line[FI_RGBA_RED] = static_cast<BYTE>(src[0] >> 8);
        line[FI_RGBA_GREEN] = static_cast<BYTE>(src[1] >> 8);
        line[FI_RGBA_BLUE] = static_cast<BYTE>(src[2] >> 8);
      }
    });
  } else if (row->bits == 16) {
    fillRows(bitmap.get(), height, hooks, [&](BYTE *line, int y) {
      const unsigned short *src = image + static_cast<size_t>(y) * width * 3;
      auto *pixels = reinterpret_cast<FIRGB16 *>(line);
      for (int x = 0; x < width; ++x, src += 3) {
        pixels[x].red = src[0];
        pixels[x].green = src[1];
        pixels[x].blue = src[2];
      }
    });
  } else {
    const bool fromHdr = request.crop == nullptr && request.hdrSourceAllowed;
    bool filled = false;
    if (fromHdr && request.floatImage != nullptr) {
      std::printf("--> 32bit image from prepared buffer \r\n");
      MP_FloatToFreeImageRGBF(width, height, bitmap.get(), request.floatImage);
      filled = true;
    } else if (fromHdr && hooks.fuseHdr) {
      std::printf("--> 32bit image from HDR fusion \r\n");
      filled = hooks.fuseHdr(bitmap.get());
    }
    if (!filled) {
      std::printf("--> 32bit image from 16bit image \r\n");
      MP_RGB48ToFreeImageRGBF(width, height, bitmap.get(), image);
    }
    std::fflush(stdout);
  }
  post(hooks, path + QLatin1Char(' ') + tr(row->text), 0, 0.5f);

  if (master) TransferResultMetadata(master.get(), bitmap.get(), options.masterDpi);
  if (row->thumbnail) {
    if (FIBITMAP *thumbnail = FreeImage_MakeThumbnail(bitmap.get(), 100, TRUE)) {
      FreeImage_SetThumbnail(bitmap.get(), thumbnail);
      FreeImage_Unload(thumbnail);
    }
  }

  int flags = 0;
  switch (format) {
    case EResultFormat::eTIF8:
    case EResultFormat::eTIFF16:
    case EResultFormat::eTIF32: flags = ResultTiffFlags(options.tiffCompression); break;
    case EResultFormat::ePNG8:
      flags = MP_UI_GetThumbnailRun() != 0 ? PNG_Z_NO_COMPRESSION
                                           : ResultPngFlags(options.pngCompression, options.pngInterlace);
      break;
    case EResultFormat::ePNG16: flags = ResultPngFlags(options.pngCompression, options.pngInterlace); break;
    case EResultFormat::eJPG: flags = ResultJpegFlags(request.jpegQuality, options); break;
    case EResultFormat::eWEBP: flags = ResultWebpFlags(options); break;
    case EResultFormat::eEXR: flags = EXR_NONE; break;
    default: flags = 0; break;
  }
  const bool written = saveAtomically(row->fif, bitmap.get(), ResultPathOnDisk(path), flags);
  bitmap.reset();
  if (written)
    post(hooks, tr("Speichern erfolgreich"), 0, 1.0f);
  else
    post(hooks, fileError, 2, -1.0f);
  return written;
}
