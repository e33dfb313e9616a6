#include "model/result_writer.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/primitives/bitmap_transfer.h"
#include "engine/primitives/rgb48_rows.h"
#include "model/crop_data.h"
#include "model/image_io.h"
#include "model/image_metadata.h"

namespace {

QString windowText(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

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
    {EResultFormat::eTIF8, ".tif", 8, FIF_TIFF, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {EResultFormat::ePNG8, ".pn8", 8, FIF_PNG, true, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {EResultFormat::eJPG, ".jpg", 8, FIF_JPEG, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {EResultFormat::eWEBP, ".webp", 8, FIF_WEBP, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .webp gespeichert.")},
    {EResultFormat::eTIFF16, ".tiff", 16, FIF_TIFF, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {EResultFormat::ePNG16, ".png", 16, FIF_PNG, true, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {EResultFormat::eJP2, ".jp2", 16, FIF_JP2, true, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {EResultFormat::ePPM, ".ppm", 16, FIF_PPMRAW, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {EResultFormat::eHDR, ".hdr", 32, FIF_HDR, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {EResultFormat::eEXR, ".exr", 32, FIF_EXR, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {EResultFormat::eTIF32, ".tif32", 32, FIF_TIFF, true, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {EResultFormat::ePFM, ".pfm", 32, FIF_PFM, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

const FormatRow *rowOf(EResultFormat format) {
  for (const FormatRow &row : kFormats)
    if (row.format == format) return &row;
  return nullptr;
}

void post(const SResultWriteHooks &hooks, const QString &text, int type, float progress) {
  if (hooks.report) hooks.report(text, type, progress);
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

// Runs the job over `rows` rows in `bands` bands on the worker pool. A save
// is no computation to cancel: when the pool starts nothing because the
// engine's cancel flag is up, the rows are done on this thread instead of
// writing a picture left unfilled.
void runRows(TaskFunc func, TaskFuncParams tp, int rows, int bands) {
  MP_RunBands(func, tp, rows, bands);
  if (MP_KernelRunWasCancelled()) {
    tp.firstRow = 0;
    tp.endRow = rows;
    func(tp);
  }
}

// Conversion of the RGB48 image into the 8- or 16-bit bitmap: scan line i
// (rows are stored bottom-up) receives image row height - 1 - i. 8 bits keep
// the high byte of each sample (truncated), 16 bits the sample itself.
struct FillJob {
  const unsigned short *image;
  FIBITMAP *bitmap;
  int width;
  int height;
  int first;  // first scan line of the current chunk
  bool eightBit;
};

void fillJob(TaskFuncParams tp) {
  const FillJob &c = *static_cast<const FillJob *>(tp.context);
  for (int i = c.first + tp.firstRow; i < c.first + tp.endRow; ++i) {
    BYTE *line = FreeImage_GetScanLine(c.bitmap, i);
    const unsigned short *src = c.image + static_cast<size_t>(c.height - 1 - i) * c.width * 3;
    // The bytes that pad a scan line to whole words are written too.
    const size_t used = static_cast<size_t>(c.width) * (c.eightBit ? 3 : 6);
    std::memset(line + used, 0, FreeImage_GetPitch(c.bitmap) - used);
    if (c.eightBit)
      MP_RGB48RowToBGR8(src, line, c.width);
    else  // FreeImage's 48-bit pixels are red, green, blue as in the image
      std::memcpy(line, src, used);
  }
}

// Posts the progress of every (height / 20 + 1)-th scan line, about twenty
// per image. The scan lines are filled on the worker pool in four runs; each
// run is cut into several bands per worker, so a worker that the system
// keeps waiting holds up little of it. After each run the posts of the scan
// lines it filled follow in order.
void fillBitmap(FIBITMAP *bitmap, const unsigned short *image, int width, int height, bool eightBit,
                const SResultWriteHooks &hooks) {
  const int every = height / 20 + 1;
  const int run = std::max(every, (height + 3) / 4);
  const int bands = 4 * std::max(1, MP_UI_GetThreadCount());
  FillJob job{image, bitmap, width, height, 0, eightBit};
  TaskFuncParams tp{};
  tp.context = &job;
  int next = 0;  // the next scan line whose progress is due
  for (job.first = 0; job.first < height; job.first += run) {
    const int end = std::min(height, job.first + run);
    runRows(fillJob, tp, end - job.first, bands);
    for (; next < end; next += every)
      post(hooks, QString(), 0, static_cast<float>(next) / static_cast<float>(height) * 0.5f);
  }
}

// A standard 8-bit thumbnail with the largest side 100 (never enlarged):
// each of its pixels averages an 8 x 8 grid of samples spread over its part
// of the image, so a 24-MP image costs a few hundred thousand scattered
// reads, shared out over the worker pool by thumbnail rows.
constexpr int kThumbnailGrid = 8;

struct ThumbnailJob {
  const unsigned short *image;
  int width;
  int height;
  FIBITMAP *thumbnail;
  std::vector<int> columns;  // kThumbnailGrid image columns per thumbnail column
  std::vector<int> rows;     // kThumbnailGrid image rows per thumbnail row
};

void thumbnailJob(TaskFuncParams tp) {
  const ThumbnailJob &c = *static_cast<const ThumbnailJob *>(tp.context);
  const int tw = static_cast<int>(FreeImage_GetWidth(c.thumbnail));
  const int th = static_cast<int>(FreeImage_GetHeight(c.thumbnail));
  for (int ty = tp.firstRow; ty < tp.endRow; ++ty) {
    BYTE *line = FreeImage_GetScanLine(c.thumbnail, th - 1 - ty);
    for (int tx = 0; tx < tw; ++tx, line += 3) {
      unsigned long long sum[3] = {0, 0, 0};
      for (int j = 0; j < kThumbnailGrid; ++j) {
        const unsigned short *imageRow = c.image + static_cast<size_t>(c.rows[ty * kThumbnailGrid + j]) * c.width * 3;
        for (int i = 0; i < kThumbnailGrid; ++i) {
          const unsigned short *p = imageRow + static_cast<size_t>(c.columns[tx * kThumbnailGrid + i]) * 3;
          sum[0] += p[0];
          sum[1] += p[1];
          sum[2] += p[2];
        }
      }
      constexpr unsigned kSamples = kThumbnailGrid * kThumbnailGrid;
      line[FI_RGBA_RED] = static_cast<BYTE>((sum[0] / kSamples) >> 8);
      line[FI_RGBA_GREEN] = static_cast<BYTE>((sum[1] / kSamples) >> 8);
      line[FI_RGBA_BLUE] = static_cast<BYTE>((sum[2] / kSamples) >> 8);
    }
  }
}

FIBITMAP *makeThumbnail(const unsigned short *image, int width, int height) {
  int tw = width, th = height;
  if (width > 100 || height > 100) {
    if (width > height) {
      tw = 100;
      th = std::max(1, static_cast<int>(height * 100.0 / width + 0.5));
    } else {
      th = 100;
      tw = std::max(1, static_cast<int>(width * 100.0 / height + 0.5));
    }
  }
  FIBITMAP *thumbnail = FreeImage_Allocate(tw, th, 24);
  if (thumbnail == nullptr) return nullptr;
  ThumbnailJob job{image, width, height, thumbnail, {}, {}};
  // Sample k of thumbnail column t lies at (t + (k + 0.5) / grid) * scale.
  auto spread = [](int count, int extent, std::vector<int> &to) {
    const double scale = static_cast<double>(extent) / count;
    to.resize(static_cast<size_t>(count) * kThumbnailGrid);
    for (int t = 0; t < count; ++t)
      for (int k = 0; k < kThumbnailGrid; ++k)
        to[t * kThumbnailGrid + k] =
            std::min(extent - 1, static_cast<int>((t + (k + 0.5) / kThumbnailGrid) * scale));
  };
  spread(tw, width, job.columns);
  spread(th, height, job.rows);
  TaskFuncParams tp{};
  tp.context = &job;
  runRows(thumbnailJob, tp, th, std::min(th, 2 * std::max(1, MP_UI_GetThreadCount())));
  return thumbnail;
}

// The pages of a large block are handed back to the system from the worker
// pool before the block is freed: the pool's workers together release a few
// hundred megabytes in a fraction of the time one thread takes to unmap them
// in free(). Only whole pages inside the block are given back, so the
// allocator's own bookkeeping around it stays as it was.
struct ReleaseJob {
  char *first = nullptr;  // first whole page of the block
  size_t group = 0;       // bytes per task range unit
  size_t units = 0;
  size_t lastBytes = 0;   // bytes of the last unit
};

void releaseJob(TaskFuncParams tp) {
#if defined(__linux__)
  const ReleaseJob &c = *static_cast<const ReleaseJob *>(tp.context);
  const size_t begin = static_cast<size_t>(tp.firstRow), end = static_cast<size_t>(tp.endRow);
  const size_t bytes = (end - begin) * c.group - (end == c.units ? c.group - c.lastBytes : 0);
  madvise(c.first + begin * c.group, bytes, MADV_DONTNEED);
#else
  (void)tp;
#endif
}

// The bitmap being written: FreeImage's header around pixel memory of our
// own, which the conversion fills once (FreeImage's own allocation would
// clear the whole picture first).
struct OutputBitmap {
  FIBITMAP *bitmap = nullptr;
  void *bits = nullptr;
  size_t size = 0;
  ReleaseJob releasing;
  bool releaseStarted = false;
  OutputBitmap() = default;
  OutputBitmap(const OutputBitmap &) = delete;
  OutputBitmap &operator=(const OutputBitmap &) = delete;
  ~OutputBitmap() { release(); }
  // Starts handing the pages of a large picture back on the worker pool,
  // without waiting; the pixels must not be read any more.
  void startRelease() {
#if defined(__linux__)
    constexpr size_t kWorthIt = size_t(16) << 20;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (bits == nullptr || size < kWorthIt || page == 0 || releaseStarted) return;
    const uintptr_t first = (reinterpret_cast<uintptr_t>(bits) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(bits) + size) / page * page;
    releasing.first = reinterpret_cast<char *>(first);
    releasing.group = 64 * page;
    releasing.units = (end - first + releasing.group - 1) / releasing.group;
    releasing.lastBytes = (end - first) - (releasing.units - 1) * releasing.group;
    const int units = static_cast<int>(releasing.units);
    const int tasks = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams tp{};
    tp.context = &releasing;
    tp.jobCount = tasks;
    for (int k = 1, begin = 0; k <= tasks; ++k) {
      const int stop = MP_BandEnd(k, tasks, units);
      if (stop <= begin) continue;
      tp.firstRow = begin;
      tp.endRow = stop;
      tp.jobIndex = k - 1;
      RunTask(releaseJob, tp);
      begin = stop;
    }
    releaseStarted = true;
#endif
  }
  void release() {
    if (releaseStarted) WaitForTasks();
    releaseStarted = false;
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    std::free(bits);
    bitmap = nullptr;
    bits = nullptr;
    size = 0;
  }
  // False (nothing held) when the size is beyond what the engine ever
  // allocates or the memory cannot be had.
  bool allocate(FREE_IMAGE_TYPE type, unsigned bpp, int width, int height) {
    const uint64_t pitch = (static_cast<uint64_t>(width) * bpp + 31) / 32 * 4;
    if (width < 1 || height < 1 || pitch * static_cast<uint64_t>(height) > MP_MAX_ALLOCATION) return false;
    // Plain pages: asking for huge pages made the first fill wait for the
    // kernel to compact memory, which cost more than the page faults saved.
    bits = MP_AllocBytes(pitch * static_cast<uint64_t>(height));
    if (bits == nullptr) return false;
    size = static_cast<size_t>(pitch * static_cast<uint64_t>(height));
    const bool standard = type == FIT_BITMAP;
    bitmap = FreeImage_ConvertFromRawBitsEx(FALSE, static_cast<BYTE *>(bits), type, width, height,
                                            static_cast<int>(pitch), bpp, standard ? FI_RGBA_RED_MASK : 0,
                                            standard ? FI_RGBA_GREEN_MASK : 0, standard ? FI_RGBA_BLUE_MASK : 0,
                                            FALSE);
    if (bitmap == nullptr) release();
    return bitmap != nullptr;
  }
};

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
  return row != nullptr ? windowText(row->text) : QString();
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

bool WriteResultImage(const SResultWriteRequest &request, const SResultWriteOptions &options,
                      const SResultWriteHooks &hooks) {
  MP_ClearBuffer();
  const QString &path = request.path;
  const EResultFormat format = ResultFormatForPath(path);
  const FormatRow *row = rowOf(format);
  const QString fileError = windowText("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                            windowText("konnte nicht erstellt werden");
  if (row == nullptr) {
    post(hooks, windowText("Dateiformat wird nicht unterstützt:") + QLatin1Char(' ') + path, 2, 1.0f);
    return false;
  }
  if (request.image == nullptr || request.width < 1 || request.height < 1) {
    std::fprintf(stderr, "Saving %s failed: no image of %d x %d to write\n", QFile::encodeName(path).constData(),
                 request.width, request.height);
    post(hooks, fileError + QStringLiteral(": ") + windowText("kein Bild zum Speichern"), 2, 1.0f);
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
  OutputBitmap output;
  if (!output.allocate(type, row->bits == 8 ? 24 : row->bits == 16 ? 48 : 96, width, height)) {
    post(hooks, windowText("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
    return false;
  }
  FIBITMAP *const bitmap = output.bitmap;

  if (row->bits == 8 || row->bits == 16) {
    fillBitmap(bitmap, image, width, height, row->bits == 8, hooks);
  } else {
    const bool fromHdr = request.crop == nullptr && request.hdrSourceAllowed;
    bool filled = false;
    if (fromHdr && request.floatImage != nullptr) {
      std::printf("--> 32bit image from prepared buffer \r\n");
      MP_FloatToFreeImageRGBF(width, height, bitmap, request.floatImage);
      filled = true;
    } else if (fromHdr && hooks.fuseHdr) {
      std::printf("--> 32bit image from HDR fusion \r\n");
      QString refusal;
      filled = hooks.fuseHdr(bitmap, &refusal);
      // A series the radiance cannot come from (pictures of different
      // sizes) writes no file that would only look like one.
      if (!filled && !refusal.isEmpty()) {
        post(hooks, refusal, 2, 1.0f);
        return false;
      }
    }
    if (!filled) {
      std::printf("--> 32bit image from 16bit image \r\n");
      MP_RGB48ToFreeImageRGBF(width, height, bitmap, image);
    }
    std::fflush(stdout);
  }
  post(hooks, path + QLatin1Char(' ') + windowText(row->text), 0, 0.5f);

  if (master) {
    const FIICCPROFILE *profile = FreeImage_GetICCProfile(master.get());
    if (MP_UI_GetLogOutput() == 1 && profile != nullptr && profile->size > 0)
      std::printf("ICC Profile cloned of size: %ld\n", static_cast<long>(profile->size));
    CopyMasterMetadata(master.get(), bitmap, options.masterDpi);
  }
  if (row->thumbnail) {
    if (FIBITMAP *thumbnail = makeThumbnail(image, width, height)) {
      FreeImage_SetThumbnail(bitmap, thumbnail);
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
  // Written beside the target and renamed over it: no reader ever sees half
  // a file, and a failed write leaves an existing one as it was.
  // The bitmap's memory goes back while the file is flushed to the disk.
  QString cause;
  const bool written = freeImageSave(
      row->fif, bitmap, ResultPathOnDisk(path), flags,
      [](void *context) { static_cast<OutputBitmap *>(context)->startRelease(); }, &output, &cause);
  output.release();
  if (written)
    post(hooks, windowText("Speichern erfolgreich"), 0, 1.0f);
  else
    post(hooks, cause.isEmpty() ? fileError : fileError + QStringLiteral(": ") + cause, 2, -1.0f);
  return written;
}

bool WriteHdrBitmap(const QString &path, FIBITMAP *bitmap, const SResultWriteHooks &hooks) {
  MP_ClearBuffer();
  const EResultFormat format = ResultFormatForPath(path);
  const FormatRow *row = rowOf(format);
  if (row == nullptr || row->bits != 32) return false;
  if (bitmap == nullptr) {
    post(hooks, windowText("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
    return false;
  }
  std::printf("Saving %s\n", QFile::encodeName(path).constData());
  std::fflush(stdout);
  post(hooks, path + QLatin1Char(' ') + windowText(row->text), 0, 0.5f);
  const QString target = ResultPathOnDisk(path);
  const int flags = format == EResultFormat::eTIF32 ? TIFF_LZW : format == EResultFormat::eEXR ? EXR_NONE : 0;
  QString cause;
  if (freeImageSave(row->fif, bitmap, target, flags, nullptr, nullptr, &cause)) {
    post(hooks, windowText("Speichern erfolgreich"), 0, 1.0f);
    return true;
  }
  const QString text = windowText("Dateifehler:") + QLatin1Char(' ') + target + QLatin1Char(' ') +
                       windowText("konnte nicht erstellt werden");
  post(hooks, cause.isEmpty() ? text : text + QStringLiteral(": ") + cause, 2, -1.0f);
  return false;
}
